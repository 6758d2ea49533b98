/*
 * Plays the interactive converter against scripted keys and inspects the screen, the files and the
 * work state it leaves. When the script runs out the dialogue stops by an exception, which lets a
 * test look at the screen in the middle of a question. A later run starts again from the file
 * name, so such a test types the answers afresh. Runs that finish, with or without an error
 * message, are mostly checked by one shared helper for a blank screen and a reset code block 1.
 */
#include "convert/converter_dialogue.h"

#include <gtest/gtest.h>

#include "console/headless_console.h"
#include "console/palette.h"
#include "convert/temp_dir.h"

namespace fretpad {
namespace {

const std::string kWorkedExample =
    "Riff\r\n--0-----12----\r\n----1---------\r\n--------------\r\n--------------\r\n"
    "--------------\r\n--3-----------\r\n\r\n----\r\n-3--\r\n----\r\n----\r\n----\r\n----\r\n";

// A file of n - 1 text lines, which gives n empty code lines.
std::string text_lines_for(int n) {
  // Counting from 1 gives one text line fewer than n, because the line still open at the end of
  // the file is the nth.
  std::string out;
  for (int i = 1; i < n; ++i) {
    out += "Verse\r\n";
  }
  return out;
}

// The test framework builds a new fixture for each test, but loops inside a test share these
// members and must reset the console or the work state themselves.
class ConverterDialogue : public ::testing::Test {
 protected:
  // Types the file name and the two one-key answers.
  void answer(const std::string& file, std::string_view target, std::string_view rests) {
    con.type(file + "\n");
    con.type(target);
    con.type(rests);
  }

  // Runs the dialogue; false when it stopped for want of a key.
  bool run() {
    // A stopped run leaves the console and the work state as they were at the missing key, and the
    // keys it read are used up.
    try {
      run_converter(con, s);
      return true;
    } catch (const ScriptedKeysRanOut&) {
      return false;
    }
  }

  // Call this only after a run that finished. A failed ASSERT here leaves just this helper, so the
  // calling test goes on to its next check.
  void expect_left_clean() {
    const CodeBlock& block = code_block(s, 1);
    EXPECT_EQ(block.current_line, 0);
    EXPECT_EQ(block.octave_memory, 0);
    EXPECT_EQ(s.last_octave, 0);
    for (const std::string& line : block.lines) {
      ASSERT_EQ(line, "");
    }
    for (int r = 1; r <= kScreenRows; ++r) {
      ASSERT_EQ(con.row_trimmed(r), "") << con.dump();
    }
    EXPECT_EQ(con.screen().fg(), kLightGrey);
    EXPECT_EQ(con.screen().bg(), kBlack);
    EXPECT_EQ(con.keys_left(), 0u);
  }

  TempDir dir;
  HeadlessConsole con;
  WorkState s;
};

TEST_F(ConverterDialogue, AsksForTheFileThenTheTwoOneKeyAnswers) {
  con.type("song.txt");
  EXPECT_FALSE(run());
  EXPECT_EQ(con.row_trimmed(11), std::string(29, ' ') + "║filename :? song.txt   ║");
  EXPECT_EQ(con.screen().at(11, 30).bg, kRed);

  // The dialogue starts over here, so this Enter alone gives an empty file name. It still reaches
  // the next question because the file is opened only after all the answers are in.
  con.type("\n");
  EXPECT_FALSE(run());
  EXPECT_EQ(con.row_trimmed(1), "Display on (S)creen, (F)ile or (P)rinter ?");
  EXPECT_EQ(con.row_trimmed(11), "");  // the box has been cleared away
  EXPECT_EQ(con.screen().at(1, 1).fg, kLightGrey);
  EXPECT_EQ(con.screen().at(11, 30).bg, kBlack);

  con.type("song.txt\nqx1");  // keys that are not answers are ignored
  con.press(keys::kF1);
  con.type("S");
  EXPECT_FALSE(run());
  EXPECT_EQ(con.row_trimmed(2), "Manualy enter rests (y/n) ?");
  EXPECT_EQ(con.row_trimmed(3), "");
}

TEST_F(ConverterDialogue, AFileThatCannotBeOpenedIsSaidSoAndLeavesCleanly) {
  // Nonzero octave values are planted so that the zero checks in expect_left_clean have something
  // to catch.
  s.last_octave = 3;
  code_block(s, 1).octave_memory = 2;
  answer(dir.path("missing.txt"), "s", "n");
  EXPECT_FALSE(run());
  EXPECT_EQ(con.row_trimmed(1), "analysing file, please wait.");
  EXPECT_EQ(con.row_trimmed(11), std::string(29, ' ') + "║Can't open file.       ║");
  EXPECT_EQ(con.screen().at(11, 31).fg, kYellow);

  // A missing file, an empty name and a directory all end in the same message; the k answers its
  // wait for a key.
  for (const std::string& name : {dir.path("missing.txt"), std::string(), dir.path(".")}) {
    con = HeadlessConsole();
    answer(name, "s", "n");
    con.type("k");
    EXPECT_TRUE(run()) << name;
    expect_left_clean();
  }
}

TEST_F(ConverterDialogue, ScreenOutputOfTheWorkedExample) {
  answer(dir.write("riff.txt", kWorkedExample), "s", "n");
  EXPECT_FALSE(run());  // stops at the wait after the last line
  EXPECT_EQ(con.row_trimmed(1), "-----------------");
  EXPECT_EQ(con.row_trimmed(2), "#PLAY g++c+e");
  EXPECT_EQ(con.row_trimmed(3), "-----------------");
  EXPECT_EQ(con.row_trimmed(4), "#PLAY ++d");
  EXPECT_EQ(con.row_trimmed(5), "");
  EXPECT_EQ(con.screen().at(2, 1).fg, kLightGrey);
  EXPECT_EQ(con.screen().at(2, 1).bg, kBlack);
  // Meanwhile the lines sit in code block 1.
  EXPECT_EQ(code_block(s, 1).current_line, 4);
  EXPECT_EQ(code_line(code_block(s, 1), 2), "g++c+e");

  answer(dir.path("riff.txt"), "S", "Y");
  EXPECT_FALSE(run());
  EXPECT_EQ(con.row_trimmed(2), "#PLAY gxxx++cxxx+exxx");
  answer(dir.path("riff.txt"), "s", "y");
  con.type("k");
  EXPECT_TRUE(run());
  expect_left_clean();
}

TEST_F(ConverterDialogue, ScreenOutputWaitsAfterEveryTenthLineAndAfterTheLast) {
  struct Case {
    int lines;
    int waits;
  };
  // The number of waits is lines / 10 + 1: 9 lines give 1, 25 give 3. At a multiple of ten both
  // rules apply to the same line, so 10 lines give 2 and 150 give 16. One key short must stop the
  // run, and the full number must finish it with no key left over.
  for (const Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{11, 2}, Case{25, 3}, Case{150, 16},
                       Case{161, 17}}) {
    const std::string file = dir.write("verses.txt", text_lines_for(c.lines));
    con = HeadlessConsole();
    answer(file, "s", "n");
    con.type(std::string(static_cast<std::size_t>(c.waits - 1), 'k'));
    EXPECT_FALSE(run()) << c.lines << " lines, one key short";
    con = HeadlessConsole();
    // The run that stopped left its lines in code block 1, so the work state is renewed before the
    // full run.
    s = WorkState();
    answer(file, "s", "n");
    con.type(std::string(static_cast<std::size_t>(c.waits), 'k'));
    EXPECT_TRUE(run()) << c.lines << " lines";
    expect_left_clean();
  }
}

TEST_F(ConverterDialogue, ScreenOutputScrollsAsTheLinesGoOn) {
  // Thirty tab systems of one note each, with separator lines between.
  std::string text;
  for (int i = 0; i < 30; ++i) {
    text += (i % 2 ? "--0--\r\n" : "--1--\r\n");
    text += "-----\r\n-----\r\n-----\r\n-----\r\n-----\r\n\r\n";
  }
  answer(dir.write("long.txt", text), "s", "n");
  con.type("kk");
  EXPECT_FALSE(run());  // at the wait after line 30
  // Line 30 is the last row printed; row 24 is left for the cursor.
  EXPECT_EQ(con.row_trimmed(23), "-----------------");
  EXPECT_EQ(con.row_trimmed(22), "#PLAY ++f");
  EXPECT_EQ(con.row_trimmed(20), "#PLAY ++e");
  EXPECT_EQ(con.row_trimmed(1), "-----------------");  // line 8
  EXPECT_EQ(con.row_trimmed(2), "#PLAY ++f");
  EXPECT_EQ(con.row_trimmed(24), "");
}

TEST_F(ConverterDialogue, FileOutputWritesTheLinesUnderTheNameGiven) {
  answer(dir.write("riff.txt", kWorkedExample), "F", "n");
  // Without Enter the name is still being typed when the keys run out, so nothing is written to
  // the current directory.
  con.type("riff.out");
  EXPECT_FALSE(run());
  EXPECT_EQ(con.row_trimmed(11), std::string(29, ' ') + "║Save as :? riff.out    ║");

  dir.write("riff.out", "an older file\r\n");
  con = HeadlessConsole();
  answer(dir.path("riff.txt"), "f", "n");
  con.type(dir.path("riff.out") + "\n");
  EXPECT_TRUE(run());
  EXPECT_EQ(dir.read("riff.out"),
            "------------------\r\n#PLAY g++c+e\r\n------------------\r\n#PLAY ++d\r\n");
  EXPECT_EQ(dir.entries(), 2u);  // no temporary file left beside it
  expect_left_clean();
}

TEST_F(ConverterDialogue, AFileNamedWithAHyphenIsAFileNotTheKeyboard) {
  const auto cwd = std::filesystem::current_path();
  // The name has to be the bare hyphen, and a path with a directory in front would not test that,
  // so the test works inside the temporary directory. The old directory is restored before the
  // checks.
  std::filesystem::current_path(dir.path(""));
  dir.write("-", kWorkedExample);
  // The tab is read from and the code written to the same file, so the final content also shows
  // that the input was used before it was replaced.
  answer("-", "f", "n");
  con.type("-\n");
  const bool done = run();
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(done);
  EXPECT_EQ(dir.read("-"),
            "------------------\r\n#PLAY g++c+e\r\n------------------\r\n#PLAY ++d\r\n");
}

TEST_F(ConverterDialogue, FileOutputKeepsEveryLineBeyondTheBlock) {
  // Block 2 gets content first, so the comparison with the copy would reveal a long conversion
  // that spilled into the other blocks or failed to empty block 1.
  code_line(code_block(s, 2), 1) = "c+d";
  code_block(s, 2).current_line = 1;
  const WorkState before = s;
  answer(dir.write("verses.txt", text_lines_for(201)), "f", "n");
  con.type(dir.path("verses.out") + "\n");
  EXPECT_TRUE(run());
  std::string want;
  for (int i = 0; i < 201; ++i) {
    want += "------------------\r\n";
  }
  EXPECT_EQ(dir.read("verses.out"), want);
  expect_left_clean();
  EXPECT_EQ(s, before);  // the editor's blocks are as they were
}

TEST_F(ConverterDialogue, AnOutputFileThatCannotBeWrittenIsSaidSo) {
  const std::string tab = dir.write("riff.txt", kWorkedExample);
  // The three names fail in different ways: a directory, a path through directories that do not
  // exist, and an empty name.
  for (const std::string& out : {dir.path(""), dir.path("no/such/dir/riff.out"), std::string()}) {
    con = HeadlessConsole();
    answer(tab, "f", "n");
    con.type(out + "\n");
    EXPECT_FALSE(run());
    // A long name typed runs on past the box; the message is drawn over its start.
    EXPECT_TRUE(con.row(11).starts_with(std::string(29, ' ') + "║Can't write file.      ║"))
        << con.row(11);
    // The first run stopped at the message. This one repeats the answers and adds a key to dismiss
    // it, so the clean-up after a failed write is checked as well.
    answer(tab, "f", "n");
    con.type(out + "\nk");
    EXPECT_TRUE(run());
    expect_left_clean();
  }
  EXPECT_EQ(dir.entries(), 1u);
}

TEST_F(ConverterDialogue, PrinterOutputWaitsForTheUserThenPrints) {
  answer(dir.write("riff.txt", kWorkedExample), "P", "n");
  EXPECT_FALSE(run());
  EXPECT_EQ(con.row_trimmed(1), "Press a key when ready to print.");
  // Nothing may reach the printer before the user confirms, even though the conversion is already
  // done.
  EXPECT_TRUE(con.printed.empty());

  answer(dir.path("riff.txt"), "p", "y");
  con.type("k");
  EXPECT_TRUE(run());
  // The whole text goes to the printer in one call instead of one call per line.
  ASSERT_EQ(con.printed.size(), 1u);
  EXPECT_EQ(con.printed[0],
            "-------------\r\n#PLAY gxxx++cxxx+exxx\r\n-------------\r\n#PLAY ++dxxx\r\n");
  expect_left_clean();
}

TEST_F(ConverterDialogue, APrinterThatIsNotReadyIsSaidSo) {
  con.printer_fails = true;
  answer(dir.write("riff.txt", kWorkedExample), "p", "n");
  con.type("k");
  EXPECT_FALSE(run());
  EXPECT_EQ(con.row_trimmed(11), std::string(29, ' ') + "║Printer not ready.     ║");
  // printer_fails is still set, so this run fails too. It needs two keys, one to start printing
  // and one to dismiss the message.
  answer(dir.path("riff.txt"), "p", "n");
  con.type("kk");
  EXPECT_TRUE(run());
  expect_left_clean();
}

}  // namespace
}  // namespace fretpad
