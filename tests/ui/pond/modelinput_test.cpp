/*
 * Drives the catchment input screen through a simulated user and checks what it stores, shows,
 * refuses and opens next. A test normally seeds the global model state first, because loading
 * reads it and already corrects some of it, then acts on the form in a script passed to Open or
 * Next, the latter also giving the name of the screen reached. Pond rows count from 1 and grid
 * rows from 0, so grid row 0 shows pond row 1. The model state outlives the form: later openings
 * in the same test start from what earlier ones left, unless the values are seeded again.
 */
#include "ui/pond/modelinput.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/sekkeishurui.h"
#include "model/arrival_formula_state.h"
#include "platform/dialogs/clipboard.h"
#include "ui/pond/catchment_fixture.h"

namespace {

using namespace catchmenttest;
using ::ui::ModelinputForm;

class ModelinputTest : public catchmenttest::CatchmentScreenTest<ModelinputForm> {
 protected:
  ModelinputTest() : CatchmentScreenTest(::ui::Modelinput, 1) {}
  void SetUp() override {
    // The base set-up runs first, so the values written below stand whatever it puts in the model.
    CatchmentScreenTest::SetUp();
    StubbedScreens().insert("Timeshurui");  // the arrival-time tool is followed by name
    // Step and pitch start equal, which makes the pitch a multiple of the step. Tests about other
    // values set them again before they open the screen.
    model::TimeStepMinutes = 5;
    model::PrintPitchMinutes = 5;
    model::WindowCaption = "厳密解法データ入力【流域貯留施設（オンサイト浸透施設）の設計】";
  }
  // Types an entry into a grid cell: the first key opens the cell editor, the rest goes into it.
  static void Edit(vb::ScreenDriver& ui, ModelinputForm& f, long row, long col, const std::string& text,
                   vb::Integer endKey = vb::vbKeyReturn) {
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    // An empty text has no first key to open the editor with, so Backspace opens it and Retype
    // then empties it. The end key still has to store the empty entry.
    if (text.empty()) {
      ui.Press(f.fa, vb::vbKeyBack);  // opens the editor on the cell's text
      ui.Retype(f.Text, "");
    } else {
      // For "2.5" the grid receives "2", which opens the editor and moves the focus there; ".5" is
      // then typed without naming a control, so it lands in the editor.
      ui.Type(f.fa, text.substr(0, 1));
      if (text.size() > 1) ui.Type(text.substr(1));
    }
    // The key goes to whatever has the focus, normally the open editor. Return stores the entry,
    // Escape drops it, and the cell keeps its old value.
    ui.Press(endKey);
  }
  // Presses and releases the left button in the middle of a cell. The row commands rely on this:
  // releasing on grid row 1 sets GridCurrentRow to 2, the pond row that insert and delete then
  // work on.
  static void ReleaseMouseOn(vb::ScreenDriver& ui, ModelinputForm& f, long row, long col) {
    vb::Single x = 0, y = 0;
    f.fa.CellMiddle(row, col, x, y);
    ui.MouseDown(f.fa, vb::vbLeftButton, 0, x, y);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, x, y);
  }
};

// The pond's kind decides the facility type, and with it title, legend and heading colour; the
// infiltration table choice decides separately between the 14-column and the 9-column grid.
// Closing the screen must leave the corrected values in the model, which is why the stored ones
// are checked after Open returns.
TEST_F(ModelinputTest, LoadsInTheLayoutOfTheFacilityType) {
  struct Case {
    vb::Integer kind;
    vb::Integer infilKind;
    vb::Integer facility;
    const char* title;
    const char* legend;
    // 0 stands for the form's own background colour, so the heading must not be highlighted.
    vb::Long facilityHeading;  // colour of the facility headings
    // The class is 1 under facility types 1 and 3, whose legend offers both classes, and 2 under
    // types 2 and 5, whose legend offers only class 2.
    vb::Integer cls;           // row 1's class after loading (stored 0)
  };
  const vb::Long green = vb::RGB(0, 255, 0);
  const Case cases[] = {
      {9, 1, 1, "浸透処理区域の面積･流出係数､浸透量の入力", "流域区分　1-浸透処理区域             2-直接流出域", green, 1},
      {1, 1, 2, "貯留処理区域の面積･流出係数", "流域区分　2-直接流出域", 0, 2},
      {4, 2, 3, "貯留･浸透処理区域の面積･流出係数､浸透量の入力", "流域区分　1-浸透処理区域             2-直接流出域", green, 1},
      {10, 0, 5, "全流出域の面積･流出係数", "流域区分　2-直接流出域", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Kind() = c.kind;
    model::PondInfilTableChoice(1, 1) = c.infilKind;
    // Row 1 is stored without a class so that loading has to choose one; row 2 already has class 2
    // and must keep it in all four layouts.
    Row(1, 0, 1.5, 0.6f);
    Row(2, 2, 0.5, 0.9f);
    // Seeded to tell the types apart: loading under facility types 1 and 5 resets the outlet count
    // and this level to 0, while types 2 and 3 keep 2 and 3.
    model::PondOutletCount(1, 1) = 2;
    model::PondHfvLevel(1, 1, 50) = 3;
    vb::ScreenDriver ui;
    Open(ui, [&](ModelinputForm& f) {
      EXPECT_EQ(model::CurrentFacilityType, c.facility);
      EXPECT_EQ(f.Label1[1].Caption(), c.title);
      EXPECT_EQ(f.Label12.Caption(), c.legend);
      // Only choice 1 selects the wide layout. The last case starts from 0, which gets the narrow
      // layout and is stored as 2.
      const bool unit = c.infilKind == 1;
      EXPECT_EQ(f.fa.Cols(), unit ? 14 : 9);
      EXPECT_EQ(f.fa.Width(), unit ? 11030 : 8340);
      EXPECT_EQ(f.Label16.Visible(), unit);
      EXPECT_EQ(f.Label41.Visible(), !unit);
      vb::Label& heading = unit ? f.Label17 : f.Label42;
      EXPECT_EQ(heading.BackColor(), c.facilityHeading == 0 ? f.BackColor() : c.facilityHeading);
      EXPECT_EQ(f.fa.TextMatrix(9, 0), "10");
      // Grid row 1 is pond row 2, which was seeded; grid row 2 is pond row 3, which was not, so
      // its name is empty.
      EXPECT_EQ(f.fa.TextMatrix(1, 2), "宅地");
      EXPECT_EQ(f.fa.TextMatrix(2, 2), "");
      EXPECT_FALSE(f.Text4.Visible());
      EXPECT_TRUE(f.Option4.Value());
      EXPECT_EQ(f.Caption(), model::WindowCaption);
      EXPECT_EQ(f.Height(), 9720);
      if (c.kind == 9) ui.SaveScreenshot(f, "modelinput_unit_layout");
      if (c.kind == 4) ui.SaveScreenshot(f, "modelinput_volume_layout");
    });
    EXPECT_EQ(model::PondRowDivision(1, 1, 1), c.cls);
    EXPECT_EQ(model::PondRowDivision(1, 1, 2), 2);
    EXPECT_EQ(model::PondInfilTableChoice(1, 1), c.infilKind == 0 ? 2 : c.infilKind);
    const bool cleared = c.facility == 1 || c.facility == 5;
    EXPECT_EQ(model::PondOutletCount(1, 1), cleared ? 0 : 2);
    EXPECT_EQ(model::PondHfvLevel(1, 1, 50), cleared ? 0 : 3);
  }
}


// Opens the screen once per case and enters one value with Return. With a step of 10, an arrival
// time of 5 is too short and 25 leaves a remainder, while 10 and 30 pass. A step of 1.5 divides 30
// exactly but is refused because steps from 1 upwards must be whole; 7 is whole but does not
// divide 30.
TEST_F(ModelinputTest, ConditionFieldsRefuseWithTheirRules) {
  Row(1, 1, 2.0, 0.5f);
  model::TimeStepMinutes = 10;
  struct Case {
    const char* field;  // "Qc", "t", "dt", "p"
    vb::Integer formula;
    const char* entry;
    const char* message;  // "" passes
  };
  const char* multipleT = "洪水到達時間(t)は\r\nΔtより大きく、Δtで割切れる値を入力のこと";
  const Case cases[] = {
      {"Qc", 0, "-0.001", "Qc≧0の範囲の数値を入力のこと"},
      {"Qc", 0, "", ""},
      {"t", 0, "5", multipleT},
      {"t", 0, "10", ""},
      {"t", 0, "25", multipleT},
      {"t", 0, "30", ""},
      {"t", 0, "0", "(t)は\r\n０より大きい整数値を入力のこと"},
      {"t", 1, "15", "(t)は\r\n10分､20分､30分､40分､50分､60分の中から選択のこと"},
      {"t", 1, "40", ""},
      {"dt", 0, "0.25", "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと"},
      {"dt", 0, "1.5", "(Δt)は\r\n1以上の場合は整数値を入力のこと"},
      {"dt", 0, "0.05", "Δt≧0.1の値を入力のこと"},
      {"dt", 0, "7", "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと"},
      {"dt", 0, "5", ""},
      {"p", 0, "4", "印刷ピッチは\r\n洪水到達時間(t)が割切れ\r\nかつΔtが割切れる値を入力のこと"},
      {"p", 0, "15", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.entry);
    model::InflowFormula = c.formula;
    // The pitch cases need a step of 5: 15 is then three steps and divides the arrival time of 30
    // twice, whereas with a step of 10 it would not be a multiple.
    model::TimeStepMinutes = std::string(c.field) == "p" ? 5 : 10;
    model::PondArrivalTime(1, 1) = 30;
    vb::ScreenDriver ui;
    Open(ui, [&](ModelinputForm& f) {
      const std::string field = c.field;
      // The step and pitch fields are hidden after loading; choosing Option3 shows them so that
      // they can take the focus.
      if (field == "dt" || field == "p") ui.Click(f.Option3);
      vb::TextBox& box = field == "Qc" ? f.Text2 : field == "t" ? f.Text3 : field == "dt" ? f.Text4 : f.Text5;
      ui.Focus(box);
      // Drops what was recorded so far, so the messages and the beep counted below come from this
      // entry alone.
      ui.ClearRecord();
      ui.Retype(box, c.entry);
      ui.Press(vb::vbKeyReturn);
      const Strings expected = *c.message ? Strings{c.message} : Strings{};
      EXPECT_EQ(ui.MessageTexts(), expected);
      // A refused entry holds the cursor in its field, while an accepted one lets Return move on.
      EXPECT_EQ(box.HasFocus(), *c.message != 0);
      if (*c.message) {
        EXPECT_EQ(ui.BeepCount(), 1);
        EXPECT_NE(ui.Messages()[0].title, "ﾒｯｾｰｼﾞ");
      }
      ui.ClearRecord();
      ui.Focus(f.fa);  // the value that was refused stays stored
    });
  }
  // The last case entered 15 and passed, so that value must still be stored once its screen has
  // closed.
  EXPECT_EQ(model::PrintPitchMinutes, 15);
}

// Leaving the step field by moving the focus, without Return, also stores the entry. A step of 2
// is above the pitch of 1, so the pitch is raised to 2; both the label and the field then show the
// step through the same one-decimal mask.
TEST_F(ModelinputTest, LeavingTheStepFieldRaisesThePitchAndShowsTheStep) {
  Row(1, 1, 2.0, 0.5f);
  model::PrintPitchMinutes = 1;
  model::TimeStepMinutes = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    ui.Click(f.Option3);
    EXPECT_TRUE(f.Text4.Visible());
    ui.Focus(f.Text4);
    ui.Retype(f.Text4, "2");
    ui.Focus(f.Text2);
    EXPECT_EQ(model::PrintPitchMinutes, 2);
    EXPECT_EQ(f.Label50.Caption(), "  2.0");
    EXPECT_EQ(f.Text4.Text(), "  2.0");
    ui.SaveScreenshot(f, "modelinput_step_section");
    ui.Click(f.Option4);
    EXPECT_FALSE(f.Text5.Visible());
  });
}

// The count stops at row 3, which has no runoff coefficient. Row 4 is complete but lies below the
// gap, so it is not counted and its area is cleared, leaving 1.0 + 1.0 = 2.0. The rows are seeded
// once, so cases after the first run on rows already tidied.
TEST_F(ModelinputTest, NextScreenTidiesTheRowsChecksAndGoesOn) {
  Row(1, 1, 1.0, 0.5f);
  Row(2, 2, 1.0, 0.5f);
  Row(3, 1, 1.0, 0);
  Row(4, 1, 5.0, 0.5f);
  model::TimeStepMinutes = 5;
  model::PondArrivalTime(1, 1) = 30;
  struct Case {
    float pitch;
    const char* next;
  };
  // With a step of 5 and an arrival time of 30, the pitch must be a multiple of 5 and divide 30. 4
  // fails both, 20 is four steps but does not divide 30, and 60 is longer than the arrival time.
  const Case cases[] = {{5, "Kouujoken"}, {10, "Kouujoken"}, {15, "Kouujoken"}, {30, "Kouujoken"},
                        {4, ""},          {20, ""},          {60, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    model::PrintPitchMinutes = c.pitch;
    vb::ScreenDriver ui;
    // Set after loading, which raises a pitch below Δt to Δt; the field stores what it refuses.
    EXPECT_EQ(Next(ui,
                   [&](ModelinputForm& f) {
                     model::PrintPitchMinutes = c.pitch;
                     ui.Click(f.Command21);
                   }),
              c.next);
    if (!*c.next) {
      EXPECT_EQ(ui.MessageTexts(), Strings{"印刷ピッチは\r\n洪水到達時間(t)が割切れ\r\nかつΔtが割切れる値を入力のこと"});
      EXPECT_EQ(model::LeavingByButton, -1);  // left by the menu button
    } else {
      EXPECT_EQ(model::LeavingByButton, 0);
    }
    // These hold after each case, whether the pitch was accepted or refused.
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 2);
    EXPECT_EQ(model::PondRowArea(1, 1, 4), 0);
    EXPECT_DOUBLE_EQ(model::PondCatchmentArea(1, 1), 2.0);  // rows 1 and 2 only
  }
}

// The values go straight into the model, past the fields and their checks, so the button for the
// next screen has to find them itself. It stops at the first broken rule with one message and one
// beep, and the screen stays.
TEST_F(ModelinputTest, NextScreenRepeatsTheFieldRules) {
  Row(1, 1, 1.0, 0.5f);
  struct Case {
    float qc, t, dt;
    vb::Integer formula;
    const char* message;
  };
  // Each entry but the last breaks a single rule: 15 is a multiple of 5 yet not in the list that
  // formula 1 allows, and 2.5 divides 30 twelve times yet is not whole. The last breaks two, to
  // show which is reported.
  const Case cases[] = {
      {-1, 30, 5, 0, "Qc≧0の範囲の数値を入力のこと"},
      {0, 15, 5, 1, "(t)は\r\n10分､20分､30分､40分､50分､60分の中から選択のこと"},
      {0, 0, 5, 0, "(t)は\r\n０より大きい整数値を入力のこと"},
      {0, 30, 0.25f, 0, "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと"},
      {0, 30, 2.5f, 0, "(Δt)は\r\n1以上の場合は整数値を入力のこと"},
      {0, 30, 0.05f, 0, "Δt≧0.1の値を入力のこと"},
      {0, 7, 5, 0, "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと"},
      {-1, 30, 0.05f, 0, "Δt≧0.1の値を入力のこと"},  // the step's own checks come first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    model::PondAllowableDischarge(1, 1) = c.qc;
    model::PondArrivalTime(1, 1) = c.t;
    model::TimeStepMinutes = c.dt;
    // The pitch follows the step, so it is a multiple of it in each case and the pitch rule does
    // not get in the way.
    model::PrintPitchMinutes = c.dt;
    model::InflowFormula = c.formula;
    vb::ScreenDriver ui;
    EXPECT_EQ(Next(ui, [&](ModelinputForm& f) { ui.Click(f.Command21); }), "");
    EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
    EXPECT_EQ(ui.BeepCount(), 1);
  }
}

// An arrival time of 7 with a step of 5 is refused when the pond has catchment rows. With a row
// count of 0 the same values let the screen go on.
TEST_F(ModelinputTest, ThePondWithoutCatchmentSkipsTheArrivalChecks) {
  model::PondCatchmentRowCount(1, 1) = 0;
  model::PondArrivalTime(1, 1) = 7;
  model::TimeStepMinutes = 5;
  model::PrintPitchMinutes = 5;
  vb::ScreenDriver ui;
  EXPECT_EQ(Next(ui, [&](ModelinputForm& f) { ui.Click(f.Command21); }), "Kouujoken");
  EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 0);
}

// Checks where each button leads and which flags it leaves for the next screen. The next button
// depends on design mode and kind: in mode 1, kinds 11 and 12 go to the lateral-overflow screen
// and kind 9 does not. The start button depends on mode and calculation context: only mode 2 with
// context 14 reaches ZInput here.
TEST_F(ModelinputTest, RoadsOfBothModes) {
  struct Case {
    vb::Integer mode, calcContext, kind;
    int button;  // 0 next, 1 start, 2 menu, 3 arrival tool
    const char* next;
    vb::Integer leaving, skip;
  };
  const Case cases[] = {
      {2, 14, 11, 0, "Kouujoken", 0, 0},  {1, 0, 11, 0, "Tarvo2Iryuryo", 0, 1},
      {1, 0, 12, 0, "Tarvo2Iryuryo", 0, 1}, {1, 0, 9, 0, "Kouujoken", 0, 1},
      {2, 14, 9, 1, "ZInput", -1, 0},     {2, 11, 9, 1, "FileDialog", -1, 0},
      {1, 14, 9, 1, "FileDialog", -1, 1}, {2, 14, 9, 2, "", -1, 0},
      {1, 0, 9, 2, "", -1, 0},            {2, 14, 9, 3, "Timeshurui", 5, 0},
      {1, 0, 9, 3, "Timeshurui", 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.button) + " " + c.next);
    model::DesignMode = c.mode;
    model::CalcContext = c.calcContext;
    Kind() = c.kind;
    // Kind 12 does not set the facility type itself but keeps the one it finds, so a definite
    // value is needed here.
    model::CurrentFacilityType = 2;
    // 5 is a marker: next writes 0, start and menu write -1, and the arrival tool must leave the 5
    // untouched.
    model::LeavingByButton = 5;
    model::SkipNextRefresh = 0;
    model::ToolCallerCode = 0;
    Row(1, 2, 1.0, 0.5f);
    vb::ScreenDriver ui;
    const std::string next = Next(ui, [&](ModelinputForm& f) {
      // The order must match the button codes in the case table, as the code is used as the index.
      vb::CommandButton* b[] = {&f.Command21, &f.Command1, &f.Command4, &f.Command3};
      ui.Click(*b[c.button]);
    });
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(model::LeavingByButton, c.leaving);
    EXPECT_EQ(model::SkipNextRefresh, c.skip);
    EXPECT_EQ(model::ToolCallerCode, c.button == 3 ? 3 : 0);
    // Whichever button was used, the form must be unloaded; otherwise the next case would meet a
    // loaded form instead of loading the newly seeded values.
    EXPECT_FALSE(::ui::Modelinput.Loaded());
  }
}

TEST_F(ModelinputTest, PreviousGoesBackToTheDesignTypeScreen) {
  bool shown = false;
  vb::ScreenDriver ui;
  ui.OnModal<app::SekkeishuruiForm>([&](app::SekkeishuruiForm& s) {
    shown = true;
    ui.Click(s.Command4);
  });
  Open(ui, [&](ModelinputForm& f) { ui.Click(f.Command20); });
  EXPECT_TRUE(shown);
  EXPECT_EQ(model::LeavingByButton, -1);
}

// The tool's result is taken over only when the pond has no arrival time yet: 23.6 is rounded to
// 24 and the step becomes 24 too. With 30 already stored, 30 and the step of 5 stay and only the
// label shows 23.6. A result of 0 changes neither and hides the label.
TEST_F(ModelinputTest, ArrivalToolResultIsTakenOverOnTheReturn) {
  struct Case {
    vb::Integer method;
    float result;
    float pondTime;
    float expectedTime, expectedStep;
    const char* label;  // "" hidden
  };
  const Case cases[] = {
      {1, 23.6f, 0, 24, 24, " 23.6(分)"},
      {5, 12.4f, 0, 12, 12, " 12.4(分)"},
      {1, 23.6f, 30, 30, 5, " 23.6(分)"},
      {1, 0, 0, 0, 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    model::PondArrivalTime(1, 1) = c.pondTime;
    model::TimeStepMinutes = 5;
    // A pitch of 0 lies below any step, so it must end up equal to the step: 24, 12 or 5 in these
    // cases.
    model::PrintPitchMinutes = 0;
    model::ArrivalMethod = 0;
    model::ArrivalTimeMinutes = 0;
    int opened = 0;
    vb::ScreenDriver ui;
    // The arrival-time tool returns by showing the catchment screen again.
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      EXPECT_EQ(ui::LastScreenName, "Timeshurui");
      EXPECT_EQ(model::ToolCallerCode, 3);
      model::ArrivalMethod = c.method;
      // Method 5 keeps its result elsewhere, in an array indexed by the round, with a divisor.
      // Round 2 and divisor 1 make 12.4 arrive unchanged.
      if (c.method == 5) {
        model::ArrivalKadoyaRound = 2;
        model::ArrivalKadoyaTimeDivisor = 1;
        model::ArrivalKadoyaTp(2) = c.result;
      } else {
        model::ArrivalTimeMinutes = c.result;
      }
      s.Unload();
      ::ui::Modelinput->Show(vb::vbModal);
    });
    ui.OnModal<ModelinputForm>([&](ModelinputForm& f) {
      // The same handler serves both openings: the first only starts the tool and must return at
      // once, the second checks the result and leaves by the menu button.
      if (++opened == 1) {
        ui.Click(f.Command3);
        return;
      }
      EXPECT_EQ(f.Label34[1].Visible(), *c.label != 0);
      if (*c.label) {
        EXPECT_EQ(f.Label34[1].Caption(), c.label);
      }
      ui.Click(f.Command4);
    });
    ::ui::Modelinput->Show(vb::vbModal);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(model::PondArrivalTime(1, 1), c.expectedTime);
    EXPECT_EQ(model::TimeStepMinutes, c.expectedStep);
    EXPECT_EQ(model::PrintPitchMinutes, c.expectedStep);
    // The caller code was 3 while the tool was open and must be reset on the return.
    EXPECT_EQ(model::ToolCallerCode, 0);
  }
}

// The three openings build on each other's settings. With the general method at 0 the frame is
// hidden and the pond's own method is changed from 1 to 2. With it at 1 the frame appears and the
// pond's choice is kept.
TEST_F(ModelinputTest, PeakCutFrameAndNotesFollowTheSettings) {
  model::PeakCutMethod = 0;
  model::PondPeakCutMethod(1, 1) = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) { EXPECT_FALSE(f.Frame5.Visible()); });
  EXPECT_EQ(model::PondPeakCutMethod(1, 1), 2);
  model::PeakCutMethod = 1;
  // Seeded again because the first opening has just changed it to 2.
  model::PondPeakCutMethod(1, 1) = 1;
  model::DesignMode = 1;
  model::StageCount = 2;
  Open(ui, [&](ModelinputForm& f) {
    EXPECT_TRUE(f.Frame5.Visible());
    EXPECT_TRUE(f.Option9.Value());
    EXPECT_FALSE(f.Command5.Visible());
    EXPECT_FALSE(f.Label54.Visible());  // first stage
    EXPECT_TRUE(ui.MessageTexts().empty());
  });
  // Under the settings now in force, loading replaces this 100 by 0, both in the field and in the
  // model. Formula 1 also brings up the note listing the arrival times it accepts.
  model::PondAllowableDischarge(1, 1) = 100;
  model::InflowFormula = 1;
  Open(ui, [&](ModelinputForm& f) {
    EXPECT_EQ(f.Text2.Text(), "  0.0000");
    EXPECT_TRUE(f.Label55.Visible());
    EXPECT_EQ(f.Label55.Caption(), "10分､20分､30分､40分､50分､60分のみ入力可");
  });
  EXPECT_EQ(model::PondAllowableDischarge(1, 1), 0);
}


// Follows an entry from the editor into the model, back into the cell through its mask and on into
// the totals. The same form is used throughout, so the area of 2.5 entered first is what the
// refused entries must leave alone.
TEST_F(ModelinputTest, CellEditsAreStoredShownThroughTheirMasksAndRecomputed) {
  Row(1, 1, 1.0, 0.5f);
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    Edit(ui, f, 0, 3, "2.5");
    EXPECT_EQ(model::PondRowArea(1, 1, 1), 2.5);
    EXPECT_EQ(f.fa.TextMatrix(0, 3), "  2.5000");
    EXPECT_EQ(f.fa.Col(), 4);
    EXPECT_EQ(f.Label6[0].Caption(), "  2.5000");
    // Storing an area marks the area totals as out of date, although the label beside the grid has
    // already been refreshed.
    EXPECT_EQ(model::AreaTotalsValid, 0);
    EXPECT_EQ(model::GridCurrentRow, 1);
    Edit(ui, f, 0, 5, "12");
    EXPECT_EQ(model::PondRowMasuUnitInfil(1, 1, 1), 12);
    EXPECT_EQ(f.fa.TextMatrix(0, 5), "  12.000");
    Edit(ui, f, 0, 6, "100");
    // The product of the two cells just entered: 12 × 100 = 1200.
    EXPECT_EQ(f.Label8[1].Caption(), " Q･N=  1200.000");
    // Letters, a text that is not one number (a row pasted into the editor), a negative number, a
    // runoff coefficient above 1 and a number no cell can show are refused; the value stays.
    const struct {
      long col;
      const char* text;
      const char* message;
    } refused[] = {{4, "abc", "流出係数は\r\n数値を入力のこと"},
                   {4, "0.8\t0.6", "流出係数は\r\n数値を入力のこと"},
                   {5, "12ab", "数値を入力のこと"},
                   {4, "-0.5", "流出係数は\r\n０以上の数値を入力のこと"},
                   {4, "1.5", "流出係数は\r\n0～1の数値を入力のこと"},
                   {4, "1e60", "流出係数は\r\n0～1の数値を入力のこと"},
                   {3, "-2", "０以上の数値を入力のこと"},
                   {3, "1e39", "999.9999以下の数値を入力のこと"},
                   {3, "1e30", "999.9999以下の数値を入力のこと"}};
    // The two large areas differ in kind: 1e39 is beyond the range of a 32-bit float and 1e30 is
    // within it, yet both get the cell's own limit as message. "-0.5" gets the message for
    // negative numbers, not the one for the range 0 to 1.
    for (const auto& r : refused) {
      SCOPED_TRACE(r.text);
      ui.ClearRecord();
      Edit(ui, f, 0, r.col, r.text);
      EXPECT_EQ(ui.MessageTexts(), Strings{r.message});
      EXPECT_FLOAT_EQ(model::PondRowRunoffCoef(1, 1, 1), 0.5f);
      EXPECT_EQ(model::PondRowArea(1, 1, 1), 2.5);
      EXPECT_EQ(f.fa.TextMatrix(0, 3), "  2.5000");
    }
    ui.ClearRecord();
    Edit(ui, f, 0, 4, "0.8");
    Edit(ui, f, 2, 2, "");
    // An emptied name is stored as a default made from the row number. The row has no area or
    // coefficient, so its cell stays blank instead of showing that default.
    EXPECT_EQ(model::PondLandUseName(1, 1, 3), "区域-3");
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "");
    f.fa.Select(0, 2);
    ui.Focus(f.fa);
    ui.Press(f.fa, vb::vbKeyReturn);  // Enter on the grid opens the editor on the cell's text
    EXPECT_TRUE(f.Text.Visible());
    EXPECT_EQ(f.Text.Text(), "宅地");
    // Closes the editor without storing, so that the next edit starts from the grid.
    ui.Press(vb::vbKeyEscape);
    Edit(ui, f, 0, 3, "9", vb::vbKeyEscape);
    EXPECT_EQ(model::PondRowArea(1, 1, 1), 2.5);
    EXPECT_EQ(f.fa.TextMatrix(0, 3), "  2.5000");
    ui.SaveScreenshot(f, "modelinput_edited");
  });
}

TEST_F(ModelinputTest, ClassEntriesFollowTheFacilityType) {
  struct Case {
    vb::Integer kind;
    const char* entry;
    vb::Integer stored;
  };
  // A class the rule cannot make 1 or 2, or no whole number at all, is refused: the row keeps 1.
  const Case cases[] = {{1, "1", 2}, {10, "1", 2}, {9, "0", 2}, {9, "", 2}, {9, "3", 1}, {9, "1", 1},
                        {9, "1.5", 2}, {9, "2.5", 2}, {9, "99999", 1}, {9, "x", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.entry);
    Kind() = c.kind;
    // Seeded for each case, because earlier cases leave the row with class 2.
    Row(1, 1, 1.0, 0.5f);
    vb::ScreenDriver ui;
    Open(ui, [&](ModelinputForm& f) {
      Edit(ui, f, 0, 1, c.entry);
      EXPECT_EQ(model::PondRowDivision(1, 1, 1), c.stored);
      EXPECT_EQ(f.fa.TextMatrix(0, 1), std::to_string(c.stored));
      // The facility heading is highlighted only while the row has class 1.
      EXPECT_EQ(f.Label17.BackColor(), c.stored == 2 ? f.BackColor() : vb::RGB(0, 255, 0));
    });
  }
}

// A direct-runoff row holds no facility values: the totals clear them, on loading and when a row
// becomes one, and its cells show them cleared rather than what the row held before.
TEST_F(ModelinputTest, ADirectRunoffRowShowsItsFacilityValuesCleared) {
  // Kind 1 turns the row into class 2 while loading, so its values are gone at once. Kind 9 keeps
  // class 1, shows the count of 3 and clears it only when the class is edited to 2.
  for (const vb::Integer kind : {1, 9}) {
    SCOPED_TRACE(kind);
    Kind() = kind;
    Row(1, 1, 1.0, 0.5f);
    // Choice 1 selects the wide layout, where column 6 is the count checked below.
    model::PondInfilTableChoice(1, 1) = 1;
    model::PondRowMasuUnitInfil(1, 1, 1) = 12;
    model::PondRowMasuCount(1, 1, 1) = 3;
    vb::ScreenDriver ui;
    Open(ui, [&](ModelinputForm& f) {
      if (kind == 9) {
        EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 6)), "3");
        Edit(ui, f, 0, 1, "2");
      }
      EXPECT_EQ(model::PondRowMasuCount(1, 1, 1), 0);
      EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 6)), "0");
    });
  }
}

// Return moves right to the last input column the row's class allows, then to column 1 of the next
// row. That column is 4 for the class 2 row and 13 for the class 1 row.
TEST_F(ModelinputTest, EnterWalksTheInputColumnsOfTheRow) {
  Row(1, 2, 1.0, 0.5f);
  Row(2, 1, 1.0, 0.5f);
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    Edit(ui, f, 0, 4, "0.6");  // direct-runoff row: column 4 is its last
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    Edit(ui, f, 0, 5, "1");  // past the limit: the cursor stays
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 5);
    Edit(ui, f, 1, 12, "0.5");
    EXPECT_EQ(f.fa.Col(), 13);
    Edit(ui, f, 1, 13, "40");
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 1);
    Edit(ui, f, 9, 13, "1");  // the last row: nowhere to go
    EXPECT_EQ(f.fa.Row(), 9);
    // The row commands still act on the row of the stored cell until the grid is used again.
    EXPECT_EQ(model::GridCurrentRow, 10);
  });
}

// Insert puts an empty row at the chosen row and pushes the rest down; delete pulls the rows below
// up. A, B, C becomes A, empty, B, C and, after pond row 3 is deleted, A, empty, C.
TEST_F(ModelinputTest, RowsAreInsertedAndDeletedAtTheCursorRow) {
  Row(1, 1, 1.0, 0.5f, "A");
  Row(2, 1, 2.0, 0.5f, "B");
  Row(3, 1, 3.0, 0.5f, "C");
  model::GridCurrentRow = 3;  // left by another screen: not used
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    EXPECT_EQ(model::GridCurrentRow, 0);
    ReleaseMouseOn(ui, f, 1, 2);
    EXPECT_EQ(model::GridCurrentRow, 2);
    ui.Click(f.Command8);
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 4);
    EXPECT_EQ(model::PondLandUseName(1, 1, 2), "");
    EXPECT_EQ(model::PondLandUseName(1, 1, 3), "B");
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "B");
    EXPECT_EQ(f.fa.TextMatrix(3, 2), "C");
    EXPECT_TRUE(f.fa.HasFocus());
    ReleaseMouseOn(ui, f, 2, 2);
    ui.Click(f.Command9);
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 3);
    EXPECT_EQ(model::PondLandUseName(1, 1, 3), "C");
    EXPECT_EQ(f.fa.TextMatrix(3, 2), "");
    // Grid row 5 is pond row 6, an empty row below the three counted ones, so deleting it leaves
    // the count at 3.
    ReleaseMouseOn(ui, f, 5, 2);  // below the table: nothing
    ui.Click(f.Command9);
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 3);
  });
  // Fills all ten rows, so an insert has no room and must be refused before anything moves.
  for (long r = 1; r <= 10; ++r) Row(r, 1, 1.0, 0.5f);
  Open(ui, [&](ModelinputForm& f) {
    ui.ClearRecord();
    ui.Click(f.Command8);
    EXPECT_EQ(ui.MessageTexts(), Strings{"流域は10行までです\r\nこれ以上行を追加できません"});
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 10);
  });
}

// A row with its area and runoff coefficient that the totals leave out says why, once the cell that
// decides it is stored; a complete row below the counted ones says which row stops the count.
TEST_F(ModelinputTest, ARowTheTotalsCannotCountSaysWhy) {
  const struct {
    const char* name;
    // Grid row 1 is pond row 2, the number its message gives. In the second case pond row 3 is
    // typed while row 2 is still empty, so the message names both; only in the third is 0.7 added
    // to 1.0.
    long row;          // grid row typed: name, area, coefficient, and the class unless 0
    const char* cls;   // "" leaves the class cell untouched
    Strings said;
    const char* total;
  } cases[] = {
      {"no class", 1, "", {"2行目は流域区分が未入力のため計に含まれません\r\n流域区分は1か2を入力のこと"}, "1.0000"},
      {"below a row not filled in", 2, "1",
       {"3行目は2行目が未完成のため計に含まれません\r\n2行目の流域区分､面積､流出係数を入力のこと"}, "1.0000"},
      {"counted", 1, "1", {}, "1.7000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All ten rows are set again, since the previous case left its typed row in the model.
    Row(1, 1, 1.0, 0.5f, "A");
    for (long r = 2; r <= 10; ++r) Row(r, 0, 0, 0, "");
    model::PondCatchmentRowCount(1, 1) = 1;
    vb::ScreenDriver ui;
    Open(ui, [&](ModelinputForm& f) {
      ui.ClearRecord();
      if (*c.cls) Edit(ui, f, c.row, 1, c.cls);
      Edit(ui, f, c.row, 2, "B");
      Edit(ui, f, c.row, 3, "0.7");
      Edit(ui, f, c.row, 4, "0.5");
      // Up to four cells are stored, but the explanation must come only once, not again for each
      // cell.
      EXPECT_EQ(ui.MessageTexts(), c.said);
      EXPECT_EQ(vb::Trim(f.Label6[2].Caption()), c.total);
      EXPECT_EQ(f.fa.TextMatrix(c.row, 2), "B");
    });
  }
}

// The row commands act on the cursor's row whenever it is a row of the grid, counted or not: rows
// typed without a class are deleted and moved like any other.
TEST_F(ModelinputTest, RowCommandsActOnRowsTheTotalsDoNotCount) {
  for (long r = 1; r <= 10; ++r) Row(r, 0, 0, 0, "");
  model::PondCatchmentRowCount(1, 1) = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    const char* names[] = {"A", "B", "C"};
    for (long r = 0; r < 3; ++r) {
      Edit(ui, f, r, 2, names[r]);
      Edit(ui, f, r, 3, std::to_string(r + 1));
      Edit(ui, f, r, 4, "0.5");
    }
    // The screen gives the first row its class; the rows below have none.
    ASSERT_EQ(model::PondCatchmentRowCount(1, 1), 1);
    // One message each for B and C, which have no class; A is counted and causes none.
    EXPECT_EQ(ui.MessageTexts().size(), 2u);
    EXPECT_EQ(vb::Trim(f.Label6[2].Caption()), "1.0000");
    ReleaseMouseOn(ui, f, 1, 2);
    ui.Click(f.Command9);
    // B was deleted, so C moves up with its area of 3 although neither row was counted.
    EXPECT_EQ(model::PondLandUseName(1, 1, 2), "C");
    EXPECT_EQ(model::PondRowArea(1, 1, 2), 3);
    EXPECT_EQ(model::PondLandUseName(1, 1, 3), "");
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "C");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(1, 3)), "3.0000");
    EXPECT_EQ(f.fa.TextMatrix(1, 1), "") << "C's class, not entered, moved up empty (it showed 0)";
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 1)), "1");
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "");
    // No new click is needed: the chosen row is still pond row 2, which now holds C, so this
    // deletes C.
    ui.Click(f.Command9);  // the same row again
    EXPECT_EQ(model::PondLandUseName(1, 1, 2), "");
    EXPECT_EQ(model::PondRowArea(1, 1, 2), 0);
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "");
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "A");
    ReleaseMouseOn(ui, f, 0, 2);
    ui.Click(f.Command8);
    EXPECT_EQ(model::PondLandUseName(1, 1, 1), "");
    EXPECT_EQ(model::PondLandUseName(1, 1, 2), "A");
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "A");
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "");
    // A has moved to row 2, and the count grows from 1 to 2 to keep it included.
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 2);
    EXPECT_TRUE(f.fa.HasFocus());
  });
  // A row typed in the last row fills the table: nothing is pushed off it.
  for (long r = 1; r <= 10; ++r) Row(r, 0, 0, 0, "");
  // The count is 0, yet the insert below must be refused: what decides is that pond row 10 holds
  // something, which moving down would lose.
  model::PondCatchmentRowCount(1, 1) = 0;
  Open(ui, [&](ModelinputForm& f) {
    Edit(ui, f, 9, 2, "Z");
    ReleaseMouseOn(ui, f, 2, 2);
    // Drops anything recorded while Z was typed, so that only the answer to the insert is
    // compared.
    ui.ClearRecord();
    ui.Click(f.Command8);
    EXPECT_EQ(ui.MessageTexts(), Strings{"流域は10行までです\r\nこれ以上行を追加できません"});
    EXPECT_EQ(model::PondLandUseName(1, 1, 10), "Z");
  });
}

// Clearing empties the cells and marks the totals as out of date but leaves count and labels
// alone. The next button recomputes them, finds no rows and goes on with a count and area of 0.
TEST_F(ModelinputTest, ClearingKeepsTheRowCountAndTheNextScreenRecomputes) {
  Row(1, 1, 1.0, 0.5f);
  Row(2, 1, 1.0, 0.5f);
  vb::ScreenDriver ui;
  const std::string next = Next(ui, [&](ModelinputForm& f) {
    ui.Click(f.Command10);
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "");
    EXPECT_EQ(f.fa.TextMatrix(9, 0), "10");
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 2);
    EXPECT_EQ(model::AreaTotalsValid, 0);
    EXPECT_EQ(f.Label6[2].Caption(), "  2.0000");  // the labels wait for the next run
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Kouujoken");
  EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 0);
  EXPECT_EQ(model::PondCatchmentArea(1, 1), 0);
}

// A row copied from the grid and pasted into one cell's open editor (Ctrl+V) is no number: the
// cell refuses it and keeps its value, nothing of the row goes in.
TEST_F(ModelinputTest, ARowPastedIntoOneCellsEditorIsRefused) {
  Row(1, 1, 1.8, 0.6f, "A");
  Row(2, 1, 2.0, 0.5f, "B");
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    f.fa.Select(0, 3, 0, 4);
    // The menu choice has to be prepared before the right click that opens the menu.
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    // The tab between the two copied cells is what makes the text no single number; without it the
    // paste would prove nothing.
    ASSERT_NE(vb::Clipboard.GetText().find('\t'), std::string::npos);
    f.fa.Select(1, 3);
    ui.Focus(f.fa);
    ui.Press(f.fa, vb::vbKeyBack);  // opens the editor on the cell's text
    ASSERT_TRUE(f.Text.Visible());
    ui.Retype(f.Text, "");
    // The letter key codes run in alphabetical order, so adding the distance from A to V gives the
    // V key.
    ui.Press(f.Text, vb::vbKeyA + ('V' - 'A'), vb::vbCtrlMask);
    ui.ClearRecord();
    ui.Press(f.Text, vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts(), Strings{"数値を入力のこと"});
    EXPECT_EQ(model::PondRowArea(1, 1, 2), 2.0);
    EXPECT_FLOAT_EQ(model::PondRowRunoffCoef(1, 1, 2), 0.5f);
    EXPECT_EQ(vb::Val(f.fa.TextMatrix(1, 3)), 2.0);
  });
}

// One form is used for the whole sequence, so each step works on what the steps before left in the
// grid. Copy takes the text as shown, masks included, with tabs between cells and a line break
// after each row, the last one too.
TEST_F(ModelinputTest, ClipboardCutCopyPaste) {
  Row(1, 1, 1.0, 0.5f, "A");
  Row(2, 1, 2.0, 0.5f, "B");
  Row(3, 1, 3.0, 0.5f, "C");
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    f.fa.Select(0, 2, 1, 4);
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    EXPECT_EQ(vb::Clipboard.GetText(), "A\t" + f.fa.TextMatrix(0, 3) + "\t" + f.fa.TextMatrix(0, 4) + "\r\nB\t" +
                                           f.fa.TextMatrix(1, 3) + "\t" + f.fa.TextMatrix(1, 4) + "\r\n");
    ui.DismissPopup();
    ui.RightClick(f.fa);  // nothing chosen: nothing happens
    f.fa.Select(2, 2);
    ui.ChoosePopup("切り取り(&T)");
    ui.RightClick(f.fa);
    EXPECT_EQ(model::PondLandUseName(1, 1, 3), "区域-3");
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "区域-3");  // row 3 is complete, so the refill shows it
    EXPECT_EQ(model::AreaTotalsValid, 0);
    f.fa.Select(2, 1);
    ui.ChoosePopup("切り取り(&T)");
    ui.RightClick(f.fa);
    EXPECT_EQ(model::PondRowDivision(1, 1, 3), 2);  // the class rule under facility type 1
    // Three lines of 14 fields into the 9-column layout: fields past column 8 are dropped.
    ui.Click(f.Option2);
    std::string text;
    for (int line = 0; line < 3; ++line) {
      text += "1\t地" + std::to_string(line);
      // The fields hold their own column number, which makes a misplaced one easy to spot. Column
      // 4 is the runoff coefficient and must not exceed 1, so it gets 0.4.
      for (int k = 3; k <= 14; ++k) text += "\t" + (k == 4 ? std::string("0.4") : std::to_string(k));
      text += "\r\n";
    }
    vb::Clipboard.SetText(text);
    f.fa.Select(4, 1);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    // The cursor ends on the last cell filled. Three lines from grid row 4 reach row 6, pond row
    // 7, and columns 1 to 8 fit.
    EXPECT_EQ(f.fa.Row(), 6);
    EXPECT_EQ(f.fa.Col(), 8);
    EXPECT_EQ(model::PondLandUseName(1, 1, 6), "地1");
    EXPECT_EQ(model::PondRowArea(1, 1, 6), 3);
    EXPECT_EQ(model::PondRowVoidRatio(1, 1, 7), 8);
    // A block with a field its cell refuses is refused whole.
    ui.ClearRecord();
    // Name and area are acceptable and only the coefficient of 1.5 is not, so an unchanged name
    // and area show that the block is checked before any of it is stored.
    vb::Clipboard.SetText("1\t地9\t5\t1.5\r\n");
    f.fa.Select(0, 1);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(ui.MessageTexts(), Strings{"流出係数は\r\n0～1の数値を入力のこと"});
    EXPECT_EQ(model::PondLandUseName(1, 1, 1), "A");
    EXPECT_EQ(model::PondRowArea(1, 1, 1), 1);
    f.fa.Select(0, 0);  // the fixed column: nothing
    vb::Clipboard.SetText("x\r\n");
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(f.fa.TextMatrix(0, 0), "1");
    // Twelve lines from grid row 5: rows 5-9 filled, the rest dropped.
    std::string many;
    for (int line = 0; line < 12; ++line) many += "1\tX\r\n";
    vb::Clipboard.SetText(many);
    f.fa.Select(5, 1);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(f.fa.Row(), 9);
    EXPECT_EQ(model::PondLandUseName(1, 1, 10), "X");
  });
}


TEST_F(ModelinputTest, FieldFocusBlanksTheClassAndNameOfUnusedRows) {
  for (long r = 1; r <= 3; ++r) Row(r, 1, 1.0, 0.5f);
  model::TimeStepMinutes = 0.5f;
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    // The marks are written straight into the cells of pond rows 4 and 5, which the three seeded
    // rows leave unused; the model does not know about them.
    for (long r = 3; r <= 4; ++r)
      for (long col = 1; col <= 3; ++col) f.fa.SetTextMatrix(r, col, "x");
    ui.Focus(f.Text5);
    EXPECT_EQ(f.fa.TextMatrix(3, 1), "x");
    // Entering this field blanks columns 1 and 2 of the unused rows. Column 3 keeps its mark, as
    // do the rows in use.
    ui.Focus(f.Text3);
    EXPECT_EQ(f.fa.TextMatrix(3, 1), "");
    EXPECT_EQ(f.fa.TextMatrix(4, 2), "");
    EXPECT_EQ(f.fa.TextMatrix(4, 3), "x");
    EXPECT_EQ(f.fa.TextMatrix(2, 1), "1");
    ui.Retype(f.Text3, "1.5");  // a multiple of Δt 0.5, shown through "##0"
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(ui.MessageTexts().empty());
    // The model keeps the exact 1.5, three steps of 0.5, and only the display is rounded to 2.
    EXPECT_EQ(model::PondArrivalTime(1, 1), 1.5f);
    EXPECT_EQ(f.Text3.Text(), "  2");
    EXPECT_TRUE(f.Option4.HasFocus());
  });
}

// The arrow keys store the open edit like Return but stay in the same column. The focus is back on
// the grid afterwards, so the next digit opens the editor of the new row; the total ends at 4 + 6
// = 10.
TEST_F(ModelinputTest, UpAndDownStoreTheEditAndMoveOneRow) {
  Row(1, 1, 1.0, 0.5f);
  Row(2, 1, 1.0, 0.5f);
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    f.fa.Select(0, 3);
    ui.Focus(f.fa);
    ui.Type(f.fa, "4");
    ui.Press(vb::vbKeyDown);
    EXPECT_EQ(model::PondRowArea(1, 1, 1), 4);
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 3);
    ui.Type(f.fa, "6");
    ui.Press(vb::vbKeyUp);
    EXPECT_EQ(model::PondRowArea(1, 1, 2), 6);
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.Label6[2].Caption(), " 10.0000");
  });
}

TEST_F(ModelinputTest, CatchmentNoteHasFiveLinesAndNoBeep) {
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    ui.Click(f.Command5);
    const Strings texts = ui.MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    // Four line breaks separate the five lines. Unlike a refusal, this note must not beep.
    EXPECT_EQ(std::count(texts[0].begin(), texts[0].end(), '\n'), 4);
    EXPECT_EQ(ui.BeepCount(), 0);
  });
}


// Kind 12 has no facility type of its own, so the type left by the screens before still decides
// the class rule: under 4 a class 1 row becomes 2, while under 0 the legend offers both classes
// and a missing class stays 0.
TEST_F(ModelinputTest, LateralKindsKeepTheFacilityTypeOfTheScreensBefore) {
  Kind() = 12;
  model::CurrentFacilityType = 4;
  Row(1, 1, 1.0, 0.5f);
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputForm& f) {
    EXPECT_EQ(f.Label1[1].Caption(), "");
    EXPECT_EQ(f.Label12.Caption(), "流域区分　2-直接流出域");
  });
  EXPECT_EQ(model::CurrentFacilityType, 4);
  EXPECT_EQ(model::PondRowDivision(1, 1, 1), 2);
  model::CurrentFacilityType = 0;
  Row(1, 0, 1.0, 0.5f);
  Open(ui, [&](ModelinputForm& f) { EXPECT_EQ(f.Label12.Caption(), "流域区分 1-浸透処理区域 2-直接流出域"); });
  EXPECT_EQ(model::PondRowDivision(1, 1, 1), 0);
}

}  // namespace
