#pragma once
// Runtime arrays of one to five dimensions with explicit bounds, as ReDim and ReDim Preserve give
// them. Every access is checked: an index outside the bounds raises the subscript error.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

struct Bounds {
  long lower = 1;
  long upper = 0;  // upper < lower: empty dimension
  long Count() const { return upper >= lower ? upper - lower + 1 : 0; }
};

template <typename T, int Rank>
class Array {
  static_assert(Rank >= 1 && Rank <= 5, "one to five dimensions");

 public:
  Array() = default;

  // ReDim a(u1, u2, ...): 1-based bounds, every element cleared.
  template <typename... U>
  void ReDim(U... uppers) {
    static_assert(sizeof...(U) == Rank, "one upper bound per dimension");
    std::array<Bounds, Rank> b;
    int k = 0;
    ((b[k++] = Bounds{1, static_cast<long>(uppers)}), ...);
    ReDimBounds(b);
  }

  // ReDim with explicit lower and upper bounds for every dimension.
  void ReDimBounds(const std::array<Bounds, Rank>& b) {
    std::size_t n = 1;
    for (const auto& d : b) n *= static_cast<std::size_t>(d.Count());
    bounds_ = b;
    dimensioned_ = true;
    data_.assign(n, T{});
  }

  // ReDim Preserve: only the last dimension may change; the values that still fit stay.
  void ReDimPreserve(long lastUpper) {
    if (!dimensioned_) {
      Raise(ErrSubscript);
    }
    std::array<Bounds, Rank> nb = bounds_;
    nb[Rank - 1].upper = lastUpper;
    std::size_t inner = 1;
    for (int i = 0; i < Rank - 1; ++i) inner *= static_cast<std::size_t>(bounds_[i].Count());
    const std::size_t oldLast = static_cast<std::size_t>(bounds_[Rank - 1].Count());
    const std::size_t newLast = static_cast<std::size_t>(nb[Rank - 1].Count());
    std::vector<T> nd(inner * newLast, T{});
    const std::size_t keep = std::min(oldLast, newLast) * inner;
    for (std::size_t i = 0; i < keep; ++i) nd[i] = std::move(data_[i]);
    data_ = std::move(nd);
    bounds_ = nb;
  }

  // Erase: back to an undimensioned array.
  void Erase() {
    data_.clear();
    dimensioned_ = false;
    bounds_ = {};
  }

  bool IsDimensioned() const { return dimensioned_; }
  long LBound(int dim = 1) const { return BoundsOf(dim).lower; }
  long UBound(int dim = 1) const { return BoundsOf(dim).upper; }

  template <typename... I>
  T& operator()(I... idx) {
    return data_[Offset(idx...)];
  }
  template <typename... I>
  const T& operator()(I... idx) const {
    return data_[Offset(idx...)];
  }

  // True when the index lies inside the bounds (for callers that check before they address).
  template <typename... I>
  bool Contains(I... idx) const {
    static_assert(sizeof...(I) == Rank, "one index per dimension");
    if (!dimensioned_) return false;
    const long v[] = {static_cast<long>(idx)...};
    for (int k = 0; k < Rank; ++k) {
      if (v[k] < bounds_[k].lower || v[k] > bounds_[k].upper) return false;
    }
    return true;
  }

  // Sets every element to its cleared value, keeping the bounds.
  void Clear() { std::fill(data_.begin(), data_.end(), T{}); }

  std::size_t Size() const { return data_.size(); }

 private:
  const Bounds& BoundsOf(int dim) const {
    if (!dimensioned_ || dim < 1 || dim > Rank) Raise(ErrSubscript);
    return bounds_[dim - 1];
  }

  // Column-major like the original runtime, so ReDim Preserve of the last dimension keeps the data
  // in place.
  template <typename... I>
  std::size_t Offset(I... idx) const {
    static_assert(sizeof...(I) == Rank, "one index per dimension");
    if (!dimensioned_) Raise(ErrSubscript);
    const long v[] = {static_cast<long>(idx)...};
    std::size_t off = 0;
    std::size_t stride = 1;
    for (int k = 0; k < Rank; ++k) {
      if (v[k] < bounds_[k].lower || v[k] > bounds_[k].upper) Raise(ErrSubscript);
      off += static_cast<std::size_t>(v[k] - bounds_[k].lower) * stride;
      stride *= static_cast<std::size_t>(bounds_[k].Count());
    }
    return off;
  }

  std::array<Bounds, Rank> bounds_{};
  std::vector<T> data_;
  bool dimensioned_ = false;
};

}  // namespace vb
