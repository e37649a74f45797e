#include "reports/label_placer.h"

#include <algorithm>

#include "print/segment_clip.h"

namespace reports {

namespace {

// The clearance kept round every label (mm).
constexpr double kGap = 0.3;

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment passes through the box.
bool Crosses(double x1, double y1, double x2, double y2, const LabelBox& b) {
  return print::ClipSegment(x1, y1, x2, y2, b.left, b.top, b.right, b.bottom);
}

LabelBox Grown(const LabelBox& b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

}  // namespace

void LabelPlacer::Clear() {
  lines_.clear();
  boxes_.clear();
  lowest_ = 0;
  ceiling_ = -1e9;
  floor_ = 1e9;
}

void LabelPlacer::AddLine(double x1, double y1, double x2, double y2) { lines_.push_back({x1, y1, x2, y2}); }

void LabelPlacer::AddBox(const LabelBox& box) { boxes_.push_back(box); }

bool LabelPlacer::Clear(const LabelBox& b) const {
  if (b.top < ceiling_ || b.bottom > floor_) return false;
  const LabelBox g = Grown(b, kGap);
  for (const auto& o : boxes_)
    if (Overlap(g, o)) return false;
  for (const auto& l : lines_)
    if (Crosses(l.x1, l.y1, l.x2, l.y2, g)) return false;
  return true;
}

LabelBox LabelPlacer::Place(double w, double h, const std::vector<std::pair<double, double>>& tops) {
  auto at = [w, h](double x, double y) { return LabelBox{x, y, x + w, y + h}; };
  auto take = [this](const LabelBox& b) {
    boxes_.push_back(b);
    lowest_ = std::max(lowest_, b.bottom);
    return b;
  };
  for (const auto& [x, y] : tops) {
    if (Clear(at(x, y))) return take(at(x, y));
  }
  const double x0 = tops.empty() ? 0 : tops[0].first, y0 = tops.empty() ? 0 : tops[0].second;
  // Shifts of half a millimetre outwards, down and up first; a drawing is far smaller than the
  // bound, so the last ring is always clear.
  for (int step = 1; step <= 200; ++step) {
    const double d = 0.5 * step;
    const std::pair<double, double> shifts[] = {{0, d}, {0, -d}, {d, 0}, {-d, 0}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (const auto& [dx, dy] : shifts) {
      if (Clear(at(x0 + dx, y0 + dy))) return take(at(x0 + dx, y0 + dy));
    }
  }
  return take(at(x0, y0 + 100));
}

}  // namespace reports
