#pragma once
// The per-pond arrays of the data model, declared from the one list in pond_arrays.def, and the
// procedures that dimension them.
#include "model/pond_grid.h"
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Fixed further bounds of the per-pond arrays.
inline constexpr long kFacilitySlots = 11;  // slot 11 is the spillway
inline constexpr long kSectionCases = 5;    // assumed outlet-section cases
inline constexpr long kCatchmentRows = 10;
inline constexpr long kLevelTableRows = 100;   // entered and working level-area-volume tables
inline constexpr long kRouteTableRows = 150;   // routing level table
inline constexpr long kRrlTableRows = 50;      // modified RRL tables
inline constexpr long kInflowTankRows = 100;   // inflow tank of a two-tank pond

// Bounds set by the dimensioning itself: lateral-overflow channel sets, calculation sections and
// stage-discharge rows; entered channel sets and sections (200 sections in mode TARVO2, else 1).
extern long LateralSetBound;
extern long LateralSectionBound;
extern long LateralHqRowBound;
extern long ChannelSetBound;
extern long ChannelSectionBound;

#define POND_ARRAY_STORAGE extern
#include "model/pond_array_declarations.inc"

// Dimensions every per-pond array for StageCount and MaxColumns (all values of all ponds are
// lost); the conditional groups only when DesignMode, RiverLevelConsidered and InflowFormula say.
void DimensionPondArrays();
// Dimensions the river-condition arrays again (project-file reader, river block present).
void DimensionRiverArrays();

// How pond (s, c) treats its circular orifices (1 as the square of equal area, 2 as circles): the
// data's CircularOrifice, except that a pond discharging against the river by a formula with no
// circular case (all but the submerged-orifice one) converts its circles. CircularOrifice itself
// stays the user's choice: one pond's river never changes another pond's outlets.
vb::Integer PondCircularOrifice(long s, long c);
// The same for the pond being computed or printed (CurrentStage, CurrentColumn).
vb::Integer CurrentCircularOrifice();
// True when pond (s, c) must convert its circles whatever CircularOrifice says.
bool PondRiverConvertsCircles(long s, long c);
// True for a lateral-overflow pond (design kinds 11 to 13) of mode TARVO2.
bool IsLateralPond(long s, long c);

// A copy of every per-pond array and the bounds that go with them, so a refused file can leave
// the data in memory exactly as they were.
struct PondArraysSnapshot;
class PondArraysBackup {
 public:
  PondArraysBackup();  // takes the copy
  ~PondArraysBackup();
  PondArraysBackup(const PondArraysBackup&) = delete;
  PondArraysBackup& operator=(const PondArraysBackup&) = delete;
  void Restore() const;  // puts every array back as it was when the copy was taken

 private:
  PondArraysSnapshot* snapshot_;
};

// Number of arrays in the list (for tests of the list itself).
int PondArrayCount();

}  // namespace model
