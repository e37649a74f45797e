#pragma once
// State the input screens share: the grid row the row commands act on, the silenced field checks
// after a whole-input message, the case shown on the facility screens and the hand-over between
// an input screen and a single-calculation tool it opened.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Table row (1-based, below the headings) of the cursor of the current input grid; insert and
// delete act on it. Every grid screen sets it from its own grid when it loads.
extern vb::Integer GridCurrentRow;
// 1 while the lost-focus checks of a screen are silenced after a message of its whole-input check.
extern vb::Integer SuppressFieldChecks;
// Set by the hydrograph grids when values were cleared or rows inserted or deleted.
extern vb::Integer DataEditedFlag;
// Assumed outlet section (1-5) shown and edited on the facility screens.
extern vb::Integer OutletScreenCase;
// 1 when the totals of the current catchment table were computed and its total area is not 0.
extern vb::Integer AreaTotalsValid;
// Incomplete facilities of each assumed section (1 To 5) found by the last whole-input check.
extern vb::Array<vb::String, 1> CaseIncompleteList;
// 1 when the last whole-input check of a facility screen found the sills out of order.
extern vb::Integer OutletSillOrderError;
// The other field flags of that check: shape, width, height, C1/Qo, C2/a, length, slope column.
extern vb::Integer OutletShapeError;
extern vb::Integer OutletWidthError;
extern vb::Integer OutletHeightError;
extern vb::Integer OutletCoefError;
extern vb::Integer OutletC2Error;
extern vb::Integer OutletLengthError;
extern vb::Integer OutletSlopeError;
// Cases with marks, as the facility screen's check summarises them.
extern vb::String OutletCheckSummary;
// The input-screen button that opened a single-calculation tool (3, 4, 5, 7, 9, 61, 62; 0 none), so
// that the tool returns there, and the calculation group the tool replaced.
extern vb::Integer ToolCallerCode;
extern vb::Integer SavedCalcGroupKind;
// 9 while the simple-method screens work for the level-area-volume screen.
extern vb::Integer LevelVolumeToolCall;
// Last planned-sediment result the level-area-volume screen takes over: the cumulative volume at
// the end of each year (1 To 21) of the work-area method, and entry 1 the planned volume of the
// yearly-removal method.
inline constexpr long kSedimentCumYears = 21;
extern vb::Array<vb::Double, 1> SedimentCumVolume;
extern vb::Array<vb::Double, 1> SedimentPlannedVolume;
// The rest of the planned-sediment results (items 1 To 5, years 1 To 21): per item the annual
// volume (entry 1 the design deposit of the yearly-removal method), the cumulative volume and
// the cumulative opened area; per year the opened area summed over the items (entry 1 the total
// catchment area of the yearly-removal method) and its cumulative value; the largest annual
// total and its year.
extern vb::Array<vb::Double, 2> SedimentItemAnnualVolume;
extern vb::Array<vb::Double, 2> SedimentItemCumVolume;
extern vb::Array<vb::Double, 2> SedimentItemCumArea;
extern vb::Array<vb::Double, 1> SedimentTotalArea;
extern vb::Array<vb::Double, 1> SedimentCumArea;
extern vb::Double SedimentMaxAnnualVolume;
extern vb::Single SedimentMaxAnnualYear;
extern vb::Integer SavedCalcGroupSubKind;
// 1 after a screen cleared a grid or inserted or deleted one of its rows.
extern vb::Integer GridValuesEdited;

}  // namespace model
