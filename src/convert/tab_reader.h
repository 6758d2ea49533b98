// The input side of the converter: tab systems recognised among the records
// of a tab text file, and walked column by column into fret texts.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "files/record_reader.h"

namespace fretpad {

inline constexpr int kTabLines = 6;  // string lines A to F

// String lines A to F of one tab system, as read.
using TabSystem = std::array<std::string, kTabLines>;
// What each string line A to F gives in one column step: empty, one
// character, or two characters of which the first is "1".
using ColumnStep = std::array<std::string_view, kTabLines>;

// A record begins a tab system when it begins with the filler "-".
bool begins_tab_system(std::string_view record);

// first_line becomes string line A; the next five records are taken as they
// come, whatever they hold (empty once the file has ended).
TabSystem read_tab_system(RecordReader& reader, std::string first_line);

// Walks a tab system column by column, as far as string line A reaches.
class ColumnScan {
 public:
  // tab must outlive the scan and the steps it gives.
  explicit ColumnScan(const TabSystem& tab) : tab_(tab), scan_length_(tab[0].size()) {}

  // Fills step with the next column step; false when the scan has ended.
  bool next(ColumnStep& step);

 private:
  std::string_view fret_text(std::string_view line);

  const TabSystem& tab_;
  std::size_t scan_length_;
  std::size_t position_ = 0;  // 0-based
};

}  // namespace fretpad
