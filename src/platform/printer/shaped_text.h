#pragma once
// A line Qt shapes (a character its face lacks, a control character, a mark, a tab), each glyph
// with the characters it stands for, for text extraction. Qt's runs do not say which characters a
// glyph came from; HarfBuzz's clusters do: the line is shaped once more by HarfBuzz in the faces
// Qt drew it in, and each of Qt's glyphs takes the characters of the same glyph there, in order.
// The time is linear in the length of the line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pagemodel/draw_op.h"

namespace printer {

class FontFace;

struct TextGlyph {
  const FontFace* face = nullptr;
  std::uint32_t glyph = 0;
  std::u32string text;  // empty for a further glyph of the same characters
  double x = 0, y = 0;  // reference pixels from the start of the baseline
};

// The line as Qt shapes it at the reference size, spaces kept, in Qt's order. What Qt drew
// without a font file to embed (its boxes for a script no face has, a Type 1 face) or with a
// face's missing glyph comes as `lineFace`'s missing glyph (0). GUI thread only.
std::vector<TextGlyph> ShapeWithText(const pagemodel::FontSpec& font, const FontFace& lineFace,
                                     std::string_view line);

// Characters with no glyph of their own: HarfBuzz and Qt draw nothing for them (soft hyphen,
// joiners, variation selectors, bidi controls).
bool DefaultIgnorable(char32_t c);

}  // namespace printer
