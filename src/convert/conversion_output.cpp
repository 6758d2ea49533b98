/*
 * Turns code lines into text for the screen, a file or the printer. An empty code line becomes a
 * row of dashes whose length depends on the destination, and the others get the #PLAY prefix. The
 * file and printer forms end each line with CR LF, while the screen form has no line end.
 */
#include "convert/conversion_output.h"

namespace fretpad {

namespace {

constexpr std::string_view kPlay = "#PLAY ";
constexpr std::string_view kScreenSeparator = "-----------------";
constexpr std::string_view kFileSeparator = "------------------";
constexpr std::string_view kPrinterSeparator = "-------------";

void append_line(std::string& out, std::string_view code_line, std::string_view separator) {
  if (code_line.empty()) {
    out += separator;
  } else {
    out += kPlay;
    out += code_line;
  }
}

}  // namespace

std::string screen_line(std::string_view code_line) {
  std::string out;
  append_line(out, code_line, kScreenSeparator);
  return out;
}

void append_file_line(std::string& bytes, std::string_view code_line) {
  append_line(bytes, code_line, kFileSeparator);
  bytes += "\r\n";
}

std::string file_bytes(const std::vector<std::string>& code_lines) {
  std::string out;
  for (const std::string& line : code_lines) {
    // The batch converter formats its lines through the same call, which keeps the bytes of both
    // alike.
    append_file_line(out, line);
  }
  return out;
}

std::string printer_text(const std::vector<std::string>& code_lines) {
  std::string out;
  for (const std::string& line : code_lines) {
    append_line(out, line, kPrinterSeparator);
    out += "\r\n";
  }
  return out;
}

}  // namespace fretpad
