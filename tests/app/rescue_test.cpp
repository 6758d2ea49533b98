/*
 * Checks that changed work reaches a rescue file under a free name and that unchanged work leaves
 * none. The table of endings drives the whole program with scripted keys; when they run out, the
 * exception stands for the end of input, and the rescue then works on the session left behind.
 * What it wrote is loaded into a fresh WorkState and compared with that session.
 */
#include "app/rescue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/program.h"
#include "console/headless_console.h"
#include "files/in_temp_dir.h"
#include "files/project_file.h"
#include "files/record_reader.h"

namespace fretpad {
namespace {

namespace fs = std::filesystem;

TEST_F(InTempDir, RescueNeverWritesOverAnExistingFile) {
  std::ofstream("fretpad-rescue.vxl") << "older work";
  std::ofstream("fretpad-rescue-1.vxl") << "more older work";
  // The plain name and -1 are taken, so 2 is the first free number. The last call finds 2 taken as
  // well and moves on to 3.
  EXPECT_EQ(write_rescue_file("new work"), "fretpad-rescue-2.vxl");
  EXPECT_EQ(read_file("fretpad-rescue.vxl"), "older work");
  EXPECT_EQ(read_file("fretpad-rescue-1.vxl"), "more older work");
  EXPECT_EQ(read_file("fretpad-rescue-2.vxl"), "new work");
  EXPECT_EQ(write_rescue_file("again"), "fretpad-rescue-3.vxl");
}

TEST_F(InTempDir, FirstRescueTakesThePlainName) {
  EXPECT_EQ(write_rescue_file("work"), "fretpad-rescue.vxl");
  // Group and others get no access at all; an extra bit fails the comparison.
  EXPECT_EQ(fs::status(dir_ / "fretpad-rescue.vxl").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// The input ends (or a signal comes) at some point of a session; what the
// rescue writes must load back into the same work.
struct Ending {
  const char* where;
  const char* keys;      // after the introduction's key
  bool rescue_expected;  // the work had changed since the last reset, load or save
};

TEST_F(InTempDir, InputEndingAnywhereKeepsChangedWorkAndOnlyThat) {
  const Ending endings[] = {
      {"main menu", "", false},
      {"converter prompt", "3\n", false},
      {"fresh editor", "1\n", false},
      {"editor after a screen switch", "1\n23", false},
      {"editor after a note", "1\nx5\n", true},
      {"number prompt", "1\nx5\nx1", true},
      {"block prompt", "1\nr2b", true},
      {"string line change only", "1\na", true},
      {"confirmation", "1\nx5\nq", true},
      {"filename prompt of a save", "1\nx5\ns", true},
      {"after a save", "1\nx5\nssaved\n", false},
      {"changed after a save", "1\nx5\nssaved\nr", true},
      {"help viewer", "1\nx5\nh", true},
  };
  for (const Ending& e : endings) {
    // A file left by the previous row would meet the existence check by itself and push the next
    // rescue to a numbered name.
    fs::remove("fretpad-rescue.vxl");
    HeadlessConsole con;
    // Declared outside run_program, so it outlives the exception and still holds the work as it
    // was when the keys ran out.
    Session session;
    con.type("k");
    con.type(e.keys);
    EXPECT_THROW(run_program(con, session), ScriptedKeysRanOut) << e.where;
    const std::string said = rescue_unsaved_work(session);
    // Fatal on failure, since the checks below read the file.
    ASSERT_EQ(fs::exists("fretpad-rescue.vxl"), e.rescue_expected) << e.where << ": " << said;
    if (!e.rescue_expected) {
      EXPECT_EQ(said, "") << e.where;
      continue;
    }
    EXPECT_NE(said.find("fretpad-rescue.vxl"), std::string::npos) << e.where;
    const std::string bytes = read_file("fretpad-rescue.vxl");
    WorkState loaded;
    ViewBuf buf(bytes);
    ASSERT_TRUE(load_project(loaded, buf)) << e.where;
    // Both states are compared in their saved form, which covers what a project file holds.
    EXPECT_EQ(project_file_bytes(loaded), project_file_bytes(session.state)) << e.where;
  }
}

}  // namespace
}  // namespace fretpad
