#pragma once

#include "console/console.h"

namespace fretpad {

// Sprinkles random coloured symbols over the screen until a key is pressed.
void pause_screen(Console& con);

}  // namespace fretpad
