#pragma once
// Resetting parts of the current pond's data (CurrentStage, CurrentColumn) to empty values.
#include <functional>

#include "platform/runtime/vb_types.h"

namespace model {

// kind 1: weir and channel data; 2: saved channel sections; 3: both; 4: also the pond's own data.
// Every kind first makes the river point arrays as wide as the saved channel sections.
void ClearCurrentPondData(vb::Integer& kind);
// kind 2: the river catchment's rainfall only; any other: rainfall, river catchment and section.
void ClearChannelPondData(vb::Integer& kind);

// The data-wide values that a pond body reads besides its pond's arrays (the guideline
// infiltration, the orifice conversion, the rainfall pattern and its factor, the reserved fields,
// the lateral pond's bank, the cut-off multiple and the initial stage count) and the step of the
// hydrograph file read last, as a fresh program holds them: a file that does not carry one reads
// as it does in a fresh program, never with the value of the file opened before.
void ClearDataFileGlobals();
// Everything a data file sets or a calculation reads beside the ponds' arrays, as a fresh program
// holds it, before any file is read, whatever screen reads it: the special criteria (cleared and
// the unset settings given their defaults, as the open command does) and the values of
// ClearDataFileGlobals. A whole file also replaces the step a body without a header would keep,
// the upstream ponds an old body lists and what the project file's trailer carries: the single
// calculations' records and summary, the graph scales and the page numbering.
void StartFromFreshDataValues(bool wholeFile);
// Clears the outlets, level tables and catchment rows of the current pond before a pond body is
// read into it (the project-file reader), and the data-wide values of ClearDataFileGlobals.
void ClearPondForReading();
// Clears every entered value of the current pond for a new input: what ClearPondForReading
// clears, and its identity, step counts, catchment, rainfall, pond body and outlet counts. The
// pond's file name and the special criteria stay.
void ClearPondForNewInput();

// The entered section of every case of outlet slot f: kind, size, coefficients, length, slope,
// infiltration faces and name.
void ClearOutletSections(long s, long c, long f);

// The pond's masu, trench and paving infiltration sums of its catchment rows, and with
// withFacilityCounts their count, length and area totals as well.
void ClearPondFacilitySums(long s, long c, bool withFacilityCounts);

// Program-wide state of the lateral-overflow calculation (pond side, side-weir coefficients,
// convergence tolerances) lives with that calculation; it installs its clearer here so that the
// weir-data clearing resets it too.
std::function<void()>& LateralCalcStateClearer();

}  // namespace model
