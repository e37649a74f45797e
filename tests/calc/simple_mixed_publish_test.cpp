// Handing a mixed-area run over to the model: what the report reads is the current run's.
#include <gtest/gtest.h>

#include <vector>

#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "calc/simple_mixed_publish.h"

namespace {

using namespace model;
using calc::MixedAreaRow;
using calc::MixedVolumeInput;
using calc::MixedVolumeStop;

// Carries one run from table to model. A test may change the input or plant an older result before
// calling Go, because result goes into the run as it stands. The published values are shared by
// the tests in this file and are not reset between them, so assertions read whatever was published
// last.
struct PublishedRun {
  std::vector<MixedAreaRow> rows;
  calc::MixedAreaTotals totals;
  MixedVolumeInput in;
  calc::MixedVolumeResult result;
  MixedVolumeStop stop = MixedVolumeStop::NotReady;
  int zone = 0;

  PublishedRun() {
    MixedAreaRow a;
    // The infiltration total is 0.5 · 20 + 0.01 · 1500 = 25; over 5 thousand of area that gives an
    // Fc of 5.
    a.zone = 1, a.area = 5000, a.runoffCoef = 0.9f, a.masuQ = 0.5, a.masuCount = 20, a.pavingQ = 0.01,
    a.pavingArea = 1500;
    MixedAreaRow b;
    b.zone = 2, b.area = 5000, b.runoffCoef = 0.5f;
    rows = {a, b};
    in.rainA = 5000, in.rainB = 40, in.rainN = 1, in.rainM = 1;
    in.durationMinutes = 1440, in.arrivalMinutes = 10, in.allowable = 0.05f, in.z = 2;
  }
  // The order matters: the totals have to exist before they are copied into the input, and
  // publishing needs the stop and the zone the run reports, since these decide which results count
  // as reached.
  void Go() {
    calc::ComputeMixedAreaTotals(rows, 0, totals);
    in.area = totals.area, in.infilArea = totals.infilArea, in.directArea = totals.directArea;
    in.coef = totals.coef, in.infilCoef = totals.infilCoef, in.directCoef = totals.directCoef, in.fc = totals.fc;
    vb::Integer executed = 0;
    vb::Double last = 0;
    stop = calc::RunMixedVolumes(in, result, executed, last, &zone);
    calc::PublishMixedResults(rows, totals, in, result, stop, zone);
  }
};

TEST(PublishMixedResults, RowsTotalsFlowsAndZones) {
  PublishedRun run;
  run.Go();
  ASSERT_EQ(run.stop, MixedVolumeStop::None);
  EXPECT_EQ(SimpleCombinedRows, 2);
  EXPECT_EQ(SimpleRowZone(2), 2);
  EXPECT_DOUBLE_EQ(SimpleRowPavingArea(1), 1500);
  EXPECT_DOUBLE_EQ(SimpleRowPavingInfil(1), 15);
  EXPECT_DOUBLE_EQ(SimpleRowInfilTotal(1), 25);
  EXPECT_DOUBLE_EQ(SimpleRowInfilTotal(2), 0);
  EXPECT_DOUBLE_EQ(SimpleInfilTotal, 25);
  EXPECT_DOUBLE_EQ(SimpleFc, 5);
  EXPECT_EQ(SimpleRowZone(3), 0);  // rows past the table are cleared
  EXPECT_FLOAT_EQ(SimpleArrivalIntensity, 100);
  EXPECT_FLOAT_EQ(SimpleOutflow1, run.result.zoneFlow);
  EXPECT_FLOAT_EQ(SimpleOutflow4, run.result.districtOutflow);
  // Without the facility the infiltration discharge is not subtracted: 0.125 + 0.0694, where the
  // zone's own outflow would be 0.118.
  EXPECT_FLOAT_EQ(SimpleDistrictOutflowNoFacility, run.result.zoneFlow + run.result.directZoneOutflow);
  EXPECT_EQ(SimplePondNeeded, 1);
  EXPECT_EQ(SimpleDurationUnitText, "　分");
  for (int i = 1; i <= 2; ++i) {
    // The model's accessors count zones and roots from 1 and the result arrays from 0. k stays
    // 1-based, so it is passed on unchanged to the model and lowered by one for the arrays.
    const int z = i - 1, k = run.result.rootChoice[z];
    EXPECT_EQ(SimpleZoneRootChoice(i), k);
    EXPECT_EQ(SimpleZoneRootCase(i), run.result.rootCase[z]);
    EXPECT_FLOAT_EQ(SimpleAreaCutIntensity(i), run.result.cut[z]);
    EXPECT_DOUBLE_EQ(SimpleZoneQuadB(i), run.result.quadB[z]);
    EXPECT_DOUBLE_EQ(SimpleZoneTime(i, k), run.result.time[z][k - 1]);
    EXPECT_DOUBLE_EQ(SimpleMixedVolumeTable(i, k), run.result.volume[z][k - 1]);
    EXPECT_EQ(SimpleZoneRootSignText(i, k), run.result.rootSignText[z][k - 1]);
  }
  EXPECT_DOUBLE_EQ(SimpleMixedVolumeTable(3, 1), run.result.volume[2][0]);
  EXPECT_DOUBLE_EQ(SimpleMaxVi, SimpleVolume1 + SimpleVolume2);
}

// A later run that stops earlier must not leave the earlier run's roots or volumes behind.
TEST(PublishMixedResults, StopsClearWhatTheRunDidNotReach) {
  PublishedRun full;
  full.Go();
  ASSERT_GT(SimpleMaxVi, 0);

  PublishedRun noPond;
  noPond.result = full.result;  // the screen keeps its last result
  // The limit is far above the district's outflow, so the run ends after the flows and before any
  // root is sought.
  noPond.in.allowable = 5;
  noPond.Go();
  ASSERT_EQ(noPond.stop, MixedVolumeStop::NoPond);
  EXPECT_EQ(SimplePondNeeded, 2);
  EXPECT_EQ(SimpleMaxVi, 0);
  EXPECT_EQ(SimpleZoneRootChoice(1), 0);
  EXPECT_EQ(SimpleZoneTime(2, 1), 0);
  EXPECT_EQ(SimpleMixedVolumeTable(3, 1), 0);
  EXPECT_FLOAT_EQ(SimpleOutflow1, noPond.result.zoneFlow);  // the flows stand

  PublishedRun zone2;
  zone2.result = full.result;
  zone2.in.allowable = 0;  // zone 2 has no cut intensity: no quadratic
  zone2.Go();
  ASSERT_EQ(zone2.stop, MixedVolumeStop::NoRoot);
  ASSERT_EQ(zone2.zone, 2);
  // Zone 1 was finished before the stop, so its root is handed on. The total stays 0 below,
  // because it needs the volumes of both zones.
  EXPECT_EQ(SimpleZoneRootChoice(1), zone2.result.rootChoice[0]);
  EXPECT_EQ(SimpleZoneRootChoice(2), 0);
  EXPECT_EQ(SimpleZoneRootCase(2), 0);
  EXPECT_EQ(SimpleZoneRootText(2, 1), "");
  EXPECT_EQ(SimpleMaxVi, 0);

  // The volume at T only where the run took T.
  PublishedRun within;
  within.result = full.result;
  // Planting 999 makes a leftover visible: the best time lies within T here, so this column must
  // reach the model as 0.
  within.result.volume[0][2] = 999;
  within.Go();
  EXPECT_EQ(SimpleMixedVolumeTable(1, 3), 0);
}

TEST(PublishMixedResults, SearchFormsAdoptTheSearchedDuration) {
  PublishedRun run;
  run.in.standard = 1;
  // With a unit factor of 60, the arrival of 60 minutes enters the formula as 1 and the duration
  // of 1440 as 24.
  run.in.tiUnitFactor = 60;
  run.in.durationMinutes = 1440;
  run.in.arrivalMinutes = 60;
  run.in.rainA = 100;
  run.in.rainB = 0.5;
  run.Go();
  ASSERT_EQ(run.stop, MixedVolumeStop::None);
  EXPECT_EQ(SimpleDurationUnitText, "時間");
  EXPECT_EQ(SimpleZoneRootChoice(1), 1);
  // The searched time is handed on only when the run has a maxTi; otherwise the model is expected
  // to hold 0.
  EXPECT_DOUBLE_EQ(SimpleZoneTime(1, 1), run.result.maxTi == 0 ? 0 : run.result.time[0][0]);
  // The third column is published here even without a result time beyond T, because a search
  // stores its volume there.
  EXPECT_DOUBLE_EQ(SimpleMixedVolumeTable(2, 3), run.result.volume[1][2]);
}

// The table's screen and the run's screen each hand on their own half and leave the other's.
TEST(PublishMixedResults, HalvesLeaveEachOther) {
  PublishedRun run;
  run.Go();
  ASSERT_EQ(run.stop, MixedVolumeStop::None);
  // Copies are taken before the next publish, since the model's values change in place.
  const vb::Single flow = SimpleOutflow1;
  const vb::Double volume = SimpleMaxVi;

  std::vector<MixedAreaRow> rows = run.rows;
  // 7000 differs from the 5000 of the published run, so the model shows which table it holds.
  rows[0].area = 7000;
  calc::MixedAreaTotals totals = run.totals;
  calc::ComputeMixedAreaTotals(rows, 0, totals);
  calc::PublishMixedAreaTotals(rows, totals);
  EXPECT_DOUBLE_EQ(SimpleInfilArea, 7000);
  EXPECT_FLOAT_EQ(SimpleOutflow1, flow);
  EXPECT_DOUBLE_EQ(SimpleMaxVi, volume);

  // A refused formula (t + b not above 0) hands on no flows and no volumes; the table stays.
  PublishedRun bracket;
  bracket.in.standard = 1;
  // With an arrival of 10 the base is 10 - 20 = -10, so not even the arrival intensity can be
  // formed.
  bracket.in.rainB = -20;
  bracket.result = run.result;
  // The steps of Go are written out because Go would publish the table as well. These totals are
  // computed but not published.
  calc::ComputeMixedAreaTotals(bracket.rows, 0, bracket.totals);
  bracket.in.area = bracket.totals.area, bracket.in.infilArea = bracket.totals.infilArea;
  bracket.in.directArea = bracket.totals.directArea, bracket.in.coef = bracket.totals.coef;
  bracket.in.infilCoef = bracket.totals.infilCoef, bracket.in.directCoef = bracket.totals.directCoef;
  vb::Integer executed = 0;
  vb::Double last = 0;
  int zone = 0;
  const MixedVolumeStop stop = calc::RunMixedVolumes(bracket.in, bracket.result, executed, last, &zone);
  ASSERT_EQ(stop, MixedVolumeStop::Bracket);
  calc::PublishMixedRun(bracket.in, bracket.result, stop, zone);
  EXPECT_EQ(SimpleOutflow1, 0);
  EXPECT_EQ(SimplePondNeeded, 0);
  EXPECT_EQ(SimpleMaxVi, 0);
  EXPECT_EQ(SimpleZoneRootChoice(1), 0);
  // Still 7000 and not the 5000 of the refused run's rows, which shows that PublishMixedRun left
  // the table's half alone.
  EXPECT_DOUBLE_EQ(SimpleInfilArea, 7000);
}

}  // namespace
