// Lateral-overflow routing with the outlets' level-discharge-storage tables.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/channel_section.h"
#include "engine/lateral_outlets.h"
#include "engine/lateral_routing_steps.h"

namespace engine {

using namespace model;

namespace {

// How far above the search's level the level its storage gives may stand (m): twice the rounding of
// the table's level.
constexpr double kJumpedAbove = 1e-3;

void ClearItems(long t, int k, int n) {
  for (int j = 1; j <= n + 5; ++j) RouteOutflowItems(j, t, k) = 0;
}

// Decimal search of the pond level of step t for the overflow q(t): the highest trial whose
// storage level is not below it, and the outlets' discharge and storage there; the storage the
// balance leaves, before it is held to 0.
double SearchTableLevel(const lateral::Run& run, long t) {
  const int s = run.s, c = run.c, k = run.k, n = run.n;
  Single& level = PondLevelSeries(s, c, t);
  double start = std::floor(PondSectionSillHeight(s, c, 1, k));
  const std::vector<OutletRecord> records = LoadLateralOutletRecords(k);
  const LateralTableRows order = LateralTableRowsOf(k);
  for (int digit = 0; digit <= 4; ++digit) {
    const double inc = std::pow(10.0, -digit);
    double trial = start;
    for (int i = 0; i < 10; ++i) {
      trial += inc;
      level = static_cast<Single>(trial);
      start = level;
      ClearItems(t, k, n);
      EvaluateLateralTableOutflow(t, k, &records, &order);
      LateralTableLevelFromStorage(t, k);
      if (level < start) {
        start = trial - inc;
        break;
      }
    }
  }
  level = static_cast<Single>(std::floor(start * 10000 + 0.5001) / 10000);
  ClearItems(t, k, n);
  EvaluateLateralTableOutflow(t, k, &records, &order);
  const double V = (LateralStepStartOverflow(s, c, t) + PondOverflowSeries(s, c, t) - RouteOutflowSeries(LateralStepStart(t), k) -
                    RouteOutflowSeries(t, k)) * TimeStepMinutes * 30 + RouteStorageSeries(t - 1, k);
  // Outlets into a river at the pond's level grow as the root of the levels' difference: from one
  // of the search's levels to the next they jump, and the storage the lower level lets out too little
  // for stands above it. The pond stands at that level, its outlets passing what keeps it there,
  // between their flows at it and at the next level: the level, the storage and the outflow agree.
  if (V > lateral::VolumeAtLevel(s, c, level + kJumpedAbove) && V < lateral::TopStorage(s, c)) {
    const double at = lateral::VolumeAtLevel(s, c, level);
    std::vector<double> lower(static_cast<size_t>(n + 5));
    for (int j = 1; j <= n + 5; ++j) lower[static_cast<size_t>(j - 1)] = RouteOutflowItems(j, t, k);
    const double O1 = RouteOutflowSeries(t, k), kept = O1 + (V - at) / LateralStepEndSeconds(t);
    const Single stood = level;
    level = static_cast<Single>(std::floor((start + 1e-4) * 10000 + 0.5001) / 10000);
    ClearItems(t, k, n);
    EvaluateLateralTableOutflow(t, k, &records, &order);
    const double O2 = RouteOutflowSeries(t, k), w = O2 > O1 ? (kept - O1) / (O2 - O1) : 2;
    level = stood;
    if (w >= 0 && w <= 1) {
      for (int j = 1; j <= n + 5; ++j) {
        Double& item = RouteOutflowItems(j, t, k);
        item = lower[static_cast<size_t>(j - 1)] + w * (item - lower[static_cast<size_t>(j - 1)]);
      }
      RouteOutflowSeries(t, k) = RouteOutflowItems(n + 2, t, k);
      if (k == 1)
        for (int j = 1; j <= 3; ++j) PondRoutedOutflow(s, c, j, t) = RouteOutflowItems(n + (j == 1 ? 2 : j + 2), t, k);
      RouteStorageSeries(t, k) = at;
      return at;
    }
    ClearItems(t, k, n);
    EvaluateLateralTableOutflow(t, k, &records, &order);
  }
  return V;
}

// One run of the pond; true when it is to be routed again in a longer run.
bool Body(const ProgressCallback& progress) {
  lateral::Run run = lateral::CurrentPondRun();
  run.levelSearch = SearchTableLevel;
  const int s = run.s, c = run.c;
  SideWeirCrestRemark = "";  // left by the direct routing only: none of an earlier run's
  PrepareLateralOverflowRun();
  const SectionOutlineScope outlines;  // the sections stay as prepared to the run's end
  LateralNonConvergedCount = 0;
  LateralUnsolvedSteps = 0;
  LateralMostStepTrials = 0;
  LateralMaxFroude = 0;
  LateralSupercriticalCount = 0;
  run.steps = PondStepCount(s, c);
  run.channelSteps = PondLateralStepCount(s, c);
  run.arrival = PondStepsPerInflowPitch(s, c);
  if (run.arrival < 1) Stop("洪水到達時間が計算時間ピッチより短いため計算できません");
  if (run.steps < 2 || run.channelSteps > run.steps || run.arrival > run.steps)
    Stop("河道流入量の計算ステップ数が池の計算ステップ数を超えるため計算できません");
  // The pond goes on past the channel inflow: the reports need all of its steps.
  PondLateralAddedSteps(s, c) = std::max<vb::Long>(0, run.steps - PondLateralStepCount(s, c));
  for (int k = 1; k <= PondChannelSetCount(s, c); ++k) {
    run.k = k;
    LateralCurrentChannel = k;
    if (!lateral::DimensionSeries(run)) return false;
    lateral::BuildChannelInflow(run);
    lateral::SetInitialState(run, false);
    lateral::SetUpPond(run, false);
    const int n = run.n;
    const long peakStep = lateral::InflowPeakStep(run, 0);
    long t = 1;
    bool ended = false;
    for (; t <= run.endStep; ++t) {
      if (t == 1) {
        lateral::FirstStep(run);
      } else {
        const bool solved = lateral::ChannelStep(run, t);
        lateral::ChannelMaxima(run, t);
        Single& level = PondLevelSeries(s, c, t);
        if (solved || (RouteStorageSeries(t, k) > 0 && run.outlets)) {
          if (!solved) SearchTableLevel(run, t);
          PondMaxVolume(s, c, k) = std::max(PondMaxVolume(s, c, k), RouteStorageSeries(t, k));
          PondLateralMaxOutflow(s, c, k) = std::max(PondLateralMaxOutflow(s, c, k), RouteOutflowItems(n + 5, t, k));
          PondChannelMaxFlow(s, c, k) =
              std::max(PondChannelMaxFlow(s, c, k), RouteOutflowItems(n + 5, t, k) + PondChannelOutflowSeries(s, c, t));
          if (PondInfiltrationComposition(s, c) == 1 || PondInfiltrationComposition(s, c) == 2) {
            PondQohor(s, c, k) = std::max(PondQohor(s, c, k), RouteOutflowItems(n + 5, t, k));
            PondMaxInfiltration(s, c, k) = std::max(PondMaxInfiltration(s, c, k), RouteOutflowItems(n + 4, t, k));
          }
          if (PondHvInputMethod(s, c) == 1) {
            long r = 2;
            const long rows = PondHqvRowCount(s, c);
            while (r < rows && !(level <= PondRouteLevel(s, c, r))) ++r;
            const double h0 = PondRouteLevel(s, c, r - 1), h1 = PondRouteLevel(s, c, r);
            double area = RouteAreaSeries(t - 1, k);
            if (h1 != h0)
              area = PondRouteArea(s, c, r - 1) + (PondRouteArea(s, c, r) - PondRouteArea(s, c, r - 1)) * (level - h0) / (h1 - h0);
            RouteAreaSeries(t, k) = std::max(0.0, area);
            PondMaxArea(s, c, k) = std::max(PondMaxArea(s, c, k), RouteAreaSeries(t, k));
          }
          if (progress) progress(lateral::Percent(t, run.endStep));
          // A pond that stands still (what it holds below its outlets' reach) has ended as well.
          if (lateral::AfterRain(run, t) && PondOverflowSeries(s, c, t) == 0 &&
              (lateral::AtEndLevel(run, level, 1000) || lateral::StandsStill(run, t, peakStep))) {
            CutOffMark = "E";
            ended = true;
          }
        } else {
          PondMaxVolume(s, c, 1) = std::max(PondMaxVolume(s, c, 1), RouteStorageSeries(t, 1));
          PondMaxArea(s, c, 1) = std::max(PondMaxArea(s, c, 1), RouteAreaSeries(t, k));
          // A pond its return emptied after the flood meets the drained pond's end test.
          if (lateral::EmptiedAfterFlood(run, t) && lateral::AtEndLevel(run, level, 1000)) {
            CutOffMark = "E";
            ended = true;
          }
        }
      }
      if (t > 1 && !ended &&
          (lateral::WeirNeverReached(run, t, peakStep) || lateral::RestsWithoutOutlets(run, t, peakStep))) {
        CutOffMark = "E";
        ended = true;
      }
      if (ended) break;
      if (PondLevelSeries(s, c, t) >= PondMaxLevel(s, c, 1)) PondMaxLevel(s, c, 1) = PondLevelSeries(s, c, t);
      if (t > 1 && RouteStorageSeries(t - 1, 1) == 0) {
        const double a = std::floor(PondChannelInflowSeries(s, c, t) * DischargeRoundScale + 0.5);
        const double b = std::floor(PondChannelOutflowSeries(s, c, t) * DischargeRoundScale + 0.5);
        if (a == b) RouteStorageSeries(t, 1) = 0;
      }
    }
    const long end = ended ? t - 1 : run.endStep;
    if (lateral::LengthenedForRecession(run, end, ended, peakStep)) return true;
    RoutingEndStep = end;
    PondCaseEndStep(s, c, k) = end;
    const double pitch = RoutePitchMinutes;
    double drop, correction;
    if (static_cast<Single>(pitch * (end - 1)) == RainEndMinutes) {
      drop = 1;
      correction = 0;
      PondPeakTime(s, c, k) = static_cast<Single>(std::floor(pitch * (end - 1) + 0.5));
    } else {
      drop = end >= 2 ? static_cast<Single>(PondLevelSeries(s, c, end - 1) - PondLevelSeries(s, c, end)) : 0.0f;
      correction = PondBottomLevel(s, c) - PondLevelSeries(s, c, end);
      if (drop == 0 || end == run.endStep || PondTableTopFlag(s, c) == 1) {
        PondCaseCutOffMark(s, c, k) = "*";
        PondPeakTime(s, c, k) = static_cast<Single>(std::floor(pitch * end + 0.5));
      } else if (!CutOffMark.empty()) {
        PondPeakTime(s, c, k) = static_cast<Single>(std::floor(pitch * (end - 1) + 0.5));
      } else {
        PondPeakTime(s, c, k) = static_cast<Single>(std::floor(pitch * (end - 1) + 0.5) - pitch * correction / drop);
      }
    }
    lateral::FinishRun(run, end);
    if (drop == 0 || PondTableTopFlag(s, c) == 1) PondCaseCutOffMark(s, c, k) = "";
    if (run.outlets && PondOutletKindsAllAbove2(s, c) == 1) DistributeLateralOutflow(k);
  }
  lateral::SetWeirRemark(run);
  return false;
}

}  // namespace

void RouteLateralOverflowPondTable(const ProgressCallback& progress) {
  Guarded([&] {
    while (Body(progress)) {
    }
  });
}

}  // namespace engine
