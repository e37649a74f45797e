// The sheet of a cylindrical infiltration masu: an oblique view of the masu body in its cylinder
// of stone (layout 1) or a section and plan (layout 2), the specific-infiltration formulas by
// diameter range and position, and β.
#include "reports/facility_sheet_parts.h"

namespace reports {

using namespace model;

namespace {

// Carries the state of one sheet through the drawing and text steps. The aggregate initialiser in
// PrintCylindricalMasuSheet fills it by position, so the field order must match that list; n stays
// last with its own default.
struct Cylinder {
  bool sheet, filled;
  vb::Single k, x, y, size;
  vb::Integer f, p;
  double r;
  vb::String name, coef, label, symbol, count, letter;
  vb::Integer n = 0;
  // Px and Py turn grid units into paper positions: with x = 10 and k = 2, Px(27) is 10 + 27 × 2 =
  // 64. Drawing coordinates below are in this grid, which is why one k scales the whole sheet.
  vb::Single Px(vb::Single a) const { return x + a * k; }
  vb::Single Py(vb::Single b) const { return y + b * k; }
  // Advances before printing, so n holds the row last written and the next text follows two grid
  // units lower. dx is a paper distance, not grid units; a caller wanting an indent multiplies by
  // k itself.
  void Line(vb::Single dx, const vb::String& text) {
    n += 2;
    SheetRichLabel(x + dx, y + n * k, text, size);
  }
};

// The pieces of one two-line formula. The head letter (H or D) is inserted between first and
// second, and once more before third when thirdTakesLetter is set. The first side-and-bottom set
// reads "(0.475×R+0.945)×" + H + "**2+(6.07×R+1.01)" and goes on with "×H+2.570×R-0.188}×".
struct FormulaSet {
  const char* sheetRange;
  const char* unitRange;
  const char* first;
  const char* second;
  const char* third;  // the head letter follows "×" when it starts with it
  bool thirdTakesLetter;
};
const FormulaSet kSideBottom[] = {
    {"   0＜R(m)≦1  ", " 0.2≦R(m)≦1  ", "(0.475×R+0.945)×", "**2+(6.07×R+1.01)", "+2.570×R-0.188}×", true},
    {"   1＜R(m)≦10 ", "   1＜R(m)≦10 ", "(6.244×R+2.853)×", "+0.93×R**2+1.606", "×R-0.773}×", false}};
const FormulaSet kBottom[] = {
    {"   0＜R(m)≦1  ", " 0.3≦R(m)≦1  ", "(1.497×R-0.100)×", "+1.13×R**2+0.638×R-0.011}", "×", false},
    {"   1＜R(m)≦10 ", "   1＜R(m)≦10 ", "(2.556×R-2.052)×", "+0.924×R**2+0.993×R-0.087}", "×", false}};

// Expects exactly two sets, the one up to 1 m first, because the loop index stands for the
// diameter range. With R = 0.8 only set 0 passes the test, with R = 1.2 only set 1, and R = 1
// still belongs to set 0. Each printed set moves n by 4.
void Formulas(Cylinder& c, const FormulaSet* sets) {
  for (int i = 0; i < 2; ++i) {
    // A filled sheet shows the set of its diameter, the blank form both.
    if (c.filled && (i == 0) != (c.r <= 1)) continue;
    const FormulaSet& s = sets[i];
    c.Line(0, vb::String(c.sheet ? s.sheetRange : s.unitRange) + c.symbol + "=ko×{" + s.first + c.letter + s.second);
    c.Line(0, vb::Space(22) + (s.thirdTakesLetter ? "×" + c.letter : vb::String()) + s.third +
                  (c.filled ? c.coef : vb::String("Cw×Cm")) + c.count);
  }
}

// The circled numbers appear only for position 3, where the side-only amount is the difference
// ①-②. Pieces 1 and 2 must keep these numbers because the text of piece 3 refers to them.
void Piece(Cylinder& c, int piece) {
  const bool marked = c.p == 3;
  if (piece == 1) {
    c.Line(0, vb::String(marked ? "①" : "") + "側面･底面浸透の場合の" + c.label);
    Formulas(c, kSideBottom);
  } else if (piece == 2) {
    c.Line(0, vb::String(marked ? "②" : "") + "底面浸透の場合の" + c.label);
    Formulas(c, kBottom);
  } else {
    c.Line(0, vb::String(marked ? "③" : "") + "側面浸透の場合の" + c.label);
    c.Line(2 * c.k, c.label + "=側面･底面浸透量①-底面浸透量②");
  }
}

void Beta(Cylinder& c, int s, int cc) {
  // The H=D formula is printed only for a filled sheet whose facility has a counterpart among the
  // calculated ones; without a match the array is not read and the notes follow directly.
  // PrintDelimitedTextLines breaks the text at "@" and returns the new row, which has to go back
  // into n or later text would overprint it.
  if (c.sheet && c.filled && c.f >= 1) {
    const vb::Integer match = FindMatchingCalcFacility(c.f);
    if (match >= 1) {
      vb::String text = "H=Dの浸透量Qd=" + Get(PondInfiltrationFormulaText, s, cc, match);
      c.n = PrintDelimitedTextLines(text, "@", c.Px(2), c.y, c.n, c.k, 2, c.size);
    }
  }
  c.Line(0, c.sheet ? "※付加水圧あり(H>D)の場合は､上式にH=Dを代入し求めたQに" : "※付加水圧ありの場合は､求めたQoに");
  c.Line(0, c.sheet ? "  次の補正係数βをかけて求める｡(h=H-D)" : "  次の補正係数βをかけて求める｡(h:付加水位(m))");
  const vb::Integer letter = c.sheet ? 1 : 2;
  vb::String beta;
  // Only the first facility of a pond gets its own β; later ones the list of all positions.
  if (c.sheet && c.f == 1)
    beta = BuildInfiltrationAlphaText(10, c.p, 1, Get(PondPrintOutletHeight, s, cc, 1, 1), static_cast<vb::Single>(c.r), 0, 0, 0, 0, 0,
                                      0, 0, letter, SheetExtraHeadOption);
  else if (c.sheet)
    beta = BuildInfiltrationAlphaText(10, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, letter, SheetExtraHeadOption);
  else
    beta = BuildInfiltrationAlphaText(10, c.p, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, letter, SheetExtraHeadOption);
  c.n = PrintDelimitedTextLines(beta, "@", c.x + 2, c.y, c.n, c.k, 2, c.size);
}

// Each enabled side gets four arrows, starting half a unit outside the body that ObliqueView draws
// with walls at 10 and 27 and its lowest point at 31. Moving that body means moving these numbers
// too. The side arrows start at heights 13.5, 16, 18.5 and 21.
void SheetArrows(const Cylinder& c, bool right, bool left, bool bottom) {
  const vb::Single k = c.k;
  for (int i = 1; i <= 4; ++i) {
    if (right) SheetSideArrow(c.Px(27.5f), c.Py(11 + 2.5f * i), c.Px(31), c.Py(13 + 2.5f * i), k, 1);
    if (left) SheetSideArrow(c.Px(9.5f), c.Py(11 + 2.5f * i), c.Px(6), c.Py(13 + 2.5f * i), k, -1);
    if (bottom) SheetDownArrow(c.Px(11 + 3.0f * i), c.Py(31.5f), c.Py(34), k);
  }
}

// Counterpart of SheetArrows for the section of layout 2. The downward arrows start at 33.5, just
// under the filter layer that ends at 33, and the right-hand ones start beyond the depth dimension
// at 28.
void UnitArrows(const Cylinder& c) {
  const vb::Single k = c.k;
  for (int i = 1; i <= 4; ++i) {
    if (c.p == 1) {
      SheetDownArrow(c.Px(6 + 3.0f * i), c.Py(33.5f), c.Py(36), k);
      SheetSideArrow(c.Px(32.5f), c.Py(15 + 2.5f * i), c.Px(36), c.Py(17 + 2.5f * i), k, 1);
      SheetSideArrow(c.Px(-3.5f), c.Py(15 + 2.5f * i), c.Px(-7), c.Py(17 + 2.5f * i), k, -1);
    } else if (c.p == 3) {
      SheetSideArrow(c.Px(31.5f), c.Py(13 + 2.5f * i), c.Px(35), c.Py(15 + 2.5f * i), k, 1);
      SheetSideArrow(c.Px(-3.5f), c.Py(13 + 2.5f * i), c.Px(-7), c.Py(15 + 2.5f * i), k, -1);
    }
  }
}

void ObliqueView(const Cylinder& c, int s, int cc) {
  const vb::Single k = c.k, T = c.size;
  const vb::Long colour = c.filled ? 0 : 9;
  // Arcs run from the given start to 6.28, so 0 gives a full ellipse and 3.14 only half of one, as
  // used for the second rim line of the masu.
  const auto ellipse = [&](vb::Single a1, vb::Single b1, vb::Single a2, vb::Single b2, vb::Single from, vb::Single pen) {
    print::PrintEllipseArc(c.Px(a1), c.Py(b1), c.Px(a2), c.Py(b2), from, 6.28f, pen, 0, 0);
  };
  const auto line = [&](vb::Single a1, vb::Single b1, vb::Single a2, vb::Single b2) {
    print::PrintLine(c.Px(a1), c.Py(b1), c.Px(a2), c.Py(b2), PrintPenWidth, 0, 0);
  };
  ellipse(10, 5, 27, 11, 0, ThickPenWidth);
  ellipse(10, 25, 27, 31, 0, ThickPenWidth);
  line(10, 7.5f, 10, 28.5f);
  line(27, 7.5f, 27, 28.5f);
  ellipse(13, 5, 24, 8, 0, ThickPenWidth);
  ellipse(13, 6.5f, 24, 9.5f, 3.14f, ThickPenWidth);
  ellipse(13, 26.5f, 24, 29.5f, 0, ThickPenWidth);
  line(13, 6.5f, 13, 28.5f);
  line(24, 6.5f, 24, 28.5f);
  // Fifteen rows of stones fill the gaps between cylinder and masu wall (10 to 13 and 24 to 27),
  // at heights from 7.75 to 7.75 + 1.5 × 14 = 28.75.
  for (int i = 1; i <= 15; ++i) {
    const vb::Single sy = c.Py(7.75f + 1.5f * (i - 1));
    for (const vb::Single sx : {11.0f, 12.0f, 26.0f, 25.0f}) print::PrintCircleArc(c.Px(sx), sy, 0.3f * k, 0, 0, PrintPenWidth, 0, 0);
  }
  print::PrintCircleArc(c.Px(18), c.Py(30.25f), 0.3f * k, 0, 0, PrintPenWidth, 0, 0);
  print::PrintCircleArc(c.Px(19.5f), c.Py(30.25f), 0.3f * k, 0, 0, PrintPenWidth, 0, 0);
  const int f = c.f;
  // From here on a filled sheet prints the pond's own figures, while a blank one prints the name
  // of the entry or its permitted range. The conditional also keeps the pond arrays unread on a
  // blank form.
  SheetLabel(c.Px(32), c.Py(6), c.filled ? "ます個数N=" + SheetFigure(Get(PondPrintOutletLength, s, cc, f, 1), "#####0") : vb::String("円筒ますの個数N"), T, colour);
  line(28, 8, 31, 8);
  SheetLabel(c.Px(32), c.Py(9), c.filled ? "敷高HL=" + SheetFigure(Get(PondReportSillHeight, s, cc, f, 1), "###0.000") + "(m)" : vb::String("敷高(HL)"), T,
             colour);
  SheetVerticalDimension(2, c.Px(4), c.Py(8), c.Px(4), c.Py(28),
                         c.filled ? "D=" + SheetFigure(Get(PondPrintOutletHeight, s, cc, f, 1), "#0.000") + "(m)" : vb::String("  D(m)≦2"), 1, 1, T,
                         colour);
  print::PrintDimensionLine(1, c.Px(10), c.Py(37), c.Px(27), c.Py(37), c.filled ? "直径R=" + SheetFigure(c.r, "###0.000") + "(m)" : vb::String("  R(m)≦10"),
                            1, 1, T, colour);
  SheetLabel(c.Px(28), c.Py(12), c.filled ? "空隙率=" + SheetFigure(Get(PondPrintOutletSlope, s, cc, f, 1), "##0.0") + "(%)" : vb::String("空隙率(%)"), T,
             colour);
  SheetLabel(c.Px(25), c.Py(33),
             c.filled ? "土壌の飽和透水係数ko(Qt/Kt)=" + SheetFigure(Get(PondPrintOutletC2, s, cc, f, 1), "#0.0###") + "(m/hr)"
                      : vb::String("土壌の飽和透水係数ko(Qt/Kt)(m/hr)"),
             T, colour);
  SheetLabel(c.Px(2), c.Py(3), c.filled ? c.name : vb::String("側面･底面浸透､底面浸透､側面浸透の別"), T, colour);
  // Both drawing functions leave their right and bottom edge in this shared state, in paper
  // coordinates; labels may reach further right.
  SheetSectionRight = c.Px(27);
  SheetSectionBottom = c.Py(37);
}

void SectionAndPlan(print::ReportTarget& t, const Cylinder& c) {
  const vb::Single k = c.k, T = c.size;
  // Each dimension of this drawing is read at index (2, 1). c.filled is not consulted, so blank
  // and filled forms show figures from the same place.
  const auto v = [](const vb::Array<vb::Single, 2>& a) { return SheetFigure(Get(a, 2, 1), "#0.000"); };
  const auto thick = [&](vb::Single a1, vb::Single b1, vb::Single a2, vb::Single b2) {
    print::PrintLine(c.Px(a1), c.Py(b1), c.Px(a2), c.Py(b2), ThickPenWidth, 0, 0);
  };
  print::PrintLine(c.Px(-5), c.Py(-5), c.Px(30), c.Py(-5), PrintPenWidth, 0, 0);
  print::PrintStrokeSymbol(&t, c.Px(-3), c.Py(-5));
  print::PrintStrokeSymbol(&t, c.Px(24), c.Py(-5));
  print::PrintRectangleOutline(c.Px(0), c.Py(0), c.Px(25), c.Py(30), ThickPenWidth, 0, 0);
  print::PrintRectangleOutline(c.Px(0), c.Py(30), c.Px(25), c.Py(33), ThickPenWidth, 0, 0);
  thick(3, -5, 3, 26), thick(3, 26, 22, 26), thick(22, 26, 22, -5);
  thick(4, -5, 4, 25), thick(4, 25, 21, 25), thick(21, 25, 21, -5);
  print::PrintWaterLevelMark(&t, c.Px(12), c.Py(0), " ");
  SheetVerticalDimension(2, c.Px(28), c.Py(0), c.Px(28), c.Py(30), "D=" + v(UnitInfilDepth) + "(m)", 2, 1, T, 0);
  const vb::String diameter = v(UnitInfilPipeDiameter) + "(m)";
  print::PrintDimensionLine(1, c.Px(3), c.Py(27), c.Px(22), c.Py(27), diameter, 2, 1, T, 0);
  SheetVerticalDimension(2, c.Px(8), c.Py(0), c.Px(8), c.Py(25), v(UnitInfilInnerDepth) + "(m)", 2, 1, T, 0);
  // Three stones in each corner of the gap between the pit and the masu wall.
  for (const int side : {0, 1})
    for (const int end : {0, 1}) {
      // Corner offsets are mirrored through dir and down. For the lower right corner the first
      // stone lies at 25 - 0.9 = 24.1 and 30 - 0.75 = 29.25.
      const vb::Single sx = side == 0 ? 0.0f : 25.0f, dir = side == 0 ? 1.0f : -1.0f;
      const vb::Single sy = end == 0 ? 0.0f : 30.0f, down = end == 0 ? 1.0f : -1.0f;
      for (const auto& o : {std::pair<vb::Single, vb::Single>{0.9f, 0.75f}, {2.4f, 0.75f}, {0.9f, 2.25f}})
        print::PrintCircleArc(c.Px(sx + dir * o.first), c.Py(sy + down * o.second), 0.7f * k, 0, 0, PrintPenWidth, 0, 0);
    }
  print::PrintLine(c.Px(2), c.Py(20), c.Px(-3), c.Py(38), PrintPenWidth, 0, 0);
  SheetLabel(c.Px(-3), c.Py(41), "砕石空隙率=" + SheetFigure(Get(UnitInfilVoidRatio, 2, 1), "#0.0") + "(%)", T, 0);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 10; ++j) print::PrintCircleArc(c.Px(0.5f * j), c.Py(30 + 0.5f * i), 0.1f * k, 0, 0, PrintPenWidth, 0, 0);
  SheetLabel(c.Px(5), c.Py(33), "フィルター層", T, 0);
  // The plan's outer circle has radius 12.5, so its width of 25 equals that of the pit in the
  // section beside it.
  print::PrintCircleArc(c.Px(47.5f), c.Py(12.5f), 12.5f * k, 0, 0, ThickPenWidth, 0, 0);
  print::PrintCircleArc(c.Px(47.5f), c.Py(12.5f), 8 * k, 0, 0, ThickPenWidth, 0, 0);
  print::PrintEllipseArc(c.Px(44.5f), c.Py(9.5f), c.Px(46.5f), c.Py(15.5f), 0, 6.28f, PrintPenWidth, 0, 0);
  print::PrintEllipseArc(c.Px(48.5f), c.Py(9.5f), c.Px(50.5f), c.Py(15.5f), 0, 6.28f, PrintPenWidth, 0, 0);
  print::PrintDimensionLine(1, c.Px(35), c.Py(30), c.Px(60), c.Py(30), "R=" + v(UnitInfilWidth) + "(m)", 2, 1, T, 0);
  print::PrintDimensionLine(1, c.Px(39.25f), c.Py(-5), c.Px(55.75f), c.Py(-5), diameter, 2, 0, T, 0);
  // Stones in the ring between the circles, in the four diagonal quarters.
  for (int q = 0; q < 4; ++q) {
    // q selects the signs: 0 upper left, 1 upper right, 2 lower left, 3 lower right. Rows hold 2,
    // 2 and 1 stones, five per quarter, and the second stone of a row moves outward and back
    // towards the centre line to follow the ring.
    const vb::Single dx = q % 2 == 0 ? -1.0f : 1.0f, dy = q < 2 ? -1.0f : 1.0f;
    const vb::Single radius = q == 0 ? 0.8f : 0.7f;
    for (int row = 0; row < 3; ++row)
      for (int j = 0; j < 2 - (row == 2 ? 1 : 0); ++j)
        print::PrintCircleArc(c.Px(47.5f + dx * (7.5f + 1.5f * j)), c.Py(12.5f + dy * (7.0f + 1.5f * row - 1.5f * j)), radius * k, 0, 0,
                              PrintPenWidth, 0, 0);
  }
  SheetSectionRight = c.Px(25);
  SheetSectionBottom = c.Py(33);
}

}  // namespace

void PrintCylindricalMasuSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                               vb::Single& size, vb::Integer f, vb::Integer position) {
  const int s = CurrentStage, cc = CurrentColumn;
  // x = 0 on entry asks for the blank form. This is recorded in filled before x is overwritten
  // below; testing x later would take every form for a filled one.
  Cylinder c{layout == 1, x != 0, k, 0, 0, 0, f, 1, 0, {}, {}, {}, {}, {}, {}};
  const SheetFacility v = ResolveSheetFacility(c.sheet, f, position);
  c.r = v.w, c.p = v.p, c.coef = v.coef;
  c.name = c.p >= 1 && c.p <= 3 ? InfiltrationPositionName(c.p) : vb::String();
  c.label = c.sheet ? "設計浸透量Q(m3/s)" : "単位設計浸透量Qo(m3/hr/個)";
  c.symbol = c.sheet ? "Q" : "Qo";
  // Layout 1 gives m3/s for all N masu, layout 2 m3/hr for one. At 7.2 m3/hr each, five masu give
  // 7.2 × 5 / 3600 = 0.01 m3/s.
  c.count = c.sheet ? "×N/3600" : "";
  c.letter = c.sheet ? "H" : "D";
  if (!c.filled) {
    // The blank form chooses its own origin and text size and hands them back through the
    // reference parameters. Layout 2 needs the larger margin because its drawing reaches to -7 on
    // the left and -5 at the top.
    x = (c.sheet ? 5 : 10) * k;
    y = (c.sheet ? 5 : 15) * k;
    size = BlankFormTextSize(k);
  }
  c.x = x, c.y = y, c.size = size;

  if (c.sheet) {
    SheetLabel(x, y, c.filled ? SheetFigure(f, "0") + "段目 浸透円筒ます(敷高=施設上面になるように自動セット)" : vb::String("浸透円筒ますの入力項目(適用範囲：設計水頭≦2m)"),
               size, c.filled ? 0 : 9);
    ObliqueView(c, s, cc);
  } else {
    SectionAndPlan(t, c);
  }
  // Text starts below the drawing, and Line adds 2 first, so 41 puts the first line at 43. A
  // filled layout 2 places its heading at 45 and its first formula line at 49.
  c.n = !c.sheet && !c.filled ? 43 : 41;
  if (!c.sheet && c.filled) {
    c.n += 4;
    SheetRichLabel(x, y + c.n * k, "浸透円筒ます(" + c.name + "の場合)", 3);
    c.n += 2;
  }
  // The blank layout 1 explains all positions at once: every arrow, then twelve lines of formulas
  // that take n from 41 to 65 before the β notes.
  if (c.sheet && !c.filled) {
    SheetArrows(c, true, true, true);
    Piece(c, 1), Piece(c, 2), Piece(c, 3);
    Beta(c, s, cc);
    return;
  }
  const bool selfPlaced = !c.sheet && !c.filled;
  // Position 3 states the difference first and then the two formulas it is made of. β comes last
  // since its notes refer to the formula above. A position outside 1 to 3 prints no formulas.
  if (c.p == 1) Piece(c, 1), Beta(c, s, cc);
  else if (c.p == 2 && !selfPlaced) Piece(c, 2), Beta(c, s, cc);
  else if (c.p == 3) Piece(c, 3), Piece(c, 1), Piece(c, 2), Beta(c, s, cc);
  if (c.sheet) SheetArrows(c, c.p == 1 || c.p == 3, c.p == 1 || c.p == 3, c.p == 1 || c.p == 2);
  else UnitArrows(c);
}

}  // namespace reports
