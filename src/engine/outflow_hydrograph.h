#pragma once
#include "platform/runtime/vb_types.h"
namespace engine {
// Outflow hydrograph of the adopted case: handed to the next stage (writeFile 0) or written as a
// hydrograph file HydroOutputFileName (otherwise). fromCalc 1 when the calculation calls.
void WriteOutflowHydrographFile(vb::Integer fromCalc, vb::Integer writeFile, vb::Integer stage,
                                vb::Integer column);
void WriteTwoTankOutflowHydrographFile(vb::Integer fromCalc, vb::Integer writeFile,
                                       vb::Integer stage, vb::Integer column);
// A pond's hydrograph-output choices (PondHydroOutputItems) go by its entered rows, its routed
// items (RouteOutflowItems) by the order the case's level tables gave its outlets: the entered
// row of routed item `item` of case k, and the routed item of entered row `row` (both the item
// itself beyond the facilities and the spillway, or when the case was not ordered).
vb::Integer RowOfRoutedItem(vb::Integer s, vb::Integer c, vb::Integer item, vb::Integer k);
vb::Integer RoutedItemOfRow(vb::Integer s, vb::Integer c, vb::Integer row, vb::Integer k);
// The default hydrograph file name of a data file: its extension replaced by "hdg" ("name.hdg"
// when it has none; empty for an empty name).
vb::String DefaultHydrographFileName(const vb::String& dataFileName);
}  // namespace engine
