#include "model/simple_sheet_values.h"

#include "model/record_io.h"
#include "model/tool_record_data.h"

namespace model {

namespace {
vb::Array<vb::Double, 1> Rows() { return record_io::Dimensioned<vb::Double>(kSimpleRows); }
}  // namespace

vb::Array<vb::Double, 1> SimpleRowPavingQ = Rows(), SimpleRowPavingArea = Rows();
vb::Array<vb::Double, 1> SimpleRowMasuInfil = Rows(), SimpleRowTrenchInfil = Rows(), SimpleRowPavingInfil = Rows(),
                         SimpleRowInfilTotal = Rows();
vb::Double SimpleMasuInfilTotal = 0, SimpleTrenchInfilTotal = 0, SimplePavingInfilTotal = 0, SimpleInfilTotal = 0;

}  // namespace model
