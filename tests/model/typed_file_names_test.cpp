// Every writer of a data file saves under the name the user gave, capitals and all (a file
// system here tells "Net.trv" from "net.trv"), and its reader opens that name; a stored name
// whose file was made where case does not count is found in its folder whatever its case.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "engine/driver_state.h"
#include "engine/nonuniform_flow_file.h"
#include "engine/outflow_hydrograph.h"
#include "model/channel_inflow_file.h"
#include "model/hydrograph_file.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_file.h"
#include "model/result_work_file.h"
#include "model/river_level_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "project_test_support.h"

namespace model {
namespace {

namespace fs = std::filesystem;

class TypedNameTest;

struct Writer {
  const char* label;
  const char* given;    // the name handed to the writer
  const char* written;  // the name it is listed under in its folder
  const char* stored;   // the name the program keeps and reads by
  const char* figure;   // what the reader takes from the file
  void (*write)(TypedNameTest&, vb::String path);
  // Reads the file by that name after the figure in memory was cleared; the figure, or why not.
  std::string (*read)(TypedNameTest&, const vb::String& path);
};

void PrintTo(const Writer& w, std::ostream* os) { *os << w.label; }

class TypedNameTest : public test::ProjectFileTest, public ::testing::WithParamInterface<Writer> {
 public:
  void OnePondGrid(long stages, long columns) {
    ResetPondGrid();
    StageCount = static_cast<vb::Single>(stages);
    MaxColumns = static_cast<vb::Integer>(columns);
    DimensionPondArrays();
    CurrentStage = static_cast<vb::Integer>(stages);
    CurrentColumn = static_cast<vb::Integer>(columns);
  }
  std::string Refused() const { return "refused: " + (messages_.empty() ? std::string() : messages_.back()); }
  using test::ProjectFileTest::BuildNetwork;
};

std::string ReadProject(TypedNameTest& t, const vb::String& path) {
  t.OnePondGrid(1, 1);
  vb::String p = path;
  LoadProjectFile(p);
  return DataErrorState == 0 && StageCount == 2 ? PondTitle(1, 2) : t.Refused();
}

std::string ReadHydrograph(TypedNameTest& t, const vb::String& path) {
  PondFileNames(1, 1) = path;
  PondGivenHydrograph(1, 1, 2) = 0;
  return ReadHydrographFile() ? vb::NumText(PondGivenHydrograph(1, 1, 2)) : t.Refused();
}

void HydrographGiven(double second) {
  PondFloodName(1, 1) = "洪水A";
  PondGivenHydrographCount(1, 1) = 3;
  PondStepCount(1, 1) = 3;
  PondGivenHydrograph.ReDim(1, 1, 3);
  PondGivenHydrograph(1, 1, 2) = second;
}

const Writer kWriters[] = {
    {"ProjectFile", "Net.trv", "Net.trv", "Net.trv", "池1",
     [](TypedNameTest& t, vb::String path) {
       t.BuildNetwork();
       ASSERT_TRUE(SaveProjectFile(path));
     },
     ReadProject},
    {"PondFile", "PondB_Upper.dat", "PondB_Upper.dat", "PondB_Upper.dat", "池1",
     [](TypedNameTest& t, vb::String path) {
       t.BuildNetwork();
       CalcContext = 14;
       CurrentStage = 1;
       CurrentColumn = 2;
       ASSERT_TRUE(SaveProjectFile(path));
     },
     [](TypedNameTest& t, const vb::String& path) {
       PondTitle(1, 2) = "changed";
       vb::String p = path;
       LoadProjectFile(p);
       return DataErrorState == 0 ? PondTitle(1, 2) : t.Refused();
     }},
    {"InputHydrograph", "Pond1.DAT", "Pond1.hdg", "Pond1.DAT", "2.25",
     [](TypedNameTest& t, vb::String path) {
       t.OnePondGrid(1, 1);
       HydrographGiven(2.25);
       PondFileNames(1, 1) = path;
       WriteInputHydrographFile();
     },
     ReadHydrograph},
    {"OutflowHydrograph", "Outflow.hdg", "Outflow.hdg", "Outflow.hdg", "2.25",
     [](TypedNameTest& t, vb::String path) {
       t.OnePondGrid(1, 1);
       PondOutletCount(1, 1) = 1;
       PondAdoptedCase(1, 1) = 1;
       PondStepCount(1, 1) = 3;
       RunoffRoundScale = 10000;
       RouteOutflowItems.ReDim(3, 3, 1);
       RouteOutflowItems(2, 2, 1) = 2.25;
       engine::HydroOutputFileName = path;
       engine::WriteOutflowHydrographFile(0, 1, 1, 1);
     },
     ReadHydrograph},
    {"ChannelInflow", "Flood.AME", "Flood.AME", "Flood.AME", "12.5",
     [](TypedNameTest& t, vb::String path) {
       DesignMode = 1;
       t.OnePondGrid(1, 2);
       PondEnteredInflowSeries.ReDim(1, 2, 10);
       LateralFloodName(2) = "A";
       PondChannelInflowPitch(1, 2) = 10;
       PondChannelInflowCount(1, 2) = 3;
       PondEnteredInflowSeries(1, 2, 2) = 12.5;
       PondChannelInflowFile(1, 2) = path;
       WriteChannelInflowFile();
     },
     [](TypedNameTest& t, const vb::String& path) {
       PondChannelInflowFile(1, 2) = path;
       PondEnteredInflowSeries(1, 2, 2) = 0;
       return ReadChannelInflowFile() == ChannelInflowRead::Read ? vb::NumText(PondEnteredInflowSeries(1, 2, 2))
                                                                  : t.Refused();
     }},
    {"RiverLevel", "River.DAT", "River.DAT", "River.DAT", "102",
     [](TypedNameTest& t, vb::String path) {
       RiverLevelConsidered = 1;
       t.OnePondGrid(2, 1);
       PondRiverLevel.ReDim(2, 1, 3);
       for (long i = 1; i <= 3; ++i) PondRiverLevel(2, 1, i) = 100 + i;
       PondRiverLevelCount(2, 1) = 3;
       WriteRiverWaterLevelFile(path);
     },
     [](TypedNameTest& t, const vb::String& path) {
       PondRiverLevel(2, 1, 2) = 0;
       return ReadRiverWaterLevelFile(path) ? vb::NumText(PondRiverLevel(2, 1, 2)) : t.Refused();
     }},
    {"NonUniformFlow", "Reach.DAT", "Reach.fut", "Reach.fut", "第２断面",
     [](TypedNameTest&, vb::String path) {
       using namespace engine;
       DimensionNonUniformFlowSectionArrays(50);
       NonUniformSectionCount = 2;
       NonUniformVelocityHeadChoice = 2;
       NonUniformStartKind = 3;
       NonUniformSectionName(1) = "No.1";
       NonUniformSectionName(2) = "第２断面";
       NonUniformFileName = path;
       ASSERT_EQ(WriteNonUniformFlowFile(0), NonUniformFileResult::Done);
     },
     [](TypedNameTest& t, const vb::String& path) {
       using namespace engine;
       NonUniformFileName = path;
       DimensionNonUniformFlowSectionArrays(50);
       return ReadNonUniformFlowFile(0) == NonUniformFileResult::Done ? NonUniformSectionName(2) : t.Refused();
     }},
};

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

std::string UpperCase(std::string s) {
  for (char& ch : s) ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
  return s;
}

TEST_P(TypedNameTest, SavedUnderTheTypedNameAndFoundByAStoredNameInAnyCase) {
  const Writer& w = GetParam();
  const fs::path folder = dir_ / "MixedDir";
  fs::create_directories(folder);
  w.write(*this, (folder / w.given).string());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{w.written});
  const vb::String stored = (folder / w.stored).string();
  EXPECT_EQ(w.read(*this, stored), w.figure) << "opened by the typed name";

  // The file as a system where case does not count may have left it: every letter a capital.
  fs::rename(folder / w.written, folder / UpperCase(w.written));
  EXPECT_EQ(w.read(*this, stored), w.figure) << "the stored name, the file " << UpperCase(w.written);
}

INSTANTIATE_TEST_SUITE_P(Writers, TypedNameTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return info.param.label; });

}  // namespace
}  // namespace model

// A project or pond file typed in another case than its file on disk is read from that file, and
// the name the reading hands back, which every later save writes, is the file's own: the save
// replaces the file read instead of leaving it with the old figures beside a new one.
class ReadByAnotherSpellingTest : public test::ProjectFileTest {};

TEST_F(ReadByAnotherSpellingTest, TheSaveWritesTheFileThatWasRead) {
  struct Case {
    const char* what;
    const char* onDisk;
    const char* typed;
    vb::Integer context;  // CalcContext of the save and the read
  } cases[] = {
      {"project", "CaseTest.trv", "casetest.trv", 100},
      {"pond file", "PondB_Upper.dat", "pondb_upper.DAT", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir_ / "Case" / c.what;
    fs::create_directories(folder);
    BuildNetwork();
    CalcContext = c.context;
    CurrentStage = c.context == 100 ? 2 : 1;
    CurrentColumn = c.context == 100 ? 1 : 2;
    vb::String saved = (folder / c.onDisk).string();
    ASSERT_TRUE(SaveProjectFile(saved));

    vb::String path = (folder / c.typed).string();
    LoadProjectFile(path);
    ASSERT_EQ(DataErrorState, 0);
    EXPECT_EQ(path, saved);
    EXPECT_EQ(LastFileName, c.onDisk);
    PondTitle(1, 2) = "edited";
    CurrentStage = c.context == 100 ? 2 : 1;
    CurrentColumn = c.context == 100 ? 1 : 2;
    ASSERT_TRUE(SaveProjectFile(path));
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{c.onDisk});
    PondTitle(1, 2) = "changed";
    vb::String again = saved;
    LoadProjectFile(again);
    EXPECT_EQ(PondTitle(1, 2), "edited");
  }
}
