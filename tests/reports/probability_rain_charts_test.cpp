// The probability-rainfall report's formula table by return period, its intensity-duration curves
// and the exceedance chart page, through the recording target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/probability_rain_charts.h"
#include "print/report_chapters.h"
#include "print/report_dispatcher.h"
#include "model/project_state.h"
#include "probability_rain_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;
using pagemodel::DrawOp;
using pagemodel::OpKind;

calc::ProbRainResult& Result() { return calc::RainProbLastResult; }

// Return periods in the order of the report's index (500 years first).
float PeriodAt(int i) { return calc::kRainProbReturnPeriods[static_cast<size_t>(i - 1)]; }

void SelectPeriods(const std::vector<float>& periods) {
  RainProbSelectedPeriodCount = 0;
  for (int i = 1; i <= 25; ++i) {
    const bool on = std::find(periods.begin(), periods.end(), PeriodAt(i)) != periods.end();
    RainProbPeriodSelected(i) = on ? 1.0f : 0.0f;
    RainProbSelectedPeriodCount += on;
  }
}

std::vector<float> AllPeriods() { return {calc::kRainProbReturnPeriods.begin(), calc::kRainProbReturnPeriods.end()}; }

class ProbabilityRainChartsTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    PrintSectionNumber = 8;
    PrintLastPartNo = 9;
    FormulaBDigits = 1;
    DeriveFormulaBFormat();
    RainProbShowFormula = 1;
    SetProbabilityChartColourStyles();
    reporttest::ComputeProbabilityRainRecord(7, 30);
    RainProbAnnualMaxAdjust = 2;
    SelectPeriods(AllPeriods());
  }
  void Landscape() {
    PrintOrientation = 2;
    SetPrintPageFrame(2);
    target.SetOrientation(pagemodel::PageOrientation::Landscape);
    target.StartDoc();
  }
  void TearDown() override {
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    ChapterTest::TearDown();
  }
  // The numerator of period i's formula in the table.
  pagemodel::TextHit Numerator(int i) const {
    const auto hits = target.FindText(vb::Format(Result().chosenA[static_cast<size_t>(i - 1)], "#####0.000"));
    EXPECT_FALSE(hits.empty()) << PeriodAt(i);
    return hits.empty() ? pagemodel::TextHit{} : hits[0];
  }
  std::vector<const DrawOp*> Lines(int page = 0) const { return target.OpsOfKind(page, OpKind::Line); }
};

int IndexOf(float period) {
  for (int i = 1; i <= 25; ++i)
    if (PeriodAt(i) == period) return i;
  return 0;
}

// ---- formula table by return period ----

TEST_F(ProbabilityRainChartsTest, TableOfAllPeriodsRunsUpColumnByColumn) {
  print::PrintIntensityFormulaTableByReturnPeriod(target);
  EXPECT_TRUE(Has("8.確率ごとの降雨強度式（" + Result().formulaName + "）一覧表 (t:分)"));
  const std::vector<std::vector<float>> columns = {
      {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 15, 20}, {25, 30, 40, 50, 60, 80}, {100, 150, 200, 250, 300, 400}, {500}};
  double lastRowY = -1;
  for (int row = 0; row < 6; ++row) {
    double rowY = -1, lastX = -1;
    for (const auto& column : columns) {
      if (row >= static_cast<int>(column.size())) continue;
      const auto hit = Numerator(IndexOf(column[static_cast<size_t>(row)]));
      if (rowY < 0) rowY = hit.y;
      EXPECT_NEAR(hit.y, rowY, 1e-6) << column[static_cast<size_t>(row)];
      EXPECT_GT(hit.x, lastX) << column[static_cast<size_t>(row)];
      lastX = hit.x;
    }
    EXPECT_NEAR(rowY - lastRowY, row == 0 ? rowY - lastRowY : 20.0, 1e-3);  // four lines a row
    lastRowY = rowY;
  }
  // The method chosen for each period is named above its formula.
  EXPECT_FALSE(target.FindTextContaining(RainProbMethodShortNames(1)).empty() &&
               target.FindTextContaining(RainProbMethodShortNames(2)).empty());
  EXPECT_EQ(target.PageCount(), 2);  // part 9 follows
  reporttest::ExpectInsidePages(target);
}

// Two-sided Iwai alone on a record it cannot hold: every period says so, none prints a formula.
TEST_F(ProbabilityRainChartsTest, TableOfAMethodThatDoesNotApplyHasNoFormulas) {
  reporttest::ComputeTwoSidedUnfitRecord(6);
  SelectPeriods(AllPeriods());
  print::PrintIntensityFormulaTableByReturnPeriod(target);
  EXPECT_EQ(target.FindText("適用外").size(), 25u);
  EXPECT_TRUE(target.FindTextContaining("0.000").empty());
  reporttest::ExpectInsidePages(target);
}

TEST_F(ProbabilityRainChartsTest, TableCharacterHeightFollowsCountOrientationAndBDigits) {
  struct Case {
    int count, orientation, bDigits;
    float mm;
  } cases[] = {{25, 1, 1, 2.8f}, {25, 1, 2, 2.5f}, {19, 1, 1, 3.0f}, {24, 1, 2, 3.0f},
               {18, 1, 1, 4.0f}, {25, 2, 1, 4.0f}, {3, 2, 2, 4.0f}};
  for (const Case& c : cases) {
    target.StartDoc();
    if (c.orientation == 2) Landscape();
    FormulaBDigits = static_cast<vb::Integer>(c.bDigits);
    DeriveFormulaBFormat();
    SelectPeriods(std::vector<float>(calc::kRainProbReturnPeriods.end() - c.count, calc::kRainProbReturnPeriods.end()));
    print::PrintIntensityFormulaTableByReturnPeriod(target);
    const auto one = Numerator(25);  // the 1-year formula is always there
    ASSERT_NE(one.op, nullptr);
    EXPECT_NEAR(one.op->font.sizePt, print::MmToPrintFontSize(c.mm), 1e-3) << c.count << " " << c.orientation;
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    target.SetOrientation(pagemodel::PageOrientation::Portrait);
  }
}

// The formula after 1/T starts one character height further right for a one-digit T, half of one
// for two digits, none for three, measured between the two fraction bars.
TEST_F(ProbabilityRainChartsTest, FormulasLineUpWhateverTheDigitsOfT) {
  SelectPeriods({1, 10, 100});
  print::PrintIntensityFormulaTableByReturnPeriod(target);
  const float f = 4.0f;
  std::map<double, std::vector<std::pair<double, double>>> barsByRow;
  for (const DrawOp* op : Lines())
    if (op->points[0].y == op->points[1].y) barsByRow[op->points[0].y].push_back({op->points[0].x, op->points[1].x});
  ASSERT_EQ(barsByRow.size(), 3u);  // one item a row: 1, 10, 100 from the top
  std::vector<double> gaps;
  for (auto& [y, bars] : barsByRow) {
    ASSERT_EQ(bars.size(), 2u);
    std::sort(bars.begin(), bars.end());
    gaps.push_back(bars[1].first - bars[0].second);
  }
  EXPECT_NEAR(gaps[0] - gaps[2], f, 1e-3);
  EXPECT_NEAR(gaps[1] - gaps[2], f / 2, 1e-3);
}

TEST_F(ProbabilityRainChartsTest, TableWithFewPeriodsAndItsPageEnd) {
  SelectPeriods({2, 50});
  RainProbShowFormula = 2;
  PrintLastPartNo = 8;
  print::PrintIntensityFormulaTableByReturnPeriod(target);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(target.FindText(RainProbMethodShortNames(i)).empty());
  // A single column, largest T at the bottom.
  EXPECT_GT(Numerator(IndexOf(50)).y, Numerator(IndexOf(2)).y);
  EXPECT_NEAR(Numerator(IndexOf(50)).x, Numerator(IndexOf(2)).x, 0.5);
  EXPECT_EQ(target.PageCount(), 1);  // the report's last part leaves no new page

  target.StartDoc();
  SelectPeriods({});
  print::PrintIntensityFormulaTableByReturnPeriod(target);
  EXPECT_TRUE(Ops().empty());
  EXPECT_EQ(target.PageCount(), 1);
}

TEST_F(ProbabilityRainChartsTest, TableDenominatorsOfEachFormulaType) {
  SelectPeriods({10});
  const int i = IndexOf(10);
  auto& r = Result();
  r.chosenB[static_cast<size_t>(i - 1)] = -12.3f;
  const std::string exponent = r.exponentByPeriod[static_cast<size_t>(r.chosenMethod[static_cast<size_t>(i - 1)] - 1)]
                                                 [static_cast<size_t>(i - 1)];
  struct Case {
    int kind;
    std::string raisedOrTail;
  } cases[] = {{1, " -12.300"}, {2, " -12.300"}, {4, " t -12.300"}};
  for (const Case& c : cases) {
    target.StartDoc();
    RainProbFormulaKind = static_cast<vb::Integer>(c.kind);
    print::PrintIntensityFormulaTableByReturnPeriod(target);
    EXPECT_TRUE(HasPart(c.raisedOrTail)) << c.kind << "\n" << target.Log();
    EXPECT_TRUE(target.FindTextContaining("+-").empty());
  }
  target.StartDoc();
  RainProbFormulaKind = 1;
  print::PrintIntensityFormulaTableByReturnPeriod(target);
  EXPECT_TRUE(HasPart(exponent)) << exponent;
}

// The exponent of t stands raised over its own blanks, clear of the constant after it and of the
// next column's 1/T, for every fraction and decimal exponent and for the square root, at the table's
// smallest size (25 periods): the page sweep on the printer's own metrics.
TEST_F(ProbabilityRainChartsTest, RaisedExponentsStandClearOfTheirNeighboursForReview) {
  auto& r = Result();
  const std::vector<std::string> texts = {"1.0", "4/5", "3/4", "2/3", "3/5", "1/2", "2/5", "1/3", "1/4", "1/5", "0.75"};
  for (int i = 1; i <= 25; ++i) {
    const auto k = static_cast<size_t>(i - 1);
    r.chosenB[k] = i % 2 == 0 ? 3.453f : -0.206f;
    if (r.chosenMethod[k] >= 1) r.exponentByPeriod[static_cast<size_t>(r.chosenMethod[k] - 1)][k] = texts[k % texts.size()];
  }
  for (int kind : {1, 2}) {
    RainProbFormulaKind = static_cast<vb::Integer>(kind);
    PrintLastPartNo = 8;
    reporttest::SaveChapterForReview("probability_rain_exponents_" + std::to_string(kind),
                                     [](pagemodel::PrintTarget& t) { print::PrintIntensityFormulaTableByReturnPeriod(t); });
  }
  RainProbFormulaKind = 1;
}

// ---- intensity-duration curves ----

TEST_F(ProbabilityRainChartsTest, CurvesOfTheSelectedPeriodsWithTheirLabels) {
  SelectPeriods({2, 10, 100});
  print::ReportCaption caption{"unchanged"};
  print::PrintIntensityDurationCurves(target, caption, caption, caption);
  EXPECT_EQ(caption.caption, "unchanged");
  // Labels "(T)" in the first column, 10 mm apart.
  const auto l2 = target.OnlyText("(  2)"), l10 = target.OnlyText("( 10)"), l100 = target.OnlyText("(100)");
  EXPECT_NEAR(l10.y - l100.y, 10, 1e-3);  // index order: 100 years first
  EXPECT_NEAR(l2.y - l10.y, 10, 1e-3);
  EXPECT_TRUE(target.FindText("(  1)").empty());
  const vb::Single bottom = PrintGraphBottom(1), top = PrintGraphTop(1);
  int curveSegments = 0;
  for (const DrawOp* op : Lines()) {
    if (op->pen.colour != pagemodel::Colour::Qb(9)) continue;
    ++curveSegments;
    for (const auto& p : op->points) {
      EXPECT_LE(p.y, bottom + 1e-3);
      EXPECT_GE(p.y, top - 1e-3);
    }
  }
  EXPECT_GT(curveSegments, 3 * 100);
  for (const char* tick : {"   0", "1400", " 50", "300"}) EXPECT_TRUE(Has(tick)) << tick;
  EXPECT_TRUE(Has("降雨継続時間(t:分)"));
  EXPECT_EQ(target.PageCount(), 1);  // part 9 ends the report
  reporttest::ExpectInsidePages(target);
}

// Intensities above 300 mm/hr or below 0 never reach the graph: the curve starts with its first
// segment whose two ends are in range and stops before a negative value.
TEST_F(ProbabilityRainChartsTest, CurvePointsOutsideZeroTo300AreNotDrawn) {
  SelectPeriods({5});
  const int i = IndexOf(5);
  auto& row = Result().curveTable[static_cast<size_t>(i - 1)];
  for (int t = 1; t <= 1440; ++t) row[static_cast<size_t>(t - 1)] = "100";
  for (int t : {1, 11, 21}) row[static_cast<size_t>(t - 1)] = "450";
  row[800] = "-5";  // t = 801
  print::ReportCaption caption;
  print::PrintIntensityDurationCurves(target, caption, caption, caption);
  std::vector<const DrawOp*> segments;
  for (const DrawOp* op : Lines())
    if (op->pen.colour == pagemodel::Colour::Qb(9)) segments.push_back(op);
  // t = 1..1431 in steps of 10: 143 segments; 3 leave from or reach 450, 2 touch -5.
  EXPECT_EQ(segments.size(), 143u - 3u - 2u);
  const double x0 = PrintGraphLeft(1), sx = 140.0 / 1440;
  EXPECT_NEAR(segments.front()->points[0].x, x0 + 31 * sx, 1e-3);
  for (const DrawOp* op : segments) EXPECT_NEAR(op->points[1].y, PrintGraphBottom(1) - 100 * 115.0 / 300, 1e-3);
}

TEST_F(ProbabilityRainChartsTest, CurveLabelsInThreeColumnsInLandscape) {
  Landscape();
  print::ReportCaption caption;
  print::PrintIntensityDurationCurves(target, caption, caption, caption);
  const auto first = target.OnlyText("(500)"), ninth = target.OnlyText("( 60)"), seventeenth = target.OnlyText("(  9)");
  EXPECT_NEAR(ninth.y, first.y, 1e-3);
  EXPECT_NEAR(seventeenth.y, first.y, 1e-3);
  EXPECT_NEAR(ninth.x - first.x, 50, 1e-3);
  EXPECT_NEAR(seventeenth.x - ninth.x, 50, 1e-3);
  EXPECT_NEAR(target.OnlyText("(  1)").y - seventeenth.y, 80, 1e-3);  // the 25th label, ninth in its column
  reporttest::ExpectInsidePages(target);
}

// The time axis is in the record's unit and spans its durations: minutes to 1440 with a tick every
// 100, hours to 24 (a tick every 2) or to the days its longest duration reaches; the curves run
// from t = 1 to the end of the axis, in ten-minute or one-hour steps.
TEST_F(ProbabilityRainChartsTest, TimeAxisFollowsTheRecordsUnit) {
  struct Case {
    int unitKind, durations;
    double span, lastCurveT;
    std::vector<std::string> labels;
    const char* caption;
  } cases[] = {
      {1, 7, 1440, 1431, {"   0", " 100", " 500", "1000", "1400"}, "降雨継続時間(t:分)"},
      {2, 6, 24, 24, {" 0", " 2", "12", "24"}, "降雨継続時間(t:時間)"},
      {2, 8, 72, 72, {" 0", " 6", "36", "72"}, "降雨継続時間(t:時間)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    reporttest::ComputeProbabilityRainRecord(c.durations, 30, 1, c.unitKind);
    SelectPeriods(AllPeriods());
    pagemodel::RecordingTarget page;
    PrintTarget = &page;
    page.StartDoc();
    print::ReportCaption caption;
    print::PrintIntensityDurationCurves(page, caption, caption, caption);
    PrintTarget = &target;
    const double left = PrintGraphLeft(1), bottom = PrintGraphBottom(1), w = PrintGraphRight(1) - left;
    const auto x = [&](double t) { return left + w * t / c.span; };
    EXPECT_FALSE(page.FindText(c.caption).empty());
    // Ticks every twelfth (minutes: every 100) of the span, the last one on or before its end.
    std::vector<double> ticks;
    for (const DrawOp* op : page.OpsOfKind(0, OpKind::Line))
      if (op->points[0].x == op->points[1].x && std::fabs(op->points[0].y - bottom) < 1e-3 &&
          std::fabs(op->points[1].y - bottom - 2) < 1e-3)
        ticks.push_back(op->points[0].x);
    ASSERT_FALSE(ticks.empty());
    const double step = c.unitKind == 1 ? 100 : c.span / 12;
    EXPECT_EQ(ticks.size(), c.unitKind == 1 ? 15u : 13u);
    for (size_t j = 0; j < ticks.size(); ++j) EXPECT_NEAR(ticks[j], x(step * static_cast<double>(j)), 1e-3) << j;
    for (const std::string& label : c.labels) {
      const auto hits = page.FindText(label);
      ASSERT_EQ(hits.size(), 1u) << label;
      const double t = std::stod(label);
      EXPECT_NEAR(hits[0].x, x(t) - (c.unitKind == 1 ? 4.5 : 2.5), 1e-3) << label;
    }
    if (c.unitKind == 2) EXPECT_TRUE(page.FindText("1400").empty());
    // The curves cover the axis: from t = 1 to its end, every point on the paper.
    double first = 1e9, last = -1e9;
    for (const DrawOp* op : page.OpsOfKind(0, OpKind::Line)) {
      if (op->pen.colour != pagemodel::Colour::Qb(9)) continue;
      first = std::min(first, op->points[0].x);
      last = std::max(last, op->points[1].x);
    }
    EXPECT_NEAR(first, x(1), 1e-3);
    EXPECT_NEAR(last, x(c.lastCurveT), 1e-3);
  }
}

// ---- exceedance probability chart ----

class ExceedanceChartTest : public ProbabilityRainChartsTest {
 protected:
  void Chart(int d = 2) {
    RainProbCurrentDuration = static_cast<vb::Integer>(d);
    ReportLoopIndex = static_cast<vb::Integer>(d);
    print::PrintExceedanceProbabilityChart(target);
  }
  double Top() const { return PrintTopY + 5; }
  double Ky() const { return 130 / (350 - 19.4); }
  double Y(double v) const { return Top() + (v - 19.4) * Ky(); }
  // The method's segments in drawing order, without dots and legend lines.
  std::vector<const DrawOp*> LinesIn(const pagemodel::Colour& c) const {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : Lines()) {
      const bool legend = op->points[0].y == op->points[1].y && std::fabs(op->points[1].x - op->points[0].x - 12) < 1e-4;
      if (op->pen.colour == c && !(op->points[0] == op->points[1]) && !legend) out.push_back(op);
    }
    return out;
  }
};

TEST_F(ExceedanceChartTest, PaperCoordinates) {
  EXPECT_NEAR(print::ExceedancePaperV(0), 195.5, 1e-9);
  EXPECT_NEAR(print::ExceedancePaperV(2.32), 79.5, 1e-9);
  EXPECT_NEAR(print::ExceedancePaperV(-3.09), 350, 1e-9);
  EXPECT_NEAR(print::ExceedancePaperU(1), 150, 1e-9);
  EXPECT_NEAR(print::ExceedancePaperU(1000), 510, 1e-9);
}

TEST_F(ExceedanceChartTest, SixteenGridTicksAndTheRainfallAxis) {
  Chart();
  EXPECT_TRUE(Has("超過確率図(20分)"));
  const double left = PrintLeftX + 30, right = left + 120;
  std::vector<double> grid;
  for (const DrawOp* op : Lines())
    if (op->points[0].y == op->points[1].y && std::fabs(op->points[0].x - left) < 1e-3 &&
        std::fabs(op->points[1].x - right) < 1e-3)
      grid.push_back(op->points[0].y);
  ASSERT_EQ(grid.size(), 16u);
  EXPECT_NEAR(grid.front(), Top(), 1e-3);       // 10000 years
  EXPECT_NEAR(grid.back(), Top() + 130, 1e-3);  // 0.1 %
  EXPECT_TRUE(std::find_if(grid.begin(), grid.end(), [&](double y) { return std::fabs(y - Y(195.5)) < 1e-3; }) !=
              grid.end());
  for (const char* t : {"10000", "1000", "100", "20", "3.3", "1.7", "1.01", "1.001", "99.99", "50", ".1"})
    EXPECT_TRUE(Has(t)) << t;
  EXPECT_FALSE(Has("99.8")) << "the 500-year tick carries no label";
  for (const char* x : {"1", "5", "70", "300", "1000", "X(mm)", "F(%)は､ﾄｰﾏｽ分布"}) EXPECT_TRUE(Has(x)) << x;
  reporttest::ExpectInsidePages(target);
}

TEST_F(ExceedanceChartTest, OneLegendRowPerMethodDrawn) {
  const char* legends[] = {"ﾄｰﾏｽ", "ｶﾞﾝﾍﾞﾙ", "対数正規", "岩井(片側)", "岩井(両側)"};
  for (int method = 1; method <= 6; ++method) {
    reporttest::ComputeProbabilityRainRecord(3, 30, method);
    target.StartDoc();
    Chart();
    int rows = 0;
    for (int m = 1; m <= 5; ++m) {
      const auto hits = target.FindText(legends[m - 1]);
      const bool expected = method == 1 || method - 1 == m;
      EXPECT_EQ(hits.size(), expected ? 1u : 0u) << method << " " << legends[m - 1];
      rows += static_cast<int>(hits.size());
      if (!hits.empty()) {
        EXPECT_EQ(hits[0].op->textColour, pagemodel::Colour::Qb(static_cast<int>(RainProbLineColour(m))));
      }
    }
    EXPECT_EQ(rows, method == 1 ? 5 : 1);
  }
}

TEST_F(ExceedanceChartTest, GumbelSamplesOfNoRainfallAreSkipped) {
  reporttest::ComputeProbabilityRainRecord(3, 30, 3);
  auto& r = Result();
  // Location and scale so that the return periods up to 5 years give no rainfall.
  const float y5 = r.gumbelVariate[20];
  r.gumbelScale[1] = 10;
  r.gumbelLocation[1] = -10 * y5;
  Chart();
  const auto segments = LinesIn(pagemodel::Colour::Qb(10));
  // The standard ticks 500 ... 6 years have rainfall: 20 samples, 19 segments, joined end to end.
  ASSERT_EQ(segments.size(), 19u);
  for (size_t k = 1; k < segments.size(); ++k) EXPECT_EQ(segments[k]->points[0], segments[k - 1]->points[1]);
  EXPECT_NEAR(segments.back()->points[1].y, Y(145.5), 1e-3);  // the 6-year tick
}

// Iwai lines: the start sample is the method's 1-year rainfall and the end sample its 500-year
// rainfall, each at the deviate of its own non-exceedance probability.
TEST_F(ExceedanceChartTest, IwaiLinesRunThroughTheirOwnProbabilityRainfall) {
  struct Case {
    int method, adjust;
    double startV;  // paper v of the 1-year rainfall
  } cases[] = {{5, 2, print::ExceedancePaperV(-2.0 * std::sqrt(2.0))},  // xi = -2: below the median, on the paper
               {6, 2, print::ExceedancePaperV(-2.0 * std::sqrt(2.0))},
               {5, 1, 350},  // used as 2 years: the median, adjusted down to T' = 1, the bottom edge
               {6, 1, 350}};
  for (const Case& c : cases) {
    reporttest::ComputeProbabilityRainRecord(3, 30, c.method);
    RainProbAnnualMaxAdjust = static_cast<vb::Integer>(c.adjust);
    target.StartDoc();
    Chart();
    const auto segments = LinesIn(pagemodel::Colour::Qb(c.method == 5 ? 12 : 13));
    ASSERT_GE(segments.size(), 3u) << c.method;
    EXPECT_NEAR(segments.front()->points[0].y, Y(c.startV), 0.3) << c.method << " " << c.adjust;
    EXPECT_NEAR(segments.back()->points[1].y, Y(print::ExceedancePaperV(2.8782)), 0.3) << c.method << " " << c.adjust;
    // The line rises from left to right.
    for (const DrawOp* op : segments) EXPECT_LE(op->points[1].y, op->points[0].y + 1e-3);
  }
}

TEST_F(ExceedanceChartTest, AnnualMaximaBelowTheLowestMethodOrOfNoRainfallAreNotPlotted) {
  auto& maxima = Result().sortedRainfall[1];
  std::vector<float> lowest;
  for (int m = 0; m < 5; ++m) lowest.push_back(Result().rainfall[static_cast<size_t>(m)][1][24]);
  const float threshold = *std::min_element(lowest.begin(), lowest.end());
  maxima[29] = 0.9f * threshold;
  size_t expected = 0;
  for (float x : maxima) expected += x >= threshold;
  ASSERT_LT(expected, maxima.size());
  Chart();
  EXPECT_EQ(target.OpsOfKind(0, OpKind::Circle).size(), expected);

  // A Gumbel 1-year rainfall below 0 lets every maximum pass, but a maximum of 0 or less has no
  // place on the logarithmic axis.
  target.StartDoc();
  Result().rainfall[1][1][24] = -5;
  maxima[29] = 0;
  maxima[28] = -3;
  Chart();
  const auto dots = target.OpsOfKind(0, OpKind::Circle);
  EXPECT_EQ(dots.size(), maxima.size() - 2);
  for (const DrawOp* op : dots) {
    EXPECT_NEAR(op->radius, 0.3, 1e-3);
    EXPECT_EQ(op->brush.colour, pagemodel::Colour::Qb(12));
  }
  reporttest::ExpectInsidePages(target);
}

TEST_F(ExceedanceChartTest, A500YearRainfallBeyondTheAxisEndsAtTheLastAxisValue) {
  reporttest::ComputeProbabilityRainRecord(3, 30, 2);
  for (auto& row : Result().rainfall[0]) row[0] = 1500;
  Chart();
  const auto segments = LinesIn(pagemodel::Colour::Qb(0));
  ASSERT_FALSE(segments.empty());
  double rightmost = 0;
  for (const DrawOp* op : segments) rightmost = std::max(rightmost, op->points[1].x);
  EXPECT_NEAR(rightmost, PrintLeftX + 30 + 120, 1e-3);  // 1000 mm
}

// A line whose last axis value lies beyond the 10000-year line, or whose first lies below the
// 0.1 % line, is cut at the paper's edge.
TEST_F(ExceedanceChartTest, MethodLinesStayOnThePaper) {
  const double left = PrintLeftX + 30, right = left + 120, top = Top(), bottom = Top() + 130;
  bool reachesTop = false;
  for (int d = 1; d <= 7; ++d) {
    target.StartDoc();
    Chart(d);
    for (int m = 2; m <= 5; ++m) {  // the plotting line is as black as the grid
      for (const DrawOp* op : LinesIn(pagemodel::Colour::Qb(static_cast<int>(RainProbLineColour(m))))) {
        for (const auto& p : op->points) {
          ASSERT_GE(p.x, left - 1e-3);
          ASSERT_LE(p.x, right + 1e-3);
          ASSERT_GE(p.y, top - 1e-3) << d << " " << m;
          ASSERT_LE(p.y, bottom + 1e-3) << d << " " << m;
          reachesTop |= std::fabs(p.y - top) < 1e-3;
        }
      }
    }
  }
  EXPECT_TRUE(reachesTop);
}

TEST_F(ExceedanceChartTest, LandscapeAndMonochrome) {
  Landscape();
  SetProbabilityChartMonochromeStyles();
  Chart();
  for (const DrawOp& op : Ops()) {
    if (op.kind == OpKind::Text) {
      EXPECT_EQ(op.textColour, pagemodel::Colour::Qb(0)) << op.text;
    } else if (op.kind == OpKind::Line) {
      EXPECT_EQ(op.pen.colour, pagemodel::Colour::Qb(0));
    }
  }
  // The legend beside the paper, right of its right edge.
  EXPECT_GT(target.OnlyText("岩井(両側)").x, PrintLeftX + 30 + 150);
  reporttest::ExpectInsidePages(target);
}

// ---- the whole report, for review ----

void DrawWholeReport(pagemodel::PrintTarget& t) {
  print::ReportCaption caption;
  CalcGroupKind = 9;
  print::PrintSelectedCalculationReport(t, caption, 0);
}

TEST(ProbabilityRainChartsReview, Pages) {
  for (int colour = 1; colour <= 2; ++colour) {
    reporttest::ComputeProbabilityRainRecord(7, 30);
    SelectPeriods(AllPeriods());
    RainProbShowFormula = 1;
    if (colour == 1)
      SetProbabilityChartColourStyles();
    else
      SetProbabilityChartMonochromeStyles();
    model::PrintOrientation = 1;
    const std::string stem = colour == 1 ? "ProbabilityRainReport" : "ProbabilityRainReport_mono";
    reporttest::SaveChapterForReview(stem, DrawWholeReport);
    reporttest::SaveLandscapeChapterForReview(stem, DrawWholeReport);
  }
  // A record in hours: its curves over 1-24 h.
  reporttest::ComputeProbabilityRainRecord(6, 30, 1, 2);
  SelectPeriods(AllPeriods());
  SetProbabilityChartColourStyles();
  reporttest::SaveChapterForReview("ProbabilityRainReport_hours", DrawWholeReport);
  model::PrintOrientation = 1;
}

}  // namespace
