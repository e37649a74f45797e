// Data files the readers must refuse without a trace, or accept so that they save again: the
// faults found by feeding the readers mutated fixtures, each on its small input.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/driver_state.h"
#include "engine/pond_calculation.h"
#include "model/file_names.h"
#include "model/hydrograph_file.h"
#include "model/lateral_overflow_block.h"
#include "model/model_backup.h"
#include "model/pond_body.h"
#include "model/result_work_file.h"
#include "platform/runtime/vb.h"
#include "model_digest.h"
#include "project_test_support.h"

namespace model {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::NotFloodData;

class BadInputTest : public test::ProjectFileTest {
 protected:
  void SetUp() override {
    ProjectFileTest::SetUp();
    ProjectServices().writeSettingsRecord = [this] { ++settingsWrites_; };
    // The step search as start-up installs it: every question answered Yes.
    ProjectServices().findDividingTimeStep = [] { engine::FindDividingTimeStep(1); };
    engine::Controls().message = [this](const vb::String& text, engine::MessageButtons) {
      stepMessages_.push_back(text);
      return true;
    };
  }
  void TearDown() override {
    engine::Controls() = engine::CalcControls{};
    ProjectFileTest::TearDown();
  }

  // Opens a copied fixture as a project over the three-pond network.
  void Open(const std::string& fixture) {
    BuildNetwork();
    path_ = CopyFixture(fixture);
    TakeBefore();
    vb::String p = path_;
    LoadProjectFile(p);
    opened_ = p;
  }
  // What a refused read must leave: the data, and the last file's name, folder and records.
  void TakeBefore() {
    before_ = test::TakeModelDigests();
    LastFolder = "/kept/";
    LastFileName = "kept.dat";
    for (const char* record : kFolderRecords) fs::remove(std::string(LastFolderRecordPath(record)));
  }
  void ExpectUnchanged() {
    EXPECT_EQ(test::ChangedNames(before_, test::TakeModelDigests()), "");
    EXPECT_EQ(settingsWrites_, 0);
    EXPECT_EQ(LastFolder, "/kept/");
    EXPECT_EQ(LastFileName, "kept.dat");
    for (const char* record : kFolderRecords)
      EXPECT_FALSE(fs::exists(std::string(LastFolderRecordPath(record)))) << record;
  }
  static constexpr const char* kFolderRecords[] = {kLastFolderTarvo1, kLastFolderTarvo2, kLastFolderPond};
  // Saves the open data, reads the file back and saves it again: both saves must be the same.
  void ExpectSavesAlike() {
    vb::String path = Temp("again.trv");
    ASSERT_TRUE(SaveProjectFile(path)) << (messages_.empty() ? "" : messages_.back());
    const std::string first = Bytes(path);
    DataErrorState = 0;
    LoadProjectFile(path);
    ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
    ASSERT_TRUE(SaveProjectFile(path));
    EXPECT_EQ(test::FirstDifference(first, Bytes(path)), "");
  }

  std::string path_;
  vb::String opened_;
  test::ModelDigests before_;
  int settingsWrites_ = 0;
  std::vector<vb::String> stepMessages_;
};

// ---- time steps ----

TEST(TimeStepFieldAccepts, TenthsBelowOneMinuteAndWholeMinutesUpToFiveDigits) {
  for (const vb::Single v : {0.1f, 0.2f, 0.5f, 0.9f, 1.0f, 10.0f, 99999.0f}) EXPECT_TRUE(TimeStepFieldAccepts(v)) << v;
  for (const vb::Single v : {0.0f, -10.0f, 0.05f, 0.15f, 1.5f, 100000.0f, 3e9f, 1e20f,
                             std::numeric_limits<vb::Single>::infinity(),
                             std::numeric_limits<vb::Single>::quiet_NaN()}) {
    EXPECT_FALSE(TimeStepFieldAccepts(v)) << v;
  }
}

struct StepCase {
  const char* fixture;
  const char* hydrograph;  // a hydrograph file beside the project, or nullptr
  vb::Integer mode;        // DesignMode
  vb::Integer state;       // DataErrorState of the refusal
};

class RefusedStepTest : public BadInputTest, public ::testing::WithParamInterface<StepCase> {};

// Before the check these reached the step search (an undefined conversion, a 4 GB vector, minutes
// of candidates) or the labels and the lateral step counts.
TEST_P(RefusedStepTest, IsRefusedWithTheFileMessageBeforeItIsUsed) {
  const StepCase& c = GetParam();
  DesignMode = c.mode;
  StageTimeStepSource(1) = 1;  // an old body may carry the network's step
  if (c.hydrograph) CopyFixture(c.hydrograph);
  answers_ = {true};  // hand-over off: take the file's option
  Open(c.fixture);
  EXPECT_EQ(DataErrorState, c.state);
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back(), NotFloodData(c.hydrograph ? Temp(c.hydrograph) : path_));
  EXPECT_TRUE(stepMessages_.empty());
  ExpectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedStepTest,
    ::testing::Values(StepCase{"project_step_1e20.trm", nullptr, 2, 1}, StepCase{"project_step_3e9.trm", nullptr, 2, 1},
                      StepCase{"project_step_99999999.trm", nullptr, 2, 1},
                      StepCase{"project_step_tenth.trm", nullptr, 2, 1},
                      StepCase{"project_hdg_step.trm", "hstep.hdg", 2, 1},
                      StepCase{"pond_step_huge.dat", nullptr, 2, 1},
                      StepCase{"body_300_step_tenth.dat", nullptr, 2, 2},
                      StepCase{"body_300_step_huge.dat", nullptr, 2, 2},
                      StepCase{"yoko_step_huge.dat", nullptr, 1, 1}));

TEST_F(BadInputTest, HydrographFileWithAStepNoFieldTakesIsRefused) {
  BuildNetwork();
  CopyFixture("hstep.hdg");
  PondFileNames(1, 1) = Temp("hstep.dat");
  CurrentColumn = 1;
  TakeBefore();
  EXPECT_FALSE(ReadHydrographFile());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "'" + Temp("hstep.hdg") + "'は､\r\n" + kNotHydrographData);
  ExpectUnchanged();
}

// ---- counts held in floating fields ----

TEST_F(BadInputTest, StageCountBeyondAnyWholeNumberIsRefusedBeforeItIsConverted) {
  Open("project_stages_1e19.trv");
  EXPECT_EQ(DataErrorState, 1);
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back(), NotFloodData(path_));
  ExpectUnchanged();
}

TEST_F(BadInputTest, StageBoundOfACountNoGridHoldsIsZero) {
  const vb::Single kept = StageCount;
  for (const vb::Single v : {1e19f, -1e19f, 11.0f, std::numeric_limits<vb::Single>::quiet_NaN()}) {
    StageCount = v;
    EXPECT_EQ(StageBound(), 0) << v;
  }
  StageCount = kept;
}

// ---- imports and bodies that must save again ----

TEST_F(BadInputTest, ImportedRecordedRainfallSavesAFileItsReaderTakes) {
  DesignMode = 1;
  Open("yoko_100_rain.dat");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_FLOAT_EQ(PondRecordedRainPitch(1, 1), TimeStepMinutes);
  ExpectSavesAlike();
}

TEST_F(BadInputTest, ImportedInflowLongerThanItsStepsSavesAllItsValues) {
  DesignMode = 1;
  Open("yoko_inflow_count_over.dat");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_GE(PondEnteredInflowSeries.UBound(3), PondChannelInflowCount(1, 1));
  ExpectSavesAlike();
}

TEST_F(BadInputTest, ImportWithTwoChannelSetsSavesAndReadsBack) {
  DesignMode = 1;
  Open("yoko_two_sets.dat");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(PondChannelSetCount(1, 1), 2);
  ExpectSavesAlike();
  EXPECT_EQ(PondChannelSetCount(1, 1), 2);
  EXPECT_EQ(PondChannelSectionName(1, 1, 2, 2), "No.2");
}

// A lateral pond whose second stage-discharge rows stand beyond its block's largest count gets one
// answer whatever was read before it: the file itself, read again, and its save.
TEST_F(BadInputTest, ALateralFileGetsTheSameAnswerWhateverWasReadBefore) {
  DesignMode = 1;
  LevelPitchOption = 0;  // the setting a save takes the discharge pitch from: a fresh program's
  Open("lateral_602_read_twice.dat");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  const test::ModelDigests first = test::TakeModelDigests();
  vb::String again = path_;
  LoadProjectFile(again);
  ASSERT_EQ(DataErrorState, 0) << "read again: " << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(test::ChangedNames(first, test::TakeModelDigests()), "");
  // into the pond's cell, as the pond screen reads it, after the pond arrays were dimensioned anew
  CalcContext = 14;
  DimensionPondArrays();
  LoadProjectFile(again);
  ASSERT_EQ(DataErrorState, 0) << "read into the cell: " << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(PondChannelSetCount(1, 1), 2);
  CalcContext = 100;
  vb::String saved = Temp("saved.dat");
  CalcContext = 0;  // the pond's own file
  ASSERT_TRUE(SaveProjectFile(saved));
  EXPECT_EQ(test::FirstDifference(Bytes(path_), Bytes(saved)), "");
  CalcContext = 100;
  LoadProjectFile(saved);
  ASSERT_EQ(DataErrorState, 0) << "its save read: " << (messages_.empty() ? "" : messages_.back());
  ExpectSavesAlike();
}

TEST_F(BadInputTest, ImportGivesTheCircularOrificeFlagItsReadValue) {
  DesignMode = 1;
  CircularOrifice = 0;
  Open("yoko_101_inflow.dat");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(CircularOrifice, 1);
  ExpectSavesAlike();
}

TEST_F(BadInputTest, LateralKindInModeTarvo1IsRefusedWithTheModeMessage) {
  DesignMode = 2;
  Open("body_340_kind11.dat");
  EXPECT_EQ(DataErrorState, 2);
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back(), "当初メニューで'Tarvo2'に設定して下さい");
  ExpectUnchanged();
}

TEST_F(BadInputTest, OldLateralKindInModeTarvo2StillSavesAndReadsBack) {
  DesignMode = 1;
  Open("body_340_kind11.dat");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  ExpectSavesAlike();
}

// ---- files whose lines do not fit their counts ----

// A line missing, a count beyond its lines or a line of the wrong length would shift every later
// field into the wrong value: the reading stops there, whatever value the shifted fields hold.
// Each case edits one line (numbered from 1) of a file the program saved.
TEST_F(BadInputTest, FileWhoseLinesDoNotFitItsCountsIsRefused) {
  enum class Edit { kRemove, kReplace, kJoinNext, kEmptyLineBefore };
  struct Case {
    const char* what;
    const char* fixture;
    vb::Integer mode;
    int line;  // from 1; 0 and below count back from the last line (0 is the last)
    Edit edit;
    const char* replacement = "";
  };
  // lateral_import_saved.dat is the old lateral file yoko_101_inflow.dat as the program saves it
  // (a pond file).
  const char* const lateral = "lateral_import_saved.dat";
  const Case cases[] = {
      {"lateral count line removed", lateral, 1, 38, Edit::kRemove},
      {"lateral channel count line removed", lateral, 1, 39, Edit::kRemove},
      {"lateral inflow count beyond its lines", lateral, 1, 41, Edit::kReplace, "\"洪水A\",13,60"},
      {"lateral inflow count short of its lines", lateral, 1, 41, Edit::kReplace, "\"洪水A\",11,60"},
      {"lateral inflow value removed", lateral, 1, 45, Edit::kRemove},
      {"lateral weir line with a field too many", lateral, 1, 54, Edit::kReplace, "1,2,1,5.5,0,11.2,2,0"},
      {"lateral coefficient line short of a field", lateral, 1, 56, Edit::kReplace, "2,3,.5,1,.4,1,1,0,0"},
      {"lateral start rows beyond their lines", lateral, 1, 58, Edit::kReplace, "3,3,4,1,0,0"},
      {"lateral table value line of two fields", lateral, 1, 61, Edit::kJoinNext},
      {"lateral start row removed", lateral, 1, 190, Edit::kRemove},
      {"catchment row removed", "body_602.dat", 2, 4, Edit::kRemove},
      {"rainfall line joined to a recorded row", "body_602.dat", 2, 6, Edit::kJoinNext},
      {"recorded rainfall row cut", "body_602.dat", 2, 8, Edit::kReplace, "2,\"2004.02.28\""},
      {"sill height line removed", "body_602.dat", 2, 13, Edit::kRemove},
      {"facility line joined to its pipe line", "body_602.dat", 2, 22, Edit::kJoinNext},
      {"reserved line removed", "body_602.dat", 2, 74, Edit::kRemove},
      {"project header joined to its stage line", "project_320.trv", 2, 1, Edit::kJoinNext},
      // The last line of a body and of a trailer is read as the others are: an empty line before
      // it would be read in its place.
      {"empty line before a body's last line", "body_602.dat", 2, 0, Edit::kEmptyLineBefore},
      {"empty line before a body's criteria line", "body_602.dat", 2, -1, Edit::kEmptyLineBefore},
      {"a body's criteria line cut", "body_602.dat", 2, -1, Edit::kReplace,
       "1,0,0,1,2,1,2,0,0,1,0,0,0,2,3,0,0,0\r\n0,0,0,2,0,1,0,1,0,0,1,0,0,0,0,0,0,0"},
      {"empty line before a lateral pond's last line", lateral, 1, 0, Edit::kEmptyLineBefore},
      {"empty line before a trailer's last line", "project_320.trv", 2, 0, Edit::kEmptyLineBefore},
      {"empty line before a trailer's pond line", "project_320.trv", 2, -3, Edit::kEmptyLineBefore},
      {"trailer's last line cut", "project_320.trv", 2, 0, Edit::kReplace, "120.5,30\r\n55.25,2,1"},
      {"trailer's last line with a field too many", "project_320.trv", 2, 0, Edit::kReplace, "120.5,30,55.25,2,1,0"},
      {"a line after a pond file's body", "body_602.dat", 2, 0, Edit::kReplace, "5\r\n5"},
      {"trailer's position lines joined", "project_infiltration_reopen.trv", 1, 117, Edit::kJoinNext},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines;
    const std::string bytes = Bytes(test::Fixture(c.fixture));
    for (std::size_t a = 0; a < bytes.size();) {
      const std::size_t e = bytes.find('\n', a);
      lines.push_back(bytes.substr(a, e + 1 - a));
      a = e + 1;
    }
    const auto at = static_cast<std::size_t>(c.line > 0 ? c.line - 1 : static_cast<int>(lines.size()) - 1 + c.line);
    ASSERT_LT(c.edit == Edit::kJoinNext ? at + 1 : at, lines.size());
    switch (c.edit) {
      case Edit::kRemove:
        lines.erase(lines.begin() + static_cast<long>(at));
        break;
      case Edit::kReplace:
        lines[at] = vb::Utf8ToCp932(c.replacement) + "\r\n";
        break;
      case Edit::kJoinNext:
        lines[at] = lines[at].substr(0, lines[at].size() - 2) + "," + lines[at + 1];
        lines.erase(lines.begin() + static_cast<long>(at + 1));
        break;
      case Edit::kEmptyLineBefore:
        lines.insert(lines.begin() + static_cast<long>(at), "\r\n");
        break;
    }
    std::string damaged;
    for (const std::string& l : lines) damaged += l;
    DesignMode = c.mode;
    BuildNetwork();
    path_ = Temp("damaged.dat");
    vb::WriteFileBytes(path_, damaged);
    messages_.clear();
    DataErrorState = 0;
    TakeBefore();
    vb::String p = path_;
    LoadProjectFile(p);
    EXPECT_EQ(DataErrorState, 1);
    EXPECT_EQ(messages_.empty() ? "" : messages_.back(), NotFloodData(path_));
    ExpectUnchanged();
  }
}

// The same as files: a saved lateral pond without its count line, a project two of whose
// modified-RRL lines are gone (read shifted, its isochrone count was the half of a row), and a
// pond with an empty line before its last (read as its print pitch, the pitch itself left over).
TEST_F(BadInputTest, FilesWithLinesMissingAreRefused) {
  const struct {
    const char* fixture;
    vb::Integer mode;
  } files[] = {{"refuse_lateral_count_line.dat", 1},
               {"refuse_rrl_lines_missing.trv", 1},
               {"refuse_body_empty_line_before_last.dat", 2}};
  for (const auto& [fixture, mode] : files) {
    SCOPED_TRACE(fixture);
    DesignMode = mode;
    messages_.clear();
    DataErrorState = 0;
    Open(fixture);
    EXPECT_EQ(DataErrorState, 1);
    EXPECT_EQ(messages_.empty() ? "" : messages_.back(), NotFloodData(path_));
    ExpectUnchanged();
  }
}

// ---- the network a pond file makes ----

class PondFileAsProjectTest : public BadInputTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PondFileAsProjectTest, ReplacesTheOpenNetworkByItsOnePond) {
  Open(GetParam());
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(StageCount, 1.0f);
  EXPECT_EQ(MaxColumns, 1);
  EXPECT_EQ(StagePondCount(1), 1);
  EXPECT_EQ(StagePondCount(2), 0);
  EXPECT_EQ(PondPositionOfIndex(1, 1), 5);
  EXPECT_EQ(PondIndexAtPosition(1, 5), 1);
  EXPECT_EQ(PondPresent(1, 4), 0);
  EXPECT_EQ(PondFileNames(1, 2), "");
  EXPECT_EQ(PondFileNames(2, 1), "");
  EXPECT_EQ(CurrentStage, 1);
  EXPECT_EQ(CurrentColumn, 1);
  ExpectSavesAlike();
  EXPECT_EQ(StagePondCount(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, PondFileAsProjectTest,
                         ::testing::Values("pond_602.dat", "body_602.dat", "project_210.dat"));

// ---- projects without a pond ----

TEST_F(BadInputTest, ProjectWithoutAPondIsRefused) {
  for (const char* fixture : {"project_no_ponds.trv", "project_blank_count.trv"}) {
    messages_.clear();
    DataErrorState = 0;
    Open(fixture);
    EXPECT_EQ(DataErrorState, 1) << fixture;
    ASSERT_FALSE(messages_.empty()) << fixture;
    EXPECT_EQ(messages_.back(), NotFloodData(path_));
    ExpectUnchanged();
  }
}

// ---- what a refused reading leaves ----

// Each file is refused after it has set globals the earlier backup missed (criteria and settings
// of an old body, a tool record of the trailer, the month days of recorded rainfall, the option
// taken from the file after "Yes").
TEST_F(BadInputTest, RefusedReadingLeavesEveryGlobalAndTheSettingsFile) {
  struct Case {
    const char* fixture;
    vb::Integer mode;
    bool yes;
  };
  for (const Case& c : {Case{"project_short.trv", 2, false}, Case{"refuse_tarvo2_old.dat", 1, false},
                        Case{"project_step_1e20.trm", 2, true}, Case{"refuse_exponent_overflow.dat", 2, false},
                        Case{"refuse_lateral_points.dat", 1, false}}) {
    messages_.clear();
    DataErrorState = 0;
    DesignMode = c.mode;
    answers_ = {c.yes};
    InitialStageCount = 7;
    CutOffMultiple = 3;
    LevelPitchOption = 4;
    SimpleIntensityStandard = SpillwayIntensityStandard = ArrivalKadoyaIntensityStandard = 1;
    MonthDays(2) = 30;
    LateralPondSide = 2;
    ReadDataTag = "kept";
    SpillwayArea = 12.5;
    AutoHydroOption = 1;
    Open(c.fixture);
    EXPECT_NE(DataErrorState, 0) << c.fixture;
    EXPECT_FALSE(messages_.empty()) << c.fixture;
    EXPECT_EQ(test::ChangedNames(before_, test::TakeModelDigests()), "") << c.fixture;
    EXPECT_EQ(settingsWrites_, 0) << c.fixture;
  }
}

// A saved project cut anywhere in its trailer: the tool records read before the cut come back too.
TEST_F(BadInputTest, ProjectCutInItsTrailerLeavesEveryToolRecord) {
  BuildNetwork();
  vb::String saved = Temp("whole.trv");
  ASSERT_TRUE(SaveProjectFile(saved));
  const std::string bytes = Bytes(saved);
  int refused = 0;
  for (int percent = 70; percent < 100; percent += 4) {
    const std::size_t cut = bytes.size() * static_cast<std::size_t>(percent) / 100;
    const std::string part = Temp("part.trv");
    vb::WriteFileBytes(part, bytes.substr(0, cut));
    ArrivalMethod = 4;
    OrificeShape = 2;
    SpillwayArea = 12.5;
    SimpleTitle = "kept";
    RainProbTitle = "kept";
    InitialStageCount = 7;
    CutOffMultiple = 3;
    messages_.clear();
    DataErrorState = 0;
    TakeBefore();
    vb::String p = part;
    LoadProjectFile(p);
    if (DataErrorState == 0) continue;  // a cut inside the last number may leave a whole file
    ++refused;
    EXPECT_EQ(test::ChangedNames(before_, test::TakeModelDigests()), "") << cut;
  }
  EXPECT_GE(refused, 6);
}

TEST_F(BadInputTest, AcceptedOptionIsWrittenToTheSettingsOnceTheFileIsRead) {
  CopyFixture("h1.hdg");
  CopyFixture("h2.hdg");
  answers_ = {true};
  Open("project_handover.trm");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(AutoHydroOption, 2);
  EXPECT_EQ(settingsWrites_, 1);
}

// ---- save, read, save ----

TEST_F(BadInputTest, BodyOlderThan33SavesItsCriteriaAlike) {
  MieFlowFormula = 0;
  MieRainPatternUse = 0;
  Open("body_300.dat");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(MieRainPatternUse, 2);
  ExpectSavesAlike();
}

TEST_F(BadInputTest, HydrographOutputItemsNeverSetStayUnset) {
  Open("project_items_unset.trv");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  const long m = PondOutletCount(2, 1);
  EXPECT_EQ(PondHydroOutputItems(2, 1, m + 1), 0);
  EXPECT_EQ(PondHydroOutputItems(2, 1, m + 2), 0);
  ExpectSavesAlike();
}

TEST_F(BadInputTest, ValueScaledPastTheSingleRangeIsRefused) {
  Open("refuse_exponent_overflow.dat");
  EXPECT_EQ(DataErrorState, 1);
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back(), NotFloodData(path_));
  ExpectUnchanged();
}

// ---- step counts ----

// A count the writer derives from the cut-off time may pass the calculation's cap (a two-tank pond
// runs at 0.1 minute): it is kept, while no step array grows beyond what the calculation uses.
TEST_F(BadInputTest, HugeStepCountIsKeptWithoutArraysBeyondTheCalculation) {
  Open("refuse_steps.dat");
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(PondStepCount(1, 1), 2000000000);
  EXPECT_LE(PondRainSeries.UBound(3), kMaxCalculationSteps);
  EXPECT_LE(PondStepDateTime.UBound(3), kMaxCalculationSteps + 2);
  EXPECT_LE(PondGivenInflowSeries.UBound(3), 2 * kMaxCalculationSteps);
  ExpectSavesAlike();
}

}  // namespace
}  // namespace model
