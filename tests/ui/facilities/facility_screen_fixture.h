#pragma once
// A pond with facilities and the infiltration-facility screen opened on it by the driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/settings_record.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/hfv.h"
#include "ui/pond/jiseki.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/pond_screen_fixture.h"

namespace facilitytest {

using ::ui::HoryusisetuSintoForm;
using pondtest::Strings;

class FacilityScreenTest : public pondtest::PondScreenTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    // The screens the facility screen leads to are only named here.
    for (const char* name : {"Tarvo2Ikadojoken", "Ssintoshurui", "RRLsyusei", "Oorfis", "Sekkeishurui"})
      ui::StubbedScreens().insert(name);
    SetUpPond("pond.trv  放流施設");
    model::FujiOutletCriterion = 0;
    model::MieFlowFormula = 0;
    model::GuidelineInfiltration = 2;
    model::InflowFormula = 0;
    model::CircularOrifice = 1;
    model::RiverLevelConsidered = 0;
    model::PondRainWaveform(1, 1) = 1;
    Orifices(2, 1);
  }
  void TearDown() override {
    model::GuidelineInfiltration = 1;
    model::SuppressFieldChecks = 0;
    pondtest::PondScreenTest::TearDown();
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
  // Opens the screen and names the screen it left for (the level table and stand-ins close at once).
  std::string Open(vb::ScreenDriver& ui, const std::function<void(HoryusisetuSintoForm&)>& script) {
    ui.OnModal<::ui::HfvForm>([&](::ui::HfvForm& h) {
      ui::LastScreenName = "hfv";
      leavingAtNext_ = model::LeavingByButton;
      ui.Click(h.Command4);
    });
    return PondScreenTest::Open(ui, ::ui::HoryusisetuSinto, script);
  }
  vb::Integer leavingAtNext_ = 99;
  // Types into a cell with the grid's own editor and stores it with Enter.
  static void TypeCell(vb::ScreenDriver& ui, HoryusisetuSintoForm& f, long row, long col, const std::string& text) {
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    f.fa.EditCell();
    f.fa.SetEditText(text);
    ui.Press(f.fa, vb::vbKeyReturn);
  }
};

}  // namespace facilitytest
