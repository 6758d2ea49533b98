// fretpad with arguments: batch conversion, --help and --version.
#pragma once

#include <optional>

namespace fretpad {

// Runs what the arguments ask for and gives the exit status, or nullopt when
// there are no arguments and the interactive program should start.
std::optional<int> run_command_line(int argc, char** argv);

}  // namespace fretpad
