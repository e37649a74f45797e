/*
 * Sizes the arrays of a routing run before the run writes to them. PrepareRoutingArrays is the
 * entry for one pond: it checks the selected pond, grows the per-pond step arrays and the shared
 * route series, then checks the arrays it does not size itself. Growth never shrinks the route
 * series, while a missing array that is only checked stops the calculation.
 */
#include "engine/array_guard.h"

namespace engine {

namespace {

// Only the last dimension can grow with its contents kept. When the stage or column bound is too
// small the array is dimensioned anew, which drops the earlier values.
template <typename T>
void GrowPond3(vb::Array<T, 3>& a, long steps) {
  const long s = StageBound(), c = MaxColumns;
  if (!a.IsDimensioned() || a.UBound(1) < s || a.UBound(2) < c) {
    a.ReDim(s, c, steps);
    return;
  }
  if (a.UBound(3) < steps) a.ReDimPreserve(steps);
}

template <typename T>
void GrowPond4(vb::Array<T, 4>& a, long kinds, long steps) {
  const long s = StageBound(), c = MaxColumns;
  if (!a.IsDimensioned() || a.UBound(1) < s || a.UBound(2) < c || a.UBound(3) < kinds) {
    a.ReDim(s, c, kinds, steps);
    return;
  }
  if (a.UBound(4) < steps) a.ReDimPreserve(steps);
}

template <typename T>
void GrowPond2(vb::Array<T, 2>& a) {
  const long s = StageBound(), c = MaxColumns;
  if (!a.IsDimensioned() || a.UBound(1) < s || a.UBound(2) < c) a.ReDim(s, c);
}

vb::Array<Double, 2>* const kRouteSeries[] = {&RouteOutflowSeries, &RouteLevelSeries, &RouteAreaSeries,
                                               &RouteStorageSeries};

}  // namespace

void EnsureRouteSeries(long steps, long cases) {
  long rows = std::max<long>(steps, 1), cols = std::max<long>(cases, 1);
  // The largest bounds found among the four become the common shape: asked for 100 steps and 1
  // case while one series is already 120 by 3, all four end at 120 by 3.
  for (const auto* a : kRouteSeries) {
    if (!a->IsDimensioned()) continue;
    rows = std::max(rows, a->UBound(1));
    cols = std::max(cols, a->UBound(2));
  }
  for (auto* a : kRouteSeries) GrowTo(*a, rows, cols);
}

void ClearRouteSeriesCase(long k) {
  for (auto* a : kRouteSeries) {
    // Testing step 1 also covers an array never dimensioned and a case beyond its bound.
    if (!a->Contains(1, k)) Stop("計算用の配列が準備されていません(計算結果の系列)");
    for (long t = 1; t <= a->UBound(1); ++t) (*a)(t, k) = 0;
  }
}

bool CurrentPondInArrays() {
  // The indices are tested first because 0 means that no pond is selected.
  const int s = CurrentStage, c = CurrentColumn;
  return s >= 1 && c >= 1 && PondOutletCount.Contains(s, c) && PondDesignKind.Contains(s, c) &&
         PondCaseCount.Contains(s, c) && PondTankKind.Contains(s, c) && PondHasOutlets.Contains(s, c) &&
         PondOutletMix.Contains(s, c) && PondHfvPrintRows.Contains(s, c) && PondHfvRecalcRows.Contains(s, c);
}

void EnsurePondStepArrays(long steps) {
  if (steps < 1) steps = 1;
  GrowPond4(PondRoutedOutflow, 3, steps);
  GrowPond3(PondCatchmentInfiltration, steps);
  GrowPond3(PondTwoTankReturnFlow, steps);
  GrowPond2(PondRoutingEndCode);
  GrowPond2(PondInflowPeakStep);
  GrowPond2(PondHasTreatedRows);
  GrowPond2(PondRainStepMinutes);
}

void PrepareRoutingArrays(long steps, int caseNo, int items) {
  const int s = CurrentStage, c = CurrentColumn;
  // Checked before any growth, so a call without a selected pond leaves the arrays as they were.
  if (s < 1 || c < 1 || !PondOutletCount.Contains(s, c)) Stop("計算する池が選ばれていません");
  EnsurePondStepArrays(steps);
  EnsureRouteSeries(steps, caseNo);
  {
    vb::Array<Double, 3>& a = RouteOutflowItems;
    // Items and steps are not the last dimension, so growth needs a new array and a copy. From 4 x
    // 100 x 1, a request for 3 items, 150 steps and case 2 gives 4 x 150 x 2.
    if (!a.IsDimensioned() || a.UBound(1) < items || a.UBound(2) < steps || a.UBound(3) < caseNo) {
      vb::Array<Double, 3> b;
      const long u1 = a.IsDimensioned() ? std::max<long>(items, a.UBound(1)) : items;
      const long u2 = a.IsDimensioned() ? std::max<long>(steps, a.UBound(2)) : steps;
      const long u3 = a.IsDimensioned() ? std::max<long>(caseNo, a.UBound(3)) : caseNo;
      b.ReDim(u1, u2, u3);
      if (a.IsDimensioned()) {
        for (long k = 1; k <= a.UBound(3); ++k)
          for (long j = 1; j <= a.UBound(2); ++j)
            for (long i = 1; i <= a.UBound(1); ++i) b(i, j, k) = a(i, j, k);
      }
      a = std::move(b);
    }
  }
  for (auto* a : {&PondMaxDischarge, &PondQohor, &PondMaxInfiltration, &PondMaxLevel, &PondMaxArea, &PondMaxVolume})
    GrowLast(*a, caseNo, "最大値");
  // From here on nothing is grown: these arrays must already reach the pond and its case or step.
  Require(PondCaseEndStep, "PondCaseEndStep", s, c, caseNo);
  Require(PondCaseCutOffMark, "PondCaseCutOffMark", s, c, caseNo);
  Require(PondPeakTime, "PondPeakTime", s, c, caseNo);
  Require(PondPeakTimeShown, "PondPeakTimeShown", s, c, caseNo);
  Require(PondInflowSeries, "PondInflowSeries", s, c, steps);
}

}  // namespace engine
