/*
 * Finds the help file, reads it through RecordReader and pages it to the screen. help_command ties
 * the steps together: the program's directory yields the list of places, the first one that opens
 * becomes the text, and a null result becomes a message instead of pages.
 */
#include "files/help_viewer.h"

#include <unistd.h>

#include <climits>

#include "editor/message_box.h"
#include "files/file_commands.h"
#include "files/file_error.h"
#include "files/record_reader.h"

#ifndef FRETPAD_HELP_FROM_BINDIR
#define FRETPAD_HELP_FROM_BINDIR "../share/fretpad"
#endif

namespace fretpad {

std::vector<std::string> help_file_places(const std::string& program_dir) {
  const std::string name(kHelpFileName);
  std::vector<std::string> places{name};
  if (!program_dir.empty()) {
    // With "/usr/bin" and the default macro these are "/usr/bin/fretpad.hlp" and
    // "/usr/bin/../share/fretpad/fretpad.hlp".
    places.push_back(program_dir + "/" + name);
    places.push_back(program_dir + "/" FRETPAD_HELP_FROM_BINDIR "/" + name);
  }
  return places;
}

std::unique_ptr<FdReadBuf> open_help_file(const std::string& program_dir) {
  for (const std::string& place : help_file_places(program_dir)) {
    try {
      return open_for_reading(place);
    } catch (const FileError&) {
      // not there or not readable: try the next place
    }
  }
  return nullptr;
}

std::string program_directory() {
  char path[PATH_MAX];
  // readlink adds no terminating null, so n is the only mark of where the path ends. A result that
  // fills the buffer may be cut short and counts as unknown.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) {
    return {};
  }
  const std::string exe(path, static_cast<std::size_t>(n));
  const auto slash = exe.rfind('/');
  if (slash == std::string::npos) {
    return {};
  }
  // A program directly under the root has its slash at 0, where substr would give "", the value
  // that means unknown.
  return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

void show_help_text(Console& con, std::streambuf& text) {
  RecordReader reader(text);
  Screen& screen = con.screen();
  for (;;) {
    int shown = 0;
    // Declared outside the inner loop because only the last record of a page is compared with the
    // end record. A "~" as fifth record is printed and reading goes on to the twentieth.
    std::string record;
    while (shown < kHelpPageRecords && !reader.at_end()) {
      record = reader.read_text_record();
      screen.print(record);
      screen.newline();
      ++shown;
    }
    key_wait(con);
    // A text that ends without its end record stops at its last page.
    if (shown < kHelpPageRecords || record == kHelpEndRecord || reader.at_end()) {
      return;
    }
  }
}

void help_command(Console& con) {
  con.screen().clear();
  const std::unique_ptr<FdReadBuf> file = open_help_file(program_directory());
  if (!file) {
    show_message(con, "No help file found.");
    return;
  }
  show_help_text(con, *file);
}

}  // namespace fretpad
