/*
 * Puts the shared model into a known state for tests of the sediment screens and records which
 * screens they lead to. SetUp makes the chain's three screens real and resets the model variables.
 * Record then registers handlers that append each screen's name to shown_ and close it, so a test
 * can compare the whole road in order. Open combines this for one screen: it records, runs a
 * script and unloads.
 */
#pragma once
// The planned sediment tool on a user with one pond: its inputs cleared, and the screens the
// chain leaves for recorded by name.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "tools/ptaisajokyo.h"
#include "tools/ptaisakouku.h"
#include "tools/ptaisashurui.h"

namespace sedimenttest {

using Strings = std::vector<std::string>;

class SedimentTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    UseRealScreens({"Ptaisashurui", "Ptaisakouku", "Ptaisajokyo"});
    ui::StubbedScreens().insert({"FileDialog", "fileout", "hfv"});
    apptest::OnePond();
    using namespace model;
    // These variables outlive a test, so the resets come after the base set-up and OnePond and
    // have the last word over what either left.
    SedimentCalcType = SedimentItemCount = SedimentDesignYears = SedimentDevelopmentYears = 0;
    SedimentLandUseNames.ReDim(kSedimentNames);
    SedimentUnitVolume.ReDim(kSedimentNames);
    SedimentArea.ReDim(kSedimentItems, kSedimentYears);
    SedimentItemAnnualVolume.ReDim(5, kSedimentCumYears);
    SedimentItemCumVolume.ReDim(5, kSedimentCumYears);
    SedimentItemCumArea.ReDim(5, kSedimentCumYears);
    SedimentPlannedVolume.ReDim(kSedimentCumYears);
    SedimentCumVolume.ReDim(kSedimentCumYears);
    SedimentTotalArea.ReDim(kSedimentCumYears);
    SedimentCumArea.ReDim(kSedimentCumYears);
    SedimentMaxAnnualVolume = 0;
    SedimentMaxAnnualYear = 0;
    LastSedimentVolume = 0;
    AreaFormatWide = "###0.000";
    ToolCallerCode = 0;
    CalcContext = 0;
    CalcGroupKind = 5;
    CalcGroupSubKind = 0;
    CalcExecuted = 0;
    SkipResultPreview = 0;
    SkipNextRefresh = 0;
    // Starts away from 0, so a test that expects 0 at the end passes only if a screen on the road
    // wrote it.
    LeavingByButton = 99;
    DesignMode = 2;
    // With 2 the input screen comes up with Option2 chosen and 戻る on its button; a test that sets
    // 1 finds 印刷 there at once.
    PrintRequested = 2;
    PrintPreviewMaximized = 1;
    PrintPageNumbers = 2;
    WindowCaption = "data.trv  調整池";
  }
  // Screens outside the chain record their name and close; the chain's own screens too, unless
  // `follow` names them.
  void Record(vb::ScreenDriver& ui, const Strings& follow = {}) {
    ui::LastScreenName.clear();
    shown_.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      // One stub class stands in for all these screens, so its type cannot tell them apart; the
      // name is read while the stub is showing, before the click moves on.
      shown_.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
      // The number is the group at the moment the preview opens: "KPrinter:5" can appear although
      // the group is 1 before and after.
      shown_.push_back("KPrinter:" + std::to_string(model::CalcGroupKind));
      ui.Click(k.Cancel);
    });
    // A name listed in follow gets no closing handler here, so the test has to register its own
    // script and add the name to shown_ itself.
    auto followed = [follow](const char* name) { return std::find(follow.begin(), follow.end(), name) != follow.end(); };
    if (!followed("Ptaisashurui"))
      ui.OnModal<tools::PtaisashuruiForm>([&](tools::PtaisashuruiForm& s) {
        shown_.push_back("Ptaisashurui");
        s.Unload();
      });
    if (!followed("Ptaisakouku"))
      ui.OnModal<tools::PtaisakoukuForm>([&](tools::PtaisakoukuForm& s) {
        shown_.push_back("Ptaisakouku");
        s.Unload();
      });
    if (!followed("Ptaisajokyo"))
      ui.OnModal<tools::PtaisajokyoForm>([&](tools::PtaisajokyoForm& s) {
        shown_.push_back("Ptaisajokyo");
        s.Unload();
      });
  }
  template <class F>
  void Open(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
    Record(ui);
    ui.ShowModal<F>(screen, [&](F& f) {
      script(f);
      // The script may already have left the screen by one of its buttons; only a screen still
      // loaded is unloaded.
      if (f.Loaded()) f.Unload();
    });
  }
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(box, vb::vbKeyReturn);
  }
  static std::string T(const vb::Label& l) { return vb::Trim(l.Caption()); }
  static std::string T(const vb::TextBox& t) { return vb::Trim(t.Text()); }
  static std::string Message(const char* subject, const char* rule) { return std::string(subject) + "\r\n" + rule; }
  Strings shown_;
};

}  // namespace sedimenttest
