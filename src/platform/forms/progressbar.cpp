#include "platform/forms/progressbar.h"

#include <algorithm>
#include <cmath>

#include <QProgressBar>

namespace vb {

ProgressBar::ProgressBar(Container& container, const String& name) : Control(container, new QProgressBar, name) {
  auto* b = static_cast<QProgressBar*>(Widget());
  b->setTextVisible(false);
  b->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
  Move(0, 0, 3000, 255);
  Apply();
}

void ProgressBar::Apply() {
  // The bar counts in thousandths of the range, so that fractional Singles move it smoothly.
  auto* b = static_cast<QProgressBar*>(Widget());
  b->setRange(0, 1000);
  const double span = static_cast<double>(max_) - min_;
  const int pos = span > 0 ? static_cast<int>(std::lround((value_ - min_) / span * 1000.0)) : 0;
  b->setValue(std::clamp(pos, 0, 1000));
}

void ProgressBar::SetMin(Single v) {
  if (!std::isfinite(v) || v >= max_) Raise(380, "Invalid property value");
  min_ = v;
  if (value_ < min_) value_ = min_;
  Apply();
}

void ProgressBar::SetMax(Single v) {
  if (!std::isfinite(v) || v <= min_) Raise(380, "Invalid property value");
  max_ = v;
  if (value_ > max_) value_ = max_;
  Apply();
}

void ProgressBar::SetValue(Single v) {
  if (!std::isfinite(v) || v < min_ || v > max_) Raise(380, "Invalid property value");
  value_ = v;
  Apply();
  if (Widget()->isVisible()) Widget()->repaint();
}

}  // namespace vb
