// Main menu choice "3": converts a whole tab text file into #PLAY lines on
// the screen, into a file or on the printer.
#pragma once

#include "console/console.h"
#include "model/work_state.h"

namespace fretpad {

// Runs the whole dialogue; returns with the screen cleared, ready for the main menu.
void run_converter(Console& con, WorkState& s);

}  // namespace fretpad
