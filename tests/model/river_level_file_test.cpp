/*
 * Checks that a pond's river water levels are read from and written to a text file holding a
 * heading, a count and the levels. The tests work on the global level array and count of pond (2,
 * 1), which the fixture fills with 101 to 110. A refused file must leave both as they were and
 * close its slot.
 */
#include "model/river_level_file.h"

#include "model/pond_arrays.h"
#include "record_test_support.h"

namespace model {
namespace {

class RiverLevelFileTest : public test::RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    ResetPondGrid();
    DesignMode = 2;
    RiverLevelConsidered = 1;
    InflowFormula = 0;
    StageCount = 2;
    MaxColumns = 2;
    DimensionPondArrays();
    // Ten levels is the bound that the tests for too many levels run against.
    PondRiverLevel.ReDim(2, 2, 10);
    CurrentStage = 2;
    CurrentColumn = 1;
    for (long i = 1; i <= 10; ++i) PondRiverLevel(2, 1, i) = 100 + i;
    PondRiverLevelCount(2, 1) = 10;
  }
  std::string Refusal() const {
    return "河川水位のデータではありません\r\nデータは、'河川水位'の文字列、次にデータ数、水位データの順です";
  }
};

TEST_F(RiverLevelFileTest, ReadsTheCountAndLevelsAndLeavesTheRest) {
  ASSERT_TRUE(ReadRiverWaterLevelFile(test::Fixture("river_3.dat")));
  EXPECT_FLOAT_EQ(PondRiverLevelCount(2, 1), 3);
  EXPECT_DOUBLE_EQ(PondRiverLevel(2, 1, 1), 10.5);
  EXPECT_DOUBLE_EQ(PondRiverLevel(2, 1, 3), 11);
  EXPECT_DOUBLE_EQ(PondRiverLevel(2, 1, 4), 104);  // beyond the count: kept

  ASSERT_TRUE(ReadRiverWaterLevelFile(test::Fixture("river_0.dat")));
  EXPECT_FLOAT_EQ(PondRiverLevelCount(2, 1), 0);
  // A count of 0 is valid: no level is overwritten, so 10.5 from the previous file remains.
  EXPECT_DOUBLE_EQ(PondRiverLevel(2, 1, 1), 10.5);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(RiverLevelFileTest, WritesTwoLinesAndTheLevelsUnderTheNameAsGiven) {
  test::fs::create_directories(dir_ / "TarvoData");
  PondRiverLevelCount(2, 1) = 3;
  vb::String path = Path("TarvoData/River.DAT");
  WriteRiverWaterLevelFile(path);
  // The path is passed as a variable and must come back unchanged, with its capitals kept in the
  // file name too.
  EXPECT_EQ(path, Path("TarvoData/River.DAT"));
  EXPECT_EQ(test::Lines(path), (std::vector<std::string>{"\"河川水位\"", "3", "101", "102", "103"}));
  EXPECT_FALSE(test::fs::exists(Path("TarvoData/river.dat")));
  // Read back and written again: the same bytes.
  const std::string first = test::Bytes(path);
  ASSERT_TRUE(ReadRiverWaterLevelFile(path));
  WriteRiverWaterLevelFile(path);
  EXPECT_EQ(test::Bytes(path), first);
}

TEST_F(RiverLevelFileTest, FilesOfAnotherKindOrWithTooManyLevelsAreRefused) {
  for (const char* bad : {"river_number.dat", "river_short.dat", "river_over.dat"}) {
    SCOPED_TRACE(bad);
    // Cleared for each file so that exactly one message can be expected per refusal.
    messages_.clear();
    EXPECT_FALSE(ReadRiverWaterLevelFile(test::Fixture(bad)));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], Refusal());
    EXPECT_FLOAT_EQ(PondRiverLevelCount(2, 1), 10);
    EXPECT_DOUBLE_EQ(PondRiverLevel(2, 1, 1), 101);
    EXPECT_FALSE(DataFileIsOpen(kDataSlot));
  }
  // A missing file raises an error, whereas a file with the wrong content returns false with a
  // message.
  EXPECT_THROW(ReadRiverWaterLevelFile(Path("missing.dat")), vb::RuntimeError);
}

TEST_F(RiverLevelFileTest, ACountBeyondTheStepsIsNotWritten) {
  PondRiverLevelCount(2, 1) = 11;
  vb::String path = Path("r.dat");
  EXPECT_THROW(WriteRiverWaterLevelFile(path), vb::RuntimeError);
  EXPECT_FALSE(test::fs::exists(path));
}

}  // namespace
}  // namespace model
