/*
 * Edits the table of combined facilities and shows how far they reduce the required pond volume.
 * The grid writes to shared rows; a committed cell runs teikeisan, which has the reduction
 * computed from them and fills the labels from the shared results, and then ShowIntensities
 * refreshes the last column. Activation goes through Gdisp1 with mode 1, which does the same for
 * the whole table. Moving on repeats the calculation and is held back when it yields no totals.
 */
#include "tools/gteigenryo.h"

#include <algorithm>
#include <tuple>

#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "platform/forms/label_metrics.h"
#include "tools/core/combined_facility_reduction.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace vb;
using model::FormatNumberPadded;

namespace {

// The name column leaves the vertical scroll bar its room inside the grid.
const std::vector<Long> kWidths = {475, 2045, 1055, 1535, 950, 1075};

}  // namespace

// vb::Form is the first base and so is constructed first; the two control groups after it can
// therefore take the form as the parent of their controls. The grid member comes later still,
// because it refers to controls of those groups.
GteigenryoForm::GteigenryoForm()
    : Form("Gteigenryo"), CombinedFacilityHead(static_cast<Form&>(*this)), FacilityGridControls(static_cast<Form&>(*this)) {
  SetUpSimpleScreen(*this, 12975, 9390);
  LayOut();
  grid_.WireRowButtons(Command8, Command9, Command10);
  Command21.Click = [this] { Command21_Click(); };
  Command20.Click = [this] { Leave(-1, "Gkaninp"); };
  Command1.Click = [this] { Leave(-1, "FileDialog"); };
  Command4.Click = [this] { Leave(-1, nullptr); };
  FacilityGrid::Hooks hooks;
  hooks.redisplay = [this](Single mode) { Gdisp1(mode); };
  // The intensities are results of the calculation, so they are shown after it, never before.
  hooks.committed = [this] {
    teikeisan();
    ShowIntensities();
  };
  grid_.Wire(hooks);
}

void GteigenryoForm::LayOut() {
  PlaceTable("併用施設による容量計算(貯留施設を併用)", "２．併用施設による容量低減量",
             {{&Label23, "No", false, &Label6, ""},
              {&Label25, "施設名", true, &Label7, "計"},
              {&Label27, "集水面積(ha)", true, &Label8, ""},
              {&Label28, "貯留可能容量  (m  )", true, &Label9, ""},
              {&Label29, "浸透量 (m  /s)", true, &Label31, "加重平均"},
              {&Label30, "浸透強度(mm/hr)", false, &Label10, ""}},
             kWidths, fa, Text, 7485);
  Label29.SetFontSize(7);  // one line in its narrow column, with the blank the raised digit stands in
  vb::PlaceRaised(Label49, "3", Label28, "貯留可能容量  (m");
  vb::PlaceRaised(Label50, "3", Label29, "浸透量 (m");

  PlaceSimpleLabel(Label5, "計算結果", 10080, 1545, 1815, 405);
  Label5.SetAlignment(vbCenter);
  Label5.SetBorderStyle(1);
  PlaceSimpleLabel(Label12, "", 10080, 1920, 1815, 2505);
  Label12.SetBorderStyle(1);
  PlaceSimpleLabel(Label14, "各施設の低減量", 10200, 2160, 1600);
  PlaceSimpleLabel(Label15, "１．貯留分(Vc1)", 10200, 2520, 1600);
  PlaceSimpleLabel(Label18, "", 10320, 2760, 1400);
  PlaceSimpleLabel(Label16, "２．浸透分(Vc2)", 10200, 3120, 1600);
  PlaceSimpleLabel(Label19, "", 10320, 3360, 1400);
  PlaceSimpleLabel(Label17, "３．総低減量(Vc)", 10200, 3720, 1600);
  PlaceSimpleLabel(Label20, "", 10320, 3960, 1400);
  for (Label* l : {&Label18, &Label19, &Label20}) l->SetAlignment(vbRightJustify);
  // Label12 is the bordered box behind these labels, so they are brought to the front to stay
  // readable.
  for (Label* l : {&Label14, &Label15, &Label18, &Label16, &Label19, &Label17, &Label20}) l->ZOrder(0);

  PlaceSimpleLabel(Label2, "３．必要調節容量の概算値", 2040, 5280, 3600);
  const std::tuple<Label*, Label*, Label*, Label*, const char*, Single> volumes[] = {
      {&Label3, &Label21, &Label34, &Label46, "①単独調節容量（Ｖ’）", 5640},
      {&Label4, &Label22, &Label36, &Label47, "②併用施設による総低減容量（Ｖｃ）", 6000},
      {&Label13, &Label24, &Label37, &Label48, "③必要概算容量（Ｖ=Ｖ’－Ｖｃ）", 6360}};
  // Each row gets its caption, an initially empty value, and a unit with a blank after the m, into
  // which the raised 3 is placed.
  for (auto [caption, value, unit, three, text, top] : volumes) {
    PlaceSimpleLabel(*caption, text, 2280, top, 3100);
    PlaceSimpleLabel(*value, "", 5400, top, 1600);
    value->SetAlignment(vbRightJustify);
    PlaceSimpleLabel(*unit, "(m )", 7080, top, 600);
    vb::PlaceRaised(*three, "3", *unit, "(m");
  }
  PlaceFacilityRowButtons(Command8, Command9, Command10, 1920, 1920);
  ui::PlaceNavigationRow(Command1, Command4, Command20, Command21);
}

void GteigenryoForm::Form_Load() {
  grid_.LoadScreen(Command1, Command4, kWidths);
  SetKeyPreview(true);
  // The row buttons act on the cursor row from the start.
  grid_.PlaceCursorAndTabs(Command21, Command20, Command4, Command1);
}

void GteigenryoForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  Gdisp1(1);
}

// Mode 1 takes the held row count as it is; any other mode first counts the rows in the table
// again. The count is clamped before use, so a stored value outside 0 to kSimpleRows cannot lead
// past the table.
void GteigenryoForm::Gdisp1(Single dispn) {
  using model::SimpleCombinedRows;
  if (dispn != 1) SimpleCombinedRows = static_cast<Integer>(CountStorageFacilityRows());
  const long rows = std::clamp<long>(SimpleCombinedRows, 0, model::kSimpleRows);
  grid_.ShowRows(rows);
  if (dispn != 1) return;
  teikeisan();
  ShowIntensities();
  grid_.BlankRowsFrom(rows);
}

void GteigenryoForm::ShowIntensities() {
  const long rows = std::clamp<long>(model::SimpleCombinedRows, 0, model::kSimpleRows);
  // Table rows count from 1 and grid rows from 0, so facility 1 is written to grid row 0. Column 5
  // is the sixth one, the intensity.
  for (long n = 1; n <= rows; ++n) fa.SetTextMatrix(n - 1, 5, FormatNumberPadded(model::SimpleComboIntensity(n), "###0.000"));
}

// Runs the reduction and shows it from the shared results. False means there were no totals and
// the labels stay blank; true may still come with a message, which then appears after the figures
// have been filled in.
bool GteigenryoForm::teikeisan() {
  using namespace model;
  const ComboReduction r = RunCombinedFacilityReduction();
  Label* results[] = {&Label8, &Label9, &Label10, &Label18, &Label19, &Label20, &Label21, &Label22, &Label24};
  // Every run sets every label: a value the run did not reach would be a stale one.
  for (Label* l : results) l->SetCaption("");
  if (!r.HasTotals()) {
    ui::RefuseInput(ComboStopMessage(r.stop, r.row));
    return false;
  }
  const String message = ComboStopMessage(r.stop, r.row);
  // Kind 1 has a storage part only, kind 2 an infiltration part only, and kind 3 both. The label
  // of a part that does not apply stays blank instead of showing 0.
  const bool storage = r.kind == 1 || r.kind == 3, infiltration = r.kind == 2 || r.kind == 3;
  Label8.SetCaption(FormatNumberPadded(SimpleComboAreaTotal, "####0.000"));
  if (storage) Label9.SetCaption(FormatNumberPadded(SimpleComboSum, "#########0.00"));
  Label10.SetCaption(FormatNumberPadded(SimpleComboMeanIntensity, "##0.000"));
  // The same sum as under the grid, but in whole numbers with separators: 1234.6 reads 1234.60
  // there and 1,235 here.
  if (storage) Label18.SetCaption(FormatNumberPadded(SimpleComboSum, "##,###,##0"));
  if (infiltration) Label19.SetCaption(FormatNumberPadded(SimpleComboInfilReduction, "##,###,##0"));
  Label20.SetCaption(FormatNumberPadded(SimpleComboReduction, "##,###,##0"));
  // The clamp keeps the candidate index valid: a choice still at 0 reads candidate 1.
  const long choice = std::clamp<long>(SimpleRecalcValueChoice, 1, kSimpleCandidates);
  Label21.SetCaption(FormatNumberPadded(SimpleCandidateVolume(choice), "##,###,##0"));
  Label22.SetCaption(FormatNumberPadded(SimpleComboReduction, "##,###,##0"));
  Label24.SetCaption(FormatNumberPadded(SimpleComboVolume, "##,###,##0"));
  if (!message.empty()) ui::RefuseInput(message);
  return true;
}

void GteigenryoForm::Command21_Click() {
  grid_.DropRowsBehind();
  // Clears the intensities behind the last facility, so that none remain from a longer table. With
  // 3 facilities, rows 4 to kSimpleRows are set to 0.
  for (long n = model::SimpleCombinedRows + 1; n <= model::kSimpleRows; ++n) model::SimpleComboIntensity(n) = 0;
  // The print options get the reduction of the table as it stands.
  if (!teikeisan()) return;
  Leave(0, "Gatomenu");
}

// Going back or out (-1) first takes over a cell still being edited. The skip flag is true only
// for a named screen other than the file dialog: "Gkaninp" gives true, "FileDialog" and null give
// false. The null test has to come first, since a std::string must not be built from null.
void GteigenryoForm::Leave(Integer leaving, const char* next) {
  if (leaving == -1) grid_.CommitOpenEdit();
  const bool skip = next && std::string(next) != "FileDialog";
  LeaveSimpleScreen(*this, skip, leaving, next);
}

}  // namespace tools
