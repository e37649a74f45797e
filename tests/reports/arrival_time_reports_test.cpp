#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/arrival_results.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "derivation_lines.h"
#include "report_test_support.h"
#include "calc/arrival_reach_methods.h"
#include "calc/arrival_kadoya.h"
#include "calc/arrival_formula_example.h"

namespace {

using namespace model;

class ArrivalTimeReportTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    model::DimensionPageTable(53);
    PrintPageNumbers = 2;
    for (long n = 1; n <= kArrivalReaches; ++n) {
      ArrivalReachLength(n) = ArrivalReachVelocity(n) = ArrivalReachHeight(n) = ArrivalReachSlope(n) = 0;
      ArrivalReachTime(n) = 0;
      ArrivalReachBasinKind(n) = 0;
    }
  }
  // n reaches of the method, calculated as the screens do.
  static void Reaches(vb::Integer method, long n, double length, double second, vb::Integer kind, vb::Single t1) {
    ArrivalMethod = method;
    for (long i = 1; i <= n; ++i) {
      ArrivalReachLength(i) = length;
      (method == 1 ? ArrivalReachVelocity(i) : ArrivalReachHeight(i)) = second;
      ArrivalReachBasinKind(i) = kind;
    }
    ArrivalReachCount = static_cast<vb::Integer>(n);
    ArrivalInflowMinutes = t1;
    ASSERT_TRUE(calc::ComputeReachArrival(method).Completed());
    ArrivalResultCurrent = 1;
  }
  // The lines (from PrintTopY, 5 mm apart) on which a text stands on a page.
  double Line(const std::string& text, int page = 0) const {
    const auto hits = target.FindText(text, page);
    return hits.empty() ? -1 : (hits[0].y - PrintTopY) / 5;
  }
  int Count(const std::string& text, int page) const { return static_cast<int>(target.FindText(text, page).size()); }
};

TEST_F(ArrivalTimeReportTest, UniformVelocitySheetOfOneBlock) {
  // Five reaches of 300 m at 1 m/s: 5.0 min each; t1 10 gives t2 25.0 and t 35.0.
  Reaches(1, 5, 300, 1, 0, 10);
  print::PrintArrivalTimeUniformVelocityReport(target);
  EXPECT_TRUE(Has("等流流速法による洪水到達時間計算"));
  EXPECT_TRUE(Has("1.流入時間 t1= 10.0分"));
  EXPECT_TRUE(Has("2.流下時間 t2(分)"));
  EXPECT_TRUE(Has("計"));
  EXPECT_TRUE(Has(" 1500.00"));
  EXPECT_TRUE(Has("3.洪水到達時間 t1 + t2= 10.0 + 25.0 = 35.0 = 35 (分)"));
  // The table starts at line 8; two headings, five reaches and the total: the closing line 18.
  EXPECT_NEAR(Line("3.洪水到達時間 t1 + t2= 10.0 + 25.0 = 35.0 = 35 (分)") - Line("2.流下時間 t2(分)"), 18 - 5, 1e-3);
  EXPECT_EQ(target.PageCount(), 1);
}

TEST_F(ArrivalTimeReportTest, NoCurrentResultPrintsNothing) {
  Reaches(1, 5, 300, 1, 0, 10);
  ArrivalResultCurrent = 0;
  print::PrintArrivalTimeUniformVelocityReport(target);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(ArrivalTimeReportTest, WorkedClosingLine) {
  // t1 10, t2 25.3: 253 reaches of... one reach of 1518 m at 1 m/s is 25.3 min.
  Reaches(1, 1, 1518, 1, 0, 10);
  print::PrintArrivalTimeUniformVelocityReport(target);
  EXPECT_TRUE(Has("3.洪水到達時間 t1 + t2= 10.0 + 25.3 = 35.3 = 35 (分)"));
}

TEST_F(ArrivalTimeReportTest, FiftyReachesGoOnInBlocksWithTheirHeadings) {
  // Portrait: the first block closes after 35 rows (35 + 10 + 3 = 48).
  for (vb::Integer orientation : {1, 2}) {
    SCOPED_TRACE(orientation);
    target.StartDoc();
    SetPrintPageFrame(orientation);
    Reaches(1, 50, 60, 1, 0, 5);
    print::PrintArrivalTimeUniformVelocityReport(target);
    int headings = 0, rows = 0;
    for (int p = 0; p < target.PageCount(); ++p) {
      headings += Count(" 区間距離 ", p);
      rows += Count("  1.0", p);
    }
    EXPECT_GE(headings, 2);
    EXPECT_EQ(rows, 50);
    EXPECT_EQ(static_cast<int>(target.FindTextContaining("3.洪水到達時間").size()), 1);
    reporttest::ExpectInsidePages(target);
    if (orientation == 1) {
      // Reach 35 closes the first block, reach 36 opens the second beside it at line 8.
      const auto r35 = target.FindText("35");
      const auto r36 = target.FindText("36");
      ASSERT_FALSE(r35.empty());
      ASSERT_FALSE(r36.empty());
      EXPECT_GT(r36[0].x, r35[0].x + 20);
      EXPECT_LT(r36[0].y, r35[0].y);
    }
  }
}

TEST_F(ArrivalTimeReportTest, KravenSheet) {
  // Slope 1/150: V 3.0; 1000/3/60 = 5.6 min.
  Reaches(2, 1, 1500, 10, 0, 10);
  print::PrintArrivalTimeKravenReport(target);
  EXPECT_TRUE(Has("クラーヘン公式による洪水到達時間計算"));
  EXPECT_TRUE(Has("1.流入時間 t1= 10.0分"));
  EXPECT_TRUE(Has("    クラーヘンの経験流速"));
  EXPECT_TRUE(Has("    V=3.5(m/s)"));
  EXPECT_TRUE(Has("1/ 150"));
  EXPECT_TRUE(Has("  3.00"));
  EXPECT_TRUE(Has("3.洪水到達時間 t1 + t2 = 10.0 + 8.3 = 18.3 = 18 (分)"));
  // Table line 17, two headings, one reach and the total.
  EXPECT_NEAR(Line("3.洪水到達時間 t1 + t2 = 10.0 + 8.3 = 18.3 = 18 (分)") - Line("2.流下時間 t2(分)"), 17 + 2 + 4 - 5, 1e-3);
}

TEST_F(ArrivalTimeReportTest, KravenFlatReachHasNoReciprocal) {
  Reaches(2, 2, 1000, 10, 0, 0);
  ArrivalReachHeight(2) = 0;
  ASSERT_TRUE(calc::ComputeKravenArrival().Completed());
  print::PrintArrivalTimeKravenReport(target);
  EXPECT_EQ(target.FindTextContaining("1/").size(), 1u);
  EXPECT_TRUE(Has("1/ 100"));
}

TEST_F(ArrivalTimeReportTest, RzihaSheet) {
  Reaches(3, 2, 1000, 10, 1, 10);
  ArrivalReachBasinKind(2) = 2;
  ASSERT_TRUE(calc::ComputeRzihaArrival().Completed());
  print::PrintArrivalTimeRzihaReport(target);
  EXPECT_TRUE(Has("ルチハ式による洪水到達時間算定表"));
  EXPECT_TRUE(Has("1.流入時間 t1= 10.0(分)"));
  EXPECT_TRUE(Has("自然流域　"));
  EXPECT_TRUE(Has("都市化流域"));
  EXPECT_TRUE(Has("0.0100"));
  EXPECT_TRUE(Has(" 13.2"));
  EXPECT_TRUE(Has("  3.6"));
  EXPECT_TRUE(Has(" 2000.00"));
  EXPECT_TRUE(Has("3.洪水到達時間 t1 + t2= 10.0 + 16.8 = 26.8 = 27 (分)"));
  EXPECT_EQ(target.FindText(" (分)").size(), 2u);
}

// How fast it goes is arrival_time_report_bench's.
// Lengths, velocities, heights and t1 finer than the sheets show: every printed line multiplies
// out from its printed factors, on each method's sheet.
TEST_F(ArrivalTimeReportTest, DerivationsMultiplyOutWithFinerFactors) {
  struct Case {
    vb::Integer method;
    double length, second;
    vb::Integer kind;
    void (*print)(print::ReportTarget&);
  } cases[] = {{1, 300.6665, 1.15, 0, &print::PrintArrivalTimeUniformVelocityReport},
               {2, 1500.6665, 10.35, 0, &print::PrintArrivalTimeKravenReport},
               {3, 1000.6665, 10.35, 1, &print::PrintArrivalTimeRzihaReport}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    target.StartDoc();
    Reaches(c.method, 3, c.length, c.second, c.kind, 10.35f);
    c.print(target);
    target.EndDoc();
    reporttest::ExpectDerivationsMultiplyOut(target, 1);
  }
}

// A velocity typed finer than its column (2050 m at 0.6665 m/s, t2 = 2050/(60×0.6665) = 51.3):
// the reach table prints the velocity as it was used, 0.6665 where 0.67 gave 51.0, and each row's
// t2 follows from its printed L and V; the lengths likewise with their total.
TEST_F(ArrivalTimeReportTest, UniformReachesGiveTheirTimeFromThePage) {
  Reaches(1, 2, 2050, 0.6665, 0, 10);
  ArrivalReachLength(2) = 1000.125;
  ASSERT_TRUE(calc::ComputeReachArrival(1).Completed());
  print::PrintArrivalTimeUniformVelocityReport(target);
  // The numbers printed on a row from its length on, left to right.
  const auto row = [this](const std::string& length) {
    std::vector<std::pair<double, double>> cells;
    const auto ops = target.OpsOfKind(0, pagemodel::OpKind::Text);
    for (const auto* head : ops) {
      if (vb::Trim(head->text) != length) continue;
      for (const auto* op : ops)
        if (std::fabs(op->points[0].y - head->points[0].y) < 0.1 && op->points[0].x >= head->points[0].x)
          cells.push_back({op->points[0].x, std::stod(op->text)});
      break;
    }
    std::sort(cells.begin(), cells.end());
    std::vector<double> numbers;
    for (const auto& c : cells) numbers.push_back(c.second);
    return numbers;
  };
  const std::vector<double> one = row("2050.000"), two = row("1000.125");
  ASSERT_EQ(one.size(), 3u);
  ASSERT_EQ(two.size(), 3u);
  for (const auto& r : {one, two}) EXPECT_NEAR(r[0] / (60 * r[1]), r[2], 0.05 + 1e-9);
  EXPECT_TRUE(HasPart("0.6665"));
  EXPECT_FALSE(HasPart("0.67"));
  EXPECT_EQ(one[2], 51.3);
  EXPECT_TRUE(HasPart("3050.125"));
  EXPECT_NEAR(one[0] + two[0], 3050.125, 1e-9);
}

// Areas and coefficients finer than the Kadoya sheet's masks: the printed CA1, CA2, F1 and F2 give
// the printed F (F1 0.6665 was printed 0.667, whose F is 0.614 beside the 0.613 printed), each
// round's re is F×r from the page, and the sheet's derivations multiply out.
TEST_F(ArrivalTimeReportTest, KadoyaSheetGivesFFromItsPrintedAreasAndCoefficients) {
  // the number after a label in the sheet's texts
  const auto NumberAfter = [this](const std::string& label) {
    for (const std::string& text : Texts()) {
      const size_t at = text.find(label);
      if (at != std::string::npos) return std::stod(text.substr(at + label.size()));
    }
    ADD_FAILURE() << label;
    return 0.0;
  };
  arrivaltest::KadoyaExample(0, 1);
  ArrivalKadoyaDevelopedArea = 9.0005;
  ArrivalKadoyaUndevelopedArea = 0.9995;
  ArrivalKadoyaCoefDeveloped = 0.6665f;
  ArrivalKadoyaCoefUndeveloped = 0.1355f;
  ASSERT_EQ(calc::KadoyaIterate(), calc::KadoyaEnd::Converged);
  ArrivalResultCurrent = 1;
  print::PrintArrivalTimeKadoyaReport(target);
  const double ca1 = NumberAfter("開発流域CA1="), ca2 = NumberAfter("非開発流域CA2=");
  const double f1 = NumberAfter("開発流域 F1="), f2 = NumberAfter("非開発流域 F2=");
  const double f = NumberAfter("流出係数  F=");
  EXPECT_NEAR((ca1 * f1 + ca2 * f2) / (ca1 + ca2), f, 0.0005 + 1e-9);
  EXPECT_NEAR(NumberAfter("流域面積 CA="), ca1 + ca2, 1e-9);
  for (int i = 1; i <= ArrivalKadoyaRound; ++i) {
    const double r = std::stod(PrintTableCells(i + 2, 1)), re = std::stod(PrintTableCells(i + 2, 2));
    EXPECT_NEAR(f * r, re, 0.005 + f * 0.005 + 1e-9) << i;  // r is a computed figure, rounded
  }
  reporttest::ExpectDerivationsMultiplyOut(target, 0);
}

TEST_F(ArrivalTimeReportTest, FiftyReachesToPdf) {
  Reaches(3, 50, 1000, 10, 1, 10);
  reporttest::SaveChapterForReview("arrival_rziha_50", [](pagemodel::PrintTarget& t) { print::PrintArrivalTimeRzihaReport(t); });
}

// The sheet drawn with the real font metrics on A4 in the orientation, saved for review.
void SaveSheet(const std::string& stem, vb::Integer orientation, void (*report)(print::ReportTarget&)) {
  pagemodel::DocumentTarget t(printer::QtFontMetrics::Instance());
  PrintTarget = &t;
  PrintFontScale = 0.926f;
  PrintPenWidth = 0.1f;
  PrintOrientation = orientation;
  SetPrintPageFrame(orientation);
  t.SetPaperSize(9);
  t.SetOrientation(orientation == 2 ? pagemodel::PageOrientation::Landscape : pagemodel::PageOrientation::Portrait);
  t.StartDoc();
  DimensionPageTable(53);
  report(t);
  t.EndDoc();
  PrintTarget = nullptr;
  EXPECT_GE(t.PageCount(), 1);
  printer::SaveReviewPngs(t.Doc(), stem);
}

TEST_F(ArrivalTimeReportTest, SheetsForReview) {
  for (vb::Integer orientation : {1, 2}) {
    const std::string suffix = orientation == 1 ? "" : "_landscape";
    Reaches(1, 40, 300, 1.5, 0, 10);
    SaveSheet("arrival_uniform" + suffix, orientation, print::PrintArrivalTimeUniformVelocityReport);
    Reaches(2, 12, 800, 6, 0, 10);
    SaveSheet("arrival_kraven" + suffix, orientation, print::PrintArrivalTimeKravenReport);
    Reaches(3, 12, 1000, 10, 1, 10);
    SaveSheet("arrival_rziha" + suffix, orientation, print::PrintArrivalTimeRzihaReport);
  }
}

}  // namespace
