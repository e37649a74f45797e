#pragma once
// The lateral-overflow block of a pond body (ponds of design kinds 11 to 13), written and read in
// place of the two-tank and side-weir lines of ordinary ponds.
//
// Where the block's values live in the data model: the channel count is PondChannelSetCount; the
// largest counts heading the block are PondChannelMaxSections, PondStartSectionMaxRows and
// PondSecondHqMaxRows; per channel the section form is PondChannelSectionForm, the width change
// PondChannelSetOption, the overflow-start table rows PondSecondHqRows (levels and discharges in
// PondSecondHqLevel / PondSecondHqDischarge, tilting level PondTiltGateLevel), its use
// PondSecondHqChoice, the reserved value PondChannelSetReserved; per section the weir slope is
// PondChannelSectionExtra, the entered points PondLateralPointCount / X / Y, the section tables
// PondSectionCoordRow1..3; the outlet river-level check is PondDischargeToChannel; the derived
// step counts are PondStepsPerInflowPitch and PondLateralStepCount.

#include "platform/runtime/vb_types.h"

namespace model {

// Side of the river on which the pond lies: 1 right bank, 2 left bank (0 until a screen sets it);
// declared from the one list of the globals a data file may set.
#define LATERAL_BLOCK_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"

// Writes the current pond's lateral-overflow block to the data file in slot 1.
void WriteLateralOverflowSection();
// Reads the current pond's lateral-overflow block from the data file in slot 1.
void ReadLateralOverflowSection();
// The values the block reader never leaves as read: outlets present 1 or 2 (else 2), the river
// level check of the outlets 1 when 0. A pond that becomes lateral without its block read gets them
// too, so that its first save reads back as it was written.
void ApplyLateralBlockDefaults();
// A per-channel count of the block (sections, start-table rows, overflow-start rows) that a reader
// may take: it addresses no row beyond upper, and the 16-bit head that carries the largest count
// of all channels can hold it.
bool LateralCountFits(vb::Double count, long upper);

}  // namespace model
