/*
 * Drives the rain conditions screen with a scripted user and checks its fields, the drawing of the
 * intensity formula, the hand-over from the formula tools and the screens it leads to. Tests fill
 * the global model, Open shows the form, runs the script and returns the name of the screen
 * reached, and the model is checked again after the form has closed. Coefficients are stored as
 * typed and only shown rounded, so the stored and the displayed value are checked apart. The tools
 * work through global inputs and results as well, which is why their order of assignment matters
 * here.
 */
#include "ui/pond/kouujoken.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "platform/forms/label_metrics.h"
#include "platform/gui/ink.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_conditions.h"
#include "model/rain_screen_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "calc/intensity_tool_state.h"
#include "tools/rrl_ryuiki.h"
#include "tools/rrl_syusei.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/jiseki.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"
#include "ui/pond/rain_screen_fixture.h"

namespace {

using ::ui::KouujokenForm;
using Strings = std::vector<std::string>;

class KouujokenTest : public raintest::RainScreenTest {
 protected:
  void SetUp() override {
    RainScreenTest::SetUp();
    // The formula tools are tried on their own; here they only hand results back.
    ui::StubbedScreens().insert({"Ikyodo1", "Ikyodo2"});
    model::IntensityStandard = 0;
    model::FormulaBDigits = 1;
    // Takes no argument and works from the model, so it comes after the number of digits has been
    // set.
    model::DeriveFormulaBFormat();
    model::ToolCallerCode = 0;
    model::TimeStepMinutes = 1;
    model::RainCheckA = model::RainCheckB = 0;
    model::RainCheckN = model::RainCheckM = 0;
    model::MergeConfirmPending = model::RainFormulasMerged = 0;
    model::WindowCaption = "data.trv  降雨条件";
    model::PondCatchmentArea(1, 1) = 2;
    model::PondArrivalTime(1, 1) = 10;
  }
  // Opens the screen, runs the script, and leaves by the menu button when the script did not.
  // Returns the screen the stand-in stood for.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(KouujokenForm&)>& script) {
    return OpenRainScreen<KouujokenForm>(ui, ::ui::Kouujoken, script, [&] {
      // The real forms open for these three, so each handler notes the name that Open returns and
      // closes the form again. Without a handler a modal form would wait for a user.
      ui.OnModal<::ui::ModelinputForm>([&](::ui::ModelinputForm& m) {
        ui::LastScreenName = "Modelinput";
        ui.Click(m.Command4);
      });
      ui.OnModal<::ui::ModelinputUsuiForm>([&](::ui::ModelinputUsuiForm& m) {
        ui::LastScreenName = "ModelinputUsui";
        ui.Click(m.Command4);
      });
      ui.OnModal<tools::RrlRyuikiForm>([&](tools::RrlRyuikiForm& m) {
        ui::LastScreenName = "RRLryuiki";
        m.Unload();
      });
    });
  }
  // Sets formula 1 as a / (t^(n/m) + b), with the exponent given as two whole parts: 6000, 30, 3,
  // 4 stands for 6000 / (t^(3/4) + 30).
  static void Formula(double a, double b, float n, float m) { model::SetPondFormula1({a, b, n, m}); }
};

TEST_F(KouujokenTest, EmptyPondLoadsTheDefaults) {
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_EQ(f.Text2.Text(), "  24");
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_TRUE(f.Option8.Value());
    EXPECT_FALSE(f.Text8.Enabled());
    EXPECT_FALSE(f.Command18.Visible());
    EXPECT_FALSE(f.Frame4.Visible());
    EXPECT_TRUE(f.Option12.Value());
    EXPECT_EQ(f.Text3.Text(), " 50");
    // A coefficient that has not been given shows as an empty field, not as 0.000.
    EXPECT_EQ(f.Text10.Text(), "");
    EXPECT_EQ(f.Caption(), "data.trv  降雨条件");
    vb::ScreenDriver::SaveScreenshot(f, "Kouujoken");
  });
  // The defaults are stored, not just shown: 24 hours become 24 * 60 = 1440 minutes, and the
  // return period is 50 although nobody typed it.
  EXPECT_EQ(model::PondFormulaJunctionMinutes(1, 1), 1440);
  EXPECT_EQ(model::PondDurationChoice(1, 1), 2);
  EXPECT_EQ(model::PondReturnPeriod(1, 1), 50);
}

// The numbers of the formula read as a fraction: a over an unbroken bar, the denominator with
// its exponent below it, for each standard of the formula's shape.
TEST_F(KouujokenTest, TheFormulaDisplayIsAFraction) {
  Formula(1252.714, 3.796, 1, 2);
  for (vb::Integer standard : {0, 1, 2}) {
    model::IntensityStandard = standard;
    vb::ScreenDriver ui;
    Open(ui, [&](KouujokenForm& f) {
      const vb::Single bar = f.Line3.Y1();
      EXPECT_EQ(f.Line3.Y2(), bar);
      // Positions grow downwards, so the numerator is above the bar when its top plus its height
      // does not pass the bar.
      EXPECT_LE(f.Label39.Top() + f.Label39.Height(), bar) << standard;
      for (vb::Control* c : std::initializer_list<vb::Control*>{&f.Label40, &f.Label42, &f.Label30, &f.Label43,
                                                                &f.Frame9, &f.Frame10, &f.Frame11})
        if (c->Visible()) {
          EXPECT_GT(c->Top(), bar) << standard << " " << c->Name();
        }
      EXPECT_GT(std::min(f.Line4.Y1(), f.Line4.Y2()), bar) << standard;
      // one sign of b, Label30's
      for (vb::Label* t : {&f.Frame11T, &f.Frame10T, &f.Frame9T}) EXPECT_EQ(t->Caption().find('+'), std::string::npos);
      ui.SaveScreenshot(f, "Kouujoken-formula-" + std::to_string(standard));
    });
  }
  // The standard is global, so it is put back to the value that SetUp uses.
  model::IntensityStandard = 0;
}

// As drawn: a above the bar and the exponent n/m with its slash below it, each with a clear row of
// pixels between it and the bar, so that neither touches the bar.
TEST_F(KouujokenTest, TheFractionBarTouchesNeitherTheNumeratorNorTheExponent) {
  // A negative b and the exponent 3/4 give the drawing other characters than the test before,
  // which used a positive b and 1/2.
  Formula(5000, -40, 3, 4);
  for (vb::Integer standard : {0, 1, 2}) {
    model::IntensityStandard = standard;
    vb::ScreenDriver ui;
    Open(ui, [&](KouujokenForm& f) {
      const QRect bar = inktest::InkOf(f.Line3);
      // An empty rectangle would make the comparisons below meaningless, so the test stops if no
      // bar was drawn.
      ASSERT_FALSE(bar.isEmpty());
      // QRect::bottom() is the last row that belongs to the rectangle. With the bar starting at
      // row 20, the ink may reach row 18 at most, which leaves row 19 clear; a limit of top - 1
      // would let the two touch. The check below the bar mirrors this.
      EXPECT_LE(inktest::InkOf(f.Label39).bottom(), bar.top() - 2) << standard;
      for (vb::Control* c : std::initializer_list<vb::Control*>{&f.Label40, &f.Line4, &f.Label42}) {
        const QRect ink = inktest::InkOf(*c);
        ASSERT_FALSE(ink.isEmpty()) << standard << " " << c->Name();
        EXPECT_GE(ink.top(), bar.bottom() + 2) << standard << " " << c->Name();
      }
    });
  }
  model::IntensityStandard = 0;
}

// What a label shows, where it shows it: from its first non-blank character to its end.
struct Shown {
  // All three are positions on the form, so labels inside a frame and labels directly on the form
  // can be compared.
  vb::Single left, right, top;
};
// dx and dy are the position of the frame that holds the label, or 0 for a label directly on the
// form. The caption is taken to start at the left edge of the label, so the centred Label39 is not
// measured this way but by its middle.
Shown ShownOf(const vb::Label& l, vb::Single dx = 0, vb::Single dy = 0) {
  const vb::String& c = l.Caption();
  // A caption of blanks alone, or an empty one, has no first character to find; the whole caption
  // then counts as blanks, and left and right come out equal.
  const vb::String blanks = c.substr(0, c.find_first_not_of(' '));
  return {dx + l.Left() + vb::LabelTextWidth(l, blanks), dx + l.Left() + vb::LabelTextWidth(l, c), dy + l.Top()};
}

// The numbers read as one formula whatever their widths: each exponent next to its base, the
// slash between n and m, b next to its sign on the line of ti, the bar over all of them and a
// centred on it.
TEST_F(KouujokenTest, TheFormulaNumbersReadAsOneFormula) {
  struct Case {
    double a, b;
    float n, m;
  };
  for (vb::Integer standard : {0, 1, 2}) {
    // The short numbers show gaps that are too wide, the long ones show overlaps.
    for (const Case& k : {Case{510.0, 5.0, 3, 4}, Case{12345.678, 1234.5, 12, 5}}) {
      model::IntensityStandard = standard;
      Formula(k.a, k.b, k.n, k.m);
      vb::ScreenDriver ui;
      Open(ui, [&](KouujokenForm& f) {
        const std::string at = std::to_string(standard) + " b=" + std::to_string(k.b);
        // Each standard has its own frame for the part with ti: Frame11 for 0, Frame10 for 1 and
        // Frame9 for 2. The labels inside report positions relative to the frame, hence the
        // offsets in the next step.
        const vb::Frame& frame = standard == 0 ? f.Frame11 : standard == 1 ? f.Frame10 : f.Frame9;
        const vb::Label& tiLabel = standard == 0 ? f.Frame11T : standard == 1 ? f.Frame10T : f.Frame9T;
        const Shown ti = ShownOf(tiLabel, frame.Left(), frame.Top());
        const Shown n = ShownOf(f.Label40), m = ShownOf(f.Label42), sign = ShownOf(f.Label30), b = ShownOf(f.Label43);
        // A line may be stored with either end first, so the smaller X is its left end.
        const vb::Single slashLeft = std::min(f.Line4.X1(), f.Line4.X2());
        const vb::Single slashRight = std::max(f.Line4.X1(), f.Line4.X2());
        // Two neighbours may overlap by 5 at most and stand no further apart than 90. The same
        // bounds serve for each pair, so a number that grows has to push its neighbour along.
        auto next = [&at](const char* what, vb::Single right, vb::Single left) {
          EXPECT_GE(left - right, -5) << at << " " << what;
          EXPECT_LE(left - right, 90) << at << " " << what;
        };
        // n/m raised above the line of ti, sign and b, which share one line
        EXPECT_LT(n.top + 100, ti.top) << at;
        EXPECT_NEAR(sign.top, ti.top, 30) << at;
        EXPECT_NEAR(b.top, ti.top, 30) << at;
        next("n/", n.right, slashLeft);
        next("/m", slashRight, m.left);
        next("sign b", sign.right, b.left);
        // The order of the parts depends on the standard. For 0 the exponent belongs to ti alone,
        // so it reads ti, n/m, sign, b; for 1 and 2 it belongs to the bracket, so it reads ti,
        // sign, b, n/m.
        if (standard == 0) {
          next("ti n", ti.right, n.left);
          next("m sign", m.right, sign.left);
        } else {
          next("ti sign", ti.right, sign.left);
          next("b) n", b.right, n.left);
        }
        // no label hides another behind its background
        for (const vb::Label* l : {&f.Label40, &f.Label42, &f.Label30, &f.Label43}) {
          if (l->BackStyle() == vb::vbTransparent) continue;
          for (const Shown& o : {n, m, sign, b}) {
            // A label is hidden when its text starts within the box of another opaque label on
            // about the same line. The margin of 5 lets neighbours touch at the edges.
            const bool inside = o.left >= l->Left() + 5 && o.left < l->Left() + l->Width() - 5;
            // A label always lies inside its own box, so it is recognised by its equal left
            // position and passed over.
            const bool own = o.left == ShownOf(*l).left;
            EXPECT_FALSE(inside && !own && std::abs(o.top - l->Top()) < l->Height()) << at << " " << l->Name();
          }
        }
        // Depending on the standard the formula ends with m or with b, so the larger right end
        // counts. The bar has to reach it but may run past it by 150 at most.
        const vb::Single last = std::max({m.right, b.right});
        EXPECT_LE(f.Line3.X1(), ti.left) << at;
        EXPECT_GE(f.Line3.X2(), last) << at;
        EXPECT_LE(f.Line3.X2() - last, 150) << at;
        EXPECT_EQ(f.Label39.Alignment(), vb::vbCenter);
        EXPECT_NEAR(f.Label39.Left() + f.Label39.Width() / 2, (f.Line3.X1() + f.Line3.X2()) / 2, 40) << at;
        ui.SaveScreenshot(f, "Kouujoken-numbers-" + std::to_string(standard) + (k.b > 100 ? "-wide" : ""));
      });
    }
  }
  model::IntensityStandard = 0;
}

// Waveform 12 is stored as 2 once the screen has loaded, with Check1 ticked. The duration of 48
// hours becomes 48 * 60 = 2880 minutes.
TEST_F(KouujokenTest, LoadArrangesByWaveformAndShowsTheFormulaRoundedKeepingIt) {
  model::PondRainWaveform(1, 1) = 12;
  model::PondRainDurationHours(1, 1) = 48;
  model::PondIntensityFormulaCount(1, 1) = 2;
  model::PondFormulaJunctionMinutes(1, 1) = 180;
  Formula(1234.56789, 0.12345, 1, 2);
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_EQ(f.Check1.Value(), 1);
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_TRUE(f.Option7.Value());
    EXPECT_TRUE(f.Option9.Value());
    EXPECT_TRUE(f.Option11.Value());
    EXPECT_TRUE(f.Command19.Visible());
    EXPECT_EQ(f.Text10.Text(), "  1234.568");
    EXPECT_EQ(f.Label39.Caption(), "1234.568");
  });
  EXPECT_EQ(model::PondRainWaveform(1, 1), 2);
  EXPECT_EQ(model::PondDurationChoice(1, 1), 2);
  EXPECT_EQ(model::RainDurationMinutes, 2880);
  EXPECT_EQ(model::PondMergeTwoFormulas(1, 1), 2);
  // Shown rounded, kept as stored.
  EXPECT_DOUBLE_EQ(model::PondFormula1A(1, 1), 1234.56789);
  EXPECT_DOUBLE_EQ(model::PondFormula1B(1, 1), 0.12345);

  // The same pond is loaded again with another waveform. Its 2 hours show as 120 minutes in a
  // locked field, the choice between one and two formulas is hidden, and the formula count drops
  // from 2 to 1.
  model::PondRainWaveform(1, 1) = 4;
  model::PondRainDurationHours(1, 1) = 2;
  Open(ui, [&](KouujokenForm& f) {
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_FALSE(f.Text8.Enabled());
    EXPECT_EQ(f.Text8.Text(), "  120");
    EXPECT_TRUE(f.Text9.Visible());
    EXPECT_FALSE(f.Frame3.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "Kouujoken_ishiguro");
  });
  EXPECT_EQ(model::PondIntensityFormulaCount(1, 1), 1);

  // With inflow formula 1 the coefficient fields disappear, since the screen then works without an
  // intensity formula of its own.
  model::InflowFormula = 1;
  Open(ui, [&](KouujokenForm& f) {
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_FALSE(f.Text10.Visible());
    EXPECT_FALSE(f.Command18.Visible());
  });
}

// A merge of 6000/(t^(3/4)+30) and 1500/(t^(1/2)+10) split at 180 minutes, as its screen leaves it.
void MergedByTheTool() {
  model::RainMergeMethod = 1;
  model::RainMergeTimeUnit = 1;
  model::RainMergeDuration = 1440;
  model::RainToolJunction = 180;
  model::RainMergePitch = 5;
  model::RainToolA1 = 6000, model::RainToolB1 = 30, model::RainToolN1 = 3, model::RainToolM1 = 4;
  model::RainToolA2 = 1500, model::RainToolB2 = 10, model::RainToolN2 = 1, model::RainToolM2 = 2;
  // Both the input and the result stay in the model after this call. The input is gathered from
  // the values above, so it has to come after them. Changing one of them later makes the result
  // stale, which a test below relies on.
  calc::RainMergeResult = calc::MergeFormulasForTool(calc::CurrentMergeInput());
  model::RainCombinedA = calc::RainMergeResult.a;
  model::RainCombinedB = calc::RainMergeResult.b;
  model::RainCombinedExponentText = calc::RainMergeResult.adoptedText;
}

// 5000/(t^(2/3)+40) in minutes converted to hours, as its screen leaves it.
void ConvertedByTheTool(double n, double m) {
  model::RainConversionDirection = 1;
  model::RainToolDuration = 1440;
  model::RainToolPitch = 10;
  model::RainToolA = 5000, model::RainToolB = 40, model::RainToolN = n, model::RainToolM = m;
  // Turning minutes into hours divides a and b by 60^(n/m). With n/m = 1, a becomes 5000 / 60 =
  // 83.333; with 2/3 it becomes 5000 / 15.326 = 326.239.
  calc::RainConvertResult = calc::ConvertFormulaUnits(calc::CurrentConversionInput());
  model::RainToolConvA = calc::RainConvertResult.a;
  model::RainToolConvB = calc::RainConvertResult.b;
  model::RainConvertedExponentText = calc::RainConvertResult.adoptedText;
}

// The caller code is what makes the screen look for a tool result. It is set back to 0 during the
// load, so the second Open no longer offers the formula although the result is still in the model.
TEST_F(KouujokenTest, ToolFormulaIsOfferedOnce) {
  model::ToolCallerCode = 61;
  MergedByTheTool();
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    EXPECT_TRUE(f.Label44.Visible());
    EXPECT_EQ(f.Label46.Caption(), "n/m=1/2");
  });
  EXPECT_EQ(model::ToolCallerCode, 0);
  EXPECT_EQ(model::PondFormula1A(1, 1), 1252.714);
  EXPECT_EQ(model::PondExponentM1(1, 1), 2);
  Open(ui, [&](KouujokenForm& f) { EXPECT_FALSE(f.Label44.Visible()); });
}

TEST_F(KouujokenTest, ToolHandsOverTheAdoptedExponentOfItsCurrentResult) {
  // Caller 61 stands for the merge and 62 for the conversion, the codes that the two tool buttons
  // set.
  struct Case {
    const char* what;
    int caller;
    void (*tool)();
    bool stale;
    const char* shown;
    double a, n, m;
  } cases[] = {
      // The adopted candidate's exponent; "1.0" is n = 1 over m = 1.
      {"conversion", 62, [] { ConvertedByTheTool(2, 3); }, false, "n/m=2/3", 326.239, 2, 3},
      {"whole exponent", 62, [] { ConvertedByTheTool(1, 1); }, false, "n/m=1.0", 83.333, 1, 1},
      {"merge", 61, [] { MergedByTheTool(); }, false, "n/m=1/2", 1252.714, 1, 2},
      // An input changed after the calculation: nothing is handed over.
      {"stale merge", 61, [] { MergedByTheTool(); }, true, "", 0, 0, 0},
      {"stale conversion", 62, [] { ConvertedByTheTool(1, 1); }, true, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The result fills formula 1 only while that is empty. Without this reset, the second row of
    // the table would still find the numbers of the first.
    model::SetPondFormula1({0, 0, 0, 0});
    model::RainCheckA = model::RainCheckB = 0;
    model::RainCheckN = model::RainCheckM = 0;
    c.tool();
    // Changes the pitch of both tools, from 5 for the merge and from 10 for the conversion, so
    // whichever tool has just run no longer matches its result.
    if (c.stale) model::RainToolPitch = model::RainMergePitch = 7;
    model::ToolCallerCode = static_cast<vb::Integer>(c.caller);
    vb::ScreenDriver ui;
    Open(ui, [&](KouujokenForm& f) {
      EXPECT_EQ(f.Label44.Visible(), !c.stale);
      if (!c.stale) {
        EXPECT_EQ(f.Label46.Caption(), c.shown);
      }
    });
    // The values are handed over rounded to three decimals, so they can be compared exactly. For
    // stale results the formula stays at the zeros set above.
    EXPECT_EQ(model::PondFormula1A(1, 1), c.a);
    EXPECT_EQ(model::PondExponentN1(1, 1), c.n);
    EXPECT_EQ(model::PondExponentM1(1, 1), c.m);
  }
}

TEST_F(KouujokenTest, FieldRefusalsKeepTheEarlierValue) {
  model::PondRainWaveform(1, 1) = 2;
  Formula(5000, 40, 3, 4);
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    // Only 24, 48, 72, 96 and 120 hours are accepted. The neighbours on both sides are tried,
    // since a plain range check would let 25 or 71 through. Each of the eight gives one message,
    // and the five good values in the next line give none.
    for (const char* t : {"25", "47", "49", "71", "97", "119", "121", "0"}) Enter(ui, f.Text2, t);
    for (const char* t : {"24", "48", "72", "96", "120"}) Enter(ui, f.Text2, t);
    // 0.4 is above 0 but does not give a whole number above 0, so it is refused and the return
    // period stays at 50.
    Enter(ui, f.Text3, "0.4");
    Enter(ui, f.Text10, "0");
    Enter(ui, f.Text12, "0");
    Enter(ui, f.Text13, "-1");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"降雨継続時間の範囲を確認のこと", "降雨継続時間の範囲を確認のこと",
                                        "降雨継続時間の範囲を確認のこと", "降雨継続時間の範囲を確認のこと",
                                        "降雨継続時間の範囲を確認のこと", "降雨継続時間の範囲を確認のこと",
                                        "降雨継続時間の範囲を確認のこと", "降雨継続時間の範囲を確認のこと",
                                        // the field shows its earlier value again: leaving it says nothing
                                        "確率年は､0より大きい整数値を入力のこと",
                                        "aの値は､0より大きい数値を入力のこと",
                                        "nの値は､0より大きい数値を入力のこと",
                                        "mの値は､0より大きい数値を入力のこと"}));
  EXPECT_EQ(model::PondReturnPeriod(1, 1), 50);
  EXPECT_EQ(model::PondExponentM1(1, 1), 4);
}

// A refused entry leaves the field showing its earlier value, which stays stored: taking the focus
// back and leaving again says nothing more, whatever was typed (a duration out of range, a return
// period of 0, a number the field cannot show or not a number at all).
TEST_F(KouujokenTest, ARefusedEntryShowsTheEarlierValueAndSaysNoMore) {
  model::PondRainWaveform(1, 1) = 2;
  model::PondRainDurationHours(1, 1) = 24;
  model::PondReturnPeriod(1, 1) = 50;
  Formula(5000, 40, 3, 4);
  // The field is held as a pointer to a member, because the table is built before there is a form
  // to point into.
  struct Case {
    vb::TextBox KouujokenForm::*box;
    const char* typed;
    const char* message;
    const char* shown;
  } cases[] = {
      {&KouujokenForm::Text2, "25", "降雨継続時間の範囲を確認のこと", "24"},
      {&KouujokenForm::Text2, "-1", "降雨継続時間の範囲を確認のこと", "24"},
      {&KouujokenForm::Text3, "0", "確率年は､0より大きい整数値を入力のこと", "50"},
      {&KouujokenForm::Text3, "1e30", "999以下の整数値を入力のこと", "50"},
      {&KouujokenForm::Text10, "1e30", "999999.999以下の数値を入力のこと", "5000.000"},
      {&KouujokenForm::Text10, "-1", "aの値は､0より大きい数値を入力のこと", "5000.000"},
      {&KouujokenForm::Text11, "1234567890", "99999.999以下の数値を入力のこと", "40.000"},
      {&KouujokenForm::Text13, "abc", "数値を入力のこと", "4.000"},
  };
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    for (const Case& c : cases) {
      vb::TextBox& box = f.*c.box;
      SCOPED_TRACE(box.Name() + " " + c.typed);
      // Clears the messages of the case before, so the comparison below sees just what this entry
      // caused.
      ui.ClearRecord();
      Enter(ui, box, c.typed);
      EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
      EXPECT_EQ(vb::Trim(box.Text()), c.shown);
      // Going back and leaving again repeats the check on the field. If the refused text were
      // still there, each round would add a message.
      for (int i = 0; i < 2; ++i) {
        // The focus must go to a different field for the box to be left at all, so Text3 uses
        // Text2 as its partner and the others use Text3.
        ui.Focus(&box == &f.Text3 ? f.Text2 : f.Text3);
        ui.Focus(box);
        EXPECT_EQ(vb::Trim(box.Text()), c.shown);
      }
      ui.Focus(&box == &f.Text3 ? f.Text2 : f.Text3);
      EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
    }
  });
  // None of the refused entries got into the model: these are the values set at the start.
  EXPECT_EQ(model::PondRainDurationHours(1, 1), 24);
  EXPECT_EQ(model::PondReturnPeriod(1, 1), 50);
  EXPECT_DOUBLE_EQ(model::PondFormula1A(1, 1), 5000);
  EXPECT_DOUBLE_EQ(model::PondFormula1B(1, 1), 40);
  EXPECT_FLOAT_EQ(model::PondExponentM1(1, 1), 4);
}

// A coefficient wider than its field shows is refused once with the largest number it shows; the
// value before stays stored and shown.
TEST_F(KouujokenTest, CoefficientTheFieldCannotShowIsRefused) {
  model::PondRainWaveform(1, 1) = 2;
  Formula(5000, 40, 3, 4);
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    // Text10 shows six digits before the point and three after, so 999999.999 is the largest
    // number it takes. Text12 stops at 9999.999. The limit itself is accepted, as the last entry
    // shows.
    Enter(ui, f.Text10, "1e30");
    EXPECT_EQ(vb::Trim(f.Text10.Text()), "5000.000");
    Enter(ui, f.Text12, "1e30");
    ui.Focus(f.Text13);
    EXPECT_EQ(vb::Trim(f.Text12.Text()), "3.000");
    Enter(ui, f.Text10, "999999.999");
    ui.Focus(f.Text11);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"999999.999以下の数値を入力のこと", "9999.999以下の数値を入力のこと"}));
  EXPECT_DOUBLE_EQ(model::PondFormula1A(1, 1), 999999.999);
  EXPECT_FLOAT_EQ(model::PondExponentN1(1, 1), 3);
}

// The rainfall of a longer duration is checked against that of the shorter one, so the fields are
// filled from 48 hours upwards. With 300 stored for 48 hours, 299 is refused for 72 hours, and 299
// in Text17 fails against the 72 hours in turn.
TEST_F(KouujokenTest, LongDurationRainfallFields) {
  model::PondRainWaveform(1, 1) = 2;
  model::PondRainDurationHours(1, 1) = 96;
  model::PondDurationChoice(1, 1) = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    EXPECT_TRUE(f.Text14.Visible());
    EXPECT_TRUE(f.Text15.Visible());
    EXPECT_TRUE(f.Text17.Visible());
    EXPECT_EQ(f.Label34.Caption(), "96時間");
    Enter(ui, f.Text14, "0");
    Enter(ui, f.Text14, "300");
    Enter(ui, f.Text15, "299");
    Enter(ui, f.Text15, "300");
    Enter(ui, f.Text17, "299");
    vb::ScreenDriver::SaveScreenshot(f, "Kouujoken_long");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"R48は､0より大きい数値を入力のこと",
                                        "７２時間雨量は\r\n４８時間雨量より大きい数値を入力のこと",
                                        "72時間雨量より大きい数値を入力のこと", "72時間雨量より大きい数値を入力のこと"}));
  EXPECT_EQ(model::PondRain72h(1, 1), 300);
}

// With two formulas and merging switched on, Command21 needs two clicks. The first merges and
// shows the result for confirmation, the second goes on to the next screen. The figures are those
// of MergedByTheTool, so the same 1252.714 is expected.
TEST_F(KouujokenTest, ConfirmationChecksTestsMergesAndHandsOver) {
  model::PondRainWaveform(1, 1) = 3;
  model::PondRainDurationHours(1, 1) = 24;
  model::PondIntensityFormulaCount(1, 1) = 2;
  model::PondMergeTwoFormulas(1, 1) = 1;
  model::PondFormulaJunctionMinutes(1, 1) = 180;
  model::PondReturnPeriod(1, 1) = 10;
  Formula(6000, 30, 3, 4);
  model::SetPondFormula2({1500, 10, 1, 2});
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](KouujokenForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Label41.Visible());
    EXPECT_EQ(f.Text10.Text(), "  1252.714");
    EXPECT_EQ(f.Text11.Text(), "    3.796");
    EXPECT_EQ(f.Label35.Caption(), "最小二乗法による合成降雨強度式の確認");
    vb::ScreenDriver::SaveScreenshot(f, "Kouujoken_merged");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "horyusisetu");
  // The fields showed the merged formula, but formula 1 keeps what the user gave. The merged one
  // has its own place in the model.
  EXPECT_DOUBLE_EQ(model::PondFormula1A(1, 1), 6000);
  EXPECT_NEAR(model::PondMergedFormulaA(1, 1), 1252.714, 1e-9);

  // A field changed after the merge withdraws it: the next click merges again.
  const std::string again = Open(ui, [&](KouujokenForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Label41.Visible());
    // Any confirmation covers only the values it was made from. After this entry the click merges
    // again instead of going on, which is why the screen reached is the empty name.
    Enter(ui, f.Text3, "30");
    EXPECT_FALSE(f.Label41.Visible());
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Label41.Visible());
  });
  EXPECT_EQ(again, "");
}

// With b = -100 the denominator t^(3/4) - 100 is negative until t passes about 464 minutes; at 10
// minutes it is 5.6 - 100. The intensity is then negative too, so the screen shows where this
// happens and does not go on.
TEST_F(KouujokenTest, NegativeIntensityShowsTheTable) {
  model::PondRainWaveform(1, 1) = 3;
  model::PondReturnPeriod(1, 1) = 10;
  Formula(1000, -100, 3, 4);
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.fb.Visible());
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(1, 0)), "10");
    vb::ScreenDriver::SaveScreenshot(f, "Kouujoken_negative");
    // Hides the table again, so the user can get back to the fields.
    ui.Click(f.Command6);
    EXPECT_FALSE(f.fb.Visible());
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます。"}));
}

TEST_F(KouujokenTest, Roads) {
  // Context 14 starts from ZInput, the other rows from FileDialog. The way back depends on more:
  // inflow 2 leads to RRLryuiki, guideline 2 to ModelinputUsui, and mode 1 with kind 11 to
  // Tarvo2Iryuryo even though its guideline is 2.
  const struct {
    int mode, context, kind, inflow, guideline;
    const char* start;
    const char* previous;
  } cases[] = {{2, 14, 1, 0, 1, "ZInput", "Modelinput"},   {2, 0, 1, 2, 1, "FileDialog", "RRLryuiki"},
               {1, 0, 11, 0, 2, "FileDialog", "Tarvo2Iryuryo"}, {2, 0, 1, 0, 2, "FileDialog", "ModelinputUsui"}};
  for (const auto& c : cases) {
    model::DesignMode = c.mode;
    model::CalcContext = c.context;
    model::PondDesignKind(1, 1) = c.kind;
    model::InflowFormula = c.inflow;
    model::GuidelineInfiltration = c.guideline;
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](KouujokenForm& f) { ui.Click(f.Command1); }), c.start);
    EXPECT_EQ(model::LeavingByButton, -1);
    EXPECT_EQ(Open(ui, [&](KouujokenForm& f) { ui.Click(f.Command20); }), c.previous);
  }
  // Set outright, so that the tool buttons below do not depend on which row of the table comes
  // last.
  model::DesignMode = 2;
  model::InflowFormula = 0;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](KouujokenForm& f) { ui.Click(f.Command3); }), "Ikyodo1");
  // The code tells the screen, when it is shown again, which tool's result to pick up.
  EXPECT_EQ(model::ToolCallerCode, 61);
  EXPECT_EQ(Open(ui, [&](KouujokenForm& f) { ui.Click(f.Command5); }), "Ikyodo2");
  EXPECT_EQ(model::ToolCallerCode, 62);
}

// The formula tools return by showing the screen again with their result and the caller's code.
TEST_F(KouujokenTest, FormulaToolsReturnToTheScreen) {
  vb::ScreenDriver ui;
  int returns = 0;
  std::function<void(KouujokenForm&)> back = [&](KouujokenForm& f) {
    ++returns;
    EXPECT_TRUE(f.Label44.Visible());
    ui.Click(f.Command4);
  };
  // Plays the part of either tool. The name of the last screen tells which one was asked for, and
  // the matching result is put into the model just as that tool would leave it.
  ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
    const bool merge = ui::LastScreenName == "Ikyodo1";
    EXPECT_EQ(model::ToolCallerCode, merge ? 61 : 62);
    if (merge) {
      MergedByTheTool();
    } else {
      ConvertedByTheTool(2, 3);
    }
    ui.Click(s.Command1);
    // The handler must be in place before Show, because a modal Show does not return until the
    // form has closed. It also takes over from the script of the first opening, which would press
    // the tool button again.
    ui.OnModal<KouujokenForm>(back);
    ::ui::Kouujoken->Show(vb::vbModal);
  });
  ui.ShowModal<KouujokenForm>(::ui::Kouujoken, [&](KouujokenForm& f) { ui.Click(f.Command3); });
  ui.ShowModal<KouujokenForm>(::ui::Kouujoken, [&](KouujokenForm& f) { ui.Click(f.Command5); });
  // Counts the returns, because checks inside a handler that never ran would pass unnoticed.
  EXPECT_EQ(returns, 2);
  EXPECT_EQ(model::ToolCallerCode, 0);
  // Formula 1 was empty for the merge only; the conversion then finds it filled.
  EXPECT_EQ(model::PondFormula1A(1, 1), 1252.714);
  EXPECT_EQ(model::PondExponentN1(1, 1), 1);
}

TEST_F(KouujokenTest, RecordedRainfallLeadsToTheRecordedRainfallScreen) {
  vb::ScreenDriver ui;
  model::PondRainWaveform(1, 1) = 5;
  bool shown = false;
  // Waveform 5 opens the real form, which Open has no handler for in this fixture, so one is added
  // here. The flag proves that the form itself came up and not just that its name was noted.
  ui.OnModal<::ui::JisekiForm>([&](::ui::JisekiForm& j) {
    shown = true;
    ui.Click(j.Command4);
  });
  EXPECT_EQ(Open(ui, [&](KouujokenForm& f) { ui.Click(f.Command21); }), "jiseki");
  EXPECT_TRUE(shown);
}

// The two formulas share one set of fields, and the buttons choose which one they show and change.
// Formula 1 covers the time up to 300 minutes, formula 2 the time from there to 24 * 60 = 1440.
TEST_F(KouujokenTest, FormulaButtonsSwitchTheFields) {
  model::PondRainWaveform(1, 1) = 3;
  model::PondRainDurationHours(1, 1) = 24;
  model::PondIntensityFormulaCount(1, 1) = 2;
  model::PondFormulaJunctionMinutes(1, 1) = 300;
  Formula(5000, 40, 3, 4);
  model::SetPondFormula2({1500, 10, 1, 2});
  vb::ScreenDriver ui;
  Open(ui, [&](KouujokenForm& f) {
    EXPECT_TRUE(f.Command19.Visible());
    EXPECT_TRUE(f.Command19.Enabled());
    EXPECT_TRUE(ui.Click(f.Command19));
    EXPECT_EQ(vb::Trim(f.Label36.Caption()), "300");
    EXPECT_EQ(f.Text8.Text(), " 1440");
    EXPECT_EQ(f.Text10.Text(), "  1500.000");
    // Typed while formula 2 is showing, so it must go there. Formula 1 still holds 5000 after the
    // switch back and after the form has closed.
    Enter(ui, f.Text10, "1234.56789");
    EXPECT_DOUBLE_EQ(model::PondFormula2A(1, 1), 1234.56789);  // as typed, shown rounded
    EXPECT_EQ(f.Text10.Text(), "  1234.568");
    ui.Click(f.Command18);
    EXPECT_EQ(f.Text10.Text(), "  5000.000");
    EXPECT_EQ(f.Text8.Text(), "  300");
  });
  EXPECT_DOUBLE_EQ(model::PondFormula1A(1, 1), 5000);
}

}  // namespace
