/*
 * Checks decode_key with tables of what a wide-character curses read delivers and the key expected
 * from it. The status says how the code is to be read: KEY_CODE_YES marks a curses key constant,
 * OK a character, and ERR a read without input. nullopt is expected wherever the input should not
 * reach the program as a key.
 */
#include "console/key_decode.h"

#include <gtest/gtest.h>

#include <string>

#define NCURSES_NOMACROS
#include <curses.h>

namespace fretpad {
namespace {

struct Case {
  // Only labels a failure; it takes no part in the decoding.
  std::string name;
  int status;
  std::wint_t code;
  std::optional<Key> key;
};

TEST(DecodeKey, FunctionKeysBecomeDosScanCodes) {
  // F1 to F10 follow one rule, 58 plus the key's number, so F5 is 63. F11 and F12 break it with
  // 133 and 134 and need a case of their own.
  const Case cases[] = {
      {"Up", KEY_CODE_YES, KEY_UP, keys::kUp},
      {"Down", KEY_CODE_YES, KEY_DOWN, keys::kDown},
      {"Left", KEY_CODE_YES, KEY_LEFT, keys::kLeft},
      {"Right", KEY_CODE_YES, KEY_RIGHT, keys::kRight},
      {"Home", KEY_CODE_YES, KEY_HOME, keys::kHome},
      {"End", KEY_CODE_YES, KEY_END, keys::kEnd},
      {"Insert", KEY_CODE_YES, KEY_IC, keys::kInsert},
      {"Delete", KEY_CODE_YES, KEY_DC, keys::kDelete},
      {"PageUp", KEY_CODE_YES, KEY_PPAGE, keys::kPageUp},
      {"PageDown", KEY_CODE_YES, KEY_NPAGE, keys::kPageDown},
      {"keypad Home", KEY_CODE_YES, KEY_A1, keys::kHome},
      {"keypad PageDown", KEY_CODE_YES, KEY_C3, keys::kPageDown},
      {"F1", KEY_CODE_YES, KEY_F(1), extended_key(59)},
      {"F2", KEY_CODE_YES, KEY_F(2), extended_key(60)},
      {"F5", KEY_CODE_YES, KEY_F(5), extended_key(63)},
      {"F10", KEY_CODE_YES, KEY_F(10), extended_key(68)},
      {"F11", KEY_CODE_YES, KEY_F(11), extended_key(133)},
      {"F12", KEY_CODE_YES, KEY_F(12), extended_key(134)},
      {"Shift-Tab", KEY_CODE_YES, KEY_BTAB, extended_key(15)},
      {"KEY_BACKSPACE", KEY_CODE_YES, KEY_BACKSPACE, keys::kBackspace},
      {"KEY_ENTER", KEY_CODE_YES, KEY_ENTER, keys::kEnter},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_key(c.status, c.code), c.key) << c.name;
  }
}

TEST(DecodeKey, ControlCharactersAsTheConsoleGivesThem) {
  // Backspace and Enter each arrive under two codes, depending on the terminal. Control characters
  // without a named key keep their code: Ctrl-Y is 25 because Y is the 25th letter. Zero gives no
  // key.
  const Case cases[] = {
      {"BS", OK, 8, keys::kBackspace},  {"DEL", OK, 127, keys::kBackspace},
      {"LF", OK, '\n', keys::kEnter},   {"CR", OK, '\r', keys::kEnter},
      {"Esc", OK, 27, keys::kEsc},      {"Tab", OK, 9, keys::kTab},
      {"Ctrl-A", OK, 1, char_key(1)},   {"Ctrl-Y", OK, 25, char_key(25)},
      {"Ctrl-_", OK, 31, char_key(31)}, {"Ctrl-@ is not a key", OK, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_key(c.status, c.code), c.key) << c.name;
  }
}

TEST(DecodeKey, PrintableUnicodeBecomesCodePage437) {
  // The expected numbers are code page 437 codes, not Unicode: é is U+00E9 but becomes 130. The
  // smiley becomes 1, the same key as Ctrl-A. 0x85 shows that a code is looked up rather than
  // passed through, since byte 133 does exist in the code page as another character.
  const Case cases[] = {
      {"a", OK, 'a', char_key('a')},
      {"space", OK, ' ', char_key(' ')},
      {"tilde", OK, '~', char_key('~')},
      {"e acute", OK, U'é', char_key(130)},
      {"sharp s", OK, U'ß', char_key(225)},
      {"box corner", OK, U'╔', char_key(201)},
      {"smiley", OK, U'☺', char_key(1)},
      {"euro sign is lacking", OK, U'€', std::nullopt},
      {"CJK is lacking", OK, U'中', std::nullopt},
      {"C1 control is lacking", OK, 0x85, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_key(c.status, c.code), c.key) << c.name;
  }
}

TEST(DecodeKey, InputWithNoKeyIsIgnored) {
  // F0 and F13 lie just outside the supported function keys. The ERR row carries a valid letter,
  // so it passes only if the status is looked at as well as the code.
  const Case cases[] = {
      {"resize", KEY_CODE_YES, KEY_RESIZE, std::nullopt},
      {"F13", KEY_CODE_YES, KEY_F(13), std::nullopt},
      {"F0", KEY_CODE_YES, KEY_F0, std::nullopt},
      {"mouse", KEY_CODE_YES, KEY_MOUSE, std::nullopt},
      {"keypad centre", KEY_CODE_YES, KEY_B2, std::nullopt},
      {"ERR", ERR, 'a', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_key(c.status, c.code), c.key) << c.name;
  }
}

}  // namespace
}  // namespace fretpad
