#include "platform/printer/picture_box_target.h"

#include <QWidget>

namespace printer {

namespace {
constexpr double kPixelsPerMm = 56.7 / 15.0;  // the box's image is 15 twips per pixel
}

PictureBoxTarget::PictureBoxTarget(vb::PictureBox& box)
    : target_(&box.Surface().MutableImage(), kPixelsPerMm, QtFontMetrics::Instance(), false) {
  target_.SetFlushEachOperation(true);
  target_.onDrawn = [&box] { box.Widget()->update(); };
  target_.onClear = [&box] { box.Cls(); };
}

}  // namespace printer
