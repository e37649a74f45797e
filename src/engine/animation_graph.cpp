#include "engine/animation_graph.h"

#include "platform/runtime/vb.h"

namespace engine {

using vb::Double;
using vb::Single;

AnimationAxis ScaleAnimationAxis(Double a, Single length, Single& unit) {
  if (a < 0.1) {
    unit = 100;
  } else if (a < 1) {
    unit = 10;
  } else if (a < 10) {
    unit = 1;
  } else if (a < 100) {
    unit = 0.1F;
  } else if (a < 1000) {
    unit = 0.01F;
  } else if (a < 10000) {
    unit = 0.001F;
  }
  AnimationAxis axis;
  axis.unit = unit;
  if (unit <= 0) {
    // No unit yet for a maximum beyond the table: one division spans the axis.
    axis.divisionValue = static_cast<Single>(a);
    axis.roundedMax = static_cast<Single>(a);
    axis.divisionCount = 1;
    axis.divisionLength = length;
    axis.axisLength = length;
    return axis;
  }
  const Double tenUnits = static_cast<Double>(unit) * 10;
  axis.divisionValue = static_cast<Single>(1 / tenUnits);
  // The next whole division above the maximum. The small allowance keeps a maximum that is a
  // whole multiple from falling one division short through the units' binary rounding (0.5 mm
  // and 250 mm would otherwise fill their axes exactly, while 38 mm gets its extra division).
  axis.roundedMax = static_cast<Single>(vb::Int((axis.divisionValue + a) * unit * 10 + 1e-4) / tenUnits);
  axis.mantissa = static_cast<Single>(static_cast<Double>(axis.roundedMax) * unit);
  axis.divisionCount = static_cast<Single>(static_cast<Double>(axis.mantissa) * 10);
  if (axis.divisionCount > 0)
    axis.divisionLength = static_cast<Single>(vb::Int(static_cast<Double>(length) / axis.divisionCount * 1000 + 0.5001) / 1000);
  axis.axisLength = static_cast<Single>(static_cast<Double>(axis.divisionCount) * axis.divisionLength);
  return axis;
}

void ScaleAnimationGraph(AnimationGraphScale& scale, vb::Long steps, Double maxRain, Single timeStep,
                         Single rainBlockMinutes, Single graphWidth, Single graphHeight) {
  scale.durationHours = static_cast<Single>(vb::Int(static_cast<Double>(steps) * timeStep / 60 * 10 + 0.5001) / 10);
  scale.rain = ScaleAnimationAxis(maxRain > 0 ? maxRain : 1, graphHeight, scale.unit);
  scale.time = ScaleAnimationAxis(scale.durationHours, graphWidth, scale.unit);
  if (rainBlockMinutes != 0 && scale.time.divisionValue != 0) {
    scale.rainBarWidth = static_cast<Single>(static_cast<Double>(scale.time.divisionLength) /
                                             (60 / static_cast<Double>(rainBlockMinutes) * scale.time.divisionValue));
  }
}

}  // namespace engine
