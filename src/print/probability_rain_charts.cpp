/*
 * Turns the last probability-rainfall result into two charts. Each chart has a trace function that
 * walks the result and hands points, segments and labels to a sink, so paper and screen share one
 * calculation; the sinks here turn these into picture operations in box units. The chart builders
 * lay down scale, axes and captions, then run the trace with such a sink. Durations, periods,
 * methods and ticks count from 1, while the vectors behind them count from 0. Curve formulas
 * travel to the labels through the shared RainProbDraw* variables, so these must be set before
 * each label is asked for.
 */
#include "print/probability_rain_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/print_state.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/rain_formula_drawings.h"
#include "print/segment_clip.h"
#include "calc/probability_rainfall.h"

namespace print {

using namespace model;
using vb::String;

namespace {

// In paper units: the width of 360 is three decades of 120 each, so u = 510 is 1000 mm. The
// clipping and the point test both use these four limits.
constexpr double kPaperLeft = 150, kPaperRight = 510, kPaperTop = 19.4, kPaperBottom = 350;
constexpr int kAxisValues = 30;

const calc::ProbRainResult& Result() { return calc::RainProbLastResult; }

// Looks up duration d, counted from 1; a duration outside the vector gives 0, which the callers'
// formulas then work with.
float At(const std::vector<float>& v, int d) { return d >= 1 && d <= static_cast<int>(v.size()) ? v[d - 1] : 0.0f; }

// Method m (1-5) at return-period index k (1 = 500 years, 25 = 1 year).
double MethodRainfall(int m, int d, int k) {
  // The duration is checked against the table, but m and k are not: callers must keep them within
  // 1-5 and the period count.
  const auto& rows = Result().rainfall[static_cast<size_t>(m - 1)];
  if (d < 1 || d > static_cast<int>(rows.size())) return 0;
  return rows[static_cast<size_t>(d - 1)][static_cast<size_t>(k - 1)];
}

// Halves go towards plus infinity: 0.00005 becomes 0.0001, but -0.00005 becomes 0.
double Round4(double v) { return std::floor(v * 10000 + 0.5) / 10000; }

double Axis(int j) { return RainProbLogAxisValue(j); }

vb::String MethodLegend(int m) {
  switch (m) {
    case 1: return RainProbPlotting == 1 ? "ﾄｰﾏｽ" : "ﾍｲｽﾞﾝ";
    case 2: return "ｶﾞﾝﾍﾞﾙ";
    case 3: return "対数正規";
    case 4: return "岩井(片側)";
    default: return "岩井(両側)";
  }
}

// The methods on the chart: all five, or the one chosen.
std::vector<int> MethodsDrawn() {
  // The setting is one ahead of the method number: 1 means all, 4 means method 3. A setting
  // outside 1-6 gives an empty list, and then neither lines nor annual maxima are drawn.
  if (RainProbMethod == 1) return {1, 2, 3, 4, 5};
  const int m = RainProbMethod - 1;
  if (m < 1 || m > 5) return {};
  return {m};
}

// Cuts the segment to the paper (1 to 1000 mm, the 10000-year line to the 0.1 % line); false when
// nothing of it is on the paper.
bool ClipToPaper(double& u1, double& v1, double& u2, double& v2) {
  // The four coordinates are overwritten with the cut ones, so a caller that still needs the true
  // end points must pass copies.
  return ClipSegment(u1, v1, u2, v2, kPaperLeft, kPaperTop, kPaperRight, kPaperBottom);
}

bool OnPaper(double u, double v) { return u >= kPaperLeft && u <= kPaperRight && v >= kPaperTop && v <= kPaperBottom; }

// Feeds the samples of one method line: the first placed sample and the first Gumbel tick only
// start the line; what lies off the paper is cut away.
class LineWalk {
 public:
  LineWalk(int method, ExceedanceChartSink& sink) : method_(method), sink_(sink) {}
  void Place(double u, double v, bool start) {
    // A starting sample draws at most a dot, and no legend; the legend waits for the first segment
    // that survives the cut, so a method wholly off the paper has none.
    if (start || !have_) {
      if (OnPaper(u, v)) sink_.Dot(u, v);
    } else {
      double u1 = pu_, v1 = pv_, u2 = u, v2 = v;
      if (ClipToPaper(u1, v1, u2, v2)) {
        sink_.Segment(method_, u1, v1, u2, v2);
        if (!legend_) sink_.Legend(method_, MethodLegend(method_));
        legend_ = true;
      }
    }
    // Keeps the uncut point. The next segment must start from the true position, or a line
    // re-entering the paper would have the wrong slope.
    pu_ = u, pv_ = v, have_ = true;
  }

 private:
  int method_;
  ExceedanceChartSink& sink_;
  double pu_ = 0, pv_ = 0;
  bool have_ = false, legend_ = false;
};

// The deviate of an Iwai sample from its normal variable xi: non-exceedance W = (1 + s E) / 2;
// with the annual-maximum adjustment the period T = 1 / (1 - W) is used as T - 1. Returns false
// for a sample on the bottom edge.
bool IwaiDeviate(double xi, double& z) {
  xi = Round4(xi);
  const double s = xi >= 0 ? 1 : -1;
  // 1.77245 is the square root of pi, which makes e the error function of |xi|, from 0 to 1. The
  // sign is put back through s, as the integral is taken over the absolute value.
  const double e = 2 / 1.77245 * calc::IntegrateExpMinusSquare(static_cast<float>(std::fabs(xi)));
  const double w = (1 + s * e) / 2;
  // When xi is so large that w reaches 1, the period would be a division by zero; such a sample
  // takes the unadjusted branch. Example: xi = 1 gives e = 0.8427, w = 0.9214, T = 12.71, adjusted
  // 11.71 and w2 = 0.9146, so the deviate is looked up for the area 0.4146 from the middle.
  if (RainProbAnnualMaxAdjust == 1 && 1 - w > 0) {
    const double adjusted = 1 / (1 - w) - 1;
    // A period of 2 years or less, that is xi of 0 or below, has no place after the subtraction. z
    // is left untouched, so the caller must test the result.
    if (adjusted <= 1) return false;
    const double w2 = 1 - 1 / adjusted;
    const double sign = w2 >= 0.5 ? 1 : -1;
    z = sign * calc::InverseStandardNormal(static_cast<float>(std::fabs(w2 - 0.5)));
  } else {
    // The area between the middle and the deviate is half of e; the cap keeps rounding in the
    // integral from pushing it past 0.5.
    z = s * calc::InverseStandardNormal(static_cast<float>(std::min(e, 1.0) / 2));
  }
  z = Round4(z);
  return true;
}

// Goes by return period instead of rainfall: each labelled paper tick gives v directly, and the
// Gumbel formula gives the rainfall there.
void TraceGumbel(int d, ExceedanceChartSink& sink) {
  const auto& r = Result();
  LineWalk walk(2, sink);
  int n = 0;
  bool first = true;
  for (long j = 1; j <= 35; ++j) {
    if (RainProbPaperLabelFlag(j) != 1) continue;
    // Counted before the rainfall is tested: the n-th labelled tick belongs to the n-th variate,
    // and a skipped tick must still use up its number.
    ++n;
    if (n > calc::kRainProbPeriods) break;
    const double x = At(r.gumbelLocation, d) + At(r.gumbelScale, d) * r.gumbelVariate[static_cast<size_t>(n - 1)];
    if (x <= 0) continue;
    walk.Place(ExceedancePaperU(x), RainProbPaperPosition(j), first);
    first = false;
  }
}

// Goes by rainfall: takes the axis values that enclose the 1-year to 500-year range and works out
// the normal deviate z at each, by the formula of method m.
void TraceAxisMethod(int m, int d, ExceedanceChartSink& sink) {
  const auto& r = Result();
  const double r1 = MethodRainfall(m, d, 25), r500 = MethodRainfall(m, d, 1);
  // The start is the axis value just before the first one above the 1-year rainfall: if the 12th
  // is the first above it, the line starts at the 11th. With none above, it starts at the last
  // value.
  int jStart = kAxisValues;
  for (int j = 1; j <= kAxisValues; ++j)
    if (Axis(j) > r1) {
      jStart = std::max(1, j - 1);
      break;
    }
  // A 500-year rainfall beyond the last axis value ends the line there.
  int jEnd = kAxisValues;
  // Searching from jStart keeps jEnd from falling before it, so the loop below has at least one
  // sample.
  for (int j = jStart; j <= kAxisValues; ++j)
    if (Axis(j) > r500) {
      jEnd = j;
      break;
    }
  LineWalk walk(m, sink);
  // These live outside the loop: where a formula has no value, such as a zero divisor or a
  // logarithm of 0 or less, the sample keeps the previous one, or 0 at the start.
  double z = 0, xi = 0, u = 0;
  for (int j = jStart; j <= jEnd; ++j) {
    double x = Axis(j);
    bool bottom = false;
    if (m == 1) {
      u = ExceedancePaperU(x);
      z = At(r.plotSlope, d) * std::log10(x) + At(r.plotIntercept, d);
    } else if (m == 3) {
      u = ExceedancePaperU(x);
      const double sd = At(r.logStdDev, d);
      if (sd != 0) z = (std::log10(x) - At(r.iwaiLogMean, d)) / sd;
    } else {
      // The Iwai lines are curved, so their end samples move from the axis values to the exact
      // 1-year and 500-year rainfalls. If both ends fall on the same j, the 500-year value wins.
      // Methods 1 and 3 are straight in log x and need no such change.
      if (j == jStart && jStart != 1) x = r1;
      if (j == jEnd && jEnd != 1) x = r500;
      if (x > 0) u = ExceedancePaperU(x);
      if (m == 4) {
        const double w = x + At(r.iwaiLowerBound, d), slope = At(r.iwaiScale, d);
        if (slope != 0 && w > 0) xi = (std::log10(w) - At(r.iwaiShiftedLogMean, d)) / slope;
      } else {
        // The two-sided form divides x by its distance to the upper bound; at or beyond that
        // bound, with a positive ratio, the quotient has no logarithm and xi stays as it was.
        const double den = (At(r.iwaiUpperBound, d) - x) * At(r.iwaiTwoSidedRatio, d);
        if (den != 0 && x / den > 0) xi = At(r.iwaiTwoSidedA, d) * std::log10(x / den);
      }
      bottom = !IwaiDeviate(xi, z);
    }
    walk.Place(u, bottom ? kPaperBottom : ExceedancePaperV(z), j == jStart);
  }
}

void TraceAnnualMaxima(int d, const std::vector<int>& methods, ExceedanceChartSink& sink) {
  const auto& r = Result();
  if (methods.empty() || d < 1 || d > static_cast<int>(r.sortedRainfall.size())) return;
  // Maxima below the smallest 1-year rainfall of the drawn methods are left out, so the choice of
  // methods also changes which circles appear.
  double threshold = MethodRainfall(methods[0], d, 25);
  for (int m : methods) threshold = std::min(threshold, MethodRainfall(m, d, 25));
  const auto& maxima = r.sortedRainfall[static_cast<size_t>(d - 1)];
  const auto& position = RainProbPlotting == 1 ? r.thomasPosition : r.hazenPosition;
  // The shortest of the three lengths limits the loop; a negative year count is raised to 0 first,
  // since as size_t it would become huge.
  const size_t n = std::min({maxima.size(), position.size(), static_cast<size_t>(std::max<int>(0, RainProbYearCount))});
  for (size_t i = 0; i < n; ++i) {
    const double x = maxima[i];
    // No logarithm of a maximum of 0 or less.
    if (x < threshold || x <= 0) continue;
    // Exceedance in percent: a position of 0.95 gives 5. The ticks fall in percent as j rises, so
    // the search looks for f between f1 and f0 and interpolates the deviate linearly. With ticks
    // at 10 and 5, f = 6 lies 0.8 of the way. The break stops a value exactly on a tick from being
    // drawn twice.
    const double f = (1 - position[i]) * 100;
    for (long j = 2; j <= 35; ++j) {
      const double f0 = RainProbPaperPercent(j - 1), f1 = RainProbPaperPercent(j);
      if (!(f1 <= f && f <= f0) || f0 == f1) continue;
      const double z0 = RainProbPaperNormalVariate(j - 1), z1 = RainProbPaperNormalVariate(j);
      sink.AnnualMaximum(ExceedancePaperU(x), ExceedancePaperV(z0 + (z1 - z0) * (f0 - f) / (f0 - f1)));
      break;
    }
  }
}

// Screen points: paper units times the symbol units.
double SU(double u) { return u * SymbolUnitX; }
double SV(double v) { return v * SymbolUnitY; }

// Replays the trace on the picture box. Each method sets its line style and puts it back to 0, so
// grid and text drawn afterwards are not affected.
class ScreenExceedance : public ExceedanceChartSink {
 public:
  explicit ScreenExceedance(PictureOps& ops) : ops_(ops) {}
  void Dot(double u, double v) override { ops_.Dot(SU(u), SV(v), 0); }
  void Segment(int m, double u1, double v1, double u2, double v2) override {
    ops_.DrawStyle(RainProbLineStyle(m));
    ops_.Line(SU(u1), SV(v1), SU(u2), SV(v2), RainProbLineColour(m));
    ops_.DrawStyle(0);
  }
  void Legend(int m, const vb::String& text) override {
    // One fixed row per method, right of the paper's edge at 510, so a method keeps its place when
    // others are missing.
    static constexpr double kLineV[] = {232, 248, 264, 280, 296};
    const double v = kLineV[m - 1];
    ops_.DrawStyle(RainProbLineStyle(m));
    ops_.Line(SU(515), SV(v), SU(540), SV(v), RainProbLineColour(m));
    ops_.DrawStyle(0);
    ops_.Text(SU(545), SV(v - 5), text);
  }
  void AnnualMaximum(double u, double v) override {
    ops_.Fill(RainProbLineColour(4), 0);
    ops_.Circle(SU(u), SV(v), 30, RainProbLineColour(4), 1);
    ops_.Fill(0, 1);
  }

 private:
  PictureOps& ops_;
};

// Axis indices, not millimetres. Every labelled index is also in the grid list; index 1 gets no
// grid line, since the left border is drawn separately.
constexpr int kExceedanceGridJ[] = {1, 5, 10, 15, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr int kExceedanceLabelJ[] = {1, 5, 10, 15, 17, 20, 22, 25, 27, 29, 30};

// The table holds text. An index outside it, or text that is no number, reads as 0.
double Curve(int i, int t) {
  const auto& table = Result().curveTable;
  if (i < 1 || i > static_cast<int>(table.size())) return 0;
  const auto& row = table[static_cast<size_t>(i - 1)];
  if (t < 1 || t > static_cast<int>(row.size())) return 0;
  return std::strtod(row[static_cast<size_t>(t - 1)].c_str(), nullptr);
}

// Screen symbol units of the curves' graph: u 40-600 runs from t = 0 to the last tick, so its label
// stays inside the picture; v 350-50 covers 0-300 mm/hr.
double CurveU(const CurveTimeAxis& axis, double t) { return 40 + 560 * t / (axis.tick * (axis.ticks - 1)); }

// The curve's segments as the result screen shows them, in its symbol units.
class ScreenCurves : public IntensityCurveSink {
 public:
  ScreenCurves(PictureOps& ops, double fontSize, const CurveTimeAxis& axis)
      : ops_(ops), fontSize_(fontSize), axis_(axis) {}
  void Segment(double t1, double r1, double t2, double r2) override {
    ops_.Line(X(t1), Y(r1), X(t2), Y(r2), RainProbLineColour(3));
  }
  void Label(int k) override {
    // Columns of eight: label 8 ends the first, label 10 is column 1, row 1, at (5500, 650).
    // Labels from 17 on stay in the third column.
    const int column = k <= 8 ? 0 : k <= 16 ? 1 : 2;
    const int row = k - (column == 0 ? 1 : column == 1 ? 9 : 17);
    AddRainFormulaLabel(ops_, RainProbFormulaKind, 4000 + 1500 * column, 250 + 400 * row, fontSize_);
  }
  // The offsets 300 and -200 must match those of the axes in IntensityDurationCurveOps, or the
  // curves shift against their ticks.
  double X(double t) const { return 300 + CurveU(axis_, t) * SymbolUnitX; }
  static double Y(double r) { return -200 + (350 - r) * SymbolUnitY; }

 private:
  PictureOps& ops_;
  double fontSize_;
  CurveTimeAxis axis_;
};

String TrimmedNumber(double v) { return vb::Trim(vb::Str(static_cast<vb::Single>(v))); }

}  // namespace

// The rainfall must be above 0. 10 mm gives 270.
double ExceedancePaperU(double rainfall) { return 150 + 120 * std::log10(rainfall); }
double ExceedancePaperV(double z) { return kPaperBottom - 50 * (z + 3.09); }

void TraceExceedanceChart(int d, ExceedanceChartSink& sink) {
  const auto& r = Result();
  // Nothing to draw for a duration the last run did not reach.
  if (d < 1 || d > static_cast<int>(r.sortedRainfall.size())) return;
  std::vector<int> methods;
  // a method not applicable at this duration has no line
  for (int m : MethodsDrawn())
    if (!calc::RainProbMethodUnfit(r, m, d)) methods.push_back(m);
  for (int m : methods) {
    if (m == 2)
      TraceGumbel(d, sink);
    else
      TraceAxisMethod(m, d, sink);
  }
  // Comes last, with the filtered list, so that an unfit method does not lower the threshold and
  // the circles lie over the lines.
  TraceAnnualMaxima(d, methods, sink);
}

CurveTimeAxis IntensityCurveTimeAxis() {
  CurveTimeAxis axis;
  if (Result().durationUnit != "時間") return axis;
  vb::Integer longest = 0;
  for (long j = 1; j <= RainProbDurationCount; ++j)
    if (RainProbDurations.Contains(j)) longest = std::max(longest, RainProbDurations(j));
  // The curve table holds 1440 values of t.
  const int days = std::clamp((static_cast<int>(longest) + 23) / 24, 1, calc::kRainProbCurveMinutes / 24);
  // Whole days, rounded up: a longest duration of 30 hours gives (30 + 23) / 24 = 2 days, a span
  // of 48 and a tick of 4, so the 13 ticks run from 0 to 48. With no duration it stays at one day.
  axis.span = 24 * days;
  axis.tick = 2 * days;
  axis.ticks = 13;
  axis.step = 1;
  return axis;
}

void TraceIntensityCurves(int setting, bool selectedOnly, IntensityCurveSink& sink) {
  const auto& r = Result();
  const CurveTimeAxis axis = IntensityCurveTimeAxis();
  const int from = setting <= 1 ? 1 : std::min(setting - 1, calc::kRainProbPeriods);
  const int to = setting <= 1 ? calc::kRainProbPeriods : from;
  int k = 0;
  for (int i = from; i <= to; ++i) {
    if (selectedOnly && RainProbPeriodSelected(i) != 1) continue;
    const int m = r.chosenMethod[static_cast<size_t>(i - 1)], e = r.chosenExponent[static_cast<size_t>(i - 1)];
    if (m < 1 || e < 1) continue;  // no formula of this period could be fitted
    double tp = 1, rp = Curve(i, 1);
    // With a step of 10 the samples are 1, 11, 21 up to 1431; hours take every value to the span.
    for (int t = 1 + axis.step; t <= axis.span; t += axis.step) {
      const double rv = Curve(i, t);
      // Only intensities between 0 and 300 mm/hr are on the graph.
      if (rv >= 0 && rv <= 300 && rp >= 0 && rp <= 300) sink.Segment(tp, rp, t, rv);
      // Advances even when the segment was left out, so a curve coming back into range is not
      // joined across the gap.
      tp = t, rp = rv;
    }
    const auto& fit = r.fits[static_cast<size_t>(m - 1)][static_cast<size_t>(i - 1)][static_cast<size_t>(e - 1)];
    RainProbDrawReturnPeriod = calc::kRainProbReturnPeriods[static_cast<size_t>(i - 1)];
    RainProbDrawA = fit.a;
    if (RainProbFormulaKind != 3) RainProbDrawB = fit.b;
    if (RainProbFormulaKind == 1 || RainProbFormulaKind == 3)
      RainProbDrawExponent = r.exponentByPeriod[static_cast<size_t>(m - 1)][static_cast<size_t>(i - 1)];
    // k counts the curves drawn, not the periods, so skipped periods leave no gap among the
    // labels. After the last curve the RainProbDraw* values stay as that curve set them.
    sink.Label(++k);
  }
}

void AddRainFormulaLabel(PictureOps& ops, vb::Integer formulaType, double x, double y, double fontSize) {
  if (formulaType < 1 || formulaType > 4) return;
  // Sign and amount are written apart, with a space after t, so a negative b reads as a
  // subtraction.
  const String sign = RainProbDrawB >= 0 ? "+" : "-";
  // b without the mask's leading blanks: padded, the denominator runs past its bar into the next
  // column of labels.
  const String b = vb::Format(std::fabs(RainProbDrawB), FormulaBFormat);
  const String period = "(" + FormatNumberPadded(RainProbDrawReturnPeriod, "##0") + ")";
  static constexpr double kPeriodX[] = {-320, -400, -320, -320};
  static constexpr double kBarFrom[] = {70, -50, 150, 70};
  const int k = formulaType - 1;
  ops.Text(x + kPeriodX[k], y + 40, period);
  ops.Text(x + 200, y - 50, FormatNumberPadded(RainProbDrawA, "#####0.000"));
  ops.Line(x + kBarFrom[k], y + 95, x + 1100, y + 95, 0);
  switch (formulaType) {
    case 1: ops.Markup(x + 100, y + 100, "t%S" + RainProbDrawExponent + "%N " + sign + b); break;
    case 2:
      ops.Text(x + 150, y + 100, "t " + sign + b, true);
      AddSmallRootSign(ops, 20, 8, fontSize);
      break;
    case 3: ops.Markup(x + 600, y + 100, "t%S" + RainProbDrawExponent + "%N"); break;
    default: ops.Text(x + 150, y + 100, "t " + sign + b); break;
  }
}

PictureOps ExceedanceProbabilityChartOps(double scaleLeft, double scaleTop, ChartCaptions& captions) {
  PictureOps ops;
  RitTeisu();  // constant tables: a chart drawn before the tool has started still has its paper
  const int d = RainProbCurrentDuration;
  const String unit = Result().durationUnit;
  // A duration with no entry is shown as 0 in the captions.
  const vb::Integer minutes = RainProbDurations.Contains(d) ? RainProbDurations(d) : vb::Integer{0};
  captions.title = "超過確率図(" + vb::Trim(vb::Str(static_cast<vb::Long>(minutes))) + unit + ")";
  captions.period = FormatNumberPadded(static_cast<vb::Double>(minutes), "##0") + unit;
  captions.axis = "継続時間";
  SetProbabilityChartColourStyles();  // the screen always draws in colour
  ops.Cls();
  ops.DrawMode(13);
  ops.DrawWidth(ScreenLineWidth);
  ops.Scale(scaleLeft, scaleTop, 8180, 5860);
  ops.FontSize(10);
  ops.Text(700, 10, "T(年)");
  ops.Text(1400, 10, "F(%)");
  for (long j = 1; j <= 35; ++j) {
    const double kind = RainProbPaperTickKind(j), v = RainProbPaperPosition(j);
    if (kind != 1 && kind != 3) continue;
    ops.Line(SU(150), SV(v), SU(510), SV(v), 0);
    ops.Text(SU(105), SV(v - 4), vb::Str(RainProbPaperPercent(j)));
    ops.Text(SU(50), SV(v - 4), vb::Str(RainProbPaperReturnPeriod(j)));
  }
  ops.Text(4000, 5500, "X(mm)");
  for (int j : kExceedanceGridJ) {
    if (j != 1) ops.Line(SU(ExceedancePaperU(Axis(j))), SV(20), SU(ExceedancePaperU(Axis(j))), SV(350), 0);
  }
  for (int j : kExceedanceLabelJ) ops.Text(SU(ExceedancePaperU(Axis(j)) - 6), SV(355), TrimmedNumber(Axis(j)));
  ops.Line(SU(150), SV(18), SU(150), SV(350), 0);
  ops.Line(SU(150), SV(350), SU(510), SV(350), 0);
  ops.Text(2000, 10, RainProbPlotting == 1 ? "F(%)は､ﾄｰﾏｽ分布" : "F(%)は､ﾍｲｽﾞﾝ分布");
  ScreenExceedance sink(ops);
  TraceExceedanceChart(d, sink);
  // 4 mm expressed in points, about 11.34.
  ops.FontSize(4 / 0.35278);
  return ops;
}

PictureOps IntensityDurationCurveOps(double scaleLeft, double scaleTop, double fontSize, ChartCaptions& captions) {
  PictureOps ops;
  // Keeps the index below within the period table: 1 is all periods, and setting s reads entry s -
  // 2, the same period TraceIntensityCurves picks.
  const int setting = std::clamp<int>(RainProbGraphPeriod, 1, calc::kRainProbPeriods + 1);
  const String period =
      setting == 1 ? String("全確率")
                   : "確率 1/" + vb::Trim(vb::Str(calc::kRainProbReturnPeriods[static_cast<size_t>(setting - 2)]));
  captions.title = "降雨強度(" + period + ")";
  captions.period = period;
  captions.axis = "確率年";
  const String unit = Result().durationUnit;
  ops.Cls();
  ops.DrawMode(13);
  ops.DrawWidth(ScreenLineWidth);
  ops.Scale(scaleLeft, scaleTop, 8180, 5860);
  ops.FontSize(12);
  ops.Text(3500, 5500, "降雨継続時間(t:" + unit + ")");
  const char* side[] = {"降", "雨", "強", "度"};
  for (int i = 0; i < 4; ++i) ops.Text(100, 1000 + 500 * i, side[i]);
  ops.FontSize(9);
  ops.Text(0, 3000, "(mm/hr)");
  const CurveTimeAxis axis = IntensityCurveTimeAxis();
  ScreenCurves sink(ops, fontSize, axis);
  TraceIntensityCurves(setting, false, sink);
  const auto X = [](double u) { return 300 + u * SymbolUnitX; };
  const auto Y = [](double v) { return -200 + v * SymbolUnitY; };
  // The base line runs on past the last tick at 600, which leaves room for minute curves: t = 1431
  // lies at about 612.
  ops.Line(X(40), Y(350), X(640), Y(350), 0);
  ops.FontSize(10);
  const double shift = axis.ShortLabels() ? 6 : 12;
  for (int j = 0; j < axis.ticks; ++j) {
    const double u = CurveU(axis, j * axis.tick);
    ops.Line(X(u), Y(350), X(u), Y(355), 0);
    ops.Text(X(u - shift), Y(360), vb::Trim(vb::Str(static_cast<vb::Long>(j * axis.tick))));
  }
  for (int j = 1; j <= 6; ++j) {
    ops.Text(X(10), Y(344 - 50 * j), FormatNumberPadded(vb::Trim(vb::Str(static_cast<vb::Long>(50 * j))), "##0"));
    ops.Line(X(40), Y(350 - 50 * j), X(35), Y(350 - 50 * j), 0);
  }
  ops.Line(X(40), Y(350), X(40), Y(50), 0);
  return ops;
}

}  // namespace print
