/*
 * Gathers the model headers behind one include and brings the model and vb element type names into
 * engine, so engine code can use them unqualified.
 */
#pragma once
// The data-model globals the engine works on.
#include "model/model_state.h"
#include "model/print_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"

namespace engine {
using namespace model;
using namespace vb::element_types;
template <typename T, int R>
using VbArray = vb::Array<T, R>;
}  // namespace engine
