// The "sure (y/n) " question that guards New, Load, Quit and Print.
#pragma once

#include "console/console.h"

namespace fretpad {

// Asks until the answer, lower-cased, is "y" (true) or "n" (false).
bool confirm(Console& con);

}  // namespace fretpad
