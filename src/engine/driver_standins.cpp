// Definitions of driver_standins.h; each goes when its owner defines it.
#include "engine/driver_standins.h"

namespace model {

vb::Integer PrintContentFormOpened = 0;
vb::Single PrintResultMinutes = 0;
vb::Integer CalcExecuted = 0;
vb::String HydroFloodName;

}  // namespace model
