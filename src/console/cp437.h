// Code page 437 to Unicode and back: files and the screen grid hold code page
// 437 bytes; only the terminal and test output see Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fretpad {

char32_t cp437_to_unicode(std::uint8_t code);
// The code page 437 code that shows u, or -1 when code page 437 has none.
int unicode_to_cp437(char32_t u);
void append_utf8(std::string& out, char32_t u);
std::string cp437_to_utf8(std::string_view bytes);
// Characters code page 437 lacks are dropped.
std::string utf8_to_cp437(std::string_view text);

}  // namespace fretpad
