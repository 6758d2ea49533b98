// Any bytes as a tab text file: the conversion ends, and every line it gives
// is note text of the expected shape and length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "convert/conversion.h"
#include "files/record_reader.h"

namespace {

bool is_note_text(std::string_view line) {
  for (char c : line) {
    if (std::string_view("abcdefg#+-x").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return line.size() <= 29;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const bool rests : {false, true}) {
    fretpad::ViewBuf buf(bytes);
    std::size_t lines = 0;
    fretpad::convert_tab_text(buf, rests, [&](std::string_view line) {
      if (!is_note_text(line) || ++lines > 2 * size + 2) {
        std::abort();
      }
    });
  }
  return 0;
}
