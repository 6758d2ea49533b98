#include "console/signals.h"

#include <csignal>
#include <initializer_list>

namespace fretpad {

namespace {

volatile std::sig_atomic_t g_quit_signal = 0;

void note_quit_signal(int sig) { g_quit_signal = sig; }

void set_action(int sig, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a key wait blocked in the kernel must wake up with EINTR
  // so that it sees the flag at once.
  action.sa_flags = 0;
  sigaction(sig, &action, nullptr);
}

}  // namespace

void install_quit_signal_handlers() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    set_action(sig, note_quit_signal);
  }
  // A printer that quits early must show as a failed write, not end the program.
  set_action(SIGPIPE, SIG_IGN);
  // A file-size limit must show as EFBIG from write, so that a save can report it.
  set_action(SIGXFSZ, SIG_IGN);
}

int quit_signal_received() { return g_quit_signal; }

}  // namespace fretpad
