#pragma once
// What the two sediment input screens (yearly removal and work-zone areas) share: the head of
// the screen, the print panel and foot row by each screen's places, the design-years and item
// fields, and the way on.
#include <functional>
#include <utility>

#include "model/model_state.h"
#include "platform/forms/vbforms.h"
#include "tools/ptaisashurui.h"
#include "tools/print_panel_form.h"
#include "tools/print_panel_layout.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

// The head both input screens open with: the title, the item count, the years field and the
// units caption with the raised 3 of m3, and the corner and heads of the four item columns.
// Declared before the screens' own controls, so those follow in the screens' tab and z order.
// Their print panel with its page boxes, and the foot row, the screens place by a TailPlace.
class SedimentInputForm : public UsualNamesPrintPanelForm, public ui::FootButtons {
 public:
  vb::Label Label1{*this, "Label1"};
  vb::Label Label2{*this, "Label2"};
  vb::TextBox Text1{*this, "Text1"};
  vb::Label Label5{*this, "Label5"};
  vb::TextBox Text2{*this, "Text2"};
  vb::Label Label4{*this, "Label4"};
  vb::Label Label60{*this, "Label60"};
  vb::Label Label23{*this, "Label23"};
  vb::Label Label25{*this, "Label25"};
  vb::Label Label27{*this, "Label27"};
  vb::Label Label28{*this, "Label28"};
  vb::Label Label29{*this, "Label29"};
  vb::TextBox Text7{Frame15, "Text7"};
  vb::TextBox Text8{Frame14, "Text8"};
  vb::OptionButton& Option1 = printOn;
  vb::OptionButton& Option2 = printOff;
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

 protected:
  // The screen's caption and width, its title and the item count's label and box; `names`, those
  // the screen gives its print panel.
  SedimentInputForm(const char* name, const char* title, vb::Single clientWidth, const PrintPanelNames& names);
  // An item count the screen cannot take, found while loading, is refused once it shows.
  void Form_Activate() override;
  // The years field's caption, `captionWidth` wide, and its box right of it.
  void PlaceYears(const char* caption, vb::Single captionWidth);
  // The heads "項目１" ... "項目４", side by side from left.
  void PlaceItemHeads(vb::Single left, vb::Single top, vb::Single width, vb::Single height);
  // Label4's units and the raised 3 of its m3.
  void ShowUnitsCaption();
  // The item count and the screen's years, each box as long as its numbers.
  void ShowHeadFields(vb::Integer years);

  // A member of the screen after its own controls: its "計算結果の印刷" label `printing`, the
  // print panel with Text7 and Text8, then the foot row.
  struct TailPlace : PanelPlace {
    TailPlace(SedimentInputForm& f, vb::Label& printing)
        : PanelPlace(f, f.Text7, f.Text8, {&printing}, {&f.Command1, &f.Command4, &f.Command20, &f.Command21}) {}
  };

  bool refuseCountOnShow_ = false;
};

// The print panel at the screen's places, with its "計算結果の印刷" label, and the foot row from
// footLeft. The next button keeps its caption: the print choice gives it.
template <class F>
void PlaceSedimentPrintPanel(F& f, vb::Label& printing, const PrintPanelPlaces& at, vb::Single footLeft) {
  PlacePrintPanel(f, printing, at);
  ui::PlaceFootRow(f.Command1, f.Command4, f.Command20, f.Command21, "前画面", nullptr, {footLeft, 8520, 1440, 480, 1560});
  f.Command21.SetStyle(vb::vbButtonGraphical);
}

// The calculate button (the calculation after its checks; a refused check clears the results
// with `refused`) and the foot row: next, and the chain's ways out (Command1, Command2, Command4,
// Command20, Command21 of the form).
template <class F>
void WireSedimentButtons(F& f, std::function<bool()> checked, std::function<void()> calculate, std::function<void()> next,
                         std::function<void()> refused) {
  f.Command2.Click = [checked, calculate, refused] {
    if (!checked()) {
      refused();
      return;
    }
    model::CalcExecuted = 1;
    calculate();
  };
  f.Command21.Click = std::move(next);
  f.Command20.Click = [&f] { LeaveSedimentChainBack(f); };
  f.Command4.Click = [&f] { LeaveSedimentChainToMenu(f); };
  f.Command1.Click = [&f] { LeaveSedimentChainToStart(f); };
}

// A years field of 1 to 50 ("##0", whole): Enter with an accepted count moves on to next.
void WireSedimentYearsField(vb::TextBox& box, vb::Integer& years, const char* subject, vb::Control& next);
// The name and unit-volume rows of the four items: Enter moves along the used items, from the
// last name to the first volume and from the last volume to afterVolumes.
void WireSedimentItemFields(vb::ControlArray<vb::TextBox>& names, vb::ControlArray<vb::TextBox>& volumes,
                            std::function<void()> afterVolumes);

// The way on from an input screen: the calculation first when the result is not current, then
// back to the facility (through the printer when `print`) or on to the file output (after the
// printer when `print`).
void LeaveSedimentInput(vb::Form& screen, const std::function<void()>& calculate, bool print);

}  // namespace tools
