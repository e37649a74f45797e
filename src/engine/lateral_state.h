#pragma once
// Module-level state of the lateral-overflow calculation: the working values of the channel, the
// side weir and the pond shared by the routing, the profile and the reports.
//
// Where the documents' names live in the data model:
//   calculation section count  PondChannelSectionCountCopy(s, c, k)
//   section spacing            PondSectionWorkS5(s, c, k, j)
//   weir crest of a section    PondCalcSectionWeirSill(s, c, k, j)   (1000: no weir)
//   weir slope of a section    PondCalcSectionExtra(s, c, k, j)
//   weir's downstream end      PondWeirDownstreamSection(s, c)
//   section form, width change PondChannelSectionForm, PondChannelSetOption (s, c, k)
//   section tables             PondSectionCoordRow1 (levels), 2 (widths), 3 (perimeters)
//   overflow-start table       PondSecondHqChoice, PondSecondHqRows/Level/Discharge, PondTiltGateLevel
//   channel steps, steps/pitch PondLateralStepCount, PondStepsPerInflowPitch
//   outlet river-level check   PondDischargeToChannel
//   largest pond discharge     PondLateralMaxOutflow(s, c, k)
//   full level, flag           PondRouteTopLevel, PondTableTopFlag
//   storage, total outflow     RouteStorageSeries, RouteOutflowSeries (step, case)
//   rain end, step minutes     RainEndMinutes, RoutePitchMinutes; recorded: RecordedRainMinutes
#include <vector>

#include "engine/routing_globals.h"
#include "model/lateral_overflow_block.h"
#include "model/settings_record.h"

namespace engine {

// Per-section results of the section being evaluated (stage, column, section).
inline VbArray<Double, 3>& PondCalcSectionDischarge = model::PondSectionWorkD1;
inline VbArray<Double, 3>& PondCalcSectionRadius = model::PondSectionWorkD2;
inline VbArray<Single, 3>& PondCalcSectionArea = model::PondSectionWorkS1;
inline VbArray<Single, 3>& PondCalcSectionPerimeter = model::PondSectionWorkS2;
inline VbArray<Single, 3>& PondCalcSectionTopWidth = model::PondSectionWorkS3;
inline VbArray<Single, 3>& PondCalcSectionOverflow = model::PondSectionWorkS4;
inline VbArray<Single, 4>& PondCalcSectionSpacing = model::PondSectionWorkS5;

// Scalars of the module.
extern Single LateralChannelLevel;     // level of the section being evaluated
extern Single LateralBalanceLevel;     // level the balance of the profile gives
extern Single LateralLevelTolerance;   // profile tolerance (m)
extern Single LateralFlowTolerance;    // overflow iteration tolerance (share of the inflow)
extern Integer LateralNonConvergedCount;  // steps whose profile has a section no level balances
extern Integer LateralUnsolvedSteps;      // steps whose overflow solve ended at its limits
extern bool LateralProfileUnbalanced;     // the last profile has a section no level balances
extern Long LateralSupercriticalCount;
extern Single LateralMaxFroude;
extern Integer LateralIterationCount;
extern Long LateralMostStepTrials;    // most evaluations of the weir's reach profile in one step of the run
// The last profile left a section that carries nothing beside a pond that would give more: a reach
// dry beside a pond whose free overflow exceeds the flow below, or a section at the level where
// all the flow below comes back over the weir.
extern bool LateralReturnUnmet;
extern Integer LateralOverflowState;   // 0 not started, 1 starting at this step, 2 running
extern Integer LateralCurrentChannel;  // always 1
extern String SideWeirCrestRemark;
extern Integer PrintSupercriticalNotes;  // 1 print the supercritical notes, 2 not
extern Single SectionBottomLeftPoint, SectionBottomRightPoint;
extern std::vector<Single> CalcSectionVelocity;  // 1-based, element 0 unused
extern String CutOffMark;          // "E" when the run ended at the end test
extern Long RoutingEndStep;        // last step of the results
extern Integer InfiltrationOutletCount;

// Levels of the calculation start section and the lowest level of the pond's table, the crest
// volume and area of the last preparation.
extern Double LateralCrestVolume, LateralCrestArea;
extern Double LateralDownstreamLength;
extern Single LateralStartPitch;
extern Single LateralVelocityFactor;  // alpha / g

// Sets the program-wide state back to its start (pond side, coefficient set, tolerances).
void ClearLateralCalcState();

// Installs the routing, the crest remark, the clearer and the import's tolerances in the hooks of
// the dispatcher and the data model.
void InstallLateralOverflowHooks();

// Whole number of a count held as Single (halves to even).
long LateralCount(Single v);

// Storage, area, level and outflow series of the current pond grown to steps (case 1).
void EnsureLateralSeries(long steps, long sections);

// Steps of the run whose pond balance takes the overflow and outflow at the step's end for the
// whole step instead of the trapezoid of both ends, which would carry the pond past the river or
// draw more than it holds within the step (1-based by step; 1 for such a step).
extern std::vector<char> LateralEndPointStep;
// The step from whose values the pond's balance of step t starts: t - 1, or t at an end-point step.
Long LateralStepStart(Long t);
// The overflow from which the pond's balance of step t starts: that of step t - 1, or at an
// end-point step its own. The step's overflow volume is (this + q(t)) dt / 2.
double LateralStepStartOverflow(Integer s, Integer c, Long t);
// The same for the outflow of the n outlets of case k: the step's outflow volume is
// (this + O(t)) dt / 2.
double LateralStepStartOutflow(Integer n, Long t, Integer k);
// The seconds over which a flow at step t's end counts in the pond's balance: half the step, the
// whole step at an end-point step.
double LateralStepEndSeconds(Long t);

// What a step's printed ends do not tell of it. A step whose trapezoid would carry the pond past
// the river or draw more than it holds is computed in equal sub-steps (one in which a pond without
// outlets fills to its top, as one): their count (0 for a step of one trapezoid) and the overflow
// and outflow volumes (m3) they moved; whether the pond stood full, or the step at a jump of the
// weir law.
struct LateralSubStepRow {
  int count = 0;
  double overflow = 0, outflow = 0;
  bool full = false;      // the pond filled to its top within the step and took no more
  bool crossing = false;  // the weir law jumps over the step's solution: it stands where it jumps
};
extern std::vector<LateralSubStepRow> LateralSubSteps;
// The pond whose run LateralSubSteps holds (stage, column).
extern int LateralSubStepStage, LateralSubStepColumn;
// The sub-steps of step t (0: none).
int LateralSubStepCount(Long t);
// Whether the storage of step t of pond (s, c) is not the trapezoid of its printed flows: its
// sub-steps', or its end's over the whole step. False where the last run was another pond's.
bool LateralRowMarked(Integer s, Integer c, Long t);
// The overflow volume the pond's balance of step t takes: its sub-steps', or the trapezoid from
// the step's start (see LateralStepStartOverflow) over the step.
double LateralStepOverflowVolume(Integer s, Integer c, Long t);
// The same for the outflow of the n outlets of case k.
double LateralStepOutflowVolume(Integer n, Long t, Integer k);

}  // namespace engine
