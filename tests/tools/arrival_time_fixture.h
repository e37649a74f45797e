#pragma once
// The flood arrival time screens on a user with one pond: the arrival-time variables cleared,
// the screens outside the tool (catchment screens, preview, the other helper's method screens)
// recorded by name.
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/arrival_results.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "tools/arrival_reach_screen.h"
#include "tools/timeshurui.h"
#include "tools/truciha.h"
#include "tools/ttokraben.h"

namespace arrivaltest {

using Strings = std::vector<std::string>;

class ArrivalTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    apptest::OnePond();
    for (const char* name : {"KPrinter", "Modelinput", "ModelinputUsui", "RRLryuiki", "Tdoken", "Tkadoya"})
      ui::StubbedScreens().insert(name);
    using namespace model;
    for (long n = 1; n <= kArrivalReaches; ++n) {
      ArrivalReachLength(n) = ArrivalReachVelocity(n) = ArrivalReachHeight(n) = ArrivalReachSlope(n) = 0;
      ArrivalReachKravenVelocity(n) = 0;
      ArrivalReachTime(n) = 0;
      ArrivalReachBasinKind(n) = 0;
    }
    ArrivalMethod = 1;
    ArrivalReachCount = 0;
    ArrivalInflowMinutes = 0;
    ArrivalTimeMinutes = ArrivalFlowMinutes = 0;
    ArrivalTotalLength = 0;
    ArrivalResultCurrent = 0;
    LastArrivalTime = 0;
    ToolCallerCode = 0;
    CalcContext = 0;
    CalcGroupKind = 1;
    CalcGroupSubKind = 0;
    CalcExecuted = 0;
    GridCurrentRow = 0;
    SkipResultPreview = 0;
    SkipNextRefresh = 0;
    LeavingByButton = 99;
    InflowFormula = 1;
    GuidelineInfiltration = 1;
    PrintRequested = 2;
    PrintPreviewMaximized = 1;
    WindowCaption = "data.trv  集水域";
  }
  // Screens outside the tool record their name (KPrinter with the calculation group) and close.
  void Record(vb::ScreenDriver& ui) {
    shown_.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      shown_.push_back(ui::LastScreenName == "KPrinter" ? "KPrinter:" + std::to_string(model::CalcGroupKind)
                                                         : std::string(ui::LastScreenName));
      ui.Click(s.Command1);
    });
  }
  // The tool's own screens record their name and close, unless a test drives them.
  void RecordToolScreens(vb::ScreenDriver& ui) {
    ui.OnModal<tools::TimeshuruiForm>([&](tools::TimeshuruiForm& s) {
      shown_.push_back("Timeshurui");
      s.Unload();
    });
    ui.OnModal<tools::TtokrabenForm>([&](tools::TtokrabenForm& s) {
      shown_.push_back("Ttokraben");
      s.Unload();
    });
    ui.OnModal<tools::TrucihaForm>([&](tools::TrucihaForm& s) {
      shown_.push_back("Truciha");
      s.Unload();
    });
  }
  // Shows the screen, runs the script on it and unloads it if the script left it open.
  template <class F>
  static void ShowAndUnload(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
    ui.ShowModal<F>(screen, [&](F& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
  }
  // Types into a cell of a reach screen's grid and ends the edit with endKey (0: left open).
  static void EditCell(vb::ScreenDriver& ui, tools::ArrivalReachScreen& f, long row, long col, const std::string& text,
                       vb::Integer endKey = vb::vbKeyReturn) {
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    ui.Type(f.fa, text);
    if (endKey) ui.Press(f.Text, endKey);
  }
  static std::string Cell(tools::ArrivalReachScreen& f, long r, long c) { return vb::Trim(f.fa.TextMatrix(r, c)); }
  static void Reach(long n, double length, double second, vb::Integer kind = 0) {
    model::ArrivalReachLength(n) = length;
    (model::ArrivalMethod == 1 ? model::ArrivalReachVelocity(n) : model::ArrivalReachHeight(n)) = second;
    model::ArrivalReachBasinKind(n) = kind;
  }
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(box, vb::vbKeyReturn);
  }
  static std::string T(const vb::Label& l) { return vb::Trim(l.Caption()); }
  static std::string T(const vb::TextBox& t) { return vb::Trim(t.Text()); }
  Strings shown_;
};

}  // namespace arrivaltest
