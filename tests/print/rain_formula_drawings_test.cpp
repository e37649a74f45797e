// The intensity formulas drawn on a picture box, as operations in the box's units.
#include "print/rain_formula_drawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/settings_record.h"

using namespace model;
using print::PictureOp;
using K = PictureOp::Kind;

namespace {

// Checks the symbolic and numeric drawings of the four intensity formulas, and the root signs, by
// their operation lists. SetUp fixes the anchor at 1000, 500 and loads the coefficients into
// globals, which the numeric form reads and the symbolic form ignores. Texts returns the strings
// in drawing order and Bar the first line, the fraction bar. Bar hands out a static default
// operation when there is no line, so the reference stays valid.
class RainFormulaDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrawingOnPrinter = 0;
    FormulaAnchorX = 1000;
    FormulaAnchorY = 500;
    FormulaBDigits = 1;
    DeriveFormulaBFormat();
    RainProbDrawReturnPeriod = 5;
    RainProbDrawA = 1234.5;
    RainProbDrawB = -12.3;
    RainProbDrawExponent = "2/3";
  }
  static std::vector<std::string> Texts(const print::PictureOps& ops) {
    std::vector<std::string> out;
    for (const PictureOp& op : ops.Ops())
      if (op.kind == K::Text || op.kind == K::Markup) out.push_back(op.text);
    return out;
  }
  static const PictureOp& Bar(const print::PictureOps& ops) {
    static PictureOp none;
    for (const PictureOp& op : ops.Ops())
      if (op.kind == K::Line) return op;
    return none;
  }
};

TEST_F(RainFormulaDrawingTest, SymbolicFormsReadNoData) {
  // Changing both coefficients must leave the number of operations as it was.
  const auto before = print::RainFormulaSymbolicOps(1, 9).Ops().size();
  RainProbDrawA = 1;
  RainProbDrawB = 7;
  EXPECT_EQ(print::RainFormulaSymbolicOps(1, 9).Ops().size(), before);
  const std::vector<std::vector<std::string>> texts = {
      {"a", "r=", "t%Sn%N + b"}, {"a", "r=", "t + b"}, {"a", "r=", "t%Sn%N"}, {"a", "r=", "t + b"}};
  // Bar ends relative to the anchor: type 3 has the shortest denominator and stops at 1000 + 600 =
  // 1600, while all four start at 1250.
  const double barTo[] = {900, 1100, 600, 900};
  for (int type = 1; type <= 4; ++type) {
    const auto ops = print::RainFormulaSymbolicOps(type, 9);
    EXPECT_EQ(Texts(ops), texts[type - 1]) << type;
    EXPECT_EQ(Bar(ops).x1, 1250) << type;
    EXPECT_EQ(Bar(ops).x2, 1000 + barTo[type - 1]) << type;
    EXPECT_EQ(Bar(ops).y1, 600) << type;
  }
  EXPECT_TRUE(print::RainFormulaSymbolicOps(0, 9).Ops().empty());
  EXPECT_TRUE(print::RainFormulaSymbolicOps(5, 9).Ops().empty());
}

TEST_F(RainFormulaDrawingTest, NumericFormsShowThePeriodSignAndAbsoluteB) {
  EXPECT_EQ(Texts(print::RainFormulaNumericOps(1, 9)),
            (std::vector<std::string>{"(  5)", "  1234.500", "t%S2/3%N -12.300"}));
  // Index 2 is the denominator, because Texts leaves out the bar between the numerator and it.
  EXPECT_EQ(Texts(print::RainFormulaNumericOps(2, 9))[2], "t -12.300");
  EXPECT_EQ(Texts(print::RainFormulaNumericOps(3, 9))[2], "t%S2/3%N");
  // A positive B gets an explicit plus sign, and a three-digit period fills the padding seen in "(
  // 5)".
  RainProbDrawB = 40;
  RainProbDrawReturnPeriod = 100;
  EXPECT_EQ(Texts(print::RainFormulaNumericOps(4, 9)),
            (std::vector<std::string>{"(100)", "  1234.500", "t +40.000"}));
  const auto ops = print::RainFormulaNumericOps(4, 9);
  EXPECT_EQ(Bar(ops).x1, 1200);
  EXPECT_EQ(Bar(ops).x2, 2500);
  EXPECT_EQ(Bar(ops).y1, 595);
}

TEST_F(RainFormulaDrawingTest, ShermanDenominatorMovesLeftOnThePrinter) {
  // The lambda draws again at each call, so the second check sees the changed printer flag; the
  // denominator is the last operation for type 3.
  auto denominatorX = [] { return print::RainFormulaNumericOps(3, 9).Ops().back().x1; };
  EXPECT_EQ(denominatorX(), 1600);
  DrawingOnPrinter = 1;
  EXPECT_EQ(denominatorX(), 1450);
}

// The root signs work from the end of the text printed before them.
TEST_F(RainFormulaDrawingTest, RootSignsStartBackFromTheTextAndReturn) {
  print::PictureOps big;
  print::AddRootSign(big, 20, 7, 9);
  ASSERT_EQ(big.Ops().size(), 10u);
  EXPECT_EQ(big.Ops()[0].kind, K::PointStep);
  // The step back is 125 per unit of the third argument: 7 gives 875 here and 11 gives 1375 below.
  EXPECT_EQ(big.Ops()[0].x2, 60 - 875);
  EXPECT_EQ(big.Ops()[0].y2, 89);
  EXPECT_EQ(big.Ops()[0].colour, print::kForeColour);
  // The bar length follows the second argument at 7.8 per unit: 20 gives 156 and, for the small
  // sign, 35 gives 273.
  EXPECT_EQ(big.Ops()[4].x2, 156);  // the bar
  double dx = 0, dy = 0;
  // The operations hold relative steps, so their sum is the net movement of the pen: zero across
  // and 2 up.
  for (const PictureOp& op : big.Ops()) dx += op.x2, dy += op.y2;
  EXPECT_EQ(dx, 0);  // back where the text ended
  EXPECT_EQ(dy, 89 + 9 - 100);

  print::PictureOps small;
  print::AddSmallRootSign(small, 35, 11, 9);
  ASSERT_EQ(small.Ops().size(), 5u);
  EXPECT_EQ(small.Ops()[0].x2, 60 - 1375);
  EXPECT_EQ(small.Ops()[0].y2, 59);
  EXPECT_EQ(small.Ops()[4].x2, 273);
  // The Ishiguro forms end with their sign after the denominator kept on its line.
  const auto sym = print::RainFormulaSymbolicOps(2, 9).Ops();
  const auto text = std::find_if(sym.begin(), sym.end(), [](const PictureOp& op) { return op.text == "t + b"; });
  ASSERT_NE(text, sym.end());
  // Staying on the line leaves the pen at the text's end, the point from which the sign's relative
  // steps count.
  EXPECT_TRUE(text->stay);
  EXPECT_EQ(sym.back().kind, K::PointStep);
}

}  // namespace
