#pragma once
// Overflow over the weir between the inflow tank and the regulating pond of a two-tank pond, and
// the optional trapezoidal-weir coefficient file.
#include <string>

#include "engine/routing_globals.h"

namespace engine {

// Loads the side-weir coefficient set of a choice 1-4 (another choice leaves it as it is).
void LoadSideWeirCoefficientSet(int choice);

// Overflow per metre of a side weir in the regime its depths give (complete, incomplete or
// submerged), without sign: h1 the depth over the crest on the side the water comes from, h2 on
// the other side, headDifference the level difference; with allRegimes false only the complete
// form. mu is the complete-overflow coefficient, kept where the weir has no height.
double SideWeirRegimeDischarge(double h1, double h2, double headDifference, float weirHeight, bool allRegimes,
                               Single& mu);

// Discharge over the weir (m3/s; negative from the pond back into the inflow tank) for the
// inflow-tank level hA and the pond level hB; false when the discharge is too large to keep.
bool TrapezoidWeirDischarge(float hA, float hB, float hb, float hc, float length, int choice, float firstRouteLevel,
                            double& q);

// Writes PondInflowTankOverflowSeries(step i) of the current pond from RouteLevelSeries(i, 1)
// and (i, 2) (or (i - 1, 2) while the pond stands at or below its lowest sill).
void ComputeTrapezoidWeirOverflow(Long i);

// Reads "台形堰の流量係数.ini" in the program folder, once at start-up.
void LoadTrapezoidWeirCoefficients(const std::string& programFolder);

}  // namespace engine
