#include "platform/printer/pdf_writer.h"

#include <hb-subset.h>
#include <hb.h>
#include <zlib.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <algorithm>
#include <charconv>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_map>

#include "platform/printer/font_face.h"
#include "platform/printer/page_painter.h"
#include "platform/printer/qt_font_metrics.h"

namespace printer {

using pagemodel::BrushStyle;
using pagemodel::DrawOp;
using pagemodel::OpKind;
using pagemodel::PenStyle;

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;
// The slant Qt's font engine gives a face without an italic.
constexpr double kObliqueSlant = 0x0366A / 65536.0;

// Level 3 deflates a report's pages to half to two thirds of Qt's PDF in half the time of the
// default level 6, which saves a tenth more.
constexpr int kDeflateLevel = 3;

// Paper sizes in whole points, as printers and Qt give them (A4: 595 x 842).
double PagePoints(double mm) { return std::max(1.0, std::round(mm * kPtPerMm)); }

// Numbers to a thousandth, without the locale and without trailing zeros.
void Num(std::string& out, double v) {
  if (!std::isfinite(v)) v = 0;
  long long t = std::llround(v * 1000);
  if (t < 0) {
    out += '-';
    t = -t;
  }
  char buf[24];
  int n = 0;
  long long whole = t / 1000;
  int frac = static_cast<int>(t % 1000);
  do {
    buf[n++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  while (n > 0) out += buf[--n];
  if (frac != 0) {
    out += '.';
    int digits = 3;
    while (frac % 10 == 0) frac /= 10, --digits;
    char f[3];
    for (int i = digits - 1; i >= 0; --i) f[i] = static_cast<char>('0' + frac % 10), frac /= 10;
    out.append(f, static_cast<std::size_t>(digits));
  }
}

// The millimetre-to-point scale, to the digits a page's width needs.
void Scale(std::string& out, double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 9);
  out.append(buf, r.ptr);
  out += ' ';
}

void Nums(std::string& out, std::initializer_list<double> vs) {
  for (double v : vs) {
    Num(out, v);
    out += ' ';
  }
}

void Int(std::string& out, long long v) { out += std::to_string(v); }

void Hex4(std::string& out, std::uint32_t g) {
  static const char* digits = "0123456789ABCDEF";
  char b[4] = {digits[(g >> 12) & 15], digits[(g >> 8) & 15], digits[(g >> 4) & 15], digits[g & 15]};
  out.append(b, 4);
}

std::string Deflate(const std::string& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
            static_cast<uLong>(data.size()), kDeflateLevel);
  out.resize(size);
  return out;
}

bool Embeddable(const FontFace& face) { return face.HasTrueTypeOutlines() || face.HasCffOutlines(); }

// A font as the writer draws it.
struct TextStyle {
  pagemodel::FontSpec font;
  const FontFace* face = nullptr;
  double ascentRef = 0;  // reference pixels
  double underlinePosRef = 0;
  double underlineWidthRef = 0;
};

// A line Qt shaped: its glyphs by face, positions in reference pixels from the baseline start.
struct ShapedRun {
  const FontFace* face = nullptr;
  std::vector<std::uint32_t> glyphs;
  std::vector<double> x, y;
  std::vector<char32_t> chars;  // per glyph, 0 when unknown
};
struct ShapedKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return a.first != b.first ? a.first < b.first : std::string_view(a.second) < std::string_view(b.second);
  }
};
using ShapedLines = std::map<std::pair<int, std::string>, std::vector<ShapedRun>, ShapedKeyLess>;

struct HatchKey {
  BrushStyle style;
  pagemodel::Colour colour;
  bool operator<(const HatchKey& o) const {
    return std::tie(style, colour.r, colour.g, colour.b) < std::tie(o.style, o.colour.r, o.colour.g, o.colour.b);
  }
};

std::string HatchName(const HatchKey& k) {
  char b[32];
  std::snprintf(b, sizeof b, "H%d_%02X%02X%02X", static_cast<int>(k.style), k.colour.r, k.colour.g, k.colour.b);
  return b;
}

struct PageOut {
  std::string stream;  // deflated
  bool needsShaping = false;
  std::vector<std::pair<const FontFace*, std::vector<std::pair<std::uint32_t, char32_t>>>> glyphs;
  std::set<HatchKey> hatches;
};

// Splits a text into its lines ('\n', a '\r' before it dropped).
template <class F>
void ForEachLine(std::string_view text, F&& f) {
  int index = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line, index++);
    start = end + 1;
  }
}

// Writes one page's content stream. Coordinates are millimetres, y downwards, as recorded.
class PageWriter {
 public:
  PageWriter(const std::vector<TextStyle>& styles, const ShapedLines& shaped) : styles_(styles), shaped_(shaped) {}

  void Write(const pagemodel::Page& page, const std::vector<int>& styleOfOp, PageOut& out) {
    s_.clear();
    out_ = &out;
    out.glyphs.clear();
    out.hatches.clear();
    out.needsShaping = false;
    faceUse_.clear();
    ResetState();
    Scale(s_, kPtPerMm);
    s_ += "0 0 ";
    Scale(s_, -kPtPerMm);
    s_ += "0 ";
    Num(s_, PagePoints(page.setup.heightMm));
    s_ += ' ';
    s_ += "cm 1 j\n";
    std::size_t t = 0;
    for (const DrawOp& op : page.ops) {
      if (op.kind == OpKind::Text) {
        const int style = styleOfOp[t++];
        if (!Text(op, styles_[static_cast<std::size_t>(style)], style)) {
          out.needsShaping = true;
          ClearMarks();
          return;
        }
      } else {
        EndText();
        Shape(op);
      }
    }
    EndText();
    out.stream = Deflate(s_);
    // The page's glyph sets go to the merge; the marks are cleared for the next page.
    ClearMarks();
    for (auto& [face, use] : faceUse_) out.glyphs.emplace_back(face, std::move(use));
  }

 private:
  void ResetState() {
    stroke_ = fill_ = pagemodel::Colour{};
    fillPattern_.clear();
    width_ = -1;
    cap_ = -1;
    dash_.clear();
    dashSet_ = false;
    font_ = nullptr;
    fontSize_ = -1;
    inText_ = false;
    upright_ = false;
  }

  void Colour(pagemodel::Colour c, bool strokeColour) {
    if (strokeColour) {
      if (c == stroke_) return;
      stroke_ = c;
    } else {
      if (c == fill_ && fillPattern_.empty()) return;
      fill_ = c;
      fillPattern_.clear();
    }
    Nums(s_, {c.r / 255.0, c.g / 255.0, c.b / 255.0});
    s_ += strokeColour ? "RG\n" : "rg\n";
  }

  // False when the pen draws nothing.
  bool Pen(const pagemodel::PenSpec& pen) {
    if (pen.style == PenStyle::Null) return false;
    const double width = std::max(pen.widthMm, 0.1);
    Stroke(pen.colour, width, pen.style == PenStyle::Solid ? 1 : 0, DashPatternMm(pen.style, width));
    return true;
  }

  void Stroke(pagemodel::Colour colour, double width, int cap, const std::vector<double>& dash) {
    Colour(colour, true);
    if (width != width_) {
      width_ = width;
      Num(s_, width);
      s_ += " w\n";
    }
    if (cap != cap_) {
      cap_ = cap;
      Int(s_, cap);
      s_ += " J\n";
    }
    if (!dashSet_ || dash != dash_) {
      dashSet_ = true;
      dash_ = dash;
      s_ += '[';
      for (std::size_t i = 0; i < dash.size(); ++i) {
        if (i > 0) s_ += ' ';
        Num(s_, dash[i]);
      }
      s_ += "] 0 d\n";
    }
  }

  // False when the brush fills nothing.
  bool Brush(const pagemodel::BrushSpec& brush) {
    if (brush.style == BrushStyle::Transparent) return false;
    if (brush.style == BrushStyle::Solid) {
      Colour(brush.colour, false);
      return true;
    }
    const HatchKey key{brush.style, brush.colour};
    const std::string name = HatchName(key);
    if (fillPattern_ != name) {
      fillPattern_ = name;
      s_ += "/Pattern cs /" + name + " scn\n";
    }
    out_->hatches.insert(key);
    return true;
  }

  void Paint(bool stroke, bool fill, bool closed, bool evenOdd = false) {
    if (stroke && fill) {
      s_ += evenOdd ? "B*\n" : "B\n";
    } else if (fill) {
      s_ += evenOdd ? "f*\n" : "f\n";
    } else if (stroke) {
      s_ += closed ? "s\n" : "S\n";
    } else {
      s_ += "n\n";
    }
  }

  void MoveTo(double x, double y) {
    Nums(s_, {x, y});
    s_ += "m\n";
  }
  void LineTo(double x, double y) {
    Nums(s_, {x, y});
    s_ += "l\n";
  }

  // An arc of the ellipse in `box` from angle a0 by `span` (radians, counter-clockwise as seen).
  void ArcPath(double cx, double cy, double rx, double ry, double a0, double span, bool moveFirst) {
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / (std::numbers::pi / 2) - 1e-9)));
    const double step = span / segments;
    const double h = 4.0 / 3.0 * std::tan(step / 4);
    auto at = [&](double u, double v) { return std::pair{cx + rx * u, cy - ry * v}; };
    if (moveFirst) {
      auto [x, y] = at(std::cos(a0), std::sin(a0));
      MoveTo(x, y);
    }
    for (int i = 0; i < segments; ++i) {
      const double s = a0 + i * step, e = s + step;
      const double c0 = std::cos(s), s0 = std::sin(s), c1 = std::cos(e), s1 = std::sin(e);
      auto [x1, y1] = at(c0 - h * s0, s0 + h * c0);
      auto [x2, y2] = at(c1 + h * s1, s1 - h * c1);
      auto [x3, y3] = at(c1, s1);
      Nums(s_, {x1, y1, x2, y2, x3, y3});
      s_ += "c\n";
    }
  }

  void Arc(double left, double top, double right, double bottom, const DrawOp& op) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    const bool pieStart = op.startAngle < 0;
    const bool pieEnd = op.endAngle < 0;
    const double s = std::fabs(op.startAngle);
    const double e = std::fabs(op.endAngle);
    double span = e - s;
    const bool stroke = Pen(op.pen);
    if (s == e || std::fabs(span) >= kFullTurn - 1e-9) {
      const bool fill = Brush(op.brush);
      if (!stroke && !fill) return;
      ArcPath(cx, cy, rx, ry, 0, 2 * std::numbers::pi, true);
      s_ += "h ";
      Paint(stroke, fill, true);
      return;
    }
    if (span < 0) span += 2 * std::numbers::pi;
    const bool pie = pieStart && pieEnd;
    const bool fill = pie && Brush(op.brush);
    if (!stroke && !fill) return;
    if (pieStart) {
      MoveTo(cx, cy);
      LineTo(cx + rx * std::cos(s), cy - ry * std::sin(s));
    }
    ArcPath(cx, cy, rx, ry, s, span, !pieStart);
    if (pieEnd) LineTo(cx, cy);
    if (pie) s_ += "h ";
    Paint(stroke, fill, pie);
  }

  void Shape(const DrawOp& op) {
    const auto& p = op.points;
    switch (op.kind) {
      case OpKind::Line:
        if (p.size() >= 2 && Pen(op.pen)) {
          MoveTo(p[0].x, p[0].y);
          LineTo(p[1].x, p[1].y);
          s_ += "S\n";
        }
        break;
      case OpKind::Rectangle:
        if (p.size() >= 2) {
          const bool stroke = Pen(op.pen);
          const bool fill = Brush(op.brush);
          if (!stroke && !fill) break;
          const double x = std::min(p[0].x, p[1].x), y = std::min(p[0].y, p[1].y);
          Nums(s_, {x, y, std::fabs(p[1].x - p[0].x), std::fabs(p[1].y - p[0].y)});
          s_ += "re ";
          Paint(stroke, fill, true);
        }
        break;
      case OpKind::Circle:
        if (!p.empty()) Arc(p[0].x - op.radius, p[0].y - op.radius, p[0].x + op.radius, p[0].y + op.radius, op);
        break;
      case OpKind::Ellipse:
        if (p.size() >= 2) {
          Arc(std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x), std::max(p[0].y, p[1].y),
              op);
        }
        break;
      case OpKind::Polygon:
      case OpKind::Polyline: {
        if (p.empty()) break;
        const bool closed = op.kind == OpKind::Polygon;
        const bool stroke = Pen(op.pen);
        const bool fill = closed && Brush(op.brush);
        if (!stroke && !fill) break;
        MoveTo(p[0].x, p[0].y);
        for (std::size_t i = 1; i < p.size(); ++i) LineTo(p[i].x, p[i].y);
        if (closed) s_ += "h ";
        Paint(stroke, fill, closed, true);
        break;
      }
      case OpKind::Text: break;
    }
  }

  void UseFont(const FontFace* face, double sizeMm) {
    if (face == font_ && sizeMm == fontSize_) return;
    font_ = face;
    fontSize_ = sizeMm;
    s_ += '/';
    s_ += face->PostScriptName();
    s_ += ' ';
    Num(s_, sizeMm);
    s_ += " Tf\n";
  }

  void ClearMarks() {
    for (const auto& [face, use] : faceUse_) {
      std::vector<bool>& seen = seen_[face];
      for (const auto& u : use) seen[u.first] = false;
    }
  }

  // The glyphs a page draws in a face, each once with the character it first stood for.
  class FaceUse {
   public:
    FaceUse(std::vector<std::pair<std::uint32_t, char32_t>>& list, std::vector<bool>& seen) : list_(list), seen_(seen) {}
    void Add(std::uint32_t glyph, char32_t ch) {
      if (glyph >= seen_.size() || seen_[glyph]) return;
      seen_[glyph] = true;
      list_.emplace_back(glyph, ch);
    }

   private:
    std::vector<std::pair<std::uint32_t, char32_t>>& list_;
    std::vector<bool>& seen_;
  };
  FaceUse Use(const FontFace* face) {
    std::vector<bool>& seen = seen_[face];
    if (seen.empty()) seen.resize(static_cast<std::size_t>(face->GlyphCount()) + 1);
    for (auto& [f, use] : faceUse_) {
      if (f == face) return FaceUse(use, seen);
    }
    faceUse_.emplace_back(face, std::vector<std::pair<std::uint32_t, char32_t>>{});
    return FaceUse(faceUse_.back().second, seen);
  }

  // Moves to the line whose origin is at frame point (fx, fy) in millimetres: upright texts by
  // Td from the line before (within one text object), others by a text matrix.
  void LineOrigin(double fx, double fy) {
    const double x = ox_ + fx * cos_ + fy * sin_;
    const double y = oy_ - fx * sin_ + fy * cos_;
    const long long mx = std::llround(x * 1000), my = std::llround(y * 1000);
    if (cos_ == 1 && sin_ == 0 && slant_ == 0) {
      if (upright_) {
        // Text space runs y upwards under the page's downward millimetres.
        Num(s_, (mx - lineX_) / 1000.0);
        s_ += ' ';
        Num(s_, (lineY_ - my) / 1000.0);
        s_ += " Td\n";
      } else {
        s_ += "1 0 0 -1 ";
        Num(s_, mx / 1000.0);
        s_ += ' ';
        Num(s_, my / 1000.0);
        s_ += " Tm\n";
      }
      upright_ = true;
      lineX_ = mx;
      lineY_ = my;
      return;
    }
    const double a = cos_, b = -sin_, c = -sin_, d = -cos_;
    Nums(s_, {a, b, c + slant_ * a, d + slant_ * b, x, y});
    s_ += "Tm\n";
    upright_ = false;
  }

  // Two-byte glyph ids as a literal string, escaped where the syntax needs it.
  void GlyphBytes(std::uint32_t g) {
    for (const unsigned char b : {static_cast<unsigned char>(g >> 8), static_cast<unsigned char>(g & 0xff)}) {
      switch (b) {
        case '(': s_ += "\\("; break;
        case ')': s_ += "\\)"; break;
        case '\\': s_ += "\\\\"; break;
        case '\r': s_ += "\\r"; break;
        case '\n': s_ += "\\n"; break;
        default: s_ += static_cast<char>(b); break;
      }
    }
  }

  // Glyphs of one face along a baseline: a TJ array whose corrections keep each glyph where it
  // was placed (positions in reference pixels).
  template <class At>
  void Glyphs(const FontFace* face, std::size_t n, At&& at, double startX, double y) {
    LineOrigin(startX * mmPerRef_, y * mmPerRef_);
    s_ += "[(";
    const double unitsToRef = static_cast<double>(kReferencePixelSize) / face->UnitsPerEm();
    double pen = startX;
    for (std::size_t i = 0; i < n; ++i) {
      const auto [glyph, x] = at(i);
      const double diff = x - pen;
      if (std::fabs(diff) > 0.1) {
        // Thousandths of an em, positive to the left.
        s_ += ')';
        Num(s_, -diff * 1000.0 / kReferencePixelSize);
        s_ += '(';
        pen = x;
      }
      GlyphBytes(glyph);
      pen += face->Advance(glyph) * unitsToRef;
    }
    s_ += ")]TJ\n";
  }

  // False when a line needs Qt's shaping and it has not been done.
  bool Text(const DrawOp& op, const TextStyle& style, int styleIndex) {
    if (op.points.empty() || op.text.empty()) return true;
    const double sizeMm = op.font.sizePt * pagemodel::kMmPerPoint;
    if (!(sizeMm > 0)) return true;
    mmPerRef_ = sizeMm / kReferencePixelSize;
    ox_ = op.points[0].x;
    oy_ = op.points[0].y;
    const double angle = op.angleTenths / 10.0 * std::numbers::pi / 180.0;
    cos_ = op.angleTenths == 0 ? 1 : std::cos(angle);
    sin_ = op.angleTenths == 0 ? 0 : std::sin(angle);
    slant_ = style.font.italic ? kObliqueSlant : 0;
    bool ok = true;
    const int passes = style.font.bold ? 2 : 1;
    ForEachLine(op.text, [&](std::string_view line, int index) {
      if (!ok || line.empty()) return;
      const double baseline = style.ascentRef + index * kReferencePixelSize;
      double width = 0;
      bool visible = false;
      if (Embeddable(*style.face) && PlaceLine(*style.face, kReferencePixelSize, line, placed_)) {
        FaceUse use = Use(style.face);
        for (const PlacedGlyph& g : placed_) {
          if (g.ch == U' ') continue;
          use.Add(g.glyph, g.ch);
          visible = true;
        }
        const PlacedGlyph& last = placed_.back();
        width = last.x64 / 64.0 + style.face->Advance(last.glyph) * double(kReferencePixelSize) / style.face->UnitsPerEm();
        if (visible) {
          // Spaces draw nothing and are left out, as Qt's PDF left them: text extraction finds
          // the words by the gaps, and tables pad their cells with spaces.
          glyphs_.clear();
          for (const PlacedGlyph& g : placed_) {
            if (g.ch != U' ') glyphs_.emplace_back(g.glyph, g.x64 / 64.0);
          }
          Begin(op);
          UseFont(style.face, sizeMm);
          for (int pass = 0; pass < passes; ++pass) {
            const double shift = pass * kReferencePixelSize * 0.04;
            Glyphs(style.face, glyphs_.size(), [&](std::size_t i) { return std::pair{glyphs_[i].first, glyphs_[i].second + shift}; },
                   glyphs_[0].second + shift, baseline);
          }
        }
      } else {
        auto it = shaped_.find(std::pair<int, std::string_view>{styleIndex, line});
        if (it == shaped_.end()) {
          ok = false;
          return;
        }
        for (const ShapedRun& run : it->second) {
          // A face without outlines to embed (a Type 1 font Qt fell back to) is left out.
          if (run.glyphs.empty() || run.face == nullptr || !Embeddable(*run.face)) continue;
          FaceUse use = Use(run.face);
          for (std::size_t i = 0; i < run.glyphs.size(); ++i) use.Add(run.glyphs[i], run.chars[i]);
          width = std::max(width, run.x.back() + run.face->Advance(run.glyphs.back()) * double(kReferencePixelSize) /
                                                     run.face->UnitsPerEm());
          Begin(op);
          UseFont(run.face, sizeMm);
          for (int pass = 0; pass < passes; ++pass) {
            const double shift = pass * kReferencePixelSize * 0.04;
            // Glyphs off the baseline (marks) start a new array.
            for (std::size_t from = 0; from < run.glyphs.size();) {
              std::size_t to = from + 1;
              while (to < run.glyphs.size() && run.y[to] == run.y[from]) ++to;
              Glyphs(run.face, to - from,
                     [&](std::size_t i) { return std::pair{run.glyphs[from + i], run.x[from + i] + shift}; },
                     run.x[from] + shift, baseline + run.y[from]);
              from = to;
            }
          }
        }
      }
      if (style.font.underline && width > 0) underlines_.push_back({baseline, width});
    });
    if (!ok) return false;
    if (!underlines_.empty()) EndText();
    for (const auto& [baseline, width] : underlines_) {
      Stroke(op.textColour, style.underlineWidthRef * mmPerRef_, 0, {});
      for (int pass = 0; pass < passes; ++pass) {
        const double shift = pass * kReferencePixelSize * 0.04;
        const double fy = (baseline + style.underlinePosRef) * mmPerRef_;
        const double x0 = shift * mmPerRef_, x1 = (shift + width) * mmPerRef_;
        MoveTo(ox_ + x0 * cos_ + fy * sin_, oy_ - x0 * sin_ + fy * cos_);
        LineTo(ox_ + x1 * cos_ + fy * sin_, oy_ - x1 * sin_ + fy * cos_);
        s_ += "S\n";
      }
    }
    underlines_.clear();
    return true;
  }

  // Texts that follow each other share one text object.
  void Begin(const DrawOp& op) {
    Colour(op.textColour, false);
    if (inText_) return;
    inText_ = true;
    upright_ = false;
    s_ += "BT\n";
  }
  void EndText() {
    if (!inText_) return;
    inText_ = false;
    s_ += "ET\n";
  }

  const std::vector<TextStyle>& styles_;
  const ShapedLines& shaped_;
  PageOut* out_ = nullptr;
  std::string s_;
  std::vector<PlacedGlyph> placed_;
  std::vector<std::pair<std::uint32_t, double>> glyphs_;
  std::vector<std::pair<const FontFace*, std::vector<std::pair<std::uint32_t, char32_t>>>> faceUse_;
  std::unordered_map<const FontFace*, std::vector<bool>> seen_;
  std::vector<std::pair<double, double>> underlines_;
  pagemodel::Colour stroke_, fill_;
  std::string fillPattern_;
  double width_ = -1;
  int cap_ = -1;
  std::vector<double> dash_;
  bool dashSet_ = false;
  const FontFace* font_ = nullptr;
  double fontSize_ = -1;
  double mmPerRef_ = 1, ox_ = 0, oy_ = 0, cos_ = 1, sin_ = 0, slant_ = 0;
  bool inText_ = false;
  bool upright_ = false;  // the line matrix is upright, at (lineX_, lineY_) thousandths of a mm
  long long lineX_ = 0, lineY_ = 0;
};

// Runs job(i) for i in [0, n) on up to `threads` threads.
template <class Job>
void Parallel(int n, int threads, Job&& job) {
  threads = std::max(1, std::min(threads, n));
  if (threads == 1) {
    for (int i = 0; i < n; ++i) job(i, 0);
    return;
  }
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (int i; (i = next.fetch_add(1)) < n;) job(i, t);
    });
  }
  for (std::thread& th : pool) th.join();
}

// One embedded face: its glyphs and the character each first stood for.
struct FaceOut {
  const FontFace* face = nullptr;
  std::vector<char32_t> chars;  // by glyph id; 0 = unused
  std::string file;             // the deflated subset
  std::size_t fileLength = 0;
  std::string tag;
};

void SubsetFace(FaceOut& f) {
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  hb_set_t* glyphs = hb_subset_input_glyph_set(input);
  hb_set_add(glyphs, 0);
  std::uint32_t hash = 2166136261u;
  for (std::size_t g = 0; g < f.chars.size(); ++g) {
    if (f.chars[g] == 0) continue;
    hb_set_add(glyphs, static_cast<hb_codepoint_t>(g));
    hash = (hash ^ static_cast<std::uint32_t>(g)) * 16777619u;
  }
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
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
  f.fileLength = data.size();
  f.file = Deflate(data);
  for (int i = 0; i < 6; ++i) {
    f.tag += static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
}

std::string Utf16Hex(const std::u32string& text) {
  std::string out = "<FEFF";
  for (char32_t c : text) {
    if (c >= 0x10000) {
      c -= 0x10000;
      Hex4(out, 0xd800 + (c >> 10));
      Hex4(out, 0xdc00 + (c & 0x3ff));
    } else {
      Hex4(out, c);
    }
  }
  return out + ">";
}

std::string PdfTextString(const std::string& utf8) {
  return Utf16Hex(QString::fromStdString(utf8).toStdU32String());
}

std::string ToUnicodeCMap(const FaceOut& f) {
  std::string s =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) /Ordering "
      "(UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> "
      "<FFFF>\nendcodespacerange\n";
  std::vector<std::pair<std::uint32_t, char32_t>> map;
  for (std::size_t g = 0; g < f.chars.size(); ++g) {
    if (f.chars[g] != 0) map.emplace_back(static_cast<std::uint32_t>(g), f.chars[g]);
  }
  for (std::size_t i = 0; i < map.size(); i += 100) {
    const std::size_t n = std::min<std::size_t>(100, map.size() - i);
    Int(s, static_cast<long long>(n));
    s += " beginbfchar\n";
    for (std::size_t k = i; k < i + n; ++k) {
      s += '<';
      Hex4(s, map[k].first);
      s += "> ";
      std::string u = Utf16Hex(std::u32string(1, map[k].second));
      s += '<';
      s += u.substr(5);  // without the byte-order mark
      s += '\n';
    }
    s += "endbfchar\n";
  }
  s += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return s;
}

class PdfFile {
 public:
  void Begin() { out_ = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"; }
  void Object(int number, const std::string& body) {
    Mark(number);
    out_ += body;
    out_ += "\nendobj\n";
  }
  void Stream(int number, std::string dict, const std::string& data) {
    Mark(number);
    out_ += "<< ";
    out_ += dict;
    out_ += " /Length ";
    Int(out_, static_cast<long long>(data.size()));
    out_ += " >>\nstream\n";
    out_ += data;
    out_ += "\nendstream\nendobj\n";
  }
  std::string Finish(int infoNumber) {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    char line[24];
    for (std::size_t off : offsets_) {
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
      out_ += line;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R";
    if (infoNumber > 0) out_ += " /Info " + std::to_string(infoNumber) + " 0 R";
    out_ += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  void Mark(int number) {
    if (offsets_.size() < static_cast<std::size_t>(number)) offsets_.resize(static_cast<std::size_t>(number));
    offsets_[static_cast<std::size_t>(number - 1)] = out_.size();
    out_ += std::to_string(number) + " 0 obj\n";
  }
  std::string out_;
  std::vector<std::size_t> offsets_;
};

std::string Ref(int n) { return std::to_string(n) + " 0 R"; }

std::string HatchContent(BrushStyle style, pagemodel::Colour c) {
  std::string s;
  Nums(s, {c.r / 255.0, c.g / 255.0, c.b / 255.0});
  // One device pixel of an 8-pixel cell, as Qt's hatch patterns are: across a diagonal line
  // that is 1/8 of the cell's diagonal.
  const bool diagonal = style == BrushStyle::UpwardDiagonal || style == BrushStyle::DownwardDiagonal ||
                        style == BrushStyle::DiagonalCross;
  s += diagonal ? "RG 0.088 w 0 J\n" : "RG 0.125 w 0 J\n";
  auto line = [&](double x0, double y0, double x1, double y1) {
    Nums(s, {x0, y0});
    s += "m ";
    Nums(s, {x1, y1});
    s += "l S\n";
  };
  const bool hor = style == BrushStyle::HorizontalLine || style == BrushStyle::Cross;
  const bool ver = style == BrushStyle::VerticalLine || style == BrushStyle::Cross;
  // In the page's y-downwards millimetres: "/" rises to the right as seen.
  const bool up = style == BrushStyle::UpwardDiagonal || style == BrushStyle::DiagonalCross;
  const bool down = style == BrushStyle::DownwardDiagonal || style == BrushStyle::DiagonalCross;
  if (hor) line(0, 0.5, 1, 0.5);
  if (ver) line(0.5, 0, 0.5, 1);
  for (double k : {-1.0, 0.0, 1.0}) {
    if (up) line(k - 0.5, 1.5, k + 1.5, -0.5);
    if (down) line(k - 0.5, -0.5, k + 1.5, 1.5);
  }
  return s;
}

}  // namespace

std::string WritePdf(const pagemodel::Document& doc, const PdfOptions& options) {
  EnsureGuiApplication();
  pagemodel::Document blank;
  const pagemodel::Document* d = &doc;
  if (doc.Empty()) {
    blank.AddPage(pagemodel::PageSetup{});
    d = &blank;
  }
  const int pageCount = d->PageCount();
  // The faces, on this thread: Qt's fonts are not to be touched from others.
  std::vector<TextStyle> styles;
  std::map<std::tuple<std::string, bool, bool, bool>, int> styleIndex;
  std::vector<std::vector<int>> styleOfOp(static_cast<std::size_t>(pageCount));
  for (int p = 0; p < pageCount; ++p) {
    const pagemodel::FontSpec* last = nullptr;
    int lastIndex = -1;
    for (const DrawOp& op : d->GetPage(p).ops) {
      if (op.kind != OpKind::Text) continue;
      const pagemodel::FontSpec& f = op.font;
      if (last == nullptr || last->name != f.name || last->bold != f.bold || last->italic != f.italic ||
          last->underline != f.underline) {
        auto [it, added] = styleIndex.emplace(std::tuple{f.name, f.bold, f.italic, f.underline}, 0);
        if (added) {
          it->second = static_cast<int>(styles.size());
          TextStyle s;
          s.font = f;
          s.face = &ReferenceFace(f);
          const QFontMetricsF fm(ReferenceFont(f));
          s.ascentRef = fm.ascent();
          s.underlinePosRef = fm.underlinePos();
          s.underlineWidthRef = fm.lineWidth();
          styles.push_back(s);
        }
        last = &f;
        lastIndex = it->second;
      }
      styleOfOp[static_cast<std::size_t>(p)].push_back(lastIndex);
    }
  }
  const int threads =
      options.threads > 0 ? options.threads : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  ShapedLines shaped;
  std::vector<PageOut> pages(static_cast<std::size_t>(pageCount));
  std::vector<std::unique_ptr<PageWriter>> writers;
  for (int t = 0; t < threads; ++t) writers.push_back(std::make_unique<PageWriter>(styles, shaped));
  auto writePage = [&](int p, int t) {
    writers[static_cast<std::size_t>(t)]->Write(d->GetPage(p), styleOfOp[static_cast<std::size_t>(p)],
                                                pages[static_cast<std::size_t>(p)]);
  };
  Parallel(pageCount, threads, writePage);
  // Lines a face lacks a character of: shaped here by Qt, then their pages written again.
  std::vector<int> again;
  std::vector<PlacedGlyph> placed;
  for (int p = 0; p < pageCount; ++p) {
    if (!pages[static_cast<std::size_t>(p)].needsShaping) continue;
    again.push_back(p);
    std::size_t t = 0;
    for (const DrawOp& op : d->GetPage(p).ops) {
      if (op.kind != OpKind::Text) continue;
      const int si = styleOfOp[static_cast<std::size_t>(p)][t++];
      const TextStyle& style = styles[static_cast<std::size_t>(si)];
      ForEachLine(op.text, [&](std::string_view line, int) {
        if (line.empty() || (Embeddable(*style.face) && PlaceLine(*style.face, kReferencePixelSize, line, placed))) {
          return;
        }
        auto key = std::pair<int, std::string>{si, std::string(line)};
        if (shaped.count(key) != 0) return;
        std::vector<ShapedRun> runs;
        const std::u32string chars = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toStdU32String();
        for (const QGlyphRun& r : QtShapedLine(style.font, line)) {
          ShapedRun run;
          run.face = &FaceOf(r.rawFont());
          const QList<quint32> g = r.glyphIndexes();
          const QList<QPointF> pos = r.positions();
          for (qsizetype i = 0; i < std::min(g.size(), pos.size()); ++i) {
            char32_t ch = 0;
            for (char32_t c : chars) {
              if (run.face->Glyph(c) == g[i]) {
                ch = c;
                break;
              }
            }
            if (ch == U' ') continue;  // as on the placed lines
            run.glyphs.push_back(g[i]);
            run.x.push_back(pos[i].x());
            run.y.push_back(pos[i].y());
            run.chars.push_back(ch);
          }
          if (!run.glyphs.empty()) runs.push_back(std::move(run));
        }
        shaped.emplace(std::move(key), std::move(runs));
      });
    }
  }
  Parallel(static_cast<int>(again.size()), threads, [&](int i, int t) { writePage(again[static_cast<std::size_t>(i)], t); });

  // Faces in the order the pages first use them; each glyph keeps the first character it drew.
  std::vector<FaceOut> faces;
  std::set<HatchKey> hatches;
  for (PageOut& page : pages) {
    for (auto& [face, use] : page.glyphs) {
      auto it = std::find_if(faces.begin(), faces.end(), [&](const FaceOut& f) { return f.face == face; });
      if (it == faces.end()) {
        faces.push_back(FaceOut{face, std::vector<char32_t>(static_cast<std::size_t>(face->GlyphCount()), 0), {}, 0, {}});
        it = faces.end() - 1;
      }
      for (const auto& [g, ch] : use) {
        if (g < it->chars.size() && it->chars[g] == 0) it->chars[g] = ch == 0 ? 0xfffd : ch;
      }
    }
    hatches.insert(page.hatches.begin(), page.hatches.end());
  }
  Parallel(static_cast<int>(faces.size()), threads, [&](int i, int) { SubsetFace(faces[static_cast<std::size_t>(i)]); });

  // Objects: catalogue, page tree, information, resources, then each page and its content, then
  // the fonts and the hatch patterns.
  const int firstPage = 5;
  const int firstFont = firstPage + 2 * pageCount;
  const int firstHatch = firstFont + 5 * static_cast<int>(faces.size());
  PdfFile pdf;
  pdf.Begin();
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  std::string kids;
  for (int p = 0; p < pageCount; ++p) kids += (p > 0 ? " " : "") + Ref(firstPage + 2 * p);
  pdf.Object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>");
  std::string info = "<< /Creator (tarvo)";
  if (!options.title.empty()) info += " /Title " + PdfTextString(options.title);
  if (!options.creationDate.empty()) info += " /CreationDate (" + options.creationDate + ")";
  pdf.Object(3, info + " >>");
  std::string res = "<< /Font <<";
  for (std::size_t i = 0; i < faces.size(); ++i) {
    res += " /" + faces[i].face->PostScriptName() + " " + Ref(firstFont + 5 * static_cast<int>(i));
  }
  res += " >>";
  if (!hatches.empty()) {
    res += " /Pattern <<";
    int n = firstHatch;
    for (const HatchKey& h : hatches) res += " /" + HatchName(h) + " " + Ref(n++);
    res += " >>";
  }
  pdf.Object(4, res + " >>");
  for (int p = 0; p < pageCount; ++p) {
    const pagemodel::PageSetup& s = d->GetPage(p).setup;
    std::string box;
    Nums(box, {0, 0, PagePoints(s.widthMm)});
    Num(box, PagePoints(s.heightMm));
    pdf.Object(firstPage + 2 * p, "<< /Type /Page /Parent 2 0 R /MediaBox [" + box + "] /Resources 4 0 R /Contents " +
                                      Ref(firstPage + 2 * p + 1) + " >>");
    pdf.Stream(firstPage + 2 * p + 1, "/Filter /FlateDecode", pages[static_cast<std::size_t>(p)].stream);
    pages[static_cast<std::size_t>(p)].stream.clear();
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const FaceOut& f = faces[i];
    const FontFace& face = *f.face;
    const int n = firstFont + 5 * static_cast<int>(i);
    const std::string name = f.tag + "+" + face.PostScriptName();
    const bool cff = !face.HasTrueTypeOutlines();
    pdf.Object(n, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
                      Ref(n + 1) + "] /ToUnicode " + Ref(n + 4) + " >>");
    const double em = 1000.0 / face.UnitsPerEm();
    std::string widths;
    for (std::size_t g = 0; g < f.chars.size();) {
      if (f.chars[g] == 0) {
        ++g;
        continue;
      }
      Int(widths, static_cast<long long>(g));
      widths += " [";
      for (bool first = true; g < f.chars.size() && f.chars[g] != 0; ++g, first = false) {
        if (!first) widths += ' ';
        Num(widths, face.Advance(static_cast<std::uint32_t>(g)) * em);
      }
      widths += "] ";
    }
    pdf.Object(n + 1, std::string("<< /Type /Font /Subtype /") + (cff ? "CIDFontType0" : "CIDFontType2") +
                          " /BaseFont /" + name +
                          " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                          Ref(n + 2) + " /W [" + widths + "]" + (cff ? "" : " /CIDToGIDMap /Identity") + " >>");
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
  }
  int n = firstHatch;
  for (const HatchKey& h : hatches) {
    const double k = kPtPerMm;
    std::string dict = "/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1 "
                       "/Resources << >> /Matrix [";
    Scale(dict, k);
    dict += "0 0 ";
    Scale(dict, -k);
    dict += "0 0";
    dict += "]";
    pdf.Stream(n++, dict, HatchContent(h.style, h.colour));
  }
  return pdf.Finish(3);
}

}  // namespace printer
