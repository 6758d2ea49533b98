// The one reader of text files: records end at a comma or a line end, lose
// their leading blanks and may be quoted; byte 26 ends the text.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>

namespace fretpad {

inline constexpr char kEndOfTextMark = 26;

class RecordReader {
 public:
  // Reads from in, which must outlive the reader. A UTF-8 byte-order mark at
  // the very start is skipped.
  explicit RecordReader(std::streambuf& in);

  // True when no byte is left or the next byte is the end mark (26).
  bool at_end();
  // The next text record; empty when the text has ended.
  std::string read_text_record();
  // The next number record as its text (read with exact_number).
  std::string read_number_record();

 private:
  int peek();
  void skip(std::string_view bytes);
  void consume_record_end();

  std::streambuf& in_;
};

// A streambuf over bytes held elsewhere, for reading strings through RecordReader.
class ViewBuf : public std::streambuf {
 public:
  explicit ViewBuf(std::string_view bytes) {
    char* p = const_cast<char*>(bytes.data());
    setg(p, p, p + bytes.size());
  }
};

}  // namespace fretpad
