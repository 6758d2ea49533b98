// The real terminal: ncursesw shows the 80 x 25 grid at the top left of the
// terminal and decodes keys; lp takes printed text.
#pragma once

#include <random>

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
  std::mt19937_64 rng_{std::random_device{}()};
  bool active_ = false;
};

}  // namespace fretpad
