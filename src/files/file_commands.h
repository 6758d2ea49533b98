// The editor's output commands: the exports ("v", "z"), printing ("p") and
// the help viewer ("h"). Each reports its own failures in the message box.
#pragma once

#include "console/console.h"
#include "model/work_state.h"

namespace fretpad {

// Asks "filename :" (and "Add to old file(y/n)" for the name of the previous
// export of its kind) and writes name + ".tab" / ".txt". True when written.
bool tab_export_command(Console& con, WorkState& s);
bool code_export_command(Console& con, WorkState& s);

// Prints the nine code blocks; the user has already said yes.
void print_blocks_command(Console& con, const WorkState& s);

// Pages through the help file, twenty records at a time.
void help_command(Console& con);

}  // namespace fretpad
