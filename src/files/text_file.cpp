/*
 * Reads and writes files through POSIX descriptors and turns failures into FileError with the
 * system's text for the error. open_for_reading hands its descriptor to an FdReadBuf, which closes
 * it unless it is standard input. For writing, replace_file completes a temporary file before the
 * rename, while create_new_file writes under the final name. Where cleanup follows a failure,
 * errno is saved first, because close and unlink may change it.
 */
#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files/file_error.h"

namespace fretpad {

namespace {

constexpr std::size_t kReadBlock = 1 << 16;
// Bytes kept before each new block, so that a reader can put back what it
// looked at even when a pipe delivered it in an earlier read.
constexpr std::size_t kPutBack = 4;

std::string reason_of(int err) { return std::strerror(err); }

// "song.tab" gives ".", "/song.tab" gives "/" and "tabs/song.tab" gives "tabs".
std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// write may accept only part of the bytes: if it takes 6 of 10, the next round offers the last 4.
// A call interrupted by a signal is repeated.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// mkstemp creates its file for the owner alone, so replace_file needs the mode to set afterwards:
// that of the existing file, or 0666 less the umask, which for 022 is 0644. The umask can be read
// only by setting it, hence the two calls.
mode_t new_file_mode(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    return st.st_mode & 07777;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Syncing the directory makes the rename itself durable. A failure is not reported, as the new
// file is already in place.
void sync_directory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

FdReadBuf::FdReadBuf(int fd, bool owns_fd)
    : fd_(fd), owns_fd_(owns_fd), buffer_(new char[kPutBack + kReadBlock]) {}

FdReadBuf::~FdReadBuf() {
  if (owns_fd_) {
    ::close(fd_);
  }
}

FdReadBuf::int_type FdReadBuf::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  // The last bytes read move to just before the new block. After a short read the two ranges can
  // overlap, which is why memmove is used. On the first call there is nothing to keep.
  const auto keep = std::min(static_cast<std::size_t>(gptr() - eback()), kPutBack);
  char* const block = buffer_.get() + kPutBack;
  if (keep > 0) {
    std::memmove(block - keep, gptr() - keep, keep);
  }
  ssize_t n;
  do {
    n = ::read(fd_, block, kReadBlock);
  } while (n < 0 && errno == EINTR);
  // The maximum keeps the end from falling before the start when read returns -1. The kept bytes
  // can still be put back at the end of the text.
  setg(block - keep, block, block + std::max<ssize_t>(n, 0));
  if (n <= 0) {
    return traits_type::eof();  // a read error ends the text like its end does
  }
  return traits_type::to_int_type(*gptr());
}

std::unique_ptr<FdReadBuf> open_for_reading(const std::string& path) {
  if (path == "-") {
    return std::make_unique<FdReadBuf>(STDIN_FILENO, false);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw FileError(path, reason_of(errno));
  }
  struct stat st {};
  // Opening a directory read-only succeeds, so it has to be ruled out here. If fstat fails, st is
  // still zero, S_ISDIR is false and errno gives the reason.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    throw FileError(path, reason_of(err));
  }
  return std::make_unique<FdReadBuf>(fd, true);
}

void replace_file(const std::string& path, std::string_view bytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    throw FileError(path, reason_of(EISDIR));
  }
  const mode_t mode = new_file_mode(path);
  // mkstemp writes the chosen name over the X's, so it needs a writable buffer with a terminating
  // null. Keeping the path as prefix puts the file in the same directory, and rename works only
  // within one file system.
  std::vector<char> temp(path.begin(), path.end());
  const std::string suffix = ".tmpXXXXXX";
  temp.insert(temp.end(), suffix.begin(), suffix.end());
  temp.push_back('\0');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    throw FileError(path, reason_of(errno));
  }
  int err = 0;
  // The data is synced before the rename, so that the name does not come to stand for content not
  // yet stored.
  if (!write_all(fd, bytes) || ::fsync(fd) != 0 || ::fchmod(fd, mode) != 0) {
    err = errno;
  }
  if (::close(fd) != 0 && err == 0) {
    err = errno;
  }
  if (err == 0 && ::rename(temp.data(), path.c_str()) != 0) {
    err = errno;
  }
  if (err != 0) {
    ::unlink(temp.data());
    throw FileError(path, reason_of(err));
  }
  sync_directory(directory_of(path));
}

bool create_new_file(const std::string& path, std::string_view bytes) {
  // O_EXCL makes the test for the name and the creation one step, so no other process can create
  // the file in between.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) {
      return false;
    }
    throw FileError(path, reason_of(errno));
  }
  int err = 0;
  if (!write_all(fd, bytes) || ::fsync(fd) != 0) {
    err = errno;
  }
  if (::close(fd) != 0 && err == 0) {
    err = errno;
  }
  if (err != 0) {
    ::unlink(path.c_str());
    throw FileError(path, reason_of(err));
  }
  return true;
}

}  // namespace fretpad
