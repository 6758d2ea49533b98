#include "console/signals.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace fretpad {
namespace {

TEST(QuitSignals, OnlyNoteTheSignalAndWakeABlockedRead) {
  install_quit_signal_handlers();

  std::raise(SIGTERM);
  EXPECT_EQ(quit_signal_received(), SIGTERM);
  std::raise(SIGINT);
  EXPECT_EQ(quit_signal_received(), SIGINT);

  // A read on an empty pipe must end with EINTR when SIGHUP comes; if the
  // handler restarted it, the late write below would end it instead.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pthread_t reader = pthread_self();
  std::atomic<bool> read_returned = false;
  std::thread helper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pthread_kill(reader, SIGHUP);
    for (int i = 0; i < 200 && !read_returned; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!read_returned) {
      const char byte = 'x';
      EXPECT_EQ(write(fds[1], &byte, 1), 1);
    }
  });
  char byte = 0;
  const ssize_t n = read(fds[0], &byte, 1);
  const int read_errno = errno;
  read_returned = true;
  helper.join();
  close(fds[0]);
  close(fds[1]);
  EXPECT_EQ(n, -1);
  EXPECT_EQ(read_errno, EINTR);
  EXPECT_EQ(quit_signal_received(), SIGHUP);
}

TEST(QuitSignals, BrokenPipeAndFileSizeLimitBecomeErrors) {
  install_quit_signal_handlers();
  const int before = quit_signal_received();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  const char byte = 'x';
  EXPECT_EQ(write(fds[1], &byte, 1), -1);  // instead of death by SIGPIPE
  EXPECT_EQ(errno, EPIPE);
  close(fds[1]);
  std::raise(SIGXFSZ);                        // would end the test program if not ignored
  EXPECT_EQ(quit_signal_received(), before);  // neither asks the program to stop
}

}  // namespace
}  // namespace fretpad
