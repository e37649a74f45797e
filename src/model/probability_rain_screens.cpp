/*
 * Holds the state shared by the screens and fills their period and method tables on request. The
 * tables have their size from the start but get their values only from the two Fill functions.
 */
#include "model/probability_rain_screens.h"

#include "model/array_access.h"
#include "model/tool_record_data.h"

namespace model {

vb::String RainProbDurationUnit = "分";
vb::Integer RainProbCurrentDuration = 0;
vb::Array<vb::Integer, 1> RainProbReturnPeriodsAscending = Dimensioned<vb::Integer>(25);
vb::Array<vb::String, 1> RainProbMethodNames = Dimensioned<vb::String>(6);
vb::Array<vb::String, 1> RainProbMethodShortNames = Dimensioned<vb::String>(5);
vb::Integer RainProbGraphKind = 0;
vb::Integer RainProbExceedanceShown = 1;
vb::Integer RainProbCurvesShown = 1;
vb::Integer RainProbGraphPeriod = 1;

void FillRainProbReturnPeriodsAscending() {
  static constexpr vb::Integer kPeriods[25] = {1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  15,  20, 25,
                                               30, 40, 50, 60, 80, 100, 150, 200, 250, 300, 400, 500};
  for (long i = 1; i <= 25; ++i) RainProbReturnPeriodsAscending(i) = kPeriods[i - 1];
}

// The plotting choice is read at the time of the call, so the names must be filled again after it
// changes. The long list starts with the automatic selection, so its entry i matches short name i
// - 1: ガンベル is entry 3 and short name 2.
void FillRainProbMethodNames() {
  const bool thomas = RainProbPlotting == 1;
  const char* names[6] = {"５公式計算･偏差最小選択", thomas ? "トーマスプロット法" : "ヘイズンプロット法",
                          "ガンベル法", "対数正規法", "岩井法(片側)", "岩井法(両側)"};
  const char* shortNames[5] = {thomas ? "トーマス" : "ヘイズン", "ガンベル", "対数正規", "岩井(片)", "岩井(両)"};
  for (long i = 1; i <= 6; ++i) RainProbMethodNames(i) = names[i - 1];
  for (long i = 1; i <= 5; ++i) RainProbMethodShortNames(i) = shortNames[i - 1];
}

}  // namespace model
