#pragma once
// The inputs (and some results) of the single-purpose tools and single calculations, shared by
// their screens, their own files and the sections of the project file.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Sizes of the record arrays; a file whose counts exceed them is refused.
inline constexpr long kArrivalReaches = 50;
inline constexpr long kSimpleRows = 20;
inline constexpr long kSedimentNames = 21;
inline constexpr long kSedimentItems = 5;
// The sediment screens accept up to 50 design years; the area grid holds them all.
inline constexpr long kSedimentYears = 50;
inline constexpr long kInfilTestPoints = 50;
inline constexpr long kRainProbDurations = 30;
inline constexpr long kRainProbYears = 200;

inline constexpr vb::Single kSpillwayFileVersion = 1.03f;
inline constexpr vb::Single kRainProbFileVersion = 1.6f;

// The records of the flood arrival time ("Time.$dt"), the inlet orifice section ("Orifis.$dt"),
// the spillway and overflow weir ("Kouzibaki.$dt"), the intensity formula tools ("TA-KYOD1.$dt",
// "TA-KYOD2.$dt"), the simple method ("TA-KANBN"), the planned sediment ("TA-TAISA"), the design
// infiltration ("TA-SINTO") and the probability rainfall ("Rit", "rid" files), declared from the
// one list of the globals that reading a data file may set.
#define TOOL_RECORD_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"

// Results the arrival-time tools hand back to the catchment screens: the arrival time (minutes) of
// methods 1-4, and for the Kadoya formula the last round of its iteration and the time of each round.
extern vb::Single ArrivalTimeMinutes;
extern vb::Integer ArrivalKadoyaRound;
extern vb::Array<vb::Double, 1> ArrivalKadoyaTp;  // (1 To 50) in the unit of ti; rounds 1 To ArrivalKadoyaRound

// Results of the inlet orifice section beside the final size kept in its record: the first area
// (from the head down to the sill) before and after rounding with the first size of the opening,
// and the final area before and after rounding. They live for the run only.
extern vb::Double OrificeAreaFirstUnrounded, OrificeAreaFirst, OrificeHeightFirst, OrificeWidthFirst;
extern vb::Double OrificeAreaUnrounded, OrificeArea;

// The last spillway calculation found no width that passes its flood (the screen's なし); its
// record then keeps no adopted row. For the run only.
extern vb::Integer LastSpillwayUnfit;

}  // namespace model
