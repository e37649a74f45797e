#pragma once
// The print target on a screen's picture box: the print primitives draw on the box in millimetres
// from its top-left corner (1 mm = 56.7 twips = 3.78 pixels), whatever scale the box has, with
// the painter of the preview and the printer. Each operation shows at once; StartDoc, NewPage
// and KillDoc clear the box with its own Cls (back colour and background picture). Creating the
// target keeps what the box shows. The box must outlive the target.
#include "platform/forms/picture_box.h"
#include "platform/printer/painter_target.h"

namespace printer {

class PictureBoxTarget {
 public:
  explicit PictureBoxTarget(vb::PictureBox& box);
  pagemodel::PrintTarget& Target() { return target_; }
  PainterTarget& Painter() { return target_; }

 private:
  PainterTarget target_;
};

}  // namespace printer
