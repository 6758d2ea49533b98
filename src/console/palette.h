// Colour numbers of the DOS console palette.
#pragma once

namespace fretpad {

enum Colour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kLightGrey = 7,
  kYellow = 14,
};

}  // namespace fretpad
