/*
 * Lays out the dated rows of a recorded rainfall event, recounts them, and fills them from
 * registered pattern files. The period calculation works through a RecordedRainRecord: it grows
 * the arrays, checks pitch, texts and length, and only then writes labels and counts. Pattern
 * loading instead writes the pond arrays of the current stage and column directly, after the whole
 * file has been parsed into a local Pattern, so a failed read leaves no half-loaded event. Both
 * rely on the row arrays reaching kRecordedRainRowLimit first.
 */
#include "model/recorded_rain_series.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/rain_screen_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace model {

namespace {

bool IsLeap(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days since 1970-01-01 of a Gregorian date.
long DaysFromCivil(long y, long m, long d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula free of it. For 2000-03-01 era is 5 and doe is 0, so the result is 5 *
  // 146097 - 719468 = 11017.
  y -= m <= 2;
  // Integer division truncates towards zero; taking off 399 first makes it round down for negative
  // years.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Non-digits are skipped and a short text simply ends the number, so the result says nothing about
// the form. FixedDate and FixedTime check that before the period is computed.
long Piece(const vb::String& s, std::size_t from, std::size_t count) {
  long v = 0;
  for (std::size_t i = from; i < from + count && i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i] - '0');
  }
  return v;
}

vb::String TwoDigits(long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

template <typename A>
void GrowRows(A& a) {
  // Only the last dimension grows and existing values are kept; an array already larger is not cut
  // back.
  if (a.IsDimensioned() && a.UBound(3) < kRecordedRainRowLimit) a.ReDimPreserve(kRecordedRainRowLimit);
}

}  // namespace

void RecountRecordedRainRowsFromLabels(const RecordedRainRecord& rec) {
  // Scanning down from the limit means an unlabelled gap in the middle does not shorten the count.
  for (long r = kRecordedRainRowLimit; r >= 1; --r) {
    if (!rec.RowDate(r).empty() && !rec.RowTime(r).empty()) {
      rec.Rows() = static_cast<vb::Integer>(r);
      return;
    }
  }
}

int DaysInMonth(long year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The guard keeps kDays from being indexed outside its 12 entries.
  if (month < 1 || month > 12) return 31;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

void EnsureRecordedRainRows(const RecordedRainRecord& rec) {
  GrowRows(rec.rain);
  GrowRows(rec.rowDate);
  GrowRows(rec.rowTime);
}

namespace {

bool Digits(const vb::String& s, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i)
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
  return true;
}
// YYYY.MM.DD with a month of 1 to 12, and HH:MM; the blanks of a right-aligned field aside.
bool FixedDate(const vb::String& d) {
  return d.size() == 10 && d[4] == '.' && d[7] == '.' && Digits(d, 0, 4) && Digits(d, 5, 2) && Digits(d, 8, 2) &&
         Piece(d, 5, 2) >= 1 && Piece(d, 5, 2) <= 12;
}
bool FixedTime(const vb::String& t) { return t.size() == 5 && t[2] == ':' && Digits(t, 0, 2) && Digits(t, 3, 2); }

}  // namespace

RainPeriodResult ComputeRecordedRainRows(const RecordedRainRecord& rec, bool capRows) {
  EnsureRecordedRainRows(rec);
  const double pitch = rec.Pitch();
  // Written as a negated test so that a NaN pitch is refused along with 0 and negative ones.
  if (!(pitch > 0)) return RainPeriodResult::BadPitch;
  const vb::String d0 = vb::Trim(rec.StartDate()), d1 = vb::Trim(rec.EndDate());
  const vb::String t0 = vb::Trim(rec.StartTime()), t1 = vb::Trim(rec.EndTime());
  if (!FixedDate(d0) || !FixedDate(d1) || !FixedTime(t0) || !FixedTime(t1)) return RainPeriodResult::BadTexts;
  long year = Piece(d0, 0, 4), month = Piece(d0, 5, 2), day = Piece(d0, 8, 2);
  long hour = Piece(t0, 0, 2), minute = Piece(t0, 3, 2);
  const long start = DaysFromCivil(year, month, day) * 1440 + hour * 60 + minute;
  const long end = DaysFromCivil(Piece(d1, 0, 4), Piece(d1, 5, 2), Piece(d1, 8, 2)) * 1440 +
                   Piece(t1, 0, 2) * 60 + Piece(t1, 3, 2);
  const double total = static_cast<double>(end - start);
  if (total < 0) return RainPeriodResult::Backwards;
  // One row per interval plus the start row, with the interval count rounded: 60 minutes at a
  // pitch of 10 gives floor(6 + 1.5) = 7 rows.
  double eventRows = std::floor(total / pitch + 1.5);
  if (eventRows > kRecordedRainRowLimit) {
    if (!capRows) return RainPeriodResult::TooManyRows;
    eventRows = kRecordedRainRowLimit;
  }
  // The grid is sized in tens and leaves space for the start row: 6 intervals give 10 rows and 10
  // intervals give 20, up to the limit of 1000.
  const double gridRows = std::min<double>(kRecordedRainRowLimit, std::floor(total / pitch / 10 + 1) * 10);

  // The shared table follows the start year only; the label loop below calls DaysInMonth with the
  // running year, so an event that crosses New Year still gets the right February.
  for (int m = 1; m <= 12; ++m) MonthDays(m) = static_cast<vb::Integer>(DaysInMonth(year, m));
  rec.GridRows() = static_cast<vb::Integer>(gridRows);
  rec.SetComputedRows(static_cast<long>(eventRows));
  for (long i = 1; i <= kRecordedRainRowLimit; ++i) {
    // Rows past the grid lose their rainfall as well as their labels, while rainfall inside the
    // grid is left as entered.
    if (i > gridRows) {
      rec.RowDate(i).clear();
      rec.RowTime(i).clear();
      rec.Rain(i) = 0;
      continue;
    }
    if (i == 1) {
      rec.RowDate(i) = d0;
      rec.RowTime(i) = t0;
      continue;
    }
    // The minute is held as a whole number between rows, and in the default rounding mode halves
    // go to the even neighbour. The carries must run from minutes to hours to days, each using the
    // quotient before the remainder replaces it.
    minute = std::lround(std::nearbyint(minute + pitch));
    hour += minute / 60;
    minute %= 60;
    day += hour / 24;
    hour %= 24;
    // A loop, because a long pitch can pass over more than one month; each month's length is
    // looked up again for the year reached.
    while (day > DaysInMonth(year, static_cast<int>(month))) {
      day -= DaysInMonth(year, static_cast<int>(month));
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    rec.RowDate(i) = std::to_string(year) + "." + TwoDigits(month) + "." + TwoDigits(day);
    rec.RowTime(i) = TwoDigits(hour) + ":" + TwoDigits(minute);
  }
  // Every grid row now has both labels, so this sets the count to the grid size: the 60-minute
  // event above ends with Rows() at 10, while SetComputedRows was given 7.
  RecountRecordedRainRowsFromLabels(rec);
  return RainPeriodResult::Done;
}

void RecountRecordedRainRowsFromRain(const RecordedRainRecord& rec) {
  // The arrays are not grown here, so the scan also stays within the present extent of the
  // rainfall array.
  const long top = std::min<long>(kRecordedRainRowLimit, rec.rain.UBound(3));
  for (long r = top; r >= 1; --r) {
    if (rec.Rain(r) != 0) {
      rec.Rows() = static_cast<vb::Integer>(r);
      return;
    }
  }
}

namespace {

bool MieStandardInForce() { return InflowFormula == 0 && MieRainPatternUse == 1; }

// Place names of the patterns of the first file form, which only the Mie set used.
vb::String FirstFormPlaceName(vb::Integer pattern) {
  static const char* kNames[8] = {"四日市", "津", "伊勢", "大宮", "尾鷲", "上野", "志登茂川流域", "勢田川流域"};
  return pattern >= 1 && pattern <= 8 ? kNames[pattern - 1] : "";
}

struct PatternRow {
  vb::Double rain = 0;
  vb::String date, time;
};

struct Pattern {
  vb::String startDate, endDate, startTime, endTime, note, place1, place2;
  std::vector<PatternRow> rows;
};

vb::String ReadText() { return ReadDataField<vb::String>(kSecondSlot); }

bool ReadPattern(const vb::String& path, vb::Integer pattern, Pattern& p) {
  // Opened outside the try block, so an error from the open itself reaches the second catch in
  // LoadRegisteredRainfallPattern. Failures after this point abandon the slot before returning
  // false.
  OpenDataFile(kSecondSlot, path, DataFileMode::Input);
  try {
    const vb::String first = ReadText();
    // The first field has two roles: "2.00" marks the second form, and anything else already is
    // the start date and must not be read again.
    const bool secondForm = first == "2.00";
    p.startDate = secondForm ? ReadText() : first;
    p.endDate = ReadText();
    p.startTime = ReadText();
    p.endTime = ReadText();
    const vb::Long count = ReadDataField<vb::Long>(kSecondSlot);
    // Checked before the resize, since a negative count would turn into an enormous size.
    if (count < 0 || count > kRecordedRainRowLimit) {
      AbandonDataFile(kSecondSlot);
      return false;
    }
    p.rows.resize(static_cast<std::size_t>(count));
    for (auto& row : p.rows) {
      row.rain = ReadDataField<vb::Double>(kSecondSlot);
      row.date = ReadText();
      row.time = ReadText();
    }
    p.note = ReadText();
    if (secondForm) {
      p.place1 = ReadText();
      p.place2 = ReadText();
      if (p.place2 == "0") p.place2.clear();
      // These nine fields are read and dropped, but a runtime error among them still rejects the
      // whole pattern.
      for (int i = 0; i < 9; ++i) ReadText();
    } else {
      // The first form carries no place fields, so the prefecture is fixed and the place comes
      // from the pattern number; a number outside 1 to 8 gives an empty place.
      p.place1 = "三重県";
      p.place2 = FirstFormPlaceName(pattern);
    }
  } catch (const vb::RuntimeError&) {
    AbandonDataFile(kSecondSlot);
    return false;
  }
  CloseDataFile(kSecondSlot);
  return true;
}

}  // namespace

vb::String RegisteredRainfallPatternPath(vb::Integer area, vb::Integer pattern) {
  const bool mie = MieStandardInForce();
  // The file name is the prefix followed directly by the pattern number, as in miepattern3. The
  // area indexes RainPatternAreaNames, which is why the loader checks its range before asking for
  // a path.
  const vb::String sub = vb::String("\\SystemData\\") + (mie ? "三重県降雨パターン" : "札幌市建設局パターン") +
                         "\\" + RainPatternAreaNames(area) + "\\" + (mie ? "miepattern" : "saporopattern") +
                         std::to_string(pattern);
  return vb::SystemPath(DataFolder, sub);
}

PatternLoadResult LoadRegisteredRainfallPattern(vb::Integer area, vb::Integer pattern) {
  const vb::Integer s = CurrentStage, c = CurrentColumn;
  // Must come first: the missing and the loaded branch both write rows up to the limit.
  EnsureRecordedRainRows();
  const bool known = area >= 1 && area <= 20;
  const vb::String path = known ? RegisteredRainfallPatternPath(area, pattern) : vb::String();
  if (!known || !vb::FileExists(path)) {
    // Dates, row labels and the row count keep their values here; only rainfall and place names
    // are reset.
    for (long r = 1; r <= kRecordedRainRowLimit; ++r) PondRecordedRain(s, c, r) = 0;
    RainPatternPlace1.clear();
    RainPatternPlace2.clear();
    RainPatternPlace3.clear();
    return PatternLoadResult::Missing;
  }
  Pattern p;
  try {
    if (!ReadPattern(path, pattern, p)) return PatternLoadResult::Malformed;
  } catch (const vb::RuntimeError&) {
    return PatternLoadResult::Malformed;
  }
  PondRecordedRainStartDate(s, c) = p.startDate;
  PondRecordedRainEndDate(s, c) = p.endDate;
  PondRecordedRainStartTime(s, c) = p.startTime;
  PondRecordedRainEndTime(s, c) = p.endTime;
  PondRecordedRainRows(s, c) = static_cast<vb::Integer>(p.rows.size());
  // Rows after the pattern's own belong to no pattern: a recount must not find them.
  for (long r = 1; r <= kRecordedRainRowLimit; ++r) {
    // Rows count from 1 and the vector from 0; this test keeps r - 1 inside the vector.
    const bool in = r <= static_cast<long>(p.rows.size());
    PondRecordedRain(s, c, r) = in ? p.rows[r - 1].rain : 0;
    PondRecordedRainRowDate(s, c, r) = in ? p.rows[r - 1].date : vb::String();
    PondRecordedRainRowTime(s, c, r) = in ? p.rows[r - 1].time : vb::String();
  }
  RainPatternPlace1 = p.place1;
  RainPatternPlace2 = p.place2;
  RainPatternPlace3 = p.note;
  return PatternLoadResult::Loaded;
}

}  // namespace model
