/*
 * Checks how the tools' input records are read and written, where the values live in
 * namespace-wide variables and not in objects passed about. With target 0 a reader or writer uses
 * a file of its own under SystemData; with 1 or 2 it works in the file already open on the data
 * slot. A test puts a fixture in place or sets the variables, makes the call, then compares
 * variables or exact bytes, CRLF included. Several tests clear the variables between writing and
 * reading, so that a match can only come from the file.
 */
#include "model/tool_records.h"

#include "model/pond_body_state.h"
#include "model/tool_record_data.h"
#include "record_test_support.h"

#include <cerrno>

namespace model {
namespace {

using test::Bytes;
using test::Lines;

class ToolRecordsTest : public test::RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    // These variables outlive a test, so the choices and counts that decide how much of a record
    // is read or written are put back to 0. For the flow multiplier 0 also means "not set", which
    // a 1.01 record replaces by 1.2.
    ArrivalMethod = 0;
    ArrivalReachCount = 0;
    SpillwayFlowMultiplier = 0;
    SpillwayType = 0;
  }
  // Target 0: the call opens and closes the file itself, which is why the tests expect the data
  // slot closed even after a failure.
  vb::Single own_ = 0;
  // Target 1: the record is a part of a larger file, and the slot must be open in the right mode
  // before the call.
  vb::Single section_ = 1;
};

// Writes through a writer into a file of its own as the project file does (slot 1 kept open).
template <typename W>
std::string WriteSection(const std::string& path, W&& write) {
  OpenDataFile(kDataSlot, path, DataFileMode::Output);
  write();
  // The slot is closed before the bytes are fetched, so the comparison sees the finished file.
  CloseDataFile(kDataSlot);
  return Bytes(path);
}

// The callable may hold several readers. They share one position in the file, so they must run in
// the order the sections were written and with the same target.
template <typename R>
void ReadSection(const std::string& path, R&& read) {
  OpenDataFile(kDataSlot, path, DataFileMode::Input);
  read();
  CloseDataFile(kDataSlot);
}

TEST_F(ToolRecordsTest, ArrivalTimeOwnFileRoundTripsByteForByte) {
  Copy("time_method3.$dt", SystemData("Time.$dt"));
  const std::string original = Bytes(SystemData("Time.$dt"));
  ReadArrivalTimeSection(own_);
  EXPECT_EQ(ArrivalMethod, 3);
  EXPECT_EQ(ArrivalReachCount, 2);
  EXPECT_FLOAT_EQ(ArrivalInflowMinutes, 5.5f);
  EXPECT_DOUBLE_EQ(ArrivalReachLength(1), 120.5);
  EXPECT_DOUBLE_EQ(ArrivalReachHeight(2), 2.25);
  EXPECT_EQ(ArrivalReachBasinKind(2), 2);
  // With the fixture's copy gone, the comparison below cannot pass on a file the writer never
  // touched.
  test::fs::remove(SystemData("Time.$dt"));
  WriteArrivalTimeSection(own_);
  EXPECT_EQ(Bytes(SystemData("Time.$dt")), original);
}

TEST_F(ToolRecordsTest, ArrivalTimeLinesDependOnTheMethod) {
  // Method 4: the method and three fields; the reach data are neither written nor read.
  ArrivalReachLength(1) = 77;
  Copy("time_method4.$dt", SystemData("Time.$dt"));
  ReadArrivalTimeSection(own_);
  EXPECT_EQ(ArrivalMethod, 4);
  EXPECT_EQ(ArrivalReachBasinKind(1), 2);
  EXPECT_DOUBLE_EQ(ArrivalPwriLength, 1500);
  EXPECT_DOUBLE_EQ(ArrivalReachLength(1), 77);
  WriteArrivalTimeSection(own_);
  EXPECT_EQ(Lines(SystemData("Time.$dt")), (std::vector<std::string>{"4", "2,1500,12.5"}));

  // Method 0 has no fields of its own: the record is the method and its line end.
  ArrivalMethod = 0;
  WriteArrivalTimeSection(own_);
  EXPECT_EQ(Bytes(SystemData("Time.$dt")), "0\r\n");

  ArrivalMethod = 5;
  ArrivalKadoyaC = 0.5f;
  ArrivalKadoyaA = 5000;
  WriteArrivalTimeSection(own_);
  const auto lines = Lines(SystemData("Time.$dt"));
  ASSERT_EQ(lines.size(), 2u);
  // Both are cleared so that the values expected below must come from the second line of the file.
  ArrivalKadoyaC = 0;
  ArrivalKadoyaA = 0;
  ReadArrivalTimeSection(own_);
  EXPECT_FLOAT_EQ(ArrivalKadoyaC, 0.5f);
  EXPECT_DOUBLE_EQ(ArrivalKadoyaA, 5000);
}

TEST_F(ToolRecordsTest, ArrivalTimeWithMoreReachesThanTheTableIsRefusedAndChangesNothing) {
  // Known values that a half-done load would overwrite: the reader has to accept the count before
  // it stores the method, the count or a length.
  ArrivalMethod = 2;
  ArrivalReachCount = 1;
  ArrivalReachLength(1) = 9;
  Copy("time_count_over.$dt", SystemData("Time.$dt"));
  EXPECT_THROW(ReadArrivalTimeSection(own_), vb::RuntimeError);
  EXPECT_EQ(ArrivalMethod, 2);
  EXPECT_EQ(ArrivalReachCount, 1);
  EXPECT_DOUBLE_EQ(ArrivalReachLength(1), 9);
  EXPECT_FALSE(DataFileIsOpen(kDataSlot));
  // Nor is such a count written.
  ArrivalMethod = 1;
  ArrivalReachCount = 51;
  EXPECT_THROW(WriteArrivalTimeSection(own_), vb::RuntimeError);
  // The refused write must not have emptied or replaced the file, so it is still the fixture
  // copied in for the read.
  EXPECT_EQ(Bytes(SystemData("Time.$dt")), Bytes(test::Fixture("time_count_over.$dt")));
}

TEST_F(ToolRecordsTest, MissingOwnFilesLeaveTheToolsAsTheyWere) {
  OrificeShape = 2;
  OrificeC1 = 0.6;
  SpillwayReturnPeriod = 30;
  RainMergeMethod = 2;
  RainConversionDirection = 1;
  // No fixture was copied, and for these four readers an absent file is no error: they return and
  // the values in memory stand.
  ReadOrificeSection(own_);
  ReadOverflowStructureSection(own_);
  ReadFormulaMergeInputs(own_);
  ReadFormulaUnitConversionInputs(own_);
  EXPECT_EQ(OrificeShape, 2);
  EXPECT_DOUBLE_EQ(OrificeC1, 0.6);
  EXPECT_EQ(SpillwayReturnPeriod, 30);
  EXPECT_EQ(RainMergeMethod, 2);
  EXPECT_EQ(RainConversionDirection, 1);
  // The arrival-time reader leaves the look-up to its caller.
  EXPECT_THROW(ReadArrivalTimeSection(own_), vb::RuntimeError);
}

TEST_F(ToolRecordsTest, OrificeResultLineOnlyInTheProjectSection) {
  OrificeShape = 1;
  OrificeRatioHeight = 1;
  OrificeRatioWidth = 2;
  OrificeAllowableQ = 0.35;
  OrificeC1 = OrificeSillHeight = OrificeHwl = 0;
  OrificeHeight = 0.4;
  OrificeWidth = 0.8;
  WriteOrificeSection(own_);
  // Seven fields and no more; the height and width set above stay out of the tool's own file.
  // Numbers lose the zero before the point, 0.35 becoming .35.
  EXPECT_EQ(Lines(SystemData("Orifis.$dt")), (std::vector<std::string>{"1,1,2,.35,0,0,0"}));
  const std::string bytes = WriteSection(Path("section"), [&] { WriteOrificeSection(section_); });
  EXPECT_EQ(bytes, "1,1,2,.35,0,0,0\r\n.4,.8\r\n");
  OrificeHeight = OrificeWidth = 0;
  ReadSection(Path("section"), [&] { ReadOrificeSection(section_); });
  EXPECT_DOUBLE_EQ(OrificeHeight, 0.4);
  EXPECT_DOUBLE_EQ(OrificeWidth, 0.8);
}

TEST_F(ToolRecordsTest, SpillwayVersionsAndTheirDefaults) {
  struct Case {
    const char* fixture;
    bool section;
    // What the variable holds before the read, which decides the outcome when the record has no
    // such field.
    vb::Single multiplierBefore;
    vb::Integer returnPeriod;
    vb::Single rainMultiplier;
    vb::Single flowMultiplier;
    vb::Integer type;
  };
  const Case cases[] = {
      {"kouzibaki_102.$dt", false, 0, 50, 1.1f, 1.3f, 2},
      {"kouzibaki_101.$dt", false, 0, 50, 1.1f, 1.2f, 2},       // no field 6: an unset multiplier is 1.2
      {"kouzibaki_101.$dt", false, 1.5f, 50, 1.1f, 1.5f, 2},    // a set one stays
      {"kouzibaki_legacy1.$dt", false, 0, 100, 1.2f, 0, 7},     // first value 1: 1/100 with 1.2
      {"kouzibaki_legacy0.$dt", false, 0, 200, 1.0f, 0, 7},     // first value 0: 1/200 with 1.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    Copy(c.fixture, SystemData("Kouzibaki.$dt"));
    SpillwayFlowMultiplier = c.multiplierBefore;
    // 7 and 9 are markers. A 7 still there after a legacy record shows that it carries no type,
    // just as its flow multiplier stays 0 and does not become 1.2.
    SpillwayType = 7;
    SpillwayIntensityStandard = 9;
    ReadOverflowStructureSection(own_);
    EXPECT_EQ(SpillwayReturnPeriod, c.returnPeriod);
    EXPECT_FLOAT_EQ(SpillwayRainMultiplier, c.rainMultiplier);
    EXPECT_FLOAT_EQ(SpillwayFlowMultiplier, c.flowMultiplier);
    EXPECT_EQ(SpillwayType, c.type);
    EXPECT_FLOAT_EQ(SpillwayArrivalTime, 30);
    EXPECT_EQ(SpillwayAdoptedNo, 2);
    EXPECT_EQ(SpillwayIntensityStandard, 9);  // only 1.03 carries it
  }
  Copy("kouzibaki_103.$dt", SystemData("Kouzibaki.$dt"));
  ReadOverflowStructureSection(own_);
  EXPECT_EQ(SpillwayIntensityStandard, 1);
}

TEST_F(ToolRecordsTest, SpillwayIsWrittenAsTheCurrentVersionAndRoundTrips) {
  Copy("kouzibaki_legacy1.$dt", SystemData("Kouzibaki.$dt"));
  // The legacy record supplies none of these three, so the values set here must survive the read
  // and turn up in the written file: 1.3 as field 6 of the first line, the standard as the second
  // line.
  SpillwayFlowMultiplier = 1.3f;
  SpillwayType = 2;
  SpillwayIntensityStandard = 1;
  ReadOverflowStructureSection(own_);
  WriteOverflowStructureSection(own_);
  // Written as 1.03 with the legacy choice cleared: the same bytes as the current fixture but for
  // the rainfall the legacy choice gave.
  const auto lines = Lines(SystemData("Kouzibaki.$dt"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "1.03,100,1.2,2,0,1.3,30,1500,.5,2.5,12,3,.5,1.5,.6,150.5,148,2");
  EXPECT_EQ(lines[1], "1");
  // The first pass converts a legacy record and so cannot match its source. From here on the file
  // is 1.03, and reading and writing it again must change nothing.
  const std::string first = Bytes(SystemData("Kouzibaki.$dt"));
  ReadOverflowStructureSection(own_);
  WriteOverflowStructureSection(own_);
  EXPECT_EQ(Bytes(SystemData("Kouzibaki.$dt")), first);
}

TEST_F(ToolRecordsTest, SpillwayProjectSectionCarriesTheLastResultsAndSetsTheTypeOfLegacyRecords) {
  LastSpillwayLength = 12.5f;
  LastSpillwayHead = 1.25f;
  LastSpillwayMargin = 0.5f;
  SpillwayIntensityStandard = 2;
  const std::string bytes = WriteSection(Path("section"), [&] { WriteOverflowStructureSection(section_); });
  // The line ends on both sides make sure that the three results form a line of their own.
  EXPECT_NE(bytes.find("\r\n12.5,1.25,.5\r\n"), std::string::npos);
  LastSpillwayLength = LastSpillwayHead = LastSpillwayMargin = 0;
  SpillwayIntensityStandard = 0;
  ReadSection(Path("section"), [&] { ReadOverflowStructureSection(section_); });
  EXPECT_FLOAT_EQ(LastSpillwayLength, 12.5f);
  EXPECT_FLOAT_EQ(LastSpillwayMargin, 0.5f);
  EXPECT_EQ(SpillwayIntensityStandard, 0);  // the section has no standard line

  // A legacy record inside a project: the type becomes 1 and the three results follow.
  test::fs::copy_file(test::Fixture("kouzibaki_legacy1.$dt"), Path("legacy"));
  {
    // The inner block ends the stream's life, which flushes and closes the file before it is
    // opened for reading.
    std::ofstream out(Path("legacy"), std::ios::binary | std::ios::app);
    out << "3,2,1\r\n";
  }
  // Starts from 2 so that the change to 1 shows. The same legacy record in a tool's own file
  // leaves the type alone.
  SpillwayType = 2;
  ReadSection(Path("legacy"), [&] { ReadOverflowStructureSection(section_); });
  EXPECT_EQ(SpillwayType, 1);
  EXPECT_FLOAT_EQ(LastSpillwayLength, 3);
}

TEST_F(ToolRecordsTest, FormulaToolsWriteTheirResultLineOnlyForTargetOne) {
  RainMergeMethod = 1;
  RainToolDuration = 1440;
  RainToolJunction = 60;
  RainToolA1 = 5000;
  RainToolPitch = 10;
  RainConversionDirection = 2;
  RainMergeDuration = 1440;
  RainMergePitch = 10;
  RainMergeTimeUnit = 2;
  RainToolA = 1234.5;
  RainToolB = 30;
  RainCombinedA = 1234.5;
  RainCombinedB = 30;
  RainCombinedExponentText = "3/4";
  RainToolConvA = 20.5;
  RainConvertedExponentText = "1/2";
  // Target 2 also works in the open file, but leaves the result lines out on writing and does not
  // look for them on reading.
  vb::Single two = 2;

  const std::string withResults = WriteSection(Path("one"), [&] {
    WriteFormulaMergeInputs(section_);
    WriteFormulaUnitConversionInputs(section_);
  });
  EXPECT_EQ(withResults,
            "1,1440,60,5000,0,0,0,0,0,0,0,10,2\r\n1234.5,30,\"3/4\"\r\n"
            "2,1440,1234.5,30,0,0,10\r\n20.5,0,\"1/2\"\r\n");
  const std::string withoutResults = WriteSection(Path("two"), [&] {
    WriteFormulaMergeInputs(two);
    WriteFormulaUnitConversionInputs(two);
  });
  EXPECT_EQ(withoutResults, "1,1440,60,5000,0,0,0,0,0,0,0,10,2\r\n2,1440,1234.5,30,0,0,10\r\n");

  RainCombinedExponentText.clear();
  RainToolConvA = 0;
  // Read with the target it was written with. A merge reader that expected results here would take
  // the conversion's input line for them.
  ReadSection(Path("two"), [&] {
    ReadFormulaMergeInputs(two);
    ReadFormulaUnitConversionInputs(two);
  });
  EXPECT_EQ(RainCombinedExponentText, "");
  ReadSection(Path("one"), [&] {
    ReadFormulaMergeInputs(section_);
    ReadFormulaUnitConversionInputs(section_);
  });
  EXPECT_EQ(RainCombinedExponentText, "3/4");
  EXPECT_DOUBLE_EQ(RainToolConvA, 20.5);
  // Written again from the values just read, the two sections must give the same bytes.
  EXPECT_EQ(WriteSection(Path("three"), [&] {
              WriteFormulaMergeInputs(section_);
              WriteFormulaUnitConversionInputs(section_);
            }),
            withResults);

  // The own files never carry the results.
  WriteFormulaMergeInputs(own_);
  WriteFormulaUnitConversionInputs(own_);
  EXPECT_EQ(Lines(SystemData("TA-KYOD1.$dt")).size(), 1u);
  EXPECT_EQ(Lines(SystemData("TA-KYOD2.$dt")).size(), 1u);
}

TEST_F(ToolRecordsTest, ARecordEndingEarlyChangesNothing) {
  // An output stream does not create folders, so the folder has to be there first.
  test::fs::create_directories(dir_ / "SystemData");
  { std::ofstream(SystemData("Orifis.$dt"), std::ios::binary) << "2,1,1\r\n"; }
  // Shape 1 and ratio 5 differ from the 2 and 1 in the file, which stops after three of seven
  // fields. The reader must have the whole record before it stores any of it.
  OrificeShape = 1;
  OrificeRatioWidth = 5;
  EXPECT_THROW(ReadOrificeSection(own_), vb::RuntimeError);
  EXPECT_EQ(OrificeShape, 1);
  EXPECT_DOUBLE_EQ(OrificeRatioWidth, 5);
  EXPECT_FALSE(DataFileIsOpen(kDataSlot));
}

TEST_F(ToolRecordsTest, AFailedWriteKeepsTheOldFile) {
  Copy("time_method3.$dt", SystemData("Time.$dt"));
  // Another method than the fixture's 3, so a write that got through would change the bytes.
  ArrivalMethod = 4;
  // Makes the write step fail as a full disk would.
  vb::InjectFileFault(vb::FileStep::Write, ENOSPC);
  EXPECT_THROW(WriteArrivalTimeSection(own_), vb::RuntimeError);
  // Cleared at once so that the fault cannot reach later file work.
  vb::ClearFileFaults();
  EXPECT_EQ(Bytes(SystemData("Time.$dt")), Bytes(test::Fixture("time_method3.$dt")));
  EXPECT_FALSE(DataFileIsOpen(kDataSlot));
}

}  // namespace
}  // namespace model
