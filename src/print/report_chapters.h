#pragma once
// The chapter procedures of every report, as the dispatcher and the preview window call them.
// Each takes the target the report is drawn on and talks through the shared print state. A
// chapter whose report has not been built yet is a named entry that prints nothing
// (report_chapter_standins.cpp); building the chapter replaces its entry there.
#include "platform/pagemodel/print_target.h"
#include "platform/runtime/vb_types.h"

namespace print {

using Target = pagemodel::PrintTarget;

// The calling window's caption object, handed through to the intensity-duration curves.
struct ReportCaption {
  vb::String caption;
};

// Design report (comprehensive pond design).
void PrintComprehensiveDesignCoverPage(Target& t, vb::Integer lateralFlag);
void PrintComprehensiveConditionsReport(Target& t, vb::Integer lateralFlag);
void PrintPondLevelVolumeDataReport(Target& t);
void PrintRoutingPeakResultsReport(Target& t);
void PrintRainfallRunoffHydrographTable(Target& t);
void PrintRiverRainfallRunoffHydrographTable(Target& t);
void PrintLevelDischargeStorageTable(Target& t);
void PrintFloodRoutingTimeSeriesReport(Target& t);
void PrintTwoTankRoutingTimeSeriesReport(Target& t);
void PrintFacilityOutflowTimeSeriesReport(Target& t);
void PrintTwoTankFacilityOutflowTimeSeriesReport(Target& t);
void PrintLevelVolumeGraph(Target& t, vb::Integer smallGraph, vb::Integer pass);
void PrintRainLevelFlowGraph(Target& t, vb::Integer smallGraph);
void PrintInflowOutflowGraph(Target& t);
void PrintRunoffControlEvaluationDiagram(Target& t, vb::Integer minColumn, vb::Integer maxColumn);
void PrintDesignWarningList();

// Lateral-overflow report and the non-uniform flow report.
void PrintOverflowWeirConditions(Target& t);
void PrintLateralOverflowResults(Target& t);
void PrintChannelSectionMaxLevels(Target& t);
void PrintLateralOverflowTimeSeries(Target& t);
void PrintChannelLevelTimeSeries(Target& t);
void PrintNonUniformFlowReport(Target& t);

// Simple method.
void PrintSimpleMethodCoverPage(Target& t);
void PrintDisasterPreventionPondCoverPage(Target& t);
void PrintSimpleMethodPondVolumeReport(Target& t);
void PrintInfiltrationPondVolumeReport(Target& t);
void PrintMixedInfiltrationAreaVolumeReport(Target& t);
void PrintCombinedFacilityReductionReport(Target& t);
void PrintDisasterPreventionPondReport(Target& t);

// Single calculations.
void PrintArrivalTimeUniformVelocityReport(Target& t);
void PrintArrivalTimeKravenReport(Target& t);
void PrintArrivalTimeRzihaReport(Target& t);
void PrintArrivalTimeDokenReport(Target& t);
void PrintArrivalTimeKadoyaReport(Target& t);
void PrintOrificeSectionReport(Target& t);
void PrintSedimentByWorkAreaReport(Target& t);
void PrintSedimentVolumeAnnualRemovalReport(Target& t);
void PrintIntensityFormulaMergeReport(Target& t);
void PrintIntensityFormulaUnitConversionReport(Target& t);
void PrintInfiltrationTestReport(Target& t);
void PrintSpillwayCrestDesignReport(Target& t);
void PrintInfiltrationScaleNoRoutingReport(Target& t);
void PrintUnitDesignInfiltrationReport(Target& t);

// Probability rainfall.
void PrintProbabilityRainfallCover(Target& t);
void PrintAnnualMaxRawTable(Target& t);
void PrintAnnualMaxSortedTable(Target& t);
void PrintThomasHazenTable(Target& t);
void PrintProbabilityRainfallResults(Target& t);
void PrintIntensityFormulaComparison(Target& t);
void PrintIntensityFormulaTableByReturnPeriod(Target& t);
void PrintIntensityDurationCurves(Target& t, ReportCaption& c1, ReportCaption& c2, ReportCaption& c3);

// Line styles of the curves for colour or black-and-white output.
void SetProbabilityChartColourStyles();
void SetProbabilityChartMonochromeStyles();

}  // namespace print
