// The simple-method report: the cover's lines by calculation type and orientation, the table of
// the volume at every pitch and the infiltration pond's sheet over the intensity forms, units,
// roots and page breaks, with results computed by the simple-method calculation itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/simple_combo_results.h"
#include "model/settings_record.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "print/report_dispatcher.h"
#include "infiltration_pond_inputs.h"
#include "derivation_lines.h"
#include "report_test_support.h"
#include "reports/simple_method_sheets.h"
#include "calc/simple_method_volume.h"

namespace {

using namespace model;
using pagemodel::OpKind;

// Texts stand with their bottom edge on y.
double Bottom(const pagemodel::TextHit& h) { return h.op->points[0].y + h.op->heightMm; }

// Shared base of the cover, pitch table and pond sheet tests. It starts them on a portrait frame
// with a zero page counter and turns recorded positions into line numbers, so that expectations
// can be written in 5 mm lines instead of millimetres.
class SimpleReportTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    PrintPageNumbers = 2;
    // The reports count this global up and the tests compare it with the number of pages, so a
    // value left by an earlier test would break them.
    PrintPageCounter = 0;
  }
  // A rich text comes out as its base text (raised parts blanked) and the raised parts: the base
  // text as recorded, and whether every part of it was drawn.
  static std::string Base(const std::string& s) {
    // The base text is the first operation the renderer records. A string that draws nothing gives
    // an empty text.
    const auto ops = Rendered(s);
    return ops.empty() ? std::string() : ops[0];
  }
  // The parts are looked up one by one, so this proves that they were drawn, not that they stand
  // next to each other. A string that renders to nothing counts as missing.
  bool HasRich(const std::string& s) const {
    const auto ops = Rendered(s);
    if (ops.empty()) return false;
    for (const auto& o : ops)
      if (!Has(o)) return false;
    return true;
  }
  // Lets the real renderer split the string, so the tests need no copy of the markup rules. The
  // renderer draws to the global PrintTarget, which is pointed at a scratch recording for the call
  // and then put back; without that the report under test would receive the extra texts.
  static std::vector<std::string> Rendered(const std::string& s) {
    pagemodel::RecordingTarget scratch;
    scratch.StartDoc();
    auto* saved = model::PrintTarget;
    model::PrintTarget = &scratch;
    print::PrintRichTextAt(0, 100, 0, s, 0, 4, 0);
    model::PrintTarget = saved;
    std::vector<std::string> out;
    for (const auto* op : scratch.OpsOfKind(0, OpKind::Text)) out.push_back(op->text);
    return out;
  }
  void Landscape() {
    PrintOrientation = 2;
    SetPrintPageFrame(2);
  }
  // The first hit of a text: page and line (5 mm lines from PrintTopY).
  struct Where {
    int page = -1;
    double line = -99, x = 0;
  };
  Where At(const std::string& text, bool containing = false) const {
    const auto hits = containing ? target.FindTextContaining(text) : target.FindText(text);
    if (hits.empty()) return {};
    return {hits[0].page, (Bottom(hits[0]) - PrintTopY) / 5, hits[0].op->points[0].x};
  }
  std::vector<std::string> PageTexts(int page) const {
    std::vector<std::string> out;
    for (const auto* op : target.OpsOfKind(page, OpKind::Text)) out.push_back(op->text);
    return out;
  }
};

// ---- cover ----

class SimpleCoverTest : public SimpleReportTest {
 protected:
  void SetUp() override {
    SimpleReportTest::SetUp();
    SimpleTitle = "第2調整池";
    SimpleFilePath = "/home/user/data/pond2.kan";
    SimpleOfficeName = "設計事務所";
    PrintCoverDate = 1;
    // Type 2 prints a single contents line whatever SimpleOnSite holds here, which keeps the
    // position tests simple.
    SimpleCalcType = 2;
    SimpleOnSite = 0;
  }
  // The contents lines: texts at the contents indent below the heading, in order.
  std::vector<std::string> Contents(vb::Single d) const {
    std::vector<std::string> out;
    const double heading = At("【プリントアウト内容】").line;
    for (const auto* op : target.OpsOfKind(0, OpKind::Text)) {
      // The 20 mm taken off here is added again in the condition, so the test amounts to the
      // bottom edge lying below the heading's. This keeps out the title, which shares the 35 mm
      // indent in portrait but stands above the heading.
      const double line = (op->points[0].y + op->heightMm - PrintTopY - 20) / 5;
      if (std::fabs(op->points[0].x - (PrintLeftX + d + 35)) < 1e-3 && op->heightMm < 5 && line * 5 + 20 > heading * 5)
        out.push_back(op->text);
    }
    return out;
  }
};

// Types 1 and 3 print their line for on-site 1 or 2 and nothing for 0. In type 4, kinds 1 and 2
// add one reduction line and kind 3 adds both. Type 6 has no line.
TEST_F(SimpleCoverTest, ContentsLinesFollowTheCalculationType) {
  using V = std::vector<std::string>;
  const struct Case {
    vb::Integer type, onSite, comboKind;
    V lines;
  } cases[] = {
      {1, 1, 0, {"貯留施設(オンサイト)の計算"}},
      {1, 2, 0, {"貯留施設(オフサイト)の計算"}},
      {1, 0, 0, {}},
      {2, 0, 0, {"浸透池の調節容量の計算"}},
      {3, 1, 0, {"貯留施設と浸透施設との併用(オンサイト)計算"}},
      {3, 2, 0, {"貯留施設と浸透施設との併用(オフサイト)計算"}},
      {3, 0, 0, {}},
      {4, 0, 1,
       {"貯留・浸透施設との併用計算(貯留･浸透施設を併用)", "調節池単独での必要調節容量の計算", "併用施設による容量低減量の計算",
        "・貯留施設による容量低減量", "調節池の必要調節容量計算"}},
      {4, 0, 2,
       {"貯留・浸透施設との併用計算(貯留･浸透施設を併用)", "調節池単独での必要調節容量の計算", "併用施設による容量低減量の計算",
        "・浸透施設による容量低減量", "調節池の必要調節容量計算"}},
      {4, 0, 3,
       {"貯留・浸透施設との併用計算(貯留･浸透施設を併用)", "調節池単独での必要調節容量の計算", "併用施設による容量低減量の計算",
        "・貯留施設による容量低減量", "・浸透施設による容量低減量", "調節池の必要調節容量計算"}},
      {5, 0, 0, {"貯留・浸透施設との併用計算(浸透施設を併用)"}},
      {6, 1, 0, {}},
  };
  for (const Case& c : cases) {
    target.StartDoc();
    SimpleCalcType = c.type;
    SimpleOnSite = c.onSite;
    SimpleComboKind = c.comboKind;
    print::PrintSimpleMethodCoverPage(target);
    // Whole lists are compared, so a surplus line or a changed order fails as well as a missing
    // one.
    EXPECT_EQ(Contents(0), c.lines) << "type " << c.type << " on-site " << c.onSite << " kind " << c.comboKind;
    // One advance before each line, from the line after the heading on.
    const double heading = At("【プリントアウト内容】").line;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_NEAR(At(c.lines[i]).line, heading + 2 + i, 1e-3);
  }
}

TEST_F(SimpleCoverTest, PortraitLinesFootFrameAndPageEnd) {
  print::PrintSimpleMethodCoverPage(target);
  const auto title = target.FindText("簡便法による洪水調節容量計算");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_NEAR(Bottom(title[0]), PrintTopY + 20, 1e-3);
  EXPECT_NEAR(title[0].op->points[0].x, PrintLeftX + 35, 1e-3);
  EXPECT_NEAR(title[0].op->heightMm, target.FindText("【プリントアウト内容】")[0].op->heightMm * 1.5, 1e-3);
  EXPECT_NEAR(At("【タイトル】　第2調整池").line, 4 + 6, 1e-3);
  EXPECT_NEAR(At("【データファイル名】　pond2.kan").line, 4 + 8, 1e-3);
  EXPECT_NEAR(At("【データファイル名】　pond2.kan").x, PrintLeftX + 30, 1e-3);
  EXPECT_NEAR(At("【プリントアウト内容】").line, 4 + 10, 1e-3);
  EXPECT_NEAR(At("浸透池の調節容量の計算").line, 4 + 12, 1e-3);
  // The office name centred on 3.75 mm a character, the date 10 mm below it.
  const auto office = target.FindText("設計事務所");
  ASSERT_EQ(office.size(), 1u);
  // Five characters of 3.75 mm are 18.75 mm wide, so the text starts half of that, 1.875 × 5 =
  // 9.375 mm, left of the middle.
  EXPECT_NEAR(office[0].op->points[0].x, (PrintLeftX + PrintRightX) / 2 - 1.875 * 5, 1e-3);
  EXPECT_NEAR(Bottom(office[0]), PrintTopY + 190, 1e-3);
  const vb::String date = vb::FormatDateTime(vb::Now(), "ddddd");
  const auto dated = target.FindText(date);
  ASSERT_EQ(dated.size(), 1u);
  EXPECT_NEAR(Bottom(dated[0]), PrintTopY + 200, 1e-3);
  const auto lines = target.OpsOfKind(0, OpKind::Line);
  ASSERT_EQ(lines.size(), 4u);
  // The start of the first line and the end of the second are opposite corners, top left and
  // bottom right, and so fix the whole frame.
  EXPECT_NEAR(lines[0]->points[0].x, PrintLeftX + 25, 1e-3);
  EXPECT_NEAR(lines[0]->points[0].y, PrintTopY + 40, 1e-3);
  EXPECT_NEAR(lines[1]->points[1].x, PrintRightX - 22, 1e-3);
  EXPECT_NEAR(lines[1]->points[1].y, PrintBottomY - 105, 1e-3);
  EXPECT_EQ(target.PageCount(), 2);  // the first chapter starts on a fresh page
  // The counter stands at 1 although two pages exist: the page opened for the next chapter is
  // counted when that chapter ends it.
  EXPECT_EQ(PrintPageCounter, 1);
}

TEST_F(SimpleCoverTest, LandscapeShiftsRightAndEmptyPartsKeepTheirLines) {
  Landscape();
  print::PrintSimpleMethodCoverPage(target);
  // The frame opens above the title line instead of striking through it.
  const auto titled = target.FindText("【タイトル】　第2調整池");
  ASSERT_EQ(titled.size(), 1u);
  EXPECT_NEAR(Bottom(titled[0]), PrintTopY + 30, 1e-3);
  EXPECT_LT(target.OpsOfKind(0, OpKind::Line)[0]->points[0].y, titled[0].op->points[0].y);
  target.StartDoc();
  SimpleTitle.clear();
  SimpleFilePath = "pond2.kan";  // no folder: no file name to show
  PrintCoverDate = 2;
  print::PrintSimpleMethodCoverPage(target);
  EXPECT_TRUE(target.FindTextContaining("【タイトル】").empty());
  EXPECT_NEAR(At("【データファイル名】　").line, 4 + 4, 1e-3);
  // The 40 is the landscape shift, added to the portrait indents of 30 and 35 mm; the frame's 65
  // mm below is 40 + 25 in the same way.
  EXPECT_NEAR(At("【データファイル名】　").x, PrintLeftX + 40 + 30, 1e-3);
  EXPECT_NEAR(At("浸透池の調節容量の計算").x, PrintLeftX + 40 + 35, 1e-3);
  EXPECT_NEAR(At("設計事務所").line, 125.0 / 5, 1e-3);
  EXPECT_TRUE(target.FindText(vb::FormatDateTime(vb::Now(), "ddddd")).empty());
  const auto lines = target.OpsOfKind(0, OpKind::Line);
  ASSERT_EQ(lines.size(), 4u);  // the frame is drawn in any case
  EXPECT_NEAR(lines[0]->points[0].x, PrintLeftX + 65, 1e-3);
  EXPECT_NEAR(lines[0]->points[0].y, PrintTopY + 23, 1e-3);
  EXPECT_NEAR(lines[2]->points[0].x, PrintRightX - 65, 1e-3);
  EXPECT_NEAR(lines[2]->points[0].y, PrintBottomY - 55, 1e-3);
}

// ---- the volume at every pitch ----

class DurationTableTest : public SimpleReportTest {
 protected:
  void SetUp() override {
    SimpleReportTest::SetUp();
    // With a factor and a pitch of 1, row i stands for i minutes.
    SimpleDurationUnitText = "　分";
    SimpleTiUnitFactor = 1;
    SimplePitchMinutes = 1;
  }
  // Fills elements 1 to rows. The volumes must not be 0, because a zero volume prints as a blank
  // row and Rows would then miss its number.
  void Fill(long rows, double base = 100) {
    SimplePitchRows = static_cast<vb::Integer>(rows);
    SimplePitchVolumes.ReDim(rows + 41);
    for (long i = 1; i <= rows; ++i) SimplePitchVolumes(i) = base + i;
  }
  // The row numbers printed in the No column, in drawing order, with their page and x.
  struct Row {
    int no, page;
    double x, line;
  };
  // Finds the No column by the shape of its texts: five characters, digits set to the right and
  // one closing blank, such as "   4 ". Times and volumes are longer. Numbers above 9999 would not
  // fit this shape.
  std::vector<Row> Rows() const {
    std::vector<Row> out;
    for (int p = 0; p < target.PageCount(); ++p)
      for (const auto* op : target.OpsOfKind(p, OpKind::Text)) {
        const std::string s = op->text;
        // At least one digit is required, since std::stoi throws on a text of blanks.
        if (s.size() == 5 && s.back() == ' ' && s.find_first_not_of(" 0123456789") == std::string::npos &&
            s.find_first_of("0123456789") != std::string::npos)
          out.push_back({std::stoi(s), p, op->points[0].x, (op->points[0].y + op->heightMm - PrintTopY) / 5});
      }
    return out;
  }
};

// The single expected text proves that the column headings are left out too, yet the page is still
// ended and counted.
TEST_F(DurationTableTest, NoRowsPrintsTheTitleAndThePageEndOnly) {
  Fill(0);
  reports::PrintDurationVolumeTable(target);
  EXPECT_EQ(PageTexts(0), std::vector<std::string>{"  tiとViの関係"});
  EXPECT_TRUE(target.OpsOfKind(0, OpKind::Line).empty());
  EXPECT_EQ(target.PageCount(), 1);
  EXPECT_EQ(PrintPageCounter, 1);
}

TEST_F(DurationTableTest, HoursTruncatedVolumesAndBlankRows) {
  SimpleTiUnitFactor = 60;
  SimpleDurationUnitText = "時間";
  SimplePitchMinutes = 10;
  Fill(6);
  // Tells cutting from rounding: rounded, 1234.99 would print as 1,235.
  SimplePitchVolumes(2) = 1234.99;
  SimplePitchVolumes(4) = 0;  // no volume: a blank row that still takes its line
  reports::PrintDurationVolumeTable(target);
  EXPECT_NEAR(At("  tiとViの関係").line, 1, 1e-3);
  EXPECT_TRUE(Has("(時間)"));
  EXPECT_TRUE(HasRich("(m3)"));
  EXPECT_TRUE(Has("    0.50000"));  // row 3: 30 minutes in hours, right-aligned in "####0.00000"
  EXPECT_TRUE(Has("   1,234"));     // truncated, right-aligned in "####,##0"
  EXPECT_FALSE(Has("   4 "));
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.back().no, 6);
  // Heading rows on lines 2 and 3, row i on line 3 + i; the first block 6 mm right of the margin.
  EXPECT_NEAR(rows[0].line, 4, 1e-3);
  EXPECT_NEAR(rows[3].line, 3 + 5, 1e-3);
  EXPECT_NEAR(PrintTableLeft, PrintLeftX + 6, 1e-3);
  EXPECT_EQ(target.PageCount(), 1);
}

TEST_F(DurationTableTest, LongTablesFillThePageAcrossThenGoOn) {
  const struct Case {
    vb::Integer orientation;
    vb::Single areaWidth;  // 0: the page's own
    long rows;
  } cases[] = {{1, 0, 1600}, {2, 0, 400}, {1, 100, 120}};
  for (const Case& c : cases) {
    target.StartDoc();
    PrintOrientation = c.orientation;
    SetPrintPageFrame(c.orientation);
    // Must follow SetPrintPageFrame to replace the page's own width. At 100 mm the table has room
    // for one block across.
    if (c.areaWidth > 0) PrintTableAreaWidth = c.areaWidth;
    Fill(c.rows);
    reports::PrintDurationVolumeTable(target);
    reporttest::ExpectInsidePages(target);
    const auto rows = Rows();
    // The count is asserted first because the loop below indexes rows up to it.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows)) << c.orientation;
    for (long i = 0; i < c.rows; ++i) ASSERT_EQ(rows[i].no, i + 1) << "every pitch once, in order";
    // A block takes the table's width plus a 10 mm gap. The 0.1 lets a last block in when up to a
    // tenth of its width is lacking: a ratio of 2.92 gives three blocks, 2.85 gives two.
    const double width = PrintTableRight - PrintTableLeft + 10;
    const int across = std::max(1, static_cast<int>(std::floor(PrintTableAreaWidth / width + 0.1)));
    if (c.areaWidth > 0) {
      EXPECT_EQ(across, 1);
    }
    // Blocks filled under the title hold lines-per-page − 5 rows, later ones − 4; the title's
    // line is given back only once the first page row is full, so with one block across the
    // second block is filled under it as well.
    const long first = PrintLinesPerPage - 5, later = PrintLinesPerPage - 4;
    const long underTitle = std::max(across, 2);
    for (const Row& r : rows) {
      const long k = r.no - 1;
      // Splits the rows into short blocks and then longer ones. With 50 lines a page and two
      // blocks across, first is 45 and later 46: row 90 (k = 89) is the last of block 1 on page 0,
      // and row 91 (k = 90) opens block 2 on page 1.
      const long block = k < first * underTitle ? k / first : underTitle + (k - first * underTitle) / later;
      const long within = k < first * underTitle ? k % first : (k - first * underTitle) % later;
      ASSERT_EQ(r.page, block / across) << "row " << r.no << " orientation " << c.orientation;
      // The block's left edge is rounded to whole millimetres. The second term is the distance of
      // the number from that edge, taken from row 1, so the text's own width plays no part.
      ASSERT_NEAR(r.x, PrintLeftX + std::round(width * (block % across) + 6) +
                           (rows[0].x - PrintLeftX - 6),
                  1e-3)
          << "row " << r.no;
      ASSERT_NEAR(r.line, (block < across ? 1 : 0) + 3 + within, 1e-3) << "row " << r.no;
    }
    EXPECT_EQ(PrintPageCounter, target.PageCount());
    // The page counter is a global, so it is cleared by hand before the next case.
    PrintPageCounter = 0;
  }
}

// ---- the infiltration pond's sheet ----

class InfiltrationPondVolumeTest : public SimpleReportTest {
 protected:
  void SetUp() override {
    SimpleReportTest::SetUp();
    // The argument is the constant b of the rain intensity formula. A positive b leaves one usable
    // root, a negative one such as -12.5 gives two.
    simpletest::InfiltrationPondInputs(20);
    SimpleCriterion = 0;
    // 2 leaves out the table of volumes per pitch, 1 prints it after the sheet.
    SimplePrintPerPitch = 2;
    SimpleLongResultTime = 0;
    SimpleSavedTi = 0;
    SimpleRecalcTi = 2;
    SimpleTiChangeStarted = 0;
  }
  // Unit number, factor and text belong together; changing one alone would make the printed unit
  // disagree with the numbers.
  void Minutes() {
    SimpleTiUnit = 1;
    SimpleTiUnitFactor = 1;
    SimpleDurationUnitText = "　分";
  }
  void Hours() {
    SimpleTiUnit = 2;
    // The factor is the minutes in one unit of ti.
    SimpleTiUnitFactor = 60;
    SimpleDurationUnitText = "時間";
  }
  // Runs the calculation the screen runs and expects it to succeed.
  void Compute() {
    ASSERT_EQ(calc::FindSimpleInfiltrationMaximum(), calc::SimpleStop::None);
    ASSERT_EQ(calc::EvaluateSimpleInfiltrationVolume(), calc::SimpleStop::None);
  }
  void Print() { print::PrintInfiltrationPondVolumeReport(target); }
  // Uses the same formatting routine with a mask, so expected strings are rounded as the printed
  // ones are.
  static vb::String F(double v, const char* mask) { return vb::Format(v, mask); }
};

TEST_F(InfiltrationPondVolumeTest, ExponentTextsAreSetForTheChaptersAfter) {
  Compute();
  Print();
  // The inputs have n = 3 and m = 4; the texts stay in globals after the sheet is printed.
  EXPECT_EQ(SimpleExponentText, "3/4");
  EXPECT_EQ(SimpleExponentTextBytes, 3);
  EXPECT_EQ(SimpleInverseExponentText, "4/3");
  // Called directly to show that a fractional n keeps its decimals while a whole m prints without
  // any, which makes the text five bytes long.
  SimpleExponentN = 2.5f;
  SimpleExponentM = 3;
  reports::SetSimpleExponentTexts();
  EXPECT_EQ(SimpleExponentText, "2.5/3");
  EXPECT_EQ(SimpleExponentTextBytes, 5);
}

TEST_F(InfiltrationPondVolumeTest, FormulaListLegendAndUnits) {
  const struct Case {
    bool hours;
    const char* q2;
    const char* q3;
    const char* tail6;
    const char* numerator;
  } cases[] = {
      {false, "Qi=1/360･f･ri･A･60･ti ･･･････････(2)", "qi=qo･60･ti ･････････････････････(3)",
       "･A - qo･60･ti ･････････(6)", "ti"},
      {true, "Qi=1/360･f･ri･A･60･ti･60 ････････(2)", "qi=qo･60･ti･60 ･･････････････････(3)",
       "･A - qo･60･ti･60 ･････････(6)", "ti･60"},
  };
  for (const Case& c : cases) {
    target.StartDoc();
    c.hours ? Hours() : Minutes();
    Compute();
    Print();
    EXPECT_NEAR(At("浸透池の必要調節容量求める。").line, 0, 1e-3);
    EXPECT_NEAR(At("Vi=Qi-qi  ･･･････････････････････(1)").line, 1, 1e-3);
    EXPECT_NEAR(At(c.q2).line, 2, 1e-3) << c.hours;
    EXPECT_NEAR(At(c.q3).line, 3, 1e-3) << c.hours;
    EXPECT_NEAR(At("qo=K･a'/100  ････････････････････(4)").line, 4, 1e-3);
    EXPECT_NEAR(At("  ････････････････(5)").line, 5, 1e-3);
    EXPECT_TRUE(Has(c.tail6)) << c.hours;
    EXPECT_TRUE(Has(c.numerator));
    // Thirteen legend lines beside the formulas; the text goes on two lines below the longer.
    const std::string unit = SimpleDurationUnitText;
    const std::pair<std::string, double> legend[] = {
        {"Vi :貯水容量 (m3)", 1},
        {"Qi :ti" + unit + "における雨水流出量 (m3)", 2},
        {"f  :流出率（暫定基準:流出係数） f=0.900", 4},
        {"ti :任意の降雨継続時間 (" + unit + ")", 7},
        {"K  :浸透係数 (cm/s)  K=0.0100000", 9},
        {"a' :浸透池底面積 (m2)  a'=500", 10},
        {"  a=3000.000  b=20.000", 12},
        {"  n=3  m=4", 13},
    };
    for (const auto& [text, line] : legend) {
      // Units such as (m3) are rich texts, recorded with their raised part blanked, so the lookup
      // goes through the rendered base text.
      const Where w = At(Base(text));
      EXPECT_NEAR(w.line, line, 1e-3) << text;
      EXPECT_NEAR(w.x, PrintLeftX + 80, 1e-3) << text;
    }
    EXPECT_NEAR(At("本計算は任意tiに対するViを求め、最大となる値をもって必要調節容量とするものである。").line, 15, 1e-3);
    EXPECT_NEAR(At("(1)式に(2)及び(3)式を代入する。").line, 16, 1e-3);
    // The product works out as 0.01 × 500 / 100 = 0.05.
    EXPECT_TRUE(HasRich("qo=K･a'/100=0.0100000×500/100=0.05000 (m3/s)"));
  }
}

// A negative b brings its own sign, while zero and positive values get a plus. Form 0 adds b
// outside the power and form 1 inside the bracket.
TEST_F(InfiltrationPondVolumeTest, SignOfBInTheNumericFormulas) {
  const struct Case {
    int form;
    double b;
    const char* denominator;
  } cases[] = {
      {0, -12.5, "ti^^3/4 -12.500"},
      {0, 20, "ti^^3/4 +20.000"},
      {1, -0.5, "(ti -0.500)^^3/4"},
      {1, 0, "(ti +0.000)^^3/4"},
  };
  for (const Case& c : cases) {
    target.StartDoc();
    SimpleIntensityStandard = c.form;
    SimpleRainB = c.b;
    Compute();
    Print();
    EXPECT_TRUE(HasRich(c.denominator)) << c.form << " " << c.b;
  }
}

TEST_F(InfiltrationPondVolumeTest, OneUsableRoot) {
  Compute();
  ASSERT_EQ(SimpleCandidateCount, 1);
  // A discarded root is stored as 0, so one of the two must be 0 when a single candidate is left.
  ASSERT_TRUE(SimpleRoot1 == 0 || SimpleRoot2 == 0);
  Print();
  const vb::String qb = F(SimpleQuadB, "######0.000"), qc = F(SimpleQuadC, "######0.000");
  EXPECT_TRUE(Has("  360･qo = 360×0.05000 = 18.000"));
  // The substituted quadratic: a negative coefficient brings its own sign.
  ASSERT_LT(SimpleQuadC, 0);
  ASSERT_LT(SimpleQuadB, 0);
  EXPECT_TRUE(HasRich("  18.000 X**2 " + F(SimpleQuadB, "####0.000") + " X " + F(SimpleQuadC, "#,###,##0.000") + " = 0"));
  EXPECT_TRUE(Has("２次方程式より、Viが最大となるtの値は、(Xの２値のうち、１つは負の値で不適)"));
  EXPECT_TRUE(Has(F(-SimpleQuadB, "######0.000") + "+"));  // the sign of candidate 1 before the root
  // X stands for ti to the power 3/4, so the time is found by raising the root to 4/3.
  EXPECT_TRUE(HasRich("   = " + F(SimpleCandidateRoot(1), "####0.000") + "^^4/3 = " +
                  F(SimpleCandidateTi(1), "##,###,##0.000 ") + "　分"));
  EXPECT_TRUE(HasRich("   = " + F(SimpleCandidateVolume(1), "##,###,##0") + " (m3)"));
  EXPECT_EQ(SimpleResultTime, SimpleCandidateTi(1));
  EXPECT_TRUE(target.FindTextContaining("であるが").empty());
  // Portrait: each coefficient over three lines, the second and third indented 10 mm.
  EXPECT_NEAR(At(" = " + qb).x, PrintLeftX + 10, 1e-3);
  EXPECT_NEAR(At(" = " + qb).line, At("  {720･b･qo+(n/m-1)･a･f･A}").line + 2, 1e-3);
  EXPECT_NEAR(At("  b･(360･qo･b-a･f･A)").line, At(" = " + qb).line + 1, 1e-3);
  EXPECT_NEAR(At(" = " + qc).line, At("  b･(360･qo･b-a･f･A)").line + 2, 1e-3);
  reporttest::ExpectInsidePages(target);
}

// f, A, K and the bottom area finer than their masks: every printed line multiplies out from its
// printed factors.
TEST_F(InfiltrationPondVolumeTest, DerivationsMultiplyOutWithFinerFactors) {
  // Other tests use f = 0.900 and a' = 500, where rounding hides nothing. 0.6665 and 500.35 have
  // digits beyond three decimals and beyond a whole number, so a line worked out from unrounded
  // factors could disagree with the figures shown.
  SimpleRunoffCoef = 0.6665f;
  SimpleArea = 11.5;
  SimpleInfilCoefK = 0.0115f;
  SimpleInfilBottomArea = 500.35;
  Compute();
  Print();
  reporttest::ExpectDerivationsMultiplyOut(target, 2);
}

TEST_F(InfiltrationPondVolumeTest, TwoRootsWithTheSecondChosen) {
  SimpleRainB = -12.5;  // a negative b gives two positive roots
  Compute();
  ASSERT_EQ(SimpleCandidateCount, 2);
  // Set after Compute, so it is the printing that follows the choice: it shows candidate 2 and
  // leaves its time in SimpleResultTime.
  SimpleRecalcValueChoice = 2;
  Landscape();
  Print();
  const vb::String x1 = F(SimpleCandidateRoot(1), "####0.000"), x2 = F(SimpleCandidateRoot(2), "####0.000");
  EXPECT_TRUE(Has("２次方程式より、Viが最大となるtの値は、２値存在(X=" + x1 + "､" + x2 + ")するため、X=" + x2 + "を採用"));
  // Candidate 2 takes the minus sign before the square root, candidate 1 the plus.
  EXPECT_TRUE(Has(F(-SimpleQuadB, "######0.000") + "-"));
  EXPECT_TRUE(HasRich("   = " + F(SimpleCandidateVolume(2), "##,###,##0") + " (m3)"));
  EXPECT_TRUE(HasRich(F(SimpleCandidateTi(2), "######0.000") + "^^3/4 -12.500"));
  EXPECT_EQ(SimpleResultTime, SimpleCandidateTi(2));
  // Landscape: a coefficient's three parts on one line; b negative prints as it is in them.
  EXPECT_TRUE(Has("  {720･b･qo+(n/m-1)･a･f･A} = {720×-12.500×0.05000 + (3/4-1)×3000.000×0.900×10.000} = " +
                  F(SimpleQuadB, "######0.000")));
  // C is -12.5 × (18 × -12.5 - 27,000) = 340,312.5. A positive C with a negative B makes the
  // product and the sum of the roots positive, so both real roots are usable.
  ASSERT_GT(SimpleQuadC, 0);
  ASSERT_LT(SimpleQuadB, 0);
  EXPECT_TRUE(HasRich("  18.000 X**2 " + F(SimpleQuadB, "####0.000") + " X +" + F(SimpleQuadC, "#,###,##0.000") + " = 0"));
  reporttest::ExpectInsidePages(target);
}

TEST_F(InfiltrationPondVolumeTest, NoUsableRootAndDoubleRootTexts) {
  // Stored states the calculation leaves: both roots discarded, and a double root.
  Compute();
  // With both roots at 0 the sheet still prints the remark about one unfit value.
  SimpleRoot1 = SimpleRoot2 = 0;
  Print();
  EXPECT_TRUE(Has("２次方程式より、Viが最大となるtの値は、(Xの２値のうち、１つは負の値で不適)"));
  target.StartDoc();
  // Two equal roots count as one candidate, and the sentence then ends without any remark in
  // brackets.
  SimpleRoot1 = SimpleRoot2 = 2.5;
  SimpleCandidateCount = 1;
  SimpleCandidateRoot(2) = 0;
  Print();
  EXPECT_TRUE(Has("２次方程式より、Viが最大となるtの値は、"));
  EXPECT_TRUE(target.FindTextContaining("２値存在").empty());
}

TEST_F(InfiltrationPondVolumeTest, ChangedTimeAgainstTheRainDuration) {
  Compute();
  const double computed = SimpleCandidateTi(1);
  // The rain duration is 60 in units of ti. 40 lies within it and 75 beyond it, which selects
  // between the two notes.
  const struct Case {
    double entered;
    const char* note;
  } cases[] = {{40, "であるが､降雨継続時間"}, {75, "(降雨継続時間)<"}};
  for (const Case& c : cases) {
    target.StartDoc();
    SimpleLongResultTime = 1;
    // The computed time is kept here because the entered one takes its place in the candidate. The
    // line that derives the time from the root must go on showing the computed value.
    SimpleSavedTi = computed;
    SimpleCandidateTi(1) = c.entered;
    Print();
    EXPECT_TRUE(HasRich("   = " + F(SimpleCandidateRoot(1), "####0.000") + "^^4/3 = " + F(computed, "##,###,##0.000 ") +
                    "　分"));
    if (c.entered <= SimpleDurationTiUnits) {
      EXPECT_TRUE(Has("  t=" + F(computed, "##,###,##0.000") + "であるが､降雨継続時間" + F(c.entered, "####,##0.000") +
                      "を使用する。"));
    } else {
      EXPECT_TRUE(Has("  60.000(降雨継続時間)<75.000より、t=60.000を採用する。"));
    }
    EXPECT_FALSE(target.FindTextContaining(c.note).empty());
    // The volume formula substitutes the duration in use.
    EXPECT_TRUE(Has(F(c.entered, "######0.000")));
    EXPECT_EQ(SimpleResultTime, c.entered);
  }
}

TEST_F(InfiltrationPondVolumeTest, VolumeAtAndAboveTenThousand) {
  Compute();
  // The volume is printed as 12,345 although a rounded 12,300 is stored beside it, and the remark
  // about rounding to the hundred stays away.
  SimpleCandidateVolume(1) = 12345;
  SimpleCandidateVolumeRounded(1) = 12300;
  Print();
  EXPECT_TRUE(HasRich("   = 12,345 (m3)"));
  EXPECT_TRUE(target.FindTextContaining("１００未満四捨五入").empty());
}

TEST_F(InfiltrationPondVolumeTest, BracketFormsShowTheSearchedMaximum) {
  const struct Case {
    int form;
    bool hours;
    double area;
  } cases[] = {{1, false, 10}, {2, false, 10}, {1, true, 10}, {2, true, 150}};
  for (const Case& c : cases) {
    target.StartDoc();
    SimpleIntensityStandard = c.form;
    SimpleArea = c.area;
    // a and b are set again for each case, since they belong to the unit of ti and the globals
    // keep the values of the case before.
    if (c.hours) {
      Hours();
      SimpleRainA = 80;
      SimpleRainB = 0.5;
    } else {
      Minutes();
      SimpleRainA = 3000;
      SimpleRainB = 20;
    }
    Compute();
    Print();
    const std::string unit = SimpleDurationUnitText;
    EXPECT_TRUE(Has("(6)式にri及びqoを代入して、"));
    EXPECT_TRUE(Has(c.hours ? "ti×60" : "ti"));
    // In hours the factor 60 appears twice, once for seconds in a minute and once for minutes in
    // an hour.
    EXPECT_TRUE(Has("×" + F(c.area, "###0.000") + " - 0.05000×60×ti" + (c.hours ? "×60" : "")));
    EXPECT_TRUE(HasRich("Viが最大となるtiとViの値は､ti=" + F(SimpleMaxTi, "####,##0") + unit + "､必要調節容量 Vi=" +
                    F(SimpleMaxVi, "##,###,##0") + " (m3)である。"))
        << c.form << " " << c.hours;
    // From 10,000 m3 on the stored volume is reported to the hundred.
    if (SimpleVolume >= 10000) {
      EXPECT_EQ(std::fmod(SimpleMaxVi, 100), 0) << SimpleVolume;
    }
    // These forms find their maximum by search, so none of the text about the quadratic may
    // appear.
    EXPECT_TRUE(target.FindTextContaining("２次方程式").empty());
    reporttest::ExpectInsidePages(target);
  }
}

TEST_F(InfiltrationPondVolumeTest, RootFormRunsOneLineLower) {
  // Indexed by the form number itself; element 0 is unused.
  double qoLine[3] = {};
  for (int form : {1, 2}) {
    target.StartDoc();
    SimpleIntensityStandard = form;
    Compute();
    Print();
    qoLine[form] = At("qo=K･a'/100=", true).line;
    if (form == 2) {
      EXPECT_TRUE(Has("  ･･･････････(5)"));
    }
  }
  EXPECT_NEAR(qoLine[2], qoLine[1] + 1, 1e-3);
}

TEST_F(InfiltrationPondVolumeTest, PerPitchTableFollowsOnANewPageWhenAsked) {
  Compute();
  Print();
  const int pages = target.PageCount();
  // SimplePrintPerPitch is still 2 here, so this run gives the sheet's own page count to measure
  // the second run against.
  EXPECT_TRUE(target.FindText("  tiとViの関係").empty());
  EXPECT_EQ(PrintPageCounter, pages);

  target.StartDoc();
  PrintPageCounter = 0;
  SimplePrintPerPitch = 1;
  SimplePitchMinutes = 1;
  SimplePitchRows = 3;
  SimplePitchVolumes.ReDim(3 + 41);
  SimplePitchVolumes(1) = 10;
  Print();
  EXPECT_EQ(target.PageCount(), pages + 1);
  // Pages are numbered from 0, so page number pages is the one right after the sheet.
  EXPECT_EQ(At("  tiとViの関係").page, pages);
  EXPECT_EQ(PrintPageCounter, pages + 1);
}

// Each group of lines moves to a new page as a whole when it does not fit: with one line less on
// the page than it needs it starts the next page; with exactly its lines it stays.
TEST_F(InfiltrationPondVolumeTest, EachReservationBreaksThePageBeforeItsGroup) {
  // The coefficients need 12 lines in portrait and 8 in landscape: both take three lines instead
  // of one, which makes four more. A changed result time adds two lines to the substitution group,
  // 14 instead of 12.
  const struct Case {
    int form;
    vb::Integer orientation, longTime;
    const char* first;  // the group's first text
    int lines;          // its reservation
  } cases[] = {
      {0, 1, 0, "貯水容量Viが最大となるのは、dV/dti=0のときであるから(6)式を微分して０とおくと、", 6},
      {0, 1, 0, "(7)式の各係数を計算", 12},
      {0, 2, 0, "(7)式の各係数を計算", 8},
      {0, 1, 0, "係数を(7)式に代入すると、", 12},
      {0, 1, 1, "係数を(7)式に代入すると、", 14},
      {0, 1, 0, "この時の必要調節容量(V)は、(6)式にti=tを代入して、", 10},
      {1, 1, 0, "(6)式にri及びqoを代入して、", 3},
  };
  for (const Case& c : cases) {
    SimpleIntensityStandard = c.form;
    PrintOrientation = c.orientation;
    SetPrintPageFrame(c.orientation);
    Compute();
    SimpleLongResultTime = c.longTime;
    SimpleSavedTi = SimpleCandidateTi(1);
    target.StartDoc();
    // Long enough that no group has to move, so the text's natural line can be read off.
    PrintLinesPerPage = 200;
    Print();
    const double at = At(c.first).line;  // its line on an endless page
    // Also stops the test when the text was not printed, because At then returns line -99.
    ASSERT_GT(at, 0) << c.first;
    const vb::Integer before = static_cast<vb::Integer>(at - 2);

    target.StartDoc();
    PrintLinesPerPage = static_cast<vb::Integer>(before + c.lines);
    Print();
    EXPECT_EQ(At(c.first).page, 0) << c.first << " fits";

    target.StartDoc();
    PrintLinesPerPage = static_cast<vb::Integer>(before + c.lines - 1);
    Print();
    const Where moved = At(c.first);
    EXPECT_EQ(moved.page, 1) << c.first << " moves";
    // The moved group starts at the very top: the space above it is not carried over to the new
    // page.
    EXPECT_NEAR(moved.line, 0, 1e-3) << c.first;
  }
}

TEST_F(InfiltrationPondVolumeTest, WholeReportThroughTheDispatcher) {
  SimpleFilePath = "/data/pond.kan";
  SimpleRainB = -12.5;
  Compute();
  CalcGroupKind = 2;
  SimplePrintPerPitch = 1;
  SimplePitchMinutes = 5;
  // Derives the number of rows from the pitch, so it has to run before the array is sized and
  // filled by that number.
  calc::SizeSimplePitchTable(SimplePitchMinutes);
  SimplePitchVolumes.ReDim(SimplePitchRows + 41);
  for (long i = 1; i <= SimplePitchRows; ++i) SimplePitchVolumes(i) = 10.0 * i;
  print::ReportCaption caption;
  print::PrintSelectedCalculationReport(target, caption, 0, {});
  EXPECT_EQ(At("浸透池の調節容量の計算").page, 0);
  // The cover leaves a fresh page open and the sheet begins on it; the table comes after all pages
  // of the sheet.
  EXPECT_EQ(At("浸透池の必要調節容量求める。").page, 1);
  EXPECT_GE(At("  tiとViの関係").page, 2);
  EXPECT_EQ(PrintPageCounter, target.PageCount());
  reporttest::ExpectInsidePages(target);
}

// ---- pages for review ----

void FillReviewData() {
  SimpleTitle = "第2調整池";
  SimpleFilePath = "/home/user/data/pond2.kan";
  SimpleOfficeName = "設計事務所";
  PrintCoverDate = 1;
  // A negative b is chosen so that the saved sheet shows the text for two roots.
  simpletest::InfiltrationPondInputs(-12.5);
  SimpleRecalcTi = 2;
  SimpleTiChangeStarted = 0;
  SimpleLongResultTime = 0;
  calc::FindSimpleInfiltrationMaximum();
  calc::EvaluateSimpleInfiltrationVolume();
  SimplePrintPerPitch = 1;
  SimplePitchMinutes = 1;
  // Sets SimplePitchRows, on which the two lines below depend.
  calc::SizeSimplePitchTable(SimplePitchMinutes);
  SimplePitchVolumes.ReDim(SimplePitchRows + 41);
  for (long i = 1; i <= SimplePitchRows; ++i) SimplePitchVolumes(i) = 25.5 * i;
}

// A plain TEST runs no fixture SetUp, so FillReviewData has to supply the inputs and results.
TEST(SimpleReportReview, SavedAsPng) {
  FillReviewData();
  // Cover and sheet go into one document in this order, because the sheet continues on the page
  // the cover opens.
  const auto whole = [](pagemodel::PrintTarget& t) {
    print::PrintSimpleMethodCoverPage(t);
    print::PrintInfiltrationPondVolumeReport(t);
  };
  reporttest::SaveChapterForReview("simple_infiltration_pond", whole);
  reporttest::SaveLandscapeChapterForReview("simple_infiltration_pond", whole);
  // Changes the same data to the root form in hours. The time settings and rain constants change
  // together, and both calculation steps must run again before the pages are saved, or the sheet
  // would show the results of the first form.
  SimpleIntensityStandard = 2;
  SimpleTiUnit = 2;
  SimpleTiUnitFactor = 60;
  SimpleDurationUnitText = "時間";
  SimpleRainA = 80;
  SimpleRainB = 0.5;
  SimplePrintPerPitch = 2;
  calc::FindSimpleInfiltrationMaximum();
  calc::EvaluateSimpleInfiltrationVolume();
  reporttest::SaveChapterForReview("simple_infiltration_pond_root_form",
                                   [](pagemodel::PrintTarget& t) { print::PrintInfiltrationPondVolumeReport(t); });
}

}  // namespace
