/*
 * Sorts the terminal library's report by its status, then maps function keys and characters
 * separately to DOS-style keys. The status has to be looked at first, because KEY_* codes share
 * their numbers with Unicode letters. Whatever has no counterpart becomes nullopt.
 */
#include "console/key_decode.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include "console/cp437.h"

namespace fretpad {

namespace {

std::optional<Key> decode_function_key(std::wint_t code) {
  // KEY_F codes are consecutive, as are scan codes 59 to 68, so an offset is enough: F3 gives 59 +
  // 2 = 61. F11 and F12 do not continue that run and have cases of their own.
  if (code >= static_cast<std::wint_t>(KEY_F(1)) && code <= static_cast<std::wint_t>(KEY_F(10))) {
    return extended_key(static_cast<std::uint8_t>(keys::kF1.scan + (code - KEY_F(1))));
  }
  switch (code) {
    case KEY_F(11):
      return keys::kF11;
    case KEY_F(12):
      return keys::kF12;
    case KEY_UP:
      return keys::kUp;
    case KEY_DOWN:
      return keys::kDown;
    case KEY_LEFT:
      return keys::kLeft;
    case KEY_RIGHT:
      return keys::kRight;
    case KEY_HOME:
    case KEY_A1:  // the corners of the keypad, on terminals that send them apart
      return keys::kHome;
    case KEY_END:
    case KEY_C1:
      return keys::kEnd;
    case KEY_PPAGE:
    case KEY_A3:
      return keys::kPageUp;
    case KEY_NPAGE:
    case KEY_C3:
      return keys::kPageDown;
    case KEY_IC:
      return keys::kInsert;
    case KEY_DC:
      return keys::kDelete;
    case KEY_BTAB:
      return extended_key(15);  // Shift-Tab, as the DOS keyboard reports it
    case KEY_BACKSPACE:
      return keys::kBackspace;
    case KEY_ENTER:
      return keys::kEnter;
    default:
      return std::nullopt;
  }
}

std::optional<Key> decode_character(std::wint_t code) {
  switch (code) {
    case 0:
      return std::nullopt;  // a code 0 would read as the start of an extended key
    // Terminals differ in whether Backspace sends 8 or 127, so both are accepted.
    case 8:
    case 127:
      return keys::kBackspace;
    case '\n':
    case '\r':
      return keys::kEnter;
    default:
      break;
  }
  // Control codes bypass the table, which would find no match for them. Tab (9) and Esc (27) get
  // through here unchanged.
  if (code < 32) {
    return char_key(static_cast<std::uint8_t>(code));
  }
  const int cp437 = unicode_to_cp437(static_cast<char32_t>(code));
  if (cp437 < 0) {
    return std::nullopt;
  }
  return char_key(static_cast<std::uint8_t>(cp437));
}

}  // namespace

// Any other status, such as ERR when no key was read, gives nullopt without a look at code.
std::optional<Key> decode_key(int status, std::wint_t code) {
  if (status == KEY_CODE_YES) {
    return decode_function_key(code);
  }
  if (status == OK) {
    return decode_character(code);
  }
  return std::nullopt;
}

}  // namespace fretpad
