#pragma once
// One series of a runtime array along its step dimension, the other indices fixed: a routing's
// inner loop reads and writes it without working out every index again, and a step outside the
// array still raises the subscript error where it is addressed.
#include "platform/runtime/vb_array.h"

namespace engine {

template <typename T>
class StepSeries {
 public:
  StepSeries() = default;
  // The series of `a` through the element at `first` of the step dimension and the one after it.
  StepSeries(T& atFirst, T* atSecond, long first, long last)
      : p_(&atFirst), stride_(atSecond ? atSecond - &atFirst : 1), first_(first), last_(last) {}

  T& operator[](long t) const {
    if (t < first_ || t > last_) vb::Raise(vb::ErrSubscript);
    return p_[(t - first_) * stride_];
  }
  long Last() const { return last_; }

 private:
  T* p_ = nullptr;
  long stride_ = 1;
  long first_ = 1, last_ = 0;
};

// a(t, k) for t = 1 .. UBound(1).
template <typename T>
StepSeries<T> StepsOfCase(vb::Array<T, 2>& a, long k) {
  const long last = a.UBound(1);
  return StepSeries<T>(a(1, k), last >= 2 ? &a(2, k) : nullptr, 1, last);
}

// a(s, c, t) for t = 1 .. UBound(3).
template <typename T>
StepSeries<T> StepsOfPond(vb::Array<T, 3>& a, long s, long c) {
  const long last = a.UBound(3);
  return StepSeries<T>(a(s, c, 1), last >= 2 ? &a(s, c, 2) : nullptr, 1, last);
}

// a(s, c, kind, t) for t = 1 .. UBound(4).
template <typename T>
StepSeries<T> StepsOfPond(vb::Array<T, 4>& a, long s, long c, long kind) {
  const long last = a.UBound(4);
  return StepSeries<T>(a(s, c, kind, 1), last >= 2 ? &a(s, c, kind, 2) : nullptr, 1, last);
}

}  // namespace engine
