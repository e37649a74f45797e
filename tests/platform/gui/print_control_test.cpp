/*
 * Takes a preview control through its life on a form: a three page sample is drawn into its
 * target, then paging, zoom, a failed save and clearing act on that same state, so the steps
 * depend on their order.
 */
#include "platform/printer/printer_control.h"

#include <gtest/gtest.h>

#include "platform/dialogs/ui_service.h"
#include "platform/forms/form.h"
#include "platform/pagemodel/sample_document.h"

namespace {

class PreviewForm : public vb::Form {
 public:
  PreviewForm() : Form("PreviewForm") { Printer1.Move(1500, 120, 9000, 6000); }
  vb::PrinterControl Printer1{*this, "Printer1"};
};

TEST(PrinterControl, HostsThePreviewOnAForm) {
  vb::UiService::Instance().SetScripted(true);
  vb::FormRef<PreviewForm> form;
  form->Show();
  vb::PrinterControl& p = form->Printer1;
  EXPECT_EQ(p.Widget(), &p.Preview());
  EXPECT_EQ(p.Widget()->width(), 9000 / 15);
  sample::DrawSampleDocument(p.Target());
  EXPECT_EQ(p.PageCount(), 3);
  EXPECT_EQ(p.PreviewPage(), 1);
  p.SetPreviewPage(3);
  EXPECT_EQ(p.PreviewPage(), 3);
  p.SetZoom(150);
  EXPECT_EQ(p.Zoom(), 150);
  p.SetNavBar(0);
  // Without a handler of its own a failure goes to the message box service.
  vb::UiService::Instance().ClearShown();
  EXPECT_FALSE(p.Preview().SaveAsPdf("").ok);
  ASSERT_EQ(vb::UiService::Instance().Shown().size(), 1u);
  EXPECT_EQ(vb::UiService::Instance().Shown()[0].kind, "MsgBox");
  // Drops the sample's three pages.
  p.Action(7);
  EXPECT_EQ(p.PageCount(), 0);
  p.SetVisible(false);
  EXPECT_FALSE(p.Widget()->isVisible());
  form->Unload();
}

}  // namespace
