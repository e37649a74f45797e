#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/vb.h"

#include "reports/design_sheets.h"
#include "report_test_support.h"

namespace {

using namespace model;

class MieFormulaTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    reporttest::SetUpOnePondGrid();
    CalcGroupKind = 1;  // the design report keeps the 5 mm line
    PondCaseCount(1, 1) = 2;
    PondOutletCount(1, 1) = 2;
    reports::MieFormulaUsed = 1;
    PrintCurrentLine = 5;
  }
};

TEST_F(MieFormulaTest, TableOnceForRuleCodesInAnyCase) {
  PondFacilityCoef(1, 1, 1, 1) = 0.6;
  PondFacilityCoef(1, 1, 2, 2) = 9.0;  // not the adopted case
  PondFacilityCoef(1, 1, 1, 2) = 9.0;
  reports::PrintMieOrificeFormula(target);
  EXPECT_TRUE(HasPart("三重県宅地等開発事業に関する技術マニュアル準拠"));
  EXPECT_EQ(target.FindTextContaining("C1は下記による").size(), 1u);
  // The table cells keep their trailing blanks.
  EXPECT_TRUE(Has("C1=0.796+0.008×(X-7.5)"));
  EXPECT_TRUE(Has("C1=0.8                "));
  EXPECT_TRUE(Has("X≧8.0"));
  EXPECT_FALSE(HasPart("ベルマウス"));
  EXPECT_EQ(reports::MieFormulaUsed, 0);
  // Heading at line 11, eight table rows below it.
  EXPECT_EQ(PrintCurrentLine, 19);
}

TEST_F(MieFormulaTest, BellMouthAloneHasNoTable) {
  PondFacilityCoef(1, 1, 1, 1) = 9.9;
  reports::PrintMieOrificeFormula(target);
  EXPECT_FALSE(HasPart("C1は下記による"));
  const auto bell = target.FindText(vb::Space(18) + "C1= 0.85固定(ベルマウス付)");
  ASSERT_EQ(bell.size(), 1u);
  // Text ops record their top edge: the 4 mm line stands on line 11.
  EXPECT_NEAR(bell[0].op->points[0].y, PrintTopY + 5 * 11 - 4, 1.0);
}

TEST_F(MieFormulaTest, StartsOnANewPageWhenFifteenLinesDoNotFit) {
  PrintCurrentLine = 35;
  reports::PrintMieOrificeFormula(target);
  EXPECT_EQ(target.PageCount(), 2);
  const auto head = target.FindTextContaining("（流量公式と係数）");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].page, 1);
  EXPECT_NEAR(head[0].op->points[0].y, PrintTopY - 4, 1.0);
}

TEST(MieFormulaReview, SavesTheSheet) {
  reporttest::SetUpOnePondGrid();
  CalcGroupKind = 1;  // the design report keeps the 5 mm line
  PondCaseCount(1, 1) = 1;
  PondOutletCount(1, 1) = 2;
  PondFacilityCoef(1, 1, 1, 1) = 9.0;
  PondFacilityCoef(1, 1, 2, 1) = 9.9;
  reporttest::SaveChapterForReview("mie_orifice_formula", [](pagemodel::PrintTarget& t) {
    PrintCurrentLine = 2;
    reports::PrintMieOrificeFormula(t);
  });
}

}  // namespace
