// How numbers look wherever the program prints or writes them, and how typed
// or stored numbers are read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fretpad {

// A blank or "-", the digits, one blank: 3 gives " 3 ", -2 gives "-2 ",
// 2.4 gives " 2.4 ". Whole numbers have no decimal point.
std::string number_text(double value);

// Reads a decimal number from the start of text: leading blanks skipped, then
// an optional sign, digits, an optional decimal point with digits and an
// optional exponent; reading stops at the first character that cannot
// continue the number. nullopt when text does not begin with a number.
std::optional<double> leading_number(std::string_view text);

// text as one number and nothing else (leading blanks allowed), or nullopt.
std::optional<double> exact_number(std::string_view text);

}  // namespace fretpad
