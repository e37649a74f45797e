#pragma once
// The steps both lateral-overflow routings share.
#include "engine/lateral_routing.h"

namespace engine::lateral {

struct Run {
  int s = 1, c = 1, k = 1;
  int n = 0;               // outlet facilities
  bool outlets = false;    // the pond has outlets
  int kind = 0;            // design kind
  long steps = 0;          // PondStepCount: the length of the series
  long channelSteps = 0;   // steps of the channel inflow
  long endStep = 0;        // last step of the time loop
  long arrival = 1;        // calculation steps per entered inflow value
  double endLevel = 0;     // level of the end test
  // The outlets' level search of the routing: the level, storage and outlets' discharge of step t
  // for the overflow q(t) and the river's level; the storage the balance leaves, before it is
  // held to 0 (and, where no spillway takes the rest, to the table's top).
  double (*levelSearch)(const Run& run, long t) = nullptr;
};

// The solution of one step's overflow (see SolveOverflowStep).
struct OverflowStep {
  double below = 0;      // the flow below the weir
  double over = 0;       // the overflow into the pond (negative: the pond's return)
  double storage = 0;    // the pond's storage for that overflow, before its outlets
  double tolerance = 0;  // the flow tolerance of the step
  bool converged = false;
  bool searched = false;  // the outlets' level search set the pond's level, storage and discharge
  bool held = false;      // the return is held at what the pond holds, not the weir's
};
// The routing table's storage at a level, straight between its rows.
double VolumeAtLevel(int s, int c, double level);
// The storage of the pond full to its top: the top the outlets' preparation set, or its table's
// last row.
double TopStorage(int s, int c);
// A storage V of step t above full spills the rest over the spillway: its discharge over the step
// joins the items of the n outlets of case k. The storage held.
double SpillOverTop(int n, long t, int k, double V, double full);
// Whether the pond's last run filled it to its top.
bool StoodFull(int s, int c);
// The overflow of step t > 1; the step's levels stand as solved.
OverflowStep SolveOverflowStep(const Run& run, long t);

// The run of the current pond: its place, design kind and outlets.
Run CurrentPondRun();
// Re-dimensions the result series; false (after the message) when memory does not suffice.
bool DimensionSeries(Run& run);
// The channel inflow series and, for entered flows, the pond's inflow.
void BuildChannelInflow(const Run& run);
// Initial state of the steps up to the arrival step and the maxima.
void SetInitialState(Run& run, bool direct);
// Counters and flags of the pond before the time loop; the end level and the end step.
void SetUpPond(Run& run, bool direct);
// Step 1: the channel at its bed.
void FirstStep(const Run& run);
// Channel and weir of step t > 1: the overflow iteration, or the step without overflow. True when
// the outlets' level search at the step's solution set the pond's level, storage and discharge.
bool ChannelStep(const Run& run, long t);
// The channel's maxima with step t.
void ChannelMaxima(const Run& run, long t);
// Levels, areas and storages after the end step cleared; the section maxima over the results.
void FinishRun(const Run& run, long end);
// The weir remark of the run.
void SetWeirRemark(const Run& run);
// Pond level rounded to the millimetre against the end level.
bool AtEndLevel(const Run& run, double level, double scale);
// Whether the end tests may run at step t (after the rain, and after an entered flood).
bool AfterRain(const Run& run, long t);
// Whether a pond with outlets that held water stands empty at step t, without overflow, after the
// flood: the end tests of a drained pond then apply as well.
bool EmptiedAfterFlood(const Run& run, long t);
// Whether the run has nothing left to compute at step t: one pitch after an entered flood, or once
// a rain's runoff has ended, past the inflow's peak and with the river falling, the weir has passed nothing and the pond has held nothing; a falling river
// cannot reach the crest it did not reach rising.
bool WeirNeverReached(const Run& run, long t, long peakStep);
// Whether a pond without outlets that holds water stands still at step t after the inflow's peak:
// it has returned what it could.
bool RestsWithoutOutlets(const Run& run, long t, long peakStep);
// Whether a pond without outlets reached the run's last step still moving after its flood (its
// return into the emptied river): its series then hold twice the steps, up to kMaxCalculationSteps, and the
// run is to be routed again from its start.
bool LengthenedForRecession(Run& run, long end, bool ended, long peakStep);
// The step of the river's largest inflow over the run (nearest m³/s, the first of equals);
// `none` when no step has inflow.
long InflowPeakStep(const Run& run, long none);
// Whether the pond and its river stand still at step t after the inflow's peak: no inflow, no
// flow below the weir or over it, and the river's level, the pond's level and its storage as at
// step t - 1. A step repeats its inputs then, so nothing changes any more: the run has ended.
bool StandsStill(const Run& run, long t, long peakStep);
// Percentage of step t of the end step, halves to even.
int Percent(long t, long end);

}  // namespace engine::lateral
