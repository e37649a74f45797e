/*
 * Finds how long a pond takes to drain through its outlet. DrainageTimeMinutes evaluates the
 * formula on a plain input struct, RunDrainageTime feeds it from the model and stores the result
 * there, and DrainageOfPond derives the area, orifice and head from a pond's levels and outlet
 * size.
 */
#include "calc/drainage_time.h"

#include <cmath>

#include "model/simple_combo_results.h"
#include "model/tool_record_data.h"

namespace calc {

using vb::Single;

DrainStop DrainageTimeMinutes(const DrainageInput& in, Single& minutes) {
  const Single ca = in.coef * in.orificeArea;
  // Zero counts as not entered and is tested first, so a zero beside a negative head reports
  // Missing. The test also keeps the division below from meeting a zero divisor.
  if (ca == 0 || in.area == 0 || in.h1 == 0 || in.h2 == 0) return DrainStop::Missing;
  if (in.h1 < 0) return DrainStop::NegativeH1;
  if (in.h2 < 0) return DrainStop::NegativeH2;
  const double k = (2.0 * in.area) / (ca * std::sqrt(19.6));
  // With area 1000, coefficient 0.6, orifice 0.1 and heads 4 and 1, k is about 7529 and the time
  // 125.49 minutes.
  Single t = static_cast<Single>((std::sqrt(static_cast<double>(in.h1)) - std::sqrt(static_cast<double>(in.h2))) * k / 60);
  t = static_cast<Single>(std::floor(t * 100.0 + 0.5) / 100);
  minutes = t > 0 ? t : 0;
  return DrainStop::None;
}

vb::String DrainStopMessage(DrainStop stop) {
  switch (stop) {
    case DrainStop::Missing: return "データをすべて入力してください";
    case DrainStop::NegativeH1: return "H1＞0の数値を入力のこと";
    case DrainStop::NegativeH2: return "H2＞0の数値を入力のこと";
    default: return "";
  }
}

PondDrainage DrainageOfPond(double lower, double upper, bool circular, double width, double height,
                            double volume, Single areaBefore) {
  PondDrainage p;
  const double depth = upper - lower;
  // The area is cut down to a whole number: 1000 over a depth of 1.5 gives 666.
  p.area = depth != 0 ? static_cast<Single>(std::floor(volume / depth)) : areaBefore;
  const double a = circular ? width * width * 3.14159 / 4 : width * height;
  p.orificeArea = static_cast<Single>(std::floor(a * 1000 + 0.5001) / 1000);
  // The head uses the height for a circle as well, so the caller must pass it for both shapes.
  p.h1 = static_cast<Single>(depth - height / 2);
  return p;
}

DrainStop RunDrainageTime() {
  using namespace model;
  const DrainageInput in{SimpleDrainArea, SimpleDrainCoef, SimpleDrainOrificeArea, SimpleDrainHeadH1, SimpleDrainHeadH2};
  const DrainStop stop = DrainageTimeMinutes(in, SimpleDrainTimeMinutes);
  if (stop == DrainStop::None) SimpleDrainStale = 0;
  return stop;
}

}  // namespace calc
