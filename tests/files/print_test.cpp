/*
 * Runs the print command on a headless console and checks what reaches the printer and the screen.
 * In the good case one print job arrives, which is split at CR LF and compared line by line. With
 * a failing printer, a message and a wait for one key take its place.
 */
#include <gtest/gtest.h>

#include "console/headless_console.h"
#include "console/palette.h"
#include "files/file_commands.h"
#include "files/printout.h"
#include "in_temp_dir.h"

namespace fretpad {
namespace {

class Printing : public ::testing::Test {
 protected:
  void SetUp() override { work_reset(s, nullptr); }
  HeadlessConsole con;
  WorkState s;
};

TEST_F(Printing, SendsNineHeadingsWithAllEightLines) {
  CodeBlock& two = code_block(s, 2);
  code_line(two, 1) = "cxxx";
  code_line(two, 3) = "+dxxx";
  two.current_line = 3;
  code_line(code_block(s, 9), 8) = "x";
  print_blocks_command(con, s);
  ASSERT_EQ(con.printed.size(), 1u);
  const std::vector<std::string> lines = crlf_split(con.printed[0]);
  ASSERT_EQ(lines.size(), 81u);
  for (int b = 1; b <= kBlocks; ++b) {
    const auto head = static_cast<std::size_t>((b - 1) * 9);
    EXPECT_EQ(lines[head], "Block  " + std::to_string(b) + " ");
    for (int line = 1; line <= kEditorLines; ++line) {
      std::string want = "#PLAY ";
      if (b == 2 && line == 1) {
        want += "cxxx";
      } else if (b == 2 && line == 3) {
        want += "+dxxx";
      } else if (b == 9 && line == 8) {
        want += "x";
      }
      EXPECT_EQ(lines[head + static_cast<std::size_t>(line)], want) << b << "/" << line;
    }
  }
  EXPECT_EQ(printout_lines(s), lines);
}

TEST_F(Printing, ShowsProgressBelowTheBoxRow) {
  con.screen().set_color(kYellow, kRed);
  print_blocks_command(con, s);
  EXPECT_EQ(con.row_trimmed(12), "printing in progress.....");
  EXPECT_EQ(con.screen().at(12, 1).fg, kLightGrey);
  EXPECT_EQ(con.screen().at(12, 25).bg, kBlack);
  EXPECT_EQ(con.screen().row(), 13);
  EXPECT_EQ(con.screen().col(), 1);
  EXPECT_EQ(con.waits, 0) << "no message and no wait after printing";
}

TEST_F(Printing, PrinterNotReady) {
  con.printer_fails = true;
  con.type("k");
  print_blocks_command(con, s);
  // The box character takes three bytes in UTF-8, so the prefix is counted as 29 + 3 + 18 bytes.
  EXPECT_EQ(con.row(11).substr(0, 29 + 3 + 18), std::string(29, ' ') + "║Printer not ready.");
  EXPECT_EQ(con.keys_left(), 0u);
  EXPECT_EQ(con.screen().fg(), kLightGrey);
  EXPECT_TRUE(con.printed.empty());
}

}  // namespace
}  // namespace fretpad
