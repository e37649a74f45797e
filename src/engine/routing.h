#pragma once
// The routing procedures of one pond and one assumed case, and their dispatcher.
#include <functional>

#include "engine/routing_globals.h"
#include "platform/runtime/step_arithmetic.h"

namespace engine {

// Direct routing of a single pond (exact outlet discharges at every step).
void RouteSinglePondDirect(const ProgressCallback& progress);
// Routing with the level-discharge-storage table of the case (built first).
void RoutePondByStorageTable(const ProgressCallback& progress);
// Two-tank pond: inflow tank and regulating pond joined by an overflow weir.
void RouteTwoTankPond(const ProgressCallback& progress);

// Discharges of tank t (1 inflow tank, 2 regulating pond) of a two-tank pond at step i at the
// levels in RouteLevelSeries(i, 1) and (i, 2); merged 1 while the tanks are joined.
void ComputeTwoTankOutletDischargesPerStep(Long i, Integer t, Integer merged);

// The last step up to N whose inflow to pond (s, c) is not 0; 0 when there is none. A pond
// drained after the rain ends its run only past it: the runoff's recession still arrives.
long LastStepWithInflow(int s, int c, long N);

// Builds the level-discharge-storage table of the current pond and case.
void BuildLevelDischargeStorageTable();

// River level at the discharge point for every step of the current pond.
void ComputeRiverLevelSeries();

using vb::IsNotMultipleOfStep;

// The procedures of the neighbouring subsystems the dispatcher calls; the calculation driver,
// the lateral-overflow calculation and the main window install them.
struct DispatchHooks {
  std::function<void()> preparePondRoutingInputs;
  std::function<void()> preparePondStorageArrays;
  std::function<void()> showPondOutletCaption;    // trial caption of the automatic design
  std::function<void(bool)> setBusyVisible;       // the "計算中" label
  std::function<void(const ProgressCallback&)> routeLateralOverflowPondDirect;
  std::function<void(const ProgressCallback&)> routeLateralOverflowPondTable;
  std::function<String()> sideWeirCrestRemark;
  std::function<void()> closeDataChannel;         // file channel 1 left open
};
DispatchHooks& RoutingHooks();

// Routes the current pond for CurrentCase. runMode 0 is the automatic-design run; captionFlag 1
// when the design search calls.
void DispatchPondRouting(Integer runMode, const ProgressCallback& progress, Integer captionFlag);

}  // namespace engine
