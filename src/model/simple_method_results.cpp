#include "model/simple_method_results.h"

#include "model/array_access.h"

namespace model {

namespace {
template <typename T>
vb::Array<T, 1> Candidates() {
  return Dimensioned<T>(kSimpleCandidates);
}
}  // namespace

vb::Integer SimpleNoMaximum = 0;
vb::Single SimpleTiUnitFactor = 1;
vb::Integer SimpleRecalcRc = 2, SimpleRecalcTi = 2, SimpleTiChangeStarted = 0;
vb::Integer SimpleRcEntered = 0;
vb::Double SimpleRcc = 0, SimpleFc = 0, SimpleDurationTiUnits = 0;
vb::Single SimpleRc = 0, SimpleCutIntensity = 0, SimpleVolumeFactor = 0, SimpleInfilQ = 0;
vb::Double SimpleQuadA = 0, SimpleQuadB = 0, SimpleQuadC = 0;
vb::Integer WorkStateFlag = 0;
vb::String SimpleRootSign;
vb::Double SimpleVolume = 0;
vb::Integer SimpleCandidateCount = 0, SimpleRecalcValueChoice = 1;
vb::Array<vb::Double, 1> SimpleCandidateRoot = Candidates<vb::Double>(),
                         SimpleCandidateTi = Candidates<vb::Double>(),
                         SimpleCandidateVolume = Candidates<vb::Double>(),
                         SimpleCandidateVolumeRounded = Candidates<vb::Double>();
vb::Array<vb::String, 1> SimpleCandidateSign = Candidates<vb::String>();
vb::Single SimpleTableDurationMinutes = 0;
vb::Integer SimplePitchRows = 0;
vb::Integer SimplePrintPerPitch = 2;
vb::Single SimplePitchMinutes = 0;
vb::Array<vb::Double, 1> SimplePitchVolumes;
vb::String SimpleDurationUnitText = "　分";
vb::Integer SimpleLongResultTime = 0;
vb::Double SimpleSavedTi = 0;
vb::Double SimpleResultTime = 0;
vb::String SimpleExponentText, SimpleInverseExponentText;
vb::Integer SimpleExponentTextBytes = 0;

vb::Integer SimpleInputKind = 0;
vb::Integer SimpleRcChangeStarted = 0;
vb::Single SimpleSavedRc = 0;
vb::Double SimpleSavedTiRounded = 0;
vb::Integer IntensityCheckState = 0;
vb::Double SimpleInfilZoneQ = 0;

void ClearSimpleCandidates() {
  SimpleCandidateCount = 0;
  for (long i = 1; i <= kSimpleCandidates; ++i) {
    SimpleCandidateTi(i) = 0;
    SimpleCandidateVolume(i) = 0;
    SimpleCandidateVolumeRounded(i) = 0;
  }
}

}  // namespace model
