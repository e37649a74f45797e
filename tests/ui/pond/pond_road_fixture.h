#pragma once
// The TARVO1 road of a pond's data through the screens: the main window's network, the per-pond
// menu, the start screen, the design type, the catchment, the rainfall, the outlets, the
// level-area-volume table and the save screen. The scripts set the values each screen edits (as
// typing them would) and move on with the screens' own buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/sekkeishurui.h"
#include "app/startup.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_conditions.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "ui/main/modelmenu.h"
#include "ui/pond/fileout.h"
#include "ui/pond/hfv.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/z_input.h"
#include "ui/pond/zike_in_kei.h"

namespace pondroad {

// What the user enters for one pond.
struct PondEntry {
  std::string title;
  double area = 2;           // ha, one catchment row
  float runoff = 0.8f;
  float allowable = 0.5f;    // m3/s
  float orificeWidth = 0.3f;  // m, a square orifice at the pond's bottom
  std::vector<std::pair<double, double>> levelArea = {{10, 1000}, {11, 1200}, {12, 1400}, {13, 1600}};
};

class PondRoadTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    SetUpRoad();
    model::DefaultGuidelineInfiltration = 1;
    model::GuidelineInfiltration = 1;
  }
  // The real screens from a fresh main window, with the readers' and writers' messages.
  void SetUpRoad() {
    apptest::AppTest::SetUp();
    UseRealScreens();
    app::InstallModelServices();
    ResetMainWindowState();
  }

  // A new project of `stages` stages with the given pond counts, confirmed; clicks open the menu.
  static ui::ModelmenuForm& NewNetwork(vb::ScreenDriver& ui, const std::vector<int>& ponds) {
    ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
    ui.ChooseMenu(m.mnuFileNew);
    m.Combo2.SetText(model::FormatNumberPadded(static_cast<double>(ponds.size()), "#0"));
    m.Combo2_Click();
    for (size_t s = 0; s + 1 < ponds.size(); ++s) {
      m.Combo1[static_cast<int>(s)].SetText(model::FormatNumberPadded(ponds[s], "#0"));
      m.Combo1_Click(static_cast<vb::Integer>(s));
    }
    ui.Click(m.Command27);
    if (model::PondClickMode == 2) m.Command1_Click();
    EXPECT_EQ(model::PondClickMode, 1);
    return m;
  }

  // The scripts of a new pond's input chain; the pond is the current one when they run. `menu`
  // runs on the per-pond menu after the chain came back to it (default: "Cancel").
  static void ScriptNewPond(vb::ScreenDriver& ui, const std::string& file, const PondEntry& e,
                            std::function<void(ui::ZikeInKeiForm&)> menu = {}) {
    ui.OnModal<ui::ZInputForm>([&ui, e](ui::ZInputForm& f) {
      Release(ui, f.Command7);
      ui.Type(f.Text4, e.title);
      ui.Click(f.Command21);
    });
    ui.OnModal<app::SekkeishuruiForm>([&ui](app::SekkeishuruiForm& f) {
      ui.Click(f.Command3[1]);
      ui.Click(f.Option5);  // a single pond
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::ModelinputForm>([&ui, e](ui::ModelinputForm& f) {
      const long s = model::CurrentStage, c = model::CurrentColumn;
      model::PondCatchmentRowCount(s, c) = 1;
      model::PondRowDivision(s, c, 1) = 2;
      model::PondRowArea(s, c, 1) = e.area;
      model::PondRowRunoffCoef(s, c, 1) = e.runoff;
      model::PondLandUseName(s, c, 1) = "宅地";
      model::PondArrivalTime(s, c) = 10;
      model::TimeStepMinutes = 1;
      model::PrintPitchMinutes = 1;
      ui.Focus(f.Text2);
      ui.Retype(f.Text2, model::FormatNumberPadded(e.allowable, "##0.000"));
      ui.Press(f.Text2, vb::vbKeyReturn);
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::KouujokenForm>([&ui](ui::KouujokenForm& f) {
      apptest::CentralPeakStorm(50);
      ui.Click(f.Command21);
      if (f.Loaded()) ui.Click(f.Command21);
    });
    ui.OnModal<ui::HoryusisetuForm>([&ui, e](ui::HoryusisetuForm& f) {
      const long s = model::CurrentStage, c = model::CurrentColumn;
      model::PondOutletCount(s, c) = 1;
      model::PondCaseCount(s, c) = 1;
      model::PondSillHeight(s, c, 1) = 10;
      model::PondOutletType(s, c, 1, 1) = 1;
      model::PondOutletWidth(s, c, 1, 1) = e.orificeWidth;
      model::PondOutletHeight(s, c, 1, 1) = 0.3f;
      model::PondSillHeight(s, c, 11) = 12;
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::HfvForm>([&ui, e](ui::HfvForm& f) {
      const long s = model::CurrentStage, c = model::CurrentColumn;
      for (long r = 1; r <= 100; ++r) model::PondHfvLevel(s, c, r) = model::PondHfvArea(s, c, r) = 0;
      long r = 0;
      for (const auto& [level, area] : e.levelArea) {
        ++r;
        model::PondHfvLevel(s, c, r) = level;
        model::PondHfvArea(s, c, r) = area;
      }
      model::PondHfvInputRows(s, c) = static_cast<vb::Integer>(r);
      ui.Click(f.Command21);
    });
    ScriptSave(ui, file);
    ScriptMenu(ui, std::move(menu));
  }

  // The scripts of a walk through the chain of a pond that has its file: every screen moved on
  // from as it shows the pond, the outlet screen with a new orifice width (or another edit).
  static void ScriptEditOrifice(vb::ScreenDriver& ui, const std::string& file, float width,
                                std::function<void(ui::ZikeInKeiForm&)> menu = {}) {
    ScriptEditOutlets(
        ui, file,
        [width](vb::ScreenDriver&, ui::HoryusisetuForm&) {
          model::PondOutletWidth(model::CurrentStage, model::CurrentColumn, 1, 1) = width;
        },
        std::move(menu));
  }
  // The same walk with `edit` run on the outlet screen before it moves on.
  static void ScriptEditOutlets(vb::ScreenDriver& ui, const std::string& file,
                                std::function<void(vb::ScreenDriver&, ui::HoryusisetuForm&)> edit,
                                std::function<void(ui::ZikeInKeiForm&)> menu = {}) {
    ui.OnModal<ui::ZInputForm>([&ui](ui::ZInputForm& f) { ui.Click(f.Command21); });
    ui.OnModal<app::SekkeishuruiForm>([&ui](app::SekkeishuruiForm& f) { ui.Click(f.Command21); });
    ui.OnModal<ui::ModelinputForm>([&ui](ui::ModelinputForm& f) { ui.Click(f.Command21); });
    ui.OnModal<ui::KouujokenForm>([&ui](ui::KouujokenForm& f) {
      ui.Click(f.Command21);
      if (f.Loaded()) ui.Click(f.Command21);
    });
    ui.OnModal<ui::HoryusisetuForm>([&ui, edit](ui::HoryusisetuForm& f) {
      edit(ui, f);
      ui.Click(f.Command21);
    });
    ui.OnModal<ui::HfvForm>([&ui](ui::HfvForm& f) { ui.Click(f.Command21); });
    ScriptSave(ui, file);
    ScriptMenu(ui, std::move(menu));
  }

  static void ScriptSave(vb::ScreenDriver& ui, const std::string& file) {
    ui.OnModal<ui::FileoutForm>([&ui, file](ui::FileoutForm& f) {
      ui.AnswerFile(file);
      Release(ui, f.Command6);
      ui.Click(f.Command21);
    });
  }

  // The per-pond menu: "入力" runs the chain, then `after` (default "Cancel").
  static void ScriptMenu(vb::ScreenDriver& ui, std::function<void(ui::ZikeInKeiForm&)> after = {}) {
    ui.OnModal<ui::ZikeInKeiForm>([&ui, after](ui::ZikeInKeiForm& f) {
      ui.Click(f.Command3);
      if (after)
        after(f);
      else
        ui.Click(f.Command4);
    });
  }

  // Peak values of a pond's first case as the result page shows them.
  struct Peaks {
    double inflow = 0, outflow = 0, level = 0, storage = 0;
  };
  static Peaks PeaksOf(long s, long c) {
    Peaks p;
    p.inflow = model::PondMaxInflow(s, c);
    p.outflow = model::PondMaxDischarge(s, c, 1);
    p.level = model::PondMaxLevel(s, c, 1);
    p.storage = model::PondMaxVolume(s, c, 1);
    return p;
  }
  static void ExpectSame(const Peaks& a, const Peaks& b, const std::string& what) {
    EXPECT_NEAR(a.inflow, b.inflow, 1e-6) << what;
    EXPECT_NEAR(a.outflow, b.outflow, 1e-6) << what;
    EXPECT_NEAR(a.level, b.level, 1e-6) << what;
    EXPECT_NEAR(a.storage, b.storage, 1e-3) << what;
  }
};

}  // namespace pondroad
