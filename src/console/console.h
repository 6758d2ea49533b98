// The one interface between the program and its platform: the screen grid,
// the keyboard, the line printer and random numbers. The real terminal and the
// headless test console implement it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/key.h"
#include "console/screen.h"

namespace fretpad {

// Thrown by the key waits when no key can ever come: standard input has
// ended, the terminal has gone, or the user asked the program to stop
// (SIGINT, SIGTERM, SIGHUP). The program unwinds to main and ends there.
class InputEnded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Console {
 public:
  virtual ~Console() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Blocks until a key arrives; the screen is shown first.
  virtual Key wait_key() = 0;
  // Waits at most timeout_ms for a key (0: only looks); the screen is shown first.
  virtual std::optional<Key> poll_key(int timeout_ms) = 0;
  // Shows the screen as it is now, for output that is followed by work rather than a key wait.
  virtual void present() {}
  // Hands CR LF text to the line printer; false when the printer did not take it.
  virtual bool send_to_printer(std::string_view text) = 0;
  // A pseudo-random number uniform in [0, 1).
  virtual double random_unit() = 0;

 private:
  Screen screen_;
};

}  // namespace fretpad
