/*
 * Draws the four intensity formula types as small fractions, recorded as picture operations. Both
 * builders reject an unknown type first, set the pen, then place numerator, bar and denominator at
 * offsets picked by type - 1. The numeric form reads the RainProbDraw* variables when called, so
 * they must be filled beforehand. Type 2 adds a root sign drawn relative to the current position,
 * so it must directly follow its text.
 */
#include "print/rain_formula_drawings.h"

#include <cmath>

#include "model/number_format.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"

namespace print {

using namespace model;
using vb::String;

namespace {

constexpr double kCharUnits = 125;

// Sixteenths of a character to whole units: p = 20 gives 156.25, drawn as 156.
double BarWidth(int p) { return std::nearbyint(kCharUnits * p / 16); }

void Pen(PictureOps& ops) {
  ops.DrawWidth(1);
  ops.DrawStyle(0);
}

// A b of 0 counts as positive; AbsB supplies the amount without its sign, so the two belong
// together.
String Sign() { return RainProbDrawB < 0 ? "-" : "+"; }
String AbsB() { return vb::Format(std::fabs(RainProbDrawB), FormulaBFormat); }

}  // namespace

void AddRootSign(PictureOps& ops, int p, int q, double fontSize) {
  const double w = BarWidth(p);
  // Steps back q characters, less 60 units, from the end of the text. Each later stroke starts
  // where the one before ended, so their order cannot change.
  ops.PointStep(60 - kCharUnits * q, fontSize + 80, kForeColour);
  ops.LineStep(50, -20, 0);
  ops.LineStep(50, 200, 0);
  ops.LineStep(50, -250, 0);
  ops.LineStep(w, 0, 0);
  // Once more backwards, so the sign reads bold.
  ops.LineStep(-w, 0, 0);
  ops.LineStep(-50, 250, 0);
  ops.LineStep(-50, -200, 0);
  ops.LineStep(-50, 20, 0);
  // The backward strokes have returned to the start of the sign; this step undoes the horizontal
  // move, leaving x at the end of the text.
  ops.PointStep(kCharUnits * q - 60, fontSize - 100, 0);
}

// Unlike the large sign, this one does not go back: the position stays at the right end of the
// bar.
void AddSmallRootSign(PictureOps& ops, int p, int q, double fontSize) {
  ops.PointStep(60 - kCharUnits * q, fontSize + 50, kForeColour);
  ops.LineStep(25, -10, 0);
  ops.LineStep(25, 60, 0);
  ops.LineStep(25, -100, 0);
  ops.LineStep(BarWidth(p), 0, 0);
}

PictureOps RainFormulaSymbolicOps(vb::Integer formulaType, double fontSize) {
  PictureOps ops;
  if (formulaType < 1 || formulaType > 4) return ops;
  const double x0 = FormulaAnchorX, y0 = FormulaAnchorY;
  Pen(ops);
  static constexpr double kAX[] = {520, 650, 350, 450};
  static constexpr double kBarTo[] = {900, 1100, 600, 900};
  const int k = formulaType - 1;
  ops.Text(x0 + kAX[k], y0 - 150, "a");
  ops.Text(x0, y0, "r=");
  ops.Line(x0 + 250, y0 + 100, x0 + kBarTo[k], y0 + 100, 0);
  switch (formulaType) {
    case 1: ops.Markup(x0 + 250, y0 + 100, "t%Sn%N + b"); break;
    case 2:
      // The root sign measures back from where this text leaves the position, so nothing may be
      // drawn in between.
      ops.Text(x0 + 450, y0 + 150, "t + b", true);
      AddRootSign(ops, 20, 7, fontSize);
      break;
    case 3: ops.Markup(x0 + 300, y0 + 100, "t%Sn%N"); break;
    default: ops.Text(x0 + 250, y0 + 100, "t + b"); break;
  }
  return ops;
}

PictureOps RainFormulaNumericOps(vb::Integer formulaType, double fontSize) {
  PictureOps ops;
  if (formulaType < 1 || formulaType > 4) return ops;
  const double x0 = FormulaAnchorX, y0 = FormulaAnchorY;
  Pen(ops);
  static constexpr double kNumX[] = {400, 400, 300, 450};
  static constexpr double kBarFrom[] = {200, 200, 300, 200};
  static constexpr double kBarTo[] = {1680, 1680, 1300, 1500};
  const int k = formulaType - 1;
  ops.Text(x0 - 320, y0 + 40, "(" + FormatNumberPadded(RainProbDrawReturnPeriod, "##0") + ")");
  ops.Text(x0 + kNumX[k], y0 - 50, FormatNumberPadded(RainProbDrawA, "#####0.000"));
  ops.Line(x0 + kBarFrom[k], y0 + 95, x0 + kBarTo[k], y0 + 95, 0);
  switch (formulaType) {
    case 1: ops.Markup(x0 + 250, y0 + 100, "t%S" + RainProbDrawExponent + "%N " + Sign() + AbsB()); break;
    case 2:
      ops.Text(x0 + 400, y0 + 100, "t " + Sign() + AbsB(), true);
      AddSmallRootSign(ops, 35, 11, fontSize);
      break;
    case 3:
      // The printer gets the denominator 150 units further left than the screen.
      ops.Markup(x0 + (DrawingOnPrinter == 1 ? 450 : 600), y0 + 100, "t%S" + RainProbDrawExponent + "%N");
      break;
    default: ops.Text(x0 + 300, y0 + 100, "t " + Sign() + AbsB()); break;
  }
  return ops;
}

}  // namespace print
