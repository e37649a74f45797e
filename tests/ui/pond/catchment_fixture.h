#pragma once
// One pond with the settings a catchment screen reads, its catchment rows, and the screen opened by
// a script that leaves by the menu button (or by another button, when the stand-in of the next
// screen records where it went).
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "ui/pond/kouujoken.h"

namespace catchmenttest {

using Strings = std::vector<std::string>;

template <class F>
class CatchmentScreenTest : public apptest::AppTest {
 protected:
  CatchmentScreenTest(vb::FormRef<F>& screen, vb::Integer guideline) : screen_(screen), guideline_(guideline) {}
  void SetUp() override {
    apptest::AppTest::SetUp();
    // These tests follow the road only: the lateral-overflow screens open their stand-ins.
    for (const char* name : {"Tarvo2Iryuryo", "Tarvo2Isekijoken", "Tarvo2Ikadojoken"}) ui::StubbedScreens().insert(name);
    // These tests follow the road to the start and save screens only.
    ui::StubbedScreens().insert({"ZInput", "fileout", "FileDialog"});
    apptest::OnePond();
    model::DesignMode = 2;
    model::GuidelineInfiltration = guideline_;
    model::InflowFormula = 0;
    model::PeakCutMethod = 0;
    model::ToolCallerCode = 0;
    model::CurrentFacilityType = 0;
    Kind() = 9;
    model::PondInfilTableChoice(1, 1) = 1;
    model::PondArrivalTime(1, 1) = 30;
  }
  vb::Integer& Kind() { return model::PondDesignKind(1, 1); }
  void Row(long r, vb::Integer cls, double area, float coef, const char* name = "宅地") {
    model::PondRowDivision(1, 1, r) = cls;
    model::PondRowArea(1, 1, r) = area;
    model::PondRowRunoffCoef(1, 1, r) = coef;
    model::PondLandUseName(1, 1, r) = name;
    if (model::PondCatchmentRowCount(1, 1) < r) model::PondCatchmentRowCount(1, 1) = static_cast<vb::Integer>(r);
  }
  // Opens the screen, runs the script and leaves by the menu button when the script did not.
  void Open(vb::ScreenDriver& ui, const std::function<void(F&)>& script) {
    ui.ShowModal<F>(screen_, [&](F& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command4);
    });
  }
  // The next screen the stand-in stood for ("" when the screen was left by the menu button).
  std::string Next(vb::ScreenDriver& ui, const std::function<void(F&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    // The rainfall screen is closed as it was found: its menu button would mark the chain as left.
    ui.OnModal<::ui::KouujokenForm>([&](::ui::KouujokenForm& k) {
      const vb::Integer leaving = model::LeavingByButton;
      ui.Click(k.Command4);
      model::LeavingByButton = leaving;
    });
    Open(ui, script);
    return ui::LastScreenName;
  }

 private:
  vb::FormRef<F>& screen_;
  vb::Integer guideline_;
};

}  // namespace catchmenttest
