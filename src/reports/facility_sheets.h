#pragma once
// The sheets of the infiltration facilities: a schematic drawing of the facility with its values
// and the formula block of its design infiltration. Layout 1 is the facility sheet of the design
// report and of the facility screen (an origin x of 0 asks for the blank input form); layout 2 the
// sheet of the unit design infiltration report, read from the unit tables. An origin x of 0 makes
// the sheet place itself and write its origin and character height back.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Where a report puts the next sheet, and what the sheet drawn last leaves for its formula lines.
extern vb::Single SheetOriginX, SheetOriginY;
extern vb::Single SheetSectionRight, SheetSectionBottom;
extern vb::Long SheetExtraHeadOption;

// f: the facility number of the current pond (layout 1) or the facility type of the unit tables
// (layout 2); position: the infiltration position 1-5 of layout 2.
void PrintTrenchSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                      vb::Single& size, vb::Integer f, vb::Integer position);
void PrintInfiltrationPondSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                                vb::Single& size, vb::Integer f);
void PrintRectangularMasuSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                               vb::Single& size, vb::Integer f, vb::Integer position);
void PrintCylindricalMasuSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                               vb::Single& size, vb::Integer f, vb::Integer position);
void PrintLargeInfiltrationFacilitySheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x,
                                         vb::Single& y, vb::Single& size, vb::Integer f, vb::Integer position);
void PrintRectangularMasuBottomSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x,
                                     vb::Single& y, vb::Single& size, vb::Integer f, vb::Integer position);
void PrintCylindricalMasuBottomSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x,
                                     vb::Single& y, vb::Single& size, vb::Integer f, vb::Integer position);
// The permeable pavement of unit type `type` (layout is not read).
void PrintPermeablePavementSection(print::ReportTarget& t, vb::Integer layout, vb::Single s, vb::Single& x,
                                   vb::Single& y, vb::Single& size, vb::Integer type);

// "側面･底面浸透" ... "片側面浸透" by position 1-5; empty outside.
vb::String InfiltrationPositionName(vb::Integer position);

}  // namespace reports
