/*
 * Chooses one orifice case of a pond and settles the per-case selection marks for printing.
 * SelectOptimumOrificeCase first marks the best cases under four criteria, then walks the three
 * ordered ones until one decides; MarkAdoptedCaseForPrint picks one case and rewrites the marks.
 * Both take the case count from CasesOf. The working tables are shared by all calls of the choice,
 * so two of them must not overlap.
 */
#include "model/case_selection.h"

#include <algorithm>

#include "model/pond_arrays.h"

namespace model {

using vb::Integer;

Integer OptimumCaseOrder2 = 0;
Integer OptimumCaseOrder3 = 0;
Integer OptimumCaseOrder4 = 0;

namespace {

// Working tables of the choice: marks per criterion and case, and marks per criterion.
int g_marks[4][5];
int g_markCounts[4];

template <typename A>
double CaseValue(const A& a, long s, long c, long k) {
  return a.Contains(s, c, k) ? static_cast<double>(a(s, c, k)) : 0.0;
}

// Cases of a pond as the per-case tables can hold them.
long CasesOf(long s, long c) {
  if (!PondCaseCount.Contains(s, c)) return 0;
  // The five columns of g_marks set the real limit: kSectionCases must not exceed 5.
  return std::clamp<long>(PondCaseCount(s, c), 0, kSectionCases);
}

}  // namespace

Integer SelectOptimumOrificeCase(Integer& stage, Integer& column) {
  const long s = stage, c = column;
  for (auto& row : g_marks) std::fill(std::begin(row), std::end(row), 0);
  std::fill(std::begin(g_markCounts), std::end(g_markCounts), 0);
  const long n = CasesOf(s, c);
  if (n == 0) return 0;

  for (int code = 1; code <= 4; ++code) {
    auto value = [&](long k) {
      switch (code) {
        case 1:
        case 2:
          return CaseValue(PondMaxDischarge, s, c, k);
        case 3:
          return CaseValue(PondMaxLevel, s, c, k);
        default:
          return CaseValue(PondPeakTimeShown, s, c, k);
      }
    };
    double extreme = value(1);
    // Only code 1 looks for the largest value; code 2 takes the smallest discharge, 3 the lowest
    // level and 4 the smallest peak time.
    for (long k = 2; k <= n; ++k) extreme = code == 1 ? std::max(extreme, value(k)) : std::min(extreme, value(k));
    for (long k = 1; k <= n; ++k) {
      if (value(k) == extreme) {
        g_marks[code - 1][k - 1] = 1;
        ++g_markCounts[code - 1];
      }
    }
  }

  const Integer order[3] = {OptimumCaseOrder2, OptimumCaseOrder3, OptimumCaseOrder4};
  for (int i = 1; i <= 3; ++i) {
    const int code = order[i - 1];
    if (code < 1 || code > 4) continue;  // an unset criterion decides nothing
    for (long k = 1; k <= n; ++k) {
      if (g_marks[code - 1][k - 1] != 1) continue;
      // A criterion decides when one case alone holds its best value; the third takes its first
      // marked case even on a tie.
      if (g_markCounts[code - 1] == 1 || i == 3) return static_cast<Integer>(k);
    }
  }
  return 1;
}

Integer MarkAdoptedCaseForPrint() {
  const long s = CurrentStage, c = CurrentColumn;
  const long n = CasesOf(s, c);
  auto selected = [&](long k) {
    return k >= 1 && k <= n && PondCaseSelected.Contains(s, c, k) && PondCaseSelected(s, c, k) == 1;
  };
  long r = 1;
  if (n > 1) {
    const long adopted = PondAdoptedCase.Contains(s, c) ? PondAdoptedCase(s, c) : 0;
    const long optimal = PondOptimalCase.Contains(s, c) ? PondOptimalCase(s, c) : 0;
    // The adopted case counts only while it is marked 1, then the optimal case on the same
    // condition, and otherwise case 1. With no cases the result is also 1.
    if (selected(adopted)) {
      r = adopted;
    } else if (selected(optimal)) {
      r = optimal;
    }
  }
  for (long k = 1; k <= n; ++k) {
    if (PondCaseSelected.Contains(s, c, k)) PondCaseSelected(s, c, k) = k == r ? 1 : 2;
  }
  return static_cast<Integer>(r);
}

}  // namespace model
