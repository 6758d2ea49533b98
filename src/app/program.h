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

// Writes the editor's work as a rescue project file when it has changed since
// the last save, load or reset; what to tell the user, or "" when nothing was due.
std::string rescue_unsaved_work(const Session& session);

}  // namespace fretpad
