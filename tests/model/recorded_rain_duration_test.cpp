/*
 * Checks how the length of a recorded rain event is worked out in minutes from its date and time
 * texts. The first two tests call the calculation directly with tables of texts, good and
 * malformed; the last one stores texts in the pond arrays and reads the result through the
 * engine's service and the river's counterpart.
 */
#include "model/recorded_rain_duration.h"

#include <gtest/gtest.h>

#include "engine/driver_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"

namespace {

// The fields run start date, start time, end date, end time, while the function takes both dates
// first and then both times. The calls below reorder them.
struct DurationCase {
  const char* startDate;
  const char* startTime;
  const char* endDate;
  const char* endTime;
  float minutes;
};

// The first row counts 140 minutes to midnight and 190 after it, 330 in all. An end in a different
// month is counted as the next month: from January 30 to March 2 gives 31 - 30 + 2 = 3 days, or
// 4320 minutes.
TEST(ObservedRainfallDuration, CountsDaysHoursAndMinutes) {
  const DurationCase cases[] = {
      {"2010.07.12", "21:40", "2010.07.13", "03:10", 330},
      {"2010.07.31", "23:00", "2010.08.01", "01:00", 120},
      {"2012.02.28", "00:00", "2012.03.01", "00:00", 1440},  // no leap day
      {"2010.05.05", "10:10", "2010.05.05", "10:10", 0},
      {"2010.05.05", "23:50", "2010.05.06", "00:10", 20},
      {"2009.12.31", "22:00", "2010.01.01", "02:00", 240},
      {"2010.01.30", "00:00", "2010.03.02", "00:00", 4320},  // counted as the next month
      {"2010.07.01", "00:00", "2010.07.31", "00:00", 43200},  // past 16-bit minutes
  };
  for (const auto& k : cases) {
    EXPECT_FLOAT_EQ(model::ObservedRainfallDurationMinutes(k.startDate, k.endDate, k.startTime, k.endTime), k.minutes)
        << k.startDate << " " << k.startTime;
  }
  // The month alone decides, so February has 28 days in leap years too. The row labels in
  // ComputeRecordedRainRows do count February 29.
  EXPECT_EQ(model::MonthDays(2), 28);
}

// Months 13 and 0, empty texts, a letter in the hour and a date without a day all give 0. An event
// that ends when it starts gives 0 as well, so the result does not tell the two apart.
TEST(ObservedRainfallDuration, MalformedTextsGiveZero) {
  const DurationCase cases[] = {
      {"2010.13.01", "00:00", "2010.13.02", "00:00", 0},
      {"2010.00.01", "00:00", "2010.01.02", "00:00", 0},
      {"", "", "", "", 0},
      {"2010.07.12", "2x:40", "2010.07.13", "03:10", 0},
      {"2010.07", "21:40", "2010.07.13", "03:10", 0},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(model::ObservedRainfallDurationMinutes(k.startDate, k.endDate, k.startTime, k.endTime), 0) << k.startDate;
  }
}

TEST(ObservedRainfallDuration, ReadsTheCurrentPondAndServesTheDriver) {
  using namespace model;
  ResetPondGrid();
  StageCount = 1;
  StagePondCount(1) = 1;
  MaxColumns = 1;
  DimensionPondArrays();
  CurrentStage = CurrentColumn = 1;
  PondRecordedRainStartDate(1, 1) = "2010.07.12";
  PondRecordedRainStartTime(1, 1) = "21:40";
  PondRecordedRainEndDate(1, 1) = "2010.07.13";
  PondRecordedRainEndTime(1, 1) = "03:10";
  // The river's event lasts 180 minutes against the pond's 330, so reading the wrong set of texts
  // would show.
  PondRiverRecordedRainStartDate(1, 1) = "2010.07.12";
  PondRiverRecordedRainStartTime(1, 1) = "20:00";
  PondRiverRecordedRainEndDate(1, 1) = "2010.07.12";
  PondRiverRecordedRainEndTime(1, 1) = "23:00";
  engine::ResetServices();
  // The test installs nothing after the reset, so the service reaches the model's calculation by
  // itself.
  EXPECT_FLOAT_EQ(engine::Services().computeObservedRainfallDurationMinutes(), 330);
  EXPECT_FLOAT_EQ(ComputeRiverObservedRainfallDurationMinutes(), 180);
  // Stage 0 names no pond, and the result is 0 although the texts are still stored.
  CurrentStage = 0;  // no pond chosen
  EXPECT_EQ(ComputeObservedRainfallDurationMinutes(), 0);
}

}  // namespace
