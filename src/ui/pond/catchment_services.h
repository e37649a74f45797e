#pragma once
// The format, alignment, grid-editing and drawing services the catchment screens use.
#include "model/number_format.h"
#include "platform/forms/vbforms.h"
#include "print/forms/entry_field.h"
#include "print/forms/grid_cell_editor.h"

namespace ui {

using model::FormatNumberPadded;
using print::GridCellIndex;
using print::RightAlignTextBox;

// STAND-IN until the print core's drawing of the runoff-control model is on main: draws nothing.
void DrawRunoffControlModelDiagram(vb::PictureBox& picture, vb::Integer facilityType, vb::Single scale,
                                   vb::Single x0, vb::Single y0);

}  // namespace ui
