/*
 * Copies, restores and checks the data model by expanding one list of globals with a different
 * MODEL_GLOBAL each time. An entry added to that list therefore joins the snapshot, the restore
 * and the finite check together. Per-pond arrays are copied and restored by their own backup
 * member, but checked here from their own list.
 */
#include "model/model_backup.h"

#include <cmath>
#include <type_traits>

#include "model/hydrograph_file.h"
#include "model/lateral_overflow_block.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"

namespace model {

struct ModelGlobalsSnapshot {
// The type comes last, as __VA_ARGS__, because one such as vb::Array<vb::Integer, 2> holds a comma
// that would split a plain macro argument.
#define MODEL_GLOBAL(name, ...) __VA_ARGS__ name;
#include "model/model_globals.def"
#undef MODEL_GLOBAL
};

ModelBackup::ModelBackup() : globals_(std::make_unique<ModelGlobalsSnapshot>()) {
  ModelGlobalsSnapshot& k = *globals_;
#define MODEL_GLOBAL(name, ...) k.name = name;
#include "model/model_globals.def"
#undef MODEL_GLOBAL
}

// Defined here because unique_ptr needs the complete snapshot type to delete it.
ModelBackup::~ModelBackup() = default;

void ModelBackup::Restore() const {
  arrays_.Restore();
  const ModelGlobalsSnapshot& k = *globals_;
#define MODEL_GLOBAL(name, ...) name = k.name;
#include "model/model_globals.def"
#undef MODEL_GLOBAL
}

namespace {

template <typename T>
bool Finite(const T& v) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::isfinite(v);
  } else {
    return true;
  }
}

template <typename T, int R>
bool Finite(const vb::Array<T, R>& a) {
  // Integer and text arrays cannot hold NaN or infinity, so they pass without a walk.
  if constexpr (std::is_floating_point_v<T>) {
    for (const T& v : a.Elements()) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

}  // namespace

bool ModelValuesAreFinite() {
#define MODEL_GLOBAL(name, ...) \
  if (!Finite(name)) return false;
#include "model/model_globals.def"
#undef MODEL_GLOBAL
#define POND_ARRAY2(g, name, T) \
  if (!Finite(name)) return false;
// Extra dimensions are dropped, since the check visits elements whatever the rank.
#define POND_ARRAY3(g, name, T, a) POND_ARRAY2(g, name, T)
#define POND_ARRAY4(g, name, T, a, b) POND_ARRAY2(g, name, T)
#define POND_ARRAY5(g, name, T, a, b, c) POND_ARRAY2(g, name, T)
#define STAGE_ARRAY1(g, name, T, lower) POND_ARRAY2(g, name, T)
#define STAGE_ARRAY2(g, name, T, a) POND_ARRAY2(g, name, T)
#include "model/pond_arrays.def"
#include "model/pond_arrays_undef.inc"
  return true;
}

}  // namespace model
