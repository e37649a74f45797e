#pragma once
// A pond with facilities and the infiltration-facility screen opened on it by the driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/next_screen_standin.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/hfv.h"
#include "ui/pond/jiseki.h"
#include "ui/pond/kouujoken.h"

namespace facilitytest {

using ::ui::HoryusisetuSintoForm;
using Strings = std::vector<std::string>;

class FacilityScreenTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    // The screens the facility screen leads to are only named here.
    for (const char* name : {"Tarvo2Ikadojoken", "Ssintoshurui", "fileout", "FileDialog", "ZInput", "RRLsyusei", "Oorfis",
                             "Sekkeishurui"})
      app::StandinScreens().insert(name);
    apptest::OnePond();
    model::DesignMode = 2;
    model::FujiOutletCriterion = 0;
    model::MieFlowFormula = 0;
    model::GuidelineInfiltration = 2;
    model::InflowFormula = 0;
    model::CalcContext = 14;
    model::ToolCallerCode = 0;
    model::SuppressFieldChecks = 0;
    model::CircularOrifice = 1;
    model::RiverLevelConsidered = 0;
    model::WindowCaption = "pond.trv  放流施設";
    model::PondDesignKind(1, 1) = 1;
    model::PondRainWaveform(1, 1) = 1;
    Orifices(2, 1);
  }
  void TearDown() override {
    model::DesignMode = 2;
    model::PondDesignKind(1, 1) = 1;
    model::GuidelineInfiltration = 1;
    model::SuppressFieldChecks = 0;
    apptest::AppTest::TearDown();
  }
  // n complete rectangular orifices at sills 10, 10.5, ... and a rectangular weir spillway at 12.
  static void Orifices(int n, int cases) {
    model::PondOutletCount(1, 1) = static_cast<vb::Integer>(n);
    model::PondCaseCount(1, 1) = static_cast<vb::Integer>(cases);
    for (int j = 1; j <= 11; ++j) {
      model::PondSillHeight(1, 1, j) = j == 11 ? 12 : 10 + 0.5 * (j - 1);
      for (int k = 1; k <= 5; ++k) {
        model::PondOutletType(1, 1, j, k) = j == 11 ? 8 : 1;
        model::PondOutletWidth(1, 1, j, k) = j == 11 ? 10.0F : 0.3F;
        model::PondOutletHeight(1, 1, j, k) = j == 11 ? 1.0F : 0.2F;
        model::PondFacilityCoef(1, 1, j, k) = 0.6;
        model::PondOutletC2(1, 1, j, k) = 1.8F;
      }
    }
  }
  void Lateral(vb::Integer hasOutlets) {
    model::DesignMode = 1;
    model::PondDesignKind(1, 1) = 11;
    model::PondHasOutlets(1, 1) = hasOutlets;
  }
  // Opens the screen and names the screen it left for (the level table and stand-ins close at once).
  std::string Open(vb::ScreenDriver& ui, const std::function<void(HoryusisetuSintoForm&)>& script) {
    app::NextScreenName.clear();
    ui.OnModal<app::NextScreenStandinForm>([&](app::NextScreenStandinForm& s) { ui.Click(s.Command1); });
    ui.OnModal<::ui::HfvForm>([&](::ui::HfvForm& h) {
      app::NextScreenName = "hfv";
      leavingAtNext_ = model::LeavingByButton;
      ui.Click(h.Command4);
    });
    ui.ShowModal<HoryusisetuSintoForm>(::ui::HoryusisetuSinto, [&](HoryusisetuSintoForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command4);
    });
    return app::NextScreenName;
  }
  vb::Integer leavingAtNext_ = 99;
  static void ClickCell(vb::ScreenDriver& ui, HoryusisetuSintoForm& f, long row, long col) {
    vb::Single x = 0, y = 0;
    f.fa.CellMiddle(row, col, x, y);
    ui.MouseDown(f.fa, vb::vbLeftButton, 0, x, y);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, x, y);
  }
  // Types into a cell with the grid's own editor and stores it with Enter.
  static void TypeCell(vb::ScreenDriver& ui, HoryusisetuSintoForm& f, long row, long col, const std::string& text) {
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    f.fa.EditCell();
    f.fa.SetEditText(text);
    ui.Press(f.fa, vb::vbKeyReturn);
  }
  static std::string Cell(HoryusisetuSintoForm& f, long row, long col) { return vb::Trim(f.fa.TextMatrix(row, col)); }
};

}  // namespace facilitytest
