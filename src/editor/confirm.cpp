/*
 * Asks again after each answer other than a lone y or n, so an empty reply or "yes" neither
 * confirms nor declines.
 */
#include "editor/confirm.h"

#include <algorithm>
#include <string>

#include "editor/line_input.h"

namespace fretpad {

bool confirm(Console& con) {
  for (;;) {
    std::string answer = ask_text(con, "sure (y/n) ");
    std::transform(answer.begin(), answer.end(), answer.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (answer == "y") {
      return true;
    }
    if (answer == "n") {
      return false;
    }
  }
}

}  // namespace fretpad
