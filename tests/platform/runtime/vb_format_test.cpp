/*
 * Checks vb::Format for numbers and texts and vb::FormatDateTime for dates against tables of mask
 * and expected text. NumberCase tables go through ExpectAll, while texts and dates have tables of
 * their own. Two tests feed broken and pseudo-random masks and ask mainly that nothing is thrown.
 * The last one compares vb::Format with vb::FormatNumberUnplanned, which serves as the reference,
 * so a change in how numbers are formatted has to hold for both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/number_samples.h"
#include "platform/runtime/vb.h"
#include "platform/runtime/vb_format_unplanned.h"

namespace {

struct NumberCase {
  double value;
  const char* mask;
  const char* text;
};

// Works on a half-open range of cases. The message puts the mask in brackets so that blanks at its
// ends can be seen.
void ExpectAll(const NumberCase* begin, const NumberCase* end) {
  for (const NumberCase* c = begin; c != end; ++c) {
    EXPECT_EQ(vb::Format(c->value, c->mask), c->text) << c->value << " with [" << c->mask << "]";
  }
}

// The masks of the screens and reports, with the worked examples of the number helpers.
TEST(VbFormat, DocumentMasks) {
  // A 0 forces a digit and a # shows one only where the number has it, so 60 with ##,000 is 060,
  // without a comma, and 0 with a lone # is an empty text. A number with more digits than the mask
  // has places keeps them all, as 123 does with 00.
  const NumberCase cases[] = {
      {60, "##,000", "060"},
      {1234, "##,000", "1,234"},
      {2, "#000", "002"},
      {2345, "#000", "2345"},
      {0, "00", "00"},
      {5, "00", "05"},
      {123, "00", "123"},
      {3, "000", "003"},
      {7, "##0", "7"},
      {0.004, "0.00", "0.00"},
      {1.5, "0.00", "1.50"},
      {12345.678, "0.00", "12345.68"},
      {12.5, "###0.000", "12.500"},
      {0.5, "###0.000", "0.500"},
      {-12.5, "###0.000", "-12.500"},
      {123456.7, "###0.000", "123456.700"},
      {1234.5, "#,###,##0.00", "1,234.50"},
      {1234567, "#,###,##0", "1,234,567"},
      {-123, "#,##0", "-123"},
      {-1234, "#,##0", "-1,234"},
      {1234, "###,##0", "1,234"},
      {1.5, "##,##0.000", "1.500"},
      {0.12345, "##0.0000", "0.1235"},
      {1440, "#0,000", "1,440"},
      {60, "#0,000", "0,060"},
      {12345, "##,##0", "12,345"},
      {1234567890.5, "###,###,###,##0.00", "1,234,567,890.50"},
      {123456789012.345, "#,###,###,###,##0.000", "123,456,789,012.345"},
      {3, "#0", "3"},
      {10, "#0", "10"},
      {5, "0", "5"},
      {19.6, "##0.0", "19.6"},
      {0.35, "0.0##", "0.35"},
      {2, "0.0##", "2.0"},
      {1.2345, "0.0##", "1.235"},
      {0.5, "#0.0###", "0.5"},
      {1.23456, "#0.0###", "1.2346"},
      {0.123456, "#0.000000", "0.123456"},
      {0, "#", ""},
      {5, "#", "5"},
      {12.6, "#", "13"},
      {0, "##,##0", "0"},
      {0, "#,###,##0.00", "0.00"},
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

// Shown digits round halves away from zero on the value's 15-digit decimal form, so 1.005 and
// 2.675 (a little below the half in binary) still round up.
TEST(VbFormat, RoundingOfShownDigits) {
  // Rounding has to come before the digits are laid out, since a carry can add a digit and with it
  // a comma: 999.5 with #,##0 becomes 1,000. It also happens in one step: 1.0049999 gives 1.00,
  // where going by way of 1.005 would give 1.01.
  const NumberCase cases[] = {
      {2.5, "0", "3"},          {-2.5, "0", "-3"},        {3.5, "0", "4"},
      {0.125, "0.00", "0.13"},  {1.005, "0.00", "1.01"},  {2.675, "0.00", "2.68"},
      {-2.675, "0.00", "-2.68"}, {1.0049999, "0.00", "1.00"}, {0.0005, "0.000", "0.001"},
      {9.9995, "0.000", "10.000"}, {999.5, "#,##0", "1,000"}, {999999.5, "#,##0", "1,000,000"},
      {0.285, "0.00", "0.29"},  {0.4999999, "0", "0"},    {0.5, "#", "1"},
      {0.04, "0.0", "0.0"},     {0.05, "0.0", "0.1"},     {99.95, "##0.0", "100.0"},
      {1e-20, "0.000", "0.000"}, {0.00049, "0.000", "0.000"},
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

TEST(VbFormat, SinglesRoundOnSevenDigits) {
  // As a Single 2.675 is stored a little below the half, but its seven digits read 2.675000 and
  // round up.
  EXPECT_EQ(vb::Format(2.675f, "0.00"), "2.68");
  EXPECT_EQ(vb::Format(0.285f, "0.00"), "0.29");
  EXPECT_EQ(vb::Format(6.02f, "###0.000"), "6.020");
  // Places past the seventh digit are filled with zeros and don't show the binary remainder.
  EXPECT_EQ(vb::Format(1.0f / 3.0f, "0.0000000000"), "0.3333333000");
  // The same Single widened to a Double shows its binary value.
  EXPECT_EQ(vb::Format(static_cast<double>(2.675f), "0.00"), "2.67");
  EXPECT_EQ(vb::Format(6.02f, ""), "6.02");
}

TEST(VbFormat, NegativeValues) {
  // A second section takes over the sign: -5 with 0;(0) is (5), without a minus. With one section
  // the minus is put in front. A value of -0.0 counts as zero and has no sign, unlike -0.001.
  const NumberCase cases[] = {
      {-1234.5, "#,##0.0", "-1,234.5"},
      {-0.5, "0.00", "-0.50"},
      {-0.5, "#.##", "-.5"},
      {-0.001, "0.00", "-0.00"},  // the sign stays on a value that shows as zero
      {-5, "0;(0)", "(5)"},
      {-5, "0;;", "-5"},          // an empty negative section uses the first with a sign
      {-5, "0;-0.0", "-5.0"},
      {5, "0;(0)", "5"},
      {0, "0.0;(0.0);\"ゼロ\"", "ゼロ"},
      {-0.0, "0.0", "0.0"},
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

TEST(VbFormat, LiteralsBlanksAndSpecialCharacters) {
  // Digits are dealt out from the right and the first place takes what is left over, so 12345 with
  // 0-0 is 1234-5. Each percent sign multiplies by 100, so 1.23 with two of them shows 12300.00. A
  // comma after the last digit place divides by 1000: 1234567 becomes 1234.567 and shows as 1,235.
  // The places before the point set the mantissa: 12345 with 00.00E+00 is 12.345 with exponent 3,
  // rounded to 12.35E+03.
  const NumberCase cases[] = {
      {5, "(#0)", "(5)"},
      {123, "(#0)", "(123)"},
      {5, "##0)", "5)"},
      {12, "0\\段", "12段"},
      {3.5, "\"Q=\"0.0", "Q=3.5"},
      {1.5, "0.0ｍ", "1.5ｍ"},
      {1.5, " ##0.000", " 1.500"},
      {1.5, "##0.000 ", "1.500 "},
      {1.5, "　0.0　", "　1.5　"},
      {1.5, "0.0\"(m3/s)\"", "1.5(m3/s)"},
      {12345, "0-0", "1234-5"},
      {5, "#-#-#", "--5"},
      {0.256, "0.0%", "25.6%"},
      {0.29, "0%", "29%"},
      {1234567, "#,##0,", "1,235"},
      {1234567, "0,,", "1"},
      {12345, "0.00E+00", "1.23E+04"},
      {12345, "00.00E+00", "12.35E+03"},
      {0.000123, "0.0E-00", "1.2E-04"},
      {12345, "0.00e-0", "1.23e4"},
      {9.999, "0.00E+00", "1.00E+01"},
      {0, "0.0E+00", "0.0E+00"},
      {5, "#.##", "5."},
      {0, "#.##", "."},
      {0.5, "#.##", ".5"},
      {12.5, ".00", "12.50"},
      {1e20, "0", "100000000000000000000"},
      {1.5e-7, "0.000000000", "0.000000150"},
      {0.5, "", ".5"},
      {-0.5, "", "-.5"},
      {12.34, "\\R\\M\\B .00", "RMB 12.34"},
      {123, "正;負;零", "正"},
      {-123, "正;負;零", "負"},
      {0, "正;負;零", "零"},
      {1.23, "0.00%%", "12300.00%%"},
      {1e20, "", "1E+20"},
      {12.5, "@@@@@@", "  12.5"},
      {0.5, "!@@@@", ".5  "},
  };
  ExpectAll(std::begin(cases), std::end(cases));
  // NaN and infinity have no digits to place, so a fixed text stands in for the mask's result.
  EXPECT_EQ(vb::Format(std::numeric_limits<double>::quiet_NaN(), "0.00"), "-1.#IND");
  EXPECT_EQ(vb::Format(std::numeric_limits<double>::infinity(), "0.00"), "1.#INF");
}

TEST(VbFormat, IntegerArguments) {
  // Integer types take the same masks as Doubles, and an empty mask gives the plain number.
  EXPECT_EQ(vb::Format(2, "#000"), "002");
  EXPECT_EQ(vb::Format(vb::Integer{5}, "00"), "05");
  EXPECT_EQ(vb::Format(vb::Long{-12}, "#0"), "-12");
  EXPECT_EQ(vb::Format(7, ""), "7");
}

TEST(VbFormat, TextMasks) {
  // Characters fill the places from the right, or from the left after an exclamation mark. An
  // empty @ place shows a blank and an empty & place nothing, so 8888888 with (@@@)&&&-&&&& keeps
  // three blanks in its brackets while (&&&) shrinks to (). Literals stay even beside empty
  // places: 1 with @@@-@@ is three blanks, the dash, a blank and 1. A text is read as a number
  // only if the whole of it is one, so 12abc comes back unchanged.
  struct Case {
    const char* text;
    const char* mask;
    const char* result;
  } cases[] = {
      {"ab", "@@@@", "  ab"},
      {"ab", "!@@@@", "ab  "},
      {"abcdef", "@@@", "abcdef"},   // a longer text is shown whole
      {"abcdef", "!@@@", "abcdef"},
      {"10:00", "!@@@@@", "10:00"},
      {"2004.02.28 23:50", "!@@@@@@@@@@@@@@@@", "2004.02.28 23:50"},
      {"2004.02.28 23:50", "!@@@@@@@@@@@@@@@@@@@", "2004.02.28 23:50   "},
      {"2004.2.9", "@@@@@@@@@@", "  2004.2.9"},
      {"", "@@@", "   "},
      {"池", "!@@@", "池  "},
      {"池水", "@@@", " 池水"},
      {"abc", ">", "ABC"},
      {"ABC", "<@@@@", " abc"},
      {"ab", "&&&&", "ab"},
      {"ab", "!&&@@", "ab  "},
      {"12345", "@@@-@@", "123-45"},
      {"1", "@@@-@@", "   - 1"},
      {"ab", "\"[\"@@@\"]\"", "[ ab]"},
      {"12.5", "###0.000", "12.500"},  // a number in a text takes the numeric mask
      {" 12.5 ", "0.0", "12.5"},
      {".5", "0.00", "0.50"},
      {"-3", "#0", "-3"},
      {"1.5E+20", "0", "150000000000000000000"},
      {"abc", "0.00", "abc"},          // any other text comes back as it is
      {"12abc", "0.00", "12abc"},
      {"", "0.00", ""},
      {"池", "", "池"},
      {"0.1030", "", ".103"},
      {"8888888", "(@@@)&&&-&&&&", "(   )888-8888"},
      {"8888888", "(&&&)&&&-&&&&", "()888-8888"},
      {"Hello", ">@@@@@", "HELLO"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Format(c.text, c.mask), c.result) << c.text << " with [" << c.mask << "]";
  }
  EXPECT_EQ(vb::Format(std::string("ab"), "@@@"), " ab");
}

TEST(VbFormat, BrokenMasksDoNotCrash) {
  // These include an unclosed quote, a backslash with nothing after it, empty sections, an
  // exponent without digits and a UTF-8 sequence cut short, places where a parser could read past
  // the end of the mask.
  const char* masks[] = {"\"", "\\", "0.0\"", "@\"", ";;;", ";", "E+", "0E+", ".E-", ",,,",
                         "%", "\xE6", "0\xE6\xB1", "#,#,#,#", "0.0.0", "##.##.##"};
  for (const char* m : masks) {
    EXPECT_NO_THROW(vb::Format(1234.5, m)) << m;
    EXPECT_NO_THROW(vb::Format(-0.5f, m)) << m;
    EXPECT_NO_THROW(vb::Format("ab", m)) << m;
    EXPECT_NO_THROW(vb::FormatDateTime(vb::DateTime{}, m)) << m;
  }
  // The second point is written as it stands, and the place after it takes the second decimal:
  // 1.50 shows as 1.5.0.
  EXPECT_EQ(vb::Format(1.5, "0.0.0"), "1.5.0");
}

TEST(VbFormat, RandomMasksNeverCrash) {
  // A fixed seed gives the same masks in every run, so a failure can be repeated.
  unsigned seed = 99;
  // The modulus 25 below is the number of these pieces; change both together, or the index runs
  // past the end or leaves pieces unused.
  const char* pieces[] = {"0", "#", ".", ",", "%", "E+", "e-", "\\", "\"", ";", "@", "&", "!",
                          "<", " ", "　", "池", "d", "m", "h", "n", "s", "y", "AM/PM", "\xE6"};
  const double values[] = {0, -0.0, 1.5, -2.5, 1e300, -1e-300, 123456789.123, 0.0005, 9.999};
  for (int round = 0; round < 4000; ++round) {
    std::string mask;
    // Between none and nine pieces, so the empty mask is tried too.
    for (int k = 0; k < round % 10; ++k) {
      // The unsigned product wraps by definition. The piece is chosen from the upper bits because
      // the low bits of such a generator repeat after a short period.
      seed = seed * 1103515245u + 12345u;
      mask += pieces[(seed >> 16) % 25];
    }
    for (double v : values) {
      EXPECT_NO_THROW(vb::Format(v, mask)) << mask;
      EXPECT_NO_THROW(vb::Format(static_cast<float>(v), mask)) << mask;
    }
    EXPECT_NO_THROW(vb::Format("1.5", mask)) << mask;
    EXPECT_NO_THROW(vb::Format("池x", mask)) << mask;
    EXPECT_NO_THROW(vb::FormatDateTime(vb::DateTime{2004, 2, 29, 23, 59, 59}, mask)) << mask;
  }
}

TEST(VbFormat, DateTimeMasks) {
  // Month, hour, minute and second have one digit, so padded and unpadded forms differ.
  const vb::DateTime t{2004, 2, 29, 9, 5, 7};  // a Sunday
  struct Case {
    const char* mask;
    const char* text;
  } cases[] = {
      {"ddddd", "2004/02/29"},
      {"yyyy/mm/dd", "2004/02/29"},
      {"yyyy.mm.dd hh:nn", "2004.02.29 09:05"},
      {"hh:nn", "09:05"},
      {"hh:nn:ss", "09:05:07"},
      {"hh:mm", "09:05"},     // m after an hour is the minute
      {"mm:ss", "05:07"},     // and before a second
      {"yyyy", "2004"},
      {"mm", "02"},
      {"dd", "29"},
      {"m/d", "2/29"},
      {"h:n:s", "9:5:7"},
      {"ttttt", "9:05:07"},
      {"yy", "04"},
      {"y", "60"},
      {"q", "1"},
      {"w", "1"},
      {"ww", "10"},
      {"ddd", "Sun"},
      {"dddd", "Sunday"},
      {"mmm", "Feb"},
      {"mmmm", "February"},
      {"aaa", "日"},
      {"aaaa", "日曜日"},
      {"dddddd", "2004年2月29日"},
      {"yyyy年m月d日", "2004年2月29日"},
      {"hh:nn AM/PM", "09:05 AM"},
      {"h a/p", "9 a"},
      {"\"at\" hh", "at 09"},
      {"c", "2004/02/29 9:05:07"},
      {"", "2004/02/29 9:05:07"},
      {"YYYY/MM/DD", "2004/02/29"},
  };
  // The day of the year is 31 + 29 = 60. The week is 10 because weeks begin on Sunday and the one
  // holding 1 January is the first: 2004 began on a Thursday, week 2 starts on 4 January, and 29
  // February is eight weeks later.
  for (const auto& c : cases) EXPECT_EQ(vb::FormatDateTime(t, c.mask), c.text) << c.mask;
  // With a marker the hour runs on twelve: 15 becomes 3, and hour 0 becomes 12. The marker takes
  // the case it has in the mask.
  EXPECT_EQ(vb::FormatDateTime(vb::DateTime{2004, 2, 29, 15, 0, 0}, "h:nn AM/PM"), "3:00 PM");
  EXPECT_EQ(vb::FormatDateTime(vb::DateTime{2004, 2, 29, 0, 30, 0}, "hh:nn am/pm"), "12:30 am");
  // The mask c leaves out a time of midnight, and on 30 December 1899, serial day 0, it leaves out
  // the date.
  EXPECT_EQ(vb::FormatDateTime(vb::DateTime{2004, 2, 29, 0, 0, 0}, "c"), "2004/02/29");
  EXPECT_EQ(vb::FormatDateTime(vb::DateTime{1899, 12, 30, 6, 0, 0}, "c"), "6:00:00");
  // Parts out of range carry over, as DateSerial does.
  EXPECT_EQ(vb::FormatDateTime(vb::DateTime{2004, 13, 1, 0, 0, 0}, "yyyy/mm/dd"), "2005/01/01");
}

// Masks of digit places, a point and grouping commas are written directly, and every mask is taken
// apart once for the calls after it; the texts are those of the general way for every value, as a
// Double and as a Single. More masks than are kept alternate, so plans are also made again.
TEST(VbFormat, KeptAndPlainMasksFormatAsTheGeneralWay) {
  // The first twenty masks use only digit places, a point and commas; the last ten add sections,
  // literals, percent, an exponent, a scaling comma, or an unusual number of places.
  const char* const masks[] = {"0",         "#",          "##0",         "##0.000",      "###0.0",
                               "####0",     "#,###,##0.000", "#,##0",   "##,##0",       "#0,000",
                               "0.0##",     "#0.0###",    "#.##",        "000",          "0.00",
                               "#,###,###,###,##0.000", "0.00000000000000000000", "#,0", "0.", "#0#",
                               "0;(0)",     "##0.000;;",  "#,##0.0;-#,##0.0;\"ゼロ\"", ".00", "0%",
                               "0.00E+00",  "#,##0,",     "\"(\"0.0\")\"", "##0.000 ", "00000000000000000000000000000000"};
  const std::vector<double> values = NumberSamples();
  std::string wrong;
  int count = 0;
  // Counts every mismatch but describes only the first twenty: the || stops at a match, so count
  // rises only on a difference, and from the 21st on the lambda returns before adding text.
  auto check = [&](const std::string& got, const std::string& want, double v, const char* mask, const char* kind) {
    if (got == want || ++count > 20) return;
    wrong += std::string(kind) + " " + std::to_string(v) + " [" + mask + "]: \"" + got + "\" not \"" + want + "\"\n";
  };
  // The second round repeats every call after all the masks have been seen once.
  for (int round = 0; round < 2; ++round) {
    for (double v : values) {
      // The masks have to be the inner loop: the mask then changes on each step, so plans are
      // dropped and made again. With the values inside, one plan would serve a long run of calls.
      for (const char* mask : masks) {
        // The last argument is the number of significant digits, 15 for a Double and 7 for a
        // Single, and must match what Format uses for that type.
        check(vb::Format(v, mask), vb::FormatNumberUnplanned(v, mask, 15), v, mask, "Double");
        const float f = static_cast<float>(v);
        // A Double too large for a Single isn't finite after narrowing and is left out.
        if (std::isfinite(f)) check(vb::Format(f, mask), vb::FormatNumberUnplanned(f, mask, 7), f, mask, "Single");
      }
    }
  }
  // One check after the loops keeps the output short, with the collected lines as its message.
  EXPECT_EQ(count, 0) << wrong;
}

}  // namespace
