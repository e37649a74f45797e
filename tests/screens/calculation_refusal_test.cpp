// Every value of one field that a calculation refuses (the input checks of the routing, the single
// calculations, the river conditions and the tools) is met first where it is typed: typed into its
// field on its screen, it is refused there with the field's message, on Enter and on leaving alike,
// and the field shows the earlier value again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "engine/nonuniform_flow_file.h"
#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/ui_service.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"
#include "platform/grid/flex_grid.h"
#include "platform/runtime/vb.h"
#include "tools/futoryu_keisan.h"
#include "ui/common/show_screen.h"
#include "ui/pond/pond_network_fixture.h"

namespace {

using namespace engine;
using namespace model;

struct Case {
  const char* calculation;  // what the calculation says of the value, or does with it
  const char* screen;
  const char* control;  // "Text1", or "fa:4" for column 4 of grid fa
  long row;             // the grid's row
  const char* typed;
  const char* says;  // the field's message, or the part of it that names the rule
  std::function<void()> data;                  // the data the screen opens on, after the fresh state
  std::function<void(vb::Form&)> shown = {};   // after the screen opened: what it shows first
};

void LateralPond() {
  DesignMode = 1;
  apptest::OnePond();  // dimensioned for TARVO2
  const std::string path = std::string(TARVO_TEST_DATA) + "/model/lateral_602.dat";
  OpenDataFile(kDataSlot, path, DataFileMode::Input);
  const PondBodyReadResult r = ReadPondBody(PondBodyReadFrame{path, "個データ", false});
  AbandonDataFile(kDataSlot);
  ASSERT_EQ(r, PondBodyReadResult::Read);
  PondStartSectionHqMode(1, 1) = 1;  // the start section's table computed from the section
}

// Five sections 100 m apart of the non-uniform flow tool (the screen empties them when it opens).
void NonUniformReach(vb::Form& f, vb::Integer start) {
  auto& form = dynamic_cast<tools::FutoryuKeisanForm&>(f);
  form.Combo1.SetListIndex(start - 1);  // the start kind; a given level shows its field
  NonUniformSectionCount = 5;
  form.Text1.SetText("   5");
  form.Hdisp();  // the arrays sized for the table first
  for (long i = 1; i <= 5; ++i) {
    NonUniformDistance(i) = static_cast<vb::Single>(100 * (i - 1));
    NonUniformBedHeight(i) = static_cast<vb::Single>(10 + 0.1 * (i - 1));
    NonUniformRoughness(i) = 0.03F;
    NonUniformDischarge(i) = 20;
    NonUniformWidthB(i) = 10;
    NonUniformHeightHL(i) = NonUniformHeightHR(i) = 3;
  }
  form.Hdisp();
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"計算開始断面の粗度係数が0のため水位・流量表を作成できません", "Tarvo2Ikadojoken", "fa:4", 1, "0", "粗度係数は",
       LateralPond},
      {"計算開始断面の河床勾配が入力されていないため水位・流量表を作成できません", "Tarvo2Ikadojoken", "fa:3", 1, "0",
       "河床勾配の分母は", LateralPond},
      {"河道の距離ピッチが0のため計算断面を作成できません", "Tarvo2Ikadojoken", "Text1", 0, "0", "計算距離ピッチは",
       LateralPond},
      {"遊水池の最初の水位(…)が堰敷高(…)より高いため計算できません", "hfv", "fa:1", 1, "99",
       "最初の水位は\r\n堰敷高(", LateralPond},
      {"常流水深から計算するには下流端の粗度係数と上流へ上る河床勾配が必要です", "FutoryuKeisan", "fa:4", 1, "0",
       "粗度係数は", [] {}, [](vb::Form& f) { NonUniformReach(f, 1); }},
      {"(the profile ran on a reach that goes back: Fr = 1,241,754)", "FutoryuKeisan", "fa:2", 5, "200",
       "No.5の距離は\r\nNo.4の距離(300m)以上の数値を入力のこと", [] {}, [](vb::Form& f) { NonUniformReach(f, 1); }},
      {"計算開始水位は\r\n河床高より大きい数値を入力のこと", "FutoryuKeisan", "Text2", 0, "10",
       "計算開始水位は\r\n河床高より大きい数値を入力のこと", [] {}, [](vb::Form& f) { NonUniformReach(f, 3); }},
      {"H1＞0の数値を入力のこと", "Ghaisui", "Text4", 0, "0", "H1＞0の数値を入力のこと", [] {}},
      {"H2＞0の数値を入力のこと", "Ghaisui", "Text5", 0, "-1", "H2＞0の数値を入力のこと", [] {}},
      {"A1＞0の数値を入力のこと", "Gkaninp2", "Text1", 0, "0", "A1＞0の数値を入力のこと", [] {}},
      {"継続時間数は 少なくとも1以上の数値を入力のこと", "RitInput", "Text1", 0, "0", "継続時間数は", [] {}},
      {"0＜HHL≦120 (the routing of the next pond)", "ZikeInKei", "Text1", 0, "0", "0＜HHL≦120の数値を入力のこと",
       [] {
         apptest::OnePondAStage(2, 1);
         MenuStage = 1;
         MenuColumn = 5;
         PondDownstreamArrivalMinutes(1, 1) = 20;
       }},
  };
  return cases;
}

class CalculationRefusal : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    UseRealScreens();
  }
};

std::string Trimmed(const vb::String& s) { return vb::Trim(s); }

vb::Control* Find(vb::Form& f, const std::string& name) {
  for (vb::Control* c : f.Controls())
    if (c->Name() == name && c->Index() < 0) return c;
  return nullptr;
}

// Types the case's value into its field, once ended by Enter and once by leaving; each must be
// refused with the field's message and leave the earlier value shown.
void Probe(vb::ScreenDriver& ui, vb::Form& f, const Case& c) {
  const std::string control = c.control;
  const size_t colon = control.find(':');
  vb::Control* target = Find(f, control.substr(0, colon));
  ASSERT_NE(target, nullptr) << control;
  for (vb::Integer key : {vb::vbKeyReturn, vb::vbKeyTab}) {
    SCOPED_TRACE(key == vb::vbKeyReturn ? "Enter" : "leaving");
    ui.ClearRecord();
    std::string earlier, shown;
    if (colon == std::string::npos) {
      auto& box = dynamic_cast<vb::TextBox&>(*target);
      ASSERT_TRUE(box.EffectivelyVisible() && box.EffectivelyEnabled());
      ui.Focus(box);
      earlier = Trimmed(box.Text());
      ui.Retype(box, c.typed);
      ui.Press(box, key);
      shown = Trimmed(box.Text());
    } else {
      if (key == vb::vbKeyTab) continue;  // a cell is left by Enter or by another cell: the same store
      auto& grid = dynamic_cast<vb::FlexGrid&>(*target);
      const vb::Long col = std::stol(control.substr(colon + 1));
      earlier = Trimmed(grid.TextMatrix(c.row, col));
      ui.Focus(grid);
      ui.Run([&] {
        grid.SetRow(c.row);
        grid.SetCol(col);
      });
      ui.Type(std::string(c.typed).substr(0, 1));
      if (std::string(c.typed).size() > 1) ui.Type(std::string(c.typed).substr(1));
      ui.Press(vb::vbKeyReturn);
      shown = Trimmed(grid.TextMatrix(c.row, col));
    }
    const auto messages = ui.MessageTexts();
    ASSERT_FALSE(messages.empty()) << "taken without a word, shown as " << shown;
    EXPECT_NE(messages[0].find(c.says), std::string::npos) << messages[0];
    EXPECT_EQ(shown, earlier);
    EXPECT_NE(Trimmed(shown), Trimmed(c.typed));
  }
}

TEST_F(CalculationRefusal, EveryOneFieldValueACalculationRefusesIsRefusedWhereItIsTyped) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.control + " " + c.typed + ": " + c.calculation);
    apptest::LoadDefaultSettings();
    DesignMode = 2;
    apptest::OnePond();
    TimeStepMinutes = 10;
    try {
      c.data();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the data: " << e.what();
      continue;
    }
    vb::ScreenDriver ui;
    int depth = 0;
    bool probed = false;
    vb::UiService::Instance().SetFallbackModalScript([&](vb::Form& f) {
      if (++depth == 1) {
        if (c.shown) c.shown(f);
        Probe(ui, f, c);
        probed = true;
      }
      --depth;
      if (f.Loaded()) f.Unload();
    });
    try {
      ui.Run([&] { ui::ShowScreen(c.screen); });
    } catch (const std::exception& e) {
      ADD_FAILURE() << "an error escaped: " << e.what();
    }
    vb::UiService::Instance().SetFallbackModalScript(nullptr);
    EXPECT_TRUE(probed);
  }
}

}  // namespace
