#pragma once
// Values outside the pond grid that the project file carries or changes: the hand-over option,
// the summary of the last single calculations, the graph and page-numbering settings of the
// reports, and the main window's bookkeeping around opening and saving.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Automatic hydrograph hand-over: 1 on ("trv" files), 2 off ("trm").
extern vb::Integer AutoHydroOption;
// The option as stored in the project file being read.
extern vb::Integer FileAutoHydroOption;
// Assumed outlet-section case in use (0 after a file was read).
extern vb::Integer CurrentCase;
// 1 when the automatic design's results are to be saved with the project.
extern vb::Integer SaveAutoCalcResults;
extern vb::Integer AutoCalcResultShown;
// 1 when a network of several stages has a pond with several cases, else 2.
extern vb::Integer NetworkHasMultiCasePonds;
extern vb::Integer CurrentFacilityType;
// Path of the data file read last.
extern vb::String PreviousDataFileName;

// Summary of the last single calculations.
extern vb::Double LastSimpleVolume;
extern vb::Single LastArrivalTime;
extern vb::Double LastSedimentVolume;
extern vb::Integer LastInletShape;
extern vb::Integer LastSpillwayAdoptedNo;

// Graph scales of the design report.
extern vb::Integer GraphUseGivenScale;
extern vb::Single GraphMaxHours;
extern vb::Single GraphMaxRainfall;
extern vb::Single GraphMinLevel;
extern vb::Single GraphMaxLevel;
extern vb::Single GraphMaxDischarge;

// Page numbering of the reports, and the values last saved (to detect unsaved changes).
extern vb::Integer PrintStartNumber;
extern vb::Integer PrintFirstNumberedPage;
extern vb::Integer PageNumberStyle;
extern vb::Integer PageNumberPosition;
extern vb::Integer SavedPrintStartNumber;
extern vb::Integer SavedPrintFirstNumberedPage;
extern vb::Integer SavedPageNumberStyle;
extern vb::Integer SavedPageNumberPosition;

// 0 while a report is drawn on a preview; chapters of the design report (1 To 10).
extern vb::Integer DrawingOnPrinter;
extern vb::Array<vb::Integer, 1> PrintChapterFlags;

}  // namespace model
