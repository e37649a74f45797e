#pragma once
// The facility sheets in the form the facility screen's sketch draws: with an x origin of 0 a sheet
// draws the input items of its type (symbols, not values) from its own origin and character height,
// which it writes back into its arguments. Nothing is drawn unless the mode is 1. The infiltration
// facilities' sheets are in facility_sheets.h.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Design report facility sheets.
void PrintTwoHeightOrificeSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                                vb::Single& y, vb::Single& height, vb::Integer& facility);
void PrintRectangularOrificeSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                                  vb::Single& y, vb::Single& height, vb::Integer& facility);
void PrintCircularOrificeSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                               vb::Single& y, vb::Single& height, vb::Integer& facility);
void PrintPumpSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x, vb::Single& y,
                    vb::Single& height, vb::Integer& facility);
// The pump of a two-tank pond; mode is the kind of the inflow tank's first facility (2 draws its
// orifice as a circle) and the sheet is always drawn.
void PrintTwoTankPumpSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x, vb::Single& y,
                           vb::Single& height, vb::Integer& facility);
void PrintPondBottomSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                          vb::Single& y, vb::Single& height, vb::Integer& facility);
void PrintRectangularWeirSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                               vb::Single& y, vb::Single& height, vb::Integer& facility);
void PrintTrapezoidalWeirSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                               vb::Single& y, vb::Single& height, vb::Integer& facility);
void PrintConstantInfiltrationSheet(print::ReportTarget& t, vb::Integer& mode, vb::Single& scale, vb::Single& x,
                                    vb::Single& y, vb::Single& height, vb::Integer& facility);

// The input-items form's common start: origin 5 x scale mm both ways and the character height of the
// scale (2 mm up to 1, 3 up to 2, 4 above), written back; the title at the origin in colour 9.
void PrintInputItemsTitle(vb::Single scale, vb::Single& x, vb::Single& y, vb::Single& height,
                          const vb::String& title);

}  // namespace reports
