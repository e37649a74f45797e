#pragma once
// Flow area, hydraulic radius, wetted perimeter and top width of a river section at a depth.
#include "engine/lateral_state.h"

namespace engine {

// mode 1: calculation section k of the lateral-overflow channel at LateralChannelLevel, cut at the
// weir crest on the pond side; mode 2: the same section by its dimensions (start-section table);
// mode 3: section k of the non-uniform flow tool at NonUniformLevel(k). Outputs not computed keep
// what the caller put there; the radius is written only for a positive perimeter.
void ComputeChannelSectionProperties(Integer mode, Single depth, Single& area, Double& radius, Single& perimeter,
                                     Single& topWidth, Long k);

// While one stands, the calculation sections of the current pond (mode 1) or the sections of the
// non-uniform flow tool (mode 3) keep their outline from their first evaluation on, so that a trial
// depth only places the water points: neither a routing run after its preparation nor the tool's
// profile changes a section.
class SectionOutlineScope {
 public:
  SectionOutlineScope();
  ~SectionOutlineScope();
  SectionOutlineScope(const SectionOutlineScope&) = delete;
  SectionOutlineScope& operator=(const SectionOutlineScope&) = delete;
};

// Single (shape 1) or compound (shape 2) section from its dimensions, centred on the bed, at depth
// h; slopes are horizontal per vertical. SectionExtensionMode 1 continues it vertically above its
// top, otherwise with the last slope.
void ComputeSectionPropertiesFromDimensions(double h, int shape, double B, double HL, double HR, double DL, double DR,
                                            double BL, double BR, double HUL, double HUR, double UL, double UR,
                                            double& area, double& perimeter, double& radius, double& topWidth);

// Sections given as level tables (form 2: levels and widths; form 3: also perimeter increments)
// at LateralChannelLevel; results in PondCalcSectionArea ... PondCalcSectionTopWidth(k).
void ComputeSectionPropertiesFromWidthTable(Long k);
void ComputeSectionPropertiesFromPerimeterTable(Long k);

// Left and right bed points of coordinate section k of channel 1: SectionBottomLeftPoint and
// SectionBottomRightPoint (unchanged when the bottom has three or more lowest points).
void FindSectionBottomPoints(Integer k);

}  // namespace engine
