// "越流堰の条件" of a lateral-overflow pond: the weir as entered, the distances and slopes of its
// reach, the overflow formulas with the trapezoidal-weir coefficients and the flap gate; then the
// channel chapter follows on the same page flow.
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/report_common.h"
#include "reports/report_layout.h"
#include "reports/weir_conditions.h"

namespace reports {

using namespace model;

namespace {

template <typename T>
vb::String Fmt(T v, const char* mask) {
  return vb::Format(v, mask);
}

// Fills heading rows 1 and 2 of the shared page table. The number column has no unit, so its cell
// is set to blank rather than left with whatever it held before.
void ThreeColumnHeadings(const char* a, const char* b, const char* c, const char* unitB, const char* unitC) {
  PrintTableCells(1, 1) = a;
  PrintTableCells(1, 2) = b;
  PrintTableCells(1, 3) = c;
  PrintTableCells(2, 1) = "";
  PrintTableCells(2, 2) = unitB;
  PrintTableCells(2, 3) = unitC;
}

// Lists the sections above the weir's downstream end, with distances counted from that end. With
// 12 sections and the end at section 4 there are 8 rows, for sections 5 to 12; if section 4 lies
// at 100 m and section 5 at 120 m, row 1 shows 20.000.
void PrintDistanceTable(print::ReportTarget& t, int s, int c) {
  const int end = Get(PondWeirDownstreamSection, s, c);
  const int rows = vb::CInt(Get(PondChannelSectionCountCopy, s, c, 1) - end);
  // When the weir ends at or beyond the last section there is nothing to list, and the headings
  // are left out too.
  if (rows <= 0) return;
  WeirTableFlow flow(t, 4.0f, PrintLeftX + 12, [] { ThreeColumnHeadings("番  号", " 距離(L) ", " 勾配(ir) ", "(m)", ""); });
  const double origin = Get(PondCalcSectionDistance, s, c, 1, end);
  // The end section itself would stand at distance 0, so the list starts one section after it.
  for (int i = 1; i <= rows; ++i) {
    const int j = i + end;
    const int row = flow.NextRow();
    PrintTableCells(row, 1) = Fmt(i, "##0");
    PrintTableCells(row, 2) = Fmt(Get(PondCalcSectionDistance, s, c, 1, j) - origin, "###0.000");
    PrintTableCells(row, 3) = "1/" + Fmt(Get(PondCalcSectionExtra, s, c, 1, j), "####0.0");
    // The last row is flushed whether or not room is left, an earlier row only when the page is
    // full; the flag tells Flush which of the two it is.
    if (i == rows || !flow.Room()) flow.Flush(i == rows);
  }
  flow.Finish(4.0f);
}

// The explanation and the tilt level are printed even when the gate has no level and discharge
// rows; only the table depends on the row count.
void PrintFlapGate(print::ReportTarget& t, int s, int c) {
  ReserveLines(t, 15, -2);
  PrintCurrentLine += 2;
  ConditionsLine("○転倒ゲートの水位・流量（越流堰下流端）", 4);
  PrintIndentedWrappedNote("転倒ゲートを設けた場合、河道水位が越流堰天端を越えても、横越流計算を行わず、河道水位が、転倒ゲートの転倒"
                           "水位となったときに堰が転倒して越流堰天端高での横越流計算を行うものとする。(No1は、越流堰下流端の敷高)",
                           6, 6);
  PrintCurrentLine += 2;
  ConditionsLine(vb::Space(6) + "転倒水位（越流堰下流端）=" + Fmt(Get(PondTiltGateLevel, s, c, 1), "##0.000") + "(m)", 4);
  PrintCurrentLine += 1;
  const int rows = vb::CInt(Get(PondSecondHqRows, s, c, 1));
  if (rows <= 0) return;
  // Measured from the paper's edge, not from the left margin.
  WeirTableFlow flow(t, 4.0f, 30, [] { ThreeColumnHeadings(" No ", " 水 位 Ho ", " 流 量 Qo ", "(m)", "(m3/s)"); });
  for (int i = 1; i <= rows; ++i) {
    const int row = flow.NextRow();
    PrintTableCells(row, 1) = Fmt(i, "##0");
    PrintTableCells(row, 2) = Fmt(Get(PondSecondHqLevel, s, c, 1, i), "##0.000");
    PrintTableCells(row, 3) = Fmt(Get(PondSecondHqDischarge, s, c, 1, i), "###0.000");
    if (i == rows || !flow.Room()) flow.Flush(i == rows);
  }
  flow.Finish(4.0f);
}

}  // namespace

// The weir and channel chapters are numbered after the chapters the pond's data give.
vb::String LateralConditionsNumber(int s, int c, int offset) {
  // Rain inflow raises the number by two and outlets raise it by one, from a base of 1: outlets
  // alone give (2), rain alone (3), both (4). The offset is added last, so both with an offset of
  // 1 give (5).
  const bool rain = Get(PondChannelInflowMethod, s, c) == 1;
  const int n = (Get(PondHasOutlets, s, c) == 1 ? (rain ? 4 : 2) : (rain ? 3 : 1)) + offset;
  return "(" + vb::Format(static_cast<double>(n), "0") + ")";
}

}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

// Works on the pond at CurrentStage and CurrentColumn, which must be set before the call. Lines
// are reserved per block and PrintCurrentLine is stepped by hand, so a line added to a block needs
// its own step and a look at the number reserved.
void PrintOverflowWeirConditions(ReportTarget& t) {
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn;
  reports::ReserveLines(t, 8, -2);
  PrintCurrentLine += 2;
  reports::ConditionsLine(vb::Space(2) + reports::LateralConditionsNumber(s, c, 0) + "越流堰の条件", 4);
  PrintCurrentLine += 1;
  reports::ConditionsLine(vb::Space(4) + "○堰延長　　　　 L=" + reports::Fmt(Get(PondSideWeirWidth, s, c), "##0.000") + "(m)", 4);
  PrintCurrentLine += 1;
  reports::ConditionsLine(vb::Space(4) + "○最下流端敷高  Hc=" + reports::Fmt(Get(PondSideWeirCrestHeight, s, c), "##0.000") + "(m)", 4);
  PrintCurrentLine += 1;
  // With choice 1 the slope follows the channel, so words are printed and the stored inverse slope
  // is not read.
  reports::ConditionsLine(vb::Space(4) + "○縦断勾配" +
                              (Get(PondSideWeirSlopeChoice, s, c) == 1
                                   ? vb::String("(河道勾配と同じ)")
                                   : " ir=(1/" + reports::Fmt(Get(PondSideWeirSlopeInv, s, c), "####0.0") + ")"),
                          4);
  reports::PrintIndentedWrappedNote("距離L(m)は堰下流端(起点:L=0)から上流端に向かっての距離(前の距離からその距離迄が右の勾配)", 6, 6);
  reports::ReserveLines(t, 10, 0);
  reports::PrintDistanceTable(t, s, c);

  reports::ReserveLines(t, 4, -1);
  PrintCurrentLine += 1;
  reports::ConditionsLine(vb::Space(4) + "○越流堰のﾌﾙｰﾄﾞ数 Fr=" + reports::Fmt(Get(PondSideWeirFroude, s, c), "0.00"), 4);
  PrintCurrentLine += 1;
  reports::ConditionsLine(vb::Space(4) + "○流速水頭の補正係数=" + reports::Fmt(Get(PondSideWeirVelocityCoef, s, c), "0.00"), 4);

  reports::ReserveLines(t, 10, -1);
  PrintCurrentLine += 1;
  reports::ConditionsLine(vb::Space(4) + "○越流計算公式と係数", 4);
  reports::PrintOverflowFormulas({vb::Space(6) + "1)完全越流　" + vb::Space(3), vb::Space(6) + "2)不完全越流" + vb::Space(3),
                                  vb::Space(6) + "3)潜り越流　" + vb::Space(3), 4.0f, 4.0f, true});

  reports::ReserveLines(t, 10, -2);
  PrintCurrentLine += 2;
  reports::ConditionsLine(vb::Space(8) + "台形堰の流量係数", 4);
  // One choice decides both the coefficient table and, further down, whether the face slope line
  // appears.
  const vb::Integer choice = Get(PondSideWeirCoefChoice, s, c);
  reports::FillWeirCoefficientTable(choice);
  {
    vb::Single x = PrintLeftX + 16, size = PrintOrientation == 1 ? 3.0f : 4.0f, rule = 0;
    vb::Integer pitch = 0;
    PrintTableFontSize = size;
    print::PrintPageTable(x, size, rule, pitch);
  }
  // The step past the table is a fixed six lines and does not follow the table's row count, so a
  // taller table needs a larger step here.
  PrintCurrentLine += 6;
  // Choice 4 prints no face slope line, and the notes then move up by one line.
  if (choice != 4) {
    PrintCurrentLine += 1;
    reports::ConditionsLine(vb::Space(11) + reports::WeirFaceSlopeText(s, c), 4);
  }
  PrintCurrentLine += 1;
  reports::ConditionsLine(vb::Space(11) + "※1 W:堰高さ ※2 アンダーラインは、計算使用Ｃａｓｅ", 4);

  if (Get(PondSecondHqChoice, s, c) == 1) reports::PrintFlapGate(t, s, c);
  reports::PrintChannelConditions(t);
}

}  // namespace print
