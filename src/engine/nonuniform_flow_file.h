#pragma once
// Inputs and results of the non-uniform flow tool and its data file (extension "fut").
#include "engine/routing_globals.h"

namespace engine {

extern String NonUniformFileName;
extern Single NonUniformSectionCount;
extern Integer NonUniformSectionShape;  // 1 single, 2 compound
extern Integer NonUniformStartKind;     // 1 normal depth, 2 critical depth, 3 entered level
extern Integer NonUniformDepthKind;     // 1 area / surface width, 2 hydraulic radius
extern Single NonUniformFroudeLimit, NonUniformTolerance, NonUniformVelocityHeadChoice, NonUniformStartLevel;
extern Single NonUniformVelocityHeadCoef;  // alpha of the last calculation (1.0 or 1.1)

// Per-section arrays, all of equal bounds.
extern VbArray<String, 1> NonUniformSectionName;
extern VbArray<Single, 1> NonUniformDistance, NonUniformRoughness, NonUniformBedHeight, NonUniformWidthB,
    NonUniformSlopeDL, NonUniformSlopeDR, NonUniformHeightHL, NonUniformHeightHR, NonUniformWidthBL,
    NonUniformWidthBR, NonUniformSlopeUL, NonUniformSlopeUR, NonUniformTopHUL, NonUniformTopHUR, NonUniformLevel;
extern VbArray<Double, 1> NonUniformDischarge;
extern VbArray<Single, 1> NonUniformVelocity, NonUniformWettedPerimeter, NonUniformSurfaceWidth, NonUniformArea,
    NonUniformHydraulicRadius, NonUniformFroude;

// All per-section arrays to 1 To size, cleared; or keeping the sections that remain.
void DimensionNonUniformFlowSectionArrays(Integer size);
void ResizeNonUniformFlowSectionArrays(Integer size);

// Outcome of writing or reading the data file.
enum class NonUniformFileResult { Done, Skipped, Missing, Refused, Failed };

// The path the writer saves under for name: the extension of the file name (not of a folder)
// becomes "fut".
String NonUniformWrittenPath(const String& name);

// flag 0 writes the tool's inputs to NonUniformFileName (its extension forced to "fut") and
// records the folder in SystemData/Futo.dir; any other flag does nothing.
NonUniformFileResult WriteNonUniformFlowFile(Single flag);
// flag 0 reads NonUniformFileName when it exists; a file that does not hold a whole set of
// sections is refused with a message and leaves the tool's data as they were.
NonUniformFileResult ReadNonUniformFlowFile(Single flag);

// The most sections a reach may have: the window addresses them by a 16-bit index.
inline constexpr long kNonUniformMaxSections = 32767;

inline constexpr const char* kNotNonUniformData = "は不等流計算データではありません";

}  // namespace engine
