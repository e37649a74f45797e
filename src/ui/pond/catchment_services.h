#pragma once
// The format, alignment, grid-editing and drawing services the catchment screens use. STAND-IN
// until the print core's own versions are on main; the screens call only these names.
#include "platform/forms/vbforms.h"
#include "ui/main/autodesign_panel.h"

namespace ui {

// Pads the box's text on the left with blanks to its MaxLength.
void RightAlignTextBox(vb::TextBox& box);
// The floating cell editor of a grid: opening it with a key code, and its keys.
void ShowGridCellEditor(vb::FlexGrid& grid, vb::TextBox& editor, vb::Integer keyCode);
void GridEditorKeyDown(vb::FlexGrid& grid, vb::TextBox& editor, vb::Integer keyCode);
// The runoff-control model of the facility type on the picture box.
void DrawRunoffControlModelDiagram(vb::PictureBox& picture, vb::Integer facilityType, vb::Single scale,
                                   vb::Single x0, vb::Single y0);

}  // namespace ui
