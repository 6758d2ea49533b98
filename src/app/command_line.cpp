// Placeholder until the batch mode is built.
#include "app/command_line.h"

namespace fretpad {

std::optional<int> run_command_line(int argc, char** /*argv*/) {
  if (argc <= 1) {
    return std::nullopt;
  }
  return 2;
}

}  // namespace fretpad
