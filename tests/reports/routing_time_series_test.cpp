// The routing time-series chapter of a single-tank pond: thinning round the peak, the facility
// line, the end-time row and the blocks of a long table.
#include <gtest/gtest.h>

#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"
#include "print/report_chapters.h"
#include "reports/peak_window.h"
#include "reports/routing_time_series.h"
#include "../print/print_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;
using reports::PeakWindowThinning;

TEST(PeakWindowThinning, WindowStrideAndLastStep) {
  struct Case {
    long j, peak, stride;
    bool kept;
  } cases[] = {{1, 50, 6, true},   {2, 50, 6, false}, {7, 50, 6, true},  {40, 50, 6, true}, {39, 50, 6, false},
               {60, 50, 6, true},  {61, 50, 6, true}, {62, 50, 6, false}, {10, 0, 6, true},  {11, 0, 6, false},
               {100, 50, 6, true}, {5, 50, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(PeakWindowThinning(c.j, {c.peak}, 10, c.stride, 100), c.kept) << c.j;
  EXPECT_TRUE(PeakWindowThinning(30, {0, 25}, 9, 6, 100));  // two windows, one per tank
}

using reporttest::SetUpRouting;

class RoutingSeriesTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    DimensionPageTable(60);
  }
  bool Has(const std::string& s) const { return !target.FindTextContaining(s).empty(); }
};

TEST_F(RoutingSeriesTest, HeaderFacilityLineAndThinnedRows) {
  SetUpRouting(120);  // peak at step 40
  print::PrintFloodRoutingTimeSeriesReport(target);
  EXPECT_TRUE(Has("6.洪水調節計算結果 "));
  EXPECT_TRUE(Has("Case No.1 / Case No.2(出力打切継続時刻"));
  EXPECT_TRUE(Has("(1)ﾛ0.300*0.250"));
  EXPECT_TRUE(Has("  (HW)ﾛ  6.000*0.800"));
  EXPECT_TRUE(Has("計算は1(分)毎に行っていますが､出力はピーク時間前後を除き6(分)毎に行っています"));
  // Steps 1, 7, ... and 30-50 round the peak, the last step once (storage 75 m3 per step up to 40).
  EXPECT_TRUE(Has("  525.000"));     // step 7
  EXPECT_FALSE(Has("  450.000"));    // step 6
  EXPECT_TRUE(Has("2,250.000"));     // step 30
  EXPECT_FALSE(Has("2,175.000"));    // step 29
  EXPECT_TRUE(Has("2,625.000"));     // step 50
  EXPECT_FALSE(Has("2,587.500"));    // step 51
  // The peak row is underlined; the end of the case lies inside the last interval.
  const auto peakRow = target.FindTextContaining("3,000.000");
  ASSERT_EQ(peakRow.size(), 1u);
  EXPECT_TRUE(peakRow[0].op->font.underline);
  EXPECT_TRUE(Has("10.000(池底)"));
  EXPECT_GE(target.PageCount(), 2);
}

// The cut-off and emptying times read as minutes, grouped by thousands without leading zeros.
TEST_F(RoutingSeriesTest, CutOffLineReadsTimesAsMinutes) {
  const struct {
    vb::Long cutOff, empty;
    const char* text;
  } cases[] = {{310, 420, "(出力打切継続時刻   310分／池空迄   420分)"},
               {14400, 14400, "(出力打切継続時刻14,400分／池空迄14,400分)"},
               {60, 0, "(出力打切継続時刻    60分／池空迄     0分)"}};
  SetUpRouting(120);
  for (const auto& k : cases) {
    PrintGivenEndMinutes = k.cutOff;
    PrintCalcEndMinutes = k.empty;
    reports::PrintCaseCutOffLine(1, 1, 1);
    EXPECT_TRUE(Has(k.text)) << k.text;
  }
}

// The levels of the table carry the decimals chosen for printing, whatever the settings' level
// format (six decimals with the exact routing).
TEST_F(RoutingSeriesTest, LevelsCarryThePrintedDecimals) {
  const struct {
    vb::Integer decimals;
    const char *peak, *notPeak;
  } cases[] = {{2, "      12.00", "12.000"}, {3, "     12.000", "12.0000"}, {6, "  12.000000", "12.0000000"},
               {0, "     12.000", "12.0000"}};
  for (const auto& c : cases) {
    SetUpRouting(120);
    LevelFormat = "###0.000000";
    PrintLevelDecimals = c.decimals;
    pagemodel::RecordingTarget t;
    PrintTarget = &t;
    t.StartDoc();
    print::PrintFloodRoutingTimeSeriesReport(t);
    EXPECT_FALSE(t.FindText(c.peak).empty()) << c.decimals;
    EXPECT_TRUE(t.FindTextContaining(c.notPeak).empty()) << c.decimals;
  }
  PrintTarget = &target;
  PrintLevelDecimals = 3;
}

TEST_F(RoutingSeriesTest, LongTableStaysInsideEveryPage) {
  SetUpRouting(1440);
  PrintPitchSteps = 1;
  PrintPitchMinutes = 1;
  print::PrintFloodRoutingTimeSeriesReport(target);
  ASSERT_GT(target.PageCount(), 5);
  reporttest::ExpectInsidePages(target);
  EXPECT_EQ(target.FindText(" 1440").size(), 1u);  // the last row number
}

TEST_F(RoutingSeriesTest, ZeroStepPrintsNoTable) {
  SetUpRouting(30);
  TimeStepMinutes = 0;
  print::PrintFloodRoutingTimeSeriesReport(target);
  EXPECT_TRUE(target.FindText("  No  ").empty());
  TimeStepMinutes = 1;
}

TEST(RoutingSeriesPage, SavedForReview) {
  reporttest::SaveChapterForReview("routing_time_series", [](pagemodel::PrintTarget& target) {
    SetUpRouting(360);
    PondHvInputMethod(1, 1) = 1;
    print::PrintFloodRoutingTimeSeriesReport(target);
  });
}

}  // namespace
