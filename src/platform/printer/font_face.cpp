/*
 * Reads a Qt raw font once into lookup tables for glyphs, advances, metrics and PDF character ids,
 * and lays out simple lines with them. The constructor rebuilds a font file from the raw tables,
 * and HarfBuzz reads its answers from that copy. FaceOf keeps one FontFace per family, style and
 * weight. PlaceLine walks a UTF-8 line with such a face and returns false for any line it cannot
 * place glyph by glyph, leaving that line to its caller.
 */
#include "platform/printer/font_face.h"

#include <hb-ot.h>
#include <hb.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace printer {

namespace {

// The tables the character map, the advances and an embedded subset need.
constexpr const char* kTables[] = {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "cvt ", "fpgm",
                                   "prep", "gasp", "cmap", "OS/2", "name", "post", "CFF "};

// Font files are big-endian, so the high byte goes first whatever the host's byte order.
void Put16(std::string& s, unsigned v) {
  s += static_cast<char>((v >> 8) & 0xff);
  s += static_cast<char>(v & 0xff);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v >> 16);
  Put16(s, v & 0xffff);
}

// A font file of the given tables (tags in order), as the subsetter reads one.
std::string BuildSfnt(const std::map<std::string, QByteArray>& tables) {
  const unsigned n = static_cast<unsigned>(tables.size());
  // The directory header describes a binary search over the records: 10 tables give power 8 and
  // log2 3, so the fields written are 128, 3 and 32.
  unsigned power = 1, log2 = 0;
  while (power * 2 <= n) power *= 2, ++log2;
  std::string s;
  Put32(s, tables.count("CFF ") != 0 ? 0x4f54544fu : 0x00010000u);
  Put16(s, n);
  Put16(s, power * 16);
  Put16(s, log2);
  Put16(s, n * 16 - power * 16);
  // Table data starts after the 12-byte header and one 16-byte record per table, so at 172 for 10
  // tables.
  std::uint32_t offset = 12 + 16 * n;
  std::string body;
  for (const auto& [tag, data] : tables) {
    // The checksum adds big-endian 32-bit words and wraps on overflow, as the format defines.
    // Missing bytes count as zero: 5 bytes make two words, the second holding one byte and three
    // zeros.
    std::uint32_t sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4) {
      std::uint32_t word = 0;
      for (int k = 0; k < 4; ++k) {
        word = (word << 8) | (i + k < data.size() ? static_cast<unsigned char>(data[i + k]) : 0u);
      }
      sum += word;
    }
    s.append(tag.data(), 4);
    Put32(s, sum);
    Put32(s, offset + static_cast<std::uint32_t>(body.size()));
    // The record holds the true length; the padding that aligns the next table to 4 bytes is not
    // counted.
    Put32(s, static_cast<std::uint32_t>(data.size()));
    body.append(data.constData(), static_cast<std::size_t>(data.size()));
    while (body.size() % 4 != 0) body += '\0';
  }
  return s + body;
}

// Big-endian and signed: bytes ff 38 give -200. A read past the end gives 0.
int Int16At(const QByteArray& t, int at) {
  if (t.size() < at + 2) return 0;
  return static_cast<std::int16_t>((static_cast<unsigned char>(t[at]) << 8) | static_cast<unsigned char>(t[at + 1]));
}

// Marks, joiners, selectors and the scripts whose letters change form or order: only shaping
// places them.
bool NeedsShaping(char32_t c) {
  // U+304C passes as one character, but U+304B followed by the combining mark U+3099 does not, and
  // PlaceLine then refuses the whole line.
  return (c >= 0x300 && c <= 0x36f) || (c >= 0x590 && c <= 0x1cff) || (c >= 0x1dc0 && c <= 0x1dff) ||
         (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) ||
         (c >= 0x20d0 && c <= 0x20ff) || c == 0x3099 || c == 0x309a || (c >= 0xfb1d && c <= 0xfdff) ||
         (c >= 0xfe00 && c <= 0xfe2f) || (c >= 0xfe70 && c <= 0xfeff) || (c >= 0xfff9 && c <= 0xfffb) ||
         c >= 0xe0000;
}

}  // namespace

FontFace::FontFace(const QRawFont& raw) : raw_(raw), bmp_(0x10000, 0) {
  std::map<std::string, QByteArray> tables;
  for (const char* tag : kTables) {
    QByteArray t = raw.fontTable(tag);
    if (!t.isEmpty()) tables.emplace(tag, std::move(t));
  }
  trueType_ = tables.count("glyf") != 0 && tables.count("loca") != 0;
  cff_ = tables.count("CFF ") != 0;
  file_ = BuildSfnt(tables);
  // The blob borrows the bytes of file_ without copying them, so file_ must not change or move
  // while hb_ lives.
  hb_blob_t* blob = hb_blob_create(file_.data(), static_cast<unsigned>(file_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_ = hb_face_create(blob, 0);
  // Drops only this reference; the face holds its own.
  hb_blob_destroy(blob);
  unitsPerEm_ = static_cast<int>(hb_face_get_upem(hb_));
  // Must stay positive, because ScaledAdvance64 divides by it.
  if (unitsPerEm_ <= 0) unitsPerEm_ = 1000;
  hbFont_ = hb_font_create(hb_);
  // A new HarfBuzz font is scaled to the units per em, so the advances below are in font units.
  hb_font_t* font = hbFont_;
  const unsigned glyphs = hb_face_get_glyph_count(hb_);
  advances_.resize(glyphs);
  for (unsigned g = 0; g < glyphs; ++g) {
    advances_[g] = static_cast<std::uint16_t>(std::max(0, hb_font_get_glyph_h_advance(font, g)));
  }
  advances64_.resize(glyphs);
  for (unsigned g = 0; g < glyphs; ++g) advances64_[g] = ScaledAdvance64(g, kReferencePixelSize);
  primary_.assign(glyphs, 0);
  hb_set_t* unicodes = hb_set_create();
  hb_face_collect_unicodes(hb_, unicodes);
  // The set runs upwards, so a glyph's first character is its lowest.
  for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(unicodes, &c);) {
    hb_codepoint_t g = 0;
    // Glyph 0 is the missing-glyph shape and stands for "not mapped" throughout.
    if (!hb_font_get_nominal_glyph(font, c, &g) || g == 0 || g >= glyphs) continue;
    if (c < bmp_.size()) {
      bmp_[c] = g;
    } else {
      astral_.emplace(static_cast<char32_t>(c), g);
    }
    // The first character to reach a glyph owns it, and later ones go to shared_. If U+0020 and
    // U+00A0 use the same glyph, U+00A0 is the shared one. The upward walk also leaves shared_
    // sorted, which SharedCid's binary search needs.
    if (primary_[g] == 0) {
      primary_[g] = static_cast<char32_t>(c);
    } else {
      shared_.push_back(static_cast<char32_t>(c));
    }
  }
  hb_set_destroy(unicodes);
  // CIDs are two bytes; CFF outlines are selected by glyph id alone.
  if (!trueType_ || glyphs + shared_.size() > 0x10000) shared_.clear();
  // Ids run through the glyphs, then the shared characters, then a second run of all glyphs if
  // everything fits in two bytes. 20000 glyphs with 100 shared characters need 40100 ids and fit;
  // 40000 glyphs do not.
  silent_ = trueType_ && 2 * glyphs + shared_.size() <= 0x10000;
  hb_position_t v = 0;
  // Without a cap height in the font, seven tenths of the em is used, such as 700 of 1000 units.
  capHeight_ = hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_CAP_HEIGHT, &v) ? v : unitsPerEm_ * 7 / 10;
  hb_font_make_immutable(hbFont_);
  // Ascent and descent of the horizontal header, as Qt's PDF gave them: text extraction groups
  // lines by them.
  ascender_ = unitsPerEm_ * 88 / 100;
  descender_ = -unitsPerEm_ / 8;
  auto hhea = tables.find("hhea");
  if (hhea != tables.end() && hhea->second.size() >= 8) {
    ascender_ = Int16At(hhea->second, 4);
    descender_ = Int16At(hhea->second, 6);
  }
  auto head = tables.find("head");
  if (head != tables.end()) {
    for (int i = 0; i < 4; ++i) bbox_[i] = Int16At(head->second, 36 + 2 * i);
  }
  auto post = tables.find("post");
  // Bytes 12 to 15 of this table are the fixed-pitch flag; any non-zero value means fixed pitch.
  fixedPitch_ = post != tables.end() && post->second.size() >= 16 &&
                (post->second[12] | post->second[13] | post->second[14] | post->second[15]) != 0;
  char name[128];
  unsigned len = sizeof name;
  hb_ot_name_get_utf8(hb_, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &len, name);
  std::string ps(name, std::min<unsigned>(len, sizeof name - 1));
  // A raw font without tables has no family either (asking Qt for it reads a null pointer).
  if (ps.empty() && !tables.empty()) ps = raw.familyName().toStdString();
  // Keeps only characters that need no escaping in a PDF name: "MS Gothic" becomes "MSGothic". A
  // name with no such characters ends up as "Font".
  for (char c : ps) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') psName_ += c;
  }
  if (psName_.empty()) psName_ = "Font";
}

FontFace::~FontFace() {
  hb_font_destroy(hbFont_);
  hb_face_destroy(hb_);
}

// With 20000 glyphs, the character at index 5 of shared_ gets id 20005. A character that is not
// shared keeps its glyph number as id.
std::uint32_t FontFace::SharedCid(char32_t c, std::uint32_t glyph) const {
  auto it = std::lower_bound(shared_.begin(), shared_.end(), c);
  if (it == shared_.end() || *it != c) return glyph;
  return static_cast<std::uint32_t>(advances_.size() + static_cast<std::size_t>(it - shared_.begin()));
}

// The reverse of SharedCid; 0 means that the id is not in the shared range.
char32_t FontFace::SharedChar(std::uint32_t cid) const {
  if (cid < advances_.size() || cid >= advances_.size() + shared_.size()) return 0;
  return shared_[cid - advances_.size()];
}

// With 20000 glyphs and 100 shared characters the second run starts at 20100, so id 20107 gives
// glyph 7. The failure value is -1 because 0 is a valid glyph number.
long FontFace::SilentGlyph(std::uint32_t cid) const {
  const std::size_t first = advances_.size() + shared_.size();
  if (!silent_ || cid < first || cid >= first + advances_.size()) return -1;
  return static_cast<long>(cid - first);
}

// The result is in 1/64 pixel. An advance of 500 in a 1000-unit em at 16 pixels gives scale 67109,
// linear 524289 and result 512, which is 8 pixels.
std::int32_t FontFace::ScaledAdvance64(std::uint32_t glyph, int pixelSize) const {
  // FreeType's linear advance (16.16, rounded), then Qt's shift to 26.6 (truncated).
  const std::int64_t scale = ((static_cast<std::int64_t>(pixelSize) * 64 << 16) + unitsPerEm_ / 2) / unitsPerEm_;
  const std::int64_t linear = (Advance(glyph) * scale + 32) / 64;
  return static_cast<std::int32_t>(linear >> 10);
}

const FontFace& FaceOf(const QRawFont& raw) {
  static std::map<std::string, std::unique_ptr<FontFace>> faces;
  static const FontFace empty{QRawFont()};
  if (!raw.isValid() || raw.fontTable("head").isEmpty()) return empty;
  // A synthesised style is not a font of its own: the writer slants and thickens the same glyphs.
  const std::string key = (raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight())).toStdString();
  // The key has no size, so one face serves all sizes. Entries are never removed, so returned
  // references stay valid as the map grows.
  auto it = faces.find(key);
  if (it == faces.end()) it = faces.emplace(key, std::make_unique<FontFace>(raw)).first;
  return *it->second;
}

// Positions start at 0 and count in 1/64 pixel. After a false return, out may hold the glyphs
// placed before the refusal and must not be used.
bool PlaceLine(const FontFace& face, int pixelSize, std::string_view line, std::vector<PlacedGlyph>& out) {
  out.clear();
  std::int32_t x = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t n = line.size();
  for (std::size_t i = 0; i < n;) {
    char32_t c = s[i];
    if (c < 0x80) {
      // Figures and letters of the tables: none of the checks below applies.
      if (c < 0x20 || c == 0x7f) return false;
      ++i;
    } else {
      // The lead byte gives the number of bytes to follow and the top bits: e3 81 82 starts with 3
      // and becomes 0xc1, then U+3042.
      int extra = 0;
      if ((c & 0xe0) == 0xc0) {
        c &= 0x1f, extra = 1;
      } else if ((c & 0xf0) == 0xe0) {
        c &= 0x0f, extra = 2;
      } else if ((c & 0xf8) == 0xf0) {
        c &= 0x07, extra = 3;
      } else {
        return false;
      }
      // A sequence cut off by the end of the line is refused before any byte past it is read.
      if (i + static_cast<std::size_t>(extra) >= n) return false;
      for (int k = 1; k <= extra; ++k) {
        const unsigned char b = s[i + k];
        if ((b & 0xc0) != 0x80) return false;
        c = (c << 6) | (b & 0x3f);
      }
      // Overlong forms, surrogates and C1 controls: Qt's way with them is its own.
      if ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10ffff)) ||
          (c >= 0xd800 && c <= 0xdfff) || (c >= 0x80 && c < 0xa0) || NeedsShaping(c)) {
        return false;
      }
      i += 1 + extra;
    }
    const std::uint32_t g = face.Glyph(c);
    if (g == 0) return false;
    out.push_back(PlacedGlyph{g, c, x, face.Cid(c, g)});
    // Sums advances already cut to 1/64 pixel, so x can fall slightly short of the exact width
    // scaled in one step.
    x += face.Advance64(g, pixelSize);
  }
  return true;
}

}  // namespace printer
