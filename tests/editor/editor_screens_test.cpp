/*
 * Draws each editor screen from a prepared WorkState into a headless console and compares it with
 * the expected picture, text by row and colours by cell. The fixture resets the work, a test
 * changes what it needs, and draw() does the rest. The helpers check the parts the screens share.
 * The one for the bottom rows takes its first row as an argument, because long content above
 * pushes that part down or scrolls the screen. Rows and columns count from 1, and rows are
 * compared as UTF-8 text.
 */
#include "editor/editor_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "console/headless_console.h"
#include "console/palette.h"

namespace fretpad {
namespace {

const std::string kTitle = std::string(21, ' ') + "☻ FRETPAD by the FRETPAD project ☻";
std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += piece;
  }
  return out;
}
// The rule character takes several bytes in UTF-8, so the string is built by repeating a piece,
// not with the fill constructor.
const std::string kRule = repeat("═", 78);
const std::string kBand(78, ' ');

// What differs between the bottom rows of the three screens. Both bar texts have to be exactly 78
// characters long, as expect_bar() demands.
struct Bars {
  std::string top;
  std::string bottom;
  int label_col;  // where the screen's label starts in the tab strip
  int label_len;
};

// The label positions include the blanks around each name: " Edit Tab " covers columns 1-10, " Zzt
// code " 11-20 and " File menu " 21-31.
const Bars kEditTabBars{
    "(A-F)Choose line   (+/-)Line up/down     (X)Put Note    (M)Cancel    (H)elp   ",
    "(Q)uit     (W)ait!     (1-3)Switch screens" + std::string(36, ' '), 1, 10};
const Bars kZztCodeBars{
    "(R)add Rest   (P)rint zzt code     (W)ait!    (Q)uit     (H)elp               ",
    "(1-3)Switch screens       (B)lock change" + std::string(38, ' '), 11, 10};
const Bars kFileMenuBars{
    "(N)ew         (S)ave        (L)oad        (Q)uit        (H)elp                ",
    "(1-3)Switch screens     (Z)save zzt code     (V)save tab     (W)ait !         ", 21, 11};

class EditorScreen : public ::testing::Test {
 protected:
  void SetUp() override { work_reset(s, nullptr); }
  void draw() { draw_current_screen(con, s); }
  const Cell& at(int r, int c) const { return con.screen().at(r, c); }

  void expect_colours(int r, int c, int fg, int bg) {
    EXPECT_EQ(at(r, c).fg, fg) << "row " << r << " col " << c << "\n" << con.dump();
    EXPECT_EQ(at(r, c).bg, bg) << "row " << r << " col " << c;
  }

  // A command bar: labels in brackets yellow on red, the rest grey on blue.
  void expect_bar(int r, const std::string& text) {
    // An assertion, since the loop below indexes the text up to position 77.
    ASSERT_EQ(text.size(), 78u);
    EXPECT_EQ(con.row(r), text + "  ") << con.dump();
    bool in_label = false;
    for (int c = 1; c <= 78; ++c) {
      const char ch = text[static_cast<std::size_t>(c - 1)];
      // The flag is set before the colours are compared and cleared after them, so both brackets
      // belong to the label: in "(X)Put" the first three cells are yellow on red and the P is grey
      // on blue.
      in_label = in_label || ch == '(';
      if (in_label) {
        expect_colours(r, c, kYellow, kRed);
      } else {
        expect_colours(r, c, kLightGrey, kBlue);
      }
      in_label = in_label && ch != ')';
    }
    // The coloured band ends at column 78; the last two columns keep the normal colours.
    expect_colours(r, 79, kLightGrey, kBlack);
  }

  // The seven rows from the rule line down to the closing rule line.
  void expect_bottom_rows(int first, const Bars& bars) {
    // With first = 16 the rules are on rows 16 and 22, the command bars on 17 and 19, the empty
    // band rows on 18 and 20 and the tab strip on 21.
    for (int r : {first, first + 6}) {
      EXPECT_EQ(con.row(r), kRule + "  ") << "row " << r << "\n" << con.dump();
      expect_colours(r, 1, kGreen, kBlue);
      expect_colours(r, 78, kGreen, kBlue);
      expect_colours(r, 79, kLightGrey, kBlack);
    }
    expect_bar(first + 1, bars.top);
    expect_bar(first + 3, bars.bottom);
    for (int r : {first + 2, first + 4}) {
      EXPECT_EQ(con.row(r), std::string(80, ' '));
      // A band row and an empty row have the same text, so the background is what tells them
      // apart.
      expect_colours(r, 1, kLightGrey, kBlue);
      expect_colours(r, 78, kLightGrey, kBlue);
      expect_colours(r, 80, kLightGrey, kBlack);
    }
    const int strip = first + 5;
    EXPECT_EQ(con.row(strip), " Edit Tab  Zzt code  File menu " + std::string(49, ' '));
    for (int c = 1; c <= 78; ++c) {
      // The range is half open: column 11 with length 10 marks columns 11 to 20.
      const bool marked = c >= bars.label_col && c < bars.label_col + bars.label_len;
      expect_colours(strip, c, marked ? kYellow : kLightGrey, marked ? kCyan : kBlue);
    }
    expect_colours(strip, 79, kLightGrey, kBlack);
  }

  void expect_title() {
    EXPECT_EQ(con.row_trimmed(1), kTitle);
    // The title starts after 21 blanks, so column 22 is its first cell.
    expect_colours(1, 22, kRed, kBlack);
    expect_colours(1, 30, kRed, kBlack);
    EXPECT_EQ(con.row_trimmed(2), "");
  }

  void expect_ends_normally(int row) {
    // Drawing has to leave the cursor at the start of a row and the normal colours set, so that
    // whatever is printed next does not inherit those of a bar.
    EXPECT_EQ(con.screen().row(), row);
    EXPECT_EQ(con.screen().col(), 1);
    EXPECT_EQ(con.screen().fg(), kLightGrey);
    EXPECT_EQ(con.screen().bg(), kBlack);
  }

  HeadlessConsole con;
  WorkState s;
};

TEST_F(EditorScreen, EditTabAfterAResetShowsSixEmptyLinesWithFMarked) {
  con.screen().set_color(kYellow, kRed);  // whatever the last dialogue left
  draw();
  expect_title();
  for (int line = 0; line < 5; ++line) {
    EXPECT_EQ(con.row_trimmed(3 + line), std::string(1, static_cast<char>('A' + line)) + "──");
    expect_colours(3 + line, 1, kLightGrey, kBlack);
  }
  EXPECT_EQ(con.row_trimmed(8), "F──");
  // The mark on the current line covers the letter and the first dash; the third column is already
  // normal.
  expect_colours(8, 1, kGreen, kBlack);
  expect_colours(8, 2, kGreen, kBlack);
  expect_colours(8, 3, kLightGrey, kBlack);
  for (int r = 9; r <= 15; ++r) {
    EXPECT_EQ(con.row_trimmed(r), "") << r;
  }
  expect_bottom_rows(16, kEditTabBars);
  EXPECT_EQ(con.row_trimmed(23), "");
  expect_ends_normally(23);
}

TEST_F(EditorScreen, EditTabShowsEachPositionAsALineAndItsCell) {
  tab_cell(s, 1, 6).text = "0";
  tab_cell(s, 2, 1).text = "12";
  for (int line = 1; line <= 6; ++line) {
    // The loop skips the two cells that hold frets. The byte 0xC4 is the horizontal line in the
    // console's character set, which row() returns as its UTF-8 form.
    if (line != 6) {
      tab_cell(s, 1, line).text = "\xC4";
    }
    if (line != 1) {
      tab_cell(s, 2, line).text = "\xC4";
    }
  }
  // The next position is one past the last filled one, so positions 1 and 2 are drawn.
  s.next_position = 3;
  s.current_string_line = 2;
  draw();
  // After the letter and one dash, each position adds a dash and its cell, and a last dash closes
  // the row: position 1 gives two dashes, position 2 a dash and 12. Rows A to E end with a blank,
  // F does not.
  EXPECT_EQ(con.row(3), "A────12─ " + std::string(71, ' '));
  EXPECT_EQ(con.row(4), "B────── " + std::string(72, ' '));
  EXPECT_EQ(con.row(7), "E────── " + std::string(72, ' '));
  EXPECT_EQ(con.row(8), "F──0───" + std::string(73, ' '));
  expect_colours(4, 2, kGreen, kBlack);
  expect_colours(4, 3, kLightGrey, kBlack);
  expect_colours(8, 1, kLightGrey, kBlack);
}

TEST_F(EditorScreen, ZztCodeShowsTheRoundedBlockAndTheNumberAsTyped) {
  code_line(code_block(s, 1), 1) = "block one";
  code_line(code_block(s, 2), 1) = "exxx++exxx";
  code_line(code_block(s, 2), 8) = "x";
  // 2.4 rounds to block 2 for the code lines, while the block number below them is printed
  // unrounded.
  s.current_block = 2.4;
  s.current_screen = kZztCodeScreen;
  draw();
  expect_title();
  EXPECT_EQ(con.row_trimmed(3), "");
  EXPECT_EQ(con.row_trimmed(4), "Zzt code :");
  EXPECT_EQ(con.row_trimmed(5), "");
  EXPECT_EQ(con.row(6), "   #PLAY exxx++exxx" + std::string(61, ' '));
  // Empty code lines still show their #PLAY prefix, so the block takes eight rows, 6 to 13,
  // whatever it holds.
  for (int r = 7; r <= 12; ++r) {
    EXPECT_EQ(con.row(r), "   #PLAY " + std::string(71, ' ')) << r;
  }
  EXPECT_EQ(con.row_trimmed(13), "   #PLAY x");
  EXPECT_EQ(con.row_trimmed(14), "");
  EXPECT_EQ(con.row(15), "BLOCK # 2.4 " + std::string(68, ' '));
  expect_bottom_rows(16, kZztCodeBars);
  expect_ends_normally(23);
}

TEST_F(EditorScreen, FileMenu) {
  s.current_screen = kFileMenuScreen;
  draw();
  expect_title();
  EXPECT_EQ(con.row_trimmed(5), "FILE MENU :");
  for (int r : {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
    EXPECT_EQ(con.row_trimmed(r), "") << r;
  }
  expect_bottom_rows(16, kFileMenuBars);
  expect_ends_normally(23);
}

TEST_F(EditorScreen, ARowOfExactlyEightyColumnsIsFollowedByAnEmptyRow) {
  // Ten two-digit frets on E fill its row; ten on F leave it at 79 columns,
  // as F has no blank at its end.
  s.next_position = 34;
  for (int p = 1; p <= 33; ++p) {
    for (int line = 1; line <= 6; ++line) {
      tab_cell(s, p, line).text = "\xC4";
    }
    // Positions 1-10 put 12 on E, 11-20 put 12 on F, and 21-33 put 0 on A.
    tab_cell(s, p, p <= 10 ? 5 : p <= 20 ? 6 : 1).text = p <= 20 ? "12" : "0";
  }
  draw();
  EXPECT_EQ(con.row_trimmed(3), "A─" + repeat("──", 20) + repeat("─0", 13) + "─");
  EXPECT_EQ(con.row_trimmed(6), "D─" + repeat("──", 33) + "─");
  // 2 columns at the start, 10 x 3 for the frets, 23 x 2 for the other positions and 2 at the end
  // make 80. The full row has already moved the cursor on, so the line's own end leaves row 8
  // empty.
  EXPECT_EQ(con.row(7), "E─" + repeat("─12", 10) + repeat("──", 23) + "─ ");
  EXPECT_EQ(con.row_trimmed(8), "");
  EXPECT_EQ(con.row(9), "F─" + repeat("──", 10) + repeat("─12", 10) + repeat("──", 13) + "─ ");
  for (int r = 10; r <= 16; ++r) {
    EXPECT_EQ(con.row_trimmed(r), "") << r;
  }
  // The extra row moves everything below down by one, from 16 to 17.
  expect_bottom_rows(17, kEditTabBars);
  expect_ends_normally(24);
}

TEST_F(EditorScreen, LongRowsFromAProjectFileScrollTheTitleAway) {
  // 49 positions need 2 + 98 columns and the ending, over 100 in all, so each string line wraps.
  s.next_position = 50;
  for (int p = 1; p <= 49; ++p) {
    for (int line = 1; line <= 6; ++line) {
      tab_cell(s, p, line).text = line == 6 ? "0" : "\xC4";
    }
  }
  draw();
  // Each string line takes two rows: 3-14, then 7 empty rows and the bottom
  // rows down to row 28 before scrolling, so five rows have gone.
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(con.row(r).find("FRETPAD"), std::string::npos) << r;
  }
  // C began on row 7 before scrolling, and five rows less gives row 2. Its first 80 columns hold
  // the start and 39 positions; the other 10 follow on the next row.
  EXPECT_EQ(con.row(2), "C─" + repeat("──", 39));
  EXPECT_EQ(con.row_trimmed(3), repeat("──", 10) + "─");
  EXPECT_EQ(con.row(8), "F─" + repeat("─0", 39));
  EXPECT_EQ(con.row_trimmed(9), repeat("─0", 10) + "─");
  expect_bottom_rows(17, kEditTabBars);
  // The row that scrolled in at the bottom must have the normal background, not the blue of the
  // bars.
  EXPECT_EQ(con.row(24), std::string(80, ' '));
  expect_colours(24, 1, kLightGrey, kBlack);
  expect_ends_normally(24);
}

TEST_F(EditorScreen, ALongCodeLinePushesTheRowsBelowItDown) {
  code_line(code_block(s, 1), 8) = std::string(90, 'x');
  s.current_screen = kZztCodeScreen;
  draw();
  // The prefix takes 9 columns, which leaves 71 of the 90 characters on this row and 19 on the
  // next.
  EXPECT_EQ(con.row(13), "   #PLAY " + std::string(71, 'x'));
  EXPECT_EQ(con.row_trimmed(14), std::string(19, 'x'));
  EXPECT_EQ(con.row_trimmed(16), "BLOCK # 1");
  expect_bottom_rows(17, kZztCodeBars);
}

}  // namespace
}  // namespace fretpad
