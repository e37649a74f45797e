#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QString>

#include "platform/pagemodel/font_metrics.h"
#include "platform/printer/qt_font_metrics.h"

using pagemodel::FontSpec;
using printer::QtFontMetrics;

namespace {

TEST(PrintFonts, AllFourIpaFamiliesAreInstalled) {
  EXPECT_TRUE(printer::MissingFontFamilies().empty());
}

TEST(PrintFonts, FullWidthIsExactlyTwiceHalfWidthInTheMonoFaces) {
  const QtFontMetrics& m = QtFontMetrics::Instance();
  for (const char* face : {"ＭＳ ゴシック", "ＭＳ 明朝"}) {
    FontSpec f;
    f.name = face;
    f.sizePt = 4.0 / 0.35278 * 0.926;
    const double half = m.TextWidthMm(f, "A");
    ASSERT_GT(half, 0) << face;
    for (const char* full : {"あ", "洪", "Ａ", "（", "　", "㎥"}) {
      EXPECT_DOUBLE_EQ(m.TextWidthMm(f, full), 2 * half) << face << " " << full;
    }
    for (const char* single : {"0", "W", "i", " ", "ｱ", "ﾟ"}) {
      EXPECT_DOUBLE_EQ(m.TextWidthMm(f, single), half) << face << " " << single;
    }
    // Blank padding of report layouts: 10 half-width blanks are as wide as 5 full-width letters.
    EXPECT_DOUBLE_EQ(m.TextWidthMm(f, "          "), m.TextWidthMm(f, "水位放流量"));
    // And the real fonts agree with the recording target's metric.
    EXPECT_NEAR(m.TextWidthMm(f, "No.12 水位(m)"),
                pagemodel::DeterministicFontMetrics::Instance().TextWidthMm(f, "No.12 水位(m)"), 1e-9)
        << face;
  }
}

// A width is the face's own advances summed where the face has every character, and Qt's
// shaping elsewhere; either way it is the advance Qt gives the line, to the last bit, so that
// texts are placed alike on the preview and in the PDF.
TEST(PrintFonts, WidthsAreQtsAdvancesToTheLastBit) {
  const QtFontMetrics& m = QtFontMetrics::Instance();
  const char* const lines[] = {"0",           "   12.345",   "#,###,##0.000", "1,234,567.890", "(池底)",
                               "放流量(内浸透量)", "Qo(m3/s)",  "ｵﾘﾌｨｽ 1",     "　全角　空白　", "Case No.3 / Case No.5",
                               "iiiiWWWW",    "x\u0301y",   "a\tb",          "㎥/s ≧ ①",     "\xf0\x9f\x98\x80 smile"};
  for (const char* face : {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝"}) {
    for (bool italic : {false, true}) {
      FontSpec f;
      f.name = face;
      f.italic = italic;
      f.sizePt = 3.6 / 0.35278 * 0.926;
      const QFontMetricsF qt(printer::ReferenceFont(f));
      const double mmPerPixel = f.sizePt * pagemodel::kMmPerPoint / printer::kReferencePixelSize;
      for (const char* line : lines) {
        const double want = qt.horizontalAdvance(QString::fromUtf8(line)) * mmPerPixel;
        EXPECT_EQ(m.TextWidthMm(f, line), want) << face << (italic ? " italic " : " ") << line;
        EXPECT_EQ(m.TextWidthMm(f, line), want) << "measured again: " << line;
      }
    }
  }
}

TEST(PrintFonts, ProportionalFacesDifferFromTheMonoOnes) {
  const QtFontMetrics& m = QtFontMetrics::Instance();
  FontSpec mono, prop;
  mono.name = "ＭＳ ゴシック";
  prop.name = "ＭＳ Ｐゴシック";
  EXPECT_LT(m.TextWidthMm(prop, "iiii"), m.TextWidthMm(mono, "iiii"));
}

TEST(PrintFonts, LineHeightIsOneEm) {
  const QtFontMetrics& m = QtFontMetrics::Instance();
  FontSpec f;
  f.sizePt = 12;
  EXPECT_NEAR(m.LineHeightMm(f), pagemodel::DeterministicFontMetrics::Instance().LineHeightMm(f), 1e-6);
  EXPECT_NEAR(m.AscentMm(f), pagemodel::DeterministicFontMetrics::Instance().AscentMm(f), 1e-3);
}

TEST(PrintFonts, UnknownFaceFallsBackToGothicWidths) {
  const QtFontMetrics& m = QtFontMetrics::Instance();
  FontSpec unknown, gothic;
  unknown.name = "Nonexistent Face";
  EXPECT_DOUBLE_EQ(m.TextWidthMm(unknown, "水位 H"), m.TextWidthMm(gothic, "水位 H"));
}

}  // namespace
