#pragma once
// The four fitted intensity formula types drawn on a picture box at the anchor
// (FormulaAnchorX, FormulaAnchorY), in the box's units (twips on the screens that use them):
// 1 a / (t^n + b), 2 a / (sqrt t + b), 3 a / t^n, 4 a / (t + b). The symbolic form shows the
// letters; the numeric form the formula handed over in RainProbDrawReturnPeriod, RainProbDrawA,
// RainProbDrawB and RainProbDrawExponent. Worked out without a screen; DrawPictureOps shows them.
#include "platform/runtime/vb_types.h"
#include "print/picture_ops.h"

namespace print {

// fontSize is the box's font size in points: the root sign sits by it. A type outside 1-4 draws
// nothing.
PictureOps RainFormulaSymbolicOps(vb::Integer formulaType, double fontSize);
PictureOps RainFormulaNumericOps(vb::Integer formulaType, double fontSize);

// A root sign over the text just printed: a bar of p sixteenths of a character, reaching q
// characters back (125 units a character). The small one is half the size and drawn once.
void AddRootSign(PictureOps& ops, int p, int q, double fontSize);
void AddSmallRootSign(PictureOps& ops, int p, int q, double fontSize);

}  // namespace print
