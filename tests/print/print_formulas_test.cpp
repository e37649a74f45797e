#include "print/print_formulas.h"

#include <gtest/gtest.h>

#include "print/print_primitives.h"
#include "print_fixture.h"

namespace {

using namespace print;
using pagemodel::DrawOp;
using pagemodel::OpKind;

class FormulaTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    SetColourLineStyles();
    target.SetFontSize(MmToPrintFontSize(4));
    h = target.TextHeight("=");
  }
  double W(const std::string& s) { return target.TextWidth(s); }
  const DrawOp& TextOp(const std::string& text) {
    for (const DrawOp& op : Ops()) {
      if (op.kind == OpKind::Text && op.text == text) return op;
    }
    ADD_FAILURE() << "no text " << text;
    static DrawOp none;
    return none;
  }
  // The reference point y of a piece printed with alignment 0 (bottom at y).
  double BaseOf(const DrawOp& op) { return op.points[0].y + op.heightMm; }
  double h = 0;
};

TEST_F(FormulaTest, FractionWithARaisedDenominatorSitsLowerAndMeasuresNarrower) {
  PrintFractionFormula(target, 30, 50, "r =", "Q", "t1**n/m +b", 4);
  const double x0 = 30 + W("r =") + 1;
  const double wD = W("t1**n/m +b") - W("  ");  // k = 5 gives two blanks of allowance
  EXPECT_NEAR(ReducedTextWidth(target, "t1**n/m +b"), wD, 1e-4);
  const double L = wD + 2;
  const auto bars = OpsOf(OpKind::Line);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_NEAR(bars[0]->points[0].x, x0, 1e-4);
  EXPECT_NEAR(bars[0]->points[1].x, x0 + L, 1e-4);
  EXPECT_NEAR(bars[0]->points[0].y, 50 - 0.55 * h, 1e-4);
  const DrawOp& d = TextOp("t1    +b");
  EXPECT_NEAR(BaseOf(d), 50 + 0.6 * h, 1e-4);
  EXPECT_NEAR(d.points[0].x, x0 + (L - wD) / 2, 1e-4);
  const DrawOp& n = TextOp("Q");
  EXPECT_NEAR(BaseOf(n), 50 - h / 2, 1e-4);
  EXPECT_NEAR(model::PrintGraphWidth, x0 + L + 1, 1e-4);
}

TEST_F(FormulaTest, EqualPiecesStartOneMillimetreIntoATwoMillimetreLongerBar) {
  PrintFractionFormula(target, 30, 50, "A =", "BC", "DE", 4);
  const double x0 = 30 + W("A =") + 1;
  const auto bars = OpsOf(OpKind::Line);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_NEAR(bars[0]->points[1].x - bars[0]->points[0].x, W("BC") + 2, 1e-4);
  EXPECT_NEAR(TextOp("BC").points[0].x, x0 + 1, 1e-4);
  EXPECT_NEAR(TextOp("DE").points[0].x, x0 + 1, 1e-4);
  EXPECT_NEAR(BaseOf(TextOp("DE")), 50 + h / 2, 1e-4);  // no raised part: half a line down
}

TEST_F(FormulaTest, TwoFractionsWithoutAnUpperDenominatorDrawNoUpperBar) {
  PrintTwoFractionFormula(target, 20, 60, "V =", "N1", "", "(", ")", "N2", "D2**2", "", "×k", 4);
  const auto bars = OpsOf(OpKind::Line);
  ASSERT_EQ(bars.size(), 2u);  // the main bar and the lower bar
  const double yu = 60 - h;
  EXPECT_NEAR(BaseOf(TextOp("N1")), yu + h, 1e-4);
  EXPECT_NEAR(BaseOf(TextOp("V =")), 60 + 0.7 * h, 1e-4);
  EXPECT_NEAR(bars[0]->points[0].y, 60 + h / 5, 1e-4);
  // The lower denominator's raised part narrows its measure like the upper one's would.
  const double dw2 = W("D2**2") - W("  ");
  const double bar2 = std::max(W("N2"), dw2) + 1;
  EXPECT_NEAR(bars[1]->points[1].x - bars[1]->points[0].x, bar2, 1e-4);
  EXPECT_NEAR(model::PrintGraphHeight, 60 + 0.7 * h, 1e-4);
}

TEST_F(FormulaTest, RootSignStartsAndRisesByMode) {
  const double tw = 10.0 / 567;
  struct Case {
    int mode;
    double startLeft, rise, startY;
    size_t lines;
  } cases[] = {{1, 1, 250, 50 - h / 2 - h / 3, 4}, {2, 2.5, 450, 50 - h / 2, 5}};
  for (const auto& c : cases) {
    target.NewPage();
    const int page = target.PageCount() - 1;
    PrintRootFormula(target, 30, 50, "D =", "4A/π", "n", 4, c.mode);
    const double x0 = 30 + W("D =") + 1;
    const auto lines = target.OpsOfKind(page, OpKind::Line);
    ASSERT_EQ(lines.size(), c.lines) << c.mode;
    EXPECT_NEAR(lines[0]->points[0].x, x0 - c.startLeft, 1e-4) << c.mode;
    EXPECT_NEAR(lines[0]->points[0].y, c.startY, 1e-4) << c.mode;
    EXPECT_NEAR(lines[2]->points[0].y - lines[2]->points[1].y, c.rise * tw, 1e-4) << c.mode;
    EXPECT_NEAR(lines[0]->pen.widthMm, 0.2, 1e-6);
    EXPECT_NEAR(model::PrintGraphWidth, lines[3]->points[1].x + 1, 1e-4);
  }
}

TEST_F(FormulaTest, ThreeBarTurnsAnEmptyFactorIntoABlankAndEndsAfterItsMainBar) {
  vb::String factor;
  PrintThreeBarFormula(target, 20, 80, "B =", factor, "2g", "H", "1", "", "", "Q", "C", 4, 1, 1);
  EXPECT_EQ(factor, " ");
  const double x0 = 20 + W("B =") + 1;
  const double f = W(" "), r = W("2g"), bs = std::max(W("H") / 2, W("1") / 2) + 1;
  const double T = f + r + bs + 0 + 0 + 6;
  EXPECT_NEAR(model::PrintGraphWidth, x0 + T + 1, 1e-4);
  EXPECT_NEAR(model::PrintGraphHeight, 80 - 0.09 * h, 1e-4);
  // The small fraction prints at half the size.
  EXPECT_NEAR(TextOp("H").font.sizePt, MmToPrintFontSize(2), 1e-4);
  // Root strokes in black, the third rising a further 1 mm for the small fraction.
  const auto lines = OpsOf(OpKind::Line);
  const double tw = 10.0 / 567;
  bool found = false;
  for (size_t i = 0; i + 3 < lines.size(); ++i) {
    if (std::abs(lines[i]->points[0].x - (x0 + f)) < 1e-4) {
      EXPECT_NEAR(lines[i + 2]->points[0].y - lines[i + 2]->points[1].y, 250 * tw + 1, 1e-4);
      EXPECT_EQ(lines[i]->pen.colour, pagemodel::Colour::Qb(0));
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
