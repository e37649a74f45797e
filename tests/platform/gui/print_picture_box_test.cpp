/*
 * Checks drawing in millimetres on a picture box: a print target wrapped around the box draws
 * lines and text, and the box's canvas is searched for dark pixels where they should be. The steps
 * share one canvas, and StartDoc at the end wipes what the earlier ones drew.
 */
#include "platform/printer/picture_box_target.h"

#include <gtest/gtest.h>

#include "platform/dialogs/ui_service.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "print_test_util.h"

namespace {

class SketchForm : public vb::Form {
 public:
  SketchForm() : Form("SketchForm") { Picture1.Move(120, 120, 6000, 4500); }
  vb::PictureBox Picture1{*this, "Picture1"};
};

TEST(PrintPictureBox, PrimitivesDrawOnTheBoxInMillimetres) {
  vb::UiService::Instance().SetScripted(true);
  vb::FormRef<SketchForm> form;
  form->Show();
  vb::PictureBox& box = form->Picture1;
  box.SetBackColor(0xFFFFFF);
  box.Cls();
  box.Line(0, 0, 300, 300, 0);  // drawn before: kept when the target is made
  printer::PictureBoxTarget adapter(box);
  pagemodel::PrintTarget& t = adapter.Target();
  EXPECT_TRUE(t.InDocument());
  // A reference, so later drawing shows in it.
  const QImage& img = box.Canvas();
  // 56.7 twips to the millimetre over 15 twips to the pixel gives 3.78 pixels, so x = 20 mm is
  // column 75.
  const double k = 56.7 / 15;
  EXPECT_GT(printtest::DarkPixels(img, 0, 0, 20, 20), 0);
  t.SetPenWidth(0.5);
  t.Line(10, 20, 60, 20);
  EXPECT_GT(printtest::DarkPixels(img, static_cast<int>(20 * k), static_cast<int>(19 * k),
                                  static_cast<int>(50 * k), static_cast<int>(21 * k) + 1),
            10);
  t.SetFontSize(12);
  t.SetCurrentX(10);
  t.SetCurrentY(40);
  t.Text("池");
  EXPECT_GT(printtest::DarkPixels(img, static_cast<int>(10 * k), static_cast<int>(40 * k),
                                  static_cast<int>(15 * k), static_cast<int>(45 * k)),
            5);
  // A new document clears the box with its own Cls.
  t.StartDoc();
  EXPECT_EQ(printtest::DarkPixels(img, 0, 0, img.width(), img.height()), 0);
  form->Unload();
}

}  // namespace
