/*
 * Runs a program in a detached tmux session and gives tests its keys, its screen text and its
 * colours. Each request is a separate tmux command started through run(), with its output read
 * back as text. Captures with colours go through parse_capture, which turns escape sequences into
 * cells with DOS palette numbers. Since the program draws in its own time, tests should wait with
 * wait_until or wait_for_text before they read the screen.
 */
#include "tmux_session.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fretpad::terminal {

namespace {

// Makes one shell word of any text. A single quote cannot stand inside single quotes, so the word
// is closed, an escaped quote added and the word reopened: it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// ANSI colour number to the DOS palette number that shows it.
int dos_colour(int ansi) {
  // ANSI and DOS swap red with blue and yellow with cyan; black, green, magenta and white keep
  // their numbers. Bright colours add 8: ANSI 9 becomes 12.
  constexpr std::array<int, 8> kFromAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
  return kFromAnsi[static_cast<std::size_t>(ansi & 7)] + (ansi >= 8 ? 8 : 0);
}

void apply_sgr(const std::vector<int>& codes, int& fg, int& bg, bool& bold) {
  // An escape sequence without numbers means the same as code 0, a full reset.
  if (codes.empty()) {
    fg = 7, bg = 0, bold = false;
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = codes[i];
    if (c == 0) {
      fg = 7, bg = 0, bold = false;
    } else if (c == 1) {
      bold = true;
    } else if (c == 22) {
      bold = false;
    } else if (c >= 30 && c <= 37) {
      fg = dos_colour(c - 30);
    } else if (c == 39) {
      fg = 7;
    } else if (c >= 90 && c <= 97) {
      fg = dos_colour(c - 90 + 8);
    } else if (c >= 40 && c <= 47) {
      bg = dos_colour(c - 40);
    } else if (c == 49) {
      bg = 0;
    } else if (c >= 100 && c <= 107) {
      bg = dos_colour(c - 100 + 8);
    } else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (c == 38 ? fg : bg) = codes[i + 2] < 16 ? dos_colour(codes[i + 2]) : 7;
      // Skips the 5 and the colour number, which would otherwise be read as codes of their own.
      i += 2;
    }
  }
}

}  // namespace

std::string run(const std::string& command) {
  // pclose runs on each way out of the function, but its status is dropped, so a command that
  // fails is seen only by its output.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) {
    throw std::runtime_error("cannot run " + command);
  }
  std::string out;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe.get())) > 0) {
    out.append(buf.data(), n);
  }
  return out;
}

PaneRows parse_capture(const std::string& escaped, int cols) {
  PaneRows rows;
  std::istringstream in(escaped);
  std::string line;
  // Colours and bold live outside the line loop, because a setting stays in force on later lines
  // until a code changes it.
  int fg = 7, bg = 0;
  bool bold = false;
  while (std::getline(in, line)) {
    std::vector<PaneCell> row;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
        std::size_t j = i + 2;
        std::vector<int> codes;
        // -1 means that no digit has been seen. "1;;3" thus gives 1, 0 and 3, while an empty
        // sequence gives an empty list.
        int value = -1;
        while (j < line.size() && line[j] != 'm') {
          if (line[j] == ';') {
            codes.push_back(value < 0 ? 0 : value);
            value = -1;
          } else if (line[j] >= '0' && line[j] <= '9') {
            value = (value < 0 ? 0 : value * 10) + (line[j] - '0');
          }
          ++j;
        }
        if (value >= 0) {
          codes.push_back(value);
        }
        apply_sgr(codes, fg, bg, bold);
        i = j + 1;
        continue;
      }
      const auto b = static_cast<unsigned char>(line[i]);
      // The first byte of a UTF-8 character tells its length: "─" starts with 0xE2, so three bytes
      // go into one cell.
      const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
      // Bold selects the bright colour: 6 with bold becomes 14, the yellow that the tests expect.
      row.push_back(PaneCell{line.substr(i, len), bold && fg < 8 ? fg + 8 : fg, bg});
      i += len;
    }
    // Captured lines can be shorter than the pane, so they are filled up to let callers index each
    // column.
    while (static_cast<int>(row.size()) < cols) {
      row.push_back(PaneCell{" ", 7, 0});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The socket name is built from the process number and the object's address, which gives each
// session a tmux server of its own.
TmuxSession::TmuxSession(const std::string& dir, const std::string& shell_command, int cols,
                         int rows)
    : socket_("fretpad-test-" + std::to_string(getpid()) + "-" +
              std::to_string(reinterpret_cast<std::uintptr_t>(this) % 100000)) {
  // The options go in a configuration file so that the pane has its full
  // size and keeps its last screen from the very start.
  const std::string conf = dir + "/.tmux-test.conf";
  run("printf 'set -g status off\\nset -g remain-on-exit on\\nset -g default-terminal "
      "tmux-256color\\n' > " +
      quote(conf));
  tmux("-f " + quote(conf) + " new-session -d -s t -x " + std::to_string(cols) + " -y " +
       std::to_string(rows) + " -c " + quote(dir) + " " + quote(shell_command));
}

TmuxSession::~TmuxSession() { tmux("kill-server"); }

std::string TmuxSession::tmux(const std::string& args) {
  // Error messages are thrown away, so a failed command comes back as empty text.
  return run("tmux -L " + socket_ + " " + args + " 2>/dev/null");
}

void TmuxSession::keys(const std::vector<std::string>& names) {
  for (const std::string& k : names) {
    // Without -l tmux reads names such as Enter or BSpace as keys; text() passes -l to have the
    // same letters typed one by one.
    tmux("send-keys -t t " + quote(k));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

void TmuxSession::text(const std::string& literal) {
  tmux("send-keys -t t -l " + quote(literal));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

void TmuxSession::resize(int cols, int rows) {
  tmux("resize-window -t t -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

std::vector<std::string> TmuxSession::rows() {
  std::vector<std::string> out;
  std::istringstream in(tmux("capture-pane -p -t t"));
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    out.push_back(line);
  }
  return out;
}

PaneRows TmuxSession::cells() { return parse_capture(tmux("capture-pane -p -e -t t"), 80); }

bool TmuxSession::wait_until(const std::function<bool()>& done,
                             std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // One last look after the deadline counts a condition that became true during the final sleep.
  return done();
}

bool TmuxSession::wait_for_text(const std::string& needle, std::chrono::milliseconds timeout) {
  // The needle must fit on one row, since rows are searched one at a time.
  return wait_until(
      [&] {
        for (const std::string& r : rows()) {
          if (r.find(needle) != std::string::npos) {
            return true;
          }
        }
        return false;
      },
      timeout);
}

// rfind with position 0 only tests whether the output starts with "1", so the line end after it
// does not matter.
bool TmuxSession::pane_dead() { return tmux("display -p -t t '#{pane_dead}'").rfind("1", 0) == 0; }

int TmuxSession::pane_pid() {
  const std::string pid = tmux("display -p -t t '#{pane_pid}'");
  return pid.empty() ? 0 : std::stoi(pid);
}

std::string TmuxSession::dump() {
  std::string out;
  for (const std::string& r : rows()) {
    out += r + "\n";
  }
  return out;
}

}  // namespace fretpad::terminal
