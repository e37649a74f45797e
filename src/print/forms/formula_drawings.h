#pragma once
// The fitted intensity formulas drawn on a picture box at (FormulaAnchorX, FormulaAnchorY) in the
// box's current font: the symbolic forms on the probability-rainfall screens, the numeric form of
// the adopted formula on the single-calculations menu. The caller sets the anchor and clears the box.
#include "platform/forms/picture_box.h"

namespace print {

void DrawKimijimaFormulaSymbolic(vb::PictureBox& box);
void DrawIshiguroFormulaSymbolic(vb::PictureBox& box);
void DrawShermanFormulaSymbolic(vb::PictureBox& box);
void DrawTalbotFormulaSymbolic(vb::PictureBox& box);
void DrawKimijimaFormulaNumeric(vb::PictureBox& box);
void DrawIshiguroFormulaNumeric(vb::PictureBox& box);
void DrawShermanFormulaNumeric(vb::PictureBox& box);
void DrawTalbotFormulaNumeric(vb::PictureBox& box);
// By RainProbFormulaKind's codes 1-4; any other draws nothing.
void DrawRainFormulaSymbolic(vb::PictureBox& box, vb::Integer formulaType);
void DrawRainFormulaNumeric(vb::PictureBox& box, vb::Integer formulaType);

// A root sign over the text just printed on the box (bar p sixteenths of a character, q
// characters back).
void DrawRootSign(int p, int q, vb::PictureBox& box);
void DrawSmallRootSign(int p, int q, vb::PictureBox& box);

}  // namespace print
