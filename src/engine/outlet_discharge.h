#pragma once
// Discharge of one outlet at a water level for a chosen flow regime, and the Mie-prefecture
// orifice coefficient.
#include "engine/routing_globals.h"

namespace engine {

// The data of one working facility that the formulas read, taken from the per-pond arrays once per
// routing run so that the per-step evaluation reads plain memory.
struct OutletRecord {
  Integer type = 0;
  Single width = 0;   // B; diameter of a circle
  Single height = 0;  // D
  Single c2 = 0;
  Double c1 = 0;      // C1, pump capacity, constant rate, bottom area, masu length
  Single slope = 0;   // D2 of a two-height orifice, side slope of a trapezoid
  Single length = 0;  // trench length or masu count
  Single groundwater = 0, clogging = 0;
  Long faces = 0, extraHead = 0;
  Double pipeLength = 0;
  Single roughness = 0, inflowLoss = 0;
  Double sill = 0;    // section sill of the case
};

// What the evaluation reads of the pond besides the facility.
struct OutletPondRecord {
  Double lowestSill = 0;     // S1
  Double overflowLevel = 0;  // Ho
  Double overflowLength = 0; // Lo
};

// Fills a record from the working arrays of the current pond for facility j of case k.
OutletRecord LoadOutletRecord(int j, int k);
OutletPondRecord LoadOutletPondRecord(int k);

// Whether the facility takes the Mie-prefecture formulas: its C1 carries 9.0 or more under them.
inline bool MieMarked(const OutletRecord& f) { return f.c1 >= 9.0 && MieFlowFormula == 1; }

// The formulas with their inputs given: facility f at relative level h in regime `regime` over the
// relative sill s, as a circle where `circle` (read only where f is not Mie-marked); keep where the
// formula does not apply.
Single OutletFormula(const OutletRecord& f, const OutletPondRecord& p, int regime, double h, double s, bool circle,
                     Single keep);

// The formula core: the discharge of facility f at the relative level OutletRegimeLevel in regime
// OutletRegime, reading OutletSillRel; leaves OutletDischargeResult (unchanged where the formula
// does not apply).
void EvaluateOutletCore(const OutletRecord& f, const OutletPondRecord& p, Integer type);

// Mie-prefecture coefficient for the head (level - sill) over the opening height D.
Single MieCoefficient(double level, double sill, Single height, Double c1);

// The procedures as the other modules call them: facility LoopIndex of CurrentCase of the
// current pond.
void EvaluateOutletDischargeAtLevel(Integer type);
Single ComputeMieOrificeCoefficient(Double level, Double sill, Integer facility);

// The inflow tank's counterpart: row LoopIndex of case 1 of the two-tank arrays.
void EvaluateTwoTankOutletDischarge(Integer type);
OutletRecord LoadTwoTankOutletRecord(int j);
OutletPondRecord LoadTwoTankPondRecord();

// Evaluates f at relative level x in regime r (sets the regime scalars) and returns the result.
inline double EvaluateAt(const OutletRecord& f, const OutletPondRecord& p, Integer type, int r, double x) {
  OutletRegime = static_cast<Integer>(r);
  OutletRegimeLevel = x;
  EvaluateOutletCore(f, p, type);
  return OutletDischargeResult;
}

}  // namespace engine
