/*
 * Draws over whatever the screen holds and does not save it, so the box stays until something else
 * is drawn there. Callers print straight after drawing and then restore the colours.
 */
#include "editor/message_box.h"

#include "console/palette.h"

namespace fretpad {

void draw_message_box(Console& con) {
  Screen& s = con.screen();
  s.locate(10, 30);
  s.set_color(kYellow, kRed);
  s.print("\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  s.newline();
  s.locate(11, 30);
  s.print("\xBA                       \xBA");
  s.newline();
  s.locate(12, 30);
  s.print("\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  s.newline();
  // The first of the 23 blank cells between the frame's sides.
  s.locate(11, 31);
}

void key_wait(Console& con) { con.wait_key(); }

void set_normal_colors(Console& con) { con.screen().set_color(kLightGrey, kBlack); }

void show_message(Console& con, std::string_view message, bool wait) {
  draw_message_box(con);
  con.screen().print(message);
  con.screen().newline();
  if (wait) {
    key_wait(con);
  }
  set_normal_colors(con);
}

}  // namespace fretpad
