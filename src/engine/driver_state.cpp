/*
 * Holds the calculation driver's shared variables with their starting values, and the code that
 * sizes, clears and connects them. The per-pond arrays are fitted to the current stage and column
 * bounds by EnsureDriverArrays, while ClearDriverArrays erases first so that old results cannot
 * survive. Calls into other subsystems go through one table of replaceable functions, filled with
 * defaults during static initialization. The remaining functions swap the time step for a two-tank
 * pond and back, choose a valid search case and format numbers for messages.
 */
#include "engine/driver_state.h"

#include "engine/pond_calculation.h"
#include "engine/routing_preparation.h"
#include "model/recorded_rain_duration.h"
#include "model/result_work_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

Integer StepCheckRefused = 0;
Single TimeStepBeforeTwoTank = 0;

bool NetworkHasTwoTankPond() {
  // Contains is tested before the element is read, so a pond outside the bounds of PondTankKind
  // counts as not two-tank. With no stages the loop is skipped and the answer is false.
  for (long i = 1; i <= StageBound(); ++i)
    for (Integer j = 1; j <= StagePondCount(i); ++j)
      if (PondTankKind.Contains(i, j) && PondTankKind(i, j) == 2) return true;
  return false;
}

void FixTwoTankTimeStep() {
  // Returning early protects the remembered step on a repeated call: 5 becomes 0.1 with 5
  // remembered, and a second call must not replace that 5 with 0.1.
  if (TimeStepMinutes == 0.1f) return;
  if (TimeStepMinutes > 0) TimeStepBeforeTwoTank = TimeStepMinutes;
  TimeStepMinutes = 0.1f;
}

bool RestoreTimeStepAfterTwoTank() {
  // A step that is no longer 0.1 was changed after the fixing, so it is left alone.
  if (NetworkHasTwoTankPond() || !(TimeStepBeforeTwoTank > 0) || TimeStepMinutes != 0.1f) return false;
  TimeStepMinutes = TimeStepBeforeTwoTank;
  // Zero marks the step as not fixed, so a second call returns false.
  TimeStepBeforeTwoTank = 0;
  return true;
}
vb::Array<Integer, 1> StageHasCombinedPond;

Integer RiverRainStepCount = 0;
Double RiverHyetographPeak = 0;
Integer NegativeIntensityWarning = 0;
Double RainCurA = 0, RainCurB = 0;
Single RainCurN = 0, RainCurM = 0;
vb::Array<Double, 1> HyetographWorkIntensity, HyetographWorkRain;

Long RunoffSpreadSteps = 0, RiverRunoffSpreadSteps = 0;
vb::Array<Single, 1> RunoffResponseWork;

Integer AdoptedCaseOverridden = 0;
String HydroOutputFileName;
Long HydroValueCount = 0;

Integer AutoCalcLimitMode = 1;
Integer AutoCalcMaxVolumeMultiple = 3;
Single AutoOrificeRatioHeight = 0, AutoOrificeRatioWidth = 0, AutoOrificeShapeRatio = 0;
Single AutoTableChangeRate = 0;
Integer AutoTableDirection = 1, AutoTableBottomRow = 0;
Integer AutoSearchCase = 1;
bool AutoSearchFoundNone = false;
vb::Array<Double, 3> PondBaseWorkArea, PondBaseWorkVolume;

Single DischargePitchFromOption = 0;
Integer HyetographBlocks = 0;
Integer RiverRainBlocks = 0;
Single RunRainDurationMinutes = 0;

vb::Array<Single, 2> PondRiverRainStepMinutes;
vb::Array<Double, 2> PondDiagramUpstreamOutflow;
vb::Array<Double, 2> PondDiagramUpstreamInfiltration;
vb::Array<Single, 2> PondLatestEmptyTime;
vb::Array<Integer, 2> PondHasDirectRows;
vb::Array<Integer, 2> PondArrivalSteps;
// With the last index fastest, the steps of one pond lie side by side in memory.
vb::Array<Double, 3> PondUndelayedOutflow{vb::Layout::LastIndexFastest};
vb::Array<Long, 2> PondUndelayedCount;

namespace {

DriverServices& ServiceTable() {
  // A function-local static is built on first use, so the table exists even when another file's
  // static initializer asks for it.
  static DriverServices services;
  return services;
}

template <typename T>
void Fit2(vb::Array<T, 2>& a, long s, long c) {
  if (!a.IsDimensioned() || a.UBound(1) != s || a.UBound(2) != c) a.ReDim(s, c);
}
// The step bound is not compared, so a series already lengthened by EnsureSteps keeps its length
// and values while the grid stays the same.
template <typename T>
void Fit3(vb::Array<T, 3>& a, long s, long c) {
  if (!a.IsDimensioned() || a.UBound(1) != s || a.UBound(2) != c) a.ReDim(s, c, 1);
}
template <typename T>
void Fit4(vb::Array<T, 4>& a, long s, long c, long k) {
  if (!a.IsDimensioned() || a.UBound(1) != s || a.UBound(2) != c) a.ReDim(s, c, k, 1);
}

}  // namespace

DriverServices& Services() { return ServiceTable(); }

void ResetServices() {
  DriverServices& s = ServiceTable();
  s.dispatchPondRouting = [](Integer mode, const ProgressCallback& progress, Integer captionFlag) {
    // The hooks are installed again on each dispatch, replacing whatever they held before.
    DispatchHooks& hooks = RoutingHooks();
    hooks.preparePondRoutingInputs = PreparePondRoutingInputs;
    hooks.preparePondStorageArrays = PreparePondStorageArrays;
    hooks.showPondOutletCaption = ShowPondOutletCaption;
    hooks.setBusyVisible = [](bool v) {
      // Controls() is looked up when the hook runs, so a callback supplied later still takes
      // effect.
      if (Controls().setBusyVisible) Controls().setBusyVisible(v);
    };
    DispatchPondRouting(mode, progress, captionFlag);
  };
  s.selectOptimumOrificeCase = [](Integer stage, Integer column) -> Integer {
    return model::SelectOptimumOrificeCase(stage, column);
  };
  s.markAdoptedCaseForPrint = [] { return model::MarkAdoptedCaseForPrint(); };
  s.savePondResultWorkFile = [] {
    // A failed save is reported to the user but not to the caller, which carries on.
    if (model::SavePondResultWorkFile()) return;
    // The result pages and the animation read this file: a pond whose results were not kept says so.
    if (Controls().beep) Controls().beep();
    if (Controls().message)
      Controls().message("'" + model::PondResultWorkFilePath() + "'\r\nファイルの登録ができません", MessageButtons::Ok);
  };
  s.discardPondResultWorkFile = [] { model::DiscardPondResultWorkFile(); };
  s.computeObservedRainfallDurationMinutes = [] { return model::ComputeObservedRainfallDurationMinutes(); };
}

namespace {
struct InitServices {
  InitServices() { ResetServices(); }
} initServices;
}  // namespace

void EnsureDriverArrays() {
  using namespace model;
  // At least one stage and one column are dimensioned, even for an empty network.
  const long s = StageBound() < 1 ? 1 : StageBound();
  const long c = MaxColumns < 1 ? 1 : MaxColumns;
  if (!StageHasCombinedPond.IsDimensioned()) StageHasCombinedPond.ReDim(kMaxStages);
  // One test serves both work tables, which are dimensioned and erased together; their size is
  // independent of the grid.
  if (!PondBaseWorkArea.IsDimensioned()) {
    PondBaseWorkArea.ReDim(10, 10, 100);
    PondBaseWorkVolume.ReDim(10, 10, 100);
  }
  Fit2(PondRiverRainStepMinutes, s, c);
  Fit2(PondDiagramUpstreamOutflow, s, c);
  Fit2(PondDiagramUpstreamInfiltration, s, c);
  Fit2(PondLatestEmptyTime, s, c);
  Fit2(PondHasDirectRows, s, c);
  Fit2(PondArrivalSteps, s, c);
  Fit3(PondUndelayedOutflow, s, c);
  Fit2(PondUndelayedCount, s, c);
  Fit2(PondInflowPeakStep, s, c);
  Fit2(PondHasTreatedRows, s, c);
  Fit2(PondRainStepMinutes, s, c);
  Fit3(PondCatchmentInfiltration, s, c);
  Fit4(PondRoutedOutflow, s, c, 3);
}

void ClearDriverArrays() {
  PondRiverRainStepMinutes.Erase();
  PondDiagramUpstreamOutflow.Erase();
  PondDiagramUpstreamInfiltration.Erase();
  PondLatestEmptyTime.Erase();
  PondHasDirectRows.Erase();
  PondArrivalSteps.Erase();
  PondUndelayedOutflow.Erase();
  PondUndelayedCount.Erase();
  StageHasCombinedPond.Erase();
  PondBaseWorkArea.Erase();
  PondBaseWorkVolume.Erase();
  // Refitting works only after the erasing: with unchanged bounds the Fit helpers would otherwise
  // keep the old values.
  EnsureDriverArrays();
}

Integer AutoSearchCaseOf(Integer s, Integer c) {
  // No case above 5 is accepted. With 3 cases, a stored 4 gives 1; a pond without cases also gives
  // 1.
  const Integer cases = std::min<Integer>(model::PondCaseCount(s, c), 5);
  return AutoSearchCase >= 1 && AutoSearchCase <= cases ? AutoSearchCase : 1;
}

String PlainNumber(Double x) {
  char buf[64];
  for (int d = 0; d <= 15; ++d) {
    std::snprintf(buf, sizeof buf, "%.*f", d, x);
    // Stops at the fewest decimals that read back as the same value: 7.5 fails as "8" and passes
    // as "7.5". If none does, the text with 15 decimals stands.
    if (std::strtod(buf, nullptr) == x) break;
  }
  return buf;
}

String PlainNumber(Single x) {
  char buf[64];
  for (int d = 0; d <= 9; ++d) {
    std::snprintf(buf, sizeof buf, "%.*f", d, static_cast<double>(x));
    // Reading back as float matters: 0.1f widened to double differs from 0.1, yet "0.1" reads back
    // as the same float.
    if (std::strtof(buf, nullptr) == x) break;
  }
  return buf;
}

}  // namespace engine
