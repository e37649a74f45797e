// The catchment table of the conditions chapter with infiltration facilities entered per unit.
#include <gtest/gtest.h>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "print/print_fixture.h"
#include "reports/design_sheets.h"
#include "report_test_support.h"

namespace {

using namespace model;

// Two treated rows with masus, trenches and paving, one direct row; void storage on request.
void SetUpCatchment(bool voids) {
  reporttest::SetUpOnePondGrid();
  engine::PondHasTreatedRows.ReDim(1, 1);
  engine::PondHasDirectRows.ReDim(1, 1);
  engine::PondHasTreatedRows(1, 1) = 1;
  engine::PondHasDirectRows(1, 1) = 1;
  AreaFormat = "##0.000";
  DischargeFormat = "##0.000";
  StageCount = 1;
  PondInfilTableChoice(1, 1) = 1;
  PondHasVoidStorage(1, 1) = voids ? 1 : 0;
  PondCatchmentRowCount(1, 1) = 3;
  const char* names[] = {"宅地", "道路", "山林"};
  for (int r = 1; r <= 3; ++r) {
    PondLandUseName(1, 1, r) = names[r - 1];
    PondRowDivision(1, 1, r) = r == 3 ? 2 : 1;
    PondRowArea(1, 1, r) = 1.25 * r;
    PondRowRunoffCoef(1, 1, r) = 0.9f - 0.1f * r;
  }
  for (int r = 1; r <= 2; ++r) {
    PondRowMasuUnitInfil(1, 1, r) = 0.512;
    PondRowMasuCount(1, 1, r) = 1200 * r;
    PondRowTrenchUnitInfil(1, 1, r) = 0.233;
    PondRowTrenchLength(1, 1, r) = 850 * r;
    PondRowPavingUnitInfil(1, 1, r) = 0.016;
    PondRowPavingArea(1, 1, r) = 15000 * r;
    PondRowMasuInfil(1, 1, r) = 614.4 * r;
    PondRowTrenchInfil(1, 1, r) = 198.05 * r;
    PondRowPavingInfil(1, 1, r) = 240 * r;
    PondRowInfilTotal(1, 1, r) = 1052.45 * r;
    PondRowVoidStorageArea(1, 1, r) = 0.125f * r;
    PondRowVoidStorageHeight(1, 1, r) = 0.5f;
    PondRowVoidVolume(1, 1, r) = 625.0 * r;
    PondRowVoidRatio(1, 1, r) = 40;
    PondRowVoidStorage(1, 1, r) = 250.0 * r;
  }
  PondTreatedArea(1, 1) = 3.75;
  PondDirectArea(1, 1) = 3.75;
  PondCatchmentArea(1, 1) = 7.5;
  PondRunoffCoefAfter(1, 1) = 0.733f;
  PondRunoffCoefBefore(1, 1) = 0.6f;
  PondRunoffCoef(1, 1) = 0.667f;
  PondMasuInfiltrationTotal(1, 1) = 1843.2;
  PondTrenchInfiltrationTotal(1, 1) = 594.15;
  PondPavingInfiltrationTotal(1, 1) = 720;
  PondInfiltrationTotal(1, 1) = 3157.35;
  PondInfiltrationRate(1, 1) = 0.877;
  PondVoidStorageAreaTotal(1, 1) = 0.375;
  PondVoidStorageVolumeTotal(1, 1) = 1875;
  PondVoidStorageTotal(1, 1) = 750;
}

void PrintTable(pagemodel::PrintTarget&) {
  vb::Integer count = 1, stage = 1, rowHeight = 0;
  reports::PrintWatershedInfiltrationTable(*PrintTarget, count, stage, rowHeight);
}

class WatershedTableTest : public printtest::PrintFixture {
 protected:
  bool Has(const std::string& s) const { return !target.FindTextContaining(s).empty(); }
};

// On either paper the facilities of a row go into tables of their own under the areas, every
// figure in a slot under its name and unit; the totals stay with the table they add up.
TEST_F(WatershedTableTest, UnitEntrySplitsTheFacilitiesIntoTablesOfTheirOwn) {
  for (const int orientation : {1, 2})
  for (const bool voids : {false, true}) {
    SCOPED_TRACE(testing::Message() << "orientation " << orientation << (voids ? " with void storage" : ""));
    target.StartDoc();
    SetUpCatchment(voids);
    PrintOrientation = static_cast<vb::Integer>(orientation);
    SetPrintPageFrame(static_cast<vb::Integer>(orientation));
    DimensionPageTable(60);
    PrintCurrentLine = 0;
    PrintTable(target);
    EXPECT_TRUE(Has("設計浸透量(Q×N)"));
    EXPECT_TRUE(Has("単位設計浸透量(Q)と設置数量(N)"));
    EXPECT_EQ(Has("空隙貯留量(底面積･高･空隙率)"), voids);
    EXPECT_TRUE(Has("   614.400    198.050    240.000   1052.450"));
    EXPECT_TRUE(Has("     0.512  1200      0.233   850      0.016 15000"));
    EXPECT_TRUE(Has("  1843.200    594.150    720.000   3157.350"));
    if (voids) {
      EXPECT_TRUE(Has("    0.125  0.5   625.000     40    250.000"));
      EXPECT_TRUE(Has("    0.375       1875.000           750.000"));
    }
    // The unit figures have no total line.
    EXPECT_EQ(target.FindText("浸透処理区域計").size(), voids ? 2u : 1u);
    EXPECT_EQ(target.FindText("直接流出域計　").size(), 1u);
    EXPECT_FLOAT_EQ(PrintTableFontSize, 3.8f);
  }
  PrintOrientation = 1;
  SetPrintPageFrame(1);
}

// The saved pages: the page sweep finds every figure, name and unit at the table's size.
TEST(WatershedTablePages, UnitEntrySavedForReview) {
  for (const bool voids : {false, true}) {
    const std::string stem = voids ? "watershed_unit_voids" : "watershed_unit";
    reporttest::SaveChapterForReview(stem, [voids](pagemodel::PrintTarget& t) {
      SetUpCatchment(voids);
      PrintOrientation = 1;
      PrintCurrentLine = 0;
      PrintTable(t);
    });
    reporttest::SaveLandscapeChapterForReview(stem, [voids](pagemodel::PrintTarget& t) {
      SetUpCatchment(voids);
      PrintOrientation = 2;
      PrintCurrentLine = 0;
      PrintTable(t);
    });
  }
}

}  // namespace
