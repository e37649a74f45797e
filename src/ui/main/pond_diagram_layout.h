#pragma once
// The rows of a pond-network diagram (the main window's and the print-content screen's): one row
// of ten pond labels per stage with a line from each down to the next row, and the wide label of
// the final pond. The two screens differ only in where the middle and the final labels stand and
// in the final label's caption.
#include <functional>

#include "platform/forms/vbforms.h"

namespace ui {

struct PondDiagramRows {
  std::function<vb::Label*(long stage, long position)> label;  // rows 1-9, positions 1-10
  std::function<vb::Line*(long stage, long position)> line;
  vb::Label* tenthFinal = nullptr;  // the final pond of a ten-stage network
  vb::Single middleLeft = 0;        // left of a plain position-5 label
  vb::Single finalLeft = 0;         // left of the final-pond label
};

// Puts the position-5 labels of rows 1-9 back to plain ones ("5", 255 x 255); then, for stages
// 1-10, shows the labels and lines of the rows above the final one, hides the rest, and makes the
// final row's position 5 the final-pond label (855 x 320, finalCaption), or shows tenthFinal for
// ten stages. Any other stage count changes nothing more.
void LayOutPondDiagram(const PondDiagramRows& rows, long stages, const vb::String& finalCaption);

}  // namespace ui
