// The result screen's two probability-rainfall charts as picture-box operations: captions, the
// curves' labels in three columns and the exceedance chart's grid and legend.
#include "print/probability_rain_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../reports/probability_rain_fixture.h"
#include "model/print_option_state.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/project_state.h"
#include "model/settings_record.h"

namespace {

using namespace model;
using K = print::PictureOp::Kind;

// Draws the probability-rainfall charts into operation lists and inspects those lists, so no real
// picture box is needed. SetUp prepares the chart screen and computes a record with 25 return
// periods. The tests then set global selectors, call a drawing function, and find texts by content
// and lines by colour or coordinates. The inputs are globals, so they have to be set before the
// drawing call; the chart captions come back through a struct handed to it.
class ScreenChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reporttest::SetUpProbabilityChartScreen();
    reporttest::ComputeProbabilityRainRecord(4, 25);
    // The screen draws every period whatever the report's selection.
    for (int i = 1; i <= 25; ++i) RainProbPeriodSelected(i) = 0;
  }
  static int TextsStartingWith(const print::PictureOps& ops, const std::string& head) {
    int n = 0;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the bool adds 0 or 1.
    for (const auto& op : ops.OfKind(K::Text)) n += op.text.rfind(head, 0) == 0;
    return n;
  }
  static const print::PictureOp* FindText(const print::PictureOps& ops, const std::string& text) {
    // The pointer returned points into the list, so the caller must keep the operations alive
    // while using it.
    for (const auto& op : ops.Ops())
      if (op.kind == K::Text && op.text == text) return &op;
    return nullptr;
  }
};

TEST_F(ScreenChartsTest, AllCurvesWithTwentyFiveLabelsInColumnsOfEightEightNine) {
  RainProbGraphPeriod = 1;
  print::ChartCaptions captions;
  const auto ops = print::IntensityDurationCurveOps(0, 0, 9, captions);
  EXPECT_EQ(captions.title, "降雨強度(全確率)");
  EXPECT_EQ(captions.period, "全確率");
  EXPECT_EQ(captions.axis, "確率年");
  EXPECT_EQ(TextsStartingWith(ops, "("), 25 + 1);  // and "(mm/hr)"
  // Columns start at x 4000, 5500 and 7000, rows are 400 apart. "( 80)" is the eighth label of the
  // first column at y 250 + 2800 = 3050, and "(  1)" the ninth of the last at 3450.
  struct Case {
    const char* label;
    double x, y;
  } cases[] = {{"(500)", 4000, 250}, {"( 80)", 4000, 250 + 7 * 400}, {"( 60)", 5500, 250},
               {"(  9)", 7000, 250}, {"(  1)", 7000, 250 + 8 * 400}};
  for (const Case& c : cases) {
    const auto* op = FindText(ops, c.label);
    ASSERT_NE(op, nullptr) << c.label;
    // The expected points are label anchors; the period text itself sits 320 left and 40 down, so
    // "(500)" lands at 3680, 290.
    EXPECT_DOUBLE_EQ(op->x1, c.x - 320) << c.label;
    EXPECT_DOUBLE_EQ(op->y1, c.y + 40) << c.label;
  }
  // Curve segments stay between the time axis (r = 0) and r = 300.
  for (const auto& op : ops.OfKind(K::Line)) {
    // Curves share this colour, which separates them from the axis and grid lines.
    if (op.colour != RainProbLineColour(3)) continue;
    // Y grows downwards: r = 0 lies at -200 + 5110 = 4910 and r = 300 at 530, one vertical unit
    // per unit of r.
    EXPECT_LE(op.y1, -200 + 350 * 14.6 + 1e-2);
    EXPECT_GE(op.y2, -200 + 50 * 14.6 - 1e-2);
  }
}

TEST_F(ScreenChartsTest, OneCurveSitsAtTheFirstAnchor) {
  RainProbGraphPeriod = 8;  // index 7: 100 years
  print::ChartCaptions captions;
  const auto ops = print::IntensityDurationCurveOps(0, 0, 9, captions);
  EXPECT_EQ(captions.title, "降雨強度(確率 1/100)");
  EXPECT_EQ(captions.period, "確率 1/100");
  const auto* label = FindText(ops, "(100)");
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(label->x1, 4000 - 320);
  // One curve label plus the "(mm/hr)" axis text, which also begins with a bracket.
  EXPECT_EQ(TextsStartingWith(ops, "("), 1 + 1);
}

// The time axis in the record's unit, the last tick at u = 600: minutes to 1440 with a label every
// 100 (u = 40 + 0.4 t), hours to 24 (every 2) or to the days of the longest duration; the curves
// from t = 1 to the axis's end.
TEST_F(ScreenChartsTest, TimeAxisFollowsTheRecordsUnit) {
  // In minutes the curve advances by 10 from t = 1, so its last point is 1 + 143 * 10 = 1431; 1441
  // would pass the axis's end at 1440. Hours advance by 1 and reach 24 or 72 exactly.
  struct Case {
    int unitKind, durations;
    double span, lastCurveT;
    std::vector<std::string> labels;
  } cases[] = {
      {1, 4, 1440, 1431, {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1100", "1200",
                          "1300", "1400"}},
      {2, 6, 24, 24, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"}},
      {2, 8, 72, 72, {"0", "6", "12", "18", "24", "30", "36", "42", "48", "54", "60", "66", "72"}},
  };
  const auto X = [](double u) { return 300 + u * SymbolUnitX; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    // The record is computed anew for each case, because the axis depends on its unit and number
    // of durations.
    reporttest::ComputeProbabilityRainRecord(c.durations, 25, 1, c.unitKind);
    RainProbGraphPeriod = 1;
    print::ChartCaptions captions;
    const auto ops = print::IntensityDurationCurveOps(0, 0, 9, captions);
    // The last label sits at u = 600. For minutes that gives 560 / 1400 = 0.4 per minute, so t =
    // 100 lies at u = 80.
    const auto u = [&](double t) { return 40 + 560 * t / std::stod(c.labels.back()); };
    EXPECT_NE(FindText(ops, c.unitKind == 1 ? "降雨継続時間(t:分)" : "降雨継続時間(t:時間)"), nullptr);
    std::vector<std::string> labels;
    const double labelY = -200 + 360 * SymbolUnitY;
    // Axis labels are recognised by their height alone, and their drawing order must match the
    // expected list.
    for (const auto& op : ops.OfKind(K::Text))
      if (std::fabs(op.y1 - labelY) < 1e-2) labels.push_back(op.text);
    EXPECT_EQ(labels, c.labels);
    std::vector<double> ticks;
    // A tick is a vertical line five units long; grid and curve lines fail one of the two
    // conditions.
    for (const auto& op : ops.OfKind(K::Line))
      if (op.x1 == op.x2 && std::fabs(op.y2 - op.y1 - 5 * SymbolUnitY) < 1e-3) ticks.push_back(op.x1);
    // Stops here on a mismatch, since the loop below indexes both lists with the same j.
    ASSERT_EQ(ticks.size(), c.labels.size());
    for (size_t j = 0; j < ticks.size(); ++j) EXPECT_NEAR(ticks[j], X(u(std::stod(c.labels[j]))), 1e-2) << j;
    double first = 1e9, last = -1e9;
    for (const auto& op : ops.OfKind(K::Line)) {
      if (op.colour != RainProbLineColour(3)) continue;
      first = std::min(first, op.x1);
      last = std::max(last, op.x2);
    }
    // The curve has to begin within its first step: no later than t = 11 in minutes or t = 2 in
    // hours.
    EXPECT_LE(first, X(u(1 + (c.unitKind == 1 ? 10 : 1))) + 1e-2);
    EXPECT_NEAR(last, X(u(c.lastCurveT)), 1e-2);
  }
}

// Each formula type puts its "(T)", bar and denominator where the screen expects them.
TEST_F(ScreenChartsTest, LabelOfEachFormulaType) {
  // The label reads its period, coefficients and exponent from these globals; only type, position
  // and font size are arguments.
  RainProbDrawReturnPeriod = 5;
  RainProbDrawA = 1234.5;
  RainProbDrawB = -12.3;
  RainProbDrawExponent = "2/3";
  struct Case {
    int type;
    double periodX, barFrom;
    K denominatorKind;
    const char* denominator;
  } cases[] = {{1, -320, 70, K::Markup, "t%S2/3%N -12.300"},
               {2, -400, -50, K::Text, "t -12.300"},
               {3, -320, 150, K::Markup, "t%S2/3%N"},
               {4, -320, 70, K::Text, "t -12.300"}};
  for (const Case& c : cases) {
    print::PictureOps ops;
    print::AddRainFormulaLabel(ops, c.type, 1000, 500, 9);
    // The order is fixed: period, numerator, bar, denominator. The size check protects the
    // indexing of the first four.
    ASSERT_GE(ops.Ops().size(), 4u);
    EXPECT_EQ(ops.Ops()[0].text, "(  5)");
    EXPECT_DOUBLE_EQ(ops.Ops()[0].x1, 1000 + c.periodX);
    EXPECT_EQ(ops.Ops()[1].text, "  1234.500");
    EXPECT_DOUBLE_EQ(ops.Ops()[2].x1, 1000 + c.barFrom);
    EXPECT_DOUBLE_EQ(ops.Ops()[2].x2, 2100);
    EXPECT_EQ(ops.Ops()[3].kind, c.denominatorKind) << c.type;
    EXPECT_EQ(ops.Ops()[3].text, c.denominator) << c.type;
  }
  print::PictureOps none;
  // A type outside 1 to 4 adds nothing.
  print::AddRainFormulaLabel(none, 5, 0, 0, 9);
  EXPECT_TRUE(none.Ops().empty());
}

TEST_F(ScreenChartsTest, ExceedanceChartGridLegendAndCaptions) {
  RainProbCurrentDuration = 3;
  print::ChartCaptions captions;
  const auto ops = print::ExceedanceProbabilityChartOps(0, 0, captions);
  EXPECT_EQ(captions.title, "超過確率図(30分)");
  EXPECT_EQ(captions.period, " 30分");
  EXPECT_EQ(captions.axis, "継続時間");
  int grid = 0;
  // Counts level black lines running from x 1905 to 6477, the full width of the plot.
  for (const auto& op : ops.OfKind(K::Line))
    grid += op.y1 == op.y2 && std::fabs(op.x1 - 150 * 12.7) < 0.01 && std::fabs(op.x2 - 510 * 12.7) < 0.01 && op.colour == 0;
  EXPECT_EQ(grid, 16 + 1);  // and the bottom frame line
  for (const char* legend : {"ﾄｰﾏｽ", "ｶﾞﾝﾍﾞﾙ", "対数正規", "岩井(片側)", "岩井(両側)"}) {
    const auto* op = FindText(ops, legend);
    ASSERT_NE(op, nullptr) << legend;
    EXPECT_NEAR(op->x1, 545 * 12.7, 0.01);
  }
  EXPECT_NE(FindText(ops, " 99.99"), nullptr);
  EXPECT_NE(FindText(ops, " 10000"), nullptr);
  EXPECT_NE(FindText(ops, "1000"), nullptr);
  EXPECT_EQ(ops.OfKind(K::Circle).size(), ops.OfKind(K::Fill).size() / 2);
  // Without this the ratio above would also hold for a chart with no points, as 0 == 0 / 2.
  EXPECT_FALSE(ops.OfKind(K::Circle).empty());
  // The screen is always in colour.
  EXPECT_EQ(RainProbLineColour(2), 10);
}

}  // namespace
