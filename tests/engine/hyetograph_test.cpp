/*
 * Checks the design-storm builder, which turns an intensity formula into rain steps and arranges
 * them in time. The fixture describes one pond with r = 5000 / (t + 40), ten-minute steps and a
 * one-hour storm, and tests change these inputs before building. Build runs the pond routine, and
 * the results are read back from global series. A later run overwrites those series, so values
 * compared across two runs are saved first.
 */
#include <cmath>

#include "driver_fixture.h"
#include "engine/hyetograph.h"

namespace enginetest {
namespace {

class HyetographTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({1});
    EnsureSteps(PondRainSeries, 40);
    EnsureSteps(PondIntensitySeries, 40);
    PondRainStepMinutes(1, 1) = 10;
    PondRainDurationHours(1, 1) = 1;
    PondDurationChoice(1, 1) = 1;
    PondTiUnitFactor(1, 1) = 1;
    PondMergedFormulaA(1, 1) = 5000;
    PondMergedFormulaB(1, 1) = 40;
    PondExponentNMerged(1, 1) = 1;
    PondExponentMMerged(1, 1) = 1;
    PondFormula1A(1, 1) = 5000;
    PondFormula1B(1, 1) = 40;
    PondExponentN1(1, 1) = 1;
    PondExponentM1(1, 1) = 1;
    PondMergeTwoFormulas(1, 1) = 0;
    PondRainWaveform(1, 1) = 1;
  }
  // The caller keeps steps in line with the pond's duration and step length, such as 6 for one
  // hour of ten-minute steps. The warning is cleared because a test may build several times, and
  // an earlier run must not decide a later check.
  void Build(int steps) {
    RainStepCount = static_cast<vb::Integer>(steps);
    HyetographWorkIntensity.ReDim(steps + 1);
    HyetographWorkRain.ReDim(steps + 1);
    NegativeIntensityWarning = 0;
    BuildPondDesignHyetograph();
  }
  std::vector<double> Intensities(int from, int to) {
    std::vector<double> v;
    for (int i = from; i <= to; ++i) v.push_back(PondIntensitySeries(1, 1, i));
    return v;
  }
  // The size check leaves only this helper when it fails, which keeps the loop from indexing past
  // the shorter vector. The tolerance allows for expected values written to three decimals.
  static void ExpectNear(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 5e-4) << "step " << i + 1;
  }
};

// Each step is the rise in i x r(10i). For step 2, r(20) = 83.333 gives 166.667, less the 100 of
// step 1, hence 66.667; step 3 is 214.286 - 166.667 = 47.619.
const std::vector<double> kFront{100, 66.667, 47.619, 35.714, 27.778, 22.222};

TEST_F(HyetographTest, FrontLoadedStepIntensitiesOfTheGeneralForm) {
  Build(6);
  ExpectNear(Intensities(1, 6), kFront);
  EXPECT_NEAR(PondRainSeries(1, 1, 1), 16.666667, 1e-6);
  EXPECT_DOUBLE_EQ(HyetographPeak, PondRainSeries(1, 1, 1));
  EXPECT_NEAR(PondIntensitySeries(1, 1, 2), 66.667, 1e-9);  // C = 166.667 less 100
  EXPECT_EQ(NegativeIntensityWarning, 0);
}

TEST_F(HyetographTest, WaveformArrangements) {
  // Calling the front-loaded steps W1 to W6, waveform 3 reverses them and 12 gives W6 W4 W2 W1 W3
  // W5. Waveform 2 with an even count starts with a zero step and drops nothing, so six formula
  // steps fill seven places.
  struct Case {
    int waveform, steps;
    std::vector<double> want;
  } cases[] = {
      {3, 6, {22.222, 27.778, 35.714, 47.619, 66.667, 100}},
      {2, 6, {0, 27.778, 47.619, 100, 66.667, 35.714, 22.222}},
      {12, 6, {22.222, 35.714, 66.667, 100, 47.619, 27.778}},
  };
  for (const auto& cs : cases) {
    PondRainWaveform(1, 1) = static_cast<vb::Integer>(cs.waveform);
    Build(cs.steps);
    SCOPED_TRACE(cs.waveform);
    ExpectNear(Intensities(1, static_cast<int>(cs.want.size())), cs.want);
  }
}

TEST_F(HyetographTest, CentralWithOddStepCount) {
  // 50 minutes: the pond puts W5 W3 W1 W2 W4
  PondRainDurationHours(1, 1) = 50.0f / 60;
  PondRainWaveform(1, 1) = 2;
  Build(5);
  ExpectNear(Intensities(1, 5), {27.778, 47.619, 100, 66.667, 35.714});
}

TEST_F(HyetographTest, RiverCentralArrangement) {
  PondRiverRainSameAsPond(1, 1) = 1;
  PondRiverRainStepMinutes(1, 1) = 10;
  PondRiverPeakPosition(1, 1) = 0.5f;
  EnsureSteps(PondRiverRainIntensity, 40);
  EnsureSteps(PondRiverDesignRain, 40);
  // Both parities are needed because the river arrangement differs from the pond's. Six steps give
  // W5 W3 W1 W2 W4 W6 without a leading zero, and five give W4 W2 W1 W3 W5, the mirror of the
  // pond's order around the peak.
  for (int ns : {6, 5}) {
    PondRainWaveform(1, 1) = 2;
    PondRainDurationHours(1, 1) = static_cast<vb::Single>(ns * 10) / 60;
    RiverRainStepCount = static_cast<vb::Integer>(ns);
    HyetographWorkIntensity.ReDim(ns + 1);
    HyetographWorkRain.ReDim(ns + 1);
    BuildRiverDesignHyetograph();
    std::vector<double> got;
    for (int i = 1; i <= ns; ++i) got.push_back(PondRiverRainIntensity(1, 1, i));
    if (ns == 6) ExpectNear(got, {27.778, 47.619, 100, 66.667, 35.714, 22.222});
    else ExpectNear(got, {35.714, 66.667, 100, 47.619, 27.778});
  }
  EXPECT_EQ(PondRiverRainWaveform(1, 1), 2);  // copied from the pond
}

TEST_F(HyetographTest, IshiguroType) {
  PondRainWaveform(1, 1) = 4;
  PondPeakPosition(1, 1) = 0.5f;
  Build(6);
  // The peak is on step 0.5 x 6 = 3 and keeps the formula value 100. Other steps follow a x b / (t
  // + b)^2, with t the time from the peak divided by 0.5: ten minutes away, t = 20 and 200000 /
  // 3600 = 55.5556.
  ExpectNear(Intensities(1, 6), {31.25, 55.5556, 100, 55.5556, 31.25, 20});
  EXPECT_DOUBLE_EQ(HyetographPeak, PondRainSeries(1, 1, 3));

  PondPeakPosition(1, 1) = 0;  // front-loaded instantaneous storm
  Build(6);
  EXPECT_NEAR(PondIntensitySeries(1, 1, 1), 100, 1e-9);
  EXPECT_NEAR(PondIntensitySeries(1, 1, 2), 5000.0 * 40 / (50 * 50), 1e-9);

  PondPeakPosition(1, 1) = 1;  // peak on the last step
  Build(6);
  EXPECT_NEAR(PondIntensitySeries(1, 1, 6), 100, 1e-9);
  EXPECT_NEAR(PondIntensitySeries(1, 1, 5), 5000.0 * 40 / (50 * 50), 1e-9);

  PondPeakPosition(1, 1) = 0.05f;  // rounds to no step: the peak goes on step 1
  Build(6);
  EXPECT_NEAR(PondIntensitySeries(1, 1, 1), 100, 1e-9);
}

TEST_F(HyetographTest, TwoFormulasSplitAtTheJunction) {
  PondMergeTwoFormulas(1, 1) = 2;
  // The junction falls on step 60 / 10 = 6, so step 7 is the first one past it. It repeats step 8
  // instead of taking a difference between two formulas. Reversed, formula step 7 lands on 18 + 1
  // - 7 = 12.
  PondFormulaJunctionMinutes(1, 1) = 60;
  PondFormula2A(1, 1) = 6000;
  PondFormula2B(1, 1) = 30;
  PondExponentN2(1, 1) = 1;
  PondExponentM2(1, 1) = 1;
  PondRainDurationHours(1, 1) = 3;
  Build(18);
  // step 7 takes formula step 8
  const double step7 = PondIntensitySeries(1, 1, 7), step8 = PondIntensitySeries(1, 1, 8);
  EXPECT_DOUBLE_EQ(step7, step8);
  PondRainWaveform(1, 1) = 3;
  Build(18);
  EXPECT_DOUBLE_EQ(PondIntensitySeries(1, 1, 12), step8);  // back-loaded: step 12 takes step 8
}

TEST_F(HyetographTest, JunctionStepFoundWithASingleRainStep) {
  // 90 / 3.6 is 25 in single precision (24.9999996 in double): the junction rule applies
  PondMergeTwoFormulas(1, 1) = 2;
  PondFormulaJunctionMinutes(1, 1) = 90;
  PondFormula2A(1, 1) = 6000;
  PondFormula2B(1, 1) = 30;
  PondExponentN2(1, 1) = 1;
  PondExponentM2(1, 1) = 1;
  PondRainStepMinutes(1, 1) = 3.6f;
  PondRainDurationHours(1, 1) = 2;
  Build(33);
  const double step27 = PondIntensitySeries(1, 1, 27);
  EXPECT_DOUBLE_EQ(PondIntensitySeries(1, 1, 26), step27);
  // Shows that the equality above comes from the junction rule and not from a flat series.
  EXPECT_NE(PondIntensitySeries(1, 1, 25), step27);
  PondRainWaveform(1, 1) = 3;
  Build(33);
  EXPECT_DOUBLE_EQ(PondIntensitySeries(1, 1, 8), step27);  // back-loaded: step 33 - 25 takes step 27
  EXPECT_DOUBLE_EQ(PondIntensitySeries(1, 1, 7), step27);
}

TEST_F(HyetographTest, MeanOfTwoFormulasWhenJunctionIs9999) {
  PondMergeTwoFormulas(1, 1) = 1;
  PondFormulaJunctionMinutes(1, 1) = 9999;
  PondFormula2A(1, 1) = 7000;
  PondFormula2B(1, 1) = 40;
  PondExponentN2(1, 1) = 1;
  PondExponentM2(1, 1) = 1;
  Build(6);
  // At ten minutes the formulas give 100 and 140, so the first step is 120.
  EXPECT_NEAR(PondIntensitySeries(1, 1, 1), (5000.0 / 50 + 7000.0 / 50) / 2, 1e-9);
}

TEST_F(HyetographTest, LongStormExtendedWithProbabilityRainfall) {
  PondRainStepMinutes(1, 1) = 60;
  PondRainDurationHours(1, 1) = 48;
  PondRain48h(1, 1) = 400;
  Build(48);
  // The formula covers the first 24 hours. What is left of the 400 mm is spread evenly over the
  // next 24 steps: (400 - 24 x r24) / 24, about 13.288 mm/h, with r24 rounded to five decimals as
  // in the builder.
  const double r24 = std::floor(5000.0 / (1440 + 40) * 100000 + 0.5) / 100000;
  for (int i = 25; i <= 48; ++i) EXPECT_NEAR(PondIntensitySeries(1, 1, i), 400.0 / 24 - r24, 1e-9) << i;
  PondDurationChoice(1, 1) = 2;  // the formula covers all 48 steps
  Build(48);
  EXPECT_NE(PondIntensitySeries(1, 1, 25), PondIntensitySeries(1, 1, 26));
}

TEST_F(HyetographTest, NegativeLeadingStepsAreRemoved) {
  // r = a / (t^0.5 - 5): the first two steps come out negative, the third positive
  PondMergedFormulaB(1, 1) = -5;
  PondExponentNMerged(1, 1) = 1;
  PondExponentMMerged(1, 1) = 2;
  PondRainDurationHours(1, 1) = 0.5f;
  Build(3);
  EXPECT_EQ(NegativeIntensityWarning, 1);
  // The cumulative values are rounded as well, r to five decimals and i x r to three. Only step 3
  // rises, from c2 to c3, so it moves to step 1 and zeros fill the places freed at the end.
  const double r2 = std::floor(5000 / (std::sqrt(20.0) - 5) * 100000 + 0.5) / 100000;
  const double r3 = std::floor(5000 / (std::sqrt(30.0) - 5) * 100000 + 0.5) / 100000;
  const double c2 = std::floor(2 * r2 * 1000 + 0.5) / 1000, c3 = std::floor(3 * r3 * 1000 + 0.5) / 1000;
  EXPECT_NEAR(PondIntensitySeries(1, 1, 1), c3 - c2, 1e-9);
  EXPECT_EQ(PondIntensitySeries(1, 1, 2), 0);
  EXPECT_EQ(PondIntensitySeries(1, 1, 3), 0);
  EXPECT_DOUBLE_EQ(HyetographPeak, PondRainSeries(1, 1, 1));
}

TEST_F(HyetographTest, NaganoAndKinkiForms) {
  IntensityStandard = 1;
  Build(6);
  EXPECT_NEAR(PondIntensitySeries(1, 1, 1), 100, 1e-9);  // c = 1: a / (t + b)
  IntensityStandard = 2;
  Build(6);
  // Standard 2 takes the square root of t even though the fixture's exponents are all 1, giving
  // about 115.84 instead of 100.
  EXPECT_NEAR(PondIntensitySeries(1, 1, 1), std::floor(5000 / (std::sqrt(10.0) + 40) * 100000 + 0.5) / 100000,
              1e-3);
}

}  // namespace
}  // namespace enginetest
