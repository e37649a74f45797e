#pragma once
// What the two sediment input screens (yearly removal and work-zone areas) share: the print
// panel and foot row by each screen's places, the design-years and item fields, and the way on.
#include <functional>
#include <utility>

#include "model/model_state.h"
#include "platform/forms/vbforms.h"
#include "tools/ptaisashurui.h"
#include "tools/print_panel_layout.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

// The screen's title and the item count's label and box, at the head of both screens.
template <class F>
void PlaceSedimentHead(F& f, const char* title) {
  f.Label1.SetCaption(title);
  f.Label1.SetBackColor(vb::RGB(128, 255, 128));
  f.Label1.SetFontSize(12);
  f.Label1.Move(240, 120, 5600, 360);
  f.Label2.SetCaption("項目数");
  f.Label2.Move(240, 660, 800, 300);
  f.Text1.Move(1100, 620, 500, 330);
}

// The print panel at the screen's places, with its "計算結果の印刷" label, and the foot row from
// footLeft. The next button keeps its caption: the print choice gives it.
template <class F>
void PlaceSedimentPrintPanel(F& f, vb::Label& printing, const PrintPanelPlaces& at, vb::Single footLeft) {
  PlacePrintPanel(f, printing, at);
  ui::PlaceFootRow(f.Command1, f.Command4, f.Command20, f.Command21, "前画面", nullptr, {footLeft, 8520, 1440, 480, 1560});
  f.Command21.SetStyle(vb::vbButtonGraphical);
}

// The calculate button (the calculation after its checks) and the foot row: next, and the chain's
// ways out (Command1, Command2, Command4, Command20, Command21 of the form).
template <class F>
void WireSedimentButtons(F& f, std::function<bool()> checked, std::function<void()> calculate, std::function<void()> next) {
  f.Command2.Click = [checked, calculate] {
    if (!checked()) return;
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
