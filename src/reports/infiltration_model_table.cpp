// The catchment tables of a pond under the infiltration guideline: land use with the facilities
// per type, the design infiltration, void storage and mean design head per row, and the one
// model facility they are integrated into.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"
#include "reports/watershed_layout.h"

namespace reports {

namespace {

using namespace model;

using namespace catchment_table;

// Prints the infiltration tables of the current pond: the catchment table, the mean design head,
// the integrated model facility and the conversion of its infiltration to m3/s. ReadPond takes a
// snapshot of the settings that decide which tables and columns appear. The printers fill the
// shared cells, set the row groups and print, so the cells must be cleared between tables. Before
// a table starts, the lines left are checked and the page is ended if they are too few.
// PrintCurrentLine, the free width and rowHeight pass the layout on to a following pond, which may
// be placed beside this one.
struct Pond {
  // Mode 1 shows facility sizes with values per unit, while other modes show infiltration already
  // totalled per row. ReadPond keeps `rows` between 0 and 10.
  int s, c, rows, mode, model;
  bool treated, direct;
  // Model 3 is the one that adds the void storage and design head columns.
  bool Storage() const { return model == 3; }
};

// Writes the group headings of row 0. The second number is the count of table columns a heading
// covers: spans 4 and 3 cover columns 1 to 4 and 5 to 7. Later groups are left as they were, so
// callers clear the table first or add further groups themselves.
void Spans(std::initializer_list<std::pair<const char*, int>> cells) {
  int k = 1;
  for (const auto& [text, span] : cells) {
    Cell(0, k) = text;
    PrintTableHeadSpans(0, k) = static_cast<vb::Single>(span);
    ++k;
  }
}

void EndPageAt(print::ReportTarget& t, vb::Single restart) {
  EndPage(t);
  PrintCurrentLine = restart;
}

void PrintTable(vb::Single size = 3.0f) {
  vb::Single left = PrintLeftX + 12, h = size, rule = 0;
  vb::Integer pitch = 0;
  print::PrintPageTable(left, h, rule, pitch);
}

// PrintTableBlocksAcross is used here as the width still free and not as a number of blocks. It
// loses the width of the table just printed plus a gap of 5: 200 with a table 80 wide leaves 115.
// Call it right after PrintTable, because it reads that table's edges.
void ShrinkFreeWidth() {
  PrintTableBlocksAcross = static_cast<vb::Integer>(std::lround(PrintTableBlocksAcross - (PrintTableRight - PrintTableLeft + 5)));
}

// The order trench, pit, paving is the order in which Triple and TripleTotal fill their three
// columns, so headings and values must change together.
const char* const kFacilityLine1[] = {"  浸  透   ", "  浸  透   ", "  透水性   "};
const char* const kFacilityLine2[] = {"トレンチ", "ま  す", "舗  装"};

// Pads to 14 ANSI bytes and not characters, because a kanji takes two bytes in the Japanese code
// page: a name of four kanji is 8 bytes and gets 6 spaces. Longer names stay whole.
vb::String PadName(const vb::String& name) {
  const long bytes = vb::AnsiByteLength(name);
  return bytes < 14 ? name + vb::Space(14 - bytes) : name;
}

// A row counts if it is infiltrating (division 1) or direct (2) and has both an area and a runoff
// coefficient above 0. The head table uses the same test, which keeps the two tables in agreement.
bool RowListed(const Pond& p, int i) {
  const int division = Get(PondRowDivision, p.s, p.c, i);
  return (division == 1 || division == 2) && Get(PondRowArea, p.s, p.c, i) > 0 && Get(PondRowRunoffCoef, p.s, p.c, i) > 0;
}

// Three per-type values (trench, masu, paving) into columns from `col`.
void Triple(int line, int col, const vb::Array<vb::Double, 3>& trench, const vb::Array<vb::Double, 3>& masu,
            const vb::Array<vb::Double, 3>& paving, int s, int c, int i, const char* mask) {
  Cell(line, col) = F(Get(trench, s, c, i), mask);
  Cell(line, col + 1) = F(Get(masu, s, c, i), mask);
  Cell(line, col + 2) = F(Get(paving, s, c, i), mask);
}
void TripleTotal(int line, int col, double a, double b, double c, const char* mask) {
  Cell(line, col) = F(a, mask), Cell(line, col + 1) = F(b, mask), Cell(line, col + 2) = F(c, mask);
}

// Table 1; returns its line count (headings, land use and totals).
int WriteCatchmentTable(const Pond& p, int& h, int& totals) {
  const int s = p.s, c = p.c;
  const bool unit = p.mode == 1;
  // Heading lines below the group headings of row 0; mode 1 needs a third for the units, which
  // differ per facility there.
  h = unit ? 3 : 2;
  // Counts the groups of three facility columns after the four catchment columns. Mode 1 with
  // storage has 4 + 4·3 = 16 columns and the other modes with storage 4 + 3·3 = 13, the same
  // figures the portrait split uses as its last column.
  const int groups = unit ? (p.Storage() ? 4 : 2) : (p.Storage() ? 3 : 1);
  if (unit) {
    Spans({{"流域諸元", 4}, {"浸透施設規模①", 3}, {"単位設計浸透量②", 3}});
    if (p.Storage()) Cell(0, 4) = "単位施設の空隙貯留量", Cell(0, 5) = "設計水頭③", PrintTableHeadSpans(0, 4) = 3, PrintTableHeadSpans(0, 5) = 3;
    Cell(1, 1) = vb::Space(6), Cell(1, 2) = vb::Space(14), Cell(1, 3) = vb::Space(10), Cell(1, 4) = vb::Space(10);
    Cell(2, 1) = "流域", Cell(2, 2) = "土地利用", Cell(2, 3) = "面  積", Cell(2, 4) = "流出係数";
    static const char* const kUnits[4][3] = {
        {"(m)", "(個)", "(m2)"}, {"(m3/hr/m)", "(m3/hr/個)", "(m3/hr/m2)"}, {"(m3/m)", "(m3/個)", "(m3/m2)"}, {"(m)", "(m)", "(m)"}};
    for (int g = 0; g < groups; ++g) {
      for (int k = 0; k < 3; ++k) {
        // Group g starts at column 5 + 3g, so the pit column of the third group (g = 2, k = 1) is
        // 12.
        Cell(1, 5 + 3 * g + k) = kFacilityLine1[k];
        Cell(2, 5 + 3 * g + k) = kFacilityLine2[k];
        Cell(3, 5 + 3 * g + k) = kUnits[g][k];
      }
    }
  } else {
    Spans({{"流域諸元", 4}, {"設計浸透量(m3/hr)①", 3}});
    if (p.Storage()) Cell(0, 3) = "総空隙貯留量(m3)", Cell(0, 4) = "設計水頭(m)②", PrintTableHeadSpans(0, 3) = 3, PrintTableHeadSpans(0, 4) = 3;
    Cell(1, 1) = " 流域 ", Cell(1, 2) = "   土地利用   ", Cell(1, 3) = "  面  積  ", Cell(1, 4) = " 流出係数 ";
    for (int g = 0; g < groups; ++g) {
      for (int k = 0; k < 3; ++k) Cell(1, 5 + 3 * g + k) = kFacilityLine1[k], Cell(2, 5 + 3 * g + k) = kFacilityLine2[k];
    }
  }
  for (int i = 1; i <= p.rows; ++i) {
    if (!RowListed(p, i)) continue;
    const int line = h + i;
    const int division = Get(PondRowDivision, s, c, i);
    Cell(line, 1) = division == 2 ? "直接" : "浸透";
    Cell(line, 2) = PadName(Get(PondLandUseName, s, c, i));
    Cell(line, 3) = F(Get(PondRowArea, s, c, i), AreaFormat.c_str());
    Cell(line, 4) = F(Get(PondRowRunoffCoef, s, c, i), "0.000");
    // Direct rows have no facilities and end after the coefficient.
    if (division != 1) continue;
    if (unit) {
      Triple(line, 5, PondRowTrenchLength, PondRowMasuCount, PondRowPavingArea, s, c, i, "#####0.00");
      Triple(line, 8, PondRowTrenchUnitInfil, PondRowMasuUnitInfil, PondRowPavingUnitInfil, s, c, i, "####0.000");
      if (p.Storage()) {
        Triple(line, 11, PondRowTrenchUnitVoid, PondRowMasuUnitVoid, PondRowPavingUnitVoid, s, c, i, "####0.000");
        Triple(line, 14, PondRowTrenchHead, PondRowMasuHead, PondRowPavingHead, s, c, i, "####0.000");
      }
    } else {
      Triple(line, 5, PondRowTrenchInfil, PondRowMasuInfil, PondRowPavingInfil, s, c, i, "####0.000");
      if (p.Storage()) {
        Triple(line, 8, PondRowTrenchVoidTotal, PondRowMasuVoidTotal, PondRowPavingVoidTotal, s, c, i, "####0.000");
        Triple(line, 11, PondRowTrenchHead, PondRowMasuHead, PondRowPavingHead, s, c, i, "####0.000");
      }
    }
  }
  totals = 0;
  // Totals start below the space reserved for p.rows lines, even if some of these are empty.
  int line = h + p.rows + 1;
  if (p.treated) {
    Cell(line, 2) = "浸透処理区域計";
    Cell(line, 3) = F(Get(PondTreatedArea, s, c), AreaFormat.c_str());
    Cell(line, 4) = F(Get(PondRunoffCoefAfter, s, c), "0.000");
    if (unit) {
      // Mode 1 totals the facility sizes here; its infiltration and void totals appear in the head
      // table.
      TripleTotal(line, 5, Get(PondTrenchLengthTotal, s, c), Get(PondMasuCountTotal, s, c), Get(PondPavingAreaTotal, s, c), "#####0.00");
    } else {
      TripleTotal(line, 5, Get(PondTrenchInfiltrationTotal, s, c), Get(PondMasuInfiltrationTotal, s, c),
                  Get(PondPavingInfiltrationTotal, s, c), "####0.000");
      if (p.Storage()) {
        TripleTotal(line, 8, Get(PondTrenchVoidTotal, s, c), Get(PondMasuVoidTotal, s, c), Get(PondPavingVoidTotal, s, c), "####0.000");
      }
    }
    ++line, ++totals;
  }
  if (p.direct) {
    Cell(line, 2) = "直接流出域計　";
    Cell(line, 3) = F(Get(PondDirectArea, s, c), AreaFormat.c_str());
    Cell(line, 4) = F(Get(PondRunoffCoefBefore, s, c), "0.000");
    ++line, ++totals;
  }
  // With just one kind of area the grand total would repeat the subtotal above it, so it needs
  // both.
  if (p.treated && p.direct) {
    Cell(line, 2) = "　　　計　　　";
    Cell(line, 3) = F(Get(PondCatchmentArea, s, c), AreaFormat.c_str());
    Cell(line, 4) = F(Get(PondRunoffCoef, s, c), "0.000");
    ++totals;
  }
  // A catchment without land-use rows keeps a table of headings and totals.
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = static_cast<vb::Integer>(h);
  PrintTableGroupRows(2) = static_cast<vb::Integer>(p.rows);
  PrintTableGroupRows(3) = static_cast<vb::Integer>(totals);
  return h + p.rows + totals;
}

// In landscape the table is printed in one piece. In portrait the columns from 11 on are set
// aside, the first ten printed, and the rest moved to columns 1 onward of a second table with the
// same row groups.
void PrintCatchmentTable(print::ReportTarget& t, const Pond& p, vb::Integer& rowHeight) {
  int h = 0, totals = 0;
  const int lines = WriteCatchmentTable(p, h, totals);
  if (PrintOrientation != 1) {
    PrintTable();
    ShrinkFreeWidth();
    // Takes the larger value, so that the print line moves below the taller of tables standing
    // side by side.
    rowHeight = static_cast<vb::Integer>(std::max<int>(rowHeight, lines));
    PrintCurrentLine += static_cast<vb::Single>(rowHeight);
    return;
  }
  // Portrait: the columns after the tenth go to a second part under the first.
  const int last = p.mode == 1 ? 16 : 13;
  // The copy is needed because ClearPageTable wipes the cells between the two parts. Six columns
  // suffice for the widest case, 11 to 16.
  std::vector<std::array<vb::String, 6>> aside(static_cast<size_t>(lines + 1));
  for (int line = 1; line <= lines; ++line) {
    for (int col = 11; col <= last; ++col) {
      aside[static_cast<size_t>(line)][static_cast<size_t>(col - 11)] = Cell(line, col);
      Cell(line, col).clear();
    }
  }
  // Group headings 4 and 5 belong to the columns just set aside; left in place, they would stand
  // over nothing in the first part.
  Cell(0, 4).clear(), Cell(0, 5).clear();
  PrintTableHeadSpans(0, 4) = PrintTableHeadSpans(0, 5) = 0;
  if (p.mode != 1 && !p.Storage()) Cell(0, 3).clear(), PrintTableHeadSpans(0, 3) = 0;
  PrintTable();
  PrintCurrentLine += static_cast<vb::Single>(lines);
  print::ClearPageTable();
  // Without storage the table has at most ten columns, so there is no second part.
  if (!p.Storage()) return;
  if (PrintCurrentLine + p.rows + 4 >= PrintLinesPerPage) EndPageAt(t, -1);
  PrintCurrentLine += 1;
  if (p.mode == 1) Spans({{"単位施設の空隙貯留量", 3}, {"設計水頭③", 3}});
  else Spans({{"設計水頭(m)②", 3}});
  for (int line = 1; line <= lines; ++line) {
    // Column 11 becomes 1 and 16 becomes 6, while the line numbers stay, so that the rows of both
    // parts correspond.
    for (int col = 11; col <= last; ++col) Cell(line, col - 10) = aside[static_cast<size_t>(line)][static_cast<size_t>(col - 11)];
  }
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = static_cast<vb::Integer>(h);
  PrintTableGroupRows(2) = static_cast<vb::Integer>(p.rows);
  PrintTableGroupRows(3) = static_cast<vb::Integer>(totals);
  PrintTable();
  ShrinkFreeWidth();
  rowHeight = static_cast<vb::Integer>(std::max<int>(rowHeight, lines));
  PrintCurrentLine += static_cast<vb::Single>(rowHeight);
}

// Shows how the mean design head is weighted by infiltration: Σ(infiltration × head) / Σ
// infiltration. Infiltrations of 6 and 2 m3/hr at heads of 1.0 and 0.6 m give 7.2 / 8 = 0.9 m. The
// sums and means are read from the pond arrays and not calculated here. Mode 1 also lists
// infiltration and void storage per row, which its catchment table gives per unit.
void PrintHeadTable(print::ReportTarget& t, const Pond& p, vb::Integer& rowHeight) {
  const int s = p.s, c = p.c;
  const bool unit = p.mode == 1;
  // Checked before the title is printed, so that title and table stay on one page.
  if (PrintCurrentLine + p.rows + 8 >= PrintLinesPerPage) EndPageAt(t, -2);
  PrintCurrentLine += 2;
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0,
                     vb::Space(6) + (unit ? "設計浸透量、総空隙貯留量、平均設計水頭の計算" : "平均設計水頭の計算"), 0, 4.0f, 0);
  print::ClearPageTable();
  rowHeight = 0;
  if (unit) {
    Spans({{"流域諸元", 1}, {"設計浸透量(m3/hr)", 3}});
    if (p.Storage()) {
      Cell(0, 3) = "総空隙貯留量(m3)", Cell(0, 4) = "平均設計水頭H(m)";
      PrintTableHeadSpans(0, 3) = PrintTableHeadSpans(0, 4) = 3;
    }
    Cell(1, 1) = "   土地利用   ";
    for (int k = 0; k < 3; ++k) Cell(1, 2 + k) = kFacilityLine1[k], Cell(2, 2 + k) = kFacilityLine2[k];
    // Storage adds the void columns 5 to 7 and the head calculation in 8 to 10; without it the
    // table ends with the infiltration in column 4.
    if (p.Storage()) {
      for (int k = 0; k < 3; ++k) Cell(1, 5 + k) = kFacilityLine1[k], Cell(2, 5 + k) = kFacilityLine2[k];
      Cell(1, 8) = "    ④    ", Cell(1, 9) = "    ⑤    ", Cell(1, 10) = "  ④/⑤  ";
      Cell(2, 8) = "Σ①×②×③", Cell(2, 9) = "  Σ①×②  ", Cell(2, 10) = " H(m)  ";
    }
  } else {
    Spans({{"流域諸元", 1}, {"平均設計水頭H(m)", 3}});
    Cell(1, 1) = "   土地利用   ", Cell(1, 2) = "    ③     ", Cell(1, 3) = "    ④     ", Cell(1, 4) = "  ③/④  ";
    Cell(2, 2) = "Σ①×②", Cell(2, 3) = "Σ①", Cell(2, 4) = " H(m)  ";
  }
  // Starts at the second heading line and advances just for infiltrating rows, so this table has
  // no gaps, unlike the catchment table.
  int line = 2;
  for (int i = 1; i <= p.rows; ++i) {
    if (!RowListed(p, i) || Get(PondRowDivision, s, c, i) != 1) continue;
    ++line;
    Cell(line, 1) = PadName(Get(PondLandUseName, s, c, i));
    if (unit) {
      Triple(line, 2, PondRowTrenchInfil, PondRowMasuInfil, PondRowPavingInfil, s, c, i, "####0.000");
      if (p.Storage()) {
        Triple(line, 5, PondRowTrenchVoidTotal, PondRowMasuVoidTotal, PondRowPavingVoidTotal, s, c, i, "####0.000");
        Cell(line, 8) = F(Get(PondRowHeadInfilTotal, s, c, i), "####0.000");
        Cell(line, 9) = F(Get(PondRowInfilTotal, s, c, i), "####0.000");
        Cell(line, 10) = F(Get(PondRowMeanHead, s, c, i), "##0.000");
      }
    } else {
      Cell(line, 2) = F(Get(PondRowHeadInfilTotal, s, c, i), "####0.000");
      Cell(line, 3) = F(Get(PondRowInfilTotal, s, c, i), "####0.000");
      Cell(line, 4) = F(Get(PondRowMeanHead, s, c, i), "##0.000");
    }
  }
  // Taken before `line` moves on to the total, so that it counts data rows alone; with none it is
  // 0 and the total follows the headings.
  const int dataLines = line - 2;
  ++line;
  if (unit) {
    TripleTotal(line, 2, Get(PondTrenchInfiltrationTotal, s, c), Get(PondMasuInfiltrationTotal, s, c), Get(PondPavingInfiltrationTotal, s, c),
                "####0.000");
    if (p.Storage()) {
      TripleTotal(line, 5, Get(PondTrenchVoidTotal, s, c), Get(PondMasuVoidTotal, s, c), Get(PondPavingVoidTotal, s, c), "####0.000");
      Cell(line, 8) = F(Get(PondHeadInfilTotal, s, c), "####0.000");
      Cell(line, 9) = F(Get(PondInfiltrationTotal, s, c), "####0.000");
      Cell(line, 10) = F(Get(PondMeanHead, s, c), "##0.000");
    }
  } else {
    Cell(line, 2) = F(Get(PondHeadInfilTotal, s, c), "####0.000");
    Cell(line, 3) = F(Get(PondInfiltrationTotal, s, c), "####0.000");
    Cell(line, 4) = F(Get(PondMeanHead, s, c), "##0.000");
  }
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = 2;
  PrintTableGroupRows(2) = static_cast<vb::Integer>(dataLines);
  PrintTableGroupRows(3) = 1;
  PrintTable();
  ShrinkFreeWidth();
  rowHeight = static_cast<vb::Integer>(std::max<int>(rowHeight, 2 + dataLines + 1));
  PrintCurrentLine += static_cast<vb::Single>(rowHeight);
}

// Prints the one facility that stands for the treated area: its area and infiltration, and with
// storage also the mean head and void storage. The caller calls it just for ponds with treated
// rows.
void PrintModelFacility(print::ReportTarget& t, const Pond& p, vb::Integer& rowHeight) {
  if (PrintCurrentLine + 5 >= PrintLinesPerPage) EndPageAt(t, -2);
  PrintCurrentLine += 2;
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, vb::Space(6) + "統合した浸透モデル施設の諸元", 0, 4.0f, 0);
  rowHeight = 0;
  print::ClearPageTable();
  Cell(1, 1) = " 処理区域面積 ", Cell(2, 1) = "(ha)", Cell(3, 1) = F(Get(PondTreatedArea, p.s, p.c), "####0.000");
  Cell(1, 2) = " 設計浸透量 ", Cell(2, 2) = "(m3/hr)", Cell(3, 2) = F(Get(PondInfiltrationTotal, p.s, p.c), "####0.000");
  if (p.Storage()) {
    Cell(1, 3) = " 平均設計水頭 ", Cell(2, 3) = "(m)", Cell(3, 3) = F(Get(PondMeanHead, p.s, p.c), "####0.000");
    Cell(1, 4) = " 設計空隙貯留量 ", Cell(2, 4) = "(m3)", Cell(3, 4) = F(Get(PondFacilityVoidTotal, p.s, p.c), "####0.000");
  }
  // Two heading lines and one data line, the 3 lines used for rowHeight below.
  print::SetPageTableRows(2, 1);
  PrintTable();
  ShrinkFreeWidth();
  rowHeight = static_cast<vb::Integer>(std::max<int>(rowHeight, 3));
  PrintCurrentLine += static_cast<vb::Single>(rowHeight);
}

// Fills Pond by position, so the order must match its fields. The row count is clamped to 0 to 10
// to bound the loops over land-use rows, and the two flags must have been set in the engine arrays
// beforehand.
Pond ReadPond(int s, int c) {
  return {s,
          c,
          std::clamp<int>(Get(PondCatchmentRowCount, s, c), 0, 10),
          Get(PondInfilTableChoice, s, c),
          Get(PondInfilOutflowModel, s, c),
          Get(engine::PondHasTreatedRows, s, c) == 1,
          Get(engine::PondHasDirectRows, s, c) == 1};
}

}  // namespace

// Prints the tables in order: catchment, mean head, model facility and, in mode 1, the conversion
// to m3/s. Each part depends on the print line left by the one before.
void PrintInfiltrationModelTable(print::ReportTarget& t, vb::Integer& stagePondCount, vb::Integer& stageNumber,
                                 vb::Integer& rowHeight) {
  const Pond p = ReadPond(CurrentStage, CurrentColumn);
  print::ClearPageTable();
  PrintNarrowTableIndex = 0, SideBlockCount = 0, rowHeight = 0;
  // Estimates the lines needed for the catchment table. Five rows in mode 1 with treated and
  // direct areas need 5 + 4 + 3 + 4 = 16.
  const int need = p.rows + 4 + (p.mode == 1 && p.treated ? 3 : 0) + (p.treated && p.direct ? 4 : 1);
  if (PrintCurrentLine + need >= PrintLinesPerPage) EndPageAt(t, -1);
  // With a single stage the pond needs no name, and the title line is left out.
  if (StageCount > 1) {
    PrintCurrentLine += 1;
    vb::String title = vb::Format(static_cast<double>(p.s), "#0") + "段目" + Get(CircledNumbers, p.c) + "(" + Get(PondFileTitles, p.s, p.c) + ")";
    if (stageNumber == StageCount) title += "(最終池)";
    if (Get(PondDesignKind, p.s, p.c) == 9 && GuidelineInfiltration == 2 && p.treated) {
      title += "　浸透量の算定手法";
      static const char* const kModels[] = {"-(有効降雨モデル)", "-(一定量差し引きモデル)", "-(貯留浸透モデル)"};
      // The range test protects the three-entry array: models 1 to 3 map to indexes 0 to 2.
      if (p.model >= 1 && p.model <= 3) title += kModels[p.model - 1];
    }
    const bool widest = p.mode == 1 && PrintOrientation == 1 && p.treated && Get(PondHasVoidStorage, p.s, p.c) == 1;
    print::PrintRichTextAt(PrintLeftX + (widest ? 7 : 12), PrintTopY + 5 * PrintCurrentLine, 140, title, 0, 4.0f, 0);
  }
  PrintTableFontSize = 3.0f;
  PrintCatchmentTable(t, p, rowHeight);
  // Mode 1 needs this table even without storage, to show infiltration totals. In other modes its
  // content is the mean head alone, which has a use with storage only.
  if (p.treated && (p.mode == 1 || (p.mode != 1 && p.Storage()))) PrintHeadTable(t, p, rowHeight);
  if (p.treated) PrintModelFacility(t, p, rowHeight);
  if (p.mode == 1 && p.treated) {
    if (PrintCurrentLine + 3 >= PrintLinesPerPage) EndPageAt(t, -1);
    PrintCurrentLine += 1;
    const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
    // Converts hours to seconds: 36 m3/hr / 3600 = 0.01 m3/s. The next two pieces of the line take
    // their x from PrintGraphWidth at the time of their own call, so keep the three calls in this
    // order.
    print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, vb::Space(7) + "浸透量Fc(m3/s)=", "設計浸透量(m3/hr)", "3600", 3.5f);
    print::PrintFractionFormula(*PrintTarget, PrintGraphWidth, y, "=", vb::Format(Get(PondInfiltrationTotal, p.s, p.c), "#####0.000"),
                                "3600", 3.5f);
    // The result is the stored rate and not a division made here.
    print::PrintRichTextAt(PrintGraphWidth, y, 0, "= " + vb::Format(Get(PondInfiltrationRate, p.s, p.c), DischargeFormat) + " (m3/s)", 0,
                           3.5f, 0);
    PrintCurrentLine += 1;
  }
  if (p.treated && p.direct) OutletScreenCase = 1;
  // The next pond may stand beside this one if its row count, its treated and direct flags and its
  // layout agree, because these decide how many lines the tables take.
  const bool beside = NextTableBeside(p.s, p.c, stagePondCount, [&](int ns, int nc) {
    const Pond q = ReadPond(ns, nc);
    // Modes 0 and 2 share the layout with totals per row and match each other; mode 1 matches just
    // itself.
    const bool modes = q.mode == p.mode || (q.mode == 0 && p.mode == 2) || (q.mode == 2 && p.mode == 0);
    return q.rows == p.rows && q.direct == p.direct && q.treated == p.treated && modes;
  });
  // If the next table goes below, a page with fewer than 3 lines left is ended now; a table beside
  // this one still needs the current page.
  if (!beside && PrintCurrentLine + 3 > PrintLinesPerPage) EndPageAt(t, -1);
}

}  // namespace reports
