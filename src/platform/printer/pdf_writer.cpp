#include "platform/printer/pdf_writer.h"

#include <sched.h>

#include <QFontMetricsF>
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_map>

#include "platform/printer/font_face.h"
#include "platform/printer/pdf_fonts.h"
#include "platform/printer/pdf_page.h"
#include "platform/printer/pdf_syntax.h"
#include "platform/printer/qt_font_metrics.h"
#include "platform/printer/shaped_text.h"

namespace printer {

using pagemodel::BrushStyle;
using pagemodel::DrawOp;
using pagemodel::OpKind;

namespace {

using namespace pdf;

constexpr double kPtPerMm = 72.0 / 25.4;

// Runs job(i) for i in [0, n) on up to `threads` threads.
template <class Job>
void Parallel(int n, int threads, Job&& job) {
  threads = std::max(1, std::min(threads, n));
  if (threads == 1) {
    for (int i = 0; i < n; ++i) job(i, 0);
    return;
  }
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (int i; (i = next.fetch_add(1)) < n;) job(i, t);
    });
  }
  for (std::thread& th : pool) th.join();
}

std::string HatchContent(BrushStyle style, pagemodel::Colour c) {
  std::string s;
  Nums(s, {c.r / 255.0, c.g / 255.0, c.b / 255.0});
  // One device pixel of an 8-pixel cell, as Qt's hatch patterns are: across a diagonal line
  // that is 1/8 of the cell's diagonal.
  const bool diagonal = style == BrushStyle::UpwardDiagonal || style == BrushStyle::DownwardDiagonal ||
                        style == BrushStyle::DiagonalCross;
  s += diagonal ? "RG 0.088 w 0 J\n" : "RG 0.125 w 0 J\n";
  auto line = [&](double x0, double y0, double x1, double y1) {
    Nums(s, {x0, y0});
    s += "m ";
    Nums(s, {x1, y1});
    s += "l S\n";
  };
  const bool hor = style == BrushStyle::HorizontalLine || style == BrushStyle::Cross;
  const bool ver = style == BrushStyle::VerticalLine || style == BrushStyle::Cross;
  // In the page's y-downwards millimetres: "/" rises to the right as seen.
  const bool up = style == BrushStyle::UpwardDiagonal || style == BrushStyle::DiagonalCross;
  const bool down = style == BrushStyle::DownwardDiagonal || style == BrushStyle::DiagonalCross;
  if (hor) line(0, 0.5, 1, 0.5);
  if (ver) line(0.5, 0, 0.5, 1);
  for (double k : {-1.0, 0.0, 1.0}) {
    if (up) line(k - 0.5, 1.5, k + 1.5, -0.5);
    if (down) line(k - 0.5, -0.5, k + 1.5, 1.5);
  }
  return s;
}

// Texts of one style share a face and its metrics.
bool SameStyle(const pagemodel::FontSpec& a, const pagemodel::FontSpec& b) {
  return a.name == b.name && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline;
}

// The document's CIDs by face, made on the GUI thread as lines are shaped.
class DocumentCids {
 public:
  FaceCids& Of(const FontFace* face) {
    auto it = cids_.find(face);
    if (it == cids_.end()) it = cids_.emplace(face, std::make_unique<FaceCids>(*face)).first;
    return *it->second;
  }

 private:
  std::unordered_map<const FontFace*, std::unique_ptr<FaceCids>> cids_;
};

// The line in runs of one face, each glyph with its CID; spaces left out, as on placed lines.
std::vector<ShapedRun> ShapedRuns(const std::vector<TextGlyph>& glyphs, DocumentCids& cids) {
  std::vector<ShapedRun> runs;
  for (const TextGlyph& g : glyphs) {
    if (!Embeddable(*g.face) || g.text == U" ") continue;
    if (runs.empty() || runs.back().face != g.face) runs.push_back(ShapedRun{g.face, {}, {}, {}, {}});
    ShapedRun& run = runs.back();
    run.glyphs.push_back(g.glyph);
    run.cids.push_back(cids.Of(g.face).For(g.glyph, g.text));
    run.x.push_back(g.x);
    run.y.push_back(g.y);
  }
  return runs;
}

// The document's text styles: each page's fonts in the order it first uses them and each text by
// its place among them, on every thread; then the faces, on this thread (Qt's fonts are not to be
// touched from others), numbered in the order the pages first use them. `styleOfOp` gets each
// page's texts by style.
std::vector<TextStyle> TextStyles(const pagemodel::Document& d, int threads, std::vector<std::vector<int>>& styleOfOp) {
  const int pageCount = d.PageCount();
  std::vector<std::vector<const pagemodel::FontSpec*>> pageFonts(static_cast<std::size_t>(pageCount));
  styleOfOp.assign(static_cast<std::size_t>(pageCount), {});
  Parallel(pageCount, threads, [&](int p, int) {
    std::vector<const pagemodel::FontSpec*>& fonts = pageFonts[static_cast<std::size_t>(p)];
    std::vector<int>& of = styleOfOp[static_cast<std::size_t>(p)];
    const pagemodel::FontSpec* last = nullptr;
    int lastIndex = -1;
    for (const DrawOp& op : d.GetPage(p).ops) {
      if (op.kind != OpKind::Text) continue;
      const pagemodel::FontSpec& f = op.font;
      if (last == nullptr || !SameStyle(*last, f)) {
        auto it = std::find_if(fonts.begin(), fonts.end(), [&](const pagemodel::FontSpec* g) { return SameStyle(*g, f); });
        if (it == fonts.end()) it = fonts.insert(fonts.end(), &f);
        last = &f;
        lastIndex = static_cast<int>(it - fonts.begin());
      }
      of.push_back(lastIndex);
    }
  });
  std::vector<TextStyle> styles;
  std::map<std::tuple<std::string, bool, bool, bool>, int> styleIndex;
  std::vector<int> global;
  for (int p = 0; p < pageCount; ++p) {
    global.clear();
    for (const pagemodel::FontSpec* fp : pageFonts[static_cast<std::size_t>(p)]) {
      const pagemodel::FontSpec& f = *fp;
      auto [it, added] = styleIndex.emplace(std::tuple{f.name, f.bold, f.italic, f.underline}, 0);
      if (added) {
        it->second = static_cast<int>(styles.size());
        TextStyle s;
        s.font = f;
        s.face = &ReferenceFace(f);
        const QFontMetricsF fm(ReferenceFont(f));
        s.ascentRef = fm.ascent();
        s.underlinePosRef = fm.underlinePos();
        s.underlineWidthRef = fm.lineWidth();
        styles.push_back(s);
      }
      global.push_back(it->second);
    }
    bool same = true;
    for (std::size_t i = 0; i < global.size(); ++i) same = same && global[i] == static_cast<int>(i);
    if (!same) {
      for (int& i : styleOfOp[static_cast<std::size_t>(p)]) i = global[static_cast<std::size_t>(i)];
    }
  }
  return styles;
}

}  // namespace

int DefaultPdfThreads() {
  // The cores this thread may run on, not the machine's: a process pinned to two gains nothing
  // from more threads.
  int n = 0;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) n = CPU_COUNT(&set);
  if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(n, 1, 16);
}

std::string WritePdf(const pagemodel::Document& doc, const PdfOptions& options) {
  EnsureGuiApplication();
  pagemodel::Document blank;
  const pagemodel::Document* d = &doc;
  if (doc.Empty()) {
    blank.AddPage(pagemodel::PageSetup{});
    d = &blank;
  }
  const int pageCount = d->PageCount();
  const int threads = options.threads > 0 ? options.threads : DefaultPdfThreads();
  std::vector<std::vector<int>> styleOfOp;
  const std::vector<TextStyle> styles = TextStyles(*d, threads, styleOfOp);
  ShapedLines shaped;
  std::vector<PageOut> pages(static_cast<std::size_t>(pageCount));
  std::vector<std::unique_ptr<PageWriter>> writers;
  for (int t = 0; t < threads; ++t) writers.push_back(std::make_unique<PageWriter>(styles, shaped));
  auto writePage = [&](int p, int t) {
    writers[static_cast<std::size_t>(t)]->Write(d->GetPage(p), styleOfOp[static_cast<std::size_t>(p)],
                                                pages[static_cast<std::size_t>(p)]);
  };
  Parallel(pageCount, threads, writePage);
  // Lines a face lacks a character of: shaped here by Qt, in page order (the CIDs they get are
  // handed out in that order), then their pages written again.
  DocumentCids cids;
  std::vector<int> again;
  std::vector<PlacedGlyph> placed;
  for (int p = 0; p < pageCount; ++p) {
    if (!pages[static_cast<std::size_t>(p)].needsShaping) continue;
    again.push_back(p);
    std::size_t t = 0;
    for (const DrawOp& op : d->GetPage(p).ops) {
      if (op.kind != OpKind::Text) continue;
      const int si = styleOfOp[static_cast<std::size_t>(p)][t++];
      const TextStyle& style = styles[static_cast<std::size_t>(si)];
      ForEachLine(op.text, [&](std::string_view line, int) {
        if (line.empty() || (Embeddable(*style.face) && PlaceLine(*style.face, kReferencePixelSize, line, placed))) {
          return;
        }
        auto key = std::pair<int, std::string>{si, std::string(line)};
        if (shaped.count(key) != 0) return;
        shaped.emplace(std::move(key), ShapedRuns(ShapeWithText(style.font, *style.face, line), cids));
      });
    }
  }
  Parallel(static_cast<int>(again.size()), threads, [&](int i, int t) { writePage(again[static_cast<std::size_t>(i)], t); });

  // Faces in the order the pages first use them, each with every CID drawn.
  std::vector<FaceOut> faces;
  std::set<HatchKey> hatches;
  std::vector<std::vector<bool>> drawn;
  for (PageOut& page : pages) {
    for (auto& [face, used] : page.cids) {
      auto it = std::find_if(faces.begin(), faces.end(), [&](const FaceOut& f) { return f.face == face; });
      if (it == faces.end()) {
        faces.push_back(FaceOut{face, &cids.Of(face), {}, {}, 0, {}});
        drawn.emplace_back(0x10000, false);
        it = faces.end() - 1;
      }
      std::vector<bool>& mark = drawn[static_cast<std::size_t>(it - faces.begin())];
      for (std::uint32_t cid : used) mark[cid] = true;
    }
    hatches.insert(page.hatches.begin(), page.hatches.end());
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (std::uint32_t cid = 0; cid < drawn[i].size(); ++cid) {
      if (drawn[i][cid]) faces[i].used.push_back(cid);
    }
  }
  Parallel(static_cast<int>(faces.size()), threads, [&](int i, int) { SubsetFace(faces[static_cast<std::size_t>(i)]); });

  // Objects: catalogue, page tree, information, resources, then each page and its content, then
  // the fonts and the hatch patterns.
  const int firstPage = 5;
  std::vector<int> fontNumber;
  int next = firstPage + 2 * pageCount;
  for (const FaceOut& f : faces) {
    fontNumber.push_back(next);
    next += ObjectCount(f);
  }
  const int firstHatch = next;
  // The page streams and font files with room for the objects around them.
  std::size_t expected = 4096;
  for (const PageOut& page : pages) expected += page.stream.size() + 256;
  for (const FaceOut& f : faces) expected += f.file.size() + 64 * f.used.size() + 4096;
  PdfFile pdf;
  pdf.Begin(expected);
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  std::string kids;
  for (int p = 0; p < pageCount; ++p) kids += (p > 0 ? " " : "") + Ref(firstPage + 2 * p);
  pdf.Object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>");
  std::string info = "<< /Creator (tarvo)";
  if (!options.title.empty()) info += " /Title " + PdfTextString(options.title);
  if (!options.creationDate.empty()) info += " /CreationDate (" + options.creationDate + ")";
  pdf.Object(3, info + " >>");
  std::string res = "<< /Font <<";
  for (std::size_t i = 0; i < faces.size(); ++i) res += " /" + faces[i].face->PostScriptName() + " " + Ref(fontNumber[i]);
  res += " >>";
  if (!hatches.empty()) {
    res += " /Pattern <<";
    int n = firstHatch;
    for (const HatchKey& h : hatches) res += " /" + HatchName(h) + " " + Ref(n++);
    res += " >>";
  }
  pdf.Object(4, res + " >>");
  for (int p = 0; p < pageCount; ++p) {
    const pagemodel::PageSetup& s = d->GetPage(p).setup;
    std::string box;
    Nums(box, {0, 0, PagePoints(s.widthMm)});
    Num(box, PagePoints(s.heightMm));
    pdf.Object(firstPage + 2 * p, "<< /Type /Page /Parent 2 0 R /MediaBox [" + box + "] /Resources 4 0 R /Contents " +
                                      Ref(firstPage + 2 * p + 1) + " >>");
    pdf.Stream(firstPage + 2 * p + 1, "/Filter /FlateDecode", pages[static_cast<std::size_t>(p)].stream);
    pages[static_cast<std::size_t>(p)].stream.clear();
  }
  for (std::size_t i = 0; i < faces.size(); ++i) WriteFace(pdf, faces[i], fontNumber[i]);
  int n = firstHatch;
  for (const HatchKey& h : hatches) {
    const double k = kPtPerMm;
    std::string dict = "/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1 "
                       "/Resources << >> /Matrix [";
    Scale(dict, k);
    dict += "0 0 ";
    Scale(dict, -k);
    dict += "0 0";
    dict += "]";
    pdf.Stream(n++, dict, HatchContent(h.style, h.colour));
  }
  return pdf.Finish(3);
}

}  // namespace printer
