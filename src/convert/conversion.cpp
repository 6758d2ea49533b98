/*
 * Reads a tab text record by record, turns the tab systems into notes and hands finished code
 * lines to the sink. The main loop opens a line on each turn, and opening one finishes the last,
 * which is how a skipped record comes out as an empty line. CodeLines holds the line together with
 * its octave reference, since both start afresh at a break.
 */
#include "convert/conversion.h"

#include <optional>

#include "convert/tab_reader.h"
#include "files/record_reader.h"
#include "model/fret_table.h"

namespace fretpad {

namespace {

// The code line being filled and the octave its next mark is measured from.
class CodeLines {
 public:
  CodeLines(bool rests, const CodeLineSink& sink) : rests_(rests), sink_(sink) {}

  // Finishes the line being filled, if any, and begins an empty one in octave 0.
  void begin_line() {
    finish();
    open_ = true;
    reference_ = 0;
  }

  void finish() {
    if (open_) {
      sink_(line_);
      line_.clear();
      ++count_;
      open_ = false;
    }
  }

  // Of several strings sounding together only the lowest found is played.
  void note_step(const ColumnStep& step) {
    std::optional<Note> note;
    for (int k = 0; k < kTabLines; ++k) {
      // Later strings overwrite earlier ones, so the highest k with a note wins.
      if (const auto found = fret_text_note(k + 1, step[static_cast<std::size_t>(k)])) {
        note = found;
      }
    }
    if (!note) {
      return;
    }
    line_ += octave_mark(reference_, note->octave);
    reference_ = note->octave;
    line_ += note->name;
    if (rests_) {
      line_ += "xxx";
    }
    // Tested after the whole note is added: a line of exactly 20 characters stays open, a finished
    // one can be longer, and no note is split.
    if (line_.size() > kConverterLineLength) {
      begin_line();
    }
  }

  std::size_t count() const { return count_; }

 private:
  bool rests_;
  const CodeLineSink& sink_;
  std::string line_;
  int reference_ = 0;
  bool open_ = false;
  std::size_t count_ = 0;
};

void convert_tab_system(RecordReader& reader, std::string first_line, CodeLines& lines) {
  const TabSystem tab = read_tab_system(reader, std::move(first_line));
  ColumnScan scan(tab);
  ColumnStep step;
  while (scan.next(step)) {
    lines.note_step(step);
  }
}

}  // namespace

std::size_t convert_tab_text(std::streambuf& in, bool rests, const CodeLineSink& sink) {
  RecordReader reader(in);
  CodeLines lines(rests, sink);
  for (;;) {
    lines.begin_line();
    // Leaves the new line open for finish below, so empty input still gives one empty code line,
    // and a file of one skipped record gives two.
    if (reader.at_end()) {
      break;
    }
    std::string record = reader.read_text_record();
    if (!begins_tab_system(record)) {
      continue;
    }
    convert_tab_system(reader, std::move(record), lines);
    if (reader.at_end()) {
      break;
    }
  }
  lines.finish();
  return lines.count();
}

std::vector<std::string> convert_tab_text(std::streambuf& in, bool rests) {
  std::vector<std::string> out;
  convert_tab_text(in, rests, [&out](std::string_view line) { out.emplace_back(line); });
  return out;
}

}  // namespace fretpad
