/*
 * Checks calc::NormaliseRainDate and calc::NextYearRainDate against tables of input and expected
 * text, where a null pointer means the function must return no value. Calendar 1 dates carry an
 * era letter before the year, calendar 2 dates a plain year.
 */
#include "calc/probability_rain_dates.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
  int calendar;
  const char* typed;
  // Supplies the year when only month and day are typed: "6.1" after "S45.05.05" becomes
  // "S45.06.01", while with an empty previous date it comes back as typed.
  const char* previous;
  const char* stored;  // nullptr: refused
};

TEST(RainDates, NormalisationTable) {
  const DateCase cases[] = {
      {1, "s45.5.5", "", "S45.05.05"},
      {1, "S5.5.5", "", "S05.05.05"},
      {1, "S 45.5.5", "", "S45.05.05"},
      {1, "S05.05.05", "", "S05.05.05"},
      {1, "S45.05.05", "", "S45.05.05"},
      {1, "H64.1.1", "", "H64.01.01"},
      {1, "S64.1.1", "", nullptr},
      {1, "T16.1.1", "", nullptr},
      {1, "M46.1.1", "", nullptr},
      {1, "X45.5.5", "", nullptr},
      {1, "45.5.5", "", nullptr},
      {1, "S450505", "", nullptr},
      {1, "6.1", "S45.05.05", "S45.06.01"},
      {1, "S6.1", "S45.05.05", nullptr},
      {1, "6.1", "", "6.1"},
      {1, "S45.0.5", "", nullptr},
      {2, "1970.5.5", "", "1970.05.05"},
      {2, "70.5.5", "", "0070.05.05"},
      {2, "970.5.5", "", "0970.05.05"},
      {2, "5.5.5", "", "5.05.05"},
      {2, "3001.1.1", "", nullptr},
      {2, "0.1.1", "", nullptr},
      {2, "1970.13.1", "", nullptr},
      {2, "1970.1.32", "", nullptr},
      {2, "1970.2.31", "", "1970.02.31"},
      {2, "1970/5/5", "", nullptr},
      {2, "１970.5.5", "", "0970.05.05"},  // a full-width digit is removed
      {2, "12.24", "1999.06.30", "1999.12.24"},
  };
  for (const DateCase& c : cases) {
    const auto got = calc::NormaliseRainDate(c.typed, c.calendar, c.previous);
    if (c.stored == nullptr) {
      EXPECT_FALSE(got.has_value()) << c.typed << " gave " << got.value_or("");
    } else {
      // The fatal check leaves the test before an empty optional could be dereferenced on the next
      // line.
      ASSERT_TRUE(got.has_value()) << c.typed;
      EXPECT_EQ(*got, c.stored) << c.typed;
    }
  }
}

TEST(RainDates, NextYearTable) {
  struct Case {
    int calendar;
    const char* date;
    // The year steps over an era's end, M44 to T01 and S63 to H01, but H64 simply goes on to H65.
    // A year without its full digits, as in "S9.07.01", is refused.
    const char* next;  // nullptr: nothing written
  };
  const Case cases[] = {
      {1, "M44.07.01", "T01.07.01"}, {1, "T14.07.01", "S01.07.01"}, {1, "S63.07.01", "H01.07.01"},
      {1, "S09.07.01", "S10.07.01"}, {1, "H30.08.15", "H31.08.15"}, {1, "H64.08.15", "H65.08.15"},
      {1, "S9.07.01", nullptr},      {2, "1999.06.30", "2000.06.30"}, {2, "0099.06.30", "0100.06.30"},
      {2, "5.05.05", nullptr},       {2, "", nullptr},
  };
  for (const Case& c : cases) {
    const auto got = calc::NextYearRainDate(c.date, c.calendar);
    if (c.next == nullptr) {
      EXPECT_FALSE(got.has_value()) << c.date;
    } else {
      ASSERT_TRUE(got.has_value()) << c.date;
      EXPECT_EQ(*got, c.next) << c.date;
    }
  }
}

}  // namespace
