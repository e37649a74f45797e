/*
 * Drives a live preview widget the way a program and its user would, through its drawing target,
 * numbered actions, key events and setters, and reads the outcome back from page numbers,
 * messages, the clipboard and saved files. The fixture first draws the three-page sample into the
 * widget, so the page counts in the tests start from that state. Messages pile up in one list over
 * a whole test, which is why the expected totals include those of earlier steps.
 */
#include "platform/printer/print_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QToolButton>
#include <QScrollArea>
#include <filesystem>
#include <fstream>

#include "platform/pagemodel/sample_document.h"
#include "platform/printer/document_output.h"
#include "platform/runtime/vb_types.h"
#include "print_test_util.h"

using printer::PrintPreview;

namespace {

class PrintPreviewTest : public ::testing::Test {
 protected:
  // The widget is shown first because visibility and fit checks need a window on screen, and the
  // handler is set before drawing so that a message raised by the sample would also be counted.
  void SetUp() override {
    preview.resize(800, 600);
    preview.show();
    preview.messageHandler = [this](const std::string& m) { messages.push_back(m); };
    sample::DrawSampleDocument(preview.Target());
  }
  PrintPreview preview;
  std::vector<std::string> messages;
};

TEST_F(PrintPreviewTest, ShowsTheFinishedDocumentPageByPage) {
  EXPECT_EQ(preview.PageCount(), 3);
  EXPECT_EQ(preview.PreviewPage(), 1);
  preview.SetPreviewPage(2);
  EXPECT_EQ(preview.PreviewPage(), 2);
  // Out of range shows the nearest page.
  preview.SetPreviewPage(99);
  EXPECT_EQ(preview.PreviewPage(), 3);
  preview.SetPreviewPage(0);
  EXPECT_EQ(preview.PreviewPage(), 1);
  preview.SetPreviewPage(-5);
  EXPECT_EQ(preview.PreviewPage(), 1);
  const QImage shot = preview.grab().toImage();
  EXPECT_GT(printtest::DarkPixels(shot, 0, 0, shot.width(), shot.height()), 200);
}

TEST_F(PrintPreviewTest, PageKeysAndNavigationBar) {
  QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(&preview, &down);
  EXPECT_EQ(preview.PreviewPage(), 2);
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
  QApplication::sendEvent(&preview, &end);
  EXPECT_EQ(preview.PreviewPage(), 3);
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QApplication::sendEvent(&preview, &home);
  EXPECT_EQ(preview.PreviewPage(), 1);
  preview.SetNavigationBar(3);
  QToolButton* print = nullptr;
  // The button is looked up by its label, so a changed caption fails at the assertion below rather
  // than at a null pointer.
  for (QToolButton* b : preview.findChildren<QToolButton*>()) {
    if (b->text() == QStringLiteral("印刷")) print = b;
  }
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->isVisible());
  preview.SetNavigationBar(1);
  EXPECT_FALSE(print->isVisible());
  preview.SetNavigationBar(0);
  // A Qt child counts as visible only while its ancestors are, so the bar itself is checked here
  // and not just the button.
  EXPECT_FALSE(print->parentWidget()->isVisible());
}

TEST_F(PrintPreviewTest, ZoomInPercentAndFitToTheWidget) {
  preview.SetZoom(50);
  EXPECT_EQ(preview.Zoom(), 50);
  preview.SetZoom(5000);
  // Zoom is held within 10 to 1000 percent: 5000 becomes 1000, and 0 becomes 10 below.
  EXPECT_EQ(preview.Zoom(), 1000);
  preview.SetZoom(0);
  EXPECT_EQ(preview.Zoom(), 10);
  preview.SetZoomMode(PrintPreview::ZoomMode::FitWidth);
  const int fitWidth = preview.Zoom();
  preview.SetZoomMode(PrintPreview::ZoomMode::FitPage);
  const int fitPage = preview.Zoom();
  EXPECT_GT(fitWidth, fitPage) << "a portrait page in a wide widget";
  preview.resize(1600, 600);
  QApplication::processEvents();
  EXPECT_GE(preview.Zoom(), fitPage) << "fit follows the size";
  // An explicit percentage ends the fit mode, so later resizes no longer change the zoom.
  preview.SetZoom(100);
  EXPECT_EQ(preview.GetZoomMode(), PrintPreview::ZoomMode::Percent);
}

TEST_F(PrintPreviewTest, AHugePageAtFullZoomIsShownSmaller) {
  preview.Target().SetPageSizeMm(3000, 3000);
  // Starting a new document replaces the sample, hence the single page expected below.
  preview.Target().StartDoc();
  preview.Target().Line(0, 0, 3000, 3000);
  preview.Target().EndDoc();
  preview.SetZoom(1000);
  EXPECT_EQ(preview.Zoom(), 1000);
  EXPECT_EQ(preview.PageCount(), 1);
  const QSize shown = preview.findChild<QScrollArea*>()->widget()->size();
  // The reported zoom stays at 1000 while the widget is capped by area. At 96 dpi the uncapped
  // side would be 3000 / 25.4 * 96 * 10, about 113,386 pixels, whose square overflows an int, so
  // the product is taken in double.
  EXPECT_LT(static_cast<double>(shown.width()) * shown.height(), 41e6);
}

TEST_F(PrintPreviewTest, CopiesTheShownPageAsAnImage) {
  preview.SetPreviewPage(2);
  ASSERT_TRUE(preview.Action(10).ok) << preview.LastMessage();
  const QImage image = QApplication::clipboard()->image();
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(image.width(), image.height()) << "page 2 is landscape";
  // The copy is made at 150 dpi whatever the zoom: 297 / 25.4 * 150 is about 1754 pixels, with 2
  // allowed for rounding.
  EXPECT_NEAR(image.width(), 297 / 25.4 * 150, 2);
}

TEST_F(PrintPreviewTest, SavesTheWholeDocumentAsPdf) {
  const auto dir = printtest::TempDir("preview_pdf");
  const std::string path = (dir / "out.pdf").string();
  ASSERT_TRUE(preview.SaveAsPdf(path).ok);
  EXPECT_NE(printtest::Run("pdfinfo '" + path + "' 2>&1").find("Pages:           3"), std::string::npos);
  EXPECT_FALSE(preview.SaveAsPdf((dir / "missing" / "x.pdf").string()).ok);
  // One message over both saves: the target folder of the second does not exist, and a successful
  // save adds nothing to the list.
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PrintPreviewTest, PrintingWithoutAPrinterSaysSo) {
  if (!printer::InstalledPrinterNames().empty()) GTEST_SKIP() << "a printer is installed here";
  EXPECT_FALSE(preview.Action(11).ok);
  EXPECT_FALSE(preview.Action(8).ok);
  // Each refused print action adds one message; the assertion also guards the index below.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("プリンタ"), std::string::npos);
  // The device cannot be set to a printer that does not exist.
  EXPECT_FALSE(preview.Target().SetDevice("\\\\server\\LaserJet"));
  EXPECT_EQ(preview.Target().Device(), "");
  // Direct printing (Preview off) tries at the end of the document and reports.
  preview.SetPreview(false);
  // The sample ends its own document, which triggers the print attempt and the third message. The
  // pages stay available although printing failed.
  sample::DrawSampleDocument(preview.Target());
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(preview.PageCount(), 3);
}

TEST_F(PrintPreviewTest, AnEmptyPreviewShowsNoPageFrame) {
  preview.Action(7);
  ASSERT_EQ(preview.PageCount(), 0);
  // Lets pending layout events run before the size of the page widget is read.
  QApplication::processEvents();
  // The page widget has nothing to paint, not even its border.
  EXPECT_TRUE(preview.findChild<QScrollArea*>()->widget()->size().isEmpty());
}

TEST_F(PrintPreviewTest, ActionCodesStartEndAndDiscard) {
  // Codes traced here: 3 opens a document, 6 ends it and shows page 1, 7 discards it and leaves
  // page number 0, and 4 is refused with a runtime error.
  preview.Action(3);
  EXPECT_TRUE(preview.Target().InDocument());
  preview.Target().Line(10, 10, 100, 100);
  preview.Action(6);
  EXPECT_EQ(preview.PageCount(), 1);
  EXPECT_EQ(preview.PreviewPage(), 1);
  preview.Action(7);
  EXPECT_EQ(preview.PageCount(), 0);
  EXPECT_EQ(preview.PreviewPage(), 0);
  EXPECT_FALSE(preview.Action(10).ok) << "no page to copy";
  EXPECT_THROW(preview.Action(4), vb::RuntimeError);
}

TEST_F(PrintPreviewTest, DocumentFileKeepsThePreviewedDocument) {
  const auto dir = printtest::TempDir("preview_doc");
  const std::string path = (dir / "printdoc.$$$").string();
  // Setting the name writes the document already shown, so the second preview can load it at once.
  ASSERT_TRUE(preview.SetFileName(path)) << preview.LastMessage();
  EXPECT_EQ(preview.FileName(), path);
  PrintPreview other;
  ASSERT_TRUE(other.LoadDocumentFile(path)) << other.LastMessage();
  EXPECT_TRUE(other.Doc() == preview.Doc());
  EXPECT_EQ(other.PreviewPage(), 1);
  // A cut file is refused and the shown document stays.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  EXPECT_FALSE(other.LoadDocumentFile(path));
  EXPECT_NE(other.LastMessage().find("truncated"), std::string::npos) << other.LastMessage();
  // A failed load must not touch what is shown, so the three pages loaded before are still there.
  EXPECT_EQ(other.PageCount(), 3);
  EXPECT_FALSE(preview.SetFileName((dir / "no" / "printdoc.$$$").string()));
}

}  // namespace
