/*
 * Checks that four calculation sections, and the other records beside them, survive being written
 * to text files and read back. The values live in global variables, so a test sets them, writes,
 * wipes or spoils them, reads the file and looks at the globals again. The section readers and
 * writers work on whatever file is open in kDataSlot, which the caller opens beforehand and then
 * closes, or abandons after an error. The last test takes the same values through a whole project
 * save and load.
 */
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "record_test_support.h"

namespace model {
namespace {

using test::Bytes;
using test::Lines;

// Gives the tests one way to write a file and one way to pass all four sections. The base class
// supplies the folder behind Path and the collected messages_.
class CalcRecordsTest : public test::RecordFileTest {
 protected:
  // Closes the file before reading its bytes, because output reaches its final name at the close.
  // If the callback throws, the slot stays open, so tests that expect a refusal open and abandon
  // the slot themselves.
  template <typename F>
  std::string Write(const std::string& name, F&& write) {
    OpenDataFile(kDataSlot, Path(name), DataFileMode::Output);
    write();
    CloseDataFile(kDataSlot);
    return Bytes(Path(name));
  }
  // The four section readers in the order the project file keeps them in the fixture.
  void ReadAllSections(const std::string& path) {
    // The readers take fields one after another without searching for a section, so their order is
    // part of the format. The end-of-data check catches a reader that takes one field too few,
    // which the value checks could miss.
    OpenDataFile(kDataSlot, path, DataFileMode::Input);
    ReadSimpleMethodSection(section_);
    ReadSedimentSection();
    ReadInfiltrationSection(section_);
    ReadProbabilityRainSection(section_);
    EXPECT_TRUE(AtEndOfData(kDataSlot));
    CloseDataFile(kDataSlot);
  }
  // Must keep the order of ReadAllSections, since the result is compared with the same fixture.
  void WriteAllSections() {
    WriteSimpleMethodSection(section_);
    WriteSedimentSection();
    WriteInfiltrationSection(section_);
    WriteProbabilityRainSection(section_);
  }
  // The flag given to the readers and writers: 0 for a file of its own, 1 for a section inside a
  // project. It does not simply mean longer or shorter: the simple method loses a line as a
  // section, 7 against 6, while infiltration and rain gain one.
  vb::Single own_ = 0;
  vb::Single section_ = 1;
};

TEST_F(CalcRecordsTest, ProjectSectionsReadAndWriteBackByteForByte) {
  ReadAllSections(test::Fixture("sections_all.txt"));
  EXPECT_EQ(SimpleDataTag, "TA-KANBN");
  EXPECT_FLOAT_EQ(SimpleFileVersion, 2.7f);
  EXPECT_EQ(SimpleTitle, "簡便法の例");
  EXPECT_EQ(SimpleCombinedRows, 2);
  EXPECT_DOUBLE_EQ(SimpleRowTrenchLength(1), 20);
  EXPECT_EQ(SimpleFacilityNames(2), "トレンチ");
  EXPECT_EQ(SimpleCriterion, 2);
  EXPECT_FLOAT_EQ(SimpleDrainHeadH2, 1);
  EXPECT_EQ(SedimentItemCount, 2);
  EXPECT_EQ(SedimentLandUseNames(2), "完成後");
  EXPECT_DOUBLE_EQ(SedimentArea(1, 3), 0.5);  // item by item, years inside
  EXPECT_DOUBLE_EQ(SedimentArea(2, 1), 2);
  EXPECT_EQ(InfilTestPointCount, 1);
  EXPECT_FLOAT_EQ(InfilTestTemperature(1), 15.5f);
  EXPECT_FLOAT_EQ(InfilA15, 0.123f);
  EXPECT_FLOAT_EQ(InfilK2Entered, 0.45f);
  EXPECT_DOUBLE_EQ(InfilDesignQ, 0.0125);
  EXPECT_EQ(ReadDataTag, "Rit");
  EXPECT_EQ(RainProbDurations(2), 60);
  EXPECT_EQ(RainProbDates(2, 1), "H1");
  EXPECT_FLOAT_EQ(RainProbRainfall(2, 2), 65.5f);
  EXPECT_EQ(RainProbSelExponent, "3/4");

  // Nothing is assigned between the reading and this writing, so a byte that differs comes from a
  // field that was not read, was rounded, or is written in another form.
  EXPECT_EQ(Write("again.txt", [&] { WriteAllSections(); }), Bytes(test::Fixture("sections_all.txt")));
}

TEST_F(CalcRecordsTest, SimpleMethodFileEndsWithTheStandardLineAndTheSectionWithout) {
  SimpleCombinedRows = 1;
  SimpleIntensityStandard = 2;
  SimpleFcFormula = 1;
  // The comma operator runs Write first and drops its result, then Lines reads the finished file.
  const auto file = (Write("simple.kbn", [&] { WriteSimpleMethodSection(own_); }), Lines(Path("simple.kbn")));
  const auto section = (Write("simple.sec", [&] { WriteSimpleMethodSection(section_); }), Lines(Path("simple.sec")));
  // Line 1, one line in each row group, the two coefficients, the regional line, the drain line.
  ASSERT_EQ(section.size(), 6u);
  ASSERT_EQ(file.size(), 7u);
  // The extra line holds SimpleIntensityStandard and SimpleFcFormula, 2 and 1 here. The line
  // before it, file[5], is the one that closes the section form.
  EXPECT_EQ(file.back(), "2,1");
  EXPECT_EQ(section.back(), file[5]);
  EXPECT_EQ(file[0].rfind("\"TA-KANBN\",", 0), 0u);
}

TEST_F(CalcRecordsTest, LineCountsOfTheRecords) {
  SedimentItemCount = 4;
  SedimentDesignYears = 5;
  Write("sediment", [&] { WriteSedimentSection(); });
  // One heading line, one line for each of the 4 items, then 4 items times 5 years, which makes 20
  // lines.
  EXPECT_EQ(Lines(Path("sediment")).size(), 1u + 4u + 20u);

  InfilTestPointCount = 10;
  InfilA15 = 0.25f;
  InfilK2Entered = 0;
  Write("infil.file", [&] { WriteInfiltrationSection(own_); });
  Write("infil.section", [&] { WriteInfiltrationSection(section_); });
  EXPECT_EQ(Lines(Path("infil.file")).size(), 1u + 10u + 4u);
  EXPECT_EQ(Lines(Path("infil.section")).size(), 1u + 10u + 4u + 1u);
  // The fourth value is InfilA15, written as .25 without a leading zero. The zeros and empty texts
  // around it hold as long as the test sets none of the other values on this line.
  EXPECT_EQ(Lines(Path("infil.file")).back(), "0,0,0,.25,0,0,0,0,0,0,0,0,0,\"\",\"\",\"\"");

  RainProbFileVersion = 1;  // as read from an old file: written as 1.6 all the same
  RainProbDurationCount = 2;
  RainProbYearCount = 10;
  Write("rain.rid", [&] { WriteProbabilityRainSection(own_); });
  Write("rain.section", [&] { WriteProbabilityRainSection(section_); });
  const auto rid = Lines(Path("rain.rid"));
  // Three opening lines, one for each of 2 durations, 2 times 10 yearly lines and one closing
  // line: 26. The project section has 27.
  EXPECT_EQ(rid.size(), 3u + 2u + 20u + 1u);
  EXPECT_EQ(rid[0], "1.6,\"Rit\"");
  EXPECT_EQ(Lines(Path("rain.section")).size(), rid.size() + 1);
}

TEST_F(CalcRecordsTest, SedimentKeepsDesignYearsBeyondTwentyOne) {
  SedimentItemCount = 1;
  SedimentDesignYears = 30;
  SedimentArea(1, 30) = 4.5;
  Write("sediment", [&] { WriteSedimentSection(); });
  // Wiped so that 4.5 can come back only from the file.
  SedimentArea(1, 30) = 0;
  OpenDataFile(kDataSlot, Path("sediment"), DataFileMode::Input);
  ReadSedimentSection();
  CloseDataFile(kDataSlot);
  EXPECT_DOUBLE_EQ(SedimentArea(1, 30), 4.5);
}

TEST_F(CalcRecordsTest, CountsBeyondTheTablesAreRefusedAndChangeNothing) {
  SimpleTitle = "元のまま";
  SimpleCombinedRows = 3;
  OpenDataFile(kDataSlot, test::Fixture("section_simple_over.txt"), DataFileMode::Input);
  // The title and row count must still be the old ones afterwards, so the reader may not store the
  // heading before it has accepted the counts.
  EXPECT_THROW(ReadSimpleMethodSection(section_), vb::RuntimeError);
  // A failed read leaves the slot open, and it has to be released before the next OpenDataFile on
  // it.
  AbandonDataFile(kDataSlot);
  EXPECT_EQ(SimpleTitle, "元のまま");
  EXPECT_EQ(SimpleCombinedRows, 3);

  // A project section that ends early leaves every record of its own as it was.
  { std::ofstream(Path("short"), std::ios::binary) << "\"TA-TAISA\",2.7,\"新\",\"\",1,1,2,0\r\n\"a\",1\r\n5\r\n"; }
  // The short file brings a new title and then some data before it ends. Both old values must
  // survive, so a reader has to hold what it has read until the whole section is in.
  SedimentTitle = "旧";
  SedimentArea(1, 1) = 9;
  OpenDataFile(kDataSlot, Path("short"), DataFileMode::Input);
  EXPECT_THROW(ReadSedimentSection(), vb::RuntimeError);
  AbandonDataFile(kDataSlot);
  EXPECT_EQ(SedimentTitle, "旧");
  EXPECT_DOUBLE_EQ(SedimentArea(1, 1), 9);

  // Nor is a count beyond the tables written.
  InfilTestPointCount = 51;
  OpenDataFile(kDataSlot, Path("infil"), DataFileMode::Output);
  EXPECT_THROW(WriteInfiltrationSection(own_), vb::RuntimeError);
  AbandonDataFile(kDataSlot);
  // Abandoned output leaves no file under the final name, not even an empty one.
  EXPECT_FALSE(test::fs::exists(Path("infil")));
}

TEST_F(CalcRecordsTest, TextsTheFormCannotCarryAreReplaced) {
  SimpleCombinedRows = 0;
  // Each double quote becomes a full-width one, and the CR LF pair becomes a single blank, so the
  // text stays within one quoted field.
  SimpleTitle = "池\"A\"\r\n2";
  Write("simple", [&] { WriteSimpleMethodSection(own_); });
  OpenDataFile(kDataSlot, Path("simple"), DataFileMode::Input);
  ReadSimpleMethodSection(section_);  // the section reader stops before the standard line
  AbandonDataFile(kDataSlot);
  EXPECT_EQ(SimpleTitle, "池＂A＂ 2");
}

}  // namespace
}  // namespace model

namespace model {
namespace {

// The nine records travel with a project file: saved, cleared and read back in the project's order.
TEST_F(CalcRecordsTest, RecordsTravelWithTheProjectFile) {
  // One stage with one pond is enough here. The counts are set before DimensionPondArrays, and the
  // fixture values are read after it.
  ResetPondGrid();
  DesignMode = 2;
  RiverLevelConsidered = 2;
  InflowFormula = 0;
  CalcContext = 100;
  AutoHydroOption = 1;
  TimeStepMinutes = 10;
  StageCount = 1;
  StagePondCount(1) = 1;
  MaxColumns = 1;
  DimensionPondArrays();
  CurrentStage = 1;
  CurrentColumn = 1;
  ReadAllSections(test::Fixture("sections_all.txt"));
  ArrivalMethod = 4;
  ArrivalPwriLength = 1500;
  OrificeHeight = 0.45;
  SpillwayAdoptedNo = 3;
  LastSpillwayHead = 1.5f;
  RainMergeMethod = 2;
  RainCombinedExponentText = "2/3";
  RainConvertedExponentText = "1/2";

  vb::String path = Path("records.trv");
  ASSERT_TRUE(SaveProjectFile(path));
  const std::string first = Bytes(path);
  // Values from the different records are wiped. Otherwise the checks after the load would pass on
  // what was still in memory.
  SimpleTitle.clear();
  SedimentArea(2, 3) = 0;
  InfilDesignQ = 0;
  RainProbSelExponent.clear();
  ArrivalPwriLength = 0;
  OrificeHeight = 0;
  SpillwayAdoptedNo = 0;
  LastSpillwayHead = 0;
  RainCombinedExponentText.clear();
  RainConvertedExponentText.clear();
  LoadProjectFile(path);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(SimpleTitle, "簡便法の例");
  EXPECT_DOUBLE_EQ(SedimentArea(2, 3), 3);
  EXPECT_DOUBLE_EQ(InfilDesignQ, 0.0125);
  EXPECT_EQ(RainProbSelExponent, "3/4");
  EXPECT_DOUBLE_EQ(ArrivalPwriLength, 1500);
  EXPECT_DOUBLE_EQ(OrificeHeight, 0.45);
  EXPECT_EQ(SpillwayAdoptedNo, 3);
  EXPECT_FLOAT_EQ(LastSpillwayHead, 1.5f);
  EXPECT_EQ(RainCombinedExponentText, "2/3");
  EXPECT_EQ(RainConvertedExponentText, "1/2");
  CurrentStage = 1;
  CurrentColumn = 1;
  vb::String again = Path("again.trv");
  ASSERT_TRUE(SaveProjectFile(again));
  // The pond body takes defaults on reading; the nine records come back as they went.
  auto records = [](const std::string& bytes) {
    // Cuts from the simple method's tag up to the text of the design rate 0.0125, which is written
    // as .0125. A missing mark gives an empty string, and the check that the first cut is not
    // empty keeps two failed searches from counting as equal.
    const std::size_t from = bytes.find("\"TA-KANBN\"");
    const std::size_t to = bytes.find(".0125\r\n");
    return from == std::string::npos || to == std::string::npos ? std::string() : bytes.substr(from, to - from);
  };
  EXPECT_FALSE(records(first).empty());
  EXPECT_EQ(records(Bytes(again)), records(first));
}

}  // namespace
}  // namespace model
