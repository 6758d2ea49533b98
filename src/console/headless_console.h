// A console without a terminal, for tests: keys come from a script, the 80 x 25
// cells are read back, printed text is kept.
#pragma once

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"

namespace fretpad {

class ScriptedKeysRanOut : public InputEnded {
 public:
  ScriptedKeysRanOut() : InputEnded("headless console: the scripted keys ran out") {}
};

class HeadlessConsole : public Console {
 public:
  // Queues keys: each UTF-8 character of text becomes its code page 437 key,
  // "\r" and "\n" become Enter.
  void type(std::string_view text);
  void press(Key key);
  void press(std::initializer_list<Key> keys);
  std::size_t keys_left() const { return keys_.size(); }

  Key wait_key() override;
  std::optional<Key> poll_key(int timeout_ms) override;
  bool send_to_printer(std::string_view text) override;
  double random_unit() override;

  // Rows as UTF-8; row numbers 1-25.
  std::string row(int r) const { return screen().row_text(r); }
  // Row r without trailing blanks.
  std::string row_trimmed(int r) const;
  std::string dump() const;  // all 25 rows, for failure messages

  // When set, poll_key reports no key this many times before it takes one
  // from the script, so that loops that poll can be seen to run.
  int idle_polls = 0;
  bool printer_fails = false;
  std::vector<std::string> printed;  // each text handed to the printer
  int waits = 0;                     // keys taken so far

 private:
  std::deque<Key> keys_;
  std::mt19937 rng_{12345};
  int idle_left_ = -1;
};

}  // namespace fretpad
