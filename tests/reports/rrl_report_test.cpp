// The design report of a pond whose runoff is computed by the modified RRL method, TARVO1's pond
// and TARVO2's lateral pond whose river takes that runoff: each fixture read, given a catchment of
// every kind of block part, computed as the main window computes it and printed through the report
// dispatcher. Its conditions chapter shows the blocks, bands and storage–runoff table as entered,
// never a catchment of none or zero areas, and its hydrograph chapter the rain and the computed
// inflow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/lateral_run_support.h"
#include "engine/routing.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"
#include "print/report_dispatcher.h"

namespace {

using namespace model;

struct Chapter {
  std::vector<std::string> texts;  // blanks trimmed, in drawing order
  bool Has(std::string_view t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
  bool HasPart(std::string_view t) const {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& s) { return s.find(t) != std::string::npos; });
  }
  // The index of the first text that is t, or -1.
  long At(std::string_view t) const {
    const auto it = std::find(texts.begin(), texts.end(), t);
    return it == texts.end() ? -1 : it - texts.begin();
  }
};

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string Figure(double v, const char* mask) { return Trim(FormatNumberPadded(v, mask)); }

class RrlReportTest : public enginetest::LateralRunFixture {
 protected:
  struct Mark {
    std::string name;
    int page;
    size_t op;
  };

  // The settings this test sets or its files bring, given back to the tests after it.
  std::vector<std::function<void()>> restore_;
  template <typename T>
  void Keep(T& v) {
    restore_.push_back([&v, was = v] { v = was; });
  }
  void SetUp() override {
    Keep(InflowFormula), Keep(IntensityStandard), Keep(DesignMode), Keep(CalcGroupKind), Keep(CalcContext);
    Keep(GuidelineInfiltration), Keep(CircularOrifice), Keep(CurrentFacilityType), Keep(LevelPitchOption);
    Keep(CutOffMultiple), Keep(MieRainPatternUse), Keep(TimeStepMinutes), Keep(StorageTableOption);
    Keep(DischargeAccuracy), Keep(AreaAccuracy), Keep(DischargeRoundScale), Keep(DischargeFormat), Keep(AreaRoundScale);
    Keep(AreaFormat), Keep(AreaFormatWide), Keep(FormulaBRoundScale), Keep(FormulaBFormat), Keep(LevelFormat);
    Keep(VolumeRoundScale), Keep(RunoffRoundScale);
    Keep(PrintFontScale), Keep(PrintPenWidth), Keep(PrintOrientation), Keep(PrintRequested), Keep(PrintAllCases);
    Keep(PrintPitchMinutes), Keep(PrintChapterFlags), Keep(PrinterFontName), Keep(PrintInColor), Keep(PrinterFontIndex);
    Keep(PrintStartNumber), Keep(PrintFirstNumberedPage), Keep(PageNumberStyle), Keep(PageNumberPosition);
    Keep(AutoHydroOption), Keep(SaveAutoCalcResults), Keep(ReadingOldProjectPonds), Keep(RiverLevelConsidered);
    Keep(InputTitle), Keep(FujiOutletCriterion), Keep(MieFlowFormula);
    LateralRunFixture::SetUp();
  }
  void TearDown() override {
    print::ReportChapterObserver = nullptr;
    PrintTarget = nullptr;
    LateralRunFixture::TearDown();
    for (auto& r : restore_) r();
    if (PrintOrientation == 1 || PrintOrientation == 2) SetPrintPageFrame(PrintOrientation);
  }

  // The fixture read, given GiveRrlCatchment's block and computed; false when it did not compute.
  void Compute(const char* fixture, vb::Integer mode) {
    ASSERT_TRUE(ReadPond(fixture, mode, 10, 30)) << fixture;
    ASSERT_EQ(InflowFormula, 2) << fixture;
    if (mode == 1) PondChannelInflowMethod(1, 1) = 1;
    enginetest::GiveRrlCatchment();
    said_.clear();
    engine::RunModelCalculationFromMenu(1);
    ASSERT_EQ(DataErrorState, 0) << fixture << ": " << said_;
    ASSERT_GT(PondMaxInflow(1, 1), 0) << fixture;
  }

  // The report's conditions and hydrograph chapters, as the print menu prints them; the pages saved
  // for review under `stem`.
  void Print(const std::string& stem) {
    pagemodel::DocumentTarget target(printer::QtFontMetrics::Instance());
    PrintTarget = &target;
    PrintFontScale = 0.926f;
    PrintPenWidth = 0.1f;
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    target.SetPaperSize(9);
    PrintRequested = 1;
    PrintAllCases = 1;
    PrintPitchMinutes = 10;
    PrintChapterFlags.ReDim(10);
    for (int i = 1; i <= 10; ++i) PrintChapterFlags(i) = i == 2 || i == 4 ? 1 : 2;
    CurrentStage = CurrentColumn = 1;
    CalcGroupKind = 1;
    std::vector<Mark> marks;
    print::ReportChapterObserver = [&](std::string_view name) {
      const int p = target.PageCount() - 1;
      marks.push_back({std::string(name), p, p >= 0 ? target.Doc().GetPage(p).ops.size() : 0});
    };
    target.StartDoc();
    print::ReportCaption caption;
    print::PrintSelectedCalculationReport(target, caption, 0, nullptr);
    target.EndDoc();
    print::ReportChapterObserver = nullptr;
    PrintTarget = nullptr;
    printer::SaveReviewPngs(target.Doc(), stem);
    for (size_t i = 0; i < marks.size(); ++i) {
      Chapter& chapter = chapters_[marks[i].name];
      const int last = i + 1 < marks.size() ? marks[i + 1].page : target.PageCount() - 1;
      for (int p = std::max(marks[i].page, 0); p <= last; ++p) {
        const auto& ops = target.Doc().GetPage(p).ops;
        const size_t from = p == marks[i].page ? marks[i].op : 0;
        const size_t to = i + 1 < marks.size() && p == marks[i + 1].page ? marks[i + 1].op : ops.size();
        for (size_t k = from; k < to && k < ops.size(); ++k)
          if (ops[k].kind == pagemodel::OpKind::Text && !ops[k].decoration) chapter.texts.push_back(Trim(ops[k].text));
      }
    }
  }

  // The conditions chapter: the blocks, bands and storage–runoff table as the fixture holds them.
  void CheckConditions(const std::string& what) {
    const Chapter& k = chapters_["PrintComprehensiveConditionsReport"];
    ASSERT_FALSE(k.texts.empty()) << what;
    const int s = 1, c = 1;
    // a pond with a catchment never says it has none, nor prints the rational table's zero totals
    EXPECT_FALSE(k.HasPart("流域なし")) << what;
    EXPECT_FALSE(k.HasPart("直接流出域計")) << what;
    EXPECT_TRUE(k.Has("(2)降雨条件")) << what;
    EXPECT_TRUE(k.Has("○流域の面積･損失量等(修正ＲＲＬ法)")) << what;
    // the block's row: class, land use, then its total area and each part's area and losses
    const long row = k.At("1-間接");
    ASSERT_GE(row, 0) << what;
    const std::vector<std::string> block = {Figure(3.75, "###0.000"), Figure(2.25, "###0.000"), Figure(1.5, "###0.000"),
                                            Figure(0.75, "###0.000"), Figure(2, "##0.00"),      Figure(1.5, "###0.000"),
                                            Figure(1, "###0.000"),    Figure(10, "##0.00"),     Figure(0.5, "###0.000"),
                                            Figure(5, "##0.00"),      Figure(5, "##0.00")};
    ASSERT_GE(static_cast<long>(k.texts.size()), row + 2 + static_cast<long>(block.size())) << what;
    for (size_t i = 0; i < block.size(); ++i) EXPECT_EQ(k.texts[row + 2 + i], block[i]) << what << ": the block's value " << i + 1;
    // the totals summed from the block, the areas only
    const long total = k.At("計");
    ASSERT_GT(total, row) << what;
    const std::vector<std::string> sums = {Figure(3.75, "###0.000"), Figure(2.25, "###0.000"), Figure(1.5, "###0.000"),
                                           Figure(0.75, "###0.000"), Figure(1.5, "###0.000"),  Figure(1, "###0.000"),
                                           Figure(0.5, "###0.000")};
    for (size_t i = 0; i < sums.size(); ++i) EXPECT_EQ(k.texts[total + 1 + i], sums[i]) << what << ": the total " << i + 1;
    // each band's end and area, and the bands' total the blocks' area
    EXPECT_TRUE(k.Has("○等到達時間帯面積")) << what;
    const long bands = std::lround(PondRrlIsochroneCount(s, c));
    ASSERT_GT(bands, 0) << what;
    const long first = k.At("t(分)");
    ASSERT_GE(first, 0) << what;
    double sum = 0;
    for (long i = 1; i <= bands; ++i) {
      const long at = first + 2 + 3 * (i - 1);
      ASSERT_LT(at + 2, static_cast<long>(k.texts.size())) << what;
      EXPECT_EQ(k.texts[at], std::to_string(i)) << what;
      EXPECT_EQ(k.texts[at + 1], Figure(PondRrlIsochroneTime(s, c, i), "###0.0")) << what << ": band " << i;
      EXPECT_EQ(k.texts[at + 2], Figure(PondRrlIsochroneArea(s, c, i), "###0.000")) << what << ": band " << i;
      sum += PondRrlIsochroneArea(s, c, i);
    }
    EXPECT_EQ(k.texts[first + 2 + 3 * bands], "計") << what;
    EXPECT_EQ(k.texts[first + 3 + 3 * bands], Figure(3.75, "###0.000")) << what;
    EXPECT_NEAR(sum, 3.75, 5e-4) << what;
    // K, N, S1max and the table they give with the S2 points: S1 = K·Q^N up to S1max, S = S1 + S2,
    // each entered S2 at its Q, rising with Q
    const double K = PondRrlStorageK(s, c), N = PondRrlStorageN(s, c), S1max = PondRrlFullPipeStorage(s, c);
    EXPECT_TRUE(k.HasPart("K=" + FormatNumberPadded(K, "##0.000"))) << what;
    EXPECT_TRUE(k.HasPart("N=" + FormatNumberPadded(N, "##0.000"))) << what;
    EXPECT_TRUE(k.HasPart("S1max=" + FormatNumberPadded(S1max, "##0.000"))) << what;
    const long head = k.At("流出高Q");
    ASSERT_GE(head, 0) << what;
    std::vector<double> cells;
    for (long i = head; i < static_cast<long>(k.texts.size()) && k.texts[i].rfind("○許容放流量", 0) != 0; ++i) {
      const std::string& t = k.texts[i];
      if (!t.empty() && t.find_first_not_of("0123456789.-") == std::string::npos) cells.push_back(std::stod(t));
    }
    ASSERT_EQ(cells.size() % 4, 0u) << what;
    const size_t rows = cells.size() / 4;
    ASSERT_GE(rows, 2u) << what;
    for (size_t j = 0; j < rows; ++j) {
      const double q = cells[4 * j], s1 = cells[4 * j + 1], s2 = cells[4 * j + 2], S = cells[4 * j + 3];
      EXPECT_NEAR(s1, std::min(K * std::pow(q, N), S1max), 0.0015) << what << ": row " << j + 1 << ", Q " << q;
      EXPECT_NEAR(S, s1 + s2, 0.0015) << what << ": row " << j + 1;
      if (j > 0) {
        EXPECT_GT(q, cells[4 * (j - 1)]) << what << ": row " << j + 1;
        EXPECT_GE(S, cells[4 * (j - 1) + 3]) << what << ": row " << j + 1;
      }
    }
    for (long i = 1; i <= std::lround(PondRrlS2RowCount(s, c)); ++i) {
      bool found = false;
      for (size_t j = 0; j < rows; ++j)
        if (std::fabs(cells[4 * j] - PondRrlS2TableQ(s, c, i)) < 5e-4) {
          found = true;
          EXPECT_NEAR(cells[4 * j + 2], PondRrlS2TableS2(s, c, i), 5e-4) << what << ": S2 at Q " << cells[4 * j];
        }
      EXPECT_TRUE(found) << what << ": the S2 point at Q " << PondRrlS2TableQ(s, c, i);
    }
    // the method's formulas under ④
    const long formula = k.At("④流入公式");
    ASSERT_GE(formula, 0) << what;
    EXPECT_EQ(k.texts[formula + 1], "修正ＲＲＬ法") << what;
  }

  // The hydrograph chapter: the rain of each step and the computed inflow with its peak.
  void CheckHydrographs(const std::string& what) {
    const Chapter& h = chapters_["PrintRainfallRunoffHydrographTable"];
    ASSERT_FALSE(h.texts.empty()) << what;
    const int s = 1, c = 1;
    EXPECT_FALSE(h.HasPart("流域なし")) << what;
    // the base table: at step n the rain of the step is n·rn − (n−1)·rn−1 held over Δt
    const double dr = engine::PondRainStepMinutes(s, c);
    ASSERT_GT(dr, 0) << what;
    // the storm's one formula, or the two merged into one, of the form a / (t^(n/m) + b) in minutes
    ASSERT_EQ(IntensityStandard, 0) << what;
    ASSERT_EQ(PondTiUnitFactor(s, c), 1) << what;
    const bool merged = PondIntensityFormulaCount(s, c) == 2;
    if (merged) ASSERT_EQ(PondMergeTwoFormulas(s, c), 1) << what;
    const struct {
      double a, b, n, m;
    } f = merged ? decltype(f){PondMergedFormulaA(s, c), PondMergedFormulaB(s, c), double(PondExponentNMerged(s, c)),
                                double(PondExponentMMerged(s, c))}
                 : decltype(f){PondFormula1A(s, c), PondFormula1B(s, c), double(PondExponentN1(s, c)), double(PondExponentM1(s, c))};
    const long first = h.At("R=     ･In");
    ASSERT_GE(first, 0) << what;
    double before = 0, depth = 0;
    long from = first;
    const int steps = static_cast<int>(std::floor(60 / dr * PondRainDurationHours(s, c) + 0.5));
    ASSERT_GT(steps, 0) << what;
    for (int n = 1; n <= steps; ++n) {
      // the hyetograph's formula r = a / (t^(n/m) + b) at t = n·Δt, independent of the report's
      const double r = std::floor(f.a / (std::pow(n * dr, f.n / f.m) + f.b) * 100000 + 0.5) / 100000;
      const double nr = std::floor(n * r * 1000 + 0.5) / 1000;
      const double R = std::floor(dr * (nr - before) / 60 * 1000 + 0.5) / 1000;
      before = nr;
      depth += R;
      const auto it = std::find(h.texts.begin() + from, h.texts.end(), Figure(nr, "####0.000"));
      ASSERT_NE(it, h.texts.end()) << what << ": step " << n << " n·r " << nr;
      const long at = it - h.texts.begin();
      ASSERT_LT(at + 2, static_cast<long>(h.texts.size())) << what;
      EXPECT_EQ(h.texts[at + 2], Figure(R, "####0.000")) << what << ": the rain of step " << n;
      from = at + 3;
    }
    // the steps' rain is the storm's depth
    EXPECT_NEAR(depth, before * dr / 60, 1e-3 * steps) << what;
    // the time series: the intensity of the rain and the inflow the method computed, its peak
    EXPECT_TRUE(h.Has("Ri(mm/hr)")) << what;
    EXPECT_FALSE(h.Has("{ }の計")) << what;
    EXPECT_TRUE(h.Has(Figure(PondMaxInflow(s, c), DischargeFormat.c_str()))) << what << ": Qimax " << PondMaxInflow(s, c);
  }

  std::map<std::string, Chapter> chapters_;
};

TEST_F(RrlReportTest, PondReportShowsItsRrlCatchmentAndInflow) {
  Compute("pond_602.dat", 2);
  Print("rrl_report_tarvo1");
  CheckConditions("TARVO1 pond_602");
  CheckHydrographs("TARVO1 pond_602");
}

TEST_F(RrlReportTest, LateralPondReportShowsItsRiversRrlCatchmentAndInflow) {
  Compute("lateral_602_table.dat", 1);
  Print("rrl_report_tarvo2_lateral");
  CheckConditions("TARVO2 lateral_602_table");
  CheckHydrographs("TARVO2 lateral_602_table");
}

}  // namespace
