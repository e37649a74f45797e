#pragma once
// Pictures of the automatic-calculation panel for the guide: the menu in patterns 1-4 (1-4), the
// allowable-value setting box (5) and the box of the largest pond-volume multiple (6).
#include "platform/forms/vbforms.h"

namespace ui {

void ShowAutoDesignPicture(vb::PictureBox& box, vb::Integer which);

}  // namespace ui
