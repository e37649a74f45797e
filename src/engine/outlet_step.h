#pragma once
#include <cstdint>
// Discharges of every outlet of a single pond at the trial level of one routing step, with the
// river-level effect, the special criteria and the trim of an outflow the pond cannot deliver.
#include <vector>

#include "engine/outlet_discharge.h"

namespace engine {

// Everything of the pond and its case that stays fixed during a routing run.
struct StepContext {
  int stage = 1, column = 1, caseNo = 1;
  int n = 0;                    // outlets; slot n + 1 is the spillway
  bool conv1 = true;            // GuidelineInfiltration = 1
  OutletRecord fac[12];         // slots 1 .. n + 1
  OutletPondRecord pond;
  double z1 = 0;                // lowest sill
  double overflowLevel = 0;     // Ho
  Integer spillwayAtFirstSill = 0;
  double capacity = 0;          // volume at the working table's top
  bool river = false;           // river level acts on the outlets
  int riverFormula = 0;
  bool peakCut = false;         // Kumamoto peak cut
  double qc = 0;
  bool kumamotoStorage = false;
  double dt = 0;                // minutes
  double drs = 10000, rrs = 10000;
  bool fuji = false;
  bool mie = false;
  bool circleOrifice = false;   // the pond's kind-2 orifices are circles (PondCircularOrifice = 2)
  // Facility levels over the lowest sill, rounded with the discharge scale (fixed for the run).
  struct Levels {
    double sill, crown, l12, l18, l12b, l18b, circleCrown, circle18, h3Base;
  } lv[12];
};

// The item slots of one step: index 0 unused, items 1 .. n + 5 with n at most 10.
constexpr int kItems = 17;

// Values of the step that the evaluation reads.
struct StepInputs {
  double H = 0;        // trial level
  double I1 = 0, I2 = 0;  // inflow of steps t - 1 and t
  double V1 = 0, V2 = 0;  // storage of step t - 1 and at the trial level
  double O1 = 0;       // total outflow of step t - 1
  double HR = 0;       // river level of step t
  Integer pondFull = 0;
  double deadStorage = 0;
};

// Builds the context of the current pond and case; stops the calculation on a time step that is
// not positive.
void BuildStepContext(StepContext& ctx);

// The facility discharges of one routing run, kept by trial level: the level search tries the
// same levels step after step. Only levels at which they depend on the level alone are kept:
// below the overflow level, with no river level, infiltration facility or two-height orifice
// among the outlets.
// Whether the discharges below the overflow level are those of the level alone: no river, and
// no outlet whose formula leaves a text or an earlier result behind.
bool DischargesOfLevelAlone(const StepContext& ctx);

class FacilityDischargeMemo {
 public:
  explicit FacilityDischargeMemo(const StepContext& ctx);
  // Items 1 .. n + 1 and their sums n + 2, n + 4, n + 5 at in.H, before the trim; the caller
  // clears them first and passes all kItems of them.
  void Compute(const StepContext& ctx, const StepInputs& in, double* items);
  // Whether the discharges below the overflow level are those of the level alone (and so kept).
  bool LevelOnly() const { return enabled_; }

 private:
  static constexpr int kBits = 13;
  static constexpr size_t kWidth = 17;  // the level and items 1 .. 16
  // The table is kept from routing to routing (a routing of a search is short, and clearing a
  // table of 1 MB each time cost more than its hits saved); a slot belongs to the memo whose
  // generation it carries, so a memo never reads what another one stored.
  struct Table {
    std::vector<double> entries;          // (slot, width)
    std::vector<std::uint32_t> stamps;    // the generation that stored the slot; 0: none
    std::uint32_t generation = 0;
  };
  static Table& SharedTable();
  bool enabled_ = false;
  std::uint32_t generation_ = 0;
  double* entries_ = nullptr;
  std::uint32_t* stamps_ = nullptr;
};

// Items 1 .. n + 1 and their sums n + 2, n + 4, n + 5 at the trial level, before the trim.
void ComputeFacilityDischarges(const StepContext& ctx, const StepInputs& in, double* items);

// Whether the river level acts on an outlet of this kind.
bool RiverActsOn(const StepContext& ctx, int kind);
// Whether the river at HR holds back water the pond at `level` would otherwise let out: an outlet
// the river acts on has its sill below both. A river at or below every such sill, or a pond at or
// below them, changes nothing the pond does.
bool RiverHoldsPond(const StepContext& ctx, double level, double HR);

// Trims an outflow that the pond cannot deliver from the step's storage and inflows.
void TrimUndeliverableOutflow(const StepContext& ctx, const StepInputs& in, double* items);
// Whether the trim can act in this step (an empty pond, an infiltration facility first, a pond at
// its dead storage); otherwise the step's outflow depends on the trial level alone.
bool OutflowMayBeTrimmed(const StepContext& ctx, const StepInputs& in);

// Whether every facility's discharge, rounded, never falls as the level rises below the overflow
// level: no river level, pumps, constant or infiltration outlets, Mie-marked or circular strip
// openings, negative sizes or coefficients, and transition bands that rise.
bool FacilityDischargesRiseWithLevel(const StepContext& ctx);

// Items 1 .. n + 5 of the step (index 0 unused); the caller clears them first. With a memo of the
// same run, facility discharges found before are taken from it.
void ComputeOutletStepCore(const StepContext& ctx, const StepInputs& in, double* items,
                           FacilityDischargeMemo* memo = nullptr);

// The procedure as the direct routing calls it: fills RouteOutflowItems(., t, CurrentCase).
void ComputeOutletDischargesPerStep(Long t);

// Discharge of an orifice or weir against the river level by RiverDischargeFormula (1 to 4).
// keep is returned where the formula gives no value; the levels are compared in one datum.
struct RiverLevels {
  double sillRel = 0;   // facility sill over the lowest sill, as the formula's heads use it
  double level12 = 0, level18 = 0;  // regime limits over the lowest sill
  double crown3 = 0, crown4 = 0;    // crown over the lowest sill for formulas 3 and 4
};
double RiverFormulaDischarge(int formula, const OutletRecord& f, bool circleAsCircle, double H, double HR,
                             double z1, const RiverLevels& lv, double keep, double roundT);

}  // namespace engine
