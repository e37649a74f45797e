// Definitions of driver_standins.h; each goes when its owner defines it.
#include "engine/driver_standins.h"

#include <cmath>

namespace model {

vb::Integer AutoHydroOption = 1;
vb::Integer CurrentCase = 0;
vb::Integer DischargeAccuracy = 0;
vb::Integer AreaAccuracy = 0;
vb::Integer LevelTablePrintPitch = 0;
vb::Single DischargeRoundScale = 10000, RunoffRoundScale = 10000, AreaRoundScale = 1000;
vb::String DischargeFormat = "###0.0000", LevelFormat = "###0.000", AreaFormat = "##0.000",
           AreaFormatWide = "###0.000";
vb::Integer NetworkHasMultiCasePonds = 2;
vb::Integer PrintContentFormOpened = 0;
vb::Single PrintResultMinutes = 0;
vb::Integer CalcExecuted = 0;
vb::String DataFileName;
vb::String HydroFloodName;
vb::Integer ReportGraphKind = 0;
vb::Single RoutePitchMinutes = 0;
vb::Single RainEndMinutes = 0;
vb::Array<vb::Double, 3> RouteOutflowItems;
vb::Array<vb::Double, 2> RouteLevelSeries;

}  // namespace model

namespace engine {

vb::Array<vb::Double, 4> PondRoutedOutflow;
vb::Array<vb::Integer, 2> PondInflowPeakStep;
vb::Array<vb::Integer, 2> PondHasTreatedRows;
vb::Array<vb::Single, 2> PondRainStepMinutes;
vb::Array<vb::Double, 3> PondCatchmentInfiltration;
vb::Long RainRunoffEndStep = 0;
vb::Single RecordedRainMinutes = 0;

vb::Integer IsNotMultipleOfStep(vb::Single value, vb::Single step) {
  if (!(step > 0)) return 0;
  const float q = value / step;
  return q != std::floor(q) ? 1 : 0;
}

}  // namespace engine
