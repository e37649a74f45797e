#pragma once
// One pond under a rain screen (design rain or recorded rain) opened by the driver: the screens
// it leads to are stand-ins or are closed at once, and the one it left for is named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/screen_state.h"
#include "tools/rrl_syusei.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/horyusisetu.h"

namespace raintest {

class RainScreenTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    UseRealScreens();  // these tests drive the screens they lead to
    // These tests follow the road only: the lateral-overflow screens open their stand-ins.
    for (const char* name : {"Tarvo2Iryuryo", "Tarvo2Isekijoken", "Tarvo2Ikadojoken"}) ui::StubbedScreens().insert(name);
    // These tests follow the road to the start and save screens only.
    ui::StubbedScreens().insert({"ZInput", "fileout", "FileDialog"});
    apptest::OnePond();
    model::InflowFormula = 0;
    model::GuidelineInfiltration = 1;
    model::CurrentFacilityType = 2;
    model::CalcContext = 0;
    model::PondDesignKind(1, 1) = 1;
    model::PondTankKind(1, 1) = 1;
  }
  // Opens the screen, runs the script, and leaves by the menu button when the script did not;
  // `more` registers the screen's own handlers of the screens it leads to. Returns the screen the
  // stand-in stood for.
  template <class F>
  static std::string OpenRainScreen(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script,
                                    const std::function<void()>& more) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& h) { ui.Click(h.Command4); });
    ui.OnModal<::ui::HoryusisetuSintoForm>([&](::ui::HoryusisetuSintoForm& h) { h.Unload(); });
    ui.OnModal<tools::RrlSyuseiForm>([&](tools::RrlSyuseiForm& m) {
      ui::LastScreenName = "RRLsyusei";
      m.Unload();
    });
    more();
    ui.ShowModal<F>(screen, [&](F& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command4);
    });
    return ui::LastScreenName;
  }
};

}  // namespace raintest
