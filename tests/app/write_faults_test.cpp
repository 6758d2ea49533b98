// Every writer of the program (project save, both exports, the converter's
// file output) facing a read-only directory, a full disk and a name taken by
// a directory: it says "Can't write file.", the old file stays byte for
// byte, and nothing else is left in the directory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "console/headless_console.h"
#include "convert/converter_dialogue.h"
#include "files/file_commands.h"
#include "files/project_dialogue.h"
#include "model/work_state.h"

namespace fretpad {
namespace {

namespace fs = std::filesystem;

struct Writer {
  const char* what;
  const char* target;  // the file it writes
  const char* keys;    // what the user types, the key for the message included
  std::function<void(Console&, WorkState&)> run;
};

const Writer kWriters[] = {
    {"project save", "song.vxl", "song\nk",
     [](Console& con, WorkState& s) { project_save_command(con, s); }},
    {"tab export", "song.tab", "song\nk",
     [](Console& con, WorkState& s) { tab_export_command(con, s); }},
    {"code export", "song.txt", "song\nk",
     [](Console& con, WorkState& s) { code_export_command(con, s); }},
    {"converter file output", "song.out", "riff.txt\nfnsong.out\nk",
     [](Console& con, WorkState& s) { run_converter(con, s); }},
};

// Remembers whether any key wait had the message on the screen: the converter
// clears its screen once the key has been pressed.
class WatchedConsole : public HeadlessConsole {
 public:
  Key wait_key() override {
    said_it = said_it || row(11).find("Can't write file.") != std::string::npos;
    return HeadlessConsole::wait_key();
  }
  bool said_it = false;
};

enum class Fault { kReadOnlyDirectory, kFullDisk, kDirectoryName };

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::set<std::string> listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

// Runs the writer in a child process, so that a dropped user or a file-size
// limit stays there. Exit 0: the message was shown.
int run_in_child(const Writer& w, Fault fault, const fs::path& dir) {
  const pid_t pid = fork();
  if (pid != 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
  }
  if (chdir(dir.c_str()) != 0) {
    _exit(101);
  }
  if (fault == Fault::kReadOnlyDirectory && geteuid() == 0) {
    // Root writes anywhere: become an ordinary user to meet the permissions.
    if (setgid(65534) != 0 || setuid(65534) != 0) {
      _exit(102);
    }
  }
  if (fault == Fault::kFullDisk) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4, 4};  // smaller than anything these writers write
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  WatchedConsole con;
  WorkState s;
  work_reset(s, nullptr);
  con.type(w.keys);
  try {
    w.run(con, s);
  } catch (const std::exception&) {
    _exit(103);
  }
  _exit(con.said_it && con.keys_left() == 0 ? 0 : 104);
}

class WriteFaults : public ::testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/fretpad-faults-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_P(WriteFaults, TheMessageComesAndTheOldFileStays) {
  const Fault fault = GetParam();
  std::ofstream(dir_ / "riff.txt", std::ios::binary) << "--0--\r\n--\r\n--\r\n--\r\n--\r\n--\r\n";
  for (const Writer& w : kWriters) {
    const fs::path target = dir_ / w.target;
    const std::string old_bytes = std::string("the old ") + w.what + "\r\n*\r\n";
    if (fault == Fault::kDirectoryName) {
      fs::create_directory(target);
    } else {
      std::ofstream(target, std::ios::binary) << old_bytes;
    }
    chmod(dir_.c_str(), fault == Fault::kReadOnlyDirectory ? 0555 : 0700);
    chmod((dir_ / "riff.txt").c_str(), 0644);
    const std::set<std::string> before = listing(dir_);

    EXPECT_EQ(run_in_child(w, fault, dir_), 0) << w.what;

    chmod(dir_.c_str(), 0700);
    EXPECT_EQ(listing(dir_), before) << w.what << ": a temporary file was left";
    if (fault == Fault::kDirectoryName) {
      EXPECT_TRUE(fs::is_directory(target)) << w.what;
    } else {
      EXPECT_EQ(read(target), old_bytes) << w.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaults,
                         ::testing::Values(Fault::kReadOnlyDirectory, Fault::kFullDisk,
                                           Fault::kDirectoryName),
                         [](const auto& param_info) {
                           switch (param_info.param) {
                             case Fault::kReadOnlyDirectory:
                               return std::string("ReadOnlyDirectory");
                             case Fault::kFullDisk:
                               return std::string("FullDisk");
                             default:
                               return std::string("DirectoryName");
                           }
                         });

}  // namespace
}  // namespace fretpad
