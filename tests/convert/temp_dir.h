// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace fretpad {

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X's inside pattern itself, so path_ is taken from it after the call;
    // without a directory no test can go on, hence the abort.
    std::string pattern = (std::filesystem::temp_directory_path() / "fretpad-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, which would end the
    // program from a destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same directory while the other object still used it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string path(std::string_view name) const { return (path_ / name).string(); }

  std::string write(std::string_view name, std::string_view bytes) const {
    // The unnamed stream is closed when this statement ends, so the bytes are written out before
    // the path is returned.
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }

  std::string read(std::string_view name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  bool exists(std::string_view name) const { return std::filesystem::exists(path_ / name); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                  std::filesystem::directory_iterator()));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace fretpad
