// The reports of the intensity-formula tools: the merge of two formulas and the minute/hour
// conversion, printed from the tools' last results.
#include <gtest/gtest.h>

#include <string>

#include "model/print_settings.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "report_test_support.h"
#include "calc/intensity_tool_state.h"

namespace {

using namespace model;

// The reports read the tools' inputs and last results from globals, so a test first fills these
// through Merge or Convert and then prints to the target of the base class.
class IntensityFormulaReportTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    FormulaBDigits = 1;
    // Has to follow the digits, from which the format is derived.
    DeriveFormulaBFormat();
    // Set for each test, because the globals outlive a test and the one for both orientations ends
    // with 2.
    PrintOrientation = 1;
    PrintPageNumbers = 2;
  }
  // Enters the inputs and runs the merge as the tool would. The input is gathered from the
  // globals, so they must all be set before the last line. A report prints only while the stored
  // result still belongs to these inputs; a test that wants an outdated result changes one of them
  // after this call.
  static void Merge(int method, double junction, double pitch) {
    RainMergeMethod = static_cast<vb::Integer>(method);
    RainMergeTimeUnit = 1;
    RainMergeDuration = 1440, RainToolJunction = junction, RainMergePitch = pitch;
    RainToolA1 = 6000, RainToolB1 = 30, RainToolN1 = 3, RainToolM1 = 4;
    RainToolA2 = 1500, RainToolB2 = 10, RainToolN2 = 1, RainToolM2 = 2;
    calc::RainMergeResult = calc::MergeFormulasForTool(calc::CurrentMergeInput());
  }
  // The counterpart of Merge for the conversion. Duration and pitch are given in minutes for both
  // directions.
  static void Convert(int direction, double pitch) {
    RainConversionDirection = static_cast<vb::Integer>(direction);
    RainToolDuration = 1440, RainToolPitch = pitch;
    RainToolA = 5000, RainToolB = 40, RainToolN = 7, RainToolM = 10;
    calc::RainConvertResult = calc::ConvertFormulaUnits(calc::CurrentConversionInput());
  }
  int Pages() const { return target.PageCount(); }
};

TEST_F(IntensityFormulaReportTest, MergeReportOfTheSplitMethod) {
  // Junction 60 and pitch 10: row k of the result stands for t = 10×(k+1), so index 5 is t = 60,
  // the last row taken from formula 1, and index 6 is t = 70.
  Merge(1, 60, 10);
  print::PrintIntensityFormulaMergeReport(target);
  EXPECT_TRUE(Has("２つの降雨強度式の合成"));
  EXPECT_TRUE(Has("  ２．計算結果(数値のｱﾝﾀﾞｰﾗｲﾝは、採用値)"));
  // The ranges unpadded, from a formatted zero.
  EXPECT_TRUE(HasPart("降雨継続時間0.00000≦t分　≦60.00000にお"));
  EXPECT_TRUE(HasPart("降雨継続時間60.00000≦t分　≦1440.00000"));
  EXPECT_TRUE(HasPart("において10.00000分　ごとに計算する。"));
  EXPECT_TRUE(HasPart("決定した。"));
  // Formula 1 underlined up to t = 60, formula 2 from t = 70; the merged column never.
  const calc::ToolMergeResult& r = calc::RainMergeResult;
  EXPECT_TRUE(Underlined(FormatNumberPadded(r.i1[5], "#####0.000")));
  EXPECT_FALSE(Underlined(FormatNumberPadded(r.i1[6], "#####0.000")));
  EXPECT_TRUE(Underlined(FormatNumberPadded(r.i2[6], "#####0.000")));
  EXPECT_FALSE(Underlined(FormatNumberPadded(r.merged[0], "#####0.000")));
  // The adopted candidate alone is underlined and marked.
  EXPECT_EQ(target.FindTextContaining("◎").size(), 1u);
  EXPECT_TRUE(Underlined("n=" + r.adoptedText));
  EXPECT_FALSE(Underlined("n=1/5"));
  EXPECT_TRUE(Has(" 式10の強度"));
  EXPECT_TRUE(Has("(t:分　)"));
  // 1440 at a pitch of 10 makes 144 rows, too many for one page.
  EXPECT_GE(Pages(), 2);
  reporttest::ExpectInsidePages(target);
}

TEST_F(IntensityFormulaReportTest, MergeReportOfTheMean) {
  // The mean uses both formulas over the whole duration, so one range up to 1440 is printed and no
  // single formula's value is underlined as the adopted one.
  Merge(2, 180, 60);
  print::PrintIntensityFormulaMergeReport(target);
  EXPECT_TRUE(Has("  ２．計算結果"));
  // The ranges padded, from a literal 0.
  EXPECT_TRUE(HasPart("0≦t分　≦ 1440.00000"));
  EXPECT_TRUE(HasPart("   60.00000分　ごとに計算する。"));
  EXPECT_TRUE(HasPart("採用した。"));
  EXPECT_FALSE(Underlined(FormatNumberPadded(calc::RainMergeResult.i1[0], "#####0.000")));
  reporttest::ExpectInsidePages(target);
}

TEST_F(IntensityFormulaReportTest, NothingPrintedWithoutACurrentResult) {
  struct Case {
    const char* what;
    void (*change)();
  } cases[] = {
      {"junction at the duration", [] { RainToolJunction = 1440; }},
      {"junction 0 under the mean", [] { RainMergeMethod = 2, RainToolJunction = 0; }},
      {"changed after the merge", [] { RainToolA2 = 1400; }},
  };
  // Merge sets every input that a case changes, so no change carries over into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new document for each case, so that page 0 holds only what this case printed.
    target.StartDoc();
    Merge(1, 180, 5);
    c.change();
    print::PrintIntensityFormulaMergeReport(target);
    EXPECT_TRUE(target.Ops(0).empty());
  }
  target.StartDoc();
  Convert(1, 10);
  // The result was computed with a pitch of 10 and no longer belongs to the inputs, so the page
  // must stay empty.
  RainToolPitch = 5;
  print::PrintIntensityFormulaUnitConversionReport(target);
  EXPECT_TRUE(target.Ops(0).empty());
}

TEST_F(IntensityFormulaReportTest, ConversionReportInTheSourceUnit) {
  Convert(1, 10);
  print::PrintIntensityFormulaUnitConversionReport(target);
  EXPECT_TRUE(Has("分単位の降雨強度式と時間単位の降雨強度式の変換"));
  EXPECT_TRUE(HasPart("  10.00000(分　)ピッチ"));
  EXPECT_TRUE(HasPart("≦1440.00000)"));
  // The converted heading shows the adopted candidate, the source one the entered exponent.
  EXPECT_TRUE(Has(calc::RainConvertResult.adoptedText));
  EXPECT_TRUE(Has("7/10"));
  EXPECT_TRUE(Has("t     +40.000 "));
  reporttest::ExpectInsidePages(target);

  target.StartDoc();
  // With direction 2 the source unit is the hour: the same inputs are printed as 10/60 = 0.16667
  // and 1440/60 = 24, and the minutes move to the converted side.
  Convert(2, 10);
  print::PrintIntensityFormulaUnitConversionReport(target);
  EXPECT_TRUE(HasPart("0.16667(時間)"));
  EXPECT_TRUE(HasPart("≦24.00000)"));
  EXPECT_TRUE(Has("(t:分　)"));
}

TEST_F(IntensityFormulaReportTest, TheLastPageHoldsTheLastTable) {
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    target.StartDoc();
    if (kind == 1) {
      Merge(1, 60, 10);
      print::PrintIntensityFormulaMergeReport(target);
    } else {
      Convert(1, 10);
      print::PrintIntensityFormulaUnitConversionReport(target);
    }
    // Stops the test before a page count of 0 would ask for page -1 in the next line.
    ASSERT_GE(Pages(), 1);
    // Catches a page break after the last row, which would leave an empty sheet at the end.
    EXPECT_FALSE(target.Ops(Pages() - 1).empty());
  }
}

TEST_F(IntensityFormulaReportTest, BothSheetsInBothOrientations) {
  // A pitch of 5 gives 288 rows, enough for at least two pages in either orientation.
  Merge(1, 180, 5);
  Convert(1, 5);
  // The conversion replaced the merge's a, b and n: the merge of the same inputs stays current.
  ASSERT_TRUE(calc::MergeCurrent());
  for (int orientation : {1, 2}) {
    PrintOrientation = static_cast<vb::Integer>(orientation);
    for (int kind : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "orientation " << orientation << " report " << kind);
      pagemodel::DocumentTarget doc(printer::QtFontMetrics::Instance());
      // The global points to a document that lives only for this pass of the loop, so it must be
      // set back to the fixture's target before the pass ends; otherwise it would be left pointing
      // to a destroyed object.
      model::PrintTarget = &doc;
      SetPrintPageFrame(static_cast<vb::Integer>(orientation));
      doc.SetPaperSize(9);
      doc.SetOrientation(orientation == 1 ? pagemodel::PageOrientation::Portrait : pagemodel::PageOrientation::Landscape);
      doc.StartDoc();
      DimensionPageTable(60);
      // The line position is shared by the reports, so each starts from the top and not from where
      // the one before stopped.
      PrintCurrentLine = 0;
      if (kind == 1)
        print::PrintIntensityFormulaMergeReport(doc);
      else
        print::PrintIntensityFormulaUnitConversionReport(doc);
      doc.EndDoc();
      EXPECT_GE(doc.PageCount(), 2);
      // Kind and orientation both go into the name, so the four documents do not overwrite each
      // other.
      printer::SaveReviewPngs(doc.Doc(), std::string(kind == 1 ? "intensity_merge" : "intensity_conversion") +
                                             (orientation == 1 ? "_portrait" : "_landscape"));
      model::PrintTarget = &target;
    }
  }
}

}  // namespace
