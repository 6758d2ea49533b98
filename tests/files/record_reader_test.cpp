#include "files/record_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "files/text_file.h"

namespace fretpad {
namespace {

// Reads records from bytes: 't' a text record, 'n' a number record.
std::vector<std::string> read_records(std::string_view bytes, std::string_view ops, bool& at_end) {
  ViewBuf buf(bytes);
  RecordReader reader(buf);
  std::vector<std::string> out;
  for (char op : ops) {
    out.push_back(op == 'n' ? reader.read_number_record() : reader.read_text_record());
  }
  at_end = reader.at_end();
  return out;
}

TEST(RecordReader, EdgeCases) {
  struct Case {
    std::string bytes;
    std::string ops;
    std::vector<std::string> want;
    bool at_end_after;
  };
  const std::vector<Case> cases = {
      {"Intro, slow\r\n", "tt", {"Intro", "slow"}, true},
      {"  --0--\r\n", "t", {"--0--"}, true},
      {"a\tb\r\n", "t", {"ab"}, true},
      {"trail  \r\nnext", "tt", {"trail  ", "next"}, true},
      {"a\"b\r\n", "t", {"a\"b"}, true},
      {"a,,b", "ttt", {"a", "", "b"}, true},
      {"\r\n\r\n", "tt", {"", ""}, true},
      {"a\r\r\nb", "ttt", {"a", "", "b"}, true},
      // quoted records keep commas and line ends, and end at the closing quote
      {"\"x,y\"\r\nz", "tt", {"x,y", "z"}, true},
      {"\"x,y\"  \t\r\nz", "tt", {"x,y", "z"}, true},
      {"\"q\" ,x", "tt", {"q", "x"}, true},
      {"\"a\r\nb\"c", "tt", {"a\r\nb", "c"}, true},
      {"\"a\"\nb", "tt", {"a", "b"}, true},
      {"\"open to the end", "t", {"open to the end"}, true},
      // LF alone ends a record as CR LF does; CR alone ends one too
      {"one\ntwo\n", "tt", {"one", "two"}, true},
      {"one\rtwo", "tt", {"one", "two"}, true},
      {"one\r\n\ntwo", "ttt", {"one", "", "two"}, true},
      // numbers
      {" 12 \r\nnext", "nt", {"12", "next"}, true},
      {"3,4\r\n", "nn", {"3", "4"}, true},
      {"-7 \r\n", "n", {"-7"}, true},
      {" 1 2\r\n", "nn", {"1", "2"}, true},
      {"1\t2\n9", "nn", {"12", "9"}, true},
      {"   \r\n", "n", {""}, true},
      // the end mark: read up to it and never past it
      {"ab\x1A"
       "cd\r\n",
       "tt",
       {"ab", ""},
       true},
      {"\"ab\x1A"
       "cd\"",
       "t",
       {"ab"},
       true},
      {"5\x1A"
       "6",
       "nn",
       {"5", ""},
       true},
      // the end: a record asked for there is empty
      {"", "tn", {"", ""}, true},
      {"   ", "t", {""}, true},
      {"last", "tt", {"last", ""}, true},
      // a byte-order mark counts only whole and only at the start
      {"\xEF\xBB\xBFhead\r\n", "t", {"head"}, true},
      {"\xEF\xBB\xBF 4 \r\n", "n", {"4"}, true},
      {"\xEF\xBBx\r\n", "t", {"\xEF\xBBx"}, true},
      {"x\xEF\xBB\xBF", "t", {"x\xEF\xBB\xBF"}, true},
      {"ab\r\ncd", "t", {"ab"}, false},
  };
  for (const Case& c : cases) {
    bool at_end = false;
    EXPECT_EQ(read_records(c.bytes, c.ops, at_end), c.want) << testing::PrintToString(c.bytes);
    EXPECT_EQ(at_end, c.at_end_after) << testing::PrintToString(c.bytes);
  }
}

TEST(RecordReader, AtEndBeforeAnyRead) {
  struct Case {
    std::string bytes;
    bool at_end;
  };
  for (const Case& c : {Case{"", true},
                        Case{"\x1A"
                             "more",
                             true},
                        Case{" ", false}, Case{"\r\n", false}, Case{"\xEF\xBB\xBF", true}}) {
    ViewBuf buf(c.bytes);
    RecordReader reader(buf);
    EXPECT_EQ(reader.at_end(), c.at_end) << testing::PrintToString(c.bytes);
  }
}

TEST(RecordReader, NumberLeavesTheNextLineWhole) {
  ViewBuf buf(" 12 \r\n  Intro, slow\r\n");
  RecordReader reader(buf);
  EXPECT_EQ(reader.read_number_record(), "12");
  EXPECT_EQ(reader.read_text_record(), "Intro");
  EXPECT_EQ(reader.read_text_record(), "slow");
  EXPECT_TRUE(reader.at_end());
}

// A pipe that hands over its bytes one by one, as a slow writer would: what
// the reader looks at to find a byte-order mark must not get lost.
TEST(RecordReader, PartOfAMarkThroughAPipeKeepsItsBytes) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::thread writer([fd = fds[1]] {
    for (char c : std::string("\xEF\xBBx,y\r\n")) {
      EXPECT_EQ(::write(fd, &c, 1), 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
  });
  FdReadBuf in(fds[0], true);
  RecordReader reader(in);
  EXPECT_EQ(reader.read_text_record(), "\xEF\xBBx");
  EXPECT_EQ(reader.read_text_record(), "y");
  EXPECT_TRUE(reader.at_end());
  writer.join();
}

}  // namespace
}  // namespace fretpad
