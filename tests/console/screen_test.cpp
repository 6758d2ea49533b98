/*
 * Pins the exact cursor, wrap, scroll and colour behaviour of Screen, a grid of 25 rows by 80
 * columns addressed from 1. Each test builds its own Screen, moves or prints on it, then reads the
 * result back through the cursor getters, single cells or trimmed row text. The wrap tests come
 * first because scrolling is defined on top of them: a newline or a full row at row 24 moves rows
 * 1 to 24 and leaves row 25 alone.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace fretpad {
namespace {

// Strips only the trailing blanks, so text that starts further right keeps its leading blanks and
// its column can still be checked.
std::string trimmed(const Screen& s, int row) {
  std::string t = s.row_text(row);
  while (!t.empty() && t.back() == ' ') {
    t.pop_back();
  }
  return t;
}

TEST(ScreenPrinting, WritingColumn80MovesToTheNextRowAtOnce) {
  Screen s;
  s.print(std::string(80, 'a'));
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.col(), 1);
  s.newline();  // a full row followed by a newline leaves an empty row
  s.print("b");
  EXPECT_EQ(trimmed(s, 2), "");
  EXPECT_EQ(trimmed(s, 3), "b");
}

TEST(ScreenPrinting, APieceThatDoesNotFitStartsOnTheNextRow) {
  Screen s;
  s.locate(1, 75);
  s.print("abcdefgh");  // 8 characters, 6 columns left
  EXPECT_EQ(trimmed(s, 1), "");
  EXPECT_EQ(trimmed(s, 2), "abcdefgh");
  EXPECT_EQ(s.col(), 9);
}

TEST(ScreenPrinting, APieceLongerThan80WrapsWhereItStands) {
  Screen s;
  s.locate(1, 75);
  // Columns 75 to 80 take 6 characters and the other 75 fill columns 1 to 75 of row 2, which puts
  // the cursor at column 76.
  s.print(std::string(81, 'x'));
  EXPECT_EQ(s.at(1, 75).ch, 'x');
  EXPECT_EQ(s.at(1, 80).ch, 'x');
  EXPECT_EQ(s.at(2, 75).ch, 'x');
  EXPECT_EQ(s.at(2, 76).ch, ' ');
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.col(), 76);
}

TEST(ScreenPrinting, APieceThatExactlyFillsTheRowStaysOnIt) {
  Screen s;
  s.locate(3, 71);
  s.print("0123456789");
  EXPECT_EQ(trimmed(s, 3).size(), 80u);
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 1);
}

TEST(ScreenPrinting, NewlineBelowRow24ScrollsRows1To24AndLeavesRow25) {
  Screen s;
  s.locate(25, 1);
  s.print("status");
  s.locate(1, 1);
  for (int r = 1; r <= 24; ++r) {
    s.print("row" + std::to_string(r));
    s.newline();
  }
  // The 24th newline is the only one given on row 24, so there is one scroll: row1 drops off the
  // top and row24 ends on row 23.
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(trimmed(s, 1), "row2");
  EXPECT_EQ(trimmed(s, 23), "row24");
  EXPECT_EQ(trimmed(s, 24), "");
  EXPECT_EQ(trimmed(s, 25), "status");
  EXPECT_EQ(s.scroll_count(), 1);
}

TEST(ScreenPrinting, WrappingOnRow24Scrolls) {
  Screen s;
  s.locate(24, 1);
  s.print(std::string(80, 'z'));
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(trimmed(s, 23), std::string(80, 'z'));
  EXPECT_EQ(trimmed(s, 24), "");
}

TEST(ScreenColours, ClearUsesTheCurrentColoursAndHomesTheCursor) {
  Screen s;
  s.locate(5, 5);
  s.set_color(14, 4);
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);
  EXPECT_EQ(s.at(25, 80), (Cell{' ', 14, 4}));
}

TEST(ScreenColours, BackgroundKeepsItsLowThreeBitsAndForegroundMayBlink) {
  Screen s;
  // 9 & 7 is 1, and 8 & 7 further down is 0, while foreground 20 (16 + 4) is kept whole.
  s.set_color(9, 9);
  EXPECT_EQ(s.bg(), 1);
  s.set_color(20, 8);
  EXPECT_EQ(s.fg(), 20);
  EXPECT_EQ(s.bg(), 0);
  s.set_foreground(2);
  EXPECT_EQ(s.fg(), 2);
  EXPECT_EQ(s.bg(), 0);
  s.print("g");
  EXPECT_EQ(s.at(1, 1), (Cell{'g', 2, 0}));
}

TEST(ScreenCursor, ZoneStepGoesToTheNext14ColumnZone) {
  struct Case {
    int from;
    int row;
    int col;
  };
  // Zones start at columns 1, 15, 29, 43, 57 and 71. The next start after 71 would be 85, beyond
  // the row, so the step goes to column 1 of the next row.
  for (const Case c : {Case{1, 1, 15}, Case{14, 1, 15}, Case{15, 1, 29}, Case{60, 1, 71},
                       Case{71, 2, 1}, Case{80, 2, 1}}) {
    Screen s;
    s.locate(1, c.from);
    s.zone_step();
    EXPECT_EQ(s.row(), c.row) << "from " << c.from;
    EXPECT_EQ(s.col(), c.col) << "from " << c.from;
  }
}

TEST(ScreenCursor, LocateClampsToTheScreen) {
  Screen s;
  s.locate(0, 99);
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 80);
  s.locate(30, -4);
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.col(), 1);
}

TEST(ScreenText, RowsShowCodePage437Glyphs) {
  Screen s;
  s.print("\x01\x02\x0E\xC4\xCD\xC9");
  EXPECT_EQ(trimmed(s, 1), "☺☻♫─═╔");
}

}  // namespace
}  // namespace fretpad
