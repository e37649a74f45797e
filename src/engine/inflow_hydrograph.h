#pragma once
namespace engine {
// Inflow hydrograph of the current pond: runoff by the inflow formula, less the infiltration of
// the catchment's facilities, plus the upstream inflow of a collecting pond.
void BuildPondInflowHydrograph();
// The runoff of the pond's own catchment at routing step `step`, 0 outside its series. The
// channel inflow of a lateral-overflow pond is entered at its own pitch, so there it is the
// entered series at that step's time, as the routing interpolates it.
double PondOwnRunoffAtStep(long s, long c, long step);
}  // namespace engine
