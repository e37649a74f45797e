#include "print/print_primitives.h"

#include <gtest/gtest.h>

#include "print_fixture.h"

namespace {

using namespace print;
using pagemodel::Colour;
using pagemodel::OpKind;
using pagemodel::PenStyle;

class PrimitivesTest : public printtest::PrintFixture {};

TEST(PrintUnits, UseFiftySixPointSevenTwipsPerMillimetre) {
  EXPECT_FLOAT_EQ(MmToTwips(10), 567);
  EXPECT_FLOAT_EQ(TwipsToMm(1134), 20);
  model::PrintFontScale = 0.926f;
  EXPECT_NEAR(MmToPrintFontSize(4), 4 / 0.35278 * 0.926, 1e-4);
}

TEST_F(PrimitivesTest, StyledLinesUseTheThinnestPenAndLeaveTheColourBlack) {
  PrintLine(10, 10, 50, 10, 0.5f, 2, 12);
  PrintLine(10, 20, 50, 20, 0.5f, 0, 12);
  const auto lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->pen.widthMm, 0);
  EXPECT_EQ(lines[0]->pen.style, PenStyle::Dot);
  EXPECT_EQ(lines[0]->pen.colour, Colour::Qb(12));
  EXPECT_NEAR(lines[1]->pen.widthMm, 0.5, 1e-6);
  EXPECT_EQ(target.Pen().colour, Colour::Qb(0));
}

TEST_F(PrimitivesTest, RectangleOutlineDrawsTopRightBottomLeft) {
  PrintRectangleOutline(10, 20, 30, 20, 0.1f, 0, 0);  // zero height: two coincident edges and two points
  const auto lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 4u);
  const pagemodel::Point expected[4][2] = {{{10, 20}, {30, 20}}, {{30, 20}, {30, 20}}, {{30, 20}, {10, 20}},
                                           {{10, 20}, {10, 20}}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]->points[0], expected[i][0]) << i;
    EXPECT_EQ(lines[i]->points[1], expected[i][1]) << i;
  }
}

TEST_F(PrimitivesTest, CirclesFillOnlyAtPenWidthExactlyTwo) {
  target.SetBrushColor(Colour::Qb(14));
  PrintCircleArc(50, 50, 5, 0, 6.28f, 2, 0, 4);        // disc in the held brush colour
  PrintCircleArc(50, 50, 5, 0, 6.28f, 2.0001f, 0, 4);  // a 2 mm outline
  PrintFilledCircle(70, 50, 5, 0, 6.28f, 2, 0, 12);    // light red disc, black rim
  PrintFilledCircle(90, 50, 5, 0, 6.28f, 1, 0, 12);    // black outline only
  const auto c = OpsOf(OpKind::Circle);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0]->brush.style, pagemodel::BrushStyle::Solid);
  EXPECT_EQ(c[0]->brush.colour, Colour::Qb(14));
  EXPECT_EQ(c[0]->pen.widthMm, 0);
  EXPECT_EQ(c[0]->pen.colour, Colour::Qb(4));
  EXPECT_EQ(c[1]->brush.style, pagemodel::BrushStyle::Transparent);
  EXPECT_NEAR(c[1]->pen.widthMm, 2.0001, 1e-5);
  EXPECT_EQ(c[2]->brush.style, pagemodel::BrushStyle::Solid);
  EXPECT_EQ(c[2]->brush.colour, Colour::Qb(12));
  EXPECT_EQ(c[2]->pen.colour, Colour::Qb(0));
  EXPECT_EQ(c[3]->brush.style, pagemodel::BrushStyle::Transparent);
  EXPECT_EQ(c[3]->pen.colour, Colour::Qb(0));
  EXPECT_NEAR(c[3]->pen.widthMm, 1, 1e-6);
  EXPECT_EQ(target.Brush().style, pagemodel::BrushStyle::Transparent);
  EXPECT_EQ(target.Brush().colour, Colour::Qb(12));  // the fill colour stays
}

TEST_F(PrimitivesTest, QuadrilateralPointsGoAsTwipsText) {
  PrintFilledQuadrilateral(10, 10, 20, 10, 20, 20, 10, 20, 0.1f, 0, 0, 9);
  const auto p = OpsOf(OpKind::Polygon);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->text, "567 567,1134 567,1134 1134,567 1134");
  EXPECT_NEAR(p[0]->points[2].x, 20, 1e-4);
  EXPECT_EQ(p[0]->brush.colour, Colour::Qb(9));
  EXPECT_EQ(p[0]->pen.colour, Colour::Qb(0));
}

TEST_F(PrimitivesTest, FilledRectangleEllipseUnderlineAndHatch) {
  SetColourLineStyles();
  PrintFilledRectangle(10, 10, 20, 20, 0, 10);
  PrintEllipseArc(30, 10, 50, 20, 0, 3.14f, 0.3f, 0, 2);
  PrintUnderlineSegment(40, 100, 13.3f);
  const auto r = OpsOf(OpKind::Rectangle);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->brush.colour, Colour::Qb(10));
  EXPECT_EQ(target.Brush().colour, Colour::Qb(0));
  const auto e = OpsOf(OpKind::Ellipse);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0]->brush.style, pagemodel::BrushStyle::Transparent);
  EXPECT_FLOAT_EQ(static_cast<float>(e[0]->endAngle), 3.14f);
  auto lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]->points[0].y, 98, 1e-5);
  EXPECT_NEAR(lines[0]->points[1].x, 53.3, 1e-5);

  PrintStrokeSymbol(nullptr, 100, 100);
  lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 1u + 18u);  // six strokes, three times over
  const double ux = 12.7 * 10 / 567, uy = 14.6 * 10 / 567;
  EXPECT_NEAR(lines[1]->points[1].x, 100 - 5 * ux, 1e-4);
  EXPECT_NEAR(lines[1]->points[1].y, 100 + 5 * uy, 1e-4);
  EXPECT_EQ(lines[1]->pen.colour, Colour::Qb(9));  // stroke 1 takes curve colour 1
  EXPECT_EQ(lines[2]->pen.colour, Colour::Qb(0));
  EXPECT_EQ(lines[7]->points, lines[1]->points);
}

TEST(CurveTables, ColourAndMonochrome) {
  model::DrawingOnPrinter = 0;
  SetMonochromeLineStyles();
  EXPECT_EQ(model::CurvePenStyles(7), 1);
  EXPECT_EQ(model::CurvePenStyles(8), 0);
  EXPECT_EQ(model::CurveColours(1), 0);
  EXPECT_FLOAT_EQ(model::CurvePenWidths(3), model::ScreenLineWidth);
  model::DrawingOnPrinter = 1;
  SetColourLineStyles();
  EXPECT_EQ(model::CurvePenStyles(7), 2);
  EXPECT_EQ(model::CurvePenStyles(8), 0);
  const int colours[] = {9, 3, 9, 3, 8, 0, 12, 9};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(model::CurveColours(k), colours[k - 1]) << k;
  EXPECT_FLOAT_EQ(model::CurvePenWidths(8), model::PrintPenWidth);
}

TEST(PrintTargetMissing, RaisesInsteadOfCrashing) {
  model::PrintTarget = nullptr;
  EXPECT_THROW(PrintLine(0, 0, 1, 1, 0.1f, 0, 0), vb::RuntimeError);
}

}  // namespace
