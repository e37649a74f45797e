// The calculation sheets of the PWRI and Kadoya arrival times: their lines after the worked
// examples, the range verdicts, the intensity formulas, and the iteration table across pages.
#include <gtest/gtest.h>

#include <string>

#include "calc/arrival_formula_example.h"
#include "model/arrival_formula_state.h"
#include "model/arrival_results.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "derivation_lines.h"
#include "report_test_support.h"
#include "calc/arrival_kadoya.h"
#include "calc/arrival_pwri.h"

namespace {

using namespace model;

// Runs the calculation into the global result arrays and then prints the sheet from them into the
// recording target. Pwri sets its own inputs, whereas Kadoya expects the test to have set them
// beforehand.
class ArrivalReportTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    // The sheets need the page table dimensioned before they are printed.
    DimensionPageTable(53);
    ArrivalResultCurrent = 1;  // as the screen leaves a completed calculation
    FormulaBFormat = "####0.000";
  }
  // y of the only text equal to s.
  double Y(const std::string& s) const { return target.OnlyText(s).y; }
  int PageOf(const std::string& s) const {
    const auto hits = target.FindText(s);
    // Pages count from 0, so -1 cannot be mistaken for a page when the text is missing.
    return hits.empty() ? -1 : hits[0].page;
  }
  void Pwri(double l, double h, int kind) {
    // The example fills all inputs, so the length and height of the test must be written after it.
    arrivaltest::PwriExample(kind);
    ArrivalPwriLength = l;
    ArrivalPwriHeightDiff = h;
    // A failed assertion leaves only this helper; the test that called it goes on with its own
    // checks.
    ASSERT_TRUE(calc::Tdokenkeisan());
    print::PrintArrivalTimeDokenReport(target);
  }
  void Kadoya() {
    ASSERT_EQ(calc::KadoyaIterate(), calc::KadoyaEnd::Converged);
    print::PrintArrivalTimeKadoyaReport(target);
  }
  void TearDown() override {
    // The flag is global, and a later test must not find a result marked as current that it did
    // not calculate.
    ArrivalResultCurrent = 0;
    ChapterTest::TearDown();
  }
};

// A result the inputs no longer give (stale, or a calculation that did not complete) is not printed.
TEST_F(ArrivalReportTest, NoCurrentResultPrintsNeitherSheet) {
  arrivaltest::PwriExample(1);
  ASSERT_TRUE(calc::Tdokenkeisan());
  arrivaltest::KadoyaExample(0, 1);
  ASSERT_EQ(calc::KadoyaIterate(), calc::KadoyaEnd::Converged);
  // Both calculations have completed, so clearing this one flag is all that can keep the two
  // sheets from printing.
  ArrivalResultCurrent = 0;
  print::PrintArrivalTimeDokenReport(target);
  print::PrintArrivalTimeKadoyaReport(target);
  EXPECT_TRUE(target.FindText("土研式による洪水到達時間算定表").empty());
  EXPECT_TRUE(target.FindText("角屋式による洪水到達時間算定表").empty());
}

TEST_F(ArrivalReportTest, PwriWorkedExample) {
  // S = 50 / 5000 = 0.01 and K = L / √S = 5000 / 0.1 = 50000. For a natural basin 1.67×10^-3 *
  // 50000^0.7 gives 3.25 hours, or 195 minutes.
  Pwri(5000, 50, 1);
  EXPECT_TRUE(Has("土研式による洪水到達時間算定表"));
  EXPECT_TRUE(Has("1.懸案地点から流域最遠点までの距離(m)  L= 5000.00 (m)"));
  EXPECT_TRUE(Has("2.懸案地点と流域最遠点の標高差(m)      H= 50.00 (m)"));
  EXPECT_TRUE(Has(" = 0.01000"));
  EXPECT_TRUE(Has("  自然流域における到達時間式"));
  EXPECT_TRUE(HasPart("=3.25(時間) = 195(分)"));
  EXPECT_TRUE(Has(" = 50000  (4000≦K=50000≦400000 土研式の範囲内)"));
  EXPECT_EQ(target.PageCount(), 1);
  // Line 3, 5, 7, 9, 11, 13, 18 of the page.
  EXPECT_NEAR(Y("3.流域平均勾配 S") - Y("1.懸案地点から流域最遠点までの距離(m)  L= 5000.00 (m)"), 20, 1e-3);
  EXPECT_NEAR(Y("5.土研式の適用範囲") - Y("4.洪水到達時間(分)"), 35, 1e-3);
  reporttest::ExpectInsidePages(target);
}

TEST_F(ArrivalReportTest, PwriOutOfRangeForms) {
  struct Case {
    double l, h;
    const char* line;
  } cases[] = {{100, 1, " = 1000  K=1000 (4000～400000)   土研式の範囲外"},
               {400, 4, " = 4000  K=4000 (4000～400000)   土研式の範囲外"},
               {40000, 400, " = 400000  K=400000 (4000～400000)   土研式の範囲外"}};
  for (const auto& c : cases) {
    // Starts an empty document in each round, so a text found below comes from this case and not
    // from the one before.
    target.StartDoc();
    Pwri(c.l, c.h, 1);
    EXPECT_TRUE(Has(c.line)) << c.line;
  }
}

TEST_F(ArrivalReportTest, PwriUrbanBasin) {
  // Same K = 50000 as the natural basin, but with the factor 2.40×10^-4: 0.467 hours, printed as
  // 0.47 hours and 28 minutes.
  Pwri(5000, 50, 2);
  EXPECT_TRUE(Has("  都市流域における到達時間式"));
  EXPECT_TRUE(HasPart("2.40×10"));
  EXPECT_TRUE(HasPart("=0.47(時間) = 28(分)"));
  EXPECT_FALSE(HasPart("1.67×10"));
}

TEST_F(ArrivalReportTest, KadoyaWorkedExample) {
  // The means are weighted by area: F = (10*0.9 + 30*0.5) / 40 = 0.600 and C = (10*60 + 30*180) /
  // 40 = 150. The 40 ha are shown as 0.4000 square kilometres in the formula.
  arrivaltest::KadoyaExample(0, 1);
  Kadoya();
  EXPECT_TRUE(Has("角屋式による洪水到達時間算定表"));
  EXPECT_TRUE(Has("     流域面積 CA=" + FormatNumberPadded(40.0, "###0.00") + "ha(開発流域CA1=" +
                  FormatNumberPadded(10.0, "###0.00 ") + "非開発流域CA2=" + FormatNumberPadded(30.0, "###0.00")));
  EXPECT_TRUE(Has("     流出係数  F=0.600    (開発流域 F1=0.900   非開発流域 F2=0.500"));
  EXPECT_TRUE(Has("  2.降雨強度式(ti:分)"));
  EXPECT_TRUE(Has("  3.洪水到達時間 tp(分)"));
  EXPECT_TRUE(HasPart("1000.000"));
  EXPECT_TRUE(HasPart(" +10.000"));
  EXPECT_TRUE(HasPart("0.4000(km"));
  EXPECT_TRUE(Has("     係数 C=150(開発流域(C=60)､非開発流域(C=180)の流域面積による加重平均)"));
  // The table: the five rounds, then the result.
  EXPECT_TRUE(Has("  300.00"));
  EXPECT_TRUE(Has("   22.93"));
  EXPECT_TRUE(Has(" 41.0"));
  EXPECT_TRUE(Has("   38.18"));
  EXPECT_TRUE(Has("     計算結果より tp= 41.0=41  (分)"));
  // "計算は収束したものとみなす。" on line 24, "仮定強度" on 26, the result on 26 + 1 + 2 + 5 + 2.
  EXPECT_NEAR(Y("     計算は収束したものとみなす。") - Y("  1.流域条件"), 105, 1e-3);
  // The result stands ten lines below the table heading, 1 + 2 + 5 + 2, where the 5 is the number
  // of rounds. More rounds push it down by 5 mm each.
  EXPECT_NEAR(Y("     計算結果より tp= 41.0=41  (分)") - Y("     仮定強度"), 50, 1e-3);
  EXPECT_EQ(target.PageCount(), 1);
  reporttest::ExpectInsidePages(target);
}

TEST_F(ArrivalReportTest, KadoyaHoursAndResultForms) {
  arrivaltest::KadoyaExample(0, 2);
  Kadoya();
  EXPECT_TRUE(Has("  2.降雨強度式(ti:時間)"));
  EXPECT_TRUE(Has("(時間)"));
  EXPECT_TRUE(Has(" 0.497"));
  // 0.497 hours are 29.8 minutes, printed as 30.
  EXPECT_TRUE(Has("     計算結果より tp= 0.497 (時間) =30 (分)"));
  // 0.3912 hours: 23 whole minutes.
  target.StartDoc();
  // Overwrites the stored tp of the last round and prints without calculating again, which shows
  // that the sheet reads the stored result: 0.3912 * 60 = 23.47, so 23.
  ArrivalKadoyaTp(ArrivalKadoyaRound) = 0.3912;
  print::PrintArrivalTimeKadoyaReport(target);
  EXPECT_TRUE(Has("     計算結果より tp= 0.391 (時間) =23 (分)"));
  // No converged round: the headings alone, no result line.
  target.StartDoc();
  // Only the rounds are cleared, not the inputs, so the sheet still has its headings to print.
  calc::ClearKadoyaResult();
  print::PrintArrivalTimeKadoyaReport(target);
  EXPECT_TRUE(Has("r=r(i-1)"));
  EXPECT_FALSE(HasPart("計算結果より"));
  EXPECT_FALSE(Has(" 0.497"));
}

TEST_F(ArrivalReportTest, KadoyaFormulaOfEachStandard) {
  struct Case {
    int standard;
    double b;
    // The sign of b is part of the text: a negative b prints as -12.500 with no plus before it,
    // and zero prints as +0.000.
    const char* part;
  } cases[] = {{0, 10, " +10.000"}, {0, 0, " +0.000"}, {1, -12.5, "(ti  -12.500)"}, {2, 10, " +10.000)"}};
  for (const auto& c : cases) {
    target.StartDoc();
    arrivaltest::KadoyaExample(c.standard, 1);
    ArrivalKadoyaB = c.b;
    // The outcome is not checked here, because this test looks only at the formula and its height.
    calc::KadoyaIterate();
    print::PrintArrivalTimeKadoyaReport(target);
    EXPECT_TRUE(HasPart(c.part)) << c.standard << " " << c.b;
    // The root formula is a line taller: everything from "3." on moves down one line.
    const double dy = Y("  3.洪水到達時間 tp(分)") - Y("  2.降雨強度式(ti:分)");
    // Six lines of 5 mm make 30 and the taller root formula makes it seven, 35.
    EXPECT_NEAR(dy, c.standard == 2 ? 35 : 30, 1e-3) << c.standard;
  }
}

TEST_F(ArrivalReportTest, KadoyaShortLinesAndTypedC) {
  arrivaltest::KadoyaExample(0, 1);
  // With no undeveloped area and coefficient, the split into two basins disappears from both lines
  // and the totals equal the developed values, 10 ha and 0.900.
  ArrivalKadoyaUndevelopedArea = 0;
  ArrivalKadoyaCoefUndeveloped = 0;
  // In this mode C is the typed 60, printed without the note on the weighted mean.
  ArrivalKadoyaCMode = 2;
  ArrivalKadoyaC = 60;
  Kadoya();
  EXPECT_TRUE(Has("     流域面積 CA=" + FormatNumberPadded(10.0, "###0.00") + "ha"));
  EXPECT_TRUE(Has("     流出係数  F=0.900"));
  EXPECT_TRUE(Has("     係数 C= 60"));
}

// Rounds set directly: r, re and tp rising by one a round.
void FakeRounds(int rounds) {
  // The next intensity 200 + i differs in every round, so the tests can find a table row by it and
  // count how often it was printed.
  for (int i = 1; i <= rounds; ++i) {
    ArrivalKadoyaIntensity(i) = 100 + i;
    ArrivalKadoyaEffIntensity(i) = 60 + i;
    ArrivalKadoyaEffIntensityPow(i) = 0.2134;
    ArrivalKadoyaTp(i) = 10 + i;
    ArrivalKadoyaIntensityNext(i) = 200 + i;
  }
  // Tells the sheet how many rounds to print and which tp is the result, so it has to match the
  // rounds filled above.
  ArrivalKadoyaRound = static_cast<vb::Integer>(rounds);
}

TEST_F(ArrivalReportTest, KadoyaTablePageTest) {
  struct Case {
    int rounds, tablePage;
  } cases[] = {{20, 0}, {21, 1}};
  for (const auto& c : cases) {
    target.StartDoc();
    arrivaltest::KadoyaExample(0, 1);
    calc::KadoyaIterate();
    // Must follow KadoyaIterate, which would otherwise replace these rounds with its own.
    FakeRounds(c.rounds);
    print::PrintArrivalTimeKadoyaReport(target);
    EXPECT_EQ(PageOf("     仮定強度"), c.tablePage) << c.rounds;
    EXPECT_EQ(PageOf("r=r(i-1)"), c.tablePage) << c.rounds;
    EXPECT_TRUE(Has(" 0.21") || HasPart("0.21")) << c.rounds;
    // One more than the 200 of the base per round: 220.00 for 20 rounds and 221.00 for 21, found
    // exactly once.
    EXPECT_EQ(target.FindText(FormatNumberPadded(200.0 + c.rounds, "####0.00")).size(), 1u);
    EXPECT_TRUE(HasPart("計算結果より tp= " + vb::Format(10.0 + c.rounds, "##0.0")));
    reporttest::ExpectInsidePages(target);
  }
}

// 50 rounds do not fit under the headings of one page: the table goes on on the next with its
// headings, every round printed once, nothing below the frame; portrait and landscape.
TEST_F(ArrivalReportTest, KadoyaLongTableGoesOnOverPages) {
  for (int orientation : {1, 2}) {
    target.StartDoc();
    // The page frame decides how many rows fit, so it is changed before the sheet is printed.
    SetPrintPageFrame(static_cast<vb::Integer>(orientation));
    arrivaltest::KadoyaExample(0, 1);
    calc::KadoyaIterate();
    FakeRounds(50);
    print::PrintArrivalTimeKadoyaReport(target);
    // The column heading must appear on at least two pages, since the table continues under
    // repeated headings.
    EXPECT_GE(target.FindText("r=r(i-1)").size(), 2u) << orientation;
    for (int i = 1; i <= 50; ++i)
      EXPECT_EQ(target.FindText(FormatNumberPadded(200.0 + i, "####0.00")).size(), 1u) << orientation << " " << i;
    EXPECT_TRUE(HasPart("計算結果より tp= 60.0=60  (分)"));
    reporttest::ExpectInsidePages(target);
  }
  // The frame is global; later tests expect the portrait one.
  SetPrintPageFrame(1);
}

// The first pages for review, portrait and landscape.
// L and H finer than the sheet shows: S multiplies out from its printed factors, for both kinds of
// basin.
TEST_F(ArrivalReportTest, DerivationsMultiplyOutWithFinerFactors) {
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    target.StartDoc();
    // The sheet shows lengths to two decimals, so 5000.6665 is printed as 5000.67 and a slope
    // taken from the unrounded value could differ from the printed factors.
    Pwri(5000.6665, 50.35, kind);
    target.EndDoc();
    reporttest::ExpectDerivationsMultiplyOut(target, 1);
  }
}

// Uses no fixture, so target, font scale, pen width, page frame, table and number format are all
// set here, anew for both orientations.
TEST(ArrivalReportPages, SavedForReview) {
  for (int orientation : {1, 2}) {
    pagemodel::DocumentTarget target(printer::QtFontMetrics::Instance());
    PrintTarget = &target;
    PrintFontScale = 0.926f;
    PrintPenWidth = 0.1f;
    PrintOrientation = static_cast<vb::Integer>(orientation);
    SetPrintPageFrame(PrintOrientation);
    target.SetPaperSize(9);
    // The target's orientation and the page frame are separate settings and have to agree,
    // otherwise the layout would not fit the paper.
    target.SetOrientation(orientation == 1 ? pagemodel::PageOrientation::Portrait : pagemodel::PageOrientation::Landscape);
    target.StartDoc();
    DimensionPageTable(53);
    FormulaBFormat = "####0.000";
    arrivaltest::PwriExample(1);
    calc::Tdokenkeisan();
    print::PrintArrivalTimeDokenReport(target);
    target.NewPage();
    for (int standard : {0, 2}) {
      arrivaltest::KadoyaExample(standard, 1);
      calc::KadoyaIterate();
      print::PrintArrivalTimeKadoyaReport(target);
      target.NewPage();
    }
    target.EndDoc();
    // The target is destroyed at the end of each pass, so the global pointer is cleared before
    // that.
    PrintTarget = nullptr;
    EXPECT_GE(target.PageCount(), 3);
    printer::SaveReviewPngs(target.Doc(), orientation == 1 ? "arrival_formula_sheets" : "arrival_formula_sheets_landscape");
  }
  // Puts both orientation settings back to portrait for the tests that follow in the same process.
  PrintOrientation = 1;
  SetPrintPageFrame(1);
}

}  // namespace
