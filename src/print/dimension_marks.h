#pragma once
// The water-level mark and the dimension line of the facility sheets and section drawings, drawn
// from line strokes and a label on model::PrintTarget (millimetres).
#include <functional>

#include "print/report_chapters.h"

namespace print {

// A rule, an inverted triangle on it and three shortening strokes under it, then the label.
// The target argument is not used: the mark goes to PrintTarget.
void PrintWaterLevelMark(ReportTarget* target, vb::Single x, vb::Single y, const vb::String& label);

// Kind 1: a general dimension line with arrowheads; kind 2: a vertical dimension from the upper
// point y1 to the lower point y2 (too short for its arrows inside: they come from outside). Any
// other kind draws nothing. size is the label's character height (mm), colour its QBColor.
void PrintDimensionLine(vb::Integer kind, vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2,
                        const vb::String& label, vb::Integer sideFlag, vb::Integer belowFlag, vb::Single size,
                        vb::Long colour);
// The strokes of that dimension line without its label; every stroke also goes to `seen` when
// one is given (a drawing that keeps its labels clear of its lines).
using StrokeSink = std::function<void(vb::Single, vb::Single, vb::Single, vb::Single)>;
void PrintDimensionStrokes(vb::Integer kind, vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2,
                           const StrokeSink& seen = nullptr);

}  // namespace print
