/*
 * Checks fret_note and octave_mark against tables that are written out in full, so an error in the
 * model's arithmetic cannot repeat itself in the expected values. The first test walks the whole
 * fret table, the second asks for the values just outside it, and the third compares the marks for
 * octaves 0 to 4 with each other.
 */
#include "model/fret_table.h"

#include <gtest/gtest.h>

#include <string>

namespace fretpad {
namespace {

// Note name and octave for string lines A to F, one row per fret, as the
// program's own reference table lists them.
constexpr const char* kReference[21][6] = {
    {"e 2", "b 1", "g 1", "d 1", "a 0", "e 0"},        // fret 0
    {"f 2", "c 2", "g# 1", "d# 1", "a# 0", "f 0"},     // fret 1
    {"f# 2", "c# 2", "a 1", "e 1", "b 0", "f# 0"},     // fret 2
    {"g 2", "d 2", "a# 1", "f 1", "c 1", "g 0"},       // fret 3
    {"g# 2", "d# 2", "b 1", "f# 1", "c# 1", "g# 0"},   // fret 4
    {"a 2", "e 2", "c 2", "g 1", "d 1", "a 0"},        // fret 5
    {"a# 2", "f 2", "c# 2", "g# 1", "d# 1", "a# 0"},   // fret 6
    {"b 2", "f# 2", "d 2", "a 1", "e 1", "b 0"},       // fret 7
    {"c 3", "g 2", "d# 2", "a# 1", "f 1", "c 1"},      // fret 8
    {"c# 3", "g# 2", "e 2", "b 1", "f# 1", "c# 1"},    // fret 9
    {"d 3", "a 2", "f 2", "c 2", "g 1", "d 1"},        // fret 10
    {"d# 3", "a# 2", "f# 2", "c# 2", "g# 1", "d# 1"},  // fret 11
    {"e 3", "b 2", "g 2", "d 2", "a 1", "e 1"},        // fret 12
    {"f 3", "c 3", "g# 2", "d# 2", "a# 1", "f 1"},     // fret 13
    {"f# 3", "c# 3", "a 2", "e 2", "b 1", "f# 1"},     // fret 14
    {"g 3", "d 3", "a# 2", "f 2", "c 2", "g 1"},       // fret 15
    {"g# 3", "d# 3", "b 2", "f# 2", "c# 2", "g# 1"},   // fret 16
    {"a 3", "e 3", "c 3", "g 2", "d 2", "a 1"},        // fret 17
    {"a# 3", "f 3", "c# 3", "g# 2", "d# 2", "a# 1"},   // fret 18
    {"b 3", "f# 3", "d 3", "a 2", "e 2", "b 1"},       // fret 19
    {"c 4", "g 3", "d# 3", "a# 2", "f 2", "c 2"},      // fret 20
};

TEST(FretTable, EveryEntryMatchesTheReferenceTable) {
  for (int fret = 0; fret <= 20; ++fret) {
    for (int line = 1; line <= 6; ++line) {
      const auto note = fret_note(line, fret);
      // The lines below read through note, so a missing entry has to stop the test here.
      ASSERT_TRUE(note) << "line " << line << " fret " << fret;
      const std::string entry = std::string(note->name) + " " + std::to_string(note->octave);
      EXPECT_EQ(entry, kReference[fret][line - 1]) << "line " << line << " fret " << fret;
    }
  }
}

TEST(FretTable, HasNoEntryOutsideSixLinesAndTwentyFrets) {
  EXPECT_FALSE(fret_note(0, 0));
  EXPECT_FALSE(fret_note(7, 0));
  EXPECT_FALSE(fret_note(1, -1));
  EXPECT_FALSE(fret_note(1, 21));
}

TEST(OctaveMark, EveryPairOfOctaves) {
  // [octave in force][new octave]
  constexpr const char* kMarks[5][5] = {
      {"", "+", "++", "+++", "++++"}, {"-", "", "+", "++", "+++"},    {"--", "-", "", "+", "++"},
      {"---", "--", "-", "", "+"},    {"----", "---", "--", "-", ""},
  };
  for (int in_force = 0; in_force <= 4; ++in_force) {
    for (int octave = 0; octave <= 4; ++octave) {
      // The mark has one sign for each octave of difference, plus for up and minus for down: 0 to
      // 2 gives "++", 3 to 1 gives "--", and an unchanged octave gives an empty string.
      EXPECT_EQ(octave_mark(in_force, octave), kMarks[in_force][octave])
          << in_force << " -> " << octave;
    }
  }
}

}  // namespace
}  // namespace fretpad
