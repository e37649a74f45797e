// Random documents from a fixed seed, built through the page model: texts of every Unicode block
// (characters no face has, controls, bad UTF-8, combining marks) in any face and size, shapes of
// every kind, pen and brush at coordinates up to and beyond what PDF holds, up to thousands of
// pages. Each is written on 1 and 8 threads: the same bytes, a file qpdf finds sound whose pages
// select only the fonts they list, and on the pages of sane texts the text pdftotext extracts is
// the text drawn.
// A failing document names its seed; TARVO_PDF_SEED=<seed> writes that one alone and keeps its
// PDF in the working folder (pdf-seed-<seed>.pdf, and -8-threads.pdf when that differs) with,
// when a page's text differs, that page's texts as a print document
// (pdf-seed-<seed>-texts.printdoc); TARVO_PDF_DOCUMENTS=<n> writes n documents instead of the
// usual number.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "pdf_test_util.h"
#include "platform/pagemodel/page_document.h"
#include "platform/printer/pdf_page.h"
#include "platform/printer/pdf_writer.h"
#include "platform/printer/shaped_text.h"
#include "print_test_util.h"

using namespace pagemodel;

namespace {

constexpr std::uint64_t kFirstSeed = 67000;
constexpr int kDocuments = 250;
// The pages of a long document whose text is read back.
constexpr int kPagesToRead = 80;

class Random {
 public:
  explicit Random(std::uint64_t seed) : g_(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g_); }
  bool Chance(double p) { return Real(0, 1) < p; }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))];
  }
  // A coordinate, size or angle of any kind: ordinary, huge, tiny, not a number.
  double Wild(double ordinaryLo, double ordinaryHi) {
    switch (Int(0, 11)) {
      case 0: return std::numeric_limits<double>::quiet_NaN();
      case 1: return Chance(0.5) ? INFINITY : -INFINITY;
      case 2: return (Chance(0.5) ? 1 : -1) * Real(1, 10) * 1e300;
      case 3: return (Chance(0.5) ? 1 : -1) * Real(9e15, 2e16);
      case 4: return (Chance(0.5) ? 1 : -1) * Real(1e4, 1e7);
      case 5: return (Chance(0.5) ? 1 : -1) * Real(1, 10) * 1e-300;
      case 6: return 0;
      default: return Real(ordinaryLo, ordinaryHi);
    }
  }

 private:
  std::mt19937_64 g_;
};

// Code points in ranges that together reach every block, weighted towards what reports hold and
// what is hard to draw.
char32_t AnyCharacter(Random& r) {
  static const std::vector<std::pair<char32_t, char32_t>> ranges = {
      {0x20, 0x7e},       {0x00, 0x1f},       {0x7f, 0x9f},       {0xa0, 0x52f},      {0x300, 0x36f},
      {0x1ab0, 0x1aff},   {0x1dc0, 0x1dff},   {0x20d0, 0x20ff},   {0xfe20, 0xfe2f},   {0x3099, 0x309a},
      {0x530, 0x8ff},     {0x900, 0xdff},     {0xe00, 0xfff},     {0x1000, 0x18af},   {0x1e00, 0x1fff},
      {0x2000, 0x206f},   {0x2070, 0x2bff},   {0x2e80, 0x33ff},   {0x3400, 0x4dbf},   {0x4e00, 0x9fff},
      {0xa000, 0xd7ff},   {0xe000, 0xf8ff},   {0xf900, 0xfaff},   {0xfb00, 0xfdff},   {0xfe00, 0xfe0f},
      {0xfe30, 0xffff},   {0x10000, 0x1ffff}, {0x1f300, 0x1faff}, {0x20000, 0x3ffff}, {0xe0000, 0xe01ef},
      {0xf0000, 0x10ffff}, {0x00, 0xffff},
  };
  // Pairs the IPA faces draw with one glyph.
  static const std::u32string shared = U"〜～―—¬￢¥￥£￡¢￠･·￣‾-\u00ad";
  if (r.Chance(0.12)) return shared[static_cast<std::size_t>(r.Int(0, static_cast<int>(shared.size()) - 1))];
  if (r.Chance(0.3)) return static_cast<char32_t>(r.Int(0x3041, 0x30fc));  // kana
  const auto& [lo, hi] = r.Pick(ranges);
  return static_cast<char32_t>(r.Int(static_cast<int>(lo), static_cast<int>(hi)));
}

void AppendUtf8(std::string& s, char32_t c) {
  // Surrogates too, as the three bytes a careless converter writes (not valid UTF-8).
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xc0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xe0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    s += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    s += static_cast<char>(0xf0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    s += static_cast<char>(0x80 | (c & 0x3f));
  }
}

std::string AnyText(Random& r, int maxLength) {
  std::string s;
  const int n = r.Int(1, maxLength);
  for (int i = 0; i < n; ++i) {
    const int kind = r.Int(0, 39);
    if (kind == 0) {
      s += static_cast<char>(r.Int(0x80, 0xff));  // a stray byte
    } else if (kind == 1) {
      s += r.Chance(0.5) ? "\n" : "\r\n";
    } else if (kind == 2) {
      s += r.Chance(0.5) ? "\t" : " ";
    } else {
      const char32_t c = AnyCharacter(r);
      if (c != U'\n') AppendUtf8(s, c);
    }
  }
  return s;
}

// A character as pdftotext gives it back: a noncharacter as U+FFFD, a spacing accent as the
// combining one (it joins an accent to the letter it stands over); white space, control and
// format characters, the default-ignorable ones (which Qt draws as zero-width glyphs of their
// own, or not at all) and the object replacement character (which Qt does not draw) as nothing.
std::u32string AsExtracted(char32_t c) {
  static const std::map<char32_t, char32_t> accents = {
      {0x60, 0x300},   {0xa8, 0x308},   {0xaf, 0x304},   {0xb4, 0x301},   {0xb8, 0x327},
      {0x2c6, 0x302},  {0x2c7, 0x30c},  {0x2d8, 0x306},  {0x2d9, 0x307},  {0x2da, 0x30a},
      {0x2db, 0x328},  {0x2dc, 0x303},  {0x2dd, 0x30b},
  };
  const QChar::Category cat = QChar::category(c);
  if (QChar::isSpace(c) || cat == QChar::Other_Control || cat == QChar::Other_Format || printer::DefaultIgnorable(c) ||
      c == 0xfffc) {
    return {};
  }
  if (QChar::isNonCharacter(c)) return U"\ufffd";
  if (auto it = accents.find(c); it != accents.end()) return std::u32string(1, it->second);
  return std::u32string(1, c);
}

std::u32string AsExtracted(const std::u32string& text) {
  std::u32string out;
  for (char32_t c : text) out += AsExtracted(c);
  return out;
}

bool IsMark(char32_t c) {
  const QChar::Category cat = QChar::category(c);
  return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing;
}

// What a page's text must give back: every character drawn, as pdftotext gives it back; of
// those, pdftotext may leave out the combining marks and the letters they sit on (it joins,
// moves and drops them by its own rules) and hyphens (it drops one that ends a line as it
// finds lines, joining the word to the next), but no other.
struct ExpectedText {
  std::u32string drawn, required;

  // Each line as Qt reads it: invalid bytes as U+FFFD, nothing after a line separator (where Qt
  // ends the line).
  void Add(const std::string& text) {
    printer::pdf::ForEachLine(text, [&](std::string_view line, int) {
      std::u32string chars = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toStdU32String();
      chars.resize(std::min(chars.size(), chars.find(char32_t{0x2028})));
      for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::u32string c = AsExtracted(chars[i]);
        drawn += c;
        std::size_t next = i + 1;
        while (next < chars.size() && AsExtracted(chars[next]).empty()) ++next;
        const bool hyphen = chars[i] == U'-' || chars[i] == 0x2010;
        if (!IsMark(chars[i]) && !(next < chars.size() && IsMark(chars[next])) && !hyphen) required += c;
      }
    });
  }
};

// Characters of `got` that were not drawn and required ones it lacks, counted.
std::string Unmatched(const std::u32string& got, const ExpectedText& expected) {
  std::map<char32_t, int> extra, missing;
  for (char32_t c : got) ++extra[c], ++missing[c];
  for (char32_t c : expected.drawn) --extra[c];
  for (char32_t c : expected.required) --missing[c];
  std::string more, less;
  for (const auto& [c, n] : extra) {
    char hex[24];
    std::snprintf(hex, sizeof hex, " U+%04X x%d", static_cast<unsigned>(c), n);
    if (n > 0) more += hex;
  }
  for (const auto& [c, n] : missing) {
    char hex[24];
    std::snprintf(hex, sizeof hex, " U+%04X x%d", static_cast<unsigned>(c), -n);
    if (n < 0) less += hex;
  }
  if (more.empty() && less.empty()) return "";
  return "extracted but not drawn:" + more + "; drawn but not extracted:" + less;
}

// The page's operations, one line each.
std::string PageLog(const Document& doc, std::size_t page) {
  const std::string log = doc.Log();
  const std::string prefix = "page " + std::to_string(page + 1) + ":";
  std::string out;
  for (std::size_t at = 0; at < log.size();) {
    std::size_t end = log.find("\npage ", at);
    end = end == std::string::npos ? log.size() : end + 1;
    if (log.compare(at, prefix.size(), prefix) == 0) out += log.substr(at, end - at);
    at = end;
  }
  return out;
}

const std::vector<std::string> kFaces = {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝", "Arial", "", "\xff\xfe"};

FontSpec AnyFont(Random& r, double sizePt) {
  FontSpec f;
  f.name = r.Pick(kFaces);
  f.sizePt = sizePt;
  f.bold = r.Chance(0.2);
  f.italic = r.Chance(0.2);
  f.underline = r.Chance(0.2);
  return f;
}

Colour AnyColour(Random& r) {
  return Colour{static_cast<std::uint8_t>(r.Int(0, 255)), static_cast<std::uint8_t>(r.Int(0, 255)),
                static_cast<std::uint8_t>(r.Int(0, 255))};
}

DrawOp AnyShape(Random& r) {
  DrawOp op;
  op.kind = static_cast<OpKind>(r.Int(1, 6));
  const int points = op.kind == OpKind::Polygon || op.kind == OpKind::Polyline ? r.Int(0, 12) : r.Int(1, 2);
  for (int i = 0; i < points; ++i) op.points.push_back(Point{r.Wild(-20, 230), r.Wild(-20, 320)});
  op.radius = r.Wild(0, 150);
  op.startAngle = r.Wild(-7, 7);
  op.endAngle = r.Chance(0.2) ? op.startAngle : r.Wild(-7, 7);
  const Colour penColour = AnyColour(r);
  const double penWidth = r.Chance(0.7) ? r.Real(0, 2) : r.Wild(0, 5);
  op.pen = PenSpec{penColour, static_cast<PenStyle>(r.Int(0, 6)), penWidth};
  op.brush = BrushSpec{AnyColour(r), static_cast<BrushStyle>(r.Int(0, 7))};
  return op;
}

DrawOp TextOp(std::string text, FontSpec font, Point at, double angleTenths, Colour colour) {
  DrawOp op;
  op.kind = OpKind::Text;
  op.points = {at};
  op.text = std::move(text);
  op.font = std::move(font);
  op.angleTenths = angleTenths;
  op.textColour = colour;
  return op;
}

struct Generated {
  Document doc;
  std::vector<bool> checked;            // by page: its texts are sane, so its text is compared
  std::vector<ExpectedText> expected;  // by page
};

Generated AnyDocument(std::uint64_t seed) {
  Random r(seed);
  Generated g;
  // Now and then thousands of light pages; mostly a few full ones.
  const bool many = seed % 64 == 7;
  const int pages = many ? r.Int(1000, 3000) : r.Int(1, 6);
  for (int p = 0; p < pages; ++p) {
    PageSetup setup;
    if (r.Chance(0.15)) {
      setup.paperCode = kPaperCustom;
      setup.widthMm = r.Wild(1, 3000);
      setup.heightMm = r.Wild(1, 3000);
    } else if (r.Chance(0.3)) {
      setup.orientation = PageOrientation::Landscape;
      std::swap(setup.widthMm, setup.heightMm);
    }
    Page& page = g.doc.AddPage(setup);
    const bool sane = std::isfinite(setup.widthMm) && std::isfinite(setup.heightMm) && setup.widthMm >= 150 &&
                      setup.heightMm >= 150 && setup.widthMm <= 5000 && setup.heightMm <= 5000 && r.Chance(0.6);
    g.checked.push_back(sane);
    ExpectedText expected;
    const int shapes = many ? r.Int(0, 1) : r.Int(0, 12);
    const int texts = many ? 1 : r.Int(0, 8);
    for (int i = 0; i < shapes; ++i) page.ops.push_back(AnyShape(r));
    // Sane texts in rows down the page, so that pdftotext keeps them apart, and clear of the
    // page's edges with any marks stacked over or under them; others anywhere.
    double y = 40;
    for (int i = 0; i < texts; ++i) {
      if (sane) {
        const double sizePt = r.Real(6, 14);
        std::string text = AnyText(r, many ? 12 : 30);
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        const double height = lines * sizePt * kMmPerPoint;
        if (y + height > setup.heightMm - 40) break;
        expected.Add(text);
        page.ops.push_back(TextOp(std::move(text), AnyFont(r, sizePt), Point{r.Real(5, 30), y}, 0, AnyColour(r)));
        y += height + 4;
      } else {
        page.ops.push_back(TextOp(AnyText(r, 30), AnyFont(r, r.Wild(1, 100)), Point{r.Wild(-20, 230), r.Wild(-20, 320)},
                                  r.Wild(-3600, 3600), AnyColour(r)));
      }
    }
    // Shapes after the texts too, to end text objects and interleave with them.
    if (!many && r.Chance(0.5)) page.ops.push_back(AnyShape(r));
    g.expected.push_back(std::move(expected));
  }
  return g;
}

TEST(PdfWriterProperty, RandomDocumentsGiveTheSameSoundFileOnAnyThreadCount) {
  if (const std::string missing = printtest::MissingTools({"qpdf", "pdftotext"}); !missing.empty()) {
    GTEST_SKIP() << "not installed: " << missing;
  }
  std::vector<std::uint64_t> seeds;
  if (const char* one = std::getenv("TARVO_PDF_SEED"); one != nullptr && *one != 0) {
    seeds.push_back(std::strtoull(one, nullptr, 10));
  } else {
    const char* count = std::getenv("TARVO_PDF_DOCUMENTS");
    const int n = count != nullptr && *count != 0 ? std::atoi(count) : kDocuments;
    for (int i = 0; i < n; ++i) seeds.push_back(kFirstSeed + static_cast<std::uint64_t>(i));
  }
  const bool keep = seeds.size() == 1;
  const printtest::TempDir dir("pdfproperty");
  const auto pdf = dir / "random.pdf";
  for (std::uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " (write it alone with TARVO_PDF_SEED=" + std::to_string(seed) + ")");
    const Generated g = AnyDocument(seed);
    printer::PdfOptions one, eight;
    one.threads = 1;
    eight.threads = 8;
    const std::string bytes = printer::WritePdf(g.doc, one);
    const std::string onEight = printer::WritePdf(g.doc, eight);
    const std::string stem = "pdf-seed-" + std::to_string(seed);
    if (keep) {
      printtest::WriteBytes(stem + ".pdf", bytes);
      if (onEight != bytes) printtest::WriteBytes(stem + "-8-threads.pdf", onEight);
    }
    ASSERT_TRUE(bytes == onEight) << "other bytes on 8 threads than on 1";
    ASSERT_TRUE(printtest::WriteBytes(pdf, bytes));
    ASSERT_EQ(printtest::QpdfProblems(pdf), "");
    ASSERT_EQ(printtest::FontsNotInResources(pdf, dir), "");
    // Of thousands of pages (pdftotext takes a while over them) a stretch at the start and one
    // further on.
    std::vector<std::pair<int, int>> stretches = {{1, g.doc.PageCount()}};
    if (g.doc.PageCount() > kPagesToRead) {
      const int later = static_cast<int>(seed % static_cast<std::uint64_t>(g.doc.PageCount() - kPagesToRead)) + 1;
      stretches = {{1, kPagesToRead / 2}, {later, later + kPagesToRead / 2 - 1}};
    }
    for (const auto& [first, last] : stretches) {
      const std::vector<std::u32string> pages = printtest::ExtractedPages(pdf, first, last);
      ASSERT_EQ(pages.size(), static_cast<std::size_t>(last - first + 1));
      for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::size_t p = static_cast<std::size_t>(first - 1) + i;
        if (!g.checked[p]) continue;
        const std::string unmatched = Unmatched(AsExtracted(pages[i]), g.expected[p]);
        if (!unmatched.empty() && keep) {
          Document texts;
          Page& page = texts.AddPage(PageSetup{});
          for (const DrawOp& op : g.doc.GetPage(static_cast<int>(p)).ops) {
            if (op.kind == OpKind::Text) page.ops.push_back(op);
          }
          texts.SaveToFile(stem + "-texts.printdoc");
        }
        ASSERT_EQ(unmatched, "") << "page " << p + 1 << " drew:\n" << PageLog(g.doc, p);
      }
    }
  }
}

}  // namespace
