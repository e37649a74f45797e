#pragma once
// The sizing table of the spillway and overflow-weir screens: for the overflow length of each of
// its 50 rows the overflow depth that passes the design flood, the required length at the
// available head and the adopted row.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

inline constexpr long kSpillwayTableRows = 50;

extern vb::Array<vb::Single, 1> SpillwayTableLength;  // rows 1 To 50, m
extern vb::Array<vb::Single, 1> SpillwayTableHead;    // rows 1 To 50, m
extern vb::Single SpillwayRequiredLength;             // 0 when no row qualifies
extern vb::Single SpillwayHead;
extern vb::Integer SpillwayTableFirstRow, SpillwayTableLastRow;  // the rows the screen shows
extern vb::Array<vb::Single, 1> SpillwayTableFlowTerm;  // rows 1 To 50: Q/(C·L), or (Q/(μ·L))²/2g
extern vb::Array<vb::Single, 1> SpillwayTableMargin;    // rows 1 To 50: EL - HWL - H, m

// The design flood of the last sizing: intensity r and r × multiplier (mm/hr), the rational
// formula's flow and the design flow (m3/s).
extern vb::Double SpillwayIntensity, SpillwayDesignIntensity, SpillwayFlow, SpillwayDesignFlow;

// 0 from the loading of a sizing screen until its calculation completes.
extern vb::Integer CalcDone;

}  // namespace model
