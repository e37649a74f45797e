/*
 * Draws the two probability-rainfall charts through one template: a callable builds the drawing
 * operations and the captions, the captions go to the three labels, and the operations are then
 * played on the box.
 */
#include "print/forms/probability_chart_drawings.h"

#include "print/forms/screen_diagrams.h"
#include "print/probability_rain_charts.h"

namespace print {

namespace {

template <typename Ops>
void Draw(vb::PictureBox& box, ReportCaption& title, ReportCaption& period, ReportCaption& axis, Ops ops) {
  ChartCaptions captions;
  // Must run before the captions are read, because it fills them by reference. It also reads the
  // box's scale origin before the drawing can change it.
  const PictureOps drawn = ops(captions);
  title.caption = captions.title;
  period.caption = captions.period;
  axis.caption = captions.axis;
  DrawPictureOps(box, drawn);
  box.Refresh();
}

}  // namespace

void DrawExceedanceProbabilityChart(vb::PictureBox& box, ReportCaption& title, ReportCaption& period,
                                    ReportCaption& axis) {
  Draw(box, title, period, axis,
       [&](ChartCaptions& c) { return ExceedanceProbabilityChartOps(box.ScaleLeft(), box.ScaleTop(), c); });
}

void DrawIntensityDurationCurves(vb::PictureBox& box, ReportCaption& title, ReportCaption& period,
                                 ReportCaption& axis) {
  Draw(box, title, period, axis, [&](ChartCaptions& c) {
    return IntensityDurationCurveOps(box.ScaleLeft(), box.ScaleTop(), 9, c);
  });
}

}  // namespace print
