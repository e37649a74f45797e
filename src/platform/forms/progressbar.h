#pragma once
// A progress bar. A new Value shows when the event loop next runs. Long calculations do not return
// to it: once a value has waited 100 ms the bar draws at once, and then at most every 100 ms (a
// calculation sets it thousands of times a second, and each draw also draws whatever else of the
// window changed). A value outside Min..Max raises error 380.
#include <chrono>

#include "platform/forms/control.h"

class QTimer;

namespace vb {

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Container& container, const String& name = {});

  Single Min() const { return min_; }
  void SetMin(Single v);
  Single Max() const { return max_; }
  void SetMax(Single v);
  Single Value() const { return value_; }
  void SetValue(Single v);

  bool CanTakeFocus() const override { return false; }

  // The clock the pauses between draws are measured by (a test gives one of its own; null: the
  // steady clock).
  using Clock = std::chrono::steady_clock;
  static void SetClock(Clock::time_point (*now)());

 private:
  void Apply();
  Single min_ = 0, max_ = 100, value_ = 0;
  Clock::time_point drawn_{}, heldSince_{};
  QTimer* catchUp_;  // shows the value once the event loop runs
};

}  // namespace vb
