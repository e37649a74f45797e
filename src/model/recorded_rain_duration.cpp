/*
 * Measures an event by reading two-digit fields at fixed character positions and subtracting start
 * from end, with borrows between minutes, hours and days. Two entry points take the texts of the
 * current stage and column, one from the pond's arrays and one from the river's, and pass them to
 * one shared rule. That rule also refills the shared MonthDays table.
 */
#include "model/recorded_rain_duration.h"

#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/model_state.h"

namespace model {

namespace {

// The two digits at 1-based position `at`, or -1 when they are not two digits.
long TwoDigits(const vb::String& text, size_t at) {
  // The second digit sits at index `at`, so position 6 needs a text of at least 7 characters.
  if (text.size() < at + 1) return -1;
  const char a = text[at - 1], b = text[at];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

vb::Single ObservedRainfallDurationMinutes(const vb::String& startDate, const vb::String& endDate,
                                          const vb::String& startTime, const vb::String& endTime) {
  static const vb::Integer kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!MonthDays.IsDimensioned()) MonthDays.ReDim(12);
  // Done before the texts are checked, so even a call that returns 0 leaves February at 28 in the
  // shared table.
  for (int m = 1; m <= 12; ++m) MonthDays(m) = kDays[m - 1];
  const long m1 = TwoDigits(startDate, 6), d1 = TwoDigits(startDate, 9);
  const long m2 = TwoDigits(endDate, 6), d2 = TwoDigits(endDate, 9);
  const long h1 = TwoDigits(startTime, 1), n1 = TwoDigits(startTime, 4);
  const long h2 = TwoDigits(endTime, 1), n2 = TwoDigits(endTime, 4);
  // Months get an upper bound because m1 indexes MonthDays; for the other fields a negative value
  // can only be the -1 of TwoDigits.
  if (m1 < 1 || m1 > 12 || m2 < 1 || m2 > 12 || d1 < 0 || d2 < 0 || h1 < 0 || n1 < 0 || h2 < 0 || n2 < 0) return 0;
  // 32-bit sums: events of more than 22 days stay exact.
  long minutes = n2 - n1, hourBorrow = 0, dayBorrow = 0;
  if (minutes < 0) {
    minutes += 60;
    hourBorrow = 1;
  }
  long hours = h2 - hourBorrow - h1;
  if (hours < 0) {
    hours += 24;
    dayBorrow = 1;
  }
  // From 06.30 23:50 to 07.01 00:20 the minutes borrow to 30, the hours borrow to 0, and the days
  // are 30 - 30 + 1 - 1 = 0, giving 30 minutes.
  const long days = m1 == m2 ? d2 - dayBorrow - d1 : MonthDays(m1) - d1 + d2 - dayBorrow;
  return static_cast<vb::Single>(days * 1440 + hours * 60 + minutes);
}

namespace {

// A cell outside the array gives an empty text, which ends as a duration of 0 instead of an array
// error.
vb::String At(const vb::Array<vb::String, 2>& a, long s, long c) { return a.Contains(s, c) ? a(s, c) : vb::String(); }

}  // namespace

vb::Single ComputeObservedRainfallDurationMinutes() {
  const long s = CurrentStage, c = CurrentColumn;
  return ObservedRainfallDurationMinutes(At(PondRecordedRainStartDate, s, c), At(PondRecordedRainEndDate, s, c),
                                         At(PondRecordedRainStartTime, s, c), At(PondRecordedRainEndTime, s, c));
}

vb::Single ComputeRiverObservedRainfallDurationMinutes() {
  const long s = CurrentStage, c = CurrentColumn;
  return ObservedRainfallDurationMinutes(At(PondRiverRecordedRainStartDate, s, c), At(PondRiverRecordedRainEndDate, s, c),
                                         At(PondRiverRecordedRainStartTime, s, c), At(PondRiverRecordedRainEndTime, s, c));
}

}  // namespace model
