// fretpad with arguments: the converter without its dialogue, for scripts.
// It gives exactly the bytes of the interactive file output.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace fretpad {

inline constexpr std::string_view kVersionText = "fretpad 2.0";

struct BatchRequest {
  enum class Action { kHelp, kVersion, kConvert };
  Action action = Action::kConvert;
  std::string input;  // "-" is standard input
  bool rests = false;
  std::optional<std::string> output;  // none, or "-": standard output
  friend bool operator==(const BatchRequest&, const BatchRequest&) = default;
};

// What is wrong with a command line, in one line.
struct UsageError {
  std::string what;
};

// args are the arguments after the program name.
std::variant<BatchRequest, UsageError> parse_batch_arguments(
    std::span<const std::string_view> args);

std::string_view usage_line();
std::string_view help_text();

// Runs the command line and gives the exit status: 0 done, 1 a file could
// not be read or written, 2 a wrong command line.
int run_batch_mode(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

}  // namespace fretpad
