#pragma once
// The sizing of a spillway (Q = C·L·H^1.5) or of an overflow weir in complete overflow
// (Q = μ·L·H·√(2gH)) for the design flood of the rational formula: the required overflow width
// at the head left under the crest, and the 50-row table of widths 1-50 m with their heads and
// margins, of which the first that fits is adopted. Works on the spillway and weir record and
// the sizing table of the data model.
#include "platform/runtime/vb_types.h"

namespace calc {

enum class OverflowLaw { Spillway, Weir };

// Why a sizing stopped; every stop leaves the results as they were.
enum class SpillwayStop {
  None,
  MissingInput,    // one of T, A, f, a, n, m, C (μ), EL, HWL is 0
  Area,            // an input below what its field accepts (the field's own message)
  RunoffCoef,
  ArrivalTime,
  RainMultiplier,
  RainA,
  RainN,
  RainM,
  Freeboard,
  Coefficient,
  FlowMultiplier,
  Crest,
  OverflowCrest,
  Head,            // EL - HWL - freeboard not above 0
  Bracket,         // the denominator's bracket of the intensity formula not above 0
  TooLarge,        // a result beyond the number range
};
// The message of a stop (lines joined by CR LF) and whether a beep comes first.
const char* SpillwayStopMessage(SpillwayStop stop);
bool SpillwayStopBeeps(SpillwayStop stop);

// One of the nine inputs the sizing needs is 0.
bool SpillwayInputMissing();

// Half up to k decimals: Int(x·10^k + 0.5) / 10^k with Int the floor.
double HalfUpRound(double x, int decimals);

struct SpillwaySizing {
  SpillwayStop stop = SpillwayStop::None;
  bool found = false;          // a table row qualified
  vb::Single lengthShown = 0;  // the computed width, shown even when no row qualified
};

// The whole calculation: intensity, design flood, head, required width and the table with its
// adopted row and shown rows (SpillwayTableFirstRow..LastRow). Without a qualifying row the
// adopted row is 1 and SpillwayRequiredLength 0.
SpillwaySizing SizeOverflowSection(OverflowLaw law);

// The adopted row rounded to 0.01 as the diagrams show it: head, margin EL - HWL - head and
// water level HWL + head; width is the row's L.
struct AdoptedSection {
  vb::Single width = 0, head = 0, margin = 0, level = 0;
};
// False (section untouched) when the row lies outside the table's 50 rows.
bool AdoptedSectionOf(long row, AdoptedSection& section);

}  // namespace calc
