// Any bytes: the reader must neither crash nor stall, and every record it
// gives must come from the bytes before the end mark.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/record_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fretpad::ViewBuf buf(bytes);
  fretpad::RecordReader reader(buf);
  std::size_t taken = 0;
  std::size_t reads = 0;
  bool numbers = size > 0 && (data[0] & 1);
  while (!reader.at_end()) {
    const std::string record = numbers ? reader.read_number_record() : reader.read_text_record();
    taken += record.size();
    numbers = !numbers;
    if (++reads > size + 1 || taken > size) {
      std::abort();  // a read that takes nothing, or more than there is
    }
  }
  return 0;
}
