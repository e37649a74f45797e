#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/array_guard.h"
#include "engine/infiltration_facility.h"
#include "engine/outlet_step.h"
#include "engine/routing.h"
#include "engine/step_series.h"

namespace engine {

namespace {

struct LevelTable {
  std::vector<double> level, area, volume;  // index 1 .. rows
  int rows = 0;
  bool volumesAscending = false;  // never falling: the first row above a storage can be bisected
  // The first row from 2 whose volume exceeds v; rows + 1 when there is none. The row found last
  // is tried first: the trials of a step mostly stay within one pair of rows.
  int FirstRowAbove(double v, int hint) const {
    if (volumesAscending) {
      if (hint >= 2 && hint <= rows && volume[hint] > v && (hint == 2 || !(volume[hint - 1] > v))) return hint;
      return static_cast<int>(std::upper_bound(volume.begin() + 2, volume.begin() + rows + 1, v) - volume.begin());
    }
    int row = 2;
    while (row <= rows && !(volume[row] > v)) ++row;
    return row;
  }
  // A pond that passes its inflow through may have no table (its routing inputs are not prepared).
  void Load(int s, int c, bool mayBeEmpty) {
    rows = PondHqvRowCount(s, c);
    volumesAscending = false;
    if (mayBeEmpty && rows == 0) {
      level.assign(2, 0.0);
      area.assign(2, 0.0);
      volume.assign(2, 0.0);
      return;
    }
    if (rows < 1 || rows > PondRouteLevel.UBound(3)) Stop("水位容量表の行数が範囲外のため計算できません");
    level.assign(rows + 1, 0.0);
    area.assign(rows + 1, 0.0);
    volume.assign(rows + 1, 0.0);
    for (int r = 1; r <= rows; ++r) {
      level[r] = PondRouteLevel(s, c, r);
      area[r] = PondRouteArea(s, c, r);
      volume[r] = PondRouteVolume(s, c, r);
    }
    volumesAscending = true;
    for (int r = 3; r <= rows; ++r)
      if (!(volume[r] >= volume[r - 1])) volumesAscending = false;
  }
  // Whether the level of a storage, rounded to 10^-6 m, never falls as the storage grows: levels
  // never falling, volumes rising, and no row level on a rounding boundary that an interpolation
  // a rounding error short of it could cross.
  bool StorageLevelRisesWithVolume() const {
    if (rows < 2) return false;
    for (int r = 1; r <= rows; ++r) {
      if (!(std::fabs(level[r]) < 1e6)) return false;
      const double x = level[r] * 1e6 + 0.5;
      const double frac = x - std::floor(x);
      if (!(frac > 1e-4 && frac < 1 - 1e-4)) return false;
      if (r >= 2 && !(volume[r] > volume[r - 1] && level[r] >= level[r - 1])) return false;
    }
    return true;
  }
};

// The number of digit d's first trial above the predicted level, the trials starting at base: only
// where the search starts, so an estimate within a trial either way serves.
int FirstTrialAbove(double predicted, double base, int d) {
  static constexpr double kScale[7] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  const int trials = d == 0 ? 100 : 10;
  const double ahead = (predicted - base) * kScale[d];
  if (!(std::fabs(ahead) < 1000)) return 1;
  int J = static_cast<int>(ahead);
  if (J > ahead) --J;
  return std::clamp(J + 1, 1, trials);
}

// Whether no later step can raise a peak of the routing: the inflow has ended (none at this step
// or after), the level falls, the pond is not held full and the outflow is that of the level
// alone. Without inflow each step's storage plus its outflow volume is the last's less the last
// outflow, so the storage the level search balances only falls; with a table whose level rises
// with the storage and outlets whose discharge rises with the level (no river), the level, the
// storage and the discharge of every later step stay at or below this step's.
bool PeaksSettled(long t, long lastInflow, bool untrimmed, double level, double prevLevel) {
  return t > lastInflow && untrimmed && RoutePondFull == 0 && level < prevLevel;
}

void DirectBody(const ProgressCallback& progress) {
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  if (k < 1 || k > 5) Stop("想定断面のケース番号が範囲外のため計算できません");
  const long N = PondStepCount(s, c);
  const int n = PondOutletCount(s, c);
  if (n < 0 || n > 10) Stop("放流施設数が範囲外のため計算できません");
  if (N < 1) Stop("計算ステップ数が0のため計算できません");
  PrepareRoutingArrays(N, k, n + 5);
  const bool passThrough = PondCaseCount(s, c) == 0 && !(PondDesignKind(s, c) == 9 && GuidelineInfiltration == 2);
  // An infiltration-facility pond under the guideline turns its rainfall into infiltration without
  // a level search: its input chain gives it neither outlets nor a level table.
  const bool infilPond = (PondFacilityType(s, c) == 1 || PondFacilityType(s, c) == 3) && GuidelineInfiltration == 2;
  static LevelTable tab;
  tab.Load(s, c, passThrough || infilPond);
  StepContext ctx;
  BuildStepContext(ctx);
  const double S1 = ctx.z1;

  // Case set-up.
  PondMaxDischarge(s, c, k) = 0;
  PondQohor(s, c, k) = 0;
  PondMaxInfiltration(s, c, k) = 0;
  PondMaxArea(s, c, k) = 0;
  PondMaxVolume(s, c, k) = 0;
  PondMaxLevel(s, c, k) = S1;
  PondRoutingEndCode(s, c) = 0;
  PondCaseCutOffMark(s, c, k) = "";
  PondCaseEndStep(s, c, k) = 0;
  RoutingCutShort = false;
  ClearRouteSeriesCase(k);
  RouteLevelSeries(1, k) = S1;
  RouteAreaSeries(1, k) = tab.area[1];
  RouteStorageSeries(1, k) = RouteTableStorageSeries.Contains(k, 1) ? RouteTableStorageSeries(k, 1) : 0.0;
  PondBottomLevel(s, c) = Round6b(PondBottomLevel(s, c));
  const double bottom = PondBottomLevel(s, c);
  const double report1 = PondReportSillHeight(s, c, 1, k);
  const double spillSill = ctx.fac[n + 1].sill;
  double H0;
  if (bottom <= spillSill && ((report1 <= S1 && bottom >= S1) || (report1 > S1 && bottom <= S1))) H0 = bottom;
  else H0 = Round6b(S1);
  RoutePondFull = 0;
  // A routing with a level search writes each row of its case's items whole as it reaches it: it
  // clears the first row here and, however it ends, the rows it did not reach.
  const bool itemsFit = n + 5 <= RouteOutflowItems.UBound(1);
  const bool wholeRows = itemsFit && !passThrough && !infilPond;
  struct RowsLeft {
    RowsLeft() = default;
    RowsLeft(const RowsLeft&) = delete;
    RowsLeft& operator=(const RowsLeft&) = delete;
    double* block = nullptr;
    std::size_t row = 0;
    long rows = 0, from = 2;
    ~RowsLeft() {
      if (block != nullptr && from <= rows)
        vb::ClearUncached(block + static_cast<std::size_t>(from - 1) * row, static_cast<std::size_t>(rows - from + 1) * row);
    }
  } rowsLeft;
  if (RouteOutflowItems.UBound(1) >= 1 && RouteOutflowItems.UBound(2) >= 1) {  // the case's items lie together
    double* const block = RouteOutflowItems.Address(1, 1L, k);
    vb::ClearUncached(block, wholeRows ? RouteOutflowItems.Stride(2) : RouteOutflowItems.Stride(3));
    if (wholeRows) {
      rowsLeft.block = block;
      rowsLeft.row = RouteOutflowItems.Stride(2);
      rowsLeft.rows = RouteOutflowItems.UBound(2);
    }
  }
  const double topLevel = PondWorkLevel(s, c, PondHfvCalcRows(s, c) >= 1 ? PondHfvCalcRows(s, c) : 1);
  int topRow = 0;
  for (int r = 1; r <= tab.rows; ++r) {
    if (tab.level[r] == topLevel) {
      topRow = r;
      break;
    }
  }
  PondTopLevelStep(s, c) = static_cast<Integer>(topRow);
  ctx.capacity = tab.volume[topRow >= 1 ? topRow : tab.rows];

  // A pond without assumed sections passes its inflow through.
  if (passThrough) {
    PondOptimalCase(s, c) = 1;
    PondMaxDischarge(s, c, 1) = 0;
    long last = 0;
    for (long t = 1; t <= N; ++t) {
      const double I = PondInflowSeries(s, c, t);
      RouteOutflowSeries(t, 1) = I;
      RouteOutflowItems(2, t, 1) = I;
      RouteOutflowItems(3, t, 1) = I;
      if (PondFacilityType(s, c) == 5) {
        PondCatchmentInfiltration(s, c, t) = 0;
        RouteOutflowItems(4, t, 1) = 0;
      } else {
        RouteOutflowItems(4, t, 1) = PondCatchmentInfiltration(s, c, t);
      }
      if (I > PondMaxDischarge(s, c, 1)) PondMaxDischarge(s, c, 1) = I;
      PondRoutedOutflow(s, c, 1, t) = RouteOutflowItems(2, t, 1);
      PondRoutedOutflow(s, c, 2, t) = RouteOutflowItems(4, t, 1);
      PondRoutedOutflow(s, c, 3, t) = 0;
      if (I > 0) last = t;
    }
    // One past the last step with inflow, kept within the hydrograph.
    PondCaseEndStep(s, c, k) = last > 0 ? std::min(last + 1, N) : N;
    return;
  }

  // Outlet classification.
  int c3 = 0, cA = 0, cP = 0;
  for (int j = 1; j <= n; ++j) {
    const int kind = ctx.fac[j].type;
    if (kind >= 3) ++c3;
    if (kind == 3 || kind == 5 || (kind >= 9 && kind <= 12)) ++cA;
    if (kind == 4) ++cP;
  }
  NoOrificeOutlets = c3 == n ? 1 : 2;
  int comp = cA == n ? 1 : (cA > 0 ? 2 : 3);
  if (cP == n) comp = 4;
  if ((comp == 1 || comp == 2) && cP > 0) comp = 5;
  PondOutletMix(s, c) = static_cast<Integer>(comp);

  if (RiverLevelConsidered == 1 && PondRiverLevelEffect(s, c) == 1 && PondRiverLevelSource(s, c) == 1)
    ComputeRiverLevelSeries();
  if (ctx.river) Require(PondRiverLevel, "PondRiverLevel", s, c, N);

  const int kind1 = ctx.fac[1].type;
  if (kind1 == 6 && n >= 1 && ctx.fac[2].type != 6) {  // with one outlet, slot 2 is the spillway
    const double s2 = ctx.fac[2].sill;
    int r = 2;
    while (r < tab.rows && !(s2 < tab.level[r])) ++r;
    double v = RouteDeadStorage;
    if (r <= tab.rows && r >= 2 && tab.level[r] != tab.level[r - 1])
      v = tab.volume[r - 1] + (tab.volume[r] - tab.volume[r - 1]) * (s2 - tab.level[r - 1]) / (tab.level[r] - tab.level[r - 1]);
    RouteDeadStorage = Round3(v);
  }
  const double B0 = S1 > 0 ? std::floor(S1) : std::floor(S1 - 0.5001);
  const double qa = PondAllowableDischarge(s, c);
  const bool kumamotoCut = PondPeakCutMethod(s, c) == 1 && PeakCutMethod == 1 && qa > 0 && qa < 100;
  const bool singleEval = n == 1 && kind1 == 6 &&
                          (PeakCutMethod != 1 || PondPeakCutMethod(s, c) == 2 ||
                           (PondPeakCutMethod(s, c) == 1 && qa > 0 && qa < 100));
  const bool kumamotoStorage = ctx.kumamotoStorage;
  const double dt = ctx.dt;
  const int waveform = PondRainWaveform(s, c);
  const bool areaByLevel = PondHvInputMethod(s, c) == 1;
  const double Ho = ctx.overflowLevel;
  const double spillCalcSill = PondCalcSillHeight(s, c, n + 1);
  const double capRounded = Round3b(ctx.capacity);
  const int peakStep = PondInflowPeakStep(s, c);
  InfiltrationModelState infil;
  const bool levelAlone = DischargesOfLevelAlone(ctx);
  const bool levelFallsWithTrial = tab.StorageLevelRisesWithVolume() && FacilityDischargesRiseWithLevel(ctx);
  const long lastWater = LastStepWithInflow(s, c, N);
  const long lastInflow = RouteForPeaksOnly ? lastWater : N;
  // A routing for its peaks alone ends where they can no longer change (PeaksSettled).
  const bool peaksOnly = RouteForPeaksOnly && !infilPond && !ctx.river && levelFallsWithTrial && !singleEval;
  double trialStep[7];
  for (int d = 0; d <= 6; ++d) trialStep[d] = std::pow(10.0, -d);
  // The first digit's trials start from B0 in every step: their levels, added up as the search
  // adds them, are the same each time.
  double firstDigitTrials[101];
  firstDigitTrials[0] = B0;
  for (int j = 1; j <= 100; ++j) firstDigitTrials[j] = firstDigitTrials[j - 1] + trialStep[0];

  // cleared by copying (a fill of this size is compiled as a slow string store)
  static constexpr double kNoItems[kItems] = {};
  double prev[kItems] = {}, cur[kItems] = {};
  // The level each step balances, before it is rounded to a trial level: the last two point to
  // the next step's, for the level search's first trial.
  double prevRoot = RouteLevelSeries(1, k), prevRoot2 = prevRoot;
  double storageLevel = 0;  // the storage level of the last trial, unrounded
  double prevLevel = RouteLevelSeries(1, k), prevArea = RouteAreaSeries(1, k), prevV = RouteStorageSeries(1, k);
  int r = 2;  // row of the last storage-to-level conversion, kept from step to step
  long endStep = N + 1;
  int endCode = 0;
  double Ip = 0, Ic = 0;
  StepInputs in;
  // The bracket each digit of the level search ended on in the last step: the digit's first trial
  // (base), the last passing (lower) and the first falling (upper) trial, the latter's number J.
  struct DigitBracket {
    double base = 0, lower = 0, upper = 0;
    int J = 0;
  } brackets[7];
  bool bracketsKept = false;  // brackets hold the whole search of the last step
  DigitBracket lastGuess[6];  // the guessed brackets of the last step, digits 0 .. lastGuessDigits - 1
  int lastGuessDigits = 0;

  // the step series the loop reads and writes, and the case's results
  const StepSeries<double> inflow = StepsOf(PondInflowSeries, s, c);
  const StepSeries<double> levels = StepsOfCase(RouteLevelSeries, k), storages = StepsOfCase(RouteStorageSeries, k),
                           areas = StepsOfCase(RouteAreaSeries, k);
  const long itemSteps = RouteOutflowItems.UBound(2);
  const StepSeries<double> itemRows = itemSteps >= 1 ? StepSeries<double>(RouteOutflowItems.Address(1, 1L, k),
                                                                        RouteOutflowItems.Stride(2), itemSteps)
                                                     : StepSeries<double>();
  StepSeries<double> routed[4];
  if (k == 1)
    for (int kind = 1; kind <= 3; ++kind) routed[kind] = StepsOf(PondRoutedOutflow, s, c, kind);
  auto& maxVolume = PondMaxVolume(s, c, k);
  auto& maxDischarge = PondMaxDischarge(s, c, k);
  auto& maxLevel = PondMaxLevel(s, c, k);
  auto& qohor = PondQohor(s, c, k);
  auto& maxInfiltration = PondMaxInfiltration(s, c, k);
  auto& maxArea = PondMaxArea(s, c, k);

  for (long t = 2; t <= N; ++t) {
    const double It1 = inflow[t - 1], It = inflow[t];
    if (kumamotoCut) {
      Ip = static_cast<float>(It1) >= qa ? It1 - qa : 0.0;
      Ic = static_cast<float>(It) >= qa ? It - qa : 0.0;
    } else {
      Ip = It1;
      Ic = It;
    }
    double level = 0, V = 0, area = 0;
    double root = std::nan("");
    bool untrimmed = false;  // the step's outflow that of its level alone
    std::memcpy(cur, kNoItems, sizeof cur);
    if (infilPond) {
      InfiltrationFacilityStep(t, n, cur, prevV, V, level, infil);
    } else {
      in.I1 = It1;
      in.I2 = It;
      in.V1 = prevV;
      in.O1 = prev[n + 2];
      in.HR = ctx.river ? PondRiverLevel(s, c, t) : 0.0;
      in.pondFull = RoutePondFull;
      in.deadStorage = RouteDeadStorage;
      const double v1r = Round3b(prevV);
      // the trim depends on the step's start alone, not on the trial level
      const bool mayTrim = OutflowMayBeTrimmed(ctx, in);
      // One evaluation of the step at the level in `level`; trial mode turns the storage into a level.
      auto evaluate = [&](bool trial) {
        std::memcpy(cur, kNoItems, sizeof cur);
        in.H = level;
        in.V2 = V;
        ComputeFacilityDischarges(ctx, in, cur);
        if (mayTrim) TrimUndeliverableOutflow(ctx, in, cur);
        LoopIndex = static_cast<Integer>(ctx.n + 2);
        const double O = cur[n + 2];
        double v;
        if (v1r == 0) {
          v = kumamotoStorage ? (Ic - O) * dt * 60 : (Ic - O) * dt * 30;
        } else {
          v = kumamotoStorage ? prevV + (Ic - O) * dt * 60 : prevV + ((Ip + Ic) - prev[n + 2] - O) * dt * 30;
        }
        if (v < 0) v = 0;
        V = v;
        if (!trial) return;
        int row = tab.FirstRowAbove(V, r);
        double L;
        if (row > tab.rows) {
          L = Ho;
          row = tab.rows;
        } else if (tab.volume[row] == tab.volume[row - 1]) {
          L = prevLevel;
        } else {
          L = tab.level[row - 1] + (tab.level[row] - tab.level[row - 1]) * (V - tab.volume[row - 1]) /
                                       (tab.volume[row] - tab.volume[row - 1]);
        }
        r = row;
        storageLevel = L;
        level = Round6(L);
      };
      // Where the storage level falls as the trial level rises, the first trial that falls below
      // its storage level is found from the one the previous step ended on, probing outwards:
      // every trial below a passing one passes too.
      const bool bracketed = levelFallsWithTrial && !singleEval && !mayTrim;
      untrimmed = bracketed;
      // a step whose trials below the overflow level depend on the level alone: the bracketed
      // search ends in the state of its falling trial Hf, which an evaluation at Hf gives again
      const bool pure = bracketed && levelAlone;
      const double predicted = 2 * prevRoot - prevRoot2 - 0.5e-6;
      double aim = predicted;  // where a search's first trial of each digit is taken
      double hb = B0;
      // Trial Hf of digit d is the first whose storage level falls below it: the next digit
      // starts a step under it; after the last digit the step is evaluated at Hf. True at the end.
      auto fallsAt = [&](double Hf, double stepOfDigit, int d, bool atFallingState = false) {
        hb = Hf - stepOfDigit;
        if (d < 6) return false;
        if (!(comp == 3 || comp == 4)) {
          level = Hf;
          if (!atFallingState) evaluate(false);
        }
        return true;
      };
      // The step's state after an evaluation, kept to come back to it after later trials.
      struct TrialState {
        double level, V, storageLevel;
        int r;
        double cur[kItems];
      };
      auto keepState = [&](TrialState& st) {
        st.level = level;
        st.V = V;
        st.storageLevel = storageLevel;
        st.r = r;
        std::copy(std::begin(cur), std::end(cur), std::begin(st.cur));
      };
      auto backTo = [&](const TrialState& st) {
        level = st.level;
        V = st.V;
        storageLevel = st.storageLevel;
        r = st.r;
        std::copy(std::begin(st.cur), std::end(st.cur), std::begin(cur));
      };
      // The digits from d0 on, the search starting at base; every digit found by the bracketed
      // search keeps its bracket (clean), and passMax / failMin are the highest passing and the
      // lowest falling trial of the search.
      double passMax = -HUGE_VAL, failMin = HUGE_VAL;
      bool clean = true;
      bool guessing = false;  // the search of a guessed last digit
      auto searchDigits = [&](int d0, double base) {
        hb = base;
        passMax = -HUGE_VAL;
        failMin = HUGE_VAL;
        clean = true;
        bool done = false;
        for (int d = d0; d <= 6 && !done; ++d) {
          const double step = trialStep[d];
          double H = hb;
          const int trials = d == 0 ? 100 : 10;
          if (bracketed) {
            double T[101];  // the trial levels as the search adds them up
            int known = 0;
            T[0] = hb;
            auto trialLevel = [&](int j) {
              for (; known < j; ++known) T[known + 1] = T[known] + step;
              return T[j];
            };
            TrialState failing;  // set by the first trial that falls, before any use
            auto passes = [&](int j) {
              const double Hj = trialLevel(j);
              level = Hj;
              evaluate(true);
              if (level >= Hj) {
                passMax = std::max(passMax, Hj);
                return true;
              }
              failMin = std::min(failMin, Hj);
              // under the overflow level every trial at or under the storage level of a falling
              // one passes
              if (Hj < Ho) passMax = std::max(passMax, level);
              keepState(failing);
              return false;
            };
            // Trials lo and below pass, hi and above fall (trials + 1: none known to fall); each
            // trial's storage level points to the next one, the first trial above it.
            int lo = 0, hi = trials + 1;
            int j = FirstTrialAbove(aim, hb, d);
            bool lastPassed;
            bool outside = false;
            for (;;) {
              lastPassed = passes(j);
              (lastPassed ? lo : hi) = j;
              if (!lastPassed)
                while (lo + 1 < hi && trialLevel(lo + 1) <= passMax) ++lo;
              if (hi == lo + 1) break;
              // a guessed bracket the storage level lies beyond is given up for another guess
              const double ahead = (storageLevel - hb) / step;
              outside = guessing && (lastPassed ? ahead >= trials : lo == 0 && ahead < 0);
              if (outside) break;
              const int target = std::clamp(FirstTrialAbove(storageLevel, hb, d), lo + 1, hi);
              j = target < hi ? target : hi - 1;
            }
            if (outside) {
              clean = false;
              break;
            }
            if (lastPassed && hi <= trials) backTo(failing);  // back to the first falling trial
            const int J = hi;
            const int last = std::min(J, trials);
            // above the overflow level the outflow no longer rises with the level: search in full
            if (trialLevel(last) < Ho) {
              H = T[last];
              hb = H;
              if (J <= trials) {
                brackets[d] = {T[0], J >= 2 ? T[J - 1] : -HUGE_VAL, T[J], J};
                done = fallsAt(H, step, d, pure);
              } else {
                clean = false;
              }
              continue;
            }
          }
          clean = false;
          for (int j = 1; j <= trials; ++j) {
            H = H + step;
            level = H;
            hb = H;
            evaluate(true);
            if (singleEval) {
              evaluate(false);
              done = true;
              break;
            }
            if (level >= H) continue;
            done = fallsAt(H, step, d);
            break;
          }
        }
      };
      // Digits 0 to kept of a search are taken from given brackets, and the search starts at the
      // first digit after them. They are those a whole search finds when the trials of the later
      // digits show each bracket's lower trial passing and its upper one falling (every trial
      // below a passing one passes); otherwise the search is made whole.
      auto bracketsHold = [&](const DigitBracket* b, int kept) {
        bool holds = clean;
        for (int d = 0; d <= kept && holds; ++d)
          holds = (b[d].J == 1 || b[d].lower <= passMax) && b[d].upper >= failMin;
        return holds;
      };
      // The bounds of the guessed brackets that no trial of the search has shown passing (lower)
      // or falling (upper) are tried on their own, the deepest first, as it shows the shallower
      // ones too; the step's state is that of the falling trial again after them.
      auto guessProven = [&](const DigitBracket* b) {
        TrialState falling;
        bool tried = false;
        auto passesAt = [&](double H) {
          if (!tried) keepState(falling);
          tried = true;
          level = H;
          evaluate(true);
          const bool passes = level >= H;
          if (passes) passMax = std::max(passMax, H);
          else failMin = std::min(failMin, H);
          if (!passes && H < Ho) passMax = std::max(passMax, level);
          return passes;
        };
        bool holds = true;
        for (int d = 5; d >= 0 && holds; --d) {
          if (b[d].J >= 2 && !(b[d].lower <= passMax)) holds = passesAt(b[d].lower);
          if (holds && !(b[d].upper >= failMin)) holds = !passesAt(b[d].upper);
        }
        if (tried) backTo(falling);
        return holds && bracketsHold(b, 5);
      };
      bool found = false;
      // The brackets of digits 0 to 5 that hold level p, added up as the search adds them, the
      // last digit searched; lastBase is the last digit's start, which the search of a second p
      // need not try again.
      double lastBase = HUGE_VAL;
      auto guessHolds = [&](double p) {
        DigitBracket* const guess = lastGuess;
        // the digits of the last guess whose brackets hold p stay, with their trials
        int d = lastGuessDigits - 1;
        while (d >= 0 && !((guess[d].J >= 2 ? guess[d].lower : guess[d].base) <= p && p < guess[d].upper)) --d;
        double base = d >= 0 ? guess[d].upper - trialStep[d] : B0;
        bool below = true;  // every bracket under the overflow level, as the search needs
        for (int e = 0; e <= d; ++e) below = below && guess[e].upper < Ho;
        for (++d; d <= 5 && below; ++d) {
          const int J = FirstTrialAbove(p, base, d);
          double lower = base, upper = base;
          if (d == 0) {
            lower = firstDigitTrials[J - 1];
            upper = firstDigitTrials[J];
          } else {
            for (int j = 1; j <= J; ++j) {
              lower = upper;
              upper = upper + trialStep[d];
            }
          }
          guess[d] = {base, J >= 2 ? lower : -HUGE_VAL, upper, J};
          below = upper < Ho;
          base = upper - trialStep[d];
        }
        lastGuessDigits = d;
        if (!below || base == lastBase) return false;
        lastBase = base;
        aim = p;
        guessing = true;
        searchDigits(6, base);
        guessing = false;
        bool holds = bracketsHold(guess, 5);
        if (!holds && clean) holds = guessProven(guess);
        if (holds) std::copy(guess, guess + 6, brackets);
        aim = predicted;
        return holds;
      };
      if (pure) {
        // first the level the last two steps point to, then the storage level its search ended on
        found = guessHolds(predicted);
        if (!found && lastBase != HUGE_VAL) found = guessHolds(storageLevel);
        // then the digits of the last step whose bracket holds that level
        int kept = -1;
        if (!found && bracketsKept)
          for (int d = 5; d >= 0 && kept < 0; --d) {
            const double from = brackets[d].J >= 2 ? brackets[d].lower : brackets[d].base;
            if (from < predicted && predicted < brackets[d].upper) kept = d;
          }
        if (kept >= 0) {
          searchDigits(kept + 1, brackets[kept].upper - trialStep[kept]);  // as the search goes on
          found = bracketsHold(brackets, kept);
        }
      }
      if (!found) searchDigits(0, B0);
      bracketsKept = clean;
      // the falling trial's storage level lies within its last digit of the balanced level
      if (bracketed && std::fabs(storageLevel - level) < 1e-5) root = storageLevel;
      level = Round6b(level);
      // Pond held full.
      const bool normal = level < Ho && (Ho != spillCalcSill || cur[n + 1] <= 0) && V <= capRounded;
      if (normal) {
        RoutePondFull = 0;
      } else {
        RoutePondFull = 1;
        level = Ho + 1e-7;
        V = ctx.capacity;
      }
    }
    if (wholeRows) {
      double* const row = &itemRows[t];
      std::copy(cur + 1, cur + n + 6, row);
      std::fill(row + n + 5, row + rowsLeft.row, 0.0);
      rowsLeft.from = t + 1;
    } else if (itemsFit) {
      std::copy(cur + 1, cur + n + 6, &itemRows[t]);
    } else
      for (int i = 1; i <= n + 5; ++i) RouteOutflowItems(i, t, k) = cur[i];
    if (infilPond) {
      // The infiltration facility carries its case-1 maxima from the inflow-peak step.
      if (peakStep >= 1 && RouteOutflowItems.Contains(n + 5, peakStep, k)) {
        PondMaxInfiltration(s, c, 1) = RouteOutflowItems(n + 4, peakStep, k);
        PondMaxDischarge(s, c, 1) = RouteOutflowItems(n + 5, peakStep, k);
      }
    }
    if (k == 1) {
      routed[1][t] = cur[n + 2];
      routed[2][t] = cur[n + 4];
      routed[3][t] = cur[n + 5];
    }
    if (V > maxVolume) maxVolume = V;
    if (cur[n + 5] > maxDischarge) maxDischarge = cur[n + 5];
    if (level > maxLevel) maxLevel = level;
    if (comp == 1 || comp == 2 || comp == 5) {
      if (cur[n + 5] > qohor) qohor = cur[n + 5];
      if (cur[n + 4] > maxInfiltration) maxInfiltration = cur[n + 4];
    }
    if (areaByLevel) {
      const int rr = r > tab.rows ? tab.rows : (r < 2 ? 2 : r);
      if (tab.rows < 2 || tab.level[rr] == tab.level[rr - 1]) {
        area = prevArea;
      } else if (level >= Ho) {
        area = tab.area[topRow >= 1 ? topRow : tab.rows];
      } else {
        area = tab.area[rr - 1] + (tab.area[rr] - tab.area[rr - 1]) * (level - tab.level[rr - 1]) /
                                      (tab.level[rr] - tab.level[rr - 1]);
      }
      if (area < 0) area = 0;
      if (area > maxArea) maxArea = area;
    }
    const double Lr = Round6(level);
    if (progress) progress(ProgressPercent(t, N));
    bool stop = false;
    if ((waveform != 5 || t >= RainRunoffEndStep) && t > lastWater &&
        (static_cast<float>(RoutePitchMinutes * t) > RainEndMinutes || waveform == 5)) {
      // the pond's river counts only while the data consider the river level
      const bool riverEffect = ctx.river;
      // A standstill above the start is final (a film no outlet passes) unless the river holds
      // the pond back over an outlet's sill: it may still fall and let the pond drain.
      const bool riverHolds = riverEffect && RiverHoldsPond(ctx, level, ctx.river ? PondRiverLevel(s, c, t) : 0.0);
      if (Lr <= H0 && (!riverEffect || It == 0)) {
        stop = true;
        endCode = 1;
      } else if (!riverHolds && It == 0 && cur[n + 2] == 0 && V == prevV && level != 0 && level == prevLevel) {
        stop = true;
        if (kind1 == 6) {
          endCode = 2;
        } else {
          endCode = 1;
          V = 0;
          area = tab.area[1];
          level = H0;
        }
      }
    }
    if (!stop && t < N && peaksOnly && PeaksSettled(t, lastInflow, untrimmed, level, prevLevel)) {
      stop = true;
      RoutingCutShort = true;
    }
    levels[t] = level;
    storages[t] = V;
    areas[t] = area;
    for (int i = 1; i <= n + 5; ++i) prev[i] = cur[i];
    prevRoot2 = prevRoot;
    prevRoot = std::isnan(root) ? level : root;
    prevLevel = level;
    prevArea = area;
    prevV = V;
    if (stop) {
      endStep = t;
      break;
    }
  }
  PondRoutingEndCode(s, c) = static_cast<Integer>(endCode);
  // the routed outflow past the end is none, not that of a routing of the pond before (a trial)
  if (k == 1)
    for (long t = endStep + 1; t <= std::min<long>(N, routed[1].Last()); ++t)
      for (int kind = 1; kind <= 3; ++kind) routed[kind][t] = 0;

  // End of the case.
  long E = endStep;
  if (E >= N || endCode == 2) E = E - 1;
  if (E < 1) E = 1;
  PondCaseEndStep(s, c, k) = E;
  PondPeakTime(s, c, k) = static_cast<Single>(std::floor(RoutePitchMinutes * (E - 1) + 0.5));
  for (long t = E + 1; t <= N; ++t) {
    levels[t] = 0;
    areas[t] = 0;
    storages[t] = 0;
  }
  const int kind = PondDesignKind(s, c);
  if (kind == 7 || kind == 8) {
    const double D = waveform == 5 ? RecordedRainMinutes : RainEndMinutes;
    PondPeakTimeShown(s, c, k) = static_cast<Single>((PondPeakTime(s, c, k) - D) / 60);
  } else {
    PondPeakTimeShown(s, c, k) = PondPeakTime(s, c, k);
  }
}

}  // namespace

long LastStepWithInflow(int s, int c, long N) {
  for (long t = std::min<long>(N, PondInflowSeries.UBound(3)); t >= 1; --t)
    if (PondInflowSeries(s, c, t) != 0) return t;
  return 0;
}

void RouteSinglePondDirect(const ProgressCallback& progress) {
  Guarded([&] { DirectBody(progress); });
}

}  // namespace engine
