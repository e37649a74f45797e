#include "model/simple_mixed_results.h"

namespace model {

vb::Double SimpleInfilArea = 0, SimpleDirectArea = 0, SimpleComboAreaTotal = 0;
vb::Double SimpleMasuCountTotal = 0, SimpleTrenchLengthTotal = 0, SimplePavingAreaTotal = 0;
vb::Integer AreaTotalsDone = 0;
vb::Single SimpleInfilAreaRunoffCoef = 0, SimpleDirectAreaRunoffCoef = 0, SimpleMixedRunoffCoef = 0;
vb::Single SimpleOutflow1 = 0, SimpleInfilFlow = 0, SimpleOutflow2 = 0, SimpleOutflow3 = 0, SimpleOutflow4 = 0;
vb::Integer SimplePondNeeded = 0;
vb::Double SimpleVolume1 = 0, SimpleVolume2 = 0, SimpleMaxVi = 0;
vb::Array<vb::Double, 2> SimpleMixedVolumeTable = [] {
  vb::Array<vb::Double, 2> a;
  a.ReDim(3, 3);
  return a;
}();

}  // namespace model
