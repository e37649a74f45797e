// A lateral-overflow pond entered through its input chain: catchment, channel inflow, rainfall,
// side weir and river channel, on to the outlet screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen_table.h"
#include "catchment_fixture.h"
#include "lateral_screen_fixture.h"
#include "model/intensity_formula.h"
#include "model/rain_conditions.h"
#include "model/lateral_overflow_block.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/shell_state.h"
#include "ui/pond/horyusisetu.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/tarvo2_iryuryo.h"
#include "ui/pond/tarvo2_isekijoken.h"
#include "tools/rrl_ryuiki.h"
#include "tools/rrl_syusei.h"
#include "ui/common/show_screen.h"

namespace {

using namespace model;

// Drives the catchment screen with real successor screens. Each test registers a handler per
// screen before the first one opens; the handlers press the screens' own buttons and log names in
// road, so one comparison checks both the order and that no screen was skipped or repeated.
class Tarvo2ChainTest : public catchmenttest::CatchmentScreenTest<::ui::ModelinputForm> {
 protected:
  Tarvo2ChainTest() : CatchmentScreenTest(::ui::Modelinput, 1) {}
  void SetUp() override {
    CatchmentScreenTest::SetUp();
    ui::StubbedScreens().clear();  // the whole chain is real here
    DesignMode = 1;
    apptest::OnePond();
    PondLateralPointX.ReDimPreserve(50);
    PondLateralPointY.ReDimPreserve(50);
    Kind() = 11;
    PondArrivalTime(1, 1) = 30;
    TimeStepMinutes = 5;
    PrintPitchMinutes = 5;
    Row(1, 1, 2.0, 0.8f);
    apptest::CentralPeakStorm(10);
    // Side weir and a constant-rate reach of two sections as long as the weir.
    PondSideWeirWidth(1, 1) = 50;
    PondSideWeirCrestHeight(1, 1) = 3;
    // The reach has to match the weir: with sections at 0 and 50 m and a weir of 50 m, the weir's
    // downstream end falls at 50 - 50 = 0, on an existing section. A weir of 35 m would end at 15
    // m, where the channel check can insert a section and stop with a message.
    apptest::TwoSingleSections(4);
  }
  // The model state is global and outlives the fixture, so what SetUp, the tests and the channel
  // screen change is put back before the base class cleans up.
  void TearDown() override {
    DesignMode = 2;
    InflowFormula = 0;
    LateralPondSide = 0;
    CatchmentScreenTest::TearDown();
  }
};

TEST_F(Tarvo2ChainTest, CatchmentToOutletsThroughTheLateralOverflowScreens) {
  std::vector<std::string> road;
  vb::ScreenDriver ui;
  ui.OnModal<::ui::Tarvo2IryuryoForm>([&](::ui::Tarvo2IryuryoForm& f) {
    road.push_back("Tarvo2Iryuryo");
    EXPECT_TRUE(f.Option1.Value());
    ui.Click(f.Command21);
  });
  ui.OnModal<::ui::KouujokenForm>([&](::ui::KouujokenForm& f) {
    road.push_back("Kouujoken");
    ui.Click(f.Command21);
    // A screen that refuses its data stays loaded. Its messages are reported, and Command4 then
    // closes it so that the modal call can return.
    if (f.Loaded()) {
      ADD_FAILURE() << "the rainfall screen kept its pond: " << testing::PrintToString(ui.MessageTexts());
      ui.Click(f.Command4);
    }
  });
  ui.OnModal<::ui::Tarvo2IsekijokenForm>([&](::ui::Tarvo2IsekijokenForm& f) {
    road.push_back("Tarvo2Isekijoken");
    ui.Click(f.Command21);
  });
  ui.OnModal<::ui::Tarvo2IkadojokenForm>([&](::ui::Tarvo2IkadojokenForm& f) {
    road.push_back("Tarvo2Ikadojoken");
    ui.Click(f.Command21);
    if (f.Loaded()) {
      ADD_FAILURE() << "the channel screen kept its pond: " << testing::PrintToString(ui.MessageTexts());
      ui.Click(f.Command4);
    }
  });
  ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& f) {
    road.push_back("horyusisetu");
    // Leaving by Command4 ends the road here, and no further screen is expected.
    ui.Click(f.Command4);
  });
  Open(ui, [&](::ui::ModelinputForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(road, (std::vector<std::string>{"Tarvo2Iryuryo", "Kouujoken", "Tarvo2Isekijoken", "Tarvo2Ikadojoken",
                                            "horyusisetu"}));
  EXPECT_EQ(PondChannelInflowMethod(1, 1), 1);
  EXPECT_FLOAT_EQ(PondSideWeirFroude(1, 1), 1.0F);
  // The sections' slope denominator is 500, and the weir is expected to take over the same figure.
  EXPECT_FLOAT_EQ(PondChannelSectionExtra(1, 1, 1, 2), 500);  // the weir follows the bed slope
  EXPECT_EQ(LateralPondSide, 1);
  EXPECT_EQ(SkipNextRefresh, 1);
}

// Under the modified RRL method the river takes the catchment's runoff, which needs the blocks,
// the bands and the storage–runoff table: the chain passes the RRL screens on to the side weir and
// back, and keeps K, N and S1max as entered.
TEST_F(Tarvo2ChainTest, ModifiedRrlPondPassesTheRrlScreensBothWays) {
  InflowFormula = 2;
  apptest::RrlDirectCatchment();
  PondRrlStorageK(1, 1) = 0.6f;
  PondRrlStorageN(1, 1) = 0.65f;
  PondRrlFullPipeStorage(1, 1) = 8;
  ui::StubbedScreens().insert("Sekkeishurui");
  std::vector<std::string> road;
  bool back = false;
  vb::ScreenDriver ui;
  // Builds one handler for screens of different types, which need only share the button names. The
  // name is captured by value because the parameter is gone once walk returns; back is captured by
  // reference, so the same handler goes forward or backward depending on the flag at the moment of
  // the click.
  const auto walk = [&](const char* name) {
    return [&, name](auto& f) {
      road.push_back(name);
      ui.Click(back ? f.Command20 : f.Command21);
      if (f.Loaded()) {
        ADD_FAILURE() << name << " kept its pond: " << testing::PrintToString(ui.MessageTexts());
        ui.Click(f.Command4);
      }
    };
  };
  ui.OnModal<tools::RrlRyuikiForm>(walk("RRLryuiki"));
  ui.OnModal<::ui::Tarvo2IryuryoForm>(walk("Tarvo2Iryuryo"));
  ui.OnModal<::ui::KouujokenForm>([&](::ui::KouujokenForm& f) {
    road.push_back("Kouujoken");
    ui.Click(back ? f.Command20 : f.Command21);
    // This screen may stay open after the first press, so a second one is allowed instead of being
    // reported as a failure.
    if (f.Loaded()) ui.Click(f.Command21);
  });
  ui.OnModal<tools::RrlSyuseiForm>(walk("RRLsyusei"));
  ui.OnModal<::ui::Tarvo2IsekijokenForm>(walk("Tarvo2Isekijoken"));
  ui.OnModal<::ui::Tarvo2IkadojokenForm>(walk("Tarvo2Ikadojoken"));
  ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& f) {
    road.push_back("horyusisetu");
    // Set before the click, because the screens that open in answer to it read the flag.
    back = true;
    ui.Click(f.Command20);
  });
  ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
    road.push_back(ui::LastScreenName);
    ui.Click(s.Command1);
  });
  // The first showing gets its script here; the handler registered above serves the same screen
  // when the chain returns to it.
  ui.ShowModal<tools::RrlRyuikiForm>(tools::RRLryuiki, walk("RRLryuiki"));
  EXPECT_EQ(road, (std::vector<std::string>{"RRLryuiki", "Tarvo2Iryuryo", "Kouujoken", "RRLsyusei", "Tarvo2Isekijoken",
                                            "Tarvo2Ikadojoken", "horyusisetu", "Tarvo2Ikadojoken", "Tarvo2Isekijoken",
                                            "RRLsyusei", "Kouujoken", "Tarvo2Iryuryo", "RRLryuiki", "Sekkeishurui"}));
  EXPECT_FLOAT_EQ(PondRrlStorageK(1, 1), 0.6f);
  EXPECT_FLOAT_EQ(PondRrlStorageN(1, 1), 0.65f);
  EXPECT_FLOAT_EQ(PondRrlFullPipeStorage(1, 1), 8);
  EXPECT_GT(PondRrlSqRowCount(1, 1), 0) << "the conditions screen computes the table";
}

}  // namespace
