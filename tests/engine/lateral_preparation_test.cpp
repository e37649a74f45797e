#include <gtest/gtest.h>

#include <cmath>

#include "lateral_fixture.h"

namespace enginetest {
namespace {

class LateralPreparation : public LateralFixture {
 protected:
  void SetUp() override {
    LateralFixture::SetUp();
    PondDesignKind(1, 1) = 13;  // no pond: the channel alone
    PondChannelSectionForm(1, 1, 1) = 1;
    PondChannelInputMode(1, 1, 1) = 1;
    PondStartSectionHqMode(1, 1) = 1;
    PondRiverBedLevel(1, 1) = 10.0f;
    PondChannelHwl(1, 1) = 12.0;
    PondSideWeirCrestHeight(1, 1) = 11.0f;
    PondSideWeirWidth(1, 1) = 95;
    // Two entered ends of a constant-rate channel: rectangular, 1/1000.
    PondChannelSetOption(1, 1, 1) = 1;
    PondChannelSectionCountCopy(1, 1, 1) = 2;
    for (long j = 1; j <= 2; ++j) {
      Section(j, 1, j == 1 ? 10.0f : 12.0f, 3, 3, 0, 0);
      PondCalcSectionBedSlope(1, 1, 1, j) = 1000;
      PondCalcSectionExtra(1, 1, 1, j) = 1000;
      PondCalcSectionRoughness(1, 1, 1, j) = 0.03f;
    }
    PondCalcSectionDistance(1, 1, 1, 1) = 0;
    PondCalcSectionDistance(1, 1, 1, 2) = 95;
    PondChannelDistancePitch(1, 1) = 10;
  }
};

TEST_F(LateralPreparation, ComputedStartSectionTableReachesAboveTheHwl) {
  PrepareLateralOverflowRun();
  ASSERT_FLOAT_EQ(PondStartSectionRows(1, 1, 1), 27);
  EXPECT_NEAR(PondStartSectionLevel(1, 1, 1, 27), 12.6, 1e-5);
  EXPECT_DOUBLE_EQ(PondStartSectionDischarge(1, 1, 1, 1), 0);
  // Manning at 1 m: A = 10, R = 10 / 12.
  EXPECT_NEAR(PondStartSectionDischarge(1, 1, 1, 11), 10 * std::pow(10.0 / 12, 2.0 / 3) * std::sqrt(0.001) / 0.03,
              1e-3);
  PondChannelHwl(1, 1) = 12.05;
  PrepareLateralOverflowRun();
  EXPECT_FLOAT_EQ(PondStartSectionRows(1, 1, 1), 28);
  EXPECT_NEAR(PondStartSectionLevel(1, 1, 1, 28), 12.7, 1e-5);
}

TEST_F(LateralPreparation, StartSectionTableOutOfBoundsStops) {
  PondChannelHwl(1, 1) = 30;
  EXPECT_THROW(PrepareLateralOverflowRun(), CalculationStopped);
  PondChannelHwl(1, 1) = 12;
  StartSectionLevelPitch = 0;
  EXPECT_THROW(PrepareLateralOverflowRun(), CalculationStopped);
}

TEST_F(LateralPreparation, ConstantRateChannelSections) {
  PrepareLateralOverflowRun();
  ASSERT_FLOAT_EQ(PondChannelSectionCountCopy(1, 1, 1), 12);
  const double distances[] = {0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95};
  for (long j = 1; j <= 12; ++j) EXPECT_NEAR(PondCalcSectionDistance(1, 1, 1, j), distances[j - 1], 1e-9) << j;
  EXPECT_EQ(PondWeirDownstreamSection(1, 1), 2);
  EXPECT_FLOAT_EQ(PondCalcSectionSpacing(1, 1, 1, 2), 0);
  EXPECT_FLOAT_EQ(PondCalcSectionSpacing(1, 1, 1, 3), 10);
  EXPECT_FLOAT_EQ(PondCalcSectionSpacing(1, 1, 1, 12), 5);
  // Widths interpolated by distance; the upstream end keeps its own.
  EXPECT_FLOAT_EQ(PondCalcSectionBedWidth(1, 1, 1, 2), 10);
  EXPECT_NEAR(PondCalcSectionBedWidth(1, 1, 1, 7), 10 + 2 * 50 / 95.0, 0.0006);
  EXPECT_FLOAT_EQ(PondCalcSectionBedWidth(1, 1, 1, 12), 12);
  // Bed and crest rise with the slopes; below the weir no crest.
  EXPECT_FLOAT_EQ(PondCalcSectionBedLevel(1, 1, 1, 1), 10);
  EXPECT_NEAR(PondCalcSectionBedLevel(1, 1, 1, 12), 10.095, 1e-5);
  EXPECT_DOUBLE_EQ(PondCalcSectionWeirSill(1, 1, 1, 1), 1000);
  EXPECT_DOUBLE_EQ(PondCalcSectionWeirSill(1, 1, 1, 2), 11);
  EXPECT_NEAR(PondCalcSectionWeirSill(1, 1, 1, 12), 11.095, 1e-5);
}

TEST_F(LateralPreparation, IrregularChannelWeirEnd) {
  PondChannelSetOption(1, 1, 1) = 2;
  PondChannelSectionCountCopy(1, 1, 1) = 4;
  const double distances[] = {0, 20, 50, 115};
  for (long j = 1; j <= 4; ++j) {
    Section(j, 1, 10, 3, 3, 0, 0);
    PondCalcSectionBedSlope(1, 1, 1, j) = 1000;
    PondCalcSectionExtra(1, 1, 1, j) = 0;  // a level crest
    PondCalcSectionRoughness(1, 1, 1, j) = 0.03f;
    PondCalcSectionDistance(1, 1, 1, j) = distances[j - 1];
  }
  PrepareLateralOverflowRun();
  EXPECT_EQ(PondWeirDownstreamSection(1, 1), 2);  // 115 - 95 = 20 m below the weir
  EXPECT_DOUBLE_EQ(PondCalcSectionWeirSill(1, 1, 1, 1), 1000);
  EXPECT_DOUBLE_EQ(PondCalcSectionWeirSill(1, 1, 1, 4), 11);
  // No section at the weir's downstream end: refused.
  PondCalcSectionDistance(1, 1, 1, 2) = 25;
  EXPECT_THROW(PrepareLateralOverflowRun(), CalculationStopped);
  // The weir starting at the start section itself.
  PondSideWeirWidth(1, 1) = 115;
  PrepareLateralOverflowRun();
  EXPECT_EQ(PondWeirDownstreamSection(1, 1), 1);
  EXPECT_DOUBLE_EQ(PondCalcSectionWeirSill(1, 1, 1, 1), 1000);
  EXPECT_DOUBLE_EQ(PondCalcSectionWeirSill(1, 1, 1, 2), 11);
}

TEST_F(LateralPreparation, ConstantRateChannelByCoordinates) {
  PondChannelInputMode(1, 1, 1) = 2;
  PondChannelSectionCountCopy(1, 1, 1) = 2;
  PondCalcSectionDistance(1, 1, 1, 2) = 20;
  Points(1, {{0, 4}, {2, 0}, {8, 0}, {10, 4}});
  Points(2, {{0, 4.5f}, {2, 0.5f}, {10, 0.5f}, {12, 4.5f}});
  PondStartSectionHqMode(1, 1) = 2;  // the coordinate start section keeps a typed table
  PondStartSectionRows(1, 1, 1) = 2;
  PondStartSectionLevel(1, 1, 1, 1) = 10;
  PrepareLateralOverflowRun();
  ASSERT_FLOAT_EQ(PondChannelSectionCountCopy(1, 1, 1), 4);  // both ends and 10 m
  // Halfway the bed is a metre wider (half on each bank) and a quarter metre higher.
  const float x[] = {-0.5f, 1.5f, 8.5f, 10.5f}, y[] = {4.25f, 0.25f, 0.25f, 4.25f};
  for (long p = 1; p <= 4; ++p) {
    EXPECT_NEAR(PondChannelPointX(1, 1, 1, 3, p), x[p - 1], 1e-5) << p;
    EXPECT_NEAR(PondChannelPointY(1, 1, 1, 3, p), y[p - 1], 1e-5) << p;
  }
  EXPECT_FLOAT_EQ(PondChannelPointX(1, 1, 1, 4, 4), 12);  // the upstream end as entered
  EXPECT_FLOAT_EQ(PondChannelPointX(1, 1, 1, 2, 4), 10);  // section 2 is the downstream end again
}

TEST_F(LateralPreparation, CoordinateStartSectionTable) {
  // A rectangle 10 m wide given by its points: the same table as the dimensions give.
  PondChannelInputMode(1, 1, 1) = 2;
  PondChannelSetOption(1, 1, 1) = 2;
  PondSideWeirWidth(1, 1) = 95;
  Points(1, {{0, 3}, {0, 0}, {10, 0}, {10, 3}});
  Points(2, {{0, 3}, {0, 0}, {10, 0}, {10, 3}});
  PondCalcSectionWeirSill(1, 1, 1, 1) = 0;  // nothing left from a run before
  PrepareLateralOverflowRun();
  EXPECT_NEAR(PondStartSectionDischarge(1, 1, 1, 11), 10 * std::pow(10.0 / 12, 2.0 / 3) * std::sqrt(0.001) / 0.03,
              1e-3);
}

TEST_F(LateralPreparation, CoefficientChoiceFour) {
  PondSideWeirCoefChoice(1, 1) = 4;
  PrepareLateralOverflowRun();
  EXPECT_FLOAT_EQ(SideWeirCompleteLimit, 2.0f / 3);
  EXPECT_FLOAT_EQ(SideWeirSubmergedLimit, 2.0f / 3);
  EXPECT_FLOAT_EQ(SideWeirAlphaRatio, 0);
}

}  // namespace
}  // namespace enginetest
