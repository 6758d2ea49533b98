/*
 * Paints a whole screen from the top down, and the work state is only read. Each row is printed at
 * the cursor and ended with a newline, so a row's place depends on how many rows came before it.
 * The title and a blank row come first, then the chosen screen's own part, then the shared block
 * of rule lines, command bars and screen labels. A helper that changes the colours puts light grey
 * on black back before its row ends, and the next helper relies on that.
 */
#include "editor/editor_screens.h"

#include <algorithm>
#include <span>
#include <string>

#include "console/palette.h"
#include "model/number_text.h"

namespace fretpad {

namespace {

constexpr std::size_t kBandWidth = 78;  // rule lines, bars and the tab strip; 79-80 stay black

// A command bar alternates key labels with the rest of their words.
struct BarPiece {
  std::string_view text;
  bool key_label;
};
using Bar = std::span<const BarPiece>;

constexpr BarPiece kEditTabTop[] = {
    {"(A-F)", true}, {"Choose line   ", false}, {"(+/-)", true}, {"Line up/down     ", false},
    {"(X)", true},   {"Put Note    ", false},   {"(M)", true},   {"Cancel    ", false},
    {"(H)", true},   {"elp   ", false}};
constexpr BarPiece kEditTabBottom[] = {{"(Q)", true},   {"uit     ", false},
                                       {"(W)", true},   {"ait!     ", false},
                                       {"(1-3)", true}, {"Switch screens", false}};
constexpr BarPiece kZztCodeTop[] = {
    {"(R)", true}, {"add Rest   ", false},       {"(P)", true}, {"rint zzt code     ", false},
    {"(W)", true}, {"ait!    ", false},          {"(Q)", true}, {"uit     ", false},
    {"(H)", true}, {"elp               ", false}};
constexpr BarPiece kZztCodeBottom[] = {
    {"(1-3)", true}, {"Switch screens       ", false}, {"(B)", true}, {"lock change", false}};
constexpr BarPiece kFileMenuTop[] = {
    {"(N)", true}, {"ew         ", false},        {"(S)", true}, {"ave        ", false},
    {"(L)", true}, {"oad        ", false},        {"(Q)", true}, {"uit        ", false},
    {"(H)", true}, {"elp                ", false}};
constexpr BarPiece kFileMenuBottom[] = {
    {"(1-3)", true}, {"Switch screens     ", false}, {"(Z)", true}, {"save zzt code     ", false},
    {"(V)", true},   {"save tab     ", false},       {"(W)", true}, {"ait !         ", false}};

constexpr std::string_view kScreenLabels[] = {" Edit Tab ", " Zzt code ", " File menu "};

// Ends a row in the normal colours, so that a row brought in by scrolling
// is black like the cleared screen.
void end_row(Screen& s) {
  s.set_color(kLightGrey, kBlack);
  s.newline();
}

void empty_rows(Screen& s, int count) {
  for (int i = 0; i < count; ++i) {
    s.newline();
  }
}

void title_row(Screen& s) {
  s.set_color(kRed, kBlack);
  s.print(std::string(21, ' ') + "\x02 FRETPAD by the FRETPAD project \x02");
  end_row(s);
}

void rule_line(Screen& s) {
  s.set_color(kGreen, kBlue);
  s.print(std::string(kBandWidth, '\xCD'));
  end_row(s);
}

void stripe(Screen& s) {
  s.set_color(kLightGrey, kBlue);
  s.print(std::string(kBandWidth, ' '));
  end_row(s);
}

// A bar shorter than the band is filled up with the band's blue.
void command_bar(Screen& s, Bar bar) {
  std::size_t width = 0;
  for (const BarPiece& piece : bar) {
    if (piece.key_label) {
      s.set_color(kYellow, kRed);
    } else {
      s.set_color(kLightGrey, kBlue);
    }
    // The text may be of any length, so the width is summed here to find how much of the band is
    // left.
    s.print(piece.text);
    width += piece.text.size();
  }
  s.set_color(kLightGrey, kBlue);
  // The lower Edit Tab bar is 42 characters wide and gets 36 blanks. The cap at kBandWidth keeps
  // the unsigned subtraction from wrapping round to a huge count if a bar is wider than the band.
  s.print(std::string(kBandWidth - std::min<std::size_t>(width, kBandWidth), ' '));
  end_row(s);
}

void tab_strip(Screen& s, int screen) {
  for (int i = 1; i <= 3; ++i) {
    if (i == screen) {
      s.set_color(kYellow, kCyan);
    } else {
      s.set_color(kLightGrey, kBlue);
    }
    s.print(kScreenLabels[i - 1]);
  }
  s.set_color(kLightGrey, kBlue);
  // The three labels take 10, 10 and 11 columns, and 47 blanks bring the row to the 78 of the
  // band. A change to a label's length needs a matching change here.
  s.print(std::string(47, ' '));
  end_row(s);
}

// Rows 16 to 22, which follow the screen's own rows wherever they end.
void bottom_rows(Screen& s, int screen, Bar top, Bar bottom) {
  rule_line(s);
  command_bar(s, top);
  stripe(s);
  command_bar(s, bottom);
  stripe(s);
  tab_strip(s, screen);
  rule_line(s);
}

// Only the label of the current string line is green. The other labels keep the light grey left by
// the row before.
void string_line_row(Screen& s, const WorkState& w, int string_line) {
  if (string_line == w.current_string_line) {
    s.set_color(kGreen, kBlack);
  }
  const char label[] = {static_cast<char>('A' + string_line - 1), kLineChar};
  s.print(std::string_view(label, 2));
  s.set_color(kLightGrey, kBlack);
  // The grid is drawn up to and including next_position, so with next_position at 4 the cells 1 to
  // 4 appear. Once it passes kPositions, the limit keeps tab_cell within the grid.
  const int last = std::min(w.next_position, kPositions);
  for (int position = 1; position <= last; ++position) {
    s.print(kLineText);
    s.print(tab_cell(w, position, string_line).text);
  }
  if (string_line < kStringLines) {
    s.print(" ");
  }
  s.newline();
}

void edit_tab_rows(Screen& s, const WorkState& w) {
  for (int line = 1; line <= kStringLines; ++line) {
    string_line_row(s, w, line);
  }
  // Six string lines and seven empty rows fill rows 3 to 15, provided no string line wraps, which
  // puts the bottom part at row 16.
  empty_rows(s, 7);
  bottom_rows(s, kEditTabScreen, kEditTabTop, kEditTabBottom);
}

void zzt_code_rows(Screen& s, const WorkState& w) {
  s.newline();
  s.print("Zzt code :");
  s.newline();
  s.newline();
  const CodeBlock& block = current_code_block(w);
  // Every editor line gets its row, even an empty one, so the block number and the bars below do
  // not move as code is added.
  for (int line = 1; line <= kEditorLines; ++line) {
    s.print("   #PLAY ");
    s.print(code_line(block, line));
    s.newline();
  }
  s.newline();
  s.print("BLOCK #");
  s.print(number_text(w.current_block));
  s.newline();
  bottom_rows(s, kZztCodeScreen, kZztCodeTop, kZztCodeBottom);
}

void file_menu_rows(Screen& s) {
  empty_rows(s, 2);
  s.print("FILE MENU :");
  s.newline();
  // Two empty rows, the heading and these ten make the same 13 rows as on the Edit Tab screen.
  empty_rows(s, 10);
  bottom_rows(s, kFileMenuScreen, kFileMenuTop, kFileMenuBottom);
}

}  // namespace

void draw_current_screen(Console& con, const WorkState& w) {
  Screen& s = con.screen();
  s.set_color(kLightGrey, kBlack);
  s.clear();
  title_row(s);
  s.newline();
  switch (w.current_screen) {
    case kEditTabScreen:
      edit_tab_rows(s, w);
      break;
    case kZztCodeScreen:
      zzt_code_rows(s, w);
      break;
    case kFileMenuScreen:
      file_menu_rows(s);
      break;
    default:
      // A screen number outside the three leaves just the title.
      break;
  }
  s.set_color(kLightGrey, kBlack);
}

}  // namespace fretpad
