#pragma once
namespace engine {
// Inflow hydrograph of the current pond: runoff by the inflow formula, less the infiltration of
// the catchment's facilities, plus the upstream inflow of a collecting pond.
void BuildPondInflowHydrograph();
}  // namespace engine
