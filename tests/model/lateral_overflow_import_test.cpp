#include "model/lateral_overflow_import.h"

#include "model/file_names.h"
#include "model/lateral_overflow_block.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_clearing.h"
#include "model/project_file.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "project_test_support.h"
#include "record_test_support.h"

namespace model {
namespace {

class LateralOverflowImportTest : public test::RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    ResetPondGrid();
    DesignMode = 1;
    RiverLevelConsidered = 2;
    InflowFormula = 0;
    StageCount = 1;
    MaxColumns = 1;
    StagePondCount(1) = 1;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    TimeStepMinutes = 10;
    LateralPondSide = 0;
    DataErrorState = 0;
    LastFolder = dir_.string() + "/";
    keptCaption_ = DesignTypeNames(11);
    keptHooks_ = LegacyImportHooks();
    DesignTypeNames(11) = "";
    LegacyImportHooks().setKind11Caption = [this](const vb::String& t) { caption_ = t; };
    LegacyImportHooks().setConvergenceTolerances = [this](vb::Single t) { tolerance_ = t; };
  }
  void TearDown() override {
    LegacyImportHooks() = keptHooks_;
    DesignTypeNames(11) = keptCaption_;
    RecordFileTest::TearDown();
  }
  // The reader's part before the import: the file open in slot 1 after its tag, the pond cleared.
  void Import(const std::string& fixture) {
    DataFileName = Copy(fixture, Path(fixture));
    OpenDataFile(kDataSlot, DataFileName, DataFileMode::Input);
    ReadDataTag = ReadDataField<vb::String>(kDataSlot);
    vb::Integer kind = 4;
    ClearCurrentPondData(kind);
    LoadLateralOverflowDataFile();
    if (DataFileIsOpen(kDataSlot)) CloseDataFile(kDataSlot);
  }
  vb::String caption_;
  vb::String keptCaption_;
  LegacyImportServices keptHooks_;
  vb::Single tolerance_ = 0;
};

TEST_F(LateralOverflowImportTest, OldestVersionWithRecordedRainfall) {
  Import("yoko_100_rain.dat");
  EXPECT_EQ(DataErrorState, 0);
  EXPECT_EQ(PondTitle(1, 1), "旧横越流池");
  EXPECT_EQ(RecordedRainComputedRows(1), 8);  // the second of the two counts
  // Arrival time 60 is a multiple of the step 10: six steps per arrival-time pitch.
  EXPECT_FLOAT_EQ(TimeStepMinutes, 10);
  EXPECT_EQ(PondStepsPerInflowPitch(1, 1), 6);
  EXPECT_EQ(PondLateralStepCount(1, 1), 72);
  EXPECT_EQ(PondStepCount(1, 1), 72);
  // Before 1.01: the working level table is the entered one, no sediment, all rows direct runoff.
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 2);
  EXPECT_DOUBLE_EQ(PondWorkVolume(1, 1, 2), 250);
  EXPECT_EQ(PondSedimentVolumeConsidered(1, 1), 2);
  EXPECT_EQ(PondRowDivision(1, 1, 1), 2);
  EXPECT_EQ(PondRowDivision(1, 1, 2), 2);
  // each row one calculation step, as the rows' times 10 minutes apart say (not the arrival time)
  EXPECT_FLOAT_EQ(PondRainSeriesStep(1, 1), 10);
  EXPECT_EQ(PondSideWeirCoefChoice(1, 1), 4);
  EXPECT_EQ(PondLevelTableExtraRows(1, 1), 4);  // (12 - 10) / 0.5
  EXPECT_EQ(PondHasOutlets(1, 1), 2);
  EXPECT_EQ(PondMergeTwoFormulas(1, 1), 1);
  EXPECT_EQ(PondRecordedRainRowDate(1, 1, 1), "2005.07.03");
  EXPECT_EQ(PondRecordedRainRowTime(1, 1, 1), "23:50");
  EXPECT_DOUBLE_EQ(PondRainSeries(1, 1, 2), 20);
  // Channel set of form 1: the right height follows the left, the calculation copy is filled.
  EXPECT_EQ(PondChannelSectionName(1, 1, 1, 2), "No.2");
  EXPECT_FLOAT_EQ(PondChannelRightHeight(1, 1, 1, 2), 3.2f);
  EXPECT_FLOAT_EQ(PondCalcSectionLeftHeight(1, 1, 1, 2), 3.2f);
  EXPECT_DOUBLE_EQ(PondCalcSectionDistance(1, 1, 1, 2), 100);
  EXPECT_FLOAT_EQ(PondCalcSectionExtra(1, 1, 1, 1), 7.5f);
  EXPECT_DOUBLE_EQ(PondChannelHwl(1, 1), 15.5);
  EXPECT_FLOAT_EQ(PondChannelSectionCountCopy(1, 1, 1), 2);
  EXPECT_FLOAT_EQ(PondStartSectionLevel(1, 1, 1, 3), 12);
  EXPECT_DOUBLE_EQ(PondStartSectionDischarge(1, 1, 1, 3), 20);
  EXPECT_FLOAT_EQ(PondStartSectionHqMode(1, 1), 2);
  EXPECT_EQ(PondSecondHqChoice(1, 1), 2);
  // Finish.
  EXPECT_EQ(PondDesignKind(1, 1), 11);
  EXPECT_EQ(PondDesignTypeName(1, 1), "横越流施設（オフサイト貯留施設）の設計");
  EXPECT_EQ(caption_, "横越流施設（オフサイト貯留施設）の設計");
  EXPECT_EQ(DesignTypeNames(11), "横越流施設（オフサイト貯留施設）の設計");  // for the rest of the run
  EXPECT_FLOAT_EQ(tolerance_, 0.0001f);
  EXPECT_EQ(LateralPondSide, 1);
  EXPECT_FLOAT_EQ(StageCount, 1);

  const auto labels = test::Lines(Path("JISSEKI.WRK"));
  ASSERT_EQ(labels.size(), 72u);
  EXPECT_EQ(labels[0], "\"          \",\"     \"");
  EXPECT_EQ(labels[1], "\"2005.07.03\",\"23:50\"");
  EXPECT_EQ(labels[2], "\"2005.07.04\",\"00:00\"");
  EXPECT_EQ(labels[71], "\"2005.07.04\",\"11:30\"");
}

TEST_F(LateralOverflowImportTest, InflowGivenAsDataGoesToEveryPitch) {
  LateralPondSide = 2;
  Import("yoko_101_inflow.dat");
  EXPECT_EQ(DataErrorState, 0);
  EXPECT_EQ(PondLateralStepCount(1, 1), 72);
  EXPECT_EQ(LateralFloodName(1), "洪水A");
  EXPECT_EQ(PondChannelInflowPitch(1, 1), 60);  // pitch 0 becomes the arrival time
  EXPECT_FLOAT_EQ(PondRainDurationHours(1, 1), 12);
  // one value a pitch, in order, as a body holds them (the run spreads them at its step)
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 1, 1), 1.5);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 1, 2), 2.5);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 1, 12), 12.5);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 1, 13), 0);
  EXPECT_GE(PondEnteredInflowSeries.UBound(3), 78);
  // From 1.01 the working table, infiltration data and weir coefficients are read.
  EXPECT_EQ(PondSedimentVolumeConsidered(1, 1), 1);
  EXPECT_DOUBLE_EQ(PondWorkVolume(1, 1, 1), 0);
  EXPECT_DOUBLE_EQ(PondVoidStorageTotal(1, 1), 12);
  EXPECT_EQ(PondLandUseName(1, 1, 1), "住宅地1");
  EXPECT_DOUBLE_EQ(PondRowVoidStorage(1, 1, 1), 9);
  EXPECT_FLOAT_EQ(PondRainSeriesStep(1, 1), 30);
  EXPECT_EQ(PondSideWeirCoefChoice(1, 1), 2);
  EXPECT_FLOAT_EQ(PondSideWeirSlopeN1(1, 1), 1);
  // Form 3 keeps the third coordinate row of every section.
  EXPECT_EQ(PondCalcSectionName(1, 1, 1, 3), "No.3");
  EXPECT_FLOAT_EQ(PondCalcSectionRoughness(1, 1, 1, 3), 0.035f);
  EXPECT_FLOAT_EQ(PondSectionCoordRow1(1, 1, 1, 1, 14), 1.13f);
  EXPECT_FLOAT_EQ(PondSectionCoordRow3(1, 1, 1, 3, 1), 3.0f);
  EXPECT_FLOAT_EQ(PondSectionCoordRow3(1, 1, 1, 3, 14), 3.13f);
  // The weir-data clearing resets the pond side; the import then takes the right bank.
  EXPECT_EQ(LateralPondSide, 1);
  EXPECT_FALSE(test::fs::exists(Path("JISSEKI.WRK")));  // no recorded rainfall
}

TEST_F(LateralOverflowImportTest, AStepThatDoesNotDivideTheArrivalTimeIsReplacedByIt) {
  Import("yoko_101_step7.dat");
  EXPECT_EQ(DataErrorState, 0);
  EXPECT_FLOAT_EQ(TimeStepMinutes, 60);
  EXPECT_EQ(PondStepsPerInflowPitch(1, 1), 1);
  EXPECT_EQ(PondLateralStepCount(1, 1), 3);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 1, 3), 3.5);
  EXPECT_FLOAT_EQ(PondSectionCoordRow2(1, 1, 1, 1, 2), 2.1f);
}

TEST_F(LateralOverflowImportTest, CountsThatDoNotFitAreRefusedAsUnreadable) {
  PondTitle(1, 1) = "元";
  DataFileName = Copy("yoko_sections_over.dat", Path("over.dat"));
  OpenDataFile(kDataSlot, DataFileName, DataFileMode::Input);
  ReadDataTag = ReadDataField<vb::String>(kDataSlot);
  EXPECT_THROW(LoadLateralOverflowDataFile(), vb::RuntimeError);
  AbandonDataFile(kDataSlot);
  EXPECT_FLOAT_EQ(TimeStepMinutes, 10);
  EXPECT_EQ(PondCalcSectionName.UBound(4), 200);  // nothing was dimensioned for 300 sections

  // An arrival time of 0 would give no steps per pitch.
  DataFileName = Copy("yoko_step0.dat", Path("step0.dat"));
  OpenDataFile(kDataSlot, DataFileName, DataFileMode::Input);
  ReadDataTag = ReadDataField<vb::String>(kDataSlot);
  EXPECT_THROW(LoadLateralOverflowDataFile(), vb::RuntimeError);
  AbandonDataFile(kDataSlot);
  EXPECT_FLOAT_EQ(TimeStepMinutes, 10);
}

TEST_F(LateralOverflowImportTest, WrongTagOrModeIsRefusedWithItsMessage) {
  DataFileName = Copy("yoko_101_step7.dat", Path("x.dat"));
  OpenDataFile(kDataSlot, DataFileName, DataFileMode::Input);
  ReadDataTag = "TA-GEN-I";
  LoadLateralOverflowDataFile();
  EXPECT_EQ(DataErrorState, 2);
  EXPECT_FALSE(DataFileIsOpen(kDataSlot));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "'" + DataFileName + "'は\r\n横越流式調節池の洪水調節計算データではありません");

  DesignMode = 2;
  DataErrorState = 0;
  OpenDataFile(kDataSlot, DataFileName, DataFileMode::Input);
  ReadDataTag = "YOKO-K";
  LoadLateralOverflowDataFile();
  EXPECT_EQ(DataErrorState, 2);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[1], "本システムでは\r\n横越流式調節池の洪水調節計算はできません");
}

TEST_F(LateralOverflowImportTest, OpenedAsAProjectTheImportBecomesAPondFile) {
  CalcContext = 100;
  vb::String path = Copy("yoko_100_rain.dat", Path("old.yok"));
  LoadProjectFile(path);
  EXPECT_EQ(DataErrorState, 0);
  EXPECT_EQ(path, Path("old.dat"));
  EXPECT_EQ(PondDesignKind(1, 1), 11);
  EXPECT_EQ(PondLateralStepCount(1, 1), 72);
  EXPECT_TRUE(test::fs::exists(Path("JISSEKI.WRK")));

  // A legacy file whose counts do not fit the arrays, or the 16-bit head the body writer gives the
  // largest of them, is unreadable, and the data stay as they were.
  for (const char* fixture : {"yoko_sections_over.dat", "yoko_second_hq_1e20.dat", "yoko_sections_negative.dat"}) {
    SCOPED_TRACE(fixture);
    messages_.clear();
    DataErrorState = 0;
    path = Copy(fixture, Path("over.yok"));
    LoadProjectFile(path);
    EXPECT_EQ(DataErrorState, 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "'" + path + "'は､\r\n厳密解法による洪水調節計算データではありません");
    EXPECT_EQ(PondLateralStepCount(1, 1), 72);
    EXPECT_EQ(PondTitle(1, 1), "旧横越流池");
  }
}

// An imported legacy file saved as a project, or read as a pond file and saved, reads back and
// saves again to the same bytes. Trailing rows of no rain are dropped by the import as by every
// body reader.
TEST_F(LateralOverflowImportTest, ImportSavedAsAProjectSavesAlike) {
  struct Case {
    const char* fixture;
    vb::Integer context;
    const char* name;
  };
  for (const Case& k : {Case{"yoko_100_rain.dat", 100, "old.yok"}, Case{"yoko_101_inflow.dat", 100, "old.yok"},
                        Case{"yoko_two_sets.dat", 100, "old.yok"}, Case{"yoko_101_step7.dat", 100, "old.yok"},
                        Case{"yoko_trailing_zero_rain.dat", 100, "old.yok"},
                        Case{"yoko_as_pond_trailing_zero_rain.dat", 14, "old.dat"}}) {
    SCOPED_TRACE(k.fixture);
    CalcContext = k.context;
    PrintStartNumber = PrintFirstNumberedPage = PageNumberStyle = PageNumberPosition = 1;  // as at start-up
    DataErrorState = 0;
    OptionSetZero();  // as the open command does: the criteria a legacy file lacks stay unset
    vb::String path = Copy(k.fixture, Path(k.name));
    LoadProjectFile(path);
    ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
    vb::String first = Path(k.context == 100 ? "first.trm" : "first.dat");
    ASSERT_TRUE(SaveProjectFile(first));
    const std::string firstBytes = test::Bytes(first);
    ASSERT_TRUE(SaveProjectFile(first));  // saved twice with no change between
    EXPECT_EQ(test::FirstDifference(firstBytes, test::Bytes(first)), "");
    OptionSetZero();
    LoadProjectFile(first);
    ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
    ASSERT_TRUE(SaveProjectFile(first));  // the file names itself: the same name both times
    EXPECT_EQ(test::FirstDifference(firstBytes, test::Bytes(first)), "");
  }
}

}  // namespace
}  // namespace model
