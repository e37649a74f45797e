/*
 * Drives the outlet-facility screen with scripted clicks and typing, then compares the grid, the
 * messages, the screen that follows and the global model arrays with what is expected. A test
 * first writes the pond into the model, then passes Open a script that runs while the form is
 * shown. Grid rows count from 0 and model slots from 1, and slot 11 belongs to the spillway, which
 * is displayed directly below the last facility. Model values outlive an opening, so some tests
 * build on what the previous opening left, while others call SetUp again for each round.
 */
#include "ui/pond/horyusisetu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/facilities/horyusisetu_disp.h"
#include "ui/pond/hfv.h"
#include "ui/pond/jiseki.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/pond_screen_fixture.h"

namespace {

using ::ui::HoryusisetuForm;
using pondtest::Strings;

// Holds the common starting pond: three rectangular facilities in one case, with the optional
// criterion and formulas off. A test changes only what it is about, before it calls Open.
class HoryusisetuTest : public pondtest::PondScreenTest {
 protected:
  void SetUp() override {
    // Calls the application-level setup directly and then builds the pond with its own caption, so
    // the caption checked in the first test comes from here.
    apptest::AppTest::SetUp();
    // These tests follow the road only: the lateral-overflow screens open their stand-ins.
    for (const char* name : {"Tarvo2Iryuryo", "Tarvo2Isekijoken", "Tarvo2Ikadojoken"}) ui::StubbedScreens().insert(name);
    // These tests follow the road to the start and save screens only.
    SetUpPond("pond.trv  放流施設");
    ui::StubbedScreens().insert({"Ssintoshurui", "Oorfis"});
    ui::StubbedScreens().insert("RRLsyusei");  // only the road back to it is followed
    // With these three at 0, shape 0 and the C1 code 9.9 are refused and the inflow formula does
    // not decide the previous screen. Tests of those rules switch them on themselves.
    model::FujiOutletCriterion = 0;
    model::MieFlowFormula = 0;
    model::InflowFormula = 0;
    model::PondRainWaveform(1, 1) = 1;
    Facilities(3, 1);
  }
  // n facilities at sills 10, 10.5, ... and the spillway at 12 in `cases` cases, rectangular.
  static void Facilities(int n, int cases) {
    model::PondOutletCount(1, 1) = static_cast<vb::Integer>(n);
    model::PondCaseCount(1, 1) = static_cast<vb::Integer>(cases);
    for (int j = 1; j <= n; ++j) {
      // A sill has no case index and so is shared by the cases, while type, width and height are
      // kept per case. Slots above n are not cleared, so a smaller n after a larger one leaves old
      // data behind them.
      model::PondSillHeight(1, 1, j) = 10 + 0.5 * (j - 1);
      for (int k = 1; k <= cases; ++k) {
        model::PondOutletType(1, 1, j, k) = 1;
        model::PondOutletWidth(1, 1, j, k) = 0.3F;
        model::PondOutletHeight(1, 1, j, k) = 0.2F;
      }
    }
    // Only the sill of the spillway is written here. Its shape and sizes are left to the screen.
    model::PondSillHeight(1, 1, 11) = 12;
  }
  // Opens the screen; a stand-in or the level table that follows is closed at once and named.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(HoryusisetuForm&)>& script) {
    // The handlers have to be registered before the form opens, because the following screen
    // appears while the script's click is still being handled.
    ui.OnModal<::ui::HfvForm>([&](::ui::HfvForm& h) {
      // Read before the click, so that it holds the flag as it stood when the level table opened.
      leavingAtNext_ = model::LeavingByButton;
      ui.Click(h.Command4);
    });
    ui.OnModal<::ui::JisekiForm>([&](::ui::JisekiForm& j) { ui.Click(j.Command4); });
    ui.OnModal<::ui::KouujokenForm>([&](::ui::KouujokenForm& k) { ui.Click(k.Command4); });
    // The result is the name of the screen that followed, or an empty string when the form was not
    // left for another one.
    return PondScreenTest::Open(ui, ::ui::Horyusisetu, script);
  }
  // Starts at a value the flag is not expected to have, so a comparison with 0 also proves that
  // the level table opened.
  vb::Integer leavingAtNext_ = 99;
};

TEST_F(HoryusisetuTest, OrdinaryPondLoadsFacilitiesDefaultsAndNumbers) {
  model::PondCaseCount(1, 1) = 2;
  model::PondOutletType(1, 1, 2, 1) = 0;  // no Fuji-city criterion: becomes 1
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    EXPECT_EQ(f.Caption(), "pond.trv  放流施設");
    EXPECT_EQ(f.Label2.Caption(), "１．放流施設数(1～10､含同敷高施設)");
    EXPECT_EQ(f.Text3.Text(), " 3");
    EXPECT_TRUE(f.Combo1.Visible());
    EXPECT_FALSE(f.Frame8.Visible());
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_TRUE(f.Label7.Visible());
    EXPECT_TRUE(f.Label8.Visible());
    EXPECT_FALSE(f.Label9.Visible());
    EXPECT_EQ(f.Label7.BackColor(), vb::RGB(0, 255, 0));
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "施設-1");
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "施設-3");
    // Three facilities take rows 0 to 2, so slot 11 is shown in row 3.
    EXPECT_EQ(f.fa.TextMatrix(3, 2), "洪水吐");
    EXPECT_EQ(Cell(f.fa, 3, 1), "12.000");
    EXPECT_EQ(Cell(f.fa, 3, 4), "10.000");
    EXPECT_EQ(Cell(f.fa, 3, 5), "9.900");
    EXPECT_EQ(Cell(f.fa, 1, 3), "1");
    EXPECT_EQ(Cell(f.fa, 0, 6), "0.600000");
    EXPECT_EQ(Cell(f.fa, 0, 7), "1.800");
    // Rows below the spillway stay blank except for column 0, which numbers them from 1: row 4
    // shows 5 and row 10 shows 11.
    EXPECT_EQ(f.fa.TextMatrix(4, 1), "");
    EXPECT_EQ(f.fa.TextMatrix(4, 0), "5");
    EXPECT_EQ(f.fa.TextMatrix(10, 0), "11");
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_TRUE(f.Label26.Visible());
    EXPECT_FALSE(f.Label53.Visible());
    EXPECT_FALSE(f.Label34.Visible());
    EXPECT_FALSE(f.Label13.Visible());
    EXPECT_TRUE(f.Label28.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "horyusisetu");
  });
  EXPECT_EQ(model::PondHasOutlets(1, 1), 0);
  EXPECT_EQ(model::PondOutletType(1, 1, 2, 1), 1);
  EXPECT_EQ(model::CircularOrifice, 1);
  EXPECT_EQ(model::PondFacilityName(1, 1, 11, 1), "洪水吐");
}

TEST_F(HoryusisetuTest, TenFacilitiesFillEveryRowWithTheSpillwayLast) {
  // Ten facilities take rows 0 to 9 and push the spillway to row 10, the last one, leaving no
  // blank row.
  Facilities(10, 1);
  model::FujiOutletCriterion = 1;
  // Slot 4 is grid row 3, where the 0 is looked for below.
  model::PondOutletType(1, 1, 4, 1) = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    EXPECT_EQ(f.fa.TextMatrix(9, 2), "施設-10");
    EXPECT_EQ(f.fa.TextMatrix(10, 2), "洪水吐");
    EXPECT_EQ(Cell(f.fa, 3, 3), "0");  // kept with the Fuji-city criterion on
    EXPECT_EQ(f.List1.List(1), "０．雨降後のｵﾘﾌｨｽ高変更(富士市)");
  });
}

TEST_F(HoryusisetuTest, LateralPondLayoutFollowsTheOutletsChoice) {
  Lateral(1);
  // Comes after Lateral so that the pond has three cases when the form opens. The case count is
  // seen to fall to 0 once the choice without outlets is made.
  Facilities(2, 3);
  model::PondDischargeToChannel(1, 1) = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Option7.Value());
    EXPECT_TRUE(f.Frame4.Visible());
    EXPECT_FALSE(f.Frame9.Visible());
    EXPECT_FALSE(f.Combo1.Visible());
    EXPECT_FALSE(f.Label7.Visible());
    EXPECT_FALSE(f.Command5.Visible());
    EXPECT_TRUE(f.Label53.Visible());
    EXPECT_EQ(f.Label2.Caption(), "放流施設数(1～10､含同敷高施設)");
    EXPECT_EQ(f.List1.ListCount(), 6);
    vb::ScreenDriver::SaveScreenshot(f, "horyusisetu_lateral");
    ui.Click(f.Option8);
    EXPECT_EQ(model::PondDischargeToChannel(1, 1), 2);
    EXPECT_TRUE(f.Frame9.Visible());
    // Choosing no outlets also takes the discharge choice back from 2 to 0, besides hiding the
    // grid.
    ui.Click(f.Option2);
    EXPECT_FALSE(f.fa.Visible());
    EXPECT_FALSE(f.Frame8.Visible());
    EXPECT_EQ(model::PondDischargeToChannel(1, 1), 0);
  });
  EXPECT_EQ(model::PondCaseCount(1, 1), 0);

  // An undecided 0 is turned into 2, no outlets, when a lateral pond is opened, and the case count
  // left at 0 by the first opening is raised to 1.
  model::PondHasOutlets(1, 1) = 0;
  Open(ui, [&](HoryusisetuForm& f) {
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_FALSE(f.fa.Visible());
    EXPECT_FALSE(f.List1.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "horyusisetu_lateral_none");
  });
  EXPECT_EQ(model::PondHasOutlets(1, 1), 2);
  EXPECT_EQ(model::PondCaseCount(1, 1), 1);
}

TEST_F(HoryusisetuTest, ShapeRefusalHasTheLayoutOfTheEventThatCommitted) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    // Shape 0 is refused here because the Fuji-city criterion is off.
    TypeCell(ui, f.fa, 0, 3, "0");
    EXPECT_EQ(Cell(f.fa, 0, 3), "1");
    EXPECT_EQ(f.fa.Col(), 3);  // no move after a refusal
    EXPECT_EQ(f.fa.Tag(), "R");
    // The grid leaves the cell while the editor is open: the two-line layout.
    TypeCell(ui, f.fa, 1, 3, "9", 0);
    ui.Run([&] { f.fa.Select(2, 5); });
    EXPECT_EQ(Cell(f.fa, 1, 3), "1");
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_FALSE(f.Text.Visible());
    // A code the pond accepts completes the commit and clears the move mark.
    TypeCell(ui, f.fa, 2, 3, "2.5");
    EXPECT_EQ(model::PondOutletType(1, 1, 3, 1), 2);
    EXPECT_EQ(f.fa.Col(), 4);
    EXPECT_EQ(f.fa.Tag(), "");
    EXPECT_TRUE(f.Label14.Visible());
    EXPECT_TRUE(f.Label29.Visible());
    EXPECT_FALSE(f.Label13.Visible());
    EXPECT_FALSE(f.Label28.Visible());
  });
  const std::string fuji = "0を入力したい場合は静岡県富士市基準を選択";
  // The first refusal came from a key press and breaks after the subject. The second came from
  // leaving the cell and keeps subject and range on one line.
  EXPECT_EQ(ui.MessageTexts(), (Strings{"呑口形状は\r\n１～７の整数値\r\n" + fuji, "呑口形状は１～７の整数値\r\n" + fuji}));
  for (const vb::ShownMessage& m : ui.Messages()) EXPECT_NE(m.title, "ﾒｯｾｰｼﾞ");
  EXPECT_EQ(ui.BeepCount(), 2);
}

TEST_F(HoryusisetuTest, ShapeRulesByCriterionAndPond) {
  // The accepted codes depend on both the criterion and the kind of pond: 7 passes for an ordinary
  // pond, while a lateral one takes only a few codes, with 0 among them when the criterion is on.
  struct Case {
    vb::Integer fuji;
    bool lateral;
    const char* typed;
    vb::Integer stored;
    const char* secondLine;  // "" accepted
  };
  const Case cases[] = {
      {1, true, "6", 6, ""},
      {1, true, "3", 1, "０,１,２,４,６の整数値を入力のこと"},
      {1, false, "7", 7, ""},
      {1, false, "0", 0, ""},
      {0, true, "4", 4, ""},
      {0, true, "5", 1, "１,２,４,６の整数値"},
      {0, false, "abc", 1, "１～７の整数値"},
      {0, false, "99999", 1, "１～７の整数値"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.lateral ? " lateral" : " ordinary"));
    model::FujiOutletCriterion = c.fuji;
    if (c.lateral) Lateral(1);
    model::PondOutletCount(1, 1) = 3;
    // The rounds share one model, so a refusal must keep what the round before stored. The first
    // round stores 6, and the refused 3 of the second must leave that 6, not the 1 in its table
    // row.
    const vb::Integer earlier = model::PondOutletType(1, 1, 1, 1);
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuForm& f) { TypeCell(ui, f.fa, 0, 3, c.typed); });
    // A refused shape leaves the earlier one.
    EXPECT_EQ(model::PondOutletType(1, 1, 1, 1), *c.secondLine ? earlier : c.stored);
    const Strings texts = ui.MessageTexts();
    if (std::string(c.secondLine).empty()) {
      EXPECT_TRUE(texts.empty());
    } else {
      ASSERT_EQ(texts.size(), 1u);
      // Cuts out the text between the first and second line breaks. The 2 skips the carriage
      // return and line feed, and if no second break follows, substr stops at the end of the text.
      const auto first = texts[0].find("\r\n") + 2;
      EXPECT_EQ(texts[0].substr(first, texts[0].find("\r\n", first) - first), c.secondLine);
    }
    // SetUp is not repeated in this loop, so the pond is put back to an ordinary one by hand.
    // Otherwise the rounds after a lateral one would be lateral too.
    model::DesignMode = 2;
    model::PondDesignKind(1, 1) = 1;
  }
}

TEST_F(HoryusisetuTest, CommitStoresMovesAndNamesAsTheCellRulesSay) {
  model::PondCaseCount(1, 1) = 3;
  model::PondFacilityName(1, 1, 2, 2) = "第二";
  model::PondOutletType(1, 1, 11, 2) = 1;
  model::PondOutletHeight(1, 1, 11, 2) = 12;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    // Enter on the last column moves to the next row's sill, but not past row 9.
    TypeCell(ui, f.fa, 0, 9, "1");
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    TypeCell(ui, f.fa, 9, 9, "1");
    EXPECT_EQ(f.fa.Row(), 9);
    EXPECT_EQ(f.fa.Col(), 9);
    // The rectangular spillway of case 2 had its height put right by the first commit.
    EXPECT_FLOAT_EQ(model::PondOutletHeight(1, 1, 11, 2), 9.9F);
    // C1 codes of the Mie-prefecture formula are refused without it.
    TypeCell(ui, f.fa, 0, 6, "9.9");
    EXPECT_EQ(Cell(f.fa, 0, 6), "0.600000");
    EXPECT_EQ(f.fa.Col(), 6);
    // 9.95 is larger than the refused 9.9 and still accepted, so the refusal concerns particular
    // code values and is not an upper limit.
    TypeCell(ui, f.fa, 0, 6, "9.95");
    EXPECT_DOUBLE_EQ(model::PondFacilityCoef(1, 1, 1, 1), 9.95);
    // A value on a blank row goes into the spillway; its own row shows the old value.
    TypeCell(ui, f.fa, 6, 4, "7.5");
    EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 11, 1), 7.5F);
    EXPECT_EQ(Cell(f.fa, 3, 4), "10.000");
    EXPECT_EQ(model::GridCurrentRow, 11);
    // A click counts differently from a commit. Row 3 is the spillway row, but the click leaves 3,
    // the last facility, where the commit on a blank row left 11.
    ClickCell(ui, f.fa, 3, 2);
    EXPECT_EQ(model::GridCurrentRow, 3);
    // Esc keeps the cell.
    TypeCell(ui, f.fa, 0, 4, "5", vb::vbKeyEscape);
    EXPECT_EQ(Cell(f.fa, 0, 4), "0.300");
    // An emptied name in case 3 takes the name of case 2.
    ui.Click(f.Label9);
    EXPECT_EQ(model::OutletScreenCase, 3);
    EXPECT_EQ(f.Label9.BackColor(), vb::RGB(0, 255, 0));
    EXPECT_EQ(f.Label7.BackColor(), vb::RGB(255, 255, 255));
    // Case 3 had no names of its own, so it shows the one given to case 2 and not the default of
    // case 1.
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "第二");
    f.fa.Select(1, 2);
    ui.Focus(f.fa);
    ui.Press(f.fa, vb::vbKeyBack);
    ui.Retype(f.Text, "");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(model::PondFacilityName(1, 1, 2, 3), "第二");
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"三重県流量公式基準を選択"}));

  // The same 9.9 is accepted and stored as it stands once the formula is chosen.
  model::MieFlowFormula = 1;
  Open(ui, [&](HoryusisetuForm& f) { TypeCell(ui, f.fa, 0, 6, "9.9"); });
  EXPECT_DOUBLE_EQ(model::PondFacilityCoef(1, 1, 1, 1), 9.9);
}

// What is typed stays in its cell: a circular orifice's diameter and the spillway's sizes.
TEST_F(HoryusisetuTest, TypedSizesStayInTheirCells) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    TypeCell(ui, f.fa, 0, 3, "2");
    TypeCell(ui, f.fa, 0, 4, "0.45");
    TypeCell(ui, f.fa, 3, 4, "8");
    TypeCell(ui, f.fa, 3, 5, "2.5");
    // The last entry is made on another row because a commit can also correct spillway heights.
    // The 2.5 typed before it has to survive.
    TypeCell(ui, f.fa, 1, 4, "0.35");
    EXPECT_EQ(Cell(f.fa, 0, 3), "2");
    EXPECT_EQ(Cell(f.fa, 0, 4), "0.450");
    EXPECT_EQ(Cell(f.fa, 3, 4), "8.000");
    EXPECT_EQ(Cell(f.fa, 3, 5), "2.500");
    EXPECT_EQ(Cell(f.fa, 1, 4), "0.350");
    ui.SaveScreenshot(f, "horyusisetu_typed");
  });
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 1), 0.45F);
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 11, 1), 8);
  EXPECT_FLOAT_EQ(model::PondOutletHeight(1, 1, 11, 1), 2.5F);
}

// Letters, a negative size and a number no cell can show are refused and the cell keeps its
// value; a sill may lie below the datum.
TEST_F(HoryusisetuTest, CellsRefuseWhatNoFacilityCanHave) {
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    TypeCell(ui, f.fa, 0, 4, "0.45");
    // 1e39 is beyond the range of a single-precision number, about 3.4e38, while 1e20 fits one and
    // is refused only because a cell cannot show it. The two inputs therefore test different
    // limits.
    for (const char* bad : {"abc", "-0.45", "1e39", "1e20"}) {
      SCOPED_TRACE(bad);
      // Clearing the record in each round makes the count of one message apply to this input
      // alone.
      ui.ClearRecord();
      TypeCell(ui, f.fa, 0, 4, bad);
      EXPECT_EQ(ui.MessageTexts().size(), 1u);
      EXPECT_EQ(Cell(f.fa, 0, 4), "0.450");
    }
    ui.ClearRecord();
    TypeCell(ui, f.fa, 0, 1, "-1.5");
    EXPECT_TRUE(ui.MessageTexts().empty());
  });
  EXPECT_FLOAT_EQ(model::PondOutletWidth(1, 1, 1, 1), 0.45F);
  EXPECT_DOUBLE_EQ(model::PondSillHeight(1, 1, 1), -1.5);
}

// The count field refuses a count beyond the facilities and keeps the one it had; a count from a
// file that the field would refuse keeps the screen at the next button.
TEST_F(HoryusisetuTest, CountFieldAndNextScreenRefuseACountBeyondTheFacilities) {
  const std::string m = "放流施設数は\r\n１～１0の整数値を入力のこと";
  vb::ScreenDriver ui;
  std::string next = Open(ui, [&](HoryusisetuForm& f) {
    ui.Focus(f.Text3);
    const vb::Integer earlier = model::PondOutletCount(1, 1);
    for (const char* bad : {"11", "0", "abc"}) {
      ui.Retype(f.Text3, bad);
      ui.Press(f.Text3, vb::vbKeyReturn);
      EXPECT_EQ(model::PondOutletCount(1, 1), earlier) << bad;
      EXPECT_EQ(vb::Trim(f.Text3.Text()), std::to_string(earlier)) << bad;
    }
    // A count of 5 adds rows for slots that were given no sizes. It goes back to 3 before the
    // next-screen button, so the check meets only facilities with data.
    ui.Retype(f.Text3, "5");
    ui.Press(f.Text3, vb::vbKeyReturn);
    EXPECT_EQ(f.fa.TextMatrix(4, 2), "施設-5");
    ui.Retype(f.Text3, "3");
    ui.Press(f.Text3, vb::vbKeyReturn);
    ui.Click(f.Command21);
  });
  // 11 and 0 are numbers outside 1 to 10 and get the range message; abc is not a number and gets
  // the other one.
  EXPECT_EQ(ui.MessageTexts(), (Strings{m, m, "放流施設数は\r\n数値を入力のこと"}));
  EXPECT_EQ(next, "hfv");
  EXPECT_EQ(model::SuppressFieldChecks, 0);
  EXPECT_EQ(leavingAtNext_, 0);
  // Written straight into the model, as a loaded file would do, so the field has had no chance to
  // refuse it.
  model::PondOutletCount(1, 1) = 11;
  ui.ClearRecord();
  next = Open(ui, [&](HoryusisetuForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    f.Unload();
  });
  EXPECT_FALSE(ui.MessageTexts().empty());
  // The number of messages is left open; what matters is that none but the range message appears.
  for (const std::string& text : ui.MessageTexts()) EXPECT_EQ(text, m);
  EXPECT_EQ(next, "");
}

TEST_F(HoryusisetuTest, AnEnteredCountMovesOnToTheGridOrTheSectionCount) {
  for (const bool lateral : {false, true}) {
    SCOPED_TRACE(lateral);
    // Called by hand so that the lateral round does not start from the count of 2 entered in the
    // ordinary one.
    SetUp();
    if (lateral) Lateral(1);
    vb::ScreenDriver ui;
    Open(ui, [&](HoryusisetuForm& f) {
      // Moves the cursor away from the first sill, so that finding it at row 0, column 1 later
      // shows a real jump.
      f.fa.Select(2, 4);
      ui.Focus(f.Text3);
      ui.Retype(f.Text3, "2");
      ui.Press(f.Text3, vb::vbKeyReturn);
      if (lateral) {
        EXPECT_EQ(f.ActiveControl(), &f.fa);
        EXPECT_EQ(f.fa.Row(), 0);
        EXPECT_EQ(f.fa.Col(), 1);
      } else {
        // An ordinary pond goes on to the section count. A lateral pond has that box hidden, so
        // its focus goes to the grid.
        EXPECT_EQ(f.ActiveControl(), &f.Combo1);
      }
    });
  }
}

TEST_F(HoryusisetuTest, NextScreenMarksFieldsAndCases) {
  // Each data function runs after SetUp and puts one kind of fault into an otherwise complete
  // pond, which is why a single message is expected.
  struct Case {
    const char* name;
    std::function<void()> data;
    const char* message;
  };
  // The sills of the standard pond are 10, 10.5 and 11, so a spillway at 10.9 is 0.1 below the
  // last facility. Faults in the displayed case name the field, and a fault in another case names
  // that case.
  const Case cases[] = {
      {"trench without length and porosity",
       [] {
         model::PondOutletType(1, 1, 2, 1) = 5;
         model::PondFacilityCoef(1, 1, 2, 1) = 0.01;
       },
       "全長Lm:× 空隙率:× "},
      {"spillway below the last sill", [] { model::PondSillHeight(1, 1, 11) = 10.9; }, "敷高:× "},
      {"fault in case 2 only",
       [] {
         // SetUp fills case 1 only. Case 2 therefore gets complete facilities first, and the
         // height set to 0 afterwards is its one fault.
         model::PondCaseCount(1, 1) = 2;
         for (int j = 1; j <= 3; ++j) {
           model::PondOutletType(1, 1, j, 2) = 1;
           model::PondOutletWidth(1, 1, j, 2) = 0.3F;
           model::PondOutletHeight(1, 1, j, 2) = 0.2F;
         }
         model::PondOutletHeight(1, 1, 3, 2) = 0;
       },
       "No2断面不備 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.data();
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](HoryusisetuForm& f) {
      ui.Click(f.Command21);
      EXPECT_TRUE(f.Loaded());
    });
    EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
    EXPECT_EQ(next, "");
    // A refusal leaves this flag at 1, whereas a successful move to the level table leaves 0.
    EXPECT_EQ(model::SuppressFieldChecks, 1);
  }
  // A rectangle loses its length and slope values even when the check refuses for another fault.
  SetUp();
  // Facility 1 is a rectangle, which uses neither value. The low spillway below makes the check
  // refuse, and both must be 0 all the same.
  model::PondOutletLength(1, 1, 1, 1) = 3;
  model::PondOutletSlope(1, 1, 1, 1) = 0.5F;
  model::PondSillHeight(1, 1, 11) = 10.9;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(model::PondOutletLength(1, 1, 1, 1), 0);
  EXPECT_EQ(model::PondOutletSlope(1, 1, 1, 1), 0);
}

TEST_F(HoryusisetuTest, LateralPondChecksTheChannelHwlAndRiverBed) {
  struct Case {
    double spillway, firstSill;
    vb::Integer effect;
    const char* message;  // "" passes
  };
  // The channel water level is 12: a spillway off by 0.0004 passes and one off by 0.0006 does not,
  // so the tolerance lies between them. A first sill equal to the bed at 9.5 passes, 9.499 does
  // not, and with effect 2 the bed is not compared.
  const Case cases[] = {
      {12.0004, 10, 1, ""},
      {12.0006, 10, 1, "HWLは\r\n河道条件等の入力で入力したHWLと同じにすること"},
      {12, 9.5, 1, ""},
      {12, 9.499, 1, "オリフィス敷高は\r\n河道敷高より大きくないと放流できません"},
      {12, 9.499, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spillway);
    SetUp();
    Lateral(1);
    model::PondChannelHwl(1, 1) = 12;
    // 9.5 is exact in single precision, so the case with equal levels is not upset by conversion
    // to double.
    model::PondRiverBedLevel(1, 1) = 9.5F;
    model::PondDischargeToChannel(1, 1) = c.effect;
    model::PondSillHeight(1, 1, 11) = c.spillway;
    model::PondSillHeight(1, 1, 1) = c.firstSill;
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](HoryusisetuForm& f) { ui.Click(f.Command21); });
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(ui.MessageTexts().empty());
      EXPECT_EQ(next, "hfv");
      EXPECT_EQ(model::SkipNextRefresh, 1);
    } else {
      EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
      EXPECT_EQ(next, "");
    }
  }
  // Without outlets the facilities are cleared and the table follows without further checks.
  SetUp();
  Lateral(2);
  // A level this far off shows both that the spillway is not checked here and that its sill is
  // really reset to 0.
  model::PondSillHeight(1, 1, 11) = 99;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](HoryusisetuForm& f) { ui.Click(f.Command21); }), "hfv");
  EXPECT_EQ(model::PondOutletCount(1, 1), 0);
  EXPECT_EQ(model::PondCaseCount(1, 1), 0);
  EXPECT_EQ(model::PondSillHeight(1, 1, 11), 0);
  EXPECT_EQ(model::PondOutletWidth(1, 1, 1, 1), 0);
}

TEST_F(HoryusisetuTest, InsertDeleteAndClearing) {
  Facilities(4, 2);
  model::PondOutletType(1, 1, 2, 2) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    // Row 1 is slot 2, and the insertion happens there. Old slots 2 to 4 move up by one, so the
    // sill of 10.5 is found in row 2 and the spillway goes down to row 5.
    ClickCell(ui, f.fa, 1, 2);
    EXPECT_EQ(model::GridCurrentRow, 2);
    ui.Click(f.Command8);
    EXPECT_EQ(f.Text3.Text(), " 5");
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "施設-2");  // the emptied slot gets its default name
    EXPECT_EQ(Cell(f.fa, 1, 1), "0.000");
    EXPECT_EQ(Cell(f.fa, 2, 1), "10.500");
    EXPECT_EQ(f.fa.TextMatrix(5, 2), "洪水吐");
  });
  EXPECT_EQ(model::PondOutletCount(1, 1), 5);
  EXPECT_EQ(model::PondOutletType(1, 1, 3, 2), 2);  // every case moved
  // The new slot is empty, and its shape is 0 instead of a copy of the neighbour's.
  EXPECT_EQ(model::PondOutletType(1, 1, 2, 1), 0);

  // With one facility, row 1 is the spillway row. Deleting there removes facility 1 and brings the
  // spillway up to row 0; a second deletion must not take the count below 0.
  Facilities(1, 1);
  Open(ui, [&](HoryusisetuForm& f) {
    ClickCell(ui, f.fa, 1, 1);  // the spillway row: the last facility
    ui.Click(f.Command9);
    EXPECT_EQ(model::PondOutletCount(1, 1), 0);
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "洪水吐");
    ui.Click(f.Command9);
    EXPECT_EQ(model::PondOutletCount(1, 1), 0);
  });

  Facilities(10, 1);
  Open(ui, [&](HoryusisetuForm& f) {
    ClickCell(ui, f.fa, 0, 1);
    // Ten is the limit, so the insertion leaves the count alone. Clearing afterwards empties names
    // and levels but keeps the count of 10 and the row numbers.
    ui.Click(f.Command8);
    EXPECT_EQ(model::PondOutletCount(1, 1), 10);
    ui.Click(f.Command10);
    EXPECT_EQ(f.fa.TextMatrix(0, 1), "");
    EXPECT_EQ(f.fa.TextMatrix(3, 0), "4");
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 1);
  });
  EXPECT_EQ(model::PondOutletCount(1, 1), 10);
  EXPECT_EQ(model::PondSillHeight(1, 1, 11), 0);
  EXPECT_EQ(model::PondFacilityName(1, 1, 3, 1), "");
}

TEST_F(HoryusisetuTest, ClipboardCopiesCutsAndPastesIntoTheSlots) {
  model::PondCaseCount(1, 1) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    f.fa.Select(0, 1, 1, 2);
    // The menu choice has to be set before the right click that opens the menu.
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    // Columns are separated by a tab, and each row ends with a line break, the last one included.
    EXPECT_EQ(vb::Clipboard.GetText(), f.fa.TextMatrix(0, 1) + "\t施設-1\r\n" + f.fa.TextMatrix(1, 1) + "\t施設-2\r\n");
    // Four rows pasted at row 8: rows 8-10 only, all of them the spillway.
    vb::Clipboard.SetText("1\tA\r\n2\tB\r\n3\tC\r\n4\tD\r\n");
    f.fa.Select(8, 1);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    // Rows 8, 9 and 10 write to slot 11 one after another, so the third row wins with 3 and C. The
    // fourth would fall below the grid and is dropped.
    EXPECT_EQ(model::PondSillHeight(1, 1, 11), 3);
    EXPECT_EQ(model::PondFacilityName(1, 1, 11, 1), "C");
    EXPECT_EQ(f.fa.Row(), 10);
    EXPECT_EQ(f.fa.Col(), 2);
    EXPECT_EQ(f.fa.TextMatrix(8, 1), "");  // refilled: blank rows show nothing
    // Case 2: a pasted name changes case 2 only, a sill every case; a shape 9 refuses the block.
    ui.Click(f.Label8);
    vb::Clipboard.SetText("10.2\t新\t2\r\n");
    f.fa.Select(0, 1);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(model::PondFacilityName(1, 1, 1, 2), "新");
    EXPECT_EQ(model::PondFacilityName(1, 1, 1, 1), "施設-1");
    EXPECT_EQ(model::PondOutletType(1, 1, 1, 2), 2);
    EXPECT_EQ(Cell(f.fa, 0, 3), "2");
    ui.ClearRecord();
    // Only the third value is invalid, but the block is checked as a whole: the name must stay,
    // and so must the sill, as the final comparison with 10.2 instead of 7 confirms.
    vb::Clipboard.SetText("7\t旧\t9\r\n");
    f.fa.Select(0, 1);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(ui.MessageTexts().size(), 1u);
    EXPECT_EQ(model::PondFacilityName(1, 1, 1, 2), "新");
    EXPECT_EQ(model::PondOutletType(1, 1, 1, 2), 2);
    // A cut below the spillway row clears the spillway's value of that column.
    f.fa.Select(5, 4, 7, 4);
    ui.ChoosePopup("切り取り(&T)");
    ui.RightClick(f.fa);
    EXPECT_EQ(model::PondOutletWidth(1, 1, 11, 2), 0);
    ui.DismissPopup();
    ui.RightClick(f.fa);
  });
  EXPECT_DOUBLE_EQ(model::PondSillHeight(1, 1, 1), 10.2);
}

TEST_F(HoryusisetuTest, ToolsHandOverAndShowTheirResultOnce) {
  model::PondAllowableDischarge(1, 1) = 0.8F;
  model::PondFacilityCoef(1, 1, 1, 1) = 0.62;
  // The tool's inputs are zeroed first, so the values found after the click can only come from the
  // handover.
  model::OrificeHwl = 0;
  model::OrificeSillHeight = 0;
  model::OrificeAllowableQ = 0;
  model::OrificeC1 = 0;
  model::OrificeShape = 0;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](HoryusisetuForm& f) { ui.Click(f.Command3); }), "Oorfis");
  EXPECT_EQ(model::ToolCallerCode, 4);
  EXPECT_DOUBLE_EQ(model::OrificeHwl, 12);
  EXPECT_DOUBLE_EQ(model::OrificeSillHeight, 10);
  // 0.8 has no exact binary form, so the double is narrowed again before it is compared with the
  // single-precision value.
  EXPECT_FLOAT_EQ(static_cast<float>(model::OrificeAllowableQ), 0.8F);
  EXPECT_DOUBLE_EQ(model::OrificeC1, 0.62);
  EXPECT_EQ(model::OrificeShape, 1);

  // Plays the part of the tool's result. The caller code is still 4 from the click above, which
  // makes the next opening show the result and reset the code to 0, so the opening after that
  // shows nothing.
  model::OrificeShape = 2;
  model::OrificeHeight = 0.45;
  Open(ui, [&](HoryusisetuForm& f) {
    EXPECT_TRUE(f.Label34.Visible());
    EXPECT_EQ(f.Label34.Caption(), "  0.450φ");
    EXPECT_FALSE(f.Label36.Visible());
  });
  EXPECT_EQ(model::ToolCallerCode, 0);
  Open(ui, [&](HoryusisetuForm& f) { EXPECT_FALSE(f.Label34.Visible()); });

  EXPECT_EQ(Open(ui, [&](HoryusisetuForm& f) { ui.Click(f.Command5); }), "Ssintoshurui");
  EXPECT_EQ(model::ToolCallerCode, 7);
  model::InfilDesignQ = 0.125;
  Open(ui, [&](HoryusisetuForm& f) {
    EXPECT_EQ(vb::Trim(f.Label37.Caption()), "0.125");
    EXPECT_TRUE(f.Label37.Visible());
  });
}

TEST_F(HoryusisetuTest, PreviousAndStartScreens) {
  struct Case {
    bool lateral;
    vb::Integer waveform, formula, mode, context;
    bool start;
    const char* screen;
  };
  // Formula 2 decides the previous screen whatever the waveform is; otherwise waveform 1 and
  // waveform 5 lead to different ones. The start button reaches ZInput only with mode 2 and
  // context 14 together.
  const Case cases[] = {
      {false, 1, 0, 2, 14, false, "Kouujoken"}, {false, 5, 0, 2, 14, false, "jiseki"},
      {false, 5, 2, 2, 14, false, "RRLsyusei"}, {false, 1, 2, 2, 14, false, "RRLsyusei"},
      {true, 1, 0, 1, 0, false, "Tarvo2Ikadojoken"}, {false, 1, 0, 2, 14, true, "ZInput"},
      {false, 1, 0, 2, 0, true, "FileDialog"},  {false, 1, 0, 1, 14, true, "FileDialog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    SetUp();
    model::DesignMode = c.mode;
    if (c.lateral) Lateral(1);
    model::PondRainWaveform(1, 1) = c.waveform;
    model::InflowFormula = c.formula;
    model::CalcContext = c.context;
    model::SkipNextRefresh = 0;
    vb::ScreenDriver ui;
    const std::string shown = Open(ui, [&](HoryusisetuForm& f) { ui.Click(c.start ? f.Command1 : f.Command20); });
    EXPECT_EQ(shown, c.screen);
    // Going back or to the start sets this to -1, the true value of Visual Basic, while the way
    // forward to the level table has it at 0.
    EXPECT_EQ(model::LeavingByButton, -1);
    EXPECT_EQ(model::SkipNextRefresh, c.mode == 1 ? 1 : 0);
  }
}

TEST_F(HoryusisetuTest, CaseCountAndCasesKeepTheirData) {
  Facilities(5, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](HoryusisetuForm& f) {
    // The list counts from 0, so entry 2 means three cases.
    ui.Choose(f.Combo1, 2);
    EXPECT_EQ(model::PondCaseCount(1, 1), 3);
    EXPECT_TRUE(f.Label9.Visible());
    EXPECT_FALSE(f.Label10.Visible());
    // A case shown for the first time takes the names of the case before.
    ui.Click(f.Label8);
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "施設-1");
    // Fewer facilities keep the data of the others, which come back with the count.
    ui.Click(f.Label7);
    ui.Focus(f.Text3);
    ui.Retype(f.Text3, "3");
    ui.Press(f.Text3, vb::vbKeyReturn);
    EXPECT_EQ(f.fa.TextMatrix(3, 2), "洪水吐");
    ui.Focus(f.Text3);
    ui.Retype(f.Text3, "5");
    ui.Press(f.Text3, vb::vbKeyReturn);
    // Slot 5 still has its sill of 10 + 0.5 * 4 = 12, although the count was 3 in between.
    EXPECT_EQ(Cell(f.fa, 4, 1), "12.000");
  });
  EXPECT_EQ(model::PondFacilityName(1, 1, 1, 2), "施設-1");
  EXPECT_EQ(model::PondSillHeight(1, 1, 5), 12);
}

TEST_F(HoryusisetuTest, HelpListOpensOnlyInItsRange) {
  vb::ScreenDriver ui;
  // Closes the help screen should it open for the empty entry. The empty screen name below is what
  // shows that it did not.
  ui.OnModal<::ui::HoryusisetuDispForm>([&](::ui::HoryusisetuDispForm& d) { ui.Click(d.Command1); });
  Open(ui, [&](HoryusisetuForm& f) {
    ui.Choose(f.List1, 1);  // empty without the Fuji-city criterion
    EXPECT_EQ(ui::LastScreenName, "");
    std::string helpCaption;
    ui.OnModal<::ui::HoryusisetuDispForm>([&](::ui::HoryusisetuDispForm& d) {
      helpCaption = d.Caption();
      ui.Click(d.Command1);
    });
    // Entry 8 is the help text numbered 7, and the form keeps the list index, not the printed
    // number, in its tag.
    ui.Choose(f.List1, 8);
    EXPECT_EQ(ui::LastScreenName, "horyusisetuDisp");
    EXPECT_EQ(helpCaption, "７．台形オリフィス(洪水吐のみ)");
    EXPECT_EQ(f.HelpTag, "8");
  });
}

}  // namespace
