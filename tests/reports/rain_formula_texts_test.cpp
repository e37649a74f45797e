// The fitted intensity formulas as printed fractions: the texts each form hands to the fraction
// layout, and the raised exponent on the page.
#include <gtest/gtest.h>

#include <string>

#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/settings_record.h"
#include "print/report_chapters.h"
#include "report_test_support.h"

namespace {

using namespace model;

// A formula is set from the global A, B and exponent text, here with a negative B so that the sign
// handling shows. DeriveFormulaBFormat has to follow each change of FormulaBDigits, because the
// number format is derived from it.
class RainFormulaTextTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    FormulaBDigits = 1;
    DeriveFormulaBFormat();
    RainProbDrawA = 1234.5;
    RainProbDrawB = -12.3;
    RainProbDrawExponent = "2/3";
  }
  // The slots are globals that keep the texts of the last formula printed, so they must be checked
  // before the next one is drawn.
  void ExpectSlots(const std::string& lhs, const std::string& num, const std::string& den) {
    EXPECT_EQ(PrintFormulaLhs, lhs);
    EXPECT_EQ(PrintFormulaNumerator, num);
    EXPECT_EQ(PrintFormulaDenominator, den);
  }
};

TEST_F(RainFormulaTextTest, EachFormHandsItsTextsToTheFraction) {
  using Fn = void (*)(print::ReportTarget&, vb::Single, vb::Single);
  struct Case {
    Fn fn;
    const char *lhs, *num, *den;
  };
  // The mark ^^ stands before an exponent to be raised. Ishiguro keeps 1/2 although the record's
  // exponent is 2/3, and Sherman has no B. The blanks around some denominators are part of the
  // expected text.
  const Case cases[] = {
      {print::PrintKimijimaFormulaSymbolic, "r=", "a", "t^^n + b"},
      {print::PrintIshiguroFormulaSymbolic, "r=", "a", "t^^1/2 + b"},
      {print::PrintShermanFormulaSymbolic, "r=", "a", " t^^n "},
      {print::PrintTalbotFormulaSymbolic, "r=", "a", "t + b"},
      {print::PrintKimijimaFormulaNumeric, "", "1234.500", "t^^2/3 - 12.300"},
      {print::PrintIshiguroFormulaNumeric, "", "1234.500", " t^^1/2 - 12.300"},
      {print::PrintShermanFormulaNumeric, "", "1234.500", " t^^2/3 "},
      {print::PrintTalbotFormulaNumeric, "", "1234.500", "t - 12.300"},
  };
  for (const Case& c : cases) {
    c.fn(target, 30, 50);
    ExpectSlots(c.lhs, c.num, c.den);
  }
}

// Zero takes the plus sign. One digit setting gives three decimals and the other four: 0.000 with
// 1, 40.0000 with 2.
TEST_F(RainFormulaTextTest, SignAndDigitsOfB) {
  RainProbDrawB = 0;
  print::PrintTalbotFormulaNumeric(target, 30, 50);
  EXPECT_EQ(PrintFormulaDenominator, "t + 0.000");
  RainProbDrawB = 40;
  FormulaBDigits = 2;
  DeriveFormulaBFormat();
  print::PrintIshiguroFormulaNumeric(target, 30, 50);
  EXPECT_EQ(PrintFormulaDenominator, " t^^1/2 + 40.0000");
  // An exponent without a slash is printed as it stands.
  RainProbDrawExponent = "1.0";
  print::PrintKimijimaFormulaNumeric(target, 30, 50);
  EXPECT_EQ(PrintFormulaDenominator, "t^^1.0 + 40.0000");
}

TEST_F(RainFormulaTextTest, TheExponentIsRaisedOnThePage) {
  print::PrintKimijimaFormulaNumeric(target, 30, 50);
  EXPECT_TRUE(Has("1234.500"));
  const auto raised = target.FindText("2/3");
  ASSERT_FALSE(raised.empty());
  // The exponent is a text of its own, so the rest of the denominator is found by its number and
  // serves as the base.
  const auto base = target.FindTextContaining("12.300");
  ASSERT_FALSE(base.empty());
  EXPECT_LT(raised[0].op->font.sizePt, base[0].op->font.sizePt);
  // Here y grows down the page, so a raised text has the smaller y.
  EXPECT_LT(raised[0].op->points[0].y, base[0].op->points[0].y);
}

}  // namespace
