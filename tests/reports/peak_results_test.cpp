// The peak results chapter on a recording target: the case table, the item list and the page
// end; one realistic page is also saved as PNG for review (TARVO_REPORT_PNG_DIR).
#include <gtest/gtest.h>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"
#include "print/report_chapters.h"
#include "../print/print_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;

// One pond with two outlet cases, as the driver leaves it after a calculation.
void SetUpPond(int cases) {
  reporttest::SetUpOnePondGrid();
  for (auto* a : {&PondMaxDischarge, &PondMaxInfiltration, &PondMaxLevel, &PondMaxArea, &PondMaxVolume}) {
    a->ReDim(1, 1, 5);
  }
  DischargeFormat = "##0.000";
  LevelFormat = "##0.00";
  PrintLevelDecimals = 2;
  PrintAllCases = 1;
  PrintPart = 0;
  PrintChapterFlags(2) = 2;
  PrintSectionNumber = 3;
  PeakCutMethod = 2;
  GuidelineInfiltration = 1;
  PondCaseCount(1, 1) = cases;
  PondAdoptedCase(1, 1) = cases;
  PondOptimalCase(1, 1) = 1;
  PondTankKind(1, 1) = 1;
  PondDesignKind(1, 1) = 1;
  PondHvInputMethod(1, 1) = 1;
  PondBottomLevel(1, 1) = 12.5;
  PondAllowableDischarge(1, 1) = 0.85f;
  PondMaxInflow(1, 1) = 4.321;
  PondOutletCount(1, 1) = 1;
  PondCalcSillHeight(1, 1, 2) = 15.2;
  PondTopLevelStep(1, 1) = 10;
  PondRouteVolume(1, 1, 10) = 9000;
  for (int k = 1; k <= cases; ++k) {
    PondCaseSelected(1, 1, k) = 1;
    PondMaxDischarge(1, 1, k) = 0.8 + 0.01 * k;
    PondMaxLevel(1, 1, k) = 14.8 + 0.1 * k;
    PondMaxArea(1, 1, k) = 2500 + 10 * k;
    PondMaxVolume(1, 1, k) = 6000 - 100 * k;
    PondPeakTimeShown(1, 1, k) = 1234.0f + k;
  }
}

class PeakResultsTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    DimensionPageTable(48);
    PrintCurrentLine = 0;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto* op : OpsOf(pagemodel::OpKind::Text)) out.push_back(op->text);
    return out;
  }
  bool Has(const std::string& s) const { return !target.FindText(s).empty() || !target.FindTextContaining(s).empty(); }
};

TEST_F(PeakResultsTest, AllCasesWithSummaryAndCutOffNote) {
  SetUpPond(2);
  PondCaseCutOffMark(1, 1, 2) = "*";
  PondCaseLevelOver(1, 1, 1) = "Over";
  print::PrintRoutingPeakResultsReport(target);
  EXPECT_TRUE(Has("3. 計算結果（仮定断面ごとの各項目最大値）"));
  EXPECT_TRUE(Has("No 1"));
  EXPECT_TRUE(Has("No 2"));
  EXPECT_TRUE(Has("許容値"));
  EXPECT_TRUE(Has("採用Case"));  // adopted case 2 in the summary
  EXPECT_TRUE(Has("  0.850"));
  EXPECT_TRUE(Has(" 15.20"));
  EXPECT_TRUE(Has("Over(1,235分)"));
  EXPECT_TRUE(Has("(1,236分)*"));
  EXPECT_TRUE(Has("():降雨開始～池底(12.50m)迄の時間(分)  *:継続時間×5倍で計算打切り"));
  // The single pond of a one-stage network is in the last stage: page end, diagram, page end.
  EXPECT_EQ(target.PageCount(), 3);
}

// A time of four figures beside a level, with "Over" for a level over the table's top or without:
// the level column is as wide as its text, which prints at the table's size.
TEST_F(PeakResultsTest, ALevelOverTheTopPrintsAtTheTablesSize) {
  for (const bool over : {true, false}) {
    SCOPED_TRACE(over);
    target.StartDoc();
    SetUpPond(1);
    PondCaseLevelOver(1, 1, 1) = over ? "Over" : "    ";
    print::PrintRoutingPeakResultsReport(target);
    EXPECT_TRUE(Has(over ? "Over(1,235分)" : "(1,235分)"));
    double timeSize = 0, caseSize = 0;
    for (const auto* op : OpsOf(pagemodel::OpKind::Text)) {
      if (op->text.find("(1,235分)") != std::string::npos) timeSize = op->font.sizePt;
      if (op->text.find("No 1") != std::string::npos) caseSize = op->font.sizePt;
    }
    EXPECT_GT(caseSize, 0);
    EXPECT_EQ(timeSize, caseSize);
    EXPECT_EQ(!target.FindText("    水  位    ").empty(), over);
    EXPECT_EQ(!target.FindText("  水  位  ").empty(), !over);
  }
}

TEST_F(PeakResultsTest, AdoptedCaseAloneIsNumberOneWithoutSummary) {
  SetUpPond(3);
  PrintAllCases = 2;
  print::PrintRoutingPeakResultsReport(target);
  EXPECT_TRUE(Has("No 1"));
  EXPECT_FALSE(Has("No 3"));
  EXPECT_FALSE(Has("採用Case"));
  EXPECT_TRUE(Has("  5,700.00"));  // case 3's storage
}

TEST_F(PeakResultsTest, PeakCutInflowAndStorageCap) {
  SetUpPond(1);
  PondPeakCutMethod(1, 1) = 1;
  PeakCutMethod = 1;
  PondRouteVolume(1, 1, 10) = 5000;
  PondTableTopFlag(1, 1) = 1;  // no times and no note
  print::PrintRoutingPeakResultsReport(target);
  EXPECT_TRUE(Has("  3.471"));       // 4.321 - 0.85
  EXPECT_TRUE(Has("  5,000.00"));   // capped at the routing table's top volume
  EXPECT_TRUE(target.FindTextContaining("迄の時間").empty());
}

// The levels of the table (case maxima, the spillway as the allowed level, the bottom in the
// note) follow the decimals chosen for printed results, as the time tables do; the mask's
// leading blanks go as far as the 10-byte level column has no room for them.
TEST_F(PeakResultsTest, LevelsFollowThePrintedDecimals) {
  const struct {
    int decimals;
    const char *level, *sill, *bottom;
  } cases[] = {{2, "    14.90", "    15.20", "池底(12.50m)"},
               {3, "   14.900", "   15.200", "池底(12.500m)"},
               {6, "14.900000", "15.200000", "池底(12.500000m)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decimals);
    target.StartDoc();
    SetUpPond(1);
    LevelFormat = "###0.000000";
    PrintLevelDecimals = c.decimals;
    print::PrintRoutingPeakResultsReport(target);
    EXPECT_FALSE(target.FindText(c.level).empty());
    EXPECT_FALSE(target.FindText(c.sill).empty());
    EXPECT_TRUE(Has(c.bottom));
  }
  PrintLevelDecimals = 3;
}

TEST_F(PeakResultsTest, NoAllowableDischargeLeavesTheCellEmpty) {
  for (float none : {100.0f, 0.0f}) {
    target.StartDoc();
    SetUpPond(1);
    PondAllowableDischarge(1, 1) = none;
    print::PrintRoutingPeakResultsReport(target);
    EXPECT_TRUE(Has("許容値"));
    EXPECT_TRUE(target.FindTextContaining("100.000").empty());
    EXPECT_TRUE(target.FindText("  0.000").empty());
  }
}

TEST_F(PeakResultsTest, ItemListWithoutCases) {
  SetUpPond(0);
  PondMaxDischarge(1, 1, 1) = 0.5;
  PondInfiltrationRate(1, 1) = 0.02;
  print::PrintRoutingPeakResultsReport(target);
  EXPECT_TRUE(Has("最大流入量(Qimax)"));
  EXPECT_TRUE(Has("  4.321(m"));
  EXPECT_TRUE(Has("  0.020(m"));
  EXPECT_TRUE(Has("  許容放流量  "));
  EXPECT_TRUE(Has("  0.850(m"));
}

TEST_F(PeakResultsTest, GuidelineModelsAndUnknownModel) {
  SetUpPond(0);
  PondDesignKind(1, 1) = 9;
  GuidelineInfiltration = 2;
  PondAllowableDischarge(1, 1) = 100;
  PondInfilOutflowModel(1, 1) = 3;
  PondMaxVolume(1, 1, 1) = 1234.5;
  print::PrintRoutingPeakResultsReport(target);
  EXPECT_TRUE(Has("1,234.50(m"));    // not padded
  EXPECT_TRUE(Has("  0.000(mm/0)"));  // no rainfall steps: maxima 0
  EXPECT_FALSE(Has("  許容放流量  "));
  target.StartDoc();
  PondInfilOutflowModel(1, 1) = 4;
  print::PrintRoutingPeakResultsReport(target);
  EXPECT_TRUE(Has("      項　　　目      "));
  // The heading only; the evaluation diagram follows on a page of its own.
  EXPECT_TRUE(target.FindTextContaining("最大", 0).size() == 1);
}

TEST(PeakResultsPage, RealisticPondSavedForReview) {
  reporttest::SaveChapterForReview("peak_results", [](pagemodel::PrintTarget& target) {
    SetUpPond(3);
    PondCaseLevelOver(1, 1, 3) = "Over";
    PondCaseCutOffMark(1, 1, 3) = "*";
    PondOutletMix(1, 1) = 1;
    print::PrintRoutingPeakResultsReport(target);
  });
}

// Trench cases print their storage and void storage lines in a column as wide as they are; an
// inflow below zero (the allowable discharge above the peak under the peak cut) and levels under
// the widest level mask, one below zero, keep to their columns: the page sweep of the saved
// document finds nothing shrunk.
TEST(PeakResultsPage, TrenchCasesAndAFigureBelowZeroAtTheTablesSize) {
  reporttest::SaveChapterForReview("peak_results_trench", [](pagemodel::PrintTarget& target) {
    SetUpPond(2);
    LevelFormat = "######0.000";
    PrintLevelDecimals = 3;
    PondCalcSillHeight(1, 1, 2) = 4;
    PondOutletMix(1, 1) = 1;
    for (int k = 1; k <= 2; ++k) {
      PondCaseHasTrench(1, 1, k) = 1;
      PondCaseTrenchStorage(1, 1, k) = 123.45 * k;
      PondMaxVolume(1, 1, k) = 98765.43 - k;
      PondMaxLevel(1, 1, k) = -0.207 * k;
      PondMaxInfiltration(1, 1, k) = 0.05;
    }
    PondRouteVolume(1, 1, 10) = 99000;
    PondPeakCutMethod(1, 1) = 1;
    PeakCutMethod = 1;
    PondMaxInflow(1, 1) = 0.643;  // 0.643 - 0.85 = -0.207
    print::PrintRoutingPeakResultsReport(target);
  });
}

}  // namespace
