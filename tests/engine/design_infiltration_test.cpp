/*
 * Checks the infiltration rates of ponds, trenches, masu and large facilities against the same
 * formulas written out by hand. The tests build an outlet record with Facility, pass it with a
 * water depth to one of the core functions and compare the returned m3/s. Where a text pointer is
 * given, the worked derivation written through it is checked too, both for its wording and for
 * multiplying out. The tests share no state, so they can run in any order.
 */
#include "engine/design_infiltration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "../reports/derivation_lines.h"

namespace enginetest {
namespace {

using namespace engine;

// The meaning of c1 depends on the type: the tests pass a pond's area (type 9) or the side L of a
// rectangular masu or large facility (types 11 and 12) through it. An extra of 1 turns the added
// pressure on, 2 leaves it off. Groundwater 0.9 and clogging 0.8 are fixed here, which is why each
// expected rate carries both factors.
OutletRecord Facility(int type, float W, float D, float ko, double c1, float length, long faces, long extra) {
  OutletRecord f;
  f.type = static_cast<vb::Integer>(type);
  f.width = W;
  f.height = D;
  f.c2 = ko;
  f.c1 = c1;
  f.length = length;
  f.faces = faces;
  f.extraHead = extra;
  f.groundwater = 0.9f;
  f.clogging = 0.8f;
  return f;
}

TEST(DesignInfiltration, PondAtAndAboveItsDepth) {
  const OutletRecord f = Facility(9, 0, 2.0f, 0.36f, 100, 0, 1, 1);
  std::string text;
  const float atD = InfiltrationPondCore(f, 2.0f, &text);
  // Gives 1.315, the second factor in the text below; the rate is 0.36 × 1.315 × 0.9 × 0.8 × 100 /
  // 3600, about 0.009468 m3/s.
  const double kfD = 0.014 * 2.0 + 1.287;
  EXPECT_FLOAT_EQ(atD, static_cast<float>(0.36f * kfD * 0.9f * 0.8f * 100 / 3600));
  EXPECT_EQ(text, "0.36×1.315×0.9×0.8×100.0/3600@ =" + FormatInfilNumber(atD, "####0.000000") + "(m3/s)");
  // H = 3, D = 2 with the added pressure: beta = 1.5.
  std::string none;
  EXPECT_FLOAT_EQ(InfiltrationPondCore(f, 3.0f, &none), static_cast<float>(0.36f * kfD * 1.5 * 0.9f * 0.8f * 100 / 3600));
  EXPECT_TRUE(none.empty());
  // Without it the rate stays at its value at D.
  const OutletRecord g = Facility(9, 0, 2.0f, 0.36f, 100, 0, 1, 2);
  EXPECT_FLOAT_EQ(InfiltrationPondCore(g, 3.0f, nullptr), atD);
  // Just below D no text.
  text.clear();
  // The text still holds the derivation at D, so it must be cleared first or the emptiness check
  // would see the old one.
  InfiltrationPondCore(f, 1.999f, &text);
  EXPECT_TRUE(text.empty());
}

TEST(DesignInfiltration, TrenchPositionFactor) {
  const OutletRecord f = Facility(5, 0.6f, 1.0f, 0.5f, 0, 20, 2, 1);
  const double h = 0.5;
  // Position factor W / (H + W), rounded to three decimals: 0.6 / 1.1 = 0.54545 becomes 0.545. At
  // the full depth of 1 m it is 0.6 / 1.6 = 0.375, the factor looked for in the text.
  const double alpha = std::floor(0.6 / (h + 0.6) * 1000 + 0.5001) / 1000;
  const double kf = 3.093 * h + 1.34 * 0.6f + 0.677;
  EXPECT_FLOAT_EQ(TrenchCore(f, 0.5f, nullptr), static_cast<float>(0.5 * kf * alpha * 0.9f * 0.8f * 20 / 3600));
  // Faces outside 1-5 infiltrate nothing.
  EXPECT_FLOAT_EQ(TrenchCore(Facility(5, 0.6f, 1.0f, 0.5f, 0, 20, 6, 1), 0.5f, nullptr), 0.0f);
  std::string text;
  TrenchCore(f, 1.0f, &text);
  EXPECT_NE(text.find("×(3.093×1.000+1.34×0.600+0.677)@              ×0.375×"), std::string::npos) << text;
}

TEST(DesignInfiltration, MasuWidthRangesAndSquareRule) {
  // Cylindrical masu: W = 1 takes the formulas up to 1 m, W = 1.2 the others.
  const OutletRecord one = Facility(10, 1.0f, 1.0f, 0.5f, 0, 2, 2, 2);
  const double b1 = 1.13 * 1 + (1.497 * 1 - 0.1) * 0.5 + 0.638 * 1 - 0.011;
  EXPECT_FLOAT_EQ(CylindricalMasuCore(one, 0.5f, nullptr), static_cast<float>(0.5 * b1 * 0.9f * 0.8f * 2 / 3600));
  const OutletRecord wide = Facility(10, 1.2f, 1.0f, 0.5f, 0, 2, 2, 2);
  // Widened from the float so that the expected value starts from the same width the record holds,
  // not from the double 1.2.
  const double W = 1.2f;
  const double b2 = 0.924 * W * W + (2.556 * W - 2.052) * 0.5 + 0.993 * W - 0.087;
  EXPECT_FLOAT_EQ(CylindricalMasuCore(wide, 0.5f, nullptr), static_cast<float>(0.5 * b2 * 0.9f * 0.8f * 2 / 3600));
  // A masu of L = 0.9004 and W = 0.9 is square; L = 0.9006 makes it rectangular.
  const OutletRecord square = Facility(11, 0.9f, 1.0f, 0.5f, 0.9004, 1, 1, 2);
  const OutletRecord rect = Facility(11, 0.9f, 1.0f, 0.5f, 0.9006, 1, 1, 2);
  const double w = 0.9f, x = 0.5;
  const double kSquare = (0.12 * w + 0.985) * x * x + (7.837 * w + 0.82) * x + 2.858 * w - 0.283;
  EXPECT_FLOAT_EQ(RectangularMasuCore(square, 0.5f, nullptr), static_cast<float>(0.5 * kSquare * 0.9f * 0.8f / 3600));
  // The formula takes the side as entered, 0.9006, not a value rounded to 0.901; the difference
  // would show at float precision.
  const double L = static_cast<float>(0.9006);
  const double kRect = (3.297 * L + 1.971 * w + 4.663) * x + (1.401 * w + 0.684) * L + 1.214 * w - 0.834;
  EXPECT_FLOAT_EQ(RectangularMasuCore(rect, 0.5f, nullptr), static_cast<float>(0.5 * kRect * 0.9f * 0.8f / 3600));
  // Square masu: W = 10 the middle row, W = 10.5 the last.
  const double w10 = 10;
  const double k10 = (-0.453 * w10 * w10 + 8.289 * w10 + 0.753) * x + 1.458 * w10 * w10 + 1.27 * w10 + 0.362;
  EXPECT_FLOAT_EQ(RectangularMasuCore(Facility(11, 10, 1, 0.5f, 10, 1, 1, 2), 0.5f, nullptr),
                  static_cast<float>(0.5 * k10 * 0.9f * 0.8f / 3600));
  const double w105 = 10.5;
  const double k105 = (0.747 * w105 + 21.355) * x + 1.263 * w105 * w105 + 4.295 * w105 - 7.649;
  EXPECT_FLOAT_EQ(RectangularMasuCore(Facility(11, 10.5f, 1, 0.5f, 10.5, 1, 1, 2), 0.5f, nullptr),
                  static_cast<float>(0.5 * k105 * 0.9f * 0.8f / 3600));
  // Faces 4 or 5 give nothing for a masu.
  EXPECT_FLOAT_EQ(CylindricalMasuCore(Facility(10, 1, 1, 0.5f, 0, 2, 4, 2), 0.5f, nullptr), 0.0f);
  EXPECT_FLOAT_EQ(RectangularMasuCore(Facility(11, 0.9f, 1, 0.5f, 0.9, 1, 5, 2), 0.5f, nullptr), 0.0f);
}

TEST(DesignInfiltration, LargeFacilityInterpolatesBetweenWidths) {
  // Side L = 60 and a depth of 1 m stay fixed, so only the width varies between calls.
  auto at = [](float W) { return LargeFacilityCore(Facility(12, W, 2.0f, 0.5f, 60, 1, 1, 2), 1.0f, nullptr); };
  auto k = [](double a, double b, double c, double W) {
    // Both rows use the ratio of the actual width, 60 / 15 = 4, not the ratios of the table widths
    // 10 and 20.
    const double L = 60, chi = L / W;
    return (a * std::pow(chi, -b) * 1.0 + c) * L;
  };
  const double k10 = k(7.88, 0.446, 14.0, 15), k20 = k(7.06, 0.452, 27.06, 15);
  // Width 15 lies midway between 10 and 20, so the interpolation is the plain mean: (1094.8 +
  // 1850.0) / 2 gives about 0.147 m3/s.
  EXPECT_NEAR(at(15), 0.5 * (k10 + k20) / 2 * 0.9f * 0.8f / 3600, 1e-6);
  // The width range is 5 to 50 with both ends included; outside it the rate is 0, not an
  // extrapolation.
  EXPECT_FLOAT_EQ(at(4.9f), 0.0f);
  EXPECT_FLOAT_EQ(at(51), 0.0f);
  EXPECT_GT(at(5), 0.0f);
  EXPECT_GT(at(50), 0.0f);
}

// Factors typed with more digits than the worked texts' masks show: each text prints them as typed
// and multiplies out (its line break "@" and the indent after it joined for the reading).
TEST(DesignInfiltration, WorkedTextsMultiplyOutWithTheFactorsAsTyped) {
  struct Case {
    const char* name;
    OutletRecord f;
    float cw, cm;
    const char* shown;
  } cases[] = {
      {"pond", Facility(9, 0, 2.0f, 0.03625f, 100.25, 0, 1, 1), 0.9f, 0.8f, "0.03625×1.315×0.9×0.8×100.25/3600"},
      {"trench", Facility(5, 0.6f, 1.0625f, 0.036f, 0, 20.0625f, 2, 1), 0.875f, 0.8f, "(3.093×1.0625+1.34×0.600+0.677)"},
      {"trench, every factor within its mask", Facility(5, 0.6f, 1.0f, 0.5f, 0, 20, 2, 1), 0.9f, 0.8f, "×0.9×0.8×20.000/"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the factors set by Facility, so that a case can use one such as 0.875.
    c.f.groundwater = c.cw;
    c.f.clogging = c.cm;
    std::string text;
    // The depth passed is the facility's own height, because a pond writes no text below it.
    if (c.f.type == 9)
      InfiltrationPondCore(c.f, c.f.height, &text);
    else
      TrenchCore(c.f, c.f.height, &text);
    EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    // Turns "0.677)@              ×0.375" into "0.677)×0.375", so the product reads as one
    // unbroken expression.
    const std::string joined = std::regex_replace(text, std::regex("@ *"), "");
    reporttest::ExpectDerivationsMultiplyOut(std::vector<std::string>{joined}, 1);
  }
}

TEST(DesignInfiltration, ZeroDepthAboveStopsInsteadOfDividing) {
  // With the added pressure on and a depth of 0.5 above D = 0, the factor H / D would be 0.5 / 0;
  // the calculation must throw instead of returning an infinite rate.
  const OutletRecord f = Facility(9, 0, 0.0f, 0.36f, 100, 0, 1, 1);
  EXPECT_THROW(InfiltrationPondCore(f, 0.5f, nullptr), CalculationStopped);
}

TEST(DesignInfiltration, NumberTexts) {
  // A 0 in the mask forces a digit and a # prints one only if needed: 0.36 drops the two unused
  // places, while 100 under "###0.0##" keeps one decimal.
  EXPECT_EQ(FormatInfilNumber(0.36, "#0.0###"), "0.36");
  EXPECT_EQ(FormatInfilNumber(0.5, "#0.0###"), "0.5");
  EXPECT_EQ(FormatInfilNumber(1.3151, "#0.000"), "1.315");
  EXPECT_EQ(FormatInfilNumber(0.9, "0.0##"), "0.9");
  EXPECT_EQ(FormatInfilNumber(100, "###0.0##"), "100.0");
  EXPECT_EQ(FormatInfilNumber(0.000123, "####0.000000"), "0.000123");
}

}  // namespace
}  // namespace enginetest
