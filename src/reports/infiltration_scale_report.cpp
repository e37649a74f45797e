// The report of calculation kind 11: the scale of the infiltration facilities of a large area by
// district, decided without flood routing, and its design infiltration intensity against the
// target. One page; the dispatcher ends it.
#include <algorithm>

#include "model/infiltration_tables.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace print {

using namespace model;
using model::FormatNumberPadded;
using reports::Get;

// Prints a one-page check of infiltration facilities by district: a table of areas, quantities and
// unit rates with a total row, then the design intensity as a fraction and its comparison with the
// target. Totals and intensity come from stored results and are not summed here. The table is
// built in the shared PrintTable... arrays and drawn by one call, so headings, rows, font and row
// groups must be in place before it. The text below then continues from a line counted by hand.
void PrintInfiltrationScaleNoRoutingReport(ReportTarget& t) {
  // The text calls below are given no target, so the shared pointer has to be set before the first
  // of them.
  PrintTarget = &t;
  const auto y = [] { return PrintTopY + 5 * PrintCurrentLine; };
  PrintCurrentLine = 0;
  PrintTextAt(PrintLeftX, y(), 0, "雨水浸透施設技術指針(案)による洪水追跡計算を行わない浸透施設規模の決定(大規模地域)", 0, 4, 0);
  PrintCurrentLine += 2;
  PrintTextAt(PrintLeftX, y(), 0,
              "浸透量の目標値(開発面積に対する流域対策量)=" + vb::Format(InfilScaleTarget, "####0.000") + "(mm/hr)", 0, 4, 0);

  // Clears cells left by an earlier table; the cells not written below, such as the unit rates of
  // the total row, rely on this.
  ClearPageTable();
  static const char* const kTop[] = {" 　　 処理区 　　", "流域面積(S)", "浸透施設数量(A)", "単位設計浸透量(B)", " 設計浸透量 "};
  // The spans add up to 10, the number of columns named in the two heading rows below.
  static const int kSpans[] = {1, 2, 3, 3, 1};
  for (int k = 0; k < 5; ++k) {
    PrintTableCells(0, k + 1) = kTop[k];
    PrintTableHeadSpans(0, k + 1) = static_cast<vb::Single>(kSpans[k]);
  }
  // The three facility names appear twice: first over the quantities A, then over the unit rates
  // B.
  static const char* const kNames[] = {" 　　土地利用　　", " 無処理区域 ", "浸透処理区域", "  浸透ﾄﾚﾝﾁ  ", "  浸透ます  ",
                                       " 透水性舗装 ", "  浸透ﾄﾚﾝﾁ  ", "  浸透ます  ", " 透水性舗装 ", "   Σ(A×B)   "};
  static const char* const kUnits[] = {"", "(ha)", "(ha)", "(m)", "(個)", "(㎡)", "(m3/hr/m)", "(m3/hr/個)", "(m3/hr/m2)", "(m3/hr)"};
  for (int k = 0; k < 10; ++k) {
    PrintTableCells(1, k + 1) = kNames[k];
    PrintTableCells(2, k + 1) = kUnits[k];
  }
  // Keeps the count within the district arrays. With 0 districts the table still has its headings
  // and the total row.
  const int n = std::clamp<int>(InfilScaleDistrictCount, 0, kInfilScaleDistricts);
  // Districts fill rows 3 to n+2 and the total takes row n+3, so the table is enlarged when its
  // last row falls short of that.
  if (PrintTableLastRow < n + 3) DimensionPageTable(static_cast<vb::Integer>(n + 3));
  const auto q = [](auto v) { return FormatNumberPadded(v, "####0.000"); };
  for (int i = 1; i <= n; ++i) {
    const int row = i + 2;
    const vb::String name = Get(InfilScaleDistrictName, i);
    // Pads to 16 bytes, not characters, as wide characters take two: a name of 6 bytes gets 10
    // blanks. A longer name gets none, which keeps a negative count away from vb::Space.
    const long pad = 16 - vb::AnsiByteLength(name);
    PrintTableCells(row, 1) = " " + name + (pad > 0 ? vb::Space(pad) : vb::String());
    PrintTableCells(row, 2) = FormatNumberPadded(Get(InfilScaleAreaUntreated, i), AreaFormat);
    PrintTableCells(row, 3) = FormatNumberPadded(Get(InfilScaleAreaTreated, i), AreaFormat);
    PrintTableCells(row, 4) = q(Get(InfilScaleTrenchLength, i));
    PrintTableCells(row, 5) = q(Get(InfilScaleMasuCount, i));
    PrintTableCells(row, 6) = q(Get(InfilScalePavementArea, i));
    PrintTableCells(row, 7) = q(Get(InfilScaleTrenchQo, i));
    PrintTableCells(row, 8) = q(Get(InfilScaleMasuQo, i));
    PrintTableCells(row, 9) = q(Get(InfilScalePavementQo, i));
    PrintTableCells(row, 10) = q(Get(InfilScaleDesignInfiltration, i));
  }
  // Columns 7 to 9 stay empty in this row, because unit rates of different districts have no
  // meaningful sum.
  const int total = n + 3;
  PrintTableCells(total, 1) = "計";
  PrintTableCells(total, 2) = FormatNumberPadded(InfilScaleAreaUntreatedTotal, AreaFormat);
  PrintTableCells(total, 3) = FormatNumberPadded(InfilScaleAreaTreatedTotal, AreaFormat);
  PrintTableCells(total, 4) = q(InfilScaleTrenchLengthTotal);
  PrintTableCells(total, 5) = q(InfilScaleMasuCountTotal);
  PrintTableCells(total, 6) = q(InfilScalePavementAreaTotal);
  PrintTableCells(total, 10) = q(InfilScaleDesignInfiltrationTotal);
  PrintTableFontSize = PrintOrientation == 1 ? 2.7f : 4.0f;
  // The groups must cover rows 1 to n+3: two heading rows, n districts and one total, so 2+4+1 = 7
  // for four districts.
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = 2;
  PrintTableGroupRows(2) = static_cast<vb::Integer>(n);
  PrintTableGroupRows(3) = 1;
  {
    // The table moves the line past its merged heading itself; count from where it started.
    const vb::Single line = PrintCurrentLine;
    vb::Single x = PrintLeftX, size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    PrintPageTable(x, size, rule, pitch);
    PrintCurrentLine = line + 2 + n + 1;
  }

  // An intensity equal to the target passes, in line with the ≧ printed below.
  const bool ok = InfilScaleIntensity >= InfilScaleTarget;
  PrintCurrentLine += 2;
  PrintText = vb::Space(2) + "流域面積S=" + vb::Format(InfilScaleAreaUntreatedTotal, AreaFormat) + "+" +
              vb::Format(InfilScaleAreaTreatedTotal, AreaFormat) + "=" + vb::Format(InfilScaleAreaTotal, AreaFormat) + "(ha)";
  PrintRichTextAt(PrintLeftX, y(), 0, PrintText, 0, 4, 0);
  PrintCurrentLine += 2;
  PrintFormulaLhs = vb::Space(2) + "設計浸透強度(mm/hr)=";
  PrintFormulaNumerator = vb::Format(InfilScaleDesignInfiltrationTotal, "####0.000");
  // 1 mm of water over 1 ha is 10 m3, so m3/hr divided by ha×10 gives mm/hr: 500 m3/hr over 20 ha
  // is 500/200 = 2.5.
  PrintFormulaDenominator = vb::Format(InfilScaleAreaTotal, AreaFormat) + "×10";
  PrintFractionFormula(t, PrintLeftX, y(), PrintFormulaLhs, PrintFormulaNumerator, PrintFormulaDenominator, 4);
  PrintText = "= " + vb::Format(InfilScaleIntensity, "####0.000") + "(mm/hr)" + (ok ? "≧" : "＜") +
              vb::Format(InfilScaleTarget, "####0.000") + "(mm/hr)";
  // Starts where the fraction ended, which PrintFractionFormula left in PrintGraphWidth.
  PrintRichTextAt(PrintGraphWidth, y(), 0, PrintText, 0, 4, 0);
  PrintCurrentLine += 2;
  PrintText = vb::Space(2) + (ok ? "流域対策量より大きいのでＯＫ" : "流域対策量より小さいのでＮＯ(再設定)");
  PrintRichTextAt(PrintLeftX, y(), 0, PrintText, 0, 4, ok ? 0 : 12);
}

}  // namespace print
