#pragma once
// The current pond's stage and column under the short names that index its arrays in the files
// working on it: `using namespace model::current_pond;`.
#include "model/pond_grid.h"

namespace model::current_pond {

inline long S() { return CurrentStage; }
inline long C() { return CurrentColumn; }

}  // namespace model::current_pond
