#include "model/hydrograph_file.h"

#include <algorithm>
#include <vector>

#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body.h"
#include "model/record_io.h"
#include "model/ui_hooks.h"
#include "platform/runtime/vb.h"

namespace model {

using namespace record_io;

Single HydrographFileStepMinutes = 0;

namespace {

// The hydrograph path of the column: the pond file's name with the extension "hdg"; "" when the
// name is empty or has no period.
String HydrographPath(long c) {
  const String name = PondFileNames(1, c);
  if (name.empty()) return {};
  SplitPathAtExtension(name);
  if (PathHead.empty()) return {};
  return PathHead + "hdg";
}

void GrowSteps(vb::Array<Double, 3>& a, long bound) {
  if (a.UBound(3) < bound) a.ReDimPreserve(bound);
}

}  // namespace

bool ReadHydrographFile() {
  const long c = CurrentColumn;
  const String path = HydrographPath(c);
  if (path.empty()) return false;

  String flood;
  Long count = 0;
  Single step = 0;
  std::vector<Double> values;
  try {
    SlotFile file(path, DataFileMode::Input);
    In(flood);
    In(count);
    In(step);
    // A hydrograph longer than the calculation's steps cannot be used; a step of 0 or less says
    // nothing, any other must be one the step field takes.
    if (count < 0 || count > kMaxCalculationSteps || !PondGivenHydrograph.IsDimensioned() ||
        !PondGivenInflowSeries.IsDimensioned() || (step > 0 && !TimeStepFieldAccepts(step))) {
      RaiseCountOutOfRange();
    }
    // A file holding fewer values than its count is accepted: the steps after its last value keep
    // what they held.
    for (long k = 1; k <= count && !AtEndOfData(kDataSlot); ++k) values.push_back(InD());
    file.Close();
  } catch (const std::exception&) {
    UiBeep();
    UiMessage("'" + path + "'は､" + "\r\n" + kNotHydrographData);
    return false;
  }

  const long capacity = std::max<long>(count, PondGivenHydrograph.UBound(3));
  GrowSteps(PondGivenInflowSeries, capacity);
  GrowSteps(PondGivenHydrograph, capacity);
  PondFloodName(1, c) = flood;
  PondGivenHydrographCount(1, c) = count;
  PondStepCount(1, c) = count;
  for (long k = 1; k <= count; ++k) {
    if (k <= static_cast<long>(values.size())) PondGivenHydrograph(1, c, k) = values[static_cast<std::size_t>(k - 1)];
    PondGivenInflowSeries(1, c, k) = PondGivenHydrograph(1, c, k);
  }
  HydrographFileStepMinutes = step;
  // The values are taken at the calculation's step; a hydrograph sampled at another step would
  // silently change its timing, so the user is told.
  if (step > 0 && TimeStepMinutes > 0 && step != TimeStepMinutes) {
    UiMessage("'" + path + "'は時間間隔" + vb::NumText(step) + "分のハイドロデータです｡" + "\r\n" +
                  "計算時間間隔" + vb::NumText(TimeStepMinutes) + "分のデータとして読み込みました",
              kMessageTitle);
  }
  return true;
}

void WriteInputHydrographFile() {
  const long c = CurrentColumn;
  const String path = HydrographPath(c);
  if (path.empty()) return;
  const Long count = PondGivenHydrographCount(1, c);
  const long n = count > 0 ? count : 0;
  if (n > PondGivenHydrograph.UBound(3)) {
    if (n > kMaxCalculationSteps) RaiseCountOutOfRange();
    PondGivenHydrograph.ReDimPreserve(n);
  }
  SlotFile file(path, DataFileMode::Output);
  Out({PondFloodName(1, c), count, TimeStepMinutes});
  for (long k = 1; k <= n; ++k) Out({PondGivenHydrograph(1, c, k)});
  file.Close();
}

}  // namespace model
