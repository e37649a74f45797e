#include <gtest/gtest.h>

#include "model/pond_arrays.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"

using namespace model;

namespace {

class PondClearingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StageCount = 2;
    MaxColumns = 2;
    DesignMode = 1;
    RiverLevelConsidered = 1;
    InflowFormula = 0;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 2;
    keptClearer_ = LateralCalcStateClearer();
  }
  // The calculation's own clearer is back for the tests after these.
  void TearDown() override { LateralCalcStateClearer() = keptClearer_; }
  std::function<void()> keptClearer_;
};

TEST_F(PondClearingTest, OwnDataKind4) {
  PondTitle(1, 2) = "池";
  PondRowArea(1, 2, 10) = 3.0;
  PondLandUseName(1, 2, 1) = "宅地";
  PondTiUnitText(1, 2) = "分";
  PondOutletType(1, 2, 11, 5) = 7;
  PondFacilityName(1, 2, 3, 1) = "施設-3";
  PondHfvLevel(1, 2, 100) = 12.5;
  PondRainSeries(2, 1, 1) = 9.0;  // another pond: A4 clears the whole grid
  PondTitle(2, 1) = "other";
  vb::Integer kind = 4;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondTitle(1, 2), "");
  EXPECT_EQ(PondRowArea(1, 2, 10), 0.0);
  EXPECT_EQ(PondLandUseName(1, 2, 1), "");
  EXPECT_EQ(PondTiUnitText(1, 2), "0");
  EXPECT_EQ(PondRecordedRainStartDate(1, 2), "0");
  EXPECT_EQ(PondRecordedRainEndTime(1, 2), "0");
  EXPECT_EQ(PondOutletType(1, 2, 11, 5), 0);
  EXPECT_EQ(PondFacilityName(1, 2, 3, 1), "");
  EXPECT_EQ(PondHfvLevel(1, 2, 100), 0.0);
  EXPECT_EQ(PondRainSeries.UBound(3), 300);
  EXPECT_EQ(PondRecordedRainRowDate.UBound(3), 300);
  EXPECT_EQ(PondRainSeries(2, 1, 1), 0.0);
  EXPECT_EQ(PondTitle(2, 1), "other");
}

TEST_F(PondClearingTest, KindsChooseTheGroups) {
  auto fill = [] {
    PondSideWeirWidth(1, 2) = 5.0f;
    PondChannelSectionName(1, 2, 1, 200) = "No.200";
    PondStartSectionLevel(1, 2, 1, 100) = 2.0f;
    PondCalcSectionName(1, 2, 1, 3) = "No.3";
    PondCalcSectionExtra(1, 2, 1, 3) = 1.0f;
    PondTitle(1, 2) = "池";
  };
  int cleared = 0;
  LateralCalcStateClearer() = [&] { ++cleared; };

  fill();
  vb::Integer kind = 1;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondSideWeirWidth(1, 2), 0.0f);
  EXPECT_EQ(PondChannelSectionName(1, 2, 1, 200), "");
  EXPECT_EQ(PondStartSectionLevel(1, 2, 1, 100), 0.0f);
  EXPECT_EQ(PondCalcSectionName(1, 2, 1, 3), "No.3");  // saved sections stay
  EXPECT_EQ(cleared, 1);

  fill();
  kind = 2;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondSideWeirWidth(1, 2), 5.0f);  // weir data stay
  EXPECT_EQ(PondCalcSectionName(1, 2, 1, 3), "0");
  EXPECT_EQ(PondCalcSectionExtra(1, 2, 1, 3), 0.0f);
  EXPECT_EQ(cleared, 1);

  fill();
  kind = 3;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondSideWeirWidth(1, 2), 0.0f);
  EXPECT_EQ(PondCalcSectionName(1, 2, 1, 3), "0");
  EXPECT_EQ(PondTitle(1, 2), "池");  // own data only with kind 4

  fill();
  kind = 9;  // only the point-array check
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondSideWeirWidth(1, 2), 5.0f);
  EXPECT_EQ(PondCalcSectionName(1, 2, 1, 3), "No.3");
}

TEST_F(PondClearingTest, NarrowPointArraysAreWidened) {
  PondChannelPointCount.ReDim(2, 2, 1, 1);
  PondChannelPointX.ReDim(2, 2, 1, 1, 4);
  PondChannelPointY.ReDim(2, 2, 1, 1, 4);
  PondChannelPointX(2, 2, 1, 1, 4) = 1.0f;
  vb::Integer kind = 0;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondChannelPointCount.UBound(4), 200);
  EXPECT_EQ(PondChannelPointX.UBound(4), 200);
  EXPECT_EQ(PondChannelPointX.UBound(5), 4);
  EXPECT_EQ(PondChannelPointX(2, 2, 1, 1, 4), 0.0f);
}

TEST_F(PondClearingTest, Tarvo1WithoutLateralArraysIsSafe) {
  DesignMode = 2;
  RiverLevelConsidered = 2;
  StageCount = 1;
  MaxColumns = 1;
  // Lateral and channel arrays keep the bounds of the earlier, larger grid; the current cell
  // still lies inside them, so clearing reaches only that cell.
  DimensionPondArrays();
  CurrentStage = 1;
  CurrentColumn = 1;
  for (vb::Integer kind = 0; kind <= 4; ++kind) {
    vb::Integer k = kind;
    EXPECT_NO_THROW(ClearCurrentPondData(k));
    EXPECT_NO_THROW(ClearChannelPondData(k));
  }
}

TEST_F(PondClearingTest, ChannelDataKinds) {
  PondRiverRainWaveform(1, 2) = 2;
  PondRiverRecordedRain(1, 2, 1) = 3.0;
  RiverRecordedRainComputedRows(1) = 5;
  PondRiverCatchmentArea(1, 2, 10) = 4.0;
  PondChannelBedWidth(1, 2, 1, 1) = 6.0f;
  PondRiverLevelEffect(1, 2) = 1;
  vb::Integer kind = 2;
  ClearChannelPondData(kind);
  EXPECT_EQ(PondRiverRainWaveform(1, 2), 0);
  EXPECT_EQ(PondRiverRecordedRain(1, 2, 1), 0.0);
  EXPECT_EQ(RiverRecordedRainComputedRows(1), 0);
  EXPECT_EQ(PondRiverCatchmentArea(1, 2, 10), 4.0);
  EXPECT_EQ(PondChannelBedWidth(1, 2, 1, 1), 6.0f);
  kind = 1;
  ClearChannelPondData(kind);
  EXPECT_EQ(PondRiverCatchmentArea(1, 2, 10), 0.0);
  EXPECT_EQ(PondChannelBedWidth(1, 2, 1, 1), 0.0f);
  EXPECT_EQ(PondRiverLevelEffect(1, 2), 1);  // left to the river screen
}

}  // namespace
