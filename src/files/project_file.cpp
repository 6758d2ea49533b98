/*
 * Writes the work state as a fixed sequence of records and reads it back in two stages.
 * FieldReader takes the fields in the order in which project_file_bytes writes them, checks them
 * and remembers a failure. The values gather in a ProjectImage, and load_project applies it to the
 * work state only when the whole file has passed. The records carry no names, so a change of order
 * or count in the writer needs the same change in read_project_file.
 */
#include "files/project_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/record_reader.h"
#include "files/text_file.h"
#include "model/number_text.h"

namespace fretpad {

namespace {

constexpr int kMaxOctave = 4;
constexpr int kMaxFret = 20;

// Comparing with std::to_string admits only the form that the program itself writes: "7" passes,
// while "07" and "21" do not.
bool is_cell_text(std::string_view text) {
  if (text.empty() || text == kLineText) {
    return true;
  }
  for (int fret = 0; fret <= kMaxFret; ++fret) {
    if (text == std::to_string(fret)) {
      return true;
    }
  }
  return false;
}

// A code line comes back from the file as it was written only if it holds no
// record end, no TAB and no leading blank; the program's own lines never do.
bool is_code_line_text(std::string_view text) {
  return text.find_first_of("\r\n\t,\x1a") == std::string_view::npos &&
         !text.starts_with(' ');
}

// Takes the fields one by one; after the first field that is missing or out
// of range it gives only defaults and the file counts as bad.
class FieldReader {
 public:
  explicit FieldReader(std::streambuf& in) : reader_(in) {}

  bool sound() const { return sound_; }

  std::string text() {
    if (!field_follows()) {
      return {};
    }
    return reader_.read_text_record();
  }

  std::string code_line_text() {
    std::string t = text();
    if (!is_code_line_text(t)) {
      sound_ = false;
    }
    return t;
  }

  std::string cell_text() {
    std::string t = text();
    if (!is_cell_text(t)) {
      sound_ = false;
    }
    return t;
  }

  int number(int lowest, int highest) {
    if (!field_follows()) {
      return lowest;
    }
    // A fraction such as 2.5 differs from its floor and is refused. The range is tested before the
    // cast, so a value too large for int never reaches it. For number(1, 6), a record "7" marks
    // the file bad and returns 1.
    const std::optional<double> value = exact_number(reader_.read_number_record());
    if (!value || *value != std::floor(*value) || *value < lowest || *value > highest) {
      sound_ = false;
      return lowest;
    }
    return static_cast<int>(*value);
  }

 private:
  // Only the end of the text counts as a missing field. An empty line still has its line end to
  // read, so it is a field that is present and empty, as an unused code line or cell is.
  bool field_follows() {
    if (sound_ && reader_.at_end()) {
      sound_ = false;
    }
    return sound_;
  }

  RecordReader reader_;
  bool sound_ = true;
};

void read_cells(FieldReader& in, ProjectImage& p) {
  // next_position is within 1 to kPositions even after a failed read, because number() then
  // returns its lowest value, so the index stays inside cells.
  for (int position = 1; position <= p.next_position && in.sound(); ++position) {
    for (TabCell& cell : p.cells[static_cast<std::size_t>(position - 1)]) {
      cell.fret = in.number(0, kMaxFret);
      cell.text = in.cell_text();
    }
  }
}

}  // namespace

// With nine blocks of eight lines this gives 1 + 72 + 9 + 1 + 9 + 1 = 93 lines, plus a fret and a
// text for each of the six cells in a column. Three columns make 93 + 36 = 129.
std::string project_file_bytes(const WorkState& s) {
  std::vector<std::string> lines;
  lines.push_back(number_text(s.next_position));
  for (const CodeBlock& b : s.blocks) {
    for (int line = 1; line <= kEditorLines; ++line) {
      lines.push_back(code_line(b, line));
    }
  }
  for (const CodeBlock& b : s.blocks) {
    lines.push_back(number_text(b.current_line));
  }
  lines.push_back(number_text(s.last_octave));
  for (const CodeBlock& b : s.blocks) {
    lines.push_back(number_text(b.octave_memory));
  }
  for (int position = 1; position <= std::min(s.next_position, kPositions); ++position) {
    for (int line = 1; line <= kStringLines; ++line) {
      const TabCell& cell = tab_cell(s, position, line);
      lines.push_back(number_text(cell.fret));
      lines.push_back(cell.text);
    }
  }
  lines.push_back(number_text(s.current_string_line));
  return crlf_lines(lines);
}

std::optional<ProjectImage> read_project_file(std::streambuf& in) {
  FieldReader f(in);
  ProjectImage p;
  p.next_position = f.number(1, kPositions);
  for (auto& block : p.code_lines) {
    for (std::string& line : block) {
      line = f.code_line_text();
    }
  }
  for (int& current : p.current_lines) {
    current = f.number(1, kEditorLines);
  }
  p.last_octave = f.number(0, kMaxOctave);
  for (int& memory : p.octave_memories) {
    memory = f.number(0, kMaxOctave);
  }
  read_cells(f, p);
  p.current_string_line = f.number(1, kStringLines);
  // One test at the end is enough, because a failure sticks and the fields after it are only
  // defaults.
  if (!f.sound()) {
    return std::nullopt;
  }
  return p;
}

void apply_project(WorkState& s, const ProjectImage& p) {
  s.next_position = p.next_position;
  for (int b = 1; b <= kBlocks; ++b) {
    CodeBlock& block = code_block(s, b);
    const auto i = static_cast<std::size_t>(b - 1);
    for (int line = 1; line <= kEditorLines; ++line) {
      code_line(block, line) = p.code_lines[i][static_cast<std::size_t>(line - 1)];
    }
    block.current_line = p.current_lines[i];
    block.octave_memory = p.octave_memories[i];
    // undo_line still holds text from the work before the load. Clearing the flag makes
    // cancel_last_note refuse until put_fret stores a new line.
    block.undo_ready = false;
  }
  s.last_octave = p.last_octave;
  // The image must have next_position within the grid, as read_project_file ensures. Columns after
  // it keep what s held before.
  for (int position = 1; position <= p.next_position; ++position) {
    s.grid[static_cast<std::size_t>(position - 1)] =
        p.cells[static_cast<std::size_t>(position - 1)];
  }
  s.current_string_line = p.current_string_line;
  s.append_answer.clear();
  s.append_count = 0;
  s.current_block = 1;
  s.current_screen = kEditTabScreen;
}

bool load_project(WorkState& s, std::streambuf& in) {
  const std::optional<ProjectImage> image = read_project_file(in);
  if (!image) {
    return false;
  }
  apply_project(s, *image);
  return true;
}

}  // namespace fretpad
