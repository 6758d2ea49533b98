/*
 * Runs the tab and code export commands with scripted answers and checks the files they write.
 * Each test works in its own directory, since the commands use bare names. The keys give the name
 * first, then the answer about appending if the name is the remembered one of that kind, then a
 * key for an error message if one is due. The work state carries the remembered names from one
 * export to the next, so the order of the exports in a test decides which questions are asked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "console/headless_console.h"
#include "console/palette.h"
#include "files/export_file.h"
#include "files/file_commands.h"
#include "in_temp_dir.h"

namespace fretpad {
namespace {

const std::string kLine = "\xC4";
// The border character is several bytes long, so comparisons of a row's start take their length
// from size(), not from the column number.
const std::string kBoxRow = std::string(29, ' ') + "║";

std::string lines(int n, const std::string& line) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += line;
  }
  return out;
}

// The six lines of a tab export whose positions are all empty but the next.
std::vector<std::string> fresh_tab_lines() {
  // The empty string stands for the blank line that opens each tab export. The end marker is left
  // out, so that two exports can be joined before with_end() closes them.
  std::vector<std::string> out{""};
  for (char letter : std::string("ABCDEF")) {
    out.push_back(std::string(1, letter) + kLine + kLine + " ");
  }
  return out;
}

class Export : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    work_reset(s, nullptr);
  }
  bool tab_export(const std::string& keys) {
    con.type(keys);
    return tab_export_command(con, s);
  }
  bool code_export(const std::string& keys) {
    con.type(keys);
    return code_export_command(con, s);
  }
  std::vector<std::string> file_lines(const std::string& name) {
    return crlf_split(read_file(name));
  }
  void expect_clean_append_memory() {
    // The answer and the count serve one export; left behind, they could reach into the next.
    EXPECT_EQ(s.append_answer, "");
    EXPECT_EQ(s.append_count, 0);
    EXPECT_EQ(con.keys_left(), 0u) << "exactly the questions scripted were asked";
    EXPECT_EQ(con.screen().fg(), kLightGrey);
    EXPECT_EQ(con.screen().bg(), kBlack);
  }

  HeadlessConsole con;
  WorkState s;
};

std::vector<std::string> with_end(std::vector<std::string> v) {
  v.push_back("*");
  return v;
}

TEST_F(Export, FreshTabExportHasEightLines) {
  ASSERT_TRUE(tab_export("song\n"));
  EXPECT_EQ(read_file("song.tab"),
            "\r\nA\xC4\xC4 \r\nB\xC4\xC4 \r\nC\xC4\xC4 \r\nD\xC4\xC4 \r\n"
            "E\xC4\xC4 \r\nF\xC4\xC4 \r\n*\r\n");
  EXPECT_EQ(con.keys_left(), 0u);
}

TEST_F(Export, TabExportOfTwoNotes) {
  for (int line = 1; line <= kStringLines; ++line) {
    tab_cell(s, 1, line).text = kLine;
    tab_cell(s, 2, line).text = kLine;
  }
  tab_cell(s, 1, 1).text = "3";
  tab_cell(s, 2, 3).text = "12";
  s.next_position = 3;
  ASSERT_TRUE(tab_export("two\n"));
  const std::string plain = lines(6, kLine) + " ";
  // On A the opening dash and the dash of position 1 come before the 3. On C four dashes come
  // before the 12: the opening one, two for position 1 and one for position 2. In the file F ends
  // with a blank like the other lines.
  EXPECT_EQ(file_lines("two.tab"),
            with_end({"", "A" + lines(2, kLine) + "3" + lines(3, kLine) + " ", "B" + plain,
                      "C" + lines(4, kLine) + "12" + kLine + " ", "D" + plain, "E" + plain,
                      "F" + plain}));
}

TEST_F(Export, AppendingWithLowerCaseY) {
  ASSERT_TRUE(tab_export("t\n"));
  // The name now matches the remembered one, so the question appears and takes the y.
  ASSERT_TRUE(tab_export("t\ny\n"));
  EXPECT_EQ(con.row(11).substr(0, kBoxRow.size() + 23), kBoxRow + "Add to old file(y/n)? y");
  std::vector<std::string> want = fresh_tab_lines();
  const std::vector<std::string> again = fresh_tab_lines();
  want.insert(want.end(), again.begin(), again.end());
  EXPECT_EQ(file_lines("t.tab"), with_end(want));
  // Two exports of seven lines share one end marker, as the first one's is dropped: 7 + 7 + 1 =
  // 15.
  EXPECT_EQ(file_lines("t.tab").size(), 15u);
  expect_clean_append_memory();
}

TEST_F(Export, OtherAnswersReplaceTheFile) {
  ASSERT_TRUE(tab_export("t\n"));
  // Appending needs exactly y once blanks in front are gone. Y and yes replace the file, which
  // leaves 8 lines, while " y" appends and gives 15.
  for (const char* answer : {"Y\n", "n\n", "\n", "yes\n", " y\n"}) {
    ASSERT_TRUE(tab_export(std::string("t\n") + answer)) << answer;
    const auto kept = answer == std::string(" y\n") ? 15u : 8u;  // the line input drops the blank
    EXPECT_EQ(file_lines("t.tab").size(), kept) << answer;
    // Puts the file back to a single export, so that the next case does not build on an appended
    // one.
    tab_export("t\nn\n");
  }
  expect_clean_append_memory();
}

TEST_F(Export, NamesAreRememberedPerKind) {
  ASSERT_TRUE(tab_export("a\n"));
  ASSERT_TRUE(tab_export("a\ny\n"));
  ASSERT_TRUE(tab_export("b\n"));  // no question for b
  EXPECT_EQ(file_lines("b.tab").size(), 8u);
  EXPECT_EQ(s.last_tab_export_name, "b");
  ASSERT_TRUE(code_export("b\n"));  // the code export has its own memory
  ASSERT_TRUE(code_export("b\ny\n"));
  // Nine blocks of one line each, twice, and the end marker: 9 + 9 + 1 = 19.
  EXPECT_EQ(file_lines("b.txt").size(), 19u);
  EXPECT_EQ(s.last_code_export_name, "b");
  EXPECT_EQ(s.last_tab_export_name, "b");
  work_reset(s, nullptr);
  ASSERT_TRUE(tab_export("b\ny\n")) << "a reset keeps the names";
  EXPECT_EQ(file_lines("b.tab").size(), 15u);
  expect_clean_append_memory();
}

TEST_F(Export, EmptyNameAtTheFirstExportAsks) {
  // An empty name already counts as the remembered one at the first export, so the question comes
  // up; the file name is then just the extension.
  ASSERT_TRUE(tab_export("\ny\n"));
  EXPECT_EQ(file_lines(".tab"), with_end(fresh_tab_lines())) << "y with no old file";
  ASSERT_TRUE(code_export("\nn\n"));
  EXPECT_EQ(file_lines(".txt").size(), 10u);
  expect_clean_append_memory();
}

TEST_F(Export, AppendKeepsEveryOldLine) {
  std::string old;
  std::vector<std::string> old_lines;
  for (int i = 1; i <= 30; ++i) {
    old_lines.push_back("#PLAY old" + std::to_string(i));
    old += old_lines.back() + "\r\n";
  }
  s.last_code_export_name = "long";
  // Reading the old file stops at the end marker, so the line after it must not come back.
  write_file("long.txt", old + "*\r\nafter the end\r\n");
  ASSERT_TRUE(code_export("long\ny\n"));
  std::vector<std::string> want = old_lines;
  for (int b = 1; b <= kBlocks; ++b) {
    want.push_back("#PLAY ");
  }
  EXPECT_EQ(file_lines("long.txt"), with_end(want));

  write_file("long.txt", old);  // no end marker: kept whole
  ASSERT_TRUE(code_export("long\ny\n"));
  EXPECT_EQ(file_lines("long.txt"), with_end(want));

  // The old file is read as records: the comma splits the first line in two and the indentation is
  // dropped. Three records, nine blocks and the end marker make 13 lines.
  write_file("long.txt", "Intro, slow\n  indented\n*\n");  // records, not lines
  ASSERT_TRUE(code_export("long\ny\n"));
  EXPECT_EQ(file_lines("long.txt")[0], "Intro");
  EXPECT_EQ(file_lines("long.txt")[1], "slow");
  EXPECT_EQ(file_lines("long.txt")[2], "indented");
  EXPECT_EQ(file_lines("long.txt").size(), 13u);
  expect_clean_append_memory();
}

TEST_F(Export, CodeExportWritesEachBlockUpToItsCurrentLine) {
  ASSERT_TRUE(code_export("fresh\n"));
  EXPECT_EQ(read_file("fresh.txt"), lines(9, "#PLAY \r\n") + "*\r\n");

  CodeBlock& one = code_block(s, 1);
  code_line(one, 1) = "exxx++exxxcxxx--gxxxx++++cxxx";
  code_line(one, 2) = "+axxx";
  one.current_line = 2;
  CodeBlock& three = code_block(s, 3);
  code_line(three, 1) = "gxxx";
  code_line(three, 3) = "x";
  code_line(three, 4) = "not yet reached";
  three.current_line = 3;
  ASSERT_TRUE(code_export("notes\n"));
  EXPECT_EQ(
      file_lines("notes.txt"),
      with_end({"#PLAY exxx++exxxcxxx--gxxxx++++cxxx", "#PLAY +axxx", "#PLAY ", "#PLAY gxxx",
                "#PLAY ", "#PLAY x", "#PLAY ", "#PLAY ", "#PLAY ", "#PLAY ", "#PLAY ", "#PLAY "}));
}

TEST_F(Export, CodeExportShowsItsProgressBelowTheBox) {
  ASSERT_TRUE(code_export("p\n"));
  for (int b = 1; b <= kBlocks; ++b) {
    EXPECT_EQ(con.row(11 + b).substr(0, 9), "Block  " + std::to_string(b) + " ")
        << con.dump();
    EXPECT_EQ(con.screen().at(11 + b, 1).fg, kLightGrey);
    EXPECT_EQ(con.screen().at(11 + b, 1).bg, kBlack);
  }
  // The progress text covers columns 1-9 of the row that also holds the bottom of the box, which
  // starts at column 30 and stays.
  EXPECT_EQ(con.row_trimmed(12), "Block  1 " + std::string(20, ' ') + "╚═══════════════════════╝");
  EXPECT_EQ(con.row_trimmed(21), "");
}

TEST_F(Export, FailedWritesKeepTheOldFile) {
  // A directory that already has the target's name makes the write fail; the k dismisses the
  // message.
  std::filesystem::create_directory("dir.tab");
  ASSERT_FALSE(tab_export("dir\nk"));
  EXPECT_EQ(con.row(11).substr(0, kBoxRow.size() + 17), kBoxRow + "Can't write file.");
  // The name is remembered although the export failed.
  EXPECT_EQ(s.last_tab_export_name, "dir");

  write_file("code.txt", "#PLAY old\r\n*\r\n");
  s.last_code_export_name = "code";
  {
    // The new content would be 86 bytes: 11 for the old line, 72 for nine empty blocks and 3 for
    // the end marker. The braces end the limit's life before the checks below.
    const FileSizeLimit full_disk(20);
    ASSERT_FALSE(code_export("code\ny\nk"));
  }
  EXPECT_EQ(con.row(11).substr(0, kBoxRow.size() + 17), kBoxRow + "Can't write file.");
  EXPECT_EQ(read_file("code.txt"), "#PLAY old\r\n*\r\n");
  // Comparing the full set of names also shows that the failed write left no extra file behind.
  EXPECT_EQ(names(), (std::set<std::string>{"dir.tab", "code.txt"}));
  expect_clean_append_memory();
}

}  // namespace
}  // namespace fretpad
