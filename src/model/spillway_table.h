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

}  // namespace model
