#include "files/project_dialogue.h"

#include "editor/line_input.h"
#include "editor/message_box.h"
#include "files/file_error.h"
#include "files/project_file.h"
#include "files/text_file.h"

namespace fretpad {

bool project_save_command(Console& con, WorkState& s) {
  const std::string name = ask_text(con, "filename :") + std::string(kProjectExtension);
  try {
    replace_file(name, project_file_bytes(s));
  } catch (const FileError&) {
    show_message(con, "Can't write file.");
    return false;
  }
  return true;
}

bool load_flow(Console& con, WorkState& s) {
  draw_message_box(con);
  // The append answer is cleared only by a load that succeeds: a file that
  // cannot be loaded leaves the work exactly as it was.
  const std::string name = ask_text(con, "filename :") + std::string(kProjectExtension);
  std::unique_ptr<FdReadBuf> file;
  try {
    file = open_for_reading(name);
  } catch (const FileError&) {
    show_message(con, "Can't open file.");
    return false;
  }
  if (!load_project(s, *file)) {
    show_message(con, "Bad project file.");
    return false;
  }
  return true;
}

}  // namespace fretpad
