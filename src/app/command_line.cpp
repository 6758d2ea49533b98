/*
 * Drops the program name and hands the remaining arguments, as views into argv, to batch mode,
 * whose status it returns.
 */
#include "app/command_line.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "convert/batch_mode.h"

namespace fretpad {

std::optional<int> run_command_line(int argc, char** argv) {
  if (argc <= 1) {
    return std::nullopt;
  }
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return run_batch_mode(args, stdout, stderr);
}

}  // namespace fretpad
