/*
 * Holds the rainfall screens' working globals as one set shared by all ponds, not one per pond, so
 * a value stays until something overwrites it.
 */
#include "model/rain_screen_state.h"

#include <string>

namespace model {

vb::Double RainCheckA = 0, RainCheckB = 0;
vb::Single RainCheckN = 0, RainCheckM = 0;
vb::Double RainCheckR24 = 0;
vb::Integer RainDurationMinutes = 0;
vb::Single RainDurationOnFocus = 0;
vb::Integer RainFormulaInputIndex = 1;
vb::Integer RainFormulasMerged = 0;
vb::Integer MergeConfirmPending = 0;
vb::String RainFormulaBSuffix;
vb::Integer GridRefilled = 0;

namespace {
vb::Array<vb::String, 1> AreaNames() {
  vb::Array<vb::String, 1> a;
  a.ReDim(20L);
  // Numbers are not padded: "Area-no7", "Area-no20".
  for (long i = 1; i <= 20; ++i) a(i) = "Area-no" + std::to_string(i);
  return a;
}
}  // namespace

vb::Array<vb::String, 1> RainPatternAreaNames = AreaNames();
vb::String RainPatternPlace3;

}  // namespace model
