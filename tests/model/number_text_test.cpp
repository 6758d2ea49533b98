/*
 * Checks both directions between numbers and text. number_text puts a blank where a negative
 * number has its minus and ends with another blank. leading_number reads as much of the front of a
 * text as forms a number, while exact_number refuses a text with anything left over.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

namespace fretpad {
namespace {

TEST(NumberText, SignDigitsAndOneBlank) {
  EXPECT_EQ(number_text(0), " 0 ");
  EXPECT_EQ(number_text(3), " 3 ");
  EXPECT_EQ(number_text(12), " 12 ");
  EXPECT_EQ(number_text(100), " 100 ");
  EXPECT_EQ(number_text(-2), "-2 ");
  EXPECT_EQ(number_text(2.4), " 2.4 ");
}

TEST(NumberText, LeadingNumberReadsAsFarAsANumberGoes) {
  struct Case {
    const char* in;
    std::optional<double> want;
  };
  // An exponent needs digits: "1e" gives 1 with the letter left unread. The letter d also starts
  // an exponent, so "2d1x" is 2 times 10, or 20.
  for (const Case c : {Case{"", std::nullopt}, Case{"abc", std::nullopt}, Case{"7abc", 7},
                       Case{"3,9", 3}, Case{"  12 ", 12}, Case{"-1", -1}, Case{"+5", 5},
                       Case{"2.5", 2.5}, Case{".5", 0.5}, Case{"5.", 5}, Case{"1e1", 10},
                       Case{"1e", 1}, Case{"2d1x", 20}, Case{"-", std::nullopt},
                       Case{".", std::nullopt}, Case{"20.5", 20.5}}) {
    EXPECT_EQ(leading_number(c.in), c.want) << '"' << c.in << '"';
  }
}

TEST(NumberText, ExactNumberTakesNothingButANumber) {
  EXPECT_EQ(exact_number("4.0"), 4.0);
  EXPECT_EQ(exact_number("+1"), 1.0);
  EXPECT_EQ(exact_number("6e0"), 6.0);
  EXPECT_EQ(exact_number("1x"), std::nullopt);
  EXPECT_EQ(exact_number("1e"), std::nullopt);
  EXPECT_EQ(exact_number(""), std::nullopt);
}

}  // namespace
}  // namespace fretpad
