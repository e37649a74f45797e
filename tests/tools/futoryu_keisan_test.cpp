/*
 * Drives the nonuniform flow window as a scripted user would and checks what each action leaves in
 * the fields, the table, the message record, the saved files and the model variables. A test hands
 * Open a script that receives the live form; the script types through Enter, Edit and Popup, or
 * writes the NonUniform variables directly where the window's own checks must be passed by. Those
 * variables are globals that outlive a window, so SetUp resets the settings before each test.
 * Settings to be found on loading are assigned before Open, while section values belong inside the
 * script, because loading empties the sections. After a direct write the table shows the new
 * values once something redraws it, such as Hdisp.
 */
#include "tools/futoryu_keisan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "app/startup.h"
#include "engine/nonuniform_flow_file.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "calc/nonuniform_profile.h"

namespace {

using namespace engine;
using namespace model;
using tools::FutoryuKeisanForm;
using Strings = std::vector<std::string>;

// Second line of the refusal message that the section fields share. The case table of the section
// field test stores just the first line, such as "Ｂは", and joins the two with a line break when it
// compares.
constexpr const char* kPositive = "0より大きい数値を入力のこと";

class FutoryuKeisanTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    app::InstallModelServices();
    // With KPrinter stubbed, asking for the preview brings up a ScreenStubForm, which Open answers
    // and records by name. Tests can therefore tell whether a button led to the preview.
    ui::StubbedScreens().insert("KPrinter");
    // Zero stands for "not set yet" here: loading turns a count of 0 into 2 sections and a Froude
    // limit of 0 into 1.00. A test that wants its own starting value overwrites these before it
    // calls Open.
    NonUniformSectionCount = 0;
    NonUniformSectionShape = NonUniformStartKind = NonUniformDepthKind = 0;
    NonUniformFroudeLimit = NonUniformTolerance = NonUniformVelocityHeadChoice = NonUniformStartLevel = 0;
    NonUniformFileName.clear();
    CalcContext = 15;
    CalcGroupKind = 10;
    CalcGroupSubKind = 0;
    PrintRequested = 0;
    // With 1 the window has separate print and leave buttons and stays open after a calculation.
    // The small preview test sets 2 instead, which changes what Command21 does.
    PrintPreviewMaximized = 1;
    PrintPageNumbers = 1;
    ToolCallerCode = 0;
    // 99 is neither of the values the tests look for, so a 0 or 1 read afterwards proves that the
    // window wrote it. LeavingByButton works the same way: it starts at 0 and is expected to
    // become -1.
    SkipResultPreview = 99;
    LeavingByButton = 0;
  }
  // Shows the window, runs the script and closes the window if the script left it open; the
  // screens opened from it.
  Strings Open(vb::ScreenDriver& ui, const std::function<void(FutoryuKeisanForm&)>& script) {
    Strings opened;
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      opened.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    ui.ShowModal<FutoryuKeisanForm>(tools::FutoryuKeisan, [&](FutoryuKeisanForm& f) {
      script(f);
      // Some buttons close the window themselves, so it is unloaded here only when the script has
      // left it loaded.
      if (f.Loaded()) f.Unload();
    });
    return opened;
  }
  // Return goes to whatever holds the focus rather than to the box by name. Where the focus sits
  // afterwards tells the outcome: a refused value keeps it in the box, an accepted one moves it on
  // to the next control.
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(vb::vbKeyReturn);
  }
  // The first character is typed on the grid, which opens the cell editor, and the rest goes to
  // the editor that now has the focus. The text must not be empty, since there would be no first
  // key; the test that clears names opens the editor with a blank instead.
  static void Edit(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col, const std::string& text) {
    g.Select(row, col);
    ui.Focus(g);
    ui.Type(g, text.substr(0, 1));
    if (text.size() > 1) ui.Type(text.substr(1));
    ui.Press(vb::vbKeyReturn);
  }
  // The choice is queued before the right click because the menu opens and is answered within that
  // click.
  static void Popup(vb::ScreenDriver& ui, vb::FlexGrid& g, const char* item) {
    ui.ChoosePopup(item);
    ui.RightClick(g);
  }
  // The rectangular reach of the textbook: B 10 m, n 0.03, Q 20 m3/s, bed slope 1/1000, sections
  // 100 m apart.
  static void TextbookReach(FutoryuKeisanForm& f, long n) {
    // ShowCount redraws the table before the values below are written, so the table does not show
    // them yet. Section 5 gets distance 400 and bed 10.4, a rise of 0.4 m over 400 m. Loading
    // leaves room for 50 sections, which bounds n.
    ShowCount(f, n);
    for (long i = 1; i <= n; ++i) {
      NonUniformSectionName(i) = "No." + std::to_string(i);
      NonUniformDistance(i) = static_cast<vb::Single>(100 * (i - 1));
      NonUniformBedHeight(i) = static_cast<vb::Single>(10 + 0.1 * (i - 1));
      NonUniformRoughness(i) = 0.03f;
      NonUniformDischarge(i) = 20;
      NonUniformWidthB(i) = 10;
      NonUniformHeightHL(i) = NonUniformHeightHR(i) = 3;
      // Zero side slopes keep the section rectangular. The calculation accepts them, whereas the
      // -1 in the case "B and DL" is named in its message.
      NonUniformSlopeDL(i) = NonUniformSlopeDR(i) = 0;
    }
  }
  // The count as the field shows it: leaving the field stores what it shows.
  static void ShowCount(FutoryuKeisanForm& f, long n) {
    NonUniformSectionCount = static_cast<vb::Single>(n);
    // Pads to the field's width of four: 5 becomes three blanks and the digit. n may have at most
    // four digits, because the unsigned padding length would wrap around with a fifth.
    f.Text1.SetText(std::string(4 - std::to_string(n).size(), ' ') + std::to_string(n));
    f.Hdisp();
  }
  // The folder is where the tests save and open their .fut files. It is not created here, so a
  // test that writes files creates it first.
  std::filesystem::path Folder() const { return std::filesystem::path(DataFolder) / "Tarvo1Data"; }
};

// Two openings in one run separate what loading keeps from what it resets. The count, the start
// kind and the start level survive, while the section distances go back to 0 and the tolerance to
// 0.001 even though 0.05 was set in between.
TEST_F(FutoryuKeisanTest, LoadingFillsUnsetConditionsAndEmptiesTheSectionsEveryTime) {
  vb::ScreenDriver ui;
  Open(ui, [&](FutoryuKeisanForm& f) {
    EXPECT_EQ(f.Caption(), "不等流計算");
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Frame5.Visible());
    EXPECT_EQ(f.Text1.Text(), "   2");
    EXPECT_TRUE(f.Option3.Value());
    EXPECT_EQ(f.Text4.Text(), "1.00");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.Combo2.ListIndex(), 0);
    EXPECT_EQ(f.Combo1.Text(), "常流水深");
    EXPECT_FALSE(f.Text2.Visible());
    EXPECT_EQ(f.fa.Cols(), 17);
    EXPECT_EQ(f.fa.Rows(), 10);
    EXPECT_EQ(f.fa.TextMatrix(0, 5), "流量(m3/s)");
    EXPECT_EQ(f.fa.TextMatrix(9, 0), "9");
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "   0.000");
    // The table has at least nine section rows whatever the count. With two sections, row 1 shows
    // a formatted zero, while row 3 lies past the reach and carries its number but no values.
    EXPECT_EQ(f.fa.TextMatrix(3, 2), "");
    EXPECT_EQ(NonUniformDistance.UBound(1), 50);
  });
  // A second opening in the run keeps the settings but not the sections.
  NonUniformSectionCount = 3;
  // Start kind 3 is the one that takes a given water level, so the level field must come up
  // visible with 12.5 in it.
  NonUniformStartKind = 3;
  NonUniformStartLevel = 12.5f;
  NonUniformDistance(2) = 40;
  NonUniformTolerance = 0.05f;
  Open(ui, [&](FutoryuKeisanForm& f) {
    EXPECT_EQ(f.Text1.Text(), "   3");
    EXPECT_TRUE(f.Text2.Visible());
    EXPECT_EQ(f.Text2.Text(), "  12.500");
    EXPECT_EQ(NonUniformDistance(2), 0);
    EXPECT_FLOAT_EQ(NonUniformTolerance, 0.001f);
  });
}

TEST_F(FutoryuKeisanTest, CountFieldSizesTheTableAndTheArrays) {
  vb::ScreenDriver ui;
  Open(ui, [&](FutoryuKeisanForm& f) {
    const std::string message = "河道断面数は\r\n2以上の数値を入力のこと";
    // 201: refused by Enter (the count stays), taken when typed and left.
    Enter(ui, f.Text1, "201");
    EXPECT_EQ(ui.MessageTexts(), Strings{"河道断面数は\r\n200以下の数値を入力のこと"});
    EXPECT_TRUE(f.Text1.HasFocus());
    EXPECT_EQ(NonUniformSectionCount, 2);
    EXPECT_EQ(vb::Trim(f.Text1.Text()), "2");
    // Typed again without Return, then left: this path takes the 201 that Return refused and adds
    // no second message. The arrays grow to 201 and the table to 202 rows, one of them the
    // heading.
    ui.Retype(f.Text1, "201");
    ui.Focus(f.Text4);
    EXPECT_EQ(ui.MessageTexts().size(), 1u);
    EXPECT_EQ(NonUniformSectionCount, 201);
    EXPECT_EQ(NonUniformDistance.UBound(1), 201);
    EXPECT_EQ(f.fa.Rows(), 202);
    EXPECT_EQ(f.fa.ScrollBars(), vb::flexScrollBarBoth);
    ui.ClearRecord();

    // 5: default end names, ten rows, the horizontal bar alone.
    NonUniformSectionName(1).clear();
    NonUniformSectionName(5).clear();
    Enter(ui, f.Text1, "5");
    EXPECT_TRUE(f.Option3.HasFocus());
    EXPECT_EQ(NonUniformSectionName(1), "下流端");
    EXPECT_EQ(NonUniformSectionName(5), "上流端");
    EXPECT_EQ(f.fa.TextMatrix(5, 1), "上流端");
    EXPECT_EQ(f.fa.Rows(), 10);
    EXPECT_EQ(f.fa.ScrollBars(), vb::flexScrollBarHorizontal);
    EXPECT_EQ(f.fa.TextMatrix(9, 0), "9");
    EXPECT_EQ(f.fa.TextMatrix(6, 2), "");

    // The row count is the larger of 10 and sections plus one: 5 sections gave 10 rows, 12 give
    // 13. Past ten rows the vertical scroll bar joins the horizontal one.
    Enter(ui, f.Text1, "12");
    ui.Focus(f.Text4);
    EXPECT_EQ(f.fa.Rows(), 13);
    EXPECT_EQ(f.fa.ScrollBars(), vb::flexScrollBarBoth);

    // 60 after 50 sections: the first 50 keep their values.
    Enter(ui, f.Text1, "50");
    ui.Focus(f.Text4);
    NonUniformDistance(50) = 4900;
    Enter(ui, f.Text1, "60");
    ui.Focus(f.Text4);
    // The arrays follow the count downwards too: they reached 201 earlier in this test and end at
    // 60 here.
    EXPECT_EQ(NonUniformDistance.UBound(1), 60);
    EXPECT_EQ(NonUniformDistance(50), 4900);
    EXPECT_EQ(f.fa.Rows(), 61);
    EXPECT_TRUE(ui.MessageTexts().empty());

    // 1: refused, the count stays; leaving says no more.
    Enter(ui, f.Text1, "1");
    ui.Focus(f.Text4);
    EXPECT_EQ(ui.MessageTexts(), (Strings{message}));
    EXPECT_EQ(NonUniformSectionCount, 60);
    EXPECT_EQ(f.fa.Rows(), 61);
    ui.ClearRecord();

    // A count no 16-bit index reaches is not taken.
    Enter(ui, f.Text1, "12");
    ui.Focus(f.Text4);
    ui.Focus(f.Text1);
    ui.Retype(f.Text1, "1e6");
    ui.Focus(f.Text4);
    EXPECT_EQ(NonUniformSectionCount, 12);
    // Asserted rather than expected, because back() on an empty list is undefined and the test
    // must stop before it.
    ASSERT_FALSE(ui.MessageTexts().empty());
    EXPECT_EQ(ui.MessageTexts().back(), "河道断面数は\r\n32767以下の数値を入力のこと");
  });
}

TEST_F(FutoryuKeisanTest, ConditionFieldsRefuseAndKeepTheEarlierValue) {
  vb::ScreenDriver ui;
  // Set before opening so that the level field is visible and can take the focus.
  NonUniformStartKind = 3;
  Open(ui, [&](FutoryuKeisanForm& f) {
    // The two beds differ so that the test shows which one counts. 4.999 lies well above the 2 of
    // section 2 and is still refused, so the level is compared with the 5 of section 1. 5 itself
    // is refused as well, and 5.001 is the first value taken.
    NonUniformBedHeight(1) = 5;
    NonUniformBedHeight(2) = 2;
    Enter(ui, f.Text4, "0.5");
    EXPECT_TRUE(f.Option1.HasFocus());
    Enter(ui, f.Text4, "0");
    EXPECT_EQ(ui.MessageTexts(), Strings{"フルード数は\r\n0より大きい整数値を入力のこと"});
    // Leaving the field after the refused 0 brings no second message, since the earlier 0.5 is
    // back in force. 0.5 has an exact binary form, so the plain comparison below is sound.
    ui.Focus(f.Text2);
    EXPECT_EQ(ui.MessageTexts().size(), 1u);
    EXPECT_EQ(NonUniformFroudeLimit, 0.5f);
    ui.ClearRecord();

    // The start level is held against the downstream bed alone: above it, as the calculation
    // starts from it.
    const Strings atBed{"計算開始水位は\r\n河床高より大きい数値を入力のこと"};
    Enter(ui, f.Text2, "4.999");
    EXPECT_EQ(ui.MessageTexts(), atBed);
    EXPECT_TRUE(f.Text2.HasFocus());
    ui.ClearRecord();
    Enter(ui, f.Text2, "5");
    EXPECT_EQ(ui.MessageTexts(), atBed);
    ui.ClearRecord();
    Enter(ui, f.Text2, "5.001");
    EXPECT_TRUE(f.fa.HasFocus());
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_TRUE(ui.MessageTexts().empty());
  });
}

// Runs one typed value per case through the section panel and checks both outcomes. A refused
// value leaves the variable alone, gives one message and keeps the focus; an accepted one is
// stored, moves the focus and redraws the table.
TEST_F(FutoryuKeisanTest, SectionFieldsCheckTheirRulesAndRefreshTheTable) {
  struct Case {
    const char* what;
    // The box is looked up through a function because the form exists only while the window is
    // open, after the table of cases has been built.
    std::function<vb::TextBox&(FutoryuKeisanForm&)> box;
    vb::Integer shape;
    const char* text;
    const char* message;  // "" when accepted
    std::function<double()> stored;
  };
  // The limits differ by field: 0 passes for the distance, the roughness and BL but not for B, DR
  // or HUR, and the bed height may be negative. The shape decides which boxes the panel shows, 1
  // for the single section and 2 for the compound one.
  const Case cases[] = {
      {"distance 0", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text27; }, 1, "0", "",
       [] { return NonUniformDistance(2); }},
      {"distance -1", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text27; }, 1, "-1", "距離は",
       [] { return NonUniformDistance(2); }},
      {"negative bed", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text15; }, 1, "-3.5", "",
       [] { return NonUniformBedHeight(2); }},
      {"roughness 0", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text16; }, 1, "0", "",
       [] { return NonUniformRoughness(2); }},
      {"roughness -0.01", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text16; }, 1, "-0.01", "粗度係数は",
       [] { return NonUniformRoughness(2); }},
      {"B 0", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text19; }, 1, "0", "Ｂは",
       [] { return NonUniformWidthB(2); }},
      {"DR 0", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text22; }, 1, "0", "ＤＲは",
       [] { return NonUniformSlopeDR(2); }},
      {"compound HR 0", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text8; }, 2, "0", "ＨRは",
       [] { return NonUniformHeightHR(2); }},
      {"BL 0", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text9; }, 2, "0", "",
       [] { return NonUniformWidthBL(2); }},
      {"HUR 0", [](FutoryuKeisanForm& f) -> vb::TextBox& { return f.Text25; }, 2, "0", "ＨURは",
       [] { return NonUniformTopHUR(2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vb::ScreenDriver ui;
    NonUniformSectionShape = c.shape;
    NonUniformSectionCount = 3;
    Open(ui, [&](FutoryuKeisanForm& f) {
      ShowCount(f, 3);
      // Every other value of the section is valid: the field after it warns of nothing.
      for (auto* a : {&NonUniformWidthB, &NonUniformHeightHL, &NonUniformHeightHR, &NonUniformSlopeDL, &NonUniformSlopeDR,
                      &NonUniformWidthBL, &NonUniformWidthBR, &NonUniformSlopeUL, &NonUniformSlopeUR, &NonUniformTopHUL,
                      &NonUniformTopHUR})
        (*a)(2) = 1;
      // Selecting the cell and releasing the mouse stand for a click on row 2. Command3 then opens
      // the panel on that section, which the label confirms.
      f.fa.Select(2, 1);
      ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
      ui.Click(f.Command3);
      EXPECT_EQ(f.Label34.Caption(), "No.2");
      vb::TextBox& box = c.box(f);
      ASSERT_TRUE(box.Visible());
      NonUniformDistance(2) = 77;  // shows in the table only after a refresh
      // Read after the 77 is written, because for the distance cases stored() returns that same
      // variable: "distance -1" must leave 77, not the 0 from loading.
      const double earlier = c.stored();
      Enter(ui, box, c.text);
      EXPECT_FLOAT_EQ(static_cast<float>(c.stored()), *c.message ? static_cast<float>(earlier)
                                                                 : static_cast<float>(std::atof(c.text)));
      if (*c.message) {
        EXPECT_EQ(ui.MessageTexts(), Strings{std::string(c.message) + "\r\n" + kPositive});
        EXPECT_TRUE(box.HasFocus());
        ui.Focus(f.Text1);  // leaving with the earlier value says no more
        EXPECT_EQ(ui.MessageTexts().size(), 1u);
      } else {
        EXPECT_TRUE(ui.MessageTexts().empty());
        EXPECT_FALSE(box.HasFocus());
        ui.Focus(f.Text1);
        EXPECT_TRUE(ui.MessageTexts().empty());
        // The 77 was written behind the table's back, so seeing it there proves that an accepted
        // entry redraws the table. The distance box is left out because its own entry replaces the
        // 77.
        if (&box != &f.Text27) {
          EXPECT_EQ(f.fa.TextMatrix(2, 2), "  77.000");
        }
      }
    });
  }
}

// What the profile cannot run on is refused where it is typed, in the section panel and in the
// table alike, and the earlier value kept: a cumulative distance that goes back past its
// neighbour (named), and no roughness at the downstream end of a normal-depth start. The
// calculation refuses such a distance from a file with the same message.
TEST_F(FutoryuKeisanTest, DistanceOutOfOrderAndAMissingStartRoughnessAreRefusedWhereTyped) {
  struct Case {
    long section;
    bool inTable, roughness;
    vb::Integer start;
    const char* typed;
    const char* message;  // "" when taken
  };
  const std::string back = "No.5の距離は\r\nNo.4の距離(300m)以上の数値を入力のこと";
  const std::string ahead = "No.3の距離は\r\nNo.4の距離(300m)以下の数値を入力のこと";
  const std::string rough = "粗度係数は\r\n0より大きい数値を入力のこと";
  // The reach has distances 0, 100, 200, 300 and 400. Section 5 may not go to 200, behind the 300
  // of No.4, and section 3 may not go to 350, beyond it; 300 itself is taken in both. Roughness 0
  // is refused at section 1 for start kind 1, but passes there for kind 3, which starts from a
  // given level, and passes at section 2.
  const Case cases[] = {
      {5, false, false, 1, "200", back.c_str()},  {5, true, false, 1, "200", back.c_str()},
      {5, false, false, 1, "300", ""},            {3, false, false, 1, "350", ahead.c_str()},
      {3, true, false, 1, "350", ahead.c_str()},  {3, true, false, 1, "300", ""},
      {1, false, true, 1, "0", rough.c_str()},    {1, true, true, 1, "0", rough.c_str()},
      {1, false, true, 3, "0", ""},               {2, true, true, 1, "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.section) + (c.inTable ? " table " : " panel ") + c.typed);
    vb::ScreenDriver ui;
    Open(ui, [&](FutoryuKeisanForm& f) {
      TextbookReach(f, 5);
      NonUniformStartKind = c.start;
      const bool distance = !c.roughness;
      // Choosing the array by reference lets one set of checks serve both quantities. In the
      // table, distance is column 2 and roughness column 4.
      VbArray<vb::Single, 1>& values = distance ? NonUniformDistance : NonUniformRoughness;
      const float earlier = values(c.section);
      if (c.inTable) {
        Edit(ui, f.fa, c.section, distance ? 2 : 4, c.typed);
      } else {
        f.fa.Select(c.section, 1);
        ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
        ui.Click(f.Command3);
        Enter(ui, distance ? f.Text27 : f.Text16, c.typed);
      }
      EXPECT_FLOAT_EQ(values(c.section), *c.message ? earlier : static_cast<float>(std::atof(c.typed)));
      EXPECT_EQ(ui.MessageTexts(), *c.message ? Strings{c.message} : Strings{});
    });
  }
  vb::ScreenDriver ui;
  Open(ui, [&](FutoryuKeisanForm& f) {
    TextbookReach(f, 5);
    // A given start level of 12, above the bed of 10, rules out trouble with the normal depth, so
    // the distance is what remains to stop the calculation. It is written directly, past the
    // checks of the field and the table.
    NonUniformStartKind = 3;
    NonUniformStartLevel = 12;
    NonUniformDistance(5) = 200;  // as a file may hold it
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_FALSE(f.ResultCurrent());
    EXPECT_EQ(ui.MessageTexts(), Strings{back});
  });
}

TEST_F(FutoryuKeisanTest, NameFieldDefaultsTheEndsAndMovesToTheDistance) {
  vb::ScreenDriver ui;
  Open(ui, [&](FutoryuKeisanForm& f) {
    NonUniformSectionName(1).clear();
    f.fa.Select(1, 1);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    ui.Click(f.Command3);
    ui.Focus(f.Text26);
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(f.Text27.HasFocus());
    EXPECT_EQ(NonUniformSectionName(1), "下流端");
    EXPECT_EQ(f.fa.TextMatrix(1, 1), "下流端");
    ui.Focus(f.Text26);
    // No Return and no change of focus follows: the name is stored while it is being typed. The
    // default for an empty end name, in contrast, came with Return.
    ui.Retype(f.Text26, "橋梁");
    EXPECT_EQ(NonUniformSectionName(1), "橋梁");
  });
}

// Spoils a valid reach in one or two places and expects a single message that names the quantities
// at fault. The window must stay open and no preview may appear.
TEST_F(FutoryuKeisanTest, CalculationChecksTheSectionsInTheirFixedOrder) {
  struct Case {
    const char* what;
    vb::Integer shape;
    std::function<void()> spoil;
    const char* message;
    bool beep;
  };
  const Case cases[] = {
      {"one section", 1, [] {}, "河道断面数は\r\n2以上の数値を入力のこと", true},
      {"B and DL", 1,
       [] {
         NonUniformWidthB(2) = 0;
         NonUniformSlopeDL(4) = -1;
       },
       "B DL は､0より大きい数値を入力のこと", false},
      {"negative roughness", 1, [] { NonUniformRoughness(3) = -0.01f; }, "S は､0より大きい数値を入力のこと", false},
      {"HUR before BL", 2,
       [] {
         // The flood-plain widths and levee tops are filled for all five sections first, since
         // TextbookReach does not set them. That leaves two faults, BL in section 2 and HUR in
         // section 3. The message names HUR first, so its order goes by quantity and not by
         // section.
         for (long i = 1; i <= 5; ++i) {
           NonUniformWidthBL(i) = NonUniformWidthBR(i) = 5;
           NonUniformTopHUL(i) = NonUniformTopHUR(i) = 2;
         }
         NonUniformWidthBL(2) = 0;
         NonUniformTopHUR(3) = 0;
       },
       "HUR BL は､0より大きい数値を入力のこと", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vb::ScreenDriver ui;
    NonUniformSectionShape = c.shape;
    NonUniformSectionCount = 0;
    const Strings opened = Open(ui, [&](FutoryuKeisanForm& f) {
      ui.Focus(f.fa);  // leaving the count field would say its own message first
      TextbookReach(f, 5);
      // ShowCount writes the 1 directly, as the count field would refuse it. The calculation's own
      // check has to answer, and it is the one case here that also beeps.
      if (std::string(c.what) == "one section") ShowCount(f, 1);
      c.spoil();
      ui.Click(f.Command21);
      EXPECT_TRUE(f.Loaded());
      EXPECT_EQ(ui.MessageTexts(), Strings{c.message});
      EXPECT_EQ(ui.BeepCount(), c.beep ? 1 : 0);
    });
    EXPECT_TRUE(opened.empty());
  }
}

TEST_F(FutoryuKeisanTest, CalculationHandsTheProfileToThePreviewAndAnEditMakesItStale) {
  vb::ScreenDriver ui;
  const Strings opened = Open(ui, [&](FutoryuKeisanForm& f) {
    TextbookReach(f, 5);
    NonUniformDistance(7) = 9;  // a section past the reach is no input of this calculation
    NonUniformWidthBL(2) = 4;  // nor the flood plain of a single section
    ui.Click(f.Command21);
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(f.ResultCurrent());
    // 1.646 m is the normal depth by Manning's formula. The area is 16.46 m2 and the wetted
    // perimeter 13.29 m, so the hydraulic radius is 1.238 m and the velocity 1.153 × 0.0316 / 0.03
    // = 1.215 m/s, which carries 20 m3/s. The reach is uniform, so the sections upstream keep the
    // same depth.
    EXPECT_NEAR(NonUniformLevel(1) - NonUniformBedHeight(1), 1.646, 0.0015);
    for (long i = 2; i <= 5; ++i) EXPECT_NEAR(NonUniformLevel(i) - NonUniformBedHeight(i), 1.646, 0.002) << i;
    EXPECT_EQ(NonUniformDistance(7), 9);  // both kept as entered
    EXPECT_EQ(NonUniformWidthBL(2), 4);
    EXPECT_EQ(SkipResultPreview, 0);

    // An edit after the calculation: the menu's preview gets a profile computed again.
    Edit(ui, f.fa, 1, 5, "30");
    EXPECT_FALSE(f.ResultCurrent());
    const vb::Single before = NonUniformLevel(1);
    ui.Click(f.Command20);
    EXPECT_FALSE(f.Loaded());
    EXPECT_GT(NonUniformLevel(1), before);
    EXPECT_EQ(SkipResultPreview, 0);
    EXPECT_EQ(LeavingByButton, -1);
  });
  // One entry: the print button opened the preview, while leaving by Command20 computed again and
  // opened nothing.
  EXPECT_EQ(opened, Strings{"KPrinter"});
}

// A print in the other section mode and back: the compound reach is printed again, and its inputs
// and its saved file are those of a fresh print, whichever mode printed between.
TEST_F(FutoryuKeisanTest, APrintInTheOtherSectionModeAndBackChangesNoInput) {
  vb::ScreenDriver ui;
  std::filesystem::create_directories(Folder());
  PrintRequested = 1;
  struct Print {
    std::vector<double> inputs;
    std::string saved;
    Strings messages;
  };
  // Prints, then takes the inputs as the calculation left them, then saves, so a value changed by
  // printing shows up both in the list and in the file. Messages are copied before the save so
  // that they belong to the print alone.
  const auto print = [&](FutoryuKeisanForm& f, const char* name) {
    ui.ClearRecord();
    ui.Click(f.Command21);
    Print p;
    p.messages = ui.MessageTexts();
    for (long i = 1; i <= static_cast<long>(NonUniformSectionCount); ++i)
      for (auto* a : {&NonUniformDistance, &NonUniformRoughness, &NonUniformBedHeight, &NonUniformWidthB,
                      &NonUniformSlopeDL, &NonUniformSlopeDR, &NonUniformHeightHL, &NonUniformHeightHR,
                      &NonUniformWidthBL, &NonUniformWidthBR, &NonUniformSlopeUL, &NonUniformSlopeUR,
                      &NonUniformTopHUL, &NonUniformTopHUR})
        p.inputs.push_back((*a)(i));
    ui.AnswerFile((Folder() / name).string());
    ui.Click(f.Command6);
    // Read in binary so that the two files are compared byte for byte, line ends included. The
    // name was given without an extension, and saving adds .fut.
    std::ifstream in(Folder() / (std::string(name) + ".fut"), std::ios::binary);
    p.saved.assign(std::istreambuf_iterator<char>(in), {});
    return p;
  };
  // Six compound sections: 36 flood-plain and levee values.
  const auto compoundReach = [&](FutoryuKeisanForm& f) {
    TextbookReach(f, 6);
    for (long i = 1; i <= 6; ++i) {
      // Written after TextbookReach, which puts 3 into these heights and 20 into the discharge.
      // With banks of 1 m the main channel holds 10 m2, far too little for 60 m3/s at this slope,
      // so the flood plains take part in the flow.
      NonUniformHeightHL(i) = NonUniformHeightHR(i) = 1;
      NonUniformWidthBL(i) = NonUniformWidthBR(i) = 20;
      NonUniformSlopeUL(i) = NonUniformSlopeUR(i) = 2;
      NonUniformTopHUL(i) = NonUniformTopHUR(i) = 2.5f;
      NonUniformDischarge(i) = 60;
    }
    ui.Click(f.Option4);
  };
  Print fresh, after;
  Strings opened = Open(ui, [&](FutoryuKeisanForm& f) {
    compoundReach(f);
    fresh = print(f, "fresh");
  });
  EXPECT_EQ(opened, Strings{"KPrinter"});
  EXPECT_TRUE(fresh.messages.empty());
  // Loading has emptied the sections, so the same reach is entered again. The two runs then differ
  // only in the single-section print in between, whose own result is dropped.
  opened = Open(ui, [&](FutoryuKeisanForm& f) {
    compoundReach(f);
    ui.Click(f.Option3);  // 単断面
    print(f, "single");
    ui.Click(f.Option4);  // 複断面 again
    after = print(f, "after");
  });
  EXPECT_EQ(opened, (Strings{"KPrinter", "KPrinter"}));
  // The first message is read only when the assertion fails, that is when the list has at least
  // one entry.
  EXPECT_TRUE(after.messages.empty()) << after.messages.front();
  EXPECT_EQ(after.inputs, fresh.inputs);
  EXPECT_EQ(after.saved, fresh.saved);
  EXPECT_FLOAT_EQ(NonUniformWidthBL(6), 20);
}

TEST_F(FutoryuKeisanTest, LeavingWithInputsThatCannotBeComputedKeepsTheMenuPreview) {
  vb::ScreenDriver ui;
  Open(ui, [&](FutoryuKeisanForm& f) { ui.Click(f.Command20); });  // all sections zero
  // The value is 1 here, against 0 after a successful calculation. Leaving gives no message about
  // the zero sections, whereas the print button names what is wrong and keeps the window open.
  EXPECT_EQ(SkipResultPreview, 1);
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(FutoryuKeisanTest, SmallPreviewCalculatesAndCloses) {
  vb::ScreenDriver ui;
  // Set before opening, since the buttons are arranged on loading. In this mode Command21 serves
  // as the menu button: it calculates and closes the window without opening the preview.
  PrintPreviewMaximized = 2;
  const Strings opened = Open(ui, [&](FutoryuKeisanForm& f) {
    EXPECT_FALSE(f.Command20.Visible());
    EXPECT_EQ(f.Command21.Caption(), "ﾒﾆｭｰ");
    TextbookReach(f, 3);
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(SkipResultPreview, 0);
  EXPECT_GT(NonUniformLevel(3), 0);
}

TEST_F(FutoryuKeisanTest, StartThatCannotBeSolvedIsRefusedWithAMessage) {
  vb::ScreenDriver ui;
  const Strings opened = Open(ui, [&](FutoryuKeisanForm& f) {
    TextbookReach(f, 3);
    for (long i = 1; i <= 3; ++i) NonUniformBedHeight(i) = 10;  // a level bed has no normal depth
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    // With no bed slope Manning's formula gives zero flow at whatever depth, so no depth carries
    // the 20 m3/s. The expected text comes from the calculation's own function, so rewording the
    // message does not break the test.
    EXPECT_EQ(ui.MessageTexts(), Strings{calc::NonUniformStopMessage(calc::NonUniformStop::NormalStartData)});
    EXPECT_FALSE(f.ResultCurrent());
  });
  EXPECT_TRUE(opened.empty());
}

TEST_F(FutoryuKeisanTest, TableStoresEditsAndWalksWithEnter) {
  vb::ScreenDriver ui;
  NonUniformSectionCount = 4;
  Open(ui, [&](FutoryuKeisanForm& f) {
    Edit(ui, f.fa, 2, 2, "3.5");
    EXPECT_FLOAT_EQ(NonUniformDistance(2), 3.5f);
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "   3.500");
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 3);
    EXPECT_EQ(f.CurrentSection, 2);

    // Text that is not a number is stored as 0 and shown as a formatted zero.
    Edit(ui, f.fa, 2, 3, "abc");
    EXPECT_EQ(NonUniformBedHeight(2), 0);
    EXPECT_EQ(f.fa.TextMatrix(2, 3), "   0.000");

    Edit(ui, f.fa, 2, 5, "12.25");
    EXPECT_DOUBLE_EQ(NonUniformDischarge(2), 12.25);

    // Return walks to the right and, after the last column in use, to column 1 of the next
    // section. That column is 10 for single sections, so row 2 leads to row 3, while the last
    // section has no next one. Under the compound shape column 10 leads on to 11.
    Edit(ui, f.fa, 2, 10, "1");  // the last column of single sections
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 1);
    Edit(ui, f.fa, 4, 10, "1");  // ... of the last section: stays
    EXPECT_EQ(f.fa.Row(), 4);
    EXPECT_EQ(f.fa.Col(), 10);

    ui.Click(f.Option4);
    Edit(ui, f.fa, 2, 10, "1");
    EXPECT_EQ(f.fa.Col(), 11);

    // Cleared names: the ends take their defaults, a middle section stays empty.
    for (long row : {1L, 2L, 4L}) {
      // The "x" makes sure there is a name to clear. The blank then opens the cell editor, and
      // emptying the editor before Return enters an empty name.
      Edit(ui, f.fa, row, 1, "x");
      f.fa.Select(row, 1);
      ui.Focus(f.fa);
      ui.Type(f.fa, " ");
      ui.Retype(f.Text, "");
      ui.Press(vb::vbKeyReturn);
    }
    EXPECT_EQ(NonUniformSectionName(1), "下流端");
    EXPECT_EQ(NonUniformSectionName(2), "");
    EXPECT_EQ(NonUniformSectionName(4), "上流端");
  });
}

TEST_F(FutoryuKeisanTest, HeadingColoursFollowTheShape) {
  vb::ScreenDriver ui;
  Open(ui, [&](FutoryuKeisanForm& f) {
    // The compound shape comes first so that going back to single has to take the highlight off
    // column 11, not merely leave it unset.
    ui.Click(f.Option4);
    for (long c = 1; c <= 16; ++c) EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 0, c), vb::QBColor(10)) << c;
    ui.Click(f.Option3);
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 0, 10), vb::QBColor(10));
    EXPECT_EQ(f.fa.Cell(vb::flexcpBackColor, 0, 11), f.BackColor());
    EXPECT_EQ(NonUniformSectionShape, 1);
  });
}

TEST_F(FutoryuKeisanTest, SectionPanelFollowsTheTable) {
  vb::ScreenDriver ui;
  NonUniformSectionCount = 5;
  Open(ui, [&](FutoryuKeisanForm& f) {
    ui.Click(f.Command3);  // before any section was chosen
    EXPECT_EQ(f.Label34.Caption(), "No.1");
    ui.Click(f.Command2);
    EXPECT_FALSE(f.Frame5.Visible());

    for (long i = 1; i <= 5; ++i) {
      // The bed height is 2.5 times the row and the width equals the row, so the panel's figures
      // reveal which section it shows. Row 3, for instance, must give 7.500 and 3.000.
      NonUniformBedHeight(i) = 2.5f * static_cast<float>(i);
      NonUniformWidthB(i) = static_cast<float>(i);
    }
    f.Hdisp();
    // The double click lands in the middle of the table: whichever section row that is opens.
    ui.DblClick(f.fa);
    const long r = f.fa.Row();
    // The row is used as an index below, so the test stops if the double click hit the heading or
    // a row past the reach.
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 5);
    EXPECT_TRUE(f.Frame5.Visible());
    EXPECT_EQ(f.Label34.Caption(), "No." + std::to_string(r));
    EXPECT_TRUE(f.Frame4.Visible());
    EXPECT_FALSE(f.Frame3.Visible());
    EXPECT_EQ(vb::Trim(f.Text15.Text()), vb::Format(2.5 * static_cast<double>(r), "0.000"));
    EXPECT_EQ(vb::Trim(f.Text19.Text()), vb::Format(static_cast<double>(r), "0.000"));
    EXPECT_FLOAT_EQ(NonUniformBedHeight(r), 2.5f * static_cast<float>(r));
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_FALSE(f.Text.Visible());

    f.fa.Select(4, 2);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(f.Label34.Caption(), "No.4");
    ui.Click(f.Option4);
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_FALSE(f.Frame4.Visible());

    // Back: on to the next section, or the last one stays.
    f.CurrentSection = 3;
    ui.Click(f.Command2);
    EXPECT_EQ(f.fa.Row(), 4);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(f.CurrentSection, 4);
    f.CurrentSection = 5;
    // Section 5 has no next one, so going back stays on it and returns to the remembered column 7
    // instead of column 1. The panel was closed by the previous Command2 and has to be opened
    // again first.
    f.CurrentSectionColumn = 7;
    ui.Click(f.Command3);
    ui.Click(f.Command2);
    EXPECT_EQ(f.fa.Row(), 5);
    EXPECT_EQ(f.fa.Col(), 7);
  });
}

TEST_F(FutoryuKeisanTest, OptionsAndPrintChoicesLeaveTheirButtons) {
  vb::ScreenDriver ui;
  Open(ui, [&](FutoryuKeisanForm& f) {
    EXPECT_EQ(f.Command21.Caption(), "印刷");
    EXPECT_TRUE(f.Command20.Visible());
    // Choosing not to print hides the print button, makes the other one the menu button and turns
    // page numbers off. Choosing to print again brings the button back but not the page numbers.
    ui.Click(f.Option8);
    EXPECT_EQ(PrintRequested, 2);
    EXPECT_FALSE(f.Command21.Visible());
    EXPECT_TRUE(f.Command20.Visible());
    EXPECT_EQ(f.Command20.Caption(), "ﾒﾆｭｰ");
    EXPECT_TRUE(f.Option6.Value());
    ui.Click(f.Option7);
    EXPECT_TRUE(f.Command21.Visible());
    EXPECT_TRUE(f.Option6.Value());  // page numbers stay off

    // The stored kind is the list index plus one, so index 2 gives kind 3, which shows the level
    // field and moves the focus there. Another kind hides the field and sends the focus to the
    // table.
    ui.Choose(f.Combo1, 2);
    EXPECT_EQ(NonUniformStartKind, 3);
    EXPECT_TRUE(f.Text2.Visible());
    EXPECT_TRUE(f.Text2.HasFocus());
    ui.Choose(f.Combo1, 1);
    EXPECT_FALSE(f.Text2.Visible());
    EXPECT_TRUE(f.fa.HasFocus());
    ui.Choose(f.Combo2, 1);
    EXPECT_EQ(NonUniformVelocityHeadChoice, 2);
    ui.Focus(f.Combo2);
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(f.Combo1.HasFocus());
    ui.Click(f.Option2);
    EXPECT_EQ(NonUniformDepthKind, 2);
    EXPECT_TRUE(f.Combo2.HasFocus());
  });
  // The choice holds for the next opening.
  Open(ui, [&](FutoryuKeisanForm& f) {
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_EQ(f.Combo2.ListIndex(), 1);
    EXPECT_EQ(f.Combo1.ListIndex(), 1);
  });
}

TEST_F(FutoryuKeisanTest, InsertAndDeleteMoveWholeSections) {
  vb::ScreenDriver ui;
  NonUniformSectionCount = 4;
  Open(ui, [&](FutoryuKeisanForm& f) {
    // Each section gets its own value in a text, a double and a single-precision array, the last
    // being the table's final column. An insert or delete that forgot one of them would show as a
    // section with mixed values.
    for (long i = 1; i <= 4; ++i) {
      NonUniformSectionName(i) = "S" + std::to_string(i);
      NonUniformDischarge(i) = 10.0 * i;
      NonUniformTopHUR(i) = static_cast<vb::Single>(i);
    }
    f.fa.Select(2, 3);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    ui.Click(f.Command8);
    EXPECT_EQ(NonUniformSectionCount, 5);
    EXPECT_EQ(NonUniformSectionName(2), "");
    EXPECT_EQ(NonUniformDischarge(2), 0);
    EXPECT_EQ(NonUniformTopHUR(2), 0);
    EXPECT_EQ(NonUniformSectionName(3), "S2");
    EXPECT_EQ(NonUniformDischarge(5), 40);
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(f.Text1.Text(), "   5");

    // After the insert the reach is S1, blank, S2, S3, S4. Deleting the fifth leaves the cursor on
    // row 5, now past the reach, so the second click finds nothing to delete and S3 stays as
    // section 4.
    f.fa.Select(5, 1);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    ui.Click(f.Command9);
    EXPECT_EQ(NonUniformSectionCount, 4);
    EXPECT_EQ(NonUniformSectionName(5), "");
    EXPECT_EQ(f.fa.Row(), 5);
    ui.Click(f.Command9);  // a blank row after the reach: nothing
    EXPECT_EQ(NonUniformSectionCount, 4);
    EXPECT_EQ(NonUniformSectionName(4), "S3");
  });
  // The only section is blanked and stays.
  NonUniformSectionCount = 1;
  Open(ui, [&](FutoryuKeisanForm& f) {
    NonUniformDistance(1) = 5;
    f.fa.Select(1, 1);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    ui.Click(f.Command9);
    EXPECT_EQ(NonUniformSectionCount, 1);
    EXPECT_EQ(NonUniformDistance(1), 0);
  });
  // Past 50 sections the arrays grow with the table.
  NonUniformSectionCount = 50;
  Open(ui, [&](FutoryuKeisanForm& f) {
    NonUniformDistance(50) = 49;
    f.fa.Select(1, 1);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    ui.Click(f.Command8);
    EXPECT_EQ(NonUniformDistance.UBound(1), 51);
    EXPECT_EQ(NonUniformDistance(51), 49);
    EXPECT_EQ(f.fa.Rows(), 52);
  });
}

TEST_F(FutoryuKeisanTest, ClipboardExchangesBlocksWithTheSections) {
  vb::ScreenDriver ui;
  NonUniformSectionCount = 5;
  Open(ui, [&](FutoryuKeisanForm& f) {
    NonUniformDistance(2) = 10;
    NonUniformDistance(3) = 20;
    NonUniformBedHeight(2) = 1.5f;
    NonUniformBedHeight(3) = 1.7f;
    f.Hdisp();
    f.fa.Select(2, 2, 3, 3);
    // The copied block is the text as the table shows it, padding included, with tabs between
    // cells and a line break after each row. The values were written directly, so the table is
    // redrawn before the copy.
    Popup(ui, f.fa, "コピー(&C)");
    const std::string block = "  10.000\t   1.500\r\n  20.000\t   1.700\r\n";
    EXPECT_EQ(vb::Clipboard.GetText(), block);
    EXPECT_EQ(NonUniformDistance(2), 10);

    f.fa.Select(2, 2, 3, 3);
    Popup(ui, f.fa, "切り取り(&T)");
    EXPECT_EQ(vb::Clipboard.GetText(), block);
    EXPECT_EQ(NonUniformDistance(3), 0);
    EXPECT_EQ(f.fa.TextMatrix(3, 3), "   0.000");

    f.fa.Select(1, 1, 3, 1);
    Popup(ui, f.fa, "切り取り(&T)");
    EXPECT_EQ(NonUniformSectionName(2), "0");

    // Names from a spreadsheet, then one value without a line end.
    vb::Clipboard.SetText("a\r\nb\r\nc\r\n");
    f.fa.Select(1, 1);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(NonUniformSectionName(1), "a");
    EXPECT_EQ(NonUniformSectionName(3), "c");
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 1);
    vb::Clipboard.SetText("5.2");
    f.fa.Select(2, 2);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_FLOAT_EQ(NonUniformDistance(2), 5.2f);

    // The first line sets the columns; an empty name of section 1 takes its default.
    vb::Clipboard.SetText("\t1\t2\r\nx\t3\t4\t5\t6\r\n");
    f.fa.Select(1, 1);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(NonUniformSectionName(1), "下流端");
    EXPECT_EQ(NonUniformBedHeight(2), 4);
    EXPECT_EQ(NonUniformRoughness(2), 0);

    // Cut off at the table's last row and column.
    std::string lines;
    // Twelve lines from row 5 reach only row 9, the last of the table. Rows 6 to 9 lie past the
    // five sections: their values go into the arrays, yet the cells stay blank. Across, twenty
    // values from column 1 stop at column 16.
    for (int i = 0; i < 12; ++i) lines += "7\r\n";
    vb::Clipboard.SetText(lines);
    f.fa.Select(5, 2);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(f.fa.Row(), 9);
    EXPECT_EQ(NonUniformDistance(9), 7);
    EXPECT_EQ(f.fa.TextMatrix(9, 2), "");
    std::string wide = "1";
    for (int i = 2; i <= 20; ++i) wide += "\t" + std::to_string(i);
    vb::Clipboard.SetText(wide);
    f.fa.Select(4, 1);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(f.fa.Col(), 16);
    EXPECT_EQ(NonUniformTopHUR(4), 16);

    // The heading row, or a dismissed menu, changes nothing.
    vb::Clipboard.SetText("9");
    f.fa.Select(0, 2);
    Popup(ui, f.fa, "貼り付け(&P)");
    f.fa.Select(1, 2);
    ui.DismissPopup();
    ui.RightClick(f.fa);
    EXPECT_NE(NonUniformDistance(1), 9);
  });
}

TEST_F(FutoryuKeisanTest, FileCommandsSaveUnderTheWrittenNameAndOpenIt) {
  vb::ScreenDriver ui;
  std::filesystem::create_directories(Folder());
  NonUniformSectionCount = 3;
  Open(ui, [&](FutoryuKeisanForm& f) {
    TextbookReach(f, 3);
    // The file is saved with the compound shape. The shape is set to single before the next
    // opening, so the compound option found after loading the file can only have come from it.
    NonUniformSectionShape = 2;
    // First save of the run: the dialog starts without a name.
    ui.AnswerFile((Folder() / "Case1").string());
    ui.Click(f.Command6);
    EXPECT_EQ(f.CommonDialog1.Flags, 2103306);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "Case1.fut"));  // the name as typed
    // This check, like the one with Data.FUT below, needs a file system that tells upper from
    // lower case. On another kind, case1.fut would be found as Case1.fut.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "case1.fut"));
    EXPECT_EQ(f.Frame2.Caption(), "Case1.fut");
    std::ifstream dir(std::filesystem::path(DataFolder) / "SystemData" / "Futo.dir");
    std::string line;
    std::getline(dir, line);
    EXPECT_NE(line.find("\"Case1.fut\""), std::string::npos) << line;

    ui.AnswerFile((Folder() / "data.dat").string());
    ui.Click(f.Command6);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "data.fut"));

    // A name keeps everything up to its last dot: A.B.fut is A.B.fut and leaves A.fut alone.
    std::ofstream(Folder() / "A.fut") << "old";
    ui.AnswerFile((Folder() / "A.B.fut").string());
    ui.Click(f.Command6);
    EXPECT_EQ(f.Frame2.Caption(), "A.B.fut");
    EXPECT_EQ(std::filesystem::file_size(Folder() / "A.fut"), 3u);
    // Data.FUT is written as Data.fut, another file than the dialog asked about: asked again.
    std::ofstream(Folder() / "Data.fut") << "old";
    ui.AnswerFile((Folder() / "Data.FUT").string());
    ui.AnswerNo();
    ui.Click(f.Command6);
    EXPECT_EQ(f.Frame2.Caption(), "A.B.fut");
    EXPECT_EQ(std::filesystem::file_size(Folder() / "Data.fut"), 3u);
    ui.AnswerFile((Folder() / "Data.FUT").string());
    ui.AnswerYes();
    ui.Click(f.Command6);
    EXPECT_EQ(f.Frame2.Caption(), "Data.fut");
    EXPECT_GT(std::filesystem::file_size(Folder() / "Data.fut"), 3u);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"Data.fut は既に存在します｡\r\n上書きしますか?",
                                          "Data.fut は既に存在します｡\r\n上書きしますか?"}));

    // A file that cannot be written says so; the current file and its caption stay.
    std::filesystem::create_directories(Folder() / "busy.fut");
    ui.ClearRecord();
    ui.AnswerFile((Folder() / "busy.fut").string());
    ui.Click(f.Command6);
    EXPECT_EQ(ui.MessageTexts(), Strings{"ファイルの登録ができません"});
    EXPECT_EQ(f.Frame2.Caption(), "Data.fut");
    EXPECT_EQ(NonUniformFileName, (Folder() / "Data.fut").string());

    // Clearing keeps names and discharges.
    ui.Click(f.Command10);
    EXPECT_EQ(NonUniformWidthB(2), 0);
    EXPECT_EQ(NonUniformSectionName(2), "No.2");
    EXPECT_EQ(NonUniformDischarge(2), 20);
    EXPECT_EQ(f.fa.TextMatrix(2, 1), "");
  });
  NonUniformSectionShape = 1;
  Open(ui, [&](FutoryuKeisanForm& f) {
    EXPECT_EQ(f.Frame2.Caption(), "");
    ui.AnswerFile((Folder() / "Case1.fut").string());
    ui.Click(f.Command5);
    EXPECT_EQ(f.Frame2.Caption(), "Case1.fut");
    EXPECT_EQ(NonUniformWidthB(2), 10);
    EXPECT_EQ(f.fa.TextMatrix(3, 1), "No.3");
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_TRUE(f.fa.HasFocus());

    // A file of another kind is refused: the reach and the current file stay.
    std::ofstream(Folder() / "bad.fut") << "1,2\r\n";
    ui.ClearRecord();
    ui.AnswerFile((Folder() / "bad.fut").string());
    ui.Click(f.Command5);
    EXPECT_EQ(ui.MessageTexts(), Strings{"'bad.fut'は不等流計算データではありません"});
    EXPECT_EQ(NonUniformWidthB(2), 10);
    EXPECT_EQ(f.Frame2.Caption(), "Case1.fut");

    // Cancel changes nothing.
    ui.CancelFile();
    ui.Click(f.Command5);
    EXPECT_EQ(NonUniformFileName, (Folder() / "Case1.fut").string());
  });
}

}  // namespace
