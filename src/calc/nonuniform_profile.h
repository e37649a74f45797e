#pragma once
// The steady water-surface profile of the non-uniform flow tool's reach by the standard step
// method: the level of the downstream section from its start kind, then every section upstream
// from the energy equation with averaged friction slopes, each solved by a guarded bisection; a
// section at or above the supercritical Froude limit takes the level where Fr equals the limit.
// Works on the tool's shared variables (engine/nonuniform_flow_file.h).
#include "platform/runtime/vb_types.h"

namespace calc {

// Why a calculation was refused or stopped.
enum class NonUniformStop {
  None,
  NormalStartData,  // normal-depth start without S(1) > 0, X(2) > X(1) and Hd(2) > Hd(1)
  StartAtBed,       // given start level not above the bed of section 1
  StartNotFound,    // the start-level search never turned
  NoConvergence,    // a level iteration ran out of steps
};
// The message of a stop, lines joined by CR LF.
const char* NonUniformStopMessage(NonUniformStop stop);

// The checks of the calculation button in their order: the message of the first that fails
// (lines joined by CR LF) and whether a beep comes first; an empty message when all pass.
struct NonUniformCheck {
  vb::String message;
  bool beep = false;
};
NonUniformCheck CheckNonUniformData();

// The cumulative distance of section i (1..n) runs on from its neighbours: not below the section
// before it, and not above the one after it once that one has a distance. The message names the
// section; "" when the distance is taken.
vb::String NonUniformDistanceRefusal(long i, double distance);
// A roughness the profile can start from: above 0 at the downstream end (section 1) when the start
// is the normal depth, otherwise not below 0.
bool NonUniformRoughnessValid(long i, double n);

// The data the solver cannot start from, checked before anything changes.
NonUniformStop CheckNonUniformStart();

// Int(h * 1000 + 0.5001) / 1000 in the widths the searched start level is rounded with.
vb::Single RoundNonUniformStartLevel(vb::Single h);

// Computes the profile of sections 1..n into the result arrays. It writes no input: a single
// section's flood-plain values stay as entered for a return to the compound shape, the sections
// after n for a larger count. On NoConvergence the sections below the failing one keep their
// results; on StartNotFound section 1 keeps the level 11.111 m above its bed that the search
// ended at.
NonUniformStop FutoKeisan();

// Iterations allowed to each level bisection.
inline constexpr int kNonUniformMaxIterations = 1000;

}  // namespace calc
