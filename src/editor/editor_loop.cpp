// Placeholder until the editor's command loop is built: shows the work
// state's screen number and quits on "q".
#include "editor/editor_loop.h"

namespace fretpad {

void run_editor(Console& con, WorkState& /*s*/, const EditorCommands& commands) {
  for (;;) {
    con.screen().clear();
    con.screen().print("editor: press q");
    if (con.wait_key().ch == 'q') {
      if (commands.quit_screen) {
        commands.quit_screen();
      }
      return;
    }
  }
}

}  // namespace fretpad
