/*
 * Checks the parts from which the editor's dialogues are built: the rules that turn a typed line
 * into a text or a number, the message box, the line input and the pause screen. The box leaves
 * the cursor and colours ready for text inside it, and the tests of longer dialogues depend on
 * that by drawing it first and then printing or reading there. Keys are queued before each call,
 * because the calls read them until Enter or another ending key.
 */
#include <gtest/gtest.h>

#include "console/headless_console.h"
#include "console/palette.h"
#include "editor/line_input.h"
#include "editor/message_box.h"
#include "editor/pause_screen.h"

namespace fretpad {
namespace {

TEST(AnswerRules, TextAnswers) {
  struct Case {
    const char* typed;
    const char* want;
  };
  // Blanks and tabs in front are dropped, those behind are kept, and a comma ends the answer.
  // Quotes protect a comma, whatever follows the closing quote is dropped, and a missing closing
  // quote is accepted.
  for (const Case c : {Case{"song", "song"}, Case{"  \tsong", "song"}, Case{"song  ", "song  "},
                       Case{"a,b", "a"}, Case{"\"a,b\" c", "a,b"}, Case{"\"open", "open"},
                       Case{"", ""}, Case{" 3", "3"}, Case{"3 ", "3 "}}) {
    EXPECT_EQ(text_answer(c.typed), c.want) << '"' << c.typed << '"';
  }
}

TEST(AnswerRules, NumberAnswers) {
  struct Case {
    const char* typed;
    double want;
  };
  // The number at the start counts and the rest is ignored, so 7abc is 7; an answer with no number
  // at its start is 0.
  for (const Case c : {Case{"7", 7}, Case{"", 0}, Case{"word", 0}, Case{"7abc", 7},
                       Case{"3,9", 3}, Case{" 2.4", 2.4}, Case{"-1", -1}, Case{"20.5", 20.5}}) {
    EXPECT_EQ(number_answer(c.typed), c.want) << '"' << c.typed << '"';
  }
}

TEST(MessageBox, ChangesOnlyItsCellsAndLeavesTheCursorInside) {
  HeadlessConsole con;
  Screen& s = con.screen();
  for (int r = 1; r <= 24; ++r) {
    s.locate(r, 1);
    // 79 dots stop short of the last column, so printing does not wrap onto the next row.
    s.print(std::string(79, '.'));
  }
  draw_message_box(con);
  EXPECT_EQ(s.row(), 11);
  EXPECT_EQ(s.col(), 31);
  EXPECT_EQ(s.fg(), kYellow);
  EXPECT_EQ(s.bg(), kRed);
  EXPECT_EQ(con.row(9).substr(0, 79), std::string(79, '.'));
  EXPECT_EQ(con.row(13).substr(0, 79), std::string(79, '.'));
  EXPECT_EQ(con.row(10), std::string(29, '.') + "╔═══════════════════════╗" +
                             std::string(25, '.') + " ");
  EXPECT_EQ(con.row(11), std::string(29, '.') + "║                       ║" +
                             std::string(25, '.') + " ");
  EXPECT_EQ(con.row(12), std::string(29, '.') + "╚═══════════════════════╝" +
                             std::string(25, '.') + " ");
  EXPECT_EQ(s.at(10, 30).bg, kRed);
  EXPECT_EQ(s.at(12, 54).fg, kYellow);
  // Column 55 is the first one right of the border and must keep its old background.
  EXPECT_EQ(s.at(11, 55).bg, kBlack);
}

TEST(MessageBox, MessageWaitsForAKeyThenRestoresNormalColours) {
  HeadlessConsole con;
  con.type("x");
  show_message(con, "Sorry,it's impossible.");
  // The message has 22 characters and the box 23 inner columns, which leaves one blank before the
  // border.
  EXPECT_EQ(con.row_trimmed(11), std::string(29, ' ') + "║Sorry,it's impossible. ║");
  EXPECT_EQ(con.keys_left(), 0u);
  EXPECT_EQ(con.screen().fg(), kLightGrey);
  EXPECT_EQ(con.screen().bg(), kBlack);
}

TEST(LineInput, PromptQuestionMarkEchoAndEditing) {
  HeadlessConsole con;
  draw_message_box(con);
  con.type("abc");
  // Left deletes like Backspace: abc loses c and then b, and zz makes it azz.
  con.press({keys::kBackspace, keys::kLeft});
  con.type("zz\n");
  EXPECT_EQ(line_input(con, "filename :", true), "azz");
  EXPECT_EQ(con.row_trimmed(11), std::string(29, ' ') + "║filename :? azz        ║");
  EXPECT_EQ(con.screen().row(), 12);
  EXPECT_EQ(con.screen().col(), 1);
}

TEST(LineInput, EscClearsAndExtendedKeysAreIgnored) {
  HeadlessConsole con;
  con.type("song");
  // Esc drops the four letters already typed; Up and F1 add nothing to the line.
  con.press({keys::kEsc, keys::kUp, keys::kF1});
  con.type("9\n");
  EXPECT_EQ(line_input(con, "which block :", false), "9");
  EXPECT_EQ(con.row_trimmed(1), "which block :9");
}

TEST(LineInput, AddToOldFilePromptEndsInColumn52) {
  HeadlessConsole con;
  draw_message_box(con);
  con.type("yes\n");
  // The 20 characters of the prompt fill columns 31-50, the question mark and its blank 51 and 52.
  // One inner column is left for the answer, so its second letter lands on the border.
  line_input(con, "Add to old file(y/n)", true);
  EXPECT_EQ(con.screen().at(11, 52).ch, ' ');
  EXPECT_EQ(con.screen().at(11, 51).ch, '?');
  EXPECT_EQ(con.screen().at(11, 53).ch, 'y');
  EXPECT_EQ(con.screen().at(11, 54).ch, 'e');  // over the box's right border
}

TEST(LineInput, TakesAt255Characters) {
  HeadlessConsole con;
  // The 45 characters over the limit are taken from the keyboard and dropped, and Enter still ends
  // the input.
  con.type(std::string(300, 'k') + "\n");
  EXPECT_EQ(line_input(con, "", true).size(), 255u);
}

TEST(PauseScreen, SymbolsStayOffRows24And25AndColumns79And80) {
  HeadlessConsole con;
  con.idle_polls = 200;
  con.type("k");
  pause_screen(con);
  int symbols = 0;
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const Cell& cell = con.screen().at(r, c);
      if (cell.ch != ' ') {
        ++symbols;
        EXPECT_TRUE(r <= 23 && c <= 78) << r << "," << c;
        EXPECT_GE(cell.ch, 1);
        EXPECT_LE(cell.ch, 6);
        EXPECT_LE(cell.bg, 7);
      }
    }
  }
  // Without a lower bound an empty screen would pass, as the checks above run on cells with a
  // symbol.
  EXPECT_GT(symbols, 100);
  EXPECT_EQ(con.keys_left(), 0u);
  EXPECT_EQ(con.screen().fg(), kLightGrey);
  EXPECT_EQ(con.screen().bg(), kBlack);
}

}  // namespace
}  // namespace fretpad
