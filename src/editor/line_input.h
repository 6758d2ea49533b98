// The edited-line read behind every prompt, and how its answers are taken.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace fretpad {

inline constexpr std::size_t kMaxTypedLength = 255;

// Prints prompt (and "? " when question_mark is set), echoes typed keys
// (Backspace and Left remove one, Esc removes all, Enter ends) and returns
// the line as typed, in code page 437.
std::string line_input(Console& con, std::string_view prompt, bool question_mark);

// Leading blanks, tabs and line feeds dropped; a quoted answer runs to the
// next double quote, any other to the first comma.
std::string text_answer(std::string_view typed);
// The same field read as a number; 0 when it holds none.
double number_answer(std::string_view typed);

// Message box, line input with "? ", normal colours: the answer as text.
std::string ask_text(Console& con, std::string_view prompt);
// Message box, line input, normal colours: the answer as a number.
double ask_number(Console& con, std::string_view prompt, bool question_mark);

}  // namespace fretpad
