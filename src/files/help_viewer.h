// The help viewer: the help file shown twenty records a page until a page
// ends with the record "~".
#pragma once

#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "files/text_file.h"

namespace fretpad {

inline constexpr std::string_view kHelpFileName = "fretpad.hlp";
inline constexpr std::string_view kHelpEndRecord = "~";
inline constexpr int kHelpPageRecords = 20;

// Where the help file is looked for, in order: the current directory, beside
// the program (the build tree), and the installed copy. program_dir may be
// empty when the program's place is unknown.
std::vector<std::string> help_file_places(const std::string& program_dir);
// The first of those places that can be read, or null.
std::unique_ptr<FdReadBuf> open_help_file(const std::string& program_dir);
// The directory of the running program, or "" when it cannot be found.
std::string program_directory();

// Shows the help text page by page, with a key wait after each page.
void show_help_text(Console& con, std::streambuf& text);

}  // namespace fretpad
