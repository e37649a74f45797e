// The catchment table of one pond in the conditions chapter: land-use rows with area and runoff
// coefficient, the infiltration facilities and void storage of the treated rows, the totals and
// the infiltration formula. Tables with neither facilities nor void storage stand side by side.
#include <algorithm>
#include <cmath>
#include <functional>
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
#include "reports/level_discharge_table.h"
#include "reports/report_common.h"
#include "reports/watershed_layout.h"

namespace reports {

// Counts from 0 within a row of side-by-side tables. PlaceCatchmentTable moves it, and multiplying
// it by the table width plus 5 gives the x offset.
vb::Integer PrintNarrowTableIndex = 0;

namespace {

using namespace model;

using namespace catchment_table;

// What one pond's table depends on, read once so that headings, rows, totals and the look-ahead
// judge by the same values. mode 1 is the facility entry per unit, with a layout of its own; the
// other modes share one layout.
struct Pond {
  int s, c, rows, mode;
  bool treated, direct, voids;
};

// The row count is held to 0 to 10, so the loops over catchment rows stay in that range whatever
// is stored. The look-ahead reads the next pond through here too, which makes the two comparable.
Pond ReadPond(int s, int c) {
  Pond p{s, c, std::clamp<int>(Get(PondCatchmentRowCount, s, c), 0, 10), Get(PondInfilTableChoice, s, c),
         Get(engine::PondHasTreatedRows, s, c) == 1, Get(engine::PondHasDirectRows, s, c) == 1, Get(PondHasVoidStorage, s, c) == 1};
  return p;
}

// Fills heading rows 1 and 2. The mode 1 branch has no facility columns because a treated pond of
// that mode goes to the split tables and does not come here.
void Headings(const Pond& p) {
  const bool portrait = PrintOrientation == 1;
  const bool voids = p.treated && p.voids;
  Cell(1, 1) = "流域";
  Cell(1, 3) = "  面 積  ";
  Cell(1, 4) = "流出係数";
  Cell(2, 4) = "fi";
  if (p.mode == 1) {
    Cell(1, 2) = "   土地利用   ";  // as wide as the names, padded to 14 bytes, and the totals' names
    Cell(2, 3) = " Ai(ha)";
  } else {
    Cell(1, 2) = portrait ? "   土地利用   " : "    土地利用    ";  // at least the names' 14 bytes
    Cell(2, 3) = "Ai(ha)";
    if (p.treated) {
      Cell(1, 5) = "浸透量(Q)";
      Cell(2, 5) = "(m3/s)";
    }
    if (voids) {
      Cell(1, 6) = portrait ? "空隙貯留量(底面積・高さ・空隙率)" : "          空隙貯留量(底面積・高さ・空隙率)          ";
      Cell(2, 6) = portrait ? "底面積(ha) 高さ(m)  体積(m3)  空隙率(％)  貯留量(m3)" : "  底面積(ha)  高さ(m) 体積(m3)  空隙率(%) 貯留量(m3)";
    }
  }
}

// Pads by bytes, not characters, since a full-width character takes two columns: a name of four
// kanji is 8 bytes and gets 6 blanks. A name of 14 bytes or more is returned whole, not cut.
vb::String PadName(const vb::String& name) {
  const long bytes = vb::AnsiByteLength(name);
  return bytes < 14 ? name + vb::Space(14 - bytes) : name;
}

// A catchment row is printed in classes 1 and 2 with an area and a coefficient; else its line stays empty.
bool RowShown(const Pond& p, int i) {
  const int division = Get(PondRowDivision, p.s, p.c, i);
  return (division == 1 || division == 2) && Get(PondRowArea, p.s, p.c, i) > 0 && Get(PondRowRunoffCoef, p.s, p.c, i) > 0;
}

// A row that is not shown returns at once and leaves its line blank. The caller counts it all the
// same, so row i stays on line h + i.
void LandUseLine(const Pond& p, int line, int i) {
  const int s = p.s, c = p.c;
  const int division = Get(PondRowDivision, s, c, i);
  if (!RowShown(p, i)) return;
  Cell(line, 1) = division == 2 ? "直接" : "浸透";
  Cell(line, 2) = PadName(Get(PondLandUseName, s, c, i));
  Cell(line, 3) = F(Get(PondRowArea, s, c, i), AreaFormat.c_str());
  Cell(line, 4) = F(Get(PondRowRunoffCoef, s, c, i), "0.000");
  // Direct-runoff rows end here: facility and void figures belong to treated rows, division 1.
  if (division != 1) return;
  Cell(line, 5) = F(Get(PondRowInfilTotal, s, c, i), "###0.000");
  if (p.voids) {
    // Five figures share the single cell of column 6. The blanks at the end of each mask are the
    // gaps that set them under the sub-headings, so a change to a mask has to go with a change to
    // Headings.
    Cell(line, 6) = F(Get(PondRowVoidStorageArea, s, c, i), "#0.000    ") + F(Get(PondRowVoidStorageHeight, s, c, i), "0.0  ") +
                    F(Get(PondRowVoidVolume, s, c, i), "####0.000    ") + F(Get(PondRowVoidRatio, s, c, i), "#0   ") +
                    F(Get(PondRowVoidStorage, s, c, i), "#####0.000");
  }
}

// Total lines from `line` on, with the facility and void totals unless `areasOnly`; returns how many.
int TotalLines(const Pond& p, int line, bool areasOnly = false) {
  const int s = p.s, c = p.c;
  int n = 0;
  if (p.treated) {
    const int r = line + n++;
    Cell(r, 2) = "浸透処理区域計";
    Cell(r, 3) = F(Get(PondTreatedArea, s, c), AreaFormat.c_str());
    Cell(r, 4) = F(Get(PondRunoffCoefAfter, s, c), "0.000");
    // With areasOnly, column 5 is left to FillSlotTable, which writes its own slotted totals
    // there.
    if (!areasOnly) Cell(r, 5) = F(Get(PondInfiltrationRate, s, c), "###0.000");
    if (p.voids && !areasOnly) {
      // Area, volume and storage are totalled; height and void ratio are not. The wider blanks in
      // these masks bridge the places of the two missing figures.
      Cell(r, 6) = F(Get(PondVoidStorageAreaTotal, s, c), "#0.000        ") + F(Get(PondVoidStorageVolumeTotal, s, c), "#####0.000         ") +
                   F(Get(PondVoidStorageTotal, s, c), "#####0.000");
    }
  }
  if (p.direct) {
    const int r = line + n++;
    Cell(r, 2) = "直接流出域計　";
    Cell(r, 3) = F(Get(PondDirectArea, s, c), AreaFormat.c_str());
    Cell(r, 4) = F(Get(PondRunoffCoefBefore, s, c), "0.000");
  }
  // The grand total is printed when both kinds exist; with one kind it would only repeat the line
  // above.
  if (p.treated && p.direct) {
    const int r = line + n++;
    Cell(r, 2) = "　　　計　　　";
    Cell(r, 3) = F(Get(PondCatchmentArea, s, c), AreaFormat.c_str());
    Cell(r, 4) = F(Get(PondRunoffCoef, s, c), "0.000");
  }
  return n;
}

// The ten facility fields of a catchment row entered per unit do not fit one line at the table's
// size on either paper: the rows go into tables one under the other, each field in a slot of its
// own under its name and unit: the areas with the design infiltration (Q×N) and the totals, the
// unit infiltration and counts (Q, N), and the void storage.
bool SplitFacilityTables(const Pond& p) { return p.mode == 1 && p.treated; }

// The texts in slots of the given bytes, a blank apart: figures right-aligned, names centred.
vb::String InSlots(const std::vector<vb::String>& texts, const std::vector<int>& widths, bool figures) {
  // Stops at the shorter of the two lists. A text wider than its slot gets no padding and pushes
  // the later ones to the right. When centring, an odd blank goes to the right: 4 bytes in a slot
  // of 5 get none before and one after.
  vb::String out;
  for (std::size_t k = 0; k < texts.size() && k < widths.size(); ++k) {
    const long pad = std::max<long>(0, widths[k] - vb::AnsiByteLength(texts[k]));
    if (k > 0) out += " ";
    out += figures ? vb::Space(pad) + texts[k] : vb::Space(pad / 2) + texts[k] + vb::Space(pad - pad / 2);
  }
  return out;
}

// Formats without padding, unlike F, because InSlots does the aligning itself.
template <typename T>
vb::String P(T v, const char* mask) {
  return vb::Format(v, mask);
}

// One of the split tables. names and units are already set out in slots, while row and total hand
// over bare figures for FillSlotTable to align by `slots`. The figure lists should therefore have
// as many entries as `slots`.
struct SlotTable {
  vb::String title, names, units;
  std::vector<int> slots;
  bool areas = false;  // the area and runoff columns and every total line; else the treated total only
  std::function<std::vector<vb::String>(int)> row;  // the figures of a catchment row
  std::vector<vb::String> total;                     // the figures of the treated total line
};

// Fills the page table with one of the split tables; returns its lines.
int FillSlotTable(const Pond& p, const SlotTable& tab) {
  // The page table is shared, so it is emptied first; cells of the split table before would
  // otherwise show through. The slotted column is 5 after the area and runoff columns, or 3
  // without them.
  print::ClearPageTable();
  const int s = p.s, c = p.c, col = tab.areas ? 5 : 3;
  Cell(1, 1) = "流域";
  Cell(1, 2) = "   土地利用   ";
  if (tab.areas) {
    Cell(1, 3) = "  面 積  ";
    Cell(1, 4) = "流出係数";
    Cell(2, 3) = " Ai(ha)";
    Cell(2, 4) = "fi";
  }
  Cell(2, col) = tab.names;
  Cell(3, col) = tab.units;
  // Three heading lines: title, names and units.
  const int h = 3;
  for (int i = 1; i <= p.rows; ++i) {
    // A skipped row leaves a blank line, which still counts in the height of the body group.
    if (!RowShown(p, i)) continue;
    const int division = Get(PondRowDivision, s, c, i);
    Cell(h + i, 1) = division == 2 ? "直接" : "浸透";
    Cell(h + i, 2) = PadName(Get(PondLandUseName, s, c, i));
    if (tab.areas) {
      Cell(h + i, 3) = F(Get(PondRowArea, s, c, i), AreaFormat.c_str());
      Cell(h + i, 4) = F(Get(PondRowRunoffCoef, s, c, i), "0.000");
    }
    if (division == 1) Cell(h + i, col) = InSlots(tab.row(i), tab.slots, true);
  }
  // Total lines: one or three with the areas, one for a table with just its own totals, none where
  // `total` is empty.
  int n = 0;
  if (tab.areas) {
    n = TotalLines(p, h + p.rows + 1, true);
  } else if (!tab.total.empty()) {
    n = 1;
    Cell(h + p.rows + 1, 2) = "浸透処理区域計";
  }
  // The first total line is the treated one, because split tables are made for treated ponds alone
  // and TotalLines writes that line first.
  if (!tab.total.empty()) Cell(h + p.rows + 1, col) = InSlots(tab.total, tab.slots, true);
  // The heading holds the widest line of its column with a blank either side.
  long width = 0;
  // Measured after the body and totals are in, so that a figure that outgrew its slot widens the
  // heading too. Four slots of 10 with three blanks make 43 bytes, and the title is centred in 45.
  for (int r = 2; r <= h + p.rows + n; ++r) width = std::max<long>(width, vb::AnsiByteLength(Cell(r, col)));
  Cell(1, col) = CenterTextToHeaderWidth(tab.title, static_cast<int>(width + 2));
  // Without total lines the third row group is left out, not printed with no rows.
  PrintTableRowGroups = n > 0 ? 3 : 2;
  PrintTableGroupRows(1) = static_cast<vb::Integer>(h);
  PrintTableGroupRows(2) = static_cast<vb::Integer>(p.rows);
  PrintTableGroupRows(3) = static_cast<vb::Integer>(n);
  return h + p.rows + n;
}

// Builds the tables in printing order: design infiltration, unit figures with counts, then void
// storage if the pond has it. The row functions copy s and c because they are called after this
// function has returned.
std::vector<SlotTable> FacilitySlotTables(const Pond& p) {
  const int s = p.s, c = p.c;
  std::vector<SlotTable> out;
  SlotTable design{"設計浸透量(Q×N)",
                   InSlots({"浸透ます", "浸透ﾄﾚﾝﾁ等", "浸透舗装等", "計"}, {10, 10, 10, 10}, false),
                   InSlots({"(m3/hr)", "(m3/hr)", "(m3/hr)", "(m3/hr)"}, {10, 10, 10, 10}, false),
                   {10, 10, 10, 10},
                   true,
                   [s, c](int i) {
                     return std::vector<vb::String>{P(Get(PondRowMasuInfil, s, c, i), "#####0.000"), P(Get(PondRowTrenchInfil, s, c, i), "#####0.000"),
                                                    P(Get(PondRowPavingInfil, s, c, i), "#####0.000"), P(Get(PondRowInfilTotal, s, c, i), "#####0.000")};
                   },
                   {P(Get(PondMasuInfiltrationTotal, s, c), "#####0.000"), P(Get(PondTrenchInfiltrationTotal, s, c), "#####0.000"),
                    P(Get(PondPavingInfiltrationTotal, s, c), "#####0.000"), P(Get(PondInfiltrationTotal, s, c), "#####0.000")}};
  out.push_back(design);
  // Each name spans a pair of slots: 10 for the unit rate, a blank and 5 for the count make the 16
  // of the name above. `total` stays empty, so the table ends after its catchment rows.
  SlotTable unit{"単位設計浸透量(Q)と設置数量(N)",
                 InSlots({"浸透ます", "浸透ﾄﾚﾝﾁ等", "浸透舗装等"}, {16, 16, 16}, false),
                 InSlots({"(m3/hr･個)", "(個)", "(m3/hr･m)", "(m)", "(m3/hr･m2)", "(m2)"}, {10, 5, 10, 5, 10, 5}, false),
                 {10, 5, 10, 5, 10, 5},
                 false,
                 [s, c](int i) {
                   return std::vector<vb::String>{P(Get(PondRowMasuUnitInfil, s, c, i), "###0.000"), P(Get(PondRowMasuCount, s, c, i), "####0"),
                                                  P(Get(PondRowTrenchUnitInfil, s, c, i), "###0.000"), P(Get(PondRowTrenchLength, s, c, i), "####0"),
                                                  P(Get(PondRowPavingUnitInfil, s, c, i), "###0.000"), P(Get(PondRowPavingArea, s, c, i), "####0")};
                 },
                 {}};
  out.push_back(unit);
  if (p.voids) {
    // The empty texts in the total keep the slots of height and void ratio, so the figures after
    // them stay under their own names.
    SlotTable voids{"空隙貯留量(底面積･高･空隙率)",
                    InSlots({"底面積", "高さ", "体積", "空隙率", "貯留量"}, {9, 4, 9, 6, 10}, false),
                    InSlots({"(ha)", "(m)", "(m3)", "(％)", "(m3)"}, {9, 4, 9, 6, 10}, false),
                    {9, 4, 9, 6, 10},
                    false,
                    [s, c](int i) {
                      return std::vector<vb::String>{P(Get(PondRowVoidStorageArea, s, c, i), "####0.000"), P(Get(PondRowVoidStorageHeight, s, c, i), "0.0"),
                                                     P(Get(PondRowVoidVolume, s, c, i), "####0.000"), P(Get(PondRowVoidRatio, s, c, i), "#0"),
                                                     P(Get(PondRowVoidStorage, s, c, i), "#####0.000")};
                    },
                    {P(Get(PondVoidStorageAreaTotal, s, c), "####0.000"), "", P(Get(PondVoidStorageVolumeTotal, s, c), "#####0.000"), "",
                     P(Get(PondVoidStorageTotal, s, c), "#####0.000")}};
    out.push_back(voids);
  }
  return out;
}

// Prints the split tables from the current line, each on the page it fits; returns the lines of
// the last one, which the caller moves on by.
int PrintSplitFacilityTables(print::ReportTarget& t, const Pond& p) {
  // The current line moves between tables but not after the last one. Its height is returned
  // instead, and the caller adds it through rowHeight; adding it here as well would count it
  // twice.
  const std::vector<SlotTable> tables = FacilitySlotTables(p);
  int lines = 0;
  for (std::size_t k = 0; k < tables.size(); ++k) {
    if (k > 0) {
      // Steps over the table before and one blank line: 3 heading, 4 body and 3 total lines move
      // it by 11.
      PrintCurrentLine += static_cast<vb::Single>(lines + 1);
      // Room for the headings, the rows and one total line. The first table is not tested here,
      // since the caller has already reserved its lines.
      if (PrintCurrentLine + 3 + p.rows + 1 >= PrintLinesPerPage) {
        EndPage(t);
        PrintCurrentLine = -1;
      }
    }
    lines = FillSlotTable(p, tables[k]);
    vb::Single left = PrintLeftX + 12, size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(left, size, rule, pitch);
  }
  return lines;
}

// Both figures are the stored ones; the division by 3600 is shown, not calculated here.
void InfiltrationFormula(const Pond& p) {
  PrintCurrentLine += 2;
  const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
  print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, vb::Space(10) + "浸透量Fc(m3/s)=", "設計浸透量(m3/hr)", "3600", 3.5f);
  // Starts at PrintGraphWidth, the x where the piece before it ended, so the pieces have to be
  // printed in this order.
  print::PrintFractionFormula(*PrintTarget, PrintGraphWidth, y, "=", vb::Format(Get(PondInfiltrationTotal, p.s, p.c), "#####0.000"), "3600",
                              3.5f);
  print::PrintRichTextAt(PrintGraphWidth, y, 0, "= " + vb::Format(Get(PondInfiltrationRate, p.s, p.c), DischargeFormat) + " (m3/s)", 0,
                         3.5f, 0);
  PrintCurrentLine += 1;
}

}  // namespace

// Needs the state left by the table before: PrintTableLeft and PrintTableRight are still its
// edges, and rowHeight is the height of the row so far. The caller keeps rowHeight between calls.
// A wide table resets the row, so the next narrow one starts a new row.
vb::Single PlaceCatchmentTable(bool narrow, vb::Integer& rowHeight) {
  vb::Single offset = 0;
  if (!narrow) {
    PrintNarrowTableIndex = 0, SideBlockCount = 0, rowHeight = 0;
    return 0;
  }
  SideBlockCount += 1;
  if (SideBlockCount == 1) {
    // PrintTableBlocksAcross holds the width still free in the row here, not a number of tables;
    // the caller takes each printed table off it.
    PrintTableBlocksAcross = static_cast<vb::Integer>(std::lround(PrintTableAreaWidth));
    PrintNarrowTableIndex = 0, rowHeight = 0;
    return 0;
  }
  const vb::Single w = PrintTableRight - PrintTableLeft;
  // With 180 free and tables 50 wide, 125, 70 and 15 remain after the first three; the fourth
  // needs 55 and starts a new row.
  if (w + 5 > PrintTableBlocksAcross) {
    PrintCurrentLine += 1;
    PrintTableBlocksAcross = static_cast<vb::Integer>(std::lround(PrintTableAreaWidth));
    PrintNarrowTableIndex = 0, SideBlockCount = 1, rowHeight = 0;
    return 0;
  }
  PrintNarrowTableIndex += 1;
  // Goes back to the line where the row began. With more than one stage the title took a line as
  // well: from 10, a title and 7 table lines lead to 18, and 18 - 8 is 10 again.
  PrintCurrentLine -= static_cast<vb::Single>(rowHeight + (StageCount > 1 ? 1 : 0));
  // Assumes that the tables in a row are equally wide; the look-ahead compares ponds for that.
  offset = (w + 5) * PrintNarrowTableIndex;
  return offset;
}

// Takes one line, which PlaceCatchmentTable gives back when the next table goes beside this one.
void PrintCatchmentTitle(int s, int c, vb::Integer stageNumber, vb::Single x0) {
  PrintCurrentLine += 1;
  const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
  const vb::String first = vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c);
  print::PrintRichTextAt(x0, y, 0, first, 0, 4.0f, 0);
  vb::String second = "(" + Get(PondFileTitles, s, c) + ")";
  if (StageCount > 1 && stageNumber == StageCount) second += "(最終池)";
  // At size 4 a byte is 2 wide, so "2段目③" with its 7 bytes puts the file title 14 to the right.
  print::PrintTextAt(x0 + 2 * vb::AnsiByteLength(first), y, 50, second, 0, 4.0f, 0);
}

// The next pond is the next column of the stage or, after its last, column 1 of the next stage.
// Past the last stage or the last column there is none, and `same` is not called with an index out
// of range.
bool NextTableBeside(int s, int c, vb::Integer stagePondCount, const std::function<bool(int, int)>& same) {
  int ns = s, nc = c + 1;
  if (c + 1 > stagePondCount) {
    ns = s + 1, nc = 1;
    if (ns > StageCount) return false;
  } else if (nc > MaxColumns) {
    return false;
  }
  // The same width test as in PlaceCatchmentTable, so both agree on where a row ends. It has to
  // run after the printed table has been taken off the free width.
  return same(ns, nc) && PrintTableRight - PrintTableLeft + 5 <= PrintTableBlocksAcross;
}

// Prints the table of the pond at CurrentStage and CurrentColumn. The order is fixed: place, check
// the page, title, table, then update free width and row height, from which the look-ahead and the
// next call work.
void PrintWatershedInfiltrationTable(print::ReportTarget& t, vb::Integer& stagePondCount, vb::Integer& stageNumber,
                                     vb::Integer& rowHeight) {
  const Pond p = ReadPond(CurrentStage, CurrentColumn);
  print::ClearPageTable();
  const bool narrow = !p.treated && !p.voids;
  const vb::Single offset = PlaceCatchmentTable(narrow, rowHeight);
  // Lines needed. A treated pond of mode 1 with 5 rows and both kinds of area needs 5 + 4 + 3 + 4
  // = 16; in another mode it needs 13.
  int need = p.rows + 4 + (p.mode == 1 && p.treated ? 3 : 0) + (p.treated && p.direct ? 4 : 1);
  if (PrintCurrentLine + need >= PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -1;
  }
  if (StageCount > 1) {
    // PrintTableRight is still the edge of the neighbour on the left, as this pond's table is not
    // printed yet. The title therefore has to come before the table.
    const vb::Single x0 = offset > 0 ? PrintTableRight + 5 : PrintLeftX + offset + 12;
    PrintCatchmentTitle(p.s, p.c, stageNumber, x0);
  }
  int lines = 0;
  if (SplitFacilityTables(p)) {
    PrintTableFontSize = 3.8f;
    lines = PrintSplitFacilityTables(t, p);
  } else {
    Headings(p);
    PrintTableFontSize = 3.8f;
    // Mode 1 keeps a third heading line, so its body starts one row lower than in the other modes.
    const int h = p.mode == 1 ? 3 : 2;
    for (int i = 1; i <= p.rows; ++i) LandUseLine(p, h + i, i);
    const int totals = TotalLines(p, h + p.rows + 1);
    // A catchment without land-use rows still gets its headings and totals as one table.
    PrintTableRowGroups = 3;
    PrintTableGroupRows(1) = static_cast<vb::Integer>(h);
    PrintTableGroupRows(2) = static_cast<vb::Integer>(p.rows);
    PrintTableGroupRows(3) = static_cast<vb::Integer>(totals);
    vb::Single left = PrintLeftX + 12 + offset, size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(left, size, rule, pitch);
    lines = h + p.rows + totals;
  }
  // The edges are now those of the table just printed; 5 is the gap to the next one.
  PrintTableBlocksAcross = static_cast<vb::Integer>(std::lround(PrintTableBlocksAcross - (PrintTableRight - PrintTableLeft + 5)));
  // The tallest table of the row decides how far the current line moves. For split tables `lines`
  // is the last table alone, since the earlier ones have already moved the line.
  rowHeight = static_cast<vb::Integer>(std::max<int>(rowHeight, lines));
  PrintCurrentLine += static_cast<vb::Single>(rowHeight);
  if (p.mode == 1 && p.treated) InfiltrationFormula(p);
  if (p.treated && p.voids) OutletScreenCase = 1;
  const bool beside = NextTableBeside(p.s, p.c, stagePondCount, [&](int ns, int nc) {
    const Pond q = ReadPond(ns, nc);
    // Modes 0 and 2 get the same headings and height and may stand together; mode 1 has one
    // heading line more.
    const bool modes = q.mode == p.mode || (q.mode == 0 && p.mode == 2) || (q.mode == 2 && p.mode == 0);
    return q.rows == p.rows && q.direct == p.direct && q.treated == p.treated && modes;
  });
  // When the next table goes beside this one the page stays open, because that table moves back up
  // on it.
  if (!beside && PrintCurrentLine + 3 > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -1;
  }
}

}  // namespace reports
