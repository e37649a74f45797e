#include "app/next_screen_standin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/hfv.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"

namespace {

// The screen tests follow roads up to the named entries of screens not built yet; the program
// itself never lets a user reach one. The tests below turn this off again for themselves.
const bool kStandinsReachableInTests = (app::StandinsReachable() = true);

class StandinReachTest : public ::testing::Test {
 protected:
  void SetUp() override { app::StandinsReachable() = false; }
  void TearDown() override { app::StandinsReachable() = kStandinsReachableInTests; }
};

TEST_F(StandinReachTest, TheTableKnowsTheBuiltScreens) {
  // the catchment screens are reached back from the channel-inflow screen
  for (const char* name : {"Modelinput", "ModelinputUsui", "Kouujoken", "horyusisetu", "hfv", "fileout",
                           "Oorfis", "ZSonotaKeisan", "Timeshurui", "Ttokraben", "Truciha", "Ptaisashurui",
                           "Ptaisakouku", "Ptaisajokyo", "Kouzibaki", "EtsuryuZeki", "Gkaninp2",
                           "Gteigenryo", "Gteigenryos", "Ghaisui", "FutoryuKeisan", "RitInput", "Ritkotae",
                           "Animation", "Gkanshurui", "Gkaninp", "Gkaninpoff", "Gkanoffgraph",
                           "Gteigenryoff"})
    EXPECT_TRUE(app::ScreenBuilt(name)) << name;
}

// The level table's sediment button leads to a built screen: enabled in the program too.
TEST_F(StandinReachTest, SedimentButtonOfTheLevelTableIsEnabled) {
  auto f = std::make_unique<ui::HfvForm>();
  EXPECT_TRUE(f->Command3.Enabled());
  EXPECT_EQ(f->Command3.Caption(), "計画堆砂量計算m3");
}

// Each control that leads to a screen not built yet: disabled with its caption unchanged in the
// program, enabled when the tests follow the road.
TEST_F(StandinReachTest, ControlsTowardsScreensNotBuiltAreDisabled) {
  struct Case {
    const char* what;
    const char* caption;
    std::function<void(bool& enabled, std::string& caption)> open;
  };
  auto button = [](auto form, auto member) {
    return [form, member](bool& enabled, std::string& caption) {
      auto f = form();
      enabled = ((*f).*member).Enabled();
      caption = ((*f).*member).Caption();
    };
  };
  auto make = []<class F>() { return [] { return std::make_unique<F>(); }; };
  // Towards screens not built yet (none on the main road now).
  const std::vector<Case> cases;

  // The arrival-time tool, the simulation and the rough volume are built: their buttons are enabled
  // in the program too.
  const Case built[] = {
      {"main window: simulation", "ｼﾐｭﾚｰｼｮﾝ",
       button(make.operator()<ui::ModelmenuForm>(), &ui::ModelmenuForm::Command6)},
      {"level table: rough volume", nullptr, button(make.operator()<ui::HfvForm>(), &ui::HfvForm::Command5)},
      {"catchment: arrival time", nullptr,
       button(make.operator()<ui::ModelinputForm>(), &ui::ModelinputForm::Command3)},
      {"guideline catchment: arrival time", nullptr,
       button(make.operator()<ui::ModelinputUsuiForm>(), &ui::ModelinputUsuiForm::Command3)},
  };
  for (const Case& c : built) {
    bool enabled = false;
    std::string caption;
    c.open(enabled, caption);
    EXPECT_TRUE(enabled) << c.what;
  }
  for (bool reachable : {false, true}) {
    app::StandinsReachable() = reachable;
    for (const Case& c : cases) {
      bool enabled = !reachable;
      std::string caption;
      c.open(enabled, caption);
      EXPECT_EQ(enabled, reachable) << c.what;
      if (c.caption) {
        EXPECT_EQ(caption, c.caption) << c.what;
      }
    }
  }
}

// The outlet screens' inlet-section buttons lead to a built screen: enabled in the program too.
TEST_F(StandinReachTest, InletSectionButtonsAreEnabled) {
  EXPECT_TRUE(std::make_unique<ui::HoryusisetuForm>()->Command3.Enabled());
  EXPECT_TRUE(std::make_unique<ui::HoryusisetuSintoForm>()->Command3.Enabled());
}

TEST_F(StandinReachTest, TheSingleCalculationsMenuIsReachable) {
  for (bool reachable : {false, true}) {
    app::StandinsReachable() = reachable;
    auto m = std::make_unique<ui::ModelmenuForm>();
    EXPECT_TRUE(m->mnuAnoKeisan2.Enabled());
    EXPECT_EQ(m->mnuAnoKeisan2.Caption(), "厳密解法以外の計算(&Y)");
  }
}

}  // namespace
