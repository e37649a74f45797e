#pragma once
// Scroll bars. Min may exceed Max (the bar then runs the other way). Change runs when the value is set
// in code, after an arrow or track click, and at the end of a thumb drag; Scroll runs while the thumb
// moves. A value outside Min..Max raises error 380.
#include "platform/forms/control.h"

class QScrollBar;

namespace vb {

class ScrollBar : public Control {
 public:
  Integer Min() const { return min_; }
  void SetMin(Integer v);
  Integer Max() const { return max_; }
  void SetMax(Integer v);
  Integer Value() const { return value_; }
  void SetValue(Integer v);
  Integer SmallChange() const { return small_; }
  void SetSmallChange(Integer v);
  Integer LargeChange() const { return large_; }
  void SetLargeChange(Integer v);

  // Moves the bar as the user does (tests): a drag runs Scroll for each step and Change at the end;
  // otherwise one Change, as an arrow or track click does.
  bool UserScroll(Integer value, bool drag = false);

  std::function<void()> Change;
  std::function<void()> Scroll;

 protected:
  ScrollBar(Container& container, const String& name, bool horizontal);

 private:
  QScrollBar* Bar() const;
  void ApplyRange();
  void RangeChanged();
  int ToQt(Integer v) const;
  Integer FromQt(int v) const;
  Integer min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
  bool quiet_ = false;
  Integer valueAtPress_ = 0;
};

class HScrollBar : public ScrollBar {
 public:
  explicit HScrollBar(Container& container, const String& name = {}) : ScrollBar(container, name, true) {}
};

class VScrollBar : public ScrollBar {
 public:
  explicit VScrollBar(Container& container, const String& name = {}) : ScrollBar(container, name, false) {}
};

}  // namespace vb
