/*
 * Checks the arithmetic and the row editing of a pond's catchment table, and the splitting of
 * clipboard text into a grid. The table lives in global arrays indexed by stage, column and row,
 * and the functions under test work on the pond that CurrentStage and CurrentColumn point at. A
 * test fills rows, calls a totals, tidying, insert or delete function, and reads the same arrays
 * back. PondInfilTableChoice selects one of two layouts, and with it which infiltration columns
 * count, which are cleared and which move with a row.
 */
#include "model/catchment_table.h"

#include <gtest/gtest.h>

#include "model/grid_clipboard_text.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "model/settings_record.h"

namespace {

using namespace model;

// Sets up one stage with one pond, so every index pair in these tests is (1, 1).
class CatchmentTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPondGrid();
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    // Rates are rounded to 1/10000 here, that is to four places. A test that changes the scale has
    // to compute the totals again to see the effect.
    DischargeRoundScale = 10000;
    PondInfilTableChoice(1, 1) = 1;
  }
  // Fills the three values that make a row complete. The row count is raised to r when it is lower
  // and is never reduced, so rows may be filled in any order, and a test that wants a smaller
  // count sets it afterwards.
  void Row(long r, vb::Integer cls, double area, float coef) {
    PondRowDivision(1, 1, r) = cls;
    PondRowArea(1, 1, r) = area;
    PondRowRunoffCoef(1, 1, r) = coef;
    if (PondCatchmentRowCount(1, 1) < r) PondCatchmentRowCount(1, 1) = static_cast<vb::Integer>(r);
  }
};

// Class 1 rows are the treated ones: (1.0 x 0.9 + 3.0 x 0.5) / 4.0 = 0.6. The class 2 row enters
// the other mean and the overall one: (2.4 + 2.0 x 0.8) / 6.0 = 0.6667, kept to three places as
// 0.667.
TEST_F(CatchmentTableTest, MeanCoefficientsWeighByArea) {
  Row(1, 1, 1.0, 0.9f);
  Row(2, 1, 3.0, 0.5f);
  CatchmentTotals();
  EXPECT_FLOAT_EQ(PondRunoffCoefAfter(1, 1), 0.6f);
  EXPECT_DOUBLE_EQ(PondTreatedArea(1, 1), 4.0);
  Row(3, 2, 2.0, 0.8f);
  CatchmentTotals();
  EXPECT_FLOAT_EQ(PondRunoffCoef(1, 1), 0.667f);
  EXPECT_FLOAT_EQ(PondRunoffCoefBefore(1, 1), 0.8f);
  EXPECT_DOUBLE_EQ(PondCatchmentArea(1, 1), 6.0);
  EXPECT_EQ(AreaTotalsValid, 1);
}

// 100 units of 0.5 give 50 m3/hr. The intensity is 50 / (2.0 x 10) = 2.5, and the rate is 50 /
// 3600 = 0.01389, which becomes 0.0139 at a scale of 10000 and 0.014 at 1000.
TEST_F(CatchmentTableTest, UnitLayoutSumsTheFacilitiesIntoRateAndIntensity) {
  Row(1, 1, 2.0, 0.9f);
  PondRowMasuUnitInfil(1, 1, 1) = 0.5;
  PondRowMasuCount(1, 1, 1) = 100;
  CatchmentTotals();
  EXPECT_DOUBLE_EQ(PondMasuInfiltrationTotal(1, 1), 50.0);
  EXPECT_DOUBLE_EQ(PondInfiltrationTotal(1, 1), 50.0);
  EXPECT_DOUBLE_EQ(PondInfiltrationIntensity(1, 1), 2.5);
  EXPECT_DOUBLE_EQ(PondInfiltrationRate(1, 1), 0.0139);
  DischargeRoundScale = 1000;
  CatchmentTotals();
  EXPECT_DOUBLE_EQ(PondInfiltrationRate(1, 1), 0.014);
}

// 0.0125 x 0.3 x 10000 = 37.5, and 40 percent of that is 15. The inputs are Singles but the
// results are compared as Doubles, so the tail that 0.3f carries as a Double must not reach the
// volume.
TEST_F(CatchmentTableTest, VoidStorageOfATreatedRow) {
  Row(1, 1, 1.0, 0.5f);
  PondRowVoidStorageArea(1, 1, 1) = 0.0125f;
  PondRowVoidStorageHeight(1, 1, 1) = 0.3f;
  PondRowVoidRatio(1, 1, 1) = 40;
  CatchmentTotals();
  EXPECT_DOUBLE_EQ(PondRowVoidVolume(1, 1, 1), 37.5);
  EXPECT_DOUBLE_EQ(PondRowVoidStorage(1, 1, 1), 15.0);
  EXPECT_DOUBLE_EQ(PondVoidStorageTotal(1, 1), 15.0);
}

// In layout 2 the rate is the sum of the entered row rates, 0.0123 + 0.0456 = 0.0579. The total
// and the intensity belong to the other layout and keep their 7 and 3, while the facility count
// typed in the row is cleared.
TEST_F(CatchmentTableTest, VolumeLayoutAddsTheEnteredRatesUnrounded) {
  PondInfilTableChoice(1, 1) = 2;
  PondInfiltrationTotal(1, 1) = 7;
  PondInfiltrationIntensity(1, 1) = 3;
  Row(1, 1, 1.0, 0.5f);
  Row(2, 1, 1.0, 0.5f);
  PondRowInfilTotal(1, 1, 1) = 0.0123;
  PondRowInfilTotal(1, 1, 2) = 0.0456;
  PondRowMasuCount(1, 1, 1) = 4;
  CatchmentTotals();
  EXPECT_DOUBLE_EQ(PondInfiltrationRate(1, 1), 0.0123 + 0.0456);
  EXPECT_NEAR(PondInfiltrationRate(1, 1), 0.0579, 1e-12);
  EXPECT_DOUBLE_EQ(PondInfiltrationTotal(1, 1), 7);
  EXPECT_DOUBLE_EQ(PondInfiltrationIntensity(1, 1), 3);
  EXPECT_EQ(PondRowMasuCount(1, 1, 1), 0);
}

TEST_F(CatchmentTableTest, LayoutSwitchKeepsTheRowInfiltrationInTheUnitOfTheLayout) {
  Row(1, 1, 2.0, 0.9f);
  PondRowMasuUnitInfil(1, 1, 1) = 0.5;
  PondRowMasuCount(1, 1, 1) = 100;
  CatchmentTotals();
  ASSERT_DOUBLE_EQ(PondRowInfilTotal(1, 1, 1), 50.0);  // m3/hr
  // The same column holds m3/hr in layout 1 and m3/s in layout 2, so the conversion has to go
  // together with the change of the layout choice. Here 50 becomes 50 / 3600 = 0.01389. Skipping
  // it would make the totals take 50 as m3/s.
  ConvertRowInfiltrationForLayout(1, 2);
  PondInfilTableChoice(1, 1) = 2;
  CatchmentTotals();
  EXPECT_NEAR(PondInfiltrationRate(1, 1), 50.0 / 3600, 1e-12);  // not 50 m3/s
  ConvertRowInfiltrationForLayout(2, 1);
  EXPECT_NEAR(PondRowInfilTotal(1, 1, 1), 50.0, 1e-9);
  // Converting from a layout to itself must leave the value alone, so a caller need not check
  // first whether the choice really changed.
  ConvertRowInfiltrationForLayout(2, 2);
  EXPECT_NEAR(PondRowInfilTotal(1, 1, 1), 50.0, 1e-9);
}

// With no rows there is no area to weigh by, so a coefficient already entered for the whole pond
// stays, and AreaTotalsValid becomes 0. A row of class 0 belongs to neither group: its area is not
// added and its facility count is not cleared.
TEST_F(CatchmentTableTest, EmptyTableKeepsTheWholeCoefficientAndClassZeroRowsKeepTheirValues) {
  PondRunoffCoef(1, 1) = 0.55f;
  PondInfiltrationIntensity(1, 1) = 4;
  PondCatchmentRowCount(1, 1) = 0;
  CatchmentTotals();
  EXPECT_FLOAT_EQ(PondRunoffCoef(1, 1), 0.55f);
  EXPECT_EQ(PondCatchmentArea(1, 1), 0);
  EXPECT_EQ(AreaTotalsValid, 0);
  EXPECT_EQ(PondInfiltrationIntensity(1, 1), 4);
  Row(1, 0, 1.0, 0.5f);
  PondRowMasuCount(1, 1, 1) = 9;
  CatchmentTotals();
  EXPECT_EQ(PondRowMasuCount(1, 1, 1), 9);
  EXPECT_EQ(PondCatchmentArea(1, 1), 0);
}

// A class 2 row carries no facilities, so the count and the void ratio are emptied. The
// infiltration per unit stays.
TEST_F(CatchmentTableTest, DirectRowLosesQuantitiesButKeepsUnitValues) {
  Row(1, 2, 1.0, 0.5f);
  PondRowMasuUnitInfil(1, 1, 1) = 0.5;
  PondRowMasuCount(1, 1, 1) = 10;
  PondRowVoidRatio(1, 1, 1) = 30;
  CatchmentTotals();
  EXPECT_EQ(PondRowMasuCount(1, 1, 1), 0);
  EXPECT_EQ(PondRowVoidRatio(1, 1, 1), 0);
  EXPECT_EQ(PondRowMasuUnitInfil(1, 1, 1), 0.5);
}

// The overall coefficient is (2.0 x 0.9 + 1.0 x 0.5) / 3.0 = 0.7667, kept as 0.767. The trench
// length goes in the class 2 row and stays in the class 1 row, but the void storage area is
// emptied even in the class 1 row.
TEST_F(CatchmentTableTest, GuidelineTotals) {
  Row(1, 1, 2.0, 0.9f);
  Row(2, 2, 1.0, 0.5f);
  PondRowTrenchLength(1, 1, 2) = 5;
  PondRowTrenchLength(1, 1, 1) = 7;
  PondRowVoidStorageArea(1, 1, 1) = 1;
  GuidelineCatchmentTotals();
  EXPECT_DOUBLE_EQ(PondTreatedArea(1, 1), 2.0);
  EXPECT_DOUBLE_EQ(PondDirectArea(1, 1), 1.0);
  EXPECT_FLOAT_EQ(PondRunoffCoefAfter(1, 1), 0.9f);
  EXPECT_FLOAT_EQ(PondRunoffCoefBefore(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(PondRunoffCoef(1, 1), 0.767f);
  EXPECT_EQ(PondRowTrenchLength(1, 1, 2), 0);
  EXPECT_EQ(PondRowTrenchLength(1, 1, 1), 7);
  EXPECT_EQ(PondRowVoidStorageArea(1, 1, 1), 0);
  EXPECT_EQ(AreaTotalsValid, 1);
}

TEST_F(CatchmentTableTest, RowsInUseLeadingAndLast) {
  Row(1, 1, 1, 0.5f);
  Row(2, 1, 1, 0.5f);
  Row(3, 1, 1, 0);
  Row(4, 1, 1, 0.5f);
  // Row 3 has no coefficient and is incomplete. The leading count stops before it at 2, while the
  // last complete row is still 4.
  EXPECT_EQ(LeadingCompleteRows(), 2);
  EXPECT_EQ(LastCompleteRow(), 4);
  GuidelineCatchmentTotals();
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 4);
  EXPECT_DOUBLE_EQ(PondTreatedArea(1, 1), 4);  // row 3 counts with weight 0
}

TEST_F(CatchmentTableTest, TidyingErasesRowsAfterTheFirstIncompleteOneAndRecomputes) {
  Row(1, 1, 1, 0.5f);
  Row(2, 2, 1, 0.5f);
  Row(3, 1, 1, 0);
  Row(4, 1, 5, 0.5f);
  PondLandUseName(1, 1, 4) = "宅地";
  CatchmentTotals();  // totals of rows 1-2 only by the row count...
  PondCatchmentRowCount(1, 1) = 4;
  CatchmentTotals();  // ...and stale ones with row 4
  // All four areas count here, 1 + 1 + 1 + 5 = 8, including the incomplete row 3.
  ASSERT_DOUBLE_EQ(PondCatchmentArea(1, 1), 8);
  AreaTotalsValid = 1;
  // Row 4 is complete but stands behind the gap, so it goes too, land use name included. The area
  // is then 1 + 1 = 2, which shows that the tidying computes the totals again itself.
  TidyCatchmentRows();
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 2);
  EXPECT_EQ(PondRowArea(1, 1, 4), 0);
  EXPECT_EQ(PondLandUseName(1, 1, 4), "");
  EXPECT_DOUBLE_EQ(PondCatchmentArea(1, 1), 2);
}

// With choice 2 the entered infiltration stays and the count goes; with choice 1 it is the other
// way round. The head and the void total are emptied in the first call, under outflow model 1.
TEST_F(CatchmentTableTest, GuidelineTidyingClearsWhatTheModeAndModelDoNotUse) {
  PondInfilTableChoice(1, 1) = 2;
  PondInfilOutflowModel(1, 1) = 1;
  Row(1, 1, 1, 0.5f);
  PondRowMasuCount(1, 1, 1) = 3;
  PondRowMasuInfil(1, 1, 1) = 2;
  PondRowMasuHead(1, 1, 1) = 1;
  PondRowMasuVoidTotal(1, 1, 1) = 4;
  TidyGuidelineCatchmentRows();
  EXPECT_EQ(PondRowMasuCount(1, 1, 1), 0);
  EXPECT_EQ(PondRowMasuInfil(1, 1, 1), 2);
  EXPECT_EQ(PondRowMasuHead(1, 1, 1), 0);
  EXPECT_EQ(PondRowMasuVoidTotal(1, 1, 1), 0);
  PondInfilTableChoice(1, 1) = 1;
  PondRowMasuCount(1, 1, 1) = 3;
  TidyGuidelineCatchmentRows();
  EXPECT_EQ(PondRowMasuInfil(1, 1, 1), 0);
  EXPECT_EQ(PondRowMasuCount(1, 1, 1), 3);
}

TEST_F(CatchmentTableTest, InsertAndDeleteMoveTheRowsOfTheLayout) {
  for (long r = 1; r <= 3; ++r) {
    Row(r, 1, r, 0.5f);
    PondRowMasuCount(1, 1, r) = 10.0 * r;
    PondRowInfilTotal(1, 1, r) = 100.0 * r;  // the other layout's column: stays
  }
  // Old rows 2 and 3 move to 3 and 4, and row 2 is left empty. Row 4 therefore holds the count 30
  // that row 3 had, while the infiltration totals belong to the other layout and stay where they
  // were.
  ASSERT_TRUE(InsertCatchmentRow(CatchmentRowSet::Plain, 2));
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 4);
  EXPECT_EQ(PondRowArea(1, 1, 2), 0);
  EXPECT_EQ(PondRowDivision(1, 1, 2), 0);
  EXPECT_EQ(PondRowArea(1, 1, 3), 2);
  EXPECT_EQ(PondRowMasuCount(1, 1, 4), 30);
  EXPECT_EQ(PondRowInfilTotal(1, 1, 4), 0);
  EXPECT_EQ(PondRowInfilTotal(1, 1, 3), 300);
  DeleteCatchmentRow(CatchmentRowSet::Plain, 2);
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 3);
  EXPECT_EQ(PondRowArea(1, 1, 2), 2);
  EXPECT_EQ(PondRowMasuCount(1, 1, 3), 30);
  EXPECT_EQ(PondRowArea(1, 1, 4), 0);
  // Ten is the full table. A refused insertion must leave the count as it was.
  PondCatchmentRowCount(1, 1) = 10;
  EXPECT_FALSE(InsertCatchmentRow(CatchmentRowSet::Plain, 1));
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 10);
  // The rows past the count move with the others: a row typed but not counted keeps its place
  // beside its neighbours.
  PondCatchmentRowCount(1, 1) = 1;
  // The areas 1, 2, 3 become 2, 3, 0 although only row 1 was counted. Moving just the counted rows
  // would have left a hole between the typed ones.
  DeleteCatchmentRow(CatchmentRowSet::Plain, 1);
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 0);
  EXPECT_EQ(PondRowArea(1, 1, 1), 2);
  EXPECT_EQ(PondRowArea(1, 1, 2), 3);
  EXPECT_EQ(PondRowArea(1, 1, 3), 0);
  DeleteCatchmentRow(CatchmentRowSet::Plain, 2);  // past the count: it stays
  EXPECT_EQ(PondCatchmentRowCount(1, 1), 0);
  EXPECT_EQ(PondRowArea(1, 1, 2), 0);
  EXPECT_EQ(LastHeldCatchmentRow(CatchmentRowSet::Plain), 1);
  // A table whose last row holds a value has no room, whatever the count.
  PondLandUseName(1, 1, 10) = "Z";
  // Inserting would push row 10 out of the table, and here it holds a name even though the count
  // is 0. The held rows decide, not the count alone.
  EXPECT_FALSE(InsertCatchmentRow(CatchmentRowSet::Plain, 1));
  EXPECT_EQ(PondRowArea(1, 1, 1), 2);
  EXPECT_EQ(LastHeldCatchmentRow(CatchmentRowSet::Plain), 10);
}

// With choice 2 the trench infiltration and the head move from row 2 to row 3. The trench length
// belongs to choice 1 and keeps its place.
TEST_F(CatchmentTableTest, GuidelineRowsMoveTheirEntryModeFields) {
  PondInfilTableChoice(1, 1) = 2;
  Row(1, 1, 1, 0.5f);
  Row(2, 1, 2, 0.5f);
  PondRowTrenchInfil(1, 1, 2) = 8;
  PondRowMasuHead(1, 1, 2) = 0.4;
  PondRowTrenchLength(1, 1, 2) = 5;  // entry mode 1: stays
  ASSERT_TRUE(InsertCatchmentRow(CatchmentRowSet::Guideline, 1));
  EXPECT_EQ(PondRowTrenchInfil(1, 1, 3), 8);
  EXPECT_EQ(PondRowMasuHead(1, 1, 3), 0.4);
  EXPECT_EQ(PondRowTrenchLength(1, 1, 2), 5);
  EXPECT_EQ(PondRowTrenchLength(1, 1, 3), 0);
}

TEST_F(CatchmentTableTest, StoragelessPondLosesItsWholeLevelTables) {
  PondOutletCount(1, 1) = 3;
  PondOutletType(1, 1, 2, 1) = 4;
  PondHfvLevel(1, 1, 80) = 2;
  // Step 150 lies beyond the 80 calculated rows, so the clearing may not stop at the row count.
  PondRouteVolume(1, 1, 150) = 9;
  PondHfvCalcRows(1, 1) = 80;
  ClearPondOutletsAndLevelTable();
  EXPECT_EQ(PondOutletCount(1, 1), 0);
  EXPECT_EQ(PondOutletType(1, 1, 2, 1), 0);
  EXPECT_EQ(PondHfvLevel(1, 1, 80), 0);
  EXPECT_EQ(PondRouteVolume(1, 1, 150), 0);
  EXPECT_EQ(PondHfvCalcRows(1, 1), 0);
}

// The plain screens' clearing keeps the sill heights, the weir tracing's keeps the groundwater and
// clogging coefficients; both empty the rest of every facility and case.
TEST_F(CatchmentTableTest, FacilityClearingsEmptyTheirOwnFieldSets) {
  struct Case {
    FacilityClearing clearing;
    bool sillCleared, coefsCleared;
  };
  // The first flag clears the sill heights, the second the groundwater and clogging coefficients.
  // PondCalcSillHeight is emptied in both cases, whatever the first flag says.
  const Case cases[] = {{{false, true}, false, true}, {{true, false}, true, false}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.clearing.sillHeights);
    // The values are set again for each case, because the clearing before has emptied them.
    PondCaseCount(1, 1) = 2;
    PondSillHeight(1, 1, 3) = 1.5;
    PondCalcSillHeight(1, 1, 3) = 1.5;
    PondFacilityName(1, 1, 3, 2) = "orifice";
    PondOutletInfilFaces(1, 1, 3, 2) = 4;
    PondOutletRoughness(1, 1, 3, 2) = 0.013f;
    // Uses the last slot and the last case, so a clearing loop that ends one too early is noticed.
    PondOutletPipeLength(1, 1, kFacilitySlots, kSectionCases) = 12;
    PondOutletGroundwaterCoef(1, 1, 3, 2) = 0.8f;
    PondOutletCloggingCoef(1, 1, 3, 2) = 0.9f;
    ClearPondFacilities(1, 1, t.clearing);
    EXPECT_EQ(PondCaseCount(1, 1), 0);
    EXPECT_EQ(PondCalcSillHeight(1, 1, 3), 0);
    EXPECT_EQ(PondFacilityName(1, 1, 3, 2), "");
    EXPECT_EQ(PondOutletInfilFaces(1, 1, 3, 2), 0);
    EXPECT_EQ(PondOutletRoughness(1, 1, 3, 2), 0);
    EXPECT_EQ(PondOutletPipeLength(1, 1, kFacilitySlots, kSectionCases), 0);
    EXPECT_EQ(PondSillHeight(1, 1, 3) == 0, t.sillCleared);
    EXPECT_EQ(PondOutletGroundwaterCoef(1, 1, 3, 2) == 0, t.coefsCleared);
    EXPECT_EQ(PondOutletCloggingCoef(1, 1, 3, 2) == 0, t.coefsCleared);
  }
}

// The columns are counted on the first line and only CR LF ends a row, so "a\nb\r\n" is a single
// row. The last CR LF opens no further row, but an empty line before it counts: "a\r\n\r\n" has
// two. Text of blanks alone is an empty block.
TEST(ClipboardBlockTest, SplitsLinesAndFields) {
  struct Case {
    const char* text;
    long cols, rows;
  };
  const Case cases[] = {
      {"", 0, 0},          {"   ", 0, 0},          {"a\tb\r\n", 2, 1},  {"a\tb", 2, 1},
      {"a\r\n\r\n", 1, 2}, {"a\r\n  \r\nb", 1, 3}, {"a\nb\r\n", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ClipboardBlock b = SplitClipboardBlock(c.text);
    EXPECT_EQ(b.cols, c.cols);
    EXPECT_EQ(b.rows, c.rows);
  }
  // The first line has two fields, so the block is two columns wide and the 9 in the second line
  // is out of reach: Field(2, 3) is empty. Blanks around a field are trimmed.
  const ClipboardBlock b = SplitClipboardBlock("  x \t 1.5 \r\ny\t2\t9\r\nz\r\n");
  ASSERT_EQ(b.rows, 3);
  ASSERT_EQ(b.cols, 2);
  EXPECT_EQ(b.Field(1, 1), "x");
  EXPECT_EQ(b.Field(2, 1), "1.5");
  EXPECT_EQ(b.Field(2, 2), "2");
  EXPECT_EQ(b.Field(2, 3), "");
  // Joining keeps the blanks inside the fields and ends the last line with CR LF as well.
  EXPECT_EQ(JoinClipboardBlock({{"a", " 1"}, {"b", " 2"}}), "a\t 1\r\nb\t 2\r\n");
}

}  // namespace
