#include "model/shell_state.h"

#include "model/array_access.h"

namespace model {

vb::String AppTitle;
vb::Array<vb::String, 1> DesignTypeNames = Dimensioned<vb::String>(13);
vb::Integer LeavingByButton = 0;

}  // namespace model
