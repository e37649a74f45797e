// Definitions of driver_standins.h; each goes when its owner defines it.
#include "engine/driver_standins.h"

namespace model {

vb::Integer AreaAccuracy = 0;
vb::Single AreaRoundScale = 1000;
vb::String DischargeFormat = "###0.0000", LevelFormat = "###0.000", AreaFormat = "##0.000",
           AreaFormatWide = "###0.000";
vb::Integer PrintContentFormOpened = 0;
vb::Single PrintResultMinutes = 0;
vb::Integer CalcExecuted = 0;
vb::String HydroFloodName;

}  // namespace model
