// The sheet of a rectangular or square infiltration masu: an oblique view with the cylinder inside
// (layout 1) or a section and plan of the pit (layout 2), and its formula block: the specific
// infiltration of a square masu by position and width range, the single formula of a rectangular
// one, α and β, and the worked calculation the routing left.
#include <cmath>

#include "reports/facility_sheet_parts.h"

namespace reports {

using namespace model;

namespace {

// What the sheet resolves at its start and its formula block works on.
struct Masu {
  // Borrowed from the caller for the length of one sheet; the section drawing passes it on to the
  // stroke symbols and the water level mark.
  print::ReportTarget* t;
  // sheet is true for layout 1 and false for layout 2. filled tells a sheet with a facility's
  // figures from the blank form, and nearly every text below has a variant for both.
  bool sheet, filled;
  vb::Single k;
  vb::Single x, y, size;
  vb::Integer f, p;
  double d, w, l;
  vb::String name, coef, label, count, symbol, letter;
  // Vertical position of the last printed line, in units of k below y. The helpers share it, so
  // the order of their calls is the order on the paper, and a heading printed directly has to
  // advance it by hand.
  vb::Integer n = 0;

  // Advances before printing, so n ends on the line just printed. With n = 41 the first line lands
  // at y + 43k and the next at y + 45k. The indent a is in units of k.
  void Line(vb::Single a, const vb::String& text) {
    n += 2;
    SheetRichLabel(x + a * k, y + n * k, text, size);
  }
  // Prints a text whose lines are separated by "@" and takes back the new n, so the next Line
  // follows below it. Unlike the indent of Line, dx is a finished x position, already scaled and
  // counted from the page rather than from x.
  void Lines(vb::Single dx, vb::String text) { n = PrintDelimitedTextLines(text, "@", dx, y, n, k, 2, size); }
  // With values false the depth, width and length go in as zeros, which is how the callers ask for
  // the general text instead of one with this facility's figures. The layout is passed on as 1 or
  // 2.
  vb::String Alpha(vb::Integer position, vb::Integer form, bool values, vb::Integer plan) const {
    return BuildInfiltrationAlphaText(11, position, form, values ? d : 0, values ? w : 0, values ? l : 0, 0, 0, 0, 0, 0, plan,
                                      sheet ? 1 : 2, SheetExtraHeadOption);
  }
  // Prints the worked calculation of a filled layout 1 sheet. It leaves n untouched when the stage
  // number is below 1 or no calculated facility matches it, so the following lines close up
  // without a gap.
  void WorkedText(vb::Single a) {
    if (!sheet || !filled || f < 1) return;
    const vb::Integer match = FindMatchingCalcFacility(f);
    if (match >= 1) Lines(x + a * k, "H=Dの浸透量Qd=" + Get(PondInfiltrationFormulaText, CurrentStage, CurrentColumn, match));
  }
};

// Range lines of the square masu: body and tail of each width range, side-and-bottom then bottom.
struct Range {
  // A range prints as two lines. The first is label, symbol, bodyHead and, where bodyTail is set,
  // the head letter with bodyTail; the second is tailHead with the letter, where set, then tail,
  // the coefficients and the count. A null pointer means the part and its letter are left out.
  const char* label;
  const char* bodyHead;
  const char* bodyTail;  // after the head letter (may be empty)
  const char* tailHead;  // before the letter of the tail, when the tail takes it
  const char* tail;
};
// In layout 1 the first row gives "Q=ko×{(0.120×W+0.985)×H**2+(7.837×W+0.82)×H" and then
// "+2.858×W-0.283}×". The second row breaks before the head term instead, so its next line opens
// with "×H". Rows stay in the order of the width ranges because RangeLines picks them by index.
const Range kSideBottom[] = {
    {"     W(m)≦1   ", "=ko×{(0.120×W+0.985)×", "**2+(7.837×W+0.82)×", nullptr, "+2.858×W-0.283}×"},
    {"  1＜W(m)≦10  ", "=ko×{(-0.453×W**2+8.289×W+0.753)", nullptr, "×", "+1.458×W**2+1.27×W+0.362}×"},
    {"  10＜W(m)≦80 ", "=ko×{(0.747×W+21.355)×", "+1.263×W**2+4.295×W", nullptr, "-7.649}×"}};
// Same row order and same line-break scheme as the side-and-bottom table, but no row needs a
// closing letter after its body.
const Range kBottom[] = {
    {"     W(m)≦1   ", "=ko×{(1.676×W-0.137)×", "+1.496×W**2+0.671×W-0.015}", nullptr, "×"},
    {"  1＜W(m)≦10  ", "=ko×{(-0.204×W**2+3.166×W-1.936)", nullptr, "×", "+1.345×W**2+0.736×W+0.251}×"},
    {"  10＜W(m)≦80 ", "=ko×{(1.265×W-15.670)×", "+1.259×W**2+2.336×W", nullptr, "-8.13}×"}};

void RangeLines(Masu& m, const Range* ranges) {
  // A filled sheet shows the range its width falls in; the blank form all three.
  const int only = m.w <= 1 ? 0 : (m.w <= 10 ? 1 : 2);
  for (int r = 0; r < 3; ++r) {
    if (m.filled && r != only) continue;
    const Range& g = ranges[r];
    vb::String body = vb::String(g.label) + m.symbol + g.bodyHead;
    if (g.bodyTail) {
      body += m.letter + g.bodyTail;
      // The first range of side and bottom ends its body with the letter once more.
      if (ranges == kSideBottom && r == 0) body += m.letter;
    }
    m.Line(0, body);
    vb::String tail = vb::Space(18);
    if (g.tailHead) tail += vb::String(g.tailHead) + m.letter;
    tail += g.tail;
    // The blank form names the coefficients as Cw×Cm, while a filled sheet puts in the resolved
    // coefficient text. The count is empty in layout 2, where the result is per pit.
    tail += (m.filled ? m.coef : vb::String("Cw×Cm")) + m.count;
    m.Line(0, tail);
  }
}

// The circled numbers appear only for position 3, because there the side infiltration is defined
// as ① minus ②. They have to stay matched to the groups, as the text of group 3 refers to them.
void SquareGroup(Masu& m, int group) {
  const bool marked = m.p == 3;
  if (group == 1) {
    m.Line(0, vb::String(marked ? "①" : "") + "側面･底面浸透の場合の" + m.label);
    RangeLines(m, kSideBottom);
  } else if (group == 2) {
    m.Line(0, vb::String(marked ? "②" : "") + "底面浸透の場合の" + m.label);
    RangeLines(m, kBottom);
  } else {
    m.Line(0, vb::String(marked ? "③" : "") + "側面浸透の場合の" + m.label);
    m.Line(2, m.label + "=側面･底面浸透量①-底面浸透量②");
  }
}

// Closes the square block with the rule for added head: the flow is first taken with H = D and
// then multiplied by β. The worked calculation comes first, where there is one, since it gives
// that flow at H = D.
void SquareBeta(Masu& m) {
  m.WorkedText(2);
  m.Line(0, m.sheet ? "※付加水圧あり(H>D)の場合は､上式にH=Dを代入し求めたQに" : "※付加水圧ありの場合は､求めたQoに");
  m.Line(0, m.sheet ? "  次の補正係数βをかけて求める｡(h=H-D)" : "  次の補正係数βをかけて求める｡(h:付加水位(m))");
  vb::String beta;
  // Layout 2 takes the general β text of the position. In layout 1 the first stage gets the text
  // with its own figures, and later stages get the general text asked for with position 6 and form
  // 0.
  if (!m.sheet) beta = m.Alpha(m.p, 1, false, 1);
  else if (m.f == 1) beta = m.Alpha(m.p, 2, true, 1);
  else beta = m.Alpha(6, 0, false, 1);
  // The β text stands 2 mm in whatever the scale.
  m.Lines(m.x + 2, beta);
}

// Position 1 prints the side-and-bottom group and position 2 the bottom group. Position 3 prints
// the difference first and then the two groups it is built from. With another position nothing is
// printed, not even β.
void SquareGroups(Masu& m) {
  if (m.p == 1) SquareGroup(m, 1);
  else if (m.p == 2) SquareGroup(m, 2);
  else if (m.p == 3) SquareGroup(m, 3), SquareGroup(m, 1), SquareGroup(m, 2);
  else return;
  SquareBeta(m);
}

// A rectangular pit has one formula for the three positions, and the position enters through α
// instead. The block therefore runs formula, α without added head (β = 1), worked calculation, and
// then α and β together for added head.
void RectangularGroup(Masu& m) {
  const vb::String correction = "(" + m.name + "の補正係数)";
  m.Line(1, "矩形ます(" + m.name + ")の" + m.label);
  // The formula breaks inside its last W term: this line ends in "+1.214" and the next begins with
  // "×W-0.834}". Both lines have to be kept together and in this order.
  m.Line(2, m.symbol + "=ko×{(3.297×L+1.971×W+4.663)×" + m.letter + "+(1.401×W+0.684)×L+1.214");
  m.Line(1, vb::Space(8) + "×W-0.834}×α×β×" + (m.filled ? m.coef : vb::String("Cw×Cm")) + m.count);
  if (m.filled) {
    m.Line(2, (m.sheet ? "(H≦D)の場合 α" : "付加水圧なしの場合 α") + correction + ",β=1");
    m.Lines(m.x + 4 * m.k, m.Alpha(m.p, 2, true, 2));
    m.WorkedText(4);
  } else {
    m.Line(2, m.sheet ? "(H≦D)の場合 α(浸透位置による補正係数),β=1" : "付加水圧なしの場合 α(浸透位置による補正係数),β=1");
    m.Lines(m.x + 4 * m.k, m.sheet ? m.Alpha(6, 0, false, 2) : m.Alpha(m.p, 1, false, 2));
  }
  m.Line(2, m.sheet ? "(H＞D)付加水圧ありの場合 β(付加水圧による補正係数):h=H-D" : "付加水圧ありの場合 β(付加水圧による補正係数),h:付加水位(m)");
  vb::String both;
  // The same choice as for the square pit, with the form numbers that give α and β together: 3
  // without figures, 4 with them for the first stage, and position 8 with form 0 for the later
  // stages.
  if (!m.sheet) both = m.Alpha(m.p, 3, false, 2);
  else if (m.f == 1) both = m.Alpha(m.p, 4, true, 2);
  else both = m.Alpha(8, 0, false, 2);
  m.Lines(m.x + 4 * m.k, both);
  m.Line(4, m.label + (m.sheet ? "の式にH=Dとα,βの値を代入して求める｡" : "の式にα,βの値を代入して求める｡"));
}

// Draws the chosen sets of flow arrows, placed for the oblique view whose front face spans 7 to 22
// across and 12 to 27 down, in units of k from X and Y. The front set stands at 10, 13, 16 and 19,
// just under the bottom edge at 27.
void Arrows(vb::Single X, vb::Single Y, vb::Single k, bool frontBottom, bool sideBottom, bool right, bool left) {
  if (frontBottom)
    for (int i = 1; i <= 4; ++i) SheetDownArrow(X + (7 + 3 * i) * k, Y + 27.5f * k, Y + 31 * k, k);
  if (sideBottom)
    for (int i = 1; i <= 5; ++i) {
      // Steps up 1.6 for each 3 to the right, which keeps the arrows close to the receding bottom
      // edge from (22, 27) to (40, 17).
      const vb::Single y = Y + (27.5f - 1.6f * i) * k;
      SheetDownArrow(X + (22 + 3 * i) * k, y, y + 3.5f * k, k);
    }
  if (right)
    for (int i = 1; i <= 4; ++i) {
      const vb::Single y = Y + (3 + 2.5f * i) * k;
      SheetSideArrow(X + 40.5f * k, y, X + 44 * k, y + 2 * k, k, 1);
    }
  if (left)
    for (int i = 1; i <= 4; ++i) {
      const vb::Single y = Y + (13 + 2.5f * i) * k;
      SheetSideArrow(X + 6.5f * k, y, X + 3 * k, y + 2 * k, k, -1);
    }
}

// Draws the pit at a fixed size whatever its dimensions; the figures appear in the labels alone.
// On the blank form the labels carry item names or limits in place of figures.
void ObliqueView(Masu& m, int s, int c) {
  const vb::Single X = m.x, Y = m.y, k = m.k, T = m.size;
  // px and py turn drawing coordinates in units of k into page positions, so the numbers below can
  // be read as one small grid with its origin at the sheet's x and y.
  const auto px = [&](vb::Single a) { return X + a * k; };
  const auto py = [&](vb::Single b) { return Y + b * k; };
  const vb::Long colour = m.filled ? 0 : 9;
  const auto quad = [&](vb::Single a1, vb::Single b1, vb::Single a2, vb::Single b2, vb::Single a3, vb::Single b3, vb::Single a4,
                        vb::Single b4, vb::Single pen) {
    print::PrintFilledQuadrilateral(px(a1), py(b1), px(a2), py(b2), px(a3), py(b3), px(a4), py(b4), pen, 1, 0, 0);
  };
  // Top, front and right faces in thick lines, then the floor in a thin one. The faces share the
  // corners (22, 12), (40, 2) and (22, 27), so moving one means moving it in the neighbouring
  // faces too.
  quad(25, 2, 40, 2, 22, 12, 7, 12, ThickPenWidth);
  quad(7, 12, 22, 12, 22, 27, 7, 27, ThickPenWidth);
  quad(22, 12, 40, 2, 40, 17, 22, 27, ThickPenWidth);
  quad(22, 27, 7, 27, 25, 17, 40, 17, PrintPenWidth);
  // The cylinder is 10 wide, from 19 to 29. A half ellipse and a full one form its rim, a thin
  // ellipse its foot, and two vertical lines join them. Angles are in radians, 3.14 to 6.28 being
  // half a turn.
  print::PrintEllipseArc(px(19), py(5.5f), px(29), py(8.5f), 3.14f, 6.28f, ThickPenWidth, 0, 0);
  print::PrintEllipseArc(px(19), py(4), px(29), py(7), 0, 6.28f, ThickPenWidth, 0, 0);
  print::PrintEllipseArc(px(19), py(20), px(29), py(23), 0, 6.28f, PrintPenWidth, 0, 0);
  print::PrintLine(px(19), py(5), px(19), py(22), PrintPenWidth, 0, 0);
  print::PrintLine(px(29), py(5), px(29), py(22), PrintPenWidth, 0, 0);
  SheetStones(px(8), py(15.75f), 5, 7, 1.5f * k, 1.5f * k, 0.3f * k, 1, 1);
  SheetStones(px(18.25f), py(26.25f), 3, 4, 1.5f * k, 1.5f * k, 0.3f * k, -1, -1);
  SheetStones(px(39.1f), py(7.75f), 5, 7, 1.5f * k, 1.5f * k, 0.3f * k, -1, 1);
  const int f = m.f;
  SheetLabel(px(0), py(8), m.filled ? "ます個数N=" + SheetFigure(Get(PondPrintOutletLength, s, c, f, 1), "#####0") : vb::String("矩形ますの個数N"), T, colour);
  SheetVerticalDimension(2, px(0), py(12), px(0), py(27), m.filled ? "D=" + SheetFigure(m.d, "#0.000") + "(m)" : vb::String("  D(m)≦2"), 1, 1, T,
                         colour);
  print::PrintLine(px(41), py(2), px(43), py(2), PrintPenWidth, 0, 0);
  SheetLabel(px(44), py(3), m.filled ? "敷高HL=" + SheetFigure(Get(PondReportSillHeight, s, c, f, 1), "###0.000") + "(m)" : vb::String("敷高(HL)"), T,
             colour);
  print::PrintDimensionLine(1, px(7), py(34), px(22), py(34), m.filled ? "W=" + SheetFigure(m.w, "###0.000") + "(m)" : vb::String("W(m)"), 1, 1, T,
                            colour);
  if (!m.filled) SheetLabel(px(-4), py(37), "正方形ます(W≦80m),矩形ます(W≦4m)", T, 0);
  print::PrintLine(px(40), py(23), px(40), py(25), PrintPenWidth, 0, 0);
  // Changes the text direction for the slanted L dimension alone. It is shared print state, so it
  // goes back to 0 right after, or the labels that follow would take the same direction.
  PrintTextVertical = 2;
  print::PrintDimensionLine(1, px(22), py(34), px(40), py(24), m.filled ? "L=" + SheetFigure(m.l, "###0.000") + "(m)" : vb::String("L(m)"), 2, 1, T,
                            colour);
  PrintTextVertical = 0;
  if (!m.filled) SheetLabel(px(33), py(34), "正方形ます(L≦80m),矩形ます(L≦200m)", T, 0);
  SheetLabel(px(27), py(17), m.filled ? "空隙率=" + SheetFigure(Get(PondPrintOutletSlope, s, c, f, 1), "##0.0") + "(%)" : vb::String("空隙率(%)"), T,
             colour);
  SheetLabel(px(24), py(39),
             m.filled ? "土壌の飽和透水係数ko(Qt/Kt)=" + SheetFigure(Get(PondPrintOutletC2, s, c, f, 1), "#0.0###") + "(m/hr)"
                      : vb::String("土壌の飽和透水係数ko(Qt/Kt)(m/hr)"),
             T, colour);
  if (m.filled) SheetLabel(px(2), py(3), m.name, T, colour);
  else SheetLabel(px(-3), py(2), "側面･底面､底面､側面の浸透箇所別", T, colour);
  // Leaves the right and bottom edges of the drawing in shared state, in page positions. The
  // section drawing of layout 2 does the same for its plan.
  SheetSectionRight = X + 45 * k;
  SheetSectionBottom = Y + 37 * k;
}

// Draws a section 25 wide and 30 deep and, to its right, a plan 25 square, in units of k. Neither
// follows the real proportions; the dimensions are read from entry (3, 1) of the unit infiltration
// arrays.
void SectionAndPlan(Masu& m) {
  vb::Single X = m.x;
  const vb::Single Y = m.y, k = m.k, T = m.size;
  const auto F3 = [](const vb::Array<vb::Single, 2>& a) { return SheetFigure(Get(a, 3, 1), "#0.000"); };
  const vb::String diameter = F3(UnitInfilPipeDiameter) + "(m)";
  vb::Single R = X + 25 * k, B = Y + 30 * k;
  print::PrintLine(X - 5 * k, Y - 5 * k, R + 5 * k, Y - 5 * k, PrintPenWidth, 0, 0);
  print::PrintStrokeSymbol(m.t, X - 3 * k, Y - 5 * k);
  print::PrintStrokeSymbol(m.t, R - k, Y - 5 * k);
  print::PrintRectangleOutline(X, Y, R, B, ThickPenWidth, 0, 0);
  print::PrintRectangleOutline(X, B, R, B + 3 * k, ThickPenWidth, 0, 0);
  // Two nested U shapes, 3 and 4 in from the walls, make a cylinder wall 1 thick. Their floors lie
  // 4 and 5 above the bottom, so the floor is 1 thick as well.
  for (const vb::Single in : {3.0f, 4.0f}) {
    print::PrintLine(X + in * k, Y - 5 * k, X + in * k, B - (in + 1) * k, ThickPenWidth, 0, 0);
    print::PrintLine(X + in * k, B - (in + 1) * k, R - in * k, B - (in + 1) * k, ThickPenWidth, 0, 0);
    print::PrintLine(R - in * k, B - (in + 1) * k, R - in * k, Y - 5 * k, ThickPenWidth, 0, 0);
  }
  print::PrintWaterLevelMark(m.t, X + 12 * k, Y, " ");
  SheetVerticalDimension(2, R + 3 * k, Y, R + 3 * k, B, "D=" + F3(UnitInfilDepth) + "(m)", 2, 1, T, 0);
  print::PrintDimensionLine(1, X + 3 * k, Y - 8 * k, R - 3 * k, Y - 8 * k, diameter, 2, 1, T, 0);
  SheetVerticalDimension(2, X + 8 * k, Y, X + 8 * k, B - 5 * k, F3(UnitInfilInnerDepth) + "(m)", 2, 1, T, 0);
  SheetStones(X + 0.9f * k, Y + 0.75f * k, 2, 2, 1.5f * k, 1.5f * k, 0.7f * k, 1, 1);
  SheetStones(X + 0.9f * k, B - 0.75f * k, 2, 2, 1.5f * k, 1.5f * k, 0.7f * k, 1, -1);
  SheetStones(R - 0.9f * k, Y + 0.75f * k, 2, 2, 1.5f * k, 1.5f * k, 0.7f * k, -1, 1);
  SheetStones(R - 0.9f * k, B - 0.75f * k, 2, 2, 1.5f * k, 1.5f * k, 0.7f * k, -1, -1);
  print::PrintLine(X + 2 * k, Y + 20 * k, X - 3 * k, B + 8 * k, PrintPenWidth, 0, 0);
  SheetLabel(X - 3 * k, B + 11 * k, "砕石空隙率=" + SheetFigure(Get(UnitInfilVoidRatio, 3, 1), "#0.0") + "(%)", T, 0);
  // Fifty small circles, ten across and five down, mark the filter layer. They reach 2.5 down and
  // so stay inside its height of 3.
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 10; ++j) print::PrintCircleArc(X + 0.5f * j * k, B + 0.5f * i * k, 0.1f * k, 0, 0, PrintPenWidth, 0, 0);
  SheetLabel(X + 5 * k, B + 3 * k, "フィルター層", T, 0);

  // Moves the origin 35 to the right for the plan, which leaves 10 between the two views for the
  // depth dimension at 3 from the section. X, R and B mean the plan from here on.
  X += 35 * k;
  R = X + 25 * k;
  B = Y + 25 * k;
  print::PrintRectangleOutline(X, Y, R, B, ThickPenWidth, 0, 0);
  print::PrintCircleArc(X + 12.5f * k, Y + 12.5f * k, 8 * k, 0, 0, ThickPenWidth, 0, 0);
  print::PrintEllipseArc(X + 9.5f * k, Y + 9.5f * k, X + 11.5f * k, Y + 15.5f * k, 0, 6.28f, PrintPenWidth, 0, 0);
  print::PrintEllipseArc(X + 13.5f * k, Y + 9.5f * k, X + 15.5f * k, Y + 15.5f * k, 0, 6.28f, PrintPenWidth, 0, 0);
  SheetVerticalDimension(2, R + 3 * k, Y, R + 3 * k, B, "L=" + F3(UnitInfilLength) + "(m)", 2, 1, T, 0);
  print::PrintDimensionLine(1, X, B + 5 * k, R, B + 5 * k, "W=" + F3(UnitInfilWidth) + "(m)", 2, 1, T, 0);
  print::PrintDimensionLine(1, X + 4.25f * k, Y - 5 * k, R - 4.25f * k, Y - 5 * k, diameter, 2, 0, T, 0);
  SheetStones(X + 0.9f * k, Y + 0.75f * k, 3, 4, 1.8f * k, 1.5f * k, 0.8f * k, 1, 1);
  SheetStones(X + 0.9f * k, B - 0.75f * k, 3, 4, 1.5f * k, 1.5f * k, 0.7f * k, 1, -1);
  SheetStones(R - 0.9f * k, Y + 0.75f * k, 3, 4, 1.5f * k, 1.5f * k, 0.7f * k, -1, 1);
  SheetStones(R - 0.9f * k, B - 0.75f * k, 3, 4, 1.5f * k, 1.5f * k, 0.7f * k, -1, -1);
  SheetSectionRight = R;
  SheetSectionBottom = B;
}

// The arrows of layout 2 step the caller's origin to each set.
void UnitArrows(Masu& m, vb::Single& x, vb::Single& y) {
  const vb::Single k = m.k;
  // Arrows expects the origin of the oblique view, so x and y are shifted to make its fixed
  // offsets meet the section. For the bottom set, 6 + 27.5 puts the arrows at 33.5, just below the
  // filter layer that ends at 33.
  if (m.p == 1 || m.p == 2) {
    x -= 2 * k, y += 6 * k;
    Arrows(x, y, k, true, false, false, false);
  }
  if (m.p == 1 || m.p == 3) {
    // Position 1 has already moved by (-2, +6), so (-8, +8) brings it to the same (-10, +14) that
    // position 3 reaches in one step. Changing the bottom shift means changing this one too.
    if (m.p == 1) x -= 8 * k, y += 8 * k;
    else x -= 10 * k, y += 14 * k;
    Arrows(x, y, k, false, false, true, false);
    y -= 11 * k;
    Arrows(x, y, k, false, false, false, true);
  }
}

}  // namespace

// An x of 0 on entry asks for the blank form, and x, y and size are then chosen here and handed
// back to the caller. With another x the sheet is filled at the position and size given.
void PrintRectangularMasuSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                               vb::Single& size, vb::Integer f, vb::Integer position) {
  const int s = CurrentStage, c = CurrentColumn;
  // The test of x has to come before the blank form assigns its own x below, because afterwards x
  // is no longer 0. Position, size and the resolved figures are filled in later.
  Masu m{&t, layout == 1, x != 0, k, 0, 0, 0, f, 1, 0, 0, 0, {}, {}, {}, {}, {}, {}};
  const SheetFacility v = ResolveSheetFacility(m.sheet, f, position);
  m.d = v.d, m.w = v.w, m.l = v.l, m.p = v.p, m.coef = v.coef;
  m.name = m.p >= 1 && m.p <= 3 ? InfiltrationPositionName(m.p) : vb::String();
  m.label = m.sheet ? "設計浸透量Q(m3/s)" : "単位設計浸透量Qo(m3/hr/個)";
  // The formulas give m3/hr for one pit. Layout 1 shows m3/s for N pits, hence ×N/3600: 3.6 m3/hr
  // with 10 pits gives 0.01 m3/s. Layout 2 stays per pit and per hour.
  m.count = m.sheet ? "×N/3600" : "";
  m.symbol = m.sheet ? "Q" : "Qo";
  m.letter = m.sheet ? "H" : "D";
  if (!m.filled) {
    size = BlankFormTextSize(k);
    if (m.sheet) {
      // The left margin does not grow evenly with the scale: k = 1 gives 5, k = 2 gives 20 and k =
      // 3 gives 21.
      x = (k <= 1 ? 5 : (k <= 2 ? 10 : 7)) * k;
      y = 5 * k;
    } else {
      x = 10 * k;
      y = 15 * k;
    }
  }
  m.x = x, m.y = y, m.size = size;
  // Compares width and length by thousandths, so a difference too small to show in the three
  // printed decimals does not turn a square pit into a rectangular one.
  const bool square = SheetThousandth(m.w) == SheetThousandth(m.l);

  if (m.sheet) {
    SheetLabel(x, y, m.filled ? "No1-" + SheetFigure(f, "0") + "段目 浸透矩形ます(敷高=施設上面になるように自動セット)"
                              : vb::String("浸透矩形ますの入力項目(適用範囲：設計水頭≦2m)"),
               size, m.filled ? 0 : 9);
    ObliqueView(m, s, c);
    // Starts the formula block below the drawing, whose lowest label stands at 39.
    m.n = 41;
    if (m.filled) {
      Arrows(x, y, k, m.p == 1 || m.p == 2, m.p == 1 || m.p == 2, m.p == 1 || m.p == 3, m.p == 1 || m.p == 3);
      if (square) SquareGroups(m);
      else RectangularGroup(m);
    } else {
      Arrows(x, y, k, true, true, true, true);
      m.n += 2;
      SheetRichLabel(x - 3 * k, y + m.n * k, " 正方形ます(W=L)", size);
      // The blank form shows the three groups whatever the position, then one β rule for them all,
      // and goes on with the rectangular pit further down the same column.
      SquareGroup(m, 1), SquareGroup(m, 2), SquareGroup(m, 3);
      SquareBeta(m);
      m.n += 4;
      SheetRichLabel(x - 3 * k, y + m.n * k, " 矩形ます(W<L)", size);
      RectangularGroup(m);
    }
    return;
  }

  SectionAndPlan(m);
  if (m.filled) {
    m.n = 45;
    SheetRichLabel(x - 3 * k, y + m.n * k, vb::String(square ? "正方形ます(W=L)" : "矩形ます(W<L)") + "(" + m.name + "の場合)", 3);
    m.n += 2;
    if (square) SquareGroups(m);
    else RectangularGroup(m);
  } else {
    // n is a whole number, so the start is rounded. It moves down with the scale: 45 for k = 1 and
    // 47 for k = 2.
    m.n = vb::CInt(43 + 2 * k);
    SheetRichLabel(x - 3 * k, y + m.n * k, " 正方形ます(W=L)", size);
    SquareGroups(m);
    m.n += 4;
    SheetRichLabel(x - 3 * k, y + m.n * k, " 矩形ます(W<L)", size);
    RectangularGroup(m);
  }
  // Comes last because it shifts the caller's x and y, which the headings above still use. On
  // return they hold the shifted origin, for position 2 for instance 2k to the left and 6k down.
  UnitArrows(m, x, y);
}

}  // namespace reports
