/*
 * Keeps Min, Max and Value on the control and mirrors them onto a Qt scroll bar. User input
 * arrives as Qt signals, which store the new value and then fire Scroll or Change. Values set in
 * code go the other way and fire Change directly. While code writes to the Qt bar, a shared quiet
 * flag mutes the signal handlers, so one change isn't reported twice.
 */
#include "platform/forms/scrollbar.h"

#include <QScrollBar>

namespace vb {

ScrollBar::ScrollBar(Container& container, const String& name, bool horizontal)
    : Control(container, new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical), name) {
  auto* b = Bar();
  b->setFocusPolicy(Qt::StrongFocus);
  if (horizontal)
    Move(0, 0, 2000, 255);
  else
    Move(0, 0, 255, 2000);
  ApplyRange();
  QObject::connect(b, &QScrollBar::valueChanged, b, [this](int v) {
    if (quiet_) return;
    detail::GuardFromEventLoop([&] {
      value_ = FromQt(v);
      if (Bar()->isSliderDown())
        Fire(Scroll);
      else
        Fire(Change);
    });
  });
  QObject::connect(b, &QScrollBar::sliderPressed, b, [this] { valueAtPress_ = value_; });
  QObject::connect(b, &QScrollBar::sliderReleased, b, [this] {
    if (quiet_) return;
    detail::GuardFromEventLoop([&] {
      // A thumb dragged from 10 to 40 and back to 10 has fired Scroll on the way but ends without
      // Change.
      if (value_ != valueAtPress_) Fire(Change);
    });
  });
}

QScrollBar* ScrollBar::Bar() const { return static_cast<QScrollBar*>(Widget()); }

// With Min above Max the Qt range runs from Max to Min and the bar is drawn inverted.
int ScrollBar::ToQt(Integer v) const { return min_ <= max_ ? v : min_ + max_ - v; }
Integer ScrollBar::FromQt(int v) const { return static_cast<Integer>(min_ <= max_ ? v : min_ + max_ - v); }

void ScrollBar::ApplyRange() {
  quiet_ = true;
  auto* b = Bar();
  b->setRange(std::min(min_, max_), std::max(min_, max_));
  b->setInvertedAppearance(min_ > max_);
  b->setInvertedControls(min_ > max_);
  b->setSingleStep(small_);
  b->setPageStep(large_);
  // Must follow setRange, since Qt clamps a value to the range in force.
  b->setValue(ToQt(value_));
  quiet_ = false;
}

void ScrollBar::SetMin(Integer v) {
  min_ = v;
  RangeChanged();
}

void ScrollBar::SetMax(Integer v) {
  max_ = v;
  RangeChanged();
}

void ScrollBar::RangeChanged() {
  // The value follows the range, as on Windows, and that is a change.
  const Integer lo = std::min(min_, max_), hi = std::max(min_, max_);
  const Integer old = value_;
  // With Value 50, lowering Max from 100 to 30 makes Value 30 and fires one Change; raising it to
  // 200 fires none.
  value_ = std::clamp(value_, lo, hi);
  ApplyRange();
  if (value_ != old) Fire(Change);
}

void ScrollBar::SetValue(Integer v) {
  if (v < std::min(min_, max_) || v > std::max(min_, max_)) Raise(380, "Invalid property value");
  if (v == value_) return;
  value_ = v;
  quiet_ = true;
  Bar()->setValue(ToQt(v));
  quiet_ = false;
  Fire(Change);
}

bool ScrollBar::UserScroll(Integer value, bool drag) {
  if (!EffectivelyEnabled() || !EffectivelyVisible()) return false;
  const Integer lo = std::min(min_, max_), hi = std::max(min_, max_);
  value = std::clamp(value, lo, hi);
  auto* b = Bar();
  if (drag) {
    // Pressing the slider records the starting value, and setValue then counts as Scroll because
    // the slider is down; releasing it fires Change if the value moved.
    b->setSliderDown(true);
    b->setValue(ToQt(value));
    b->setSliderDown(false);
  } else {
    b->setValue(ToQt(value));
  }
  return true;
}

void ScrollBar::SetSmallChange(Integer v) {
  if (v < 1) Raise(380, "Invalid property value");
  small_ = v;
  ApplyRange();
}

void ScrollBar::SetLargeChange(Integer v) {
  if (v < 1) Raise(380, "Invalid property value");
  large_ = v;
  ApplyRange();
}

}  // namespace vb
