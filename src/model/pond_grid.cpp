/*
 * Holds the layout of stages and ponds as plain globals and gives the tables their fixed size at
 * program start. ResetPondGrid assigns new tables from the same helpers that the definitions use,
 * so a reset table has the shape it started with. StageBound turns the floating StageCount into a
 * loop limit that these tables can hold.
 */
#include "model/pond_grid.h"

#include <cmath>

#include "model/array_access.h"

namespace model {

namespace {
template <typename T>
vb::Array<T, 2> FixedTable() {
  return Dimensioned<T>(kMaxStages, kMaxPondsPerStage);
}
template <typename T>
vb::Array<T, 1> FixedRow() {
  return Dimensioned<T>(kMaxStages);
}
vb::Array<vb::String, 1> MakeCircledNumbers() {
  vb::Array<vb::String, 1> a;
  a.ReDim(10);
  // The C array counts from 0 and the table from 1, so entry i takes mark i - 1: a(1) is "①" and
  // a(10) is "⑩".
  const char* marks[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
  for (int i = 1; i <= 10; ++i) a(i) = marks[i - 1];
  return a;
}
}  // namespace

vb::Single StageCount = 0;
vb::Array<vb::Integer, 1> StagePondCount = FixedRow<vb::Integer>();
vb::Integer MaxColumns = 0;
vb::Integer CurrentStage = 0;
vb::Integer CurrentColumn = 0;
vb::Integer PondArraysDimensioned = 0;
vb::Integer DesignMode = 0;
vb::Integer RiverLevelConsidered = 0;
vb::Integer InflowFormula = 0;

vb::Array<vb::Integer, 2> PondPresent = FixedTable<vb::Integer>();
vb::Array<vb::Integer, 2> PondIndexAtPosition = FixedTable<vb::Integer>();
vb::Array<vb::Integer, 2> PondPositionOfIndex = FixedTable<vb::Integer>();
vb::Array<vb::String, 2> PondFileNames = FixedTable<vb::String>();
vb::Array<vb::String, 2> PondFileTitles = FixedTable<vb::String>();
vb::Array<vb::String, 2> PondFloodName = FixedTable<vb::String>();
vb::Array<vb::Integer, 2> PondFacilityType = FixedTable<vb::Integer>();
vb::Array<vb::Integer, 2> PondCombinedUse = FixedTable<vb::Integer>();
vb::Array<vb::Single, 2> PondDownstreamArrivalMinutes = FixedTable<vb::Single>();
vb::Array<vb::Integer, 2> PrintPondSelected = FixedTable<vb::Integer>();

vb::Array<vb::Integer, 1> StageTimeStepSource = FixedRow<vb::Integer>();
vb::Array<vb::String, 1> CircledNumbers = MakeCircledNumbers();
vb::Array<vb::String, 1> LateralFloodName = Dimensioned<vb::String>(12);

// Leaves PondArraysDimensioned, DesignMode, RiverLevelConsidered, InflowFormula and CircledNumbers
// as they are.
void ResetPondGrid() {
  // Their start shape too: a test may have dimensioned a fixed table smaller.
  StageCount = 0;
  StagePondCount = FixedRow<vb::Integer>();
  MaxColumns = 0;
  CurrentStage = 0;
  CurrentColumn = 0;
  PondPresent = FixedTable<vb::Integer>();
  PondIndexAtPosition = FixedTable<vb::Integer>();
  PondPositionOfIndex = FixedTable<vb::Integer>();
  PondFileNames = FixedTable<vb::String>();
  PondFileTitles = FixedTable<vb::String>();
  PondFloodName = FixedTable<vb::String>();
  PondFacilityType = FixedTable<vb::Integer>();
  PondCombinedUse = FixedTable<vb::Integer>();
  PondDownstreamArrivalMinutes = FixedTable<vb::Single>();
  PrintPondSelected = FixedTable<vb::Integer>();
  StageTimeStepSource = FixedRow<vb::Integer>();
  LateralFloodName = Dimensioned<vb::String>(12);
}

long StageBound() {
  // Halves to even, as the runtime rounds a Single used as a bound. The range is checked on the
  // floating value: a count no grid holds gives no stages rather than an undefined conversion.
  const double v = std::nearbyint(static_cast<double>(StageCount));
  // A count of 2.5 gives 2, 3.5 gives 4 and 10.5 gives 10, which still passes; 11 or a negative
  // whole number gives 0. A NaN fails both comparisons and also gives 0.
  return v >= 0 && v <= kMaxStages ? static_cast<long>(v) : 0;
}

}  // namespace model
