/*
 * Fits, evaluates, tests and merges rainfall intensity formulas. FormulaIntensity is the common
 * base: the 24-hour rainfall, the test and the merge take their values from it, and an empty
 * optional means the formula has no value at that time. A merge samples two formulas at even times
 * and hands the samples to FitKimijimaFormula, which fits a / (t^n + b) for ten fixed exponents
 * and adopts the one with the least deviation. Times are counted in minutes and divided by the
 * unit factor before they enter a formula.
 */
#include "model/intensity_formula.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// A factor of 0 or less counts as 1, so the divisions by it are always defined.
double Unit(double unitFactor) { return unitFactor > 0 ? unitFactor : 1; }

// The ten exponents n/m tried by the merge, in the order ties are settled.
constexpr int kCandidates[10][2] = {{1, 1}, {4, 5}, {3, 4}, {2, 3}, {3, 5},
                                    {1, 2}, {2, 5}, {1, 3}, {1, 4}, {1, 5}};

// Rounds halves upward at the given scale: 1.2345 at 1000 becomes 1.235. The extra 0.0001 also
// lifts a product that binary arithmetic leaves just under the half.
double RoundTo(double v, double scale) { return std::floor(v * scale + 0.5001) / scale; }

}  // namespace

// Same order as kCandidates, since a candidate's index selects from both.
const char* const kKimijimaExponentTexts[kKimijimaCandidates] = {"1.0", "4/5", "3/4", "2/3", "3/5",
                                                                 "1/2", "2/5", "1/3", "1/4", "1/5"};

double RoundFitted(double v, double scale) { return RoundTo(v, scale); }

bool KimijimaFit::Complete() const {
  // The flags come from separate passes: solvable from the equations for a and b, usable from the
  // division at the samples.
  if (adopted < 0) return false;
  for (const KimijimaCandidate& c : candidates)
    if (!c.solvable || !c.usable) return false;
  return true;
}

KimijimaFit FitKimijimaFormula(const std::vector<double>& t, const std::vector<double>& y,
                               ExponentPrecision precision, double bRoundScale) {
  KimijimaFit fit;
  const size_t count = std::min(t.size(), y.size());
  const double bScale = bRoundScale > 0 ? bRoundScale : 1000;
  for (int c = 0; c < kKimijimaCandidates; ++c) {
    KimijimaCandidate& k = fit.candidates[c];
    double p = static_cast<double>(kCandidates[c][0]) / kCandidates[c][1];
    if (precision == ExponentPrecision::Single) p = static_cast<float>(p);
    // y = a / (t^p + b) is rewritten as y·t^p = a − b·y, which is linear in a and b; the four sums
    // are those its least-squares equations need.
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (size_t i = 0; i < count; ++i) {
      const double xp = std::pow(t[i], p);
      s1 += y[i];
      s2 += y[i] * y[i];
      s3 += y[i] * y[i] * xp;
      s4 += xp * y[i];
    }
    // The determinant is 0 with fewer than two samples, and in exact arithmetic also when all y
    // are equal: no single pair a, b then follows.
    const double delta = s1 * s1 - static_cast<double>(count) * s2;
    if (delta != 0) {
      k.a = (s1 * s3 - s2 * s4) / delta;
      k.b = (static_cast<double>(count) * s3 - s1 * s4) / delta;
      k.solvable = std::isfinite(k.a) && std::isfinite(k.b);
    }
    // Rounded before the deviation is measured, so that the candidates are compared by the
    // coefficients handed out. With Single precision the exponent is rounded as well, 2/3 to
    // 0.667.
    k.a = RoundTo(k.a, 1000);
    k.b = RoundTo(k.b, bScale);
    k.n = precision == ExponentPrecision::Single ? RoundTo(p, 1000) : p;
  }
  double least = 0;
  for (int c = 0; c < kKimijimaCandidates; ++c) {
    KimijimaCandidate& k = fit.candidates[c];
    k.intensity.assign(count, 0);
    double e = 0;
    k.usable = true;
    for (size_t i = 0; i < count; ++i) {
      const double denominator = std::pow(t[i], k.n) + k.b;
      // A candidate that divides by zero at a sample cannot be measured: it is not chosen.
      if (denominator == 0 || !std::isfinite(denominator)) {
        k.usable = false;
        break;
      }
      k.intensity[i] = k.a / denominator;
      e += (y[i] - k.intensity[i]) * (y[i] - k.intensity[i]);
    }
    if (!std::isfinite(e)) k.usable = false;
    if (!k.usable) continue;
    k.sigma = e > 0 && count > 0 ? std::sqrt(e / static_cast<double>(count)) : 0;
    // Strictly less, so that on a tie the earlier candidate, the one with the larger exponent,
    // stays.
    if (fit.adopted < 0 || k.sigma < least) {
      fit.adopted = c;
      least = k.sigma;
    }
  }
  return fit;
}

// Shape 0 is a / (x^(n/m) + b), shape 1 a / (x + b)^(n/m), shape 2 a / (√x + b)^(n/m). With a =
// 100, b = 1, n = m = 1 and x = 9, shape 2 gives 100 / 4 = 25. Shape 0 lets a negative denominator
// through, which yields a negative intensity.
std::optional<double> FormulaIntensity(int standard, const IntensityFormula& f, double x) {
  if (f.m == 0) return std::nullopt;
  const double p = static_cast<double>(f.n) / f.m;
  double denominator = 0;
  switch (standard) {
    case 0:
      if (x < 0) return std::nullopt;
      denominator = std::pow(x, p) + f.b;
      break;
    case 1:
      // Written as a negated comparison so that a NaN is turned away too.
      if (!(x + f.b > 0)) return std::nullopt;
      denominator = std::pow(x + f.b, p);
      break;
    case 2:
      if (x < 0 || !(std::sqrt(x) + f.b > 0)) return std::nullopt;
      denominator = std::pow(std::sqrt(x) + f.b, p);
      break;
    default:
      return std::nullopt;
  }
  if (denominator == 0 || !std::isfinite(denominator)) return std::nullopt;
  const double i = f.a / denominator;
  if (!std::isfinite(i)) return std::nullopt;
  return i;
}

std::optional<double> TwentyFourHourRainfall(int standard, const IntensityFormula& f, double unitFactor) {
  if (f.a == 0 || f.m == 0) return std::nullopt;
  const auto i = FormulaIntensity(standard, f, 1440.0 / Unit(unitFactor));
  if (!i) return std::nullopt;
  // An hourly intensity over 24 hours, rounded to a whole number: 5.02 gives 120.48 and so 120.
  return std::floor(*i * 24 + 0.5);
}

IntensityTest TestFormulaIntensities(int standard, const IntensityFormula& f, double stepMinutes,
                                     double unitFactor) {
  IntensityTest test;
  if (standard < 0 || standard > 2) return test;
  // A step that rounds to nothing would never advance.
  const long step = std::max(1L, std::lround(std::nearbyint(stepMinutes)));
  const double u = Unit(unitFactor);
  // The first time that fails decides the outcome: a missing value before any negative one ends as
  // Bracket, without rows.
  for (long t = step; t <= 1440; t += step) {
    const auto i = FormulaIntensity(standard, f, t / u);
    if (!i) {
      // A bracket that is not positive, or a zero denominator.
      test.outcome = IntensityTestOutcome::Bracket;
      break;
    }
    if (*i < 0) {
      test.outcome = IntensityTestOutcome::Negative;
      break;
    }
  }
  if (test.outcome != IntensityTestOutcome::Negative) return test;
  // Second pass, for the Negative outcome only: it lists the whole day, and a time without a value
  // repeats the one before it.
  double last = 0;
  for (long t = step; t <= 1440; t += step) {
    if (const auto i = FormulaIntensity(standard, f, t / u)) last = *i;
    test.rows.push_back({t, last});
  }
  return test;
}

int MergeSampleSpacing(int durationMinutes) {
  if (durationMinutes <= 1440) return 5;
  if (durationMinutes <= 2880) return 10;
  return 20;
}

int MergeSampleCount(int durationMinutes) {
  // Samples start at one spacing, not at 0, so the last lies one spacing past the duration: 1440
  // minutes give 289 samples, up to 1445.
  return durationMinutes / MergeSampleSpacing(durationMinutes) + 1;
}

MergeResult MergeTwoFormulas(const MergeInput& in) {
  MergeResult result;
  // A junction equal to the duration is allowed and selects the mean of both formulas over the
  // whole range; an earlier one joins them piecewise.
  if (in.junctionMinutes > in.durationMinutes || in.durationMinutes < 0) {
    result.outcome = MergeOutcome::JunctionBeyondRange;
    return result;
  }
  const double u = Unit(in.unitFactor);
  const int dt = MergeSampleSpacing(in.durationMinutes);
  const int count = MergeSampleCount(in.durationMinutes);
  const bool root = in.standard == 2;
  std::vector<double> x(count), y(count);
  for (int k = 0; k < count; ++k) {
    const long t = static_cast<long>(k + 1) * dt;
    x[k] = t / u;
    if (in.standard < 0 || in.standard > 2) continue;
    std::optional<double> value;
    if (in.junctionMinutes < in.durationMinutes) {
      const IntensityFormula& f = t <= in.junctionMinutes ? in.f1 : in.f2;
      // The root shape leaves the samples where its bracket is not positive at 0.
      if (root && !(x[k] > 0 && std::sqrt(x[k]) + f.b > 0)) continue;
      value = FormulaIntensity(in.standard, f, x[k]);
    } else {
      if (root) {
        // In the default rounding mode nearbyint takes 0.5 to 0, so with a factor of 60 the sample
        // at 30 minutes is skipped and the one at 35 is kept. A skipped sample still enters the
        // fit, with y = 0.
        const bool skip = in.rootMeanSkipsBelowHalf ? std::nearbyint(x[k]) == 0 : !(x[k] > 0);
        if (skip || !(std::sqrt(x[k]) + in.f1.b > 0)) continue;
      }
      const auto i1 = FormulaIntensity(in.standard, in.f1, x[k]);
      const auto i2 = FormulaIntensity(in.standard, in.f2, x[k]);
      if (i1 && i2) value = (*i1 + *i2) / 2;
    }
    if (!value) {
      result.outcome = MergeOutcome::Bracket;
      return result;
    }
    y[k] = *value;
  }
  const KimijimaFit fit = FitKimijimaFormula(x, y, ExponentPrecision::Double, in.bRoundScale);
  const bool found = fit.adopted >= 0;
  if (found) {
    const KimijimaCandidate& k = fit.candidates[fit.adopted];
    // The exponent goes out as its fraction n/m from the table, not as the decimal k.n.
    result.formula = {k.a, k.b, static_cast<float>(kCandidates[fit.adopted][0]),
                      static_cast<float>(kCandidates[fit.adopted][1])};
  }
  if (!found) result.outcome = MergeOutcome::Bracket;
  return result;
}

std::optional<IntensityFormula> MergeIntensityFormulas(int standard, const IntensityFormula& f1,
                                                       const IntensityFormula& f2, int junctionMinutes,
                                                       int durationMinutes, double unitFactor,
                                                       double bRoundScale) {
  // The values are matched to MergeInput by position, so their order must follow its fields; the
  // last sets rootMeanSkipsBelowHalf.
  const MergeResult r =
      MergeTwoFormulas({standard, f1, f2, junctionMinutes, durationMinutes, unitFactor, bRoundScale, true});
  if (r.outcome != MergeOutcome::Merged) return std::nullopt;
  return r.formula;
}

}  // namespace model
