// The rainfall-runoff chapter: the design-rainfall increments, the recorded rows, the thinned time
// series and the inflows from upstream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "print/report_chapters.h"
#include "reports/hydrograph_tables.h"
#include "report_test_support.h"

namespace {

using namespace model;

// A pond of 2 ha under a design rainfall r = 1000 / (t^(1/2) + 5), 6 hours in 10-minute steps,
// routed in 1-minute steps with the inflow peak at step 40 of 100.
void SetUpRainfall() {
  reporttest::SetUpOnePondGrid();
  DischargeFormat = "##0.000";
  DischargeRoundScale = 1000;
  RunoffRoundScale = 1000;
  PrintSectionNumber = 4;
  PrintAllCases = 1;
  PrintStagePassCount = 1;
  InflowFormula = 0;
  IntensityStandard = 0;
  AutoHydroOption = 1;
  AnyPondRainDiffers = AnyRiverOwnRain = AnyRiverPondRain = 0;
  RiverLevelConsidered = 2;
  MieRainPatternUse = 2;
  TimeStepMinutes = 1;
  PrintPitchMinutes = 3;
  PrintPitchSteps = 3;
  PrintStepFormat = "####0";
  PrintOutputStepFormat = "####0";
  PondRainWaveform(1, 1) = 1;
  PondDurationChoice(1, 1) = 1;
  PondRainDurationHours(1, 1) = 6;
  PondTiUnitFactor(1, 1) = 1;
  PondTiUnitText(1, 1) = "分";
  PondMergeTwoFormulas(1, 1) = 1;
  PondMergedFormulaA(1, 1) = 1000;
  PondMergedFormulaB(1, 1) = 5;
  PondExponentNMerged(1, 1) = 1;
  PondExponentMMerged(1, 1) = 2;
  PondRunoffCoef(1, 1) = 0.9f;
  PondCatchmentArea(1, 1) = 2;
  engine::PondRainStepMinutes.ReDim(1, 1);
  engine::PondRainStepMinutes(1, 1) = 10;
  const int steps = 100;
  PondStepCount(1, 1) = steps;
  RainStepCount = steps;
  PondInflowSeries.ReDim(1, 1, steps + 1);
  PondRainSeries.ReDim(1, 1, steps + 1);
  PondIntensitySeries.ReDim(1, 1, steps + 1);
  for (int j = 1; j <= steps; ++j) {
    PondInflowSeries(1, 1, j) = j <= 40 ? 0.05 * j : j < 80 ? 0.05 * (80 - j) : 0.001;
    PondRainSeries(1, 1, j) = 0.1 * j;
    PondIntensitySeries(1, 1, j) = 6.0 * j;
  }
  PondMaxInflow(1, 1) = 2.0;
  // The report ends with this chapter: its last page is only numbered.
  PrintLastPartNo = 4;
  PrintPondStage = PrintPondColumn = 1;
}

using HydrographTest = reporttest::ChapterTest;

TEST(HydrographRain, StepsOfTheDesignRainfall) {
  SetUpRainfall();
  struct Case {
    int choice;
    float hours, step;
    int steps;
  } cases[] = {{1, 6, 10, 36}, {1, 48, 10, 144}, {2, 3, 10, 18}, {2, 3, 7, 26}, {1, 6, 0, 0}, {1, 6, -5, 0}};
  for (const auto& c : cases) {
    PondDurationChoice(1, 1) = c.choice;
    PondRainDurationHours(1, 1) = c.hours;
    engine::PondRainStepMinutes(1, 1) = c.step;
    EXPECT_EQ(reports::DesignRainSteps(1, 1), c.steps) << c.hours << " h by " << c.step;
  }
}

TEST(HydrographRain, IntensityFormsAndTheMeanOfTwoFormulas) {
  SetUpRainfall();
  struct Case {
    int standard;
    double r;
  } forms[] = {{0, 1000 / (std::sqrt(16.0) + 5)}, {1, 1000 / std::sqrt(16.0 + 5)}, {2, 1000 / std::sqrt(std::sqrt(16.0) + 5)}};
  for (const auto& f : forms) {
    IntensityStandard = f.standard;
    EXPECT_NEAR(reports::DesignIntensity(1, 1, 16, -1), f.r, 1e-9) << f.standard;
  }
  IntensityStandard = 0;
  // Both formulas averaged; with one exponent 0 the previous value stays.
  PondFormulaJunctionMinutes(1, 1) = 9999;
  PondFormula1A(1, 1) = 1000, PondFormula1B(1, 1) = 5, PondExponentN1(1, 1) = 1, PondExponentM1(1, 1) = 2;
  PondFormula2A(1, 1) = 2000, PondFormula2B(1, 1) = 11, PondExponentN2(1, 1) = 1, PondExponentM2(1, 1) = 2;
  EXPECT_NEAR(reports::DesignIntensity(1, 1, 16, -1), (1000.0 / 9 + 2000.0 / 15) / 2, 1e-9);
  PondExponentN2(1, 1) = 0;
  EXPECT_EQ(reports::DesignIntensity(1, 1, 16, 42.5), 42.5);
  // Two formulas joined at 60 minutes.
  PondFormulaJunctionMinutes(1, 1) = 60;
  PondMergeTwoFormulas(1, 1) = 2;
  PondExponentN2(1, 1) = 1;
  EXPECT_NEAR(reports::DesignIntensity(1, 1, 16, -1), 1000.0 / 9, 1e-9);
  EXPECT_NEAR(reports::DesignIntensity(1, 1, 81, -1), 2000.0 / 20, 1e-9);
}

TEST_F(HydrographTest, DesignTableIncrementsAndRunoff) {
  SetUpRainfall();
  print::PrintRainfallRunoffHydrographTable(target);
  EXPECT_TRUE(Has("4. 時間・雨量・降雨強度・流出量"));
  EXPECT_TRUE(HasPart("  ○基本ハイドロ及び流量等 1段目"));
  // Step 1: r = 1000 / (√10 + 5) = 122.51482, n·r = 122.515, Q = 0.9 × 122.515 × 2 / 360 = 0.613.
  EXPECT_TRUE(Has("  122.5148"));
  EXPECT_TRUE(Has("  122.515"));
  EXPECT_TRUE(Has("  0.613"));
  // Step 2: r = 1000 / (√20 + 5) = 105.57281, 2r = 211.146, In = 88.631.
  EXPECT_TRUE(Has("  211.146"));
  EXPECT_TRUE(Has("   88.631"));
  EXPECT_TRUE(Has("   36"));  // 6 hours of 10-minute steps
  EXPECT_TRUE(Has("InとQを対象波形に並べ替えたものが次頁のRiとQoである。"));
  EXPECT_TRUE(Has("  ○時間・雨量・降雨強度・流出量 "));
}

// The mean of two formulas one of which has no exponent gives no intensity: each table starts
// from none, as the first table of a fresh program does, not from the last table's last step.
TEST_F(HydrographTest, AMeanWithoutAnExponentStartsFromNoIntensity) {
  SetUpRainfall();
  const auto table = [&] {
    target.StartDoc();
    PrintCurrentLine = 0;
    print::PrintRainfallRunoffHydrographTable(target);
    std::vector<std::string> texts;
    for (const auto& hit : target.FindTextContaining("")) texts.push_back(hit.op->text);
    return texts;
  };
  const auto mean = [] {
    PondFormulaJunctionMinutes(1, 1) = 9999;
    PondFormula1A(1, 1) = 1000, PondFormula1B(1, 1) = 5, PondExponentN1(1, 1) = 1, PondExponentM1(1, 1) = 2;
    PondFormula2A(1, 1) = 2000, PondFormula2B(1, 1) = 11, PondExponentN2(1, 1) = 0, PondExponentM2(1, 1) = 2;
  };
  mean();
  const std::vector<std::string> fresh = table();
  EXPECT_FALSE(Has("  122.5148"));
  EXPECT_TRUE(Has("    0.0000"));
  PondFormulaJunctionMinutes(1, 1) = 60;  // the merged formula
  ASSERT_NE(table(), fresh);
  mean();
  EXPECT_EQ(table(), fresh);
}

TEST_F(HydrographTest, TimeSeriesThinnedRoundThePeak) {
  SetUpRainfall();
  engine::PondRainStepMinutes(1, 1) = 1;  // a rain row every step
  PrintStepFormat = "###0.0";             // times apart from the row numbers
  print::PrintRainfallRunoffHydrographTable(target);
  EXPECT_TRUE(Has("    計算は1.0(分)毎に行っていますが､出力はピーク時間前後を除き3(分)毎に行っています"));
  // Steps 1, 4, ..., 28, 30-50, 52, 55, ..., 100 and 101 (times one less).
  struct Row {
    const char* time;
    bool printed;
  } rows[] = {{"  27.0", true}, {"  28.0", false}, {"  29.0", true}, {"  49.0", true}, {"  50.0", false},
              {"  51.0", true}, {"  52.0", false}, {"  99.0", true}, {" 100.0", true}};
  const int page = target.PageCount() - 1;
  for (const auto& r : rows) EXPECT_EQ(!target.FindText(r.time, page).empty(), r.printed) << r.time;
  // The row of step 52 shows R(51) and the intensity of step 51.
  EXPECT_FALSE(target.FindText("  5.100", page).empty());
  EXPECT_FALSE(target.FindText("306.000", page).empty());
  // The first row: time 0 and zeros in the rain and intensity cells.
  EXPECT_GE(target.FindText("  0.000", page).size(), 2u);
}

TEST_F(HydrographTest, RecordedRainEveryThirdRow) {
  SetUpRainfall();
  PondRainWaveform(1, 1) = 5;
  TimeStepMinutes = 10;
  PrintPitchMinutes = 10;
  PrintPitchSteps = 1;
  PondRecordedRainPitch(1, 1) = 30;
  PondRecordedRainRows(1, 1) = 5;
  PondRecordedRain.ReDim(1, 1, 40);
  PondStepDateTime.ReDim(1, 1, 120);
  PondRecordedRainRowDate.ReDim(1, 1, 40);
  PondRecordedRainRowTime.ReDim(1, 1, 40);
  for (int j = 1; j <= 40; ++j) {
    PondRecordedRain(1, 1, j) = j + 0.123;
    PondRecordedRainRowDate(1, 1, j) = "2024/06/01";
    PondRecordedRainRowTime(1, 1, j) = "10:" + std::to_string(10 + j);
  }
  RainStepCount = 12;
  print::PrintRainfallRunoffHydrographTable(target);
  EXPECT_TRUE(Has("     実績日時     "));
  EXPECT_TRUE(HasPart("2024/06/01 10:11"));  // the recorded rows' own dates (pitch 3 steps)
  // Rain on the rows of 30, 60, 90 minutes: R(2), R(3), R(4).
  const int page = target.PageCount() - 1;
  for (const char* rain : {"  2.123", "  3.123", "  4.123"}) EXPECT_FALSE(target.FindText(rain, page).empty()) << rain;
  EXPECT_TRUE(target.FindText("  1.123", page).empty());
}

TEST_F(HydrographTest, RegisteredPatternsHalfStepPitch) {
  SetUpRainfall();
  PondRainWaveform(1, 1) = 5;
  MieRainPatternUse = 1;
  RecordedRainFactor = 1.5f;
  PondRecordedRainPitch(1, 1) = 0.5f;
  PondRecordedRainRows(1, 1) = 7;
  PondRecordedRain.ReDim(1, 1, 40);
  PondStepDateTime.ReDim(1, 1, 400);
  for (int j = 1; j <= 40; ++j) PondRecordedRain(1, 1, j) = j;
  for (int j = 1; j <= 20; ++j) PondRainSeries(1, 1, j) = 100 + j;
  // No observed duration: the entered rows (7) bound the table.
  engine::Services().computeObservedRainfallDurationMinutes = [] { return vb::Single{0}; };
  print::PrintRainfallRunoffHydrographTable(target);
  engine::ResetServices();
  EXPECT_TRUE(Has("  R'×1.5 "));
  // Two recorded rows a step: the step rainfall on every even loop index (rows 1, 3, 5).
  for (const char* v : {"101.000", "102.000", "103.000"}) EXPECT_FALSE(target.FindText(v, 0).empty()) << v;
  EXPECT_TRUE(target.FindText("104.000", 0).empty());
  MieRainPatternUse = 2;
}

// Two ponds of stage 1 whose outflows reach the final pond, the middle pond of stage 2.
void SetUpUpstreamNetwork(int option) {
  SetUpRainfall();
  ResetPondGrid();
  StageCount = 2;
  StagePondCount(1) = 2;
  StagePondCount(2) = 1;
  MaxColumns = 2;
  DimensionPondArrays();
  CurrentStage = 2;
  CurrentColumn = 1;
  AutoHydroOption = option;
  PondIndexAtPosition.ReDim(2, 5);
  PondPositionOfIndex.ReDim(2, 2);
  PondCombinedUse.ReDim(2, 2);
  PondDownstreamArrivalMinutes.ReDim(2, 2);
  PondIndexAtPosition(2, 5) = 1;
  PondPositionOfIndex(2, 1) = 5;
  PondCombinedUse(2, 1) = 1;
  PondDownstreamArrivalMinutes(1, 1) = 12;
  PondDownstreamArrivalMinutes(1, 2) = 7;
  PondFileTitles(1, 1) = "up1.dat";
  PondFileTitles(1, 2) = "up2.dat";
  PondFileTitles(2, 1) = "final.dat";
  const int steps = 60;
  RecordedRainComputedRows.ReDim(2);
  RecordedRainComputedRows(1) = steps;
  PondInflowSeries.ReDim(2, 2, steps + 1);
  PondGivenInflowSeries.ReDim(2, 2, steps + 1);
  StageGivenInflowTotal.ReDim(2, steps + 1);
  engine::PondInflowPeakStep.ReDim(2, 2);
  for (int j = 1; j <= steps; ++j) {
    const double rise = j <= 30 ? j / 30.0 : (steps - j) / 30.0;
    PondInflowSeries(1, 1, j) = PondGivenInflowSeries(1, 1, j) = 1.0 * rise;
    PondInflowSeries(1, 2, j) = PondGivenInflowSeries(1, 2, j) = 0.5 * rise;
    StageGivenInflowTotal(1, j) = 1.5 * rise;
    PondInflowSeries(2, 1, j) = 2.5 * rise;
  }
  PondMaxInflow(1, 1) = 1;
  PondMaxInflow(1, 2) = 0.5;
  engine::PondInflowPeakStep(1, 1) = 30;
  PrintPondStage = 2;
}

// With infiltration the combined flow's unit "Qc=Qo+Qok-Qs" is wider than its name: the column
// widens to it, and it prints at the size of the units beside it.
TEST_F(HydrographTest, UpstreamFedPondWithInfiltrationKeepsTheCombinedUnitAtTheTableSize) {
  SetUpUpstreamNetwork(1);
  PondInfiltrationRate(2, 1) = 0.01;
  print::PrintRainfallRunoffHydrographTable(target);
  const auto combined = target.FindTextContaining("Qc=Qo+Qok-Qs");
  ASSERT_FALSE(combined.empty());
  const auto foot = [](const auto& hit) { return hit.op->points[0].y + hit.op->heightMm; };
  const auto units = target.FindTextContaining("R(mm)");
  const auto beside = std::find_if(units.begin(), units.end(), [&](const auto& u) { return std::abs(foot(u) - foot(combined[0])) < 0.2; });
  ASSERT_NE(beside, units.end());
  EXPECT_NEAR(beside->op->heightMm, combined[0].op->heightMm, 1e-6);
  const auto name = target.FindTextContaining("合成流出量");
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name[0].op->text, "  合成流出量  ");
}

TEST_F(HydrographTest, UpstreamInflowOfTheFinalPond) {
  SetUpUpstreamNetwork(1);
  print::PrintRainfallRunoffHydrographTable(target);
  EXPECT_TRUE(HasPart("5. 上流池からの流入量(Qoki(m"));  // "m3" is set with a raised 3
  EXPECT_TRUE(HasPart("/s)) （()は池迄の洪水到達時間(分)）"));
  // The upstream column's two heading rows break between words, not inside 流入量.
  // ... and fit the cell at the table's size, as the combined flow's heading beside it does.
  const auto unit = target.FindTextContaining("流入量Qok(m");
  const auto combined = target.FindTextContaining("Qc=Qo+Qok");
  ASSERT_FALSE(unit.empty());
  ASSERT_FALSE(combined.empty());
  EXPECT_NEAR(unit[0].op->heightMm, combined[0].op->heightMm, 1e-6);
  for (const auto& hit : target.FindTextContaining("上流池から")) {
    if (hit.op->text.find("流入量(Qoki") == std::string::npos) EXPECT_EQ(hit.op->text.find("からの流"), std::string::npos) << hit.op->text;
  }
  EXPECT_TRUE(HasPart("(1) 2段目の"));
  EXPECT_TRUE(HasPart("(最終池)(final.dat)への流入"));
  EXPECT_TRUE(Has("up1.dat"));
  EXPECT_TRUE(Has("( 12 min)"));
  EXPECT_TRUE(Has("流入小計 "));
  EXPECT_TRUE(Has(" 全流入量 "));
  // One row underlined: the first whose total equals the total at the first pond's peak.
  const auto peak = target.FindText("  1.500");
  ASSERT_FALSE(peak.empty());
  EXPECT_TRUE(peak.back().op->font.underline);
  EXPECT_TRUE(Has("  1.000"));  // own runoff of the final pond at the peak: 2.5 - 1.5
  EXPECT_EQ(PrintSectionNumber, 5);
  reporttest::ExpectInsidePages(target);  // five value columns stay on the page
  EXPECT_EQ(CurrentStage, 2);
  EXPECT_EQ(CurrentColumn, 1);
}

TEST_F(HydrographTest, UpstreamInflowWithoutHandOverIsNotUnderlined) {
  SetUpUpstreamNetwork(2);
  print::PrintRainfallRunoffHydrographTable(target);
  for (const auto& hit : target.FindText("  1.500")) EXPECT_FALSE(hit.op->font.underline);
}

// The river catchment of the pond: 30 km2 under its own design rainfall, 3 hours in 10 minutes.
void SetUpRiver() {
  SetUpRainfall();
  RiverLevelConsidered = 1;
  PondRiverRainWaveform(1, 1) = 1;
  PondRiverFormulaValidRange(1, 1) = 2;
  PondRiverRainDurationHours(1, 1) = 3;
  PondRiverTiUnitText(1, 1) = "分";
  PondRiverTiUnitFactor(1, 1) = 1;
  PondRiverMergeTwoFormulas(1, 1) = 1;
  PondRiverMergedFormulaA(1, 1) = 1000;
  PondRiverMergedFormulaB(1, 1) = 5;
  PondRiverMergedFormulaN(1, 1) = 1;
  PondRiverMergedFormulaM(1, 1) = 2;
  PondRiverMeanCoefficient(1, 1) = 0.6f;
  PondRiverTotalArea(1, 1) = 30;
  engine::PondRiverRainStepMinutes.ReDim(1, 1);
  engine::PondRiverRainStepMinutes(1, 1) = 10;
  RiverRecordedRainComputedRows.ReDim(1);
  RiverRecordedRainComputedRows(1) = 100;
  PondRiverRunoff.ReDim(1, 1, 101);
  PondRiverDesignRain.ReDim(1, 1, 101);
  PondRiverRainIntensity.ReDim(1, 1, 101);
  for (int j = 1; j <= 100; ++j) {
    PondRiverRunoff(1, 1, j) = j <= 40 ? 0.5 * j : std::max(0.5 * (80 - j), 0.0) + 0.25;
    PondRiverDesignRain(1, 1, j) = 0.01 * j;
  }
}

TEST_F(HydrographTest, RiverDesignTableAndThinnedSeries) {
  SetUpRiver();
  PrintStepFormat = "###0.0";
  PrintSectionNumber = 5;
  print::PrintRiverRainfallRunoffHydrographTable(target);
  EXPECT_TRUE(Has("5. 河川用の時間・雨量・降雨強度・流出量"));
  EXPECT_TRUE(Has("  ○河川用の基本ハイドロ及び流量等"));
  // Step 1: Q = 0.6 × 122.515 × 30 / 360 = 6.126; 18 steps of 10 minutes.
  EXPECT_TRUE(Has("  6.126"));
  EXPECT_TRUE(Has(" 180"));
  EXPECT_FALSE(Has(" 190"));
  EXPECT_TRUE(Has("InとQを対象波形に並べ替えたものが次頁のRiとQoである。"));
  EXPECT_TRUE(Has("  ○河川用の時間・雨量・降雨強度・流出量 "));
  // The runoff peaks at step 40: steps 30-50 in full, every third step, and step 101.
  struct Row {
    const char* time;
    bool printed;
  } rows[] = {{"  27.0", true}, {"  28.0", false}, {"  29.0", true}, {"  49.0", true}, {"  50.0", false}, {" 100.0", true}};
  for (const auto& r : rows) EXPECT_EQ(Has(r.time), r.printed) << r.time;
  EXPECT_TRUE(Has("  0.100"));  // rain of the row at 10 minutes: the river's own design rain
}

// Under the rational formula each time-series heading carries its catchment's arrival time.
TEST_F(HydrographTest, RationalFormulaHeadingsCarryTheArrivalTime) {
  SetUpRiver();
  InflowFormula = 1;
  PondArrivalTime(1, 1) = 20;
  PondRiverArrivalTime(1, 1) = 45;
  print::PrintRainfallRunoffHydrographTable(target);
  print::PrintRiverRainfallRunoffHydrographTable(target);
  InflowFormula = 0;
  EXPECT_TRUE(Has("  ○時間・雨量・降雨強度・流出量 (tc=20/60 時間)"));
  EXPECT_TRUE(Has("  ○河川用の時間・雨量・降雨強度・流出量 (tc=45/60 時間)"));
}

TEST_F(HydrographTest, RiverRowsOfFormulaTwoAndRecordedDates) {
  SetUpRiver();
  InflowFormula = 2;
  print::PrintRiverRainfallRunoffHydrographTable(target);
  EXPECT_TRUE(Has("  6.126"));        // Q under empty headings
  EXPECT_FALSE(Has("Q=     f･In･A "));
  InflowFormula = 0;
  // A recorded river rainfall at the calculation step takes its dates from the step labels.
  target.StartDoc();
  PondRiverRainWaveform(1, 1) = 5;
  PondRiverRecordedRainPitch(1, 1) = 1;
  PondRiverRecordedRainRows(1, 1) = 4;
  PondRiverRecordedRain.ReDim(1, 1, 10);
  PondRiverStepTime.ReDim(1, 1, 10);
  for (int j = 1; j <= 10; ++j) PondRiverStepTime(1, 1, j) = "2024/06/01 10:0" + std::to_string(j - 1);
  print::PrintRiverRainfallRunoffHydrographTable(target);
  EXPECT_TRUE(Has("2024/06/01 10:00"));
  EXPECT_TRUE(Has("2024/06/01 10:02"));
}

TEST_F(HydrographTest, NetworkRiverTablesOnlyForComputedRiverLevels) {
  SetUpUpstreamNetwork(1);
  RiverLevelConsidered = 1;
  PondRiverLevelPrintKind.ReDim(2, 2);
  PondRiverLevelPrintKind(1, 2) = 1;
  PondRiverLevelPrintKind(2, 1) = 1;
  PondRiverLevelPrintKind(1, 1) = 3;  // a typed river level: no table
  print::PrintRiverRainfallRunoffHydrographTable(target);
  EXPECT_FALSE(HasPart("1段目①(up1.dat)"));
  EXPECT_EQ(target.FindTextContaining("1段目②(up2.dat)").size(), 2u);  // base table and series
  EXPECT_EQ(target.FindTextContaining("2段目①(final.dat)(最終池)").size(), 2u);
  EXPECT_EQ(CurrentStage, 2);
  EXPECT_EQ(CurrentColumn, 1);
}

TEST(HydrographPage, SavedForReview) {
  reporttest::SaveChapterForReview("hydrograph", [](pagemodel::PrintTarget& target) {
    SetUpRainfall();
    print::PrintRainfallRunoffHydrographTable(target);
  });
  reporttest::SaveChapterForReview("hydrograph_river", [](pagemodel::PrintTarget& target) {
    SetUpRiver();
    print::PrintRiverRainfallRunoffHydrographTable(target);
  });
  reporttest::SaveChapterForReview("hydrograph_upstream", [](pagemodel::PrintTarget& target) {
    SetUpUpstreamNetwork(1);
    print::PrintRainfallRunoffHydrographTable(target);
  });
}

}  // namespace
