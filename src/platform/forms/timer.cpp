/*
 * Runs TimerEvent at an interval through a QTimer, with a hidden widget standing in as the
 * control.
 */
#include "platform/forms/timer.h"

#include <QTimer>
#include <QWidget>

#include "platform/forms/form.h"

namespace vb {

Timer::Timer(Container& container, const String& name) : Control(container, new QWidget, name), timer_(new QTimer) {
  Widget()->hide();
  Widget()->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
  Control::SetVisible(false);
  QObject::connect(timer_, &QTimer::timeout, Widget(), [this] { detail::GuardFromEventLoop([&] { Tick(); }); });
}

// The QTimer has no parent, so it is deleted here.
Timer::~Timer() { delete timer_; }

void Timer::SetInterval(Long ms) {
  if (ms < 0 || ms > 65535) Raise(380, "Invalid property value");
  interval_ = ms;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  // Only the flag: the hidden widget stays as it is.
  Control::SetEnabled(enabled);
  Restart();
}

// Stopping first makes each change of interval or Enabled begin a full new interval.
void Timer::Restart() {
  timer_->stop();
  if (Enabled() && interval_ > 0) timer_->start(static_cast<int>(interval_));
}

void Timer::Tick() {
  // Ticks are dropped while the form is not loaded.
  if (!Enabled() || !Parent().Loaded()) return;
  Fire(TimerEvent);
}

}  // namespace vb
