// The fret-to-note table of a guitar in standard tuning, and the octave marks
// that carry a #PLAY line from one octave to another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fretpad {

inline constexpr int kMaxFret = 20;

struct Note {
  std::string_view name;  // "c", "c#" ... "b"
  int octave = 0;         // 0-4
  friend bool operator==(const Note&, const Note&) = default;
};

// String line 1-6 (A, the highest string, to F), fret 0-20; nullopt outside.
std::optional<Note> fret_note(int string_line, int fret);
// The same looked up by the fret's text: only "0" to "20" are found.
std::optional<Note> fret_text_note(int string_line, std::string_view fret_text);

// The "+" or "-" run that moves a line from the octave in force to octave.
std::string octave_mark(int octave_in_force, int octave);

}  // namespace fretpad
