/*
 * Exercises the river conditions of a single pond through the model's global arrays. Tests write
 * inputs into those arrays, call a calc function, then read both the returned check and the arrays
 * the call has tidied. The fixture rebuilds a grid of one stage, one pond and one column for each
 * test, so the leading indices (1, 1) mean the same pond throughout. Tests that need a record
 * passing the check call Computed() first and then change single values.
 */
#include "calc/river_conditions.h"

#include <gtest/gtest.h>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"

namespace {

using namespace model;

class RiverConditionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model is global state shared between tests, so it is reset first. The counts are set
    // before the arrays are dimensioned, and tests write their rows only after that.
    ResetPondGrid();
    RiverLevelConsidered = 1;
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    TimeStepMinutes = 10;
    calc::EnsureChannelPoints();
  }
  static void Row(long r, double area, float coef) {
    PondRiverCatchmentArea(1, 1, r) = area;
    PondRiverRunoffCoefficient(1, 1, r) = coef;
  }
  // Fills a record that the check accepts: one catchment row, an arrival time of 10 equal to the
  // time step, and a type 1 section with its dimensions and roughness above zero.
  static void Computed() {
    PondRiverLevelEffect(1, 1) = 1;
    PondRiverLevelSource(1, 1) = 1;
    PondRiverRainSameAsPond(1, 1) = 1;
    Row(1, 10, 0.5f);
    PondRiverArrivalTime(1, 1) = 10;
    PondChannelSectionType(1, 1, 1, 1) = 1;
    for (auto* a : {&PondChannelBedWidth, &PondChannelLeftHeight, &PondChannelRightHeight, &PondChannelLeftSlope,
                    &PondChannelRightSlope, &PondChannelBedSlope})
      (*a)(1, 1, 1, 1) = 1;
    PondChannelRoughness(1, 1, 1, 1) = 0.03f;
  }
};

TEST_F(RiverConditionsTest, LevelSteps) {
  EXPECT_EQ(calc::RiverLevelSteps(2, 2, 10), 1441);
  EXPECT_EQ(calc::RiverLevelSteps(48, 2, 10), 2881);
  EXPECT_EQ(calc::RiverLevelSteps(24, 2, 0), 0);
}

TEST_F(RiverConditionsTest, CatchmentTotalsStopAtAGap) {
  Row(1, 10, 0.5f);
  Row(2, 30, 0.9f);
  calc::RecountRiverCatchments();
  EXPECT_EQ(PondRiverCatchmentCount(1, 1), 2);
  EXPECT_FLOAT_EQ(PondRiverTotalArea(1, 1), 40.f);
  // The mean is weighted by area: (10·0.5 + 30·0.9) / 40 = 0.8, where a plain average would give
  // 0.7.
  EXPECT_FLOAT_EQ(PondRiverMeanCoefficient(1, 1), 0.8f);
  // Emptying row 2 leaves a gap before row 3. Tidying counts up to the gap and zeroes what lies
  // behind it, so the 20 in row 3 is lost and the totals are those of row 1.
  Row(2, 0, 0);
  Row(3, 20, 0.9f);
  calc::TidyRiverCatchments();
  EXPECT_EQ(PondRiverCatchmentCount(1, 1), 1);
  EXPECT_FLOAT_EQ(PondRiverTotalArea(1, 1), 10.f);
  EXPECT_FLOAT_EQ(PondRiverMeanCoefficient(1, 1), 0.5f);
  EXPECT_EQ(PondRiverCatchmentArea(1, 1, 3), 0);
}

TEST_F(RiverConditionsTest, ArrivalTimeMustBeAMultipleOfTheStep) {
  Computed();
  const struct {
    float tr;
    const char* message;
  } cases[] = {{10, nullptr},
               {30, nullptr},
               {5, "洪水到達時間(tr)は\r\n計算ピッチ(Δt)で割切れる値を入力のこと"},
               {25, "洪水到達時間(tr)は\r\n計算ピッチ(Δt)で割切れる値を入力のこと"},
               {0, "Trは、０より大きい整数値を入力のこと"}};
  // With a step of 10, 10 and 30 divide evenly while 5 and 25 do not. Zero would also leave no
  // remainder, so it needs its own message.
  for (const auto& c : cases) {
    PondRiverArrivalTime(1, 1) = c.tr;
    const calc::RiverCheck r = calc::TidyAndCheckRiverConditions(0);
    if (c.message) {
      EXPECT_STREQ(r.message, c.message) << c.tr;
      EXPECT_EQ(r.focus, calc::RiverFocus::ArrivalTime);
    } else {
      EXPECT_EQ(r.message, nullptr) << c.tr;
    }
  }
}

TEST_F(RiverConditionsTest, SectionChecksRefuseAZeroRoughness) {
  Computed();
  PondChannelRoughness(1, 1, 1, 1) = 0;
  EXPECT_STREQ(calc::TidyAndCheckRiverConditions(0).message, "粗度係数は\r\n0より大きい数値を入力のこと");
  // Type 2 asks for a different value, which Computed() leaves at zero. Roughness is restored so
  // that it cannot be the cause of the refusal.
  PondChannelSectionType(1, 1, 1, 1) = 2;
  PondChannelRoughness(1, 1, 1, 1) = 0.03f;
  EXPECT_STREQ(calc::TidyAndCheckRiverConditions(0).message, "ＨUＬは､0より大きい数値を入力のこと");
  PondChannelSectionType(1, 1, 1, 1) = 3;
  // The point count is the number of the last point holding a coordinate: point 2 stays (0, 0) but
  // is counted because point 3 has a height. Moving that height to point 2 below leaves too few
  // points for a section.
  PondChannelPointX(1, 1, 1, 1, 1) = 1;
  PondChannelPointY(1, 1, 1, 1, 3) = 2;
  EXPECT_EQ(calc::TidyAndCheckRiverConditions(0).message, nullptr);
  EXPECT_EQ(PondChannelPointCount(1, 1, 1, 1), 3);
  PondChannelPointY(1, 1, 1, 1, 3) = 0;
  PondChannelPointY(1, 1, 1, 1, 2) = 2;
  EXPECT_STREQ(calc::TidyAndCheckRiverConditions(0).message, "河川の断面形状なしていません\r\n必要な座標を入力のこと");
  // The catchments are checked first, with their totals recomputed.
  PondRiverTotalArea(1, 1) = 99;
  Row(1, 0, 0);
  const calc::RiverCheck r = calc::TidyAndCheckRiverConditions(0);
  EXPECT_STREQ(r.message, "CAr､frが、未入力");
  EXPECT_EQ(r.focus, calc::RiverFocus::CatchmentGrid);
  EXPECT_EQ(PondRiverTotalArea(1, 1), 0);
}

TEST_F(RiverConditionsTest, NoEffectAndTypedLevelsClearTheRiver) {
  Computed();
  PondChannelPointX(1, 1, 1, 1, 2) = 4;
  PondRiverLevel.ReDimPreserve(20);
  // The count of typed levels reaches to the last level entered, here 5, although levels 1 to 4
  // are zero.
  PondRiverLevel(1, 1, 5) = 2.5;
  PondRiverLevelSource(1, 1) = 2;
  EXPECT_EQ(calc::TidyAndCheckRiverConditions(20).message, nullptr);
  EXPECT_EQ(PondRiverLevelCount(1, 1), 5);
  EXPECT_EQ(PondRiverRainSameAsPond(1, 1), 0);
  EXPECT_EQ(PondRiverCatchmentCount(1, 1), 0);
  EXPECT_EQ(PondChannelSectionType(1, 1, 1, 1), 0);
  // Without a level effect the source and the count are cleared, but the typed level and the
  // section point keep their values.
  PondRiverLevelEffect(1, 1) = 2;
  EXPECT_EQ(calc::TidyAndCheckRiverConditions(20).message, nullptr);
  EXPECT_EQ(PondRiverLevelSource(1, 1), 0);
  EXPECT_EQ(PondRiverLevelCount(1, 1), 0);
  EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, 5), 2.5);
  EXPECT_FLOAT_EQ(PondChannelPointX(1, 1, 1, 1, 2), 4.f);
}

TEST_F(RiverConditionsTest, ConduitDefaultsAndTheirCheck) {
  PondOutletCount(1, 1) = 3;
  PondCaseCount(1, 1) = 2;
  PondOutletType(1, 1, 1, 1) = 1;
  PondOutletType(1, 1, 2, 1) = 4;
  PondOutletType(1, 1, 3, 2) = 8;
  PondOutletRoughness(1, 1, 1, 1) = 0.013f;
  EXPECT_EQ(calc::FirstCaseLackingConduitValues(), 1);
  calc::PutConduitDefaults();
  EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 1, 1), 5);
  EXPECT_FLOAT_EQ(PondOutletInflowLoss(1, 1, 1, 1), 0.5f);
  // Defaults fill only values that are zero, so the roughness entered beforehand survives.
  EXPECT_FLOAT_EQ(PondOutletRoughness(1, 1, 1, 1), 0.013f);
  EXPECT_EQ(PondOutletPipeLength(1, 1, 2, 1), 0);
  EXPECT_FLOAT_EQ(PondOutletRoughness(1, 1, 3, 2), 0.025f);
  // Case 1's type-0 slots without type are orifices too (type 0).
  EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 3, 1), 5);
  EXPECT_EQ(calc::FirstCaseLackingConduitValues(), 0);
  PondOutletRoughness(1, 1, 3, 2) = 0;
  EXPECT_EQ(calc::FirstCaseLackingConduitValues(), 2);
}

TEST_F(RiverConditionsTest, SectionSketch) {
  const float pts[4][2] = {{0, 3}, {2, 0}, {5, 0}, {7, 3}};
  for (long i = 1; i <= 4; ++i) {
    PondChannelPointX(1, 1, 1, 1, i) = pts[i - 1][0];
    PondChannelPointY(1, 1, 1, 1, i) = pts[i - 1][1];
  }
  PondChannelPointCount(1, 1, 1, 1) = 4;
  const auto lines = calc::SectionSketch(3900, 1400);
  ASSERT_EQ(lines.size(), 3u);
  // The width keeps 200 free, so x runs from 50 to 50 + 3700 = 3750. Heights are flipped: 3 is
  // drawn at y 50 and 0 at y 1350.
  const double sx = (3900.0 - 200) / 7;
  EXPECT_DOUBLE_EQ(lines[0].x1, 50);
  EXPECT_DOUBLE_EQ(lines[0].y1, 50);
  EXPECT_DOUBLE_EQ(lines[0].x2, 50 + 2 * sx);
  EXPECT_DOUBLE_EQ(lines[0].y2, 1400 - 50);
  EXPECT_DOUBLE_EQ(lines[2].x2, 3900 - 150);
  EXPECT_DOUBLE_EQ(lines[2].y2, 50);
  // One X for every point: nothing to scale by, nothing drawn.
  for (long i = 1; i <= 4; ++i) PondChannelPointX(1, 1, 1, 1, i) = 2;
  EXPECT_TRUE(calc::SectionSketch(3900, 1400).empty());
}

}  // namespace
