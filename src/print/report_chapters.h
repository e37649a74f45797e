#pragma once
// The chapter procedures of every report, as the dispatcher and the preview window call them.
// Each takes the target the report is drawn on and talks through the shared print state.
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
void PrintRunoffControlEvaluationDiagram(ReportTarget& t);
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
// x and y come back at its right edge and its foot. The scale of a first drawing makes room for
// the section drawn beside it, `reference` (0: the last section of the source).
void PrintChannelCrossSection(ReportTarget& t, vb::Integer source, vb::Integer section, vb::Single& x, vb::Single& y,
                              vb::Integer sizeCode, vb::Integer position, vb::Integer reference = 0);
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
// The runoff system diagram of the mixed-area method with its results, from the top y (mm), on the
// current print target; y comes back 11 mm lower, under the title. The figure takes 88 mm below y.
void PrintRunoffSystemDiagram(vb::Single& y);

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
// One page: the exceedance-probability chart of RainProbCurrentDuration.
void PrintExceedanceProbabilityChart(ReportTarget& t);
// The label of one intensity curve at (x, y) mm: "(T)" = the formula in RainProbDraw*, as a
// fraction PrintTableFontSize high; by RainProbFormulaKind's codes 1-4.
void DrawFormulaLabel(ReportTarget& t, vb::Integer formulaType, vb::Single x, vb::Single y);
void DrawKimijimaFormulaLabel(ReportTarget& t, vb::Single x, vb::Single y);
void DrawIshiguroFormulaLabel(ReportTarget& t, vb::Single x, vb::Single y);
void DrawShermanFormulaLabel(ReportTarget& t, vb::Single x, vb::Single y);
void DrawTalbotFormulaLabel(ReportTarget& t, vb::Single x, vb::Single y);

// The fitted intensity formulas as fractions at (x, y) mm, 4 mm high: the symbolic forms with
// their letters, the numeric ones from RainProbDrawA, RainProbDrawB and RainProbDrawExponent.
// They leave the texts in PrintFormulaLhs, PrintFormulaNumerator and PrintFormulaDenominator.
void PrintKimijimaFormulaSymbolic(ReportTarget& t, vb::Single x, vb::Single y);
void PrintIshiguroFormulaSymbolic(ReportTarget& t, vb::Single x, vb::Single y);
void PrintShermanFormulaSymbolic(ReportTarget& t, vb::Single x, vb::Single y);
void PrintTalbotFormulaSymbolic(ReportTarget& t, vb::Single x, vb::Single y);
void PrintKimijimaFormulaNumeric(ReportTarget& t, vb::Single x, vb::Single y);
void PrintIshiguroFormulaNumeric(ReportTarget& t, vb::Single x, vb::Single y);
void PrintShermanFormulaNumeric(ReportTarget& t, vb::Single x, vb::Single y);
void PrintTalbotFormulaNumeric(ReportTarget& t, vb::Single x, vb::Single y);

}  // namespace print
