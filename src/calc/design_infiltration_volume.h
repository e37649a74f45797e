#pragma once
// The design infiltration volume QD = 10³·K1·K2·K3·K4·K5·α·a15·HD·AP of one infiltration facility
// (litres per hour and m³/s): the shape conversion factor K1 of the test facility, the clogging
// factor K2 (typed, or from the clogging index X and its ratio y) and the product.
#include "platform/runtime/vb_types.h"

namespace calc {

// Why a calculation stopped.
enum class InfilStop { None, TrenchWidth, DiameterAndLambda, Diameter, SeepageArea, Overflow };
// The message of a stop (lines joined by CR LF) and whether a beep comes first.
const char* InfilStopMessage(InfilStop stop);
bool InfilStopBeeps(InfilStop stop);

// Trench K1 = 10 / L (cm) rounded to 0.001 when L is not 0; K1 then takes the computed value.
// False when it overflows (nothing changed).
bool UpdateTrenchK1();
// Cylinder K1 = 30 / D (× λ with side infiltration) rounded, times the near-trench factor rounded
// again, when D (and λ with side infiltration) are not 0; K1 then takes the computed value.
bool UpdateCylinderK1();
// The near-trench factor and the formula suffix from InfilNearTrench.
void SetNearTrenchFactor();

// Empties the inputs of the clogging calculation (a typed K2 replaces it).
void ClearCloggingInputs();

// What the whole calculation did, for the screen's displays.
struct DesignInfiltrationRun {
  InfilStop stop = InfilStop::None;
  bool k1 = false;        // K1 of the test facility computed (test kind 1)
  bool k2Typed = false;   // the typed K2 replaced the clogging calculation
  bool k2 = false;        // K2 done (typed or computed)
  bool yComputed = false; // X and y computed
  bool qd = false;        // QD computed
};

// The whole calculation. keepAdoptedY: K2 stays the y the user typed instead of the computed one
// (a refresh before the result leaves the screen).
DesignInfiltrationRun Ssintoryokeisan(bool keepAdoptedY = false);

// X, y and K2 after a clogging input was entered; never K1 or QD, never a message.
enum class CloggingRecompute { Typed, Stopped, Computed };
CloggingRecompute Ssintoryokei2();

// QD from the stored factors; false (QD unchanged) when the product overflows.
bool ComputeDesignInfiltrationQ();

}  // namespace calc
