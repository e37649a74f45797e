#include "engine/rrl_runoff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "calc/rrl_storage.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"

namespace {

using engine::RrlPart;

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// Each kind of part on one rain: 4 mm, 6 mm, 1 mm and 5 mm in steps of 10 minutes.
TEST(RrlEffectiveRain, EachPartLosesWhatItsAreaTakes) {
  const std::vector<double> rain = {4, 6, 1, 5};
  struct Case {
    const char* what;
    RrlPart part;
    std::vector<double> want;  // mm over the part per step
  } cases[] = {
      {"impervious, direct runoff: all rain", {1, 0, 0}, {4, 6, 1, 5}},
      {"impervious, depression storage DI 5 mm: filled first", {1, 5, 0}, {0, 5, 1, 5}},
      {"a loss larger than the whole rain: nothing", {1, 20, 0}, {0, 0, 0, 0}},
      {"pervious, direct runoff, fc 12 mm/h = 2 mm a step, never below 0", {1, 0, 12}, {2, 4, 0, 3}},
      {"pervious, depression storage Dp 3 mm after fc 12 mm/h", {1, 3, 12}, {0, 3, 0, 3}},
  };
  for (const Case& c : cases) {
    const std::vector<double> got = engine::RrlEffectiveRain({c.part}, rain, 10);
    ASSERT_EQ(got.size(), c.want.size()) << c.what;
    for (size_t m = 0; m < got.size(); ++m) EXPECT_NEAR(got[m], c.want[m], 1e-12) << c.what << ", step " << m;
  }
  // parts add by their areas
  const std::vector<double> two = engine::RrlEffectiveRain({{2, 0, 0}, {0.5, 5, 0}}, rain, 10);
  EXPECT_NEAR(Sum(two), 2 * 16 + 0.5 * 11, 1e-12);
}

TEST(RrlBands, AtTheirOwnStepTheyAreAsEnteredAndAtAnyStepTheyKeepTheirArea) {
  const std::vector<double> ends = {10, 20, 30}, areas = {1, 2, 0.75};
  struct Case {
    double dt;
    std::vector<double> want;
  } cases[] = {
      {10, {1, 2, 0.75}},
      {5, {0.5, 0.5, 1, 1, 0.375, 0.375}},
      {15, {2, 1.75}},
      {30, {3.75}},
      {7, {0.7, 0.3 + 0.8, 1.2 + 0.075, 0.525, 0.15}},  // the last band a part step
  };
  for (const Case& c : cases) {
    const std::vector<double> got = engine::RrlBandsAtStep(ends, areas, c.dt);
    ASSERT_EQ(got.size(), c.want.size()) << "dt " << c.dt;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-12) << "dt " << c.dt << ", band " << i + 1;
    EXPECT_NEAR(Sum(got), 3.75, 1e-12) << "dt " << c.dt;
  }
}

// Band i delivers the rain of a step i − 1 steps after the step: I = Σ rₑ·aᵢ/360 with rₑ in mm/h.
TEST(RrlBandInflow, BandsLagTheirRainByTheirNumber) {
  // 6 mm in the first 10 minutes over 3 ha, none after: 36 mm/h
  const std::vector<double> effective = {6 * 3.0, 0, 0, 0};
  const std::vector<double> got = engine::RrlBandInflow(effective, 3, {1, 2}, 10, 5);
  const std::vector<double> want = {0, 36 * 1.0 / 360, 36 * 2.0 / 360, 0, 0};
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-12) << "point " << k;
}

class RrlTable : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace model;
    ResetPondGrid();
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
  }
  // The table of K·Q (N = 1, no cap, no S2 rows) as the calculation derives it.
  static void Linear(float k, std::vector<double>& Q, std::vector<double>& S) {
    using namespace model;
    PondRrlStorageK(1, 1) = k;
    PondRrlStorageN(1, 1) = 1;
    PondRrlFullPipeStorage(1, 1) = 1e6f;
    std::vector<calc::RrlTableRow> rows;
    ASSERT_EQ(calc::BuildRrlStorageRows(1, 1, rows), "");
    for (const auto& r : rows) {
      Q.push_back(r.q);
      S.push_back(r.s1 + r.s2);
    }
  }
};

// With S = K·q the correction is a linear reservoir. Its trapezoid recursion has the closed form
// q_k = i0 − (i0 − q_1)·r^(k−1), r = (K − h)/(K + h), h = Δt/120 h, for an inflow that rises to i0 in
// the first step and stays; and at a short step it follows the reservoir's own i0·(1 − e^(−t/K))
// within the step's error, (Δt/K)² of i0 and less.
TEST_F(RrlTable, LinearStorageIsTheLinearReservoir) {
  std::vector<double> Q, S;
  Linear(0.5f, Q, S);
  const double K = 0.5, area = 3.6, i0 = 40;  // i0 mm/h; I = i0·A/360 m³/s
  for (double dt : {10.0, 1.0}) {
    const long points = static_cast<long>(600 / dt);
    std::vector<double> inflow(static_cast<size_t>(points), i0 * area / 360);
    inflow[0] = 0;
    std::vector<double> out;
    ASSERT_EQ(engine::RrlStorageCorrection(Q, S, area, dt, inflow, out), "");
    const double h = dt / 120, r = (K - h) / (K + h), q1 = h * i0 / (K + h);
    for (long k = 1; k < points; ++k) {
      const double q = out[static_cast<size_t>(k)] * 360 / area;
      EXPECT_NEAR(q, i0 - (i0 - q1) * std::pow(r, k - 1), 1e-9 * i0) << "dt " << dt << ", point " << k;
      if (dt == 1.0) {
        const double t = (k - 0.5) * dt / 60;  // the inflow's ramp centres the rise half a step late
        EXPECT_NEAR(q, i0 * (1 - std::exp(-t / K)), std::pow(dt / 60 / K, 2) * i0) << "point " << k;
      }
    }
  }
}

// A table that ends: beyond its last row S goes on along the last row's slope; q never goes
// negative, and a step too long for a flat table says so.
TEST_F(RrlTable, BeyondTheTableAndTooLongASteps) {
  const std::vector<double> Q = {0, 10}, S = {0, 2};
  std::vector<double> out;
  // 50 mm/h for a long time: q reaches it on the line S = 0.2·q continued
  std::vector<double> inflow(400, 50 * 1.0 / 360);
  inflow[0] = 0;
  ASSERT_EQ(engine::RrlStorageCorrection(Q, S, 1, 1, inflow, out), "");
  EXPECT_NEAR(out.back() * 360, 50, 1e-6);
  // a flat table: no storage above 10 mm/h, so at 30 minutes the end of a heavy rain over-drains
  const std::vector<double> Qf = {0, 10}, Sf = {0, 0.1};
  std::vector<double> pulse(10, 0);
  pulse[1] = pulse[2] = 200 * 1.0 / 360;
  EXPECT_NE(engine::RrlStorageCorrection(Qf, Sf, 1, 30, pulse, out), "");
}

// The inputs are refused where they give no runoff, with the refusal's text.
TEST_F(RrlTable, InputsThatGiveNoRunoffAreRefused) {
  using namespace model;
  auto good = [] {
    for (long r = 1; r <= kCatchmentRows; ++r) {
      PondRowDivision(1, 1, r) = 0;
      PondRowArea(1, 1, r) = 0;
    }
    PondRowDivision(1, 1, 1) = 1;
    PondRowArea(1, 1, 1) = 10;
    PondRowMasuInfil(1, 1, 1) = 6;
    PondRowTrenchInfil(1, 1, 1) = 4;
    PondRowPavingInfil(1, 1, 1) = 2;
    PondRowMasuCount(1, 1, 1) = 4;
    PondRowTrenchLength(1, 1, 1) = 3;
    PondRowMasuUnitInfil(1, 1, 1) = 1;
    PondRowInfilTotal(1, 1, 1) = 1;
    PondRowPavingArea(1, 1, 1) = 10;
    PondRowTrenchUnitInfil(1, 1, 1) = 5;
    PondRowPavingUnitInfil(1, 1, 1) = 5;
    PondCatchmentRowCount(1, 1) = 1;
    PondRrlIsochroneCount(1, 1) = 2;
    PondRrlIsochroneTime(1, 1, 1) = 10;
    PondRrlIsochroneTime(1, 1, 2) = 20;
    PondRrlIsochroneArea(1, 1, 1) = 4;
    PondRrlIsochroneArea(1, 1, 2) = 6;
    PondRrlStorageK(1, 1) = 0.522f;
    PondRrlStorageN(1, 1) = 0.7f;
    PondRrlFullPipeStorage(1, 1) = 7;
    PondRrlS2RowCount(1, 1) = 0;
  };
  struct Case {
    const char* what;
    void (*change)();
    const char* says;  // a part of the refusal
  } cases[] = {
      {"the inputs as entered", [] {}, ""},
      {"bands short of the blocks' area", [] { PondRrlIsochroneArea(1, 1, 2) = 5; }, "等到達時間帯面積の合計(9.000ha)"},
      {"bands over the blocks' area", [] { PondRrlIsochroneCount(1, 1) = 3; PondRrlIsochroneTime(1, 1, 3) = 30; PondRrlIsochroneArea(1, 1, 3) = 1; }, "流域の全面積(10.000ha)"},
      {"no band", [] { PondRrlIsochroneCount(1, 1) = 0; }, "等到達時間帯面積の合計(0.000ha)"},
      {"band times that do not rise", [] { PondRrlIsochroneTime(1, 1, 2) = 10; }, "等到達時間帯の時間"},
      {"no block under bands", [] { PondRowArea(1, 1, 1) = 0; }, "流域の全面積(0.000ha)"},
      {"no block and no band: a pond fed from upstream alone", [] {
         PondRowArea(1, 1, 1) = 0;
         PondRrlIsochroneCount(1, 1) = 0;
         PondRrlStorageK(1, 1) = 0; }, ""},
      {"a block whose parts do not make its area", [] { PondRowPavingInfil(1, 1, 1) = 3; }, "不浸透域の面積＝直接流出域面積＋凹地貯留域面積"},
      {"a negative loss", [] { PondRowPavingUnitInfil(1, 1, 1) = -1; }, "損失量は"},
      {"a surface storage that falls", [] {
         PondRrlS2TableQ(1, 1, 1) = 10; PondRrlS2TableS2(1, 1, 1) = 5;
         PondRrlS2TableQ(1, 1, 2) = 20; PondRrlS2TableS2(1, 1, 2) = 1;
         PondRrlS2RowCount(1, 1) = 2; }, "増えるように"},
      {"no K", [] { PondRrlStorageK(1, 1) = 0; }, "S～Qカーブの定数Kは"},
  };
  for (const Case& c : cases) {
    good();
    c.change();
    engine::RrlCatchment read;
    const std::string got = engine::ReadRrlCatchment(1, 1, read);
    if (*c.says == '\0') {
      EXPECT_EQ(got, "") << c.what;
      const bool upstreamOnly = PondRowArea(1, 1, 1) == 0;
      EXPECT_EQ(read.area, upstreamOnly ? 0 : 10) << c.what;
      EXPECT_EQ(read.parts.size(), upstreamOnly ? 0u : 4u) << c.what;
      EXPECT_EQ(read.tableQ.size(), upstreamOnly ? 0u : 40u) << c.what;
    } else {
      EXPECT_NE(got.find(c.says), std::string::npos) << c.what << ": " << got;
    }
  }
}

}  // namespace
