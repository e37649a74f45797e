#pragma once
// The quantity columns 1-35 of the infiltration-facility grid: heading, mask, the array element
// behind each and the facility types that use it. Several columns share one element (the widths of
// every type are PondOutletWidth), so a value belongs to the facility whatever column shows it.
#include <string>

#include "engine/engine_model.h"

namespace engine {

inline constexpr int kFacilityGridCols = 36;  // column 0 holds the position
inline constexpr int kFacilityGridRows = 14;  // three heading rows, ten facilities and the spillway
inline constexpr int kFacilityFirstRow = 3;
inline constexpr int kFacilityTypeCol = 3;
inline constexpr int kFacilityFacesCol = 33;

enum class FacilityQuantity {
  None,
  Sill,          // PondSillHeight, one per slot (Double)
  Name,          // PondFacilityName
  Type,          // PondOutletType, shown by the type list
  Width,         // PondOutletWidth
  Height,        // PondOutletHeight
  Slope,         // PondOutletSlope: DL2, side slope, porosity
  Coef,          // PondFacilityCoef (Double): C1, Qo, S1, L
  C2,            // PondOutletC2: C2, ko
  Length,        // PondOutletLength: trench L, masu N, S2
  Faces,         // PondOutletInfilFaces, shown by the faces list
  Groundwater,   // PondOutletGroundwaterCoef
  Clogging,      // PondOutletCloggingCoef
};

struct FacilityColumn {
  const char* heading;
  FacilityQuantity quantity;
  const char* mask;   // "" for the text columns
  const char* types;  // type codes that use the column, comma-separated; "all" for 1-3
};

// Index 0 is the position column.
const FacilityColumn& FacilityGridColumn(int col);
// True when type code `type` uses column `col` (the heading cells marked for the facility).
bool FacilityTypeUsesColumn(Integer type, int col);
// True for the Single elements (a typed value must fit a Single).
bool FacilityColumnIsSingle(int col);

// Slot of grid position p: the facilities 1..PondOutletCount, the spillway (11) after them.
Integer FacilitySlotOfPosition(Integer position);

// The value of a quantity of slot j in section k (the sill has no section), and its store
// converted to the element type; 0 and nothing for the text quantities.
Double FacilityValue(FacilityQuantity q, Integer j, Integer k);
void StoreFacilityValue(FacilityQuantity q, Integer j, Integer k, Double value);
bool FacilityQuantityIsSingle(FacilityQuantity q);

// The numeric value behind a column for slot j, section k (0 for the text columns).
Double FacilityColumnValue(Integer j, Integer k, int col);
// Stores a number into the element behind a numeric column (converted to its element type).
void StoreFacilityColumnValue(Integer j, Integer k, int col, Double value);
// The value of a numeric column through its mask.
std::string FacilityColumnText(Integer j, Integer k, int col);

}  // namespace engine
