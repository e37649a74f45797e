/*
 * Stores the recorded pages, searches and prints their operations, and converts them to and from a
 * checked binary form. Serialize and Deserialize walk the same fields in the same order through a
 * little-endian writer and a bounds-checked reader, so a change to one side needs the same change
 * on the other. Reading tests the frame (magic, end mark, checksum) before the contents and
 * replaces the pages only after the whole input has passed. The file functions wrap these two with
 * disk access.
 */
#include "platform/pagemodel/page_document.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/runtime/vb_types.h"

namespace pagemodel {

// An unlisted code leaves both outputs untouched. kPaperCustom is such a code, as it has no size
// of its own.
bool PaperSizeMm(int paperCode, double& widthMm, double& heightMm) {
  switch (paperCode) {
    case kPaperLetter: widthMm = 215.9; heightMm = 279.4; return true;
    case kPaperLegal: widthMm = 215.9; heightMm = 355.6; return true;
    case kPaperA3: widthMm = 297; heightMm = 420; return true;
    case kPaperA4: widthMm = 210; heightMm = 297; return true;
    case kPaperA5: widthMm = 148; heightMm = 210; return true;
    case kPaperB4: widthMm = 257; heightMm = 364; return true;  // JIS B4
    case kPaperB5: widthMm = 182; heightMm = 257; return true;  // JIS B5
    default: return false;
  }
}

const Page& Document::GetPage(int index) const {
  if (index < 0 || index >= PageCount()) {
    // The message counts pages from 1: index 2 in a document of two pages reports "page 3".
    vb::Raise(vb::ErrSubscript, "page " + std::to_string(index + 1) + " is not in the document (" +
                                    std::to_string(PageCount()) + " pages)");
  }
  return pages_[static_cast<std::size_t>(index)];
}

Page& Document::GetPage(int index) {
  // Shares the range check of the const overload. Casting const away is legal here because this
  // object is not const.
  return const_cast<Page&>(static_cast<const Document&>(*this).GetPage(index));
}

// The reference points into the vector, so a later AddPage, Clear or Deserialize can leave it
// dangling.
Page& Document::AddPage(const PageSetup& setup) {
  pages_.push_back(Page{setup, {}});
  return pages_.back();
}

std::size_t Document::OpCount() const {
  std::size_t n = 0;
  for (const Page& p : pages_) n += p.ops.size();
  return n;
}

namespace {
// A page number past the end finds nothing and raises no error, unlike GetPage. The hits point
// into the ops of the pages, so they are valid only until those ops or pages change.
template <class Match>
std::vector<TextHit> Search(const std::vector<Page>& pages, int page, Match match) {
  std::vector<TextHit> hits;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    if (page >= 0 && i != page) continue;
    for (const DrawOp& op : pages[static_cast<std::size_t>(i)].ops) {
      // The position of a hit is the first point, so a text without points has to be skipped
      // before points[0] is read.
      if (op.kind == OpKind::Text && !op.points.empty() && match(op.text)) {
        hits.push_back(TextHit{i, op.points[0].x, op.points[0].y, &op});
      }
    }
  }
  return hits;
}
}  // namespace

std::vector<TextHit> Document::FindText(std::string_view text, int page) const {
  return Search(pages_, page, [&](const std::string& t) { return t == text; });
}

std::vector<TextHit> Document::FindTextContaining(std::string_view part, int page) const {
  // An empty part is found at position 0 of any string, so it matches every text operation.
  return Search(pages_, page, [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// Headers and footers are listed too, since the decoration flag is not looked at. A bad index
// raises through GetPage.
std::vector<std::string> Document::TextsOnPage(int page) const {
  std::vector<std::string> texts;
  for (const DrawOp& op : GetPage(page).ops) {
    if (op.kind == OpKind::Text) texts.push_back(op.text);
  }
  return texts;
}

std::string Document::Log() const {
  std::string s;
  for (int i = 0; i < PageCount(); ++i) {
    const Page& p = pages_[static_cast<std::size_t>(i)];
    char head[96];
    std::snprintf(head, sizeof head, "page %d: %s %.1fx%.1f mm\n", i + 1,
                  p.setup.orientation == PageOrientation::Landscape ? "landscape" : "portrait",
                  p.setup.widthMm, p.setup.heightMm);
    s += head;
    for (const DrawOp& op : p.ops) s += "page " + std::to_string(i + 1) + ": " + DescribeOp(op) + "\n";
  }
  return s;
}

// Order counts: the same operations recorded in another sequence make the documents differ. Page
// sizes are compared without a tolerance.
bool Document::operator==(const Document& other) const {
  if (pages_.size() != other.pages_.size()) return false;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (!(pages_[i].setup == other.pages_[i].setup) || pages_[i].ops != other.pages_[i].ops) return false;
  }
  return true;
}

// ---- document file ----
//
// "TVPRTDOC" u32 version, u32 page count, pages, u32 FNV-1a of everything before it, "END.".
// All numbers little-endian; doubles as their IEEE bits.

namespace {

// An array of single characters has no terminating zero, so sizeof is exactly the 8 bytes written
// and compared.
constexpr char kMagic[8] = {'T', 'V', 'P', 'R', 'T', 'D', 'O', 'C'};
constexpr char kEnd[4] = {'E', 'N', 'D', '.'};
// Deserialize accepts this number only. A change of layout needs a new one, or files of the old
// layout would be read with the wrong fields.
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kMaxPages = 100000;

std::uint32_t Fnv1a(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (char c : bytes) {
    // The cast keeps bytes from 0x80 up from being sign-extended and flipping the upper bits of
    // the hash. The multiplication wraps modulo 2^32, as FNV-1a requires.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

class Writer {
 public:
  void U8(std::uint8_t v) { out_ += static_cast<char>(v); }
  void U32(std::uint32_t v) {
    // Lowest byte first whatever the host's own order: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void F64(double v) {
    std::uint64_t bits;
    // Copies the bit pattern, so a value comes back exactly, with no rounding through text.
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) out_ += static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  // The length is in bytes and comes first, so a string may contain any byte, zero and line breaks
  // included.
  void Str(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    out_ += s;
  }
  void Rgb(Colour c) {
    U8(c.r);
    U8(c.g);
    U8(c.b);
  }
  void Raw(const char* p, std::size_t n) { out_.append(p, n); }
  std::string& Out() { return out_; }

 private:
  std::string out_;
};

// Every read checks the bytes left; the first failure sticks and names what was being read.
class Reader {
 public:
  // Only a view is kept: the bytes must outlive the reader.
  explicit Reader(std::string_view in) : in_(in) {}
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  // Later failures are usually consequences of the first, so that one is kept. The offset counts
  // from the start of the view: for the main reader in Deserialize, byte 0 is the one after the
  // magic.
  void Fail(const std::string& what) {
    if (error_.empty()) error_ = what + " at byte " + std::to_string(pos_);
  }
  // Cannot wrap below zero, because pos_ advances only after Need has confirmed the bytes.
  std::size_t Left() const { return in_.size() - pos_; }
  // Comparing with the bytes left, not adding n to pos_, avoids overflow for a huge n. Once an
  // error is set this refuses everything, so later reads return zero or empty and do not move.
  bool Need(std::size_t n, const char* what) {
    if (!Ok()) return false;
    if (Left() < n) {
      Fail(std::string("file ends inside ") + what);
      return false;
    }
    return true;
  }
  std::uint8_t U8(const char* what) {
    if (!Need(1, what)) return 0;
    return static_cast<std::uint8_t>(in_[pos_++]);
  }
  std::uint32_t U32(const char* what) {
    if (!Need(4, what)) return 0;
    std::uint32_t v = 0;
    // Without the step through unsigned char a byte from 0x80 up would be sign-extended and set
    // all the higher bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return v;
  }
  std::int32_t I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }
  double F64(const char* what) {
    if (!Need(8, what)) return 0;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
    pos_ += 8;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    // Infinities and NaN are refused here, so the range checks made later with < and <= can be
    // relied on; NaN would pass them.
    if (!std::isfinite(v)) {
      Fail(std::string("a number that is not finite in ") + what);
      return 0;
    }
    return v;
  }
  std::string Str(const char* what) {
    const std::uint32_t n = U32(what);
    // Tests the length before anything is allocated. If the length itself could not be read, n is
    // 0 and Need still fails because of the earlier error.
    if (!Need(n, what)) return {};
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  Colour Rgb(const char* what) {
    Colour c;
    c.r = U8(what);
    c.g = U8(what);
    c.b = U8(what);
    return c;
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
  std::string error_;
};

// The order of these calls is the file format, and ReadOp must follow it field by field. An
// operation with no points and empty strings takes 90 bytes, which is why Deserialize can use 64
// as a lower bound.
void WriteOp(Writer& w, const DrawOp& op) {
  w.U8(static_cast<std::uint8_t>(op.kind));
  w.U32(static_cast<std::uint32_t>(op.points.size()));
  for (const Point& p : op.points) {
    w.F64(p.x);
    w.F64(p.y);
  }
  w.F64(op.radius);
  w.F64(op.startAngle);
  w.F64(op.endAngle);
  w.Rgb(op.pen.colour);
  w.F64(op.pen.widthMm);
  w.U8(static_cast<std::uint8_t>(op.pen.style));
  w.Rgb(op.brush.colour);
  w.U8(static_cast<std::uint8_t>(op.brush.style));
  w.Str(op.text);
  w.Str(op.font.name);
  w.F64(op.font.sizePt);
  // One bit per attribute: bold and underlined gives 1 | 4 = 5.
  w.U8(static_cast<std::uint8_t>((op.font.bold ? 1 : 0) | (op.font.italic ? 2 : 0) | (op.font.underline ? 4 : 0)));
  w.Rgb(op.textColour);
  w.F64(op.angleTenths);
  w.F64(op.widthMm);
  w.F64(op.heightMm);
  w.U8(op.decoration ? 1 : 0);
}

// Mostly reads on after a failure, since the reader then returns zeros. The caller drops the
// half-filled operation together with all pages read so far.
void ReadOp(Reader& r, DrawOp& op) {
  const std::uint8_t kind = r.U8("operation kind");
  // Polyline has to be the last OpKind for this test to hold. The same goes for the last pen and
  // brush style below.
  if (kind > static_cast<std::uint8_t>(OpKind::Polyline)) r.Fail("unknown operation kind " + std::to_string(kind));
  op.kind = static_cast<OpKind>(kind);
  const std::uint32_t n = r.U32("point count");
  // A point takes two doubles, 16 bytes, so 100 bytes left allow at most 6 points. This returns at
  // once because the resize below would otherwise allocate whatever a damaged count asks for.
  if (n > r.Left() / 16) {
    r.Fail("point count " + std::to_string(n) + " larger than the file");
    return;
  }
  op.points.resize(n);
  for (Point& p : op.points) {
    p.x = r.F64("point");
    p.y = r.F64("point");
  }
  op.radius = r.F64("radius");
  op.startAngle = r.F64("angle");
  op.endAngle = r.F64("angle");
  op.pen.colour = r.Rgb("pen colour");
  op.pen.widthMm = r.F64("pen width");
  const std::uint8_t pen = r.U8("pen style");
  if (pen > static_cast<std::uint8_t>(PenStyle::InsideFrame)) r.Fail("unknown pen style");
  op.pen.style = static_cast<PenStyle>(pen);
  op.brush.colour = r.Rgb("brush colour");
  const std::uint8_t brush = r.U8("brush style");
  if (brush > static_cast<std::uint8_t>(BrushStyle::DiagonalCross)) r.Fail("unknown brush style");
  op.brush.style = static_cast<BrushStyle>(brush);
  op.text = r.Str("text");
  op.font.name = r.Str("font name");
  // The limits tested at the end apply to shapes as well, so the font size a shape carries by
  // default must lie within them for it to load again.
  op.font.sizePt = r.F64("font size");
  const std::uint8_t flags = r.U8("font flags");
  op.font.bold = flags & 1;
  op.font.italic = flags & 2;
  op.font.underline = flags & 4;
  op.textColour = r.Rgb("text colour");
  op.angleTenths = r.F64("text angle");
  op.widthMm = r.F64("text width");
  op.heightMm = r.F64("text height");
  op.decoration = r.U8("decoration flag") != 0;
  // Polygons and polylines may be empty, a text or circle needs its position, and the other kinds
  // need two points.
  const std::size_t minPoints = op.kind == OpKind::Polygon || op.kind == OpKind::Polyline ? 0
                                : op.kind == OpKind::Text || op.kind == OpKind::Circle    ? 1
                                                                                          : 2;
  if (r.Ok() && op.points.size() < minPoints) r.Fail(std::string("too few points for a ") + OpKindName(op.kind));
  // What the target itself would have refused.
  if (r.Ok() && (op.font.sizePt <= 0 || op.font.sizePt > 2000)) r.Fail("font size out of range");
  if (r.Ok() && (op.pen.widthMm < 0 || op.radius < 0)) r.Fail("negative pen width or radius");
}

}  // namespace

std::string Document::Serialize() const {
  Writer w;
  w.Raw(kMagic, sizeof kMagic);
  w.U32(kVersion);
  w.U32(static_cast<std::uint32_t>(pages_.size()));
  for (const Page& p : pages_) {
    w.I32(p.setup.paperCode);
    w.U8(static_cast<std::uint8_t>(p.setup.orientation));
    w.F64(p.setup.widthMm);
    w.F64(p.setup.heightMm);
    w.U32(static_cast<std::uint32_t>(p.ops.size()));
    for (const DrawOp& op : p.ops) WriteOp(w, op);
  }
  // The hash is computed before U32 appends, so it covers everything from the magic to the last
  // operation but not itself.
  w.U32(Fnv1a(w.Out()));
  w.Raw(kEnd, sizeof kEnd);
  // Out returns a reference, so without the move the whole buffer would be copied.
  return std::move(w.Out());
}

bool Document::Deserialize(std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error) *error = "document file: " + message;
    return false;
  };
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return fail("not a print document");
  }
  // An empty document is the shortest one: 8 magic + 8 version and count + 4 checksum + 4 end = 24
  // bytes. Testing the end mark first lets a cut-off file be reported as truncated and not as
  // damaged.
  if (bytes.size() < sizeof kMagic + 8 + 4 + sizeof kEnd ||
      std::memcmp(bytes.data() + bytes.size() - sizeof kEnd, kEnd, sizeof kEnd) != 0) {
    return fail("the file is incomplete (truncated)");
  }
  // For those 24 bytes the body is the first 16, the checksum follows at 16 and the end mark at
  // 20.
  const std::string_view body = bytes.substr(0, bytes.size() - sizeof kEnd - 4);
  Reader tail(bytes.substr(body.size(), 4));
  if (tail.U32("checksum") != Fnv1a(body)) return fail("the file is damaged (checksum)");

  Reader r(body.substr(sizeof kMagic));
  const std::uint32_t version = r.U32("version");
  if (version != kVersion) return fail("version " + std::to_string(version) + " is not supported");
  const std::uint32_t pageCount = r.U32("page count");
  // A page without operations takes 4 + 1 + 8 + 8 + 4 = 25 bytes. The count must fit what is left
  // before the vector below is sized from it.
  if (pageCount > kMaxPages || pageCount > r.Left() / 25) return fail("page count " + std::to_string(pageCount) + " does not fit the file");
  std::vector<Page> pages(pageCount);
  for (Page& p : pages) {
    p.setup.paperCode = r.I32("paper code");
    const std::uint8_t o = r.U8("orientation");
    if (o > 1) r.Fail("unknown orientation");
    p.setup.orientation = static_cast<PageOrientation>(o);
    p.setup.widthMm = r.F64("page width");
    p.setup.heightMm = r.F64("page height");
    if (r.Ok() && (p.setup.widthMm <= 0 || p.setup.heightMm <= 0)) r.Fail("page size not positive");
    const std::uint32_t opCount = r.U32("operation count");
    // The smallest operation takes well over 64 bytes.
    if (opCount > r.Left() / 64) r.Fail("operation count " + std::to_string(opCount) + " does not fit the file");
    // Must come before the resize, which relies on the count having passed.
    if (!r.Ok()) break;
    p.ops.resize(opCount);
    for (DrawOp& op : p.ops) {
      ReadOp(r, op);
      if (!r.Ok()) break;
    }
    if (!r.Ok()) break;
  }
  if (r.Ok() && r.Left() != 0) r.Fail("unexpected bytes after the last page");
  if (!r.Ok()) return fail(r.Error());
  // Reached only when everything was read, so any failure above leaves the old pages in place.
  // Page references and text hits taken earlier are invalid from here on.
  pages_ = std::move(pages);
  return true;
}

bool Document::SaveToFile(const std::string& path, std::string* error) const {
  const std::string bytes = Serialize();
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      if (error) *error = "cannot write " + temp;
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last buffered bytes, so an error such as a full disk shows up in the
    // test that follows. The file is also closed before it is renamed or removed.
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      if (error) *error = "writing " + temp + " failed";
      return false;
    }
  }
  // The target has not been touched up to this point, so a failure before it leaves the previous
  // file as it was.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    if (error) *error = "cannot replace " + path;
    return false;
  }
  return true;
}

bool Document::LoadFromFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  // The extra parentheses keep this from being parsed as a function declaration. An empty file
  // gives empty bytes, which Deserialize refuses as not a print document.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Deserialize(bytes, error);
}

}  // namespace pagemodel
