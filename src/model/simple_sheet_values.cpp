#include "model/simple_sheet_values.h"

#include <string>

#include "model/record_io.h"
#include "model/simple_method_results.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"

namespace model {

namespace {
vb::Array<vb::Double, 1> Rows() { return record_io::Dimensioned<vb::Double>(kSimpleRows); }
}  // namespace

vb::Array<vb::Double, 1> SimpleRowPavingQ = Rows(), SimpleRowPavingArea = Rows();
vb::Array<vb::Double, 1> SimpleRowMasuInfil = Rows(), SimpleRowTrenchInfil = Rows(), SimpleRowPavingInfil = Rows(),
                         SimpleRowInfilTotal = Rows();
vb::Double SimpleMasuInfilTotal = 0, SimpleTrenchInfilTotal = 0, SimplePavingInfilTotal = 0, SimpleInfilTotal = 0;

vb::String SimplePavingRowsNotKept() {
  if (SimpleCalcType != 3) return "";
  vb::String rows;
  const long n = record_io::CountWithin(SimpleCombinedRows, kSimpleRows);
  for (long j = 1; j <= n; ++j) {
    if (SimpleRowPavingQ(j) == 0 && SimpleRowPavingArea(j) == 0) continue;
    rows += (rows.empty() ? "No." : "､No.") + std::to_string(j);
  }
  return rows;
}

void ForgetWhatTheSimpleRecordHasNoFieldFor() {
  for (long j = 1; j <= kSimpleRows; ++j) SimpleRowPavingQ(j) = SimpleRowPavingArea(j) = SimpleRowPavingInfil(j) = 0;
  // the drainage time is computed again from the inputs read before it is shown
  SimpleDrainTimeMinutes = 0;
  SimpleDrainStale = 1;
  // the data read take rc from their Qc
  SimpleRcEntered = 0;
  // the rows read are those of the record's kind
  SimpleRowsKind = SimpleCalcType;
}

vb::Integer SimpleRowsKind = 0;

void ClearSimpleFacilityRows() {
  for (long j = 1; j <= kSimpleRows; ++j) {
    SimpleRowZone(j) = 0;
    SimpleFacilityNames(j) = "";
    SimpleRowRunoffCoef(j) = 0;
    for (vb::Array<vb::Double, 1>* a :
         {&SimpleRowMasuQ, &SimpleRowTrenchQ, &SimpleRowMasuCount, &SimpleRowTrenchLength, &SimpleComboArea,
          &SimpleComboStorage, &SimpleComboInfil, &SimpleComboIntensity, &SimpleRowPavingQ, &SimpleRowPavingArea,
          &SimpleRowMasuInfil, &SimpleRowTrenchInfil, &SimpleRowPavingInfil, &SimpleRowInfilTotal})
      (*a)(j) = 0;
  }
  SimpleCombinedRows = 0;
}

}  // namespace model
