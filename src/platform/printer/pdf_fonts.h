#pragma once
// The faces a PDF embeds: the CIDs its pages draw with, each standing for one glyph and the
// characters it is extracted as, and each face's objects (a TrueType or CFF subset that keeps the
// glyph ids, its widths, the CID-to-glyph map and the ToUnicode map).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/printer/pdf_syntax.h"

namespace printer {

class FontFace;

namespace pdf {

// The CIDs one document writes a face with: a glyph's own id for the character the face's map
// gives it first, the face's own CIDs for the further characters of shared glyphs (FontFace::Cid),
// and for what shaping gave (characters composed into one glyph, a glyph of several characters,
// the missing glyph for a character no face has) CIDs of the document's own, handed out in the
// order the lines are shaped, so that the same document gives the same CIDs on every thread count.
class FaceCids {
 public:
  explicit FaceCids(const FontFace& face);
  // The CID for `glyph` standing for `text` (empty: for nothing, a further glyph of the same
  // characters). GUI thread, before the pages that draw it are written.
  std::uint32_t For(std::uint32_t glyph, const std::u32string& text);
  std::uint32_t GlyphOf(std::uint32_t cid) const;
  std::u32string TextOf(std::uint32_t cid) const;

 private:
  const FontFace& face_;
  std::map<std::pair<std::uint32_t, std::u32string>, std::uint32_t> byText_;
  std::vector<std::pair<std::uint32_t, std::u32string>> own_;  // from FirstFreeCid on
  // Glyphs no character maps to, with the text that first used their own id.
  std::map<std::uint32_t, std::u32string> claimed_;
};

// One embedded face: the CIDs the pages draw with.
struct FaceOut {
  const FontFace* face = nullptr;
  const FaceCids* cids = nullptr;
  std::vector<std::uint32_t> used;  // ascending
  std::string file;                 // the deflated subset
  std::size_t fileLength = 0;
  std::string tag;
};

// Makes the subset of the glyphs the CIDs draw (any thread).
void SubsetFace(FaceOut& f);
// The face's objects from `number` on: the Type 0 font, its CIDFont, descriptor, font file and
// ToUnicode map, and the CID-to-glyph map when a CID is not its glyph's id.
int ObjectCount(const FaceOut& f);
void WriteFace(PdfFile& pdf, const FaceOut& f, int number);

}  // namespace pdf
}  // namespace printer
