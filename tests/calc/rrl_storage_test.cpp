#include "calc/rrl_storage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_body.h"
#include "model/pond_body_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "calc/rrl_catchment.h"

namespace {

using namespace model;

class RrlPond : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPondGrid();
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    PondRrlStorageK(1, 1) = 0.522f;
    PondRrlStorageN(1, 1) = 0.7f;
    PondRrlFullPipeStorage(1, 1) = 7;
  }
  void UserRows(const std::vector<std::pair<float, float>>& rows) {
    long r = 0;
    for (auto [q, s2] : rows) {
      ++r;
      PondRrlS2TableQ(1, 1, r) = q;
      PondRrlS2TableS2(1, 1, r) = s2;
    }
    calc::ApplyRrlS2RowCount();
  }
  // The table row whose Q is q (0 when none).
  static long RowOf(float q) {
    for (long i = 1; i <= std::lround(PondRrlSqRowCount(1, 1)); ++i)
      if (PondRrlSqTableQ(1, 1, i) == q) return i;
    return 0;
  }
  static float S1(float q) { return PondRrlSqTableS(1, 1, RowOf(q), 1); }
  static float S2(float q) { return PondRrlSqTableS(1, 1, RowOf(q), 2); }
  static float Sum(float q) { return PondRrlSqTableS(1, 1, RowOf(q), 3); }
};

TEST_F(RrlPond, DefaultTableHasFortyRowsOfPipeStorageCappedAtFullPipe) {
  ASSERT_EQ(calc::ComputeRrlStorageTable(), "");
  EXPECT_EQ(PondRrlSqRowCount(1, 1), 40);
  for (long i = 1; i <= 40; ++i) EXPECT_EQ(PondRrlSqTableQ(1, 1, i), (i - 1) * 5.0f);
  const std::pair<float, float> s1[] = {{0, 0}, {5, 1.610f}, {10, 2.616f}, {15, 3.475f}, {20, 4.250f},
                                        {40, 6.904f}, {45, 7.000f}, {195, 7.000f}};
  for (auto [q, v] : s1) {
    SCOPED_TRACE(q);
    EXPECT_FLOAT_EQ(S1(q), v);
    EXPECT_EQ(S2(q), 0);
    EXPECT_FLOAT_EQ(Sum(q), v);
  }
  // Rows past the count hold zeros, even after a longer table was computed before.
  for (long i = 41; i <= 50; ++i) EXPECT_EQ(PondRrlSqTableQ(1, 1, i), 0);
}

TEST_F(RrlPond, SurfaceStorageFollowsTheLinesThroughTheUserPoints) {
  struct Case {
    std::vector<std::pair<float, float>> user;
    long rows;
    std::vector<std::pair<float, float>> s2;  // (Q, S2) expected
  };
  const Case cases[] = {
      // One point: 0 below, then the line through the origin.
      {{{10, 2}}, 40, {{0, 0}, {5, 0}, {10, 2}, {15, 3}, {20, 4}, {195, 39}}},
      // Two points: their line, continued beyond the last.
      {{{10, 2}, {30, 4}}, 40, {{15, 2.5f}, {20, 3}, {25, 3.5f}, {30, 4}, {35, 4.5f}}},
      // An off-grid point adds a row.
      {{{12, 3}}, 41, {{10, 0}, {12, 3}, {15, 3.75f}}},
      // A point on the grid replaces that row's S2 only; Q 200 is no tabulated height.
      {{{25, 1}}, 40, {{20, 0}, {25, 1}}},
      {{{200, 1}}, 41, {{195, 0}, {200, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user.front().first);
    SetUp();
    UserRows(c.user);
    ASSERT_EQ(calc::ComputeRrlStorageTable(), "");
    EXPECT_EQ(PondRrlSqRowCount(1, 1), c.rows);
    for (auto [q, s2] : c.s2) EXPECT_NEAR(S2(q), s2, 1e-5) << q;
    for (long i = 2; i <= c.rows; ++i) EXPECT_LE(PondRrlSqTableQ(1, 1, i - 1), PondRrlSqTableQ(1, 1, i));
  }
  // The off-grid row: S1 by the curve, S = S1 + S2.
  SetUp();
  UserRows({{12, 3}});
  calc::ComputeRrlStorageTable();
  EXPECT_FLOAT_EQ(S1(12), 2.972f);
  EXPECT_FLOAT_EQ(Sum(12), 5.972f);
  EXPECT_EQ(RowOf(12), 4);
  // Q 200 gets the capped S1.
  SetUp();
  UserRows({{200, 1}});
  calc::ComputeRrlStorageTable();
  EXPECT_FLOAT_EQ(S1(200), 7.0f);
}

TEST_F(RrlPond, UserRowsWithoutStorageAreNoPointsButStillAddTheirRow) {
  // Row 1 (Q 7, S2 0) lies before the counted end; it is filled like a tabulated row.
  UserRows({{7, 0}, {10, 2}});
  ASSERT_EQ(PondRrlS2RowCount(1, 1), 2);
  calc::ComputeRrlStorageTable();
  EXPECT_EQ(PondRrlSqRowCount(1, 1), 41);
  EXPECT_EQ(S2(7), 0);
  // Two rows of the same off-grid Q give two rows.
  SetUp();
  UserRows({{12, 3}, {12, 3}});
  calc::ComputeRrlStorageTable();
  EXPECT_EQ(PondRrlSqRowCount(1, 1), 42);
}

TEST_F(RrlPond, RowCountIsTheLastCompletePair) {
  UserRows({{5, 1}, {0, 0}, {20, 2}});
  EXPECT_EQ(PondRrlS2RowCount(1, 1), 3);
  PondRrlS2TableS2(1, 1, 3) = 0;
  EXPECT_EQ(calc::ApplyRrlS2RowCount(), 1);
  PondRrlS2TableQ(1, 1, 50) = 1;
  PondRrlS2TableS2(1, 1, 50) = 1;
  EXPECT_EQ(calc::ApplyRrlS2RowCount(), 50);
}

TEST_F(RrlPond, MoreOffGridRowsThanTheTableHoldsAreRefusedAndTheTableKept) {
  calc::ComputeRrlStorageTable();
  std::vector<std::pair<float, float>> user;
  for (int i = 1; i <= 10; ++i) user.push_back({i * 5.0f + 1, 1});
  UserRows(user);
  ASSERT_EQ(calc::ComputeRrlStorageTable(), "");
  EXPECT_EQ(PondRrlSqRowCount(1, 1), 50);
  user.push_back({99, 1});
  UserRows(user);
  EXPECT_EQ(calc::ComputeRrlStorageTable(), calc::kRrlTableFullMessage);
  EXPECT_EQ(PondRrlSqRowCount(1, 1), 50);
  EXPECT_EQ(RowOf(99), 0);
  // On-grid rows never count against the ten.
  user.back() = {100, 1};
  UserRows(user);
  EXPECT_EQ(calc::ComputeRrlStorageTable(), "");
}

TEST(RrlClipboard, LoneLineFeedsEndLinesAsCrLfDo) {
  EXPECT_EQ(calc::WithCrLfLineEnds("1\t2\n3\t4\n"), "1\t2\r\n3\t4\r\n");
  EXPECT_EQ(calc::WithCrLfLineEnds("a\r\nb\nc"), "a\r\nb\r\nc");
  EXPECT_EQ(calc::WithCrLfLineEnds("\n"), "\r\n");
}

TEST_F(RrlPond, IsochroneBandsByArrivalTimeAndStep) {
  PondArrivalTime(1, 1) = 30;
  TimeStepMinutes = 5;
  PondRrlIsochroneArea(1, 1, 2) = 1.5f;
  ASSERT_EQ(calc::DeriveRrlIsochroneBands(), "");
  EXPECT_EQ(PondRrlIsochroneCount(1, 1), 6);
  for (long i = 1; i <= 6; ++i) EXPECT_FLOAT_EQ(PondRrlIsochroneTime(1, 1, i), 5.0f * i);
  // The bands entered are the curve: another step keeps them, whether it divides t or not.
  for (float step : {10.0f, 2.0f, 7.0f}) {
    TimeStepMinutes = step;
    ASSERT_EQ(calc::DeriveRrlIsochroneBands(), "");
    EXPECT_EQ(PondRrlIsochroneCount(1, 1), 6) << step;
    for (long i = 1; i <= 6; ++i) EXPECT_FLOAT_EQ(PondRrlIsochroneTime(1, 1, i), 5.0f * i) << step;
  }
  // A changed arrival time derives them again at the step, the areas at their band numbers; so do
  // bands that are not the arrival time's at a step of their own.
  PondArrivalTime(1, 1) = 32;
  TimeStepMinutes = 10;
  calc::DeriveRrlIsochroneBands();
  EXPECT_FLOAT_EQ(PondRrlIsochroneCount(1, 1), 3.2f);
  EXPECT_FLOAT_EQ(PondRrlIsochroneTime(1, 1, 2), 20);
  EXPECT_FLOAT_EQ(PondRrlIsochroneArea(1, 1, 2), 1.5f);
  PondArrivalTime(1, 1) = 30;
  calc::DeriveRrlIsochroneBands();
  EXPECT_EQ(PondRrlIsochroneCount(1, 1), 3);
  PondRrlIsochroneTime(1, 1, 2) = 25;
  TimeStepMinutes = 5;
  calc::DeriveRrlIsochroneBands();
  EXPECT_EQ(PondRrlIsochroneCount(1, 1), 6);
  EXPECT_FLOAT_EQ(PondRrlIsochroneTime(1, 1, 2), 10);
  TimeStepMinutes = 10;
  PondRrlIsochroneCount(1, 1) = 0;
  calc::DeriveRrlIsochroneBands();
  EXPECT_EQ(PondRrlIsochroneCount(1, 1), 3);
  // No step, or more bands than the grid holds: refused, bands as they were.
  for (auto [t, dt, message] : {std::tuple{30.0f, 0.0f, calc::kRrlNoStepMessage},
                                std::tuple{500.0f, 10.0f, calc::kRrlTooManyBandsMessage}}) {
    PondArrivalTime(1, 1) = t;
    TimeStepMinutes = dt;
    EXPECT_EQ(calc::DeriveRrlIsochroneBands(), message);
    EXPECT_EQ(PondRrlIsochroneCount(1, 1), 3);
    EXPECT_FLOAT_EQ(PondRrlIsochroneTime(1, 1, 3), 30);
    EXPECT_FLOAT_EQ(PondRrlIsochroneTime(1, 1, 4), 20);  // from the first derivation
  }
  PondArrivalTime(1, 1) = 490;
  EXPECT_EQ(calc::DeriveRrlIsochroneBands(), "");
  EXPECT_EQ(PondRrlIsochroneCount(1, 1), 49);
}

TEST_F(RrlPond, ConditionsTableAndBandsComeBackFromThePondFile) {
  // A pond of the modified RRL method with its catchment block, as the two screens leave it.
  InflowFormula = 2;
  DesignMode = 2;
  TimeStepMinutes = 5;
  PondArrivalTime(1, 1) = 30;
  PondDesignKind(1, 1) = 9;
  UserRows({{10, 2}, {12, 3}});
  calc::ComputeRrlStorageTable();
  calc::DeriveRrlIsochroneBands();
  PondRrlIsochroneArea(1, 1, 3) = 2.5f;
  PondCatchmentRowCount(1, 1) = 1;
  PondRowDivision(1, 1, 1) = 1;
  PondLandUseName(1, 1, 1) = "宅地";
  PondRowArea(1, 1, 1) = 10;
  PondRowPavingUnitInfil(1, 1, 1) = 5;
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("rrl_pond_" + std::to_string(::getpid()) + ".dat")).string();
  OpenDataFile(kDataSlot, path, DataFileMode::Output);
  WritePondBody();
  CloseDataFile(kDataSlot);
  DimensionPondArrays();
  OpenDataFile(kDataSlot, path, DataFileMode::Input);
  const PondBodyReadResult read = ReadPondBody(PondBodyReadFrame{path, "全データ", false});
  AbandonDataFile(kDataSlot);
  std::filesystem::remove(path);
  InflowFormula = 0;
  ASSERT_EQ(read, PondBodyReadResult::Read);
  EXPECT_EQ(PondRrlStorageK(1, 1), 0.522f);
  EXPECT_EQ(PondRrlS2RowCount(1, 1), 2);
  EXPECT_EQ(PondRrlS2TableQ(1, 1, 2), 12);
  EXPECT_EQ(PondRrlSqRowCount(1, 1), 41);
  EXPECT_FLOAT_EQ(Sum(12), 5.972f);
  EXPECT_EQ(PondRrlIsochroneCount(1, 1), 6);
  EXPECT_EQ(PondRrlIsochroneTime(1, 1, 6), 30);
  EXPECT_EQ(PondRrlIsochroneArea(1, 1, 3), 2.5f);
  EXPECT_EQ(PondLandUseName(1, 1, 1), "宅地");
  EXPECT_EQ(PondRowPavingUnitInfil(1, 1, 1), 5);
}

// ---- blocks ----

class RrlBlocks : public RrlPond {
 protected:
  void SetUp() override {
    RrlPond::SetUp();
    CurrentFacilityType = 3;
    TimeStepMinutes = 10;
    PondArrivalTime(1, 1) = 30;
  }
  // Indirect block: total, impervious (direct, depression), pervious (direct, depression).
  static void Block(long r, vb::Integer cls, double total, double imp, double impDirect, double impDepr, double per,
                    double perDirect, double perDepr) {
    PondRowDivision(1, 1, r) = cls;
    PondLandUseName(1, 1, r) = "宅地";
    PondRowArea(1, 1, r) = total;
    PondRowMasuInfil(1, 1, r) = imp;
    PondRowTrenchInfil(1, 1, r) = impDirect;
    PondRowPavingInfil(1, 1, r) = impDepr;
    PondRowMasuCount(1, 1, r) = per;
    PondRowTrenchLength(1, 1, r) = perDirect;
    PondRowMasuUnitInfil(1, 1, r) = perDepr;
  }
};

TEST_F(RrlBlocks, IdentitiesOfEachClassAtTheGridsPrecision) {
  struct Case {
    vb::Integer cls;
    double total, imp, impDirect, impDepr, per, perDirect, perDepr;
    const char* message;
  };
  const char* totalRule = "全体面積＝不浸透域面積＋浸透域面積\r\nになるように入力";
  const Case cases[] = {
      {1, 10, 6, 4, 2, 4, 3, 1, ""},
      {1, 11, 6, 4, 2, 4, 3, 1, totalRule},
      {1, 10, 6, 4, 1, 4, 3, 1, "不浸透域の面積＝直接流出域面積＋凹地貯留域面積\r\nになるように入力"},
      {1, 10, 6, 4, 2, 4, 3, 0, "浸透域の面積＝直接流出域面積＋凹地貯留域面積\r\nになるように入力"},
      // Sums that are not exact in binary pass.
      {1, 0.3, 0.1, 0.1, 0, 0.2, 0.2, 0, ""},
      {1, 0.6, 0.3, 0.1, 0.2, 0.3, 0.1, 0.2, ""},
      // A direct block: its depression areas are not tested.
      {2, 10, 6, 6, 2, 4, 4, 3, ""},
      {2, 10, 6, 5, 0, 4, 4, 0, "不浸透域の面積＝直接流出域面積\r\nになるように入力"},
      {2, 10, 6, 6, 0, 4, 3, 0, "浸透域の面積＝直接流出域面積\r\nになるように入力"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cls << " " << c.total << " " << c.message);
    SetUp();
    Block(1, c.cls, c.total, c.imp, c.impDirect, c.impDepr, c.per, c.perDirect, c.perDepr);
    long row = -1;
    EXPECT_EQ(calc::CheckRrlBlocks(row), c.message);
    EXPECT_EQ(row, *c.message ? 1 : 0);
  }
}

TEST_F(RrlBlocks, NextCountsTheLeadingBlocksAndEmptiesTheRest) {
  Block(1, 1, 10, 6, 4, 2, 4, 3, 1);
  Block(2, 2, 1, 1, 1, 0, 0, 0, 0);
  Block(4, 1, 10, 6, 4, 2, 4, 3, 1);
  Block(5, 1, 0, 6, 4, 2, 4, 3, 1);  // no total area
  PondCatchmentRowCount(1, 1) = 5;
  long row = 0;
  EXPECT_EQ(calc::CheckRrlBlocks(row), "");
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 2);
  for (long r : {4, 5}) {
    EXPECT_EQ(PondRowDivision(1, 1, r), 0);
    EXPECT_EQ(PondLandUseName(1, 1, r), "");
    EXPECT_EQ(PondRowMasuInfil(1, 1, r), 0);
  }
  // The second block failing still names it; the first passes.
  Block(2, 1, 11, 6, 4, 2, 4, 3, 1);
  EXPECT_NE(calc::CheckRrlBlocks(row), "");
  EXPECT_EQ(row, 2);
  // No block at all: nothing to test.
  calc::ClearRrlBlocks();
  EXPECT_EQ(calc::CheckRrlBlocks(row), "");
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 0);
}

TEST_F(RrlBlocks, AClassOtherThanTheTwoIsRefusedNotSilentlyEmptied) {
  Block(1, 1, 10, 6, 4, 2, 4, 3, 1);
  Block(2, 3, 10, 6, 4, 2, 4, 3, 1);
  long row = 0;
  EXPECT_EQ(calc::CheckRrlBlocks(row), calc::kRrlClassMessage);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(PondRowArea(1, 1, 2), 10);
  // Typed classes: rounded halves to even, through the facility type's rule.
  struct Case {
    vb::Integer facility;
    double typed;
    vb::Integer cls;  // -1: refused
  } cases[] = {{3, 1, 1}, {3, 0, 2}, {3, 1.5, 2}, {3, 2.5, 2}, {1, 0.4, 2}, {3, 3, -1}, {3, -1, -1},
               {3, 40000, -1}, {2, 1, 2}, {5, 3, 2}, {0, 0, 0}};
  for (const Case& c : cases) {
    CurrentFacilityType = c.facility;
    vb::Integer cls = 9;
    const vb::String m = calc::RrlTypedClass(c.typed, cls);
    EXPECT_EQ(m.empty() ? cls : -1, c.cls) << c.facility << " " << c.typed;
    if (!m.empty()) {
      EXPECT_EQ(cls, 9);
    }
  }
}

TEST_F(RrlBlocks, InsertAndDeleteKeepTheTenBlocks) {
  Block(1, 1, 1, 1, 1, 0, 0, 0, 0);
  Block(2, 2, 2, 2, 2, 0, 0, 0, 0);
  Block(3, 2, 3, 3, 3, 0, 0, 0, 0);
  PondCatchmentRowCount(1, 1) = 3;
  EXPECT_EQ(calc::InsertRrlBlock(2), "");
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 4);
  EXPECT_EQ(PondRowArea(1, 1, 2), 0);
  EXPECT_EQ(PondRowDivision(1, 1, 2), 0);
  EXPECT_EQ(PondRowArea(1, 1, 3), 2);
  EXPECT_EQ(PondRowArea(1, 1, 4), 3);
  EXPECT_EQ(calc::DeleteRrlBlock(1), "");
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 3);
  EXPECT_EQ(PondRowArea(1, 1, 2), 2);
  EXPECT_EQ(PondRowArea(1, 1, 4), 0);
  PondCatchmentRowCount(1, 1) = 10;
  EXPECT_EQ(calc::InsertRrlBlock(1), calc::kRrlBlocksFullMessage);
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 10);
  EXPECT_EQ(PondRowArea(1, 1, 1), 0);
  // Blocks the count does not reach move like the others: a block typed without its class.
  PondCatchmentRowCount(1, 1) = 0;
  EXPECT_EQ(calc::DeleteRrlBlock(1), "");
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 0);
  EXPECT_EQ(PondRowArea(1, 1, 1), 2);
  EXPECT_EQ(PondRowArea(1, 1, 2), 3);
  EXPECT_EQ(calc::LastHeldRrlBlock(), 2);
  PondLandUseName(1, 1, 10) = "Z";
  PondCatchmentRowCount(1, 1) = 2;
  EXPECT_EQ(calc::InsertRrlBlock(1), calc::kRrlBlocksFullMessage);
  EXPECT_EQ(PondRowArea(1, 1, 1), 2);
  calc::ClearRrlBlocks();
  PondLandUseName(1, 1, 10).clear();
  PondCatchmentRowCount(1, 1) = 0;
  EXPECT_EQ(calc::DeleteRrlBlock(1), calc::kRrlNoBlockMessage);
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 0);
}

TEST_F(RrlBlocks, StepRulesOfTheNextButton) {
  struct Case {
    float t, dt;
    const char* message;
  } cases[] = {
      {30, 10, ""},
      {10, 10, ""},
      {30, 20, "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと"},
      {5, 10, "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと"},
      {30, 0, "(Δt)は\r\n０より大きい整数値を入力のこと"},
      {0, 10, "(t)は\r\n０より大きい整数値を入力のこと"},
  };
  for (const Case& c : cases) {
    PondArrivalTime(1, 1) = c.t;
    TimeStepMinutes = c.dt;
    EXPECT_EQ(calc::CheckRrlStep(), c.message) << c.t << " " << c.dt;
  }
}

}  // namespace
