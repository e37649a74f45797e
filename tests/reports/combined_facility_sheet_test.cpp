// The reduction chapter of a pond combined with storage and infiltration facilities: the worked
// example of two facilities with both kinds, each kind alone, the regional formula forms with ti
// in hours, the rounding line of the estimate, page breaks of a long table, and the pages as PNG.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>

#include "model/number_format.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "calc/combined_facility_reduction.h"
#include "derivation_lines.h"
#include "report_test_support.h"

namespace {

using namespace model;

// Two facilities (2.000 ha, 500 m3, 0.050 m3/s) and (1.500 ha, 0, 0.020 m3/s) under
// r = 5000 / (t + 40), ft 0.8, T 1440 min and V' 5000, as the calculation leaves them.
void WorkedExample() {
  SimpleCombinedRows = 2;
  SimpleFacilityNames(1) = "駐車場貯留";
  SimpleFacilityNames(2) = "浸透トレンチ";
  SimpleComboArea(1) = 2.0;
  SimpleComboArea(2) = 1.5;
  SimpleComboStorage(1) = 500;
  SimpleComboStorage(2) = 0;
  SimpleComboInfil(1) = 0.05;
  SimpleComboInfil(2) = 0.02;
  SimpleComboIntensity(1) = 9.0;
  SimpleComboIntensity(2) = 4.8;
  SimpleComboIntensityArea(1) = 18.0;
  SimpleComboIntensityArea(2) = 7.2;
  SimpleComboAreaTotal = 3.5;
  SimpleComboSum = 500;
  SimpleComboInfilTotal = 0.07;
  SimpleComboInfilArea = 3.5;
  SimpleInfilQTotal = 25.2;
  SimpleComboMeanIntensity = 7.2;
  SimpleArea = 10;
  SimpleRunoffCoef = 0.8f;
  SimpleRainA = 5000;
  SimpleRainB = 40;
  SimpleExponentN = 1;
  SimpleExponentM = 1;
  SimpleIntensityStandard = 0;
  SimpleTiUnit = 1;
  FormulaBFormat = "####0.000";
  SimpleDurationTiUnits = 1440;
  SimpleT1FirstTerm = 0;
  SimpleT1RootTerm = 0.53666;
  SimpleT1Divisor = 0.0036;
  SimpleT1 = 109.072;
  SimpleR1TermT = 0.973;
  SimpleR1TermT1 = 0.732;
  SimpleR1Factor = 66.667;
  SimpleR1 = 16.067;
  SimpleR2 = 13.089;
  SimpleComboInfilReduction = 1020;
  SimpleComboReduction = 1520;
  SimpleRecalcValueChoice = 1;
  SimpleCandidateVolume(1) = 5000;
  SimpleComboVolume = 3480;
  SimpleComboVolumeRounded = 3480;
  PrintSectionNumber = 1;
}

// Storage facilities only: the second row's infiltration dropped.
void StorageOnly() {
  WorkedExample();
  SimpleComboInfil(1) = SimpleComboInfil(2) = 0;
  SimpleComboIntensity(1) = SimpleComboIntensity(2) = 0;
  SimpleComboInfilTotal = 0;
  SimpleComboInfilArea = 0;
  SimpleComboInfilReduction = 0;
  SimpleComboReduction = 500;
  SimpleComboVolume = 4500;
  SimpleComboVolumeRounded = 4500;
}

void InfiltrationOnly() {
  WorkedExample();
  SimpleComboStorage(1) = 0;
  SimpleComboSum = 0;
  SimpleComboReduction = 1020;
  SimpleComboVolume = 3980;
  SimpleComboVolumeRounded = 3980;
}

// The worked example with three facilities whose volumes have fractions and whose first rci has
// more digits than its column's mask: Si 2.05, 0.6665, 0.5; Vci 1234.5, 0, 350.25; Qcsi 0.0345,
// 0.0235, 0.
void VolumesWithFractions() {
  WorkedExample();
  SimpleCombinedRows = 3;
  SimpleFacilityNames(3) = "浸透ます";
  const double si[] = {2.05, 0.6665, 0.5}, vci[] = {1234.5, 0, 350.25}, qcsi[] = {0.0345, 0.0235, 0};
  for (int i = 1; i <= 3; ++i) {
    SimpleComboArea(i) = si[i - 1];
    SimpleComboStorage(i) = vci[i - 1];
    SimpleComboInfil(i) = qcsi[i - 1];
  }
}

class CombinedFacilitySheetTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    WorkedExample();
  }
  void Print() { print::PrintCombinedFacilityReductionReport(target); }
  // A page-table cell by column and row.
  static const std::string& Cell(int column, int row) { return PrintTableCells(row, column); }
  // The page table's heading cells of row 1, left to right.
  std::string Headings() const {
    std::string s;
    for (int c = 1; c <= 20 && !Cell(c, 1).empty(); ++c) s += "[" + Cell(c, 1) + "]";
    return s;
  }
};

TEST_F(CombinedFacilitySheetTest, WorkedExampleWithBothKinds) {
  Print();
  EXPECT_TRUE(Has("2. 併用施設による容量低減量の計算"));
  EXPECT_TRUE(Has("    Vc=(Vcr+Vcs)"));
  EXPECT_TRUE(Has("    ①貯留施設併用の場合"));
  EXPECT_TRUE(Has("    ②浸透施設併用の場合"));
  EXPECT_TRUE(HasPart("Vcr=ΣVci   ･････"));
  EXPECT_TRUE(HasPart("･ ②-(5)"));
  EXPECT_EQ(Headings(), "[ No ][     　施設名　     ][ 集水面積  ][貯留可能容量][   浸透量   ][ 浸透強度 ][   Si･rci    ]");
  EXPECT_EQ(Cell(3, 5), "    3.500");
  EXPECT_EQ(Cell(2, 6), "(浸透施設分S=3.500)");  // under the total's name: the area column is too narrow
  EXPECT_EQ(Cell(3, 6), "");
  EXPECT_EQ(Cell(4, 6), "(Vcr)");
  EXPECT_EQ(Cell(5, 6), "(Qcs) ");
  EXPECT_EQ(Cell(7, 4), "      7.200");
  EXPECT_EQ(Cell(7, 5), "     25.200");  // padded when both kinds take part
  // The calculation with the example's numbers.
  EXPECT_TRUE(Has("25.200"));
  EXPECT_TRUE(Has(" = 7.200 (mm/hr)"));
  EXPECT_TRUE(Has("        = 109.072 　分"));
  EXPECT_TRUE(Has("        = (0.973 - 0.732)×66.667 = 16.067 (mm)"));
  EXPECT_TRUE(Has(" = 13.089 (mm)"));
  EXPECT_TRUE(Has("      Vcs=(16.067 + 13.089)×3.500×10"));
  EXPECT_TRUE(HasPart("=     1,020 (m"));
  EXPECT_TRUE(HasPart("Vc=Vcr+Vcs=500 + 1,020=1,520 (m"));
  EXPECT_TRUE(Has("3. 必要調節容量の概算値"));
  EXPECT_TRUE(HasPart("Vi =5,000 (m"));
  EXPECT_TRUE(HasPart("V=Vi-Vc=5,000 - 1,520=3,480 (m"));
  EXPECT_TRUE(target.FindTextContaining("１００未満四捨五入").empty());
  EXPECT_EQ(PrintSectionNumber, 3);
  reporttest::ExpectInsidePages(target);
}

// Every heading and unit of the conditions table prints at about the size of the table's values
// (the headings that measure their cells fit them to within a few per cent): none is squeezed
// into a cell narrower than itself.
TEST_F(CombinedFacilitySheetTest, ConditionHeadingsAtTheTableSize) {
  Print();
  const auto size = [&](const std::string& text) {
    const auto hits = target.FindTextContaining(text);
    return hits.empty() ? 0.0 : hits.front().op->font.sizePt;
  };
  const double table = size("駐車場貯留");
  ASSERT_GT(table, 0);
  for (const char* text : {"施設名", "集水面積", "Si(ha)", "貯留可能容量", "Vci(m", "浸透量", "Qcsi(m", "浸透強度", "rci(mm/hr)"})
    EXPECT_GT(size(text), 0.9 * table) << text;
}

TEST_F(CombinedFacilitySheetTest, EachKindAloneNumbersItsFormulasOne) {
  struct Case {
    const char* name;
    void (*data)();
    const char* formula;   // the first formula of the kind, numbered ①
    const char* absent;    // a text of the other kind
    const char* headings;
    const char* reduction; // the Vc line of the estimate
  } cases[] = {
      {"storage", StorageOnly, "Vc=ΣVci    ･･･", "浸透施設併用の場合",
       "[ No ][    　施設名　    ][ 集水面積  ][貯留可能容量]", "Vc =500 (m"},
      {"infiltration", InfiltrationOnly, "Vc=(R1+R2)･S･10   ･･･", "貯留施設併用の場合",
       "[ No ][     　施設名　     ][ 集水面積  ][   浸透量   ][ 浸透強度 ][   Si･rci    ]", "Vc =1,020 (m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    target.StartDoc();
    c.data();
    Print();
    EXPECT_TRUE(target.FindText("    Vc=(Vcr+Vcs)").empty());
    EXPECT_TRUE(HasPart(std::string(c.formula)));
    EXPECT_TRUE(HasPart("①-(1)"));
    EXPECT_FALSE(HasPart("②"));
    EXPECT_FALSE(HasPart(c.absent));
    EXPECT_EQ(Headings(), c.headings);
    EXPECT_TRUE(HasPart(c.reduction));
    EXPECT_FALSE(HasPart("Vcr="));
  }
  // Storage alone: the conditions follow the storage formula at once, its label is Vc.
  StorageOnly();
  target.StartDoc();
  Print();
  EXPECT_EQ(Cell(4, 6), "(Vc)");
  EXPECT_TRUE(Cell(3, 6).empty());
  EXPECT_EQ(LineOf("(2)条件"), LineOf("Vci:各貯留施設") + 2);
  EXPECT_TRUE(HasPart("V=Vi-Vc=5,000 - 500=4,500 (m"));
  // Infiltration alone: the Si･rci total stands plain, under the (rm) label.
  InfiltrationOnly();
  target.StartDoc();
  Print();
  EXPECT_EQ(Cell(6, 5), "25.200");
  EXPECT_EQ(Cell(6, 6), "(rm)");
  EXPECT_TRUE(Has("       Vc=(16.067 + 13.089)×3.500×10"));
}

TEST_F(CombinedFacilitySheetTest, RegionalFormWithHoursAndNegativeB) {
  SimpleIntensityStandard = 1;
  SimpleTiUnit = 2;
  SimpleRainB = -0.5;
  SimpleDurationTiUnits = 24;
  SimpleT1 = 1.818;
  Print();
  // Both regional forms print the derivative condition; the minus of b stands alone.
  EXPECT_TRUE(HasPart("×{(t1-0.500)"));
  EXPECT_TRUE(HasPart(" -1/1×t1×(t1-0.500)"));
  EXPECT_TRUE(Has("1/1-1"));
  EXPECT_TRUE(Has("}"));
  EXPECT_TRUE(HasPart("･･ ②-(4)"));
  EXPECT_TRUE(HasPart("t1 =1.818 時間となる。"));
  EXPECT_TRUE(HasPart("･60    ･････････ ②-(2)"));
  EXPECT_TRUE(HasPart("･60          ････"));
  EXPECT_TRUE(Has("× 60"));
  EXPECT_TRUE(Has("× 60 = 13.089 (mm)"));
  EXPECT_TRUE(Has(" T :降雨継続時間(時間)"));
  EXPECT_TRUE(target.FindTextContaining("t1=(").empty());
  // The general form's closing texts show −b after a sign of their own.
  target.StartDoc();
  SimpleIntensityStandard = 0;
  SimpleTiUnit = 1;
  PrintSectionNumber = 1;
  Print();
  EXPECT_EQ(target.FindTextContaining(" +0.500)").size(), 1u);
  EXPECT_EQ(target.FindTextContaining("+0.500)").size(), 2u);
  EXPECT_FALSE(HasPart("･60    ･････････"));
  EXPECT_TRUE(target.FindText("× 60").empty());
}

TEST_F(CombinedFacilitySheetTest, EstimateRoundsToHundredsFromTenThousand) {
  const struct {
    double v, rounded;
    bool line;
  } cases[] = {{9999, 9999, false}, {10000, 10000, true}, {12349, 12300, true}, {-20, -20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    target.StartDoc();
    SimpleComboVolume = c.v;
    SimpleComboVolumeRounded = c.rounded;
    Print();
    const auto rounding = target.FindTextContaining("(１００未満四捨五入)");
    ASSERT_EQ(rounding.size(), c.line ? 1u : 0u);
    if (c.line) {
      EXPECT_EQ(LineOf("(１００未満四捨五入)"), LineOf("V=Vi-Vc=") + 1);
      EXPECT_TRUE(HasPart(model::FormatNumberPadded(c.rounded, "##,###,##0")));
    }
  }
  EXPECT_TRUE(HasPart("=-20 (m"));
}

TEST_F(CombinedFacilitySheetTest, TwentyFacilitiesBreakPagesAtTheReservations) {
  SimpleCombinedRows = 20;
  for (int i = 1; i <= 20; ++i) {
    SimpleFacilityNames(i) = "施設" + std::to_string(i);
    SimpleComboArea(i) = 0.5;
    SimpleComboStorage(i) = 100;
    SimpleComboInfil(i) = 0.01;
    SimpleComboIntensity(i) = 7.2;
    SimpleComboIntensityArea(i) = 3.6;
  }
  for (int orientation : {1, 2}) {
    SCOPED_TRACE(orientation);
    PrintOrientation = static_cast<vb::Integer>(orientation);
    SetPrintPageFrame(PrintOrientation);
    target.StartDoc();
    PrintSectionNumber = 1;
    Print();
    // The table of 24 rows starts on a page of its own and stays whole on it.
    const auto heading = target.FindText("  (2)条件");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_GT(heading[0].page, 0);
    EXPECT_EQ(LineOf("  (2)条件"), 0);
    EXPECT_GE(target.PageCount(), 3);
    reporttest::ExpectInsidePages(target);
  }
}

// f, the facilities' areas, volumes and flows finer than the sheet's masks, reduced by the
// calculation itself: every printed line multiplies out from its printed factors.
TEST_F(CombinedFacilitySheetTest, DerivationsMultiplyOutWithFinerFactors) {
  SimpleRunoffCoef = 0.6665f;
  SimpleComboArea(1) = 2.15;
  SimpleComboArea(2) = 1.35;
  SimpleComboStorage(1) = 500.35;
  SimpleComboInfil(1) = 0.0515;
  SimpleComboInfil(2) = 0.0235;
  ASSERT_TRUE(calc::RunCombinedFacilityReduction().HasTotals());
  Print();
  reporttest::ExpectDerivationsMultiplyOut(target, 2);
}

// A column of the condition table as printed, its rows and the total row: numbers of the cells.
double CellNumber(int column, int row) {
  std::string t = PrintTableCells(row, column);
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t.empty() ? 0 : std::stod(t);
}

// Three facilities with volumes and an infiltration area S of 1.8165 ha finer than the masks: the
// rc and Vcs lines print S as held (1.817 gave 13.680/1.817 = 7.531 and 1,367 beside the 7.529
// and 1,368 of its factors), and each column of the condition table adds up to its printed total
// (the volumes 412.5, 0 and 187.5 were printed 413 + 0 + 188 over 600).
TEST_F(CombinedFacilitySheetTest, InfiltrationAreaAndTableAsHeld) {
  SimpleCombinedRows = 3;
  SimpleFacilityNames(3) = "浸透ます";
  SimpleComboArea(1) = 0.6665;
  SimpleComboArea(2) = 1.15;
  SimpleComboArea(3) = 0.5;
  SimpleComboStorage(1) = 412.5;
  SimpleComboStorage(2) = 0;
  SimpleComboStorage(3) = 187.5;
  SimpleComboInfil(1) = 0.0255;
  SimpleComboInfil(2) = 0.0435;
  SimpleComboInfil(3) = 0;
  ASSERT_TRUE(calc::RunCombinedFacilityReduction().HasTotals());
  Print();
  EXPECT_TRUE(HasPart("(浸透施設分S=1.8165)"));
  reporttest::ExpectDerivationsMultiplyOut(target, 3);
  // columns Si, Vci, Qcsi and Si･rci: rows 3 to 5, the total in row 6
  for (int column : {3, 4, 5, 7}) {
    SCOPED_TRACE(column);
    EXPECT_NEAR(CellNumber(column, 3) + CellNumber(column, 4) + CellNumber(column, 5), CellNumber(column, 6), 1e-9);
  }
}

// Volumes with fractions and a row whose rci has more digits than its column showed (Si 2.05,
// Qcsi 0.0345: rci 6.0585, printed 6.059 beside its Si･rci 12.420, where 2.0500 × 6.059 gives
// 12.421): the Vci column adds up to the sum it prints, Vcr says that it drops the fraction, and
// each row's Si･rci is its printed Si times its printed rci.
TEST_F(CombinedFacilitySheetTest, VolumesWithFractionsAndRowsOfTheirPrintedIntensity) {
  VolumesWithFractions();
  ASSERT_TRUE(calc::RunCombinedFacilityReduction().HasTotals());
  ASSERT_EQ(SimpleComboSum, 1584);
  Print();
  EXPECT_EQ(vb::Trim(Cell(4, 6)), "1584.75");
  EXPECT_EQ(Cell(4, 7), "(Vcr=1584)");
  EXPECT_TRUE(HasPart("Vcr=ΣVi=1,584"));
  for (int column : {3, 4, 5, 7}) {
    SCOPED_TRACE(column);
    EXPECT_NEAR(CellNumber(column, 3) + CellNumber(column, 4) + CellNumber(column, 5), CellNumber(column, 6), 1e-9);
  }
  for (int row = 3; row <= 4; ++row) {
    SCOPED_TRACE(row);
    const auto product = reporttest::NumbersOf(Cell(7, row));
    ASSERT_EQ(product.size(), 1u);
    const reporttest::Derivation d{Cell(3, row) + "×" + Cell(6, row), CellNumber(3, row) * CellNumber(6, row),
                                   product[0].first, std::pow(10.0, -product[0].second), 0};
    EXPECT_TRUE(reporttest::GivesItsResult(d)) << d.text << " gives " << d.computed << " beside " << Cell(7, row);
  }
  reporttest::ExpectDerivationsMultiplyOut(target, 3);
  // Whole volumes keep the plain label.
  SimpleComboStorage(1) = 1234;
  SimpleComboStorage(3) = 350;
  ASSERT_TRUE(calc::RunCombinedFacilityReduction().HasTotals());
  target.StartDoc();
  Print();
  EXPECT_EQ(Cell(4, 7), "(Vcr)");
}

TEST(CombinedFacilitySheetReview, SavedAsPng) {
  WorkedExample();
  reporttest::SaveChapterForReview("combined_facility_sheet", [](pagemodel::PrintTarget& t) {
    PrintSectionNumber = 1;
    print::PrintCombinedFacilityReductionReport(t);
  });
  reporttest::SaveLandscapeChapterForReview("combined_facility_sheet", [](pagemodel::PrintTarget& t) {
    PrintSectionNumber = 1;
    print::PrintCombinedFacilityReductionReport(t);
  });
  VolumesWithFractions();
  ASSERT_TRUE(calc::RunCombinedFacilityReduction().HasTotals());
  reporttest::SaveChapterForReview("combined_facility_sheet_fractions", [](pagemodel::PrintTarget& t) {
    PrintSectionNumber = 1;
    print::PrintCombinedFacilityReductionReport(t);
  });
}

}  // namespace
