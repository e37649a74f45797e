#pragma once
// Results of the simple method with mixed areas (infiltration-treated area A1 and direct-runoff
// area A2) that its result screen shows in the runoff system diagram. Set by the calculation of
// the mixed-area input screen; the diagram only reads them.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Double SimpleInfilArea, SimpleDirectArea, SimpleComboAreaTotal;  // m²
// Condition 1's zone-1 column totals (masu count, trench m, paving m²) and whether the table's
// totals stand (1: A not 0).
extern vb::Double SimpleMasuCountTotal, SimpleTrenchLengthTotal, SimplePavingAreaTotal;
extern vb::Integer AreaTotalsDone;
extern vb::Single SimpleInfilAreaRunoffCoef, SimpleDirectAreaRunoffCoef, SimpleMixedRunoffCoef;
// Outflows (m³/s): ① of A1, the infiltration, ② = ① - infiltration, ③ of A2, ④ = ② + ③.
extern vb::Single SimpleOutflow1, SimpleInfilFlow, SimpleOutflow2, SimpleOutflow3, SimpleOutflow4;
extern vb::Integer SimplePondNeeded;  // 0 not calculated, 1 a regulating pond is needed, 2 not
extern vb::Double SimpleVolume1, SimpleVolume2, SimpleMaxVi;  // m³
// Required volumes (1 To 3 area, 1 To 3 case); (3, 1) the whole area without infiltration.
extern vb::Array<vb::Double, 2> SimpleMixedVolumeTable;

// What the mixed-area report prints beside the diagram's values, left by the last run.
extern vb::Single SimpleArrivalIntensity;           // r at the flood arrival time (mm/hr)
extern vb::Single SimpleDistrictOutflowNoFacility;  // ① + ③: the outflow without facilities (m³/s)
// Per zone (1 To 2): rc, the cut intensity, f·A/6 and the quadratic in X = t^(n/m).
extern vb::Array<vb::Single, 1> SimpleAreaRc, SimpleAreaCutIntensity, SimpleAreaVolumeFactor;
extern vb::Array<vb::Double, 1> SimpleZoneQuadA, SimpleZoneQuadB, SimpleZoneQuadC;
extern vb::Array<vb::Integer, 1> SimpleZoneRootCase;    // usable roots: 0, 1 or 2
extern vb::Array<vb::Integer, 1> SimpleZoneRootChoice;  // 1 or 2; 0 none
// (1 To 2 zone, 1 To 2 root): the root as text, the sign before its square root, its duration.
extern vb::Array<vb::String, 2> SimpleZoneRootText, SimpleZoneRootSignText;
extern vb::Array<vb::Double, 2> SimpleZoneTime;

}  // namespace model
