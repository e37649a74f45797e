#pragma once
// What the screens of the tools' chains share: a fixed window of the tools' height, centred as
// it shows, with its title bar; the way a screen of a chain is left; and, for the screens where
// a kind of calculation is chosen (and the diagram of the simple method's mixed areas), one base
// that also centres the load and hides the edit menu, with the foot row and the frame of two
// kinds.
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/forms/vbforms.h"
#include "ui/common/placed_controls.h"

namespace tools {

class ChainScreenForm : public vb::Form {
 public:
  vb::Menu mnuEdit{*this, "mnuEdit", "編集"};

 protected:
  // Set up by SetUpChainWindow.
  ChainScreenForm(const char* name, const char* caption, vb::Single clientWidth);
  // Built by the screen itself.
  explicit ChainScreenForm(const char* name) : vb::Form(name) {}
  // Centred, with the common icon and the edit menu hidden: the start of each screen's load.
  void Form_Load() override;
  void Form_Activate() override;
};

// A screen where a kind of calculation is chosen: the chain screen with the foot row's four
// buttons, which the screen places after its own controls by a FootPlace member, in its order.
class KindChoiceForm : public ChainScreenForm, public ui::FootButtons {
 protected:
  KindChoiceForm(const char* name, const char* caption, vb::Single clientWidth)
      : ChainScreenForm(name, caption, clientWidth), ui::FootButtons(static_cast<vb::Form&>(*this)) {}

  using FootPlace = ui::PlacedHere;
};

// A fixed-size window clientWidth wide under `caption` (none: the screen's load gives it).
void SetUpChainWindow(vb::Form& screen, const char* caption, vb::Single clientWidth);
// The tools' height, centred: each time a screen of a chain shows.
void ShowAtChainHeight(vb::Form& screen);

// The screen's title bar at its top left, `width` wide, on green.
void PlaceTitleBar(vb::Label& title, vb::Single width);

// The frame "計算の種類" of two kinds, one above the other on the tools' cyan.
void PlaceTwoKinds(vb::Frame& frame, vb::Single top, vb::OptionButton& first, const vb::String& firstCaption,
                   vb::OptionButton& second, const vb::String& secondCaption);

// How a screen of a chain is left, in this order: the single calculations' result preview set
// to be skipped or shown when the chain was opened from their menu, LeavingByButton, the next
// refresh skipped in design mode 1, the screen unloaded and `next` shown (empty: back to what
// opened the chain). Given in that order: {7, 1, -1, true, "Ptaisashurui"}; {} leaves a variable.
struct ChainExit {
  vb::Integer menuContext = 0;             // CalcContext of the single calculations' menu
  std::optional<vb::Integer> skipPreview;  // SkipResultPreview when opened from that menu
  std::optional<vb::Integer> leaving;      // LeavingByButton
  bool skipRefresh = false;                // SkipNextRefresh set in design mode 1
  vb::String next;
};
void LeaveChain(vb::Form& screen, const ChainExit& exit);

// The tab order of the controls, as listed.
void SetTabOrder(std::initializer_list<vb::Control*> order);

}  // namespace tools
