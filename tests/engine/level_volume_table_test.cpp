/*
 * Drives the level-area-volume table of pond (1, 1) through entry, the copy to a working table,
 * the rebuild above the sediment, automatic creation and row edits. The engine keeps its state in
 * shared arrays with rows counted from 1, so a test enters a table, sets the sediment, calls the
 * engine and reads the arrays back. The copy has to follow the entry, since the rebuilt rows are
 * read from the working table. Several tests plant a value beforehand to show whether a call wrote
 * to it.
 */
#include "engine/level_volume_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace enginetest {
namespace {

// The three columns are parallel. An empty area or volume column means that it is not typed and
// stays 0, while a filled one needs as many values as level.
struct Rows {
  std::vector<double> level, area, volume;
};

class LevelVolumeTable : public PondFixture {
 protected:
  void SetUp() override {
    PondFixture::SetUp();
    // The automatic table takes its bottom from slot 1 and its top from slot 11, with a last row 1
    // m higher: 10, 12 and 13.
    PondSillHeight(1, 1, 1) = 10.0;
    PondSillHeight(1, 1, 11) = 12.0;
    PondBottomLevel(1, 1) = 0;
    PondBottomArea(1, 1) = 0;
    PondBottomVolume(1, 1) = 0;
  }
  void Enter(int method, const Rows& r) {
    PondHvInputMethod(1, 1) = method;
    // The full 100 rows are cleared, so a second Enter in one test leaves nothing of a longer
    // first table.
    for (long i = 1; i <= 100; ++i) PondHfvLevel(1, 1, i) = PondHfvArea(1, 1, i) = PondHfvVolume(1, 1, i) = 0;
    for (size_t i = 0; i < r.level.size(); ++i) {
      PondHfvLevel(1, 1, i + 1) = r.level[i];
      if (!r.area.empty()) PondHfvArea(1, 1, i + 1) = r.area[i];
      if (!r.volume.empty()) PondHfvVolume(1, 1, i + 1) = r.volume[i];
    }
    PondHfvInputRows(1, 1) = static_cast<Integer>(r.level.size());
    // Method 1 types areas and needs its volumes computed before the copy. With method 2 the
    // volumes are the typed data and must not be recomputed.
    if (method == 1) RecomputeLevelTableVolumes(false, PondHfvInputRows(1, 1));
    CopyEnteredToWorkingTable();
  }
  Rows Working() const {
    Rows w;
    // Reads just the counted rows, so comparing the sizes also checks how many rows a rebuild
    // produced.
    for (long i = 1; i <= PondHfvRecalcRows(1, 1); ++i) {
      w.level.push_back(PondWorkLevel(1, 1, i));
      w.area.push_back(PondWorkArea(1, 1, i));
      w.volume.push_back(PondWorkVolume(1, 1, i));
    }
    return w;
  }
  void Sediment(double s, double masu) {
    PondSedimentVolume(1, 1) = s;
    PondMasuInnerArea(1, 1) = masu;
  }
};

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want) {
  // A size mismatch ends this helper before the loop could index past the shorter vector; the
  // calling test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-7) << "row " << i + 1;
}

TEST_F(LevelVolumeTable, RowVolumesFollowTheRoundedLevelDifference) {
  Enter(1, {{10, 10, 11}, {0, 100, 200}, {}});
  EXPECT_EQ(PondHfvVolume(1, 1, 1), 0);
  EXPECT_EQ(PondHfvVolume(1, 1, 2), 0);
  // The mean of areas 100 and 200 over 1 m gives 150. Row 2 adds nothing because its level equals
  // row 1's.
  EXPECT_EQ(PondHfvVolume(1, 1, 3), 150);
  Enter(1, {{10, 10.0006}, {100, 100}, {}});
  EXPECT_EQ(PondHfvVolume(1, 1, 1), 0);
  // The difference 0.0006 rounds to 0.001, and 100 * 0.001 = 0.1; unrounded it would be 0.06.
  EXPECT_NEAR(PondHfvVolume(1, 1, 2), 0.1, 1e-12);
}

TEST_F(LevelVolumeTable, CopyClearsEnteredRowsBehindTheTable) {
  Enter(1, {{10, 11, 12, 13}, {100, 200, 300, 400}, {}});
  PondHfvInputRows(1, 1) = 3;
  CopyEnteredToWorkingTable();
  EXPECT_EQ(PondHfvLevel(1, 1, 4), 0);
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 3);
  EXPECT_EQ(PondWorkLevel(1, 1, 3), 12);
  EXPECT_EQ(PondWorkLevel(1, 1, 4), 0);
}

TEST_F(LevelVolumeTable, BottomByAreaAboveRowTwoIsTheLastLevelWithinTheVolume) {
  Enter(1, {{10, 11, 12}, {100, 200, 300}, {}});
  ASSERT_EQ(PondHfvVolume(1, 1, 3), 400);
  Sediment(200, 1);
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::Rebuilt);
  // Volume 150 at level 11 leaves 50 to fill. The square root of the area runs linearly between
  // the rows, in steps of 0.001: a depth of 0.237 holds 49.99 and 0.238 holds 50.21. The level
  // stays at 11.237, while the area 221.968 is the one at 11.238.
  EXPECT_DOUBLE_EQ(PondBottomLevel(1, 1), 11.237);
  EXPECT_DOUBLE_EQ(PondBottomArea(1, 1), 221.968);
  const Rows w = Working();
  // A bottom between two entered levels appears twice, first with the area below it and then with
  // the pond's own, so three rows become five.
  ExpectNear(w.level, {10, 11, 11.237, 11.237, 12});
  ExpectNear(w.area, {1, 1, 1, 221.968, 300});
  // Below the bottom the volume is area 1 times depth, 1.237 in total. The last row adds 0.763 *
  // (221.968 + 300) / 2 = 199.130792.
  ExpectNear(w.volume, {0, 1, 1.237, 1.237, 200.367792});
  // The rebuild starts from the entered table every time.
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::Rebuilt);
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 5);
}

TEST_F(LevelVolumeTable, BottomByAreaInRowTwoIsTheFirstLevelPastTheVolume) {
  Enter(1, {{10, 11, 12}, {100, 200, 300}, {}});
  Sediment(100, 0);
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::Rebuilt);
  // Here a depth of 0.739 holds 99.98 and 0.74 holds 100.16, so the level is the one past the
  // volume of 100.
  EXPECT_DOUBLE_EQ(PondBottomLevel(1, 1), 10.74);
  EXPECT_DOUBLE_EQ(PondBottomArea(1, 1), 170.699);
  const Rows w = Working();
  ExpectNear(w.level, {10, 10.74, 10.74, 11, 12});
  ExpectNear(w.area, {0, 0, 170.699, 200, 300});
}

TEST_F(LevelVolumeTable, BottomOnAnEnteredLevelAddsOneRow) {
  Enter(1, {{10, 11, 12}, {100, 200, 300}, {}});
  Sediment(400, 2);
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::Rebuilt);
  EXPECT_DOUBLE_EQ(PondBottomLevel(1, 1), 12);
  const Rows w = Working();
  // The sediment equals the volume of the last row, which still counts as a bracket. Level 12 is
  // already there, so a single row is added for the change of area.
  ExpectNear(w.level, {10, 11, 12, 12});
  ExpectNear(w.area, {2, 2, 2, 300});
  ExpectNear(w.volume, {0, 2, 4, 4});
}

TEST_F(LevelVolumeTable, BottomByVolumeInterpolatesLinearly) {
  Enter(2, {{5, 6, 7}, {}, {0, 100, 300}});
  PondSillHeight(1, 1, 1) = 5;
  Sediment(200, 2);
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::Rebuilt);
  // (200 - 100) / (300 - 100) = 0.5 of the way from 6 to 7.
  EXPECT_DOUBLE_EQ(PondBottomLevel(1, 1), 6.5);
  EXPECT_DOUBLE_EQ(PondBottomVolume(1, 1), 200);
  const Rows w = Working();
  ExpectNear(w.level, {5, 6, 6.5, 7});
  // Rows up to the bottom hold area 2 times depth; above it the entered volume less the sediment
  // remains, 300 - 200 = 100.
  ExpectNear(w.volume, {0, 2, 3, 100});

  // On an entered level the table keeps its rows.
  Sediment(100, 2);
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::Rebuilt);
  const Rows e = Working();
  ExpectNear(e.level, {5, 6, 7});
  ExpectNear(e.volume, {0, 2, 200});
}

TEST_F(LevelVolumeTable, NothingChangesWithoutSedimentOrWithoutABracket) {
  Enter(1, {{10, 11, 12}, {100, 200, 300}, {}});
  PondBottomLevel(1, 1) = 9.5;
  // Sediment of 0 or a negative inner area stops the run before it starts. An inner area of 0 is
  // accepted, as other tests here show.
  for (auto [s, masu] : {std::pair{0.0, 1.0}, std::pair{200.0, -1.0}}) {
    Sediment(s, masu);
    EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::NotRun);
  }
  Sediment(500, 1);  // above the last volume
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::NoBracket);
  EXPECT_EQ(PondBottomLevel(1, 1), 9.5);
  ExpectNear(Working().level, {10, 11, 12});
}

TEST_F(LevelVolumeTable, EqualBracketVolumesKeepThePreviousBottom) {
  Enter(2, {{5, 6, 7}, {}, {50, 50, 100}});
  PondSillHeight(1, 1, 1) = 5;
  PondBottomLevel(1, 1) = 6.0004;
  Sediment(50, 0);
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::Rebuilt);
  // With 50 in both rows the interpolation would divide by zero, so the earlier level stays,
  // rounded from 6.0004 to 6. That is an entered level, so no row is added.
  EXPECT_DOUBLE_EQ(PondBottomLevel(1, 1), 6);
  EXPECT_DOUBLE_EQ(PondBottomVolume(1, 1), 50);
  ExpectNear(Working().volume, {0, 0, 50});
}

TEST_F(LevelVolumeTable, ZeroAreaBracketStillInterpolates) {
  // The previous call's area must not leak into a bracket that starts at an area of 0.
  Enter(1, {{10, 11}, {0, 100}, {}});
  PondBottomArea(1, 1) = 5000;
  Sediment(10, 0);
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::Rebuilt);
  // Area (t*10)^2 over the depth t: t^3*100/2 passes 10 at t = 0.585.
  EXPECT_DOUBLE_EQ(PondBottomLevel(1, 1), 10.585);
  EXPECT_NEAR(PondBottomArea(1, 1), 34.2225, 0.001);
}

TEST_F(LevelVolumeTable, ARebuildPastOneHundredRowsIsRefused) {
  Rows r;
  for (int i = 0; i < 100; ++i) {
    r.level.push_back(10 + i);
    r.area.push_back(100);
  }
  Enter(1, r);
  // Volume 150 lies between the 100 at level 11 and the 200 at level 12, so two rows would be
  // added to the 100. The refusal must leave the bottom and the working table untouched.
  Sediment(150, 1);
  PondBottomLevel(1, 1) = 3;
  EXPECT_EQ(ComputeHfvVolumes(), HfvRecalcResult::TooManyRows);
  EXPECT_EQ(PondBottomLevel(1, 1), 3);
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 100);
  EXPECT_EQ(PondWorkLevel(1, 1, 2), 11);
}

TEST_F(LevelVolumeTable, AutomaticTableIsACylinderOfTheSimpleVolume) {
  Enter(1, {{10, 11, 12, 13}, {1, 2, 3, 4}, {}});
  struct Case {
    double volume, area, v2, v3;
  };
  // 1000 over the depth 12 - 10 gives area 500. The volume 1001 would give 500.5, and checks that
  // whole numbers are stored.
  for (const Case& k : {Case{1000, 500, 1000, 1500}, Case{1001, 500, 1000, 1501}}) {
    LastSimpleVolume = k.volume;
    EXPECT_EQ(CreateHfvTableFromSimpleVolume(), HfvAutoResult::Created);
    EXPECT_EQ(PondHfvInputRows(1, 1), 3);
    const Rows w = Working();
    ExpectNear(w.level, {10, 12, 13});
    ExpectNear(w.area, {k.area, k.area, k.area});
    ExpectNear(w.volume, {0, k.v2, k.v3});
    // The four rows entered before are replaced by three, and the fourth is cleared.
    EXPECT_EQ(PondHfvLevel(1, 1, 4), 0);
  }
}

TEST_F(LevelVolumeTable, AutomaticTableOfAPondWithoutOutletsSpansBedToCrest) {
  DesignMode = 1;
  DimensionPondArrays();
  PondHasOutlets(1, 1) = 2;
  PondRiverBedLevel(1, 1) = 4.0F;
  PondSideWeirCrestHeight(1, 1) = 6.0F;
  LastSimpleVolume = 300;
  // Bed 4 and crest 6 replace the sills as bounds: 300 / 2 = 150, and the last level is 6 + 1 = 7.
  EXPECT_TRUE(HfvAutoTableBounds().riverBed);
  EXPECT_EQ(CreateHfvTableFromSimpleVolume(), HfvAutoResult::Created);
  EXPECT_EQ(PondHfvLevel(1, 1, 1), 4);
  EXPECT_EQ(PondHfvLevel(1, 1, 3), 7);
  EXPECT_EQ(PondHfvArea(1, 1, 1), 150);
}

TEST_F(LevelVolumeTable, AutomaticTableNeedsTheTopAboveTheBottom) {
  Enter(1, {{10, 11}, {1, 2}, {}});
  LastSimpleVolume = 1000;
  // A top equal to the bottom is refused as well as a lower one, since the depth is the divisor,
  // and the entered rows stay.
  for (double top : {10.0, 9.0}) {
    PondSillHeight(1, 1, 11) = top;
    EXPECT_EQ(CreateHfvTableFromSimpleVolume(), HfvAutoResult::NoDepth);
    EXPECT_EQ(PondHfvInputRows(1, 1), 2);
  }
}

TEST_F(LevelVolumeTable, InsertAndDeleteKeepTheRowCountWithinTheGrid) {
  Enter(1, {{10, 11, 12}, {1, 2, 3}, {}});
  EXPECT_TRUE(InsertEnteredTableRow(0));  // before any row was chosen: row 1
  EXPECT_EQ(PondHfvInputRows(1, 1), 4);
  EXPECT_EQ(PondHfvLevel(1, 1, 1), 0);
  EXPECT_EQ(PondHfvLevel(1, 1, 4), 12);
  EXPECT_TRUE(DeleteEnteredTableRow(4));
  EXPECT_EQ(PondHfvInputRows(1, 1), 3);
  EXPECT_EQ(PondHfvLevel(1, 1, 4), 0);
  EXPECT_FALSE(InsertEnteredTableRow(5));  // below the table
  EXPECT_FALSE(DeleteEnteredTableRow(5));
  EXPECT_EQ(PondHfvInputRows(1, 1), 3);

  PondHfvInputRows(1, 1) = 0;
  EXPECT_FALSE(DeleteEnteredTableRow(0));
  EXPECT_EQ(PondHfvInputRows(1, 1), 0);
  PondHfvInputRows(1, 1) = 100;
  // A full grid of 100 rows refuses an insertion, just as an empty table refuses a deletion.
  EXPECT_FALSE(InsertEnteredTableRow(50));
  EXPECT_EQ(PondHfvInputRows(1, 1), 100);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(LevelVolumeTable, GridTextsStoreIntoTheTableOfTheirGrid) {
  // In the calls below, false selects the entered table and true the working one.
  Enter(1, {{10, 11}, {100, 200}, {}});
  StoreLevelTableGridText(false, 2, 1, "   11.500");
  StoreLevelTableGridText(false, 2, 2, "250");
  StoreLevelTableGridText(false, 2, 3, "999");  // the computed volume holds no data
  EXPECT_EQ(PondHfvLevel(1, 1, 2), 11.5);
  EXPECT_EQ(PondHfvArea(1, 1, 2), 250);
  // Still the 150 from Enter: storing a level or an area does not recompute the volume.
  EXPECT_EQ(PondHfvVolume(1, 1, 2), 150);
  StoreLevelTableGridText(true, 1, 2, "");
  EXPECT_EQ(PondWorkArea(1, 1, 1), 0);
  // Column 2 follows the input method, area for 1 and volume for 2. Empty or non-numeric text
  // stores 0.
  PondHvInputMethod(1, 1) = 2;
  StoreLevelTableGridText(true, 2, 2, "x");
  EXPECT_EQ(PondWorkVolume(1, 1, 2), 0);
  StoreLevelTableGridText(false, 101, 1, "5");  // below the grid: nothing
}

}  // namespace
}  // namespace enginetest
