/*
 * Drives the command-line conversion from argument parsing to the bytes and exit status it leaves
 * behind. The parser is tested alone first; after that the batch helper runs the whole mode with
 * temporary streams in place of standard output and error and collects both texts. The statuses
 * checked are 0 for success, 1 for a file or stream that fails and 2 for a wrong command line. The
 * last test runs the same tabs through the interactive dialogue and compares the two output files.
 */
#include "convert/batch_mode.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "console/headless_console.h"
#include "convert/converter_dialogue.h"
#include "convert/temp_dir.h"

namespace fretpad {
namespace {

// Has to stay above kTabFiles, which copies it: namespace-scope objects in one source file are
// initialised in the order they are written.
const std::string kWorkedExample =
    "Riff\r\n--0-----12----\r\n----1---------\r\n--------------\r\n--------------\r\n"
    "--------------\r\n--3-----------\r\n\r\n----\r\n-3--\r\n----\r\n----\r\n----\r\n----\r\n";

// Tab files of the kinds users have: LF line ends, titles and chord names,
// string names, long lines, bars, hammer-ons, a quoted title, indentation.
const std::vector<std::string> kTabFiles = {
    kWorkedExample,
    "-0-2-3-5-7-8-10-12-\r\n-\r\n-\r\n-\r\n-\r\n-\r\n",
    "Greensleeves (arr. for one guitar)\n"
    "Tuning: standard, capo none\n"
    "\n"
    "    Am          C\n"
    "----------------0--1--3--|-1---0-----|\n"
    "----1--3--1-----------------3----1--|\n"
    "--2-----------2------------------2--|\n"
    "------------------------------------|\n"
    "0-------------------------------0---|\n"
    "------------------------------------|\n"
    "\n"
    "e|--0--1h3--|\n"
    "B|----------|\n"
    "G|----------|\n"
    "D|----------|\n"
    "A|----------|\n"
    "E|----------|\n"
    "\n"
    "\t--12--14--15--17--19--20--17--\n"
    "\t------------------------------\n"
    "\t------------------------------\n"
    "\t------------------------------\n"
    "\t------------------------------\n"
    "\t--3---------------------------\n"
    "\"Outro, slowly\"\n"
    "--0--\n--1--\n",
    std::string(),
    "x\x1A--0--\r\n",
};

// The status starts at -1, a value none of the tests expects, so a result that was never filled in
// cannot pass for a success.
struct BatchRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Takes over the stream and closes it, so the caller must not touch it afterwards. The flush and
// rewind are needed because the stream was just written and is now read from its start. A stream
// opened for writing only gives an empty text, since fread fails at once.
std::string contents(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) {
    text.append(buf, n);
  }
  std::fclose(f);
  return text;
}

// The default argument is evaluated anew at each call, so every run without its own stream gets a
// fresh temporary file. A stream passed in is closed here, through contents.
BatchRun batch(const std::vector<std::string>& args, std::FILE* out = std::tmpfile()) {
  // The views point into args, which outlives the call to run_batch_mode.
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::FILE* err = std::tmpfile();
  BatchRun r;
  r.status = run_batch_mode(views, out, err);
  r.out = contents(out);
  r.err = contents(err);
  return r;
}

std::size_t line_count(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(BatchArguments, WhatEachCommandLineAsksFor) {
  using A = BatchRequest::Action;
  struct Case {
    std::vector<std::string_view> args;
    BatchRequest want;
  };
  // Options may come in any of the orders tried, and a value may follow as the next word or after
  // an equals sign. An output of "-" is kept as given, distinct from no output at all. A request
  // for help wins even after a complete --convert.
  const Case cases[] = {
      {{"--convert", "song.txt"}, {A::kConvert, "song.txt", false, std::nullopt}},
      {{"--convert", "-", "--rests"}, {A::kConvert, "-", true, std::nullopt}},
      {{"--rests", "--output", "out.txt", "--convert", "in"}, {A::kConvert, "in", true, "out.txt"}},
      {{"--convert=in", "--output=out"}, {A::kConvert, "in", false, "out"}},
      {{"--convert", "in", "--output", "-"}, {A::kConvert, "in", false, "-"}},
      {{"--help"}, {A::kHelp, "", false, std::nullopt}},
      {{"--convert", "in", "--help"}, {A::kHelp, "", false, std::nullopt}},
      {{"--version"}, {A::kVersion, "", false, std::nullopt}},
  };
  for (const Case& c : cases) {
    const auto got = parse_batch_arguments(c.args);
    // The streamed std::get is evaluated only when the assertion fails, and then the variant holds
    // the other alternative.
    ASSERT_TRUE(std::holds_alternative<BatchRequest>(got)) << std::get<UsageError>(got).what;
    EXPECT_EQ(std::get<BatchRequest>(got), c.want) << c.args[0];
  }
}

TEST(BatchArguments, WrongCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> args;
    const char* want;
  };
  // A lone hyphen is a valid FILE, but a word such as --rests after --convert is read as the next
  // option, so the file counts as missing. An empty value after the equals sign counts as missing
  // too.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--convert"}, "option '--convert' needs a FILE"},
      {{"--convert", "--rests"}, "option '--convert' needs a FILE"},
      {{"--convert="}, "option '--convert' needs a FILE"},
      {{"--convert", "in", "--output"}, "option '--output' needs a file name OUT"},
      {{"--convert", "a", "--convert", "b"}, "option '--convert' given twice"},
      {{"--rests=yes", "--convert", "in"}, "option '--rests' takes no value"},
      {{"song.txt"}, "unexpected argument 'song.txt'"},
      {{"--rests"}, "nothing to convert: '--convert FILE' is missing"},
  };
  for (const Case& c : cases) {
    const auto got = parse_batch_arguments(c.args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(got)) << c.want;
    EXPECT_EQ(std::get<UsageError>(got).what, c.want);
  }
}

TEST(BatchMode, VersionAndHelp) {
  const BatchRun version = batch({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "fretpad 2.0\n");
  EXPECT_EQ(version.err, "");
  const BatchRun help = batch({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("usage: fretpad\n"));
  EXPECT_NE(help.out.find("--convert FILE"), std::string::npos);
  EXPECT_EQ(help.err, "");
}

TEST(BatchMode, AWrongCommandLineGivesTheReasonAndTheUsage) {
  const BatchRun r = batch({"--convert", "in.txt", "--shout"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // The reason and the one-line usage both go to the error stream; standard output stays empty so
  // that a pipe receives no stray text.
  EXPECT_EQ(r.err, "fretpad: unknown option '--shout'\n" + std::string(usage_line()) + "\n");
}

TEST(BatchMode, ConvertsToStandardOutputOrToAFile) {
  TempDir dir;
  const std::string in = dir.write("riff.txt", kWorkedExample);
  // The title and the blank line between the two tab systems each give an empty code line, written
  // as a row of hyphens. The notes of the two systems become the two #PLAY lines.
  const std::string want =
      "------------------\r\n#PLAY g++c+e\r\n------------------\r\n#PLAY ++d\r\n";
  const BatchRun to_out = batch({"--convert", in});
  EXPECT_EQ(to_out.status, 0);
  EXPECT_EQ(to_out.out, want);
  EXPECT_EQ(to_out.err, "");

  // The older file must be replaced as a whole: text left over from it would show in the
  // comparison below.
  dir.write("riff.out", "an older file");
  const BatchRun to_file = batch({"--convert", in, "--rests", "--output", dir.path("riff.out")});
  EXPECT_EQ(to_file.status, 0);
  EXPECT_EQ(to_file.out, "");
  EXPECT_EQ(
      dir.read("riff.out"),
      "------------------\r\n#PLAY gxxx++cxxx+exxx\r\n------------------\r\n#PLAY ++dxxx\r\n");
  // Only the input and the output remain, so no working file was left in the directory.
  EXPECT_EQ(dir.entries(), 2u);

  EXPECT_EQ(batch({"--convert", in, "--output", "-"}).out, want);
}

TEST(BatchMode, LongOutputToStandardOutputIsWhole) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    text += "-0-2-3-5-7-8-10-12-\n-\n-\n-\n-\n-1-\n\n";
  }
  const std::string in = dir.write("long.txt", text);
  const BatchRun to_out = batch({"--convert", in, "--rests"});
  ASSERT_EQ(to_out.status, 0);
  ASSERT_EQ(batch({"--convert", in, "--rests", "--output", dir.path("long.out")}).status, 0);
  // The size check makes sure the text is long enough to mean something; comparing with the file
  // route then shows a block that was lost, repeated or cut short on one side.
  EXPECT_GT(to_out.out.size(), 200'000u);  // several output blocks
  EXPECT_EQ(to_out.out, dir.read("long.out"));
}

TEST(BatchMode, ReadsStandardInputForAHyphen) {
  TempDir dir;
  const std::string in = dir.write("riff.txt", kWorkedExample);
  // Descriptor 0 belongs to the whole process, so the original is saved, the tab file is put in
  // its place for one run, and the original is restored before anything else is read or checked.
  const int saved = ::dup(STDIN_FILENO);
  const int fd = ::open(in.c_str(), O_RDONLY);
  ::dup2(fd, STDIN_FILENO);
  ::close(fd);
  const BatchRun r = batch({"--convert", "-"});
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, batch({"--convert", in}).out);
}

TEST(BatchMode, AFileThatCannotBeReadIsNamedAndNothingIsWritten) {
  TempDir dir;
  dir.write("out.txt", "kept");
  struct Case {
    std::string input;
    const char* reason;
  };
  // The two inputs fail with different system errors, for a path that does not exist and for a
  // directory, and the reason must reach the message word for word.
  for (const Case& c : {Case{dir.path("missing.txt"), "No such file or directory"},
                        Case{dir.path("."), "Is a directory"}}) {
    // The empty string stands for a run without --output. The other run names a file that already
    // exists, which must keep its content because the input fails.
    for (const std::string& out : {std::string(), dir.path("out.txt")}) {
      const BatchRun r = out.empty() ? batch({"--convert", c.input})
                                     : batch({"--convert", c.input, "--output", out});
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "fretpad: cannot read '" + c.input + "': " + c.reason + "\n");
    }
  }
  EXPECT_EQ(dir.read("out.txt"), "kept");
  EXPECT_EQ(dir.entries(), 1u);
}

TEST(BatchMode, AnOutputThatCannotBeWrittenIsNamed) {
  TempDir dir;
  const std::string in = dir.write("riff.txt", kWorkedExample);
  const std::string to_dir = dir.path("");
  const BatchRun r = batch({"--convert", in, "--output", to_dir});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "fretpad: cannot write '" + to_dir + "': Is a directory\n");
  // A single line means the usage is not added here: the command line was right and only the file
  // failed.
  EXPECT_EQ(line_count(r.err), 1u);
  const std::string nowhere = dir.path("no/such/out.txt");
  EXPECT_EQ(batch({"--convert", in, "--output", nowhere}).err,
            "fretpad: cannot write '" + nowhere + "': No such file or directory\n");
  EXPECT_EQ(dir.entries(), 1u);

  // On Linux /dev/full opens normally but refuses each write with ENOSPC. With buffered output the
  // error may appear only at the flush, so a status of 1 shows that the flush is checked too.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  const BatchRun r_full = batch({"--convert", in}, full);
  EXPECT_EQ(r_full.status, 1);
  EXPECT_EQ(r_full.err, "fretpad: cannot write standard output: No space left on device\n");
}

// The batch mode gives the very bytes that the dialogue's file output writes.
TEST(BatchMode, SameBytesAsTheInteractiveFileOutput) {
  TempDir dir;
  int n = 0;
  for (const std::string& text : kTabFiles) {
    for (const bool rests : {false, true}) {
      // Each of the ten runs gets its own number in its file names, so a run cannot read what an
      // earlier one left.
      const std::string tag = std::to_string(++n);
      const std::string in = dir.write("tab" + tag, text);
      HeadlessConsole con;
      WorkState s;
      // The keys follow the dialogue's order: input name and Enter, f for file, the rests answer,
      // then output name and Enter. If the dialogue stopped at an error message it would want one
      // more key and throw.
      con.type(in + "\nf" + (rests ? "y" : "n") + dir.path("dialogue" + tag) + "\n");
      run_converter(con, s);
      ASSERT_EQ(con.keys_left(), 0u);
      std::vector<std::string> args = {"--convert", in, "--output", dir.path("batch" + tag)};
      if (rests) {
        args.push_back("--rests");
      }
      ASSERT_EQ(batch(args).status, 0);
      const std::string dialogue = dir.read("dialogue" + tag);
      // Two empty results would compare equal and prove nothing. Even the empty tab file gives one
      // separator line, so an empty output is wrong for each of these tabs.
      EXPECT_FALSE(dialogue.empty());
      EXPECT_EQ(dir.read("batch" + tag), dialogue) << "tab file " << n;
    }
  }
}

}  // namespace
}  // namespace fretpad
