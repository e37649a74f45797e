#pragma once
// Import of the older lateral-overflow data file (tag "YOKO-K"); LoadLateralOverflowDataFile
// itself is declared with the pond body's state (pond_body_state.h).
#include <functional>

#include "platform/runtime/vb_types.h"

namespace model {

// What the import sets outside the data model; the screens and the lateral-overflow calculation
// install them.
struct LegacyImportServices {
  // The caption of design kind 11 for the rest of the run.
  std::function<void(const vb::String&)> setKind11Caption;
  // Both convergence tolerances of the lateral-overflow calculation.
  std::function<void(vb::Single)> setConvergenceTolerances;
};
LegacyImportServices& LegacyImportHooks();

inline constexpr const char* kLegacyLateralTag = "YOKO-K";
inline constexpr const char* kKind11Caption = "横越流施設（オフサイト貯留施設）の設計";
inline constexpr const char* kNotLateralData = "横越流式調節池の洪水調節計算データではありません";
inline constexpr const char* kLateralNotInThisMode = "横越流式調節池の洪水調節計算はできません";
inline constexpr const char* kRecordedRainLabelFile = "JISSEKI.WRK";

}  // namespace model
