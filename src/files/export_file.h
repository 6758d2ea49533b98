// The tab export (".tab") and the code export (".txt"): plain CR LF text that
// ends with the end marker "*", optionally after the content of the previous
// export of the same name.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "model/work_state.h"

namespace fretpad {

inline constexpr std::string_view kEndMarker = "*";
inline constexpr std::string_view kTabExtension = ".tab";
inline constexpr std::string_view kCodeExtension = ".txt";

// The records of an old export that a new one is added after: all of them
// up to its first end marker, or the whole file when it has none.
std::vector<std::string> old_export_lines(std::streambuf& in);

// An empty line, then "A─" to "F─" with every position up to the next one.
std::vector<std::string> tab_export_lines(const WorkState& s);
// "#PLAY " and each line of the block up to its current line.
std::vector<std::string> code_export_lines(const CodeBlock& b);

// A whole export file: the old lines, the new lines, the end marker.
std::string export_file_bytes(const std::vector<std::string>& old_lines,
                              const std::vector<std::string>& new_lines);

}  // namespace fretpad
