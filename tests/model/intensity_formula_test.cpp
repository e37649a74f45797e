#include "model/intensity_formula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace model {
namespace {

TEST(IntensityFormulaTest, MergesTwoFormulasByLeastSquares) {
  const IntensityFormula f1{6000, 30, 3, 4}, f2{1500, 10, 1, 2};
  const auto merged = MergeIntensityFormulas(0, f1, f2, 180, 1440, 1, 1000);
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->n, 1);
  EXPECT_EQ(merged->m, 2);
  EXPECT_NEAR(merged->a, 1252.714, 1e-9);
  EXPECT_NEAR(merged->b, 3.796, 1e-9);
}

TEST(IntensityFormulaTest, TwoEqualFormulasMergeUnchanged) {
  const IntensityFormula f{5000, 40, 3, 4};
  const auto merged = MergeIntensityFormulas(0, f, f, 180, 1440, 1, 1000);
  ASSERT_TRUE(merged);
  EXPECT_DOUBLE_EQ(merged->a, 5000);
  EXPECT_DOUBLE_EQ(merged->b, 40);
  EXPECT_EQ(merged->n, 3);
  EXPECT_EQ(merged->m, 4);
}

TEST(IntensityFormulaTest, MergeRefusesAJunctionBeyondTheRange) {
  const IntensityFormula f{5000, 40, 3, 4};
  EXPECT_FALSE(MergeIntensityFormulas(0, f, f, 1500, 1440, 1, 1000));
  // The mean of both formulas at the end of the range, and the long ranges of 361 samples.
  EXPECT_TRUE(MergeIntensityFormulas(0, f, f, 1440, 1440, 1, 1000));
  const auto longRange = MergeIntensityFormulas(0, f, f, 180, 7200, 1, 1000);
  ASSERT_TRUE(longRange);
  EXPECT_DOUBLE_EQ(longRange->a, 5000);
}

TEST(IntensityFormulaTest, MergeRefusesFormulasWithoutAValue) {
  // The Nagano shape with t + b below 0 at the first samples.
  MergeInput in;
  in.standard = 1;
  in.f1 = {1000, -20, 1, 2};
  in.f2 = {800, 10, 1, 2};
  in.junctionMinutes = 180;
  in.durationMinutes = 1440;
  EXPECT_EQ(MergeTwoFormulas(in).outcome, MergeOutcome::Bracket);
  in.f1.b = 10;
  EXPECT_EQ(MergeTwoFormulas(in).outcome, MergeOutcome::Merged);
  in.junctionMinutes = 1500;
  EXPECT_EQ(MergeTwoFormulas(in).outcome, MergeOutcome::JunctionBeyondRange);
}

TEST(IntensityFormulaTest, RootShapeMeanSkipsItsFirstSamplesByTheRule) {
  // In hours the first samples are below half an hour: the pond's rule leaves them at 0, the
  // river's computes them; both merge.
  MergeInput in;
  in.standard = 2;
  in.f1 = {300, 2, 1, 1};
  in.f2 = {300, 2, 1, 1};
  in.junctionMinutes = 1440;
  in.durationMinutes = 1440;
  in.unitFactor = 60;
  const MergeResult pond = MergeTwoFormulas(in);
  in.rootMeanSkipsBelowHalf = false;
  const MergeResult river = MergeTwoFormulas(in);
  ASSERT_EQ(pond.outcome, MergeOutcome::Merged);
  ASSERT_EQ(river.outcome, MergeOutcome::Merged);
  EXPECT_NE(pond.formula.a, river.formula.a);
}

TEST(IntensityFormulaTest, SampleSpacingAndCount) {
  const struct {
    int d, dt, n;
  } cases[] = {{1440, 5, 289}, {2880, 10, 289}, {4320, 20, 217}, {5760, 20, 289}, {7200, 20, 361}};
  for (const auto& c : cases) {
    EXPECT_EQ(MergeSampleSpacing(c.d), c.dt) << c.d;
    EXPECT_EQ(MergeSampleCount(c.d), c.n) << c.d;
  }
}

TEST(IntensityFormulaTest, TwentyFourHourRainfall) {
  const IntensityFormula f{1000, 10, 1, 2};
  EXPECT_EQ(TwentyFourHourRainfall(0, f, 1), 501);
  // An hour formula is read at 24 hours, not at 1440 hours.
  const IntensityFormula hours{100, 1, 1, 2};
  EXPECT_EQ(TwentyFourHourRainfall(0, hours, 60), std::floor(100 / (std::sqrt(24.0) + 1) * 24 + 0.5));
  EXPECT_FALSE(TwentyFourHourRainfall(0, IntensityFormula{0, 10, 1, 2}, 1));
  EXPECT_FALSE(TwentyFourHourRainfall(2, IntensityFormula{1000, -40, 1, 2}, 1));
}

TEST(IntensityFormulaTest, NegativeIntensityTest) {
  const auto negative = TestFormulaIntensities(0, IntensityFormula{1000, -100, 3, 4}, 10, 1);
  EXPECT_EQ(negative.outcome, IntensityTestOutcome::Negative);
  ASSERT_EQ(negative.rows.size(), 144u);
  EXPECT_EQ(negative.rows[0].minutes, 10);
  EXPECT_LT(negative.rows[0].intensity, 0);
  EXPECT_EQ(negative.rows.back().minutes, 1440);

  EXPECT_EQ(TestFormulaIntensities(2, IntensityFormula{1000, -5, 1, 2}, 10, 1).outcome,
            IntensityTestOutcome::Bracket);
  EXPECT_EQ(TestFormulaIntensities(1, IntensityFormula{1000, -50, 1, 2}, 10, 1).outcome,
            IntensityTestOutcome::Bracket);
  // A zero denominator of the plain shape (10^1 - 10) is a bracket too, not a table of negatives.
  EXPECT_EQ(TestFormulaIntensities(0, IntensityFormula{1000, -10, 1, 1}, 10, 1).outcome,
            IntensityTestOutcome::Bracket);
  const auto good = TestFormulaIntensities(0, IntensityFormula{5000, 40, 3, 4}, 10, 1);
  EXPECT_EQ(good.outcome, IntensityTestOutcome::Passed);
  EXPECT_TRUE(good.rows.empty());
  // A step below half a minute still advances, by a minute.
  EXPECT_EQ(TestFormulaIntensities(0, IntensityFormula{5000, 40, 3, 4}, 0.1, 1).outcome,
            IntensityTestOutcome::Passed);
  EXPECT_EQ(TestFormulaIntensities(0, IntensityFormula{1000, -100, 3, 4}, 0.1, 1).rows.size(), 1440u);
}

}  // namespace
}  // namespace model
