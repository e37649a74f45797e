/*
 * Checks the screen where the arrival-time method is chosen: how it opens, which method it
 * preselects, and where its buttons lead. The caller code and calculation context, set as globals
 * before opening, decide the captions and the way back. The chosen option is stored in
 * ArrivalMethod, and the forward button opens the screen belonging to it.
 */
#include "tools/timeshurui.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/tool_records.h"
#include "tools/arrival_time_fixture.h"

namespace {

using arrivaltest::Strings;
using tools::TimeshuruiForm;
using namespace model;

class TimeshuruiTest : public arrivaltest::ArrivalTest {
 protected:
  // Recording starts before the form is shown, so that screens opened by a click in the script end
  // up in shown_.
  void Open(vb::ScreenDriver& ui, const std::function<void(TimeshuruiForm&)>& script) {
    Record(ui);
    ShowAndUnload(ui, tools::Timeshurui, script);
  }
};

TEST_F(TimeshuruiTest, CallerModesDecideCaptionAndButtons) {
  struct Case {
    vb::Integer caller, context;
    const char* caption;
    const char* back;
    bool menu;
  };
  // Caller 3 changes the caption and hides the menu button. With caller 0, the context decides
  // whether the back button returns or leads to the menu.
  const Case cases[] = {{3, 5, "data.trv  集水域", "戻る", false},
                        {0, 5, "洪水到達時間の計算", "戻る", true},
                        {0, 0, "洪水到達時間の計算", "ﾒﾆｭｰ", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + std::string(" ") + c.back);
    ToolCallerCode = c.caller;
    CalcContext = c.context;
    vb::ScreenDriver ui;
    Open(ui, [&](TimeshuruiForm& f) {
      EXPECT_EQ(f.Caption(), c.caption);
      EXPECT_EQ(f.Command20.Caption(), c.back);
      EXPECT_EQ(f.Command4.Visible(), c.menu);
      EXPECT_FALSE(f.Command1.Visible());
      EXPECT_FALSE(f.mnuEdit.Visible());
      EXPECT_EQ(f.Frame1.Caption(), "計算式の種類");
      EXPECT_TRUE(f.Option1.Value());
      if (c.caller == 0 && c.context == 0) vb::ScreenDriver::SaveScreenshot(f, "timeshurui");
    });
  }
}

TEST_F(TimeshuruiTest, RecordIsReadOnlyWhileNoMethodIsSet) {
  // The record of a Rziha calculation.
  ArrivalMethod = 3;
  ArrivalReachCount = 1;
  ArrivalInflowMinutes = 7;
  ArrivalReachLength(1) = 1000;
  ArrivalReachHeight(1) = 10;
  ArrivalReachBasinKind(1) = 2;
  vb::Single own = 0;
  WriteArrivalTimeSection(own);
  // Cleared after the record is written, so that a 7 seen later can only have come from reading it
  // back.
  ArrivalInflowMinutes = 0;
  // A method set (by a project, or earlier in the run): the record is not read.
  ArrivalMethod = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](TimeshuruiForm& f) { EXPECT_TRUE(f.Option2.Value()); });
  EXPECT_EQ(ArrivalInflowMinutes, 0);
  ArrivalMethod = 0;
  Open(ui, [&](TimeshuruiForm& f) { EXPECT_TRUE(f.Option3.Value()); });
  EXPECT_EQ(ArrivalMethod, 3);
  EXPECT_EQ(ArrivalInflowMinutes, 7);
  // No record: method 1.
  std::filesystem::remove(SystemFile("Time.$dt"));
  ArrivalMethod = 0;
  Open(ui, [&](TimeshuruiForm& f) { EXPECT_TRUE(f.Option1.Value()); });
  EXPECT_EQ(ArrivalMethod, 1);
}

TEST_F(TimeshuruiTest, NextOpensTheScreenOfTheMethod) {
  // option, screen
  const std::vector<std::pair<int, const char*>> cases = {
      {1, "Ttokraben"}, {2, "Ttokraben"}, {3, "Truciha"}, {4, "Tdoken"}, {5, "Tkadoya"}};
  for (const auto& [option, screen] : cases) {
    SCOPED_TRACE(screen);
    // The design mode is 1 only for option 2, the one case that expects SkipNextRefresh to end as
    // 1. The 7 set below is neither expected outcome, so a button that left the flag alone would
    // fail.
    DesignMode = option == 2 ? 1 : 2;
    CalcContext = 5;
    SkipNextRefresh = 7;
    vb::ScreenDriver ui;
    Record(ui);
    RecordToolScreens(ui);
    // Shown directly instead of through Open, since the forward button itself unloads the form, as
    // the last check confirms.
    ui.ShowModal<TimeshuruiForm>(tools::Timeshurui, [&](TimeshuruiForm& f) {
      vb::OptionButton* o[] = {&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5};
      // Options are numbered from 1, the array from 0.
      ui.Click(*o[option - 1]);
      ui.Click(f.Command21);
    });
    EXPECT_EQ(ArrivalMethod, option);
    EXPECT_EQ(shown_, (Strings{screen}));
    EXPECT_EQ(SkipNextRefresh, option == 2 ? 1 : 0);
    EXPECT_EQ(SkipResultPreview, 1);
    EXPECT_EQ(LeavingByButton, 0);
    EXPECT_FALSE(tools::Timeshurui.Loaded());
  }
}

TEST_F(TimeshuruiTest, BackGoesToTheCaller) {
  struct Case {
    vb::Integer caller, context, inflow, guideline;
    int button;  // 0 Command20, 1 Command4
    Strings shown;
    vb::Integer leaving, preview, toolCaller;
  };
  // For caller 3 the inflow formula is looked at first: 2 leads to RRLryuiki, while 1 leaves the
  // choice to the guideline setting. With caller 0 no screen is opened, and control just returns.
  const Case cases[] = {
      {3, 0, 1, 1, 0, {"Modelinput"}, 99, 9, 3},     {3, 0, 1, 2, 0, {"ModelinputUsui"}, 99, 9, 3},
      {3, 0, 2, 1, 0, {"RRLryuiki"}, 99, 9, 3},      {0, 5, 1, 1, 0, {}, 99, 0, 0},
      {0, 0, 1, 1, 0, {}, -1, 9, 0},                 {0, 5, 1, 1, 1, {}, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.caller) + " " + std::to_string(c.button));
    ToolCallerCode = c.caller;
    CalcContext = c.context;
    InflowFormula = c.inflow;
    GuidelineInfiltration = c.guideline;
    // 99 and 9 are marker values. A case that expects them back states that this way out must not
    // write the flag, while -1 or 0 means that it must.
    LeavingByButton = 99;
    SkipResultPreview = 9;
    vb::ScreenDriver ui;
    Open(ui, [&](TimeshuruiForm& f) { ui.Click(c.button == 0 ? f.Command20 : f.Command4); });
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(LeavingByButton, c.leaving);
    EXPECT_EQ(SkipResultPreview, c.preview);
    EXPECT_EQ(ToolCallerCode, c.toolCaller);
  }
}

}  // namespace
