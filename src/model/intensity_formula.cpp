#include "model/intensity_formula.h"

#include <cmath>

namespace model {

namespace {

double Unit(double unitFactor) { return unitFactor > 0 ? unitFactor : 1; }

// The ten exponents n/m tried by the merge, in the order ties are settled.
constexpr int kCandidates[10][2] = {{1, 1}, {4, 5}, {3, 4}, {2, 3}, {3, 5},
                                    {1, 2}, {2, 5}, {1, 3}, {1, 4}, {1, 5}};

double RoundTo(double v, double scale) { return std::floor(v * scale + 0.5001) / scale; }

}  // namespace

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
  return std::floor(*i * 24 + 0.5);
}

IntensityTest TestFormulaIntensities(int standard, const IntensityFormula& f, double stepMinutes,
                                     double unitFactor) {
  IntensityTest test;
  if (standard < 0 || standard > 2) return test;
  // A step that rounds to nothing would never advance.
  const long step = std::max(1L, std::lround(std::nearbyint(stepMinutes)));
  const double u = Unit(unitFactor);
  for (long t = step; t <= 1440; t += step) {
    const auto i = FormulaIntensity(standard, f, t / u);
    if (!i) {
      // Under the plain shape only a zero denominator gives no value; the bracket shapes have a
      // bracket that is not positive.
      test.outcome = standard == 0 ? IntensityTestOutcome::Negative : IntensityTestOutcome::Bracket;
      break;
    }
    if (*i < 0) {
      test.outcome = IntensityTestOutcome::Negative;
      break;
    }
  }
  if (test.outcome != IntensityTestOutcome::Negative) return test;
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
  return durationMinutes / MergeSampleSpacing(durationMinutes) + 1;
}

std::optional<IntensityFormula> MergeIntensityFormulas(int standard, const IntensityFormula& f1,
                                                       const IntensityFormula& f2, int junctionMinutes,
                                                       int durationMinutes, double unitFactor,
                                                       double bRoundScale) {
  if (junctionMinutes > durationMinutes || durationMinutes < 0) return std::nullopt;
  const double u = Unit(unitFactor);
  const int dt = MergeSampleSpacing(durationMinutes);
  const int count = MergeSampleCount(durationMinutes);
  std::vector<double> x(count), y(count);
  for (int k = 0; k < count; ++k) {
    const long t = static_cast<long>(k + 1) * dt;
    x[k] = t / u;
    if (junctionMinutes < durationMinutes) {
      y[k] = FormulaIntensity(standard, t <= junctionMinutes ? f1 : f2, x[k]).value_or(0);
    } else if (standard != 2 || std::nearbyint(x[k]) != 0) {
      const auto i1 = FormulaIntensity(standard, f1, x[k]);
      const auto i2 = FormulaIntensity(standard, f2, x[k]);
      y[k] = i1 && i2 ? (*i1 + *i2) / 2 : 0;
    }
  }
  IntensityFormula best;
  double bestDeviation = 0;
  for (int c = 0; c < 10; ++c) {
    const double p = static_cast<double>(kCandidates[c][0]) / kCandidates[c][1];
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (int k = 0; k < count; ++k) {
      const double xp = std::pow(x[k], p);
      s1 += y[k];
      s2 += y[k] * y[k];
      s3 += y[k] * y[k] * xp;
      s4 += xp * y[k];
    }
    const double delta = s1 * s1 - count * s2;
    double a = 0, b = 0;
    if (delta != 0) {
      a = (s1 * s3 - s2 * s4) / delta;
      b = (count * s3 - s1 * s4) / delta;
    }
    a = RoundTo(a, 1000);
    b = RoundTo(b, bRoundScale > 0 ? bRoundScale : 1000);
    double e = 0;
    for (int k = 0; k < count; ++k) {
      const double w = a / (std::pow(x[k], p) + b);
      e += (y[k] - w) * (y[k] - w);
    }
    const double deviation = e > 0 ? std::sqrt(e / count) : 0;
    if (c == 0 || deviation < bestDeviation) {
      bestDeviation = deviation;
      best = {a, b, static_cast<float>(kCandidates[c][0]), static_cast<float>(kCandidates[c][1])};
    }
  }
  return best;
}

}  // namespace model
