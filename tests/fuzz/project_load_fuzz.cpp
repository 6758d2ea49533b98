// Any bytes as a project file: a load that reports a bad file leaves the work
// exactly as it was; a load that succeeds gives work that saves and loads
// back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/project_file.h"
#include "files/record_reader.h"
#include "model/work_state.h"

namespace {

fretpad::WorkState some_work() {
  fretpad::WorkState s;
  fretpad::work_reset(s, nullptr);
  fretpad::code_line(fretpad::code_block(s, 2), 1) = "exxx++cxxx";
  fretpad::code_block(s, 2).undo_line = "exxx";
  fretpad::tab_cell(s, 1, 6) = fretpad::TabCell{"0", 0};
  s.next_position = 2;
  s.current_block = 2.4;
  s.last_tab_export_name = "song";
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fretpad::WorkState before = some_work();
  fretpad::WorkState s = before;
  fretpad::ViewBuf buf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fretpad::load_project(s, buf)) {
    if (!(s == before)) {
      std::abort();  // a refused file changed the work
    }
    return 0;
  }
  const std::string saved = fretpad::project_file_bytes(s);
  fretpad::WorkState again = before;
  fretpad::ViewBuf saved_buf(saved);
  if (!fretpad::load_project(again, saved_buf) || fretpad::project_file_bytes(again) != saved) {
    std::abort();  // the program cannot read back what it wrote
  }
  return 0;
}
