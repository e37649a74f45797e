#pragma once
// One recorded drawing operation of a print page, in millimetres from the page's top-left corner
// (y downwards). Every back end (document, painter, picture box, test log) works on these.
#include <cstdint>
#include <string>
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
};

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
  double widthMm = 0;  // 0 = the thinnest line the device draws
  PenStyle style = PenStyle::Solid;
  bool operator==(const PenSpec&) const = default;
};

struct BrushSpec {
  Colour colour;
  BrushStyle style = BrushStyle::Transparent;
  bool operator==(const BrushSpec&) const = default;
};

struct FontSpec {
  std::string name = "ＭＳ ゴシック";  // the face name as the system gives it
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

enum class OpKind : std::uint8_t {
  Text = 0,       // points[0] = top-left of the text before rotation
  Line = 1,       // points[0] -> points[1]
  Rectangle = 2,  // corners points[0], points[1]; outlined with pen, filled with brush
  Circle = 3,     // centre points[0], radius, angles
  Ellipse = 4,    // bounding box points[0], points[1], angles
  Polygon = 5,    // closed, outlined and filled
  Polyline = 6,   // open, pen only
};

struct DrawOp {
  OpKind kind = OpKind::Line;
  std::vector<Point> points;
  // Arcs: radians as the control takes them, counter-clockwise from 3 o'clock; equal angles or a
  // span of 6.28 or more draw the whole figure; a negative angle joins that end to the centre.
  double radius = 0;
  double startAngle = 0;
  double endAngle = 0;
  PenSpec pen;      // shapes
  BrushSpec brush;  // closed shapes
  // Text (and, for a polygon or polyline given as text, that text)
  std::string text;
  FontSpec font;
  Colour textColour;
  double angleTenths = 0;  // counter-clockwise, tenths of a degree
  double widthMm = 0;      // extent as measured when recorded
  double heightMm = 0;
  // Page header, footer or border added by the target when the page was finished.
  bool decoration = false;

  bool operator==(const DrawOp&) const = default;
};

const char* OpKindName(OpKind kind);
// One line describing an operation, for test logs and failure messages.
std::string DescribeOp(const DrawOp& op);

}  // namespace pagemodel
