#include "platform/printer/pdf_writer.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/pagemodel/sample_document.h"
#include "platform/printer/document_output.h"
#include "platform/printer/font_face.h"
#include "platform/printer/print_preview.h"
#include "platform/printer/qt_font_metrics.h"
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

}  // namespace
