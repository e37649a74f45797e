/*
 * Gives the runoff control diagram an empty body, drawing nothing.
 */
#include "ui/pond/catchment_services.h"

namespace ui {

void DrawRunoffControlModelDiagram(vb::PictureBox&, vb::Integer, vb::Single, vb::Single, vb::Single) {}

}  // namespace ui
