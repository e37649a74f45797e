#pragma once
// What the report dispatcher, the preview window and the print-content screens share beyond the
// page state (print_state.h) and the print settings (print_settings.h): the per-pond print state
// the chapters read, the print contents, the preview window's hand-over and the graph export.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Step formats of the result tables: "####0" / "######0", or with one decimal when the step
// has tenths; the same for the printing pitch.
extern vb::String PrintStepFormat, PrintStepFormatWide;
extern vb::String PrintOutputStepFormat, PrintOutputStepFormatWide;
extern vb::Integer PrintPitchSteps;  // every how many calculation steps a table row is printed

// Design rainfall of a pond that differs from the final pond's, and the river-level print kind
// (0 none, 1 computed, 3 typed) of each pond, by (stage, column) 1 To 10.
extern vb::Array<vb::Integer, 2> PondRainDiffersFromFinal;
extern vb::Integer AnyPondRainDiffers;
extern vb::Array<vb::Integer, 2> PondRiverLevelPrintKind;
extern vb::Integer AnyRiverOwnRain, AnyRiverPondRain;

// The last pond that will be printed, and the printed time span of the pond printed: during a
// build each pond's, after it the current pond's (the last pond's when the current one was not
// printed; -1 when the build printed no routing, as for a withdrawn run).
extern vb::Integer PrintPondStage, PrintPondColumn;
extern vb::Long PrintEndMinutes;
extern vb::Long PrintCalcEndMinutes;
extern vb::Long PrintGivenEndMinutes;
extern vb::Integer PrintLevelTableTopRow;
extern vb::Integer PrintStagePassCount;  // stage passes of the report; 1 when one pond is printed

// Geometry of the graph being drawn: frame origin (left, top), panel edges 1 To 4 and the axis pen.
extern vb::Single GraphOriginX, GraphOriginY;
extern vb::Array<vb::Single, 1> PrintGraphLeft, PrintGraphTop, PrintGraphRight, PrintGraphBottom;
extern vb::Single GraphFramePenWidth;  // 0.5
// How much the smallest-pond search widens its pond beyond the last table (percent).
extern vb::Single AutoPondWidenPercent;

// Print contents of the design report.
extern vb::Integer PrintAllCases;          // 1 every case, 2 the adopted one
extern vb::Integer PrintAnyPondSelected;   // 1 some pond selected, 2 none
extern vb::Integer PrintHvTableWithGraph;  // 1 the level-volume table beside the H-V graph, 2 not
extern vb::Integer PrintLevelDecimals;     // decimals of the levels in the result time tables, 2-6
extern vb::Array<vb::Integer, 1> RainProbPrintParts;  // 1 To 9: 1 print, 2 not
// The duration (from 1) a probability-rainfall chart page is printed for.
extern vb::Integer ReportLoopIndex;

// Column sums of the simple method's combined-facility table.
extern vb::Double SimpleComboSum, SimpleComboInfilTotal;


// Hand-over with the preview window.
extern vb::Integer PrintAborted;            // 0 while the window is open, -1 once it closed itself
extern vb::Integer PrintWholeReportForced;  // 1 the whole report whatever PrintPart asks
extern vb::Integer PrintPreviewChapter;     // chapter label (0-7) clicked last
extern vb::Integer NetworkMinColumn, NetworkMaxColumn;

// Graph limits typed on the print-content screen (-1: use them).
extern vb::Integer PrintGraphAxisSpecified;
extern vb::Single PrintGraphTimeAxisMax, PrintGraphRainMax, PrintGraphLevelMax, PrintGraphLevelMin,
    PrintGraphDischargeMax;
// Graph panel heights proposed with the scales (mm).
extern vb::Single PrintGraphLevelPanelHeight, PrintGraphFlowPanelHeight;

// Graph data export.
extern vb::Integer GraphExportActive;
extern vb::String LevelVolumeCsvFileName, RoutingGraphCsvFileName;

// Margins of the report pages (mm).
extern vb::Single PrintMarginTop, PrintMarginBottom, PrintMarginLeft, PrintMarginRight;

}  // namespace model
