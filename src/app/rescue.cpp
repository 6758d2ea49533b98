/*
 * Tries rescue names in turn until one can be created: a name already taken leads to the next,
 * while a FileError ends the search at once.
 */
#include "app/rescue.h"

#include "files/file_error.h"
#include "files/text_file.h"

namespace fretpad {

namespace {

constexpr int kMaxRescueFiles = 1000;

// 0 gives "fretpad-rescue.vxl", 1 gives "fretpad-rescue-1.vxl"; the last number tried is 999.
std::string rescue_name(int n) {
  std::string name(kRescueName);
  if (n > 0) {
    name += '-';
    name += std::to_string(n);
  }
  return name + ".vxl";
}

}  // namespace

std::optional<std::string> write_rescue_file(std::string_view bytes) {
  for (int n = 0; n < kMaxRescueFiles; ++n) {
    const std::string name = rescue_name(n);
    try {
      if (create_new_file(name, bytes)) {
        return name;
      }
    } catch (const FileError&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace fretpad
