/*
 * Holds the state that the input screens and the tools they open share; nothing is calculated
 * here. Scalars start at 0, and the arrays are dimensioned during static initialization, so a
 * screen can index them before a check or a sediment calculation has run.
 */
#include "model/screen_state.h"

#include "model/record_io.h"

namespace model {

vb::Integer GridCurrentRow = 0;
vb::Integer SuppressFieldChecks = 0;
vb::Integer DataEditedFlag = 0;
vb::Integer OutletScreenCase = 0;
vb::Integer AreaTotalsValid = 0;
vb::Array<vb::String, 1> CaseIncompleteList = record_io::Dimensioned<vb::String>(5);
vb::Integer OutletSillOrderError = 0;
vb::Integer OutletShapeError = 0;
vb::Integer OutletWidthError = 0;
vb::Integer OutletHeightError = 0;
vb::Integer OutletCoefError = 0;
vb::Integer OutletC2Error = 0;
vb::Integer OutletLengthError = 0;
vb::Integer OutletSlopeError = 0;
vb::String OutletCheckSummary;
vb::Integer ToolCallerCode = 0;
vb::Integer SavedCalcGroupKind = 0;
vb::Integer LevelVolumeToolCall = 0;
// The yearly arrays and the item tables below take their length from one constant, so a year index
// of 1 to 21 fits them all.
vb::Array<vb::Double, 1> SedimentCumVolume = record_io::Dimensioned<vb::Double>(kSedimentCumYears);
vb::Array<vb::Double, 1> SedimentPlannedVolume = record_io::Dimensioned<vb::Double>(kSedimentCumYears);
namespace {
// Items by years, 5 by 21; each call builds a separate array.
vb::Array<vb::Double, 2> SedimentTable() { return Dimensioned<vb::Double>(5, kSedimentCumYears); }
}  // namespace
vb::Array<vb::Double, 2> SedimentItemAnnualVolume = SedimentTable();
vb::Array<vb::Double, 2> SedimentItemCumVolume = SedimentTable();
vb::Array<vb::Double, 2> SedimentItemCumArea = SedimentTable();
vb::Array<vb::Double, 1> SedimentTotalArea = record_io::Dimensioned<vb::Double>(kSedimentCumYears);
vb::Array<vb::Double, 1> SedimentCumArea = record_io::Dimensioned<vb::Double>(kSedimentCumYears);
vb::Double SedimentMaxAnnualVolume = 0;
vb::Single SedimentMaxAnnualYear = 0;
vb::Integer SavedCalcGroupSubKind = 0;
vb::Integer GridValuesEdited = 0;

}  // namespace model
