/*
 * Checks how a rain series becomes a pond's inflow hydrograph, by the rational formula or a
 * triangular unit hydrograph, with infiltration and upstream inflow taken into account. The
 * fixture sets up one pond, and Rain stores the storm together with the spread that the builder
 * needs. Tests then run the builder and read the global inflow, infiltration and peak values.
 * Expected values repeat the rounding and single-precision steps of the calculation, because many
 * comparisons are exact.
 */
#include <cmath>

#include "driver_fixture.h"
#include "engine/inflow_hydrograph.h"
#include "platform/runtime/vb.h"

namespace enginetest {
namespace {

class InflowTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({1});
    PondRunoffCoef(1, 1) = 0.9f;
    PondCatchmentArea(1, 1) = 10;
    PondRainWaveform(1, 1) = 1;
    PondStepCount(1, 1) = 20;
    for (auto* a : {&PondInflowSeries, &PondEnteredInflowSeries, &PondCatchmentInfiltration, &PondIntensitySeries,
                    &PondRainSeries, &PondUnitHydroSeries})
      EnsureSteps(*a, 30);
    EnsureSteps(StageGivenInflowTotal, 30);
    RecordedRainComputedRows.ReDimBounds({vb::Bounds{0, 1}});
  }
  // Takes the arrival time and rain step in minutes and the intensities in mm/h; the depth stored
  // per step is 100 x 10 / 60 = 16.667 mm for 100 mm/h. It writes to stage 1 only.
  void Rain(float tc, float dr, std::vector<double> intensity) {
    PondArrivalTime(1, 1) = tc;
    PondRainStepMinutes(1, 1) = dr;
    RainStepCount = static_cast<vb::Integer>(intensity.size());
    for (size_t i = 0; i < intensity.size(); ++i) {
      PondIntensitySeries(1, 1, static_cast<long>(i + 1)) = intensity[i];
      PondRainSeries(1, 1, static_cast<long>(i + 1)) = intensity[i] * dr / 60;
    }
    // The runoff of one rain step lasts for the arrival time plus the step itself: (10 + 10) / 10
    // = 2 time steps, or 3 when the arrival time is 20.
    RunoffSpreadSteps = static_cast<vb::Long>(std::floor((tc + dr) / TimeStepMinutes + 0.5));
  }
  static double RoundR(double x) { return std::floor(x * 10000 + 0.5) / 10000; }
};

TEST_F(InflowTest, RationalFormulaWithArrivalTimeEqualToTheStep) {
  Rain(10, 10, {100, 66.667, 47.619});
  BuildPondInflowHydrograph();
  // Inflow lags the rain by one step, as step 1 is time zero. For 100 mm/h on 10 ha, step 2 gets
  // 0.9 x 100 x 10 / 360 = 2.5 m3/s.
  for (int k = 2; k <= 4; ++k)
    EXPECT_DOUBLE_EQ(PondInflowSeries(1, 1, k),
                     RoundR(0.9f * PondIntensitySeries(1, 1, k - 1) * 10 / 360))
        << k;
  EXPECT_EQ(PondInflowSeries(1, 1, 1), 0);
  EXPECT_EQ(PondInflowPeakStep(1, 1), 2);
  EXPECT_DOUBLE_EQ(PondMaxInflow(1, 1), PondEnteredInflowSeries(1, 1, 2));
  EXPECT_EQ(RainRunoffEndStep, vb::CLng((3 * 10 + 10) / 10.0 + 1));
}

TEST_F(InflowTest, LongerArrivalTimeSpreadsOneStepOverTwo) {
  Rain(20, 10, {100});
  BuildPondInflowHydrograph();
  // One rain step of 2.5 m3/s is shared as 1.25 and 1.25, so the volume stays the same while the
  // peak is halved.
  const double P = 0.9f * 100 * 10 / 360.0;
  EXPECT_DOUBLE_EQ(PondInflowSeries(1, 1, 2), RoundR(static_cast<float>(P / 2)));
  EXPECT_DOUBLE_EQ(PondInflowSeries(1, 1, 3), RoundR(static_cast<float>(P / 2)));
  EXPECT_EQ(PondInflowSeries(1, 1, 4), 0);
}

TEST_F(InflowTest, RecordedRainfallShiftsOneStepWithoutTheMiePatterns) {
  Rain(10, 10, {100, 50});
  PondRainWaveform(1, 1) = 5;
  MieRainPatternUse = 1;
  BuildPondInflowHydrograph();
  // Saved before the second run overwrites the series. With setting 2 the same values must appear
  // one step earlier.
  const double q2 = PondInflowSeries(1, 1, 2), q3 = PondInflowSeries(1, 1, 3);
  EXPECT_DOUBLE_EQ(q2, RoundR(static_cast<float>(0.9f * 100 * 10 / 360.0)));
  MieRainPatternUse = 2;
  BuildPondInflowHydrograph();
  EXPECT_DOUBLE_EQ(PondInflowSeries(1, 1, 1), q2);
  EXPECT_DOUBLE_EQ(PondInflowSeries(1, 1, 2), q3);
}

TEST_F(InflowTest, TriangularUnitHydrograph) {
  InflowFormula = 1;
  Rain(10, 10, {100, 50, 20});
  BuildPondInflowHydrograph();
  auto D = [](double x) { return std::floor(x * 10000 + 0.5) / 10000; };
  // The factor is 0.12. Step 2 gets 0.12 x 16.667 = 2.0, and step 3 adds a third of the first
  // depth to the second: 0.12 x (8.333 + 5.556) = 1.667. D rounds the parts before they are
  // combined.
  const double factor = 0.8 * 10 * 0.9f / 100 / (3.6 * 10 / 60);
  const double R1 = PondRainSeries(1, 1, 1), R2 = PondRainSeries(1, 1, 2);
  EXPECT_DOUBLE_EQ(PondInflowSeries(1, 1, 2), RoundR(D(factor * D(R1))));
  EXPECT_DOUBLE_EQ(PondInflowSeries(1, 1, 3), RoundR(D(factor * (D(R2) + D((1.0f / 3) * R1)))));
  EXPECT_DOUBLE_EQ(PondUnitHydroSeries(1, 1, 3), D(R2) + D((1.0f / 3) * R1));
  // This arrival time does not fit the ten-minute rain step, and the builder stops instead of
  // returning a series.
  PondArrivalTime(1, 1) = 25;
  EXPECT_THROW(BuildPondInflowHydrograph(), DriverStop);
}

TEST_F(InflowTest, CatchmentInfiltrationWithAndWithoutVoidStorage) {
  Rain(10, 10, {100, 100, 100});
  PondInfiltrationRate(1, 1) = 0.1;
  BuildPondInflowHydrograph();
  EXPECT_DOUBLE_EQ(PondCatchmentInfiltration(1, 1, 2), 0.1);
  EXPECT_EQ(PondCatchmentInfiltration(1, 1, 1), 0);  // capped by the available inflow
  for (int k = 1; k <= 20; ++k) EXPECT_GE(PondInflowSeries(1, 1, k), 0);

  PondVoidStorageTotal(1, 1) = 1000;  // fills first: proportional infiltration
  BuildPondInflowHydrograph();
  EXPECT_LT(PondCatchmentInfiltration(1, 1, 2), 0.1);
  EXPECT_GT(PondCatchmentInfiltration(1, 1, 3), PondCatchmentInfiltration(1, 1, 2));

  // The rate and the void volume are still set, so the zero comes from this switch alone.
  GuidelineInfiltration = 2;  // the guideline subtracts nothing here
  BuildPondInflowHydrograph();
  EXPECT_EQ(PondCatchmentInfiltration(1, 1, 2), 0);
}

TEST_F(InflowTest, ZeroSeriesPeaksAtStepOne) {
  Rain(10, 10, {0, 0});
  BuildPondInflowHydrograph();
  EXPECT_EQ(PondMaxInflow(1, 1), 0);
  // Without any inflow the peak step is still a usable step number, not 0.
  EXPECT_EQ(PondInflowPeakStep(1, 1), 1);
}

TEST_F(InflowTest, CollectingPondAddsTheUpstreamInflow) {
  SetUpGrid({1, 1});
  for (auto* a : {&PondInflowSeries, &PondEnteredInflowSeries, &PondCatchmentInfiltration, &PondIntensitySeries,
                  &PondRainSeries})
    EnsureSteps(*a, 30);
  EnsureSteps(StageGivenInflowTotal, 30);
  CurrentStage = 2;
  PondCombinedUse(2, 1) = 1;
  PondPositionOfIndex(2, 1) = 5;
  PondStepCount(2, 1) = 20;
  PondRunoffCoef(2, 1) = 0.9f;
  PondCatchmentArea(2, 1) = 10;
  PondArrivalTime(2, 1) = 10;
  PondRainStepMinutes(2, 1) = 10;
  RainStepCount = 1;
  PondIntensitySeries(2, 1, 1) = 100;
  // Set by hand because the helper fills stage 1, while this pond is in stage 2.
  RunoffSpreadSteps = 2;
  // The pond's own runoff peaks at 2.5 on step 2. The 3 arriving from stage 1 on step 5 is larger,
  // so the peak moves there, which shows that it is found after the addition.
  StageGivenInflowTotal(1, 5) = 3;
  BuildPondInflowHydrograph();
  EXPECT_DOUBLE_EQ(PondInflowSeries(2, 1, 5), 3);
  EXPECT_EQ(PondInflowPeakStep(2, 1), 5);
  EXPECT_DOUBLE_EQ(PondMaxInflow(2, 1), 3);
}

}  // namespace
}  // namespace enginetest
