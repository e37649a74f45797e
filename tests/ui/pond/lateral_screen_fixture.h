#pragma once
// Opening one input screen by itself: the screens it leads to open their stand-ins, which name
// the screen and close; the screen is left by "ﾒﾆｭｰ" when the script keeps it. And the
// lateral-overflow pond those screens are tested on.
#include <functional>
#include <string>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "platform/forms/screen_driver.h"

namespace apptest {

// Shows the screen and runs the script; leaves by `leave` when the script kept the screen.
template <class F, class B>
void ShowAndLeave(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script,
                  vb::CommandButton B::*leave) {
  ui.ShowModal<F>(screen, [&](F& f) {
    script(f);
    if (f.Loaded()) ui.Click(f.*leave);
  });
}

// Returns the name of the screen it led to ("" for none).
template <class F>
std::string OpenScreen(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
  ui::LastScreenName.clear();
  ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
  ShowAndLeave(ui, screen, script, &F::Command4);
  return ui::LastScreenName;
}

// A lateral-overflow input screen, every screen of its chain a stand-in.
template <class F>
std::string OpenLateralScreen(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
  for (const char* name : {"Tarvo2Iryuryo", "Tarvo2Isekijoken", "Tarvo2Ikadojoken", "Kouujoken", "jiseki", "Sekkeishurui",
                           "Modelinput", "ModelinputUsui", "horyusisetu", "horyusisetuSinto", "fileout", "FileDialog",
                           "ZInput"})
    ui::StubbedScreens().insert(name);
  return OpenScreen(ui, screen, script);
}

// One lateral-overflow pond, current, entered in TARVO2.
class LateralScreenTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    LateralPond();
  }
  static void LateralPond() {
    model::DesignMode = 1;
    OnePond();
    model::CalcContext = 0;
    model::SkipNextRefresh = 0;
    model::PondDesignKind(1, 1) = 11;
  }
  void TearDown() override {
    model::DesignMode = 2;
    model::PondDesignKind(1, 1) = 1;
    AppTest::TearDown();
  }
};

// Two single sections `height` m high, 50 m apart, on a bed at 1 m.
inline void TwoSingleSections(float height) {
  using namespace model;
  for (long i : {1, 2}) {
    PondChannelDistance(1, 1, 1, i) = i == 1 ? 0 : 50;
    PondChannelSectionType(1, 1, 1, i) = 1;
    PondChannelBedWidth(1, 1, 1, i) = 10;
    PondChannelLeftHeight(1, 1, 1, i) = PondChannelRightHeight(1, 1, 1, i) = height;
    PondChannelBedSlope(1, 1, 1, i) = 500;
    PondChannelRoughness(1, 1, 1, i) = 0.03F;
  }
  PondChannelSectionCount(1, 1, 1) = 2;
  PondRiverBedLevel(1, 1) = 1;
}

}  // namespace apptest
