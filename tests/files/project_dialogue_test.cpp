/*
 * Drives the save and load dialogues with queued keys and checks the box on screen, the files in a
 * temporary directory and the work state. The keys must be queued before a command runs: first the
 * name and, where a failure is expected, one more key for the message. A refused load must leave
 * the work equal to a copy taken before it.
 */
#include "files/project_dialogue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/headless_console.h"
#include "console/palette.h"
#include "files/project_file.h"
#include "in_temp_dir.h"

namespace fretpad {
namespace {

// 29 blanks and the border at column 30, so text in the box starts at column 31. The border is
// three bytes long, hence the lengths taken with size().
const std::string kBoxRow = std::string(29, ' ') + "║";

class ProjectDialogue : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    work_reset(s, nullptr);
    code_line(code_block(s, 2), 1) = "cxxxdxxx";
    tab_cell(s, 1, 4) = TabCell{"7", 7};
  }

  // Holds after a failed command: the message cells stay yellow on red while the current colours
  // are back to light grey on black.
  void expect_message(const std::string& message) {
    EXPECT_EQ(con.row(11).substr(0, kBoxRow.size() + message.size()), kBoxRow + message);
    EXPECT_EQ(con.screen().at(11, 31).fg, kYellow);
    EXPECT_EQ(con.screen().at(11, 31).bg, kRed);
    EXPECT_EQ(con.keys_left(), 0u) << "the message waits for one key";
    EXPECT_EQ(con.screen().fg(), kLightGrey);
    EXPECT_EQ(con.screen().bg(), kBlack);
  }

  HeadlessConsole con;
  WorkState s;
};

TEST_F(ProjectDialogue, SaveAppendsVxlToTheNameAsTyped) {
  struct Case {
    const char* typed;
    const char* file;
  };
  // The suffix is added even when it was typed already. In the last case the leading blanks are
  // dropped and the comma ends the name, which leaves two.vxl.
  for (const Case c : {Case{"song\n", "song.vxl"}, Case{"song.vxl\n", "song.vxl.vxl"},
                       Case{"\n", ".vxl"}, Case{"  two, words\n", "two.vxl"}}) {
    con.type(c.typed);
    EXPECT_TRUE(project_save_command(con, s)) << c.typed;
    EXPECT_EQ(read_file(c.file), project_file_bytes(s)) << c.typed;
  }
  EXPECT_EQ(names(), (std::set<std::string>{"song.vxl", "song.vxl.vxl", ".vxl", "two.vxl"}));
  EXPECT_EQ(con.keys_left(), 0u);
}

TEST_F(ProjectDialogue, SavePromptsInTheBoxAndReplacesAnOldFileWhole) {
  // Longer than the new file, so a save that only wrote over its start would leave a tail of old
  // bytes.
  write_file("song.vxl", std::string(5000, 'o'));
  con.type("song\n");
  const WorkState before = s;
  ASSERT_TRUE(project_save_command(con, s));
  EXPECT_EQ(con.row(11).substr(0, kBoxRow.size() + 16), kBoxRow + "filename :? song");
  EXPECT_EQ(read_file("song.vxl"), project_file_bytes(s));
  EXPECT_TRUE(s == before) << "a save changes no state";
  EXPECT_EQ(con.screen().fg(), kLightGrey);
}

TEST_F(ProjectDialogue, SaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
  std::filesystem::create_directory("dir.vxl");
  con.type("dir\n");
  con.press(keys::kEnter);
  EXPECT_FALSE(project_save_command(con, s));
  expect_message("Can't write file.");
  EXPECT_TRUE(std::filesystem::is_directory("dir.vxl"));

  write_file("song.vxl", "the old song");
  con.type("song\nk");
  {
    // The project file is longer than 64 bytes, so it cannot be written in full. The inner scope
    // lifts the limit before the checks.
    const FileSizeLimit full_disk(64);
    EXPECT_FALSE(project_save_command(con, s));
  }
  expect_message("Can't write file.");
  EXPECT_EQ(read_file("song.vxl"), "the old song");
  EXPECT_EQ(names(), (std::set<std::string>{"dir.vxl", "song.vxl"})) << "no temporary file left";
}

TEST_F(ProjectDialogue, LoadFlowReadsTheNamedFile) {
  WorkState other = s;
  code_line(code_block(other, 9), 8) = "gxxx";
  // The file does not store the screen and s starts on another one, so the edit-tab screen
  // expected below can come from neither.
  other.current_screen = kFileMenuScreen;
  write_file("song.vxl", project_file_bytes(other));
  s.append_answer = "n";
  s.current_block = 3;
  s.current_screen = kZztCodeScreen;
  con.type("song\n");
  ASSERT_TRUE(load_flow(con, s));
  EXPECT_EQ(con.row(11).substr(0, kBoxRow.size() + 16), kBoxRow + "filename :? song");
  EXPECT_EQ(code_line(code_block(s, 9), 8), "gxxx");
  EXPECT_EQ(s.append_answer, "");
  EXPECT_EQ(s.current_block, 1);
  EXPECT_EQ(s.current_screen, kEditTabScreen);
  EXPECT_EQ(con.screen().fg(), kLightGrey);
  EXPECT_EQ(con.keys_left(), 0u);
}

TEST_F(ProjectDialogue, LoadFlowRefusesWithoutChangingTheWork) {
  std::filesystem::create_directory("dir.vxl");
  write_file("bad.vxl", " 51 \r\n");
  // Typing song.vxl must open this bad file; without the added suffix the good song.vxl would load
  // and the case would fail.
  write_file("song.vxl.vxl", " 0 \r\n");
  write_file("song.vxl", project_file_bytes(s));
  s.append_answer = "y";
  const WorkState before = s;
  struct Case {
    const char* typed;
    const char* message;
  };
  for (const Case c : {Case{"missing\n", "Can't open file."}, Case{"dir\n", "Can't open file."},
                       Case{"\n", "Can't open file."}, Case{"bad\n", "Bad project file."},
                       Case{"song.vxl\n", "Bad project file."}}) {
    con.type(c.typed);
    con.type("k");
    EXPECT_FALSE(load_flow(con, s)) << c.typed;
    expect_message(c.message);
    EXPECT_TRUE(s == before) << c.typed;
  }
}

}  // namespace
}  // namespace fretpad
