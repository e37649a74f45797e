#pragma once
// One font file as Qt found it for a face: its character map and advances, read once from the
// font's own tables, and the tables themselves for embedding. Texts whose every character the
// face has are placed from these without shaping (the IPA faces have no substitutions or kerning
// that Qt's unhinted, unkerned shaping would apply); other texts go through Qt's shaping.
// Faces are made on the GUI thread; a made face is read-only and may be read from any thread.
#include <QRawFont>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/printer/qt_font_metrics.h"

struct hb_face_t;
struct hb_font_t;

namespace printer {

class FontFace {
 public:
  explicit FontFace(const QRawFont& raw);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The glyph of a character; 0 when the face does not have it.
  std::uint32_t Glyph(char32_t c) const {
    if (c < bmp_.size()) return bmp_[c];
    auto it = astral_.find(c);
    return it == astral_.end() ? 0 : it->second;
  }
  // Advance in font units; 0 for a glyph beyond the face.
  int Advance(std::uint32_t glyph) const { return glyph < advances_.size() ? advances_[glyph] : 0; }
  // Advance at `pixelSize` in 1/64 pixels, as Qt's unhinted engine gives it.
  std::int32_t Advance64(std::uint32_t glyph, int pixelSize) const {
    if (pixelSize == kReferencePixelSize) return glyph < advances64_.size() ? advances64_[glyph] : 0;
    return ScaledAdvance64(glyph, pixelSize);
  }
  int UnitsPerEm() const { return unitsPerEm_; }
  int GlyphCount() const { return static_cast<int>(advances_.size()); }

  // The character a glyph stands for in extracted text: the lowest code point the character map
  // gives it; 0 for a glyph no character maps to.
  char32_t PrimaryChar(std::uint32_t glyph) const { return glyph < primary_.size() ? primary_[glyph] : 0; }
  // The CID a character drawn with `glyph` (its glyph in the character map) is written with: the
  // glyph id for the glyph's primary character, and for each further character of a shared glyph
  // (〜 and ～, ¥ and ￥ in the IPA faces) a CID of its own above the glyph ids, so that every
  // character extracts as itself. A face with CFF outlines has no such CIDs: its CIDs are glyph ids.
  std::uint32_t Cid(char32_t c, std::uint32_t glyph) const {
    if (glyph < primary_.size() && primary_[glyph] == c) return glyph;
    return SharedCid(c, glyph);
  }
  // The further character a CID above the glyph ids stands for (0 for any other CID).
  char32_t SharedChar(std::uint32_t cid) const;
  // The CID that draws a glyph standing for no text (the second copy of a bold glyph), above the
  // shared characters' CIDs; the glyph id itself when the face has no room for these.
  std::uint32_t SilentCid(std::uint32_t glyph) const {
    return silent_ ? static_cast<std::uint32_t>(advances_.size() + shared_.size()) + glyph : glyph;
  }
  // The glyph of a silent CID; -1 for any other CID.
  long SilentGlyph(std::uint32_t cid) const;
  // The first CID above all of those.
  std::uint32_t FirstFreeCid() const {
    return static_cast<std::uint32_t>(advances_.size() * (silent_ ? 2 : 1) + shared_.size());
  }

  // Font tables: TrueType outlines (glyf) or CFF ones; neither means the face cannot be embedded.
  bool HasTrueTypeOutlines() const { return trueType_; }
  bool HasCffOutlines() const { return cff_; }
  hb_face_t* HbFace() const { return hb_; }
  // For shaping: read-only, so any thread may shape with it.
  hb_font_t* HbFont() const { return hbFont_; }
  // PostScript name (letters, digits and '-' only), never empty.
  const std::string& PostScriptName() const { return psName_; }
  // Design metrics in font units.
  int Ascender() const { return ascender_; }
  int Descender() const { return descender_; }
  int CapHeight() const { return capHeight_; }
  const int* BBox() const { return bbox_; }
  bool FixedPitch() const { return fixedPitch_; }
  const QRawFont& Raw() const { return raw_; }

 private:
  QRawFont raw_;
  std::string file_;  // the tables as one font file
  bool trueType_ = false, cff_ = false;
  hb_face_t* hb_ = nullptr;
  hb_font_t* hbFont_ = nullptr;
  std::vector<std::uint32_t> bmp_;
  std::vector<char32_t> primary_;  // by glyph
  std::vector<char32_t> shared_;   // the further characters of shared glyphs, ascending
  bool silent_ = false;
  std::uint32_t SharedCid(char32_t c, std::uint32_t glyph) const;
  std::unordered_map<char32_t, std::uint32_t> astral_;
  std::int32_t ScaledAdvance64(std::uint32_t glyph, int pixelSize) const;
  std::vector<std::uint16_t> advances_;
  std::vector<std::int32_t> advances64_;  // at the reference size
  int unitsPerEm_ = 1000;
  std::string psName_;
  int ascender_ = 0, descender_ = 0, capHeight_ = 0;
  int bbox_[4] = {0, 0, 0, 0};
  bool fixedPitch_ = false;
};

// The face of a raw font, made on first use and kept for the run (GUI thread only). A raw font
// without a font file (Qt's boxes for a script no installed face has, a Type 1 font) gives an
// empty face: no glyphs, nothing to embed.
const FontFace& FaceOf(const QRawFont& raw);

// One glyph of a placed line: its character (for text extraction) and pen position in 1/64
// pixels at the size it was placed for.
struct PlacedGlyph {
  std::uint32_t glyph = 0;
  char32_t ch = 0;
  std::int32_t x64 = 0;
  std::uint32_t cid = 0;  // as FontFace::Cid gives it
};

// Places one line from the face's character map and advances at `pixelSize`, spaces included.
// False (and `out` unspecified) when a character is not in the face, is a control character or
// the text is not valid UTF-8: such a line needs Qt's shaping.
bool PlaceLine(const FontFace& face, int pixelSize, std::string_view line, std::vector<PlacedGlyph>& out);

}  // namespace printer
