/*
 * Finds the range of Q and of the total S in the current pond's table, derives a scale for both
 * axes from it and draws the three curves as straight pieces between neighbouring rows. The grid
 * and its numbers follow, so they lie over the curves.
 */
#include "print/rrl_sq_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"

namespace print {

using namespace model;

namespace {
constexpr vb::Long kBlack = 0, kGreen = 10, kRed = 12;  // QBColor indices
constexpr double kMargin = 200;
}  // namespace

bool RrlSqCurves(PictureOps& ops, double w, double h) {
  const long s = CurrentStage, c = CurrentColumn;
  // A new drawing replaces the last one.
  ops.Cls();
  const long n = std::lround(PondRrlSqRowCount(s, c));
  if (n < 1) return false;
  auto q = [&](long i) { return static_cast<double>(PondRrlSqTableQ(s, c, i)); };
  auto v = [&](long i, long k) { return static_cast<double>(PondRrlSqTableS(s, c, i, k)); };
  double qmax = 0, smax = 0, qmin = q(1), smin = v(1, 3);
  for (long i = 1; i <= n; ++i) {
    qmax = std::max(qmax, q(i));
    qmin = std::min(qmin, q(i));
    // Column 3, the sum, sets the S scale for all three curves.
    smax = std::max(smax, v(i, 3));
    smin = std::min(smin, v(i, 3));
  }
  const double qr = qmax - qmin, sr = smax - smin;
  // Stops before dividing by an empty range; the negated test also catches NaN.
  if (!(qr > 0) || !(sr > 0)) return false;
  const double kx = (w - 2 * kMargin) / qr, ky = (h - 2 * kMargin) / sr;
  auto x = [&](double value) { return (value - qmin) * kx + kMargin; };
  // Picture y grows downwards, so S is subtracted: height 4000 and S from 0 to 36 give 100 twips
  // per unit, and S = 10 lands at 2800.
  auto y = [&](double value) { return h - kMargin - (value - smin) * ky; };

  ops.DrawWidth(2);
  // Later curves cover earlier ones where they coincide.
  const std::pair<long, vb::Long> curves[] = {{1, kBlack}, {2, kGreen}, {3, kRed}};
  for (const auto& [k, colour] : curves)
    for (long i = 2; i <= n; ++i) ops.Line(x(q(i - 1)), y(v(i - 1, k)), x(q(i)), y(v(i, k)), colour);

  ops.DrawWidth(1);
  const double x0 = x(0), y0 = y(0), right = x(qr), top = y(sr);
  ops.Line(x0, y0, x0, top, kBlack);
  // One line per 2 units of S, zero included: a range of 36 gives 19 lines up to 36, and 35 gives
  // 18 up to 34.
  const long lines = std::lround(std::nearbyint(sr / 2 + 0.9001));
  ops.FontSize(8);
  for (long i = 1; i <= lines; ++i) {
    const double value = 2.0 * (i - 1), yy = y(value);
    ops.Line(right, yy, x0 - 5, yy, kBlack);
    ops.Text(x0 - 200, yy - 30, FormatNumberPadded(value, "#0"));
  }
  ops.Line(x0, y0, right, y0, kBlack);
  for (int value = 20; value <= 180; value += 20) {
    const double xx = x(value);
    ops.Line(xx, top, xx, y0 + 1, kBlack);
    ops.Text(xx - (value < 100 ? 50 : 100), y0 + 20, std::to_string(value));
  }
  return true;
}

}  // namespace print
