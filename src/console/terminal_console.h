// The real terminal: ncursesw shows the 80 x 25 grid at the top left of the
// terminal and decodes keys; lp takes printed text.
#pragma once

#include <chrono>
#include <cwchar>
#include <optional>
#include <random>
#include <string>

#include "console/console.h"

namespace fretpad {

class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  Key wait_key() override;
  std::optional<Key> poll_key(int timeout_ms) override;
  void present() override;
  bool send_to_printer(std::string_view text) override;
  double random_unit() override;

  // Leaves full-screen mode, restores the terminal's modes and prints the last
  // screen to standard output so that it stays visible. Safe to call twice.
  void restore();

 private:
  using Clock = std::chrono::steady_clock;

  // The one key wait behind wait_key and poll_key; no deadline waits for ever.
  std::optional<Key> next_key(std::optional<Clock::time_point> deadline);
  std::optional<Key> take_input(int status, std::wint_t code);
  void note_empty_read(int waited_ms, Clock::duration took);
  void on_resize();
  void show();

  std::mt19937_64 rng_{std::random_device{}()};
  bool active_ = false;
  int colours_ = 0;  // palette colours the terminal shows: 16, 8 (bright by bold) or 0
  bool too_small_ = false;
  int empty_reads_ = 0;  // reads in a row that found input gone
};

// The last screen as text for standard output once full-screen mode is over:
// the rows up to the last one that holds a non-blank character, as UTF-8,
// with ANSI colour escapes when colour is set.
std::string exit_screen_text(const Screen& screen, bool colour);

}  // namespace fretpad
