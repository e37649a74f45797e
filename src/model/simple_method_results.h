#pragma once
// Working values and results of the simple method's volume calculation (storage kinds and the
// infiltration pond alone). The input screen sets the recalculation items and the unit factor;
// the calculation writes the rest; the screen and the report only read them.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

inline constexpr long kSimpleCandidates = 2;

extern vb::Integer SimpleNoMaximum;         // 1 when the last search was refused with a message
extern vb::Single SimpleTiUnitFactor;       // minutes per unit of ti: 1 or 60
extern vb::Integer SimpleRecalcRc;          // 1 the entered rc is kept, 2 rc from Qc
// 1 while the results rest on an rc the user entered (rc値変更 あり): it stays the rc of every
// calculation until なし is chosen or other data are read. For the run only.
extern vb::Integer SimpleRcEntered;
extern vb::Integer SimpleRecalcTi;          // 1 evaluate at the entered ti, 2 at the maximum
extern vb::Integer SimpleTiChangeStarted;   // 1 once the user chose a ti recalculation
extern vb::Double SimpleRcc, SimpleFc;      // mm/hr, kinds with combined infiltration
extern vb::Double SimpleDurationTiUnits;    // T in the unit of ti
extern vb::Single SimpleRc;                 // mm/hr
extern vb::Single SimpleCutIntensity;       // C = rc/Z + Fc
extern vb::Single SimpleVolumeFactor;       // K = f·A/6
extern vb::Single SimpleInfilQ;             // infiltration pond: Q (m³/s)
extern vb::Double SimpleQuadA, SimpleQuadB, SimpleQuadC;
extern vb::Integer WorkStateFlag;           // 1 two roots, 2 a double root
extern vb::String SimpleRootSign;           // "+" or "-"
extern vb::Double SimpleVolume;             // whole m³ at the adopted ti
extern vb::Integer SimpleCandidateCount;    // 1 or 2
extern vb::Integer SimpleRecalcValueChoice; // the chosen candidate, 1 or 2
// Per candidate (1 To 2): root X, its sign, ti, volume and the volume as reported.
extern vb::Array<vb::Double, 1> SimpleCandidateRoot, SimpleCandidateTi, SimpleCandidateVolume,
    SimpleCandidateVolumeRounded;
extern vb::Array<vb::String, 1> SimpleCandidateSign;
// No candidate: a new input or a stopped calculation has no volume to show.
void ClearSimpleCandidates();
// The per-pitch volume table: its duration (min) and its row count.
extern vb::Single SimpleTableDurationMinutes;
extern vb::Integer SimplePitchRows;
// The per-pitch printing option (1 print, 2 not), its pitch PCH (min) and the volume at every
// pitch (1 To SimplePitchRows + 41; 0 no volume there).
extern vb::Integer SimplePrintPerPitch;
extern vb::Single SimplePitchMinutes;
extern vb::Array<vb::Double, 1> SimplePitchVolumes;
// The unit word of ti for labels and reports: "　分" or "時間".
extern vb::String SimpleDurationUnitText;
// 1 when the t entered for a recalculation differs from the computed one; that computed ti.
extern vb::Integer SimpleLongResultTime;
extern vb::Double SimpleSavedTi;
// The ti the last printed sheet substituted (unit of ti).
extern vb::Double SimpleResultTime;
// n/m and m/n as the sheets print them, set by the sheet that prints first for the ones after it.
extern vb::String SimpleExponentText, SimpleInverseExponentText;
extern vb::Integer SimpleExponentTextBytes;

// The input screen's state: not in the data file, kept for the run.
extern vb::Integer SimpleInputKind;         // 1 storage kinds (Qc, Z), 2 infiltration pond (a', K)
extern vb::Integer SimpleRcChangeStarted;   // 1 once the user chose an rc recalculation
extern vb::Single SimpleSavedRc;            // rc as computed, before the user's
extern vb::Double SimpleSavedTiRounded;     // SimpleSavedTi rounded to a whole number
extern vb::Integer IntensityCheckState;     // 0 valid, 1 some ri < 0, 2 a bracket not positive
// Kind 3: the infiltration of the infiltration-treated zone left by the sub-area grid (its area
// is SimpleInfilArea).
extern vb::Double SimpleInfilZoneQ;

}  // namespace model
