#pragma once
// A progress bar. Long calculations do not return to the event loop, so setting Value repaints the
// bar at once. A value outside Min..Max raises error 380.
#include "platform/forms/control.h"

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

 private:
  void Apply();
  Single min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace vb
