#pragma once
// The chapter procedures of every report, as the dispatcher and the preview window call them.
// Each takes the target the report is drawn on and talks through the shared print state. A
// chapter whose report has not been built yet is a named entry that prints nothing
// (report_chapter_standins.cpp); building the chapter replaces its entry there.
#include "platform/pagemodel/print_target.h"
#include "platform/runtime/vb_types.h"

namespace print {

using ReportTarget = pagemodel::PrintTarget;

// The calling window's caption object, handed through to the intensity-duration curves.
struct ReportCaption {
  vb::String caption;
};

// Design report (comprehensive pond design).
void PrintComprehensiveDesignCoverPage(ReportTarget& t, vb::Integer lateralFlag);
void PrintComprehensiveConditionsReport(ReportTarget& t, vb::Integer lateralFlag);
void PrintPondLevelVolumeDataReport(ReportTarget& t);
void PrintRoutingPeakResultsReport(ReportTarget& t);
void PrintRainfallRunoffHydrographTable(ReportTarget& t);
void PrintRiverRainfallRunoffHydrographTable(ReportTarget& t);
void PrintLevelDischargeStorageTable(ReportTarget& t);
void PrintFloodRoutingTimeSeriesReport(ReportTarget& t);
void PrintTwoTankRoutingTimeSeriesReport(ReportTarget& t);
void PrintFacilityOutflowTimeSeriesReport(ReportTarget& t);
void PrintTwoTankFacilityOutflowTimeSeriesReport(ReportTarget& t);
void PrintLevelVolumeGraph(ReportTarget& t, vb::Integer smallGraph, vb::Integer pass);
void PrintRainLevelFlowGraph(ReportTarget& t, vb::Integer smallGraph);
void PrintInflowOutflowGraph(ReportTarget& t);
void PrintRunoffControlEvaluationDiagram(ReportTarget& t, vb::Integer minColumn, vb::Integer maxColumn);
void PrintDesignWarningList();
// The inflow formula of the triangular unit hydrograph, xOffset mm right of the left edge.
void PrintInflowFormula(ReportTarget& t, vb::Single xOffset);

// Lateral-overflow report and the non-uniform flow report.
void PrintOverflowWeirConditions(ReportTarget& t);
void PrintLateralOverflowResults(ReportTarget& t);
void PrintChannelSectionMaxLevels(ReportTarget& t);
void PrintLateralOverflowTimeSeries(ReportTarget& t);
void PrintChannelLevelTimeSeries(ReportTarget& t);
void PrintNonUniformFlowReport(ReportTarget& t);
// A channel cross-section (source 3: section k of the non-uniform flow tool) drawn from (x, y) mm;
// x and y come back at its right edge and its foot.
void PrintChannelCrossSection(ReportTarget& t, vb::Integer source, vb::Integer section, vb::Single& x, vb::Single& y,
                              vb::Integer sizeCode, vb::Integer position);
// The two side-weir drawings with their origin at (x, y) mm; the line goes on 19 lines lower.
void PrintLateralWeirDrawings(ReportTarget& t, vb::Single x, vb::Single y);

// Simple method.
void PrintSimpleMethodCoverPage(ReportTarget& t);
void PrintDisasterPreventionPondCoverPage(ReportTarget& t);
void PrintSimpleMethodPondVolumeReport(ReportTarget& t);
void PrintInfiltrationPondVolumeReport(ReportTarget& t);
void PrintMixedInfiltrationAreaVolumeReport(ReportTarget& t);
void PrintCombinedFacilityReductionReport(ReportTarget& t);
void PrintDisasterPreventionPondReport(ReportTarget& t);
// The volume at every calculation pitch, after a simple-method sheet.
void PrintDurationVolumeTable(ReportTarget& t);

// Single calculations.
void PrintArrivalTimeUniformVelocityReport(ReportTarget& t);
void PrintArrivalTimeKravenReport(ReportTarget& t);
void PrintArrivalTimeRzihaReport(ReportTarget& t);
void PrintArrivalTimeDokenReport(ReportTarget& t);
void PrintArrivalTimeKadoyaReport(ReportTarget& t);
void PrintOrificeSectionReport(ReportTarget& t);
void PrintSedimentByWorkAreaReport(ReportTarget& t);
void PrintSedimentVolumeAnnualRemovalReport(ReportTarget& t);
void PrintIntensityFormulaMergeReport(ReportTarget& t);
void PrintIntensityFormulaUnitConversionReport(ReportTarget& t);
void PrintInfiltrationTestReport(ReportTarget& t);
void PrintSpillwayCrestDesignReport(ReportTarget& t);
void PrintInfiltrationScaleNoRoutingReport(ReportTarget& t);
void PrintUnitDesignInfiltrationReport(ReportTarget& t);

// Probability rainfall.
void PrintProbabilityRainfallCover(ReportTarget& t);
void PrintAnnualMaxRawTable(ReportTarget& t);
void PrintAnnualMaxSortedTable(ReportTarget& t);
void PrintThomasHazenTable(ReportTarget& t);
void PrintProbabilityRainfallResults(ReportTarget& t);
void PrintIntensityFormulaComparison(ReportTarget& t);
void PrintIntensityFormulaTableByReturnPeriod(ReportTarget& t);
void PrintIntensityDurationCurves(ReportTarget& t, ReportCaption& c1, ReportCaption& c2, ReportCaption& c3);

// The numeric forms of the fitted intensity formula (RainProbDraw* at FormulaAnchorX/Y).
void DrawKimijimaFormulaNumeric(ReportTarget& t);
void DrawIshiguroFormulaNumeric(ReportTarget& t);
void DrawShermanFormulaNumeric(ReportTarget& t);
void DrawTalbotFormulaNumeric(ReportTarget& t);

}  // namespace print
