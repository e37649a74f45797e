// The simple-method sheet of a pond's required volume: the combined infiltration facilities (their
// table and the mean infiltration intensities rcc and Fc), the volume formulas in symbols and with
// the case's numbers, the duration of the largest volume, the required volume and, for an on-site
// pond, the drainage time. Every result is printed as the calculation left it.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/simple_method_lines.h"
#include "reports/simple_method_sheets.h"
#include "reports/report_common.h"

namespace print {

using namespace model;
using vb::Single;
using vb::String;

namespace {

// The sheet's own type: a type 4 or 5 without combined facilities is printed as a pond alone.
vb::Integer SheetCalcType = 1;
// Legend lines written so far, counted from PrintTopY and apart from PrintCurrentLine, because the
// legend runs beside the formulas.
vb::Integer LegendLine = 0;

String Sp(int n) { return vb::Space(n); }
using reports::simple::Padded;
using reports::simple::Plain;

void Text(Single dx, const String& text) { PrintTextAt(PrintLeftX + dx, LineY(), 0, text, 0, 4, 0); }
void Rich(Single dx, const String& text) { PrintRichTextAt(PrintLeftX + dx, LineY(), 0, text, 0, 4, 0); }
void TextAtEnd(const String& text) { PrintTextAt(PrintGraphWidth, LineY(), 0, text, 0, 4, 0); }
// The y is a parameter because a piece that follows a root formula goes on at PrintGraphHeight,
// not on the current line.
void Fraction(ReportTarget& t, Single x, Single y, const String& lhs, const String& num, const String& den) {
  PrintFractionFormula(t, x, y, lhs, num, den, 4);
}
// A fraction on the current line, then one going on where it ended.
void Fraction(ReportTarget& t, const String& lhs, const String& num, const String& den) {
  Fraction(t, PrintLeftX, LineY(), lhs, num, den);
}
// Valid only after another piece of the same line, which leaves its end in PrintGraphWidth.
void FractionAtEnd(ReportTarget& t, const String& lhs, const String& num, const String& den) {
  Fraction(t, PrintGraphWidth, LineY(), lhs, num, den);
}
// The three-bar layout with its named texts, the others empty.
void ThreeBar(ReportTarget& t, Single y, const String& lhs, const String& numeratorLead, const String& radicandLead,
              const String& numeratorTail, const String& denominatorNumerator, vb::Integer layout) {
  String lead = numeratorLead;
  // With layout 1 the root stands in the numerator and the last text below it, as in the quadratic
  // formula. With layout 2 the root stands in the denominator and the last text above it, as in a
  // over (√ti + b).
  PrintThreeBarFormula(t, PrintLeftX, y, lhs, lead, radicandLead, "", "", "", numeratorTail, denominatorNumerator, "", 4,
                       1, layout);
}

// Callers set PrintCurrentLine themselves afterwards: a negative value where their next step is an
// advance, 0 where a table hangs from the line.
void BreakPage(ReportTarget& t) { reports::EndPage(t); }

// A block whose first advance is the line after the current one.
void Reserve(ReportTarget& t, int lines, Single after = -2) {
  if (PrintCurrentLine + lines > PrintLinesPerPage) {
    BreakPage(t);
    PrintCurrentLine = after;
  }
}

// A table hangs from the current line, rows lines deep: one that would reach past the page's last
// line starts at the top of the next page (the lines after it reserve their own room).
void ReserveFromHere(ReportTarget& t, int rows) {
  if (PrintCurrentLine > 0 && PrintCurrentLine + rows > PrintLinesPerPage) {
    BreakPage(t);
    PrintCurrentLine = 0;
  }
}

// Orientation 1 selects the forms split over two lines or two tables; other values get the wide
// forms.
bool Portrait() { return PrintOrientation == 1; }
// Reads SheetCalcType and not SimpleCalcType, so a type 5 printed as a pond alone loses Fc in the
// formulas and in the legend together. Type 3 has Fc only when on-site.
bool FcApplies() { return (SheetCalcType == 3 && SimpleOnSite == 1) || SheetCalcType == 5; }
// At least 1, so the tables keep one body row even when no facility is entered.
int Rows() { return static_cast<int>(std::clamp<vb::Integer>(SimpleCombinedRows, 1, kSimpleRows)); }

// The rows go out in three groups: headings, n body rows and one total row. Their sum must match
// the rows the caller filled and reserved: 2 + n + 1 for the fc table, 3 + n + 1 for the zone
// tables.
void PrintTable(Single indent, int headRows, int n) {
  PrintTableFontSize = 4;
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = static_cast<vb::Integer>(headRows);
  PrintTableGroupRows(2) = static_cast<vb::Integer>(n);
  PrintTableGroupRows(3) = 1;
  Single left = PrintLeftX + indent, size = PrintTableFontSize, rule = 0;
  vb::Integer pitch = 0;
  PrintPageTable(left, size, rule, pitch);
}

// Must run before the cells are written, since the total row lies as deep as n + 4. A table that
// is already deep enough keeps its size.
void EnsureTableRows(int rows) {
  if (PrintTableLastRow < rows) DimensionPageTable(static_cast<vb::Integer>(rows));
}

// Advances between entries but not before the first or after the last, so the caller places the
// first line. Six entries therefore move PrintCurrentLine by 5, which the callers' reservations
// count on.
void Definitions(const std::initializer_list<const char*> lines) {
  bool first = true;
  for (const char* line : lines) {
    if (!first) PrintCurrentLine += 1;
    first = false;
    Text(0, Sp(10) + line);
  }
}

// ---- the facility section of type 5: rows of fc and L ----

void FacilitySectionFc(ReportTarget& t) {
  // Body rows stand at table rows 3 to n + 2 under two heading rows, and the total in row n + 3.
  const int n = Rows();
  Text(0, Padded(PrintSectionNumber, "0") + ". 併用浸透施設の諸元");
  PrintCurrentLine += 1;
  EnsureTableRows(n + 3);
  ClearPageTable();
  const char* heads[] = {"    浸透施設名    ", "  集水面積 ", " 単位設計浸透量 ", "  設置量  ", "rc=fc･L/10**4/Ai",
                         "   rc･Ai   "};
  const char* units[] = {"", "Ai(ha)", "fc(ι/hr･m)", "L(m)", "(mm/hr)", ""};
  for (int c = 1; c <= 6; ++c) {
    PrintTableCells(1, c) = heads[c - 1];
    PrintTableCells(2, c) = units[c - 1];
  }
  // Ai, fc and L with the digits they hold, so that each row gives its rc and the columns their totals.
  const auto column = [n](const char* mask, const vb::Array<vb::Double, 1>& rows, std::vector<vb::Double> values) {
    // The list arrives holding the column's total, if it has one, so the mask is chosen for the
    // rows and the total together. The fc column has no total and starts empty.
    for (int i = 1; i <= n; ++i) values.push_back(rows(i));
    return model::FactorColumnMask(mask, values);
  };
  const String areaMask = column("####0.000", SimpleComboArea, {SimpleComboAreaTotal});
  const String fcMask = column("##########0.000", SimpleComboStorage, {});
  const String lengthMask = column("####0.000", SimpleComboInfil, {SimpleComboInfilTotal});
  for (int i = 1; i <= n; ++i) {
    // Rounded half up to three decimals: rc 12.345 with Ai 0.25 gives 3.08625, then floor(3086.75)
    // / 1000 = 3.086. Note which array feeds which column below: SimpleComboStorage is printed as
    // fc, SimpleComboInfil as L and SimpleComboIntensity as rc.
    const double rcAi = std::floor(SimpleComboIntensity(i) * SimpleComboArea(i) * 1000 + 0.5) / 1000;
    PrintTableCells(i + 2, 1) = SimpleFacilityNames(i);
    PrintTableCells(i + 2, 2) = Padded(SimpleComboArea(i), areaMask);
    PrintTableCells(i + 2, 3) = Padded(SimpleComboStorage(i), fcMask);
    PrintTableCells(i + 2, 4) = Padded(SimpleComboInfil(i), lengthMask);
    PrintTableCells(i + 2, 5) = Padded(SimpleComboIntensity(i), "####0.000");
    PrintTableCells(i + 2, 6) = Padded(rcAi, "####0.000");
  }
  PrintTableCells(n + 3, 1) = "計";
  PrintTableCells(n + 3, 2) = "Σ(Ai)=" + Padded(SimpleComboAreaTotal, areaMask);
  PrintTableCells(n + 3, 4) = "Σ(L)=" + Padded(SimpleComboInfilTotal, lengthMask);
  PrintTableCells(n + 3, 6) = "Σ(rc･Ai)=" + Padded(SimpleComboSum, "####0.000");
  // The table is kept whole: the n + 3 rows reserved here are the same number the line count moves
  // by after printing.
  ReserveFromHere(t, n + 3);
  PrintTable(4, 2, n);
  PrintCurrentLine += n + 3;

  // Overwrites the shared SimpleRcc, which the lines below print and go on from. A sum of 10 over
  // 3 ha gives 3.333. With no area the division is skipped and SimpleRcc keeps the value it had.
  if (SimpleComboAreaTotal > 0) SimpleRcc = std::floor(SimpleComboSum / SimpleComboAreaTotal * 1000 + 0.5) / 1000;

  // The three advances of 2 that follow make up these 6 lines, so rcc and Fc stay on one page.
  Reserve(t, 6);
  PrintCurrentLine += 2;
  Fraction(t, Sp(3) + "rcc=", "Σ(rc･Ai)", "Σ(Ai)");
  FractionAtEnd(t, " = ", Plain(SimpleComboSum, "####0.000"), FactorText(SimpleComboAreaTotal, "####0.000"));
  TextAtEnd(" = " + Padded(SimpleRcc, "####0.000") + " (mm/hr)");
  PrintCurrentLine += 2;
  Text(0, Sp(2) + "従って、池の流域面積に対する平均浸透強度Fc(mm/hr)は、");
  PrintCurrentLine += 2;
  Fraction(t, Sp(3) + "Fc=rcc･", "Σ(Ai)", "A");
  FractionAtEnd(t, " = " + Plain(SimpleRcc, "####0.000") + "×", FactorText(SimpleComboAreaTotal, "####0.000"),
                FactorText(SimpleArea, "####0.000"));
  TextAtEnd(" = " + Plain(SimpleFc, "####0.000") + " (mm/hr)");

  // The advance of 2 and the five inside Definitions make 7.
  Reserve(t, 7);
  PrintCurrentLine += 2;
  Definitions({"Ai :個々の浸透施設の集水面積(ha)", "fc :Ai内の浸透施設の単位設計浸透量(ι/hr･m)",
               "L  :Aiに対する浸透施設の設置量(m)", "rc :Ai内の浸透施設の単位面積当り計画浸透強度(mm/hr)",
               "rcc:浸透施設への総集水面積に対する平均浸透強度(mm/hr)", "Fc :池の流域面積に対する平均浸透強度(mm/hr)"});
  BreakPage(t);
  PrintCurrentLine = -1;
  PrintSectionNumber += 1;
}

// ---- the facility section of type 3 on-site: inlets, trenches and paving per row ----

bool RowFilled(int i) {
  // A row needs an area and at least one unit infiltration. The loops skip a row that fails
  // without closing up, so it stays in the table as an empty line.
  return SimpleComboArea(i) != 0 && (SimpleRowMasuQ(i) != 0 || SimpleRowTrenchQ(i) != 0 || SimpleRowPavingQ(i) != 0);
}

constexpr const char* kH1 = "    浸透施設名    ";
constexpr const char* kH2 = "  面積  ";
constexpr const char* kH3 = "         単位設計浸透量(Qi)と設置数量(Ni)         ";
// This heading and its two unit lines serve both layouts: column 4 of the wide table and column 2
// of the second portrait table.
constexpr const char* kH4 = "              設計浸透量(Qi×Ni)             ";
constexpr const char* kU2 = "Ai(m2)";
constexpr const char* kU3 = "浸透ます     浸透ﾄﾚﾝﾁ等     浸透舗装等";
constexpr const char* kU4 = "浸透ます  浸透ﾄﾚﾝﾁ等 浸透舗装等　　 計";
constexpr const char* kM3 = "  (m3/hr･個)  (個) (m3/hr･m)   (m) (m3/hr･m2)   (m2)";
constexpr const char* kM4 = "  (m3/hr)    (m3/hr)     (m3/hr)    (m3/hr)";

// Columns 1-3: the rows' areas with their unit infiltrations and quantities.
void FillAreaColumns(int n) {
  PrintTableCells(1, 1) = kH1;
  PrintTableCells(1, 2) = kH2;
  PrintTableCells(1, 3) = kH3;
  PrintTableCells(2, 2) = kU2;
  PrintTableCells(2, 3) = kU3;
  PrintTableCells(3, 3) = kM3;
  // Row i goes to table row i + 3 under the three heading rows; FillInfilColumn uses the same
  // offset, so both halves of a facility meet on one line.
  for (int i = 1; i <= n; ++i) {
    if (!RowFilled(i)) continue;
    PrintTableCells(i + 3, 1) = SimpleFacilityNames(i);
    PrintTableCells(i + 3, 2) = Padded(SimpleComboArea(i), "#######0");
    PrintTableCells(i + 3, 3) = reports::simple::FacilityUnitsAndCounts(i);
  }
  PrintTableCells(n + 4, 1) = "計";
  PrintTableCells(n + 4, 2) = Padded(SimpleInfilArea, "#######0");
}

// The Q×N column (column `c`) of the same rows.
void FillInfilColumn(int n, int c) {
  PrintTableCells(1, c) = kH4;
  PrintTableCells(2, c) = kU4;
  PrintTableCells(3, c) = kM4;
  // The same test as for the area columns, otherwise infiltrations could appear beside a row
  // without a name.
  for (int i = 1; i <= n; ++i)
    if (RowFilled(i)) PrintTableCells(i + 3, c) = reports::simple::FacilityInfiltrations(i);
  PrintTableCells(n + 4, c) = reports::simple::FacilityInfiltrationTotals();
}

// The cells must be filled before this call; it reserves the rows, prints them and steps past the
// table.
void PrintZoneTable(ReportTarget& t, int n) {
  const int rows = n + 4;
  ReserveFromHere(t, rows);
  PrintTable(6, 3, n);
  PrintCurrentLine += rows;
}

void FacilitySectionZones(ReportTarget& t) {
  const int n = Rows();
  Text(0, Padded(PrintSectionNumber, "0") + ". 併用浸透施設の諸元");
  PrintCurrentLine += 2;
  Text(4, "(1) 浸透処理区域の諸元");
  PrintCurrentLine += 1;
  EnsureTableRows(n + 4);
  ClearPageTable();
  FillAreaColumns(n);
  // In portrait the columns are spread over two tables, the second repeating the facility names so
  // that its rows can be read alone. Otherwise the infiltrations become column 4 of the one table.
  if (Portrait()) {
    PrintZoneTable(t, n);
    // The second table fills only two columns, so what the first left in column 3 has to be
    // emptied.
    ClearPageTable();
    PrintCurrentLine += 1;
    PrintTableCells(1, 1) = "    　　　　　    ";
    PrintTableCells(1, 2) = kH4;
    PrintTableCells(2, 1) = "浸透施設名";
    PrintTableCells(2, 2) = kU4;
    PrintTableCells(3, 2) = kM4;
    for (int i = 1; i <= n; ++i) {
      if (!RowFilled(i)) continue;
      PrintTableCells(i + 3, 1) = SimpleFacilityNames(i);
      PrintTableCells(i + 3, 2) = reports::simple::FacilityInfiltrations(i);
    }
    PrintTableCells(n + 4, 1) = "計";
    PrintTableCells(n + 4, 2) = reports::simple::FacilityInfiltrationTotals();
    PrintZoneTable(t, n);
  } else {
    FillInfilColumn(n, 4);
    PrintZoneTable(t, n);
  }

  // Decides whether ft enters the denominator of rcc. With a sum of 12, 5000 m2 and ft 0.8, the
  // denominator is 4000.0 and rcc 3.000; without ft it is 5000 and rcc 2.400. SimpleRcc itself is
  // only read here, so it must already agree with this switch.
  const bool withF = SimpleFcFormula == 1;
  Reserve(t, 6);
  PrintCurrentLine += 2;
  Fraction(t, Sp(3) + "rcc= ", "Σ(Qi･Ni)×1000", withF ? "ft･Σ(Ai)" : "Σ(Ai)");
  FractionAtEnd(t, " = ", Plain(SimpleComboSum, "#####0.000") + "×1000",
                withF ? Plain(static_cast<double>(SimpleRunoffCoef) * SimpleComboAreaTotal, "#######0.0")
                      : Plain(SimpleComboAreaTotal, "#######0"));
  TextAtEnd(" = " + Plain(SimpleRcc, "####0.000") + " (mm/hr)");
  PrintCurrentLine += 2;
  Text(0, Sp(2) + "従って、池の流域面積に対する平均浸透強度Fc(mm/hr)は、");
  PrintCurrentLine += 2;
  Fraction(t, Sp(4) + "Fc= rcc× ", "Σ(Ai)", "A");
  // The areas of this section are in m2 while A is in ha, hence the division: 5000 m2 are printed
  // as 0.5000.
  FractionAtEnd(t, " = " + Plain(SimpleRcc, "#####0.000") + "×", Plain(SimpleComboAreaTotal / 10000, "####0.0000"),
                Plain(SimpleArea, "####0.000"));
  TextAtEnd(" = " + Plain(SimpleFc, "#####0.000") + " (mm/hr)");

  // The advances come to 2 + 1 + 1 and three inside Definitions, 7 in all; the line for ft adds
  // the eighth.
  Reserve(t, withF ? 8 : 7);
  PrintCurrentLine += 2;
  Text(0, Sp(10) + "Ai :個々の浸透施設の集水面積(ha)");
  PrintCurrentLine += 1;
  // Printed apart from the list below because its m3 needs the markup that Rich interprets, while
  // Definitions prints plain text.
  Rich(0, Sp(10) + "Qi :Ai内の浸透施設の単位設計浸透量(m3/hr･個,m3/hr･ｍ,m3/hr･㎡)");
  PrintCurrentLine += 1;
  Definitions({"Ni :Aiに対する浸透施設の設置量", "rcc:浸透施設への総集水面積に対する平均浸透強度(mm/hr)",
               "Fc :池の流域面積に対する平均浸透強度(mm/hr)", "A  :流域面積(ha)"});
  if (withF) {
    PrintCurrentLine += 1;
    Text(0, Sp(10) + "ft :流出率（暫定基準：流出係数）ft=" + Plain(SimpleRunoffCoef, "0.000"));
  }
  BreakPage(t);
  PrintCurrentLine = -1;
  PrintSectionNumber += 1;
}

// ---- the required-volume section: formulas in symbols ----

void LegendEntry(const String& text, bool rich = false, Single dx = 0) {
  // The legend is a column of its own, 90 mm right of the margin and in smaller type, so that it
  // fits beside the formulas.
  const Single x = PrintLeftX + 90 + dx, y = PrintTopY + 5 * LegendLine;
  if (rich)
    PrintRichTextAt(x, y, 0, text, 0, 3.5f, 0);
  else
    PrintTextAt(x, y, 0, text, 0, 3.5f, 0);
}

void Legend() {
  LegendLine = 0;
  const auto next = [](const String& text, bool rich = false) {
    LegendLine += 1;
    LegendEntry(text, rich);
  };
  next("Vi :容量 (m3)", true);
  next("ri :任意降雨継続時間tiの降雨強度 (mm/hr)");
  next("rc :下流許容放流量相当降雨強度 (mm/hr)");
  next("ti :任意の降雨継続時間 (" + SimpleDurationUnitText + ")");
  next("ft :流出率（暫定基準:流出係数） ft=" + Padded(SimpleRunoffCoef, "0.000"));
  next("A  :流域面積 (ha)  A=" + Plain(SimpleArea, "###0.000"));
  next("    a,b,n,m :降雨強度曲線式の定数");
  next("Z  :定数  Z=" + Padded(SimpleZ, "0.000"));
  next("Qc :下流許容放流量 (m3/s)  Qc=" + Plain(SimpleAllowableDischarge, "##0.000"), true);
  // A pond alone needs no more than the nine entries above; the remaining ones define the terms
  // behind Fc.
  if (!FcApplies()) return;
  // Type 5 keeps its areas in ha, type 3 in m2, so only the latter is converted: 25000 m2 become
  // 2.5 ha.
  const double areaHa = SheetCalcType == 5 ? SimpleComboAreaTotal : SimpleComboAreaTotal / 10000;
  const String parts[][2] = {
      {"Ai :個々の浸透施設の集水面積(ha)  ", "Ai=" + FactorText(areaHa, "##0.000")},
      {"Fc :池の流域面積に対する平均浸透", "強度(mm/hr)  Fc=rcc･Σ(Ai)／A"},
      {"rcc:浸透施設への総集水面積に対する平均", "浸透強度(mm/hr)  rcc=Σ(rc･Ai)／Σ(Ai)"},
      {"rc :Ai内の浸透施設の単位面積当り計画浸", "透強度(mm/hr)  rc=fc･L／10000／Ai"},
      {"fc :Ai内の浸透施設の単位設計浸透量", "(ι/hr･m)"},
  };
  for (const auto& p : parts) {
    if (Portrait()) {
      next(p[0]);
      LegendLine += 1;
      LegendEntry(p[1], false, 7);
    } else {
      next(p[0] + p[1]);
    }
  }
  next("L  :Aiに対する浸透施設の設置量(m)");
}

void SymbolFormulas(ReportTarget& t) {
  // Has to come first: the n/m and m/n texts set here are read by the formulas of this section and
  // by those after it.
  reports::SetSimpleExponentTexts();
  const String number = Padded(PrintSectionNumber, "0");
  if (SheetCalcType == 1) {
    Text(0, number + ". 調節池の必要調節容量の計算");
  } else if (SheetCalcType == 4) {
    Text(0, number + ". 調節池単独での必要調節容量の計算");
  } else if (FcApplies()) {
    PrintCurrentLine += 1;
    Text(0, number + ". 貯留・浸透施設との併用計算(浸透施設を併用)");
  }
  PrintCurrentLine += 1;

  const bool fc = FcApplies();
  // The Fc term lengthens formula (1) by three characters and three leader dots are dropped in
  // return, which keeps the formula number about in place.
  const String fcTerm = fc ? "-Fc" : "", dots = fc ? "" : "･･･";
  // Intensity in mm/hr times ha over 360 is a flow in m3/s, so 60･ti turns minutes into seconds;
  // with ti in hours a second factor of 60 is needed.
  if (SimpleTiUnit == 1) {
    PrintCurrentLine += 1;
    Text(0, Sp(2) + "Vi=(ri-rc/Z" + fcTerm + ")･60･ti･ft･A/360  " + dots + "･･････(1)");
  } else if (SimpleTiUnit == 2) {
    PrintCurrentLine += 1;
    Text(0, Sp(2) + "Vi=(ri-rc/Z" + fcTerm + ")･60･ti･ft･A/360･60 " + dots + "････(1)");
  }

  PrintCurrentLine += 2;
  // Form 0 adds b to the power of ti, form 1 raises ti + b to the power, and form 2 does so with
  // √ti + b. The same numbers select the form in the later sections.
  switch (SimpleIntensityStandard) {
    case 0:
      Fraction(t, Sp(3) + "ri= ", "a", "ti**n/m + b");
      TextAtEnd("  ････････････････････(2)");
      break;
    case 1:
      Fraction(t, Sp(3) + "ri= ", "a", "(ti + b)**n/m");
      TextAtEnd("  ･･････････････････(2)");
      break;
    case 2:
      ThreeBar(t, LineY(), Sp(3) + "ri= ", "(", "ti", "+ b)**n/m", "a", 2);
      // The root layout leaves its own height to go on at, so the formula number uses
      // PrintGraphHeight instead of the current line, and one more line is counted for the taller
      // formula.
      PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, "  ･･･････････････(2)", 0, 4, 0);
      PrintCurrentLine += 1;
      break;
    default: break;
  }
  PrintCurrentLine += 1;
  PrintCurrentLine += 1;
  Fraction(t, Sp(3) + "rc= ", "360･Qc", "ft･A");
  TextAtEnd("  ･･･････････････････････(3)");

  Legend();

  PrintCurrentLine = std::max<Single>(PrintCurrentLine, LegendLine) + 2;
  Text(0, Sp(2) + "本計算は任意tiに対するViを求め、最大となる値をもって必要調節容量とするもので");
  PrintCurrentLine += 1;
  // Only form 0 is solved through the derivative; for the other forms the text describes trying
  // values of ti.
  Text(0, Sp(2) + (SimpleIntensityStandard == 0
                       ? "あり、(1)式に(2)及び(3)式を代入した(4)式をdV/dt=0となるtiによって与えられる。"
                       : "あり、(1)式に(2)及び(3)式を代入した(4)式のtiに任意の数値を入力し最大のViを求める。"));
  PrintCurrentLine += 1;

  const String nm = SimpleExponentText;
  PrintCurrentLine += 1;
  const Single y = LineY();
  if (SimpleIntensityStandard == 2) {
    ThreeBar(t, y, Sp(2) + "Vi=（", "(", "ti", "+ b)^^" + nm, "a", 2);
  } else {
    Fraction(t, PrintLeftX, y, Sp(2) + "Vi=（", "a", SimpleIntensityStandard == 0 ? "ti^^" + nm + " + b" : "(ti + b)^^" + nm);
    // The pieces after this read PrintGraphHeight whichever form was printed, so the fraction
    // forms set it to the current line; the root layout supplies its own.
    PrintGraphHeight = y;
  }
  Fraction(t, PrintGraphWidth, PrintGraphHeight, " - ", "rc", "Z");
  Fraction(t, PrintGraphWidth, PrintGraphHeight, (fc ? " - Fc" : "") + String(" ）･60･ti･ft･A･"), "1", "360");
  PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, String(SimpleTiUnit == 2 ? "･60" : "") + " ･････････(4)", 0, 4, 0);
  if (SimpleIntensityStandard == 2) PrintCurrentLine += 1;
}

// ---- the case's numbers ----

struct BTexts {
  String sign, value;
};
// Sign and magnitude are kept apart so that a negative b does not print as a plus followed by a
// minus: -2.5 gives " -" and the text of 2.5. A b of 0 gets the plus.
BTexts B() { return {SimpleRainB < 0 ? " -" : " +", FactorText(std::fabs(SimpleRainB), FormulaBFormat)}; }

// ri of the entered form with its numbers, left-hand side lhs, at the current line. Leaves the
// point where the line goes on in PrintGraphWidth and PrintGraphHeight.
void IntensityWithNumbers(ReportTarget& t, const String& lhs, const char* aMask) {
  const BTexts b = B();
  const String nm = SimpleExponentText, a = Plain(SimpleRainA, aMask);
  const Single y = LineY();
  switch (SimpleIntensityStandard) {
    case 0:
      Fraction(t, PrintLeftX, y, lhs, a, "ti^^" + nm + b.sign + b.value);
      PrintGraphHeight = y;
      break;
    case 1:
      Fraction(t, PrintLeftX, y, lhs, a, "(ti" + b.sign + b.value + ")^^" + nm);
      PrintGraphHeight = y;
      break;
    case 2: ThreeBar(t, y, lhs, "(", "ti", b.sign + b.value + ")^^" + nm, a, 2); break;
    default: break;
  }
}

void NumberFormulas(ReportTarget& t) {
  PrintCurrentLine += 2;
  IntensityWithNumbers(t, Sp(2) + "ri= ", "#####0.000");
  // The root form stands a line taller, so what follows has to move down by one more.
  if (SimpleIntensityStandard == 2) PrintCurrentLine += 1;
  PrintCurrentLine += 1;
  PrintCurrentLine += 1;
  if (SimpleRcEntered == 1) {
    // the rc the user entered, not the one Qc gives
    Text(0, Sp(2) + "rc = " + Plain(SimpleRc, "##0.000") + " (入力値)");
    return;
  }
  // SimpleRc is printed, not worked out here. With Qc 0.05, ft 0.8 and A 1.5 the line shows
  // 360×0.05 over 0.8×1.5, which is 15.000.
  Fraction(t, Sp(2) + "rc= ", "360×Qc", "ft×A");
  // The factors as typed, so that the line gives rc with the digits on the page.
  FractionAtEnd(t, " = ", "360×" + model::FactorText(SimpleAllowableDischarge, "##0.000"),
                model::FactorText(SimpleRunoffCoef, "0.000") + "×" + model::FactorText(SimpleArea, "###0.000"));
  TextAtEnd(" = " + Plain(SimpleRc, "##0.000") + " (mm/hr)");
}

// ---- maximisation and the required volume ----

String K() { return Plain(SimpleCutIntensity, "##0.000"); }
// Takes the place of 60 × ft × A / 360 in the shortened formula; ft 0.8 and A 1.5 make that 0.200.
// The extra 60 for hours is not part of it and is added by Hours().
String C() { return Plain(SimpleVolumeFactor, "##0.000"); }
String Hours() { return SimpleTiUnit == 2 ? "× 60" : ""; }

void SubstitutedFormula(ReportTarget& t) {
  const int s = SimpleIntensityStandard;
  Reserve(t, 11);
  PrintCurrentLine += 2;
  Text(0, Sp(2) + "riとrcを(4)式に代入する。");
  PrintCurrentLine += 2;
  IntensityWithNumbers(t, Sp(2) + "Vi=(", "#####0.000");
  Fraction(t, PrintGraphWidth, PrintGraphHeight, " - ", Plain(SimpleRc, "##0.000"), Plain(SimpleZ, "0.000"));
  const String tail = ")×60×ti×" + model::FactorText(SimpleRunoffCoef, "0.000") + "×" +
                      model::FactorText(SimpleArea, "###0.000") + "×";
  // Where Fc applies it is subtracted inside the bracket, before the common factors, just as in
  // formula (4).
  Fraction(t, PrintGraphWidth, PrintGraphHeight, FcApplies() ? " - " + Plain(SimpleFc, "####0.000") + tail : tail, "1",
           "360");
  if (SimpleTiUnit == 2) PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, "× 60", 0, 4, 0);
  if (s == 2) PrintCurrentLine += 1;

  Reserve(t, 4);
  PrintCurrentLine += 2;
  // The same formula with its constants drawn together: K() stands for rc/Z plus Fc where that
  // applies, so rc 15, Z 2 and Fc 3 would make 10.5, and C() stands for the factors behind the
  // bracket.
  IntensityWithNumbers(t, Sp(4) + "=(", "#####0.000");
  PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, " -" + K() + ")×" + C() + "×ti" + Hours(), 0, 4, 0);
  if (s == 2) PrintCurrentLine += 1;
}

// Used for form 0 only. The y printed here leaves out the factor C(), because a constant positive
// factor does not move the maximum. The derivative follows from the quotient rule, where
// differentiating ti^(n/m) × ti brings in the (n/m)×ti^(n/m) term.
void Derivative(ReportTarget& t) {
  const BTexts b = B();
  const String nm = SimpleExponentText, a = Plain(SimpleRainA, "#####0.000");
  Reserve(t, 12);
  PrintCurrentLine += 2;
  Fraction(t, Sp(2) + "y =（", a, "ti^^" + nm + b.sign + b.value);
  FractionAtEnd(t, " -" + K() + "）×ti とおき、", "dy", "dti");
  TextAtEnd(" = 0 として微分すると、");
  PrintCurrentLine += 2;
  Fraction(t, "", "dy", "dti");
  FractionAtEnd(t, " = ",
                a + "×｛(ti^^" + nm + b.sign + b.value + ")-(" + nm + ")×ti^^" + nm + " ｝",
                "(ti^^" + nm + b.sign + b.value + ")**2 ");
  TextAtEnd(" -" + K() + " = 0");
}

// Ends the chapter early: no root of the quadratic is usable.
void NoUsableRoot(ReportTarget& t, const String& heading) {
  const char* none = "(Xの２値のうち、２つとも不適)、必要調節容量は０です。";
  if (Portrait()) {
    Text(0, heading);
    PrintCurrentLine += 1;
    Text(4, none);
  } else {
    Text(0, heading + none);
  }
  // The page is ended here already, so Maximisation has to return at once, without drainage time,
  // page number or pitch table.
  BreakPage(t);
  PrintCurrentLine = -1;
}

// The quadratic, the adopted root and its duration; false when the chapter ended early.
bool RootAndDuration(ReportTarget& t) {
  const String nm = SimpleExponentText, mn = SimpleInverseExponentText, unit = SimpleDurationUnitText;
  Rich(0, Sp(2) + "となり、ti^^" + nm + " = X とおいて上式を整理すると");
  PrintCurrentLine += 2;
  // A negative coefficient brings its own minus, so a plus is written only before one that is zero
  // or above.
  Rich(0, Sp(2) + Padded(SimpleQuadA, "###0.000 ") + "X**2 " + (SimpleQuadB < 0 ? "" : "+") +
              Padded(SimpleQuadB, "####0.000 ") + "X" + (SimpleQuadC < 0 ? "" : "+") +
              Padded(SimpleQuadC, "#,###,##0.000") + " = 0");
  const double minusB = -SimpleQuadB;
  PrintCurrentLine += 2;
  const String heading = Sp(2) + "２次方程式より、Viが最大となるtの値は、";
  // Clamped because it indexes the candidate arrays; a choice of 0 takes candidate 1.
  const long j = std::clamp<long>(SimpleRecalcValueChoice, 1, kSimpleCandidates);
  const double xj = SimpleCandidateRoot(j), tj = SimpleCandidateTi(j);
  // A root of 0 stands for one that cannot be used. Two usable roots are both shown with the
  // adopted one, a single one is printed with the remark that the other is negative, and none ends
  // the chapter.
  if (SimpleRoot1 != 0 && SimpleRoot2 != 0) {
    const String m1 = "２値存在(X=" + Plain(SimpleCandidateRoot(1), "####0.000") + "､" +
                      Plain(SimpleCandidateRoot(2), "####0.000") + ")するため、";
    const String m2 = "X=" + Plain(xj, "####0.000") + "を採用";
    if (Portrait()) {
      Text(0, heading);
      PrintCurrentLine += 1;
      Text(4, m1);
    } else {
      Text(0, heading + m1);
    }
    PrintCurrentLine += 1;
    Text(4, m2);
  } else if (SimpleRoot1 != 0 || SimpleRoot2 != 0) {
    Text(0, heading + "(Xの２値のうち１つは負の値で不適)");
  } else {
    NoUsableRoot(t, heading);
    return false;
  }

  const bool changed = SimpleLongResultTime == 1;
  // A replaced duration adds a sentence and two more advances, hence 9 lines in place of 7.
  Reserve(t, changed ? 9 : 7);
  PrintCurrentLine += 2;
  const Single y = LineY();
  // The quadratic formula, with the sign belonging to candidate j so that it yields the adopted
  // root. For coefficients 1, -5 and 4 the plus sign gives (5 + √9) / 2 = 4, and with m/n = 4/3
  // the duration is 4^(4/3) = 6.350.
  ThreeBar(t, y, Sp(2) + "t =｛", Plain(minusB, "######0.000") + SimpleCandidateSign(j),
           "(" + Plain(SimpleQuadB, "####0.000") + ")**2 -4×(" + Plain(SimpleQuadA, "###0.000") + ")×(" +
               Plain(SimpleQuadC, "########0.000") + ")",
           "", "2×" + Plain(SimpleQuadA, "###0.000"), 1);
  PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, " ｝^^" + mn + Sp(1), 0, 4, 0);
  PrintCurrentLine += 3;
  // When the duration was replaced, SimpleSavedTi is the t that belongs to the root, and tj is no
  // longer its power. Printing tj here would make the equation false.
  const double tp = changed ? SimpleSavedTi : tj;
  Rich(0, Sp(4) + "= " + Plain(xj, "####0.000") + "^^" + mn + " = " + Plain(tp, "##,##0.000 ") + unit);
  PrintCurrentLine += 1;
  if (changed) {
    const double T = SimpleDurationTiUnits;
    PrintCurrentLine += 1;
    if (T >= tj)
      Text(0, Sp(2) + "t=" + Plain(tp, "##,###,##0.000") + unit + "であるが､降雨継続時間" + Plain(tj, "####,##0.000") +
                  unit + "を使用する。");
    else
      Text(0, Sp(2) + Plain(T, "####,##0.000") + unit + "(降雨継続時間)<" + Plain(tj, "##,###,##0.000") + unit +
                  "より、t=" + Plain(T, "####,##0.000") + unit + "を採用する。");
    PrintCurrentLine += 1;
  }
  return true;
}

void RequiredVolume(ReportTarget& t) {
  const BTexts b = B();
  const long j = std::clamp<long>(SimpleRecalcValueChoice, 1, kSimpleCandidates);
  const double tj = SimpleCandidateTi(j), volume = SimpleCandidateVolume(j);
  const bool alone = SheetCalcType == 4;
  Reserve(t, 8, -1);
  PrintCurrentLine += 1;
  Text(0, Sp(2) + (alone ? "調節池単独の場合の必要調節容量(Vi)は、" : "この時の必要調節容量(V)は、"));
  PrintCurrentLine += 2;
  // Besides printing, the section leaves the adopted duration in shared state.
  SimpleResultTime = tj;
  // The volume printed below comes from the candidate and is not computed here, so it has to fit
  // this line. For a 1000, n/m 1, b 10, t 30, K() 10 and C() 0.200 it would be (1000/40 - 10) ×
  // 0.2 × 30 = 90 m3.
  Fraction(t, Sp(2) + (alone ? "Vi=（" : "V = ("), Plain(SimpleRainA, "####0.000"),
           Plain(tj, "######0.000") + "^^" + SimpleExponentText + b.sign + b.value);
  TextAtEnd(" -" + K() + "）×" + C() + "×" + Plain(tj, "######0.000") + Hours());
  PrintCurrentLine += 2;
  Rich(0, Sp(4) + "= " + Plain(volume, "##,###,##0") + " (m3)");
  // The rounded figure appears for type 1 only and from 10000 m3 upwards; 9999 gets none. By its
  // text it is rounded to the hundred, so 12345 would read 12300.
  if (volume >= 10000 && SheetCalcType == 1) {
    PrintCurrentLine += 2;
    Rich(0, Sp(14) + Plain(SimpleCandidateVolumeRounded(j), "##,###,##0") + " (m3) (１００未満四捨五入)");
    PrintCurrentLine += 1;
  }
}

// The time the stored water needs to fall from H1 to H2 over the outlet orifice.
void DrainageTime(ReportTarget& t) {
  // The advances below add up to 18, so the formula, its numbers and its definitions stay on one
  // page.
  Reserve(t, 20);
  PrintCurrentLine += 2;
  Text(0, Sp(2) + "また、湛水時間Ｔ(分)は、");
  PrintCurrentLine += 2;
  // T = 2A / (C a √(2g)) × (√H1 - √H2). With A 100, C 0.6, a 0.01, H1 1 and H2 0.25 that is about
  // 3765 seconds, or 62.7 minutes.
  ThreeBar(t, LineY(), Sp(2) + "Ｔ = ", "Ｃ×ａ", "2ｇ", "", "2×Ａ", 2);
  PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, "×(Ｈ1^^0.5 - Ｈ2^^0.5 )", 0, 4, 0);
  // the factors with the digits they hold, so that the line gives the printed T
  const String A = FactorText(SimpleDrainArea, "###0.000"), C = FactorText(SimpleDrainCoef, "0.0");
  const String a = FactorText(SimpleDrainOrificeArea, "#0.000");
  const String h1 = FactorText(SimpleDrainHeadH1, "##0.000"), h2 = FactorText(SimpleDrainHeadH2, "##0.000");
  PrintCurrentLine += 3;
  ThreeBar(t, LineY(), Sp(5) + "=", C + "×" + a, "2×9.8", "", "2×" + A, 2);
  PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, "×(" + h1 + "^^0.5 - " + h2 + "^^0.5 )", 0, 4, 0);
  PrintCurrentLine += 3;
  // The stored time is in minutes while the formula gives seconds, so it is converted back: 62.5
  // minutes print as 3750 seconds.
  const Single seconds = SimpleDrainTimeMinutes * 60.0f;
  Text(0, Sp(5) + "=" + Plain(seconds, "#######0") + "(秒)" + " = " + Plain(SimpleDrainTimeMinutes, "###0.00") + "(分)");
  PrintCurrentLine += 2;
  Rich(0, Sp(13) + "Ａ  :貯留面積(m2)  Ａ=" + A);
  PrintCurrentLine += 1;
  Text(0, Sp(13) + "Ｃ  :放流孔(オリフィス)の流量係数  Ｃ=" + C);
  PrintCurrentLine += 1;
  Rich(0, Sp(13) + "ａ  :放流孔の断面積(m2)  ａ=" + a);
  PrintCurrentLine += 1;
  Rich(0, Sp(13) + "ｇ  :重力加速度(m/s2)  ｇ=9.8");
  PrintCurrentLine += 1;
  Text(0, Sp(13) + "Ｈ1､Ｈ2 :放流孔の中心から貯留水位までの水深と利用面までの水深(m)");
  PrintCurrentLine += 1;
  Text(0, Sp(22) + "Ｈ1=" + h1 + "  Ｈ2=" + h2);
  PrintCurrentLine += 1;
  Text(0, Sp(13) + "Ｔ  :Ｈ1からＨ2に低下するのに要する時間(秒)");
}

void Maximisation(ReportTarget& t) {
  const int s = SimpleIntensityStandard;
  SubstitutedFormula(t);
  if (s == 0) Derivative(t);
  int room = 3;
  // In form 0 the room depends on the remark about the roots. Portrait takes one line more where
  // heading and remark are split, 7 against 6 for two roots and 6 against 5 for none.
  if (s == 0) {
    const bool one = SimpleRoot1 != 0, two = SimpleRoot2 != 0;
    if (one && two)
      room = Portrait() ? 7 : 6;
    else if (one || two)
      room = 5;
    else
      room = Portrait() ? 6 : 5;
  }
  Reserve(t, room);
  PrintCurrentLine += 2;
  // These forms have no closed solution on the sheet, so the largest volume found and its ti are
  // stated directly.
  if (s == 1 || s == 2) {
    Rich(0, Sp(2) + "Viが最大となるtiとViの値は､ti=" + Plain(SimpleMaxTi, "####,##0") + SimpleDurationUnitText +
                "､必要調節容量 Vi=" + Plain(SimpleMaxVi, "##,###,##0") + " (m3)である。");
  } else if (s == 0) {
    // False means the page was ended with a required volume of 0, so nothing more may be printed.
    if (!RootAndDuration(t)) return;
    RequiredVolume(t);
  }

  // Tests the sheet's own type, so an on-site type 4 or 5 printed as a pond alone gets the
  // drainage time as well.
  if ((SheetCalcType == 1 || SheetCalcType == 3) && SimpleOnSite == 1) DrainageTime(t);

  vb::Integer mode = 1;
  // True for exactly the type 4 that was not turned into a pond alone at the start, the two tests
  // being opposites. A page that is followed by something is ended with BreakPage; the last one
  // only gets its number.
  const bool comboFollows = SimpleCalcType == 4 && (SimpleComboSum != 0 || SimpleComboInfilTotal != 0);
  if (comboFollows || SimplePrintPerPitch == 1)
    BreakPage(t);
  else
    PrintPageNumber(mode);
  // The table starts from the top of a fresh page, which the same flag has just provided above.
  if (SimplePrintPerPitch == 1) reports::PrintDurationVolumeTable(t);
}

}  // namespace

void PrintSimpleMethodPondVolumeReport(ReportTarget& t) {
  // Set before anything is printed, because FcApplies and the sections read it. The entered
  // SimpleCalcType stays unchanged.
  SheetCalcType = SimpleCalcType;
  if (SimpleCalcType == 5 && SimpleComboAreaTotal == 0) SheetCalcType = 1;
  if (SimpleCalcType == 4 && SimpleComboSum == 0 && SimpleComboInfilTotal == 0) SheetCalcType = 1;
  PrintSectionNumber = 1;
  PrintCurrentLine = 0;
  ClearPageTable();
  // At most one facility section runs, as the types exclude each other. It leaves a new page and a
  // raised section number, so the volume section is numbered 2 after it and 1 without it.
  if (SheetCalcType == 5) FacilitySectionFc(t);
  if (SheetCalcType == 3 && SimpleOnSite == 1) FacilitySectionZones(t);
  // The order matters: this call sets the exponent texts that the number formulas and the
  // maximisation print.
  SymbolFormulas(t);
  NumberFormulas(t);
  Maximisation(t);
}

}  // namespace print
