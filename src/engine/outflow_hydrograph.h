#pragma once
#include "platform/runtime/vb_types.h"
namespace engine {
// Outflow hydrograph of the adopted case: handed to the next stage (writeFile 0) or written as a
// hydrograph file HydroOutputFileName (otherwise). fromCalc 1 when the calculation calls.
void WriteOutflowHydrographFile(vb::Integer fromCalc, vb::Integer writeFile, vb::Integer stage,
                                vb::Integer column);
void WriteTwoTankOutflowHydrographFile(vb::Integer fromCalc, vb::Integer writeFile,
                                       vb::Integer stage, vb::Integer column);
// The default hydrograph file name of a data file: its extension replaced by "hdg" ("name.hdg"
// when it has none; empty for an empty name).
vb::String DefaultHydrographFileName(const vb::String& dataFileName);
}  // namespace engine
