/*
 * Checks how help text is paged, where the help file is looked for, and that the shipped file
 * suits the viewer. Text is shown in pages of 20 records with one key wait each, so every test
 * queues as many keys as it expects pages. PageConsole keeps a picture at each wait, and the
 * checks compare those pictures. Its indexes count from 0, so index 19 is row 20. The lookup tests
 * create copies of the file in a fresh directory and see which one is opened.
 */
#include "files/help_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "console/headless_console.h"
#include "files/file_commands.h"
#include "files/record_reader.h"
#include "in_temp_dir.h"

namespace fretpad {
namespace {

// Keeps the screen as it stood at every key wait: one picture per page.
class PageConsole : public HeadlessConsole {
 public:
  Key wait_key() override {
    // The picture is taken before the key is read, while the page is still what a reader would
    // see.
    pages.push_back(screen_rows());
    return HeadlessConsole::wait_key();
  }
  std::vector<std::string> screen_rows() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= kScreenRows; ++r) {
      rows.push_back(row_trimmed(r));
    }
    return rows;
  }
  std::vector<std::vector<std::string>> pages;
};

std::string numbered_lines(int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) {
    out += "line " + std::to_string(i) + "\r\n";
  }
  return out;
}

// Shows text with keys enough for every page plus one that must stay unused.
std::vector<std::vector<std::string>> pages_of(const std::string& text, int keys) {
  PageConsole con;
  for (int i = 0; i < keys; ++i) {
    con.type("k");
  }
  ViewBuf buf(text);
  show_help_text(con, buf);
  // A missing wait would leave a key in the queue.
  EXPECT_EQ(con.keys_left(), 0u) << "one key wait per page";
  return con.pages;
}

TEST(HelpViewer, OnePageEndingWithTheEndRecord) {
  // 19 lines and the end record make exactly one page of 20 records.
  const auto pages = pages_of(numbered_lines(1, 19) + "~\r\n", 1);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0][0], "line 1");
  EXPECT_EQ(pages[0][18], "line 19");
  EXPECT_EQ(pages[0][19], "~");
  EXPECT_EQ(pages[0][20], "");
}

TEST(HelpViewer, PagesFollowOnWithoutClearing) {
  const auto pages = pages_of(numbered_lines(1, 20) + "~ not the end\r\n" + numbered_lines(22, 39) +
                                  "~\r\n" + "never shown\r\n",
                              2);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][19], "line 20");
  // 40 records from row 1 scroll rows 1-24 up: record 40 ends on row 23.
  EXPECT_EQ(pages[1][22], "~");
  EXPECT_EQ(pages[1][3], "~ not the end");
  EXPECT_EQ(pages[1][0], "line 18") << "the first page was not cleared";
  EXPECT_EQ(pages[1][23], "");
}

TEST(HelpViewer, CommasAndIndentationFollowTheRecordRules) {
  const auto pages =
      pages_of("  indented\r\n\tTabbed, two, three\r\n" + numbered_lines(5, 19) + "~\r\n", 1);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0][0], "indented");
  EXPECT_EQ(pages[0][1], "Tabbed");
  EXPECT_EQ(pages[0][2], "two");
  EXPECT_EQ(pages[0][3], "three");
  EXPECT_EQ(pages[0][19], "~") << "a line with two commas counts as three records";
}

TEST(HelpViewer, TextThatEndsWithoutTheEndRecordStopsAtItsLastPage) {
  struct Case {
    std::string text;
    std::size_t pages;
    std::string last_row_shown;
  };
  // Empty text still waits once. An end sign as record 7, in the middle of a page, does not stop
  // the text, since it counts as the end only as a page's last record. Exactly 20 lines give no
  // empty second page, and the byte 0x1A ends the text early.
  const Case cases[] = {
      {"", 1, ""},
      {numbered_lines(1, 5), 1, "line 5"},
      {numbered_lines(1, 6) + "~\r\n" + numbered_lines(8, 12), 1, "line 12"},
      {numbered_lines(1, 20), 1, "line 20"},
      {numbered_lines(1, 27), 2, "line 27"},
      {numbered_lines(1, 3) + "\x1A" + numbered_lines(4, 19) + "~\r\n", 1, "line 3"},
  };
  for (const Case& c : cases) {
    const auto pages = pages_of(c.text, static_cast<int>(c.pages));
    ASSERT_EQ(pages.size(), c.pages) << c.text;
    const std::vector<std::string>& last = pages.back();
    std::size_t row = 0;
    // Walks down to the last row before an empty one; if the page is empty it stays on the first
    // row, whose text is then the expected empty string.
    while (row + 1 < last.size() && !last[row + 1].empty()) {
      ++row;
    }
    EXPECT_EQ(last[row], c.last_row_shown) << c.text;
  }
}

class HelpFile : public InTempDir {
 protected:
  // Returns the first record of the file that was found; each copy in the tests starts with its
  // own word, so the result tells which one was opened.
  static std::string content_of(const std::string& program_dir) {
    const auto file = open_help_file(program_dir);
    if (!file) {
      return "none";
    }
    RecordReader reader(*file);
    return reader.read_text_record();
  }
};

TEST_F(HelpFile, LooksInTheCurrentDirectoryThenBesideTheProgramThenTheInstalledCopy) {
  namespace fs = std::filesystem;
  fs::create_directories("prefix/bin");
  fs::create_directories("prefix/share/fretpad");
  const std::string bin = (dir_ / "prefix/bin").string();
  EXPECT_EQ(content_of(bin), "none");
  EXPECT_EQ(content_of(""), "none");
  // Copies are added from the last place searched to the first, so each new one has to win over
  // those already there.
  write_file("prefix/share/fretpad/fretpad.hlp", "installed\r\n");
  EXPECT_EQ(content_of(bin), "installed");
  write_file("prefix/bin/fretpad.hlp", "beside\r\n");
  EXPECT_EQ(content_of(bin), "beside");
  fs::create_directory("fretpad.hlp");
  EXPECT_EQ(content_of(bin), "beside") << "a directory of that name cannot be read";
  fs::remove("fretpad.hlp");
  write_file("fretpad.hlp", "here\r\n");
  EXPECT_EQ(content_of(bin), "here");
  EXPECT_EQ(content_of(""), "here");
}

TEST_F(HelpFile, ProgramDirectoryIsWhereTheRunningProgramLives) {
  // canonical() resolves links and relative parts, so that one directory reached by two spellings
  // compares equal.
  EXPECT_EQ(std::filesystem::path(program_directory()),
            std::filesystem::canonical(FRETPAD_BINARY_DIR "/tests"));
}

TEST_F(HelpFile, TheBuildTreeHoldsACopyBesideTheProgram) {
  const std::string shipped = read_file(FRETPAD_SOURCE_DIR "/data/fretpad.hlp");
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(read_file(FRETPAD_BINARY_DIR "/fretpad.hlp"), shipped);
  const auto file = open_help_file(FRETPAD_BINARY_DIR);
  ASSERT_TRUE(file);
  // Reading to the end of the opened file compares the whole content byte for byte, not just a
  // first record.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file.get()), {}), shipped);
}

TEST_F(HelpFile, HelpCommandClearsTheScreenFirst) {
  write_file("fretpad.hlp", numbered_lines(1, 19) + "~\r\n");
  HeadlessConsole con;
  // Row 22 lies below the 20 rows of help, so this text would still be there if the screen were
  // not cleared.
  con.screen().locate(22, 1);
  con.screen().print("editor screen");
  con.type("k");
  help_command(con);
  EXPECT_EQ(con.row_trimmed(1), "line 1");
  EXPECT_EQ(con.row_trimmed(20), "~");
  EXPECT_EQ(con.row_trimmed(22), "");
  EXPECT_EQ(con.keys_left(), 0u);
}

TEST_F(HelpFile, NoHelpFileFound) {
  HeadlessConsole con;
  con.type("k");
  // The lookup also covers the program's own directory, so a copy there would be shown in place of
  // the message this test expects.
  if (open_help_file(program_directory())) {
    GTEST_SKIP() << "a help file is installed beside the test program";
  }
  help_command(con);
  // 29 blanks, 3 bytes for the border and 19 for the message.
  EXPECT_EQ(con.row(11).substr(0, 29 + 3 + 19), std::string(29, ' ') + "║No help file found.");
  EXPECT_EQ(con.keys_left(), 0u);
}

// The help file that ships with the program, read by the viewer's rules.
TEST(ShippedHelpFile, IsLaidOutForTheViewer) {
  std::ifstream in(FRETPAD_SOURCE_DIR "/data/fretpad.hlp", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  const std::vector<std::string> lines = crlf_split(bytes);
  // At least two pages are needed for the check below that the end record is on row 23; a single
  // page would put it on row 20.
  ASSERT_GE(lines.size(), 40u);
  ASSERT_EQ(lines.size() % 20, 0u) << "whole pages of 20 records";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = "line " + std::to_string(i + 1) + ": " + line;
    // A comma would split the line into two records and move every later page break, a tab in
    // front would be dropped, and 0x1A would end the text.
    EXPECT_EQ(line.find_first_of(",\t\r\n\x1A"), std::string::npos) << where;
    EXPECT_LT(line.size(), 80u) << where << " (a full row would leave an empty row)";
    if (!line.empty()) {
      // The record rules drop a blank at the front and treat a quote there as the start of quoted
      // text, so neither would be shown as written.
      EXPECT_NE(line.front(), ' ') << where;
      EXPECT_NE(line.front(), '"') << where;
    }
    const bool page_end = (i + 1) % 20 == 0;
    // The end sign has to stand alone on the very last line, which is also the last record of a
    // page, and nowhere before.
    EXPECT_EQ(line == "~", page_end && i + 1 == lines.size()) << where;
  }

  PageConsole con;
  for (std::size_t i = 0; i < lines.size() / 20; ++i) {
    con.type("k");
  }
  ViewBuf buf(bytes);
  show_help_text(con, buf);
  EXPECT_EQ(con.keys_left(), 0u);
  // One picture per 20 lines shows that the viewer counted each line as one record.
  ASSERT_EQ(con.pages.size(), lines.size() / 20);
  EXPECT_EQ(con.pages.back()[22], "~");
  // The help has to mention the command line form, the append question as the program words it,
  // and the file extensions.
  for (const char* needed : {"fretpad --convert FILE [--rests] [--output OUT]",
                             "Add to old file(y/n)", ".vxl", ".tab", ".txt"}) {
    EXPECT_NE(bytes.find(needed), std::string::npos) << needed;
  }
}

}  // namespace
}  // namespace fretpad
