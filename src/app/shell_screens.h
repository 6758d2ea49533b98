// The screens of the program's outer shell: the introduction, the main menu
// and the quit screen.
#pragma once

#include <string>

#include "console/console.h"

namespace fretpad {

inline constexpr std::string_view kVersion = "2.0";

void draw_introduction(Console& con);
// Prints the main menu from the cursor row and reads the answer as typed.
std::string main_menu_answer(Console& con);
// Clears the screen and says that the answer was not a choice.
void draw_wrong_answer(Console& con);
void draw_quit_screen(Console& con);

}  // namespace fretpad
