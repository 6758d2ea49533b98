/*
 * Feeds the program from a queue of scripted keys and keeps what it prints, so a test can run
 * without a terminal. Polling and waiting take from the same queue, and an empty queue throws an
 * InputEnded, which ends a program that asks for more keys than were scripted.
 */
#include "console/headless_console.h"

#include <algorithm>

#include "console/cp437.h"

namespace fretpad {

// Splits at line breaks first, because utf8_to_cp437 would drop them. "\r\n" counts as two Enters.
// Text ending in a break leaves start at text.size(), where the last piece is empty.
void HeadlessConsole::type(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    for (char c : utf8_to_cp437(text.substr(start, end - start))) {
      keys_.push_back(char_key(static_cast<std::uint8_t>(c)));
    }
    if (end == text.size()) {
      break;
    }
    keys_.push_back(keys::kEnter);
    start = end + 1;
  }
}

void HeadlessConsole::press(Key key) { keys_.push_back(key); }

void HeadlessConsole::press(std::initializer_list<Key> keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

Key HeadlessConsole::wait_key() {
  if (keys_.empty()) {
    throw ScriptedKeysRanOut();
  }
  Key k = keys_.front();
  keys_.pop_front();
  ++waits;
  return k;
}

// idle_left_ is -1 between rounds. With idle_polls at 2, two calls give nullopt and the third
// takes a key and starts over; the reset comes before wait_key, so it holds even if that throws.
std::optional<Key> HeadlessConsole::poll_key(int /*timeout_ms*/) {
  if (idle_left_ < 0) {
    idle_left_ = idle_polls;
  }
  if (idle_left_ > 0) {
    --idle_left_;
    return std::nullopt;
  }
  idle_left_ = -1;
  return wait_key();
}

bool HeadlessConsole::send_to_printer(std::string_view text) {
  if (printer_fails) {
    return false;
  }
  printed.emplace_back(text);
  return true;
}

// The generator has a fixed seed, so each new console repeats the same sequence.
double HeadlessConsole::random_unit() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}

std::string HeadlessConsole::row_trimmed(int r) const {
  std::string s = row(r);
  while (!s.empty() && s.back() == ' ') {
    s.pop_back();
  }
  return s;
}

std::string HeadlessConsole::dump() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    out += row(r);
    out += '\n';
  }
  return out;
}

}  // namespace fretpad
