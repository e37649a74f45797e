/*
 * Embeds a font face in a PDF so that text both draws and extracts correctly. FaceCids gives a
 * glyph and its text a CID, SubsetFace cuts the font down to the glyphs drawn, and WriteFace emits
 * the font objects. The used CIDs must be complete and ascending before SubsetFace runs, and
 * WriteFace needs the tag, data and length it leaves. CIDs lie in ranges: glyph ids, shared
 * characters, silent copies, then those FaceCids adds.
 */
#include "platform/printer/pdf_fonts.h"

#include <hb-subset.h>
#include <hb.h>

#include <algorithm>

#include "platform/printer/font_face.h"

namespace printer::pdf {

namespace {

constexpr std::uint32_t kMaxCid = 0xffff;
// A ToUnicode entry holds at most 512 bytes.
constexpr std::size_t kMaxTextLength = 100;

// The last used CID is the highest. While it is a glyph id, CIDs equal glyph ids and the identity
// mapping is enough.
bool NeedsCidMap(const FaceOut& f) { return !f.used.empty() && f.used.back() >= static_cast<std::uint32_t>(f.face->GlyphCount()); }

std::string ToUnicodeCMap(const FaceOut& f) {
  std::string s =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) /Ordering "
      "(UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> "
      "<FFFF>\nendcodespacerange\n";
  // Every CID drawn has an entry: one without (a glyph that stands for nothing) would be read as
  // the character of its number.
  std::vector<std::pair<std::uint32_t, std::u32string>> map;
  for (std::uint32_t cid : f.used) {
    std::u32string text = f.cids->TextOf(cid);
    // A character takes at most 4 bytes in UTF-16, so 100 of them need no more than 400.
    if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);
    map.emplace_back(cid, std::move(text));
  }
  // A bfchar section may hold at most 100 entries: 250 CIDs are written as 100, 100 and 50.
  for (std::size_t i = 0; i < map.size(); i += 100) {
    const std::size_t n = std::min<std::size_t>(100, map.size() - i);
    Int(s, static_cast<long long>(n));
    s += " beginbfchar\n";
    for (std::size_t k = i; k < i + n; ++k) {
      s += '<';
      Hex4(s, map[k].first);
      s += "> <";
      s += Utf16Hex(map[k].second);
      s += ">\n";
    }
    s += "endbfchar\n";
  }
  s += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return s;
}

// Two bytes per CID up to the highest drawn; a CID no page draws maps to glyph 0, so the map
// deflates to little more than the CIDs drawn.
std::string CidToGidMap(const FaceOut& f) {
  // Called only when NeedsCidMap holds, so used is not empty. The high byte comes first: CID 5
  // with glyph 0x1234 puts 0x12 at byte 10 and 0x34 at byte 11.
  std::string map(2 * (static_cast<std::size_t>(f.used.back()) + 1), '\0');
  for (std::uint32_t cid : f.used) {
    const std::uint32_t g = f.cids->GlyphOf(cid);
    map[2 * cid] = static_cast<char>(g >> 8);
    map[2 * cid + 1] = static_cast<char>(g & 0xff);
  }
  return map;
}

}  // namespace

FaceCids::FaceCids(const FontFace& face) : face_(face) {}

std::uint32_t FaceCids::For(std::uint32_t glyph, const std::u32string& text) {
  // Glyph 0 is left out because it stands for many missing characters, and each needs its own CID
  // to extract as itself.
  if (text.size() == 1 && glyph != 0 && face_.Glyph(text[0]) == glyph) return face_.Cid(text[0], glyph);
  // CFF outlines are drawn by CID alone.
  if (!face_.HasTrueTypeOutlines()) return glyph;
  // A glyph no character maps to, such as a ligature, keeps its glyph id for the first text it is
  // drawn with. emplace leaves an earlier claim alone, so a different text goes on to a CID of its
  // own.
  if (glyph != 0 && face_.PrimaryChar(glyph) == 0 && !text.empty()) {
    auto [it, added] = claimed_.emplace(glyph, text);
    if (it->second == text) return glyph;
  }
  auto it = byText_.find({glyph, text});
  if (it != byText_.end()) return it->second;
  // The CID encodes the entry's index in own_, which GlyphOf and TextOf subtract back out. Entries
  // may therefore only be appended.
  const std::uint32_t cid = face_.FirstFreeCid() + static_cast<std::uint32_t>(own_.size());
  // CIDs are written in two bytes. When they run out, the glyph id still draws the right shape,
  // though its text may differ.
  if (cid > kMaxCid) return glyph;
  own_.emplace_back(glyph, text);
  byText_.emplace(std::pair{glyph, text}, cid);
  return cid;
}

std::uint32_t FaceCids::GlyphOf(std::uint32_t cid) const {
  const std::uint32_t glyphs = static_cast<std::uint32_t>(face_.GlyphCount());
  if (cid < glyphs) return cid;
  if (const char32_t c = face_.SharedChar(cid); c != 0) return face_.Glyph(c);
  if (const long g = face_.SilentGlyph(cid); g >= 0) return static_cast<std::uint32_t>(g);
  const std::uint32_t own = cid - face_.FirstFreeCid();
  // Below the first free CID the unsigned subtraction above wraps round, so the range is checked
  // before own_ is read. An unknown CID draws glyph 0.
  return cid >= face_.FirstFreeCid() && own < own_.size() ? own_[own].first : 0;
}

// A silent CID falls through to the last line and gives empty text, so the second copy of a bold
// glyph extracts as nothing.
std::u32string FaceCids::TextOf(std::uint32_t cid) const {
  const std::uint32_t glyphs = static_cast<std::uint32_t>(face_.GlyphCount());
  if (cid < glyphs) {
    if (const char32_t c = face_.PrimaryChar(cid); c != 0) return std::u32string(1, c);
    auto it = claimed_.find(cid);
    return it == claimed_.end() ? std::u32string() : it->second;
  }
  if (const char32_t c = face_.SharedChar(cid); c != 0) return std::u32string(1, c);
  const std::uint32_t own = cid - face_.FirstFreeCid();
  return cid >= face_.FirstFreeCid() && own < own_.size() ? own_[own].second : std::u32string();
}

void SubsetFace(FaceOut& f) {
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  hb_set_t* glyphs = hb_subset_input_glyph_set(input);
  hb_set_add(glyphs, 0);
  std::vector<std::uint32_t> drawn;
  for (std::uint32_t cid : f.used) drawn.push_back(f.cids->GlyphOf(cid));
  // Several CIDs can draw one glyph, so duplicates are dropped before hashing.
  std::sort(drawn.begin(), drawn.end());
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  std::uint32_t hash = 2166136261u;
  for (std::uint32_t g : drawn) {
    hb_set_add(glyphs, g);
    hash = (hash ^ g) * 16777619u;
  }
  // The CIDs count too, so the tag depends on the numbering as well as on the glyphs.
  for (std::uint32_t cid : f.used) hash = (hash ^ cid) * 16777619u;
  // The missing glyph keeps its box: it stands for a character no face has.
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
  hb_face_t* subset = hb_subset_or_fail(f.face->HbFace(), input);
  hb_subset_input_destroy(input);
  std::string data;
  if (subset != nullptr) {
    hb_blob_t* blob = hb_face_reference_blob(subset);
    unsigned len = 0;
    const char* bytes = hb_blob_get_data(blob, &len);
    data.assign(bytes, len);
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
  }
  // The length before compression, which WriteFace writes as Length1.
  f.fileLength = data.size();
  f.file = Deflate(data);
  // Six base-26 digits, lowest first: a hash of 27 gives BBAAAA. Letters are appended, so the tag
  // must be empty on entry.
  for (int i = 0; i < 6; ++i) {
    f.tag += static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
}

// The caller must reserve this many consecutive object numbers from n; WriteFace uses the sixth
// only for the CID map.
int ObjectCount(const FaceOut& f) { return NeedsCidMap(f) ? 6 : 5; }

void WriteFace(PdfFile& pdf, const FaceOut& f, int n) {
  const FontFace& face = *f.face;
  const std::string name = f.tag + "+" + face.PostScriptName();
  const bool cff = !face.HasTrueTypeOutlines();
  pdf.Object(n, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
                    Ref(n + 1) + "] /ToUnicode " + Ref(n + 4) + " >>");
  // PDF widths and metrics count 1000 units to the em: an advance of 1024 in a 2048-unit face
  // becomes 500.
  const double em = 1000.0 / face.UnitsPerEm();
  std::string widths;
  for (std::size_t i = 0; i < f.used.size();) {
    Int(widths, f.used[i]);
    widths += " [";
    // Consecutive CIDs share one array: 5, 6, 7, 10 become 5 [..three widths..] 10 [..one..]. The
    // first test always holds, so the outer loop moves on.
    for (std::size_t k = i; i < f.used.size() && f.used[i] == f.used[k] + (i - k); ++i) {
      if (i > k) widths += ' ';
      Num(widths, face.Advance(f.cids->GlyphOf(f.used[i])) * em);
    }
    widths += "] ";
  }
  const std::string cidMap = NeedsCidMap(f) ? Ref(n + 5) : std::string("/Identity");
  pdf.Object(n + 1, std::string("<< /Type /Font /Subtype /") + (cff ? "CIDFontType0" : "CIDFontType2") +
                        " /BaseFont /" + name +
                        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                        Ref(n + 2) + " /W [" + widths + "]" + (cff ? "" : " /CIDToGIDMap " + cidMap) + " >>");
  // Flag 4 marks the font as symbolic, and 1 is added for fixed pitch.
  std::string desc = "<< /Type /FontDescriptor /FontName /" + name + " /Flags " +
                     std::to_string(4 + (face.FixedPitch() ? 1 : 0)) + " /FontBBox [";
  const int* b = face.BBox();
  Nums(desc, {b[0] * em, b[1] * em, b[2] * em});
  Num(desc, b[3] * em);
  desc += "] /ItalicAngle 0 /Ascent ";
  Num(desc, face.Ascender() * em);
  desc += " /Descent ";
  Num(desc, face.Descender() * em);
  desc += " /CapHeight ";
  Num(desc, face.CapHeight() * em);
  desc += std::string(" /StemV 80 /") + (cff ? "FontFile3 " : "FontFile2 ") + Ref(n + 3) + " >>";
  pdf.Object(n + 2, desc);
  pdf.Stream(n + 3,
             cff ? std::string("/Subtype /OpenType /Filter /FlateDecode")
                 : "/Length1 " + std::to_string(f.fileLength) + " /Filter /FlateDecode",
             f.file);
  pdf.Stream(n + 4, "/Filter /FlateDecode", Deflate(ToUnicodeCMap(f)));
  if (NeedsCidMap(f)) pdf.Stream(n + 5, "/Filter /FlateDecode", Deflate(CidToGidMap(f)));
}

}  // namespace printer::pdf
