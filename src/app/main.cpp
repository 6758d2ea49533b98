#include <cstdio>

#include "app/command_line.h"
#include "app/program.h"
#include "console/terminal_console.h"

int main(int argc, char** argv) {
  if (const auto status = fretpad::run_command_line(argc, argv)) {
    return *status;
  }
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
