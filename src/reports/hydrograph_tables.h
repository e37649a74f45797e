#pragma once
// The pieces of the rainfall-runoff chapters: the base tables of a design or recorded rainfall,
// the time series of rainfall and inflows, and the upstream inflow tables.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Mean intensity of the pond's design rainfall at t minutes; `previous` when no formula applies.
double DesignIntensity(int s, int c, double t, double previous);
// Steps of the design-rainfall table: the rainfall's hours in steps of its pitch; 0 without a pitch.
int DesignRainSteps(int s, int c);
// Last index of the recorded-rainfall table: the observed duration in pitches + 2, at least the
// entered rows.
long RecordedRowLimit(int s, int c);
// The design-rainfall or recorded table of the current pond; ends its page.
void PrintBaseHydrographTable(print::ReportTarget& t, bool riverColumn);
// The time-series table of the current pond; `lastTable` when no other table of the chapter follows.
void PrintPondTimeSeriesTable(print::ReportTarget& t, bool riverColumn, long recordedLimit, bool lastTable);
// The tables of the outflows arriving from each upstream stage.
void PrintUpstreamInflowTables(print::ReportTarget& t, bool endsReport);
// The pond's name for the chapter's lines: "2段目③(pond3.dat)".
vb::String HydroPondName(int s, int c);

}  // namespace reports
