#include "app/rescue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fretpad {
namespace {

namespace fs = std::filesystem;

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("fretpad-rescue-test-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path old_, dir_;
};

TEST_F(InTempDir, RescueNeverWritesOverAnExistingFile) {
  std::ofstream("fretpad-rescue.vxl") << "older work";
  std::ofstream("fretpad-rescue-1.vxl") << "more older work";
  EXPECT_EQ(write_rescue_file("new work"), "fretpad-rescue-2.vxl");
  EXPECT_EQ(read("fretpad-rescue.vxl"), "older work");
  EXPECT_EQ(read("fretpad-rescue-1.vxl"), "more older work");
  EXPECT_EQ(read("fretpad-rescue-2.vxl"), "new work");
  EXPECT_EQ(write_rescue_file("again"), "fretpad-rescue-3.vxl");
}

TEST_F(InTempDir, FirstRescueTakesThePlainName) {
  EXPECT_EQ(write_rescue_file("work"), "fretpad-rescue.vxl");
  EXPECT_EQ(fs::status(dir_ / "fretpad-rescue.vxl").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace fretpad
