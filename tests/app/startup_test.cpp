/*
 * Checks how a user's data folder is prepared from the installation's seed folders, how Main
 * starts or gives up, and how the data model's callbacks reach the screens. The fixture builds a
 * scratch installation and Documents folder and points the program at them through two environment
 * variables. The folder tests run CreateUserDataFolders once or twice, removing or adding files in
 * between, so the rules on what is copied show in the files found afterwards. The service tests
 * call InstallModelServices before they use the model's hooks, which are globals.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "engine/routing_globals.h"
#include "app/tarvo_gamen.h"
#include "app/ta1ta2menu.h"
#include "ui/main/modelmenu.h"
#include "engine/pond_calculation.h"
#include "app_fixture.h"
#include "model/lateral_overflow_import.h"
#include "model/model_state.h"
#include "model/project_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/ui_hooks.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/process.h"

namespace {

using namespace apptest;
namespace fs = std::filesystem;

// A user with no data folder yet and an installation holding seed folders.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_ = scratch_.MakeFolder("install");
    docs_ = scratch_.MakeFolder("Documents");
    ::setenv("TARVO_INSTALL_DIR", install_.c_str(), 1);
    ::setenv("TARVO_DOCUMENTS_DIR", docs_.c_str(), 1);
    scratch_.Put("install/DATA/sample.trv", "sample");
    // The seeds include a nested file, a hidden file and a hidden folder, because the copy has to
    // descend into subfolders and leave out names that begin with a dot.
    scratch_.Put("install/DATA/deep/er/still.dat", "deep");
    scratch_.Put("install/DATA/.hidden", "h");
    scratch_.Put("install/DATA/.secret/file", "s");
    scratch_.Put("install/TarvoPicture/NOTE14.ICO", "icon");
    scratch_.Put("install/SystemData/Option.$dt", "shipped");
    scratch_.Put("install/SystemData/札幌市建設局パターン/p1.dat", "sapporo");
    scratch_.Put("install/SystemData/三重県降雨パターン/m1.dat", "mie");
    // Set by hand for the tests that call CreateUserDataFolders directly, without going through
    // Main.
    model::DataFolder = docs_ + "/Norvan/TARVO-2";
  }
  // The variables belong to the process and would otherwise keep pointing later tests at this
  // fixture's folders.
  void TearDown() override {
    ::unsetenv("TARVO_INSTALL_DIR");
    ::unsetenv("TARVO_DOCUMENTS_DIR");
  }
  // Must name the same folder as model::DataFolder in SetUp, or the checks would look beside the
  // files that were copied.
  std::string Data(const std::string& rel) const { return docs_ + "/Norvan/TARVO-2/" + rel; }
  // Makes only the root. DATA is left to the code under test, because its presence alone makes a
  // run count as not the first.
  void MakeDataFolder() const { fs::create_directories(Data("")); }
  ScratchFolder scratch_;
  std::string install_, docs_;
};

TEST_F(StartupTest, AFreshUserGetsEveryFolderAndTheSeedCopies) {
  MakeDataFolder();
  const app::FolderSetupReport r = app::CreateUserDataFolders();
  EXPECT_TRUE(r.firstRun);
  // There were no files of the user's to keep, so only firstRun is set.
  EXPECT_FALSE(r.keptUserFiles);
  for (const char* f : {"TarvoPicture", "ExcelData", "SystemData", "Work", "DATA"}) EXPECT_TRUE(vb::FolderExists(Data(f))) << f;
  EXPECT_EQ(Slurp(Data("DATA/sample.trv")), "sample");
  EXPECT_EQ(Slurp(Data("DATA/deep/er/still.dat")), "deep");
  EXPECT_EQ(Slurp(Data("TarvoPicture/NOTE14.ICO")), "icon");
  EXPECT_EQ(Slurp(Data("SystemData/Option.$dt")), "shipped");
  EXPECT_EQ(Slurp(Data("SystemData/札幌市建設局パターン/p1.dat")), "sapporo");
  EXPECT_EQ(Slurp(Data("SystemData/三重県降雨パターン/m1.dat")), "mie");
  EXPECT_FALSE(fs::exists(Data("DATA/.hidden")));
  EXPECT_FALSE(fs::exists(Data("DATA/.secret")));
  // ExcelData and Work have no seed folder in the installation, so they are made but stay empty.
  EXPECT_TRUE(fs::is_empty(Data("ExcelData")));
  EXPECT_TRUE(fs::is_empty(Data("Work")));
}

TEST_F(StartupTest, AnEmptyDataFolderCountsAsPresent) {
  MakeDataFolder();
  fs::create_directories(Data("DATA"));
  const app::FolderSetupReport r = app::CreateUserDataFolders();
  EXPECT_FALSE(r.firstRun);
  EXPECT_TRUE(fs::is_empty(Data("DATA")));
  // The general seed copy belongs to the first run, so the icon is not brought although the user
  // lacks it.
  EXPECT_FALSE(fs::exists(Data("TarvoPicture/NOTE14.ICO")));
  // The pattern folders are filled whenever they are missing.
  EXPECT_EQ(Slurp(Data("SystemData/三重県降雨パターン/m1.dat")), "mie");
}

TEST_F(StartupTest, DeletedSystemDataGetsOnlyItsPatternFolders) {
  MakeDataFolder();
  app::CreateUserDataFolders();
  // DATA is still there, so the next call is not a first run: the shipped Option.$dt stays away
  // and only the pattern folders come back.
  fs::remove_all(Data("SystemData"));
  app::CreateUserDataFolders();
  EXPECT_FALSE(fs::exists(Data("SystemData/Option.$dt")));
  EXPECT_EQ(Slurp(Data("SystemData/札幌市建設局パターン/p1.dat")), "sapporo");
  EXPECT_EQ(Slurp(Data("SystemData/三重県降雨パターン/m1.dat")), "mie");
}

TEST_F(StartupTest, OnlyTheMissingPatternFolderIsFilled) {
  MakeDataFolder();
  app::CreateUserDataFolders();
  // Added to the seeds after the first copy. That it does not arrive shows that an existing
  // pattern folder is skipped as a whole, not merged.
  scratch_.Put("install/SystemData/札幌市建設局パターン/p2.dat", "new");
  fs::remove_all(Data("SystemData/三重県降雨パターン"));
  app::CreateUserDataFolders();
  EXPECT_TRUE(fs::exists(Data("SystemData/三重県降雨パターン/m1.dat")));
  EXPECT_FALSE(fs::exists(Data("SystemData/札幌市建設局パターン/p2.dat")));
}

TEST_F(StartupTest, ARemovedDataFolderKeepsTheUsersSettings) {
  MakeDataFolder();
  app::CreateUserDataFolders();
  // Without DATA the next call is a first run again and goes through all the seeds, and there a
  // file that the user already has must win over the shipped one.
  fs::remove_all(Data("DATA"));
  scratch_.Put("Documents/Norvan/TARVO-2/SystemData/Option.$dt", "mine");
  fs::remove(Data("TarvoPicture/NOTE14.ICO"));
  const app::FolderSetupReport r = app::CreateUserDataFolders();
  EXPECT_TRUE(r.firstRun);
  EXPECT_TRUE(r.keptUserFiles);
  EXPECT_EQ(Slurp(Data("SystemData/Option.$dt")), "mine");
  EXPECT_EQ(Slurp(Data("TarvoPicture/NOTE14.ICO")), "icon");  // missing files are still brought
  EXPECT_EQ(Slurp(Data("DATA/sample.trv")), "sample");
}

TEST_F(StartupTest, MissingSeedFoldersCopyNothing) {
  fs::remove_all(install_);
  // The installation exists but is empty, so there is no source folder for any copy.
  fs::create_directories(install_);
  MakeDataFolder();
  EXPECT_NO_THROW(app::CreateUserDataFolders());
  EXPECT_TRUE(fs::is_empty(Data("DATA")));
  // The pattern folder is made even when there is nothing to fill it with.
  EXPECT_TRUE(fs::is_directory(Data("SystemData/三重県降雨パターン")));
}

TEST_F(StartupTest, MainBuildsTheFolderAndRunsTheStartScreen) {
  vb::ScreenDriver ui;
  ::setenv("TARVO_EXIT_AFTER_START", "1", 1);
  app::FirstInstanceTest() = [] { return true; };
  // Starts at -1 so that the 0 checked below can only have come from Main.
  int rc = -1;
  // The variable set above makes Main return after start-up, which is why no handler for the menu
  // is registered.
  ui.Run([&] { rc = app::Main(); });
  ::unsetenv("TARVO_EXIT_AFTER_START");
  app::FirstInstanceTest() = [] { return vb::IsFirstInstance(); };
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(model::DataFolder, docs_ + "/Norvan/TARVO-2");
  EXPECT_TRUE(vb::FolderExists(Data("DATA")));
  EXPECT_FALSE(app::TarvoGamen.Loaded());
  EXPECT_FALSE(app::Ta1Ta2Menu.Loaded());  // ended after start-up
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StartupTest, ADataFolderThatCannotBeMadeEndsTheProgramWithAMessage) {
  // A plain file under the parent's name makes it impossible to create the folder beneath it,
  // whatever rights the user running the test has.
  scratch_.Put("Documents/Norvan", "a file where the folder belongs");
  vb::ScreenDriver ui;
  int rc = -1;
  ui.Run([&] { rc = app::Main(); });
  EXPECT_NE(rc, 0);
  const auto m = ui.Messages();
  ASSERT_EQ(m.size(), 1u);
  // The message names the parent folder, where the creation got stuck, not the full data folder.
  EXPECT_NE(m[0].text.find("データフォルダ '" + docs_ + "/Norvan' を準備できません。"), std::string::npos) << m[0].text;
  EXPECT_NE(m[0].text.find("プログラムを終了します。"), std::string::npos);
  EXPECT_EQ(ui.BeepCount(), 1);
  EXPECT_FALSE(app::TarvoGamen.Loaded());
}

TEST_F(StartupTest, MainReportsKeptUserFiles) {
  MakeDataFolder();
  // A settings file without DATA makes a first run that meets a file of the user's, which is the
  // case Main has to report.
  scratch_.Put("Documents/Norvan/TARVO-2/SystemData/Option.$dt", "mine");
  vb::ScreenDriver ui;
  ::setenv("TARVO_EXIT_AFTER_START", "1", 1);
  app::FirstInstanceTest() = [] { return true; };
  ui.Run([&] { app::Main(); });
  ::unsetenv("TARVO_EXIT_AFTER_START");
  app::FirstInstanceTest() = [] { return vb::IsFirstInstance(); };
  EXPECT_EQ(ui.MessageTexts(), (Lines{app::kKeptUserFilesMessage}));
  EXPECT_EQ(Slurp(Data("SystemData/Option.$dt")), "mine");
}

TEST_F(StartupTest, TheDataModelsBoxesAndSettingsWriterGoThroughTheScreens) {
  MakeDataFolder();
  app::CreateUserDataFolders();
  vb::ScreenDriver ui;
  app::InstallModelServices();
  model::UiBeep();
  model::UiMessage("ファイルの登録ができません", "ﾒｯｾｰｼﾞ");
  // Queues a single answer: the first question takes it, and the second finds none and gets the
  // default.
  ui.AnswerYes();
  EXPECT_TRUE(model::UiQuestion("保存しますか", ""));
  EXPECT_FALSE(model::UiQuestion("保存しますか", ""));  // No is the default
  EXPECT_EQ(ui.BeepCount(), 1);
  EXPECT_EQ(ui.MessageTexts(), (Lines{"ファイルの登録ができません", "保存しますか", "保存しますか"}));
  EXPECT_EQ(ui.Messages()[0].title, "ﾒｯｾｰｼﾞ");
  // A calculation stopped from any screen reaches the user too, with a beep.
  engine::ShowEngineMessage("計算を中止しました");
  EXPECT_EQ(ui.BeepCount(), 2);
  EXPECT_EQ(ui.MessageTexts().back(), "計算を中止しました");
  // The sink is a global and would outlast the driver of this test.
  engine::SetMessageSink({});
  for (vb::Integer* f : model::SettingsFields()) *f = 0;
  model::AutoHydroOption = 2;
  model::ProjectServices().writeSettingsRecord();
  // AutoHydroOption is the sixth field, so the first 12 characters are five zeros and the 2, each
  // followed by a comma.
  EXPECT_EQ(Slurp(Data("SystemData/Option.$dt")).substr(0, 12), "0,0,0,0,0,2,");
  // This folder does not exist, so the write fails, and the failure must not come out as an
  // exception.
  model::DataFolder = docs_ + "/missing";
  EXPECT_NO_THROW(model::ProjectServices().writeSettingsRecord());  // the reader goes on
}

TEST_F(StartupTest, TheProjectReaderChecksTheStepThroughTheCalculationCommand) {
  app::InstallModelServices();
  ASSERT_TRUE(model::ProjectServices().findDividingTimeStep);
  std::vector<vb::String> asked;
  auto kept = engine::Controls().message;
  // Collects the texts in place of a box. It refers to the local asked, so the earlier handler
  // must be back before the test returns.
  engine::Controls().message = [&](const vb::String& text, engine::MessageButtons) {
    asked.push_back(text);
    return true;
  };
  const vb::Single step = model::TimeStepMinutes;
  // A step of 0 minutes is refused, which makes the search show its message.
  model::TimeStepMinutes = 0;
  model::ProjectServices().findDividingTimeStep();
  // The globals are put back before the assertions, because a failing ASSERT leaves the function
  // and would skip this.
  model::TimeStepMinutes = step;
  engine::StepCheckRefused = 0;
  engine::Controls().message = kept;
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("計算時間ピッチ(0分)が正しくありません"), vb::String::npos);
}

TEST_F(StartupTest, TheProjectReaderReachesTheStepSearchAndTheDesignKindCaptions) {
  app::InstallModelServices();
  EXPECT_TRUE(static_cast<bool>(model::ProjectServices().findDividingTimeStep));
  // DesignTypeNames can be assigned through, so the caption is copied here and written back at the
  // end.
  const vb::String before = model::DesignTypeNames(11);
  model::LegacyImportHooks().setKind11Caption("横越流式調節池（旧データ）");
  EXPECT_EQ(model::DesignTypeNames(11), "横越流式調節池（旧データ）");
  model::DesignTypeNames(11) = before;
}

}  // namespace
