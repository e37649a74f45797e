/*
 * Drives the catchment entry screen with a scripted driver and checks both what its grid and
 * fields show and what it stores in the model arrays of pond (1, 1). A test prepares the model
 * globals, opens the screen, and acts on the form inside a callback; Open is for looking and
 * editing, while Next also returns the name of the screen that follows, or an empty string when
 * the move is refused. The model is global, so values set by one opening carry over to the next
 * within a test. Headings fill grid rows 0 to 3, so grid row 4 is data row 1 and grid row 13 is
 * data row 10.
 */
#include "ui/pond/modelinput_usui.h"

#include <gtest/gtest.h>

#include "model/arrival_formula_state.h"
#include "platform/dialogs/clipboard.h"
#include "ui/pond/catchment_fixture.h"

namespace {

using namespace catchmenttest;
using ::ui::ModelinputUsuiForm;

class ModelinputUsuiTest : public catchmenttest::CatchmentScreenTest<ModelinputUsuiForm> {
 protected:
  ModelinputUsuiTest() : CatchmentScreenTest(::ui::ModelinputUsui, 2) {}
  // The base SetUp runs first, so the values assigned here are the ones a test body starts from.
  void SetUp() override {
    CatchmentScreenTest::SetUp();
    StubbedScreens().insert("Timeshurui");  // the arrival-time tool is followed by name
    model::TimeStepMinutes = 10;
    model::PrintPitchMinutes = 10;
    model::WindowCaption = "厳密解法データ入力【浸透型施設の設計】";
    // Model 1 keeps the narrower table. Left at 0, a kind 9 pond would open with model 3 and 17
    // columns, as ModelOptionsRelayTheTable shows, and the column numbers used in the edits would
    // mean other things.
    model::PondInfilOutflowModel(1, 1) = 1;
  }
  // Types an entry into a cell with the grid's own editor and stores it with Enter.
  static void Edit(vb::ScreenDriver& ui, ModelinputUsuiForm& f, long row, long col, const std::string& text) {
    // Row and col are grid indices, not data rows: Edit(ui, f, 7, 2, ...) changes data row 4.
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    // An empty text has no first key to open the editor with, so the editor is opened directly and
    // its content blanked.
    if (text.empty()) {
      f.fa.EditCell();
      f.fa.SetEditText("");
    } else {
      ui.Type(f.fa, text);
    }
    // Enter also moves the cursor on, which is why the cell is selected anew on every call.
    ui.Press(f.fa, vb::vbKeyReturn);
  }
};

TEST_F(ModelinputUsuiTest, TableLayoutFollowsTypeEntryModeAndModel) {
  // Inputs come first (pond kind, entry mode, outflow model), then the expected geometry. An empty
  // png means no screenshot for that case.
  struct Case {
    vb::Integer kind, mode, model;
    long cols;
    vb::Single width, left;
    bool frames;
    const char* png;
  };
  // For kind 9 both settings count: model 3 adds six columns (11 to 17, 8 to 14) and entry mode 2
  // takes away three (11 to 8, 17 to 14). Kinds 1 and 10 get the five-column table; the kind 10
  // case passes mode 2 and model 3 to show that they don't widen it.
  const Case cases[] = {
      {9, 1, 1, 11, 11935, 240, true, "modelinput_usui_11_columns"},
      {9, 1, 3, 17, 12615, 240, true, "modelinput_usui_17_columns"},
      {9, 2, 1, 8, 8525, 240, true, ""},
      {9, 2, 3, 14, 12615, 240, true, ""},
      {1, 1, 1, 5, 5315, 2280, false, "modelinput_usui_5_columns"},
      {10, 2, 3, 5, 5315, 2280, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cols);
    Kind() = c.kind;
    model::PondInfilTableChoice(1, 1) = c.mode;
    model::PondInfilOutflowModel(1, 1) = c.model;
    // Five decimals on purpose: the area cell rounds to four and pads to eight characters, giving
    // "  1.2346", while the coefficient gets three decimals.
    Row(1, 1, 1.23456, 0.9f);
    Row(2, 1, 1.0, 0.5f);
    vb::ScreenDriver ui;
    Open(ui, [&](ModelinputUsuiForm& f) {
      EXPECT_EQ(f.fa.Cols(), c.cols);
      EXPECT_EQ(f.fa.Width(), c.width);
      EXPECT_EQ(f.fa.Left(), c.left);
      EXPECT_EQ(f.fa.Top(), 1800);
      EXPECT_EQ(f.Frame1.Visible(), c.frames);
      EXPECT_EQ(f.Frame3.Visible(), c.frames);
      EXPECT_EQ(f.Frame4.Left(), c.frames ? 10680 : 4570);
      EXPECT_EQ(f.Label21[0].Left(), c.left);
      EXPECT_EQ(f.fa.TextMatrix(13, 0), "10");
      EXPECT_EQ(f.fa.TextMatrix(4, 3), "  1.2346");
      EXPECT_EQ(f.fa.TextMatrix(4, 4), "0.900");
      EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 0, 2).Value(), vb::QBColor(10));
      if (c.cols == 11) {
        EXPECT_EQ(f.fa.TextMatrix(0, 5), "浸透施設規模");
        EXPECT_EQ(f.fa.TextMatrix(0, 8), "単位設計浸透量");
        EXPECT_EQ(f.fa.TextMatrix(2, 6), " 浸 透     ま す   (個)");
        EXPECT_EQ(f.fa.MergedRange(0, 6).col1, 5);
        EXPECT_EQ(f.fa.MergedRange(0, 6).col2, 7);
        EXPECT_EQ(f.fa.MergedRange(4, 1).row2, 5);  // two rows of one class: one cell
        EXPECT_EQ(f.Label21[0].Caption(), "浸透流出域計");
      }
      if (c.cols == 14) {
        EXPECT_EQ(f.fa.TextMatrix(0, 11), "設計水頭");
      }
      if (c.cols == 5) {
        EXPECT_EQ(f.fa.TextMatrix(4, 1), "直接流出域");
        EXPECT_EQ(f.Label21[0].Caption(), "直接流出域計");
      }
      if (*c.png) ui.SaveScreenshot(f, c.png);
    });
  }
}

TEST_F(ModelinputUsuiTest, ModelOptionsRelayTheTable) {
  model::PondInfilOutflowModel(1, 1) = 0;  // a kind 9 pond takes the storage-infiltration model
  Row(1, 1, 1.0, 0.5f);
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputUsuiForm& f) {
    EXPECT_TRUE(f.Option7.Value());
    EXPECT_EQ(f.fa.Cols(), 17);
    // Choosing model 1 rebuilds the open table from 17 to 11 columns and puts the cursor back on
    // the first entry cell, row 4, column 2.
    ui.Click(f.Option5);
    EXPECT_EQ(model::PondInfilOutflowModel(1, 1), 1);
    EXPECT_EQ(f.fa.Cols(), 11);
    EXPECT_EQ(f.fa.Row(), 4);
    EXPECT_EQ(f.fa.Col(), 2);
    ui.Click(f.Option2);
    EXPECT_EQ(model::PondInfilTableChoice(1, 1), 2);
    EXPECT_EQ(f.fa.Cols(), 8);
  });
  Kind() = 2;  // another kind of the infiltration table has no model
  // Starts at 3 so that the reset to 0 can be seen. The eight columns come from entry mode 2,
  // still stored from the Option2 click above.
  model::PondInfilOutflowModel(1, 1) = 3;
  Open(ui, [&](ModelinputUsuiForm& f) { EXPECT_EQ(f.fa.Cols(), 8); });
  EXPECT_EQ(model::PondInfilOutflowModel(1, 1), 0);
}

TEST_F(ModelinputUsuiTest, CellEditsStoreByColumnAndEntryMode) {
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputUsuiForm& f) {
    Edit(ui, f, 4, 3, "12.5");
    EXPECT_EQ(model::PondRowArea(1, 1, 1), 12.5);
    // Entering an area also gives the row its class: 1 here, 2 for the kind 1 pond at the end of
    // this test.
    EXPECT_EQ(model::PondRowDivision(1, 1, 1), 1);
    EXPECT_EQ(f.fa.TextMatrix(4, 1), "浸透処理区域");
    EXPECT_EQ(f.fa.Col(), 4);  // Enter moved on
    Edit(ui, f, 4, 4, "0.9");
    // With a single row filled, the total area and the overall coefficient equal that row's own
    // values.
    EXPECT_EQ(f.Label6[0].Caption(), " 12.5000");
    EXPECT_EQ(f.Label7[0].Caption(), "0.900");
    // In turn: no number, a number with trailing letters, a negative, and a value above the Single
    // range of about 3.4e38. "12.5ab" would leave 12.5 even if its leading digits were accepted,
    // so the message count is what proves the refusal.
    for (const char* bad : {"xyz", "12.5ab", "-3", "1e39"}) {  // refused: the area stays
      ui.ClearRecord();
      Edit(ui, f, 4, 3, bad);
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << bad;
      EXPECT_EQ(model::PondRowArea(1, 1, 1), 12.5) << bad;
      EXPECT_EQ(f.fa.TextMatrix(4, 3), " 12.5000") << bad;
    }
    Edit(ui, f, 4, 8, "0.3");
    EXPECT_EQ(model::PondRowTrenchUnitInfil(1, 1, 1), 0.3);
    // A blank name is stored as a default built from the data row, 7 - 3 = 4, while the cell
    // itself stays blank.
    Edit(ui, f, 7, 2, "");
    EXPECT_EQ(model::PondLandUseName(1, 1, 4), "区域-4");
    EXPECT_EQ(f.fa.TextMatrix(7, 2), "");
    EXPECT_EQ(model::GridCurrentRow, 4);
    ui.Click(f.Option2);
    // The same column number now means something else: in entry mode 2, column 5 holds the
    // trench's infiltration itself, not a value per unit.
    Edit(ui, f, 4, 5, "2");
    EXPECT_EQ(model::PondRowTrenchInfil(1, 1, 1), 2);
    EXPECT_EQ(model::PondRowTrenchUnitInfil(1, 1, 1), 0.3);  // stays until the next screen
    Edit(ui, f, 4, 7, "1");  // the last column of an 8-column table: on to the next row
    EXPECT_EQ(f.fa.Row(), 5);
    EXPECT_EQ(f.fa.Col(), 2);
    Edit(ui, f, 13, 7, "1");  // the last cell: the cursor stays
    EXPECT_EQ(f.fa.Row(), 13);
    EXPECT_EQ(f.fa.Col(), 7);
  });
  Kind() = 1;
  Open(ui, [&](ModelinputUsuiForm& f) {
    // Grid row 9 is data row 6.
    Edit(ui, f, 9, 3, "1");
    EXPECT_EQ(model::PondRowDivision(1, 1, 6), 2);
    EXPECT_EQ(f.fa.TextMatrix(9, 1), "直接流出域");
  });
}

TEST_F(ModelinputUsuiTest, StepFieldOfATwoTankPondIsFixed) {
  model::PondTankKind(1, 1) = 2;
  model::TimeStepMinutes = 0.1f;
  model::PrintPitchMinutes = 0.1f;
  model::PondArrivalTime(1, 1) = 30;
  Row(1, 1, 1.0, 0.5f);
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputUsuiForm& f) {
    ui.Click(f.Option3);
    ui.Focus(f.Text4);
    ui.ClearRecord();
    ui.Retype(f.Text4, "1");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts(), Strings{"２槽式洪水調節池を含む場合は  0.1分固定です"});
    EXPECT_EQ(model::TimeStepMinutes, 0.1f);
    EXPECT_EQ(f.Text4.Text(), "  0.1");
    EXPECT_TRUE(f.Text4.HasFocus());  // refused: the focus stays
    // The refusal has put 0.1 back in the field, so a second Enter accepts it and moves on.
    ui.Press(vb::vbKeyReturn);
    // As a double, 30 / 0.1f is about 299.999996 because 0.1f lies slightly above 0.1; the
    // divisibility check has to absorb that rounding for the focus to move.
    EXPECT_TRUE(f.Text5.HasFocus());  // t 30 divides by 0.1
    ui.SaveScreenshot(f, "modelinput_usui_step_section");
  });
}

TEST_F(ModelinputUsuiTest, ArrivalTimeRulesNeedACatchment) {
  model::PondArrivalTime(1, 1) = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputUsuiForm& f) {
    ui.Focus(f.Text3);
    ui.Retype(f.Text3, "0");
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(ui.MessageTexts().empty());  // no catchment area: every t passes
    EXPECT_TRUE(f.Option4.HasFocus());
  });
  // The same entry of 0 is now refused because the pond has an area. The exact one-message
  // comparison works without clearing the record, since the first opening left none.
  Row(1, 1, 1.0, 0.5f);
  Open(ui, [&](ModelinputUsuiForm& f) {
    ui.Focus(f.Text3);
    ui.Retype(f.Text3, "0");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts(), Strings{"(t)は\r\n０より大きい整数値を入力のこと"});
  });
}

// A number the field cannot show (the three-character t field cuts "1e39" to "1e3") or a Single
// cannot hold is refused with the largest the field shows; the field keeps its value.
TEST_F(ModelinputUsuiTest, NumbersTheFieldsCannotShowAreRefused) {
  // The member pointer lets one loop drive either text box. "12345678" is as long as "999.9999",
  // so it is its value that rules it out.
  const struct {
    vb::TextBox ModelinputUsuiForm::*box;
    const char* text;
    const char* message;
  } cases[] = {{&ModelinputUsuiForm::Text3, "1e39", "999以下の数値を入力のこと"},
               {&ModelinputUsuiForm::Text2, "1e39", "999.9999以下の数値を入力のこと"},
               {&ModelinputUsuiForm::Text2, "12345678", "999.9999以下の数値を入力のこと"},
               {&ModelinputUsuiForm::Text2, "abc", "数値を入力のこと"},
               // no catchment area leaves t without its rule, but a time is never negative
               {&ModelinputUsuiForm::Text3, "-1", "０以上の数値を入力のこと"},
               {&ModelinputUsuiForm::Text2, "-0.1", "Qc≧0の範囲の数値を入力のこと"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Valid starting values are put back each round, so the checks after closing show that a
    // refused entry reached none of them.
    model::PondArrivalTime(1, 1) = 20;
    model::PondAllowableDischarge(1, 1) = 0.5f;
    model::TimeStepMinutes = 10;
    vb::ScreenDriver ui;
    Open(ui, [&](ModelinputUsuiForm& f) {
      vb::TextBox& box = f.*c.box;
      ui.Focus(box);
      ui.Retype(box, c.text);
      ui.Press(vb::vbKeyReturn);
      EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
      EXPECT_TRUE(box.HasFocus());
    });
    EXPECT_EQ(model::PondArrivalTime(1, 1), 20);
    EXPECT_FLOAT_EQ(model::PondAllowableDischarge(1, 1), 0.5f);
    EXPECT_EQ(model::TimeStepMinutes, 10);
  }
}

TEST_F(ModelinputUsuiTest, NextScreenTidiesAndChecks) {
  struct Case {
    float t, dt, p;
    const char* message;
  };
  // 25 / 10 is not whole. In the second case the pitch 20 is a multiple of the step 10, but 30 /
  // 20 is not whole. In the last, 30 / 0.25 = 120 and 10 / 0.25 = 40 are both whole, so it fails
  // purely on the rule that steps below 1 must be tenths.
  const Case cases[] = {
      {25, 10, 10, "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと"},
      {30, 10, 20, "印刷ピッチは\r\n洪水到達時間(t)が割切れ\r\nかつΔtが割切れる値を入力のこと"},
      {30, 10, 10, ""},
      {30, 0.25f, 10, "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The previous round ended with a count of 2, so the table is emptied before it is filled
    // again.
    model::PondCatchmentRowCount(1, 1) = 0;
    Row(1, 1, 1.0, 0.5f);
    Row(2, 1, 1.0, 0.5f);
    // This empty row ends the table: row 4 behind it is erased, leaving a count of 2 and an area
    // of 1.0 + 1.0 = 2.0 instead of 5.0.
    Row(3, 0, 0, 0, "");
    Row(4, 1, 3.0, 0.5f);
    model::PondRowMasuCount(1, 1, 1) = 5;
    model::PondRowMasuInfil(1, 1, 1) = 7;
    model::PondArrivalTime(1, 1) = c.t;
    vb::ScreenDriver ui;
    const std::string next = Next(ui, [&](ModelinputUsuiForm& f) {
      // Set after opening, because loading may itself replace the step and pitch, as the Kadoya
      // test below shows.
      model::TimeStepMinutes = c.dt;
      model::PrintPitchMinutes = c.p;
      ui.Click(f.Command21);
    });
    EXPECT_EQ(next, *c.message ? "" : "Kouujoken");
    EXPECT_EQ(ui.MessageTexts(), *c.message ? Strings{c.message} : Strings{});
    // These checks hold for the refused cases too: the table is tidied even when the step or pitch
    // then stops the move.
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 2);
    EXPECT_EQ(model::PondRowArea(1, 1, 4), 0);
    EXPECT_DOUBLE_EQ(model::PondCatchmentArea(1, 1), 2.0);  // computed after row 4 was erased
    EXPECT_EQ(model::PondRowMasuCount(1, 1, 1), 5);
    EXPECT_EQ(model::PondRowMasuInfil(1, 1, 1), 0);  // entry mode 1 keeps the unit values only
  }
}

TEST_F(ModelinputUsuiTest, KadoyaResultAndPitchAreTakenOnLoading) {
  model::PondArrivalTime(1, 1) = 0;
  model::ToolCallerCode = 3;
  model::ArrivalMethod = 5;
  model::ArrivalKadoyaRound = 1;
  // tp in hours of an intensity formula in hours: the pond takes minutes.
  model::ArrivalKadoyaTimeDivisor = 60;
  // 12.4 / 60 hours times the divisor 60 gives 12.4 minutes. The label keeps that figure while the
  // field and the model take the rounded 12. The step of 10 from SetUp does not divide 12, and
  // both it and the zero pitch end as 12.
  model::ArrivalKadoyaTp(1) = 12.4 / 60;
  model::PrintPitchMinutes = 0;
  model::PondOutletCount(1, 1) = 4;
  model::SkipNextRefresh = 1;  // as the tool's calculation leaves it
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputUsuiForm& f) {
    EXPECT_EQ(f.Label34[1].Caption(), " 12.4(分)");
    EXPECT_EQ(f.Text3.Text(), " 12");
  });
  EXPECT_EQ(model::PondArrivalTime(1, 1), 12);
  EXPECT_EQ(model::TimeStepMinutes, 12);
  EXPECT_EQ(model::PrintPitchMinutes, 12);
  EXPECT_EQ(model::ToolCallerCode, 0);
  EXPECT_EQ(model::PondOutletCount(1, 1), 0);
  EXPECT_EQ(model::SkipNextRefresh, 0);  // the changed pond is computed on the main window
}

TEST_F(ModelinputUsuiTest, RowsAreInsertedAndDeleted) {
  Row(1, 1, 1.0, 0.5f, "A");
  Row(2, 1, 2.0, 0.5f, "B");
  Row(3, 1, 3.0, 0.5f, "C");
  // A trench value on row 3 shows that inserting a row shifts the facility arrays together with
  // the names.
  model::PondRowTrenchLength(1, 1, 3) = 9;
  model::GridCurrentRow = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputUsuiForm& f) {
    EXPECT_EQ(model::GridCurrentRow, 0);
    // Opening has just reset the current row to 0, so it is set again before the buttons use it.
    model::GridCurrentRow = 2;
    ui.Click(f.Command8);
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 4);  // the empty row 2 stays inside the table
    EXPECT_EQ(model::PondLandUseName(1, 1, 3), "B");
    EXPECT_EQ(model::PondRowTrenchLength(1, 1, 4), 9);
    EXPECT_EQ(f.fa.TextMatrix(6, 2), "B");
    ui.Click(f.Command9);
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 3);
    EXPECT_EQ(model::PondLandUseName(1, 1, 2), "B");
    // Row 5 lies beyond the three rows in use, so deleting there changes nothing.
    model::GridCurrentRow = 5;
    ui.Click(f.Command9);
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 3);
  });
}

TEST_F(ModelinputUsuiTest, ClipboardOnTheEditableCells) {
  Row(1, 1, 1.0, 0.5f, "A");
  Row(2, 1, 2.0, 0.5f, "B");
  vb::ScreenDriver ui;
  const std::string next = Next(ui, [&](ModelinputUsuiForm& f) {
    f.fa.Select(4, 2, 5, 3);
    // The menu choice is given before the right click that opens the menu. The copy takes the
    // cells as displayed, padding included, and ends every row, even the last, with CR LF.
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    EXPECT_EQ(vb::Clipboard.GetText(), "A\t  1.0000\r\nB\t  2.0000\r\n");
    vb::Clipboard.SetText("old");
    f.fa.Select(4, 1, 5, 3);  // starts in the class column: refused
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    EXPECT_EQ(vb::Clipboard.GetText(), "old");
    // Pasted rows are entered rows: they take their class and stay in the table.
    vb::Clipboard.SetText("C\t3\t0.5\r\nD\t4\t0.5\r\n");
    // One selected cell is enough: the paste spreads over two rows and three columns, and the
    // cursor ends on its last cell, (7, 4).
    f.fa.Select(6, 2);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(model::PondRowDivision(1, 1, 3), 1);
    EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 4);
    EXPECT_EQ(f.fa.Row(), 7);
    EXPECT_EQ(f.fa.Col(), 4);
    // Cutting just the names brings back the default names of data rows 2 and 3; their areas
    // remain, so the rows still count in the total below.
    f.fa.Select(5, 2, 6, 2);
    ui.ChoosePopup("切り取り(&T)");
    ui.RightClick(f.fa);
    EXPECT_EQ(model::PondLandUseName(1, 1, 2), "区域-2");
    EXPECT_EQ(model::PondLandUseName(1, 1, 3), "区域-3");
    std::string five;
    // Five rows pasted at grid row 11 would run to row 15. The grid ends at 13, so three of them
    // land, in data rows 8 to 10.
    for (int i = 0; i < 5; ++i) five += "E\t1\t0.5\r\n";
    vb::Clipboard.SetText(five);
    f.fa.Select(11, 2);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(f.fa.Row(), 13);
    EXPECT_EQ(model::PondLandUseName(1, 1, 10), "E");
    model::TimeStepMinutes = 10;
    model::PrintPitchMinutes = 10;
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Kouujoken");
  // Data rows 5 to 7 are empty and end the table, so the pasted rows 8 to 10 are not counted.
  EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 4);
  EXPECT_DOUBLE_EQ(model::PondCatchmentArea(1, 1), 10.0);  // rows 1-4 after the paste, not 3.0
}

TEST_F(ModelinputUsuiTest, ClearingThenNextScreenRecomputes) {
  Row(1, 1, 1.0, 0.5f);
  vb::ScreenDriver ui;
  const std::string next = Next(ui, [&](ModelinputUsuiForm& f) {
    // The totals are marked valid on entry, so the zero area checked at the end shows that
    // clearing makes the next move compute them again.
    ASSERT_EQ(model::AreaTotalsValid, 1);
    ui.Click(f.Command10);
    EXPECT_EQ(f.fa.TextMatrix(4, 2), "");
    EXPECT_EQ(f.fa.TextMatrix(4, 0), "1");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Kouujoken");
  EXPECT_EQ(model::PondCatchmentArea(1, 1), 0);
  EXPECT_EQ(model::PondCatchmentRowCount(1, 1), 0);
}

TEST_F(ModelinputUsuiTest, RoadsOfBothModes) {
  struct Case {
    vb::Integer mode, kind;
    int button;  // 0 next, 1 start, 2 arrival tool
    const char* next;
    vb::Integer skip;
  };
  // The two kind 11 cases press the same button and part by design mode alone, as do the two start
  // cases. The skip flag is expected to be 1 in the mode 1 cases and 0 in the mode 2 cases.
  const Case cases[] = {{1, 11, 0, "Tarvo2Iryuryo", 1}, {2, 11, 0, "Kouujoken", 0}, {1, 9, 1, "FileDialog", 1},
                        {2, 9, 1, "ZInput", 0},           {2, 9, 2, "Timeshurui", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    model::DesignMode = c.mode;
    model::CalcContext = 14;
    Kind() = c.kind;
    model::CurrentFacilityType = 2;
    // Cleared each round; otherwise a 1 left by an earlier case could stand in for the one
    // expected.
    model::SkipNextRefresh = 0;
    vb::ScreenDriver ui;
    EXPECT_EQ(Next(ui,
                   [&](ModelinputUsuiForm& f) {
                     // The order must match the button codes 0, 1 and 2 in Case.
                     vb::CommandButton* b[] = {&f.Command21, &f.Command1, &f.Command3};
                     ui.Click(*b[c.button]);
                   }),
              c.next);
    EXPECT_EQ(model::SkipNextRefresh, c.skip);
  }
}


TEST_F(ModelinputUsuiTest, KindEightKeepsItsFacilityTypeAndShowsThePlainTable) {
  Kind() = 8;
  // Checked again after the screen has closed, so neither loading nor the cell edit may replace
  // it.
  model::CurrentFacilityType = 3;
  Row(1, 0, 1.0, 0.5f);
  vb::ScreenDriver ui;
  Open(ui, [&](ModelinputUsuiForm& f) {
    EXPECT_EQ(f.fa.Cols(), 5);
    EXPECT_EQ(f.Label1[1].Caption(), "");
    Edit(ui, f, 4, 3, "2");
    EXPECT_EQ(model::PondRowDivision(1, 1, 1), 1);  // a class still 0 becomes 1
  });
  EXPECT_EQ(model::CurrentFacilityType, 3);
}

}  // namespace
