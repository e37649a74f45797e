/*
 * Checks how recorded rainfall, entered as rows at a fixed pitch, becomes one value for each
 * calculation step, with date and time labels for the steps. The fixture builds a grid with a
 * single pond, and the tests fill the model's global arrays for pond (1, 1), set TimeStepMinutes
 * and call a builder that takes its input from those globals. Results are read back from the same
 * globals, so the arrays have to be sized and filled before the builder runs. A pitch longer than
 * the step splits a row evenly over several steps, and a shorter one sums rows into a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/pond_body.h"
#include "model/pond_body_globals.h"

namespace model {
namespace {

class RecordedRainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPondGrid();
    // The counts come before DimensionPondArrays, which takes no arguments and has to find the
    // grid size in the globals.
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DesignMode = 2;
    RiverLevelConsidered = 1;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    TimeStepMinutes = 10;
    // Starts at 2 so that the old-body conversion can be seen to set it to 0.
    MieRainPatternUse = 2;
    RecordedRainFactor = 0;
  }

  // Pond recorded rainfall of the given rows at a pitch; step arrays sized to `steps`.
  void SetRain(const std::vector<double>& rows, float pitch, long steps = 60) {
    // The row array holds at least all rows, even when the series is made shorter on purpose, as
    // in SeriesStopsAtItsBound.
    PondRecordedRain.ReDimPreserve(std::max<long>(steps, static_cast<long>(rows.size())));
    PondRainSeries.ReDimPreserve(steps);
    for (std::size_t i = 0; i < rows.size(); ++i) PondRecordedRain(1, 1, static_cast<long>(i + 1)) = rows[i];
    PondRecordedRainRows(1, 1) = static_cast<vb::Integer>(rows.size());
    PondRecordedRainPitch(1, 1) = pitch;
  }

  // The model counts steps from 1 and the returned vector from 0, so element 23 is step 24.
  std::vector<double> Series(long n) const {
    std::vector<double> v;
    for (long i = 1; i <= n; ++i) v.push_back(PondRainSeries(1, 1, i));
    return v;
  }

  std::vector<std::string> Labels(const std::string& date, const std::string& time, float dt, long steps) {
    PondRecordedRainStartDate(1, 1) = date;
    PondRecordedRainStartTime(1, 1) = time;
    TimeStepMinutes = dt;
    // The array bound is the only number of steps given to the label builder here.
    PondStepDateTime.ReDimPreserve(steps);
    BuildRecordedRainStepLabels();
    std::vector<std::string> v;
    for (long i = 1; i <= steps; ++i) v.push_back(PondStepDateTime(1, 1, i));
    return v;
  }
};

struct LabelCase {
  const char* date;
  const char* time;
  float dt;
  // Its length also sets how many steps are labelled; the first entry is the start itself.
  std::vector<std::string> expected;
};

TEST_F(RecordedRainTest, StepLabelsCarryMinutesHoursDaysMonthsAndYears) {
  // February has 29 days in 2004 and 28 in 2005, hence the different carries. A step of half a
  // minute adds seconds to every label, including those on a full minute.
  const std::vector<LabelCase> cases = {
      {"2004.02.28", "23:50", 10, {"2004.02.28 23:50", "2004.02.29 00:00", "2004.02.29 00:10"}},
      {"2005.02.28", "23:50", 10, {"2005.02.28 23:50", "2005.03.01 00:00"}},
      {"1999.12.31", "23:50", 10, {"1999.12.31 23:50", "2000.01.01 00:00"}},
      {"2004.01.31", "23:00", 120, {"2004.01.31 23:00", "2004.02.01 01:00"}},
      {"2004.05.01", "10:00", 0.5f, {"2004.05.01 10:00:00", "2004.05.01 10:00:30", "2004.05.01 10:01:00"}},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(Labels(c.date, c.time, c.dt, static_cast<long>(c.expected.size())), c.expected) << c.date;
  }
}

TEST_F(RecordedRainTest, StepLabelsOfAStartWithoutDateNeverLeaveTheTable) {
  // An empty start date has month 0: no day carry, and no access outside the month table.
  const auto labels = Labels("", "", 600, 200);
  EXPECT_EQ(labels[1], "0.00.00 10:00");
  // By label 200, 199 steps of 10 hours have passed, 1990 hours in all, and the month is still 00.
  EXPECT_EQ(labels[199].substr(0, 5), "0.00.");
}

TEST_F(RecordedRainTest, StepLabelsOfAnAbsurdStepStayBounded) {
  for (float dt : {1e20f, -1e20f, 1e6f}) {
    const auto labels = Labels("2004.02.28", "23:50", dt, 500);
    EXPECT_EQ(labels.size(), 500u);
    // Sixteen characters cover the date, a space and hours with minutes, so the comparison holds
    // with or without seconds.
    EXPECT_EQ(labels[0].substr(0, 16), "2004.02.28 23:50");
  }
}

TEST_F(RecordedRainTest, OldBodySeriesSpreadsOrSumsRows) {
  std::vector<double> rows;
  for (int i = 1; i <= 12; ++i) rows.push_back(i);
  SetRain(rows, 5);
  TimeStepMinutes = 10;
  ConvertOldRecordedRainSeries();
  // Two 5-minute rows fall in each 10-minute step: 1 + 2 = 3, 3 + 4 = 7, up to 11 + 12 = 23. The
  // step after the last row is 0.
  EXPECT_EQ(Series(7), (std::vector<double>{3, 7, 11, 15, 19, 23, 0}));
  EXPECT_EQ(MieRainPatternUse, 0);
  EXPECT_FLOAT_EQ(PondRainSeriesStep(1, 1), 10);

  SetRain(rows, 5);
  TimeStepMinutes = 2.5f;
  ConvertOldRecordedRainSeries();
  const auto spread = Series(25);
  // At 2.5 minutes each row covers two steps and gives half to each: row 1 gives 0.5 twice, row 12
  // gives 6 to steps 23 and 24.
  EXPECT_DOUBLE_EQ(spread[0], 0.5);
  EXPECT_DOUBLE_EQ(spread[1], 0.5);
  EXPECT_DOUBLE_EQ(spread[23], 6);
  EXPECT_DOUBLE_EQ(spread[24], 0);
}

TEST_F(RecordedRainTest, TrailingZeroRowsAreDroppedInnerZerosStay) {
  SetRain({1, 0, 2, 0, 0}, 10);
  ConvertOldRecordedRainSeries();
  EXPECT_EQ(PondRecordedRainRows(1, 1), 3);
  SetRain({0, 0}, 10);
  ConvertOldRecordedRainSeries();
  // A record made up of zeros alone keeps its row count instead of shrinking to nothing.
  EXPECT_EQ(PondRecordedRainRows(1, 1), 2);
}

TEST_F(RecordedRainTest, PondSeriesUsesTheMagnificationOfTheMiePatterns) {
  struct Case {
    float pitch, dt;
    std::vector<double> rows, expected;
  };
  // In the third case the last group has just two rows and still counts: 3 + 4 = 7. The closing
  // zeros matter because the series is resized with its contents kept: step 3 held 2 after the
  // first case and must be 0 after the second.
  const std::vector<Case> cases = {
      {10, 5, {2, 4}, {1, 1, 2, 2, 0}},
      {1, 5, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2}, {5, 10, 0}},
      {1, 5, {1, 1, 1, 1, 1, 3, 4}, {5, 7, 0}},
      {5, 2, {3}, {1, 1, 1, 0}},  // n = Int(2.5 + 0.5001) = 3
  };
  for (const Case& c : cases) {
    SetRain(c.rows, c.pitch);
    TimeStepMinutes = c.dt;
    BuildPondRainSeries();
    EXPECT_EQ(Series(static_cast<long>(c.expected.size())), c.expected) << c.pitch << "/" << c.dt;
  }
  MieRainPatternUse = 1;
  RecordedRainFactor = 0;
  SetRain({2}, 10);
  TimeStepMinutes = 10;
  BuildPondRainSeries();
  // A factor of 0 is replaced by 1, so the rain is not wiped out. With 1.5 the row of 2 gives 3.
  EXPECT_FLOAT_EQ(RecordedRainFactor, 1);
  RecordedRainFactor = 1.5f;
  BuildPondRainSeries();
  EXPECT_DOUBLE_EQ(PondRainSeries(1, 1, 1), 3);
}

TEST_F(RecordedRainTest, SeriesStopsAtItsBound) {
  // Three hourly rows would fill 18 steps of 10 minutes, but the series holds 5; each gets 6 / 6 =
  // 1.
  SetRain({6, 6, 6}, 60, 5);
  TimeStepMinutes = 10;
  BuildPondRainSeries();
  EXPECT_DOUBLE_EQ(PondRainSeries(1, 1, 5), 1);
}

TEST_F(RecordedRainTest, ZeroStepOrPitchStopsWithAnError) {
  SetRain({1}, 10);
  TimeStepMinutes = 0;
  EXPECT_THROW(ConvertOldRecordedRainSeries(), vb::RuntimeError);
  SetRain({1}, 0);
  TimeStepMinutes = 10;
  EXPECT_THROW(BuildPondRainSeries(), vb::RuntimeError);
}

TEST_F(RecordedRainTest, RiverDesignRainSpreadsRowsAndDropsTrailingZeros) {
  PondRiverRecordedRain.ReDimPreserve(20);
  PondRiverDesignRain.ReDimPreserve(30);
  for (int i = 1; i <= 9; ++i) PondRiverRecordedRain(1, 1, i) = i;
  // The count says 12 while rows 10 to 12 hold no rain, so it drops to 9. Each 20-minute row is
  // halved over two steps, and row 9 ends at step 18 with 4.5.
  PondRiverRecordedRainRows(1, 1) = 12;
  PondRiverRecordedRainPitch(1, 1) = 20;
  TimeStepMinutes = 10;
  BuildRiverDesignRain();
  EXPECT_EQ(PondRiverRecordedRainRows(1, 1), 9);
  EXPECT_DOUBLE_EQ(PondRiverDesignRain(1, 1, 1), 0.5);
  EXPECT_DOUBLE_EQ(PondRiverDesignRain(1, 1, 18), 4.5);
  EXPECT_DOUBLE_EQ(PondRiverDesignRain(1, 1, 19), 0);
  EXPECT_FLOAT_EQ(PondRiverDesignRainStep(1, 1), 10);
}

TEST_F(RecordedRainTest, RiverRainOfAPitchBelowHalfAStepIsSummedNotLost) {
  PondRiverRecordedRain.ReDimPreserve(20);
  PondRiverDesignRain.ReDimPreserve(30);
  for (int i = 1; i <= 10; ++i) PondRiverRecordedRain(1, 1, i) = 1;
  PondRiverRecordedRainRows(1, 1) = 10;
  PondRiverRecordedRainPitch(1, 1) = 2;
  TimeStepMinutes = 10;
  BuildRiverDesignRain();
  // Five 2-minute rows of 1 make up each 10-minute step.
  EXPECT_DOUBLE_EQ(PondRiverDesignRain(1, 1, 1), 5);
  EXPECT_DOUBLE_EQ(PondRiverDesignRain(1, 1, 2), 5);
}

TEST_F(RecordedRainTest, RiverCopiesThePondsRecordedRainfallWithItsLabels) {
  SetRain({1, 2, 3}, 10);
  PondRecordedRainRowDate.ReDimPreserve(60);
  PondRecordedRainRowTime.ReDimPreserve(60);
  PondRecordedRainRowDate(1, 1, 1) = "2005.07.03xx";
  PondRecordedRainRowTime(1, 1, 1) = "07:05:00";
  PondRecordedRainStartDate(1, 1) = "2005.7.3";
  PondRecordedRainStartTime(1, 1) = "7:5";
  PondArrivalTime(1, 1) = 30;
  PondStepCount(1, 1) = 4;
  TimeStepMinutes = 10;
  vb::Integer source = 2;
  ParseTimeSeriesTextOnLoad(source);
  EXPECT_EQ(PondRiverRecordedRainRows(1, 1), 3);
  EXPECT_DOUBLE_EQ(PondRiverRecordedRain(1, 1, 3), 3);
  EXPECT_EQ(PondRiverRecordedRainRowDate(1, 1, 1), "2005.07.03");
  EXPECT_EQ(PondRiverRecordedRainRowTime(1, 1, 1), "07:05");
  // Step 2 repeats the start text as entered, without padding; step 3 is calculated and comes out
  // padded, 10 minutes later.
  EXPECT_EQ(PondRiverStepTime(1, 1, 2), "2005.7.3 7:5");
  EXPECT_EQ(PondRiverStepTime(1, 1, 3), "2005.07.03 07:15");
  EXPECT_GE(PondRiverStepTime.UBound(3), 4);
}

}  // namespace
}  // namespace model
