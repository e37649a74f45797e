#pragma once
// The probability-rainfall result screen's two charts on its picture box, with the captions of the
// three labels beside it: the exceedance chart of RainProbCurrentDuration and the
// intensity-duration curves of RainProbGraphPeriod. Each call clears the box first.
#include "platform/forms/picture_box.h"
#include "print/report_chapters.h"

namespace print {

void DrawExceedanceProbabilityChart(vb::PictureBox& box, ReportCaption& title, ReportCaption& period,
                                    ReportCaption& axis);
void DrawIntensityDurationCurves(vb::PictureBox& box, ReportCaption& title, ReportCaption& period,
                                 ReportCaption& axis);

}  // namespace print
