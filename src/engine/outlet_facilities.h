#pragma once
// The outlet facilities of the current pond as the facility screen edits them: slot insert and
// delete, clearing, the whole-input check before the level table, and the inlet tool's defaults.
#include <string>
#include <vector>

#include "engine/engine_model.h"

namespace engine {

inline constexpr Integer kOutletFacilityLimit = 10;
inline constexpr Integer kSpillwaySlot = 11;

// A lateral-overflow pond: design kind 11 or 12 in mode TARVO2.
bool IsLateralPond();

// Inserts an empty slot at GridCurrentRow or deletes that slot, moving every field of every case;
// false (nothing changed) below the last facility, at 10 facilities for an insert or none for a
// delete. A row of 0 is taken as 1.
bool InsertOutletSlot();
bool DeleteOutletSlot();

// The current pond's hydrograph-output choices go by the routing's items: the facilities 1 to n,
// then the spillway (n + 1) and the peak cut (n + 2). A facility inserted at r (or deleted from r)
// moves the choices of the items from r on with their rows; the new facility's choice is unset,
// which the calculation and the output screen take as the default of its kind.
void InsertHydroOutputItem(Integer r);
void RemoveHydroOutputItem(Integer r);
// The facility count set to n, facilities added or dropped at the end, the spillway's and the
// peak cut's choices moving to their new items.
void SetOutletCount(Integer n);

// Copies slot from to slot to: the sill and every field of every case.
void MoveOutletSlot(Integer from, Integer to);
// Empties slot j in every case (sill, name, shape and every value).
void EmptyOutletSlot(Integer j);
// Empties all eleven slots; the counts stay.
void ClearOutletFacilities();

struct OutletCheckResult {
  enum class Kind {
    Pass,         // leave for the level table
    Refused,      // message (two lines) refused the input; empty message: already shown by the field
    FieldFaults,  // message lists the faulty fields or cases
  };
  Kind kind = Kind::Pass;
  std::string message;
};

// The check of the next-screen button. Clears the values that each slot's shape does not use,
// sets the field flags, CaseIncompleteList and OutletCheckSummary, and SuppressFieldChecks (1 after
// a refusal, 0 when it passes).
OutletCheckResult CheckOutletInput();

// The checks of a lateral-overflow pond with outlets: the spillway sill against the channel's HWL
// and, when asked, the first orifice's sill against the river bed (rounded to three decimals);
// the refusal, or "" when they pass.
std::string LateralOutletRefusal(bool checkRiverBed);

// Message lines of the facility count, shared with the count field.
inline constexpr const char* kOutletCountMessage = "放流施設数は\r\n１～１0の整数値を入力のこと";

// Slot shown on grid row (from 0): the facilities first, the spillway on every row below them.
Integer OutletSlotOfRow(Integer row);

// Empty names of the facilities in use and of the spillway in case k get their default names.
void SetDefaultFacilityNames(Integer k);
// What every cell commit puts right first: the height of a rectangular spillway (9.9 where it
// is 0 or 10 and more, in every case) and the default names of the case on screen.
void ApplyOutletCommitDefaults();

// A shape code typed into the grid: the code to store and, when refused, the message (the
// stored code is then 1). The message has three lines when the cell is committed by Enter and
// two when it is left; text beyond the Integer range is refused as well.
struct OutletShapeEntry {
  Integer code = 1;
  std::string refusal;
};
OutletShapeEntry EnterOutletShape(Double typed, bool leavingCell);

// The C1 codes of the Mie-prefecture formula are refused unless that formula is chosen; "" passes.
std::string OutletC1Refusal(Double c1);
inline constexpr Double kDefaultC1 = 0.6;

// The value behind a cell of the outlet grid (row from 0, column 1-9) in the case on screen,
// from its text as pasted or typed: the leading number (0 when there is none), the name as it
// stands. A shape text beyond the Integer range stores 1 and returns the shape message; "" else.
std::string StoreOutletGridText(Integer row, Integer col, const std::string& text);
// Clears the value behind a cell (0, or an empty name), as a cut does.
void ClearOutletGridValue(Integer row, Integer col);

// Fills the inlet-section tool's inputs that are still 0 from the facilities.
void FillInletToolDefaults();

}  // namespace engine
