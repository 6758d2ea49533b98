/*
 * Checks the project file format by building work states and expected lines by hand, then
 * comparing, reloading and damaging the bytes. The file holds, in order, the next position N, 72
 * code lines, nine current lines, the last octave, nine octave memories, a fret number and a text
 * for six strings at positions 1 to N, and the current string line: 93 + 12 * N lines. read_bytes
 * only parses into an image, while load_bytes also changes a work state, so refusals are tested
 * through both.
 */
#include "files/project_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "files/record_reader.h"
#include "files/text_file.h"
#include "in_temp_dir.h"

namespace fretpad {
namespace {

const std::string kLine = "\xC4";

WorkState fresh_state() {
  WorkState s;
  work_reset(s, nullptr);
  return s;
}

struct Column {
  int string_line;
  int fret;
};

// Puts a note column into the grid the way note entry leaves it.
void put_column(WorkState& s, int position, Column c) {
  // Strings without the note get the single line byte as text and keep their fret number, which is
  // 0 in fresh work.
  for (int line = 1; line <= kStringLines; ++line) {
    tab_cell(s, position, line).text = kLine;
  }
  tab_cell(s, position, c.string_line) = TabCell{std::to_string(c.fret), c.fret};
}

// The work after the worked sequence of note entry: F0 A0 B1 F3, a rest,
// A20 (which closes line 1) and C2 on line 2.
WorkState worked_sequence_state() {
  WorkState s = fresh_state();
  const Column columns[] = {{6, 0}, {1, 0}, {2, 1}, {6, 3}, {1, 20}, {3, 2}};
  for (int i = 0; i < 6; ++i) {
    put_column(s, i + 1, columns[i]);
  }
  s.next_position = 7;
  CodeBlock& b = code_block(s, 1);
  code_line(b, 1) = "exxx++exxxcxxx--gxxxx++++cxxx";
  code_line(b, 2) = "+axxx";
  b.current_line = 2;
  b.octave_memory = 1;
  b.undo_line = "";
  b.undo_octave = 0;
  b.undo_ready = true;
  s.last_octave = 1;
  s.current_string_line = 3;
  return s;
}

std::vector<std::string> repeat(const std::string& line, int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), line);
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// 1 + 72 + 9 + 1 + 9 + 12 + 1 = 105 lines. Other tests change lines by index, so the order here
// must stay that of the file.
std::vector<std::string> fresh_file_lines() {
  std::vector<std::string> lines{" 1 "};
  append(lines, repeat("", 72));
  append(lines, repeat(" 1 ", 9));
  lines.push_back(" 0 ");
  append(lines, repeat(" 0 ", 9));
  for (int i = 0; i < 6; ++i) {
    append(lines, {" 0 ", ""});
  }
  lines.push_back(" 6 ");
  return lines;
}

std::optional<ProjectImage> read_bytes(const std::string& bytes) {
  ViewBuf buf(bytes);
  return read_project_file(buf);
}

bool load_bytes(WorkState& s, const std::string& bytes) {
  ViewBuf buf(bytes);
  return load_project(s, buf);
}

TEST(ProjectFile, FreshWorkGives105Lines) {
  const std::string bytes = project_file_bytes(fresh_state());
  EXPECT_EQ(bytes, crlf_lines(fresh_file_lines()));
  EXPECT_EQ(crlf_split(bytes).size(), 105u);
}

TEST(ProjectFile, WorkedSequenceFieldByField) {
  std::vector<std::string> want{" 7 ", "exxx++exxxcxxx--gxxxx++++cxxx", "+axxx"};
  // Nine blocks of eight lines make 72; two are in use, so 70 empty ones follow.
  append(want, repeat("", 70));
  want.push_back(" 2 ");
  append(want, repeat(" 1 ", 8));
  want.push_back(" 1 ");  // last octave
  want.push_back(" 1 ");  // octave memory of block 1
  append(want, repeat(" 0 ", 8));
  // Position-major, A to F, fret number then text.
  const std::vector<std::vector<std::string>> cells = {
      {" 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", "0"},
      {" 0 ", "0", " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine},
      {" 0 ", kLine, " 1 ", "1", " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine},
      {" 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 3 ", "3"},
      {" 20 ", "20", " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine, " 0 ", kLine},
      {" 0 ", kLine, " 0 ", kLine, " 2 ", "2", " 0 ", kLine, " 0 ", kLine, " 0 ", kLine},
      {" 0 ", "", " 0 ", "", " 0 ", "", " 0 ", "", " 0 ", "", " 0 ", ""},
  };
  // Position 7 is written too, with empty texts, because the file runs up to the next position
  // itself and not just to the last note.
  for (const auto& position : cells) {
    append(want, position);
  }
  want.push_back(" 3 ");
  const std::string bytes = project_file_bytes(worked_sequence_state());
  EXPECT_EQ(bytes, crlf_lines(want));
  EXPECT_EQ(want.size(), 93u + 12u * 7u);
  EXPECT_NE(bytes.find("\r\n\xC4\r\n"), std::string::npos) << "the line is byte 196 on disk";
}

TEST(ProjectFile, LoadIntoANewRunRestoresEveryStoredField) {
  WorkState saved = worked_sequence_state();
  // Neither value is stored: a fractional block and another screen go in, and the load must still
  // give block 1 and the edit-tab screen.
  saved.current_block = 4.5;
  saved.current_screen = kZztCodeScreen;
  const std::string bytes = project_file_bytes(saved);

  WorkState loaded;  // as at program start
  ASSERT_TRUE(load_bytes(loaded, bytes));
  EXPECT_EQ(project_file_bytes(loaded), bytes);
  EXPECT_EQ(loaded.grid, saved.grid);
  EXPECT_EQ(loaded.current_block, 1);
  EXPECT_EQ(loaded.current_screen, kEditTabScreen);
  for (int b = 1; b <= kBlocks; ++b) {
    EXPECT_EQ(code_block(loaded, b).lines, code_block(saved, b).lines);
    EXPECT_EQ(code_block(loaded, b).current_line, code_block(saved, b).current_line);
    EXPECT_EQ(code_block(loaded, b).octave_memory, code_block(saved, b).octave_memory);
  }
  EXPECT_EQ(loaded.last_octave, 1);
  EXPECT_EQ(loaded.current_string_line, 3);
}

TEST(ProjectFile, LoadKeepsWhatTheFileDoesNotHold) {
  WorkState s = worked_sequence_state();
  s.next_position = 9;
  // This cell and the note at position 2 lie beyond the N = 1 of the loaded file, so the load must
  // replace position 1 and leave both alone.
  tab_cell(s, 8, 2) = TabCell{"5", 5};
  const std::string bytes = project_file_bytes(fresh_state());  // N = 1

  code_block(s, 3).undo_line = "cxxx";
  code_block(s, 3).undo_octave = 2;
  code_block(s, 3).undo_ready = true;
  s.append_answer = "y";
  s.append_count = 3;
  s.last_tab_export_name = "tab";
  s.last_code_export_name = "code";
  s.note_name = "c#";
  s.current_block = 7;
  ASSERT_TRUE(load_bytes(s, bytes));
  EXPECT_EQ(s.next_position, 1);
  EXPECT_EQ(tab_cell(s, 1, 1), TabCell{});
  EXPECT_EQ(tab_cell(s, 2, 1), (TabCell{"0", 0})) << "cells beyond N stay";
  EXPECT_EQ(tab_cell(s, 8, 2), (TabCell{"5", 5}));
  EXPECT_EQ(code_block(s, 3).undo_line, "cxxx");
  EXPECT_EQ(code_block(s, 3).undo_octave, 2);
  // The undo text and octave stay, but the flag must be cleared in every block and not just in
  // block 3.
  for (const CodeBlock& b : s.blocks) {
    EXPECT_FALSE(b.undo_ready) << "no cancel right after a load";
  }
  EXPECT_EQ(s.append_answer, "");
  EXPECT_EQ(s.append_count, 0);
  EXPECT_EQ(s.current_block, 1);
  EXPECT_EQ(s.last_tab_export_name, "tab");
  EXPECT_EQ(s.last_code_export_name, "code");
  EXPECT_EQ(s.note_name, "c#");
}

// Every cell of the grid up to n written, frets 0-20 in turn.
WorkState full_grid_state(int n) {
  WorkState s = fresh_state();
  for (int position = 1; position < n; ++position) {
    put_column(s, position, {1 + position % 6, position % 21});
  }
  s.next_position = n;
  return s;
}

TEST(ProjectFile, LargeNextPositionsRoundTrip) {
  // 50 is the highest next position a file may hold and gives 93 + 600 = 693 lines; 34 gives 501.
  for (int n : {34, 50}) {
    const WorkState saved = full_grid_state(n);
    const std::string bytes = project_file_bytes(saved);
    EXPECT_EQ(crlf_split(bytes).size(), 93u + 12u * static_cast<unsigned>(n)) << n;
    WorkState loaded = fresh_state();
    ASSERT_TRUE(load_bytes(loaded, bytes)) << n;
    EXPECT_EQ(loaded.grid, saved.grid) << n;
    EXPECT_EQ(loaded.next_position, n);
  }
}

TEST(ProjectFile, AcceptsOtherLineEndsAndNumberForms) {
  const std::string crlf = project_file_bytes(worked_sequence_state());
  std::string lf;
  // Dropping each CR leaves bare LF line ends; saving the loaded work must bring CR LF back.
  for (char c : crlf) {
    if (c != '\r') {
      lf += c;
    }
  }
  WorkState from_lf;
  ASSERT_TRUE(load_bytes(from_lf, lf));
  EXPECT_EQ(project_file_bytes(from_lf), crlf);

  std::vector<std::string> lines = fresh_file_lines();
  // A sign, a decimal point or an exponent is accepted as long as the value is a whole number in
  // range; 2.5 and 1e400 are refused in a later test.
  lines[0] = "+1";
  lines[82] = "4.0";  // last octave
  lines.back() = "  6e0  ";
  const std::optional<ProjectImage> image = read_bytes(crlf_lines(lines));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->last_octave, 4);
  EXPECT_EQ(image->current_string_line, 6);
}

TEST(ProjectFile, TruncatedAnywhereBeforeTheLastNumberIsBad) {
  const std::string bytes = project_file_bytes(worked_sequence_state());
  // Size minus 4 is the digit, followed by a blank, CR and LF. The file counts as complete once
  // the digit is there, even without its line end.
  const std::size_t last_digit = bytes.size() - 4;  // " 3 \r\n"
  ASSERT_EQ(bytes[last_digit], '3');
  for (std::size_t cut = 0; cut < last_digit; ++cut) {
    EXPECT_FALSE(read_bytes(bytes.substr(0, cut))) << "cut at byte " << cut;
  }
  EXPECT_TRUE(read_bytes(bytes.substr(0, last_digit + 1)));
  const std::vector<std::string> lines = crlf_split(bytes);
  // Cuts at line ends leave the remaining records well formed, so only the missing ones can make
  // the file bad.
  for (std::size_t kept = 0; kept < lines.size(); ++kept) {
    const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(kept));
    EXPECT_FALSE(read_bytes(crlf_lines(head))) << kept << " whole lines";
  }
}

TEST(ProjectFile, ValuesOutsideTheStateAreBad) {
  struct Case {
    std::size_t line;  // 0-based line of the fresh file
    const char* text;
  };
  // 0: next position; 73-81: current lines; 82: last octave; 83-91: octave
  // memories; 92/93: fret and text of position 1, line A; 104: string line;
  // 1-72: code lines.
  const Case cases[] = {
      {0, " 0 "},     {0, " 51 "},   {0, "-1 "},       {0, " 2.5 "},
      {0, ""},        {0, "abc"},    {0, "1x"},        {0, " 99999999999999999999 "},
      {0, " 1e400 "}, {0, "."},      {0, "1e"},        {73, " 0 "},
      {81, " 9 "},    {82, " 5 "},   {83, "-1 "},      {91, " 4.5 "},
      {92, " 21 "},   {92, " 1.5 "}, {92, "-3 "},      {93, "21"},
      {93, "x"},      {93, "05"},    {93, "\xC4\xC4"}, {104, " 0 "},
      {104, " 7 "},   {104, "six"},
      // Code lines that could not be written back as they were read.
      {1, "\t exxx"}, {2, "\"e,x\""}, {72, "\" exxx\""}, {5, "\"e\r\nx\""},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so a single changed line decides the result. Index 81 is the
    // current line of block 9, and 9 fails there because a block has eight lines.
    std::vector<std::string> lines = fresh_file_lines();
    lines[c.line] = c.text;
    EXPECT_FALSE(read_bytes(crlf_lines(lines))) << "line " << c.line << ": \"" << c.text << '"';
  }
}

TEST(ProjectFile, ABadFileLeavesTheWorkExactlyAsItWas) {
  WorkState s = worked_sequence_state();
  s.append_answer = "kept";
  s.current_block = 2.4;
  const WorkState before = s;

  std::vector<std::string> damaged;
  const std::string good = project_file_bytes(fresh_state());
  damaged.push_back(good.substr(0, good.size() / 2));
  std::vector<std::string> lines = fresh_file_lines();
  // Index 104 is read last, so a load that stored values while reading would have changed the work
  // by then.
  lines[104] = " 7 ";
  damaged.push_back(crlf_lines(lines));
  // The fixed seed gives the same 300 junk strings, each 0 to 1999 bytes long, in every run.
  std::mt19937 rng(4);
  for (int i = 0; i < 300; ++i) {
    std::string junk(static_cast<std::size_t>(rng() % 2000), '\0');
    for (char& c : junk) {
      c = static_cast<char>(rng() % 256);
    }
    damaged.push_back(junk);
  }
  // The next position is valid here, but one huge code line follows and then the file ends.
  damaged.push_back(std::string(" 50 \r\n") + std::string(100000, 'x'));
  for (const std::string& bytes : damaged) {
    EXPECT_FALSE(load_bytes(s, bytes));
    // Stops at the first change, since later comparisons would run on work that is already
    // altered.
    ASSERT_TRUE(s == before) << "changed by " << testing::PrintToString(bytes.substr(0, 40));
  }
}

}  // namespace
}  // namespace fretpad
