// The editor's three screens, each drawn in full from the work state: Edit
// Tab (the tab grid), Zzt code (the current block's #PLAY lines) and File menu.
#pragma once

#include "console/console.h"
#include "model/work_state.h"

namespace fretpad {

// Clears the screen and draws the current screen; ends in light grey on black
// with the cursor at the start of the row after the last one drawn.
void draw_current_screen(Console& con, const WorkState& s);

}  // namespace fretpad
