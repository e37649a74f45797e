/*
 * Checks the outlet facility list at two levels. The row tests call the builders directly and read
 * the cells they leave in PrintTableCells, together with the last row number they return. The list
 * tests print the whole list and look at its headings, page breaks, font size and case numbers,
 * and the review tests save complete pages. Input is global model state: the facility entries by
 * slot and case, and the switches GuidelineInfiltration, FujiOutletCriterion and CircularOrifice
 * that choose the layout. These switches and the cells outlive a print, so they are set or cleared
 * before the call that depends on them.
 */
#include "reports/outlet_facility_list.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/vb.h"

#include "reports/conditions_chapter.h"
#include "../print/page_sweep.h"
#include "reports/design_sheets.h"
#include "report_test_support.h"

namespace {

using namespace model;

// One facility of case k at slot f of the current pond, as the report copies hold it.
void SetFacility(int f, int k, int type, float w, float h, float c1, float c2, double sill = 12.35) {
  // The kind is held twice, in the printed and in the calculated entries. Both get the same value,
  // so a test that needs them to differ must write one of them afterwards.
  PondPrintOutletType(1, 1, f, k) = static_cast<vb::Integer>(type);
  PondCalcOutletType(1, 1, f, k) = static_cast<vb::Integer>(type);
  PondPrintOutletWidth(1, 1, f, k) = w;
  PondPrintOutletHeight(1, 1, f, k) = h;
  PondPrintOutletC1(1, 1, f, k) = c1;
  PondPrintOutletC2(1, 1, f, k) = c2;
  PondReportSillHeight(1, 1, f, k) = sill;
  // This height has no case index: when several cases are filled, the last one written holds for
  // all of them.
  PondCalcSillHeight(1, 1, f) = sill;
}

// A rectangular infiltration masu with every condition of the guideline layout.
void SetMasu(int f, int k) {
  // Type 11 is the square masu. The length, slope, face and coefficient entries below fill its
  // remaining condition columns, which makes it the widest facility used in these tests.
  SetFacility(f, k, 11, 1.5f, 1, 1.5f, 0.36f);
  PondPrintOutletLength(1, 1, f, k) = 20;
  PondPrintOutletSlope(1, 1, f, k) = 40;
  PondOutletInfilFaces(1, 1, f, k) = 1;
  PondPrintOutletGroundwaterCoef(1, 1, f, k) = 0.9f;
  PondPrintOutletCloggingCoef(1, 1, f, k) = 0.8f;
}

// Calls the row builders without drawing anything. It starts with GuidelineInfiltration = 1, the
// layout of one row per plain facility, and with CircularOrifice = 2, where no circle is converted
// to a square; tests switch either one before they build.
class OutletRowsTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    reporttest::SetUpOnePondGrid();
    CalcGroupKind = 1;  // the design report keeps the 5 mm line
    GuidelineInfiltration = 1;
    FujiOutletCriterion = 0;
    CircularOrifice = 2;
    // With two outlets the spillway belongs in slot 3, one past the count.
    PondOutletCount(1, 1) = 2;
    PondCaseCount(1, 1) = 1;
    // The builders raise this flag, and the tests expect both 0 and 1 from it, so it must start at
    // 0.
    reports::MieFormulaUsed = 0;
    ClearPageTableCells();
  }
  // Many checks expect an empty cell, which proves something only when no earlier build has left
  // text there.
  static void ClearPageTableCells() { PrintTableCells.Clear(); }
  // Builds the rows of slot f in case k from the given row on and returns the last row filled:
  // from row 3, a result of 3 means one row and 5 means three. A further build in the same test
  // starts at a row past the earlier ones to keep their cells apart.
  vb::Integer Build(int f, int k = 1, int row = 3) {
    vb::Integer caseNo = static_cast<vb::Integer>(k), facility = static_cast<vb::Integer>(f), r = static_cast<vb::Integer>(row);
    return reports::BuildOutletFacilityRows(caseNo, facility, r);
  }
  // The same for a facility of the inflow tank, which is read from the PondTwoTank entries.
  vb::Integer BuildTank(int f, int k = 1, int row = 3) {
    vb::Integer caseNo = static_cast<vb::Integer>(k), facility = static_cast<vb::Integer>(f), r = static_cast<vb::Integer>(row);
    return reports::BuildTwoTankOutletRows(caseNo, facility, r);
  }
  // In the one-row layout column 4 holds the sill, 5 the kind, 6 the opening, 7 and 8 the
  // coefficients C1 and C2, and 9 the discharge.
  static const vb::String& At(int r, int c) { return PrintTableCells(r, c); }
};

// The same C1 of 9.9 is tried in an outlet slot and in the spillway slot. Column 7 stays empty in
// both, but only the outlet raises MieFormulaUsed, which is why the flag is put back to 0 in
// between.
TEST_F(OutletRowsTest, OneRowLayoutOfOrificesAndSpillway) {
  SetFacility(1, 1, 1, 0.4f, 0.3f, 9.9f, 1.6f);
  EXPECT_EQ(Build(1), 3);
  EXPECT_EQ(At(3, 4), "  12.350");
  EXPECT_EQ(At(3, 5), "□");
  EXPECT_EQ(At(3, 6), " 0.400×0.300");
  EXPECT_EQ(At(3, 7), "");  // a coefficient rule leaves C1 out
  EXPECT_EQ(At(3, 8), "1.600");
  EXPECT_EQ(reports::MieFormulaUsed, 1);

  reports::MieFormulaUsed = 0;
  SetFacility(3, 1, 1, 5, 1, 9.9f, 1.8f, 14.6);  // the spillway slot
  Build(3, 1, 5);
  EXPECT_EQ(At(5, 7), "");
  EXPECT_EQ(At(5, 8), "1.800");
  EXPECT_EQ(reports::MieFormulaUsed, 0);
}

// An opening and coefficients typed finer than the list's masks are listed as held, as the
// orifice formula multiplies them (C1 0.6665 and DL 0.2995 were listed 0.666 and 0.299).
TEST_F(OutletRowsTest, FinerOpeningAndCoefficientsAsHeld) {
  SetFacility(1, 1, 1, 0.4125f, 0.2995f, 0.6665f, 1.8165f);
  Build(1);
  EXPECT_EQ(At(3, 6), " 0.4125×0.2995");
  EXPECT_EQ(At(3, 7), "0.6665");
  EXPECT_EQ(At(3, 8), "1.8165");
}

// The square has the circle's area and centre. For a diameter of 0.3 its side is 0.3 × √π / 2 =
// 0.266, and its lower edge is 12.35 + 0.15 - 0.133 = 12.367. The first row lists the circle as
// typed, the second the square with its own sill.
TEST_F(OutletRowsTest, ConvertedCircleTakesASecondRow) {
  CircularOrifice = 1;
  SetFacility(1, 1, 2, 0.266f, 0.266f, 0.6f, 1.6f);
  PondPrintOrificeDiameter(1, 1, 1, 1) = 0.3f;
  PondCalcSillHeight(1, 1, 1) = 12.35;
  PondSectionSillHeight(1, 1, 1, 1) = 12.367;
  EXPECT_EQ(Build(1), 4);
  EXPECT_EQ(At(3, 5), "φ");
  EXPECT_EQ(At(3, 6), " 0.300");
  EXPECT_EQ(At(3, 7), "0.600");
  EXPECT_EQ(At(4, 3), "(矩形換算)");
  EXPECT_EQ(At(4, 4), "  12.367");
  EXPECT_EQ(At(4, 6), " 0.266×0.266");
}

TEST_F(OutletRowsTest, TrapezoidalWeirSlopeTakesASecondRow) {
  // The opening and the side slope together run wider than the size column.
  for (const int fuji : {0, 1}) {
    FujiOutletCriterion = fuji;
    // The coefficient goes to column 8 in the first pass and to column 9 in the second, so the
    // first pass's cells must not remain.
    ClearPageTableCells();
    SetFacility(1, 1, 7, 2.5f, 0.8f, 0, 1.8f);
    PondPrintOutletSlope(1, 1, 1, 1) = 0.5f;
    EXPECT_EQ(Build(1), 4);
    EXPECT_EQ(At(3, 5), "台形");
    EXPECT_EQ(At(3, 6), " 2.500×0.800");
    EXPECT_EQ(At(3, fuji ? 9 : 8), "1.800");
    EXPECT_EQ(At(4, 6), " 1:0.5");
  }
}

TEST_F(OutletRowsTest, TrenchTakesASecondRow) {
  // Its size, length, void ratio and discharge formula each run wider than their column on one row.
  for (const float c2 : {1.8f, 0.0f}) {
    ClearPageTableCells();
    SetFacility(1, 1, 5, 0.5f, 0.6f, 0.001f, c2);
    PondPrintOutletLength(1, 1, 1, 1) = 5;
    PondPrintOutletSlope(1, 1, 1, 1) = 0.4f;
    EXPECT_EQ(Build(1), 4);
    EXPECT_EQ(At(3, 5), "ﾄﾚﾝﾁ");
    EXPECT_EQ(At(3, 6), "幅=0.500");
    EXPECT_EQ(At(4, 6), "高=0.600");
    EXPECT_EQ(At(3, 7), "長さ");
    EXPECT_EQ(At(4, 7), "5.0");
    EXPECT_EQ(At(3, 8), "空隙率");
    EXPECT_EQ(At(4, 8), "0.400");
    EXPECT_EQ(At(3, 9), "Qc=0.001000");
    // The formula goes on from the row above: discharge per metre times the length, 0.001000 ×
    // 5.0, and a term in H only when C2 is not 0.
    EXPECT_EQ(At(4, 9), c2 != 0 ? "×5.0+1.800×H" : "×5.0");
    EXPECT_EQ(At(4, 2), "");  // the list keeps the two rows on one page
  }
}

TEST_F(OutletRowsTest, InfiltrationAndPumpShowTheirIntensity) {
  // An area of 10 makes the divisor 100000. The pump's figure below follows the same way: 0.05 x
  // 3600 x 1000 / 100000 = 1.800.
  PondCatchmentArea(1, 1) = 10;
  SetFacility(1, 1, 3, 0, 0, 0.002f, 0);
  Build(1);
  EXPECT_EQ(At(3, 9), "0.002000(0.072)");  // rc = 0.002 x 3600 x 1000 / 100000
  // A pump whose first facility sits at 0 shows no stop level, whatever Hu is.
  SetFacility(1, 1, 3, 0, 0, 0.002f, 0, 0);
  // A pump keeps its stop level in the height entry, here 12.8, and its rate in C1.
  SetFacility(2, 1, 4, 0, 12.8f, 0.05f, 0, 12.5);
  Build(2, 1, 4);
  EXPECT_EQ(At(4, 6), "");
  EXPECT_EQ(At(4, 9), " 0.050000(1.800)");
  // Only the report copy of the first sill changes, while the calculated one stays at 0. That is
  // enough to bring the stop level into column 6.
  PondReportSillHeight(1, 1, 1, 1) = 12.35;
  Build(2, 1, 5);
  EXPECT_EQ(At(5, 6), "停止敷高=12.800(m)");
}

// GuidelineInfiltration = 2 puts the name of each condition in the first row and its value below
// it. The cylinder needs a third row, since the groundwater and clogging coefficients share column
// 12, one under the other.
TEST_F(OutletRowsTest, GuidelineLayoutNamesOverValues) {
  GuidelineInfiltration = 2;
  SetFacility(1, 1, 10, 0.5f, 1.2f, 0, 0.36f);
  PondPrintOutletLength(1, 1, 1, 1) = 12;
  PondPrintOutletSlope(1, 1, 1, 1) = 40;
  PondPrintOutletGroundwaterCoef(1, 1, 1, 1) = 0.9f;
  PondPrintOutletCloggingCoef(1, 1, 1, 1) = 0.8f;
  PondOutletInfilFaces(1, 1, 1, 1) = 1;
  EXPECT_EQ(Build(1), 5);
  EXPECT_EQ(At(3, 5), "浸透円筒");
  EXPECT_EQ(At(4, 5), "ます　　");
  EXPECT_EQ(At(4, 8), "12");
  EXPECT_EQ(At(4, 9), "側面･底面");
  EXPECT_EQ(At(4, 12), "地下水位Cw=0.900 ");
  EXPECT_EQ(At(5, 12), "目づまりCm=0.800 ");
  // The third row carries no value for the size columns.
  EXPECT_EQ(At(5, 6), "");

  SetFacility(2, 1, 11, 1.5f, 1, 1.5f, 0.36f);
  Build(2, 1, 6);
  EXPECT_EQ(At(6, 5), "浸透正方");
  EXPECT_EQ(At(7, 5), "形ます　");

  // Type 6 has no conditions, so even this layout gives it one row, with the sill and no kind.
  SetFacility(1, 1, 6, 0, 0, 0, 0);
  EXPECT_EQ(Build(1, 1, 9), 9);
  EXPECT_EQ(At(9, 4), "  12.350");
  EXPECT_EQ(At(9, 5), "");
}

// With a rule in place of C1 the coefficient column keeps its heading, and the value below names
// C2 alone. Column 9 is empty because no second coefficient column is needed.
TEST_F(OutletRowsTest, GuidelineRectangularOrificeWithARuleKeepsItsWeirCoefficient) {
  GuidelineInfiltration = 2;
  SetFacility(1, 1, 1, 0.4f, 0.3f, 9, 1.6f);
  EXPECT_EQ(Build(1), 4);
  EXPECT_EQ(At(3, 8), "流量係数");
  EXPECT_EQ(At(3, 9), "");
  EXPECT_EQ(At(4, 7), "0.300");
  EXPECT_EQ(At(4, 8), "堰C2 1.600");
  EXPECT_EQ(reports::MieFormulaUsed, 1);
}

// Inflow tank facilities show names over values even though GuidelineInfiltration is 1 here. Slot
// 11 is the overflow weir, whose width comes from PondSideWeirWidth and not from the facility's
// own entries.
TEST_F(OutletRowsTest, InflowTankRows) {
  PondSideWeirWidth(1, 1) = 5;
  PondTwoTankFacilityKind(1, 1, 11, 1) = 13;
  PondTwoTankSillHeight(1, 1, 11, 1) = 13.2;
  EXPECT_EQ(BuildTank(11), 4);
  EXPECT_EQ(At(3, 5), "越流堰");
  EXPECT_EQ(At(3, 6), "堰幅L(m)");
  EXPECT_EQ(At(4, 6), "5.000");

  CircularOrifice = 1;
  PondTwoTankFacilityKind(1, 1, 1, 1) = 2;
  PondTwoTankC1(1, 1, 1, 1) = 9.0;
  PondTwoTankC2(1, 1, 1, 1) = 1.6f;
  PondTwoTankDiameter(1, 1, 1, 1) = 0.3f;
  PondTwoTankWidth(1, 1, 1, 1) = PondTwoTankHeight(1, 1, 1, 1) = 0.266f;
  PondCalcTwoTankSillHeight(1, 1, 1, 1) = 12.367;
  // Three rows, 6 to 8: the headings, the circle with its diameter, and the converted square.
  EXPECT_EQ(BuildTank(1, 1, 6), 8);
  EXPECT_EQ(At(6, 7), "流量係数");
  EXPECT_EQ(At(6, 8), "");
  EXPECT_EQ(At(7, 6), " 0.300");
  EXPECT_EQ(At(7, 7), "堰C2 1.600");
  EXPECT_EQ(At(8, 3), "(矩形換算)");
  EXPECT_EQ(reports::MieFormulaUsed, 1);

  // A pump stopping at the sill of row 1 has no stop-level column.
  PondTwoTankFacilityKind(1, 1, 2, 1) = 4;
  // The stop level is a float and the sill a double, so the two 12.35 are not bit for bit equal.
  // The empty column 6 shows that they still count as the same level.
  PondTwoTankSavedHeight(1, 1, 2, 1) = 12.35f;
  PondTwoTankSillHeight(1, 1, 1, 1) = 12.35;
  BuildTank(2, 1, 10);
  EXPECT_EQ(At(10, 6), "");
  EXPECT_EQ(At(10, 7), "仕事量Qo(m3/s)");
}

class OutletListTest : public OutletRowsTest {
 protected:
  void SetUp() override {
    OutletRowsTest::SetUp();
    PondTankKind(1, 1) = 0;  // no facility sheets after the list
    PrintAllCases = 1;
    PrintOrientation = 1;
    reports::InfiltrationOrPumpOutletFlag = 2;
    PrintCurrentLine = 5;
  }
  // Fills every case with the given number of orifices and a spillway in the slot after them, so a
  // list has (outlets + 1) x cases facilities. The names are numbered by slot, which lets a test
  // find one facility. Tests that want another kind call SetFacility after this, as it overwrites
  // all the slots it covers.
  void Facilities(int outlets, int cases) {
    PondOutletCount(1, 1) = static_cast<vb::Integer>(outlets);
    PondCaseCount(1, 1) = static_cast<vb::Integer>(cases);
    for (int k = 1; k <= cases; ++k) {
      PondCaseSelected(1, 1, k) = 1;
      for (int f = 1; f <= outlets; ++f) SetFacility(f, k, 1, 0.3f + 0.01f * f, 0.3f, 0.6f, 1.6f);
      SetFacility(outlets + 1, k, 8, 5, 1, 0.6f, 1.8f, 14.6);
      for (int f = 1; f <= outlets + 1; ++f) PondPrintFacilityName(1, 1, f, k) = "ｵﾘﾌｨｽ" + vb::NumText(static_cast<long>(f));
    }
  }
};

// All three cases are selected, yet only the adopted one may appear, numbered from 1 and not by
// its own index. Without infiltration or pump the discharge column is left out and the table font
// is 3.8.
TEST_F(OutletListTest, AdoptedCaseAloneReadsNoOne) {
  Facilities(1, 3);
  PrintAllCases = 2;
  PondAdoptedCase(1, 1) = 3;
  reports::PrintOutletFacilityList(target);
  EXPECT_TRUE(Has("No 1"));
  EXPECT_FALSE(Has("No 3"));
  EXPECT_FLOAT_EQ(PrintTableFontSize, 3.8f);
  EXPECT_TRUE(target.FindText("  仕事量(強度)  ").empty());
}

TEST_F(OutletListTest, BreaksBeforeATableOfMoreThanFortyRows) {
  Facilities(8, 5);  // (8 + 1) x 5 = 45
  reports::PrintOutletFacilityList(target);
  EXPECT_GE(target.PageCount(), 2);
  // No heading on the first page means that the table moved as a whole and was not split there.
  EXPECT_TRUE(target.FindText(" Case ", 0).empty());
  EXPECT_FALSE(target.FindText(" Case ", 1).empty());
  reporttest::ExpectInsidePages(target);
}

TEST_F(OutletListTest, FourCasesOfNineRowsStayOnThePage) {
  // (8 + 1) x 4 = 36 rows, below the limit of forty, so the list stays where it started.
  Facilities(8, 4);  // 36
  reports::PrintOutletFacilityList(target);
  EXPECT_EQ(target.PageCount(), 1);
  EXPECT_TRUE(Has("No 4"));
}

TEST_F(OutletListTest, TheLargestListGoesOnOverPagesUnderItsHeadings) {
  CircularOrifice = 1;
  Facilities(10, 5);
  for (int k = 1; k <= 5; ++k) {
    for (int f = 1; f <= 10; ++f) {
      // Turns every orifice into a converted circle of two rows. With the spillways that makes 5 x
      // (10 x 2 + 1) = 105 rows, more than a page can take.
      SetFacility(f, k, 2, 0.266f, 0.266f, 0.6f, 1.6f);
      PondPrintOrificeDiameter(1, 1, f, k) = 0.3f;
    }
  }
  reports::PrintOutletFacilityList(target);
  ASSERT_GE(target.PageCount(), 3);
  // The list starts on a new page and repeats its headings on every page it goes on to.
  EXPECT_TRUE(target.FindText("(矩形換算)", 0).empty());
  int pagesWithRows = 0;
  for (int p = 1; p < target.PageCount(); ++p) {
    if (target.FindText("(矩形換算)", p).empty()) continue;
    ++pagesWithRows;
    EXPECT_FALSE(target.FindText(" Case ", p).empty()) << p;
  }
  // The loop skips pages without rows, so this makes sure that it really checked a continued page.
  EXPECT_GE(pagesWithRows, 2);
  EXPECT_TRUE(HasPart("No 5"));
  // The note is part of a longer text, so the exact search finds nothing and the partial one finds
  // it once: it is not repeated on each page.
  EXPECT_EQ(target.FindText("※円形断面の場合は､円の中心と断面積を同じくした正方形断面に換算").size(), 0u);
  EXPECT_EQ(target.FindTextContaining("正方形断面に換算").size(), 1u);
  reporttest::ExpectInsidePages(target);
}

TEST_F(OutletListTest, WorkColumnHeadingFollowsTheFacilities) {
  reports::InfiltrationOrPumpOutletFlag = 1;
  Facilities(2, 1);
  // Puts a pump in the spillway's slot 2. As the only facility with a discharge it gives the
  // column the heading for pump work; the infiltration facility added below changes that heading
  // to the one covering both.
  SetFacility(2, 1, 4, 0, 12.8f, 0.05f, 0);
  reports::PrintOutletFacilityList(target);
  EXPECT_TRUE(Has("     仕事量     "));
  EXPECT_FLOAT_EQ(PrintTableFontSize, 3.7f);

  target.StartDoc();
  SetFacility(1, 1, 3, 0, 0, 0.002f, 0);
  reports::PrintOutletFacilityList(target);
  EXPECT_TRUE(Has("    浸透量等    "));
}

TEST_F(OutletListTest, GuidelineHeadingsFollowTheWidestCell) {
  GuidelineInfiltration = 2;
  Facilities(1, 1);
  SetFacility(1, 1, 11, 1.5f, 1, 2.0f, 0.36f);
  reports::PrintOutletFacilityList(target);
  // Columns 6-13 are numbered 1-8; "土壌飽和透水係数 " (17 bytes) pads "条件 6" by 7 blanks a side.
  EXPECT_TRUE(HasPart("条件 8"));
  EXPECT_FALSE(HasPart("条件 9"));
  EXPECT_TRUE(Has(vb::Space(7) + "条件 6" + vb::Space(7)));

  target.StartDoc();
  // Refills both slots before they become type 6. Neither then has conditions, so all the
  // condition columns disappear and the font can be larger, 4.0.
  Facilities(1, 1);
  SetFacility(1, 1, 6, 0, 0, 0, 0);
  SetFacility(2, 1, 6, 0, 0, 0, 0);
  reports::PrintOutletFacilityList(target);
  EXPECT_FALSE(HasPart("条件"));
  EXPECT_FLOAT_EQ(PrintTableFontSize, 4.0f);
}

TEST_F(OutletListTest, GuidelineConditionsTooWideForTheLineGoOnInATableUnderTheFirst) {
  GuidelineInfiltration = 2;
  Facilities(2, 2);
  // The masu replaces the orifice in slot 2 only; slot 1 stays an orifice and slot 3 the spillway,
  // so narrow and wide facilities share the columns.
  for (int k = 1; k <= 2; ++k) SetMasu(2, k);
  reports::PrintOutletFacilityList(target);
  // Eight condition columns: the first table holds the kind and the first conditions, the next
  // the rest, led again by the case, the number and the name.
  const auto cases = target.FindText(" Case ");
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(target.FindText("  施設種類  ").size(), 1u);
  // The spillway in slot 3 carries this name: two cases in two tables make four, which shows that
  // the second table names its rows again.
  EXPECT_EQ(target.FindText("ｵﾘﾌｨｽ3").size(), 4u);
  const auto first = target.FindTextContaining("条件 1"), last = target.FindTextContaining("条件 8");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(last.size(), 1u);
  // Comparing heights shows that the last conditions stand in a table lower down and not further
  // along the same line.
  EXPECT_GT(last[0].op->points[0].y, first[0].op->points[0].y + 20);
  // Every text of the list near the size of its figures, none squeezed into its cell.
  const double size = target.FindText("  12.350")[0].op->font.sizePt;
  EXPECT_GE(size, 7.0);
  for (const auto* op : OpsOf(pagemodel::OpKind::Text))
    if (op->text.find_first_not_of(' ') != std::string::npos) EXPECT_GE(op->font.sizePt, 0.8 * size) << op->text;
  // The document is ended before the sweep goes over its finished pages.
  target.EndDoc();
  EXPECT_TRUE(pagesweep::Sweep(target.Doc()).empty());
  reporttest::ExpectInsidePages(target);
}

// A trench among the orifices, on portrait and landscape paper: the page sweep of the saved
// documents finds every condition at the table's size.
TEST(OutletListReview, TrenchConditionsPrintAtTheTablesSize) {
  reporttest::SetUpOnePondGrid();
  CalcGroupKind = 1;
  GuidelineInfiltration = 1;
  FujiOutletCriterion = 0;
  CircularOrifice = 2;
  PrintAllCases = 1;
  reports::InfiltrationOrPumpOutletFlag = 1;
  PondTankKind(1, 1) = 0;
  PondCatchmentArea(1, 1) = 0;
  PondOutletCount(1, 1) = 2;
  PondCaseCount(1, 1) = 1;
  PondCaseSelected(1, 1, 1) = 1;
  SetFacility(1, 1, 1, 0.4f, 0.4f, 0.6f, 1.6f);
  SetFacility(2, 1, 5, 0.5f, 0.6f, 0.001f, 1.8f);
  // A long trench, so that the length and the formula containing it are much wider than with the
  // 5.0 of the row test.
  PondPrintOutletLength(1, 1, 2, 1) = 1250.5f;
  PondPrintOutletSlope(1, 1, 2, 1) = 0.4f;
  SetFacility(3, 1, 8, 5, 1, 0.6f, 1.8f, 14.6);
  const char* names[] = {"ｵﾘﾌｨｽ", "浸透ﾄﾚﾝﾁ", "余水吐"};
  for (int f = 1; f <= 3; ++f) PondPrintFacilityName(1, 1, f, 1) = names[f - 1];
  const auto draw = [](pagemodel::PrintTarget& t) {
    PrintCurrentLine = 2;
    reports::PrintOutletFacilityList(t);
  };
  PrintOrientation = 1;
  reporttest::SaveChapterForReview("outlet_facility_list_trench", draw);
  reporttest::SaveLandscapeChapterForReview("outlet_facility_list_trench", draw);
}

// Draws three lists one after another, each changing the global state the next one starts from, so
// their order matters: the one-row layout, the guideline layout, then a pond with two tanks.
TEST(OutletListReview, SavesTheListsOfASingleAndATwoTankPond) {
  reporttest::SetUpOnePondGrid();
  CalcGroupKind = 1;  // the design report keeps the 5 mm line
  GuidelineInfiltration = 1;
  FujiOutletCriterion = 0;
  CircularOrifice = 1;
  PrintAllCases = 1;
  PrintOrientation = 1;
  reports::InfiltrationOrPumpOutletFlag = 1;
  PondTankKind(1, 1) = 1;
  PondCatchmentArea(1, 1) = 12;
  PondOutletCount(1, 1) = 3;
  PondCaseCount(1, 1) = 2;
  for (int k = 1; k <= 2; ++k) {
    PondCaseSelected(1, 1, k) = 1;
    SetFacility(1, k, 1, 0.4f + 0.05f * k, 0.4f, 0.6f, 1.6f);
    SetFacility(2, k, 2, 0.266f, 0.266f, 0.6f, 1.6f, 12.8);
    PondPrintOrificeDiameter(1, 1, 2, k) = 0.3f;
    // The converted square of a 0.3 circle with its sill at 12.8: 12.8 + 0.15 - 0.133 = 12.817.
    PondSectionSillHeight(1, 1, 2, k) = 12.817;
    SetFacility(3, k, 3, 0, 0, 0.002f, 0);
    SetFacility(4, k, 8, 5, 1, 0.6f, 1.8f, 14.6);
    const char* names[] = {"下段ｵﾘﾌｨｽ", "上段ｵﾘﾌｨｽ", "浸透施設", "余水吐"};
    for (int f = 1; f <= 4; ++f) PondPrintFacilityName(1, 1, f, k) = names[f - 1];
  }
  reporttest::SaveChapterForReview("outlet_facility_list", [](pagemodel::PrintTarget& t) {
    PrintCurrentLine = 2;
    reports::PrintOutletFacilityList(t);
    // This layout stays on for the two-tank list as well.
    GuidelineInfiltration = 2;
    for (int k = 1; k <= 2; ++k) SetMasu(3, k);
    // Continues from the line where the list above ended, leaving a gap of two lines.
    PrintCurrentLine += 2;
    reports::PrintOutletFacilityList(t);
    // A two-tank pond: the inflow tank's orifice and overflow weir, then the regulating pond.
    PondTankKind(1, 1) = 2;
    PondCaseCount(1, 1) = 1;
    // One outlet now, so the spillway moves to slot 2 and the entries of slots 3 and 4 are no
    // longer reached.
    PondOutletCount(1, 1) = 1;
    SetFacility(1, 1, 1, 0.6f, 0.6f, 0.6f, 1.6f);
    SetFacility(2, 1, 8, 5, 1, 0.6f, 1.8f, 14.6);
    PondPrintFacilityName(1, 1, 1, 1) = "ﾌﾗｯﾌﾟｹﾞｰﾄ";
    PondPrintFacilityName(1, 1, 2, 1) = "天端";
    PondTwoTankFacilityCount(1, 1, 1) = 1;
    PondTwoTankFacilityKind(1, 1, 1, 1) = 1;
    PondTwoTankFacilityName(1, 1, 1, 1) = "流入槽ｵﾘﾌｨｽ";
    PondTwoTankSillHeight(1, 1, 1, 1) = 12.0;
    PondTwoTankWidth(1, 1, 1, 1) = 0.5f;
    PondTwoTankHeight(1, 1, 1, 1) = 0.5f;
    PondTwoTankC1(1, 1, 1, 1) = 0.6;
    PondTwoTankC2(1, 1, 1, 1) = 1.6f;
    // The entered data keep the overflow weir in the fixed slot 11, however many orifices the tank
    // has.
    PondTwoTankFacilityKind(1, 1, 11, 1) = 13;
    PondTwoTankFacilityName(1, 1, 11, 1) = "越流堰";
    PondTwoTankSillHeight(1, 1, 11, 1) = 13.2;
    PondSideWeirWidth(1, 1) = 8;
    PondSideWeirCrestHeight(1, 1) = 13.2f;
    // The working copies of the inflow tank: its orifice, then the overflow weir.
    PondCalcTwoTankFacilityKind(1, 1, 1, 1) = 1;
    // In the working copies the weir follows directly after the orifices, so with one orifice it
    // is in slot 2 and not 11.
    PondCalcTwoTankFacilityKind(1, 1, 2, 1) = 13;
    PondTwoTankWidth(1, 1, 1, 1) = 0.5f;
    PondTwoTankHeight(1, 1, 1, 1) = 0.5f;
    PondCalcTwoTankSillHeight(1, 1, 1, 1) = 12.0;
    PondCalcTwoTankC1(1, 1, 1, 1) = 0.6;
    PondCalcTwoTankC2(1, 1, 1, 1) = 1.6f;
    // The regulating pond's own orifice, with the same sill and opening as its printed entries
    // above.
    PondSillHeight(1, 1, 1) = 12.35;
    PondOutletWidth(1, 1, 1, 1) = 0.6f;
    PondOutletHeight(1, 1, 1, 1) = 0.6f;
    PrintCurrentLine += 2;
    reports::PrintOutletFacilityList(t);
  });
}

}  // namespace
