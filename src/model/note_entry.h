// Putting a fret into the tab grid and its note into the current code line,
// rests, the line-break check that closes long code lines, and taking the
// last note back. Plain operations on the work state, without the console.
#pragma once

#include "model/work_state.h"

namespace fretpad {

inline constexpr std::size_t kLineBreakLength = 25;  // a longer code line is closed

// What a typed answer to "number " is worth as a fret.
enum class FretAnswer {
  kFret,        // a whole number 0-20
  kAboveLimit,  // greater than 20: "Limited to number 20."
  kNotAFret,    // negative or with a fraction: "Be damned. try again."
};
FretAnswer check_fret_answer(double answer);

// Writes the fret (0-20) on the current string line at the next position,
// appends its note to the current line of the current block, keeps the line
// and octave from before it for a cancel, and moves on one position. When the
// next position reaches 35 or more the tab grid starts again at 1 under the
// progress display.
void put_fret(WorkState& s, int fret, const ResetProgress& progress);

// A rest "x" on the current line of the current block.
void append_rest(WorkState& s);

// Closes the current block's line once it is longer than 25 characters: the
// block goes on to its next line, in octave 0. True when the block was already
// on its 8th line and stays there: the caller tells the user the block is full.
bool line_break_check(WorkState& s);

// Takes the current block's last note (and any rests after it) back, together
// with the last tab position. False, with nothing changed, when there is
// nothing that can be taken back.
bool cancel_last_note(WorkState& s);

}  // namespace fretpad
