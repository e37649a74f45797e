#pragma once
// The navigation buttons at the foot of the screens.
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"

namespace ui {

// "前画面" and "次画面" as graphical buttons with their hands.
void ShowHandArrows(vb::CommandButton& previous, vb::CommandButton& next);
// Where a foot row stands: its first button's left, the row's top, each button's size and the
// distance from one button's left to the next.
struct FootRow {
  vb::Single left, top, width, height, pitch;
};
// "当初", "ﾒﾆｭｰ" and the captions of previous and next side by side in the row (a null caption
// keeps the button's own).
void PlaceFootRow(vb::CommandButton& start, vb::CommandButton& menu, vb::CommandButton& previous,
                  vb::CommandButton& next, const char* previousCaption, const char* nextCaption, const FootRow& row);
// "当初", "ﾒﾆｭｰ", "前画面", "次画面" side by side from the left of the full-size screens' foot row,
// with the hands.
void PlaceNavigationRow(vb::CommandButton& start, vb::CommandButton& menu, vb::CommandButton& previous,
                        vb::CommandButton& next);

// "閉じる" of the guide windows, which closes the window.
void PlaceCloseButton(vb::Form& window, vb::CommandButton& close, vb::Single left, vb::Single top);

}  // namespace ui
