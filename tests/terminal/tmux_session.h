// Drives the real program in a tmux pane of 80 x 25, as a user at a terminal
// would, and reads the pane back: characters and colours.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace fretpad::terminal {

struct PaneCell {
  std::string glyph = " ";  // UTF-8
  int fg = 7;               // DOS palette number
  int bg = 0;
};

using PaneRows = std::vector<std::vector<PaneCell>>;

// Runs a command line through /bin/sh and returns its standard output.
std::string run(const std::string& command);

class TmuxSession {
 public:
  // Starts shell_command in dir in a detached tmux session of its own server.
  TmuxSession(const std::string& dir, const std::string& shell_command, int cols = 80,
              int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // tmux key names ("Enter", "Escape", "BSpace", "Up", "F1", "C-c") or text.
  void keys(const std::vector<std::string>& names);
  void text(const std::string& literal);
  void resize(int cols, int rows);

  std::vector<std::string> rows();  // plain text, trailing blanks trimmed
  PaneRows cells();                 // with colours
  // Waits up to timeout for rows() to hold needle on some row.
  bool wait_for_text(const std::string& needle,
                     std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool wait_until(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool pane_dead();
  int pane_pid();
  std::string dump();

 private:
  std::string tmux(const std::string& args);
  std::string socket_;
};

// Parses tmux's capture-pane -e output into cells with DOS palette colours.
PaneRows parse_capture(const std::string& escaped, int cols);

}  // namespace fretpad::terminal
