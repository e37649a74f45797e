/*
 * Plays a scripted user on the condition 2 input screen of the mixed-area volume calculation and
 * on the diagram screen that follows it. A test puts rain, areas and discharge into shared model
 * variables, opens the screen with Open and acts inside the callback while the screen is loaded.
 * Opening fills in defaults and, given rain data, runs the calculation; Next checks the input
 * again and leads to the diagram, whose own Next goes to Gatomenu. Results are read from the
 * labels and from the same model variables, so input has to be in place before Open.
 */
#include "tools/gkaninpoff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"
#include "print/runoff_system_diagram.h"
#include "tools/simple_screen_fixture.h"
#include "tools/gkanoffgraph.h"
#include "ui/common/show_screen.h"
#include "../print/label_clearance.h"
#include "../print/mixed_area_results.h"

namespace {

using namespace model;
using tools::GkaninpoffForm;
using tools::GkanoffgraphForm;
using Strings = std::vector<std::string>;

using simpletest::kHourlyDataFormula;

// The model variables outlive a screen, so what one opening stores is what the next one starts
// from. Tests that loop over rows therefore put back whatever the row before may have changed.
class GkaninpoffTest : public simpletest::SimpleScreenTest {
 protected:
  // Zero works as "not entered": opening the screen turns it into defaults such as T = 1440, Tpch
  // = 10 and, off site, Z = 2. With a = 0 as well, opening does not calculate. Two tests call
  // SetUp again for each row to return to this state.
  void SetUp() override {
    SimpleScreenTest::SetUp();
    ui::StubbedScreens().insert({"Gatomenu", "FileDialog", "Gteigenryoff"});
    SimpleRainA = SimpleRainB = 0;
    SimpleExponentN = SimpleExponentM = 0;
    SimpleDurationMinutes = SimpleArrivalPitchMinutes = SimpleAllowableDischarge = SimpleZ = 0;
    SimplePitchMinutes = 0;
    SimpleTiUnit = 0;
    SimpleLongResultTime = 0;
    SimplePrintPerPitch = 0;
    SimpleCriterion = 0;
    // 2 means off site and 1 on site. The default for Z hangs on it: 2 off site, 5/4 = 1.25 on
    // site.
    SimpleOnSite = 2;
    SimpleCalcType = 3;
    SimpleRecalcValueChoice = 0;
    SkipResultPreview = 0;
    LeavingByButton = 0;
    SimplePondNeeded = 0;
    SimpleComboAreaTotal = SimpleInfilArea = SimpleDirectArea = 0;
    SimpleMixedRunoffCoef = SimpleInfilAreaRunoffCoef = SimpleDirectAreaRunoffCoef = 0;
    SimpleFc = 0;
  }
  // 1 ha, half of it infiltration-treated; a/(t+b) in minutes with a pond needed.
  static void Catchment() {
    // At 10 minutes the rain is 5000 / (10 + 40) = 100 mm/h, and the treated half gives 0.9 × 100
    // × 0.5 ha / 360 = 0.125 m³/s, the outflow expected below. The mixed coefficient is the mean
    // over the equal halves, (0.9 + 0.5) / 2 = 0.7. T, Tpch and Z are not set here and keep what
    // SetUp or an earlier opening left.
    SimpleComboAreaTotal = 10000;
    SimpleInfilArea = SimpleDirectArea = 5000;
    SimpleMixedRunoffCoef = 0.7f;
    SimpleInfilAreaRunoffCoef = 0.9f;
    SimpleDirectAreaRunoffCoef = 0.5f;
    SimpleFc = 5;
    SimpleRainA = 5000;
    SimpleRainB = 40;
    SimpleExponentN = SimpleExponentM = 1;
    SimpleAllowableDischarge = 0.05f;
  }
  // What the calculation itself gives for the data held now.
  static calc::MixedVolumeResult Expected() {
    calc::MixedVolumeResult r;
    // The run count and last volume go into locals, apart from CalcExecuted and LastSimpleVolume,
    // which the tests check as the screen's own results.
    vb::Integer executed = 0;
    vb::Double last = 0;
    calc::RunMixedVolumes(tools::CurrentMixedVolumeInput(), r, executed, last);
    return r;
  }
  // Opens condition 2; returns the stand-in screens it led to.
  Strings Open(vb::ScreenDriver& ui, const std::function<void(GkaninpoffForm&)>& script) {
    return OpenEach(ui, tools::Gkaninpoff, script);
  }
};

TEST_F(GkaninpoffTest, NewInputTakesDefaultsAndDoesNotCalculate) {
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpoffForm& f) {
    // Text1 holds Tpch, Text8 T and Text10 Z. The leading blanks belong to the padded number
    // format, so the texts are compared untrimmed.
    EXPECT_EQ(f.Text1.Text(), " 10");
    EXPECT_EQ(f.Text8.Text(), " 1440.000");
    EXPECT_EQ(f.Text10.Text(), " 2.00");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_FALSE(f.Text11.Visible());
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_EQ(f.Label17.Caption(), "ｵﾌｻｲﾄは､Z=2");
    EXPECT_EQ(f.Label42.Caption(), "");
    EXPECT_FALSE(f.Label50.Visible());
    EXPECT_FALSE(f.Label51.Visible());
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_EQ(CalcExecuted, 0);
  EXPECT_EQ(SimpleTiUnit, 1);
  EXPECT_FLOAT_EQ(SimpleTiUnitFactor, 1);
  EXPECT_EQ(SimpleDurationUnitText, "　分");
  EXPECT_EQ(SimpleLongResultTime, 2);
  EXPECT_EQ(SimplePrintPerPitch, 2);

  // From the other-calculations menu, and on site, with the pitch line asked for elsewhere.
  CalcContext = 4;
  SimpleOnSite = 1;
  // Back to 0 so that the default is chosen anew, this time for on site.
  SimpleZ = 0;
  SimplePrintPerPitch = 1;
  vb::ScreenDriver other;
  Open(other, [&](GkaninpoffForm& f) {
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_EQ(f.Text10.Text(), " 1.25");
    EXPECT_EQ(f.Label17.Caption(), "ｵﾝｻｲﾄは､5/4=1.25");
    EXPECT_TRUE(f.Text11.Visible());
    EXPECT_FALSE(f.Frame2.Visible());
    // SetUp left the pitch at 0; once the box has the focus the model must hold 10.
    other.Focus(f.Text11);
    EXPECT_FLOAT_EQ(SimplePitchMinutes, 10);
  });
}

TEST_F(GkaninpoffTest, FormulaPictureFollowsTheStandard) {
  // Standard 1 is tried with both criteria. With 0 the bracket closes round ti + b and the
  // exponent stands after it; with 1 the picture is that of standard 0, where the gap after ti
  // leaves room for the exponent.
  const struct {
    vb::Integer standard, criterion;
    const char *denominator, *exponent;
  } cases[] = {{0, 0, "ti       + b", "n/m"},
               {1, 0, "(ti + b)", "        n/m"},
               {1, 1, "ti       + b", "n/m"},
               {2, 0, "(√ti + b)", "n/m"}};
  for (const auto& c : cases) {
    SimpleIntensityStandard = c.standard;
    SimpleCriterion = c.criterion;
    vb::ScreenDriver ui;
    Open(ui, [&](GkaninpoffForm& f) {
      EXPECT_EQ(f.Label28.Caption(), c.denominator) << c.standard << c.criterion;
      EXPECT_EQ(f.Label26.Caption(), c.exponent) << c.standard << c.criterion;
      if (c.standard == 2) {
        EXPECT_EQ(f.Label26.Left(), f.Label28.Left() + 700);
      }
    });
  }
}

TEST_F(GkaninpoffTest, ActivationFillsTheResultPanelAndNextShowsTheDiagram) {
  Catchment();
  vb::ScreenDriver ui;
  calc::MixedVolumeResult want;
  bool diagram = false;
  // Registered before Open because the click on Next shows the diagram modally inside the
  // callback; the handler has to close it before that click can return.
  ui.OnModal<GkanoffgraphForm>([&](GkanoffgraphForm& g) {
    diagram = true;
    EXPECT_EQ(LeavingByButton, 0);
    ui.SaveScreenshot(g, "Gkanoffgraph");
    ui.Click(g.Command21);
  });
  const Strings next = Open(ui, [&](GkaninpoffForm& f) {
    // Worked out while the screen is open: by then T, Tpch and Z hold their defaults, whereas
    // before Open they are still 0 and would describe another case.
    want = Expected();
    // An ASSERT inside the callback returns from the lambda alone; the checks after Open still
    // run.
    ASSERT_EQ(want.pondNeeded, 1);
    // Outflow, infiltration and their difference: 0.125 - 0.007 = 0.118. That is above the
    // allowable 0.05, so the caption for a needed pond, Label50, shows and Label51 does not.
    EXPECT_EQ(f.Label42.Caption(), "    0.125");
    EXPECT_EQ(f.Label37.Caption(), "    0.007");
    EXPECT_EQ(f.Label38.Caption(), "    0.118");
    EXPECT_EQ(f.Label46.Caption(), "   0.0500");
    EXPECT_TRUE(f.Label50.Visible());
    EXPECT_FALSE(f.Label51.Visible());
    EXPECT_EQ(f.Label20.Caption(), FormatNumberPadded(want.maxVi, "#####0.000"));
    EXPECT_EQ(f.Label32.Caption(), FormatNumberPadded(want.volume1, "#####0.000"));
    EXPECT_EQ(f.Label23.Caption(), FormatNumberPadded(want.volume[2][0], "#####0.000"));
    EXPECT_EQ(f.Label54.Caption(), "");
    ui.SaveScreenshot(f, "Gkaninpoff");
    ui.Click(f.Command21);
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_TRUE(diagram);
  EXPECT_EQ(next, Strings{"Gatomenu"});
  // What the diagram and the other screens read.
  EXPECT_FLOAT_EQ(SimpleOutflow1, 0.125f);
  // Held rounded to three decimals: 5 mm/h over 5000 m² is 0.00694 m³/s, which this comparison
  // would not accept as 0.007.
  EXPECT_FLOAT_EQ(SimpleInfilFlow, 0.007f);
  EXPECT_EQ(SimplePondNeeded, 1);
  EXPECT_DOUBLE_EQ(SimpleMaxVi, want.maxVi);
  // The model table counts from 1 and the result array from 0, so (3, 1) and [2][0] are the same
  // element.
  EXPECT_DOUBLE_EQ(SimpleMixedVolumeTable(3, 1), want.volume[2][0]);
  EXPECT_DOUBLE_EQ(LastSimpleVolume, want.maxVi);
  EXPECT_EQ(SimpleRecalcValueChoice, 1);
}

TEST_F(GkaninpoffTest, ChangedFieldIsCalculatedAgainByNext) {
  Catchment();
  vb::ScreenDriver ui;
  ui.OnModal<GkanoffgraphForm>([&](GkanoffgraphForm& g) { ui.Click(g.Command21); });
  Open(ui, [&](GkaninpoffForm& f) {
    EXPECT_EQ(SimplePondNeeded, 1);
    EXPECT_GT(LastSimpleVolume, 0);
    ui.Focus(f.Text9);
    ui.Retype(f.Text9, "1");
    // Retyping may or may not have stored the 1 yet. What must not happen is that the new
    // discharge is in the model while the results of 0.05 still pass as current.
    EXPECT_FALSE(f.ResultsCurrent() && SimpleAllowableDischarge == 1);
    ui.Click(f.Command21);  // leaving the field stores it; next calculates again
  });
  EXPECT_FLOAT_EQ(SimpleAllowableDischarge, 1);
  // 2 says "calculated, no pond", as distinct from the 0 of SetUp: 1 m³/s is more than the whole
  // outflow of 0.125.
  EXPECT_EQ(SimplePondNeeded, 2);
  EXPECT_EQ(LastSimpleVolume, 0);  // no pond: no earlier volume handed on
  EXPECT_EQ(SimpleMaxVi, 0);
}

TEST_F(GkaninpoffTest, NoPondShowsItsCaptionAndZeroVolumes) {
  Catchment();
  // Far above the outflow of 0.125, so this opening calculates without needing a pond.
  SimpleAllowableDischarge = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpoffForm& f) {
    EXPECT_FALSE(f.Label50.Visible());
    EXPECT_TRUE(f.Label51.Visible());
    EXPECT_EQ(f.Label20.Caption(), "     0.000");
  });
  EXPECT_EQ(LastSimpleVolume, 0);
}

TEST_F(GkaninpoffTest, RefusedCalculationKeepsTheScreen) {
  Catchment();
  SimpleAllowableDischarge = 0.000001f;  // zone 2 is left without a cut intensity
  SimpleFc = 0;
  vb::ScreenDriver ui;
  bool diagram = false;
  // Nothing should open the diagram here; the handler is there to record it if something does.
  ui.OnModal<GkanoffgraphForm>([&](GkanoffgraphForm&) { diagram = true; });
  const Strings next = Open(ui, [&](GkaninpoffForm& f) {
    // The refusal is told once, by the opening itself, before any button is clicked.
    ASSERT_EQ(ui.MessageTexts().size(), 1u);
    EXPECT_NE(f.LastStop(), calc::MixedVolumeStop::None);
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
  });
  EXPECT_FALSE(diagram);
  EXPECT_TRUE(next.empty());
  EXPECT_EQ(LastSimpleVolume, 0);  // the menu shows no volume of an earlier case
}

TEST_F(GkaninpoffTest, FieldRulesAndMessages) {
  Catchment();
  // Most refused values sit right on a limit, since the limits are exclusive: 0 for a, m, T and
  // Tpch, 10000 for n, 100000 for b. Qc differs in taking 0, so -1 is tried instead. 1e40 is
  // beyond a Single (about 3.4e38) and must bring the ordinary message for Z, not an overflow.
  const struct {
    // A pointer to member, so that one table can name boxes of a form that is created later, in
    // Open.
    vb::TextBox GkaninpoffForm::* box;
    const char* text;
    const char* message;  // "" accepted
  } cases[] = {
      {&GkaninpoffForm::Text4, "0", "0＜a＜1000000の数値を入力のこと"},
      {&GkaninpoffForm::Text5, "100000", "b＜100000の数値を入力のこと"},
      {&GkaninpoffForm::Text5, "-5", ""},
      {&GkaninpoffForm::Text6, "10000", "0＜n＜10000の数値を入力のこと"},
      {&GkaninpoffForm::Text7, "0", "0＜m＜10000の数値を入力のこと"},
      {&GkaninpoffForm::Text8, "0", "0＜Tの数値を入力のこと"},
      {&GkaninpoffForm::Text1, "0", "0＜Tpchの数値を入力のこと"},
      {&GkaninpoffForm::Text9, "-1", "0≦Qc＜10000の数値を入力のこと"},
      {&GkaninpoffForm::Text10, "1.5", "Zは､2か1.25を入力のこと"},
      {&GkaninpoffForm::Text10, "1.25", ""},
      {&GkaninpoffForm::Text10, "1e40", "Zは､2か1.25を入力のこと"},
  };
  for (const auto& c : cases) {
    Catchment();
    vb::ScreenDriver ui;
    Open(ui, [&](GkaninpoffForm& f) {
      vb::TextBox& box = f.*c.box;
      // Read from the box and not written as a constant: Catchment does not reset T, Tpch or Z, so
      // an accepted entry such as Z = 1.25 can carry over into the next row.
      const std::string earlier = vb::Trim(box.Text());
      Enter(ui, box, c.text);
      // A copy taken before the focus moves again, which keeps the messages of Enter apart from
      // those of leaving the field.
      const Strings onEnter = ui.MessageTexts();
      if (*c.message) {
        EXPECT_EQ(onEnter, Strings{c.message}) << c.text;
        EXPECT_TRUE(box.HasFocus()) << c.text;  // the focus stays
        EXPECT_EQ(vb::Trim(box.Text()), earlier) << c.text;
        ui.Focus(f.Command3);  // the earlier value is back: leaving says no more
        EXPECT_EQ(ui.MessageTexts().size(), 1u) << c.text;
      } else {
        EXPECT_TRUE(onEnter.empty()) << c.text;
        EXPECT_FALSE(box.HasFocus()) << c.text;
      }
    });
  }
  // Qc 0 passes and is taken as a trickle once the field is left; the field shows 0.
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpoffForm& f) {
    ui.Focus(f.Text9);
    ui.Retype(f.Text9, "0");
    ui.Focus(f.Text10);
    // Four decimals show the stored 0.000001 as 0.0000, so the box and the model differ on
    // purpose.
    EXPECT_EQ(f.Text9.Text(), "  0.0000");
    EXPECT_FLOAT_EQ(SimpleAllowableDischarge, 0.000001f);
    // Enter on Z goes to the chosen result-time option.
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(f.Option6.HasFocus());
  });
}

TEST_F(GkaninpoffTest, NextChecksInOrder) {
  // For the bracket row, √10 - 5 = -1.84 at the default pitch of 10 minutes. For the negative row,
  // 100 / (1 - 2) = -100 at t = 1.
  const struct {
    const char* what;
    std::function<void()> spoil;
    const char* message;
  } cases[] = {
      {"T", [] { SimpleDurationMinutes = -1; }, "0＜Tの数値を入力のこと"},
      {"Tpch", [] { SimpleArrivalPitchMinutes = 0; }, "0＜Tpchの数値を入力のこと"},
      {"Z", [] { SimpleZ = 1.5f; }, "Zは､2か1.25を入力のこと"},
      {"bracket", [] { SimpleIntensityStandard = 2, SimpleRainB = -5; }, "この降雨強度式は\r\n括弧の中が負の値になっています"},
      {"negative", [] { SimpleRainB = -2, SimpleRainA = 100; }, kHourlyDataFormula},
  };
  for (const auto& c : cases) {
    // Catchment does not touch T, Tpch or Z, so without this the value spoiled in one row would
    // still be there in the next.
    SetUp();
    Catchment();
    SimpleRainA = 5000;
    vb::ScreenDriver ui;
    bool diagram = false;
    ui.OnModal<GkanoffgraphForm>([&](GkanoffgraphForm&) { diagram = true; });
    Open(ui, [&](GkaninpoffForm& f) {
      // Spoiled behind the open screen: the opening runs on good data, and the check under test is
      // the one made by Next. Clearing the record afterwards leaves the messages of the click.
      c.spoil();
      ui.ClearRecord();
      ui.Click(f.Command21);
      EXPECT_TRUE(f.Loaded()) << c.what;
    });
    EXPECT_FALSE(diagram) << c.what;
    ASSERT_FALSE(ui.MessageTexts().empty()) << c.what;
    EXPECT_EQ(ui.MessageTexts().back(), c.message) << c.what;
  }
}

// A pitch Tpch typed that the calculation cannot take and 次画面 clicked at once: the screen stays,
// says what is wrong, whatever the box holds, and keeps the earlier pitch.
TEST_F(GkaninpoffTest, NextWithATpchItCannotTakeSaysSo) {
  // An empty box is judged as 0 and gets the range message, while letters get the message for
  // something that is not a number.
  const struct {
    const char* typed;
    const char* said;
  } cases[] = {{"0", "0＜Tpchの数値を入力のこと"},
               {"abc", "数値を入力のこと"},
               {"-5", "0＜Tpchの数値を入力のこと"},
               {"", "0＜Tpchの数値を入力のこと"}};
  for (const auto& [typed, said] : cases) {
    SCOPED_TRACE(typed);
    SetUp();
    Catchment();
    SimpleDurationMinutes = 1440;
    // A known earlier pitch, set outright so that the last check can tell "kept" from "replaced by
    // 0 or by what was typed".
    SimpleArrivalPitchMinutes = 10;
    SimpleZ = 2;
    vb::ScreenDriver ui;
    bool diagram = false;
    ui.OnModal<GkanoffgraphForm>([&](GkanoffgraphForm&) { diagram = true; });
    Open(ui, [&](GkaninpoffForm& f) {
      ui.ClearRecord();
      ui.Focus(f.Text1);
      ui.Retype(f.Text1, typed);
      ui.Click(f.Command21);
      EXPECT_TRUE(f.Loaded());
    });
    EXPECT_FALSE(diagram);
    ASSERT_FALSE(ui.MessageTexts().empty());
    // The last message is compared, not the number of them, because leaving the box and clicking
    // Next may both have something to say.
    EXPECT_EQ(ui.MessageTexts().back(), said);
    EXPECT_EQ(SimpleArrivalPitchMinutes, 10);
  }
}

TEST_F(GkaninpoffTest, NegativeIntensityIsToldAfterTheActivationsRun) {
  Catchment();
  SimpleRainA = 100;
  SimpleRainB = -2;  // ri < 0 at t = 1
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpoffForm&) {});
  // The run counts as done although the intensity is negative: 100 / (1 - 2) = -100 at t = 1. The
  // empty script shows that opening alone brings both the run and the message.
  EXPECT_EQ(CalcExecuted, 1);
  ASSERT_FALSE(ui.MessageTexts().empty());
  EXPECT_EQ(ui.MessageTexts().back(), kHourlyDataFormula);
}

TEST_F(GkaninpoffTest, UnitChoiceActsOnTheKeyboardToo) {
  Catchment();
  vb::ScreenDriver ui;
  Open(ui, [&](GkaninpoffForm& f) {
    ui.Focus(f.Option1);
    ui.Press(f.Option2, vb::vbKeySpace);
    EXPECT_EQ(SimpleTiUnit, 2);
    EXPECT_FLOAT_EQ(SimpleTiUnitFactor, 60);
    EXPECT_EQ(SimpleDurationUnitText, "時間");
    // The same a and b mean other rain once t is in hours: at 10 minutes 5000 / (10 + 40) = 100
    // becomes 5000 / (1/6 + 40) = 124.5. The results on the screen are therefore out of date.
    EXPECT_FALSE(f.ResultsCurrent());
    ui.Click(f.Option1);
    EXPECT_EQ(SimpleTiUnit, 1);
    EXPECT_TRUE(f.Text4.HasFocus());
  });
}

TEST_F(GkaninpoffTest, LeavingButtons) {
  // The skip flag becomes 1 just for the back button under context 4, the other-calculations menu.
  // No catchment is filled in, so these buttons have to work without valid input, unlike Next.
  const struct {
    vb::CommandButton GkaninpoffForm::* button;
    vb::Integer context;
    Strings opened;
    vb::Integer skip;
  } cases[] = {{&GkaninpoffForm::Command20, 4, {"Gteigenryoff"}, 1},
               {&GkaninpoffForm::Command20, 0, {"Gteigenryoff"}, 0},
               {&GkaninpoffForm::Command1, 0, {"FileDialog"}, 0},
               {&GkaninpoffForm::Command4, 0, {}, 0}};
  for (const auto& c : cases) {
    CalcContext = c.context;
    // Reset for each row; otherwise the -1 or 1 left by the row before could satisfy the checks.
    SkipResultPreview = 0;
    LeavingByButton = 0;
    vb::ScreenDriver ui;
    const Strings opened = Open(ui, [&](GkaninpoffForm& f) { ui.Click(f.*c.button); });
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(LeavingByButton, -1);
    EXPECT_EQ(SkipResultPreview, c.skip);
  }
}


// The diagram screen: redrawn from the shared results on every activation; back to condition 2,
// which calculates again while it loads.
TEST_F(GkaninpoffTest, DiagramGoesBackToConditionTwoAndOnToThePrintOptions) {
  Catchment();
  for (vb::Integer context : {0, 4}) {
    CalcContext = context;
    SkipResultPreview = 0;
    vb::ScreenDriver ui;
    Strings opened;
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      opened.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    // Counted because the checks in the handler below would pass unnoticed if the back button
    // never opened condition 2.
    int conditionTwo = 0;
    ui.OnModal<GkaninpoffForm>([&](GkaninpoffForm& f) {
      ++conditionTwo;
      EXPECT_EQ(CalcExecuted, 1);  // run while loading after the back button
      EXPECT_EQ(f.Label42.Caption(), "    0.125");
      f.Unload();
    });
    ui.ShowModal<GkanoffgraphForm>(tools::Gkanoffgraph, [&](GkanoffgraphForm& g) {
      EXPECT_TRUE(g.Command21.HasFocus());
      ui.Click(g.Command20);
    });
    EXPECT_EQ(conditionTwo, 1);
    EXPECT_EQ(SkipResultPreview, context == 4 ? 1 : 0);
    ui.ShowModal<GkanoffgraphForm>(tools::Gkanoffgraph, [&](GkanoffgraphForm& g) { ui.Click(g.Command21); });
    EXPECT_EQ(opened, Strings{"Gatomenu"});
    EXPECT_EQ(LeavingByButton, 0);
  }
}

// On the screen too every label of the flow-system diagram stands clear of the lines and of the
// other labels and inside the box, measured in the picture box's fonts: with the worked values,
// the widest values the masks show and without a pond.
TEST_F(GkaninpoffTest, DiagramLabelsClearOfLinesAndOfEachOther) {
  using K = print::PictureOp::Kind;
  for (const auto& c : printtest::kMixedAreaCases) {
    SCOPED_TRACE(c.name);
    printtest::FillMixedAreaResults();
    // Set before c.data() so that a case can put its own value in its place.
    SimpleMixedVolumeTable(3, 1) = 500;
    c.data();
    vb::ScreenDriver ui;
    ui.ShowModal<GkanoffgraphForm>(tools::Gkanoffgraph, [&](GkanoffgraphForm& g) {
      vb::PictureBox& box = g.Picture3;
      std::vector<labeltest::Box> labels;
      std::vector<labeltest::Segment> lines;
      double x = 0, y = 0;  // the drawing position
      const print::PictureOps ops = print::RunoffSystemDiagramWithResults(box.ScaleLeft(), box.ScaleTop());
      for (const auto& op : ops.Ops()) {
        // The operations are replayed in drawing order because a font size holds for the texts
        // after it; measuring a text before its size is set would give a wrong box.
        if (op.kind == K::FontSize) box.SetFontSize(static_cast<vb::Single>(op.value));
        // A Line brings its own start, a LineTo starts at the drawing position. After a line from
        // (0, 0) to (10, 0), a LineTo (10, 5) adds the segment (10, 0) to (10, 5).
        if (op.kind == K::Line || op.kind == K::LineTo) {
          if (op.kind == K::Line) x = op.x1, y = op.y1;
          lines.push_back({x, y, op.x2, op.y2});
          x = op.x2, y = op.y2;
        }
        if (op.kind == K::Box)
          for (const auto& s : std::vector<labeltest::Segment>{{op.x1, op.y1, op.x2, op.y1}, {op.x2, op.y1, op.x2, op.y2},
                                                               {op.x2, op.y2, op.x1, op.y2}, {op.x1, op.y2, op.x1, op.y1}})
            lines.push_back(s);
        if (op.kind != K::Text && op.kind != K::Markup) continue;
        // A raised unit measured as plain text: never narrower than drawn.
        std::string text = op.text;
        for (const char* code : {"%S", "%N"})
          for (size_t at; (at = text.find(code)) != std::string::npos;) text.erase(at, 2);
        // A text with value 1 goes on where the last one ended. It widens that label instead of
        // adding one, or the parts of a single label would be tested against each other. Starting
        // at 100 with widths 30 and 50, the label ends at 180. Some label must come before such a
        // text, since back() needs one.
        const bool here = op.kind == K::Text && op.value == 1;
        const double left = here ? x : op.x1, top = here ? y : op.y1;
        const double right = left + box.TextWidth(text), bottom = top + box.TextHeight(text);
        if (here) labels.back().right = right;
        else labels.push_back({text, left, top, right, bottom});
        x = right, y = top;
      }
      // With no labels collected the checks below would pass without testing anything.
      EXPECT_GE(labels.size(), 14u);
      for (const auto& fault : labeltest::Faults(labels, lines)) ADD_FAILURE() << fault;
      for (const auto& label : labels) EXPECT_LE(label.right, box.ScaleLeft() + box.ScaleWidth()) << label.text;
      if (std::string(c.name) == "worked example") ui.SaveScreenshot(g, "Gkanoffgraph_labels");
      g.Unload();
    });
  }
}

}  // namespace
