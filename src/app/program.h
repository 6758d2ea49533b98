// The program from its introduction to its quit screen.
#pragma once

#include <string>

#include "console/console.h"
#include "model/work_state.h"

namespace fretpad {

struct Session {
  WorkState state;
  bool in_editor = false;
  // The work as a project file would hold it at the last save, load or reset.
  std::string clean_image;
};

// Runs the introduction, the main menu and whatever the user chooses, until
// the quit screen has been shown.
void run_program(Console& con, Session& session);

}  // namespace fretpad
