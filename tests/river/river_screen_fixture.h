#pragma once
// The river screens over one pond whose discharge feels the river level.
#include <string>

#include "app/app_fixture.h"
#include "model/pond_grid.h"
#include "platform/forms/screen_driver.h"
#include "ui/pond/lateral_screen_fixture.h"

namespace rivertest {

class RiverScreenTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    model::RiverLevelConsidered = 1;
    apptest::OnePond();
  }
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(box, vb::vbKeyReturn);
  }
};

}  // namespace rivertest
