/*
 * Checks how a finished Screen is turned into the text that exit_screen_text returns, with and
 * without colour escapes. The tests paint a small screen, convert it and compare whole strings, so
 * a missing reset or a stray blank fails too. Rows below the last one with text are dropped, which
 * makes a blank screen give an empty string in both modes.
 */
#include "console/terminal_console.h"

#include <gtest/gtest.h>

#include <string>

namespace fretpad {
namespace {

// Row 1 "╔═╗ A" in light grey, row 2 only a blue bar, row 3 "end", the rest blank.
Screen three_rows() {
  Screen s;
  s.print("\xC9\xCD\xBB A");
  s.locate(2, 3);
  s.set_color(7, 1);
  s.print("  ");
  s.locate(3, 1);
  s.set_color(7, 0);
  s.print("end");
  return s;
}

TEST(ExitScreenText, PlainTextStopsAtTheLastRowWithText) {
  EXPECT_EQ(exit_screen_text(three_rows(), false), "╔═╗ A\n\nend\n");
  EXPECT_EQ(exit_screen_text(Screen(), false), "");
  EXPECT_EQ(exit_screen_text(Screen(), true), "");
}

TEST(ExitScreenText, ColourKeepsBackgroundsAndResetsEachRow) {
  // Row 2 counts as content only for its colour: two black blanks come before the bar, then a
  // second escape switches to blue for the two blanks at columns 3 and 4.
  EXPECT_EQ(exit_screen_text(three_rows(), true),
            "\x1b[0;37;40m╔═╗ A\x1b[0m\n"
            "\x1b[0;37;40m  \x1b[0;37;44m  \x1b[0m\n"
            "\x1b[0;37;40mend\x1b[0m\n");
}

TEST(ExitScreenText, ConsolePaletteBecomesAnsiColours) {
  struct Case {
    int fg;
    int bg;
    std::string sgr;
  };
  // The console palette has blue as bit 1 and red as bit 4, the reverse of ANSI, so 1 becomes 34
  // and 4 becomes 31. Foregrounds 8 to 15 use the 90s, and 16 adds the blink code 5.
  const Case cases[] = {
      {0, 7, "0;30;47"},         {1, 0, "0;34;40"},  {3, 0, "0;36;40"}, {4, 0, "0;31;40"},
      {6, 0, "0;33;40"},         {8, 0, "0;90;40"},  {9, 0, "0;94;40"}, {12, 0, "0;91;40"},
      {14, 1, "0;93;44"},        {15, 4, "0;97;41"}, {2, 6, "0;32;43"}, {5, 3, "0;35;46"},
      {16 + 14, 2, "0;5;93;42"},  // blinking yellow
  };
  for (const Case& c : cases) {
    Screen s;
    s.set_color(c.fg, c.bg);
    s.print("x");
    EXPECT_EQ(exit_screen_text(s, true), "\x1b[" + c.sgr + "mx\x1b[0m\n") << c.fg << "/" << c.bg;
  }
}

}  // namespace
}  // namespace fretpad
