#pragma once
// Runtime arrays of one to five dimensions with explicit bounds, as ReDim and ReDim Preserve give
// them. Every access is checked: an index outside the bounds raises the subscript error.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

// Zeros n Doubles with stores that pass the cache by.
void ClearUncached(double* p, std::size_t n);
// Zeros n Doubles of which the whole pages go back to the system, to be mapped in again as zeros
// when next touched: for the part of a large array that the next pass leaves alone.
void ClearReleased(double* p, std::size_t n);

namespace array_detail {

// A bound or subscript as the runtime takes it: whole numbers as they are, a Single or Double
// rounded to the nearest whole number with halves to even.
template <typename T>
long ToIndex(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    const double x = static_cast<double>(v);
    if (!(x > -2147483648.5 && x < 2147483647.5)) Raise(ErrOverflow);
    double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
    return static_cast<long>(f);
  } else {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "a subscript is a number");
    return static_cast<long>(v);
  }
}

// More elements than this is taken for a count read from a damaged file, not a real need.
inline constexpr std::size_t kMaxElements = std::size_t{1} << 28;

}  // namespace array_detail

struct Bounds {
  long lower = 1;
  long upper = 0;  // upper < lower: empty dimension
  long Count() const { return upper >= lower ? upper - lower + 1 : 0; }
};

// Where an array keeps its elements: the first index fastest, the runtime's own order, or the
// last, so that a series along the last dimension (a pond's steps) lies in one run of memory.
enum class Layout { FirstIndexFastest, LastIndexFastest };

template <typename T, int Rank>
class Array {
  static_assert(Rank >= 1 && Rank <= 5, "one to five dimensions");

 public:
  Array() = default;
  constexpr explicit Array(Layout layout) : layout_(layout) {}

  // Changes where the elements are kept; the values stay at their subscripts.
  void SetLayout(Layout layout) {
    if (layout == layout_) return;
    if (!dimensioned_ || Rank == 1) {
      layout_ = layout;
      SetMultipliers();
      return;
    }
    std::vector<T> nd = NewStorage(data_.size());
    const std::array<std::size_t, Rank> from = multipliers_;
    layout_ = layout;
    SetMultipliers();
    // Walk every subscript in the old storage order and place its value at the new offset.
    std::array<long, Rank> idx{};
    for (std::size_t n = 0; n < data_.size(); ++n) {
      std::size_t oldOff = 0, newOff = 0;
      for (int k = 0; k < Rank; ++k) {
        oldOff += static_cast<std::size_t>(idx[k]) * from[k];
        newOff += static_cast<std::size_t>(idx[k]) * multipliers_[k];
      }
      nd[newOff] = std::move(data_[oldOff]);
      for (int k = 0; k < Rank; ++k) {
        if (++idx[k] < bounds_[k].Count()) break;
        idx[k] = 0;
      }
    }
    data_ = std::move(nd);
  }
  Layout GetLayout() const { return layout_; }

  // ReDim a(u1, u2, ...): 1-based bounds, every element cleared.
  template <typename... U>
  void ReDim(U... uppers) {
    static_assert(sizeof...(U) == Rank, "one upper bound per dimension");
    std::array<Bounds, Rank> b;
    int k = 0;
    ((b[k++] = Bounds{1, array_detail::ToIndex(uppers)}), ...);
    ReDimBounds(b);
  }

  // ReDim with explicit lower and upper bounds for every dimension.
  // A size beyond memory raises the out-of-memory error and leaves the array as it was.
  void ReDimBounds(const std::array<Bounds, Rank>& b) {
    data_ = NewStorage(ElementCount(b));
    bounds_ = b;
    dimensioned_ = true;
    SetMultipliers();
  }

  // ReDim Preserve: only the last dimension may change; the values that still fit stay.
  template <typename U>
  void ReDimPreserve(U upper) {
    if (!dimensioned_) {
      Raise(ErrSubscript);
    }
    const long lastUpper = array_detail::ToIndex(upper);
    std::array<Bounds, Rank> nb = bounds_;
    nb[Rank - 1].upper = lastUpper;
    ElementCount(nb);
    std::size_t inner = 1;
    for (int i = 0; i < Rank - 1; ++i) inner *= static_cast<std::size_t>(bounds_[i].Count());
    const std::size_t oldLast = static_cast<std::size_t>(bounds_[Rank - 1].Count());
    const std::size_t newLast = static_cast<std::size_t>(nb[Rank - 1].Count());
    if (layout_ == Layout::LastIndexFastest && Rank > 1) {
      // Every run of the last dimension changes its length: each moves to its new place.
      std::vector<T> nd = NewStorage(inner * newLast);
      const std::size_t keep = std::min(oldLast, newLast);
      for (std::size_t r = 0; r < inner; ++r)
        std::move(data_.begin() + static_cast<std::ptrdiff_t>(r * oldLast),
                  data_.begin() + static_cast<std::ptrdiff_t>(r * oldLast + keep),
                  nd.begin() + static_cast<std::ptrdiff_t>(r * newLast));
      data_ = std::move(nd);
    } else if (newLast >= oldLast) {
      // The last dimension is the outermost one: growing only appends elements.
      try {
        data_.reserve(inner * newLast);
      } catch (const std::bad_alloc&) {
        Raise(ErrOutOfMemory);
      }
      data_.resize(inner * newLast);
    } else {
      std::vector<T> nd = NewStorage(inner * newLast);
      const std::size_t keep = newLast * inner;
      for (std::size_t i = 0; i < keep; ++i) nd[i] = std::move(data_[i]);
      data_ = std::move(nd);
    }
    bounds_ = nb;
    SetMultipliers();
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
    const long v[] = {array_detail::ToIndex(idx)...};
    for (int k = 0; k < Rank; ++k) {
      if (v[k] < bounds_[k].lower || v[k] > bounds_[k].upper) return false;
    }
    return true;
  }

  // Sets every element to its cleared value, keeping the bounds.
  void Clear() { std::fill(data_.begin(), data_.end(), T{}); }

  // The address of one element, checked as () checks it, and the distance between neighbours
  // along a dimension: loops that check their range once walk it through these.
  template <typename... I>
  T* Address(I... idx) {
    return data_.data() + Offset(idx...);
  }
  std::size_t Stride(int dim) const {
    BoundsOf(dim);
    return multipliers_[dim - 1];
  }

  std::size_t Size() const { return data_.size(); }
  // The first element in storage order, for whole-array passes.
  T* Data() { return data_.data(); }
  // Every element in storage order (see Layout), for whole-array checks and copies.
  const std::vector<T>& Elements() const { return data_; }

 private:
  static std::size_t ElementCount(const std::array<Bounds, Rank>& b) {
    std::size_t n = 1;
    for (const auto& d : b) {
      // A bound pair whose count does not fit a long is as impossible as a huge size.
      if (d.upper >= d.lower && static_cast<unsigned long>(d.upper) - static_cast<unsigned long>(d.lower) >=
                                    array_detail::kMaxElements) {
        Raise(ErrOutOfMemory);
      }
      n *= static_cast<std::size_t>(d.Count());
      if (n > array_detail::kMaxElements) Raise(ErrOutOfMemory);
    }
    return n;
  }

  const Bounds& BoundsOf(int dim) const {
    if (!dimensioned_ || dim < 1 || dim > Rank) Raise(ErrSubscript);
    return bounds_[dim - 1];
  }

  // n cleared elements; a size beyond memory raises the out-of-memory error.
  static std::vector<T> NewStorage(std::size_t n) {
    std::vector<T> v;
    try {
      v.resize(n);
    } catch (const std::bad_alloc&) {
      Raise(ErrOutOfMemory);
    }
    return v;
  }

  // The distance between neighbours along each dimension, from the bounds and the layout.
  void SetMultipliers() {
    std::size_t m = 1;
    if (layout_ == Layout::FirstIndexFastest) {
      for (int k = 0; k < Rank; ++k) {
        multipliers_[k] = m;
        m *= static_cast<std::size_t>(bounds_[k].Count());
      }
    } else {
      for (int k = Rank - 1; k >= 0; --k) {
        multipliers_[k] = m;
        m *= static_cast<std::size_t>(bounds_[k].Count());
      }
    }
  }

  template <typename... I>
  std::size_t Offset(I... idx) const {
    static_assert(sizeof...(I) == Rank, "one index per dimension");
    if (!dimensioned_) Raise(ErrSubscript);
    const long v[] = {array_detail::ToIndex(idx)...};
    std::size_t off = 0;
    for (int k = 0; k < Rank; ++k) {
      if (v[k] < bounds_[k].lower || v[k] > bounds_[k].upper) Raise(ErrSubscript);
      off += static_cast<std::size_t>(v[k] - bounds_[k].lower) * multipliers_[k];
    }
    return off;
  }

  std::array<Bounds, Rank> bounds_{};
  std::array<std::size_t, Rank> multipliers_{};
  std::vector<T> data_;
  bool dimensioned_ = false;
  Layout layout_ = Layout::FirstIndexFastest;
};

}  // namespace vb
