// Blocks of the facility sheets not built yet: each prints nothing. Building one deletes it here.
#include "reports/design_sheets.h"
#include "reports/formula_sheets.h"
#include "reports/infiltration_texts.h"
#include "reports/outlet_sheets.h"

namespace reports {

// The infiltration facilities' input sheets come with the infiltration reports.
void PrintTrenchSheet(print::ReportTarget&, vb::Integer&, vb::Single&, vb::Single&, vb::Single&, vb::Single&, vb::Integer&,
                      vb::Integer) {}
void PrintCylindricalMasuSheet(print::ReportTarget&, vb::Integer&, vb::Single&, vb::Single&, vb::Single&, vb::Single&,
                               vb::Integer&, vb::Integer) {}
void PrintRectangularMasuSheet(print::ReportTarget&, vb::Integer&, vb::Single&, vb::Single&, vb::Single&, vb::Single&,
                               vb::Integer&, vb::Integer) {}
void PrintLargeInfiltrationFacilitySheet(print::ReportTarget&, vb::Integer&, vb::Single&, vb::Single&, vb::Single&,
                                         vb::Single&, vb::Integer&, vb::Integer) {}
void PrintInfiltrationPondSheet(print::ReportTarget&, vb::Integer&, vb::Single&, vb::Single&, vb::Single&, vb::Single&,
                                vb::Integer&) {}
vb::String BuildInfiltrationAlphaText(vb::Integer, vb::Integer, vb::Integer, vb::Single, vb::Single, vb::Single,
                                      vb::Integer, vb::Integer, vb::Integer, vb::Integer, vb::Integer, vb::Integer,
                                      vb::Integer, vb::Long) {
  return vb::String();
}

}  // namespace reports
