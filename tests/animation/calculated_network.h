#pragma once
// A calculated pond network for the animation window: every pond with a data file, a routing table
// reaching its top level and a result work file whose level fills and drains the pond over the run;
// and a lateral-overflow pond with its series in memory. DataFolder must hold a SystemData folder.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/result_work_file.h"

namespace animtest {

struct PondSetup {
  int position = 5;
  int tankKind = 1;
  double infiltration = 0;  // per step, 0 none
};

// Stages of ponds (each stage a list of ponds at their positions), calculated over steps steps of
// timeStep minutes. The level of pond k rises to its top and falls again.
inline bool CalculatedNetwork(const std::vector<std::vector<PondSetup>>& stages, long steps, float timeStep = 10,
                              float pitch = 10) {
  using namespace model;
  ResetPondGrid();
  DesignMode = 2;
  StageCount = static_cast<float>(stages.size());
  MaxColumns = 0;
  for (std::size_t s = 0; s < stages.size(); ++s) {
    StagePondCount(static_cast<long>(s + 1)) = static_cast<vb::Integer>(stages[s].size());
    MaxColumns = std::max<vb::Integer>(MaxColumns, static_cast<vb::Integer>(stages[s].size()));
  }
  DimensionPondArrays();
  TimeStepMinutes = timeStep;
  PrintPitchMinutes = pitch;
  // The rainfall of the final pond: blocks of 10 minutes peaking early.
  const long last = static_cast<long>(stages.size());
  RainStepCount = static_cast<vb::Integer>(std::min<long>(steps, 12));
  PondRainSeries.ReDim(last, std::max<long>(MaxColumns, 1), std::max<long>(RainStepCount, 1));
  engine::PondRainStepMinutes.ReDim(std::max<long>(last, 1), std::max<long>(MaxColumns, 1));
  engine::PondRainStepMinutes(last, 1) = 10;
  for (long i = 1; i <= RainStepCount; ++i) PondRainSeries(last, 1, i) = 37.2 * std::exp(-0.3 * (i - 3) * (i - 3));
  int k = 0;
  for (std::size_t si = 0; si < stages.size(); ++si) {
    for (std::size_t ci = 0; ci < stages[si].size(); ++ci, ++k) {
      const long s = static_cast<long>(si + 1), c = static_cast<long>(ci + 1);
      const PondSetup& setup = stages[si][ci];
      PondPositionOfIndex(s, c) = static_cast<vb::Integer>(setup.position);
      PondIndexAtPosition(s, setup.position) = static_cast<vb::Integer>(c);
      PondFileNames(s, c) = DataFolder + "/p" + std::to_string(s) + std::to_string(c) + ".dat";
      PondDesignKind(s, c) = 1;
      PondTankKind(s, c) = static_cast<vb::Integer>(setup.tankKind);
      PondCaseCount(s, c) = 1;
      PondOutletCount(s, c) = 1;
      PondStepCount(s, c) = steps;
      PondCaseEndStep(s, c, 1) = steps;
      PondHqvRowCount(s, c) = 3;
      const double bottom = 10 + k % 3;
      for (long r = 1; r <= 3; ++r) {
        PondRouteLevel(s, c, r) = bottom + (r - 1);
        PondRouteVolume(s, c, r) = 400.0 * (r - 1) * (1 + k % 2);
      }
      const double topLevel = bottom + 2;
      PondHfvInputRows(s, c) = 1;
      PondHfvLevel(s, c, 1) = static_cast<float>(topLevel);
      PondHfvRecalcRows(s, c) = 1;
      PondWorkLevel(s, c, 1) = topLevel;
      PondCalcSillHeight(s, c, 2) = bottom + 1.9;  // the overflow level, reached at the peak
      PondSideWeirCrestHeight(s, c) = static_cast<float>(bottom + 1);
      PondInflowTankLevel(s, c, 1, 1) = bottom;
      const long cases = setup.tankKind == 2 ? 2 : 1;
      CurrentStage = static_cast<vb::Integer>(s);
      CurrentColumn = static_cast<vb::Integer>(c);
      DataFileName = PondFileNames(s, c);
      RouteStorageSeries.ReDim(steps, cases);
      RouteAreaSeries.ReDim(steps, cases);
      RouteLevelSeries.ReDim(steps, cases);
      RouteTableValues.ReDim(cases, 2, 4, 4);
      RouteTableLevelSeries.ReDim(cases, 4);
      RouteTableStorageSeries.ReDim(cases, 4);
      RouteOutflowItems.ReDim(6, steps + 2, cases);
      for (long step = 1; step <= steps; ++step) {
        // up to the top at the middle of the run and down again
        const double phase = std::sin(3.14159265358979 * static_cast<double>(step - 1) / std::max<long>(steps - 1, 1));
        const double depth = 2.0 * phase;
        for (long j = 1; j <= cases; ++j) {
          const double d = setup.tankKind == 2 && j == 1 ? std::min(2.0, depth * 1.2) : depth;
          RouteLevelSeries(step, j) = bottom + d;
          RouteStorageSeries(step, j) = 400.0 * d * (1 + k % 2);
        }
        RouteOutflowItems(1, step, 1) = 0.1 * phase;
        RouteOutflowItems(5, step, 1) = setup.infiltration * phase;
        RouteOutflowItems(6, step, 1) = 0.1 * phase;
      }
      if (!SavePondResultWorkFile()) return false;
    }
  }
  CurrentStage = static_cast<vb::Integer>(last);
  CurrentColumn = 1;
  DataFileName = DataFolder + "/project.trv";
  CalcContext = 0;
  CalcGroupKind = 0;
  CalcGroupSubKind = 0;
  return true;
}

// One lateral-overflow pond beside its river, its series left in memory by the calculation: the
// river rises over the side weir (crest 11.5) and fills the pond, which drains through its gate.
inline void LateralPond(long steps) {
  using namespace model;
  ResetPondGrid();
  DesignMode = 1;
  StageCount = 1;
  StagePondCount(1) = 1;
  MaxColumns = 1;
  DimensionPondArrays();
  TimeStepMinutes = 10;
  PrintPitchMinutes = 10;
  PondPositionOfIndex(1, 1) = 5;
  PondIndexAtPosition(1, 5) = 1;
  PondFileNames(1, 1) = DataFolder + "/lateral.dat";
  PondTankKind(1, 1) = 1;
  PondCaseCount(1, 1) = 1;
  PondOutletCount(1, 1) = 1;
  PondHasOutlets(1, 1) = 1;
  PondDischargeToChannel(1, 1) = 1;
  PondStepCount(1, 1) = steps;
  PondCaseEndStep(1, 1, 1) = steps;
  PondHqvRowCount(1, 1) = 3;
  for (long r = 1; r <= 3; ++r) {
    PondRouteLevel(1, 1, r) = 10 + (r - 1);
    PondRouteVolume(1, 1, r) = 3000.0 * (r - 1);
  }
  PondHfvRecalcRows(1, 1) = 1;
  PondWorkLevel(1, 1, 1) = 12;
  PondRiverBedLevel(1, 1) = 9.5f;
  PondStartSectionRows.ReDim(1, 1, 1);
  PondStartSectionLevel.ReDim(1, 1, 1, 3);
  PondStartSectionRows(1, 1, 1) = 3;
  PondStartSectionLevel(1, 1, 1, 1) = 9.5f;
  PondStartSectionLevel(1, 1, 1, 2) = 11;
  PondStartSectionLevel(1, 1, 1, 3) = 12.5f;
  PondChannelHwl(1, 1) = 12;
  PondSideWeirCrestHeight(1, 1) = 11.5f;
  PondSillHeight(1, 1, 1) = 10;
  PondLevelSeries.ReDim(1, 1, steps);
  PondRiverLevelSeries.ReDim(1, 1, steps);
  RouteStorageSeries.ReDim(steps, 1);
  RouteOutflowItems.ReDim(6, steps + 2, 1);
  for (long step = 1; step <= steps; ++step) {
    const double phase = std::sin(3.14159265358979 * static_cast<double>(step - 1) / std::max<long>(steps - 1, 1));
    PondRiverLevelSeries(1, 1, step) = static_cast<float>(9.5 + 2.8 * phase);
    PondLevelSeries(1, 1, step) = static_cast<float>(10 + 1.9 * phase);
    RouteStorageSeries(step, 1) = 3000.0 * 1.9 * phase;
    RouteOutflowItems(6, step, 1) = step > steps / 2 ? 0.2 * phase : 0;
  }
  RainStepCount = 0;
  CurrentStage = 1;
  CurrentColumn = 1;
  DataFileName = DataFolder + "/project.trv";
}

}  // namespace animtest
