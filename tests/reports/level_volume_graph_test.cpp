// The water level-volume graph: axis units and titles, the curves and the table beside them, and
// the page of a pond routed by the calculation, saved as PNG for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../engine/driver_fixture.h"
#include "engine/routing_globals.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/shell_state.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"
#include "print/print_primitives.h"
#include "print/report_chapters.h"
#include "routed_pond.h"

namespace {

using namespace model;
using pagemodel::DrawOp;
using pagemodel::OpKind;

class LevelVolumeGraphTest : public enginetest::DriverTest {
 protected:
  pagemodel::RecordingTarget target;

  void SetUp() override {
    SetUpGrid({1});
    PrintTarget = &target;
    PrintPenWidth = 0.1f;
    ScreenLineWidth = 1;
    MmPerTwip = 10.0f / 567.0f;
    PrintFontScale = 0.926f;
    PrintTextVertical = 0;
    DrawingOnPrinter = 1;
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    DimensionPageTable(50);
    print::SetColourLineStyles();
    PrintHvTableWithGraph = 2;
    PrintPart = 0;
    PrintLastPartNo = 10;
    PondFileTitles(1, 1) = "調整池";
    target.StartDoc();
  }
  void TearDown() override {
    // The routed pond's rainfall step is module state of the routing: later tests expect none.
    engine::PondRainStepMinutes(1, 1) = 0;
    PrintTarget = nullptr;
    DriverTest::TearDown();
  }
  // A routing table of n rows from `low` m rising 0.1 m a row, volume growing to vmax.
  void Table(int n, double low, double vmax, double amax, int method = 1) {
    PondHvInputMethod(1, 1) = static_cast<vb::Integer>(method);
    PondHqvRowCount(1, 1) = static_cast<vb::Integer>(n);
    PondHfvRecalcRows(1, 1) = 2;
    PondWorkLevel(1, 1, 2) = 999;  // no row matches: all rows plotted
    for (int r = 1; r <= n; ++r) {
      PondRouteLevel(1, 1, r) = low + 0.1 * (r - 1);
      PondRouteArea(1, 1, r) = n > 1 ? amax * (r - 1) / (n - 1) : 0;
      PondRouteVolume(1, 1, r) = n > 1 ? vmax * (r - 1) / (n - 1) : 0;
    }
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto* op : target.OpsOfKind(0, OpKind::Text)) out.push_back(op->text);
    return out;
  }
  bool HasText(const std::string& t) const {
    const auto texts = Texts();
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  // A rich text prints the raised digit of "m3" as a text of its own over a blank.
  bool HasRichText(std::string t) const {
    const auto at = t.rfind('m');
    if (at != std::string::npos && at + 1 < t.size()) t[at + 1] = ' ';
    return HasText(t);
  }
};

TEST_F(LevelVolumeGraphTest, VolumeUnitFollowsTheMaximum) {
  const struct {
    double vmax;
    const char* title;
  } cases[] = {{999.9, "容量 V(m3)"},
               {1000, "容量 V(×1000 m3)"},
               {500100, "容量 V(×1000 m3)"},
               {500300, "容量 V(×100,000 m3)"},
               {50000300, "容量 V(×10,000,000 m3)"}};
  for (const auto& c : cases) {
    target.StartDoc();
    Table(10, 10, c.vmax, 100, 2);
    print::PrintLevelVolumeGraph(target, 0, 0);
    EXPECT_TRUE(HasRichText(c.title)) << c.vmax;
  }
}

TEST_F(LevelVolumeGraphTest, SearchResultWidensTheFrameUnlessLeftByAButton) {
  // 999 m3 fits the m3 axis; widened by 400 % (4995 m3) it takes the axis in thousands.
  const struct {
    vb::Integer state, leaving;
    const char* title;
  } cases[] = {{3, 0, "容量 V(×1000 m3)"}, {3, -1, "容量 V(m3)"}, {4, 0, "容量 V(m3)"}};
  AutoPondWidenPercent = 400;
  for (const auto& c : cases) {
    target.StartDoc();
    Table(10, 10, 999, 100, 2);
    PondAutoCalcState(1, 1) = c.state;
    LeavingByButton = c.leaving;
    print::PrintLevelVolumeGraph(target, 0, 0);
    EXPECT_TRUE(HasRichText(c.title)) << c.state << " " << c.leaving;
  }
  PondAutoCalcState(1, 1) = 0;
  LeavingByButton = 0;
  AutoPondWidenPercent = 0;
}

TEST_F(LevelVolumeGraphTest, SmallAreaUsesThousandsAndTheLevelAxisStartsAtWholeMetre) {
  // Levels 12.35 to 15.25 m; the area axis in thousands of m2 for 150 m2.
  Table(30, 12.35, 5000, 150);
  print::PrintLevelVolumeGraph(target, 0, 0);
  EXPECT_TRUE(HasRichText("面積 F(×1000 m2)"));
  EXPECT_TRUE(HasText("  12.0"));
  EXPECT_TRUE(HasText("  15.0"));
  EXPECT_FALSE(HasText("  11.0"));
  EXPECT_TRUE(HasText("水位－容量グラフ 1段目①(調整池)"));
  // area curve and volume curve: 29 segments each, plus the axes and ticks
  int areaSegments = 0;
  for (const auto* op : target.OpsOfKind(0, OpKind::Line))
    if (op->pen.colour == pagemodel::Colour::Qb(static_cast<int>(CurveColours(4)))) ++areaSegments;
  EXPECT_GE(areaSegments, 29);
}

TEST_F(LevelVolumeGraphTest, NoRoutingRowsDrawsAxesWithoutCurve) {
  Table(0, 0, 0, 0);
  PrintHvTableWithGraph = 1;
  print::PrintLevelVolumeGraph(target, 0, 0);
  EXPECT_TRUE(HasRichText("容量 V(m3)"));
  EXPECT_EQ(target.PageCount(), 2);  // its page closed, nothing else
}

TEST_F(LevelVolumeGraphTest, TableBesideTheGraphInBlocksOfFifteen) {
  Table(31, 10, 20000, 8000);
  PrintHvTableWithGraph = 1;
  PrintLastPartNo = 8;  // the last chapter: no empty page after it
  print::PrintLevelVolumeGraph(target, 0, 0);
  int levels = 0;
  for (int p = 0; p < target.PageCount(); ++p)
    for (const auto* op : target.OpsOfKind(p, OpKind::Text))
      if (op->text.find("水位H(m)") != std::string::npos) ++levels;
  EXPECT_EQ(levels, 3);
  EXPECT_EQ(PrintCurrentLine, 0);
}

// A pond computed by the calculation, on a printed page with its table.
TEST_F(LevelVolumeGraphTest, RoutedPondPageForReview) {
  TimeStepMinutes = 1;
  engine::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
  const int s = 1, c = 1;
  reporttest::SetUpRoutedPond(s, c);
  engine::RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  ASSERT_GT(PondHqvRowCount(s, c), 2);

  pagemodel::DocumentTarget doc(printer::QtFontMetrics::Instance());
  PrintTarget = &doc;
  doc.SetPaperSize(9);
  doc.StartDoc();
  PrintHvTableWithGraph = 1;
  PrintLastPartNo = 8;
  print::PrintLevelVolumeGraph(doc, 0, 0);
  doc.EndDoc();
  PrintTarget = nullptr;
  // Every text stays on the page.
  for (int p = 0; p < doc.PageCount(); ++p)
    for (const auto& op : doc.Doc().GetPage(p).ops) {
      if (op.kind != OpKind::Text || op.decoration) continue;
      EXPECT_GE(op.points[0].x, 0) << op.text;
      EXPECT_LE(op.points[0].x + op.widthMm, 210.5) << op.text;
      EXPECT_LE(op.points[0].y, 297) << op.text;
    }
  printer::SaveReviewPngs(doc.Doc(), "level_volume_graph");
}

}  // namespace
