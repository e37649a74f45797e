// The outflow of every facility step by step, single-tank and two-tank, and the two-tank routing
// series: headings, optional columns, masks, peak windows and page flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "print/report_chapters.h"
#include "reports/level_discharge_table.h"
#include "reports/routing_time_series.h"
#include "../print/print_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;

TEST(FacilityOutflowHeadings, FacilityNamesPadToTenBytes) {
  struct Case {
    const char* mark;
    const char* user;
    int kind;
    const char* cell;
  } cases[] = {
      {"%U", "放流口", 1, "%U  放流口  "},       // a user's name of 6 bytes: d 4, k 2
      {"%U", "第一放流口", 1, "%U第一放流口"},   // 10 bytes: no blanks
      {"", "ABCDEFG", 1, "  ABCDEFG "},         // 7 bytes: d 3, CInt(1.5) = 2
      {"%U", "", 8, "%U          "},          // no default name: the mark and ten blanks
      {"", "", 1, " ｵﾘﾌｨｽ 2  "},
      {"%U", "", 4, "%U  ﾎﾟﾝﾌﾟ  "},             // the mark counts in a default name's width
      {"", "", 4, "  ﾎﾟﾝﾌﾟ   "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reports::OutflowFacilityName(c.mark, c.user, c.kind, 2), c.cell) << c.user << " kind " << c.kind;
  }
}

TEST(FacilityOutflowHeadings, SectionsOfFacilitiesAndCrests) {
  CircularOrifice = 1;
  struct Case {
    int kind;
    bool crest;
    const char* text;
  } cases[] = {{1, false, "ﾛ0.300*0.250 "}, {0, false, "ﾛ0.300*0.250 "}, {2, false, "o0.450"}, {8, false, ""},
               {7, false, ""},              {1, true, "ﾛ0.300*0.250"},    {8, true, "ﾛ0.300*0.250"}, {2, true, "o0.450"},
               {7, true, "v0.300 1:0.50"},   {4, true, ""}};
  for (const auto& c : cases) EXPECT_EQ(reports::OutflowSectionText(c.kind, 0.3, 0.25, 0.45, 0.5, c.crest), c.text) << c.kind;
}

TEST(FacilityOutflowHeadings, MasksAndCentring) {
  EXPECT_EQ(reports::MagnitudeMask(0.8, ".000"), "0.000");
  EXPECT_EQ(reports::MagnitudeMask(-3, ".000"), "0.000");  // all negative: 0 stays the largest
  EXPECT_EQ(reports::MagnitudeMask(1234.5, ".000"), "###0.000");
  EXPECT_EQ(reports::DecimalsOf("##0.0000", 6), ".0000");
  EXPECT_EQ(reports::CenterTextToHeaderWidth(" 水位 ", vb::String("###0.000")), "   水位   ");
  EXPECT_EQ(reports::CenterTextToHeaderWidth(" 放流量合計 ", vb::String("###0.000")), " 放流量合計 ");
  struct Font {
    vb::Integer orientation;
    int columns;
    vb::Single size;
  } fonts[] = {{1, 3, 3.8f}, {1, 6, 3.0f}, {1, 10, 2.3f}, {1, 13, 2.3f}, {2, 9, 3.0f}, {2, 12, 3.8f}};
  for (const auto& f : fonts) {
    PrintOrientation = f.orientation;
    EXPECT_FLOAT_EQ(reports::LevelTableFontSize(f.columns), f.size) << f.columns;
  }
  PrintOrientation = 1;
}

using OutflowChapterTest = reporttest::ChapterTest;

// The pond of the routing tests with its outflow items: the orifice, the spillway and the totals.
void SetUpOutflows(long steps) {
  reporttest::SetUpRouting(steps);
  PondCalcSillHeight.ReDim(1, 1, 2);
  PondCalcSillHeight(1, 1, 2) = 12.5;
  PondSectionSillHeight(1, 1, 1, 1) = 10;
  PondHydroOutputItems.ReDim(1, 1, 7);
  for (long j = 1; j <= steps; ++j) {
    RouteOutflowItems(1, j, 1) = RouteOutflowItems(3, j, 1);
    RouteOutflowItems(4, j, 1) = RouteOutflowItems(3, j, 1);
  }
}

TEST_F(OutflowChapterTest, HeadingsColumnsAndPeakWindowOfNine) {
  SetUpOutflows(120);  // storage peak at step 40
  PondHydroOutputItems(1, 1, 1) = 1;
  print::PrintFacilityOutflowTimeSeriesReport(target);
  EXPECT_TRUE(Has("6. 計算時刻における各放流施設､洪水吐ごとの流出量  Case No.1 / Case No.2"));
  EXPECT_TRUE(Has("  計算は1(分)毎に行っていますが､出力はピーク時間前後を除き6(分)毎に行っています"));
  const auto name = target.FindText(" ｵﾘﾌｨｽ 1 ");
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(name[0].op->font.underline);  // the item goes to the hydrograph file
  EXPECT_TRUE(Has("HL1=10.000"));
  EXPECT_TRUE(Has("HWL=12.500  "));
  EXPECT_TRUE(Has("ﾛ6.000*0.800"));
  EXPECT_TRUE(Has("流出量合計"));
  EXPECT_TRUE(Has("ﾌｧｲﾙ出力計"));
  EXPECT_FALSE(Has("ﾋﾟｰｸｶｯﾄ量"));
  EXPECT_FALSE(Has(" (浸透計) "));
  // Steps 31-49 round the peak (times 30-48), every sixth step outside.
  struct Row {
    const char* time;
    bool printed;
  } rows[] = {{"   29", false}, {"   30", true}, {"   48", true}, {"   49", false}, {"   54", true}, {"  119", true}};
  for (const auto& r : rows) EXPECT_EQ(Has(r.time), r.printed) << r.time;
  EXPECT_FALSE(HasPart("%U"));
}

TEST_F(OutflowChapterTest, PeakCutSplitTotalsAndNoFileTotal) {
  SetUpOutflows(60);  // inflow peak 2.5 m3/s at step 20
  PeakCutMethod = 1;
  PondPeakCutMethod(1, 1) = 1;
  PondAllowableDischarge(1, 1) = 1.2f;
  PondOutletMix(1, 1) = 2;
  // The middle pond of a later stage in combined use, file output off.
  StageCount = 2;
  PondPositionOfIndex.ReDim(1, 1);
  PondCombinedUse.ReDim(1, 1);
  PondPositionOfIndex(1, 1) = 5;
  PondCombinedUse(1, 1) = 1;
  CurrentStage = 1;
  EXPECT_TRUE(reports::HasFileTotalColumn(1, 1));  // the first stage always hands on its total
  PondPositionOfIndex.ReDim(2, 1);
  PondCombinedUse.ReDim(2, 1);
  PondHydroFileOutput.ReDim(2, 1);
  PondPositionOfIndex(2, 1) = 5;
  PondCombinedUse(2, 1) = 1;
  EXPECT_FALSE(reports::HasFileTotalColumn(2, 1));
  PondHydroFileOutput(2, 1) = 1;
  EXPECT_TRUE(reports::HasFileTotalColumn(2, 1));
  StageCount = 1;

  // The total is not an output item: the peak-cut column holds 0 on every row.
  print::PrintFacilityOutflowTimeSeriesReport(target);
  EXPECT_TRUE(Has("ﾋﾟｰｸｶｯﾄ量"));
  EXPECT_TRUE(Has(" (浸透計) "));
  EXPECT_TRUE(Has("(放流量計)"));
  EXPECT_TRUE(Has("流出量合計"));
  EXPECT_FALSE(Has("  1.200"));
  PeakCutMethod = 2;
}

TEST_F(OutflowChapterTest, PeakCutValueIsTheInflowUpToQc) {
  SetUpOutflows(60);
  PeakCutMethod = 1;
  PondPeakCutMethod(1, 1) = 1;
  PondAllowableDischarge(1, 1) = 1.2f;
  PondHydroOutputItems(1, 1, 3) = 1;
  print::PrintFacilityOutflowTimeSeriesReport(target);
  EXPECT_TRUE(Has("  1.200"));   // at the inflow peak the cut is Qc
  EXPECT_TRUE(Has("  0.125"));   // step 2: the inflow itself
  // Qc of 100 stands for none: no peak-cut column.
  target.StartDoc();
  PondAllowableDischarge(1, 1) = 100;
  print::PrintFacilityOutflowTimeSeriesReport(target);
  EXPECT_FALSE(Has("ﾋﾟｰｸｶｯﾄ量"));
  PeakCutMethod = 2;
}

TEST_F(OutflowChapterTest, LongTableStaysInsideAndEndsAtTheSpan) {
  SetUpOutflows(1440);
  PrintPitchSteps = 1;
  PrintPitchMinutes = 1;
  print::PrintFacilityOutflowTimeSeriesReport(target);
  ASSERT_GT(target.PageCount(), 5);
  reporttest::ExpectInsidePages(target);
  EXPECT_TRUE(Has(" 1439"));
  // 0.1-minute steps printed to 60 minutes: the single-tank table stops at step 600.
  target.StartDoc();
  RoutePitchMinutes = 0.1f;
  PrintResultMinutes = 60;
  TimeStepMinutes = 0.1f;
  PrintStepFormat = "##0.0";
  print::PrintFacilityOutflowTimeSeriesReport(target);
  EXPECT_TRUE(Has(" 59.9"));
  EXPECT_FALSE(Has(" 60.0"));
  TimeStepMinutes = 1;
  PrintStepFormat = "####0";
}

TEST_F(OutflowChapterTest, ZeroStepPrintsHeadingOnly) {
  SetUpOutflows(30);
  PrintPitchSteps = 0;
  print::PrintFacilityOutflowTimeSeriesReport(target);
  EXPECT_TRUE(HasPart("計算時刻における各放流施設"));
  EXPECT_FALSE(Has(" 時  刻 "));
  PrintPitchSteps = 6;
}

// Narrow blocks stand side by side from the first block's line, then go on at the top of the next
// page, never over the heading.
TEST_F(OutflowChapterTest, NarrowBlocksShareTheFirstLine) {
  reporttest::SetUpOnePondGrid();
  PrintTableFontSize = 3.8f;
  auto headings = [] {
    PrintTableCells(1, 1) = " 時  刻 ";
    PrintTableCells(2, 1) = " T(分) ";
  };
  headings();
  reports::TimeSeriesBlocks blocks;
  blocks.Start(5, 10, 6);
  std::vector<double> tops;
  const int rows = 400;
  for (int j = 1; j <= rows; ++j) {
    PrintTableCells(blocks.NextRow() + 2, 1) = FormatNumberPadded(j, "####0");
    if (blocks.Full() || j == rows) {
      blocks.Flush(target, j == rows, headings);
      tops.push_back(PrintTableLeft);
    }
  }
  ASSERT_GE(tops.size(), 3u);
  EXPECT_LT(tops[0], tops[1]);  // the second block beside the first
  const auto first = target.FindText(" 時  刻 ", 0);
  ASSERT_GE(first.size(), 2u);
  for (const auto& hit : first) EXPECT_FLOAT_EQ(hit.op->points[0].y, first[0].op->points[0].y);
  EXPECT_GT(first[0].op->points[0].y, PrintTopY + 5 * 5);  // below the lines above the table
  const auto next = target.FindText(" 時  刻 ", 1);
  ASSERT_FALSE(next.empty());
  EXPECT_LT(next[0].op->points[0].y, first[0].op->points[0].y);  // the next page from its top
  reporttest::ExpectInsidePages(target);
}

TEST(FacilityOutflowPage, SavedForReview) {
  reporttest::SaveChapterForReview("facility_outflow", [](pagemodel::PrintTarget& target) {
    SetUpOutflows(360);
    PondHydroOutputItems(1, 1, 1) = 1;
    PondHydroOutputItems(1, 1, 3) = 1;
    PondOutletMix(1, 1) = 2;
    print::PrintFacilityOutflowTimeSeriesReport(target);
  });
}

}  // namespace
