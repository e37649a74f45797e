/*
 * Moves the inflow hydrograph of the current pond between the model arrays and its file, using
 * kDataSlot in both directions. Reading gathers the values in locals and assigns them once the
 * file is closed; writing gives up the output on an error and passes the error on. Both record the
 * folder before they touch the file.
 */
#include "model/channel_inflow_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/data_file.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/ui_hooks.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace model {

namespace {

bool SplitsPath(char c) { return c == ':' || vb::IsPathSeparator(c); }

void RecordFolder(const vb::String& path) {
  vb::String folder, name;
  SplitChannelInflowPath(path, folder, name);
  LastFolder = folder;
  LastFileName = name;
  WriteLastFolderRecord(kLastFolderChannelInflow, folder, name);
}

}  // namespace

void SplitChannelInflowPath(const vb::String& path, vb::String& folder, vb::String& name) {
  folder.clear();
  name = path;
  for (size_t i = path.size(); i-- > 0;)
    if (SplitsPath(path[i])) {
      folder = path.substr(0, i + 1);
      name = path.substr(i + 1);
      return;
    }
}

ChannelInflowRead ReadChannelInflowFile() {
  const long s = CurrentStage, c = CurrentColumn;
  const vb::String path = PondChannelInflowFile(s, c);
  RecordFolder(path);
  const vb::String native = vb::ToNativePath(path);
  if (path.empty() || !vb::FileExists(vb::FindStoredFile(native))) return ChannelInflowRead::Missing;

  // Read into a copy: a broken file changes nothing.
  vb::String floodName;
  vb::Long count = 0;
  vb::Double pitch = 0;
  std::vector<vb::Double> flows;
  try {
    OpenDataFile(kDataSlot, native, DataFileMode::Input);
    ReadDataField(kDataSlot, floodName);
    ReadDataField(kDataSlot, count);
    ReadDataField(kDataSlot, pitch);  // a hydrograph file keeps its step as a Single
    // Count and pitch end up in 16-bit Integers, so the range is checked here, before any model
    // field is assigned.
    if (count < 0 || count > 32767 || std::fabs(pitch) > 32767) {
      AbandonDataFile(kDataSlot);
      UiBeep();
      UiMessage(count > 32767 ? kChannelInflowTooLong : kChannelInflowBroken);
      return ChannelInflowRead::Refused;
    }
    flows.resize(static_cast<size_t>(count));
    // A file with fewer values than its count raises an error here, which the handler below turns
    // into a refusal.
    for (vb::Double& q : flows) ReadDataField(kDataSlot, q);
    CloseDataFile(kDataSlot);
  } catch (const vb::RuntimeError&) {
    AbandonAllDataFiles();
    UiBeep();
    UiMessage(vb::String(kChannelInflowBroken) + "\r\n" + path);
    return ChannelInflowRead::Refused;
  }

  // The series is only ever enlarged, since its third dimension is shared by the other ponds.
  if (count > PondEnteredInflowSeries.UBound(3)) PondEnteredInflowSeries.ReDimPreserve(count);
  LateralFloodName(c) = floodName;
  PondChannelInflowCount(s, c) = static_cast<vb::Integer>(count);
  // CInt rounds halves to the even number, so a pitch of 2.5 is kept as 2.
  PondChannelInflowPitch(s, c) = vb::CInt(pitch);
  for (long k = 1; k <= PondEnteredInflowSeries.UBound(3); ++k)
    PondEnteredInflowSeries(s, c, k) = k <= count ? flows[static_cast<size_t>(k - 1)] : 0.0;
  return ChannelInflowRead::Read;
}

void WriteChannelInflowFile() {
  const long s = CurrentStage, c = CurrentColumn;
  const vb::String path = PondChannelInflowFile(s, c);
  RecordFolder(path);
  const long count = std::min<long>(PondChannelInflowCount(s, c), PondEnteredInflowSeries.UBound(3));
  OpenDataFile(kDataSlot, vb::ToNativePath(path), DataFileMode::Output);
  try {
    WriteDataLine(kDataSlot, {LateralFloodName(c), PondChannelInflowCount(s, c), PondChannelInflowPitch(s, c)});
    for (long k = 1; k <= count; ++k) WriteDataLine(kDataSlot, {PondEnteredInflowSeries(s, c, k)});
    CloseDataFile(kDataSlot);
  } catch (...) {
    // Frees the slot, as a later OpenDataFile would fail on one still open. If the commit itself
    // failed, the slot is already closed and this does nothing.
    AbandonDataFile(kDataSlot);
    throw;
  }
}

}  // namespace model
