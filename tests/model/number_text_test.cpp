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
  for (const Case c : {Case{"", std::nullopt}, Case{"abc", std::nullopt}, Case{"7abc", 7},
                       Case{"3,9", 3}, Case{"  12 ", 12}, Case{"-1", -1}, Case{"+5", 5},
                       Case{"2.5", 2.5}, Case{".5", 0.5}, Case{"5.", 5}, Case{"1e1", 10},
                       Case{"1e", 1}, Case{"2d1x", 20}, Case{"-", std::nullopt},
                       Case{".", std::nullopt}, Case{"20.5", 20.5}}) {
    EXPECT_EQ(leading_number(c.in), c.want) << '"' << c.in << '"';
  }
}

TEST(NumberText, WholeNumberTakesOnlyAWholeField) {
  EXPECT_EQ(whole_number(" 12 "), 12);
  EXPECT_EQ(whole_number("-3"), -3);
  EXPECT_EQ(whole_number("0"), 0);
  EXPECT_EQ(whole_number(""), std::nullopt);
  EXPECT_EQ(whole_number("1.5"), std::nullopt);
  EXPECT_EQ(whole_number("1 2"), std::nullopt);
  EXPECT_EQ(whole_number("99999999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace fretpad
