// Placeholder until the project file is built.
#include "files/project_dialogue.h"

#include "editor/line_input.h"
#include "editor/message_box.h"

namespace fretpad {

bool project_save_command(Console& con, WorkState& /*s*/) {
  ask_text(con, "filename :");
  show_message(con, "Can't write file.");
  return false;
}

bool load_flow(Console& con, WorkState& s) {
  draw_message_box(con);
  s.append_answer.clear();
  ask_text(con, "filename :");
  show_message(con, "Can't open file.");
  return false;
}

}  // namespace fretpad
