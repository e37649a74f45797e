#pragma once
// The rows of a pond's recorded rainfall event: one row per pitch from the start time, each
// labelled with its date and time, and the registered regional rainfall patterns that can stand
// in for an event.
#include "model/rainfall_record.h"
#include "platform/runtime/vb_types.h"

namespace model {

inline constexpr long kRecordedRainRowLimit = 1000;

// Gives the recorded-rainfall row arrays of every pond room for kRecordedRainRowLimit rows.
void EnsureRecordedRainRows(const RecordedRainRecord& rec = PondRecordedRainfall());

enum class RainPeriodResult { Done, BadPitch, Backwards, TooManyRows, BadTexts };

// Labels the rows of the current pond's event (dates and times from its start to its end at its
// pitch, on the real calendar), clears the rows after the grid rows and recounts the rows. A pitch
// of 0 or less, a date or time not in its fixed form (YYYY.MM.DD, HH:MM) or an end before the start
// changes nothing. An event of more than 1000 rows changes nothing either, unless capRows: then
// its counts are cut to 1000 (the river's rule).
RainPeriodResult ComputeRecordedRainRows(const RecordedRainRecord& rec = PondRecordedRainfall(), bool capRows = false);

// Row count taken from the labels: the last row whose date and time are both set (kept when none is).
void RecountRecordedRainRowsFromLabels(const RecordedRainRecord& rec = PondRecordedRainfall());
// Row count taken from the rainfall: the last row whose rainfall is not 0 (kept when all are 0).
void RecountRecordedRainRowsFromRain(const RecordedRainRecord& rec = PondRecordedRainfall());

// Days of a month on the Gregorian calendar.
int DaysInMonth(long year, int month);

enum class PatternLoadResult { Loaded, Missing, Malformed };

// Loads pattern `pattern` of area `area` (1-20) of the standard in force (Mie with the rational
// formula and MieRainPatternUse 1, Sapporo otherwise) into the current pond. A missing pattern
// zeroes the pond's rainfall and the place names; a malformed or truncated file, or one of more
// than 1000 rows, leaves the pond and the names as they were.
PatternLoadResult LoadRegisteredRainfallPattern(vb::Integer area, vb::Integer pattern);
// The file of that pattern.
vb::String RegisteredRainfallPatternPath(vb::Integer area, vb::Integer pattern);

}  // namespace model
