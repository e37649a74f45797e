/*
 * Checks the probability rainfall calculation at three levels: its numeric helpers,
 * ComputeProbabilityRainfall on an input built in memory, and RunProbabilityRainfall on the global
 * data model. The in-memory tests start from BaseInput, add records with AddDuration and inspect
 * the returned ProbRainResult. Expected rainfall comes from a separate double-precision
 * calculation in IndependentFifteen, so both sides must agree without sharing formulas. The model
 * tests refill the shared globals through FifteenInModel before each run, because a run reads them
 * and writes its results and status flags back.
 */
#include "calc/probability_rainfall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "model/print_option_state.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/tool_record_data.h"

namespace {

using calc::ComputeProbabilityRainfall;
using calc::kRainProbReturnPeriods;
using calc::ProbRainInput;
using calc::ProbRainOutcome;
using calc::ProbRainResult;

// Exact normal quantile by bisection on erfc, independent of the program's approximations.
double Quantile(double nonExceedance) {
  // Halving a width of 20 two hundred times goes beyond what a double can resolve, so the loop
  // count needs no convergence test. A probability of 0, which T 1 asks for, ends at the lower
  // limit of -10.
  double lo = -10, hi = 10;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (0.5 * std::erfc(-mid / std::sqrt(2.0)) < nonExceedance ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// Copies the Gumbel tables out of the one-based model arrays into zero-based vectors, so the row
// at model index 1 lands in element 0. Method, formula kind and records are left for each test to
// set.
ProbRainInput BaseInput() {
  ProbRainInput in;
  model::RitTeisu();
  for (long i = 1; i <= 66; ++i) {
    in.gumbelSizes.push_back(model::RainProbGumbelSampleSizes(i));
    in.gumbelMean.push_back(model::RainProbGumbelMeanTable(i));
    in.gumbelStdDev.push_back(model::RainProbGumbelStdDevTable(i));
  }
  return in;
}

// Durations, rainfall and dates are parallel lists and must grow together. The generated dates
// rise by one year per value, so fifteen values run from S40.07.01 to S54.07.01; tests that depend
// on particular dates overwrite them.
void AddDuration(ProbRainInput& in, int duration, const std::vector<float>& values) {
  in.durations.push_back(duration);
  in.rainfall.push_back(values);
  std::vector<std::string> dates;
  for (size_t i = 0; i < values.size(); ++i) dates.push_back("S" + std::to_string(40 + i) + ".07.01");
  in.dates.push_back(dates);
}

// Fifteen annual maxima (mm) of one duration, unsorted.
const std::vector<float> kFifteen = {120.5f, 98.2f, 143.0f, 87.6f, 110.3f, 156.8f, 92.4f, 101.7f,
                                     134.2f, 79.9f, 115.6f, 125.1f, 88.8f, 168.4f, 105.0f};

// Sorting through reverse iterators puts the largest value first, so index i is rank i + 1 in the
// plotting positions, and the extreme pairs can be taken from the two ends.
std::vector<double> SortedDesc(const std::vector<float>& v) {
  std::vector<double> x(v.begin(), v.end());
  std::sort(x.rbegin(), x.rend());
  return x;
}

// Q is the upper tail area and z its inverse. The inverse at 0.4 takes the area between 0 and the
// deviate, so it meets z(0.1) at 1.2816; the inverse at 0.1 takes the tail but belongs to the
// integral of e^-u2, which gives 1.2816 / sqrt(2) = 0.9062.
TEST(ProbabilityRainNormal, ValuesAgainstTheNormalDistribution) {
  struct Case {
    const char* what;
    // The tolerance is set per row, since the approximations differ in accuracy; a tolerance of 0
    // demands the exact value.
    float got, want, tol;
  };
  const Case cases[] = {
      {"Q(0)", calc::NormalTailProbability(0), 0.5f, 1e-6f},
      {"Q(1)", calc::NormalTailProbability(1), 0.158655f, 2e-6f},
      {"Q(3)", calc::NormalTailProbability(3), 0.0013499f, 2e-7f},
      {"Q(2.4) continued fraction", calc::NormalTailProbability(2.4f), 0.0081975f, 2e-7f},
      {"Q(-1)", calc::NormalTailProbability(-1), 0.841345f, 2e-6f},
      {"Q(18) beyond the limit", calc::NormalTailProbability(18), 0, 0},
      {"Q(-18) beyond the limit", calc::NormalTailProbability(-18), 1, 0},
      {"z(0.1)", calc::NormalDeviate(0.1f), 1.28155f, 2e-5f},
      {"z(0.01)", calc::NormalDeviate(0.01f), 2.32636f, 2e-5f},
      {"z(0.9)", calc::NormalDeviate(0.9f), -1.28155f, 2e-5f},
      {"z(0.5)", calc::NormalDeviate(0.5f), 0, 1e-5f},
      {"int e^-u2/2 (1)", calc::IntegrateExpMinusHalfSquare(1), 0.8556f, 2e-4f},
      {"int e^-u2/2 (-1)", calc::IntegrateExpMinusHalfSquare(-1), 0.8556f, 2e-4f},
      {"int e^-u2/2 (0)", calc::IntegrateExpMinusHalfSquare(0), 0, 0},
      {"int e^-u2 (0)", calc::IntegrateExpMinusSquare(0), 0, 0},
      {"inverse 0.4", calc::InverseStandardNormal(0.4f), 1.2816f, 2e-3f},
      {"inverse 0", calc::InverseStandardNormal(0), 0, 1e-4f},
      {"erf inverse 0.1", calc::InvertExpMinusSquareIntegral(0.1f), 0.9062f, 2e-3f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, c.tol) << c.what;
}

TEST(ProbabilityRainNormal, IntegrationRoundsAreBounded) {
  // The trapezoid rounds never settle on a huge range: the round limit returns a finite value.
  int rounds = 0;
  EXPECT_TRUE(std::isfinite(calc::IntegrateExpMinusSquare(1e6f, &rounds)));
  // Reaching exactly the limit shows that the loop was stopped by its bound and did not converge.
  EXPECT_EQ(rounds, calc::kMaxIntegrationRounds);
  rounds = 0;
  EXPECT_TRUE(std::isfinite(calc::IntegrateExpMinusHalfSquare(-1e6f, &rounds)));
  EXPECT_EQ(rounds, calc::kMaxIntegrationRounds);
  // An ordinary range settles long before it.
  rounds = 0;
  calc::IntegrateExpMinusSquare(1, &rounds);
  // Staying well under the limit shows that this result comes from convergence.
  EXPECT_GE(rounds, 2);
  EXPECT_LT(rounds, 20);
}

TEST(ProbabilityRainGumbel, ReducedMomentsFromTableAndDefinition) {
  struct Case {
    int n;
    float yn, sn, tol;
  };
  // Rows of the table (19, 35 and 53 among them, once mistyped); 61 averages 60 and 62; beyond
  // 100 they are computed.
  const Case cases[] = {{15, 0.5128f, 1.0206f, 1e-6f},
                        {19, 0.5220f, 1.0565f, 1e-6f},
                        {35, 0.5403f, 1.1285f, 1e-6f},
                        {53, 0.5497f, 1.1653f, 1e-6f},
                        {61, (0.5521f + 0.5527f) / 2, (1.1747f + 1.1770f) / 2, 1e-6f},
                        {100, 0.5600f, 1.2065f, 1e-6f},
                        {150, 0.5646f, 1.2253f, 1e-4f}};
  for (const Case& c : cases) {
    ProbRainInput in = BaseInput();
    in.method = 3;
    std::vector<float> v;
    // 37 and 101 share no factor, so the values differ until i reaches 101 and then repeat. They
    // spread between 50 and 150, which keeps the standard deviation above zero; the reduced
    // moments checked below depend only on the number of years.
    for (int i = 0; i < c.n; ++i) v.push_back(50.0f + static_cast<float>((i * 37) % 101));
    AddDuration(in, 60, v);
    const ProbRainResult r = ComputeProbabilityRainfall(in);
    ASSERT_EQ(r.outcome, ProbRainOutcome::Done) << c.n;
    EXPECT_NEAR(r.gumbelYn, c.yn, c.tol) << c.n;
    EXPECT_NEAR(r.gumbelSigmaN, c.sn, c.tol) << c.n;
  }
  // The definition reproduces the table where they meet.
  double mean = 0, sd = 0;
  // Returns both moments through its reference arguments. At 100 years the table and the computed
  // definition can be compared directly, so a jump between the two sources would show here.
  calc::GumbelReducedMoments(100, mean, sd);
  EXPECT_NEAR(mean, 0.5600, 1e-4);
  EXPECT_NEAR(sd, 1.2065, 1e-4);
}

TEST(ProbabilityRainGumbel, VariateOfPeriodsWithAndWithoutTheAnnualTreatment) {
  ProbRainInput in = BaseInput();
  in.method = 3;
  AddDuration(in, 60, kFifteen);
  const ProbRainResult plain = ComputeProbabilityRainfall(in);
  // The variate is -ln(-ln(1 - 1/T)), which for T 100 is -ln(-ln 0.99) = 4.60015. At T 1 the inner
  // logarithm would be of zero, so a fixed -2 stands in its place.
  EXPECT_FLOAT_EQ(plain.gumbelVariate[6], 4.60015f);  // T 100
  EXPECT_FLOAT_EQ(plain.gumbelVariate[24], -2.0f);    // T 1
  in.annualMaxAdjust = 1;
  const ProbRainResult adjusted = ComputeProbabilityRainfall(in);
  // With the adjustment on, T 1 is evaluated as T' 2, and -ln(-ln 0.5) = 0.36651 is finite, so the
  // fixed value is no longer used.
  EXPECT_NEAR(adjusted.gumbelVariate[24], 0.36651f, 1e-5);  // T' 2
}

TEST(ProbabilityRainPositions, ThomasAndHazenAndPairCounts) {
  ProbRainInput in = BaseInput();
  in.method = 2;
  std::vector<float> v;
  for (int i = 1; i <= 10; ++i) v.push_back(static_cast<float>(10 * i));
  AddDuration(in, 60, v);
  const ProbRainResult r = ComputeProbabilityRainfall(in);
  for (int i = 1; i <= 10; ++i) {
    // Thomas is i / (n + 1) and Hazen (2i - 1) / (2n). Rank 3 of 10 gives 3/11 = 0.2727 and 5/20 =
    // 0.25.
    EXPECT_FLOAT_EQ(r.thomasPosition[static_cast<size_t>(i - 1)], static_cast<float>(i / 11.0));
    EXPECT_FLOAT_EQ(r.hazenPosition[static_cast<size_t>(i - 1)], static_cast<float>((2 * i - 1) / 20.0));
  }
  // These counts fit a tenth of the years rounded half up, with a minimum of one: 25 years give
  // 2.5 and so 3 pairs, while 4 years give 0.4, raised to 1.
  EXPECT_EQ(calc::IwaiPairCount(10), 1);
  EXPECT_EQ(calc::IwaiPairCount(15), 2);
  EXPECT_EQ(calc::IwaiPairCount(25), 3);
  EXPECT_EQ(calc::IwaiPairCount(4), 1);
}

// Independent double-precision values of each method for the fifteen-year record.
struct Independent {
  // Indexed by method (plotting, Gumbel, log-normal, Iwai one-sided, Iwai two-sided) and then by
  // position in kRainProbReturnPeriods, where 6 is T 100, 15 is T 10, 19 is T 6 and 24 is T 1. The
  // T 1 column stays zero because the loops that fill it stop at 24.
  std::array<std::array<double, 25>, 5> rain{};
};

Independent IndependentFifteen(bool thomas) {
  const std::vector<double> x = SortedDesc(kFifteen);
  const double n = static_cast<double>(x.size());
  Independent out;
  std::array<double, 25> xi{};
  // The normal quantile is divided by sqrt(2) because the log-normal and Iwai formulas below use
  // the variate of e^-u2, not of e^-u2/2.
  for (int k = 0; k < 25; ++k) xi[static_cast<size_t>(k)] = Quantile(1 - 1 / kRainProbReturnPeriods[static_cast<size_t>(k)]) / std::sqrt(2.0);
  xi[19] = 0.6858;  // the binding table's value at T 6 (the exact one is 0.6841)
  // Plotting: the line z = a + b log10 x through all the years.
  {
    double sl = 0, sll = 0, sz = 0, slz = 0;
    for (size_t i = 0; i < x.size(); ++i) {
      // The exceedance probability of rank i + 1, largest value first. For the top of 15 years,
      // Thomas gives 1/16 = 0.0625 and Hazen 1/30 = 0.0333.
      const double p = thomas ? (i + 1) / (n + 1) : (2.0 * (i + 1) - 1) / (2 * n);
      const double z = Quantile(1 - p), l = std::log10(x[i]);
      sl += l, sll += l * l, sz += z, slz += l * z;
    }
    // Least-squares solution for z regressed on log10 x. The loop below turns the line round, x =
    // 10^((z - a) / b), to read a rainfall from the deviate of each period.
    const double b = (n * slz - sl * sz) / (n * sll - sl * sl), a = (sll * sz - sl * slz) / (n * sll - sl * sl);
    for (int k = 0; k < 24; ++k)
      out.rain[0][static_cast<size_t>(k)] = std::pow(10, (Quantile(1 - 1 / kRainProbReturnPeriods[static_cast<size_t>(k)]) - a) / b);
  }
  // Gumbel with the table's row of 15 years.
  {
    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / n;
    double v = 0;
    for (double xv : x) v += (xv - mean) * (xv - mean);
    // The variance is divided by n, not n - 1, and then by the reduced standard deviation for 15
    // years, 1.0206. The reduced mean 0.5128 enters in the formula below.
    const double scale = std::sqrt(v / n) / 1.0206;
    for (int k = 0; k < 24; ++k)
      out.rain[1][static_cast<size_t>(k)] =
          mean - scale * 0.5128 + scale * -std::log(-std::log(1 - 1 / kRainProbReturnPeriods[static_cast<size_t>(k)]));
  }
  double lm = 0;
  for (double xv : x) lm += std::log10(xv) / n;
  // The geometric mean of the record, about 112.5 mm, which both Iwai methods use as their centre.
  const double x0 = std::pow(10, lm);
  // Log-normal.
  {
    double s = 0;
    for (double xv : x) s += (std::log10(xv) - lm) * (std::log10(xv) - lm);
    s = std::sqrt(s / n);
    // The factor sqrt(2) undoes the division made in xi, so the exponent is mean plus standard
    // deviation times the normal quantile.
    for (int k = 0; k < 24; ++k) out.rain[2][static_cast<size_t>(k)] = std::pow(10, lm + s * std::sqrt(2.0) * xi[static_cast<size_t>(k)]);
  }
  // Iwai one-sided, two extreme pairs.
  {
    double b = 0;
    for (int i = 0; i < 2; ++i) {
      // Pairs the largest with the smallest value, then the second from each end. The final
      // division by 2 averages the two estimates of b.
      const double xs = x[static_cast<size_t>(i)], xt = x[x.size() - 1 - static_cast<size_t>(i)];
      b += (xs * xt - x0 * x0) / (2 * x0 - xs - xt) / 2;
    }
    // The shift is held at zero or below. Here it is about -45, so the smallest maximum, 79.9,
    // still leaves a positive number for the logarithms that follow.
    b = std::min(b, 0.0);
    double sl = 0, sll = 0;
    for (double xv : x) sl += std::log10(xv + b), sll += std::log10(xv + b) * std::log10(xv + b);
    // The first root is the standard deviation with divisor n. The second changes the divisor to n
    // - 1 and adds the sqrt(2) that matches xi: for 15 years it is sqrt(30 / 14).
    const double scale = std::sqrt(sll / n - (sl / n) * (sl / n)) * std::sqrt(2 * n / (n - 1));
    for (int k = 0; k < 24; ++k) out.rain[3][static_cast<size_t>(k)] = std::pow(10, sl / n + scale * xi[static_cast<size_t>(k)]) - b;
  }
  // Iwai two-sided, from the first pair.
  {
    double sg = 0;
    int count = 0;
    // Walks inwards from the extreme pair until two usable estimates of the upper bound g are
    // found, so rejected pairs do not use up the count.
    for (size_t i = 0; i < x.size() && count < 2; ++i) {
      const double xs = x[i], xt = x[x.size() - 1 - i];
      const double g = x0 * ((x0 - xs) * (x0 - xt) / (xs * xt - x0 * x0) + 1);
      // The comma keeps sum and count under the same condition. The widest pair, 168.4 and 79.9,
      // gives a negative g and is passed over.
      if (g > 0) sg += g, ++count;
    }
    // The record is transformed to x / (g - x), and h is that value at the geometric mean. g must
    // lie above every maximum, or the logarithms in the next loop have no real value.
    const double g = sg / count, h = x0 / (g - x0), l0 = std::log10(h);
    double s = 0;
    for (double xv : x) s += (std::log10(xv / (g - xv)) - l0) * (std::log10(xv / (g - xv)) - l0);
    const double a = 1 / std::sqrt(2 * s / (n - 1));
    for (int k = 0; k < 24; ++k) {
      const double e = std::pow(10, xi[static_cast<size_t>(k)] / a);
      // Solves x / (g - x) = h * e for x. As e grows, the result approaches g but never reaches
      // it, which is what makes the distribution bounded above.
      out.rain[4][static_cast<size_t>(k)] = h * e * g / (h * e + 1);
    }
  }
  return out;
}

TEST(ProbabilityRainMethods, FifteenYearsAgreeWithAnIndependentComputation) {
  // Plotting 1 selects Thomas positions and 2 Hazen positions. In the independent values the
  // choice moves only the plotting method; the other four must come out the same both times.
  for (float plotting : {1.0f, 2.0f}) {
    ProbRainInput in = BaseInput();
    // Method 1 runs all five methods in one computation, so a single result is compared with every
    // row of the independent values.
    in.method = 1;
    in.plotting = plotting;
    AddDuration(in, 60, kFifteen);
    const ProbRainResult r = ComputeProbabilityRainfall(in);
    ASSERT_EQ(r.outcome, ProbRainOutcome::Done);
    const Independent want = IndependentFifteen(plotting == 1);
    const char* names[5] = {"plotting", "Gumbel", "log-normal", "Iwai one-sided", "Iwai two-sided"};
    // T 1 is left out: the tables give it a fixed deviate of their own.
    for (size_t p = 0; p < 5; ++p) {
      ASSERT_TRUE(r.methodRun[p]) << names[p];
      for (size_t k = 0; k < 24; ++k)
        EXPECT_NEAR(r.rainfall[p][0][k], want.rain[p][k], 0.05) << names[p] << " T " << kRainProbReturnPeriods[k];
    }
    EXPECT_EQ(r.methodCount, 0);  // one duration: no intensities
  }
}

TEST(ProbabilityRainSort, DeepRecordSortsDescendingWithItsDates) {
  // 200 values in an order that drives the quicksort deep, with many ties.
  ProbRainInput in = BaseInput();
  in.method = 2;
  std::vector<float> v;
  // Even places rise from 0 to 198, while odd places hold one of the seven values from 194 to 200.
  // High values are thus scattered through a rising sequence and repeat many times.
  for (int i = 0; i < 200; ++i) v.push_back(static_cast<float>(i % 2 == 0 ? i : 200 - i % 7));
  AddDuration(in, 60, v);
  // Each date carries the index of its value: year, a point and five digits.
  for (size_t i = 0; i < 200; ++i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%05zu", i);
    // Builds eleven characters, such as "1800.00000X". The trailing X must vanish when dates are
    // cut to ten, leaving the five index digits intact.
    in.dates[0][i] = std::to_string(1800 + i) + "." + buf + "X";
  }
  // With calendar 2 the year is read from the leading digits, which gives the 1800 and 1999
  // checked at the end.
  in.calendar = 2;
  const ProbRainResult r = ComputeProbabilityRainfall(in);
  ASSERT_EQ(r.sortedRainfall[0].size(), 200u);
  std::vector<float> sortedIn = v;
  std::sort(sortedIn.rbegin(), sortedIn.rend());
  EXPECT_EQ(r.sortedRainfall[0], sortedIn);
  for (size_t i = 0; i < 200; ++i) {
    const std::string& date = r.sortedDates[0][i];
    ASSERT_EQ(date.size(), 10u);  // cut to ten characters
    // Reads the original index back out of the date and looks up its value. Tied values may come
    // out in any order among themselves, but a date that parted from its rainfall fails here.
    EXPECT_EQ(v[std::stoul(date.substr(5))], r.sortedRainfall[0][i]) << i;
  }
  EXPECT_EQ(r.firstYear, "1800年");
  EXPECT_EQ(r.finalYear, "1999年");
}

// First and last year follow time, not entry order or the alphabet: in the first row H10 is latest
// although H sorts before S as text. The era letter is written out and the two year digits are
// kept, as in 大正05年.
TEST(ProbabilityRainYears, EraAndWesternYearTexts) {
  struct Case {
    int calendar;
    std::vector<std::string> dates;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {1, {"S60.07.01", "H02.06.30", "S63.08.12", "H10.09.01"}, "昭和60年", "平成10年"},
      {1, {"T05.07.01", "M44.06.30", "T01.08.12"}, "明治44年", "大正05年"},
      {2, {"1975.07.01", "1961.06.30", "2000.08.12"}, "1961年", "2000年"},
  };
  for (const Case& c : cases) {
    ProbRainInput in = BaseInput();
    in.method = 2;
    in.calendar = c.calendar;
    std::vector<float> v;
    for (size_t i = 0; i < c.dates.size(); ++i) v.push_back(10.0f + static_cast<float>(i));
    AddDuration(in, 60, v);
    // Replaces the generated dates of the first duration only. The second keeps S40 to S42, which
    // would make 昭和40年 the first year of the first row if its dates were counted.
    in.dates[0] = c.dates;
    // Only the first duration's dates count.
    AddDuration(in, 120, v);
    const ProbRainResult r = ComputeProbabilityRainfall(in);
    EXPECT_EQ(r.firstYear, c.first);
    EXPECT_EQ(r.finalYear, c.last);
  }
}

// Intensities of 5000 / (t + 40) at every duration: each duration's record is scaled so that the
// plotting method's rainfall gives that intensity at every period.
ProbRainInput TalbotInput(int kind) {
  // At this point all six durations hold the same unscaled record. Each test then multiplies the
  // values by its own function of duration, which decides the formula the fit should find.
  ProbRainInput in = BaseInput();
  in.method = 3;
  in.formulaKind = kind;
  const int durations[] = {10, 20, 30, 60, 120, 180};
  for (int t : durations) {
    std::vector<float> v;
    for (float x : kFifteen) v.push_back(x);
    AddDuration(in, t, v);
  }
  return in;
}

TEST(ProbabilityRainFit, TalbotOfAnExactTalbotRecoversItsConstants) {
  // Use the fitting on exact intensities by feeding a Gumbel record scaled per duration: with
  // Gumbel, rainfall is linear in the record, so scaling a record scales every period's rainfall.
  ProbRainInput in = TalbotInput(4);
  const ProbRainResult base = ComputeProbabilityRainfall(in);
  ASSERT_EQ(base.outcome, ProbRainOutcome::Done);
  const size_t k = 15;  // T 10
  // rainfall is indexed by method, so Gumbel is 1 here even though it is the only method run. This
  // unscaled T 10 rainfall becomes the divisor for the scaling below.
  const float r10 = base.rainfall[1][0][k];
  for (size_t j = 0; j < in.durations.size(); ++j) {
    const double t = in.durations[j];
    // Intensity is per hour, so a duration of t minutes collects t/60 of it: at 60 minutes 5000 /
    // 100 = 50 gives 50 mm, and at 10 minutes 5000 / 50 = 100 gives 16.67 mm.
    const double want = 5000 / (t + 40) * t / 60;  // rainfall giving that intensity
    for (float& x : in.rainfall[j]) x = static_cast<float>(x * want / r10);
  }
  const ProbRainResult r = ComputeProbabilityRainfall(in);
  ASSERT_EQ(r.outcome, ProbRainOutcome::Done);
  // fits is indexed by slot, period and candidate. Slots number the methods that were run, so
  // Gumbel alone occupies slot 0, and chosenMethod reports the slot counted from 1.
  const ProbRainResult::Fit& fit = r.fits[0][k][0];
  EXPECT_TRUE(fit.valid);
  EXPECT_NEAR(fit.a, 5000, 5);
  EXPECT_NEAR(fit.b, 40, 0.05);
  EXPECT_LT(fit.deviation, 0.05);
  EXPECT_EQ(r.chosenMethod[k], 1);
  EXPECT_NEAR(r.chosenA[k], 5000, 5);
  EXPECT_EQ(r.formulaName, "Talbot式");
  EXPECT_EQ(r.curveTable[k].size(), 1440u);
  // The table holds one text per minute of a day, so element 59 is minute 60, where 5000 / (60 +
  // 40) = 50.
  EXPECT_NEAR(std::stod(r.curveTable[k][59]), 5000 / 100.0, 0.1);
}

TEST(ProbabilityRainFit, ShermanKindHasNoBAndAnExponentText) {
  ProbRainInput in = TalbotInput(3);
  in.method = 1;
  // Longer durations get less rain per minute.
  for (size_t j = 0; j < in.durations.size(); ++j)
    for (float& x : in.rainfall[j]) x = static_cast<float>(x * std::pow(in.durations[j] / 10.0, 0.45));
  const ProbRainResult r = ComputeProbabilityRainfall(in);
  ASSERT_EQ(r.outcome, ProbRainOutcome::Done);
  // With method 1 and several durations, each of the five methods takes a slot of its own.
  EXPECT_EQ(r.methodCount, 5);
  for (size_t k = 0; k < 25; ++k) {
    EXPECT_EQ(r.chosenB[k], 0) << k;
    EXPECT_GE(r.chosenMethod[k], 1);
    for (size_t m = 0; m < 5; ++m) EXPECT_EQ(r.exponentByPeriod[m][k], calc::ShermanExponentText(r.fits[m][k][0].exponent));
  }
  // Rainfall was scaled by t^0.45, and dividing by t for the intensity leaves t^-0.55. Since the
  // same record underlies every duration, the fit returns that exponent.
  EXPECT_EQ(r.exponentByPeriod[0][15], "0.55");
}

TEST(ProbabilityRainFit, ShermanExponentTexts) {
  // The text drops trailing zeros and the point of a whole number, keeps the leading zero and
  // sign, and shows no binary remainder of the float.
  const std::pair<float, const char*> cases[] = {
      {0.65f, "0.65"}, {0.6f, "0.6"}, {0.05f, "0.05"}, {1.2f, "1.2"}, {1.0f, "1"}, {2.35f, "2.35"}, {-0.1f, "-0.1"}, {0, "0"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(calc::ShermanExponentText(n), text) << n;
}

TEST(ProbabilityRainFit, KimijimaChoosesTheLeastDeviationAndRoundsB) {
  ProbRainInput in = TalbotInput(1);
  for (size_t j = 0; j < in.durations.size(); ++j)
    for (float& x : in.rainfall[j]) x = static_cast<float>(x * std::pow(in.durations[j] / 10.0, 0.4));
  for (float scale : {1000.0f, 10000.0f}) {
    // The scale sets the decimals kept in b: 1000 keeps three and 10000 keeps four.
    in.bRoundScale = scale;
    const ProbRainResult r = ComputeProbabilityRainfall(in);
    ASSERT_EQ(r.outcome, ProbRainOutcome::Done);
    EXPECT_EQ(r.exponentCount, 10);
    for (size_t k = 0; k < 25; ++k) {
      ASSERT_EQ(r.chosenMethod[k], 1);
      // chosenExponent counts candidates from 1, while the fits are stored from 0.
      const size_t e = static_cast<size_t>(r.chosenExponent[k] - 1);
      for (const ProbRainResult::Fit& f : r.fits[0][k]) {
        // Candidates without a valid fit are left out of the comparison, and ties with the chosen
        // deviation are accepted.
        if (f.valid) {
          EXPECT_GE(f.deviation, r.fits[0][k][e].deviation);
        }
      }
      const double b = r.fits[0][k][e].b;
      // Halves round upwards: with scale 1000, a b of 39.12345 becomes floor(39123.95) / 1000 =
      // 39.123. The tolerance grows with b because the stored value is a float.
      EXPECT_NEAR(r.chosenB[k], std::floor(b * scale + 0.5) / scale, 1e-6 * std::fabs(b) + 1e-7);
      EXPECT_EQ(r.exponentByPeriod[0][k], r.exponentTexts[e]);
    }
  }
}

TEST(ProbabilityRainFaults, IdenticalMaximaStopNamingTheDuration) {
  ProbRainInput in = BaseInput();
  AddDuration(in, 10, kFifteen);
  // Fifteen equal values have no spread, so neither a line nor a standard deviation can be used.
  // The good record placed before it shows that the reported number is the position of the failing
  // duration, counted from 1.
  AddDuration(in, 20, std::vector<float>(15, 42.0f));
  for (int method : {1, 2, 3, 4, 6}) {
    in.method = method;
    const ProbRainResult r = ComputeProbabilityRainfall(in);
    EXPECT_EQ(r.outcome, ProbRainOutcome::Degenerate) << method;
    EXPECT_EQ(r.failedDuration, 2) << method;
  }
}

TEST(ProbabilityRainFaults, TopPointsAreBoundByTheRecordAndOnePointHasNoLine) {
  ProbRainInput in = BaseInput();
  in.method = 2;
  in.pointMode = 2;
  // More points are requested than the record has, so the result must report the 15 actually used.
  // A single point, tried afterwards, cannot define a line and counts as degenerate.
  in.topPoints = 40;
  AddDuration(in, 10, kFifteen);
  const ProbRainResult all = ComputeProbabilityRainfall(in);
  EXPECT_EQ(all.topPoints, 15);
  EXPECT_EQ(all.outcome, ProbRainOutcome::Done);
  in.topPoints = 1;
  EXPECT_EQ(ComputeProbabilityRainfall(in).outcome, ProbRainOutcome::Degenerate);
}

// How fast the full size runs is probability_rain_input_bench's.
TEST(ProbabilityRainFullSize, ThirtyDurationsOfTwoHundredYearsAreDone) {
  ProbRainInput in = BaseInput();
  in.method = 1;
  in.formulaKind = 1;
  for (int j = 1; j <= 30; ++j) {
    std::vector<float> v;
    // The remainder cycles through 97 different values, giving 20 to 116 before scaling, so the
    // record has spread as well as ties. The power of the duration makes longer durations collect
    // more rain.
    for (int i = 0; i < 200; ++i) v.push_back(static_cast<float>((20 + (i * 53) % 97) * std::pow(j * 10.0, 0.4)));
    AddDuration(in, j * 10, v);
  }
  const ProbRainResult r = ComputeProbabilityRainfall(in);
  ASSERT_EQ(r.outcome, ProbRainOutcome::Done);
}

}  // namespace

namespace {

// Two durations (10 and 20 minutes) of fifteen years in the data model.
void FifteenInModel() {
  using namespace model;
  // The model is global and outlives each test, so it is cleared and dimensioned before anything
  // is assigned. Its arrays count from 1, with duration as the first index and year as the second.
  ClearProbabilityRainData();
  DimensionProbabilityRainArrays(1);
  RitTeisu();
  RainProbDurationCount = 2;
  RainProbDurationUnitKind = 1;
  RainProbYearCount = 15;
  RainProbCalendar = 1;
  RainProbMethod = 1;
  RainProbPlotting = 1;
  RainProbPointMode = 1;
  RainProbFormulaKind = 4;
  for (long j = 1; j <= 2; ++j) {
    RainProbDurations(j) = static_cast<vb::Integer>(10 * j);
    for (long i = 1; i <= 15; ++i) {
      // The first duration gets a quarter of the record and the second a half, so their largest
      // values are 42.1 and 84.2 mm and the longer duration has more rain.
      RainProbRainfall(j, i) = kFifteen[static_cast<size_t>(i - 1)] * static_cast<float>(j) / 4;
      RainProbDates(j, i) = "S" + std::to_string(39 + i) + ".07.01";
    }
  }
}

TEST(ProbabilityRainRun, ChecksOfNextInTheirOrder) {
  using namespace model;
  struct Case {
    const char* what;
    // A lambda without captures converts to a plain function pointer. It can still alter the input
    // because the data model is global.
    void (*change)();
    bool beep;
    std::vector<std::string> lines;
    // The duration the check should point to, counted from 1; 0 means that the message concerns no
    // single duration.
    int duration;
  };
  const Case cases[] = {
      {"no duration", [] { RainProbDurationCount = 0; }, true, {"継続時間数は", "少なくとも1以上の数値を入力のこと"}, 0},
      {"a duration missing", [] { RainProbDurations(2) = 0; }, true, {"継続時間の一部が未入力"}, 0},
      {"a rainfall missing", [] { RainProbRainfall(2, 7) = 0; }, true, {"継続時間20分における", "降雨データの一部が未入力"}, 2},
      {"a date missing", [] { RainProbDates(1, 15).clear(); }, true, {"継続時間10分における", "降雨データの一部が未入力"}, 1},
      {"Gumbel under 15 years", [] { RainProbYearCount = 14; }, false, {"ガンベル法の場合､年数が１５年未満は計算不可能", "公式の再選択を行って下さい"}, 0},
      {"identical maxima", [] { for (long i = 1; i <= 15; ++i) RainProbRainfall(2, i) = 30; }, true,
       {"継続時間20分における", "降雨データから統計値が求められません"}, 2},
      {"results wider than their cells", [] { for (long i = 1; i <= 15; ++i) RainProbRainfall(2, i) *= 10000; }, true,
       {"継続時間20分における", "確率雨量が表示できる桁数を超えます"}, 2},
  };
  for (const Case& c : cases) {
    // Refilling the model for each row keeps one row's damage out of the next, so a refusal can
    // only come from the change under test.
    FifteenInModel();
    calc::RainProbResultCurrent = false;
    calc::RainProbAdoptionStale = false;  // a formula adopted from an earlier run
    c.change();
    const calc::ProbRainCheck got = calc::RunProbabilityRainfall();
    EXPECT_FALSE(got.ok) << c.what;
    EXPECT_EQ(got.beep, c.beep) << c.what;
    EXPECT_EQ(got.lines, c.lines) << c.what;
    EXPECT_EQ(got.currentDuration, c.duration) << c.what;
    EXPECT_FALSE(calc::RainProbResultCurrent) << c.what;
    // refused data hold no result, whether or not they were edited since the adoption
    EXPECT_TRUE(calc::RainProbAdoptionStale) << c.what;
  }
}

TEST(ProbabilityRainRun, ARunHandsOnACurrentResultAndClearsUnusedCells) {
  using namespace model;
  FifteenInModel();
  // Leftovers just outside the counts of two durations and fifteen years. The run must blank them
  // while keeping the data inside.
  RainProbDurations(3) = 30;  // beyond the count
  RainProbRainfall(1, 16) = 99;  // beyond the years
  RainProbDates(1, 16) = "S55.01.01";
  ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
  EXPECT_TRUE(calc::RainProbResultCurrent);
  EXPECT_EQ(RainProbDurations(3), 0);
  EXPECT_EQ(RainProbRainfall(1, 16), 0);
  EXPECT_TRUE(RainProbDates(1, 16).empty());
  // With point mode 1 the run sets the number of points to the whole record.
  EXPECT_EQ(RainProbTopPoints, 15);
  EXPECT_FLOAT_EQ(RainProbSortedRainfall(1, 1), 168.4f / 4);
  // The largest value is the fourteenth entered, so its date is S53 (39 + 14). The nine characters
  // are padded with a blank to ten.
  EXPECT_EQ(RainProbSortedDates(1, 1), "S53.07.01 ");
  EXPECT_EQ(calc::RainProbLastResult.methodCount, 5);
  EXPECT_EQ(calc::RainProbLastResult.firstYear, "昭和40年");
  calc::MarkProbabilityRainStale();
  EXPECT_FALSE(calc::RainProbResultCurrent);
}

// The print options and the reports read the fits from the model: the chosen slot and candidate
// of every period and their a, b as the run left them.
TEST(ProbabilityRainRun, TheFitsAreHandedToTheModel) {
  using namespace model;
  FifteenInModel();
  RainProbFormulaKind = 1;
  // The array is deliberately too small, so the run has to dimension it again before storing its
  // fits.
  RainProbFitA.ReDim(1, 1, 1);  // as an earlier run or file may have left them
  ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
  const calc::ProbRainResult& r = calc::RainProbLastResult;
  // Checked as a fatal assertion because the reads below would otherwise index outside the array.
  ASSERT_TRUE(RainProbFitA.Contains(5, 25, 10));
  // Slots, periods and candidates count from 1 in the model and from 0 in the result vectors. The
  // chosen numbers already count from 1, so they index the model directly and are lowered by one
  // for the result.
  for (long k = 1; k <= 25; ++k) {
    const size_t kk = static_cast<size_t>(k - 1);
    const long m = r.chosenMethod[kk], e = r.chosenExponent[kk];
    ASSERT_GE(m, 1) << k;
    EXPECT_EQ(RainProbChosenMethod(k), static_cast<float>(m)) << k;
    EXPECT_EQ(RainProbChosenExponent(k), static_cast<float>(e)) << k;
    EXPECT_EQ(RainProbFitA(m, k, e), r.fits[static_cast<size_t>(m - 1)][kk][static_cast<size_t>(e - 1)].a) << k;
    EXPECT_EQ(RainProbFitB(m, k, e), r.fits[static_cast<size_t>(m - 1)][kk][static_cast<size_t>(e - 1)].b) << k;
    EXPECT_EQ(RainProbExponentByPeriod(m, k), r.exponentTexts[static_cast<size_t>(e - 1)]) << k;
  }
  calc::MarkProbabilityRainStale();
  // Marking the data stale also flags a formula adopted from this run as outdated.
  EXPECT_TRUE(calc::RainProbAdoptionStale);
}

// 35 ten-minute maxima of a short record with two storms far above the rest: the two-sided fit
// puts its upper bound below twelve of the maxima, so it cannot hold its own data. The method is
// not applicable there: no rainfall (never negative nor falling with the return period), and no
// formula of it is adopted; the other methods are computed as before.
const std::vector<float> kShortRecord = {22.7f, 20.0f, 17.9f, 23.8f, 18.3f, 22.3f, 19.8f, 23.7f, 15.0f,
                                         16.9f, 18.3f, 15.6f, 19.0f, 20.2f, 21.6f, 17.3f, 24.1f, 15.7f,
                                         23.2f, 21.2f, 17.3f, 18.3f, 17.1f, 18.9f, 37.8f, 20.9f, 23.8f,
                                         19.6f, 18.7f, 20.9f, 16.2f, 17.1f, 17.6f, 47.4f, 22.4f};

TEST(ProbabilityRainIwaiTwoSided, AFitBelowItsOwnMaximaIsNotApplicable) {
  for (int method : {1, 6}) {
    SCOPED_TRACE(method);
    ProbRainInput in = BaseInput();
    in.method = method;
    in.formulaKind = 4;
    AddDuration(in, 10, kShortRecord);
    std::vector<float> hour;
    // Values run from 40 to 64 mm in steps of 1.5, giving the second duration a spread without
    // isolated peaks.
    for (size_t i = 0; i < kShortRecord.size(); ++i) hour.push_back(40.0f + 1.5f * static_cast<float>(i % 17));
    AddDuration(in, 60, hour);
    const ProbRainResult r = ComputeProbabilityRainfall(in);
    ASSERT_EQ(r.outcome, ProbRainOutcome::Done);
    // Confirms the premise first: the fitted upper bound lies below the largest maximum, 47.4 mm.
    // Without this the later checks would not be exercising the refusal.
    ASSERT_LT(r.iwaiUpperBound[0], *std::max_element(kShortRecord.begin(), kShortRecord.end()));
    ASSERT_EQ(r.iwaiTwoSidedUnfit.size(), 2u);
    EXPECT_TRUE(r.iwaiTwoSidedUnfit[0]);
    // The method is numbered from 1 to 5 and the duration from 1, unlike the zero-based vectors of
    // the result.
    EXPECT_TRUE(calc::RainProbMethodUnfit(r, 5, 1));
    EXPECT_FALSE(calc::RainProbMethodUnfit(r, 4, 1));
    for (int k = 0; k < calc::kRainProbPeriods; ++k) EXPECT_EQ(r.rainfall[4][0][static_cast<size_t>(k)], 0) << k;
    // Where it holds, its rainfall rises with the return period.
    if (!r.iwaiTwoSidedUnfit[1])
      for (int k = 1; k < calc::kRainProbPeriods; ++k)
        EXPECT_LE(r.rainfall[4][1][static_cast<size_t>(k)], r.rainfall[4][1][static_cast<size_t>(k - 1)]) << k;
    // Whether the hour record fits is left open, so the expected text is built from the flag. The
    // durations are joined in order, each followed by the unit.
    EXPECT_EQ(calc::RainProbUnfitDurations(r, in.durations, "分"), r.iwaiTwoSidedUnfit[1] ? "10分､60分" : "10分");
    // Never adopted: its slot has no valid fit and chooses no period.
    const size_t slot = method == 1 ? 4 : 0;
    for (int k = 0; k < calc::kRainProbPeriods; ++k) {
      for (const ProbRainResult::Fit& f : r.fits[slot][static_cast<size_t>(k)]) EXPECT_FALSE(f.valid);
      EXPECT_NE(r.chosenMethod[static_cast<size_t>(k)], static_cast<int>(slot) + 1) << k;
    }
    if (method == 1) {
      // the other methods still give rising rainfall at the short duration
      for (int m = 0; m < 4; ++m) EXPECT_GT(r.rainfall[static_cast<size_t>(m)][0][0], r.rainfall[static_cast<size_t>(m)][0][24]);
      // At T 10 one of the remaining methods must still be chosen, so refusing one method does not
      // leave the period without a formula.
      EXPECT_GE(r.chosenMethod[15], 1);
    }
  }
  // An ordinary record stays applicable.
  ProbRainInput in = BaseInput();
  in.method = 6;
  AddDuration(in, 60, kFifteen);
  const ProbRainResult r = ComputeProbabilityRainfall(in);
  EXPECT_FALSE(r.iwaiTwoSidedUnfit[0]);
  // Index 0 holds a longer return period than index 24, which is T 1, so its rainfall must be the
  // greater.
  EXPECT_GT(r.rainfall[4][0][0], r.rainfall[4][0][24]);
}

}  // namespace
