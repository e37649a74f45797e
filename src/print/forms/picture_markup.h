#pragma once
// The percent-code texts of the screen diagrams, printed on a picture box.
#include "platform/forms/picture_box.h"
#include "print/print_text.h"

namespace print {

void PrintMarkupText(vb::PictureBox& box, vb::String& text);

}  // namespace print
