#pragma once
// Runoff of a catchment by the modified RRL method: the effective rainfall of each block part, its
// inflow through the isochrone bands and the storage correction on the storage–runoff table. Every
// series runs over the calculation steps: index 0 is the first step (or the point at time 0).
#include <vector>

#include "platform/runtime/vb_types.h"

namespace engine {

// One part of a block: its area (ha), the loss it takes first (mm) and its infiltration (mm/h).
struct RrlPart {
  double area = 0, initialLoss = 0, infiltration = 0;
};

// The inputs of the method, checked.
struct RrlCatchment {
  std::vector<RrlPart> parts;
  double area = 0;                          // the blocks' total area A (ha)
  std::vector<double> bandEnds, bandAreas;  // arrival time at the end of each band (min), its area (ha)
  std::vector<double> tableQ, tableS;       // the storage–runoff table, Q ascending (mm/h), S (mm)
};

// Reads and checks the inputs of pond (s, c), which must be the current pond: its blocks, its
// bands and its storage–runoff table derived from K, N, S1max and the S2 table. "" when they hold,
// else the refusal's text.
vb::String ReadRrlCatchment(long s, long c, RrlCatchment& out);

// Σ rₑ·a over the parts for each step (mm·ha), from the rain depth of each step (mm). A part first
// loses its infiltration of the step, then fills what is left of its initial loss; the rest runs off.
std::vector<double> RrlEffectiveRain(const std::vector<RrlPart>& parts, const std::vector<double>& rain, double dt);

// The band areas at step dt: the entered time–area curve, straight within each entered band, cut
// at dt, 2·dt, ...; at the bands' own step they are the bands as entered.
std::vector<double> RrlBandsAtStep(const std::vector<double>& ends, const std::vector<double>& areas, double dt);

// The inflow I (m³/s) at the points 0 .. points − 1 (time k·dt): band i delivers the effective rain
// of a step i − 1 steps after the step ends. `effective` is in mm·ha per step, spread over A.
std::vector<double> RrlBandInflow(const std::vector<double>& effective, double area, const std::vector<double>& bands,
                                  double dt, long points);

// The storage correction of the inflow I (m³/s at the points) on the table: q by continuity,
// linear between the table's rows and along its last row's slope beyond it. Out: Q = q·A/360
// (m³/s). "" when every step is solved, else the refusal's text.
vb::String RrlStorageCorrection(const std::vector<double>& tableQ, const std::vector<double>& tableS, double area,
                                double dt, const std::vector<double>& inflow, std::vector<double>& out);

// The discharge of pond (s, c) at the points 0 .. points − 1 from the rain depth of each step.
vb::String RrlDischarge(long s, long c, const std::vector<double>& rain, double dt, long points,
                        std::vector<double>& out);

}  // namespace engine
