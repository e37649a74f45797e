#pragma once
// Values outside the pond grid that the project file carries or changes: the hand-over option,
// the summary of the last single calculations, the graph and page-numbering settings of the
// reports, and the main window's bookkeeping around opening and saving.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// The hand-over option, the summary of the last single calculations, the graph scales and page
// numbering of the reports: declared from the one list of the globals a data file may set.
#define PROJECT_STATE_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"
// Assumed outlet-section case in use (0 after a file was read).
extern vb::Integer CurrentCase;
// 1 when the automatic design's results are to be saved with the project.
extern vb::Integer SaveAutoCalcResults;
extern vb::Integer AutoCalcResultShown;
// Path of the data file read last.
extern vb::String PreviousDataFileName;

// Page numbering values last saved (to detect unsaved changes).
extern vb::Integer SavedPrintStartNumber;
extern vb::Integer SavedPrintFirstNumberedPage;
extern vb::Integer SavedPageNumberStyle;
extern vb::Integer SavedPageNumberPosition;

// 0 while a report is drawn on a preview.
extern vb::Integer DrawingOnPrinter;

}  // namespace model
