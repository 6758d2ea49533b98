// The printout of the code blocks: for each block a heading and all eight of
// its lines, whatever its current line.
#pragma once

#include <string>
#include <vector>

#include "model/work_state.h"

namespace fretpad {

// The 81 lines: "Block " with the number, then "#PLAY " and each line 1-8.
std::vector<std::string> printout_lines(const WorkState& s);

}  // namespace fretpad
