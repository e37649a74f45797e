/*
 * Holds the working values of two arrival-time formulas as globals, together with four
 * per-iteration tables that are sized by their initialisers.
 */
#include "model/arrival_formula_state.h"

#include "model/array_access.h"

namespace model {

namespace {
// Gives each table its own array of kKadoyaIterations entries, so changing that constant resizes
// the four together.
vb::Array<vb::Double, 1> Iterations() {
  return Dimensioned<vb::Double>(kKadoyaIterations);
}
}  // namespace

vb::Double ArrivalPwriSlope = 0;
vb::Double ArrivalPwriK = 0;

vb::Single ArrivalKadoyaTimeDivisor = 0;
vb::String ArrivalKadoyaTimeUnitText;
vb::Double ArrivalKadoyaTotalArea = 0;
vb::Single ArrivalKadoyaRunoffCoef = 0;
vb::Single ArrivalKadoyaAreaKm2 = 0;
vb::Integer ArrivalKadoyaFailed = 0;

vb::Array<vb::Double, 1> ArrivalKadoyaIntensity = Iterations();
vb::Array<vb::Double, 1> ArrivalKadoyaEffIntensity = Iterations();
vb::Array<vb::Double, 1> ArrivalKadoyaEffIntensityPow = Iterations();
vb::Array<vb::Double, 1> ArrivalKadoyaIntensityNext = Iterations();

}  // namespace model
