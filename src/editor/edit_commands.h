// The editor's dialogues around the note-entry operations: asking for a fret,
// choosing a block, cancelling, and the check that follows every command.
#pragma once

#include "console/console.h"
#include "model/work_state.h"

namespace fretpad {

// Asks "number " until the answer is a fret 0-20.
int ask_fret(Console& con);
// Asks for a fret and puts it on the current string line.
void put_note(Console& con, WorkState& s);
// Asks "which block :" until the answer is 1 to 9; the answer is kept as typed.
void block_change(Console& con, WorkState& s);
// Takes the last note back, or says that it cannot.
void cancel_note(Console& con, WorkState& s);
// Closes a long code line; a full block gets its two messages.
void after_command_check(Console& con, WorkState& s);

}  // namespace fretpad
