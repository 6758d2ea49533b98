/*
 * Plays scripted keys through the whole editor loop and checks the work state, the messages shown
 * and the screen at the moment of quitting. A test queues its keys, and run() adds the confirmed
 * Quit that ends the loop, then checks that no key is left over. Since a message also takes a key,
 * each script holds one (usually a dot) for every message it expects. State carries over from one
 * run() to the next within a test, so quits has to be set back to 0 in between.
 */
#include "editor/editor_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/headless_console.h"
#include "editor/confirm.h"

namespace fretpad {
namespace {

// Notes at every key wait what the message box shows ("" when none is drawn),
// so that a test sees each message that waited for a key.
class WatchedConsole : public HeadlessConsole {
 public:
  Key wait_key() override {
    boxes.push_back(box_text());
    return HeadlessConsole::wait_key();
  }
  std::string box_text() const {
    // 0xC9 is the double-line top left corner in the console's character set; without it at row
    // 10, column 30 no box counts as drawn.
    if (screen().at(10, 30).ch != 0xC9) {
      return {};
    }
    std::string inner;
    for (int c = 31; c <= 53; ++c) {
      inner += static_cast<char>(screen().at(11, c).ch);
    }
    // In a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    return inner.substr(0, inner.find_last_not_of(' ') + 1);
  }
  int count(const std::string& box) const {
    return static_cast<int>(std::count(boxes.begin(), boxes.end(), box));
  }
  std::vector<std::string> boxes;
};

std::string trimmed_row(const Screen& screen, int row) {
  std::string text = screen.row_text(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

const std::string kFullLine = "exxxexxxexxxexxxexxxexxxexxx";  // 28 characters

class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    work_reset(s, nullptr);
    commands.quit_screen = [this] {
      ++quits;
      // The screen is copied here because checks made after the loop has ended need the picture as
      // it stood at Quit.
      at_quit = con.screen();
    };
  }

  // Runs the editor on keys followed by a confirmed Quit.
  void run(const std::string& keys) {
    con.type(keys);
    // q asks for confirmation, and y with Enter gives it.
    con.type("qy\n");
    run_editor(con, s, commands);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(con.keys_left(), 0u) << "keys left over";
  }

  void fill_block_one() {
    // All eight lines hold 28 characters and the last one is current, which is the state that
    // brings up the "Limited to 8 lines." message after a command.
    for (int line = 1; line <= 8; ++line) {
      code_line(code_block(s, 1), line) = kFullLine;
    }
    code_block(s, 1).current_line = 8;
    code_block(s, 1).octave_memory = 3;
  }

  WatchedConsole con;
  WorkState s;
  EditorCommands commands;
  int quits = 0;
  Screen at_quit;
};

TEST_F(Editor, PutNoteAsksAgainUntilTheAnswerIsAFret) {
  // 21 is over the limit, while 2.5 and -1 get the other complaint; the dot after each refusal
  // dismisses its message, and 7 is accepted.
  run("x21\n.2.5\n.-1\n.7\n");
  // boxes[0] belongs to the wait for the command key, so the prompt first appears in boxes[1].
  EXPECT_EQ(con.boxes[1], "number ?");
  EXPECT_EQ(con.count("Limited to number 20."), 1);
  EXPECT_EQ(con.count("Be damned. try again."), 2);
  EXPECT_EQ(code_line(code_block(s, 1), 1), "bxxx");
  EXPECT_EQ(tab_cell(s, 1, 6).text, "7");
  EXPECT_EQ(trimmed_row(at_quit, 8), "F──7─");
}

TEST_F(Editor, AFullBlockComplainsAfterEveryCommandUntilAnotherBlockIsChosen) {
  fill_block_one();
  con.type("k..");
  // Keys that are no letters complain as well: F1 and Up each bring both messages, dismissed by
  // two dots.
  con.press({keys::kF1, char_key('.'), char_key('.'), keys::kUp, char_key('.'), char_key('.')});
  run("b2\nk");
  // One entry for each of the 16 keys. After b2 the k brings no message, as block 2 has room.
  const std::vector<std::string> want = {
      "",
      "Limited to 8 lines.",
      "Make a new block.",
      "",
      "Limited to 8 lines.",
      "Make a new block.",
      "",
      "Limited to 8 lines.",
      "Make a new block.",
      "",
      "which block :",
      "which block :2",
      "",
      "",
      "sure (y/n) ?",
      "sure (y/n) ? y",
  };
  EXPECT_EQ(con.boxes, want);
  EXPECT_EQ(code_block(s, 1).current_line, 8);
  EXPECT_EQ(code_block(s, 1).octave_memory, 0);
  EXPECT_EQ(s.current_block, 2);
}

TEST_F(Editor, BlockChangeOnAnyScreenKeepsTheAnswerAsTyped) {
  // 0, 10, an empty answer and a word are refused, the last two because they count as 0; 9 is
  // taken. The 2 then switches to the code screen, where b accepts 2.4.
  run("B0\n.10\n.\n.word\n.9\n2b2.4\n");
  EXPECT_EQ(con.count("Choose from 1 to 9."), 4);
  EXPECT_EQ(con.count("which block :9"), 1) << "no \"? \" after this prompt";
  EXPECT_EQ(s.current_block, 2.4);
  EXPECT_EQ(trimmed_row(at_quit, 15), "BLOCK # 2.4");
}

TEST(Confirmation, TakesOnlyYOrNInEitherCase) {
  struct Case {
    const char* replies;
    bool yes;
    int asked;
  };
  // The whole answer has to be y or n, so "yes", an empty line and "no" each ask again before the
  // final y: four prompts. The box without a reply is seen once per prompt, which is what the
  // count relies on.
  for (const Case c : {Case{"y\n", true, 1}, Case{"Y\n", true, 1}, Case{"n\n", false, 1},
                       Case{"N\n", false, 1}, Case{"yes\n\nno\ny\n", true, 4}}) {
    WatchedConsole con;
    con.type(c.replies);
    EXPECT_EQ(confirm(con), c.yes) << c.replies;
    EXPECT_EQ(con.count("sure (y/n) ?"), c.asked) << c.replies;
    EXPECT_EQ(con.keys_left(), 0u) << c.replies;
  }
}

TEST_F(Editor, ANoAtTheConfirmationSkipsTheAfterCommandCheck) {
  fill_block_one();
  bool printed = false;
  commands.print_blocks = [&] { printed = true; };
  // Both commands are refused. Had the check for a full block run, its messages would have taken
  // keys meant for the next command.
  con.type("qn\npn\n");
  run("");
  EXPECT_FALSE(printed);
  EXPECT_EQ(con.count("Limited to 8 lines."), 0);
  EXPECT_EQ(quits, 1);
}

TEST_F(Editor, PrintRunsAfterAYesAndEndsWithTheCheck) {
  fill_block_one();
  int printed = 0;
  commands.print_blocks = [&] { ++printed; };
  // The two dots dismiss the two messages about the full block that follow printing.
  run("py\n..");
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(con.count("Limited to 8 lines."), 1);
}

TEST_F(Editor, NewResetsTheWorkAndLoadRunsTheLoadFlow) {
  int changed = 0;
  int loads = 0;
  commands.work_changed = [&] { ++changed; };
  commands.load_flow = [&] { ++loads; };
  s.last_code_export_name = "song";
  // Fret 5 is put, 3 opens the file menu, then New and Load are both answered with n, so the note
  // stays and the next position is 2.
  run("x5\n3nn\nln\n");
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(s.next_position, 2);

  quits = 0;
  run("ny\nly\n");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(s.next_position, 1);
  EXPECT_EQ(code_line(code_block(s, 1), 1), "");
  // The reset also leaves the file menu, which the first run had made current.
  EXPECT_EQ(s.current_screen, kEditTabScreen);
  EXPECT_EQ(s.last_code_export_name, "song");
}

TEST_F(Editor, FileAndHelpKeysCallTheirCommandsOrDoNothing) {
  run("svzh");  // none of them set: nothing happens
  std::string called;
  commands.project_save = [&] { called += 's'; };
  commands.tab_export = [&] { called += 'v'; };
  commands.code_export = [&] { called += 'z'; };
  commands.show_help = [&] { called += 'h'; };
  quits = 0;
  run("SvZh");
  EXPECT_EQ(called, "svzh");
}

TEST_F(Editor, StringLineSelection) {
  struct Case {
    const char* keys;
    int line;
  };
  for (const Case c : {Case{"+", 5}, Case{"++++++++", 1}, Case{"a-", 2}, Case{"-", 6}, Case{"c", 3},
                       Case{"D", 4}, Case{"e", 5}, Case{"af", 6}}) {
    // run() keeps the chosen line, so each case goes back to F (6) first. Plus moves towards A (1)
    // and stops there; minus on F stays on F.
    s.current_string_line = 6;
    quits = 0;
    run(c.keys);
    EXPECT_EQ(s.current_string_line, c.line) << c.keys;
  }
}

TEST_F(Editor, EveryKeyWorksOnEveryScreen) {
  // Both notes are entered from the file menu. Fret 0 gives exxx and fret 3 gives gxxx; the rest
  // then adds one x to the code.
  run("3x0\nx3\n1r");
  EXPECT_EQ(code_line(code_block(s, 1), 1), "exxxgxxxx");
  EXPECT_EQ(trimmed_row(at_quit, 8), "F──0─3─");

  quits = 0;
  run("3m");
  // One cancel takes off the last note together with the rest that followed it: exxxgxxxx becomes
  // exxx.
  EXPECT_EQ(code_line(code_block(s, 1), 1), "exxx");
  EXPECT_EQ(s.next_position, 2);
  EXPECT_EQ(con.count("Sorry,it's impossible."), 0);
}

TEST_F(Editor, CancelThatCannotApplySaysSoAndWaits) {
  // The first m meets a single note and is refused, the second removes fret 3, and the third is
  // refused again. Each dot dismisses a refusal.
  run("x0\nm.x3\nmm.");
  EXPECT_EQ(con.count("Sorry,it's impossible."), 2);
  EXPECT_EQ(code_line(code_block(s, 1), 1), "exxx");
  EXPECT_EQ(s.next_position, 2);
}

TEST_F(Editor, ARestOnALineOfTwentyFiveCharactersStartsTheNextLine) {
  code_line(code_block(s, 1), 1) = std::string(25, 'x');
  run("r");
  EXPECT_EQ(code_block(s, 1).current_line, 2);
}

TEST_F(Editor, TheKeyThatEndsThePauseIsNoCommand) {
  con.idle_polls = 3;
  // The 3 ends the pause. Taken as a command, it would have opened the file menu.
  run("w3");
  EXPECT_EQ(s.current_screen, kEditTabScreen);
}

TEST_F(Editor, ScreensSwitchWithOneTwoThree) {
  run("2");
  EXPECT_EQ(trimmed_row(at_quit, 4), "Zzt code :");
  quits = 0;
  run("3");
  EXPECT_EQ(trimmed_row(at_quit, 5), "FILE MENU :");
  quits = 0;
  run("1");
  EXPECT_EQ(trimmed_row(at_quit, 8), "F──");
}

}  // namespace
}  // namespace fretpad
