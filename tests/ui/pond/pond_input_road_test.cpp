// The TARVO1 road of one pond's data, end to end: the main window, the per-pond menu, the start
// screen, the design type, the catchment, the rainfall, the outlets, the level-area-volume table,
// the save screen, and the main window recalculating the pond from the file it saved.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "app/sekkeishurui.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_conditions.h"
#include "model/result_work_file.h"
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
#include "ui/pond/pond_road_fixture.h"
#include "ui/pond/z_input.h"
#include "ui/pond/zike_in_kei.h"

namespace {

using Strings = std::vector<std::string>;

// The catchment screen without the guideline.
class PondInputRoadTest : public pondroad::PondRoadTest {};

TEST_F(PondInputRoadTest, APondEnteredFromTheNetworkIsSavedAndRecalculatedFromItsFile) {
  const std::string file = scratch_.MakeFolder("Ponds") + "/road.dat";
  std::vector<std::string> road;
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
  ui.ChooseMenu(m.mnuFileNew);
  m.Combo2.SetText(model::FormatNumberPadded(1, "#0"));
  m.Combo2_Click();
  ui.Click(m.Command27);
  if (model::PondClickMode == 2) m.Command1_Click();  // clicks open the pond's menu
  ASSERT_EQ(model::PondClickMode, 1);

  ui.OnModal<ui::ZInputForm>([&](ui::ZInputForm& f) {
    road.push_back("ZInput");
    Release(ui, f.Command7);
    ui.Type(f.Text4, "道の池");
    ui.Click(f.Command21);
  });
  ui.OnModal<app::SekkeishuruiForm>([&](app::SekkeishuruiForm& f) {
    road.push_back("Sekkeishurui");
    ui.Click(f.Command3[1]);
    ui.Click(f.Option5);  // a single pond
    ui.Click(f.Command21);
  });
  ui.OnModal<ui::ModelinputForm>([&](ui::ModelinputForm& f) {
    road.push_back("Modelinput");
    model::PondCatchmentRowCount(1, 1) = 1;
    model::PondRowDivision(1, 1, 1) = 2;
    model::PondRowArea(1, 1, 1) = 2;
    model::PondRowRunoffCoef(1, 1, 1) = 0.8f;
    model::PondLandUseName(1, 1, 1) = "宅地";
    model::PondArrivalTime(1, 1) = 10;
    model::TimeStepMinutes = 1;
    model::PrintPitchMinutes = 1;
    Enter(ui, f.Text2, "0.5");
    ui.Click(f.Command21);
  });
  ui.OnModal<ui::KouujokenForm>([&](ui::KouujokenForm& f) {
    road.push_back("Kouujoken");
    model::PondRainWaveform(1, 1) = 3;
    model::PondRainDurationHours(1, 1) = 24;
    model::PondIntensityFormulaCount(1, 1) = 1;
    model::PondReturnPeriod(1, 1) = 50;
    model::SetPondFormula1({6000, 30, 3, 4});
    ui.Click(f.Command21);
    if (f.Loaded()) ui.Click(f.Command21);
  });
  ui.OnModal<ui::HoryusisetuForm>([&](ui::HoryusisetuForm& f) {
    road.push_back("horyusisetu");
    model::PondOutletCount(1, 1) = 1;
    model::PondCaseCount(1, 1) = 1;
    model::PondSillHeight(1, 1, 1) = 10;
    model::PondOutletType(1, 1, 1, 1) = 1;
    model::PondOutletWidth(1, 1, 1, 1) = 0.3f;
    model::PondOutletHeight(1, 1, 1, 1) = 0.3f;
    model::PondSillHeight(1, 1, 11) = 12;
    ui.Click(f.Command21);
  });
  ui.OnModal<ui::HfvForm>([&](ui::HfvForm& f) {
    road.push_back("hfv");
    apptest::SetLevelAreaRows({{10, 1000}, {11, 1200}, {12, 1400}, {13, 1600}});
    ui.Click(f.Command21);
  });
  ui.OnModal<ui::FileoutForm>([&](ui::FileoutForm& f) {
    road.push_back("fileout");
    EXPECT_FALSE(f.Command7.Visible());
    EXPECT_FALSE(f.Frame3.Visible());
    ui.AnswerFile(file);
    Release(ui, f.Command6);
    ui.Click(f.Command21);
  });
  ui.OnModal<ui::ZikeInKeiForm>([&](ui::ZikeInKeiForm& f) {
    road.push_back("ZikeInKei");
    ui.Click(f.Command3);
    // Back from the chain: the menu shows the saved file; the memory is changed to see the re-read.
    road.push_back(f.Loaded() ? "ZikeInKei again" : "menu gone");
    EXPECT_EQ(f.Label13.Caption(), "road.dat");
    model::PondTitle(1, 1) = "memory only";
    ui.Click(f.Command4);
  });
  ui.Click(m.Label1[4]);

  for (auto& t : ui.MessageTexts()) std::cerr << "MSG " << t << "\n";
  EXPECT_EQ(road, (Strings{"ZikeInKei", "ZInput", "Sekkeishurui", "Modelinput", "Kouujoken", "horyusisetu", "hfv",
                           "fileout", "ZikeInKei again"}));
  EXPECT_TRUE(vb::FileExists(file));
  EXPECT_EQ(model::PondFileNames(1, 1), file);
  // The main window read the pond again from its file and calculated it.
  EXPECT_EQ(model::PondTitle(1, 1), "道の池");
  EXPECT_FLOAT_EQ(model::PondAllowableDischarge(1, 1), 0.5f);
  EXPECT_EQ(model::CalcContext, 0);
  EXPECT_GT(model::PondMaxLevel(1, 1, 1), 10);
  EXPECT_GT(model::PondMaxDischarge(1, 1, 1), 0);
  ui.SaveScreenshot(m, "pond_input_road_main_window");
}

}  // namespace
