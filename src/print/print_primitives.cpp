/*
 * Draws report shapes in millimetres on the control that model::PrintTarget points to. Each
 * routine fetches it through Target(), sets the pen or brush it needs and draws; colours set for
 * one shape are mostly put back to black, while widths and styles stay as they were left.
 * Outlines, the table rule and the stroke symbol are built from PrintLine. The curve tables filled
 * at the end hold a colour, style and width per curve, and the rule and the symbol read their
 * colours from them at drawing time.
 */
#include "print/print_primitives.h"

#include "platform/runtime/vb.h"

namespace print {

using namespace model;
using pagemodel::Colour;

namespace {

constexpr vb::Single kTwipsPerMm = 56.7f;

Colour Qb(vb::Long index) { return Colour::Qb(static_cast<int>(index)); }

// The page model takes millimetres; only the polygon's point text goes in twips.
double ToPage(vb::Single mm) { return mm; }

// A penWidth given with a non-zero style is ignored: 0.5 with style 2 goes out as 0.
void SetPen(pagemodel::PrintTarget& t, vb::Single penWidth, vb::Integer penStyle) {
  t.SetPenWidth(penStyle != 0 ? 0.0 : ToPage(penWidth));
  t.SetPenStyle(penStyle);
}

}  // namespace

vb::Single MmToTwips(vb::Single mm) { return mm * kTwipsPerMm; }
vb::Single TwipsToMm(vb::Double twips) { return static_cast<vb::Single>(twips / kTwipsPerMm); }
// 0.35278 mm is one point, so 4 mm at a PrintFontScale of 1 gives about 11.34 points.
vb::Single MmToPrintFontSize(vb::Single mm) { return static_cast<vb::Single>(mm / 0.35278 * PrintFontScale); }

pagemodel::PrintTarget& Target() {
  // Tested on each call, as the pointer is a global that may change between shapes; a null one
  // stops a primitive before it has set a pen or brush.
  if (model::PrintTarget == nullptr) throw vb::RuntimeError(vb::ErrIllegalCall, "no print target is set");
  return *model::PrintTarget;
}

void PrintLine(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single penWidth, vb::Integer penStyle,
               vb::Long colour) {
  auto& t = Target();
  t.SetPenColor(Qb(colour));
  SetPen(t, penWidth, penStyle);
  t.Line(ToPage(x1), ToPage(y1), ToPage(x2), ToPage(y2));
  // PrintFilledRectangle sets no pen of its own, so without this reset its outline would take the
  // colour of the last line.
  t.SetPenColor(Qb(0));
}

void PrintRectangleOutline(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single penWidth,
                           vb::Integer penStyle, vb::Long colour) {
  // Four single lines instead of one rectangle call, so the current brush can't fill the inside.
  PrintLine(x1, y1, x2, y1, penWidth, penStyle, colour);
  PrintLine(x2, y1, x2, y2, penWidth, penStyle, colour);
  PrintLine(x2, y2, x1, y2, penWidth, penStyle, colour);
  PrintLine(x1, y2, x1, y1, penWidth, penStyle, colour);
}

void PrintFilledRectangle(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Integer brushStyle,
                          vb::Long colour) {
  auto& t = Target();
  t.SetBrushColor(Qb(colour));
  t.SetBrushStyle(brushStyle);
  t.Rectangle(ToPage(x1), ToPage(y1), ToPage(x2), ToPage(y2));
  // Only the colour goes back, the brush style stays. A disc of PrintCircleArc drawn next
  // therefore comes out black, since that routine sets no brush colour.
  t.SetBrushColor(Qb(0));
}

namespace {

// The circle of both circle routines: a pen width of exactly 2 means a disc drawn with the thinnest
// pen; fill(t) sets the brush of the disc.
template <typename Fill>
void DrawCircle(vb::Single x, vb::Single y, vb::Single radius, vb::Single startAngle, vb::Single endAngle,
                vb::Single penWidth, vb::Integer penStyle, Colour pen, Fill fill) {
  auto& t = Target();
  const bool disc = penWidth == 2;
  t.SetPenWidth(penStyle != 0 || disc ? 0.0 : ToPage(penWidth));
  t.SetPenStyle(penStyle);
  t.SetPenColor(pen);
  fill(t, disc);
  t.Circle(ToPage(x), ToPage(y), ToPage(radius), startAngle, endAngle);
  t.SetPenColor(Qb(0));
  // Back to transparent, so that a later shape that leaves the brush alone is not filled.
  t.SetBrushStyle(1);
}

}  // namespace

void PrintCircleArc(vb::Single x, vb::Single y, vb::Single radius, vb::Single startAngle, vb::Single endAngle,
                    vb::Single penWidth, vb::Integer penStyle, vb::Long colour) {
  DrawCircle(x, y, radius, startAngle, endAngle, penWidth, penStyle, Qb(colour),
             [](pagemodel::PrintTarget& t, bool disc) { t.SetBrushStyle(disc ? 0 : 1); });
}

void PrintFilledCircle(vb::Single x, vb::Single y, vb::Single radius, vb::Single startAngle, vb::Single endAngle,
                       vb::Single penWidth, vb::Integer penStyle, vb::Long colour) {
  DrawCircle(x, y, radius, startAngle, endAngle, penWidth, penStyle, Qb(0),
             [colour](pagemodel::PrintTarget& t, bool disc) {
               if (!disc) return;
               t.SetBrushStyle(0);
               t.SetBrushColor(Qb(colour));
             });
}

void PrintEllipseArc(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single startAngle,
                     vb::Single endAngle, vb::Single penWidth, vb::Integer penStyle, vb::Long colour) {
  auto& t = Target();
  SetPen(t, penWidth, penStyle);
  t.SetPenColor(Qb(colour));
  t.SetBrushStyle(1);
  t.Ellipse(ToPage(x1), ToPage(y1), ToPage(x2), ToPage(y2), startAngle, endAngle);
  t.SetPenColor(Qb(0));
}

void PrintFilledQuadrilateral(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single x3,
                              vb::Single y3, vb::Single x4, vb::Single y4, vb::Single penWidth,
                              vb::Integer brushStyle, vb::Integer penStyle, vb::Long colour) {
  auto& t = Target();
  t.SetPenColor(Qb(0));
  t.SetPenWidth(ToPage(penWidth));
  t.SetPenStyle(penStyle);
  t.SetBrushColor(Qb(colour));
  t.SetBrushStyle(brushStyle);
  // One corner as "x y" in twips: 10 mm and 20 mm become about "567 1134". The commas added below
  // separate the corners, and CoordUnit::Twips has to match this conversion.
  auto point = [](vb::Single x, vb::Single y) { return vb::NumText(MmToTwips(x)) + " " + vb::NumText(MmToTwips(y)); };
  t.Polygon(point(x1, y1) + "," + point(x2, y2) + "," + point(x3, y3) + "," + point(x4, y4),
            pagemodel::CoordUnit::Twips);
}

void PrintUnderlineSegment(vb::Single x, vb::Single y, vb::Single width) {
  PrintLine(x, y - 2, x + width, y - 2, PrintPenWidth, 0, CurveColours(6));
}

void PrintStrokeSymbol(pagemodel::PrintTarget*, vb::Single x, vb::Single y) {
  // Strokes are tabulated in symbol units and scaled here to mm. With ux and uy at 0.5 the first
  // stroke runs from (x, y) to 2.5 mm left of and 2.5 mm below it.
  const vb::Single ux = SymbolUnitX * MmPerTwip, uy = SymbolUnitY * MmPerTwip;
  struct Stroke {
    vb::Single x1, y1, x2, y2;
    int curve;
  };
  static constexpr Stroke kStrokes[] = {{0, 0, -5, 5, 1}, {3, 0, -2, 5, 6}, {6, 0, 1, 5, 6},
                                        {6, 0, 11, 5, 6}, {4, 1, 7, 5, 6},  {2, 2, 4, 5, 6}};
  for (int pass = 0; pass < 3; ++pass) {
    for (const Stroke& s : kStrokes) {
      PrintLine(x + s.x1 * ux, y + s.y1 * uy, x + s.x2 * ux, y + s.y2 * uy, PrintPenWidth, 0, CurveColours(s.curve));
    }
  }
}

namespace {

void FillCurveTables(const int (&colours)[8], const int (&styles)[8]) {
  // The width is fixed when the tables are filled, so DrawingOnPrinter has to be set before; a
  // later change takes effect only after filling them again.
  const vb::Single width = DrawingOnPrinter == 1 ? PrintPenWidth : ScreenLineWidth;
  for (int k = 1; k <= 8; ++k) {
    // The tables count curves from 1, the lists from 0: curve 6 takes colours[5].
    CurveColours(k) = colours[k - 1];
    CurvePenStyles(k) = styles[k - 1];
    CurvePenWidths(k) = width;
  }
}

}  // namespace

// Curves differ mainly by colour here; only curve 7 is dotted.
void SetColourLineStyles() { FillCurveTables({9, 3, 9, 3, 8, 0, 12, 9}, {0, 0, 0, 0, 0, 0, 2, 0}); }

// All curves are black, so curves 4 to 7 are told apart by dot, dash-dot, dash-dot-dot and dash.
// Drawn through PrintLine, these four ignore their table width.
void SetMonochromeLineStyles() { FillCurveTables({0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 2, 3, 4, 1, 0}); }

}  // namespace print
