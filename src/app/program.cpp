/*
 * Shows the introduction, then repeats the main menu until the user quits or comes back from the
 * editor. New and Load record a clean image of the work before the editor starts, and the editor's
 * callbacks renew that image after a successful save or load. When the program is interrupted,
 * rescue_unsaved_work compares the work with the image to decide whether a file is due.
 */
#include "app/program.h"

#include "app/shell_screens.h"
#include "convert/converter_dialogue.h"
#include "editor/editor_loop.h"
#include "editor/message_box.h"
#include "editor/reset_progress.h"
#include "app/rescue.h"
#include "files/file_commands.h"
#include "files/project_dialogue.h"
#include "files/project_file.h"

namespace fretpad {

namespace {

// Keeps the full bytes rather than a changed flag, so an edit that is later reversed counts as
// clean again.
void mark_clean(Session& session) { session.clean_image = project_file_bytes(session.state); }

// The callbacks hold references to con and the session, so both must outlive the returned
// commands.
EditorCommands editor_commands(Console& con, Session& session) {
  WorkState& s = session.state;
  EditorCommands c;
  c.project_save = [&con, &session] {
    if (project_save_command(con, session.state)) {
      mark_clean(session);
    }
  };
  c.tab_export = [&con, &s] { tab_export_command(con, s); };
  c.code_export = [&con, &s] { code_export_command(con, s); };
  c.print_blocks = [&con, &s] { print_blocks_command(con, s); };
  c.show_help = [&con] { help_command(con); };
  c.load_flow = [&con, &session] {
    if (load_flow(con, session.state)) {
      mark_clean(session);
    }
  };
  // Takes the work as it stands for the clean image; nothing before this call counts as unsaved
  // any more.
  c.work_changed = [&session] { mark_clean(session); };
  c.quit_screen = [&con] { draw_quit_screen(con); };
  return c;
}

void enter_editor(Console& con, Session& session) {
  // Set before the editor runs and not cleared, so it still holds when InputEnded unwinds through
  // run_editor.
  session.in_editor = true;
  run_editor(con, session.state, editor_commands(con, session));
}

}  // namespace

std::string rescue_unsaved_work(const Session& session) {
  if (!session.in_editor) {
    return {};
  }
  const std::string bytes = project_file_bytes(session.state);
  if (bytes == session.clean_image) {
    return {};
  }
  if (const auto name = write_rescue_file(bytes)) {
    return "fretpad: unsaved work kept in " + *name;
  }
  return "fretpad: unsaved work could not be written to a file";
}

void run_program(Console& con, Session& session) {
  draw_introduction(con);
  key_wait(con);
  con.screen().clear();
  for (;;) {
    const std::string answer = main_menu_answer(con);
    if (answer == "1") {
      work_reset(session.state, reset_progress_display(con));
      mark_clean(session);
      enter_editor(con, session);
      return;
    }
    if (answer == "2") {
      if (load_flow(con, session.state)) {
        mark_clean(session);
        enter_editor(con, session);
        return;
      }
      // The menu prints from the cursor row, so what the failed load left on the screen has to go
      // first.
      con.screen().clear();
    } else if (answer == "3") {
      run_converter(con, session.state);
    } else if (answer == "4") {
      draw_quit_screen(con);
      return;
    } else {
      draw_wrong_answer(con);
    }
  }
}

}  // namespace fretpad
