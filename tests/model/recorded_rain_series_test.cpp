/*
 * Checks how a recorded rain event gets its dated rows and how registered rainfall patterns are
 * read from disk. A test sets the period and pitch and lets ComputeRecordedRainRows label the
 * rows, or writes a pattern file and loads it; either way the result lands in the shared pond
 * arrays. Refused input must leave the event accepted before it in place, so several tests run
 * good and bad cases in sequence on the same pond.
 */
#include "model/recorded_rain_series.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/rain_screen_state.h"

namespace model {
namespace {

class RecordedRainSeriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPondGrid();
    RiverLevelConsidered = 1;
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DesignMode = 2;
    InflowFormula = 0;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    // The tests write rainfall straight into the rows, so the rows have to exist first.
    EnsureRecordedRainRows();
    // The process id keeps test programs running at the same time out of each other's folder. It
    // is the same for all tests of one run, hence the removal before each test.
    folder = std::filesystem::temp_directory_path() / ("tarvo-patterns-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    DataFolder = folder.string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Stores the five entries and nothing more; the rows keep their old labels until
  // ComputeRecordedRainRows is called.
  void Period(const char* d0, const char* t0, const char* d1, const char* t1, float pitch) {
    PondRecordedRainStartDate(1, 1) = d0;
    PondRecordedRainStartTime(1, 1) = t0;
    PondRecordedRainEndDate(1, 1) = d1;
    PondRecordedRainEndTime(1, 1) = t1;
    PondRecordedRainPitch(1, 1) = pitch;
  }
  // An unlabelled row has two empty texts and comes out as a single blank.
  std::string Row(long r) const { return PondRecordedRainRowDate(1, 1, r) + " " + PondRecordedRainRowTime(1, 1, r); }

  // A pattern file of the first form (starts with the date) or of the second ("2.00").
  void WritePattern(int area, int pattern, bool secondForm, int rows, const char* place2 = "区域",
                    bool truncate = false) {
    const std::string path = RegisteredRainfallPatternPath(area, pattern);
    // SetUp removed the folder, so the path has to be built before the file can be opened for
    // writing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    OpenDataFile(kDataSlot, path, DataFileMode::Output);
    if (secondForm) WriteDataLine(kDataSlot, {"2.00"});
    // The header gives both dates, then both times, then the number of rows that the loader should
    // expect.
    WriteDataLine(kDataSlot, {"2010.07.01", "2010.07.01", "00:00", "01:00", vb::Integer(rows)});
    // Row r carries 1.5 * r of rain and the time 00:(10 + r), so row 4 is 6 at 00:14. A truncated
    // file stops one row short of the count in its header.
    for (int r = 1; r <= (truncate ? rows - 1 : rows); ++r)
      WriteDataLine(kDataSlot, {vb::Double(r * 1.5), "2010.07.01", "00:" + std::to_string(10 + r)});
    if (!truncate) {
      WriteDataLine(kDataSlot, {"更新メモ"});
      // Place names stand in the file in the second form alone.
      if (secondForm)
        WriteDataLine(kDataSlot, {"札幌市", place2, vb::Integer(1), vb::Integer(2), vb::Integer(3),
                                  vb::Integer(4), "a", "b", "c", "d", "e"});
    }
    CloseDataFile(kDataSlot);
  }

  std::filesystem::path folder;
};

TEST_F(RecordedRainSeriesTest, LabelsRowsAtThePitch) {
  Period("2010.07.01", "00:00", "2010.07.01", "06:00", 10);
  ASSERT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  // 360 minutes at 10 are 36 steps, and the starting time adds a row: 37. The grid is filled up to
  // the next ten, so row 40 carries a label past the end of the event, 39 * 10 = 390 minutes or
  // 06:30.
  EXPECT_EQ(RecordedRainComputedRows(1), 37);
  EXPECT_EQ(PondRecordedRainGridRows(1, 1), 40);
  EXPECT_EQ(PondRecordedRainRows(1, 1), 40);
  EXPECT_EQ(Row(1), "2010.07.01 00:00");
  EXPECT_EQ(Row(2), "2010.07.01 00:10");
  EXPECT_EQ(Row(40), "2010.07.01 06:30");
  EXPECT_EQ(Row(41), " ");
}

TEST_F(RecordedRainSeriesTest, RollsOverYearsAndKnowsLeapYears) {
  Period("2010.12.31", "23:00", "2011.01.01", "01:00", 30);
  ASSERT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  EXPECT_EQ(RecordedRainComputedRows(1), 5);
  EXPECT_EQ(Row(2), "2010.12.31 23:30");
  EXPECT_EQ(Row(3), "2011.01.01 00:00");

  Period("2012.02.28", "23:50", "2012.03.01", "00:30", 20);
  ASSERT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  EXPECT_EQ(Row(2), "2012.02.29 00:10");
  // 10 minutes to midnight, all of February 29 and 30 minutes of March 1 make 1480; 1480 / 20 + 1
  // = 75. Without the leap day there would be 3 rows.
  EXPECT_EQ(RecordedRainComputedRows(1), 75);  // 1480 minutes

  Period("2012.02.29", "00:00", "2012.03.01", "00:00", 60);
  ASSERT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  EXPECT_EQ(RecordedRainComputedRows(1), 25);
  EXPECT_EQ(Row(25), "2012.03.01 00:00");

  // A pitch of two hours, and keeping the rainfall of the kept rows.
  PondRecordedRain(1, 1, 2) = 7.5;
  PondRecordedRain(1, 1, 900) = 3;
  Period("2010.07.01", "00:00", "2010.07.02", "00:00", 120);
  ASSERT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  EXPECT_EQ(Row(2), "2010.07.01 02:00");
  EXPECT_EQ(PondRecordedRain(1, 1, 2), 7.5);
  EXPECT_EQ(PondRecordedRain(1, 1, 900), 0);
}

TEST_F(RecordedRainSeriesTest, RefusesWhatItCannotLabel) {
  Period("2010.07.01", "00:00", "2010.07.01", "06:00", 10);
  ASSERT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  Period("2010.07.01", "00:00", "2010.08.01", "00:00", 0);
  EXPECT_EQ(ComputeRecordedRainRows(), RainPeriodResult::BadPitch);
  // 29 days at 60 minutes are 696 steps and 697 rows. The 41760 minutes would overflow a 16-bit
  // count.
  Period("2010.07.01", "00:00", "2010.07.30", "00:00", 60);  // 697 rows, over 32767 minutes
  EXPECT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  EXPECT_EQ(RecordedRainComputedRows(1), 697);
  // 10080 / 10 + 1 = 1009, over the limit of 1000 rows.
  Period("2010.07.01", "00:00", "2010.07.08", "00:00", 10);  // 1009 rows
  EXPECT_EQ(ComputeRecordedRainRows(), RainPeriodResult::TooManyRows);
  Period("2010.07.02", "00:00", "2010.07.01", "00:00", 10);
  EXPECT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Backwards);
  // The 697 rows accepted above, filled up to the next ten. The two refusals in between have not
  // touched them.
  EXPECT_EQ(PondRecordedRainRows(1, 1), 700);  // the last accepted event
  // 10000 minutes at 5 is exactly 2001 rows: too many; 4995 minutes are 1000.
  Period("2010.07.01", "00:00", "2010.07.04", "11:15", 5);
  EXPECT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  EXPECT_EQ(RecordedRainComputedRows(1), 1000);
  EXPECT_EQ(PondRecordedRainGridRows(1, 1), 1000);
}

TEST_F(RecordedRainSeriesTest, DatesOutOfTheirFixedFormAreRefused) {
  // Each pair breaks the form in one way: no leading zeros in the date, month 13, a one-digit
  // hour, blanks alone, and slashes for dots.
  for (const auto& texts : {std::pair{"2010.7.1", "00:00"}, {"2010.13.01", "00:00"}, {"2010.07.01", "0:00"},
                            {"          ", "     "}, {"2010/07/01", "00:00"}}) {
    Period(texts.first, texts.second, "2010.07.02", "00:00", 10);
    EXPECT_EQ(ComputeRecordedRainRows(), RainPeriodResult::BadTexts) << texts.first;
  }
  // The blanks of a right-aligned field do not count.
  Period(" 2010.07.01", "00:00 ", "2010.07.01", "01:00", 10);
  EXPECT_EQ(ComputeRecordedRainRows(), RainPeriodResult::Done);
  EXPECT_EQ(Row(1), "2010.07.01 00:00");
}

// The river's event is the same procedure on the river's arrays, cut to 1000 rows.
TEST_F(RecordedRainSeriesTest, TheRiversEventIsCutToTheRowLimit) {
  const RecordedRainRecord& river = RiverRecordedRainfall();
  EnsureRecordedRainRows(river);
  river.StartDate() = "2008.01.31";
  river.StartTime() = "23:50";
  river.EndDate() = "2008.02.01";
  river.EndTime() = "00:30";
  river.Pitch() = 10;
  // The second argument asks for an event that is too long to be cut. Without it the pond's 1009
  // rows were refused as TooManyRows.
  ASSERT_EQ(ComputeRecordedRainRows(river, true), RainPeriodResult::Done);
  EXPECT_EQ(river.GridRows(), 10);
  EXPECT_EQ(RiverRecordedRainComputedRows(1), 5);
  EXPECT_EQ(river.RowDate(2) + " " + river.RowTime(2), "2008.02.01 00:00");
  EXPECT_EQ(PondRecordedRainGridRows(1, 1), 0);  // the pond's own event is not touched
  // 31 days at 10 minutes, 44640 minutes: 4465 steps cut to 1000.
  river.StartDate() = "2008.01.01";
  river.StartTime() = "00:00";
  river.EndDate() = "2008.02.01";
  river.EndTime() = "00:00";
  ASSERT_EQ(ComputeRecordedRainRows(river, true), RainPeriodResult::Done);
  EXPECT_EQ(RiverRecordedRainComputedRows(1), 1000);
  EXPECT_EQ(river.GridRows(), 1000);
  EXPECT_EQ(river.Rows(), 1000);
  // Row 1000 lies 999 * 10 = 9990 minutes after the start: 6 days and 1350 minutes, which is 22:30
  // on the 7th.
  EXPECT_EQ(river.RowDate(1000) + " " + river.RowTime(1000), "2008.01.07 22:30");
  // Rain falls in row 3 alone. The count runs to the last row with rain, so the dry rows before it
  // are included and the dry row 4 is not.
  for (long r = 1; r <= 4; ++r) river.Rain(r) = r == 3 ? 2.0 : 0.0;
  RecountRecordedRainRowsFromRain(river);
  EXPECT_EQ(river.Rows(), 3);
}

TEST_F(RecordedRainSeriesTest, LoadsPatternsOfBothForms) {
  MieRainPatternUse = 1;
  WritePattern(12, 3, false, 4);
  EXPECT_NE(RegisteredRainfallPatternPath(12, 3).find("三重県降雨パターン/Area-no12/miepattern3"), std::string::npos);
  // Filled beyond the 4 rows of the pattern, so that the 0 expected in row 5 proves the old values
  // are cleared.
  for (long r = 1; r <= 10; ++r) PondRecordedRain(1, 1, r) = 99;
  ASSERT_EQ(LoadRegisteredRainfallPattern(12, 3), PatternLoadResult::Loaded);
  EXPECT_EQ(PondRecordedRainRows(1, 1), 4);
  EXPECT_EQ(PondRecordedRain(1, 1, 4), 6);
  EXPECT_EQ(PondRecordedRainRowTime(1, 1, 4), "00:14");
  EXPECT_EQ(PondRecordedRain(1, 1, 5), 0);  // nothing left of the rows loaded before
  EXPECT_EQ(PondRecordedRainEndTime(1, 1), "01:00");
  // A file of the first form holds no place names, so these two do not come from it. The second
  // depends on the pattern number: pattern 3 of area 12 has a name and pattern 9 has none. The
  // third is the note at the end of the file.
  EXPECT_EQ(RainPatternPlace1, "三重県");
  EXPECT_EQ(RainPatternPlace2, "伊勢");
  EXPECT_EQ(RainPatternPlace3, "更新メモ");
  WritePattern(12, 9, false, 2);
  ASSERT_EQ(LoadRegisteredRainfallPattern(12, 9), PatternLoadResult::Loaded);
  EXPECT_EQ(RainPatternPlace2, "");

  // The triangular unit hydrograph always reads the Sapporo set.
  InflowFormula = 1;
  EXPECT_NE(RegisteredRainfallPatternPath(1, 2).find("札幌市建設局パターン/Area-no1/saporopattern2"), std::string::npos);
  // A second place written as "0" means that there is none and is read as an empty text.
  WritePattern(1, 2, true, 3, "0");
  ASSERT_EQ(LoadRegisteredRainfallPattern(1, 2), PatternLoadResult::Loaded);
  EXPECT_EQ(PondRecordedRainRows(1, 1), 3);
  EXPECT_EQ(RainPatternPlace1, "札幌市");
  EXPECT_EQ(RainPatternPlace2, "");
  // A pattern without rows is valid: it loads and sets the count to 0.
  WritePattern(1, 4, true, 0);
  ASSERT_EQ(LoadRegisteredRainfallPattern(1, 4), PatternLoadResult::Loaded);
  EXPECT_EQ(PondRecordedRainRows(1, 1), 0);
  EXPECT_EQ(RainPatternPlace2, "区域");
}

TEST_F(RecordedRainSeriesTest, MissingAndBrokenPatterns) {
  InflowFormula = 1;
  WritePattern(2, 1, true, 3);
  ASSERT_EQ(LoadRegisteredRainfallPattern(2, 1), PatternLoadResult::Loaded);
  // A missing pattern zeroes the rainfall but keeps the period and the count.
  EXPECT_EQ(LoadRegisteredRainfallPattern(2, 5), PatternLoadResult::Missing);
  EXPECT_EQ(PondRecordedRainRows(1, 1), 3);
  EXPECT_EQ(PondRecordedRain(1, 1, 1), 0);
  EXPECT_EQ(PondRecordedRainStartDate(1, 1), "2010.07.01");
  EXPECT_EQ(RainPatternPlace1, "");

  // Loads the good pattern again, because the missing one has zeroed the rainfall that the checks
  // below compare.
  ASSERT_EQ(LoadRegisteredRainfallPattern(2, 1), PatternLoadResult::Loaded);
  // The header announces 5 rows but the file ends after 4.
  WritePattern(2, 6, true, 5, "x", true);
  EXPECT_EQ(LoadRegisteredRainfallPattern(2, 6), PatternLoadResult::Malformed);
  // One row more than the limit of 1000, in a file that is otherwise complete.
  WritePattern(2, 7, true, 1001);
  EXPECT_EQ(LoadRegisteredRainfallPattern(2, 7), PatternLoadResult::Malformed);
  // Unlike a missing pattern, a malformed one changes nothing: the count, the rainfall of 3 * 1.5
  // = 4.5 and the place are those of the pattern loaded before.
  EXPECT_EQ(PondRecordedRainRows(1, 1), 3);
  EXPECT_EQ(PondRecordedRain(1, 1, 3), 4.5);
  EXPECT_EQ(RainPatternPlace1, "札幌市");
  // The slot must be free again after a failed load too, or it would still be taken at the next
  // one.
  EXPECT_FALSE(DataFileIsOpen(kSecondSlot));
}

}  // namespace
}  // namespace model
