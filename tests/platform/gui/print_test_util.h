#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/pagemodel/page_document.h"
#include "platform/printer/page_painter.h"
#include "platform/printer/pdf_writer.h"

namespace printtest {

// Output of a shell-free command line (tools of poppler-utils).
inline std::string Run(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  ::pclose(p);
  return out;
}

// Exit status and output of a shell-free command line.
struct RunResult {
  int status = -1;
  std::string out;
};
inline RunResult RunWithStatus(const std::string& command) {
  RunResult r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  const int status = ::pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The tools of `names` that are not installed, as "qpdf, pdftotext" (empty when all are).
inline std::string MissingTools(std::initializer_list<const char*> names) {
  std::string missing;
  for (const char* name : names) {
    if (std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0) continue;
    if (!missing.empty()) missing += ", ";
    missing += name;
  }
  return missing;
}

// A fresh folder under the temporary folder, removed again when the test ends.
class TempDir {
 public:
  explicit TempDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("tarvo_print_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }
  std::string string() const { return path_.string(); }
  operator const std::filesystem::path&() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Pixels that are clearly not white inside a rectangle.
inline int DarkPixels(const QImage& image, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x) {
      if (qGray(image.pixel(x, y)) < 160) ++n;
    }
  }
  return n;
}

// Grey levels as poppler computes them, whatever Qt's conversion does.
inline QImage Grey(const QImage& image) {
  if (image.isNull()) return {};
  const QImage colour = image.convertToFormat(QImage::Format_RGB32);
  QImage grey(colour.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < colour.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
    uchar* row = grey.scanLine(y);
    for (int x = 0; x < colour.width(); ++x) row[x] = static_cast<uchar>(qGray(in[x]));
  }
  return grey;
}

// A page painted as on paper (thinnest lines 0.1 mm), not as on screen.
inline QImage PaperImage(const pagemodel::Page& page, double dpi) {
  printer::PaintOptions options;
  options.pxPerMm = dpi / 25.4;
  options.screen = false;
  QImage image(static_cast<int>(std::lround(page.setup.widthMm * options.pxPerMm)),
               static_cast<int>(std::lround(page.setup.heightMm * options.pxPerMm)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  printer::PaintPage(painter, page, options);
  return image;
}

// Renders every page both ways at a low resolution, the PDF writer's output through pdftoppm and
// the painter's as an image, and compares their ink over cells of about 2.5 mm. Returns what
// differs ("" when every page agrees). `tolerance` is the largest mean grey difference of a cell
// (0-255) and `pageTolerance` that of a whole page. `painted`, when given, is the document the
// painter draws instead (to see that a difference is seen); `pages` (0-based) limits the pages
// compared.
inline std::string ComparePdfWithPainter(const pagemodel::Document& doc, const std::filesystem::path& dir,
                                         const pagemodel::Document* painted = nullptr, double tolerance = 56,
                                         double pageTolerance = 4, std::vector<int> pages = {}) {
  if (painted == nullptr) painted = &doc;
  if (pages.empty()) {
    for (int p = 0; p < doc.PageCount(); ++p) pages.push_back(p);
  }
  constexpr double dpi = 100;
  constexpr int cell = 10;
  const std::filesystem::path pdf = dir / "compare.pdf";
  {
    const std::string bytes = printer::WritePdf(doc);
    FILE* f = std::fopen(pdf.c_str(), "wb");
    if (f == nullptr) return "cannot write " + pdf.string();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::string report;
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  for (int p : pages) {
    const std::string stem = (dir / ("compare-" + std::to_string(p + 1))).string();
    Run("pdftoppm -r 100 -singlefile -f " + std::to_string(p + 1) + " -l " + std::to_string(p + 1) + " '" +
        pdf.string() + "' '" + stem + "' 2>&1");
    const QImage a = Grey(QImage(QString::fromStdString(stem + ".ppm")));
    const QImage b = Grey(PaperImage(painted->GetPage(p), dpi));
    if (a.isNull()) return "page " + std::to_string(p + 1) + ": pdftoppm gave no image";
    const std::string where = "page " + std::to_string(p + 1) + ": ";
    // For review, both renderings side by side.
    if (const char* review = std::getenv("TARVO_REPORT_PNG_DIR"); review != nullptr && *review != 0) {
      const std::string name = std::string(review) + "/" + dir.filename().string() + "-" + std::to_string(p + 1);
      a.save(QString::fromStdString(name + "-pdf.png"));
      b.save(QString::fromStdString(name + "-painter.png"));
    }
    if (std::abs(a.width() - b.width()) > 1 || std::abs(a.height() - b.height()) > 1) {
      report += where + "size " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " +
                std::to_string(b.width()) + "x" + std::to_string(b.height()) + "\n";
      continue;
    }
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    double worst = 0, total = 0;
    int worstX = 0, worstY = 0, cells = 0;
    for (int y0 = 0; y0 < h; y0 += cell) {
      for (int x0 = 0; x0 < w; x0 += cell) {
        double sa = 0, sb = 0;
        int n = 0;
        for (int y = y0; y < std::min(h, y0 + cell); ++y) {
          const uchar* ra = a.constScanLine(y);
          const uchar* rb = b.constScanLine(y);
          for (int x = x0; x < std::min(w, x0 + cell); ++x, ++n) sa += ra[x], sb += rb[x];
        }
        const double d = std::fabs(sa - sb) / n;
        total += d;
        ++cells;
        if (d > worst) worst = d, worstX = x0, worstY = y0;
      }
    }
    if (worst > tolerance || total / cells > pageTolerance) {
      report += where + "worst cell " + std::to_string(worst) + " at (" + std::to_string(worstX * 25.4 / dpi) + ", " +
                std::to_string(worstY * 25.4 / dpi) + ") mm, page mean " + std::to_string(total / cells) + "\n";
    }
  }
  return report;
}

}  // namespace printtest
