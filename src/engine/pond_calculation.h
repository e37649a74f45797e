#pragma once
// The model calculation of the pond network: the calculation command with its time-step checks,
// the calculation driver of one pond, the automatic design search and the outlet caption.
#include "engine/driver_state.h"

namespace engine {

// The main window's controls; the main window installs its callbacks once.
CalcControls& Controls();

// mode 1 whole network, 0 from the current pond onward with its automatic design.
void RunModelCalculationFromMenu(Integer mode);
// mode 1 interactive (returns 0); mode 2 returns the candidate step the search ended on.
Single FindDividingTimeStep(Integer mode);
void CheckDownstreamTravelTimes();

// Computes the current pond. Returns false when the pond was refused before anything of it
// changed (its arrival time is not a multiple of the step).
bool RunRunoffModelCalculation(Integer mode, Integer searchStage, Integer searchColumn);

// The current pond's rainfall and inflow as its calculation builds them, without routing (the
// inflow's last row included). Says nothing: false when the step does not allow a calculation or
// the rainfall cannot be computed, which the calculation itself reports.
bool BuildPondInflowOnly();

// The automatic design search of the current pond.
void SearchDesignValues(Integer mode);

// The trial value of the automatic design for the message label.
void ShowPondOutletCaption();
// Caption that ShowPondOutletCaption would write; false when the label keeps its caption.
bool PondOutletCaptionText(String& caption);

// Routes CurrentCase of the current pond through the installed dispatcher.
void RoutePondCase(Integer mode, Integer captionFlag);

// The steps a run of pond (s, c) of `steps` steps sizes its series to: the run and the spread of
// its last rain block (a recorded rainfall's rows and duration).
long RunSeriesSteps(Integer s, Integer c, long steps);
// The run of pond (s, c) made `steps` steps long where it is shorter (the run's own count, which
// the next run derives afresh from the pond's data).
void LengthenPondRun(Integer s, Integer c, Long steps);
// The routing series (RouteLevelSeries, RouteOutflowItems, ...) cleared and sized as the pond's
// last run sized them, for its result work file to be read into.
void SizePondRoutingSeries(Integer s, Integer c);

// Whether the pond's working outlets include kind 0, which the Fuji criterion computes.
bool PondUsesFujiOutlets(Integer s, Integer c);

// A stored allowable discharge of 0 or less, or exactly 100, means the pond has no limit.
bool HasNoDischargeLimit(Single allowable);

}  // namespace engine
