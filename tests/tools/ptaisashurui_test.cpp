/*
 * Opens the form modally through a scripted screen driver, once or several times per test, and
 * clicks its buttons as a user would. The form's answers are read back afterwards from global
 * model variables and from shown_, the fixture's list of screens opened next. Because those
 * globals outlive the form, a test can open it again and see what the previous visit left behind.
 */
#include "tools/ptaisashurui.h"

#include <gtest/gtest.h>

#include "tools/sediment_fixture.h"

namespace {

using sedimenttest::Strings;
using tools::PtaisashuruiForm;

class PtaisashuruiTest : public sedimenttest::SedimentTest {
 protected:
  // Hides the base template of the same name, so the call inside has to be qualified with
  // SedimentTest.
  void Open(vb::ScreenDriver& ui, const std::function<void(PtaisashuruiForm&)>& script) {
    SedimentTest::Open<PtaisashuruiForm>(ui, tools::Ptaisashurui, script);
  }
};

TEST_F(PtaisashuruiTest, FirstVisitChoosesTheWorkZoneMethod) {
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisashuruiForm& f) {
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.Option1.Caption(), "工事工区面積により計算する場合");
    EXPECT_EQ(f.Option2.Caption(), "毎年堆積土砂を除去する場合");
    EXPECT_FALSE(f.mnuEdit.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "ptaisashurui");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(model::SedimentCalcType, 1);
  EXPECT_EQ(model::LeavingByButton, 0);
  EXPECT_EQ(shown_, (Strings{"Ptaisakouku"}));
  // Coming back shows the method chosen last.
  Open(ui, [&](PtaisashuruiForm& f) {
    ui.Click(f.Option2);
    ui.Click(f.Command21);
  });
  // Only the second opening counts here: the Ptaisakouku of the first is no longer in shown_.
  EXPECT_EQ(shown_, (Strings{"Ptaisajokyo"}));
  Open(ui, [&](PtaisashuruiForm& f) { EXPECT_TRUE(f.Option2.Value()); });
}

TEST_F(PtaisashuruiTest, ButtonsAndCaptionByRoad) {
  struct Case {
    int caller, context;
    const char* caption;
    const char* back;
    bool startAndMenu;
    Strings backShows;
    int skip, leaving, print;
  } cases[] = {
      {5, 0, "data.trv  調整池", "戻る", false, {"hfv"}, 9, 99, 2},
      {0, 7, "計画堆砂量の計算", "戻る", true, {}, 0, 99, 1},
      {0, 0, "計画堆砂量の計算", "ﾒﾆｰ", true, {}, 9, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller * 10 + c.context);
    model::ToolCallerCode = static_cast<vb::Integer>(c.caller);
    model::CalcContext = static_cast<vb::Integer>(c.context);
    // These start values mark what the button leaves alone: in the first case 9 and 99 come back
    // unchanged and only PrintRequested moves, from 1 to 2.
    model::SkipResultPreview = 9;
    model::LeavingByButton = 99;
    model::PrintRequested = 1;
    vb::ScreenDriver ui;
    Open(ui, [&](PtaisashuruiForm& f) {
      EXPECT_EQ(f.Caption(), c.caption);
      EXPECT_EQ(f.Command20.Caption(), c.back);
      EXPECT_EQ(f.Command1.Visible(), c.startAndMenu);
      EXPECT_EQ(f.Command4.Visible(), c.startAndMenu);
      EXPECT_TRUE(f.Command21.Visible());
      if (c.caller == 5) vb::ScreenDriver::SaveScreenshot(f, "ptaisashurui_hfv");
      ui.Click(f.Command20);
    });
    EXPECT_EQ(shown_, c.backShows);
    EXPECT_EQ(model::SkipResultPreview, c.skip);
    EXPECT_EQ(model::LeavingByButton, c.leaving);
    EXPECT_EQ(model::PrintRequested, c.print);
  }
}

TEST_F(PtaisashuruiTest, MenuAndStartButtonsOfTheMenuRoad) {
  model::CalcContext = 7;
  model::DesignMode = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](PtaisashuruiForm& f) { ui.Click(f.Command4); });
  EXPECT_EQ(model::SkipResultPreview, 0);
  EXPECT_EQ(model::LeavingByButton, -1);
  EXPECT_TRUE(shown_.empty());
  Open(ui, [&](PtaisashuruiForm& f) { ui.Click(f.Command1); });
  EXPECT_EQ(shown_, (Strings{"FileDialog"}));
  EXPECT_EQ(model::SkipResultPreview, 1);
  // Back to 0, since Command1 has just left a 1 that would hide whether Command21 sets it too.
  model::SkipResultPreview = 0;
  Open(ui, [&](PtaisashuruiForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(model::SkipResultPreview, 1);
  EXPECT_EQ(model::SkipNextRefresh, 1);
}

}  // namespace
