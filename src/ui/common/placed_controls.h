#pragma once
// Controls that a screen's base declares once and each screen places among its own: a form
// registers its controls as they are constructed, which gives their default tab order and
// z-order, and a base's controls are constructed before any of the screen's.
#include <vector>

#include "platform/forms/vbforms.h"

namespace ui {

// A member of the screen where controls of its base stand among the screen's own: they take this
// member's place in the creation order, in the order given.
struct PlacedHere {
  PlacedHere(vb::Form& form, const std::vector<vb::Control*>& controls) { form.MoveToCreationEnd(controls); }
};

// The foot row's four buttons "当初", "ﾒﾆｭｰ", "前画面" and "次画面", a base of the screens that carry
// them; each screen places them by a PlacedHere in its own order.
class FootButtons {
 public:
  explicit FootButtons(vb::Form& form)
      : Command1(form, "Command1"), Command4(form, "Command4"), Command20(form, "Command20"),
        Command21(form, "Command21") {}

  vb::CommandButton Command1;
  vb::CommandButton Command4;
  vb::CommandButton Command20;
  vb::CommandButton Command21;
};

// The grids' right-button menu "編集", a base of the screens that carry it beside their foot
// buttons; the screen loads its entries into mniED. A menu stands on the menu bar, not among the
// controls, so it needs no PlacedHere.
class GridEditMenu {
 public:
  explicit GridEditMenu(vb::Form& form) : mnuEdit(form, "mnuEdit", "編集") {}

  vb::Menu mnuEdit;
  vb::MenuArray mniED{"mniED"};
};

// The foot buttons of a grid screen and the grid's menu.
class FootButtonsWithEditMenu : public FootButtons, public GridEditMenu {
 public:
  explicit FootButtonsWithEditMenu(vb::Form& form) : FootButtons(form), GridEditMenu(form) {}
};

}  // namespace ui
