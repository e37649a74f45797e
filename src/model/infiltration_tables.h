#pragma once
// Data of the two infiltration reports: the unit design infiltration tables (facility type 1-6 ×
// infiltration position 1-5) and the facility-scale data of a large area by district. No screen
// fills them yet; they read 0 and empty texts until something does.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Types: 1 trench, 2 cylindrical masu, 3 rectangular or square masu, 4 large facility,
// 5 infiltration pond, 6 permeable pavement. (type, position), 1-based.
extern vb::Array<vb::Single, 2> UnitInfilQo, UnitInfilPermeability, UnitInfilSpecificInfiltration,
    UnitInfilGroundwaterCoef, UnitInfilCloggingCoef, UnitInfilUnitStorage, UnitInfilBodyStorage, UnitInfilVoidStorage,
    UnitInfilVoidRatio, UnitInfilPipeDiameter, UnitInfilInnerDepth, UnitInfilWidth, UnitInfilLength, UnitInfilDepth;
extern vb::Array<vb::String, 2> UnitInfilFormulaLine1, UnitInfilFormulaLine2, UnitInfilFormulaLine3,
    UnitInfilFormulaLine4;
// Empties every unit table at its full size.
void ClearUnitInfiltrationTables();

// Districts 1-20 of the facility-scale report.
constexpr int kInfilScaleDistricts = 20;
extern vb::Double InfilScaleTarget;
extern vb::Integer InfilScaleDistrictCount;
extern vb::Array<vb::String, 1> InfilScaleDistrictName;
extern vb::Array<vb::Double, 1> InfilScaleAreaUntreated, InfilScaleAreaTreated, InfilScaleTrenchLength,
    InfilScaleMasuCount, InfilScalePavementArea, InfilScaleTrenchQo, InfilScaleMasuQo, InfilScalePavementQo,
    InfilScaleDesignInfiltration;
extern vb::Double InfilScaleAreaTotal, InfilScaleAreaUntreatedTotal, InfilScaleAreaTreatedTotal,
    InfilScaleTrenchLengthTotal, InfilScaleMasuCountTotal, InfilScalePavementAreaTotal,
    InfilScaleDesignInfiltrationTotal, InfilScaleIntensity;
void ClearInfiltrationScaleData();

}  // namespace model
