/*
 * Checks the reset of the shared work state, the progress reports of the grid clear and the
 * rounding of the block number. The reset test first fills fields with values unlike the defaults,
 * so that a field the reset misses shows up, and then also pins down what must survive.
 */
#include "model/work_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace fretpad {
namespace {

TEST(WorkReset, GivesAnEmptyPieceOfWorkOnTheEditTabScreen) {
  WorkState s;
  s.current_screen = 3;
  s.next_position = 20;
  s.current_block = 4.5;
  tab_cell(s, 7, 2) = TabCell{"12", 12};
  code_line(code_block(s, 3), 2) = "exxx";
  code_line(code_block(s, 3), 9) = "kept";
  code_block(s, 3).current_line = 5;
  code_block(s, 3).undo_line = "cxxx";
  code_block(s, 3).undo_octave = 3;
  s.append_buffer[4] = "old";
  s.append_count = 5;
  s.last_tab_export_name = "song";

  work_reset(s, nullptr);

  EXPECT_EQ(s.current_screen, kEditTabScreen);
  EXPECT_EQ(s.next_position, 1);
  EXPECT_EQ(s.current_string_line, 6);
  EXPECT_EQ(s.current_block, 1);
  EXPECT_EQ(tab_cell(s, 7, 2), TabCell{});
  EXPECT_EQ(code_line(code_block(s, 3), 2), "");
  EXPECT_EQ(code_block(s, 3).current_line, 1);
  EXPECT_EQ(code_block(s, 3).undo_line, "");
  EXPECT_EQ(s.append_buffer[4], "");
  EXPECT_EQ(s.append_count, 0);
  // Left alone by the reset:
  EXPECT_EQ(code_line(code_block(s, 3), 9), "kept");
  EXPECT_EQ(code_block(s, 3).undo_octave, 3);
  EXPECT_EQ(s.last_tab_export_name, "song");
}

TEST(TabGridClear, ReportsProgressBeforeEachCellFrom2To100) {
  WorkState s;
  std::vector<int> seen;
  tab_grid_clear(s, [&](int percent) { seen.push_back(percent); });
  // Six cells make up a position and each of the 50 positions adds 2 percent: calls 1 to 6 report
  // 2, call 7 reports 4.
  ASSERT_EQ(seen.size(), 300u);
  EXPECT_EQ(seen.front(), 2);
  EXPECT_EQ(seen[5], 2);
  EXPECT_EQ(seen[6], 4);
  EXPECT_EQ(seen.back(), 100);
}

TEST(SelectedBlock, RoundsHalfToEven) {
  WorkState s;
  // A half goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
  for (const auto& [typed, block] : std::vector<std::pair<double, int>>{
           {1, 1}, {2.4, 2}, {2.5, 2}, {3.5, 4}, {1.5, 2}, {8.6, 9}, {9, 9}}) {
    s.current_block = typed;
    EXPECT_EQ(selected_block(s), block) << typed;
  }
}

}  // namespace
}  // namespace fretpad
