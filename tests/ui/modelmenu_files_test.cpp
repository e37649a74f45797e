// The main window's project files: a refused open, from the window or a pond screen, costs nothing
// of the open project, and every save writes the file that was read under its name on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "model/main_window_state.h"
#include "model/model_digest.h"
#include "model/project_state.h"
#include "platform/forms/vbforms.h"
#include "platform/runtime/vb.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/file_dialog.h"
#include "ui/pond/z_input.h"
#include "ui/pond/zike_in_kei.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;
using ui::Modelmenu;
using ui::ModelmenuForm;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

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

}  // namespace
