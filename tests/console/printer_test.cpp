/*
 * Runs lp_print against stub lp scripts instead of a real printer. The fixture puts a temporary
 * directory first on PATH and write_lp places a script there, so lp_print finds the stub. Where
 * the input matters, the script saves it in that directory for the test to read. The environment
 * belongs to the whole process, so TearDown restores PATH and removes LPDEST.
 */
#include "console/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fretpad {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A directory of stub lp scripts that goes first on PATH while a test runs.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this has to be a writable array.
    char pattern[] = "/tmp/fretpad-printer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    const char* path = std::getenv("PATH");
    // Copied at once, because the setenv below may invalidate the pointer; a null pointer must not
    // go into a std::string.
    saved_path_ = path != nullptr ? path : "";
    // The system directories stay on PATH because the scripts call cat.
    setenv("PATH", (dir_ + ":/usr/bin:/bin").c_str(), 1);
  }

  void TearDown() override {
    setenv("PATH", saved_path_.c_str(), 1);
    unsetenv("LPDEST");
    std::filesystem::remove_all(dir_);
  }

  void write_lp(const std::string& body) {
    const std::string path = dir_ + "/lp";
    // Overwrites the previous script. The temporary stream closes at the end of this statement, so
    // the script is complete before it is run.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
  }

  std::string dir_;
  std::string saved_path_;
};

TEST_F(PrinterTest, LpGetsTheTextOnStandardInputAndNoArguments) {
  write_lp("echo \"$#${LPDEST}\" > '" + dir_ + "/args'\ncat > '" + dir_ +
           "/job'\necho queued; echo complaint >&2");
  setenv("LPDEST", "office", 1);
  // The bytes outside ASCII and the form feed show that the text arrives unconverted.
  const std::string text = "E|-0-3-|\r\n\xC4\xC4 end\r\n\f";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const bool printed = lp_print(text);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(printed);
  EXPECT_EQ(read_file(dir_ + "/job"), text);
  EXPECT_EQ(read_file(dir_ + "/args"), "0office\n");  // the user's destination, none of ours
  EXPECT_EQ(out, "");                                 // lp's messages must not reach the terminal
  EXPECT_EQ(err, "");
}

TEST_F(PrinterTest, TextLargerThanThePipeArrivesWhole) {
  write_lp("cat > '" + dir_ + "/job'");
  std::string text;
  // A million bytes is far more than a pipe usually buffers, so writing has to go on while lp
  // reads. Numbered lines make a lost or repeated piece visible.
  for (int i = 0; text.size() < 1'000'000; ++i) {
    text += "line " + std::to_string(i) + "\r\n";
  }
  EXPECT_TRUE(lp_print(text));
  EXPECT_EQ(read_file(dir_ + "/job"), text);
}

TEST_F(PrinterTest, FailuresOfLpAreReported) {
  struct Case {
    const char* name;
    const char* script;
    std::size_t size;
  };
  // The million-byte cases end with most of the text unread, while the small ones fit into the
  // pipe and fail only by how lp ends. In the last one the shell kills itself, so there is a
  // signal and no exit code.
  const Case cases[] = {
      {"exits 1 after reading", "cat > /dev/null; exit 1", 100},
      {"exits 1 without reading", "exit 1", 1'000'000},
      // Queued nothing of what it did not read, even though it says 0.
      {"exits 0 without reading", "exit 0", 1'000'000},
      {"killed", "kill -9 $$", 10},
  };
  for (const Case& c : cases) {
    write_lp(c.script);
    EXPECT_FALSE(lp_print(std::string(c.size, 'x'))) << c.name;
  }
}

TEST_F(PrinterTest, NoLpOnThePath) {
  // Leaves only the temporary directory, which has no script in this test, so an lp installed on
  // the machine is not found.
  setenv("PATH", dir_.c_str(), 1);
  EXPECT_FALSE(lp_print("text\r\n"));
}

}  // namespace
}  // namespace fretpad
