// How code lines look in each of the converter's three outputs. An empty
// code line stands as a row of hyphens whose length marks the output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fretpad {

// One screen row: "#PLAY " and the line, or 17 hyphens.
std::string screen_line(std::string_view code_line);

// One file line with its CR LF: "#PLAY " and the line, or 18 hyphens.
void append_file_line(std::string& bytes, std::string_view code_line);
std::string file_bytes(const std::vector<std::string>& code_lines);

// The printout: "#PLAY " and the line, or 13 hyphens, each with CR LF; no page feed.
std::string printer_text(const std::vector<std::string>& code_lines);

}  // namespace fretpad
