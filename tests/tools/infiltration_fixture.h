/*
 * Prepares the global state that tests of the infiltration screens start from, and lists the
 * screens those tests pass through. SetUp puts the inputs and results back to a blank data set,
 * then a test fills in what it needs and calls Record before it shows a screen. Record gives the
 * screens a handler that notes a name in shown_ and closes them, so the path taken can be compared
 * as a list.
 */
#pragma once
// A design infiltration data set of its own on a user with one pond, and the screens the chain
// leaves for recorded by name.
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/design_infiltration_state.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"
#include "calc/infiltration_example.h"
#include "tools/ssintokeisu.h"
#include "tools/ssintoryo.h"
#include "tools/ssintoshurui.h"
#include "ui/pond/horyusisetu.h"

namespace infiltest {

using Strings = std::vector<std::string>;

class InfiltrationTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    // Set up before any screen is shown, as this decides which screens open for real and which
    // only leave their name.
    UseRealScreens({"Ssintoshurui"});  // the chain's own screens are driven; the rest only followed
    ui::StubbedScreens().insert("FileDialog");
    apptest::OnePond();
    using namespace model;
    InfilTestType = 1;
    InfilA15Mode = 1;
    InfilA15 = 0;
    InfilTestPointCount = 0;
    // The test points are counted from 1, and the last index is kInfilTestPoints itself.
    for (long n = 1; n <= kInfilTestPoints; ++n) {
      InfilTestBottomArea(n) = InfilTestDepth(n) = InfilTestQ(n) = 0;
      InfilTestTemperature(n) = 0;
      InfilTestViscosityRatio(n) = InfilTestQ15(n) = InfilTestA15(n) = 0;
    }
    InfilK1 = InfilK2 = InfilK3 = InfilK4 = InfilK5 = 0;
    InfilSafetyFactor = InfilDesignDepth = InfilBottomArea = 0;
    InfilFacilityShape = 0;
    InfilTrenchWidth = InfilCylinderDiameter = InfilLateralFactor = 0;
    InfilSideInfiltration = InfilNearTrench = 0;
    InfilSuspendedSolids = 0;
    InfilCatchmentArea = 0;
    InfilRunoffCoef = 0;
    InfilSeepageArea = InfilAnnualRainfall = 0;
    InfilLifeYears = 0;
    InfilK2Entered = 0;
    InfilDesignQ = InfilDesignQLh = 0;
    InfilCloggingIndex = 0;
    InfilCloggingX = InfilTrenchWidthCm = InfilK1Base = InfilK1Computed = 0;
    InfilNearTrenchFactor = 1;
    InfilK1FormulaSuffix.clear();
    ToolCallerCode = 0;
    CalcContext = 0;
    // The preview handler in Record reads this code when it runs, so a preview is noted as
    // "KPrinter:7" unless a screen has changed it.
    CalcGroupKind = 7;
    CalcGroupSubKind = 0;
    CalcExecuted = 0;
    GridCurrentRow = 0;
    SkipResultPreview = 0;
    // A marker unlike the 0 given to the other codes, so a test can see whether a screen wrote it.
    LeavingByButton = 99;
    GuidelineInfiltration = 1;
    PrintRequested = 2;
    PrintPreviewMaximized = 2;
    WindowCaption = "data.trv  調整池";
  }
  // Screens outside the chain record their name and close; the chain's own screens are closed
  // by the scripts the test gives.
  void Record(vb::ScreenDriver& ui) {
    ui::LastScreenName.clear();
    // Calling Record again starts a new list, so compare shown_ before the next call.
    shown_.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
      shown_.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
      shown_.push_back("KPrinter:" + std::to_string(model::CalcGroupKind));
      ui.Click(k.Cancel);
    });
    // The caption of Label37 goes into the entry as well, so a test checks what the screen
    // displayed and not only that it opened.
    ui.OnModal<::ui::HoryusisetuForm>([&](::ui::HoryusisetuForm& h) {
      shown_.push_back("horyusisetu:" + vb::Trim(h.Label37.Caption()));
      ui.Click(h.Command4);
    });
    ui.OnModal<tools::SsintoshuruiForm>([&](tools::SsintoshuruiForm& s) {
      shown_.push_back("Ssintoshurui");
      s.Unload();
    });
    ui.OnModal<tools::SsintokeisuForm>([&](tools::SsintokeisuForm& s) {
      shown_.push_back("Ssintokeisu");
      s.Unload();
    });
    ui.OnModal<tools::SsintoryoForm>([&](tools::SsintoryoForm& s) {
      shown_.push_back("Ssintoryo");
      s.Unload();
    });
  }
  // Typing alone does not finish an entry: the field is focused, refilled and confirmed with the
  // Return key, as a user would do it.
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(box, vb::vbKeyReturn);
  }
  Strings shown_;
};

}  // namespace infiltest
