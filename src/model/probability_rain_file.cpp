/*
 * Loads a probability-rainfall file into the shared globals, or puts the former data back. The
 * loader saves the globals in rollbacks, clears them, tells the layout from the first number and
 * reads the rest; only a complete read keeps the result. The sorted arrays are sized separately by
 * DimensionProbabilityRainArrays, so clearing has to cope with them being small.
 */
#include "model/probability_rain_file.h"

#include <memory>

#include "model/array_access.h"
#include "model/file_names.h"
#include "model/pond_body_state.h"
#include "model/record_io.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "model/ui_hooks.h"

namespace model {

using namespace record_io;

String RainProbFilePath;
String RainProbOpenedPath;
vb::Array<String, 2> RainProbSortedDates;
vb::Array<Single, 2> RainProbSortedRainfall;
Integer RainProbGraphColour = 0;
// The chart style setters fill elements 1 to 5 of the seven.
vb::Array<vb::Long, 1> RainProbLineColour = Dimensioned<vb::Long>(7);
vb::Array<Integer, 1> RainProbLineStyle = Dimensioned<Integer>(7);

vb::Single RainProbDrawReturnPeriod = 0;
vb::Double RainProbDrawA = 0;
vb::Double RainProbDrawB = 0;
vb::String RainProbDrawExponent;
vb::Single FormulaAnchorX = 0;
vb::Single FormulaAnchorY = 0;

void DimensionProbabilityRainArrays(vb::Single flag) {
  if (flag == 1) {
    RainProbSortedDates.ReDim(kRainProbDurations, kRainProbYears);
    RainProbSortedRainfall.ReDim(kRainProbDurations, kRainProbYears);
    return;
  }
  RainProbSortedDates.ReDim(1, 1);
  RainProbSortedRainfall.ReDim(1, 1);
  RainProbTitle.clear();
  RainProbOfficeName.clear();
  RainProbFilePath.clear();
}

// Dates are reset to the text "0", not to an empty string. The method, formula, point and plotting
// choices are left alone, so a layout that lacks them keeps the values in force before the load.
void ClearProbabilityRainData() {
  RainProbFileVersion = 0;
  RainProbTitle.clear();
  RainProbOfficeName.clear();
  RainProbDurationCount = 0;
  RainProbYearCount = 0;
  for (long i = 1; i <= kRainProbDurations; ++i) RainProbDurations(i) = 0;
  for (long i = 1; i <= kRainProbDurations; ++i) {
    for (long j = 1; j <= kRainProbYears; ++j) {
      RainProbDates(i, j) = "0";
      RainProbRainfall(i, j) = 0;
      // The sorted arrays may hold a single element or none, while the loops run over the full
      // table.
      if (RainProbSortedDates.Contains(i, j)) RainProbSortedDates(i, j) = "0";
      if (RainProbSortedRainfall.Contains(i, j)) RainProbSortedRainfall(i, j) = 0;
    }
  }
  RainProbCalendar = 0;
  RainProbDurationUnitKind = 0;
}

bool LoadProbabilityRainFile(String& path, const TextBoxSetter& titleBox, const TextBoxSetter& officeBox) {
  if (path.empty()) return false;
  SplitPathIntoFolderAndName(path);
  RainProbFileFolder = PathHead;
  RainProbFileName = PathTail;
  RainProbOpenedPath = path;
  try {
    SaveProbabilityRainFolder();
  } catch (const vb::RuntimeError&) {
    // The last-folder record only seeds the next dialog.
  }

  // A refused file leaves everything the load would change as it was.
  Rollback keep(RainProbFileVersion, ReadDataTag, RainProbMethod, RainProbFormulaKind, RainProbPointMode,
                RainProbTopPoints, RainProbAnnualMaxAdjust, RainProbDurationCount, RainProbYearCount,
                RainProbDurations, RainProbDates, RainProbRainfall, RainProbCalendar, RainProbDurationUnitKind,
                RainProbTitle, RainProbOfficeName, RainProbPlotting);
  Rollback keepSorted(RainProbSortedDates, RainProbSortedRainfall);
  // Has to follow both rollbacks, which would otherwise save the emptied values.
  ClearProbabilityRainData();

  const String shown = path;
  try {
    auto file = std::make_unique<SlotFile>(path, DataFileMode::Input);
    In(RainProbFileVersion);
    // The first number is either a version between 1 and 2 or, in the oldest layout, the duration
    // count. So 1.5 is taken as a version, while 1 or 8 is taken as a count.
    if (!(RainProbFileVersion > 1) || RainProbFileVersion >= 2) {
      // Oldest layout: no version, tag or method line; it starts with the duration count.
      file.reset();
      // Reopening starts again at the first number, which is the count still to be read. The reset
      // comes first because make_unique would otherwise open the second file before the assignment
      // destroyed the first.
      file = std::make_unique<SlotFile>(path, DataFileMode::Input);
      RainProbFileVersion = 1;
      ReadDataTag = "Rit";
    } else {
      In(ReadDataTag);
      // Each declarator is evaluated before the next, so the fields are taken in file order. They
      // wait in locals until the tag has been checked.
      Integer method = InI(), formula = InI(), points = InI(), top = InI(), adjust = InI();
      if (ReadDataTag != "Rit") vb::Raise(vb::ErrTypeMismatch, "not a probability-rainfall file");
      RainProbMethod = method;
      RainProbFormulaKind = formula;
      RainProbPointMode = points;
      RainProbTopPoints = top;
      RainProbAnnualMaxAdjust = adjust;
    }
    In(RainProbDurationCount);
    In(RainProbYearCount);
    ReadProbabilityRainTable();
    // Earlier versions do not carry this value, so the current plotting choice stays.
    if (RainProbFileVersion >= kRainProbFileVersion) In(RainProbPlotting);
    file->Close();
  } catch (const std::exception&) {
    // The half-read data are still in place while the message shows; the rollbacks restore them on
    // return.
    UiBeep();
    UiMessage("'" + shown + "'は､" + "\r\n" + kNotProbabilityRainData);
    return false;
  }
  keep.Keep();
  keepSorted.Keep();
  path = RainProbOpenedPath;
  // Both setters default to empty, and calling an empty std::function throws.
  if (titleBox) titleBox(RainProbTitle);
  if (officeBox) officeBox(RainProbOfficeName);
  return true;
}

}  // namespace model
