// The editor: draw the current screen, wait for one key, run its command,
// run the after-command check, draw again, until Quit is confirmed.
#pragma once

#include <functional>

#include "console/console.h"
#include "model/work_state.h"

namespace fretpad {

// Commands that other parts of the program carry out for the editor.
struct EditorCommands {
  std::function<void()> project_save;  // "s"
  std::function<void()> tab_export;    // "v"
  std::function<void()> code_export;   // "z"
  std::function<void()> print_blocks;  // "p", after the user said yes
  std::function<void()> show_help;     // "h"
  std::function<void()> load_flow;     // "l", after the user said yes
  std::function<void()> quit_screen;   // "q", after the user said yes
  std::function<void()> work_changed;  // after New: the work is fresh again
};

// Runs the editor on s until Quit is confirmed and the quit screen is shown.
void run_editor(Console& con, WorkState& s, const EditorCommands& commands);

}  // namespace fretpad
