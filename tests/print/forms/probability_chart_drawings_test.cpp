/*
 * Draws the probability rain charts on a picture box and checks their captions and single pixels.
 * The fixture first sets up the chart screen and computes a rain record; the globals
 * RainProbCurrentDuration and RainProbGraphPeriod then select what the next draw shows. Each draw
 * also fills the three captions, which stand in for the labels of the screen. Screenshots are
 * saved for viewing and are not compared.
 */
#include "print/forms/probability_chart_drawings.h"

#include <gtest/gtest.h>

#include <string>

#include "../../reports/probability_rain_fixture.h"
#include "model/print_option_state.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "platform/forms/colors.h"
#include "platform/forms/screen_driver.h"

namespace {

using namespace model;

// A picture box of the result screen's size with its three labels' captions.
class ChartForm : public vb::Form {
 public:
  ChartForm() : vb::Form("ChartForm") {
    SetCaption("確率雨量グラフ");
    SetClientSize(8400, 6000);
    Picture1.Move(0, 0, 8400, 6000);
    Picture1.SetBackColor(vb::vbWhite);
    Picture1.SetFontName("ＭＳ ゴシック");
    Picture1.SetFontSize(9);
  }
  vb::PictureBox Picture1{*this, "Picture1"};
};
vb::FormRef<ChartForm> Charts;

class ProbabilityChartDrawings : public ::testing::Test {
 protected:
  void SetUp() override {
    reporttest::SetUpProbabilityChartScreen();
    reporttest::ComputeProbabilityRainRecord(7, 30);
  }
  vb::ScreenDriver ui;
  // Shared by all draws of a test, so a second draw has to overwrite what the first one left in
  // them.
  print::ReportCaption title, period, axis;
};

TEST_F(ProbabilityChartDrawings, ExceedanceChartOfOneDuration) {
  ChartForm& f = ui.Show(Charts);
  // The duration is an index into the record, not minutes: here 4 is 40 minutes and 5 is 50.
  RainProbCurrentDuration = 4;
  print::DrawExceedanceProbabilityChart(f.Picture1, title, period, axis);
  EXPECT_EQ(title.caption, "超過確率図(40分)");
  EXPECT_EQ(period.caption, " 40分");
  EXPECT_EQ(axis.caption, "継続時間");
  // The left frame line of the paper in black.
  EXPECT_EQ(f.Picture1.Point(150 * 12.7, 300 * 14.6), vb::QBColor(0));
  vb::ScreenDriver::SaveScreenshot(f, "ExceedanceProbabilityChart");
  // The next duration replaces the chart.
  RainProbCurrentDuration = 5;
  print::DrawExceedanceProbabilityChart(f.Picture1, title, period, axis);
  EXPECT_EQ(title.caption, "超過確率図(50分)");
}

TEST_F(ProbabilityChartDrawings, IntensityCurvesOfAllPeriodsAndOfOne) {
  ChartForm& f = ui.Show(Charts);
  // 1 draws the curves of all periods together, while 2 draws the 1/500 curve alone.
  RainProbGraphPeriod = 1;
  print::DrawIntensityDurationCurves(f.Picture1, title, period, axis);
  EXPECT_EQ(title.caption, "降雨強度(全確率)");
  // The time axis in black at r = 0.
  EXPECT_EQ(f.Picture1.Point(300 + 300 * 12.7, -200 + 350 * 14.6), vb::QBColor(0));
  vb::ScreenDriver::SaveScreenshot(f, "IntensityDurationCurves");
  RainProbGraphPeriod = 2;
  print::DrawIntensityDurationCurves(f.Picture1, title, period, axis);
  EXPECT_EQ(period.caption, "確率 1/500");
  vb::ScreenDriver::SaveScreenshot(f, "IntensityDurationCurve500");
}

// A record in hours: the curves fill the axis of 1-24 h, so the curve of 1/500 crosses the middle of
// the picture at its intensity of 12 h.
TEST_F(ProbabilityChartDrawings, IntensityCurvesOfARecordInHours) {
  // Replaces the record computed in SetUp, so it has to come before the first draw.
  reporttest::ComputeProbabilityRainRecord(6, 30, 1, 2);
  ChartForm& f = ui.Show(Charts);
  RainProbGraphPeriod = 2;
  print::DrawIntensityDurationCurves(f.Picture1, title, period, axis);
  vb::ScreenDriver::SaveScreenshot(f, "IntensityDurationCurve500Hours");
  // Row 0 is the 1/500 curve and the columns count hours from 1, so index 11 holds 12 h.
  const double r12 = std::stod(calc::RainProbLastResult.curveTable[0][11]);
  // Above 10, the band of 5 units scanned around the curve stays at least 5 units clear of the
  // axis at r = 0.
  ASSERT_GT(r12, 10);
  // The 24 hours span 560 units from 40, so 12 h stands at 40 + 280 = 320 units. The intensity is
  // subtracted from 350 because y grows downwards.
  const double x = 300 + (40 + 560 * 12.0 / 24) * SymbolUnitX, y12 = -200 + (350 - r12) * SymbolUnitY;
  int curve = 0;
  for (double y = y12 - 5 * SymbolUnitY; y <= y12 + 5 * SymbolUnitY; y += 5)
    curve += f.Picture1.Point(x, y) == vb::QBColor(9);
  // One pixel in the curve's colour is enough, as rounding decides which of the scanned points the
  // thin line meets.
  EXPECT_GT(curve, 0);
  RainProbGraphPeriod = 1;
  print::DrawIntensityDurationCurves(f.Picture1, title, period, axis);
  vb::ScreenDriver::SaveScreenshot(f, "IntensityDurationCurvesHours");
}

}  // namespace
