/*
 * Draws rainfall formulas and root signs on a picture box in two steps: a list of picture
 * operations is built for the box's font size, then DrawPictureOps carries it out on the box.
 */
#include "print/forms/formula_drawings.h"

#include "print/forms/screen_diagrams.h"
#include "print/rain_formula_drawings.h"

namespace print {

// The font size is read at the call, so the box's font must be set beforehand.
void DrawRainFormulaSymbolic(vb::PictureBox& box, vb::Integer formulaType) {
  DrawPictureOps(box, RainFormulaSymbolicOps(formulaType, box.FontSize()));
}

void DrawRainFormulaNumeric(vb::PictureBox& box, vb::Integer formulaType) {
  DrawPictureOps(box, RainFormulaNumericOps(formulaType, box.FontSize()));
}

// These eight only fix the formula code, 1 to 4, for the two general functions above.
void DrawKimijimaFormulaSymbolic(vb::PictureBox& box) { DrawRainFormulaSymbolic(box, 1); }
void DrawIshiguroFormulaSymbolic(vb::PictureBox& box) { DrawRainFormulaSymbolic(box, 2); }
void DrawShermanFormulaSymbolic(vb::PictureBox& box) { DrawRainFormulaSymbolic(box, 3); }
void DrawTalbotFormulaSymbolic(vb::PictureBox& box) { DrawRainFormulaSymbolic(box, 4); }
void DrawKimijimaFormulaNumeric(vb::PictureBox& box) { DrawRainFormulaNumeric(box, 1); }
void DrawIshiguroFormulaNumeric(vb::PictureBox& box) { DrawRainFormulaNumeric(box, 2); }
void DrawShermanFormulaNumeric(vb::PictureBox& box) { DrawRainFormulaNumeric(box, 3); }
void DrawTalbotFormulaNumeric(vb::PictureBox& box) { DrawRainFormulaNumeric(box, 4); }

// The list holds the sign alone, so the text under it must already be printed; p = 24 gives a bar
// one and a half characters long.
void DrawRootSign(int p, int q, vb::PictureBox& box) {
  PictureOps ops;
  AddRootSign(ops, p, q, box.FontSize());
  DrawPictureOps(box, ops);
}

void DrawSmallRootSign(int p, int q, vb::PictureBox& box) {
  PictureOps ops;
  AddSmallRootSign(ops, p, q, box.FontSize());
  DrawPictureOps(box, ops);
}

}  // namespace print
