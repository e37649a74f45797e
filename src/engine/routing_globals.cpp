/*
 * Holds the single definition of the state the routing procedures share, together with the message
 * sink, the guard counter and the arithmetic that stops a calculation instead of passing on NaN or
 * infinity from a bad operand.
 */
#include "engine/routing_globals.h"

#include <utility>

namespace engine {

Integer OutletRegime = 0;
Double OutletRegimeLevel = 0, OutletSillRel = 0, OutletCrownLevel = 0, OutletLevel12D = 0, OutletLevel18D = 0;
Double OutletLevel12D2 = 0, OutletLevel18D2 = 0, OutletCircleCrownLevel = 0, OutletCircleLevel18D = 0;
Single OutletDischargeResult = 0;
Integer LoopIndex = 0;

Integer RoutePondFull = 0;
Double RouteDeadStorage = 0;
bool RouteForPeaksOnly = false;
bool RoutingCutShort = false;
VbArray<Double, 2> RouteOutflowSeries;
VbArray<Double, 4> PondRoutedOutflow{vb::Layout::LastIndexFastest};
VbArray<Integer, 2> PondRoutingEndCode;
VbArray<Integer, 2> PondInflowPeakStep;
VbArray<Integer, 2> PondHasTreatedRows;
VbArray<Single, 2> PondRainStepMinutes;
VbArray<Double, 3> PondCatchmentInfiltration{vb::Layout::LastIndexFastest};
VbArray<Double, 3> PondTwoTankReturnFlow{vb::Layout::LastIndexFastest};
Long RainRunoffEndStep = 0;
Single RecordedRainMinutes = 0;

Integer TrapezoidCoefFileFound = 0;
Single TrapezoidMu1 = 0, TrapezoidDivide1 = 0, TrapezoidMu2a = 0, TrapezoidMu2b = 0;
Single SideWeirMuRatio = 0, SideWeirMuBase = 0, SideWeirMuSlope = 0, SideWeirAlphaRatio = 0, SideWeirBetaRatio = 0;
Single SideWeirCompleteLimit = 0, SideWeirSubmergedLimit = 0;

namespace {
MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}
}  // namespace

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }
void ShowEngineMessage(const std::string& text) {
  // Without an installed sink the text is dropped and the calculation goes on.
  if (Sink()) Sink()(text);
}

// Above 0 while a guarded body runs; Guarded reads it to let the outermost call do the reporting.
int& GuardDepth() {
  static int depth = 0;
  return depth;
}

void Stop(const std::string& text) { throw CalculationStopped(text); }

double CheckedSqrt(double x) {
  // Written as a negated test so that NaN stops the calculation as well as a negative value.
  if (!(x >= 0)) Stop("計算中に負の値の平方根が生じたため計算を中止しました");
  return std::sqrt(x);
}
double CheckedPow15(double x) {
  if (!(x >= 0)) Stop("計算中に負の値のべき乗が生じたため計算を中止しました");
  return std::pow(x, 1.5);
}
double CheckedDiv(double a, double b) {
  if (b == 0) Stop("計算中に0による除算が生じたため計算を中止しました");
  return a / b;
}

int ProgressPercent(long t, long n) {
  if (n <= 0) return 100;
  // The bar fills after n / (3 * CutOffMultiple) steps: with n = 300 and a multiple of 1, per is
  // 100, step 50 shows 50 and steps from 100 on stay at 100.
  const double per = static_cast<double>(n) / (3.0 * CutOffMultiple);
  if (!(per > 0) || !std::isfinite(per)) return 100;
  double v = std::nearbyint(static_cast<double>(t) / per * 100.0);
  if (v > 100) v = 100;
  if (v < 0) v = 0;
  return static_cast<int>(v);
}

}  // namespace engine
