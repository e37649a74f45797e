#pragma once
// The buttons under an input grid that insert a row, delete a row and clear the values.
#include "platform/forms/buttons.h"
#include "ui/common/navigation_buttons.h"

namespace ui {

// "一行追加", "一行削除" and "数値消去" over a grid, with their tool tips; `twoLines` breaks each
// caption after its first two characters.
void CaptionRowCommands(vb::CommandButton& insert, vb::CommandButton& remove, vb::CommandButton& clear,
                        bool twoLines = false);
// The same, side by side in the row.
void PlaceGridRowButtons(vb::CommandButton& insert, vb::CommandButton& remove, vb::CommandButton& clear,
                         const FootRow& row);

}  // namespace ui
