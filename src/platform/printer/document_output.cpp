/*
 * Turns a finished page document into a PDF file, a print job, PNG files or a clipboard image. PDF
 * output takes its bytes from WritePdf and needs no printer, while printing paints each page
 * through a QPainter on a QPrinter, with LayoutOf giving the paper and PaintPages running the page
 * loop. PNG and clipboard output share RenderPageImage. Failures known here come back as an
 * OutputResult with a message for the user. PrintDocumentOn expects a QPrinter that its caller has
 * already built; PrintDocument builds one after settling which device to use.
 */
#include "platform/printer/document_output.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "platform/printer/page_painter.h"
#include "platform/printer/pdf_writer.h"
#include "platform/printer/qt_font_metrics.h"

namespace printer {

namespace {

// The setup holds the size as the page lies, while Qt wants the upright sheet plus an orientation.
// A custom landscape page of 300 x 200 mm becomes a 200 x 300 sheet marked Landscape; without the
// swap it would be turned twice.
QPageLayout LayoutOf(const pagemodel::PageSetup& s) {
  const bool landscape = s.orientation == pagemodel::PageOrientation::Landscape;
  // The paper as it goes through the printer (portrait), turned by the orientation.
  const double pw = landscape ? s.heightMm : s.widthMm;
  const double ph = landscape ? s.widthMm : s.heightMm;
  QPageSize size;
  switch (s.paperCode) {
    case pagemodel::kPaperA4: size = QPageSize(QPageSize::A4); break;
    case pagemodel::kPaperA3: size = QPageSize(QPageSize::A3); break;
    case pagemodel::kPaperA5: size = QPageSize(QPageSize::A5); break;
    case pagemodel::kPaperB4: size = QPageSize(QPageSize::B4); break;
    case pagemodel::kPaperB5: size = QPageSize(QPageSize::B5); break;
    case pagemodel::kPaperLetter: size = QPageSize(QPageSize::Letter); break;
    case pagemodel::kPaperLegal: size = QPageSize(QPageSize::Legal); break;
    // ExactMatch keeps a custom size that is close to a standard one from being snapped to it.
    default: size = QPageSize(QSizeF(pw, ph), QPageSize::Millimeter, QString(), QPageSize::ExactMatch); break;
  }
  // JIS B sizes: Qt's B4/B5 are ISO; use the exact JIS sizes.
  if (s.paperCode == pagemodel::kPaperB4 || s.paperCode == pagemodel::kPaperB5) {
    size = QPageSize(s.paperCode == pagemodel::kPaperB4 ? QPageSize::JisB4 : QPageSize::JisB5);
  }
  // No margins here: the page model already counts its coordinates from the sheet's corner.
  return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

OutputResult Fail(const QString& message) { return OutputResult{false, message.toStdString()}; }

// Pages first..last (0-based) on a paged device already set to the first page's layout.
template <class Device>
void PaintPages(Device& device, QPainter& painter, const pagemodel::Document& doc, int first, int last,
                bool setLayout) {
  PaintOptions options;
  // Scales by the device's own resolution, so sizes in mm hold on any printer: 600 dpi gives about
  // 23.6 pixels per mm.
  options.pxPerMm = device.resolution() / 25.4;
  options.screen = false;
  for (int i = first; i <= last; ++i) {
    const pagemodel::Page& page = doc.GetPage(i);
    // QPainter::begin has already opened the first page; calling newPage for it too would put out
    // a blank sheet.
    if (i > first) {
      // Qt applies a new layout to the page opened next, so this must come right before newPage
      // with no painting in between.
      if (setLayout) device.setPageLayout(LayoutOf(page.setup));
      device.newPage();
    }
    PaintPage(painter, page, options);
  }
}

}  // namespace

std::vector<std::string> InstalledPrinterNames() {
  EnsureGuiApplication();
  std::vector<std::string> names;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
  return names;
}

std::string DefaultPrinterName() {
  EnsureGuiApplication();
  return QPrinterInfo::defaultPrinterName().toStdString();
}

// The name must match exactly, including case. The list is asked for again on each call.
bool PrinterInstalled(const std::string& name) {
  const std::vector<std::string> names = InstalledPrinterNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

OutputResult SaveDocumentAsPdf(const pagemodel::Document& doc, const std::string& path, const std::string& title) {
  PdfOptions options;
  options.title = title;
  return SaveDocumentAsPdf(doc, path, options);
}

// The options are taken by value because an empty title is filled in below; the caller's copy
// stays unchanged. Any return before commit lets QSaveFile drop its temporary file.
OutputResult SaveDocumentAsPdf(const pagemodel::Document& doc, const std::string& path, PdfOptions options) {
  EnsureGuiApplication();
  if (path.empty()) return Fail(QStringLiteral("PDFファイル名がありません"));
  const QString qpath = QString::fromStdString(path);
  QSaveFile file(qpath);
  // Captures by reference, so the error text is read at the moment of failure, whether in open,
  // write or commit.
  const auto cannotWrite = [&] {
    return Fail(QStringLiteral("PDFファイル %1 に書き込めません: %2").arg(qpath, file.errorString()));
  };
  // Unbuffered, and a short write tried again for the rest: Qt keeps no reason for a write the
  // system cut short (the disk filled or the file reached its size limit on the way), while the
  // write after it fails at once with the system's reason.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return cannotWrite();
  // Only the last suffix is dropped: "sales.v2.pdf" gives the title "sales.v2".
  if (options.title.empty()) options.title = QFileInfo(qpath).completeBaseName().toStdString();
  const std::string bytes = WritePdf(doc, options);
  const qint64 size = static_cast<qint64>(bytes.size());
  // If 60000 of 100000 bytes are taken, the next pass offers the remaining 40000 from offset
  // 60000. Zero counts as failure too, otherwise the loop could spin forever.
  for (qint64 done = 0; done < size;) {
    const qint64 n = file.write(bytes.data() + done, size - done);
    if (n <= 0) return cannotWrite();
    done += n;
  }
  if (!file.commit()) return cannotWrite();
  return OutputResult{true, {}};
}

OutputResult PrintDocumentOn(QPrinter& printer, const pagemodel::Document& doc, int firstPage, int lastPage) {
  if (doc.Empty()) return Fail(QStringLiteral("印刷するページがありません"));
  if (lastPage < 0) lastPage = doc.PageCount();
  // Also catches a lastPage of 0, since firstPage is at least 1 by then. With 5 pages, a request
  // for 2 to -1 becomes 2 to 5 here and indices 1 to 4 in PaintPages. Refusing before begin means
  // no job is started.
  if (firstPage < 1 || firstPage > lastPage || lastPage > doc.PageCount()) {
    return Fail(QStringLiteral("ページ %1-%2 は文書にありません (全 %3 ページ)")
                    .arg(firstPage)
                    .arg(lastPage)
                    .arg(doc.PageCount()));
  }
  printer.setFullPage(true);
  // The first page's layout must be set before begin, which opens that page.
  printer.setPageLayout(LayoutOf(doc.GetPage(firstPage - 1).setup));
  QPainter painter;
  if (!painter.begin(&printer)) return Fail(QStringLiteral("プリンタ %1 で印刷を開始できません").arg(printer.printerName()));
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPages(printer, painter, doc, firstPage - 1, lastPage - 1, true);
  if (!painter.end()) return Fail(QStringLiteral("印刷に失敗しました"));
  return OutputResult{true, {}};
}

// An empty device name means the default printer, or the first installed one if there is no
// default. A named printer that is missing is an error and is never replaced by another.
OutputResult PrintDocument(const pagemodel::Document& doc, const PrintJob& job) {
  EnsureGuiApplication();
  const std::vector<std::string> printers = InstalledPrinterNames();
  if (printers.empty()) return Fail(QStringLiteral("プリンタがインストールされていないため印刷できません"));
  std::string device = job.device.empty() ? DefaultPrinterName() : job.device;
  if (device.empty()) device = printers.front();
  if (std::find(printers.begin(), printers.end(), device) == printers.end()) {
    return Fail(QStringLiteral("プリンタ %1 が見つかりません").arg(QString::fromStdString(device)));
  }
  QPrinter printer(QPrinterInfo::printerInfo(QString::fromStdString(device)), QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(job.title));
  // Any value other than 2 or 3 prints one-sided; nothing is raised here.
  printer.setDuplex(job.duplex == 2   ? QPrinter::DuplexLongSide
                    : job.duplex == 3 ? QPrinter::DuplexShortSide
                                      : QPrinter::DuplexNone);
  return PrintDocumentOn(printer, doc, job.firstPage, job.lastPage);
}

OutputResult CopyPageToClipboard(const pagemodel::Document& doc, int page, double dpi) {
  EnsureGuiApplication();
  // The index counts from 0 but the message counts from 1: index 5 of a five-page document is
  // reported as page 6.
  if (page < 0 || page >= doc.PageCount()) {
    return Fail(QStringLiteral("ページ %1 は文書にありません").arg(page + 1));
  }
  QGuiApplication::clipboard()->setImage(RenderPageImage(doc.GetPage(page), dpi));
  return OutputResult{true, {}};
}

// Stops at the first page that cannot be saved; pages written before it stay on disk. An empty
// document still creates the folder and succeeds.
OutputResult SaveDocumentAsPngs(const pagemodel::Document& doc, const std::string& dir, const std::string& stem,
                                double dpi) {
  EnsureGuiApplication();
  const QString qdir = QString::fromStdString(dir);
  // mkpath creates missing parent folders as well and succeeds when the folder already exists.
  if (!QDir().mkpath(qdir)) return Fail(QStringLiteral("フォルダ %1 を作成できません").arg(qdir));
  for (int i = 0; i < doc.PageCount(); ++i) {
    const QString file = QDir(qdir).filePath(QStringLiteral("%1-%2.png").arg(QString::fromStdString(stem)).arg(i + 1));
    if (!RenderPageImage(doc.GetPage(i), dpi).save(file, "PNG")) {
      return Fail(QStringLiteral("%1 に書き込めません").arg(file));
    }
  }
  return OutputResult{true, {}};
}

// False means either that the variable is unset or that saving failed; the failure message is
// dropped.
bool SaveReviewPngs(const pagemodel::Document& doc, const std::string& stem) {
  const QByteArray dir = qgetenv("TARVO_REPORT_PNG_DIR");
  if (dir.isEmpty()) return false;
  return SaveDocumentAsPngs(doc, dir.toStdString(), stem).ok;
}

}  // namespace printer
