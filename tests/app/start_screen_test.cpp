/*
 * Drives the start screen, the design mode menu and the main window through a scripted screen
 * driver and checks what they leave behind. Handlers are registered per form type before the first
 * window is shown, because a modal call blocks and the handler has to click or close the form for
 * it to return. Control passes from TarvoGamen to Ta1Ta2Menu and on to Modelmenu, and the choice
 * made travels in model::DesignMode and in the file Yokokeisan.$dt. The forms, the model and the
 * hooks are globals, so a test sets the state it depends on before it acts.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <string>

#include <filesystem>

#include "platform/forms/common_icon.h"
#include "app/frm_version_info.h"
#include "ui/main/modelmenu.h"
#include "ui/common/program_version.h"
#include "app/ta1ta2menu.h"
#include "app/tarvo_gamen.h"
#include "app/z_kizyun.h"
#include "app/z_option.h"
#include "app_fixture.h"
#include "engine/routing_globals.h"
#include "model/shell_state.h"
#include "platform/runtime/process.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "app/startup.h"

namespace {

using namespace apptest;
using namespace app;

class StartScreenTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // With the platform's own check the outcome would depend on what else is running on the
    // machine.
    FirstInstanceTest() = [] { return true; };
  }
  void TearDown() override {
    // The hook is a global that outlives the fixture, so the platform check has to be put back for
    // later tests.
    FirstInstanceTest() = [] { return vb::IsFirstInstance(); };
    AppTest::TearDown();
  }
  // Runs the start screen; the menu's script chooses.
  void Start(vb::ScreenDriver& ui) {
    // Show with vbModal returns only when the screen has closed, so it runs inside Run, where the
    // handlers registered on ui beforehand can act on the menu.
    ui.Run([&] { TarvoGamen->Show(vb::vbModal); });
  }
};

TEST_F(StartScreenTest, ShowsTheVersionWaitsAndOpensTheMenu) {
  vb::ScreenDriver ui;
  bool menuShown = false;
  ui.OnModal<Ta1Ta2MenuForm>([&](Ta1Ta2MenuForm& f) {
    menuShown = true;
    EXPECT_FALSE(TarvoGamen.Loaded());  // the start screen closed itself first
    EXPECT_EQ(f.Caption(), "設計メニューの選択");
    ui.Click(f.Command1);
  });
  // The start screen as it stands after loading.
  TarvoGamenForm& g = TarvoGamen.Get();
  // Get() gives the form without showing it, so these values are read before Start lets the
  // activation run.
  EXPECT_EQ(g.lblVersion.Caption(), ui::StartScreenVersionText());
  EXPECT_FALSE(g.Label1.Visible());
  EXPECT_EQ(g.ScaleWidth(), g.Image1.Width());
  EXPECT_EQ(g.ScaleHeight(), g.Image1.Height());
  Start(ui);
  EXPECT_TRUE(menuShown);
  EXPECT_EQ(model::AppTitle, "ＴＡＲＶＯ-１ For Windows");
  // No coefficient file was put into the install folder, so the flag stays 0; with the file it is
  // -1.
  EXPECT_EQ(engine::TrapezoidCoefFileFound, 0);
  bool slept = false;
  // The wait is recorded as an entry of kind Sleep with its milliseconds as text. The last such
  // entry decides: a later wait of another length would turn slept back to false.
  for (const vb::ShownMessage& m : ui.Shown())
    if (m.kind == "Sleep") slept = m.text == "3000";
  EXPECT_TRUE(slept);
  EXPECT_TRUE(ui.Messages().empty());
  ASSERT_TRUE(ui::Modelmenu.Loaded());
  EXPECT_TRUE(ui::Modelmenu->Visible());
  // Command1 chooses mode 2, and this is the caption for it; mode 1 gives another one.
  EXPECT_EQ(ui::Modelmenu->Caption(), "雨水流出抑制計算及び総合評価メニュー");
}

// On a real display the window is exposed only some round trips after it is shown: the picture must
// be on the display before the blocking wait, or the screen stays black for its three seconds.
TEST_F(StartScreenTest, IsOnTheDisplayBeforeItsWait) {
  // Without a display no window gets exposed, so a grab could not tell whether painting came
  // before the wait.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "needs a display";
  vb::ScreenDriver ui;
  ui.OnModal<Ta1Ta2MenuForm>([&](Ta1Ta2MenuForm& f) { ui.Click(f.Command1); });
  // Stays -1 if the wait never happens, so the final check fails in that case too.
  double blue = -1;
  // The handler runs in place of the moment of waiting, so the grab holds what a user would see
  // during it.
  ui.OnSleep([&](vb::Long) {
    const QImage shown = vb::ScreenDriver::GrabScreen(TarvoGamen.Get()).Image()->convertToFormat(QImage::Format_RGB32);
    // The sky of the start picture, away from the texts.
    double sum = 0;
    int n = 0;
    // Samples the left half of the bottom quarter, less 8 columns at the left and 4 rows at the
    // bottom. For an image 400 pixels high these are rows 300 to 395.
    for (int y = shown.height() * 3 / 4; y < shown.height() - 4; ++y)
      for (int x = 8; x < shown.width() / 2; ++x, ++n) sum += qBlue(shown.pixel(x, y));
    // An image too small for the sampled region leaves n at 0 and gives 0, which fails the check
    // below.
    blue = n ? sum / n : 0;
  });
  Start(ui);
  EXPECT_GT(blue, 150);
}

TEST_F(StartScreenTest, TheCoefficientFileShowsTheNote) {
  scratch_.Put("install/台形堰の流量係数.ini", "divide1=2.5\r\n");
  vb::ScreenDriver ui;
  // The pointer is taken before the run because TarvoGamen no longer reports the form as loaded
  // once the menu is up, while the handler still has to read its label.
  TarvoGamenForm* g = &TarvoGamen.Get();
  bool noteShown = false;
  ui.OnModal<Ta1Ta2MenuForm>([&](Ta1Ta2MenuForm& f) {
    // The start screen is closed but lives until its activation returns.
    noteShown = g->Label1.Visible();
    EXPECT_EQ(g->Label1.Caption(), "流量係数変更機能：有効バージョン");
    ui.SaveScreenshot(*g, "tarvogamen");
    ui.Click(f.Command2);
  });
  Start(ui);
  EXPECT_TRUE(noteShown);
  // -1 is the Visual Basic value of True, so a comparison with 1 would fail here.
  EXPECT_EQ(engine::TrapezoidCoefFileFound, -1);
  EXPECT_EQ(engine::TrapezoidDivide1, 2.5f);
  EXPECT_EQ(model::DesignMode, 1);
}

TEST_F(StartScreenTest, ASecondInstanceShowsOnlyTheMessageAndEnds) {
  const std::string locks = scratch_.MakeFolder("locks");
  // Holds the lock for the whole test. The probe in the hook asks for the same name in the same
  // folder, is refused, and so makes the start screen believe that it is the second copy.
  vb::SingleInstanceLock running;
  ASSERT_TRUE(running.Acquire("tarvo", locks));
  // locks is captured by value because the hook stays installed until TearDown, when the locals of
  // this test are gone.
  FirstInstanceTest() = [locks] {
    vb::SingleInstanceLock probe;
    return probe.Acquire("tarvo", locks);
  };
  vb::ScreenDriver ui;
  Start(ui);
  EXPECT_TRUE(TarvoGamenRefusedSecondInstance());
  const auto m = ui.Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "プログラム '" + vb::UCase(vb::ProgramFileName()) + ".EXE' は既に起動しています！！！");
  EXPECT_EQ(m[0].title, vb::App.Title);
  EXPECT_EQ(m[0].buttons, vb::vbOKOnly);
  EXPECT_EQ(ui.BeepCount(), 1);
  // No later stage may have been reached: neither following form is loaded, and the loop finds no
  // recorded wait.
  EXPECT_FALSE(TarvoGamen.Loaded());
  EXPECT_FALSE(Ta1Ta2Menu.Loaded());
  EXPECT_FALSE(ui::Modelmenu.Loaded());
  for (const vb::ShownMessage& s : ui.Shown()) EXPECT_NE(s.kind, "Sleep");
}

TEST(SecondInstanceMessage, NamesTheProgramInCapitals) {
  // The expected text is built from the running program's own file name, so it holds whatever the
  // test binary is called.
  EXPECT_EQ(SecondInstanceMessage(), "プログラム '" + vb::UCase(vb::ProgramFileName()) + ".EXE' は既に起動しています！！！");
}

class DesignModeMenuTest : public AppTest {};

TEST_F(DesignModeMenuTest, MarksTheStoredModeAndStoresTheChoice) {
  // The mode numbers run crosswise to the buttons: Command1 stores 2 and Command2 stores 1. A file
  // holding 1 marks Command2; 2, 0, text, an empty file or no file marks Command1.
  struct Case {
    const char* file;  // nullptr: no mode file
    bool tarvo2Marked;
    int click;  // 1 or 2
    const char* written;
    vb::Integer mode;
  };
  const Case cases[] = {
      {nullptr, false, 2, "1\r\n", 1},
      {"1\r\n", true, 1, "2\r\n", 2},
      {"2\r\n", false, 2, "1\r\n", 1},
      {"0\r\n", false, 1, "2\r\n", 2},
      {"abc\r\n", false, 1, "2\r\n", 2},
      {"", false, 2, "1\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    // Each case writes this file through its click, so removing it keeps the case without a file
    // independent of its place in the table.
    std::remove(SystemFile("Yokokeisan.$dt").c_str());
    if (c.file) scratch_.Put("Documents/Norvan/TARVO-2/SystemData/Yokokeisan.$dt", c.file);
    // Without a mode file the menu falls back on the current mode, so a 1 left by an earlier click
    // would mark Command2.
    model::DesignMode = 0;
    vb::ScreenDriver ui;
    ui.ShowModal<Ta1Ta2MenuForm>(Ta1Ta2Menu, [&](Ta1Ta2MenuForm& f) {
      EXPECT_EQ(f.Height(), kFormHeight);
      EXPECT_EQ(f.Command1.BackColor(), c.tarvo2Marked ? f.BackColor() : kModeMarkColor);
      EXPECT_EQ(f.Command2.BackColor(), c.tarvo2Marked ? kModeMarkColor : f.BackColor());
      ui.SaveScreenshot(f, "ta1ta2menu");
      ui.Click(c.click == 1 ? f.Command1 : f.Command2);
    });
    EXPECT_EQ(model::DesignMode, c.mode);
    EXPECT_EQ(Slurp(SystemFile("Yokokeisan.$dt")), c.written);
    ASSERT_TRUE(ui::Modelmenu.Loaded());
    EXPECT_EQ(ui::Modelmenu->Caption(), ui::MainWindowTitle());
  }
}

TEST_F(DesignModeMenuTest, TheMarkFollowsTheMouseDown) {
  vb::ScreenDriver ui;
  ui.ShowModal<Ta1Ta2MenuForm>(Ta1Ta2Menu, [&](Ta1Ta2MenuForm& f) {
    EXPECT_EQ(f.Command1.BackColor(), kModeMarkColor);
    // Only the button is pressed, with no click, so the mark moves while nothing is chosen or
    // stored yet.
    ui.MouseDown(f.Command2, vb::vbLeftButton, 0, 100, 100);
    EXPECT_EQ(f.Command2.BackColor(), kModeMarkColor);
    EXPECT_EQ(f.Command1.BackColor(), f.BackColor());
    ui.CloseWindow(f);
  });
  // Closed by its close box: nothing chosen, nothing written.
  EXPECT_FALSE(vb::FileExists(SystemFile("Yokokeisan.$dt")));
  EXPECT_FALSE(ui::Modelmenu.Loaded());
}

TEST_F(DesignModeMenuTest, ReopenedWithoutAModeFileMarksTheCurrentMode) {
  // With no file to read, this value alone decides the mark, and closing the window must leave it
  // as it is.
  model::DesignMode = 1;
  vb::ScreenDriver ui;
  ui.ShowModal<Ta1Ta2MenuForm>(Ta1Ta2Menu, [&](Ta1Ta2MenuForm& f) {
    EXPECT_EQ(f.Command2.BackColor(), kModeMarkColor);
    ui.CloseWindow(f);
  });
  EXPECT_EQ(model::DesignMode, 1);
}

TEST_F(DesignModeMenuTest, AModeFileThatCannotBeWrittenIsReported) {
  // This folder is not created, so writing the mode file fails, while the mode in memory must
  // still change.
  model::DataFolder = scratch_ / "missing";
  vb::ScreenDriver ui;
  ui.ShowModal<Ta1Ta2MenuForm>(Ta1Ta2Menu, [&](Ta1Ta2MenuForm& f) { ui.Click(f.Command2); });
  EXPECT_EQ(model::DesignMode, 1);
  const auto m = ui.Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].text.find("ファイルの登録ができません"), std::string::npos);
  EXPECT_TRUE(ui::Modelmenu.Loaded());  // the program goes on in the chosen mode
}

class MainWindowShellTest : public AppTest {};

TEST_F(MainWindowShellTest, MainWindowReachesEveryScreenOfTheShell) {
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
  EXPECT_EQ(m.Caption(), ui::MainWindowTitle());
  ui.SaveScreenshot(m, "modelmenu_shell");
  int opened = 0;
  // Handlers for the settings screens of both modes are registered together; the mode at the time
  // of the menu choice decides which pair opens.
  ui.OnModal<ZOptionForm>([&](ZOptionForm& f) { ++opened; ui.Click(f.Command21); });
  ui.OnModal<ZKizyunForm>([&](ZKizyunForm& f) { ++opened; ui.Click(f.Command21); });
  ui.OnModal<ZOptionT2Form>([&](ZOptionT2Form& f) { ++opened; ui.Click(f.Command21); });
  ui.OnModal<ZKizyunT2Form>([&](ZKizyunT2Form& f) { ++opened; ui.Click(f.Command21); });
  ui.OnModal<FrmVersionInfoForm>([&](FrmVersionInfoForm& f) {
    ++opened;
    EXPECT_EQ(f.Label4.Caption(), " TARVO1   雨水流出抑制施設の総合設計");
    EXPECT_EQ(f.Label1.Caption(), ui::VersionBoxText());
    ui.SaveScreenshot(f, "frmversioninfo");
    ui.Click(f.Command1);
  });
  ui.ChooseMenu(m.mnuKeisanOP);
  ui.ChooseMenu(m.mnuKeisanKI);
  ui.ChooseMenu(m.mnuHelpAbout);
  EXPECT_EQ(opened, 3);
  // Switch to TARVO2: the caption follows, and so do the settings screens.
  ui.OnModal<Ta1Ta2MenuForm>([&](Ta1Ta2MenuForm& f) { ui.Click(f.Command2); });
  ui.ChooseMenu(m.mnuKeisanTa1Ta2);
  EXPECT_EQ(model::DesignMode, 1);
  EXPECT_EQ(m.Caption(), ui::MainWindowTitle());
  EXPECT_EQ(m.Caption(), "横越流式調節池の設計メニュー");
  // Replaces the earlier handler for this form and does not count, so the three choices below add
  // only the two settings screens: 3 + 2 = 5.
  ui.OnModal<FrmVersionInfoForm>([&](FrmVersionInfoForm& f) {
    EXPECT_EQ(f.Label4.Caption(), " TARVO2   横越流式調節池の設計");
    ui.CloseWindow(f);
  });
  ui.ChooseMenu(m.mnuKeisanOP);
  ui.ChooseMenu(m.mnuKeisanKI);
  ui.ChooseMenu(m.mnuHelpAbout);
  EXPECT_EQ(opened, 5);
  bool ended = false;
  // Takes the place of the real program end, which would stop the test program as well. It is
  // cleared right after use because it refers to the local variable ended.
  ui::ProgramEndHook() = [&] { ended = true; };
  ui.ChooseMenu(m.mnuFileExit);
  ui::ProgramEndHook() = nullptr;
  EXPECT_TRUE(ended);
  EXPECT_FALSE(ui::Modelmenu.Loaded());
}

TEST_F(MainWindowShellTest, MainWindowLoadsTheSettingsRecord) {
  // The non-zero values stand at positions 6, 7, 9 and 14 and come out as AutoHydroOption 2,
  // LevelPitchOption 3, DischargeAccuracy 2 and InitialStageCount 3.
  scratch_.Put("Documents/Norvan/TARVO-2/SystemData/Option.$dt",
               "0,0,0,0,0,2,3,0,2,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  // Zeroing the settings first ensures that the values checked below come from loading the window.
  for (vb::Integer* f : model::SettingsFields()) *f = 0;
  model::StageCount = 0;
  vb::ScreenDriver ui;
  ui.Show(ui::Modelmenu);
  EXPECT_EQ(model::AutoHydroOption, 2);
  EXPECT_EQ(model::LevelPitchOption, 3);
  EXPECT_EQ(model::DischargeAccuracy, 2);
  EXPECT_EQ(model::InitialStageCount, 3);
  // without the hand-over the activation allows two stages at most
  EXPECT_EQ(model::StageCount, 2.0f);
  EXPECT_EQ(model::CutOffMultiple, 2);
  EXPECT_EQ(model::LevelFormat, "###0.000");
}

TEST_F(MainWindowShellTest, ScreensTakeTheIconBesideTheProgram) {
  // copy_file without options throws if the target exists, so the scratch install folder must
  // start without an icon.
  std::filesystem::copy_file(std::string(TARVO_SOURCE_DIR) + "/seed/tarvo.png", scratch_ / "install/tarvo.png");
  EXPECT_FALSE(vb::CommonIcon().IsEmpty());
  vb::ScreenDriver ui;
  ui.ShowModal<FrmVersionInfoForm>(frmVersionInfo, [&](FrmVersionInfoForm& f) {
    EXPECT_EQ(f.Icon().PixelWidth(), 32);
    EXPECT_EQ(f.Image1.Picture().PixelWidth(), 32);
    ui.SaveScreenshot(f, "frmversioninfo_icon");
    ui.Click(f.Command1);
  });
  // Spoiling a file that was already used shows that CommonIcon looks at it anew. Unreadable
  // content gives an empty icon, and the form must still open and close with it.
  scratch_.Put("install/tarvo.png", "not a picture");
  EXPECT_TRUE(vb::CommonIcon().IsEmpty());
  ui.ShowModal<FrmVersionInfoForm>(frmVersionInfo, [&](FrmVersionInfoForm& f) { ui.Click(f.Command1); });
}

}  // namespace
