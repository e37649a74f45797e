/*
 * Holds the storage behind the state that the main window and its screens hand to one another.
 * Numbers start at zero and texts empty, and the two arrays get their bounds here.
 */
#include "model/main_window_state.h"

#include "model/array_access.h"

namespace model {

vb::Integer NetworkEditState = 0;
vb::Integer PondClickMode = 0;
vb::Integer MenuStage = 0;
vb::Integer MenuColumn = 0;
vb::Integer PreviousMenuStage = 0;
vb::Integer PreviousMenuColumn = 0;
// Zero in a cell leaves that stage and column to the automatic choice.
vb::Array<vb::Integer, 2> PondHydroOutputCase = Dimensioned<vb::Integer>(10, 10);

vb::Integer ProjectSaved = 0;
vb::String ProjectFileName;
vb::Integer InputStartMode = 0;
vb::Integer DataEditState = 0;
vb::String NetworkFileLabel;
vb::Integer AnimWindowState = 0;
vb::Integer AutoCalcActive = 0;

vb::Integer EnterColumnLimit = 0;
vb::Integer SharedIndexJ = 0;
vb::Integer SharedIndexK = 0;
vb::String SharedWorkText;

vb::Array<vb::String, 1> FacilityKindTexts = Dimensioned<vb::String>(4);

vb::Integer PrintStartNumberBackup = 0;
vb::Integer PrintFirstNumberedPageBackup = 0;
vb::Single PrintSavedPageCounter = 0;

}  // namespace model
