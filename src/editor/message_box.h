// The framed box in the middle of the screen that every question and short
// message of the program uses, and the waits that go with it.
#pragma once

#include <string_view>

#include "console/console.h"

namespace fretpad {

// Rows 10-12, columns 30-54, yellow on red; leaves the cursor at row 11,
// column 31 and the colours at yellow on red.
void draw_message_box(Console& con);
// Waits for any key and throws it away.
void key_wait(Console& con);
void set_normal_colors(Console& con);
// The box with message inside it, then (when wait is set) a key wait, then
// light grey on black again.
void show_message(Console& con, std::string_view message, bool wait = true);

}  // namespace fretpad
