// Level tables of one pond for the routing of one assumed case.
#include "engine/routing_preparation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/driver_state.h"

namespace engine {

using namespace model;

namespace {

// Grows the three route tables together but tests only the level table, so their row bounds must
// stay equal. It never shrinks them.
void EnsureRouteRows(Integer s, Integer c, long rows) {
  (void)s;
  (void)c;
  if (PondRouteLevel.UBound(3) < rows) {
    PondRouteLevel.ReDimPreserve(rows);
    PondRouteArea.ReDimPreserve(rows);
    PondRouteVolume.ReDimPreserve(rows);
  }
}

}  // namespace

// Adds one row above the working table's top so that routing can look up levels beyond it. The
// original count is saved in PondHfvPrintRows first, which is what lets the dispatcher undo the
// extension. It must run before PreparePondStorageArrays, which copies the extended table.
void PreparePondRoutingInputs() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = PondHfvRecalcRows(s, c);
  const Integer m = PondOutletCount(s, c);
  PondHfvPrintRows(s, c) = n;
  if (m == 0) return;
  if (n < 1) throw DriverStop{"水位-面積-容量表がありません"};
  // Row n + 1 is written below, so a table that already fills the array is refused.
  if (n >= PondWorkLevel.UBound(3))
    throw DriverStop{"水位-面積-容量表の行数が多すぎます（" + std::to_string(PondWorkLevel.UBound(3) - 1) +
                     "行まで）"};

  const Double T = PondWorkLevel(s, c, n);
  const Double S = PondCalcSillHeight(s, c, m + 1);
  PondRouteTopLevel(s, c) = (R3(T) > R3(S)) ? T : S;

  const Integer method = PondHvInputMethod(s, c);
  if (method == 1) {
    const Double A = PondWorkArea(s, c, n);
    // Circumference of a circle of the same area: 100 gives about 35.45. An area of 0 leaves the
    // stored value as it was.
    if (A > 0) PondEquivalentPerimeter(s, c) = 2 * std::sqrt(A * 3.1415);
  } else {
    PondEquivalentPerimeter(s, c) = 100;
  }

  Integer rows = n + 1;
  PondWorkLevel(s, c, rows) = PondRouteTopLevel(s, c) + 0.5;
  if (method == 1) {
    PondWorkArea(s, c, rows) = PondWorkArea(s, c, n);
  } else {
    Integer k = 0;
    // Extends the volume along the slope of the top two rows, or of rows n and n - 2 when the top
    // two share a level, which would divide by 0. Levels 3 and 4 with volumes 100 and 150 give 175
    // at 4.5. If neither pair rises, the extra row is withdrawn.
    if (n >= 2 && PondWorkLevel(s, c, n) > PondWorkLevel(s, c, n - 1)) k = 2;
    else if (n >= 3 && PondWorkLevel(s, c, n) > PondWorkLevel(s, c, n - 2)) k = 3;
    if (k == 0) {
      PondWorkLevel(s, c, rows) = 0;
      rows = n;
    } else {
      const Integer j = n + 1 - k;
      const Double slope = (PondWorkVolume(s, c, n) - PondWorkVolume(s, c, j)) /
                           (PondWorkLevel(s, c, n) - PondWorkLevel(s, c, j));
      PondWorkVolume(s, c, rows) =
          PondWorkVolume(s, c, n) + slope * (PondWorkLevel(s, c, rows) - PondWorkLevel(s, c, n));
    }
  }
  PondHfvRecalcRows(s, c) = rows;

  if (method == 1) {
    // Volumes are rebuilt from the areas after the extension, so the added row gets one too: a
    // rise of 0.5 between areas 100 and 120 adds 55.
    PondWorkVolume(s, c, 1) = 0;
    for (Integer i = 2; i <= rows; ++i) {
      const Double D = R3(PondWorkLevel(s, c, i) - PondWorkLevel(s, c, i - 1));
      PondWorkVolume(s, c, i) =
          PondWorkVolume(s, c, i - 1) + D * (PondWorkArea(s, c, i) + PondWorkArea(s, c, i - 1)) * 0.5;
    }
  }
}

// Expects the working levels in route rows 1 to n. It appends the evenly pitched levels, sorts
// them all, then fills area and volume afresh, because the sort moves levels only.
void MergeRouteTablePitchLevels(Integer n) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer pitchRows = std::max<Integer>(PondLevelTableExtraRows(s, c), 0);
  const long N = static_cast<long>(n) + pitchRows;
  EnsureRouteRows(s, c, N);
  Integer duplicates = 0;
  for (Integer k = 1; k <= pitchRows; ++k) {
    const Double level = R3(PondWorkLevel(s, c, 1) + static_cast<Single>(k * PondLevelPitch(s, c)));
    bool dup = false;
    for (Integer i = 1; i <= n; ++i)
      if (PondWorkLevel(s, c, i) == level) dup = true;
    // A pitch level already in the table gets 99999 so that it sorts to the end, where it is
    // cleared: 3 table rows and 4 pitch rows with one duplicate leave 6 rows.
    PondRouteLevel(s, c, n + k) = dup ? 99999 : level;
    if (dup) ++duplicates;
  }
  std::vector<Double> levels;
  for (long j = 1; j <= N; ++j) levels.push_back(PondRouteLevel(s, c, j));
  std::sort(levels.begin(), levels.end());
  for (long j = 1; j <= N; ++j) PondRouteLevel(s, c, j) = levels[j - 1];
  for (long j = N - duplicates + 1; j <= N; ++j) PondRouteLevel(s, c, j) = 0;
  const long rows = N - duplicates;
  PondHqvRowCount(s, c) = static_cast<Integer>(rows);

  PondRouteVolume(s, c, 1) = 0;
  PondRouteArea(s, c, 1) = PondWorkArea(s, c, 1);
  Integer lastTaken = 1;
  for (long j = 2; j <= rows; ++j) {
    const Double L = PondRouteLevel(s, c, j);
    for (Integer i = 2; i <= n; ++i) {
      // Two working rows may share a level where the area jumps. Requiring i to pass lastTaken
      // gives them to successive route rows in order instead of using the first twice.
      if (L == PondWorkLevel(s, c, i) && i > lastTaken) {
        PondRouteArea(s, c, j) = PondWorkArea(s, c, i);
        PondRouteVolume(s, c, j) = PondWorkVolume(s, c, i);
        lastTaken = i;
        break;
      }
      const Double lo = PondWorkLevel(s, c, i - 1), hi = PondWorkLevel(s, c, i);
      if (lo < L && L < hi) {
        const Double r = (L - lo) / (hi - lo);
        const Double a0 = PondWorkArea(s, c, i - 1), a1 = PondWorkArea(s, c, i);
        // A bottom of no area (0 m² at the lowest level) interpolates as any other row: the sort
        // moved only the levels, so a row left alone would keep the area of another level.
        if (a0 >= 0 && a1 >= 0) {
          // Interpolates the square root of the area, as for evenly sloping sides: halfway between
          // 100 and 400 it gives 15 * 15 = 225, not 250.
          const Double root = std::sqrt(a0) + r * (std::sqrt(a1) - std::sqrt(a0));
          PondRouteArea(s, c, j) = root * root;
        } else {
          PondRouteArea(s, c, j) = 0;
        }
        const Double D = R3(L - lo);
        PondRouteVolume(s, c, j) =
            PondWorkVolume(s, c, i - 1) + D * (PondRouteArea(s, c, j) + a0) * 0.5;
        break;
      }
    }
    PondRouteLevel(s, c, j) = R3(PondRouteLevel(s, c, j));
    PondRouteArea(s, c, j) = R3(PondRouteArea(s, c, j));
    PondRouteVolume(s, c, j) = R3(PondRouteVolume(s, c, j));
  }
}

void PreparePondStorageArrays() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer n = PondHfvRecalcRows(s, c);
  const Integer method = PondHvInputMethod(s, c);
  EnsureRouteRows(s, c, n);
  // The routing table is built from the working table alone: rows a former run inserted, widened
  // or left above the table's top would make each run start from the last one's table.
  for (long i = 1; i <= PondRouteLevel.UBound(3); ++i) {
    PondRouteLevel(s, c, i) = 0;
    PondRouteArea(s, c, i) = 0;
    PondRouteVolume(s, c, i) = 0;
  }
  for (Integer i = 1; i <= n; ++i) {
    PondRouteLevel(s, c, i) = PondWorkLevel(s, c, i);
    if (method == 1) PondRouteArea(s, c, i) = PondWorkArea(s, c, i);
    PondRouteVolume(s, c, i) = PondWorkVolume(s, c, i);
  }
  // These cases use the working rows as they are. The row count must be set before the level
  // tables are prepared; on the other path the merge sets it.
  if (method == 2 || (method == 1 && PondVolumePitchMode(s, c) == 1)) {
    PondHqvRowCount(s, c) = n;
    PreparePondLevelTables();
    return;
  }

  MergeRouteTablePitchLevels(n);
  PreparePondLevelTables();
}

}  // namespace engine
