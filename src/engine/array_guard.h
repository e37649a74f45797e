#pragma once
// Checks and growth of the arrays a routing run writes, so that a run never addresses outside them.
#include <algorithm>
#include <type_traits>

#include "engine/routing_globals.h"

namespace engine {

// The element, or zero when the index lies outside the array (a table the drawing reads need not
// reach every pond or step).
template <typename A, typename... I>
auto At(const A& a, I... idx) -> std::remove_cvref_t<decltype(a(idx...))> {
  return a.Contains(idx...) ? a(idx...) : std::remove_cvref_t<decltype(a(idx...))>{};
}

// Grows the last dimension to at least need, keeping the contents; an array never dimensioned
// stops the calculation.
template <typename T, int R>
void GrowLast(vb::Array<T, R>& a, long need, const char* what) {
  if (!a.IsDimensioned()) Stop(std::string("計算用の配列が準備されていません(") + what + ")");
  if (a.UBound(R) < need) a.ReDimPreserve(need);
}

// Requires every dimension to reach the given index.
template <typename T, int R, typename... I>
void Require(const vb::Array<T, R>& a, const char* what, I... idx) {
  if (!a.Contains(idx...)) Stop(std::string("計算用の配列が準備されていません(") + what + ")");
}

// A two-dimensional engine array grown to at least (u1, u2), contents kept.
template <typename T>
void GrowTo(vb::Array<T, 2>& a, long u1, long u2) {
  if (a.IsDimensioned() && a.UBound(1) >= u1 && a.UBound(2) >= u2) return;
  vb::Array<T, 2> b;
  const long n1 = a.IsDimensioned() ? std::max(u1, a.UBound(1)) : u1;
  const long n2 = a.IsDimensioned() ? std::max(u2, a.UBound(2)) : u2;
  b.ReDim(n1, n2);
  if (a.IsDimensioned()) {
    for (long j = 1; j <= a.UBound(2); ++j)
      for (long i = 1; i <= a.UBound(1); ++i) b(i, j) = a(i, j);
  }
  a = std::move(b);
}

// The four routing series (step, case) grown to one shape of at least (steps, cases), contents
// kept: a loop bounded by any one of them stays inside all four, whoever dimensioned them.
void EnsureRouteSeries(long steps, long cases);

// Clears case k of the four routing series over their whole length.
void ClearRouteSeriesCase(long k);

// Whether the current pond lies inside the per-pond arrays.
bool CurrentPondInArrays();

// The per-pond engine arrays (stage, column[, kind], step) grown to hold the current pond's steps.
void EnsurePondStepArrays(long steps);

// Checks the arrays of the current pond that a single-pond routing of case k over n steps reads
// and writes; grows the engine's own arrays and the case dimension of the per-case results.
void PrepareRoutingArrays(long steps, int caseNo, int items);

}  // namespace engine
