#pragma once
// What the sections of the conditions chapter share: the line helpers, the added-pressure table
// of the facility pass and the rainfall section.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Added pressure of the printed facilities by outlet type (1-12) and entry (1-10).
extern vb::Array<vb::Long, 2> PrintAddedPressureTable;
// 1 when a printed case has an infiltration or pump outlet, else 2.
extern vb::Integer InfiltrationOrPumpOutletFlag;

// A text at the left margin on the current line.
void ConditionsLine(const vb::String& text, vb::Single size);
// A new page when `need` lines do not fit; the page goes on at line `restart`.
void ReserveLines(print::ReportTarget& t, int need, vb::Single restart);
// "(2)降雨条件": waveform, duration, intensity formulas and inflow formula.
void PrintRainfallConditions(print::ReportTarget& t);

}  // namespace reports
