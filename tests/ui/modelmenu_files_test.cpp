// The main window's project files: a refused open, from the window or a pond screen, costs nothing
// of the open project, and every save writes the file that was read under its name on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "model/main_window_state.h"
#include "model/model_digest.h"
#include "model/project_state.h"
#include "platform/forms/vbforms.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/scratch_folder.h"
#include "platform/runtime/vb.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/file_dialog.h"
#include "ui/pond/fileout.h"
#include "ui/pond/z_input.h"
#include "ui/pond/zike_in_kei.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;
using ui::Modelmenu;
using ui::ModelmenuForm;

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Fixture(const std::string& name) { return Slurp(std::string(TARVO_TEST_DATA) + "/model/" + name); }

// The bytes without their line `n` (from 1).
std::string WithoutLine(const std::string& bytes, int n) {
  std::size_t start = 0;
  for (int k = 1; k < n; ++k) start = bytes.find('\n', start) + 1;
  return bytes.substr(0, start) + bytes.substr(bytes.find('\n', start) + 1);
}

// What the window shows: every control's looks and texts, the form's caption and the page drawn.
std::map<std::string, std::string> WindowShows(ModelmenuForm& m) {
  std::map<std::string, std::string> shown;
  shown["(caption)"] = m.Caption();
  shown["(page)"] = m.Printer2.Doc().Log();
  for (vb::Control* c : m.Controls()) {
    std::string v = std::string(c->Visible() ? "shown" : "hidden") + (c->Enabled() ? "" : " disabled") +
                    (c->FontBold() ? " bold" : "") + (c->FontUnderline() ? " underlined" : "");
    if (auto* t = dynamic_cast<vb::Captioned*>(c)) v += " \"" + t->Caption() + "\"";
    if (auto* t = dynamic_cast<vb::TextBox*>(c)) v += " text \"" + t->Text() + "\"";
    if (auto* t = dynamic_cast<vb::OptionButton*>(c)) v += t->Value() ? " chosen" : "";
    shown[c->Name() + (c->Index() >= 0 ? "[" + std::to_string(c->Index()) + "]" : "")] = v;
  }
  return shown;
}

// "" when both are the same, else what differs.
template <class Map>
std::string Differences(const Map& before, const Map& after) {
  std::string out;
  for (const auto& [k, v] : before) {
    const auto it = after.find(k);
    if (it == after.end() || it->second != v) out += k + ", ";
  }
  return out;
}

// The last-folder records of the file dialogs.
std::map<std::string, std::string> Records(const std::string& system) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::directory_iterator(system))
    if (vb::LCase(e.path().extension().string()) == ".dir") r[e.path().filename().string()] = Slurp(e.path());
  return r;
}

struct LoadedKind {
  const char* name;
  const char* fixture;
  const char* file;  // its name in the data folder
  int mode;          // DesignMode
  const char* pond;  // a pond file of the mode, damaged for the refusals
  bool asksName;     // 上書き保存 asks for a project's name
};

// Where the file is chosen: the window's 開く; the pond's own screen (TARVO1: the pond cell's menu,
// ﾌｧｲﾙ入力; TARVO2: the first screen of the chain); TARVO1's start screen of the input chain.
enum class Where { MainWindow, PondScreen, StartScreen };

struct RefusalCase {
  LoadedKind loaded;
  Where where;
};

std::string CaseName(const RefusalCase& c) {
  const char* where[] = {"_MainWindow", "_PondScreen", "_StartScreen"};
  return std::string(c.loaded.name) + where[static_cast<int>(c.where)];
}
std::string ShardName(const ::testing::TestParamInfo<RefusalCase>& info) { return CaseName(info.param); }
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << CaseName(c); }

class RefusedOpenTest : public AppTest, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    app::InstallModelServices();
    ResetMainWindowState();
    model::ProjectSaved = 0;
    model::DesignMode = GetParam().loaded.mode;
    data_ = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Data");
  }
  void TearDown() override {
    model::DesignMode = 2;
    AppTest::TearDown();
  }

  // The file chosen where the case chooses it ("" cancels the dialog), the screen left as a user
  // leaves it; the window then does what it does on the return. The screen's caption stays.
  void Choose(vb::ScreenDriver& ui, ModelmenuForm& m, const std::string& path) {
    const auto pick = [&](vb::Form& f, vb::Control& open) {
      const vb::String caption = f.Caption();
      ui.AnswerFile(path);
      Release(ui, open);
      EXPECT_EQ(f.Caption(), caption);
    };
    switch (GetParam().where) {
      case Where::MainWindow:
        ui.AnswerFile(path);
        ui.ChooseMenu(m.mnuFileOpen);
        return;
      case Where::PondScreen:
        if (model::DesignMode == 1) {
          ui.OnModal<ui::FileDialogForm>([&](ui::FileDialogForm& f) {
            pick(f, f.Command6);
            ui.Click(f.Command20);  // 答･ﾒﾆｭｰ
          });
        } else {
          ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) {
            ui.AnswerFile(path);
            ui.Click(f.Command1);
          });
        }
        break;
      case Where::StartScreen:
        ui.OnModal<ui::ZInputForm>([&](ui::ZInputForm& f) {
          pick(f, f.Command6);
          ui.Click(f.Command4);  // Cancel
        });
        ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) {
          ui.Click(f.Command3);  // 入力
          if (f.Loaded()) ui.Click(f.Command4);
        });
        break;
    }
    const long s = model::StageBound();
    ui.Click(*m.PondLabel(s, model::PondPositionOfIndex(s, 1)));
  }

  // 上書き保存; a pond file opened as a TARVO1 project is saved as `asked` in the dialog that asks
  // for the project's name.
  std::string Overwrite(vb::ScreenDriver& ui, ModelmenuForm& m, const std::string& asked) {
    if (GetParam().loaded.asksName) ui.AnswerFile(asked);
    ui.ClearRecord();
    ui.ChooseMenu(m.mnuFileSave);
    const auto dialogs = std::count_if(ui.Shown().begin(), ui.Shown().end(),
                                       [](const vb::ShownMessage& d) { return d.kind == "SaveFile"; });
    EXPECT_EQ(dialogs, GetParam().loaded.asksName ? 1 : 0);
    return Slurp(model::ProjectFileName);
  }

  std::string data_;
};

// Every kind of refused file, each twice in a row, after the project was opened: each refusal says
// so and nothing else, and leaves the window, the data, the names and the last folder; the next
// overwrite writes the bytes a save without the refusals writes.
TEST_P(RefusedOpenTest, LeavesTheOpenProjectAndItsNextSave) {
  const LoadedKind& loaded = GetParam().loaded;
  const fs::path project = fs::path(data_) / loaded.file;
  const fs::path asked = fs::path(data_) / "asked.trv";
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"memo.txt", "a note of the meeting\r\nnot a data file\r\n"},
      {"damaged_pond.dat", WithoutLine(Fixture(loaded.pond), 5)},
      {"damaged_project.trv", WithoutLine(Fixture("project_320.trv"), 7)},
  };
  for (const auto& [name, bytes] : refused) Put(fs::path(data_) / name, bytes);
  const std::string system = scratch_ / "Documents/Norvan/TARVO-2/SystemData";

  vb::ScreenDriver ui;
  ModelmenuForm& m = ui.Show(Modelmenu);
  // The project opened, and the dialog where the files are chosen cancelled once: a refusal leaves
  // what a cancel leaves (on a pond screen, the pond chosen, and what its screens show of it).
  const auto openAndCancel = [&] {
    Put(project, Fixture(loaded.fixture));
    ui.AnswerFile(project.string());
    ui.ChooseMenu(m.mnuFileOpen);
    ASSERT_EQ(model::DataErrorState, 0) << loaded.fixture << " opens";
    ASSERT_TRUE(m.Printer2.Visible()) << loaded.fixture << " is computed and shown";
    Choose(ui, m, "");
  };
  openAndCancel();
  const auto window = WindowShows(m);
  const auto data = model::test::TakeModelDigests();
  const auto records = Records(system);
  const vb::String projectName = model::ProjectFileName, dataName = model::DataFileName;

  for (const auto& [name, bytes] : refused) {
    for (const char* turn : {"first", "second"}) {
      SCOPED_TRACE(name + ", " + turn + " time");
      ui.ClearRecord();
      Choose(ui, m, (fs::path(data_) / name).string());
      int boxes = 0;
      for (const vb::ShownMessage& shown : ui.Shown()) {
        EXPECT_NE(shown.kind, "Question") << shown.text;
        if (shown.kind == "MsgBox") ++boxes;
      }
      EXPECT_EQ(boxes, 1) << "the refusal is said once";
      EXPECT_EQ(Differences(window, WindowShows(m)), "");
      EXPECT_EQ(model::test::ChangedNames(data, model::test::TakeModelDigests()), "");
      EXPECT_EQ(Differences(records, Records(system)), "");
      EXPECT_EQ(model::ProjectFileName, projectName);
      EXPECT_EQ(model::DataFileName, dataName);
      EXPECT_EQ(Slurp(fs::path(data_) / name), bytes) << "the refused file is left as it was";
    }
  }
  const std::string afterRefusals = Overwrite(ui, m, asked.string());
  EXPECT_TRUE(m.Printer2.Visible());

  // The same project opened again and saved without a refusal.
  openAndCancel();
  const std::string withoutRefusals = Overwrite(ui, m, asked.string());
  EXPECT_FALSE(withoutRefusals.empty());
  EXPECT_EQ(afterRefusals, withoutRefusals);
}

const LoadedKind kLoaded[] = {
    {"Tarvo1Network", "project_320.trv", "Net3.trv", 2, "pond_602.dat", false},
    {"Tarvo1Pond", "pond_602.dat", "Pond.dat", 2, "pond_602.dat", true},
    {"Tarvo2Lateral", "lateral_602.dat", "Lat602.dat", 1, "lateral_602.dat", false},
};

std::vector<RefusalCase> RefusalCases() {
  std::vector<RefusalCase> cases;
  for (const LoadedKind& k : kLoaded)
    for (Where w : {Where::MainWindow, Where::PondScreen, Where::StartScreen})
      if (k.mode == 2 || w != Where::StartScreen) cases.push_back({k, w});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedOpenTest, ::testing::ValuesIn(RefusalCases()), ShardName);

// ---- a save writes the file that was read ----

enum class SaveCommand { Overwrite, SaveAs, PondOverwrite, PondSaveAs, SaveScreen };

struct NameCase {
  const char* name;
  int mode;  // DesignMode
  std::vector<std::pair<std::string, std::string>> files;  // on disk: its name, the fixture; the first is opened
  SaveCommand command;   // the save dialogs take the name they show
  const char* pond;      // the pond saved by the pond commands and the save screen: its file
  const char* written;   // the file the save writes, as it is spelt on disk
  const char* added;     // the one file the save adds to the folder (the file written), or ""
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class SavedNameTest : public AppTest, public ::testing::WithParamInterface<NameCase> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    app::InstallModelServices();
    UseRealScreens({"fileout"});
    ResetMainWindowState();
    model::ProjectSaved = 0;
    model::DesignMode = GetParam().mode;
    data_ = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Data");
  }
  void TearDown() override {
    model::DesignMode = 2;
    AppTest::TearDown();
  }
  // Makes the pond whose file is `file` the current pond, as a click on it does, its screen left
  // as it came.
  void ChoosePond(vb::ScreenDriver& ui, ModelmenuForm& m, const std::string& file) {
    for (long s = 1; s <= model::StageBound(); ++s)
      for (vb::Integer c = 1; c <= model::StagePondCount(s); ++c) {
        if (vb::LastPathElement(model::PondFileNames(s, c)) != file) continue;
        ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) { ui.Click(f.Command4); });
        ui.OnModal<ui::FileDialogForm>([&](ui::FileDialogForm& f) { ui.Click(f.Command20); });
        ui.Click(*m.PondLabel(s, model::PondPositionOfIndex(s, c)));
        ASSERT_EQ(vb::LastPathElement(model::PondFileNames(model::CurrentStage, model::CurrentColumn)), file);
        return;
      }
    FAIL() << "no pond has the file " << file;
  }
  std::string data_;
};

// Names stored or chosen in other letters' case than the files on disk: the names shown are the
// files' own, and each save writes the file that was read, adding no second file beside it.
TEST_P(SavedNameTest, WritesTheFileThatWasReadUnderItsNameOnDisk) {
  const NameCase& c = GetParam();
  for (const auto& [name, fixture] : c.files) Put(fs::path(data_) / name, Fixture(fixture));
  vb::ScreenDriver ui;
  ModelmenuForm& m = ui.Show(Modelmenu);
  ui.AnswerFile((fs::path(data_) / c.files.front().first).string());
  ui.ChooseMenu(m.mnuFileOpen);
  ASSERT_EQ(model::DataErrorState, 0);
  // every name the window holds and shows is a file on disk, spelt as it is there
  EXPECT_TRUE(fs::exists(model::ProjectFileName.c_str())) << model::ProjectFileName;
  for (long s = 1; s <= model::StageBound(); ++s)
    for (vb::Integer j = 1; j <= model::StagePondCount(s); ++j) {
      const std::string file = model::PondFileNames(s, j);
      EXPECT_TRUE(fs::exists(file)) << file;
      EXPECT_NE(m.Printer2.Doc().Log().find("\"" + vb::LastPathElement(file)), std::string::npos) << file << " on the page";
    }
  if (*c.pond) ChoosePond(ui, m, c.pond);

  const std::set<std::string> before = Listing(data_);
  const fs::path written = fs::path(data_) / c.written;
  if (!*c.added) Put(written, "stale\r\n");
  ui.AcceptShownFile();
  switch (c.command) {
    case SaveCommand::Overwrite: ui.ChooseMenu(m.mnuFileSave); break;
    case SaveCommand::SaveAs: ui.ChooseMenu(m.mnuFileSaveAs); break;
    case SaveCommand::PondOverwrite: ui.ChooseMenu(m.mnuFileSaveOnly); break;
    case SaveCommand::PondSaveAs: ui.ChooseMenu(m.mnuFileSaveAsOnly); break;
    case SaveCommand::SaveScreen:
      // the input chain's last screen, ファイル保存
      model::CalcGroupKind = 1;
      model::CalcContext = 14;
      ui.ShowModal<ui::FileoutForm>(ui::Fileout, [&](ui::FileoutForm& f) {
        Release(ui, f.Command6);
        EXPECT_TRUE(f.FileSaved());
        f.Unload();
      });
      break;
  }
  std::set<std::string> expected = before;
  if (*c.added) expected.insert(c.added);
  EXPECT_EQ(Listing(data_), expected);
  const std::string bytes = Slurp(written);
  EXPECT_NE(bytes, "stale\r\n") << c.written << " is written";
  // a project names its ponds' files as they are spelt on disk
  if (fs::path(c.written).extension() == ".trv")
    for (const auto& [name, fixture] : c.files)
      if (name != c.files.front().first) EXPECT_NE(bytes.find(name), std::string::npos) << name;
  EXPECT_TRUE(ui.MessageTexts().empty()) << ui.MessageTexts().front();
}

// A pond file whose name on disk ends in other letters than "dat", and one whose ending is "dat".
std::vector<std::pair<std::string, std::string>> Lateral(const char* name) { return {{name, "lateral_602.dat"}}; }
std::vector<std::pair<std::string, std::string>> Pond(const char* name) { return {{name, "pond_602.dat"}}; }
// The project's pond lines name pond11.dat, pond12.dat and final.dat; the folder holds them in other
// letters' case.
const std::vector<std::pair<std::string, std::string>> kNetwork = {{"Net3.trv", "project_320.trv"},
                                                                   {"Pond11.DAT", "pond_602.dat"},
                                                                   {"POND12.dat", "pond_602.dat"},
                                                                   {"Final.Dat", "pond_602.dat"}};

const NameCase kNameCases[] = {
    {"Tarvo2OverwriteOfXDAT", 1, Lateral("LAT602.DAT"), SaveCommand::Overwrite, "", "LAT602.DAT", ""},
    {"Tarvo2OverwriteOfxdat", 1, Lateral("lat602.dat"), SaveCommand::Overwrite, "", "lat602.dat", ""},
    {"Tarvo2OverwriteOfXDat", 1, Lateral("Lat602.Dat"), SaveCommand::Overwrite, "", "Lat602.Dat", ""},
    // a file of another ending is overwritten as the pond file of its name there is
    {"Tarvo2OverwriteOfAnotherEnding", 1, {{"Lat602.t2d", "lateral_602.dat"}, {"LAT602.DAT", "lateral_602.dat"}},
     SaveCommand::Overwrite, "", "LAT602.DAT", ""},
    {"Tarvo2SaveAsOfAnotherEndingTheNameShown", 1, {{"Lat602.t2d", "lateral_602.dat"}, {"LAT602.DAT", "lateral_602.dat"}},
     SaveCommand::SaveAs, "", "LAT602.DAT", ""},
    {"Tarvo2SaveAsTheNameShown", 1, Lateral("LAT602.DAT"), SaveCommand::SaveAs, "", "LAT602.DAT", ""},
    {"Tarvo2SaveScreenTheNameShown", 1, Lateral("Lat602.Dat"), SaveCommand::SaveScreen, "Lat602.Dat", "Lat602.Dat",
     ""},
    {"Tarvo1PondOverwrite", 2, Pond("POND.DAT"), SaveCommand::PondOverwrite, "", "POND.DAT", ""},
    {"Tarvo1PondSaveAsTheNameShown", 2, Pond("Pond.Dat"), SaveCommand::PondSaveAs, "", "Pond.Dat", ""},
    {"Tarvo1PondSaveScreenTheNameShown", 2, Pond("POND.DAT"), SaveCommand::SaveScreen, "POND.DAT", "POND.DAT", ""},
    // a pond file opened as a project is overwritten as a project of its name
    {"Tarvo1PondOpenedAsAProjectOverwrite", 2, Pond("POND.DAT"), SaveCommand::Overwrite, "", "POND.trv", "POND.trv"},
    {"Tarvo1ProjectOverwrite", 2, kNetwork, SaveCommand::Overwrite, "", "Net3.trv", ""},
    {"Tarvo1ProjectSaveAsTheNameShown", 2, kNetwork, SaveCommand::SaveAs, "", "Net3.trv", ""},
    {"Tarvo1ProjectPondOverwrite", 2, kNetwork, SaveCommand::PondOverwrite, "Pond11.DAT", "Pond11.DAT", ""},
    {"Tarvo1ProjectPondSaveAsTheNameShown", 2, kNetwork, SaveCommand::PondSaveAs, "POND12.dat", "POND12.dat", ""},
    {"Tarvo1ProjectFinalPondOverwrite", 2, kNetwork, SaveCommand::PondOverwrite, "Final.Dat", "Final.Dat", ""},
    {"Tarvo1ProjectSaveScreenTheNameShown", 2, kNetwork, SaveCommand::SaveScreen, "Final.Dat", "Final.Dat", ""},
};

INSTANTIATE_TEST_SUITE_P(Names, SavedNameTest, ::testing::ValuesIn(kNameCases),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace
