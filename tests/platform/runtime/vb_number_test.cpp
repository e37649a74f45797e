#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/vb.h"
#include "platform/runtime/error_of.h"
#include "platform/runtime/number_samples.h"

namespace {

TEST(VbNumber, IntFloorsAndFixTruncates) {
  struct Case {
    double x, intV, fixV;
  } cases[] = {
      {2.7, 2, 2}, {-2.7, -3, -2}, {-2.0, -2, -2}, {0.5, 0, 0}, {-0.5, -1, -0}, {1e20, 1e20, 1e20},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Int(c.x), c.intV) << c.x;
    EXPECT_EQ(vb::Fix(c.x), c.fixV) << c.x;
    EXPECT_EQ(vb::Int(static_cast<float>(c.x)), static_cast<float>(c.intV)) << c.x;
    EXPECT_EQ(vb::Fix(static_cast<float>(c.x)), static_cast<float>(c.fixV)) << c.x;
  }
  // The display rounding Int(x * 10^k + 0.5) / 10^k stays in the type it is given.
  EXPECT_FLOAT_EQ(vb::Int(1.2345f * 1000.0f + 0.5f) / 1000.0f, 1.235f);
}

TEST(VbNumber, CIntAndCLngRoundHalvesToEven) {
  struct Case {
    double x;
    int expected;
  } cases[] = {
      {0.5, 0},      {1.5, 2},       {2.5, 2},         {3.5, 4},     {-0.5, 0},
      {-1.5, -2},    {-2.5, -2},     {2.4999999, 2},   {2.5000001, 3}, {-2.6, -3},
      {32767.4, 32767}, {-32768.5, -32768}, {32766.5, 32766},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::CInt(c.x), c.expected) << c.x;
    EXPECT_EQ(vb::CLng(c.x), c.expected) << c.x;
  }
  EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
  EXPECT_EQ(vb::CLng(-2147483648.5), -2147483647 - 1);
}

TEST(VbNumber, CIntAndCLngOverflow) {
  const double cint[] = {32767.5, 32768, -32768.6, -40000, 1e300,
                         std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()};
  for (double x : cint) EXPECT_EQ(ErrorOf([&] { vb::CInt(x); }), vb::ErrOverflow) << x;
  const double clng[] = {2147483647.5, 2147483648.0, -2147483648.6, -1e10,
                         std::numeric_limits<double>::quiet_NaN(),
                         -std::numeric_limits<double>::infinity()};
  for (double x : clng) EXPECT_EQ(ErrorOf([&] { vb::CLng(x); }), vb::ErrOverflow) << x;
}

TEST(VbNumber, CSngAndRound) {
  EXPECT_EQ(vb::CSng(6.02), 6.02f);
  EXPECT_EQ(vb::CSng(-1e-50), -0.0f);
  EXPECT_EQ(vb::CSng(3.4028234e38), 3.4028234e38f);
  EXPECT_EQ(ErrorOf([] { vb::CSng(1e39); }), vb::ErrOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CSng(-1e300); }), vb::ErrOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CSng(std::nan("")); }), vb::ErrOverflow);
  struct Case {
    double x;
    int digits;
    double r;
  } cases[] = {
      {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {2.6, 0, 3}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
      {1.23456, 3, 1.235}, {1e300, 5, 1e300}, {-0.5, 0, -0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Round(c.x, c.digits), c.r) << c.x << "," << c.digits;
  EXPECT_EQ(ErrorOf([] { vb::Round(1.5, -1); }), vb::ErrIllegalCall);
}

TEST(VbNumber, IntegerDivisionAndMod) {
  struct Case {
    double a, b;
    int quotient, remainder;
  } cases[] = {
      {7, 2, 3, 1},     {-7, 2, -3, -1},  {7, -2, -3, 1},  {-7, -2, 3, -1},
      {7.5, 2, 4, 0},   // 7.5 rounds to 8
      {6.5, 2, 3, 0},   // 6.5 rounds to 6
      {7, 2.5, 3, 1},   // 2.5 rounds to 2
      {10, 3.6, 2, 2},  // 3.6 rounds to 4
      {0, 5, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::IntDiv(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
    EXPECT_EQ(vb::Mod(c.a, c.b), c.remainder) << c.a << " Mod " << c.b;
  }
  EXPECT_EQ(vb::IntDiv(7, 2), 3);
  EXPECT_EQ(vb::Mod(vb::Long{-2147483647 - 1}, vb::Long{-1}), 0);
  EXPECT_EQ(vb::IntDiv(5.0f, 2.0f), 2);
}

TEST(VbNumber, IntegerDivisionErrors) {
  EXPECT_EQ(ErrorOf([] { vb::IntDiv(1, 0); }), vb::ErrDivisionByZero);
  EXPECT_EQ(ErrorOf([] { vb::Mod(1, 0); }), vb::ErrDivisionByZero);
  // A divisor that rounds to zero is a division by zero too.
  EXPECT_EQ(ErrorOf([] { vb::IntDiv(1.0, 0.4); }), vb::ErrDivisionByZero);
  EXPECT_EQ(ErrorOf([] { vb::Mod(5.0, 0.5); }), vb::ErrDivisionByZero);
  EXPECT_EQ(ErrorOf([] { vb::IntDiv(vb::Long{-2147483647 - 1}, vb::Long{-1}); }), vb::ErrOverflow);
  EXPECT_EQ(ErrorOf([] { vb::IntDiv(3e9, 2.0); }), vb::ErrOverflow);
}

TEST(VbNumber, Sgn) {
  EXPECT_EQ(vb::Sgn(-3.5), -1);
  EXPECT_EQ(vb::Sgn(0.0), 0);
  EXPECT_EQ(vb::Sgn(-0.0), 0);
  EXPECT_EQ(vb::Sgn(1e-300), 1);
}

// The default text form. Exponent form when the decimal exponent of the value rounded to its
// precision is below -4 or at least the precision (7 for Single, 15 for Double).
TEST(VbNumber, NumTextOfSingle) {
  struct Case {
    float x;
    const char* text;
  } cases[] = {
      {0.25f, ".25"},        {-0.5f, "-.5"},          {3.0f, "3"},
      {6.02f, "6.02"},       {0.1f, ".1"},            {1.0f / 3.0f, ".3333333"},
      {2.0f / 3.0f, ".6666667"}, {123.456f, "123.456"},  {-123.456f, "-123.456"},
      {0.0f, "0"},           {-0.0f, "0"},            {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"}, {12345678.0f, "1.234568E+07"}, {9999999.5f, "1E+07"},
      {1.5e20f, "1.5E+20"},  {0.0001f, ".0001"},      {0.00012345f, ".00012345"},
      {0.00002f, "2E-05"},   {1.5e-7f, "1.5E-07"},    {-2.5e-10f, "-2.5E-10"},
      {19.6f, "19.6"},       {0.001f, ".001"},        {100.0f, "100"},
      {3.14159f, "3.14159"}, {1.2e-38f, "1.2E-38"},     {3.4e38f, "3.4E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::NumText(c.x), c.text) << c.x;
}

TEST(VbNumber, NumTextOfDouble) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {0.5, ".5"},
      {-0.25, "-.25"},
      {2.0, "2"},
      {0.1, ".1"},
      {1.0 / 3.0, ".333333333333333"},
      {2.0 / 3.0, ".666666666666667"},
      {0.1 + 0.2, ".3"},
      {6.02, "6.02"},
      {static_cast<double>(6.02f), "6.01999998092651"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E+15"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {9999999999999999.0, "1E+16"},
      {1e20, "1E+20"},
      {1.5e20, "1.5E+20"},
      {-1.5e300, "-1.5E+300"},
      {0.0001, ".0001"},
      {0.00001, "1E-05"},
      {0.00002, "2E-05"},
      {1.5e-7, "1.5E-07"},
      {-1.5e-7, "-1.5E-07"},
      {1e-100, "1E-100"},
      {0.0, "0"},
      {-0.0, "0"},
      {100.0, "100"},
      {10000000.0, "10000000"},
      {-123.456, "-123.456"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::NumText(c.x), c.text) << c.x;
  EXPECT_EQ(vb::NumText(std::numeric_limits<double>::infinity()), "1.#INF");
  EXPECT_EQ(vb::NumText(-std::numeric_limits<double>::infinity()), "-1.#INF");
  EXPECT_EQ(vb::NumText(std::numeric_limits<double>::quiet_NaN()), "-1.#IND");
}

// The fixed form of a Double is worked out from the value's exact binary digits; it must round
// as the C library's %.15G does, halves to even, and carry onto the next power of ten as it does.
TEST(VbNumber, NumTextOfDoubleRoundsAsTheGeneralConversion) {
  auto reference = [](double x) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    for (char& c : s)
      if (c == 'e') c = 'E';
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
  };
  std::vector<double> values = {
      0.0001, 0.00010000000000000002, 9.999999999999999e-05, 999999999999999.4, 999999999999999.5,
      99999.99999999999, 99999.999999999985, 0.12345678901234549, 0.12345678901234551, 1.0000000000000002,
      0.30000000000000004, 1234.5678901234567, 5e-4, 0.5, 2.5e14 + 0.5, 1e14 - 0.5, 0.0009999999999999998};
  // exact halves at the fifteenth digit, and neighbours of every power of ten
  for (int k = -4; k <= 14; ++k) {
    const double p = std::pow(10.0, k);
    values.push_back(std::nextafter(p, 0.0));
    values.push_back(std::nextafter(p, 1e300));
    values.push_back(p * (1 - 5e-16));
  }
  for (int e = 1; e <= 40; ++e)
    for (double odd : {123456789012345.0 * 2 + 1, 123456789012344.0 * 2 + 1}) values.push_back(std::ldexp(odd, -e));
  std::uint64_t seed = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const double unit = static_cast<double>(seed >> 11) / 9007199254740992.0;
    values.push_back(std::pow(10.0, unit * 19.5 - 4.2));
  }
  for (double v : values)
    for (double x : {v, -v}) ASSERT_EQ(vb::NumText(x), reference(x)) << std::hexfloat << x;
}

// Where the fixed form ends. The decimal exponent x is that of the value already rounded to
// the type's digits (d = 7 for Single, 15 for Double): fixed for -5 < x < d, otherwise the
// exponent form. So the exponent form starts at 1E+07 (Single) / 1E+15 (Double) upwards and
// below 1E-04 downwards; a value that rounds up onto a threshold takes the form of the threshold.
TEST(VbNumber, NumTextThresholds) {
  struct SingleCase {
    float x;
    const char* text;
  } singles[] = {
      {9999999.0f, "9999999"},     {10000000.0f, "1E+07"},      {-10000000.0f, "-1E+07"},
      {9999999.4f, "9999999"},     {99999990.0f, "9.999999E+07"}, {0.0001f, ".0001"},
      {0.00009999999f, "9.999999E-05"}, {0.000099999999f, ".0001"}, {-0.0001f, "-.0001"},
  };
  for (const auto& c : singles) EXPECT_EQ(vb::NumText(c.x), c.text) << c.x;
  struct DoubleCase {
    double x;
    const char* text;
  } doubles[] = {
      {999999999999999.0, "999999999999999"}, {1e15, "1E+15"},  {-1e15, "-1E+15"},
      {999999999999999.9, "1E+15"},          {100000000000000.6, "100000000000001"},
      {0.0001, ".0001"},                     {0.0000999999999999999996, ".0001"},
      {0.000099999, "9.9999E-05"},           {-0.000099999, "-9.9999E-05"},
  };
  for (const auto& c : doubles) EXPECT_EQ(vb::NumText(c.x), c.text) << c.x;
}

// A padded number is aligned by the characters of its text before the point ("0" for ".5"),
// found without making the text: the same count as the text's own, on both sides of every
// threshold of the exponent form, for a Double and for a Single.
TEST(VbNumber, NumTextIntegerWidthCountsTheTextsIntegerPart) {
  auto width = [](const std::string& text) {
    const std::string integer = text.substr(0, text.find('.'));
    return static_cast<vb::Long>(integer.empty() ? 1 : vb::Len(integer));
  };
  std::vector<double> values = NumberSamples();
  for (double x : {9999999.0, 10000000.0, 99999990.0, 0.0001, 0.00009999999, 1e15, 999999999999999.9, 1e-5,
                   1e-10, 1e-100, 1e100, 1.5e-100, std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    values.push_back(x);
    values.push_back(-x);
  }
  for (double x : values) {
    EXPECT_EQ(vb::NumTextIntegerWidth(x), width(vb::NumText(x))) << vb::NumText(x);
    const float f = static_cast<float>(x);
    EXPECT_EQ(vb::NumTextIntegerWidth(f), width(vb::NumText(f))) << vb::NumText(f);
  }
}

TEST(VbNumber, NumTextOfLongAndStr) {
  EXPECT_EQ(vb::NumText(vb::Long{0}), "0");
  EXPECT_EQ(vb::NumText(vb::Long{-12}), "-12");
  EXPECT_EQ(vb::NumText(vb::Long{2147483647}), "2147483647");
  EXPECT_EQ(vb::NumText(vb::Integer{-32768}), "-32768");
  EXPECT_EQ(vb::NumText(std::int64_t{10000000000}), "10000000000");
  EXPECT_EQ(vb::Str(vb::Integer{7}), " 7");
  EXPECT_EQ(vb::Str(std::size_t{3}), " 3");
  EXPECT_EQ(vb::Str(vb::Long{5}), " 5");
  EXPECT_EQ(vb::Str(vb::Long{-5}), "-5");
  EXPECT_EQ(vb::Str(vb::Long{0}), " 0");
  EXPECT_EQ(vb::Str(0.5), " .5");
  EXPECT_EQ(vb::Str(-0.5), "-.5");
  EXPECT_EQ(vb::Str(0.0), " 0");
  EXPECT_EQ(vb::Str(-0.0), " 0");
  EXPECT_EQ(vb::Str(1e20), " 1E+20");
  EXPECT_EQ(vb::Str(6.02f), " 6.02");
  EXPECT_EQ(vb::Str(-1.5e-7f), "-1.5E-07");
}

TEST(VbNumber, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"12", 12},
      {"  12", 12},
      {"1 2 3", 123},
      {"\t1\n2", 12},
      {"-12.5", -12.5},
      {"+7", 7},
      {"- 5", -5},
      {".5", 0.5},
      {"-.25", -0.25},
      {"5.", 5},
      {"1.5E+20", 1.5e20},
      {"2E-05", 2e-5},
      {"1.5e3", 1500},
      {"1.5D2", 150},
      {"1.5d-2", 0.015},
      {"1 . 5 E 2", 150},
      {"1E", 1},
      {"1E+", 1},
      {"1Ex", 1},
      {"12abc", 12},
      {"1,000", 1},
      {"1.2.3", 1.2},
      {"--5", 0},
      {"-", 0},
      {".", 0},
      {"-.", 0},
      {"E5", 0},
      {"\r12", 0},  // a carriage return is not skipped
      {"12\r", 12},
      {"１２", 0},  // full-width digits are no number
      {"&H10", 16},
      {"&h1f", 31},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H7FFF", 32767},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&H80000000", -2147483648.0},
      {"&H100000000", 0},
      {"&HG", 0},
      {"&H", 0},
      {"&O17", 15},
      {"&o777", 511},
      {"&O8", 0},
      {"&X1", 0},
      {"&", 0},
      {"0.1", 0.1},
      {"3.14159", 3.14159},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1E-400", 0},
      {"1E400", 0},  // overflows: no number
      {"6.01999998092651", 6.01999998092651},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.value) << c.text;
}

TEST(VbNumber, ValOfRandomTextNeverCrashes) {
  unsigned seed = 7;
  const char alphabet[] = "0123456789+-.eEdD&HhOo \t\n\rxZ,";
  for (int round = 0; round < 20000; ++round) {
    std::string s;
    for (int k = 0; k < round % 24; ++k) {
      seed = seed * 1103515245u + 12345u;
      s += alphabet[(seed >> 16) % (sizeof alphabet - 1)];
    }
    const double v = vb::Val(s);
    EXPECT_TRUE(std::isfinite(v)) << s;
  }
}

// What NumText writes, Val reads back to the same value of the same type, for values of up to 7
// (Single) or 15 (Double) significant digits. Seven digits do not carry every Single: 1/3 is
// written .3333333 and reads back one unit lower, as in every data file that holds it.
TEST(VbNumber, NumTextRoundTripsThroughVal) {
  const float singles[] = {0.25f, -0.5f, 3.0f, 6.02f, 0.1f, 1234567.0f, 1.5e-7f, 3.4e38f,
                           1.2e-38f, -19.6f, 0.0f, 0.7777778f, 1234.567f, 99.99999f};
  for (float x : singles) {
    EXPECT_EQ(static_cast<float>(vb::Val(vb::NumText(x))), x) << vb::NumText(x);
  }
  const double doubles[] = {0.5, -0.25, 1e20, 1.5e-7, 123456789012345.0, 0.001, -2.5, 1e15};
  for (double x : doubles) EXPECT_DOUBLE_EQ(vb::Val(vb::NumText(x)), x) << vb::NumText(x);
  EXPECT_NE(static_cast<float>(vb::Val(vb::NumText(1.0f / 3.0f))), 1.0f / 3.0f);
}

}  // namespace
