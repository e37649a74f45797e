#pragma once
// Dates of the annual maxima: the normalisation of a typed date (era "S45.05.05" or Western
// "1970.05.05") and the date one year later that fills the next year of a record.
#include <optional>
#include <string>

namespace calc {

// The stored form of a typed date in the calendar (1 era, 2 Western), or nothing when the date is
// refused. A month and day alone take the year part of previousDate (the cell's date before the
// edit); without one they are kept as typed.
std::optional<std::string> NormaliseRainDate(const std::string& typed, int calendar,
                                             const std::string& previousDate);
// The date one year after a normalised date; nothing for a date that is not normalised.
std::optional<std::string> NextYearRainDate(const std::string& date, int calendar);

}  // namespace calc
