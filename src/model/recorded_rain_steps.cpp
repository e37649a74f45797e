// What the body reader derives from recorded rainfall: the date and time label of every
// calculation step and the rain series per calculation step.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "model/pond_body.h"
#include "model/pond_body_globals.h"
#include "model/pond_body_io.h"

namespace model {

using namespace pond_body_io;

namespace {

// Prepares the shared MonthDays for the year of the start date, with 29 days in February for 2004
// and 28 for 2005. DaysOf reads that table, so this has to run before any label carries a day into
// the next month.
void FillMonthDays(const String& startDate) {
  static const Integer kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) MonthDays(m) = kDays[m - 1];
  const Double year = ValOf(MidChars(startDate, 1, 4));
  if (std::fmod(year, 4.0) == 0) MonthDays(2) = 29;
}

// Days of a month; a month outside the table (a start date without a month) never carries.
long DaysOf(long month) {
  if (month < 1 || month > 12) return 1L << 30;
  return MonthDays(month);
}

// A whole number held in floating point, kept inside a range every label field can take.
long ClampToLong(double v) {
  // The negated comparison also catches NaN. Casting NaN or a value beyond the range of long would
  // be undefined behaviour, so both ends are cut before the cast.
  if (!(v > -1e12)) return -1000000000000L;
  if (v > 1e12) return 1000000000000L;
  return static_cast<long>(v);
}

String NumberText(long v) { return std::to_string(v); }

// The same texts as NumberText and a "0" before any value below 10, written at p (room for 21 bytes).
void AppendNumberText(char*& p, long v) { p = std::to_chars(p, p + 21, v).ptr; }

void AppendTwoDigits(char*& p, long v) {
  if (v < 10) *p++ = '0';
  AppendNumberText(p, v);
}

// Sets every step of one cell of a step array to zero.
template <typename A>
void ClearCellSteps(A& a, Integer s, Integer c) {
  for (long i = a.LBound(3); i <= a.UBound(3); ++i) a(s, c, i) = 0;
}

// Drops trailing zero rows from a recorded-rainfall row count.
template <typename A>
void DropTrailingZeroRows(const A& rain, Integer s, Integer c, Integer& rows) {
  // A count outside the array is left alone, and so is one whose rows are all 0. Six rows of 0, 2,
  // 5, 0, 0, 0 become three; the leading zero stays because it holds a place in time.
  if (rows < 1 || rows > rain.UBound(3)) return;
  if (rain(s, c, rows) != 0) return;
  for (long r = rows; r >= 1; --r) {
    if (rain(s, c, r) != 0) {
      rows = static_cast<Integer>(r);
      return;
    }
  }
}

Single Divide(Single a, Single b) {
  // Floating-point division would quietly give infinity or NaN here, so a zero divisor is turned
  // into a runtime error.
  if (b == 0) vb::Raise(vb::ErrDivisionByZero);
  return a / b;
}

// Each recorded row spread evenly over k calculation steps.
template <typename Series, typename Rain>
void Spread(Series& series, const Rain& rain, Integer s, Integer c, long rows, long k, Double factor) {
  // The amount of a row is shared out, not repeated: with k = 2 and a factor of 1, a row of 8
  // becomes two steps of 4.
  const long bound = series.UBound(3);
  long step = 0;
  for (long r = 1; r <= rows; ++r) {
    for (long i = 1; i <= k; ++i) {
      if (++step > bound) return;  // steps beyond the series are not stored
      series(s, c, step) = factor * rain(s, c, r) / k;
    }
  }
}

// k recorded rows summed into one calculation step (in single precision, as the program always did).
template <typename Series, typename Rain>
void Sum(Series& series, const Rain& rain, Integer s, Integer c, long rows, long k, Double factor) {
  const long bound = series.UBound(3);
  long step = 0;
  for (long r = 1; r <= rows; r += k) {
    if (++step > bound) return;
    Single sum = 0;
    // The upper limit lets the last group be short: 5 rows with k = 2 give steps from rows 1-2,
    // 3-4 and 5 alone.
    for (long i = r; i <= std::min(r + k - 1, rows); ++i) sum += static_cast<Single>(rain(s, c, i));
    series(s, c, step) = static_cast<Single>(factor) * sum;
  }
}

// Rounded ratio of two time lengths, used both for steps per row and for rows per step. 10 / 5
// gives 2, while 2 / 5 gives floor(0.9001) = 0, which callers take as nothing to convert. A zero
// second argument raises an error.
long StepsPerRow(Single a, Single b) {
  const double k = std::floor(static_cast<double>(Divide(a, b)) + 0.5001);
  if (!(k > -1e9)) return 0;  // NaN or hugely negative: no steps
  // The cap keeps the cast to long defined when the divisor is tiny.
  return k > 1e9 ? 1000000000L : static_cast<long>(k);
}

// Pond conversion: spread a long pitch, sum a short one.
template <typename Series, typename Rain>
void SpreadOrSum(Series& series, const Rain& rain, Integer s, Integer c, long rows, Single pitch, Single dt,
                 Double factor) {
  // The longer length is divided by the shorter, so k means steps per row in this branch and rows
  // per step in the other. A pitch of 0 with a positive step raises division by zero in the second
  // branch.
  if (pitch >= dt) {
    const long k = StepsPerRow(pitch, dt);
    if (k >= 1) Spread(series, rain, s, c, rows, k, factor);
  } else {
    const long k = StepsPerRow(dt, pitch);
    if (k >= 1) Sum(series, rain, s, c, rows, k, factor);
  }
}

// Start of a recorded rainfall: the fields of YYYY.MM.DD and HH:MM. A text stored without leading
// zeros ("2005.7.3", "7:5") is read by its separators, a padded one by its fixed places; both agree.
struct Clock {
  long year = 0, month = 0, day = 0, hour = 0;
  Double minute = 0;
};

long PartNumber(const String& s) { return RoundInteger(ValOf(s)); }

Clock StartClock(const String& date, const String& time) {
  Clock k;
  const std::size_t d1 = date.find('.');
  const std::size_t d2 = d1 == String::npos ? String::npos : date.find('.', d1 + 1);
  // Two dots are enough to read by separators: "2005.7.3" has them at indexes 4 and 6, leaving
  // "2005", "7" and "3". The fixed places would take "7." as the month.
  if (d2 != String::npos) {
    k.year = PartNumber(LeftChars(date.substr(0, d1), 4));
    k.month = PartNumber(LeftChars(date.substr(d1 + 1, d2 - d1 - 1), 2));
    k.day = PartNumber(LeftChars(date.substr(d2 + 1), 2));
  } else {
    // MidChars counts from 1, so places 6 and 9 are the first digits after the separators.
    k.year = PartNumber(MidChars(date, 1, 4));
    k.month = PartNumber(MidChars(date, 6, 2));
    k.day = PartNumber(MidChars(date, 9, 2));
  }
  const std::size_t t1 = time.find(':');
  if (t1 != String::npos) {
    k.hour = PartNumber(LeftChars(time.substr(0, t1), 2));
    k.minute = PartNumber(LeftChars(time.substr(t1 + 1), 2));
  } else {
    k.hour = PartNumber(MidChars(time, 1, 2));
    k.minute = PartNumber(MidChars(time, 4, 2));
  }
  return k;
}

}  // namespace

void BuildRecordedRainStepLabels() { BuildRecordedRainStepLabels(PondStepDateTime.UBound(3)); }

void BuildRecordedRainStepLabels(long count) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const long last = std::min<long>(count, PondStepDateTime.UBound(3));
  // Labels left over from a longer run are emptied. The lower limit of 1 keeps the index valid
  // when a negative count is passed.
  for (long p = std::max<long>(last + 1, 1); p <= PondStepDateTime.UBound(3); ++p) PondStepDateTime(s, c, p).clear();
  const String startDate = PondRecordedRainStartDate(s, c);
  const String startTime = PondRecordedRainStartTime(s, c);
  const Single dt = TimeStepMinutes;
  FillMonthDays(startDate);
  const Clock start = StartClock(startDate, startTime);
  long year = start.year, month = start.month, day = start.day, hour = start.hour;
  Single minutes = static_cast<Single>(start.minute);

  // Every label after the first is plain ASCII, formatted in place: there are as many as steps.
  char dateText[96];
  char timeText[96];
  for (long p = 1; p <= last; ++p) {
    if (p == 1) {
      String timeFirst = startTime;
      // With a step below one minute the labels carry seconds, so the start text gets them too:
      // "07:30" becomes "07:30:00", exactly the 8 characters kept.
      if (dt < 1) timeFirst += ":00";
      PondStepDateTime(s, c, p) = LeftChars(startDate, 10) + " " + LeftChars(timeFirst, 8);
      continue;
    }
    minutes += dt;
    // Rounded to tenths of a minute at every step so that single-precision error does not build up
    // over a long run. A tenth is 6 seconds, the finest time a label can show.
    minutes = static_cast<Single>(std::floor(minutes * 10 + 0.5001) / 10);
    // Carries by arithmetic, so that even an absurd step cannot make the labels loop long.
    if (minutes >= 60) {
      const double hours = std::floor(minutes / 60.0);
      minutes = static_cast<Single>(minutes - hours * 60);
      hour += ClampToLong(hours);
    }
    if (hour > 23) {
      day += hour / 24;
      hour %= 24;
    }
    // At most 48 months are carried per step, so a huge day number ends the loop with days left
    // over instead of running on. For a month outside 1 to 12 DaysOf returns 2^30, which normally
    // stops the loop at once.
    for (int guard = 0; day > DaysOf(month) && guard < 48; ++guard) {
      day -= DaysOf(month);
      ++month;
      if (month > 12) {
        month -= 12;
        ++year;
      }
    }
    if (month > 12) {
      // Reached when the start text itself held a month above 12: month 14 adds one year and
      // becomes month 2.
      year += (month - 1) / 12;
      month = (month - 1) % 12 + 1;
    }
    char* d = dateText;
    AppendNumberText(d, year);
    *d++ = '.';
    AppendTwoDigits(d, month);
    *d++ = '.';
    AppendTwoDigits(d, day);
    const long whole = ClampToLong(std::floor(minutes));
    const bool wholeMinutes = static_cast<Single>(whole) == minutes;
    char* t = timeText;
    AppendTwoDigits(t, hour);
    *t++ = ':';
    AppendTwoDigits(t, whole);
    // With steps of a minute or more the label has no seconds and a fraction is dropped from the
    // text only; minutes keeps it for the next step. With shorter steps a whole minute gets ":00".
    if (dt >= 1 || wholeMinutes) {
      if (dt < 1) {
        *t++ = ':';
        *t++ = '0';
        *t++ = '0';
      }
    } else {
      // Minute 7.5 leaves 0.5, so 5 tenths and ":30". The clamp stops a remainder that rounds up
      // to 10 tenths from printing 60 seconds.
      const long tenths = std::clamp(ClampToLong(std::floor((minutes - whole) * 10.0 + 0.5)), 0L, 9L);
      *t++ = ':';
      AppendTwoDigits(t, tenths * 6);
    }
    // The cuts match the first label: 10 characters of date and 8 of time. The text is ASCII, so
    // cutting by bytes cannot split a character.
    const std::size_t dateLen = std::min<std::size_t>(static_cast<std::size_t>(d - dateText), 10);
    const std::size_t timeLen = std::min<std::size_t>(static_cast<std::size_t>(t - timeText), 8);
    String& label = PondStepDateTime(s, c, p);
    // Assigning and appending in place lets the string reuse its storage, with no temporary text
    // per step.
    label.assign(dateText, dateLen);
    label += ' ';
    label.append(timeText, timeLen);
  }
}

void DropTrailingZeroRecordedRainRows() {
  const Integer s = CurrentStage, c = CurrentColumn;
  Integer rows = PondRecordedRainRows(s, c);
  DropTrailingZeroRows(PondRecordedRain, s, c, rows);
  PondRecordedRainRows(s, c) = rows;
}

Long RecordedRainStepNeed(long s, long c) {
  if (TimeStepMinutes == 0) return 0;
  // Steps for the rainfall plus the arrival time, and one for the start: 6 rows of 10 minutes with
  // an arrival time of 5 and a step of 5 need 65 / 5 + 1 = 14.
  const Single need =
      (PondRecordedRainRows(s, c) * PondRecordedRainPitch(s, c) + PondArrivalTime(s, c)) / TimeStepMinutes + 1;
  return RoundLong(need);
}

void ConvertOldRecordedRainSeries() {
  const Integer s = CurrentStage, c = CurrentColumn;
  // The pattern flag is switched off and a factor of 1 passed below, so this conversion does not
  // scale the rainfall; BuildPondRainSeries skips RecordedRainFactor too while the flag stays 0.
  MieRainPatternUse = 0;
  DropTrailingZeroRecordedRainRows();
  const Integer rows = PondRecordedRainRows(s, c);
  const Single pitch = PondRecordedRainPitch(s, c);
  const Single dt = TimeStepMinutes;
  ClearCellSteps(PondRainSeries, s, c);
  SpreadOrSum(PondRainSeries, PondRecordedRain, s, c, std::min<long>(rows, PondRecordedRain.UBound(3)), pitch, dt,
              1.0);
  PondRainSeriesStep(s, c) = dt;
}

void BuildPondRainSeries() { BuildPondRainSeries(CurrentStage, CurrentColumn); }

void BuildPondRainSeries(Integer s, Integer c) {
  Integer rows = PondRecordedRainRows(s, c);
  DropTrailingZeroRows(PondRecordedRain, s, c, rows);
  PondRecordedRainRows(s, c) = rows;
  const Single pitch = PondRecordedRainPitch(s, c);
  const Single dt = TimeStepMinutes;
  // Spread and Sum write only the steps that the rows cover, so values of an earlier, longer event
  // would survive without this.
  ClearCellSteps(PondRainSeries, s, c);
  Double factor = 1;
  if (MieRainPatternUse == 1) {
    // The shared factor itself is changed, not just the local copy: a 0 would wipe out the
    // rainfall, and later readers see 1 as well.
    if (RecordedRainFactor == 0) RecordedRainFactor = 1;
    factor = RecordedRainFactor;
  }
  SpreadOrSum(PondRainSeries, PondRecordedRain, s, c, std::min<long>(rows, PondRecordedRain.UBound(3)), pitch, dt,
              factor);
  PondRainSeriesStep(s, c) = dt;
}

void BuildRiverDesignRain() {
  const Integer s = CurrentStage, c = CurrentColumn;
  Integer rows = PondRiverRecordedRainRows(s, c);
  DropTrailingZeroRows(PondRiverRecordedRain, s, c, rows);
  PondRiverRecordedRainRows(s, c) = rows;
  const Single pitch = PondRiverRecordedRainPitch(s, c);
  const Single dt = TimeStepMinutes;
  // The rounded ratio decides here, not the plain comparison of SpreadOrSum. A pitch of 3 with a
  // step of 5 gives n = 1, one step per row; a pitch of 2 gives 0 and goes to the summing branch,
  // with k = 3. A step of 0 raises before the old series is cleared.
  const long n = StepsPerRow(pitch, dt);
  ClearCellSteps(PondRiverDesignRain, s, c);
  const long usable = std::min<long>(rows, PondRiverRecordedRain.UBound(3));
  if (n >= 1) {
    Spread(PondRiverDesignRain, PondRiverRecordedRain, s, c, usable, n, 1.0);
  } else if (pitch > 0) {
    // A pitch shorter than half a step would give no rain at all: sum the rows into steps instead.
    const long k = StepsPerRow(dt, pitch);
    if (k >= 1) Sum(PondRiverDesignRain, PondRiverRecordedRain, s, c, usable, k, 1.0);
  }
  PondRiverDesignRainStep(s, c) = dt;
}

// Fills the river's recorded rows, either from the body text when source is 1 or by copying the
// pond's event, then labels each calculation step with a date and time. The step count is settled
// and the arrays are grown before either branch runs.
void ParseTimeSeriesTextOnLoad(Integer& source) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Single dt = TimeStepMinutes;
  if (dt != 0) {
    const Single need = (PondRiverRecordedRainRows(s, c) * PondRiverRecordedRainPitch(s, c) + PondArrivalTime(s, c)) / dt + 1;
    const Long n = RoundLong(need);
    // The count is only ever raised here, so a longer calculation period already set is kept.
    if (n > PondStepCount(s, c)) PondStepCount(s, c) = n;
  }
  const long steps = UsableSteps(PondStepCount(s, c));
  const long rows = source == 1 ? PondRiverRecordedRainRows(s, c) : PondRecordedRainRows(s, c);
  // The rows themselves must fit as well as the steps.
  const long rowBound = std::max(steps, rows);
  // The loops below index these arrays up to the row and step counts, so growth has to succeed
  // first. The chain stops at the first array that cannot grow.
  if (!(GrowSteps(PondRiverRecordedRainRowDate, rowBound) && GrowSteps(PondRiverRecordedRainRowTime, rowBound) &&
        GrowSteps(PondRiverDesignRain, steps) && GrowSteps(PondRiverRecordedRain, rowBound) &&
        GrowSteps(PondRiverRainIntensity, steps) && GrowSteps(PondRiverStepTime, steps))) {
    vb::Raise(vb::ErrOutOfMemory);
  }
  if (source == 1) {
    for (long i = 1; i <= PondRiverRecordedRainRows(s, c); ++i) {
      // Rainfall, date, time, line end: the calls follow the order of the fields on the line and
      // cannot be rearranged.
      PondRiverRecordedRain(s, c, i) = InD();
      PondRiverRecordedRainRowDate(s, c, i) = LeftChars(InT(), 10);
      PondRiverRecordedRainRowTime(s, c, i) = LeftChars(InT(), 5);
      BodyLineEnd();
    }
  } else {
    PondRiverRecordedRainPitch(s, c) = PondRecordedRainPitch(s, c);
    PondRiverRecordedRainRows(s, c) = PondRecordedRainRows(s, c);
    PondRiverRecordedRainStartDate(s, c) = PondRecordedRainStartDate(s, c);
    PondRiverRecordedRainStartTime(s, c) = PondRecordedRainStartTime(s, c);
    PondRiverRecordedRainEndDate(s, c) = PondRecordedRainEndDate(s, c);
    PondRiverRecordedRainEndTime(s, c) = PondRecordedRainEndTime(s, c);
    // The copy stops at the end of the pond's array even if its row count says more.
    const long copy = std::min<long>(PondRecordedRainRows(s, c), PondRecordedRain.UBound(3));
    for (long i = 1; i <= copy; ++i) {
      PondRiverRecordedRain(s, c, i) = PondRecordedRain(s, c, i);
      PondRiverRecordedRainRowDate(s, c, i) = LeftChars(PondRecordedRainRowDate(s, c, i), 10);
      PondRiverRecordedRainRowTime(s, c, i) = LeftChars(PondRecordedRainRowTime(s, c, i), 5);
    }
  }

  const String startDate = PondRiverRecordedRainStartDate(s, c);
  const String startTime = PondRiverRecordedRainStartTime(s, c);
  FillMonthDays(startDate);
  const Clock start = StartClock(startDate, startTime);
  long year = start.year, month = start.month, day = start.day, hour = start.hour;
  long minute = static_cast<long>(start.minute);
  auto pad = [](long v) {
    String t = NumberText(v);
    // Negative values are left unpadded, unlike in AppendTwoDigits.
    return (v >= 0 && v < 10) ? "0" + t : t;
  };
  for (long i = 1; i <= steps; ++i) {
    String dateText, timeText;
    // Entry 1 is blank and entry 2 is the start, so entry i stands for the start plus (i - 2)
    // steps: from 10:00 with a step of 10, entry 4 reads 10:20.
    if (i == 1) {
      dateText = String(10, ' ');
      timeText = String(5, ' ');
    } else if (i == 2) {
      dateText = startDate;
      timeText = startTime;
    } else {
      minute = RoundLong(static_cast<Double>(minute) + dt);
      // Each unit carries at most once per pass, which is enough for steps up to 60 minutes: 59 +
      // 60 = 119 leaves minute 59 and one more hour.
      if (minute > 59) {
        minute -= 60;
        ++hour;
      }
      if (hour > 23) {
        hour -= 24;
        ++day;
      }
      if (day > DaysOf(month)) {
        day -= DaysOf(month);
        ++month;
      }
      if (month > 12) {
        month -= 12;
        ++year;
      }
      dateText = NumberText(year) + "." + pad(month) + "." + pad(day);
      timeText = pad(hour) + ":" + pad(minute);
    }
    PondRiverStepTime(s, c, i) = LeftChars(dateText, 10) + " " + LeftChars(timeText, 5);
  }
}

}  // namespace model
