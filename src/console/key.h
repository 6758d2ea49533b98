// One key press as the program sees it: a code page 437 character, or an
// extended key given by its second code (the first code being 0).
#pragma once

#include <cstdint>

namespace fretpad {

struct Key {
  std::uint8_t ch = 0;    // code page 437 character; 0 for an extended key
  std::uint8_t scan = 0;  // second code of an extended key

  bool extended() const { return ch == 0; }
  friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr Key char_key(std::uint8_t c) { return Key{c, 0}; }
inline constexpr Key extended_key(std::uint8_t scan) { return Key{0, scan}; }

namespace keys {
inline constexpr Key kEnter = char_key(13);
inline constexpr Key kBackspace = char_key(8);
inline constexpr Key kTab = char_key(9);
inline constexpr Key kEsc = char_key(27);
inline constexpr Key kF1 = extended_key(59);  // F1..F10 are 59..68
inline constexpr Key kF10 = extended_key(68);
inline constexpr Key kF11 = extended_key(133);
inline constexpr Key kF12 = extended_key(134);
inline constexpr Key kHome = extended_key(71);
inline constexpr Key kUp = extended_key(72);
inline constexpr Key kPageUp = extended_key(73);
inline constexpr Key kLeft = extended_key(75);
inline constexpr Key kRight = extended_key(77);
inline constexpr Key kEnd = extended_key(79);
inline constexpr Key kDown = extended_key(80);
inline constexpr Key kPageDown = extended_key(81);
inline constexpr Key kInsert = extended_key(82);
inline constexpr Key kDelete = extended_key(83);
}  // namespace keys

}  // namespace fretpad
