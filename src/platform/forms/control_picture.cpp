#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace vb {

Picture ControlPicture(const Control& control, double scale) {
  QWidget* w = control.Widget();
  if (w == nullptr) return {};
  w->ensurePolished();
  QImage image = w->grab().toImage();
  if (image.isNull()) return {};
  if (scale > 0 && scale != 1.0)
    image = image.scaled(static_cast<int>(image.width() * scale + 0.5), static_cast<int>(image.height() * scale + 0.5),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return Picture(image);
}

}  // namespace vb
