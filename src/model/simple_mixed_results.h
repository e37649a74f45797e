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

}  // namespace model
