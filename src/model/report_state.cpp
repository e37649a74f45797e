/*
 * Defines the shared state of report and graph printing with its starting values; apart from two
 * small helpers that dimension arrays, it holds no logic. The variables live at namespace scope
 * for the whole run, so a value set for one print stays until something assigns it again. The
 * arrays are built during static initialisation, whose order across source files is not fixed, so
 * static initialisers elsewhere must not depend on them.
 */
#include "model/report_state.h"

#include "model/array_access.h"
#include "model/record_io.h"

namespace model {

namespace {

// Gives both 10 by 10 grids their extent, so a change of size here reaches the two together.
vb::Array<vb::Integer, 2> Grid10() {
  return Dimensioned<vb::Integer>(10, 10);
}

}  // namespace

vb::String PrintStepFormat, PrintStepFormatWide;
vb::String PrintOutputStepFormat, PrintOutputStepFormatWide;
vb::Integer PrintPitchSteps = 1;

vb::Array<vb::Integer, 2> PondRainDiffersFromFinal = Grid10();
vb::Integer AnyPondRainDiffers = 0;
vb::Array<vb::Integer, 2> PondRiverLevelPrintKind = Grid10();
vb::Integer AnyRiverOwnRain = 0, AnyRiverPondRain = 0;

vb::Integer PrintPondStage = 0, PrintPondColumn = 0;
vb::Long PrintEndMinutes = 0;
vb::Long PrintCalcEndMinutes = 0;
vb::Long PrintGivenEndMinutes = 0;
vb::Integer PrintLevelTableTopRow = 0;
vb::Integer PrintStagePassCount = 1;
vb::Single GraphOriginX = 0, GraphOriginY = 0;
namespace {
// The four edge arrays take their extent from this one call, which lets a single index address the
// same entry in each.
vb::Array<vb::Single, 1> Panels() {
  return Dimensioned<vb::Single>(4);
}
}  // namespace
vb::Array<vb::Single, 1> PrintGraphLeft = Panels(), PrintGraphTop = Panels(), PrintGraphRight = Panels(),
                         PrintGraphBottom = Panels();
vb::Single GraphFramePenWidth = 0.5f;
vb::Single AutoPondWidenPercent = 0;

vb::Integer PrintAllCases = 0;
vb::Integer PrintAnyPondSelected = 0;
vb::Integer PrintHvTableWithGraph = 0;
vb::Integer PrintLevelDecimals = 3;
// The qualified name selects the record_io helper explicitly, while the grids and panels use the
// unqualified one.
vb::Array<vb::Integer, 1> RainProbPrintParts = record_io::Dimensioned<vb::Integer>(9);
vb::Integer ReportLoopIndex = 0;

vb::Double SimpleComboSum = 0, SimpleComboInfilTotal = 0;

vb::Integer PrintAborted = 0;
vb::Integer PrintWholeReportForced = 0;
vb::Integer PrintPreviewChapter = 0;
vb::Integer NetworkMinColumn = 0, NetworkMaxColumn = 0;

vb::Integer PrintGraphAxisSpecified = 0;
vb::Single PrintGraphTimeAxisMax = 0, PrintGraphRainMax = 0, PrintGraphLevelMax = 0, PrintGraphLevelMin = 0,
           PrintGraphDischargeMax = 0;
vb::Single PrintGraphLevelPanelHeight = 30, PrintGraphFlowPanelHeight = 60;

vb::Integer GraphExportActive = 0;
vb::String LevelVolumeCsvFileName, RoutingGraphCsvFileName;

vb::Single PrintMarginTop = 25, PrintMarginBottom = 20, PrintMarginLeft = 25, PrintMarginRight = 20;

}  // namespace model
