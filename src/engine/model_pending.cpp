#include "engine/model_pending.h"

namespace model {

vb::Integer DischargeAccuracy = 0;
vb::Single DischargeRoundScale = 10000, VolumeRoundScale = 10000, RunoffRoundScale = 10000;
vb::Double GraphMaxFlow = 0;
vb::Integer ReportGraphKind = 0;
vb::Integer NoOrificeOutlets = 0;
vb::Integer OutletScreenCase = 0;
vb::Single RoutePitchMinutes = 0;
vb::Single RainEndMinutes = 0;

vb::Array<vb::Double, 2> RouteStorageSeries, RouteAreaSeries, RouteLevelSeries;
vb::Array<vb::Double, 4> RouteTableValues;
vb::Array<vb::Double, 2> RouteTableLevelSeries;
vb::Array<vb::Double, 2> RouteTableStorageSeries;
vb::Array<vb::Double, 3> RouteOutflowItems;

}  // namespace model
