#pragma once
// The two charts of the probability-rainfall results, worked out once for paper and screen: the
// exceedance probability chart of one duration (rainfall on a log axis against the normal
// probability scale, in paper units u, v) and the intensity-duration curves of the fitted formulas.
// The report draws them in millimetres, the result screen's picture box through PictureOps.
#include "platform/runtime/vb_types.h"
#include "print/picture_ops.h"

namespace print {

// The three captions the result screen shows beside its picture.
struct ChartCaptions {
  vb::String title, period, axis;
};

// Paper units: u = 150 at 1 mm, 120 a decade; v = 350 at z = -3.09, 50 a unit of z.
double ExceedancePaperU(double rainfall);
double ExceedancePaperV(double z);

// What the exceedance chart is made of; lines are cut to the paper (150 <= u <= 510,
// 19.4 <= v <= 350) and a point off it is not passed on.
class ExceedanceChartSink {
 public:
  virtual ~ExceedanceChartSink() = default;
  virtual void Dot(double u, double v) = 0;
  virtual void Segment(int method, double u1, double v1, double u2, double v2) = 0;
  // Once per method, with its first segment.
  virtual void Legend(int method, const vb::String& text) = 0;
  virtual void AnnualMaximum(double u, double v) = 0;
};
// Method lines and annual maxima of duration d (from 1) of the last result.
void TraceExceedanceChart(int d, ExceedanceChartSink& sink);

// The time axis of the intensity curves in the record's unit: minutes to 1440 with a tick every 100,
// hours to 24 with a tick every 2, widened by whole days to the longest duration. t runs from 0 at
// the origin; the curves are drawn from t = 1 in steps of `step`, up to `span`.
struct CurveTimeAxis {
  int span = 1440, tick = 100, ticks = 15, step = 10;
  // Tick labels of at most two digits sit closer to their tick.
  bool ShortLabels() const { return span < 100; }
};
CurveTimeAxis IntensityCurveTimeAxis();

// Curve points are (t, r): duration in the unit, intensity in mm/hr.
class IntensityCurveSink {
 public:
  virtual ~IntensityCurveSink() = default;
  virtual void Segment(double t1, double r1, double t2, double r2) = 0;
  // Label k (from 1) of the curve just drawn; the formula is in RainProbDraw*.
  virtual void Label(int k) = 0;
};
// Setting 1 every return period, k >= 2 the period of index k - 1; selectedOnly skips the periods
// not chosen for the report.
void TraceIntensityCurves(int setting, bool selectedOnly, IntensityCurveSink& sink);

// The screen charts on a picture box whose scale starts at (scaleLeft, scaleTop).
PictureOps ExceedanceProbabilityChartOps(double scaleLeft, double scaleTop, ChartCaptions& captions);
PictureOps IntensityDurationCurveOps(double scaleLeft, double scaleTop, double fontSize, ChartCaptions& captions);
// The label of one curve at (x, y) in the box's units, by formula type 1-4 (other types nothing).
void AddRainFormulaLabel(PictureOps& ops, vb::Integer formulaType, double x, double y, double fontSize);

}  // namespace print
