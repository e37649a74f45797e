// Dates and times on the proleptic Gregorian calendar, as the runtime's Date type keeps them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "platform/runtime/vb.h"

namespace vb {

namespace {

using i64 = std::int64_t;

// Every day counts the same 86400 seconds, so no leap second or clock change enters the sums.
constexpr i64 kSecondsPerDay = 86400;

// Rounds down where / rounds toward zero: -1 by 86400 gives -1, not 0. One second before 1970 thus
// falls on day -1 with 86399 seconds left, and the remainder is never negative for a positive b.
i64 FloorDiv(i64 a, i64 b) {
  i64 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days since 1970-01-01 (H. Hinnant's civil calendar algorithms).
i64 DaysFromCivil(i64 y, i64 m, i64 d) {
  // January and February count to the year before, so a leap day is the last day of its year and
  // shifts no later month.
  y -= m <= 2 ? 1 : 0;
  const i64 era = FloorDiv(y, 400);
  const i64 yoe = y - era * 400;
  // Day of a year that starts on 1 March, from 0. March to July have 153 days, and the pattern
  // repeats: 1 March gives 0, 29 February 365.
  const i64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const i64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days; 719468 is the distance from 1 March of year 0 to 1970-01-01.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(i64 z, int& year, int& month, int& day) {
  z += 719468;
  const i64 era = FloorDiv(z, 146097);
  const i64 doe = z - era * 146097;
  // The corrections take out leap days before dividing: day 1460 ends a leap year, and (1460 - 1)
  // / 365 keeps it in year 3 where 1460 / 365 would give 4.
  const i64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const i64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March = 0: day 31 gives 157 / 153 = 1, April, and the next line gives its
  // day 1.
  const i64 mp = (5 * doy + 2) / 153;
  const i64 d = doy - (153 * mp + 2) / 5 + 1;
  const i64 m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

const i64 kSerialEpoch = DaysFromCivil(1899, 12, 30);
const i64 kMinDays = DaysFromCivil(100, 1, 1);
const i64 kMaxDays = DaysFromCivil(9999, 12, 31);

// Seconds since 1970-01-01 of a date whose parts may lie outside their ranges.
i64 TotalSeconds(i64 year, i64 month, i64 day, i64 hour, i64 minute, i64 second) {
  const i64 m0 = month - 1;
  // Month 13 becomes January of the next year, month 0 December of the year before.
  year += FloorDiv(m0, 12);
  month = m0 - FloorDiv(m0, 12) * 12 + 1;
  // The day is an offset from the first of the month, so day 0 is the last day of the month
  // before.
  const i64 days = DaysFromCivil(year, month, 1) + (day - 1);
  return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime FromSeconds(i64 s) {
  const i64 days = FloorDiv(s, kSecondsPerDay);
  // The calendar limit for all results computed from seconds; Now fills its parts directly.
  if (days < kMinDays || days > kMaxDays) Raise(ErrIllegalCall, "Date out of range");
  i64 rest = s - days * kSecondsPerDay;
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  rest %= 3600;
  t.minute = static_cast<int>(rest / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

// Checks no range itself; callers first pass the date through MakeDateTime, which raises for one
// outside the calendar.
i64 SecondsOf(const DateTime& t) {
  return TotalSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) Raise(ErrIllegalCall);
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
  // Parts far outside their ranges would overflow the sums below; they lie outside the
  // calendar's years anyway.
  const i64 limit = 4'000'000;
  // Widened before abs, since the smallest int has no positive counterpart.
  if (std::abs(static_cast<i64>(year)) > limit || std::abs(static_cast<i64>(month)) > limit * 12 ||
      std::abs(static_cast<i64>(day)) > limit * 366 || std::abs(static_cast<i64>(hour)) > limit * 8784 ||
      std::abs(static_cast<i64>(minute)) > limit * 527040) {
    Raise(ErrIllegalCall, "Date out of range");
  }
  return FromSeconds(TotalSeconds(year, month, day, hour, minute, second));
}

DateTime Now() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  DateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second
  return t;
}

DateTime AddMinutes(const DateTime& t, Double minutes) {
  // 1e10 minutes is far beyond the calendar; the bound keeps the conversion exact.
  if (!std::isfinite(minutes) || std::fabs(minutes) > 1e10) Raise(ErrIllegalCall, "Date out of range");
  const DateTime base = MakeDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
  return FromSeconds(SecondsOf(base) + std::llround(minutes * 60.0));
}

int Weekday(const DateTime& t) {
  const i64 days = FloorDiv(SecondsOf(MakeDateTime(t.year, t.month, t.day)), kSecondsPerDay);
  // The second + 7 and % 7 lift a negative remainder: day -5 gives -1, then 6, a Saturday.
  const i64 w = ((days + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
  return static_cast<int>(w) + 1;
}

Double DateToSerial(const DateTime& t) {
  const DateTime n = MakeDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
  const i64 s = SecondsOf(n);
  const i64 days = FloorDiv(s, kSecondsPerDay) - kSerialEpoch;
  const double frac = static_cast<double>(s - FloorDiv(s, kSecondsPerDay) * kSecondsPerDay) / kSecondsPerDay;
  // Before the zero date the time still counts away from zero: -1.25 is 29 Dec 1899, 6:00.
  return days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac;
}

DateTime SerialToDate(Double serial) {
  if (!std::isfinite(serial) || std::fabs(serial) > 1e7) Raise(ErrIllegalCall, "Date out of range");
  const double whole = std::trunc(serial);
  // The fraction counts forward from midnight even for a negative serial: -1.25 gives day -1 and
  // 21600 seconds. A fraction that rounds up to 86400 carries into the next day.
  const i64 secs = std::llround(std::fabs(serial - whole) * kSecondsPerDay);
  return FromSeconds((static_cast<i64>(whole) + kSerialEpoch) * kSecondsPerDay + secs);
}

Double MinutesBetween(const DateTime& a, const DateTime& b) {
  const i64 sa = SecondsOf(MakeDateTime(a.year, a.month, a.day, a.hour, a.minute, a.second));
  const i64 sb = SecondsOf(MakeDateTime(b.year, b.month, b.day, b.hour, b.minute, b.second));
  return static_cast<Double>(sb - sa) / 60.0;
}

}  // namespace vb
