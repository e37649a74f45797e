/*
 * Narrows the parameter range t0 to t1 of a segment edge by edge, then moves both end points to
 * what is left.
 */
#include "print/segment_clip.h"

#include <algorithm>

namespace print {

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  // Each edge as p * t <= q.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x1 - left, right - x1, y1 - top, bottom - y1};
  for (int k = 0; k < 4; ++k) {
    // Parallel to this edge: outside it when q is negative, otherwise the edge sets no limit.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The second end goes first, as it needs the x1 and y1 that the next line overwrites.
  x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
  x1 += t0 * dx, y1 += t0 * dy;
  return true;
}

}  // namespace print
