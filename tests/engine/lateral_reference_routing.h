#pragma once
// A lateral pond routed apart from the engine's routing: the river's inflow passes the side weir,
// the water over the weir fills the pond, the pond's outlets drain it. It reads what a run of the
// program prepared for pond (1, 1) as data (the calculation sections, the start section's table,
// the pond's storage table, the outlets) and calls the program's channel profile and outlet
// formulas as the physics, but none of its routing steps: it integrates the pond's storage in
// fine sub-steps by Heun's rule and solves the weir's exchange afresh at every evaluation.
#include <functional>
#include <vector>

namespace enginetest {

struct ReferenceFlood {
  double hmax = 0, vmax = 0, qmax = 0;  // peaks of the pond level, its storage and the overflow
  double qmin = 0;                      // the largest return over the weir (negative)
  double qomax = 0;                     // the largest flow below the weir
  double clipped = 0;                   // storage a sub-step would have taken below empty (m3)
  double spilled = 0;                   // storage above the table's top, let over the spillway (m3)
  bool topped = false;                  // the pond reached the top of its table
  bool gate = false;                    // the weir's flap gate is down (or it has none)
  long substeps = 0;
  long unsolved = 0;                    // evaluations whose weir equations had no solution
  double h = 0;                         // the sub-step (min)
  std::vector<double> q;                // the overflow at every sub-step
  // The largest change of the overflow within any window of the given width (min).
  double QChangeOver(double minutes) const;
};

// Routes the inflow Qi(minute) from minute 0 to endMinute in sub-steps of h minutes. The run of
// the program that prepared the pond must be the last one; its series are overwritten at step 2.
ReferenceFlood RouteLateralReference(const std::function<double(double)>& inflow, double endMinute, double h,
                                     bool outlets);

// The same pond routed by the plain trapezoid at the program's step dt: each step's end storage
// solves V1 = V0 + (f(V0) + f(V1)) dt / 2 with the exchange and the outlets at both ends, where
// f = q - O. Its peaks are the step's own error against the fine routing, sampled as the program's.
ReferenceFlood RouteLateralTrapezoid(const std::function<double(double)>& inflow, double endMinute, double dt,
                                     bool outlets);

// The overflow the weir passes for a flow below it and a pond level, at the program's step t
// (whose section levels it overwrites): the channel profile summed along the weir.
double WeirOverflowAt(double below, float pondLevel, long t);

// [x0, x1] halved twenty times towards the half where over(x) changes most: a steep but continuous
// overflow (near the pond's level it grows as the root of the levels' difference) shrinks there as
// the interval's root, a jump keeps its size. The ends and their overflows.
struct HalvedFlows {
  double x0 = 0, x1 = 0, over0 = 0, over1 = 0;
};
HalvedFlows HalveTowardsTheChange(double x0, double x1, const std::function<double(double)>& over);

}  // namespace enginetest
