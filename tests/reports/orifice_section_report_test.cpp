// The sheet of the inlet orifice section.
#include <gtest/gtest.h>

#include <string>

#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "calc/inlet_orifice_section.h"
#include "derivation_lines.h"
#include "report_test_support.h"

namespace {

using namespace model;

// The results of the rectangle 1 : 1 of Qc 1.5, C1 0.6, HHL 12 and HL 10, as the calculation
// leaves them, or of the circle.
void SetUpOrifice(int shape) {
  OrificeAllowableQ = 1.5;
  OrificeC1 = 0.6;
  OrificeHwl = 12;
  OrificeSillHeight = 10;
  OrificeShape = static_cast<vb::Integer>(shape);
  OrificeRatioHeight = 1;
  OrificeRatioWidth = shape == 1 ? 1 : 0;
  OrificeAreaFirst = 0.399;
  if (shape == 1) {
    OrificeHeightFirst = OrificeWidthFirst = 0.63;
    OrificeArea = 0.435;
    OrificeHeight = OrificeWidth = 0.66;
  } else {
    OrificeHeightFirst = 0.71;
    OrificeWidthFirst = 0;
    OrificeArea = 0.438;
    OrificeHeight = 0.747;
    OrificeWidth = 0;
  }
}

class OrificeSectionReportTest : public reporttest::ChapterTest {
 protected:
  void Print(int orientation, int shape) {
    PrintOrientation = static_cast<vb::Integer>(orientation);
    SetPrintPageFrame(PrintOrientation);
    SetUpOrifice(shape);
    PrintOrificeSectionReport();
  }
  void PrintOrificeSectionReport() {
    print::PrintOrificeSectionReport(target);
    target.EndDoc();
  }
  pagemodel::TextHit Hit(const std::string& s) const {
    const auto hits = target.FindTextContaining(s);
    EXPECT_FALSE(hits.empty()) << s;
    return hits.empty() ? pagemodel::TextHit{} : hits[0];
  }
};

TEST_F(OrificeSectionReportTest, RectangleFirstAndSecondPass) {
  Print(1, 1);
  EXPECT_TRUE(Has("防災調節池の呑口（オリフィス）断面計算"));
  EXPECT_TRUE(HasPart("下流許容放流量(Ｑｃ)､調節池計画高水位(ＨＨＬ)"));
  // The first head with " -", its area 0.399; the second with "-" and the first height.
  EXPECT_TRUE(Has("2×9.8×(12.000 -10.000)"));
  EXPECT_TRUE(HasPart("0.399"));
  EXPECT_TRUE(Has("2×9.8×(12.000-10.000-0.63/2)"));
  EXPECT_TRUE(HasPart("0.435"));
  EXPECT_TRUE(HasPart("縦横比率α:β=1.00:1.00"));
  EXPECT_TRUE(Has(" = 0.63(m)"));
  EXPECT_TRUE(Has(" = 0.660(m)"));
  EXPECT_TRUE(Has("  よって、呑口断面（横×縦）は、0.660 (m)  × 0.660 (m)  です。"));
  EXPECT_TRUE(Has(" C1 : 流量係数　　　 (   0.600)"));
  EXPECT_TRUE(Has("HHL : 池の計画高水位 (  12.000m  HWL)"));
  EXPECT_EQ(target.PageCount(), 1);
  // The symbols beside the first pass: line 15 against the note of line 3, 90 mm in.
  const auto note = Hit("下流許容放流量(Ｑｃ)､");
  const auto ho = Hit(" HO : 湛水深");
  EXPECT_NEAR(ho.y - note.y, 60, 0.01);
  EXPECT_NEAR(ho.x - note.x, 90, 0.01);
  EXPECT_NEAR(Hit(" HL : 呑口の敷高").y - ho.y, 10, 0.01);
  reporttest::ExpectInsidePages(target);
}

TEST_F(OrificeSectionReportTest, CircleListFollowsTheResult) {
  Print(1, 2);
  EXPECT_TRUE(HasPart("直径Ｒ(m)は、"));
  EXPECT_TRUE(Has("×2 = 0.71(m)"));
  EXPECT_TRUE(Has("2×9.8×(12.000-10.000-0.71/2)"));
  EXPECT_TRUE(Has("×2 = 0.747(m)"));
  const auto result = Hit("  よって、呑口円形断面の直径は、0.747 (m)  です。");
  const auto ho = Hit(" HO : 湛水深");
  EXPECT_NEAR(ho.y - result.y, 20, 0.01);
  EXPECT_NEAR(ho.x - result.x, 30, 0.01);
  EXPECT_FALSE(HasPart("縦横比率"));
}

TEST_F(OrificeSectionReportTest, LandscapeListsOnLineThirteenForBothShapes) {
  for (int shape : {1, 2}) {
    target.StartDoc();
    Print(2, shape);
    // Against the note of line 3 at the left margin.
    const auto note = Hit("下流許容放流量(Ｑｃ)､");
    const auto ho = Hit(" HO : 湛水深");
    EXPECT_NEAR(ho.x - note.x, 130, 0.01) << shape;
    EXPECT_NEAR(ho.y - note.y, 60, 0.01) << shape;
  }
}

TEST_F(OrificeSectionReportTest, PageTestMovesTheSecondPassAndTheList) {
  PrintOrientation = 1;
  SetPrintPageFrame(1);
  PrintLinesPerPage = 29;  // a page too short for the second pass after line 18
  SetUpOrifice(1);
  PrintOrificeSectionReport();
  ASSERT_EQ(target.PageCount(), 2);
  EXPECT_FALSE(target.FindTextContaining("このＨの値を第一次近似として再計算すると､", 0).empty());
  EXPECT_FALSE(target.FindText("2×9.8×(12.000-10.000-0.63/2)", 1).empty());
  EXPECT_FALSE(target.FindTextContaining(" HO : 湛水深", 1).empty());
  EXPECT_TRUE(target.FindTextContaining(" HO : 湛水深", 0).empty());
}

// The orifice formulas and the list of symbols print Qc, C1, HHL and HL with the digits they hold,
// and a rectangle's height line the width its height came from (0.92×1.15/2.05 printed beside
// the 0.51 of the unrounded width), so that each line of the calculation's figures multiplies
// out from the page.
TEST_F(OrificeSectionReportTest, DerivationsMultiplyOutWithFinerFactors) {
  for (int shape : {1, 2}) {
    SCOPED_TRACE(shape);
    target.StartDoc();
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    SetUpOrifice(shape);
    OrificeAllowableQ = 1.15;
    OrificeC1 = 0.6665;
    OrificeHwl = 12.3456;
    OrificeRatioHeight = 1.15;
    OrificeRatioWidth = 2.05;
    ASSERT_EQ(calc::Oorfiskeisan().stop, calc::OrificeStop::None);
    PrintOrificeSectionReport();
    EXPECT_EQ(target.FindText("0.6665").size(), 2u);
    EXPECT_TRUE(Has("2×9.8×(12.3456 -10.000)"));
    EXPECT_TRUE(Has(" C1 : 流量係数　　　 (   0.6665)"));
    EXPECT_TRUE(HasPart(" 12.3456m  HWL)"));
    // the Ao lines, the roots and for a rectangle the height lines
    reporttest::ExpectDerivationsMultiplyOut(target, shape == 1 ? 6u : 4u);
  }
}

TEST(OrificeSectionReportPages, SavedForReview) {
  for (int shape : {1, 2}) {
    SetUpOrifice(shape);
    PrintOrientation = 1;
    reporttest::SaveChapterForReview(shape == 1 ? "orifice_section_rectangle" : "orifice_section_circle",
                                     [](pagemodel::PrintTarget& t) { print::PrintOrificeSectionReport(t); });
    reporttest::SaveLandscapeChapterForReview(shape == 1 ? "orifice_section_rectangle" : "orifice_section_circle",
                                              [](pagemodel::PrintTarget& t) { print::PrintOrificeSectionReport(t); });
  }
}

}  // namespace
