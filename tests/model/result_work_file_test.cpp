#include "model/result_work_file.h"

#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "platform/runtime/folders.h"
#include "record_test_support.h"

#include <cerrno>

namespace model {
namespace {

class ResultWorkFileTest : public test::RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    ResetPondGrid();
    DesignMode = 2;
    RiverLevelConsidered = 2;
    InflowFormula = 0;
    StageCount = 2;
    MaxColumns = 3;
    DimensionPondArrays();
    CurrentStage = 2;
    CurrentColumn = 3;
    StorageTableOption = 1;
    FujiOutletCriterion = 0;
    GuidelineInfiltration = 0;
    AutoHydroOption = 1;
    IntensityStandard = 2;
    // The header's values are the last routing's; a fresh program starts them at zero.
    NoOrificeOutlets = 0;
    LevelTablePrintPitch = 0;
    RoutePitchMinutes = 0;
    RainEndMinutes = 0;
    RainStepCount = 0;
    HyetographPeak = 0;
    ResultOutletCount = 0;
    GraphHeadroomPercent = 0;
    GraphMaxFlow = 0;
    Pond(1, 3, 2, 4);
  }
  // A conventional pond with its result arrays sized and filled with distinct values.
  void Pond(vb::Integer kind, vb::Integer cases, vb::Integer outlets, vb::Long steps) {
    PondDesignKind(2, 3) = kind;
    PondCaseCount(2, 3) = cases;
    PondOutletCount(2, 3) = outlets;
    PondStepCount(2, 3) = steps;
    PondTankKind(2, 3) = 1;
    Dimension(5, 2, 10);
  }
  void Dimension(long cases, long variants, long rows) {
    const long steps = PondStepCount(2, 3), items = PondOutletCount(2, 3) + 6;
    RouteStorageSeries.ReDim(steps, cases);
    RouteAreaSeries.ReDim(steps, cases);
    RouteLevelSeries.ReDim(steps, cases);
    RouteTableValues.ReDim(cases, variants, items, rows);
    RouteTableLevelSeries.ReDim(cases, rows);
    RouteTableStorageSeries.ReDim(cases, rows);
    RouteOutflowItems.ReDim(items, steps, cases);
  }
  void Fill() {
    double v = 0.5;
    for (auto* a : {&RouteStorageSeries, &RouteAreaSeries, &RouteLevelSeries, &RouteTableLevelSeries,
                    &RouteTableStorageSeries}) {
      for (long i = 1; i <= a->UBound(1); ++i)
        for (long j = 1; j <= a->UBound(2); ++j) (*a)(i, j) = v++;
    }
    for (long i = 1; i <= RouteOutflowItems.UBound(1); ++i)
      for (long k = 1; k <= RouteOutflowItems.UBound(2); ++k)
        for (long j = 1; j <= RouteOutflowItems.UBound(3); ++j) RouteOutflowItems(i, k, j) = i * 100 + k + j / 10.0;
    for (long j = 1; j <= RouteTableValues.UBound(1); ++j)
      for (long w = 1; w <= RouteTableValues.UBound(2); ++w)
        for (long i = 1; i <= RouteTableValues.UBound(3); ++i)
          for (long r = 1; r <= RouteTableValues.UBound(4); ++r) RouteTableValues(j, w, i, r) = v++;
  }
  std::vector<std::string> Saved() {
    EXPECT_TRUE(SavePondResultWorkFile());
    return test::Lines(PondResultWorkFilePath());
  }
};

TEST_F(ResultWorkFileTest, NamesByStageAndCircledColumnWithTheWorkFileEnding) {
  struct Case {
    vb::Integer stage, column;
    const char* name;
  };
  const Case cases[] = {{1, 1, "1段目①.$$$"}, {2, 3, "2段目③.$$$"}, {10, 10, "10段目⑩.$$$"}};
  StageCount = 10;
  MaxColumns = 10;
  DimensionPondArrays();
  for (const Case& c : cases) {
    CurrentStage = c.stage;
    CurrentColumn = c.column;
    EXPECT_FALSE(LoadPondResultWorkFile());
    EXPECT_EQ(PondResultWorkFileName, c.name);
    EXPECT_EQ(PondResultWorkFilePath(), SystemData(c.name));
  }
}

TEST_F(ResultWorkFileTest, ConventionalPondLinesInTheirOrder) {
  const long n = 2, N = 4, K = 3;
  Fill();
  NoOrificeOutlets = 2;
  LevelTablePrintPitch = 1;
  RoutePitchMinutes = 10;
  HyetographPeak = 12.5;
  GraphMaxFlow = 3.25;
  const auto lines = Saved();
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(3 + 3 * N + 3 * (n + 3) + 3 + 3 * N * (n + 5)));
  EXPECT_EQ(lines[0], "2,0,1,10,0,0,12.5");
  EXPECT_EQ(lines[1], "0,0,3.25,1");
  EXPECT_EQ(lines[2], "0,2");
  EXPECT_EQ(lines[3], ".5,20.5,40.5");
  EXPECT_EQ(lines[4], "1.5,21.5,41.5");  // step 1, case 2: cases inside steps
  // Block D runs items outermost: item 1 over steps and cases, then item 2.
  const std::size_t d = 3 + 3 * N + 3 * (n + 3) + 3;
  EXPECT_EQ(lines[d], "101.1");
  EXPECT_EQ(lines[d + 1], "101.2");
  EXPECT_EQ(lines[d + 3], "102.1");
  EXPECT_EQ(lines[d + N * K], "201.1");
  EXPECT_EQ(PrintEndStep, N);
}

TEST_F(ResultWorkFileTest, TheCountsThatShapeTheFile) {
  struct Case {
    vb::Integer kind, cases, tank, fuji, guideline, mode;
    std::size_t lines;
  };
  const long n = 2, N = 4;
  auto conventional = [&](long K, long W) {
    return static_cast<std::size_t>(3 + N * K + K * W * (n + 3) + K + N * K * (n + 5));
  };
  const Case cases[] = {
      {1, 3, 1, 1, 0, 2, conventional(3, 2)},  // Fuji criterion: two orifice variants
      {9, 3, 1, 0, 2, 2, conventional(1, 1)},  // guideline infiltration of kind 9: one case
      {11, 0, 1, 0, 0, 1, conventional(1, 1)}, // lateral-overflow pond of TARVO2 without cases
      {11, 0, 1, 0, 0, 2, conventional(0, 1)}, // the same in TARVO1: no cases at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.mode);
    DesignMode = c.mode;
    DimensionPondArrays();
    Pond(c.kind, c.cases, 2, 4);
    PondTankKind(2, 3) = c.tank;
    FujiOutletCriterion = c.fuji;
    GuidelineInfiltration = c.guideline;
    EXPECT_EQ(Saved().size(), c.lines);
  }
}

TEST_F(ResultWorkFileTest, TwoTankPondRunsStepsOutermostInBlockD) {
  const long n = 2, N = 4;
  PondTankKind(2, 3) = 2;
  PondTwoTankFacilityCount(2, 3, 1) = 1;
  Dimension(2, 1, 3);
  Fill();
  const auto lines = Saved();
  const long m1 = 1 + 5, m2 = n + 2;
  const std::size_t d = 3 + N * 2 + 2 * (n + 3) + 2;
  ASSERT_EQ(lines.size(), d + N * (m1 + m2));
  EXPECT_EQ(lines[d], "101.1");               // step 1, case 1, item 1
  EXPECT_EQ(lines[d + m1 - 1], "601.1");      // its last item
  EXPECT_EQ(lines[d + m1], "101.2");          // step 1, case 2
  EXPECT_EQ(lines[d + m1 + m2], "102.1");     // step 2
}

TEST_F(ResultWorkFileTest, LoadingRestoresResultsAndTheSettingsOfTheCalculation) {
  Fill();
  LevelTablePrintPitch = 2;
  ASSERT_TRUE(SavePondResultWorkFile());
  const std::string first = test::Bytes(PondResultWorkFilePath());
  const auto storage = RouteStorageSeries;
  const auto items = RouteOutflowItems;
  const auto table = RouteTableValues;
  Dimension(5, 2, 10);  // the caller's fresh arrays
  AutoHydroOption = 2;
  LevelTablePrintPitch = 1;
  IntensityStandard = 0;
  PrintEndStep = 0;
  ASSERT_TRUE(LoadPondResultWorkFile());
  EXPECT_EQ(AutoHydroOption, 1);
  EXPECT_EQ(LevelTablePrintPitch, 2);
  EXPECT_EQ(IntensityStandard, 2);
  EXPECT_EQ(PrintEndStep, 4);
  for (long k = 1; k <= 4; ++k)
    for (long j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(RouteStorageSeries(k, j), storage(k, j));
  EXPECT_DOUBLE_EQ(RouteOutflowItems(7, 4, 3), items(7, 4, 3));
  EXPECT_DOUBLE_EQ(RouteTableValues(3, 1, 5, 1), table(3, 1, 5, 1));
  EXPECT_DOUBLE_EQ(RouteTableValues(3, 2, 5, 1), 0);  // variant 2 is not in a file without the criterion
  ASSERT_TRUE(SavePondResultWorkFile());
  EXPECT_EQ(test::Bytes(PondResultWorkFilePath()), first);
}

TEST_F(ResultWorkFileTest, AFileThatDoesNotMatchThePondIsNotLoaded) {
  Fill();
  ASSERT_TRUE(SavePondResultWorkFile());
  Dimension(5, 2, 10);
  RouteStorageSeries(1, 1) = 77;
  AutoHydroOption = 2;
  PondStepCount(2, 3) = 3;  // the pond changed since the calculation
  EXPECT_FALSE(LoadPondResultWorkFile());
  EXPECT_DOUBLE_EQ(RouteStorageSeries(1, 1), 77);
  EXPECT_EQ(AutoHydroOption, 2);
  PondStepCount(2, 3) = 5;
  EXPECT_FALSE(LoadPondResultWorkFile());
  EXPECT_FALSE(DataFileIsOpen(kDataSlot));
}

// Result arrays left smaller by a pond with fewer outlets, cases or steps grow to the file's
// counts; what the file does not fill is cleared, so no value of that pond stays beside these.
TEST_F(ResultWorkFileTest, ResultArraysTooSmallForThePondGrowAndHoldNothingElse) {
  Fill();
  const double item = RouteOutflowItems(7, 4, 3), table = RouteTableValues(3, 1, 5, 1);
  const double level = RouteLevelSeries(4, 3);
  ASSERT_TRUE(SavePondResultWorkFile());
  RouteOutflowItems.ReDim(2, 4, 3);
  RouteTableValues.ReDim(1, 2, 3, 10);
  RouteLevelSeries.ReDim(2, 1);
  RouteStorageSeries.ReDim(9, 6);  // larger than the file: keeps its bounds
  RouteStorageSeries(9, 6) = 77;
  ASSERT_TRUE(LoadPondResultWorkFile());
  EXPECT_FALSE(DataFileIsOpen(kDataSlot));
  EXPECT_DOUBLE_EQ(RouteOutflowItems(7, 4, 3), item);
  EXPECT_DOUBLE_EQ(RouteTableValues(3, 1, 5, 1), table);
  EXPECT_DOUBLE_EQ(RouteLevelSeries(4, 3), level);
  EXPECT_EQ(RouteStorageSeries.UBound(1), 9);
  EXPECT_EQ(RouteStorageSeries.UBound(2), 6);
  EXPECT_EQ(RouteStorageSeries(9, 6), 0);
}

TEST_F(ResultWorkFileTest, AFailedSaveLeavesNoEarlierResultsBehind) {
  Fill();
  ASSERT_TRUE(SavePondResultWorkFile());
  RouteOutflowItems.ReDim(2, 4, 3);  // smaller than the pond's counts
  EXPECT_FALSE(SavePondResultWorkFile());
  EXPECT_FALSE(test::fs::exists(PondResultWorkFilePath()));
  Dimension(5, 2, 10);
  Fill();
  vb::InjectFileFault(vb::FileStep::Write, ENOSPC);
  ASSERT_TRUE(SavePondResultWorkFile() == false);
  vb::ClearFileFaults();
  EXPECT_FALSE(test::fs::exists(PondResultWorkFilePath()));
}

// The file is written after every pond of every calculation and lives for the session: it does
// not wait for the disk (a sync that would fail is not made), and it still reads back whole.
TEST_F(ResultWorkFileTest, TheWorkFileDoesNotWaitForTheDisk) {
  Fill();
  const double first = RouteStorageSeries(1, 1);
  vb::InjectFileFault(vb::FileStep::Sync, EIO);
  const bool saved = SavePondResultWorkFile();
  vb::ClearFileFaults();
  ASSERT_TRUE(saved);
  RouteStorageSeries(1, 1) = -1;
  ASSERT_TRUE(LoadPondResultWorkFile());
  EXPECT_EQ(RouteStorageSeries(1, 1), first);
}

TEST_F(ResultWorkFileTest, TheCleanUpOfWorkFilesRemovesThem) {
  Fill();
  ASSERT_TRUE(SavePondResultWorkFile());
  vb::Kill(SystemData("*.$$$"));
  EXPECT_FALSE(test::fs::exists(PondResultWorkFilePath()));
}

}  // namespace
}  // namespace model
