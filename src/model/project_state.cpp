/*
 * Gives the project-wide state its single storage, with the numbers starting at zero; the included
 * header declares these variables, partly by expanding a shared list, so a definition whose type
 * differs from its declaration does not compile.
 */
#include "model/project_state.h"

#include "model/array_access.h"

namespace model {

vb::Integer AutoHydroOption = 0;
vb::Integer FileAutoHydroOption = 0;
vb::Integer CurrentCase = 0;
vb::Integer SaveAutoCalcResults = 0;
vb::Integer AutoCalcResultShown = 0;
vb::Integer NetworkHasMultiCasePonds = 0;
vb::Integer CurrentFacilityType = 0;
vb::String PreviousDataFileName;

vb::Double LastSimpleVolume = 0;
vb::Single LastArrivalTime = 0;
vb::Double LastSedimentVolume = 0;
vb::Integer LastInletShape = 0;
vb::Integer LastSpillwayAdoptedNo = 0;

vb::Integer GraphUseGivenScale = 0;
vb::Single GraphMaxHours = 0;
vb::Single GraphMaxRainfall = 0;
vb::Single GraphMinLevel = 0;
vb::Single GraphMaxLevel = 0;
vb::Single GraphMaxDischarge = 0;

vb::Integer PrintStartNumber = 0;
vb::Integer PrintFirstNumberedPage = 0;
vb::Integer PageNumberStyle = 0;
vb::Integer PageNumberPosition = 0;
// These start equal to the four current values above, so a comparison shows no change until one
// side is set.
vb::Integer SavedPrintStartNumber = 0;
vb::Integer SavedPrintFirstNumberedPage = 0;
vb::Integer SavedPageNumberStyle = 0;
vb::Integer SavedPageNumberPosition = 0;

vb::Integer DrawingOnPrinter = 0;
// Dimensioned during static initialisation, so initialisers in other source files cannot count on
// its bounds yet.
vb::Array<vb::Integer, 1> PrintChapterFlags = Dimensioned<vb::Integer>(10);

}  // namespace model
