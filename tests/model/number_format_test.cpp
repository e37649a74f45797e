/*
 * Checks that FormatNumberPadded fills a number with blanks up to the width of the mask's integer
 * part, groups its digits in threes and carries the mask's outer blanks over. A table of value,
 * mask and expected text drives the first test, and the others cover full-width blanks, blank
 * masks and the argument types.
 */
#include "model/number_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using model::FormatNumberPadded;

struct PaddedCase {
  double value;
  const char* mask;
  std::string expected;
};

TEST(FormatNumberPadded, PadsToTheMasksIntegerWidthAndKeepsItsOuterBlanks) {
  // In the second row nine mask characters stand before the point and "1,234" takes five, so four
  // blanks lead. A number wider than its mask, such as 123456.7, is printed in full.
  const PaddedCase cases[] = {
      {12.5, "###0.000", "  12.500"},
      {1234.5, "#,###,##0.00", "    1,234.50"},
      {1234567, "#,###,##0", "1,234,567"},
      {0.5, "###0.000", "   0.500"},
      {-12.5, "###0.000", " -12.500"},
      // The sign counts as a digit, so four characters ask for a separator that is not printed.
      {-123, "#,##0", "-123"},
      {1234, "   ###,##0", "     1,234"},
      {1.5, "##,##0.000 ", "     1.500 "},
      {123456.7, "###0.000", "123456.700"},
      // Ten and more digits: one separator per group of three.
      {1234567890.5, "#,###,###,##0.00", "1,234,567,890.50"},
      {12345678901.0, "###,###,###,##0.00", " 12,345,678,901.00"},
      {0, "##0", "  0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumberPadded(c.value, c.mask), c.expected) << c.value << " with \"" << c.mask << "\"";
  }
}

TEST(FormatNumberPadded, FullWidthBlanksFollowTheHalfWidthOnesOnEachSide) {
  // The blank right before 5.0 is padding for the unused # and not one of the mask's outer blanks.
  EXPECT_EQ(FormatNumberPadded(5.0, "\u3000 #0.0\u3000 "), " \u3000 5.0 \u3000");
}

TEST(FormatNumberPadded, EmptyOrBlankMaskGivesThePlainText) {
  EXPECT_EQ(FormatNumberPadded(12.5, ""), "12.5");
  EXPECT_EQ(FormatNumberPadded(0.25, "   "), ".25");
}

TEST(FormatNumberPadded, TakesSinglesIntegersAndNumericTexts) {
  EXPECT_EQ(FormatNumberPadded(0.1f, "##0.0"), "  0.1");
  EXPECT_EQ(FormatNumberPadded(7, "#0"), " 7");
  EXPECT_EQ(FormatNumberPadded(std::string("133.3333"), "##0.000"), "133.333");
  EXPECT_EQ(FormatNumberPadded("2.5", "###0.0"), "   2.5");
}

}  // namespace
