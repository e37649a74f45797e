#pragma once
// The simple method for a catchment where an infiltration-treated zone (1) and a direct-runoff
// zone (2) drain to one point: the totals of the sub-area table per zone, and from them whether
// a regulating pond is needed and the largest storage volume of each zone. Plain values in and
// out, so that a refused run leaves what it had not reached as it was.
#include <string>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace calc {

struct MixedAreaRow {
  vb::Double area = 0;  // m², rounded to whole m² by the totals
  vb::Single runoffCoef = 0;
  vb::Integer zone = 0;  // 1 infiltration-treated, 2 direct runoff, else neither
  vb::Double masuQ = 0, masuCount = 0, trenchQ = 0, trenchLength = 0, pavingQ = 0, pavingArea = 0;
  vb::Double masuInfil = 0, trenchInfil = 0, pavingInfil = 0, infilTotal = 0;  // m³/hr, written
};

struct MixedAreaTotals {
  vb::Double infilArea = 0, directArea = 0, area = 0;  // A1, A2, A (m²)
  vb::Single infilCoef = 0, directCoef = 0, coef = 0;  // f1, f2, f
  vb::Double masuCount = 0, trenchLength = 0, pavingArea = 0;
  vb::Double masuInfil = 0, trenchInfil = 0, pavingInfil = 0, infilQ = 0;  // m³/hr
  vb::Double fc = 0, rcc = 0;  // mm/hr
  vb::Integer done = 0;        // 1 when A is not 0
  bool fcUndefined = false;    // formula 1 with f1 = 0 and A1 > 0: Fc kept
};

// Recomputes the totals of `rows` (areas rounded in place) over `totals`, which keeps f, Fc
// and Rcc where the table gives no new value. Formula 0: Fc = Q/(10·A), 1: Fc = Q/(10·f·A).
void ComputeMixedAreaTotals(std::vector<MixedAreaRow>& rows, vb::Integer fcFormula, MixedAreaTotals& totals);

// The message for totals that cannot be used ("必要なデータを入力してください").
const char* MixedAreaMissingDataMessage();

struct MixedVolumeInput {
  vb::Double area = 0, infilArea = 0, directArea = 0;  // m²
  vb::Single coef = 0, infilCoef = 0, directCoef = 0;
  vb::Double fc = 0;
  vb::Double rainA = 0, rainB = 0;
  vb::Single rainN = 0, rainM = 0;
  vb::Integer standard = 0;  // 0 a/(t^k+b), 1 a/(t+b)^k, 2 a/(√t+b)^k
  vb::Single tiUnitFactor = 1;
  vb::Single durationMinutes = 0, arrivalMinutes = 0;  // T, Tpch
  vb::Single allowable = 0;                            // Qc, m³/s
  vb::Single z = 2;
  vb::Integer longResultTime = 1;  // 1 take T, 2 take the result time
};

struct MixedVolumeResult {
  vb::Double durationInTiUnit = 0;
  vb::Single arrivalIntensity = 0;
  vb::Single zoneFlow = 0, infilDischarge = 0, infilZoneOutflow = 0, directZoneOutflow = 0;
  vb::Single districtOutflow = 0, districtOutflowNoFacility = 0;
  vb::Integer pondNeeded = 0;  // 1 needed, 2 not
  // Per zone, index 0 zone 1 and 1 zone 2.
  vb::Single rc[2] = {}, cut[2] = {}, volumeFactor[2] = {};
  vb::Double quadA[2] = {}, quadB[2] = {}, quadC[2] = {};
  vb::Single discriminant[2] = {};
  vb::Double root1[2] = {}, root2[2] = {}, root[2] = {};
  std::string rootSign[2];
  std::string rootText[2][2], rootSignText[2][2];
  vb::Integer rootCase[2] = {}, rootChoice[2] = {}, noMaximum[2] = {};
  vb::Double time[2][2] = {};
  vb::Double volume[3][3] = {};  // [zone][root 1, root 2, at T]; [2][0] the whole area unaided
  vb::Double volume1 = 0, volume2 = 0, maxVi = 0;
  vb::Double maxTi = 0, workVolume = 0;  // what the last search left
  bool volumesWritten = false;           // the run reached the volume labels
};

enum class MixedVolumeStop {
  None,
  NotReady,       // a condition is missing: nothing happens
  NoPond,         // no pond is needed: the flows stand, the volumes are 0
  NoRoot,         // the zone's quadratic has no real root (or is degenerate)
  NoPositiveRoot, // both roots are 0
  Bracket,        // the intensity formula's bracket or denominator is not above 0
};

// Runs the calculation over `result` (the previous values); `calcExecuted` is set once the
// guard passes, `lastVolume` takes V when the volumes are reached. `zone` names the zone of
// the stops NoRoot and NoPositiveRoot (1 or 2).
MixedVolumeStop RunMixedVolumes(const MixedVolumeInput& in, MixedVolumeResult& result, vb::Integer& calcExecuted,
                                vb::Double& lastVolume, int* zone = nullptr);

// The message of a stop for that zone; lines joined by CR LF; empty for None, NotReady, NoPond.
std::string MixedVolumeStopMessage(MixedVolumeStop stop, int zone);

}  // namespace calc
