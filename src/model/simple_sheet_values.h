#pragma once
// What the simple-method sheets print beyond the volume calculation's results (the unit word of
// ti, the per-pitch option, the result times and the exponent texts are in simple_method_results.h):
// the drainage time and the infiltration-treated rows of the on-site facility table.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"

namespace model {


// On-site infiltration rows (1 To 20): paving Q and area, Q×N per kind and in all (m³/hr), and
// the column totals.
extern vb::Array<vb::Double, 1> SimpleRowPavingQ, SimpleRowPavingArea;
extern vb::Array<vb::Double, 1> SimpleRowMasuInfil, SimpleRowTrenchInfil, SimpleRowPavingInfil, SimpleRowInfilTotal;
extern vb::Double SimpleMasuInfilTotal, SimpleTrenchInfilTotal, SimplePavingInfilTotal, SimpleInfilTotal;

// The rows of the mixed-area kind whose permeable paving the simple method's record has no field
// for ("No.1､No.3"), empty when there are none.
vb::String SimplePavingRowsNotKept();

// The kind whose facility rows the simple method holds (the record's kind when one was read, the
// kind chosen last otherwise); the kinds give the rows different meanings, so the rows of one
// kind are never another's. Kept for the run only: the record has no field for it.
extern vb::Integer SimpleRowsKind;
// Empties the facility rows of every kind and their count.
void ClearSimpleFacilityRows();

}  // namespace model
