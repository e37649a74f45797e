// The α and β texts of the infiltration facilities, the printer of "@"-separated lines and the
// look-up of a sheeted facility's routing copy.
#include <gtest/gtest.h>

#include <string>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "reports/infiltration_texts.h"
#include "report_test_support.h"

namespace {

using reports::BuildInfiltrationAlphaText;

// One call of BuildInfiltrationAlphaText and the exact text it must return. The rows below fill it
// by position, so a field moved or inserted here shifts the meaning of each of them. The sizes go
// into the formulas as the values of D, W and L; shape 10 prints w where its formula has R.
struct TextCase {
  int shape, position, form;
  float d, w, l;
  // Choose the paragraphs of the text at positions 7 and 9: {1, 0, 1, 0, 1} gives the first, third
  // and fifth, and all zeros give an empty text. Position 6 prints its line with all five at 0.
  int flags[5];
  // The letter picks the name of the depth in the α formula: 1 writes H and 2 writes D. Form 4
  // writes D even with letter 1, since its β is a ratio to D.
  int plan, letter;
  // With 0 the β formula gives way to β=1, as in the rows of shapes 5 and 10 at position 1.
  long pressure;
  const char* expected;
};

TEST(InfiltrationAlphaText, Cases) {
  // Where sizes are filled in, α is also worked out while β stays open, because h is not known to
  // the text. For shape 11, position 2 with D=1, W=2, L=3, α is 2×3/(1×2+1×3+2×3) = 6/11 = 0.545.
  const TextCase cases[] = {
      {5, 2, 2, 0, 0.5f, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=W/(H+W) =0.500/(H+0.500)"},
      {5, 2, 4, 1, 0.6f, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=W/(D+W)=0.600/(1.000+0.600)=0.375@β=(D+h)/D =(1.000+h)/1.000@"},
      {5, 3, 2, 1, 0, 0, {0, 0, 0, 0, 0}, 0, 2, 1, "α=D/(D+W)"},
      {5, 3, 4, 1, 1, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=D/(D+W) =1.000/(1.000+1.000)=0.500@β=(D+2h)/D =(1.000+2h)/1.000@"},
      {5, 2, 4, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=W/(D+W)@β=(D+h)/D =(0.000+h)/0.000@"},  // the α guard
      {5, 1, 4, 1, 0.6f, 0, {0, 0, 0, 0, 0}, 0, 1, 0, "α=1@β=1@"},                            // no added pressure
      {5, 4, 3, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=(D/2+W)/(D+W)@β={D(D+2h)/2+W(D+h)}/{D(D/2+W)}@"},
      {5, 5, 1, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=H/2/(H+W)"},
      {5, 9, 0, 0, 0, 0, {1, 0, 1, 0, 1}, 0, 1, 1,
       "側面･底面浸透の場合  @ α=1@ β={D×(D+2×h)+W×(D+h)}/{D×(D+W)}@側面浸透の場合       @ α=D/(D+W)@ β=(D+2×h)/D@"
       "片側面浸透の場合     @ α=D/2/(D+W)@ β=(D+2×h)/D@"},
      {5, 9, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, ""},
      {5, 7, 0, 0, 0, 0, {2, 1, 0, 0, 0}, 0, 1, 1, "底面浸透の場合        α=W/(H+W)@"},  // only a flag of 1 includes
      {10, 1, 2, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 0, "β=1@"},
      {10, 1, 2, 1.5f, 1, 0, {0, 0, 0, 0, 0}, 0, 1, 1,
       "β={2D(D+2h)+R(D+h)}/{D(2D+R)}@  ={2×1.500×(1.500+2×h)+1.000×(1.500+h)}@   /{1.500×(2×1.500+1.000)}@"},
      {11, 1, 2, 1.5f, 1, 0, {0, 0, 0, 0, 0}, 1, 1, 1,
       "β={2D(D+2h)+W(D+h)}/{D(2D+W)}@  ={2×1.500×(1.500+2×h)+1.000×(1.500+h)}@    /{1.500×(2×1.500+1.000)}@"},
      {11, 4, 1, 0, 0, 0, {0, 0, 0, 0, 0}, 1, 1, 1, ""},
      {11, 3, 3, 0, 0, 0, {0, 0, 0, 0, 0}, 1, 1, 1, ""},  // square masus know forms 1 and 2 only
      {3, 1, 1, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, ""},
      {11, 2, 4, 1, 2, 3, {0, 0, 0, 0, 0}, 0, 1, 1,
       "α=WL/(DW+DL+WL)@  =2.000×3.000/(1.000×2.000+1.000×3.000+2.000×3.000)=0.545@@β=(D+h)/D =(1.000+h)/1.000@"},
      // W = L = 0 with D > 0 has no α: the formula without values.
      {11, 2, 4, 1, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=WL/(DW+DL+WL)@β=(D+h)/D =(1.000+h)/1.000@"},
      {11, 3, 4, 1, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=D(W+L)/(DW+DL+WL)@β=(D+2h)/D =(1.000+2h)/1.000@"},
      {11, 2, 2, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "α=WL/(HW+HL+WL)"},
      {12, 2, 2, 2, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "β=(D+h)/D=(2.000+h)/2.000"},
      {12, 7, 0, 0, 0, 0, {0, 0, 1, 0, 0}, 0, 1, 1, "側面浸透の場合     @ β=(D+2×h)/D@"},
      {8, 2, 2, 1.2f, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, "β=(D+h)/D=(1.200+h)/1.200"},
      {8, 1, 1, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 1, ""},
      {8, 6, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 1, 2, "底面浸透の場合      β=1@"},
  };
  // The depth letter is kept between calls, so each row passes 1 or 2 and none depends on the row
  // before it.
  for (const auto& k : cases) {
    EXPECT_EQ(BuildInfiltrationAlphaText(k.shape, k.position, k.form, k.d, k.w, k.l, k.flags[0], k.flags[1], k.flags[2], k.flags[3],
                                         k.flags[4], k.plan, k.letter, k.pressure),
              k.expected)
        << "shape " << k.shape << " position " << k.position << " form " << k.form;
  }
}

// The three calls must stay in this order: the first is made only for the letter D it leaves
// behind, which is why its text is dropped.
TEST(InfiltrationAlphaText, DepthLetterOutlivesTheCall) {
  BuildInfiltrationAlphaText(5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1);
  // Letter 5 selects nothing, so the D of the call before stays in the formula.
  EXPECT_EQ(BuildInfiltrationAlphaText(5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1), "α=W/(D+W)");
  // Letter 0 does not keep the last one: it brings back H.
  EXPECT_EQ(BuildInfiltrationAlphaText(5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), "α=W/(H+W)");
}

class DelimitedLinesTest : public reporttest::ChapterTest {};

TEST_F(DelimitedLinesTest, DoubledDelimiterCollapsesOnce) {
  // The text has to be a named variable, because the collapsed pair is written back into it and
  // checked after the call.
  vb::String text = "A@@B@C";
  EXPECT_EQ(reports::PrintDelimitedTextLines(text, "@", 30, 20, 3, 5, 1, 4), 6);
  EXPECT_EQ(text, "A@B@C");
  // The recorded point is the text's top, a character (at the font scale) above its foot.
  EXPECT_NEAR(target.FindText("A").at(0).y + 4 * 0.926, 40, 1e-3);
  // One step below A: the collapsed pair has left no empty line between them.
  EXPECT_NEAR(target.FindText("B").at(0).y + 4 * 0.926, 45, 1e-3);
  EXPECT_NEAR(target.FindText("C").at(0).y + 4 * 0.926, 50, 1e-3);
  // Only the first pair collapses: a later one leaves an empty line that takes its place.
  vb::String two = "A@@B@@C";
  EXPECT_EQ(reports::PrintDelimitedTextLines(two, "@", 30, 20, 0, 5, 2, 4), 8);
  EXPECT_EQ(two, "A@B@@C");
}

TEST_F(DelimitedLinesTest, AtMostTwentyLines) {
  std::string twenty, open;
  for (int i = 1; i <= 20; ++i) twenty += "L" + std::to_string(i) + "@";
  // The same twenty lines without the closing delimiter. Both must return 20, so a delimiter at
  // the end does not count as one more empty line.
  open = twenty.substr(0, twenty.size() - 1);
  EXPECT_EQ(reports::PrintDelimitedTextLines(twenty, "@", 30, 0, 0, 5, 1, 4), 20);
  EXPECT_EQ(reports::PrintDelimitedTextLines(open, "@", 30, 0, 0, 5, 1, 4), 20);
  // The twenty-first text is dropped without a sign of it: the return value is the same as for a
  // text that fits, so a caller cannot tell from it that something was cut off.
  EXPECT_EQ(reports::PrintDelimitedTextLines(twenty + "L21@", "@", 30, 0, 0, 5, 1, 4), 20);
  EXPECT_TRUE(target.FindText("L21").empty());
  // A text without a delimiter is one line: 7 + 2 = 9.
  EXPECT_EQ(reports::PrintDelimitedTextLines("ABC", "@", 30, 0, 7, 5, 2, 4), 9);
}

TEST(MatchingCalcFacility, SizeAndSoilValuesToTheThousandth) {
  using namespace model;
  reporttest::SetUpOnePondGrid();
  // Two routing facilities of the same size that differ only in C2, so that the size alone cannot
  // decide between them.
  PondOutletCount(1, 1) = 2;
  for (int k = 1; k <= 2; ++k) {
    PondCalcOutletType(1, 1, k, 1) = 5;
    PondCalcOutletHeight(1, 1, k, 1) = 1.5f;
    // 0.0004 off the printed width of 1.0, which still has to count as equal. The 1.002 tried
    // further down is 0.002 off and must not.
    PondCalcOutletWidth(1, 1, k, 1) = 1.0004f;
    PondCalcOutletLength(1, 1, k, 1) = 20;
    PondCalcOutletC2(1, 1, k, 1) = k == 1 ? 0.05f : 0.08f;
  }
  // The sheet's facility has its own index, 3, which is not an index of the routing copy; the
  // look-up returns the routing index, or 0 when nothing matches.
  PondPrintOutletType(1, 1, 3, 1) = 5;
  PondPrintOutletHeight(1, 1, 3, 1) = 1.5f;
  PondPrintOutletWidth(1, 1, 3, 1) = 1.0f;
  PondPrintOutletLength(1, 1, 3, 1) = 20;
  PondPrintOutletC2(1, 1, 3, 1) = 0.08f;
  // The same size as both; the soil of the second.
  EXPECT_EQ(reports::FindMatchingCalcFacility(3), 2);
  PondPrintOutletC2(1, 1, 3, 1) = 0.05f;
  EXPECT_EQ(reports::FindMatchingCalcFacility(3), 1);
  PondPrintOutletWidth(1, 1, 3, 1) = 1.002f;
  EXPECT_EQ(reports::FindMatchingCalcFacility(3), 0);
  PondPrintOutletWidth(1, 1, 3, 1) = 1.0f;
  // Facility 1 was the match for a C2 of 0.05. With its type changed only facility 2 is left, and
  // that still has 0.08, so the result is 0.
  PondCalcOutletType(1, 1, 1, 1) = 1;  // an orifice is never a match
  EXPECT_EQ(reports::FindMatchingCalcFacility(3), 0);
  // Size, type and C2 of facility 2 now agree with the sheet, which leaves the clogging
  // coefficient set next as the difference that rules it out.
  PondCalcOutletC2(1, 1, 2, 1) = 0.05f;
  PondCalcOutletCloggingCoef(1, 1, 2, 1) = 0.9f;
  EXPECT_EQ(reports::FindMatchingCalcFacility(3), 0);
}

}  // namespace
