#pragma once
// The scales of the animation's graph band: the rainfall axis hanging down from the time axis,
// each scaled to the next whole division above its data maximum, and the width of one rainfall
// block on the time axis. No Qt.
#include "platform/runtime/vb_types.h"

namespace engine {

struct AnimationAxis {
  vb::Single unit = 0;            // 10 ^ -(decade of the maximum)
  vb::Single divisionValue = 0;   // data value of one division
  vb::Single roundedMax = 0;
  vb::Single mantissa = 0;
  vb::Single divisionCount = 0;
  vb::Single divisionLength = 0;  // twips, to 0.001
  vb::Single axisLength = 0;
};

// Scales one axis of the given drawn length from its data maximum. unit carries the unit of the
// previous scaling, which a maximum of 10000 or more keeps (0 before any: such an axis is then
// scaled as one division of its whole length).
AnimationAxis ScaleAnimationAxis(vb::Double dataMax, vb::Single length, vb::Single& unit);

struct AnimationGraphScale {
  vb::Single durationHours = 0;
  AnimationAxis rain, time;
  vb::Single rainBarWidth = 0;  // kept when the pond has no rainfall block length
  vb::Single unit = 0;          // kept between scalings
};

// Both axes for a replay of steps x timeStep minutes, the largest block rainfall maxRain (mm)
// and blocks of rainBlockMinutes, on a band graphWidth x graphHeight twips.
void ScaleAnimationGraph(AnimationGraphScale& scale, vb::Long steps, vb::Double maxRain, vb::Single timeStep,
                         vb::Single rainBlockMinutes, vb::Single graphWidth, vb::Single graphHeight);

}  // namespace engine
