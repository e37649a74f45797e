#pragma once
// One recorded drawing operation of a print page, in millimetres from the page's top-left corner
// (y downwards). Every back end (document, painter, picture box, test log) works on these.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pagemodel {

// The control works in twips; the system takes one millimetre as exactly 56.7 twips.
inline constexpr double kTwipsPerMm = 56.7;
// Font sizes are points: 1 pt = 25.4 / 72 mm.
inline constexpr double kMmPerPoint = 25.4 / 72.0;

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;

  // A colour value of the system's language: &H00BBGGRR.
  static Colour FromOle(std::int32_t ole);
  std::int32_t ToOle() const;
  // The 16-colour palette (QBColor); an index outside 0-15 raises ErrIllegalCall.
  static Colour Qb(int index);
  bool operator==(const Colour&) const = default;

 private:
  [[noreturn]] static void BadQbIndex(int index);
};

// Every report text takes its colour from here: inline, so that none is a call.
inline constexpr Colour kQbPalette[16] = {
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
    {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};

inline Colour Colour::Qb(int index) {
  if (index < 0 || index > 15) BadQbIndex(index);
  return kQbPalette[index];
}

// The control's numbers.
enum class PenStyle : std::uint8_t {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Null = 5,         // no outline
  InsideFrame = 6,  // drawn as solid
};
enum class BrushStyle : std::uint8_t {
  Solid = 0,
  Transparent = 1,
  HorizontalLine = 2,
  VerticalLine = 3,
  UpwardDiagonal = 4,
  DownwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7,
};

struct PenSpec {
  Colour colour;
  PenStyle style = PenStyle::Solid;
  double widthMm = 0;  // 0 = the thinnest line the device draws
  bool operator==(const PenSpec&) const = default;
};

struct BrushSpec {
  Colour colour;
  BrushStyle style = BrushStyle::Transparent;
  bool operator==(const BrushSpec&) const = default;
};

// A face name as the system gives it ("ＭＳ ゴシック"). Each name is kept once for the run, so
// the many texts of a report carry a pointer to it rather than a copy.
class FaceName {
 public:
  FaceName();  // "ＭＳ ゴシック"
  explicit FaceName(std::string_view name);
  FaceName& operator=(std::string_view name) { return *this = FaceName(name); }
  FaceName& operator=(const std::string& name) { return *this = FaceName(name); }
  FaceName& operator=(const char* name) { return *this = FaceName(name); }

  const std::string& str() const { return *name_; }
  operator const std::string&() const { return *name_; }
  operator std::string_view() const { return *name_; }
  const char* c_str() const { return name_->c_str(); }
  bool empty() const { return name_->empty(); }
  std::size_t size() const { return name_->size(); }

  friend bool operator==(const FaceName& a, const FaceName& b) { return a.name_ == b.name_; }
  friend bool operator==(const FaceName& a, std::string_view b) { return *a.name_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const FaceName& name);

 private:
  const std::string* name_;
};

struct FontSpec {
  FaceName name;  // the face name as the system gives it
  double sizePt = 10.5;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The points of an operation: up to two (a text, a line, a rectangle, a circle) in the operation
// itself, more on the heap.
class PointList {
 public:
  using value_type = Point;
  using iterator = Point*;
  using const_iterator = const Point*;
  using size_type = std::size_t;

  PointList() = default;
  PointList(std::initializer_list<Point> points) { Assign(points.begin(), points.size()); }
  PointList(const std::vector<Point>& points) { Assign(points.data(), points.size()); }
  PointList(const PointList& other) { Assign(other.data(), other.size()); }
  PointList(PointList&& other) noexcept { Take(other); }
  PointList& operator=(const PointList& other) {
    if (this != &other) Assign(other.data(), other.size());
    return *this;
  }
  PointList& operator=(PointList&& other) noexcept {
    if (this != &other) Take(other);
    return *this;
  }
  ~PointList() = default;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Point* data() { return heap_ ? heap_.get() : inline_; }
  const Point* data() const { return heap_ ? heap_.get() : inline_; }
  Point* begin() { return data(); }
  Point* end() { return data() + size_; }
  const Point* begin() const { return data(); }
  const Point* end() const { return data() + size_; }
  Point& operator[](std::size_t i) { return data()[i]; }
  const Point& operator[](std::size_t i) const { return data()[i]; }
  Point& front() { return data()[0]; }
  const Point& front() const { return data()[0]; }
  Point& back() { return data()[size_ - 1]; }
  const Point& back() const { return data()[size_ - 1]; }
  void push_back(const Point& p);
  // New points are (0, 0).
  void resize(std::size_t n);
  void clear() { resize(0); }
  bool operator==(const PointList& other) const;

 private:
  static constexpr std::size_t kInline = 2;
  void Assign(const Point* points, std::size_t n);
  void Take(PointList& other);
  void Reserve(std::size_t n);

  Point inline_[kInline];
  std::unique_ptr<Point[]> heap_;
  std::uint32_t size_ = 0, capacity_ = kInline;
};

enum class OpKind : std::uint8_t {
  Text = 0,       // points[0] = top-left of the text before rotation
  Line = 1,       // points[0] -> points[1]
  Rectangle = 2,  // corners points[0], points[1]; outlined with pen, filled with brush
  Circle = 3,     // centre points[0], radius, angles
  Ellipse = 4,    // bounding box points[0], points[1], angles
  Polygon = 5,    // closed, outlined and filled
  Polyline = 6,   // open, pen only
};

// Reports record hundreds of thousands of these: the members are ordered to pack.
struct DrawOp {
  OpKind kind = OpKind::Line;
  // Page header, footer or border added by the target when the page was finished.
  bool decoration = false;
  BrushSpec brush;  // closed shapes
  Colour textColour;
  PointList points;
  // Arcs: radians as the control takes them, counter-clockwise from 3 o'clock; equal angles or a
  // span of 6.28 or more draw the whole figure; a negative angle joins that end to the centre.
  double radius = 0;
  double startAngle = 0;
  double endAngle = 0;
  PenSpec pen;  // shapes
  // Text (and, for a polygon or polyline given as text, that text)
  std::string text;
  FontSpec font;
  double angleTenths = 0;  // counter-clockwise, tenths of a degree
  double widthMm = 0;      // extent as measured when recorded
  double heightMm = 0;

  bool operator==(const DrawOp&) const = default;
};

const char* OpKindName(OpKind kind);
// One line describing an operation, for test logs and failure messages.
std::string DescribeOp(const DrawOp& op);

}  // namespace pagemodel
