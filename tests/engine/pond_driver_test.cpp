#include <algorithm>

#include "driver_fixture.h"

namespace enginetest {
namespace {

class PondDriverTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({1});
    PondFileNames(1, 1) = "p.dat";
    PondArrivalTime(1, 1) = 10;
    PondRainDurationHours(1, 1) = 1;
    PondDurationChoice(1, 1) = 1;
    PondRainWaveform(1, 1) = 1;
    PondTiUnitFactor(1, 1) = 1;
    PondMergedFormulaA(1, 1) = 5000;
    PondMergedFormulaB(1, 1) = 40;
    PondExponentNMerged(1, 1) = 1;
    PondExponentMMerged(1, 1) = 1;
    PondRunoffCoef(1, 1) = 0.9f;
    PondCatchmentArea(1, 1) = 10;
    PondTankKind(1, 1) = 1;
    PondDesignKind(1, 1) = 1;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    PondAutoCalcState(1, 1) = 1;
    PondCalcSillHeight(1, 1, 1) = 10.0;
    PondCalcSillHeight(1, 1, 2) = 11.0;
    Services().dispatchPondRouting = [this](vb::Integer, const ProgressCallback&, vb::Integer) { ++routed; };
  }
  int routed = 0;
};

TEST_F(PondDriverTest, CircularOrificeBecomesItsEquivalentSquare) {
  PondOutletType(1, 1, 1, 1) = 2;
  PondOutletWidth(1, 1, 1, 1) = 0.5f;
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_NEAR(PondCalcOutletWidth(1, 1, 1, 1), 0.4431, 1e-4);
  EXPECT_EQ(PondCalcOutletWidth(1, 1, 1, 1), PondCalcOutletHeight(1, 1, 1, 1));
  EXPECT_DOUBLE_EQ(PondSectionSillHeight(1, 1, 1, 1), 10.028);
  EXPECT_FLOAT_EQ(PondCalcOrificeDiameter(1, 1, 1, 1), 0.5f);
  CircularOrifice = 2;
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_FLOAT_EQ(PondCalcOutletWidth(1, 1, 1, 1), 0.5f);
  EXPECT_EQ(PondCalcOutletHeight(1, 1, 1, 1), 0);
  EXPECT_DOUBLE_EQ(PondSectionSillHeight(1, 1, 1, 1), 10.0);
}

// An outlet's shape edited between two runs (the outlet screen writes the entered type): the run
// right after the edit takes the rule of the new shape, not of the shape the last run left in the
// working copy.
TEST_F(PondDriverTest, AnEditedShapeTakesItsOwnRuleAtOnce) {
  PondOutletType(1, 1, 1, 1) = 1;
  PondOutletWidth(1, 1, 1, 1) = 0.5f;
  PondOutletHeight(1, 1, 1, 1) = 0.3f;
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_FLOAT_EQ(PondCalcOutletHeight(1, 1, 1, 1), 0.3f);
  PondOutletType(1, 1, 1, 1) = 2;  // a circle of diameter 0.5, converted
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_EQ(PondCalcOutletType(1, 1, 1, 1), 2);
  EXPECT_NEAR(PondCalcOutletWidth(1, 1, 1, 1), 0.4431, 1e-4);
  EXPECT_EQ(PondCalcOutletWidth(1, 1, 1, 1), PondCalcOutletHeight(1, 1, 1, 1));
  EXPECT_DOUBLE_EQ(PondSectionSillHeight(1, 1, 1, 1), 10.028);
  PondOutletType(1, 1, 1, 1) = 1;  // back to the rectangle: its own size and sill, no diameter
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_FLOAT_EQ(PondCalcOutletWidth(1, 1, 1, 1), 0.5f);
  EXPECT_FLOAT_EQ(PondCalcOutletHeight(1, 1, 1, 1), 0.3f);
  EXPECT_DOUBLE_EQ(PondSectionSillHeight(1, 1, 1, 1), 10.0);
  EXPECT_EQ(PondCalcOrificeDiameter(1, 1, 1, 1), 0);
}

TEST_F(PondDriverTest, StepCountsAndSettings) {
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_EQ(PondStepCount(1, 1), 8);  // (60 + 10) / 10 + 1
  EXPECT_EQ(routed, 1);
  EXPECT_FLOAT_EQ(PondDischargePitch(1, 1), 0.1f);
  EXPECT_EQ(PondAllowableDischarge(1, 1), 100);  // none given: no limit
  EXPECT_EQ(RainStepCount, 6);
  EXPECT_GT(PondMaxInflow(1, 1), 0);

  PondCaseCount(1, 1) = 0;  // the dispatcher is still called once, and the count is exactly n
  PondStepCount(1, 1) = 500;
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_EQ(PondStepCount(1, 1), 8);
  EXPECT_EQ(routed, 2);
}

TEST_F(PondDriverTest, LateralOverflowPondStepCount) {
  DesignMode = 1;
  PondDesignKind(1, 1) = 11;
  PondChannelInflowMethod(1, 1) = 1;
  PondArrivalTime(1, 1) = 30;
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_EQ(PondArrivalSteps(1, 1), 3);
  EXPECT_EQ(PondStepCount(1, 1), 3 * (10 + 2));  // (60 + 30) / 10 + 1 = 10
}

// A pond with no rainfall of its own computed after a pond with a design storm: the rain step count
// and peak that its result work file's header and its rain graph take are those of a fresh program,
// not the storm of the pond before.
TEST_F(PondDriverTest, APondWithoutRainfallKeepsNoStormOfThePondBefore) {
  struct Case {
    const char* name;
    vb::Integer kind, inflowMethod;
  };
  const Case cases[] = {{"channel alone", 13, 1}, {"kind 11, inflow as data", 11, 2}, {"kind 12, inflow as data", 12, 2}};
  DesignMode = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto computeWithoutRain = [&] {
      PondDesignKind(1, 1) = k.kind;
      PondChannelInflowMethod(1, 1) = k.inflowMethod;
      RunRunoffModelCalculation(1, 1, 1);
    };
    RainStepCount = 0;  // as the program starts
    HyetographPeak = 0;
    computeWithoutRain();
    const vb::Integer freshSteps = RainStepCount;
    const vb::Double freshPeak = HyetographPeak;
    EXPECT_EQ(freshSteps, 0);
    EXPECT_EQ(freshPeak, 0);

    PondDesignKind(1, 1) = 1;  // the storm of the pond before
    RunRunoffModelCalculation(1, 1, 1);
    ASSERT_EQ(RainStepCount, 6);
    ASSERT_GT(HyetographPeak, 0);
    computeWithoutRain();
    EXPECT_EQ(RainStepCount, freshSteps);
    EXPECT_EQ(HyetographPeak, freshPeak);
  }
}

TEST_F(PondDriverTest, CalculationStopIsReported) {
  InflowFormula = 1;
  PondArrivalTime(1, 1) = 15;  // no unit hydrograph for it... and not a multiple of the step
  TimeStepMinutes = 5;
  RunRunoffModelCalculation(1, 1, 1);
  EXPECT_EQ(DataErrorState, 1);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(routed, 0);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(PondDriverTest, RiverCatchmentRunoffFromThePondsRainfall) {
  RiverLevelConsidered = 1;
  PondRiverLevelEffect(1, 1) = 1;
  PondRiverLevelSource(1, 1) = 1;
  PondRiverRainSameAsPond(1, 1) = 1;
  PondRiverArrivalTime(1, 1) = 20;
  PondRiverMeanCoefficient(1, 1) = 0.8f;
  PondRiverTotalArea(1, 1) = 50;
  PondRiverPeakPosition(1, 1) = 0.5f;
  RunRunoffModelCalculation(1, 1, 1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(RiverRainStepCount, 3);  // one hour in 20-minute steps
  EXPECT_EQ(PondRiverRainDurationHours(1, 1), 1);
  double peak = 0;
  for (long k = 1; k <= PondRiverRunoff.UBound(3); ++k) peak = std::max(peak, PondRiverRunoff(1, 1, k));
  EXPECT_GT(peak, 0);
  EXPECT_GT(RiverHyetographPeak, 0);
  RiverLevelConsidered = 2;
}

TEST_F(PondDriverTest, RiverWithItsOwnDesignRainBesideARecordedPondRain) {
  PondRainWaveform(1, 1) = 5;
  PondRecordedRainRows(1, 1) = 3;
  PondRecordedRainPitch(1, 1) = 10;
  EnsureSteps(PondRainSeries, 10);
  PondRainSeries(1, 1, 2) = 10;
  RiverLevelConsidered = 1;
  PondRiverLevelEffect(1, 1) = 1;
  PondRiverLevelSource(1, 1) = 1;
  PondRiverRainSameAsPond(1, 1) = 2;
  PondRiverRainWaveform(1, 1) = 1;
  PondRiverRainDurationHours(1, 1) = 1;
  PondRiverFormulaValidRange(1, 1) = 1;
  PondRiverTiUnitFactor(1, 1) = 1;
  PondRiverMergedFormulaA(1, 1) = 5000;
  PondRiverMergedFormulaB(1, 1) = 40;
  PondRiverMergedFormulaN(1, 1) = 1;
  PondRiverMergedFormulaM(1, 1) = 1;
  PondRiverArrivalTime(1, 1) = 20;
  PondRiverMeanCoefficient(1, 1) = 0.8f;
  PondRiverTotalArea(1, 1) = 50;
  RunRunoffModelCalculation(1, 1, 1);
  RiverLevelConsidered = 2;
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(RiverRainStepCount, 3);
  EXPECT_NEAR(PondRiverRainIntensity(1, 1, 1), 5000.0 / 60, 1e-3);  // front-loaded, first 20 minutes
  EXPECT_NEAR(RiverHyetographPeak, 5000.0 / 60 * 20 / 60, 1e-3);
  double peak = 0;
  for (long k = 1; k <= PondRiverRunoff.UBound(3); ++k) peak = std::max(peak, PondRiverRunoff(1, 1, k));
  EXPECT_GT(peak, 0);
}

TEST_F(PondDriverTest, RecordedRainfallIntensities) {
  PondRainWaveform(1, 1) = 5;
  PondRecordedRainRows(1, 1) = 3;
  PondRecordedRainPitch(1, 1) = 10;
  EnsureSteps(PondRainSeries, 10);
  PondRainSeries(1, 1, 1) = 5;
  PondRainSeries(1, 1, 2) = 10;
  PondRainSeries(1, 1, 3) = 2;
  RunRunoffModelCalculation(1, 1, 1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(RainStepCount, 3);  // 3 × 10 / 10 + 10 / 10 − 1
  EXPECT_DOUBLE_EQ(PondIntensitySeries(1, 1, 2), 60);
  EXPECT_DOUBLE_EQ(HyetographPeak, 10);
}

}  // namespace
}  // namespace enginetest
