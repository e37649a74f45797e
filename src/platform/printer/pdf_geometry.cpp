#include "platform/printer/pdf_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace printer::pdf {

namespace {

constexpr double kTolerance = 0.005;  // mm between an arc and its chords
constexpr double kQuarter = std::numbers::pi / 2;
// Pieces short enough that the middle of a piece is where it is farthest from its chord.
constexpr double kShortPiece = 0.25;
// An arc of a few metres' radius through the square takes some thousand points; one whose
// coordinates lose their digits (a radius of 1E+300 beside one of 5) no more than this.
constexpr std::size_t kMaxPoints = 1 << 16;

// The part of the segment a-b inside the square as parameters 0 <= t0 <= t1 <= 1; false when
// none (Liang and Barsky).
bool ClipSegment(Point a, Point b, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x + kReachMm, kReachMm - a.x, a.y + kReachMm, kReachMm - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

Point At(Point a, Point b, double t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// One side of the square: inside when side(p) >= 0.
struct Side {
  int axis;     // 0: x, 1: y
  double sign;  // +1: lower bound, -1: upper bound
  double Of(Point p) const { return sign * (axis == 0 ? p.x : p.y) + kReachMm; }
};

std::vector<Point> ClipBySide(const std::vector<Point>& in, Side side) {
  std::vector<Point> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Point a = in[i == 0 ? in.size() - 1 : i - 1], b = in[i];
    const double da = side.Of(a), db = side.Of(b);
    if ((da >= 0) != (db >= 0)) {
      Point c = At(a, b, da / (da - db));
      // On the side exactly, whatever the rounding.
      (side.axis == 0 ? c.x : c.y) = -side.sign * kReachMm;
      out.push_back(c);
    }
    if (db >= 0) out.push_back(b);
  }
  return out;
}

Point OnEllipse(Point c, double rx, double ry, double t) { return Point{c.x + rx * std::cos(t), c.y - ry * std::sin(t)}; }

class ArcFlattener {
 public:
  ArcFlattener(Point c, double rx, double ry, std::vector<Point>& out)
      : c_(c), rx_(rx), ry_(ry), out_(out) {}

  // The sub-arc from t0 to t1 (at most a quarter turn), its start already given.
  void Piece(double t0, Point p0, double t1, Point p1, int depth) {
    if (depth >= 60 || out_.size() >= kMaxPoints || Outside(t0, p0, t1, p1)) {
      out_.push_back(p1);
      return;
    }
    const double tm = (t0 + t1) / 2;
    const Point pm = OnEllipse(c_, rx_, ry_, tm);
    if (std::fabs(t1 - t0) <= kShortPiece && std::hypot(pm.x - (p0.x + p1.x) / 2, pm.y - (p0.y + p1.y) / 2) <= kTolerance) {
      out_.push_back(p1);
      return;
    }
    Piece(t0, p0, tm, pm, depth + 1);
    Piece(tm, pm, t1, p1, depth + 1);
  }

 private:
  // Whether the sub-arc's box (its ends and any extreme point between) misses the square.
  bool Outside(double t0, Point p0, double t1, Point p1) const {
    double x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
    double y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
    const double lo = std::min(t0, t1), hi = std::max(t0, t1);
    for (double k = std::ceil(lo / kQuarter); k * kQuarter < hi; ++k) {
      const Point e = OnEllipse(c_, rx_, ry_, k * kQuarter);
      x0 = std::min(x0, e.x), x1 = std::max(x1, e.x);
      y0 = std::min(y0, e.y), y1 = std::max(y1, e.y);
    }
    return x1 < -kReachMm || x0 > kReachMm || y1 < -kReachMm || y0 > kReachMm;
  }

  Point c_;
  double rx_, ry_;
  std::vector<Point>& out_;
};

}  // namespace

std::vector<std::vector<Point>> ClipPolyline(std::span<const Point> points) {
  std::vector<std::vector<Point>> parts;
  bool open = false;  // the last part ends where the next segment starts
  for (std::size_t i = 1; i < points.size(); ++i) {
    double t0 = 0, t1 = 1;
    if (!ClipSegment(points[i - 1], points[i], t0, t1)) {
      open = false;
      continue;
    }
    if (!open || t0 > 0) parts.push_back({At(points[i - 1], points[i], t0)});
    parts.back().push_back(At(points[i - 1], points[i], t1));
    open = t1 >= 1;
  }
  return parts;
}

std::vector<Point> ClipPolygon(std::span<const Point> points) {
  std::vector<Point> p(points.begin(), points.end());
  for (const Side side : {Side{0, 1}, Side{0, -1}, Side{1, 1}, Side{1, -1}}) {
    if (p.empty()) break;
    p = ClipBySide(p, side);
  }
  return p;
}

void FlattenArc(Point centre, double rx, double ry, double a0, double span, bool withStart, std::vector<Point>& out) {
  // Angles wrap: a huge start angle keeps its digits where they count.
  const double start = std::fmod(a0, 2 * std::numbers::pi);
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / kQuarter - 1e-9)));
  ArcFlattener flattener(centre, rx, ry, out);
  Point p = OnEllipse(centre, rx, ry, start);
  if (withStart) out.push_back(p);
  for (int i = 0; i < pieces; ++i) {
    const double t0 = start + span * i / pieces, t1 = start + span * (i + 1) / pieces;
    const Point q = OnEllipse(centre, rx, ry, t1);
    flattener.Piece(t0, p, t1, q, 0);
    p = q;
  }
}

}  // namespace printer::pdf
