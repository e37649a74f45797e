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

// Channel sets of a lateral-overflow pond, and the calculation sections of the routing.
inline constexpr long kMaxChannelSets = 10;
inline constexpr long kMaxChannelSections = 200;

// Dimensions the channel arrays of the pond grid for sets channel sets of up to sections sections
// each (never below the bounds the dimensioning gave): the per-set and per-section values, their
// calculation copies and working arrays, the entered points and the start and second
// stage-discharge tables. Per-set and per-section values are cleared; the channel dimensions shared
// with the river block keep theirs.
void DimensionChannelArrays(long sets, long sections);
// Copies entered channel section j of set k to the calculation's section tables (name, distance,
// slope, roughness, shape).
void CopyEnteredSectionToCalc(long s, long c, long k, long j);
// The same for a section given by its coordinate table: its name, distance, roughness and extra.
void CopyTableSectionToCalc(long s, long c, long k, long j);

inline constexpr const char* kLegacyLateralTag = "YOKO-K";
inline constexpr const char* kKind11Caption = "横越流施設（オフサイト貯留施設）の設計";
inline constexpr const char* kNotLateralData = "横越流式調節池の洪水調節計算データではありません";
inline constexpr const char* kLateralNotInThisMode = "横越流式調節池の洪水調節計算はできません";
inline constexpr const char* kRecordedRainLabelFile = "JISSEKI.WRK";

}  // namespace model
