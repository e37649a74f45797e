#include "ui/facilities/autodesign_pictures.h"

namespace ui {

// Until the panel can be pictured without running its load, the boxes stay empty.
void ShowAutoDesignPicture(vb::PictureBox& box, vb::Integer) { box.Cls(); }

}  // namespace ui
