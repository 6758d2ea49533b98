// The line printer is the system's print spooler, reached through lp.
#pragma once

#include <string_view>

namespace fretpad {

// Starts lp (found on PATH, no shell) with text on its standard input.
// True when lp took the text and exited with status 0.
bool lp_print(std::string_view text);

}  // namespace fretpad
