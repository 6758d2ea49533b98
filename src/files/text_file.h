// Reading and writing whole files. A file is replaced by writing a temporary
// file beside it and renaming it over the old one, so a failed write leaves
// what was there untouched.
#pragma once

#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace fretpad {

// A buffered reader over a file descriptor, read in large blocks.
class FdReadBuf : public std::streambuf {
 public:
  explicit FdReadBuf(int fd, bool owns_fd);
  ~FdReadBuf() override;
  FdReadBuf(const FdReadBuf&) = delete;
  FdReadBuf& operator=(const FdReadBuf&) = delete;

 protected:
  int_type underflow() override;

 private:
  int fd_;
  bool owns_fd_;
  std::unique_ptr<char[]> buffer_;
};

// Opens a regular file (or a pipe) for reading; "-" is standard input.
// Throws FileError when it cannot be opened or is a directory.
std::unique_ptr<FdReadBuf> open_for_reading(const std::string& path);

// Writes bytes as the new content of path; throws FileError on any failure,
// in which case path is as it was and no temporary file is left.
void replace_file(const std::string& path, std::string_view bytes);

// Creates path with bytes only if no file of that name exists (mode 0600).
// False when the name is taken; throws FileError on other failures.
bool create_new_file(const std::string& path, std::string_view bytes);

// Joins lines, each ended by CR LF.
std::string crlf_lines(const auto& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace fretpad
