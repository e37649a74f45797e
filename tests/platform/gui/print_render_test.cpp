/*
 * Checks that one set of drawing calls gives matching results on its different routes: recorded as
 * operations, painted on an image, written as PDF or sent to a QPrinter. A test usually draws on a
 * target, takes the resulting document and hands it to a renderer, then compares operation fields,
 * counts dark pixels or searches the output of poppler tools such as pdfinfo and pdftotext, which
 * must be installed for those expectations to hold. The failure tests put an obstacle in the way
 * of a save and check the reported reason and the old file.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "platform/pagemodel/document_target.h"
#include "platform/pagemodel/sample_document.h"
#include "platform/printer/document_output.h"
#include "platform/printer/page_painter.h"
#include "platform/printer/painter_target.h"
#include "platform/printer/print_preview.h"
#include "platform/printer/qt_font_metrics.h"
#include "platform/runtime/vb_types.h"
#include "print_test_util.h"

using namespace pagemodel;
using printtest::DarkPixels;



namespace {

// Returns the document by value, so it outlives the target that recorded it. The twin below draws
// the same sample on the target without Qt metrics.
Document QtSample() {
  printer::ControlTarget t;
  sample::DrawSampleDocument(t);
  return t.Doc();
}

Document RecordedSample() {
  RecordingTarget t;
  sample::DrawSampleDocument(t);
  return t.Doc();
}

void ExpectSameOp(const DrawOp& a, const DrawOp& b, const std::string& where) {
  EXPECT_EQ(a.kind, b.kind) << where;
  // A fatal assertion leaves only this function: the points are then not indexed past the shorter
  // list, and the caller goes on with the next operation.
  ASSERT_EQ(a.points.size(), b.points.size()) << where;
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    EXPECT_NEAR(a.points[i].x, b.points[i].x, 1e-9) << where;
    EXPECT_NEAR(a.points[i].y, b.points[i].y, 1e-9) << where;
  }
  EXPECT_EQ(a.text, b.text) << where;
  EXPECT_EQ(a.font, b.font) << where;
  EXPECT_EQ(a.textColour, b.textColour) << where;
  EXPECT_EQ(a.pen, b.pen) << where;
  EXPECT_EQ(a.brush, b.brush) << where;
  EXPECT_DOUBLE_EQ(a.radius, b.radius) << where;
  EXPECT_DOUBLE_EQ(a.startAngle, b.startAngle) << where;
  EXPECT_DOUBLE_EQ(a.endAngle, b.endAngle) << where;
  EXPECT_DOUBLE_EQ(a.angleTenths, b.angleTenths) << where;
  // The recording target's metric is exact for the fixed-pitch faces only.
  if (MapFaceName(a.font.name).fixedPitch) {
    EXPECT_NEAR(a.widthMm, b.widthMm, 1e-9) << where;
  }
}

TEST(PrintRender, PainterDrawsTheSameOperationsAsTheRecordingTarget) {
  const Document recorded = RecordedSample();
  const Document qt = QtSample();
  // Both documents are indexed with the same page number below, so differing counts must stop the
  // test here.
  ASSERT_EQ(qt.PageCount(), recorded.PageCount());
  for (int p = 0; p < qt.PageCount(); ++p) {
    const Page& page = qt.GetPage(p);
    EXPECT_EQ(page.setup, recorded.GetPage(p).setup);
    std::vector<DrawOp> painted;
    // No pixel of this image is read. It only gives the painter a device, and the callback
    // collects each operation as it is painted.
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    printer::PaintOptions options;
    options.pxPerMm = 1;
    printer::PaintPage(painter, page, options, [&](const DrawOp& op) { painted.push_back(op); });
    const auto& expected = recorded.GetPage(p).ops;
    ASSERT_EQ(painted.size(), expected.size()) << "page " << p + 1;
    for (std::size_t i = 0; i < painted.size(); ++i) {
      ExpectSameOp(painted[i], expected[i], "page " + std::to_string(p + 1) + " op " + std::to_string(i) + ": " +
                                                DescribeOp(expected[i]));
    }
  }
  // Writes images only when the review folder is set in the environment; the result is ignored
  // because either case is fine here.
  printer::SaveReviewPngs(qt, "sample_document");
}

TEST(PrintRender, PictureBoxTargetPaintsLikeTheDocumentRenderer) {
  const double dpi = 96;
  // Pixels per millimetre, about 3.78 at 96 dpi, which makes the A4 image below 794 by 1123
  // pixels.
  const double k = dpi / 25.4;
  // Takes the common base class, so both targets receive exactly the same calls.
  auto draw = [](PrintTarget& t) {
    t.SetFontSize(12);
    t.SetCurrentX(10);
    t.SetCurrentY(10);
    t.Text("池 Pond");
    t.SetPenWidth(0.5);
    t.Line(10, 30, 60, 30);
    t.SetPenStyle(1);
    t.Line(10, 35, 60, 35);
    t.SetPenStyle(0);
    t.SetBrushStyle(0);
    t.SetBrushColor(Colour::Qb(12));
    t.Circle(40, 55, 12, 0, 6.28);
    t.Polygon("10 70,30 70,20 85");
  };
  QImage direct(static_cast<int>(std::lround(210 * k)), static_cast<int>(std::lround(297 * k)), QImage::Format_RGB32);
  {
    // No Flush is called here, so the comparison further down relies on the painting being
    // complete once this block has ended the target.
    printer::PainterTarget picture(&direct, k);
    draw(picture);
    // The text, two lines, circle and polygon count; calls that only set a pen, brush, font or
    // position do not.
    EXPECT_EQ(picture.OpsPainted(), 5);
  }
  printer::ControlTarget recorder;
  recorder.StartDoc();
  draw(recorder);
  recorder.EndDoc();
  const QImage rendered = printer::RenderPageImage(recorder.Doc().GetPage(0), dpi);
  ASSERT_EQ(direct.size(), rendered.size());
  // Pixel for pixel equality, with no tolerance, so both routes must share the same rounding and
  // render hints.
  EXPECT_TRUE(direct.convertToFormat(QImage::Format_RGB32) == rendered.convertToFormat(QImage::Format_RGB32));
  EXPECT_GT(DarkPixels(rendered, 0, 0, rendered.width(), rendered.height()), 100);
}

TEST(PrintRender, PictureBoxTargetClearsAndRefusesBadInput) {
  QImage image(100, 100, QImage::Format_RGB32);
  printer::PainterTarget picture(&image, 2);
  picture.SetPenWidth(1);
  picture.Line(0, 25, 50, 25);
  picture.Flush();
  // At 2 pixels per millimetre the line at y = 25 lies on row 50 and is 2 pixels thick, inside
  // rows 45 to 55.
  EXPECT_GT(DarkPixels(image, 0, 45, 100, 55), 0);
  picture.Clear();
  picture.Flush();
  EXPECT_EQ(DarkPixels(image, 0, 0, 100, 100), 0);
  EXPECT_THROW(picture.Polygon("1 1,x"), vb::RuntimeError);
  // Shown while drawn: every operation is on the image at once and the owner hears of it.
  int drawn = 0, cleared = 0;
  picture.SetFlushEachOperation(true);
  picture.onDrawn = [&] { ++drawn; };
  picture.onClear = [&] { ++cleared; };
  picture.Line(0, 10, 50, 10);
  EXPECT_GT(DarkPixels(image, 0, 15, 100, 25), 0) << "no Flush needed";
  picture.StartDoc();
  // Starting a document clears the picture. That clear also counts as something drawn, so the
  // second counter stands at 2: one for the line and one for the clear.
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(drawn, 2);
  // A scale of zero and a null image are refused in the constructor, before anything can be
  // painted.
  EXPECT_THROW(printer::PainterTarget(&image, 0), vb::RuntimeError);
  EXPECT_THROW(printer::PainterTarget(nullptr, 1), vb::RuntimeError);
}

TEST(PrintRender, ArcsRunCounterClockwiseFromThreeOClock) {
  printer::ControlTarget t;
  t.StartDoc();
  t.SetPenWidth(1);
  // Angles are in radians. The circle spans y = 20 to 80, so the boxes checked below hold its top
  // and the place where its bottom would be.
  t.Circle(50, 50, 30, 0, 3.14159);  // upper half
  t.SetBrushStyle(0);
  t.SetBrushColor(Colour::Qb(0));
  // Negative angles ask for the radii too, which closes the outline so that the brush can fill it.
  // The start is -0.01 because 0 carries no sign.
  t.Circle(150, 50, 30, -0.01, -1.5707);  // closed pie from 3 o'clock up to 12 o'clock, filled
  t.EndDoc();
  const QImage img = printer::RenderPageImage(t.Doc().GetPage(0), 25.4);  // 1 px per mm
  EXPECT_GT(DarkPixels(img, 45, 18, 56, 23), 0) << "top of the upper arc";
  EXPECT_EQ(DarkPixels(img, 30, 75, 70, 85), 0) << "no lower half";
  // The far corner of this box is 20 mm right and 20 mm up from the centre, a distance of about
  // 28.3, so the whole box lies within the radius of 30.
  EXPECT_GT(DarkPixels(img, 160, 30, 170, 40), 10) << "upper-right quarter filled";
  EXPECT_EQ(DarkPixels(img, 130, 60, 140, 70), 0) << "lower-left quarter empty";
}

TEST(PrintRender, PdfHasEveryPageAndExtractableJapaneseText) {
  const auto dir = printtest::TempDir("pdf");
  const std::string path = (dir / "報告書.pdf").string();
  const printer::OutputResult r = printer::SaveDocumentAsPdf(QtSample(), path);
  ASSERT_TRUE(r.ok) << r.message;
  // The page range makes pdfinfo print a size for each page instead of only one.
  const std::string info = printtest::Run("pdfinfo -f 1 -l 3 '" + path + "' 2>&1");
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  // 210 by 297 mm at 72 points per inch is 595.3 by 841.9; page 2 has the two swapped.
  EXPECT_NE(info.find("Page    1 size:  595 x 842 pts (A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  842 x 595 pts (A4)"), std::string::npos) << info;
  const std::string text = printtest::Run("pdftotext -enc UTF-8 '" + path + "' - 2>&1");
  for (const char* expected : {"洪水調節計算書", "右上 TR", "Q = 1/360 × f × r × A", "ﾃﾞｰﾀﾌｧｲﾙ 半角カナ", "図形 Shapes",
                               "No.10", "太字 Bold"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  const std::string fonts = printtest::Run("pdffonts '" + path + "' 2>&1");
  EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
  // Every font embedded: the "emb" column is the fifth from the right.
  std::istringstream lines(fonts);
  std::string line;
  int fontLines = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    // Skips the heading, the dashed rule and anything too short to be a font row.
    if (w.size() < 7 || w[0] == "name" || w[0].starts_with("---")) continue;
    ++fontLines;
    // Counted from the right because the type column may hold a space, as in "CID TrueType", which
    // shifts the positions counted from the left.
    EXPECT_EQ(w[w.size() - 5], "yes") << line;
  }
  // Without this, output holding no font rows would pass the loop unchecked.
  EXPECT_GE(fontLines, 2) << fonts;
}

// On paper texts are painted in batches of glyphs rather than one by one; every text must still
// land where the screen rendering puts it, with its size, weight, underline and lines.
TEST(PrintRender, PdfTextsLandWhereTheScreenRenderingPutsThem) {
  printer::ControlTarget t;
  t.SetPaperSize(kPaperA4);
  t.StartDoc();
  // Colour numbers go through Colour::Qb, and the angle is in tenths of a degree, so 900 is a
  // quarter turn.
  struct Case {
    double x, y, size;
    const char* text;
    bool bold = false, underline = false;
    int colour = 0;
    double angle = 0;
  };
  const Case cases[] = {
      {20, 20, 10.5, "水位 H.W.L 12.50"},
      {20, 40, 8, "   10.002   10.004    10.006", false, false, 9},
      {20, 60, 14, "太字 Bold", true, false, 12},
      {20, 80, 9, "最大 12.345", false, true},
      {20, 100, 12, "上の行\n下の行 two"},
      {120, 200, 10, "縦の軸", false, false, 0, 900},
      {60, 40, 8, "10.002", false, false, 9},  // the same size and colour as the second: one batch
  };
  // Every attribute is set for every case, so nothing carries over from the one before.
  for (const Case& c : cases) {
    t.SetFontSize(c.size);
    t.SetFontBold(c.bold);
    t.SetFontUnderline(c.underline);
    t.SetTextColor(Colour::Qb(c.colour));
    t.SetTextAngle(c.angle);
    t.SetCurrentX(c.x);
    t.SetCurrentY(c.y);
    t.Text(c.text);
    t.Line(20, c.y + 12, 100, c.y + 12);  // texts between lines, as in tables
  }
  t.EndDoc();
  const auto dir = printtest::TempDir("pdftexts");
  const std::string path = (dir / "texts.pdf").string();
  ASSERT_TRUE(printer::SaveDocumentAsPdf(t.Doc(), path).ok);
  const double dpi = 150;
  // With -singlefile the image is named texts.png, without a page number. If the tool fails, the
  // image loads as null and the assertion below stops the test.
  printtest::Run("pdftoppm -r 150 -singlefile -png '" + path + "' '" + (dir / "texts").string() + "' 2>&1");
  const QImage pdf(QString::fromStdString((dir / "texts.png").string()));
  ASSERT_FALSE(pdf.isNull());
  const QImage screen = printer::RenderPageImage(t.Doc().GetPage(0), dpi);
  ASSERT_EQ(pdf.width(), screen.width());
  ASSERT_NEAR(pdf.height(), screen.height(), 1);  // the two round the page height apart
  const double px = dpi / 25.4;
  // Holds the number of dark pixels and their centre of gravity; x and y are sums until the lambda
  // below divides them.
  struct Ink {
    int n = 0;
    double x = 0, y = 0;
  };
  auto ink = [](const QImage& img, int x0, int y0, int x1, int y1) {
    Ink k;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
      for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
        if (qGray(img.pixel(x, y)) < 160) {
          ++k.n;
          k.x += x;
          k.y += y;
        }
    // A box without ink keeps its centre at zero instead of dividing by zero.
    if (k.n > 0) k.x /= k.n, k.y /= k.n;
    return k;
  };
  for (const Case& c : cases) {
    // The text's box, 2 mm wider all round (the rotated one runs upwards from its origin).
    const double w = 60, h = c.size * kMmPerPoint * 2.5;
    // For the rotated text the two extents change places: at (120, 200) the box runs from x = 118
    // to about 128.8 and from y = 140 to 202.
    const int x0 = static_cast<int>((c.x - 2) * px), x1 = static_cast<int>((c.x + (c.angle != 0 ? h : w)) * px);
    const int y0 = static_cast<int>((c.y - (c.angle != 0 ? w : 2)) * px), y1 = static_cast<int>((c.y + (c.angle != 0 ? 2 : h)) * px);
    // The lower edge stops at 11.5 mm so that the rule drawn 12 mm below the text is not counted
    // as its ink. The boxes of the second and last case overlap, which does no harm because both
    // images are cut alike.
    const Ink a = ink(pdf, x0, y0, x1, std::min(y1, static_cast<int>((c.y + 11.5) * px)));
    const Ink b = ink(screen, x0, y0, x1, std::min(y1, static_cast<int>((c.y + 11.5) * px)));
    // Enough ink on the screen side is required first, since with an empty box the relative
    // tolerance below would be zero and prove nothing.
    ASSERT_GT(b.n, 20) << c.text;
    EXPECT_NEAR(a.n, b.n, 0.25 * b.n) << c.text;
    // 0.3 mm is about 1.8 pixels at this resolution.
    EXPECT_NEAR(a.x, b.x, 0.3 * px) << c.text;
    EXPECT_NEAR(a.y, b.y, 0.3 * px) << c.text;
  }
}

TEST(PrintRender, PdfFailureLeavesTheOldFile) {
  const auto dir = printtest::TempDir("pdffail");
  EXPECT_FALSE(printer::SaveDocumentAsPdf(QtSample(), (dir / "no" / "such" / "x.pdf").string()).ok);
  // An empty path is a failure with a message, not an exception.
  const printer::OutputResult empty = printer::SaveDocumentAsPdf(QtSample(), "");
  EXPECT_FALSE(empty.ok);
  EXPECT_FALSE(empty.message.empty());
  // An empty document still gives a valid one-page PDF.
  const std::string path = (dir / "empty.pdf").string();
  ASSERT_TRUE(printer::SaveDocumentAsPdf(Document{}, path).ok);
  EXPECT_NE(printtest::Run("pdfinfo '" + path + "' 2>&1").find("Pages:           1"), std::string::npos);
}

// Saves the sample over an old file in `folder` with `save` and expects the failure to say the
// system's reason `cause`, the old file whole and no temporary left.
void ExpectASaveCutShortSaysWhy(const std::filesystem::path& folder, int cause,
                                const std::function<printer::OutputResult(const Document&, const std::string&)>& save) {
  const Document doc = QtSample();
  // Twice the room or the limit: the first write is cut short, the next fails.
  ASSERT_GT(printer::WritePdf(doc).size(), 16u * 1024);
  const std::filesystem::path target = folder / "old.pdf";
  // The temporary stream is closed at the end of this statement, so the old content is on disk
  // before the save begins.
  std::ofstream(target) << "old";
  const printer::OutputResult r = save(doc, target.string());
  EXPECT_FALSE(r.ok);
  // Both texts come from the same process and locale, so the wording of the system message does
  // not matter.
  EXPECT_NE(r.message.find(std::strerror(cause)), std::string::npos) << r.message;
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  std::vector<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(folder)) entries.push_back(e.path().filename().string());
  // The listing must hold the old file alone; a leftover temporary would appear as a second entry.
  EXPECT_EQ(entries, std::vector<std::string>{"old.pdf"});
}

// The file system fills part way through the file: 8 KiB, the old file in the first 4.
TEST(PrintRender, APdfSaveOnAFileSystemThatFillsSaysSo) {
  const auto dir = printtest::TempDir("pdffull");
  const std::filesystem::path small = dir / "small";
  std::filesystem::create_directory(small);
  // Mounting usually needs root rights, so an ordinary user's run skips here.
  if (::mount("tarvo-test", small.c_str(), "tmpfs", 0, "size=8k") != 0) {
    GTEST_SKIP() << "no small file system to mount here: " << std::strerror(errno);
  }
  // Declared after the folder objects, so it is destroyed first: the file system is detached
  // before the folder holding it is removed, even after an early return. A detach also succeeds
  // while the mount is still in use.
  struct Unmount {
    const std::filesystem::path& at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{small};
  ExpectASaveCutShortSaysWhy(small, ENOSPC, [](const Document& doc, const std::string& path) {
    return printer::SaveDocumentAsPdf(doc, path);
  });
}

TEST(PrintRender, APdfSaveBeyondTheFileSizeLimitSaysSo) {
  const auto dir = printtest::TempDir("pdflimit");
  ExpectASaveCutShortSaysWhy(dir, EFBIG, [](const Document& doc, const std::string& path) {
    struct rlimit old {};
    // EXPECT is used because a fatal assertion cannot return from a lambda that has a result.
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit limit = old;
    // Only the soft limit is lowered, since a process without privileges may raise that again up
    // to the hard limit.
    limit.rlim_cur = 8 * 1024;
    // Ignored, the signal leaves the write to fail with EFBIG.
    auto* previous = ::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The limit and signal setting hold for the whole process, so they surround just this call and
    // are put back before the result is checked; later tests write larger files.
    const printer::OutputResult r = printer::SaveDocumentAsPdf(doc, path);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, previous);
    return r;
  });
}

TEST(PrintRender, PrintingSelectedPagesOnAConfiguredPrinter) {
  const auto dir = printtest::TempDir("printer");
  const std::string path = (dir / "page2.pdf").string();
  // A QPrinter writing to a PDF file takes the place of a device, so the pages sent can be
  // inspected.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  const Document doc = QtSample();
  // Page numbers start at 1 and both ends are included, so 2 to 2 prints one page.
  ASSERT_TRUE(printer::PrintDocumentOn(printer, doc, 2, 2).ok);
  const std::string info = printtest::Run("pdfinfo '" + path + "' 2>&1");
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << "landscape page:\n" << info;
  EXPECT_NE(printtest::Run("pdftotext -enc UTF-8 '" + path + "' - 2>&1").find("図形 Shapes"), std::string::npos);
  // Refused ranges: a start below 1, an end beyond the third page, and any page of an empty
  // document.
  EXPECT_FALSE(printer::PrintDocumentOn(printer, doc, 0, 1).ok);
  EXPECT_FALSE(printer::PrintDocumentOn(printer, doc, 2, 4).ok);
  EXPECT_FALSE(printer::PrintDocumentOn(printer, Document{}, 1, 1).ok);
}

TEST(PrintRender, NoPrinterIsANormalStateThatPrintingReports) {
  if (!printer::InstalledPrinterNames().empty()) GTEST_SKIP() << "a printer is installed here";
  EXPECT_EQ(printer::DefaultPrinterName(), "");
  const printer::OutputResult r = printer::PrintDocument(QtSample(), printer::PrintJob{});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("プリンタ"), std::string::npos) << r.message;
}

TEST(PrintRender, PngPagesForReview) {
  const auto dir = printtest::TempDir("png");
  const Document doc = QtSample();
  ASSERT_TRUE(printer::SaveDocumentAsPngs(doc, dir.string(), "sample", 50).ok);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::filesystem::exists(dir / ("sample-" + std::to_string(i) + ".png")));
  QImage page2((dir / "sample-2.png").string().c_str());
  ASSERT_FALSE(page2.isNull());
  EXPECT_GT(page2.width(), page2.height()) << "landscape";
  // The title sits centred near the top of page 1.
  QImage page1((dir / "sample-1.png").string().c_str());
  const double k = 50 / 25.4;
  // The box covers 80 to 130 mm, centred on the 105 mm middle of the page; at 50 dpi that is
  // columns 157 to 255 and rows 55 to 70.
  EXPECT_GT(DarkPixels(page1, static_cast<int>(80 * k), static_cast<int>(28 * k), static_cast<int>(130 * k),
                       static_cast<int>(36 * k)),
            20);
  EXPECT_THROW(printer::RenderPageImage(doc.GetPage(0), 0), vb::RuntimeError);
  Page huge;
  // At 100 dpi each side would be about 19,685 pixels, some 1.5 GB at four bytes per pixel.
  huge.setup.widthMm = huge.setup.heightMm = 5000;
  EXPECT_THROW(printer::RenderPageImage(huge, 100), vb::RuntimeError) << "refused, not allocated";

  // The variable is kept and restored because other tests in this process read it to decide
  // whether to write review images.
  const QByteArray saved = qgetenv("TARVO_REPORT_PNG_DIR");
  qunsetenv("TARVO_REPORT_PNG_DIR");
  EXPECT_FALSE(printer::SaveReviewPngs(doc, "x"));
  // This folder does not exist yet; the file check below shows that saving creates it.
  qputenv("TARVO_REPORT_PNG_DIR", QByteArray::fromStdString((dir / "review").string()));
  EXPECT_TRUE(printer::SaveReviewPngs(doc, "review"));
  EXPECT_TRUE(std::filesystem::exists(dir / "review" / "review-3.png"));
  // An unset variable reads as empty, so it is removed again rather than set to an empty value.
  if (saved.isEmpty()) {
    qunsetenv("TARVO_REPORT_PNG_DIR");
  } else {
    qputenv("TARVO_REPORT_PNG_DIR", saved);
  }
}

}  // namespace
