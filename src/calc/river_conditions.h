#pragma once
// The river conditions of a pond at its discharge point: the catchment rows with their total and
// weighted mean, the typed levels, the section points, the checks before the pond's chain goes on,
// the conduit defaults of orifice and weir outlets and the polyline of the section sketch.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace calc {

inline constexpr long kRiverCatchmentRows = 10;
inline constexpr long kChannelPoints = 50;

// Steps of the whole calculation time plus time 0: Int(5·multiple·D·60/Δt) + 1 with D the rain
// duration, at least 24 hours; 0 when the step is not positive.
long RiverLevelSteps(double durationHours, int cutOffMultiple, double stepMinutes);

// The catchment rows of the current pond: the count of the leading rows with area and coefficient
// above 0, their total area and their area-weighted mean coefficient (three decimals).
void RecountRiverCatchments();
// The count of the unbroken run of full rows; the rows after it are cleared, then the total and
// mean follow the count.
void TidyRiverCatchments();

// The last step from `steps` down whose level is not 0 becomes the level count; none keeps it.
void RecountRiverLevels(long steps);
// The last point from 50 down with X or Y above 0 (0 when none).
void RecountChannelPoints();
// Levels and points made large enough for the screen.
void EnsureRiverLevelSteps(long steps);
void EnsureChannelPoints();

// The outcome of the next-screen check.
enum class RiverFocus { None, CatchmentGrid, ArrivalTime };
struct RiverCheck {
  const char* message = nullptr;  // nullptr: passed
  RiverFocus focus = RiverFocus::None;
};
// Tidies the river data by the choices (clearing what they do not use) and checks a computed
// level: catchments, Tr against the step, the section by its type.
RiverCheck TidyAndCheckRiverConditions(long steps);

// Orifice and weir outlets (types 0, 1, 2, 7, 8) take a conduit length, inflow loss and roughness.
bool TakesConduitValues(vb::Integer type);
// 5 m, 0.5 and 0.025 wherever they are 0, for every such outlet and case.
void PutConduitDefaults();
// The first case (1-based) where such an outlet lacks one of its values; 0 when all are given.
long FirstCaseLackingConduitValues();

// The section sketch: segments between consecutive points, in twips of a box of the given inner
// size. No segment when the points span no width or no height.
struct SketchSegment {
  double x1, y1, x2, y2;
};
std::vector<SketchSegment> SectionSketch(double scaleWidth, double scaleHeight);

}  // namespace calc
