#pragma once
// The input sheets of the outlet facilities: a section of the pond with the facility, its items
// and its discharge formula. With X = 0 a sheet is drawn for the facility input screen (origin,
// text height and item colour follow the scale, items are named); otherwise for the report at
// (X, Y) with the stored values of facility N of the current pond.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

#define OUTLET_SHEET_ARGS                                                                                            \
  print::ReportTarget &t, vb::Integer &drawFlag, vb::Single &scale, vb::Single &x, vb::Single &y, vb::Single &height, \
      vb::Integer &facility

void PrintTrapezoidalWeirSheet(OUTLET_SHEET_ARGS);
void PrintRectangularWeirSheet(OUTLET_SHEET_ARGS);
void PrintPondBottomSheet(OUTLET_SHEET_ARGS);
void PrintPumpSheet(OUTLET_SHEET_ARGS);
// drawFlag is the kind of the inflow tank's first facility: 2 draws its orifice as a circle.
void PrintTwoTankPumpSheet(OUTLET_SHEET_ARGS);
void PrintCircularOrificeSheet(OUTLET_SHEET_ARGS);
void PrintRectangularOrificeSheet(OUTLET_SHEET_ARGS);
void PrintTwoHeightOrificeSheet(OUTLET_SHEET_ARGS);
void PrintConstantInfiltrationSheet(OUTLET_SHEET_ARGS);

// The infiltration facilities' sheets (the eighth argument is 0 from the dispatcher).
void PrintTrenchSheet(OUTLET_SHEET_ARGS, vb::Integer extra);
void PrintCylindricalMasuSheet(OUTLET_SHEET_ARGS, vb::Integer extra);
void PrintRectangularMasuSheet(OUTLET_SHEET_ARGS, vb::Integer extra);
void PrintLargeInfiltrationFacilitySheet(OUTLET_SHEET_ARGS, vb::Integer extra);
void PrintInfiltrationPondSheet(OUTLET_SHEET_ARGS);

#undef OUTLET_SHEET_ARGS

}  // namespace reports
