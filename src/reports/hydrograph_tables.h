#pragma once
// The pieces of the rainfall-runoff chapters: the base tables of a design or recorded rainfall,
// the time series of rainfall and inflows, and the upstream inflow tables.
#include <functional>

#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

struct RainFormula {
  double a, b, n, m;
};
// The intensity formulas of a design rainfall: the first and second of a junction, or the merged one.
struct RainFormulas {
  int merge, junction;
  double unitFactor;
  RainFormula first, second, merged;
};
RainFormulas PondRainFormulas(int s, int c);
RainFormulas RiverRainFormulas(int s, int c);
// Mean intensity of a design rainfall at t minutes; `previous` when no formula applies.
double DesignIntensity(const RainFormulas& f, double t, double previous);
double DesignIntensity(int s, int c, double t, double previous);
// Steps of a design-rainfall table: the rainfall's hours (24 by choice 1, never more than given)
// in steps of its pitch; 0 without a pitch.
int DesignRainSteps(int choice, double hours, double step);
int DesignRainSteps(int s, int c);
// A step of the time series that carries rainfall: a positive multiple of the rain pitch.
bool IsRainRow(double time, double pitch);
// Last index of a recorded-rainfall table: the observed duration in pitches + 2, at least the
// entered rows.
long RecordedRowLimit(double durationMinutes, double pitch, long rows);
long RecordedRowLimit(int s, int c);
long RiverRecordedRowLimit(int s, int c);
// The design-rainfall or recorded table of the current pond (of its river catchment with `river`);
// ends its page.
void PrintBaseHydrographTable(print::ReportTarget& t, bool riverColumn, bool river = false);
// The time-series table of the current pond; `lastTable` when no other table of the chapter follows.
void PrintPondTimeSeriesTable(print::ReportTarget& t, bool riverColumn, long recordedLimit, bool lastTable);
// Ends a time-series table's page, or the chapter after its last table (`last`): the report's very
// last page is only numbered.
void EndTimeSeriesTable(print::ReportTarget& t, bool last);
// The tables of the outflows arriving from each upstream stage.
void PrintUpstreamInflowTables(print::ReportTarget& t, bool endsReport);
// Visits the chapter's pond, or with `network` the ponds of every stage up to it (pondsOf ponds
// of a stage, those `printed`) as the current pond, last true for the last one; restores the pond.
void WalkChapterPonds(bool network, const std::function<int(int)>& pondsOf, const std::function<bool(int, int)>& printed,
                      const std::function<void(int, int, bool)>& visit);
// The heading of a chapter's time-series tables at the top of a page: the title (with the arrival
// time in minutes under the rational formula), the pitch note and the rational formula.
void PrintTimeSeriesHeading(print::ReportTarget& t, vb::String title, double arrivalMinutes);
// "    2段目①(pond.dat)(最終池)" on the next line.
void PrintChapterPondLine(int s, int c);
// The pond's name for the chapter's lines: "2段目③(pond3.dat)".
vb::String HydroPondName(int s, int c);

}  // namespace reports
