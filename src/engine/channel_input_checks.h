#pragma once
// The checks of the river channel of a lateral-overflow pond before its input chain goes on: reach
// length against the weir width, the section at the weir's downstream end (inserted when missing),
// the section values, the start section's stage-discharge table and the bed level; then the weir
// slope per section and the values that do not belong to a section's shape.
#include "platform/runtime/vb_types.h"

namespace engine {

// The largest number of channel sections a pond holds.
inline constexpr long kMaxChannelSections = 200;
inline constexpr long kMaxChannelPoints = 50;
inline constexpr long kStartSectionRows = 100;

enum class ChannelFocus { Stay, SectionTable, StartTable };

struct ChannelCheckResult {
  bool pass = false;
  vb::String message;  // empty when passed
  bool beep = true;
  ChannelFocus focus = ChannelFocus::Stay;
};

// A roughness n the calculation can use for section i: not below 0, and above 0 for the start
// section (No.1) while its stage-discharge table is computed from it (n divides there).
bool ChannelRoughnessValid(long section, double n);

// Runs the checks in order on the current pond (CurrentStage, CurrentColumn, channel 1). A failed
// check ends them; what the earlier steps changed stays changed (an inserted section among them).
ChannelCheckResult CheckChannelInput();

// The section count as a whole number (halves to even), within 1..200.
long ChannelSectionCount();
// Highest point (50 down to 1) of section i with X or Y above 0; 0 when none.
long CountChannelPoints(long section);
// Inserts an empty section at i (1..count+1) or deletes section i, moving the later sections
// with their coordinate points. False when the count would pass 200 (insert) or there is none.
bool InsertChannelSection(long i);
bool DeleteChannelSection(long i);

}  // namespace engine
