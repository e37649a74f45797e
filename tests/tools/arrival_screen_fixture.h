#pragma once
// The PWRI and Kadoya screens on the arrival-time tool's user: their inputs emptied too, menu mode;
// Open shows the screen F (by its reference Screen) and unloads it after the script.
#include <filesystem>
#include <functional>
#include <string>

#include "tools/arrival_time_fixture.h"
#include "calc/arrival_formula_example.h"
#include "model/arrival_formula_state.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"

namespace arrivaltest {

template <class F, vb::FormRef<F>& Screen>
class ArrivalScreenTest : public ArrivalTest {
 protected:
  void SetUp() override {
    ArrivalTest::SetUp();
    using namespace model;
    ArrivalMethod = 0;
    ArrivalReachBasinKind(1) = 0;
    ArrivalPwriLength = ArrivalPwriHeightDiff = ArrivalPwriSlope = ArrivalPwriK = 0;
    ArrivalKadoyaDevelopedArea = ArrivalKadoyaUndevelopedArea = 0;
    ArrivalKadoyaCoefDeveloped = ArrivalKadoyaCoefUndeveloped = 0;
    ArrivalKadoyaCMode = 0;
    ArrivalKadoyaC = 0;
    ArrivalKadoyaA = ArrivalKadoyaB = ArrivalKadoyaN = ArrivalKadoyaM = 0;
    ArrivalKadoyaIntensityStandard = -1;
    ArrivalKadoyaTiUnit = 0;
    ArrivalKadoyaTimeDivisor = 0;
    ArrivalKadoyaRound = 0;
    DefaultIntensityStandard = 0;
    FormulaBDigits = 1;
    DeriveFormulaBFormat();
    CalcContext = 5;
    CalcGroupKind = 3;
    PrintRequested = 1;
    WindowCaption = "pond.dat  流域条件";
  }
  void Open(vb::ScreenDriver& ui, const std::function<void(F&)>& script) { ShowAndUnload(ui, Screen, script); }
  static bool RecordWritten() {
    return std::filesystem::exists(std::filesystem::path(model::DataFolder) / "SystemData" / "Time.$dt");
  }
};

}  // namespace arrivaltest
