#include "app/screen_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/single_calc_files.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/hfv.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/screen_driver.h"

namespace app {

// Names a case of the guide's test by its screen.
void PrintTo(const ProgramScreen& screen, std::ostream* out) { *out << screen.name; }

}  // namespace app

namespace {

class ScreenTableTest : public ::testing::Test {};

TEST_F(ScreenTableTest, TheTableKnowsTheBuiltScreens) {
  // the catchment screens are reached back from the channel-inflow screen
  for (const char* name : {"Modelinput", "ModelinputUsui", "Kouujoken", "horyusisetu", "hfv", "fileout",
                           "Oorfis", "ZSonotaKeisan", "Timeshurui", "Ttokraben", "Truciha", "Ptaisashurui",
                           "Ptaisakouku", "Ptaisajokyo", "Kouzibaki", "EtsuryuZeki", "Gkaninp2",
                           "Gteigenryo", "Gteigenryos", "Ghaisui", "FutoryuKeisan", "RitInput", "Ritkotae",
                           "Animation", "Gkanshurui", "Gkaninp", "Gkaninpoff", "Gkanoffgraph",
                           "Gteigenryoff"})
    EXPECT_TRUE(ui::ScreenRegistered(name)) << name;
}

// The level table's sediment button leads to a built screen: enabled in the program too.
TEST_F(ScreenTableTest, SedimentButtonOfTheLevelTableIsEnabled) {
  auto f = std::make_unique<ui::HfvForm>();
  EXPECT_TRUE(f->Command3.Enabled());
  EXPECT_EQ(f->Command3.Caption(), "計画堆砂量計算m3");
}

// The arrival-time tool, the simulation and the rough volume are in the table: their buttons are
// enabled.
TEST_F(ScreenTableTest, ControlsTowardsTheTablesScreensAreEnabled) {
  struct Case {
    const char* what;
    std::function<bool()> enabled;
  };
  auto button = [](auto form, auto member) {
    return [form, member] { return ((*form()).*member).Enabled(); };
  };
  auto make = []<class F>() { return [] { return std::make_unique<F>(); }; };
  const Case built[] = {
      {"main window: simulation", button(make.operator()<ui::ModelmenuForm>(), &ui::ModelmenuForm::Command6)},
      {"level table: rough volume", button(make.operator()<ui::HfvForm>(), &ui::HfvForm::Command5)},
      {"catchment: arrival time", button(make.operator()<ui::ModelinputForm>(), &ui::ModelinputForm::Command3)},
      {"guideline catchment: arrival time",
       button(make.operator()<ui::ModelinputUsuiForm>(), &ui::ModelinputUsuiForm::Command3)},
  };
  for (const Case& c : built) EXPECT_TRUE(c.enabled()) << c.what;
  EXPECT_EQ(std::make_unique<ui::ModelmenuForm>()->Command6.Caption(), "ｼﾐｭﾚｰｼｮﾝ");
}

// Every screen name the sources open by a literal is in the table: a name missing from it would
// only show the stub.
TEST_F(ScreenTableTest, EveryScreenTheSourcesNameIsInTheTable) {
  const std::filesystem::path src = std::filesystem::path(TARVO_SOURCE_DIR) / "src";
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* call : {"ShowScreen(", "ShowArrivalScreen(", "ShowSedimentChainScreen(",
                             "ShowInfiltrationChainScreen("}) {
      for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
        const std::string args = text.substr(at, text.find(';', at) - at);
        for (std::size_t q = args.find('"'); q != std::string::npos; q = args.find('"', q + 1)) {
          const std::size_t close = args.find('"', q + 1);
          if (close == std::string::npos) break;
          names.insert(args.substr(q + 1, close - q - 1));
          q = close;
        }
      }
    }
  }
  EXPECT_GT(names.size(), 40u);
  for (const std::string& name : names) EXPECT_TRUE(ui::ScreenRegistered(name)) << name;
}

// The outlet screens' inlet-section buttons lead to a built screen: enabled in the program too.
TEST_F(ScreenTableTest, InletSectionButtonsAreEnabled) {
  EXPECT_TRUE(std::make_unique<ui::HoryusisetuForm>()->Command3.Enabled());
  EXPECT_TRUE(std::make_unique<ui::HoryusisetuSintoForm>()->Command3.Enabled());
}

TEST_F(ScreenTableTest, TheSingleCalculationsMenuIsReachable) {
  auto m = std::make_unique<ui::ModelmenuForm>();
  EXPECT_TRUE(m->mnuAnoKeisan2.Enabled());
  EXPECT_EQ(m->mnuAnoKeisan2.Caption(), "厳密解法以外の計算(&Y)");
}

// The texts a screen shows as a title: its window caption and the captions of its visible labels
// and frames, without the blanks around them.
std::vector<std::string> TitleTexts(vb::Form& f) {
  auto trimmed = [](std::string t) {
    for (const std::string_view blank : {" ", "\u3000"}) {
      while (t.starts_with(blank)) t.erase(0, blank.size());
      while (t.ends_with(blank)) t.erase(t.size() - blank.size());
    }
    return t;
  };
  std::vector<std::string> texts = {trimmed(f.Caption())};
  for (vb::Control* c : f.Controls()) {
    auto* captioned = dynamic_cast<vb::Captioned*>(c);
    if (c->Visible() && captioned && (dynamic_cast<vb::Label*>(c) || dynamic_cast<vb::Frame*>(c)))
      texts.push_back(trimmed(captioned->Caption()));
  }
  return texts;
}

// The guide of the screens in the table cannot drift from the screens: each shows its entry's
// title as it loads in a fresh state (one pond, no data file's caption; the lateral-overflow
// screens on a pond of TARVO2), where the title may be the fixed head of a longer text.
constexpr std::string_view kLateralScreens[] = {"Tarvo2Iryuryo", "Tarvo2Isekijoken", "Tarvo2Ikadojoken"};

class ScreenGuideTest : public apptest::AppTest, public ::testing::WithParamInterface<app::ProgramScreen> {};

TEST_P(ScreenGuideTest, ShowsTheTitleOfItsEntry) {
  const app::ProgramScreen& screen = GetParam();
  vb::ScreenDriver ui;
  const bool lateral = std::ranges::count(kLateralScreens, screen.name) > 0;
  model::DesignMode = lateral ? 1 : 2;
  apptest::OnePond();
  if (lateral) model::PondDesignKind(1, 1) = 11;
  model::WindowCaption.clear();
  model::SimpleWindowCaption.clear();
  model::RainProbCaption.clear();
  model::SedimentWindowCaption.clear();
  model::InfilWindowCaption.clear();
  vb::Form& f = screen.form();
  // The main window takes its caption when it activates.
  if (screen.name == "Modelmenu") ui.Run([&] { f.Show(); });
  const std::vector<std::string> texts = TitleTexts(f);
  std::string shown;
  for (const std::string& t : texts)
    if (!t.empty()) shown += "\n  " + t;
  EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& t) { return t.starts_with(screen.title); }))
      << screen.name << " does not show \"" << screen.title << "\"; it shows:" << shown;
  model::DesignMode = 2;
  model::PondDesignKind(1, 1) = 1;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenGuideTest,
                         ::testing::ValuesIn(app::ProgramScreens().begin(), app::ProgramScreens().end()),
                         [](const auto& info) { return std::string(info.param.name); });

// The guide names every screen once.
TEST_F(ScreenTableTest, TheGuideNamesEachScreenOnce) {
  std::set<std::string_view> names;
  for (const app::ProgramScreen& s : app::ProgramScreens()) EXPECT_TRUE(names.insert(s.name).second) << s.name;
  for (const app::ProgramScreen& s : app::ProgramScreens())
    EXPECT_EQ(ui::ScreenRegistered(std::string(s.name)), s.show != nullptr) << s.name;
}

}  // namespace
