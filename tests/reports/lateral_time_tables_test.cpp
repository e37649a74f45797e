// The time tables of a lateral-overflow pond and the highest level of each channel section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "engine/lateral_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "reports/lateral_time_tables.h"
#include "../print/page_sweep.h"
#include "report_test_support.h"

namespace {

using namespace model;

// A side-weir pond routed over `steps` one-minute steps along a channel of `sections` sections;
// the pond fills to its peak at step `peak`.
void SetUpLateral(long steps, int sections, long peak) {
  reporttest::SetUpOnePondGrid();
  DesignMode = 1;
  PondDesignKind(1, 1) = 11;
  DischargeFormat = "##0.000";
  LevelFormat = "##0.000";
  PrintLevelDecimals = 3;  // a print setting other reports' tests change
  PrintSectionNumber = 6;
  PrintAllCases = 1;
  PrintOrientation = 1;
  PrintStagePassCount = 1;
  TimeStepMinutes = 1;
  RoutePitchMinutes = 1;
  PrintPitchMinutes = 6;
  PrintPitchSteps = 6;
  PrintResultMinutes = static_cast<vb::Single>(steps);
  PrintEndStep = steps;
  PrintStepFormat = PrintOutputStepFormat = "####0";
  PrintStepFormatWide = PrintOutputStepFormatWide = "######0";
  PondHasOutlets(1, 1) = 1;
  PondOutletCount(1, 1) = 1;
  PondChannelSectionCountCopy.ReDim(1, 1, 1);
  PondChannelSectionCountCopy(1, 1, 1) = static_cast<vb::Single>(sections);
  PondChannelSetOption.ReDim(1, 1, 1);
  PondChannelSetOption(1, 1, 1) = 1;
  PondWeirDownstreamSection.ReDim(1, 1);
  PondWeirDownstreamSection(1, 1) = 2;
  PondCalcSectionDistance.ReDim(1, 1, 1, sections);
  PondSectionMaxLevel.ReDim(1, 1, sections);
  PondSectionMaxLevelTime.ReDim(1, 1, sections);
  PondSectionLevelSeries.ReDim(1, 1, steps, sections);
  for (auto* a : {&PondChannelInflowSeries, &PondChannelOutflowSeries, &PondOverflowSeries}) a->ReDim(1, 1, steps);
  for (auto* a : {&PondRiverLevelSeries, &PondLevelSeries}) a->ReDim(1, 1, steps);
  RouteOutflowItems.ReDim(6, steps, 1);
  RouteAreaSeries.ReDim(steps, 1);
  RouteStorageSeries.ReDim(steps, 1);
  for (long i = 1; i <= steps; ++i) {
    const double rise = i <= peak ? double(i) / peak : double(steps - i) / (steps - peak);
    PondChannelInflowSeries(1, 1, i) = 80 * rise;
    PondChannelOutflowSeries(1, 1, i) = 60 * rise;
    PondOverflowSeries(1, 1, i) = 20 * rise;
    PondRiverLevelSeries(1, 1, i) = static_cast<vb::Single>(10 + rise);
    PondLevelSeries(1, 1, i) = static_cast<vb::Single>(8 + 2 * rise);
    RouteOutflowItems(6, i, 1) = 0.5 * rise;
    RouteStorageSeries(i, 1) = 50000 * rise;
    for (int j = 1; j <= sections; ++j) PondSectionLevelSeries(1, 1, i, j) = static_cast<vb::Single>(10 + rise + 0.01 * j);
  }
  for (int j = 1; j <= sections; ++j) {
    PondCalcSectionDistance(1, 1, 1, j) = 25.0 * (j - 1);
    PondSectionMaxLevel(1, 1, j) = static_cast<vb::Single>(11 + 0.01 * j);
    PondSectionMaxLevelTime(1, 1, j) = static_cast<vb::Single>(peak - 1);
  }
  PrintLastPartNo = 10;
}

using LateralTableTest = reporttest::ChapterTest;

TEST(LateralPeak, EarliestOfEqualVolumes) {
  SetUpLateral(30, 3, 10);
  EXPECT_EQ(reports::LateralPeakStep(1, 1, 30), 10);
  RouteStorageSeries(12, 1) = 50000.0004;  // the same to three decimals, later
  RouteStorageSeries(8, 1) = 49999.9996;   // the same, earlier: wins
  EXPECT_EQ(reports::LateralPeakStep(1, 1, 30), 8);
  EXPECT_EQ(reports::LateralPeakStep(1, 1, 5), 5);  // within a shorter span
}

TEST_F(LateralTableTest, PeakAtThreeWithPitchSix) {
  SetUpLateral(60, 3, 3);
  PrintStepFormat = "###0.0";  // times apart from the row numbers
  print::PrintLateralOverflowTimeSeries(target);
  EXPECT_TRUE(Has("6. 横越流式調節池の洪水調節計算結果(計算時間ピッチ Δt=1.0分)"));
  EXPECT_TRUE(Has("  計算は1.0(分)毎に行っていますが､出力はピーク時間前後を除き6(分)毎に行っています"));
  // Steps 1-13 (times 0-12), then 19, 25, ... and the last step 60.
  struct Row {
    const char* time;
    bool printed;
  } rows[] = {{"  12.0", true}, {"  13.0", false}, {"  17.0", false}, {"  18.0", true}, {"  24.0", true}, {"  59.0", true}};
  for (const auto& r : rows) EXPECT_EQ(Has(r.time), r.printed) << r.time;
  const auto peak = target.FindText("   2.0");  // time of step 3
  ASSERT_FALSE(peak.empty());
  EXPECT_TRUE(peak.back().op->font.underline);
  EXPECT_TRUE(HasPart("Q(m"));  // with outlets the pond outflow
  EXPECT_FALSE(HasPart("遊水池貯留面積"));
}

// A row whose storage is not the trapezoid of its printed flows (computed in sub-steps, or by its
// end's flows over the whole step) carries a mark before its time, and the table says what it
// means; the marks of another pond's run are not this one's.
TEST_F(LateralTableTest, RowsWhoseStorageIsNotTheirTrapezoidAreMarked) {
  const char* legend = "  *印の時刻は計算時間ピッチを分割するなどして計算(貯留量は前後の流量の台形則によらない)";
  SetUpLateral(60, 3, 3);
  PrintStepFormat = "###0.0";
  engine::LateralSubSteps.assign(61, engine::LateralSubStepRow{});
  engine::LateralSubSteps[5] = {4, 100, 0, false};
  for (int column : {1, 2}) {
    engine::LateralSubStepStage = 1;
    engine::LateralSubStepColumn = column;
    target.StartDoc();
    print::PrintLateralOverflowTimeSeries(target);
    EXPECT_EQ(Has(legend), column == 1) << column;
    EXPECT_EQ(Has("*  4.0"), column == 1) << column;
    EXPECT_EQ(Has("   4.0"), column != 1) << column;
    EXPECT_TRUE(Has("   5.0")) << column;
  }
  // a step whose end's flows stand for the whole step is marked as well
  engine::LateralSubSteps.clear();
  engine::LateralEndPointStep.assign(61, 0);
  engine::LateralEndPointStep[9] = 1;
  engine::LateralSubStepColumn = 1;
  target.StartDoc();
  print::PrintLateralOverflowTimeSeries(target);
  EXPECT_TRUE(Has(legend));
  EXPECT_TRUE(Has("*  8.0"));
  engine::LateralEndPointStep.clear();
  target.StartDoc();
  print::PrintLateralOverflowTimeSeries(target);
  EXPECT_FALSE(Has(legend));
}

TEST_F(LateralTableTest, ColumnsBySwitchesAndSpan) {
  SetUpLateral(60, 3, 20);
  PondHasOutlets(1, 1) = 2;
  PondHvInputMethod(1, 1) = 2;
  PrintResultMinutes = 30;  // cut the table at step 30
  print::PrintLateralOverflowTimeSeries(target);
  int columns = 0;
  for (int col = 1; col <= 20; ++col) columns += PrintTableCells(1, col).empty() ? 0 : 1;
  EXPECT_EQ(columns, 9);
  EXPECT_TRUE(Has("   29"));
  EXPECT_FALSE(Has("   30"));
  // With recorded rainfall the date column joins: ten.
  target.StartDoc();
  PondRainWaveform(1, 1) = 5;
  PondStepDateTime.ReDim(1, 1, 60);
  for (int i = 1; i <= 60; ++i) PondStepDateTime(1, 1, i) = "2024/06/01 10:" + std::to_string(10 + i % 50);
  print::PrintLateralOverflowTimeSeries(target);
  columns = 0;
  for (int col = 1; col <= 20; ++col) columns += PrintTableCells(1, col).empty() ? 0 : 1;
  EXPECT_EQ(columns, 10);
  EXPECT_TRUE(HasPart("    (実績降雨  "));
}

TEST_F(LateralTableTest, AFullLineOfLevelsOpensAContinuationRow) {
  // Seven values of eight characters fill the column its heading measures.
  ASSERT_EQ(reports::LevelsPerCell(), 7);
  SetUpLateral(20, 7, 5);
  std::vector<vb::String> more;
  const vb::String first = reports::SectionLevelCells(1, 1, 5, more);
  EXPECT_EQ(vb::AnsiByteLength(first), 7 * 8);
  ASSERT_EQ(more.size(), 1u);
  EXPECT_EQ(more[0], vb::Space(55));
  EXPECT_TRUE(reports::SectionLevelCells(1, 1, 1, more).empty());  // step 1
  // Fifteen sections: two full lines and one value in the last, padded to the width.
  SetUpLateral(20, 15, 5);
  reports::SectionLevelCells(1, 1, 5, more);
  ASSERT_EQ(more.size(), 2u);
  EXPECT_EQ(vb::AnsiByteLength(more[0]), 7 * 8);
  EXPECT_EQ(vb::AnsiByteLength(more[1]), 8 + 6 * 8 - 1);
  // A dry reach (sections 2 and 3 at 0) prints no levels, unless the pond traces the weir surface.
  for (int i = 1; i <= 20; ++i) PondSectionLevelSeries(1, 1, i, 2) = PondSectionLevelSeries(1, 1, i, 3) = 0;
  EXPECT_TRUE(reports::SectionLevelCells(1, 1, 5, more).empty());
  PondDesignKind(1, 1) = 13;
  EXPECT_FALSE(reports::SectionLevelCells(1, 1, 5, more).empty());
}

TEST_F(LateralTableTest, ChannelLevelsLongTableStaysInside) {
  SetUpLateral(1440, 40, 300);
  PrintPitchSteps = 1;
  PrintPitchMinutes = 1;
  print::PrintChannelLevelTimeSeries(target);
  EXPECT_TRUE(Has("6. 計算時間ごとの各河道断面水位H(m)--(ｱﾝﾀﾞｰﾗｲﾝは最大水位)"));
  EXPECT_GT(target.PageCount(), 10);
  reporttest::ExpectInsidePages(target);
  EXPECT_TRUE(Has("  1439"));  // the time, one blank of its mask left off to fit its column
}

// The channel-level table and the sections' maxima at every section count the import takes, on
// both orientations and table sizes: every page stays inside its frame and can be read, and a
// step's continuation rows stay in the block of its row (no block opens on a continuation row).
// A suite of its own: it takes a while.
using SectionCountTest = reporttest::ChapterTest;
TEST_F(SectionCountTest, ChannelTablesAtEverySectionCount) {
  // Both table sizes of portrait paper; landscape's is one.
  struct Layout {
    int orientation;
    float scale;
  } layouts[] = {{1, 0.926f}, {1, 0.97f}, {2, 0.926f}};
  for (const Layout& l : layouts) {
    for (int n = 1; n <= 200; ++n) {
      SCOPED_TRACE("orientation " + std::to_string(l.orientation) + ", scale " + std::to_string(l.scale) + ", " +
                   std::to_string(n) + " sections");
      SetUpLateral(16, n, 8);
      PrintPitchSteps = 1;
      PrintPitchMinutes = 1;
      PrintOrientation = l.orientation;
      PrintFontScale = l.scale;
      SetPrintPageFrame(l.orientation);
      target.SetOrientation(l.orientation == 2 ? pagemodel::PageOrientation::Landscape : pagemodel::PageOrientation::Portrait);
      target.StartDoc();
      DimensionPageTable(60);
      ASSERT_NO_THROW(print::PrintChannelLevelTimeSeries(target));
      const int levelPages = target.PageCount();
      ASSERT_NO_THROW(print::PrintChannelSectionMaxLevels(target));
      // The last section's level at the last step (a single section prints none: its sections 2 and 3 are dry).
      if (n > 1) ASSERT_TRUE(HasPart(FormatNumberPadded(10 + 0.01 * n, "##0.000 ")));
      ASSERT_TRUE(Has(vb::Format(11 + 0.01 * n, LevelFormat)));  // and its maximum
      reporttest::ExpectInsidePages(target);
      const auto faults = pagesweep::Unexcused(target.Doc());
      ASSERT_TRUE(faults.empty()) << "page " << faults[0].page + 1 << ": " << faults[0].message;
      // Rows are told by their feet: the headings shrink to their cells.
      const auto foot = [](const pagemodel::DrawOp& op) { return op.points[0].y + op.heightMm; };
      for (int p = 0; p < levelPages; ++p) {
        const auto numbers = target.FindText(" Ｎo ", p), units = target.FindText("Hx(m)", p);
        ASSERT_EQ(numbers.size(), units.size()) << "page " << p + 1;
        for (std::size_t b = 0; b < numbers.size(); ++b) {
          // The first body row stands a row's pitch under the units and holds a row number.
          const double first = 2 * foot(*units[b].op) - foot(*numbers[b].op);
          const auto& ops = target.Ops(p);
          const bool numbered = std::any_of(ops.begin(), ops.end(), [&](const pagemodel::DrawOp& op) {
            const vb::String t = op.kind == pagemodel::OpKind::Text ? vb::Trim(op.text) : vb::String();
            return !t.empty() && t.find_first_not_of("0123456789") == vb::String::npos && std::fabs(foot(op) - first) < 0.01 &&
                   op.points[0].x >= numbers[b].x - 3 && op.points[0].x < numbers[b].x + 6;
          });
          ASSERT_TRUE(numbered) << "page " << p + 1 << ", block " << b + 1 << " opens without a step's row";
        }
      }
    }
  }
}

// Every figure of both time tables prints at its table's size: the channel levels of a long
// reach, and an overflow between -1 and 0, which its mask pads one blank wider than the others.
TEST_F(LateralTableTest, FiguresPrintAtTheTableSize) {
  for (bool levels : {false, true}) {
    SetUpLateral(60, 20, 20);
    DischargeFormat = "###0.0000";
    PondOverflowSeries(1, 1, 30) = -0.25;
    target.StartDoc();
    if (levels) print::PrintChannelLevelTimeSeries(target);
    else print::PrintLateralOverflowTimeSeries(target);
    const auto inflow = target.FindTextContaining("80.0000");  // the peak's Qi
    ASSERT_FALSE(inflow.empty()) << levels;
    const double size = inflow.front().op->font.sizePt;
    const auto overflow = target.FindTextContaining("-0.2500");
    ASSERT_EQ(overflow.size(), 1u) << levels;
    EXPECT_DOUBLE_EQ(overflow[0].op->font.sizePt, size) << levels;
    if (!levels) continue;
    const auto cells = target.FindTextContaining("10.");
    ASSERT_GT(cells.size(), 20u);
    for (const auto& hit : cells) EXPECT_DOUBLE_EQ(hit.op->font.sizePt, size) << "\"" << hit.op->text << "\"";
  }
}

TEST_F(LateralTableTest, ZeroPitchPrintsNoTable) {
  SetUpLateral(30, 3, 10);
  PrintPitchSteps = 0;
  print::PrintLateralOverflowTimeSeries(target);
  EXPECT_FALSE(Has(" 時　刻 "));
  PrintPitchSteps = 6;
}

TEST_F(LateralTableTest, SectionMaximaNumberingAndUnderline) {
  SetUpLateral(30, 6, 10);
  PrintCurrentLine = 20;
  print::PrintChannelSectionMaxLevels(target);
  EXPECT_TRUE(Has("    (2)河道各断面の計算最大水位(ｱﾝﾀﾞｰﾗｲﾝは､堰下流端)"));
  EXPECT_TRUE(Has("0"));  // constant-rate width change: numbered from 0
  EXPECT_TRUE(Has("5"));
  EXPECT_FALSE(Has("6"));
  const auto end = target.FindText("25.000");  // section 2, the weir's downstream end
  ASSERT_EQ(end.size(), 1u);
  EXPECT_TRUE(end[0].op->font.underline);
  EXPECT_FALSE(target.FindText("50.000")[0].op->font.underline);
  // An irregular width change numbers from 1; a weir end outside the sections underlines none.
  target.StartDoc();
  PondChannelSetOption(1, 1, 1) = 2;
  PondWeirDownstreamSection(1, 1) = 9;
  PrintCurrentLine = 0;
  print::PrintChannelSectionMaxLevels(target);
  EXPECT_TRUE(Has("6"));
  EXPECT_FALSE(Has("0"));
  for (const auto& hit : target.FindText("25.000")) EXPECT_FALSE(hit.op->font.underline);
}

// The sections' highest levels print at the decimals of every other level of the report, not at
// the six a fine storage table computes them to.
TEST_F(LateralTableTest, SectionMaximaAtTheReportsLevelDecimals) {
  struct Case {
    int decimals;
    const char* level;
  } cases[] = {{3, "12.274"}, {2, "12.27"}, {6, "12.273862"}};
  for (const Case& k : cases) {
    SetUpLateral(30, 6, 10);
    LevelFormat = "###0.000000";
    PrintLevelDecimals = k.decimals;
    PondSectionMaxLevel(1, 1, 3) = 12.273862f;
    target.StartDoc();
    PrintCurrentLine = 0;
    print::PrintChannelSectionMaxLevels(target);
    EXPECT_TRUE(Has(k.level)) << k.decimals;
    EXPECT_EQ(Has("12.273862"), k.decimals == 6) << k.decimals;
  }
  PrintLevelDecimals = 3;
}

// The maxima of the routing: a weir of 40 m at 12.5 m, six sections, outlets and an HWL of 12.8 m.
void SetUpResults(bool outlets, bool area) {
  SetUpLateral(60, 6, 20);
  PrintPart = 0;
  PrintSectionNumber = 3;
  PondHasOutlets(1, 1) = outlets ? 1 : 2;
  PondHvInputMethod(1, 1) = area ? 1 : 2;
  PondSideWeirWidth(1, 1) = 40;
  PondSideWeirCrestHeight(1, 1) = 12.5f;
  PondSideWeirSlopeChoice.ReDim(1, 1);
  PondSideWeirSlopeInv.ReDim(1, 1);
  PondSideWeirSlopeChoice(1, 1) = 2;
  PondSideWeirSlopeInv(1, 1) = 500;
  PondCalcSectionBedWidth.ReDim(1, 1, 1, 6);
  PondCalcSectionBedWidth(1, 1, 1, 1) = 8;
  PondCalcSectionBedWidth(1, 1, 1, 6) = 10;
  PondMaxInflow(1, 1) = 80;
  PondMaxDischarge.ReDim(1, 1, 1);
  PondMaxDischarge(1, 1, 1) = 60;
  PondAllowableDischarge(1, 1) = 55;
  PondChannelHwl(1, 1) = 12.8;
  PondSideWeirMaxOverflow.ReDim(1, 1);
  PondSideWeirMaxOverflow(1, 1) = 20;
  PondSideWeirRemark.ReDim(1, 1);
  PondSideWeirRemark(1, 1) = "(越流)  ";
  PondRiverMaxLevel.ReDim(1, 1);
  PondRiverMaxLevel(1, 1) = 12.8;  // equal to the HWL: no mark
  PondMaxLevel.ReDim(1, 1, 1);
  PondMaxLevel(1, 1, 1) = 12.9;
  PondMaxVolume.ReDim(1, 1, 1);
  PondMaxVolume(1, 1, 1) = 50000;
  PondLateralMaxOutflow.ReDim(1, 1, 1);
  PondLateralMaxOutflow(1, 1, 1) = 0.5;
  PondChannelMaxFlow.ReDim(1, 1, 1);
  PondChannelMaxFlow(1, 1, 1) = 54;
  engine::SideWeirCrestRemark = "";
  engine::LateralNonConvergedCount = 0;
  engine::LateralSupercriticalCount = 0;
  engine::LateralMaxFroude = 0;
  engine::PrintSupercriticalNotes = 1;
}

// An inflow of 80 at its peak: 123.456 from the catchment less 43.456 infiltrated.
void SetUpInfiltratingInflow() {
  engine::PondHasTreatedRows.ReDim(1, 1);
  engine::PondHasTreatedRows(1, 1) = 1;
  engine::PondInflowPeakStep.ReDim(1, 1);
  engine::PondInflowPeakStep(1, 1) = 12;
  PondEnteredInflowSeries.ReDim(1, 1, 20);
  PondEnteredInflowSeries(1, 1, 12) = 123.456;
  engine::PondCatchmentInfiltration.ReDim(1, 1, 20);
  engine::PondCatchmentInfiltration(1, 1, 12) = 43.456;
}

TEST_F(LateralTableTest, ResultsBreakdownOfAnInfiltratingInflowStandsUnderTheTable) {
  SetUpResults(true, false);
  SetUpInfiltratingInflow();
  PrintCurrentLine = 0;
  print::PrintLateralOverflowResults(target);
  engine::PondHasTreatedRows(1, 1) = 0;
  // the cell keeps the maximum at the table's size; the breakdown, at the same size, is under Vmax
  const auto cell = target.FindTextContaining(" Ｑimax=80.000(m");
  const auto line = target.FindTextContaining("(全流出量123.456-浸透量43.456)");
  const auto named = target.FindTextContaining("河道調節前流量 Ｑimax=80.000(m");
  const auto volume = target.FindTextContaining(" Ｖmax="), heading = target.FindText("　　備   考　　");
  ASSERT_EQ(cell.size(), 2u);
  ASSERT_EQ(line.size(), 1u);
  ASSERT_EQ(named.size(), 1u);
  ASSERT_EQ(volume.size(), 1u);
  ASSERT_EQ(heading.size(), 1u);
  for (const auto& hit : cell) EXPECT_GE(hit.op->font.sizePt, heading[0].op->font.sizePt);
  EXPECT_GE(line[0].op->font.sizePt, heading[0].op->font.sizePt);
  EXPECT_GT(line[0].op->points[0].y, volume[0].op->points[0].y);
  EXPECT_EQ(PrintTableGroupRows(2), 8);
}

TEST_F(LateralTableTest, ResultsRowsBySwitches) {
  struct Case {
    bool outlets, area;
    int rows;
  } cases[] = {{false, false, 6}, {false, true, 7}, {true, true, 9}, {true, false, 8}};
  for (const auto& c : cases) {
    SetUpResults(c.outlets, c.area);
    target.StartDoc();
    PrintCurrentLine = 0;
    print::PrintLateralOverflowResults(target);
    EXPECT_EQ(PrintTableGroupRows(2), c.rows) << c.outlets << c.area;
  }
}

TEST_F(LateralTableTest, ResultsMarksAndWeirLine) {
  SetUpResults(false, false);
  PondFloodName.ReDim(1, 1);
  PondFloodName(1, 1) = "H16.10洪水";
  PrintCurrentLine = 0;
  print::PrintLateralOverflowResults(target);
  EXPECT_TRUE(Has("  3. 計算結果"));
  EXPECT_TRUE(Has("      洪水名　: H16.10洪水"));
  EXPECT_TRUE(HasPart("越流堰延長L=40.000(m)､堰下流端天端高Hc=12.500(m)､縦断勾配is=1/500.0"));
  EXPECT_TRUE(HasPart("河床幅B=8.000～10.000(m)"));
  // Qomax 60 over Qc 55; Homax equal to the HWL carries no mark; Hmax over it with no crest remark.
  const auto overs = target.FindTextContaining("Over");
  EXPECT_EQ(overs.size(), 2u);
  EXPECT_TRUE(Has(" Over "));
  EXPECT_TRUE(Has("(越流)  "));
  EXPECT_FALSE(HasPart("射流"));
}

// A pond its flood filled to its table's top says so above its maxima; one below its top does not.
TEST_F(LateralTableTest, ResultsSayThePondStoodFull) {
  const char* line = "   遊水池は満水位(H=12.900m)に達しました";
  SetUpResults(false, false);
  PondHqvRowCount.ReDim(1, 1);
  PondHqvRowCount(1, 1) = 2;
  PondRouteLevel.ReDim(1, 1, 2);
  PondRouteVolume.ReDim(1, 1, 2);
  PondRouteLevel(1, 1, 1) = 10;
  PondRouteLevel(1, 1, 2) = 12.9;
  PondRouteVolume(1, 1, 2) = 50000;
  PondOutletCount(1, 1) = 0;
  for (double vmax : {50000.0, 49000.0}) {
    PondMaxVolume(1, 1, 1) = vmax;
    target.StartDoc();
    PrintCurrentLine = 0;
    print::PrintLateralOverflowResults(target);
    EXPECT_EQ(Has(line), vmax == 50000.0) << vmax;
  }
}

TEST_F(LateralTableTest, CrestRemarkOnALineUnderTheTableAtTheTablesSize) {
  // Over the HWL the cell keeps its mark; the crest remark, wider than its column, stands under the table.
  for (const double hmax : {12.9, 12.7}) {
    SetUpResults(false, false);
    PondMaxLevel(1, 1, 1) = hmax;
    engine::SideWeirCrestRemark = "堰敷高をOver(堰敷高=11.500m)";
    target.StartDoc();
    PrintCurrentLine = 0;
    print::PrintLateralOverflowResults(target);
    const auto remark = target.FindText("堰敷高をOver(堰敷高=11.500m)");
    const auto level = target.FindTextContaining(" Ｈmax="), heading = target.FindText("　　備   考　　");
    ASSERT_EQ(remark.size(), 1u) << hmax;
    ASSERT_EQ(level.size(), 1u);
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_GE(remark[0].op->font.sizePt, heading[0].op->font.sizePt);
    EXPECT_GT(remark[0].op->points[0].y, level[0].op->points[0].y);
    EXPECT_EQ(Has(" Over "), hmax > 12.8);
  }
  engine::SideWeirCrestRemark = "";
}

TEST_F(LateralTableTest, SupercriticalSummaryFromOneHundredAndOne) {
  struct Case {
    long count;
    float froude;
    bool shown;
  } cases[] = {{100, 1.26f, false}, {101, 1.26f, true}, {500, 1.0f, false}};
  for (const auto& c : cases) {
    SetUpResults(true, false);
    engine::LateralSupercriticalCount = c.count;
    engine::LateralMaxFroude = c.froude;
    target.StartDoc();
    PrintCurrentLine = 0;
    print::PrintLateralOverflowResults(target);
    EXPECT_EQ(Has("    射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大1.3､射流水位数101)"), c.shown) << c.count;
    EXPECT_EQ(HasPart("射流("), c.shown) << c.count;
  }
  // The non-convergence warning needs the notes switched on.
  SetUpResults(true, false);
  engine::LateralNonConvergedCount = 3;
  target.StartDoc();
  print::PrintLateralOverflowResults(target);
  EXPECT_TRUE(HasPart("不等流計算収れん無しが3計算水位で発生､結果は不適"));
  engine::PrintSupercriticalNotes = 2;
  target.StartDoc();
  print::PrintLateralOverflowResults(target);
  EXPECT_FALSE(HasPart("収れん無し"));
  engine::LateralNonConvergedCount = 0;
}

TEST(LateralTablePages, SavedForReview) {
  reporttest::SaveChapterForReview("lateral_time_series", [](pagemodel::PrintTarget& target) {
    SetUpLateral(360, 12, 120);
    PondHvInputMethod(1, 1) = 1;
    print::PrintLateralOverflowTimeSeries(target);
  });
  // rows whose storage is not the trapezoid of their printed flows, with the table's legend
  reporttest::SaveChapterForReview("lateral_time_series_marked", [](pagemodel::PrintTarget& target) {
    SetUpLateral(60, 3, 10);
    engine::LateralSubSteps.assign(61, engine::LateralSubStepRow{});
    for (long t : {4, 8, 9}) engine::LateralSubSteps[static_cast<size_t>(t)] = {4, 0, 0, false};
    engine::LateralSubStepStage = engine::LateralSubStepColumn = 1;
    print::PrintLateralOverflowTimeSeries(target);
    engine::LateralSubSteps.clear();
  });
  reporttest::SaveChapterForReview("channel_levels", [](pagemodel::PrintTarget& target) {
    SetUpLateral(360, 20, 120);
    print::PrintChannelLevelTimeSeries(target);
  });
  reporttest::SaveChapterForReview("section_maxima", [](pagemodel::PrintTarget& target) {
    SetUpResults(true, true);
    PrintCurrentLine = 0;
    print::PrintLateralOverflowResults(target);
    print::PrintChannelSectionMaxLevels(target);
  });
  // an inflow whose catchment infiltrates: the Qimax cell carries its breakdown
  reporttest::SaveChapterForReview("section_maxima_infiltration", [](pagemodel::PrintTarget& target) {
    SetUpResults(true, true);
    SetUpInfiltratingInflow();
    engine::SideWeirCrestRemark = "堰敷高をOver(堰敷高=11.500m)";
    PrintCurrentLine = 0;
    print::PrintLateralOverflowResults(target);
    engine::PondHasTreatedRows(1, 1) = 0;
    engine::SideWeirCrestRemark = "";
  });
}

}  // namespace
