/*
 * Shows a table of facilities with live totals and takes those totals on to the screen Gkaninp.
 * The shared grid object does the editing and calls back through two hooks: redisplay goes to
 * Gdisp3, a committed entry to ShowTotals and then to the row check. The sums live in model
 * globals, which ShowTotals recomputes before it writes the labels, so the labels match what
 * Gkaninp reads.
 */
#include "tools/gteigenryos.h"

#include <algorithm>

#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "calc/combined_facility_reduction.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace vb;
using model::FormatNumberPadded;
using calc::CountInfiltrationFacilityRows;
using calc::TotalInfiltrationFacilities;

namespace {

const std::vector<Long> kWidths = {475, 2275, 1075, 1555, 1075};

}  // namespace

GteigenryosForm::GteigenryosForm()
    : Form("Gteigenryos"), CombinedFacilityHead(static_cast<Form&>(*this)), FacilityGridControls(static_cast<Form&>(*this)) {
  SetUpSimpleScreen(*this, 12975, 9390);
  LayOut();
  grid_.WireRowButtons(Command8, Command9, Command10);
  Command21.Click = [this] { Command21_Click(); };
  grid_.WireBackButtons(Command20, Command1, Command4, "Gkanshurui");
  FacilityGrid::Hooks hooks;
  hooks.redisplay = [this](Single mode) { Gdisp3(mode); };
  hooks.committed = [this] {
    ShowTotals();
    // The result is ignored here; only in Command21_Click does it hold the user on this screen.
    RefusedInfiltrationFacilityRows();
  };
  grid_.Wire(hooks);
}

void GteigenryosForm::LayOut() {
  PlaceTable("併用施設による容量計算(浸透施設を併用)", "浸透施設の諸元",
             {{&Label23, "No", false, &Label6, ""},
              {&Label25, "施設名", true, &Label7, "計"},
              {&Label27, "集水面積Ai(ha)", true, &Label8, ""},
              {&Label28, "単位設計浸透量fc(ι/hr･m)", true, &Label9, ""},
              {&Label29, "設置量  L(m)", true, &Label31, ""}},
             kWidths, fa, Text, 6795);  // the columns and the vertical scroll bar
  PlaceFacilityRowButtons(Command8, Command9, Command10, 1920, 1920);
  ui::PlaceNavigationRow(Command1, Command4, Command20, Command21);
}

void GteigenryosForm::Form_Load() {
  grid_.LoadScreen(Command1, Command4, kWidths);
  Gdisp3(1);
  grid_.PlaceCursorAndTabs(Command21, Command20, Command4, Command1);
}

void GteigenryosForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
}

void GteigenryosForm::Gdisp3(Single mode) {
  using model::SimpleCombinedRows;
  // Mode 1 takes the stored row count as it stands; other modes count the table's rows again and
  // store the result.
  if (mode != 1) SimpleCombinedRows = static_cast<Integer>(CountInfiltrationFacilityRows());
  // A stored count outside the table must not reach the grid: -1 shows no rows, and one above
  // kSimpleRows shows kSimpleRows.
  const long rows = std::clamp<long>(SimpleCombinedRows, 0, model::kSimpleRows);
  grid_.ShowRows(rows);
  if (mode != 1) return;
  grid_.BlankRowsFrom(rows);
  ShowTotals();
}

void GteigenryosForm::ShowTotals() {
  TotalInfiltrationFacilities();
  Label8.SetCaption(FormatNumberPadded(model::SimpleComboAreaTotal, "####0.000"));
  Label31.SetCaption(FormatNumberPadded(model::SimpleComboInfilTotal, "####0.000"));
}

void GteigenryosForm::Command21_Click() {
  // The rows are dropped before the totals are taken, so the sums describe the table as it is
  // left.
  grid_.DropRowsBehind();
  // The main screen computes with these totals.
  ShowTotals();
  if (RefusedInfiltrationFacilityRows()) return;
  LeaveSimpleScreen(*this, true, 0, "Gkaninp");
}

}  // namespace tools
