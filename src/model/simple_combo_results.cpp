#include "model/simple_combo_results.h"

#include "model/array_access.h"
#include "model/tool_record_data.h"

namespace model {

namespace {
vb::Array<vb::Double, 1> Rows() {
  return Dimensioned<vb::Double>(kSimpleRows);
}
}  // namespace

vb::Array<vb::Double, 1> SimpleComboIntensityArea = Rows();
vb::Double SimpleComboInfilArea = 0, SimpleInfilQTotal = 0, SimpleComboMeanIntensity = 0;
vb::Integer SimpleComboKind = 0;
vb::String SimpleComboStorageMark, SimpleComboInfilMark;
vb::Double SimpleT1FirstTerm = 0, SimpleT1RootTerm = 0, SimpleT1Divisor = 0, SimpleT1 = 0;
vb::Double SimpleR1TermT = 0, SimpleR1TermT1 = 0, SimpleR1Factor = 0, SimpleR1 = 0, SimpleR2 = 0;
vb::Double SimpleComboInfilReduction = 0, SimpleComboReduction = 0, SimpleComboVolume = 0,
           SimpleComboVolumeRounded = 0;
vb::Integer SimpleComboStale = 0;
vb::Single SimpleDrainTimeMinutes = 0;
vb::Integer SimpleDrainStale = 0;

}  // namespace model
