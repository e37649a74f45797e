/*
 * Turns the model's globals and per-pond arrays into hashes or copies, so that a test can name the
 * ones that a piece of code changed. TakeModelDigests expands the two .def lists into a map from
 * name to 64-bit hash, and ChangedNames compares two such maps. ModelSnapshot expands the same
 * lists into members that hold a copy of each value, and compares them later with the model as it
 * then stands. Both read the live globals, so the first digest map or the snapshot has to be taken
 * before the code under test runs.
 */
#pragma once
// One digest per global of model_globals.def and per per-pond array of pond_arrays.def (bounds and
// every element), to tell exactly which of them a reading changed.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "model/hydrograph_file.h"
#include "model/lateral_overflow_block.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"

namespace model::test {

// Folds bytes into one running 64-bit state, so the result depends on the order of the Value calls
// as well as on what they are given.
class Digest {
 public:
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ULL;
  }
  template <typename T>
  void Value(const T& v) {
    // The length goes in ahead of the characters. Without it the neighbouring strings "ab", "c"
    // and "a", "bc" would feed the same bytes and get the same digest.
    if constexpr (std::is_same_v<T, std::string>) {
      const std::size_t n = v.size();
      Bytes(&n, sizeof n);
      Bytes(v.data(), n);
    } else {
      // The object's own bytes are hashed, so 0.0 and -0.0 give different digests although they
      // compare equal.
      Bytes(&v, sizeof v);
    }
  }
  template <typename T, int R>
  void Value(const vb::Array<T, R>& a) {
    // The flag is hashed first, and an array that is not dimensioned ends there, before its bounds
    // or elements are asked for.
    const bool dimensioned = a.IsDimensioned();
    Bytes(&dimensioned, sizeof dimensioned);
    if (!dimensioned) return;
    // Bounds count as content: arrays of 2 by 3 and 3 by 2 zeros hold the same six elements and
    // differ only here.
    for (int d = 1; d <= R; ++d) {
      const long b[2] = {a.LBound(d), a.UBound(d)};
      Bytes(b, sizeof b);
    }
    // A std::string object holds a pointer to its text, so strings are hashed one by one through
    // the other overload instead of as raw memory.
    if constexpr (std::is_same_v<T, std::string>) {
      for (const T& v : a.Elements()) Value(v);
    } else {
      Bytes(a.Elements().data(), a.Elements().size() * sizeof(T));
    }
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 1469598103934665603ULL;
};

using ModelDigests = std::map<std::string, std::uint64_t>;

template <typename T>
std::uint64_t DigestOf(const T& v) {
  Digest d;
  d.Value(v);
  return d.value();
}

inline ModelDigests TakeModelDigests() {
  ModelDigests m;
#define MODEL_GLOBAL(name, ...) m[#name] = DigestOf(name);
#include "model/model_globals.def"
#undef MODEL_GLOBAL
#define POND_ARRAY2(g, name, T) m[#name] = DigestOf(name);
// The longer forms drop their extra bounds, because Digest takes rank and bounds from the array
// itself.
#define POND_ARRAY3(g, name, T, a) POND_ARRAY2(g, name, T)
#define POND_ARRAY4(g, name, T, a, b) POND_ARRAY2(g, name, T)
#define POND_ARRAY5(g, name, T, a, b, c) POND_ARRAY2(g, name, T)
#define STAGE_ARRAY1(g, name, T, lower) POND_ARRAY2(g, name, T)
#define STAGE_ARRAY2(g, name, T, a) POND_ARRAY2(g, name, T)
#include "model/pond_arrays.def"
#undef POND_ARRAY2
#undef POND_ARRAY3
#undef POND_ARRAY4
#undef POND_ARRAY5
#undef STAGE_ARRAY1
#undef STAGE_ARRAY2
  m["LateralSetBound"] = DigestOf(LateralSetBound);
  m["LateralSectionBound"] = DigestOf(LateralSectionBound);
  m["LateralHqRowBound"] = DigestOf(LateralHqRowBound);
  m["ChannelSetBound"] = DigestOf(ChannelSetBound);
  m["ChannelSectionBound"] = DigestOf(ChannelSectionBound);
  return m;
}

// Names whose digest differs ("" when none), for the failure message.
inline std::string ChangedNames(const ModelDigests& before, const ModelDigests& after) {
  std::string out;
  // Walks the names of the first map, so a name that stands only in the second is not reported.
  for (const auto& [name, value] : before) {
    const auto it = after.find(name);
    if (it == after.end() || it->second != value) out += (out.empty() ? "" : ", ") + name;
  }
  return out;
}

template <typename T>
bool Same(const T& a, const T& b) {
  return a == b;
}
template <typename T, int R>
bool Same(const vb::Array<T, R>& a, const vb::Array<T, R>& b) {
  if (a.IsDimensioned() != b.IsDimensioned()) return false;
  if (!a.IsDimensioned()) return true;
  for (int d = 1; d <= R; ++d) {
    if (a.LBound(d) != b.LBound(d) || a.UBound(d) != b.UBound(d)) return false;
  }
  // The size test comes first in the && chain, which keeps memcmp from running past the shorter
  // buffer.
  if constexpr (std::is_floating_point_v<T>) {
    // bit for bit: a NaN or a -0 must come back as it was
    return a.Elements().size() == b.Elements().size() &&
           std::memcmp(a.Elements().data(), b.Elements().data(), a.Elements().size() * sizeof(T)) == 0;
  } else {
    return a.Elements() == b.Elements();
  }
}

// A copy of the whole model, compared with the model later: cheaper than two digests when it is
// taken before every reading.
class ModelSnapshot {
 public:
  ModelSnapshot()
      :
#define MODEL_GLOBAL(name, ...) name##_(name),
#include "model/model_globals.def"
#undef MODEL_GLOBAL
#define POND_ARRAY2(g, name, T) name##_(name),
#define POND_ARRAY3(g, name, T, a) POND_ARRAY2(g, name, T)
#define POND_ARRAY4(g, name, T, a, b) POND_ARRAY2(g, name, T)
#define POND_ARRAY5(g, name, T, a, b, c) POND_ARRAY2(g, name, T)
#define STAGE_ARRAY1(g, name, T, lower) POND_ARRAY2(g, name, T)
#define STAGE_ARRAY2(g, name, T, a) POND_ARRAY2(g, name, T)
#include "model/pond_arrays.def"
        bounds_{LateralSetBound, LateralSectionBound, LateralHqRowBound, ChannelSetBound, ChannelSectionBound} {
  }
#undef POND_ARRAY2

  // Names of everything that differs from the model now ("" when nothing does).
  std::string Changed() const {
    std::string out;
    auto note = [&](bool same, const char* name) {
      if (!same) out += (out.empty() ? "" : ", ") + std::string(name);
    };
#define MODEL_GLOBAL(name, ...) note(Same(name##_, name), #name);
#include "model/model_globals.def"
#undef MODEL_GLOBAL
// The forms with more bounds and the stage forms are still defined from the constructor and
// forward to POND_ARRAY2, so redefining this one changes what the whole list expands to. They may
// be undefined only after this use.
#define POND_ARRAY2(g, name, T) note(Same(name##_, name), #name);
#include "model/pond_arrays.def"
#undef POND_ARRAY2
#undef POND_ARRAY3
#undef POND_ARRAY4
#undef POND_ARRAY5
#undef STAGE_ARRAY1
#undef STAGE_ARRAY2
    const long bounds[] = {LateralSetBound, LateralSectionBound, LateralHqRowBound, ChannelSetBound,
                           ChannelSectionBound};
    // The five bounds share one name in the result. Their order here must match the constructor's
    // initialiser, since they are compared by position.
    note(std::equal(std::begin(bounds), std::end(bounds), std::begin(bounds_)), "lateral and channel bounds");
    return out;
  }

 private:
// The type is the variadic tail of the macro, so a type with a comma in its template arguments
// still arrives whole.
#define MODEL_GLOBAL(name, ...) __VA_ARGS__ name##_;
#include "model/model_globals.def"
#undef MODEL_GLOBAL
#define POND_ARRAY2(g, name, T) vb::Array<T, 2> name##_;
// The digit in the macro name is the rank. The arguments after T are bounds from the third
// dimension on, so POND_ARRAY4 with a and b gives rank 4.
#define POND_ARRAY3(g, name, T, a) vb::Array<T, 3> name##_;
#define POND_ARRAY4(g, name, T, a, b) vb::Array<T, 4> name##_;
#define POND_ARRAY5(g, name, T, a, b, c) vb::Array<T, 5> name##_;
#define STAGE_ARRAY1(g, name, T, lower) vb::Array<T, 1> name##_;
#define STAGE_ARRAY2(g, name, T, a) vb::Array<T, 2> name##_;
#include "model/pond_arrays.def"
#undef POND_ARRAY2
#undef POND_ARRAY3
#undef POND_ARRAY4
#undef POND_ARRAY5
#undef STAGE_ARRAY1
#undef STAGE_ARRAY2
  long bounds_[5];
};

}  // namespace model::test
