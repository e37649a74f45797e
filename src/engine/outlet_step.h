#pragma once
// Discharges of every outlet of a single pond at the trial level of one routing step, with the
// river-level effect, the special criteria and the trim of an outflow the pond cannot deliver.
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
  // Facility levels over the lowest sill, rounded with the discharge scale (fixed for the run).
  struct Levels {
    double sill, crown, l12, l18, l12b, l18b, circleCrown, circle18, h3Base;
  } lv[12];
};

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

// Items 1 .. n + 5 of the step (index 0 unused); the caller clears them first.
void ComputeOutletStepCore(const StepContext& ctx, const StepInputs& in, double* items);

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
