// The section "池の水位・容量": section numbers, the network list, block tables of the entered and
// working tables, the sediment data, the pitch table with its underlines and void storage lines,
// the river conditions and the end of the section; a realistic pond saved as PNG for review.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../engine/driver_fixture.h"
#include "engine/driver_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "platform/pagemodel/document_target.h"
#include "print/report_chapters.h"
#include "derivation_lines.h"
#include "report_test_support.h"
#include "reports/level_capacity_tables.h"

namespace {

using namespace model;
using pagemodel::DrawOp;
using pagemodel::OpKind;

// Draws the level and volume section of a single pond at stage 1, column 1 into a recording
// target. A test changes the global pond arrays that SetUp filled, calls Draw, and then searches
// the recorded text operations for wording, position or underline.
class LevelVolumeDataTest : public enginetest::DriverTest {
 protected:
  pagemodel::RecordingTarget target;
  const int s = 1, c = 1;

  void SetUp() override {
    SetUpGrid({1});
    CalcGroupKind = 1;  // the design report's tables keep the 5 mm line
    // The global points at a member of this fixture, so TearDown has to clear it before the member
    // is destroyed.
    PrintTarget = &target;
    PrintFontScale = 0.926f;
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    DimensionPageTable(60);
    PrintChapterFlags.ReDim(10);
    // With these flags at 1 the section leaves its page open for what follows; the tests set flag
    // 3 to 2 to make the section end its page.
    for (int n = 1; n <= 10; ++n) PrintChapterFlags(n) = 1;
    GuidelineInfiltration = 1;
    AnyRiverOwnRain = AnyRiverPondRain = 2;
    PondRiverLevelPrintKind.ReDim(10, 10);
    PondFileTitles(s, c) = "調整池";
    PondDesignKind(s, c) = 1;
    PondTankKind(s, c) = 1;
    PondCaseCount(s, c) = 1;
    PondOutletCount(s, c) = 1;
    PondHvInputMethod(s, c) = 1;
    PondVolumePitchMode(s, c) = 1;
    Table(5);
    CurrentCase = 1;
    // The line position is global and goes with the document: a test that draws again starts a new
    // document and sets this back to 0, or the section would begin partway down the page.
    PrintCurrentLine = 0;
    target.StartDoc();
  }
  void TearDown() override {
    PrintTarget = nullptr;
    DriverTest::TearDown();
  }
  // Entered and working tables of n rows, the routing table of 2n - 1 rows at half the step.
  void Table(int n) {
    PondHfvInputRows(s, c) = static_cast<vb::Integer>(n);
    PondHfvCalcRows(s, c) = static_cast<vb::Integer>(n);
    // Left at 0 so that a test can tell that drawing, not this set-up, filled in the print rows.
    PondHfvPrintRows(s, c) = 0;
    for (int r = 1; r <= n; ++r) {
      PondHfvLevel(s, c, r) = PondWorkLevel(s, c, r) = 10 + 0.5 * (r - 1);
      PondHfvArea(s, c, r) = PondWorkArea(s, c, r) = 1000 + 100 * r;
      PondHfvVolume(s, c, r) = PondWorkVolume(s, c, r) = 600.0 * (r - 1);
    }
    engine::EnsureSteps(PondRouteLevel, 2 * n), engine::EnsureSteps(PondRouteArea, 2 * n);
    engine::EnsureSteps(PondRouteVolume, 2 * n);
    // Five entered rows 0.5 m apart give nine routing rows 0.25 m apart, both running from 10 to
    // 12 m. Entered row r falls on routing row 2r - 1, where the levels and volumes agree: row 2
    // and routing row 3 both hold 10.5 m and 600.
    PondHqvRowCount(s, c) = static_cast<vb::Integer>(2 * n - 1);
    PrintLevelTableTopRow = PondHqvRowCount(s, c);
    for (int r = 1; r <= 2 * n - 1; ++r) {
      PondRouteLevel(s, c, r) = 10 + 0.25 * (r - 1);
      PondRouteArea(s, c, r) = 1000 + 50 * r;
      PondRouteVolume(s, c, r) = 300.0 * (r - 1);
    }
  }
  void Draw() { print::PrintPondLevelVolumeDataReport(target); }
  // The section drawn anew for one void-storage facility of the pond, its sill at 10.5 m.
  void DrawVoidFacility(int guideline, int type, float W, float L, float H, float e, float C1) {
    target.StartDoc();
    PrintCurrentLine = 0;
    // This changes a global setting, which is why the tests that call this helper put it back to 1
    // at their end.
    GuidelineInfiltration = static_cast<vb::Integer>(guideline);
    PondCaseHasTrench(s, c, 1) = 1;
    PondPrintOutletType(s, c, 1, 1) = static_cast<vb::Integer>(type);
    PondPrintOutletWidth(s, c, 1, 1) = W;
    PondPrintOutletLength(s, c, 1, 1) = L;
    PondPrintOutletHeight(s, c, 1, 1) = H;
    // The void ratio travels in the slope field. Under guideline 2 it is given in percent, so 40
    // prints as 0.400; under guideline 1 it is given as a fraction and 0.3 prints as 0.300.
    PondPrintOutletSlope(s, c, 1, 1) = e;
    PondPrintOutletC1(s, c, 1, 1) = C1;
    PondReportSillHeight(s, c, 1, 1) = 10.5;
    Draw();
  }
  // Finds the first text on the page that matches in full, leading and trailing blanks included,
  // or returns null. Has is the looser search, for part of a text.
  const DrawOp* Text(const std::string& t, int page = 0) const {
    for (const auto* op : target.OpsOfKind(page, OpKind::Text))
      if (op->text == t) return op;
    return nullptr;
  }
  bool Has(const std::string& part) const { return !target.FindTextContaining(part).empty(); }
  // Left edges of the level column's heading cells: one per block.
  std::vector<double> BlockLefts(int page = 0) const {
    // The heading is matched by part of its text. The size of the result is the number of blocks
    // on the page, and the values, in drawing order, show how the blocks are placed side by side.
    std::vector<double> out;
    for (const auto* op : target.OpsOfKind(page, OpKind::Text))
      if (op->text.find("水位H(m)") != std::string::npos) out.push_back(op->points[0].x);
    return out;
  }
};

TEST_F(LevelVolumeDataTest, SectionNumberByPondKind) {
  struct Case {
    int design, outlets, inflow, mode;
    const char* number;
  };
  // Kind 11 in mode 1 starts from (6). An outlet switch of 2 takes one off and an inflow method of
  // 2 takes two off, so both together give (3). In mode 2, kind 11 is numbered (4) like the
  // ordinary pond.
  const Case cases[] = {
      {1, 1, 1, 2, "(4)"},  {11, 1, 1, 1, "(6)"}, {11, 1, 2, 1, "(4)"},
      {11, 2, 1, 1, "(5)"}, {11, 2, 2, 1, "(3)"}, {11, 1, 1, 2, "(4)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.number) + " kind " + std::to_string(k.design));
    target.StartDoc();
    PrintCurrentLine = 0;
    DesignMode = static_cast<vb::Integer>(k.mode);
    PondDesignKind(s, c) = static_cast<vb::Integer>(k.design);
    PondHasOutlets(s, c) = static_cast<vb::Integer>(k.outlets);
    PondChannelInflowMethod(s, c) = static_cast<vb::Integer>(k.inflow);
    Draw();
    EXPECT_NE(Text(std::string("  ") + k.number + "池の水位・容量"), nullptr);
  }
  // SetUp of this fixture does not assign DesignMode, so the test leaves it at a known value.
  DesignMode = 2;
}

TEST_F(LevelVolumeDataTest, NoCasesPrintsOnlyTheEnd) {
  // Without a case there is nothing to tabulate, but the end of the section still runs and decides
  // about the page break: one page with flag 3 at 1, two with flag 3 at 2.
  PondCaseCount(s, c) = 0;
  Draw();
  EXPECT_EQ(target.OpsOfKind(0, OpKind::Text).size(), 0u);
  EXPECT_EQ(target.PageCount(), 1) << "the results chapter follows on the same page";
  PrintChapterFlags(3) = 2;
  target.StartDoc();
  Draw();
  EXPECT_EQ(target.PageCount(), 2);
}

TEST_F(LevelVolumeDataTest, WorkingTableBlocksByRowCount) {
  struct Case {
    int rows, orientation;
    std::vector<double> offsets;  // per block, page 0
  };
  // Offsets are measured from the left print edge. A second block stands beside the first at 88;
  // landscape has room for a third at 164. An offset of 10 after a larger one is a block that
  // starts again at the left, so 100 rows need three blocks in portrait and four in landscape.
  const Case cases[] = {
      {12, 1, {10}},
      {30, 1, {10, 88}},
      {100, 1, {10, 88, 10}},
      {100, 2, {10, 88, 164, 10}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.rows) + " rows, orientation " + std::to_string(k.orientation));
    target.StartDoc();
    PrintOrientation = static_cast<vb::Integer>(k.orientation);
    // The frame has to follow the orientation before drawing, because PrintLeftX, from which the
    // offsets are taken, belongs to it.
    SetPrintPageFrame(PrintOrientation);
    PrintCurrentLine = 0;
    Table(k.rows);
    Draw();
    std::vector<double> lefts;
    for (int p = 0; p < target.PageCount(); ++p)
      for (double x : BlockLefts(p)) lefts.push_back(x - PrintLeftX);
    // An assertion that stops the test, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(lefts.size(), k.offsets.size());
    for (size_t i = 0; i < lefts.size(); ++i) EXPECT_NEAR(lefts[i], k.offsets[i], 1.0) << i;
    EXPECT_EQ(PondHfvPrintRows(s, c), k.rows) << "the print rows take the calculation rows";
  }
}

TEST_F(LevelVolumeDataTest, SedimentDataAndTheEnteredTable) {
  PondSedimentVolumeConsidered(s, c) = 1;
  PondSedimentVolume(s, c) = 123.4;
  // An inner area of 0 means no masu to account for, so its line must be missing from the sediment
  // data below.
  PondMasuInnerArea(s, c) = 0;
  PondBottomLevel(s, c) = 10.2;
  PondBottomArea(s, c) = 1050;
  Draw();
  EXPECT_TRUE(Has("(4)-① 堆砂量を考慮しない場合の水位・容量データ"));
  EXPECT_TRUE(Has("(4)-② ①に堆砂量を考慮した場合の水位・容量データ"));
  EXPECT_TRUE(Has("堆砂量=123.400(m"));
  EXPECT_FALSE(Has("ｵﾘﾌｨｽに通じる桝の内面積"));
  EXPECT_TRUE(Has("堆砂上面の水面積=1,050.000(m"));
  EXPECT_EQ(BlockLefts().size(), 2u) << "entered and working tables";
}

TEST_F(LevelVolumeDataTest, PitchTableUnderlinesTheEnteredLevels) {
  PondVolumePitchMode(s, c) = 2;
  // The entered levels are 0.5 m apart, so at this pitch every second row is an entered one:
  // 10.500 is underlined, while 10.250 and 10.750 lie between entered levels and stay plain.
  PondLevelPitch(s, c) = 0.25f;
  Draw();
  EXPECT_TRUE(Has("○計算データ"));
  EXPECT_TRUE(Has("0.250ｍ"));
  int underlined = 0, plain = 0;
  for (const auto* op : target.OpsOfKind(0, OpKind::Text)) {
    if (op->text == "  10.250" || op->text == "  10.750") plain += op->font.underline ? 0 : 1;
    if (op->text == "  10.500" && op->font.underline) ++underlined;
  }
  EXPECT_GE(underlined, 1);
  // Neither level is in the entered table, so each is expected just once, in the pitch table,
  // without an underline.
  EXPECT_EQ(plain, 2);
}

TEST_F(LevelVolumeDataTest, VoidStorageLines) {
  struct Case {
    const char* name;
    int guideline, type;
    float W, L, H, e, C1;
    const char* text;
  };
  // The trench holds 1.5 × 10 × 1 × 0.4 = 6.000. For the cylinder the width is the diameter and
  // the length field acts as a plain multiplier: 3.1415926 × 0.5 × 0.5 / 4 × 1 × 2 × 0.3 = 0.1178,
  // printed 0.118.
  const Case cases[] = {
      {"trench, void ratio in percent", 2, 5, 1.5f, 10, 1, 40, 0,
       "貯留可能容量=1.500×10.000×1.000×0.400=6.000 (m"},
      {"cylindrical masu", 1, 10, 0.5f, 2, 1, 0.3f, 0, "貯留可能容量=3.1415926×0.500×0.500/4×1.000×2×0.300=0.118 (m"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    DrawVoidFacility(k.guideline, k.type, k.W, k.L, k.H, k.e, k.C1);
    EXPECT_TRUE(Has(k.text));
    // The new sill is the old one less the height of the facility: 10.5 - 1 = 9.5. Both cases have
    // a height of 1, so one text serves for both.
    EXPECT_TRUE(Has("敷高=10.500(新敷高=9.500)"));
    for (const auto* op : target.OpsOfKind(0, OpKind::Text)) EXPECT_FALSE(op->font.underline) << op->text;
  }
  GuidelineInfiltration = 1;
}

// A trench of voids of 0.35 % (0.0035) and a masu of typed dimensions: the storage lines print the factors
// as typed and multiply out (the ratio was printed 0.003 beside a storage computed with 0.0035).
TEST_F(LevelVolumeDataTest, VoidStorageLinesMultiplyOutWithTheFactorsAsTyped) {
  struct Case {
    int guideline, type;
    float W, L, H, e, C1;
    const char* shown;
  } cases[] = {{1, 5, 1, 40, 0.8f, 0.0035f, 0, "=1.000×40.000×0.800×0.0035="},
               {2, 5, 1.25f, 10.125f, 1, 40, 0, "=1.250×10.125×1.000×0.400="},
               {1, 10, 0.5f, 2, 1.0625f, 0.3f, 0, "×0.500×0.500/4×1.0625×2×0.300="}};
  // Factors print with three decimals and with a fourth where the typed value needs it, as 0.0035
  // and 1.0625 do. The first trench stores 1 × 40 × 0.8 × 0.0035 = 0.112; a ratio shown as 0.003
  // would multiply out to 0.096 and contradict the result beside it.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.shown);
    DrawVoidFacility(k.guideline, k.type, k.W, k.L, k.H, k.e, k.C1);
    EXPECT_TRUE(Has(k.shown));
    reporttest::ExpectDerivationsMultiplyOut(target, 1);
  }
  GuidelineInfiltration = 1;
}

TEST_F(LevelVolumeDataTest, RiverConditions) {
  // SetUp leaves this at 2; the river conditions need it at 1 together with a print kind that has
  // a channel to show.
  AnyRiverOwnRain = 1;
  PondRiverLevelPrintKind(s, c) = 1;
  PondChannelSectionType(s, c, 1, 1) = 1;
  PondChannelBedWidth(s, c, 1, 1) = 10;
  PondChannelLeftHeight(s, c, 1, 1) = 2;
  PondChannelRightHeight(s, c, 1, 1) = 2;
  Draw();
  EXPECT_NE(Text("  (5)河川条件"), nullptr);
  EXPECT_NE(Text("1段目①" + std::string(" 　　　 ")), nullptr) << "one-stage network lists its river ponds";

  target.StartDoc();
  PrintCurrentLine = 0;
  PondRiverLevelPrintKind(s, c) = 3;  // a typed river level has no channel to show
  Draw();
  // Only the print kind differs from the first drawing. The channel data and the rain switch are
  // still set, so the kind alone suppresses the heading.
  EXPECT_FALSE(Has("河川条件"));
}

TEST_F(LevelVolumeDataTest, NetworkListForTheFinalPond) {
  // Replaces the single pond of SetUp with two stages of one pond each. The page table, the
  // chapter flags and the rain switches are then set again for the new grid.
  SetUpGrid({1, 1});
  StageCount = 2;
  DimensionPageTable(60);
  PrintChapterFlags.ReDim(10);
  for (int n = 1; n <= 10; ++n) PrintChapterFlags(n) = 1;
  AnyRiverOwnRain = AnyRiverPondRain = 2;
  for (int st = 1; st <= 2; ++st) {
    PondFileTitles(st, 1) = "池" + std::to_string(st);
    PondTankKind(st, 1) = 1;
    PondCaseCount(st, 1) = 1;
    PondHvInputMethod(st, 1) = 1;
    PondVolumePitchMode(st, 1) = 1;
    PondHfvInputRows(st, 1) = 3;
    PondHfvCalcRows(st, 1) = 3;
    // Stage 1 gets a volume of 0 in every row, which is what makes the list call it 池無し; stage 2
    // has real volumes and appears as the final pond.
    for (int r = 1; r <= 3; ++r) PondHfvLevel(st, 1, r) = PondWorkLevel(st, 1, r) = 10 + r, PondHfvVolume(st, 1, r) = st == 1 ? 0 : r;
  }
  for (int hydro : {1, 2}) {
    SCOPED_TRACE(hydro);
    target.StartDoc();
    AutoHydroOption = static_cast<vb::Integer>(hydro);
    CurrentStage = 2, CurrentColumn = 1;
    PrintCurrentLine = 0;
    Draw();
    // The stage without a pond is listed only when the hydro option is 1; the final pond is listed
    // either way.
    EXPECT_EQ(Text("    1段目①(池1)(池無し)") != nullptr, hydro == 1);
    EXPECT_NE(Text("    2段目①(最終池)(池2)"), nullptr);
    // The list goes through other stages than the current one, so the section must leave
    // CurrentStage as it found it for whatever is drawn next.
    EXPECT_EQ(CurrentStage, 2);
  }
}

TEST_F(LevelVolumeDataTest, RealisticPondForReview) {
  // Combines the features the other tests take one at a time: 30 entered rows up to 24.5 m, the
  // pitch table, sediment with a masu area, and a trench. Nothing is asserted here; the drawing is
  // saved to be looked at.
  Table(30);
  PondVolumePitchMode(s, c) = 2;
  PondLevelPitch(s, c) = 0.25f;
  PondSedimentVolumeConsidered(s, c) = 1;
  PondSedimentVolume(s, c) = 250;
  PondMasuInnerArea(s, c) = 2.25;
  // The sediment surface lies between the first two entered levels, 10.0 and 10.5 m, so it does
  // not coincide with a row of the table.
  PondBottomLevel(s, c) = 10.15;
  PondBottomArea(s, c) = 1080;
  PondCaseHasTrench(s, c, 1) = 1;
  PondPrintOutletType(s, c, 1, 1) = 5;
  PondPrintOutletWidth(s, c, 1, 1) = 1.5f;
  PondPrintOutletLength(s, c, 1, 1) = 10;
  PondPrintOutletHeight(s, c, 1, 1) = 1;
  PondPrintOutletSlope(s, c, 1, 1) = 0.4f;
  PondReportSillHeight(s, c, 1, 1) = 10.5;
  PrintChapterFlags(3) = 2;
  reporttest::SaveChapterForReview("level_volume_data", [](pagemodel::PrintTarget& t) {
    print::PrintPondLevelVolumeDataReport(t);
  });
}

}  // namespace
