// When the program is stopped from outside (a signal, the terminal gone, the
// input closed) while the editor holds unsaved work, that work is written as
// a project file instead of being lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fretpad {

inline constexpr std::string_view kRescueName = "fretpad-rescue";

// Writes bytes to "fretpad-rescue.vxl" in the current directory, or to the
// first free "fretpad-rescue-N.vxl"; never over an existing file. The name
// written, or nullopt when nothing could be written.
std::optional<std::string> write_rescue_file(std::string_view bytes);

}  // namespace fretpad
