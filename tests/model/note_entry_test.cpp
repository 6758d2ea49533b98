/*
 * Enters notes and rests into a WorkState without a screen and checks the code lines, the tab grid
 * and the undo data together. A note goes through put_fret, which writes a grid column and adds
 * code text to the selected block; line_break_check then closes a line that has grown long enough.
 * Cancel relies on what the last note stored, so several tests build a state in which that data no
 * longer fits. The grid is shared by the blocks, while code lines, octave memory and undo belong
 * to one block.
 */
#include "model/note_entry.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace fretpad {
namespace {

constexpr int kA = 1, kB = 2, kC = 3, kF = 6;

// Each test starts from a reset state. The helpers note() and rest() return the result of
// line_break_check, which is true only when the block is full, not when an ordinary line is
// closed.
class NoteEntry : public ::testing::Test {
 protected:
  void SetUp() override { work_reset(s, nullptr); }

  // A note as the editor enters it: put, then the after-command check.
  bool note(int string_line, int fret) {
    // put_fret has no parameter for the string line and takes it from the state, so this must be
    // set first.
    s.current_string_line = string_line;
    put_fret(s, fret, [this](int) { ++progress_calls; });
    return line_break_check(s);
  }
  bool rest() {
    append_rest(s);
    return line_break_check(s);
  }
  CodeBlock& block() { return current_code_block(s); }
  std::string& line(int n) { return code_line(block(), n); }
  // Puts each cell in brackets, so that one comparison covers the six lines and an empty cell
  // still shows as "[]".
  std::string column(int position) {
    std::string out;
    for (int l = 1; l <= kStringLines; ++l) {
      out += "[" + tab_cell(s, position, l).text + "]";
    }
    return out;
  }

  WorkState s;
  int progress_calls = 0;
};

const std::string kDash = "\xC4";
const std::string kEmptyColumn = "[][][][][][]";

TEST(FretAnswer, SortsTypedNumbers) {
  struct Case {
    double answer;
    FretAnswer want;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // 20.5 counts as above the limit although it is no whole number, while 2.5 and -0.5 are simply
  // not frets. The limit is therefore decided before the fraction.
  for (const Case c : {Case{0, FretAnswer::kFret}, Case{7, FretAnswer::kFret},
                       Case{20, FretAnswer::kFret}, Case{21, FretAnswer::kAboveLimit},
                       Case{20.5, FretAnswer::kAboveLimit}, Case{inf, FretAnswer::kAboveLimit},
                       Case{-1, FretAnswer::kNotAFret}, Case{2.5, FretAnswer::kNotAFret},
                       Case{-0.5, FretAnswer::kNotAFret}, Case{-inf, FretAnswer::kNotAFret}}) {
    EXPECT_EQ(check_fret_answer(c.answer), c.want) << c.answer;
  }
}

TEST_F(NoteEntry, WorkedSequenceBuildsTheCodeLineStepByStep) {
  EXPECT_FALSE(note(kF, 0));
  EXPECT_EQ(line(1), "exxx");
  EXPECT_EQ(column(1),
            "[" + kDash + "][" + kDash + "][" + kDash + "][" + kDash + "][" + kDash + "][0]");
  EXPECT_EQ(s.next_position, 2);

  note(kA, 0);
  // Line A, fret 0 is e in octave 2. The octave in force is 0, so "++" comes before the letter.
  EXPECT_EQ(line(1), "exxx++exxx");
  EXPECT_EQ(block().undo_line, "exxx");
  EXPECT_EQ(block().undo_octave, 0);

  note(kB, 1);
  EXPECT_EQ(line(1), "exxx++exxxcxxx");
  note(kF, 3);
  EXPECT_EQ(line(1), "exxx++exxxcxxx--gxxx");

  rest();
  EXPECT_EQ(line(1), "exxx++exxxcxxx--gxxxx");
  // The rest leaves the undo data as the g note stored it, so a cancel now would remove the note
  // and its rest together.
  EXPECT_EQ(block().undo_line, "exxx++exxxcxxx");
  EXPECT_EQ(block().undo_octave, 2);
  EXPECT_EQ(s.next_position, 5) << "a rest takes no tab position";

  EXPECT_FALSE(note(kA, 20));
  // The line had 21 characters; four plus signs and "cxxx" bring it to 29, and the check closes
  // it.
  EXPECT_EQ(line(1), "exxx++exxxcxxx--gxxxx++++cxxx");
  EXPECT_EQ(block().current_line, 2);
  // A new line starts from octave 0 again. That is why the next note, a in octave 1, gets a "+"
  // although the note before it was in octave 4.
  EXPECT_EQ(block().octave_memory, 0);
  EXPECT_EQ(column(5),
            "[20][" + kDash + "][" + kDash + "][" + kDash + "][" + kDash + "][" + kDash + "]");
  EXPECT_EQ(tab_cell(s, 5, kA).fret, 20);

  note(kC, 2);
  EXPECT_EQ(line(1), "exxx++exxxcxxx--gxxxx++++cxxx");
  EXPECT_EQ(line(2), "+axxx");
  EXPECT_EQ(s.last_octave, 1);
  EXPECT_EQ(s.next_position, 7);
  EXPECT_EQ(progress_calls, 0);
}

TEST_F(NoteEntry, ColumnKeepsTheFretNumbersOfTheOtherLines) {
  // put_fret writes text into the whole column but a fret number only into the line that is
  // played.
  tab_cell(s, 1, kB).fret = 9;
  note(kF, 4);
  EXPECT_EQ(tab_cell(s, 1, kB).fret, 9);
  EXPECT_EQ(tab_cell(s, 1, kB).text, kDash);
  EXPECT_EQ(tab_cell(s, 1, kF).fret, 4);
}

TEST_F(NoteEntry, TheThirtyFourthNoteWrapsTheGridAndKeepsTheCode) {
  for (int i = 1; i <= 33; ++i) {
    note(kF, 0);
  }
  EXPECT_EQ(s.next_position, 34);
  EXPECT_EQ(tab_cell(s, 33, kF).text, "0");
  EXPECT_EQ(progress_calls, 0);

  // Position 34 is not kept: the note's code is added, then the whole grid is cleared, with one
  // progress call for each of its 300 cells.
  note(kF, 0);
  EXPECT_EQ(s.next_position, 1);
  EXPECT_EQ(progress_calls, 300);
  for (int p = 1; p <= kPositions; ++p) {
    ASSERT_EQ(column(p), kEmptyColumn) << "position " << p;
  }
  std::string code;
  for (int n = 1; n <= kEditorLines; ++n) {
    code += line(n);
  }
  // The expected text has no line breaks, because the code lines were joined: 34 notes fill four
  // lines of seven and leave six on the fifth.
  EXPECT_EQ(code, [] {
    std::string all;
    for (int i = 0; i < 34; ++i) {
      all += "exxx";
    }
    return all;
  }());

  note(kF, 5);
  EXPECT_EQ(tab_cell(s, 1, kF).text, "5");
  EXPECT_EQ(s.next_position, 2);
}

TEST_F(NoteEntry, PositionsFromAProjectFileStayInsideTheGrid) {
  struct Case {
    int next_position;
    int written_at;  // 0: wrapped away at once
    int next_after;
  };
  // Numbers below 1 are raised to 1, 33 is the last position that stays on the grid, and from 34
  // on the grid wraps, even for 51 and 1000, which lie beyond its end.
  for (const Case c : {Case{40, 0, 1}, Case{50, 0, 1}, Case{34, 0, 1}, Case{33, 33, 34},
                       Case{0, 1, 2}, Case{-7, 1, 2}, Case{51, 0, 1}, Case{1000, 0, 1}}) {
    work_reset(s, nullptr);
    s.next_position = c.next_position;
    progress_calls = 0;
    note(kA, 3);
    EXPECT_EQ(s.next_position, c.next_after) << c.next_position;
    if (c.written_at > 0) {
      EXPECT_EQ(tab_cell(s, c.written_at, kA).text, "3") << c.next_position;
    } else {
      EXPECT_EQ(progress_calls, 300) << c.next_position;
    }
    EXPECT_EQ(line(1), "++gxxx") << c.next_position;
  }
}

TEST_F(NoteEntry, FiftySixNotesFillABlockThatThenStaysOnLineEight) {
  // A note without an octave mark takes four characters, so seven notes close a line at 28, and
  // eight lines hold 56 notes.
  for (int i = 1; i <= 55; ++i) {
    ASSERT_FALSE(note(kF, 0)) << "note " << i;
  }
  EXPECT_TRUE(note(kF, 0)) << "the 56th note closes line 8";
  for (int n = 1; n <= kEditorLines; ++n) {
    EXPECT_EQ(line(n), "exxxexxxexxxexxxexxxexxxexxx") << "line " << n;
  }
  EXPECT_EQ(block().current_line, 8);

  EXPECT_TRUE(rest()) << "every later command hits the limit again";
  EXPECT_EQ(line(8), "exxxexxxexxxexxxexxxexxxexxxx");
  EXPECT_EQ(block().current_line, 8);
  s.current_string_line = kA;
  put_fret(s, 0, nullptr);
  EXPECT_EQ(block().octave_memory, 2);
  EXPECT_TRUE(line_break_check(s));
  // The check resets the octave memory on the full block too, although the current line does not
  // move.
  EXPECT_EQ(block().octave_memory, 0);

  s.current_block = 2;
  EXPECT_FALSE(line_break_check(s)) << "another block ends the messages";
}

TEST_F(NoteEntry, ARestOnALineOfTwentyFiveStartsTheNextLine) {
  for (int i = 0; i < 6; ++i) {
    note(kF, 0);
  }
  rest();
  // Six notes and a rest make 25 characters, which leaves the line open; the next rest makes 26
  // and closes it.
  ASSERT_EQ(line(1).size(), 25u);
  EXPECT_EQ(block().current_line, 1);
  rest();
  EXPECT_EQ(line(1).size(), 26u);
  EXPECT_EQ(block().current_line, 2);
}

TEST_F(NoteEntry, CancelTakesBackTheNoteItsRestsAndOnePosition) {
  note(kF, 0);
  note(kA, 12);
  rest();
  rest();
  ASSERT_EQ(line(1), "exxx+++exxxxx");
  EXPECT_TRUE(cancel_last_note(s));
  EXPECT_EQ(line(1), "exxx");
  EXPECT_EQ(block().octave_memory, 0);
  EXPECT_EQ(s.next_position, 2);
  EXPECT_EQ(column(2), kEmptyColumn);
  EXPECT_EQ(tab_cell(s, 2, kA).fret, 12) << "fret numbers stay";
  EXPECT_EQ(column(1).substr(column(1).size() - 3), "[0]");
}

TEST_F(NoteEntry, CancelIsRefusedWhenTheUndoNoLongerApplies) {
  const auto refused_without_change = [this](const char* why) {
    // Comparing a copy of the whole state also catches a refusal that has already changed
    // something.
    const WorkState before = s;
    EXPECT_FALSE(cancel_last_note(s)) << why;
    EXPECT_TRUE(s == before) << why;
  };

  note(kF, 0);
  refused_without_change("first note of its line");

  note(kF, 0);
  ASSERT_TRUE(cancel_last_note(s));
  refused_without_change("second cancel in a row");

  // The cancel above left one note on the line, so six more make seven and close it.
  for (int i = 0; i < 6; ++i) {
    note(kF, 0);
  }
  ASSERT_EQ(block().current_line, 2);
  refused_without_change("the line was closed since that note");

  work_reset(s, nullptr);
  // The first note takes position 33 and the second wraps the grid, so there is no column left to
  // take back.
  s.next_position = 33;
  note(kF, 0);
  note(kF, 0);
  ASSERT_EQ(s.next_position, 1);
  refused_without_change("right after the tab grid wrap");

  work_reset(s, nullptr);
  note(kF, 0);
  note(kF, 0);
  block().undo_ready = false;  // as a load leaves it
  refused_without_change("right after a load");
}

TEST_F(NoteEntry, CancelRemovesTheLastPositionWhicheverBlockHadIt) {
  note(kF, 0);
  note(kF, 1);  // block 1, position 2
  s.current_block = 2;
  note(kA, 0);  // block 2, position 3
  s.current_block = 1;
  // The code comes from the undo data of block 1, but the column removed is the last one of the
  // shared grid, here position 3 from block 2.
  EXPECT_TRUE(cancel_last_note(s));
  EXPECT_EQ(line(1), "exxx");
  EXPECT_EQ(s.next_position, 3);
  EXPECT_EQ(column(3), kEmptyColumn);
  EXPECT_EQ(tab_cell(s, 2, kF).text, "1");
  EXPECT_EQ(code_line(code_block(s, 2), 1), "++exxx");
}

TEST_F(NoteEntry, CancelNeverTakesTheNextPositionBelowOne) {
  note(kF, 0);
  note(kF, 0);
  s.next_position = 1;
  const TabCell first = tab_cell(s, 1, kF);
  EXPECT_TRUE(cancel_last_note(s));
  EXPECT_EQ(s.next_position, 1);
  EXPECT_EQ(tab_cell(s, 1, kF), first);
  EXPECT_EQ(line(1), "exxx");
}

TEST_F(NoteEntry, CancelOnAFullBlockTakesBackTheNoteThatOverfilledIt) {
  for (int i = 0; i < 56; ++i) {
    note(kF, 0);
  }
  EXPECT_TRUE(cancel_last_note(s));
  EXPECT_EQ(line(8), "exxxexxxexxxexxxexxxexxx");
  EXPECT_EQ(block().current_line, 8);
  EXPECT_FALSE(line_break_check(s));
}

}  // namespace
}  // namespace fretpad
