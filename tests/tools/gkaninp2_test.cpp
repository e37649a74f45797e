/*
 * Drives Gkaninp2Form through scripted input and checks its captions, messages, focus and the
 * model globals it shares with other screens. Unlike a form that waits for a button, this one
 * calculates as soon as it is activated, so the data loaded before Open already decide which
 * messages appear. Many tests therefore start from widths that pass every check, which leaves the
 * message list to the step under test. A calculation may also propose wider spillway widths, and
 * the Next button, Command21, takes them over only if the latest run was not refused.
 */
#include "tools/gkaninp2.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/forms/qt_support.h"
#include "platform/forms/screen_driver.h"
#include "tools/simple_screen_fixture.h"
#include "ui/common/show_screen.h"

namespace {

using namespace model;
using tools::Gkaninp2Form;
using Strings = std::vector<std::string>;

class Gkaninp2Test : public simpletest::SimpleScreenTest {
 protected:
  void SetUp() override {
    SimpleScreenTest::SetUp();
    ui::StubbedScreens().insert({"Gatomenu", "FileDialog"});
    // Zeros make the state of a new data set, for which the form fills in its own defaults on
    // opening. Values left by an earlier test would suppress those defaults.
    SimpleRegionA1 = SimpleRegionA2 = SimpleRegionA3 = 0;
    SimpleRunoffCoefAfter = SimpleRunoffCoefBefore = 0;
    SimpleRegionRainA1 = SimpleRegionRainA2 = SimpleRegionRainA3 = 0;
    SimpleTiUnit = 0;
    SimpleDurationMinutes = 0;
    SimpleOutletHead = SimpleOverflowDepth = SimpleSpillwayBottomWidth = SimpleSpillwayTopWidth = 0;
    SimpleCriterion = 1;
  }
  // Returns the name of the screen the form led to, or an empty string if it led nowhere.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(Gkaninp2Form&)>& script) {
    return OpenLast(ui, tools::Gkaninp2, script);
  }
  // Sets areas, heads and widths but no coefficients or rainfall constants, which the form fills
  // with defaults when they are zero. The widths 3 and 4 are slightly too small on purpose:
  // opening with them gives a message and a proposal of 3.07 and 4.07. Tests that need a quiet
  // opening overwrite both widths after this call.
  static void WorkedExample() {
    SimpleRegionA1 = 5;
    SimpleRegionA2 = 1;
    SimpleRegionA3 = 0.5;
    SimpleOutletHead = 2;
    SimpleOverflowDepth = 0.5f;
    SimpleSpillwayBottomWidth = 3;
    SimpleSpillwayTopWidth = 4;
  }
};

// The share of the dark pixels a label draws alone that still show where it stands among the
// controls around it: one stacked over it with a background of its own hides them.
double InkShown(vb::Label& label) {
  QWidget* w = label.Widget();
  const QImage alone = w->grab().toImage();
  // The same rectangle is taken from the parent, whose picture includes the siblings drawn over
  // the label; the first picture holds the label alone.
  const QImage shown = w->parentWidget()->grab(w->geometry()).toImage();
  int ink = 0, kept = 0;
  // Bounded by both pictures, as the parent's may be smaller where the label reaches past its
  // edge.
  for (int y = 0; y < alone.height() && y < shown.height(); ++y)
    for (int x = 0; x < alone.width() && x < shown.width(); ++x)
      if (qGray(alone.pixel(x, y)) < 128) {
        ++ink;
        if (qGray(shown.pixel(x, y)) < 128) ++kept;
      }
  // A label without ink gives 0, not a division by zero, so a blank caption fails the test instead
  // of passing unseen. With 200 dark pixels, 191 kept give 0.955 and pass the limit of 0.95, while
  // 190 give exactly 0.95 and do not.
  return ink == 0 ? 0 : static_cast<double>(kept) / ink;
}

TEST_F(Gkaninp2Test, FormulaPictureAndRaisedDigitsShowWhole) {
  // The formula is laid out differently for the two standards, so both are drawn and measured.
  for (vb::Integer standard : {0, 2}) {
    SimpleIntensityStandard = standard;
    vb::ScreenDriver ui;
    Open(ui, [&](Gkaninp2Form& f) {
      for (vb::Label* l : {&f.LabelNumerator, &f.Label28, &f.Label26, &f.Label31[0], &f.Label45, &f.Label32[0],
                           &f.Label47})
        EXPECT_GT(InkShown(*l), 0.95) << "standard " << standard << ": " << l->Name() << " \"" << l->Caption() << "\"";
      // The exponent stands clear of the letters it follows, and of the "+ b" after its blanks.
      const QFontMetrics under(f.Label28.Widget()->font()), raised(f.Label26.Widget()->font());
      // Positions are read from the widgets because the font metrics are in pixels too; the form's
      // own Left and Top need not use that unit.
      const int denominator = f.Label28.Widget()->x(), exponent = f.Label26.Widget()->x();
      EXPECT_GE(exponent, denominator + under.horizontalAdvance(standard == 2 ? vb::Q(f.Label28.Caption()) : "ti"))
          << "standard " << standard;
      if (standard == 0) {
        // The caption leaves a gap of blanks after "ti" for the exponent. Its right end must lie
        // within that gap, or it would run into the text that follows.
        EXPECT_LE(exponent + raised.horizontalAdvance("n/m"), denominator + under.horizontalAdvance("ti       "));
      }
      // The fraction bar runs under the numerator and over the denominator.
      EXPECT_LE(f.LineFraction.X1(), f.Label28.Left());
      EXPECT_GE(f.LineFraction.X2(), f.LabelNumerator.Left() + f.LabelNumerator.Width());
      EXPECT_GT(f.LineFraction.Y1(), f.LabelNumerator.Top());
      EXPECT_LT(f.LineFraction.Y1(), f.Label28.Top());
    });
  }
}

TEST_F(Gkaninp2Test, NewDataShowsDefaultsAndRefusesAtOnce) {
  vb::ScreenDriver ui;
  // The script clicks nothing: the message and the single calculation counted below both come from
  // activation. A refused run is counted as well.
  Open(ui, [&](Gkaninp2Form& f) {
    EXPECT_EQ(f.Text13.Text(), " 0.900");
    EXPECT_EQ(f.Text14.Text(), " 0.600");
    EXPECT_EQ(f.Text4[0].Text(), "   697.700");
    EXPECT_EQ(f.Text5[1].Text(), "   -0.8410");
    EXPECT_EQ(f.Text8.Text(), "   30.000");
    EXPECT_EQ(f.Label10.Caption(), "(　分)");
    EXPECT_EQ(f.Label1[1].Caption(), "静岡県土地利用事業の適正化に関する指導要綱による解法");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"A1＞0の数値を入力のこと"}));
  EXPECT_EQ(CalcExecuted, 1);
}

// Activation finds the spillway too small and proposes widths 0.07 wider; Next then stores them
// and goes on. Exactly one message is expected for both steps together.
TEST_F(Gkaninp2Test, WorkedExampleProposesWiderSpillwayAndNextTakesIt) {
  WorkedExample();
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](Gkaninp2Form& f) {
    EXPECT_EQ(f.Label19[0].Caption(), "  0.1738");
    EXPECT_EQ(f.Label19[1].Caption(), "    17.4");
    EXPECT_EQ(f.Label19[2].Caption(), "      4532");
    ui.SaveScreenshot(f, "Gkaninp2");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Gatomenu");
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  // The length is in bytes: six characters of three bytes each in UTF-8 make 18. A different cut
  // could split a character.
  EXPECT_EQ(ui.MessageTexts()[0].substr(0, 18), "洪水吐が過小");
  EXPECT_FLOAT_EQ(SimpleSpillwayBottomWidth, 3.07f);
  EXPECT_FLOAT_EQ(SimpleSpillwayTopWidth, 4.07f);
  EXPECT_DOUBLE_EQ(SimpleRoot2, 2.173);
  // The stored volume is not the 4532 shown, since the widths have just changed. It returns only
  // when the form is opened again and calculates with the new widths.
  EXPECT_EQ(LastSimpleVolume, -1);
  EXPECT_EQ(LeavingByButton, 0);

  // With the widths taken over every check passes.
  vb::ScreenDriver again;
  Open(again, [&](Gkaninp2Form&) {});
  EXPECT_TRUE(again.MessageTexts().empty());
  EXPECT_EQ(LastSimpleVolume, 4532);
}

TEST_F(Gkaninp2Test, RefusedCalculationKeepsEnteredWidths) {
  WorkedExample();
  vb::ScreenDriver ui;
  Open(ui, [&](Gkaninp2Form& f) {
    // The activation's run proposed wider widths; a refused run of new data must not hand them on
    // (a duration of 0 as a file may hold it: the field itself refuses one).
    SimpleDurationMinutes = 0;
    // New data make the proposal from activation out of date, so Next has to calculate again. That
    // run is refused for the zero duration, and the widths must remain 3 and 4 instead of becoming
    // 3.07 and 4.07.
    Enter(ui, f.Text9, "2.5");
    ui.Click(f.Command21);
  });
  EXPECT_FLOAT_EQ(SimpleSpillwayBottomWidth, 3);
  EXPECT_FLOAT_EQ(SimpleSpillwayTopWidth, 4);
}

// A refused run keeps the screen: Next repeats its message and goes nowhere, and the results of
// the earlier data are no longer shown beside the new data.
TEST_F(Gkaninp2Test, RefusedCalculationGoesNowhere) {
  WorkedExample();
  // With these widths the opening run succeeds and fills the results, which gives the refused run
  // something to clear.
  SimpleSpillwayBottomWidth = 3.07f;
  SimpleSpillwayTopWidth = 4.07f;
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](Gkaninp2Form& f) {
    EXPECT_EQ(f.Label19[0].Caption(), "  0.1738");
    Enter(ui, f.Text3, "5");  // the direct runoff of A3 beyond the pre-development discharge
    ui.Click(f.Command2);
    EXPECT_EQ(f.LastStop(), tools::RegionalStop::NegativeAllowable);
    EXPECT_EQ(f.Label19[0].Caption(), "");
    EXPECT_EQ(f.Label19[2].Caption(), "");
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
  });
  EXPECT_EQ(next, "");
  const std::string negative = "許容放流量Qcが負の値になります\r\nA3の直接流出量が開発前の流出量を超えています";
  // One message from Command2 and the same one from Next; a third would mean that opening had
  // complained too.
  EXPECT_EQ(ui.MessageTexts(), (Strings{negative, negative}));
}

TEST_F(Gkaninp2Test, ChangedFieldIsRecalculatedOnNext) {
  WorkedExample();
  SimpleSpillwayBottomWidth = 3.07f;
  SimpleSpillwayTopWidth = 4.07f;
  vb::ScreenDriver ui;
  Open(ui, [&](Gkaninp2Form& f) {
    EXPECT_EQ(LastSimpleVolume, 4532);
    // No Return is pressed here. The click on Next takes the focus away, and that alone must store
    // 0.6 before the calculation reads it.
    ui.Focus(f.Text3);
    ui.Retype(f.Text3, "0.6");
    ui.Click(f.Command21);  // leaving the field stores it; next recomputes
  });
  EXPECT_DOUBLE_EQ(SimpleRegionA3, 0.6);
  EXPECT_NE(LastSimpleVolume, 4532);
}

TEST_F(Gkaninp2Test, FieldRulesAndMessages) {
  {
    // A new data set's first showing fills the formula defaults the cases start from.
    vb::ScreenDriver first;
    // Its own driver keeps the message about the missing A1 out of the lists checked for the
    // cases.
    Open(first, [](Gkaninp2Form&) {});
  }
  WorkedExample();
  SimpleSpillwayBottomWidth = 3.07f;
  SimpleSpillwayTopWidth = 4.07f;
  struct Case {
    // A function pointer, because the form does not exist yet when the table is built; each lambda
    // picks its box once the form is open. Lambdas without captures convert to such a pointer.
    vb::TextBox& (*box)(Gkaninp2Form&);
    const char* text;
    const char* message;  // "" accepted
  };
  const Case cases[] = {
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text1; }, "0", "A1＞0の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text2; }, "-1", "A2≧0の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text3; }, "-1", "A3≧0の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text13; }, "2",
       "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text4[1]; }, "1000000", "0＜a＜1000000の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text5[0]; }, "100000", "b＜100000の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text5[0]; }, "-5", ""},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text6[2]; }, "10000", "0＜n＜10000の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text7[0]; }, "0", "0＜m＜10000の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text8; }, "0", "0＜tiの数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text9; }, "0", "高低差h＞0の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text10; }, "0", "越流水深hh＞0の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text12; }, "0", "B0＞0の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text15; }, "1e400", "999.999以下の数値を入力のこと"},
      {[](Gkaninp2Form& f) -> vb::TextBox& { return f.Text15; }, "abc", "数値を入力のこと"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // An accepted entry is stored in the globals, such as the -5 for b, and would carry over into
    // the next row. Each row therefore reloads the example and the formula values.
    WorkedExample();
    SimpleSpillwayBottomWidth = 3.07f;
    SimpleSpillwayTopWidth = 4.07f;
    SimpleRunoffCoefAfter = 0.9f;
    SimpleRegionRainA2 = 81;
    SimpleRegionRainB1 = 1.8698;
    SimpleExponentN3 = 1;
    SimpleExponentM1 = 2;
    SimpleDurationMinutes = 30;
    vb::ScreenDriver ui;
    Open(ui, [&](Gkaninp2Form& f) {
      vb::TextBox& box = c.box(f);
      ui.Focus(box);
      ui.Retype(box, c.text);
      ui.Press(vb::vbKeyReturn);
      // Refusal keeps the focus in the box; acceptance moves it on. Checking both directions
      // catches a field that shows the message but still lets the user past.
      if (*c.message) EXPECT_EQ(f.ActiveControl(), &box);
      else EXPECT_NE(f.ActiveControl(), &box);
    });
    // The whole list is compared, so the opening run must be silent as well; that is why the
    // widths set above are the passing ones.
    if (*c.message) EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
    else EXPECT_TRUE(ui.MessageTexts().empty());
  }
}

TEST_F(Gkaninp2Test, RefusedFormulaValueIsNotTaken) {
  WorkedExample();
  vb::ScreenDriver ui;
  Open(ui, [&](Gkaninp2Form& f) {
    Enter(ui, f.Text4[1], "0");
    // The value is held in two globals, and a refused entry may change neither of them.
    EXPECT_EQ(SimpleRainA, 81);
    EXPECT_EQ(SimpleRegionRainA2, 81);
    // Leaving the box and coming back makes it show the stored value again, so the refused 0 must
    // have given way to 81.
    ui.Focus(f.Text4[0]);
    ui.Focus(f.Text4[1]);
    EXPECT_EQ(f.Text4[1].Text(), "    81.000");
  });
}

// Return at the end of a row of formula fields leads to the first field of the next row, and after
// the last row to Text8. Text15 ends the chain and calculates.
TEST_F(Gkaninp2Test, EnterChainAndCalculationOnLastField) {
  WorkedExample();
  SimpleSpillwayBottomWidth = 3.07f;
  vb::ScreenDriver ui;
  Open(ui, [&](Gkaninp2Form& f) {
    Enter(ui, f.Text14, "0.6");
    EXPECT_EQ(f.ActiveControl(), &f.Text4[0]);
    Enter(ui, f.Text7[0], "2");
    EXPECT_EQ(f.ActiveControl(), &f.Text4[1]);
    Enter(ui, f.Text7[2], "2");
    EXPECT_EQ(f.ActiveControl(), &f.Text8);
    // Opening has already run a calculation, so the volume is overwritten to make sure that 4532
    // comes from the entry in Text15. Only the bottom width was set to pass beforehand; this entry
    // supplies the top one.
    LastSimpleVolume = -1;
    Enter(ui, f.Text15, "4.07");
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    EXPECT_EQ(LastSimpleVolume, 4532);
  });
}

TEST_F(Gkaninp2Test, UnitOptionByKeyboardOrMouse) {
  WorkedExample();
  SimpleSpillwayBottomWidth = 3.07f;
  SimpleSpillwayTopWidth = 4.07f;
  vb::ScreenDriver ui;
  Open(ui, [&](Gkaninp2Form& f) {
    ui.Click(f.Option2[0]);
    EXPECT_EQ(f.Label10.Caption(), "(時間)");
    EXPECT_EQ(SimpleTiUnit, 2);
    // Changing the unit changes its caption only: the number stays 30.000 and is not converted
    // between minutes and hours.
    EXPECT_EQ(f.Text8.Text(), "   30.000");
    EXPECT_EQ(f.ActiveControl(), &f.Text4[0]);
    ui.Click(f.Option1[0]);
    EXPECT_EQ(f.Label10.Caption(), "(　分)");
    EXPECT_EQ(SimpleTiUnit, 1);
  });
}

TEST_F(Gkaninp2Test, FromOtherCalculationsHidesStartAndMenu) {
  CalcContext = 4;
  vb::ScreenDriver ui;
  std::string next = Open(ui, [&](Gkaninp2Form& f) {
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    // Cleared after opening, so the 1 checked below can only have been set by the button.
    SkipResultPreview = 0;
    ui.Click(f.Command20);
  });
  EXPECT_EQ(next, "FileDialog");
  EXPECT_EQ(SkipResultPreview, 1);
  EXPECT_EQ(LeavingByButton, -1);
  // Back in the normal context the menu button is available again, and it closes the form without
  // opening another screen.
  CalcContext = 0;
  next = Open(ui, [&](Gkaninp2Form& f) { ui.Click(f.Command4); });
  EXPECT_EQ(next, "");
}

}  // namespace
