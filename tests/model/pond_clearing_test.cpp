#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "model/hydrograph_file.h"
#include "model/lateral_overflow_block.h"
#include "model/model_backup.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"

using namespace model;

namespace {

class PondClearingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StageCount = 2;
    MaxColumns = 2;
    DesignMode = 1;
    RiverLevelConsidered = 1;
    InflowFormula = 0;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 2;
    keptClearer_ = LateralCalcStateClearer();
  }
  // The calculation's own clearer is back for the tests after these.
  void TearDown() override { LateralCalcStateClearer() = keptClearer_; }
  std::function<void()> keptClearer_;
};

TEST_F(PondClearingTest, OwnDataKind4) {
  PondTitle(1, 2) = "池";
  PondRowArea(1, 2, 10) = 3.0;
  PondLandUseName(1, 2, 1) = "宅地";
  PondTiUnitText(1, 2) = "分";
  PondOutletType(1, 2, 11, 5) = 7;
  PondFacilityName(1, 2, 3, 1) = "施設-3";
  PondHfvLevel(1, 2, 100) = 12.5;
  PondRainSeries(2, 1, 1) = 9.0;  // another pond: A4 clears the whole grid
  PondTitle(2, 1) = "other";
  vb::Integer kind = 4;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondTitle(1, 2), "");
  EXPECT_EQ(PondRowArea(1, 2, 10), 0.0);
  EXPECT_EQ(PondLandUseName(1, 2, 1), "");
  EXPECT_EQ(PondTiUnitText(1, 2), "0");
  EXPECT_EQ(PondRecordedRainStartDate(1, 2), "0");
  EXPECT_EQ(PondRecordedRainEndTime(1, 2), "0");
  EXPECT_EQ(PondOutletType(1, 2, 11, 5), 0);
  EXPECT_EQ(PondFacilityName(1, 2, 3, 1), "");
  EXPECT_EQ(PondHfvLevel(1, 2, 100), 0.0);
  EXPECT_EQ(PondRainSeries.UBound(3), 300);
  EXPECT_EQ(PondRecordedRainRowDate.UBound(3), 300);
  EXPECT_EQ(PondRainSeries(2, 1, 1), 0.0);
  EXPECT_EQ(PondTitle(2, 1), "other");
}

TEST_F(PondClearingTest, KindsChooseTheGroups) {
  auto fill = [] {
    PondSideWeirWidth(1, 2) = 5.0f;
    PondChannelSectionName(1, 2, 1, 200) = "No.200";
    PondStartSectionLevel(1, 2, 1, 100) = 2.0f;
    PondCalcSectionName(1, 2, 1, 3) = "No.3";
    PondCalcSectionExtra(1, 2, 1, 3) = 1.0f;
    PondTitle(1, 2) = "池";
  };
  int cleared = 0;
  LateralCalcStateClearer() = [&] { ++cleared; };

  fill();
  vb::Integer kind = 1;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondSideWeirWidth(1, 2), 0.0f);
  EXPECT_EQ(PondChannelSectionName(1, 2, 1, 200), "");
  EXPECT_EQ(PondStartSectionLevel(1, 2, 1, 100), 0.0f);
  EXPECT_EQ(PondCalcSectionName(1, 2, 1, 3), "No.3");  // saved sections stay
  EXPECT_EQ(cleared, 1);

  fill();
  kind = 2;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondSideWeirWidth(1, 2), 5.0f);  // weir data stay
  EXPECT_EQ(PondCalcSectionName(1, 2, 1, 3), "0");
  EXPECT_EQ(PondCalcSectionExtra(1, 2, 1, 3), 0.0f);
  EXPECT_EQ(cleared, 1);

  fill();
  kind = 3;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondSideWeirWidth(1, 2), 0.0f);
  EXPECT_EQ(PondCalcSectionName(1, 2, 1, 3), "0");
  EXPECT_EQ(PondTitle(1, 2), "池");  // own data only with kind 4

  fill();
  kind = 9;  // only the point-array check
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondSideWeirWidth(1, 2), 5.0f);
  EXPECT_EQ(PondCalcSectionName(1, 2, 1, 3), "No.3");
}

TEST_F(PondClearingTest, NarrowPointArraysAreWidened) {
  PondChannelPointCount.ReDim(2, 2, 1, 1);
  PondChannelPointX.ReDim(2, 2, 1, 1, 4);
  PondChannelPointY.ReDim(2, 2, 1, 1, 4);
  PondChannelPointX(2, 2, 1, 1, 4) = 1.0f;
  vb::Integer kind = 0;
  ClearCurrentPondData(kind);
  EXPECT_EQ(PondChannelPointCount.UBound(4), 200);
  EXPECT_EQ(PondChannelPointX.UBound(4), 200);
  EXPECT_EQ(PondChannelPointX.UBound(5), 4);
  EXPECT_EQ(PondChannelPointX(2, 2, 1, 1, 4), 0.0f);
}

TEST_F(PondClearingTest, Tarvo1WithoutLateralArraysIsSafe) {
  DesignMode = 2;
  RiverLevelConsidered = 2;
  StageCount = 1;
  MaxColumns = 1;
  // Lateral and channel arrays keep the bounds of the earlier, larger grid; the current cell
  // still lies inside them, so clearing reaches only that cell.
  DimensionPondArrays();
  CurrentStage = 1;
  CurrentColumn = 1;
  for (vb::Integer kind = 0; kind <= 4; ++kind) {
    vb::Integer k = kind;
    EXPECT_NO_THROW(ClearCurrentPondData(k));
    EXPECT_NO_THROW(ClearChannelPondData(k));
  }
}

TEST_F(PondClearingTest, ChannelDataKinds) {
  PondRiverRainWaveform(1, 2) = 2;
  PondRiverRecordedRain(1, 2, 1) = 3.0;
  RiverRecordedRainComputedRows(1) = 5;
  PondRiverCatchmentArea(1, 2, 10) = 4.0;
  PondChannelBedWidth(1, 2, 1, 1) = 6.0f;
  PondRiverLevelEffect(1, 2) = 1;
  vb::Integer kind = 2;
  ClearChannelPondData(kind);
  EXPECT_EQ(PondRiverRainWaveform(1, 2), 0);
  EXPECT_EQ(PondRiverRecordedRain(1, 2, 1), 0.0);
  EXPECT_EQ(RiverRecordedRainComputedRows(1), 0);
  EXPECT_EQ(PondRiverCatchmentArea(1, 2, 10), 4.0);
  EXPECT_EQ(PondChannelBedWidth(1, 2, 1, 1), 6.0f);
  kind = 1;
  ClearChannelPondData(kind);
  EXPECT_EQ(PondRiverCatchmentArea(1, 2, 10), 0.0);
  EXPECT_EQ(PondChannelBedWidth(1, 2, 1, 1), 0.0f);
  EXPECT_EQ(PondRiverLevelEffect(1, 2), 1);  // left to the river screen
}

// ---- the fresh values of what a read sets ----

// A value other than v.
template <class T>
void Dirty(T& v) {
  if constexpr (std::is_same_v<T, vb::String>) {
    v += "x";
  } else {
    v = v == static_cast<T>(7) ? static_cast<T>(8) : static_cast<T>(7);
  }
}
template <class T, int R, size_t... I>
void DimensionTwoEach(vb::Array<T, R>& a, std::index_sequence<I...>) {
  a.ReDim(((void)I, 2L)...);
}
template <class T, int R>
void Dirty(vb::Array<T, R>& a) {
  if (!a.IsDimensioned()) DimensionTwoEach(a, std::make_index_sequence<R>());
  for (T* p = a.Data(); p != a.Data() + a.Size(); ++p) Dirty(*p);
}

// Equal values; arrays of nothing but empty values are equal whatever their bounds.
template <class T>
bool Same(const T& a, const T& b) {
  return a == b;
}
template <class T, int R>
bool Same(const vb::Array<T, R>& a, const vb::Array<T, R>& b) {
  const auto empty = [](const vb::Array<T, R>& x) {
    return std::all_of(x.Elements().begin(), x.Elements().end(), [](const T& v) { return v == T{}; });
  };
  if (empty(a) && empty(b)) return true;
  if (a.IsDimensioned() != b.IsDimensioned()) return false;
  for (int d = 1; d <= R; ++d)
    if (a.LBound(d) != b.LBound(d) || a.UBound(d) != b.UBound(d)) return false;
  return a.Elements() == b.Elements();
}

// One global of the list of what a read may set: a copy of its value, and its value made other.
struct ReadGlobal {
  std::function<void()> dirty;
  std::function<bool()> asTaken;
};

// Every global of model_globals.def, by name, each against its value when the map is made.
std::map<std::string, ReadGlobal> ReadGlobals() {
  std::map<std::string, ReadGlobal> all;
#define MODEL_GLOBAL(name, ...)                                                                  \
  all[#name] = {[] { Dirty(name); },                                                             \
                [taken = std::make_shared<__VA_ARGS__>(name)] { return Same(*taken, name); }};
#include "model/model_globals.def"
#undef MODEL_GLOBAL
  return all;
}

// What no read resets, and why.
const std::map<std::string, const char*>& KeptByEveryRead() {
  static const std::map<std::string, const char*> kept = {
      // the network: a whole file lays it out anew, a pond read keeps it
      {"StageCount", "network"}, {"StagePondCount", "network"}, {"MaxColumns", "network"},
      {"CurrentStage", "network"}, {"CurrentColumn", "network"}, {"PondArraysDimensioned", "network"},
      {"PondPresent", "network"}, {"PondIndexAtPosition", "network"}, {"PondPositionOfIndex", "network"},
      {"PondFileNames", "network"}, {"PondFileTitles", "network"}, {"PondFloodName", "network"},
      {"PondFacilityType", "network"}, {"PondCombinedUse", "network"},
      {"PondDownstreamArrivalMinutes", "network"}, {"PrintPondSelected", "network"},
      {"StageTimeStepSource", "network"}, {"LateralFloodName", "the pond's own data clear it"},
      // settings of the program, which a file changes on purpose (the hand-over option after the
      // question, the level pitch from a body of 2.8 or older)
      {"AutoHydroOption", "setting"}, {"LevelPitchOption", "setting"},
      // set by the read before anything reads them
      {"FileAutoHydroOption", "a whole file's header"}, {"NetworkHasMultiCasePonds", "every read sizes it"},
      {"WindowCaption", "every body read"}, {"PrintPitchMinutes", "every body read"},
      {"ReadDataTag", "the reader that tests it"},
      {"PrintChapterFlags", "the read clears them itself unless a print is drawn"},
      // the screens' own state
      {"CurrentFacilityType", "the pond screens set it as they open"}, {"DesignTypeNames", "captions"},
      {"MonthDays", "a table of the calendar"}, {"RainProbSortedDates", "the statistics' work table"},
      {"RainProbSortedRainfall", "the statistics' work table"},
  };
  return kept;
}

// What only a whole file resets: a pond read into the network keeps the network's step, trailer and
// single calculations.
bool KeptByAPondRead(const std::string& name, const std::set<std::string>& toolRecords) {
  static const std::set<std::string> kept = {
      "TimeStepMinutes",   "LastSimpleVolume",         "LastArrivalTime",        "LastSedimentVolume",
      "LastInletShape",    "LastSpillwayAdoptedNo",    "GraphUseGivenScale",     "GraphMaxHours",
      "GraphMaxRainfall",  "GraphMinLevel",            "GraphMaxLevel",          "GraphMaxDischarge",
      "PrintStartNumber",  "PrintFirstNumberedPage",   "PageNumberStyle",        "PageNumberPosition",
      "LegacyUpstreamPondCount", "LegacyUpstreamPondNames", "LegacyUpstreamTravelTimes"};
  return kept.count(name) != 0 || toolRecords.count(name) != 0;
}

TEST(FreshDataValues, EveryGlobalAReadSetsStartsFromItsFreshValue) {
  const model::ModelBackup backup;
  // the settings as the program's start gives them, whose cut-off and stage count a read restores
  const vb::Integer cutOff = SettingsCutOffMultiple, stages = SettingsInitialStageCount;
  SettingsCutOffMultiple = 2;
  SettingsInitialStageCount = 2;
  std::set<std::string> toolRecords;
#define TOOL_RECORD_GLOBAL(name, ...) toolRecords.insert(#name);
#include "model/model_globals.def"
  for (const bool wholeFile : {true, false}) {
    SCOPED_TRACE(wholeFile ? "a whole file" : "a pond read into the network");
    StartFromFreshDataValues(wholeFile);
    std::map<std::string, ReadGlobal> globals = ReadGlobals();
    for (const auto& [name, why] : KeptByEveryRead()) EXPECT_EQ(globals.count(name), 1u) << name << " (" << why << ")";
    for (auto& [name, g] : globals) g.dirty();
    StartFromFreshDataValues(wholeFile);
    int checked = 0;
    for (auto& [name, g] : globals) {
      if (KeptByEveryRead().count(name) || (!wholeFile && KeptByAPondRead(name, toolRecords))) continue;
      ++checked;
      EXPECT_TRUE(g.asTaken()) << name << " keeps the value the data before gave it";
    }
    EXPECT_GT(checked, wholeFile ? 250 : 25);
  }
  backup.Restore();
  SettingsCutOffMultiple = cutOff;
  SettingsInitialStageCount = stages;
}

}  // namespace
