// The simple-method sheet of a pond's required volume, printed from the results the volume
// calculation leaves (computed here with the calculation itself, or filled where a case needs
// exact values).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "reports/simple_method_lines.h"
#include "derivation_lines.h"
#include "report_test_support.h"
#include "calc/combined_facility_reduction.h"
#include "calc/drainage_time.h"
#include "calc/simple_method_volume.h"

namespace {

using namespace model;
using pagemodel::OpKind;

// Kind 1 off-site, A 10 ha, f 0.8, ri = 1000 / (ti^(3/4) + b), T 60 min, Qc 0.5 m³/s. With b 10
// one root is usable, with b -1 both are, with b -12.5 none.
void Inputs(int kind = 1, double b = 10, int standard = 0, int unit = 1) {
  SimpleCriterion = 0;
  SimpleCalcType = static_cast<vb::Integer>(kind);
  SimpleOnSite = 2;
  SimpleArea = 10;
  SimpleRunoffCoef = 0.8f;
  SimpleRainA = standard == 2 ? 500 : 1000;
  SimpleRainB = b;
  SimpleExponentN = 3;
  SimpleExponentM = 4;
  SimpleIntensityStandard = static_cast<vb::Integer>(standard);
  SimpleTiUnit = static_cast<vb::Integer>(unit);
  SimpleTiUnitFactor = unit == 2 ? 60 : 1;
  SimpleDurationUnitText = unit == 2 ? "時間" : "　分";
  SimpleDurationMinutes = 60;
  SimpleAllowableDischarge = 0.5f;
  SimpleZ = 2;
  SimpleRecalcRc = 2;
  SimpleRcEntered = 0;
  SimpleRecalcTi = 2;
  SimpleTiChangeStarted = 0;
  SimpleRecalcValueChoice = 1;
  SimpleCandidateCount = 0;
  SimpleComboSum = 0;
  SimpleComboInfilTotal = 0;
  SimpleComboAreaTotal = 0;
  SimpleCombinedRows = 1;
  SimpleFcFormula = 0;
  SimpleRcc = SimpleFc = 0;
  SimpleLongResultTime = 0;
  SimplePrintPerPitch = 2;
  SimpleNoMaximum = 0;
  FormulaBFormat = "####0.000";
  SimpleRoot1 = SimpleRoot2 = 0;
}

// The calculation fills every result the sheet prints.
void Compute() {
  if (calc::FindSimpleStorageMaximum() == calc::SimpleStop::None) calc::EvaluateSimpleStorageVolume();
}
void Storage(int kind = 1, double b = 10, int standard = 0, int unit = 1) {
  Inputs(kind, b, standard, unit);
  Compute();
}

// Type 5 with two facility rows: rc 1.2345 on 0.5 ha (rc·Ai 0.617) and 0.7655 on 2.5 ha, so that
// Σ(rc·Ai) 1.0 and ΣAi 3.0 give rcc 0.333.
// The 2.5 ha are shared as typed areas of three decimals, the last row taking what is left, or
// (`equal`) in equal shares of 2.5/(rows − 1), which have no end to their decimals.
void TypeFiveRows(int rows = 2, bool equal = false) {
  SimpleCombinedRows = static_cast<vb::Integer>(rows);
  const double share = equal ? 2.5 / (rows - 1) : std::round(2.5 / (rows - 1) * 1000) / 1000;
  const double last = equal ? share : std::round((2.5 - share * (rows - 2)) * 1000) / 1000;
  for (int i = 1; i <= rows; ++i) {
    SimpleFacilityNames(i) = "浸透ﾄﾚﾝﾁ" + std::to_string(i);
    SimpleComboArea(i) = i == 1 ? 0.5 : i < rows ? share : last;
    SimpleComboStorage(i) = 1.5;
    SimpleComboInfil(i) = 100;
    SimpleComboIntensity(i) = i == 1 ? 1.2345 : 0.7655 * 2.5 / SimpleComboArea(i) / (rows - 1);
  }
  SimpleComboAreaTotal = 3.0;
  SimpleComboInfilTotal = 100.0 * rows;
  SimpleComboSum = 1.0;
}

// Type 5 facility rows as typed (Ai ha, fc, L m), totalled as the facility screen totals them.
void TypedFacilityRows(std::initializer_list<std::array<double, 3>> rows) {
  SimpleCombinedRows = static_cast<vb::Integer>(rows.size());
  int i = 0;
  for (const auto& r : rows) {
    ++i;
    SimpleFacilityNames(i) = "浸透ﾄﾚﾝﾁ" + std::to_string(i);
    SimpleComboArea(i) = r[0];
    SimpleComboStorage(i) = r[1];
    SimpleComboInfil(i) = r[2];
  }
  calc::TotalInfiltrationFacilities();
}

// A type 5 pond as a user types it: A 5.85 ha, f 0.7, ri = 4650/(ti^(3/4) + 33), T 240 min,
// Qc 0.62 m3/s, Z 2; facilities 1.15 ha 165×210 and 0.6665 ha 85×14.5.
void TypedTypeFivePond() {
  Inputs(5, 33);
  SimpleArea = 5.85;
  SimpleRunoffCoef = 0.7f;
  SimpleRainA = 4650;
  SimpleDurationMinutes = 240;
  SimpleAllowableDischarge = 0.62f;
  TypedFacilityRows({{1.15, 165, 210}, {0.6665, 85, 14.5}});
}

// Type 3 on-site: rows of masu, trench and paving; row 2 has no unit infiltration.
void TypeThreeRows(int rows = 3) {
  SimpleCombinedRows = static_cast<vb::Integer>(rows);
  double area = 0, q = 0;
  for (int i = 1; i <= rows; ++i) {
    SimpleFacilityNames(i) = "住宅地" + std::to_string(i);
    SimpleComboArea(i) = 1000.0 * i;
    const bool empty = i == 2;
    SimpleRowMasuQ(i) = empty ? 0 : 0.5;
    SimpleRowMasuCount(i) = 10;
    SimpleRowTrenchQ(i) = empty ? 0 : 0.2;
    SimpleRowTrenchLength(i) = 50;
    SimpleRowPavingQ(i) = empty ? 0 : 0.01;
    SimpleRowPavingArea(i) = 300;
    SimpleRowMasuInfil(i) = empty ? 0 : 5;
    SimpleRowTrenchInfil(i) = empty ? 0 : 10;
    SimpleRowPavingInfil(i) = empty ? 0 : 3;
    SimpleRowInfilTotal(i) = empty ? 0 : 18;
    if (!empty) {
      area += SimpleComboArea(i);
      q += 18;
    }
  }
  SimpleInfilArea = area;
  SimpleComboAreaTotal = area;
  SimpleMasuInfilTotal = 5.0 * (rows - 1);
  SimpleTrenchInfilTotal = 10.0 * (rows - 1);
  SimplePavingInfilTotal = 3.0 * (rows - 1);
  SimpleInfilTotal = q;
  SimpleComboSum = q;
}

void DrainageData() {
  SimpleDrainArea = 1000;
  SimpleDrainCoef = 0.6f;
  SimpleDrainOrificeArea = 0.01f;
  SimpleDrainHeadH1 = 2;
  SimpleDrainHeadH2 = 0.5f;
  SimpleDrainTimeMinutes = 12.35f;
}

class PondVolumeSheetTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    SetPrintPageFrame(1);
  }
  void Landscape() {
    PrintOrientation = 2;
    SetPrintPageFrame(2);
  }
  void Print() {
    target.StartDoc();
    PrintCurrentLine = 0;
    print::PrintSimpleMethodPondVolumeReport(target);
  }
  // Every text of every page, in drawing order.
  std::vector<std::string> AllTexts() const {
    std::vector<std::string> out;
    for (int p = 0; p < target.PageCount(); ++p)
      for (const auto* op : target.OpsOfKind(p, OpKind::Text)) out.push_back(op->text);
    return out;
  }
  // The page of the first text holding part, -1 when none.
  int PageOf(const std::string& part) const {
    const auto hits = target.FindTextContaining(part);
    return hits.empty() ? -1 : hits[0].page;
  }
  // The line (0 at PrintTopY) on which the first text holding part stands: texts are recorded by
  // their top edge, a line's texts stand on its foot.
  double LineOf(const std::string& part) const {
    const auto hits = target.FindTextContaining(part);
    return hits.empty() ? -99 : std::ceil((hits[0].y - PrintTopY) / 5 - 1e-3);
  }
  // The same for the text equal to text.
  double LineOfText(const std::string& text) const {
    const auto hits = target.FindText(text);
    return hits.empty() ? -99 : std::ceil((hits[0].y - PrintTopY) / 5 - 1e-3);
  }
  // The top edge of the first text holding part, in lines below PrintTopY.
  double TopOf(const std::string& part) const {
    const auto hits = target.FindTextContaining(part);
    return hits.empty() ? -99 : (hits[0].y - PrintTopY) / 5;
  }
  int Count(const std::string& part) const { return static_cast<int>(target.FindTextContaining(part).size()); }
};

}  // namespace

namespace {

std::string F(double v, const char* mask) { return vb::Format(v, mask); }

TEST_F(PondVolumeSheetTest, PondAloneWithOneUsableRoot) {
  Storage(1, 10);
  ASSERT_EQ(SimpleCandidateCount, 1);
  ASSERT_GT(SimpleRoot1 * SimpleRoot2 == 0 && SimpleRoot1 + SimpleRoot2 > 0, 0);
  Print();
  EXPECT_EQ(LineOf("1. 調節池の必要調節容量の計算"), 0);
  EXPECT_TRUE(Has("  Vi=(ri-rc/Z)･60･ti･ft･A/360  ･････････(1)"));
  EXPECT_TRUE(Has("  あり、(1)式に(2)及び(3)式を代入した(4)式をdV/dt=0となるtiによって与えられる。"));
  EXPECT_TRUE(Has("ft :流出率（暫定基準:流出係数） ft=0.800"));
  EXPECT_TRUE(Has("Z  :定数  Z=2.000"));
  EXPECT_FALSE(HasPart("Ai :個々"));
  EXPECT_FALSE(HasPart("併用浸透施設"));
  // rc as held: 360 × 0.5 / (0.8 × 10); k = rc/Z and c = f·A/6 in the reduced line.
  EXPECT_TRUE(Has(" = 22.500 (mm/hr)"));
  EXPECT_TRUE(Has(" -11.250)×1.333×ti"));
  EXPECT_TRUE(Has("  ２次方程式より、Viが最大となるtの値は、(Xの２値のうち１つは負の値で不適)"));
  EXPECT_TRUE(Has("  この時の必要調節容量(V)は、"));
  EXPECT_TRUE(HasPart("    = " + F(SimpleCandidateVolume(1), "##,###,##0") + " (m"));
  EXPECT_DOUBLE_EQ(SimpleResultTime, SimpleCandidateTi(1));
  // Off-site: no drainage time; the report ends on this page.
  EXPECT_FALSE(HasPart("湛水時間"));
  EXPECT_EQ(target.PageCount(), 1);
  reporttest::ExpectInsidePages(target);
}

// An rc the user entered prints as that, not as the formula of Qc that gives another value.
TEST_F(PondVolumeSheetTest, AnEnteredRcPrintsAsEntered) {
  Inputs(1, 10);
  SimpleRc = 50;
  SimpleRcEntered = 1;
  Compute();
  ASSERT_FLOAT_EQ(SimpleRc, 50);
  Print();
  EXPECT_TRUE(Has("  rc = 50.000 (入力値)"));
  EXPECT_FALSE(HasPart("360×0.500"));
  EXPECT_FALSE(Has(" = 50.000 (mm/hr)"));
  EXPECT_TRUE(HasPart(" -25.000)×"));  // k = rc/Z of the entered rc
}

TEST_F(PondVolumeSheetTest, TwoUsableRootsNameTheChosenOne) {
  for (int land : {0, 1}) {
    SCOPED_TRACE(land);
    if (land) Landscape();
    Storage(1, -1);
    ASSERT_EQ(SimpleCandidateCount, 2);
    SimpleRecalcValueChoice = 2;
    Print();
    const std::string m1 = "２値存在(X=" + F(SimpleCandidateRoot(1), "####0.000") + "､" +
                           F(SimpleCandidateRoot(2), "####0.000") + ")するため、";
    const std::string h = "  ２次方程式より、Viが最大となるtの値は、";
    if (land) {
      EXPECT_TRUE(Has(h + m1));
    } else {
      EXPECT_TRUE(Has(h));
      EXPECT_TRUE(Has(m1));
      EXPECT_EQ(LineOf(m1), LineOf(h) + 1);
    }
    EXPECT_TRUE(Has("X=" + F(SimpleCandidateRoot(2), "####0.000") + "を採用"));
    // The root formula carries the second candidate's sign; the value line its duration.
    EXPECT_TRUE(Has(F(-SimpleQuadB, "######0.000") + "-"));
    EXPECT_TRUE(HasPart(" = " + F(SimpleCandidateTi(2), "##,##0.000 ") + "　分"));
    EXPECT_DOUBLE_EQ(SimpleResultTime, SimpleCandidateTi(2));
    reporttest::ExpectInsidePages(target);
  }
}

TEST_F(PondVolumeSheetTest, ExponentAndSignTextsOfTheIntensityForms) {
  struct Case {
    int standard;
    double b;
    const char* numeric;  // the denominator of (2) with numbers as recorded (raised parts blank)
    const char* second;   // the explanation's second sentence
  } cases[] = {
      {0, -12.5, "ti    -12.500", "あり、(1)式に(2)及び(3)式を代入した(4)式をdV/dt=0となるtiによって与えられる。"},
      {0, 0, "ti    +0.000", "あり、(1)式に(2)及び(3)式を代入した(4)式をdV/dt=0となるtiによって与えられる。"},
      {1, -12.5, "(ti -12.500)   ", "あり、(1)式に(2)及び(3)式を代入した(4)式のtiに任意の数値を入力し最大のViを求める。"},
      {2, 3, " +3.000)   ", "あり、(1)式に(2)及び(3)式を代入した(4)式のtiに任意の数値を入力し最大のViを求める。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numeric);
    Storage(1, c.b, c.standard);
    Print();
    EXPECT_EQ(SimpleExponentText, "3/4");
    EXPECT_EQ(SimpleExponentTextBytes, 3);
    EXPECT_EQ(SimpleInverseExponentText, "4/3");
    EXPECT_TRUE(Has(c.numeric));
    EXPECT_TRUE(Has("  " + std::string(c.second)));
  }
}

TEST_F(PondVolumeSheetTest, BracketFormsPrintTheSearchResultOnly) {
  for (int standard : {1, 2}) {
    SCOPED_TRACE(standard);
    Storage(1, 3, standard);
    ASSERT_GT(SimpleMaxTi, 0);
    Print();
    EXPECT_TRUE(HasPart("  Viが最大となるtiとViの値は､ti=" + F(SimpleMaxTi, "####,##0") + "　分､必要調節容量 Vi=" +
                        F(SimpleMaxVi, "##,###,##0") + " (m"));
    EXPECT_FALSE(HasPart("となり、ti"));
    EXPECT_FALSE(HasPart("２次方程式"));
    EXPECT_FALSE(HasPart("必要調節容量(V)は"));
    // The three-bar form takes one more line after each of its formulas.
    EXPECT_EQ(LineOf("Viが最大となる"), LineOf("riとrcを(4)式に代入する。") + (standard == 2 ? 8 : 6));
  }
}

TEST_F(PondVolumeSheetTest, HoursAddTheFactorSixty) {
  Storage(1, -1, 0, 2);
  ASSERT_EQ(SimpleCandidateCount, 2);
  Print();
  EXPECT_TRUE(Has("  Vi=(ri-rc/Z)･60･ti･ft･A/360･60 ･･･････(1)"));
  EXPECT_TRUE(Has("ti :任意の降雨継続時間 (時間)"));
  EXPECT_TRUE(HasPart(" ･････････(4)"));
  // First substituted line, reduced line, volume line.
  EXPECT_TRUE(Has("× 60"));
  EXPECT_TRUE(Has(" -11.250)×1.333×ti× 60"));
  EXPECT_TRUE(HasPart("×" + F(SimpleResultTime, "######0.000") + "× 60"));
  EXPECT_EQ(Count("× 60"), 3);
  EXPECT_TRUE(HasPart(" = " + F(SimpleResultTime, "##,##0.000 ") + "時間"));
}

TEST_F(PondVolumeSheetTest, UnitOfTiChoosesFormulaOne) {
  struct Case {
    int unit;
    const char* formula;  // "" when none is printed
  } cases[] = {{1, "  Vi=(ri-rc/Z)･60･ti･ft･A/360  ･････････(1)"},
               {2, "  Vi=(ri-rc/Z)･60･ti･ft･A/360･60 ･･･････(1)"},
               {0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    Storage(1, 10, 0, c.unit == 2 ? 2 : 1);
    SimpleTiUnit = static_cast<vb::Integer>(c.unit);
    Print();
    EXPECT_EQ(HasPart("･(1)"), *c.formula != 0);
    if (*c.formula) {
      EXPECT_TRUE(Has(c.formula));
    }
    // Without formula (1) the lines below move up by one.
    EXPECT_EQ(LineOf("  ････････････････････(2)"), *c.formula ? 4 : 3);
  }
}

// With the per-pitch table the sheet ends its page; the table (or the combined-facility sheet)
// starts on the next one.
TEST_F(PondVolumeSheetTest, PerPitchTableStartsANewPage) {
  for (int perPitch : {1, 2}) {
    SCOPED_TRACE(perPitch);
    Storage(1, 10);
    SimplePrintPerPitch = static_cast<vb::Integer>(perPitch);
    Print();
    const auto table = target.FindTextContaining("tiとViの関係");
    if (perPitch == 1) {
      ASSERT_FALSE(table.empty());
      EXPECT_EQ(table[0].page, 1);
    } else {
      EXPECT_TRUE(table.empty());
      EXPECT_EQ(target.PageCount(), 1);
    }
  }
}

TEST_F(PondVolumeSheetTest, LargeVolumeOfAPondAloneIsRoundedToTheHundred) {
  struct Case {
    int kind;
    double volume, rounded;
    bool line;
  } cases[] = {{1, 12345, 12300, true}, {1, 9999, 9999, false}, {4, 12345, 12300, false}, {5, 12345, 12300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 100000 + c.volume);
    Inputs(c.kind, 10);
    if (c.kind == 5) TypeFiveRows();
    Compute();
    if (c.kind == 4) SimpleComboSum = 500;
    SimpleCandidateVolume(1) = c.volume;
    SimpleCandidateVolumeRounded(1) = c.rounded;
    Print();
    EXPECT_TRUE(HasPart("    = " + F(c.volume, "##,###,##0") + " (m"));
    EXPECT_EQ(HasPart("(１００未満四捨五入)"), c.line);
    if (c.line) {
      EXPECT_TRUE(HasPart("              12,300 (m"));
    }
  }
}

TEST_F(PondVolumeSheetTest, CombinedStorageFacilitiesPrintThePondAlone) {
  Inputs(4, 10);
  Compute();
  SimpleComboSum = 500;
  Print();
  EXPECT_EQ(LineOf("1. 調節池単独での必要調節容量の計算"), 0);
  EXPECT_TRUE(Has("  調節池単独の場合の必要調節容量(Vi)は、"));
  EXPECT_TRUE(Has("  Vi=（"));
  EXPECT_FALSE(Has("  V = ("));
  EXPECT_FALSE(HasPart("-Fc"));
  // The combined-facility sheet follows on a page of its own.
  ASSERT_EQ(target.PageCount(), 2);
  EXPECT_TRUE(target.OpsOfKind(1, OpKind::Text).empty());
}

// A type 5 or 4 without combined facilities is printed exactly as a pond alone.
TEST_F(PondVolumeSheetTest, KindsWithoutCombinedFacilitiesPrintAsAPondAlone) {
  Storage(1, -1);
  Print();
  const auto alone = AllTexts();
  for (int kind : {4, 5}) {
    SCOPED_TRACE(kind);
    Storage(1, -1);
    SimpleCalcType = static_cast<vb::Integer>(kind);
    SimpleComboSum = 0;
    SimpleComboInfilTotal = 0;
    SimpleComboAreaTotal = 0;
    Print();
    EXPECT_EQ(AllTexts(), alone);
  }
}

TEST_F(PondVolumeSheetTest, InfiltrationFacilitiesWithUnitInfiltrationAndLength) {
  for (int land : {0, 1}) {
    SCOPED_TRACE(land);
    if (land) Landscape();
    Inputs(5, -1);
    TypeFiveRows();
    Compute();
    SimpleRcc = 7;  // the sheet works it out again from the table's sums
    Print();
    EXPECT_EQ(LineOf("1. 併用浸透施設の諸元"), 0);
    // rc·Ai of row 1: 1.2345 × 0.5 = 0.61725 to 0.617; rcc = 1.0 / 3.0.
    EXPECT_TRUE(Has("    0.617"));
    EXPECT_TRUE(Has("Σ(rc･Ai)=    1.000"));
    EXPECT_DOUBLE_EQ(SimpleRcc, 0.333);
    EXPECT_TRUE(Has(" =     0.333 (mm/hr)"));
    EXPECT_TRUE(Has(" = 0.333×"));
    EXPECT_TRUE(Has(" = " + F(SimpleFc, "####0.000") + " (mm/hr)"));
    EXPECT_TRUE(Has("          Fc :池の流域面積に対する平均浸透強度(mm/hr)"));
    // The volume section is section 2 on line 0 of the next page, with Fc in its formulas.
    EXPECT_EQ(PageOf("2. 貯留・浸透施設との併用計算(浸透施設を併用)"), 1);
    EXPECT_EQ(LineOf("2. 貯留・浸透施設との併用計算(浸透施設を併用)"), 0);
    EXPECT_TRUE(Has("  Vi=(ri-rc/Z-Fc)･60･ti･ft･A/360  ･･････(1)"));
    EXPECT_TRUE(HasPart(" - " + F(SimpleFc, "####0.000") + ")×60×ti×0.800×10.000×"));
    EXPECT_TRUE(Has(" - Fc ）･60･ti･ft･A･"));
    // Eleven more definitions in portrait, six in landscape.
    EXPECT_EQ(LineOfText("L  :Aiに対する浸透施設の設置量(m)"), land ? 15 : 20);
    EXPECT_TRUE(land ? Has("Ai :個々の浸透施設の集水面積(ha)  Ai=3.000") : Has("Ai=3.000"));
    EXPECT_FALSE(HasPart("湛水時間"));
    reporttest::ExpectInsidePages(target);
  }
}

TEST_F(PondVolumeSheetTest, OnSiteInfiltrationRows) {
  for (int land : {0, 1})
    for (int formula : {0, 1}) {
      SCOPED_TRACE(land * 10 + formula);
      if (land) Landscape();
      Inputs(3, -1);
      SimpleOnSite = 1;
      SimpleFcFormula = static_cast<vb::Integer>(formula);
      TypeThreeRows();
      DrainageData();
      Compute();
      Print();
      EXPECT_TRUE(Has("(1) 浸透処理区域の諸元"));
      // Portrait: the Q×N columns in a second table; landscape: one table.
      const double qi = LineOf("         単位設計浸透量(Qi)と設置数量(Ni)         ");
      const double qn = LineOf("              設計浸透量(Qi×Ni)             ");
      EXPECT_EQ(qn == qi, land == 1);
      EXPECT_EQ(Count("住宅地1"), land ? 1 : 2);
      // A row without unit infiltration keeps its table row, printed empty.
      EXPECT_FALSE(HasPart("住宅地2"));
      EXPECT_TRUE(Has("    10.000     20.000      6.000     36.000"));
      EXPECT_TRUE(Has(formula ? "ft･Σ(Ai)" : "Σ(Ai)"));
      EXPECT_TRUE(Has(formula ? "3200.0" : "4000"));
      EXPECT_TRUE(Has(" = " + F(SimpleRcc, "####0.000") + " (mm/hr)"));
      EXPECT_TRUE(Has("0.4000"));  // ΣAi in ha beside A
      EXPECT_EQ(Has("          ft :流出率（暫定基準：流出係数）ft=0.800"), formula == 1);
      EXPECT_EQ(PageOf("2. 貯留・浸透施設との併用計算(浸透施設を併用)"), 1);
      // An on-site pond closes with its drainage time.
      EXPECT_TRUE(Has("  また、湛水時間Ｔ(分)は、"));
      reporttest::ExpectInsidePages(target);
    }
}

// Type 5 facilities typed finer than the table's masks: each row's printed fc, L and Ai give its
// printed rc = fc･L/10**4/Ai (Ai 0.6665 printed 0.667 gave 54.505 beside the 54.506 printed),
// and the Ai and L columns add up to their printed totals.
TEST_F(PondVolumeSheetTest, TypeFiveRowsGiveTheirIntensityFromThePage) {
  Storage(5, 10);
  TypedFacilityRows({{0.6665, 363.3345, 1000.5}, {1.2345, 120.5, 250.25}});
  Print();
  // The numbers printed on the line of a text that starts with `first`, left to right.
  const auto row = [this](const std::string& first) {
    std::vector<std::pair<double, double>> cells;  // x, number
    for (int p = 0; p < target.PageCount(); ++p) {
      const auto ops = target.Ops(p);
      for (const auto& head : ops) {
        if (head.kind != pagemodel::OpKind::Text || head.text.rfind(first, 0) != 0) continue;
        for (const auto& op : ops) {
          if (op.kind != pagemodel::OpKind::Text || std::fabs(op.points[0].y - head.points[0].y) > 0.1) continue;
          std::string t = op.text;
          const size_t eq = t.find('=');
          if (eq != std::string::npos) t = t.substr(eq + 1);
          t.erase(0, t.find_first_not_of(' '));
          if (!t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.'))
            cells.push_back({op.points[0].x, std::stod(t)});
        }
        std::sort(cells.begin(), cells.end());
        std::vector<double> numbers;
        for (const auto& c : cells) numbers.push_back(c.second);
        return numbers;
      }
    }
    return std::vector<double>{};
  };
  const std::vector<double> one = row("浸透ﾄﾚﾝﾁ1"), two = row("浸透ﾄﾚﾝﾁ2"), total = row("Σ(Ai)=");
  ASSERT_EQ(one.size(), 5u);
  ASSERT_EQ(two.size(), 5u);
  ASSERT_GE(total.size(), 2u);
  for (const auto& r : {one, two}) EXPECT_NEAR(r[1] * r[2] / 10000 / r[0], r[3], 0.0005 + 1e-9);
  EXPECT_NEAR(one[0] + two[0], total[0], 1e-9);
  EXPECT_NEAR(one[2] + two[2], total[1], 1e-9);
}

// The figures a user types for a type 5 pond (A 5.85 ha, f 0.7, ri = 4650/(ti^(3/4) + 33), T 240
// min, Qc 0.62 m3/s, Z 2; facilities 1.15 ha 165×210 and 0.6665 ha 85×14.5) through the volume
// calculation: rc is the figure its printed factors give (54.505, where the Singles' binary
// errors made 54.50550, printed 54.506 on the rc and the Vi lines), and every line multiplies out.
TEST_F(PondVolumeSheetTest, TypedFiguresOfATypeFivePondMultiplyOut) {
  for (int land : {0, 1}) {
    SCOPED_TRACE(land);
    if (land) Landscape();
    TypedTypeFivePond();
    Compute();
    Print();
    EXPECT_TRUE(Has(" = 54.505 (mm/hr)"));
    EXPECT_TRUE(HasPart("54.505"));
    EXPECT_FALSE(HasPart("54.506"));
    // the quadratic's constant k·b² - a·b from the printed k: 27.866·33² - 4650·33
    EXPECT_TRUE(HasPart(" -27.866)"));
    EXPECT_TRUE(HasPart("-123,103.926 = 0")) << "its Single's 27.8659992 gave -123,103.927";
    reporttest::ExpectDerivationsMultiplyOut(target, 4);
  }
}

// Areas of 2.5/3 ha: the area column takes the decimals its width holds (0.8333333 under
// "####0.000"), not the fifteen of the value, so that its cells print at the table's size.
TEST_F(PondVolumeSheetTest, EndlessDecimalsOfAColumnStopAtItsWidth) {
  Inputs(5, -1);
  TypeFiveRows(4, true);
  Compute();
  Print();
  EXPECT_EQ(Count("0.8333333"), 3);
  EXPECT_FALSE(HasPart("0.83333333"));
  EXPECT_TRUE(Has("Σ(Ai)=3.0000000"));
  EXPECT_TRUE(Has("0.5000000"));
  reporttest::ExpectInsidePages(target);
}

// Unit infiltrations and quantities typed finer than their columns (a masu Q of 0.6665 m3/hr for
// 145 masu, a trench of 50.5 m): each row prints them as held, so that its Qi×Ni is the product of
// the printed factors (0.667 × 145 gave 96.715 beside the 96.643 printed), in both orientations.
TEST_F(PondVolumeSheetTest, OnSiteRowsGiveTheirInfiltrationsFromThePage) {
  for (int land : {0, 1}) {
    SCOPED_TRACE(land);
    if (land) Landscape();
    Inputs(3, -1);
    SimpleOnSite = 1;
    TypeThreeRows();
    SimpleRowMasuQ(1) = 0.6665;
    SimpleRowMasuCount(1) = 145;
    SimpleRowTrenchLength(3) = land ? 1234.5 : 50.5;  // 1234.5 filling its column printed 1235
    for (int i : {1, 3}) {
      SimpleRowMasuInfil(i) = SimpleRowMasuQ(i) * SimpleRowMasuCount(i);
      SimpleRowTrenchInfil(i) = SimpleRowTrenchQ(i) * SimpleRowTrenchLength(i);
      SimpleRowInfilTotal(i) = SimpleRowMasuInfil(i) + SimpleRowTrenchInfil(i) + SimpleRowPavingInfil(i);
    }
    DrainageData();
    Compute();
    Print();
    EXPECT_TRUE(HasPart("96.643"));
    for (int i : {1, 3}) {
      SCOPED_TRACE(i);
      const std::string units = reports::simple::FacilityUnitsAndCounts(i);
      EXPECT_TRUE(HasPart(vb::Trim(units))) << units;
      EXPECT_TRUE(HasPart(vb::Trim(reports::simple::FacilityInfiltrations(i))));
      reporttest::ExpectPairProductsMultiplyOut(units, reports::simple::FacilityInfiltrations(i));
    }
    EXPECT_TRUE(HasPart("0.6665   145"));
    reporttest::ExpectInsidePages(target);
  }
}

TEST_F(PondVolumeSheetTest, DrainageTimeOfAnOnSitePond) {
  struct Case {
    float minutes;
    const char* result;
  } cases[] = {{12.35f, "     =741(秒) = 12.35(分)"}, {0, "     =0(秒) = 0.00(分)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Storage(1, 10);
    SimpleOnSite = 1;
    DrainageData();
    SimpleDrainTimeMinutes = c.minutes;
    Print();
    EXPECT_TRUE(Has(c.result));
    EXPECT_TRUE(Has("0.6×0.010"));
    EXPECT_TRUE(Has("2×1000.000"));
    EXPECT_TRUE(Has("2×9.8"));
    EXPECT_TRUE(Has("             Ｃ  :放流孔(オリフィス)の流量係数  Ｃ=0.6"));
    EXPECT_TRUE(Has("                      Ｈ1=2.000  Ｈ2=0.500"));
    EXPECT_TRUE(Has("             Ｔ  :Ｈ1からＨ2に低下するのに要する時間(秒)"));
  }
  // Values finer than the boxes show print as they are held: the line gives its T from its factors.
  Storage(1, 10);
  SimpleOnSite = 1;
  SimpleDrainArea = 850.6665f;
  SimpleDrainCoef = 0.7f;
  SimpleDrainOrificeArea = 0.0505f;
  SimpleDrainHeadH1 = 1.2345f;
  SimpleDrainHeadH2 = 0.6665f;
  ASSERT_EQ(calc::RunDrainageTime(), calc::DrainStop::None);
  Print();
  EXPECT_TRUE(Has("0.7×0.0505"));
  EXPECT_TRUE(Has("2×850.6665"));
  EXPECT_TRUE(Has("                      Ｈ1=1.2345  Ｈ2=0.6665"));
  // T from the printed factors, to the minute's hundredth; the seconds are printed from T
  const double seconds = 2 * 850.6665 / (0.7 * 0.0505 * std::sqrt(2 * 9.8)) * (std::sqrt(1.2345) - std::sqrt(0.6665));
  const std::string minutes = F(std::floor(seconds / 60 * 100 + 0.5) / 100, "0.00");
  EXPECT_EQ(minutes, "53.39");
  EXPECT_TRUE(Has("     =3203(秒) = " + minutes + "(分)"));
  // An off-site pond and a type 5 printed as a pond alone have none.
  for (int kind : {1, 5}) {
    Storage(kind, 10);
    SimpleComboAreaTotal = 0;
    SimpleOnSite = kind == 1 ? 2 : 1;
    Print();
    EXPECT_FALSE(HasPart("湛水時間"));
  }
}

TEST_F(PondVolumeSheetTest, NoUsableRootEndsTheChapter) {
  for (int land : {0, 1}) {
    SCOPED_TRACE(land);
    if (land) Landscape();
    Storage(1, -12.5);
    ASSERT_EQ(SimpleRoot1 + SimpleRoot2, 0);
    SimpleOnSite = 1;
    SimplePrintPerPitch = 1;
    Print();
    const std::string none = "(Xの２値のうち、２つとも不適)、必要調節容量は０です。";
    EXPECT_TRUE(land ? Has("  ２次方程式より、Viが最大となるtの値は、" + none) : Has(none));
    EXPECT_FALSE(HasPart("t =｛"));
    EXPECT_FALSE(HasPart("必要調節容量(V)は"));
    EXPECT_FALSE(HasPart("湛水時間"));
    EXPECT_TRUE(target.OpsOfKind(target.PageCount() - 1, OpKind::Text).empty());
  }
}

TEST_F(PondVolumeSheetTest, ChangedResultTimeNotes) {
  struct Case {
    double duration;  // T in ti units
    const char* part;
  } cases[] = {{100, "であるが､降雨継続時間"}, {5, "(降雨継続時間)<"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    Storage(1, 10);
    SimpleLongResultTime = 1;
    SimpleSavedTi = 33.5;
    SimpleDurationTiUnits = c.duration;
    const double tj = SimpleCandidateTi(1);
    Print();
    EXPECT_TRUE(HasPart(" = 33.500 　分"));
    if (c.duration >= tj) {
      EXPECT_TRUE(Has("  t=33.500　分であるが､降雨継続時間" + F(tj, "####,##0.000") + "　分を使用する。"));
    } else {
      EXPECT_TRUE(Has("  5.000　分(降雨継続時間)<" + F(tj, "##,###,##0.000") + "　分より、t=5.000　分を採用する。"));
    }
    // The volume is the one of the duration in use.
    EXPECT_TRUE(HasPart("×" + F(tj, "######0.000")));
  }
}

// Where a block does not fit on the page, it starts at the top of the next one; the facility
// tables of 20 rows and the lines after them do the same.
TEST_F(PondVolumeSheetTest, BlocksThatDoNotFitStartANewPage) {
  struct Case {
    const char* name;
    int kind;  // 10: kind 1 on-site
    bool landscape;
    double b;
    int rows;
    const char* first;  // the first text of the block that moved
    const char* before; // a text of the block before it
  } cases[] = {
      {"substitution", 5, true, -1, 2, "  riとrcを(4)式に代入する。", "  ･･･････････････････････(3)"},
      {"derivative", 1, true, -1, 1, "  y =（", "    =("},
      {"root formula", 5, false, -1, 2, "  t =｛", "２次方程式より"},
      {"volume", 1, false, -1, 1, "  この時の必要調節容量(V)は、", "  t =｛"},
      {"drainage time", 10, false, 10, 1, "  また、湛水時間Ｔ(分)は、", "  この時の必要調節容量(V)は、"},
      {"second zone table", 3, false, -1, 20, "              設計浸透量(Qi×Ni)             ", "(1) 浸透処理区域の諸元"},
      {"facility definitions", 5, true, -1, 20, "          Ai :個々の浸透施設の集水面積(ha)", " = 0.333×"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.landscape) {
      Landscape();
    } else {
      PrintOrientation = 1;
      SetPrintPageFrame(1);
    }
    Inputs(c.kind == 10 ? 1 : c.kind, c.b);
    if (c.kind == 10 || c.kind == 3) SimpleOnSite = 1;
    if (c.kind == 3) TypeThreeRows(c.rows);
    if (c.kind == 5) TypeFiveRows(c.rows);
    DrainageData();
    Compute();
    Print();
    ASSERT_GE(PageOf(c.first), 0);
    EXPECT_EQ(PageOf(c.first), PageOf(c.before) + 1);
    // A text stands on line 0 (its top above PrintTopY), a table hangs from it.
    EXPECT_NEAR(TopOf(c.first), 0, 1);
    reporttest::ExpectInsidePages(target);
  }
}

TEST(PondVolumeSheetReview, FirstPagesSaved) {
  struct Case {
    const char* stem;
    int kind, standard, unit;
    double b;
    bool equalShares = false;  // type 5: areas of 2.5/3
  } cases[] = {
      {"simple_pond_volume_alone", 10, 0, 1, -1},
      {"simple_pond_volume_hours_root_form", 1, 2, 2, 3},
      {"simple_pond_volume_infiltration_facilities", 5, 0, 1, -1},
      {"simple_pond_volume_infiltration_thirds", 5, 0, 1, -1, true},
      {"simple_pond_volume_onsite_rows", 3, 0, 1, 10},
  };
  for (const Case& c : cases) {
    const auto draw = [&](pagemodel::PrintTarget& t) {
      Inputs(c.kind == 10 ? 1 : c.kind, c.b, c.standard, c.unit);
      if (c.kind == 10 || c.kind == 3) SimpleOnSite = 1;
      if (c.kind == 3) TypeThreeRows(20);
      if (c.kind == 5) TypeFiveRows(4, c.equalShares);
      DrainageData();
      Compute();
      print::PrintSimpleMethodPondVolumeReport(t);
    };
    PrintOrientation = 1;
    reporttest::SaveChapterForReview(c.stem, draw);
    reporttest::SaveLandscapeChapterForReview(c.stem, draw);
  }
  reporttest::SaveChapterForReview("simple_pond_volume_typed_type_five", [](pagemodel::PrintTarget& t) {
    TypedTypeFivePond();
    Compute();
    print::PrintSimpleMethodPondVolumeReport(t);
  });
}

// Inputs finer than their masks (A 1.15 ha, f 0.6665, Qc 0.35 m3/s): every printed line still
// multiplies out from its printed factors, for a pond alone, with infiltration facilities and on
// site with the drainage time.
TEST_F(PondVolumeSheetTest, DerivationsMultiplyOutWithFinerFactors) {
  for (int kind : {1, 5, 3}) {
    SCOPED_TRACE(kind);
    Inputs(kind, 10);
    SimpleArea = 11.5;
    SimpleRunoffCoef = 0.6665f;
    SimpleAllowableDischarge = 0.35f;
    if (kind == 5) TypeFiveRows();
    if (kind == 3) {
      SimpleOnSite = 1;
      TypeThreeRows();
      DrainageData();
    }
    Compute();
    Print();
    reporttest::ExpectDerivationsMultiplyOut(target, 1);
  }
}

}  // namespace
