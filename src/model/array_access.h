#pragma once
// Guarded access for procedures that clear or copy arrays whose dimensioning depends on the mode:
// an array that is not dimensioned, or an index outside it, is left alone.
#include "platform/runtime/vb_array.h"

namespace model {

// An array dimensioned at once (1 To each upper bound), for globals sized at start-up.
template <typename T, typename... U>
vb::Array<T, static_cast<int>(sizeof...(U))> Dimensioned(U... upper) {
  vb::Array<T, static_cast<int>(sizeof...(U))> a;
  a.ReDim(upper...);
  return a;
}

template <typename T, int R>
long UpperOrZero(const vb::Array<T, R>& a, int dim) {
  return a.IsDimensioned() ? a.UBound(dim) : 0;
}

template <typename T, int R, typename V, typename... I>
void SetIfPresent(vb::Array<T, R>& a, const V& value, I... idx) {
  if (a.Contains(idx...)) a(idx...) = static_cast<T>(value);
}

template <typename T, int R, typename... I>
void ZeroIfPresent(vb::Array<T, R>& a, I... idx) {
  if (a.Contains(idx...)) a(idx...) = T{};
}

}  // namespace model
