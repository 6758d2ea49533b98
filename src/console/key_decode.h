// Turns what the terminal library reports for one key press into the key the
// program sees, the way the DOS keyboard would have reported it.
#pragma once

#include <cwchar>
#include <optional>

#include "console/key.h"

namespace fretpad {

// status and code are what wget_wch returned: KEY_CODE_YES with a KEY_* code
// for a function key, OK with a Unicode character. Input the program has no
// key for (a resize, an unknown function key, a character code page 437
// lacks) gives nullopt and is to be ignored.
std::optional<Key> decode_key(int status, std::wint_t code);

}  // namespace fretpad
