#pragma once
// The facility grid of the discharge and infiltration facility screen as data: which row shows
// which slot, which column shows which quantity of which type, the type list positions, the
// repairs the display stores back, the individual sheet's fields, cut, copy and paste of cells,
// and insertion and deletion of facilities. The screen only moves these texts into its controls.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_model.h"
#include "engine/facility_grid_columns.h"

namespace engine {

inline constexpr Long kFacilityGridFixedRows = 3;
inline constexpr Long kFacilityGridLastCol = kFacilityGridCols - 1;
inline constexpr Long kFacilityGridLastRow = kFacilityGridRows - 1;
inline constexpr Integer kFacilityTypeCount = 13;

// Type code of each list position, the list texts by position, the face texts by code - 1 and the
// sketch scale texts.
extern const Integer kTypeListCodes[kFacilityTypeCount];
extern const char* const kTypeListNames[kFacilityTypeCount];
extern const char* const kInfilFaceNames[5];
extern const char* const kSheetScaleNames[3];

// The list position of a type code; -1 outside 0-12.
Integer TypePositionOfCode(Integer code);

// Heading text of grid column 0-35 with its leading blanks, and the column widths in twips.
String FacilityGridHeading(Long col);
Long FacilityGridColWidth(Long col);

// The two type rules of a slot in case k: a spillway of code 0 or 1 becomes a rectangular weir, a
// code 0 without the Fuji-city criterion a rectangular orifice. Returns the list position, -1 for
// a code outside 0-12.
Integer NormaliseFacilityType(Integer slot, Integer k);

// Whether a type 0-12 shows column col (1-35): columns 1-3 and its own ones.
bool FacilityTypeShowsColumn(Integer type, Long col);
// Columns 4-35 a type shows, ascending (none outside 0-12).
std::vector<Long> FacilityTypeColumns(Integer type);
// Number mask of a column for a type ("" for the text columns 2, 3 and 33).
const char* FacilityColumnMask(Long col, Integer type);

// A quantity of slot j in case k under a mask, in the array's own precision; the name as stored,
// "" for type and faces.
String FacilityQuantityText(FacilityQuantity q, Integer j, Integer k, const char* mask);

// The lists the screen fills by layout; a position the layout does not list has an empty name.
struct FacilityLists {
  std::array<String, kFacilityTypeCount> typeNames;
  Integer typeLast = 12;
  std::array<String, 5> faceNames;
  static FacilityLists Full();  // every position and face listed
};

// The range the display keeps a quantity of a facility type in: a value outside it is replaced
// by the replacement when the row is drawn. An unbounded quantity holds every value.
struct FacilityBound {
  bool bounded = false;
  Double lo = 0;
  bool loIncluded = false;
  Double hi = 0;
  bool hiIncluded = false;
  bool hasHi = false;
  Double replacement = 0;
  bool Holds(Double v) const;
  std::string Text() const;  // "0より大きく10以下"
};
FacilityBound FacilityValueBound(Integer type, FacilityQuantity q);
// The message a number typed or pasted into column col of a facility of type `type` is refused
// with, "" when the cell takes it: C1's Mie-prefecture codes, and a value the display would
// replace (the replacement itself is taken: it is what the row shows anyway).
std::string FacilityCellRefusal(Integer type, Long col, Double value);

// The repairs the display stores before it shows slot j of case k: the default name, the type
// rules, the type's plausibility corrections, a pump stop level raised to the sill and the face
// code. drawn is false for a code outside 0-12 (only name and type rules applied then).
struct FacilityRowRepair {
  bool drawn = false;
  bool pumpStopRaised = false;
};
FacilityRowRepair RepairFacilityRow(Integer j, Integer k);
inline constexpr const char* kPumpStopRaisedMessage = "ポンプ停止水位≧ポンプ敷高です。ポンプ敷高に変更します";

// The texts of columns 0-35 of the row of slot j in case k (column 0 left empty): the type's
// columns formatted, every other column empty; a code outside 0-12 leaves every column empty.
std::array<String, kFacilityGridCols> FacilityRowTexts(Integer j, Integer k, const FacilityLists& lists);

// The drop-down list of the faces column for a type with faces ("" for the others).
String FacilityFaceComboList(Integer type, const FacilityLists& lists);

// Fields of the individual sheet of a type, in the order they are filled: the Text number, the
// quantity it shows and its mask (the name field has none).
struct FacilitySheetField {
  Integer text;
  FacilityQuantity q;
  const char* mask;
};
const std::vector<FacilitySheetField>& FacilitySheetFields(Integer type);
// Types whose sheet shows the influence coefficients (5, 9-12) and the faces (5, 10-12).
bool FacilityTypeHasInfluence(Integer type);
bool FacilityTypeHasFaces(Integer type);
// The sheet's repairs of slot j in case k: influence coefficients of 0 become 0.9, a face code of
// 0 or above the type's limit becomes 1. Returns the face option to select (1-5), 0 for none.
Integer RepairSheetInfiltrationValues(Integer j, Integer k);

// The grid's cell texts, [row][col].
using FacilityGridTexts = std::array<std::array<String, kFacilityGridCols>, kFacilityGridRows>;

// Whether a block of cells may be copied or cut: not from the number column or the heading rows.
bool FacilityBlockCopyable(Long c1, Long c2, Long r1, Long r2);
// Empties the cells and resets, in case OutletScreenCase, the quantities that the row's type shows
// in them (a cut of the type sets a rectangular orifice, of the faces code 0). Rows below the
// spillway row address no facility: only their texts go. False (nothing done) where the copy copies
// nothing.
bool CutFacilityGridCells(FacilityGridTexts& g, Long c1, Long c2, Long r1, Long r2);

struct FacilityPasteResult {
  enum class Kind { Ignored, Refused, Pasted };
  Kind kind = Kind::Ignored;
  String message;  // for Refused
  Long lastRow = 0, lastCol = 0;
};
// Pastes clipboard text at (r1, c1) and stores every pasted row back into the arrays of its slot
// by the row's type. Ignored: the number column, the heading rows, a start in or below the spillway
// row, a block that does not fit or ends below the spillway row, an empty text. Refused: a number
// beyond the Single range for a Single array (kBeyondSingleMessage), or a pasted number cellRefusal
// refuses (its message; it reads the text into value). Either way nothing changes.
// selectedSheetIndex is the type position the lookups start from and end at.
using FacilityCellReader = std::function<String(Integer type, Long col, const String& text, Double& value)>;
FacilityPasteResult PasteFacilityGridCells(FacilityGridTexts& g, Long c1, Long r1, const String& text,
                                           const FacilityLists& lists, Single& selectedSheetIndex,
                                           const FacilityCellReader& cellRefusal = {});

// Facility insertion and deletion at GridCurrentRow (0 taken as 1), every field of every case
// moved and blanked. Unchanged: the cursor below the spillway row; Refused: an insertion at ten
// facilities (kFacilityLimitMessage); Done otherwise (also a deletion on the spillway row, which
// deletes nothing).
enum class FacilityRowEdit { Unchanged, Refused, Done };
FacilityRowEdit InsertDeleteFacility(bool insert, bool remove);
inline constexpr const char* kFacilityLimitMessage = "放流施設は１０施設までです\r\nこれ以上追加できません";

}  // namespace engine
