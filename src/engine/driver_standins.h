#pragma once
// Shared values the calculation driver reads or writes whose owners have not declared them yet,
// and the owners' headers of the others. Each stand-in goes, with its definition in
// driver_standins.cpp, as soon as its owner declares it.
#include "engine/model_pending.h"
#include "engine/routing.h"
#include "engine/routing_globals.h"
#include "model/case_selection.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Integer PrintContentFormOpened;
extern vb::Single PrintResultMinutes;
extern vb::Integer CalcExecuted;
extern vb::String HydroFloodName;

}  // namespace model
