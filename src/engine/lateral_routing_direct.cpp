// Lateral-overflow routing with the outlets' discharges evaluated at every trial pond level.
#include <algorithm>
#include <cmath>

#include "engine/lateral_channel_tables.h"
#include "engine/channel_section.h"
#include "engine/lateral_outlets.h"
#include "engine/lateral_routing_steps.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;

namespace {

long gPeakStep = 0;  // kept from the previous run when no step has inflow

// How far below the search's last level the level its storage gives may stand (m): two of the
// search's last digits.
constexpr double kJumpedBelow = 2e-6;

// The row of the routing table whose volume first exceeds the storage of step t (the top row
// beyond it).
long RowOfStorage(const lateral::Run& run, long t) {
  const long rows = PondHqvRowCount(run.s, run.c);
  const double V = RouteStorageSeries(t, run.k);
  for (long i = 2; i <= rows; ++i)
    if (PondRouteVolume(run.s, run.c, i) > V) return i;
  return rows;
}

// Level of the storage of step t in the routing table; row receives the row used.
void LevelFromStorage(const lateral::Run& run, long t, long& row) {
  const int s = run.s, c = run.c;
  const double V = RouteStorageSeries(t, run.k);
  const long r = RowOfStorage(run, t);
  row = r;
  const double v0 = PondRouteVolume(s, c, r - 1), v1 = PondRouteVolume(s, c, r);
  double level = PondLevelSeries(s, c, t - 1);
  if (v1 != v0) {
    const double h0 = PondRouteLevel(s, c, r - 1), h1 = PondRouteLevel(s, c, r);
    level = h0 + (h1 - h0) * (V - v0) / (v1 - v0);
  }
  PondLevelSeries(s, c, t) = static_cast<Single>(std::floor(level * 1e6 + 0.5) / 1e6);
}

// Direct search of the pond level of step t to 0.000001 m; the storage the balance leaves at that
// level, before it is held to 0. A pond that reaches its top holds the table's storage there:
// what its balance leaves above it spills over the spillway, and the level is the table's for the
// storage held, never above the top.
double SearchPondLevel(const lateral::Run& run, long t, long& row) {
  const int s = run.s, c = run.c, k = run.k, n = run.n;
  Single& level = PondLevelSeries(s, c, t);
  auto item = [&](int j, long step) -> Double& { return RouteOutflowItems(j, step, k); };
  const double q0 = LateralStepStartOverflow(s, c, t), q1 = PondOverflowSeries(s, c, t);
  const double V0 = RouteStorageSeries(t - 1, k);
  // an empty pond's balance leaves out the last step's flows; an end-point step's takes its own
  const bool fresh = std::floor(V0 * 1000 + 0.5001) / 1000 == 0 && LateralStepStart(t) != t;
  double balance = 0;
  double best = std::floor(PondSectionSillHeight(s, c, 1, k));
  const std::vector<OutletRecord> records = LoadLateralOutletRecords(k);
  for (int digit = 0; digit <= 6; ++digit) {
    const double inc = std::pow(10.0, -digit);
    double trial = best;
    const int tries = digit == 0 ? 100 : 10;
    for (int i = 0; i < tries; ++i) {
      trial += inc;
      level = static_cast<Single>(trial);
      best = level;
      for (int j = 1; j <= n + 5; ++j) item(j, t) = 0;
      ComputeLateralPondOutletDischarge(t, k, &records);
      const double O1 = item(n + 2, t), O0 = LateralStepStartOutflow(n, t, k);
      double V;
      if (fresh) V = (q1 - O1) * TimeStepMinutes * 30;
      else V = (q0 + q1 - O0 - O1) * TimeStepMinutes * 30 + V0;
      balance = V;
      RouteStorageSeries(t, k) = std::max(0.0, V);
      LevelFromStorage(run, t, row);
      if (level < best) {
        best = trial - inc;
        break;
      }
    }
  }
  // The outlets into a river at the pond's level grow as the root of the levels' difference: from
  // one level of single precision to the next they jump, and the storage they leave stands below
  // the trial that let them out. The pond stands at that trial, its outlets passing what keeps it
  // there, between their flows either side: the level, the storage and the outflow agree.
  const double O1 = item(n + 2, t);
  if (level < best - kJumpedBelow && O1 > 0) {
    // the storage falls by the seconds the step's end outflow counts as the outflow rises
    const double Vat = lateral::VolumeAtLevel(s, c, best), kept = O1 + (balance - Vat) / LateralStepEndSeconds(t);
    if (kept >= 0 && kept < O1) {
      for (int j = 1; j <= n + 5; ++j) item(j, t) *= kept / O1;
      balance = Vat;
      RouteStorageSeries(t, k) = Vat;
      level = static_cast<Single>(best);
    }
  }
  level = static_cast<Single>(std::floor(level * 1e6 + 0.5001) / 1e6);
  const double top = PondRouteTopLevel(s, c);
  if (static_cast<Single>(top) <= level || (top == PondCalcSillHeight(s, c, n + 1) && item(n + 1, t) > 0)) {
    Double& V = RouteStorageSeries(t, k);
    const double full = lateral::VolumeAtLevel(s, c, top);
    if (V > full) V = balance = lateral::SpillOverTop(n, t, k, V, full);
    LevelFromStorage(run, t, row);
    level = std::min(level, static_cast<Single>(top));
  }
  return balance;
}

// The level search as the step's solve calls it at each trial overflow.
double PondLevelOfOverflow(const lateral::Run& run, long t) {
  long row = 2;
  return SearchPondLevel(run, t, row);
}

// One run of the pond; true when it is to be routed again in a longer run.
bool Body(const ProgressCallback& progress) {
  lateral::Run run = lateral::CurrentPondRun();
  run.levelSearch = PondLevelOfOverflow;
  const int s = run.s, c = run.c;
  SideWeirCrestRemark = "";
  PrepareLateralOverflowRun();
  const SectionOutlineScope outlines;  // the sections stay as prepared to the run's end
  if (run.kind == 13) {
    PondChannelSetCount(s, c) = 1;
    PondStepsPerInflowPitch(s, c) = 1;
  }
  LateralNonConvergedCount = 0;
  LateralUnsolvedSteps = 0;
  LateralMostStepTrials = 0;
  LateralMaxFroude = 0;
  LateralSupercriticalCount = 0;
  run.steps = PondStepCount(s, c);
  run.channelSteps = run.kind == 13 ? 1 : PondLateralStepCount(s, c);
  run.arrival = PondStepsPerInflowPitch(s, c);
  if (run.kind == 13 && run.steps < 1) run.steps = 1;
  if (run.arrival < 1) Stop("洪水到達時間が計算時間ピッチより短いため計算できません");
  if ((run.kind != 13 && run.steps < 2) || run.channelSteps > run.steps || run.arrival > run.steps)
    Stop("河道流入量の計算ステップ数が池の計算ステップ数を超えるため計算できません");
  // The pond goes on past the channel inflow: the reports need all of its steps.
  PondLateralAddedSteps(s, c) = std::max<vb::Long>(0, run.steps - PondLateralStepCount(s, c));
  const Single Hc = PondSideWeirCrestHeight(s, c);
  for (int k = 1; k <= PondChannelSetCount(s, c); ++k) {
    run.k = k;
    LateralCurrentChannel = k;
    if (!lateral::DimensionSeries(run)) return false;
    if (run.kind == 13) PondChannelInflowSeries(s, c, 1) = PondAllowableDischarge(s, c);
    else lateral::BuildChannelInflow(run);
    lateral::SetInitialState(run, true);
    lateral::SetUpPond(run, true);
    const int n = run.n;
    gPeakStep = lateral::InflowPeakStep(run, gPeakStep);
    long t = 1;
    bool ended = false;
    for (; t <= run.endStep; ++t) {
      if (t == 1) {
        lateral::FirstStep(run);
        if (run.kind == 13) {
          // The tracing's single step: the start section at the level of the flow it passes on.
          PondCalcSectionDischarge(s, c, 1) = PondChannelOutflowSeries(s, c, 1);
          ComputeStartSectionLevel(1);
          PondRiverLevelSeries(s, c, 1) = PondSectionLevelSeries(s, c, 1, 1);
          PondSectionLevelSeries(s, c, 1, 1) = PondCalcSectionBedLevel(s, c, k, 1);
        }
        continue;
      }
      const bool solved = lateral::ChannelStep(run, t);
      Single& level = PondLevelSeries(s, c, t);
      const bool search = solved || (RouteStorageSeries(t, k) > 0 && run.outlets);
      long row = 2;
      if (search) {
        if (solved) row = RowOfStorage(run, t);
        else SearchPondLevel(run, t, row);
      }
      lateral::ChannelMaxima(run, t);
      const double Qi = PondChannelInflowSeries(s, c, t), Qo = PondChannelOutflowSeries(s, c, t);
      const double q = PondOverflowSeries(s, c, t);
      if (search) {
        auto item = [&](int j) { return RouteOutflowItems(j, t, k); };
        PondMaxVolume(s, c, k) = std::max(PondMaxVolume(s, c, k), RouteStorageSeries(t, k));
        PondLateralMaxOutflow(s, c, k) = std::max(PondLateralMaxOutflow(s, c, k), item(n + 5));
        PondChannelMaxFlow(s, c, k) = std::max(PondChannelMaxFlow(s, c, k), item(n + 5) + Qo);
        if (PondInfiltrationComposition(s, c) == 1 || PondInfiltrationComposition(s, c) == 2) {
          PondQohor(s, c, k) = std::max(PondQohor(s, c, k), item(n + 5));
          PondMaxInfiltration(s, c, k) = std::max(PondMaxInfiltration(s, c, k), item(n + 4));
        }
        if (PondHvInputMethod(s, c) == 1) {
          const double h0 = PondRouteLevel(s, c, row - 1), h1 = PondRouteLevel(s, c, row);
          double area = RouteAreaSeries(t - 1, k);
          if (h1 != h0)
            area = PondRouteArea(s, c, row - 1) +
                   (PondRouteArea(s, c, row) - PondRouteArea(s, c, row - 1)) * (level - h0) / (h1 - h0);
          RouteAreaSeries(t, k) = std::max(0.0, area);
          PondMaxArea(s, c, k) = std::max(PondMaxArea(s, c, k), RouteAreaSeries(t, k));
        }
        if (lateral::AfterRain(run, t)) {
          if (lateral::StandsStill(run, t, gPeakStep) || (q == 0 && lateral::AtEndLevel(run, level, 1e6))) {
            CutOffMark = "E";
            ended = true;
            break;
          }
        }
      } else {
        PondMaxVolume(s, c, 1) = std::max(PondMaxVolume(s, c, 1), RouteStorageSeries(t, 1));
        if (PondHvInputMethod(s, c) == 1) PondMaxArea(s, c, 1) = std::max(PondMaxArea(s, c, 1), RouteAreaSeries(t, k));
        // A pond its return emptied after the flood meets the drained pond's end test.
        if (lateral::EmptiedAfterFlood(run, t) && lateral::AtEndLevel(run, level, 1e6)) {
          CutOffMark = "E";
          ended = true;
          break;
        }
      }
      if (lateral::WeirNeverReached(run, t, gPeakStep)) {
        CutOffMark = "E";
        ended = true;
        break;
      }
      if (progress) progress(lateral::Percent(t, run.endStep));
      if (level >= PondMaxLevel(s, c, 1)) PondMaxLevel(s, c, 1) = level;
      if (RouteStorageSeries(t - 1, 1) == 0) {
        const double a = std::floor(Qi * DischargeRoundScale + 0.5);
        const double b = std::floor(Qo * DischargeRoundScale + 0.5);
        if (a == b) RouteStorageSeries(t, 1) = 0;
      }
      if (level >= Hc)
        SideWeirCrestRemark = "堰敷高をOver(堰敷高=" + vb::Format(static_cast<double>(Hc), "###0.000") + "m)";
      if (lateral::RestsWithoutOutlets(run, t, gPeakStep)) {
        CutOffMark = "E";
        ended = true;
        break;
      }
    }
    const long end = ended ? t : run.endStep;
    if (lateral::LengthenedForRecession(run, end, ended, gPeakStep)) return true;
    RoutingEndStep = end;
    PondCaseEndStep(s, c, k) = end;
    PondPeakTime(s, c, k) = static_cast<Single>(std::floor(RoutePitchMinutes * (end - 1) + 0.5));
    lateral::FinishRun(run, end);
    PondCaseCutOffMark(s, c, k) = "";
  }
  lateral::SetWeirRemark(run);
  return false;
}

}  // namespace

void RouteLateralOverflowPondDirect(const ProgressCallback& progress) {
  Guarded([&] {
    while (Body(progress)) {
    }
  });
}

}  // namespace engine
