/*
 * Implements the values that make up a drawing operation and describes an operation as one line of
 * text. Face names are kept in one table and compared by pointer, points stay inside their list
 * until a third needs the heap, and colours pack into a 32-bit number.
 */
#include "platform/pagemodel/draw_op.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <ostream>
#include <unordered_set>

#include "platform/runtime/vb_types.h"

namespace pagemodel {

namespace {

// The is_transparent mark, together with equal_to<>, lets find take a string_view, so looking up a
// known name builds no std::string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Every face name used in the run, each once; the set's nodes never move.
const std::string* KeptName(std::string_view name) {
  static std::mutex lock;
  static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
  // The lock covers search and insertion together; names are never erased, so the returned pointer
  // stays valid after it is released.
  const std::lock_guard<std::mutex> hold(lock);
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return &*it;
}

}  // namespace

FaceName::FaceName() {
  // Looked up once, so default-constructing a font, as each new DrawOp does, needs no search of
  // the table.
  static const std::string* const gothic = KeptName("ＭＳ ゴシック");
  name_ = gothic;
}

FaceName::FaceName(std::string_view name) : name_(KeptName(name)) {}

std::ostream& operator<<(std::ostream& out, const FaceName& name) { return out << name.str(); }

void PointList::Reserve(std::size_t n) {
  if (n <= capacity_) return;
  // Doubling keeps repeated push_back cheap: the third point grows 2 to 4, the fifth 4 to 8. A
  // larger request, say 20, is met exactly.
  const std::size_t capacity = std::max<std::size_t>(n, 2 * capacity_);
  auto grown = std::make_unique<Point[]>(capacity);
  std::copy(begin(), end(), grown.get());
  heap_ = std::move(grown);
  capacity_ = static_cast<std::uint32_t>(capacity);
}

void PointList::Assign(const Point* points, std::size_t n) {
  if (n > capacity_) {
    heap_.reset();
    capacity_ = kInline;
    Reserve(n);
  }
  std::copy(points, points + n, data());
  size_ = static_cast<std::uint32_t>(n);
}

void PointList::Take(PointList& other) {
  std::copy(other.inline_, other.inline_ + kInline, inline_);
  heap_ = std::move(other.heap_);
  size_ = other.size_;
  capacity_ = other.capacity_;
  other.size_ = 0;
  // With its heap gone, other falls back to its inline array; a larger capacity left here would
  // let push_back write past it.
  other.capacity_ = kInline;
}

void PointList::push_back(const Point& p) {
  if (size_ == capacity_) Reserve(size_ + 1);
  data()[size_++] = p;
}

void PointList::resize(std::size_t n) {
  Reserve(n);
  // Shrinking keeps the buffer, so slots past size_ may hold old points and must be reset when the
  // list grows again.
  for (std::size_t i = size_; i < n; ++i) data()[i] = Point{};
  size_ = static_cast<std::uint32_t>(n);
}

bool PointList::operator==(const PointList& other) const {
  return size_ == other.size_ && std::equal(begin(), end(), other.begin());
}

Colour Colour::FromOle(std::int32_t ole) {
  const auto v = static_cast<std::uint32_t>(ole);
  // Red is the lowest byte and the top byte is ignored: 0x00FF8000 gives r 0, g 128, b 255.
  return Colour{static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
                static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

std::int32_t Colour::ToOle() const {
  return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
}

void Colour::BadQbIndex(int index) {
  vb::Raise(vb::ErrIllegalCall, "QBColor: colour index " + std::to_string(index) + " is not 0-15");
}

const char* OpKindName(OpKind kind) {
  switch (kind) {
    case OpKind::Text: return "text";
    case OpKind::Line: return "line";
    case OpKind::Rectangle: return "rectangle";
    case OpKind::Circle: return "circle";
    case OpKind::Ellipse: return "ellipse";
    case OpKind::Polygon: return "polygon";
    case OpKind::Polyline: return "polyline";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

namespace {
std::string Hex(Colour c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
}  // namespace

std::string DescribeOp(const DrawOp& op) {
  std::string s = OpKindName(op.kind);
  for (const Point& p : op.points) s += " (" + Num(p.x) + "," + Num(p.y) + ")";
  if (op.kind == OpKind::Text) {
    s += " \"" + op.text + "\" font=" + op.font.name.str() + " " + Num(op.font.sizePt) + "pt";
    if (op.font.bold) s += " bold";
    if (op.font.italic) s += " italic";
    if (op.font.underline) s += " underline";
    s += " colour=" + Hex(op.textColour);
    // Printed in tenths of a degree, unconverted: a quarter turn reads angle=900.00.
    if (op.angleTenths != 0) s += " angle=" + Num(op.angleTenths);
    s += " size=" + Num(op.widthMm) + "x" + Num(op.heightMm);
  } else {
    if (op.kind == OpKind::Circle) s += " r=" + Num(op.radius);
    if (op.kind == OpKind::Circle || op.kind == OpKind::Ellipse) {
      s += " angles=" + Num(op.startAngle) + ".." + Num(op.endAngle);
    }
    s += " pen=" + Hex(op.pen.colour) + "/" + Num(op.pen.widthMm) + "/" +
         std::to_string(static_cast<int>(op.pen.style));
    if (!op.text.empty()) s += " \"" + op.text + "\"";
    if (op.kind != OpKind::Line && op.kind != OpKind::Polyline) {
      s += " brush=" + Hex(op.brush.colour) + "/" + std::to_string(static_cast<int>(op.brush.style));
    }
  }
  if (op.decoration) s += " [decoration]";
  return s;
}

}  // namespace pagemodel
