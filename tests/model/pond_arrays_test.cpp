/*
 * Checks how DimensionPondArrays and DimensionRiverArrays size the per-pond arrays from a few
 * globals, and which contents survive when they run again. The tests set those globals through
 * SetGrid, dimension, and then read bounds or values. The arrays are global and outlive a test, so
 * a test has to set up its own grid and not lean on what an earlier one left.
 */
#include <gtest/gtest.h>

#include "model/pond_arrays.h"
#include "model/pond_grid.h"

using namespace model;

namespace {

// Sets the globals that the bounds depend on. The arrays themselves stay as they are until one of
// the dimensioning functions is called.
void SetGrid(int stages, int columns, int designMode, int river, int inflowFormula) {
  StageCount = static_cast<vb::Single>(stages);
  MaxColumns = static_cast<vb::Integer>(columns);
  DesignMode = static_cast<vb::Integer>(designMode);
  RiverLevelConsidered = static_cast<vb::Integer>(river);
  InflowFormula = static_cast<vb::Integer>(inflowFormula);
}

TEST(PondArrays, ListHoldsEveryArrayOfTheGroups) {
  // 9 + 80 + 43 + 88 + 36 + 41 + 74 + 92, section by section
  EXPECT_EQ(PondArrayCount(), 463);
}

TEST(PondArrays, BoundsFollowStageCountAndMaxColumns) {
  SetGrid(3, 2, 2, 1, 1);
  DimensionPondArrays();
  EXPECT_EQ(PondArraysDimensioned, 1);
  EXPECT_EQ(PondTitle.UBound(1), 3);
  EXPECT_EQ(PondTitle.UBound(2), 2);
  EXPECT_EQ(PondOutletType.UBound(3), 11);
  EXPECT_EQ(PondOutletType.UBound(4), 5);
  EXPECT_EQ(PondRouteLevel.UBound(3), 150);
  EXPECT_EQ(PondRrlSqTableS.UBound(4), 3);
  EXPECT_EQ(PondInflowTankLevel.UBound(3), 100);
  EXPECT_EQ(PondRainSeries.UBound(3), 1);
  EXPECT_EQ(PondUnitHydroSeries.UBound(1), 3);
  EXPECT_EQ(PondTitle(3, 2), "");
  EXPECT_EQ(PondOutletHeight(3, 2, 11, 5), 0.0f);
  // One past the bound in turn for stage (4 of 3), column (3 of 2) and the third index of the
  // outlet arrays (12 of 11).
  EXPECT_THROW(PondTitle(4, 1), vb::RuntimeError);
  EXPECT_THROW(PondTitle(1, 3), vb::RuntimeError);
  EXPECT_THROW(PondOutletType(1, 1, 12, 1), vb::RuntimeError);
}

TEST(PondArrays, DimensioningAgainClearsEnteredData) {
  SetGrid(2, 2, 2, 2, 0);
  DimensionPondArrays();
  PondTitle(2, 2) = "池";
  PondSillHeight(1, 2, 11) = 3.5;
  DimensionPondArrays();
  EXPECT_EQ(PondTitle(2, 2), "");
  EXPECT_EQ(PondSillHeight(1, 2, 11), 0.0);
}

TEST(PondArrays, StageArraysAndRecordedRainRowsFromZero) {
  SetGrid(4, 1, 2, 1, 0);
  DimensionPondArrays();
  EXPECT_EQ(RecordedRainComputedRows.LBound(), 0);
  EXPECT_EQ(RecordedRainComputedRows.UBound(), 4);
  // Row 0 is a real element of this array, while its river counterpart starts at 1, so the two
  // cannot share a loop from the same first index.
  RecordedRainComputedRows(0) = 7;
  EXPECT_EQ(RiverRecordedRainComputedRows.LBound(), 1);
  EXPECT_EQ(StageDischargePair.UBound(2), 2);
  EXPECT_EQ(StageGivenInflowTotal.UBound(1), 4);
}

TEST(PondArrays, ChannelSectionsKeptWhenRiverNotConsideredInTarvo1) {
  SetGrid(2, 2, 2, 1, 0);
  DimensionPondArrays();
  ASSERT_EQ(PondChannelSectionName.UBound(4), 1);
  PondChannelSectionName(2, 2, 1, 1) = "No.1";
  PondRiverRunoff(2, 2, 1) = 4.0;
  // The river flag goes from 1 to 2 while the grid grows to 3 by 3. PondTitle follows to 3 stages
  // but the channel arrays keep 2, so their bounds may lag behind StageCount.
  SetGrid(3, 3, 2, 2, 0);
  DimensionPondArrays();
  EXPECT_EQ(PondChannelSectionName.UBound(1), 2);
  EXPECT_EQ(PondChannelSectionName(2, 2, 1, 1), "No.1");
  EXPECT_EQ(PondRiverRunoff(2, 2, 1), 4.0);
  EXPECT_EQ(PondTitle.UBound(1), 3);
}

TEST(PondArrays, ChannelSectionBoundByMode) {
  // Mode 1 gives the section arrays 200 entries, or 100 for the start levels, even with the river
  // flag at 2. Mode 2 with the flag at 1 gives the channel sections a single entry.
  SetGrid(1, 1, 1, 2, 0);
  DimensionPondArrays();
  EXPECT_EQ(PondChannelSectionName.UBound(4), 200);
  EXPECT_EQ(PondLateralPointX.UBound(4), 200);
  EXPECT_EQ(PondCalcSectionName.UBound(4), 200);
  EXPECT_EQ(PondStartSectionLevel.UBound(4), 100);
  EXPECT_EQ(PondChannelInputMode.UBound(3), 1);
  SetGrid(1, 1, 2, 1, 0);
  DimensionPondArrays();
  EXPECT_EQ(PondChannelSectionName.UBound(4), 1);
}

TEST(PondArrays, UnitHydroSeriesKeptUnlessTriangularFormula) {
  SetGrid(1, 1, 2, 2, 1);
  DimensionPondArrays();
  PondUnitHydroSeries.ReDimPreserve(3);
  PondUnitHydroSeries(1, 1, 3) = 2.5;
  // With formula 2 the second dimensioning leaves the series alone, so both the widened third
  // bound of 3 and the value at it remain.
  InflowFormula = 2;
  DimensionPondArrays();
  EXPECT_EQ(PondUnitHydroSeries.UBound(3), 3);
  EXPECT_EQ(PondUnitHydroSeries(1, 1, 3), 2.5);
}

TEST(PondArrays, RiverArraysAgainKeepTheRest) {
  SetGrid(2, 1, 2, 2, 0);
  DimensionPondArrays();
  PondTitle(1, 1) = "keep";
  // The flag has to be set before the call, which then gives the river arrays their bounds from
  // the current grid of 2 stages and 1 column.
  RiverLevelConsidered = 1;
  DimensionRiverArrays();
  EXPECT_EQ(PondTitle(1, 1), "keep");
  EXPECT_EQ(PondRiverCatchmentArea.UBound(1), 2);
  EXPECT_EQ(PondRiverRunoff.UBound(1), 2);
  EXPECT_EQ(PondChannelSectionName.UBound(4), 1);
  EXPECT_EQ(PondRiverBedLevel.UBound(2), 1);
}

TEST(PondArrays, BackupRestoresBoundsAndValues) {
  SetGrid(2, 2, 2, 1, 0);
  DimensionPondArrays();
  PondTitle(2, 1) = "before";
  PondRainSeries.ReDimPreserve(10);
  PondRainSeries(1, 2, 10) = 1.25;
  // The copy is made by the constructor, so this line must stand after the values are set and
  // before the grid shrinks.
  PondArraysBackup backup;
  SetGrid(1, 1, 2, 1, 0);
  DimensionPondArrays();
  backup.Restore();
  EXPECT_EQ(PondTitle(2, 1), "before");
  // Dimensioning alone gives the third index a bound of 1, so reading element 10 shows that the
  // widened bound came back together with the value.
  EXPECT_EQ(PondRainSeries(1, 2, 10), 1.25);
}

TEST(PondGrid, FixedTablesAndCircledNumbers) {
  EXPECT_EQ(PondFileNames.UBound(1), 10);
  EXPECT_EQ(PondFileNames.UBound(2), 10);
  EXPECT_EQ(StagePondCount.UBound(), 10);
  EXPECT_EQ(CircledNumbers(1), "①");
  EXPECT_EQ(CircledNumbers(10), "⑩");
  PondFileNames(10, 10) = "x.dat";
  // The grid shrinks to 1 by 1, yet cell (10, 10) survives: this table has fixed bounds and is
  // cleared by ResetPondGrid, not by dimensioning.
  SetGrid(1, 1, 2, 2, 0);
  DimensionPondArrays();
  EXPECT_EQ(PondFileNames(10, 10), "x.dat");
  ResetPondGrid();
  EXPECT_EQ(PondFileNames(10, 10), "");
}

}  // namespace
