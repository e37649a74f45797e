/*
 * Prints the discharge formula chapter of a one-pond model and searches the drawn texts for the
 * formulas, headings and table values expected. The printer takes its input from the model's
 * global state, so a test first writes the tank kind, RiverDischargeFormula and the outlet
 * entries, then calls the print and reads the target. A second print within one test comes after
 * StartDoc, so that its texts are judged apart from the first. The last test checks no text and
 * saves three variants of the chapter for viewing.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/vb.h"

#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "report_test_support.h"

namespace {

using namespace model;

// Starts from a single-tank pond with one outlet and one selected case. RiverDischargeFormula is
// left to the tests: each sets it before printing, since it chooses the block that is drawn.
class DischargeFormulaTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    reporttest::SetUpOnePondGrid();
    CalcGroupKind = 1;  // the design report keeps the 5 mm line
    PondTankKind(1, 1) = 1;
    PondHasOutlets(1, 1) = 1;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    PondCaseSelected(1, 1, 1) = 1;
    PondAdoptedCase(1, 1) = 1;
    PrintAllCases = 1;
    AutoHydroOption = 1;
    PrintOrientation = 1;
    CircularOrifice = 1;
    FujiOutletCriterion = 0;
    reports::InfiltrationOrPumpOutletFlag = 2;
    reports::MieFormulaUsed = 0;
    // Tests that care where the text starts on the page set this line again.
    PrintCurrentLine = 3;
  }
};

// The whole list of texts is compared, so one extra line under the heading fails the test.
TEST_F(DischargeFormulaTest, TwoTankPondWithoutAFormulaShowsItsHeadingOnly) {
  PondTankKind(1, 1) = 2;
  RiverDischargeFormula = 0;
  reports::PrintOutletDischargeFormulas(target, 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{vb::Space(6) + "（調節池）"});
}

TEST_F(DischargeFormulaTest, TwoTankPumpPrintsItsRate) {
  PondTankKind(1, 1) = 2;
  RiverDischargeFormula = 2;
  PondCalcOutletType(1, 1, 1, 1) = 4;
  // The pump's rate is held in the C1 entry and is printed with six decimals, 0.05 as 0.050000.
  PondPrintOutletC1(1, 1, 1, 1) = 0.05f;
  reports::PrintOutletDischargeFormulas(target, 0);
  EXPECT_TRUE(HasPart("（ポンプの放流量）"));
  EXPECT_TRUE(HasPart("Q= 0.050000(m"));
  EXPECT_FALSE(HasPart("(A)"));
  // A weir first prints nothing beyond the heading.
  target.StartDoc();
  PondCalcOutletType(1, 1, 1, 1) = 8;
  reports::PrintOutletDischargeFormulas(target, 0);
  EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(DischargeFormulaTest, SubmergedOrificeVariants) {
  RiverDischargeFormula = 2;
  PondCalcOutletType(1, 1, 1, 1) = 2;
  reports::PrintOutletDischargeFormulas(target, 1);  // converted circles: the rectangular variant
  EXPECT_TRUE(HasPart("Q=1.75･BL･H"));
  EXPECT_TRUE(HasPart("○ Hr(河川水位)＜HL(オリフィス下縁)のとき(A)"));
  EXPECT_TRUE(HasPart("・H≧1.8･DL のとき(C-9)"));

  // Tank kind and CircularOrifice change together here, and the same outlet type 2 now gives the
  // circular formulas instead of the rectangular ones.
  target.StartDoc();
  PondTankKind(1, 1) = 2;
  CircularOrifice = 2;
  reports::PrintOutletDischargeFormulas(target, 1);
  EXPECT_TRUE(HasPart("（円形オリフィスの放流量）"));
  EXPECT_TRUE(HasPart("Hm(流入槽水位)＞HL+R(オリフィス上縁)のとき(C)"));
  EXPECT_FALSE(HasPart("Q=1.75･BL･H"));
  reporttest::ExpectInsidePages(target);
}

// Three cases exist but PrintAllCases = 2 prints the adopted one alone. Only case 3 gets data
// here, so 12.500 and 0.015 in the table show that its entries were read, though its row is
// numbered "No 1".
TEST_F(DischargeFormulaTest, SluiceCoefficientTable) {
  RiverDischargeFormula = 1;
  PondCaseCount(1, 1) = 3;
  PrintAllCases = 2;
  PondAdoptedCase(1, 1) = 3;
  PondCaseSelected(1, 1, 3) = 1;
  PondPrintOutletType(1, 1, 1, 3) = 1;
  PondPrintOutletC1(1, 1, 1, 3) = 9.0f;
  PondCalcOutletPipeLength(1, 1, 1, 3) = 12.5;
  PondCalcOutletInflowLoss(1, 1, 1, 3) = 0.5f;
  PondCalcOutletRoughness(1, 1, 1, 3) = 0.015f;
  reports::PrintOutletDischargeFormulas(target, 0);
  EXPECT_TRUE(HasPart("北海道開発局の樋門の計算式による。"));
  EXPECT_TRUE(Has("No 1"));
  EXPECT_TRUE(Has("  12.500"));
  EXPECT_TRUE(Has("   0.015"));
  EXPECT_EQ(reports::MieFormulaUsed, 1);
  EXPECT_TRUE(HasPart("○ Hr(河川水位)＜HLのとき  河川の影響無しの場合と同じ"));
  // Printing must leave the current stage where it was, as later chapters read it.
  EXPECT_EQ(CurrentStage, 1);
}

// Ten outlets in four cases give at least 40 rows. One " Case " heading in all, on page index 1 or
// later, means that the table moved whole to a new page.
TEST_F(DischargeFormulaTest, ALongTableBreaksOnceBeforeItself) {
  RiverDischargeFormula = 1;
  PondOutletCount(1, 1) = 10;
  PondCaseCount(1, 1) = 4;
  for (int k = 1; k <= 4; ++k) PondCaseSelected(1, 1, k) = 1;
  PrintCurrentLine = 0;
  reports::PrintOutletDischargeFormulas(target, 0);
  const auto heads = target.FindText(" Case ");
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_GE(heads[0].page, 1);
}

// There is no fixture here, so the pond is set up in the test. Slot 3 is the spillway, one past
// the two outlets.
TEST(DischargeFormulaReview, SavesTheSluiceAndSubmergedOrificeBlocks) {
  reporttest::SetUpOnePondGrid();
  CalcGroupKind = 1;  // the design report keeps the 5 mm line
  PondTankKind(1, 1) = 1;
  PondHasOutlets(1, 1) = 1;
  PondOutletCount(1, 1) = 2;
  PondCaseCount(1, 1) = 1;
  PondCaseSelected(1, 1, 1) = 1;
  PrintAllCases = 1;
  AutoHydroOption = 1;
  PrintOrientation = 1;
  CircularOrifice = 2;
  for (int f = 1; f <= 3; ++f) {
    PondPrintOutletType(1, 1, f, 1) = f == 3 ? 8 : 1;
    PondPrintFacilityName(1, 1, f, 1) = f == 3 ? "余水吐" : "ｵﾘﾌｨｽ";
    PondReportSillHeight(1, 1, f, 1) = 12 + f;
    PondCalcOutletPipeLength(1, 1, f, 1) = 10;
    PondCalcOutletInflowLoss(1, 1, f, 1) = 0.5f;
    PondCalcOutletRoughness(1, 1, f, 1) = 0.015f;
  }
  reporttest::SaveChapterForReview("outlet_discharge_formulas", [](pagemodel::PrintTarget& t) {
    PrintCurrentLine = 1;
    RiverDischargeFormula = 1;
    reports::PrintOutletDischargeFormulas(t, 0);
    PrintCurrentLine += 2;
    RiverDischargeFormula = 2;
    PondTankKind(1, 1) = 2;
    PondCalcOutletType(1, 1, 1, 1) = 2;
    reports::PrintOutletDischargeFormulas(t, 1);
    PrintCurrentLine += 2;
    RiverDischargeFormula = 3;
    // The block before switched the pond to two tanks; this one needs the single tank again.
    PondTankKind(1, 1) = 1;
    reports::PrintOutletDischargeFormulas(t, 0);
  });
}

}  // namespace
