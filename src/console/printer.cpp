#include "console/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace fretpad {

namespace {

// While it lives, a printer that stops reading shows as EPIPE from write
// rather than ending the program, whatever the program did with SIGPIPE.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &saved_);
  }
  ~SigpipeIgnored() { sigaction(SIGPIPE, &saved_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction saved_ = {};
};

// lp reads the pipe as its standard input; its messages go nowhere, since
// the terminal belongs to the screen while the program runs.
bool prepare_child_files(posix_spawn_file_actions_t& actions, int read_end) {
  return posix_spawn_file_actions_adddup2(&actions, read_end, STDIN_FILENO) == 0 &&
         posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
         posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0;
}

// lp must not inherit the program's ignored signals or blocked mask.
bool prepare_child_signals(posix_spawnattr_t& attr) {
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  sigset_t none;
  sigemptyset(&none);
  return posix_spawnattr_setsigdefault(&attr, &defaults) == 0 &&
         posix_spawnattr_setsigmask(&attr, &none) == 0 &&
         posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;
}

// Starts lp reading from read_end; -1 when it could not be started.
pid_t spawn_lp(int read_end) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    return -1;
  }
  if (posix_spawnattr_init(&attr) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  pid_t pid = -1;
  char name[] = "lp";
  char* argv[] = {name, nullptr};
  if (!prepare_child_files(actions, read_end) || !prepare_child_signals(attr) ||
      posix_spawnp(&pid, name, &actions, &attr, argv, environ) != 0) {
    pid = -1;
  }
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;  // EPIPE: lp ended before it had read everything
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool exited_cleanly(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool lp_print(std::string_view text) {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    return false;
  }
  const pid_t pid = spawn_lp(pipe_fds[0]);
  close(pipe_fds[0]);
  if (pid < 0) {
    close(pipe_fds[1]);
    return false;
  }
  bool written = false;
  {
    SigpipeIgnored guard;
    written = write_all(pipe_fds[1], text);
  }
  close(pipe_fds[1]);  // lp sees the end of its input
  const bool exited = exited_cleanly(pid);
  return written && exited;
}

}  // namespace fretpad
