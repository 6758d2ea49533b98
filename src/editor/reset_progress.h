#pragma once

#include "console/console.h"
#include "model/work_state.h"

namespace fretpad {

// The "please wait, reseting memory :" display shown before each cell of the
// tab grid clear.
ResetProgress reset_progress_display(Console& con);

}  // namespace fretpad
