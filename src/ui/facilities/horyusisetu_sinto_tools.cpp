// The choices around the facility grid: outlets or none, the facility and section counts, the
// section shown, the facility, type and scale of the sheet, the sheet's settings and the tool
// buttons.
#include <initializer_list>
#include <string>

#include "engine/facility_grid_columns.h"
#include "engine/facility_input_check.h"
#include "engine/outlet_facilities.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/common/screen_types.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;

namespace {

long S() { return CurrentStage; }
long C() { return CurrentColumn; }
const Long kGreen = vb::RGB(0, 255, 0);

}  // namespace

void HoryusisetuSintoForm::FirstSillCell() { fa.Select(engine::kFacilityFirstRow, 1); }

void HoryusisetuSintoForm::WireTools() {
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Option1.MouseUp = [this](Integer, Integer, Single, Single) { Combo3.SetFocus(); };
  Option2.MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };

  Combo3.Click = [this] {
    if (Combo3.ListIndex() < 0) return;
    const Integer count = static_cast<Integer>(Combo3.ListIndex() + 1);
    engine::SetOutletCount(count);
    VScroll1.SetMax(count + 1);
    VScroll1.SetValue(1);
    OutletScreenCase = 1;
    Label7.SetBackColor(kGreen);
    Hyoji(*this, 1);
    FirstSillCell();
  };
  Combo3.KeyPress = SwallowEnter;
  Combo3.LostFocus = [this] { FocusAfterFacilityCount([this] { FirstSillCell(); }, fa, Combo1, Command21); };
  Combo1.Click = [this] {
    if (Combo1.ListIndex() < 0) return;
    PondCaseCount(S(), C()) = static_cast<Integer>(Combo1.ListIndex() + 1);
    OutletScreenCase = 1;
    Label7.SetBackColor(kGreen);
    Hyoji(*this, 1);
    ShowSectionLabels(sectionLabels_, PondCaseCount(S(), C()), LateralLayout());
  };
  EnterMovesFocus(Combo1, fa);
  for (Integer k = 1; k <= 5; ++k) CaseLabel(k)->Click = [this, k] { ChooseSection(k); };

  Command7.Click = [this] { Frame3.SetVisible(true); };
  Command6.Click = [this] { Frame3.SetVisible(false); };
  VScroll1.Change = [this] {
    if (Frame3.Visible()) ChooseSheetFacility();
  };
  Combo2.Click = [this] {
    if (Combo2.ListIndex() < 0) return;
    const bool fromZero = !LateralLayout() && FujiOutletCriterion == 1;
    const Integer position = static_cast<Integer>(Combo2.ListIndex()) + (fromZero ? 0 : 1);
    if (position > 12) return;
    SelectedSheetIndex = static_cast<Single>(position);
    PondOutletType(S(), C(), SelectedFacility, OutletScreenCase) = TypeListCodes[position];
    facolor(*this);
    RowsThenSheet(*this, 2);
  };
  Combo4.Click = [this] {
    if (Combo4.ListIndex() < 0) return;
    const vb::String shown = fa.TextMatrix(SelectedGridRow + 2, engine::kFacilityTypeCol);
    for (Integer p = 0; p <= TypeListLast && p <= 12; ++p) {
      // Positions the layout does not list have no name and match nothing.
      if (!TypeListNames[p].empty() && TypeListNames[p] == shown) {
        SelectedSheetIndex = static_cast<Single>(p);
        break;
      }
    }
    SheetPrintScale = static_cast<Single>(Combo4.ListIndex() + 1);
    Printerprint(*this);
  };
  Combo4.KeyPress = SwallowEnter;
  CopyPage.Click = [this] { Printer1.Action(10); };
  CopyPage.MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };

  vb::OptionButton* faces[5] = {&Option3, &Option4, &Option5, &Option6, &Option7};
  for (int i = 0; i < 5; ++i) {
    faces[i]->Click = [this, i] { PondOutletInfilFaces(S(), C(), SelectedFacility, OutletScreenCase) = i + 1; };
    faces[i]->MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };
  }
  Check1.Click = [this] {
    PondOutletExtraHead(S(), C(), SelectedFacility, OutletScreenCase) = Check1.Value() == vb::vbChecked ? 1 : 2;
  };
  Option31.Click = [this] {
    // shown chosen for a pond whose river forces the conversion: not the data's choice
    if (!PondRiverConvertsCircles(S(), C())) CircularOrifice = 1;
    Label64.SetCaption("堰の流量係数(C2) 　　　　　　              一般にC2=1.8");
  };
  Option32.Click = [this] {
    CircularOrifice = 2;
    Label64.SetCaption("微小ｵﾘﾌｨｽの流量係数(C2)                一般にC2=0.6");
  };
  for (vb::OptionButton* o : {&Option31, &Option32})
    o->MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };

  Command3.Click = [this] { Command3_Click(); };
  Command5.Click = [this] { LeaveForTool(*this, 7, "Ssintoshurui"); };
  Command8.Click = [this] { InsertDelete(*this, 1, 0); };
  Command9.Click = [this] { InsertDelete(*this, 0, 1); };
  Command10.Click = [this] { Command10_Click(); };
}

void HoryusisetuSintoForm::Option1_Click() {
  PondHasOutlets(S(), C()) = 1;
  PondCaseCount(S(), C()) = 1;
  for (vb::Control* shown : std::initializer_list<vb::Control*>{&Label2, &Combo3, &fa, &Command3, &Command8, &Command9,
                                                                 &Command10, &Label43, &Label44})
    shown->SetVisible(true);
  Command5.SetVisible(false);
}

void HoryusisetuSintoForm::Option2_Click() {
  PondHasOutlets(S(), C()) = 2;
  PondCaseCount(S(), C()) = 0;
  for (vb::Control* hidden : std::initializer_list<vb::Control*>{
           &Label2, &Combo3, &fa, &Command3, &Command5, &Command8, &Command9, &Command10, &Label34, &Label36, &Label37,
           &Label43, &Label44, &Command7, &Frame3})
    hidden->SetVisible(false);
}

void HoryusisetuSintoForm::ChooseSection(Integer n) {
  OutletScreenCase = n;
  CaseLabel(n)->SetBackColor(kGreen);
  FirstSillCell();
  fa.SetFocus();
  SelectedGridRow = static_cast<Integer>(fa.Row() - 2);
  SelectedFacility = engine::FacilitySlotOfPosition(SelectedGridRow);
  NOSEIRI(*this, SelectedFacility, OutletScreenCase);
  facolor(*this);
  RowsThenSheet(*this, 1);
  VScroll1.SetValue(SelectedGridRow);
}

void HoryusisetuSintoForm::ChooseSheetFacility() {
  SelectedGridRow = VScroll1.Value();
  SelectedFacility = engine::FacilitySlotOfPosition(SelectedGridRow);
  Label54.SetCaption("No" + std::to_string(SelectedGridRow));
  NOSEIRI(*this, SelectedFacility, OutletScreenCase);
  Printerprint(*this);
  facolor(*this);
}

void HoryusisetuSintoForm::Command3_Click() {
  engine::FillInletToolDefaults();
  LeaveForTool(*this, 4, "Oorfis");
}

void HoryusisetuSintoForm::Command10_Click() {
  fa.Clear();
  engine::ClearFacilityValues();
  for (Long r = engine::kFacilityFirstRow; r < fa.Rows(); ++r)
    fa.SetTextArray(print::GridCellIndex(fa, r, 0), std::to_string(r - 2));
  Midashi(*this);
  FirstSillCell();
  fa.SetFocus();
}

}  // namespace ui
