/*
 * Cuts the level, area and volume rows of the current pond into page-table blocks and prints them
 * side by side, then on further pages. The table functions pick a pond's arrays and hand
 * PrintLevelTableBlocks a row writer; it fills the shared PrintTableCells through that writer,
 * prints a block when the page height or the rows run out, and clears the cells for the next. The
 * pond comes from CurrentStage and CurrentColumn and the starting height from PrintCurrentLine, so
 * these have to be set before a call.
 */
#include "reports/level_capacity_tables.h"

#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

vb::Integer LevelTableBlocksAcross = 1;
vb::Single RiverSectionNextX = 0;

void SetLevelAreaCapacityHeadings() {
  const bool area = Get(PondHvInputMethod, CurrentStage, CurrentColumn) == 1;
  PrintTableCells(1, 1) = "水位H(m) ";
  if (area) {
    PrintTableCells(1, 2) = "湛水面積F(m2)";
    PrintTableCells(1, 3) = "  湛水容量V(m3)  ";
  } else {
    PrintTableCells(1, 2) = "  湛水容量V(m3)  ";
  }
}

void PrintLevelTableBlocks(print::ReportTarget& t, int rows, const LevelTableRowWriter& write) {
  print::ClearPageTable();
  PrintTableFontSize = 3.7f;
  SetLevelAreaCapacityHeadings();
  int row = 0, block = 0, tallest = 0;
  LevelTableBlocksAcross = std::max<vb::Integer>(LevelTableBlocksAcross, 1);
  for (int r = 1; r <= rows; ++r) {
    ++row;
    write(r, row + 1);
    // A block closes at the last row or when it would reach the page foot: with 50 lines to a page
    // and 10 used, row 37 closes it, as 37 + 10 + 3 = 50.
    if (!(row + PrintCurrentLine + 3 >= PrintLinesPerPage || r == rows)) continue;
    ++block;
    const double width = PrintTableRight - PrintTableLeft + 5;
    // The count is taken when a second block is due, and 0.1 forgives a slight excess: 175 / 60 +
    // 0.1 = 3.02 gives three across.
    if (block == 2) {
      LevelTableBlocksAcross = std::max<vb::Integer>(
          1, static_cast<vb::Integer>(std::floor(PrintTableAreaWidth / width + 0.1)));
    }
    print::SetPageTableRows(1, row);
    if (block > LevelTableBlocksAcross) {
      block = 1;
      EndPage(t);
      PrintCurrentLine = 0;
      tallest = 0;
    }
    const double offset = block == 1 ? 10 : vb::CInt(width * (block - 1) + 10);
    tallest = std::max(tallest, 1 + row);
    vb::Single x = static_cast<vb::Single>(PrintLeftX + offset), size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 1;
    print::PrintPageTable(x, size, rule, pitch);
    // A full row of blocks: the next block opens a page and may use its whole height.
    if (block % LevelTableBlocksAcross == 0 && block > 1 && r < rows) PrintCurrentLine = 0, tallest = 0;
    row = 0;
    print::ClearPageTable();
    SetLevelAreaCapacityHeadings();
  }
  // A row is PrintTableFontSize high against a line of 4: 20 rows and the heading make 21, and (21
  // + 3) * 3.7 / 4 = 22.2 moves down 22 lines at scale 1.
  PrintCurrentLine += vb::CInt((tallest + 3) * PrintTableFontSize / 4 * PrintFontScale);
  print::ClearPageTable();
}

namespace {

void WriteLevelRow(int tableRow, double level, double area, double volume) {
  const bool withArea = Get(PondHvInputMethod, CurrentStage, CurrentColumn) == 1;
  PrintTableCells(tableRow, 1) = FormatNumberPadded(level, "###0.000");
  if (withArea) PrintTableCells(tableRow, 2) = FormatNumberPadded(area, "#,###,##0.00");
  PrintTableCells(tableRow, withArea ? 3 : 2) = FormatNumberPadded(volume, "#,###,###,##0.00");
}

void PrintInflowTankTable(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  PrintLevelTableBlocks(t, Get(PondInflowTankRows, s, c, 1), [&](int r, int tableRow) {
    WriteLevelRow(tableRow, Get(PondInflowTankLevel, s, c, r, 1), Get(PondInflowTankArea, s, c, r, 1),
                  Get(PondInflowTankVolume, s, c, r, 1));
  });
}

}  // namespace

void PrintLevelAreaCapacityTable(print::ReportTarget& t, vb::Integer selector) {
  const int s = CurrentStage, c = CurrentColumn;
  if (selector == 2) {
    PrintInflowTankTable(t);
    return;
  }
  PrintLevelTableBlocks(t, Get(PondHfvInputRows, s, c), [&](int r, int tableRow) {
    WriteLevelRow(tableRow, Get(PondHfvLevel, s, c, r), Get(PondHfvArea, s, c, r), Get(PondHfvVolume, s, c, r));
  });
}

void PrintLevelAreaCapacityTable2(print::ReportTarget& t, vb::Integer) { PrintInflowTankTable(t); }

}  // namespace reports
