#include "engine/array_guard.h"

namespace engine {

namespace {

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

}  // namespace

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
  if (s < 1 || c < 1 || !PondOutletCount.Contains(s, c)) Stop("計算する池が選ばれていません");
  EnsurePondStepArrays(steps);
  GrowTo(RouteOutflowSeries, steps, caseNo);
  GrowTo(RouteLevelSeries, steps, caseNo);
  GrowTo(RouteAreaSeries, steps, caseNo);
  GrowTo(RouteStorageSeries, steps, caseNo);
  {
    vb::Array<Double, 3>& a = RouteOutflowItems;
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
  Require(PondCaseEndStep, "PondCaseEndStep", s, c, caseNo);
  Require(PondCaseCutOffMark, "PondCaseCutOffMark", s, c, caseNo);
  Require(PondPeakTime, "PondPeakTime", s, c, caseNo);
  Require(PondPeakTimeShown, "PondPeakTimeShown", s, c, caseNo);
  Require(PondInflowSeries, "PondInflowSeries", s, c, steps);
}

}  // namespace engine
