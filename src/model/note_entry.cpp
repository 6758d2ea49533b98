#include "model/note_entry.h"

#include <algorithm>
#include <cmath>

#include "model/fret_table.h"

namespace fretpad {

namespace {

// The line that notes and rests go to; a block that is not on one of its
// eight editor lines is brought back onto the nearest.
std::string& current_line_text(CodeBlock& b) {
  b.current_line = std::clamp(b.current_line, 1, kEditorLines);
  return code_line(b, b.current_line);
}

void write_column(WorkState& s, int position, int string_line, int fret) {
  for (int line = 1; line <= kStringLines; ++line) {
    tab_cell(s, position, line).text = kLineText;
  }
  TabCell& played = tab_cell(s, position, string_line);
  played.text = std::to_string(fret);
  played.fret = fret;
}

// The grid starts again at position 1. The columns that the blocks' undo
// lines belong to have gone with it, so nothing can be taken back after this.
void tab_grid_wrap(WorkState& s, const ResetProgress& progress) {
  s.next_position = 1;
  tab_grid_clear(s, progress);
  for (CodeBlock& b : s.blocks) {
    b.undo_ready = false;
  }
}

}  // namespace

FretAnswer check_fret_answer(double answer) {
  if (answer > kMaxFret) {
    return FretAnswer::kAboveLimit;
  }
  if (answer < 0 || answer != std::floor(answer)) {
    return FretAnswer::kNotAFret;
  }
  return FretAnswer::kFret;
}

void put_fret(WorkState& s, int fret, const ResetProgress& progress) {
  fret = std::clamp(fret, 0, kMaxFret);
  const int position = std::clamp(s.next_position, 1, kPositions);
  const int string_line = std::clamp(s.current_string_line, 1, kStringLines);
  write_column(s, position, string_line, fret);

  const Note note = *fret_note(string_line, fret);
  s.last_octave = note.octave;
  CodeBlock& b = current_code_block(s);
  std::string& line = current_line_text(b);
  b.undo_line = line;
  s.octave_mark = octave_mark(b.octave_memory, note.octave);
  s.note_name = note.name;
  b.undo_octave = b.octave_memory;
  b.octave_memory = note.octave;
  b.undo_ready = true;
  line += s.octave_mark;
  line += s.note_name;
  line += "xxx";
  s.octave_mark.clear();

  s.next_position = position + 1;
  if (s.next_position >= kWrapPosition) {
    tab_grid_wrap(s, progress);
  }
}

void append_rest(WorkState& s) { current_line_text(current_code_block(s)) += 'x'; }

bool line_break_check(WorkState& s) {
  CodeBlock& b = current_code_block(s);
  if (current_line_text(b).size() <= kLineBreakLength) {
    return false;
  }
  b.octave_memory = 0;
  if (b.current_line == kEditorLines) {
    return true;  // a full block stays on its last line
  }
  ++b.current_line;
  // The undo line belongs to the line just closed, not to the new one.
  b.undo_ready = false;
  return false;
}

bool cancel_last_note(WorkState& s) {
  CodeBlock& b = current_code_block(s);
  if (b.undo_line.empty() || !b.undo_ready) {
    return false;
  }
  if (s.next_position > 1) {
    --s.next_position;
    if (s.next_position <= kPositions) {
      for (int line = 1; line <= kStringLines; ++line) {
        tab_cell(s, s.next_position, line).text.clear();
      }
    }
  }
  current_line_text(b) = b.undo_line;
  b.octave_memory = b.undo_octave;
  b.undo_ready = false;
  return true;
}

}  // namespace fretpad
