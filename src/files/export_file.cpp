/*
 * Turns tab columns or a code block into lines without line ends, and joins them with the lines of
 * an earlier export into the bytes of one file. Reading an old export stops before its end marker,
 * so its lines can go in front of new ones and the single marker added last still closes the whole
 * file.
 */
#include "files/export_file.h"

#include <algorithm>

#include "files/record_reader.h"
#include "files/text_file.h"

namespace fretpad {

std::vector<std::string> old_export_lines(std::streambuf& in) {
  RecordReader reader(in);
  std::vector<std::string> lines;
  while (!reader.at_end()) {
    std::string record = reader.read_text_record();
    if (record == kEndMarker) {
      break;
    }
    lines.push_back(std::move(record));
  }
  return lines;
}

std::vector<std::string> tab_export_lines(const WorkState& s) {
  std::vector<std::string> lines{""};
  // The smaller value keeps tab_cell inside the grid when next_position has moved past the last
  // position.
  const int last = std::min(s.next_position, kPositions);
  for (int string_line = 1; string_line <= kStringLines; ++string_line) {
    std::string line(1, static_cast<char>('A' + string_line - 1));
    line += kLineText;
    for (int position = 1; position <= last; ++position) {
      line += kLineText;
      line += tab_cell(s, position, string_line).text;
    }
    line += ' ';
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> code_export_lines(const CodeBlock& b) {
  std::vector<std::string> lines;
  for (int line = 1; line <= std::min(b.current_line, kBlockLines); ++line) {
    lines.push_back("#PLAY " + code_line(b, line));
  }
  return lines;
}

std::string export_file_bytes(const std::vector<std::string>& old_lines,
                              const std::vector<std::string>& new_lines) {
  return crlf_lines(old_lines) + crlf_lines(new_lines) + std::string(kEndMarker) + "\r\n";
}

}  // namespace fretpad
