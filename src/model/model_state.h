#pragma once
// Scalars of the data model shared by every screen, calculation and report.
#include "platform/runtime/vb_types.h"

namespace model {

// Why the main window was left and what its next activation does (0, 100, 14, 11, 12, 4-18, 81, 82).
extern vb::Integer CalcContext;
// Active calculation group 1-13 and its sub-kind.
extern vb::Integer CalcGroupKind;
extern vb::Integer CalcGroupSubKind;
// Calculation time step in minutes (10 when unset).
extern vb::Single TimeStepMinutes;
// 0 no error, 1 a reading or calculation stopped, 2 data refused by their content.
extern vb::Integer DataErrorState;
// Hand-over between modal screens and the main window.
extern vb::Integer SkipNextRefresh;
extern vb::Integer PrintRequest;
extern vb::Integer PrintPart;
// The per-user data folder; settings and work file paths are built from it.
extern vb::String DataFolder;
// 1 while an all-data file older than 3.1 is read pond by pond.
extern vb::Integer ReadingOldProjectPonds;
// 1 after the current screen has run its calculation.
extern vb::Integer CalcExecuted;
// The flood name written in the first line of a hydrograph file.
extern vb::String HydroFloodName;

// Reserved values: the pond body writes them into all its reserved fields and reads reserved
// fields back into them.
extern vb::Integer ReservedInteger;
extern vb::Single ReservedSingle;
extern vb::Double ReservedDouble;
extern vb::String ReservedString;

// Special criteria carried by the current data (defaults live in the settings record).
extern vb::Integer FujiOutletCriterion;
extern vb::Integer MieFlowFormula;
extern vb::Integer IntensityStandard;
extern vb::Integer SimpleCriterion;
extern vb::Integer RiverDischargeFormula;
extern vb::Integer PeakCutMethod;
extern vb::Integer StorageMethod;
extern vb::Integer GuidelineInfiltration;
extern vb::Integer CircularOrifice;

}  // namespace model
