#pragma once
// The routing results of the pond routed or loaded last, and the per-pond result work file in
// SystemData that keeps them for every calculated pond ("2段目③.$$$").
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Path of the current data file (set by the start screens before the input chain).
extern vb::String DataFileName;

// Result arrays (not per pond): filled by the routing, or by LoadPondResultWorkFile after the
// caller has dimensioned them.
extern vb::Array<vb::Double, 2> RouteStorageSeries;       // (step, case)
extern vb::Array<vb::Double, 2> RouteAreaSeries;          // (step, case)
extern vb::Array<vb::Double, 2> RouteLevelSeries;         // (step, case)
extern vb::Array<vb::Double, 4> RouteTableValues;         // (case, orifice variant, item, row)
extern vb::Array<vb::Double, 2> RouteTableLevelSeries;    // (case, row)
extern vb::Array<vb::Double, 2> RouteTableStorageSeries;  // (case, row)
extern vb::Array<vb::Double, 3> RouteOutflowItems;        // (item, step, case)

// Scalars of the routed pond carried by the work file.
extern vb::Integer NoOrificeOutlets;      // 1 no outlet is an orifice, otherwise 2
extern vb::Integer LevelTablePrintPitch;  // setting: 1 calculation pitch, 2 thinned
extern vb::Single RoutePitchMinutes;      // minutes between two steps of the routed hydrograph
extern vb::Single RainEndMinutes;         // end of the design rainfall in minutes
extern vb::Integer RainStepCount;         // steps covered by the rainfall
extern vb::Double HyetographPeak;         // largest step rainfall
extern vb::Integer ResultOutletCount;     // outlet count of the pond the results belong to
extern vb::Integer GraphHeadroomPercent;  // headroom above the largest flow of the graphs
extern vb::Double GraphMaxFlow;           // flow scale of the hydrograph graphs (m3/s)
// Last step the hydrograph tables and graphs print.
extern vb::Long PrintEndStep;
// Name of the work file last saved or loaded (also scratch text of other procedures).
extern vb::String PondResultWorkFileName;

// Writes the work file of the current pond from the result arrays. Returns false when it could
// not be written (result arrays smaller than the pond's counts, a disk error); the cell then has
// no work file, so no earlier results can stand in for these.
bool SavePondResultWorkFile();
// Reads the work file of the current pond into the result arrays and scalars. The arrays keep
// the bounds the caller gave them and grow to the pond's counts; every element the file does not
// fill is cleared. Returns false, changing nothing but PondResultWorkFileName, when the cell has
// no file or the file does not match the pond's counts or the arrays.
bool LoadPondResultWorkFile();

// Whether the current pond has a work file.
bool PondHasResultWorkFile();

// Deletes the current pond's work file, so that no reader takes results of other inputs for its.
void DiscardPondResultWorkFile();

// Full path of the current pond's work file.
vb::String PondResultWorkFilePath();

}  // namespace model
