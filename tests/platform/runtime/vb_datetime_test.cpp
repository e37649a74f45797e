/*
 * Checks the calendar arithmetic of vb::DateTime: adding minutes, building a date from parts that
 * overflow, converting to and from serial day numbers, and refusing results out of range. Tables
 * pair an input with its expected result, Same compares the two field by field, and Text spells
 * them in the failure message. Several cases sit on 29 February or a century year, where a wrong
 * leap rule shifts the result by a day.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/vb.h"
#include "platform/runtime/error_of.h"

namespace {

bool Same(const vb::DateTime& a, const vb::DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

// In this mask nn is the minute and mm the month.
std::string Text(const vb::DateTime& t) { return vb::FormatDateTime(t, "yyyy.mm.dd hh:nn:ss"); }

TEST(VbDateTime, AddMinutesCarries) {
  struct Case {
    vb::DateTime from;
    double minutes;
    vb::DateTime to;
  } cases[] = {
      {{2004, 2, 28, 23, 50, 0}, 10, {2004, 2, 29, 0, 0, 0}},     // leap year
      {{2005, 2, 28, 23, 50, 0}, 10, {2005, 3, 1, 0, 0, 0}},
      {{1900, 2, 28, 23, 50, 0}, 10, {1900, 3, 1, 0, 0, 0}},      // no leap day in 1900
      {{2000, 2, 28, 23, 50, 0}, 10, {2000, 2, 29, 0, 0, 0}},     // but in 2000
      {{1999, 12, 31, 23, 50, 0}, 10, {2000, 1, 1, 0, 0, 0}},
      {{2004, 1, 31, 23, 0, 0}, 120, {2004, 2, 1, 1, 0, 0}},
      {{2004, 3, 1, 0, 0, 0}, -1, {2004, 2, 29, 23, 59, 0}},
      {{2004, 1, 1, 0, 0, 0}, -0.5, {2003, 12, 31, 23, 59, 30}},
      {{2004, 1, 1, 10, 0, 0}, 0.5, {2004, 1, 1, 10, 0, 30}},
      {{2004, 1, 1, 10, 0, 0}, 1.0 / 120.0, {2004, 1, 1, 10, 0, 1}},  // half a second rounds up
      {{2004, 1, 1, 0, 0, 0}, 366 * 1440, {2005, 1, 1, 0, 0, 0}},
      {{2004, 1, 1, 0, 0, 0}, 32767, {2004, 1, 23, 18, 7, 0}},
      {{2004, 1, 1, 0, 0, 0}, 0, {2004, 1, 1, 0, 0, 0}},
      {{2004, 1, 32, 0, 0, 0}, 0, {2004, 2, 1, 0, 0, 0}},         // a bad day carries over
  };
  // The 32767 minutes are 22 days (31680 minutes) and 1087 more, which is 18:07 on the 23rd. A
  // fraction of a minute becomes seconds: -0.5 goes back 30 seconds, across the year's end.
  for (const auto& c : cases) {
    const vb::DateTime r = vb::AddMinutes(c.from, c.minutes);
    EXPECT_TRUE(Same(r, c.to)) << Text(c.from) << " + " << c.minutes << " = " << Text(r);
  }
}

TEST(VbDateTime, OutOfRangeRaisesIllegalCall) {
  // The range runs from the year 100 to 9999, and a step of one minute beyond either end raises.
  EXPECT_EQ(ErrorOf([] { vb::AddMinutes({9999, 12, 31, 23, 59, 0}, 1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::AddMinutes({100, 1, 1, 0, 0, 0}, -1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::AddMinutes({2004, 1, 1, 0, 0, 0}, std::nan("")); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::AddMinutes({2004, 1, 1, 0, 0, 0}, 1e300); }), vb::ErrIllegalCall);
  // Parts this large must end in the error and not wrap round to a date that looks valid.
  EXPECT_EQ(ErrorOf([] { vb::MakeDateTime(2147483647, 2147483647, 1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::MakeDateTime(2004, 1, 1, -2147483647 - 1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::SerialToDate(1e300); }), vb::ErrIllegalCall);
  // Here a month of 13 is refused, whereas MakeDateTime carries such a month into the next year.
  EXPECT_EQ(ErrorOf([] { vb::DaysInMonth(2004, 13); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::FormatDateTime({0, 1, 1}, "yyyy"); }), vb::ErrIllegalCall);
}

TEST(VbDateTime, Weekday) {
  struct Case {
    vb::DateTime t;
    int weekday;
  } cases[] = {
      {{2004, 2, 29}, 1}, {{2000, 1, 1}, 7}, {{1899, 12, 30}, 7}, {{2026, 12, 16}, 4},
      {{1900, 3, 1}, 5},  {{100, 1, 1}, 6},  {{9999, 12, 31}, 6},
  };
  // Days count from Sunday as 1 to Saturday as 7.
  for (const auto& c : cases) EXPECT_EQ(vb::Weekday(c.t), c.weekday) << Text(c.t);
}

TEST(VbDateTime, SerialNumbers) {
  struct Case {
    vb::DateTime t;
    double serial;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0},     {{1899, 12, 31, 0, 0, 0}, 1},
      {{1900, 3, 1, 0, 0, 0}, 61},      {{2004, 2, 29, 0, 0, 0}, 38046},
      {{2004, 2, 29, 12, 0, 0}, 38046.5}, {{1899, 12, 29, 6, 0, 0}, -1.25},
      {{1899, 12, 30, 6, 0, 0}, 0.25},  {{100, 1, 1, 0, 0, 0}, -657434},
  };
  // Whole days count from 30 December 1899. Before that day the fraction still runs forward from
  // midnight: -1.25 is day -1, the 29th, at 06:00, not a day and a quarter before the start.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(vb::DateToSerial(c.t), c.serial) << Text(c.t);
    EXPECT_TRUE(Same(vb::SerialToDate(c.serial), c.t)) << c.serial;
  }
  // One hour to midnight, the whole of 29 February and one hour more make 26 hours.
  EXPECT_DOUBLE_EQ(vb::MinutesBetween({2004, 2, 28, 23, 0, 0}, {2004, 3, 1, 1, 0, 0}), 26 * 60);
  EXPECT_DOUBLE_EQ(vb::MinutesBetween({2004, 1, 1, 0, 0, 30}, {2004, 1, 1, 0, 0, 0}), -0.5);
}

TEST(VbDateTime, CalendarHelpers) {
  EXPECT_TRUE(vb::IsLeapYear(2004));
  EXPECT_TRUE(vb::IsLeapYear(2000));
  EXPECT_FALSE(vb::IsLeapYear(1900));
  EXPECT_FALSE(vb::IsLeapYear(2005));
  EXPECT_EQ(vb::DaysInMonth(2004, 2), 29);
  EXPECT_EQ(vb::DaysInMonth(2005, 2), 28);
  EXPECT_EQ(vb::DaysInMonth(2005, 12), 31);
  // Month 0 is December of the year before, and day 0 is the last day of the month before.
  EXPECT_TRUE(Same(vb::MakeDateTime(2004, 0, 1), {2003, 12, 1, 0, 0, 0}));
  EXPECT_TRUE(Same(vb::MakeDateTime(2004, 3, 0), {2004, 2, 29, 0, 0, 0}));
  // Carries run from the seconds up: 61 seconds leave 1, 62 minutes leave 2, and 26 hours leave 2
  // and add a day.
  EXPECT_TRUE(Same(vb::MakeDateTime(2004, 1, 1, 25, 61, 61), {2004, 1, 2, 2, 2, 1}));
  EXPECT_TRUE(Same(vb::MakeDateTime(2004, 1, 1, 0, -1, 0), {2003, 12, 31, 23, 59, 0}));
}

TEST(VbDateTime, NowIsAValidDate) {
  const vb::DateTime n = vb::Now();
  EXPECT_GE(n.year, 2020);
  // Rebuilding from its own parts changes nothing only if no part is out of range and carries.
  EXPECT_TRUE(Same(vb::MakeDateTime(n.year, n.month, n.day, n.hour, n.minute, n.second), n));
}

}  // namespace
