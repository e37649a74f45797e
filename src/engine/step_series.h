#pragma once
// One series of a runtime array along its step dimension, the other indices fixed: a loop reads
// and writes it without working out every index again, and a step outside the series still
// raises the subscript error where it is addressed.
#include <cstddef>

#include "platform/runtime/vb_array.h"

namespace engine {

template <typename T>
class StepSeries {
 public:
  StepSeries() = default;
  // Steps 1 .. last from the element of step 1, stride elements apart.
  StepSeries(T* first, std::size_t stride, long last) : p_(first), stride_(stride), last_(last) {}

  T& operator[](long t) const {
    if (t < 1 || t > last_) vb::Raise(vb::ErrSubscript);
    return p_[static_cast<std::size_t>(t - 1) * stride_];
  }
  long Last() const { return last_; }

 private:
  T* p_ = nullptr;
  std::size_t stride_ = 0;
  long last_ = 0;
};

// a(lead..., t) for t = 1 .. UBound of the last dimension.
template <typename T, int R, typename... I>
StepSeries<T> StepsOf(vb::Array<T, R>& a, I... lead) {
  static_assert(sizeof...(I) == R - 1, "every index but the step");
  const long last = a.UBound(R);
  if (last < 1) return {};
  return StepSeries<T>(a.Address(lead..., 1L), a.Stride(R), last);
}

// a(t, k) for t = 1 .. UBound(1).
template <typename T>
StepSeries<T> StepsOfCase(vb::Array<T, 2>& a, long k) {
  const long last = a.UBound(1);
  if (last < 1) return {};
  return StepSeries<T>(a.Address(1L, k), a.Stride(1), last);
}

}  // namespace engine
