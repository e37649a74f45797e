#pragma once
// Shared values the calculation driver reads or writes whose owners (the routing engine and the
// project data model) have not declared them yet. Each goes, with its definition in
// driver_standins.cpp, as soon as its owner declares it.
#include <functional>

#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Calculation settings.
extern vb::Integer AutoHydroOption;     // 1 automatic hand-over of hydrographs, 2 not
extern vb::Integer CurrentCase;
extern vb::Integer DischargeAccuracy;   // 1 four decimals, other three
extern vb::Integer AreaAccuracy;
extern vb::Integer LevelTablePrintPitch;
extern vb::Single DischargeRoundScale, RunoffRoundScale, AreaRoundScale;
extern vb::String DischargeFormat, LevelFormat, AreaFormat, AreaFormatWide;
extern vb::Integer NetworkHasMultiCasePonds;  // 1 several stages and a pond with several cases
extern vb::Integer PrintContentFormOpened;
extern vb::Single PrintResultMinutes;
extern vb::Integer CalcExecuted;
extern vb::String DataFileName;
extern vb::String HydroFloodName;
extern vb::Integer ReportGraphKind;
extern vb::Single RoutePitchMinutes;  // minutes per step of the routed hydrograph
extern vb::Single RainEndMinutes;     // rain duration in minutes of the pond being calculated

// Routing results of the pond routed last.
extern vb::Array<vb::Double, 3> RouteOutflowItems;  // (item, step, case)
extern vb::Array<vb::Double, 2> RouteLevelSeries;   // (step, case)

}  // namespace model

namespace engine {

using ProgressCallback = std::function<void(int)>;

extern vb::Array<vb::Double, 4> PondRoutedOutflow;          // (stage, column, kind 1-3, step)
extern vb::Array<vb::Integer, 2> PondInflowPeakStep;        // (stage, column)
extern vb::Array<vb::Integer, 2> PondHasTreatedRows;        // (stage, column)
extern vb::Array<vb::Single, 2> PondRainStepMinutes;        // (stage, column)
extern vb::Array<vb::Double, 3> PondCatchmentInfiltration;  // (stage, column, step)
extern vb::Long RainRunoffEndStep;
extern vb::Single RecordedRainMinutes;

// 1 when step > 0 and value / step, in single precision, is not a whole number.
vb::Integer IsNotMultipleOfStep(vb::Single value, vb::Single step);

}  // namespace engine
