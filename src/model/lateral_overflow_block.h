#pragma once
// The lateral-overflow block of a pond body (ponds of design kinds 11 to 13), written and read in
// place of the two-tank and side-weir lines of ordinary ponds.

#include "platform/runtime/vb_types.h"

namespace model {

// Side of the river on which the pond lies: 1 right bank, 2 left bank (0 until a screen sets it).
extern vb::Integer LateralPondSide;

// Writes the current pond's lateral-overflow block to the data file in slot 1.
void WriteLateralOverflowSection();
// Reads the current pond's lateral-overflow block from the data file in slot 1.
void ReadLateralOverflowSection();

}  // namespace model
