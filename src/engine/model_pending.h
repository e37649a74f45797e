#pragma once
// Data-model scalars and result arrays the engine needs that src/model does not declare yet:
// calculation settings and the routing result arrays of the pond routed last. When src/model
// declares one of them, the duplicate definition fails the link and the one here goes.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Integer DischargeAccuracy;    // 1 four decimals, 2 three
extern vb::Single DischargeRoundScale, VolumeRoundScale, RunoffRoundScale;
extern vb::Double GraphMaxFlow;
extern vb::Integer ReportGraphKind;
extern vb::Integer NoOrificeOutlets;     // 1 no orifice among the outlets, else 2
extern vb::Integer OutletScreenCase;
extern vb::Single RoutePitchMinutes;     // minutes per step of the routed hydrograph
extern vb::Single RainEndMinutes;        // rain duration in minutes

// Result arrays of the pond routed last.
extern vb::Array<vb::Double, 2> RouteStorageSeries, RouteAreaSeries, RouteLevelSeries;  // (step, case)
extern vb::Array<vb::Double, 4> RouteTableValues;        // (case, set, item, row)
extern vb::Array<vb::Double, 2> RouteTableLevelSeries;   // (case, row)
extern vb::Array<vb::Double, 2> RouteTableStorageSeries; // (case, row)
extern vb::Array<vb::Double, 3> RouteOutflowItems;       // (item, step, case)

}  // namespace model
