/*
 * Writes doubles as padded text and reads them back through one scanner. scan_number finds the
 * longest prefix that is a number and reports where it ends. leading_number ignores that end,
 * while exact_number wants it to be the end of the text, so "3 " passes the first and fails the
 * second.
 */
#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fretpad {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view t, std::size_t i) {
  while (i < t.size() && is_digit(t[i])) {
    ++i;
  }
  return i;
}

struct ScannedNumber {
  double value;
  std::size_t end;  // where reading stopped
};

std::optional<ScannedNumber> scan_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  const std::size_t int_start = i;
  i = skip_digits(text, i);
  bool digits = i > int_start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t frac_start = i + 1;
    const std::size_t frac_end = skip_digits(text, frac_start);
    // A point needs a digit on at least one side: "5." and ".5" are numbers, a lone "." is
    // refused.
    if (digits || frac_end > frac_start) {
      digits = true;
      i = frac_end;
    }
  }
  if (!digits) {
    return std::nullopt;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    const std::size_t exp_end = skip_digits(text, j);
    // An exponent letter counts only with digits behind it: "2d3" is 2000, but "2e" is read as 2
    // and reading stops at the e.
    if (exp_end > j) {
      i = exp_end;
    }
  }
  std::string number(text.substr(start, i - start));
  // strtod does not know d as an exponent letter.
  for (char& c : number) {
    if (c == 'd' || c == 'D') {
      c = 'e';
    }
  }
  return ScannedNumber{std::strtod(number.c_str(), nullptr), i};
}

}  // namespace

std::string number_text(double value) {
  // The sign gets its own column and the digits come from the absolute value. Negative zero takes
  // the blank, giving " 0 ".
  std::string out(1, std::signbit(value) && value != 0 ? '-' : ' ');
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value));
  std::string digits = ec == std::errc() ? std::string(buf, end) : std::string("0");
  out += digits;
  out += ' ';
  return out;
}

std::optional<double> leading_number(std::string_view text) {
  const auto scanned = scan_number(text);
  return scanned ? std::optional<double>(scanned->value) : std::nullopt;
}

std::optional<double> exact_number(std::string_view text) {
  const auto scanned = scan_number(text);
  if (!scanned || scanned->end != text.size()) {
    return std::nullopt;
  }
  return scanned->value;
}

}  // namespace fretpad
