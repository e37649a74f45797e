/*
 * Collects what a replay draws for the ponds and lays them out on the canvas. LoadAnimationReplay
 * copies levels, volumes and outflow items from the model arrays or the ponds' result work files,
 * then derives ranges, maxima and drawing flags. ChooseAnimationCanvasScale turns those into
 * positions and sizes, and needs DimensionAnimationCanvas before it because ponds outside the
 * canvas arrays are skipped. The discharge and channel queries read the loaded replay, while the
 * arrow extents read the canvas. Loading borrows the shared routing arrays and calculation
 * context; the context is put back, but the arrays are left as the last pond needed them.
 */
#include "engine/animation_replay.h"

#include <algorithm>
#include <cmath>

#include "engine/animation_export.h"
#include "engine/array_guard.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/result_work_file.h"
#include "platform/runtime/step_arithmetic.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;
using vb::Double;
using vb::Long;
using vb::Single;

namespace {

// The clamps here and in PondsOf hold the counts within the dimensions the constructor gives its
// arrays, so loops up to them stay inside those arrays.
Long Stages() { return std::clamp<Long>(StageBound(), 0, kMaxStages); }
Long PondsOf(Long s) { return std::clamp<Long>(At(StagePondCount, s), 0, kMaxPondsPerStage); }

bool HasDataFile(Long s, Long c) { return !At(PondFileNames, s, c).empty(); }

// A pond of the stage discharges at the step: a single pond with outlets, a positive discharge
// item and water above its bottom, or a two-tank pond with water in either tank.
bool Discharges(const AnimationReplay& r, Long s, Long i, Long step) {
  // Callers step through pond numbers up to 10, so the number may lie outside the array; such a
  // pond counts as not discharging.
  if (!PondTankKind.Contains(s, i)) return false;
  const Double bottom = At(r.levelRange, s, i, 1L);
  if (PondTankKind(s, i) == 1) {
    const Long n = PondOutletCount(s, i);
    // Item n + 5 follows the outlets' own items and is the one LoadAnimationReplay reads for
    // hasDischarge in a single pond: item 8 with 3 outlets.
    return n > 0 && At(r.outflowItems, s, i, n + 5, step) > 0 && At(r.pondLevel, s, i, step) - bottom > 0;
  }
  if (PondTankKind(s, i) == 2) {
    // Each tank is measured from its own bottom: the inflow tank from the first row of its level
    // table, the other from the pond's level range.
    return At(r.inflowTankLevel, s, i, step) - At(PondInflowTankLevel, s, i, 1L, 1L) > 0 ||
           At(r.pondLevel, s, i, step) - bottom > 0;
  }
  return false;
}

bool CellAt(Long s, Long position) { return At(PondIndexAtPosition, s, position) > 0; }

// In both flags 1 means yes. LoadAnimationReplay uses 2 for no, and 0 where the tank kind or the
// pond count rules the pond out, so a test for non-zero would be wrong.
bool DrawnInSpan(const AnimationReplay& r, Long s, Long pond) {
  return At(r.pondDrawable, s, pond) == 1 && At(r.pondInSpan, s, pond) == 1;
}


}  // namespace

Long AnimationStages() { return Stages(); }
Long AnimationStagePonds(Long stage) { return PondsOf(stage); }

// These arrays have the largest size from the start; the step series are dimensioned by
// LoadAnimationReplay once the run lengths are known.
AnimationReplay::AnimationReplay() {
  topRow.ReDim(kMaxStages, kMaxPondsPerStage);
  levelRange.ReDim(kMaxStages, kMaxPondsPerStage, 2);
  volumeRange.ReDim(kMaxStages, kMaxPondsPerStage, 2);
  pondDepth.ReDim(kMaxStages, kMaxPondsPerStage);
  pondDrawable.ReDim(kMaxStages, kMaxPondsPerStage);
  pondInSpan.ReDim(kMaxStages, kMaxPondsPerStage);
  stageFirstPond.ReDim(kMaxStages);
  stageLastPond.ReDim(kMaxStages);
}

Long AnimationMarginSteps(Single timeStep, Single arrivalMinutes, Single rainBlockMinutes) {
  if (timeStep == 0) return 0;
  // Rounds to the nearest step, with a small allowance that lifts a half: 25 + 10 minutes at a
  // step of 10 give 3.5 + 0.5001, so 4.
  return static_cast<Long>(vb::Int((static_cast<Double>(arrivalMinutes) + rainBlockMinutes) / timeStep + 0.5001));
}

Long AnimationOutputInterval(Single timeStep, Single printPitch) {
  if (timeStep <= 0) return 1;
  const Double d = vb::Round(static_cast<Double>(printPitch) / timeStep);
  // A pitch shorter than the step still gives 1: pitch 2 at step 10 rounds to 0. Pitch 60 at step
  // 10 gives 6.
  return d >= 1 ? static_cast<Long>(d) : 1;
}

Long AnimationFramesPerPass(Long firstStep, Long lastStep, Long interval, Long ponds) {
  // Steps 0 to 10 at interval 4 draw 0, 1, 5, 9, 10 and the return to 0; five of these count, so
  // two ponds need 10 frames.
  if (lastStep < firstStep) return 0;
  // The pass's closing return to the first step is not counted.
  return static_cast<Long>(AnimationPassSteps(firstStep, lastStep, interval).size() - 1) * ponds;
}

bool LoadAnimationReplay(AnimationReplay& r) {
  const Long stages = Stages();
  const Long columns = std::clamp<Long>(MaxColumns, 1, kMaxPondsPerStage);
  // The work file reader is steered through these globals, so they are saved here and restored
  // after the pond loop. An early return added in between would have to restore them too.
  const vb::Integer keptContext = CalcContext, keptKind = CalcGroupKind, keptSubKind = CalcGroupSubKind;
  const vb::String keptDataFile = DataFileName;
  r.firstStep = 0;
  r.lastPitchStep.ReDim(std::max<Long>(stages, 1), columns);
  const Long cs = CurrentStage, cc = CurrentColumn;
  // One margin, taken from the currently selected pond, is added to the step counts of all ponds.
  r.marginSteps = AnimationMarginSteps(TimeStepMinutes, At(PondArrivalTime, cs, cc), At(PondRainStepMinutes, cs, cc));
  r.marginSteps = std::max<Long>(r.marginSteps, 0);
  Long maxSteps = 0, maxOutlets = 0, lastStep = 0;
  r.pondsWithData = 0;
  r.pondsWithoutResults = 0;
  for (Long s = 1; s <= stages; ++s) {
    for (Long c = 1; c <= PondsOf(s); ++c) {
      if (!HasDataFile(s, c)) continue;
      ++r.pondsWithData;
      maxSteps = std::max<Long>(maxSteps, At(PondStepCount, s, c) + r.marginSteps);
      maxOutlets = std::max<Long>(maxOutlets, At(PondOutletCount, s, c));
      lastStep = std::max<Long>(lastStep, At(PondCaseEndStep, s, c, 1L));
    }
  }
  // The cap applies to the steps that are drawn; stepBound below is formed from the uncapped
  // value.
  r.lastStep = std::min<Long>(lastStep, 32000);
  r.outputInterval = AnimationOutputInterval(TimeStepMinutes, EffectivePrintPitch());
  // Needs lastStep, outputInterval and pondsWithData in their final form, so it must stay behind
  // the counting loop and the two lines above.
  r.bitmapsPerPass = AnimationFramesPerPass(r.firstStep, r.lastStep, r.outputInterval, r.pondsWithData);
  // The copy never runs past the arrays: a run ending behind the bound is cut at it.
  r.stepBound = std::max<Long>(maxSteps, lastStep) + 2;
  // Five further items follow the outlets in each pond's list, so the pond with the most outlets
  // sets the bound.
  r.outletBound = maxOutlets + 5;
  const Long sb = std::max<Long>(stages, 1);
  r.pondLevel.ReDim(sb, columns, r.stepBound);
  r.inflowTankLevel.ReDim(sb, columns, r.stepBound);
  r.pondVolume.ReDim(sb, columns, r.stepBound);
  r.outflowItems.ReDim(sb, columns, r.outletBound, r.stepBound);
  r.hasInfiltration.ReDim(sb, columns);
  r.hasDischarge.ReDim(sb, columns);

  // In this mode the series are already in memory for the single pond (1, 1), and no work file is
  // read. The step is the last index of the level series but the first of the storage series.
  if (DesignMode == 1) {
    const Long end = std::min<Long>(At(PondCaseEndStep, 1L, 1L, 1L), r.stepBound);
    for (Long k = 1; k <= end; ++k) {
      r.pondLevel(1, 1, k) = At(PondLevelSeries, 1L, 1L, k);
      r.pondVolume(1, 1, k) = At(RouteStorageSeries, k, 1L);
    }
  } else {
    for (Long s = 1; s <= stages; ++s) {
      for (Long c = 1; c <= PondsOf(s) && c <= columns; ++c) {
        r.hasInfiltration(s, c) = 0;
        r.hasDischarge(s, c) = 0;
        if (!HasDataFile(s, c)) continue;
        const vb::Integer kind = PondTankKind(s, c);
        const Long cases = PondCaseCount(s, c) == 0 ? 1 : (kind == 1 ? PondCaseCount(s, c) : 2);
        const Long steps = std::max<Long>(1, PondStepCount(s, c) + r.marginSteps);
        const Long outlets = PondOutletCount(s, c);
        // A two-tank pond may have more facilities than outlets; the larger count leaves space for
        // the items placed after either.
        const Long rows = kind == 2 ? std::max<Long>(outlets, At(PondTwoTankFacilityCount, s, c, 1L)) : outlets;
        // The shared routing arrays are dimensioned anew for this pond before the reader runs, so
        // the previous pond's results must already have been copied out.
        RouteLevelSeries.ReDim(steps, cases);
        RouteAreaSeries.ReDim(steps, cases);
        RouteStorageSeries.ReDim(steps, cases);
        RouteOutflowItems.ReDim(rows + 5, steps + 2, cases);
        const Long tableRows = std::max<Long>(PondStorageTableRows(s, c), 0) + 1;
        RouteTableValues.ReDim(cases, 2, outlets + 3, tableRows);
        RouteTableLevelSeries.ReDim(cases, tableRows);
        RouteTableStorageSeries.ReDim(cases, tableRows);
        CalcGroupKind = 1;
        CalcGroupSubKind = 2;
        CalcContext = 12;
        if (!DataFileName.empty()) DataFileName = PondFileNames(s, c);
        // The selection points at this pond just for the reader call and is put back at once. The
        // copy below uses s and c and does not depend on it.
        const vb::Integer ks = CurrentStage, kc = CurrentColumn;
        CurrentStage = static_cast<vb::Integer>(s);
        CurrentColumn = static_cast<vb::Integer>(c);
        // A failed read is counted and loading goes on; the function's return value does not
        // report it, so a caller has to look at pondsWithoutResults.
        if (!LoadPondResultWorkFile()) ++r.pondsWithoutResults;
        CurrentStage = ks;
        CurrentColumn = kc;
        const Long end = std::min<Long>(PondCaseEndStep(s, c, 1), r.stepBound);
        if (kind == 2) {
          for (Long k = 1; k <= end; ++k) r.inflowTankLevel(s, c, k) = At(RouteLevelSeries, k, 1L);
          r.hasInfiltration(s, c) = 0;
          r.hasDischarge(s, c) = 1;
        }
        // For a two-tank pond the second index of the routing series means the tank: 1 was copied
        // above as the inflow tank, 2 is the pond itself. A single pond uses its first case.
        const Long j = kind == 2 ? 2 : 1;
        const Long m = kind == 2 ? At(PondTwoTankFacilityCount, s, c, 1L) : outlets;
        for (Long k = 1; k <= end; ++k) {
          r.pondLevel(s, c, k) = At(RouteLevelSeries, k, j);
          r.pondVolume(s, c, k) = At(RouteStorageSeries, k, j);
          for (Long i = 1; i <= outlets + 5 && i <= r.outletBound; ++i) {
            // The outflow items come from index 1 for both tank kinds, unlike the level and volume
            // above. In a single pond with 2 outlets, item 6 sets hasInfiltration and item 7
            // hasDischarge.
            const Double v = At(RouteOutflowItems, i, k, 1L);
            r.outflowItems(s, c, i, k) = v;
            if (i == m + 4 && v > 0) r.hasInfiltration(s, c) = 1;
            if (i == m + 5 && v > 0) r.hasDischarge(s, c) = 1;
          }
          // Step k stands at (k - 1) time steps. Later hits overwrite earlier ones, so with a
          // 10-minute step, a pitch of 60 and 15 steps, the value ends at 13, which is 120
          // minutes.
          if (vb::IsNotMultipleOfStep(static_cast<Single>(TimeStepMinutes * (k - 1)), EffectivePrintPitch()) == 0)
            r.lastPitchStep(s, c) = k;
        }
      }
    }
  }
  // The reader's context must not outlive the loading: the main window would take the last
  // pond's file for the project's and recompute the network on its next activation.
  CalcContext = keptContext;
  CalcGroupKind = keptKind;
  CalcGroupSubKind = keptSubKind;
  DataFileName = keptDataFile;

  // The maxima are built up over all ponds below, so they must start from 0 when the same replay
  // is loaded again.
  r.maxDepth = 0;
  r.maxMeanArea = 0;
  for (Long s = 1; s <= stages; ++s) {
    for (Long c = 1; c <= PondsOf(s); ++c) {
      const vb::Integer kind = At(PondTankKind, s, c);
      const Double reference = (kind == 2 || DesignMode == 1) ? At(PondWorkLevel, s, c, Long{At(PondHfvRecalcRows, s, c)})
                                                              : At(PondHfvLevel, s, c, Long{At(PondHfvInputRows, s, c)});
      Long top = 0;
      for (Long row = 1; row <= At(PondHqvRowCount, s, c); ++row) {
        // Both levels pass through the same rounding because they come from different tables and
        // might differ in their last binary digits. The first matching row wins; without a match
        // top stays 0.
        if (Round3b(At(PondRouteLevel, s, c, row)) == Round3b(reference)) {
          top = row;
          break;
        }
      }
      r.topRow(s, c) = top;
      // Without a match both ends of the ranges come from row 1, so the depth is 0 and the pond
      // leaves the maxima alone.
      const Long rr = top == 0 ? 1 : top;
      r.levelRange(s, c, 1) = At(PondRouteLevel, s, c, 1L);
      r.levelRange(s, c, 2) = At(PondRouteLevel, s, c, rr);
      r.volumeRange(s, c, 1) = At(PondRouteVolume, s, c, 1L);
      r.volumeRange(s, c, 2) = At(PondRouteVolume, s, c, rr);
      r.pondDepth(s, c) = 0;
      const Double depth = r.levelRange(s, c, 2) - r.levelRange(s, c, 1);
      if (depth != 0 && top > 0) {
        r.pondDepth(s, c) = static_cast<Single>(depth);
        r.maxDepth = std::max(r.maxDepth, depth);
        // Mean area is the top volume over the depth as a whole number: 1250 over 2.5 gives 500.
        // The test above keeps a zero depth out of the division.
        r.meanArea = vb::CLng(r.volumeRange(s, c, 2) / depth);
        r.maxMeanArea = std::max(r.maxMeanArea, r.meanArea);
      }
    }
  }
  for (Long s = 1; s <= stages; ++s) {
    Long first = 0, last = 0;
    // Clears the whole row up to the maximum, so that a pond no longer in the stage does not keep
    // a flag from an earlier load.
    for (Long c = 1; c <= kMaxPondsPerStage; ++c) {
      r.pondDrawable(s, c) = 0;
      r.pondInSpan(s, c) = 0;
    }
    for (Long c = 1; c <= PondsOf(s); ++c) {
      const vb::Integer kind = At(PondTankKind, s, c);
      if (kind == 1 || kind == 2) r.pondDrawable(s, c) = r.topRow(s, c) >= 1 ? 1 : 2;
      if (r.pondDrawable(s, c) == 1) {
        if (first == 0) first = c;
        last = c;
      }
    }
    r.stageFirstPond(s) = first;
    r.stageLastPond(s) = last;
    // The span runs from the first to the last drawable pond and includes undrawable ones between
    // them. If ponds 2 and 4 of five are drawable, ponds 2 to 4 get 1 and ponds 1 and 5 get 2.
    for (Long c = 1; c <= PondsOf(s); ++c) r.pondInSpan(s, c) = first > 0 && c >= first && c <= last ? 1 : 2;
  }

  r.rainStage = std::max<Long>(stages, 1);
  r.rainColumn = 1;
  r.maxRain = 0;
  Long n = RainStepCount;
  if (At(PondRainWaveform, r.rainStage, 1L) == 5 && TimeStepMinutes > 0) {
    const Double rows = At(PondRecordedRainRows, r.rainStage, 1L);
    const Double p = At(PondRecordedRainPitch, r.rainStage, 1L);
    const Double dt = TimeStepMinutes;
    // Turns the recorded rows into calculation steps. 24 rows at pitch 60 and step 10 give 144 + 6
    // - 1 = 149; in the first branch, 60 rows at pitch 5 and step 10 give 30 + 1 = 31.
    const Double count = MieRainPatternUse == 1 && p < dt ? rows * p / dt + 1 : rows * p / dt + p / dt - 1;
    r.rainStepCount = static_cast<vb::Integer>(vb::CLng(count));
    n = r.rainStepCount;
  }
  for (Long i = 1; i <= n; ++i) r.maxRain = std::max(r.maxRain, At(PondRainSeries, r.rainStage, 1L, i));
  // True means there is a pond with a data file, or the single-pond mode; it does not say that
  // results were read.
  return r.pondsWithData > 0 || DesignMode == 1;
}

void DimensionAnimationCanvas(AnimationCanvas& canvas) {
  const Long stages = std::max<Long>(Stages(), 1);
  // Uses the same column limit as LoadAnimationReplay, so canvas and replay cover the same ponds
  // as long as MaxColumns has not changed in between.
  const Long columns = std::clamp<Long>(MaxColumns, 1, kMaxPondsPerStage);
  canvas.pondCentreX.ReDim(stages, columns);
  canvas.pondTopY.ReDim(stages, columns);
  canvas.pondDepth.ReDim(stages, columns);
  canvas.pondWidth.ReDim(stages, columns);
}

void ChooseAnimationCanvasScale(const AnimationReplay& r, AnimationCanvas& canvas, int windowState, Double width,
                                Double height) {
  struct Row {
    int state, stages, fromPonds, toPonds;
    Double unit, gap, factor;
    Long font;
  };
  // gap < 0: the gap stays as it was.
  static constexpr Row kRows[] = {
      {0, 1, 1, 99, 3000, -1, 2, 8},   {0, 2, 1, 3, 1500, 1500, 2, 8},  {0, 2, 4, 5, 1000, 1000, 2, 6},
      {0, 3, 1, 4, 1300, 1000, 1.7, 7}, {0, 3, 5, 5, 1000, 1000, 1.7, 6}, {0, 4, 0, 99, 900, 1000, 1.8, 5},
      {0, 5, 0, 99, 800, 1000, 1.8, 5}, {2, 1, 0, 99, 5000, 2000, 2, 8}, {2, 2, 1, 3, 2500, 2000, 2, 8},
      {2, 2, 4, 5, 2000, 1300, 2, 8},  {2, 3, 1, 4, 2000, 1300, 1.8, 8}, {2, 3, 5, 5, 1500, 1300, 1.8, 6},
      {2, 4, 0, 99, 1200, 1300, 2, 8}, {2, 5, 0, 99, 1200, 1300, 1.8, 8}};
  const Long stages = static_cast<Long>(StageCount);
  const Long ponds = MaxColumns;
  // The first row that fits wins. If none does, as with two stages and six ponds, unit, gap, pitch
  // and font keep their previous values.
  for (const Row& row : kRows) {
    const bool anyPonds = row.toPonds == 99;
    if (row.state == windowState && row.stages == stages &&
        (anyPonds || (ponds >= row.fromPonds && ponds <= row.toPonds))) {
      canvas.unit = row.unit;
      if (row.gap >= 0) canvas.pondGap = row.gap;
      canvas.stagePitch = row.unit * row.factor;
      canvas.fontSize = row.font;
      break;
    }
  }
  const Long lastStage = Stages();
  for (Long s = 1; s <= lastStage; ++s) {
    for (Long c = 1; c <= PondsOf(s); ++c) {
      if (!canvas.pondCentreX.Contains(s, c)) continue;
      const Long g = At(PondPositionOfIndex, s, c);
      const Double pitch = canvas.unit + canvas.pondGap;
      // Position 5 stands at the centre, 1 to 4 to its left and 6 to 10 to its right. At a pitch
      // of 3000, position 4 lies 3000 left of the centre and position 6 lies 3000 right of it.
      if (g >= 1 && g <= 4) canvas.pondCentreX(s, c) = width / 2 - pitch * (5 - g);
      if (g >= 5 && g <= 10) canvas.pondCentreX(s, c) = width / 2 + pitch * (g - 5);
      // With height 9000, two stages, unit 1500 and stage pitch 3000, the first stage starts at
      // 3000 - 1500 - 1100 = 400 and the second at 3400.
      canvas.pondTopY(s, c) = height / (StageCount + 1) - canvas.unit - 1100 + (s - 1) * canvas.stagePitch;
      if (At(r.pondDrawable, s, c) == 1) {
        const vb::Integer kind = PondTankKind(s, c);
        const Double depth = r.levelRange(s, c, 2) - r.levelRange(s, c, 1);
        if (kind == 1) {
          // The deepest pond fills one unit and the others are in proportion, but not under half a
          // unit: depth 2 against a maximum of 8 at unit 1500 gives 375, raised to 750.
          if (r.maxDepth > 0) canvas.pondDepth(s, c) = depth * canvas.unit / r.maxDepth;
          canvas.pondDepth(s, c) = std::max(canvas.pondDepth(s, c), canvas.unit / 2);
          if (DesignMode == 1) canvas.pondDepth(s, c) = canvas.unit / 2;
          if (depth != 0 && r.maxMeanArea > 0)
            canvas.pondWidth(s, c) = canvas.unit * r.volumeRange(s, c, 2) / depth / r.maxMeanArea;
          canvas.pondWidth(s, c) = std::max(canvas.pondWidth(s, c), canvas.unit / 2);
        } else if (kind == 2) {
          // A two-tank pond is drawn at a fixed size; its real depth and area do not affect the
          // picture.
          canvas.pondDepth(s, c) = canvas.unit;
          canvas.pondWidth(s, c) = canvas.unit;
        }
      } else {
        canvas.pondDepth(s, c) = 0;
        canvas.pondWidth(s, c) = canvas.unit / 2;
      }
    }
  }
}

bool PondFurtherRightDischarges(const AnimationReplay& r, Long stage, Long pond, Long step) {
  const Long pos = At(PondPositionOfIndex, stage, pond);
  bool yes = false;
  // Pond number and position advance together, so pond + k is expected at position pos + k; an
  // empty position there is passed over and the search goes on.
  for (Long k = 1; pond + k <= 10; ++k) {
    if (pos + k >= 1 && pos + k <= 10 && CellAt(stage, pos + k) && Discharges(r, stage, pond + k, step)) yes = true;
  }
  return yes;
}

bool PondFurtherLeftDischarges(const AnimationReplay& r, Long stage, Long pond, Long step) {
  const Long pos = At(PondPositionOfIndex, stage, pond);
  bool yes = false;
  for (Long k = 1; pond - k >= 1; ++k) {
    // Counts positions 1 to 4, which the canvas places left of its centre; a discharging pond at
    // position 5 or beyond does not make this true.
    if (pos - k >= 1 && pos - k <= 4 && CellAt(stage, pos - k) && Discharges(r, stage, pond - k, step)) yes = true;
  }
  return yes;
}

bool PondJoinsChannelToRight(const AnimationReplay& r, Long stage, Long pond) {
  const Long pos = At(PondPositionOfIndex, stage, pond);
  bool yes = false;
  for (Long k = 1; pond + k <= 5; ++k) {
    // The drawing test is on the pond itself, not on the neighbour: any occupied position to the
    // right, up to the centre position 5, is enough for the channel.
    if (pos + k >= 1 && pos + k <= 5 && CellAt(stage, pos + k) && DrawnInSpan(r, stage, pond)) yes = true;
  }
  return yes;
}

bool PondJoinsChannelToLeft(const AnimationReplay& r, Long stage, Long pond) {
  const Long pos = At(PondPositionOfIndex, stage, pond);
  bool yes = false;
  for (Long k = 1; pond - k >= 1; ++k) {
    // Mirrors the search to the right, with the centre position 5 included, so a pond just right
    // of the centre can join the channel through it.
    if (pos - k >= 1 && pos - k <= 5 && CellAt(stage, pos - k) && DrawnInSpan(r, stage, pond)) yes = true;
  }
  return yes;
}

void RightwardArrowExtent(AnimationCanvas& canvas, Long stage, Long pond) {
  // Both ends are measured against the centre-to-centre pitch d and are not canvas positions. With
  // d = 3000 and a next pond that is not single and 1500 wide, a single pond's arrow ends at 3000
  // - 500 = 2500. Other tank kinds keep the extent of the previous call.
  const Double d = canvas.unit + canvas.pondGap;
  const vb::Integer kind = At(PondTankKind, stage, pond);
  if (kind == 1) {
    canvas.arrowX1 = 0;
    canvas.arrowX2 = At(PondTankKind, stage, pond + 1) == 1 ? d : d - At(canvas.pondWidth, stage, pond + 1) / 3;
  } else if (kind == 2) {
    canvas.arrowX1 = -At(canvas.pondWidth, stage, pond) / 3;
    canvas.arrowX2 = d;
  }
}

void LeftwardArrowExtent(AnimationCanvas& canvas, Long stage, Long pond) {
  const Double d = canvas.unit + canvas.pondGap;
  const vb::Integer kind = At(PondTankKind, stage, pond);
  const bool leftSingle = At(PondTankKind, stage, pond - 1) == 1;
  if (kind == 1) {
    canvas.arrowX1 = 20;
    // Leftward ends are negative. With d = 3000 and a left neighbour that is not single and 1500
    // wide, the end is -3000 - 500 + 60 = -3440; beside a single one it is -2950.
    canvas.arrowX2 = leftSingle ? -d + 50 : -d - At(canvas.pondWidth, stage, pond - 1) / 3 + 60;
  } else if (kind == 2) {
    canvas.arrowX1 = 30;
    canvas.arrowX2 = leftSingle ? -d + At(canvas.pondWidth, stage, pond) / 3 + 50 : -d;
  }
}

}  // namespace engine
