#include "model/simple_mixed_results.h"

#include "model/array_access.h"
#include "model/record_io.h"

namespace model {

vb::Double SimpleInfilArea = 0, SimpleDirectArea = 0, SimpleComboAreaTotal = 0;
vb::Double SimpleMasuCountTotal = 0, SimpleTrenchLengthTotal = 0, SimplePavingAreaTotal = 0;
vb::Integer AreaTotalsDone = 0;
vb::Single SimpleInfilAreaRunoffCoef = 0, SimpleDirectAreaRunoffCoef = 0, SimpleMixedRunoffCoef = 0;
vb::Single SimpleOutflow1 = 0, SimpleInfilFlow = 0, SimpleOutflow2 = 0, SimpleOutflow3 = 0, SimpleOutflow4 = 0;
vb::Integer SimplePondNeeded = 0;
vb::Double SimpleVolume1 = 0, SimpleVolume2 = 0, SimpleMaxVi = 0;
vb::Array<vb::Double, 2> SimpleMixedVolumeTable = Dimensioned<vb::Double>(3, 3);

namespace {
template <typename T>
vb::Array<T, 2> ZoneRoots() {
  return Dimensioned<T>(2, 2);
}
}  // namespace

vb::Single SimpleArrivalIntensity = 0, SimpleDistrictOutflowNoFacility = 0;
vb::Array<vb::Single, 1> SimpleAreaRc = record_io::Dimensioned<vb::Single>(2), SimpleAreaCutIntensity = record_io::Dimensioned<vb::Single>(2),
                         SimpleAreaVolumeFactor = record_io::Dimensioned<vb::Single>(2);
vb::Array<vb::Double, 1> SimpleZoneQuadA = record_io::Dimensioned<vb::Double>(2), SimpleZoneQuadB = record_io::Dimensioned<vb::Double>(2),
                         SimpleZoneQuadC = record_io::Dimensioned<vb::Double>(2);
vb::Array<vb::Integer, 1> SimpleZoneRootCase = record_io::Dimensioned<vb::Integer>(2), SimpleZoneRootChoice = record_io::Dimensioned<vb::Integer>(2);
vb::Array<vb::String, 2> SimpleZoneRootText = ZoneRoots<vb::String>(), SimpleZoneRootSignText = ZoneRoots<vb::String>();
vb::Array<vb::Double, 2> SimpleZoneTime = ZoneRoots<vb::Double>();

}  // namespace model
