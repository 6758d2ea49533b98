/*
 * Keeps a grid of character cells and a cursor that printing moves through it. Text passes through
 * print and put_char, and both a full row and a zone step past the last column end in newline,
 * which chooses between moving down and scrolling. Cells take the current colours when written, so
 * a later colour change leaves them as they are.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/cp437.h"

namespace fretpad {

void Screen::clear() {
  cells_.fill(Cell{' ', fg_, bg_});
  row_ = 1;
  col_ = 1;
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kScreenRows);
  col_ = std::clamp(col, 1, kScreenCols);
}

void Screen::set_color(int fg, int bg) {
  set_foreground(fg);
  bg_ = static_cast<std::uint8_t>(bg & 7);
}

void Screen::set_foreground(int fg) { fg_ = static_cast<std::uint8_t>(fg & 31); }

void Screen::print(std::string_view piece) {
  const int rest = kScreenCols - col_ + 1;
  // At column 75 there are 6 columns left, so a 7-character piece moves down, while one of 81 or
  // more starts at the cursor and wraps.
  if (static_cast<int>(piece.size()) > rest && piece.size() <= kScreenCols) {
    newline();
  }
  for (char c : piece) {
    put_char(static_cast<std::uint8_t>(c));
  }
}

void Screen::put_char(std::uint8_t ch) {
  cells_[index(row_, col_)] = Cell{ch, fg_, bg_};
  if (++col_ > kScreenCols) {
    newline();
  }
}

void Screen::newline() {
  col_ = 1;
  if (row_ < kScrollRows) {
    ++row_;
  } else {
    scroll_up();
    row_ = kScrollRows;
  }
}

void Screen::scroll_up() {
  std::copy(cells_.begin() + kScreenCols, cells_.begin() + kScrollRows * kScreenCols,
            cells_.begin());
  std::fill(cells_.begin() + (kScrollRows - 1) * kScreenCols,
            cells_.begin() + kScrollRows * kScreenCols, Cell{' ', fg_, bg_});
  ++scrolls_;
}

void Screen::zone_step() {
  constexpr int kZone = 14;
  const int next = ((col_ - 1) / kZone + 1) * kZone + 1;
  // From column 15 next is 29; from 71 it is 85, past the edge.
  if (next > kScreenCols) {
    newline();
  } else {
    col_ = next;
  }
}

void Screen::poke(int row, int col, std::uint8_t ch) {
  if (row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols) {
    cells_[index(row, col)] = Cell{ch, fg_, bg_};
  }
}

std::string Screen::row_text(int row) const {
  std::string out;
  for (int col = 1; col <= kScreenCols; ++col) {
    append_utf8(out, cp437_to_unicode(at(row, col).ch));
  }
  return out;
}

}  // namespace fretpad
