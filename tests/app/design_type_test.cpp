/*
 * Drives the design-kind screen through a screen driver and checks what it leaves in the shared
 * model state and which screen opens next. A test puts its inputs into the model globals, opens
 * the screen with a callback that clicks and checks while it is up, then reads the globals again
 * after it has closed. Because that state is global, the fixture sets a common starting point and
 * the looping tests write their varied inputs again for each case. Navigation tests also register
 * handlers for the following screens, which record a name and close them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/screen_table.h"
#include "app/sekkeishurui.h"
#include "app_fixture.h"
#include "engine/driver_state.h"
#include "model/file_names.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/shell_state.h"
#include "ui/pond/modelinput.h"
#include "tools/rrl_ryuiki.h"
#include "ui/pond/modelinput_usui.h"

namespace {

using namespace apptest;
using namespace app;
using model::PondDesignKind;

class DesignTypeTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // These tests follow the road to the start screens only.
    ui::StubbedScreens().insert({"ZInput", "FileDialog"});
    OnePond();
    model::GuidelineInfiltration = 1;
    model::PeakCutMethod = 0;
    model::InflowFormula = 0;
    model::CalcContext = 14;
    // 5 serves as a marker for "not written": the next button turns it into 0, previous and start
    // into -1, and the menu button leaves it at 5.
    model::LeavingByButton = 5;
    model::SkipNextRefresh = 0;
    model::InputTitle = "厳密解法データ入力";
    // The folder matters: with it the caption ends in pond1.dat, while a bare file name adds
    // nothing to the caption.
    model::DataFileName = "C:\\work\\pond1.dat";
  }
  // Returns a reference, so tests use it both to store a kind before opening and to read back what
  // the screen made of it.
  vb::Integer& Kind() { return PondDesignKind(1, 1); }
  // Opens the screen, runs check on it and leaves by the menu button.
  void Open(vb::ScreenDriver& ui, const std::function<void(SekkeishuruiForm&)>& check) {
    ui.ShowModal<SekkeishuruiForm>(Sekkeishurui, [&](SekkeishuruiForm& f) {
      check(f);
      // A check may have closed the screen itself, so the menu button is clicked only while the
      // form is still loaded.
      if (f.Loaded()) ui.Click(f.Command4);
    });
  }
  // Leaves by a navigation button and gives the stand-in's screen name.
  vb::String Leave(vb::ScreenDriver& ui, int button) {
    // Cleared first because the menu button opens no further screen; the result must then be
    // empty, not the name left by an earlier case.
    ui::LastScreenName.clear();
    // The handlers are registered before the screen is shown, since the next screen opens from
    // within the click. This one only closes the stub; the three below handle real forms and have
    // to record the name themselves.
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.OnModal<::ui::ModelinputForm>([&](::ui::ModelinputForm& s) {
      ui::LastScreenName = "Modelinput";
      s.Unload();
    });
    ui.OnModal<::ui::ModelinputUsuiForm>([&](::ui::ModelinputUsuiForm& s) {
      ui::LastScreenName = "ModelinputUsui";
      s.Unload();
    });
    ui.OnModal<tools::RrlRyuikiForm>([&](tools::RrlRyuikiForm& s) {
      ui::LastScreenName = "RRLryuiki";
      s.Unload();
    });
    ui.ShowModal<SekkeishuruiForm>(Sekkeishurui, [&](SekkeishuruiForm& f) {
      // The order is the meaning of the index in the navigation cases: 0 next, 1 previous, 2
      // start, 3 menu.
      vb::CommandButton* b[] = {&f.Command21, &f.Command20, &f.Command1, &f.Command4};
      ui.Click(*b[button]);
    });
    return ui::LastScreenName;
  }
};

TEST_F(DesignTypeTest, APondWithoutAKindTakesTheFirstKindOfTheMode) {
  struct Case {
    vb::Integer mode;
    vb::Integer kind;
    vb::Integer expected;
    // Follows from the resulting kind, not the stored one: a stored 0 in mode 2 becomes kind 1 and
    // so facility 2, while kinds 6, 9 and 10 give 3, 1 and 5.
    vb::Integer facility;
  };
  // A kind that does not belong to the mode is replaced, not only an unset one. In mode 2, kinds
  // 0, 12 and 13 become 1; in mode 1, 0 and 13 become 11, but 12 belongs there and stays.
  const Case cases[] = {{2, 0, 1, 2}, {1, 0, 11, 2}, {2, 12, 1, 2}, {2, 13, 1, 2}, {1, 13, 11, 2}, {1, 12, 12, 3},
                        {2, 9, 9, 1}, {2, 10, 10, 5}, {2, 6, 6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.kind));
    model::DesignMode = c.mode;
    model::GuidelineInfiltration = 1;
    Kind() = c.kind;
    vb::ScreenDriver ui;
    Open(ui, [&](SekkeishuruiForm& f) {
      EXPECT_EQ(Kind(), c.expected);
      EXPECT_EQ(f.Command3[c.expected].BackColor(), kKindMarkColor);
      // The other kind buttons are compared with the next button, which carries no mark, so
      // exactly one of the twelve may stand out.
      for (int k = 1; k <= 12; ++k)
        if (k != c.expected) {
          EXPECT_EQ(f.Command3[k].BackColor(), f.Command21.BackColor()) << k;
        }
      EXPECT_EQ(model::PondFacilityType(1, 1), c.facility);
      EXPECT_EQ(model::CurrentFacilityType, c.facility);
      EXPECT_EQ(model::PondDesignTypeName(1, 1), model::DesignTypeNames(c.expected));
      EXPECT_EQ(f.Frame1.Visible(), c.mode == 2);
      EXPECT_EQ(f.Frame4.Visible(), c.mode == 1);
    });
    if (c.mode == 1) {
      EXPECT_EQ(model::GuidelineInfiltration, 1);
    }
  }
}

TEST_F(DesignTypeTest, CaptionNamesTheKindAndTheFile) {
  vb::ScreenDriver ui;
  Open(ui, [&](SekkeishuruiForm& f) {
    EXPECT_EQ(f.Caption(), "厳密解法データ入力【防災調節池（オフサイト貯留施設）の設計】pond1.dat");
    EXPECT_EQ(model::WindowCaption, f.Caption());
    EXPECT_EQ(f.Height(), 9720);
    ui.SaveScreenshot(f, "sekkeishurui_gi1");
    // The click must rewrite the caption and both standard lines while the screen stays open,
    // without loading it again.
    ui.Click(f.Command3[7]);
    EXPECT_EQ(f.Caption(), "厳密解法データ入力【流域貯留施設（オンサイト貯留施設)の設計】pond1.dat");
    EXPECT_EQ(f.Label4[0].Caption(), kBasinStorageStandard);
    EXPECT_EQ(f.Label4[1].Caption(), kHousingInfiltrationStandard);
  });
  EXPECT_EQ(Kind(), 7);
  EXPECT_EQ(model::PondCombinedUse(1, 1), 2);
  model::DataFileName = "pond1.dat";  // no folder: no file name in the caption
  Open(ui, [&](SekkeishuruiForm& f) {
    EXPECT_EQ(f.Caption(), "厳密解法データ入力【流域貯留施設（オンサイト貯留施設)の設計】");
  });
}

TEST_F(DesignTypeTest, StandardLinesFollowTheKind) {
  struct Case {
    int kind;
    const char* line1;
    const char* line2;
  };
  // The kind's own standard comes first and housing infiltration second. For the infiltration
  // kinds 8 and 9 housing infiltration is itself the first line, so the detention pond standard
  // takes the second.
  const Case cases[] = {
      {1, kDetentionPondStandard, kHousingInfiltrationStandard},
      {3, kDetentionPondStandard, kHousingInfiltrationStandard},
      {4, kSewerPondStandard, kHousingInfiltrationStandard},
      {10, kSewerPondStandard, kHousingInfiltrationStandard},
      {6, kBasinStorageStandard, kHousingInfiltrationStandard},
      {8, kHousingInfiltrationStandard, kDetentionPondStandard},
      {9, kHousingInfiltrationStandard, kDetentionPondStandard},
  };
  vb::ScreenDriver ui;
  // All kinds are clicked in one opening, so each case also proves that the lines of the kind
  // before it are replaced.
  Open(ui, [&](SekkeishuruiForm& f) {
    for (const Case& c : cases) {
      const bool clicked = ui.Click(f.Command3[c.kind]);
      EXPECT_TRUE(clicked);
      EXPECT_EQ(Kind(), c.kind);
      EXPECT_EQ(f.Label4[0].Caption(), c.line1) << c.kind;
      EXPECT_EQ(f.Label4[1].Caption(), c.line2) << c.kind;
    }
  });
}

TEST_F(DesignTypeTest, Tarvo2KeepsTheLinesOfKind11ForKind12) {
  model::DesignMode = 1;
  model::GuidelineInfiltration = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](SekkeishuruiForm& f) {
    EXPECT_EQ(f.Command3[11].Caption(), "横越流施設（貯留施設）の設計");
    EXPECT_EQ(f.Command3[12].Caption(), "横越流施設（貯留･浸透施設）の設計");
    // These two stay hidden although the guideline value is 2; in mode 1 that value does not bring
    // up the guideline parts.
    EXPECT_FALSE(f.Label7.Visible());
    EXPECT_FALSE(f.Frame6.Visible());
    ui.SaveScreenshot(f, "sekkeishurui_tarvo2");
    EXPECT_EQ(f.Label4[0].Caption(), kSewerPondStandard);
    EXPECT_EQ(f.Label4[1].Caption(), kHousingInfiltrationStandard);
    ui.Click(f.Command3[12]);
    EXPECT_EQ(f.Label4[0].Caption(), kSewerPondStandard);
    EXPECT_EQ(f.Label4[1].Caption(), kHousingInfiltrationStandard);
  });
  EXPECT_EQ(Kind(), 12);
  EXPECT_EQ(model::DesignTypeNames(13), "横越流堰の水面追跡計算");
}

TEST_F(DesignTypeTest, KindsNineAndTenClearTheOutletsAndCases) {
  vb::ScreenDriver ui;
  // Kind 5 is the control: its counts of 3 and 2 survive, which shows that opening and leaving the
  // screen clears nothing and that the zeros come from choosing 9 or 10.
  for (int k : {9, 10, 5}) {
    Kind() = 1;
    model::PondOutletCount(1, 1) = 3;
    model::PondCaseCount(1, 1) = 2;
    Open(ui, [&](SekkeishuruiForm& f) { ui.Click(f.Command3[k]); });
    EXPECT_EQ(model::PondOutletCount(1, 1), k == 5 ? 3 : 0) << k;
    EXPECT_EQ(model::PondCaseCount(1, 1), k == 5 ? 2 : 0) << k;
  }
}

TEST_F(DesignTypeTest, GuidelineInfiltrationMapsTheMixedKinds) {
  struct Case {
    vb::Integer kind;
    vb::Single version;
    vb::Integer expected;
  };
  // Each even kind falls to the odd one below it, as its button is hidden here. Only kind 8 is
  // shown to depend on the data version: 6.02 gives 7, while 3.53 and 3.5 give 9. Kind 9 stays as
  // it is.
  const Case cases[] = {{2, 6.02f, 1}, {4, 6.02f, 3}, {6, 6.02f, 5}, {8, 6.02f, 7}, {8, 3.53f, 9}, {8, 3.5f, 9}, {9, 6.02f, 9}};
  model::GuidelineInfiltration = 2;
  for (const Case& c : cases) {
    Kind() = c.kind;
    model::PondDataVersion(1, 1) = c.version;
    vb::ScreenDriver ui;
    Open(ui, [&](SekkeishuruiForm& f) {
      for (int k : {2, 4, 6, 8}) EXPECT_FALSE(f.Command3[k].Visible());
      EXPECT_EQ(f.Command3[9].Caption(), "浸透型施設の設計");
      // Button 9 moves up to the row of button 1.
      EXPECT_EQ(f.Command3[9].Top(), f.Command3[1].Top());
      EXPECT_TRUE(f.Frame6.Visible());
      EXPECT_NE(f.Label7.Caption().find("貯留施設の外に浸透施設を設置する場合\r\n"), std::string::npos);
      if (c.kind == 2) ui.SaveScreenshot(f, "sekkeishurui_gi2");
    });
    EXPECT_EQ(Kind(), c.expected) << c.kind << " " << c.version;
    EXPECT_EQ(model::DesignTypeNames(2), "");
  }
}

TEST_F(DesignTypeTest, TwoTankChoiceIsTurnedBackWithItsMessages) {
  model::GuidelineInfiltration = 2;
  struct Case {
    vb::Integer peakCut;
    // This default decides the guideline message: the current guideline value is 2 in all cases,
    // yet a default of 1 still turns the choice back.
    vb::Integer defaultGuideline;
    vb::Integer facilities;  // two-tank facility rows the pond holds (from a data file)
    // Order counts. With both the peak cut and the guideline wrong, two messages come in that
    // order, and the missing facilities are not mentioned; that message appears when the other two
    // conditions hold.
    Lines messages;
    vb::Integer tank;
  };
  // A pond typed in has no two-tank facilities, and no screen gives it any: the choice says
  // where they come from instead of leading to a calculation that refuses.
  const Case cases[] = {
      {0, 2, 1, {}, 2},
      {0, 2, 0, {kTwoTankFromFileMessage}, 1},
      {1, 2, 1, {kTwoTankPeakCutMessage}, 1},
      {0, 1, 1, {kTwoTankGuidelineMessage}, 1},
      {1, 1, 0, {kTwoTankPeakCutMessage, kTwoTankGuidelineMessage}, 1},
  };
  for (const Case& c : cases) {
    model::PeakCutMethod = c.peakCut;
    model::DefaultGuidelineInfiltration = c.defaultGuideline;
    // 0 means no tank kind yet; loading the screen must turn it into 1, the conventional choice.
    model::PondTankKind(1, 1) = 0;
    model::PondTwoTankFacilityCount(1, 1, 1) = c.facilities;
    vb::ScreenDriver ui;
    Open(ui, [&](SekkeishuruiForm& f) {
      EXPECT_EQ(model::PondTankKind(1, 1), 1);
      EXPECT_TRUE(f.Option5.Value());
      ui.Click(f.Option6);
      EXPECT_EQ(model::PondTankKind(1, 1), c.tank);
      EXPECT_EQ(f.Option5.Value(), c.tank == 1);
      // Focus goes on to the next button whether the choice was accepted or turned back.
      EXPECT_TRUE(f.Command21.HasFocus());
    });
    EXPECT_EQ(ui.MessageTexts(), c.messages);
    // One beep goes with each message, so an accepted choice is silent.
    EXPECT_EQ(ui.BeepCount(), static_cast<int>(c.messages.size()));
    for (const auto& m : ui.Messages()) EXPECT_EQ(m.title, vb::App.Title);
  }
}

// The step fixed at 0.1 minute for a two-tank pond goes back when the pond becomes conventional
// again, unless another two-tank pond is left in the network.
TEST_F(DesignTypeTest, BackToConventionalTheFixedStepGoesBack) {
  model::GuidelineInfiltration = 2;
  model::DefaultGuidelineInfiltration = 2;
  // Builds one stage with two ponds, so that pond (1, 2) can be the other two-tank pond. The
  // counts are set before the arrays are dimensioned.
  model::ResetPondGrid();
  model::StageCount = 1;
  model::StagePondCount(1) = 2;
  model::MaxColumns = 2;
  model::DimensionPondArrays();
  model::CurrentStage = model::CurrentColumn = 1;
  for (bool another : {false, true}) {
    SCOPED_TRACE(another);
    model::PondTankKind(1, 1) = 2;
    model::PondTwoTankFacilityCount(1, 1, 1) = 1;
    model::PondTankKind(1, 2) = another ? 2 : 1;
    model::TimeStepMinutes = 5;
    engine::FixTwoTankTimeStep();
    ASSERT_FLOAT_EQ(model::TimeStepMinutes, 0.1f);
    vb::ScreenDriver ui;
    Open(ui, [&](SekkeishuruiForm& f) {
      // A failed assertion here leaves only this callback; Open still closes the screen
      // afterwards.
      ASSERT_TRUE(f.Option6.Value());
      ui.Click(f.Option5);
      EXPECT_EQ(model::PondTankKind(1, 1), 1);
    });
    if (another) {
      EXPECT_FLOAT_EQ(model::TimeStepMinutes, 0.1f);
      EXPECT_TRUE(ui.MessageTexts().empty());
    } else {
      // The step goes 5, then 0.1 when fixed, then back to 5 with one message that names the
      // restored value.
      EXPECT_FLOAT_EQ(model::TimeStepMinutes, 5);
      EXPECT_EQ(ui.MessageTexts(), Lines{"２槽式洪水調節池がなくなったため､計算時間ピッチを5分に戻しました"});
    }
    // The remembered step is global too; clearing it keeps this pass from influencing the next one
    // or a later test.
    engine::TimeStepBeforeTwoTank = 0;
  }
}

// Opening and leaving without a click must keep a stored tank kind of 2, unlike a 0, which becomes
// 1 on loading.
TEST_F(DesignTypeTest, AStoredTwoTankPondOpensOnItsChoice) {
  model::GuidelineInfiltration = 2;
  model::PondTankKind(1, 1) = 2;
  model::PondTwoTankFacilityCount(1, 1, 1) = 1;  // its facilities came with its data file
  model::DefaultGuidelineInfiltration = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](SekkeishuruiForm& f) { EXPECT_TRUE(f.Option6.Value()); });
  EXPECT_EQ(model::PondTankKind(1, 1), 2);
}

TEST_F(DesignTypeTest, NavigationLeadsToTheNextScreens) {
  struct Case {
    vb::Integer mode;
    vb::Integer calcContext;
    vb::Integer gi;
    vb::Integer inflow;
    int button;  // 0 next, 1 previous, 2 start, 3 menu
    const char* next;
    // Expected value of the leaving flag, which starts at 5 in each case, so a 5 here means the
    // button did not write it.
    vb::Integer leaving;
    // Becomes 1 in the two mode 1 cases and stays 0 in the mode 2 cases.
    vb::Integer skip;
  };
  const Case cases[] = {
      {2, 14, 1, 0, 0, "Modelinput", 0, 0},
      {2, 14, 2, 0, 0, "ModelinputUsui", 0, 0},
      {2, 14, 1, 2, 0, "RRLryuiki", 0, 0},
      {1, 0, 2, 0, 0, "Modelinput", 0, 1},  // TARVO2 uses no guideline infiltration
      {2, 14, 1, 0, 1, "ZInput", -1, 0},
      {2, 11, 1, 0, 2, "FileDialog", -1, 0},
      {1, 14, 1, 0, 2, "FileDialog", -1, 1},
      {2, 14, 1, 0, 3, "", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    model::DesignMode = c.mode;
    model::CalcContext = c.calcContext;
    model::GuidelineInfiltration = c.gi;
    model::InflowFormula = c.inflow;
    model::LeavingByButton = 5;
    model::SkipNextRefresh = 0;
    vb::ScreenDriver ui;
    EXPECT_EQ(Leave(ui, c.button), c.next);
    EXPECT_EQ(model::LeavingByButton, c.leaving);
    EXPECT_EQ(model::SkipNextRefresh, c.skip);
    // The screen must be unloaded by every button, including those that open another screen.
    EXPECT_FALSE(Sekkeishurui.Loaded());
  }
}

TEST_F(DesignTypeTest, ALateralOverflowPondKeepsThePlainCatchmentUnderTheModifiedRrlMethod) {
  model::DesignMode = 1;
  model::InflowFormula = 2;
  // With inflow formula 2 the next button normally leads to RRLryuiki, as kind 11 shows; kind 13
  // is the exception and goes to Modelinput.
  for (vb::Integer kind : {13, 11}) {
    vb::ScreenDriver ui;
    ui::LastScreenName.clear();
    ui.OnModal<::ui::ModelinputForm>([&](::ui::ModelinputForm& s) {
      ui::LastScreenName = "Modelinput";
      s.Unload();
    });
    // Both possible screens have a handler, so a wrong turn is recorded and closed and shows up in
    // the name comparison.
    ui.OnModal<tools::RrlRyuikiForm>([&](tools::RrlRyuikiForm& s) {
      ui::LastScreenName = "RRLryuiki";
      s.Unload();
    });
    // The screen makes an unset kind its first one; a lateral-overflow kind comes with the data.
    ui.ShowModal<SekkeishuruiForm>(Sekkeishurui, [&](SekkeishuruiForm& f) {
      Kind() = kind;
      ui.Click(f.Command21);
    });
    EXPECT_EQ(ui::LastScreenName, kind == 13 ? "Modelinput" : "RRLryuiki");
  }
}

TEST_F(DesignTypeTest, ReleasingTheMouseOnAKindMovesTheFocusToNext) {
  vb::ScreenDriver ui;
  Open(ui, [&](SekkeishuruiForm& f) {
    // Focus is first put on the previous button, so finding it on the next button afterwards
    // proves that the click moved it.
    ui.Focus(f.Command20);
    ui.Click(f.Command3[3]);
    EXPECT_TRUE(f.Command21.HasFocus());
    EXPECT_EQ(Kind(), 3);
  });
}

}  // namespace
