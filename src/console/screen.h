// The 80 x 25 text screen the program draws on: cells of code page 437
// characters with palette colours, a cursor and the current colours, and the
// printing rules of the console (wrap at column 80, pieces that do not fit
// move to the next row, rows 1 to 24 scroll, row 25 is left alone).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fretpad {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr int kScrollRows = 24;  // printing scrolls rows 1 to 24 only

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;  // 0-15, plus 16 when blinking
  std::uint8_t bg = 0;  // 0-7
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  Screen() { clear(); }

  // Fills the screen with blanks in the current colours, cursor to row 1, column 1.
  void clear();
  // Rows 1-25, columns 1-80; values outside are clamped.
  void locate(int row, int col);
  // Foreground 0-15 (16-31 blink); only the low three bits of the background count.
  void set_color(int fg, int bg);
  void set_foreground(int fg);

  // Prints a piece of code page 437 text at the cursor. A piece of at most
  // 80 characters that does not fit in the rest of the row starts on the next row.
  void print(std::string_view piece);
  void newline();
  // Moves to the start of the next 14-column print zone (columns 15, 29, ...).
  void zone_step();
  // Writes one cell in the current colours without moving the cursor.
  void poke(int row, int col, std::uint8_t ch);

  int row() const { return row_; }
  int col() const { return col_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  // How many times rows 1 to 24 have scrolled since the screen was made.
  long scroll_count() const { return scrolls_; }

  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  // One row as UTF-8 text (trailing blanks kept), for tests and the exit screen.
  std::string row_text(int row) const;

 private:
  static std::size_t index(int row, int col) {
    return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
  }
  void put_char(std::uint8_t ch);
  void scroll_up();

  std::array<Cell, kScreenRows * kScreenCols> cells_{};
  int row_ = 1;
  int col_ = 1;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  long scrolls_ = 0;
};

}  // namespace fretpad
