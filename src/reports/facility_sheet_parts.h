#pragma once
// Pieces the infiltration facility sheets draw alike: stones, infiltration arrows, labels in the
// sheet's colour and the formula lines placed at y = origin + n·K; with what every sheet draws
// from (the facility tables, the print state, the drawing and text primitives).
#include "model/infiltration_tables.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "platform/runtime/vb_types.h"
#include "print/dimension_marks.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "reports/facility_sheets.h"
#include "reports/infiltration_texts.h"
#include "reports/report_common.h"

namespace reports {

// A sheet's figure through its mask, unpadded.
template <typename T>
vb::String SheetFigure(T v, const char* mask) {
  return vb::Format(v, mask);
}

// A heap of stones: row i (from 1) holds first − (i − 1) circles of `radius`, `dx` apart along
// the row and `dy` between rows, growing from (x0, y0) in the directions sx and sy (±1).
void SheetStones(vb::Single x0, vb::Single y0, int rows, int first, vb::Single dx, vb::Single dy, vb::Single radius, int sx,
                 int sy);
// A downward arrow from y1 to its tip at y2, the head strokes k back up and k to each side.
void SheetDownArrow(vb::Single x, vb::Single y1, vb::Single y2, vb::Single k);
// An arrow out through a side wall from (x1, y1) to its tip (x2, y2); dir +1 right, −1 left.
void SheetSideArrow(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single k, int dir);
// A label of the sheet at (x, y): no width limit, top-left placement.
void SheetLabel(vb::Single x, vb::Single y, const vb::String& text, vb::Single size, vb::Long colour);
void SheetRichLabel(vb::Single x, vb::Single y, const vb::String& text, vb::Single size);
// A dimension line whose label stands upright beside it.
void SheetVerticalDimension(vb::Integer kind, vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2,
                            const vb::String& label, vb::Integer side, vb::Integer below, vb::Single size, vb::Long colour);
// The facility a masu or large-facility sheet draws: depth, width (or diameter), length, the
// infiltration position and the "Cw×Cm" text of the report copy's facility f (layout 1, f ≥ 1),
// of the unit tables at (f, position) (layout 2), or zeros at position 1 (the blank form).
// Sets SheetExtraHeadOption.
struct SheetFacility {
  double d = 0, w = 0, l = 0;
  vb::Integer p = 1;
  vb::String coef;
};
SheetFacility ResolveSheetFacility(bool sheet, vb::Integer f, vb::Integer position);
// Rounded to the thousandth as the square-masu test compares.
double SheetThousandth(double v);
// The blank form's character height by scale: 2 mm up to 1, 3 mm up to 2, 4 mm beyond.
vb::Single BlankFormTextSize(vb::Single k);

}  // namespace reports
