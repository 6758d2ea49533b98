/*
 * Joins the prompts to the note-entry operations on the work state. Questions repeat until they
 * get a usable answer and have no way out, while a refused operation only shows a message.
 */
#include "editor/edit_commands.h"

#include "editor/line_input.h"
#include "editor/message_box.h"
#include "editor/reset_progress.h"
#include "model/note_entry.h"

namespace fretpad {

int ask_fret(Console& con) {
  for (;;) {
    // An answer without a number arrives here as 0.
    const double answer = ask_number(con, "number ", true);
    switch (check_fret_answer(answer)) {
      case FretAnswer::kFret:
        return static_cast<int>(answer);
      case FretAnswer::kAboveLimit:
        show_message(con, "Limited to number 20.");
        break;
      case FretAnswer::kNotAFret:
        // Waits for a key, or the box would be drawn over it before it is read.
        show_message(con, "Be damned. try again.");
        break;
    }
  }
}

void put_note(Console& con, WorkState& s) {
  const int fret = ask_fret(con);
  put_fret(s, fret, reset_progress_display(con));
}

void block_change(Console& con, WorkState& s) {
  for (;;) {
    // The answer is stored before it is tested, so current_block can be out of range while the
    // message shows. An empty answer gives 0 and is asked again.
    s.current_block = ask_number(con, "which block :", false);
    if (s.current_block >= 1 && s.current_block <= kBlocks) {
      return;
    }
    show_message(con, "Choose from 1 to 9.");
  }
}

void cancel_note(Console& con, WorkState& s) {
  if (!cancel_last_note(s)) {
    show_message(con, "Sorry,it's impossible.");
  }
}

void after_command_check(Console& con, WorkState& s) {
  if (line_break_check(s)) {
    show_message(con, "Limited to 8 lines.");
    show_message(con, "Make a new block.");
  }
}

}  // namespace fretpad
