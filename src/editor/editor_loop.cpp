#include "editor/editor_loop.h"

#include <algorithm>
#include <array>

#include "editor/confirm.h"
#include "editor/edit_commands.h"
#include "editor/editor_screens.h"
#include "editor/pause_screen.h"
#include "editor/reset_progress.h"
#include "model/note_entry.h"

namespace fretpad {

namespace {

// How a command hands control back to the loop.
enum class Then {
  kCheck,  // the after-command check, then the screen again
  kEnter,  // straight back to the screen: New, Load, or a "no" at "sure (y/n) "
  kQuit,   // Quit was confirmed and the quit screen shown
};

struct Editor {
  Console& con;
  WorkState& s;
  const EditorCommands& commands;
};

Then call(const std::function<void()>& hook) {
  if (hook) {
    hook();
  }
  return Then::kCheck;
}

Then choose_block(Editor& e) {
  block_change(e.con, e.s);
  return Then::kCheck;
}

Then add_rest(Editor& e) {
  append_rest(e.s);
  return Then::kCheck;
}

template <int kScreen>
Then switch_screen(Editor& e) {
  e.s.current_screen = kScreen;
  return Then::kCheck;
}

Then wait(Editor& e) {
  pause_screen(e.con);
  return Then::kCheck;
}

Then save_tab(Editor& e) { return call(e.commands.tab_export); }
Then save_project(Editor& e) { return call(e.commands.project_save); }
Then save_code(Editor& e) { return call(e.commands.code_export); }
Then help(Editor& e) { return call(e.commands.show_help); }

Then new_work(Editor& e) {
  if (confirm(e.con)) {
    work_reset(e.s, reset_progress_display(e.con));
    call(e.commands.work_changed);
  }
  return Then::kEnter;
}

Then load(Editor& e) {
  if (confirm(e.con)) {
    call(e.commands.load_flow);
  }
  return Then::kEnter;
}

Then quit(Editor& e) {
  if (!confirm(e.con)) {
    return Then::kEnter;
  }
  call(e.commands.quit_screen);
  return Then::kQuit;
}

Then print(Editor& e) {
  if (!confirm(e.con)) {
    return Then::kEnter;
  }
  return call(e.commands.print_blocks);
}

// String line A is drawn at the top, so "+" moves up towards it.
Then line_down(Editor& e) {
  e.s.current_string_line = std::min(e.s.current_string_line + 1, kStringLines);
  return Then::kCheck;
}

Then line_up(Editor& e) {
  e.s.current_string_line = std::max(e.s.current_string_line - 1, 1);
  return Then::kCheck;
}

template <int kLine>
Then choose_line(Editor& e) {
  e.s.current_string_line = kLine;
  return Then::kCheck;
}

Then note(Editor& e) {
  put_note(e.con, e.s);
  return Then::kCheck;
}

Then cancel(Editor& e) {
  cancel_note(e.con, e.s);
  return Then::kCheck;
}

struct Binding {
  char key;
  Then (*command)(Editor&);
};

// In the order the keys are tested: "b" comes first, so it always means
// block change, even on the Edit Tab screen where A to F choose string lines.
constexpr std::array kBindings = {
    Binding{'b', choose_block},
    Binding{'r', add_rest},
    Binding{'1', switch_screen<kEditTabScreen>},
    Binding{'2', switch_screen<kZztCodeScreen>},
    Binding{'3', switch_screen<kFileMenuScreen>},
    Binding{'w', wait},
    Binding{'v', save_tab},
    Binding{'s', save_project},
    Binding{'z', save_code},
    Binding{'n', new_work},
    Binding{'l', load},
    Binding{'q', quit},
    Binding{'p', print},
    Binding{'-', line_down},
    Binding{'+', line_up},
    Binding{'a', choose_line<1>},
    Binding{'c', choose_line<3>},
    Binding{'d', choose_line<4>},
    Binding{'e', choose_line<5>},
    Binding{'f', choose_line<6>},
    Binding{'x', note},
    Binding{'m', cancel},
    Binding{'h', help},
};

Then run_key(Editor& e, Key key) {
  if (key.extended()) {
    return Then::kCheck;
  }
  char c = static_cast<char>(key.ch);
  if (c >= 'A' && c <= 'Z') {
    c = static_cast<char>(c - 'A' + 'a');
  }
  for (const Binding& b : kBindings) {
    if (b.key == c) {
      return b.command(e);
    }
  }
  return Then::kCheck;
}

}  // namespace

void run_editor(Console& con, WorkState& s, const EditorCommands& commands) {
  Editor e{con, s, commands};
  for (;;) {
    draw_current_screen(con, s);
    switch (run_key(e, con.wait_key())) {
      case Then::kCheck:
        after_command_check(con, s);
        break;
      case Then::kEnter:
        break;
      case Then::kQuit:
        return;
    }
  }
}

}  // namespace fretpad
