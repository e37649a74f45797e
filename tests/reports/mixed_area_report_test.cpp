// The mixed-area chapter of the simple-method report, over the model as a real run leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "reports/simple_method_lines.h"
#include "calc/simple_mixed_areas.h"
#include "calc/simple_mixed_publish.h"
#include "derivation_lines.h"
#include "report_test_support.h"

namespace {

using namespace model;
using calc::MixedAreaRow;
using calc::MixedVolumeInput;
using calc::MixedVolumeStop;

// Two treated rows (masu, trenches, paving: Q = 25 m3/hr over 5,000 m2, Fc 5) and one direct row,
// an intensity of 100 mm/hr at 10 minutes: Qo 0.153 against Qc 0.05, a pond is needed.
struct MixedRun {
  std::vector<MixedAreaRow> rows;
  std::vector<std::string> names;
  vb::Integer fcFormula = 0;
  MixedVolumeInput in;
  calc::MixedAreaTotals totals;
  calc::MixedVolumeResult result;
  MixedVolumeStop stop = MixedVolumeStop::NotReady;

  MixedRun() {
    MixedAreaRow a;
    a.zone = 1, a.area = 3000, a.runoffCoef = 0.9f, a.masuQ = 0.5, a.masuCount = 20, a.trenchQ = 0.1,
    a.trenchLength = 100;
    MixedAreaRow b;
    b.zone = 1, b.area = 2000, b.runoffCoef = 0.9f, b.pavingQ = 0.01, b.pavingArea = 500;
    MixedAreaRow c;
    c.zone = 2, c.area = 5000, c.runoffCoef = 0.5f;
    rows = {a, b, c};
    names = {"宅地", "公園", "道路"};
    in.rainA = 5000;
    in.rainB = 40;
    in.rainN = 1;
    in.rainM = 1;
    in.durationMinutes = 1440;
    in.arrivalMinutes = 10;
    in.allowable = 0.05f;
    in.z = 2;
  }

  // Totals, the run and the hand-over, with the record inputs the screens hold.
  void Run() {
    calc::ComputeMixedAreaTotals(rows, fcFormula, totals);
    in.area = totals.area;
    in.infilArea = totals.infilArea;
    in.directArea = totals.directArea;
    in.coef = totals.coef;
    in.infilCoef = totals.infilCoef;
    in.directCoef = totals.directCoef;
    in.fc = totals.fc;
    vb::Integer executed = 0;
    vb::Double last = 0;
    int zone = 0;
    stop = calc::RunMixedVolumes(in, result, executed, last, &zone);
    calc::PublishMixedResults(rows, totals, in, result, stop, zone);
    for (size_t i = 0; i < names.size(); ++i) SimpleFacilityNames(static_cast<long>(i + 1)) = names[i];
    SimpleRainA = in.rainA;
    SimpleRainB = in.rainB;
    SimpleExponentN = in.rainN;
    SimpleExponentM = in.rainM;
    SimpleIntensityStandard = in.standard;
    SimpleCriterion = 0;
    SimpleZ = in.z;
    SimpleDurationMinutes = in.durationMinutes;
    SimpleArrivalPitchMinutes = in.arrivalMinutes;
    SimpleAllowableDischarge = in.allowable;
    SimpleTiUnit = in.tiUnitFactor == 60 ? 2 : 1;
    SimpleFcFormula = fcFormula;
  }
};

class MixedAreaReportTest : public reporttest::ChapterTest {
 protected:
  MixedRun run;
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    PrintSectionNumber = 7;
    SimplePrintPerPitch = 2;
    FormulaBFormat = "##0.0";
  }
  void TearDown() override {
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    ChapterTest::TearDown();
  }
  void Print() {
    run.Run();
    print::PrintMixedInfiltrationAreaVolumeReport(target);
  }
  void PrintLandscape() {
    PrintOrientation = 2;
    SetPrintPageFrame(2);
    Print();
  }
  pagemodel::TextHit Hit(const std::string& part) {
    const auto hits = target.FindTextContaining(part);
    if (hits.empty()) {
      ADD_FAILURE() << part;
      return {};
    }
    return hits[0];
  }
  double LineOf(const pagemodel::TextHit& hit) const { return (hit.y - PrintTopY) / 5; }
  static std::string F(double v, const char* mask) { return vb::Format(v, mask); }
  // A rich text as drawn: the raised 3 or 2 of m3 and m2 goes on a piece of its own.
  static std::string Rec(std::string s) {
    for (const char* unit : {"m3", "m2"})
      for (size_t at = s.find(unit); at != std::string::npos; at = s.find(unit, at)) s[at + 1] = ' ';
    return s;
  }
};

TEST_F(MixedAreaReportTest, PortraitTablesFcAndTheRunsFlows) {
  Print();
  ASSERT_EQ(run.stop, MixedVolumeStop::None);
  EXPECT_TRUE(Has("1. 設計条件"));  // the chapter numbers its own sections
  EXPECT_TRUE(Has("2. 調整池の必要性の確認"));
  EXPECT_TRUE(Has("3. 簡便法による調整池の必要調節容量計算"));
  // Table A: the row's units and counts; table B: its infiltrations and the treated totals.
  EXPECT_TRUE(Has(FormatNumberPadded(0.5, "###0.000 ") + FormatNumberPadded(20.0, "####0 ") +
                  FormatNumberPadded(0.1, "###0.000 ") + FormatNumberPadded(100.0, "####0 ") +
                  FormatNumberPadded(0.0, "###0.000 ") + FormatNumberPadded(0.0, "####0 ")));
  const auto infil = [](double m, double t, double p, double s) {
    return FormatNumberPadded(m, "#####0.000 ") + FormatNumberPadded(t, "#####0.000 ") +
           FormatNumberPadded(p, "#####0.000 ") + FormatNumberPadded(s, "#####0.000");
  };
  EXPECT_TRUE(Has(infil(10, 10, 0, 20)));
  EXPECT_TRUE(Has(infil(10, 10, 5, 25)));
  EXPECT_EQ(target.FindText("直接").size(), 2u);  // the direct row in both tables
  EXPECT_TRUE(Has("道路"));
  // Fc = 25 × 1000 / 5000, on its own line two lines below the formula.
  const auto fc = Hit("= 5.000 (mm/hr)");
  EXPECT_EQ(fc.op->text, std::string(26, ' ') + "= 5.000 (mm/hr)");
  EXPECT_TRUE(Has("5000"));  // formula 0: A1 alone under the bar
  EXPECT_FALSE(HasPart("0.900×5000"));

  const auto& r = run.result;
  EXPECT_TRUE(HasPart(Rec(" = " + F(r.zoneFlow, "####0.000") + " (m3/s)")));
  EXPECT_TRUE(Has(Rec(std::string(5, ' ') + "Qo1= Qi - Ir = " + F(r.zoneFlow, "####0.000") + " - " +
                      F(r.infilDischarge, "####0.000") + " = " + F(r.infilZoneOutflow, "####0.000") + " (m3/s)")));
  EXPECT_TRUE(HasPart(Rec("＞ (許容放流量) 0.050 (m3/s)")));
  EXPECT_TRUE(HasPart("調整池の併用について検討する。"));
  EXPECT_TRUE(HasPart(Rec(" = " + F(r.districtOutflowNoFacility, "####0.000") + " (m3/s)")));
  EXPECT_TRUE(HasPart(Rec("V = V1 + V2 = " + F(r.volume1, "##,###,##0.000") + " + " +
                          F(r.volume2, "##,###,##0.000") + " = " + F(r.maxVi, "##,###,##0.000") + "(m3)")));
  // The reference case takes the calculation's volume of the whole area.
  EXPECT_TRUE(Has(" (3) (参考)浸透施設を設置しない場合"));
  EXPECT_TRUE(HasPart(Rec("= " + F(r.volume[2][0], "##,###,##0.000 ") + " (m3)")));
  EXPECT_TRUE(Has(Rec("Qc :下流許容放流量 (m3/s)  Qc=0.0500")));
  EXPECT_TRUE(Has("f  :全区域の流出係数　f=0.700"));
  reporttest::ExpectInsidePages(target);
}

TEST_F(MixedAreaReportTest, TalbotRootsAndTheAdoptedDuration) {
  Print();
  const auto& r = run.result;
  for (int z = 0; z < 2; ++z) {
    const std::string idx = z == 0 ? "1" : "2";
    const int k = r.rootChoice[z];
    ASSERT_TRUE(k == 1 || k == 2);
    EXPECT_TRUE(HasPart("２次方程式より、V" + idx + "が最大となるt" + idx + "の値は、"));
    // X^(m/n) = t: the raised exponent is a piece of its own.
    EXPECT_TRUE(HasPart(std::string(6, ' ') + " = " + F(std::stod(r.rootText[z][k - 1]), "####0.000")));
    EXPECT_TRUE(HasPart("= " + F(r.time[z][k - 1], "##,##0.000 ") + "　分"));
    EXPECT_TRUE(Has(Rec(std::string(7, ' ') + " = " + F(r.volume[z][k - 1], "##,###,##0.000") + " (m3)")));
  }
  EXPECT_FALSE(HasPart("(降雨継続時間)<"));  // within T: no note
}

// Two usable roots: both are named and the adopted one's sign, duration and volume follow.
TEST_F(MixedAreaReportTest, TwoRootsNameBothAndFollowTheAdopted) {
  run.Run();
  SimpleZoneRootCase(1) = 2;
  SimpleZoneRootText(1, 1) = "12.5";
  SimpleZoneRootText(1, 2) = "3.25";
  SimpleZoneRootSignText(1, 1) = "+";
  SimpleZoneRootSignText(1, 2) = "-";
  SimpleZoneRootChoice(1) = 2;
  SimpleZoneTime(1, 2) = 3.25;
  SimpleMixedVolumeTable(1, 2) = 77.5;
  print::PrintMixedInfiltrationAreaVolumeReport(target);
  EXPECT_TRUE(Has("２値存在(X=12.500､3.250)するため、X=3.250を採用"));
  EXPECT_TRUE(HasPart(F(-SimpleZoneQuadB(1), "######0.000") + "-"));  // the "-" root's formula
  EXPECT_TRUE(HasPart("= 3.250 　分"));
  EXPECT_TRUE(Has(Rec(std::string(7, ' ') + " = 77.500 (m3)")));
}

TEST_F(MixedAreaReportTest, DurationPastTheRainTakesTOrKeepsTheRoot) {
  run.in.durationMinutes = 5;
  Print();
  const auto& r = run.result;
  const int k = r.rootChoice[0];
  ASSERT_GT(r.time[0][k - 1], 5);
  const std::string tk = F(r.time[0][k - 1], "##,###,##0.000");
  EXPECT_TRUE(HasPart("5.000　分(降雨継続時間)<" + tk + "　分より、t=5.000　分を採用する。"));
  EXPECT_TRUE(HasPart(Rec(" = " + F(r.volume[0][2], "##,###,##0.000") + " (m3)")));
  // The reference case prints the time its volume was computed with: T, not the root's time.
  ASSERT_GT(r.time[1][r.rootChoice[1] - 1], 5);
  EXPECT_TRUE(HasPart("直接流出域の値 t= 5.000　分をVの式に代入すると"));
  EXPECT_TRUE(HasPart(Rec(" = " + F(r.volume[2][0], "##,###,##0.000 ") + " (m3)")));

  target.StartDoc();
  run.in.longResultTime = 2;
  Print();
  const auto& kept = run.result;
  EXPECT_TRUE(HasPart("であるが、t=" + F(kept.time[0][kept.rootChoice[0] - 1], "####,##0.000") + "　分を採用する。"));
  EXPECT_TRUE(HasPart("直接流出域の値 t= " + F(kept.time[1][kept.rootChoice[1] - 1], "##,###,##0.000") + "　分"));
}

TEST_F(MixedAreaReportTest, NoPondWhenTheOutflowEqualsTheAllowable) {
  run.Run();
  run.in.allowable = run.result.districtOutflow;
  Print();
  ASSERT_EQ(run.stop, MixedVolumeStop::NoPond);
  EXPECT_TRUE(HasPart("≦ (許容放流量)"));
  EXPECT_TRUE(HasPart("末端流量≦許容放流量を満たすので、末端の調整池は必要ない。"));
  EXPECT_TRUE(HasPart("(2)（参考）浸透施設を設置しない場合"));
  // No volumes were computed: no volume section, one page number, no empty page.
  EXPECT_FALSE(HasPart("簡便法による調整池の必要調節容量計算"));
  EXPECT_TRUE(Has("調整池は必要なし"));
  EXPECT_TRUE(target.Doc().GetPage(target.PageCount() - 1).ops.size() > 0);
}

TEST_F(MixedAreaReportTest, InfiltrationBeyondTheFlowLeavesQo1Zero) {
  run.rows[1].pavingQ = 40;  // Fc far above r
  Print();
  EXPECT_TRUE(HasPart(Rec(" - " + F(run.result.infilDischarge, "####0.000") + " = 0.000 (m3/s)")));
}

TEST_F(MixedAreaReportTest, FcFormulaOneShowsF1TimesA1) {
  run.fcFormula = 1;
  Print();
  EXPECT_TRUE(Has("0.900×5000"));
  EXPECT_TRUE(Has(Rec("f1×集水面積(m2)")));  // the symbolic line is the same
  EXPECT_TRUE(HasPart("Fc= " + F(run.totals.fc, "####0.000")));
}

TEST_F(MixedAreaReportTest, IntensityForms) {
  struct Case {
    vb::Integer standard;
    double b;
    const char* symbolic;  // the denominator in symbols
    const char* numeric;   // part of the substituted denominator
  };
  // Raised exponents are pieces of their own: the texts hold the rest.
  const Case cases[] = {{0, 40, "ti    + b", "ti     +40.0"},
                        {1, 40, "(ti + b)", "(ti  +40.0)"},
                        {2, 40, "+ b)", " +40.0)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    target.StartDoc();
    run = MixedRun();
    run.in.standard = c.standard;
    run.in.rainB = c.b;
    Print();
    ASSERT_EQ(run.stop, MixedVolumeStop::None);
    EXPECT_TRUE(HasPart(c.symbolic));
    EXPECT_TRUE(HasPart(c.numeric));
    if (c.standard == 0) {
      EXPECT_TRUE(HasPart("とおき、"));
    } else {
      // The search's duration in whole units and its volume, no derivation.
      EXPECT_FALSE(HasPart("とおき、"));
      const std::string summary = Rec("V1が最大となるt1とV1の値は､t1=" + F(run.result.time[0][0], "####,##0") + "　分､V1=" +
                              F(run.result.volume[0][2], "##,###,##0.000") + " (m3)である。");
      EXPECT_TRUE(HasPart(summary)) << summary;
      // Beyond T the reference volume is computed at T, and T is printed.
      const double t2 = std::min(run.result.time[1][0], run.result.durationInTiUnit);
      EXPECT_TRUE(HasPart("先に求めた直接流出域の値 t= " + F(t2, "##,###,##0") + "　分"));
    }
  }
}

// The report prints what the model holds: a negative b shows as " -" and its magnitude everywhere.
TEST_F(MixedAreaReportTest, NegativeBPrintsItsMagnitude) {
  run.Run();
  SimpleRainB = -2;
  print::PrintMixedInfiltrationAreaVolumeReport(target);
  EXPECT_GE(target.FindTextContaining(" -2.0").size(), 8u);
  EXPECT_TRUE(target.FindTextContaining("+2.0").empty());
  EXPECT_TRUE(target.FindTextContaining("-2.0").size() == target.FindTextContaining(" -2.0").size());
}

TEST_F(MixedAreaReportTest, FormulaInHours) {
  run.in.tiUnitFactor = 60;
  run.in.arrivalMinutes = 90;
  run.in.rainA = 80;
  run.in.rainB = 0.5;
  Print();
  EXPECT_TRUE(HasPart("(t=  90分 = " + FormatNumberPadded(1.5, "####0.000") + "時間)"));
  EXPECT_TRUE(HasPart("× 60"));
  EXPECT_TRUE(HasPart("最大容量を与える時間 (時間)"));
}

TEST_F(MixedAreaReportTest, OneAreaOnlyHasNoReferenceCase) {
  run.rows.pop_back();  // no direct-runoff row
  run.names.pop_back();
  Print();
  ASSERT_EQ(run.stop, MixedVolumeStop::None);
  EXPECT_TRUE(HasPart(" 流域がないので、必要調節容量 V2= 0"));
  EXPECT_FALSE(HasPart("(参考)浸透施設を設置しない場合"));
  EXPECT_TRUE(Has(Rec("V :必要調節容量 (m3)")));
}

TEST_F(MixedAreaReportTest, NoUsableRootEndsTheChapter) {
  run.in.rainB = 0;  // a double root at 0 for area 1
  Print();
  ASSERT_EQ(run.stop, MixedVolumeStop::NoPositiveRoot);
  // The run stopped there, so the hand-over says: no root, none adopted.
  EXPECT_TRUE(HasPart("の値は、(Xの２値のうち２つとも負の値で不適)"));
  EXPECT_FALSE(HasPart("2) 直接流出域に対する必要調節容量"));
  EXPECT_FALSE(HasPart("V = V1 + V2 ="));
}

TEST_F(MixedAreaReportTest, PerPitchTableFollowsOnANewPage) {
  // What a pond calculation of the simple method leaves: none of it belongs to the mixed run.
  SimplePitchRows = 300;
  SimplePitchVolumes.ReDim(341);
  for (long i = 1; i <= 300; ++i) SimplePitchVolumes(i) = 4000 + i;
  SimplePitchMinutes = 10;
  Print();
  const int alone = target.PageCount();
  target.StartDoc();
  SimplePrintPerPitch = 1;
  Print();
  EXPECT_EQ(target.PageCount(), alone + 1);
  EXPECT_FALSE(HasPart("4,001"));
}

// Twenty rows: every table block is reserved as a whole and the diagram finds 19 free lines.
TEST_F(MixedAreaReportTest, TwentyRowsKeepEveryBlockOnItsPage) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape);
    target.StartDoc();
    run = MixedRun();
    while (run.rows.size() < 20) {
      run.rows.push_back(run.rows[run.rows.size() % 3]);
      run.names.push_back("区画" + std::to_string(run.rows.size()));
    }
    if (landscape)
      PrintLandscape();
    else
      Print();
    reporttest::ExpectInsidePages(target);
    // The foot of the last table row stays above the page's last text line.
    for (const auto& hit : target.FindText("      計     "))
      EXPECT_LE(LineOf(hit), PrintLinesPerPage);
    const auto title = Hit("流出系統図と計算結果");
    const auto note = Hit("( )は、浸透施設なしの場合");
    EXPECT_EQ(title.page, note.page);
    EXPECT_LE(note.op->points[0].y, PrintBottomY);
  }
  PrintOrientation = 1;
  SetPrintPageFrame(1);
}

TEST_F(MixedAreaReportTest, LandscapeSixColumnsAndTheSymbolsBeside) {
  PrintLandscape();
  // One table: units and infiltrations side by side, no table B of its own.
  EXPECT_TRUE(HasPart("単位設計浸透量(Qi)と設置数量(Ni)"));
  EXPECT_TRUE(HasPart("設計浸透量(Qi×Ni)"));
  EXPECT_FALSE(HasPart("設計浸透量(Q×N)"));
  EXPECT_EQ(target.FindText("直接").size(), 1u);
  // Fc on the formula's line; the symbol list in the right half from line 1 of the conditions' last page.
  const auto fc = Hit(" = 5.000 (mm/hr)");
  EXPECT_EQ(fc.op->text, " = 5.000 (mm/hr)");
  const auto v = target.FindText(Rec("V :必要調節容量 (m3)"));
  ASSERT_FALSE(v.empty());
  EXPECT_NEAR(v[0].op->points[0].x, PrintLeftX + 100, 0.01);
  EXPECT_EQ(v[0].page, Hit("5) 下流許容放流量").page);  // the page the conditions end on
  EXPECT_NEAR(v[0].y, Hit("浸透処理区域と直接流出域が混在する").y + 5, 0.01);  // line 1
  reporttest::ExpectInsidePages(target);
}

// Areas, coefficients and flows finer than their masks: every printed line multiplies out from its
// printed factors.
TEST_F(MixedAreaReportTest, DerivationsMultiplyOutWithFinerFactors) {
  run.rows[0].runoffCoef = 0.6665f;
  run.rows[0].masuQ = 0.6665;
  run.rows[1].pavingQ = 0.0115;
  run.rows[2].runoffCoef = 0.35f;
  run.in.allowable = 0.035f;
  run.in.rainB = 41.15;
  Print();
  reporttest::ExpectDerivationsMultiplyOut(target, 2);
}

// A masu Q typed finer than the zone table's column (0.6665 m3/hr for 145 masu): the row prints it
// as held, so that its Qi×Ni is the product of the printed factors (0.667 × 145 gave 96.715
// beside the 96.643 printed).
TEST_F(MixedAreaReportTest, ZoneRowsGiveTheirInfiltrationsFromThePage) {
  run.rows[0].masuQ = 0.6665;
  run.rows[0].masuCount = 145;
  run.rows[0].trenchLength = 1234.5;  // filling its column's whole part: printed 1235 beside 617.250
  Print();
  EXPECT_TRUE(HasPart("96.643"));
  for (long i : {1, 2}) {
    SCOPED_TRACE(i);
    const std::string units = reports::simple::FacilityUnitsAndCounts(i);
    EXPECT_TRUE(HasPart(vb::Trim(units))) << units;
    reporttest::ExpectPairProductsMultiplyOut(units, reports::simple::FacilityInfiltrations(i));
  }
  EXPECT_TRUE(HasPart("0.6665   145"));
}

TEST(MixedAreaReportReview, Pages) {
  model::FormulaBFormat = "##0.0";
  MixedRun run;
  run.Run();
  const auto draw = [](pagemodel::PrintTarget& t) { print::PrintMixedInfiltrationAreaVolumeReport(t); };
  model::PrintOrientation = 1;  // whichever orientation a test before left
  reporttest::SaveChapterForReview("MixedAreaReport", draw);
  model::PrintOrientation = 2;  // the landscape run prints its own layout
  reporttest::SaveLandscapeChapterForReview("MixedAreaReport", draw);
  model::PrintOrientation = 1;
}

}  // namespace
