/*
 * Proposes rounded axis limits for the current pond's rainfall, level and discharge graphs. Each
 * axis is worked out through shared globals: AxisTop writes the kind and data value,
 * ComputeGraphAxisScale derives the tick, count and pitch from them, and GraphAxisTop multiplies
 * count by tick. Each computation overwrites the axis before it, so read its results before
 * starting the next; after a successful ComputeGraphInitialLimits the globals describe the
 * discharge axis. Syokichi and CopyPrintContentGraphLimits fill the same five graph scales, so the
 * later call wins.
 */
#include "print/graph_scales.h"

#include <algorithm>
#include <cmath>

#include "engine/driver_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "platform/runtime/vb.h"

namespace print {

using namespace model;

vb::Single GraphAxisKind = 0;
vb::Double GraphAxisDataMax = 0;
vb::Double GraphAxisTickValue = 0;
vb::Integer GraphAxisDivisions = 0;
vb::Single GraphAxisTickPitch = 0;
vb::Single GraphAxisTick = 0;
vb::Single GraphAxisTickCount = 0;
vb::Single GraphAxisDrawnLength = 0;
vb::Single GraphAxisMajorCount = 0;
vb::Integer GraphAxisBase = 0;

namespace {

// Ticks per unit of the data value, by its size.
double AxisScaleFor(double d) {
  // The tick is 1 / (10 x scale). From 0.1 to 10000 an exact power of ten gets half the scale of
  // the values just below it, so its equality test must stand ahead of the next range: 9.9 has
  // ticks of 0.1 and a top of 10, 10 has ticks of 0.2 and a top of 10.2, 11 has ticks of 1 and a
  // top of 12.
  if (d < 0.05) return 200;
  if (d < 0.1) return 100;
  if (d == 0.1) return 50;
  if (d < 0.5) return 20;
  if (d < 1) return 10;
  if (d == 1) return 5;
  if (d < 10) return 1;
  if (d == 10) return 0.5;
  if (d < 100) return 0.1;
  if (d == 100) return 0.05;
  if (d < 500) return 0.02;
  if (d < 1000) return 0.01;
  if (d == 1000) return 0.005;
  if (d < 5000) return 0.002;
  if (d < 10000) return 0.001;
  if (d == 10000) return 0.0005;
  if (d < 50000) return 0.0002;
  if (d < 100000) return 0.0001;
  return 0.00005;
}

template <typename T, int R, typename... I>
double At(const vb::Array<T, R>& a, I... idx) {
  // An index the array does not contain reads as 0, so a result that is not stored counts as zero.
  return a.Contains(idx...) ? static_cast<double>(a(idx...)) : 0.0;
}

double AxisTop(double data, vb::Single kind, vb::Single length) {
  GraphAxisKind = kind;
  GraphAxisDataMax = data;
  ComputeGraphAxisScale(length);
  return GraphAxisTop();
}

}  // namespace

void ComputeGraphAxisScale(const vb::Single& axisLengthMm) {
  const double s = AxisScaleFor(GraphAxisDataMax);
  GraphAxisTick = static_cast<vb::Single>(1 / (10 * s));
  GraphAxisTickValue = 1 / (10 * s);
  // A level axis whose top lies below its base would have no tick: keep one so the pitch is defined.
  GraphAxisDivisions = std::max<vb::Integer>(
      1, static_cast<vb::Integer>(std::floor((GraphAxisTick + GraphAxisDataMax) * s * 10 + 0.5)));
  GraphAxisTickCount = static_cast<vb::Single>(GraphAxisDivisions);
  GraphAxisMajorCount = GraphAxisTickCount / 10;
  // The axis length affects only the pitch, not the axis top.
  GraphAxisTickPitch = static_cast<vb::Single>(axisLengthMm / GraphAxisTickCount);
  GraphAxisDrawnLength = GraphAxisTickCount * GraphAxisTickPitch;
}

vb::Double GraphAxisTop() { return GraphAxisDivisions * GraphAxisTickValue; }

vb::Double GraphTimeAxisHours(vb::Single latestMinutes) {
  // 740 minutes are 12.33 hours, raised to 12.4 and then rounded to 12; the tick that the axis
  // scale adds brings the top to 13.
  const double tenths = std::floor(latestMinutes / 60.0 * 10 + 0.9) / 10;
  return static_cast<vb::Double>(vb::CInt(tenths));
}

void CopyPrintContentGraphLimits() {
  GraphMaxHours = PrintGraphTimeAxisMax;
  GraphMaxRainfall = PrintGraphRainMax;
  GraphMaxLevel = PrintGraphLevelMax;
  GraphMinLevel = PrintGraphLevelMin;
  GraphMaxDischarge = PrintGraphDischargeMax;
}

bool ComputeGraphInitialLimits(GraphInitialLimits& limits) {
  const int s = CurrentStage, c = CurrentColumn;
  // Tested before anything is written, so a false return leaves the panel sizes and axis globals
  // as they were.
  if (!PondDesignKind.Contains(s, c)) return false;
  const bool lateral = DesignMode == 1 && (PondDesignKind(s, c) == 11 || PondDesignKind(s, c) == 12);
  const bool portrait = PrintOrientation != 2;
  PrintGraphWidth = portrait ? 150 : 235;
  PrintGraphHeight = 30;
  PrintGraphLevelPanelHeight = 30;
  PrintGraphFlowPanelHeight = portrait ? 60 : 50;

  // A withdrawn run's figures are no one's: the limits are those of a pond not yet computed.
  const bool computed = CalcResultsWithdrawn != 1;
  const vb::Single latest = computed ? static_cast<vb::Single>(At(engine::PondLatestEmptyTime, s, c)) : 0;
  const double peak = computed ? HyetographPeak : 0;
  limits.hours = static_cast<vb::Single>(AxisTop(GraphTimeAxisHours(latest), 0, PrintGraphWidth));
  // Without rain the axis is scaled for 1, which gives a top of 1.02; the discharge axis does the
  // same without inflow.
  limits.rainfall = static_cast<vb::Single>(AxisTop(peak > 0 ? peak : 1, 1, PrintGraphHeight));

  vb::Single low = 0, high = 0;
  const bool river = computed && RiverLevelConsidered == 1 && At(PondRiverLevelEffect, s, c) == 1;
  if (river) {
    low = static_cast<vb::Single>(At(PondRiverLevel, s, c, 1));
    if (RoutePitchMinutes > 0) {
      // The step count comes from the time span; the scan stays inside the stored levels.
      long steps = vb::CLng(latest / RoutePitchMinutes);
      if (PondRiverLevel.IsDimensioned()) steps = std::min<long>(steps, PondRiverLevel.UBound(3));
      high = static_cast<vb::Single>(At(PondRiverLevel, s, c, 1));
      for (long k = 2; k <= steps; ++k) high = std::max(high, static_cast<vb::Single>(At(PondRiverLevel, s, c, k)));
    }
  }
  // This first range does not depend on a computed run. Printed cases and river levels can only
  // widen it.
  vb::Single bottom = static_cast<vb::Single>(At(PondRouteLevel, s, c, 1));
  vb::Single top = lateral ? static_cast<vb::Single>(At(PondRouteLevel, s, c, PondHqvRowCount(s, c)))
                           : static_cast<vb::Single>(At(PondCalcSillHeight, s, c, PondOutletCount(s, c) + 1));
  for (int k = 1; k <= PondCaseCount(s, c); ++k) {
    const bool printed = PrintAllCases == 1 || (PrintAllCases == 2 && k == PondAdoptedCase(s, c));
    if (!computed || !printed || At(PondCaseSelected, s, c, k) != 1) continue;
    top = std::max(top, static_cast<vb::Single>(At(PondMaxLevel, s, c, k)));
  }
  if (river && low < bottom) bottom = low;
  if (high > top) top = high;
  // The level axis is scaled from a whole-number base: levels from 12.35 to 15.8 give base 12,
  // data 3.8 and top 3.9, so the limits are 12 and 15.9.
  const double base = std::floor(bottom);
  limits.levelTop = static_cast<vb::Single>(AxisTop(top - base, 2, PrintGraphLevelPanelHeight) + base);
  limits.levelBottom = static_cast<vb::Single>(base);
  const double inflow = computed ? At(PondMaxInflow, s, c) : 0;
  limits.discharge = static_cast<vb::Single>(AxisTop(inflow > 0 ? inflow : 1, 3, PrintGraphFlowPanelHeight));
  return true;
}

void Syokichi() {
  GraphInitialLimits l;
  // Without a current pond the previous graph scales stay in force.
  if (!ComputeGraphInitialLimits(l)) return;
  GraphMaxHours = l.hours;
  GraphMaxRainfall = l.rainfall;
  GraphMaxLevel = l.levelTop;
  GraphMinLevel = l.levelBottom;
  GraphMaxDischarge = l.discharge;
}

}  // namespace print
