/*
 * Runs the side weir screen with a scripted user and checks its defaults, the fields it shows or
 * hides, the values it refuses and the screens it leads to. The fixture puts pond (1, 1) into a
 * known state, a script works the controls, and the checks read both the controls and the global
 * arrays behind them. Values are guarded twice: a field judges what is typed on Enter or on
 * leaving, and Next judges the stored values that the chosen options use. Tests that loop over
 * cases reset the pond for a case wherever an earlier one could have changed the values it relies
 * on.
 */
#include "ui/pond/tarvo2_isekijoken.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "lateral_screen_fixture.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/shell_state.h"
#include "platform/forms/label_metrics.h"
#include "platform/runtime/vb.h"

namespace {

using ::ui::Tarvo2IsekijokenForm;
using Strings = std::vector<std::string>;
using namespace model;

// Keeps its starting state in a separate Reset, so that a test can return to it between cases
// without a new fixture.
class Tarvo2IsekijokenTest : public apptest::LateralScreenTest {
 protected:
  void SetUp() override {
    LateralScreenTest::SetUp();
    Reset();
  }
  // Reset runs again inside the loops, so anything a case changes and the next one relies on has
  // to be set here or by LateralPond.
  static void Reset() {
    LateralPond();
    // A value the screen does not use: leaving gives 0 or -1, so a 99 found afterwards would mean
    // that it was never written.
    LeavingByButton = 99;
    WindowCaption = "river.trv  横越流堰";
    PondChannelInflowMethod(1, 1) = 1;
    PondRainWaveform(1, 1) = 1;
    PondSideWeirWidth(1, 1) = 120;
    PondSideWeirCrestHeight(1, 1) = 1.5F;
  }
  // Opens the screen, runs the script, leaves by "ﾒﾆｭｰ" if still open; returns the next screen.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(Tarvo2IsekijokenForm&)>& script) {
    return apptest::OpenLateralScreen(ui, ::ui::Tarvo2Isekijoken, script);
  }
};

// Reset sets a width and a crest but neither coefficient nor choice. The values for these are
// filled in by the load and, as the last checks show, stored as well as shown.
TEST_F(Tarvo2IsekijokenTest, LoadPutsInDefaultsAndHidesWhatTheChoicesDoNotUse) {
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IsekijokenForm& f) {
    EXPECT_EQ(f.Caption(), "river.trv  横越流堰");
    EXPECT_EQ(f.Label1.Caption(), "横越流堰条件の入力");
    EXPECT_EQ(vb::Trim(f.Text9.Text()), "1.00");
    EXPECT_EQ(vb::Trim(f.Text10.Text()), "1.00");
    EXPECT_EQ(vb::Trim(f.Text1.Text()), "120.000");
    EXPECT_EQ(vb::Trim(f.Text2.Text()), "1.500");
    // Option1 stands for slope choice 1 and Option6 for coefficient choice 4. The numbers in the
    // option names are not the stored ones.
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_FALSE(f.Text4.Visible());
    EXPECT_FALSE(f.Text3.Visible());
    EXPECT_FALSE(f.Text5.Visible());
    EXPECT_FALSE(f.Label46.Visible());
    EXPECT_TRUE(f.Label15[4].Visible());
    EXPECT_EQ(f.Label15[6].Caption(), "No3");
    ui.SaveScreenshot(f, "Tarvo2Isekijoken");
  });
  EXPECT_FLOAT_EQ(PondSideWeirFroude(1, 1), 1.0F);
  EXPECT_FLOAT_EQ(PondSideWeirVelocityCoef(1, 1), 1.0F);
  EXPECT_EQ(PondSideWeirSlopeChoice(1, 1), 1);
  EXPECT_EQ(PondSideWeirCoefChoice(1, 1), 4);
}

// The classes of overflow stand on one line under the boundary heading, each in its range of
// h2/h1: complete before the first boundary, incomplete between the two, submerged after the
// second; each word fits its place in the display's font.
TEST_F(Tarvo2IsekijokenTest, OverflowClassesStandBetweenTheirBoundaries) {
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IsekijokenForm& f) {
    // ClassTable is addressed by position: 3 is the heading and 4 to 6 are the three words. The
    // boundary cells of row r are 12 + 10 * r and 13 + 10 * r, so the last row uses 42 and 43.
    const vb::Label& heading = f.ClassTable[3];
    EXPECT_EQ(heading.Caption(), "越流状態の境界(h2/h1)");
    EXPECT_LE(vb::LabelTextWidth(heading, heading.Caption()), heading.Width());
    // Centres are compared because the labels differ in width, and their left edges would not tell
    // which range a word stands in.
    const auto centre = [](const vb::Label& l) { return l.Left() + l.Width() / 2; };
    const char* words[3] = {"完全", "不完全", "潜り"};
    for (int k = 0; k < 3; ++k) {
      const vb::Label& w = f.ClassTable[4 + k];
      EXPECT_EQ(w.Caption(), words[k]);
      EXPECT_LE(vb::LabelTextWidth(w, w.Caption()), w.Width()) << words[k];  // one line
      EXPECT_GE(w.Top(), heading.Top() + heading.Height()) << words[k];
      // Together with the check above, this puts the word between the bottom of the heading and
      // the top of the first row of boundaries.
      EXPECT_LE(w.Top() + w.Height(), f.ClassTable[12].Top()) << words[k];
      EXPECT_GE(w.Left(), heading.Left() - 1) << words[k];
    }
    for (int r = 0; r < 4; ++r) {
      const vb::Label &complete = f.ClassTable[12 + 10 * r], &submerged = f.ClassTable[13 + 10 * r];
      EXPECT_LT(centre(f.ClassTable[4]), centre(complete)) << r;
      EXPECT_GT(centre(f.ClassTable[5]), centre(complete)) << r;
      EXPECT_LT(centre(f.ClassTable[5]), centre(submerged)) << r;
      EXPECT_GT(centre(f.ClassTable[6]), centre(submerged)) << r;
    }
    // Neighbouring words must not overlap: each ends before the next begins, and the last ends
    // inside the form.
    for (int k = 0; k < 2; ++k)
      EXPECT_LE(f.ClassTable[4 + k].Left() + f.ClassTable[4 + k].Width(), f.ClassTable[5 + k].Left()) << k;
    EXPECT_LE(f.ClassTable[6].Left() + f.ClassTable[6].Width(), f.ScaleWidth());
    ui.SaveScreenshot(f, "Tarvo2Isekijoken-classes");
  });
}

TEST_F(Tarvo2IsekijokenTest, OptionsShowTheirFieldsAndStoreTheChoice) {
  // Stored before the screen opens, so an option that reveals a field must also show the value
  // already kept for it.
  PondSideWeirSlopeInv(1, 1) = 500;
  PondSideWeirSlopeM2(1, 1) = 3;
  PondSideWeirSlopeN2(1, 1) = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IsekijokenForm& f) {
    ui.Click(f.Option2);
    EXPECT_TRUE(f.Text4.Visible());
    EXPECT_EQ(vb::Trim(f.Text4.Text()), "500.0");
    // The trapezoid option reveals the face slopes in Text5 and Text6, while Text3 belongs to
    // another option and stays hidden.
    ui.Click(f.Option3);
    EXPECT_TRUE(f.Text5.Visible());
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "3");
    EXPECT_EQ(vb::Trim(f.Text6.Text()), "5");
    EXPECT_FALSE(f.Text3.Visible());
    ui.SaveScreenshot(f, "Tarvo2Isekijoken-trapezoid");
    ui.Click(f.Option6);
    EXPECT_FALSE(f.Text5.Visible());
    ui.Click(f.Option1);
    EXPECT_FALSE(f.Text4.Visible());
  });
  EXPECT_EQ(PondSideWeirSlopeChoice(1, 1), 1);
  EXPECT_EQ(PondSideWeirCoefChoice(1, 1), 4);
  EXPECT_FLOAT_EQ(PondSideWeirSlopeInv(1, 1), 500);  // hidden, kept
}

// A value the field's rule refuses is said on Enter and the field shows the earlier value again;
// leaving it then says nothing more, and the earlier value stays stored.
TEST_F(Tarvo2IsekijokenTest, FieldsRefuseWhatTheirRuleRefusesAndKeepTheEarlierValue) {
  struct Case {
    const char* field;
    const char* typed;
    std::string message;
  };
  const Case cases[] = {
      {"Text9", "0", "フルード数は\r\n0より大きい整数値を入力のこと "},
      {"Text10", "-1", "流速水頭の補正係数は\r\n0より大きい整数値を入力のこと "},
      {"Text1", "", "堰幅Lは\r\n0より大きい数値を入力のこと"},
      {"Text2", "-0.5", "敷高は\r\n0又は､0より大きい整数値を入力のこと "},
      {"Text2", "-0.5m", "敷高は\r\n数値を入力のこと"},
      {"Text1", "1e39", "堰幅Lは\r\n9999.999以下の数値を入力のこと"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    Reset();
    vb::ScreenDriver ui;
    Open(ui, [&](Tarvo2IsekijokenForm& f) {
      vb::TextBox* box = std::string(c.field) == "Text9"    ? &f.Text9
                         : std::string(c.field) == "Text10" ? &f.Text10
                         : std::string(c.field) == "Text1"  ? &f.Text1
                                                            : &f.Text2;
      ui.Focus(*box);
      // The text and the stored value are taken before typing, so the checks below compare with
      // what this very case started from.
      const std::string earlier = box->Text();
      const float stored = box == &f.Text9    ? PondSideWeirFroude(1, 1)
                           : box == &f.Text10 ? PondSideWeirVelocityCoef(1, 1)
                           : box == &f.Text1  ? PondSideWeirWidth(1, 1)
                                              : PondSideWeirCrestHeight(1, 1);
      box->SetText(c.typed);
      ui.Press(*box, vb::vbKeyReturn);
      EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
      EXPECT_EQ(box->Text(), earlier);
      // Moves to a different field, whichever one is being tested. The list still holding one
      // message shows that leaving does not repeat the refusal made on Enter.
      ui.Focus(box == &f.Text10 ? f.Text9 : f.Text10);
      EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
      const float now = box == &f.Text9    ? PondSideWeirFroude(1, 1)
                        : box == &f.Text10 ? PondSideWeirVelocityCoef(1, 1)
                        : box == &f.Text1  ? PondSideWeirWidth(1, 1)
                                           : PondSideWeirCrestHeight(1, 1);
      EXPECT_FLOAT_EQ(now, stored);
    });
  }
}

// An empty pond stands at its table's first level: a crest below it is refused, with that level,
// by Enter and on leaving; the crest at the first level is taken. Without a table nothing binds it.
TEST_F(Tarvo2IsekijokenTest, CrestBelowThePondsFirstLevelIsRefused) {
  const std::string message = "敷高は\r\n遊水池の最初の水位(10m)以上の数値を入力のこと";
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "leaving");
    Reset();
    PondHfvInputRows(1, 1) = 2;
    // The first level, 10, is the limit and also the number quoted in the message. The second
    // level, 12, must have no influence.
    PondHfvLevel(1, 1, 1) = 10;
    PondHfvLevel(1, 1, 2) = 12;
    vb::ScreenDriver ui;
    Open(ui, [&](Tarvo2IsekijokenForm& f) {
      // 9.999 is one thousandth below the limit and refused, 10 is exactly on it and taken. The
      // order matters: the refused entry is checked against the crest from Reset, which the
      // accepted one overwrites.
      for (const char* typed : {"9.999", "10"}) {
        ui.ClearRecord();
        ui.Focus(f.Text2);
        f.Text2.SetText(typed);
        if (enter) ui.Press(f.Text2, vb::vbKeyReturn);
        else ui.Focus(f.Text1);
        if (std::string(typed) == "10") {
          EXPECT_TRUE(ui.MessageTexts().empty());
          EXPECT_FLOAT_EQ(PondSideWeirCrestHeight(1, 1), 10);
        } else {
          EXPECT_EQ(ui.MessageTexts(), Strings{message});
          // The earlier 1.5 is itself below the first level, but a refusal changes nothing, so it
          // stays.
          EXPECT_FLOAT_EQ(PondSideWeirCrestHeight(1, 1), 1.5F);
        }
      }
    });
  }
  Reset();
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IsekijokenForm& f) {
    ui.Focus(f.Text2);
    f.Text2.SetText("0.5");
    ui.Press(f.Text2, vb::vbKeyReturn);
    EXPECT_TRUE(ui.MessageTexts().empty());
  });
  EXPECT_FLOAT_EQ(PondSideWeirCrestHeight(1, 1), 0.5F);
}

TEST_F(Tarvo2IsekijokenTest, EnterTakesTheNumberAndMovesOn) {
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IsekijokenForm& f) {
    ui.Focus(f.Text1);
    f.Text1.SetText("85.5");
    ui.Press(f.Text1, vb::vbKeyReturn);
    EXPECT_TRUE(ui.MessageTexts().empty());
    // After an accepted number Enter moves the focus on to the first slope option.
    EXPECT_EQ(f.ActiveControl(), &f.Option1);
  });
  EXPECT_FLOAT_EQ(PondSideWeirWidth(1, 1), 85.5F);
}

// A number the field would show as another number is refused with the largest it shows and not
// stored, also when it is left without Enter.
TEST_F(Tarvo2IsekijokenTest, NumberTheFieldCannotShowIsRefused) {
  const std::string message = "堰幅Lは\r\n9999.999以下の数値を入力のこと";
  struct Shown {
    const char* typed;
    float stored;
    const char* shown;
  };
  for (const Shown& c : {Shown{"1e9", 120, "120.000"}, Shown{"1e12", 120, "120.000"}, Shown{"1e39", 120, "120.000"},
                         Shown{"9999.999", 9999.999F, "9999.999"}, Shown{"10000", 120, "120.000"}}) {
    for (const bool enter : {true, false}) {
      SCOPED_TRACE(std::string(c.typed) + (enter ? " Enter" : " left"));
      Reset();
      vb::ScreenDriver ui;
      Open(ui, [&](Tarvo2IsekijokenForm& f) {
        ui.Focus(f.Text1);
        f.Text1.SetText(c.typed);
        if (enter) ui.Press(f.Text1, vb::vbKeyReturn);
        // Changes field in both variants. After Enter it must bring no second message, and without
        // Enter it is what triggers the check.
        ui.Focus(f.Text9);
        EXPECT_FLOAT_EQ(PondSideWeirWidth(1, 1), c.stored);
        EXPECT_EQ(vb::Trim(f.Text1.Text()), c.shown);
      });
      // 120 is the width from Reset, and no accepted case stores it, so it marks the refused ones.
      const bool refused = c.stored == 120;
      EXPECT_EQ(ui.MessageTexts(), refused ? Strings{message} : Strings{});
    }
  }
}

// Values are put straight into the arrays, past the checks of the fields, so that Next itself has
// to find them. The first case breaks two rules at once to show that the Froude number is reported
// before the width.
TEST_F(Tarvo2IsekijokenTest, NextChecksStoredValuesInOrder) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::string message;  // empty: passes
  };
  const Case cases[] = {
      {"froude first", [] { PondSideWeirFroude(1, 1) = -1; PondSideWeirWidth(1, 1) = 0; },
       "フルード数は\r\n0より大きい整数値を入力のこと"},
      {"width", [] { PondSideWeirWidth(1, 1) = 0; }, "堰幅Lは\r\n0より大きい数値を入力のこと"},
      {"own slope", [] { PondSideWeirSlopeChoice(1, 1) = 2; PondSideWeirSlopeInv(1, 1) = -3; },
       "勾配isは0\r\nまたは､0より大きい数値を入力のこと"},
      {"bed slope leaves is unchecked", [] { PondSideWeirSlopeInv(1, 1) = -3; }, ""},
      {"face slope", [] { PondSideWeirCoefChoice(1, 1) = 2; PondSideWeirSlopeM1(1, 1) = -1; },
       "堰上流勾配m1は\r\n0より大きい数値を入力のこと"},
      {"rectangular leaves faces unchecked", [] { PondSideWeirSlopeN2(1, 1) = -1; }, ""},
      {"zero crest and faces pass", [] { PondSideWeirCrestHeight(1, 1) = 0; PondSideWeirCoefChoice(1, 1) = 1; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Applied after Reset and before the screen opens, so the load sees the altered values.
    c.set();
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](Tarvo2IsekijokenForm& f) { ui.Click(f.Command21); });
    if (c.message.empty()) {
      EXPECT_EQ(next, "Tarvo2Ikadojoken");
      EXPECT_TRUE(ui.MessageTexts().empty());
      EXPECT_EQ(LeavingByButton, 0);
      EXPECT_EQ(SkipNextRefresh, 1);
    } else {
      EXPECT_EQ(next, "");
      // A stored Froude number of -1 is also reported as the focused field is left.
      ASSERT_FALSE(ui.MessageTexts().empty());
      // The last message is compared and not the whole list, since leaving a field may have added
      // one before it.
      EXPECT_EQ(ui.MessageTexts().back(), c.message);
      EXPECT_EQ(LeavingByButton, -1);  // left by "ﾒﾆｭｰ" afterwards
    }
  }
}

TEST_F(Tarvo2IsekijokenTest, PreviousAndStartButtonsFollowTheRoad) {
  struct Case {
    vb::Integer kind, method, waveform, mode, context;
    bool start;
    const char* next;
  };
  // Kind 13 goes back to Sekkeishurui. Otherwise methods 2 and 3 lead to the inflow screen even
  // with waveform 5, method 1 goes by the waveform, and method 0 leads nowhere.
  const Case cases[] = {
      {13, 1, 1, 1, 0, false, "Sekkeishurui"}, {11, 1, 5, 1, 0, false, "jiseki"},
      {12, 1, 1, 1, 0, false, "Kouujoken"},    {11, 2, 1, 1, 0, false, "Tarvo2Iryuryo"},
      {11, 3, 5, 1, 0, false, "Tarvo2Iryuryo"}, {11, 0, 1, 1, 0, false, ""},
      {11, 1, 1, 1, 14, true, "FileDialog"},   {11, 1, 1, 2, 14, true, "ZInput"},
      {11, 1, 1, 2, 0, true, "FileDialog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    PondDesignKind(1, 1) = c.kind;
    PondChannelInflowMethod(1, 1) = c.method;
    PondRainWaveform(1, 1) = c.waveform;
    DesignMode = c.mode;
    CalcContext = c.context;
    // Cleared for each case, because the cases in mode 2 expect it to stay 0 and an earlier case
    // may have set it to 1.
    SkipNextRefresh = 0;
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](Tarvo2IsekijokenForm& f) { ui.Click(c.start ? f.Command1 : f.Command20); });
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(LeavingByButton, -1);
    EXPECT_EQ(SkipNextRefresh, c.mode == 1 ? 1 : 0);
  }
}

// Kind 13 traces the weir alone, so the data of the pond behind it must be gone after Next, while
// the weir's own values stay.
TEST_F(Tarvo2IsekijokenTest, WeirTracingShowsOneSectionAndClearsThePondSideWhole) {
  PondDesignKind(1, 1) = 13;
  // Everything from here down to the method is given a value other than the one it must end with,
  // so a clearing that missed one of them would show.
  PondOutletCount(1, 1) = 3;
  PondFacilityName(1, 1, 2, 1) = "ｵﾘﾌｨｽ";
  PondHfvLevel(1, 1, 31) = 12;  // beyond the first thirty rows
  PondRouteVolume(1, 1, 150) = 9;
  PondRainWaveform(1, 1) = 3;
  PondFormula1A(1, 1) = 5000;
  PondChannelInflowMethod(1, 1) = 2;
  // A step of 0 has to come out as 10 after Next.
  TimeStepMinutes = 0;
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](Tarvo2IsekijokenForm& f) {
    // The section label reads No1 here, where the ordinary kind shows No3, and the labels for the
    // other sections are hidden.
    EXPECT_EQ(f.Label15[6].Caption(), "No1");
    EXPECT_EQ(f.Label15[15].Caption(), "S1");
    EXPECT_FALSE(f.Label15[4].Visible());
    EXPECT_FALSE(f.Label15[13].Visible());
    EXPECT_TRUE(f.Label15[0].Visible());
    EXPECT_FLOAT_EQ(f.Line38.X1(), 4320);
    ui.SaveScreenshot(f, "Tarvo2Isekijoken-tracing");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Tarvo2Ikadojoken");
  EXPECT_EQ(PondOutletCount(1, 1), 0);
  EXPECT_EQ(PondFacilityName(1, 1, 2, 1), "");
  EXPECT_EQ(PondHfvLevel(1, 1, 31), 0);
  EXPECT_EQ(PondRouteVolume(1, 1, 150), 0);
  EXPECT_EQ(PondRainWaveform(1, 1), 0);
  EXPECT_EQ(PondFormula1A(1, 1), 0);
  EXPECT_EQ(PondChannelInflowMethod(1, 1), 0);
  EXPECT_FLOAT_EQ(TimeStepMinutes, 10);
  EXPECT_FLOAT_EQ(PondSideWeirWidth(1, 1), 120);  // the weir itself stays
}

// The counterpart of the test above: with the design kind left as the fixture sets it, the same
// Next leads to the same screen but clears nothing.
TEST_F(Tarvo2IsekijokenTest, OrdinaryKindKeepsThePondSide) {
  PondOutletCount(1, 1) = 3;
  PondFormula1A(1, 1) = 5000;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](Tarvo2IsekijokenForm& f) { ui.Click(f.Command21); }), "Tarvo2Ikadojoken");
  EXPECT_EQ(PondOutletCount(1, 1), 3);
  EXPECT_EQ(PondFormula1A(1, 1), 5000);
}

}  // namespace
