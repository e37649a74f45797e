/*
 * Draws the reference drawing and the facility sheets of a two-tank pond into a print target, then
 * checks their texts and the position they hand back. The fixture fills one pond with sill heights
 * that all differ, so a printed level tells which array element it came from. The second argument
 * of the drawing call picks the mode: 1 is the reference drawing, 2 a single sheet, and 3 draws
 * nothing. The last test fills the pond itself and saves the pages.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/vb.h"

#include "reports/design_sheets.h"
#include "report_test_support.h"

namespace {

using namespace model;

class TwoTankDrawingTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    reporttest::SetUpOnePondGrid();
    PondTankKind(1, 1) = 2;
    PondTwoTankWidth(1, 1, 1, 1) = 0.5f;
    PondTwoTankHeight(1, 1, 1, 1) = 0.4f;
    PondCalcTwoTankSillHeight(1, 1, 1, 1) = 12.0;
    PondCalcTwoTankC1(1, 1, 1, 1) = 0.6;
    PondCalcTwoTankC2(1, 1, 1, 1) = 1.6f;
    PondSillHeight(1, 1, 1) = 11.5;
    PondSillHeight(1, 1, 2) = 13.0;
    PondOutletWidth(1, 1, 2, 1) = 0.8f;
    PondOutletHeight(1, 1, 2, 1) = 0.6f;
    PondSideWeirCrestHeight(1, 1) = 13.2f;
    // One test sets this global to 1, so it is put back before each test.
    MieFlowFormula = 0;
  }
  // The position is passed by reference, and a sheet must leave it unchanged, unlike the reference
  // drawing.
  void Sheet(int kind, int inflowShape, int gateShape, int row) {
    vb::Single x = PrintLeftX + 20, y = PrintTopY + 20, h = 2;
    reports::PrintTwoTankPondDrawing(target, 2, kind, inflowShape, gateShape, 1, x, y, h, row, 1);
    EXPECT_FLOAT_EQ(x, PrintLeftX + 20);
    EXPECT_FLOAT_EQ(y, PrintTopY + 20);
  }
};

TEST_F(TwoTankDrawingTest, ReferenceDrawingMovesTheOriginToTheSection) {
  for (int kind : {1, 2}) {
    target.StartDoc();
    vb::Single x = 20, y = 60, h = 3;
    reports::PrintTwoTankPondDrawing(target, 1, kind, 1, 1, 3, x, y, h, 1, 1);
    // The origin shifts by 21 units in x and -1 in y, scaled by h = 3: 20 + 63 = 83 and 60 - 3 =
    // 57.
    EXPECT_FLOAT_EQ(x, 20 + 21 * 3);
    EXPECT_FLOAT_EQ(y, 60 - 3);
    EXPECT_TRUE(HasPart("２槽式洪水調節池参考図"));
    EXPECT_EQ(Has("ポンプ"), kind != 1);
    EXPECT_EQ(Has("ﾌﾟﾗｯﾌﾟｹﾞ-ﾄ(ｵﾘﾌｨｽ)"), kind == 1);
    // Vertical text is a global state; left on, it would affect whatever is printed next.
    EXPECT_EQ(PrintTextVertical, 0);
  }
}

TEST_F(TwoTankDrawingTest, OtherModesDrawNothing) {
  vb::Single x = 20, y = 60, h = 3;
  reports::PrintTwoTankPondDrawing(target, 3, 1, 1, 1, 3, x, y, h, 1, 1);
  EXPECT_TRUE(Ops().empty());
  EXPECT_FLOAT_EQ(x, 20);
}

TEST_F(TwoTankDrawingTest, InflowTankOrificeSheets) {
  Sheet(1, 1, 1, 1);
  EXPECT_TRUE(Has("No1-1段目 流入槽内オリフィス"));
  EXPECT_TRUE(Has("BL=0.500(m)"));
  EXPECT_TRUE(Has("DL=0.400(m)"));
  EXPECT_TRUE(Has("敷高HL=12.000(m)"));
  EXPECT_TRUE(HasPart("Q=0.600･DL･BL"));
  EXPECT_TRUE(HasPart("1.600･BL(H-HL)"));

  target.StartDoc();
  MieFlowFormula = 1;
  Sheet(1, 1, 1, 1);
  EXPECT_TRUE(HasPart("(HL≦H≦HL+DL) Q=0.6･"));

  target.StartDoc();
  // Inflow shape 2 is round: the width 0.5 prints as the diameter and the height is not shown.
  // MieFlowFormula is still 1 from the step above.
  Sheet(1, 2, 1, 1);
  EXPECT_TRUE(Has("直径R=0.500(m)"));
  EXPECT_TRUE(HasPart("Q=Σ(1.600"));
  EXPECT_TRUE(HasPart("微小ｵﾘﾌｨｽの集合で計算"));
  EXPECT_FALSE(HasPart("DL=0.400"));
}

// The inflow tank's opening and weir coefficient typed finer than the sheet's masks print as
// held, as its formulas multiply them (DL 0.2995 was printed 0.299).
TEST_F(TwoTankDrawingTest, InflowTankOpeningPrintsAsHeld) {
  // Four decimals, one more than the 0.500 style of the other sheets, must come out unrounded.
  PondTwoTankWidth(1, 1, 1, 1) = 0.4125f;
  PondTwoTankHeight(1, 1, 1, 1) = 0.2995f;
  PondCalcTwoTankC2(1, 1, 1, 1) = 1.8165f;
  Sheet(1, 1, 1, 1);
  EXPECT_TRUE(Has("BL=0.4125(m)"));
  EXPECT_TRUE(Has("DL=0.2995(m)"));
  EXPECT_TRUE(HasPart("1.8165･BL(H-HL)"));
}

TEST_F(TwoTankDrawingTest, FlapGateTakesTheFirstFacilitySill) {
  // Row 2 supplies the width 0.8, but the sill is 11.5 from facility 1, not the 13.0 stored for
  // facility 2.
  Sheet(2, 1, 1, 2);
  EXPECT_TRUE(Has("No1-2段目 調節池内フラップゲート(オリフィス)"));
  EXPECT_TRUE(Has("敷高HL=11.500(m)"));
  EXPECT_TRUE(Has("BL=0.800(m)"));
  EXPECT_TRUE(Has("もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)を使用"));
  target.StartDoc();
  Sheet(2, 1, 2, 2);
  EXPECT_TRUE(Has("直径R=0.800(m)"));
  EXPECT_TRUE(Has("微小オリフィスの集合および"));
}

TEST_F(TwoTankDrawingTest, OverflowWeirSheetHasNoFormula) {
  Sheet(3, 13, 1, 11);
  EXPECT_TRUE(Has("敷高HL=13.200(m)"));
  EXPECT_FALSE(HasPart("Q="));
  EXPECT_FALSE(HasPart("BL="));
}

TEST(TwoTankDrawingReview, SavesTheReferenceDrawingAndTheSheets) {
  reporttest::SetUpOnePondGrid();
  PondTwoTankWidth(1, 1, 1, 1) = 0.5f;
  PondTwoTankHeight(1, 1, 1, 1) = 0.4f;
  PondCalcTwoTankSillHeight(1, 1, 1, 1) = 12.0;
  PondCalcTwoTankC1(1, 1, 1, 1) = 0.6;
  PondCalcTwoTankC2(1, 1, 1, 1) = 1.6f;
  PondSillHeight(1, 1, 1) = 11.5;
  // The gate sheets below are drawn for row 1, so the outlet size is stored there and not in row 2
  // as in the fixture.
  PondOutletWidth(1, 1, 1, 1) = 0.8f;
  PondOutletHeight(1, 1, 1, 1) = 0.6f;
  PondSideWeirCrestHeight(1, 1) = 13.2f;
  reporttest::SaveChapterForReview("two_tank_drawings", [](pagemodel::PrintTarget& t) {
    vb::Single x = PrintLeftX, y = PrintTopY + 5, h = 3;
    reports::PrintTwoTankPondDrawing(t, 1, 1, 1, 1, 3, x, y, h, 1, 1);
    // The first drawing has moved x and y, so the second needs its position set afresh.
    x = PrintLeftX, y = PrintTopY + 70, h = 3;
    reports::PrintTwoTankPondDrawing(t, 1, 2, 1, 1, 3, x, y, h, 1, 1);
    const int kinds[][3] = {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 1, 2}, {3, 13, 1}};
    for (int i = 0; i < 5; ++i) {
      // Places the sheets two to a row, 75 apart across and 45 down: i = 3 lands at 95 from the
      // left and 180 from the top. New variables in each pass keep one sheet from shifting the
      // next.
      vb::Single sx = PrintLeftX + 20 + 75 * (i % 2), sy = PrintTopY + 135 + 45 * (i / 2), sh = 2;
      reports::PrintTwoTankPondDrawing(t, 2, kinds[i][0], kinds[i][1], kinds[i][2], 1, sx, sy, sh, i == 4 ? 11 : 1, 1);
    }
  });
}

}  // namespace
