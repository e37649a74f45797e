/*
 * Checks how polylines, polygons and arcs are cut down to the square that reaches kReachMm either
 * side of the origin, with input coordinates as large as 4e300. Polylines are compared with parts
 * worked out by hand, and polygons by the winding number of a grid of points before and after the
 * cut. Arcs are flattened, their chords go through ClipPolyline, and the remaining pieces are
 * measured against the ellipse's equation, so a change to ClipPolyline can fail the arc test too.
 */
#include "platform/printer/pdf_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using pagemodel::Point;
using printer::pdf::kReachMm;

namespace {

// How often the polygon winds round the point (counter-clockwise positive).
int Winding(const std::vector<Point>& polygon, Point p) {
  int w = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // Positive when p lies left of the edge from a to b. For a = (0,0), b = (0,10), p = (-1,5) it
    // is 10, so this upward edge adds one turn. The tests below take one end of the edge as
    // inclusive and the other as exclusive, so a vertex level with p is not counted twice.
    const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (a.y <= p.y && b.y > p.y && side > 0) ++w;
    if (a.y > p.y && b.y <= p.y && side < 0) --w;
  }
  return w;
}

bool InReach(const std::vector<Point>& points) {
  for (const Point& p : points) {
    if (!printer::pdf::InReach(p)) return false;
  }
  return true;
}

TEST(PdfGeometry, PolylinesKeepWhatLiesWithinReach) {
  struct Case {
    const char* name;
    std::vector<Point> points;
    std::vector<std::vector<Point>> parts;
  };
  // In "out and back in" the way back from (2e4, 0) to (0, 5) enters the square halfway, at y =
  // 2.5, so one polyline becomes two parts. In the last case only the extended line would meet the
  // square, not the segment itself.
  const Case cases[] = {
      {"within reach", {{0, 0}, {10, 10}, {20, 0}}, {{{0, 0}, {10, 10}, {20, 0}}}},
      {"out to the right", {{10, 10}, {1e16, 10}}, {{{10, 10}, {kReachMm, 10}}}},
      {"from far to far through the page", {{-1e16, -1e16}, {1e16, 1e16}}, {{{-kReachMm, -kReachMm}, {kReachMm, kReachMm}}}},
      {"out and back in", {{0, 0}, {2e4, 0}, {0, 5}}, {{{0, 0}, {kReachMm, 0}}, {{kReachMm, 2.5}, {0, 5}}}},
      {"wholly beyond", {{2e4, 0}, {3e4, 0}}, {}},
      {"beyond, on a line that crosses the square", {{2e4, 0}, {1e16, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::vector<Point>> parts = printer::pdf::ClipPolyline(c.points);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      ASSERT_EQ(parts[i].size(), c.parts[i].size());
      for (std::size_t k = 0; k < parts[i].size(); ++k) {
        EXPECT_NEAR(parts[i][k].x, c.parts[i][k].x, 1e-6) << i << "," << k;
        EXPECT_NEAR(parts[i][k].y, c.parts[i][k].y, 1e-6) << i << "," << k;
      }
    }
  }
}

// Cut to the square, a polygon fills every point inside it as before, by either rule.
TEST(PdfGeometry, PolygonsFillTheSameWithinReach) {
  struct Case {
    const char* name;
    std::vector<Point> points;
  };
  const double far = 1e16;
  const Case cases[] = {
      {"a triangle with one far corner", {{0, 0}, {210, 0}, {far, 2 * far}}},
      {"a star of far points", {{0, -far}, {0.6 * far, 0.8 * far}, {-0.95 * far, -0.3 * far}, {0.95 * far, -0.3 * far},
                                {-0.6 * far, 0.8 * far}}},
      {"twice round the square", {{-2e4, -2e4}, {2e4, -2e4}, {2e4, 2e4}, {-2e4, 2e4}, {-2e4, -2e4}, {2e4, -2e4},
                                  {2e4, 2e4}, {-2e4, 2e4}}},
      {"in and out across a corner", {{100, 100}, {3e4, 200}, {9000, 9000}, {200, 3e4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Point> cut = printer::pdf::ClipPolygon(c.points);
    EXPECT_TRUE(InReach(cut));
    for (double x = -9900; x <= 9900; x += 900) {
      for (double y = -9900; y <= 9900; y += 900) {
        // The odd fractions keep the points off the polygons' edges, where the winding number
        // would hang on rounding. Equal winding numbers cover both fill rules: a point wound twice
        // is filled by nonzero but not by even-odd.
        const Point p{x + 0.37, y + 0.61};
        const int before = Winding(c.points, p), after = Winding(cut, p);
        EXPECT_EQ(after, before) << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(printer::pdf::ClipPolygon(std::vector<Point>{{2e4, 0}, {3e4, 0}, {3e4, 1e4}}).empty());
}

// Points along an arc larger than the square: close to it where it passes the square, few.
TEST(PdfGeometry, ArcsBeyondReachAreFlattenedWhereTheyPassIt) {
  struct Case {
    const char* name;
    Point centre;
    double rx, ry, a0, span;
    double within;      // how close the points and chords in reach keep to the arc
    std::size_t limit;  // at most this many points
  };
  const double pi = std::acos(-1.0);
  // The first circle's radius, 12000, lies between the square's half side and its corner distance
  // of about 14142, so it crosses all four sides. Near 1e16 doubles are 2 apart, hence the looser
  // 3 mm in the third case. INFINITY leaves only the number of points to check.
  const Case cases[] = {
      {"a circle through the square's sides", {0, 0}, 1.2e4, 1.2e4, 0, 2 * pi, 0.006, 20000},
      {"part of an ellipse through it", {5000, 12000}, 3e4, 1.5e4, 0.3, 4, 0.006, 20000},
      {"a circle of 1E+16 mm touching the page", {105, 1e16 + 100}, 1e16, 1e16, 0, 2 * pi, 3, 1000},
      {"an ellipse whose numbers lose their digits", {5.7, 4e300}, 5.7, 4e300, 0, 2 * pi, INFINITY, 70000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Point> points;
    printer::pdf::FlattenArc(c.centre, c.rx, c.ry, c.a0, c.span, true, points);
    EXPECT_LE(points.size(), c.limit);
    // Off the arc: how far the ellipse's equation puts a point, in millimetres.
    const auto off = [&](Point p) {
      const double u = (p.x - c.centre.x) / c.rx, v = (c.centre.y - p.y) / c.ry;
      const double f = u * u + v * v - 1;
      // Dividing by the gradient's length turns the equation's error into a distance, to first
      // order. On the circle of radius 12000, a point 0.006 outside gives about 1e-6 / 1.667e-4 =
      // 0.006.
      const double gradient = 2 * std::hypot(u / c.rx, v / c.ry);
      return std::fabs(f) / gradient;
    };
    // Each chord's part in reach: its ends and middle.
    std::size_t inReach = 0;
    // Written as i + 1 < size because size - 1 would wrap round for an empty list. Chords wholly
    // out of reach yield no parts and are not measured.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      for (const std::vector<Point>& part : printer::pdf::ClipPolyline(std::vector<Point>{points[i], points[i + 1]})) {
        const Point a = part.front(), b = part.back(), mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        ++inReach;
        EXPECT_LE(off(a), c.within) << i;
        EXPECT_LE(off(b), c.within) << i;
        EXPECT_LE(off(mid), c.within) << i;
      }
    }
    // Without this, an arc with no chord in reach would pass with nothing measured.
    if (std::isfinite(c.within)) EXPECT_GT(inReach, 0u);
  }
}

}  // namespace
