#pragma once
namespace engine {
// Delays the outflows of the stage above the current (collecting) pond by their travel times and
// sums them into the upstream inflow of that stage.
void AddUpstreamHydrographs();
}  // namespace engine
