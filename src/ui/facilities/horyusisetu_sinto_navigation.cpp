// The navigation buttons of the facility screen: the whole-input check before the level table,
// and the ways back along the pond's input chain.
#include "engine/facility_input_check.h"
#include "engine/outlet_facilities.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;

void HoryusisetuSintoForm::WireNavigation() {
  Command21.Click = [this] { Command21_Click(); };
  Command20.Click = [this] { LeaveScreen(*this, OutletPreviousScreenName()); };
  WireStartFinishMenuButtons(*this, Command1, Command2, Command4);
}

void HoryusisetuSintoForm::Command21_Click() {
  const engine::FacilityCheckResult r = engine::CheckFacilityInput(IncompleteCaseText);
  for (const std::string& notice : r.notices) RefuseInput(notice, false);
  if (!r.stop.empty()) {
    RefuseInput(r.stop);
    if (r.focusCount) Combo3.SetFocus();
    return;
  }
  LeaveForward(*this, "hfv");
}

}  // namespace ui
