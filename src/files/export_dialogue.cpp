// The "v" and "z" commands: both ask for a name, offer to add to the previous
// export of that name, and rewrite the whole file.
#include <filesystem>
#include <functional>

#include "editor/line_input.h"
#include "editor/message_box.h"
#include "files/export_file.h"
#include "files/file_commands.h"
#include "files/file_error.h"
#include "files/text_file.h"
#include "model/number_text.h"

namespace fretpad {

namespace {

using NewLines = std::function<std::vector<std::string>(Console&, const WorkState&)>;

struct ExportKind {
  std::string WorkState::*last_name;
  std::string_view extension;
  NewLines new_lines;
};

// An old file that is not there is nothing to add to; one that is there but
// cannot be read must not be replaced by a file that lacks its lines.
std::vector<std::string> read_old_export(const std::string& file) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
    return {};
  }
  const auto in = open_for_reading(file);
  return old_export_lines(*in);
}

std::vector<std::string> tab_lines(Console& /*con*/, const WorkState& s) {
  return tab_export_lines(s);
}

// The progress lines stand below the box while the blocks are written.
std::vector<std::string> code_lines_with_progress(Console& con, const WorkState& s) {
  Screen& screen = con.screen();
  screen.locate(12, 1);
  std::vector<std::string> lines;
  for (int b = 1; b <= kBlocks; ++b) {
    screen.print("Block " + number_text(b));
    screen.newline();
    const std::vector<std::string> block = code_export_lines(code_block(s, b));
    lines.insert(lines.end(), block.begin(), block.end());
  }
  con.present();
  return lines;
}

bool run_export(Console& con, WorkState& s, const ExportKind& kind) {
  std::string& last_name = s.*kind.last_name;
  s.append_answer.clear();
  const std::string name = ask_text(con, "filename :");
  if (name == last_name) {
    s.append_answer = ask_text(con, "Add to old file(y/n)");
  }
  set_normal_colors(con);
  last_name = name;
  const std::string file = name + std::string(kind.extension);
  bool written = true;
  try {
    const std::vector<std::string> old_lines =
        s.append_answer == "y" ? read_old_export(file) : std::vector<std::string>{};
    replace_file(file, export_file_bytes(old_lines, kind.new_lines(con, s)));
  } catch (const FileError&) {
    show_message(con, "Can't write file.");
    written = false;
  }
  s.append_answer.clear();
  s.append_buffer.fill(std::string());
  s.append_count = 0;
  return written;
}

}  // namespace

bool tab_export_command(Console& con, WorkState& s) {
  return run_export(con, s, {&WorkState::last_tab_export_name, kTabExtension, tab_lines});
}

bool code_export_command(Console& con, WorkState& s) {
  return run_export(con, s,
                    {&WorkState::last_code_export_name, kCodeExtension, code_lines_with_progress});
}

}  // namespace fretpad
