#include "print/print_text.h"

#include <gtest/gtest.h>

#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print_fixture.h"

namespace {

using namespace print;
using pagemodel::Colour;
using pagemodel::DrawOp;
using pagemodel::OpKind;

class TextTest : public printtest::PrintFixture {
 protected:
  std::vector<const DrawOp*> Texts() const { return OpsOf(OpKind::Text); }
  // Width of a text at a character height, as the recording target measures it.
  double WidthAt(const std::string& s, vb::Single sizeMm) {
    const double keep = target.FontSize();
    target.SetFontSize(MmToPrintFontSize(sizeMm));
    const double w = target.TextWidth(s);
    target.SetFontSize(keep);
    return w;
  }
  double HeightAt(vb::Single sizeMm) {
    const double keep = target.FontSize();
    target.SetFontSize(MmToPrintFontSize(sizeMm));
    const double h = target.TextHeight("");
    target.SetFontSize(keep);
    return h;
  }
};

TEST_F(TextTest, AlignmentCodesPlaceTheTopLeftCorner) {
  const double w = WidthAt("ABCD", 4), h = HeightAt(4);
  struct Case {
    int code;
    double x, y;
  } cases[] = {{0, 100, 50 - h},         {1, 100 - w / 2, 50 - h}, {2, 100 - w, 50 - h},
               {3, 100, 50 - h / 2},     {4, 100 - w / 2, 50 - h / 2}, {5, 100 - w, 50 - h / 2},
               {6, 100, 50},             {7, 100 - w / 2, 50},     {8, 100 - w, 50},
               {12, 100, 50}};
  for (const auto& c : cases) {
    target.NewPage();
    PrintTextAt(100, 50, 0, "ABCD", static_cast<vb::Single>(c.code), 4, 0);
    const auto& op = target.Ops(target.PageCount() - 1).back();
    EXPECT_NEAR(op.points[0].x, c.x, 1e-4) << c.code;
    EXPECT_NEAR(op.points[0].y, c.y, 1e-4) << c.code;
  }
  // Code 9: the plain text places it like 6, the rich text centres it in the width box.
  target.NewPage();
  PrintTextAt(100, 50, 40, "ABCD", 9, 4, 0);
  EXPECT_NEAR(target.Ops(target.PageCount() - 1).back().points[0].x, 100, 1e-4);
  EXPECT_NEAR(target.Ops(target.PageCount() - 1).back().points[0].y, 50, 1e-4);
  target.NewPage();
  PrintRichTextAt(100, 50, 40, "ABCD", 9, 4, 0);
  EXPECT_NEAR(target.Ops(target.PageCount() - 1).back().points[0].x, 100 + (40 - w) / 2, 1e-4);
  EXPECT_NEAR(target.Ops(target.PageCount() - 1).back().points[0].y, 50 - h, 1e-4);
}

TEST_F(TextTest, UnitExponentIsRaisedOverItsBlank) {
  PrintRichTextAt(30, 60, 0, "qo :浸透容量 (m3/s)", 0, 4, 0);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->text, "qo :浸透容量 (m /s)");
  EXPECT_EQ(t[1]->text, "3");
  const double h = HeightAt(4);
  EXPECT_NEAR(t[1]->points[0].x, 30 + WidthAt("qo :浸透容量 (m", 4) + 0.1, 1e-4);
  EXPECT_NEAR(t[1]->points[0].y, 60 - h - HeightAt(4.0f * 2 / 3) / 4, 1e-4);
  EXPECT_NEAR(t[1]->font.sizePt, MmToPrintFontSize(4.0f * 2 / 3), 1e-4);
  // "cm3" keeps "cm" and raises the 3 once.
  target.NewPage();
  PrintRichTextAt(30, 60, 0, "(cm3/hr)", 0, 4, 0);
  const auto& ops = target.Ops(1);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].text, "(cm /hr)");
  EXPECT_EQ(ops[1].text, "3");
}

TEST_F(TextTest, ListedExponentsAreRaisedOthersPrintUnchanged) {
  PrintRichTextAt(30, 60, 0, "tc = 2.40×10**-4×(", 0, 3, 0);
  auto t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->text, "tc = 2.40×10  ×(");
  EXPECT_EQ(t[1]->text, "-4");
  EXPECT_NEAR(t[1]->points[0].x, 30 + WidthAt("tc = 2.40×10", 3) + 0.1, 1e-4);
  target.NewPage();
  PrintRichTextAt(30, 60, 0, "V = a**3", 0, 3, 0);
  ASSERT_EQ(target.Ops(1).size(), 1u);
  EXPECT_EQ(target.Ops(1)[0].text, "V = a**3");
}

TEST_F(TextTest, FreeExponentIsRaisedUpToTheNextBlank) {
  PrintRichTextAt(30, 60, 0, "r = a/(t^^n/m +b)", 0, 4, 0);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->text, "r = a/(t    +b)");
  EXPECT_EQ(t[1]->text, "n/m");
  EXPECT_NEAR(t[1]->points[0].x, 30 + WidthAt("r = a/(t", 4) + 0.1, 1e-4);
}

TEST_F(TextTest, UnderlineNextAppliesOnceAndColourGoesBackToBlack) {
  model::PrintUnderlineNext = 1;
  PrintRichTextAt(30, 60, 0, "Over", 0, 4, 12);
  PrintRichTextAt(30, 70, 0, "plain", 0, 4, 0);
  const auto t = Texts();
  EXPECT_TRUE(t[0]->font.underline);
  EXPECT_EQ(t[0]->textColour, Colour::Qb(12));
  EXPECT_FALSE(t[1]->font.underline);
  EXPECT_EQ(model::PrintUnderlineNext, 0);
  EXPECT_EQ(target.TextColor(), Colour::Qb(0));
}

TEST_F(TextTest, WidthLimitShrinksInTenthsOfAMillimetre) {
  // 80 mm wide at 3 mm: shrinks until it fits 60 mm.
  std::string text(static_cast<std::size_t>(80 / WidthAt("A", 3)), 'A');
  ASSERT_GT(WidthAt(text, 3), 60);
  PrintTextAt(10, 50, 60, text, 0, 3, 0);
  const vb::Single s = model::PrintFittedTextSize;
  EXPECT_LT(s, 3);
  EXPECT_LE(WidthAt(text, s), 60);
  EXPECT_GT(WidthAt(text, s + 0.1f), 60);
  EXPECT_NEAR(Texts().back()->font.sizePt, MmToPrintFontSize(s), 1e-4);
  // Without a limit nothing shrinks, and the fitted size stays as it was.
  model::PrintFittedTextSize = 7;
  PrintTextAt(10, 80, 0, text, 0, 3, 0);
  EXPECT_NEAR(Texts().back()->font.sizePt, MmToPrintFontSize(3), 1e-4);
  EXPECT_FLOAT_EQ(model::PrintFittedTextSize, 7);
  // Size 0 keeps the current font size.
  target.SetFontSize(9);
  PrintTextAt(10, 90, 0, "x", 0, 0, 0);
  EXPECT_DOUBLE_EQ(Texts().back()->font.sizePt, 9);
  // A text that cannot fit stops at 0.5 mm or just under.
  PrintTextAt(10, 100, 1, text, 0, 3, 0);
  EXPECT_LE(model::PrintFittedTextSize, 0.5f);
  EXPECT_GT(model::PrintFittedTextSize, 0.35f);
}

TEST_F(TextTest, VerticalTextTurnsToMinusNinetyDegrees) {
  model::PrintTextVertical = 1;
  PrintTextAt(10, 50, 0, "縦", 0, 4, 0);
  model::PrintTextVertical = 2;
  model::PrintTextAngle = 450;
  PrintRichTextAt(10, 50, 0, "斜め", 0, 4, 0);
  model::PrintTextVertical = 0;
  EXPECT_DOUBLE_EQ(Texts()[0]->angleTenths, -900);
  EXPECT_DOUBLE_EQ(Texts()[1]->angleTenths, 450);
}

TEST_F(TextTest, MarkupCodesChangeSizeAndUnderlineCharacterByCharacter) {
  target.SetFontSize(12);
  target.SetCurrentX(10);
  target.SetCurrentY(20);
  vb::String text = "(m%S3%N/s)";
  PrintMarkupText(target, text);
  auto t = Texts();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[1]->text, "m");
  EXPECT_EQ(t[2]->text, "3");
  EXPECT_DOUBLE_EQ(t[2]->font.sizePt, 6);
  EXPECT_DOUBLE_EQ(t[3]->font.sizePt, 12);
  EXPECT_GT(target.CurrentY(), 20);  // the line ended
  // With ";" the position stays on the line and the caller's text loses the ";".
  const double y = target.CurrentY();
  text = "t%S;";
  PrintMarkupText(target, text);
  EXPECT_EQ(text, "t%S");
  EXPECT_DOUBLE_EQ(target.CurrentY(), y);
  // Without a size code the line is not ended; "%%" prints one "%"; bold stays on.
  text = "%Ua%%b%B";
  PrintMarkupText(target, text);
  t = Texts();
  EXPECT_EQ(t[t.size() - 3]->text, "a");
  EXPECT_TRUE(t[t.size() - 3]->font.underline);
  EXPECT_EQ(t[t.size() - 2]->text, "%");
  EXPECT_FALSE(t[t.size() - 2]->font.underline);
  EXPECT_DOUBLE_EQ(target.CurrentY(), y);
  EXPECT_TRUE(target.FontBold());
  EXPECT_FALSE(target.FontUnderline());
  // U right after L: underline at the base size (each code resets the size first).
  text = "%L%Uc;";
  PrintMarkupText(target, text);
  EXPECT_EQ(Texts().back()->text, "c");
  EXPECT_TRUE(Texts().back()->font.underline);
  EXPECT_DOUBLE_EQ(Texts().back()->font.sizePt, 12);
  EXPECT_DOUBLE_EQ(target.FontSize(), 12);
}

}  // namespace

namespace {

TEST_F(TextTest, LongFreeExponentBeforeASignIsTightened) {
  print::PrintRichTextAt(30, 60, 0, "Q = a/(t^^0.7500 +b)", 0, 4, 0);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 2u);
  // Six raised characters leave four blanks (6 - Int(6 / 3)) before the sign.
  EXPECT_EQ(t[0]->text, "Q = a/(t     +b)");
  EXPECT_EQ(t[1]->text, "0.7500");
  // The placement uses the line before tightening: 8 + 6 + 4 characters wide.
  EXPECT_NEAR(t[0]->points[0].y, 60 - HeightAt(4), 1e-4);
}

}  // namespace
