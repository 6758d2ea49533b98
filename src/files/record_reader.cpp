/*
 * Splits a byte stream into records by looking one byte ahead and taking a byte only when its role
 * is known. Reading a record also takes the separator after it, so the next call starts on the
 * next record and at_end can tell whether one follows. The end mark is never taken, so once
 * reached it keeps ending the text.
 */
#include "files/record_reader.h"

namespace fretpad {

namespace {

constexpr int kEof = std::char_traits<char>::eof();

}  // namespace

RecordReader::RecordReader(std::streambuf& in) : in_(in) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // The mark is taken only whole: a file that starts with part of it keeps its bytes.
  std::string seen;
  while (seen.size() < kBom.size() && peek() == static_cast<unsigned char>(kBom[seen.size()])) {
    seen += static_cast<char>(in_.sbumpc());
  }
  if (!seen.empty() && seen.size() < kBom.size()) {
    // Bytes go back last first, since each sputbackc steps back by one: after EF BB, first BB and
    // then EF. That is two bytes at most, within what FdReadBuf keeps.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
      if (in_.sputbackc(*it) == kEof) {
        break;
      }
    }
  }
}

int RecordReader::peek() {
  const int c = in_.sgetc();
  return c == kEof ? kEof : static_cast<unsigned char>(c);
}

bool RecordReader::at_end() {
  const int c = peek();
  return c == kEof || c == kEndOfTextMark;
}

void RecordReader::skip(std::string_view bytes) {
  for (int c = peek(); c != kEof && bytes.find(static_cast<char>(c)) != std::string_view::npos;
       c = peek()) {
    in_.sbumpc();
  }
}

// After a record: one comma, or a CR with the LF after it, or a LF alone.
void RecordReader::consume_record_end() {
  // CR LF is taken as one end, so no empty record appears between the two bytes. Two commas in a
  // row do enclose an empty record.
  const int c = peek();
  if (c == ',' || c == '\n') {
    in_.sbumpc();
  } else if (c == '\r') {
    in_.sbumpc();
    if (peek() == '\n') {
      in_.sbumpc();
    }
  }
}

std::string RecordReader::read_text_record() {
  skip(" ");
  std::string record;
  if (at_end()) {
    return record;
  }
  // Inside quotes, commas, TABs and line ends belong to the record. Without a closing quote it
  // runs to the end of the text. Anything but blanks and TABs after the closing quote is left for
  // the next record: "a"b gives a, then b.
  if (peek() == '"') {
    in_.sbumpc();
    for (int c = peek(); c != kEof && c != '"' && c != kEndOfTextMark; c = peek()) {
      record += static_cast<char>(in_.sbumpc());
    }
    if (peek() == '"') {
      in_.sbumpc();
    }
    skip(" \t");
    consume_record_end();
    return record;
  }
  for (int c = peek(); c != kEof && c != ',' && c != '\r' && c != '\n' && c != kEndOfTextMark;
       c = peek()) {
    in_.sbumpc();
    if (c != '\t') {
      record += static_cast<char>(c);
    }
  }
  consume_record_end();
  return record;
}

std::string RecordReader::read_number_record() {
  skip(" ");
  std::string record;
  // A blank ends a number too: 12 34 gives "12" and then "34".
  for (int c = peek();
       c != kEof && c != ',' && c != ' ' && c != '\r' && c != '\n' && c != kEndOfTextMark;
       c = peek()) {
    in_.sbumpc();
    if (c != '\t') {
      record += static_cast<char>(c);
    }
  }
  skip(" ");
  consume_record_end();
  return record;
}

}  // namespace fretpad
