/*
 * Shows a form with one picture box, prints marked-up text on it through PrintMarkupText, and
 * judges the result by the pen position, the font size and the text variable afterwards.
 */
#include "print/forms/picture_markup.h"

#include <gtest/gtest.h>

#include "platform/forms/screen_driver.h"

namespace {

class MarkupForm : public vb::Form {
 public:
  MarkupForm() : vb::Form("MarkupForm") {
    SetClientSize(6000, 3000);
    Picture1.Move(120, 120, 5000, 2000);
  }
  vb::PictureBox Picture1{*this, "Picture1"};
};
vb::FormRef<MarkupForm> Markup;

TEST(PictureMarkup, PrintsOnAPictureBoxAndKeepsTheLineWithASemicolon) {
  vb::ScreenDriver ui;
  MarkupForm& f = ui.Show(Markup);
  f.Picture1.SetFontSize(12);
  f.Picture1.SetCurrentX(100);
  f.Picture1.SetCurrentY(100);
  vb::String text = "Q(m%S3%N/s);";
  print::PrintMarkupText(f.Picture1, text);
  // The text is taken by reference and comes back without its final semicolon, so a caller that
  // needs the full string must keep a copy.
  EXPECT_EQ(text, "Q(m%S3%N/s)");
  EXPECT_GT(f.Picture1.CurrentX(), 100 + f.Picture1.TextWidth("Q(m"));
  EXPECT_FLOAT_EQ(f.Picture1.CurrentY(), 100);
  EXPECT_FLOAT_EQ(f.Picture1.FontSize(), 12);
  text = "次%L行";
  print::PrintMarkupText(f.Picture1, text);
  EXPECT_GT(f.Picture1.CurrentY(), 100);  // a size code ends the line
  vb::ScreenDriver::SaveScreenshot(f, "picture_markup");
}

}  // namespace
