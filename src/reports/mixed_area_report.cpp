// The simple-method chapter for a catchment of infiltration-treated and direct-runoff areas: the
// design conditions, whether a pond is needed, the volume per area and the case without the
// infiltration facilities. Every value is the mixed-area calculation's, as the model holds it.
#include <algorithm>
#include <cmath>

#include "model/factor_text.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/pagemodel/print_target.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/conditions_chapter.h"
#include "reports/report_common.h"
#include "reports/simple_method_lines.h"
#include "reports/simple_method_sheets.h"

namespace print {

using namespace model;
using reports::ReserveLines;
using reports::simple::Advance;
using reports::simple::FacilityInfiltrations;
using reports::simple::FacilityInfiltrationTotals;
using reports::simple::FacilityUnitsAndCounts;
using reports::simple::Fraction;
using reports::simple::FractionAtEnd;
using reports::simple::Line;
using reports::simple::LineY;
using reports::simple::Padded;
using reports::simple::Plain;
using reports::simple::RichAtEnd;
using reports::simple::RichLine;
using reports::simple::RootFraction;
using reports::simple::TextAtEnd;
using vb::Space;
using vb::Single;
using vb::String;

namespace {

// Writes the mixed-area chapter: conditions, pond check, required volumes and a comparison without
// infiltration. The results come from the model's globals and are set into formulas here, with
// hardly any recalculation. Most helpers print at the current line and Advance moves it; a formula
// is built from parts, each starting where PrintGraphWidth and PrintGraphHeight say the last one
// ended. ReserveLines comes before a block to keep it on one page. The chapter stops early when no
// pond is needed or an area has no adopted root.
bool Landscape() { return PrintOrientation == 2; }
// Square metres to hectares with four decimals: 12345 m2 becomes 1.2345.
String Ha(double m2) { return Plain(m2 / 10000, "###0.0000"); }


// The forms of the intensity formula: a/(t^k + b), a/(t + b)^k (criterion 0), a/(√t + b)^k.
bool BracketForm() { return SimpleIntensityStandard == 1 && SimpleCriterion == 0; }
// Other values of the standard have no formula to print, and the helpers below then leave it out.
bool KnownForm() { return SimpleIntensityStandard >= 0 && SimpleIntensityStandard <= 2; }
// The sign is written apart from the figure, and BText therefore drops it: b = -2.5 prints as " -"
// followed by 2.5.
String BSign() { return SimpleRainB < 0 ? " -" : " +"; }
// b with the digits it holds, a factor of every intensity the sheet prints.
String BText() { return model::FactorText(std::fabs(SimpleRainB), FormulaBFormat); }
String AText() { return Plain(SimpleRainA, "#####0.000"); }

// r = a/(...) in symbols at the current line; `time` is the symbol of the duration.
void SymbolicIntensity(ReportTarget& t, const String& lhs, const String& time) {
  const Single y = LineY();
  if (SimpleIntensityStandard == 2) {
    RootFraction(t, PrintLeftX, y, lhs, "(", time, "+ b)**n/m", "a");
  } else if (KnownForm()) {
    // The power form also serves standard 1 when the criterion is not 0, because BracketForm needs
    // both.
    Fraction(t, PrintLeftX, lhs, "a", BracketForm() ? "(" + time + " + b)**n/m" : time + "**n/m + b");
  }
  // Keeps the height of this line, so that NumericIntensity can put the figures to the right of
  // the symbols.
  PrintGraphHeight = y;
}

// The intensity part with a and b substituted at (x, y): `time` is the duration's text, `gap`
// stands before the sign of b, and the root form writes `radicand` under the root and `tailLead`
// before the sign. False when the form is unknown and nothing was printed.
bool NumericIntensity(ReportTarget& t, Single x, Single y, const String& lhs, const String& a, const String& time,
                      const String& gap, const String& radicand, const String& tailLead) {
  // This text is prepared by SetSimpleExponentTexts, which the chapter calls before anything is
  // printed.
  const String exponent = SimpleExponentText;
  if (SimpleIntensityStandard == 2) {
    RootFraction(t, x, y, lhs, "(", radicand, tailLead + BSign() + BText() + ")^^" + exponent, a);
    return true;
  }
  if (!KnownForm()) return false;
  // The two forms differ in what the exponent covers: for a time of 10 and b = 3.5 the bracket
  // form raises 10 + 3.5, the other raises 10 and then adds 3.5.
  const String den = BracketForm() ? "(" + time + gap + BSign() + BText() + ")^^" + exponent
                                   : time + "^^" + exponent + gap + BSign() + BText();
  PrintFractionFormula(t, x, y, lhs, a, den, 4);
  // Leaves the height on the formula's line, where callers add further fractions or the result.
  PrintGraphHeight = y;
  return true;
}

// ri = a/(...) in symbols and with a and b, the duration kept as the symbol ti.
void IntensityFormula(ReportTarget& t) {
  // Also skips the extra line for the root form, so an unknown standard takes no space here.
  if (!KnownForm()) return;
  SymbolicIntensity(t, Space(5) + "ri= ", "ti");
  NumericIntensity(t, PrintGraphWidth, PrintGraphHeight, " = ", AText(), "ti", " ", "ti", "");
  if (SimpleIntensityStandard == 2) Advance(1);  // the root form is a line taller
}

void EndOfChapter(ReportTarget& t) {
  vb::Integer mode = 1;
  // Without the table per time step the page gets its number and stays open; with it, the page is
  // ended and the duration-volume table follows.
  if (SimplePrintPerPitch != 1) {
    PrintPageNumber(mode);
    return;
  }
  reports::EndPage(t);
  reports::PrintDurationVolumeTable(t);
}

// ---- 1. design conditions ----

bool RowShown(long i) {
  // A row needs zone 1 or 2 and both an area and a runoff coefficient above 0. The fill loops test
  // this before they write a row.
  return (SimpleRowZone(i) == 1 || SimpleRowZone(i) == 2) && SimpleComboArea(i) > 0 && SimpleRowRunoffCoef(i) > 0;
}

// Sets three row groups, heading, body and closing rows, and prints them. It does not move the
// current line, so callers advance by the sum of the three.
void PrintTable(Single leftOffset, long head, long rows, long closing) {
  PrintTableFontSize = 4;
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = static_cast<vb::Integer>(head);
  PrintTableGroupRows(2) = static_cast<vb::Integer>(rows);
  PrintTableGroupRows(3) = static_cast<vb::Integer>(closing);
  Single left = PrintLeftX + leftOffset, size = PrintTableFontSize, rule = 0;
  vb::Integer pitch = 0;
  PrintPageTable(left, size, rule, pitch);
}

// Columns 1 and 2 of the body rows and the three closing rows' names; `withTotals` adds the
// areas and coefficients in columns 3 and 4.
void FillAreaColumns(long rows, bool withTotals, long closing) {
  for (long i = 1; i <= rows; ++i) {
    if (!RowShown(i)) continue;
    PrintTableCells(3 + i, 1) = SimpleRowZone(i) == 1 ? "浸透" : "直接";
    PrintTableCells(3 + i, 2) = SimpleFacilityNames(i);
    if (withTotals) {
      PrintTableCells(3 + i, 3) = Padded(SimpleComboArea(i), "#######0");
      PrintTableCells(3 + i, 4) = Padded(SimpleRowRunoffCoef(i), "0.000");
    }
  }
  const char* names[3] = {"浸透処理区域計", " 直接流出域計 ", "      計     "};
  const double areas[3] = {SimpleInfilArea, SimpleDirectArea, SimpleComboAreaTotal};
  const double coefs[3] = {SimpleInfilAreaRunoffCoef, SimpleDirectAreaRunoffCoef, SimpleMixedRunoffCoef};
  // With closing = 2 the overall total is dropped and only the two zone rows are named.
  for (long k = 0; k < closing; ++k) {
    PrintTableCells(rows + 4 + k, 2) = names[k];
    if (withTotals) {
      PrintTableCells(rows + 4 + k, 3) = Padded(areas[k], "#######0");
      PrintTableCells(rows + 4 + k, 4) = Padded(coefs[k], "0.000");
    }
  }
}

// As wide as the closing rows' names ("浸透処理区域計"), which then print at the table's size.
constexpr const char* kLandUseHeading = "   土地利用   ";

void AreaHeadings() {
  const char* h[3][4] = {{"流域 ", kLandUseHeading, "  面積   ", "流出係数"}, {"", "", "Ai(m2)", "fi"}, {"", "", "", ""}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) PrintTableCells(r + 1, c + 1) = h[r][c];
}

void SubAreaTables(ReportTarget& t) {
  // Keeps the count within the arrays; a negative count becomes 0 and leaves just the heading and
  // closing rows.
  const long rows = std::clamp<long>(SimpleCombinedRows, 0, kSimpleRows);
  const String totals = FacilityInfiltrationTotals();
  if (Landscape()) {
    ReserveLines(t, static_cast<int>(3 + rows + 3), 0);  // a table never runs past the foot
    AreaHeadings();
    PrintTableCells(1, 5) = "         単位設計浸透量(Qi)と設置数量(Ni)        ";
    PrintTableCells(2, 5) = "浸透ます     浸透ﾄﾚﾝﾁ等     浸透舗装等";
    PrintTableCells(3, 5) = "  (m3/hr･個)  (個) (m3/hr･m)   (m) (m3/hr･m2)   (m2)";
    PrintTableCells(1, 6) = "             設計浸透量(Qi×Ni)           ";
    PrintTableCells(2, 6) = "浸透ます  浸透ﾄﾚﾝﾁ等 浸透舗装等　　 計";
    PrintTableCells(3, 6) = "  (m3/hr)    (m3/hr)     (m3/hr)    (m3/hr)";
    FillAreaColumns(rows, true, 3);
    for (long i = 1; i <= rows; ++i) {
      if (!RowShown(i) || SimpleRowZone(i) != 1) continue;
      PrintTableCells(3 + i, 5) = FacilityUnitsAndCounts(i);
      PrintTableCells(3 + i, 6) = FacilityInfiltrations(i);
    }
    // The facility total goes on the first closing row, the one for the infiltration zone, since
    // only zone 1 rows have facilities.
    PrintTableCells(rows + 4, 6) = totals;
    PrintTable(4, 3, rows, 3);
    Advance(static_cast<int>(3 + rows + 3));
    return;
  }

  // In portrait the columns are split over two tables: areas with unit values and counts first,
  // then the design infiltration. One more line is reserved than the rows need, as a gap between
  // them.
  ReserveLines(t, static_cast<int>(3 + rows + 3 + 1), 0);
  AreaHeadings();
  PrintTableCells(1, 5) = "          単位設計浸透量(Q)と設置数量(N)         ";
  PrintTableCells(2, 5) = "浸透ます     浸透ﾄﾚﾝﾁ等     浸透舗装等";
  PrintTableCells(3, 5) = "  (m3/hr･個)  (個) (m3/hr･m)   (m) (m3/hr･m2)  (m2) ";
  FillAreaColumns(rows, true, 3);
  for (long i = 1; i <= rows; ++i)
    if (RowShown(i) && SimpleRowZone(i) == 1) PrintTableCells(3 + i, 5) = FacilityUnitsAndCounts(i);
  PrintTable(5, 3, rows, 3);
  // The second table uses column 3 for other content, and the areas and coefficients of the first
  // would otherwise show through.
  ClearPageTable();
  Advance(static_cast<int>(3 + rows + 3 + 1));

  ReserveLines(t, static_cast<int>(3 + rows + 2), 0);
  PrintTableCells(1, 1) = "流域 ";
  PrintTableCells(1, 2) = kLandUseHeading;
  PrintTableCells(1, 3) = "               設計浸透量(Q×N)              ";
  PrintTableCells(2, 3) = "浸透ます  浸透ﾄﾚﾝﾁ等 浸透舗装等　　 計";
  PrintTableCells(3, 3) = "  (m3/hr)    (m3/hr)     (m3/hr)    (m3/hr)";
  FillAreaColumns(rows, false, 2);
  for (long i = 1; i <= rows; ++i)
    if (RowShown(i) && SimpleRowZone(i) == 1) PrintTableCells(3 + i, 3) = FacilityInfiltrations(i);
  PrintTableCells(rows + 4, 3) = totals;
  PrintTable(5, 3, rows, 2);
  Advance(static_cast<int>(3 + rows + 2));
}

// Prints Fc as hourly infiltration spread over the area: 12 m3/hr × 1000 over 0.8 × 5000 m2 gives
// 3 mm/hr. The coefficient enters the figures only when SimpleFcFormula is 1. The result itself is
// the stored SimpleFc.
void InfiltrationIntensity(ReportTarget& t) {
  Advance(2);
  Fraction(t, PrintLeftX, Space(3) + "浸透降雨強度　Fc(mm/hr)=", "総浸透量(m3/hr)×1000", "f1×集水面積(m2)");
  const String area = Plain(SimpleInfilArea, "#######0");
  FractionAtEnd(t, " = ", Plain(SimpleInfilTotal, "#####0.000  ") + "×1000",
            SimpleFcFormula == 1 ? Plain(SimpleInfilAreaRunoffCoef, "0.000") + "×" + area : area);
  const String fc = Plain(SimpleFc, "####0.000") + " (mm/hr)";
  if (Landscape()) {
    TextAtEnd(" = " + fc);
  } else {
    Advance(2);
    Line(Space(26) + "= " + fc);
    Advance(1);
  }
  // Makes room for the next block before its gap is added. The -2 is matched by the Advance(2)
  // that follows, and this pair recurs through the chapter.
  ReserveLines(t, 6, -2);
  Advance(2);
}

// Sets Z as a figure under the symbol rc. The factor 1/360 turns mm/hr times hectares into m3/s:
// 36 mm/hr on 10 ha is 1 m3/s.
void VolumeFormula(ReportTarget& t, const String& lhs, const String& tail) {
  Fraction(t, PrintLeftX, Space(5) + lhs, "rc", Plain(SimpleZ, "0.00"));
  FractionAtEnd(t, tail, "1", "360");
}

void HydrologicalConditions(ReportTarget& t) {
  Line("(2) 水文水理等の条件");
  Advance(2);
  Line(Space(2) + "1) 必要調節容量算定式");
  Advance(2);
  Line(Space(4) + "V = V1 + V2   ");
  ReserveLines(t, 6, -2);
  Advance(2);
  Line(Space(4) + "○浸透施設と貯留施設を併用した場合");
  Advance(2);
  // Only V1 subtracts Fc, because the direct-runoff area has no infiltration to take off.
  VolumeFormula(t, "V1=(ri-", " -Fc)×60×t1×f1×A1×");
  ReserveLines(t, 6, -2);
  Advance(2);
  Line(Space(4) + "○貯留施設のみの場合");
  Advance(2);
  VolumeFormula(t, "V2=(ri-", ")×60×t2×f2×A2×");
  ReserveLines(t, 6, -2);
  Advance(2);
  Line(Space(2) + "2) 降雨強度式");
  Advance(2);
  IntensityFormula(t);
  ReserveLines(t, 6, -2);
  Advance(2);
  Line(Space(2) + "3) 降雨継続時間" + Padded(SimpleDurationMinutes, "####0") + "分");
  Advance(2);
  Line(Space(2) + "4) 洪水到達時間 tc=" + Padded(SimpleArrivalPitchMinutes, "##0") + "分");
  Advance(2);
  RichLine(Space(2) + "5) 下流許容放流量 Qc=" + Padded(SimpleAllowableDischarge, "##0.0000") + " (m3/s)");
}

// In landscape the list stands 100 to the right, from the top of the page, beside the text already
// there. In portrait it goes below the text and needs its own room.
void ConditionSymbols(ReportTarget& t) {
  Single x = PrintLeftX + 100;
  Single first = 0;
  if (!Landscape()) {
    ReserveLines(t, 12, -1);
    first = PrintCurrentLine + 1;
    x = PrintLeftX + 10;
  }
  const String lines[11] = {
      "V :必要調節容量 (m3)",
      "V1,V2 :浸透処理区域及び直接流出域からの流入に対応する必要調節容量 (m3)",
      "f1 :浸透処理区域の流出係数",
      "f2 :直接流出域の流出係数",
      "A1 :浸透処理区域の流域面積(ha)",
      "A2 :直接流出域の流域面積(ha)",
      "ri :降雨強度曲線のt1､t2における平均降雨強度(mm/hr)",
      "rc :下流許容放流量Qcに対応する浸透処理区域及び直接流出域での降雨強度(mm/hr)",
      "t1,t2 :浸透処理区域及び直接流出域の最大容量を与える時間 (" + SimpleDurationUnitText + ")",
      "Fc :浸透量(降雨換算)(mm/hr)",
      "a,b,n,m :降雨強度曲線式の定数"};
  for (int k = 0; k < 11; ++k) {
    // Positions are worked out from first rather than by advancing, so the current line stays put
    // while the list is drawn.
    const Single y = PrintTopY + 5 * (first + 1 + static_cast<Single>(k));
    if (k < 2)
      PrintRichTextAt(x, y, 0, lines[k], 0, 4, 0);
    else
      PrintTextAt(x, y, 0, lines[k], 0, 4, 0);
  }
  // Moves the text below the list unless it is already lower down, as it can be in landscape.
  if (PrintCurrentLine < first + 11) PrintCurrentLine = first + 12;
}

void DesignConditions(ReportTarget& t) {
  const char* intro[4] = {"浸透処理区域と直接流出域が混在する場合の簡易式による必要調節容量を計算する。",
                          "まず、浸透施設の設計浸透量、浸透降雨強度等及び与えられた条件の整理を行い、",
                          "下流許容放流量の値まで浸透処理できるか、つまり、調整池が必要性を確認し、",
                          "もし、調整池が必要であれば、必要調節容量計算を行う。"};
  for (int k = 0; k < 4; ++k) {
    Line(intro[k]);
    Advance(k < 3 ? 1 : 2);
  }
  Line(Padded(PrintSectionNumber, "0") + ". 設計条件");
  Advance(2);
  Line("(1) 浸透処理区域及び直接流出域の諸元");
  Advance(1);
  // The tables below write only the cells of shown rows, so text left from an earlier table must
  // go first.
  ClearPageTable();
  SubAreaTables(t);
  InfiltrationIntensity(t);
  HydrologicalConditions(t);
  ConditionSymbols(t);
}

// ---- 2. is a pond needed ----

String FlowText(double q) { return Plain(q, "####0.000"); }

// Sets out f × r × A / 360 with the area in hectares: 0.8 × 90 × 1.5 / 360 = 0.3 m3/s. The result
// q is passed in, not worked out here.
void ZoneFlowFraction(ReportTarget& t, const String& lhs, const String& symbols, Single f, double area, double q) {
  Fraction(t, PrintLeftX, Space(5) + lhs, symbols, "360");
  FractionAtEnd(t, " = ", Plain(f, "0.000") + "×" + FlowText(SimpleArrivalIntensity) + "×" + Plain(area / 10000, " ###0.0000"), "360");
  RichAtEnd(" = " + FlowText(q) + " (m3/s)");
}

void NecessityOfPond(ReportTarget& t) {
  ReserveLines(t, 19, -2);
  Advance(1);
  DrawingOnPrinter = 1;
  Single y = LineY();
  PrintRunoffSystemDiagram(y);
  // Carries the text past the diagram, which was drawn from the y of the line before.
  Advance(20);

  ReserveLines(t, 18, -2);
  PrintSectionNumber += 1;
  Advance(2);
  Line(Padded(PrintSectionNumber, "0") + ". 調整池の必要性の確認");
  Advance(2);
  Line("(1) 浸透施設を設置する場合");
  Advance(2);
  const Single tc = SimpleArrivalPitchMinutes;
  // The hours are added only when the formula's time unit is 60 minutes: 30 minutes then also
  // reads 0.500 hours.
  const String tail = SimpleTiUnitFactor != 60 ? ")" : " = " + Padded(tc / 60.0, "####0.000") + "時間)";
  RichLine(Space(2) + "1) 浸透処理区域の流量 Qi(m3/s)  (t=" + Padded(tc, "###0") + "分" + tail);
  Advance(2);
  ZoneFlowFraction(t, "Qi= ", "f1×r×A1", SimpleInfilAreaRunoffCoef, SimpleInfilArea, SimpleOutflow1);
  Advance(2);

  SymbolicIntensity(t, Space(5) + " r= ", "t");
  // The factor divides the arrival time, so it must be above 0. With a factor of 60, 30 minutes
  // enter the formula as 0.500.
  if (SimpleTiUnitFactor > 0 && KnownForm()) {
    const String time = Plain(static_cast<double>(tc) / SimpleTiUnitFactor, "####0.000");
    NumericIntensity(t, PrintGraphWidth, PrintGraphHeight, " = ", AText(), time, " ", time, "");
    if (SimpleIntensityStandard == 2) Advance(1);
    // Uses the saved height, so the result stays on the formula's line even after the extra
    // advance for the root form.
    PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, " = " + FlowText(SimpleArrivalIntensity), 0, 4, 0);
  }

  ReserveLines(t, 8, -2);
  Advance(2);
  RichLine(Space(2) + "2) 浸透処理効果 Qo1(m3/s) {浸透量 Ir(m3/s)}");
  Advance(2);
  Fraction(t, PrintLeftX, Space(5) + "Ir= ", "fc×A1", "360");
  FractionAtEnd(t, " = ", FlowText(SimpleFc) + "×" + Plain(SimpleInfilArea / 10000, " ###0.0000"), "360");
  RichAtEnd(" = " + FlowText(SimpleInfilFlow) + " (m3/s)");
  Advance(2);
  // SimpleOutflow1 is the flow before infiltration and SimpleOutflow2 what remains after it.
  // SimpleOutflow3 is the direct-runoff flow, and SimpleOutflow4 the sum of the last two.
  RichLine(Space(5) + "Qo1= Qi - Ir = " + FlowText(SimpleOutflow1) + " - " + FlowText(SimpleInfilFlow) + " = " +
       FlowText(SimpleOutflow2) + " (m3/s)");
  ReserveLines(t, 6, -2);
  Advance(2);
  RichLine(Space(2) + "3) 直接流出域からの流量 Qo2(m3/s)");
  Advance(2);
  ZoneFlowFraction(t, "Qo2= ", "f2×r×A2", SimpleDirectAreaRunoffCoef, SimpleDirectArea, SimpleOutflow3);

  // The comparison sign and the verdict both follow this flag; the flows are not compared again
  // here. The chapter's later decision to stop reads the same flag.
  const bool needed = SimplePondNeeded == 1;
  ReserveLines(t, 6, -2);
  Advance(2);
  RichLine(Space(2) + "4) 地区末端の流量  Qo(m3/s)");
  Advance(2);
  RichLine(Space(5) + "Qo=Qo1+Qo2 = " + FlowText(SimpleOutflow2) + " + " + FlowText(SimpleOutflow3) + " = " +
       FlowText(SimpleOutflow4) + " (m3/s) " + (needed ? "＞ (許容放流量)" : "≦ (許容放流量)") +
       Plain(SimpleAllowableDischarge, " ####0.000") + " (m3/s)");
  Advance(2);
  Line(Space(5) + (needed ? "末端流量が、許容放流量より大きので、調整池の併用について検討する。"
                           : "末端流量≦許容放流量を満たすので、末端の調整池は必要ない。"));

  ReserveLines(t, 8, -2);
  Advance(2);
  Line("(2)（参考）浸透施設を設置しない場合");
  Advance(2);
  RichLine(Space(2) + "1) 浸透処理区域の流量 Qo1(m3/s)");
  Advance(2);
  // Without the facilities nothing is taken off, so the unreduced SimpleOutflow1 appears as Qo1
  // and the total has its own stored value.
  ZoneFlowFraction(t, "Qo1= ", "f1×r×A1", SimpleInfilAreaRunoffCoef, SimpleInfilArea, SimpleOutflow1);
  ReserveLines(t, 6, -2);
  Advance(2);
  RichLine(Space(2) + "2) 直接流出域からの流量 Qo2(m3/s)");
  Advance(2);
  ZoneFlowFraction(t, "Qo2= ", "f2×r×A2", SimpleDirectAreaRunoffCoef, SimpleDirectArea, SimpleOutflow3);
  ReserveLines(t, 4, -2);
  Advance(2);
  RichLine(Space(2) + "3) 地区末端の流量 Qo(m3/s)");
  Advance(2);
  RichLine(Space(5) + "Qo= Qo1 + Qo2 = " + FlowText(SimpleOutflow1) + " + " + FlowText(SimpleOutflow3) + " = " +
       FlowText(SimpleDistrictOutflowNoFacility) + " (m3/s)");
}

// ---- 3. the required volume ----

void CalculationConditions(ReportTarget& t) {
  Advance(2);
  Line(Space(1) + "(1) 計算条件");
  Advance(2);
  Line(Space(2) + "○流域面積及び流出係数");
  // Removes what the sub-area tables left, since this table fills just three rows of four columns.
  ClearPageTable();
  const String cells[3][4] = {
      {Space(10), " 浸透処理区域 ", "  直接流出域  ", "   合　　計   "},
      {"面積(ha)", "A1= " + Ha(SimpleInfilArea), "A2= " + Ha(SimpleDirectArea), " A= " + Ha(SimpleComboAreaTotal)},
      {"流出係数", Padded(SimpleInfilAreaRunoffCoef, "0.000"), Padded(SimpleDirectAreaRunoffCoef, "0.000"),
       Padded(SimpleMixedRunoffCoef, "0.000")}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) PrintTableCells(r + 1, c + 1) = cells[r][c];
  // One row in each of the three groups, which is why the text then moves down by 3.
  PrintTable(8, 1, 1, 1);
  Advance(3);

  ReserveLines(t, 8, -2);
  Advance(2);
  RichLine(Space(2) + "○下流許容放流量 Qc= " + Plain(SimpleAllowableDischarge, "##0.0000") + " (m3/s)");
  Advance(2);
  Line(Space(2) + "○降雨強度曲線のt1､t2における平均降雨強度 ri(mm/hr)");
  Advance(2);
  IntensityFormula(t);

  ReserveLines(t, 9, -2);
  Advance(2);
  Line(Space(2) + "○下流許容放流量Qcに対応する浸透処理区域及び直接流出域での降雨強度 rc(mm/hr)");
  Advance(2);
  Fraction(t, PrintLeftX, Space(5) + "rc= ", "360×Qc", "f×A");
  // The allowable discharge turned back into an intensity over the whole area: Qc = 0.5, f = 0.8
  // and A = 3 ha give 180 / 2.4 = 75 mm/hr.
  FractionAtEnd(t, " = ", "360×" + Plain(SimpleAllowableDischarge, "##0.0000"),
            Plain(SimpleMixedRunoffCoef, "0.000") + "×" + Ha(SimpleComboAreaTotal));
  TextAtEnd(" = " + Plain(SimpleAreaRc(1), "##0.000") + " (mm/hr)");
  Advance(2);
  Line(Space(2) + "○浸透量(降雨換算) Fc(mm/hr)");
  Advance(2);
  Line(Space(5) + "Fc= " + Plain(SimpleFc, "####0.000") + " (mm/hr)");
}

// The printed formulas already hold one factor of 60, for minutes to seconds. With unit 2 the time
// is in hours and needs a second.
String Minutes60() { return SimpleTiUnit == 2 ? "× 60" : ""; }

// The Talbot form's maximisation for area i; false when the area has no adopted root and the
// chapter ends here.
bool Maximisation(ReportTarget& t, int i) {
  const String idx = i == 1 ? "1" : "2";
  const String exponent = SimpleExponentText, inverse = SimpleInverseExponentText;
  // The intensity taken off the rainfall for this area, with the infiltration already in it for
  // area 1.
  const String cut = Plain(SimpleAreaCutIntensity(i), "##0.000");
  const String unit = SimpleDurationUnitText;
  ReserveLines(t, 10, -2);
  Advance(2);
  Fraction(t, PrintLeftX, Space(5) + "y =(", AText(), "t" + idx + "^^" + exponent + BSign() + BText());
  FractionAtEnd(t, " -" + cut + ")×t" + idx + " とおき、", "dy", "dt" + idx);
  TextAtEnd(" = 0 として微分すると､");
  Advance(3);
  const String power = "t" + idx + "^^" + exponent;
  Fraction(t, PrintLeftX, Space(5),
           AText() + "×｛(" + power + BSign() + BText() + ")-(" + exponent + ")×" + power + " ｝",
           "(" + power + BSign() + BText() + ")**2 ");
  TextAtEnd(" -" + cut + " = 0");

  // With X = t^n, setting the derivative to zero gives cut·X² + (2b·cut - a(1 - n))X + b²·cut - ab
  // = 0. The coefficients are read from the model, so a change in the formula's form has to be
  // made there as well.
  const double qa = SimpleZoneQuadA(i), qb = SimpleZoneQuadB(i), qc = SimpleZoneQuadC(i);
  String line1 = Space(5) + "となり、t" + idx + "^^" + exponent + " = X とおいて上式を整理すると、";
  // A plus is added only before values of 0 or more, as a negative figure brings its own minus.
  String line2 = Plain(qa, "###0.000 ") + "X**2 " + (qb < 0 ? "" : "+") + Padded(qb, "####0.000 ") + "X" +
                 (qc < 0 ? "" : "+") + Padded(qc, "#,###,##0.000") + " = 0";
  Advance(2);
  if (Landscape()) {
    RichLine(line1 + line2);
  } else {
    RichLine(line1);
    Advance(2);
    RichLine(line2, 10);
  }

  const int k = SimpleZoneRootChoice(i);
  // Roots are held as text, so they are turned back into numbers to give them all three decimals.
  const auto root = [&](int n) { return Plain(vb::Val(SimpleZoneRootText(i, n)), "####0.000"); };
  line1 = Space(5) + "２次方程式より、V" + idx + "が最大となるt" + idx + "の値は、";
  Advance(2);
  const int count = SimpleZoneRootCase(i);
  if (count == 0) {
    Line(line1 + "(Xの２値のうち２つとも負の値で不適)");
  } else if (count == 1 || count == 2) {
    // With two usable roots both are listed and the adopted one is named; with one, a fixed remark
    // explains why there is no choice.
    line2 = count == 1 ? String("(Xは1値のみ、または、Xの２値のうち１つは負の値で不適)")
                       : "２値存在(X=" + root(1) + "､" + root(2) + ")するため、X=" + root(k == 2 ? 2 : 1) + "を採用";
    if (Landscape()) {
      Line(line1 + line2);
    } else {
      Line(line1);
      Advance(2);
      Line(line2, 10);
    }
  }
  // Without an adopted root there is no time to insert below. The page is ended here, and the
  // false passes up through AreaVolume and RequiredVolume to stop the chapter.
  if (k != 1 && k != 2) {
    reports::EndPage(t);
    PrintCurrentLine = -1;
    return false;
  }

  const double tk = SimpleZoneTime(i, k);
  ReserveLines(t, 6, -2);
  Advance(2);
  // Goes back from X to the time by the inverse exponent: with n = 0.5 a root of 4 gives 4² = 16.
  const String rootValues = " = " + root(k) + "^^" + inverse + " = " + Plain(tk, "##,##0.000 ") + unit;
  // The usual quadratic solution, with qb negated before printing: -120 appears as 120 in front of
  // the sign that belongs to root k.
  RootFraction(t, PrintLeftX, LineY(), Space(5) + "t" + idx + "= ｛ ", Plain(-qb, "######0.000") + SimpleZoneRootSignText(i, k),
           "(" + Plain(qb, "####0.000") + ")**2 -4×(" + Plain(qa, "###0.000") + ")×(" + Plain(qc, "########0.000") + ")",
           "", "2×" + Plain(qa, "###0.000"), 1);
  const String closing = " ｝^^" + inverse + " ";
  if (Landscape()) {
    PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, closing + rootValues, 0, 4, 0);
  } else {
    PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, closing, 0, 4, 0);
    Advance(3);
    // The indent grows with the length of the index, so that the equals sign lines up with the
    // formula above.
    RichLine(Space(static_cast<int>(idx.size()) + 5) + rootValues);
  }

  const double T = SimpleDurationTiUnits;
  // A time beyond the rainfall duration is replaced by the duration only when SimpleLongResultTime
  // is 1. With T = 24 and tk = 30 the sheet goes on with 24, or else keeps 30, and the note says
  // which.
  const bool longer = tk > T, takeT = longer && SimpleLongResultTime == 1;
  if (longer) {
    String note = Space(4) + Plain(T, "####,##0.000") + unit + "(降雨継続時間)<" + Plain(tk, "##,###,##0.000") + unit +
                  (takeT ? "より、t=" + Plain(T, "####,##0.000") : "であるが、t=" + Plain(tk, "####,##0.000")) + unit +
                  "を採用する。";
    ReserveLines(t, 4, -2);
    Advance(2);
    Single size = 4;
    PrintWrappedNote(note, size);
  }

  ReserveLines(t, 8, -2);
  Advance(2);
  Line(Space(5) + "この時の必要調節容量(V" + idx + ")は、");
  Advance(2);
  const double tStar = takeT ? T : tk;
  // The volume has to belong to the time just chosen: column 3 goes with the duration T, columns 1
  // and 2 with the two roots.
  const double vStar = SimpleMixedVolumeTable(i, takeT ? 3 : k);
  const String tText = Plain(tStar, "######0.000");
  Fraction(t, PrintLeftX, Space(5) + "V" + idx + " = (", Plain(SimpleRainA, "####0.000"),
           tText + "^^" + exponent + BSign() + BText());
  const String volume = " = " + Plain(vStar, "##,###,##0.000") + " (m3)";
  TextAtEnd(" -" + cut + "）×" + Plain(SimpleAreaVolumeFactor(i), "##0.000") + "×" + tText + Minutes60() +
           (Landscape() ? volume : ""));
  // In portrait the volume gets a line of its own; in landscape it was already added to the end of
  // the formula.
  if (!Landscape()) {
    Advance(2);
    RichLine(Space(static_cast<int>(idx.size()) + 6) + volume);
  }
  return true;
}

// False when the chapter ended at an area without an adopted root.
bool AreaVolume(ReportTarget& t, int i) {
  const String idx = i == 1 ? "1" : "2";
  if (i == 1) {
    Advance(2);
    Line(Space(2) + "1) 浸透処理区域に対する必要調節容量");
  } else {
    ReserveLines(t, 8, -2);
    Advance(2);
    Line(Space(2) + "2) 直接流出域に対する必要調節容量");
  }
  // An area of 0 counts as done with a volume of 0. Returning true lets the other area and the sum
  // still be printed.
  if ((i == 1 ? SimpleInfilArea : SimpleDirectArea) == 0) {
    Advance(2);
    Line(Space(5) + " 流域がないので、必要調節容量 V" + idx + "= 0");
    return true;
  }
  const Single f = i == 1 ? SimpleInfilAreaRunoffCoef : SimpleDirectAreaRunoffCoef;
  const double area = i == 1 ? SimpleInfilArea : SimpleDirectArea;
  Advance(2);
  Fraction(t, PrintLeftX, Space(5) + "V" + idx + "=(ri-", "rc", "Z");
  FractionAtEnd(t, (i == 1 ? " -Fc" : "") + String(")×60×t") + idx + "×f" + idx + "×A" + idx + "×", "1", "360");
  Advance(2);
  Line(Space(5) + "上式各項の値を以下のとおりとして最大の容量を計算する。");

  ReserveLines(t, 8, -2);
  Advance(2);
  // Under a root only "t" is passed, and the area's index follows in the text after it. The other
  // forms carry the index in time itself.
  const String time = "t" + idx, two = SimpleIntensityStandard == 2 ? idx : "";
  if (NumericIntensity(t, PrintLeftX, LineY(), Space(5) + "V" + idx + "=(", AText(), time, "", "t", two)) {
    // Each part starts where the one before ended, so the order of these calls is the order of the
    // terms on the page.
    PrintFractionFormula(t, PrintGraphWidth, PrintGraphHeight, " - ", Plain(SimpleAreaRc(i), "##0.000"), Plain(SimpleZ, "0.00"), 4);
    PrintFractionFormula(t, PrintGraphWidth, PrintGraphHeight,
                         (i == 1 ? " - " + Plain(SimpleFc, "####0.000") : String()) + ")×60×t" + idx + "×" +
                             Plain(f, "0.000") + "×" + Ha(area) + "×",
                         "1", "360", 4);
    if (SimpleTiUnit == 2) PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, "× 60", 0, 4, 0);
    if (SimpleIntensityStandard == 2) Advance(1);
  }
  Advance(2);
  if (NumericIntensity(t, PrintLeftX, LineY(), Space(7) + "=(", AText(), time, "", "t", two)) {
    // The same expression with its constants gathered: rc/Z, plus Fc for area 1, becomes the cut,
    // and 60·f·A/360 becomes the volume factor. For f = 0.8 and 1.5 ha that factor is 0.200.
    PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0,
                " -" + Plain(SimpleAreaCutIntensity(i), "##0.000") + ")×" +
                    Plain(SimpleAreaVolumeFactor(i), "##0.000") + "×t" + idx + Minutes60(),
                0, 4, 0);
    if (SimpleIntensityStandard == 2) Advance(1);
  }

  // Standards 1 and 2 state the time and volume found, without a derivation, and only for
  // criterion 0. Standard 0 has the derivation in Maximisation.
  if (SimpleIntensityStandard == 1 || SimpleIntensityStandard == 2) {
    if (SimpleCriterion == 0) {
      ReserveLines(t, 3, -2);
      Advance(2);
      RichLine(Space(5) + "V" + idx + "が最大となるt" + idx + "とV" + idx + "の値は､t" + idx + "=" +
           Plain(SimpleZoneTime(i, 1), "####,##0") + SimpleDurationUnitText + "､V" + idx + "=" +
           Plain(SimpleMixedVolumeTable(i, 3), "##,###,##0.000") + " (m3)である。");
    }
    return true;
  }
  if (SimpleIntensityStandard == 0) return Maximisation(t, i);
  return true;
}

// False when the chapter ended early.
bool RequiredVolume(ReportTarget& t) {
  ReserveLines(t, 9, -2);
  PrintSectionNumber += 1;
  Advance(2);
  Line(Padded(PrintSectionNumber, "0") + ". 簡便法による調整池の必要調節容量計算");
  CalculationConditions(t);
  ReserveLines(t, 10, -2);
  Advance(2);
  Line(Space(1) + "(2) 浸透施設を設置した場合");
  // Stops at the first area without an adopted root, because the sum V1 + V2 would then lack a
  // term.
  for (int i = 1; i <= 2; ++i)
    if (!AreaVolume(t, i)) return false;
  ReserveLines(t, 6, -2);
  Advance(2);
  Line(Space(2) + "3) 調整池の必要調節容量");
  Advance(2);
  Line(Space(5) + "以上より、調整池の必要調節容量(V)は、以下のようになる。");
  Advance(2);
  const char* m = "##,###,##0.000";
  RichLine(Space(5) + "V = V1 + V2 = " + Plain(SimpleVolume1, m) + " + " + Plain(SimpleVolume2, m) + " = " +
       Plain(SimpleMaxVi, m) + "(m3)");
  return true;
}

// ---- the reference case and the symbols ----

void ReferenceCase(ReportTarget& t) {
  ReserveLines(t, 14, -2);
  Advance(2);
  Line(Space(1) + "(3) (参考)浸透施設を設置しない場合");
  Advance(2);
  Fraction(t, PrintLeftX, Space(5) + "V=(ri-", "rc", "Z");
  FractionAtEnd(t, ")×60×t×f×A×", "1", "360");

  const bool root = SimpleIntensityStandard == 2;
  Advance(2);
  if (NumericIntensity(t, PrintLeftX, LineY(), Space(5) + "V=（", AText(), "t", "", "t", "")) {
    // Takes the intensity of area 2, the one from which no Fc is subtracted, with the coefficient
    // and area of the whole catchment.
    PrintFractionFormula(t, PrintGraphWidth, PrintGraphHeight, " - ", Plain(SimpleAreaRc(2), "##0.000"), Plain(SimpleZ, "0.00"), 4);
    PrintFractionFormula(t, PrintGraphWidth, PrintGraphHeight,
                         "）×60×t×" + Plain(SimpleMixedRunoffCoef, "0.000") + "×" + Ha(SimpleComboAreaTotal) + "×", "1",
                         "360", 4);
    if (SimpleTiUnit == 2) PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, "× 60", 0, 4, 0);
    if (root) Advance(1);
  }

  Advance(2);
  // The 60 and the 360 leave f·A/6, with A in hectares, rounded to three decimals: f = 0.7 and 5
  // ha give 3.5 / 6 = 0.583.
  const double fr = std::floor(SimpleMixedRunoffCoef * SimpleComboAreaTotal / 10000 / 6 * 1000 + 0.5) / 1000;
  const String reduced = " -" + Plain(SimpleAreaCutIntensity(2), "##0.000") + "）×" + Plain(fr, "##0.000") + "×";
  if (NumericIntensity(t, PrintLeftX, LineY(), Space(6) + "=（", AText(), "t", "", "t", "")) {
    PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, reduced + "t" + Minutes60(), 0, 4, 0);
    if (root) Advance(1);
  }

  ReserveLines(t, 8, -2);
  Advance(2);
  // The searched durations are whole units.
  const bool whole = (SimpleIntensityStandard == 1 && SimpleCriterion == 0) || SimpleIntensityStandard == 2;
  const char* mask = whole ? "##,###,##0" : "##,###,##0.000";
  // Anything other than a choice of 2 falls back to the first time, which is also where the
  // searched forms keep theirs.
  const int k = SimpleZoneRootChoice(2) == 2 ? 2 : 1;
  // The reference volume was computed at T where the direct-runoff area's time ran past it.
  const double T = SimpleDurationTiUnits, tk = SimpleZoneTime(2, k);
  const bool takeT = tk > T && SimpleLongResultTime == 1;
  // T is shown without decimals only if it has none: 24 prints as 24, but 2.5 as 2.500 even where
  // the searched times are whole.
  const String t2 = takeT ? Plain(T, whole && T == std::floor(T) ? mask : "##,###,##0.000") : Plain(tk, mask);
  String note = Space(5) + "ここで、先に求めた直接流出域の値 t= " + t2 + SimpleDurationUnitText +
                "をVの式に代入すると、調整池の容量は、";
  Single size = 5;
  PrintWrappedNote(note, size);

  Advance(2);
  // The time is passed twice, once for the fraction forms and once as the radicand, since only one
  // of them is used for a given standard.
  if (NumericIntensity(t, PrintLeftX, LineY(), Space(5) + "V=（", AText(), t2, "", t2, "")) {
    PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, reduced + t2 + Minutes60(), 0, 4, 0);
  }
  Advance(2);
  PrintGraphHeight = LineY();
  // Row 3 of the volume table holds this comparison volume; rows 1 and 2 belong to the two areas.
  RichLine(Space(6) + "= " + Plain(SimpleMixedVolumeTable(3, 1), "##,###,##0.000 ") + " (m3)");
  if (root) Advance(1);
}

void SectionSymbols(ReportTarget& t) {
  ReserveLines(t, 16, -2);
  Advance(2);
  const String lines[15] = {
      "V :必要調節容量 (m3)",
      "V1,V2 :浸透処理区域及び直接流出域からの流入に対応する必要調節容量 (m3)",
      "f  :全区域の流出係数　f=" + Padded(SimpleMixedRunoffCoef, "0.000"),
      "f1 :浸透処理区域の流出係数　f1=" + Padded(SimpleInfilAreaRunoffCoef, "0.000"),
      "f2 :直接流出域の流出係数　f2=" + Padded(SimpleDirectAreaRunoffCoef, "0.000"),
      "A  :全区域の流域面積 (ha)  A=" + Ha(SimpleComboAreaTotal),
      "A1 :浸透処理区域の流域面積 (ha)  A1=" + Ha(SimpleInfilArea),
      "A2 :直接流出域の流域面積 (ha)  A2=" + Ha(SimpleDirectArea),
      "ri :降雨強度曲線のt1､t2における平均降雨強度 (mm/hr)",
      "rc :下流許容放流量Qcに対応する浸透処理区域及び直接流出域での降雨強度 (mm/hr)",
      "t1,t2 :浸透処理区域及び直接流出域の最大容量を与える時間 (" + SimpleDurationUnitText + ")",
      "Fc :浸透量(降雨換算) (mm/hr)",
      "a,b,n,m :降雨強度曲線式の定数",
      "Z  :定数  Z=" + Padded(SimpleZ, "0.00"),
      "Qc :下流許容放流量 (m3/s)  Qc=" + Plain(SimpleAllowableDischarge, "##0.0000")};
  for (int k = 0; k < 15; ++k) {
    if (k > 0) Advance(1);
    // The lines for V, for V1 and V2, and for Qc go through the rich printer, so inserting a line
    // means adjusting these indexes.
    if (k < 2 || k == 14)
      RichLine(lines[k], 10);
    else
      Line(lines[k], 10);
  }
}

}  // namespace

void PrintMixedInfiltrationAreaVolumeReport(ReportTarget& t) {
  // NecessityOfPond and RequiredVolume each add 1 before their headings, which numbers the
  // sections 1, 2 and 3.
  PrintSectionNumber = 1;
  // Comes first because the intensity formulas, from the design conditions on, print the exponent
  // texts.
  reports::SetSimpleExponentTexts();
  PrintCurrentLine = 0;
  DesignConditions(t);
  NecessityOfPond(t);
  // Without a pond the run computes no volumes: the chapter ends with the verdict.
  if (SimplePondNeeded != 1) {
    EndOfChapter(t);
    return;
  }
  // On false the page has already been ended in Maximisation, so neither the symbols nor
  // EndOfChapter follow.
  if (!RequiredVolume(t)) return;
  // With only one kind of area there is no comparison to show; it also relies on the time found
  // for the direct-runoff area.
  if (SimpleInfilArea > 0 && SimpleDirectArea > 0) ReferenceCase(t);
  SectionSymbols(t);
  EndOfChapter(t);
}

}  // namespace print
