#pragma once
// The shared state of the print core: the target every report draws on, units and line widths,
// the curve tables, the text state of the print primitives, the formula buffers, the page frame
// and line model, the page table and the page counting. Page numbering settings and
// DrawingOnPrinter live with the project state (project_state.h), PrintFontScale and
// PrintPageNumbers with the print settings (print_settings.h).
#include "model/print_settings.h"
#include "model/project_state.h"
#include "platform/pagemodel/print_target.h"
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// The print or preview control a report is drawn on; set by the caller before drawing.
extern pagemodel::PrintTarget* PrintTarget;

// Line widths (mm) and symbol units, set once when the main window loads.
extern vb::Single PrintPenWidth;    // 0.1
extern vb::Single ScreenLineWidth;  // 1
extern vb::Single ThickPenWidth;    // 0.5 (the thick line width of the diagrams)
extern vb::Single SymbolUnitX;      // 12.7 twips
extern vb::Single SymbolUnitY;      // 14.6 twips
extern vb::Single MmPerTwip;        // 10 / 567

// Text orientation of the next texts: 0 horizontal, 1 rotated to -90°, 2 at PrintTextAngle (tenths).
extern vb::Integer PrintTextVertical;
extern vb::Single PrintTextAngle;
extern vb::String PrintText;               // the reports' shared text buffer
extern vb::Integer PrintUnderlineNext;     // 1: underline the next rich text
extern vb::Single PrintFittedTextSize;     // the size PrintTextAt used under a width limit

// Colour (QBColor index), pen style and pen width (mm) of curve kinds 1-8.
extern vb::Array<vb::Long, 1> CurveColours;
extern vb::Array<vb::Integer, 1> CurvePenStyles;
extern vb::Array<vb::Single, 1> CurvePenWidths;

// Formula buffers and what a formula layout leaves: where it ends (+1 mm) and where the line goes on.
extern vb::String PrintFormulaLhs, PrintFormulaNumerator, PrintFormulaDenominator;
extern vb::String PrintFormulaPart4, PrintFormulaPart5, PrintFormulaPart6, PrintFormulaPart7, PrintFormulaPart8,
    PrintFormulaPart9;
extern vb::Single PrintGraphWidth;
extern vb::Single PrintGraphHeight;

// Page frame (mm) and the line model: lines of 5 mm counted from 0 at PrintTopY.
extern vb::Single PrintTopY, PrintLeftX, PrintRightX, PrintBottomY;
extern vb::Single PrintCurrentLine;
extern vb::Integer PrintLinesPerPage;   // 48 portrait, 31 landscape
extern vb::Integer PrintCharsPerLine;   // 37 portrait, 61 landscape
extern vb::Single PrintTableAreaWidth;  // 160 portrait, 245 landscape
// Sets the frame and the line model of A4 in one orientation (1 portrait, 2 landscape).
void SetPrintPageFrame(vb::Integer orientation);

// The page table: rows -1 To PrintTableLastRow, columns 1 To 20.
extern vb::Array<vb::String, 2> PrintTableCells;
extern vb::Integer PrintTableLastRow;
extern vb::Integer PrintTableRowGroups;
extern vb::Array<vb::Integer, 1> PrintTableGroupRows;  // 1 To 30
extern vb::Array<vb::Single, 2> PrintTableHeadSpans;   // (-1 To 0, 1 To 14)
extern vb::Single PrintTableFontSize;
extern vb::Single PrintTableLeft, PrintTableRight, PrintTableBottom;
// Dimensions the page table anew (contents lost) to rows -1 To lastRow.
void DimensionPageTable(vb::Integer lastRow);

// Page counting and chapter starts of the preview's chapter index.
extern vb::Single PrintPageCounter;
extern vb::Integer PrintPendingChapter;                     // 1-10, 0 none
extern vb::Array<vb::Integer, 1> PrintChapterStartPages;    // 1 To 10
extern vb::Integer PrintSectionNumber;
// Line of the legend column beside the formulas of the simple-method sheets.
extern vb::Integer PrintLegendLine;
extern vb::Integer PrintLastPartNo;

// Per-pond print state for the chapters: the variant of the rainfall-level-discharge graph
// (4 ordinary pond, 5 with an infiltration and discharge split or a treated area, 6 and 7
// lateral-overflow ponds without and with outlets) and the end of the printed results (minutes).
extern vb::Integer ReportGraphKind;
extern vb::Single PrintResultMinutes;
// 1 once the print-content screen has loaded; the calculation command clears it, and while it is
// 0 the print window applies its default contents.
extern vb::Integer PrintContentFormOpened;

}  // namespace model
