/*
 * Holds the tables of the two infiltration reports as globals, with one function for each group
 * that dimensions and empties it. Both functions also run once during static initialisation,
 * through the constant at the end. That constant has to stay below the table definitions, because
 * objects of one source file are initialised in the order they are defined, and a table
 * constructed after the call would lose its bounds.
 */
#include "model/infiltration_tables.h"

namespace model {

vb::Array<vb::Single, 2> UnitInfilQo, UnitInfilPermeability, UnitInfilSpecificInfiltration, UnitInfilGroundwaterCoef,
    UnitInfilCloggingCoef, UnitInfilUnitStorage, UnitInfilBodyStorage, UnitInfilVoidStorage, UnitInfilVoidRatio,
    UnitInfilPipeDiameter, UnitInfilInnerDepth, UnitInfilWidth, UnitInfilLength, UnitInfilDepth;
vb::Array<vb::String, 2> UnitInfilFormulaLine1, UnitInfilFormulaLine2, UnitInfilFormulaLine3, UnitInfilFormulaLine4;

vb::Double InfilScaleTarget = 0;
vb::Integer InfilScaleDistrictCount = 0;
vb::Array<vb::String, 1> InfilScaleDistrictName;
vb::Array<vb::Double, 1> InfilScaleAreaUntreated, InfilScaleAreaTreated, InfilScaleTrenchLength, InfilScaleMasuCount,
    InfilScalePavementArea, InfilScaleTrenchQo, InfilScaleMasuQo, InfilScalePavementQo, InfilScaleDesignInfiltration;
vb::Double InfilScaleAreaTotal = 0, InfilScaleAreaUntreatedTotal = 0, InfilScaleAreaTreatedTotal = 0,
           InfilScaleTrenchLengthTotal = 0, InfilScaleMasuCountTotal = 0, InfilScalePavementAreaTotal = 0,
           InfilScaleDesignInfiltrationTotal = 0, InfilScaleIntensity = 0;

void ClearUnitInfiltrationTables() {
  // The lists go by address, so that the tables themselves are dimensioned and not copies. A new
  // table of this group has to be added here, or it has no bounds when a report reads it.
  for (auto* a : {&UnitInfilQo, &UnitInfilPermeability, &UnitInfilSpecificInfiltration, &UnitInfilGroundwaterCoef,
                  &UnitInfilCloggingCoef, &UnitInfilUnitStorage, &UnitInfilBodyStorage, &UnitInfilVoidStorage,
                  &UnitInfilVoidRatio, &UnitInfilPipeDiameter, &UnitInfilInnerDepth, &UnitInfilWidth, &UnitInfilLength,
                  &UnitInfilDepth})
    a->ReDim(6, 5);
  for (auto* a : {&UnitInfilFormulaLine1, &UnitInfilFormulaLine2, &UnitInfilFormulaLine3, &UnitInfilFormulaLine4})
    a->ReDim(6, 5);
}

void ClearInfiltrationScaleData() {
  InfilScaleTarget = 0;
  InfilScaleDistrictCount = 0;
  // Sized by the full number of districts, not by InfilScaleDistrictCount, which is 0 at this
  // point.
  InfilScaleDistrictName.ReDim(kInfilScaleDistricts);
  for (auto* a : {&InfilScaleAreaUntreated, &InfilScaleAreaTreated, &InfilScaleTrenchLength, &InfilScaleMasuCount,
                  &InfilScalePavementArea, &InfilScaleTrenchQo, &InfilScaleMasuQo, &InfilScalePavementQo,
                  &InfilScaleDesignInfiltration})
    a->ReDim(kInfilScaleDistricts);
  // The totals are plain variables that nothing here derives from the district arrays, so they are
  // reset on their own.
  InfilScaleAreaTotal = InfilScaleAreaUntreatedTotal = InfilScaleAreaTreatedTotal = InfilScaleTrenchLengthTotal =
      InfilScaleMasuCountTotal = InfilScalePavementAreaTotal = InfilScaleDesignInfiltrationTotal =
          InfilScaleIntensity = 0;
}

namespace {
// Dimensioned from the start, so every reader finds its bounds.
const bool kDimensioned = (ClearUnitInfiltrationTables(), ClearInfiltrationScaleData(), true);
}  // namespace

}  // namespace model
