// The main window: title and file label, the network editor and diagram, the re-mapping of pond
// data, the time-step field, the activation hub, and the project commands driven as a user would.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "app/sekkeishurui.h"
#include "app/startup.h"
#include "engine/pond_calculation.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/pond_body_state.h"
#include "model/pond_move.h"
#include "model/project_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/scratch_folder.h"
#include "platform/runtime/vb.h"
#include "ui/main/autodesign_panel.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/zike_in_kei.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "ui/main/print_services.h"

namespace {

using namespace apptest;
using model::CalcContext;
using ui::ModelmenuForm;
using ui::Modelmenu;

void ClearCriteria() {
  model::AutoHydroOption = 1;
  model::FujiOutletCriterion = model::MieFlowFormula = model::MieRainPatternUse = 0;
  model::IntensityStandard = model::InflowFormula = model::PeakCutMethod = model::SimpleCriterion = 0;
}

TEST(MainWindowTitle, NamesTheModeAndTheCriteriaInForce) {
  struct Case {
    int hydro, intensity, peakCut, mieFlow, mieRain;
    const char* title;
  } cases[] = {
      {2, 0, 0, 0, 0, "雨水流出抑制計算及び総合評価メニュー   ●ﾊｲﾄﾞﾛ自動(無)   "},
      {1, 1, 1, 0, 0, "雨水流出抑制計算及び総合評価メニュー   特殊基準：★長野県★熊本県ﾋﾟｰｸｶｯﾄ"},
      {1, 2, 0, 0, 0, "雨水流出抑制計算及び総合評価メニュー   ★近畿地方整備局"},
      {1, 0, 0, 1, 1, "雨水流出抑制計算及び総合評価メニュー   特殊基準：★三重県"},
      {1, 0, 0, 0, 0, "雨水流出抑制計算及び総合評価メニュー"},
  };
  model::DesignMode = 2;
  for (const Case& c : cases) {
    ClearCriteria();
    model::AutoHydroOption = c.hydro;
    model::IntensityStandard = c.intensity;
    model::PeakCutMethod = c.peakCut;
    model::MieFlowFormula = c.mieFlow;
    model::MieRainPatternUse = c.mieRain;
    EXPECT_EQ(ui::MainWindowTitle(), c.title);
  }
  ClearCriteria();
  model::DesignMode = 1;
  EXPECT_EQ(ui::MainWindowTitle(), "横越流式調節池の設計メニュー");
  model::AutoHydroOption = 2;
  EXPECT_EQ(ui::MainWindowTitle(), "横越流式調節池の設計メニュー   ●ﾊｲﾄﾞﾛ自動(無)   ");
}

TEST(MainWindowFileLabel, ShowsTheProgramVersionOfTheData) {
  struct Case {
    float data;
    int mode;
    float shown;
  } cases[] = {{6.02f, 2, 6}, {6.02f, 1, 4}, {3.5f, 2, 3.5f}, {3.53f, 2, 4}, {2.6f, 1, 1.1f}, {1.0f, 2, 2},
               {4.6f, 2, 5}, {3.2f, 1, 2.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ui::DisplayedVersionOf(c.data, c.mode), c.shown) << c.data;
}

TEST(NetworkPlacement, FillsThePositionsFromTheCentreOutwards) {
  const long expected[] = {5, 6, 4, 7, 3, 8, 2, 9, 1, 10};
  for (long k = 1; k <= 10; ++k) EXPECT_EQ(ui::CentredPosition(k), expected[k - 1]);
}

class MainWindowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ResetMainWindowState();
    model::ProjectSaved = 0;
  }
  ModelmenuForm& Open(vb::ScreenDriver& ui) { return ui.Show(Modelmenu); }
  // A modal screen opened and closed over the window: its activation runs.
  void ReturnFromAScreen(vb::ScreenDriver& ui) {
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui::ShowScreen("Test");
  }
  // The test project (two stages) copied to the data folder and opened from the file menu.
  std::string OpenTheTestProject(vb::ScreenDriver& ui, ModelmenuForm& m) {
    const std::string project = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Data") + "/network.trv";
    std::filesystem::copy_file(std::string(TARVO_TEST_DATA) + "/model/project_320.trv", project);
    ui.AnswerFile(project);
    ui.ChooseMenu(m.mnuFileOpen);
    return project;
  }
  // A new network of the given stages and ponds per upstream stage, confirmed.
  void NewNetwork(vb::ScreenDriver& ui, ModelmenuForm& m, int stages, std::vector<int> ponds) {
    ui.ChooseMenu(m.mnuFileNew);
    m.Combo2.SetText(model::FormatNumberPadded(stages, "#0"));
    m.Combo2_Click();
    for (std::size_t i = 0; i < ponds.size(); ++i) {
      m.Combo1[static_cast<int>(i)].SetText(model::FormatNumberPadded(ponds[i], "#0"));
      m.Combo1_Click(static_cast<vb::Integer>(i));
    }
    ui.Click(m.Command27);
    if (model::PondClickMode == 1) m.Command1_Click();  // clicks only select
  }
};

// A screen left without a change over a confirmed network of two stages: the stage choice, whose
// list the activation empties, stays hidden.
TEST_F(MainWindowTest, AConfirmedNetworkShowsNoEmptyStageChoice) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 2, {1});
  ASSERT_EQ(model::NetworkEditState, 2);
  model::SkipNextRefresh = 1;
  ReturnFromAScreen(ui);
  EXPECT_FALSE(m.Combo2.Visible());
  model::CalcContext = 0;
  ReturnFromAScreen(ui);
  EXPECT_FALSE(m.Combo2.Visible());
}

// The frames of the right margin and the automatic-design panel stand on the window, inside it,
// their contents inside their borders, in the normal and the maximised window.
TEST_F(MainWindowTest, FramesStayInsideTheWindowAndTheirBorders) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  ui::AutoDesignPanel& panel = ui::AutoDesign.Get();
  auto inside = [&](vb::Control& c, const std::string& state) {
    EXPECT_GE(c.Left(), 0) << state << " " << c.Name();
    EXPECT_GE(c.Top(), 0) << state << " " << c.Name();
    EXPECT_LE(c.Left() + c.Width(), m.ScaleWidth()) << state << " " << c.Name();
    EXPECT_LE(c.Top() + c.Height(), m.ScaleHeight()) << state << " " << c.Name();
  };
  auto check = [&](const std::string& state) {
    for (vb::Frame* f : {&m.Frame15, &m.Frame1}) {
      inside(*f, state);
      for (vb::Control* c : f->Children())
        EXPECT_LE(c->Left() + c->Width(), f->Width() - 30) << state << " " << c->Name() << " covers the border";
    }
    for (vb::Frame* f : {&panel.Frame2, &panel.Frame3, &panel.Frame4, &panel.Frame5}) {
      EXPECT_EQ(&f->Parent(), &m) << f->Name();
      inside(*f, state);
    }
    EXPECT_FLOAT_EQ(panel.Frame2.Top(), m.Printer2.Top() + m.Printer2.Height() - 1905) << state;
    panel.Frame2.SetHeight(2120);  // the menu with its sizes
    inside(panel.Frame2, state);
  };
  check("normal");
  // At the window's own size the menu leaves the network panel and its buttons uncovered.
  EXPECT_GE(panel.Frame2.Top(), m.Frame16.Top() + m.Frame16.Height());
  ui.Run([&] { m.SetWindowState(vb::vbMaximized); });
  ui.Settle();
  ASSERT_EQ(m.WindowState(), vb::vbMaximized);
  check("maximised");
  // The window outlives the test: the tests after it expect it at its normal size.
  ui.Run([&] { m.SetWindowState(vb::vbNormal); });
  ui.Settle();
}

TEST_F(MainWindowTest, FirstStartShowsMenusOnlyAndTheSelectionSwitch) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  EXPECT_EQ(model::PondClickMode, 1);
  EXPECT_EQ(m.Command1.Caption(), "池の選択ﾃﾞｰﾀ入力");
  EXPECT_FALSE(m.Frame16.Visible());
  EXPECT_FALSE(m.Printer2.Visible());
  EXPECT_EQ(m.Caption(), "雨水流出抑制計算及び総合評価メニュー");
  EXPECT_EQ(m.Text2.Text(), " 10.0");
  // closing by the close box does nothing
  ui.CloseWindow(m);
  EXPECT_TRUE(Modelmenu.Loaded());
}

TEST_F(MainWindowTest, TarvoTwoHidesTheNetworkEditorAndStartsWithOnePond) {
  model::DesignMode = 1;
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  EXPECT_EQ(model::PondClickMode, 1);
  EXPECT_FALSE(m.mnuEdit.Visible());
  EXPECT_FALSE(m.mnuFileSaveOnly.Visible());
  EXPECT_EQ(m.mnuFileSave.Caption(), "上書き保存(&S)");
  ui.ChooseMenu(m.mnuFileNew);
  EXPECT_EQ(model::StageCount, 1.0f);
  EXPECT_EQ(model::NetworkEditState, 2);
  EXPECT_EQ(m.Label1[4].Caption(), "入　力");
  EXPECT_EQ(m.Frame16.Height(), 1600);
  ui.SaveScreenshot(m, "modelmenu_tarvo2_new");
  // a resize keeps the mode's frame
  ui.Run([&] { m.SetWindowState(vb::vbMaximized); });
  ui.Settle();
  EXPECT_EQ(m.Frame16.Height(), 1600);
  ui.Run([&] { m.SetWindowState(vb::vbNormal); });
  ui.Settle();
  EXPECT_EQ(m.Frame16.Height(), 1600);
}

TEST_F(MainWindowTest, PondCountsAndClicksPlaceThePondsAroundTheCentre) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  ui.ChooseMenu(m.mnuFileNew);
  EXPECT_TRUE(m.Label27.Visible());
  m.Combo2.SetText(" 3");
  m.Combo2_Click();
  EXPECT_EQ(model::StageCount, 3.0f);
  m.Combo1[0].SetText(" 4");
  m.Combo1_Click(0);
  for (int p : {5, 6, 4, 7}) EXPECT_EQ(model::PondPresent(1, p), 1) << p;
  m.Combo1[1].SetText(" 3");
  m.Combo1_Click(1);
  // a click on position 9 of a stage holding 4, 5 and 6 adds the pond at 7
  ui.Click(m.Label2[8]);
  EXPECT_EQ(model::StagePondCount(2), 4);
  EXPECT_EQ(model::PondPresent(2, 7), 1);
  EXPECT_EQ(model::PondPresent(2, 9), 0);
  EXPECT_EQ(m.Combo1[1].Text(), " 4");
  // removing any non-centre pond takes away the outermost one; the centre cannot go
  ui.Click(m.Label2[3]);
  EXPECT_EQ(model::StagePondCount(2), 3);
  EXPECT_EQ(model::PondPresent(2, 7), 0);
  ui.Click(m.Label2[4]);
  EXPECT_EQ(model::PondPresent(2, 5), 1);
  EXPECT_EQ(m.Label2[9].BackColor(), vb::RGB(192, 192, 192));
  EXPECT_EQ(m.Label2[4].BackColor(), vb::RGB(82, 199, 193));
  EXPECT_EQ(m.Label1[4].BackColor(), vb::RGB(0, 255, 255));
  ui.SaveScreenshot(m, "modelmenu_network_setup");
  ui.Click(m.Command27);
  EXPECT_EQ(model::NetworkEditState, 2);
  // indexed left to right: positions 4, 5, 6, 7 of stage 1
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(model::PondPositionOfIndex(1, i), i + 3);
  EXPECT_EQ(model::MaxColumns, 4);
  EXPECT_EQ(model::PondCombinedUse(1, 1), 1);
  EXPECT_FALSE(m.Label1[0].Visible());
  EXPECT_TRUE(m.Label1[3].Visible());
  EXPECT_TRUE(m.Command1.Visible());
  EXPECT_FALSE(m.Combo2.Visible());
  EXPECT_EQ(m.Frame14.Caption(), "池の選択 ");
  EXPECT_EQ(m.Label26.Caption(), "太字：　　ﾃﾞｰﾀ入力済");
  // selecting a pond: magenta, and the previous one gets its colour back
  m.Command1_Click();  // select only
  ui.Click(m.Label1[5]);
  EXPECT_EQ(model::CurrentStage, 1);
  EXPECT_EQ(model::CurrentColumn, 3);
  EXPECT_EQ(m.Label1[5].BackColor(), vb::RGB(255, 0, 255));
  ui.Click(*m.PondLabel(2, 5));
  EXPECT_EQ(m.Label1[5].BackColor(), vb::RGB(0, 255, 255));
  EXPECT_EQ(m.Label2[4].BackColor(), vb::RGB(255, 0, 255));
  ui.SaveScreenshot(m, "modelmenu_network_confirmed");
}

TEST_F(MainWindowTest, AClickInTheDataEntryStateOpensThePondsScreen) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 2, {2});
  m.Command1_Click();
  EXPECT_EQ(m.Command1.Caption(), "池の選択ﾃﾞｰﾀ入力");
  bool opened = false;
  ui.OnModal<::ui::ZikeInKeiForm>([&](::ui::ZikeInKeiForm& f) {
    opened = true;
    EXPECT_EQ(f.Label16.Caption(), "1段目6番");
    ui.Click(f.Command4);
  });
  ui.Click(m.Label1[5]);
  EXPECT_TRUE(opened);
  EXPECT_EQ(model::CurrentColumn, 2);
}

TEST_F(MainWindowTest, TheDiagramFollowsTheNumberOfStages) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  model::StageCount = 4;
  m.Settei();
  EXPECT_EQ(m.Label4[4].Caption(), "最終池");
  model::StageCount = 2;
  m.Settei();
  EXPECT_EQ(m.Label4[4].Caption(), "5");
  EXPECT_EQ(m.Label4[4].Width(), 255);
  EXPECT_EQ(m.Label4[4].Left(), 1560);
  EXPECT_FALSE(m.Label4[4].Visible());
  EXPECT_FALSE(m.Label3[0].Visible());
  EXPECT_TRUE(m.Label2[4].Visible());
  EXPECT_FALSE(m.Label2[3].Visible());
  EXPECT_EQ(m.Label2[4].Top(), 720);
  EXPECT_EQ(m.Label2[4].Width(), 855);
  EXPECT_TRUE(m.Label1[0].Visible());
  EXPECT_TRUE(m.Line1[0].Visible());
  EXPECT_TRUE(m.Combo1[0].Visible());
  EXPECT_FALSE(m.Combo1[1].Visible());
  model::StageCount = 10;
  m.Settei();
  EXPECT_EQ(m.Label9[4].Caption(), "5");
  EXPECT_TRUE(m.Label10[4].Visible());
  EXPECT_EQ(m.Label10[4].Top(), 4560);
  EXPECT_EQ(m.Label10[4].Height(), 300);
  EXPECT_TRUE(m.Combo1[8].Visible());
  model::StageCount = 1;
  m.Settei();
  EXPECT_EQ(m.Label1[4].Caption(), "最終池");
  EXPECT_FALSE(m.Combo1[0].Visible());
}

// Removal mode: the remaining ponds keep their own data, and the marks are spent once applied.
TEST_F(MainWindowTest, RemovingPondsMovesTheirDataWithThem) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 2, {4});
  for (int i = 1; i <= 4; ++i) {
    model::PondTitle(1, i) = "pond at " + std::to_string(model::PondPositionOfIndex(1, i));
    model::PondTankKind(1, i) = i;
    model::PondFileNames(1, i) = "p" + std::to_string(i) + ".dat";
    model::PondRowArea(1, i, 1) = i;
  }
  ui.ChooseMenu(m.mnuKeisanSet);
  EXPECT_EQ(m.Frame14.Caption(), "池の削除 ");
  // a larger count is refused in removal mode
  m.Combo1[0].SetText(" 6");
  m.Combo1_Click(0);
  EXPECT_EQ(m.Combo1[0].Text(), " 4");
  ui.Click(m.Label1[3]);  // position 4
  ui.Click(m.Label1[9]);  // an empty position adds nothing
  EXPECT_EQ(m.Combo1[0].Text(), " 3");
  ui.Click(m.Command27);
  EXPECT_EQ(model::StagePondCount(1), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(model::PondTitle(1, i), "pond at " + std::to_string(i + 4));
    EXPECT_EQ(model::PondTankKind(1, i), i + 1);  // arrays outside the list move too
    EXPECT_EQ(model::PondRowArea(1, i, 1), i + 1);
    EXPECT_EQ(model::PondFileNames(1, i), "p" + std::to_string(i + 1) + ".dat");
  }
  EXPECT_EQ(m.ProjectLoaded, 0);
  // a later re-indexing does not apply the marks again
  m.IKEKAKUTEI();
  EXPECT_EQ(model::PondTitle(1, 1), "pond at 5");
}

TEST_F(MainWindowTest, RemovalMarksAtTwoPositions) {
  struct Case {
    std::vector<int> removed;
    std::vector<int> left;
  } cases[] = {{{4, 6}, {5, 7}}, {{6, 7}, {4, 5}}, {{7}, {4, 5, 6}}};
  for (const Case& c : cases) {
    model::ResetPondGrid();
    model::StageCount = 2;
    model::StagePondCount(1) = 4;
    model::StagePondCount(2) = 1;
    model::MaxColumns = 4;
    model::DimensionPondArrays();
    vb::Array<vb::Integer, 2> marks;
    marks.ReDim(10, 10);
    for (int i = 1; i <= 4; ++i) {
      model::PondPositionOfIndex(1, i) = i + 3;
      model::PondTitle(1, i) = std::to_string(i + 3);
    }
    for (int p : c.removed) marks(1, p) = 1;
    EXPECT_TRUE(model::RemoveMarkedPondData(marks));
    for (std::size_t k = 0; k < c.left.size(); ++k)
      EXPECT_EQ(model::PondTitle(1, static_cast<long>(k + 1)), std::to_string(c.left[k]));
  }
}

TEST_F(MainWindowTest, TheTimeStepFieldRefusesStepsThatDoNotFit) {
  struct Case {
    float step;
    const char* refusal;
  } cases[] = {{0.05f, "Δt≧0.1の値を入力のこと"},
               {0.25f, "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと"},
               {1.5f, "(Δt)は\r\n1以上の場合は整数値を入力のこと"},
               {0, "Δt≧0.1の値を入力のこと"},
               {100000, "Δt≦99999の値を入力のこと"},
               {std::numeric_limits<float>::infinity(), "Δt≦99999の値を入力のこと"},
               {std::numeric_limits<float>::quiet_NaN(), "Δt≦99999の値を入力のこと"},
               {0.5f, ""}, {1, ""}, {2, ""}, {60, ""}, {99999, ""}};
  for (const Case& c : cases) EXPECT_EQ(ui::TimeStepRefusal(c.step, false), c.refusal) << c.step;
  OnePond();
  model::PondCatchmentArea(1, 1) = 2;
  model::PondArrivalTime(1, 1) = 30;
  for (float ok : {1.f, 2.f, 3.f, 5.f, 10.f, 15.f, 30.f}) EXPECT_EQ(ui::TimeStepRefusal(ok, true), "") << ok;
  for (float no : {4.f, 7.f, 60.f})
    EXPECT_EQ(ui::TimeStepRefusal(no, true), "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと") << no;
  model::PondCatchmentArea(1, 1) = 0;
  EXPECT_EQ(ui::TimeStepRefusal(7, true), "");
}

TEST_F(MainWindowTest, ARefusedStepKeepsTheStepOfTheResults) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 1, {});
  ui.Click(*m.PondLabel(1, 5));
  model::PondCatchmentArea(1, 1) = 2;
  model::PondArrivalTime(1, 1) = 30;
  model::PrintPitchMinutes = 5;
  ui.Retype(m.Text2, "7");
  ui.Click(m.Option24);  // leaving the field
  EXPECT_EQ(model::TimeStepMinutes, 10.0f);
  EXPECT_NE(ui.MessageTexts().back().find("洪水到達時間(t)が割切れる"), std::string::npos);
  // after the message the field shows the step in use again, whether left or confirmed by Enter
  EXPECT_EQ(vb::Trim(m.Text2.Text()), "10.0");
  for (const char* refused : {"99999", "1.5", "abc", "12abc"}) {
    ui.ClearRecord();
    ui.Focus(m.Text2);
    ui.Retype(m.Text2, refused);
    ui.Press(m.Text2, vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts().size(), 1u) << refused;
    EXPECT_EQ(vb::Trim(m.Text2.Text()), "10.0") << refused;
    EXPECT_EQ(model::TimeStepMinutes, 10.0f) << refused;
    ui.Click(m.Option24);  // leaving it now repeats nothing
    EXPECT_EQ(ui.MessageTexts().size(), 1u) << refused;
  }
  ui.Retype(m.Text2, "15");
  ui.Click(m.Option23);
  EXPECT_EQ(model::TimeStepMinutes, 15.0f);
  // the printed pitch follows the step upwards; the entered pitch is not changed by the step
  EXPECT_EQ(model::EffectivePrintPitch(), 15.0f);
  EXPECT_EQ(model::PrintPitchMinutes, 5.0f);
}

// The activation as the hub: what each hand-over leaves it to do.
TEST_F(MainWindowTest, ActivationHubTable) {
  struct Case {
    int mode, context, skip, options, print;
    bool calculates;
    int skipAfter, contextAfter;
  } cases[] = {
      // TARVO1: a set skip flag takes the short path whatever else is asked
      {2, 14, 1, 0, 0, false, 0, 14},
      {2, 0, 1, 1, 0, false, 0, 0},
      {2, 14, 0, 0, 0, true, 0, 0},
      {2, 11, 0, 0, 0, true, 0, 0},
      {2, 12, 0, 0, 0, true, 0, 0},
      {2, 0, 0, 0, 0, false, 0, 0},
      {2, 0, 0, 1, 0, true, 0, 0},
      {2, 100, 0, 0, 1, false, 0, 0},
      // TARVO2: the skip flag silences only the returns of input chains and hydrograph output
      {1, 14, 1, 0, 0, false, 0, 14},
      {1, 12, 1, 0, 0, false, 0, 12},
      {1, 0, 1, 0, 0, false, 0, 0},
      {1, 0, 1, 1, 0, true, 0, 0},
      {1, 14, 0, 0, 2, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " context " << c.context << " skip " << c.skip
                                    << " options " << c.options << " print " << c.print);
    model::DesignMode = c.mode;
    vb::ScreenDriver ui;
    ModelmenuForm& m = Open(ui);
    NewNetwork(ui, m, 1, {});
    model::CurrentStage = model::CurrentColumn = 1;  // the pond label of TARVO2 opens its start screen
    model::PrintPreviewMaximized = 0;  // the whole report in the main window's preview
    model::CalcContext = c.context;
    model::SkipNextRefresh = c.skip;
    model::OptionsChanged = c.options;
    model::PrintRequest = c.print;
    m.Label24[6].SetCaption("untouched");
    ReturnFromAScreen(ui);
    EXPECT_EQ(m.Label24[6].Caption() != "untouched", c.calculates);
    EXPECT_EQ(model::SkipNextRefresh, c.skipAfter);
    EXPECT_EQ(model::CalcContext, c.contextAfter);
    if (!c.skip || (c.mode == 1 && c.context != 12 && c.context != 14)) {
      EXPECT_EQ(model::PrintRequest, 0);
      if (c.print != 0) {
        EXPECT_EQ(model::PrintPart, 5);
      }
    }
    if (c.options == 1 && c.calculates) {
      EXPECT_EQ(model::OptionsChanged, 0);
    }
    Modelmenu->ExitAllowed = -1;
    Modelmenu.Unload();
  }
}

TEST_F(MainWindowTest, AHandOverOptionChangeStartsANewProject) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 2, {2});
  ui.Click(*m.PondLabel(2, 5));
  model::AutoHydroOption = 2;
  model::AutoHydroOptionChanged = 1;
  ui.AnswerYes();  // the clearing question is asked after a change of the option
  ReturnFromAScreen(ui);
  EXPECT_EQ(model::AutoHydroOptionChanged, 0);
  EXPECT_EQ(model::CurrentStage, 0);
  EXPECT_EQ(model::NetworkEditState, 1);
  EXPECT_EQ(m.Combo2.ListCount(), 2);
}

TEST_F(MainWindowTest, ResultPagesRefuseAPondWithoutData) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 2, {1});
  ui.Click(m.Option24);
  EXPECT_EQ(ui.MessageTexts().back(), "データが入力されていません");
  EXPECT_TRUE(m.Option23.Value());
  ui.Click(*m.PondLabel(1, 5));
  model::AutoHydroOption = 2;
  ui.Click(m.Option25);
  EXPECT_EQ(ui.MessageTexts().back(), "１段目は\r\n流出量だけのデータで表示できません");
  ui.Click(m.Option27);
  EXPECT_EQ(ui.MessageTexts().back(), "１段目は、流出量だけのデータで表示できません");
  ui.Click(*m.PondLabel(2, 5));
  ui.Click(m.Option28);
  EXPECT_EQ(ui.MessageTexts().back(), "データが入力されていません");
  model::AutoHydroOption = 1;
  ui.Click(m.Option28);
  EXPECT_EQ(model::PrintPart, 6);
  EXPECT_EQ(m.Printer2.Zoom(), 100);  // two ponds in the network
  EXPECT_TRUE(m.Ok.Visible() || m.Printer2.PageCount() == 1);
}

TEST_F(MainWindowTest, TheOrientationIsStoredWithThePrintSettings) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 1, {});
  ui.Click(m.Option22);
  EXPECT_EQ(model::PrintOrientation, 2);
  EXPECT_EQ(model::PrintLinesPerPage, 31);
  const std::string written = Slurp(SystemFile("Zedu.prn"));
  EXPECT_NE(written.find(",2,"), std::string::npos);
  ui.Click(m.Option21);
  EXPECT_EQ(model::PrintCharsPerLine, 37);
}

// Open, compute, save as and read back; new forgets the file; exit deletes the work files.
TEST_F(MainWindowTest, OpenSaveAsNewAndExit) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  const std::string project = OpenTheTestProject(ui, m);
  EXPECT_EQ(model::ProjectFileName, project);
  EXPECT_EQ(model::NetworkEditState, 2);
  EXPECT_EQ(model::StageCount, 2.0f);
  EXPECT_EQ(model::CurrentStage, 2);
  EXPECT_TRUE(m.Printer2.Visible());
  EXPECT_NE(m.Frame14.Caption().find("network.trv"), std::string::npos);
  ui.SaveScreenshot(m, "modelmenu_opened");
  const std::string copy = scratch_ / "Documents/Norvan/TARVO-2/Data/copy.trv";
  model::PondFileNames(2, 1) = model::PondFileNames(2, 1).empty() ? "final.dat" : model::PondFileNames(2, 1);
  ui.AnswerFile(copy);
  ui.ChooseMenu(m.mnuFileSaveAs);
  ASSERT_TRUE(vb::FileExists(copy));
  EXPECT_EQ(model::ProjectSaved, 1);
  // read back: the same network and pond files
  const std::string final = model::PondFileNames(2, 1);
  ui.AnswerFile(copy);
  ui.ChooseMenu(m.mnuFileOpen);
  EXPECT_EQ(model::ProjectFileName, copy);
  EXPECT_EQ(model::StagePondCount(1), 2);
  EXPECT_EQ(model::PondFileNames(2, 1), final);
  const std::string again = scratch_ / "Documents/Norvan/TARVO-2/Data/again.trv";
  ui.AnswerFile(again);
  ui.ChooseMenu(m.mnuFileSaveAs);
  // The same bytes but for the project's own name.
  std::string expected = Slurp(copy);
  for (std::size_t at = expected.find("copy.trv"); at != std::string::npos; at = expected.find("copy.trv", at))
    expected.replace(at, 8, "again.trv");
  EXPECT_EQ(Slurp(again), expected);
  // new: the next overwrite asks for a name instead of replacing the old project
  ui.ChooseMenu(m.mnuFileNew);
  EXPECT_TRUE(model::ProjectFileName.empty());
  scratch_.Put("Documents/Norvan/TARVO-2/SystemData/1段目①.$$$", "x");
  bool ended = false;
  ui::ProgramEndHook() = [&] { ended = true; };
  ui.ChooseMenu(m.mnuFileExit);
  ui::ProgramEndHook() = nullptr;
  EXPECT_TRUE(ended);
  EXPECT_FALSE(vb::FileExists(SystemFile("1段目①.$$$")));
}

// A file the reader refuses does not become the project's file: the next overwrite writes the
// project's own file, and the refused file keeps its bytes.
TEST_F(MainWindowTest, ARefusedOpenLeavesTheProjectsName) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  const std::string project = OpenTheTestProject(ui, m);
  ASSERT_EQ(model::ProjectFileName, project);
  const vb::String lastName = model::LastFileName;
  const std::string memo = scratch_ / "Documents/Norvan/TARVO-2/Data/memo.trv";
  const std::string text = "a note, not a project\r\n";
  scratch_.Put("Documents/Norvan/TARVO-2/Data/memo.trv", text);
  ui.ClearRecord();
  ui.AnswerFile(memo);
  ui.ChooseMenu(m.mnuFileOpen);
  EXPECT_NE(model::DataErrorState, 0) << "the file is refused";
  EXPECT_EQ(model::ProjectFileName, project);
  EXPECT_EQ(model::LastFileName, lastName);
  ui.ChooseMenu(m.mnuFileSave);
  EXPECT_EQ(Slurp(memo), text);
}

TEST_F(MainWindowTest, CancellingTheOpenDialogKeepsTheProject) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 2, {3});
  ui.AnswerFile("");
  ui.ChooseMenu(m.mnuFileOpen);
  EXPECT_EQ(model::StagePondCount(1), 3);
  EXPECT_EQ(model::StageCount, 2.0f);
}

TEST_F(MainWindowTest, AnUnsavedExitThatCannotBeSavedStaysOpen) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 1, {});
  ui.Click(*m.PondLabel(1, 5));
  model::OptionsChangedSinceSave = 1;
  // Yes to the save question, but the pond has no file: nothing is written, so no exit.
  ui.AnswerYes();
  bool ended = false;
  ui::ProgramEndHook() = [&] { ended = true; };
  ui.ChooseMenu(m.mnuFileExit);
  ui::ProgramEndHook() = nullptr;
  EXPECT_FALSE(ended);
  EXPECT_TRUE(Modelmenu.Loaded());
  EXPECT_EQ(ui.MessageTexts()[ui.MessageTexts().size() - 2], "全データおよび変更データが保存されていません\r\n保存しますか");
}

TEST_F(MainWindowTest, ClearingAnsweredNoKeepsTheWorkFiles) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 1, {});
  ui.Click(*m.PondLabel(1, 5));
  scratch_.Put("Documents/Norvan/TARVO-2/SystemData/1段目①.$$$", "x");
  model::DataEditState = 0;
  ui.AnswerNo();
  m.ClearAllProjectData();
  EXPECT_TRUE(vb::FileExists(SystemFile("1段目①.$$$")));
  EXPECT_EQ(model::CurrentStage, 1);
  ui.AnswerYes();
  m.ClearAllProjectData();
  EXPECT_FALSE(vb::FileExists(SystemFile("1段目①.$$$")));
  EXPECT_EQ(model::CurrentStage, 0);
}

TEST_F(MainWindowTest, TheAnimationIsLimitedToFiveByFive) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 6, {});
  m.Command6_Click();
  EXPECT_EQ(ui.MessageTexts().back(), "池段数は５段､横の池数は５個\r\nまでの範囲で実行可能です");
  EXPECT_EQ(model::SkipNextRefresh, 0);
}

TEST_F(MainWindowTest, HelpNamesAMissingManual) {
  ::setenv("TARVO_OPENER", "/bin/true", 1);
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  ui.ChooseMenu(m.mnuHelpContents);
  EXPECT_NE(ui.MessageTexts().back().find("(Tarvo1)マニュアル.pdf が見つかりません！！！"), std::string::npos);
  ::setenv("TARVO_OPENER", "", 1);
  m.PdfViewerPath.clear();
  ui.ChooseMenu(m.Question);
  EXPECT_EQ(ui.MessageTexts().back(), "Acrobat Reader がインストールされていないため\r\nヘルプを表示できません！！！");
  ::unsetenv("TARVO_OPENER");
}

}  // namespace

namespace {

// 頁コピｰ puts the page on the clipboard as an image; 頁印刷 and 全印刷 print without a complaint
// when a printer is installed (the CUPS test printer of the test machine).
TEST_F(MainWindowTest, PageCopyAndPrintActOnThePreviewedDocument) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  NewNetwork(ui, m, 1, {});
  ui.Click(*m.PondLabel(1, 5));
  QGuiApplication::clipboard()->clear();
  ui.Click(m.CopyPage);
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
  if (vb::PrinterNames().empty()) GTEST_SKIP() << "no printer installed";
  const std::size_t before = ui.MessageTexts().size();
  ui.Click(m.PrintPage);
  m.Ok_Click();
  EXPECT_EQ(ui.MessageTexts().size(), before);
}

// The automatic-design panel's graphs (Printerprintm 2 and 3) go to the panel's own preview,
// scaled to fit it: the main preview keeps its page, its orientation and its zoom.
TEST_F(MainWindowTest, ThePanelGraphsGoToThePanelPreviewScaledToFit) {
  vb::ScreenDriver ui;
  ModelmenuForm& m = Open(ui);
  OpenTheTestProject(ui, m);
  ASSERT_EQ(model::NetworkEditState, 2);
  const std::string page = m.Printer2.Doc().Log();
  const auto orientation = m.Printer2.Target().Orientation();
  const int zoom = m.Printer2.Zoom();
  ASSERT_FALSE(page.empty());
  vb::PrinterControl& panel = m.AutoPanel.Printer3;
  for (vb::Integer mode : {2, 3}) {
    pagemodel::PrintTarget* const target = model::PrintTarget;
    m.Printerprintm(mode);
    EXPECT_EQ(model::PrintTarget, target) << mode;
    EXPECT_EQ(m.Printer2.Doc().Log(), page) << mode;
    EXPECT_EQ(m.Printer2.Target().Orientation(), orientation) << mode;
    EXPECT_EQ(m.Printer2.Zoom(), zoom) << mode;
    EXPECT_GE(panel.PageCount(), 1) << mode;
    EXPECT_EQ(panel.Preview().GetZoomMode(), printer::PrintPreview::ZoomMode::FitPage) << mode;  // fitted
  }
}

}  // namespace

// A pond file computed again, and its step typed on the window and typed back: the figures are
// those of a first calculation at each step, whatever was computed before.
TEST_F(MainWindowTest, TheStepFieldGivesTheFiguresOfAFirstCalculationAtEachStep) {
  struct Case {
    const char* file;
    double qoAt10, qoAt5;
  } cases[] = {{"body_352.dat", 0.5221, 0.5361}, {"body_300.dat", 0.6341, 0.6772}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    vb::ScreenDriver ui;
    ModelmenuForm& m = Open(ui);
    const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Data") + "/" + c.file;
    std::filesystem::copy_file(std::string(TARVO_TEST_DATA) + "/model/" + c.file, file,
                               std::filesystem::copy_options::overwrite_existing);
    ui.AnswerFile(file);
    ui.ChooseMenu(m.mnuFileOpen);
    auto qo = [] { return model::PondMaxDischarge(1, 1, 1); };
    const double first = qo();
    EXPECT_NEAR(first, c.qoAt10, 5e-5);
    for (int again = 0; again < 2; ++again) {  // the return from an input chain computes again
      model::CalcContext = 12;
      ReturnFromAScreen(ui);
      EXPECT_EQ(qo(), first) << "computed again " << again + 1;
    }
    auto type = [&](const char* step) {
      ui.Focus(m.Text2);
      ui.Retype(m.Text2, step);
      ui.Click(m.Option24);
    };
    type("5");
    EXPECT_NEAR(qo(), c.qoAt5, 5e-5);
    type("10");
    EXPECT_EQ(model::TimeStepMinutes, 10.0f);
    EXPECT_EQ(qo(), first);
    Modelmenu->ExitAllowed = -1;
    Modelmenu.Unload();
  }
}
