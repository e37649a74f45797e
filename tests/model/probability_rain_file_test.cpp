/*
 * Checks loading, refusing, writing back, clearing and chart styling of the probability rainfall
 * tables, which live in global RainProb variables. A load test copies a fixture into the test
 * folder, loads it by path and compares the globals, while the title and office name come back
 * through two callbacks. The globals outlive a test, so setup gives them known values, and some
 * tests use those values to tell a field the load set from one it left alone.
 */
#include "model/probability_rain_file.h"

#include "model/file_names.h"
#include "model/pond_body_state.h"
#include "model/print_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "record_test_support.h"

namespace model {
namespace {

class ProbabilityRainFileTest : public test::RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    RainProbSortedDates.ReDim(kRainProbDurations, kRainProbYears);
    RainProbSortedRainfall.ReDim(kRainProbDurations, kRainProbYears);
    // 4 and 7 differ from the 3 and 1 that rit_16.rid gives, so a load that skipped either field
    // would show. Clearing does not touch the plotting value, so 7 is still there when a test
    // starts.
    RainProbMethod = 4;
    RainProbPlotting = 7;
    ClearProbabilityRainData();
  }
  // The callbacks are the sole writers of title_ and office_ here, so both keep their earlier text
  // when a load does not report them.
  bool Load(const std::string& fixture) {
    path_ = Copy(fixture, Path(fixture));
    return LoadProbabilityRainFile(path_, [&](const vb::String& t) { title_ = t; },
                                   [&](const vb::String& t) { office_ = t; });
  }
  // Built from path_, so it is the expected message for the latest Load and has to be called after
  // it.
  std::string Refusal() const { return "'" + path_ + "'は､\r\n確率雨量・降雨強度式の計算データではありません"; }
  vb::String path_, title_, office_;
};

TEST_F(ProbabilityRainFileTest, CurrentFileLoadsAndShowsItsTitles) {
  ASSERT_TRUE(Load("rit_16.rid"));
  EXPECT_FLOAT_EQ(RainProbFileVersion, 1.6f);
  EXPECT_EQ(RainProbMethod, 3);
  EXPECT_EQ(RainProbTopPoints, 5);
  EXPECT_EQ(RainProbDurationCount, 2);
  EXPECT_EQ(RainProbYearCount, 3);
  EXPECT_EQ(RainProbDurations(2), 60);
  EXPECT_EQ(RainProbDates(1, 3), "S52");
  EXPECT_FLOAT_EQ(RainProbRainfall(2, 1), 60);
  EXPECT_FLOAT_EQ(RainProbPlotting, 1);
  EXPECT_EQ(title_, "確率雨量");
  EXPECT_EQ(office_, "事業所名");
  EXPECT_EQ(RainProbOpenedPath, path_);
  vb::String folder, name;
  ASSERT_TRUE(ReadLastFolderRecord(kLastFolderRainProb, folder, name));
  EXPECT_EQ(name, "rit_16.rid");

  // Written back as the record writer writes it, the file is the same.
  vb::Single own = 0;
  // The section writer takes no path or slot: the output must be open in kDataSlot before the
  // call, and closed before its bytes are compared.
  OpenDataFile(kDataSlot, Path("again.rid"), DataFileMode::Output);
  WriteProbabilityRainSection(own);
  CloseDataFile(kDataSlot);
  EXPECT_EQ(test::Bytes(Path("again.rid")), test::Bytes(test::Fixture("rit_16.rid")));
}

TEST_F(ProbabilityRainFileTest, OlderLayouts) {
  struct Case {
    const char* fixture;
    vb::Single version;
    vb::Integer durations;
    vb::Integer method;
    vb::Single plotting;
  };
  const Case cases[] = {
      {"rit_15.rid", 1.5f, 2, 3, 7},   // no plotting position: the value before the load stays
      {"rit_old1.rid", 1, 1, 4, 7},    // first value 1 is the duration count
      {"rit_old12.rid", 1, 12, 4, 7},  // so is 12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Needed in each round: rit_15.rid leaves the method at 3, while the next case expects 4.
    RainProbMethod = 4;
    RainProbPlotting = 7;
    ReadDataTag.clear();
    ASSERT_TRUE(Load(c.fixture));
    EXPECT_FLOAT_EQ(RainProbFileVersion, c.version);
    EXPECT_EQ(ReadDataTag, "Rit");
    EXPECT_EQ(RainProbDurationCount, c.durations);
    EXPECT_EQ(RainProbMethod, c.method);
    EXPECT_FLOAT_EQ(RainProbPlotting, c.plotting);
    EXPECT_EQ(title_, "確率雨量");
  }
  // Looks at what the last case left in memory, so rit_old12.rid has to stay last in the table.
  EXPECT_EQ(RainProbDurations(12), 120);
  EXPECT_FLOAT_EQ(RainProbRainfall(12, 1), 12);
}

TEST_F(ProbabilityRainFileTest, RefusedFilesLeaveTheDataAsTheyWere) {
  ASSERT_TRUE(Load("rit_16.rid"));
  for (const char* bad : {"rit_badtag.rid", "rit_over.rid", "rit_short.rid"}) {
    SCOPED_TRACE(bad);
    messages_.clear();
    // A marker on the screen title: it survives only if the refused load never runs the title
    // callback.
    title_ = "画面";
    EXPECT_FALSE(Load(bad));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], Refusal());
    EXPECT_EQ(RainProbDurationCount, 2);
    EXPECT_EQ(RainProbYearCount, 3);
    EXPECT_EQ(RainProbDates(1, 1), "S50");
    EXPECT_EQ(RainProbMethod, 3);
    EXPECT_EQ(RainProbTitle, "確率雨量");
    EXPECT_EQ(title_, "画面");
    EXPECT_FALSE(DataFileIsOpen(kDataSlot));
  }
  // One beep for each of the three refused files and none for the good load before them.
  EXPECT_EQ(beeps_, 3);
}

TEST_F(ProbabilityRainFileTest, EmptyPathChangesNothing) {
  RainProbDurationCount = 5;
  vb::String empty;
  EXPECT_FALSE(LoadProbabilityRainFile(empty));
  EXPECT_EQ(RainProbDurationCount, 5);
  EXPECT_FALSE(test::fs::exists(SystemData("Rit.dir")));
}

TEST_F(ProbabilityRainFileTest, ClearingSetsDatesToTheTextZero) {
  RainProbDurationCount = 3;
  // Far outside the three durations in use, to show that clearing goes beyond the current count.
  RainProbDates(30, 200) = "H10";
  RainProbSortedRainfall(1, 1) = 5;
  RainProbPlotting = 1;
  ClearProbabilityRainData();
  EXPECT_EQ(RainProbDurationCount, 0);
  EXPECT_EQ(RainProbDates(30, 200), "0");
  EXPECT_EQ(RainProbSortedDates(1, 1), "0");
  EXPECT_FLOAT_EQ(RainProbSortedRainfall(1, 1), 0);
  EXPECT_FLOAT_EQ(RainProbPlotting, 1);
  // Without the sorted tables (the tool has not started) clearing still works.
  RainProbSortedDates = {};
  ClearProbabilityRainData();
}

TEST_F(ProbabilityRainFileTest, ChartLineStyles) {
  // The pen width is global, so it is kept here and put back at the end for the tests that follow.
  const vb::Single pen = PrintPenWidth;
  PrintPenWidth = 2.5f;  // a whole number, halves to even
  SetProbabilityChartColourStyles();
  const vb::Long colours[] = {0, 10, 9, 12, 13};
  for (long i = 1; i <= 5; ++i) {
    EXPECT_EQ(RainProbLineColour(i), colours[i - 1]);
    EXPECT_EQ(RainProbLineStyle(i), i - 1);
    EXPECT_EQ(RainProbLineWidth(i), 2);
  }
  PrintPenWidth = 3.4f;
  SetProbabilityChartMonochromeStyles();
  for (long i = 1; i <= 5; ++i) {
    EXPECT_EQ(RainProbLineColour(i), 0);
    EXPECT_EQ(RainProbLineStyle(i), i - 1);
    EXPECT_EQ(RainProbLineWidth(i), 3);
  }
  PrintPenWidth = pen;
}

}  // namespace
}  // namespace model
