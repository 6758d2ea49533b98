/*
 * Checks the mapping between code page 437 and Unicode in both directions, for single characters
 * and whole strings.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

namespace fretpad {
namespace {

TEST(CodePage437, GlyphsOfTheConsole) {
  struct Case {
    std::uint8_t code;
    char32_t glyph;
  };
  for (const Case c : {Case{1, U'☺'}, Case{2, U'☻'}, Case{3, U'♥'}, Case{4, U'♦'}, Case{5, U'♣'},
                       Case{6, U'♠'}, Case{14, U'♫'}, Case{65, U'A'}, Case{127, U'⌂'},
                       Case{130, U'é'}, Case{186, U'║'}, Case{187, U'╗'}, Case{188, U'╝'},
                       Case{196, U'─'}, Case{200, U'╚'}, Case{201, U'╔'}, Case{205, U'═'},
                       Case{219, U'█'}, Case{225, U'ß'}, Case{254, U'■'}}) {
    EXPECT_EQ(cp437_to_unicode(c.code), c.glyph) << int(c.code);
    EXPECT_EQ(unicode_to_cp437(c.glyph), c.code) << int(c.code);
  }
}

TEST(CodePage437, EveryCodeAboveTheBlankMapsBackToItself) {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int code = 33; code < 256; ++code) {
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(code))), code) << code;
  }
}

TEST(CodePage437, Utf8RoundTripDropsWhatTheCodePageLacks) {
  EXPECT_EQ(utf8_to_cp437("A─é☺"), "A\xC4\x82\x01");
  EXPECT_EQ(utf8_to_cp437("x€y中"), "xy");
  // The literal is split before the 0 because a hex escape swallows every hex digit that follows
  // it.
  EXPECT_EQ(cp437_to_utf8("F\xC4\xC4" "0"), "F──0");
}

}  // namespace
}  // namespace fretpad
