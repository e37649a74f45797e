/*
 * Holds the state that the print routines share and pass on through globals: drawing target, line
 * widths, text and formula buffers, page frame, page table and page counters. Two functions keep
 * related values in step: SetPrintPageFrame sets the frame together with the line model, and
 * DimensionPageTable sets the table's size together with its last row.
 */
#include "model/print_state.h"

#include "model/array_access.h"

namespace model {

pagemodel::PrintTarget* PrintTarget = nullptr;

vb::Single PrintPenWidth = 0.1f;
vb::Single ScreenLineWidth = 1;
vb::Single ThickPenWidth = 0.5f;
vb::Single SymbolUnitX = 12.7f;
vb::Single SymbolUnitY = 14.6f;
// 567 twips make one centimetre, so 10 / 567 is the millimetres in one twip, about 0.0176.
vb::Single MmPerTwip = 10.0f / 567.0f;

vb::Integer PrintTextVertical = 0;
vb::Single PrintTextAngle = 0;
vb::String PrintText;
vb::Integer PrintUnderlineNext = 0;
vb::Single PrintFittedTextSize = 0;

vb::Array<vb::Long, 1> CurveColours = Dimensioned<vb::Long>(8);
vb::Array<vb::Integer, 1> CurvePenStyles = Dimensioned<vb::Integer>(8);
vb::Array<vb::Single, 1> CurvePenWidths = Dimensioned<vb::Single>(8);

vb::String PrintFormulaLhs, PrintFormulaNumerator, PrintFormulaDenominator;
vb::String PrintFormulaPart4, PrintFormulaPart5, PrintFormulaPart6, PrintFormulaPart7, PrintFormulaPart8,
    PrintFormulaPart9;
vb::Single PrintGraphWidth = 0;
vb::Single PrintGraphHeight = 0;

// These start values are the same as SetPrintPageFrame sets for portrait.
vb::Single PrintTopY = 25, PrintLeftX = 25, PrintRightX = 190, PrintBottomY = 277;
vb::Single PrintCurrentLine = 0;
vb::Integer PrintLinesPerPage = 48;
vb::Integer PrintCharsPerLine = 37;
vb::Single PrintTableAreaWidth = 160;

void SetPrintPageFrame(vb::Integer orientation) {
  // Any value other than 2 gives portrait, including an orientation still at 0.
  const bool landscape = orientation == 2;
  const vb::Single width = landscape ? 297 : 210, height = landscape ? 210 : 297;
  PrintTopY = 25;
  PrintLeftX = 25;
  // Margins are 25 mm at the top and left, 20 mm at the right and bottom. Portrait gives 210 - 20
  // = 190 and 297 - 20 = 277; landscape swaps the two.
  PrintRightX = width - 20;
  PrintBottomY = height - 20;
  // At 5 mm a line, 48 lines take 240 mm and end at 265, above the 277 limit; 31 lines end at 180,
  // above 190.
  PrintLinesPerPage = landscape ? 31 : 48;
  PrintCharsPerLine = landscape ? 61 : 37;
  PrintTableAreaWidth = landscape ? 245 : 160;
}

vb::Array<vb::String, 2> PrintTableCells;
vb::Integer PrintTableLastRow = 0;
vb::Integer PrintTableRowGroups = 0;
vb::Array<vb::Integer, 1> PrintTableGroupRows = Dimensioned<vb::Integer>(30);
// Built by a lambda because the rows run from -1 to 0, the same numbers as the rows above row 1 in
// PrintTableCells.
vb::Array<vb::Single, 2> PrintTableHeadSpans = [] {
  vb::Array<vb::Single, 2> a;
  a.ReDimBounds({vb::Bounds{-1, 0}, vb::Bounds{1, 14}});
  return a;
}();
vb::Single PrintTableFontSize = 4;
vb::Single PrintTableLeft = 0, PrintTableRight = 0, PrintTableBottom = 0;

void DimensionPageTable(vb::Integer lastRow) {
  // A count of 0 or less still gives one row below the head, so row 1 can be addressed in an empty
  // table.
  if (lastRow < 1) lastRow = 1;
  PrintTableLastRow = lastRow;
  PrintTableCells.ReDimBounds({vb::Bounds{-1, lastRow}, vb::Bounds{1, 20}});
}

vb::Single PrintPageCounter = 0;
vb::Integer PrintPendingChapter = 0;
vb::Array<vb::Integer, 1> PrintChapterStartPages = Dimensioned<vb::Integer>(10);
vb::Integer PrintSectionNumber = 0;
vb::Integer PrintLegendLine = 0;
vb::Integer PrintLastPartNo = 0;

vb::Integer ReportGraphKind = 0;
vb::Single PrintResultMinutes = 0;
vb::Integer PrintContentFormOpened = 0;

}  // namespace model
