// The design report cover: pond line, title and method line by network, the peak-cut note, the
// rows, the chapter list, the foot and the page end; a two-stage cover saved as PNG for review.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../engine/driver_fixture.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "platform/pagemodel/document_target.h"
#include "print/report_chapters.h"
#include "report_test_support.h"

namespace {

using namespace model;
using pagemodel::DrawOp;
using pagemodel::OpKind;

// Each test draws a cover into the recording target and reads back what was placed on its first
// page. The grid has two stages of one pond each, so stage 1 is an upper pond and stage 2 the
// final one. A test that draws again calls target.StartDoc() first, which keeps the earlier cover
// out of the later checks.
class DesignCoverTest : public enginetest::DriverTest {
 protected:
  pagemodel::RecordingTarget target;

  void SetUp() override {
    SetUpGrid({1, 1});
    PrintTarget = &target;
    PrintFontScale = 0.926f;
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    PrintChapterFlags.ReDim(10);
    // 1 chooses a chapter and 2 leaves it out. Flag 1 is the cover's own, and the others decide
    // which titles its chapter list shows.
    for (int n = 1; n <= 10; ++n) PrintChapterFlags(n) = 1;
    PrintCoverDate = 1;
    PrintStagePassCount = 2;
    // A last part beyond the cover makes a page break follow it; DateOnlyWhenAskedAndPageEnd
    // lowers this to 1 to see the other ending.
    PrintLastPartNo = 10;
    PrintAllCases = 2;
    LastFileName = "pond1.dat";
    for (int st = 1; st <= 2; ++st) {
      PondTitle(st, 1) = "第" + std::to_string(st) + "調整池";
      PondOfficeName(st, 1) = "設計事務所";
      PondDesignTypeName(st, 1) = "調整池の設計";
      PondAllowableDischarge(st, 1) = 0.8f;
    }
    target.StartDoc();
  }
  void TearDown() override {
    // The global points at a member of this fixture, so it is cleared before the fixture is
    // destroyed.
    PrintTarget = nullptr;
    DriverTest::TearDown();
  }
  // The cover takes its pond from the globals CurrentStage and CurrentColumn, not from its
  // arguments, so both are set before the call.
  void Draw(int stage, vb::Integer kind = 2) {
    CurrentStage = static_cast<vb::Integer>(stage);
    CurrentColumn = 1;
    print::PrintComprehensiveDesignCoverPage(target, kind);
  }
  // Matches the whole string, blanks included, on the first page only. The result is null when
  // nothing matches, so tests that read a position assert on it first or rely on a text known to
  // be printed.
  const DrawOp* Text(const std::string& t) const {
    for (const auto* op : target.OpsOfKind(0, OpKind::Text))
      if (op->text == t) return op;
    return nullptr;
  }
  static double Bottom(const DrawOp* op) { return op->points[0].y + op->heightMm; }
};

TEST_F(DesignCoverTest, NotChosenPrintsNothing) {
  PrintChapterFlags(1) = 2;
  Draw(1);
  EXPECT_TRUE(target.Ops(0).empty());
  EXPECT_EQ(target.PageCount(), 1);
}

TEST_F(DesignCoverTest, PondLineTitleAndMethodByNetwork) {
  Draw(1);  // an upper pond of two stages
  ASSERT_NE(Text("1段目①"), nullptr);
  EXPECT_NE(Text("雨水流出抑制施設の総合設計"), nullptr);
  EXPECT_EQ(Text("    施設単独計算"), nullptr);
  EXPECT_EQ(Text("設計事務所"), nullptr) << "the foot belongs to the final pond";

  target.StartDoc();
  // Position 5 in a stage before the last adds the inflow-pond mark to the pond line.
  PondPositionOfIndex(1, 1) = 5;
  Draw(1);
  EXPECT_NE(Text("1段目①(流入池)"), nullptr);

  target.StartDoc();
  Draw(2);  // the final pond
  EXPECT_EQ(target.FindTextContaining("段目").size(), 0u);
  EXPECT_NE(Text("雨水流出抑制施設の総合設計"), nullptr);
  EXPECT_NE(Text("設計事務所"), nullptr);
  EXPECT_NE(Text("最終調節池及び関連流域施設に関する"), nullptr);

  target.StartDoc();
  // With a single stage the pond is first and final at once: its own design type becomes the title
  // and the method line says it is calculated alone.
  StageCount = 1;
  PrintStagePassCount = 1;
  Draw(1);
  EXPECT_NE(Text("調整池の設計"), nullptr);
  EXPECT_NE(Text("    施設単独計算"), nullptr);
  EXPECT_EQ(Text("最終調節池及び関連流域施設に関する"), nullptr);
}

// The final pond's cover names the project file; a network entered pond by pond and not yet
// saved as a project names the final pond's own file rather than nothing.
TEST_F(DesignCoverTest, DataFileNameOfTheFinalPond) {
  // A project path is cut to its file name, and an empty one falls back to LastFileName.
  const struct {
    const char *project, *shown;
  } cases[] = {{"/home/u/DATA/network.trv", "network.trv"}, {"", "pond1.dat"}};
  for (const auto& c : cases) {
    ProjectFileName = c.project;
    target.StartDoc();
    Draw(2);
    EXPECT_NE(Text(c.shown), nullptr) << c.project;
  }
  ProjectFileName.clear();
  target.StartDoc();
  Draw(1);  // an upper pond names its own file
  EXPECT_NE(Text("pond1.dat"), nullptr);
}

TEST_F(DesignCoverTest, PeakCutNoteNeedsAllFourConditions) {
  struct Case {
    const char* name;
    int pondMethod, method;
    float qc;
    bool note;
  };
  // The first row meets every condition and each later row breaks just one, so a failure points to
  // the condition that was ignored.
  const Case cases[] = {
      {"all four", 1, 1, 0.8f, true},   {"pond not by peak cut", 2, 1, 0.8f, false},
      {"setting not by peak cut", 1, 2, 0.8f, false}, {"no allowable discharge", 1, 1, 0, false},
      {"100 stands for none", 1, 1, 100, false},
  };
  StageCount = 1;
  PrintStagePassCount = 1;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PondCombinedUse(1, 1) = 1;
    PondPeakCutMethod(1, 1) = static_cast<vb::Integer>(k.pondMethod);
    PeakCutMethod = static_cast<vb::Integer>(k.method);
    PondAllowableDischarge(1, 1) = k.qc;
    Draw(1);
    // Text compares whole strings, so the line with the note does not count as the shorter one.
    // The two checks together demand exactly one of them.
    EXPECT_EQ(Text("併用施設による総合計算(ピークカット法による調節計算)") != nullptr, k.note);
    EXPECT_EQ(Text("併用施設による総合計算") != nullptr, !k.note);
  }
}

TEST_F(DesignCoverTest, TitleCentredAndNeverLeftOfTheMargin) {
  StageCount = 1;
  // 60 bytes at 3.5 mm, scaled by 0.926, take about 194 mm. Centring would give a negative offset,
  // so the title has to start at the left margin instead.
  PondDesignTypeName(1, 1) = std::string(60, 'X');  // wider than the table area at 7 mm a byte pair
  Draw(1);
  ASSERT_NE(Text(std::string(60, 'X')), nullptr);
  EXPECT_NEAR(Text(std::string(60, 'X'))->points[0].x, PrintLeftX, 1e-3);

  target.StartDoc();
  PondDesignTypeName(1, 1) = "調整池の設計";  // 12 bytes
  Draw(1);
  // The width counts two bytes for a Japanese character, not the length of the std::string. 12
  // bytes give 42 mm, or 38.892 mm after scaling, and half the remaining width is rounded to a
  // whole millimetre: an area of 180 mm would give 70.554, so 71.
  const double offset = std::nearbyint((PrintTableAreaWidth - 12 * 2 * 7 / 4.0 * PrintFontScale) / 2);
  EXPECT_NEAR(Text("調整池の設計")->points[0].x, PrintLeftX + offset, 1e-3);
}

TEST_F(DesignCoverTest, EmptyTitleKeepsTheRowsAndTheChapterList) {
  Draw(2);
  const double fileY = Bottom(Text("【データファイル名】"));
  EXPECT_NE(Text("第2調整池"), nullptr);
  EXPECT_NEAR(fileY, PrintTopY + 20 + 5 * 8, 0.01);

  target.StartDoc();
  PondTitle(2, 1) = "";
  // Leaves only chapter 9 in the list, so its line must move up to the first place rather than
  // keep a gap for the chapters left out.
  for (int n = 2; n <= 10; ++n) PrintChapterFlags(n) = n == 9 ? 1 : 2;
  Draw(2, 1);
  EXPECT_EQ(Text("【タイトル】"), nullptr);
  EXPECT_NEAR(Bottom(Text("【データファイル名】")), fileY, 0.01);
  const auto* only = Text("洪水調節計算結果(雨量・水位・流量)グラフ");
  ASSERT_NE(only, nullptr);
  // heading, one blank line, the network line, then the only chapter
  EXPECT_NEAR(Bottom(only), PrintTopY + 20 + 5 * 14, 0.01);
  EXPECT_EQ(Text("計算条件"), nullptr);

  target.StartDoc();
  // Chapter 7's title ends in four blanks, which the exact match needs.
  for (int n = 2; n <= 10; ++n) PrintChapterFlags(n) = n == 7 ? 1 : 2;
  Draw(2, 1);
  EXPECT_NE(Text("河道各断面の計算最大水位    "), nullptr);
}

TEST_F(DesignCoverTest, DateOnlyWhenAskedAndPageEnd) {
  PrintCoverDate = 2;
  Draw(2);
  ASSERT_NE(Text("設計事務所"), nullptr);
  // The date's place is 10 mm below the office name. No text may end within 0.5 mm of it, whatever
  // its wording.
  const double dateY = Bottom(Text("設計事務所")) + 10;
  for (const auto* op : target.OpsOfKind(0, OpKind::Text)) EXPECT_GT(std::fabs(Bottom(op) - dateY), 0.5) << op->text;
  EXPECT_EQ(target.PageCount(), 2);  // a new page follows

  target.StartDoc();
  // The cover is now the last part, for the last pond and its adopted case, so no page may be
  // opened after it.
  PrintPondStage = 2, PrintPondColumn = 1, PrintLastPartNo = 1;
  CurrentCase = 1;
  PondAdoptedCase(2, 1) = 1;
  Draw(2);
  EXPECT_EQ(target.PageCount(), 1) << "the cover ends the document";
}

TEST_F(DesignCoverTest, TwoStageCoverForReview) {
  ProjectFileName = "/data/network1.prj";
  // Draw() would write to the fixture's own target, so the lambda sets the globals itself and
  // prints to the target it is given, the final pond first and then the upper one.
  reporttest::SaveChapterForReview("design_cover", [](pagemodel::PrintTarget& t) {
    CurrentStage = 2, CurrentColumn = 1;
    print::PrintComprehensiveDesignCoverPage(t, 2);
    CurrentStage = 1;
    print::PrintComprehensiveDesignCoverPage(t, 2);
  });
}

}  // namespace
