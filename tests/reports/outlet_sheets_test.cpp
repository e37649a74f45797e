/*
 * Draws outlet facility sheets onto a recording print target and checks the text, positions,
 * colours and shapes recorded there. Input goes through global model arrays, which a helper fills
 * one facility at a time once the one-pond grid is set up. Some tests call single sheet procedures
 * through a shared function-pointer signature; others run PrintOutletFacilitySheets, which lays
 * sheets out in rows from PrintCurrentLine and moves that line on. StartDoc clears the recording
 * between drawings, so a later search can't match earlier text. The last test saves pages for
 * viewing.
 */
#include "reports/facility_input_sheets.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/vb.h"

#include "reports/design_sheets.h"
#include "reports/outlet_facility_list.h"
#include "report_test_support.h"

namespace {

using namespace model;

// Fills slot n of pond (1, 1). The sill goes into both the report and the calculation array, so
// they agree whichever one a sheet reads. The slope array is left alone; tests that need it set it
// themselves.
void Facility(int n, int type, float w, float h, float c1, float c2, double sill) {
  PondPrintOutletType(1, 1, n, 1) = static_cast<vb::Integer>(type);
  PondPrintOutletWidth(1, 1, n, 1) = w;
  PondPrintOutletHeight(1, 1, n, 1) = h;
  PondPrintOutletC1(1, 1, n, 1) = c1;
  PondPrintOutletC2(1, 1, n, 1) = c2;
  PondReportSillHeight(1, 1, n, 1) = sill;
  PondCalcSillHeight(1, 1, n) = sill;
}

// The model settings are globals that outlive a test, so SetUp assigns them again each time; a
// test may then change one, such as MieFlowFormula, without restoring it.
class OutletSheetTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    reporttest::SetUpOnePondGrid();
    CalcGroupKind = 1;  // the design report keeps the 5 mm line
    PondTankKind(1, 1) = 1;
    CircularOrifice = 2;
    MieFlowFormula = 0;
    GuidelineInfiltration = 1;
    PrintOrientation = 1;
  }
  using SheetProc = void (*)(print::ReportTarget&, vb::Integer&, vb::Single&, vb::Single&, vb::Single&, vb::Single&, vb::Integer&);
  // The procedures take every argument but the target by reference. x, y and h are the caller's
  // own variables, so a test sees what the sheet writes back; changes to flag, scale or facility
  // stay in the local copies.
  void Draw(SheetProc proc, vb::Single scale, vb::Single& x, vb::Single& y, vb::Single& h, int n, vb::Integer flag = 1) {
    vb::Integer facility = static_cast<vb::Integer>(n);
    proc(target, flag, scale, x, y, h, facility);
  }
  // Gives the first match, or null when the text was not drawn, so callers assert on it before
  // dereferencing.
  const pagemodel::DrawOp* TextOp(const std::string& s) const {
    const auto hits = target.FindText(s);
    return hits.empty() ? nullptr : hits[0].op;
  }
};

TEST_F(OutletSheetTest, ReportModeShowsTheStoredValues) {
  Facility(2, 2, 0.3f, 0.3f, 0.6f, 1.6f, 12.35);
  // A start position and text height that are not zero select the report layout, which must hand x
  // and h back unchanged.
  vb::Single x = PrintLeftX + 20, y = 40, h = 2;
  Draw(reports::PrintCircularOrificeSheet, 1, x, y, h, 2);
  EXPECT_FLOAT_EQ(x, PrintLeftX + 20);
  EXPECT_FLOAT_EQ(h, 2);
  ASSERT_NE(TextOp("No1-2段目 円形オリフィス"), nullptr);
  EXPECT_EQ(TextOp("No1-2段目 円形オリフィス")->textColour, pagemodel::Colour::Qb(0));
  EXPECT_TRUE(Has("直径R=0.300(m)"));
  EXPECT_TRUE(Has("敷高HL=12.350(m)"));
  EXPECT_TRUE(HasPart("Q=Σ(1.600"));
  // Text direction is a global; left on, it would turn the text drawn after this sheet.
  EXPECT_EQ(PrintTextVertical, 0);
}

// An opening and coefficients typed finer than the sheet's masks print as held, as the formula
// multiplies them (C1 0.6665 and DL 0.2995 were printed 0.666 and 0.299 beside a Q computed with
// them), on the sheet and in the facility list's cells.
TEST_F(OutletSheetTest, OpeningAndCoefficientsPrintAsHeld) {
  // Four decimals on purpose: three is the least the sheet prints, not the most, so 0.6 gives
  // 0.600 while 0.6665 stays 0.6665.
  Facility(1, 1, 0.4125f, 0.2995f, 0.6665f, 1.8165f, 12.35);
  vb::Single x = 40, y = 40, h = 2;
  Draw(reports::PrintRectangularOrificeSheet, 1, x, y, h, 1);
  EXPECT_TRUE(HasPart("Q=0.6665･DL･BL"));
  EXPECT_TRUE(HasPart("Q=1.8165･BL(H-HL)"));
  EXPECT_TRUE(Has("DL=0.2995(m)"));
  EXPECT_TRUE(Has("BL=0.4125(m)"));
}

TEST_F(OutletSheetTest, ScreenModeScalesAndNamesTheItems) {
  // The text height is scale + 1, capped at 4: scale 2 gives 3, while scales 3 and 4 both give 4.
  const struct {
    float scale, height;
  } cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 4}};
  for (const auto& k : cases) {
    target.StartDoc();
    // Zeros select the screen layout, even at scale 1. The sheet then picks its own origin and
    // height and writes them back, e.g. x = y = 15 at scale 3.
    vb::Single x = 0, y = 0, h = 0;
    Draw(reports::PrintCircularOrificeSheet, k.scale, x, y, h, 1);
    EXPECT_FLOAT_EQ(x, 5 * k.scale);
    EXPECT_FLOAT_EQ(y, 5 * k.scale);
    EXPECT_FLOAT_EQ(h, k.height);
    ASSERT_NE(TextOp("円形オリフィスの入力項目"), nullptr);
    EXPECT_EQ(TextOp("円形オリフィスの入力項目")->textColour, pagemodel::Colour::Qb(9));
    EXPECT_TRUE(Has("呑口断面径(R:直径)"));
    // Passes if the opening was drawn as either a circle or an ellipse.
    EXPECT_FALSE(OpsOf(pagemodel::OpKind::Circle).empty() && OpsOf(pagemodel::OpKind::Ellipse).empty());
  }
}

TEST_F(OutletSheetTest, DrawFlagOtherThanOneDrawsNothing) {
  vb::Single x = 40, y = 40, h = 2;
  Draw(reports::PrintRectangularOrificeSheet, 1, x, y, h, 1, 0);
  Draw(reports::PrintPumpSheet, 1, x, y, h, 1, 2);
  // Has to be checked before the next call, which does draw with flag 2.
  EXPECT_TRUE(Ops().empty());
  // The two-tank pump sheet reads its flag as the kind of the inflow tank's first facility.
  Draw(reports::PrintTwoTankPumpSheet, 1, x, y, h, 1, 2);
  EXPECT_TRUE(Has("ポンプ"));
}

TEST_F(OutletSheetTest, OrificeFormulasFollowTheMieSetting) {
  Facility(1, 1, 0.4f, 0.3f, 0.6f, 1.6f, 12.35);
  vb::Single x = 40, y = 40, h = 2;
  Draw(reports::PrintRectangularOrificeSheet, 1, x, y, h, 1);
  EXPECT_TRUE(HasPart("Q=0.600･DL･BL"));
  EXPECT_TRUE(HasPart("Q=1.600･BL(H-HL)"));
  target.StartDoc();
  MieFlowFormula = 1;
  Draw(reports::PrintRectangularOrificeSheet, 1, x, y, h, 1);
  EXPECT_TRUE(HasPart("(HL≦H≦HL+DL) Q=0.6･"));
  EXPECT_FALSE(HasPart("0.600･DL"));
  // The two-height orifice has no Mie variant.
  target.StartDoc();
  // MieFlowFormula is still 1 here, so the three-decimal 0.600 below shows that this sheet ignores
  // it. The slope slot supplies DL2.
  PondPrintOutletSlope(1, 1, 1, 1) = 0.2f;
  Draw(reports::PrintTwoHeightOrificeSheet, 1, x, y, h, 1);
  EXPECT_TRUE(Has("雨降後呑口高さDL2=0.200(m)"));
  EXPECT_TRUE(HasPart("Q=0.600･DL･BL"));
}

class SheetDispatchTest : public OutletSheetTest {
 protected:
  // Caption positions (x, y) in drawing order; rfind at position 0 is a starts-with test, which
  // keeps out other text on the sheets.
  std::vector<std::pair<double, double>> Titles() const {
    std::vector<std::pair<double, double>> out;
    for (const auto* op : OpsOf(pagemodel::OpKind::Text)) {
      if (op->text.rfind("No1-", 0) == 0) out.emplace_back(op->points[0].x, op->points[0].y);
    }
    return out;
  }
};

TEST_F(SheetDispatchTest, TwoAbreastInPortraitThreeInLandscape) {
  // The count leaves out the spillway, which sits in the next slot: 3 outlets give 4 sheets, and
  // slot 4 gets the spillway caption even with code 1.
  PondOutletCount(1, 1) = 3;
  Facility(1, 2, 0.3f, 0.3f, 0.6f, 1.6f, 12.35);
  Facility(2, 4, 0, 12.8f, 0.05f, 0, 12.6);
  Facility(3, 1, 0.4f, 0.3f, 0.6f, 1.6f, 13);
  Facility(4, 1, 5, 1, 0.6f, 1.8f, 14.6);  // a spillway the older screen stored as code 1
  PrintCurrentLine = 2;
  reports::PrintOutletFacilitySheets(target, 1);
  auto t = Titles();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_FLOAT_EQ(t[0].first, PrintLeftX + 20);
  EXPECT_FLOAT_EQ(t[1].first, PrintLeftX + 95);
  EXPECT_FLOAT_EQ(t[2].first, PrintLeftX + 20);
  EXPECT_FLOAT_EQ(t[2].second - t[0].second, 10 * 5);  // a circular orifice beside a pump
  EXPECT_TRUE(Has("No1-4段目 矩形堰(洪水吐のみ)"));
  // A row is as tall as its tallest sheet: 10 lines for the orifice and pump, then 8 for the
  // second pair, so the line ends at 20.
  EXPECT_EQ(PrintCurrentLine, 2 + 10 + 8);
  EXPECT_FLOAT_EQ(PrintTableFontSize, 2.0f);

  target.StartDoc();
  SetPrintPageFrame(2);
  PrintOrientation = 2;
  PrintCurrentLine = 2;
  reports::PrintOutletFacilitySheets(target, 1);
  t = Titles();
  ASSERT_EQ(t.size(), 4u);
  // Columns are 75 mm apart (20, 95, 170), so the third sheet stays in the first row and the
  // fourth wraps to the left edge.
  EXPECT_FLOAT_EQ(t[2].first, PrintLeftX + 170);
  EXPECT_FLOAT_EQ(t[3].first, PrintLeftX + 20);
}

TEST_F(SheetDispatchTest, ARowThatDoesNotFitStartsANewPage) {
  PondOutletCount(1, 1) = 1;
  Facility(1, 1, 0.4f, 0.3f, 0.6f, 1.6f, 12.35);
  Facility(2, 8, 5, 1, 0.6f, 1.8f, 14.6);
  PrintCurrentLine = 41;  // 41 + 8 >= 48
  reports::PrintOutletFacilitySheets(target, 1);
  EXPECT_EQ(target.PageCount(), 2);
  // Pages count from 0, so this looks on the second page: the whole row moved there.
  EXPECT_FALSE(target.FindText("No1-1段目 矩形オリフィス", 1).empty());
}

TEST_F(SheetDispatchTest, TwoTankPondShowsEachTankUnderItsName) {
  PondTankKind(1, 1) = 2;
  PondOutletCount(1, 1) = 1;
  Facility(1, 1, 0.6f, 0.6f, 0.6f, 1.6f, 11.5);
  Facility(2, 8, 5, 1, 0.6f, 1.8f, 14.6);
  // As with the pond's outlets, the count is one less than the sheets drawn: the overflow weir,
  // kind 13, follows in slot 2.
  PondTwoTankFacilityCount(1, 1, 1) = 1;
  PondCalcTwoTankFacilityKind(1, 1, 1, 1) = 1;
  PondCalcTwoTankFacilityKind(1, 1, 2, 1) = 13;
  PrintCurrentLine = 0;
  // The inflow tank goes first; the second call carries on from the PrintCurrentLine it leaves,
  // which puts the pond's sheets below.
  reports::PrintOutletFacilitySheets(target, 2);
  reports::PrintOutletFacilitySheets(target, 1);
  const auto inflow = target.FindText("   (流入槽)"), pond = target.FindText("   (調節池)");
  ASSERT_EQ(inflow.size(), 1u);
  ASSERT_EQ(pond.size(), 1u);
  EXPECT_LT(inflow[0].op->points[0].y, pond[0].op->points[0].y);
  // Each name stands on its own line above the captions of its sheets.
  const auto first = target.FindText("No1-1段目 流入槽内オリフィス");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_LE(inflow[0].op->points[0].y + inflow[0].op->heightMm, first[0].op->points[0].y);
  EXPECT_TRUE(Has("No1-1段目 流入槽内オリフィス"));
  EXPECT_TRUE(Has("No1-2段目 流入槽内越流堰"));
  EXPECT_TRUE(Has("No1-1段目 調節池内フラップゲート(オリフィス)"));
  reporttest::ExpectInsidePages(target);
}

TEST(OutletSheetReview, SavesEverySheetInBothModes) {
  reporttest::SetUpOnePondGrid();
  CalcGroupKind = 1;  // the design report keeps the 5 mm line
  PondTankKind(1, 1) = 1;
  CircularOrifice = 2;
  GuidelineInfiltration = 1;
  PrintOrientation = 1;
  PondOutletCount(1, 1) = 7;
  // Slots 1 to 8 take codes 0 to 4 and 6 to 8, one sheet of each, with the spillway last, after
  // the 7 counted outlets.
  Facility(1, 0, 0.4f, 0.3f, 0.6f, 1.6f, 12.0);
  PondPrintOutletSlope(1, 1, 1, 1) = 0.2f;
  Facility(2, 1, 0.4f, 0.3f, 0.6f, 1.6f, 12.35);
  Facility(3, 2, 0.3f, 0.3f, 0.6f, 1.6f, 12.6);
  Facility(4, 3, 0, 0, 0.002f, 0, 12.0);
  Facility(5, 4, 0, 12.8f, 0.05f, 0, 12.4);
  Facility(6, 6, 0, 0, 0, 0, 11.8);
  Facility(7, 7, 4, 1, 0, 1.8f, 14.2);
  PondPrintOutletSlope(1, 1, 7, 1) = 2;
  Facility(8, 8, 5, 1, 0.6f, 1.8f, 14.6);
  reporttest::SaveChapterForReview("outlet_sheets_report", [](pagemodel::PrintTarget& t) {
    PrintCurrentLine = 1;
    reports::PrintOutletFacilitySheets(t, 1);
  });
  reporttest::SaveChapterForReview("outlet_sheets_screen", [](pagemodel::PrintTarget& t) {
    using Proc = void (*)(print::ReportTarget&, vb::Integer&, vb::Single&, vb::Single&, vb::Single&, vb::Single&, vb::Integer&);
    const Proc procs[] = {reports::PrintCircularOrificeSheet, reports::PrintRectangularOrificeSheet, reports::PrintPumpSheet,
                          reports::PrintTrapezoidalWeirSheet};
    for (Proc p : procs) {
      vb::Integer flag = 1, n = 1;
      // Fresh zeros for each sheet. Values written back by the one before (x = y = 10, h = 3 at
      // scale 2) would switch the next to the report layout.
      vb::Single scale = 2, x = 0, y = 0, h = 0;
      p(t, flag, scale, x, y, h, n);
      t.NewPage();
    }
  });
}

}  // namespace
