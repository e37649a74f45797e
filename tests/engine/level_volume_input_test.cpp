/*
 * Tests the check made when a pond's level table is left for the next screen, together with the
 * opening defaults and the takeover of tool results. The tests share engine state: the fixture
 * loads a table that passes, a test spoils a value in it, and CheckHfvInput answers with pass,
 * message, focus and next screen. A refusal with a message leaves SuppressFieldChecks at 1, which
 * silences the next refusal, so loops that expect a message in each round set it back to 0. Tests
 * of lateral-overflow ponds set DesignMode, redimension the pond arrays and only then enter the
 * pond values they need.
 */
#include "engine/level_volume_input.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "model/tool_record_data.h"

namespace enginetest {
namespace {

class HfvInputCheck : public PondFixture {
 protected:
  void SetUp() override {
    PondFixture::SetUp();
    SuppressFieldChecks = 0;
    // With context 14 and no river level considered, a passing table leads to the Save screen;
    // context 3 would give None.
    CalcContext = 14;
    RiverLevelConsidered = 2;
    // The two sills bound the table: the bottom level is measured against the 10 m one, and the
    // last table level must reach the 12 m one.
    PondSillHeight(1, 1, 1) = 10.0;
    PondSillHeight(1, 1, 11) = 12.0;
    // Mode 2 leaves the sediment fields out of the check, so tests that don't set them still pass;
    // the sediment test switches to 1.
    PondSedimentVolumeConsidered(1, 1) = 2;
    PondVolumePitchMode(1, 1) = 1;
    Table(1, {10, 11, 12}, {100, 200, 300});
  }
  // Replaces the whole table of pond (1, 1). For method 1 the second column holds areas and the
  // volumes are derived from them; otherwise it holds the volumes themselves. The row count is the
  // length of the level list, so trailing zero rows count as entered until the check trims them.
  void Table(int method, std::vector<double> level, std::vector<double> second) {
    PondHvInputMethod(1, 1) = method;
    // Clears all three columns first, so that no row of a longer earlier table and no column of
    // the other method survives.
    for (long i = 1; i <= 100; ++i) PondHfvLevel(1, 1, i) = PondHfvArea(1, 1, i) = PondHfvVolume(1, 1, i) = 0;
    for (size_t i = 0; i < level.size(); ++i) {
      PondHfvLevel(1, 1, i + 1) = level[i];
      (method == 1 ? PondHfvArea : PondHfvVolume)(1, 1, i + 1) = second[i];
    }
    PondHfvInputRows(1, 1) = static_cast<Integer>(level.size());
    if (method == 1) RecomputeLevelTableVolumes(false, PondHfvInputRows(1, 1));
  }
};

TEST_F(HfvInputCheck, PlainTablePassesToTheSaveScreenAndCopiesTheWorkingTable) {
  // With sediment not considered, a leftover volume must not stay behind: the passing check sets
  // the 50 to 0.
  PondSedimentVolume(1, 1) = 50;
  const HfvCheckResult r = CheckHfvInput();
  EXPECT_TRUE(r.pass);
  EXPECT_EQ(r.next, HfvNextScreen::Save);
  EXPECT_EQ(PondSedimentVolume(1, 1), 0);
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 3);
  // Trapezoids between the rows: (100 + 200) / 2 = 150 up to 11 m, plus (200 + 300) / 2 = 250 up
  // to 12 m, makes 400.
  EXPECT_EQ(PondWorkVolume(1, 1, 3), 400);
}

TEST_F(HfvInputCheck, TrailingEmptyRowsAreTrimmedBeforeTheLastLevel) {
  // If the last level were read before trimming it would be 0, below the 12 m sill, and the table
  // would be refused. After trimming it is 12, which is just enough.
  Table(1, {10, 11, 12, 0, 0, 0}, {100, 200, 300, 0, 0, 0});
  EXPECT_TRUE(CheckHfvInput().pass);
  EXPECT_EQ(PondHfvInputRows(1, 1), 3);
  // A row with its level but no area is no empty row: it is refused and kept, not dropped.
  for (int method : {1, 2}) {
    SCOPED_TRACE(method);
    // Rows 4 to 6 all lack an area, and the message names the first of them.
    if (method == 1) Table(1, {10, 11, 12, 13, 14, 15}, {100, 200, 300, 0, 0, 0});
    else Table(2, {10, 11, 12, 13}, {0, 200, 300, 0});
    const HfvCheckResult r = CheckHfvInput();
    EXPECT_FALSE(r.pass);
    EXPECT_EQ(r.message, std::string("No.4の") + (method == 1 ? "水面積" : "容量") +
                             "が入力されていません\r\n入力するか､行を削除してください");
    EXPECT_EQ(r.focus, HfvFocus::FirstVolumeCell);
    EXPECT_EQ(PondHfvLevel(1, 1, 4), 13);
  }
}

TEST_F(HfvInputCheck, FirstVolumeOfAVolumeTableMustBeZero) {
  Table(2, {10, 11, 12}, {5, 100, 300});
  const HfvCheckResult r = CheckHfvInput();
  EXPECT_FALSE(r.pass);
  EXPECT_EQ(r.message, "水位･容量入力では､最初の容量は０を入力のこと");
  EXPECT_EQ(r.focus, HfvFocus::FirstVolumeCell);
  EXPECT_EQ(SuppressFieldChecks, 1);
}

// A table the routing cannot use stops the next screen and is kept whole: a level falling
// below the one above (warned at its entry), a negative area or volume (even on the last row,
// which the trimming would drop).
TEST_F(HfvInputCheck, FallingLevelsAndNegativeSizesAreRefusedAndKept) {
  const struct {
    int method;
    std::vector<double> level, second;
    const char* message;
  } cases[] = {
      {1, {10, 11, 10.5, 12}, {100, 200, 300, 400}, "水位の入力{H(i)>=H(i-1)}が間違っています"},
      {1, {10, 11, 12}, {100, -5, 300}, "水面積の入力{F(i)>=0}が間違っています"},
      {1, {10, 11, 12}, {100, 200, -300}, "水面積の入力{F(i)>=0}が間違っています"},
      {2, {10, 11, 12}, {0, 100, -300}, "容量の入力{V(i)>=0}が間違っています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Table(c.method, c.level, c.second);
    const HfvCheckResult r = CheckHfvInput();
    EXPECT_FALSE(r.pass);
    EXPECT_EQ(r.message, c.message);
    // True when the message starts with the word for level; the area message shares only its first
    // character, so it counts as a size error.
    const bool falling = std::string(c.message).rfind("水位", 0) == 0;
    EXPECT_EQ(r.focus, falling ? HfvFocus::FirstLevelCell : HfvFocus::FirstVolumeCell);
    EXPECT_EQ(PondHfvInputRows(1, 1), static_cast<Integer>(c.level.size()));
    const long last = static_cast<long>(c.level.size());
    EXPECT_EQ(PondHfvLevel(1, 1, last), c.level.back());
    EXPECT_EQ((c.method == 1 ? PondHfvArea : PondHfvVolume)(1, 1, last), c.second.back());
    // Without this the next case would be refused silently and its message comparison would fail.
    SuppressFieldChecks = 0;
  }
}

TEST_F(HfvInputCheck, LastLevelBelowTheSpillwayStopsEveryTime) {
  // Only 1 mm below the 12 m sill, while the levels still rise, so no other rule refuses the
  // table.
  Table(1, {10, 11, 11.999}, {100, 200, 300});
  HfvCheckResult r = CheckHfvInput();
  EXPECT_FALSE(r.pass);
  EXPECT_EQ(r.message, "最後の水位は\r\n洪水吐き(HWL=12m)敷高か敷高より大きいこと");
  EXPECT_EQ(r.focus, HfvFocus::FirstLevelCell);
  // The second click stops as well, without the message; the silence does not pass the table,
  // and it is lifted, so that the third click speaks again.
  r = CheckHfvInput();
  EXPECT_FALSE(r.pass);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(SuppressFieldChecks, 0);
  EXPECT_EQ(CheckHfvInput().message, "最後の水位は\r\n洪水吐き(HWL=12m)敷高か敷高より大きいこと");
  EXPECT_EQ(SuppressFieldChecks, 1);
  PondHfvLevel(1, 1, 3) = 12.0;
  // The flag is still 1 from the refusal before; a corrected table passes all the same and clears
  // it.
  EXPECT_TRUE(CheckHfvInput().pass);
  EXPECT_EQ(SuppressFieldChecks, 0);
  PondSillHeight(1, 1, 11) = 12.5;
  EXPECT_EQ(CheckHfvInput().message, "最後の水位は\r\n洪水吐き(HWL=12.5m)敷高か敷高より大きいこと");
}

TEST_F(HfvInputCheck, SedimentFieldsAreCheckedInOrder) {
  PondSedimentVolumeConsidered(1, 1) = 1;
  struct Case {
    double masu, sediment, bottom;
    const char* message;
    HfvFocus focus;
  };
  // Each case has a single bad field: a negative inner area, a sediment volume just above the
  // table's last volume of 400, and a zero volume although sediment is considered.
  for (const Case& k : {Case{-1, 200, 11, kMasuAreaMessage, HfvFocus::MasuArea},
                        Case{1, 401, 11, kSedimentMessage, HfvFocus::SedimentVolume},
                        Case{1, 0, 11, kSedimentMessage, HfvFocus::SedimentVolume}}) {
    SuppressFieldChecks = 0;
    PondMasuInnerArea(1, 1) = k.masu;
    PondSedimentVolume(1, 1) = k.sediment;
    PondBottomLevel(1, 1) = k.bottom;
    const HfvCheckResult r = CheckHfvInput();
    EXPECT_FALSE(r.pass);
    EXPECT_EQ(r.message, k.message);
    EXPECT_EQ(r.focus, k.focus);
  }
  // The last entered volume itself, and a bottom level on the lowest sill, pass.
  SuppressFieldChecks = 0;
  PondMasuInnerArea(1, 1) = 0;
  PondSedimentVolume(1, 1) = 400;
  EXPECT_TRUE(CheckHfvInput().pass);
  // The check replaces the 11 left by the last case: 12 is the level at which the table holds the
  // 400 of sediment.
  EXPECT_DOUBLE_EQ(PondBottomLevel(1, 1), 12);
}

TEST_F(HfvInputCheck, BottomLevelReference) {
  EXPECT_FALSE(HfvLateralReference());
  EXPECT_FALSE(HfvBottomLevelValid(9.999));
  EXPECT_TRUE(HfvBottomLevelValid(10));
  // A lateral-overflow pond without outlets measures from its first entered level.
  DesignMode = 1;
  DimensionPondArrays();
  PondDesignKind(1, 1) = 11;
  PondHasOutlets(1, 1) = 2;
  // The first level, 8, now serves as the reference, and the limit is inclusive: 8 is valid, 7.999
  // is not.
  Table(1, {8, 11, 12}, {100, 200, 300});
  EXPECT_TRUE(HfvLateralReference());
  EXPECT_EQ(HfvReferenceLevel(), 8);
  EXPECT_TRUE(HfvBottomLevelValid(8));
  EXPECT_FALSE(HfvBottomLevelValid(7.999));
}

TEST_F(HfvInputCheck, LevelPitchOnlyWithAChosenPitch) {
  // A zero pitch does no harm in mode 1, where it is not checked; in mode 2 the same value is
  // refused.
  PondLevelPitch(1, 1) = 0;
  EXPECT_TRUE(CheckHfvInput().pass);
  PondVolumePitchMode(1, 1) = 2;
  const HfvCheckResult r = CheckHfvInput();
  EXPECT_EQ(r.message, "計算水位ﾋﾟｯﾁは\r\n0より大きい数値を入力のこと");
  EXPECT_EQ(r.focus, HfvFocus::LevelPitch);
}

// A lateral-overflow pond stands empty at its first level: above the weir crest the next screen
// refuses the table, at the crest it passes; an ordinary pond has no crest to stand below.
TEST_F(HfvInputCheck, ALateralPondsFirstLevelAboveTheCrestIsRefused) {
  EXPECT_TRUE(CheckHfvInput().pass);
  DesignMode = 1;
  DimensionPondArrays();
  PondDesignKind(1, 1) = 12;
  PondHasOutlets(1, 1) = 2;
  PondSillHeight(1, 1, 11) = 12.0;
  PondSedimentVolumeConsidered(1, 1) = 2;
  PondVolumePitchMode(1, 1) = 1;
  Table(1, {10.5, 11, 12}, {100, 200, 300});
  PondSideWeirCrestHeight(1, 1) = 10.4F;
  const HfvCheckResult r = CheckHfvInput();
  EXPECT_FALSE(r.pass);
  EXPECT_EQ(r.message, "最初の水位は\r\n堰敷高(10.4m)以下の値を入力のこと");
  EXPECT_EQ(r.focus, HfvFocus::FirstLevelCell);
  // 10.5 is exact in single precision, so the crest equals the first level exactly and this tests
  // the inclusive limit.
  PondSideWeirCrestHeight(1, 1) = 10.5F;
  EXPECT_TRUE(CheckHfvInput().pass);
}

TEST_F(HfvInputCheck, NextScreenAndOutletDefaults) {
  RiverLevelConsidered = 1;
  EXPECT_EQ(CheckHfvInput().next, HfvNextScreen::RiverConditions);
  RiverLevelConsidered = 2;
  CalcContext = 3;
  EXPECT_EQ(CheckHfvInput().next, HfvNextScreen::None);
  CalcContext = 14;

  DesignMode = 1;
  DimensionPondArrays();
  PondDesignKind(1, 1) = 12;
  PondHasOutlets(1, 1) = 1;
  PondSillHeight(1, 1, 1) = 10.0;
  PondSillHeight(1, 1, 11) = 12.0;
  PondSedimentVolumeConsidered(1, 1) = 2;
  PondVolumePitchMode(1, 1) = 1;
  Table(1, {10, 11, 12}, {100, 200, 300});
  PondSideWeirCrestHeight(1, 1) = 12;  // the empty pond stands below its crest
  PondOutletCount(1, 1) = 2;
  PondCaseCount(1, 1) = 1;
  // Two outlets of the same case: type 1 is to receive the pipe defaults, type 4 is the pump that
  // must not.
  PondOutletType(1, 1, 1, 1) = 1;
  PondOutletType(1, 1, 2, 1) = 4;
  RiverDischargeFormula = 1;
  EXPECT_EQ(CheckHfvInput().next, HfvNextScreen::LateralOutletSummary);
  // The way to the outlet summary leaves the outlet values alone; the defaults are filled in only
  // with discharge formula 2.
  EXPECT_EQ(PondOutletPipeLength(1, 1, 1, 1), 0);
  RiverDischargeFormula = 2;
  EXPECT_EQ(CheckHfvInput().next, HfvNextScreen::Save);
  EXPECT_EQ(PondOutletPipeLength(1, 1, 1, 1), 5);
  EXPECT_EQ(PondOutletInflowLoss(1, 1, 1, 1), 0.5F);
  EXPECT_EQ(PondOutletRoughness(1, 1, 1, 1), 0.025F);
  EXPECT_EQ(PondOutletPipeLength(1, 1, 2, 1), 0);  // a pump keeps its values
}

TEST_F(HfvInputCheck, OpeningDefaultsAndCorrections) {
  // Each value here is out of range or unset, and one call must repair them all: the first level
  // 9.8 and the bottom 9.5 both lie below the 10 m sill and are raised to it.
  PondHvInputMethod(1, 1) = 3;
  PondHfvInputRows(1, 1) = 0;
  PondHfvLevel(1, 1, 1) = 9.8;
  PondLevelPitch(1, 1) = 0;
  PondVolumePitchMode(1, 1) = 0;
  PondSedimentVolumeConsidered(1, 1) = 0;
  PondDataVersion(1, 1) = 6.02F;
  PondBottomLevel(1, 1) = 9.5;
  ApplyHfvOpeningDefaults();
  EXPECT_EQ(PondHvInputMethod(1, 1), 1);
  EXPECT_EQ(PondHfvInputRows(1, 1), 1);
  EXPECT_EQ(PondHfvLevel(1, 1, 1), 10.0);
  EXPECT_EQ(PondLevelPitch(1, 1), 1.0F);
  EXPECT_EQ(PondVolumePitchMode(1, 1), 1);
  EXPECT_EQ(PondSedimentVolumeConsidered(1, 1), 2);
  EXPECT_EQ(PondBottomLevel(1, 1), 10.0);
  // An old data version puts the bottom on the sill; a newer one keeps it above.
  for (auto [version, bottom] : {std::pair{2.2F, 10.0}, std::pair{2.225F, 12.0}}) {
    PondDataVersion(1, 1) = version;
    PondBottomLevel(1, 1) = 12.0;
    ApplyHfvOpeningDefaults();
    EXPECT_EQ(PondBottomLevel(1, 1), bottom) << version;
  }
  // A lateral-overflow pond without outlets keeps its first level and bottom.
  DesignMode = 1;
  DimensionPondArrays();
  PondDesignKind(1, 1) = 11;
  PondHasOutlets(1, 1) = 2;
  PondSillHeight(1, 1, 1) = 10.0;
  // The same low values as at the start of the test, which an ordinary pond would have had raised
  // to the sill.
  PondHfvLevel(1, 1, 1) = 9.8;
  PondBottomLevel(1, 1) = 9.5;
  ApplyHfvOpeningDefaults();
  EXPECT_EQ(PondHfvLevel(1, 1, 1), 9.8);
  EXPECT_EQ(PondBottomLevel(1, 1), 9.5);
}

TEST_F(HfvInputCheck, ToolResultsTakenOverOnce) {
  struct Case {
    Integer type, years;
    double planned, before, shown, after;
  };
  SedimentCumVolume(5) = 1234.4;
  // Type 1 shows the cumulative volume for the design years, type 2 the planned volume. The shown
  // value is stored only where the pond has no sediment volume yet: an entered 800 stays although
  // 1234.4 is shown. Years 0 and 22 show nothing.
  for (const Case& k : {Case{1, 5, 0, 0, 1234.4, 1234.4}, Case{1, 5, 0, 800, 1234.4, 800},
                        Case{1, 0, 0, 0, 0, 0}, Case{1, 22, 0, 0, 0, 0},
                        Case{2, 5, 0, 0, 0, 0}, Case{2, 5, 300, 0, 300, 300}}) {
    // Set anew in each round because the takeover resets both codes to 0, so that a result is not
    // taken over twice.
    ToolCallerCode = 5;
    LevelVolumeToolCall = 9;
    SedimentCalcType = k.type;
    SedimentDesignYears = k.years;
    SedimentPlannedVolume(1) = k.planned;
    PondSedimentVolume(1, 1) = k.before;
    const HfvToolResult r = TakeOverHfvToolResult();
    EXPECT_EQ(r.plannedShown, k.shown != 0);
    EXPECT_EQ(r.planned, k.shown);
    EXPECT_EQ(PondSedimentVolume(1, 1), k.after);
    EXPECT_EQ(ToolCallerCode, 0);
    EXPECT_EQ(LevelVolumeToolCall, 0);
  }
  // Caller code 9 brings back the simple volume instead. A zero volume is not shown, yet the
  // calculation group is set to 1 and 1 in both rounds.
  for (double simple : {0.0, 1000.0}) {
    ToolCallerCode = 9;
    CalcGroupKind = 2;
    CalcGroupSubKind = 0;
    LastSimpleVolume = simple;
    EXPECT_EQ(TakeOverHfvToolResult().simpleShown, simple != 0);
    EXPECT_EQ(CalcGroupKind, 1);
    EXPECT_EQ(CalcGroupSubKind, 1);
  }
}

}  // namespace
}  // namespace enginetest
