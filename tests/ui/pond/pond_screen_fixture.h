#pragma once
// A pond of mode TARVO1 under an input screen opened by the driver: the start and save screens are
// stand-ins, and a stand-in the screen leaves for is closed at once and named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"

namespace pondtest {

using Strings = std::vector<std::string>;

class PondScreenTest : public apptest::AppTest {
 protected:
  // Later tests of the program expect mode TARVO1.
  void TearDown() override {
    model::DesignMode = 2;
    model::PondDesignKind(1, 1) = 1;
    apptest::AppTest::TearDown();
  }
  // One ordinary pond of mode TARVO1 in a TARVO1 project, no tool calling; `caption` is the
  // program's window caption.
  static void SetUpPond(const char* caption) {
    ui::StubbedScreens().insert({"ZInput", "fileout", "FileDialog"});
    apptest::OnePond();
    model::DesignMode = 2;
    model::CalcContext = 14;
    model::GuidelineInfiltration = 1;
    model::ToolCallerCode = 0;
    model::SuppressFieldChecks = 0;
    model::WindowCaption = caption;
    model::PondDesignKind(1, 1) = 1;
  }
  // A lateral-overflow pond of mode TARVO2.
  static void Lateral(vb::Integer hasOutlets) {
    model::DesignMode = 1;
    model::PondDesignKind(1, 1) = 11;
    model::PondHasOutlets(1, 1) = hasOutlets;
  }
  // Shows the screen, runs the script and leaves by "ﾒﾆｭｰ" if the screen is still open; the name
  // of the stand-in it left for ("" for none).
  template <class F>
  static std::string Open(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<F>(screen, [&](F& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command4);
    });
    return ui::LastScreenName;
  }
  static void ClickCell(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col) {
    vb::Single x = 0, y = 0;
    g.CellMiddle(row, col, x, y);
    ui.MouseDown(g, vb::vbLeftButton, 0, x, y);
    ui.MouseUp(g, vb::vbLeftButton, 0, x, y);
  }
  // Types into a cell; the edit ends with Enter unless endKey says otherwise (0: left open).
  static void TypeCell(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col, const std::string& text,
                       vb::Integer endKey = vb::vbKeyReturn) {
    g.Select(row, col);
    ui.Focus(g);
    ui.Type(g, text.substr(0, 1));
    if (text.size() > 1) ui.Type(text.substr(1));
    if (endKey != 0) ui.Press(endKey);
  }
  static std::string Cell(vb::FlexGrid& g, long row, long col) { return vb::Trim(g.TextMatrix(row, col)); }
};

}  // namespace pondtest
