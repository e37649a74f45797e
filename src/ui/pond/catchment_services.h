#pragma once
// The format, alignment, grid-editing and drawing services the catchment screens use.
#include "model/number_format.h"
#include "platform/forms/vbforms.h"
#include "print/forms/entry_field.h"
#include "print/forms/grid_cell_editor.h"
#include "print/forms/screen_diagrams.h"

namespace ui {

using model::FormatNumberPadded;
using print::DrawRunoffControlModelDiagram;
using print::GridCellIndex;
using print::RightAlignTextBox;

}  // namespace ui
