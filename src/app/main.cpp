/*
 * Runs a batch command when there are arguments, or else the interactive program on a terminal
 * console. The session lives outside the try blocks so that the handlers can still rescue its work
 * after run_program has been unwound. Messages collect in farewell and are printed only once the
 * console has been restored and destroyed.
 */
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/program.h"
#include "console/signals.h"
#include "console/terminal_console.h"

int main(int argc, char** argv) {
  // This tests presence, not value: a batch status of 0 ends the program here too.
  if (const auto status = fretpad::run_command_line(argc, argv)) {
    return *status;
  }
  fretpad::Session session;
  std::string farewell;
  int status = 0;
  try {
    fretpad::TerminalConsole con;
    try {
      fretpad::run_program(con, session);
    } catch (const fretpad::InputEnded&) {
      // A signal, or input that has gone: keep the work, then leave quietly.
      farewell = fretpad::rescue_unsaved_work(session);
      const int signal = fretpad::quit_signal_received();
      // SIGTERM, number 15, gives 143; input that merely ended gives 0.
      status = signal != 0 ? 128 + signal : 0;
    } catch (const std::exception& e) {
      farewell = fretpad::rescue_unsaved_work(session);
      farewell += (farewell.empty() ? "" : "\n") + std::string("fretpad: ") + e.what();
      status = 1;
    }
    con.restore();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fretpad: %s\n", e.what());
    return 1;
  }
  if (!farewell.empty()) {
    std::fprintf(stderr, "%s\n", farewell.c_str());
  }
  return status;
}
