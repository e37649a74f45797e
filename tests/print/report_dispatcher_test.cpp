/*
 * Runs the report dispatcher for the calculation kinds and checks which chapters it calls, in what
 * order and with which global state. An observer notes each chapter's name as the dispatcher
 * reaches it, while chapters that draw write to a recording document target. Tests set the model
 * globals, call Run, and compare the recorded calls, the page table's size, or the values left
 * behind. For the pond report, Network first builds stages and ponds that the dispatcher walks,
 * starting from the current pond. Observer and target are global pointers into the test object, so
 * TearDown must clear them.
 */
#include "print/report_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/pagemodel/document_target.h"
#include "print/print_text.h"

using namespace model;

namespace {

// Fixture holding the recording target and the lists of calls and progress values. Run empties the
// call list but lets progress pile up over repeated runs in a test.
class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // For kind 1 the entry also carries the pond and case, as in "PrintInflowOutflowGraph@1,1#4";
    // other kinds record the bare name. It captures this, so it must not outlive the fixture.
    print::ReportChapterObserver = [this](std::string_view name) {
      calls.push_back(std::string(name) + (CalcGroupKind == 1 ? "@" + std::to_string(CurrentStage) + "," +
                                                                    std::to_string(CurrentColumn) + "#" +
                                                                    std::to_string(CurrentCase)
                                                              : ""));
    };
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    DataFolder = "/nonexistent-tarvo-data";
    // Starts without a dimensioned table, as in a fresh run, so that no test inherits one from the
    // test before.
    PrintTableCells = {};
    // Built chapters draw: give them a started document.
    target.StartDoc();
    model::PrintTarget = &target;
  }
  void TearDown() override {
    print::ReportChapterObserver = nullptr;
    model::PrintTarget = nullptr;
  }

  // Sets the kind before the call, since both the dispatcher and the observer's suffix depend on
  // it. A prepareOnly of 1 asks for the preparation without chapters.
  void Run(vb::Integer kind, vb::Integer prepareOnly = 0) {
    CalcGroupKind = kind;
    calls.clear();
    print::PrintSelectedCalculationReport(target, caption, prepareOnly,
                                          [this](vb::Integer v) { progress.push_back(v); });
  }
  // Names only, without the pond.
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    // Without an "@" the search gives npos, and substr then keeps the whole name.
    for (const auto& c : calls) n.push_back(c.substr(0, c.find('@')));
    return n;
  }
  long Count(const std::string& name) const {
    const auto n = Names();
    return std::count(n.begin(), n.end(), name);
  }

  // A network with the given ponds per stage; every pond an ordinary single pond with one case.
  void Network(std::vector<int> perStage) {
    // The order matters: the grid is reset, then stage count, ponds per stage and widest stage are
    // set, and only then are the arrays dimensioned. The per-pond values below go into those
    // arrays, so they must come last.
    ResetPondGrid();
    StageCount = static_cast<vb::Single>(perStage.size());
    int most = 1;
    for (size_t i = 0; i < perStage.size(); ++i) {
      StagePondCount(static_cast<long>(i + 1)) = static_cast<vb::Integer>(perStage[i]);
      // The widest stage sets the column count: {2, 1} gives 2 columns, although stage 2 uses one.
      most = std::max(most, perStage[i]);
    }
    MaxColumns = static_cast<vb::Integer>(most);
    DesignMode = 2;
    DimensionPondArrays();
    TimeStepMinutes = 10;
    PrintPitchMinutes = 0;
    AutoHydroOption = 1;
    StorageTableOption = 2;
    RiverLevelConsidered = 2;
    PrintRequested = 1;
    PrintAllCases = 1;
    for (int i = 1; i <= 10; ++i) PrintChapterFlags(i) = 1;
    for (size_t s = 1; s <= perStage.size(); ++s)
      for (int c = 1; c <= perStage[s - 1]; ++c) {
        const long si = static_cast<long>(s);
        PondFileNames(si, c) = "/data/p" + std::to_string(s) + std::to_string(c) + ".dat";
        PondDesignKind(si, c) = 1;
        PondTankKind(si, c) = 1;
        PondHasOutlets(si, c) = 1;
        PondOutletCount(si, c) = 1;
        PondCaseCount(si, c) = 1;
        PondAutoCalcState(si, c) = 1;
        PondAdoptedCase(si, c) = 1;
        PondCaseSelected(si, c, 1) = 1;
        PondHqvRowCount(si, c) = 3;
        PrintPondSelected(si, c) = 1;
      }
    // Starts at the first pond of the last stage, from which the walk covers the stages above.
    CurrentStage = static_cast<vb::Integer>(perStage.size());
    CurrentColumn = 1;
  }

  pagemodel::RecordingTarget target;
  print::ReportCaption caption;
  std::vector<std::string> calls;
  std::vector<vb::Integer> progress;
};

TEST_F(DispatcherTest, PageTableOfTheCommonRuleAndTheKindsOfTheirOwn) {
  // Turning the page changes the last row, 48 to 31 for kinds 2 and 7, and kind 9 gets exactly
  // double: 96 and 62.
  struct Case {
    vb::Integer kind, orientation, expected;
  } cases[] = {{7, 1, 48}, {7, 2, 31}, {9, 1, 96}, {9, 2, 62}, {3, 1, 53}, {2, 1, 48}, {2, 2, 31}};
  for (const Case& c : cases) {
    PrintOrientation = c.orientation;
    SetPrintPageFrame(c.orientation);
    Run(c.kind);
    EXPECT_EQ(PrintTableLastRow, c.expected) << c.kind;
    // Rows begin at -1, not at 0 or 1.
    EXPECT_EQ(PrintTableCells.LBound(1), -1);
    EXPECT_EQ(PrintTableCells.UBound(2), 20);
  }
  SedimentCalcType = 1;
  SedimentDesignYears = 12;
  Run(5);
  // Type 1 follows the design years, here 12 + 5 = 17 rows; type 2 ends at row 10 with the same
  // years.
  EXPECT_EQ(PrintTableLastRow, 17);
  SedimentCalcType = 2;
  Run(5);
  EXPECT_EQ(PrintTableLastRow, 10);
}

TEST_F(DispatcherTest, InletSectionKeepsThePreviousTableButGetsOneInAFreshRun) {
  Run(4);  // fresh: nothing dimensioned before
  EXPECT_TRUE(PrintTableCells.IsDimensioned());
  EXPECT_EQ(PrintTableCells.UBound(1), 48);
  // Leaves a table of another size with a marked cell, to show that kind 4 neither resizes nor
  // empties an existing one.
  DimensionPageTable(53);
  PrintTableCells(53, 1) = "kept";
  Run(4);
  EXPECT_EQ(PrintTableCells.UBound(1), 53);
  EXPECT_EQ(PrintTableLastRow, 53);
  EXPECT_EQ(PrintTableCells(53, 1), "kept");
  EXPECT_EQ(Names(), std::vector<std::string>{"PrintOrificeSectionReport"});
}

TEST_F(DispatcherTest, SingleCalculationsChooseTheirChapters) {
  using V = std::vector<std::string>;
  // This criterion replaces the simple method's cover and chapters by a pair of its own.
  SimpleCriterion = 1;
  Run(2);
  EXPECT_EQ(Names(), (V{"PrintDisasterPreventionPondCoverPage", "PrintDisasterPreventionPondReport"}));
  SimpleCriterion = 0;
  SimpleCalcType = 4;
  // With both combination amounts at zero, type 4 has nothing to reduce and prints no reduction
  // chapter; an infiltration total of 2 is enough to add it.
  SimpleComboSum = 0;
  SimpleComboInfilTotal = 0;
  Run(2);
  EXPECT_EQ(Names(), (V{"PrintSimpleMethodCoverPage", "PrintSimpleMethodPondVolumeReport"}));
  SimpleComboInfilTotal = 2;
  Run(2);
  EXPECT_EQ(Names(), (V{"PrintSimpleMethodCoverPage", "PrintSimpleMethodPondVolumeReport",
                        "PrintCombinedFacilityReductionReport"}));
  SimpleCalcType = 3;
  // For type 3 the on-site value picks the chapter: 2 gives the mixed infiltration one, 1 the pond
  // volume, and 0 leaves the cover alone.
  SimpleOnSite = 2;
  Run(2);
  EXPECT_EQ(Names(), (V{"PrintSimpleMethodCoverPage", "PrintMixedInfiltrationAreaVolumeReport"}));
  ArrivalMethod = 4;
  Run(3);
  EXPECT_EQ(Names(), V{"PrintArrivalTimeDokenReport"});
  CalcGroupSubKind = 2;
  Run(6);
  EXPECT_EQ(Names(), V{"PrintIntensityFormulaUnitConversionReport"});
  Run(13);
  EXPECT_EQ(Names(), V{"PrintSpillwayCrestDesignReport"});
  // Kinds 14 and 0 reach no chapter, which has to end quietly.
  Run(14);
  EXPECT_TRUE(Names().empty());
  Run(0);
  EXPECT_TRUE(Names().empty());
}

// The simple method's cover comes first under the general criterion, then the chapters of the type.
TEST_F(DispatcherTest, SimpleMethodChaptersByCalculationType) {
  using V = std::vector<std::string>;
  // Type 1 gives the same chapters for both on-site values, while type 3 depends on it; type 0
  // still prints its cover.
  const struct Case {
    vb::Integer type, onSite;
    V chapters;
  } cases[] = {
      {1, 1, {"PrintSimpleMethodCoverPage", "PrintSimpleMethodPondVolumeReport"}},
      {1, 0, {"PrintSimpleMethodCoverPage", "PrintSimpleMethodPondVolumeReport"}},
      {2, 0, {"PrintSimpleMethodCoverPage", "PrintInfiltrationPondVolumeReport"}},
      {3, 1, {"PrintSimpleMethodCoverPage", "PrintSimpleMethodPondVolumeReport"}},
      {3, 0, {"PrintSimpleMethodCoverPage"}},
      {5, 0, {"PrintSimpleMethodCoverPage", "PrintSimpleMethodPondVolumeReport"}},
      {0, 0, {"PrintSimpleMethodCoverPage"}},
  };
  SimpleCriterion = 0;
  for (const Case& c : cases) {
    SimpleCalcType = c.type;
    SimpleOnSite = c.onSite;
    Run(2);
    EXPECT_EQ(Names(), c.chapters) << c.type << " " << c.onSite;
  }
}

TEST_F(DispatcherTest, CombinedFacilityChapterStartsBelowNothingOfTheChapterBefore) {
  SimpleCriterion = 0;
  SimpleCalcType = 4;
  // The sum alone, without an infiltration total, also calls for the reduction chapter.
  SimpleComboSum = 500;
  SimpleComboInfilTotal = 0;
  // The pond-volume chapter's per-pitch table ends its last page without a new one.
  print::ReportChapterObserver = [](std::string_view name) {
    // Draws a line of text in place of the table at the moment the pond-volume chapter is
    // announced, so the page is no longer empty when the next chapter starts.
    if (name == "PrintSimpleMethodPondVolumeReport") print::PrintTextAt(PrintLeftX, PrintTopY, 0, "tiとViの関係", 0, 4, 0);
  };
  Run(2);
  const auto table = target.FindText("tiとViの関係");
  const auto chapter = target.FindTextContaining("併用施設による容量低減量の計算");
  ASSERT_EQ(table.size(), 1u);
  ASSERT_FALSE(chapter.empty());
  // The chapter's heading is the first text of a page of its own, after the table's page.
  const int page = chapter.back().page;
  EXPECT_GT(page, table[0].page);
  const auto texts = target.OpsOfKind(page, pagemodel::OpKind::Text);
  ASSERT_FALSE(texts.empty());
  // Being the first text proves that the chapter opened a page and did not continue below the
  // table.
  EXPECT_NE(texts.front()->text.find("併用施設による容量低減量の計算"), std::string::npos) << texts.front()->text;
  // A page left empty by the chapter before is used as it is.
  target.StartDoc();
  // Without the observer nothing extra is drawn, so the chapter may take over the page it finds.
  print::ReportChapterObserver = nullptr;
  Run(2);
  const auto again = target.FindTextContaining("併用施設による容量低減量の計算");
  ASSERT_FALSE(again.empty());
  // Guards the page - 1 below, which would be negative on the first page.
  ASSERT_GT(again.back().page, 0);
  EXPECT_FALSE(target.Ops(again.back().page - 1).empty());  // no empty page before the chapter
  // Combined infiltration facilities alone (type 5) have no reduction chapter of their own.
  target.StartDoc();
  SimpleCalcType = 5;
  SimpleComboInfilTotal = 0.07;
  Run(2);
  EXPECT_TRUE(target.FindTextContaining("併用施設による容量低減量の計算").empty());
}

TEST_F(DispatcherTest, ProbabilityRainfallPartsAndSections) {
  using V = std::vector<std::string>;
  for (int i = 1; i <= 9; ++i) RainProbPrintParts(i) = 1;
  // A 1 requests a part and a 2 leaves it out.
  RainProbPrintParts(3) = 2;
  // With a single duration the report stops at four chapters, though the later parts are
  // requested; with 3 durations the formula tables follow.
  RainProbDurationCount = 1;
  Run(9);
  EXPECT_EQ(Names(), (V{"PrintProbabilityRainfallCover", "PrintAnnualMaxRawTable", "PrintThomasHazenTable",
                        "PrintProbabilityRainfallResults"}));
  EXPECT_EQ(PrintLastPartNo, 9);
  RainProbDurationCount = 3;
  RainProbPrintParts(9) = 2;
  Run(9);
  EXPECT_EQ(Names().back(), "PrintIntensityFormulaTableByReturnPeriod");
  // The last part number is the highest one requested, so leaving out part 9 moves it to 8.
  EXPECT_EQ(PrintLastPartNo, 8);
  // Parts 2, 4, 5, 7, 8 are numbered.
  EXPECT_EQ(PrintSectionNumber, 5);
}

TEST_F(DispatcherTest, FinalPondFirstThenTheUpperStageFromColumnOne) {
  // Two ponds in stage 1 flow into one in stage 2, which is the current pond and prints first.
  Network({2, 1});
  Run(1);
  std::vector<std::string> covers;
  for (const auto& c : calls)
    if (c.rfind("PrintComprehensiveDesignCoverPage", 0) == 0) covers.push_back(c.substr(c.find('@') + 1));
  EXPECT_EQ(covers, (std::vector<std::string>{"2,1#1", "1,1#1", "1,2#1"}));
  // The print position stays on the last pond walked, 1,2, and so do the file names below, while
  // the current pond returns to 2,1.
  EXPECT_EQ(PrintPondStage, 1);
  EXPECT_EQ(PrintPondColumn, 2);
  EXPECT_EQ(CurrentStage, 2);  // restored
  EXPECT_EQ(CurrentColumn, 1);
  EXPECT_EQ(DataFileName, "/data/p12.dat");
  EXPECT_EQ(LastFileName, "p12.dat");
}

TEST_F(DispatcherTest, CurrentPondAboveTheLastStagePrintsAlone) {
  Network({2, 1, 1});
  // A current pond that is not in the last stage limits the report to itself, even with its own
  // print selection switched off.
  CurrentStage = 1;
  CurrentColumn = 2;
  PrintPondSelected(1, 2) = 0;
  Run(1);
  for (const auto& c : calls) EXPECT_NE(c.find("@1,2#"), std::string::npos) << c;
  EXPECT_EQ(Count("PrintComprehensiveDesignCoverPage"), 1);
}

TEST_F(DispatcherTest, EveryCaseGetsChaptersFiveToSevenAndTheRestOnce) {
  Network({1});
  PondCaseCount(1, 1) = 3;
  // Chapters 5 to 7 repeat for each selected case, so three cases give three of each; covers,
  // peaks and graphs appear once.
  for (int k = 1; k <= 3; ++k) PondCaseSelected(1, 1, k) = 1;
  Run(1);
  EXPECT_EQ(Count("PrintComprehensiveDesignCoverPage"), 1);
  EXPECT_EQ(Count("PrintRoutingPeakResultsReport"), 1);
  EXPECT_EQ(Count("PrintLevelDischargeStorageTable"), 3);
  EXPECT_EQ(Count("PrintFloodRoutingTimeSeriesReport"), 3);
  EXPECT_EQ(Count("PrintFacilityOutflowTimeSeriesReport"), 3);
  EXPECT_EQ(Count("PrintLevelVolumeGraph"), 1);
  EXPECT_EQ(Count("PrintInflowOutflowGraph"), 1);
  // The rainfall graph before it walks the cases and leaves the count one past the last.
  EXPECT_EQ(calls.back(), "PrintInflowOutflowGraph@1,1#4");
  // Only the adopted case.
  PrintAllCases = 2;
  // Case 2 is adopted, so the cover is already recorded with "#2" and the routing series comes
  // once instead of three times.
  PondAdoptedCase(1, 1) = 2;
  Run(1);
  EXPECT_EQ(Count("PrintComprehensiveDesignCoverPage"), 1);
  EXPECT_EQ(Count("PrintFloodRoutingTimeSeriesReport"), 1);
  EXPECT_EQ(calls.front(), "PrintComprehensiveDesignCoverPage@1,1#2");
  // Progress still holds the values of both runs, so the range is checked for all cases and for
  // the adopted one.
  for (vb::Integer v : progress) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 100);
  }
}

TEST_F(DispatcherTest, PondWithoutCasesSkipsFiveToEightAndTheFlagsComeBack) {
  Network({2, 1});
  // Without cases there are no routing results for chapters 5 to 8 of pond 1,1; the other two
  // ponds must still get them.
  PondCaseCount(1, 1) = 0;
  Run(1);
  for (const auto& c : calls)
    if (c.find("@1,1#") != std::string::npos) {
      // A result other than 0 means that the entry does not begin with that name.
      EXPECT_NE(c.rfind("PrintLevelDischargeStorageTable", 0), 0u);
      EXPECT_NE(c.rfind("PrintFloodRoutingTimeSeriesReport", 0), 0u);
      EXPECT_NE(c.rfind("PrintLevelVolumeGraph", 0), 0u);
    }
  EXPECT_EQ(Count("PrintLevelVolumeGraph"), 2);  // the two ponds with cases
  // The chapter flags are shared by the whole walk, so switching them off for one pond must not
  // last beyond it.
  for (int i = 5; i <= 8; ++i) EXPECT_EQ(PrintChapterFlags(i), 1);
}

TEST_F(DispatcherTest, SectionNumbersAndTheRiverTable) {
  Network({1});
  RiverLevelConsidered = 1;
  PondRiverLevelEffect(1, 1) = 1;
  PondRiverLevelSource(1, 1) = 1;
  PondRiverRainSameAsPond(1, 1) = 2;
  std::vector<int> sections;
  // Replaces the fixture's observer to note the section number in force at each chapter, so calls
  // stays empty here.
  print::ReportChapterObserver = [&](std::string_view) { sections.push_back(PrintSectionNumber); };
  Run(1);
  // cover 0; conditions 1 (three calls); peaks 2; rainfall 3 and the river table 4; 5, 6, 7;
  // graphs unnumbered.
  EXPECT_EQ(sections, (std::vector<int>{0, 1, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7}));
  EXPECT_EQ(PondRiverLevelPrintKind(1, 1), 1);
  EXPECT_EQ(AnyRiverOwnRain, 1);
}

TEST_F(DispatcherTest, PrepareOnlyPrintsNothingAndSetsTheGraphVariant) {
  Network({1});
  PondOutletMix(1, 1) = 2;
  // Starts from 0, so the 5 can only come from the preparation, which has to choose the variant
  // for outlet mix 2 without printing.
  ReportGraphKind = 0;
  Run(1, 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(ReportGraphKind, 5);
}

// The chapters of a lateral-overflow pond run with the flood names emptied; the names the user
// entered stand again after the report, printed or only prepared for the main window.
TEST_F(DispatcherTest, FloodNamesComeBackAfterTheWalk) {
  for (vb::Integer prepareOnly : {0, 1}) {
    SCOPED_TRACE(prepareOnly);
    Network({2});
    // Network has just set the design mode to 2 and dimensioned for it, so the arrays are
    // dimensioned again after the change and before the pond values go in.
    DesignMode = 1;
    DimensionPondArrays();
    PondDesignKind(1, 1) = 11;
    PondChannelInflowMethod(1, 1) = 2;
    LateralFloodName(1) = "H30洪水";
    LateralFloodName(2) = "R2洪水";
    std::vector<std::string> seen;
    // Reads the name during the chapter, when it must be empty; after Run the entered names must
    // be back.
    print::ReportChapterObserver = [&](std::string_view) { seen.push_back(LateralFloodName(CurrentColumn)); };
    Run(1, prepareOnly);
    for (const auto& name : seen) EXPECT_EQ(name, "");
    // Makes sure that chapters really ran in the printing pass, as the loop above would pass on an
    // empty list.
    EXPECT_EQ(seen.empty(), prepareOnly == 1);
    EXPECT_EQ(LateralFloodName(1), "H30洪水");
    EXPECT_EQ(LateralFloodName(2), "R2洪水");
  }
  // SetUp does not set the design mode, so the value is put back for later tests.
  DesignMode = 2;
}

TEST_F(DispatcherTest, StepFormatsAndPitch) {
  Network({1});
  // A step with a fraction needs one decimal in the time column; whole minutes, as in the second
  // run, use none.
  TimeStepMinutes = 0.5f;
  PrintPitchMinutes = 0.2f;
  Run(1);
  EXPECT_EQ(PrintStepFormat, "####0.0");
  EXPECT_EQ(PrintStepFormatWide, "######0.0");
  // a pitch shorter than the step prints at the step; the entered pitch stays for the file
  EXPECT_FLOAT_EQ(EffectivePrintPitch(), 0.5f);
  EXPECT_FLOAT_EQ(PrintPitchMinutes, 0.2f);
  // The effective pitch equals the step, 0.5 / 0.5 = 1, so each step is printed; below, 30 / 10 =
  // 3 prints every third.
  EXPECT_EQ(PrintPitchSteps, 1);
  TimeStepMinutes = 10;
  PrintPitchMinutes = 30;
  Run(1);
  EXPECT_EQ(PrintOutputStepFormat, "####0");
  EXPECT_EQ(PrintPitchSteps, 3);
  // The title is the file name without its folder.
  EXPECT_EQ(PondFileTitles(1, 1), "p11.dat");
}

}  // namespace
