// The flood-routing graphs. Rainfall-level-discharge: panels and axes by pond kind, the time axis,
// the reference lines, the curves, the outlet list, peak values and warning marks. Inflow-outflow:
// frame, axis title, list, marks and curves. Both on the page of a pond routed by the calculation,
// saved as PNG for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../engine/driver_fixture.h"
#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/pagemodel/document_target.h"
#include "platform/runtime/vb.h"
#include "print/graph_scales.h"
#include "print/print_primitives.h"
#include "print/report_chapters.h"
#include "reports/routing_graph_parts.h"
#include "../print/page_sweep.h"
#include "platform/printer/qt_font_metrics.h"
#include "report_test_support.h"
#include "routed_pond.h"

namespace {

using namespace model;
using pagemodel::DrawOp;
using pagemodel::OpKind;

class RainLevelFlowGraphTest : public enginetest::DriverTest {
 protected:
  pagemodel::RecordingTarget target;
  const int s = 1, c = 1;

  void SetUp() override {
    SetUpGrid({1});
    PrintTarget = &target;
    PrintPenWidth = 0.1f;
    MmPerTwip = 10.0f / 567.0f;
    PrintFontScale = 0.926f;
    PrintTextVertical = 0;
    DrawingOnPrinter = 1;
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    print::SetColourLineStyles();
    // Colours of their own, so that each curve can be told by its pen.
    for (int e = 1; e <= 8; ++e) CurveColours(e) = e;
    GraphFramePenWidth = 0.5f;
    PrintPart = 0;
    PrintLastPartNo = 10;
    PrintAllCases = 2;
    GraphUseGivenScale = 2;
    DischargeFormat = "##0.000";
    LevelFormat = "###0.000";
    PrintLevelDecimals = 3;  // a print setting other reports' tests change
    RunoffRoundScale = 1000;
    VolumeRoundScale = 1000;
    TimeStepMinutes = 1;
    ReportGraphKind = 4;
    PondFileTitles(s, c) = "調整池";
    PondDesignKind(s, c) = 1;
    PondTankKind(s, c) = 1;
    PondOutletCount(s, c) = 1;
    PondCaseCount(s, c) = 1;
    PondAdoptedCase(s, c) = 1;
    PondCaseSelected(s, c, 1) = 1;
    PondAllowableDischarge(s, c) = 0.8f;
    PondRainDurationHours(s, c) = 1;
    engine::PondRainStepMinutes(s, c) = 10;
    engine::PondLatestEmptyTime(s, c) = 130;
    HyetographPeak = 12.5;
    PondMaxInflow(s, c) = 2.4;
    PondMaxDischarge(s, c, 1) = 0.7;
    PondMaxLevel(s, c, 1) = 14.2;
    PondHqvRowCount(s, c) = 3;
    PondRouteLevel(s, c, 1) = 12.34;
    PondRouteLevel(s, c, 2) = 13.5;
    PondRouteLevel(s, c, 3) = 15.8;
    PondCalcSillHeight(s, c, 2) = 15.8;
    PondCalcOutletType(s, c, 1, 1) = 1;
    PondCalcOutletWidth(s, c, 1, 1) = 0.4f;
    PondCalcOutletHeight(s, c, 1, 1) = 0.3f;
    PondCaseDischargeOver(s, c, 1) = "    ";
    PondCaseLevelOver(s, c, 1) = "    ";
    target.StartDoc();
  }
  void TearDown() override {
    // The routing's module state outlives the pond grid: leave it as other tests expect it.
    engine::PondRainStepMinutes(s, c) = 0;
    engine::PondLatestEmptyTime(s, c) = 0;
    HyetographPeak = 0;
    RainStepCount = 0;
    RouteLevelSeries = {};
    RouteOutflowItems = {};
    RiverLevelConsidered = 2;
    PrintTarget = nullptr;
    DriverTest::TearDown();
  }
  void Draw(vb::Integer small = 0) { print::PrintRainLevelFlowGraph(target, small); }
  // Cases 1..n with room for their results.
  void Cases(int n) {
    PondCaseCount(s, c) = static_cast<vb::Integer>(n);
    for (auto* a : {&PondMaxDischarge, &PondMaxLevel, &PondMaxInfiltration, &PondQohor}) engine::EnsureSteps(*a, n);
    for (int k = 1; k <= n; ++k) {
      PondCaseSelected(s, c, k) = 1;
      PondCaseDischargeOver(s, c, k) = "    ";
      PondCaseLevelOver(s, c, k) = "    ";
      PondCalcOutletType(s, c, 1, k) = 1;
    }
  }
  std::vector<const DrawOp*> Texts(int page = 0) const { return target.OpsOfKind(page, OpKind::Text); }
  const DrawOp* Text(const std::string& t, int page = 0) const {
    for (const auto* op : Texts(page))
      if (op->text == t) return op;
    return nullptr;
  }
  int Count(const std::string& t) const {
    int n = 0;
    for (const auto* op : Texts())
      if (op->text == t) ++n;
    return n;
  }
  // A rich text prints the raised digit of "m3" as a text of its own over a blank.
  static std::string Rich(std::string t) {
    const auto at = t.find("m3");
    if (at != std::string::npos) t[at + 1] = ' ';
    return t;
  }
  static double Bottom(const DrawOp* op) { return op->points[0].y + op->heightMm; }
  bool HasLine(double x1, double y1, double x2, double y2) const {
    for (const auto* op : target.OpsOfKind(0, OpKind::Line)) {
      const auto& a = op->points[0];
      const auto& b = op->points[1];
      if (std::fabs(a.x - x1) < 0.01 && std::fabs(a.y - y1) < 0.01 && std::fabs(b.x - x2) < 0.01 &&
          std::fabs(b.y - y2) < 0.01)
        return true;
    }
    return false;
  }
  // Lines drawn in the colour of a curve style entry, in order, without the legend's stroke.
  std::vector<const DrawOp*> CurveLines(int e) const {
    std::vector<const DrawOp*> out;
    const auto colour = pagemodel::Colour::Qb(static_cast<int>(CurveColours(e)));
    for (const auto* op : target.OpsOfKind(0, OpKind::Line)) {
      const bool legend = std::fabs(op->points[0].x - (GraphOriginX + 40)) < 1e-3 &&
                          std::fabs(op->points[1].x - (GraphOriginX + 44)) < 1e-3;
      if (op->pen.colour == colour && op->points[0].x >= GraphOriginX - 0.01 && !legend) out.push_back(op);
    }
    return out;
  }
  double X0() const { return PrintLeftX + 12; }
  double Y0() const { return PrintTopY + 15; }
};

TEST_F(RainLevelFlowGraphTest, PanelsFollowThePondKindAndOrientation) {
  struct Case {
    const char* name;
    int orientation, cases, design, inflowMethod;
    double width, levelTop, flowTop, flowHeight;
    bool rain;
  };
  const Case cases[] = {
      {"portrait", 1, 1, 1, 1, 150, 37, 78, 60, true},
      {"landscape", 2, 1, 1, 1, 235, 37, 78, 50, true},
      {"no outlet cases: no level panel", 1, 0, 1, 1, 150, -1, 45, 60, true},
      {"lateral pond fed by flow data: no rain panel", 1, 0, 11, 2, 150, 37, 78, 60, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintOrientation = static_cast<vb::Integer>(k.orientation);
    SetPrintPageFrame(PrintOrientation);
    PondCaseCount(s, c) = static_cast<vb::Integer>(k.cases);
    PondDesignKind(s, c) = static_cast<vb::Integer>(k.design);
    DesignMode = k.design == 11 ? 1 : 2;
    PondChannelInflowMethod(s, c) = static_cast<vb::Integer>(k.inflowMethod);
    Draw();
    const double x0 = X0(), y0 = Y0(), r = x0 + k.width;
    EXPECT_FLOAT_EQ(PrintGraphWidth, k.width);
    EXPECT_FLOAT_EQ(PrintGraphTop(3), y0 + k.flowTop);
    EXPECT_TRUE(HasLine(x0, y0 + k.flowTop + k.flowHeight, r, y0 + k.flowTop + k.flowHeight)) << "discharge frame";
    if (k.levelTop > 0) {
      EXPECT_TRUE(HasLine(x0, y0 + k.levelTop, x0, y0 + k.levelTop + 30)) << "level frame";
    } else {
      EXPECT_FALSE(HasLine(x0, y0 + 37, x0, y0 + 67));
    }
    EXPECT_EQ(HasLine(x0, y0, r, y0), k.rain) << "rain frame";
    EXPECT_EQ(Text("時間(hr)") != nullptr, k.rain);
    EXPECT_EQ(Text("雨") != nullptr, k.rain);
  }
}

TEST_F(RainLevelFlowGraphTest, SmallVariantHasNoTitleListOrValues) {
  Draw(1);
  EXPECT_FLOAT_EQ(GraphOriginX, 15);
  EXPECT_FLOAT_EQ(GraphOriginY, 3);
  EXPECT_FLOAT_EQ(PrintGraphWidth, 180);
  EXPECT_FLOAT_EQ(PrintGraphTop(2), 10);
  EXPECT_FLOAT_EQ(PrintGraphTop(3), 61);
  EXPECT_EQ(Text("洪水調節計算結果（雨量・水位・流量）グラフ"), nullptr);
  EXPECT_EQ(Text("時間(hr)"), nullptr);
  EXPECT_EQ(Text("(OK)"), nullptr);
  EXPECT_EQ(Text("  12.0"), nullptr);
  ASSERT_NE(Text("水"), nullptr);
  EXPECT_NEAR(Text("水")->heightMm, 8, 1.5);
  EXPECT_NE(Text("流"), nullptr);
  EXPECT_EQ(Text("(流入量)Qi"), nullptr);
}

TEST_F(RainLevelFlowGraphTest, TimeAxisHours) {
  struct Case {
    const char* name;
    int given, printer, design;
    double latest;
    int hours;
  };
  const Case cases[] = {
      {"printer, latest peak 130 min: 2.2 h rounds to 2", 2, 1, 1, 130, 2},
      {"preview: rain duration + 1", 2, 0, 1, 130, 2},
      {"printer, latest peak 200 min", 2, 1, 1, 200, 3},
      {"infiltration pond without a peak: rain duration + 1", 2, 1, 9, 0, 2},
      {"given scale", 1, 1, 1, 130, 6},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    GraphUseGivenScale = static_cast<vb::Integer>(k.given);
    GraphMaxHours = 6;
    DrawingOnPrinter = static_cast<vb::Integer>(k.printer);
    PondDesignKind(s, c) = static_cast<vb::Integer>(k.design);
    engine::PondLatestEmptyTime(s, c) = static_cast<vb::Single>(k.latest);
    PondRainDurationHours(s, c) = 1;
    Draw();
    EXPECT_EQ(reports::GraphTimeAxisHours, k.hours);
  }
}

TEST_F(RainLevelFlowGraphTest, LevelAxisStartsAtTheWholeMetreUnderTheLowestLevel) {
  Draw();
  EXPECT_EQ(print::GraphAxisBase, 12);
  const double bottom2 = Y0() + 67;
  const auto* v = Text("  12.0");
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(Bottom(v), bottom2 + 60 * MmPerTwip, 0.5);
  ASSERT_NE(Text("  13.0"), nullptr);
  EXPECT_LT(Bottom(Text("  13.0")), Bottom(v));
  // The spillway at 15.8 is the top: its HWL line and label.
  ASSERT_NE(Text("HWL=15.800(m)"), nullptr);
}

TEST_F(RainLevelFlowGraphTest, ReferenceLines) {
  struct Case {
    const char* name;
    float qc;
    bool qcLine, qcLabel;
    float givenMaxLevel;  // 0: default scale
    bool hwl;
  };
  const Case cases[] = {
      {"allowable discharge within the axis", 0.8f, true, true, 0, true},
      {"100 stands for none: line without label", 100, false, false, 0, true},
      {"above the data maximum: no line", 3.0f, false, false, 0, true},
      {"spillway above the level maximum: no HWL line", 0.8f, true, true, 15.0f, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PondAllowableDischarge(s, c) = k.qc;
    PondMaxInflow(s, c) = k.qc == 100 ? 120 : 2.4;
    GraphUseGivenScale = k.givenMaxLevel > 0 ? 1 : 2;
    GraphMaxHours = 2, GraphMaxRainfall = 20, GraphMinLevel = 12, GraphMaxLevel = k.givenMaxLevel,
    GraphMaxDischarge = 3;
    Draw();
    const double x0 = X0(), r = x0 + 150;
    const double bottom3 = PrintGraphBottom(3);
    const double yqc = bottom3 - k.qc / reports::FlowAxisTick * reports::FlowAxisPitch;
    if (k.qc == 100) {
      EXPECT_TRUE(HasLine(x0, yqc, r, yqc));
    } else {
      EXPECT_EQ(HasLine(x0, yqc, r, yqc), k.qcLine);
    }
    EXPECT_EQ(Text(Rich("Qc=0.800(m3/s)")) != nullptr, k.qcLabel);
    EXPECT_EQ(Text("HWL=15.800(m)") != nullptr, k.hwl);
  }
}

// The two graphs of the current pond with the real font metrics, saved for review.
void SaveBothGraphsForReview(const std::string& stem) {
  reporttest::SaveChapterForReview(stem, [](pagemodel::PrintTarget& t) {
    print::SetColourLineStyles();
    DrawingOnPrinter = 1;
    print::PrintRainLevelFlowGraph(t, 0);
    print::PrintInflowOutflowGraph(t);
  });
}

// The collisions of the texts in the discharge panel last drawn; the raised digit of "m3" sits
// over its own blank and is left out.
std::string PanelCollisions(const pagemodel::RecordingTarget& target, int page) {
  const double left = PrintGraphLeft(3), top = PrintGraphTop(3), right = PrintGraphRight(3), bottom = PrintGraphBottom(3);
  return reporttest::TextCollisions(target, page, [&](const DrawOp& op) {
    const auto& p = op.points[0];
    return op.text != "3" && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  });
}

// Qimax, Qomax and the allowable discharge's label stand clear of each other and of the curves,
// wherever the line of Qc runs and however early the inflow peaks: both graphs.
// Two hours of one-minute steps on given scales: an inflow to 0.9 and an outflow to 0.3201 m3/s.
class FloodGraphTest : public RainLevelFlowGraphTest {
 protected:
  static constexpr int steps = 120;
  void SetUp() override {
    RainLevelFlowGraphTest::SetUp();
    GraphUseGivenScale = 1;
    GraphMaxHours = 2, GraphMaxRainfall = 20, GraphMinLevel = 12, GraphMaxLevel = 16, GraphMaxDischarge = 1;
    TimeStepMinutes = 1;
    ReportGraphKind = 4;
    engine::EnsureSteps(PondInflowSeries, steps);
    engine::EnsureSteps(engine::PondCatchmentInfiltration, steps);
    RouteLevelSeries.ReDim(steps, 1);
    RouteOutflowItems.ReDim(3, steps, 1);
    PondCaseEndStep(s, c, 1) = steps;
    PondMaxInflow(s, c) = 0.9;
    PondMaxDischarge(s, c, 1) = 0.3201;
    DischargeFormat = "##0.0000";
  }
  // A flood rising to its peak at step `peak` and falling in 40 steps; Qc as given.
  void Flood(int peak, float qc) {
    PondAllowableDischarge(s, c) = qc;
    for (int i = 1; i <= steps; ++i) {
      const double rise = i <= peak ? static_cast<double>(i) / peak : std::max(0.0, 1 - (i - peak) / 40.0);
      PondInflowSeries(s, c, i) = 0.9 * rise;
      RouteOutflowItems(3, i, 1) = 0.3201 * std::min(1.0, i / (peak + 20.0));
      RouteLevelSeries(i, 1) = 12.5 + 2 * rise;
    }
  }
};

TEST_F(FloodGraphTest, DischargeTextsStandClearOfEachOtherAndOfTheCurves) {
  for (int peak : {12, 40, 90}) {
    for (float qc : {0.64f, 0.62f, 0.2f, 0.85f}) {
      SCOPED_TRACE("peak at step " + std::to_string(peak) + ", Qc " + std::to_string(qc));
      Flood(peak, qc);
      target.StartDoc();
      Draw();
      EXPECT_NE(Text(Rich("Qc=" + vb::Format(qc, DischargeFormat) + "(m3/s)")), nullptr);
      EXPECT_NE(Text(Rich("Qomax=0.3201(m3/s)")), nullptr);
      EXPECT_EQ(PanelCollisions(target, 0), "");
      const int page = target.PageCount() - 1;
      print::PrintInflowOutflowGraph(target);
      EXPECT_NE(Text(Rich("Qomax=0.3201(m3/s)"), page), nullptr);
      EXPECT_EQ(PanelCollisions(target, page), "") << "inflow-outflow";
      reporttest::ExpectInsidePages(target);
    }
  }
  // The early peak with Qc beside the Qomax line, for review.
  Flood(12, 0.64f);
  PrintLastPartNo = 10;
  SaveBothGraphsForReview("routing_graph_labels");
}

// However steep the flood and wherever the line of Qc runs, both graphs keep their peak values in
// the discharge panel and clear of the time axis's figures under it: drawn with the printer's
// metrics, every page passes the page sweep, which finds a text over another or on a curve. (A
// peak at step 20 leaves the Qomax line no clear row at the panel's left.) A pond with an
// infiltration facility prints its Qosin and Qohor lines and the infiltration curve besides.
TEST_F(FloodGraphTest, PeakTextsStayOffTheTimeAxisFigures) {
  for (int mix : {0, 1}) {
    for (int peak : {5, 12, 20, 30, 40, 90}) {
      for (float qc : {0.64f, 0.2f, 0.85f}) {
        SCOPED_TRACE("peak at step " + std::to_string(peak) + ", Qc " + std::to_string(qc) + ", outlet mix " +
                     std::to_string(mix));
        PondOutletMix(s, c) = static_cast<vb::Integer>(mix);
        ReportGraphKind = mix == 1 ? 5 : 4;
        RouteOutflowItems.ReDim(5, steps, 1);
        PondMaxInfiltration(s, c, 1) = 0.0021;
        PondQohor(s, c, 1) = 0.3187;
        Flood(peak, qc);
        for (int i = 1; i <= steps; ++i) RouteOutflowItems(5, i, 1) = 0.0021 * std::min(1.0, i / 30.0);
        pagemodel::DocumentTarget page(printer::QtFontMetrics::Instance());
        PrintTarget = &page;
        page.SetPaperSize(9);
        page.StartDoc();
        print::PrintRainLevelFlowGraph(page, 0);
        const double bottom1 = PrintGraphBottom(3);
        print::PrintInflowOutflowGraph(page);
        const double bottom2 = PrintGraphBottom(3);
        page.EndDoc();
        PrintTarget = &target;
        ASSERT_EQ(page.PageCount(), 2);
        for (int p = 0; p < 2; ++p) {
          for (const auto& hit : page.Doc().FindTextContaining("Qomax", p))
            EXPECT_LE(hit.y + hit.op->heightMm, (p == 0 ? bottom1 : bottom2) + 1e-6) << "page " << p + 1 << ": under the panel";
        }
        for (const auto& f : pagesweep::Unexcused(page.Doc())) ADD_FAILURE() << "page " << f.page + 1 << ": " << f.message;
        if (peak == 20 && qc < 0.5f)
          printer::SaveReviewPngs(page.Doc(), mix == 1 ? "routing_graph_steep_flood_infiltration" : "routing_graph_steep_flood");
      }
    }
  }
}

// A level that rises early to just under the HWL line runs its curve under that line at the panel's
// left, where Hmax stands: Hmax keeps clear of it, as the page sweep checks.
TEST_F(FloodGraphTest, HmaxStandsOffAnEarlyHighLevelCurve) {
  for (int peak : {2, 5, 12}) {
    SCOPED_TRACE("level peak at step " + std::to_string(peak));
    Flood(peak, 0.64f);
    for (int i = 1; i <= steps; ++i) RouteLevelSeries(i, 1) = 12.5 + 1.6 * (RouteLevelSeries(i, 1) - 12.5);
    PondMaxLevel(s, c, 1) = 15.7;
    pagemodel::DocumentTarget page(printer::QtFontMetrics::Instance());
    PrintTarget = &page;
    page.SetPaperSize(9);
    page.StartDoc();
    print::PrintRainLevelFlowGraph(page, 0);
    page.EndDoc();
    PrintTarget = &target;
    ASSERT_NE(page.Doc().FindTextContaining("Hmax=15.700", 0).size(), 0u);
    for (const auto& f : pagesweep::Unexcused(page.Doc())) ADD_FAILURE() << "page " << f.page + 1 << ": " << f.message;
    if (peak == 5) printer::SaveReviewPngs(page.Doc(), "routing_graph_early_high_level");
  }
}

// The small variant (the main window's compact view on landscape paper) prints its captions and
// texts 8 mm high: the level caption's characters stand apart, and Qimax, Qomax, Qc and an
// infiltrating pond's Qosin and Qohor print at that size clear of each other and of the curves,
// wherever the line of Qc runs; on the printer's own metrics for the page sweep too.
TEST_F(FloodGraphTest, SmallVariantTextsAtItsSizeStandApart) {
  PondOutletMix(s, c) = 1;
  ReportGraphKind = 5;
  PondMaxInfiltration(s, c, 1) = 0.0021;
  PondQohor(s, c, 1) = 0.3187;
  PrintOrientation = 2;
  SetPrintPageFrame(2);
  target.SetOrientation(pagemodel::PageOrientation::Landscape);
  const auto own = [this](const std::string& t) { return Text(Rich(t)); };
  for (float qc : {0.5f, 0.35f, 0.85f}) {
    SCOPED_TRACE("Qc " + std::to_string(qc));
    Flood(12, qc);
    target.StartDoc();
    Draw(1);
    const DrawOp* qomax = own("Qomax=0.3201(m3/s)");
    ASSERT_NE(qomax, nullptr);
    for (const std::string& t : std::vector<std::string>{"Qimax=0.9000(m3/s)", "Qc=" + vb::Format(qc, DischargeFormat) + "(m3/s)",
                                "Qosin=0.0021(m3/s)", "Qohor=0.3187(m3/s)"}) {
      ASSERT_NE(own(t), nullptr) << t;
      EXPECT_FLOAT_EQ(own(t)->font.sizePt, qomax->font.sizePt) << t;
    }
    EXPECT_EQ(PanelCollisions(target, 0), "");
    const DrawOp *water = Text("水"), *level = Text("位"), *unit = Text("(m)");
    ASSERT_TRUE(water && level && unit);
    EXPECT_GE(level->points[0].y, Bottom(water));
    EXPECT_GE(unit->points[0].y, Bottom(level));
    EXPECT_LE(Bottom(unit), PrintGraphBottom(2));
  }
  Flood(12, 0.5f);
  reporttest::SaveLandscapeChapterForReview("routing_graph_small", [](pagemodel::PrintTarget& t) {
    print::SetColourLineStyles();
    print::PrintRainLevelFlowGraph(t, 1);
  });
}

// The small variant's captions beside its panels at its 8 mm: clear of each other, of the frame
// lines and of every text and curve, and inside the graph. The discharge unit is wider than the
// room left of the frame and stands over the panel instead; a two-tank pond's six characters a
// panel cannot hold beside the level panel print on one line inside it, and its discharge caption
// fills the panel's height. The normal-size graph keeps its columns 3 mm apart.
TEST_F(FloodGraphTest, SmallVariantCaptionsStandClearOfTheFrameAndEachOther) {
  PrintOrientation = 2;
  SetPrintPageFrame(2);
  target.SetOrientation(pagemodel::PageOrientation::Landscape);
  RouteLevelSeries.ReDim(steps, 2);
  engine::EnsureSteps(PondMaxLevel, 2);
  PondMaxLevel(s, c, 2) = 14.5;
  const auto captions = [this](const DrawOp& op) { return op.points[0].x < GraphOriginX && op.text != "3"; };
  for (int tank : {1, 2}) {
    SCOPED_TRACE("tank kind " + std::to_string(tank));
    PondTankKind(s, c) = static_cast<vb::Integer>(tank);
    Flood(12, 0.5f);
    for (int i = 1; i <= steps; ++i) {
      RouteLevelSeries(i, 2) = RouteLevelSeries(i, 1);
      RouteOutflowItems(1, i, 1) = RouteOutflowItems(3, i, 1);
    }
    target.StartDoc();
    Draw(1);
    const double x0 = GraphOriginX, top3 = PrintGraphTop(3);
    EXPECT_EQ(reporttest::TextCollisions(target, 0, captions), "");
    const DrawOp* unit = Text(tank == 1 ? Rich("(m3/s)") : "(m3/s)");
    ASSERT_NE(unit, nullptr);
    // Over the panel, clear of the frame's left line, under the level panel's floor and over Qimax.
    EXPECT_LE(Bottom(unit), top3);
    EXPECT_LE(Bottom(unit), Text(Rich("Qimax=0.9000(m3/s)"))->points[0].y);
    EXPECT_GE(unit->points[0].y, PrintGraphBottom(2));
    EXPECT_LT(unit->points[0].x + unit->widthMm, PrintGraphRight(3));
    reporttest::ExpectInsidePages(target);
    if (tank == 1) continue;
    const DrawOp *level = Text("調節池の水位"), *metre = Text("(m)");
    ASSERT_TRUE(level && metre);
    EXPECT_EQ(level->heightMm, Text("流")->heightMm);
    EXPECT_GE(level->points[0].x, x0);
    EXPECT_GE(level->points[0].y, PrintGraphTop(2));
    EXPECT_LE(Bottom(level), PrintGraphBottom(2));
    EXPECT_NEAR(metre->points[0].x, level->points[0].x + level->widthMm, 0.01);
    EXPECT_EQ(Text("調"), nullptr);
    const auto panelCollisions = reporttest::TextCollisions(target, 0, [&](const DrawOp& op) {
      return op.text != "3" && op.points[0].y < PrintGraphBottom(2) + 0.01;
    });
    EXPECT_EQ(panelCollisions, "");
    EXPECT_EQ(Count("流"), 2);
    for (const auto* op : Texts())
      if (captions(*op) && op->points[0].y > top3) EXPECT_LE(Bottom(op), PrintGraphBottom(3)) << op->text;
  }
  reporttest::SaveLandscapeChapterForReview("routing_graph_small_two_tanks", [](pagemodel::PrintTarget& t) {
    print::SetColourLineStyles();
    print::PrintRainLevelFlowGraph(t, 1);
  });
  // The report's own graph: its caption column as the page has it.
  PondTankKind(s, c) = 2;
  PrintOrientation = 1;
  SetPrintPageFrame(1);
  target.SetOrientation(pagemodel::PageOrientation::Portrait);
  target.StartDoc();
  Draw();
  const DrawOp *first = Text("調"), *unit = Text("(m3/s)");
  ASSERT_TRUE(first && unit);
  EXPECT_NEAR(Bottom(first), PrintGraphTop(2) + 7, 0.01);
  EXPECT_NEAR(unit->points[0].x, GraphOriginX - 13.5, 0.01);
  EXPECT_NEAR(Bottom(unit), PrintGraphTop(3) + 40, 0.01);
}

TEST_F(RainLevelFlowGraphTest, HyetographOutlineOfTenMinuteSteps) {
  // 36 ten-minute steps on a 24-hour axis 150 mm wide: one millimetre a step.
  GraphUseGivenScale = 1;
  GraphMaxHours = 24, GraphMaxRainfall = 10, GraphMaxDischarge = 3, GraphMinLevel = 12, GraphMaxLevel = 16;
  RainStepCount = 36;
  engine::EnsureSteps(PondRainSeries, 36);
  for (int i = 1; i <= 36; ++i) PondRainSeries(s, c, i) = i % 7;
  ReportGraphKind = 1;  // the rain alone
  PondCaseEndStep(s, c, 1) = 0;
  Draw();
  EXPECT_FLOAT_EQ(reports::RainStepPitch, 1.0f);
  const auto lines = CurveLines(1);
  ASSERT_EQ(lines.size(), 36u * 2 + 1);
  const double x0 = X0(), top1 = Y0();
  // Each step: down (or up) to its value, then across one millimetre.
  EXPECT_NEAR(lines[1]->points[1].x, x0 + 1, 1e-3);
  const auto* close = lines.back();
  EXPECT_NEAR(close->points[0].x, x0 + 36, 1e-3);
  EXPECT_NEAR(close->points[1].y, top1, 1e-3);
}

TEST_F(RainLevelFlowGraphTest, LevelCurveRunsAlongTheBottomBelowTheBaseAndStopsAtTheRightEdge) {
  GraphUseGivenScale = 1;
  GraphMaxHours = 1, GraphMaxRainfall = 10, GraphMaxDischarge = 3, GraphMinLevel = 12.5, GraphMaxLevel = 15;
  TimeStepMinutes = 1;
  ReportGraphKind = 2;
  RouteLevelSeries.ReDim(200, 1);
  for (int i = 1; i <= 200; ++i) RouteLevelSeries(i, 1) = i < 10 ? 11.5 : 13.0;
  PondCaseEndStep(s, c, 1) = 200;  // longer than the axis
  Draw();
  const double bottom2 = std::nearbyint(PrintGraphBottom(2));
  const auto lines = CurveLines(2);
  ASSERT_FALSE(lines.empty());
  EXPECT_NEAR(lines[0]->points[1].y, bottom2, 1e-3);
  for (const auto* op : lines) EXPECT_LE(op->points[1].x, X0() + 150 + 1e-2);
  // The last point lies past the edge: no closing line (level series have none anyway), and the
  // last drawn point is on or before the edge.
  EXPECT_LT(lines.size(), 200u);
}

TEST_F(RainLevelFlowGraphTest, RiverLevelCurveDropsToThePanelBottom) {
  RiverLevelConsidered = 1;
  PondRiverLevelEffect(s, c) = 1;
  engine::EnsureSteps(PondRiverLevel, 5);
  for (int i = 1; i <= 5; ++i) PondRiverLevel(s, c, i) = 12.0 + 0.2 * i;
  PondCaseEndStep(s, c, 1) = 5;
  ReportGraphKind = 0;
  Draw();
  const auto lines = CurveLines(1);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NEAR(lines.back()->points[1].y, PrintGraphBottom(2), 1e-3);
  RiverLevelConsidered = 2;
}

TEST_F(RainLevelFlowGraphTest, TwoTankPondDrawsTheRegulatingPondAndTheFirstOutflow) {
  PondTankKind(s, c) = 2;
  Cases(2);
  PondMaxLevel(s, c, 2) = 14.5;
  PrintAllCases = 1;
  RouteLevelSeries.ReDim(3, 2);
  RouteOutflowItems.ReDim(3, 3, 2);
  for (int i = 1; i <= 3; ++i) {
    RouteLevelSeries(i, 1) = 99, RouteLevelSeries(i, 2) = 13 + 0.5 * i;
    RouteOutflowItems(1, i, 1) = 0.2 * i;
    RouteOutflowItems(3, i, 1) = 9, RouteOutflowItems(3, i, 2) = 9;
  }
  PondCaseEndStep(s, c, 1) = PondCaseEndStep(s, c, 2) = 3;
  ReportGraphKind = 4;
  Draw();
  for (const auto* op : CurveLines(2)) EXPECT_GE(op->points[1].y, PrintGraphTop(2));
  const auto out = CurveLines(4);
  ASSERT_FALSE(out.empty());
  for (const auto* op : out) EXPECT_GE(op->points[1].y, PrintGraphTop(3));
  ASSERT_NE(Text("調"), nullptr);
  ASSERT_NE(Text("槽"), nullptr);
  EXPECT_NE(Text("Hmax(2)=14.500(m)"), nullptr);
}

// The graph's Hmax has the decimals chosen for printed levels, as the peak table prints it, even
// when the computing level format carries six.
TEST_F(RainLevelFlowGraphTest, HmaxFollowsThePrintedDecimals) {
  struct Case {
    const char* levelFormat;
    int decimals;
    const char* text;
  } cases[] = {
      {"###0.000000", 3, "Hmax=14.200(m)"},
      {"###0.000000", 4, "Hmax=14.2000(m)"},
      {"###0.000", 2, "Hmax=14.20(m)"},
      {"###0.000", 0, "Hmax=14.200(m)"},
  };
  for (const auto& k : cases) {
    pagemodel::RecordingTarget own;
    own.StartDoc();
    PrintTarget = &own;
    LevelFormat = k.levelFormat;
    PrintLevelDecimals = static_cast<vb::Integer>(k.decimals);
    print::PrintRainLevelFlowGraph(own, 0);
    EXPECT_FALSE(own.FindText(k.text).empty()) << k.text;
  }
  PrintTarget = &target;
  LevelFormat = "###0.000";
  PrintLevelDecimals = 3;
}

TEST_F(RainLevelFlowGraphTest, OutletListOfOneCase) {
  PondOutletCount(s, c) = 4;
  PondCalcSillHeight(s, c, 5) = 15.8;
  CircularOrifice = 1;
  PondCalcOutletType(s, c, 2, 1) = 2;
  PondCalcOrificeDiameter(s, c, 2, 1) = 0.25f;
  PondCalcOutletType(s, c, 3, 1) = 4;
  PondCalcOutletType(s, c, 4, 1) = 8;  // a weir: only its judgement
  PondCaseDischargeOver(s, c, 1) = "Over";
  Draw();
  const double r = X0() + 150, y0 = Y0();
  const char* lines[] = {"(1段)□0.400×0.300", "(2段)φ0.250", "(3段)ﾎﾟﾝﾌﾟ"};
  for (int i = 0; i < 3; ++i) {
    const auto* op = Text(lines[i]);
    ASSERT_NE(op, nullptr) << lines[i];
    EXPECT_NEAR(op->points[0].x, r - 40, 0.01);
    // Four lines 4 mm apart, the weir's last at y0 - 8, where 3 mm apart would put it.
    EXPECT_NEAR(Bottom(op), y0 - 20 + 4 * i, 0.2);
  }
  EXPECT_EQ(Count("(NO)"), 4);
  EXPECT_EQ(Count("(OK)"), 0);
}

TEST_F(RainLevelFlowGraphTest, AllCasesListFacilityOneWithCaseLabels) {
  Cases(3);
  PrintAllCases = 1;
  Draw();
  for (int k = 1; k <= 3; ++k) {
    const std::string size = k == 1 ? "□0.400×0.300" : "□0.000×0.000";
    const auto* op = Text("Case(" + std::to_string(k) + ")(1段)" + size);
    ASSERT_NE(op, nullptr) << k;
    EXPECT_NEAR(op->points[0].x, X0() + 150 - 50, 0.01);
    const std::string q = k == 1 ? "0.700" : "0.000";
    EXPECT_NE(Text(Rich("Qomax(" + std::to_string(k) + ")=" + q + "(m3/s)")), nullptr) << k;
  }
  EXPECT_EQ(Count("(OK)"), 3);
}

TEST_F(RainLevelFlowGraphTest, DischargeAndLevelWarnings) {
  struct Case {
    const char* name;
    float qc;
    double q2, q3, h2;
    int dischargeMarks, levelMarks;
  };
  const Case cases[] = {
      {"rounds to the allowable discharge: no mark", 0.8f, 0.8004, 0.7, 15.8, 0, 0},
      {"rounds above it: marked with its case", 0.8f, 0.8006, 0.9, 15.8006, 2, 1},
      {"100 stands for none", 100, 200, 300, 15.0, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    Cases(3);
    PrintAllCases = 1;
    PondAllowableDischarge(s, c) = k.qc;
    PondMaxDischarge(s, c, 1) = 0.1, PondMaxDischarge(s, c, 2) = k.q2, PondMaxDischarge(s, c, 3) = k.q3;
    PondMaxLevel(s, c, 1) = 14, PondMaxLevel(s, c, 2) = k.h2, PondMaxLevel(s, c, 3) = 14;
    Draw();
    int discharge = 0, level = 0;
    double lastY = 0;
    for (const auto* op : Texts()) {
      if (op->text.find("放流量Over") != std::string::npos) {
        EXPECT_EQ(op->text.rfind("Case(", 0), 0u) << op->text;
        if (discharge > 0) {
          EXPECT_NEAR(Bottom(op) - lastY, 3, 0.01);
        }
        lastY = Bottom(op);
        ++discharge;
      }
      if (op->text.find("HWL　　Over") != std::string::npos) ++level;
    }
    EXPECT_EQ(discharge, k.dischargeMarks);
    EXPECT_EQ(level, k.levelMarks);
  }
}

TEST_F(RainLevelFlowGraphTest, LegendAndInfiltrationTexts) {
  PondOutletMix(s, c) = 1;
  ReportGraphKind = 5;
  PondMaxInfiltration(s, c, 1) = 0.05;
  PondQohor(s, c, 1) = 0.65;
  Draw();
  const double x0 = X0(), top3 = PrintGraphTop(3);
  const char* legend[] = {"(流入量)Qi", "(流出量)Qo", "(浸透量)Qosin"};
  for (int r = 0; r < 3; ++r) {
    const auto* op = Text(legend[r]);
    ASSERT_NE(op, nullptr) << legend[r];
    EXPECT_NEAR(op->points[0].x, x0 + 45, 0.01);
    EXPECT_NEAR(Bottom(op), top3 + 3 * r + 1.5, 0.2);
  }
  EXPECT_NE(Text(Rich("Qosin=0.050(m3/s)")), nullptr);
  EXPECT_NE(Text(Rich("Qohor=0.650(m3/s)")), nullptr);
  EXPECT_NE(Text("Rmax=12.500(mm/10分)"), nullptr);
  EXPECT_NE(Text(Rich("Qimax=2.400(m3/s)")), nullptr);
}

TEST_F(RainLevelFlowGraphTest, PageEnd) {
  struct Case {
    const char* name;
    int lastPart, part, printer;
    int newPages;
  };
  const Case cases[] = {
      {"report page, more to come", 10, 0, 1, 1},
      {"report's last chapter", 9, 0, 1, 0},
      {"single result page", 10, 3, 1, 0},
      {"preview", 10, 0, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintLastPartNo = static_cast<vb::Integer>(k.lastPart);
    PrintPart = static_cast<vb::Integer>(k.part);
    DrawingOnPrinter = static_cast<vb::Integer>(k.printer);
    Draw();
    EXPECT_EQ(target.PageCount(), 1 + k.newPages);
  }
}

TEST_F(RainLevelFlowGraphTest, RoutedPondPageForReview) {
  TimeStepMinutes = 1;
  engine::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
  reporttest::SetUpRoutedPond(s, c);
  engine::RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  DischargeFormat = "##0.000";
  LevelFormat = "###0.000";
  PrintPondSelected(s, c) = 1;
  PrintPondStage = s, PrintPondColumn = c;
  PrintLastPartNo = 9;
  ReportGraphKind = 4;
  GraphUseGivenScale = 2;
  reporttest::SaveChapterForReview("rain_level_flow_graph", [](pagemodel::PrintTarget& t) {
    print::SetColourLineStyles();
    DrawingOnPrinter = 1;
    print::PrintRainLevelFlowGraph(t, 0);
  });
}

using InflowOutflowGraphTest = RainLevelFlowGraphTest;

TEST_F(InflowOutflowGraphTest, FrameFollowsTheOrientation) {
  for (int orientation : {1, 2}) {
    SCOPED_TRACE(orientation);
    target.StartDoc();
    PrintOrientation = static_cast<vb::Integer>(orientation);
    SetPrintPageFrame(PrintOrientation);
    print::PrintInflowOutflowGraph(target);
    const double w = orientation == 1 ? 150 : 235, h = orientation == 1 ? 90 : 120;
    const double x0 = X0(), y0 = Y0();
    EXPECT_TRUE(HasLine(x0, y0, x0, y0 + h));
    EXPECT_TRUE(HasLine(x0, y0 + h, x0 + w, y0 + h));
    ASSERT_NE(Text("時間(hr)"), nullptr);
    EXPECT_NEAR(Bottom(Text("時間(hr)")), y0 + h + 10, 0.2);
    ASSERT_NE(Text("流"), nullptr);
    EXPECT_NEAR(Bottom(Text("流")), h / 2 + y0 - 10, 0.2);
    EXPECT_NE(Text("洪水調節計算結果(流入量・放流量)グラフ"), nullptr);
  }
}

TEST_F(InflowOutflowGraphTest, OutletListAndCaseLabels) {
  PondOutletCount(s, c) = 3;
  PondCalcSillHeight(s, c, 4) = 15.8;
  PondCalcOutletType(s, c, 2, 1) = 2;
  PondCalcOutletWidth(s, c, 2, 1) = 0.3f;
  CircularOrifice = 2;  // the width stands for the diameter
  PondCalcOutletType(s, c, 3, 1) = 4;
  print::PrintInflowOutflowGraph(target);
  const double r = X0() + 150, y0 = Y0();
  const char* lines[] = {"(1段)□0.400×0.300", "(2段)φ0.300", "(3段)ﾎﾟﾝﾌﾟ"};
  for (int i = 0; i < 3; ++i) {
    const auto* op = Text(lines[i]);
    ASSERT_NE(op, nullptr) << lines[i];
    EXPECT_NEAR(op->points[0].x, r - 50, 0.01);
    EXPECT_NEAR(Bottom(op), y0 - 19 + 4 * i, 0.2);  // three lines 4 mm apart, the last at y0 - 11
  }

  target.StartDoc();
  Cases(3);
  PrintAllCases = 1;
  print::PrintInflowOutflowGraph(target);
  for (int k = 1; k <= 3; ++k) {
    const std::string size = k == 1 ? "□0.400×0.300" : "□0.000×0.000";
    const auto* op = Text("Case(" + std::to_string(k) + ")(1段)" + size);
    ASSERT_NE(op, nullptr) << k;
    EXPECT_NEAR(op->points[0].x, r - 60, 0.01);
  }
}

// Every case's outlet line above both graphs, a long caption over a short one and a judgement of
// each kind under it: the 4 mm judgements keep clear of the line above (the page sweep, on the
// printer's own metrics).
TEST_F(InflowOutflowGraphTest, OutletListOfEveryCaseForReview) {
  Cases(3);
  PrintAllCases = 1;
  PondCalcOutletWidth(s, c, 1, 1) = 0.6f, PondCalcOutletHeight(s, c, 1, 1) = 0.6f;
  PondCalcOutletType(s, c, 1, 2) = 4;
  PondCalcOutletType(s, c, 1, 3) = 2;
  CircularOrifice = 2;
  PondCalcOutletWidth(s, c, 1, 3) = 0.25f;
  PondCaseDischargeOver(s, c, 2) = "Over";
  PrintLastPartNo = 10;
  SaveBothGraphsForReview("routing_graph_cases");
}

TEST_F(InflowOutflowGraphTest, TwoTankTitleAndOutflowOfCaseOne) {
  PondTankKind(s, c) = 2;
  RouteOutflowItems.ReDim(3, 4, 1);
  for (int i = 1; i <= 4; ++i) RouteOutflowItems(1, i, 1) = 0.5 * i, RouteOutflowItems(3, i, 1) = 99;
  PondCaseEndStep(s, c, 1) = 4;
  print::PrintInflowOutflowGraph(target);
  const char* chars[] = {"流", "入", "槽", "の"};
  const double b = 90 / 2.0 + Y0() - 10;
  for (int j = 0; j < 4; ++j) {
    ASSERT_NE(Text(chars[j]), nullptr) << chars[j];
    EXPECT_NEAR(Bottom(Text(chars[j])), b + 3 * j, 0.2) << chars[j];
  }
  const auto out = CurveLines(4);
  ASSERT_EQ(out.size(), 5u);  // from the floor, four steps, the drop line
  EXPECT_NEAR(out[3]->points[1].y, std::nearbyint(PrintGraphBottom(3)) - 2.0 / reports::FlowAxisTick * reports::FlowAxisPitch, 1e-3);
  EXPECT_NEAR(out[4]->points[1].y, PrintGraphBottom(3), 1e-3);
}

TEST_F(InflowOutflowGraphTest, WarningsAndTheAllowableDischarge) {
  struct Case {
    const char* name;
    float qc;
    double q;
    bool mark, label;
  };
  const Case cases[] = {
      {"over the allowable discharge", 0.8f, 0.85, true, true},
      {"within it", 0.8f, 0.75, false, true},
      {"100 stands for none", 100, 150, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PondAllowableDischarge(s, c) = k.qc;
    PondMaxDischarge(s, c, 1) = k.q;
    PondMaxInflow(s, c) = k.qc == 100 ? 120 : 2.4;
    print::PrintInflowOutflowGraph(target);
    const auto* mark = Text("放流量Over");
    EXPECT_EQ(mark != nullptr, k.mark);
    if (mark) {
      EXPECT_NEAR(mark->points[0].x, X0() + 150 - 35, 0.01);
    }
    EXPECT_EQ(!target.FindTextContaining("Qc=").empty(), k.label);
    const double yqc = PrintGraphBottom(3) - k.qc / reports::FlowAxisTick * reports::FlowAxisPitch;
    EXPECT_TRUE(HasLine(X0(), yqc, X0() + 150, yqc));
  }
}

TEST_F(InflowOutflowGraphTest, PondWithoutCasesDrawsTheEnteredInflowOnly) {
  PondCaseCount(s, c) = 0;
  engine::EnsureSteps(PondEnteredInflowSeries, 3);
  for (int i = 1; i <= 3; ++i) PondEnteredInflowSeries(s, c, i) = 0.4 * i;
  PondCaseEndStep(s, c, 1) = 3;
  print::PrintInflowOutflowGraph(target);
  EXPECT_EQ(Text("(OK)"), nullptr);
  const auto in = CurveLines(3);
  ASSERT_EQ(in.size(), 4u);
  EXPECT_NEAR(in[2]->points[1].y, std::nearbyint(PrintGraphBottom(3)) - 1.2 / reports::FlowAxisTick * reports::FlowAxisPitch, 1e-3);
}

TEST_F(InflowOutflowGraphTest, RoutedPondPageForReview) {
  TimeStepMinutes = 1;
  engine::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
  reporttest::SetUpRoutedPond(s, c);
  engine::RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  PrintPondSelected(s, c) = 1;
  PrintPondStage = s, PrintPondColumn = c;
  PrintLastPartNo = 10;
  reporttest::SaveChapterForReview("inflow_outflow_graph", [](pagemodel::PrintTarget& t) {
    print::SetColourLineStyles();
    DrawingOnPrinter = 1;
    print::PrintInflowOutflowGraph(t);
  });
}

// A lateral-overflow pond of a river wave of 300 one-minute steps, HWL 14.5 m.
void LateralPond(int s, int c) {
  DesignMode = 1;
  DimensionPondArrays();  // with the lateral-overflow arrays
  PondFileTitles(s, c) = "遊水池";
  PondDesignKind(s, c) = 11;
  PondTankKind(s, c) = 1;
  PondCaseCount(s, c) = 0;
  PondHasOutlets(s, c) = 1;
  PondOutletCount(s, c) = 1;
  PondChannelInflowMethod(s, c) = 1;
  PondAllowableDischarge(s, c) = 40;
  PondChannelHwl(s, c) = 14.5;
  PondHqvRowCount(s, c) = 2;
  PondRouteLevel(s, c, 1) = 11.2, PondRouteLevel(s, c, 2) = 15.0;
  engine::PondRainStepMinutes(s, c) = 10;
  engine::PondLatestEmptyTime(s, c) = 300;
  PondRainDurationHours(s, c) = 4;
  TimeStepMinutes = 1;
  const int steps = 300;
  RainStepCount = 24;
  engine::EnsureSteps(PondRainSeries, 24);
  for (int i = 1; i <= 24; ++i) PondRainSeries(s, c, i) = 12 * std::exp(-std::pow((i - 8) / 4.0, 2));
  HyetographPeak = 12;
  for (auto* a : {&PondRiverLevelSeries, &PondLevelSeries}) engine::EnsureSteps(*a, steps);
  for (auto* a : {&PondChannelInflowSeries, &PondChannelOutflowSeries, &PondOverflowSeries}) engine::EnsureSteps(*a, steps);
  RouteOutflowItems.ReDim(6, steps, 1);
  PondCaseEndStep(s, c, 1) = steps;
  PondCaseSelected(s, c, 1) = 1;  // as the dispatcher marks a lateral pond
  PondCalcOutletType(s, c, 1, 1) = 4;
  for (int i = 1; i <= steps; ++i) {
    const double t = i / static_cast<double>(steps);
    const double wave = std::exp(-std::pow((t - 0.35) / 0.15, 2));
    PondChannelInflowSeries(s, c, i) = 80 * wave;
    PondChannelOutflowSeries(s, c, i) = std::min(80 * wave, 38.0);
    PondOverflowSeries(s, c, i) = std::max(0.0, 80 * wave - 38);
    RouteOutflowItems(6, i, 1) = 6 * std::exp(-std::pow((t - 0.6) / 0.2, 2));
    PondRiverLevelSeries(s, c, i) = static_cast<vb::Single>(12 + 2.2 * wave);
    PondLevelSeries(s, c, i) = static_cast<vb::Single>(11.2 + 2.8 * std::min(1.0, t * 2));
  }
  PondMaxInflow(s, c) = 80;
  PondMaxDischarge(s, c, 1) = 38;
  PondSideWeirMaxOverflow(s, c) = 42;
  PondLateralMaxOutflow(s, c, 1) = 6;
  PondRiverMaxLevel(s, c) = 14.2;
  PondMaxLevel(s, c, 1) = 14.0;
  ReportGraphKind = 7;
  PrintPondSelected(s, c) = 1;
  PrintPondStage = s, PrintPondColumn = c;
  PrintLastPartNo = 10;
}

TEST_F(RainLevelFlowGraphTest, LateralPondPagesForReview) {
  LateralPond(s, c);
  SaveBothGraphsForReview("lateral_routing_graphs");
  DesignMode = 2;
}

// The river's and the pond's highest levels stand clear of the dotted river HWL line, wherever
// the HWL runs across the level panel.
TEST_F(RainLevelFlowGraphTest, LateralLevelTextsStandOffTheRiverHwlLine) {
  LateralPond(s, c);
  for (double hwl = 13.0; hwl <= 15.0 + 1e-9; hwl += 0.05) {
    SCOPED_TRACE("HWL " + std::to_string(hwl));
    PondChannelHwl(s, c) = hwl;
    target.StartDoc();
    Draw();
    const double y = PrintGraphBottom(2) - (hwl - print::GraphAxisBase) / reports::RoutingLevelAxisTick * reports::RoutingLevelAxisPitch;
    int found = 0;
    for (const auto* op : Texts()) {
      if (op->text.rfind("河水位Ho=", 0) != 0 && op->text.rfind("池水位H=", 0) != 0) continue;
      ++found;
      const double top = op->points[0].y, bottom = top + op->heightMm;
      EXPECT_FALSE(top < y + 0.3 && bottom > y - 0.3) << op->text << " from " << top << " to " << bottom << " on the line at " << y;
      EXPECT_GE(top, PrintGraphTop(2)) << op->text;
      EXPECT_LE(bottom, PrintGraphBottom(2)) << op->text;
    }
    EXPECT_EQ(found, 2);
  }
  DesignMode = 2;
}

}  // namespace
