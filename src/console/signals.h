// SIGINT, SIGTERM and SIGHUP only set a flag; the key waits notice it and end
// the program through InputEnded, so the terminal is restored on the way out.
#pragma once

namespace fretpad {

void install_quit_signal_handlers();
// The signal that asked the program to stop, or 0.
int quit_signal_received();

}  // namespace fretpad
