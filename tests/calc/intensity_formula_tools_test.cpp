/*
 * Checks two tools for rainfall formulas of the form a / (t^n + b): one converts a formula between
 * minutes and hours, the other merges two formulas into one. Conversion() and Merge() build a
 * valid input, a test changes some of its fields, and the result carries an outcome, the sampled
 * series, the fitted candidates and the adopted constants. Both tools sample intensities at a
 * fixed pitch and adopt one of the candidates, so the last tests cover the fit, its rounding and
 * the exponent texts directly.
 */
#include "calc/intensity_formula_tools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calc {
namespace {

using model::ExponentPrecision;
using model::FitKimijimaFormula;

// Direction 1 goes from minutes to hours, and a test that needs the reverse sets 2 afterwards.
// Duration and pitch are in minutes for both directions.
ConversionInput Conversion(double a, double b, double n, double m, double d, double pitch) {
  ConversionInput in;
  in.direction = 1;
  in.duration = d;
  in.pitch = pitch;
  in.a = a;
  in.b = b;
  in.n = n;
  in.m = m;
  return in;
}

ToolMergeInput Merge() {
  ToolMergeInput in;
  in.method = 1;
  in.duration = 1440;
  in.junction = 180;
  in.pitch = 5;
  in.a1 = 6000, in.b1 = 30, in.n1 = 3, in.m1 = 4;
  in.a2 = 1500, in.b2 = 10, in.n2 = 1, in.m2 = 2;
  return in;
}

// Minutes are 60 times hours, so dividing numerator and denominator by 60^n carries the constants
// over. Exponent 1 gives 5000 / 60 = 83.333 and 40 / 60 = 0.667; for 2/3, 60^(2/3) is 15.326,
// which gives 326.239 and 2.610.
TEST(IntensityFormulaToolsTest, ConvertsMinuteFormulasToHours) {
  struct Case {
    double n, m, pitch;
    int points;
    const char* adopted;
    double a, b;
  } cases[] = {
      {1, 1, 5, 288, "1.0", 83.333, 0.667},
      // The single-precision 2/3 is fitted and the kept exponent is 0.667.
      {2, 3, 10, 144, "2/3", 326.239, 2.610},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adopted);
    const ConversionResult r = ConvertFormulaUnits(Conversion(5000, 40, c.n, c.m, 1440, c.pitch));
    ASSERT_EQ(r.outcome, FormulaToolOutcome::Done);
    EXPECT_EQ(r.Count(), c.points);
    EXPECT_EQ(r.adoptedText, c.adopted);
    EXPECT_NEAR(r.a, c.a, 1e-9);
    EXPECT_NEAR(r.b, c.b, 1e-9);
    const double sigma = r.fit.candidates[r.fit.adopted].sigma;
    for (int k = 0; k < model::kKimijimaCandidates; ++k)
      if (k != r.fit.adopted) {
        EXPECT_LT(sigma, r.fit.candidates[k].sigma);
      }
  }
  const ConversionResult two = ConvertFormulaUnits(Conversion(5000, 40, 2, 3, 1440, 10));
  EXPECT_DOUBLE_EQ(two.n, 0.667);
  EXPECT_EQ(two.enteredText, "2/3");
  // The converted intensities are those of the kept constants and exponent.
  EXPECT_DOUBLE_EQ(two.converted[0], 326.239 / (std::pow(two.targetT[0], 0.667) + 2.61));
  // Single-precision pitches: 10 minutes are 0.16666667 hours.
  EXPECT_DOUBLE_EQ(two.targetT[0], static_cast<double>(10.0f / 60.0f));
  // Sampling starts at one pitch, not at 0: index k holds (k + 1) * pitch, so the last of the 144
  // points falls on the full duration.
  EXPECT_DOUBLE_EQ(two.sourceT[143], 1440);
}

// The entered constants are already rounded, 83.333 * 60 = 4999.98 and 0.667 * 60 = 40.02, hence
// the wide tolerances on the way back. The source times are in hours here and the target times in
// minutes.
TEST(IntensityFormulaToolsTest, ConversionFromHoursSamplesHours) {
  ConversionInput in = Conversion(83.333, 0.667, 1, 1, 1440, 5);
  in.direction = 2;
  const ConversionResult r = ConvertFormulaUnits(in);
  ASSERT_EQ(r.outcome, FormulaToolOutcome::Done);
  EXPECT_DOUBLE_EQ(r.targetT[0], 5);
  EXPECT_DOUBLE_EQ(r.sourceT[0], static_cast<double>(5.0f / 60.0f));
  EXPECT_EQ(r.adoptedText, "1.0");
  EXPECT_NEAR(r.a, 5000, 1);
  EXPECT_NEAR(r.b, 40, 0.1);
}

// Points come from the rounded quotient, table rows from its integer part. 60 / 7 = 8.57 gives 9
// points, but 8 + 1 rows and the heading make 10; 1440 / 5 gives 288 points and 290 rows.
TEST(IntensityFormulaToolsTest, ConversionPointCountsAndTableRows) {
  struct Case {
    double d, pitch;
    FormulaToolOutcome outcome;
    int points;
    long rows;
  } cases[] = {
      {1440, 5, FormulaToolOutcome::Done, 288, 290},
      {60, 7, FormulaToolOutcome::Done, 9, 10},
      // Shorter than half a pitch: no point to fit.
      {10, 40, FormulaToolOutcome::TooFew, 0, 0},
      {15, 10, FormulaToolOutcome::Done, 2, 3},
      // The grid holds the heading and Int(d / T) + 1 rows.
      {32765, 1, FormulaToolOutcome::Done, 32765, 32767},
      {32766, 1, FormulaToolOutcome::TooMany, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << "/" << c.pitch);
    const ConversionResult r = ConvertFormulaUnits(Conversion(5000, 40, 3, 4, c.d, c.pitch));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.Count(), c.points);
    if (r.outcome == FormulaToolOutcome::Done) {
      EXPECT_EQ(r.tableRows, c.rows);
    }
  }
}

// The merge samples up to the first multiple of the pitch beyond the duration, Int(d / pitch) + 1
// points: 1440 / 5 gives 289 ending at 1445, 1440 / 7 gives 206 ending at 1442.
TEST(IntensityFormulaToolsTest, MergePointCounts) {
  struct Case {
    double d, junction, pitch;
    FormulaToolOutcome outcome;
    int points;
    double last;
  } cases[] = {
      {1440, 180, 5, FormulaToolOutcome::Done, 289, 1445},
      {1440, 180, 7, FormulaToolOutcome::Done, 206, 1442},
      // D under T: a single point beyond D.
      {4, 2, 5, FormulaToolOutcome::TooFew, 0, 0},
      // N + 2 grid rows.
      {32764, 180, 1, FormulaToolOutcome::Done, 32765, 32765},
      {32765, 180, 1, FormulaToolOutcome::TooMany, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << "/" << c.pitch);
    ToolMergeInput in = Merge();
    in.duration = c.d;
    in.junction = c.junction;
    in.pitch = c.pitch;
    const ToolMergeResult r = MergeFormulasForTool(in);
    EXPECT_EQ(r.outcome, c.outcome);
    // This has to be fatal: back() below needs a series that is not empty.
    ASSERT_EQ(r.Count(), c.points);
    if (c.points > 0) {
      EXPECT_DOUBLE_EQ(r.t.back(), c.last);
    }
  }
}

TEST(IntensityFormulaToolsTest, MergeAgreesWithTheRainfallScreensMerge) {
  const ToolMergeResult r = MergeFormulasForTool(Merge());
  ASSERT_EQ(r.outcome, FormulaToolOutcome::Done);
  EXPECT_EQ(r.adoptedText, "1/2");
  EXPECT_NEAR(r.a, 1252.714, 1e-9);
  EXPECT_NEAR(r.b, 3.796, 1e-9);
  const auto pond = model::MergeIntensityFormulas(0, {6000, 30, 3, 4}, {1500, 10, 1, 2}, 180, 1440, 1, 1000);
  ASSERT_TRUE(pond);
  EXPECT_EQ(pond->a, r.a);
  EXPECT_EQ(pond->b, r.b);
  // t = 180 takes formula 1, t = 185 formula 2.
  EXPECT_TRUE(r.fromFirst[35]);
  EXPECT_FALSE(r.fromFirst[36]);
  EXPECT_EQ(r.target[35], r.i1[35]);
  EXPECT_EQ(r.target[36], r.i2[36]);
  EXPECT_EQ(r.exponent1Text, "3/4");
  EXPECT_EQ(r.exponent2Text, "1/2");
  EXPECT_EQ(r.merged, r.fit.candidates[5].intensity);
}

// Method 2 takes the mean of both intensities, so no sample counts as coming from the first
// formula.
TEST(IntensityFormulaToolsTest, MergeMethods) {
  ToolMergeInput in = Merge();
  in.method = 2;
  const ToolMergeResult mean = MergeFormulasForTool(in);
  ASSERT_EQ(mean.outcome, FormulaToolOutcome::Done);
  EXPECT_DOUBLE_EQ(mean.target[0], (mean.i1[0] + mean.i2[0]) / 2);
  for (bool f : mean.fromFirst) EXPECT_FALSE(f);
  // Two identical formulas give the same target in both methods and come back unchanged.
  in.a2 = in.a1, in.b2 = in.b1, in.n2 = in.n1, in.m2 = in.m1;
  // The target now follows a single 3/4 curve over the whole range, so that candidate fits it and
  // the constants return as entered.
  for (int method : {1, 2}) {
    in.method = method;
    const ToolMergeResult same = MergeFormulasForTool(in);
    EXPECT_EQ(same.target, same.i1);
    EXPECT_EQ(same.adoptedText, "3/4");
    EXPECT_DOUBLE_EQ(same.a, 6000);
    EXPECT_DOUBLE_EQ(same.b, 30);
  }
}

// Every case starts from a fresh baseline, and a refused merge must return no points. In the
// overflow case m1 is still 4, so the exponent is 100: 5^100 is finite, but 1445^100 is about
// 1e316, past the range of a double. The negative b passes because 5^0.75 - 2 is about 1.34, still
// above 0.
TEST(IntensityFormulaToolsTest, MergeGuardAndRefusals) {
  struct Case {
    const char* what;
    void (*change)(ToolMergeInput&);
    FormulaToolOutcome outcome;
  } cases[] = {
      {"a1 0", [](ToolMergeInput& i) { i.a1 = 0; }, FormulaToolOutcome::Guard},
      {"m2 0", [](ToolMergeInput& i) { i.m2 = 0; }, FormulaToolOutcome::Guard},
      {"pitch 0", [](ToolMergeInput& i) { i.pitch = 0; }, FormulaToolOutcome::Guard},
      {"junction at D", [](ToolMergeInput& i) { i.junction = 1440; }, FormulaToolOutcome::Guard},
      {"junction 0, method 2", [](ToolMergeInput& i) { i.junction = 0, i.method = 2; }, FormulaToolOutcome::Guard},
      {"no unit", [](ToolMergeInput& i) { i.timeUnit = 0; }, FormulaToolOutcome::Guard},
      {"D under T", [](ToolMergeInput& i) { i.duration = 4, i.junction = 2; }, FormulaToolOutcome::TooFew},
      // 5^1 - 5 = 0 at the first sample.
      {"zero denominator", [](ToolMergeInput& i) { i.n1 = 1, i.m1 = 1, i.b1 = -5; }, FormulaToolOutcome::Undefined},
      {"overflow", [](ToolMergeInput& i) { i.n1 = 400; }, FormulaToolOutcome::Undefined},
      {"negative b", [](ToolMergeInput& i) { i.b1 = -2; }, FormulaToolOutcome::Done},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolMergeInput in = Merge();
    c.change(in);
    const ToolMergeResult r = MergeFormulasForTool(in);
    EXPECT_EQ(r.outcome, c.outcome);
    if (r.outcome != FormulaToolOutcome::Done) {
      EXPECT_EQ(r.Count(), 0);
    }
  }
}

TEST(IntensityFormulaToolsTest, DegenerateFitsAreFlagged) {
  // All intensities equal: no line through the points.
  const std::vector<double> t{1, 2, 3}, flat{50, 50, 50};
  EXPECT_FALSE(FitKimijimaFormula(t, flat, ExponentPrecision::Double, 1000).Complete());
  EXPECT_FALSE(FitKimijimaFormula({5}, {50}, ExponentPrecision::Double, 1000).Complete());
  const std::vector<double> falling{100, 60, 40};
  EXPECT_TRUE(FitKimijimaFormula(t, falling, ExponentPrecision::Double, 1000).Complete());
}

TEST(IntensityFormulaToolsTest, TiesKeepTheEarlierCandidate) {
  // At t = 0 and t = 1 every exponent gives the same t^n: all ten fits are the same line.
  const std::vector<double> t{0, 1, 1}, y{100, 50, 60};
  // The two different values at t = 1 cannot both lie on one curve, so sigma stays above 0 and the
  // tie is a real one. A later candidate has to be strictly better to replace the first.
  const model::KimijimaFit fit = FitKimijimaFormula(t, y, ExponentPrecision::Single, 1000);
  EXPECT_EQ(fit.adopted, 0);
  EXPECT_GT(fit.candidates[0].sigma, 0);
  EXPECT_EQ(fit.candidates[0].sigma, fit.candidates[9].sigma);
}

// The value is scaled, a fraction is added and the floor is taken. 12344.49995 has to reach 12345,
// so the fraction is at least 0.50005; 2610.49 has to stay at 2610, so it is below 0.51.
// Truncation instead of the floor would turn -1234.5 into -1233.
TEST(IntensityFormulaToolsTest, RoundingAddsAFractionAboveAHalf) {
  struct Case {
    double v, scale, rounded;
  } cases[] = {{12.34449995, 1000, 12.345}, {-1.2345, 1000, -1.234}, {2.61049, 1000, 2.610},
               {0.66666, 10000, 0.6667}, {-0.0004, 1000, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(model::RoundFitted(c.v, c.scale), c.rounded) << c.v;
}

// A fraction below 1 is written without its leading zero, and a text without a slash is read with
// the denominator 1.
TEST(IntensityFormulaToolsTest, ExponentTexts) {
  EXPECT_EQ(ExponentText(2, 3), "2/3");
  EXPECT_EQ(ExponentText(0.7, 1), ".7/1");
  struct Case {
    const char* text;
    double n, m;
  } cases[] = {{"1.0", 1, 1}, {"2/3", 2, 3}, {"1/5", 1, 5}};
  for (const Case& c : cases) {
    double n = 0, m = 0;
    SplitExponentText(c.text, n, m);
    EXPECT_EQ(n, c.n) << c.text;
    EXPECT_EQ(m, c.m) << c.text;
  }
}

}  // namespace
}  // namespace calc
