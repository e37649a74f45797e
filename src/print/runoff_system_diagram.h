#pragma once
// The runoff system diagram of the simple method with mixed areas with its results: the areas
// A1 and A2, the infiltration facility, the collector and the regulating pond, and beside them the
// areas, runoff coefficients, outflows, infiltration and storages, each with its value without
// infiltration facilities in parentheses.
#include <string>
#include <vector>

#include "print/picture_ops.h"

namespace print {

// The figure's shapes in twips from its origin, shared by the screen and the printed figure.
struct RunoffDiagramPoint {
  double u, v;
};
struct RunoffDiagramSegment {
  RunoffDiagramPoint from, to;
};
// The two area funnels and the pond, each a closed chain of corners; the facility box's corners.
extern const std::vector<std::vector<RunoffDiagramPoint>> kRunoffDiagramChains;
extern const RunoffDiagramSegment kRunoffDiagramFacilityBox;
// The flow lines between them.
extern const std::vector<RunoffDiagramSegment> kRunoffDiagramFlowLines;

// The results written beside the figure, at their grid points: flows in the flow colour, the
// infiltration and the storages in the storage colour, each with its value without infiltration
// facilities in parentheses. m3 is how the unit is written; allowableU the x of the allowable
// discharge, which sits further right on paper.
struct RunoffDiagramLabel {
  double u, v;
  vb::Long colour;
  std::string text;
  bool markup = true;  // carries the raised unit
};
std::vector<RunoffDiagramLabel> RunoffDiagramResultLabels(const std::string& m3, vb::Long flow, vb::Long storage,
                                                          double allowableU);

// The diagram on a box whose scale starts at (scaleLeft, scaleTop); the user scale ends at
// (8180, 5860).
PictureOps RunoffSystemDiagramWithResults(double scaleLeft, double scaleTop);

}  // namespace print
