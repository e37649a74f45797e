#include "platform/forms/label_metrics.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/forms/qt_support.h"

namespace vb {

Single LabelTextWidth(const Label& label, const String& text) {
  const QFontMetrics fm(static_cast<QLabel*>(label.Widget())->font());
  return static_cast<Single>(label.ContainerOf().PixelsToScaleWidth(fm.horizontalAdvance(Q(text))));
}

}  // namespace vb
