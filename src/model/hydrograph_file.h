#pragma once
// The hydrograph file ("hdg") of the first-stage pond of the current column: flood name, value
// count and time step on the first line, then one flow value per line.
#include "platform/runtime/vb_types.h"

namespace model {

// Time step (minutes) stored in the hydrograph file read last, 0 before any read; declared from
// the one list of the globals a data file may set.
#define HYDROGRAPH_FILE_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"

// Reads the hydrograph file named by PondFileNames(1, CurrentColumn) (extension replaced by
// "hdg") as the pond's given hydrograph. The values are taken at the calculation time step; a
// file written at another step is read all the same, after a warning. A file whose count is
// negative or beyond the calculation's steps, whose step is positive but not one the step field
// takes, or that cannot be read, is refused with the message and changes nothing. Returns true when the hydrograph was read; an empty path or a name
// without a period does nothing and returns false.
bool ReadHydrographFile();
// Writes the given hydrograph of cell (1, CurrentColumn) beside PondFileNames(1, c), under its
// name as given. A failed write raises the error and leaves the old file.
void WriteInputHydrographFile();

inline constexpr const char* kNotHydrographData = "流出ハイドロデータではありません";

}  // namespace model
