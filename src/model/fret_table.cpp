#include "model/fret_table.h"

#include <array>

namespace fretpad {

namespace {

constexpr std::array<std::string_view, 12> kNames = {"c",  "c#", "d",  "d#", "e",  "f",
                                                     "f#", "g",  "g#", "a",  "a#", "b"};
// Pitch of each open string, 12 per octave from the c of octave 0: e 2, b 1,
// g 1, d 1, a 0, e 0.
constexpr std::array<int, 6> kOpenPitch = {28, 23, 19, 14, 9, 4};

}  // namespace

std::optional<Note> fret_note(int string_line, int fret) {
  if (string_line < 1 || string_line > 6 || fret < 0 || fret > kMaxFret) {
    return std::nullopt;
  }
  const int pitch = kOpenPitch[static_cast<std::size_t>(string_line - 1)] + fret;
  return Note{kNames[static_cast<std::size_t>(pitch % 12)], pitch / 12};
}

std::optional<Note> fret_text_note(int string_line, std::string_view fret_text) {
  if (fret_text.empty() || fret_text.size() > 2) {
    return std::nullopt;
  }
  int fret = 0;
  for (char c : fret_text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    fret = fret * 10 + (c - '0');
  }
  if (fret_text.size() == 2 && fret_text[0] == '0') {
    return std::nullopt;  // "05" is not one of the fret texts
  }
  return fret_note(string_line, fret);
}

std::string octave_mark(int octave_in_force, int octave) {
  if (octave > octave_in_force) {
    return std::string(static_cast<std::size_t>(octave - octave_in_force), '+');
  }
  return std::string(static_cast<std::size_t>(octave_in_force - octave), '-');
}

}  // namespace fretpad
