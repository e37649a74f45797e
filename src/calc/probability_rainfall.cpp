/*
 * Estimates the rainfall of 25 return periods from yearly maxima with up to five statistical
 * methods, then fits an intensity formula over the durations. RunProbabilityRainfall drives it:
 * the model's input is checked and copied into a ProbRainInput, ComputeProbabilityRainfall works
 * on that copy alone, and the result goes back to the model globals only after it has passed the
 * last test. Within the computation the records are sorted first, since the methods pair and rank
 * values by position; the methods then fill rainfall, and the formulas are fitted to the
 * intensities derived from it.
 */
#include "calc/probability_rainfall.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace calc {

// The periods run from longest to shortest, and the per-period arrays share this index: 0 is 500
// years, 24 is 1 year. The xi tables below and the test for falling rainfall in IwaiTwoSidedMethod
// depend on the order.
const std::array<float, kRainProbPeriods> kRainProbReturnPeriods = {
    500, 400, 300, 250, 200, 150, 100, 80, 60, 50, 40, 30, 25, 20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

namespace {

using F = float;

// xi = u / sqrt(2) of each period, with T + 1 (A) and with T (B).
constexpr std::array<float, kRainProbPeriods> kXiAdjusted = {
    2.0354f, 1.9856f, 1.9192f, 1.8762f, 1.8227f, 1.7507f, 1.6476f, 1.5883f, 1.5094f,
    1.4578f, 1.3932f, 1.3069f, 1.2509f, 1.1798f, 1.0848f, 0.9442f, 0.9062f, 0.8634f,
    0.8134f, 0.7547f, 0.6858f, 0.5951f, 0.4769f, 0.3045f, 0};
constexpr std::array<float, kRainProbPeriods> kXiPlain = {
    2.035f,  1.985f,  1.9184f, 1.8753f, 1.8215f, 1.7499f, 1.645f,  1.5849f, 1.5047f,
    1.452f,  1.386f,  1.2967f, 1.238f,  1.163f,  1.0614f, 0.9062f, 0.8634f, 0.8134f,
    0.7547f, 0.6858f, 0.5951f, 0.4769f, 0.3045f, 0,       -2.0f};

constexpr double kPi = 3.141592654;

// The logarithm is taken in double and cut back to single, so the sums built from it are
// single-precision sums; widening them would shift the last digits of the results.
F Log10(F x) { return static_cast<F>(std::log10(static_cast<double>(x))); }
F Pow10(double x) { return static_cast<F>(std::pow(10.0, x)); }

// Trapezoidal rule as the mean of a left and a right sum, with 10, 20, 30 and more strips until
// two rounds agree within 0.0001. A negative x is integrated from x up to 0, so the area comes
// back positive. When the rounds run out, the last value is returned; rounds, if given, receives
// the number used.
template <typename Integrand>
F Integrate(F x, Integrand f, int* rounds) {
  F lo = 0, hi = x;
  if (x < 0) {
    lo = x;
    hi = 0;
  }
  F previous = 0;
  F result = 0;
  for (int r = 1; r <= kMaxIntegrationRounds; ++r) {
    const int n = 10 * r;
    const F h = (hi - lo) / static_cast<F>(n);
    F left = 0, right = 0;
    for (int i = 1; i <= n; ++i) {
      const F x0 = lo + h * static_cast<F>(i - 1);
      const F x1 = lo + h * static_cast<F>(i);
      left += h * static_cast<F>(f(static_cast<double>(x0)));
      right += h * static_cast<F>(f(static_cast<double>(x1)));
    }
    result = (left + right) / 2;
    if (rounds) *rounds = r;
    // The first round has only the initial 0 to compare with, and a tiny area would pass against
    // it, so at least two rounds are made.
    if (r >= 2 && static_cast<F>(std::fabs(previous - result)) <= 0.0001f) return result;
    previous = result;
  }
  return result;
}

double HalfSquare(double u) { return std::exp(-u * u / 2); }
double Square(double u) { return std::exp(-u * u); }

// Halves the range 0 to 10 until the integral meets the target, which works only for an integral
// that grows with x. The first trial is 5, then 2.5 or 7.5. The tolerance is finer than single
// precision can often reach, so the limit of 100 halvings ends the search and the last midpoint is
// the answer.
template <typename Integral>
F Bisect(F target, Integral integral) {
  F lo = 0, hi = 10, x = 0;
  for (int i = 1; i <= 100; ++i) {
    x = (lo + hi) / 2;
    const F e = integral(x);
    if (static_cast<F>(std::fabs(e - target)) <= 1E-11f) return x;
    if (e < target)
      lo = x;
    else
      hi = x;
  }
  return x;
}

// The quicksort of the record: descending, dates moving with their values. The stack of pending
// ranges grows as needed; pivots and order are fixed so that equal values keep one order.
void SortDescending(std::vector<F>& v, std::vector<std::string>& d) {
  // The dates must be at least as many as the values, because a swap moves both;
  // ComputeProbabilityRainfall resizes them before calling.
  const long n = static_cast<long>(v.size());
  if (n < 2) return;
  auto at = [&](long i) -> F& { return v[static_cast<size_t>(i - 1)]; };
  auto swap = [&](long i, long j) {
    std::swap(v[static_cast<size_t>(i - 1)], v[static_cast<size_t>(j - 1)]);
    std::swap(d[static_cast<size_t>(i - 1)], d[static_cast<size_t>(j - 1)]);
  };
  std::vector<std::pair<long, long>> stack{{1, n}};
  while (!stack.empty()) {
    long low = stack.back().first, high = stack.back().second;
    stack.pop_back();
    do {
      long i = low, j = high;
      // (low + high) / 2 rounded half to even.
      long mid = (low + high) / 2;
      // For the range 1 to 6 the middle 3.5 becomes 4, and for 1 to 4 the middle 2.5 becomes 2.
      // Another choice of pivot could leave the dates of equal amounts in a different order.
      if (((low + high) & 1) != 0 && (mid & 1) != 0) ++mid;
      const F pivot = at(mid);
      do {
        while (at(i) > pivot) ++i;
        while (at(j) < pivot) --j;
        if (i <= j) {
          swap(i, j);
          ++i;
          --j;
        }
      } while (i <= j);
      // The right part waits on the stack while the loop goes on with the left part, so no
      // recursion is needed.
      if (i < high) stack.emplace_back(i, high);
      high = j;
    } while (low < high);
  }
}

void YearTexts(const ProbRainInput& in, ProbRainResult& r) {
  // Only the dates of the first duration decide the first and last year of the record.
  if (in.dates.empty()) return;
  const std::vector<std::string>& dates = in.dates[0];
  if (in.calendar == 1) {
    static const char* const kLetters = "MTSH";
    static const char* const kNames[4] = {"明治", "大正", "昭和", "平成"};
    auto find = [&](bool earliest) -> std::string {
      for (int step = 0; step < 4; ++step) {
        // Letters do not sort in the order of the eras, so the eras are tried one by one, from
        // Meiji on for the earliest year and from Heisei back for the latest. The first era that
        // holds a date settles the answer.
        const int li = earliest ? step : 3 - step;
        std::string best;
        bool found = false;
        for (const std::string& date : dates) {
          if (date.empty() || date[0] != kLetters[li]) continue;
          const std::string prefix = date.substr(0, 3);
          // Comparing as text is enough within one era because the years have two digits. From
          // "S45" and "S52" the earliest is "S45", shown as 昭和45年.
          if (!found || (earliest ? prefix < best : prefix > best)) best = prefix;
          found = true;
        }
        if (found) return std::string(kNames[li]) + best.substr(1) + "年";
      }
      return {};
    };
    r.firstYear = find(true);
    r.finalYear = find(false);
    return;
  }
  std::string lo, hi;
  for (size_t i = 0; i < dates.size(); ++i) {
    const std::string year = dates[i].substr(0, 4);
    if (i == 0 || year < lo) lo = year;
    if (i == 0 || year > hi) hi = year;
  }
  r.firstYear = lo + "年";
  r.finalYear = hi + "年";
}

// With the annual maximum adjustment a period of 100 years is computed as 101, and the period of 1
// year as 2, which avoids an exceedance probability of 1.
F ReturnPeriodUsed(const ProbRainInput& in, int k) {
  return kRainProbReturnPeriods[static_cast<size_t>(k)] + (in.annualMaxAdjust == 1 ? 1.0f : 0.0f);
}

// Returns false so that a method can record the failure and leave in one statement; the duration
// is stored counted from 1.
bool Fail(ProbRainResult& r, size_t j) {
  r.outcome = ProbRainOutcome::Degenerate;
  r.failedDuration = static_cast<int>(j) + 1;
  return false;
}

// Fits the straight line z = slope * log10(x) + intercept by least squares through the largest
// topPoints values, z being the normal deviate of the plotting position. Rainfall for a period is
// then read back from that line.
bool PlottingPositionMethod(const ProbRainInput& in, ProbRainResult& r) {
  const size_t n = r.sortedRainfall.empty() ? 0 : r.sortedRainfall[0].size();
  // A plotting position depends on the rank alone, so one set of deviates serves the durations
  // together.
  r.plotDeviate.assign(n, 0);
  for (size_t i = 0; i < n; ++i)
    r.plotDeviate[i] = NormalDeviate(in.plotting == 1 ? r.thomasPosition[i] : r.hazenPosition[i]);
  const int m = r.topPoints;
  for (size_t j = 0; j < r.sortedRainfall.size(); ++j) {
    F sl = 0, sll = 0, sz = 0, slz = 0;
    for (int i = 0; i < m; ++i) {
      const F l = Log10(r.sortedRainfall[j][static_cast<size_t>(i)]);
      const F z = r.plotDeviate[static_cast<size_t>(i)];
      sl += l;
      sll += l * l;
      sz += z;
      slz += l * z;
    }
    const F delta = static_cast<F>(m) * sll - sl * sl;
    // The determinant is 0 when the points share one logarithm or when there are fewer than two
    // points; no line can be drawn then.
    if (delta == 0) return Fail(r, j);
    r.plotSlope[j] = (static_cast<F>(m) * slz - sl * sz) / delta;
    r.plotIntercept[j] = (sll * sz - sl * slz) / delta;
    // The line is inverted below by dividing by its slope, so a flat or non-finite one is refused
    // here.
    if (r.plotSlope[j] == 0 || !std::isfinite(r.plotSlope[j])) return Fail(r, j);
  }
  for (int k = 0; k < kRainProbPeriods; ++k) {
    // The probability 1 - 1/T is rounded to five decimals, so T = 101 gives 0.9901. At T = 1 it
    // would be 0, whose deviate is unbounded, and 0.01 is used instead.
    const F t = ReturnPeriodUsed(in, k);
    r.nonExceedance[static_cast<size_t>(k)] =
        (t == 1 || t == 0) ? 0.01f
                           : static_cast<F>(std::floor(static_cast<double>(1 - 1 / t) * 100000 + 0.5) / 100000);
  }
  for (size_t j = 0; j < r.sortedRainfall.size(); ++j) {
    for (int k = 0; k < kRainProbPeriods; ++k) {
      // NormalDeviate expects the exceedance probability, hence the complement: 0.99 is passed as
      // 0.01 and gives about 2.326.
      const F z = NormalDeviate(1 - r.nonExceedance[static_cast<size_t>(k)]);
      r.rainfall[0][j][static_cast<size_t>(k)] =
          Pow10(static_cast<double>((z - r.plotIntercept[j]) / r.plotSlope[j]));
    }
  }
  return true;
}

// Method of moments: the mean and standard deviation of the record are matched to those of the
// reduced variate for the same number of years, which gives x = location + scale * y.
bool GumbelMethod(const ProbRainInput& in, ProbRainResult& r) {
  const size_t n = r.sortedRainfall[0].size();
  double yn = 0, sn = 0;
  bool found = false;
  for (size_t i = 0; i < in.gumbelSizes.size(); ++i) {
    if (in.gumbelSizes[i] == static_cast<int>(n)) {
      yn = in.gumbelMean[i];
      sn = in.gumbelStdDev[i];
      found = true;
      break;
    }
    // The table must ascend for this to find the neighbours. A size between two entries takes
    // their plain mean wherever it lies: between 20 and 30, both 22 and 29 would get the same
    // values.
    if (in.gumbelSizes[i] > static_cast<int>(n) && i > 0) {
      yn = (static_cast<double>(in.gumbelMean[i]) + in.gumbelMean[i - 1]) / 2;
      sn = (static_cast<double>(in.gumbelStdDev[i]) + in.gumbelStdDev[i - 1]) / 2;
      found = true;
      break;
    }
  }
  // Beyond the table (and below it) the moments come from their definition.
  if (!found) GumbelReducedMoments(static_cast<int>(n), yn, sn);
  r.gumbelYn = static_cast<F>(yn);
  r.gumbelSigmaN = static_cast<F>(sn);
  for (int k = 0; k < kRainProbPeriods; ++k) {
    // The reduced variate is -ln(-ln(1 - 1/T)), about 4.60015 for T = 100. It has no finite value
    // at T = 1, where -2.0 is used.
    const double t = ReturnPeriodUsed(in, k);
    r.gumbelVariate[static_cast<size_t>(k)] =
        (t == 1 || t == 0) ? -2.0f
                           : static_cast<F>(std::floor(-std::log(-std::log(1 - 1 / t)) * 100000 + 0.5) / 100000);
  }
  for (size_t j = 0; j < r.sortedRainfall.size(); ++j) {
    F sum = 0, sum2 = 0;
    for (F x : r.sortedRainfall[j]) {
      sum += x;
      sum2 += x * x;
    }
    const F mean = sum / static_cast<F>(n);
    const F v = sum2 / static_cast<F>(n) - mean * mean;
    // Written as a negated comparison so that a variance that is not a number is refused along
    // with zero and negative ones.
    if (!(v > 0) || r.gumbelSigmaN == 0) return Fail(r, j);
    const F sx = static_cast<F>(std::sqrt(static_cast<double>(v)));
    const F scale = sx / r.gumbelSigmaN;
    const F x0 = mean - scale * r.gumbelYn;
    r.gumbelScale[j] = scale;
    r.gumbelLocation[j] = x0;
    for (int k = 0; k < kRainProbPeriods; ++k)
      r.rainfall[1][j][static_cast<size_t>(k)] = x0 + scale * r.gumbelVariate[static_cast<size_t>(k)];
  }
  return true;
}

// A value of 0 or less adds nothing to the sum but still counts in the divisor.
// CheckProbabilityRainInputs refuses amounts of 0 before a run.
F LogMean(const std::vector<F>& x) {
  F s = 0;
  for (F v : x)
    if (v > 0) s += Log10(v);
  return s / static_cast<F>(x.size());
}

// Fills two result slots in one pass, the log-normal one (index 2) and the one with a lower bound
// (index 3), because both start from the same logarithmic mean.
bool LogNormalAndIwaiOneSidedMethod(const ProbRainInput& in, ProbRainResult& r) {
  const size_t n = r.sortedRainfall[0].size();
  const int m = IwaiPairCount(static_cast<int>(n));
  r.iwaiXi = in.annualMaxAdjust == 1 ? kXiAdjusted : kXiPlain;
  for (size_t j = 0; j < r.sortedRainfall.size(); ++j) {
    const std::vector<F>& x = r.sortedRainfall[j];
    r.iwaiLogMean[j] = LogMean(x);
    const F x0 = Pow10(r.iwaiLogMean[j]);
    r.iwaiGeoMean[j] = x0;
    // Lower bound: the mean over the pairs whose estimate is defined.
    F sumB = 0;
    int pairs = 0;
    for (int i = 1; i <= m; ++i) {
      // The i-th largest value is paired with the i-th smallest, which needs the descending order.
      // With a geometric mean of 100 and the pair 200 and 60, the estimate is (12000 - 10000) /
      // (200 - 260), about -33.3.
      const F xs = x[static_cast<size_t>(i - 1)], xt = x[n - static_cast<size_t>(i)];
      const F den = 2 * x0 - xs - xt;
      if (den != 0) {
        sumB += (xs * xt - x0 * x0) / den;
        ++pairs;
      }
    }
    F b = pairs > 0 ? sumB / static_cast<F>(m) : 0;
    // The shift b is kept at 0 or below, so x + b never exceeds x.
    if (b > 0) b = 0;
    F sl = 0, sll = 0, sd = 0;
    for (size_t i = 0; i < n; ++i) {
      const F dev = Log10(x[i]) - r.iwaiLogMean[j];
      sd += dev * dev;
      if (!(x[i] + b > 0)) b = 0;
      const F l = Log10(x[i] + b);
      sl += l;
      sll += l * l;
    }
    r.iwaiLowerBound[j] = b;
    const F nn = static_cast<F>(n);
    r.iwaiShiftedLogMean[j] = sl / nn;
    // This spread belongs to the logarithms without the shift and serves the log-normal slot; the
    // shifted logarithms get their own variance below.
    if (!(sd / nn > 0)) return Fail(r, j);
    r.logStdDev[j] = static_cast<F>(std::sqrt(static_cast<double>(sd / nn)));
    const F var = sll / nn - (sl / nn) * (sl / nn);
    // A single year is refused because the scale divides by n - 1. For 30 years the factor on s is
    // the square root of 60 / 29, about 1.438.
    if (!(var > 0) || n == 1) return Fail(r, j);
    const F s = static_cast<F>(std::sqrt(static_cast<double>(var)));
    r.iwaiScale[j] = static_cast<F>(s * std::sqrt(2.0 * static_cast<double>(n) / static_cast<double>(n - 1)));
    for (int k = 0; k < kRainProbPeriods; ++k) {
      const F xi = r.iwaiXi[static_cast<size_t>(k)];
      // The table holds u divided by the square root of 2, so multiplying by 1.41421356 restores
      // the normal deviate u: 1.645 becomes about 2.326.
      r.rainfall[2][j][static_cast<size_t>(k)] =
          Pow10(static_cast<double>(r.logStdDev[j] * xi * 1.41421356f + r.iwaiLogMean[j]));
      // The line was fitted to log10(x + b), so b is taken off again to get back to rainfall.
      r.rainfall[3][j][static_cast<size_t>(k)] =
          Pow10(static_cast<double>(r.iwaiShiftedLogMean[j] + r.iwaiScale[j] * xi)) - b;
    }
  }
  return true;
}

// Assumes an upper bound g for the rainfall and treats log10(x / (g - x)) as normally distributed.
// The bound comes from pairs of large and small values; a bound that contradicts the record marks
// the duration as unfit, which does not fail the run.
bool IwaiTwoSidedMethod(const ProbRainInput& in, ProbRainResult& r) {
  const size_t n = r.sortedRainfall[0].size();
  const int m = IwaiPairCount(static_cast<int>(n));
  r.iwaiXi = in.annualMaxAdjust == 1 ? kXiAdjusted : kXiPlain;
  // The first pair moves inward when a duration has no spread, and stays there for the later ones.
  size_t s = 1;
  for (size_t j = 0; j < r.sortedRainfall.size(); ++j) {
    const std::vector<F>& x = r.sortedRainfall[j];
    r.iwaiLogMean[j] = LogMean(x);
    const F x0 = Pow10(r.iwaiLogMean[j]);
    r.iwaiGeoMean[j] = x0;
    for (;;) {
      F sumG = 0;
      int count = 0;
      // Counting accepted pairs rather than steps lets a further pair replace one that is skipped
      // or gives no positive bound.
      for (size_t i = s; i <= n && count < m; ++i) {
        const F xs = x[i - 1], xt = x[n - i];
        const F den = xs * xt - x0 * x0;
        if (den == 0) continue;
        // With x0 = 100, the pair 200 and 40 gives 100 * (-6000 / -2000 + 1) = 400, while the pair
        // 200 and 60 gives -100 and is dropped.
        const F g = x0 * ((x0 - xs) * (x0 - xt) / den + 1);
        if (g > 0) {
          sumG += g;
          ++count;
        }
      }
      F sum = 0;
      bool spread = false;
      F g = 0, h = 0;
      if (count != 0) {
        g = sumG / static_cast<F>(count);
        if (g - x0 != 0) {
          // The ratio h is the transformed value of the geometric mean: for x0 = 100 and g = 400
          // it is 1/3. Its logarithm is the centre about which the spread is measured, not the
          // mean of the transformed values.
          h = x0 / (g - x0);
          F l0 = 0;
          if (g >= x0 && h > 0) l0 = Log10(h);
          for (size_t i = 0; i < n; ++i) {
            // A value at or above the bound has no logarithm here and enters as 0; the later test
            // against the largest maximum catches such a fit.
            const F l = (x[i] != 0 && g > x[i]) ? Log10(x[i] / (g - x[i])) : 0;
            sum += (l - l0) * (l - l0);
          }
          spread = sum > 0;
        }
      }
      if (!spread) {
        // The start moves on by one for every retry, so the loop ends at the latest when it
        // reaches n, and the duration is then refused.
        if (s < n) {
          ++s;
          continue;
        }
        return Fail(r, j);
      }
      r.iwaiUpperBound[j] = g;
      r.iwaiTwoSidedRatio[j] = h;
      const F q = 2 * sum / static_cast<F>(n - 1);
      if (!(q > 0)) return Fail(r, j);
      const F a = static_cast<F>(1 / std::sqrt(static_cast<double>(q)));
      r.iwaiTwoSidedA[j] = a;
      auto& rain = r.rainfall[4][j];
      for (int k = 0; k < kRainProbPeriods; ++k) {
        // Solves log10(x / (g - x)) = log10(h) + xi / a for x. With xi = 0, h = 1/3 and g = 400
        // this returns 100, the geometric mean.
        const F e = Pow10(static_cast<double>(r.iwaiXi[static_cast<size_t>(k)] / a));
        const F den = h * e + 1;
        rain[static_cast<size_t>(k)] = den != 0 ? h * e * g / den : 0;
      }
      // A fit whose upper bound does not lie above its largest maximum cannot hold its own data;
      // what it gives is no rainfall (it may fall as the return period grows, or be negative).
      bool unfit = !(g > x[0]);
      // Later entries belong to shorter periods, so a value larger than the one before it means
      // rainfall falling with a longer period.
      for (int k = 0; k < kRainProbPeriods && !unfit; ++k) {
        const F v = rain[static_cast<size_t>(k)];
        unfit = !(v > 0) || !std::isfinite(v) || (k > 0 && v > rain[static_cast<size_t>(k - 1)]);
      }
      // The zeros are not results; RainProbMethodUnfit reads the flag that tells them apart, and
      // the formula fit leaves the method out.
      if (unfit) {
        r.iwaiTwoSidedUnfit[j] = 1;
        rain.fill(0);
      }
      break;
    }
  }
  return true;
}

// Kinds 1 to 4 follow the order of kFormulaNames. The exponent n matters only for kinds 1 and 3. A
// zero denominator gives a value that is not finite, which the choice of formula tests for.
double Formula(int kind, double a, double b, double n, double t) {
  switch (kind) {
    case 1: return a / (std::pow(t, n) + b);
    case 2: return a / (std::pow(t, 0.5) + b);
    case 3: return a / std::pow(t, n);
    default: return a / (t + b);
  }
}

// Fits one formula for each method, period and candidate exponent, picks the one with the least
// deviation for each period, and tabulates its curve minute by minute.
void FitIntensityFormulas(const ProbRainInput& in, ProbRainResult& r) {
  const int kind = in.formulaKind;
  const size_t d = in.durations.size();
  const int kc = r.exponentCount;
  // Kind 1 is tried with ten fixed exponents whose texts stand at the same index. The other kinds
  // have one candidate, and for kind 3 the exponent itself comes out of the fit. The count must
  // equal exponentCount.
  if (kind == 1) {
    r.exponentValues = {1.0f, 0.8f, 0.75f, static_cast<F>(2.0 / 3.0), 0.6f, 0.5f, 0.4f,
                        static_cast<F>(1.0 / 3.0), 0.25f, 0.2f};
    r.exponentTexts = {"1.0", "4/5", "3/4", "2/3", "3/5", "1/2", "2/5", "1/3", "1/4", "1/5"};
  } else {
    r.exponentValues = {kind == 2 ? 0.5f : kind == 3 ? 0.0f : 1.0f};
    r.exponentTexts = {""};
  }
  const F dd = static_cast<F>(d);
  for (int m = 0; m < r.methodCount; ++m) {
    // A method not applicable at one of the durations has no formula through all of them.
    const int p = in.method == 1 ? m + 1 : in.method - 1;
    bool unfit = false;
    for (size_t i = 0; i < d; ++i) unfit = unfit || RainProbMethodUnfit(r, p, static_cast<int>(i) + 1);
    for (int k = 0; k < kRainProbPeriods; ++k) {
      std::vector<ProbRainResult::Fit>& fits = r.fits[static_cast<size_t>(m)][static_cast<size_t>(k)];
      // The candidates are created even for an unfit method, because the choice further down
      // indexes them for the methods alike.
      fits.assign(static_cast<size_t>(kc), {});
      if (unfit) continue;
      for (int e = 0; e < kc; ++e) {
        ProbRainResult::Fit& fit = fits[static_cast<size_t>(e)];
        double s1 = 0;
        F s2 = 0, s3 = 0, s4 = 0;
        if (kind != 3) {
          const F n = r.exponentValues[static_cast<size_t>(e)];
          for (size_t i = 0; i < d; ++i) {
            const F t = static_cast<F>(in.durations[i]);
            const F iv = r.intensity[static_cast<size_t>(m)][i][static_cast<size_t>(k)];
            const F p = static_cast<F>(std::pow(static_cast<double>(t), static_cast<double>(n)));
            s1 += iv;
            s2 += iv * iv;
            s3 += iv * iv * p;
            s4 += iv * p;
          }
          // The formula I = a / (p + b), with p the power of t, is rearranged to I * p = a - b *
          // I, a straight line in I. Its determinant is 0 when the intensities are equal at the
          // durations, and the candidate then gets no coefficients.
          const double delta = s1 * s1 - static_cast<double>(dd) * s2;
          fit.exponent = n;
          if (static_cast<F>(delta) != 0) {
            fit.a = (s1 * s3 - s2 * s4) / delta;
            fit.b = (static_cast<double>(dd) * s3 - s1 * s4) / delta;
            fit.valid = true;
          }
        } else {
          for (size_t i = 0; i < d; ++i) {
            const F iv = r.intensity[static_cast<size_t>(m)][i][static_cast<size_t>(k)];
            const F y = iv > 0 ? Log10(iv) : 0;
            const F x = Log10(static_cast<F>(in.durations[i]));
            s1 += y;
            s2 += x;
            s3 += x * x;
            s4 += x * y;
          }
          // Here the line is log10(I) = log10(a) - n * log10(t), so n is the negated slope.
          // Durations that are all equal make the determinant 0.
          const F delta = s2 * s2 - dd * s3;
          if (delta != 0) {
            fit.a = std::pow(10.0, static_cast<double>((s4 * s2 - s3 * static_cast<F>(s1)) / delta));
            const F n = (dd * s4 - s2 * static_cast<F>(s1)) / delta;
            // The exponent is rounded to two decimals after a has been found, and the rounded one
            // is used for the deviation and the curve: 0.666 counts as 0.67.
            fit.exponent = static_cast<F>(std::floor(static_cast<double>(n) * 100 + 0.5) / 100);
            fit.valid = true;
          }
          r.exponentByPeriod[static_cast<size_t>(m)][static_cast<size_t>(k)] = ShermanExponentText(fit.exponent);
        }
      }
    }
  }
  for (int k = 0; k < kRainProbPeriods; ++k) {
    bool running = false;
    double least = 0;
    r.chosenMethod[static_cast<size_t>(k)] = 0;
    r.chosenExponent[static_cast<size_t>(k)] = 0;
    for (int e = 0; e < kc; ++e) {
      for (int m = 0; m < r.methodCount; ++m) {
        ProbRainResult::Fit& fit = r.fits[static_cast<size_t>(m)][static_cast<size_t>(k)][static_cast<size_t>(e)];
        fit.fitted.assign(d, 0);
        double sum = 0;
        bool finite = true;
        for (size_t i = 0; i < d; ++i) {
          const double f = Formula(kind, fit.a, fit.b, fit.exponent, in.durations[i]);
          fit.fitted[i] = f;
          if (!std::isfinite(f)) finite = false;
          const F res = static_cast<F>(r.intensity[static_cast<size_t>(m)][i][static_cast<size_t>(k)] - f);
          sum += static_cast<double>(res) * res;
        }
        if (sum / static_cast<double>(d) > 0) fit.deviation = std::sqrt(sum / static_cast<double>(d));
        // A fit without a line or with a formula that is not finite takes no part in the choice.
        if (!finite || !std::isfinite(fit.deviation)) fit.valid = false;
        if (!fit.valid) continue;
        // The flag is needed because least starts at 0, which no deviation could beat. The strict
        // comparison leaves a tie with the earlier candidate, first by exponent and then by
        // method.
        if (!running || least > fit.deviation) {
          running = true;
          least = fit.deviation;
          r.chosenMethod[static_cast<size_t>(k)] = m + 1;
          r.chosenExponent[static_cast<size_t>(k)] = e + 1;
          if (kind == 1) r.exponentByPeriod[static_cast<size_t>(m)][static_cast<size_t>(k)] = r.exponentTexts[static_cast<size_t>(e)];
        }
      }
    }
  }
  // Periods without a usable formula keep empty texts in their row.
  r.curveTable.assign(kRainProbPeriods, std::vector<std::string>(kRainProbCurveMinutes));
  for (int k = 0; k < kRainProbPeriods; ++k) {
    const int m = r.chosenMethod[static_cast<size_t>(k)];
    const int e = r.chosenExponent[static_cast<size_t>(k)];
    if (m == 0) continue;
    const ProbRainResult::Fit& fit = r.fits[static_cast<size_t>(m - 1)][static_cast<size_t>(k)][static_cast<size_t>(e - 1)];
    // Only the handed-on coefficients are rounded; the curve below uses the full ones. Here
    // 1234.5678 becomes 1234.568, and for b a scale of 100 would keep two decimals.
    r.chosenA[static_cast<size_t>(k)] = static_cast<F>(std::floor(fit.a * 1000 + 0.5) / 1000);
    const double scale = in.bRoundScale;
    r.chosenB[static_cast<size_t>(k)] = static_cast<F>(std::floor(fit.b * scale + 0.5) / scale);
    if (kind == 1) r.exponentByPeriod[static_cast<size_t>(m - 1)][static_cast<size_t>(k)] = r.exponentTexts[static_cast<size_t>(e - 1)];
    char buf[40];
    for (int t = 1; t <= kRainProbCurveMinutes; ++t) {
      // Up to 15 significant digits, an exponent written as "E".
      const auto end = std::to_chars(buf, buf + sizeof buf, Formula(kind, fit.a, fit.b, fit.exponent, t),
                                     std::chars_format::general, 15).ptr;
      std::string& text = r.curveTable[static_cast<size_t>(k)][static_cast<size_t>(t - 1)];
      // to_chars writes no terminating zero, so the text is bounded by the returned end.
      text.assign(buf, end);
      for (char& c : text)
        if (c == 'e') c = 'E';
    }
  }
}

}  // namespace

// Upper tail of the standard normal distribution by a continued fraction of twelve terms, worked
// from the innermost outwards. One expansion serves below 2.4 and another above, as each converges
// well only on its side. An x of 0 gives 0.5, and a negative x uses the symmetry of the curve.
float NormalTailProbability(float x) {
  int n = 12;
  F f = 0;
  const F a = std::fabs(x);
  const F w = a * a;
  // Beyond a square of 300, about 17.3 either way, the tail is taken as 0.
  if (w <= 300) {
    const F phi = static_cast<F>(0.398942 * std::exp(-static_cast<double>(w) / 2));
    if (a < 2.4f) {
      F s = -1;
      for (int i = 0; i < 12; ++i) {
        const F d = static_cast<F>(2 * n + 1) + s * f;
        if (d != 0) f = static_cast<F>(n) * w / d;
        s = -s;
        --n;
      }
      if (1 - f != 0) f = 0.5f - phi * a / (1 - f);
    } else {
      for (int i = 0; i < 12; ++i) {
        if (a + f != 0) f = static_cast<F>(n) / (a + f);
        --n;
      }
      if (a + f != 0) f = phi / (a + f);
    }
  }
  return x >= 0 ? f : 1 - f;
}

// Finds the z whose upper tail is p. A rational approximation gives the first value for the
// smaller tail, one Newton step with NormalTailProbability refines it, and the sign is turned for
// p above 0.5. So 0.01 gives about 2.326 and 0.99 about -2.326.
float NormalDeviate(float p) {
  const F q = p <= 0.5f ? p : 1 - p;
  F t = 0;
  if (q > 0) t = static_cast<F>(std::sqrt(-2 * std::log(static_cast<double>(q))));
  const F z0 = t - (2.30753f + 0.27061f * t) / (1 + (0.99229f + 0.04481f * t) * t);
  F z = z0 + (NormalTailProbability(z0) - q) / static_cast<F>(0.398942 * std::exp(-static_cast<double>(z0 * z0) / 2));
  if (p > 0.5f) z = -z;
  return z;
}

float IntegrateExpMinusHalfSquare(float x, int* rounds) { return Integrate(x, HalfSquare, rounds); }
float IntegrateExpMinusSquare(float x, int* rounds) { return Integrate(x, Square, rounds); }

// Here p is the area between 0 and the result, not the whole area to its left: 0.3413 gives about
// 1. The meaningful range is from 0 to below 0.5, as Bisect looks only at positive x.
float InverseStandardNormal(float p) {
  const F target = static_cast<F>(p * std::sqrt(2 * kPi));
  return Bisect(target, [](F x) { return IntegrateExpMinusHalfSquare(x); });
}

float InvertExpMinusSquareIntegral(float p) {
  const F target = static_cast<F>((1 - 2 * p) * std::sqrt(kPi) / 2);
  return Bisect(target, [](F x) { return IntegrateExpMinusSquare(x); });
}

// Mean and population standard deviation of the reduced variate at the positions i / (n + 1). One
// year gives a deviation of 0, which GumbelMethod refuses to divide by.
void GumbelReducedMoments(int n, double& mean, double& stdDev) {
  mean = 0;
  stdDev = 0;
  if (n < 1) return;
  double s = 0, s2 = 0;
  for (int i = 1; i <= n; ++i) {
    const double y = -std::log(-std::log(static_cast<double>(i) / (n + 1)));
    s += y;
    s2 += y * y;
  }
  mean = s / n;
  // Rounding can bring the difference slightly below 0, so it is held at 0 before the root.
  stdDev = std::sqrt(std::max(0.0, s2 / n - mean * mean));
}

// A tenth of the years, halves rounded up: 24 gives 2, 25 gives 3, and fewer than 5 still give 1.
int IwaiPairCount(int years) { return std::max(1, static_cast<int>(std::floor(years / 10.0 + 0.5))); }

std::string ShermanExponentText(float n) {
  long h = std::lround(static_cast<double>(n) * 100);
  // The sign is written separately because the whole part of a value such as -0.05 is 0 and would
  // lose it.
  std::string text = h < 0 ? "-" : "";
  h = std::labs(h);
  text += std::to_string(h / 100);
  if (h % 100 != 0) {
    char buf[4];
    // Two digits are forced so that 5 hundredths read "05"; a trailing zero is then dropped, which
    // turns 0.50 into "0.5" and leaves 1.00 as "1".
    std::snprintf(buf, sizeof buf, "%02ld", h % 100);
    std::string dec = buf;
    if (dec.back() == '0') dec.pop_back();
    text += "." + dec;
  }
  return text;
}

// Only slot 5, the two-sided method, can be unfit. Both p and d count from 1, and a duration
// outside the stored flags counts as fit.
bool RainProbMethodUnfit(const ProbRainResult& r, int p, int d) {
  return p == 5 && d >= 1 && d <= static_cast<int>(r.iwaiTwoSidedUnfit.size()) &&
         r.iwaiTwoSidedUnfit[static_cast<size_t>(d - 1)] != 0;
}

std::string RainProbUnfitDurations(const ProbRainResult& r, const std::vector<int>& durations,
                                   const std::string& unit) {
  std::string text;
  for (size_t j = 0; j < r.iwaiTwoSidedUnfit.size() && j < durations.size(); ++j) {
    if (r.iwaiTwoSidedUnfit[j] == 0) continue;
    text += (text.empty() ? "" : "､") + std::to_string(durations[j]) + unit;
  }
  return text;
}

// Runs the selected methods on a sorted copy of the records and, with two or more durations, fits
// the intensity formulas. Method 1 runs them all; 2 to 6 choose one, whose slot is the number less
// 1. The first failure ends the run with the outcome set by Fail.
ProbRainResult ComputeProbabilityRainfall(const ProbRainInput& in) {
  ProbRainResult r;
  const size_t d = in.durations.size();
  const size_t n = in.rainfall.empty() ? 0 : in.rainfall[0].size();
  r.exponentCount = in.formulaKind == 1 ? 10 : 1;
  YearTexts(in, r);
  static const char* const kFormulaNames[4] = {"君島式", "久野・石黒式", "Sherman式", "Talbot式"};
  if (in.formulaKind >= 1 && in.formulaKind <= 4) r.formulaName = kFormulaNames[in.formulaKind - 1];
  r.durationUnit = in.durationUnitKind == 1 ? "分" : "時間";
  // The line of the plotting method runs through at most the whole record.
  r.topPoints = in.pointMode == 1 ? static_cast<int>(n) : std::min(in.topPoints, static_cast<int>(n));
  r.sortedRainfall = in.rainfall;
  r.sortedDates = in.dates;
  // Missing dates become empty texts, so that each value has a date to move with it.
  r.sortedDates.resize(d, std::vector<std::string>(n));
  for (size_t j = 0; j < d; ++j) {
    r.sortedDates[j].resize(n);
    SortDescending(r.sortedRainfall[j], r.sortedDates[j]);
  }
  r.thomasPosition.resize(n);
  r.hazenPosition.resize(n);
  for (size_t i = 1; i <= n; ++i) {
    // Rank 1 is the largest value and gets the smallest exceedance probability: with 30 years 1/31
    // by the first rule and 1/60 by the second.
    r.thomasPosition[i - 1] = static_cast<F>(static_cast<double>(i) / static_cast<double>(n + 1));
    r.hazenPosition[i - 1] = static_cast<F>((2.0 * static_cast<double>(i) - 1) / (2.0 * static_cast<double>(n)));
  }
  for (size_t j = 0; j < d; ++j) {
    // The dates are cut to the width of a stored date, nine characters plus a blank for an era
    // date and ten for a Western one.
    for (std::string& date : r.sortedDates[j]) date = in.calendar == 1 ? (date.substr(0, 9) + " ") : date.substr(0, 10);
  }
  for (auto* v : {&r.plotSlope, &r.plotIntercept, &r.gumbelScale, &r.gumbelLocation, &r.iwaiLogMean, &r.iwaiGeoMean,
                  &r.logStdDev, &r.iwaiLowerBound, &r.iwaiShiftedLogMean, &r.iwaiScale, &r.iwaiUpperBound,
                  &r.iwaiTwoSidedRatio, &r.iwaiTwoSidedA})
    v->assign(d, 0);
  for (PeriodRows& rows : r.rainfall) rows.assign(d, {});
  r.iwaiTwoSidedUnfit.assign(d, 0);
  if (d == 0 || n == 0) return r;
  // Statistics of a duration whose maxima are all equal cannot be formed by any method.
  for (size_t j = 0; j < d; ++j) {
    // A record of a single year ends here too, its value being both smallest and largest, so the
    // methods can divide by n - 1.
    const auto [lo, hi] = std::minmax_element(r.sortedRainfall[j].begin(), r.sortedRainfall[j].end());
    if (*lo == *hi) {
      Fail(r, j);
      return r;
    }
  }
  const int method = in.method;
  auto run = [&](int p, bool (*step)(const ProbRainInput&, ProbRainResult&)) {
    if (!step(in, r)) return false;
    // A method is marked as run only after it has succeeded, and a failed one keeps those after it
    // from starting.
    r.methodRun[static_cast<size_t>(p - 1)] = true;
    return true;
  };
  bool ok = true;
  if (method == 1 || method == 2) ok = ok && run(1, PlottingPositionMethod);
  if (method == 1 || method == 3) ok = ok && run(2, GumbelMethod);
  if (method == 1 || method == 4 || method == 5) {
    ok = ok && run(3, LogNormalAndIwaiOneSidedMethod);
    // The step before fills slots 3 and 4 together, so both are marked whichever of the two was
    // selected.
    if (ok) r.methodRun[3] = true;
  }
  if (method == 1 || method == 6) ok = ok && run(5, IwaiTwoSidedMethod);
  if (!ok) return r;
  // A formula over the duration needs at least two durations; the rainfall already found remains
  // in the result.
  if (d == 1) return r;
  // Intensity is rainfall per hour, so durations in minutes need the factor 60: 50 in 30 minutes
  // gives 100.
  const F factor = in.durationUnitKind == 1 ? 60.0f : 1.0f;
  r.methodCount = method == 1 ? 5 : 1;
  for (int m = 1; m <= r.methodCount; ++m) {
    const int p = method == 1 ? m : method - 1;
    PeriodRows& rows = r.intensity[static_cast<size_t>(m - 1)];
    rows.assign(d, {});
    if (p < 1 || p > 5) continue;
    for (size_t j = 0; j < d; ++j) {
      // A duration of 0 keeps its row of zeros instead of being divided by.
      if (in.durations[j] == 0) continue;
      for (int k = 0; k < kRainProbPeriods; ++k)
        rows[j][static_cast<size_t>(k)] =
            r.rainfall[static_cast<size_t>(p - 1)][j][static_cast<size_t>(k)] * factor / static_cast<F>(in.durations[j]);
    }
  }
  FitIntensityFormulas(in, r);
  return r;
}

}  // namespace calc

#include "model/print_option_state.h"
#include "model/probability_paper.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"

namespace calc {

// The last accepted result stays stored here; RainProbResultCurrent tells whether it still belongs
// to the data, so a reader has to look at that flag first.
ProbRainResult RainProbLastResult;
bool RainProbResultCurrent = false;
bool RainProbAdoptionStale = false;

ProbRainInput ProbRainInputFromModel() {
  using namespace model;
  ProbRainInput in;
  // The counts are held within the model's array bounds, since the loops below index the arrays
  // with them.
  const long d = std::clamp<long>(RainProbDurationCount, 0, kRainProbDurations);
  const long n = std::clamp<long>(RainProbYearCount, 0, kRainProbYears);
  in.durationUnitKind = RainProbDurationUnitKind;
  in.calendar = RainProbCalendar;
  in.method = RainProbMethod;
  in.plotting = RainProbPlotting;
  in.pointMode = RainProbPointMode;
  in.topPoints = RainProbTopPoints;
  in.annualMaxAdjust = RainProbAnnualMaxAdjust;
  in.formulaKind = RainProbFormulaKind;
  in.bRoundScale = FormulaBRoundScale;
  for (long j = 1; j <= d; ++j) {
    in.durations.push_back(RainProbDurations(j));
    std::vector<float> values;
    std::vector<std::string> dates;
    for (long i = 1; i <= n; ++i) {
      values.push_back(RainProbRainfall(j, i));
      dates.push_back(RainProbDates(j, i));
    }
    in.rainfall.push_back(std::move(values));
    in.dates.push_back(std::move(dates));
  }
  // The Gumbel tables are set up on first use; this has to happen before their upper bound is
  // read.
  if (!RainProbGumbelSampleSizes.IsDimensioned()) RitTeisu();
  for (long i = 1; i <= RainProbGumbelSampleSizes.UBound(1); ++i) {
    in.gumbelSizes.push_back(RainProbGumbelSampleSizes(i));
    in.gumbelMean.push_back(RainProbGumbelMeanTable(i));
    in.gumbelStdDev.push_back(RainProbGumbelStdDevTable(i));
  }
  return in;
}

}  // namespace calc

#include "model/mask_fit.h"
#include "model/probability_rain_file.h"

namespace calc {

namespace {
// Builds a refusal; duration is the one concerned, counted from 1, or 0 when none is.
ProbRainCheck Refuse(bool beep, std::vector<std::string> lines, int duration = 0) {
  ProbRainCheck c;
  c.ok = false;
  c.beep = beep;
  c.lines = std::move(lines);
  c.currentDuration = duration;
  return c;
}
std::string UnitText() { return model::RainProbDurationUnitKind == 1 ? "分" : "時間"; }
}  // namespace

std::string ProbRainCheckMessage(const ProbRainCheck& check) {
  std::string text;
  // The line break goes between lines only, so the message does not end with one.
  for (const std::string& line : check.lines) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}

// Stops at the first fault found. It also changes the model: durations and years beyond the counts
// are cleared, so that leftovers of a longer record do not stay behind.
ProbRainCheck CheckProbabilityRainInputs() {
  using namespace model;
  if (RainProbDurationCount < 1) return Refuse(true, {"継続時間数は", "少なくとも1以上の数値を入力のこと"});
  const long d = std::min<long>(RainProbDurationCount, kRainProbDurations);
  for (long j = d + 1; j <= kRainProbDurations; ++j) RainProbDurations(j) = 0;
  for (long j = 1; j <= d; ++j)
    if (RainProbDurations(j) == 0) return Refuse(true, {"継続時間の一部が未入力"});
  const long n = std::clamp<long>(RainProbYearCount, 0, kRainProbYears);
  for (long j = 1; j <= d; ++j) {
    for (long i = n + 1; i <= kRainProbYears; ++i) {
      RainProbDates(j, i).clear();
      RainProbRainfall(j, i) = 0;
    }
  }
  for (long j = 1; j <= d; ++j) {
    for (long i = 1; i <= n; ++i) {
      // An amount of 0 counts as not entered, and so does a missing date; the duration is passed
      // along with the refusal.
      if (RainProbRainfall(j, i) == 0 || RainProbDates(j, i).empty())
        return Refuse(true, {"継続時間" + std::to_string(RainProbDurations(j)) + UnitText() + "における", "降雨データの一部が未入力"},
                      static_cast<int>(j));
    }
  }
  // Method 1 includes the Gumbel method, so it falls under the same limit: 14 years are refused,
  // 15 are accepted.
  if ((RainProbMethod == 1 || RainProbMethod == 3) && RainProbYearCount < 15)
    return Refuse(false, {"ガンベル法の場合､年数が１５年未満は計算不可能", "公式の再選択を行って下さい"});
  return {};
}

namespace {
// The fits as the print options and the reports read them (slot, period, candidate from 1).
void HandOverFits(const ProbRainResult& r) {
  using namespace model;
  // At least one candidate is dimensioned, so that the arrays exist even when no formula was
  // fitted.
  const long candidates = std::max(1, r.exponentCount);
  RainProbFitA.ReDim(kRainProbMaxSlots, kRainProbPeriods, candidates);
  RainProbFitB.ReDim(kRainProbMaxSlots, kRainProbPeriods, candidates);
  RainProbExponentByPeriod.ReDim(kRainProbMaxSlots, kRainProbPeriods);
  for (long k = 1; k <= kRainProbPeriods; ++k) {
    const size_t kk = static_cast<size_t>(k - 1);
    // A chosen method of 0 is handed on as it is and means that the period has no usable formula.
    RainProbChosenMethod(k) = static_cast<vb::Single>(r.chosenMethod[kk]);
    RainProbChosenExponent(k) = static_cast<vb::Single>(r.chosenExponent[kk]);
    for (long m = 1; m <= kRainProbMaxSlots; ++m) {
      const size_t mm = static_cast<size_t>(m - 1);
      RainProbExponentByPeriod(m, k) = r.exponentByPeriod[mm][kk];
      const auto& fits = r.fits[mm][kk];
      // Slots for which no method was fitted hold no candidates, and the second condition ends the
      // loop at once for them.
      for (long e = 1; e <= candidates && e <= static_cast<long>(fits.size()); ++e) {
        RainProbFitA(m, k, e) = fits[static_cast<size_t>(e - 1)].a;
        RainProbFitB(m, k, e) = fits[static_cast<size_t>(e - 1)].b;
      }
    }
  }
}
}  // namespace

namespace {
// The order matters: input check, computation, and the test of the display width come before the
// first write of a result, so a refusal does not leave the globals half filled.
ProbRainCheck RunChecked() {
  using namespace model;
  ProbRainCheck check = CheckProbabilityRainInputs();
  if (!check.ok) return check;
  ProbRainResult r = ComputeProbabilityRainfall(ProbRainInputFromModel());
  if (r.outcome == ProbRainOutcome::Degenerate) {
    // The failed duration counts from 1, as the model arrays do, and can index them directly.
    const long j = r.failedDuration;
    return Refuse(true, {"継続時間" + std::to_string(RainProbDurations(j)) + UnitText() + "における",
                         "降雨データから統計値が求められません"},
                  static_cast<int>(j));
  }
  // The results table shows nine characters a cell: a rainfall wider is not handed on in part.
  for (const PeriodRows& slot : r.rainfall)
    for (size_t j = 0; j < slot.size(); ++j)
      for (float v : slot[j])
        if (!model::FitsMask(v, "####0.000"))
          return Refuse(true, {"継続時間" + std::to_string(RainProbDurations(static_cast<long>(j) + 1)) + UnitText() + "における",
                               "確率雨量が表示できる桁数を超えます"},
                        static_cast<int>(j) + 1);
  for (size_t j = 0; j < r.sortedRainfall.size(); ++j) {
    for (size_t i = 0; i < r.sortedRainfall[j].size(); ++i) {
      const long jj = static_cast<long>(j) + 1, ii = static_cast<long>(i) + 1;
      // Contains keeps a write within the dimensions the model arrays have at the moment.
      if (RainProbSortedRainfall.Contains(jj, ii)) RainProbSortedRainfall(jj, ii) = r.sortedRainfall[j][i];
      if (RainProbSortedDates.Contains(jj, ii)) RainProbSortedDates(jj, ii) = r.sortedDates[j][i];
    }
  }
  // When the whole record is used, the number of points is written back so that the model shows
  // the count really taken.
  if (model::RainProbPointMode == 1) model::RainProbTopPoints = static_cast<vb::Integer>(r.topPoints);
  // The fits are copied before the result is moved into the global, because r can no longer be
  // relied on after that.
  HandOverFits(r);
  RainProbLastResult = std::move(r);
  // Set last, once the stored result and the model arrays belong together.
  RainProbResultCurrent = true;
  return check;
}
}  // namespace

ProbRainCheck RunProbabilityRainfall() {
  ProbRainCheck check = RunChecked();
  // refused data hold no result, nor the formula adopted from earlier data (a file opened with an
  // amount missing is refused without an edit)
  if (!check.ok) MarkProbabilityRainStale();
  return check;
}

}  // namespace calc
