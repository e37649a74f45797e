#pragma once
// What the parts of the probability-rainfall report share: the numbered heading, the end of a part
// (the report's last part leaves no new page) and the blocks placed across a page.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// Page number; unless `part` is the report's last, a new page from line 0.
void EndProbabilityRainPart(print::ReportTarget& t, int part);
// "1." + title on the current line, 4 mm; the line counter is then 1.
void PrintProbabilityRainSectionHeading(const vb::String& title);
// How many blocks as wide as the last one printed fit across the table area, 10 mm apart.
vb::Integer ProbabilityRainBlocksAcross();
// The text right-aligned in a field of `width` bytes; a longer text whole.
vb::String RightAligned(const vb::String& text, long width);

}  // namespace reports
