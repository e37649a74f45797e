/*
 * Checks the river levels ComputeRiverLevelSeries derives from the runoff of one channel whose bed
 * lies at 10.0. Each test describes a cross-section, puts runoff into single time steps, runs the
 * computation and reads the level at the same step. Trapezoid works out the discharge
 * independently, with the same default roughness and slope as Section.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

namespace enginetest {
namespace {

class RiverLevel : public PondFixture {
 protected:
  void SetUp() override {
    PondFixture::SetUp();
    SetSteps(5);
    VolumeRoundScale = 10000;
    PondRiverBedLevel(1, 1) = 10.0f;
  }
  // Both sides get the same height and slope. r is the denominator of the bed slope, so 1000 means
  // 1/1000, as in Trapezoid's sqrt(1 / r).
  void Section(int type, float B, float H, float slope, float n = 0.03f, float r = 1000) {
    PondChannelSectionType(1, 1, 1, 1) = static_cast<vb::Integer>(type);
    PondChannelBedWidth(1, 1, 1, 1) = B;
    PondChannelLeftHeight(1, 1, 1, 1) = H;
    PondChannelRightHeight(1, 1, 1, 1) = H;
    PondChannelLeftSlope(1, 1, 1, 1) = slope;
    PondChannelRightSlope(1, 1, 1, 1) = slope;
    PondChannelRoughness(1, 1, 1, 1) = n;
    PondChannelBedSlope(1, 1, 1, 1) = r;
  }
  static double Trapezoid(double B, double m, double h, double n = 0.03, double r = 1000) {
    const double A = B * h + h * h * m;
    const double P = B + 2 * std::sqrt(1 + m * m) * h;
    return (1 / n) * A * std::pow(A / P, 2.0 / 3.0) * std::sqrt(1 / r);
  }
};

TEST_F(RiverLevel, ManningDepthOfASingleSection) {
  Section(1, 10, 3, 1.5f);
  PondRiverRunoff(1, 1, 1) = 0;
  // Must stay below bank-full, about 75 at a depth of 3 (A = 43.5, P ≈ 20.8), or the depth is not
  // searched for.
  PondRiverRunoff(1, 1, 2) = 25;
  PondRiverRunoff(1, 1, 3) = 1e6;  // beyond bank-full
  ComputeRiverLevelSeries();
  EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, 1), 10.0);
  const double h = PondRiverLevel(1, 1, 2) - 10.0;
  // The largest depth in steps of 0.0001 m whose discharge does not exceed the runoff.
  EXPECT_LE(Trapezoid(10, 1.5f, h), 25.0 + 1e-9);
  EXPECT_GT(Trapezoid(10, 1.5f, h + 0.0001), 25.0);
  EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, 3), 13.0);  // the bank top, no search
}

TEST_F(RiverLevel, CoordinateSectionOfTheSameTrapezoid) {
  Section(1, 10, 3, 1.5f);
  PondRiverRunoff(1, 1, 2) = 25;
  ComputeRiverLevelSeries();
  const double dimensioned = PondRiverLevel(1, 1, 2);
  // Points from the left bank top round to the right bank top.
  PondChannelSectionType(1, 1, 1, 1) = 3;
  PondChannelPointX.ReDimPreserve(50);
  PondChannelPointY.ReDimPreserve(50);
  PondChannelPointCount(1, 1, 1, 1) = 4;
  // Each side runs 4.5 across for 3 down, a slope of 1.5, and the bed is 14.5 − 4.5 = 10 wide. The
  // heights are levels, not depths.
  const float xs[] = {0, 4.5f, 14.5f, 19};
  const float ys[] = {13, 10, 10, 13};
  for (int i = 0; i < 4; ++i) {
    PondChannelPointX(1, 1, 1, 1, i + 1) = xs[i];
    PondChannelPointY(1, 1, 1, 1, i + 1) = ys[i];
  }
  ComputeRiverLevelSeries();
  EXPECT_NEAR(PondRiverLevel(1, 1, 2), dimensioned, 2e-4);
  // Above the banks the walls continue upwards instead of reading past the points.
  PondRiverRunoff(1, 1, 3) = 400;
  ComputeRiverLevelSeries();
  EXPECT_GT(PondRiverLevel(1, 1, 3), 13.0);
}

TEST_F(RiverLevel, CompoundSectionCappedAtTheUpperBank) {
  Section(2, 10, 2, 1);
  PondChannelUpperLeftHeight(1, 1, 1, 1) = 1;
  PondChannelUpperRightHeight(1, 1, 1, 1) = 1;
  PondChannelLeftBermWidth(1, 1, 1, 1) = 5;
  PondChannelRightBermWidth(1, 1, 1, 1) = 5;
  PondChannelUpperLeftSlope(1, 1, 1, 1) = 2;
  PondChannelUpperRightSlope(1, 1, 1, 1) = 2;
  PondRiverRunoff(1, 1, 1) = 1e6;
  PondRiverRunoff(1, 1, 2) = Trapezoid(10, 1, 2) * 1.5;  // into the upper layer
  ComputeRiverLevelSeries();
  // Bed 10 + lower height 2 + upper height 1.
  EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, 1), 13.0);
  EXPECT_GT(PondRiverLevel(1, 1, 2), 12.0);
  EXPECT_LT(PondRiverLevel(1, 1, 2), 13.0);
}

TEST_F(RiverLevel, UnknownSectionTypeLeavesZeros) {
  Section(4, 10, 3, 1.5f);
  // A stale level that the run has to clear, although it finds no depth for this type.
  PondRiverLevel(1, 1, 2) = 7;
  PondRiverRunoff(1, 1, 2) = 25;
  ComputeRiverLevelSeries();
  for (long t = 1; t <= 5; ++t) EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, t), 0.0);
}

}  // namespace
}  // namespace enginetest
