/*
 * Moves or empties everything stored for one cell of the pond network, across arrays of two to
 * five dimensions. The array list in pond_arrays.def is expanded once to copy and once to clear,
 * so an array added there with a POND_ARRAY macro takes part in both. EachCellPair visits the
 * elements of two cells, and MoveCell and ClearCell supply what is done to each.
 * RemoveMarkedPondData builds on MovePondRecord to close the gaps that removed ponds leave.
 */
#include "model/pond_move.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/main_window_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"

namespace model {

namespace {

// The first two dimensions are stage and column in every array handled here. Only these are
// checked, because the loops over the other dimensions take their limits from the array itself.
template <class T, int R>
bool CellsReachable(const vb::Array<T, R>& a, long s, long from, long to) {
  // Must come first: the bounds below mean something only for a dimensioned array.
  if (!a.IsDimensioned()) return false;
  if (s < a.LBound(1) || s > a.UBound(1)) return false;
  for (long c : {from, to})
    if (c < a.LBound(2) || c > a.UBound(2)) return false;
  return true;
}

// Calls f(element of cell (s, to), element of cell (s, from)) for every element of the two cells.
template <class T, class F>
void EachCellPair(vb::Array<T, 2>& a, long s, long from, long to, F f) {
  if (CellsReachable(a, s, from, to)) f(a(s, to), a(s, from));
}

template <class T, class F>
void EachCellPair(vb::Array<T, 3>& a, long s, long from, long to, F f) {
  if (!CellsReachable(a, s, from, to)) return;
  // The inner bounds are read from the array, so lower bounds other than 1 are covered too.
  for (long i = a.LBound(3); i <= a.UBound(3); ++i) f(a(s, to, i), a(s, from, i));
}

template <class T, class F>
void EachCellPair(vb::Array<T, 4>& a, long s, long from, long to, F f) {
  if (!CellsReachable(a, s, from, to)) return;
  for (long i = a.LBound(3); i <= a.UBound(3); ++i)
    for (long j = a.LBound(4); j <= a.UBound(4); ++j) f(a(s, to, i, j), a(s, from, i, j));
}

template <class T, class F>
void EachCellPair(vb::Array<T, 5>& a, long s, long from, long to, F f) {
  if (!CellsReachable(a, s, from, to)) return;
  for (long i = a.LBound(3); i <= a.UBound(3); ++i)
    for (long j = a.LBound(4); j <= a.UBound(4); ++j)
      for (long k = a.LBound(5); k <= a.UBound(5); ++k) f(a(s, to, i, j, k), a(s, from, i, j, k));
}

template <class T, int R>
void MoveCell(vb::Array<T, R>& a, long s, long from, long to) {
  EachCellPair(a, s, from, to, [](T& target, const T& source) { target = source; });
}

template <class T, int R>
void ClearCell(vb::Array<T, R>& a, long s, long c) {
  // Source and target are the same cell here; the source is ignored and each element becomes T{},
  // which is 0 for a number.
  EachCellPair(a, s, c, c, [](T& v, const T&) { v = T{}; });
}

// The values of a cell that belong to the network rather than to the pond's data: the results
// shown on the network, the hydrograph output and hand-over settings, the automatic design's state.
bool NetworkValueOfCell(std::string_view name) {
  // These names are compared with the text of the array names in pond_arrays.def. An array renamed
  // there but not here would no longer match and would be cleared with the pond's data.
  static constexpr std::string_view kept[] = {
      "PondNetworkInflow",  "PondNetworkDischarge",   "PondNetworkInfiltration", "PondHydroFileOutput",
      "PondHydroOutputEndMinutes", "PondAdoptedCase", "PondAutoCalcState",       "PondAutoCalcMenuFlags",
      "PondGivenHydrograph", "PondGivenHydrographCount", "PondGivenInflowSeries"};
  return std::find(std::begin(kept), std::end(kept), name) != std::end(kept);
}

// The hydrograph the cell's pond handed the next stage at its last calculation.
bool HandOverOfCell(std::string_view name) {
  // Both names also stand in NetworkValueOfCell, so they are kept unless ClearPondRecord lifts
  // that protection. PondGivenHydrograph is not named here and therefore stays in every case.
  return name == "PondGivenInflowSeries" || name == "PondGivenHydrographCount";
}

// The choices made for the pond's outlets, by their numbers: they mean something for the pond's own
// data only.
bool OutletChoiceOfCell(std::string_view name) { return name == "PondHydroOutputItems"; }

}  // namespace

void MovePondRecord(long stage, long from, long to) {
  if (from == to) return;
#define POND_ARRAY2(g, name, T) MoveCell(name, stage, from, to);
#define POND_ARRAY3(g, name, T, a) MoveCell(name, stage, from, to);
#define POND_ARRAY4(g, name, T, a, b) MoveCell(name, stage, from, to);
#define POND_ARRAY5(g, name, T, a, b, c) MoveCell(name, stage, from, to);
// Arrays held per stage have no column to move, so their entries in the list expand to nothing.
#define STAGE_ARRAY1(g, name, T, lower)
#define STAGE_ARRAY2(g, name, T, a)
#include "model/pond_arrays.def"
#include "model/pond_arrays_undef.inc"
  // the fixed tables of the network cell
  MoveCell(PondFileNames, stage, from, to);
  MoveCell(PondFileTitles, stage, from, to);
  MoveCell(PondFloodName, stage, from, to);
  MoveCell(PondFacilityType, stage, from, to);
  MoveCell(PondCombinedUse, stage, from, to);
  MoveCell(PondDownstreamArrivalMinutes, stage, from, to);
  MoveCell(PrintPondSelected, stage, from, to);
  MoveCell(PondHydroOutputCase, stage, from, to);
}

void ClearPondRecord(long stage, long column, bool ownFileAgain, bool computedHandOver) {
  // With computedHandOver set, a different file gives true and the hand-over goes; the cell's own
  // file read again gives false and it stays.
  const bool handOverGoes = computedHandOver && !ownFileAgain;
// An array is cleared when it is no network value, or is part of a hand-over that goes, unless it
// holds outlet choices and the own file is read again. #name passes the array's name as text to
// these tests. The higher ranks reuse this macro because ClearCell picks the loop by the array's
// type.
#define POND_ARRAY2(g, name, T)                                                                       \
  if ((!NetworkValueOfCell(#name) || (handOverGoes && HandOverOfCell(#name))) &&                     \
      !(ownFileAgain && OutletChoiceOfCell(#name)))                                                  \
    ClearCell(name, stage, column);
#define POND_ARRAY3(g, name, T, a) POND_ARRAY2(g, name, T)
#define POND_ARRAY4(g, name, T, a, b) POND_ARRAY2(g, name, T)
#define POND_ARRAY5(g, name, T, a, b, c) POND_ARRAY2(g, name, T)
#define STAGE_ARRAY1(g, name, T, lower)
#define STAGE_ARRAY2(g, name, T, a)
#include "model/pond_arrays.def"
#include "model/pond_arrays_undef.inc"
}

bool RemoveMarkedPondData(const vb::Array<vb::Integer, 2>& marks) {
  bool any = false;
  const long stages = StageBound();
  for (long s = 1; s <= stages && s <= kMaxStages; ++s) {
    const long n = StagePondCount(s);
    // Runs from the last pond to the first, so a removal shifts only ponds already examined and
    // index i still matches PondPositionOfIndex, which is not updated here.
    for (long i = std::min<long>(n, kMaxPondsPerStage); i >= 1; --i) {
      const long p = PondPositionOfIndex(s, i);
      // Marks are kept by position while the data lies by index, hence the lookup. The range test
      // stands before marks(s, p) so that an unset position of 0 is never used as a subscript.
      if (p < 1 || p > kMaxPondsPerStage || marks(s, p) != 1) continue;
      any = true;
      // With ponds A B C D and marks on B and C, i = 3 gives A B D D, then i = 2 gives A D D D.
      // Cells 1 and 2 hold the remaining ponds; the cells behind them keep old copies, and
      // StagePondCount is unchanged.
      for (long j = i; j <= n - 1; ++j) MovePondRecord(s, j + 1, j);
    }
  }
  return any;
}

}  // namespace model
