/*
 * Checks writing and reading the flow series of one pond as a small text file, and splitting its
 * path into folder and name. The path, step, count and flows sit in global pond arrays, so a test
 * sets them, calls the reader or writer without arguments, and inspects the arrays, the file and
 * the messages. Both directions also record the folder and name in Yokoh.dir. A read answers Read,
 * Missing or Refused, and after the last two the pond's values must be unchanged.
 */
#include "model/channel_inflow_file.h"

#include <fstream>

#include "model/file_names.h"
#include "model/pond_arrays.h"
#include "record_test_support.h"

namespace model {
namespace {

// The pond under test is column 2 of stage 1, so code that uses column 1 by mistake fails here.
class ChannelInflowFileTest : public test::RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    ResetPondGrid();
    DesignMode = 1;
    StageCount = 1;
    MaxColumns = 2;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 2;
    // Room for 300 steps is made by hand; a longer file has to enlarge it.
    PondEnteredInflowSeries.ReDim(1, 2, 300);
  }
  void WriteText(const std::string& name, const std::string& text) { std::ofstream(Path(name), std::ios::binary) << text; }
  // Steps count from 1. Steps behind the new flows are not cleared, so an earlier, longer series
  // leaves its tail in the array.
  void Flows(std::initializer_list<double> flows) {
    long k = 1;
    for (double q : flows) PondEnteredInflowSeries(1, 2, k++) = q;
    PondChannelInflowCount(1, 2) = static_cast<vb::Integer>(flows.size());
  }
};

TEST_F(ChannelInflowFileTest, FloodAIsWrittenAsFourRecordsAndReadBack) {
  LateralFloodName(2) = "A";
  PondChannelInflowPitch(1, 2) = 10;
  Flows({0, 12.5, 30});
  PondChannelInflowFile(1, 2) = Path("Flood.AME");
  WriteChannelInflowFile();
  EXPECT_EQ(PondChannelInflowFile(1, 2), Path("Flood.AME"));
  EXPECT_EQ(test::Bytes(Path("Flood.AME")), "\"A\",3,10\r\n0\r\n12.5\r\n30\r\n");
  EXPECT_FALSE(test::fs::exists(Path("flood.ame")));
  EXPECT_EQ(test::Lines(SystemData("Yokoh.dir")), (std::vector<std::string>{"\"" + dir_.string() + "/\",\"Flood.AME\""}));

  // Five flows are put in before a file of three is read. Step 4 must come back as 0, so the
  // reader has to empty what lies beyond its own count.
  Flows({9, 9, 9, 9, 9});
  LateralFloodName(2) = "";
  ASSERT_EQ(ReadChannelInflowFile(), ChannelInflowRead::Read);
  EXPECT_EQ(LateralFloodName(2), "A");
  EXPECT_EQ(PondChannelInflowCount(1, 2), 3);
  EXPECT_EQ(PondChannelInflowPitch(1, 2), 10);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 2, 2), 12.5);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 2, 4), 0);  // no tail of the earlier hydrograph
  EXPECT_TRUE(messages_.empty());
}

// Halves go to the even number: 0.5 to 0, 1.5 and 2.5 both to 2. A step that ends up as 0 is still
// accepted.
TEST_F(ChannelInflowFileTest, HydrographStepsRoundToWholeMinutesHalfToEven) {
  const struct {
    const char* step;
    vb::Integer pitch;
  } cases[] = {{"0.5", 0}, {"1.5", 2}, {"10", 10}, {"2.5", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    WriteText("a.hdg", std::string("\"B\",2,") + c.step + "\r\n1.25\r\n2\r\n");
    PondChannelInflowFile(1, 2) = Path("a.hdg");
    ASSERT_EQ(ReadChannelInflowFile(), ChannelInflowRead::Read);
    EXPECT_EQ(PondChannelInflowPitch(1, 2), c.pitch);
    EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 2, 1), 1.25);
  }
}

TEST_F(ChannelInflowFileTest, MissingOrBrokenFilesChangeNoValue) {
  Flows({1, 2, 3});
  PondChannelInflowPitch(1, 2) = 10;
  PondChannelInflowFile(1, 2) = Path("gone.ame");
  EXPECT_EQ(ReadChannelInflowFile(), ChannelInflowRead::Missing);
  // The folder and name are remembered even though the file is not there, and a missing file gives
  // no message.
  EXPECT_EQ(test::Lines(SystemData("Yokoh.dir")), (std::vector<std::string>{"\"" + dir_.string() + "/\",\"gone.ame\""}));
  EXPECT_TRUE(messages_.empty());

  // The heading promises 5 flows and only 2 follow.
  WriteText("short.ame", "\"C\",5,20\r\n4\r\n5\r\n");
  PondChannelInflowFile(1, 2) = Path("short.ame");
  EXPECT_EQ(ReadChannelInflowFile(), ChannelInflowRead::Refused);
  // 40000 does not fit the 16-bit count, whose largest value is 32767, and it gets a message of
  // its own.
  WriteText("long.hdg", "\"C\",40000,20\r\n4\r\n");
  PondChannelInflowFile(1, 2) = Path("long.hdg");
  EXPECT_EQ(ReadChannelInflowFile(), ChannelInflowRead::Refused);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[1], kChannelInflowTooLong);
  EXPECT_EQ(beeps_, 2);
  EXPECT_EQ(PondChannelInflowCount(1, 2), 3);
  EXPECT_EQ(PondChannelInflowPitch(1, 2), 10);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 2, 3), 3);
}

TEST_F(ChannelInflowFileTest, ALongerHydrographEnlargesTheSteps) {
  std::string text = "\"D\",400,10\r\n";
  for (int k = 1; k <= 400; ++k) text += std::to_string(k) + "\r\n";
  WriteText("d.ame", text);
  PondChannelInflowFile(1, 2) = Path("d.ame");
  ASSERT_EQ(ReadChannelInflowFile(), ChannelInflowRead::Read);
  // 400 flows exceed the 300 steps set up, so the third dimension grows to 400.
  EXPECT_EQ(PondEnteredInflowSeries.UBound(3), 400);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 2, 400), 400);
}

// The separator or colon stays with the folder, so folder and name joined give the path again.
// Without either, the folder is empty.
TEST(ChannelInflowPathTest, SplitsAtTheLastSeparatorOrColon) {
  const struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {{"C:\\data\\a.ame", "C:\\data\\", "a.ame"}, {"/home/u/b.ame", "/home/u/", "b.ame"},
               {"C:c.ame", "C:", "c.ame"}, {"plain.ame", "", "plain.ame"}};
  for (const auto& c : cases) {
    vb::String folder, name;
    SplitChannelInflowPath(c.path, folder, name);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

}  // namespace
}  // namespace model
