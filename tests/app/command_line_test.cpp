/*
 * Checks run_command_line by its result and by what it leaves on the standard streams: nullopt
 * without arguments, an exit code otherwise. Capturing has to start before the call and be fetched
 * after it.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "convert/temp_dir.h"

namespace fretpad {
namespace {

std::optional<int> run_with(std::vector<std::string> args) {
  // The program name goes in before the pointers are taken, because inserting later could move the
  // strings they point to.
  args.insert(args.begin(), "fretpad");
  std::vector<char*> argv;
  for (std::string& a : args) {
    argv.push_back(a.data());
  }
  // argv ends with a null pointer that argc does not count, so argc comes from args.
  argv.push_back(nullptr);
  return run_command_line(static_cast<int>(args.size()), argv.data());
}

TEST(CommandLine, NoArgumentsStartTheInteractiveProgram) { EXPECT_EQ(run_with({}), std::nullopt); }

TEST(CommandLine, ArgumentsRunTheBatchModeOnTheRealStreams) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_with({"--version"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "fretpad 2.0\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_with({"--convert"}), 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(testing::internal::GetCapturedStderr().starts_with(
      "fretpad: option '--convert' needs a FILE\nusage: fretpad "));
}

TEST(CommandLine, ConvertsAFile) {
  TempDir dir;
  const std::string in = dir.write("riff.txt", "--0--\n-----\n-\n-\n-\n--3--\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(run_with({"--convert", in, "--rests"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "#PLAY gxxx\r\n");
  // Without --rests the same tab gives g alone, and --output sends it to the file.
  EXPECT_EQ(run_with({"--convert", in, "--output", dir.path("riff.out")}), 0);
  EXPECT_EQ(dir.read("riff.out"), "#PLAY g\r\n");
}

}  // namespace
}  // namespace fretpad
