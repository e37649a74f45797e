// The sheet of a large storage-infiltration facility: an oblique pictogram by infiltration
// position with its dimensions and items, the guideline's discharge rows by facility width that
// bracket the facility's own, the notes and β.
#include <array>

#include "reports/facility_sheet_parts.h"

namespace reports {

using namespace model;

namespace {

// One width of the discharge table, cut into the pieces in which it is printed. The A texts serve
// side and bottom infiltration together, the B texts the bottom alone. Width 10 with A gives
// "W(m)=10 Q=ko×{7.88χ^^-0.446" as rich text, then "×H +14.00}" and the factors as plain text.
struct Row {
  double width;
  const char* prefix;
  const char* middleA;
  const char* tailA;
  const char* middleB;
  const char* tailB;
};
// The widths must ascend, because RowShown takes the neighbouring entries as the limits of an
// interval.
const std::array<Row, 6> kRows = {{{5, "  W(m)=5  ", "=ko×{8.83χ^^-0.461 ", " + 7.03}", "=ko×{1.94χ^^-0.328 ", " + 7.57}"},
                                   {10, "  W(m)=10 ", "=ko×{7.88χ^^-0.446 ", " +14.00}", "=ko×{2.29χ^^-0.397 ", " +13.84}"},
                                   {20, "  W(m)=20 ", "=ko×{7.06χ^^-0.452 ", " +27.06}", "=ko×{2.37χ^^-0.488 ", " +26.36}"},
                                   {30, "  W(m)=30 ", "=ko×{6.43χ^^-0.444 ", " +39.75}", "=ko×{2.17χ^^-0.518 ", " +38.79}"},
                                   {40, "  W(m)=40 ", "=ko×{5.97χ^^-0.440 ", " +52.25}", "=ko×{1.96χ^^-0.554 ", " +51.16}"},
                                   {50, "  W(m)=50 ", "=ko×{5.62χ^^-0.442 ", " +64.68}", "=ko×{1.76χ^^-0.609 ", " +63.50}"}}};

// Carries the state of one sheet through the drawing functions. sheet tells the facility sheet
// from the unit-discharge layout, and filled is false for the blank form. x0, y0 is the corner of
// the sheet, X0, Y0 the origin of the pictogram, and n the running distance of the text lines
// below it.
struct Large {
  bool sheet = true, filled = true;
  vb::Single s = 1, x0 = 0, y0 = 0, h = 2, X0 = 0, Y0 = 0;
  vb::Integer f = 0, p = 1;
  double d = 0, w = 0, l = 0;
  vb::String name, coef, label, symbol, divisor, letter;
  vb::Single pitch = 2, offset = -13, n = 0, indent = 5;
  // Px and Py turn pictogram units into page positions: with X0 = 20 and s = 2, a = -5 lies at 10.
  vb::Single Px(vb::Single a) const { return X0 + a * s; }
  vb::Single Py(vb::Single b) const { return Y0 + b * s; }
  vb::Single LineY() const { return Y0 + 20 * s + n; }
  // Advances first and prints afterwards, so LineY() still gives the line just printed.
  // FormulaRows relies on this to set the second half of a formula on the same line.
  void Line(vb::Single x, const vb::String& text) {
    n += pitch;
    SheetRichLabel(x, LineY(), text, h);
  }
};

// The rows of the table that bracket the width; every row on the blank form.
bool RowShown(const Large& g, double width) {
  // A width between two table rows shows both, an exact one shows its own: 12 gives rows 10 and
  // 20, 20 gives row 20. Below 5 the first row stands alone, and above 50 no row is shown.
  if (!g.filled) return true;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const double lo = i == 0 ? -1e30 : kRows[i - 1].width;
    if (kRows[i].width == width && g.w > lo && g.w <= width) return true;
    if (i + 1 < kRows.size() && kRows[i].width == width && g.w > width && g.w < kRows[i + 1].width) return true;
  }
  return false;
}

void FormulaRows(Large& g, bool bottom) {
  for (const Row& r : kRows) {
    if (!RowShown(g, r.width)) continue;
    const vb::String first = vb::String(r.prefix) + g.symbol + (bottom ? r.middleB : r.middleA);
    g.Line(g.X0 - g.indent * g.s, first);
    // The start of the tail is estimated from the byte count of the first part, not measured, with
    // a correction that grows with the text size. A change in the table texts or in offset
    // therefore moves it. PrintGraphWidth is shared and is overwritten as the holder of this
    // position.
    PrintGraphWidth = g.X0 - g.indent * g.s + vb::AnsiByteLength(first) + g.offset * g.h / 4;
    // A filled form shows the facility's length and coefficients as numbers, the blank one the
    // symbols L, Cw and Cm.
    const vb::String tail = "×" + g.letter + (bottom ? r.tailB : r.tailA) +
                            (g.filled ? "×" + SheetFigure(g.l, "0.000") + "×" + g.coef : vb::String("×L×Cw×Cm")) + g.divisor;
    PrintText = tail;
    print::PrintTextAt(PrintGraphWidth, g.LineY(), 0, PrintText, 0, g.h, 0);
  }
}

// which is 1 for side and bottom, 2 for the bottom and 3 for the side. The side has no rows of its
// own, as it is the difference of the other two. The numbers ① to ③ appear for position 3, where
// that difference refers to them.
void Block(Large& g, int which) {
  const vb::String marker = g.p == 3 ? vb::String(which == 1 ? "①" : (which == 2 ? "②" : "③")) : vb::String();
  if (which == 3) {
    g.Line(g.X0 - 5 * g.s, marker + "側面浸透の場合の" + g.label);
    g.Line(g.X0 - 3 * g.s, g.label + "=側面･底面浸透量①-底面浸透量②");
    return;
  }
  g.Line(g.X0 - g.indent * g.s, marker + (which == 1 ? "側面･底面浸透の場合の" : "底面浸透の場合の") + g.label + " (χ=L/W)");
  FormulaRows(g, which == 2);
}

void Notes(Large& g, int s, int c) {
  // Between the table widths the two rows shown have to be interpolated, which takes a note of its
  // own and makes the next one ※2 instead of ※.
  const bool prorated = !(g.w == 5 || g.w == 10 || g.w == 20 || g.w == 30 || g.w == 40 || g.w == 50);
  const vb::Single x = g.X0 - g.indent * g.s;
  if (prorated) g.Line(x, "※1 Wのポイント間は両ポイントの按分");
  if (g.sheet && g.filled && g.f >= 1) {
    const vb::Integer match = FindMatchingCalcFacility(g.f);
    // A result of 0 means that no routing facility matches, and then the worked text is left out.
    if (match >= 1) {
      // The worked text may run over lines of its own.
      vb::String text = "H=Dの浸透量Qd=" + Get(PondInfiltrationFormulaText, s, c, match);
      // n itself serves as the line number, with a line pitch of 1 and the text pitch as the step.
      // From n = 8 and a pitch of 2 the first line goes to 10, and the returned number continues
      // directly as n.
      g.n = PrintDelimitedTextLines(text, "@", g.X0 - 3 * g.s, g.Y0 + 20 * g.s, static_cast<vb::Integer>(g.n), 1,
                                    static_cast<vb::Integer>(g.pitch), g.h);
    }
  }
  g.Line(x, vb::String(prorated ? "※2" : "※") +
                (g.sheet ? " 付加水圧あり(H>D)の場合は､上式にH=Dを代入し求めたQに" : " 付加水圧ありの場合は､求めたQoに"));
  g.Line(x, g.sheet ? "    次の補正係数βをかけて求める｡(h=H-D)" : "    次の補正係数βをかけて求める｡(h:付加水位(m))");
  const vb::Integer letter = g.sheet ? 1 : 2;
  vb::String beta;
  // The first facility's sheet gets β with its values, the sheets of the others the list for
  // position 6, and the unit layout the formula in letters. The depth letter changes with the
  // layout, H on the sheet and D otherwise, to agree with the formula rows.
  if (g.sheet && g.f == 1)
    beta = BuildInfiltrationAlphaText(12, g.p, 2, static_cast<vb::Single>(g.d), static_cast<vb::Single>(g.w), static_cast<vb::Single>(g.l),
                                      0, 0, 0, 0, 0, 0, letter, SheetExtraHeadOption);
  else if (g.sheet)
    beta = BuildInfiltrationAlphaText(12, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, letter, SheetExtraHeadOption);
  else
    beta = BuildInfiltrationAlphaText(12, g.p, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, letter, SheetExtraHeadOption);
  g.n = PrintDelimitedTextLines(beta, "@", x + 4, g.Y0 + 20 * g.s, static_cast<vb::Integer>(g.n), 1, static_cast<vb::Integer>(g.pitch), g.h);
}

// Draws the shaft from the first point to the second and then two strokes from that tip to the
// points h1 and h2. The coordinates are pictogram units.
void Arrow(const Large& g, vb::Single a1, vb::Single b1, vb::Single a2, vb::Single b2, vb::Single h1a, vb::Single h1b, vb::Single h2a,
           vb::Single h2b) {
  print::PrintLine(g.Px(a1), g.Py(b1), g.Px(a2), g.Py(b2), ThickPenWidth, 0, 0);
  print::PrintLine(g.Px(a2), g.Py(b2), g.Px(h1a), g.Py(h1b), ThickPenWidth, 0, 0);
  print::PrintLine(g.Px(a2), g.Py(b2), g.Px(h2a), g.Py(h2b), ThickPenWidth, 0, 0);
}

void Arrows(const Large& g, bool right, bool left, bool bottom) {
  if (right) Arrow(g, 20, 1.5f, 23.5f, 3.5f, 21.5f, 1.5f, 21, 3);
  if (left) Arrow(g, 1.5f, 4.5f, -2, 6.5f, 0, 4.5f, 0.5f, 6);
  if (bottom) {
    // On the sheet the downward arrow sits 2 units lower, from 13 to 16.5 instead of 11 to 14.5.
    const vb::Single d = g.sheet ? 2.0f : 0.0f;
    Arrow(g, 12, 11 + d, 12, 14.5f + d, 11, 12.5f + d, 13, 12.5f + d);
  }
}

void Pictogram(const Large& g) {
  const auto face = [&](std::array<vb::Single, 8> v, vb::Single pen, vb::Integer style) {
    print::PrintFilledQuadrilateral(g.Px(v[0]), g.Py(v[1]), g.Px(v[2]), g.Py(v[3]), g.Px(v[4]), g.Py(v[5]), g.Px(v[6]), g.Py(v[7]), pen,
                                    1, style, 0);
  };
  const auto rect = [&](vb::Single a1, vb::Single b1, vb::Single a2, vb::Single b2) { face({a1, b1, a2, b1, a2, b2, a1, b2}, ThickPenWidth, 0); };
  const auto edge = [&](vb::Single a1, vb::Single b1, vb::Single a2, vb::Single b2, bool hidden) {
    print::PrintLine(g.Px(a1), g.Py(b1), g.Px(a2), g.Py(b2), hidden ? PrintPenWidth : ThickPenWidth, hidden ? 2 : 0, 0);
  };
  // Three circles to a row, 0.7 apart, running right for dir 1 and left for -1, with the rows
  // going down by rowStep.
  const auto gravel = [&](vb::Single a, vb::Single b, int rows, vb::Single rowStep, int dir) {
    for (int r = 0; r < rows; ++r)
      for (int j = 0; j < 3; ++j)
        print::PrintCircleArc(g.Px(a + dir * 0.7f * j), g.Py(b + rowStep * r), 0.15f * g.s, 0, 0, PrintPenWidth, 0, 0);
  };
  // An unknown position draws nothing here, although the caller goes on to the water level mark
  // and the items.
  if (g.p < 1 || g.p > 3) return;
  face({0, 0, 11, -3.5f, 22, -3.5f, 11, 0}, ThickPenWidth, 0);
  rect(0, 0, 11, 1.5f);
  face({11, 0, 22, -3.5f, 22, -2, 11, 1.5f}, ThickPenWidth, 0);
  face({0, 7.5f, 11, 4, 22, 4, 11, 7.5f}, PrintPenWidth, 2);
  edge(0, 1.5f, 0, 7.5f, true);
  edge(11, 1.5f, 11, 7.5f, true);
  edge(22, -3.5f, 22, 4, true);
  edge(11, -3.5f, 11, 0, true);
  // The tank above is common to the positions. For 1 and 3 the gravel body encloses its sides,
  // from -2.5 to 12 in front; for 2 it is a thin bed under the tank, from 8 to 9. Items repeats
  // these edges as numbers, so both must change together.
  if (g.p != 2) {
    rect(-2.5f, 2.5f, 12, 8.5f);
    face({12, 2.5f, 25, -2, 25, 4, 12, 8.5f}, ThickPenWidth, 0);
    edge(-2.5f, 2.5f, 0, 1.7f, false);
    edge(22, -2, 25, -2, false);
    edge(-2, 2.5f, 11, -2, true);
    edge(11, -2, 25, -2, true);
    gravel(23, -0.25f, 5, 0.7f, 1);
    gravel(12.75f, 3.25f, 5, 0.7f, 1);
    gravel(11.1f, 3.25f, 5, 0.7f, -1);
    gravel(-2.1f, 3.25f, 5, 0.7f, 1);
  } else {
    rect(0, 1.5f, 11, 7.5f);
    face({11, 1.5f, 22, -2, 22, 4, 11, 7.5f}, ThickPenWidth, 0);
    rect(-2, 8, 12, 9);
    face({12, 8, 24, 4, 24, 5, 12, 9}, ThickPenWidth, 0);
    edge(24, 4, 22, 4, false);
    edge(-2, 8, 0, 7.5f, false);
    edge(0, 1.5f, 11, -2, true);
    edge(11, -2, 22, -2, true);
    gravel(-1, 8.3f, 2, 0.3f, 1);
    gravel(11.25f, 8.3f, 2, 0.3f, -1);
    gravel(12.9f, 7.8f, 2, 0.3f, 1);
    gravel(23.1f, 4.7f, 2, 0.3f, -1);
  }
}

void Items(const Large& g, int s, int c) {
  const vb::Long colour = g.filled ? 0 : 9;
  // The dimension lines follow the body drawn: for the bottom bed D runs from 1.5 to 9, otherwise
  // from 2.5 to 8.5. The blank form keeps the second set even for position 2.
  const bool bottomBody = g.p == 2 && (g.filled || !g.sheet);
  const vb::Single h = g.h;
  SheetVerticalDimension(2, g.Px(-5), g.Py(bottomBody ? 1.5f : 2.5f), g.Px(-5), g.Py(bottomBody ? 9.0f : 8.5f),
                         g.filled ? "D=" + SheetFigure(g.d, "#0.000") + "(m)" : vb::String("D(m)≦5"), 1, 1, h, colour);
  const char* mask = g.sheet ? "###0.000" : "#0.000";
  print::PrintDimensionLine(1, g.Px(!g.sheet && g.p == 2 ? -2.0f : -2.5f), g.Py(10), g.Px(12), g.Py(10),
                            g.filled ? "W=" + SheetFigure(g.w, mask) + "(m)" : vb::String("5≦W(m)≦50"), 2, 1, h, colour);
  const vb::Single e = bottomBody ? 24 : 25, gy = bottomBody ? 6.0f : 5.5f;
  print::PrintLine(g.Px(e), g.Py(gy - 0.5f), g.Px(e), g.Py(gy + 0.5f), PrintPenWidth, 0, 0);
  // This shared setting applies to the slanting L dimension and must go back to 0 right after it,
  // or later texts would take it over.
  PrintTextVertical = 2;
  print::PrintDimensionLine(1, g.Px(12), g.Py(10), g.Px(e), g.Py(gy), g.filled ? "L=" + SheetFigure(g.l, mask) + "(m)" : vb::String("5≦L(m)≦250"), 2, 1,
                            h, colour);
  PrintTextVertical = 0;
  // The two layouts keep the void ratio in different arrays, indexed by stage, column and facility
  // on the sheet and by facility and position otherwise.
  const double ratio = g.sheet ? Get(PondPrintOutletSlope, s, c, g.f, 1) : Get(UnitInfilVoidRatio, g.f, g.p);
  SheetLabel(g.Px(15), g.Py(15), g.filled ? "空隙率" + SheetFigure(ratio, g.sheet ? "##0.0" : "#0.0") + "(%)" : vb::String("空隙率(%)"), h, colour);
  // Soil permeability, position name and sill height belong to the facility sheet alone.
  if (!g.sheet) return;
  SheetLabel(g.Px(15), g.Py(17),
             g.filled ? "土壌の飽和透水係数ko(Qt/Kt)=" + SheetFigure(Get(PondPrintOutletC2, s, c, g.f, 1), "#0.0###") + "(m/hr)"
                      : vb::String("土壌の飽和透水係数ko(Qt/Kt)(m/hr)"),
             h, colour);
  SheetLabel(g.X0 + 2 * g.s, g.y0 + 3 * g.s, g.filled ? g.name : vb::String("側面･底面浸透，底面浸透，側面浸透の別"), h, colour);
  // The sill mark starts one unit right of the body, whose back edge lies at 22 for the bottom bed
  // and at 25 otherwise.
  const vb::Single a = g.filled && g.p == 2 ? 23 : 26, b = -2;
  print::PrintLine(g.Px(a), g.Py(b), g.Px(a + 2), g.Py(b), PrintPenWidth, 0, 0);
  SheetLabel(g.Px(a + 3), g.Py(b + 1), g.filled ? "敷高HL=" + SheetFigure(Get(PondReportSillHeight, s, c, g.f, 1), "###0.000") + "(m)" : vb::String("敷高(HL)"),
             h, colour);
}

}  // namespace

// Settles the layout and the facility's values first, since the pictogram, items and text blocks
// all read them from g. x, y and size are also outputs: the blank form writes its own placement
// into them.
void PrintLargeInfiltrationFacilitySheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                                         vb::Single& size, vb::Integer f, vb::Integer position) {
  const int s = CurrentStage, c = CurrentColumn;
  Large g;
  g.sheet = layout == 1;
  g.s = k, g.x0 = x, g.y0 = y, g.h = size;
  g.f = f;
  const SheetFacility v = ResolveSheetFacility(g.sheet, f, position);
  g.d = v.d, g.w = v.w, g.l = v.l, g.p = v.p, g.coef = v.coef;
  g.name = g.p >= 1 && g.p <= 3 ? InfiltrationPositionName(g.p) : vb::String();
  g.label = g.sheet ? "設計浸透量Q(m3/s)" : "単位設計浸透量Qo(m3/hr/個)";
  g.symbol = g.sheet ? "Q" : "Qo";
  g.divisor = g.sheet ? "/3600" : "";
  g.letter = g.sheet ? "H" : "D";
  // An x of 0 asks for the blank form. It is then replaced, for k = 2 by x = 10 and y = 10, so the
  // same variable passed again selects a filled sheet.
  if (g.sheet && x == 0) {
    g.filled = false;
    x = 5 * k;
    y = (k <= 1 ? 7 : 5) * k;
    size = BlankFormTextSize(k);
    g.pitch = k <= 1 ? 2.0f : (k <= 2 ? 4.0f : 6.0f);
    g.offset = k <= 1 ? -13.0f : (k <= 2 ? 10.0f : 20.0f);
    g.x0 = x, g.y0 = y, g.h = size;
  }
  g.X0 = g.x0 + (g.sheet ? 10 : 5) * k;
  g.Y0 = g.y0 + (g.sheet ? 10 : 2) * k;
  SheetSectionRight = g.X0;
  SheetSectionBottom = g.Y0;

  if (g.sheet)
    SheetLabel(g.x0, g.y0, g.filled ? "No1-" + SheetFigure(f, "0") + "段目 大型貯留浸透施設(敷高=施設上面になるように自動セット)"
                                    : vb::String("大型貯留浸透施設の入力項目(適用範囲：設計水頭≦5m)"),
               g.h, g.filled ? 0 : 9);
  Pictogram(g);
  print::PrintWaterLevelMark(&t, g.Px(5), g.Py(1.5f), " ");
  Items(g, s, c);

  // The heading is printed at n as it stands, while Line advances before printing. With a pitch of
  // 2 the heading stands at 2 and the first line at 6; without a heading the first line is at 4.
  g.n = g.pitch;
  g.indent = g.p == 3 ? 3 : 5;
  const auto heading = [&] {
    if (g.sheet) return;
    SheetRichLabel(g.X0 - 5 * k, g.LineY(), "大型貯留浸透施設(" + g.name + "の場合)", g.h);
    g.n += g.pitch;
  };
  // The blank form shows the arrows and formulas of every position, whatever position was
  // resolved.
  if (g.sheet && !g.filled) {
    Arrows(g, true, true, true);
    Block(g, 1), Block(g, 2), Block(g, 3);
    Notes(g, s, c);
    return;
  }
  // The arrows mark the faces through which water leaves. Position 3 puts its own difference
  // formula first and then the two it is built from. An unknown position ends here without
  // formulas or notes.
  switch (g.p) {
    case 1: Arrows(g, true, true, true), heading(), Block(g, 1); break;
    case 2: Arrows(g, false, false, true), heading(), Block(g, 2); break;
    case 3: Arrows(g, true, true, false), heading(), Block(g, 3), Block(g, 1), Block(g, 2); break;
    default: heading(); return;
  }
  Notes(g, s, c);
}

}  // namespace reports
