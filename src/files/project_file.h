// The project file: the tab grid, the code blocks and the cursors that note
// entry needs, as 93 + 12 x N CR LF lines in one fixed order.
#pragma once

#include <array>
#include <optional>
#include <streambuf>
#include <string>

#include "model/work_state.h"

namespace fretpad {

inline constexpr std::string_view kProjectExtension = ".vxl";

// Everything a project file holds, read and checked but not yet applied.
struct ProjectImage {
  int next_position = 1;
  std::array<std::array<std::string, kEditorLines>, kBlocks> code_lines;
  std::array<int, kBlocks> current_lines{};
  int last_octave = 0;
  std::array<int, kBlocks> octave_memories{};
  // Positions 1 to next_position are filled; the rest stays empty.
  std::array<std::array<TabCell, kStringLines>, kPositions> cells;
  int current_string_line = 6;
};

// The bytes of the project file for s.
std::string project_file_bytes(const WorkState& s);

// Reads every field of a project file and checks that each value fits the
// work state. nullopt when the file ends early or holds a value that does not.
std::optional<ProjectImage> read_project_file(std::streambuf& in);

// Puts a read project into s: the fields the file holds, then the append
// answer "", append count 0, block 1, the Edit Tab screen, and no note that
// can be cancelled.
void apply_project(WorkState& s, const ProjectImage& image);

// Reads and applies in one go; false, with s untouched, for a bad file.
bool load_project(WorkState& s, std::streambuf& in);

}  // namespace fretpad
