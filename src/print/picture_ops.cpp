/*
 * Filters a recorded drawing by kind, returning copies in their recorded order.
 */
#include "print/picture_ops.h"

namespace print {

std::vector<PictureOp> PictureOps::OfKind(PictureOp::Kind kind) const {
  std::vector<PictureOp> out;
  for (const PictureOp& op : ops_)
    if (op.kind == kind) out.push_back(op);
  return out;
}

}  // namespace print
