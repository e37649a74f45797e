#pragma once
// Whether a drawing's labels stand clear: a label's box crossed by a line segment, two labels'
// boxes overlapping. Boxes are axis-aligned, in the drawing's own units.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace labeltest {

struct Box {
  std::string text;
  double left, top, right, bottom;
};
struct Segment {
  double x1, y1, x2, y2;
};

// The segment meets the box (its edges included): clipped to the box's slabs, something is left.
inline bool Crosses(const Segment& s, const Box& b) {
  double t0 = 0, t1 = 1;
  const double d[2] = {s.x2 - s.x1, s.y2 - s.y1};
  const double from[2] = {s.x1, s.y1}, lo[2] = {b.left, b.top}, hi[2] = {b.right, b.bottom};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (from[k] < lo[k] || from[k] > hi[k]) return false;
      continue;
    }
    double a = (lo[k] - from[k]) / d[k], c = (hi[k] - from[k]) / d[k];
    if (a > c) std::swap(a, c);
    t0 = std::max(t0, a);
    t1 = std::min(t1, c);
    if (t0 > t1) return false;
  }
  return true;
}

inline bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One message a fault: each label a line crosses, each pair of labels that overlap.
inline std::vector<std::string> Faults(const std::vector<Box>& labels, const std::vector<Segment>& lines) {
  std::vector<std::string> faults;
  for (const Box& b : labels)
    for (const Segment& s : lines)
      if (Crosses(s, b))
        faults.push_back("\"" + b.text + "\" crossed by (" + std::to_string(s.x1) + "," + std::to_string(s.y1) +
                         ")-(" + std::to_string(s.x2) + "," + std::to_string(s.y2) + ")");
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j)
      if (Overlap(labels[i], labels[j])) faults.push_back("\"" + labels[i].text + "\" over \"" + labels[j].text + "\"");
  return faults;
}

}  // namespace labeltest
