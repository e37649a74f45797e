#pragma once
// The formula sheets closing the conditions chapter: which facility kinds the printed cases use
// (the facility pass), the added-pressure choice of an infiltration kind, and the sheets.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Kinds met by the last facility pass; faces by the faces code (1-5 trench, 1-3 the others).
struct FacilityKindRecords {
  bool rectangularOrifice = false, circularOrifice = false;
  bool trench = false, trenchFaces[6] = {};
  bool infiltrationPond = false;
  bool cylindricalMasu = false, cylindricalFaces[4] = {};
  bool rectangularMasu = false, squareMasu = false, oblongMasu = false, rectangularFaces[4] = {};
  bool largeFacility = false, largeFaces[4] = {};
  bool overflowWeir = false;
};
extern FacilityKindRecords PrintedFacilityKinds;

// Walks the facilities of the printed cases of the current pond: the kinds and the
// added-pressure entries of the infiltration facilities.
void RecordPrintedFacilityKinds();

// The added-pressure choice handed to the β texts: 1 considered, 2 not.
extern vb::Long PrintAddedPressureCode;
// The first stored choice of 1 or 2 of an infiltration kind (type code); none stored: 2.
void SelectAddedPressureCode(int type);

// A sheet of n lines starts on a new page when it does not fit; its title, after eight blanks, two
// lines down (rich: with raised exponents and units).
void StartFormulaSheet(print::ReportTarget& t, int n, const vb::String& title, bool rich = false);

// The infiltration sheets: trench, infiltration pond, masu and large facility.
void PrintInfiltrationFormulaSheets(print::ReportTarget& t);
// The overflow weir of a two-tank pond's inflow tank with the trapezoidal-weir coefficients.
void PrintOverflowWeirSheet(print::ReportTarget& t);

}  // namespace reports
