/*
 * Checks ReadPondBody and WritePondBody against body files of many versions, with the global model
 * as the place where values arrive and leave. The fixture resets grid, options and UI hooks before
 * each test, and its helpers open the data slot, run the reader or writer and release the slot.
 * Tests then look at the globals of cell (1, 1), the read result, DataErrorState and the recorded
 * messages. Round trips dimension the arrays again between writing and reading, so that per-pond
 * values left in memory cannot pass for values read from the file.
 */
#include "model/pond_body.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/data_file.h"
#include "model/pond_body_globals.h"
#include "model/pond_body_io.h"
#include "model/ui_hooks.h"
#include "project_test_support.h"
#include "platform/runtime/vb.h"

namespace model {
namespace {

namespace fs = std::filesystem;

using test::Bytes;
using test::Fixture;

// The message quotes the path as it was given to the read frame, so a test has to build the
// expected text from the very same path string.
std::string NotCalcData(const std::string& path) {
  return "'" + path + "'は､\r\n厳密解法による洪水調節計算データではありません";
}

const char* const kNotCalcData = "";  // in a refusal table: the not-calculation-data message

// Gives each test a one-pond model (stage 1, column 1) in design mode 2 with a 10-minute step, a
// temporary directory of its own, and hooks that count beeps and collect message texts instead of
// showing them.
class PondBodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side from sharing files. The name of a
    // parameterised test contains a slash, which makes this path one level deeper, so
    // create_directories is needed.
    dir_ = fs::temp_directory_path() / ("pond_body_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    AbandonAllDataFiles();
    ResetPondGrid();
    // The grid, the mode and the river and inflow options come before DimensionPondArrays, which
    // takes its bounds from them. Values set in the arrays before that call could be cleared by
    // it.
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DesignMode = 2;
    RiverLevelConsidered = 1;
    InflowFormula = 0;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    TimeStepMinutes = 10;
    DataErrorState = 0;
    // The reserved values are globals that a reading fills and the next writing puts out again.
    // Left over from an earlier test, they would change the bytes this one writes.
    ReservedInteger = 0;
    ReservedSingle = 0;
    ReservedDouble = 0;
    ReservedString.clear();
    RiverDischargeFormula = 0;
    MieRainPatternUse = 0;
    MieFlowFormula = 0;
    StorageTableOption = 1;
    LevelPitchOption = 0;
    PrintPitchMinutes = 0;
    InputTitle = "厳密解法データ入力";
    LastFileName = "pond.dat";
    beeps_ = 0;
    messages_.clear();
    // Both hooks capture this fixture, so TearDown has to replace them before the object goes
    // away.
    Ui().beep = [this] { ++beeps_; };
    Ui().message = [this](const vb::String& text, const vb::String&) { messages_.push_back(text); };
  }

  void TearDown() override {
    // A test can end with the data slot still open, as happens when ReadPondBody throws outside
    // the Read helper.
    AbandonAllDataFiles();
    Ui() = ModelUi{};
    std::error_code ec;
    // The overload with an error code keeps a failed deletion from throwing out of the clean-up.
    fs::remove_all(dir_, ec);
  }

  std::string Temp(const std::string& name) const { return (dir_ / name).string(); }

  // Reads one body through the data slot. The frame carries the path that messages quote, the
  // header text, which affects how some fields are settled, and whether the file has no header. If
  // ReadPondBody throws, the slot is not released here, and the caller has to abandon it before
  // opening another file.
  PondBodyReadResult Read(const std::string& path, const std::string& header = "全データ", bool headerless = false) {
    PondBodyReadFrame frame{path, header, headerless};
    OpenDataFile(kDataSlot, path, DataFileMode::Input);
    const PondBodyReadResult r = ReadPondBody(frame);
    AbandonDataFile(kDataSlot);
    return r;
  }

  PondBodyReadResult ReadFixture(const std::string& name, const std::string& header = "全データ",
                                 bool headerless = false) {
    return Read(Fixture(name), header, headerless);
  }

  // Writes the model's current cell and returns the bytes of the file. The slot is closed before
  // the file is read back, so that the output is complete. Writing also changes the model: it
  // stores version 6.02 and the tag in the cell and turns a negative step count into 0.
  std::string Write(const std::string& name) {
    const std::string path = Temp(name);
    OpenDataFile(kDataSlot, path, DataFileMode::Output);
    WritePondBody();
    CloseDataFile(kDataSlot);
    return Bytes(path);
  }

  fs::path dir_;
  int beeps_ = 0;
  std::vector<vb::String> messages_;
};

// ---- round trips ----

TEST_F(PondBodyTest, HandMadeCurrentBodyIsWrittenBackByteForByte) {
  ASSERT_EQ(ReadFixture("body_602.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(DataErrorState, 0);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(Write("once.dat"), Bytes(Fixture("body_602.dat")));
  // write, read, write again: the same bytes
  DimensionPondArrays();
  ASSERT_EQ(Read(Temp("once.dat")), PondBodyReadResult::Read);
  EXPECT_EQ(Write("twice.dat"), Bytes(Fixture("body_602.dat")));
}

// The desktop sets the user's locale at start-up; a decimal comma there must not change how the
// version field and variant numbers ("6.02") are read.
TEST_F(PondBodyTest, NumbersReadTheSameUnderADecimalCommaLocale) {
  // The name is copied into a string because a later setlocale call may overwrite the buffer the
  // pointer refers to. The destructor puts the locale back even when an ASSERT or the skip leaves
  // the test early.
  struct Restore {
    std::string name = std::setlocale(LC_NUMERIC, nullptr);
    ~Restore() { std::setlocale(LC_NUMERIC, name.c_str()); }
  } restore;
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    // A successful call has already switched the locale, so the loop stops at the first name that
    // works and the rest of the test runs under it.
    if (std::setlocale(LC_NUMERIC, name)) {
      found = name;
      break;
    }
  }
  if (!found) GTEST_SKIP() << "no locale with a decimal comma installed";
  ASSERT_EQ(ReadFixture("body_602.dat"), PondBodyReadResult::Read);
  EXPECT_FLOAT_EQ(PondDataVersion(1, 1), 6.02f);
  EXPECT_DOUBLE_EQ(PondRrlIsochroneCount(1, 1), 3);
  // ValOf takes the number at the start and ignores what follows, skips leading blanks and accepts
  // a fraction without a digit before the point.
  EXPECT_EQ(pond_body_io::ValOf("2.5x"), 2.5);
  EXPECT_EQ(pond_body_io::ValOf(" -.25"), -0.25);
}

TEST_F(PondBodyTest, CurrentBodyReadsEveryPart) {
  ASSERT_EQ(ReadFixture("body_602.dat"), PondBodyReadResult::Read);
  const int s = 1, c = 1;
  EXPECT_FLOAT_EQ(PondDataVersion(s, c), 6.02f);
  EXPECT_EQ(PondTitle(s, c), "池その1");
  EXPECT_EQ(PondCatchmentRowCount(s, c), 2);
  EXPECT_DOUBLE_EQ(PondRowArea(s, c, 2), 2.25);
  EXPECT_EQ(WindowCaption, "厳密解法データ入力【防災調節池】 pond.dat");
  EXPECT_EQ(PondRainWaveform(s, c), 5);
  EXPECT_EQ(PondRecordedRainRows(s, c), 3);
  // The two steps lie ten minutes apart across midnight, and 2004 is a leap year, so the date must
  // move on to 29 February and not to 1 March.
  EXPECT_EQ(PondStepDateTime(s, c, 1), "2004.02.28 23:50");
  EXPECT_EQ(PondStepDateTime(s, c, 2), "2004.02.29 00:00");
  EXPECT_GE(PondStepDateTime.UBound(3), PondStepCount(s, c) + 2);
  EXPECT_DOUBLE_EQ(PondRainSeries(s, c, 2), 2.0);
  EXPECT_FLOAT_EQ(PondRainSeriesStep(s, c), 10);
  // two outlets: the spillway lands in working slot 3, slots behind it stay as they were
  EXPECT_EQ(PondCalcOutletType(s, c, 3, 1), 7);
  EXPECT_DOUBLE_EQ(PondCalcSillHeight(s, c, 3), 10.5);
  EXPECT_EQ(PondCalcOutletType(s, c, 4, 1), 0);
  EXPECT_EQ(PondCalcFacilityName(s, c, 2, 2), "施設-2");
  EXPECT_NE(PondAutoCalcState(s, c), 2);
  // levels 10..12 at a 0.1 m pitch and one infiltration trench
  EXPECT_EQ(PondLevelTableExtraRows(s, c), 22);
  EXPECT_EQ(PondHfvCalcRows(s, c), 3);
  EXPECT_DOUBLE_EQ(ReservedDouble, 1.5);
  EXPECT_EQ(GuidelineInfiltration, 2);
  EXPECT_EQ(CircularOrifice, 2);
  EXPECT_EQ(RainPatternPlace1, "津");
  EXPECT_DOUBLE_EQ(PondRiverLevel(s, c, 3), 2.0);
  EXPECT_GE(PondRiverLevel.UBound(3), PondStepCount(s, c));
  EXPECT_DOUBLE_EQ(PondRrlIsochroneCount(s, c), 3);
  EXPECT_EQ(PondTankKind(s, c), 1);
  EXPECT_EQ(PondInflowTankRows(s, c, 1), 2);
  EXPECT_EQ(PondPeakCutMethod(s, c), 1);
  EXPECT_EQ(RiverDischargeFormula, 3);  // the program had none: the body's is taken
  EXPECT_FLOAT_EQ(PrintPitchMinutes, 5);
}

// Gives each optional part at least one row or a non-zero choice, so that the writer's loops and
// branches put out something the reader must find again in the same order.
TEST_F(PondBodyTest, FilledPondRoundTripsThroughEveryBranch) {
  const int s = 1, c = 1;
  PondTitle(s, c) = "題\"名";  // a double quote cannot be carried: written full-width
  PondOfficeName(s, c) = "本\r\n社";  // nor a line break: written as a blank
  PondStepCount(s, c) = 3;
  PondDesignKind(s, c) = 2;
  CircularOrifice = 1;
  MieRainPatternUse = 2;
  PondCatchmentRowCount(s, c) = 1;
  PondRowArea(s, c, 1) = 0.25;
  PondOutletCount(s, c) = 1;
  PondCaseCount(s, c) = 1;
  PondOutletType(s, c, 1, 1) = 2;
  PondOutletHeight(s, c, 1, 1) = 0.3f;
  PondRiverLevelEffect(s, c) = 1;
  PondRiverLevelSource(s, c) = 1;
  PondRiverRainSameAsPond(s, c) = 2;
  PondRiverRainWaveform(s, c) = 5;
  PondRiverRecordedRainRows(s, c) = 2;
  PondRiverRecordedRainPitch(s, c) = 10;
  PondRiverRecordedRainStartDate(s, c) = "2005.07.03";
  PondRiverRecordedRainStartTime(s, c) = "07:05";
  // The last dimension is widened before rows are set, since an index past the bound throws.
  // ReDimPreserve keeps what the arrays already hold.
  PondRiverRecordedRain.ReDimPreserve(4);
  PondRiverRecordedRainRowDate.ReDimPreserve(4);
  PondRiverRecordedRainRowTime.ReDimPreserve(4);
  PondRiverRecordedRain(s, c, 1) = 3;
  PondRiverRecordedRain(s, c, 2) = 4;
  PondRiverCatchmentCount(s, c) = 1;
  PondRiverCatchmentArea(s, c, 1) = 12.5;
  PondChannelPointCount(s, c, 1, 1) = 2;
  PondChannelPointX.ReDimPreserve(2);
  PondChannelPointY.ReDimPreserve(2);
  PondChannelPointX(s, c, 1, 1, 2) = 1.5f;
  PondRrlS2RowCount(s, c) = 1;
  PondRrlSqRowCount(s, c) = 1;
  PondRrlSqTableS(s, c, 1, 3) = 2.5f;
  PondTankKind(s, c) = 2;
  PondTwoTankCaseCount(s, c) = 2;
  PondTwoTankFacilityName(s, c, 11, 2) = "越流堰";
  PondInflowTankRows(s, c, 2) = 1;
  PondInflowTankVolume(s, c, 1, 2) = 99.5;
  ReservedString = "予備";
  PeakCutMethod = 1;
  const std::string first = Write("first.dat");
  EXPECT_FLOAT_EQ(PondDataVersion(s, c), 6.02f);
  EXPECT_EQ(PondDataTag(s, c), "TA-GEN-I");
  // The body is stored in code page 932, so the expected text is converted from UTF-8 before it is
  // looked for in the raw bytes.
  EXPECT_NE(first.find(vb::Utf8ToCp932("\"題＂名\",\"本 社\"")), std::string::npos);

  DimensionPondArrays();
  ReservedString.clear();
  ASSERT_EQ(Read(Temp("first.dat")), PondBodyReadResult::Read) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(PondRiverRecordedRain(s, c, 2), 4);
  // Step 1 lies before the record starts and gets blanks of the same width as a date and a time.
  // The start, 07:05, then falls on step 2, which makes step 3 07:15.
  EXPECT_EQ(PondRiverStepTime(s, c, 1), std::string(10, ' ') + " " + std::string(5, ' '));
  EXPECT_EQ(PondRiverStepTime(s, c, 3), "2005.07.03 07:15");
  EXPECT_DOUBLE_EQ(PondRiverDesignRain(s, c, 2), 4);  // pitch 10 at a 10-minute step
  EXPECT_EQ(PondTwoTankFacilityName(s, c, 11, 2), "越流堰");
  EXPECT_EQ(ReservedString, "予備");
  EXPECT_EQ(PondAutoCalcState(s, c), 2);  // circular orifice without a diameter
  EXPECT_EQ(Write("second.dat"), first);
}

// The rain-pattern choice is written as the reader gives it back, so a body saved, read and saved
// again keeps its bytes whatever the choice was left at (a new pond leaves it unset).
TEST_F(PondBodyTest, RainPatternChoiceIsSavedAsItIsReadBack) {
  // The first three fields are set before saving, and the last two are what the reader must give
  // back. In the second row use 1 comes back as 2 while area 3 is kept, and in the fifth area 25
  // comes back as 1 while use 2 is kept.
  struct Case {
    vb::Integer mieFormula, use, area;
    vb::Integer readUse, readArea;
  };
  const Case cases[] = {
      {0, 0, 0, 2, 0},   // unset, the Mie formula off
      {0, 1, 3, 2, 3},   // a use chosen while the formula is off is not kept by the reader
      {0, 2, 0, 2, 0},
      {1, 0, 0, 1, 1},   // unset under the Mie formula: used, area 1
      {1, 2, 25, 2, 1},  // an area outside 1-20
      {1, 1, 7, 1, 7},   // the pattern series of the fixture: its factor 0 is read back as 1
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "formula " << k.mieFormula << " use " << k.use << " area " << k.area);
    DimensionPondArrays();
    ASSERT_EQ(ReadFixture("body_602.dat"), PondBodyReadResult::Read);
    MieFlowFormula = k.mieFormula;
    MieRainPatternUse = k.use;
    RainPatternArea = k.area;
    const std::string first = Write("first.dat");
    DimensionPondArrays();
    // These two are plain globals that dimensioning is not relied on to clear, so they are zeroed
    // by hand. Otherwise the choice set above could pass for one that was read.
    MieRainPatternUse = RainPatternArea = 0;
    ASSERT_EQ(Read(Temp("first.dat")), PondBodyReadResult::Read) << (messages_.empty() ? "" : messages_[0]);
    EXPECT_EQ(MieRainPatternUse, k.readUse);
    EXPECT_EQ(RainPatternArea, k.readArea);
    // The second save starts from the choice the reader settled and not from the one in the table,
    // so equal bytes show that the first save already held the settled form.
    EXPECT_EQ(test::FirstDifference(Write("second.dat"), first), "");
  }
}

TEST_F(PondBodyTest, NegativeStepCountIsWrittenAsZero) {
  PondStepCount(1, 1) = -5;
  const std::string out = Write("steps.dat");
  // The writer corrects the count in the model as well as in the file, so both agree after saving.
  EXPECT_EQ(PondStepCount(1, 1), 0);
  // The first line takes 17 characters with its line end and the second takes 7, hence the 24.
  EXPECT_EQ(out.substr(0, 24), "6.02,\"TA-GEN-I\"\r\n0,0,0\r\n");
}

// A pond cell that never had a design type chosen (the cells of an old project whose own files
// are missing) has tank kind 0, which routes nothing; its save read again must route nothing too,
// while a pond of a design type keeps the conventional kind a missing tank kind means.
TEST_F(PondBodyTest, TankKindZeroIsReadBackOnlyForAPondWithoutADesignType) {
  struct Case {
    vb::Integer designKind, expected;
  };
  for (const Case& k : {Case{0, 0}, Case{2, 1}}) {
    DimensionPondArrays();
    PondDesignKind(1, 1) = k.designKind;
    Write("tank.dat");
    DimensionPondArrays();
    // Kind 2 is neither of the expected results, so the 0 for design kind 0 and the 1 for design
    // kind 2 must both be set by the reader and cannot be left-overs.
    PondTankKind(1, 1) = 2;
    ASSERT_EQ(Read(Temp("tank.dat")), PondBodyReadResult::Read) << k.designKind;
    EXPECT_EQ(PondTankKind(1, 1), k.expected) << "design kind " << k.designKind;
  }
}

TEST_F(PondBodyTest, ReservedValuesReadAreWrittenIntoTheNextBody) {
  ASSERT_EQ(ReadFixture("body_602.dat"), PondBodyReadResult::Read);
  // Dimensioning clears the pond but not the reserved globals, so the 1.5 read from the first body
  // turns up nine times in a row in the next one.
  DimensionPondArrays();
  const std::string out = Write("next.dat");
  EXPECT_NE(out.find("1.5,1.5,1.5,1.5,1.5,1.5,1.5,1.5,1.5\r\n"), std::string::npos);
}

TEST_F(PondBodyTest, EveryOlderBodyOnceWrittenRoundTripsByteForByte) {
  for (const char* name : {"body_601.dat", "body_452.dat", "body_451.dat", "body_440.dat", "body_352.dat",
                           "body_320.dat", "body_300.dat", "body_285.dat", "body_250.dat", "body_240.dat",
                           "body_215.dat", "body_210.dat", "body_280_pitch.dat"}) {
    DimensionPondArrays();
    ASSERT_EQ(ReadFixture(name), PondBodyReadResult::Read) << name;
    // Saving puts out version 6.02 whatever version was read, so the first save is compared with
    // the second and not with the old fixture.
    const std::string first = Write("first.dat");
    DimensionPondArrays();
    ASSERT_EQ(Read(Temp("first.dat")), PondBodyReadResult::Read) << name;
    const std::string second = Write("second.dat");
    if (std::string(name) != "body_240.dat") {
      EXPECT_EQ(second, first) << name;
    } else {
      // Its old recorded rainfall leaves the Mie pattern use unset (0); the next reading settles it.
      DimensionPondArrays();
      ASSERT_EQ(Read(Temp("second.dat")), PondBodyReadResult::Read);
      EXPECT_EQ(Write("third.dat"), second);
    }
  }
}

// ---- older versions ----

TEST_F(PondBodyTest, Version601GetsExtraHeadAndReadsPeakCut) {
  ASSERT_EQ(ReadFixture("body_601.dat"), PondBodyReadResult::Read);
  // Slots 1 to 11 are all checked, which takes in slot 11, where the spillway is kept.
  for (int f = 1; f <= 11; ++f) EXPECT_EQ(PondOutletExtraHead(1, 1, f, 1), 1) << f;
  EXPECT_EQ(PondPeakCutMethod(1, 1), 1);
}

TEST_F(PondBodyTest, Version451DerivesInfiltratingFacesAndAppliesCriteriaRules) {
  // The reader takes the body's formula only when the program has none: 0 gave way to the body's 3
  // in CurrentBodyReadsEveryPart, while the 2 set here must stay.
  RiverDischargeFormula = 2;
  ASSERT_EQ(ReadFixture("body_451.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 1, 1), 4);  // type 12 of length 3.6
  EXPECT_EQ(MieRainPatternUse, 1);
  EXPECT_EQ(RainPatternArea, 1);
  EXPECT_EQ(RiverDischargeFormula, 2);  // the program's own stays
  EXPECT_EQ(IntensityStandard, 0);      // 3 is no standard
  EXPECT_EQ(SimpleIntensityStandard, 0);  // nor is -1
  EXPECT_EQ(PondPeakCutMethod(1, 1), 1);  // from PeakCutMethod 1 (before 6.01)
}

TEST_F(PondBodyTest, Version452ReadsInfiltratingFaces) {
  ASSERT_EQ(ReadFixture("body_452.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 1, 1), 2);
}

TEST_F(PondBodyTest, Version44TakesDefaultsForTankAndCriteria) {
  // These values are set before reading because a 4.4 body leaves some of them to the program.
  // Tank kind 0 must become 1, the two defaults of 3 and 1 must reach the active settings, and
  // intensity standard -1 must end as 0.
  PondTankKind(1, 1) = 0;
  DefaultFujiOutletCriterion = 3;
  DefaultMieFlowFormula = 0;
  DefaultPeakCutMethod = 1;
  IntensityStandard = -1;
  TimeStepMinutes = 5;
  ASSERT_EQ(ReadFixture("body_440.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(PondTankKind(1, 1), 1);
  EXPECT_EQ(FujiOutletCriterion, 3);
  EXPECT_EQ(MieRainPatternUse, 2);
  EXPECT_EQ(PeakCutMethod, 1);
  EXPECT_EQ(PondPeakCutMethod(1, 1), 1);
  EXPECT_EQ(IntensityStandard, 0);
  // The print pitch ends equal to the time step in force, 5 here and 10 in the test of version
  // 3.2.
  EXPECT_FLOAT_EQ(PrintPitchMinutes, 5);
}

TEST_F(PondBodyTest, Version352TurnsRectangularWeirIntoTrench) {
  ASSERT_EQ(ReadFixture("body_352.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(PondOutletType(1, 1, 1, 1), 5);
  EXPECT_FLOAT_EQ(PondOutletGroundwaterCoef(1, 1, 1, 1), 0);  // defaults of type 8
  EXPECT_EQ(PondOutletInfilFaces(1, 1, 1, 1), 0);
  EXPECT_EQ(GuidelineInfiltration, 1);
  EXPECT_EQ(CircularOrifice, 1);
}

TEST_F(PondBodyTest, Version32ReadsOldWeirAndStopsAfterTheRiverBlock) {
  ASSERT_EQ(ReadFixture("body_320.dat"), PondBodyReadResult::Read);
  EXPECT_FLOAT_EQ(PondOutletSlope(1, 1, 1, 1), 1.5f);
  EXPECT_DOUBLE_EQ(PondFacilityCoef(1, 1, 1, 1), 0);
  EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 1, 1), 5);
  EXPECT_FLOAT_EQ(PondOutletInflowLoss(1, 1, 1, 1), 0.5f);
  EXPECT_FLOAT_EQ(PondOutletRoughness(1, 1, 1, 1), 0.025f);
  EXPECT_FLOAT_EQ(PondOutletGroundwaterCoef(1, 1, 1, 1), 0);
  EXPECT_FLOAT_EQ(PondRiverLevelSource(1, 1), 1);
  EXPECT_EQ(PondRiverCatchmentCount(1, 1), 1);
  EXPECT_FLOAT_EQ(PondChannelRoughness(1, 1, 1, 1), 1);
  EXPECT_FLOAT_EQ(PrintPitchMinutes, 10);
}

TEST_F(PondBodyTest, Version30ReadsUpstreamListAndOldTimeStep) {
  // Source 1 lets the body's own time step replace the program's, so the 5 set on the next line
  // must give way to 10.
  StageTimeStepSource(1) = 1;
  TimeStepMinutes = 5;
  ASSERT_EQ(ReadFixture("body_300.dat"), PondBodyReadResult::Read);
  EXPECT_FLOAT_EQ(TimeStepMinutes, 10);
  EXPECT_EQ(LegacyUpstreamPondCount, 2);
  EXPECT_EQ(LegacyUpstreamPondNames(2), "上流2.dat");
  EXPECT_FLOAT_EQ(LegacyUpstreamTravelTimes(2), 30);
}

TEST_F(PondBodyTest, OldTimeStepThatDoesNotDivideTheArrivalTimeBecomesIt) {
  StageTimeStepSource(1) = 1;
  ASSERT_EQ(ReadFixture("body_300_step7.dat"), PondBodyReadResult::Read);
  EXPECT_FLOAT_EQ(TimeStepMinutes, 30);
}

TEST_F(PondBodyTest, OldTimeStepIsIgnoredUnlessTheStageSuppliesIt) {
  // With source 0 the body's step is not applied and the 10 from SetUp stays. The same file is
  // refused in OldTimeStepOfZeroIsRefused, where the source is 1.
  StageTimeStepSource(1) = 0;
  ASSERT_EQ(ReadFixture("body_300_step0.dat"), PondBodyReadResult::Read);
  EXPECT_FLOAT_EQ(TimeStepMinutes, 10);
}

TEST_F(PondBodyTest, Version285ReadsReservedLinesButNoInfiltration) {
  // Preset to a value other than the expected 2, so that the check fails if the reader leaves the
  // row alone.
  PondRowDivision(1, 1, 1) = 1;
  ASSERT_EQ(ReadFixture("body_285.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(PondRowDivision(1, 1, 1), 2);
  EXPECT_EQ(PondRowDivision(1, 1, 2), 2);
  EXPECT_EQ(GuidelineInfiltration, 1);
  EXPECT_EQ(CircularOrifice, 1);
  EXPECT_DOUBLE_EQ(PondDirectArea(1, 1), 3.75);
  EXPECT_EQ(PondDischargeLevelSteps(1, 1), 300);  // before 2.9: times 10
}

TEST_F(PondBodyTest, Version25SuppliesTheLevelTableDefaults) {
  ASSERT_EQ(ReadFixture("body_250.dat"), PondBodyReadResult::Read);
  const int s = 1, c = 1;
  EXPECT_EQ(PondVolumePitchMode(s, c), 1);
  EXPECT_FLOAT_EQ(PondLevelPitch(s, c), 0);
  EXPECT_EQ(PondHfvRecalcRows(s, c), 3);
  EXPECT_DOUBLE_EQ(PondWorkVolume(s, c, 3), 200);
  EXPECT_EQ(PondSedimentVolumeConsidered(s, c), 2);
  EXPECT_DOUBLE_EQ(PondTreatedArea(s, c), 0);
  EXPECT_DOUBLE_EQ(PondDirectArea(s, c), 3.75);
  EXPECT_FLOAT_EQ(PondRunoffCoefBefore(s, c), 0.68f);
  EXPECT_EQ(PondLevelTableExtraRows(s, c), 0);
  EXPECT_FLOAT_EQ(LegacyUpstreamTravelTimes(1), 20);
  EXPECT_FLOAT_EQ(PondExponentM1(s, c), 1);  // from 2.5 the exponents are read
}

TEST_F(PondBodyTest, Version24ReadsOldRecordedRainfallAndExponents) {
  // A 2.4 body supplies the upstream names without travel times, and the reader must clear the 9
  // instead of leaving it beside the new name. From the 2.5 body the time is read as 20.
  LegacyUpstreamTravelTimes(1) = 9;
  ASSERT_EQ(ReadFixture("body_240.dat"), PondBodyReadResult::Read);
  const int s = 1, c = 1;
  EXPECT_EQ(PondRainWaveform(s, c), 5);  // old code 4
  EXPECT_FLOAT_EQ(PondExponentN1(s, c), 750);
  EXPECT_FLOAT_EQ(PondExponentM2(s, c), 1000);
  EXPECT_DOUBLE_EQ(PondRecordedRain(s, c, 2), 2);
  EXPECT_DOUBLE_EQ(PondRainSeries(s, c, 2), 2);  // old bodies convert at once
  // the conversion clears the pattern use; without the Mie formula it ends as a saved body reads it
  EXPECT_EQ(MieRainPatternUse, 2);
  EXPECT_EQ(LegacyUpstreamPondNames(1), "上流1.dat");
  EXPECT_FLOAT_EQ(LegacyUpstreamTravelTimes(1), 0);
}

TEST_F(PondBodyTest, Version215HoldsNoFormulaFields) {
  // The preset 7 must survive, since a 2.15 body makes the reader leave this count alone. A 2.1
  // body, by contrast, sets it to 1.
  PondIntensityFormulaCount(1, 1) = 7;
  ASSERT_EQ(ReadFixture("body_215.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(PondIntensityFormulaCount(1, 1), 7);
  EXPECT_DOUBLE_EQ(PondFormula1A(1, 1), 0);
}

TEST_F(PondBodyTest, Version21HasOneFormula) {
  ASSERT_EQ(ReadFixture("body_210.dat"), PondBodyReadResult::Read);
  const int s = 1, c = 1;
  EXPECT_EQ(PondIntensityFormulaCount(s, c), 1);
  EXPECT_EQ(PondFormulaJunctionMinutes(s, c), 1440);
  EXPECT_FLOAT_EQ(PondRainDurationHours(s, c), 24);
  EXPECT_EQ(PondDurationChoice(s, c), 1);
  EXPECT_DOUBLE_EQ(PondFormula1A(s, c), 5000);
  EXPECT_EQ(PondMergeTwoFormulas(s, c), 1);
}

TEST_F(PondBodyTest, Version28MapsTheOldLevelPitchAndDerivesTheFacilityType) {
  // The 9 must be replaced by the type derived from the design kind. For a 2.8 body this happens
  // even under the all-data header, unlike the 6.01 body in the next test.
  PondFacilityType(1, 1) = 9;
  ASSERT_EQ(ReadFixture("body_280_pitch.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(LevelPitchOption, 2);
  EXPECT_EQ(PondFacilityType(1, 1), 2);  // design kind 1
  EXPECT_FLOAT_EQ(PondDischargePitch(1, 1), 0);
}

TEST_F(PondBodyTest, PondFileDerivesTheFacilityTypeAllDataFileDoesNot) {
  PondFacilityType(1, 1) = 9;
  // The arrays are not dimensioned between the two readings, so the 9 is still there for the
  // second one, where the single-pond header makes the reader derive 2.
  ASSERT_EQ(ReadFixture("body_601.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(PondFacilityType(1, 1), 9);
  ASSERT_EQ(ReadFixture("body_601.dat", "個データ"), PondBodyReadResult::Read);
  EXPECT_EQ(PondFacilityType(1, 1), 2);
}

TEST_F(PondBodyTest, OldestBodyIsReadAgainFromItsFirstField) {
  // In this layout the first field is the step count and not a version, so the reader has to
  // notice this and start over. That is accepted only for a file without a header, which the last
  // argument declares.
  ASSERT_EQ(ReadFixture("body_200.dat", "", true), PondBodyReadResult::Read);
  const int s = 1, c = 1;
  EXPECT_FLOAT_EQ(PondDataVersion(s, c), 2);
  EXPECT_EQ(PondStepCount(s, c), 2);  // the first field again
  EXPECT_EQ(PondDischargeLevelSteps(s, c), 200);
  // the third facility becomes the spillway with the height and width of case 1
  EXPECT_DOUBLE_EQ(PondSillHeight(s, c, 11), 10.2);
  // The spillway is moved and not copied: slot 3 must be empty afterwards, or the same facility
  // would count twice.
  EXPECT_DOUBLE_EQ(PondSillHeight(s, c, 3), 0);
  EXPECT_FLOAT_EQ(PondOutletHeight(s, c, 11, 2), 0.3f);
  EXPECT_FLOAT_EQ(PondOutletWidth(s, c, 11, 2), 1.0f);
  EXPECT_EQ(PondOutletType(s, c, 3, 1), 0);
  EXPECT_DOUBLE_EQ(PondFacilityCoef(s, c, 2, 2), 0.6);
  EXPECT_EQ(PondOutletExtraHead(s, c, 1, 1), 0);  // no version defaults
  EXPECT_EQ(PondAutoCalcState(s, c), 0);
}

TEST_F(PondBodyTest, OldestBodyInsideAFileWithHeaderIsRefused) {
  // The file that is read when declared headerless is refused here, because a body inside a file
  // with a header must begin with its version.
  EXPECT_EQ(ReadFixture("body_200.dat", "全データ"), PondBodyReadResult::Refused);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], NotCalcData(Fixture("body_200.dat")));
  EXPECT_EQ(DataErrorState, 1);
}

TEST_F(PondBodyTest, VersionJustBelowTheNextProgramIsRead) {
  EXPECT_EQ(ReadFixture("read_699.dat"), PondBodyReadResult::Read);
  EXPECT_TRUE(messages_.empty());
}

// ---- refusals ----

struct PondBodyRefusal {
  const char* file;
  const char* message;  // nullptr: no message and no beep
  int state;
};

// Inherits the whole fixture, so each refused file starts from the same fresh model and has its
// own message list and beep count.
class PondBodyRefusalTest : public PondBodyTest, public ::testing::WithParamInterface<PondBodyRefusal> {};

TEST_P(PondBodyRefusalTest, IsRefusedWithItsMessage) {
  const PondBodyRefusal& r = GetParam();
  // A refusal is an ordinary return value. Exceptions are left for fields that cannot be read at
  // all, as in FirstFieldThatIsNoNumberIsAReadError.
  ASSERT_EQ(ReadFixture(r.file), PondBodyReadResult::Refused);
  EXPECT_EQ(DataErrorState, r.state);
  EXPECT_FALSE(DataFileIsOpen(kDataSlot));
  if (r.message) {
    ASSERT_EQ(messages_.size(), 1u);
    // The not-calculation-data message quotes the fixture's path, so it is built here at run time
    // and the table only marks the rows that expect it.
    EXPECT_EQ(messages_[0], *r.message ? std::string(r.message) : NotCalcData(Fixture(r.file)));
    EXPECT_EQ(beeps_, 1);
  } else {
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(beeps_, 0);
  }
}

// State 1 goes with the not-calculation-data message in these rows, and state 2 with the higher
// version, the wrong mode and the refusal without a message.
INSTANTIATE_TEST_SUITE_P(
    Bodies, PondBodyRefusalTest,
    ::testing::Values(PondBodyRefusal{"refuse_700.dat", "上位バージョンのデータは計算できません", 2},
                      PondBodyRefusal{"refuse_750.dat", "上位バージョンのデータは計算できません", 2},
                      PondBodyRefusal{"refuse_zero.dat", kNotCalcData, 1}, PondBodyRefusal{"refuse_empty.dat", nullptr, 2},
                      PondBodyRefusal{"refuse_tag.dat", kNotCalcData, 1},
                      PondBodyRefusal{"refuse_yokok.dat", "基準等の設定､Tarvo1･Tarvo2の切替で\r\n'Tarvo2'に設定して下さい", 2},
                      PondBodyRefusal{"refuse_catchment_rows.dat", kNotCalcData, 1},
                      PondBodyRefusal{"refuse_outlets.dat", kNotCalcData, 1}, PondBodyRefusal{"refuse_cases.dat", kNotCalcData, 1},
                      PondBodyRefusal{"refuse_hfv_rows.dat", kNotCalcData, 1},
                      PondBodyRefusal{"refuse_upstream.dat", kNotCalcData, 1},
                      PondBodyRefusal{"refuse_twotank_cases.dat", kNotCalcData, 1},
                      PondBodyRefusal{"refuse_inflow_rows.dat", kNotCalcData, 1},
                      PondBodyRefusal{"refuse_rrl_rows.dat", kNotCalcData, 1}));
// refuse_steps.dat (a step count of 2,000,000,000) is read now: the count is kept and the step arrays
// stop at the calculation's steps (bad_input_test.cpp).

TEST_F(PondBodyTest, OldTimeStepOfZeroIsRefused) {
  StageTimeStepSource(1) = 1;
  EXPECT_EQ(ReadFixture("body_300_step0.dat"), PondBodyReadResult::Refused);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], NotCalcData(Fixture("body_300_step0.dat")));
  // The text is the one that comes with state 1 in the table above, but the state is 2 here, so
  // code that reacts to a refusal cannot work out the state from the message.
  EXPECT_EQ(DataErrorState, 2);
}

TEST_F(PondBodyTest, FirstFieldThatIsNoNumberIsAReadError) {
  // Opened by hand instead of through Read, so that EXPECT_THROW covers the body reader alone. The
  // slot stays open after the throw and is released in TearDown.
  OpenDataFile(kDataSlot, Fixture("refuse_letters.dat"), DataFileMode::Input);
  PondBodyReadFrame frame{"pond.dat", "全データ", false};
  EXPECT_THROW(ReadPondBody(frame), vb::RuntimeError);
}

TEST_F(PondBodyTest, OldOrdinaryPondIsRefusedInTarvo2) {
  DesignMode = 1;
  EXPECT_EQ(ReadFixture("refuse_tarvo2_old.dat"), PondBodyReadResult::Refused);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0],
            "Tarvo2の設定でTarvo1のデータを読もうとしています\r\n基準等の設定､Tarvo1･Tarvo2の切替で'Tarvo1'に設定して下さい");
  EXPECT_EQ(DataErrorState, 2);
}

TEST_F(PondBodyTest, CurrentOrdinaryPondIsRefusedInTarvo2) {
  DesignMode = 1;
  // The section arrays have other bounds in mode 1 than in mode 2, so they are dimensioned again
  // after the mode changes.
  DimensionPondArrays();
  EXPECT_EQ(ReadFixture("body_601.dat"), PondBodyReadResult::Refused);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "当初メニューで'Tarvo1'に設定して下さい");
  // A current body gets a shorter message than an old one in OldOrdinaryPondIsRefusedInTarvo2, but
  // the state is 2 in both.
  EXPECT_EQ(DataErrorState, 2);
}

TEST_F(PondBodyTest, LateralPondIsRefusedInTarvo1) {
  DesignMode = 1;
  DimensionPondArrays();
  PondDesignKind(1, 1) = 12;
  // Saved while mode 1 is still set, because the lateral pond belongs to that mode. The switch to
  // mode 2 afterwards creates the mismatch the reader must refuse.
  Write("lateral.dat");
  DesignMode = 2;
  DimensionPondArrays();
  EXPECT_EQ(Read(Temp("lateral.dat")), PondBodyReadResult::Refused);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "当初メニューで'Tarvo2'に設定して下さい");
  EXPECT_EQ(DataErrorState, 2);
}

TEST_F(PondBodyTest, LateralPondRoundTripsInTarvo2) {
  DesignMode = 1;
  DimensionPondArrays();
  // Kind 11 is lateral like the 12 in the test before. Here the mode stays 1 for both saving and
  // reading, so the body is accepted.
  PondDesignKind(1, 1) = 11;
  PondTitle(1, 1) = "横越流";
  MieRainPatternUse = 2;
  CircularOrifice = 1;
  PondHasOutlets(1, 1) = 1;
  PondDischargeToChannel(1, 1) = 1;
  const std::string first = Write("lateral.dat");
  DimensionPondArrays();
  ASSERT_EQ(Read(Temp("lateral.dat")), PondBodyReadResult::Read);
  EXPECT_EQ(PondTitle(1, 1), "横越流");
  EXPECT_EQ(Write("again.dat"), first);
}

TEST_F(PondBodyTest, OldKind11PondIsReadInTarvo2WithoutLateralBlock) {
  DesignMode = 1;
  DimensionPondArrays();
  EXPECT_EQ(ReadFixture("body_340_kind11.dat"), PondBodyReadResult::Read);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(PondBodyTest, TypedRiverLevelsWithoutRowsStillCoverEverySteps) {
  PondRiverLevel(1, 1, 1) = 7;  // kept: the arrays are not dimensioned again while the river counts
  ASSERT_EQ(ReadFixture("body_602_levels0.dat"), PondBodyReadResult::Read);
  EXPECT_GE(PondRiverLevel.UBound(3), PondStepCount(1, 1));
  EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, 1), 7);
}

// Every field of a body replaced in turn by values a damaged or foreign file may hold: each reading
// ends read, refused or with a read error, never out of bounds or in undefined arithmetic.
TEST_F(PondBodyTest, EveryFieldReplacedByOutsideValuesIsReadOrRefusedSafely) {
  // One body in the current layout and one in an old layout with its own form of recorded
  // rainfall, so that both reading paths meet the damaged fields.
  for (const char* fixture : {"body_602.dat", "body_240.dat"}) {
    const std::string bytes = Bytes(Fixture(fixture));
    std::vector<std::pair<std::size_t, std::size_t>> fields;  // start, length
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char ch = bytes[i];
      // Commas inside quotes belong to the text, so the scan tracks quotes. It may go byte by byte
      // because the second byte of a code page 932 character is never a quote or a comma.
      if (ch == '"') quoted = !quoted;
      if (quoted) continue;
      if (ch == ',' || ch == '\r') {
        // The first line, 6.02 and then the quoted tag, gives fields (0, 4) and (5, 10). With
        // carriage return and line feed skipped, the next field starts at 17.
        fields.emplace_back(start, i - start);
        if (ch == '\r') ++i;  // the line feed
        start = i + 1;
      }
    }
    const std::string path = Temp("damaged.dat");
    for (const auto& [from, length] : fields) {
      for (const char* value : {"-1", "32767", "2147483647", "1E+30", "", "\"x\""}) {
        // Each case starts from the untouched bytes, so one field at a time is damaged and the
        // recorded offsets stay right although the replacement may have another length.
        std::string damaged = bytes;
        damaged.replace(from, length, value);
        // The stream is a temporary, closed and flushed at the end of this statement, so Read
        // finds the complete file.
        std::ofstream(path, std::ios::binary) << damaged;
        DimensionPondArrays();
        DataErrorState = 0;
        try {
          // The result is ignored on purpose, since both read and refused are fine. The test fails
          // when another kind of exception escapes or the process dies.
          Read(path);
        } catch (const vb::RuntimeError&) {
          // The throw skipped the release at the end of Read, so the slot is freed here before the
          // next case opens it again.
          AbandonDataFile(kDataSlot);
        }
      }
    }
  }
}

// ---- notices and shared values ----

TEST_F(PondBodyTest, StorageTableWithGuidelineInfiltrationGivesANoticeAndReadsOn) {
  StorageTableOption = 2;
  ASSERT_EQ(ReadFixture("body_601.dat"), PondBodyReadResult::Read);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0],
            "[水位-放流量-貯留量テーブルの作成有無][する(従来)]には対応していません\r\n"
            "[メニュー][基準等の設定][基本設定]で\r\n"
            "[水位-放流量-貯留量テーブルの作成有無][しない]に設定して下さい");
  // A notice differs from a refusal: the message comes without a beep, DataErrorState stays 0 and
  // the body is read to its end.
  EXPECT_EQ(beeps_, 0);
  EXPECT_EQ(DataErrorState, 0);
}

TEST_F(PondBodyTest, PatternPlaceZeroBecomesEmpty) {
  // Preset so that a reader that skips the field would leave the x behind and fail the check.
  RainPatternPlace2 = "x";
  ASSERT_EQ(ReadFixture("body_602_place0.dat"), PondBodyReadResult::Read);
  EXPECT_EQ(RainPatternPlace2, "");
}

}  // namespace
}  // namespace model
