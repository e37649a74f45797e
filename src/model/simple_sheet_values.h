#pragma once
// What the simple-method sheets print beyond the volume calculation's results: the unit word of
// ti, the per-pitch option, the changed result time, the drainage time, the infiltration-treated
// rows of the on-site facility table, and the exponent texts the chapter printed first leaves for
// the chapter after it.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::String SimpleDurationUnitText;  // "　分" or "時間"
extern vb::Integer SimplePrintPerPitch;    // 1 the per-pitch table follows the sheet, 2 not
// 1 when the result time entered for a recalculation differs from the computed one; the computed
// one is kept in SimpleSavedTi. SimpleResultTime is the result time in use, as the sheet printed it.
extern vb::Integer SimpleLongResultTime;
extern vb::Double SimpleSavedTi;
extern vb::Double SimpleResultTime;
extern vb::Single SimpleDrainTimeMinutes;  // to 0.01 min, 0 when the formula gives less

// On-site infiltration rows (1 To 20): paving Q and area, Q×N per kind and in all (m³/hr), and
// the column totals.
extern vb::Array<vb::Double, 1> SimpleRowPavingQ, SimpleRowPavingArea;
extern vb::Array<vb::Double, 1> SimpleRowMasuInfil, SimpleRowTrenchInfil, SimpleRowPavingInfil, SimpleRowInfilTotal;
extern vb::Double SimpleMasuInfilTotal, SimpleTrenchInfilTotal, SimplePavingInfilTotal, SimpleInfilTotal;

// n/m and m/n as printed ("3/4", "4/3"), and the code-page bytes of n/m.
extern vb::String SimpleExponentText, SimpleInverseExponentText;
extern vb::Integer SimpleExponentTextBytes;

}  // namespace model
