// The main window's print and export commands reach their screens, and the print request of the
// print-content screen is carried out by the main window when it becomes active again.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "app/startup.h"
#include "model/main_window_state.h"
#include "model/pond_grid.h"
#include "model/model_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "ui/main/modelmenu.h"
#include "ui/options/gatomenu.h"
#include "ui/options/ritprint.h"
#include "ui/options/zprigraph.h"
#include "ui/options/zprintout.h"
#include "ui/options/zpriset.h"
#include "ui/pond/zike_in_kei.h"

using ui::Modelmenu;
using ui::ModelmenuForm;

namespace {

class PrintMenusTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    app::InstallModelServices();
    ResetMainWindowState();
    model::PrintPreviewMaximized = 1;
    model::PrintPreview = 1;  // the preview window shows the report instead of printing it at once
    model::CalcGroupKind = 1;  // the design report of the pond network, whatever a tool left
    model::CalcGroupSubKind = 1;
    model::PrintRequested = 0;  // the print-content screen opens with every chapter printed
    for (int i = 1; i <= 10; ++i) model::PrintChapterFlags(i) = 0;
  }
  void TearDown() override {
    if (Modelmenu.Loaded()) {
      Modelmenu->ExitAllowed = -1;
      Modelmenu.Unload();
    }
    AppTest::TearDown();
  }
  vb::ScreenDriver ui;
};

TEST_F(PrintMenusTest, PageSetupAndGraphExportOpenTheirScreens) {
  ModelmenuForm& m = ui.Show(Modelmenu);
  bool settings = false, graphs = false;
  ui.OnModal<ui::ZPriSetForm>([&](ui::ZPriSetForm& f) {
    settings = true;
    ui.Click(f.Command21);
  });
  ui.OnModal<ui::ZPriGraphForm>([&](ui::ZPriGraphForm& f) {
    graphs = true;
    ui.Click(f.Command21);
  });
  ui.ChooseMenu(m.mnuFilePageSetup);
  ui.ChooseMenu(m.mnuGraphFileOut);
  EXPECT_TRUE(settings);
  EXPECT_TRUE(graphs);
  EXPECT_TRUE(vb::FileExists(SystemFile("Zedu.prn")));
}

TEST_F(PrintMenusTest, PrintContentNeedsACurrentPond) {
  ModelmenuForm& m = ui.Show(Modelmenu);
  ui.ChooseMenu(m.mnuFilePrint);
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"計算が終わっていません"});
}

TEST_F(PrintMenusTest, PreviewRequestIsCarriedOutOnReturn) {
  ModelmenuForm& m = ui.Show(Modelmenu);
  apptest::OnePond();
  model::PondDesignKind(1, 1) = 1;
  bool previewed = false;
  ui.OnModal<ui::ZprintOutForm>([&](ui::ZprintOutForm& f) {
    ui.Click(f.Command21);
    ui.Click(f.Command7);
  });
  ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
    previewed = true;
    EXPECT_EQ(model::PrintPart, 5);
    k.Unload();
  });
  ui.ChooseMenu(m.mnuFilePrint);
  EXPECT_TRUE(previewed);
  EXPECT_EQ(model::PrintRequest, 0);  // the main window clears the request once carried out
  EXPECT_EQ(model::PrintContentFormOpened, 1);
}

// A project opened in the main window shows the automatic-design panel beside it; the print request
// of the print-content screen is still the main window's to carry out.
TEST_F(PrintMenusTest, PreviewRequestIsCarriedOutAfterAProjectWasOpened) {
  ModelmenuForm& m = ui.Show(Modelmenu);
  const std::string project = scratch_.MakeFolder("Documents/Norvan/TARVO-2/DATA") + "/network.trv";
  std::filesystem::copy_file(std::string(TARVO_TEST_DATA) + "/model/project_centred.trv", project);
  ui.AnswerFile(project);
  ui.ChooseMenu(m.mnuFileOpen);
  ASSERT_EQ(model::StageCount, 2.0f);
  int previews = 0;
  ui.OnModal<ui::ZprintOutForm>([&](ui::ZprintOutForm& f) {
    ui.Click(f.Command21);
    ui.Click(f.Command7);
  });
  ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
    ++previews;
    EXPECT_GT(k.Printer1.PageCount(), 1);
    k.Unload();
  });
  ui.ChooseMenu(m.mnuFilePrint);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(model::PrintRequest, 0);
}

// Every way the main window chooses its page itself leaves that page's option selected, so that
// choosing another page with the mouse always runs its click.
TEST_F(PrintMenusTest, TheResultValuesPageIsDrawnAfterTheWindowChoseAnotherPage) {
  ModelmenuForm& m = ui.Show(Modelmenu);
  const std::string project = scratch_.MakeFolder("Documents/Norvan/TARVO-2/DATA") + "/network.trv";
  std::filesystem::copy_file(std::string(TARVO_TEST_DATA) + "/model/project_centred.trv", project);
  ui.AnswerFile(project);
  ui.ChooseMenu(m.mnuFileOpen);
  ui.Click(m.Option28);
  ASSERT_EQ(model::PrintPart, 6);
  ui.AnswerFile(project);
  ui.ChooseMenu(m.mnuFileOpen);
  EXPECT_EQ(model::PrintPart, 1);
  EXPECT_TRUE(m.Option23.Value());
  EXPECT_FALSE(m.Option28.Value());
  ui.Click(m.Option28);
  EXPECT_EQ(model::PrintPart, 6);
  EXPECT_FALSE(m.Printer2.Doc().FindTextContaining("仮定断面ごとの各項目最大値").empty());
  // "戻る" of the print-content screen sets the effect diagram's page while 結果数値 stays selected.
  ui.OnModal<ui::ZprintOutForm>([&](ui::ZprintOutForm& f) { ui.Click(f.Command4); });
  ui.ChooseMenu(m.mnuFilePrint);
  ASSERT_EQ(model::PrintPart, 1);
  ui.Click(m.Option28);
  EXPECT_EQ(model::PrintPart, 6);
  EXPECT_FALSE(m.Printer2.Doc().FindTextContaining("仮定断面ごとの各項目最大値").empty());
}

// The final pond's result values page heads each pond's block with the file its cell holds now:
// another pond's file read into a stage-1 cell on the cell's menu (ﾌｧｲﾙ入力) is named over the
// figures it gives.
TEST_F(PrintMenusTest, TheResultValuesPageNamesTheFileReadIntoACell) {
  ModelmenuForm& m = ui.Show(Modelmenu);
  const std::string folder = scratch_.MakeFolder("Documents/Norvan/TARVO-2/DATA");
  for (const char* name : {"project_320.trv", "body_440.dat"})
    std::filesystem::copy_file(std::string(TARVO_TEST_DATA) + "/model/" + name, folder + "/" + name);
  ui.AnswerFile(folder + "/project_320.trv");
  ui.ChooseMenu(m.mnuFileOpen);
  ASSERT_EQ(model::DataErrorState, 0);
  ASSERT_EQ(model::CurrentStage, 2);
  // the heading of the first pond of stage 1 on the page
  const auto heading = [&] {
    const auto hits = m.Printer2.Doc().FindTextContaining("1段目①(");
    return hits.empty() ? std::string("(none)") : vb::Trim(hits.front().op->text);
  };
  ui.Click(m.Option28);
  ASSERT_EQ(model::PrintPart, 6);
  EXPECT_EQ(heading(), "1段目①(pond11.dat)");
  ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) {
    ui.AnswerFile(folder + "/body_440.dat");
    ui.Click(f.Command1);
  });
  ui.Click(*m.PondLabel(1, model::PondPositionOfIndex(1, 1)));
  ASSERT_EQ(model::PondFileNames(1, 1), folder + "/body_440.dat");
  EXPECT_TRUE(ui.MessageTexts().empty()) << ui.MessageTexts().front();
  // the final pond made current again on its cell's menu (戻る), and its result values shown
  ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) { ui.Click(f.Command4); });
  ui.Click(*m.PondLabel(2, model::PondPositionOfIndex(2, 1)));
  ASSERT_EQ(model::CurrentStage, 2);
  ui.Click(m.Option23);
  ui.Click(m.Option28);
  ASSERT_EQ(model::PrintPart, 6);
  EXPECT_EQ(heading(), "1段目①(body_440.dat)");
}

TEST_F(PrintMenusTest, ToolPrintOptionsAreNamedEntries) {
  bool simple = false, probability = false;
  ui.OnModal<ui::GatomenuForm>([&](ui::GatomenuForm& f) {
    simple = true;
    ui.CloseWindow(f);
  });
  ui.OnModal<ui::RitprintForm>([&](ui::RitprintForm& f) {
    probability = true;
    ui.CloseWindow(f);
  });
  ui.Run([] { ui::ShowScreen("Gatomenu"); });
  ui.Run([] { ui::ShowScreen("Ritprint"); });
  EXPECT_TRUE(simple);
  EXPECT_TRUE(probability);
}

}  // namespace
