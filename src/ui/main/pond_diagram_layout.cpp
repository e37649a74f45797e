/*
 * Resets every row before applying the current stage count, so that a label widened for an earlier
 * final stage does not stay wide.
 */
#include "ui/main/pond_diagram_layout.h"

namespace ui {

void LayOutPondDiagram(const PondDiagramRows& rows, long stages, const vb::String& finalCaption) {
  for (long k = 1; k <= 9; ++k) {
    vb::Label& l = *rows.label(k, 5);
    l.Move(rows.middleLeft, l.Top(), 255, 255);
    l.SetCaption("5");
  }
  if (stages < 1 || stages > 10) return;
  for (long k = 1; k <= 9; ++k)
    for (long p = 1; p <= 10; ++p) {
      // With 4 stages, rows 1-3 show whole; row 4 is hidden here and its position 5 is shown again
      // below.
      const bool on = stages == 10 || k < stages;
      rows.label(k, p)->SetVisible(on);
      rows.line(k, p)->SetVisible(on);
    }
  rows.tenthFinal->SetVisible(stages == 10);
  if (stages <= 9) {
    vb::Label& f = *rows.label(stages, 5);
    f.SetVisible(true);
    f.Move(rows.finalLeft, f.Top(), 855, 320);
    f.SetCaption(finalCaption);
  }
}

}  // namespace ui
