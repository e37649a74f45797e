/*
 * Drives GhaisuiForm the way a user would, through a ScreenDriver that focuses, types and clicks,
 * and checks both what the form shows and what it leaves in the shared model globals. Those
 * globals are input and output at once: a test fills them, opens the form modally with a script,
 * then reads them again after the form has closed. Screens reached from the form are replaced by
 * stubs, so navigation is judged by the name of the last stub shown. Since the globals outlive a
 * form, tables of cases load the example again for each row.
 */
#include "tools/ghaisui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_combo_results.h"
#include "model/tool_record_data.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"
#include "tools/combo_facility_fixture.h"
#include "ui/common/show_screen.h"

namespace {

using namespace model;
using tools::GhaisuiForm;
using Strings = std::vector<std::string>;

class GhaisuiTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    ui::StubbedScreens().insert({"Gkaninp", "FileDialog"});
    combotest::DrainageExample();
    // These globals change which buttons the form shows and where it leads, so each test starts
    // from zero and sets only what it needs.
    CalcContext = 0;
    LevelVolumeToolCall = 0;
    SkipResultPreview = 0;
  }
  // Runs the script inside the modal form and returns the name of the last stub screen shown. The
  // name is cleared first, so an empty result means that no other screen was reached. The stub
  // handler has to be registered before ShowModal, because a click in the script may open a stub
  // that must be closed for the script to go on.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(GhaisuiForm&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<GhaisuiForm>(tools::Ghaisui, [&](GhaisuiForm& f) {
      script(f);
      // A script that did not leave by a button would keep the modal loop open. One that did has
      // already unloaded the form, hence the test.
      if (f.Loaded()) f.Unload();
    });
    return ui::LastScreenName;
  }
  // Return is what hands the text to the field's check and moves the focus on; retyping alone only
  // changes the text.
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(vb::vbKeyReturn);
  }
};

TEST_F(GhaisuiTest, WorkedExampleAndLeavingH2Recomputes) {
  vb::ScreenDriver ui;
  Open(ui, [&](GhaisuiForm& f) {
    EXPECT_EQ(f.Text1.Text(), "1000.000");
    EXPECT_EQ(f.Text2.Text(), "0.6");
    EXPECT_EQ(f.Label47.Caption(), "");
    // Opening shows the inputs but runs nothing; the count goes to 1 only with the click on
    // Command2.
    EXPECT_EQ(CalcExecuted, 0);
    ui.Click(f.Command2);
    EXPECT_EQ(f.Label47.Caption(), " 887.33");
    EXPECT_EQ(CalcExecuted, 1);
    ui.SaveScreenshot(f, "Ghaisui");
    // Entering the last field calculates without a click: with H2 above H1 there is nothing to
    // drain, so T becomes 0 instead of an error.
    Enter(ui, f.Text5, "2.5");  // the use surface above the stored level
    EXPECT_EQ(f.ActiveControl(), &f.Command20);
    EXPECT_EQ(f.Label47.Caption(), "   0.00");
    EXPECT_FLOAT_EQ(SimpleDrainTimeMinutes, 0);
    Enter(ui, f.Text4, "3");
    EXPECT_EQ(f.ActiveControl(), &f.Text5);
    EXPECT_EQ(SimpleDrainStale, 1);  // T is of the old H1 until it is computed again
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

// A number a field cannot show, or a text that is no number, is refused with what the field shows
// at most, and the value stays.
TEST_F(GhaisuiTest, FieldsRefuseWhatTheyCannotShow) {
  struct Case {
    int field;
    const char* text;
    const char* message;
  } cases[] = {{0, "1e30", "9999.999以下の数値を入力のこと"}, {1, "12", "9.9以下の数値を入力のこと"},
               {2, "100", "99.999以下の数値を入力のこと"},  {3, "1e30", "999.999以下の数値を入力のこと"},
               {4, "abc", "数値を入力のこと"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    combotest::DrainageExample();
    vb::Single* values[] = {&SimpleDrainArea, &SimpleDrainCoef, &SimpleDrainOrificeArea, &SimpleDrainHeadH1,
                            &SimpleDrainHeadH2};
    // Read before the form opens and compared exactly afterwards, so a change made by the opening
    // itself would fail too.
    const vb::Single earlier = *values[c.field];
    vb::ScreenDriver ui;
    Open(ui, [&](GhaisuiForm& f) {
      vb::TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5};
      // Drops what was recorded during opening, so that the list checked below holds only the
      // refusal.
      ui.ClearRecord();
      Enter(ui, *boxes[c.field], c.text);
    });
    EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
    EXPECT_EQ(*values[c.field], earlier);
  }
}

TEST_F(GhaisuiTest, FieldRulesAndMissingData) {
  struct Case {
    int field;
    const char* text;
    const char* message;
  } cases[] = {{0, "0", "A＞0の数値を入力のこと"},  {1, "0", "C＞0の数値を入力のこと"},
               {2, "-1", "a＞0の数値を入力のこと"}, {3, "-2", "H1＞0の数値を入力のこと"},
               {4, "0", "H2＞0の数値を入力のこと"}};
  // Here the numbers would fit their fields but break the lower bound. The checks go further than
  // above: the focus, the text shown and leaving the form are covered as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    combotest::DrainageExample();
    const vb::Single earlier = c.field == 0 ? SimpleDrainArea : c.field == 1 ? SimpleDrainCoef
                               : c.field == 2 ? SimpleDrainOrificeArea : c.field == 3 ? SimpleDrainHeadH1
                                                                                      : SimpleDrainHeadH2;
    vb::ScreenDriver ui;
    Open(ui, [&](GhaisuiForm& f) {
      vb::TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5};
      // Trimmed on both sides of the comparison, so padding with blanks does not count as a
      // difference.
      const std::string shown = vb::Trim(boxes[c.field]->Text());
      Enter(ui, *boxes[c.field], c.text);
      EXPECT_EQ(f.ActiveControl(), boxes[c.field]);  // the focus stays, with the earlier value
      EXPECT_EQ(vb::Trim(boxes[c.field]->Text()), shown);
      ui.Click(f.Command20);  // the earlier values stand: "戻る" leaves
      EXPECT_FALSE(f.Loaded());
    });
    EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
    const vb::Single now = c.field == 0 ? SimpleDrainArea : c.field == 1 ? SimpleDrainCoef
                           : c.field == 2 ? SimpleDrainOrificeArea : c.field == 3 ? SimpleDrainHeadH1
                                                                                  : SimpleDrainHeadH2;
    EXPECT_EQ(now, earlier);
  }
  // A missing area stays missing when the screen opens: the calculation asks for it.
  combotest::DrainageExample();
  // Zero stands for a missing value. The two are treated differently: the coefficient is shown as
  // 0.6, while the area has no default and makes the calculation stop with a message.
  SimpleDrainArea = 0;
  SimpleDrainCoef = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](GhaisuiForm& f) {
    EXPECT_EQ(f.Text2.Text(), "0.6");  // no coefficient: the usual one
    ui.Click(f.Command2);
    EXPECT_EQ(f.Label47.Caption(), "");
  });
  EXPECT_EQ(SimpleDrainArea, 0);
  EXPECT_EQ(ui.MessageTexts(), (Strings{"データをすべて入力してください"}));
}

TEST_F(GhaisuiTest, NavigationRecomputesOnTheWayBack) {
  struct Case {
    vb::Integer context, caller;
    int button;  // 20 戻る, 4 ﾒﾆｭｰ/Cancel, 1 当初
    const char* next;
    const char* menuCaption;
  } cases[] = {{0, 0, 20, "Gkaninp", "ﾒﾆｭｰ"}, {0, 0, 4, "", "ﾒﾆｭｰ"},         {0, 0, 1, "FileDialog", "ﾒﾆｭｰ"},
               {4, 0, 4, "Gkaninp", "Cancel"}, {0, 9, 20, "Gkaninp", "Cancel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    combotest::DrainageExample();
    CalcContext = c.context;
    LevelVolumeToolCall = c.caller;
    SkipResultPreview = 0;
    // Called this way, the form derives its inputs from the pond: the area is 5000 / (12 - 10) =
    // 2500, the orifice 0.3 × 0.2 = 0.06, and H1 is the 2 m between the sills less half the
    // orifice height, 2 - 0.1 = 1.9.
    if (c.caller == 9) {
      // Sills 10 m and 12 m, a rectangular orifice 0.3 × 0.2, the last volume 5000 m³.
      apptest::OnePond();
      PondHasOutlets(1, 1) = 1;
      PondSillHeight(1, 1, 1) = 10;
      PondSillHeight(1, 1, kFacilitySlots) = 12;
      PondCalcOutletType(1, 1, 1, 1) = 1;
      PondOutletWidth(1, 1, 1, 1) = 0.3f;
      PondOutletHeight(1, 1, 1, 1) = 0.2f;
      LastSimpleVolume = 5000;
    }
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](GhaisuiForm& f) {
      // Either condition alone hides the button: a context of 4 or a caller of 9.
      EXPECT_EQ(f.Command1.Visible(), c.context != 4 && c.caller != 9);
      EXPECT_EQ(f.Command4.Caption(), c.menuCaption);
      vb::CommandButton& b = c.button == 20 ? f.Command20 : c.button == 4 ? f.Command4 : f.Command1;
      ui.Click(b);
    });
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(LeavingByButton, -1);
    EXPECT_EQ(SkipResultPreview, c.context == 4 ? 1 : 0);
    if (c.caller == 9) {
      EXPECT_FLOAT_EQ(SimpleDrainArea, 2500);
      EXPECT_FLOAT_EQ(SimpleDrainOrificeArea, 0.06f);
      EXPECT_FLOAT_EQ(SimpleDrainHeadH1, 1.9f);
    }
    // Only this button promises a fresh T. The example is loaded without a click on the
    // calculation, so a T above zero and a cleared stale mark must come from leaving.
    if (c.button == 20) {
      EXPECT_EQ(SimpleDrainStale, 0);  // the main screen shows the T of these values
      EXPECT_GT(SimpleDrainTimeMinutes, 0);
    }
  }
  // The last row sets 9, which would otherwise be left in a global that later tests share.
  LevelVolumeToolCall = 0;
}

}  // namespace
