#pragma once
// What the tests of the simple-method input screens share: the refusal of a formula made from
// hourly data, opening a screen with the stand-ins it leads to, and Enter in a box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "platform/forms/screen_driver.h"
#include "ui/common/show_screen.h"

namespace simpletest {

inline constexpr const char* kHourlyDataFormula =
    "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます\r\n正確な計算ができません";

class SimpleScreenTest : public apptest::AppTest {
 protected:
  // The chain as a screen opened on its own finds it: not from the other-calculations menu, no
  // volume computed yet, the plain intensity formula, b with four decimals, no file's caption.
  void SetUp() override {
    apptest::AppTest::SetUp();
    model::CalcContext = 0;
    model::LastSimpleVolume = -1;
    model::SimpleIntensityStandard = 0;
    model::FormulaBDigits = 2;
    model::DeriveFormulaBFormat();
    model::SimpleWindowCaption.clear();
  }
  // Shows the screen, runs the script on it and unloads it; returns the stand-in screens it led
  // to, each closed by its first button.
  template <class F>
  static std::vector<std::string> OpenEach(vb::ScreenDriver& ui, vb::FormRef<F>& screen,
                                           const std::function<void(F&)>& script) {
    std::vector<std::string> opened;
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      opened.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    ui.ShowModal<F>(screen, [&](F& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
    return opened;
  }
  // The same, with the last stand-in screen ("" for none).
  template <class F>
  static std::string OpenLast(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
    const std::vector<std::string> opened = OpenEach(ui, screen, script);
    return opened.empty() ? std::string() : opened.back();
  }
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(vb::vbKeyReturn);
  }
};

}  // namespace simpletest
