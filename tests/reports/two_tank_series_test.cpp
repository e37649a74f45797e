// The chapters of a two-tank pond: the routing series of both tanks and the outflow per facility.
#include <gtest/gtest.h>

#include <string>

#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "print/report_chapters.h"
#include "../print/print_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;

double Rise(long j, long peak, long steps) { return j <= peak ? double(j) / peak : double(steps - j) / (steps - peak); }

// An inflow tank of an orifice and the overflow weir into the regulating pond, a pond of one
// orifice; the tank peaks at `tankPeak`, the pond at `pondPeak` (0: neither reaches its maxima).
void SetUpTwoTanks(long steps, long tankPeak, long pondPeak) {
  reporttest::SetUpRouting(steps);
  PondTankKind(1, 1) = 2;
  PrintStepFormat = "###0.0";  // times apart from the row numbers
  VolumeRoundScale = 1000;
  PondTwoTankFacilityCount(1, 1, 1) = 2;
  PondCalcTwoTankFacilityKind(1, 1, 1, 1) = 1;
  PondCalcTwoTankFacilityKind(1, 1, 2, 1) = 13;
  PondCalcTwoTankFacilityKind(1, 1, 3, 1) = 1;
  PondTwoTankWidth(1, 1, 1, 1) = 0.4f;
  PondTwoTankHeight(1, 1, 1, 1) = 0.3f;
  PondTwoTankWidth(1, 1, 3, 1) = 3;
  PondTwoTankHeight(1, 1, 3, 1) = 0.5f;
  PondCalcTwoTankSillHeight(1, 1, 1, 1) = 20;
  PondCalcTwoTankSillHeight(1, 1, 2, 1) = 21.5;
  PondCalcTwoTankSillHeight(1, 1, 3, 1) = 23;
  PondCalcSillHeight.ReDim(1, 1, 2);
  PondCalcSillHeight(1, 1, 2) = 12.5;
  PondHydroOutputItems.ReDim(1, 1, 7);
  RouteOutflowItems.ReDim(7, steps + 1, 2);
  RouteLevelSeries.ReDim(steps + 1, 2);
  RouteAreaSeries.ReDim(steps + 1, 2);
  RouteStorageSeries.ReDim(steps + 1, 2);
  PondInflowSeries.ReDim(1, 1, steps + 1);
  PondInflowTankOverflowSeries.ReDim(1, 1, steps + 1);
  engine::PondTwoTankReturnFlow.ReDim(1, 1, steps + 1);
  PondMaxVolume.ReDim(1, 1, 2);
  PondMaxLevel.ReDim(1, 1, 2);
  for (long j = 1; j <= steps + 1; ++j) {
    const double a = Rise(j, tankPeak > 0 ? tankPeak : steps / 3, steps + 1);
    const double b = Rise(j, pondPeak > 0 ? pondPeak : steps / 2, steps + 1);
    PondInflowSeries(1, 1, j) = 3 * a;
    for (int i = 1; i <= 4; ++i) RouteOutflowItems(i, j, 1) = 0.2 * i * a;
    RouteOutflowItems(7, j, 1) = 1.5 * a;
    RouteOutflowItems(1, j, 2) = 0.05 * b;
    RouteOutflowItems(3, j, 2) = 0.05 * b;
    RouteLevelSeries(j, 1) = 20 + 2 * a;
    RouteLevelSeries(j, 2) = 10 + 3 * b;
    RouteStorageSeries(j, 1) = 400 * a;
    RouteStorageSeries(j, 2) = 12000 * b;
    PondInflowTankOverflowSeries(1, 1, j) = 0.8 * a;
  }
  PondMaxInflow(1, 1) = 3;
  PondMaxVolume(1, 1, 1) = tankPeak > 0 ? 400 : 999;
  PondMaxLevel(1, 1, 1) = 22;
  PondMaxVolume(1, 1, 2) = pondPeak > 0 ? 12000 : 99999;
  PondMaxLevel(1, 1, 2) = 13;
}

using TwoTankTest = reporttest::ChapterTest;

TEST_F(TwoTankTest, RoutingHeadingFacilitiesAndGroups) {
  SetUpTwoTanks(120, 30, 70);
  PondHvInputMethod(1, 1) = 2;
  PondCalcOutletType(1, 1, 1, 1) = 4;  // the pond drains back by pump
  print::PrintTwoTankRoutingTimeSeriesReport(target);
  EXPECT_TRUE(Has("6.洪水調節計算結果 "));
  EXPECT_TRUE(HasPart("Case No.1 / Case No.2(出力打切継続時刻"));
  EXPECT_TRUE(Has("  流入槽"));
  EXPECT_TRUE(Has("   (1)ﾛ0.400*0.300     (2)越流堰           (HHWL)ﾛ  3.000*0.500"));
  EXPECT_TRUE(Has("  調節池"));
  EXPECT_TRUE(HasPart("(1)ﾎﾟﾝﾌﾟ"));
  EXPECT_TRUE(Has("(ポンプ)"));
  EXPECT_FALSE(Has("(流入槽へ)"));
  EXPECT_FALSE(HasPart("Fc(m"));
  EXPECT_TRUE(Has("流入槽"));
  EXPECT_TRUE(Has("調節池"));
  EXPECT_FLOAT_EQ(PrintTableHeadSpans(0, 3), 4);
  // Names centred over their masks: Vm up to 400 ("##0.000"), Vc up to 12,000 ("####0.000").
  EXPECT_TRUE(Has("  貯留量  "));
  EXPECT_TRUE(Has("   貯留量   "));
  // Flow names are padded to hold their units ("Qim(m3/s)") with a blank to spare.
  EXPECT_TRUE(Has("  流入量  "));
  EXPECT_FALSE(Has(" 流入量 "));
}

TEST_F(TwoTankTest, TwoWindowsUnderlineTheirOwnTank) {
  SetUpTwoTanks(120, 30, 80);
  PondHvInputMethod(1, 1) = 1;
  print::PrintTwoTankRoutingTimeSeriesReport(target);
  // Windows 20-40 and 70-90 (times 19-39 and 69-89) in full; outside every sixth step.
  struct Row {
    const char* time;
    bool printed;
  } rows[] = {{"  18.0", true}, {"  19.0", true}, {"  39.0", true}, {"  40.0", false}, {"  42.0", true}, {"  68.0", false},
              {"  69.0", true}, {"  89.0", true}, {"  90.0", true}, {"  91.0", false}, {" 119.0", true}};
  for (const auto& r : rows) EXPECT_EQ(Has(r.time), r.printed) << r.time;
  EXPECT_TRUE(Underlined("  29.0"));    // the time cell on the tank's peak row
  EXPECT_TRUE(Underlined("  79.0"));    // and on the pond's
  EXPECT_TRUE(Underlined("400.000"));  // tank storage at its peak
  EXPECT_TRUE(Underlined("12000.000"));
  EXPECT_TRUE(HasPart("Fc(m"));
}

TEST_F(TwoTankTest, LevelsCarryThePrintedDecimals) {
  SetUpTwoTanks(120, 30, 80);
  LevelFormat = "###0.000000";
  PrintLevelDecimals = 2;
  print::PrintTwoTankRoutingTimeSeriesReport(target);
  PrintLevelDecimals = 3;
  EXPECT_TRUE(HasPart("22.00"));  // the inflow tank's level at its peak
  EXPECT_FALSE(HasPart("22.000"));
}

TEST_F(TwoTankTest, NoPeaksKeepTheFirstTenSteps) {
  SetUpTwoTanks(60, 0, 0);
  print::PrintTwoTankRoutingTimeSeriesReport(target);
  for (const char* time : {"   0.0", "   5.0", "   9.0", "  12.0", "  59.0"}) EXPECT_TRUE(Has(time)) << time;
  for (const char* time : {"  10.0", "  11.0", "  13.0"}) EXPECT_FALSE(Has(time)) << time;
  EXPECT_FALSE(HasPart("%U"));
}

TEST_F(TwoTankTest, SpanOfSixtyMinutesInTenthSteps) {
  SetUpTwoTanks(1200, 300, 600);
  TimeStepMinutes = 0.1f;
  RoutePitchMinutes = 0.1f;
  PrintResultMinutes = 60;
  PrintPitchSteps = 100;
  PrintPitchMinutes = 10;
  PrintStepFormat = "##0.0";
  PrintOutputStepFormat = "##0";
  print::PrintTwoTankRoutingTimeSeriesReport(target);
  EXPECT_TRUE(Has(" 60.0"));  // L = 601: the row at 60 minutes itself
  EXPECT_FALSE(Has(" 60.1"));
  reporttest::ExpectInsidePages(target);
  target.StartDoc();
  print::PrintTwoTankFacilityOutflowTimeSeriesReport(target);
  EXPECT_TRUE(Has(" 60.0"));
  TimeStepMinutes = 1;
  PrintStepFormat = "####0";
  PrintOutputStepFormat = "####0";
}

TEST_F(TwoTankTest, OutflowColumnsOfBothTanks) {
  SetUpTwoTanks(120, 30, 80);
  PondHydroOutputItems(1, 1, 1) = 1;
  PondCalcTwoTankFacilityKind(1, 1, 2, 1) = 4;  // a tank row without a name
  PondHydroOutputItems(1, 1, 2) = 1;
  PondCalcOutletType(1, 1, 1, 1) = 4;
  print::PrintTwoTankFacilityOutflowTimeSeriesReport(target);
  EXPECT_TRUE(HasPart(". 計算時刻における各放流施設ごとの流出量  Case No.1 / Case No.2"));
  EXPECT_TRUE(Underlined(" ｵﾘﾌｨｽ1 "));  // centred over the mask "0.000"
  EXPECT_FALSE(HasPart("越流堰"));
  EXPECT_TRUE(Has("  ﾎﾟﾝﾌﾟ  "));
  EXPECT_TRUE(Has(" HL=20.000 "));
  EXPECT_TRUE(Has("HHWL=23.000  "));
  EXPECT_TRUE(Has("ﾛ3.000*0.500"));
  EXPECT_TRUE(Has(" ﾌｧｲﾙ出力 "));
  EXPECT_FLOAT_EQ(PrintTableHeadSpans(-1, 2), 5);
  // Windows of nine steps: 21-39 and 71-89 (times 20-38 and 70-88).
  struct Row {
    const char* time;
    bool printed;
  } rows[] = {{"  19.0", false}, {"  20.0", true}, {"  38.0", true}, {"  39.0", false}, {"  88.0", true}, {"  89.0", false}};
  for (const auto& r : rows) EXPECT_EQ(Has(r.time), r.printed) << r.time;
  reporttest::ExpectInsidePages(target);
}

TEST(TwoTankPages, SavedForReview) {
  reporttest::SaveChapterForReview("two_tank_routing", [](pagemodel::PrintTarget& target) {
    SetUpTwoTanks(360, 90, 200);
    PondHvInputMethod(1, 1) = 1;
    print::PrintTwoTankRoutingTimeSeriesReport(target);
  });
  reporttest::SaveChapterForReview("two_tank_outflow", [](pagemodel::PrintTarget& target) {
    SetUpTwoTanks(360, 90, 200);
    PondHydroOutputItems(1, 1, 1) = 1;
    print::PrintTwoTankFacilityOutflowTimeSeriesReport(target);
  });
}

}  // namespace
