#pragma once
// Module-level state of the flood routing engine, shared by the routing procedures, the reports and
// the calculation driver. Names follow the engine's documents.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/engine_model.h"

namespace engine {

// Regime scalars of the single-outlet evaluation: the caller sets the regime, the level and the
// facility's levels (all relative to the lowest sill) and reads the result.
extern Integer OutletRegime;
extern Double OutletRegimeLevel, OutletSillRel, OutletCrownLevel, OutletLevel12D, OutletLevel18D;
extern Double OutletLevel12D2, OutletLevel18D2, OutletCircleCrownLevel, OutletCircleLevel18D;
extern Single OutletDischargeResult;
extern Integer LoopIndex;

// State of the case routed last.
extern Integer RoutePondFull;
extern Double RouteDeadStorage;
// A routing wanted for its peaks alone (a trial of the automatic design) may end once they can no
// longer change; RoutingCutShort says whether the routing ended so, its series then incomplete.
extern bool RouteForPeaksOnly;
extern bool RoutingCutShort;
extern VbArray<Double, 2> RouteOutflowSeries;       // (step, case)
extern VbArray<Double, 4> PondRoutedOutflow;        // (stage, column, kind 1-3, step)
extern VbArray<Integer, 2> PondRoutingEndCode;      // (stage, column)
extern VbArray<Integer, 2> PondInflowPeakStep;      // (stage, column)
extern VbArray<Integer, 2> PondHasTreatedRows;      // (stage, column)
extern VbArray<Single, 2> PondRainStepMinutes;      // (stage, column)
extern VbArray<Double, 3> PondCatchmentInfiltration;  // (stage, column, step)
extern VbArray<Double, 3> PondTwoTankReturnFlow;    // (stage, column, step)
extern Long RainRunoffEndStep;
extern Single RecordedRainMinutes;

// Trapezoidal-weir coefficient file and the side-weir coefficient set.
extern Integer TrapezoidCoefFileFound;
extern Single TrapezoidMu1, TrapezoidDivide1, TrapezoidMu2a, TrapezoidMu2b;
extern Single SideWeirMuRatio, SideWeirMuBase, SideWeirMuSlope, SideWeirAlphaRatio, SideWeirBetaRatio;
extern Single SideWeirCompleteLimit, SideWeirSubmergedLimit;



// Where the engine's messages go: the screens install a sink that beeps and shows an OK box.
using MessageSink = std::function<void(const std::string&)>;
void SetMessageSink(MessageSink sink);
void ShowEngineMessage(const std::string& text);

// A whole percentage of the running calculation.
using ProgressCallback = std::function<void(int)>;

// A calculation that cannot go on (a division by zero, a root of a negative value, a search
// without progress). The routing procedures catch it, show the text and set DataErrorState 2.
class CalculationStopped : public std::runtime_error {
 public:
  explicit CalculationStopped(const std::string& text) : std::runtime_error(text) {}
};
[[noreturn]] void Stop(const std::string& text);

// Runs a routing body; a stopped calculation shows its message and leaves DataErrorState 2.
// A routing body called from inside another guarded body lets the outer one report.
int& GuardDepth();
template <typename F>
void Guarded(F&& body) {
  if (GuardDepth() > 0) {
    body();
    return;
  }
  struct Depth {
    Depth() { ++GuardDepth(); }
    ~Depth() { --GuardDepth(); }
  };
  try {
    Depth depth;
    body();
  } catch (const CalculationStopped& e) {
    DataErrorState = 2;
    ShowEngineMessage(e.what());
  } catch (const vb::RuntimeError& e) {
    DataErrorState = 1;
    ShowEngineMessage("計算中にエラーが発生しました: " + std::string(e.what()));
  }
}

// Int(x * scale + c) / scale with Int the floor.
inline double RoundBy(double x, double scale, double c) { return std::floor(x * scale + c) / scale; }
inline double Round3(double x) { return RoundBy(x, 1000.0, 0.5); }
inline double Round3b(double x) { return RoundBy(x, 1000.0, 0.5001); }
inline double Round6(double x) { return RoundBy(x, 1e6, 0.5); }
inline double Round6b(double x) { return RoundBy(x, 1e6, 0.5001); }

// Checked arithmetic of the formulas: a negative base or a zero divisor stops the calculation.
double CheckedSqrt(double x);
double CheckedPow15(double x);
double CheckedDiv(double a, double b);

// Whole percentage of step t of n steps, the cut-off multiple spreading the bar.
int ProgressPercent(long t, long n);

}  // namespace engine
