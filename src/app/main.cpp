#include <cstdio>

#include "app/program.h"
#include "console/terminal_console.h"

int main() {
  fretpad::Session session;
  try {
    fretpad::TerminalConsole con;
    try {
      fretpad::run_program(con, session);
    } catch (const fretpad::InputEnded&) {
      // The terminal or its input has gone; leave quietly with the terminal restored.
    }
    con.restore();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fretpad: %s\n", e.what());
    return 1;
  }
  return 0;
}
