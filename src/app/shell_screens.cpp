/*
 * Draws the screens around the editor by printing code page 437 text into the console's grid, row
 * after row from the cursor. The drawing functions do not wait for a key, so the caller decides
 * how long a screen stays. The menu alone reads input, and it leaves the rows above it untouched,
 * which lets a message drawn just before it remain in view.
 */
#include "app/shell_screens.h"

#include "console/palette.h"
#include "editor/line_input.h"
#include "editor/message_box.h"

namespace fretpad {

namespace {

// 76 double lines; with a corner at each end the frame is 78 columns wide, and the other frame
// rows must match that.
const std::string kDoubleRule(76, '\xCD');

// Prints one framed row from coloured pieces. The borders stay light grey whatever colours the
// pieces use, because the colour is set again before the fill and the closing border.
void frame_row(Screen& s, std::initializer_list<std::pair<int, std::string_view>> pieces) {
  s.set_color(kLightGrey, kBlack);
  s.print("\xBA               ");
  for (const auto& [colour, text] : pieces) {
    s.set_color(colour, kBlack);
    s.print(text);
  }
  s.set_color(kLightGrey, kBlack);
  // Fills up to column 78, where the closing border goes: with the cursor at column 70, that takes
  // 8 blanks. The pieces must not run past column 78, since the count is cast to an unsigned size
  // and a negative one would become huge.
  s.print(std::string(static_cast<std::size_t>(kScreenCols - 2 - s.col()), ' '));
  s.print("\xBA");
  s.newline();
}

void line(Screen& s, std::string_view text) {
  s.print(text);
  s.newline();
}

void zone_line(Screen& s, std::string_view text) {
  s.zone_step();
  s.print(text);
  s.newline();
}

}  // namespace

// Uses 21 of the 25 rows, so there is little room for more lines before the top of the frame is at
// risk.
void draw_introduction(Console& con) {
  Screen& s = con.screen();
  s.set_color(kLightGrey, kBlack);
  s.clear();
  line(s, "\xC9" + kDoubleRule + "\xBB");
  frame_row(s, {{kGreen, " *----------->"},
                {kRed, " The FRETPAD project presents : "},
                {kGreen, "<-----------*"}});
  line(s, "\xBA" + std::string(76, ' ') + "\xBA");
  // The blank after the first \x0E is needed: a hex escape takes in every hex digit that follows,
  // and the F of FRETPAD is one.
  frame_row(s, {{kCyan, " *---------------<"},
                {kRed, "\x0E FRETPAD \x0E"},
                {kCyan, ">---------------*"}});
  s.set_color(kLightGrey, kBlack);
  line(s, "\xC8" + kDoubleRule + "\xBC");
  s.newline();
  line(s, "VERSION 2.0");
  s.newline();
  line(s, "Made in 2026 by the FRETPAD project, it will help you to convert guitar");
  line(s, "tabs to zzt music.");
  line(s, "FRETPAD is free to use. If it helps you, tell its makers about the music");
  line(s, "you made with it. Where to find them:");
  zone_line(s, "The FRETPAD project");
  zone_line(s, "README.md in the program's sources");
  zone_line(s, "fretpad.hlp for the keys (H in the editor)");
  zone_line(s, "man fretpad once it is installed");
  s.newline();
  line(s, "More about the program is in the files that come with it:");
  line(s, "README.md     building, running and converting tabs from the command line");
  line(s, "fretpad.hlp   the help text, shown with (H) in the editor");
  line(s, "fretpad.1     the manual page");
}

// Does not clear the screen first, so the text of draw_wrong_answer stays above the menu. The
// answer comes back as text, and run_program compares it whole: "1" is a choice, "10" is not.
std::string main_menu_answer(Console& con) {
  Screen& s = con.screen();
  s.set_color(kLightGrey, kBlack);
  line(s, "FRETPAD 2.0 - guitar tabs to zzt music - the FRETPAD project, 2026");
  s.newline();
  line(s, "- 1 *------> New");
  line(s, "- 2 *------> Load");
  line(s, "- 3 *------> Convert tab file to zzt code (read help)");
  line(s, "- 4 *------> Quit");
  s.newline();
  line(s, "your choice :");
  return text_answer(line_input(con, "", true));
}

// Leaves the cursor below the message with a blank row between, ready for the menu that
// run_program prints next.
void draw_wrong_answer(Console& con) {
  Screen& s = con.screen();
  s.clear();
  s.set_color(kCyan, kBlack);
  s.print("I asked you to press 1, 2 or 3. Too difficult for you ?");
  s.newline();
  s.set_color(kLightGrey, kBlack);
  s.newline();
}

void draw_quit_screen(Console& con) {
  Screen& s = con.screen();
  s.clear();
  s.set_color(kCyan, kBlack);
  line(s, "Thank you for using FRETPAD v 2.0 by the FRETPAD project. Hope you enjoyed it.");
  line(s, "Don't forget to read the help file !");
  s.newline();
  line(s, "If you need more help, Ask questions at");
  s.set_color(kYellow, kRed);
  s.print("the FRETPAD issue tracker (see README.md)");
  s.newline();
  // Ends the yellow on red of the line above, so that later output does not inherit it.
  set_normal_colors(con);
}

}  // namespace fretpad
