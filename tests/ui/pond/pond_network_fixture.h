#pragma once
// A network of `stages` stages of one pond each, the current pond at (current, 1).
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"

namespace apptest {

inline void OnePondAStage(int stages, int current) {
  model::ResetPondGrid();
  model::StageCount = static_cast<vb::Single>(stages);
  for (int s = 1; s <= stages; ++s) model::StagePondCount(s) = 1;
  model::MaxColumns = 1;
  model::DimensionPondArrays();
  model::CurrentStage = current;
  model::CurrentColumn = 1;
}

}  // namespace apptest
