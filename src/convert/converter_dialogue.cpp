#include "convert/converter_dialogue.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "convert/conversion.h"
#include "convert/conversion_output.h"
#include "editor/line_input.h"
#include "editor/message_box.h"
#include "files/file_error.h"
#include "files/text_file.h"

namespace fretpad {

namespace {

constexpr int kScreenPage = 10;  // screen output stops for a key after every tenth line

// Waits, without echo, until one of the lower-case keys is pressed in either case.
char one_of(Console& con, std::string_view choices) {
  for (;;) {
    const Key k = con.wait_key();
    if (k.extended()) {
      continue;
    }
    const char c = static_cast<char>(std::tolower(k.ch));
    if (choices.find(c) != std::string_view::npos) {
      return c;
    }
  }
}

void print_line(Console& con, std::string_view text) {
  con.screen().print(text);
  con.screen().newline();
}

// The typed name is a file name; "-" here is the file of that name, not the keyboard.
std::string tab_file_path(const std::string& name) { return name == "-" ? "./-" : name; }

// Lines 1-150 of the conversion sit in code block 1, like any code block's
// lines; whatever lies beyond stays in the converter's own list.
void keep_in_block_one(WorkState& s, const std::vector<std::string>& lines) {
  CodeBlock& block = code_block(s, 1);
  const int kept = static_cast<int>(std::min<std::size_t>(lines.size(), kBlockLines));
  std::copy_n(lines.begin(), kept, block.lines.begin());
  block.current_line = kept;
}

// What the converter used of code block 1 is emptied again for the next conversion.
void empty_block_one(WorkState& s) {
  CodeBlock& block = code_block(s, 1);
  std::fill_n(block.lines.begin(), std::clamp(block.current_line, 0, kBlockLines), std::string());
  block.current_line = 0;
  block.octave_memory = 0;
  s.last_octave = 0;
}

void show_on_screen(Console& con, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    print_line(con, screen_line(lines[i]));
    if ((i + 1) % kScreenPage == 0) {
      key_wait(con);
    }
  }
  key_wait(con);
}

void write_to_file(Console& con, const std::vector<std::string>& lines) {
  const std::string name = ask_text(con, "Save as :");
  try {
    replace_file(name, file_bytes(lines));
  } catch (const FileError&) {
    show_message(con, "Can't write file.");
  }
}

void print_lines(Console& con, const std::vector<std::string>& lines) {
  print_line(con, "Press a key when ready to print.");
  key_wait(con);
  if (!con.send_to_printer(printer_text(lines))) {
    show_message(con, "Printer not ready.");
  }
}

void give_out(Console& con, char target, const std::vector<std::string>& lines) {
  set_normal_colors(con);
  con.screen().clear();
  if (target == 's') {
    show_on_screen(con, lines);
  } else if (target == 'f') {
    write_to_file(con, lines);
  } else {
    print_lines(con, lines);
  }
}

}  // namespace

void run_converter(Console& con, WorkState& s) {
  code_block(s, 1).octave_memory = 0;
  con.screen().clear();
  const std::string name = ask_text(con, "filename :");
  con.screen().clear();
  print_line(con, "Display on (S)creen, (F)ile or (P)rinter ?");
  const char target = one_of(con, "sfp");
  print_line(con, "Manualy enter rests (y/n) ?");
  const bool rests = one_of(con, "yn") == 'y';
  con.screen().clear();
  print_line(con, "analysing file, please wait.");
  con.present();

  std::unique_ptr<FdReadBuf> file;
  try {
    file = open_for_reading(tab_file_path(name));
  } catch (const FileError&) {
    show_message(con, "Can't open file.");
  }
  if (file) {
    const std::vector<std::string> lines = convert_tab_text(*file, rests);
    file.reset();
    keep_in_block_one(s, lines);
    give_out(con, target, lines);
  }
  set_normal_colors(con);
  con.screen().clear();
  empty_block_one(s);
}

}  // namespace fretpad
