/*
 * Checks how the printed graphs get their axes: the whole-hour length of the time axis, the
 * rounding of an axis top, and the scales Syokichi proposes for a pond. Inputs and results pass
 * through shared global state, so each check sets the globals first, makes the call and then reads
 * the globals back.
 */
#include "print/graph_scales.h"

#include <gtest/gtest.h>

#include "engine/driver_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"

using namespace model;

namespace {

// Halves go to the even hour: 90 minutes (1.5) and 150 (2.5) both give 2, while 151 gives 3.
TEST(GraphScales, LatestPeakToWholeHours) {
  struct Case {
    float minutes;
    double hours;
  } cases[] = {{61, 1}, {60, 1}, {90, 2}, {150, 2}, {151, 3}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(print::GraphTimeAxisHours(c.minutes), c.hours) << c.minutes;
}

// A tick is the top divided by the divisions, 10.2 / 51 = 0.2 for data of 10, so data already on a
// tick still gains one.
TEST(GraphScales, AxisRoundingIsOneTickAboveTheData) {
  struct Case {
    double data, top;
    int divisions;
  } cases[] = {{1, 1.02, 51}, {0.1, 0.102, 51}, {0.3, 0.305, 61}, {25, 26, 26}, {10, 10.2, 51}, {150, 155, 31}};
  for (const Case& c : cases) {
    print::GraphAxisDataMax = c.data;
    print::ComputeGraphAxisScale(150);
    EXPECT_EQ(print::GraphAxisDivisions, c.divisions) << c.data;
    EXPECT_NEAR(print::GraphAxisTop(), c.top, 1e-9) << c.data;
    EXPECT_GE(print::GraphAxisTop(), c.data);
    EXPECT_FLOAT_EQ(print::GraphAxisTickPitch, 150.0f / c.divisions);
  }
}

class SyokichiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPondGrid();
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DesignMode = 2;
    DimensionPondArrays();
    engine::PondLatestEmptyTime.ReDim(1, 1);
    CurrentStage = CurrentColumn = 1;
    PrintOrientation = 1;
    PrintAllCases = 1;
    RiverLevelConsidered = 2;
    HyetographPeak = 0;
    PondDesignKind(1, 1) = 1;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 2;
    PondCaseSelected(1, 1, 1) = 1;
    PondCaseSelected(1, 1, 2) = 1;
    PondRouteLevel(1, 1, 1) = 10.4;
    PondCalcSillHeight(1, 1, 2) = 12.0;
    // Makes room for case 2 in the last dimension before its level is written.
    PondMaxLevel.ReDimPreserve(2);
    PondMaxLevel(1, 1, 2) = 12.5;
    // In minutes: 61 rounds to the 1 hour behind the expected time axis.
    engine::PondLatestEmptyTime(1, 1) = 61;
  }
};

TEST_F(SyokichiTest, ProposedScalesOfAPondWithoutRainOrInflow) {
  print::Syokichi();
  EXPECT_FLOAT_EQ(PrintGraphWidth, 150);
  EXPECT_FLOAT_EQ(PrintGraphFlowPanelHeight, 60);
  EXPECT_FLOAT_EQ(GraphMaxHours, 1.02f);     // 1 hour rounded up one tick
  EXPECT_FLOAT_EQ(GraphMaxRainfall, 1.02f);  // no rainfall: a data value of 1
  EXPECT_FLOAT_EQ(GraphMaxDischarge, 1.02f);
  EXPECT_FLOAT_EQ(GraphMinLevel, 10);
  // Top 12.5 (case 2's maximum) over the base 10: data 2.5, one 0.1 tick above.
  EXPECT_NEAR(GraphMaxLevel, 12.6f, 1e-5);
  PrintOrientation = 2;
  PrintAllCases = 2;
  PondAdoptedCase(1, 1) = 1;  // case 2 is not printed: the spillway sill is the top
  print::Syokichi();
  EXPECT_FLOAT_EQ(PrintGraphWidth, 235);
  EXPECT_FLOAT_EQ(PrintGraphFlowPanelHeight, 50);
  // The sill at 12.0 is 2.0 above the base of 10, and one 0.1 tick more gives 12.1.
  EXPECT_NEAR(GraphMaxLevel, 12.1f, 1e-5);
}

}  // namespace
