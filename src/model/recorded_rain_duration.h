#pragma once
// Length in minutes of a recorded rainfall event of the current pond, from its start and end
// date and time texts (YYYY.MM.DD, HH:MM). It only sizes the rainfall series, so February keeps
// 28 days and an end in a later month counts as the month after the start.
#include "platform/runtime/vb_types.h"

namespace model {

// The pond's own recorded rainfall; 0 when a date or time text is malformed.
vb::Single ComputeObservedRainfallDurationMinutes();
// The river catchment's recorded rainfall.
vb::Single ComputeRiverObservedRainfallDurationMinutes();
// The rule itself on the four texts.
vb::Single ObservedRainfallDurationMinutes(const vb::String& startDate, const vb::String& endDate,
                                          const vb::String& startTime, const vb::String& endTime);

}  // namespace model
