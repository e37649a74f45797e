// The two reports of the planned sediment volume (calculation kind 5): with the deposit removed
// every year, and by the construction work-zone areas opened year by year. They print what the
// sediment screens computed.
#include <algorithm>

#include "model/file_names.h"
#include "model/number_format.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"
#include "reports/sediment_reports.h"

namespace reports {

using namespace model;

vb::String SedimentItemLabel(const vb::String& name) {
  int p = 0;
  for (int k = 1; k <= 10; ++k)
    if (vb::InStr(k, name, "　") > 0) p = k;
  return p > 0 ? vb::Mid(name, p + 1) : name;
}

vb::String CentredSedimentLabel(const vb::String& label) {
  // A label over ten bytes is printed as it is.
  const long pad = std::max<long>(0, 10 - vb::AnsiByteLength(label));
  // The halving rounds down, so an odd remainder goes to the right: a 7-byte label has pad 3, one
  // blank before it and two after.
  const long left = pad / 2;
  return vb::Space(left) + label + vb::Space(pad - left);
}

}  // namespace reports

namespace print {

using namespace model;
using model::FormatNumberPadded;
using reports::Get;

namespace {

// Prints at the current line, dx to the right of the left margin, and leaves PrintCurrentLine to
// the caller, which sets it before each text.
void Text(vb::Single dx, const vb::String& text, vb::Single size = 4) {
  PrintTextAt(PrintLeftX + dx, LineY(), 0, text, 0, size, 0);
}

void Rich(vb::Single dx, const vb::String& text) { PrintRichTextAt(PrintLeftX + dx, LineY(), 0, text, 0, 4, 0); }

void ClosePage() {
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

// The report frame's page test before a part of `lines` lines. A table that follows at once
// starts on the new page's first line, not two lines above it.
void LookAhead(ReportTarget& t, int lines, bool tableNext = false) {
  if (PrintCurrentLine + lines > PrintLinesPerPage) {
    reports::EndPage(t);
    PrintCurrentLine = tableNext ? 0 : -2;
  }
}

void FileNameHeading(vb::Single dx, vb::Integer portraitLimit) {
  // The split has to come first, because the heading takes the file name from PathTail.
  SplitPathIntoFolderAndName(SedimentFilePath);
  PrintTextAt(PrintLeftX + dx, LineY(), PrintOrientation == 1 ? portraitLimit : 0, "ファイル名 " + PathTail, 0, 4, 0);
}

// The block held in the page table at the current line, its row groups as given.
void DrawTable(vb::Single dx, std::initializer_list<int> groups) {
  // The groups must add up to the rows the caller has filled in: {1, 1, years, 1} stands for a
  // table of years + 3 rows.
  PrintTableRowGroups = static_cast<vb::Integer>(groups.size());
  int k = 1;
  for (int g : groups) PrintTableGroupRows(k++) = static_cast<vb::Integer>(g);
  PrintTableFontSize = 4;
  // The line is saved here and put back after drawing, so a table leaves the position unchanged.
  // Callers add the table's rows themselves, and a second table can be set beside the first.
  const vb::Single line = PrintCurrentLine;
  vb::Single x = PrintLeftX + dx, size = PrintTableFontSize, rule = 0;
  vb::Integer pitch = 0;
  PrintPageTable(x, size, rule, pitch);
  PrintCurrentLine = line;
}

void Cell(int row, int col, const vb::String& text) {
  // A cell outside the page table's present bounds is skipped, so the row and column loops need no
  // bounds checks of their own.
  if (PrintTableCells.Contains(row, col)) PrintTableCells(row, col) = text;
}

// Limits the stored count to 0 to 4, which bounds each item index and the columns built from it in
// both reports.
int Items() { return std::clamp<int>(SedimentItemCount, 0, 4); }

vb::String Label(int item) { return reports::SedimentItemLabel(Get(SedimentLandUseNames, item)); }

}  // namespace

// Only year 1 of the per-year arrays is read, since one year's figures describe the whole case
// here. The method's formula stands on fixed lines; from the conditions on, positions are relative
// and each part is preceded by a LookAhead.
void PrintSedimentVolumeAnnualRemovalReport(ReportTarget& t) {
  PrintTarget = &t;
  const int n = Items();
  PrintCurrentLine = 0;
  Text(0, "計画堆砂量の計算(毎年堆積土砂を除去する場合)", 5);
  FileNameHeading(113, 45);
  PrintCurrentLine = 3;
  Text(0, " １．設計堆砂量の計算方法");
  // The limits of the sum are separate small texts at the same offset of 26, one on the line above
  // the formula and one below it, so moving the formula means moving all three.
  PrintCurrentLine = 5;
  Text(26, "N-1", 2);
  PrintCurrentLine = 6;
  PrintFractionFormula(t, PrintLeftX, LineY(), vb::Space(5) + "V＝Vt×{Σ(", "1", "2", 4);
  // The rest of the formula starts at PrintGraphWidth as it stands after the fraction call, so no
  // other printing may come between the two.
  PrintRichTextAt(PrintGraphWidth, LineY(), 0, ")^^i }･A", 0, 4, 0);
  PrintCurrentLine = 7;
  PrintTextAt(PrintLeftX + 26, LineY() - 3, 0, "i=0", 0, 2, 0);

  LookAhead(t, 4);
  PrintCurrentLine += 2;
  Text(0, " ２．計算条件");
  PrintCurrentLine += 2;
  Text(0, vb::Space(5) + "設計堆積年数  N=" + FormatNumberPadded(SedimentDesignYears, "#0") + "(年)");

  LookAhead(t, 5, true);
  ClearPageTable();
  Cell(1, 1, "      土地利用        ");
  Cell(2, 1, "単位堆砂量Vt(m3/ha･年)");
  Cell(3, 1, "集水域内面積A(ha)     ");
  for (int i = 1; i <= n; ++i) {
    Cell(1, i + 1, reports::CentredSedimentLabel(Label(i)));
    Cell(2, i + 1, FormatNumberPadded(Get(SedimentUnitVolume, i), "###0.000"));
    Cell(3, i + 1, FormatNumberPadded(Get(SedimentArea, i, 1), AreaFormatWide));
  }
  DrawTable(10, {1, 1, 1});
  PrintCurrentLine += 3;

  // Seven lines cover the part exactly: 2 down to the heading, 1 to the table and its 4 rows.
  LookAhead(t, 7);
  PrintCurrentLine += 2;
  Text(0, " ３．計算結果");
  PrintCurrentLine += 1;
  ClearPageTable();
  Cell(1, 1, "      土地利用        ");
  Cell(2, 1, "設計単位堆砂量Vt(m3/ha･年)");
  Cell(3, 1, "集水域内造成面積A(ha)     ");
  Cell(4, 1, "設計堆積土砂量V(m3)       ");
  for (int i = 1; i <= n; ++i) {
    Cell(1, i + 1, reports::CentredSedimentLabel(Label(i)));
    Cell(2, i + 1, FormatNumberPadded(Get(SedimentUnitVolume, i), "###0.000"));
    Cell(3, i + 1, FormatNumberPadded(Get(SedimentArea, i, 1), AreaFormatWide));
    Cell(4, i + 1, FormatNumberPadded(Get(SedimentItemAnnualVolume, i, 1), "#,###,##0"));
  }
  // The total column follows the n item columns. Its row 2 is left empty because volumes per
  // hectare do not add up across land uses.
  Cell(1, n + 2, "計画堆砂量(計)");
  Cell(3, n + 2, FormatNumberPadded(Get(SedimentTotalArea, 1), "###0.000"));
  Cell(4, n + 2, FormatNumberPadded(Get(SedimentPlannedVolume, 1), "#,###,##0"));
  DrawTable(10, {1, 1, 1, 1});
  PrintCurrentLine += 4;
  ClosePage();
}

// Prints the method, then one table of areas by year and item, then a result block for each item
// and one for their totals. In landscape the result blocks stand in pairs, which is why the line
// is moved back and the page tests depend on the side.
void PrintSedimentByWorkAreaReport(ReportTarget& t) {
  PrintTarget = &t;
  const int n = Items();
  const int years = std::max(0, static_cast<int>(SedimentDesignYears));
  const bool landscape = PrintOrientation == 2;
  PrintCurrentLine = 0;
  Text(0, "計画堆砂量の計算(工事工区面積により算出する場合)", 5);
  FileNameHeading(120, 40);
  PrintCurrentLine = 3;
  Text(0, " １．年間堆砂量の計算方法");
  PrintCurrentLine = 5;
  Text(0, "  (1)１年目(k=1)");
  PrintCurrentLine = 7;
  Text(0, vb::Space(6) + "V(k)=Vt×A(k)");
  PrintCurrentLine = 9;
  Text(0, "  (2)２年目以降(k=2～)");
  PrintCurrentLine = 11;
  Text(63, "k-1", 2);
  PrintCurrentLine = 12;
  PrintFractionFormula(t, PrintLeftX, LineY(), vb::Space(6) + "開発期間　V(k)＝Vt×{A(k)+Σ[(", "1", "2", 4);
  PrintRichTextAt(PrintGraphWidth, LineY(), 0, ")^^i ×A(k-i)]}" + vb::Space(5) + "開発後　V(k)＝Vt×A(k)", 0, 4, 0);
  PrintCurrentLine = 13;
  PrintTextAt(PrintLeftX + 63, LineY() - 3, 0, "i=1", 0, 2, 0);

  LookAhead(t, 6);
  PrintCurrentLine += 2;
  Text(0, " ２．計算条件");
  PrintCurrentLine += 2;
  Text(0, "  設計堆積年数   N=" + FormatNumberPadded(SedimentDesignYears, "#0") + "(年)");
  PrintCurrentLine += 1;
  Text(0, "  開発年数　　　NK=" + FormatNumberPadded(SedimentDevelopmentYears, "#0") + "(年)");

  LookAhead(t, years + 5, true);
  ClearPageTable();
  Cell(1, 1, "    土地利用      ");
  Cell(1, 2, "   年数    ");
  Cell(2, 1, "単位堆砂量Vt");
  Cell(2, 2, "(m3/ha･年)");
  for (int i = 1; i <= n; ++i) {
    Cell(1, i + 2, reports::CentredSedimentLabel(Label(i)));
    Cell(2, i + 2, FormatNumberPadded(Get(SedimentUnitVolume, i), "###0.000"));
  }
  Cell(1, n + 3, "    計    ");
  for (int k = 1; k <= years; ++k) {
    // The caption stands only in the first year's row; the later rows leave column 1 empty.
    if (k == 1) Cell(2 + k, 1, "集水域内面積A(ha)");
    Cell(2 + k, 2, FormatNumberPadded(k, "#0") + "年目");
    for (int i = 1; i <= n; ++i) Cell(2 + k, i + 2, FormatNumberPadded(Get(SedimentArea, i, k), AreaFormatWide));
    Cell(2 + k, n + 3, FormatNumberPadded(Get(SedimentTotalArea, k), "###0.000"));
  }
  Cell(years + 3, 2, "計");
  // The total row is not summed here: it reads the cumulative area of the last year, so it relies
  // on the screens having filled that array up to `years`.
  for (int i = 1; i <= n; ++i) Cell(years + 3, i + 2, FormatNumberPadded(Get(SedimentItemCumArea, i, years), "###0.000"));
  Cell(years + 3, n + 3, FormatNumberPadded(Get(SedimentCumArea, years), "###0.000"));
  DrawTable(5, {1, 1, years, 1});
  PrintCurrentLine += years + 3;

  LookAhead(t, years + 8);
  PrintCurrentLine += 2;
  Text(0, " ３．計算結果");
  PrintCurrentLine += 2;

  // A single item is its own total and has no totals block. With three items there are four
  // blocks, the fourth being the totals.
  const int blocks = n == 1 ? 1 : n + 1;
  for (int j = 1; j <= blocks; ++j) {
    const bool totals = j == n + 1;
    const bool right = landscape && j % 2 == 0;
    // True for a left block that has a partner. With two items in landscape, block 1 is paired
    // with block 2, and block 3, the totals, stands alone on the left.
    const bool followedByRight = landscape && !right && j < blocks;
    if (right) {
      // Beside the left block: back to its title line.
      PrintCurrentLine = std::max<vb::Single>(0, PrintCurrentLine - 4);
    } else if (followedByRight && PrintCurrentLine + 2 + years + 6 > PrintLinesPerPage) {
      // The page test after the left block would end the page under it and lift its right block
      // above the new page's top: the pair starts on the new page.
      reports::EndPage(t);
      PrintCurrentLine = 0;
    }
    const int indent = right ? 58 : 5;
    const vb::Single tableX = right ? 126 : 18;
    if (n > 1)
      Text(0, vb::Space(indent) + "3-" + vb::Format(j, "0") + "." +
                  (totals ? vb::String("求める計画堆砂量（各項目の計）") : Label(j)));
    else
      Text(0, vb::Space(indent + 4) + Label(j));
    PrintCurrentLine += 1;
    if (!totals) {
      PrintCurrentLine += 1;
      Rich(0, vb::Space(indent + 4) + "設計単位堆砂量　Vt=" + FormatNumberPadded(Get(SedimentUnitVolume, j), "###0.000") +
                  "(m3/ha･年)");
    }
    ClearPageTable();
    const char* top[] = {"年数", "年造成面積", "累計造成面積", "年間堆砂量", "累計堆砂量"};
    const char* second[] = {"k", "A(k)(ha)", "A(ha)", "V(k)(m3)", "V(m3)"};
    for (int c = 1; c <= 5; ++c) {
      Cell(1, c, top[c - 1]);
      Cell(2, c, second[c - 1]);
    }
    for (int k = 1; k <= years; ++k) {
      Cell(2 + k, 1, FormatNumberPadded(k, "#0"));
      if (totals) {
        Cell(2 + k, 2, FormatNumberPadded(Get(SedimentTotalArea, k), "###0.000"));
        Cell(2 + k, 3, FormatNumberPadded(Get(SedimentCumArea, k), "###0.000"));
        Cell(2 + k, 4, FormatNumberPadded(Get(SedimentPlannedVolume, k), "###,##0"));
        Cell(2 + k, 5, FormatNumberPadded(Get(SedimentCumVolume, k), "#,###,##0"));
      } else {
        Cell(2 + k, 2, FormatNumberPadded(Get(SedimentArea, j, k), AreaFormatWide));
        Cell(2 + k, 3, FormatNumberPadded(Get(SedimentItemCumArea, j, k), "###0.000"));
        Cell(2 + k, 4, FormatNumberPadded(Get(SedimentItemAnnualVolume, j, k), "###,##0"));
        Cell(2 + k, 5, FormatNumberPadded(Get(SedimentItemCumVolume, j, k), "#,###,##0"));
      }
    }
    DrawTable(tableX, {2, years});
    // A left block with a partner keeps the line at its table's top; the right or unpaired block
    // moves it past the two heading rows and the years.
    if (!followedByRight) PrintCurrentLine += years + 2;
    // After the totals only the closing lines need room; after an item the test allows for another
    // block.
    LookAhead(t, totals ? 3 : years + 6);
    PrintCurrentLine += 2;
  }
  if (n == 1) PrintCurrentLine += 2;
  Rich(0, vb::Space(9) + "年間最大堆砂量 Vnmax=" + FormatNumberPadded(SedimentMaxAnnualVolume, "#,###,##0") + "(m3)  (" +
              FormatNumberPadded(SedimentMaxAnnualYear, "#0 ") + "年目)");
  PrintCurrentLine += 1;
  // The final cumulative total is printed as the maximum; the annual maximum above it comes with
  // its own stored year.
  Rich(0, vb::Space(9) + "最大堆砂量　　  Vmax=" + FormatNumberPadded(Get(SedimentCumVolume, years), "#,###,##0") + "(m3)");
  ClosePage();
}

}  // namespace print
