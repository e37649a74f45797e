#pragma once
// The one-pond network that routing tests and benchmarks start from. Free of GoogleTest so that
// the benchmarks share it; each caller sets what its routing needs beyond these pieces.
#include "engine/array_guard.h"
#include "engine/lateral_state.h"
#include "engine/routing.h"
#include "engine/routing_globals.h"
#include "model/pond_arrays.h"

namespace enginetest {

// The dispatcher's hooks as the program starts: the lateral-overflow routing only. A calculation
// adds the driver's preparation, which these tests' hand-set ponds do not go through.
inline void StartRoutingHooks() {
  engine::RoutingHooks() = engine::DispatchHooks{};
  engine::InstallLateralOverflowHooks();
}

// One stage of one pond with its arrays dimensioned (the river arrays too where asked), pond
// (1, 1) and case 1 current, no data error.
inline void DimensionOnePond(vb::Integer designMode, bool riverArrays) {
  using namespace engine;
  StageCount = 1;
  MaxColumns = 1;
  StagePondCount.ReDim(10);
  StagePondCount(1) = 1;
  DesignMode = designMode;
  RiverLevelConsidered = riverArrays ? 1 : 2;
  InflowFormula = 0;
  DimensionPondArrays();
  RiverLevelConsidered = 2;
  CurrentStage = 1;
  CurrentColumn = 1;
  CurrentCase = 1;
  DataErrorState = 0;
}

// The rules of a plain routing: rounding to 1/10000, the general standard without peak cut.
inline void PlainRoutingRules(vb::Integer circularOrifice) {
  using namespace engine;
  CutOffMultiple = 1;
  DischargeAccuracy = 1;
  DischargeRoundScale = 10000;
  RunoffRoundScale = 10000;
  VolumeRoundScale = 10000;
  MieFlowFormula = 0;
  FujiOutletCriterion = 0;
  GuidelineInfiltration = 1;
  CircularOrifice = circularOrifice;
  PeakCutMethod = 2;
  StorageMethod = 1;
}

// Pond (1, 1) is a plain storage pond.
inline void OnePondFacility() {
  using namespace engine;
  PondFacilityType.ReDim(10, 10);
  PondCombinedUse.ReDim(10, 10);
  PondFacilityType(1, 1) = 2;
  PondCombinedUse(1, 1) = 1;
}

// The record of pond (1, 1): one tank with outlets, no allowable discharge, `cases` assumed cases.
inline void OnePondRecord(vb::Integer cases, vb::Integer rainWaveform) {
  using namespace engine;
  PondDesignKind(1, 1) = 1;
  PondTankKind(1, 1) = 1;
  PondCaseCount(1, 1) = cases;
  PondHasOutlets(1, 1) = 1;
  PondRainWaveform(1, 1) = rainWaveform;
  PondAllowableDischarge(1, 1) = 100;
  PondPeakCutMethod(1, 1) = 2;
  PondDataVersion(1, 1) = 6.02f;
  PondDischargePitch(1, 1) = 0.1f;
  PondHvInputMethod(1, 1) = 1;
  PondRiverLevelEffect(1, 1) = 2;
}

// A pond's rational-formula catchment and storm: the merged intensity formula 5000/(t+40), runoff
// coefficient 0.9, a storage tank of the plain design kind.
inline void RationalCatchment(int s, int c, float arrival, float hours, vb::Integer waveform, double areaHa) {
  using namespace model;
  PondArrivalTime(s, c) = arrival;
  PondRainDurationHours(s, c) = hours;
  PondDurationChoice(s, c) = 1;
  PondRainWaveform(s, c) = waveform;
  PondTiUnitFactor(s, c) = 1;
  PondMergedFormulaA(s, c) = 5000;
  PondMergedFormulaB(s, c) = 40;
  PondExponentNMerged(s, c) = 1;
  PondExponentMMerged(s, c) = 1;
  PondRunoffCoef(s, c) = 0.9f;
  PondCatchmentArea(s, c) = areaHa;
  PondTankKind(s, c) = 1;
  PondDesignKind(s, c) = 1;
}

// An entered outlet of case 1 in `slot` and its working copy; the overflow slot 11 works after the
// pond's last outlet.
inline void SetPondOutlet(int s, int c, int slot, int type, double sill, float w, float h, double c1, float c2) {
  using namespace model;
  const int working = slot == 11 ? PondOutletCount(s, c) + 1 : slot;
  PondOutletType(s, c, slot, 1) = static_cast<vb::Integer>(type);
  PondOutletWidth(s, c, slot, 1) = w;
  PondOutletHeight(s, c, slot, 1) = h;
  PondFacilityCoef(s, c, slot, 1) = c1;
  PondOutletC2(s, c, slot, 1) = c2;
  PondSillHeight(s, c, slot) = sill;
  PondCalcSillHeight(s, c, working) = sill;
  PondCalcOutletType(s, c, working, 1) = static_cast<vb::Integer>(type);
}

}  // namespace enginetest
