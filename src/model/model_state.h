#pragma once
// Scalars of the data model shared by every screen, calculation and report.
#include "platform/runtime/vb_types.h"

namespace model {

// Why the main window was left and what its next activation does (0, 100, 14, 11, 12, 4-18, 81, 82).
extern vb::Integer CalcContext;
// Active calculation group 1-13 and its sub-kind.
extern vb::Integer CalcGroupKind;
extern vb::Integer CalcGroupSubKind;
// The time step, the reserved values and the special criteria of the current data, declared from
// the one list of the globals that reading a data file may set.
#define MODEL_STATE_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"
// 0 no error, 1 a reading or calculation stopped, 2 data refused by their content.
extern vb::Integer DataErrorState;
// Hand-over between modal screens and the main window.
extern vb::Integer SkipNextRefresh;
extern vb::Integer PrintRequest;
extern vb::Integer PrintPart;
// The per-user data folder; settings and work file paths are built from it.
extern vb::String DataFolder;
// 1 while an all-data file older than 3.1 is read pond by pond.
extern vb::Integer ReadingOldProjectPonds;
// 1 after the current screen has run its calculation.
extern vb::Integer CalcExecuted;
// 1 after the pond calculation was refused or stopped, until one goes through: the results in
// memory then belong to other inputs, and the result pages and the report say 未計算 instead.
extern vb::Integer CalcResultsWithdrawn;
// The flood name written in the first line of a hydrograph file.
extern vb::String HydroFloodName;

// The step of a fresh program, and of a whole file read whose bodies carry none.
inline constexpr vb::Single kFreshTimeStepMinutes = 10;

// True for a time step the step field accepts: 0.1 to 0.9 in tenths, or whole minutes from 1 to
// 99999 (five digits). A step read from a file is checked with it before it is used.
bool TimeStepFieldAccepts(vb::Single step);

}  // namespace model
