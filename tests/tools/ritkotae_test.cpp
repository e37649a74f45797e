/*
 * Computes probability rainfalls from made-up records, opens the result screen on them and checks
 * its tables, graphs, messages and exits. The tests fill the global RainProb arrays, run the
 * calculation, then script the form through Open, which returns the name of the screen that
 * followed. Expected cell texts are mostly taken from calc::RainProbLastResult or the model's
 * coefficient arrays, so they follow the calculation instead of fixed figures. The data has to be
 * in place and computed before the form opens, unless a test is about stale results.
 */
#include "tools/ritkotae.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../reports/probability_rain_record.h"
#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/print_state.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"
#include "calc/probability_rainfall.h"

namespace {

using tools::RitkotaeForm;
using namespace model;

class RitkotaeTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    // The screens reached from here are replaced by stubs, which Open closes; without this,
    // leaving the form would start the real ones.
    ui::StubbedScreens().insert({"RitInput", "Ritprint", "FileDialog"});
    CalcGroupKind = 9;
    CalcContext = 13;
    RainProbCaption = "確率雨量  tokyo.rid";
    RainProbPlotting = 1;
    RitTeisu();
    ClearProbabilityRainData();
    DimensionProbabilityRainArrays(1);
    RainProbDurationUnitKind = 1;
    RainProbDurationUnit = "分";
    RainProbCalendar = 1;
    RainProbPointMode = 1;
    RainProbAnnualMaxAdjust = 2;
    RainProbFormulaKind = 1;
    RainProbGraphKind = 0;
    RainProbGraphPeriod = 1;
    RainProbCurrentDuration = 1;
    FormulaBRoundScale = 1000;
    DeriveFormulaBFormat();
  }
  // d durations of 15 years, computed.
  static void Computed(int d, vb::Integer method) {
    RainProbMethod = method;
    RainProbDurationCount = static_cast<vb::Integer>(d);
    RainProbYearCount = 15;
    for (long j = 1; j <= d; ++j) {
      RainProbDurations(j) = static_cast<vb::Integer>(10 * j);
      for (long i = 1; i <= 15; ++i) {
        // Year 1 is S45.07.01 and year 15 is S59.07.01.
        RainProbDates(j, i) = "S" + std::to_string(44 + i) + ".07.01";
        // 7 and 15 share no factor, so (i * 7) % 15 takes each value from 0 to 14 once and the
        // maxima come unsorted. Duration 1, year 1 gives 8 + 3 * 7 + 1 = 30; year 2 gives 8 + 3 *
        // 14 + 2 = 52, the largest of that duration.
        RainProbRainfall(j, i) = static_cast<float>(8 * j + 3 * j * ((i * 7) % 15) + i % 4);
      }
    }
    ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(RitkotaeForm&)>& script) {
    // Cleared first, so that the name returned can only come from this opening.
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<RitkotaeForm>(tools::Ritkotae, [&](RitkotaeForm& f) {
      script(f);
      // A script may have left the form by another button already; Command21 is the way out for
      // those that have not, and it leads to Ritprint.
      if (f.Loaded()) ui.Click(f.Command21);
    });
    return ui::LastScreenName;
  }
};

TEST_F(RitkotaeTest, AllMethodsShowFiveRowsPerDurationAndTheFittedFormulas) {
  Computed(4, 1);
  const calc::ProbRainResult& r = calc::RainProbLastResult;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](RitkotaeForm& f) {
              EXPECT_EQ(f.Caption(), "確率雨量  tokyo.rid");
              // One heading row and 4 durations times 5 methods: 1 + 20 = 21.
              EXPECT_EQ(f.fb.Rows(), 21);
              EXPECT_EQ(f.fb.Height(), f.fb.RowHeight(0) * 22 + 50);
              EXPECT_EQ(f.fb.ScrollBars(), vb::flexScrollBarHorizontal);
              EXPECT_EQ(f.fb.TextMatrix(0, 1), "継続時間(分)");
              // A period's column is its one-based index plus 2: 500 years is index 1 in column 3,
              // 1 year is index 25 in column 27.
              EXPECT_EQ(f.fb.TextMatrix(0, 3), "500年");
              EXPECT_EQ(f.fb.TextMatrix(0, 27), "1年");
              // Duration 2 starts at row 1 + 5 * (2 - 1) = 6. Its length stands in that first row
              // only, so the cell below is empty.
              EXPECT_EQ(f.fb.TextMatrix(6, 0), "6");
              EXPECT_EQ(vb::Trim(f.fb.TextMatrix(6, 1)), "20");
              EXPECT_EQ(f.fb.TextMatrix(7, 1), "");
              const char* names[5] = {"トーマス", "ガンベル", "対数正規", "岩井法片", "岩井法両"};
              for (int s = 0; s < 5; ++s) EXPECT_EQ(f.fb.TextMatrix(6 + s, 2), names[s]);
              // Duration 2, Gumbel, 100 years (period index 7).
              EXPECT_EQ(f.fb.TextMatrix(7, 9), FormatNumberPadded(r.rainfall[1][1][6], "##0.000"));
              EXPECT_EQ(f.fc.Cols(), 5);
              EXPECT_EQ(f.fc.TextMatrix(1, 0), "1/500");
              EXPECT_EQ(f.fc.TextMatrix(25, 0), "1/1");
              EXPECT_EQ(f.fc.TextMatrix(0, 4), "   n");
              // The adopted method and exponent are looked up for period 7 and then index the
              // coefficient arrays, so the check holds whichever formula the calculation picks.
              const long m = static_cast<long>(RainProbChosenMethod(7)), e = static_cast<long>(RainProbChosenExponent(7));
              EXPECT_EQ(f.fc.TextMatrix(7, 1), RainProbMethodShortNames(m));
              EXPECT_EQ(f.fc.TextMatrix(7, 2), FormatNumberPadded(RainProbFitA(m, 7, e), "#####0.000"));
              EXPECT_EQ(f.fc.TextMatrix(7, 4), RainProbExponentByPeriod(m, 7));
              EXPECT_TRUE(f.fc.Visible());
              // The whole table shows: no row to scroll to, the exponent column whole.
              f.fc.SetTopRow(20);
              EXPECT_EQ(f.fc.TopRow(), 1);
              EXPECT_TRUE(f.fc.ColIsVisible(4));
              EXPECT_LE(f.fc.Top() + f.fc.Height(), f.Command3.Top());
              EXPECT_TRUE(f.Command3.Visible());
              EXPECT_FALSE(f.Frame3.Visible());
              vb::ScreenDriver::SaveScreenshot(f, "Ritkotae");
            }),
            "Ritprint");
  EXPECT_EQ(LeavingByButton, 0);
  EXPECT_EQ(SkipResultPreview, 1);
}

// Two storms far above the other 28 ten-minute maxima: the two-sided method cannot hold them. The
// screen says so once, shows 適用外 instead of its rainfall and adopts none of its formulas.
TEST_F(RitkotaeTest, ATwoSidedFitBelowItsMaximaIsNotApplicable) {
  RainProbMethod = 1;
  RainProbDurationCount = 2;
  RainProbYearCount = 30;
  for (long j = 1; j <= 2; ++j) {
    RainProbDurations(j) = static_cast<vb::Integer>(j == 1 ? 10 : 60);
    for (long i = 1; i <= 30; ++i) {
      RainProbDates(j, i) = "S" + std::to_string(39 + i) + ".07.01";
      // The 10-minute maxima run from 10 up to 26.5, the latter in year 17: 10 + 29 * 0.5 + 2. The
      // 60-minute ones stay between 25 and 61.25.
      RainProbRainfall(j, i) = j == 1 ? static_cast<float>(10 + ((i * 7) % 30) * 0.5 + i % 3)
                                      : static_cast<float>(25 + ((i * 11) % 30) * 1.25);
    }
  }
  // Year 1 of the 10 minutes goes from 14.5 to 60, more than twice the next largest value; this is
  // what the two-sided fit fails on.
  RainProbRainfall(1, 1) = 60;
  ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
  // Method 5 is the two-sided one and 1 the 10-minute duration. Were the fit still accepted, the
  // checks on the screen below would mean nothing, so the test stops here.
  ASSERT_TRUE(calc::RainProbMethodUnfit(calc::RainProbLastResult, 5, 1));
  vb::ScreenDriver ui;
  Open(ui, [&](RitkotaeForm& f) {
    // the two-sided row of 10 minutes: row 5 of the first five
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(5, 3)), "適用外");
    // The notice fills the first period's column only; the other 24 periods are blank, not zero.
    for (long k = 4; k <= 27; ++k) EXPECT_EQ(vb::Trim(f.fb.TextMatrix(5, k)), "") << k;
    EXPECT_NE(vb::Trim(f.fb.TextMatrix(4, 3)), "");  // the one-sided method still has its rainfall
    ui.SaveScreenshot(f, "Ritkotae_not_applicable");
  });
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_EQ(ui.MessageTexts()[0].rfind("岩井法(両側)は､10分", 0), 0u) << ui.MessageTexts()[0];
  EXPECT_NE(ui.MessageTexts()[0].find("採用しません"), std::string::npos);
  // The array is indexed from 0 by period, but the method numbers in it count from 1, so 5 is the
  // two-sided method.
  for (int k = 0; k < calc::kRainProbPeriods; ++k) EXPECT_NE(calc::RainProbLastResult.chosenMethod[k], 5) << k;
  // Shown again for the same run: said once.
  ui.ClearRecord();
  Open(ui, [&](RitkotaeForm&) {});
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(RitkotaeTest, TableHeightByRowCount) {
  const struct {
    int durations;
    vb::Integer method;
    bool fits;
  } cases[] = {{5, 1, false}, {24, 3, true}, {25, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.durations);
    Computed(c.durations, c.method);
    vb::ScreenDriver ui;
    Open(ui, [&](RitkotaeForm& f) {
      EXPECT_EQ(f.fb.ScrollBars(), c.fits ? vb::flexScrollBarHorizontal : vb::flexScrollBarBoth);
      if (!c.fits) {
        // A table too long for the screen stops at this height, whatever its row count.
        EXPECT_EQ(f.fb.Height(), 6540);
      }
      if (c.method != 1) {
        EXPECT_EQ(f.fb.TextMatrix(1, 2), "ガンベル");
      }
      EXPECT_EQ(f.fc.Cols(), 5);
    });
  }
}

TEST_F(RitkotaeTest, GraphButtonsToggleAndArrowsStepCyclically) {
  Computed(3, 1);
  // There are only three durations, so 7 is out of range; the graph has to fall back to duration 1
  // instead of reading past the record.
  RainProbCurrentDuration = 7;  // left over from a longer record
  vb::ScreenDriver ui;
  Open(ui, [&](RitkotaeForm& f) {
    ui.Click(f.Command2);
    EXPECT_EQ(f.Command2.Caption(), "数値表示");
    EXPECT_EQ(RainProbGraphKind, 1);
    EXPECT_EQ(RainProbCurrentDuration, 1);
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_TRUE(f.Picture3.Visible());
    EXPECT_FALSE(f.fb.Visible());
    // Command5 steps back and Command6 forward, both wrapping: 1 goes to 3, then 3 to 1.
    ui.Click(f.Command5);
    EXPECT_EQ(RainProbCurrentDuration, 3);
    ui.Click(f.Command6);
    EXPECT_EQ(RainProbCurrentDuration, 1);
    // The other graph replaces this one at once.
    ui.Click(f.Command3);
    EXPECT_EQ(f.Command2.Caption(), "確率雨量のグラフ");
    EXPECT_EQ(f.Command3.Caption(), "数値表示");
    EXPECT_EQ(RainProbGraphKind, 2);
    ui.Click(f.Command5);
    // The graph has 26 positions: 1 draws all periods together, 2 to 26 the single ones from 1/500
    // to 1/1. Stepping back from 1 therefore lands on 26.
    EXPECT_EQ(RainProbGraphPeriod, 26);
    ui.Click(f.Command6);
    EXPECT_EQ(RainProbGraphPeriod, 1);
    ui.Click(f.Command3);
    EXPECT_TRUE(f.fb.Visible());
    EXPECT_TRUE(f.fc.Visible());
    EXPECT_FALSE(f.Frame3.Visible());
    // Leaves the form with a graph still on, which is the state the second opening starts from.
    ui.Click(f.Command2);
  });
  // Opened again while a graph was shown: the numbers come first.
  Open(ui, [&](RitkotaeForm& f) {
    EXPECT_TRUE(f.fb.Visible());
    EXPECT_EQ(f.Command2.Caption(), "確率雨量のグラフ");
    ui.Click(f.Command2);
    EXPECT_EQ(f.Command2.Caption(), "数値表示");
  });
}

// The curves' time labels stand 40 symbol units apart: four digits and a digit's gap fit there only
// in the fixed-pitch face of the tables (a proportional face runs "10001100..." together).
TEST_F(RitkotaeTest, GraphTimeLabelsStayApart) {
  Computed(2, 3);
  vb::ScreenDriver ui;
  Open(ui, [&](RitkotaeForm& f) {
    ui.Click(f.Command3);
    // The text widths measured next depend on the font size, so it is fixed first.
    f.Picture3.SetFontSize(10);
    EXPECT_LT(f.Picture3.TextWidth("1400") + f.Picture3.TextWidth("0"), 40 * SymbolUnitX);
    ui.Click(f.Command3);
  });
}

// A record in hours: the curves span the picture's time axis of 1-24 h, so the curve of 1/500
// crosses the middle of it at its intensity of 12 h.
TEST_F(RitkotaeTest, CurvesOfARecordInHoursSpanTheAxis) {
  ASSERT_TRUE(reporttest::FillProbabilityRainRecord(6, 30, 1, 2));
  // Position 2 is the first single period, 1/500; position 1 would draw every curve.
  RainProbGraphPeriod = 2;
  // The second index counts hours from 0, so 11 is the intensity at 12 h; the table holds text,
  // hence the conversion.
  const double r12 = std::stod(calc::RainProbLastResult.curveTable[0][11]);
  // The scan below reaches 5 units under the curve. With more than 10 here it stays clear of the
  // line of zero intensity at 350 units.
  ASSERT_GT(r12, 10);
  vb::ScreenDriver ui;
  Open(ui, [&](RitkotaeForm& f) {
    ui.Click(f.Command3);
    EXPECT_EQ(f.Label1(0).Caption(), "降雨強度(確率 1/500)");
    vb::ScreenDriver::SaveScreenshot(f, "Ritkotae_curve500_hours");
    // The 24 hours take 560 symbol units from 40 on, so 12 h lies at 40 + 280 = 320. Intensity is
    // subtracted from 350 because y grows downwards.
    const double x = 300 + (40 + 560 * 12.0 / 24) * SymbolUnitX, y12 = -200 + (350 - r12) * SymbolUnitY;
    int curve = 0;
    // Looks for the curve's colour within 5 units above and below the expected height, so that
    // rounding in the drawing does not matter.
    for (double y = y12 - 5 * SymbolUnitY; y <= y12 + 5 * SymbolUnitY; y += 5)
      curve += f.Picture3.Point(x, y) == vb::QBColor(RainProbLineColour(3));
    EXPECT_GT(curve, 0);
    // From position 2, 24 clicks reach 26 and the 25th wraps to 1.
    for (int k = 0; k < 25; ++k) ui.Click(f.Command6);  // round to all periods
    EXPECT_EQ(f.Label1(0).Caption(), "降雨強度(全確率)");
    vb::ScreenDriver::SaveScreenshot(f, "Ritkotae_curves_hours");
    ui.Click(f.Command3);
  });
}

// Under either graph the stepping labels sit clear of the arrow buttons and of each other.
TEST_F(RitkotaeTest, SteppingLabelsClearTheArrows) {
  Computed(3, 1);
  // Two rectangles are apart when one ends before the other begins, across or down; edges that
  // just touch count as apart.
  auto apart = [](const vb::Control& a, const vb::Control& b) {
    return a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
           a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
  };
  const struct {
    const char* heading;
    bool exceedance;
  } cases[] = {{"継続時間", true}, {"確率年", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    vb::ScreenDriver ui;
    Open(ui, [&](RitkotaeForm& f) {
      vb::CommandButton& graph = c.exceedance ? f.Command2 : f.Command3;
      ui.Click(graph);
      EXPECT_EQ(f.Label7.Caption(), c.heading);
      for (const vb::Control* label : {&f.Label7, &f.Label8}) {
        EXPECT_TRUE(apart(*label, f.Command5)) << label->Name();
        EXPECT_TRUE(apart(*label, f.Command6)) << label->Name();
        EXPECT_LE(label->Left() + label->Width(), f.Frame3.Width()) << label->Name();
      }
      EXPECT_TRUE(apart(f.Label7, f.Label8));
      vb::ScreenDriver::SaveScreenshot(f, c.exceedance ? "Ritkotae_exceedance" : "Ritkotae_curves");
      ui.Click(graph);
    });
  }
}

TEST_F(RitkotaeTest, OneDurationHasNoFormulaPart) {
  Computed(1, 2);
  vb::ScreenDriver ui;
  Open(ui, [&](RitkotaeForm& f) {
    EXPECT_FALSE(f.fc.Visible());
    EXPECT_FALSE(f.Picture1.Visible());
    EXPECT_FALSE(f.Command3.Visible());
    // The heading and one row: method 2 shows a single method, and there is one duration.
    EXPECT_EQ(f.fb.Rows(), 2);
    EXPECT_EQ(f.fb.TextMatrix(1, 2), "トーマス");
    ui.Click(f.Command2);
    // With one duration the step wraps onto itself, so the current duration stays 1.
    ui.Click(f.Command6);
    EXPECT_EQ(RainProbCurrentDuration, 1);
    // Returning from the graph brings the tables back, but must not bring up the formula part that
    // was hidden from the start.
    ui.Click(f.Command2);
    EXPECT_FALSE(f.fc.Visible());
    EXPECT_FALSE(f.Picture1.Visible());
  });
}

// Results of data edited since the run are computed again before they are shown.
TEST_F(RitkotaeTest, StaleResultsAreComputedAgain) {
  Computed(2, 3);
  // Far above the other values of this duration, at most 52, so after a new run it must head the
  // sorted list. Writing to the array does not mark the results stale, which is why the next call
  // follows.
  RainProbRainfall(1, 1) = 300;
  calc::MarkProbabilityRainStale();
  vb::ScreenDriver ui;
  Open(ui, [&](RitkotaeForm& f) {
    EXPECT_TRUE(calc::RainProbResultCurrent);
    EXPECT_FLOAT_EQ(calc::RainProbLastResult.sortedRainfall[0][0], 300);
    // The indices are method, duration and period, each from 0: Gumbel, the first duration, 500
    // years.
    EXPECT_EQ(f.fb.TextMatrix(1, 3), FormatNumberPadded(calc::RainProbLastResult.rainfall[1][0][0], "##0.000"));
  });
}

TEST_F(RitkotaeTest, LeavingButtons) {
  Computed(2, 1);
  const struct {
    const char* next;
    vb::Integer leaving;
  } cases[] = {{"RitInput", -1}, {"FileDialog", -1}};
  for (const auto& c : cases) {
    vb::ScreenDriver ui;
    // The script itself leaves the form here, so the closing click in Open is skipped. The name is
    // made a std::string because == on two char pointers would compare addresses.
    EXPECT_EQ(Open(ui, [&](RitkotaeForm& f) { ui.Click(std::string(c.next) == "RitInput" ? f.Command20 : f.Command1); }),
              c.next);
    EXPECT_EQ(LeavingByButton, c.leaving);
  }
}

}  // namespace
