#include "app/screen_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "model/model_state.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/hfv.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"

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

}  // namespace
