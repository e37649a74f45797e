/*
 * Drives the save screen with a scripted driver and checks which controls it offers, what a save
 * puts on disk and into the global names, and where its buttons lead. SetUp describes one pond of
 * group 1 with no file name yet, tests switch the group, context or mode, and Open shows the form
 * and returns the name of the stub screen reached. Save tests queue the answer to the file chooser
 * before the showing, let Command6 use it, and then compare the written file, the last-folder
 * record and the captions. All state lives in the shared model, so the order of the cases inside a
 * test can matter.
 */
#include "ui/pond/fileout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "app/screen_table.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_sheet_values.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "platform/runtime/text_file.h"

namespace {

using ::ui::FileoutForm;
using Strings = std::vector<std::string>;

class FileoutTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    app::InstallModelServices();  // the readers' and writers' messages
    ui::StubbedScreens().insert({"FileDialog", "hfv", "Kouujoken", "jiseki"});
    apptest::OnePond();
    model::CalcGroupKind = 1;
    model::CalcContext = 14;
    model::LevelVolumeToolCall = 0;
    model::CurrentFacilityType = 2;
    model::InflowFormula = 0;
    model::RiverLevelConsidered = 2;
    // The file names start empty, so that a name found after a test's save, or its absence after a
    // failed one, comes from that test.
    model::DataFileName.clear();
    model::PondFileNames(1, 1).clear();
    model::LastFolder.clear();
    model::LastFileName.clear();
    // The window caption ends in two spaces and the input title does not; a save shows the title,
    // two spaces and the file name.
    model::WindowCaption = "厳密解法データ入力  ";
    model::InputTitle = "厳密解法データ入力";
    model::NetworkFileLabel.clear();
    model::PondDesignKind(1, 1) = 1;
    model::PondTankKind(1, 1) = 1;
  }
  void TearDown() override {
    model::DesignMode = 2;
    apptest::AppTest::TearDown();
  }
  // Returns "" when no stub was opened, since the name is cleared first. A form that the script
  // left open is unloaded, so a refused click does not keep the showing alive.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(FileoutForm&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<FileoutForm>(::ui::Fileout, [&](FileoutForm& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
    return ui::LastScreenName;
  }
};

TEST_F(FileoutTest, LayoutByGroupAndContext) {
  struct Case {
    vb::Integer group, context, mode, toolCall;
    bool noSave, calc, change, guide, rename, start, menu;
    const char* calcCaption;
  };
  // The flags stand in the order of the Case fields. For group 1 the context decides: 14 hides
  // no-save, calculation and change, 0 shows them, and the guide and rename frames of context 14
  // need mode 2. For group 2 a tool call of 9 takes away the calculation frame and the menu
  // button, and Command5 then has the flood control caption although its frame is hidden.
  const Case cases[] = {
      {1, 14, 2, 0, false, false, false, true, true, false, true, "洪水調節計算実行"},
      {1, 14, 1, 0, false, false, false, false, false, false, true, "洪水調節計算実行"},
      {1, 0, 2, 0, true, true, true, false, false, false, true, "洪水調節計算実行"},
      {2, 4, 2, 0, true, true, false, false, false, true, true, "簡便法による計算"},
      {2, 4, 2, 9, true, false, false, false, false, true, false, "洪水調節計算実行"},
      {5, 7, 2, 0, true, true, false, false, false, true, true, "計画堆砂量の計算"},
      {7, 9, 2, 0, true, true, false, false, false, true, true, "設計浸透量の計算"},
      {9, 13, 2, 0, true, true, false, false, false, true, true, "確率雨量・降雨強度式の計算"},
  };
  vb::ScreenDriver ui;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.context) + "/" + std::to_string(c.mode));
    model::CalcGroupKind = c.group;
    model::CalcContext = c.context;
    model::DesignMode = c.mode;
    model::LevelVolumeToolCall = c.toolCall;
    Open(ui, [&](FileoutForm& f) {
      EXPECT_EQ(f.Command7.Visible(), c.noSave);
      EXPECT_EQ(f.Frame3.Visible(), c.calc);
      EXPECT_EQ(f.Command1.EffectivelyVisible(), c.change);
      EXPECT_EQ(f.Frame4.Visible(), c.guide);
      EXPECT_EQ(f.Frame5.Visible(), c.rename);
      EXPECT_EQ(f.Command3.Visible(), c.start);
      EXPECT_EQ(f.Command21.Visible(), c.menu);
      EXPECT_EQ(f.Command5.Caption(), c.calcCaption);
      // Command20 is visible in every row, so it has no column of its own.
      EXPECT_TRUE(f.Command20.Visible());
      // The tool call is part of the picture's name because two rows differ in nothing else:
      // fileout_2_4_2_0 and fileout_2_4_2_9 would otherwise overwrite each other.
      vb::ScreenDriver::SaveScreenshot(f, "fileout_" + std::to_string(c.group) + "_" + std::to_string(c.context) +
                                              "_" + std::to_string(c.mode) + "_" + std::to_string(c.toolCall));
    });
  }
}

TEST_F(FileoutTest, CloseBoxOfTheLevelVolumeSimpleMethodIsRefused) {
  vb::ScreenDriver ui;
  for (vb::Integer toolCall : {0, 9}) {
    model::CalcGroupKind = 2;
    model::LevelVolumeToolCall = toolCall;
    // Kept outside the script so that it can be checked once the showing is over.
    bool closed = false;
    Open(ui, [&](FileoutForm& f) {
      ui.CloseWindow(f);
      closed = !f.Loaded();
      // Back to the level-volume screen goes through the start screen.
      if (!closed) ui.Click(f.Command3);
    });
    // With a tool call of 0 the close box closes the form; with 9 the form stays loaded, and the
    // click on Command3 is the way out.
    EXPECT_EQ(closed, toolCall == 0) << toolCall;
    if (toolCall == 9) {
      EXPECT_EQ(ui::LastScreenName, "FileDialog");
    }
  }
}

TEST_F(FileoutTest, MenuIsRefusedUntilAFileIsSavedOrNoSaveChosen) {
  // Context 0 is needed because in the context 14 of SetUp the no-save button Command7 is hidden
  // for group 1.
  model::CalcContext = 0;
  vb::ScreenDriver ui;
  ui.CancelFile();
  Open(ui, [&](FileoutForm& f) {
    Release(ui, f.Command6);  // cancelled
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    Release(ui, f.Command7);
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  // Exactly one message and one beep: the cancelled file choice says nothing, the first menu click
  // is refused, and the second one passes after Command7.
  EXPECT_EQ(ui.MessageTexts(), (Strings{"ファイルの保存を行ってください"}));
  EXPECT_EQ(ui.BeepCount(), 1);
  EXPECT_EQ(model::CalcGroupSubKind, 1);
}

// Only the last extension is replaced: "New.Pond.TXT" is saved as "New.Pond.dat", with the inner
// dot and the capitals kept.
TEST_F(FileoutTest, PondFileIsSavedUnderTheTypedNameWithItsExtension) {
  const std::string folder = scratch_.MakeFolder("Ponds") + "/";
  // An earlier name with two dots is on record; it must not end up in place of the name typed.
  model::WriteLastFolderRecord(model::kLastFolderPond, folder, "abc.def.dat");
  model::PondTitle(1, 1) = "池";
  vb::ScreenDriver ui;
  ui.AnswerFile(folder + "New.Pond.TXT");
  Open(ui, [&](FileoutForm& f) {
    Release(ui, f.Command6);
    EXPECT_TRUE(f.FileSaved());
    ui.Click(f.Command21);
  });
  const std::string saved = folder + "New.Pond.dat";
  EXPECT_TRUE(vb::FileExists(saved));
  EXPECT_FALSE(vb::FileExists(folder + "new.pond.dat"));
  // One successful save updates all of these together. PondFileNames and DataFileName hold the
  // full path, while LastFileName, the caption and the label carry the bare file name.
  EXPECT_EQ(model::PondFileNames(1, 1), saved);
  EXPECT_EQ(model::DataFileName, saved);
  EXPECT_EQ(model::LastFileName, "New.Pond.dat");
  EXPECT_EQ(model::WindowCaption, "厳密解法データ入力  New.Pond.dat");
  EXPECT_EQ(model::NetworkFileLabel, "New.Pond.dat(Ver6.02)");
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(FileoutTest, AFailedWriteIsNoSave) {
  vb::ScreenDriver ui;
  // The folder "missing" is never made, so the chooser's answer is accepted and the write itself
  // fails.
  ui.AnswerFile(scratch_ / "missing/pond.dat");
  ui.AnswerNo();  // the writer's retry question
  Open(ui, [&](FileoutForm& f) {
    Release(ui, f.Command6);
    EXPECT_FALSE(f.FileSaved());
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
  });
  // The names are set after a successful write only; a path kept here would point to a file that
  // does not exist.
  EXPECT_TRUE(model::PondFileNames(1, 1).empty());
  EXPECT_TRUE(model::DataFileName.empty());
  // Only the last message is compared, because the writer's retry question was recorded before it.
  EXPECT_EQ(ui.MessageTexts().back(), "ファイルの保存を行ってください");

  // A single calculation: the writer's own message, and the menu still refused.
  model::CalcGroupKind = 2;
  model::CalcContext = 4;
  ui.ClearRecord();
  ui.AnswerFile(scratch_ / "missing/simple.dat");
  Open(ui, [&](FileoutForm& f) {
    Release(ui, f.Command6);
    EXPECT_FALSE(f.FileSaved());
    // The focus returns to the save button, ready for another try. The single calculation asks no
    // retry question, hence the one message below.
    EXPECT_EQ(f.ActiveControl(), &f.Command6);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"ファイルの登録ができません"}));
}

TEST_F(FileoutTest, SingleCalculationFilesAndTheirRecords) {
  const std::string folder = scratch_.MakeFolder("Tools") + "/";
  // Each group has its own last-folder record and its own extension rule: "Sed" gains ".dat", and
  // for group 9 the typed "rain.dat" becomes "rain.rid".
  const struct {
    vb::Integer group;
    const char* record;
    const char* chosen;
    const char* saved;
    const char* tag;
  } cases[] = {{2, "Wkbn.dir", "Simple.dat", "Simple.dat", "\"TA-KANBN\",2.7"},
               {5, "Wtsa.dir", "Sed", "Sed.dat", "\"TA-TAISA\",2.7"},
               {7, "Wsin.dir", "inf.dat", "inf.dat", "\"TA-SINTO\",2.8"},
               {9, "Rit.dir", "rain.dat", "rain.rid", "1.6"}};
  vb::ScreenDriver ui;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    model::CalcGroupKind = c.group;
    model::CalcContext = 0;
    ui.AnswerFile(folder + c.chosen);
    Open(ui, [&](FileoutForm& f) {
      Release(ui, f.Command6);
      EXPECT_TRUE(f.FileSaved());
    });
    const std::vector<vb::String> lines = vb::ReadCp932Lines(folder + c.saved);
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 can match at the very start only, so this is a test for a prefix; the
    // rest of the first line is left open.
    EXPECT_EQ(lines[0].rfind(c.tag, 0), 0u) << lines[0];
    vb::String f, n;
    ASSERT_TRUE(model::ReadLastFolderRecord(c.record, f, n));
    // The recorded folder keeps its trailing slash, so folder and name join to the full path
    // without a separator.
    EXPECT_EQ(f + n, folder + c.saved);
  }
  // The simple method has a caption of its own, which still names Simple.dat after the three later
  // saves. WindowCaption shows the last file saved, from group 9.
  EXPECT_EQ(model::SimpleWindowCaption, "簡便法による洪水調節容量計算  Simple.dat");
  EXPECT_EQ(model::WindowCaption, "厳密解法データ入力  rain.rid");
}

// The simple method's file has no field for the permeable paving of the mixed-area kind: the save
// says so once, naming the rows, and the file read back brings none, so that it saves alike.
TEST_F(FileoutTest, PavingTheSimpleMethodFileCannotHoldIsSaidAtTheSave) {
  const std::string folder = scratch_.MakeFolder("Simple") + "/";
  model::CalcGroupKind = 2;
  model::CalcContext = 0;
  struct Case {
    const char* name;
    vb::Integer kind;
    std::vector<long> paved;  // rows with paving Q and area
    const char* said;         // the rows the message names, nullptr for none
  };
  // Row 2 gets a paving Q of 0.012 with an area of 0, which shows that the Q alone is enough to be
  // named. Kind 4 has paving in row 1 and still says nothing, as the message belongs to kind 3.
  const Case cases[] = {{"paving in rows 1 and 3", 3, {1, 3}, "No.1､No.3"},
                        {"paving Q only in row 2", 3, {2}, "No.2"},
                        {"no paving", 3, {}, nullptr},
                        {"another kind", 4, {1}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::SimpleCalcType = c.kind;
    model::SimpleOnSite = 1;
    model::SimpleCombinedRows = 3;
    // All rows are written anew for each case, since the model still holds what the case before
    // saved and read back.
    for (long j = 1; j <= model::kSimpleRows; ++j) {
      model::SimpleComboArea(j) = j <= 3 ? 1000.0 * j : 0;
      model::SimpleRowMasuQ(j) = j <= 3 ? 0.5 : 0;
      model::SimpleRowPavingQ(j) = model::SimpleRowPavingArea(j) = 0;
    }
    for (long j : c.paved) {
      model::SimpleRowPavingQ(j) = 0.012;
      model::SimpleRowPavingArea(j) = j == 2 ? 0 : 600;
    }
    // A new driver for each case starts with no recorded messages, so the count of one below is
    // per case.
    vb::ScreenDriver ui;
    ui.AnswerFile(folder + "mixed.dat");
    Open(ui, [&](FileoutForm& f) {
      Release(ui, f.Command6);
      EXPECT_TRUE(f.FileSaved());
    });
    std::vector<std::string> said;
    // Picks out the paving messages, so that anything else said during the save does not disturb
    // the count.
    for (const std::string& m : ui.MessageTexts())
      if (m.find("透水性舗装") != std::string::npos) said.push_back(m);
    if (c.said) {
      ASSERT_EQ(said.size(), 1u);
      // The message has to begin with the row list, for example "No.1､No.3の透水性舗装"; an extra or
      // missing row would shift the prefix.
      EXPECT_EQ(said[0].rfind(std::string(c.said) + "の透水性舗装", 0), 0u) << said[0];
      EXPECT_NE(said[0].find("保存されません"), std::string::npos) << said[0];
    } else {
      // The message after << is evaluated only when the expectation fails, and then said has an
      // element, so said[0] exists.
      EXPECT_TRUE(said.empty()) << said[0];
    }
    const std::vector<vb::String> first = vb::ReadCp932Lines(folder + "mixed.dat");
    // Read back: no paving, and saved again the same bytes without a word.
    ASSERT_EQ(model::ReadSingleCalcFile(2, folder + "mixed.dat"), model::RecordRead::Read);
    // Reading has to set the paving to 0 itself. The values planted above are still in the model,
    // and leaving them would bring the message back at the next save.
    for (long j = 1; j <= model::kSimpleRows; ++j) {
      EXPECT_EQ(model::SimpleRowPavingQ(j), 0) << j;
      EXPECT_EQ(model::SimpleRowPavingArea(j), 0) << j;
    }
    // A value that the file does hold comes through the reading unchanged.
    EXPECT_DOUBLE_EQ(model::SimpleRowMasuQ(1), 0.5);
    ui.ClearRecord();
    ui.AnswerFile(folder + "mixed.dat");
    Open(ui, [&](FileoutForm& f) { Release(ui, f.Command6); });
    for (const std::string& m : ui.MessageTexts()) EXPECT_EQ(m.find("透水性舗装"), std::string::npos) << m;
    EXPECT_EQ(vb::ReadCp932Lines(folder + "mixed.dat"), first);
  }
}

TEST_F(FileoutTest, PreviousScreens) {
  struct Case {
    vb::Integer group, kind, facility, inflow, wave, tank, river, effect, formula, sediment;
    const char* screen;
  };
  // Pairs of rows isolate one value each. For facility 5, waveform 5 leads to jiseki and waveform
  // 1 to Kouujoken. With the river considered and its effect on, tank kind 2 leads to hfv and tank
  // kind 1 to Kadohoryusisetu; with the effect off the road goes to kadojoken. For group 5 the
  // sediment type chooses between Ptaisakouku and Ptaisajokyo.
  const Case cases[] = {
      {1, 13, 2, 0, 1, 1, 2, 0, 0, 0, "Tarvo2Ikadojoken"}, {1, 1, 1, 2, 1, 1, 2, 0, 0, 0, "RRLsyusei"},
      {1, 1, 5, 0, 5, 1, 2, 0, 0, 0, "jiseki"},           {1, 1, 5, 0, 1, 1, 2, 0, 0, 0, "Kouujoken"},
      {1, 1, 2, 0, 1, 2, 1, 1, 1, 0, "hfv"},              {1, 1, 2, 0, 1, 1, 1, 1, 1, 0, "Kadohoryusisetu"},
      {1, 1, 2, 0, 1, 1, 1, 0, 1, 0, "kadojoken"},        {1, 1, 2, 0, 1, 1, 2, 0, 0, 0, "hfv"},
      {2, 1, 2, 0, 1, 1, 2, 0, 0, 0, "Gatomenu"},         {5, 1, 2, 0, 1, 1, 2, 0, 0, 1, "Ptaisakouku"},
      {5, 1, 2, 0, 1, 1, 2, 0, 0, 2, "Ptaisajokyo"},      {7, 1, 2, 0, 1, 1, 2, 0, 0, 0, "Ssintoryo"},
      {9, 1, 2, 0, 1, 1, 2, 0, 0, 0, "Ritprint"},
  };
  for (const Case& c : cases) ui::StubbedScreens().insert(c.screen);  // only the road is followed
  vb::ScreenDriver ui;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    model::CalcGroupKind = c.group;
    model::PondDesignKind(1, 1) = c.kind;
    model::CurrentFacilityType = c.facility;
    model::InflowFormula = c.inflow;
    model::PondRainWaveform(1, 1) = c.wave;
    model::PondTankKind(1, 1) = c.tank;
    model::RiverLevelConsidered = c.river;
    model::PondRiverLevelEffect(1, 1) = c.effect;
    model::RiverDischargeFormula = c.formula;
    model::SedimentCalcType = c.sediment;
    // Reset in each round, because the groups other than 1 set it to 1 and the check below expects
    // 0 for group 1.
    model::SkipResultPreview = 0;
    EXPECT_EQ(Open(ui, [&](FileoutForm& f) { ui.Click(f.Command20); }), c.screen);
    // The -1 tells the screen reached that the user came back along the chain; the file dialog,
    // for one, keeps unsaved data when it finds it.
    EXPECT_EQ(model::LeavingByButton, -1);
    EXPECT_EQ(model::SkipResultPreview, c.group == 1 ? 0 : 1);
  }
  // The start and change buttons lead back to the start screen.
  model::CalcGroupKind = 1;
  model::CalcContext = 0;
  model::DesignMode = 1;
  model::SkipNextRefresh = 0;
  EXPECT_EQ(Open(ui, [&](FileoutForm& f) { ui.Click(f.Command1); }), "FileDialog");
  EXPECT_EQ(model::SkipNextRefresh, 1);
  model::CalcGroupKind = 5;
  EXPECT_EQ(Open(ui, [&](FileoutForm& f) { ui.Click(f.Command3); }), "FileDialog");
  EXPECT_EQ(model::SkipResultPreview, 1);
  EXPECT_EQ(Open(ui, [&](FileoutForm& f) { ui.Click(f.Command2); }), "");
  // Command2 opens no screen and takes back the 1 that the click on Command3 had just left.
  EXPECT_EQ(model::SkipResultPreview, 0);
}

TEST_F(FileoutTest, MainWindowFileLabel) {
  const struct {
    float version;
    vb::Integer mode;
    const char* label;
  } cases[] = {{6.02f, 2, "a.dat(Ver6.02)"}, {6.02f, 1, "a.dat(Ver5)"}, {1.1f, 1, "a.dat(Ver1)"},
               {0, 2, "a.dat"},            {2.5f, 1, "a.dat(Ver1)"},  {3.5f, 1, "a.dat(Ver2)"}};
  for (const auto& c : cases) EXPECT_EQ(::ui::SavedFileLabel("a.dat", c.version, c.mode), c.label) << c.version;
}

}  // namespace
