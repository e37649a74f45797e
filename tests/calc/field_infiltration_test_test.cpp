/*
 * Checks how field test points are turned into the coefficient a15 at 15 °C. A viscosity ratio for
 * each point's temperature corrects its rate, the rate is divided by area times depth, and the
 * mean of the points goes to InfilA15. Points live in global arrays counted from 1, and the point
 * count has to be set, by hand or by the counting function, before the computation.
 */
#include "calc/field_infiltration_test.h"

#include <gtest/gtest.h>

#include "model/design_infiltration_state.h"
#include "model/model_state.h"
#include "model/tool_record_data.h"

namespace {

using namespace model;

class FieldInfiltrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table comes first, since the ratios are read from it.
    calc::FillInfiltrationViscosityTable();
    for (long n = 1; n <= kInfilTestPoints; ++n) {
      InfilTestBottomArea(n) = InfilTestDepth(n) = InfilTestQ(n) = 0;
      InfilTestTemperature(n) = 0;
      InfilTestViscosityRatio(n) = InfilTestQ15(n) = InfilTestA15(n) = 0;
    }
    InfilTestPointCount = 0;
    InfilA15 = 0;
    SkipNextRefresh = 0;
  }
  static void Point(long n, double a, double h, double q, float t) {
    InfilTestBottomArea(n) = a;
    InfilTestDepth(n) = h;
    InfilTestQ(n) = q;
    InfilTestTemperature(n) = t;
  }
};

TEST_F(FieldInfiltrationTest, ViscosityRatioInterpolatesAndExtrapolates) {
  const struct {
    float t;
    float ratio;
  } cases[] = {{0, 1.58f},      {2.5f, 1.46f},  {10, 1.16f},    {12, 1.096f},   {15, 1.f},
               {15.5f, 0.989f}, {18, 0.934f},   {22, 0.842f},   {34.9f, 0.641f}, {-5, 1.82f},
               {-10, 2.06f},    {35, 0.64f},    {40, 0.57f}};
  // Between 10 °C (1.16) and 15 °C (1.0), 12 °C gives 1.16 - 0.16 · 2/5 = 1.096. Outside the table
  // the end slope goes on: 0.048 per degree below 0 °C gives 1.82 at -5.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(calc::InfiltrationViscosityRatio(c.t), c.ratio) << c.t;
}

TEST_F(FieldInfiltrationTest, CountIsTheLastCompletePoint) {
  EXPECT_EQ(calc::CountInfiltrationTestPoints(), 0);
  Point(1, 707, 10, 3000, 12);
  Point(2, 707, 0, 0, 0);
  Point(4, 707, 8, 4000, 0);  // 0 °C is a temperature
  Point(6, 707, 8, 0, 20);    // no rate: incomplete
  // Empty points 2 and 3 lie inside the count; the function also stores it in the model.
  EXPECT_EQ(calc::CountInfiltrationTestPoints(), 4);
  EXPECT_EQ(InfilTestPointCount, 4);
}

TEST_F(FieldInfiltrationTest, OnePointAndThreePoints) {
  Point(1, 707, 10, 3000, 12);
  InfilTestPointCount = 1;
  ASSERT_TRUE(calc::ComputeInfiltrationTestCoefficients());
  EXPECT_FLOAT_EQ(InfilTestViscosityRatio(1), 1.096f);
  // 3000 · 1.096 = 3288, and 3288 / (707 · 10) = 0.465.
  EXPECT_FLOAT_EQ(InfilTestQ15(1), 3288.f);
  EXPECT_FLOAT_EQ(InfilTestA15(1), 0.465f);
  EXPECT_FLOAT_EQ(InfilA15, 0.465f);
  EXPECT_EQ(SkipNextRefresh, 1);

  Point(2, 707, 12, 2500, 18);
  Point(3, 707, 8, 4000, 15.5f);
  InfilTestPointCount = 3;
  ASSERT_TRUE(calc::ComputeInfiltrationTestCoefficients());
  EXPECT_FLOAT_EQ(InfilTestA15(2), 0.275f);
  EXPECT_FLOAT_EQ(InfilTestA15(3), 0.699f);
  // (0.465 + 0.275 + 0.699) / 3, the mean of the rounded coefficients.
  EXPECT_FLOAT_EQ(InfilA15, 0.480f);
}

// A counted point without depth gives no a15: it neither lowers the mean nor keeps an old one.
TEST_F(FieldInfiltrationTest, PointWithoutDepthIsLeftOutOfTheMean) {
  Point(1, 707, 10, 3000, 12);
  Point(2, 707, 0, 0, 0);
  Point(3, 707, 8, 4000, 15.5f);
  // An old value that must not get into the mean: with 0.9 it would be 0.688, and with a 0 counted
  // in, 0.388.
  InfilTestA15(2) = 0.9f;
  ASSERT_EQ(calc::CountInfiltrationTestPoints(), 3);
  ASSERT_TRUE(calc::ComputeInfiltrationTestCoefficients());
  EXPECT_FALSE(calc::InfiltrationTestPointHasA15(2));
  EXPECT_EQ(InfilTestA15(2), 0);
  EXPECT_FLOAT_EQ(InfilA15, 0.582f);  // (0.465 + 0.699) / 2
}

TEST_F(FieldInfiltrationTest, ZeroRateLowersTheMeanAndNoPointKeepsIt) {
  Point(1, 707, 10, 3000, 12);
  // This point has a depth, so its zero rate is a measured result and counts: (0.465 + 0 + 0.465)
  // / 3 = 0.31.
  Point(2, 707, 10, 0, 12);
  Point(3, 707, 10, 3000, 12);
  InfilTestPointCount = 3;
  ASSERT_TRUE(calc::ComputeInfiltrationTestCoefficients());
  EXPECT_EQ(InfilTestQ15(2), 0);
  EXPECT_EQ(InfilTestA15(2), 0);
  EXPECT_FLOAT_EQ(InfilA15, 0.31f);
  InfilA15 = 0.123f;
  // With no points there is nothing to average; the call still succeeds and the stored mean stays.
  InfilTestPointCount = 0;
  ASSERT_TRUE(calc::ComputeInfiltrationTestCoefficients());
  EXPECT_FLOAT_EQ(InfilA15, 0.123f);
}

TEST_F(FieldInfiltrationTest, OverflowingRateStops) {
  // The product of area and depth underflows to 0, so the quotient has no finite value.
  Point(1, 1e-300, 1e-300, 1e300, 12);
  InfilTestPointCount = 1;
  InfilA15 = 0.5f;
  EXPECT_FALSE(calc::ComputeInfiltrationTestCoefficients());
  EXPECT_FLOAT_EQ(InfilA15, 0.5f);
}

}  // namespace
