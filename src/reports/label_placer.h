#pragma once
// Places the labels of a drawing so that none covers another label or touches a drawn line: each
// label tries its preferred places in order, then ever further shifts from the first of them.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace reports {

struct LabelBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

class LabelPlacer {
 public:
  // Forgets every line and label (a new drawing or series).
  void Clear();
  void AddLine(double x1, double y1, double x2, double y2);
  // Keeps a box clear, as a label placed elsewhere does.
  void AddBox(const LabelBox& box);
  // No label rises above y (what stands above the drawing).
  void SetCeiling(double y) { ceiling_ = y; }
  // No label reaches below y (what stands under the drawing).
  void SetFloor(double y) { floor_ = y; }
  // The first clear top-left corner for a w x h box among `tops` (in order of preference), else
  // the nearest clear shift of the first one; the box is taken.
  LabelBox Place(double w, double h, const std::vector<std::pair<double, double>>& tops);
  // The lowest bottom of the labels placed since the last Clear (0 without any).
  double LowestBottom() const { return lowest_; }

 private:
  struct Segment {
    double x1, y1, x2, y2;
  };
  bool Clear(const LabelBox& b) const;
  std::vector<Segment> lines_;
  std::vector<LabelBox> boxes_;
  double lowest_ = 0;
  double ceiling_ = -1e9;
  double floor_ = 1e9;
};

}  // namespace reports
