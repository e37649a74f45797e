// The input sheets of the outlet facilities that discharge from the pond: orifices, weirs, the
// pond bottom, pumps and constant infiltration, for the report and for the facility input screen.
#include "reports/facility_input_sheets.h"

#include <initializer_list>
#include <utility>

#include "model/factor_text.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/dimension_marks.h"
#include "print/print_formulas.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "reports/report_common.h"

namespace reports {

namespace {

using namespace model;

// One sheet: its origin, scale, text height, mode and the facility it shows.
struct Sheet {
  // The origin and the text height are in page units. s stretches the drawing through X and Y but
  // leaves h as it is.
  vb::Single x0 = 0, y0 = 0, s = 1, h = 2;
  bool screen = false;
  vb::Long item = 0;  // the colour of the title, the items and their dimensions
  int n = 0;

  // The drawing functions below take sheet units and convert them here. For x0 = 20 and s = 1.5, a
  // sheet position of 10 lands at 35 on the page.
  vb::Single X(double a) const { return static_cast<vb::Single>(x0 + a * s); }
  vb::Single Y(double b) const { return static_cast<vb::Single>(y0 + b * s); }
  void Thick(std::initializer_list<std::pair<double, double>> points) const {
    // Joins successive points into an open line; the first point only sets the start, so a single
    // point draws nothing.
    const std::pair<double, double>* previous = nullptr;
    for (const auto& p : points) {
      if (previous != nullptr) print::PrintLine(X(previous->first), Y(previous->second), X(p.first), Y(p.second), ThickPenWidth, 0, 0);
      previous = &p;
    }
  }
  void Thin(double a1, double b1, double a2, double b2) const { print::PrintLine(X(a1), Y(b1), X(a2), Y(b2), PrintPenWidth, 0, 0); }
  void ThinBox(double a1, double b1, double a2, double b2) const {
    print::PrintRectangleOutline(X(a1), Y(b1), X(a2), Y(b2), PrintPenWidth, 0, 0);
  }
  void Text(double a, double b, const vb::String& text, vb::Long colour = 0) const {
    print::PrintTextAt(X(a), Y(b), 0, text, 0, h, colour);
  }
  void Rich(double a, double b, const vb::String& text, vb::Long colour = 0) const {
    print::PrintRichTextAt(X(a), Y(b), 0, text, 0, h, colour);
  }
  // An item: its name on the screen, its value in the report.
  void Item(double a, double b, const vb::String& name, const vb::String& value, bool rich = false) const {
    // The items in m3/s ask for rich text, the others for plain text.
    if (rich) Rich(a, b, screen ? name : value, item);
    else Text(a, b, screen ? name : value, item);
  }
  void Water(double a1, double a2, double b, double mark) const {
    Thin(a1, b, a2, b);
    // Drawing goes to the global PrintTarget, which must be set before a sheet is printed; the
    // sheet functions leave their own target parameter unnamed.
    print::PrintWaterLevelMark(PrintTarget, X(mark), Y(b), " ");
  }
  void Across(double a1, double b1, double a2, double b2, const vb::String& label, vb::Integer f7, vb::Long colour) const {
    print::PrintDimensionLine(1, X(a1), Y(b1), X(a2), Y(b2), label, f7, 1, h, colour);
  }
  void Down(double a, double b1, double b2, const vb::String& label, vb::Integer f7, vb::Long colour) const {
    // The flag is global, so it is switched on just for this dimension and set back to 0 at once;
    // otherwise it would carry over to the texts drawn next.
    PrintTextVertical = 1;
    print::PrintDimensionLine(2, X(a), Y(b1), X(a), Y(b2), label, f7, 1, h, colour);
    PrintTextVertical = 0;
  }
  void Depth(double a, double b1, double b2, const vb::String& label, vb::Long colour = 0) const { Down(a, b1, b2, label, 1, colour); }
  // x is a page position while b is in sheet units. That lets a caller start either at d.X(...) or
  // at PrintGraphWidth, where the previous piece of a formula ended.
  void Root(vb::Single x, double b, const vb::String& lhs, const vb::String& radicand) const {
    print::PrintRootFormula(*PrintTarget, x, Y(b), lhs, radicand, "", h, 1);
  }
  // The estimated width of a text (H / 2 mm per code-page byte).
  vb::Single Width(const vb::String& text) const { return static_cast<vb::Single>(vb::AnsiByteLength(text) * h / 2); }
};

// The common frame: the draw flag, the mode and the title. False when nothing is to be drawn.
bool StartSheet(Sheet& d, vb::Integer drawFlag, vb::Single scale, vb::Single& x, vb::Single& y, vb::Single& height,
                vb::Integer facility, const char* screenTitle, const char* reportTitle, bool checkFlag = true) {
  // A false return comes before anything is drawn or changed. The two-tank pump sheet turns the
  // check off because its flag carries the shape of an opening.
  if (checkFlag && drawFlag != 1) return false;
  d.s = scale;
  d.n = facility;
  // An x of exactly 0 stands for the input screen: the sheet then shows item names in place of
  // values, under the screen title. A report must therefore pass an x other than 0.
  if (x == 0) {
    PrintInputItemsTitle(scale, x, y, height, screenTitle);
    d.screen = true;
    d.item = 9;
  }
  // Copied after the screen title is drawn, because that call is handed x, y and height and the
  // sheet must start from what they hold afterwards.
  d.x0 = x, d.y0 = y, d.h = height;
  if (!d.screen) d.Text(0, 0, "No1-" + vb::NumText(static_cast<long>(facility)) + reportTitle);
  return true;
}

int Stage() { return CurrentStage; }
int Column() { return CurrentColumn; }
// The sheets show case 1 of the current pond, whichever case the tables list.
vb::Single Report(const vb::Array<vb::Single, 4>& a, int n) { return Get(a, Stage(), Column(), n, 1); }
// A dimension or coefficient of the facility, a factor of its discharge: the digits it holds.
vb::String Value(vb::Single v) { return model::FactorText(v, "#0.000"); }
vb::String Level(double v) { return vb::Format(v, "###0.000"); }
vb::String Rate(double v) { return vb::Format(v, "#0.000000"); }
double SillOf(int n) { return Get(PondReportSillHeight, Stage(), Column(), n, 1); }

// The basin's section in sheet units, with its bottom at 16 and a raised step at 13 on the outlet
// side. The sill mark and the dimensions of the orifice sheets are placed to fit these numbers.
void OrificeOutline(const Sheet& d) {
  d.Thick({{5, 6}, {8, 6}, {13, 16}, {23, 16}, {24.5, 13}, {27.5, 13}, {31, 6}, {34, 6}});
}
void OutletDetail(const Sheet& d) {
  d.ThinBox(26.5, 10.5, 27.5, 14);
  d.Thin(27.5, 13, 30, 15);
  d.Thin(27.7, 12.5, 30.5, 14.8);
  d.ThinBox(30.5, 10.5, 33.5, 14);
}

// The rectangular orifice's three-range formula, or on the screen its coefficients.
void GeneralOrificeFormula(const Sheet& d) {
  // The screen explains the coefficients to be entered with symbols and usual values; the report
  // below puts the facility's own coefficients into the formulas.
  if (d.screen) {
    d.Text(0, 21, "オリフィスの流量係数(C1)", d.item);
    d.Root(d.X(25), 21, "Q=C1･DL･BL", "2g(H-HL-0.5･DL)");
    const vb::String note = vb::Space(static_cast<long>(7 * d.s)) + "(一般にC1=0.6)";
    // The offset adds the label's byte count as page units, which fits a text height of 2, where a
    // byte is 1 mm wide. The label has ten full-width and four half-width characters, 24 bytes in
    // the Japanese code page.
    print::PrintTextAt(static_cast<vb::Single>(d.x0 + 25 * d.s + vb::AnsiByteLength("オリフィスの流量係数(C1)")), d.Y(21), 0, note,
                       0, d.h, 0);
    d.Text(0, 25, "堰の流量係数(C2)", d.item);
    d.Rich(25, 25, "Q=C2･BL(H-HL)^^3/2  (一般にC2=1.8)");
    return;
  }
  const vb::String c1 = Value(Report(PondPrintOutletC1, d.n)), c2 = Value(Report(PondPrintOutletC2, d.n));
  // Three ranges of the water level H are printed. For HL = 10 and DL = 0.5 the weir formula holds
  // up to 10.6 and the orifice formula from 10.9; between them the discharge follows a straight
  // line.
  d.Root(d.X(0), 21, "放流量Q (HL+1.8･DL≦H) Q=" + c1 + "･DL･BL", "2g(H-HL-0.5･DL)");
  d.Rich(0, 25, "　　　  (H≦HL+1.2･DL) Q=" + c2 + "･BL(H-HL)^^3/2 ");
  d.Rich(0, 28, "　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似");
}

void RectangularOpening(const Sheet& d, double widthRow, bool afterRain) {
  OrificeOutline(d);
  OutletDetail(d);
  d.ThinBox(31, 11, 33, 13);
  d.Thin(37, 13, 39, 13);
  d.Item(40, 14, "敷高(HL)", "敷高HL=" + Level(SillOf(d.n)) + "(m)");
  d.Item(40, widthRow, "呑口断面幅(BL)", "BL=" + Value(Report(PondPrintOutletWidth, d.n)) + "(m)");
  d.Across(31, 16, 33, 16, " BL", 2, d.item);
  d.Item(40, widthRow + 2, afterRain ? "雨降中の呑口高さ(DL)" : "呑口断面高さ(DL)", "DL=" + Value(Report(PondPrintOutletHeight, d.n)) + "(m)");
  d.Down(35, 11, 13, "   DL", 2, d.item);
  if (afterRain) {
    // The slope array holds the opening height after rain for this kind of orifice.
    d.Item(40, 11.5, "雨降後の呑口高さ(DL2)", "雨降後呑口高さDL2=" + Value(Report(PondPrintOutletSlope, d.n)) + "(m)");
  }
  d.Water(9.5, 29.5, 9, 15);
}

}  // namespace

void PrintTrapezoidalWeirSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x, vb::Single& y,
                               vb::Single& height, vb::Integer& facility) {
  Sheet d;
  // Leaves before any drawing when the flag is not 1. From here on d.screen decides between names
  // and values.
  if (!StartSheet(d, drawFlag, scale, x, y, height, facility, "台形堰(洪水吐のみ)断面の入力項目", "段目 台形堰(洪水吐のみ)")) return;
  d.Thick({{5, 6}, {8, 6}, {13, 16}, {23, 16}, {28, 6}, {31, 6}});
  d.Water(9.5, 26.5, 9, 20);
  // The water surface width BH is a quantity of the formula below, not an input, so it has no
  // value and no item colour.
  d.Across(9.5, 5, 26.5, 5, "水面幅BH(m)", 1, 0);
  d.Across(13, 19, 23, 19, d.screen ? vb::String("下幅BL(m)") : "下幅BL=" + Value(Report(PondPrintOutletWidth, d.n)) + "(m)", 1, d.item);
  d.Down(2, 6, 16, d.screen ? vb::String("高さDL(m)") : "DL=" + Value(Report(PondPrintOutletHeight, d.n)) + "(m)", 1, d.item);
  d.Depth(7, 9, 16, "水位H(m)");
  d.Thin(25, 16, 30, 16);
  d.Item(32, 17, "敷高(HL)", "敷高HL=" + Level(SillOf(d.n)) + "(m)");
  d.Item(26, 12, "法勾配(1:m2)", "法勾配(1:" + Value(Report(PondPrintOutletSlope, d.n)) + ")");
  d.Text(17, 13, "洪水吐");
  // The formula shows the symbol on the screen and the facility's own coefficient in the report.
  vb::String coefficient = "C2";
  if (d.screen) d.Text(5, 23, "堰の流量係数C2(C2=0.6～0.66)", d.item);
  else coefficient = Value(Report(PondPrintOutletC2, d.n));
  // Q = 2/15 × C2 × √(2g) × (3BL + 2BH) × (H - HL)^1.5, set in three pieces. Each later piece
  // starts at PrintGraphWidth as the one before left it, so the three calls must stay in this
  // order with no other text between them.
  print::PrintFractionFormula(*PrintTarget, d.X(2), d.Y(26), "放流量Q=", "2", "15", d.h);
  d.Root(PrintGraphWidth, 26, coefficient + "･", "2g");
  print::PrintRichTextAt(PrintGraphWidth, d.Y(26), 0, "(3･BL+2･BH)･(H-HL)**1.5", 0, d.h, 0);
}

void PrintRectangularWeirSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x, vb::Single& y,
                               vb::Single& height, vb::Integer& facility) {
  Sheet d;
  if (!StartSheet(d, drawFlag, scale, x, y, height, facility, "矩形堰(洪水吐のみ)断面の入力項目", "段目 矩形堰(洪水吐のみ)")) return;
  d.Thick({{5, 6}, {8, 6}, {8, 16}, {28, 16}, {28, 6}, {31, 6}});
  d.Water(8, 28, 9, 20);
  d.Down(2, 6, 16, d.screen ? vb::String("高さDL(m)") : "DL=" + Value(Report(PondPrintOutletHeight, d.n)) + "(m)", 1, d.item);
  d.Depth(6, 9, 16, "水位H(m)");
  d.Across(8, 18, 28, 18, d.screen ? vb::String("幅BL(m)") : "BL=" + Value(Report(PondPrintOutletWidth, d.n)) + "(m)", 2, d.item);
  d.Thin(30, 16, 33, 16);
  d.Item(33, 17, "敷高(HL)", "敷高HL=" + Level(SillOf(d.n)) + "(m)");
  d.Text(17, 13, "洪水吐");
  vb::String coefficient = "C2";
  if (d.screen) d.Text(8, 23, "堰の流量係数C2(一般にC2=1.8)", d.item);
  else coefficient = Value(Report(PondPrintOutletC2, d.n));
  // With C2 = 1.8, BL = 2 and H - HL = 0.25, the formula gives 1.8 × 2 × 0.125 = 0.45. It fits in
  // one text, so no pieces have to be joined.
  d.Rich(8, 26, "放流量Q=" + coefficient + "･BL･(H-HL)**1.5");
}

void PrintPondBottomSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x, vb::Single& y,
                          vb::Single& height, vb::Integer& facility) {
  Sheet d;
  if (!StartSheet(d, drawFlag, scale, x, y, height, facility, "穴無底(施設のない池底)のときの入力項目", "段目 穴無底(施設のない池底)")) return;
  d.Text(0, 4, "放流施設がなく、堀り込んだ池底を作る場合(ため池を");
  d.Text(0, 6, "兼用する場合等)に、最下段に使用し、池底の敷高設定");
  // The basin starts 2 units lower than on the weir sheets, which leaves room for the two lines of
  // explanation. The sill is the sheet's single input; there is no opening and no formula.
  d.Thick({{5, 8}, {8, 8}, {13, 18}, {23, 18}, {28, 8}, {31, 8}});
  d.Water(9.5, 26.5, 11, 20);
  d.Thin(27, 10, 35, 12);
  d.Thin(27, 10.5, 35, 12.5);
  d.Text(36, 13.5, "放流施設");
  d.Depth(7, 11, 18, "水位H(m)");
  d.Thin(25, 18, 30, 18);
  d.Item(32, 19, "池底の敷高(HL)", "敷高HL=" + Level(SillOf(d.n)) + "(m)");
  d.Text(17, 15, "ため池");
}

void PrintPumpSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x, vb::Single& y,
                    vb::Single& height, vb::Integer& facility) {
  Sheet d;
  if (!StartSheet(d, drawFlag, scale, x, y, height, facility, "ポンプのときの入力項目", "段目 ポンプ")) return;
  d.Text(0, 4, "ポンプはその敷高から作動開始し、停止敷高で停止する");
  // The orifice sheet's basin shifted 5 left and 4 down, to clear the explanation above and the
  // item texts on the right.
  d.Thick({{0, 10}, {3, 10}, {8, 20}, {18, 20}, {19.5, 17}, {22.5, 17}, {26, 10}, {29, 10}});
  d.Water(4.5, 24.5, 13, 10);
  print::PrintFilledRectangle(d.X(16), d.Y(19), d.X(18), d.Y(20), 0, 10);
  print::PrintFilledRectangle(d.X(16.5), d.Y(19), d.X(17.5), d.Y(10), 0, 10);
  d.Text(14, 9, "ポンプ");
  // For a pump the C1 array holds the pumping rate, and the height array further down holds the
  // stop level, not an opening.
  d.Item(23, 9, "ポンプ仕事量Qo(m3/s)", "ポンプ仕事量Qo=" + Rate(Report(PondPrintOutletC1, d.n)) + "(m3/s)", true);
  d.Depth(2, 13, 20, "  水位", d.item);
  d.Thin(20, 20, 24.5, 20);
  d.Item(25, 21, "ポンプ開始敷高HL", "開始敷高HL=" + Level(SillOf(d.n)) + "(m)");
  d.Thin(23, 17, 24.5, 17);
  d.Item(25, 18, "ポンプ停止敷高Hu", "停止敷高Hu=" + Level(Report(PondPrintOutletHeight, d.n)) + "(m)");
}

void PrintTwoTankPumpSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x, vb::Single& y,
                           vb::Single& height, vb::Integer& facility) {
  Sheet d;
  // The result can be ignored: with the flag check off, StartSheet always returns true.
  StartSheet(d, drawFlag, scale, x, y, height, facility, "ポンプのときの入力項目", "段目 ポンプ", false);
  d.Text(0, 4, "ポンプはその敷高から作動開始し、停止敷高で停止する");
  d.Thick({{8, 6}, {8, 16}, {15, 16}, {15, 9}});
  d.Thick({{15, 16}, {29.5, 16}, {29.5, 6}});
  d.Thin(6, 6, 8, 6);
  d.Text(2, 7, "HHWL");
  d.Water(8, 29.5, 8, 23);
  d.Text(9, 13, "調整漕");
  // drawFlag is the kind of the tank's first facility here: 2 draws a round opening, other values
  // a square one.
  if (drawFlag == 2) print::PrintFilledCircle(d.X(11.5), d.Y(15), d.s, 0, 6.28f, 2, 0, 0);
  else d.ThinBox(10.5, 14, 12.5, 16);
  d.Text(21, 13, "調節池");
  print::PrintFilledRectangle(d.X(16), d.Y(15), d.X(18), d.Y(16), 0, 10);
  print::PrintFilledRectangle(d.X(16.5), d.Y(15), d.X(17.5), d.Y(10), 0, 10);
  d.Text(15.5, 10, "ポンプ");
  // The pump of a two-tank pond is shown as entered.
  const int s = Stage(), c = Column(), n = d.n;
  // The rate, sill and stop level come from the input arrays, not from the print copies that
  // PrintPumpSheet reads. The sill array has no case index.
  d.Item(35, 8, "ポンプ仕事量Qo(m3/s)", "ポンプ仕事量Qo=" + Rate(Get(PondFacilityCoef, s, c, n, 1)) + "(m3/s)", true);
  d.Thin(30, 16, 33, 16);
  d.Item(35, 17, "ポンプ開始敷高HL", "開始敷高HL=" + Level(Get(PondSillHeight, s, c, n)) + "(m)");
  d.Thin(30, 12, 33, 12);
  d.Item(35, 13, "ポンプ停止敷高Hu", "停止敷高Hu=" + Level(Get(PondOutletHeight, s, c, n, 1)) + "(m)");
}

void PrintCircularOrificeSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x, vb::Single& y,
                               vb::Single& height, vb::Integer& facility) {
  Sheet d;
  if (!StartSheet(d, drawFlag, scale, x, y, height, facility, "円形オリフィスの入力項目", "段目 円形オリフィス")) return;
  const int s = Stage(), c = Column(), n = d.n;
  // A converted circle is calculated as an equivalent rectangle, which changes where the diameter
  // and sill are read and which formulas are shown.
  const bool converted = PondCircularOrifice(s, c) == 1;
  // After conversion the width array holds the rectangle's width, so the diameter must come from
  // its own array; without conversion the width is the diameter.
  const vb::Single r = converted ? Report(PondPrintOrificeDiameter, n) : Report(PondPrintOutletWidth, n);
  // The circle's own sill, chosen as in the facility list so that sheet and table agree.
  const double sill = converted ? Get(PondCalcSillHeight, s, c, n) : SillOf(n);
  OrificeOutline(d);
  OutletDetail(d);
  // A full circle of radius 1 sheet unit around (32, 12). It spans 11 to 13, the same range the R
  // dimension below measures.
  print::PrintCircleArc(d.X(32), d.Y(12), d.s, 0, 6.28f, PrintPenWidth, 0, 0);
  d.Thin(37, 13, 39, 13);
  d.Item(40, 14, "敷高(HL)", "敷高HL=" + Level(sill) + "(m)");
  d.Item(40, 11.5, "呑口断面径(R:直径)", "直径R=" + Value(r) + "(m)");
  d.Down(35, 11, 13, "   R", 2, d.item);
  d.Water(9.5, 29.5, 9, 15);

  if (d.screen) {
    d.Text(0, 21, "ｵﾘﾌｨｽの流量係数(C1)", d.item);
    // Converted, the formulas use the rectangle's DL and BL as on the rectangular sheet. Otherwise
    // they use the circle's area π(R/2)² and, for low water, a sum over thin strips.
    if (converted) {
      d.Root(d.X(25), 21, "Q=C1･DL･BL", "2g(H-HL-0.5･DL)");
      print::PrintTextAt(PrintGraphWidth, d.Y(21), 0, "(一般にC1=0.6)", 0, d.h, 0);
      d.Text(0, 25, "堰の流量係数(C2)", d.item);
      d.Rich(25, 25, "Q=C2･BL(H-HL)^^3/2  (一般にC2=1.8)");
    } else {
      const vb::String t3 = "Q=C1･π･(R/2)**2･";
      d.Rich(25, 21, t3);
      // The text before the root is drawn by Rich, so the root's start is estimated from its byte
      // count. The deduction of 7/4 of the text height pulls the root back towards the text; a
      // change to t3 calls for a new look at it.
      d.Root(static_cast<vb::Single>(d.x0 + 25 * d.s + d.Width(t3) - 7 * d.h / 4), 21, "", "2g(H-HL-0.5･R)");
      print::PrintRichTextAt(PrintGraphWidth, d.Y(21), 0, "  (HL+1.8･R≦H)", 0, d.h, 0);
      d.Text(0, 29, "微小ｵﾘﾌｨｽスの流量係数(C2)", d.item);
      const vb::String t4 = "Q=Σ(C2･BL･dZ･";
      d.Rich(25, 29, t4);
      d.Root(static_cast<vb::Single>(d.x0 + 25 * d.s + d.Width(t4)), 29, "", "2g･Z");
      print::PrintRichTextAt(PrintGraphWidth, d.Y(29), 0, ")  (H≦HL+R)", 0, d.h, 0);
      d.Rich(27, 34, "(微小ｵﾘﾌｨｽの集合で計算)");
    }
  } else {
    const vb::String c1 = Value(Report(PondPrintOutletC1, n)), c2 = Value(Report(PondPrintOutletC2, n));
    if (converted) {
      d.Root(d.X(0), 21, "放流量Q (HL+1.8･DL≦H) Q=" + c1 + "･DL･BL", "2g(H-HL-0.5･DL)");
      d.Rich(0, 25, "　　　  (H≦HL+1.2･DL) Q=" + c2 + "･BL(H-HL)^^3/2 ");
      d.Rich(0, 29, "　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似");
    } else {
      // The report's ranges for a true circle: with HL = 5 and R = 0.5 the strip sum holds up to
      // 5.5 and the orifice formula from 5.9, with a straight line between them.
      const vb::String t1 = "(HL+1.8･R≦H) Q=" + c1 + "･π･(R/2)**2･";
      d.Rich(0, 21, t1);
      d.Root(static_cast<vb::Single>(d.x0 + d.Width(t1) - 2 * d.h), 21, "", "2g(H-HL-0.5･R)");
      const vb::String t2 = "(H≦HL+R) Q=Σ(" + c2 + "･BL･dZ･";
      d.Rich(0, 26, t2);
      // Again an estimated start, here moved back by a fixed 2. The closing bracket below then
      // follows from PrintGraphWidth, so it must come right after this root.
      d.Root(static_cast<vb::Single>(d.x0 + d.Width(t2) - 2), 26, "", "2g･Z");
      print::PrintRichTextAt(PrintGraphWidth, d.Y(26), 0, ")", 0, d.h, 0);
      d.Rich(5, 30, "(微小ｵﾘﾌｨｽの集合で計算 BL:幅 dZ:高さ Z:水位-ｵﾘﾌｨｽ間の高さ)");
      d.Rich(0, 35, "(HL+R<H<HL+1.8･R) 直線近似");
    }
  }
  d.Depth(7, 9, 16, "  水位");
}

void PrintRectangularOrificeSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x,
                                  vb::Single& y, vb::Single& height, vb::Integer& facility) {
  Sheet d;
  if (!StartSheet(d, drawFlag, scale, x, y, height, facility, "矩形オリフィスの入力項目", "段目 矩形オリフィス")) return;
  RectangularOpening(d, 9.5, false);
  // This formula set has two ranges and no straight line between them: for HL = 10 and DL = 0.5
  // the change from the weir form to the orifice form comes at 10.5.
  if (MieFlowFormula == 1) {
    if (d.screen) {
      d.Text(0, 21, "オリフィスの流量係数(C1)", d.item);
      // These entries are codes: 9.0 lets C1 vary with hi/a and 9.9 fixes it at 0.85. They are the
      // values from 9 up that the facility list treats as a coefficient rule.
      d.Rich(0, 25, " C1=9.0を入力した場合 hi/aによりC1が変化");
      d.Rich(0, 29, " C1=9.9を入力した場合 C1=0.85(ﾍﾞﾙﾏｳｽ)固定");
    } else {
      d.Root(d.X(0), 21, "放流量Q (HL≦H≦HL+DL) Q=0.6･", "g");
      print::PrintRichTextAt(PrintGraphWidth, d.Y(21), 0, "･BL(H-HL)**1.5", 0, d.h, 0);
      // C1 stays a symbol in the report, as the facility may hold a rule code instead of a
      // coefficient.
      d.Root(d.X(0), 25, "　　　  (HL+DL＜H) Q=C1･DL･BL", "2g(H-HL-0.5･DL)");
    }
  } else {
    GeneralOrificeFormula(d);
  }
  d.Depth(7, 9, 16, "  水位");
}

void PrintTwoHeightOrificeSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x, vb::Single& y,
                                vb::Single& height, vb::Integer& facility) {
  Sheet d;
  if (!StartSheet(d, drawFlag, scale, x, y, height, facility, "静岡県富士市指導による雨降後のオリフィス高変更のときの入力項目",
                  "段目 静岡県富士市指導(雨降後のオリフィス高変更)"))
    return;
  // BL starts at row 7.5 to make room for the height after rain. This sheet shows the general
  // formulas whatever MieFlowFormula is.
  RectangularOpening(d, 7.5, true);
  GeneralOrificeFormula(d);
  d.Depth(7, 9, 16, "  水位");
}

void PrintConstantInfiltrationSheet(print::ReportTarget&, vb::Integer& drawFlag, vb::Single& scale, vb::Single& x,
                                    vb::Single& y, vb::Single& height, vb::Integer& facility) {
  Sheet d;
  if (!StartSheet(d, drawFlag, scale, x, y, height, facility, "浸透施設 浸透-一定量差引モデルの入力項目", "段目 一定量浸透差引モデル"))
    return;
  OrificeOutline(d);
  // Draws two downward arrows for the seepage, at 17 + 2k: 25 and 27. Both lie under the raised
  // step of the outline, between 24.5 and 27.5.
  for (int k = 4; k <= 5; ++k) {
    d.Thin(17 + 2 * k, 13, 17 + 2 * k, 16);
    d.Thin(17 + 2 * k, 16, 16 + 2 * k, 14);
    d.Thin(17 + 2 * k, 16, 18 + 2 * k, 14);
  }
  d.Thin(29, 13, 31, 13);
  d.Item(32, 14, "浸透施設敷高(HL)", "敷高HL=" + Level(SillOf(d.n)) + "(m)");
  // The C1 array holds the constant rate for this kind. The sheet shows no coefficient or opening,
  // since the rate does not depend on the head.
  d.Item(20, 19, "浸透量Qo(m3/s)", "浸透量Qo=" + Rate(Report(PondPrintOutletC1, d.n)) + "(m3/s)", true);
  d.Text(8, 27, "水頭(H)により浸透量が変化しない");
  d.Water(9.5, 29.5, 9, 15);
  d.Depth(7, 9, 16, "  水位");
}

}  // namespace reports
