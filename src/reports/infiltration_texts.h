#pragma once
// Texts of the infiltration reports the formula sheets use: the α and β correction lines of the
// flagged infiltration faces, and a printer of texts in pieces.
#include "platform/runtime/vb_types.h"

namespace reports {

// The α / β formula lines of the flagged faces, separated by "@".
vb::String BuildInfiltrationAlphaText(vb::Integer shape, vb::Integer mode, vb::Integer faces, vb::Single a, vb::Single b,
                                      vb::Single c, vb::Integer face1, vb::Integer face2, vb::Integer face3,
                                      vb::Integer face4, vb::Integer face5, vb::Integer variant, vb::Integer depthSymbol,
                                      vb::Long pressure);
// Each piece of text between delimiters (at most 20) as rich text at x, the line advancing by
// step before each, at y = top + line × pitch; returns the last line used.
vb::Integer PrintDelimitedTextLines(const vb::String& text, const vb::String& delimiter, vb::Single x, vb::Single top,
                                    vb::Integer line, vb::Single pitch, vb::Integer step, vb::Single size);

}  // namespace reports
