#include "console/terminal_console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "console/cp437.h"
#include "console/key_decode.h"
#include "console/printer.h"
#include "console/signals.h"

// Functions only: ncurses' macros of the same names (clear, erase, move, ...)
// would rewrite the program's own identifiers.
#define NCURSES_NOMACROS
#include <curses.h>

namespace fretpad {

namespace {

// The console palette in ANSI order, the one table both the screen and the
// exit text use: the console's blue (1) is ANSI's 4, its brown (6) ANSI's yellow.
constexpr std::array<short, 16> kAnsiColour = {
    COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
    COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
    COLOR_BLACK + 8, COLOR_BLUE + 8,    COLOR_GREEN + 8,  COLOR_CYAN + 8,
    COLOR_RED + 8,   COLOR_MAGENTA + 8, COLOR_YELLOW + 8, COLOR_WHITE + 8,
};

// Long enough that an idle wait costs nothing, short enough that a quit
// signal arriving just before a wait begins is seen promptly.
constexpr int kWaitSliceMs = 100;
// Early empty reads in a row, with the kernel saying input is there or gone,
// before the input counts as ended (one could be a key arriving just then).
constexpr int kEmptyReadsForEnd = 3;

bool terminal_too_small() { return LINES < kScreenRows || COLS < kScreenCols; }

// ---- colours ----------------------------------------------------------------

// Pair 0 is the terminal's own default colours, so pairs start at 1.
int pair_number(int fg_colour, int bg, int colours) { return 1 + bg * colours + fg_colour; }

int start_colours() {
  if (!has_colors() || start_color() == ERR || COLORS < 8) {
    return 0;
  }
  const int colours = COLORS >= 16 ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < colours; ++fg) {
      const int pair = pair_number(fg, bg, colours);
      if (pair < COLOR_PAIRS) {
        init_pair(static_cast<short>(pair), kAnsiColour[fg], kAnsiColour[bg]);
      }
    }
  }
  return colours;
}

struct CellStyle {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  bool blank = false;  // shown as a blank of the background
};

CellStyle style_of(const Cell& cell, int colours) {
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  CellStyle style;
  style.attrs = (cell.fg & 16) != 0 ? A_BLINK : A_NORMAL;
  if (colours == 0) {
    style.attrs |= (bg != 0 ? A_REVERSE : A_NORMAL) | (fg >= 8 ? A_BOLD : A_NORMAL);
    return style;
  }
  int fg_colour = fg;
  if (colours == 8 && fg >= 8) {
    style.attrs |= A_BOLD;
    fg_colour = fg - 8;
  }
  const int pair = pair_number(fg_colour, bg, colours);
  if (pair < COLOR_PAIRS) {
    style.pair = static_cast<short>(pair);
    return style;
  }
  // An 8-colour terminal with 64 pairs lacks only light grey on light grey,
  // which looks the same as a blank on light grey.
  const int blank_pair = pair_number(0, bg, colours);
  if (fg_colour == bg && blank_pair < COLOR_PAIRS) {
    style.pair = static_cast<short>(blank_pair);
    style.blank = true;
  }
  return style;
}

// ---- drawing ----------------------------------------------------------------

cchar_t to_cchar(const Cell& cell, int colours) {
  const CellStyle style = style_of(cell, colours);
  const wchar_t glyph = style.blank ? L' ' : static_cast<wchar_t>(cp437_to_unicode(cell.ch));
  const wchar_t text[2] = {glyph, L'\0'};
  cchar_t out{};
  setcchar(&out, text, style.attrs, style.pair, nullptr);
  return out;
}

void draw_grid(const Screen& screen, int colours) {
  std::array<cchar_t, kScreenCols> line{};
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      line[static_cast<std::size_t>(col - 1)] = to_cchar(screen.at(row, col), colours);
    }
    // The n-string call leaves the cursor alone, so the bottom-right cell
    // cannot scroll the window.
    mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), kScreenCols);
  }
  wmove(stdscr, std::clamp(screen.row(), 1, kScreenRows) - 1,
        std::clamp(screen.col(), 1, kScreenCols) - 1);
  curs_set(1);
}

// Lines of at most width columns where the words allow; a word is never split.
std::vector<std::string> wrap_words(const std::vector<std::string>& words, int width) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

void draw_size_notice() {
  werase(stdscr);
  const std::string size = std::to_string(COLS) + " x " + std::to_string(LINES);
  std::vector<std::string> lines =
      wrap_words({"FRETPAD", "needs", "a", "terminal", "of", "at", "least", "80 x 25."}, COLS);
  for (const std::string& line :
       wrap_words({"Please", "enlarge", "the", "window", "(now " + size + ")."}, COLS)) {
    lines.push_back(line);
  }
  const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int length = static_cast<int>(lines[i].size());
    mvwaddnstr(stdscr, top + static_cast<int>(i), std::max(0, (COLS - length) / 2),
               lines[i].c_str(), std::min(length, COLS));
  }
  curs_set(0);
}

// ---- input ------------------------------------------------------------------

std::string quit_message(int sig) {
  switch (sig) {
    case SIGINT:
      return "interrupted (SIGINT)";
    case SIGTERM:
      return "asked to stop (SIGTERM)";
    case SIGHUP:
      return "the terminal hung up (SIGHUP)";
    default:
      return "stopped by signal " + std::to_string(sig);
  }
}

void throw_if_quit_signal() {
  if (const int sig = quit_signal_received()) {
    throw InputEnded(quit_message(sig));
  }
}

// After a read that found nothing: whether the kernel reports standard input
// as readable or hung up, which means that read hit the end.
bool input_readable_or_gone() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) <= 0) {
    return false;
  }
  return (input.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// ---- the exit screen ----------------------------------------------------------

bool is_blank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

int last_text_row(const Screen& screen) {
  for (int row = kScreenRows; row >= 1; --row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      if (!is_blank(screen.at(row, col).ch)) {
        return row;
      }
    }
  }
  return 0;
}

// The last column that shows anything: a blank shows its background in colour.
int last_shown_col(const Screen& screen, int row, bool colour) {
  int col = kScreenCols;
  while (col >= 1 && is_blank(screen.at(row, col).ch) && (!colour || screen.at(row, col).bg == 0)) {
    --col;
  }
  return col;
}

std::string sgr_for(const Cell& cell) {
  const int fg = kAnsiColour[cell.fg & 15];
  const int bg = kAnsiColour[cell.bg & 7];
  std::string out = "\x1b[0;";
  if ((cell.fg & 16) != 0) {
    out += "5;";
  }
  out += std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8) + ";" + std::to_string(40 + bg) + "m";
  return out;
}

}  // namespace

std::string exit_screen_text(const Screen& screen, bool colour) {
  std::string out;
  const int rows = last_text_row(screen);
  for (int row = 1; row <= rows; ++row) {
    const Cell* style = nullptr;
    const int cols = last_shown_col(screen, row, colour);
    for (int col = 1; col <= cols; ++col) {
      const Cell& cell = screen.at(row, col);
      if (colour && (style == nullptr || style->fg != cell.fg || style->bg != cell.bg)) {
        out += sgr_for(cell);
        style = &cell;
      }
      append_utf8(out, cp437_to_unicode(cell.ch));
    }
    if (colour) {
      out += "\x1b[0m";
    }
    out += '\n';
  }
  return out;
}

TerminalConsole::TerminalConsole() {
  // Before ncurses starts: it leaves SIGINT and SIGTERM alone once they have handlers.
  install_quit_signal_handlers();
  std::setlocale(LC_ALL, "");
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    throw std::runtime_error("cannot use this terminal (is TERM set to a known type?)");
  }
  active_ = true;
  cbreak();  // not raw(): Ctrl-C must still raise SIGINT
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  colours_ = start_colours();
  too_small_ = terminal_too_small();
}

TerminalConsole::~TerminalConsole() {
  try {
    restore();
  } catch (...) {
    // Nothing more can be done for the terminal on the way out.
  }
}

Key TerminalConsole::wait_key() { return *next_key(std::nullopt); }

std::optional<Key> TerminalConsole::poll_key(int timeout_ms) {
  return next_key(Clock::now() + std::chrono::milliseconds(std::max(0, timeout_ms)));
}

void TerminalConsole::present() {
  if (active_) {
    show();
  }
}

bool TerminalConsole::send_to_printer(std::string_view text) { return lp_print(text); }

double TerminalConsole::random_unit() {
  // 53 random bits scaled by 2^-53: never 1.0, which a distribution may round to.
  return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

void TerminalConsole::restore() {
  if (!active_) {
    return;
  }
  active_ = false;
  endwin();
  const bool to_terminal = isatty(STDOUT_FILENO) != 0;
  std::string text = exit_screen_text(screen(), to_terminal);
  if (to_terminal) {
    // Where the terminal leaves its cursor after full-screen mode varies
    // (the bottom row on some); the last screen goes back where it stood.
    text.insert(0, "\x1b[H\x1b[2J");
    text += "\x1b[?25h";  // the cursor shows again whatever the last screen did
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::optional<Key> TerminalConsole::next_key(std::optional<Clock::time_point> deadline) {
  if (!active_) {
    throw InputEnded("the terminal has been given back");
  }
  show();
  for (;;) {
    throw_if_quit_signal();
    int wait_ms = kWaitSliceMs;
    if (deadline) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
      wait_ms = static_cast<int>(std::clamp<long long>(left.count(), 0, kWaitSliceMs));
    }
    wtimeout(stdscr, wait_ms);
    std::wint_t code = 0;
    const Clock::time_point start = Clock::now();
    const int status = wget_wch(stdscr, &code);
    if (status != ERR) {
      empty_reads_ = 0;
      if (const std::optional<Key> key = take_input(status, code)) {
        return key;
      }
    } else {
      throw_if_quit_signal();
      note_empty_read(wait_ms, Clock::now() - start);
      // A resize signal cuts the wait short without a KEY_RESIZE; an update
      // lets ncurses take in the new size and queue one.
      doupdate();
    }
    if (deadline && Clock::now() >= *deadline) {
      return std::nullopt;
    }
  }
}

std::optional<Key> TerminalConsole::take_input(int status, std::wint_t code) {
  if (status == KEY_CODE_YES && code == static_cast<std::wint_t>(KEY_RESIZE)) {
    on_resize();
    return std::nullopt;
  }
  if (too_small_) {
    return std::nullopt;  // keys typed at the size notice are dropped
  }
  return decode_key(status, code);
}

// get_wch gives ERR at once, every time, once input has ended; a wait that
// took its full time was only a wait, but one cut short with the kernel
// reporting input there or gone is the end, and looping on it would spin.
void TerminalConsole::note_empty_read(int waited_ms, Clock::duration took) {
  const bool early = waited_ms == 0 || took < std::chrono::milliseconds(waited_ms) / 2;
  if (!early || !input_readable_or_gone()) {
    empty_reads_ = 0;
    return;
  }
  if (++empty_reads_ >= kEmptyReadsForEnd) {
    throw InputEnded("standard input has ended or the terminal has gone");
  }
}

void TerminalConsole::on_resize() {
  too_small_ = terminal_too_small();
  werase(stdscr);
  clearok(curscr, TRUE);  // the terminal may have moved or dropped what it showed
  show();
}

void TerminalConsole::show() {
  if (too_small_) {
    draw_size_notice();
  } else {
    draw_grid(screen(), colours_);
  }
  wrefresh(stdscr);
}

}  // namespace fretpad
