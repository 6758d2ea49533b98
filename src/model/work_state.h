// The whole piece of work in memory and the editor's cursors: the tab grid,
// the nine code blocks and their bookkeeping, and the export memory. One
// instance lives for the whole run; everything reads and writes it in place.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace fretpad {

inline constexpr int kPositions = 50;     // tab grid positions 1-50
inline constexpr int kStringLines = 6;    // string lines 1-6 shown as A-F
inline constexpr int kBlocks = 9;         // code blocks 1-9
inline constexpr int kBlockLines = 150;   // code lines 1-150 per block
inline constexpr int kEditorLines = 8;    // the editor uses lines 1-8
inline constexpr int kAppendEntries = 20; // append buffer entries 1-20
inline constexpr int kWrapPosition = 35;  // the tab grid wraps when the next position reaches it

inline constexpr char kLineChar = '\xC4';  // "─" in code page 437
inline constexpr std::string_view kLineText = "\xC4";

struct TabCell {
  std::string text;  // "", "─" or the fret "0"-"20"
  int fret = 0;
  friend bool operator==(const TabCell&, const TabCell&) = default;
};

struct CodeBlock {
  std::array<std::string, kBlockLines> lines;  // lines 1-150 at index 0-149
  int current_line = 0;
  int octave_memory = 0;
  std::string undo_line;
  int undo_octave = 0;
  // Whether the undo line still describes the current line: cleared by a
  // cancel, a line break, the tab grid wrap and a load.
  bool undo_ready = false;
  friend bool operator==(const CodeBlock&, const CodeBlock&) = default;
};

enum : int { kEditTabScreen = 1, kZztCodeScreen = 2, kFileMenuScreen = 3 };

struct WorkState {
  std::array<std::array<TabCell, kStringLines>, kPositions> grid;  // [position-1][line-1]
  int next_position = 0;
  std::array<CodeBlock, kBlocks> blocks;  // [block-1]
  double current_block = 0;                 // kept as typed, fraction included
  int current_string_line = 0;
  int current_screen = 0;
  int last_octave = 0;
  std::string octave_mark;
  std::string note_name;

  std::array<std::string, kAppendEntries> append_buffer;
  int append_count = 0;
  std::string append_answer;
  std::string last_tab_export_name;
  std::string last_code_export_name;

  friend bool operator==(const WorkState&, const WorkState&) = default;
};

// 1-based access in the program's own numbering.
TabCell& tab_cell(WorkState& s, int position, int string_line);
const TabCell& tab_cell(const WorkState& s, int position, int string_line);
CodeBlock& code_block(WorkState& s, int block);
const CodeBlock& code_block(const WorkState& s, int block);
std::string& code_line(CodeBlock& b, int line);
const std::string& code_line(const CodeBlock& b, int line);

// The block that the current block selects: the typed number rounded to the
// nearest whole number, a half going to the even neighbour, kept within 1-9.
int selected_block(const WorkState& s);
CodeBlock& current_code_block(WorkState& s);
const CodeBlock& current_code_block(const WorkState& s);

// Called before each cell of the tab grid clear with the percentage 2-100.
using ResetProgress = std::function<void(int percent)>;

// Clears every cell of positions 1-50 and empties the append buffer.
void tab_grid_clear(WorkState& s, const ResetProgress& progress);
// The New command: an empty piece of work on the Edit Tab screen.
void work_reset(WorkState& s, const ResetProgress& progress);

}  // namespace fretpad
