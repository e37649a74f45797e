#include "engine/lateral_routing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/channel_profile.h"
#include "engine/inflow_hydrograph.h"
#include "engine/routing_globals.h"
#include "engine/lateral_channel_tables.h"
#include "engine/routing_preparation.h"
#include "lateral_fixture.h"
#include "lateral_reference_routing.h"
#include "model/data_file.h"
#include "model/lateral_overflow_block.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

// A regulating pond beside a trapezoidal river: the channel and weir are written as a
// lateral-overflow block and read back, the pond and its outlets are set, and the dispatcher
// routes a flood hydrograph of entered flows.
class LateralRouting : public LateralFixture {
 protected:
  fs::path dir;

  void SetUp() override {
    LateralFixture::SetUp();
    dir = fs::temp_directory_path() / ("lateral_routing_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    model::AbandonAllDataFiles();
    TimeStepMinutes = 1;
    PondArrivalTime(1, 1) = 10;
    PondStepCount(1, 1) = 300;
    PondRainDurationHours(1, 1) = 1;
    PondRainWaveform(1, 1) = 1;
    EnterChannel();
    WriteAndReadBlock();
    SetPond();
  }
  void TearDown() override {
    model::AbandonAllDataFiles();
    std::error_code ec;
    fs::remove_all(dir, ec);
    StartRoutingHooks();
    LateralFixture::TearDown();
  }

  void EnterChannel() {
    PondChannelSetCount(1, 1) = 1;
    PondChannelInflowMethod(1, 1) = 2;
    LateralFloodName(1) = "計画洪水";
    const double flows[] = {0, 10, 30, 60, 50, 35, 20, 10, 5, 0, 0, 0};
    PondChannelInflowCount(1, 1) = 12;
    PondChannelInflowPitch(1, 1) = 10;
    PondEnteredInflowSeries.ReDim(1, 1, 300);
    for (int i = 0; i < 12; ++i) PondEnteredInflowSeries(1, 1, i + 1) = flows[i];
    LateralPondSide = 1;
    PondSideWeirSlopeChoice(1, 1) = 1;
    PondSideWeirWidth(1, 1) = 50;
    PondSideWeirCrestHeight(1, 1) = 11.5f;
    PondSecondHqChoice(1, 1) = 2;
    PondSideWeirFroude(1, 1) = 1;
    PondSideWeirVelocityCoef(1, 1) = 1;
    PondSideWeirCoefChoice(1, 1) = 1;
    PondDischargeToChannel(1, 1) = 1;
    PondChannelSectionForm(1, 1, 1) = 1;
    PondChannelSectionCount(1, 1, 1) = 2;
    PondStartSectionRows(1, 1, 1) = 1;
    PondChannelSetOption(1, 1, 1) = 1;
    PondChannelInputMode(1, 1, 1) = 1;
    for (long j = 1; j <= 2; ++j) {
      PondChannelSectionName(1, 1, 1, j) = j == 1 ? "越流堰下流端" : "越流堰上流端";
      PondChannelDistance(1, 1, 1, j) = j == 1 ? 0 : 50;
      PondChannelBedSlope(1, 1, 1, j) = 1000;
      PondChannelRoughness(1, 1, 1, j) = 0.03f;
      PondChannelSectionType(1, 1, 1, j) = 1;
      PondChannelBedWidth(1, 1, 1, j) = 10;
      PondChannelLeftSlope(1, 1, 1, j) = 1;
      PondChannelRightSlope(1, 1, 1, j) = 1;
      PondChannelLeftHeight(1, 1, 1, j) = 4;
      PondChannelRightHeight(1, 1, 1, j) = 4;
      PondChannelSectionExtra(1, 1, 1, j) = 1000;
    }
    PondChannelDistancePitch(1, 1) = 10;
    PondAllowableDischarge(1, 1) = 0;
    PondChannelHwl(1, 1) = 13.0;
    PondStartSectionHqMode(1, 1) = 1;
    PondRiverBedLevel(1, 1) = 10.0f;
  }

  void WriteAndReadBlock() {
    const std::string path = (dir / "block.dat").string();
    model::OpenDataFile(model::kDataSlot, path, model::DataFileMode::Output);
    model::WriteLateralOverflowSection();
    model::CloseDataFile(model::kDataSlot);
    PondCalcSectionBedWidth(1, 1, 1, 1) = 0;  // the reader must bring the sections back
    model::OpenDataFile(model::kDataSlot, path, model::DataFileMode::Input);
    model::ReadLateralOverflowSection();
    model::CloseDataFile(model::kDataSlot);
  }

  // A walled pond from 9 m (20000 m2 holds the flood below the crest); an orifice at the bottom,
  // the spillway at 13.5 m.
  void SetPond(double area = 20000) {
    PondHvInputMethod(1, 1) = 1;
    PondVolumePitchMode(1, 1) = 1;
    PondHfvRecalcRows(1, 1) = 2;
    PondHfvPrintRows(1, 1) = 2;
    PondHfvLevel(1, 1, 1) = 9;
    PondWorkLevel(1, 1, 1) = 9;
    PondWorkLevel(1, 1, 2) = 14;
    PondWorkArea(1, 1, 1) = area;
    PondWorkArea(1, 1, 2) = area;
    PondBottomLevel(1, 1) = 9;
    PondDischargePitch(1, 1) = 0.1f;
    PondAutoCalcState(1, 1) = 0;
  }

  void WithOutlets() {
    PondHasOutlets(1, 1) = 1;
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    auto outlet = [](int j, int type, double sill, float B, float D, double c1, float c2) {
      PondCalcOutletType(1, 1, j, 1) = static_cast<Integer>(type);
      PondSectionSillHeight(1, 1, j, 1) = sill;
      PondCalcSillHeight(1, 1, j) = sill;
      PondCalcOutletWidth(1, 1, j, 1) = B;
      PondCalcOutletHeight(1, 1, j, 1) = D;
      PondCalcFacilityCoef(1, 1, j, 1) = c1;
      PondCalcOutletC2(1, 1, j, 1) = c2;
    };
    outlet(1, 1, 9.0, 0.6f, 0.6f, 0.6, 1.7f);
    outlet(2, 1, 13.5, 10.0f, 1.0f, 0.6, 1.8f);
  }

  void Dispatch() {
    RoutingHooks().preparePondRoutingInputs = PreparePondRoutingInputs;
    RoutingHooks().preparePondStorageArrays = PreparePondStorageArrays;
    DispatchPondRouting(1, nullptr, 0);
  }

  // Channel: what flows in either stays in the river or overflows into the pond.
  void ExpectChannelContinuity(long end) const {
    double in = 0, out = 0, over = 0;
    for (long t = 2; t <= end; ++t) {
      const double qi = PondChannelInflowSeries(1, 1, t), qo = PondChannelOutflowSeries(1, 1, t),
                   q = PondOverflowSeries(1, 1, t);
      EXPECT_NEAR(qi, qo + q, 0.0005 * qi + 0.0002) << "step " << t;
      in += qi, out += qo, over += q;
    }
    EXPECT_NEAR(in, out + over, 1e-3 * in);
  }

  // Pond: overflow in = outflow + storage change (trapezoidal in time).
  void ExpectPondContinuity(long end, int n) const {
    double in = 0, out = 0;
    for (long t = 2; t <= end; ++t) {
      in += (PondOverflowSeries(1, 1, t - 1) + PondOverflowSeries(1, 1, t)) * 30 * TimeStepMinutes;
      out += (RouteOutflowItems(n + 2, t - 1, 1) + RouteOutflowItems(n + 2, t, 1)) * 30 * TimeStepMinutes;
    }
    const double stored = RouteStorageSeries(end, 1);
    EXPECT_GT(in, 1000);
    EXPECT_NEAR(in, out + stored, 0.01 * in) << "in " << in << " out " << out << " stored " << stored;
  }
};

TEST_F(LateralRouting, BlockCarriesTheChannelToTheRouting) {
  EXPECT_EQ(PondStepsPerInflowPitch(1, 1), 10);
  EXPECT_EQ(PondLateralStepCount(1, 1), 120);
  EXPECT_FLOAT_EQ(PondCalcSectionBedWidth(1, 1, 1, 1), 10);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 1, 4), 60);
  // Both inflow work series reach the steps plus the arrival (and recorded-rain offset) steps.
  EXPECT_EQ(PondStepWorkSeries.UBound(3), 310);
  EXPECT_EQ(PondEnteredInflowSeries.UBound(3), 310);
  PondRecordedRainOffset(1, 1) = 30;
  WriteAndReadBlock();
  EXPECT_EQ(PondStepWorkSeries.UBound(3), 340);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 1, 12), 0);
}

TEST_F(LateralRouting, PondWithoutOutletsFillsFromTheWeir) {
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  // the run ends once nothing moves after the flood, not at the channel's count of 120 steps
  const long end = PondCaseEndStep(1, 1, 1);
  EXPECT_LT(end, 120);
  EXPECT_EQ(PondChannelInflowSeries(1, 1, end), 0);
  EXPECT_EQ(PondOverflowSeries(1, 1, end), 0);
  EXPECT_EQ(PondLevelSeries(1, 1, end), PondLevelSeries(1, 1, end - 1));
  ExpectChannelContinuity(end);
  EXPECT_GT(PondSideWeirMaxOverflow(1, 1), 1);
  EXPECT_LT(PondMaxDischarge(1, 1, 1), 60);
  EXPECT_EQ(PondSideWeirRemark(1, 1), "　　　　");
  // Without outlets the pond keeps every drop: its storage is the overflow volume.
  double in = 0;
  for (long t = 2; t <= end; ++t) in += (PondOverflowSeries(1, 1, t - 1) + PondOverflowSeries(1, 1, t)) * 30;
  EXPECT_NEAR(RouteStorageSeries(end, 1), in, 1e-6 * in + 1e-6);
  EXPECT_NEAR(PondLevelSeries(1, 1, end), 9 + in / 20000, 0.002);
  // Levels along the weir rise upstream with the bed and the section maxima are kept.
  EXPECT_GT(PondSectionMaxLevel(1, 1, 7), PondCalcSectionBedLevel(1, 1, 1, 7));
  EXPECT_GE(PondRiverMaxLevel(1, 1), 11.5);
}

// The flows entered at their own pitch are read at the time of a routing step: at the inflow
// peak the entered peak, between two entries the straight line the routing takes.
TEST_F(LateralRouting, OwnRunoffAtARoutingStepIsTheEnteredFlowAtItsTime) {
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long peak = engine::PondInflowPeakStep(1, 1);
  EXPECT_EQ(peak, 31);
  EXPECT_DOUBLE_EQ(engine::PondOwnRunoffAtStep(1, 1, peak), 60);
  EXPECT_DOUBLE_EQ(engine::PondOwnRunoffAtStep(1, 1, 36), 55);
  EXPECT_DOUBLE_EQ(engine::PondOwnRunoffAtStep(1, 1, 11), 10);
  EXPECT_EQ(engine::PondOwnRunoffAtStep(1, 1, 0), 0);
  EXPECT_EQ(engine::PondOwnRunoffAtStep(1, 1, 100000), 0);
  // Routed again (an edit, then the return to the main window): the same peak, not the first step.
  Dispatch();
  EXPECT_EQ(engine::PondInflowPeakStep(1, 1), 31);
  EXPECT_DOUBLE_EQ(PondInflowSeries(1, 1, engine::PondInflowPeakStep(1, 1)), 60);
}

TEST_F(LateralRouting, FullPondWithoutOutletsStandsAtTheCrest) {
  SetPond(5000);
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long end = PondCaseEndStep(1, 1, 1);
  // What the pond cannot hold above the crest goes back to the river, until it stands within a
  // millimetre of the crest (where the return rounds to none).
  EXPECT_NEAR(PondLevelSeries(1, 1, end), 11.5, 1e-3);
  EXPECT_GE(PondLevelSeries(1, 1, end), 11.5f);
  EXPECT_NEAR(RouteStorageSeries(end, 1), 2.5 * 5000, 1e-3 * 5000);
  // Every row's storage changes by what its printed overflow brought or took back (the row's own
  // volume, its sub-steps' where it has them): the rows after the peak once stood at the crest's
  // storage whatever the pond had returned, and a solve within its tolerance once balanced the
  // pond with the overflow continuity left instead of the one printed.
  for (long t = 2; t <= end; ++t)
    EXPECT_NEAR(RouteStorageSeries(t, 1) - RouteStorageSeries(t - 1, 1), engine::LateralStepOverflowVolume(1, 1, t), 1e-6)
        << "step " << t;
  // and what goes back flows on down the river, also once the inflow has ended
  ExpectChannelContinuity(end);
}

TEST_F(LateralRouting, TableVariantWithOutletsKeepsContinuity) {
  WithOutlets();
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long end = PondCaseEndStep(1, 1, 1);
  ASSERT_GT(end, 60);
  ExpectChannelContinuity(end);
  ExpectPondContinuity(end, 1);
  EXPECT_GT(PondLateralMaxOutflow(1, 1, 1), 0);
  EXPECT_GT(PondMaxLevel(1, 1, 1), 9);
}

TEST_F(LateralRouting, DirectVariantWithOutletsKeepsContinuity) {
  WithOutlets();
  StorageTableOption = 1;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long end = PondCaseEndStep(1, 1, 1);
  ASSERT_GT(end, 60);
  ExpectChannelContinuity(end);
  ExpectPondContinuity(end, 1);
  EXPECT_EQ(PondCaseCutOffMark(1, 1, 1), "");
  EXPECT_TRUE(SideWeirCrestRemark.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(LateralRouting, DirectVariantWarnsOfAPondAboveTheCrest) {
  WithOutlets();
  SetPond(5000);
  StorageTableOption = 1;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0);
  ASSERT_GE(PondMaxLevel(1, 1, 1), 11.5);
  EXPECT_EQ(SideWeirCrestRemark, "堰敷高をOver(堰敷高=11.500m)");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("遊水池水位が堰敷高を超えました。", 0), 0u);
  ExpectPondContinuity(PondCaseEndStep(1, 1, 1), 1);
  // The table routing leaves no remark of its own: a run of it after this one keeps none of this
  // run's, which the report would print under a pond that stayed below its crest.
  PondSideWeirCrestHeight(1, 1) = 13.9f;
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages.back());
  ASSERT_LT(PondMaxLevel(1, 1, 1), 13.9);
  EXPECT_EQ(SideWeirCrestRemark, "");
}

TEST_F(LateralRouting, DrainedPondEndsTheRunAfterTheRain) {
  WithOutlets();
  PondCalcOutletWidth(1, 1, 1, 1) = 2.0f;
  PondCalcOutletHeight(1, 1, 1, 1) = 1.0f;
  PondBottomLevel(1, 1) = 10.3;  // the end level, above the river's bed the outlet drains against
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long end = PondCaseEndStep(1, 1, 1);
  EXPECT_EQ(CutOffMark, "E");
  EXPECT_LT(end, 300);
  EXPECT_GT(end, 60);
  EXPECT_EQ(RoutingEndStep, end);
  // The stopping step is not part of the results.
  EXPECT_FLOAT_EQ(PondLevelSeries(1, 1, end + 1), 0);
  EXPECT_DOUBLE_EQ(RouteStorageSeries(end + 1, 1), 0);
  EXPECT_GT(PondPeakTime(1, 1, 1), 60);
  ExpectPondContinuity(end, 1);
}

TEST_F(LateralRouting, TiltingGateHoldsTheOverflowBack) {
  PondSecondHqChoice(1, 1) = 1;
  PondSecondHqRows(1, 1, 1) = 2;
  PondSecondHqLevel(1, 1, 1, 1) = 10;
  PondSecondHqDischarge(1, 1, 1, 1) = 0;
  PondSecondHqLevel(1, 1, 1, 2) = 13;
  PondSecondHqDischarge(1, 1, 1, 2) = 60;
  PondTiltGateLevel(1, 1, 1) = 12.5f;  // reached at 50 m3/s
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  long first = 0;
  for (long t = 2; t <= 120 && first == 0; ++t)
    if (PondOverflowSeries(1, 1, t) > 0) first = t;
  ASSERT_GT(first, 0);
  EXPECT_GE(PondChannelInflowSeries(1, 1, first), 50 - 1e-9);
  for (long t = 2; t < first; ++t) {
    EXPECT_DOUBLE_EQ(PondChannelOutflowSeries(1, 1, t), PondChannelInflowSeries(1, 1, t)) << t;
    EXPECT_FLOAT_EQ(PondLevelSeries(1, 1, t), 9) << t;
  }
  // Once open the gate stays open while the flow falls again.
  EXPECT_GT(PondOverflowSeries(1, 1, first + 25), 0);
  EXPECT_LT(PondChannelInflowSeries(1, 1, first + 25), 50);
}

TEST_F(LateralRouting, NoOverflowLeavesTheRemark) {
  PondSideWeirCrestHeight(1, 1) = 13.9f;
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(PondSideWeirRemark(1, 1), "越流なし");
  for (long t = 2; t <= 120; ++t)
    EXPECT_DOUBLE_EQ(PondChannelOutflowSeries(1, 1, t), PondChannelInflowSeries(1, 1, t)) << t;
}

TEST_F(LateralRouting, TracingOfTheWeirRunsOneStep) {
  PondDesignKind(1, 1) = 13;
  PondAllowableDischarge(1, 1) = 40;
  PondCatchmentArea(1, 1) = 15;
  StorageTableOption = 1;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 1);
  EXPECT_DOUBLE_EQ(PondChannelInflowSeries(1, 1, 1), 40);
  EXPECT_DOUBLE_EQ(PondChannelOutflowSeries(1, 1, 1), 25);
  EXPECT_GT(PondRiverLevelSeries(1, 1, 1), 10);
  EXPECT_LT(PondRiverLevelSeries(1, 1, 1), 14);
}

TEST_F(LateralRouting, EachPondKeepsTheStepsRoutedPastItsChannel) {
  // A second pond of the stage keeps what its own routing found.
  MaxColumns = 2;
  StagePondCount(1) = 2;
  PondLateralAddedSteps.ReDim(1, 2);
  PondLateralAddedSteps(1, 2) = 7;
  for (const int variant : {1, 2}) {  // direct, then by the table
    StorageTableOption = variant;
    PondLateralAddedSteps(1, 1) = 0;
    Dispatch();
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(PondLateralAddedSteps(1, 1), 300 - 120) << variant;
    EXPECT_EQ(PondLateralAddedSteps(1, 2), 7) << variant;
  }
}

// An empty pond stands at its table's first level: with that level above the crest the weir would
// pour back into the river what the pond never held. Such a pond is refused by both variants; one
// whose table starts at the crest or below it is routed.
TEST_F(LateralRouting, PondStandingAboveItsCrestIsRefused) {
  for (const int option : {1, 2}) {
    for (const double bottom : {11.0, 11.5, 12.0}) {
      SCOPED_TRACE("variant " + std::to_string(option) + ", first level " + std::to_string(bottom));
      messages.clear();
      DataErrorState = 0;
      SetPond();
      WithOutlets();
      PondHfvLevel(1, 1, 1) = PondWorkLevel(1, 1, 1) = PondBottomLevel(1, 1) = bottom;
      PondSectionSillHeight(1, 1, 1, 1) = PondCalcSillHeight(1, 1, 1) = bottom;
      StorageTableOption = option;
      Dispatch();
      if (bottom > 11.5) {
        EXPECT_NE(DataErrorState, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "遊水池の最初の水位(12.000m)が堰敷高(11.500m)より高いため計算できません");
        continue;
      }
      ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
      if (bottom < 11.5) {
        const long end = PondCaseEndStep(1, 1, 1);
        ExpectChannelContinuity(end);
        ExpectPondContinuity(end, 1);
      }
    }
  }
}

TEST_F(LateralRouting, ChannelLongerThanTheSeriesIsRefused) {
  PondStepCount(1, 1) = 100;
  StorageTableOption = 2;
  Dispatch();
  EXPECT_EQ(DataErrorState, 2);
  ASSERT_FALSE(messages.empty());
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// The channel of the fixture: sections 4 m deep on a bed rising 1/1000 upstream, a crest at
// 11.5 m. Levels at a section stay between its bed and its top.
class LateralProfileLimits : public LateralRouting {
 protected:
  static double Top(long j) { return PondCalcSectionBedLevel(1, 1, 1, j) + 4; }
  long Sections() const { return LateralCount(PondChannelSectionCountCopy(1, 1, 1)); }
  // Every section within its channel at step t; the deepest depth found.
  double ExpectWithinTheSections(long t) const {
    double deepest = 0;
    for (long j = 1; j <= Sections(); ++j) {
      const double z = PondSectionLevelSeries(1, 1, t, j), bed = PondCalcSectionBedLevel(1, 1, 1, j);
      EXPECT_GE(z, bed - 1e-6) << "step " << t << " section " << j;
      EXPECT_LE(z, Top(j) + 1e-6) << "step " << t << " section " << j;
      deepest = std::max(deepest, z - bed);
    }
    return deepest;
  }
};

TEST_F(LateralProfileLimits, ProfileAtTheLimitsOfTheFlow) {
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  ASSERT_EQ(Sections(), 7);
  struct Case {
    const char* name;
    double Q;
    double maxDepth;  // deepest section above the bed
    bool overflows;
  };
  const Case cases[] = {
      {"no flow", 0, 0, false},
      {"a trickle", 1e-4, 0.01, false},
      {"a small flow", 0.01, 0.03, false},
      {"below the weir crest", 10, 1.5, false},
      {"bank-full at the start section", -1, 4, true},
  };
  // The start section's own flow at its top (its stage-discharge table, row by row).
  double bankFull = 0;
  for (long i = 1; i <= LateralCount(PondStartSectionRows(1, 1, 1)); ++i)
    if (PondStartSectionLevel(1, 1, 1, i) <= Top(1) + 1e-4) bankFull = PondStartSectionDischarge(1, 1, 1, i);
  ASSERT_GT(bankFull, 60);
  const long t = 150;  // after the flood: the steps of the probe are free
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // The profile is computed several times per step, from a flood down to the flow of the case.
    const double flow = k.Q < 0 ? bankFull : k.Q;
    for (double Q : {30.0, flow}) {
      PondCalcSectionDischarge(1, 1, 1) = Q;
      ComputeStartSectionLevel(t);
      LateralPondLevelFromVolume(0, t);
      Double total = -1;
      ComputeWeirReachProfile(t, LateralVelocityFactor, total);
      if (Q != flow) continue;
      EXPECT_EQ(total > 0, k.overflows) << total;
      const double deepest = ExpectWithinTheSections(t);
      EXPECT_LE(deepest, k.maxDepth + 1e-6);
      if (!k.overflows) {
        for (long j = 2; j <= Sections(); ++j) {
          EXPECT_LT(PondSectionLevelSeries(1, 1, t, j), 11.5f) << j;
          EXPECT_NEAR(PondCalcSectionDischarge(1, 1, j), flow, 1e-9) << j;
        }
      }
    }
  }
}

// The fixture's trapezoidal channel along its 50 m weir: the overflow rises with the flow below and
// follows it without a jump (halved where a pair changes more than the one before), at pond levels
// from below the crest to 2 m above it and flows below up to bank-full at the start section.
TEST_F(LateralProfileLimits, TheOverflowRisesWithTheFlowBelow) {
  StorageTableOption = 2;
  Dispatch();
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long t = 150;  // after the flood: the steps of the probe are free
  int faults = 0;
  long pairs = 0, halved = 0;
  for (float pond = 11.0f; pond <= 13.5f + 1e-4f && faults < 5; pond += 0.1f) {
    auto over = [&](double x) { return WeirOverflowAt(x, pond, t); };
    double last = over(0.2), lastStep = 0;
    for (int i = 2; i <= 150 && faults < 5; ++i) {
      const double below = 0.4 * i, now = over(below), step = now - last;
      const std::string at = "pond " + std::to_string(pond) + ", flow below " + std::to_string(below);
      ++pairs;
      if (step < -0.02) {
        ADD_FAILURE() << at << ": the overflow falls from " << last << " to " << now;
        ++faults;
      }
      if (std::fabs(step) > 2 * std::fabs(lastStep) + 0.1) {
        ++halved;
        const HalvedFlows h = HalveTowardsTheChange(below - 0.4, below, over);
        if (std::fabs(h.over1 - h.over0) > 0.05) {
          ADD_FAILURE() << at << ": the overflow jumps from " << h.over0 << " at " << h.x0 << " to " << h.over1
                        << " at " << h.x1;
          ++faults;
        }
      }
      last = now;
      lastStep = step;
    }
  }
  std::printf("%ld pairs of flows below, %ld halved\n", pairs, halved);
}

// Entered at a 30-minute pitch and routed at 10 minutes, the inflow falling back to 0 (without
// outlets the pond passes the crest and drains back over it): at every step each channel level
// lies within its section, at the bed once the channel is empty, and the section maxima are the
// flood's, at its time.
TEST_F(LateralProfileLimits, RoutedFloodReturningToNoFlowStaysInTheChannel) {
  TimeStepMinutes = 10;
  PondArrivalTime(1, 1) = 30;
  PondStepCount(1, 1) = 60;
  EnterChannel();
  PondChannelInflowPitch(1, 1) = 30;
  WriteAndReadBlock();
  SetPond();
  for (bool outlets : {false, true}) {
    SCOPED_TRACE(outlets ? "with outlets" : "without outlets");
    if (outlets) WithOutlets();
    StorageTableOption = 2;
    Dispatch();
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    const long end = PondCaseEndStep(1, 1, 1);
    ASSERT_GT(end, 30);
    long dry = 0;
    for (long t = 1; t <= end; ++t) {
      ExpectWithinTheSections(t);
      // Nothing flows in and nothing flows back from a pond above the crest: the channel is empty.
      if (t > 10 && PondChannelInflowSeries(1, 1, t) == 0 && PondOverflowSeries(1, 1, t) == 0) {
        if (dry == 0) dry = t;
        for (long j = 1; j <= Sections(); ++j)
          EXPECT_FLOAT_EQ(PondSectionLevelSeries(1, 1, t, j), PondCalcSectionBedLevel(1, 1, 1, j)) << t << " " << j;
      }
    }
    if (outlets) {
      EXPECT_EQ(dry, 28);  // the entered zero after the flood at 270 minutes
    } else if (dry == 0) {
      // a pond above the crest drains back over the weir to the end of the run, and what it
      // gives back flows on down the river
      for (long t = 28; t <= end; ++t) {
        EXPECT_LT(PondOverflowSeries(1, 1, t), 0) << t;
        EXPECT_NEAR(PondChannelOutflowSeries(1, 1, t), -PondOverflowSeries(1, 1, t), 2e-4) << t;
      }
    } else {
      EXPECT_GE(dry, 28);
    }
    for (long j = 1; j <= Sections(); ++j) {
      EXPECT_GT(PondSectionMaxLevel(1, 1, j), 11.5) << j;
      EXPECT_LT(PondSectionMaxLevel(1, 1, j), Top(j)) << j;
      EXPECT_NEAR(PondSectionMaxLevel(1, 1, j), PondRiverMaxLevel(1, 1), 0.2) << j;
      EXPECT_LT(PondSectionMaxLevelTime(1, 1, j), 200) << j;
    }
  }
}

}  // namespace
}  // namespace enginetest
