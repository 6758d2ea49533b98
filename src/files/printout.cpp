/*
 * Lists every code block as text and sends the list to the printer as one string, so a failure is
 * reported once for the whole printout.
 */
#include "files/printout.h"

#include "editor/message_box.h"
#include "files/file_commands.h"
#include "files/text_file.h"
#include "model/number_text.h"

namespace fretpad {

std::vector<std::string> printout_lines(const WorkState& s) {
  std::vector<std::string> lines;
  for (int b = 1; b <= kBlocks; ++b) {
    lines.push_back("Block " + number_text(b));
    for (int line = 1; line <= kEditorLines; ++line) {
      lines.push_back("#PLAY " + code_line(code_block(s, b), line));
    }
  }
  return lines;
}

void print_blocks_command(Console& con, const WorkState& s) {
  Screen& screen = con.screen();
  set_normal_colors(con);
  screen.locate(12, 1);
  screen.print("printing in progress.....");
  screen.newline();
  // Presented before the send, so that the notice does not have to wait for the printer call to
  // return.
  con.present();
  if (!con.send_to_printer(crlf_lines(printout_lines(s)))) {
    show_message(con, "Printer not ready.");
  }
}

}  // namespace fretpad
