#include "convert/tab_reader.h"

#include <algorithm>
#include <utility>

namespace fretpad {

bool begins_tab_system(std::string_view record) { return record.starts_with('-'); }

TabSystem read_tab_system(RecordReader& reader, std::string first_line) {
  TabSystem tab;
  tab[0] = std::move(first_line);
  for (int k = 1; k < kTabLines; ++k) {
    tab[static_cast<std::size_t>(k)] = reader.read_text_record();
  }
  return tab;
}

bool ColumnScan::next(ColumnStep& step) {
  if (position_ >= scan_length_) {
    return false;
  }
  for (std::size_t k = 0; k < step.size(); ++k) {
    step[k] = fret_text(tab_[k]);
  }
  ++position_;
  return true;
}

// Only the part of a line under string line A is ever read. A "1" that is
// not followed by the filler takes the next character with it, and the lines
// after it in the same step are read one column further on.
std::string_view ColumnScan::fret_text(std::string_view line) {
  line = line.substr(0, std::min(line.size(), scan_length_));
  if (position_ >= line.size()) {
    return {};
  }
  if (line[position_] == '1' && (position_ + 1 >= line.size() || line[position_ + 1] != '-')) {
    const std::string_view text = line.substr(position_, 2);
    ++position_;
    return text;
  }
  return line.substr(position_, 1);
}

}  // namespace fretpad
