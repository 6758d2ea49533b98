/*
 * Maps the 1-based numbering onto zero-based arrays and empties a WorkState in place. The
 * accessors check their ranges only by assert, so callers must pass numbers that are already in
 * range. The current block takes another path: selected_block first brings the typed number into
 * range.
 */
#include "model/work_state.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace fretpad {

TabCell& tab_cell(WorkState& s, int position, int string_line) {
  assert(position >= 1 && position <= kPositions && string_line >= 1 &&
         string_line <= kStringLines);
  return s.grid[static_cast<std::size_t>(position - 1)][static_cast<std::size_t>(string_line - 1)];
}

const TabCell& tab_cell(const WorkState& s, int position, int string_line) {
  // The cast lets both overloads share one body; nothing is written, and the result is const
  // again.
  return tab_cell(const_cast<WorkState&>(s), position, string_line);
}

CodeBlock& code_block(WorkState& s, int block) {
  assert(block >= 1 && block <= kBlocks);
  return s.blocks[static_cast<std::size_t>(block - 1)];
}

const CodeBlock& code_block(const WorkState& s, int block) {
  return code_block(const_cast<WorkState&>(s), block);
}

std::string& code_line(CodeBlock& b, int line) {
  assert(line >= 1 && line <= kBlockLines);
  return b.lines[static_cast<std::size_t>(line - 1)];
}

const std::string& code_line(const CodeBlock& b, int line) {
  return code_line(const_cast<CodeBlock&>(b), line);
}

int selected_block(const WorkState& s) {
  // 2.5 gives 2 and 3.5 gives 4; 0.4 rounds to 0 and is raised to 1. Clamping comes before the
  // cast, so a huge typed number does not overflow the int.
  const double rounded = std::nearbyint(s.current_block);  // default mode: half to even
  return static_cast<int>(std::clamp(rounded, 1.0, static_cast<double>(kBlocks)));
}

CodeBlock& current_code_block(WorkState& s) { return code_block(s, selected_block(s)); }

const CodeBlock& current_code_block(const WorkState& s) {
  return code_block(s, selected_block(s));
}

void tab_grid_clear(WorkState& s, const ResetProgress& progress) {
  for (int position = 1; position <= kPositions; ++position) {
    for (int line = 1; line <= kStringLines; ++line) {
      // An empty function means no reports. Each percentage comes six times, once per string line:
      // position 3 reports 6.
      if (progress) {
        progress(2 * position);
      }
      tab_cell(s, position, line) = TabCell{};
    }
  }
  s.append_buffer.fill(std::string());
}

// Resets field by field, so note_name, append_answer and the last export names keep their values.
void work_reset(WorkState& s, const ResetProgress& progress) {
  s.current_screen = kEditTabScreen;
  s.last_octave = 0;
  s.octave_mark.clear();
  for (CodeBlock& b : s.blocks) {
    b.octave_memory = 0;
  }
  s.append_count = 0;
  s.next_position = 1;
  s.current_string_line = 6;
  tab_grid_clear(s, progress);
  for (CodeBlock& b : s.blocks) {
    b.undo_line.clear();
    b.undo_ready = false;
    b.current_line = 1;
  }
  s.current_block = 1;
  for (CodeBlock& b : s.blocks) {
    for (int line = 1; line <= kEditorLines; ++line) {
      code_line(b, line).clear();
    }
  }
}

}  // namespace fretpad
