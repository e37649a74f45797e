/*
 * Draws the small pieces the infiltration facility sheets share and gathers the values a sheet
 * shows. The drawing helpers turn a few coordinates into calls of the print primitives, and some
 * of them pass through shared print state such as PrintText and PrintTextVertical.
 * ResolveSheetFacility reads either the current pond's arrays or the unit tables, and it also sets
 * the shared SheetExtraHeadOption, which therefore belongs to the facility resolved last.
 */
#include "reports/facility_sheet_parts.h"

#include <cmath>

#include "model/infiltration_tables.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/dimension_marks.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "reports/facility_sheets.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

vb::Single SheetOriginX = 0, SheetOriginY = 0;
vb::Single SheetSectionRight = 0, SheetSectionBottom = 0;
vb::Long SheetExtraHeadOption = 1;

vb::String InfiltrationPositionName(vb::Integer position) {
  static const char* const kNames[] = {"側面･底面浸透", "底面浸透", "側面浸透", "片側面･底面浸透", "片側面浸透"};
  return position >= 1 && position <= 5 ? vb::String(kNames[position - 1]) : vb::String();
}

void SheetStones(vb::Single x0, vb::Single y0, int rows, int first, vb::Single dx, vb::Single dy, vb::Single radius, int sx,
                 int sy) {
  // Every row starts at x0 and is one circle shorter than the row before: rows = 3 with first = 4
  // draws 4, 3 and 2 circles. A row beyond `first` draws nothing.
  for (int i = 1; i <= rows; ++i)
    for (int c = 1; c <= first - (i - 1); ++c)
      print::PrintCircleArc(x0 + sx * dx * (c - 1), y0 + sy * dy * (i - 1), radius, 0, 0, PrintPenWidth, 0, 0);
}

void SheetDownArrow(vb::Single x, vb::Single y1, vb::Single y2, vb::Single k) {
  print::PrintLine(x, y1, x, y2, PrintPenWidth, 0, 0);
  print::PrintLine(x, y2, x - k, y2 - 2 * k, PrintPenWidth, 0, 0);
  print::PrintLine(x, y2, x + k, y2 - 2 * k, PrintPenWidth, 0, 0);
}

void SheetSideArrow(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single k, int dir) {
  print::PrintLine(x1, y1, x2, y2, PrintPenWidth, 0, 0);
  // Both head strokes end above the tip, one steep and one nearly level, so the head suits a shaft
  // that slopes downwards.
  print::PrintLine(x2, y2, x2 - dir * 2 * k, y2 - 2 * k, PrintPenWidth, 0, 0);
  print::PrintLine(x2, y2, x2 - dir * 2.5f * k, y2 - 0.5f * k, PrintPenWidth, 0, 0);
}

void SheetLabel(vb::Single x, vb::Single y, const vb::String& text, vb::Single size, vb::Long colour) {
  print::PrintTextAt(x, y, 0, text, 0, size, colour);
}

void SheetRichLabel(vb::Single x, vb::Single y, const vb::String& text, vb::Single size) {
  PrintText = text;
  print::PrintRichTextAt(x, y, 0, PrintText, 0, size, 0);
}

void SheetVerticalDimension(vb::Integer kind, vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2,
                            const vb::String& label, vb::Integer side, vb::Integer below, vb::Single size, vb::Long colour) {
  // The flag is shared by all text printing, so it must go back to 0 or later labels would stand
  // upright too.
  PrintTextVertical = 1;
  print::PrintDimensionLine(kind, x1, y1, x2, y2, label, side, below, size, colour);
  PrintTextVertical = 0;
}

SheetFacility ResolveSheetFacility(bool sheet, vb::Integer f, vb::Integer position) {
  const int s = CurrentStage, c = CurrentColumn;
  SheetFacility out;
  SheetExtraHeadOption = 1;
  // With `sheet` set and f below 1 neither branch runs, which leaves the zeros and position 1 of
  // the blank form.
  if (sheet && f >= 1) {
    out.d = Get(PondPrintOutletHeight, s, c, f, 1);
    out.w = Get(PondPrintOutletWidth, s, c, f, 1);
    out.l = Get(PondPrintOutletC1, s, c, f, 1);
    out.p = static_cast<vb::Integer>(Get(PondOutletInfilFaces, s, c, f, 1));
    out.coef = vb::Format(Get(PondPrintOutletGroundwaterCoef, s, c, f, 1), "0.0##") + "×" +
               vb::Format(Get(PondPrintOutletCloggingCoef, s, c, f, 1), "0.0##");
    SheetExtraHeadOption = Get(PondCalcOutletExtraHead, s, c, f, 1);
  } else if (!sheet) {
    out.p = position;
    out.d = Get(UnitInfilDepth, f, position);
    out.w = Get(UnitInfilWidth, f, position);
    out.l = Get(UnitInfilLength, f, position);
    out.coef = vb::Format(Get(UnitInfilGroundwaterCoef, f, position), "0.000") + "×" +
               vb::Format(Get(UnitInfilCloggingCoef, f, position), "0.000");
  }
  return out;
}

// The extra 0.0001 lifts halves stored slightly low: 1.0005 becomes 1000.5 + 0.5001, floored to
// 1001, so 1.001.
double SheetThousandth(double v) { return std::floor(v * 1000 + 0.5001) / 1000; }

vb::Single BlankFormTextSize(vb::Single k) { return k <= 1 ? 2.0f : (k <= 2 ? 3.0f : 4.0f); }

}  // namespace reports
