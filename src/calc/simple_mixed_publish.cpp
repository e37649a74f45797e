/*
 * Copies the table totals and the run's results into the model's shared values, turning 0-based
 * zones and roots into the model's 1-based indexes. The rows and totals can be published apart
 * from the run. For a run, the stop decides how much is passed on: flows, then quadratics, then
 * roots and volumes. Zone values are cleared before anything is copied, because the result can
 * still hold figures of an earlier run.
 */
#include "calc/simple_mixed_publish.h"

#include <algorithm>

#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"

namespace calc {

using namespace model;

namespace {

// Covers both root columns and all three volume columns of one zone, the third being the volume at
// T.
void ClearZone(int i) {
  SimpleAreaRc(i) = SimpleAreaCutIntensity(i) = SimpleAreaVolumeFactor(i) = 0;
  SimpleZoneQuadA(i) = SimpleZoneQuadB(i) = SimpleZoneQuadC(i) = 0;
  SimpleZoneRootCase(i) = SimpleZoneRootChoice(i) = 0;
  for (int k = 1; k <= 2; ++k) {
    SimpleZoneRootText(i, k).clear();
    SimpleZoneRootSignText(i, k).clear();
    SimpleZoneTime(i, k) = 0;
  }
  for (int k = 1; k <= 3; ++k) SimpleMixedVolumeTable(i, k) = 0;
}

}  // namespace

void PublishMixedAreaTotals(const std::vector<MixedAreaRow>& rows, const MixedAreaTotals& totals) {
  // Rows beyond the model's capacity are not published, though the totals still include them.
  const long count = std::min<long>(static_cast<long>(rows.size()), kSimpleRows);
  SimpleCombinedRows = static_cast<vb::Integer>(count);
  // Runs over the model's full capacity so that a table that has become shorter leaves no old rows
  // behind; the spare ones get a default row.
  for (long i = 1; i <= kSimpleRows; ++i) {
    const MixedAreaRow row = i <= count ? rows[static_cast<size_t>(i - 1)] : MixedAreaRow{};
    SimpleRowZone(i) = row.zone;
    SimpleComboArea(i) = row.area;
    SimpleRowRunoffCoef(i) = row.runoffCoef;
    SimpleRowMasuQ(i) = row.masuQ;
    SimpleRowMasuCount(i) = row.masuCount;
    SimpleRowTrenchQ(i) = row.trenchQ;
    SimpleRowTrenchLength(i) = row.trenchLength;
    SimpleRowPavingQ(i) = row.pavingQ;
    SimpleRowPavingArea(i) = row.pavingArea;
    SimpleRowMasuInfil(i) = row.masuInfil;
    SimpleRowTrenchInfil(i) = row.trenchInfil;
    SimpleRowPavingInfil(i) = row.pavingInfil;
    SimpleRowInfilTotal(i) = row.infilTotal;
  }
  PublishMixedTotals(totals);
}

// f, Fc and Rcc may be values kept from an earlier table. The fcUndefined flag is not handed on,
// so a caller that needs it must read it from the totals.
void PublishMixedTotals(const MixedAreaTotals& totals) {
  SimpleInfilArea = totals.infilArea;
  SimpleDirectArea = totals.directArea;
  SimpleComboAreaTotal = totals.area;
  SimpleInfilAreaRunoffCoef = totals.infilCoef;
  SimpleDirectAreaRunoffCoef = totals.directCoef;
  SimpleMixedRunoffCoef = totals.coef;
  SimpleMasuCountTotal = totals.masuCount;
  SimpleTrenchLengthTotal = totals.trenchLength;
  SimplePavingAreaTotal = totals.pavingArea;
  SimpleMasuInfilTotal = totals.masuInfil;
  SimpleTrenchInfilTotal = totals.trenchInfil;
  SimplePavingInfilTotal = totals.pavingInfil;
  SimpleInfilTotal = totals.infilQ;
  SimpleFc = totals.fc;
  SimpleRcc = totals.rcc;
  AreaTotalsDone = totals.done;
}

void PublishMixedRun(const MixedVolumeInput& in, const MixedVolumeResult& r, MixedVolumeStop stop, int stopZone) {
  // The mixed method computes no volume per pitch: its report's per-pitch table must not show
  // the volumes a pond calculation of the simple method left there.
  SimplePitchRows = 0;
  SimplePitchVolumes.Erase();
  SimpleTiUnitFactor = in.tiUnitFactor;
  SimpleDurationUnitText = in.tiUnitFactor == 60 ? "時間" : "　分";
  SimpleLongResultTime = in.longResultTime;
  SimpleDurationTiUnits = r.durationInTiUnit;

  // Bracket can also stop a run after its flows were worked out, during the volume search; they
  // are published as 0 even then.
  const bool flows = stop != MixedVolumeStop::NotReady && stop != MixedVolumeStop::Bracket;
  SimpleArrivalIntensity = flows ? r.arrivalIntensity : 0;
  SimpleOutflow1 = flows ? r.zoneFlow : 0;
  SimpleInfilFlow = flows ? r.infilDischarge : 0;
  SimpleOutflow2 = flows ? r.infilZoneOutflow : 0;
  SimpleOutflow3 = flows ? r.directZoneOutflow : 0;
  SimpleOutflow4 = flows ? r.districtOutflow : 0;
  SimpleDistrictOutflowNoFacility = flows ? r.districtOutflowNoFacility : 0;
  SimplePondNeeded = flows ? r.pondNeeded : 0;

  ClearZone(1);
  ClearZone(2);
  // The whole-area volume lies in row 3, which the two ClearZone calls do not touch.
  SimpleMixedVolumeTable(3, 1) = 0;
  // Volumes count only for a run that went to its end, since a stop at a zone can leave older ones
  // in the result.
  const bool complete = stop == MixedVolumeStop::None;
  SimpleVolume1 = complete ? r.volume1 : 0;
  SimpleVolume2 = complete ? r.volume2 : 0;
  SimpleMaxVi = complete ? r.maxVi : 0;
  if (!complete && stop != MixedVolumeStop::NoRoot && stop != MixedVolumeStop::NoPositiveRoot) return;

  // A stop for a zone leaves that zone's quadratic and no adopted root; later zones stay cleared.
  const int lastZone = complete ? 2 : std::clamp(stopZone, 1, 2);
  const double areas[2] = {in.infilArea, in.directArea};
  // If the stop was in zone 2, zone 1 is published in full and zone 2 only up to its quadratic.
  for (int i = 1; i <= lastZone; ++i) {
    const int z = i - 1;
    // The run does not reset rc and cut of a zone without area, so copying them could show old
    // figures.
    if (areas[z] == 0) continue;
    SimpleAreaRc(i) = r.rc[z];
    SimpleAreaCutIntensity(i) = r.cut[z];
    SimpleAreaVolumeFactor(i) = r.volumeFactor[z];
    SimpleZoneQuadA(i) = r.quadA[z];
    SimpleZoneQuadB(i) = r.quadB[z];
    SimpleZoneQuadC(i) = r.quadC[z];
    if (!complete && i == lastZone) break;  // stopped here: no root to hand on
    // The search sets no rootCase, so the result may hold one from another formula; 1 is published
    // in its place. Both time and volume columns are still filled, as the search writes the same
    // value to each, while the root texts stay empty.
    const bool searched = in.standard == 1 || in.standard == 2;
    SimpleZoneRootCase(i) = searched ? 1 : r.rootCase[z];
    SimpleZoneRootChoice(i) = searched ? 1 : r.rootChoice[z];
    // The run writes only the roots it found and the volume at T only where it took T.
    const int roots = searched ? 2 : std::clamp<int>(r.rootCase[z], 0, 2);
    for (int k = 1; k <= roots; ++k) {
      if (!searched) {
        SimpleZoneRootText(i, k) = r.rootText[z][k - 1];
        SimpleZoneRootSignText(i, k) = r.rootSignText[z][k - 1];
      }
      SimpleZoneTime(i, k) = r.time[z][k - 1];
      SimpleMixedVolumeTable(i, k) = r.volume[z][k - 1];
    }
    const int adopted = SimpleZoneRootChoice(i) == 2 ? 1 : 0;
    // The condition repeats the one under which the run wrote the volume at T; without it, a value
    // from an earlier run could pass. The search always fills that slot.
    if (searched || (r.time[z][adopted] > r.durationInTiUnit && in.longResultTime == 1))
      SimpleMixedVolumeTable(i, 3) = r.volume[z][2];
  }
  if (complete) SimpleMixedVolumeTable(3, 1) = r.volume[2][0];
}

void PublishMixedResults(const std::vector<MixedAreaRow>& rows, const MixedAreaTotals& totals,
                         const MixedVolumeInput& in, const MixedVolumeResult& result, MixedVolumeStop stop,
                         int stopZone) {
  PublishMixedAreaTotals(rows, totals);
  PublishMixedRun(in, result, stop, stopZone);
}

}  // namespace calc
