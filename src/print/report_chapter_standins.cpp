// Chapters not built yet: each prints nothing. Building a chapter deletes its entry here.
#include "print/report_chapters.h"

namespace print {

void PrintComprehensiveDesignCoverPage(Target&, vb::Integer) {}
void PrintComprehensiveConditionsReport(Target&, vb::Integer) {}
void PrintPondLevelVolumeDataReport(Target&) {}
void PrintRoutingPeakResultsReport(Target&) {}
void PrintRainfallRunoffHydrographTable(Target&) {}
void PrintRiverRainfallRunoffHydrographTable(Target&) {}
void PrintLevelDischargeStorageTable(Target&) {}
void PrintFloodRoutingTimeSeriesReport(Target&) {}
void PrintTwoTankRoutingTimeSeriesReport(Target&) {}
void PrintFacilityOutflowTimeSeriesReport(Target&) {}
void PrintTwoTankFacilityOutflowTimeSeriesReport(Target&) {}
void PrintLevelVolumeGraph(Target&, vb::Integer, vb::Integer) {}
void PrintRainLevelFlowGraph(Target&, vb::Integer) {}
void PrintInflowOutflowGraph(Target&) {}
void PrintRunoffControlEvaluationDiagram(Target&, vb::Integer, vb::Integer) {}
void PrintDesignWarningList() {}
void PrintOverflowWeirConditions(Target&) {}
void PrintLateralOverflowResults(Target&) {}
void PrintChannelSectionMaxLevels(Target&) {}
void PrintLateralOverflowTimeSeries(Target&) {}
void PrintChannelLevelTimeSeries(Target&) {}
void PrintNonUniformFlowReport(Target&) {}
void PrintSimpleMethodCoverPage(Target&) {}
void PrintDisasterPreventionPondCoverPage(Target&) {}
void PrintSimpleMethodPondVolumeReport(Target&) {}
void PrintInfiltrationPondVolumeReport(Target&) {}
void PrintMixedInfiltrationAreaVolumeReport(Target&) {}
void PrintCombinedFacilityReductionReport(Target&) {}
void PrintDisasterPreventionPondReport(Target&) {}
void PrintArrivalTimeUniformVelocityReport(Target&) {}
void PrintArrivalTimeKravenReport(Target&) {}
void PrintArrivalTimeRzihaReport(Target&) {}
void PrintArrivalTimeDokenReport(Target&) {}
void PrintArrivalTimeKadoyaReport(Target&) {}
void PrintOrificeSectionReport(Target&) {}
void PrintSedimentByWorkAreaReport(Target&) {}
void PrintSedimentVolumeAnnualRemovalReport(Target&) {}
void PrintIntensityFormulaMergeReport(Target&) {}
void PrintIntensityFormulaUnitConversionReport(Target&) {}
void PrintInfiltrationTestReport(Target&) {}
void PrintSpillwayCrestDesignReport(Target&) {}
void PrintInfiltrationScaleNoRoutingReport(Target&) {}
void PrintUnitDesignInfiltrationReport(Target&) {}
void PrintProbabilityRainfallCover(Target&) {}
void PrintAnnualMaxRawTable(Target&) {}
void PrintAnnualMaxSortedTable(Target&) {}
void PrintThomasHazenTable(Target&) {}
void PrintProbabilityRainfallResults(Target&) {}
void PrintIntensityFormulaComparison(Target&) {}
void PrintIntensityFormulaTableByReturnPeriod(Target&) {}
void PrintIntensityDurationCurves(Target&, ReportCaption&, ReportCaption&, ReportCaption&) {}
void SetProbabilityChartColourStyles() {}
void SetProbabilityChartMonochromeStyles() {}

}  // namespace print
