/*
 * Gives the tools' screens a common window, title bar and tab order, and one way of leaving a
 * chain. The window's width and style are set at construction, the edit menu is hidden at load,
 * and the height and centring are set again at each activation.
 */
#include "tools/chain_screen_form.h"

#include "model/model_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/shell_state.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "ui/common/show_screen.h"

namespace tools {

using namespace model;

ChainScreenForm::ChainScreenForm(const char* name, const char* caption, vb::Single clientWidth) : vb::Form(name) {
  SetUpChainWindow(*this, caption, clientWidth);
}

void ChainScreenForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
}

void ChainScreenForm::Form_Activate() { ShowAtChainHeight(*this); }

void SetUpChainWindow(vb::Form& screen, const char* caption, vb::Single clientWidth) {
  // A null caption leaves the title alone, for the screen's load to set.
  if (caption) screen.SetCaption(caption);
  screen.SetBorderStyle(vb::vbFixedSingle);
  screen.SetClientSize(clientWidth, 9300);
}

void ShowAtChainHeight(vb::Form& screen) {
  screen.SetHeight(9720);
  vb::CenterForm(screen);
}

void PlaceTitleBar(vb::Label& title, vb::Single width) {
  title.SetBackColor(vb::RGB(128, 255, 128));
  title.SetFontSize(12);
  title.Move(240, 120, width, 360);
}

void PlaceTwoKinds(vb::Frame& frame, vb::Single top, vb::OptionButton& first, const vb::String& firstCaption,
                   vb::OptionButton& second, const vb::String& secondCaption) {
  const vb::Long cyan = vb::RGB(128, 255, 255);
  frame.SetCaption("計算の種類");
  frame.SetForeColor(vb::RGB(0, 0, 255));
  frame.Move(2400, top, 6000, 1500);
  first.SetCaption(firstCaption);
  first.SetBackColor(cyan);
  first.Move(360, 400, 5280, 360);
  second.SetCaption(secondCaption);
  second.SetBackColor(cyan);
  second.Move(360, 880, 5280, 360);
}

// With {7, 1, -1, true, "Ptaisashurui"}, SkipResultPreview becomes 1 only while CalcContext is 7,
// LeavingByButton becomes -1 in any case, and SkipNextRefresh is set only in design mode 1.
void LeaveChain(vb::Form& screen, const ChainExit& exit) {
  if (exit.skipPreview && CalcContext == exit.menuContext) SkipResultPreview = *exit.skipPreview;
  if (exit.leaving) LeavingByButton = *exit.leaving;
  if (exit.skipRefresh && DesignMode == 1) SkipNextRefresh = 1;
  // The flags are set before this so that code run by the unload already sees them. exit.next is
  // read afterwards, so exit must stay valid across the unload.
  screen.Unload();
  if (!exit.next.empty()) ui::ShowScreen(exit.next);
}

void SetTabOrder(std::initializer_list<vb::Control*> order) {
  vb::Integer i = 0;
  for (vb::Control* c : order) c->SetTabIndex(i++);
}

}  // namespace tools
