#pragma once
// The simple method's required volume: for a rain of duration ti the pond holds what the outflow
// (allowable discharge plus combined infiltration, or the bottom infiltration of an infiltration
// pond) cannot carry away; the required volume is the largest such volume over ti. The first step
// of each pair finds the ti of the largest volume (closed form for ri = a/(ti^x + b), a search
// over whole ti for the two bracket forms), the second evaluates the volume, forms the result
// candidates and hands the chosen one over (LastSimpleVolume). Works on the simple-method record
// and the results of model/simple_method_results.h.
#include "platform/runtime/vb_types.h"

namespace calc {

// Why a step stopped. Silent stops (invalid inputs) leave every result as it was; the others
// set SimpleNoMaximum to 1.
enum class SimpleStop {
  None,
  Silent,                 // a required input missing or out of range: nothing computed
  NoMaximum,              // negative discriminant or no cut intensity
  NoMaximumNoDischarge,   // the same with an allowable discharge of 0
  NoRootMeetsConditions,  // both roots not positive
  InfiltrationTooSmall,   // Q rounds to 0
  Bracket,                // the intensity formula cannot be evaluated (bracket or denominator)
};
// The message of a stop (lines joined by CR LF), "" for None and Silent, and whether a beep
// comes first.
const char* SimpleStopMessage(SimpleStop stop);
bool SimpleStopBeeps(SimpleStop stop);

// Int(x·1000 + 0.5) / 1000 with Int the floor.
double SimpleRound3(double x);
// The reported volume: to the hundred from 10000 m³ on.
double SimpleReportedVolume(double volume);

// Storage kinds 1, 3, 4, 5: Fc, rc, C, K and the ti of the largest volume.
SimpleStop FindSimpleStorageMaximum();
// Storage kinds: the volume at the adopted (or entered) ti, the candidates and the hand-over.
SimpleStop EvaluateSimpleStorageVolume();
// Infiltration pond alone (kind 2): Q and the ti of the largest volume.
SimpleStop FindSimpleInfiltrationMaximum();
SimpleStop EvaluateSimpleInfiltrationVolume();

// The intensity ri (mm/hr) of the simple-method formula at ti (unit of ti); false when the
// formula cannot be evaluated there.
bool SimpleIntensityAt(double ti, double& ri);
// The same where the formula gives a negative ri (a negative denominator of the first form):
// false only where it has no value at all.
bool SimpleFormulaIntensity(double ti, double& ri);

// The rows of the per-pitch volume table for the pitch PCH (min): the longer of the chosen
// candidate's ti and the rain duration, in pitches, plus 10, at most 1600.
long SimplePitchRowCount(vb::Single tiMinutes, vb::Single durationMinutes, vb::Single pitchMinutes);
// The same for the current results; sets SimpleTableDurationMinutes and SimplePitchRows.
void SizeSimplePitchTable(vb::Single pitchMinutes);

}  // namespace calc
