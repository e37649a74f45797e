// The TARVO2 road of the lateral-overflow pond: from the main window through the start screen and
// the whole input chain to the save screen, and back to the main window, which computes the pond
// at once; then one value changed in the chain and the pond computed again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/sekkeishurui.h"
#include "app/startup.h"
#include "lateral_screen_fixture.h"
#include "model/intensity_formula.h"
#include "model/lateral_overflow_block.h"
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
#include "ui/pond/file_dialog.h"
#include "ui/pond/fileout.h"
#include "ui/pond/hfv.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/pond_road_fixture.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/tarvo2_iryuryo.h"
#include "ui/pond/tarvo2_isekijoken.h"

namespace {

using namespace model;
using Strings = std::vector<std::string>;

class Tarvo2RoadTest : public pondroad::PondRoadTest {
 protected:
  void SetUp() override {
    PondRoadTest::SetUp();
    DesignMode = 1;
  }
  void TearDown() override {
    DesignMode = 2;
    LateralPondSide = 0;
    apptest::AppTest::TearDown();
  }

  // The scripts of the whole chain; `edit` walks a pond that has its file and lowers the crest.
  void ScriptChain(vb::ScreenDriver& ui, const std::string& file, bool edit, Strings& road) {
    ui.OnModal<::ui::FileDialogForm>([&ui, edit, &road](::ui::FileDialogForm& f) {
      road.push_back("FileDialog");
      if (!edit) {
        Release(ui, f.Command7);
        ui.Type(f.Text4, "横越流池");
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<app::SekkeishuruiForm>([&ui, edit, &road](app::SekkeishuruiForm& f) {
      road.push_back("Sekkeishurui");
      if (!edit) ui.Click(f.Command3[11]);
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::ModelinputForm>([&ui, edit, &road](::ui::ModelinputForm& f) {
      road.push_back("Modelinput");
      if (!edit) {
        PondLateralPointX.ReDimPreserve(50);
        PondLateralPointY.ReDimPreserve(50);
        PondCatchmentRowCount(1, 1) = 1;
        PondRowDivision(1, 1, 1) = 2;
        PondRowArea(1, 1, 1) = 20;
        PondRowRunoffCoef(1, 1, 1) = 0.8f;
        PondLandUseName(1, 1, 1) = "宅地";
        PondArrivalTime(1, 1) = 30;
        TimeStepMinutes = 5;
        PrintPitchMinutes = 5;
        PondAllowableDischarge(1, 1) = 0;
        apptest::CentralPeakStorm(10);
        PondSideWeirWidth(1, 1) = 50;
        PondSideWeirCrestHeight(1, 1) = 1.3f;  // the flood runs about 0.6 m deep over the bed at 1 m
        apptest::TwoSingleSections(4);
        PondChannelHwl(1, 1) = 4.5;
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::Tarvo2IryuryoForm>([&ui, &road](::ui::Tarvo2IryuryoForm& f) {
      road.push_back("Tarvo2Iryuryo");
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::KouujokenForm>([&ui, &road](::ui::KouujokenForm& f) {
      road.push_back("Kouujoken");
      ui.Click(f.Command21);
      if (f.Loaded()) ui.Click(f.Command21);
    });
    ui.OnModal<::ui::Tarvo2IsekijokenForm>([&ui, edit, &road](::ui::Tarvo2IsekijokenForm& f) {
      road.push_back("Tarvo2Isekijoken");
      if (edit) PondSideWeirCrestHeight(1, 1) = 1.2f;
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::Tarvo2IkadojokenForm>([&ui, &road](::ui::Tarvo2IkadojokenForm& f) {
      road.push_back("Tarvo2Ikadojoken");
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::HoryusisetuForm>([&ui, edit, &road](::ui::HoryusisetuForm& f) {
      road.push_back("horyusisetu");
      if (!edit) {
        PondOutletCount(1, 1) = 1;
        PondCaseCount(1, 1) = 1;
        PondSillHeight(1, 1, 1) = 0;
        PondOutletType(1, 1, 1, 1) = 1;
        PondOutletWidth(1, 1, 1, 1) = 0.3f;
        PondOutletHeight(1, 1, 1, 1) = 0.3f;
        PondSillHeight(1, 1, 11) = 4;
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::HfvForm>([&ui, edit, &road](::ui::HfvForm& f) {
      road.push_back("hfv");
      if (!edit) {
        for (long r = 1; r <= 100; ++r) PondHfvLevel(1, 1, r) = PondHfvArea(1, 1, r) = 0;
        const double rows[][2] = {{0, 2000}, {1, 2200}, {2, 2400}, {3, 2600}, {4, 2800}, {5, 3000}};
        for (long r = 1; r <= 6; ++r) {
          PondHfvLevel(1, 1, r) = rows[r - 1][0];
          PondHfvArea(1, 1, r) = rows[r - 1][1];
        }
        PondHfvInputRows(1, 1) = 6;
      }
      ui.Click(f.Command21);
    });
    ui.OnModal<::ui::FileoutForm>([&ui, file, &road](::ui::FileoutForm& f) {
      road.push_back("fileout");
      ui.AnswerFile(file);
      Release(ui, f.Command6);
      ui.Click(f.Command21);
    });
  }
};

// Back on the main window from the save screen the pond is computed at once, and again after an
// edit, with the new crest.
TEST_F(Tarvo2RoadTest, ThePondIsComputedWhenTheChainReturnsAndAgainAfterAnEdit) {
  const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/lateral.dat";
  vb::ScreenDriver ui;
  ::ui::ModelmenuForm& m = ui.Show(::ui::Modelmenu);
  ui.ChooseMenu(m.mnuFileNew);
  ASSERT_EQ(NetworkEditState, 2) << "one pond, confirmed";
  Strings road;
  ScriptChain(ui, file, false, road);
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_EQ(road, (Strings{"FileDialog", "Sekkeishurui", "Modelinput", "Tarvo2Iryuryo", "Kouujoken",
                           "Tarvo2Isekijoken", "Tarvo2Ikadojoken", "horyusisetu", "hfv", "fileout"}));
  ASSERT_EQ(PondFileNames(1, 1), file);
  EXPECT_EQ(SkipNextRefresh, 0);
  EXPECT_EQ(CalcContext, 0);
  const double level = PondMaxLevel(1, 1, 1), volume = PondMaxVolume(1, 1, 1);
  EXPECT_GT(PondMaxInflow(1, 1), 0);
  EXPECT_GT(level, 0);
  EXPECT_GT(volume, 0);
  EXPECT_TRUE(vb::FileExists(PondResultWorkFilePath()));

  road.clear();
  ui.ClearRecord();
  ScriptChain(ui, file, true, road);
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_FLOAT_EQ(PondSideWeirCrestHeight(1, 1), 1.2f);
  // a lower crest spills more of the channel's flood into the pond
  EXPECT_GT(PondMaxVolume(1, 1, 1), volume);
  EXPECT_GT(PondMaxLevel(1, 1, 1), level);
  ui.SaveScreenshot(m, "tarvo2_road_main_window");
}

// A file opened, then 新規作成: the next input is a new, empty pond through the same chain as
// after a fresh start.
TEST_F(Tarvo2RoadTest, NewAfterOpeningAFileStartsAnEmptyPondThroughTheWholeChain) {
  const std::string file = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/lateral.dat";
  vb::ScreenDriver ui;
  ::ui::ModelmenuForm& m = ui.Show(::ui::Modelmenu);
  ui.ChooseMenu(m.mnuFileNew);
  Strings road;
  ScriptChain(ui, file, false, road);
  ui.Click(m.Label1[4]);
  ASSERT_EQ(PondFileNames(1, 1), file);

  ui.AnswerFile(file);
  ui.ChooseMenu(m.mnuFileOpen);
  ASSERT_EQ(PondFileNames(1, 1), file);
  ui.AnswerYes();  // clear all data
  ui.ChooseMenu(m.mnuFileNew);
  ASSERT_EQ(NetworkEditState, 2) << "one pond, confirmed";
  EXPECT_TRUE(PondTitle.Contains(1, 1));
  road.clear();
  ui.ClearRecord();
  const std::string second = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Ponds") + "/second.dat";
  ScriptChain(ui, second, false, road);
  ui.Click(m.Label1[4]);
  for (const auto& t : ui.MessageTexts()) ADD_FAILURE() << "message: " << t;
  EXPECT_EQ(road, (Strings{"FileDialog", "Sekkeishurui", "Modelinput", "Tarvo2Iryuryo", "Kouujoken",
                           "Tarvo2Isekijoken", "Tarvo2Ikadojoken", "horyusisetu", "hfv", "fileout"}));
  EXPECT_EQ(PondFileNames(1, 1), second);
  EXPECT_EQ(PondTitle(1, 1), "横越流池");
  EXPECT_GT(PondMaxVolume(1, 1, 1), 0);
}

}  // namespace
