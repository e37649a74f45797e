// The design report of the spillway and overflow weir sizing (calculation kinds 8 and 13): the
// design flood from the rational formula, the overflow formula and its conditions, the section at
// the inflection point of the H-L curve (or the drainage tower's drawings), the adopted section
// with the H-L figure, and the H-L table in blocks.
#include "reports/spillway_report.h"

#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/dimension_marks.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "print/segment_clip.h"
#include "print/spillway_hl_curve.h"
#include "reports/report_common.h"
#include "reports/report_layout.h"
#include "calc/spillway_sizing.h"

namespace reports {

using namespace model;
using vb::Single;
using vb::String;

namespace {

using print::LineY;

// Indents are made of leading spaces in the printed string while x stays at the margin, so the
// depth of a heading level is the count passed here.
String Blanks(int n) { return vb::Space(n); }

// Prints on the current line and does not advance it. Callers move PrintCurrentLine themselves
// before the next text, often by more than one line, because formulas need extra height.
void Line(const String& text, Single size = 4, vb::Long colour = 0) {
  print::PrintTextAt(PrintLeftX, LineY(), 0, text, 0, size, colour);
}

void RichLine(Single x, const String& text) { print::PrintRichTextAt(x, LineY(), 0, text, 0, 4, 0); }

void Need(print::ReportTarget& t, int lines) {
  if (PrintCurrentLine + lines > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -2;
  }
}

// Works on a local copy, so the caller's text stays unchanged whatever the wrapping does with its
// argument.
void Note(const String& text, Single indent) {
  String note = text;
  print::PrintWrappedNote(note, indent);
}

// The mask rounds the printed text only. 12.3456 with "##0.000" shows as 12.346, while the stored
// value keeps its precision.
template <typename T>
String Fmt(T v, const char* mask) {
  return vb::Format(v, mask);
}

// The three-bar layout as the report uses it: `over` above the bar, `before` and the root of
// `radicand` below it, `after` behind the root.
void ThreeBar(Single x, Single y, const String& lhs, const String& over, const String& before, const String& radicand,
              const String& after) {
  String factor = before;
  print::PrintThreeBarFormula(*PrintTarget, x, y, lhs, factor, radicand, "", "", "", after, over, "", 4, 1, 2);
}

struct Texts {
  String nm, sign, b;
};

// Prepares the exponent and the constant b for the rainfall formulas. With N = 2 and M = 3 the
// exponent reads "2/3". The sign is split from the magnitude so that b = -0.5 prints as a minus
// followed by 0.5 and not as "+ -0.5"; b = 0 takes the plus.
Texts FormulaTexts() {
  Texts x;
  x.nm = vb::NumText(SpillwayRainN) + "/" + vb::NumText(SpillwayRainM);
  x.sign = SpillwayRainB < 0 ? "-" : "+";
  x.b = vb::Format(std::fabs(SpillwayRainB), FormulaBFormat);
  return x;
}

// Prints chapter 1 from results that are already stored; nothing is calculated here. It gives the
// conditions, the intensity formula in symbols and in values, the formula with T inserted, and the
// flow. PrintCurrentLine is left on the last printed line, so the next chapter has to advance it
// first.
void DesignFlood(print::ReportTarget& t) {
  const Texts f = FormulaTexts();
  const String a = Fmt(SpillwayRainA, "#####0.000"), T = Fmt(SpillwayArrivalTime, "##0");
  const String n = Fmt(SpillwayReturnPeriod, "##0");
  const bool rainFactor = SpillwayRainMultiplier > 1;
  Line(Blanks(2) + "１．設計洪水流量");
  PrintCurrentLine += 2;
  Line(Blanks(4) + "(1)流域等条件");
  PrintCurrentLine += 2;
  Line(Blanks(7) + "①流域面積     A= " + model::FactorText(SpillwayArea, "##0.000") + " (ha)");
  PrintCurrentLine += 2;
  Line(Blanks(7) + "②流出係数     f= " + model::FactorText(SpillwayRunoffCoef, "##0.000"));
  PrintCurrentLine += 2;
  Line(Blanks(7) + "③洪水到達時間 T= " + T + " (分)");
  PrintCurrentLine += 2;
  Line(Blanks(7) + "④降雨強度式" + "(年超過確率 1/" + n + ")");
  PrintCurrentLine += 2;

  Single y = LineY();
  // Each formula is printed in two pieces, symbols first and then values. PrintGraphWidth carries
  // the x where the first piece ended over to the second, so the two calls cannot change places.
  // The standards differ in the denominator: 0 has t^n + b, 1 has (t + b)^n and 2 has (√t + b)^n.
  switch (SpillwayIntensityStandard) {
    case 0:
      print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, Blanks(10) + "r = ", "a", "t^^n  +  b", 4);
      print::PrintFractionFormula(*PrintTarget, PrintGraphWidth, y, " = ", a, "t^^" + f.nm + " " + f.sign + f.b, 4);
      break;
    case 1:
      print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, Blanks(10) + "r = ", "a", "(t + b)^^n", 4);
      print::PrintFractionFormula(*PrintTarget, PrintGraphWidth, y, " = ", a, "(t" + f.sign + f.b + ")^^" + f.nm + " ", 4);
      break;
    case 2:
      ThreeBar(PrintLeftX, y, Blanks(10) + "r = ", "a", "(", "t", "+ b)^^n");
      // Puts the height back on the formula's own line, so that the values start from the same y
      // as the symbols.
      PrintGraphHeight = y;
      ThreeBar(PrintGraphWidth, PrintGraphHeight, " = ", a, "(", "t", f.sign + f.b + ")^^" + f.nm + " ");
      // The three-bar layout is taller than a plain fraction and takes one more line; the same
      // extra line is added after the intensity result below.
      PrintCurrentLine += 1;
      break;
    default:
      break;
  }
  PrintCurrentLine += 2;
  Line(Blanks(4) + "(2)設計洪水流量");
  const String factor = model::FactorText(SpillwayRainMultiplier, "0.0");
  if (rainFactor) {
    PrintCurrentLine += 2;
    // A 100-year period together with a multiplier is presented as a substitute for the 1/200
    // intensity. The flow heading further down tests the same two conditions, so the two places
    // must change together.
    if (SpillwayReturnPeriod == 100)
      Note(Blanks(7) + "1/200の降雨強度式が得られていなかったので、年超過確率1/100の降雨強度を次式により求め、その値を" +
               factor + "倍にして1/200の降雨強度とする。",
           7);
    else
      Note(Blanks(7) + "年超過確率1/" + n + "の降雨強度を次式により求め、その値を" + factor + "倍にして降雨強度とする。", 7);
  }

  PrintCurrentLine += 2;
  y = LineY();
  // Repeats the formula with T inserted. Afterwards PrintGraphWidth and PrintGraphHeight must
  // point to where the result text goes. Standards 0 and 1 set the height themselves, and standard
  // 2 uses the height left after its three-bar formula.
  switch (SpillwayIntensityStandard) {
    case 0:
      print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, Blanks(7) + "r =", a, T + "^^" + f.nm + "  " + f.sign + f.b, 4);
      PrintGraphHeight = y;
      break;
    case 1:
      print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, Blanks(7) + "r =", a,
                                  "(" + T + f.sign + f.b + ")^^" + f.nm + " ", 4);
      PrintGraphHeight = y;
      break;
    case 2:
      ThreeBar(PrintLeftX, y, Blanks(7) + "r =", a, "(", T, f.sign + f.b + ")^^" + f.nm + " ");
      break;
    default:
      // No formula is drawn for another standard, so the result is placed at the left margin and
      // does not follow the position left by an earlier drawing.
      PrintGraphWidth = PrintLeftX;
      PrintGraphHeight = y;
      break;
  }
  // Shows the intensity of the formula and, with a multiplier, the step to the design intensity.
  // For 100 and a factor of 1.2 with a stored 120, both figures and the product appear. The
  // product is read from SpillwayDesignIntensity and not multiplied here.
  String r = " = " + Fmt(SpillwayIntensity, "#####0.000") + "(mm/hr)";
  if (rainFactor)
    r += "､" + Fmt(SpillwayIntensity, "#####0.000") + "×" + factor + " =" + Fmt(SpillwayDesignIntensity, "#####0.000") +
         "(mm/hr)";
  print::PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, r, 0, 4, 0);
  if (SpillwayIntensityStandard == 2) PrintCurrentLine += 1;

  // The block below advances by up to 8 lines: 2 to the heading, 2 to the fraction and, with a
  // flow multiplier, 2 for each of its two lines. Reserving all of them keeps the flow on one
  // page.
  Need(t, 8);
  PrintCurrentLine += 2;
  Line(Blanks(7) + (rainFactor && SpillwayReturnPeriod == 100 ? String("年超過確率1/200流量Qは、合理式により、")
                                                               : "年超過確率1/" + n + "流量Qは、合理式により、"));
  PrintCurrentLine += 2;
  y = LineY();
  // The 360 turns mm/hr times hectares into m3/s: 1 mm/hr on 1 ha is 10 m3 per hour, which is
  // 1/360 m3/s. With f = 0.9, r = 100 and A = 10, Q = 900/360 = 2.5 m3/s. The r inserted is the
  // design intensity, after any multiplier. The three pieces follow one another through
  // PrintGraphWidth.
  print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, Blanks(9) + "Q =", "1", "360", 4);
  print::PrintFractionFormula(*PrintTarget, PrintGraphWidth, y, "×f×r×A =", "1", "360", 4);
  RichLine(PrintGraphWidth, "×" + model::FactorText(SpillwayRunoffCoef, "0.000") + "×" +
                                Fmt(SpillwayDesignIntensity, "#####0.000") + "×" + model::FactorText(SpillwayArea, "##0.000") +
                                " = " + Fmt(SpillwayFlow, "###0.000") + "(m3/s)");
  // Without a multiplier above 1 this passage is left out, but the later chapters still take their
  // Q from SpillwayDesignFlow and not from SpillwayFlow.
  if (SpillwayFlowMultiplier > 1) {
    const String k = model::FactorText(SpillwayFlowMultiplier, "0.0");
    PrintCurrentLine += 2;
    Line(Blanks(7) + "よって、設計洪水流量Qは、恒久施設基準により、Qの" + k + "倍すると、");
    PrintCurrentLine += 2;
    RichLine(PrintLeftX, Blanks(9) + "Q = " + k + "×Q = " + k + "×" + Fmt(SpillwayFlow, "###0.000") + " = " +
                             Fmt(SpillwayDesignFlow, "###0.000") + "(m3/s)となる。");
  }
}

// The plan and the section of the drainage tower, from the line y (mm).
void TowerDrawings(print::ReportTarget& t, Single yl, const calc::AdoptedSection& a) {
  // The overflow width of the tower is the total of its four equal sides, so a width of 8.0 m is
  // labelled as a side of 2.0 m.
  const String side = "一辺長=" + Fmt(a.width / 4, "##0.0") + "(m)";
  Single ox = PrintLeftX + 20, oy = yl + 10;
  // The drawing helpers capture ox and oy by reference. Reassigning the two variables further down
  // therefore moves the same helpers from the plan to the section; capturing by value would draw
  // both figures on top of each other.
  const auto L = [&](Single x1, Single y1, Single x2, Single y2) {
    print::PrintLine(ox + x1, oy + y1, ox + x2, oy + y2, PrintPenWidth, 0, 0);
  };
  const auto R = [&](Single x1, Single y1, Single x2, Single y2) {
    print::PrintRectangleOutline(ox + x1, oy + y1, ox + x2, oy + y2, PrintPenWidth, 0, 0);
  };
  // Draws the shaft from its start to the tip (tx, ty), then two short strokes from the tip back
  // to the given ends of the arrowhead.
  const auto Arrow = [&](Single x0, Single y0, Single tx, Single ty, Single h1x, Single h1y, Single h2x, Single h2y) {
    L(x0, y0, tx, ty);
    L(tx, ty, h1x, h1y);
    L(tx, ty, h2x, h2y);
  };
  // Serves both drawings, because the tower walls lie at x = 5 and x = 25 in the plan as well as
  // in the section.
  const auto SideDimension = [&] {
    L(5, 37, 5, 41);
    L(25, 37, 25, 41);
    print::PrintDimensionLine(1, ox + 5, oy + 39, ox + 25, oy + 39, side, 2, 1, 2, 0);
  };
  // Plan.
  R(0, 0, 30, 30);
  R(5, 5, 25, 25);
  // One arrow crosses each of the four sides inwards, matching an overflow width that counts all
  // four.
  Arrow(15, -3, 15, 10, 14, 8, 16, 8);
  Arrow(15, 35, 15, 20, 14, 22, 16, 22);
  Arrow(-5, 15, 10, 15, 8, 16, 8, 14);
  Arrow(35, 15, 20, 15, 22, 16, 22, 14);
  SideDimension();
  // Section.
  ox = PrintLeftX + 90;
  // From here oy is the level of the HWL line, and negative offsets lie above it.
  oy = yl + 15;
  R(0, 0, 30, 35);
  R(5, 3, 25, 30);
  R(4, 0, 26, 3);
  R(0, 20, 5, 22);
  Arrow(-2, 21, 8, 21, 7, 22, 7, 20);
  R(25, 15, 50, 25);
  Arrow(40, 23, 55, 23, 54, 24, 54, 22);
  L(-30, 0, 35, 0);
  print::PrintWaterLevelMark(&t, ox - 20, oy, "HWL=" + Fmt(SpillwayOverflowElevation, "##0.000"));
  L(35, 0, 55, -10);
  L(55, -10, 63, -10);
  print::PrintStrokeSymbol(&t, ox + 59, oy - 10);
  // The vertical distances are schematic: the crest is 10 mm and the HHWL 8 mm above the HWL,
  // whatever the values are. The margin thus has a fixed 2 mm and the head a fixed 8 mm, and only
  // the labels carry the real figures.
  L(-30, -10, 50, -10);
  print::PrintWaterLevelMark(&t, ox - 10, oy - 10, "堤防高(非越流天端高) EL=" + Fmt(SpillwayCrestElevation, "##0.000"));
  L(-30, -8, 48, -8);
  print::PrintWaterLevelMark(&t, ox - 20, oy - 8, "HHWL=" + Fmt(a.level, "##0.000"));
  print::PrintDimensionLine(2, ox - 30, oy - 10, ox - 30, oy - 8, Fmt(a.margin, "##0.00") + "(m)", 2, 1, 2, 0);
  print::PrintDimensionLine(2, ox - 30, oy - 8, ox - 30, oy, Fmt(a.head, "##0.00") + "(m)", 2, 1, 2, 0);
  print::PrintTextAt(ox + 8, oy + 10, 0, "(排水塔)", 0, 3, 0);
  print::PrintTextAt(ox + 40, oy + 23, 0, "放流管", 0, 3, 0);
  print::PrintTextAt(ox - 10, oy + 23, 0, "ｵﾘﾌｨｽ", 0, 3, 0);
  SideDimension();
}

// Empties the shared page table before writing the headings into row 1, so no cells of the
// previous block remain. Data rows therefore start at row 2.
void Headings() {
  print::ClearPageTable();
  const char* const kHead[] = {"越流幅L(m)", "越流水深H(m)", "余裕高S(m)", "設計洪水位(m)"};
  for (int c = 0; c < 4; ++c) PrintTableCells(1, c + 1) = kHead[c];
}

// The rows shown on the screens, in blocks beside each other and on further pages.
void HLTable(print::ReportTarget& t) {
  const long first = SpillwayTableFirstRow, last = SpillwayTableLastRow;
  // The table must be large enough before Headings writes to it. A block closes at the latest when
  // its rows, the current line and 4 reach the page length, so a size of one page covers it.
  if (PrintTableLastRow < PrintLinesPerPage) DimensionPageTable(PrintLinesPerPage);
  int block = 0, across = 1, rows = 0;
  Headings();
  PrintTableFontSize = 4;
  for (long i = first; i <= last; ++i) {
    ++rows;
    const String mark = i == SpillwayAdoptedNo ? "%U" : "";
    // The mark leads the cell: the page table underlines a cell that begins with it.
    PrintTableCells(rows + 1, 1) = mark + FormatNumberPadded(SpillwayTableLength(i), "##0.0");
    PrintTableCells(rows + 1, 2) = mark + FormatNumberPadded(SpillwayTableHead(i), "##0.000");
    PrintTableCells(rows + 1, 3) = mark + FormatNumberPadded(SpillwayTableMargin(i), "##0.000");
    // The table stores no water level here to print; it is formed as HWL plus the head of the row,
    // in double. HWL 11.000 and a head of 0.400 give 11.400.
    PrintTableCells(rows + 1, 4) =
        mark + FormatNumberPadded(static_cast<double>(SpillwayOverflowElevation) + SpillwayTableHead(i), "###0.000");
    if (rows + PrintCurrentLine + 4 < PrintLinesPerPage && i != last) continue;
    ++block;
    // The number of blocks across depends on the width of a printed table, so it is worked out at
    // the second block, once the first has been printed. For an area of 170 and a table of 70 with
    // a gap of 10, 170/80 + 0.1 = 2.2 gives 2. The 0.1 accepts a block that is slightly too wide,
    // and the result is at least 1.
    if (block == 2)
      across = std::max(1, static_cast<int>(std::floor(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + 10) + 0.1)));
    print::SetPageTableRows(1, rows);
    // The finished rows are still in the page table when the page changes, and they are printed as
    // the first block of the new page.
    if (block > across) {
      block = 1;
      EndPage(t);
      PrintCurrentLine = 0;
    }
    // The first block starts 18 right of the margin, and each further one a table width plus 10
    // beyond the last. With a width of 70 the second starts at 98.
    const Single offset = block == 1 ? 18 : std::nearbyint((PrintTableRight - PrintTableLeft + 10) * (block - 1) + 18);
    Single x = PrintLeftX + offset, size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(x, size, rule, pitch);
    rows = 0;
    // PrintCurrentLine counts towards the row limit above, so zero lets the next block use a full
    // page of rows. In an orientation other than 1 this waits until a row of two or more blocks is
    // filled.
    if (PrintOrientation == 1 || (block > 1 && block % across == 0)) PrintCurrentLine = 0;
    Headings();
  }
  vb::Integer mode = 1;
  print::PrintPageNumber(mode);
}

}  // namespace

// Lays the graph out in twips, relative to a corner given in mm, and converts at the moment of
// drawing. Nothing is drawn if the clamped row range is empty or the adopted row is outside the
// table.
void PrintSpillwayWidthDepthFigure(Single figureTopLine) {
  const long first = std::max<long>(1, SpillwayTableFirstRow), last = std::min<long>(kSpillwayTableRows, SpillwayTableLastRow);
  const long adopted = SpillwayAdoptedNo;
  if (first > last || adopted < 1 || adopted > kSpillwayTableRows) return;
  // The rows with the largest width and the largest head are sought separately, since they need
  // not be the same row. They select the scale of the two axes.
  long rowL = first, rowH = first;
  for (long r = first; r <= last; ++r) {
    if (SpillwayTableLength(r) > SpillwayTableLength(rowL)) rowL = r;
    if (SpillwayTableHead(r) > SpillwayTableHead(rowH)) rowH = r;
  }
  const print::AxisBand lb = print::SpillwayLengthBand(SpillwayTableLength(rowL));
  const print::AxisBand hb = print::SpillwayHeadBand(SpillwayTableHead(rowH));
  const Single x0 = PrintLeftX + 100, y0 = PrintTopY + 5 * figureTopLine;
  // A twip is 1/1440 inch, so an offset of 500 is about 8.8 mm.
  const auto X = [&](double tw) { return static_cast<Single>(x0 + tw * MmPerTwip); };
  const auto Y = [&](double tw) { return static_cast<Single>(y0 + tw * MmPerTwip); };
  const auto Seg = [&](double x1, double y1, double x2, double y2, vb::Integer style, vb::Long colour) {
    print::PrintLine(X(x1), Y(y1), X(x2), Y(y2), PrintPenWidth, style, colour);
  };
  const auto Text = [&](double x, double y, const String& text, Single size) {
    print::PrintTextAt(X(x), Y(y), 0, text, 0, size, 0);
  };
  // The axes meet at (500, 1500) and the frame reaches to x = 3000 and y = 100. As y grows
  // downwards, the head is subtracted.
  const auto Px = [&](double l) { return 500 + lb.scale * l; };
  const auto Py = [&](double h) { return 1500 - hb.scale * h; };

  // The legend goes with the inflection markers it explains.
  Seg(500, -80, 900, -80, 2, 12);
  Text(950, 50, "変曲点 L=" + FormatNumberPadded(vb::NumText(SpillwayRequiredLength), "##0.000") + "(m)", 4);
  Seg(500, 100, 500, 1500, 0, 0);
  Seg(500, 1500, 3000, 1500, 0, 0);
  Text(1300, 2100, "越流幅L(m)", 4);
  Text(-400, 800, "越流", 4);
  Text(-400, 1000, "水深", 4);
  Text(-400, 1200, "H(m)", 4);
  // Ticks stand 400 twips apart, so the labels agree with the curve only while scale times tick of
  // the length band is 400, for instance 80 twips per metre with a tick of 5 m. On the head axis
  // below the same product has to be 140.
  for (int k = 0; k <= 6; ++k) {
    Seg(500 + 400 * k, 1500, 500 + 400 * k, 1600, 0, 0);
    Text(500 + 400 * k - 50, 1800, vb::NumText(static_cast<Single>(k * lb.tick)), 3);
  }
  for (int k = 0; k <= 10; ++k) {
    Seg(500, 1500 - 140 * k, 400, 1500 - 140 * k, 0, 0);
    Text(50, 1500 - 140 * k + 80, FormatNumberPadded(static_cast<Single>(k * hb.tick), "#0.0"), 3);
  }
  // The curve inside the axes' frame: a segment rising from a row above its top stops there, off
  // the lines of text over the graph.
  for (long i = 2; i <= last; ++i) {
    double x1 = Px(SpillwayTableLength(i - 1)), y1 = Py(SpillwayTableHead(i - 1));
    double x2 = Px(SpillwayTableLength(i)), y2 = Py(SpillwayTableHead(i));
    // The order of the tests matters: y2 is compared with the top of the frame before ClipSegment
    // can trim it. A segment that starts from a head above 10 m is skipped.
    if (SpillwayTableHead(i - 1) <= 10 && y2 >= 100 && print::ClipSegment(x1, y1, x2, y2, 500, 100, 3000, 1500))
      Seg(x1, y1, x2, y2, 0, 0);
  }
  const double xi = Px(SpillwayRequiredLength), yi = Py(SpillwayHead);
  Seg(xi, yi, xi, 1500, 2, 12);
  // The line back to the head axis is drawn only if the inflection point is not beyond the right
  // edge of the frame.
  if (xi <= 3000) Seg(xi, yi, 500, yi, 2, 12);
  const double xa = Px(SpillwayTableLength(adopted)), ya = Py(SpillwayTableHead(adopted));
  Seg(xa, ya, xa, 1500, 0, 0);
  Seg(xa, ya, 500, ya, 0, 0);
}

}  // namespace reports

namespace print {

using namespace model;
using vb::Single;
using vb::String;
using reports::Blanks;
using reports::Fmt;
using reports::Line;
using reports::Need;
using reports::Note;

// Prints the whole report from stored results: design flood, conditions, derivation of the
// section, adopted section with the figure, then the table. The three variants, weir, tower and
// ordinary spillway, share this sequence and differ in texts, formulas and reserved lines.
void PrintSpillwayCrestDesignReport(ReportTarget& t) {
  // A record that was never sized has no adopted row in the table: nothing to report.
  if (calc::SpillwayInputMissing() || SpillwayAdoptedNo < 1 || SpillwayAdoptedNo > kSpillwayTableRows) return;
  if (SpillwayTableFirstRow < 1 || SpillwayTableLastRow > kSpillwayTableRows || SpillwayTableFirstRow > SpillwayTableLastRow)
    return;
  // The row number has been checked above, so the section can be taken from the table. It supplies
  // the width, head, margin and level used from here on.
  calc::AdoptedSection a;
  calc::AdoptedSectionOf(SpillwayAdoptedNo, a);
  // The calculation kind takes precedence: for kind 13 the spillway type is not considered. The
  // inflection point is derived for the weir and the ordinary spillway, not for the tower.
  const bool weir = CalcGroupKind == 13;
  const bool tower = !weir && SpillwayType == 2;
  const bool inflection = !tower;

  PrintCurrentLine = 0;
  PrintTextAt(PrintLeftX, reports::LineY(), 0,
              weir    ? "越流堰の幅及び水深の設計"
              : tower ? "排水塔形式による洪水吐きおよび非越流部天端高の設計"
                      : "洪水吐きおよび非越流部天端高の設計",
              0, 5, 0);
  PrintCurrentLine += 3;
  reports::DesignFlood(t);

  const String qd = Fmt(SpillwayDesignFlow, "###0.000"), ho = Fmt(SpillwayHead, "##0.000");
  const String coef = model::FactorText(SpillwayDischargeCoef, "0.000");
  Need(t, 9);
  PrintCurrentLine += 2;
  Line(Blanks(2) + (weir ? "２．越流堰の幅と水深" : tower ? "２．排水塔形式による洪水吐き及び非越流部天端高" : "２．洪水吐き及び非越流部天端高"));
  if (tower) {
    // The 15 lines are 2 to the captions, 1 to the drawings and 12 for their height. At 5 mm a
    // line the 12 make 60 mm, enough for the section, whose lowest extension lines end 56 mm down.
    Need(t, 15);
    PrintCurrentLine += 2;
    Line(Blanks(15) + "(平面図)" + Blanks(25) + "(断面図)");
    PrintCurrentLine += 1;
    reports::TowerDrawings(t, reports::LineY(), a);
    PrintCurrentLine += 12;
  }
  Need(t, weir ? 18 : 9);
  PrintCurrentLine += 2;
  Line(Blanks(4) + "(1)条件");
  PrintCurrentLine += 2;
  Line(Blanks(7) + (weir ? "①越流の基本式" : "①自由越流の基本式"));
  if (!weir) {
    PrintCurrentLine += 2;
    // The spillway formula solved for the head. With Q = 4.5, C = 1.8 and L = 20, the quotient is
    // 0.125 and H = 0.125^(2/3) = 0.25 m. The derivation of Lo below is its inverse.
    PrintFractionFormula(*PrintTarget, PrintLeftX, reports::LineY(), Blanks(10) + "H = (", "Q", "C×L", 4);
    reports::RichLine(PrintGraphWidth, String(")") + "^^2/3 ");
    PrintCurrentLine += 1;
  } else {
    PrintCurrentLine += 1;
    reports::PrintIndentedWrappedNote(
        "本設計は、２槽式調節池などの設計条件である越流堰の幅を求めることが目的であることから、台形堰公式(本間公式)における完全越流時の式を使用する｡越流堰は矩形断面とする｡",
        9, 9);
    PrintCurrentLine += 2;
    PrintRootFormula(*PrintTarget, PrintLeftX, reports::LineY(), Blanks(11) + "Q=μ×L×H×", "2×g×H", "", 4, 1);
    PrintCurrentLine += 2;
    Line(Blanks(9) + "越流幅 Lを求める式に変形すると､次式となる｡");
    PrintCurrentLine += 1;
    reports::ThreeBar(PrintLeftX, reports::LineY(), Blanks(11) + "L =", "Q", "μ×H×", "2×g×H", "");
    PrintCurrentLine += 1;
  }
  Need(t, 5);
  PrintCurrentLine += 2;
  Line(Blanks(13) + "H:越流頂を基準面とした接近流速を含む全水頭(m) ");
  PrintCurrentLine += 1;
  Line(Blanks(13) + (tower ? "L:越流幅(m)=一辺長×４" : "L:越流幅(m) "));
  PrintCurrentLine += 1;
  reports::RichLine(PrintLeftX, Blanks(13) + "Q:設計洪水流量(m3/s)");
  PrintCurrentLine += 1;
  if (weir)
    Line(Blanks(12) + "μ:完全越流係数 (矩形断面)μ=" + model::FactorText(SpillwayDischargeCoef, "0.000"));
  else
    Line(Blanks(13) + "C:流量係数 C=" + model::FactorText(SpillwayDischargeCoef, "0.000"));

  Need(t, 8);
  PrintCurrentLine += 2;
  Line(Blanks(7) + "②基本条件");
  PrintCurrentLine += 2;
  Line(Blanks(9) + (weir ? "○越流堰の敷高 HWL= " : "○洪水吐きの越流部の敷高 HWL= ") +
       model::FactorText(SpillwayOverflowElevation, "##0.000") + "(m)");
  PrintCurrentLine += 2;
  Line(Blanks(9) + (weir ? "○非越流部の天端高 EL= " : "○非越流部の天端標高 EL= ") +
       model::FactorText(SpillwayCrestElevation, "##0.000") + "(m)");
  PrintCurrentLine += 2;
  Line(Blanks(9) + "○余裕高 S= " + model::FactorText(SpillwayBaseFreeboard, "##0.000") + "(m)");

  Need(t, weir ? 9 : 8);
  PrintCurrentLine += 2;
  Line(Blanks(7) + (inflection ? "③H-L曲線の変曲点の越流幅Lo(m)と越流水深Ho(m)" : "③H-L曲線の越流幅L(m)と越流水深H(m)"));
  // A required length of 0 stands for a sizing in which no row had an acceptable margin. The
  // report then prints a coloured message and omits the derivation and the figure, but still shows
  // the adopted row and the table.
  const bool qualified = SpillwayRequiredLength != 0;
  if (!qualified) {
    PrintCurrentLine += 2;
    Line(Blanks(9) + "余裕高S(m)がすべてのケースで負の値となり不適。断面は最初の数値を表示。", 4, 12);
  } else if (inflection) {
    PrintCurrentLine += 2;
    // Ho is what remains between crest and overflow level after the base freeboard: 12.0 - 11.0 -
    // 0.6 = 0.4 m. The S of the adopted section further down is a different value, a.margin.
    Note(Blanks(9) + "Ho=EL-HWL-S=" + model::FactorText(SpillwayCrestElevation, "##0.000") + "-" +
             model::FactorText(SpillwayOverflowElevation, "##0.000") + "-" + model::FactorText(SpillwayBaseFreeboard, "##0.000") +
             "=" + ho + "(m) および､１で求めたQ=" + qd + "を基本式に代入すると、",
         9);
    PrintCurrentLine += 2;
    const String lo = " = " + Fmt(SpillwayRequiredLength, "##0.000") + "(m)";
    const Single y = reports::LineY();
    if (!weir) {
      PrintFractionFormula(*PrintTarget, PrintLeftX, y, Blanks(9) + "Lo =", "Q", "Ho^^1.5 ×C", 4);
      PrintFractionFormula(*PrintTarget, PrintGraphWidth, y, " = ", qd, ho + "^^1.5 × " + coef, 4);
      PrintTextAt(PrintGraphWidth, y, 0, lo, 0, 4, 0);
      Need(t, 9);
      PrintCurrentLine += 2;
    } else {
      reports::ThreeBar(PrintLeftX, y, Blanks(9) + "Lo =", "Q", "μ×H×", "2×g×H", "");
      // The 19.6 is 2 × 9.8. With Ho = 0.4 the root is √7.84 = 2.8, so μ = 0.5 and Q = 5.6 give Lo
      // = 5.6 / (0.5 × 0.4 × 2.8) = 10 m.
      reports::ThreeBar(PrintGraphWidth, PrintGraphHeight, " =", qd, coef + "×" + ho + "×", "19.6×" + ho, "");
      PrintTextAt(PrintGraphWidth, y + 2.2f, 0, lo, 0, 4, 0);
      Need(t, 9);
      PrintCurrentLine += 3;
    }
    Line(Blanks(9) + "このLo、Hoは、下図のH-L曲線の変曲点に位置し、水理的に有利な断面である。");
    PrintCurrentLine += 1;
    Note(Blanks(9) + "ここでは、この変曲点付近で、かつできるだけHを小さくすることを念頭に次の断面に決定した。", 9);
  } else {
    PrintCurrentLine += 2;
    Note(Blanks(9) + "次のH-L曲線及び表から、次の断面に決定した。", 9);
  }

  PrintCurrentLine += 2;
  // Remembered because the figure stands to the right of the lines that follow, beginning one line
  // above them.
  const Single firstAdopted = PrintCurrentLine;
  String width = Blanks(11) + "○越流幅　 L = " + Fmt(a.width, "##0.0") + "(m)";
  if (tower) width += " {一辺長=" + Fmt(a.width / 4, "##0.0") + "(m)}";
  Line(width);
  PrintCurrentLine += 1;
  Line(Blanks(11) + "○越流水深 H = " + Fmt(a.head, "##0.00") + "(m)");
  if (inflection) {
    PrintCurrentLine += 1;
    Line(Blanks(11) + "○余裕高　 S = " + Fmt(a.margin, "##0.00") + "(m)");
  }
  PrintCurrentLine += 1;
  Line(Blanks(11) + "○設計洪水位 HHWL = " + Fmt(a.level, "##0.00") + "(m)");
  if (qualified) reports::PrintSpillwayWidthDepthFigure(firstAdopted - 1);

  // Counts from the remembered line and not from the last text, since the figure is taller than
  // the text beside it. Its lowest label is about 37 mm, or 7.4 lines, below a top that lies one
  // line higher, so 7 lines clear it.
  PrintCurrentLine = firstAdopted + 7;
  // Avoids starting the table with too little room for its headings and a first row.
  if (PrintCurrentLine + 5 > PrintLinesPerPage) {
    reports::EndPage(t);
    PrintCurrentLine = 0;
  }
  reports::HLTable(t);
}

}  // namespace print
