/*
 * Runs the channel input check against the global pond arrays: a fixture fills in one stage, one
 * column and one channel set that passes, tests change a few values, and CheckChannelInput answers
 * with pass, message, beep and focus. The check also writes to the arrays: it inserts or withdraws
 * the section at the weir end, counts points and rows, and clears values foreign to the chosen
 * section type. The order of calls therefore matters, as a second call sees what the first one
 * left behind.
 */
#include "engine/channel_input_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"

namespace engine {
namespace {

using namespace model;

class ChannelInputChecksTest : public ::testing::Test {
 protected:
  // The baseline passes as it stands: the weir is 50 wide, the two sections are 50 apart, and the
  // bed level 1 lies below the crest height 3. Some tests call this again midway to return to it.
  void SetUp() override {
    ResetPondGrid();
    DesignMode = 1;
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DimensionPondArrays();
    PondLateralPointX.ReDimPreserve(50);
    PondLateralPointY.ReDimPreserve(50);
    CurrentStage = 1;
    CurrentColumn = 1;
    PondSideWeirWidth(1, 1) = 50;
    PondSideWeirCrestHeight(1, 1) = 3;
    PondSideWeirSlopeChoice(1, 1) = 1;
    PondRiverBedLevel(1, 1) = 1;
    PondStartSectionHqMode(1, 1) = 1;
    PondChannelSetCount(1, 1) = 1;
    PondChannelSetOption(1, 1, 1) = 1;
    Sections({0, 50});
  }
  // DesignMode is global and outlives the fixture, so it is set to 2 for whatever runs next.
  void TearDown() override { DesignMode = 2; }
  // Single sections at the given distances, B 10 + distance / 10, all values valid.
  static void Sections(std::initializer_list<double> distances) {
    // Only the fields written here are renewed. Berms, upper heights, points and sections past the
    // new count keep what an earlier step left in them.
    long i = 1;
    for (double d : distances) {
      PondChannelDistance(1, 1, 1, i) = d;
      PondChannelSectionType(1, 1, 1, i) = 1;
      // A width tied to the distance makes sections recognisable after a shift or an
      // interpolation: 13 at 30 m, 14.5 at 45 m.
      PondChannelBedWidth(1, 1, 1, i) = static_cast<float>(10 + d / 10);
      PondChannelLeftHeight(1, 1, 1, i) = PondChannelRightHeight(1, 1, 1, i) = 3;
      PondChannelBedSlope(1, 1, 1, i) = 500;
      PondChannelRoughness(1, 1, 1, i) = 0.03F;
      PondChannelSectionName(1, 1, 1, i) = "S" + std::to_string(i);
      ++i;
    }
    PondChannelSectionCount(1, 1, 1) = static_cast<float>(distances.size());
  }
};

TEST_F(ChannelInputChecksTest, ConstantRateReachMustEqualTheWeirToTheMillimetre) {
  // The comparison works on three decimals: 50.0004 becomes 50.000 and equals the weir, 50.0006
  // becomes 50.001 and does not.
  PondChannelDistance(1, 1, 1, 2) = 50.0004;
  EXPECT_TRUE(CheckChannelInput().pass);
  PondChannelDistance(1, 1, 1, 2) = 50.0006;
  const ChannelCheckResult r = CheckChannelInput();
  EXPECT_FALSE(r.pass);
  EXPECT_TRUE(r.beep);
  EXPECT_EQ(r.message, "堰幅(L= 50.000)と\r\n堰上下流端間距離( 50.001)が等しくなる距離を入力すること");
  // The distance is put right first, so that the mixed section types are what gets reported.
  PondChannelDistance(1, 1, 1, 2) = 50;
  PondChannelSectionType(1, 1, 1, 2) = 2;
  PondChannelUpperLeftHeight(1, 1, 1, 2) = PondChannelUpperRightHeight(1, 1, 1, 2) = 1;
  PondChannelLeftBermWidth(1, 1, 1, 2) = PondChannelRightBermWidth(1, 1, 1, 2) = 1;
  EXPECT_EQ(CheckChannelInput().message, "断面形状は\r\n上下流端とも単断面か複断面のどちらかに統一すること");
}

TEST_F(ChannelInputChecksTest, IrregularReachGetsTheWeirEndSectionInserted) {
  PondChannelSetOption(1, 1, 1) = 2;
  // The weir end is measured back from the last section: 100 - 80 = 20, which falls between the
  // sections at 0 and 30.
  PondSideWeirWidth(1, 1) = 80;
  Sections({0, 30, 100});
  PondLateralPointCount(1, 1, 1, 3) = 3;
  PondLateralPointX(1, 1, 1, 3, 2) = 7;
  ChannelCheckResult r = CheckChannelInput();
  EXPECT_FALSE(r.pass);
  EXPECT_EQ(r.message, "堰下流端の河道断面が無いので\r\n計算して挿入したので確認");
  EXPECT_EQ(r.focus, ChannelFocus::SectionTable);
  EXPECT_FLOAT_EQ(PondChannelSectionCount(1, 1, 1), 4);
  EXPECT_DOUBLE_EQ(PondChannelDistance(1, 1, 1, 2), 20);
  EXPECT_EQ(PondChannelSectionName(1, 1, 1, 2), "S1");
  // B two thirds of the way from section 1 (10) to the former section 2 (13).
  EXPECT_FLOAT_EQ(PondChannelBedWidth(1, 1, 1, 2), 12);
  EXPECT_DOUBLE_EQ(PondChannelDistance(1, 1, 1, 4), 100);
  // The points travel with their section.
  EXPECT_FLOAT_EQ(PondLateralPointX(1, 1, 1, 4, 2), 7);
  EXPECT_FLOAT_EQ(PondLateralPointX(1, 1, 1, 3, 2), 0);
  // Has to stay behind the point assertions, because a passing check clears coordinates from
  // sections given by dimensions. It passes now since a section lies at 20.
  EXPECT_TRUE(CheckChannelInput().pass);
  EXPECT_FLOAT_EQ(PondChannelSectionCount(1, 1, 1), 4);
}

// The section inserted for one weir length is withdrawn when the length changes so that the end
// lies elsewhere: at a section the user typed (nothing else is inserted), or between sections
// (another is inserted there). Changed by the user, it is the user's and stays.
TEST_F(ChannelInputChecksTest, InsertedSectionIsWithdrawnWhenTheWeirEndNoLongerNeedsIt) {
  struct Case {
    const char* what;
    float back;                         // the weir length after 30 m
    bool edit;                          // the inserted section's name changed by the user
    std::vector<double> distances;      // the sections after the checks
    bool coordinates = false;           // sections by points with dimensions, as a file may carry
                                        // them: the first check clears the dimensions
  };
  // Each case starts from a section inserted at 45 - 30 = 15. A length of 35 puts the end at 10,
  // where a typed section lies, and 32 puts it at 13, where a new one is needed.
  const Case cases[] = {
      {"back to the typed end", 35, false, {0, 10, 45}},
      {"to another missing end", 32, false, {0, 10, 13, 45}},
      {"back, the inserted section changed", 35, true, {0, 10, 15, 45}},
      {"sections by points, back to the typed end", 35, false, {0, 10, 45}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PondChannelSetOption(1, 1, 1) = 2;
    PondSideWeirWidth(1, 1) = 35;
    Sections({0, 10, 45});
    for (long i = 1; c.coordinates && i <= 3; ++i) {
      PondChannelSectionType(1, 1, 1, i) = 3;
      for (long p = 1; p <= 3; ++p) {
        PondLateralPointX(1, 1, 1, i, p) = static_cast<float>(5 * p);
        PondLateralPointY(1, 1, 1, i, p) = p == 2 ? 0.0F : 3.0F;
      }
    }
    // Skipped for sections by points, so that their dimensions are still present when the section
    // is inserted below.
    if (!c.coordinates) ASSERT_TRUE(CheckChannelInput().pass);
    PondSideWeirWidth(1, 1) = 30;
    EXPECT_EQ(CheckChannelInput().message, "堰下流端の河道断面が無いので\r\n計算して挿入したので確認");
    ASSERT_TRUE(CheckChannelInput().pass);
    ASSERT_DOUBLE_EQ(PondChannelDistance(1, 1, 1, 3), 15);
    if (c.edit) PondChannelSectionName(1, 1, 1, 3) = "堰下流端";
    PondSideWeirWidth(1, 1) = c.back;
    ChannelCheckResult r = CheckChannelInput();
    // An insertion is reported once as a failure, so the 32 m case needs a second call to pass.
    if (!r.pass) r = CheckChannelInput();
    EXPECT_TRUE(r.pass) << r.message;
    ASSERT_EQ(ChannelSectionCount(), static_cast<long>(c.distances.size()));
    std::vector<double> got;
    for (long i = 1; i <= ChannelSectionCount(); ++i) got.push_back(PondChannelDistance(1, 1, 1, i));
    EXPECT_EQ(got, c.distances);
    // the typed sections keep their own values
    EXPECT_EQ(PondChannelSectionName(1, 1, 1, ChannelSectionCount()), "S3");
    EXPECT_FLOAT_EQ(PondChannelBedWidth(1, 1, 1, ChannelSectionCount()), c.coordinates ? 0.0F : 14.5F);
  }
}

TEST_F(ChannelInputChecksTest, IrregularReachRefusesAWeirAsLongAsIt) {
  PondChannelSetOption(1, 1, 1) = 2;
  // Here the weir must be strictly shorter than the reach, so equal lengths are refused, although
  // the constant rate option demands them.
  Sections({0, 50});
  EXPECT_EQ(CheckChannelInput().message,
            "堰幅L( 50.000m)＜(No.1とNo.n間距離､ 50.000)となる距離を入力すること\r\nNo1の位置は、赤丸点より下流のこと");
  // The weir end is 60 - 50 = 10, exactly at section 2, so the count stays at 3.
  Sections({0, 10, 60});
  EXPECT_TRUE(CheckChannelInput().pass);  // a section lies at the weir end
  EXPECT_FLOAT_EQ(PondChannelSectionCount(1, 1, 1), 3);
}

TEST_F(ChannelInputChecksTest, SectionValuesNameEveryFailingQuantityOnce) {
  Sections({0, 50});
  PondChannelSectionType(1, 1, 1, 1) = 2;
  PondChannelSectionType(1, 1, 1, 2) = 2;
  for (long i : {1, 2}) {
    PondChannelUpperLeftHeight(1, 1, 1, i) = PondChannelUpperRightHeight(1, 1, 1, i) = 1;
    PondChannelLeftBermWidth(1, 1, 1, i) = PondChannelRightBermWidth(1, 1, 1, i) = 1;
  }
  // The two bad values sit in different sections, the berm in the first and the bed slope in the
  // second, yet one message gathers both.
  PondChannelLeftBermWidth(1, 1, 1, 1) = 0;
  PondChannelBedSlope(1, 1, 1, 2) = 0;
  ChannelCheckResult r = CheckChannelInput();
  EXPECT_EQ(r.message, "BL r は､0より大きい数値を入力のこと");
  EXPECT_FALSE(r.beep);

  SetUp();
  PondChannelSectionType(1, 1, 1, 1) = PondChannelSectionType(1, 1, 1, 2) = 3;
  for (long p : {1, 2, 4}) PondLateralPointX(1, 1, 1, 1, p) = static_cast<float>(p);
  // A height alone, without a distance, is enough to count as a point.
  PondLateralPointY(1, 1, 1, 2, 1) = 1;
  EXPECT_EQ(CheckChannelInput().message, " 形状なし ");
  EXPECT_FLOAT_EQ(PondLateralPointCount(1, 1, 1, 1), 4);  // the gap counts
  EXPECT_FLOAT_EQ(PondLateralPointCount(1, 1, 1, 2), 1);
}

TEST_F(ChannelInputChecksTest, StartSectionTableAndBedLevel) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::string message;
  };
  const Case cases[] = {
      {"typed: NoD1 with flow", [] { PondStartSectionDischarge(1, 1, 1, 1) = 1; }, "NoD1の流量=0とすること"},
      {"typed: falling level",
       [] {
         // Level 3 falls from 3 to 2.5 while the flow still rises from 5 to 8, so it is the level
         // rule that refuses the table.
         PondStartSectionLevel(1, 1, 1, 1) = 2, PondStartSectionLevel(1, 1, 1, 2) = 3, PondStartSectionDischarge(1, 1, 1, 2) = 5;
         PondStartSectionLevel(1, 1, 1, 3) = 2.5F, PondStartSectionDischarge(1, 1, 1, 3) = 8;
       },
       "水位の入力{H(i)≧H(i-1)≧0}が間違っています"},
      {"typed: one row", [] { PondStartSectionLevel(1, 1, 1, 1) = 2; }, "計算開始断面の水位･流量データが\r\n入力されていません"},
      {"typed: two rows pass",
       [] {
         PondStartSectionLevel(1, 1, 1, 1) = 2, PondStartSectionLevel(1, 1, 1, 2) = 3, PondStartSectionDischarge(1, 1, 1, 2) = 5;
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table lives in global arrays, so without a reset the rows typed by one case would be
    // read by the next.
    SetUp();
    PondStartSectionHqMode(1, 1) = 2;
    c.set();
    EXPECT_EQ(CheckChannelInput().message, c.message);
  }
  // Reads what the last case left, so the passing case with two rows has to remain at the end of
  // the list.
  EXPECT_FLOAT_EQ(PondStartSectionRows(1, 1, 1), 2);

  SetUp();
  // SetUp has returned the table to mode 1, where rows are not typed by the user, so even a lone
  // value in row 7 has to go together with the row count.
  PondStartSectionLevel(1, 1, 1, 7) = 4;
  PondStartSectionRows(1, 1, 1) = 7;
  ASSERT_TRUE(CheckChannelInput().pass);  // a computed table is cleared
  EXPECT_FLOAT_EQ(PondStartSectionRows(1, 1, 1), 0);
  EXPECT_FLOAT_EQ(PondStartSectionLevel(1, 1, 1, 7), 0);

  // Equal to the crest height of 3, which is already refused: the bed must lie strictly below the
  // crest.
  PondRiverBedLevel(1, 1) = 3;
  EXPECT_EQ(CheckChannelInput().message, "河床敷高は､堰敷高Hcより小さく\r\n又は堰敷高Hcを河床敷高より大きくすること");
}

TEST_F(ChannelInputChecksTest, PassingSetsTheWeirSlopeAndClearsForeignValues) {
  PondChannelLeftBermWidth(1, 1, 1, 1) = 4;
  PondLateralPointX(1, 1, 1, 1, 3) = 2;
  ASSERT_TRUE(CheckChannelInput().pass);
  // Slope choice 1 takes the bed slope of 500 for the weir, while choice 2 further down takes the
  // typed 800.
  EXPECT_FLOAT_EQ(PondChannelSectionExtra(1, 1, 1, 2), 500);
  EXPECT_FLOAT_EQ(PondChannelLeftBermWidth(1, 1, 1, 1), 0);
  EXPECT_FLOAT_EQ(PondLateralPointX(1, 1, 1, 1, 3), 0);
  PondSideWeirSlopeChoice(1, 1) = 2;
  PondSideWeirSlopeInv(1, 1) = 800;
  ASSERT_TRUE(CheckChannelInput().pass);
  EXPECT_FLOAT_EQ(PondChannelSectionExtra(1, 1, 1, 1), 800);
}

TEST_F(ChannelInputChecksTest, SectionsStopAtTwoHundredAndNeverDropBelowOne) {
  PondChannelSectionCount(1, 1, 1) = 200;
  EXPECT_FALSE(InsertChannelSection(1));
  EXPECT_FLOAT_EQ(PondChannelSectionCount(1, 1, 1), 200);
  PondChannelSectionCount(1, 1, 1) = 1;
  // Deleting the last remaining section reports success but only empties it, so the count does not
  // reach 0.
  EXPECT_TRUE(DeleteChannelSection(1));
  EXPECT_FLOAT_EQ(PondChannelSectionCount(1, 1, 1), 1);
  EXPECT_EQ(PondChannelSectionName(1, 1, 1, 1), "");
  PondChannelSectionCount(1, 1, 1) = 10.5F;  // a fractional count is rounded once
  // Rounding half up would give 11 here.
  EXPECT_EQ(ChannelSectionCount(), 10);
}

}  // namespace
}  // namespace engine
