#pragma once
// Shapes cut to what the PDF writer can write. Every shape goes into the page's content inside
// the square of ±kReachMm around the page's corner: the square holds the largest page PDF has
// (200 inches) with room for the widest pen around it, so cutting a shape to it changes nothing
// that shows, and every number stays one a reader holds.
#include <span>
#include <vector>

#include "platform/pagemodel/draw_op.h"

namespace printer::pdf {

inline constexpr double kReachMm = 10000;
// The widest pen the writer strokes with, well inside the room the square leaves around a page.
inline constexpr double kMaxPenMm = 1000;

using pagemodel::Point;

inline bool InReach(Point p) {
  return p.x >= -kReachMm && p.x <= kReachMm && p.y >= -kReachMm && p.y <= kReachMm;
}

// The parts of a polyline inside the square, each a polyline of its own (points given exactly
// where they lie inside).
std::vector<std::vector<Point>> ClipPolyline(std::span<const Point> points);
// A closed polygon cut to the square: the same fill, by either rule, at every point inside it.
std::vector<Point> ClipPolygon(std::span<const Point> points);
// Points along the arc of the ellipse about `centre` from angle `a0` by `span` (radians,
// counter-clockwise as seen with y downwards), `from` the start (when `withStart`): within
// 0.005 mm of the arc where it passes the square, few where it does not (those lie outside
// the square, with what lies between them and the arc). For an ellipse larger than the square.
void FlattenArc(Point centre, double rx, double ry, double a0, double span, bool withStart, std::vector<Point>& out);

}  // namespace printer::pdf
