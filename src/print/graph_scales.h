#pragma once
// The proposed axis limits of the design report's rainfall, level and discharge graphs, and the
// axis rounding the graphs share.
#include "platform/runtime/vb_types.h"

namespace print {

// Axis rounding: reads GraphAxisKind (0 time, 1 rainfall, 2 level, 3 discharge, 4-5 other graphs)
// and GraphAxisDataMax; leaves the tick value, the number of divisions (their product is the axis
// top: one tick above the data value, to the nearest tick) and the tick pitch in mm.
extern vb::Single GraphAxisKind;
extern vb::Double GraphAxisDataMax;
extern vb::Double GraphAxisTickValue;
extern vb::Integer GraphAxisDivisions;
extern vb::Single GraphAxisTickPitch;
// The same scale as the graphs' label routines read it: tick value, tick count (at least one),
// drawn length (count x pitch) and count / 10; the whole metres under a level axis (kinds 2, 4).
extern vb::Single GraphAxisTick;
extern vb::Single GraphAxisTickCount;
extern vb::Single GraphAxisDrawnLength;
extern vb::Single GraphAxisMajorCount;
extern vb::Integer GraphAxisBase;
void ComputeGraphAxisScale(const vb::Single& axisLengthMm);
// The axis top of the last ComputeGraphAxisScale.
vb::Double GraphAxisTop();

// The initial limits of the current pond's report graphs (time in hours, rainfall, level top and
// bottom, discharge), as the graphs scale themselves; sets the graph panel sizes. False when no
// pond is current.
struct GraphInitialLimits {
  vb::Single hours = 0, rainfall = 0, levelTop = 0, levelBottom = 0, discharge = 0;
};
bool ComputeGraphInitialLimits(GraphInitialLimits& limits);
// The initial limits become the graph scales (GraphMaxHours ...).
void Syokichi();
// The limits typed on the print-content screen become the graph scales.
void CopyPrintContentGraphLimits();
// Hours shown on the time axis for a latest peak (minutes): up to a tenth, then whole hours.
vb::Double GraphTimeAxisHours(vb::Single latestMinutes);

}  // namespace print
