// The real program in a real terminal, driven by keys as a user would.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tmux_session.h"

namespace fretpad::terminal {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// These are DOS palette numbers, where blue is 1 and red is 4, the reverse of the ANSI order.
// TmuxSession converts the colours it reads, so cells can be compared with these directly.
constexpr int kLightGrey = 7, kBlack = 0, kGreen = 2, kCyan = 3, kRed = 4, kYellow = 14,
              kBlue = 1;

std::string read_file(const fs::path& p) {
  // Binary mode keeps CR LF pairs and bytes such as 196 as they are on disk.
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each test works in a directory of its own, which is also the program's working directory.
// start() may be called twice in one test: the second run then finds the files that the first one
// saved.
class Journey : public ::testing::Test {
 protected:
  void SetUp() override {
    if (run("command -v tmux").empty()) {
      GTEST_SKIP() << "tmux is not installed";
    }
    // The process number and the test name keep test runs that happen at the same time out of each
    // other's files.
    dir_ = fs::temp_directory_path() /
           ("fretpad-terminal-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The session ends first, so that nothing in the pane still uses the directory while it is
    // removed.
    session_.reset();
    fs::remove_all(dir_);
  }

  // Starts the program; the shell around it notes the terminal modes before
  // and after, and the exit status.
  TmuxSession& start(const std::string& redirect = "", int cols = 80, int rows = 25) {
    session_.reset();
    // The status has to be stored straight after the program, because the next command would
    // overwrite $?. The closing sleep keeps the pane occupied, so the last screen can still be
    // read after the program has ended.
    const std::string command = std::string("stty -g > stty.before; '") + FRETPAD_PROGRAM + "' " +
                                redirect + "; echo $? > status; stty -g > stty.after; exec sleep 600";
    session_ = std::make_unique<TmuxSession>(dir_.string(), command, cols, rows);
    return *session_;
  }

  // The program's own process (the child of the shell in the pane).
  int program_pid() {
    int pid = 0;
    // The shell needs a moment to start the program, so the search is repeated until pgrep prints
    // a number.
    session_->wait_until([&] {
      const std::string out =
          run("pgrep -P " + std::to_string(session_->pane_pid()) + " -x fretpad");
      pid = out.empty() ? 0 : std::stoi(out);
      return pid != 0;
    });
    return pid;
  }

  bool ended() {
    return session_->wait_until([&] { return fs::exists(dir_ / "stty.after"); }, 5s);
  }

  // Rows count from 1, as on a terminal. Trailing blanks are already cut off, so expected texts
  // must not end in one, and a row past the end reads as empty.
  std::string row(int r) {
    const auto rows = session_->rows();
    return r - 1 < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r - 1)] : "";
  }

  // Row and column count from 1 and must lie inside the pane. The screen is captured anew for each
  // call.
  PaneCell cell(int r, int c) {
    return session_->cells()[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
  }

  // A failed ASSERT in a helper like this leaves only the helper, and the test that called it goes
  // on.
  void to_main_menu(TmuxSession& t) {
    ASSERT_TRUE(t.wait_for_text("VERSION 2.0")) << t.dump();
    t.keys({"k"});
    ASSERT_TRUE(t.wait_for_text("your choice :")) << t.dump();
  }

  // The expected text should not be on the screen beforehand, since the wait ends at the first
  // match, even one from before the answer.
  void answer(TmuxSession& t, const std::string& text, const std::string& expect) {
    t.text(text);
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for_text(expect)) << "after " << text << ":\n" << t.dump();
  }

  void quit(TmuxSession& t) {
    t.keys({"q"});
    ASSERT_TRUE(t.wait_for_text("sure (y/n) ?")) << t.dump();
    t.keys({"y", "Enter"});
    ASSERT_TRUE(ended()) << t.dump();
  }

  double cpu_seconds(int pid) {
    std::istringstream in(read_file("/proc/" + std::to_string(pid) + "/stat"));
    std::string field;
    std::vector<std::string> fields;
    while (in >> field) {
      fields.push_back(field);
    }
    // utime and stime are fields 14 and 15; the command name has no blanks here.
    return (std::stod(fields.at(13)) + std::stod(fields.at(14))) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  double cpu_used_over(int pid, std::chrono::milliseconds span) {
    // Taking the difference leaves out the processor time spent on starting up and on earlier
    // screens.
    const double before = cpu_seconds(pid);
    std::this_thread::sleep_for(span);
    return cpu_seconds(pid) - before;
  }

  fs::path dir_;
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(Journey, StartUpMenuWrongAnswerAndQuitScreenLeftInTheTerminal) {
  TmuxSession& t = start();
  ASSERT_TRUE(t.wait_for_text("VERSION 2.0")) << t.dump();
  EXPECT_EQ(row(1).substr(0, 3), "╔");
  EXPECT_EQ(cell(2, 17).fg, kGreen);
  EXPECT_EQ(cell(4, 35).glyph, "♫");
  EXPECT_EQ(cell(4, 35).fg, kRed);
  EXPECT_EQ(cell(4, 17).fg, kCyan);
  EXPECT_EQ(row(7), "VERSION 2.0");

  t.keys({"Escape"});
  ASSERT_TRUE(t.wait_for_text("your choice :")) << t.dump();
  EXPECT_EQ(row(3), "- 1 *------> New");
  EXPECT_EQ(row(8), "your choice :");
  EXPECT_EQ(row(9), "?");

  // The blank after the 3 makes the answer wrong; a plain "3" would open the conversion.
  answer(t, "3 ", "Too difficult for you ?");
  EXPECT_EQ(row(1), "I asked you to press 1, 2 or 3. Too difficult for you ?");
  EXPECT_EQ(cell(1, 1).fg, kCyan);
  EXPECT_EQ(row(10), "your choice :");

  t.text("4");
  t.keys({"Enter"});
  ASSERT_TRUE(ended()) << t.dump();
  // The program has ended by now, so these rows show what it leaves behind in the terminal.
  EXPECT_EQ(row(2), "Don't forget to read the help file !");
  EXPECT_EQ(row(4), "If you need more help, Ask questions at");
  EXPECT_EQ(cell(1, 1).fg, kCyan);
  EXPECT_EQ(cell(5, 1).fg, kYellow);
  EXPECT_EQ(cell(5, 1).bg, kRed);
  EXPECT_EQ(read_file(dir_ / "status"), "0\n");
  // stty -g prints all terminal modes as one text, so equal files mean that the modes were put
  // back.
  EXPECT_EQ(read_file(dir_ / "stty.before"), read_file(dir_ / "stty.after"));
}

TEST_F(Journey, NotesOnBothScreensWithEditingAndExtendedKeys) {
  TmuxSession& t = start();
  to_main_menu(t);
  answer(t, "1", "Edit Tab");
  // Rows 3 to 8 show string lines A to F. The current one is green, the others light grey, and F
  // is current at the start.
  EXPECT_EQ(row(8), "F──");
  EXPECT_EQ(cell(8, 1).fg, kGreen);
  EXPECT_EQ(cell(3, 1).fg, kLightGrey);
  EXPECT_EQ(cell(17, 1).fg, kYellow);
  EXPECT_EQ(cell(17, 1).bg, kRed);
  EXPECT_EQ(cell(17, 6).bg, kBlue);
  EXPECT_EQ(cell(16, 1).glyph, "═");

  t.keys({"x"});
  ASSERT_TRUE(t.wait_for_text("number ?")) << t.dump();
  t.text("57");
  t.keys({"BSpace", "Enter"});  // Backspace leaves the 5
  ASSERT_TRUE(t.wait_for_text("F──5─")) << t.dump();
  t.keys({"a", "X"});
  ASSERT_TRUE(t.wait_for_text("number ?")) << t.dump();
  t.text("99");
  t.keys({"Escape"});  // Esc clears the typed text
  t.text("12");
  t.keys({"Enter"});
  // The "5" column is two characters wide on every string line, so A shows four dashes before its
  // 12.
  ASSERT_TRUE(t.wait_for_text("A────12─")) << t.dump();
  EXPECT_EQ(cell(3, 1).fg, kGreen);
  EXPECT_EQ(cell(8, 1).fg, kLightGrey);

  t.keys({"Up", "F1", "PageDown", "Home"});  // no command, only a redraw
  t.keys({"2"});
  ASSERT_TRUE(t.wait_for_text("Zzt code :")) << t.dump();
  // F fret 5 is a in octave 0 and needs no mark; A fret 12 is e in octave 3 and gets "+++".
  EXPECT_EQ(row(6), "   #PLAY axxx+++exxx");
  EXPECT_EQ(row(15), "BLOCK # 1");
  EXPECT_EQ(cell(21, 11).bg, kCyan);  // " Zzt code " marked
  quit(t);
  EXPECT_EQ(read_file(dir_ / "stty.before"), read_file(dir_ / "stty.after"));
}

TEST_F(Journey, SaveThenLoadInASecondRun) {
  {
    TmuxSession& t = start();
    to_main_menu(t);
    answer(t, "1", "Edit Tab");
    t.keys({"x"});
    ASSERT_TRUE(t.wait_for_text("number ?"));
    answer(t, "3", "F──3─");
    t.keys({"3"});
    ASSERT_TRUE(t.wait_for_text("FILE MENU :")) << t.dump();
    t.keys({"s"});
    ASSERT_TRUE(t.wait_for_text("filename :?")) << t.dump();
    answer(t, "song", "FILE MENU :");
    quit(t);
  }
  // The name was typed as "song" and the program added the extension. The second run loads it by
  // the same short name.
  const std::string saved = read_file(dir_ / "song.vxl");
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 93 + 12 * 2);
  EXPECT_NE(saved.find("\r\n\xC4\r\n"), std::string::npos);  // "─" as byte 196, CR LF

  TmuxSession& t = start();
  to_main_menu(t);
  answer(t, "2", "filename :?");
  answer(t, "song", "Edit Tab");
  EXPECT_EQ(row(8), "F──3─");
  quit(t);
}

TEST_F(Journey, ConversionShownOnTheScreen) {
  // The first column has two notes, A fret 0 and F fret 3, and only the g of line F comes out. B
  // fret 1 and A fret 12 follow as "++c" and "+e". The second group of six lines starts from
  // octave 0 again, so its d in octave 2 gets "++" once more.
  std::ofstream(dir_ / "riff.txt", std::ios::binary)
      << "Riff\r\n--0-----12----\r\n----1---------\r\n--------------\r\n--------------\r\n"
         "--------------\r\n--3-----------\r\n\r\n----\r\n-3--\r\n----\r\n----\r\n----\r\n----\r\n";
  TmuxSession& t = start();
  to_main_menu(t);
  answer(t, "3", "filename :?");
  answer(t, "riff.txt", "Display on (S)creen, (F)ile or (P)rinter ?");
  t.keys({"q", "S"});  // a key that is no answer is ignored
  ASSERT_TRUE(t.wait_for_text("Manualy enter rests (y/n) ?")) << t.dump();
  t.keys({"n"});
  ASSERT_TRUE(t.wait_for_text("#PLAY ++d")) << t.dump();
  EXPECT_EQ(row(1), "-----------------");
  EXPECT_EQ(row(2), "#PLAY g++c+e");
  EXPECT_EQ(row(3), "-----------------");
  EXPECT_EQ(row(4), "#PLAY ++d");
  t.keys({"k"});
  ASSERT_TRUE(t.wait_for_text("your choice :")) << t.dump();
  EXPECT_EQ(row(8), "your choice :");  // the menu from the top, without the introduction
  answer(t, "4", "Hope you enjoyed it.");
  ASSERT_TRUE(ended());
}

TEST_F(Journey, HangupKeepsChangedWorkInARescueFile) {
  {
    TmuxSession& t = start();
    to_main_menu(t);
    answer(t, "1", "Edit Tab");
    t.keys({"x"});
    ASSERT_TRUE(t.wait_for_text("number ?"));
    answer(t, "7", "F──7─");
    t.keys({"c"});
    // Row 5 is string line C. Waiting for its colour makes sure that the key has been handled
    // before the signal arrives.
    ASSERT_TRUE(t.wait_until([&] { return cell(5, 1).fg == kGreen; })) << t.dump();
    // The signal goes to the program and not to the shell around it, which must live on to write
    // the status and the modes.
    ASSERT_EQ(kill(program_pid(), SIGHUP), 0);
    ASSERT_TRUE(ended()) << t.dump();
    EXPECT_EQ(read_file(dir_ / "stty.before"), read_file(dir_ / "stty.after"));
  }
  ASSERT_TRUE(fs::exists(dir_ / "fretpad-rescue.vxl"));
  TmuxSession& t = start();
  to_main_menu(t);
  answer(t, "2", "filename :?");
  answer(t, "fretpad-rescue", "Edit Tab");
  EXPECT_EQ(row(8), "F──7─");
  EXPECT_EQ(cell(5, 1).fg, kGreen);  // the current string line came back too
  ASSERT_EQ(kill(program_pid(), SIGTERM), 0);  // nothing changed since the load
  ASSERT_TRUE(ended()) << t.dump();
  EXPECT_FALSE(fs::exists(dir_ / "fretpad-rescue-1.vxl"));
}

TEST_F(Journey, ClosedInputEndsTheProgramCleanly) {
  // Reading from /dev/null gives end of input at once, with no key ever pressed.
  TmuxSession& t = start("< /dev/null");
  ASSERT_TRUE(ended()) << t.dump();
  EXPECT_EQ(read_file(dir_ / "stty.before"), read_file(dir_ / "stty.after"));
}

TEST_F(Journey, IdleWaitsUseNoProcessor) {
  TmuxSession& t = start();
  to_main_menu(t);
  const int pid = program_pid();
  // The limit is a tenth of the two seconds measured, which a loop that polls without sleeping
  // would exceed.
  EXPECT_LT(cpu_used_over(pid, 2s), 0.2) << "at the main menu";
  answer(t, "1", "Edit Tab");
  EXPECT_LT(cpu_used_over(pid, 2s), 0.2) << "in the editor";
  t.keys({"x"});
  ASSERT_TRUE(t.wait_for_text("number ?"));
  EXPECT_LT(cpu_used_over(pid, 2s), 0.2) << "at a prompt";
  // Escape and Enter send an empty answer to leave the prompt, then w opens the pause screen.
  t.keys({"Escape", "Enter", "w"});
  EXPECT_LT(cpu_used_over(pid, 2s), 1.0) << "on the pause screen";
  t.keys({"k"});
  quit(t);
}

TEST_F(Journey, SmallWindowShowsANoticeUntilItIsLargeEnough) {
  // The window is one column and one row too small. After the resize the start screen must appear
  // without a key press.
  TmuxSession& t = start("", 79, 24);
  ASSERT_TRUE(t.wait_for_text("80 x 25")) << t.dump();
  t.resize(80, 25);
  ASSERT_TRUE(t.wait_for_text("VERSION 2.0")) << t.dump();
  t.keys({"k"});
  ASSERT_TRUE(t.wait_for_text("your choice :")) << t.dump();
  answer(t, "4", "Hope you enjoyed it.");
  ASSERT_TRUE(ended());
}

}  // namespace
}  // namespace fretpad::terminal
