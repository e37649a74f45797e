#include "platform/printer/pdf_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/printer/page_painter.h"
#include "platform/printer/pdf_geometry.h"
#include "platform/printer/pdf_syntax.h"
#include "platform/printer/qt_font_metrics.h"

namespace printer::pdf {

using pagemodel::BrushStyle;
using pagemodel::DrawOp;
using pagemodel::OpKind;
using pagemodel::PenStyle;
using pagemodel::Point;

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;
// The slant Qt's font engine gives a face without an italic.
constexpr double kObliqueSlant = 0x0366A / 65536.0;
// Texts from a thousandth of a millimetre to ten metres high; a text outside that prints nothing.
constexpr double kMinTextMm = 0.001, kMaxTextMm = 10000;
// A run of glyphs starts within twice the reach of shapes (a line of text runs on to the right
// of its start); one that starts farther out prints nothing.
constexpr double kTextReachMm = 2 * kReachMm;
// A CID is two bytes.
constexpr std::size_t kCids = 0x10000;

bool Finite(const DrawOp& op) {
  for (const Point& p : op.points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  }
  return std::isfinite(op.radius) && std::isfinite(op.startAngle) && std::isfinite(op.endAngle) &&
         std::isfinite(op.angleTenths);
}

bool AllInReach(std::span<const Point> points) {
  return std::all_of(points.begin(), points.end(), [](Point p) { return InReach(p); });
}

}  // namespace

std::string HatchName(const HatchKey& k) {
  char b[32];
  std::snprintf(b, sizeof b, "H%d_%02X%02X%02X", static_cast<int>(k.style), k.colour.r, k.colour.g, k.colour.b);
  return b;
}

bool Embeddable(const FontFace& face) { return face.HasTrueTypeOutlines() || face.HasCffOutlines(); }

double PagePoints(double mm) {
  const double pt = std::round(mm * kPtPerMm);
  return pt >= 3 ? std::min(pt, 14400.0) : 3;
}

void PageWriter::Write(const pagemodel::Page& page, const std::vector<int>& styleOfOp, PageOut& out) {
  s_.clear();
  out_ = &out;
  out.cids.clear();
  out.hatches.clear();
  out.needsShaping = false;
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
  // The page's CIDs go to the merge; the marks are cleared for the next page.
  ClearMarks();
}

void PageWriter::ResetState() {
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
  underlines_.clear();
  usedFace_ = nullptr;
  usedCids_ = nullptr;
}

void PageWriter::Colour(pagemodel::Colour c, bool strokeColour) {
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
bool PageWriter::Pen(const pagemodel::PenSpec& pen) {
  if (pen.style == PenStyle::Null) return false;
  const double width = pen.widthMm >= 0.1 ? std::min(pen.widthMm, kMaxPenMm) : 0.1;
  Stroke(pen.colour, width, pen.style == PenStyle::Solid ? 1 : 0, DashPatternMm(pen.style, width));
  return true;
}

void PageWriter::Stroke(pagemodel::Colour colour, double width, int cap, const std::vector<double>& dash) {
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
bool PageWriter::Brush(const pagemodel::BrushSpec& brush) {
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

void PageWriter::Paint(bool stroke, bool fill, bool closed, bool evenOdd) {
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

void PageWriter::MoveTo(double x, double y) {
  Nums(s_, {x, y});
  s_ += "m\n";
}
void PageWriter::LineTo(double x, double y) {
  Nums(s_, {x, y});
  s_ += "l\n";
}

void PageWriter::Path(std::span<const Point> points, bool closed) {
  MoveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
  if (closed) s_ += "h ";
}

// An open path stroked, cut to the reach.
void PageWriter::Lines(std::span<const Point> points) {
  if (AllInReach(points)) {
    Path(points, false);
    s_ += "S\n";
    return;
  }
  const std::vector<std::vector<Point>> parts = ClipPolyline(points);
  for (const std::vector<Point>& part : parts) Path(part, false);
  if (!parts.empty()) s_ += "S\n";
}

// An arc of the ellipse in `box` from angle a0 by `span` (radians, counter-clockwise as seen).
void PageWriter::ArcPath(double cx, double cy, double rx, double ry, double a0, double span, bool moveFirst) {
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

void PageWriter::Arc(double left, double top, double right, double bottom, const DrawOp& op) {
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double rx = (right - left) / 2, ry = (bottom - top) / 2;
  const auto [pieStart, pieEnd, full, s, span] = ReadArcAngles(op);
  const bool pie = pieStart && pieEnd;
  // An ellipse beyond the reach: what of it passes the reach, as straight pieces.
  if (std::fabs(cx) + 1.15 * std::fabs(rx) > kReachMm || std::fabs(cy) + 1.15 * std::fabs(ry) > kReachMm) {
    if (std::fabs(cx) - std::fabs(rx) > kReachMm || std::fabs(cy) - std::fabs(ry) > kReachMm) return;
    const Point centre{cx, cy};
    std::vector<Point> points;
    if (full) {
      FlattenArc(centre, rx, ry, 0, 2 * std::numbers::pi, true, points);
    } else {
      if (pieStart) points.push_back(centre);
      FlattenArc(centre, rx, ry, s, span, true, points);
      if (pieEnd) points.push_back(centre);
    }
    const bool closed = full || pie;
    if (closed) {
      points = ClipPolygon(points);
      if (points.empty()) return;
      const bool stroke = Pen(op.pen);
      const bool fill = Brush(op.brush);
      if (!stroke && !fill) return;
      Path(points, true);
      Paint(stroke, fill, true);
    } else if (Pen(op.pen)) {
      Lines(points);
    }
    return;
  }
  const bool stroke = Pen(op.pen);
  if (full) {
    const bool fill = Brush(op.brush);
    if (!stroke && !fill) return;
    ArcPath(cx, cy, rx, ry, 0, 2 * std::numbers::pi, true);
    s_ += "h ";
    Paint(stroke, fill, true);
    return;
  }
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

void PageWriter::Shape(const DrawOp& op) {
  // What cannot be placed is not drawn (the print target refuses such a figure).
  if (!Finite(op)) return;
  const auto& p = op.points;
  switch (op.kind) {
    case OpKind::Line:
      if (p.size() >= 2 && Pen(op.pen)) Lines(std::span<const Point>(p.data(), 2));
      break;
    case OpKind::Rectangle:
      if (p.size() >= 2) {
        const double x0 = std::max(std::min(p[0].x, p[1].x), -kReachMm);
        const double x1 = std::min(std::max(p[0].x, p[1].x), kReachMm);
        const double y0 = std::max(std::min(p[0].y, p[1].y), -kReachMm);
        const double y1 = std::min(std::max(p[0].y, p[1].y), kReachMm);
        if (x0 > x1 || y0 > y1) break;
        const bool stroke = Pen(op.pen);
        const bool fill = Brush(op.brush);
        if (!stroke && !fill) break;
        Nums(s_, {x0, y0, x1 - x0, y1 - y0});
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
      const bool inReach = AllInReach(p);
      std::vector<Point> cut;
      if (closed && !inReach) {
        cut = ClipPolygon(p);
        if (cut.empty()) break;
      }
      const bool stroke = Pen(op.pen);
      const bool fill = closed && Brush(op.brush);
      if (!stroke && !fill) break;
      if (!closed && !inReach) {
        Lines(p);
        break;
      }
      Path(inReach ? p : cut, closed);
      Paint(stroke, fill, closed, true);
      break;
    }
    case OpKind::Text: break;
  }
}

void PageWriter::UseFont(const FontFace* face, double sizeMm) {
  if (face == font_ && sizeMm == fontSize_) return;
  font_ = face;
  fontSize_ = sizeMm;
  s_ += '/';
  s_ += face->PostScriptName();
  s_ += ' ';
  Num(s_, sizeMm);
  s_ += " Tf\n";
}

// Marks a CID drawn in a face: each goes once to the page's list.
void PageWriter::Use(const FontFace* face, std::uint32_t cid) {
  // Runs of glyphs keep to one face: its marks and list are looked up once per change of face.
  if (face != usedFace_) {
    usedFace_ = face;
    usedSeen_ = &seen_[face];
    if (usedSeen_->empty()) usedSeen_->resize(kCids);
    usedCids_ = nullptr;
  }
  std::vector<bool>& seen = *usedSeen_;
  if (seen[cid]) return;
  seen[cid] = true;
  if (usedCids_ == nullptr) {
    for (auto& [f, cids] : out_->cids) {
      if (f == face) {
        usedCids_ = &cids;
        break;
      }
    }
    if (usedCids_ == nullptr) usedCids_ = &out_->cids.emplace_back(face, std::vector<std::uint32_t>{}).second;
  }
  usedCids_->push_back(cid);
}

void PageWriter::ClearMarks() {
  for (const auto& [face, cids] : out_->cids) {
    std::vector<bool>& seen = seen_[face];
    for (std::uint32_t cid : cids) seen[cid] = false;
  }
  usedFace_ = nullptr;
  usedCids_ = nullptr;
}

// Starts glyphs of `face` at frame point (fx, fy) in millimetres: the text object begun and the
// face selected when they are not, then upright texts moved by Td from the line before (within
// one text object), others by a text matrix. False, with nothing written, when the point is
// beyond the reach of texts (nothing is drawn from it): a face is selected only for glyphs drawn
// in it, so that every face a page selects is one of its resources.
bool PageWriter::LineOrigin(const FontFace* face, double fx, double fy) {
  const double x = ox_ + fx * cos_ + fy * sin_;
  const double y = oy_ - fx * sin_ + fy * cos_;
  if (!(std::fabs(x) <= kTextReachMm && std::fabs(y) <= kTextReachMm)) return false;
  Begin();
  UseFont(face, sizeMm_);
  const long long mx = RoundHalfAway(x * 1000), my = RoundHalfAway(y * 1000);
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
    return true;
  }
  const double a = cos_, b = -sin_, c = -sin_, d = -cos_;
  Nums(s_, {a, b, c + slant_ * a, d + slant_ * b, x, y});
  s_ += "Tm\n";
  upright_ = false;
  return true;
}

// Two-byte CIDs as a literal string, escaped where the syntax needs it.
void PageWriter::GlyphBytes(std::uint32_t cid) {
  auto plain = [](unsigned char b) { return b != '(' && b != ')' && b != '\\' && b != '\r' && b != '\n'; };
  const char two[2] = {static_cast<char>(cid >> 8), static_cast<char>(cid & 0xff)};
  if (plain(static_cast<unsigned char>(two[0])) && plain(static_cast<unsigned char>(two[1]))) {
    s_.append(two, 2);
    return;
  }
  for (const unsigned char b : {static_cast<unsigned char>(cid >> 8), static_cast<unsigned char>(cid & 0xff)}) {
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

// Glyphs of one face along a baseline: a TJ array whose corrections keep each glyph where it was
// placed (positions in reference pixels, moved by `shift`). The copy that thickens a bold text
// is drawn with CIDs that stand for no text, so that text extraction finds each character once.
void PageWriter::Glyphs(const FontFace* face, std::size_t n, const std::uint32_t* glyphs, const std::uint32_t* cids,
                        const double* x, double shift, double y, bool copy) {
  if (!LineOrigin(face, (x[0] + shift) * mmPerRef_, y * mmPerRef_)) return;
  s_ += "[(";
  const double unitsToRef = static_cast<double>(kReferencePixelSize) / face->UnitsPerEm();
  double pen = x[0] + shift;
  for (std::size_t i = 0; i < n; ++i) {
    const double diff = x[i] + shift - pen;
    if (std::fabs(diff) > 0.1) {
      // Thousandths of an em, positive to the left.
      s_ += ')';
      Num(s_, -diff * 1000.0 / kReferencePixelSize);
      s_ += '(';
      pen = x[i] + shift;
    }
    const std::uint32_t cid = copy ? face->SilentCid(glyphs[i]) : cids[i];
    GlyphBytes(cid);
    Use(face, cid);
    pen += face->Advance(glyphs[i]) * unitsToRef;
  }
  s_ += ")]TJ\n";
}

// False when a line needs Qt's shaping and it has not been done.
bool PageWriter::Text(const DrawOp& op, const TextStyle& style, int styleIndex) {
  underlines_.clear();
  if (op.points.empty() || op.text.empty()) return true;
  const double sizeMm = op.font.sizePt * pagemodel::kMmPerPoint;
  if (!(sizeMm >= kMinTextMm && sizeMm <= kMaxTextMm) || !Finite(op)) return true;
  sizeMm_ = sizeMm;
  textColour_ = op.textColour;
  mmPerRef_ = sizeMm / kReferencePixelSize;
  ox_ = op.points[0].x;
  oy_ = op.points[0].y;
  const double angle = op.angleTenths / 10.0 * std::numbers::pi / 180.0;
  cos_ = op.angleTenths == 0 ? 1 : std::cos(angle);
  sin_ = op.angleTenths == 0 ? 0 : std::sin(angle);
  slant_ = style.font.italic ? kObliqueSlant : 0;
  bool ok = true;
  // Bold: the same glyphs once more, a little to the right, as the painter thickens them.
  const int passes = style.font.bold ? 2 : 1;
  const double boldShift = kReferencePixelSize * 0.04;
  ForEachLine(op.text, [&](std::string_view line, int index) {
    if (!ok || line.empty()) return;
    const double baseline = style.ascentRef + index * kReferencePixelSize;
    double width = 0;
    if (Embeddable(*style.face) && PlaceLine(*style.face, kReferencePixelSize, line, placed_)) {
      // Spaces draw nothing and are left out, as Qt's PDF left them: text extraction finds the
      // words by the gaps, and tables pad their cells with spaces.
      glyphs_.clear();
      cids_.clear();
      x_.clear();
      for (const PlacedGlyph& g : placed_) {
        if (g.ch == U' ') continue;
        glyphs_.push_back(g.glyph);
        cids_.push_back(g.cid);
        x_.push_back(g.x64 / 64.0);
      }
      const PlacedGlyph& last = placed_.back();
      width = last.x64 / 64.0 + style.face->Advance(last.glyph) * double(kReferencePixelSize) / style.face->UnitsPerEm();
      if (!glyphs_.empty()) {
        for (int pass = 0; pass < passes; ++pass) {
          Glyphs(style.face, glyphs_.size(), glyphs_.data(), cids_.data(), x_.data(), pass * boldShift, baseline,
                 pass > 0);
        }
      }
    } else {
      auto it = shaped_.find(std::pair<int, std::string_view>{styleIndex, line});
      if (it == shaped_.end()) {
        ok = false;
        return;
      }
      for (const ShapedRun& run : it->second) {
        width = std::max(width, run.x.back() + run.face->Advance(run.glyphs.back()) * double(kReferencePixelSize) /
                                                   run.face->UnitsPerEm());
        for (int pass = 0; pass < passes; ++pass) {
          // Glyphs off the baseline (marks) start a new array.
          for (std::size_t from = 0; from < run.glyphs.size();) {
            std::size_t to = from + 1;
            while (to < run.glyphs.size() && run.y[to] == run.y[from]) ++to;
            Glyphs(run.face, to - from, &run.glyphs[from], &run.cids[from], &run.x[from], pass * boldShift,
                   baseline + run.y[from], pass > 0);
            from = to;
          }
        }
      }
    }
    if (style.font.underline && width > 0) underlines_.push_back({baseline, width});
  });
  if (!ok) return false;
  // The underlines that reach the page's content: none, and nothing is written for them.
  underlineEnds_.clear();
  for (const auto& [baseline, width] : underlines_) {
    for (int pass = 0; pass < passes; ++pass) {
      const double shift = pass * boldShift;
      const double fy = (baseline + style.underlinePosRef) * mmPerRef_;
      const double x0 = shift * mmPerRef_, x1 = (shift + width) * mmPerRef_;
      const std::array<Point, 2> ends = {Point{ox_ + x0 * cos_ + fy * sin_, oy_ - x0 * sin_ + fy * cos_},
                                         Point{ox_ + x1 * cos_ + fy * sin_, oy_ - x1 * sin_ + fy * cos_}};
      if (AllInReach(ends) || !ClipPolyline(ends).empty()) underlineEnds_.push_back(ends);
    }
  }
  if (!underlineEnds_.empty()) {
    EndText();
    Stroke(op.textColour, style.underlineWidthRef * mmPerRef_, 0, {});
    for (const std::array<Point, 2>& ends : underlineEnds_) Lines(ends);
  }
  underlines_.clear();
  return true;
}

// Texts that follow each other share one text object.
void PageWriter::Begin() {
  Colour(textColour_, false);
  if (inText_) return;
  inText_ = true;
  upright_ = false;
  s_ += "BT\n";
}

void PageWriter::EndText() {
  if (!inText_) return;
  inText_ = false;
  s_ += "ET\n";
}

}  // namespace printer::pdf
