#include "model/project_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/data_file.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "model/ui_hooks.h"
#include "platform/runtime/text_file.h"
#include "project_test_support.h"

namespace model {
namespace {

using test::Bytes;
using test::Fixture;
using test::NotFloodData;
using test::ProjectFileTest;
namespace fs = std::filesystem;

// ---- writing and reading back ----

TEST_F(ProjectFileTest, AllDataFileReadsBackAndWritesTheSameBytes) {
  BuildNetwork();
  vb::String path = Temp("Net.TRV");
  vb::String caption;
  ASSERT_TRUE(SaveProjectFile(path, [&](const vb::String& c) { caption = c; }));
  EXPECT_EQ(path, Temp("Net.TRV"));  // the name as typed
  EXPECT_FALSE(fs::exists(Temp("net.trv")));
  EXPECT_EQ(caption, "厳密解法  Net.TRV");
  EXPECT_EQ(CurrentStage, 2);
  const std::string first = Bytes(path);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.rfind("2,\"\x91\x53\x83\x66\x81\x5b\x83\x5e\",2,1,10\r\n2\r\n6.02,\"TA-GEN-I\"\r\n", 0), 0u);

  ResetPondGrid();
  StageCount = 1;
  MaxColumns = 1;
  DimensionPondArrays();
  LastSimpleVolume = 0;
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(path);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(StageCount, 2.0f);
  EXPECT_EQ(MaxColumns, 2);
  EXPECT_EQ(StagePondCount(1), 2);
  EXPECT_EQ(PondTitle(1, 2), "池1");
  EXPECT_EQ(PondPositionOfIndex(1, 2), 6);
  EXPECT_EQ(PondIndexAtPosition(2, 5), 1);
  EXPECT_EQ(PondFileNames(1, 1), Temp("p11.dat"));
  EXPECT_EQ(PondHydroOutputItems(2, 1, 4), 1);  // from the combined line 12
  EXPECT_EQ(PondHydroOutputItems(2, 1, 5), 2);
  EXPECT_EQ(LastSimpleVolume, 120.5);
  EXPECT_EQ(CurrentStage, 1);

  // Reading supplies defaults for values the built network left at 0; from then on a write, a
  // read and a write again give the same bytes.
  CurrentStage = 2;
  CurrentColumn = 1;
  vb::String second = Temp("second.trv");
  ASSERT_TRUE(SaveProjectFile(second));
  LoadProjectFile(second);
  ASSERT_EQ(DataErrorState, 0);
  CurrentStage = 2;
  CurrentColumn = 1;
  vb::String third = Temp("third.trv");
  ASSERT_TRUE(SaveProjectFile(third));
  EXPECT_EQ(Bytes(third), Bytes(second));
  // The trailer is the same as in the first file.
  const std::string tail = first.substr(first.rfind("0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n"));
  EXPECT_EQ(Bytes(third).substr(Bytes(third).size() - tail.size()), tail);
}

TEST_F(ProjectFileTest, PondFileReadsBackAndWritesTheSameBytes) {
  BuildNetwork();
  CalcContext = 14;
  CurrentStage = 1;
  CurrentColumn = 2;
  TimeStepMinutes = 5;
  vb::String path = Temp("pond.dat");
  ASSERT_TRUE(SaveProjectFile(path));
  const std::string first = Bytes(path);
  EXPECT_EQ(first.rfind("1,\"\x8c\xc2\x83\x66\x81\x5b\x83\x5e\",5\r\n6.02,", 0), 0u);
  PondTitle(1, 2) = "changed";
  LoadProjectFile(path);
  ASSERT_EQ(DataErrorState, 0);
  EXPECT_EQ(PondTitle(1, 2), "池1");
  vb::String second = Temp("second.dat");
  ASSERT_TRUE(SaveProjectFile(second));
  LoadProjectFile(second);
  ASSERT_EQ(DataErrorState, 0);
  vb::String third = Temp("third.dat");
  ASSERT_TRUE(SaveProjectFile(third));
  EXPECT_EQ(Bytes(third), Bytes(second));

  // A duration with more digits than a Single field keeps (12345678 h is written 1.234568E+07):
  // the step count the save derives comes from the duration as written, so that reading the file
  // back derives the same count.
  TimeStepMinutes = 300;
  PondRainDurationHours(1, 2) = 12345678;
  const vb::Long own = PondStepCount(1, 2);
  ASSERT_TRUE(SaveProjectFile(second));
  EXPECT_NE(Bytes(second).find("\r\n12345681,"), std::string::npos);
  // the file's count is the file's: the pond keeps the count the next calculation counts from
  EXPECT_EQ(PondStepCount(1, 2), own);
  LoadProjectFile(second);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  ASSERT_TRUE(SaveProjectFile(third));
  EXPECT_EQ(test::FirstDifference(Bytes(second), Bytes(third)), "");

  // Criteria never set (the intensity standards -1 of a new data set) and a discharge pitch no
  // calculation has given yet: the save writes them as the reading and the calculation leave them
  // (the pitch of the level-pitch option, and the level steps that follow from it), so that neither
  // the calculation the save command runs next nor a reading changes the next save.
  OptionSetZero();
  LevelPitchOption = 0;
  PondDischargePitch(1, 2) = 0;
  PondHfvRecalcRows(1, 2) = 2;
  PondWorkLevel(1, 2, 1) = 10;
  PondWorkLevel(1, 2, 2) = 13.8;
  ASSERT_TRUE(SaveProjectFile(second));
  EXPECT_FLOAT_EQ(PondDischargePitch(1, 2), 0.1f);
  EXPECT_EQ(PondDischargeLevelSteps(1, 2), 43);
  LoadProjectFile(second);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  ASSERT_TRUE(SaveProjectFile(third));
  EXPECT_EQ(test::FirstDifference(Bytes(second), Bytes(third)), "");
}

// Under the infiltration guideline a facility of type 1 or 3 takes no infiltration intensity and
// rate from its body. An all-data file gives the facility types only after the bodies: what the
// reading keeps follows the file's type, not the type the pond in memory had before.
TEST_F(ProjectFileTest, GuidelineFacilityTakesNoInfiltrationWhateverWasInMemory) {
  BuildNetwork();  // facility type 2 in memory
  DesignMode = 1;
  CurrentStage = 1;
  CurrentColumn = 1;
  vb::String path = CopyFixture("project_infiltration_reopen.trv");
  LoadProjectFile(path);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(GuidelineInfiltration, 2);
  EXPECT_EQ(PondFacilityType(1, 1), 1);
  EXPECT_EQ(PondInfiltrationIntensity(1, 1), 0);  // 7.5 in the file
  EXPECT_EQ(PondInfiltrationRate(1, 1), 0);       // .002 in the file
  vb::String saved = Temp("saved.trv");
  ASSERT_TRUE(SaveProjectFile(saved));
  const std::string first = Bytes(saved);
  LoadProjectFile(saved);
  ASSERT_EQ(DataErrorState, 0);
  ASSERT_TRUE(SaveProjectFile(saved));
  EXPECT_EQ(test::FirstDifference(first, Bytes(saved)), "");
}

TEST_F(ProjectFileTest, HandOverOffWritesNoBodiesForTheFirstStage) {
  BuildNetwork();
  AutoHydroOption = 2;
  vb::String path = Temp("net.trm");
  ASSERT_TRUE(SaveProjectFile(path));
  const std::string bytes = Bytes(path);
  EXPECT_EQ(bytes.rfind("2,\"\x91\x53\x83\x66\x81\x5b\x83\x5e\",2,2,10\r\n2\r\n1\r\n6.02,", 0), 0u);
  // The trailer still lists the first stage's ponds.
  EXPECT_NE(bytes.find("p11.dat"), std::string::npos);
  EXPECT_NE(bytes.find("p12.dat"), std::string::npos);
}

TEST_F(ProjectFileTest, OneStageNetworkCarriesItsOwnPath) {
  StageCount = 1;
  StagePondCount(1) = 1;
  MaxColumns = 1;
  DimensionPondArrays();
  CurrentStage = 1;
  CurrentColumn = 1;
  vb::String path = Temp("Single.trv");
  ASSERT_TRUE(SaveProjectFile(path));
  EXPECT_EQ(PondFileNames(1, 1), Temp("Single.trv"));  // as the caller gave it
  EXPECT_TRUE(fs::exists(Temp("Single.trv")));
  EXPECT_FALSE(fs::exists(Temp("single.trv")));
}

TEST_F(ProjectFileTest, EmptyPathChangesNothing) {
  BuildNetwork();
  vb::String path;
  LastFileName = "keep";
  EXPECT_FALSE(SaveProjectFile(path));
  EXPECT_EQ(LastFileName, "keep");
  LoadProjectFile(path);
  EXPECT_EQ(DataErrorState, 1);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(PondTitle(1, 2), "池1");
}

// ---- a failed save ----

TEST_F(ProjectFileTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  BuildNetwork();
  // Without its records folder the last-folder record is skipped, so the injected fault meets
  // the project file itself.
  fs::remove_all(dir_ / "SystemData");
  const std::string path = Temp("net.trv");
  { std::ofstream(path, std::ios::binary) << "old\r\n"; }
  vb::InjectFileFault(vb::FileStep::Rename, ENOSPC);
  answers_ = {false};
  bool captionSet = false;
  vb::String p = path;
  CurrentStage = 2;
  CurrentColumn = 1;
  EXPECT_FALSE(SaveProjectFile(p, [&](const vb::String&) { captionSet = true; }));
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], "ファイルの登録ができません。再度登録を試みますか");
  EXPECT_EQ(titles_[0], "ﾒｯｾｰｼﾞ");
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(Bytes(path), "old\r\n");
  EXPECT_FALSE(captionSet);
  EXPECT_EQ(CurrentStage, 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);  // no temporary left behind

  // Yes tries again from the beginning.
  vb::InjectFileFault(vb::FileStep::Write, EIO);
  answers_ = {true};
  EXPECT_TRUE(SaveProjectFile(p));
  EXPECT_EQ(questions_.size(), 2u);
  EXPECT_NE(Bytes(path), "old\r\n");
}

TEST_F(ProjectFileTest, SaveIntoAMissingFolderFails) {
  BuildNetwork();
  vb::String p = Temp("no/such/net.trv");
  EXPECT_FALSE(SaveProjectFile(p));
  EXPECT_EQ(questions_.size(), 1u);
}

TEST_F(ProjectFileTest, AutoResultTablesAreWrittenAndGivenBack) {
  BuildNetwork();
  SaveAutoCalcResults = 1;
  PondHfvInputRows(2, 1) = 2;
  PondHfvLevel(2, 1, 1) = 1.0;
  PondHfvLevel(2, 1, 2) = 2.0;
  PondHqvRowCount(2, 1) = 3;
  for (int r = 1; r <= 3; ++r) PondRouteLevel(2, 1, r) = 10.0 + r;
  PondCalcOutletType(2, 1, 1, 1) = 7;
  vb::String path = Temp("auto.trv");
  ASSERT_TRUE(SaveProjectFile(path));
  // The user's entry is back in memory, the design's facilities stay.
  EXPECT_EQ(PondHfvInputRows(2, 1), 2);
  EXPECT_EQ(PondHfvLevel(2, 1, 1), 1.0);
  EXPECT_EQ(PondOutletType(2, 1, 1, 1), 7);
  EXPECT_EQ(PondAutoCalcState(2, 1), 1);
  EXPECT_EQ(PondAutoCalcMenuFlags(2, 1, 1), 1);
  // The file holds the design's table.
  LoadProjectFile(path);
  ASSERT_EQ(DataErrorState, 0);
  EXPECT_EQ(PondHfvInputRows(2, 1), 3);
  EXPECT_EQ(PondHfvLevel(2, 1, 3), 13.0);
}

// ---- reading the hand-made files ----

TEST_F(ProjectFileTest, Version32TrailerAndHydrographOutputItems) {
  const vb::String path = CopyFixture("project_320.trv");
  vb::String p = path;
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(StageCount, 2.0f);
  // The file places stage 1's ponds at 4 and 6, leaving the centre empty: they are laid out from
  // the centre as the network editor does, each pond keeping its number and data.
  EXPECT_EQ(PondPresent(1, 4), 0);
  EXPECT_EQ(PondPresent(1, 5), 1);
  EXPECT_EQ(PondPositionOfIndex(1, 1), 5);
  EXPECT_EQ(PondIndexAtPosition(1, 5), 1);
  EXPECT_EQ(PondIndexAtPosition(1, 6), 2);
  EXPECT_EQ(PondPresent(2, 5), 1);
  EXPECT_EQ(PondFloodName(1, 1), "洪水1");
  // Pond files are taken from the project's folder.
  EXPECT_EQ(PondFileNames(1, 1), Temp("pond11.dat"));
  EXPECT_EQ(PondFileNames(1, 2), Temp("pond12.dat"));
  EXPECT_EQ(PondFileNames(2, 1), Temp("final.dat"));
  ASSERT_EQ(PondOutletCount(1, 1), 1);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 1), 1);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 2), 2);  // 21
  EXPECT_EQ(PondHydroOutputItems(1, 1, 3), 1);
  EXPECT_EQ(PondHydroOutputItems(1, 2, 2), 1);  // 1
  EXPECT_EQ(PondHydroOutputItems(1, 2, 3), 2);
  EXPECT_EQ(PondHydroOutputEndMinutes(1, 2), 90.0f);
  EXPECT_EQ(LastSedimentVolume, 55.25);
  EXPECT_EQ(PrintStartNumber, 1);
  EXPECT_EQ(NetworkHasMultiCasePonds, 2);
  EXPECT_GE(PondGivenHydrograph.UBound(3), 2 * PondStepCount(1, 1));
}

// Position tables that the network could not show are laid out again; a layout the editor makes
// is read as it stands.
TEST_F(ProjectFileTest, StageLayoutsThatDoNotHoldAreLaidOutFromTheCentre) {
  vb::String p = CopyFixture("project_centred.trv");
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(PondPositionOfIndex(1, 1), 5);
  EXPECT_EQ(PondPositionOfIndex(1, 2), 6);
  // The saved layout reads back unchanged, also after a repair.
  for (const char* fixture : {"project_centred.trv", "project_320.trv"}) {
    CurrentStage = 1;
    CurrentColumn = 1;
    DataErrorState = 0;
    vb::String path = CopyFixture(fixture);
    LoadProjectFile(path);
    ASSERT_EQ(DataErrorState, 0) << fixture << (messages_.empty() ? "" : messages_.back());
    vb::String saved = Temp("layout.trv");
    ASSERT_TRUE(SaveProjectFile(saved));
    const std::string first = Bytes(saved);
    LoadProjectFile(saved);
    ASSERT_EQ(DataErrorState, 0) << fixture << (messages_.empty() ? "" : messages_.back());
    EXPECT_EQ(PondPresent(1, 4) + PondPresent(1, 5) + PondPresent(1, 6), 2) << fixture;
    EXPECT_EQ(PondPresent(1, 5), 1) << fixture;
    ASSERT_TRUE(SaveProjectFile(saved));
    EXPECT_EQ(test::FirstDifference(first, Bytes(saved)), "") << fixture;
  }
}

TEST_F(ProjectFileTest, ReReadingAnAllDataFileKeepsTheNetwork) {
  const vb::String path = CopyFixture("project_320.trv");
  vb::String p = path;
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0);
  PondFileNames(1, 1) = "kept";
  PondTitle(1, 2) = "changed";
  CalcContext = 14;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0);
  EXPECT_EQ(PondTitle(1, 2), "池その1");
  EXPECT_EQ(PondFileNames(1, 1), "kept");  // no trailer
  EXPECT_EQ(MaxColumns, 2);
}

// A pond file read into a network cell leaves no hydrograph of the pond the cell held before
// for the next stage: a calculation the network then refuses (a step the read gave it that a
// travel time does not take) hands over nothing of the departed pond. The cell's own file read
// again, and the given hydrographs of a network without the automatic hand-over, keep theirs.
// The cell's own file is the file itself, whichever spelling of it the cell keeps.
TEST_F(ProjectFileTest, APondReadIntoACellTakesTheHandOverOfThePondBeforeAway) {
  using Spelling = std::string (*)(const std::string& file);
  const Spelling asRead = [](const std::string& f) { return f; };
  const Spelling inCapitals = [](const std::string& f) {
    const std::size_t name = f.rfind('/') + 1;
    std::string s = f;
    for (std::size_t i = name; i < s.size(); ++i) s[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    return s;
  };
  const Spelling throughItsFolder = [](const std::string& f) {
    const std::size_t slash = f.rfind('/');
    return f.substr(0, slash) + "/." + f.substr(slash);
  };
  struct Case {
    const char* what;
    vb::Integer handOver;  // AutoHydroOption
    Spelling ownFile;      // how the cell names the file read; none: the cell held another pond
    bool kept;
  } cases[] = {
      {"another pond, hand-over computed", 1, nullptr, false},
      {"its own file again", 1, asRead, true},
      {"its own file, kept in capitals", 1, inCapitals, true},
      {"its own file, kept through its folder", 1, throughItsFolder, true},
      {"another pond, hydrographs given", 2, nullptr, true},
  };
  for (const Case& k : cases) {
    vb::String network = CopyFixture("project_320.trv");
    CalcContext = 100;
    AutoHydroOption = 1;
    CurrentStage = 1;
    CurrentColumn = 1;
    LoadProjectFile(network);
    ASSERT_EQ(DataErrorState, 0) << k.what;
    AutoHydroOption = k.handOver;
    // what the last calculation of the pond in (1, 1) handed over, and the other cell's
    const vb::String file = CopyFixture("body_440.dat");
    if (k.ownFile) PondFileNames(1, 1) = k.ownFile(file);
    PondGivenHydrographCount(1, 1) = 3;
    PondGivenHydrographCount(1, 2) = 3;
    for (long t = 1; t <= 3; ++t) {
      PondGivenInflowSeries(1, 1, t) = 0.25 * t;
      PondGivenInflowSeries(1, 2, t) = 0.5 * t;
    }
    CalcContext = 11;
    CurrentStage = 1;
    CurrentColumn = 1;
    vb::String path = file;
    LoadProjectFile(path);
    ASSERT_EQ(DataErrorState, 0) << k.what;
    EXPECT_EQ(PondGivenHydrographCount(1, 1), k.kept ? 3 : 0) << k.what;
    for (long t = 1; t <= 3; ++t) {
      EXPECT_EQ(PondGivenInflowSeries(1, 1, t), k.kept ? 0.25 * t : 0.0) << k.what << ", step " << t;
      EXPECT_EQ(PondGivenInflowSeries(1, 2, t), 0.5 * t) << k.what << ": another cell's, step " << t;
    }
    EXPECT_EQ(PondGivenHydrographCount(1, 2), 3) << k.what;
  }
}

TEST_F(ProjectFileTest, HandOverOffReadsTheFirstStageHydrographs) {
  AutoHydroOption = 2;
  vb::String p = CopyFixture("project_handover.trm");
  CopyFixture("h1.hdg");
  CopyFixture("h2.hdg");
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(CurrentStage, 2);
  EXPECT_EQ(CurrentColumn, 1);
  const long steps = PondStepCount(2, 1);
  ASSERT_GT(steps, 3);
  EXPECT_EQ(PondFloodName(1, 1), "洪水1");
  EXPECT_EQ(PondGivenHydrographCount(1, 1), 3);
  EXPECT_EQ(PondGivenHydrograph(1, 1, 2), 1.5);
  EXPECT_EQ(PondGivenInflowSeries(1, 1, 3), 2.25);
  EXPECT_EQ(PondGivenHydrograph(1, 1, steps), 0.0);
  EXPECT_EQ(PondGivenHydrograph(1, 2, 1), 3.0);
  EXPECT_EQ(PondStepCount(1, 2), 2);
  EXPECT_EQ(TimeStepMinutes, 5.0f);  // the step of the last hydrograph file
}

// A project from a system where case does not count names "C:\old\h1.hdg" and "h2.hdg"; the files
// beside it here are H1.HDG and H2.hdg.
TEST_F(ProjectFileTest, HydrographFilesNamedInAnotherCaseAreFound) {
  AutoHydroOption = 2;
  vb::String p = CopyFixture("project_handover.trm");
  fs::copy_file(test::Fixture("h1.hdg"), dir_ / "H1.HDG");
  fs::copy_file(test::Fixture("h2.hdg"), dir_ / "H2.hdg");
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(PondGivenHydrograph(1, 1, 2), 1.5);
  EXPECT_EQ(PondGivenHydrograph(1, 2, 1), 3.0);
}

TEST_F(ProjectFileTest, MissingHydrographFileRefusesTheProject) {
  AutoHydroOption = 2;
  vb::String p = CopyFixture("project_handover.trm");
  CopyFixture("h1.hdg");
  BuildNetwork();
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  EXPECT_EQ(DataErrorState, 1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], NotFloodData(Temp("h2.hdg")));
  EXPECT_EQ(PondTitle(1, 2), "池1");
  EXPECT_EQ(CurrentStage, 1);
}

TEST_F(ProjectFileTest, OptionQuestion) {
  vb::String p = CopyFixture("project_handover.trm");
  CopyFixture("h1.hdg");
  CopyFixture("h2.hdg");
  const char* question =
      "ﾊｲﾄﾞﾛ自動計算が無のデータで､計算ｵﾌﾟｼｮﾝが有になっています｡\r計算ｵﾌﾟｼｮﾝを無に変更しますか｡";
  BuildNetwork();
  int rewrites = 0;
  ProjectServices().writeSettingsRecord = [&] { ++rewrites; };
  answers_ = {false};
  LoadProjectFile(p);
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], question);
  EXPECT_EQ(DataErrorState, 2);  // declined: nothing read, and the caller knows
  EXPECT_EQ(AutoHydroOption, 1);
  EXPECT_EQ(PondTitle(1, 2), "池1");
  EXPECT_EQ(rewrites, 0);

  DataErrorState = 0;
  answers_ = {true};
  LoadProjectFile(p);
  EXPECT_EQ(DataErrorState, 0);
  EXPECT_EQ(AutoHydroOption, 2);
  EXPECT_EQ(rewrites, 1);
}

TEST_F(ProjectFileTest, Version30BuildsTheNetworkFromTheUpstreamList) {
  vb::String p = CopyFixture("project_300.trv");
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(StageCount, 2.0f);
  EXPECT_EQ(StagePondCount(1), 3);
  EXPECT_EQ(PondPositionOfIndex(1, 1), 5);
  EXPECT_EQ(PondPositionOfIndex(1, 2), 6);
  EXPECT_EQ(PondPositionOfIndex(1, 3), 4);
  EXPECT_EQ(PondIndexAtPosition(1, 4), 3);
  EXPECT_EQ(PondPositionOfIndex(2, 1), 5);
  EXPECT_EQ(PondPresent(2, 5), 1);
  EXPECT_EQ(PondFileNames(2, 1), Temp("final.trv"));
  EXPECT_EQ(PondFileNames(1, 1), Temp("u1.dat"));
  EXPECT_EQ(PondFloodName(1, 3), "f3");
}

TEST_F(ProjectFileTest, Version285TakesTheNetworkFromTheOldBody) {
  vb::String p = CopyFixture("project_285.trv");
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(StageCount, 2.0f);
  EXPECT_EQ(StagePondCount(1), 2);
  EXPECT_EQ(PondFileNames(2, 1), p);
  EXPECT_EQ(PondFileNames(1, 1), Temp("up1.dat"));
  EXPECT_EQ(PondFileNames(1, 2), Temp("up2.dat"));  // a name without ending gets one
  EXPECT_EQ(PondDownstreamArrivalMinutes(1, 2), 30.0f);
  EXPECT_EQ(CurrentFacilityType, 4);
}

TEST_F(ProjectFileTest, PondFileOpenedAsProject) {
  vb::String p = CopyFixture("pond_602.dat");
  MaxColumns = 1;
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(StageCount, 1.0f);
  EXPECT_EQ(PondFileNames(1, 1), p);
  EXPECT_EQ(TimeStepMinutes, 5.0f);
  EXPECT_EQ(PondTitle(1, 1), "池その1");
}

TEST_F(ProjectFileTest, HeaderlessOldPondFileOpenedAsProject) {
  vb::String p = CopyFixture("project_210.dat");
  BuildNetwork();
  CurrentStage = 1;
  CurrentColumn = 1;
  LoadProjectFile(p);
  ASSERT_EQ(DataErrorState, 0) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(StageCount, 1.0f);
  EXPECT_EQ(MaxColumns, 1);
  EXPECT_EQ(PondFileNames(1, 1), p);
  EXPECT_EQ(PondDataVersion(1, 1), 2.1f);
  EXPECT_EQ(PondTitle(1, 1), "池その1");
}

TEST_F(ProjectFileTest, OptionQuestionGoesByTheExtensionInAnyCase) {
  CopyFixture("project_handover.trm");
  CopyFixture("h1.hdg");
  CopyFixture("h2.hdg");
  fs::rename(dir_ / "project_handover.trm", dir_ / "NET.TRM");
  vb::String p = Temp("NET.TRM");
  answers_ = {true};
  LoadProjectFile(p);
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_EQ(AutoHydroOption, 2);
  // A name that merely ends in the letters is no such file.
  fs::rename(dir_ / "NET.TRM", dir_ / "nettrm");
  AutoHydroOption = 1;
  DataErrorState = 0;
  p = Temp("nettrm");
  LoadProjectFile(p);
  EXPECT_EQ(questions_.size(), 1u);
}

// ---- refusals ----

struct ProjectRefusal {
  const char* name;       // fixture copied to the temp folder, or a name that need not exist
  bool fixture;
  int context;
  const char* message;    // "" for the not-flood-data message of the path; nullptr for none
  bool byFileName;        // message names the file name rather than the path
  int state;
};

class ProjectRefusalTest : public ProjectFileTest, public ::testing::WithParamInterface<ProjectRefusal> {};

TEST_P(ProjectRefusalTest, IsRefusedWithItsMessageAndLeavesTheData) {
  const ProjectRefusal& r = GetParam();
  BuildNetwork();
  CalcContext = static_cast<vb::Integer>(r.context);
  CurrentStage = 1;
  CurrentColumn = 2;
  PondSillHeight(1, 2, 1) = 4.5;
  PondPeakCutMethod(1, 2) = 1;
  vb::String path = r.fixture ? CopyFixture(r.name) : Temp(r.name);
  const vb::String given = path;
  LoadProjectFile(path);
  EXPECT_EQ(DataErrorState, r.state);
  if (r.message == nullptr) {
    EXPECT_TRUE(messages_.empty());
  } else {
    ASSERT_EQ(messages_.size(), 1u);
    const std::string expected =
        *r.message == '\0' ? NotFloodData(given)
                           : (r.byFileName ? "'" + fs::path(given).filename().string() + "'は\r\n" + r.message
                                           : std::string(r.message));
    EXPECT_EQ(messages_[0], expected);
  }
  EXPECT_EQ(path, given);
  // The data in memory are as they were, the current pond's file name too.
  EXPECT_EQ(PondFileNames(1, 2), Temp("p12.dat"));
  EXPECT_EQ(StageCount, 2.0f);
  EXPECT_EQ(MaxColumns, 2);
  EXPECT_EQ(PondTitle(1, 2), "池1");
  EXPECT_EQ(PondSillHeight(1, 2, 1), 4.5);
  EXPECT_EQ(PondPeakCutMethod(1, 2), 1);
  EXPECT_EQ(PondPositionOfIndex(1, 2), 6);
  EXPECT_EQ(CurrentStage, 1);
  EXPECT_EQ(CurrentColumn, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectRefusalTest,
    ::testing::Values(
        ProjectRefusal{"table.CSV", false, 100, "対象データではありません", true, 2},
        ProjectRefusal{"x.rid", false, 100, "対象データではありません", true, 2},
        ProjectRefusal{"x.fut", false, 14, "対象データではありません", true, 2},
        ProjectRefusal{"x.ukn", false, 100, "対象データではありません", true, 2},
        ProjectRefusal{"x.usi", false, 100, "対象データではありません", true, 2},
        // Lower-case csv passes the ending test and is refused by its content.
        ProjectRefusal{"table.csv", true, 100, "厳密解法のデータではありません", false, 2},
        ProjectRefusal{"missing.trv", false, 100, "", false, 1},
        ProjectRefusal{"project_zero.trv", true, 100, "厳密解法のデータではありません", false, 2},
        ProjectRefusal{"project_320.trv", true, 11, "全データファイル'.trv'のデータは読み込めません", false, 1},
        ProjectRefusal{"project_700.trv", true, 100, "上位バージョンのデータは計算できません", false, 2},
        ProjectRefusal{"project_tag.trv", true, 100, "", false, 1},
        ProjectRefusal{"project_stages_over.trv", true, 100, "", false, 1},
        ProjectRefusal{"project_columns_over.trv", true, 100, "", false, 1},
        ProjectRefusal{"project_count_over.trv", true, 100, "", false, 1},
        ProjectRefusal{"project_position_over.trv", true, 100, "", false, 1},
        ProjectRefusal{"project_300_over.trv", true, 100, "", false, 1},
        ProjectRefusal{"project_short.trv", true, 100, "", false, 1},
        // A rain duration of 16,000,001 h: more steps than any step array holds.
        ProjectRefusal{"project_duration_16000001h.trv", true, 100, "", false, 1}));

TEST_F(ProjectFileTest, HydrographFileGivenAsData) {
  const vb::String path = Temp("flood.hdg");
  std::ofstream(path, std::ios::binary) << "\"f\",1,10\r\n1\r\n";
  vb::String p = path;
  BuildNetwork();
  PondSillHeight(2, 1, 1) = 4.5;
  CalcContext = 14;
  LoadProjectFile(p);
  EXPECT_EQ(PondSillHeight(2, 1, 1), 4.5);  // the current pond is not cleared for a refused file
  EXPECT_EQ(DataErrorState, 1);
  EXPECT_EQ(beeps_, 1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "'" + path + "'は､\r\n総合計算のための流出ハイドロデータです");
}

}  // namespace
}  // namespace model
