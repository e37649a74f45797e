#include "model/shell_state.h"

namespace model {

vb::String AppTitle;
vb::Array<vb::String, 1> DesignTypeNames = [] {
  vb::Array<vb::String, 1> a;
  a.ReDim(13);
  return a;
}();
vb::Integer LeavingByButton = 0;

}  // namespace model
