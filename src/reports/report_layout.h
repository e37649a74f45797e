#pragma once
// Layout helpers the report chapters share: cutting a long table into blocks of rows and printing
// a note of running text over up to three lines.
#include "platform/runtime/vb_types.h"

namespace reports {

// The last table plan (other chapters also borrow these as scratch counts).
extern vb::Integer TableRowsPerBlock;
extern vb::Integer TableBlockCount;
extern vb::Integer TableBlockRemainder;

// Clears the page table and plans rowCount rows as TableBlockCount blocks of TableRowsPerBlock.
void PlanTableRowBlocks(const vb::Integer& rowCount);
// Prints the note from the next line on: firstIndent half-width blanks before the first line,
// nextIndent before each continuation line. PrintCurrentLine ends on the last line printed.
void PrintIndentedWrappedNote(const vb::String& text, vb::Integer firstIndent, vb::Integer nextIndent);

}  // namespace reports
