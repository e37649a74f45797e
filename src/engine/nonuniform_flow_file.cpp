// The non-uniform flow tool's data file ("fut"): its inputs written and read line by line in the
// common form of the data files, and the sizing of its per-section arrays.
#include "engine/nonuniform_flow_file.h"

#include <algorithm>
#include <vector>

#include "model/data_file.h"
#include "model/file_names.h"
#include "model/ui_hooks.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"

namespace engine {

String NonUniformFileName;
// Held as a Single; the reader and the writer both turn it into a whole index with ToIndex before
// looping over sections.
Single NonUniformSectionCount = 0;
Integer NonUniformSectionShape = 0;
Integer NonUniformStartKind = 0;
Integer NonUniformDepthKind = 0;
Single NonUniformFroudeLimit = 0, NonUniformTolerance = 0, NonUniformVelocityHeadChoice = 0, NonUniformStartLevel = 0;
Single NonUniformVelocityHeadCoef = 0;
VbArray<String, 1> NonUniformSectionName;
VbArray<Single, 1> NonUniformDistance, NonUniformRoughness, NonUniformBedHeight, NonUniformWidthB, NonUniformSlopeDL,
    NonUniformSlopeDR, NonUniformHeightHL, NonUniformHeightHR, NonUniformWidthBL, NonUniformWidthBR, NonUniformSlopeUL,
    NonUniformSlopeUR, NonUniformTopHUL, NonUniformTopHUR, NonUniformLevel;
VbArray<Double, 1> NonUniformDischarge;
VbArray<Single, 1> NonUniformVelocity, NonUniformWettedPerimeter, NonUniformSurfaceWidth, NonUniformArea,
    NonUniformHydraulicRadius, NonUniformFroude;

namespace {

// The fifteen Single inputs of a section in the order of the per-section set.
VbArray<Single, 1>* const kInputs[] = {&NonUniformDistance, &NonUniformRoughness, &NonUniformBedHeight,
                                       &NonUniformWidthB,   &NonUniformSlopeDL,   &NonUniformSlopeDR,
                                       &NonUniformHeightHL, &NonUniformHeightHR,  &NonUniformWidthBL,
                                       &NonUniformWidthBR,  &NonUniformSlopeUL,   &NonUniformSlopeUR,
                                       &NonUniformTopHUL,   &NonUniformTopHUR,    &NonUniformLevel};
// The six computed series are listed only so that they are sized along with the inputs; neither
// the writer nor the reader of the file touches them.
VbArray<Single, 1>* const kResults[] = {&NonUniformVelocity, &NonUniformWettedPerimeter, &NonUniformSurfaceWidth,
                                        &NonUniformArea,     &NonUniformHydraulicRadius, &NonUniformFroude};

// ReDimPreserve is used only on an array that already has bounds, so a resize before the first
// dimensioning falls back to a plain ReDim.
template <typename T>
void Size(VbArray<T, 1>& a, long size, bool keep) {
  if (keep && a.IsDimensioned()) a.ReDimPreserve(size);
  else a.ReDim(size);
}

// The one place that sizes the arrays, so that they all keep the same bounds. A size below 1
// becomes 1, which leaves element 1 addressable even with no sections.
void SizeAll(long size, bool keep) {
  if (size < 1) size = 1;
  Size(NonUniformSectionName, size, keep);
  for (auto* a : kInputs) Size(*a, size, keep);
  Size(NonUniformDischarge, size, keep);
  for (auto* a : kResults) Size(*a, size, keep);
}


// One section as read, held until the whole file has passed. values[i] belongs to the array
// kInputs[i], so the two orders must change together; values[14], the level, has no field in the
// file and stays 0.
struct Section {
  String name;
  Single values[15] = {};
  Double discharge = 0;
};

}  // namespace

void DimensionNonUniformFlowSectionArrays(Integer size) { SizeAll(size, false); }
void ResizeNonUniformFlowSectionArrays(Integer size) { SizeAll(size, true); }

// The dot is searched in the last path element only, so a dot in a folder name is left alone.
// "river.v2.dat" becomes "river.v2.fut", and "river" becomes "river.fut".
String NonUniformWrittenPath(const String& path) {
  const String name = vb::LastPathElement(path);
  const String folder = path.substr(0, path.size() - name.size());
  const std::size_t dot = name.rfind('.');
  return folder + (dot == String::npos ? name : name.substr(0, dot)) + ".fut";
}

NonUniformFileResult WriteNonUniformFlowFile(Single flag) {
  using namespace model;
  if (flag != 0) return NonUniformFileResult::Skipped;
  const String path = NonUniformWrittenPath(NonUniformFileName);
  const long n = vb::array_detail::ToIndex(NonUniformSectionCount);
  // Checked before the file is opened for output, so a refused count leaves a file already stored
  // there as it is. Checking two arrays is enough for the loop below because SizeAll gives every
  // array the same bounds.
  if (n < 0 || n > NonUniformDistance.UBound(1) || n > NonUniformSectionName.UBound(1)) {
    UiMessage("断面数が入力された断面の数を超えています");
    return NonUniformFileResult::Refused;
  }
  try {
    OpenDataFile(kDataSlot, path, DataFileMode::Output);
    // Fills the positions of the common form for which the tool has no value. The reader skips the
    // same positions by count, so a zero added or removed here must be matched there.
    const Single z = 0;
    WriteDataLine(kDataSlot, {Integer{1}, NonUniformSectionCount, NonUniformSectionShape, NonUniformFroudeLimit,
                              NonUniformTolerance, NonUniformVelocityHeadChoice});
    WriteDataLine(kDataSlot, {NonUniformStartLevel, NonUniformStartKind, NonUniformDepthKind, z, z, z, z, z, z, z});
    for (long i = 1; i <= n; ++i) {
      WriteDataLine(kDataSlot, {NonUniformSectionName(i), NonUniformDistance(i), NonUniformRoughness(i),
                                NonUniformBedHeight(i), z, NonUniformWidthB(i), NonUniformSlopeDL(i),
                                NonUniformSlopeDR(i), NonUniformHeightHL(i)});
      WriteDataLine(kDataSlot, {NonUniformHeightHR(i), NonUniformWidthBL(i), NonUniformWidthBR(i), NonUniformSlopeUL(i),
                                NonUniformSlopeUR(i), NonUniformTopHUL(i), NonUniformTopHUR(i)});
      // The discharge is the one Double of a section. The entered level of each section is not
      // written, so it does not survive saving and reopening.
      WriteDataLine(kDataSlot, {NonUniformDischarge(i), z, z, z, z});
    }
    CloseDataFile(kDataSlot);
    // The record names only a file that was written; a failed write keeps the current name.
    SplitPathIntoFolderAndName(path);
    WriteLastFolderRecord(kLastFolderNonUniform, PathHead, PathTail);
  } catch (const vb::RuntimeError&) {
    AbandonDataFile(kDataSlot);
    UiBeep();
    UiMessage("ファイルの登録ができません");
    return NonUniformFileResult::Failed;
  }
  // Changed only after the write succeeded, so from here on the name carries the forced extension
  // and a later read opens the file just written.
  NonUniformFileName = path;
  return NonUniformFileResult::Done;
}

NonUniformFileResult ReadNonUniformFlowFile(Single flag) {
  using namespace model;
  if (flag != 0) return NonUniformFileResult::Skipped;
  if (!vb::FileExists(vb::FindStoredFile(NonUniformFileName))) return NonUniformFileResult::Missing;
  // Everything is read first: a file that ends early or does not fit leaves the tool's data.
  Single count = 0, froude = 0, tolerance = 0, velocity = 0, start = 0;
  Integer shape = 0, startKind = 0, depthKind = 0;
  std::vector<Section> sections;
  try {
    OpenDataFile(kDataSlot, NonUniformFileName, DataFileMode::Input);
    // The leading field, which the writer sets to 1, is read to move past it and its value is not
    // checked.
    ReadDataField<Integer>(kDataSlot);
    ReadDataField(kDataSlot, count);
    ReadDataField(kDataSlot, shape);
    ReadDataField(kDataSlot, froude);
    ReadDataField(kDataSlot, tolerance);
    ReadDataField(kDataSlot, velocity);
    ReadDataField(kDataSlot, start);
    ReadDataField(kDataSlot, startKind);
    ReadDataField(kDataSlot, depthKind);
    for (int i = 0; i < 7; ++i) ReadDataField<Single>(kDataSlot);
    const long n = vb::array_detail::ToIndex(count);
    // Tested before the resize, so a nonsense count cannot ask for a huge allocation. Raising here
    // leads to the same catch as a file that ends early, which gives both the same message and the
    // same Refused result.
    if (n < 0 || n > kNonUniformMaxSections) vb::Raise(vb::ErrBadRecordLength);
    // The window picks its lists by these values: one outside them is no data of the tool.
    if ((velocity != 1 && velocity != 2) || startKind < 1 || startKind > 3) vb::Raise(vb::ErrBadRecordLength);
    sections.resize(static_cast<size_t>(n));
    for (Section& sec : sections) {
      ReadDataField(kDataSlot, sec.name);
      ReadDataField(kDataSlot, sec.values[0]);
      ReadDataField(kDataSlot, sec.values[1]);
      ReadDataField(kDataSlot, sec.values[2]);
      ReadDataField<Single>(kDataSlot);
      // Eleven fields, values[3] to values[13]: four that end the section's first line and seven
      // that form its second. The single field skipped just before is the zero written between bed
      // height and width.
      for (int v = 3; v < 15 - 1; ++v) ReadDataField(kDataSlot, sec.values[v]);
      ReadDataField(kDataSlot, sec.discharge);
      for (int i = 0; i < 4; ++i) ReadDataField<Single>(kDataSlot);
    }
    CloseDataFile(kDataSlot);
  } catch (const vb::RuntimeError&) {
    AbandonDataFile(kDataSlot);
    UiBeep();
    UiMessage("'" + vb::LastPathElement(NonUniformFileName) + "'" + kNotNonUniformData);
    return NonUniformFileResult::Refused;
  }
  // Only from here on are the tool's data replaced, when the whole file has been read and closed.
  const long n = static_cast<long>(sections.size());
  NonUniformSectionCount = count;
  NonUniformSectionShape = shape;
  NonUniformFroudeLimit = froude;
  NonUniformTolerance = tolerance;
  NonUniformVelocityHeadChoice = velocity;
  NonUniformStartLevel = start;
  NonUniformStartKind = startKind;
  NonUniformDepthKind = depthKind;
  // At least 50 rows are kept: 12 sections give arrays of 50, 80 sections give 80. Dimensioning
  // without preserving also clears the levels and results of the data held before.
  DimensionNonUniformFlowSectionArrays(static_cast<Integer>(std::max<long>(n, 50)));
  for (long i = 1; i <= n; ++i) {
    const Section& sec = sections[static_cast<size_t>(i - 1)];
    NonUniformSectionName(i) = sec.name;
    // Stops before kInputs[14], the level, which keeps the cleared value from the dimensioning
    // above.
    for (int v = 0; v < 14; ++v) (*kInputs[v])(i) = sec.values[v];
    NonUniformDischarge(i) = sec.discharge;
  }
  return NonUniformFileResult::Done;
}

}  // namespace engine
