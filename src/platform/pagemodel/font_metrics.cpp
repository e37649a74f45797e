/*
 * Translates Windows face names into the IPA families and computes text sizes from the point size
 * and the code-page byte count alone. MapFaceName folds a name to one spelling and looks it up in
 * a fixed table, with a default for names not found there. The metrics hold no state, so one
 * shared instance is enough and equal input gives equal sizes.
 */
#include "platform/pagemodel/font_metrics.h"

#include <cctype>
#include <cstdint>

#include "platform/runtime/vb.h"

namespace pagemodel {

namespace {

// Folds full-width ASCII letters and the ideographic space to ASCII, drops blanks, upper-cases:
// "ＭＳ Ｐゴシック", "MS PGothic" and "msp gothic" compare alike on their ASCII part.
std::string FoldFaceName(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == 0xEF && i + 2 < s.size()) {
      // U+FF01..U+FF5E are EF BC 81 .. EF BD 9E.
      const auto c1 = static_cast<unsigned char>(s[i + 1]);
      const auto c2 = static_cast<unsigned char>(s[i + 2]);
      // Joins the three UTF-8 bytes into a code point: EF BC B0 gives U+FF30, which folds to 0x50,
      // 'P'. Code points past U+FF5E, such as half-width katakana, fall through and are copied
      // unchanged.
      unsigned cp = ((c & 0x0F) << 12) | ((c1 & 0x3F) << 6) | (c2 & 0x3F);
      if (cp >= 0xFF01 && cp <= 0xFF5E) {
        out += static_cast<char>(std::toupper(static_cast<int>(cp - 0xFF01 + 0x21)));
        i += 3;
        continue;
      }
    }
    if (c == 0xE3 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
        static_cast<unsigned char>(s[i + 2]) == 0x80) {
      i += 3;  // ideographic space
      continue;
    }
    if (c == ' ' || c == '\t' || c == '-' || c == '_') {
      ++i;
      continue;
    }
    // Bytes of kanji and kana skip toupper, whose result above 0x7F depends on the locale.
    out += c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    ++i;
  }
  return out;
}

}  // namespace

FaceMapping MapFaceName(std::string_view faceName) {
  const std::string f = FoldFaceName(faceName);
  struct Entry {
    const char* folded;
    const char* family;
    bool fixed;
  };
  // Keys must be written already folded (upper-case, no blanks or hyphens, ASCII P), or the exact
  // comparison below cannot match them.
  static const Entry kEntries[] = {
      {"MSゴシック", "IPAGothic", true},     {"MSGOTHIC", "IPAGothic", true},
      {"IPAGOTHIC", "IPAGothic", true},     {"IPAゴシック", "IPAGothic", true},
      {"MS明朝", "IPAMincho", true},        {"MSMINCHO", "IPAMincho", true},
      {"IPAMINCHO", "IPAMincho", true},     {"IPA明朝", "IPAMincho", true},
      {"MSPゴシック", "IPAPGothic", false}, {"MSPGOTHIC", "IPAPGothic", false},
      {"IPAPGOTHIC", "IPAPGothic", false},  {"IPAPゴシック", "IPAPGothic", false},
      {"MSP明朝", "IPAPMincho", false},     {"MSPMINCHO", "IPAPMincho", false},
      {"IPAPMINCHO", "IPAPMincho", false},  {"IPAP明朝", "IPAPMincho", false},
  };
  for (const Entry& e : kEntries) {
    if (f == e.folded) return FaceMapping{e.family, e.fixed, true};
  }
  return FaceMapping{"IPAGothic", true, false};
}

double DeterministicFontMetrics::TextWidthMm(const FontSpec& font, std::string_view line) const {
  // Ten half-width characters at 12 pt give 10 * 0.5 * 12 = 60 points, then converted to mm. Face
  // and bold play no part.
  return vb::AnsiByteLength(line) * 0.5 * font.sizePt * kMmPerPoint;
}

double DeterministicFontMetrics::LineHeightMm(const FontSpec& font) const {
  return font.sizePt * kMmPerPoint;
}

double DeterministicFontMetrics::AscentMm(const FontSpec& font) const {
  return 0.88 * font.sizePt * kMmPerPoint;
}

const DeterministicFontMetrics& DeterministicFontMetrics::Instance() {
  static const DeterministicFontMetrics instance;
  return instance;
}

}  // namespace pagemodel
