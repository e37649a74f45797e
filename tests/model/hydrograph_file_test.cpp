/*
 * Checks writing a pond's given hydrograph to a .hdg text file and reading it back into the pond
 * arrays. The file's path is derived from the name in PondFileNames, and both directions work on
 * the first stage's cell of the current column. The tests therefore fill and check cell (1, 3),
 * while the fixture sets the current stage to 2 to show that it plays no part.
 */
#include "model/hydrograph_file.h"

#include "model/pond_arrays.h"
#include "record_test_support.h"

namespace model {
namespace {

class HydrographFileTest : public test::RecordFileTest {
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
    TimeStepMinutes = 10;
  }
  // Puts the fixture under a fixed name in the test's own directory, so that Refusal() and the
  // step warning can quote a known path.
  void Given(const std::string& fixture) { PondFileNames(1, 3) = Copy(fixture, Path("pond.hdg")); }
  std::string Refusal() const { return "'" + Path("pond.hdg") + "'は､\r\n流出ハイドロデータではありません"; }
};

TEST_F(HydrographFileTest, WritesNameCountStepAndOneValuePerLine) {
  // The ending is swapped whatever its case and the rest of the name is kept, giving "Pond1.hdg".
  // The check that "pond1.hdg" does not exist needs a file system that distinguishes case.
  PondFileNames(1, 3) = Path("Pond1.DAT");
  PondFloodName(1, 3) = "洪水A";
  PondGivenHydrographCount(1, 3) = 3;
  PondGivenHydrograph.ReDim(2, 3, 3);
  PondGivenHydrograph(1, 3, 1) = 1.5;
  PondGivenHydrograph(1, 3, 2) = 2.25;
  WriteInputHydrographFile();
  EXPECT_EQ(PondFileNames(1, 3), Path("Pond1.DAT"));
  EXPECT_FALSE(test::fs::exists(Path("pond1.hdg")));
  EXPECT_EQ(test::Bytes(Path("Pond1.hdg")), test::Bytes(test::Fixture("flood_3.hdg")));
  // Read back into the same cell and written again: the same bytes.
  ASSERT_TRUE(ReadHydrographFile());
  WriteInputHydrographFile();
  EXPECT_EQ(test::Bytes(Path("Pond1.hdg")), test::Bytes(test::Fixture("flood_3.hdg")));
}

TEST_F(HydrographFileTest, ReadingFillsTheFirstStageCellOfTheColumn) {
  // Larger than the three values of the file: reading must not shrink the array to the file's
  // count.
  PondGivenHydrograph.ReDim(2, 3, 100);
  Given("flood_3.hdg");
  ASSERT_TRUE(ReadHydrographFile());
  EXPECT_EQ(PondGivenHydrograph.UBound(3), 100);
  EXPECT_EQ(PondGivenInflowSeries.UBound(3), 100);
  EXPECT_EQ(PondStepCount(1, 3), 3);
  EXPECT_EQ(PondStepCount(2, 3), 0);
  EXPECT_EQ(PondFloodName(1, 3), "洪水A");
  EXPECT_EQ(PondGivenHydrographCount(1, 3), 3);
  EXPECT_DOUBLE_EQ(PondGivenHydrograph(1, 3, 2), 2.25);
  EXPECT_DOUBLE_EQ(PondGivenInflowSeries(1, 3, 2), 2.25);
  EXPECT_FLOAT_EQ(TimeStepMinutes, 10);
  EXPECT_TRUE(messages_.empty());
}

// The count is 5 but the file ends after three values. Steps 4 and 5 keep the 44 and 55 set
// beforehand, and the inflow series is filled over the whole count, so it receives them too.
TEST_F(HydrographFileTest, AFileShorterThanItsCountKeepsTheStepsAfterItsLastValue) {
  PondGivenHydrograph.ReDim(2, 3, 6);
  PondGivenHydrograph(1, 3, 4) = 44;
  PondGivenHydrograph(1, 3, 5) = 55;
  Given("flood_short.hdg");
  ASSERT_TRUE(ReadHydrographFile());
  EXPECT_EQ(PondGivenHydrographCount(1, 3), 5);
  EXPECT_EQ(PondStepCount(1, 3), 5);
  EXPECT_DOUBLE_EQ(PondGivenHydrograph(1, 3, 3), 3);
  EXPECT_DOUBLE_EQ(PondGivenHydrograph(1, 3, 4), 44);
  EXPECT_DOUBLE_EQ(PondGivenInflowSeries(1, 3, 5), 55);
}

// The count is checked before anything is stored: the flood name, the step count and the array
// bound must all be as they were after a refusal.
TEST_F(HydrographFileTest, FilesWhoseCountDoesNotFitAreRefused) {
  PondFloodName(1, 3) = "元";
  PondStepCount(1, 3) = 7;
  for (const char* bad : {"flood_negative.hdg", "flood_huge.hdg"}) {
    SCOPED_TRACE(bad);
    messages_.clear();
    Given(bad);
    EXPECT_FALSE(ReadHydrographFile());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], Refusal());
    EXPECT_EQ(PondFloodName(1, 3), "元");
    EXPECT_EQ(PondStepCount(1, 3), 7);
    EXPECT_EQ(PondGivenHydrograph.UBound(3), 1);
  }
  // A missing file is reported the same way.
  messages_.clear();
  PondFileNames(1, 3) = Path("none.dat");
  EXPECT_FALSE(ReadHydrographFile());
  EXPECT_EQ(messages_.size(), 1u);
}

// Values are taken one for one and not interpolated: the second value, at a 5-minute pitch in the
// file, becomes step 2 at 10 minutes. TimeStepMinutes stays, and the file's own step is kept in
// HydrographFileStepMinutes.
TEST_F(HydrographFileTest, AHydrographOfAnotherStepIsTakenAtTheCalculationStepWithAWarning) {
  Given("flood_step5.hdg");
  ASSERT_TRUE(ReadHydrographFile());
  EXPECT_FLOAT_EQ(TimeStepMinutes, 10);
  EXPECT_FLOAT_EQ(HydrographFileStepMinutes, 5);
  EXPECT_DOUBLE_EQ(PondGivenHydrograph(1, 3, 2), 2);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "'" + Path("pond.hdg") +
                              "'は時間間隔5分のハイドロデータです｡\r\n計算時間間隔10分のデータとして読み込みました");
}

// Without a period no .hdg name is derived, so nothing is written and the read returns false
// silently, unlike a missing file, which gives a message.
TEST_F(HydrographFileTest, NamesWithoutAPeriodDoNothing) {
  PondFileNames(1, 3) = Path("pond");
  PondGivenHydrographCount(1, 3) = 2;
  WriteInputHydrographFile();
  EXPECT_FALSE(ReadHydrographFile());
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(test::fs::exists(Path("pond.hdg")));
  PondFileNames(1, 3).clear();
  EXPECT_FALSE(ReadHydrographFile());
}

}  // namespace
}  // namespace model
