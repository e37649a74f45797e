// Parts 8 and 9 of the probability-rainfall report (the fitted formula of every chosen return
// period, the intensity-duration curves) and the exceedance chart page of one duration.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/print_formulas.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/probability_rain_charts.h"
#include "print/report_chapters.h"
#include "reports/probability_rain_report.h"
#include "reports/report_common.h"
#include "calc/probability_rainfall.h"

namespace print {

using namespace model;
using reports::Get;
using vb::String;

namespace {

// A reference to the one shared result, so both parts and the chart print whatever was calculated
// last.
const calc::ProbRainResult& Result() { return calc::RainProbLastResult; }

void Text(vb::Single x, vb::Single y, const String& s, vb::Single size, vb::Long colour = 0) {
  PrintTextAt(x, y, 0, s, 0, size, colour);
}

// The text width estimate of the report: half a character height per byte.
vb::Single EstimatedWidth(const String& s, vb::Single size) {
  // Counts bytes, not characters, so six bytes at size 4 give 12.
  return static_cast<vb::Single>(vb::AnsiByteLength(s)) * 2 * size / 4;
}

// Str puts a blank before non-negative numbers, which Trim removes; narrowing to Single drops the
// stray last digits of a double.
String NumberText(double v) { return vb::Trim(vb::Str(static_cast<vb::Single>(v))); }

// The sign text comes from the caller and the magnitude is formatted separately, so -2 prints one
// minus sign. Zero takes sign0.
String SignedB(double b, const char* sign0, const char* sign1) {
  return String(b >= 0 ? sign0 : sign1) + vb::Format(std::fabs(b), FormulaBFormat);
}

void Fraction(ReportTarget& t, vb::Single x, vb::Single y, const String& lhs, const String& numerator,
              const String& denominator, vb::Single size) {
  PrintFractionFormula(t, x, y, lhs, numerator, denominator, size);
}

// When fitted is false the exponent stays empty and a and b must not be printed.
struct TableItem {
  float period = 0;
  double a = 0, b = 0;
  bool fitted = false;
  String exponent, methodName;
};

// Keeps the order of the period table, skipping unselected periods; the formula table relies on
// this when it counts backwards from the end.
std::vector<TableItem> TableItems() {
  const auto& r = Result();
  std::vector<TableItem> items;
  for (int i = 1; i <= calc::kRainProbPeriods; ++i) {
    if (RainProbPeriodSelected(i) != 1) continue;
    TableItem item;
    item.period = calc::kRainProbReturnPeriods[static_cast<size_t>(i - 1)];
    item.a = r.chosenA[static_cast<size_t>(i - 1)];
    item.b = r.chosenB[static_cast<size_t>(i - 1)];
    // Methods count from 1; anything lower means no method was chosen for the period, and the
    // guard below keeps m - 1 from indexing before the array.
    const int m = r.chosenMethod[static_cast<size_t>(i - 1)];
    item.fitted = m >= 1;
    if (m >= 1) item.exponent = r.exponentByPeriod[static_cast<size_t>(m - 1)][static_cast<size_t>(i - 1)];
    // Setting 1 names the method chosen for each period; any other setting names one method for
    // all, so 3 names method 2. Outside 1 to 5 the name stays empty.
    const int named = RainProbMethod == 1 ? m : RainProbMethod - 1;
    if (named >= 1 && named <= 5) item.methodName = RainProbMethodShortNames(named);
    items.push_back(item);
  }
  return items;
}

// Kind 3 has no b term, and its exponent text is parsed again to print with two decimals; kind 1
// prints the exponent as stored.
String TableDenominator(const TableItem& item) {
  switch (RainProbFormulaKind) {
    case 1: return " t^^" + item.exponent + SignedB(item.b, " +", " -");
    case 2: return " t^^1/2" + SignedB(item.b, " +", " -");
    case 3: return " t^^" + vb::Format(std::strtod(item.exponent.c_str(), nullptr), "0.00");
    default: return " t" + SignedB(item.b, " +", " -");
  }
}

// Follows the column count in portrait: 19 items need a fourth column and 25 a fifth, so the type
// shrinks at each. Landscape keeps 4.0.
vb::Single TableFontSize(int count) {
  if (PrintOrientation == 1 && count == 25) return FormulaBDigits == 1 ? 2.8f : 2.5f;
  if (PrintOrientation == 1 && count >= 19) return 3.0f;
  return 4.0f;
}

// Sets the indent after 1/T: at size 4, T = 2 moves the formula by 4, T = 50 by 2 and T = 100 by
// 0.
int Digits(float period) { return period >= 100 ? 3 : period >= 10 ? 2 : 1; }

// Receives curve pieces in time and intensity units and scales them to the page. It keeps a
// reference to the target, which must outlive it.
class PaperCurves : public IntensityCurveSink {
 public:
  PaperCurves(ReportTarget& t, vb::Single x0, vb::Single bottom, vb::Single sx, vb::Single sy)
      : t_(t), x0_(x0), bottom_(bottom), sx_(sx), sy_(sy) {}
  void Segment(double t1, double r1, double t2, double r2) override {
    PrintLine(X(t1), Y(r1), X(t2), Y(r2), PrintPenWidth, 0, RainProbLineColour(3));
  }
  void Label(int k) override {
    // Here k only picks the position; the numbers come from the RainProbDraw values in force at
    // the call. Eight labels fill a column, so k = 9 starts the second and k = 17 the third, which
    // takes all the rest.
    const bool portrait = PrintOrientation == 1;
    const vb::Single c1 = portrait ? 50 : 100, c2 = portrait ? 40 : 50;
    const int column = k <= 8 ? 0 : k <= 16 ? 1 : 2;
    const int row = k - (column == 0 ? 1 : column == 1 ? 9 : 17);
    DrawFormulaLabel(t_, RainProbFormulaKind, PrintLeftX + c1 + c2 * static_cast<vb::Single>(column),
                     PrintTopY + 10 * static_cast<vb::Single>(row));
  }

 private:
  vb::Single X(double t) const { return x0_ + static_cast<vb::Single>(t) * sx_; }
  // Subtracts because page y grows downwards while intensity grows upwards.
  vb::Single Y(double r) const { return bottom_ - static_cast<vb::Single>(r) * sy_; }
  ReportTarget& t_;
  vb::Single x0_, bottom_, sx_, sy_;
};

// The exceedance chart in millimetres: paper units mapped onto the frame.
struct PaperFrame {
  vb::Single left = 0, top = 0, width = 0, bottom = 0, right = 0, kx = 0, ky = 0;
  // With kx a third of the width, u from 150 to 510 spans the frame; u = 270 lies one third
  // across.
  vb::Single X(double u) const { return left + static_cast<vb::Single>((u - 150) / 120) * kx; }
  // Here v = 19.4 falls on the top edge and v = 350 on the bottom, because ky divides the frame
  // height by that range.
  vb::Single Y(double v) const { return top + static_cast<vb::Single>(v - 19.4) * ky; }
};

class PaperExceedance : public ExceedanceChartSink {
 public:
  // Construction sets the shared legend anchor that Legend reads, so the sink must exist before
  // tracing starts. The legend goes below the frame in portrait and to its right in landscape.
  explicit PaperExceedance(const PaperFrame& f) : f_(f) {
    if (PrintOrientation == 1) {
      FormulaAnchorX = f.right - 30, FormulaAnchorY = f.bottom + 15;
    } else {
      FormulaAnchorX = f.right + 2, FormulaAnchorY = f.bottom - 57;
    }
  }
  void Dot(double u, double v) override {
    PrintLine(f_.X(u), f_.Y(v), f_.X(u), f_.Y(v), PrintPenWidth, 0, 0);
  }
  void Segment(int m, double u1, double v1, double u2, double v2) override {
    PrintLine(f_.X(u1), f_.Y(v1), f_.X(u2), f_.Y(v2), PrintPenWidth, RainProbLineStyle(m), RainProbLineColour(m));
  }
  void Legend(int m, const String& text) override {
    // Rows are 7 apart and m counts from 1, so the third method sits 14 below the anchor.
    const vb::Single y = FormulaAnchorY + 7 * static_cast<vb::Single>(m - 1);
    PrintLine(FormulaAnchorX, y, FormulaAnchorX + 12, y, PrintPenWidth, RainProbLineStyle(m), RainProbLineColour(m));
    Text(FormulaAnchorX + 13, y + 2, text, 4, RainProbLineColour(m));
  }
  void AnnualMaximum(double u, double v) override {
    // At the standard pen of 0.1 mm this is the disc, filled in the pen's colour.
    const vb::Single pen = std::fabs(20 * PrintPenWidth - 2) < 1e-4f ? 2.0f : 20 * PrintPenWidth;
    // The arc call is given no separate fill colour, so the brush has to be set first.
    Target().SetBrushColor(pagemodel::Colour::Qb(static_cast<int>(RainProbLineColour(4))));
    PrintCircleArc(f_.X(u), f_.Y(v), 0.3f, 0, 0, pen, 0, RainProbLineColour(4));
  }

 private:
  PaperFrame f_;
};

// Indices into the log axis values, not the values themselves; these get a vertical ruling.
constexpr int kGridJ[] = {1, 5, 10, 15, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// A subset of kGridJ, so each label stands under a ruling; an index added here belongs there too.
constexpr int kLabelJ[] = {1, 5, 10, 15, 17, 20, 22, 25, 27, 29, 30};

}  // namespace

// Takes period, a, b and exponent from the shared RainProbDraw values, which must be set before
// the call. A kind outside 1 to 4 draws nothing.
void DrawFormulaLabel(ReportTarget& t, vb::Integer formulaType, vb::Single x, vb::Single y) {
  if (formulaType < 1 || formulaType > 4) return;
  const String lhs = "(" + FormatNumberPadded(RainProbDrawReturnPeriod, "##0") + ")";
  const String a = vb::Format(RainProbDrawA, "#####0.000");
  const String b = SignedB(RainProbDrawB, "+", "-");
  String denominator;
  switch (formulaType) {
    case 1: denominator = "t^^" + RainProbDrawExponent + " " + b; break;
    case 2: denominator = "t^^1/2 " + b; break;
    case 3: denominator = " t^^" + RainProbDrawExponent + " "; break;
    default: denominator = "t " + b; break;
  }
  // The size is shared state as well; the curve page sets it before tracing.
  Fraction(t, x, y, lhs, a, denominator, PrintTableFontSize);
}

void DrawKimijimaFormulaLabel(ReportTarget& t, vb::Single x, vb::Single y) { DrawFormulaLabel(t, 1, x, y); }
void DrawIshiguroFormulaLabel(ReportTarget& t, vb::Single x, vb::Single y) { DrawFormulaLabel(t, 2, x, y); }
void DrawShermanFormulaLabel(ReportTarget& t, vb::Single x, vb::Single y) { DrawFormulaLabel(t, 3, x, y); }
void DrawTalbotFormulaLabel(ReportTarget& t, vb::Single x, vb::Single y) { DrawFormulaLabel(t, 4, x, y); }

void PrintIntensityFormulaTableByReturnPeriod(ReportTarget& t) {
  const std::vector<TableItem> items = TableItems();
  const int count = static_cast<int>(items.size());
  // With no period selected the function returns before the part is ended, so nothing is printed
  // and no page is closed.
  if (count == 0) return;
  // Rounds up to columns of six: 6 items take one column, 7 take two.
  const int columns = (count + 5) / 6;
  const bool portrait = PrintOrientation == 1;
  PrintCurrentLine = 0;
  Text(PrintLeftX, PrintTopY + 5 * PrintCurrentLine,
       FormatNumberPadded(static_cast<vb::Double>(PrintSectionNumber), "0") + "." + "確率ごとの降雨強度式（" +
           Result().formulaName + "）一覧表" + " (t:" + Result().durationUnit + ")",
       4);
  PrintCurrentLine += 3;
  const vb::Single f = TableFontSize(count);
  PrintTableFontSize = f;
  for (int row = 1; row <= 6; ++row) {
    vb::Single x = PrintLeftX;
    const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
    for (int c = 1; c <= columns; ++c) {
      // Counts down from the last item, so the longest period stands top left. With 8 items the
      // first row shows items 8 and 2.
      const int k = count + 1 - row - 6 * (c - 1);
      // Since k falls by 6 with each column, the columns further right are empty too.
      if (k < 1) break;
      const TableItem& item = items[static_cast<size_t>(k - 1)];
      const String blanks(static_cast<size_t>(c == 1 ? 1 : portrait ? 2 : 3), ' ');
      Fraction(t, x, y, blanks, "1", vb::Format(item.period, "##0"), f);
      // Formulas line up after 1/T whatever the digits of T.
      const vb::Single xf = PrintGraphWidth + f * static_cast<vb::Single>(3 - Digits(item.period)) / 2;
      // Both branches must leave the right edge of the cell in PrintGraphWidth, since the next
      // column and the centring of the method name start from it.
      if (item.fitted)
        Fraction(t, xf, y, "", vb::Format(item.a, "#####0.000"), TableDenominator(item), f);
      else {
        // No method of the period has a formula.
        Text(xf + 1, y, "適用外", f);
        // Plain text has no fraction to give the right edge, so it is estimated here.
        PrintGraphWidth = xf + 2 + EstimatedWidth("適用外", f);
      }
      x = PrintGraphWidth;
      if (RainProbShowFormula == 1) {
        const vb::Single h = portrait ? f - 0.5f : f - 1.0f;
        const vb::Single w = EstimatedWidth(item.methodName, h);
        // Centres the name between the formula's start and the cell's right edge, one line above
        // the fraction.
        Text(xf + ((x - xf) - w) / 2, PrintTopY + 5 * (PrintCurrentLine - 1) - (portrait ? 0 : 1), item.methodName, h);
      }
    }
    // Advances even for rows without items, so the table takes the same height for any count.
    PrintCurrentLine += 4;
  }
  reports::EndProbabilityRainPart(t, 8);
}

void PrintIntensityDurationCurves(ReportTarget& t, ReportCaption&, ReportCaption&, ReportCaption&) {
  const bool portrait = PrintOrientation == 1;
  PrintCurrentLine = 0;
  // Here this is the real chart width, whereas the formula table uses the same variable as a
  // running right edge.
  PrintGraphWidth = portrait ? 140 : 220;
  PrintGraphHeight = portrait ? 115 : 120;
  // Local copies keep the frame fixed while the labels drawn during tracing go through the
  // fraction call, after which the table expects PrintGraphWidth to have moved.
  const vb::Single w = PrintGraphWidth, h = PrintGraphHeight;
  const CurveTimeAxis axis = IntensityCurveTimeAxis();
  // The vertical scale is fixed at 300 mm/hr for the full height, matching the six ticks of 50
  // below.
  const vb::Single sx = w / static_cast<vb::Single>(axis.span), sy = h / 300;
  GraphOriginX = PrintLeftX + 20;
  GraphOriginY = PrintTopY + 5 * PrintCurrentLine + 5;
  const vb::Single left = GraphOriginX, top = GraphOriginY, right = left + w, bottom = top + h;
  PrintGraphLeft(1) = left, PrintGraphTop(1) = top, PrintGraphRight(1) = right, PrintGraphBottom(1) = bottom;

  const String unit = Result().durationUnit;
  const String caption = "降雨継続時間(t:" + unit + ")";
  const vb::Single cw = EstimatedWidth(caption, 4) * PrintFontScale;
  // A caption wider than the graph starts at the left edge instead of being centred to a negative
  // offset.
  Text(cw <= w ? left + (w - cw) / 2 : left, bottom + 13, caption, 4);
  const char* side[] = {"降", "雨", "強", "度"};
  for (int i = 0; i < 4; ++i) Text(left - 17, top + 40 + 10 * static_cast<vb::Single>(i), side[i], 4);
  Text(left - 20, top + 80, "(mm/hr)", 3);

  // Must precede the tracing, because the formula labels read this size.
  PrintTableFontSize = portrait ? 3.0f : 4.0f;
  PaperCurves curves(t, left, bottom, sx, sy);
  TraceIntensityCurves(1, true, curves);

  PrintLine(left, top, left, bottom, 5 * PrintPenWidth, 0, 0);
  PrintLine(left, bottom, right, bottom, 5 * PrintPenWidth, 0, 0);
  // Starts at 0, so the origin is labelled on this axis; the last tick is at tick * (ticks - 1).
  for (int j = 0; j < axis.ticks; ++j) {
    const vb::Single x = left + static_cast<vb::Single>(axis.tick) * sx * static_cast<vb::Single>(j);
    PrintLine(x, bottom, x, bottom + 2, 2 * PrintPenWidth, 0, 0);
    Text(x - (axis.ShortLabels() ? 2.5f : 4.5f), bottom + 6,
         FormatNumberPadded(NumberText(axis.tick * j), axis.ShortLabels() ? "#0" : "###0"), 4);
  }
  // Starts at 1, leaving zero to the time axis; j = 6 reaches 300 at the top of the frame.
  for (int j = 1; j <= 6; ++j) {
    const vb::Single y = bottom - 50 * sy * static_cast<vb::Single>(j);
    PrintLine(left, y, left - 2, y, 2 * PrintPenWidth, 0, 0);
    Text(left - 8, y + 2, FormatNumberPadded(NumberText(50 * j), "##0"), 4);
  }
  reports::EndProbabilityRainPart(t, 9);
}

void PrintExceedanceProbabilityChart(ReportTarget&) {
  RitTeisu();  // constant tables: a report printed before the tool has started still has its paper
  const bool portrait = PrintOrientation == 1;
  PrintCurrentLine = 0;
  PaperFrame f;
  f.width = portrait ? 120 : 150;
  f.left = PrintLeftX + 30;
  f.top = PrintTopY + (portrait ? 5 : 3);
  f.bottom = f.top + 130;
  f.right = f.left + f.width;
  f.kx = f.width / 3;
  f.ky = 130 / (350 - 19.4f);

  // The title uses this index but the curves use RainProbCurrentDuration, so both must stand for
  // the same duration when the function is called.
  const int d = ReportLoopIndex;
  const String unit = Result().durationUnit;
  const String title =
      "超過確率図(" + NumberText(Get(RainProbDurations, d)) + unit + ")";
  const vb::Single tw = EstimatedWidth(title, 5) * PrintFontScale;
  // Rounds halves to even in the default mode, so 12.5 becomes 12; a negative shift falls back to
  // the left edge.
  const vb::Single shift = std::nearbyint((f.width - tw) / 2);
  Text(shift >= 0 ? f.left + shift : f.left, PrintTopY, title, 5);
  Text(PrintLeftX, PrintTopY, "T(年)", 4);
  Text(PrintLeftX + 19, PrintTopY, "F(%)", 4);
  for (long j = 1; j <= 35; ++j) {
    const double kind = RainProbPaperTickKind(j);
    // Other kinds get neither a ruling nor labels.
    if (kind != 1 && kind != 3) continue;
    const vb::Single y = f.Y(RainProbPaperPosition(j));
    PrintLine(f.left, y, f.right, y, PrintPenWidth, 0, 0);
    Text(PrintLeftX, y + 2, NumberText(RainProbPaperReturnPeriod(j)), 4);
    Text(PrintLeftX + 18, y + 2, NumberText(RainProbPaperPercent(j)), 4);
  }
  Text(PrintLeftX + 30 + f.width / 2, f.bottom + 10, "X(mm)", 4);
  for (int j : kGridJ) {
    const vb::Single x = f.X(ExceedancePaperU(RainProbLogAxisValue(j)));
    PrintLine(x, f.top, x, f.bottom, PrintPenWidth, 0, 0);
  }
  for (int j : kLabelJ) {
    const String value = NumberText(RainProbLogAxisValue(j));
    const vb::Single x = f.X(ExceedancePaperU(RainProbLogAxisValue(j)));
    // Moves left by one unit per character after the first, so "100" shifts by 2 and a single
    // digit not at all.
    Text(x - static_cast<vb::Single>(value.size() - 1), f.bottom + 5, value, 4);
  }
  Text(f.left + 1, f.top - 2, RainProbPlotting == 1 ? "F(%)は､ﾄｰﾏｽ分布" : "F(%)は､ﾍｲｽﾞﾝ分布", 3.5f);
  PaperExceedance sink(f);
  // Traced last, so the curves and points are drawn over the rulings. Unlike the two parts above,
  // this function does not end its part; that is left to the caller.
  TraceExceedanceChart(RainProbCurrentDuration, sink);
}

}  // namespace print
