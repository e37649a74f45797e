#pragma once
// Texts of the infiltration reports that the facility sheets and the conditions chapter share: the
// α (infiltration position) and β (added pressure) formula lines of a facility, a printer of texts
// in "@"-separated lines, and the look-up of a sheeted facility's routing copy.
#include "platform/runtime/vb_types.h"

namespace reports {

// shape: 5 trench, 8 infiltration pond, 10 cylindrical masu, 11 rectangular masu, 12 large facility.
// position 1-5 (side and bottom, bottom, side, one side and bottom, one side) with form 1 letters,
// 2 values, 3 α and β lines, 4 α and β with values; position 6-9 the lists of the positions
// (7 and 9 only those whose flag is 1). plan 1 makes shape 11 a square masu. depthLetter 0/1 "H",
// 2 "D", others keep the last. pressure 1 gives β in h, others "β=1". Empty text when unknown.
vb::String BuildInfiltrationAlphaText(vb::Integer shape, vb::Integer position, vb::Integer form, vb::Single d,
                                      vb::Single w, vb::Single l, vb::Integer face1, vb::Integer face2,
                                      vb::Integer face3, vb::Integer face4, vb::Integer face5, vb::Integer plan,
                                      vb::Integer depthLetter, vb::Long pressure);
// The lines of text between delimiters (at most 20) as rich text at x, the line number advancing
// by step before each, at y = top + line × pitch; returns the last line number. The first doubled
// delimiter counts as one (the caller's text keeps it collapsed). An empty text prints nothing.
vb::Integer PrintDelimitedTextLines(vb::String& text, const vb::String& delimiter, vb::Single x, vb::Single top,
                                    vb::Integer line, vb::Single pitch, vb::Integer step, vb::Single size);
vb::Integer PrintDelimitedTextLines(const vb::String& text, const vb::String& delimiter, vb::Single x, vb::Single top,
                                    vb::Integer line, vb::Single pitch, vb::Integer step, vb::Single size);
// The facility of the routing copy (case 1) that the report copy's facility p stands for: same
// type, dimensions and soil values to the thousandth; 0 when none.
vb::Integer FindMatchingCalcFacility(vb::Integer p);

}  // namespace reports
