#pragma once
// Shared state of the model calculation driver and the automatic design, and the small
// interfaces through which the calculation reaches the main window's controls and the
// procedures of other subsystems. No user interface here: screens supply the callbacks.
#include <functional>

#include "engine/routing.h"
#include "engine/routing_globals.h"
#include "engine/step_series.h"
#include "model/case_selection.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"

namespace engine {

using namespace vb::element_types;

// ---- the main window's controls as the calculation sees them ----
enum class MessageButtons { Ok, YesNo };
struct CalcControls {
  // message boxes: returns true for Yes (always true for OK boxes)
  std::function<bool(const String& text, MessageButtons buttons)> message;
  std::function<void()> beep;
  std::function<void(int pointer)> setPointer;  // 11 hourglass, 0 default
  // warning label Label47
  std::function<void(const String&)> setWarningCaption;
  std::function<void(bool)> setWarningVisible;
  std::function<void(int qbColour)> setWarningColour;
  std::function<void(bool)> setBusyVisible;  // Label37 "計算中"
  std::function<void(int)> setProgress;      // Progress1
  std::function<void(Single)> showTimeStep;  // Text2, formatted "##0.0" and right-aligned
  // result-page labels and the hydrograph-case reset button
  std::function<void(const String&)> setPage7Caption;  // caption and tool tip
  std::function<void()> disablePage4;
  std::function<void()> disablePage5;
  std::function<void(bool)> setHydroCaseResetVisible;
  // automatic-calculation panel: Label49, Label53, Label34, Label42
  std::function<void(const String& q, const String& qOver, const String& h, const String& hOver)>
      showAutoResults;
  // listing of the smallest-pond search on Printer3
  std::function<void()> setUpSearchListing;
  std::function<void(int pass)> drawSearchGraph;  // Action 3, PrintLevelVolumeGraph, Action 6
};

// ---- procedures of other subsystems the calculation calls ----
struct DriverServices {
  // routing of CurrentCase of the current pond (runMode 0 the automatic design, captionFlag 1 from
  // the design search)
  std::function<void(Integer runMode, const ProgressCallback& progress, Integer captionFlag)>
      dispatchPondRouting;
  std::function<Integer(Integer stage, Integer column)> selectOptimumOrificeCase;
  std::function<Integer()> markAdoptedCaseForPrint;
  std::function<void()> savePondResultWorkFile;
  std::function<void()> discardPondResultWorkFile;
  std::function<Single()> computeObservedRainfallDurationMinutes;
};
DriverServices& Services();
// Puts the default procedures back: the routing dispatcher with this subsystem's preparation
// installed in it, the data model's case selection and result work file.
void ResetServices();

// ---- calculation command (time-step checks, network walk) ----
extern Integer StepCheckRefused;
// The step of the network before a two-tank pond fixed it at 0.1 minute (0: not fixed). For the run.
extern Single TimeStepBeforeTwoTank;
bool NetworkHasTwoTankPond();
// Fixes the step at the two-tank pond's 0.1 minute, remembering the step it replaces.
void FixTwoTankTimeStep();
// With no two-tank pond left, the step fixed for one goes back to what it was; true when it did.
bool RestoreTimeStepAfterTwoTank();
extern vb::Array<Integer, 1> StageHasCombinedPond;  // (1 To 10)

// ---- hyetographs ----
// NS of the pond is RainStepCount and its peak HyetographPeak (data model)
extern Integer RiverRainStepCount;  // NS of the river
extern Double RiverHyetographPeak;
extern Integer NegativeIntensityWarning;
extern Double RainCurA, RainCurB;
extern Single RainCurN, RainCurM;
extern vb::Array<Double, 1> HyetographWorkIntensity, HyetographWorkRain;

// ---- inflow hydrograph ----
extern Long RunoffSpreadSteps, RiverRunoffSpreadSteps;
extern vb::Array<Single, 1> RunoffResponseWork;

// ---- outflow hand-over ----
extern Integer AdoptedCaseOverridden;
extern String HydroOutputFileName;
extern Long HydroValueCount;

// ---- automatic design ----
extern Integer AutoCalcLimitMode;          // 1 HWL and allowable discharge, 2 HWL, 3 discharge
extern Integer AutoCalcMaxVolumeMultiple;  // 2-5
extern Single AutoOrificeRatioHeight, AutoOrificeRatioWidth, AutoOrificeShapeRatio;
extern Single AutoTableChangeRate;
extern Integer AutoTableDirection, AutoTableBottomRow;
extern Integer AutoSearchCase;  // the assumed case the last search worked on; its results are shown
// The last search found no value that meets its conditions: the results its last trial left belong
// to no answer and are not shown as one.
extern bool AutoSearchFoundNone;
// That case when the pond has it, else its first.
Integer AutoSearchCaseOf(Integer s, Integer c);
extern vb::Array<Double, 3> PondBaseWorkArea, PondBaseWorkVolume;  // (10, 10, 100)

// ---- pond calculation driver ----
extern Single DischargePitchFromOption;
extern Integer HyetographBlocks;
extern Integer RiverRainBlocks;
extern Single RunRainDurationMinutes;

// Per-pond arrays of the driver, (1 To StageCount, 1 To MaxColumns).
extern vb::Array<Single, 2> PondRiverRainStepMinutes;
extern vb::Array<Double, 2> PondDiagramUpstreamOutflow;
extern vb::Array<Double, 2> PondDiagramUpstreamInfiltration;
extern vb::Array<Single, 2> PondLatestEmptyTime;
extern vb::Array<Integer, 2> PondHasDirectRows;
extern vb::Array<Integer, 2> PondArrivalSteps;
// Undelayed hand-over outflow of each pond, so a recomputed collecting pond delays the upstream
// outflows once only.
extern vb::Array<Double, 3> PondUndelayedOutflow;
extern vb::Array<Long, 2> PondUndelayedCount;  // values held in PondUndelayedOutflow, 0 none

// Dimensions the driver's own per-pond arrays to the pond grid when their
// bounds differ; values survive while the grid is unchanged.
void EnsureDriverArrays();
// Dimensions them afresh, every value cleared (new data).
void ClearDriverArrays();

// Extends the last (step) dimension of a per-pond series to at least n, keeping its values.
template <typename T, int R>
void EnsureSteps(vb::Array<T, R>& a, long n) {
  if (!a.IsDimensioned()) return;
  if (a.UBound(R) < n) a.ReDimPreserve(n);
}

// Steps 1 to last of one series a(lead..., step), its bounds checked once: v[t] is a(lead..., t).
// A step or lead subscript outside the bounds raises before any element is touched.
template <typename T, int R, typename... I>
StepSeries<T> CheckedSteps(vb::Array<T, R>& a, long last, I... lead) {
  static_assert(sizeof...(I) == R - 1, "every index but the step");
  if (last < 1) return {};
  a(lead..., last);
  return StepSeries<T>(a.Address(lead..., 1L), a.Stride(R), last);
}

// Every step of one series cleared, a(lead..., t) = 0 up to its last step.
template <typename T, int R, typename... I>
void ClearSteps(vb::Array<T, R>& a, I... lead) {
  const long last = a.UBound(R);
  if (last < 1) return;
  a(lead..., last);  // raises before any element is touched
  T* const first = a.Address(lead..., 1L);
  const std::size_t stride = a.Stride(R);
  for (std::size_t t = 0; t < static_cast<std::size_t>(last); ++t) first[t * stride] = T{};
}

// Every step of the series a(lead..., kind, t) for kind 1 to kinds cleared in one pass over the
// steps: a step's kinds lie side by side, so its memory is reached once.
template <typename T, int R, typename... I>
void ClearKindSteps(vb::Array<T, R>& a, long kinds, I... lead) {
  static_assert(sizeof...(I) == R - 2, "every index but the kind and the step");
  const long last = a.UBound(R);
  if (last < 1 || kinds < 1) return;
  a(lead..., 1L, 1L);
  a(lead..., kinds, last);  // raises before any element is touched
  T* const first = a.Address(lead..., 1L, 1L);
  const std::size_t kindStride = a.Stride(R - 1), stepStride = a.Stride(R);
  for (std::size_t t = 0; t < static_cast<std::size_t>(last); ++t)
    for (std::size_t k = 0; k < static_cast<std::size_t>(kinds); ++k) first[t * stepStride + k * kindStride] = T{};
}

inline double R3(double x) { return RoundBy(x, 1000.0, 0.5); }
inline double R3b(double x) { return RoundBy(x, 1000.0, 0.5001); }

// The plain shortest decimal text of a value (10, 0.5, 7.5), as the messages show numbers.
String PlainNumber(Single x);
String PlainNumber(Double x);

// A calculation that cannot go on (division by zero, iteration without progress).
struct DriverStop {
  String text;
};

}  // namespace engine
