/*
 * Reads a line key by key and then cuts the answer out of it. Each echoed character is remembered
 * with its screen position, so it can be erased after the text has wrapped or the screen has
 * scrolled. The asking functions draw the box first, since that places the cursor for the prompt,
 * and restore the colours before they return.
 */
#include "editor/line_input.h"

#include <vector>

#include "editor/message_box.h"
#include "model/number_text.h"

namespace fretpad {

namespace {

struct Echo {
  int row;
  int col;
  long scrolls;  // the screen's scroll count when the character was echoed
};

void erase_last(Screen& s, std::string& typed, std::vector<Echo>& echoes) {
  if (typed.empty()) {
    return;
  }
  const Echo e = echoes.back();
  echoes.pop_back();
  typed.pop_back();
  // A character echoed on row 25 at scroll count 3 stands on row 23 once the count is 5. Below row
  // 1 it has left the screen, so it is only dropped from the typed text.
  const int row = e.row - static_cast<int>(s.scroll_count() - e.scrolls);
  if (row >= 1) {
    s.poke(row, e.col, ' ');
    s.locate(row, e.col);
  }
}

}  // namespace

std::string line_input(Console& con, std::string_view prompt, bool question_mark) {
  Screen& s = con.screen();
  if (!prompt.empty()) {
    s.print(prompt);
  }
  if (question_mark) {
    s.print("? ");
  }
  std::string typed;
  std::vector<Echo> echoes;
  for (;;) {
    const Key k = con.wait_key();
    if (k == keys::kEnter) {
      s.newline();
      return typed;
    }
    if (k == keys::kBackspace || k == keys::kLeft) {
      erase_last(s, typed, echoes);
    } else if (k == keys::kEsc) {
      while (!typed.empty()) {
        erase_last(s, typed, echoes);
      }
    } else if (!k.extended() && k.ch >= 32 && typed.size() < kMaxTypedLength) {
      // The position is taken before printing moves the cursor. Typed text and echoes grow and
      // shrink together.
      echoes.push_back(Echo{s.row(), s.col(), s.scroll_count()});
      typed += static_cast<char>(k.ch);
      s.print(std::string_view(&typed.back(), 1));
    }
  }
}

std::string text_answer(std::string_view typed) {
  const auto start = typed.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) {
    return {};
  }
  typed.remove_prefix(start);
  if (typed.front() == '"') {
    typed.remove_prefix(1);
    // A missing closing quote takes the rest of the line.
    return std::string(typed.substr(0, typed.find('"')));
  }
  // "12,5" gives "12"; blanks before the comma stay.
  return std::string(typed.substr(0, typed.find(',')));
}

double number_answer(std::string_view typed) {
  return leading_number(text_answer(typed)).value_or(0.0);
}

std::string ask_text(Console& con, std::string_view prompt) {
  draw_message_box(con);
  const std::string typed = line_input(con, prompt, true);
  set_normal_colors(con);
  return text_answer(typed);
}

double ask_number(Console& con, std::string_view prompt, bool question_mark) {
  draw_message_box(con);
  const std::string typed = line_input(con, prompt, question_mark);
  set_normal_colors(con);
  return number_answer(typed);
}

}  // namespace fretpad
