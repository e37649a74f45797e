#include "platform/forms/progressbar.h"

#include <algorithm>
#include <cmath>

#include <QProgressBar>
#include <QTimer>

#include "platform/runtime/vector_state.h"

namespace vb {

namespace {
ProgressBar::Clock::time_point (*g_now)() = nullptr;
}  // namespace

void ProgressBar::SetClock(Clock::time_point (*now)()) { g_now = now; }

ProgressBar::ProgressBar(Container& container, const String& name) : Control(container, new QProgressBar, name) {
  auto* b = static_cast<QProgressBar*>(Widget());
  b->setTextVisible(false);
  b->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
  Move(0, 0, 3000, 255);
  catchUp_ = new QTimer(b);
  catchUp_->setSingleShot(true);
  catchUp_->setInterval(0);
  QObject::connect(catchUp_, &QTimer::timeout, b, [this] { Apply(); });
  Apply();
}

void ProgressBar::Apply() {
  // The bar counts in thousandths of the range, so that fractional Singles move it smoothly.
  auto* b = static_cast<QProgressBar*>(Widget());
  const double span = static_cast<double>(max_) - min_;
  const int pos = span > 0 ? static_cast<int>(std::lround((value_ - min_) / span * 1000.0)) : 0;
  // The widget would draw itself at once; it is drawn on the loop's next pass or by SetValue.
  b->setUpdatesEnabled(false);
  b->setRange(0, 1000);
  b->setValue(std::clamp(pos, 0, 1000));
  b->setUpdatesEnabled(true);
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
  if (v == value_) return;
  value_ = v;
  QWidget* w = Widget();
  if (!w->isVisible()) {
    Apply();
    return;
  }
  // The event loop shows the value when it next runs; work that keeps it away that long draws.
  const auto now = g_now ? g_now() : Clock::now();
  if (!catchUp_->isActive()) {
    catchUp_->start();
    heldSince_ = now;
  }
  constexpr auto kPause = std::chrono::milliseconds(100);
  if (now - heldSince_ < kPause || now - drawn_ < kPause) return;
  Apply();
  w->repaint();
  drawn_ = now;
  // the calculation that set the value goes on at full speed after the drawing
  ClearUpperVectorHalves();
}

}  // namespace vb
