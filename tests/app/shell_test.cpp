/*
 * Checks the introduction, the main menu and the quit screen on a headless console. The
 * introduction is drawn directly, while the other tests run the whole program with typed keys, the
 * first of which leaves the introduction. If the menu still waits for an answer after the last
 * key, run_program throws ScriptedKeysRanOut and the screen stays as the user would see it. After
 * a valid quit it returns normally.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "app/shell_screens.h"
#include "console/headless_console.h"
#include "console/palette.h"

namespace fretpad {
namespace {

// The glyph is a string because a character such as ═ takes several bytes in UTF-8.
std::string repeat(std::string_view glyph, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) {
    r += glyph;
  }
  return r;
}

TEST(Introduction, FrameRowsAndColours) {
  HeadlessConsole con;
  draw_introduction(con);
  // Two corners and 76 bars make 78 columns; the two blanks fill the row up to 80.
  EXPECT_EQ(con.row(1), "╔" + repeat("═", 76) + "╗  ");
  EXPECT_EQ(con.row(3), "║" + std::string(76, ' ') + "║  ");
  const Screen& s = con.screen();
  // Cells hold code page 437 codes, whereas row() gives UTF-8: 0xBA is the ║ seen above.
  EXPECT_EQ(s.at(2, 1).ch, 0xBA);
  EXPECT_EQ(s.at(2, 17).fg, kGreen);  // " *----------->"
  EXPECT_EQ(s.at(2, 78).ch, 0xBA);
  EXPECT_EQ(s.at(2, 78).fg, kLightGrey);
  EXPECT_EQ(s.at(4, 78).ch, 0xBA);
  EXPECT_EQ(s.at(4, 17).fg, kCyan);
  EXPECT_NE(con.row(4).find("♫ FRETPAD ♫"), std::string::npos);
  EXPECT_EQ(s.at(4, 35).ch, 14);  // ♫ right after the 18 columns of " *---------------<"
  EXPECT_EQ(s.at(4, 35).fg, kRed);
  EXPECT_EQ(con.row_trimmed(7), "VERSION 2.0");
  EXPECT_EQ(con.row_trimmed(10), "tabs to zzt music.");
  EXPECT_EQ(s.at(13, 15).fg, kLightGrey);
  EXPECT_NE(s.at(13, 15).ch, ' ');  // the four address rows start in column 15
  // A blank in column 14 beside a filled column 15 pins down the left edge of the last of these
  // rows.
  EXPECT_EQ(s.at(16, 14).ch, ' ');
  EXPECT_NE(s.at(16, 15).ch, ' ');
  EXPECT_NE(con.row_trimmed(21), "");
  EXPECT_EQ(con.row_trimmed(22), "");
}

// row is where the heading stands; its wording is not compared. The answer's "?" comes eight rows
// below it, on row 9 for a start on row 1 and on row 11 for a start on row 3.
void expect_menu_from(const HeadlessConsole& con, int row) {
  EXPECT_NE(con.row_trimmed(row), "");
  EXPECT_EQ(con.row_trimmed(row + 1), "");
  EXPECT_EQ(con.row_trimmed(row + 2), "- 1 *------> New");
  EXPECT_EQ(con.row_trimmed(row + 3), "- 2 *------> Load");
  EXPECT_EQ(con.row_trimmed(row + 4), "- 3 *------> Convert tab file to zzt code (read help)");
  EXPECT_EQ(con.row_trimmed(row + 5), "- 4 *------> Quit");
  EXPECT_EQ(con.row_trimmed(row + 6), "");
  EXPECT_EQ(con.row_trimmed(row + 7), "your choice :");
}

TEST(MainMenu, FirstShowingStartsOnRow1WithTheAnswerOnRow9) {
  HeadlessConsole con;
  Session session;
  con.type("k");  // leaves the introduction
  EXPECT_THROW(run_program(con, session), ScriptedKeysRanOut);
  expect_menu_from(con, 1);
  EXPECT_EQ(con.row_trimmed(9), "?");
}

TEST(MainMenu, WrongAnswersShowTheMessageAndTheMenuFromRow3) {
  // A trailing blank spoils an otherwise good choice, as in "3 ". The last entry fails twice,
  // which shows that a second message replaces the first and does not push the menu further down.
  for (const char* answer : {"\n", "5\n", "3 \n", "one\n", "x\n4 \n"}) {
    HeadlessConsole con;
    Session session;
    con.type("k");
    con.type(answer);
    EXPECT_THROW(run_program(con, session), ScriptedKeysRanOut);
    EXPECT_EQ(con.row_trimmed(1), "I asked you to press 1, 2 or 3. Too difficult for you ?")
        << answer;
    EXPECT_EQ(con.screen().at(1, 1).fg, kCyan);
    EXPECT_EQ(con.row_trimmed(2), "");
    expect_menu_from(con, 3);
    EXPECT_EQ(con.row_trimmed(11), "?");
    EXPECT_EQ(con.screen().at(5, 1).fg, kLightGrey);
  }
}

TEST(QuitScreen, RowsAndColours) {
  // A leading blank is accepted, and quitting still works after a wrong answer.
  for (const char* answer : {"4\n", " 4\n", "x\n4\n"}) {
    HeadlessConsole con;
    Session session;
    con.type("k");
    con.type(answer);
    run_program(con, session);
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_NE(con.row_trimmed(1).find("FRETPAD v 2.0"), std::string::npos);
    EXPECT_NE(con.row_trimmed(1).find("Hope you enjoyed it."), std::string::npos);
    EXPECT_EQ(con.row_trimmed(2), "Don't forget to read the help file !");
    EXPECT_EQ(con.row_trimmed(3), "");
    EXPECT_EQ(con.row_trimmed(4), "If you need more help, Ask questions at");
    EXPECT_NE(con.row_trimmed(5), "");
    EXPECT_EQ(con.screen().at(1, 1).fg, kCyan);
    EXPECT_EQ(con.screen().at(5, 1).fg, kYellow);
    EXPECT_EQ(con.screen().at(5, 1).bg, kRed);
    // The red background must end with its own row, and the drawing colour must be back at light
    // grey for whatever is written next.
    EXPECT_EQ(con.screen().at(6, 1).bg, kBlack);
    EXPECT_EQ(con.screen().fg(), kLightGrey);
  }
}

}  // namespace
}  // namespace fretpad
