/*
 * Checks how tab text becomes lines of note code and how those lines look on each output. The
 * input is split into records; a record that begins with the filler starts a tab system of six
 * records, and other records just end the current code line. Within a system, each column step
 * yields at most one note, written with a plus sign per octave to rise. The last tests pass the
 * same lines to the screen, file and printer forms.
 */
#include "convert/conversion.h"

#include <gtest/gtest.h>

#include "convert/conversion_output.h"
#include "files/record_reader.h"

namespace fretpad {
namespace {

using Lines = std::vector<std::string>;

Lines convert(std::string_view text, bool rests = false) {
  ViewBuf buf(text);
  return convert_tab_text(buf, rests);
}

// Six string lines A to F, each ended by CR LF; missing ones are all filler.
std::string tab(std::initializer_list<std::string_view> lines) {
  std::string out;
  int n = 0;
  for (std::string_view line : lines) {
    out += line;
    out += "\r\n";
    ++n;
  }
  for (; n < 6; ++n) {
    out += "-----\r\n";
  }
  return out;
}

std::string times(std::string_view text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += text;
  }
  return out;
}

// In the first system, position 2 has 0 on line A and 3 on line F; the lower string wins and gives
// g. Then 1 on line B gives ++c, two octaves up, and 12 on line A gives +e, one more. The second
// system starts again from octave 0, so 3 on line B is ++d.
const std::string kWorkedExample =
    "Riff\r\n"
    "--0-----12----\r\n"
    "----1---------\r\n"
    "--------------\r\n"
    "--------------\r\n"
    "--------------\r\n"
    "--3-----------\r\n"
    "\r\n"
    "----\r\n"
    "-3--\r\n"
    "----\r\n"
    "----\r\n"
    "----\r\n"
    "----\r\n";

TEST(Conversion, WorkedExample) {
  EXPECT_EQ(convert(kWorkedExample), (Lines{"", "g++c+e", "", "++d"}));
  EXPECT_EQ(convert(kWorkedExample, true), (Lines{"", "gxxx++cxxx+exxx", "", "++dxxx"}));
}

TEST(Conversion, LineBreaksAfterTwentyCharacters) {
  // With rests the line grows to 6, 11, 15, 19 and then 23 characters. Only the last passes 20, so
  // the break follows bxxx. The new line counts its octave from 0 again, which is why c has three
  // plus signs instead of one.
  EXPECT_EQ(convert(tab({"-0-2-3-5-7-8-10-12-"}), true),
            (Lines{"++exxxf#xxxgxxxaxxxbxxx", "+++cxxxdxxxexxx"}));
  // Exactly 20 characters is not yet past the limit.
  EXPECT_EQ(convert(tab({"-0-2-2-0-0-"}), true), (Lines{"++exxxf#xxxf#xxxexxxexxx", ""}));
  // The break by the last note of a tab system leaves its new line empty.
  const std::string five = tab({"-0-2-3-5-7-"});
  EXPECT_EQ(convert(five, true), (Lines{"++exxxf#xxxgxxxaxxxbxxx", ""}));
  EXPECT_EQ(convert(five + tab({"-0-"}), true), (Lines{"++exxxf#xxxgxxxaxxxbxxx", "", "++exxx"}));
}

TEST(Conversion, RecordsAndTabSystemsMakeTheLines) {
  struct Case {
    const char* what;
    std::string text;
    Lines want;
  };
  const std::string e = tab({"--0--"});
  // A line is open from the start, so an empty file gives one empty line and three text records
  // give four. A tab system uses up exactly six records: in the four-line case the blank record
  // and --3-- become lines E and F, and the 3 on line F gives g. String names put another
  // character first, so those six records count as text and give seven empty lines.
  const Case cases[] = {
      {"empty file", "", {""}},
      {"three text lines", "one\r\ntwo\r\nthree\r\n", {"", "", "", ""}},
      {"a comma makes two records", "Intro, slow\r\n", {"", "", ""}},
      {"two tab systems in a row", e + e, {"++e", "++e"}},
      {"a blank line between them", e + "\r\n" + e, {"++e", "", "++e"}},
      {"a text line after the last", e + "The end\r\n", {"++e", "", ""}},
      {"the lowest string found wins", tab({"-0-", "---", "---", "---", "---", "-3-"}), {"g"}},
      {"a step of filler only adds nothing", tab({"-----"}), {""}},
      {"20 gives frets 2 and 0", tab({"-20-"}), {"++f#e"}},
      {"each tab system starts from octave 0", tab({"-12-"}) + tab({"-0-"}), {"+++e", "++e"}},
      {"string names skip every line",
       tab({"e|-0-|", "B|---|", "G|---|", "D|---|", "A|---|", "E|---|"}),
       {"", "", "", "", "", "", ""}},
      {"indented and TAB-indented tab lines", "  \t--0--\r\n" + times("\t-----\r\n", 5), {"++e"}},
      {"a comma cuts a tab line in two", "--0--,--5--\r\n" + times("-----\r\n", 5), {"++e", ""}},
      {"four-line tabs take the next two records",
       "--0--\r\n--1--\r\n-----\r\n-----\r\n\r\n--3--\r\n-----\r\n-----\r\n-----\r\n\r\n",
       {"g", ""}},
      {"the end mark ends the file", "Riff\r\n\x1A--0--\r\n", {"", ""}},
      {"LF line ends", "Riff\n--0--\n--1--\n-----\n-----\n-----\n-----\n", {"", "++c"}},
      {"the file ends inside a tab system", "--0--\r\n--1--\r\n", {"++c"}},
      {"the file ends inside string line A", "--0--", {"++e"}},
      {"blanks after the last line end", e + "   ", {"++e", "", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert(c.text), c.want) << c.what;
  }
}

TEST(Conversion, LinesGoToTheSinkAsTheyAreFinishedAndAreCounted) {
  ViewBuf buf(kWorkedExample);
  Lines seen;
  // The sink copies each line into its own string, as a view need not stay valid after the call.
  // The returned count includes the last line, which the end of the input closes.
  EXPECT_EQ(convert_tab_text(buf, false, [&seen](std::string_view l) { seen.emplace_back(l); }),
            4u);
  EXPECT_EQ(seen, (Lines{"", "g++c+e", "", "++d"}));
}

TEST(Conversion, NoLimitOnTheNumberOfLines) {
  std::string text;
  for (int i = 0; i < 400; ++i) {
    text += tab({"-0-2-3-5-7-8-10-12-"});
  }
  // Each system breaks once, giving 2 lines, and with no blank record between them 400 systems
  // give 800. The size is asserted first because the indexing below depends on it.
  const Lines lines = convert(text, true);
  ASSERT_EQ(lines.size(), 800u);
  EXPECT_EQ(lines[798], "++exxxf#xxxgxxxaxxxbxxx");
  EXPECT_EQ(lines[799], "+++cxxxdxxxexxx");
}

TEST(ConversionOutput, WorkedExampleInEachForm) {
  const Lines lines = convert(kWorkedExample);
  // An empty code line becomes a row of hyphens, longest in the file form and shortest on the
  // printer. The screen form carries no line end, while the other two end each line with CR LF.
  EXPECT_EQ(screen_line(lines[0]), "-----------------");
  EXPECT_EQ(screen_line(lines[1]), "#PLAY g++c+e");
  EXPECT_EQ(file_bytes(lines),
            "------------------\r\n#PLAY g++c+e\r\n------------------\r\n#PLAY ++d\r\n");
  EXPECT_EQ(printer_text(lines), "-------------\r\n#PLAY g++c+e\r\n-------------\r\n#PLAY ++d\r\n");
  // Adding the lines one at a time must give the same bytes as converting them together, so output
  // can be written while the conversion is still running.
  std::string appended;
  for (const std::string& line : lines) {
    append_file_line(appended, line);
  }
  EXPECT_EQ(appended, file_bytes(lines));
}

}  // namespace
}  // namespace fretpad
