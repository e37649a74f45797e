/*
 * Holds the working values that the lateral-overflow routings share, hooks those routings into the
 * dispatcher at program start, and turns step marks into balance volumes. EnsureLateralSeries
 * sizes the series and wipes the end-point marks and sub-step rows, so it has to run before a
 * routing fills them. The step functions further down read those marks to decide from which step a
 * balance starts and whether recorded sub-step volumes replace the trapezoid.
 */
#include "engine/lateral_state.h"

#include <cmath>

#include "engine/array_guard.h"
#include "engine/lateral_routing.h"
#include "engine/routing.h"
#include "model/lateral_overflow_block.h"
#include "model/lateral_overflow_import.h"
#include "model/pond_clearing.h"

namespace engine {

Single LateralChannelLevel = 0;
Single LateralBalanceLevel = 0;
Single LateralLevelTolerance = 0;
Single LateralFlowTolerance = 0;
Integer LateralNonConvergedCount = 0;
Integer LateralUnsolvedSteps = 0;
bool LateralProfileUnbalanced = false;
Long LateralSupercriticalCount = 0;
Single LateralMaxFroude = 0;
Integer LateralIterationCount = 0;
Long LateralMostStepTrials = 0;
bool LateralReturnUnmet = false;
Integer LateralOverflowState = 0;
Integer LateralCurrentChannel = 1;
String SideWeirCrestRemark;
Integer PrintSupercriticalNotes = 1;
Single SectionBottomLeftPoint = 0, SectionBottomRightPoint = 0;
std::vector<Single> CalcSectionVelocity;
String CutOffMark;
Long RoutingEndStep = 0;
Integer InfiltrationOutletCount = 0;
Double LateralCrestVolume = 0, LateralCrestArea = 0;
Double LateralDownstreamLength = 0;
Single LateralStartPitch = 0;
Single LateralVelocityFactor = 0;
std::vector<char> LateralEndPointStep;
std::vector<LateralSubStepRow> LateralSubSteps;

// Leaves the run's counters, the remark and the series alone; the table routing resets its
// counters and the remark itself at the start of each run.
void ClearLateralCalcState() {
  model::LateralPondSide = 0;
  SideWeirMuRatio = SideWeirMuBase = SideWeirMuSlope = SideWeirAlphaRatio = SideWeirBetaRatio = 0;
  SideWeirCompleteLimit = SideWeirSubmergedLimit = 0;
  LateralFlowTolerance = LateralLevelTolerance = 0;
}

long LateralCount(Single v) { return vb::array_detail::ToIndex(v); }

void InstallLateralOverflowHooks() {
  DispatchHooks& hooks = RoutingHooks();
  hooks.routeLateralOverflowPondDirect = RouteLateralOverflowPondDirect;
  hooks.routeLateralOverflowPondTable = RouteLateralOverflowPondTable;
  // Reads the remark when called, so the dispatcher gets the text of the latest run and not the
  // one at installation.
  hooks.sideWeirCrestRemark = [] { return SideWeirCrestRemark; };
  model::LateralCalcStateClearer() = ClearLateralCalcState;
  // One imported value serves two units: 0.01 becomes 1 % of the inflow for the overflow iteration
  // and 0.01 m for the profile.
  model::LegacyImportHooks().setConvergenceTolerances = [](Single tolerance) {
    LateralFlowTolerance = tolerance;
    LateralLevelTolerance = tolerance;
  };
}

namespace {
// The routing is reached through the dispatcher's hooks; they are in place from the start.
struct InstallAtStart {
  InstallAtStart() { InstallLateralOverflowHooks(); }
} installAtStart;
}  // namespace

void EnsureLateralSeries(long steps, long sections) {
  using namespace model;
  const long S = StageBound() < 1 ? 1 : StageBound();
  const long C = MaxColumns < 1 ? 1 : MaxColumns;
  const long n = steps < 1 ? 1 : steps;
  PondChannelInflowSeries.ReDim(S, C, n);
  PondChannelOutflowSeries.ReDim(S, C, n);
  PondOverflowSeries.ReDim(S, C, n);
  PondRiverLevelSeries.ReDim(S, C, n);
  PondLevelSeries.ReDim(S, C, n);
  PondSectionLevelSeries.ReDim(S, C, n, sections < 1 ? 1 : sections);
  // Steps count from 1, so n steps need n + 1 elements; assign also drops the marks of an earlier,
  // longer run.
  LateralEndPointStep.assign(static_cast<size_t>(n) + 1, 0);
  LateralSubSteps.assign(static_cast<size_t>(n) + 1, LateralSubStepRow{});
  EnsureRouteSeries(n, 5);
  // Re-dimensioned only when a bound is too small; otherwise the array keeps its size and earlier
  // values, so a routing must clear a step's items before adding to them.
  if (!RouteOutflowItems.IsDimensioned() || RouteOutflowItems.UBound(1) < kFacilitySlots + 5 ||
      RouteOutflowItems.UBound(2) < n || RouteOutflowItems.UBound(3) < 5)
    RouteOutflowItems.ReDim(kFacilitySlots + 5, n, 5);
  if (!PondRoutedOutflow.IsDimensioned() || PondRoutedOutflow.UBound(1) < S || PondRoutedOutflow.UBound(2) < C ||
      PondRoutedOutflow.UBound(4) < n)
    PondRoutedOutflow.ReDim(S, C, 3, n);
}

// A step outside the vector, as before any run, counts as unmarked. Unmarked step 5 gives 4;
// marked, it gives 5, and the trapezoid q(5) + q(5) over half the step becomes q(5) over the whole
// step.
Long LateralStepStart(Long t) {
  const bool end = t >= 1 && static_cast<size_t>(t) < LateralEndPointStep.size() && LateralEndPointStep[static_cast<size_t>(t)];
  return end ? t : t - 1;
}

double LateralStepStartOverflow(Integer s, Integer c, Long t) { return model::PondOverflowSeries(s, c, LateralStepStart(t)); }

double LateralStepStartOutflow(Integer n, Long t, Integer k) { return RouteOutflowItems(n + 2, LateralStepStart(t), k); }

// Minutes times 30 is half the step in seconds: a 10-minute step gives 300, or 600 at an end-point
// step.
double LateralStepEndSeconds(Long t) { return TimeStepMinutes * 30 * (LateralStepStart(t) == t ? 2 : 1); }

int LateralSubStepStage = 0, LateralSubStepColumn = 0;

// The marks carry no pond of their own, so the stage and column are compared before they are read.
bool LateralRowMarked(Integer s, Integer c, Long t) {
  if (s != LateralSubStepStage || c != LateralSubStepColumn) return false;
  return LateralSubStepCount(t) > 0 || LateralStepStart(t) == t;
}

int LateralSubStepCount(Long t) {
  return t >= 1 && static_cast<size_t>(t) < LateralSubSteps.size() ? LateralSubSteps[static_cast<size_t>(t)].count : 0;
}

// Sub-step rows are not keyed by pond, so the result fits s and c only while the last run was
// theirs. Without sub-steps, flows of 2 and 4 m³/s over 10 minutes give (2 + 4) * 10 * 30 = 1800
// m³.
double LateralStepOverflowVolume(Integer s, Integer c, Long t) {
  if (LateralSubStepCount(t) > 0) return LateralSubSteps[static_cast<size_t>(t)].overflow;
  return (LateralStepStartOverflow(s, c, t) + model::PondOverflowSeries(s, c, t)) * TimeStepMinutes * 30;
}

// Item n + 2 holds the outlets' total, so n must be the outlet count the items were filled with.
double LateralStepOutflowVolume(Integer n, Long t, Integer k) {
  if (LateralSubStepCount(t) > 0) return LateralSubSteps[static_cast<size_t>(t)].outflow;
  return (LateralStepStartOutflow(n, t, k) + RouteOutflowItems(n + 2, t, k)) * TimeStepMinutes * 30;
}

}  // namespace engine
