#pragma once
// The navigation buttons at the foot of the full-size screens.
#include "platform/forms/buttons.h"

namespace ui {

// "前画面" and "次画面" as graphical buttons with their hands.
void ShowHandArrows(vb::CommandButton& previous, vb::CommandButton& next);
// "当初", "ﾒﾆｭｰ", "前画面", "次画面" side by side from the left of the foot row, with the hands.
void PlaceNavigationRow(vb::CommandButton& start, vb::CommandButton& menu, vb::CommandButton& previous,
                        vb::CommandButton& next);

}  // namespace ui
