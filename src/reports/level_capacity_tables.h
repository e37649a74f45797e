#pragma once
// The level-area-capacity tables of the current pond as page-table blocks that fill the page
// height and stand side by side, and where a channel drawing beside the last one may start.
#include <functional>

#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Blocks placed across the page before the next one opens a page (at least 1).
extern vb::Integer LevelTableBlocksAcross;
// x right of the last channel drawing plus 10 mm, where a drawing beside it may start.
extern vb::Single RiverSectionNextX;

// Row 1 of the page table: level, then area and volume or volume alone by the table form.
void SetLevelAreaCapacityHeadings();
// The cells of one table row (1-based) into page-table row `tableRow`.
using LevelTableRowWriter = std::function<void(int row, int tableRow)>;
// Rows 1..rows as blocks 3.7 mm high from the current line, each as tall as the page allows,
// `LevelTableBlocksAcross` side by side and then on a new page; PrintCurrentLine ends below.
void PrintLevelTableBlocks(print::ReportTarget& t, int rows, const LevelTableRowWriter& write);
// Selector 1 the entered table, 2 the inflow tank's table of case 1.
void PrintLevelAreaCapacityTable(print::ReportTarget& t, vb::Integer selector);
// The inflow tank's table of case 1.
void PrintLevelAreaCapacityTable2(print::ReportTarget& t, vb::Integer selector);

}  // namespace reports
