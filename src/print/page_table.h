#pragma once
// The shared page table of the reports (model::PrintTableCells and its row groups and heading
// spans), the page numbers at the foot of each page and notes that may run over one line.
#include "model/print_state.h"
#include "platform/runtime/vb_types.h"

namespace print {

// Prints the table's row-1 block (and the upper heading rows -1 and 0 when they have text in
// column 1 or 2) at the current line. left: x of the table; size: character height (0: fitted to
// the line width and written back; 1.0 when nothing fits); columnRule: 0 widths from row 1,
// 1 columns 1-2 from their text and the others 20 half-width characters, 2 as 0 with fraction bars
// under row 2; pitchFlag 1: rows as high as the text, else 5 mm. Cells: a leading "%U" underlines,
// "Over" prints in the warning colour, "**" raises an exponent. An empty row 1 draws no block.
// Sets PrintTableLeft/Right/Bottom and advances PrintCurrentLine by one per upper heading row.
void PrintPageTable(vb::Single& left, vb::Single& size, vb::Single& columnRule, vb::Integer& pitchFlag);
// Two row groups: `headingRows` rows of headings over `bodyRows` rows of values.
void SetPageTableRows(vb::Integer headingRows, vb::Integer bodyRows);
// Empties every cell and every heading span; the row groups stay.
void ClearPageTable();
// mode 1: a page ends (count it, record a pending chapter, print its number); 3: a chapter starts on
// the page in progress.
void PrintPageNumber(vb::Integer& mode);
// Prints the text at the current line; a text longer than a line goes on on the next line,
// indented by twice the indent. PrintCurrentLine is left on the last line printed.
void PrintWrappedNote(vb::String& text, vb::Single& indent);

// A body cell of the column headed by `heading`, at character height `size`, without the leading
// (then the trailing) blanks that would make it wider than the column leaves a text unshrunk (a
// number its mask pads one place wider than the others, a row number as wide as a narrow heading).
vb::String FitCellToHeading(const vb::String& cell, const vb::String& heading, vb::Single size);

// Width of a table text of b code-page bytes at character height s: b * s / 2 * PrintFontScale.
vb::Single PageTableTextWidth(const vb::String& text, vb::Single size);

}  // namespace print
