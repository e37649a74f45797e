/*
 * Checks the program settings kept as one line of integers in a record file, and the defaults and
 * number formats derived from them. SettingsFields gives pointers to the global settings in record
 * order, so the tests can fill and compare them by position. WriteSettingsRecord stores them,
 * OPTIONLOAD reads them back and returns how many it got, and OptionNewSet then turns zeros into
 * defaults. Loading therefore has to come before OptionNewSet, and a setting that is still 0
 * counts as not chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/scratch_folder.h"

using namespace model;

namespace {

class SettingsRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder = scratch_.Path();
    scratch_.MakeFolder("SystemData");
    for (vb::Integer* f : SettingsFields()) *f = 0;
    // OptionNewSet(0) sets the stage count as well, so it starts from 0 to make that visible.
    StageCount = 0;
  }
  // Closes slots that a test leaves open, such as the project file in
  // WritesBesideAnOpenProjectFile, so that they don't reach the next test.
  void TearDown() override { AbandonAllDataFiles(); }
  std::string RecordPath() const { return scratch_ / "SystemData/Option.$dt"; }
  void PutRecord(const std::string& bytes) const { scratch_.Put("SystemData/Option.$dt", bytes); }
  static std::vector<vb::Integer> Values() {
    std::vector<vb::Integer> v;
    for (vb::Integer* f : SettingsFields()) v.push_back(*f);
    return v;
  }
  ScratchFolder scratch_;
};

TEST_F(SettingsRecordTest, WritesOneLineOfThirtySixIntegers) {
  const auto fields = SettingsFields();
  for (int i = 0; i < kSettingsFieldCount; ++i) *fields[i] = static_cast<vb::Integer>(i + 1);
  // This is the last of the 26 real fields, so it replaces the 26 that the loop stored. Ten filler
  // zeros bring the line to 36 numbers.
  DefaultStorageMethod = -2;  // a negative code is written as it is
  WriteSettingsRecord();
  std::string expected;
  for (int i = 1; i <= 25; ++i) expected += std::to_string(i) + ",";
  expected += "-2";
  for (int i = 0; i < kSettingsFillerCount; ++i) expected += ",0";
  expected += "\r\n";
  EXPECT_EQ(Slurp(RecordPath()), expected);
}

TEST_F(SettingsRecordTest, FieldOrderFollowsTheRecord) {
  AutoHydroOption = 2;
  DischargeAccuracy = 2;
  OptimumCaseOrder2 = 3;
  FormulaBDigits = 2;
  StorageTableOption = 2;
  CutOffMultiple = 6;
  DefaultCircularOrifice = 1;
  WriteSettingsRecord();
  // Positions count from 1: AutoHydroOption is field 6, OptimumCaseOrder2 field 11, CutOffMultiple
  // field 22 and DefaultCircularOrifice field 25. Moving a field would make existing records load
  // into the wrong settings.
  EXPECT_EQ(Slurp(RecordPath()),
            "0,0,0,0,0,2,0,0,2,0,3,0,0,0,0,2,0,0,0,2,0,6,0,0,1,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

TEST_F(SettingsRecordTest, WriteThenReadGivesTheSameValues) {
  const auto fields = SettingsFields();
  for (int i = 0; i < kSettingsFieldCount; ++i) *fields[i] = static_cast<vb::Integer>((i * 7) % 5);
  const auto before = Values();
  WriteSettingsRecord();
  const std::string first = Slurp(RecordPath());
  // Overwritten with a value the record doesn't contain, so the comparison can succeed only if
  // each field is really loaded.
  for (vb::Integer* f : fields) *f = 99;
  EXPECT_EQ(OPTIONLOAD(), kSettingsFieldCount);
  EXPECT_EQ(Values(), before);
  WriteSettingsRecord();
  EXPECT_EQ(Slurp(RecordPath()), first);
}

TEST_F(SettingsRecordTest, MissingRecordGivesTheDefaults) {
  EXPECT_EQ(OPTIONLOAD(), 0);
  OptionNewSet(0);
  EXPECT_EQ(AutoHydroOption, 1);
  EXPECT_EQ(DischargeAccuracy, 1);
  EXPECT_EQ(AreaAccuracy, 1);
  EXPECT_EQ(FormulaBDigits, 1);
  EXPECT_EQ(StorageTableOption, 1);
  EXPECT_EQ(PreferredExtension, 2);
  EXPECT_EQ(InitialStageCount, 2);
  EXPECT_EQ(CutOffMultiple, 2);
  EXPECT_EQ(OptimumCaseOrder2, 1);
  EXPECT_EQ(OptimumCaseOrder3, 3);
  EXPECT_EQ(OptimumCaseOrder4, 4);
  EXPECT_EQ(SectionExtensionMode, 2);
  EXPECT_EQ(StartSectionLevelPitch, 10);
  EXPECT_EQ(DefaultGuidelineInfiltration, 2);
  EXPECT_EQ(DefaultCircularOrifice, 2);
  for (vb::Integer* v : {&DefaultFujiOutletCriterion, &DefaultMieFlowFormula, &DefaultIntensityStandard,
                         &DefaultSimpleCriterion, &DefaultInflowFormula, &LevelPitchOption, &LevelTablePrintPitch,
                         &DefaultRiverLevelConsidered, &DefaultRiverDischargeFormula, &DefaultPeakCutMethod,
                         &DefaultStorageMethod})
    EXPECT_EQ(*v, 0);
  // Formats and scales are derived in the same call, after the defaults: area accuracy 1 gives
  // four decimals and formula B digits 1 gives three. The stage count follows InitialStageCount.
  EXPECT_EQ(AreaFormat, "##0.0000");
  EXPECT_EQ(FormulaBFormat, "####0.000");
  EXPECT_EQ(LevelFormat, "###0.000000");
  EXPECT_EQ(VolumeRoundScale, 10000000.0f);
  EXPECT_EQ(StageCount, 2.0f);
}

TEST_F(SettingsRecordTest, ReopeningDataLeavesTheStartValuesAlone) {
  // With 1 the start values for new data stay 0, while a general setting such as AutoHydroOption
  // still gets its default.
  OptionNewSet(1);
  EXPECT_EQ(PreferredExtension, 0);
  EXPECT_EQ(InitialStageCount, 0);
  EXPECT_EQ(CutOffMultiple, 0);
  EXPECT_EQ(AutoHydroOption, 1);
}

TEST_F(SettingsRecordTest, ShortOrBrokenRecordsKeepTheValuesAfterTheFault) {
  struct Case {
    const char* name;
    std::string bytes;
    int read;
  };
  std::string twenty;
  for (int i = 1; i <= 20; ++i) twenty += (i > 1 ? "," : "") + std::string("1");
  // Reading stops at the first field that is no valid integer, and the result is the number of
  // fields before it. 70000 is too large for vb::Integer. A line feed separates fields just as a
  // comma does, so three lines give three fields.
  const std::vector<Case> cases = {
      {"twenty numbers", twenty + "\r\n", 20},
      {"text in field 4", "1,1,1,abc,1,1\r\n", 3},
      {"quoted text in field 2", "1,\"x\",1\r\n", 1},
      {"out of range in field 3", "1,1,70000,1\r\n", 2},
      {"empty file", "", 0},
      {"line feeds only", "1\n1\n1\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (vb::Integer* f : SettingsFields()) *f = 7;
    PutRecord(c.bytes);
    EXPECT_EQ(OPTIONLOAD(), c.read);
    const auto v = Values();
    // Fields read hold 1 and the others keep the 7 set beforehand; with text in field 4, fields 1
    // to 3 change and 4 to 26 don't.
    for (int i = 0; i < kSettingsFieldCount; ++i) EXPECT_EQ(v[i], i < c.read ? 1 : 7) << "field " << i + 1;
  }
}

TEST_F(SettingsRecordTest, ZerosReadFromTheRecordTakeTheDefaults) {
  // The basic settings screen of TARVO1 stores 0 for the lateral-overflow settings.
  PutRecord("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5,5,5,5,5,5,5,5,5,5\r\n");
  EXPECT_EQ(OPTIONLOAD(), kSettingsFieldCount);
  OptionNewSet(0);
  EXPECT_EQ(SectionExtensionMode, 2);
  EXPECT_EQ(StartSectionLevelPitch, 10);
}

TEST_F(SettingsRecordTest, OutOfRangeCodesStayAsRead) {
  PutRecord("0,0,0,0,0,9,0,0,0,0,0,0,0,7,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  OPTIONLOAD();
  OptionNewSet(0);
  // Only zero is replaced by a default; another value passes through without a range check.
  EXPECT_EQ(AutoHydroOption, 9);
  EXPECT_EQ(InitialStageCount, 7);
}

TEST_F(SettingsRecordTest, DerivedFormatsFollowTheirSettings) {
  DischargeAccuracy = 2;
  DeriveDischargeFormat();
  EXPECT_EQ(DischargeFormat, "###0.000");
  // The scale is ten to the power of the decimals: three give 1000, four give 10000. Note that 2
  // means fewer decimals for areas but more for formula B.
  EXPECT_EQ(DischargeRoundScale, 1000.0f);
  AreaAccuracy = 2;
  DeriveAreaFormat();
  EXPECT_EQ(AreaFormat, "##0.000");
  EXPECT_EQ(AreaFormatWide, "###0.000");
  EXPECT_EQ(AreaRoundScale, 1000.0f);
  FormulaBDigits = 2;
  DeriveFormulaBFormat();
  EXPECT_EQ(FormulaBFormat, "####0.0000");
  EXPECT_EQ(FormulaBRoundScale, 10000.0f);
  StorageTableOption = 1;
  DeriveLevelFormat();  // discharges of three decimals: the short level format
  EXPECT_EQ(LevelFormat, "###0.000");
  EXPECT_EQ(VolumeRoundScale, 10000.0f);
}

TEST_F(SettingsRecordTest, WriteFailureRaisesAndKeepsTheOldRecord) {
  PutRecord("1,2,3\r\n");
  // RecordPath is built from the scratch folder, not from DataFolder, so it still names the old
  // record while the write goes to a folder that doesn't exist.
  DataFolder = scratch_ / "missing";
  EXPECT_THROW(WriteSettingsRecord(), vb::RuntimeError);
  DataFolder = scratch_.Path();
  EXPECT_EQ(Slurp(RecordPath()), "1,2,3\r\n");
  EXPECT_FALSE(DataFileIsOpen(kDataSlot));
  EXPECT_FALSE(DataFileIsOpen(kSecondSlot));
}

TEST_F(SettingsRecordTest, WritesBesideAnOpenProjectFile) {
  const std::string project = scratch_.Put("p.trv", "1\r\n");
  OpenDataFile(kDataSlot, project, DataFileMode::Input);
  AutoHydroOption = 2;
  WriteSettingsRecord();
  EXPECT_TRUE(DataFileIsOpen(kDataSlot));
  // The project file must still be open at its first field, so the settings can't be written
  // through kDataSlot. Loading them must work beside it too.
  EXPECT_EQ(ReadDataField<vb::Integer>(kDataSlot), 1);
  AutoHydroOption = 0;
  EXPECT_EQ(OPTIONLOAD(), kSettingsFieldCount);
  EXPECT_EQ(AutoHydroOption, 2);
}

TEST_F(SettingsRecordTest, OptionSetZeroClearsTheCriteriaOfTheData) {
  FujiOutletCriterion = 1;
  InflowFormula = 2;
  PeakCutMethod = 1;
  IntensityStandard = 2;
  AutoHydroOptionChanged = 1;
  DefaultPeakCutMethod = 1;
  OptionSetZero();
  EXPECT_EQ(FujiOutletCriterion, 0);
  EXPECT_EQ(InflowFormula, 0);
  EXPECT_EQ(PeakCutMethod, 0);
  // The intensity standard is reset to -1, not 0 like the other criteria. The Default settings
  // belong to the program rather than the data and are kept.
  EXPECT_EQ(IntensityStandard, -1);
  EXPECT_EQ(AutoHydroOptionChanged, 0);
  EXPECT_EQ(DefaultPeakCutMethod, 1);
}

}  // namespace
