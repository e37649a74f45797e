/*
 * Defines the shared values and arrays of the design infiltration volume with their start values;
 * nothing is computed here.
 */
#include "model/design_infiltration_state.h"

#include "model/record_io.h"
#include "model/tool_record_data.h"

namespace model {

vb::Double InfilCloggingIndex = 0;
vb::Single InfilCloggingX = 0;
vb::Single InfilTrenchWidthCm = 0;
vb::Single InfilK1Base = 0;
vb::Single InfilK1Computed = 0;
vb::Double InfilDesignQLh = 0;
// Starts at 1, the case away from a trench, which the empty suffix below matches; the two must
// change together.
vb::Single InfilNearTrenchFactor = 1;
vb::String InfilK1FormulaSuffix;

vb::Array<vb::Single, 1> InfilTestViscosityRatio = record_io::Dimensioned<vb::Single>(kInfilTestPoints);
vb::Array<vb::Single, 1> InfilTestQ15 = record_io::Dimensioned<vb::Single>(kInfilTestPoints);
vb::Array<vb::Single, 1> InfilTestA15 = record_io::Dimensioned<vb::Single>(kInfilTestPoints);

// Dimensioned with 10 though kInfilViscosityRows is 8, so loops over the table need that constant
// as their limit.
vb::Array<vb::Single, 1> InfilViscosityTableTemperature = record_io::Dimensioned<vb::Single>(10);
vb::Array<vb::Single, 1> InfilViscosityTableNu = record_io::Dimensioned<vb::Single>(10);
vb::Array<vb::Single, 1> InfilViscosityTableRatio = record_io::Dimensioned<vb::Single>(10);

}  // namespace model
