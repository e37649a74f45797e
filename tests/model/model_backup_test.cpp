#include "model/model_backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <string>

#include "model_digest.h"

namespace model {
namespace {

// Globals of the data-model headers that no data-file reader sets, with the reason; everything
// else a header declares must come from model_globals.def, so the backup cannot miss it.
const std::set<std::string> kNotSetByReaders = {
    // the mode and the frame of a reading, set by the screens before it
    "DesignMode", "CalcContext", "CalcGroupKind", "CalcGroupSubKind", "ReadingOldProjectPonds", "DataFolder",
    "InputTitle", "DrawingOnPrinter", "SaveAutoCalcResults", "AutoCalcResultShown",
    // the outcome of a reading, and what it records of the file it tried before reading it
    "DataErrorState", "CurrentCase", "PreviousDataFileName", "RainProbFilePath", "RainProbOpenedPath",
    // hand-over between screens
    "CalcExecuted", "CalcResultsWithdrawn", "HydroFloodName", "SkipNextRefresh", "PrintRequest", "PrintPart", "LeavingByButton", "AppTitle",
    // results the tools hand to the screens
    "ArrivalTimeMinutes", "ArrivalKadoyaRound", "ArrivalKadoyaTp",
    "OrificeAreaFirstUnrounded", "OrificeAreaFirst", "OrificeHeightFirst", "OrificeWidthFirst",
    "OrificeAreaUnrounded", "OrificeArea", "LastSpillwayUnfit",
    // fixed texts and chart styles
    "CircledNumbers", "RainProbGraphColour", "RainProbLineColour", "RainProbLineStyle", "RainProbLineWidth",
    // the settings record (its own loader), and the page numbers last saved (set by saving)
    "StorageTableOption", "DefaultFujiOutletCriterion", "DefaultMieFlowFormula", "DefaultSimpleCriterion",
    "DefaultInflowFormula", "DefaultRiverLevelConsidered", "DefaultRiverDischargeFormula", "DefaultPeakCutMethod",
    "DefaultStorageMethod", "SavedPrintStartNumber", "SavedPrintFirstNumberedPage", "SavedPageNumberStyle",
    "SavedPageNumberPosition",
    // the fitted formula handed to the formula drawings, set by the summary before it draws
    "RainProbDrawReturnPeriod", "RainProbDrawA", "RainProbDrawB", "RainProbDrawExponent", "FormulaAnchorX",
    "FormulaAnchorY",
};

// Headers a reader includes whose globals belong to no data file: path scratch and last-folder
// records, settings, the routing results and their work file, and the dimensioning bounds
// (restored with the per-pond arrays).
const std::set<std::string> kHeadersOfOtherState = {
    "file_names.h", "settings_record.h", "case_selection.h", "result_work_file.h", "pond_arrays.h",
};

// The sources of the data-file readers; every model header they reach can hold a global they set.
const char* const kReaderSources[] = {
    "project_file.cpp",      "pond_body_first.cpp",       "pond_body_outlets.cpp", "pond_body_level_table.cpp",
    "pond_body_second.cpp",  "lateral_overflow_block.cpp", "lateral_overflow_import.cpp",
    "recorded_rain_steps.cpp", "tool_records.cpp",         "calc_records.cpp",      "probability_rain_file.cpp",
    "hydrograph_file.cpp",   "river_level_file.cpp",      "settings_record.cpp",
};

// Model headers included by the file, directly or through other model headers.
void CollectHeaders(const std::filesystem::path& dir, const std::string& file, std::set<std::string>& seen) {
  std::ifstream in(dir / file);
  const std::regex include(R"re(^#include\s+"model/([A-Za-z_]+\.h)")re");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, include) && seen.insert(m[1]).second) CollectHeaders(dir, m[1], seen);
  }
}

TEST(ModelGlobals, EveryGlobalOfTheDataHeadersIsBackedUpOrKnownNotToBeRead) {
  const std::filesystem::path src = std::filesystem::path(TARVO_TEST_DATA) / ".." / ".." / "src" / "model";
  const test::ModelDigests listed = test::TakeModelDigests();
  const std::regex declaration(R"(^extern\s+(.+?)\s+([A-Za-z_]\w*(?:\s*,\s*[A-Za-z_]\w*)*)\s*;)");
  std::string missed;
  int seen = 0;
  std::set<std::string> headers;
  for (const char* source : kReaderSources) CollectHeaders(src, source, headers);
  for (const std::string& header : headers) {
    if (kHeadersOfOtherState.count(header)) continue;
    std::ifstream in(src / header);
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, declaration)) continue;
      const std::string names = m[2];
      const std::regex name(R"([A-Za-z_]\w*)");
      for (auto it = std::sregex_iterator(names.begin(), names.end(), name); it != std::sregex_iterator(); ++it) {
        const std::string n = it->str();
        ++seen;
        if (!listed.count(n) && !kNotSetByReaders.count(n)) missed += header + ": " + n + "\n";
      }
    }
  }
  EXPECT_GT(seen, 30);  // the scan saw the headers' declarations
  EXPECT_EQ(missed, "") << "Add each to model_globals.def when reading a file may set it, or else to "
                           "kNotSetByReaders (or its header to kHeadersOfOtherState) with the reason.";
}

TEST(ModelBackup, PutsBackEveryListedGlobalAndEveryArray) {
  const test::ModelDigests before = test::TakeModelDigests();
  {
    const ModelBackup backup;
    TimeStepMinutes = 12345;
    CutOffMultiple = 9;
    MonthDays(2) = 99;
    SpillwayArea = -1;
    LateralPondSide = 7;
    DesignTypeNames(11) = "changed";
    StagePondCount(3) = 4;
    PondDataVersion.ReDim(3, 3);
    backup.Restore();
  }
  EXPECT_EQ(test::ChangedNames(before, test::TakeModelDigests()), "");
}

TEST(ModelBackup, NonFiniteValueAnywhereIsFound) {
  EXPECT_TRUE(ModelValuesAreFinite());
  const vb::Single kept = GraphMaxLevel;
  GraphMaxLevel = std::numeric_limits<vb::Single>::infinity();
  EXPECT_FALSE(ModelValuesAreFinite());
  GraphMaxLevel = kept;
  ASSERT_TRUE(ArrivalReachLength.Contains(3));
  ArrivalReachLength(3) = std::numeric_limits<vb::Double>::quiet_NaN();
  EXPECT_FALSE(ModelValuesAreFinite());
  ArrivalReachLength(3) = 0;
  EXPECT_TRUE(ModelValuesAreFinite());
}

}  // namespace
}  // namespace model
