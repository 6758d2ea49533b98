/*
 * Turns a command line into a request, carries it out and gives an exit status.
 * parse_batch_arguments feeds the arguments to a Parser, and run_batch_mode either reports what is
 * wrong with them or goes on to print a text or convert a file. Output to a stream is written in
 * blocks as code lines are finished, while output to a named file is gathered whole first. Failed
 * stream writes travel as WriteFailed to the function that reports them.
 */
#include "convert/batch_mode.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "convert/conversion.h"
#include "convert/conversion_output.h"
#include "files/file_error.h"
#include "files/text_file.h"

namespace fretpad {

namespace {

constexpr std::size_t kOutputBlock = 1 << 16;

constexpr std::string_view kUsage =
    "usage: fretpad [--convert FILE [--rests] [--output OUT] | --help | --version]";

constexpr std::string_view kHelp =
    "usage: fretpad\n"
    "       fretpad --convert FILE [--rests] [--output OUT]\n"
    "       fretpad --help | --version\n"
    "\n"
    "Without arguments fretpad starts its editor in the terminal (80 x 25 or larger).\n"
    "With --convert it turns a tab text file into #PLAY lines for ZZT, as the main\n"
    "menu's \"3\" does when it writes to a file: CR LF line ends, code page 437.\n"
    "\n"
    "  --convert FILE  the tab text file to convert; \"-\" reads standard input\n"
    "  --rests         put the rest \"xxx\" after every note\n"
    "  --output OUT    write to OUT, replacing it whole, instead of standard output\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 a wrong command line.\n";

// Thrown with the errno of a failed write or flush, so that it can leave convert_tab_text through
// the sink and stop the conversion at once.
struct WriteFailed {
  int error;
};

std::string quoted(std::string_view text) {
  std::string out(1, '\'');
  out += text;
  out += '\'';
  return out;
}

// The position i is shared: the caller's loop steps it from one argument to the next, and value
// moves it once more when it consumes the following argument. The first error ends the parse.
struct Parser {
  std::span<const std::string_view> args;
  std::size_t i = 0;
  bool help = false;
  bool version = false;
  BatchRequest request;
  // Kept apart from request.input so that a missing --convert can be told from a given one.
  std::optional<std::string> input;

  // An option's value: after "=", or the next argument unless that is an option.
  std::optional<std::string> value(std::optional<std::string_view> inline_value) {
    if (inline_value) {
      return inline_value->empty() ? std::nullopt : std::optional<std::string>(*inline_value);
    }
    // A lone "-" passes as a value here, but a name beginning with "--" has to be given after "=",
    // as in --output=--x.
    if (i + 1 < args.size() && !args[i + 1].starts_with("--") && !args[i + 1].empty()) {
      return std::string(args[++i]);
    }
    return std::nullopt;
  }

  std::optional<UsageError> valued(std::string_view option, std::string_view meta,
                                   std::optional<std::string_view> inline_value,
                                   std::optional<std::string>& into) {
    // Checked before value runs, since its result would overwrite the first one.
    if (into) {
      return UsageError{"option " + quoted(option) + " given twice"};
    }
    into = value(inline_value);
    if (!into) {
      return UsageError{"option " + quoted(option) + " needs " + std::string(meta)};
    }
    return std::nullopt;
  }

  std::optional<UsageError> flag(std::string_view option,
                                 std::optional<std::string_view> inline_value, bool& into) {
    if (inline_value) {
      return UsageError{"option " + quoted(option) + " takes no value"};
    }
    // Repeating a flag is accepted, unlike repeating an option that takes a value.
    into = true;
    return std::nullopt;
  }

  std::optional<UsageError> one(std::string_view arg) {
    std::optional<std::string_view> inline_value;
    // Only the first "=" splits, so --output=a=b gives the value a=b, and an argument without the
    // two leading dashes is left whole.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inline_value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    if (arg == "--convert") {
      return valued(arg, "a FILE", inline_value, input);
    }
    if (arg == "--output") {
      return valued(arg, "a file name OUT", inline_value, request.output);
    }
    if (arg == "--rests") {
      return flag(arg, inline_value, request.rests);
    }
    if (arg == "--help") {
      return flag(arg, inline_value, help);
    }
    if (arg == "--version") {
      return flag(arg, inline_value, version);
    }
    if (arg.starts_with('-') && arg != "-") {
      // Quotes args[i] because arg may have lost its value by now: --foo=1 is reported whole.
      return UsageError{"unknown option " + quoted(args[i])};
    }
    return UsageError{"unexpected argument " + quoted(arg)};
  }
};

void write_out(std::FILE* out, std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
    throw WriteFailed{errno};
  }
}

void finish_out(std::FILE* out) {
  // Buffered bytes may fail only when they are flushed, for example on a full disk, so success
  // must not be reported before this.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    throw WriteFailed{errno};
  }
}

void convert_to_stream(std::streambuf& in, bool rests, std::FILE* out) {
  std::string block;
  convert_tab_text(in, rests, [&block, out](std::string_view line) {
    append_file_line(block, line);
    // The 65,536 bytes are tested after a whole line is added, so memory holds little more than
    // one block however long the output is, and the rest goes out after the loop.
    if (block.size() >= kOutputBlock) {
      write_out(out, block);
      block.clear();
    }
  });
  write_out(out, block);
  finish_out(out);
}

void report(std::FILE* err, std::string_view doing, std::string_view file, std::string_view why) {
  // A string_view need not end in a null character, hence the explicit lengths.
  std::fprintf(err, "fretpad: cannot %.*s %.*s: %.*s\n", static_cast<int>(doing.size()),
               doing.data(), static_cast<int>(file.size()), file.data(),
               static_cast<int>(why.size()), why.data());
}

int batch_convert(const BatchRequest& r, std::FILE* out, std::FILE* err) {
  std::unique_ptr<FdReadBuf> in;
  try {
    in = open_for_reading(r.input);
  } catch (const FileError& e) {
    report(err, "read", quoted(e.file()), e.reason());
    return 1;
  }
  if (!r.output || *r.output == "-") {
    try {
      convert_to_stream(*in, r.rests, out);
    } catch (const WriteFailed& w) {
      report(err, "write", "standard output", std::strerror(w.error));
      return 1;
    }
    return 0;
  }
  std::string bytes;
  // The whole result is in memory before the input is let go and the output replaced, so OUT may
  // name the file being read.
  convert_tab_text(*in, r.rests,
                   [&bytes](std::string_view line) { append_file_line(bytes, line); });
  in.reset();
  try {
    replace_file(*r.output, bytes);
  } catch (const FileError& e) {
    report(err, "write", quoted(e.file()), e.reason());
    return 1;
  }
  return 0;
}

int show_text(std::string_view text, std::FILE* out, std::FILE* err) {
  try {
    write_out(out, text);
    finish_out(out);
  } catch (const WriteFailed& w) {
    report(err, "write", "standard output", std::strerror(w.error));
    return 1;
  }
  return 0;
}

}  // namespace

std::variant<BatchRequest, UsageError> parse_batch_arguments(
    std::span<const std::string_view> args) {
  Parser p;
  p.args = args;
  for (; p.i < args.size(); ++p.i) {
    if (auto wrong = p.one(args[p.i])) {
      return *wrong;
    }
  }
  // Reached only once every argument has parsed, so --help beside an unknown option is still an
  // error. Help wins over version, and neither needs --convert.
  if (p.help || p.version) {
    BatchRequest r;
    r.action = p.help ? BatchRequest::Action::kHelp : BatchRequest::Action::kVersion;
    return r;
  }
  if (!p.input) {
    return UsageError{"nothing to convert: '--convert FILE' is missing"};
  }
  p.request.input = *p.input;
  return p.request;
}

std::string_view usage_line() { return kUsage; }
std::string_view help_text() { return kHelp; }

int run_batch_mode(std::span<const std::string_view> args, std::FILE* out, std::FILE* err) {
  const auto parsed = parse_batch_arguments(args);
  if (const auto* wrong = std::get_if<UsageError>(&parsed)) {
    std::fprintf(err, "fretpad: %s\n%.*s\n", wrong->what.c_str(), static_cast<int>(kUsage.size()),
                 kUsage.data());
    return 2;
  }
  const BatchRequest& r = std::get<BatchRequest>(parsed);
  switch (r.action) {
    case BatchRequest::Action::kHelp:
      return show_text(kHelp, out, err);
    case BatchRequest::Action::kVersion:
      return show_text(std::string(kVersionText) + "\n", out, err);
    case BatchRequest::Action::kConvert:
      break;
  }
  return batch_convert(r, out, err);
}

}  // namespace fretpad
