#include "platform/printer/pdf_writer.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <QGlyphRun>
#include <QImage>
#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <iterator>
#include <sstream>

#include "platform/pagemodel/sample_document.h"
#include "platform/printer/document_output.h"
#include "platform/printer/font_face.h"
#include "platform/printer/pdf_geometry.h"
#include "platform/printer/print_preview.h"
#include "platform/printer/qt_font_metrics.h"
#include "pdf_test_util.h"
#include "print_test_util.h"

using namespace pagemodel;

namespace {

Document Sample() {
  printer::ControlTarget t;
  sample::DrawSampleDocument(t);
  return t.Doc();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lines placed from the face's own tables must come out as Qt's shaping gives them; lines with a
// character the face lacks are left to Qt.
TEST(PdfWriter, TextPlacingAgreesWithQtsShaping) {
  struct Case {
    const char* text;
    bool inFace;  // every character in each of the four IPA faces
  };
  const Case cases[] = {
      {"0123456789", true},
      {"  -12.345   0.001 m3/s", true},
      {"ひらがな カタカナ ヴァ", true},
      {"洪水調節計算書 放流施設", true},
      {"ﾃﾞｰﾀﾌｧｲﾙ ｶﾞｷﾞｸﾞ", true},
      {"①②※〒→←±×÷～－℃", true},
      {"Q = 1/360 × f × r × A  (m3/s)", true},
      {"Wi-Fi office fjord", true},
      {"\xF0\x9F\x98\x80 outside", false},           // U+1F600: no IPA face has it
      {"\xE3\x81\x8B\xE3\x82\x99", false},          // か + combining voiced mark
      {"tab\there", false},
      {"bad \xFF utf-8", false},
  };
  for (const char* face : {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝"}) {
    FontSpec style;
    style.name = face;
    const printer::FontFace& f = printer::ReferenceFace(style);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(face) + " \"" + c.text + "\"");
      std::vector<printer::PlacedGlyph> placed;
      const bool ok = printer::PlaceLine(f, printer::kReferencePixelSize, c.text, placed);
      EXPECT_EQ(ok, c.inFace);
      const std::vector<QGlyphRun> qt = printer::QtShapedLine(style, c.text);
      if (ok) {
        ASSERT_EQ(qt.size(), 1u);
        const QList<quint32> glyphs = qt[0].glyphIndexes();
        const QList<QPointF> positions = qt[0].positions();
        ASSERT_EQ(static_cast<std::size_t>(glyphs.size()), placed.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
          EXPECT_EQ(glyphs[static_cast<qsizetype>(i)], placed[i].glyph) << i;
          EXPECT_EQ(positions[static_cast<qsizetype>(i)].x(), placed[i].x64 / 64.0) << i;
          EXPECT_EQ(positions[static_cast<qsizetype>(i)].y(), 0.0) << i;
        }
      }
      // The runs the painter draws are Qt's either way, spaces left out.
      const std::vector<QGlyphRun>& runs = printer::ReferenceGlyphRuns(style, c.text);
      std::size_t n = 0, expected = 0;
      for (const QGlyphRun& r : runs) n += static_cast<std::size_t>(r.glyphIndexes().size());
      for (const QGlyphRun& r : qt) {
        const QList<quint32> space = r.rawFont().glyphIndexesForString(QStringLiteral(" "));
        for (quint32 g : r.glyphIndexes()) expected += space.size() == 1 && g == space[0] ? 0 : 1;
      }
      EXPECT_EQ(n, expected);
    }
  }
}

TEST(PdfWriter, EveryOperationDrawsAsThePainterDrawsIt) {
  const auto dir = printtest::TempDir("pdfcompare");
  EXPECT_EQ(printtest::ComparePdfWithPainter(Sample(), dir), "");
}

// A drift the comparison must see: a text moved by 3 mm.
TEST(PdfWriter, TheComparisonSeesAMovedText) {
  const auto dir = printtest::TempDir("pdfdrift");
  const Document original = Sample();
  Document moved = original;
  for (DrawOp& op : moved.GetPage(0).ops) {
    if (op.text == "洪水調節計算書") op.points[0].y += 3;
  }
  const std::string report = printtest::ComparePdfWithPainter(moved, dir, &original);
  EXPECT_NE(report.find("page 1: worst cell"), std::string::npos) << report;
  EXPECT_EQ(report.find("page 2"), std::string::npos) << report;
}

TEST(PdfWriter, SameBytesWhateverTheThreadsAndTheRun) {
  const Document doc = Sample();
  printer::PdfOptions one;
  one.threads = 1;
  printer::PdfOptions eight;
  eight.threads = 8;
  const std::string a = printer::WritePdf(doc, one);
  EXPECT_EQ(a, printer::WritePdf(doc, eight));
  EXPECT_EQ(a, printer::WritePdf(doc));
  const auto dir = printtest::TempDir("pdfsame");
  const std::string p1 = (dir / "a.pdf").string(), p2 = (dir / "b.pdf").string();
  ASSERT_TRUE(printer::SaveDocumentAsPdf(doc, p1, std::string("報告書")).ok);
  ASSERT_TRUE(printer::SaveDocumentAsPdf(doc, p2, std::string("報告書")).ok);
  EXPECT_EQ(ReadFile(p1), ReadFile(p2));
  // A given date is written as given.
  printer::PdfOptions dated;
  dated.creationDate = "D:20240131120000+09'00'";
  EXPECT_NE(printer::WritePdf(doc, dated).find("/CreationDate (D:20240131120000+09'00')"), std::string::npos);
  EXPECT_EQ(a.find("/CreationDate"), std::string::npos);
}

// A save uses a thread for each core it may run on (at most 16): a process pinned to two cores
// uses two. The bytes are the same.
TEST(PdfWriter, ASaveUsesTheCoresItMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
  const int cores = CPU_COUNT(&all);
  EXPECT_EQ(printer::DefaultPdfThreads(), std::min(cores, 16));
  if (cores < 3) GTEST_SKIP() << cores << " core(s) to run on";
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < 2; ++cpu) {
    if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &two), ++n;
  }
  const Document doc = Sample();
  ASSERT_EQ(::sched_setaffinity(0, sizeof two, &two), 0);
  const int pinned = printer::DefaultPdfThreads();
  const std::string bytes = printer::WritePdf(doc);
  ::sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(pinned, 2);
  printer::PdfOptions one;
  one.threads = 1;
  EXPECT_TRUE(bytes == printer::WritePdf(doc, one));
}

// A character no IPA face has prints in Qt's fallback face, which is embedded with it; a page
// without one embeds the IPA face only.
TEST(PdfWriter, ACharacterOutsideTheFacesEmbedsTheFallbackFace) {
  printer::ControlTarget t;
  t.SetPaperSize(kPaperA4);
  t.StartDoc();
  t.SetFontName("ＭＳ ゴシック");
  t.SetCurrentX(20);
  t.SetCurrentY(20);
  t.Text("水位 12.50");
  t.EndDoc();
  const auto dir = printtest::TempDir("pdffallback");
  const std::string plain = (dir / "plain.pdf").string();
  ASSERT_TRUE(printer::SaveDocumentAsPdf(t.Doc(), plain).ok);
  Document doc = t.Doc();
  DrawOp extra = doc.GetPage(0).ops.front();
  extra.text = "記号 \xF0\x9F\x98\x80 end";
  extra.points[0].y = 40;
  doc.GetPage(0).ops.push_back(extra);
  const std::string mixed = (dir / "mixed.pdf").string();
  ASSERT_TRUE(printer::SaveDocumentAsPdf(doc, mixed).ok);
  const std::string plainFonts = printtest::Run("pdffonts '" + plain + "' 2>&1");
  const std::string mixedFonts = printtest::Run("pdffonts '" + mixed + "' 2>&1");
  auto faces = [](const std::string& fonts) {
    std::istringstream lines(fonts);
    std::string line;
    std::vector<std::string> names;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
      if (w.size() < 7 || w[0] == "name" || w[0].starts_with("---")) continue;
      EXPECT_EQ(w[w.size() - 5], "yes") << line;  // embedded
      names.push_back(w[0].substr(w[0].find('+') + 1));
    }
    return names;
  };
  EXPECT_EQ(faces(plainFonts), std::vector<std::string>{"IPAGothic"}) << plainFonts;
  const std::vector<std::string> m = faces(mixedFonts);
  ASSERT_EQ(m.size(), 2u) << mixedFonts;
  EXPECT_EQ(m[0], "IPAGothic");
  const std::string text = printtest::Run("pdftotext -enc UTF-8 '" + mixed + "' - 2>&1");
  EXPECT_NE(text.find("記号 \xF0\x9F\x98\x80 end"), std::string::npos) << text;
  EXPECT_EQ(printtest::ComparePdfWithPainter(doc, dir), "");
}

TEST(PdfWriter, HatchedFillsAndUnderlinedRotatedTexts) {
  printer::ControlTarget t;
  t.SetPaperSize(kPaperA4);
  t.StartDoc();
  for (int style = 2; style <= 7; ++style) {
    t.SetBrushStyle(style);
    t.SetBrushColor(Colour::Qb(style == 4 ? 9 : 0));
    const double x = 20 + (style - 2) * 30;
    t.Rectangle(x, 20, x + 25, 60);
    t.Circle(x + 12, 90, 10, -0.5, -5.0);
  }
  t.SetBrushStyle(1);
  t.SetFontUnderline(true);
  t.SetFontSize(14);
  t.SetCurrentX(20);
  t.SetCurrentY(120);
  t.Text("下線の付いた文字 Under");
  t.SetTextAngle(900);
  t.SetCurrentX(40);
  t.SetCurrentY(250);
  t.Text("回転 Rotated");
  t.SetTextAngle(450);
  t.SetFontItalic(true);
  t.SetCurrentX(100);
  t.SetCurrentY(250);
  t.Text("斜め Italic");
  t.EndDoc();
  const auto dir = printtest::TempDir("pdfhatch");
  EXPECT_EQ(printtest::ComparePdfWithPainter(t.Doc(), dir), "");
}

// Print documents the writer once mishandled (a character no face has, a line and a page
// beyond what PDF numbers hold, characters that share a glyph, an underlined text whose second
// line needed shaping, a long shaped line, a text left out for its place before one kept): each
// gives a file qpdf finds sound, whose pages select only the fonts they list, from which
// pdftotext extracts the text drawn without a complaint, with the same bytes on 1, 2 and 8
// threads and on a second write.
TEST(PdfWriter, DocumentsOnceMishandledGiveSoundStableFiles) {
  if (const std::string missing = printtest::MissingTools({"qpdf", "pdftotext"}); !missing.empty()) {
    GTEST_SKIP() << "not installed: " << missing;
  }
  struct Case {
    const char* file;
    bool runsOffThePage;  // then what the page holds is the start of the text
    // A further look at the written file (page images at 50 dpi, the PDF's bytes).
    std::function<void(const std::vector<QImage>&, const std::string&)> check;
    // The text the pages show when not all drawn does (null: all does).
    const char* shows = nullptr;
  };
  const auto dark = [](const QImage& page, double x0, double y0, double x1, double y1) {
    const double px = 50 / 25.4;
    return printtest::DarkPixels(page, static_cast<int>(x0 * px), static_cast<int>(y0 * px), static_cast<int>(x1 * px),
                                 static_cast<int>(y1 * px));
  };
  const Case cases[] = {
      // The missing glyph's box where the character stands.
      {"devanagari-ka.printdoc", false, [&](const auto& pages, const auto&) { EXPECT_GT(dark(pages[0], 10, 10, 14, 14), 3); }},
      {"kanji-tab-x10000.printdoc", true, nullptr},
      // The line runs from x = 10 mm to the right edge, nothing to its left.
      {"line-to-1e16mm.printdoc", false,
       [&](const auto& pages, const auto&) {
         EXPECT_GT(dark(pages[0], 10, 9, 210, 11), 350);
         EXPECT_EQ(dark(pages[0], 0, 0, 9.5, 297), 0);
       }},
      // PDF's widest page.
      {"page-width-1e16mm.printdoc", false,
       [](const auto&, const std::string& pdf) { EXPECT_NE(pdf.find("/MediaBox [0 0 14400 842]"), std::string::npos); }},
      // The underlines under "ABC" and the emoji on page 1, none under "plain" on page 2: as the
      // painter draws them.
      {"underlined-text-then-plain-page.printdoc", false, nullptr},
      {"wave-dash-and-tilde.printdoc", false, nullptr},
      // An "A" 30 m to the right of the page, left out: nothing of it written.
      {"text-at-30000mm.printdoc", false, nullptr, ""},
      {"text-left-out-then-kept.printdoc", false, nullptr, "B"},
  };
  const printtest::TempDir dir("pdfmishandled");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.LoadFromFile(std::string(TARVO_TEST_DATA) + "/platform/printdocs/" + c.file, &error)) << error;
    const auto pdf = dir / "doc.pdf";
    const std::string bytes = printtest::WriteSoundFile(doc, pdf);
    // Every character drawn, in order; pdftotext's line breaks and blanks aside.
    std::u32string drawn, extracted;
    for (int p = 0; p < doc.PageCount(); ++p) {
      for (const std::string& t : doc.TextsOnPage(p)) drawn += QString::fromStdString(t).toStdU32String();
    }
    if (c.shows != nullptr) drawn = QString::fromUtf8(c.shows).toStdU32String();
    for (const std::u32string& page : printtest::ExtractedPages(pdf)) extracted += page;
    EXPECT_EQ(printtest::Run("pdftotext -enc UTF-8 '" + pdf.string() + "' /dev/null 2>&1"), "");
    EXPECT_EQ(printtest::FontsNotInResources(pdf, dir), "");
    extracted = printtest::WithoutWhiteSpace(extracted);
    drawn = printtest::WithoutWhiteSpace(drawn);
    if (c.runsOffThePage) {
      EXPECT_GT(extracted.size(), 100u);
      drawn.resize(std::min(drawn.size(), extracted.size()));
    }
    EXPECT_EQ(printtest::TextDifference(extracted, drawn), "");
    // As the painter draws it, on pages PDF can hold.
    if (doc.GetPage(0).setup.widthMm <= 5000) EXPECT_EQ(printtest::ComparePdfWithPainter(doc, dir), "");
    if (c.check) {
      std::vector<QImage> pages;
      for (int p = 1; p <= doc.PageCount(); ++p) {
        const std::string stem = (dir / ("page" + std::to_string(p))).string();
        printtest::Run("pdftoppm -r 50 -singlefile -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" +
                       pdf.string() + "' '" + stem + "' 2>&1");
        pages.push_back(QImage(QString::fromStdString(stem + ".ppm")));
      }
      c.check(pages, bytes);
    }
  }
}

// A text whose origin lies beyond the writer's reach is left out whole, whatever its kind: the
// file is the one written without it (no font selected, no colour set, no underline). One just
// inside is written, its font listed.
TEST(PdfWriter, ATextLeftOutForItsPlaceWritesNothing) {
  if (const std::string missing = printtest::MissingTools({"qpdf"}); !missing.empty()) {
    GTEST_SKIP() << "not installed: " << missing;
  }
  struct Case {
    const char* name;
    double x, y;
    const char* text;
    bool underline = false, bold = false;
    double angle = 0;
    bool kept = false;
  };
  const Case cases[] = {
      {"30 m to the right", 30000, 10, "A"},
      {"30 m above", 10, -30000, "A"},
      {"underlined, bold and red", 30000, 10, "A", true, true},
      {"a line shaped by Qt", 30000, 10, "A\tB"},
      {"upright", 30000, 10, "A", false, false, 900},
      {"two lines, both far", -30000, 10, "A\nB", true},
      {"just inside the reach", 19999, 10, "A", false, false, 0, true},
  };
  // The case's text in ＭＳ ゴシック (when given), then a "B" in ＭＳ 明朝 on the page.
  const auto document = [](const Case* c) {
    printer::ControlTarget t;
    t.SetPaperSize(kPaperA4);
    t.StartDoc();
    if (c != nullptr) {
      t.SetFontName("ＭＳ ゴシック");
      t.SetFontUnderline(c->underline);
      t.SetFontBold(c->bold);
      t.SetTextColor(Colour::Qb(12));
      t.SetTextAngle(c->angle);
      t.SetCurrentX(c->x);
      t.SetCurrentY(c->y);
      t.Text(c->text);
      t.SetFontUnderline(false);
      t.SetFontBold(false);
      t.SetTextColor(Colour::Qb(0));
      t.SetTextAngle(0);
    }
    t.SetFontName("ＭＳ 明朝");
    t.SetCurrentX(10);
    t.SetCurrentY(20);
    t.Text("B");
    t.EndDoc();
    return t.Doc();
  };
  const std::string without = printer::WritePdf(document(nullptr));
  const printtest::TempDir dir("pdfleftout");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Document doc = document(&c);
    const auto pdf = dir / "leftout.pdf";
    const std::string bytes = printtest::WriteSoundFile(doc, pdf);
    EXPECT_EQ(printtest::FontsNotInResources(pdf, dir), "");
    const std::vector<std::string> contents = printtest::PageContents(pdf, dir);
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].find("/IPAGothic") != std::string::npos, c.kept) << contents[0];
    if (!c.kept) EXPECT_TRUE(bytes == without) << contents[0];
  }
}

// One text a row: the lines pdftotext extracts, blanks left out, one for each text.
std::vector<std::u32string> ExtractedRows(const Document& doc, const printtest::TempDir& dir) {
  const auto pdf = dir / "rows.pdf";
  printtest::WriteSoundFile(doc, pdf);
  std::vector<std::u32string> rows;
  for (const std::u32string& page : printtest::ExtractedPages(pdf)) {
    std::u32string row;
    for (char32_t c : page + U'\n') {
      if (c != U'\n') {
        row += c;
        continue;
      }
      // Without blanks and the marks pdftotext puts round right-to-left text.
      row = printtest::WithoutWhiteSpace(row);
      std::erase_if(row, [](char32_t c) { return c >= 0x202a && c <= 0x202e; });
      if (!row.empty()) rows.push_back(row);
      row.clear();
    }
  }
  return rows;
}

Document RowsOfTexts(const std::vector<std::pair<std::string, FontSpec>>& texts) {
  Document doc;
  Page& page = doc.AddPage(PageSetup{});
  double y = 15;
  for (const auto& [text, font] : texts) {
    DrawOp op;
    op.kind = OpKind::Text;
    op.points = {Point{20, y}};
    op.text = text;
    op.font = font;
    page.ops.push_back(op);
    y += 7;
  }
  return doc;
}

// CP932 text converted to Unicode gives either member of these pairs, and the IPA faces draw
// both with one glyph: each must extract as itself, whichever the document drew first, on a
// line placed from the face's map, on one Qt shapes (a tab) and in bold (drawn twice).
TEST(PdfWriter, CharactersSharingAGlyphExtractAsThemselves) {
  if (const std::string missing = printtest::MissingTools({"qpdf", "pdftotext"}); !missing.empty()) {
    GTEST_SKIP() << "not installed: " << missing;
  }
  const char* pairs[][2] = {{"〜", "～"}, {"―", "—"}, {"¬", "￢"}, {"¥", "￥"}, {"£", "￡"},
                            {"¢", "￠"}, {"･", "·"},  {"￣", "‾"}, {"-", "\u00ad"}};
  for (const FontSpec& font : {FontSpec{}, FontSpec{FaceName("ＭＳ Ｐ明朝"), 10.5, true, false, false}}) {
    std::vector<std::pair<std::string, FontSpec>> texts;
    std::vector<std::u32string> expected;
    for (const auto& [a, b] : pairs) {
      for (const std::string& text : {std::string("A") + a + b + "B", std::string("A") + b + a + "B",
                                      std::string("A") + a + "\t" + b + "B", std::string("A") + b + "\t" + a + "B"}) {
        texts.emplace_back(text, font);
        expected.push_back(printtest::WithoutWhiteSpace(QString::fromStdString(text).toStdU32String()));
      }
    }
    SCOPED_TRACE(font.name.str() + (font.bold ? " bold" : ""));
    const printtest::TempDir dir("pdfshared");
    const std::vector<std::u32string> rows = ExtractedRows(RowsOfTexts(texts), dir);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(printtest::TextDifference(rows[i], expected[i]), "") << texts[i].first;
    }
  }
}

// A character of a script no installed face has (a pond title pasted from elsewhere): Qt shapes
// it into a run without a font file. It prints as the face's missing-glyph box, as the preview
// shows it, the file saves, and the character still extracts.
TEST(PdfWriter, ACharacterNoFaceHasPrintsAsTheMissingGlyphAndExtracts) {
  if (const std::string missing = printtest::MissingTools({"qpdf", "pdftotext", "pdftoppm"}); !missing.empty()) {
    GTEST_SKIP() << "not installed: " << missing;
  }
  const char* scripts[][2] = {{"Devanagari", "\u0915"}, {"Bengali", "\u0995"},   {"Gurmukhi", "\u0a15"},
                              {"Gujarati", "\u0a95"},   {"Oriya", "\u0b15"},     {"Tamil", "\u0b95"},
                              {"Telugu", "\u0c15"},     {"Kannada", "\u0c95"},   {"Malayalam", "\u0d15"},
                              {"Sinhala", "\u0d9a"},    {"Khmer", "\u1780"},     {"Syriac", "\u0710"},
                              {"Thaana", "\u0780"}};
  std::vector<std::pair<std::string, FontSpec>> texts;
  for (const auto& [script, c] : scripts) texts.emplace_back(c, FontSpec{});
  const Document doc = RowsOfTexts(texts);
  const printtest::TempDir dir("pdfmissing");
  const std::string file = (dir / "missing.pdf").string();
  ASSERT_TRUE(printer::SaveDocumentAsPdf(doc, file).ok);
  const std::vector<std::u32string> rows = ExtractedRows(doc, dir);
  ASSERT_EQ(rows.size(), std::size(scripts));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(scripts[i][0]);
    EXPECT_EQ(printtest::TextDifference(rows[i], QString::fromUtf8(scripts[i][1]).toStdU32String()), "");
  }
  EXPECT_EQ(printtest::ComparePdfWithPainter(doc, dir), "");
  // The boxes themselves: ink in each row's first em.
  printtest::Run("pdftoppm -r 100 -singlefile '" + file + "' '" + (dir / "missing").string() + "' 2>&1");
  const QImage page(QString::fromStdString((dir / "missing.ppm").string()));
  for (std::size_t i = 0; i < std::size(scripts); ++i) {
    const int y = static_cast<int>((15 + 7 * i) / 25.4 * 100);
    EXPECT_GT(printtest::DarkPixels(page, 78, y, 94, y + 16), 10) << scripts[i][0];
  }
}

// Shapes and texts beyond what PDF's numbers hold: each is cut to what shows (or left out when
// nothing of it can show) with every number of the page's content within reach, the file sound
// and the same on every thread count.
TEST(PdfWriter, ShapesAndTextsBeyondPdfsNumbersAreCutToWhatShows) {
  if (const std::string missing = printtest::MissingTools({"qpdf", "pdftoppm"}); !missing.empty()) {
    GTEST_SKIP() << "not installed: " << missing;
  }
  const double far = 1e16, nan = std::numeric_limits<double>::quiet_NaN();
  auto shape = [](OpKind kind, std::vector<Point> points, BrushStyle brush = BrushStyle::Transparent) {
    DrawOp op;
    op.kind = kind;
    op.points = std::move(points);
    op.brush.style = brush;
    return op;
  };
  auto circle = [&](Point centre, double radius, double start = 0, double end = 0) {
    DrawOp op = shape(OpKind::Circle, {centre}, BrushStyle::Solid);
    op.radius = radius;
    op.startAngle = start;
    op.endAngle = end;
    return op;
  };
  auto text = [](Point at, double sizePt, double angleTenths = 0) {
    DrawOp op;
    op.kind = OpKind::Text;
    op.points = {at};
    op.text = "水位 H.W.L";
    op.font.sizePt = sizePt;
    op.angleTenths = angleTenths;
    return op;
  };
  DrawOp widePen = shape(OpKind::Line, {{-far, 148}, {far, 148}});
  widePen.pen.widthMm = far;
  struct Case {
    const char* name;
    DrawOp op;
    std::vector<Point> dark, light;  // page points (mm) that must show ink, and none
  };
  const Case cases[] = {
      {"a line through the page from far to far", shape(OpKind::Line, {{-far, -far}, {far, far}}), {{100, 100}, {200, 200}},
       {{100, 150}}},
      {"a rectangle over everything", shape(OpKind::Rectangle, {{-1e300, -1e300}, {1e300, 1e300}}, BrushStyle::Solid),
       {{5, 5}, {105, 148}, {205, 292}}, {}},
      {"a circle of 1E+16 mm round the page", circle({105, 148}, far), {{5, 5}, {205, 292}}, {}},
      {"a circle of 1E+16 mm whose edge crosses the page", circle({105, far + 100}, far), {{105, 110}, {5, 200}},
       {{105, 90}, {5, 20}}},
      {"a pie of it round its top", circle({105, far + 100}, far, -1.4, -1.7), {{105, 110}, {5, 200}},
       {{105, 90}, {5, 20}}},
      {"a pie of it off to the side", circle({105, far + 100}, far, -1.0, -1.2), {}, {{105, 110}, {105, 90}}},
      {"a triangle with a far corner", shape(OpKind::Polygon, {{0, 0}, {210, 0}, {far, 2 * far}}, BrushStyle::Solid),
       {{100, 150}}, {{50, 150}}},
      {"a polyline through far points", shape(OpKind::Polyline, {{-far, 50}, {far, 50}, {-far, 250}}), {{105, 50}}, {}},
      {"a pen wider than the page", widePen, {{5, 5}, {205, 292}}, {}},
      {"an arc whose angle is not a number", circle({105, 148}, 50, nan, 1), {}, {{105, 148}, {155, 148}}},
      {"a text far to the right", text({far, 10}, 10.5), {}, {}},
      {"a text at a far angle", text({105, 148}, 10.5, 1e300), {}, {}},
      {"a text of 1E+16 points", text({105, 148}, far), {}, {{105, 148}}},
      {"a text of 1E-300 points", text({105, 148}, 1e-300), {}, {{105, 148}}},
  };
  const printtest::TempDir dir("pdfreach");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc;
    doc.AddPage(PageSetup{}).ops.push_back(c.op);
    const auto pdf = dir / "reach.pdf";
    printtest::WriteSoundFile(doc, pdf);
    for (const std::string& content : printtest::PageContents(pdf, dir)) {
      EXPECT_LE(printtest::LargestNumber(content), 2 * printer::pdf::kReachMm) << content.substr(0, 2000);
    }
    printtest::Run("pdftoppm -r 50 -singlefile '" + pdf.string() + "' '" + (dir / "reach").string() + "' 2>&1");
    const QImage page(QString::fromStdString((dir / "reach.ppm").string()));
    ASSERT_FALSE(page.isNull());
    const double px = 50 / 25.4;
    auto ink = [&](Point p) {
      const int x = static_cast<int>(p.x * px), y = static_cast<int>(p.y * px);
      return printtest::DarkPixels(page, x - 2, y - 2, x + 3, y + 3);
    };
    for (Point p : c.dark) EXPECT_GT(ink(p), 0) << p.x << "," << p.y;
    for (Point p : c.light) EXPECT_EQ(ink(p), 0) << p.x << "," << p.y;
  }
}

}  // namespace
