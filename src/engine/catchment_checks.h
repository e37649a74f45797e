#pragma once
// The rules of the catchment screens' condition fields: allowable discharge, flood arrival time,
// calculation time step and print pitch, each giving the refusal's text (lines joined by CR LF) or
// "" when the value passes.
#include "platform/runtime/vb_types.h"

namespace engine {

vb::String AllowableDischargeMessage(vb::Single qc);
// The arrival time by the inflow formula. The plain screen checks the rational and RRL rules with
// any catchment; the guideline screen (areaDecides) only with a catchment area above 0.
vb::String ArrivalTimeMessage(vb::Single t, vb::Single dt, vb::Integer inflowFormula, vb::Double area,
                              bool areaDecides);
// Δt alone: at least 0.1, whole from 1 on, one of 0.1 to 0.9 below 1.
vb::String TimeStepMessage(vb::Single dt);
// The print pitch alone, by the same rules.
vb::String PrintPitchMessage(vb::Single pitch);
// The arrival time against Δt: at least Δt and a multiple of it.
vb::String ArrivalAgainstStepMessage(vb::Single t, vb::Single dt);
// The print pitch against the arrival time and Δt.
vb::String PitchAgainstArrivalMessage(vb::Single t, vb::Single dt, vb::Single pitch);
// The conditions under which the arrival time is checked against Δt and the pitch.
bool ArrivalRulesApply(vb::Double area, vb::Single t, vb::Single dt);

// Every check of the next-screen button of a catchment screen for the current pond, in order;
// the first refusal's text or "".
vb::String CatchmentNextScreenMessage(bool guideline);

}  // namespace engine
