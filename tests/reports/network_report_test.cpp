// A network computed through the real calculation and printed whole through the report dispatcher
// on the recording target: each pond's pages show its own results to its own end, whatever pond
// was routed or printed before it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "../engine/driver_fixture.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "platform/pagemodel/document_target.h"
#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/report_dispatcher.h"
#include "report_test_support.h"

namespace {

using namespace model;
namespace fs = std::filesystem;

class NetworkReportTest : public enginetest::DriverTest {
 protected:
  fs::path dir = fs::temp_directory_path() / ("network_report_" + std::to_string(::getpid()));
  pagemodel::RecordingTarget target;
  print::ReportCaption caption;
  struct Mark {
    std::string name;
    int s, c, page;
    size_t op;
  };
  std::vector<Mark> marks;

  // Stage 1: pond A (a wide orifice, empties first) and pond B in the centre (an infiltration
  // trench below its orifice); stage 2: the final pond, one orifice, fed by both.
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "SystemData");
    DataFolder = dir.string();
    SetUpGrid({2, 1});
    TimeStepMinutes = 1;
    engine::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
    for (int s = 1; s <= 2; ++s)
      for (int c = 1; c <= StagePondCount(s); ++c) {
        StraightWalledPond(s, c);
        PondStepCount(s, c) = 3000;  // every pond routed until it is empty
        PondFileNames(s, c) = (dir / ("p" + std::to_string(s) + std::to_string(c) + ".dat")).string();
      }
    enginetest::SetPondOutlet(1, 1, 1, 1, 10.0, 0.6f, 0.6f, 0.6, 1.6f);
    PondPositionOfIndex(1, 2) = 5;
    PondOutletCount(1, 2) = 2;
    enginetest::SetPondOutlet(1, 2, 1, 5, 10.0, 1.0f, 1.0f, 0.0, 0.0f);
    PondOutletLength(1, 2, 1, 1) = 20;
    PondOutletSlope(1, 2, 1, 1) = 0.4f;
    PondFacilityCoef(1, 2, 1, 1) = 0.01;
    enginetest::SetPondOutlet(1, 2, 2, 1, 10.2, 0.2f, 0.2f, 0.6, 1.6f);
    enginetest::SetPondOutlet(1, 2, 11, 8, 12.0, 5.0f, 1.0f, 0.6, 1.8f);
    PondPositionOfIndex(2, 1) = 5;
    PondCombinedUse(2, 1) = 1;
    PondDownstreamArrivalMinutes(1, 1) = 10;
    PondDownstreamArrivalMinutes(1, 2) = 10;

    PrintTarget = &target;
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    PrintTableCells = {};
    LevelFormat = "###0.000";
    PrintLevelDecimals = 3;  // print settings other reports' tests change
    GraphUseGivenScale = 0;  // the graphs' computed scales
    DischargeFormat = "##0.0000";
    PrintRequested = 1;
    PrintAllCases = 1;
    PrintPitchMinutes = 10;
    PrintChapterFlags.ReDim(10);
    for (int i = 1; i <= 10; ++i) PrintChapterFlags(i) = 1;
    print::ReportChapterObserver = [this](std::string_view name) {
      const int p = target.PageCount() - 1;
      marks.push_back({std::string(name), CurrentStage, CurrentColumn, p, p >= 0 ? target.Ops(p).size() : 0});
    };
  }
  void TearDown() override {
    print::ReportChapterObserver = nullptr;
    PrintTarget = nullptr;
    DriverTest::TearDown();
    fs::remove_all(dir);
  }

  void Compute() {
    CurrentStage = 2;
    CurrentColumn = 1;
    engine::RunModelCalculationFromMenu(1);
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages.back());
  }

  // The design report of the final pond, every pond and chapter chosen.
  void Print() { Print(target); }
  void Print(pagemodel::DocumentTarget& on) {
    for (int s = 1; s <= 2; ++s)
      for (int c = 1; c <= StagePondCount(s); ++c) {
        PrintPondSelected(s, c) = 1;
        PondCaseSelected(s, c, 1) = 1;
      }
    CurrentStage = 2;
    CurrentColumn = 1;
    CalcGroupKind = 1;
    marks.clear();
    on.StartDoc();
    print::PrintSelectedCalculationReport(on, caption, 0, nullptr);
  }

  // The texts a chapter procedure drew for pond (s, c), up to the next chapter.
  std::vector<std::string> ChapterTexts(const std::string& name, int s, int c) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < marks.size(); ++i) {
      const Mark& m = marks[i];
      if (m.name != name || m.s != s || m.c != c) continue;
      const int lastPage = i + 1 < marks.size() ? marks[i + 1].page : target.PageCount() - 1;
      for (int p = std::max(m.page, 0); p <= lastPage; ++p) {
        const auto& ops = target.Ops(p);
        const size_t from = p == m.page ? m.op : 0;
        const size_t to = i + 1 < marks.size() && p == marks[i + 1].page ? marks[i + 1].op : ops.size();
        for (size_t k = from; k < to && k < ops.size(); ++k)
          if (ops[k].kind == pagemodel::OpKind::Text && !ops[k].decoration) out.push_back(ops[k].text);
      }
      return out;
    }
    return out;
  }

  // The minutes of the routing chapter's cut-off line: {as printed, to empty}; {-1, -1} without one.
  std::pair<long, long> CutOff(int s, int c) const {
    static const std::regex line("出力打切継続時刻\\s*([\\d,]+)分／池空迄\\s*([\\d,]+)分");
    auto minutes = [](std::string t) {
      t.erase(std::remove(t.begin(), t.end(), ','), t.end());
      return std::stol(t);
    };
    for (const auto& t : ChapterTexts("PrintFloodRoutingTimeSeriesReport", s, c)) {
      std::smatch m;
      if (std::regex_search(t, m, line)) return {minutes(m[1]), minutes(m[2])};
    }
    return {-1, -1};
  }
};

// The routing and facility-outflow chapters of a pond with more outlets than the pond routed
// last: its result file loads and its rows show its own routing.
TEST_F(NetworkReportTest, APondWithMoreOutletsThanTheOneRoutedLastPrintsItsRouting) {
  Compute();
  const vb::String hmax = vb::Format(PondMaxLevel(1, 2, 1), "0.000");
  ASSERT_GT(PondMaxLevel(1, 2, 1), 10.0);
  ASSERT_GT(PondMaxDischarge(1, 2, 1), 0);

  // what the main window loads for the pond chosen
  CurrentStage = 1;
  CurrentColumn = 2;
  ASSERT_TRUE(LoadPondResultWorkFile());
  double top = 0, out = 0;
  for (long t = 1; t <= PondStepCount(1, 2); ++t) {
    top = std::max(top, RouteLevelSeries(t, 1));
    out = std::max(out, RouteOutflowItems(PondOutletCount(1, 2) + 2, t, 1));
  }
  EXPECT_EQ(vb::Format(top, "0.000"), hmax);
  EXPECT_GT(out, 0);

  Print();
  // the routing's peak level, and the largest total outflow in the facility table
  const vb::String qomax = vb::Format(out, "0.0000");
  const std::pair<const char*, vb::String> chapters[] = {{"PrintFloodRoutingTimeSeriesReport", hmax},
                                                         {"PrintFacilityOutflowTimeSeriesReport", qomax}};
  for (const auto& [chapter, peak] : chapters) {
    SCOPED_TRACE(chapter);
    const auto texts = ChapterTexts(chapter, 1, 2);
    ASSERT_FALSE(texts.empty());
    const bool shown = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.find(peak) != std::string::npos;
    });
    EXPECT_TRUE(shown) << "no row reaches " << peak;
  }
}

// The whole report on the printer's own metrics, as a user prints it: the page sweep looks over
// every page as the document ends, the trench pond's routing graphs and the diagram of the three
// ponds among them. Saved as PNG for review.
TEST_F(NetworkReportTest, EveryPageCanBeReadOnThePrintersMetrics) {
  // The places the main window gives the ponds: A left of the centre, B and the final pond in it.
  PondPositionOfIndex(1, 1) = 4;
  PondIndexAtPosition(1, 4) = 1, PondIndexAtPosition(1, 5) = 2, PondIndexAtPosition(2, 5) = 1;
  NetworkMinColumn = 4, NetworkMaxColumn = 5;
  Compute();
  pagemodel::DocumentTarget page(printer::QtFontMetrics::Instance());
  PrintTarget = &page;
  PrintFontScale = 0.926f;
  PrintPenWidth = 0.1f;
  DrawingOnPrinter = 1;
  print::SetColourLineStyles();
  page.SetPaperSize(9);
  Print(page);
  page.EndDoc();
  PrintTarget = &target;
  EXPECT_GT(page.PageCount(), 40);
  printer::SaveReviewPngs(page.Doc(), "network_report");
}

// With no span typed every pond prints to its own end; a typed span cuts every pond that lasts
// longer, and the typed span is what the next print starts from.
TEST_F(NetworkReportTest, EachPondPrintsToItsOwnEndUnlessASpanIsTyped) {
  Compute();
  std::vector<std::pair<int, int>> ponds = {{2, 1}, {1, 1}, {1, 2}};
  PrintResultMinutes = 0;
  Print();
  std::vector<long> ends;
  for (auto [s, c] : ponds) {
    SCOPED_TRACE(std::to_string(s) + "-" + std::to_string(c));
    const auto [printed, empty] = CutOff(s, c);
    ASSERT_GT(empty, 0);
    EXPECT_EQ(printed, empty);
    ends.push_back(empty);
  }
  EXPECT_EQ(PrintResultMinutes, 0) << "no span typed: none kept";
  // the ponds empty at different times, so one pond's end cannot pass for another's
  ASSERT_NE(ends[1], ends[2]);

  // The print window shows the current (final) pond's own end, not the end of the pond printed
  // last (the final pond prints first).
  EXPECT_EQ(PrintCalcEndMinutes, ends[0]);
  EXPECT_EQ(PrintGivenEndMinutes, ends[0]);
  ASSERT_NE(ends[0], ends[2]);

  Print();
  for (size_t i = 0; i < ponds.size(); ++i) EXPECT_EQ(CutOff(ponds[i].first, ponds[i].second).first, ends[i]);

  const long typed = std::min(ends[1], ends[2]) - 20;
  PrintResultMinutes = static_cast<vb::Single>(typed + 1);  // as the preview's field stores it
  Print();
  for (size_t i = 0; i < ponds.size(); ++i) {
    const auto [printed, empty] = CutOff(ponds[i].first, ponds[i].second);
    EXPECT_EQ(empty, ends[i]);
    EXPECT_EQ(printed, std::min(typed, ends[i]));
  }
  EXPECT_EQ(PrintResultMinutes, typed + 1);
  EXPECT_EQ(PrintCalcEndMinutes, ends[0]);
  EXPECT_EQ(PrintGivenEndMinutes, std::min(typed, ends[0]));

  // The span given back (the field emptied): each pond to its own end again.
  PrintResultMinutes = 0;
  Print();
  for (size_t i = 0; i < ponds.size(); ++i) EXPECT_EQ(CutOff(ponds[i].first, ponds[i].second).first, ends[i]);

  // A withdrawn run prints no routing and leaves no time for the window to show.
  CalcResultsWithdrawn = 1;
  Print();
  EXPECT_EQ(PrintCalcEndMinutes, -1);
  EXPECT_EQ(PrintGivenEndMinutes, -1);
  CalcResultsWithdrawn = 0;
}

}  // namespace
