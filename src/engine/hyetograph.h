#pragma once
// Design rainfall hyetographs of the current pond and of its river catchment.
namespace engine {

void BuildPondDesignHyetograph();
void BuildRiverDesignHyetograph();
void BuildPondIshiguroHyetograph();
void BuildRiverIshiguroHyetograph();

}  // namespace engine
