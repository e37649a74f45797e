#pragma once
// A probability-rainfall record in the data model, computed as the input screen's next button
// does: n durations of 10, 20, ... minutes (or 1, 2, 3, 6, ... hours) over N years of era dates from
// S35 on, maxima that differ by year and grow with the duration. Without a test framework, for the
// benchmarks too.
#include <string>

#include "model/file_names.h"
#include "model/print_state.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "calc/probability_rainfall.h"

namespace reporttest {

// False when the run refuses the record. Unit kind 1 minutes, 2 hours.
inline bool FillProbabilityRainRecord(int durations, int years, int method = 1, int unitKind = 1) {
  static constexpr int kHours[] = {1, 2, 3, 6, 12, 24, 48, 72};
  using namespace model;
  ClearProbabilityRainData();
  DimensionProbabilityRainArrays(1);
  RitTeisu();
  RainProbDurationCount = static_cast<vb::Integer>(durations);
  RainProbDurationUnitKind = static_cast<vb::Integer>(unitKind);
  RainProbYearCount = static_cast<vb::Integer>(years);
  RainProbCalendar = 1;
  RainProbMethod = static_cast<vb::Integer>(method);
  RainProbPlotting = 1;
  RainProbPointMode = 1;
  RainProbFormulaKind = 1;
  RainProbTitle = "観測所Ａの年最大雨量";
  RainProbOfficeName = "○○県土木部";
  RainProbFileName = "kansoku.rid";
  for (long j = 1; j <= durations; ++j) {
    RainProbDurations(j) = static_cast<vb::Integer>(unitKind == 1 ? 10 * j : j <= 8 ? kHours[j - 1] : 24 * (j - 5));
    for (long i = 1; i <= years; ++i) {
      const float spread = static_cast<float>((i * 37) % 23) + 0.25f * static_cast<float>(i % 7);
      RainProbRainfall(j, i) = (20 + spread) * (1 + 0.6f * static_cast<float>(j - 1));
      const long year = 35 + (i - 1) % 29;  // S35..S63, then again
      RainProbDates(j, i) = "S" + std::to_string(year) + ".0" + std::to_string(1 + i % 9) + ".15";
    }
  }
  FillRainProbMethodNames();
  if (!calc::RunProbabilityRainfall().ok) return false;
  for (long part = 1; part <= 9; ++part) RainProbPrintParts(part) = 1;
  return true;
}

// Ten and sixty minutes over 30 years, one ten-minute storm far above the other maxima: the
// two-sided Iwai fit cannot hold it, so that method has no rainfall at 10 minutes and no formula.
// False when the run refuses the record or the method still holds it.
inline bool FillTwoSidedUnfitRecord(int method) {
  using namespace model;
  if (!FillProbabilityRainRecord(2, 30, method)) return false;
  for (long j = 1; j <= 2; ++j) {
    RainProbDurations(j) = static_cast<vb::Integer>(j == 1 ? 10 : 60);
    for (long i = 1; i <= 30; ++i)
      RainProbRainfall(j, i) = j == 1 ? static_cast<float>(10 + ((i * 7) % 30) * 0.5 + i % 3)
                                      : static_cast<float>(25 + ((i * 11) % 30) * 1.25);
  }
  RainProbRainfall(1, 1) = 60;
  return calc::RunProbabilityRainfall().ok && calc::RainProbMethodUnfit(calc::RainProbLastResult, 5, 1);
}

// What the result screen sets before it draws its charts.
inline void SetUpProbabilityChartScreen() {
  using namespace model;
  SymbolUnitX = 12.7f;
  SymbolUnitY = 14.6f;
  ScreenLineWidth = 1;
  DrawingOnPrinter = 0;
  FormulaBDigits = 1;
  DeriveFormulaBFormat();
  SetProbabilityChartColourStyles();
}

}  // namespace reporttest
