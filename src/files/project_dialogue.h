// The project file commands as the user meets them: save ("s") and the load
// flow (main menu "2", editor "l").
#pragma once

#include "console/console.h"
#include "model/work_state.h"

namespace fretpad {

// Asks "filename :", writes name + ".vxl"; a failure is reported in the box.
// True when the file was written.
bool project_save_command(Console& con, WorkState& s);
// Asks "filename :", reads name + ".vxl" into s. On failure the box says why
// and s is unchanged. True when the work was loaded.
bool load_flow(Console& con, WorkState& s);

}  // namespace fretpad
