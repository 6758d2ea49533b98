/*
 * Tests the two stages between raw records and notes: collecting six records into a TabSystem, and
 * scanning that system column by column into fret texts. The scan tests flatten each step into one
 * string, so a whole scan can be compared at a glance. The reader tests fix which record starts a
 * system and that the five after it are taken unseen, whatever they hold.
 */
#include "convert/tab_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace fretpad {
namespace {

// Each column step as its six fret texts joined by commas (a record never
// holds a comma), so "12,-,,,," is "12" on line A, "-" on line B.
std::vector<std::string> steps_of(const TabSystem& tab) {
  std::vector<std::string> out;
  ColumnScan scan(tab);
  ColumnStep step;
  // The same step object is filled again on each turn, so its texts are joined into a separate
  // string before the next call.
  while (scan.next(step)) {
    std::string joined;
    for (std::size_t k = 0; k < step.size(); ++k) {
      joined += (k == 0 ? "" : ",");
      joined += step[k];
    }
    out.push_back(joined);
  }
  return out;
}

TEST(ColumnScan, FretTextsStepByStep) {
  struct Case {
    const char* what;
    TabSystem tab;
    std::vector<std::string> want;
  };
  // All lines share one position and are read from A to F. A text of two characters moves that
  // position on at once, so the lines below are read one place further right: 12 on A skips a 3
  // under its 1 but meets a 3 under its 2. Line A sets the reach of the scan, and a line with
  // nothing left at the position gives an empty text.
  const Case cases[] = {
      {"12 on A hides the 3 under its 1",
       {"--12--", "--3---"},
       {"-,-,,,,", "-,-,,,,", "12,-,,,,", "-,-,,,,", "-,-,,,,"}},
      {"3 under the 2 of 12 comes in the same step",
       {"--12--", "---3--"},
       {"-,-,,,,", "-,-,,,,", "12,3,,,,", "-,-,,,,", "-,-,,,,"}},
      {"1 followed by the filler is fret 1",
       {"--1--"},
       {"-,,,,,", "-,,,,,", "1,,,,,", "-,,,,,", "-,,,,,"}},
      {"20 is a 2 and then a 0", {"-20-"}, {"-,,,,,", "2,,,,,", "0,,,,,", "-,,,,,"}},
      {"1h takes the h with it, the 3 comes later",
       {"-1h3-"},
       {"-,,,,,", "1h,,,,,", "3,,,,,", "-,,,,,"}},
      {"1 on the last position of A ends the scan", {"-1", "--5", "--5"}, {"-,-,-,,,", "1,,,,,"}},
      {"lines longer than A are read no further", {"-", "-5-5", "-7"}, {"-,-,-,,,"}},
      {"a 1 at the end of A's reach does not take B's next digit",
       {"--", "-12"},
       {"-,-,,,,", "-,1,,,,"}},
      {"a raise on B moves C on",
       {"-----", "-12--", "--3--"},
       {"-,-,-,,,", "-,12,3,,,", "-,-,-,,,", "-,-,-,,,"}},
      {"1| is one text", {"-1|-"}, {"-,,,,,", "1|,,,,,", "-,,,,,"}},
      {"six lines in one step",
       {"-0-", "-1-", "-2-", "-3-", "-4-", "-5-"},
       {"-,-,-,-,-,-", "0,1,2,3,4,5", "-,-,-,-,-,-"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(steps_of(c.tab), c.want) << c.what;
  }
}

TEST(TabSystems, OnlyARecordBeginningWithTheFillerBeginsOne) {
  EXPECT_TRUE(begins_tab_system("-"));
  EXPECT_TRUE(begins_tab_system("--0--3--|"));
  // Only the first character decides, so even a decorated heading starts a system.
  EXPECT_TRUE(begins_tab_system("-- Chorus --"));
  EXPECT_FALSE(begins_tab_system("e|--0--3--|"));
  EXPECT_FALSE(begins_tab_system("|--0--|"));
  EXPECT_FALSE(begins_tab_system(""));
  EXPECT_FALSE(begins_tab_system("Riff"));
}

TEST(TabSystems, TheFiveRecordsAfterTheFirstLineAreTakenAsTheyCome) {
  // The comma splits the last line into two records, and the blank before y is dropped. The blank
  // line counts as a record, and --3-- does not start a system of its own here.
  ViewBuf buf("Chorus\r\n\r\n--3--\r\nx, y");
  RecordReader reader(buf);
  EXPECT_EQ(read_tab_system(reader, "--0--"),
            (TabSystem{"--0--", "Chorus", "", "--3--", "x", "y"}));
  EXPECT_TRUE(reader.at_end());
}

TEST(TabSystems, RecordsMissingAtTheEndAreEmpty) {
  ViewBuf buf("--1--\r\n");
  RecordReader reader(buf);
  // The system keeps its six entries when the input ends early, so the scan can treat the missing
  // lines like short ones.
  EXPECT_EQ(read_tab_system(reader, "--0--"), (TabSystem{"--0--", "--1--", "", "", "", ""}));
}

}  // namespace
}  // namespace fretpad
