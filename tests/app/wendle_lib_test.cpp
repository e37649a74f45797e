/*
 * Checks text helpers and platform helpers: fixed-width numbers, version texts, trimming,
 * swapping, the look-up of registered programs and the message boxes. The look-up test steers its
 * results through the environment variable TARVO_OPENER, which it sets before each group of calls
 * and removes at the end. The box test uses a ScreenDriver, which supplies the queued answers and
 * records what was shown.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "ui/common/fixed_width_format.h"
#include "ui/common/program_version.h"
#include "platform/forms/wendle_lib.h"

namespace {


TEST(FormatNumberFixedWidth, RightAlignsAndCutsToTheMask) {
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  };
  // The length of the mask sets the width. With the four characters of 0.00, -1.50 is cut to -1.5.
  // With the three of 0.0, 12.5 would end in a bare point, so the point goes and a blank is put in
  // front. The integer part is not cut: 12345 stays whole.
  const Case cases[] = {
      {7, "##0", "  7"},
      {3, "000", "003"},
      {-0.004, "0.00", "0.00"},   // a zero text carries no sign
      {-1.5, "0.00", "-1.5"},     // one decimal cut to fit
      {12345.678, "0.00", "12345"},  // wider than the mask, not padded
      {12.5, "0.0", " 12"},       // every decimal cut: the integer part, padded
      {123, "00", "123"},         // no decimal point: unchanged
      {5, "00", "05"},
      {0, "00", "00"},
      {-2, "##0", " -2"},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::FormatNumberFixedWidth(c.value, c.mask), c.expected) << c.value << " " << c.mask;
}

TEST(VersionText, StartScreenAndVersionBoxFormTheMinorNumberDifferently) {
  // The last argument is a mask giving the least number of digits of the minor number: 5 becomes
  // 05 with 00 and stays 5 with 0, while 123 is not cut.
  EXPECT_EQ(ui::VersionText(5, 0, 12, "00"), "Version 5.00 [Rev.12]");
  EXPECT_EQ(ui::VersionText(5, 0, 12, "0"), "Version 5.0 [Rev.12]");
  EXPECT_EQ(ui::VersionText(5, 5, 1, "00"), "Version 5.05 [Rev.1]");
  EXPECT_EQ(ui::VersionText(5, 5, 1, "0"), "Version 5.5 [Rev.1]");
  EXPECT_EQ(ui::VersionText(5, 12, 1, "00"), "Version 5.12 [Rev.1]");
  EXPECT_EQ(ui::VersionText(5, 12, 1, "0"), "Version 5.12 [Rev.1]");
  EXPECT_EQ(ui::VersionText(5, 123, 1, "00"), "Version 5.123 [Rev.1]");
}

TEST(WendleLib, NoSpcDropsTrailingBlanksAndNuls) {
  // The length is passed because a string built from the pointer alone would end at the first NUL
  // and lose the characters this case is about.
  EXPECT_EQ(vb::NoSpc(std::string("a b  \0\0 ", 8)), "a b");
  EXPECT_EQ(vb::NoSpc("   "), "");
  EXPECT_EQ(vb::NoSpc(""), "");
  EXPECT_EQ(vb::NoSpc(" x"), " x");
}

TEST(WendleLib, SwapExchangesTwoValues) {
  vb::Single a = 1.5f, b = -2;
  vb::Swap(a, b);
  EXPECT_EQ(a, -2.0f);
  EXPECT_EQ(b, 1.5f);
}

TEST(WendleLib, RegisteredProgramLookUpGivesTheDefaultOpener) {
  ::setenv("TARVO_OPENER", "/usr/bin/true", 1);
  // The look-up takes two steps: the extension gives a class name, and the open command stored
  // under that class gives the program.
  const vb::String pdfClass = vb::PrivateGetSetting(vb::kClassesRoot, ".pdf", "", "");
  EXPECT_FALSE(pdfClass.empty());
  EXPECT_EQ(vb::NoSpc(vb::PrivateGetSetting(vb::kClassesRoot, pdfClass + "\\shell\\open\\command", "", "")), "/usr/bin/true");
  const vb::String aviClass = vb::PrivateGetSetting(vb::kClassesRoot, ".avi", "", "");
  EXPECT_NE(aviClass, pdfClass);
  EXPECT_EQ(vb::PrivateGetSetting(vb::kClassesRoot, aviClass + "\\shell\\open\\command", "", "none"), "/usr/bin/true");
  // Unknown keys, other roots and named values give the default.
  EXPECT_EQ(vb::PrivateGetSetting(vb::kClassesRoot, "Other\\shell\\open\\command", "", "dflt"), "dflt");
  EXPECT_EQ(vb::PrivateGetSetting("$User", ".pdf", "", "dflt"), "dflt");
  EXPECT_EQ(vb::PrivateGetSetting(vb::kClassesRoot, ".pdf", "Content Type", "dflt"), "dflt");
  ::setenv("TARVO_OPENER", "", 1);  // no opener on this desktop
  // With an empty opener not even the extension counts as registered, so both calls return their
  // default.
  EXPECT_EQ(vb::PrivateGetSetting(vb::kClassesRoot, ".pdf", "", ""), "");
  EXPECT_EQ(vb::PrivateGetSetting(vb::kClassesRoot, pdfClass + "\\shell\\open\\command", "", "x"), "x");
  ::unsetenv("TARVO_OPENER");
}

TEST(WendleLib, TheTestProgramIsNoDevelopmentEnvironment) { EXPECT_FALSE(vb::IsRunningInsideDevelopmentIde()); }

}  // namespace

#include "platform/forms/screen_driver.h"

namespace {

TEST(WendleLibBoxes, QuestionAndBeepGoThroughTheBoxService) {
  vb::ScreenDriver ui;
  ui.AnswerYes();
  // 6 and 7 are the Visual Basic codes for Yes and No.
  EXPECT_EQ(vb::Question("印刷", "印刷処理を中止しますか？"), 6);
  ui.AnswerNo();
  EXPECT_EQ(vb::Question("印刷", "印刷処理を中止しますか？"), 7);
  vb::Ebel();
  // The beep is counted separately and adds no message, so only the two questions are listed.
  ASSERT_EQ(ui.Messages().size(), 2u);
  EXPECT_EQ(ui.Messages()[0].kind, "Question");
  EXPECT_EQ(ui.Messages()[0].title, "印刷");
  EXPECT_EQ(ui.Messages()[0].text, "印刷処理を中止しますか？");
  EXPECT_EQ(ui.BeepCount(), 1);
}

}  // namespace
