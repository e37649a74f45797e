#pragma once
// State the main window shares with the screens it shows: the network panel's states and the
// selected pond, the project's file and save marks, the hand-over values of the input chains,
// and the scratch values several screens use in turn.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// 1 the network is being set up, 2 it is confirmed (0 before the main window loaded).
extern vb::Integer NetworkEditState;
// What a pond click does in mode TARVO1: 1 select and open the per-pond menu, 2 only select.
extern vb::Integer PondClickMode;
// The selected pond as stage and position (not index); 0 when none.
extern vb::Integer MenuStage;
extern vb::Integer MenuColumn;
extern vb::Integer PreviousMenuStage;
extern vb::Integer PreviousMenuColumn;
// Assumed-section case handed downstream, by stage and column (0 chosen automatically).
extern vb::Array<vb::Integer, 2> PondHydroOutputCase;

// 1 after the project file was written by the all-data save commands.
extern vb::Integer ProjectSaved;
// The project file in use (also the pond file when a pond file was opened).
extern vb::String ProjectFileName;
// 1 the data came from a file opened in the main window.
extern vb::Integer InputStartMode;
// 1 grid data of the current input screen were edited; 2 while the main window clears quietly.
extern vb::Integer DataEditState;
// The file label shown after the caption of the network diagram frame.
extern vb::String NetworkFileLabel;
// Window state shared by the large windows (normal, minimised, maximised).
extern vb::Integer AnimWindowState;
// 1 the automatic design's calculation runs with the whole report.
extern vb::Integer AutoCalcActive;

// Scratch values: each use is local to one procedure.
extern vb::Integer EnterColumnLimit;
extern vb::Integer SharedIndexJ;
extern vb::Integer SharedIndexK;
extern vb::String SharedWorkText;

// "浸透", "貯留", "貯留･浸透", "施設なし" (1 To 4).
extern vb::Array<vb::String, 1> FacilityKindTexts;

// Page numbering kept while the single calculations are open.
extern vb::Integer PrintStartNumberBackup;
extern vb::Integer PrintFirstNumberedPageBackup;
extern vb::Single PrintSavedPageCounter;

}  // namespace model
