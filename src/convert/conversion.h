// The converter's heart: a whole tab text file in, #PLAY code lines out.
// Each skipped record leaves an empty code line, each tab system begins a
// fresh one, and a line is broken once it grows past 20 characters.
#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace fretpad {

inline constexpr std::size_t kConverterLineLength = 20;

// Receives each code line, in order, once it is finished; an empty one is a
// separator line.
using CodeLineSink = std::function<void(std::string_view line)>;

// Reads the tab text file from in to its end; with rests, "xxx" follows
// every note. Gives the number of code lines.
std::size_t convert_tab_text(std::streambuf& in, bool rests, const CodeLineSink& sink);
std::vector<std::string> convert_tab_text(std::streambuf& in, bool rests);

}  // namespace fretpad
