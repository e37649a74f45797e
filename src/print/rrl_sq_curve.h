#pragma once
// The S–Q curves of the modified RRL method: S1, S2 and S = S1 + S2 of the current pond's computed
// storage–runoff table against the runoff height Q, with the S and Q grid lines and their numbers,
// in twips of a picture of width w and height h (200 twips margin on every side).
#include "print/picture_ops.h"

namespace print {

// False, with nothing drawn but the clearing, when the table has no range in Q or in S.
bool RrlSqCurves(PictureOps& ops, double w, double h);

}  // namespace print
