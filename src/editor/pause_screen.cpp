#include "editor/pause_screen.h"

#include <cmath>

#include "editor/message_box.h"

namespace fretpad {

namespace {

// Symbols drawn between two looks at the keyboard, and the pause between
// looks: lively on the screen without holding a processor core.
constexpr int kSymbolsPerFrame = 12;
constexpr int kFrameMillis = 25;

int scaled(double r, int n) { return static_cast<int>(std::floor(n * r)); }

void draw_symbol(Console& con) {
  const double r1 = con.random_unit();
  const double r2 = con.random_unit();
  const double r3 = con.random_unit();
  const double r4 = con.random_unit();
  const double r5 = con.random_unit();
  Screen& s = con.screen();
  s.set_color(1 + scaled(r4, 15), 1 + scaled(r5, 15));
  s.locate(1 + scaled(r1, 23), 1 + scaled(r2, 78));
  const char symbol = static_cast<char>(static_cast<int>(std::floor(6 * r3 + 1)));
  s.print(std::string_view(&symbol, 1));
  s.newline();
}

}  // namespace

void pause_screen(Console& con) {
  for (;;) {
    for (int i = 0; i < kSymbolsPerFrame; ++i) {
      draw_symbol(con);
    }
    if (con.poll_key(kFrameMillis)) {
      break;
    }
  }
  set_normal_colors(con);
}

}  // namespace fretpad
