// The spillway and overflow weir design report and its H-L figure, from the worked case sized by
// the calculation of the screens.
#include "reports/spillway_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/settings_record.h"
#include "print/report_chapters.h"
#include "derivation_lines.h"
#include "report_test_support.h"
#include "calc/spillway_example.h"
#include "calc/spillway_sizing.h"

namespace {

using namespace model;
using pagemodel::OpKind;

// Starts from a cleared record so that nothing of an earlier case survives, then loads the worked
// example and sizes it, which gives the report a finished result to print. Kind 13 takes the weir
// law, other kinds the spillway law. A failing ASSERT leaves only this function; the calling test
// goes on.
void Sized(int kind, float coefficient, int type = 1) {
  spillwaytest::ClearRecord();
  spillwaytest::WorkedExample(coefficient);
  SpillwayType = static_cast<vb::Integer>(type);
  CalcGroupKind = static_cast<vb::Integer>(kind);
  FormulaBFormat = "####0.000";
  ASSERT_EQ(calc::SizeOverflowSection(kind == 13 ? calc::OverflowLaw::Weir : calc::OverflowLaw::Spillway).stop,
            calc::SpillwayStop::None);
}

class SpillwayReportTest : public reporttest::ChapterTest {
 protected:
  // The line counter is global, so it is set back before each run; several reports printed in one
  // test then start alike.
  void Print() {
    PrintCurrentLine = 0;
    print::PrintSpillwayCrestDesignReport(target);
  }
  // Sums the texts over all pages, numbered from 0, so a result of 0 means that no page carries
  // text.
  int TextCount() const {
    int n = 0;
    for (int p = 0; p < target.PageCount(); ++p) n += static_cast<int>(target.OpsOfKind(p, OpKind::Text).size());
    return n;
  }
};

TEST_F(SpillwayReportTest, WorkedExamplesOfTheThreeVariants) {
  struct Case {
    int kind;
    float coefficient;
    int type;
    const char* title;
    const char* heading;
    const char* length;  // the inflection width line, "" for the drainage tower
    const char* width;
    const char* level;
  } cases[] = {
      {8, 1.8f, 1, "洪水吐きおよび非越流部天端高の設計", "  ２．洪水吐き及び非越流部天端高", " = 6.588(m)",
       "           ○越流幅　 L = 7.0(m)", "           ○設計洪水位 HHWL = 100.38(m)"},
      {13, 0.35f, 1, "越流堰の幅及び水深の設計", "  ２．越流堰の幅と水深", " = 7.653(m)", "           ○越流幅　 L = 8.0(m)",
       "           ○設計洪水位 HHWL = 100.39(m)"},
      {8, 1.8f, 2, "排水塔形式による洪水吐きおよび非越流部天端高の設計", "  ２．排水塔形式による洪水吐き及び非越流部天端高", "",
       "           ○越流幅　 L = 7.0(m) {一辺長=1.8(m)}", "           ○設計洪水位 HHWL = 100.38(m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Sized(c.kind, c.coefficient, c.type);
    // StartDoc drops what the previous case printed; without it the checks for absent texts would
    // find that case's lines.
    target.StartDoc();
    Print();
    EXPECT_TRUE(Has(c.title));
    EXPECT_TRUE(Has(c.heading));
    EXPECT_TRUE(Has("       ①流域面積     A= 10.000 (ha)"));
    EXPECT_TRUE(Has(" = 100.000(mm/hr)"));
    // The rational formula: 0.9 × 100 mm/hr × 10 ha / 360 = 2.5 m3/s, which the next check
    // multiplies by 1.2 to reach 3.0.
    EXPECT_TRUE(HasPart("×0.900×100.000×10.000 = 2.500(m"));
    EXPECT_TRUE(HasPart("Q = 1.2×Q = 1.2×2.500 = 3.000(m"));
    if (*c.length) {
      EXPECT_TRUE(Has(c.length));
    }
    // In these cases the adopted width is the inflection width taken up to the whole metre: 6.588
    // gives 7.0 and 7.653 gives 8.0.
    EXPECT_TRUE(Has(c.width));
    EXPECT_TRUE(Has(c.level));
    // The tower has no margin line and no inflection derivation; all three draw the figure.
    EXPECT_EQ(Has("           ○余裕高　 S = 0.62(m)") || Has("           ○余裕高　 S = 0.61(m)"), c.type == 1);
    // The equality works both ways: the plan caption must appear for type 2 and must be missing
    // for type 1.
    EXPECT_EQ(Has("(平面図)" + std::string(25, ' ') + "(断面図)") || HasPart("(平面図)"), c.type == 2);
    EXPECT_TRUE(HasPart("変曲点 L="));
    EXPECT_TRUE(Has("越流幅L(m)"));
    reporttest::ExpectInsidePages(target);
  }
}

TEST_F(SpillwayReportTest, TheAdoptedRowAloneIsUnderlined) {
  Sized(8, 1.8f);
  target.StartDoc();
  Print();
  // Rows 2 to 27: the adopted row 7 carries the mark in all four cells.
  EXPECT_TRUE(Underlined("  7.0"));
  // Head and margin of the adopted row add up to 1.000, and the level is 100 + 0.384 = 100.384,
  // shown as 100.38 in the result lines.
  EXPECT_TRUE(Underlined("  0.384"));
  EXPECT_TRUE(Underlined("  0.616"));
  EXPECT_TRUE(Underlined(" 100.384"));
  EXPECT_FALSE(Underlined("  8.0"));
  // The outermost widths and their missing neighbours fix both ends of the table. The leading
  // blanks count, because Has compares the whole text.
  EXPECT_TRUE(Has("  2.0"));
  EXPECT_TRUE(Has(" 27.0"));
  EXPECT_FALSE(Has(" 28.0"));
  EXPECT_FALSE(Has("  1.0"));
}

TEST_F(SpillwayReportTest, NothingForAnUnsizedRecord) {
  struct Case {
    const char* what;
    int adopted;
    bool zeroInput;
  } cases[] = {{"never sized", 0, false}, {"beyond the table", 51, false}, {"negative", -4, false}, {"A 0", 7, true}};
  for (const Case& c : cases) {
    Sized(8, 1.8f);
    // Each case spoils one value of a properly sized record, so the empty page is due to that
    // value.
    SpillwayAdoptedNo = static_cast<vb::Integer>(c.adopted);
    // The adopted number stays at 7, the row the sizing picks, so here the zero area alone must
    // stop the report.
    if (c.zeroInput) SpillwayArea = 0;
    target.StartDoc();
    Print();
    EXPECT_EQ(TextCount(), 0) << c.what;
    // The one page is there from StartDoc; the report must not add another.
    EXPECT_EQ(target.PageCount(), 1) << c.what;
  }
}

TEST_F(SpillwayReportTest, NoQualifyingRowPrintsTheMessageAndNoFigure) {
  Sized(8, 1.8f);
  // 0.9 × 100 × 100 / 360 = 25 m3/s, and the flow multiplier 1.2 makes it 30.
  SpillwayArea = 100;  // Qd 30 needs more than 50 m
  // Finding no row that qualifies is not a stop: the sizing still ends with None and leaves it to
  // the report to say so.
  ASSERT_EQ(calc::SizeOverflowSection(calc::OverflowLaw::Spillway).stop, calc::SpillwayStop::None);
  target.StartDoc();
  Print();
  const auto hits = target.FindText("         余裕高S(m)がすべてのケースで負の値となり不適。断面は最初の数値を表示。");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].op->textColour, pagemodel::Colour::Qb(12));
  EXPECT_FALSE(HasPart("変曲点 L="));
  EXPECT_FALSE(HasPart("このLo、Ho"));
  // With no row to adopt, the report falls back to the values of the first row, 1.0 m wide.
  EXPECT_TRUE(Has("           ○越流幅　 L = 1.0(m)"));
}

TEST_F(SpillwayReportTest, FormulaTextsOfTheIntensityForms) {
  struct Case {
    int kind;
    float t;
    double b;
    std::vector<std::string> parts;
  } cases[] = {{0, 20, -12.5, {"5000.000", "-12.500", " = 666.667(mm/hr)"}},
               {0, 10, 0, {"+0.000", " = 500.000(mm/hr)"}},
               {1, 10, 40, {"(10+40.000)", " = 100.000(mm/hr)"}},
               {2, 10, 40, {"+40.000)", " = 115.842(mm/hr)"}}};
  for (const Case& c : cases) {
    Sized(8, 1.8f);
    // Kinds 0 and 1 here divide by t + b: 5000 / (20 - 12.5) = 666.667 and 5000 / (10 + 40) = 100.
    // Kind 2 takes the square root of t: 5000 / (3.162 + 40) = 115.842. A b of zero is still
    // printed, as +0.000.
    SpillwayIntensityStandard = static_cast<vb::Integer>(c.kind);
    SpillwayArrivalTime = c.t;
    SpillwayRainB = c.b;
    // The small area keeps the flow low at these high intensities: 0.9 × 666.667 × 0.5 / 360 =
    // 0.833 m3/s, where the example's 10 ha would give twenty times as much.
    SpillwayArea = 0.5;
    ASSERT_EQ(calc::SizeOverflowSection(calc::OverflowLaw::Spillway).stop, calc::SpillwayStop::None);
    target.StartDoc();
    Print();
    // The bar after each text keeps a part from matching across two texts, and the joined string
    // lets a failure show what was printed.
    std::string all;
    for (const auto& t : Texts()) all += t + "|";
    for (const auto& part : c.parts) EXPECT_NE(all.find(part), std::string::npos) << part << " in " << all.substr(0, 900);
    reporttest::ExpectInsidePages(target);
  }
}

// With a multiplier of 1.2 the period 100 is worded as 1/200, while 50 stays 1/50. A multiplier of
// 1.0 leaves the period alone and prints no note.
TEST_F(SpillwayReportTest, MultiplierNotes) {
  struct Case {
    float multiplier;
    int period;
    const char* flowSentence;
    bool note;
  } cases[] = {{1.0f, 100, "       年超過確率1/100流量Qは、合理式により、", false},
               {1.2f, 100, "       年超過確率1/200流量Qは、合理式により、", true},
               {1.2f, 50, "       年超過確率1/50流量Qは、合理式により、", true}};
  for (const Case& c : cases) {
    Sized(8, 1.8f);
    SpillwayRainMultiplier = c.multiplier;
    SpillwayReturnPeriod = static_cast<vb::Integer>(c.period);
    ASSERT_EQ(calc::SizeOverflowSection(calc::OverflowLaw::Spillway).stop, calc::SpillwayStop::None);
    target.StartDoc();
    Print();
    EXPECT_TRUE(Has(c.flowSentence)) << c.period;
    EXPECT_EQ(HasPart("倍にして"), c.note) << c.period;
    EXPECT_EQ(HasPart("､100.000×1.2 ="), c.note) << c.period;
  }
}

// Factors typed with more digits than their masks show: each derivation prints them as typed and
// multiplies out (1.15 was printed 1.1 beside a result computed with 1.15).
TEST_F(SpillwayReportTest, DerivationsMultiplyOutWithTheFactorsAsTyped) {
  struct Case {
    int kind;
    float coefficient;
    float rainFactor, flowFactor, f;
    double area;
    float freeboard;
    const char* shown;
    const char* listed;  // the factor as the conditions list it, with the same digits
  } cases[] = {{8, 1.8f, 1.15f, 1.15f, 0.6665f, 18.4, 0.35f, "Q = 1.15×Q = 1.15×", "f= 0.6665"},
               {13, 0.4245f, 1.2f, 1.15f, 0.9f, 10.25, 0.6f, "×0.900×", "μ=0.4245"},
               {8, 2.05f, 1.0f, 1.2f, 0.65f, 10, 0.6f, "Q = 1.2×Q = 1.2×", "f= 0.650"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Sized(c.kind, c.coefficient);
    // These values replace the example's after Sized has run, so the second sizing is needed
    // before printing; otherwise the stored results would belong to the old factors.
    SpillwayRainMultiplier = c.rainFactor;
    SpillwayFlowMultiplier = c.flowFactor;
    SpillwayRunoffCoef = c.f;
    SpillwayArea = c.area;
    SpillwayBaseFreeboard = c.freeboard;
    ASSERT_EQ(calc::SizeOverflowSection(c.kind == 13 ? calc::OverflowLaw::Weir : calc::OverflowLaw::Spillway).stop,
              calc::SpillwayStop::None);
    target.StartDoc();
    Print();
    EXPECT_TRUE(HasPart(c.shown));
    // The mask sets the fewest decimals, not the most: 0.65 is listed as 0.650, while 0.6665 keeps
    // its fourth digit.
    EXPECT_TRUE(HasPart(c.listed));
    // A rain factor above 1 adds one derivation, the intensity times its factor, so 3 are asked
    // for instead of 2.
    reporttest::ExpectDerivationsMultiplyOut(target, c.rainFactor > 1 ? 3 : 2);
  }
}

TEST_F(SpillwayReportTest, LandscapeSplitsTheTableInsideThePages) {
  for (int kind : {8, 13}) {
    Sized(kind, kind == 13 ? 0.35f : 1.8f);
    // Orientation and page frame are set as a pair, and both go back to 1 after the loop because
    // later tests would inherit these globals.
    PrintOrientation = 2;
    SetPrintPageFrame(2);
    target.StartDoc();
    Print();
    EXPECT_GE(target.FindText("越流幅L(m)").size(), 2u) << kind;  // every block repeats its headings
    reporttest::ExpectInsidePages(target);
  }
  PrintOrientation = 1;
  SetPrintPageFrame(1);
}

// The figure's scales: width labels from the largest shown L, depth labels from the largest H.
TEST_F(SpillwayReportTest, FigureScales) {
  struct Case {
    float largestL, largestH;
    const char* lastWidthLabel;
    const char* lastDepthLabel;
    // Label times scale is 2400 twips in each band: 6 × 400, 12 × 200, 18 × 133.333, 30 × 80 and
    // 120 × 20. The widths 6 and 7 fall on either side of a change of band, as do 48 and 50.
    double twipsPerMetre;
  } cases[] = {{6, 0.8f, "6", " 1.0", 400}, {7, 0.8f, "12", " 1.0", 200}, {20, 1.2f, "18", " 5.0", 133.333},
               {48, 3, "30", " 5.0", 80}, {50, 12, "120", "20.0", 20}};
  for (const Case& c : cases) {
    spillwaytest::ClearRecord();
    // Fills a five-row table without the sizing: widths rise in fifths to largestL while heads
    // fall from largestH. For 20 and 1.2 it runs from 4 m at 1.2 to 20 m at 0.24.
    for (long i = 1; i <= 5; ++i) {
      SpillwayTableLength(i) = c.largestL * static_cast<float>(i) / 5;
      SpillwayTableHead(i) = c.largestH * static_cast<float>(6 - i) / 5;
    }
    SpillwayTableFirstRow = 1;
    SpillwayTableLastRow = 5;
    // Adopting the last row puts the marker checked below at largestL.
    SpillwayAdoptedNo = 5;
    SpillwayRequiredLength = 1;
    SpillwayHead = 0.1f;
    target.StartDoc();
    reports::PrintSpillwayWidthDepthFigure(10);
    EXPECT_TRUE(Has(c.lastWidthLabel)) << c.largestL;
    EXPECT_TRUE(Has(c.lastDepthLabel)) << c.largestH;
    EXPECT_TRUE(Has("変曲点 L=  1.000(m)")) << c.largestL;
    // The adopted row's vertical marker stands at its width on the scale of the band.
    const auto lines = OpsOf(OpKind::Line);
    // The marker is found by drawing order, second from the end, so a line added after it would
    // make this pick another one. The index needs at least two lines.
    const auto* down = lines[lines.size() - 2];
    // A centimetre is 567 twips, so 10 / 567 turns twips into millimetres. For 6 m: 500 + 400 × 6
    // = 2900 twips, or 51.15 mm, right of PrintLeftX + 100.
    EXPECT_NEAR(down->points[0].x, PrintLeftX + 100 + (500 + c.twipsPerMetre * c.largestL) * 10.0 / 567, 0.01) << c.largestL;
  }
}

// Each callback sizes its own record before printing, so no saved chapter depends on the one
// before it.
TEST(SpillwayReportPage, SavedForReview) {
  reporttest::SaveChapterForReview("spillway_report", [](pagemodel::PrintTarget& target) {
    Sized(8, 1.8f);
    print::PrintSpillwayCrestDesignReport(target);
  });
  reporttest::SaveChapterForReview("spillway_tower_report", [](pagemodel::PrintTarget& target) {
    Sized(8, 1.8f, 2);
    print::PrintSpillwayCrestDesignReport(target);
  });
  reporttest::SaveChapterForReview("weir_report", [](pagemodel::PrintTarget& target) {
    Sized(13, 0.35f);
    print::PrintSpillwayCrestDesignReport(target);
  });
  // factors typed with more digits than their fields show
  reporttest::SaveChapterForReview("spillway_report_typed_factors", [](pagemodel::PrintTarget& target) {
    Sized(8, 2.05f);
    SpillwayRainMultiplier = SpillwayFlowMultiplier = 1.15f;
    SpillwayRunoffCoef = 0.6665f;
    SpillwayArea = 18.4;
    SpillwayBaseFreeboard = 0.35f;
    // A failing ASSERT returns from the callback alone, before the chapter is printed.
    ASSERT_EQ(calc::SizeOverflowSection(calc::OverflowLaw::Spillway).stop, calc::SpillwayStop::None);
    print::PrintSpillwayCrestDesignReport(target);
  });
  reporttest::SaveLandscapeChapterForReview("spillway_report", [](pagemodel::PrintTarget& target) {
    Sized(8, 1.8f);
    print::PrintSpillwayCrestDesignReport(target);
  });
}

}  // namespace
