#pragma once
// Blocks of the design report that the facility sheets provide: the catchment tables of a pond,
// the river's rainfall conditions, the facility lists and drawings. The conditions
// chapter places them; the state below is shared with them.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Width (whole mm) still free in the current row of side-by-side blocks, and the blocks placed
// since the section started a row sequence.
extern vb::Integer PrintTableBlocksAcross;
extern vb::Integer SideBlockCount;

// The catchment block of the current pond beside or below the previous block.
void PrintWatershedInfiltrationTable(print::ReportTarget& t, vb::Integer& pondCount, vb::Integer& stage,
                                     vb::Integer& tallest);
// Its twin for ponds of facility type 1 or 3 under the guideline infiltration.
void PrintInfiltrationModelTable(print::ReportTarget& t, vb::Integer& pondCount, vb::Integer& stage,
                                 vb::Integer& tallest);
// The rainfall conditions of the river catchment at the discharge point.
void PrintRainfallConditionSheet(print::ReportTarget& t);
// The flow before regulation of a lateral-overflow pond given as a hydrograph.
void PrintChannelInflowDataSection(print::ReportTarget& t);
// The chapter from its "(3)" section on: outlet facilities, infiltration models, peak-cut note
// and the formula sheets.
void PrintConditionsFacilitySections(print::ReportTarget& t, vb::Integer pondKind);

// 1 once a listed outlet uses the Mie-prefecture orifice formula.
extern vb::Integer MieFormulaUsed;
// Block diagram of channel, weir, basin and outlet of a lateral-overflow pond (five lines).
void PrintFacilitySystemDiagram(print::ReportTarget& t);
// Mode 1: the reference drawing of a two-tank pond at (x, y), kind 1 with a flap gate, else a
// pump; the origin comes back moved to the section a-a' and the caller reserves twelve lines.
// Mode 2: the sheet of one facility (kind 1 the inflow-tank orifice, 2 the flap gate, 3 the
// overflow weir; shapes 2 for circles computed as circles) of facility row `row`, case `caseNo`.
void PrintTwoTankPondDrawing(print::ReportTarget& t, vb::Integer mode, vb::Integer kind, vb::Integer inflowShape,
                             vb::Integer gateShape, vb::Single scale, vb::Single& x, vb::Single& y, vb::Single& size,
                             vb::Integer row, vb::Integer caseNo);
// Outlet facility table of the current pond with its notes; sets MieFormulaUsed.
void PrintOutletFacilityList(print::ReportTarget& t);
// The Mie-prefecture orifice formula sheet.
void PrintMieOrificeFormula(print::ReportTarget& t);
// Facility pass over the printed cases and the orifice, infiltration and weir formula sheets.
void PrintFacilityFormulaSheets(print::ReportTarget& t);
// Discharge formulas of the outlets that depend on the river level, the two tanks or the
// lateral-overflow facility, from the current line on.
void PrintOutletDischargeFormulas(print::ReportTarget& t, vb::Integer circularFirst);
// Outlet formulas and coefficients, and the spillway formula.
void PrintOutletAndSpillwayFormulas(print::ReportTarget& t);

}  // namespace reports
