// The calculation driver of one pond: settings, working outlet set, step counts and series,
// rainfall and inflow, routing of every case (or the design search), results and hand-over.
#include <algorithm>
#include <cmath>

#include "engine/array_guard.h"
#include "engine/hyetograph.h"
#include "engine/inflow_hydrograph.h"
#include "engine/outflow_hydrograph.h"
#include "engine/pond_calculation.h"
#include "engine/routing_preparation.h"
#include "engine/upstream_hydrograph.h"
#include "model/array_access.h"
#include "model/pond_arrays.h"
#include "model/pond_body.h"
#include "model/project_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;

namespace {

Long KeptStepCount = 0;  // n of the step count, kept while the step is 0
// First-stage step counts before the two-stage lag, so the lag is added once and not per call.
Long LagBase[kMaxPondsPerStage + 1] = {};
Long LagApplied[kMaxPondsPerStage + 1] = {};

// The step count a pond's data give (its file or its screens) and the count the last run of the
// pond left in its place: a run derives its own count from the data's, never from the last run's,
// which a shorter step or a lateral pond's arrival steps would make grow with each run.
struct StepCountOrigin {
  Long entered = 0;
  Long leftByRun = -1;
};
StepCountOrigin StepCountOrigins[kMaxStages + 1][kMaxPondsPerStage + 1];

Long& EnteredStepCount(Integer s, Integer c) {
  static Long outside = 0;
  if (s < 1 || s > kMaxStages || c < 1 || c > kMaxPondsPerStage) return outside = PondStepCount(s, c);
  StepCountOrigin& o = StepCountOrigins[s][c];
  if (PondStepCount(s, c) != o.leftByRun) o.entered = PondStepCount(s, c);
  return o.entered;
}

void LeaveRunStepCount(Integer s, Integer c, Long n) {
  PondStepCount(s, c) = n;
  if (s >= 1 && s <= kMaxStages && c >= 1 && c <= kMaxPondsPerStage) StepCountOrigins[s][c].leftByRun = n;
}

// Text of a number under a mask, padded on the left to the mask's width.
String Padded(Double v, const char* mask) {
  String t = vb::Format(v, mask);
  const size_t w = String(mask).size();
  if (t.size() < w) t = String(w - t.size(), ' ') + t;
  return t;
}

void ApplyOptionDefaults(Integer s, Integer c) {
  if (LevelPitchOption == 0) LevelPitchOption = 1;
  if (LevelPitchOption >= 1 && LevelPitchOption <= 4) {
    PondDischargePitch(s, c) = DischargePitchOfOption(LevelPitchOption);
    DischargePitchFromOption = PondDischargePitch(s, c);
  }
  if (DischargeAccuracy == 0) DischargeAccuracy = 1;
  DeriveDischargeFormat();
  RunoffRoundScale = 10000;
  if (AreaAccuracy == 0) AreaAccuracy = 2;
  DeriveAreaFormat();
  if (LevelTablePrintPitch == 0) LevelTablePrintPitch = 1;
  if (StorageTableOption == 0) StorageTableOption = 1;
}

void RebuildWorkingOutlets(Integer s, Integer c) {
  const Integer n = PondOutletCount(s, c);
  const Integer cases = std::min<Integer>(PondCaseCount(s, c), kSectionCases);
  // The shape rule below is that of each outlet as entered now: the working type the last run
  // left behind is the shape before an edit (the routing's preparation copies the same type).
  for (Integer f = 1; f <= n + 1 && f <= kFacilitySlots; ++f)
    for (Integer k = 1; k <= cases; ++k) {
      PondCalcOutletType(s, c, f, k) = PondOutletType(s, c, f > n ? kFacilitySlots : f, k);
      PondCalcOrificeDiameter(s, c, f, k) = 0;
      PondSectionSillHeight(s, c, f, k) = 0;
    }
  for (Integer f = 1; f <= n + 1 && f <= kFacilitySlots; ++f) {
    const Integer slot = f > n ? kFacilitySlots : f;
    const Double H = PondCalcSillHeight(s, c, f);
    for (Integer k = 1; k <= cases; ++k) {
      if (PondCalcOutletType(s, c, f, k) == 2) {
        const Single D = PondOutletWidth(s, c, slot, k);
        if (PondCircularOrifice(s, c) == 1) {
          const Single B = static_cast<Single>(std::sqrt(static_cast<double>(D) * D * 3.1415926 / 4));
          PondCalcOrificeDiameter(s, c, f, k) = D;
          PondCalcOutletWidth(s, c, f, k) = B;
          PondCalcOutletHeight(s, c, f, k) = B;
          PondSectionSillHeight(s, c, f, k) = R3b(H + D / 2.0 - B / 2.0);
        } else if (PondCircularOrifice(s, c) == 2) {
          PondCalcOrificeDiameter(s, c, f, k) = D;
          PondCalcOutletWidth(s, c, f, k) = D;
          PondCalcOutletHeight(s, c, f, k) = 0;
          PondSectionSillHeight(s, c, f, k) = H;
        }
      } else {
        PondCalcOutletWidth(s, c, f, k) = PondOutletWidth(s, c, slot, k);
        PondCalcOutletHeight(s, c, f, k) = PondOutletHeight(s, c, slot, k);
        PondSectionSillHeight(s, c, f, k) = H;
      }
    }
  }
  if (PondTankKind(s, c) == 2) {
    const Integer tcases = std::min<Integer>(PondTwoTankCaseCount(s, c), kSectionCases);
    for (Integer k = 1; k <= tcases; ++k) {
      for (Integer r = 1; r <= kFacilitySlots; ++r) {
        PondCalcTwoTankSillHeight(s, c, r, k) = 0;
        PondCalcTwoTankFacilityKind(s, c, r, k) = 0;
        PondTwoTankHeight(s, c, r, k) = 0;
        PondTwoTankWidth(s, c, r, k) = 0;
        PondTwoTankDiameter(s, c, r, k) = 0;
        PondCalcTwoTankC1(s, c, r, k) = 0;
        PondCalcTwoTankC2(s, c, r, k) = 0;
        PondCalcTwoTankFacilityName(s, c, r, k) = String();
        PondTwoTankLength(s, c, r, k) = 0;
        PondCalcTwoTankHeight2(s, c, r, k) = 0;
        PondCalcTwoTankReserved1(s, c, r, k) = 0;
        PondCalcTwoTankReserved2(s, c, r, k) = 0;
      }
      const Integer m = std::clamp<Integer>(PondTwoTankFacilityCount(s, c, k), 0, kFacilitySlots - 1);
      for (Integer r = 1; r <= kFacilitySlots; ++r) {
        if (r > m && r < kFacilitySlots) continue;
        const Integer w = r == kFacilitySlots ? m + 1 : r;
        const Integer kind = PondTwoTankFacilityKind(s, c, r, k);
        PondCalcTwoTankFacilityKind(s, c, w, k) = kind;
        PondCalcTwoTankC1(s, c, w, k) = PondTwoTankC1(s, c, r, k);
        PondCalcTwoTankC2(s, c, w, k) = PondTwoTankC2(s, c, r, k);
        PondCalcTwoTankFacilityName(s, c, w, k) = PondTwoTankFacilityName(s, c, r, k);
        PondTwoTankLength(s, c, w, k) = PondTwoTankSavedLength(s, c, r, k);
        PondCalcTwoTankHeight2(s, c, w, k) = PondTwoTankHeight2(s, c, r, k);
        PondCalcTwoTankReserved1(s, c, w, k) = PondTwoTankReserved1(s, c, r, k);
        PondCalcTwoTankReserved2(s, c, w, k) = PondTwoTankReserved2(s, c, r, k);
        if (kind == 2 && PondCircularOrifice(s, c) == 1) {
          const Single D = PondTwoTankSavedWidth(s, c, r, k);
          const Single side = static_cast<Single>(std::sqrt(static_cast<double>(D) * D * 3.1415926 / 4));
          PondTwoTankDiameter(s, c, w, k) = D;
          PondTwoTankWidth(s, c, w, k) = side;
          PondTwoTankHeight(s, c, w, k) = side;
          PondCalcTwoTankSillHeight(s, c, w, k) = PondTwoTankSillHeight(s, c, r, k) + D / 2.0 - side / 2.0;
        } else {
          PondTwoTankDiameter(s, c, w, k) = 0;
          PondTwoTankWidth(s, c, w, k) = PondTwoTankSavedWidth(s, c, r, k);
          PondTwoTankHeight(s, c, w, k) = PondTwoTankSavedHeight(s, c, r, k);
          PondCalcTwoTankSillHeight(s, c, w, k) = PondTwoTankSillHeight(s, c, r, k);
        }
      }
    }
  }
  if (PondAutoTableAdjusted(s, c) == 1 && s <= 10 && c <= 10) {
    for (Integer r = 1; r <= PondHfvRecalcRows(s, c) && r <= 100; ++r) {
      PondWorkArea(s, c, r) = PondBaseWorkArea(s, c, r);
      PondWorkVolume(s, c, r) = PondBaseWorkVolume(s, c, r);
    }
  }
}

// Two stages without hand-over: the first stage's hydrographs reach stage 2 after the longest
// travel time; the lag is added to their own counts once, not once per call.
void ApplyTwoStageLag() {
  if (StageCount != 2 || AutoHydroOption != 2 || TimeStepMinutes <= 0) return;
  long L = 0;
  for (Integer j = 1; j <= StagePondCount(1); ++j)
    L = std::max<long>(L, static_cast<long>(std::floor(PondDownstreamArrivalMinutes(1, j) / TimeStepMinutes)));
  Long most = 0;
  for (Integer j = 1; j <= StagePondCount(1) && j <= kMaxPondsPerStage; ++j) {
    if (PondStepCount(1, j) != LagBase[j] + LagApplied[j]) LagBase[j] = PondStepCount(1, j);
    PondStepCount(1, j) = static_cast<Long>(LagBase[j] + L);
    LagApplied[j] = static_cast<Long>(L);
    most = std::max(most, PondStepCount(1, j));
  }
  if (PondStepCount.Contains(2, 1)) PondStepCount(2, 1) = most;
}

// ReDim a(uppers...), every element cleared. An array of those bounds already is cleared where it
// stands, so that a run after a run of the same size keeps the memory it had: the first `live`
// blocks of the last dimension, which the routings write, past the cache, and the rest, which no
// routing of this pond touches, by giving their pages back.
template <int R, typename... U>
void ReDimCleared(vb::Array<double, R>& a, long live, U... uppers) {
  const long u[] = {static_cast<long>(uppers)...};
  // the blocks below are runs of storage only where the last index is the slowest
  bool same = a.IsDimensioned() && a.GetLayout() == vb::Layout::FirstIndexFastest;
  for (int d = 1; d <= R && same; ++d) same = a.LBound(d) == 1 && a.UBound(d) == u[d - 1];
  if (!same) {
    a.ReDim(uppers...);
    return;
  }
  const std::size_t block = a.Stride(R), blocks = static_cast<std::size_t>(u[R - 1]);
  const std::size_t kept = std::min(static_cast<std::size_t>(std::max(live, 0L)), blocks) * block;
  double* const first = a.Data();
  vb::ClearUncached(first, kept);
  vb::ClearReleased(first + kept, a.Size() - kept);
}

// The routing series of the pond routed next, sized to `need` steps; returns the outlet items.
long SizeRoutingSeries(Integer s, Integer c, long need) {
  const Integer cases = PondTankKind(s, c) == 2 ? 3 : std::max<Integer>(PondCaseCount(s, c), 1);
  long items = std::max<long>(PondOutletCount(s, c), 1);
  if (PondTankKind(s, c) == 2) items = std::max<long>(items, PondTwoTankFacilityCount(s, c, 1));
  const long routeCases = std::max<long>(cases, kSectionCases);
  ReDimCleared(RouteOutflowItems, cases, std::max<long>(items + 5, 16), need, routeCases);
  ReDimCleared(RouteLevelSeries, cases, need, routeCases);
  ReDimCleared(RouteAreaSeries, cases, need, routeCases);
  ReDimCleared(RouteStorageSeries, cases, need, routeCases);
  ReDimCleared(RouteOutflowSeries, cases, need, routeCases);
  return items;
}

void SizeSeries(Integer s, Integer c, long need) {
  for (auto* a : {&PondInflowSeries, &PondEnteredInflowSeries, &PondGivenInflowSeries, &PondGivenHydrograph,
                  &PondCatchmentInfiltration, &PondRainSeries, &PondIntensitySeries, &PondUndelayedOutflow})
    EnsureSteps(*a, need);
  EnsureSteps(StageGivenInflowTotal, need);
  EnsureSteps(PondRoutedOutflow, need);
  EnsureSteps(PondOutflowSeries, need);
  if (PondUnitHydroSeries.IsDimensioned()) EnsureSteps(PondUnitHydroSeries, need);
  for (auto* a : {&PondRiverRunoff, &PondRiverDesignRain, &PondRiverRainIntensity, &PondRiverLevel,
                  &PondRiverUnitHydroSeries, &PondInflowTankLevelSeries, &PondInflowTankOverflowSeries})
    if (a->IsDimensioned()) EnsureSteps(*a, need);
  // per-case results and the routing series of the pond routed next
  const Integer cases = PondTankKind(s, c) == 2 ? 3 : std::max<Integer>(PondCaseCount(s, c), 1);
  for (auto* a : {&PondMaxDischarge, &PondMaxLevel, &PondMaxArea, &PondMaxVolume, &PondMaxInfiltration,
                  &PondQohor})
    EnsureSteps(*a, std::max<long>(cases, kSectionCases));
  EnsureSteps(PondCaseEndStep, std::max<long>(cases, kSectionCases));
  EnsureSteps(PondPeakTime, std::max<long>(cases, kSectionCases));
  const long items = SizeRoutingSeries(s, c, need);
  // The level-discharge-storage table is the pond's own: a pond routed without one starts from
  // an empty pond, never from the table of the pond before it.
  const Integer tableCases = PondTankKind(s, c) == 2 ? 3 : std::max<Integer>(PondCaseCount(s, c), 1);
  const long tableRows = std::max<long>(PondDischargeLevelSteps(s, c), 0) + items + 1;
  RouteTableValues.ReDim(tableCases, 2, items + 3, tableRows);
  RouteTableLevelSeries.ReDim(tableCases, tableRows);
  RouteTableStorageSeries.ReDim(tableCases, tableRows);
  // Values the routings keep for the case routed last belong to this pond from here on.
  RouteDeadStorage = 0;
  RoutePondFull = 0;
  // a pond the routing leaves alone must not write the last pond's outlet flag into its work file
  NoOrificeOutlets = 0;
  EnsurePondStepArrays(need);
  PondRoutingEndCode(s, c) = 0;
  // the routings write the routed outflow only up to the step at which a case ended
  ClearKindSteps(PondRoutedOutflow, 3, s, c);
}

// Steps 4 to 10 of the driver: settings, working outlets, step count, sizing, rainfall and inflow.
void PrepareRainAndInflow(Integer s, Integer c) {
  // 4. settings
  PrintResultMinutes = 0;
  PondHasTreatedRows(s, c) = 0;
  PondHasDirectRows(s, c) = 0;
  PondHasVoidStorage(s, c) = 0;
  for (Integer r = 1; r <= PondCatchmentRowCount(s, c) && r <= kCatchmentRows; ++r) {
    if (PondRowDivision(s, c, r) == 1) {
      PondHasTreatedRows(s, c) = 1;
      if (PondRowVoidStorageArea(s, c, r) != 0) PondHasVoidStorage(s, c) = 1;
    }
    if (PondRowDivision(s, c, r) == 2) PondHasDirectRows(s, c) = 1;
  }
  ApplyOptionDefaults(s, c);

  // 5. working outlet set from the entered data; a pond without one has no outlet count of its own
  ResultOutletCount = 0;
  if (PondAutoCalcState(s, c) == 1) RebuildWorkingOutlets(s, c);

  // 6.
  ApplyTwoStageLag();

  // 7. step count
  const Single dt = TimeStepMinutes;
  if (dt != 0) KeptStepCount = vb::CLng((PondRainDurationHours(s, c) * 60 + PondArrivalTime(s, c)) / dt + 1);
  const long n = KeptStepCount;
  // At least the count a save writes, so that the run after saving and reopening the file computes
  // what the run before the save computed.
  const long saved = model::SavedStepCount(s, c, 0);
  long N = std::max<long>(EnteredStepCount(s, c), saved);
  if (IsLateralPond(s, c)) {
    // A lateral pond counts arrival pitches from the count a save writes at this run's step (and
    // the steps its recorded rain needs), not from a count read or typed at another step: its run
    // covers the whole flood and its recession, and is the same fresh, reopened and at any step.
    N = std::max<long>(saved, PondRainWaveform(s, c) == 5 ? model::RecordedRainStepNeed(s, c) : 0);
    N = std::max(N, n) + 2;
    PondArrivalSteps(s, c) = static_cast<Integer>(std::floor(PondArrivalTime(s, c) / dt + 0.5001));
    // The entered channel inflow stands at arrival-time pitches: it is spread at this run's step,
    // whichever field set the step.
    SetIfPresent(PondStepsPerInflowPitch, PondArrivalSteps(s, c), s, c);
    long lateral = PondRainWaveform(s, c) == 5 ? N : N * PondArrivalSteps(s, c);
    if (lateral > 100000) lateral = 100000;
    SetIfPresent(PondLateralStepCount, lateral, s, c);
    N = lateral;
  } else {
    N = std::max(N, n);
    if (PondCaseCount(s, c) == 0) N = n;
  }
  N = std::min<long>(N, 100000);
  LeaveRunStepCount(s, c, static_cast<Long>(N));

  // 9. (before the sizing, which needs the rainfall step) times of the run
  RoutePitchMinutes = (PondArrivalTime(s, c) != 0 && PondArrivalTime(s, c) < dt) ? PondArrivalTime(s, c) : dt;
  RunRainDurationMinutes = PondRainDurationHours(s, c) * 60;
  RainEndMinutes = RunRainDurationMinutes;
  RecordedRainMinutes = static_cast<Single>(PondRecordedRainRows(s, c)) * PondRecordedRainPitch(s, c);
  // no allowable discharge: the calculation's meaning of "no limit" is 100
  if (PondAllowableDischarge(s, c) <= 0) PondAllowableDischarge(s, c) = 100;
  // recorded rainfall is spread again at this run's step below, whichever field set the step
  PondRainStepMinutes(s, c) = PondRainWaveform(s, c) != 5 && PondArrivalTime(s, c) != 0 ? PondArrivalTime(s, c) : dt;
  NegativeIntensityWarning = 0;

  // 8. sizing
  SizeSeries(s, c, RunSeriesSteps(s, c, N));
  // The catchment's infiltration and the inflow's peak step of this pond are this run's alone: a
  // lateral pond fed from its channel writes neither, and the network summary and the evaluation
  // diagram read them.
  if (PondCatchmentInfiltration.Contains(s, c, 1))
    ClearSteps(PondCatchmentInfiltration, s, c);
  SetIfPresent(PondInflowPeakStep, Integer{0}, s, c);
  // A lateral pond's inflow from its entered flood is built by its routing up to this run's count,
  // which follows the step: a longer run before leaves none of its steps beyond it.
  if (IsLateralPond(s, c) && PondChannelInflowMethod(s, c) != 1 && PondInflowSeries.Contains(s, c, 1))
    ClearSteps(PondInflowSeries, s, c);
  // the steps' date labels at this run's step and count, not at those the data were read with
  if (PondRainWaveform(s, c) == 5 && PondStepDateTime.IsDimensioned()) {
    EnsureSteps(PondStepDateTime, N + 2);
    model::BuildRecordedRainStepLabels(N + 2);
  }

  // 10. rainfall and inflow
  const bool designRain = PondRainWaveform(s, c) != 5 && PondDesignKind(s, c) != 13 &&
                          !((PondDesignKind(s, c) == 11 || PondDesignKind(s, c) == 12) && PondChannelInflowMethod(s, c) != 1);
  if (PondRainWaveform(s, c) == 5) {
    const Single pitch = PondRecordedRainPitch(s, c);
    const Long rows = PondRecordedRainRows(s, c);
    double blocks = rows * pitch / dt + pitch / dt - 1;
    if (MieRainPatternUse == 1 && pitch < dt) blocks = rows * pitch / dt + 1;
    RainStepCount = static_cast<Integer>(vb::CLng(blocks));
    HyetographBlocks = RainStepCount;
    EnsureSteps(PondIntensitySeries, RainStepCount + 1);
    EnsureSteps(PondRainSeries, RainStepCount + 1);
    if (PondRainSeriesStep(s, c) > 0 && PondRainSeriesStep(s, c) != dt) model::BuildPondRainSeries(s, c);
    ClearSteps(PondIntensitySeries, s, c);
    HyetographPeak = 0;
    for (long i = 1; i <= RainStepCount; ++i) {
      if (PondRainStepMinutes(s, c) != 0)
        PondIntensitySeries(s, c, i) = PondRainSeries(s, c, i) * 60 / PondRainStepMinutes(s, c);
      HyetographPeak = std::max(HyetographPeak, PondRainSeries(s, c, i));
    }
  }
  const bool riverComputed = RiverLevelConsidered == 1 && PondRiverLevelEffect(s, c) == 1 && PondRiverLevelSource(s, c) == 1;
  bool riverRecorded = false;
  if (riverComputed) {
    riverRecorded = PondRiverRainWaveform(s, c) == 5 || (PondRainWaveform(s, c) == 5 && PondRiverRainSameAsPond(s, c) == 1);
    if (riverRecorded) {
      RiverRainStepCount = static_cast<Integer>(vb::CLng(PondRiverRecordedRainRows(s, c) * PondRiverRecordedRainPitch(s, c) / dt));
      RiverRainBlocks = RiverRainStepCount;
      EnsureSteps(PondRiverRainIntensity, RiverRainStepCount + 1);
      EnsureSteps(PondRiverDesignRain, RiverRainStepCount + 1);
      RiverHyetographPeak = 0;
      for (long i = 1; i <= RiverRainStepCount; ++i) {
        if (PondRiverRainStepMinutes(s, c) != 0)
          PondRiverRainIntensity(s, c, i) = PondRiverDesignRain(s, c, i) * 60 / PondRiverRainStepMinutes(s, c);
        RiverHyetographPeak = std::max(RiverHyetographPeak, PondRiverDesignRain(s, c, i));
      }
    } else {
      PondRiverRainStepMinutes(s, c) = PondRiverArrivalTime(s, c) != 0 ? PondRiverArrivalTime(s, c) : dt;
    }
  }
  if (PondRainWaveform(s, c) != 5 && !designRain) {
    // a pond with no rainfall of its own (inflow given as data, or the channel alone) has no
    // hyetograph: the header of its result work file and its rain graph must not carry the last pond's
    RainStepCount = 0;
    HyetographBlocks = 0;
    HyetographPeak = 0;
  }
  if (designRain) {
    if (PondRainStepMinutes(s, c) != 0)
      RainStepCount = static_cast<Integer>(std::floor(static_cast<double>(60.0f / PondRainStepMinutes(s, c) * PondRainDurationHours(s, c)) + 0.5));
    HyetographBlocks = RainStepCount;
    HyetographWorkIntensity.ReDim(RainStepCount + 1);
    HyetographWorkRain.ReDim(RainStepCount + 1);
    BuildPondDesignHyetograph();
    HyetographWorkIntensity.Erase();
    HyetographWorkRain.Erase();
  }
  // the river's own design rain is built even when the pond's rainfall is recorded
  if (riverComputed && !riverRecorded) {
    if (PondRiverRainSameAsPond(s, c) == 1) PondRiverRainDurationHours(s, c) = PondRainDurationHours(s, c);
    if (PondRiverRainStepMinutes(s, c) != 0)
      RiverRainStepCount = static_cast<Integer>(std::floor(static_cast<double>(60.0f / PondRiverRainStepMinutes(s, c) * PondRiverRainDurationHours(s, c)) + 0.5));
    RiverRainBlocks = RiverRainStepCount;
    EnsureSteps(PondRiverRainIntensity, RiverRainStepCount + 2);
    EnsureSteps(PondRiverDesignRain, RiverRainStepCount + 2);
    HyetographWorkIntensity.ReDim(RiverRainStepCount + 1);
    HyetographWorkRain.ReDim(RiverRainStepCount + 1);
    BuildRiverDesignHyetograph();
    HyetographWorkIntensity.Erase();
    HyetographWorkRain.Erase();
  }
  if (PondPositionOfIndex(s, c) == 5 && PondCombinedUse(s, c) == 1 && s > 1) AddUpstreamHydrographs();
  RunoffSpreadSteps = static_cast<Long>(std::floor((PondArrivalTime(s, c) + PondRainStepMinutes(s, c)) / dt + 0.5));
  if (riverComputed)
    RiverRunoffSpreadSteps = static_cast<Long>(std::floor((PondRiverArrivalTime(s, c) + PondRiverRainStepMinutes(s, c)) / dt + 0.5));
  if (!IsLateralPond(s, c) || ((PondDesignKind(s, c) == 11 || PondDesignKind(s, c) == 12) && PondChannelInflowMethod(s, c) == 1)) {
    BuildPondInflowHydrograph();
    RunoffResponseWork.Erase();
  }
}

}  // namespace

long RunSeriesSteps(Integer s, Integer c, long steps) {
  const Single dt = TimeStepMinutes;
  if (dt == 0) return steps;
  long need = steps + static_cast<long>(std::floor((PondArrivalTime(s, c) + PondRainStepMinutes(s, c)) / dt + 0.5001));
  if (PondRainWaveform(s, c) == 5) {
    const Single pitch = PondRecordedRainPitch(s, c);
    if (pitch > 0)
      need = std::max<long>(need, static_cast<long>(std::floor(Services().computeObservedRainfallDurationMinutes() / pitch + 2)));
    need = std::max<long>(need, PondRecordedRainRows(s, c));
  }
  if (PondRainWaveform(s, c) != 5 && PondRainStepMinutes(s, c) != 0)
    need = std::max<long>(need, static_cast<long>(std::floor(60.0f / PondRainStepMinutes(s, c) * PondRainDurationHours(s, c) + 0.5)) + 2);
  return need;
}

void LengthenPondRun(Integer s, Integer c, Long steps) {
  if (steps <= PondStepCount(s, c)) return;
  LeaveRunStepCount(s, c, std::min<Long>(steps, 100000));
  // the series were sized for the shorter run, before anything was routed; their values are kept
  SizeSeries(s, c, RunSeriesSteps(s, c, PondStepCount(s, c)));
}

void SizePondRoutingSeries(Integer s, Integer c) { SizeRoutingSeries(s, c, RunSeriesSteps(s, c, PondStepCount(s, c))); }

bool PondUsesFujiOutlets(Integer s, Integer c) {
  if (PondDesignKind(s, c) == 9) return false;
  for (Integer f = 1; f <= PondOutletCount(s, c) + 1 && f <= kFacilitySlots; ++f)
    for (Integer k = 1; k <= PondCaseCount(s, c) && k <= kSectionCases; ++k)
      if (PondCalcOutletType(s, c, f, k) == 0) return true;
  return false;
}

bool HasNoDischargeLimit(Single allowable) { return allowable == 100 || allowable <= 0; }

void RoutePondCase(Integer mode, Integer captionFlag) {
  // a routing reports every step; the bar hears of each new percentage once
  ProgressCallback progress = [shown = -1](int v) mutable {
    if (v == shown) return;
    shown = v;
    if (Controls().setProgress) Controls().setProgress(v);
  };
  if (Services().dispatchPondRouting) Services().dispatchPondRouting(mode, progress, captionFlag);
}

bool RunRunoffModelCalculation(Integer mode, Integer searchStage, Integer searchColumn) {
  CalcControls& ui = Controls();
  const Integer s = CurrentStage, c = CurrentColumn;
  EnsureDriverArrays();

  // 1.
  if (mode == 0 && PondAutoCalcState(s, c) != 1 && ui.setWarningVisible) ui.setWarningVisible(true);

  // 2. a two-tank pond fixes the step of the whole network
  const bool twoTank = NetworkHasTwoTankPond();
  if (twoTank && TimeStepMinutes != 0.1f) {
    if (ui.beep) ui.beep();
    if (ui.message)
      ui.message("２槽式洪水調節池を含む場合の計算時間は" + Padded(0.1, "##0.0") + "分に固定です(現在:" +
                     PlainNumber(TimeStepMinutes) + "分)",
                 MessageButtons::Ok);
    FixTwoTankTimeStep();
    if (ui.showTimeStep) ui.showTimeStep(TimeStepMinutes);
  }

  // 3. the arrival time must be a multiple of the step
  if (IsNotMultipleOfStep(PondArrivalTime(s, c), TimeStepMinutes) == 1) {
    if (ui.beep) ui.beep();
    if (ui.setWarningCaption)
      ui.setWarningCaption("'" + DataFileName + "'の洪水到達時間(" + PlainNumber(PondArrivalTime(s, c)) +
                           "分)" + "は､計算時間(" + PlainNumber(TimeStepMinutes) + "分)の倍数に");
    if (ui.setWarningVisible) ui.setWarningVisible(true);
    // refused: the caller must not keep the pond's old results as new ones
    DataErrorState = 2;
    return false;
  }
  if (TimeStepMinutes <= 0) {
    if (ui.message) ui.message("計算時間ピッチは0より大きい値としてください", MessageButtons::Ok);
    DataErrorState = 2;
    return false;
  }

  try {
    PrepareRainAndInflow(s, c);

    // 11. a pond with outlets of kind 0 is computed under the Fuji criterion
    if (!IsLateralPond(s, c) && PondUsesFujiOutlets(s, c)) FujiOutletCriterion = 1;

    // 12. routing
    for (Integer k = 1; k <= std::min<Integer>(PondCaseCount(s, c), kSectionCases); ++k) PondPeakTime(s, c, k) = 0;
    if (mode == 0 && searchStage == s && searchColumn == c && PondAutoCalcState(s, c) >= 2) {
      SearchDesignValues(mode);
      // a stopped routing (2) stops the pond as an error of the driver (1) does
      if (DataErrorState != 0) return true;
    } else {
      const Integer last = std::max<Integer>(std::min<Integer>(PondCaseCount(s, c), kSectionCases), 1);
      for (Integer k = 1; k <= last; ++k) {
        CurrentCase = k;
        RoutePondCase(mode, 0);
        if (DataErrorState != 0) return true;
      }
    }

    // 13. results
    const Integer cases = std::min<Integer>(PondCaseCount(s, c), kSectionCases);
    if (IsLateralPond(s, c)) {
      PondLatestEmptyTime(s, c) = std::max(PondLatestEmptyTime(s, c), PondPeakTime(s, c, 1));
    } else {
      if (cases > 0 || (PondDesignKind(s, c) == 9 && GuidelineInfiltration == 2))
        PondLatestEmptyTime(s, c) = PondPeakTime(s, c, 1);
      for (Integer k = 2; k <= cases; ++k)
        PondLatestEmptyTime(s, c) = std::max(PondLatestEmptyTime(s, c), PondPeakTime(s, c, k));
    }
    for (Integer k = 1; k <= cases; ++k) {
      if (PondCaseHasTrench(s, c, k) != 1) continue;
      Single total = 0;
      for (Integer f = 1; f <= PondOutletCount(s, c) && f <= kFacilitySlots; ++f) total += PondCalcTrenchStorage(s, c, f, k);
      PondCaseTrenchStorage(s, c, k) = total;
    }
    const bool two = PondTankKind(s, c) == 2;
    const Double crest = PondCalcSillHeight(s, c, std::min<Integer>(PondOutletCount(s, c) + 1, kFacilitySlots));
    Integer best = 0;
    Double bestVolume = 0;
    for (Integer k = 1; k <= cases; ++k) {
      const Double Q = two ? PondMaxDischarge(s, c, 1) : PondMaxDischarge(s, c, k);
      const Double H = two ? PondMaxLevel(s, c, 2) : PondMaxLevel(s, c, k);
      const bool ok = (HasNoDischargeLimit(PondAllowableDischarge(s, c)) ||
                       static_cast<Single>(Q) <= PondAllowableDischarge(s, c)) &&
                      H <= crest;
      if (!ok) continue;
      const Double net = std::max<Double>(0, PondMaxVolume(s, c, k) - PondCaseTrenchStorage(s, c, k));
      if (best == 0 || bestVolume == 0 || net < bestVolume) {
        best = k;
        bestVolume = net;
      }
    }
    PondOptimalCase(s, c) = best;
    if (two) WriteTwoTankOutflowHydrographFile(1, 0, s, c);
    else WriteOutflowHydrographFile(1, 0, s, c);

    // 14. network summary at the final stage
    if (s == StageBound()) {
      if (StageBound() == 1) {
        const Integer p = PondInflowPeakStep(1, 1);
        if (p != 0) StageDischargePair(1, 1) = PondOwnRunoffAtStep(1, 1, p);
        StageDischargePair(1, 2) = StageDischargePair(1, 1);
      } else {
        Double T = 0;
        for (long st = 1; st <= StageBound() - 1; ++st) {
          StageDischargePair(st + 1, 2) = 0;
          for (Integer j = 1; j <= StagePondCount(st); ++j) {
            const Integer p = PondInflowPeakStep(st, j);
            if (p != 0) StageDischargePair(st, 1) = StageDischargePair(st, 1) + PondOwnRunoffAtStep(st, j, p);
          }
          T += StageDischargePair(st, 1);
          const Integer centre = PondIndexAtPosition(st, 5);
          if (centre >= 1 && centre <= MaxColumns) {
            const Integer p = PondInflowPeakStep(st, centre);
            const Integer below = PondIndexAtPosition(st + 1, 5);
            if (p != 0 && below >= 1 && below <= MaxColumns && PondEnteredInflowSeries.Contains(st + 1, below, p))
              StageDischargePair(st + 1, 2) = T + PondOwnRunoffAtStep(st + 1, below, p);
          }
        }
      }
    }
  } catch (const DriverStop& stop) {
    if (ui.beep) ui.beep();
    if (ui.message) ui.message(stop.text, MessageButtons::Ok);
    DataErrorState = 1;
  } catch (const vb::RuntimeError& e) {
    if (ui.beep) ui.beep();
    if (ui.message) ui.message("計算中にエラーが発生しました(" + std::to_string(e.Number()) + ")", MessageButtons::Ok);
    DataErrorState = 1;
  }
  return true;
}

bool BuildPondInflowOnly() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (!PondDesignKind.Contains(s, c) || TimeStepMinutes <= 0 ||
      IsNotMultipleOfStep(PondArrivalTime(s, c), TimeStepMinutes) == 1)
    return false;
  EnsureDriverArrays();
  // The routing's own step count is its business: the pond keeps the count it had.
  const Long steps = PondStepCount(s, c);
  bool built = true;
  try {
    PrepareRainAndInflow(s, c);
  } catch (const DriverStop&) {
    built = false;
  } catch (const vb::RuntimeError&) {
    built = false;
  }
  PondStepCount(s, c) = steps;
  return built;
}

bool PondOutletCaptionText(String& caption) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer state = PondAutoCalcState(s, c);
  if (state == 3) {
    caption = "水面積容量増減率=" + vb::Format(AutoTableChangeRate, "##0.00") + "%";
    return true;
  }
  if (state != 2 && state != 4) return false;
  Integer kind;
  Single width, height, diameter;
  if (PondTankKind(s, c) == 2) {
    kind = PondCalcTwoTankFacilityKind(s, c, 1, 1);
    width = PondTwoTankWidth(s, c, 1, 1);
    height = PondTwoTankHeight(s, c, 1, 1);
    diameter = PondTwoTankDiameter(s, c, 1, 1);
  } else {
    const Integer k = AutoSearchCaseOf(s, c);  // the case the search works on
    kind = PondCalcOutletType(s, c, 1, k);
    width = PondCalcOutletWidth(s, c, 1, k);
    height = PondCalcOutletHeight(s, c, 1, k);
    diameter = PondCalcOrificeDiameter(s, c, 1, k);
  }
  auto size = [](Single v) { return vb::Format(v, "0.000"); };
  if (kind == 1) {
    caption = "□" + size(width) + "×" + size(height) + "(m)";
    return true;
  }
  if (kind == 2) {
    caption = "φ" + size(diameter) + "(m)";
    if (PondCircularOrifice(s, c) == 1) caption += "(" + size(width) + "×" + size(height) + ")";
    return true;
  }
  return false;
}

void ShowPondOutletCaption() {
  String caption;
  if (PondOutletCaptionText(caption) && Controls().setWarningCaption) Controls().setWarningCaption(caption);
}

}  // namespace engine
