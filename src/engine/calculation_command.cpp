// The calculation command of the pond network: time-step checks, the stage-by-stage walk, the
// evaluation-diagram values and Over marks kept after each pond.
#include <algorithm>
#include <cmath>

#include "engine/pond_calculation.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;

CalcControls& Controls() {
  static CalcControls controls;
  return controls;
}

namespace {

void Pointer(int p) {
  if (Controls().setPointer) Controls().setPointer(p);
}

bool Ask(const String& text, MessageButtons b) {
  return Controls().message ? Controls().message(text, b) : b == MessageButtons::Ok;
}

// The largest step the step field takes (five characters of whole minutes).
constexpr Single kLargestStep = 99999;

// Tenths of a step below one minute, 0 when the step is not a whole number of tenths.
long TenthsBelowOneMinute(Single step) {
  const long k = std::lround(static_cast<double>(step) * 10.0);
  return k >= 1 && k <= 9 && static_cast<Single>(k / 10.0) == step ? k : 0;
}

// Why the search cannot start from this step; empty when it can. The walk below is bounded by
// these limits, whatever a file or a caller left in the step.
String StepSearchRefusal(Single step) {
  const String head = "計算時間ピッチ(" + PlainNumber(step) + "分)が正しくありません。";
  // a step of 0 would pass every multiple test and divide by zero later
  if (!(step > 0)) return head + "0より大きい値を入力してください";
  if (step > kLargestStep) return head + PlainNumber(kLargestStep) + "以下の値を入力してください";
  if (step < 1 && TenthsBelowOneMinute(step) == 0)
    return head + "1より小さい場合は0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9の値を入力してください";
  return "";
}

// The candidate steps, largest first: the current step, then down by one minute while at least
// one minute, or by a tenth while at least a tenth below one minute. Each candidate is counted
// from the current step by whole decrements, so none drifts. Stops at the first candidate for
// which found() is true; returns the last candidate visited.
template <typename F>
Single WalkCandidateSteps(Single step, F&& found) {
  Single candidate = step;
  if (step >= 1) {
    for (long k = 0; static_cast<double>(step) - k >= 1; ++k) {
      candidate = static_cast<Single>(static_cast<double>(step) - k);
      if (found(candidate)) break;
    }
  } else {
    for (long k = TenthsBelowOneMinute(step); k >= 1; --k) {
      candidate = static_cast<Single>(k / 10.0);
      if (found(candidate)) break;
    }
  }
  return candidate;
}

bool FindFailingPond(Single step, Integer& fs, Integer& fc) {
  fs = 0;
  fc = 0;
  for (long i = 1; i <= StageBound(); ++i)
    for (Integer j = 1; j <= StagePondCount(i); ++j) {
      if (PondFileNames(i, j).empty()) continue;
      if (IsNotMultipleOfStep(PondArrivalTime(i, j), step) == 1) {
        fs = static_cast<Integer>(i);
        fc = j;
        return true;
      }
    }
  return false;
}

String Over(bool over) { return over ? "Over" : "    "; }

// A refused or stopped calculation leaves the results of earlier inputs in memory. They are
// withdrawn here, where every calculation of the ponds passes, so that no page, report or replay
// takes them for the results of the inputs shown, until a calculation goes through.
void WithdrawResults() {
  CalcResultsWithdrawn = 1;
  if (Services().discardPondResultWorkFile) Services().discardPondResultWorkFile();
}

}  // namespace

Single FindDividingTimeStep(Integer mode) {
  const Single current = TimeStepMinutes;
  const String refusal = StepSearchRefusal(current);
  if (!refusal.empty()) {
    if (mode == 1) {
      Ask(refusal, MessageButtons::Ok);
      StepCheckRefused = 1;
    }
    return 0;
  }
  Integer fs = 0, fc = 0;
  bool found = false;
  const Single candidate = WalkCandidateSteps(current, [&](Single v) {
    found = !FindFailingPond(v, fs, fc);
    return found;
  });
  if (mode == 1) {
    if (found) {
      if (candidate != current) {
        const bool yes = Ask("各洪水到達時間が割り切れる計算時間ビッチは、(" + PlainNumber(candidate) + "分)です。" +
                                 "\r" + "現在の" + PlainNumber(current) + "を" + PlainNumber(candidate) +
                                 "に変更しますか",
                             MessageButtons::YesNo);
        if (yes) TimeStepMinutes = candidate;
        else StepCheckRefused = 1;
      }
    } else {
      Ask(std::to_string(fs) + "段目､" + std::to_string(fc) + "列目の洪水到達時間(" +
              PlainNumber(PondArrivalTime(fs, fc)) + ")が、" + "\r" + "計算時間ビッチ(" +
              PlainNumber(TimeStepMinutes) + "分)で割り切れません。修正してください",
          MessageButtons::Ok);
      StepCheckRefused = 1;
    }
    return 0;
  }
  if (mode == 2) return candidate;
  return 0;
}

void CheckDownstreamTravelTimes() {
  for (long i = 1; i <= StageBound() - 1; ++i)
    for (Integer j = 1; j <= StagePondCount(i); ++j) {
      if (PondFileNames(i, j).empty()) continue;
      if (IsNotMultipleOfStep(PondDownstreamArrivalMinutes(i, j), TimeStepMinutes) == 1) {
        Ask(std::to_string(i) + "段目､" + std::to_string(j) + "列目の下流池への到達時間(" +
                PlainNumber(PondDownstreamArrivalMinutes(i, j)) + ")が、" + "\r" + "計算時間ビッチ(" +
                PlainNumber(TimeStepMinutes) + "分)で割り切れません。修正してください",
            MessageButtons::Ok);
        StepCheckRefused = 1;
        return;
      }
    }
}

void RunModelCalculationFromMenu(Integer mode) {
  CalcControls& ui = Controls();
  if (CurrentStage == 0 || CurrentColumn == 0) return;
  EnsureDriverArrays();
  PrintContentFormOpened = 0;
  Pointer(11);
  const long stages = StageBound();

  if (mode == 1) {
    const Integer s = CurrentStage, c = CurrentColumn;
    if ((PondDesignKind(s, c) == 11 || PondDesignKind(s, c) == 12) && DesignMode == 1) {
      if (ui.setPage7Caption) ui.setPage7Caption("各河道断面水位");
      if (PondChannelInflowMethod(s, c) != 1 && ui.disablePage4) ui.disablePage4();
      if (PondHasOutlets(s, c) != 1 && ui.disablePage5) ui.disablePage5();
    } else if (ui.setPage7Caption) {
      ui.setPage7Caption("ｵﾘﾌｨｽごとの計算放流量");
    }
    if (StorageTableOption == 1 && ui.disablePage5) ui.disablePage5();
    // a refusal left over from reading a file does not stop this run
    StepCheckRefused = 0;
    const Single before = TimeStepMinutes;
    FindDividingTimeStep(1);
    if (TimeStepMinutes != before && ui.showTimeStep) ui.showTimeStep(TimeStepMinutes);
    CheckDownstreamTravelTimes();
    if (StepCheckRefused == 1) {
      StepCheckRefused = 0;
      WithdrawResults();
      Pointer(0);
      return;
    }
  }

  for (long i = 1; i <= stages; ++i) {
    StageDischargePair(i, 1) = 0;
    StageDischargePair(i, 2) = 0;
    for (Integer j = 1; j <= StagePondCount(i); ++j) {
      if (mode == 0) {
        PondTopLevelStep(i, j) = 0;
      } else if (PondAutoCalcState(i, j) <= 1) {
        PondHydroOutputEndMinutes(i, j) = 0;
        PondTopLevelStep(i, j) = 0;
      }
    }
  }
  PondLatestEmptyTime(CurrentStage, CurrentColumn) = 0;

  if (mode == 1) {
    for (long i = 1; i <= stages; ++i)
      for (Integer j = 1; j <= StagePondCount(i); ++j)
        if (PondAutoCalcState(i, j) == 0) {
          PondAutoCalcState(i, j) = 1;
          PondAutoCalcMenuFlags(i, j, 1) = 1;
          for (Integer f = 2; f <= 4; ++f) PondAutoCalcMenuFlags(i, j, f) = 0;
          PondAutoTableAdjusted(i, j) = 0;
        }
    if (PondAutoCalcState(CurrentStage, CurrentColumn) == 1)
      for (long i = 1; i <= stages; ++i)
        for (Integer j = 1; j <= StagePondCount(i); ++j)
          for (Integer k = 1; k <= kSectionCases; ++k)
            PondCaseSelected(i, j, k) = k <= PondCaseCount(i, j) ? 1 : 0;
  }

  const Integer startStage = CurrentStage, startColumn = CurrentColumn;
  // The criterion of the data; a pond with Fuji outlets switches it on for itself only.
  const Integer fujiOfData = FujiOutletCriterion;
  bool anyRefused = false;
  const long first = mode == 0 ? startStage : 1;
  for (long i = first; i <= stages; ++i) {
    CurrentStage = static_cast<Integer>(i);
    const Integer ponds = StagePondCount(i);
    for (Integer j = 1; j <= ponds; ++j) {
      if (!PondFileNames(i, j).empty()) {
        CurrentColumn = j;
        DataFileName = PondFileNames(i, j);
        CurrentCase = 0;
        CalcExecuted = 0;
        HydroFloodName.clear();
        if (mode == 0 && LateralFloodName.Contains(j)) LateralFloodName(j).clear();

        const bool combined = PondCombinedUse(i, j) == 1 && i > 1 && PondPositionOfIndex(i, j) == 5;
        StageHasCombinedPond(i) = combined ? 1 : 0;
        if (mode == 1 && combined && IsNotMultipleOfStep(PondArrivalTime(i, j), TimeStepMinutes) == 1) {
          Ask("洪水到達時間(" + PlainNumber(PondArrivalTime(i, j)) + ")は、" + "\r\n" + "計算時間(" +
                  PlainNumber(TimeStepMinutes) + "分)の倍数を入力すること",
              MessageButtons::Ok);
          WithdrawResults();
          Pointer(0);
          CurrentStage = startStage;
          CurrentColumn = startColumn;
          return;
        }

        const bool computed = AutoHydroOption == 1 || (AutoHydroOption == 2 && (stages == 1 || i == 2));
        bool refused = false;
        if (computed) {
          DataErrorState = 0;
          FujiOutletCriterion = fujiOfData;
          refused = !RunRunoffModelCalculation(mode, startStage, startColumn);
          if (mode == 1 && ui.setHydroCaseResetVisible)
            ui.setHydroCaseResetVisible(NetworkHasMultiCasePonds == 1 && AdoptedCaseOverridden == 2);
          // a stopped pond leaves no results to hand on, also under the automatic design
          if (DataErrorState == 1 || (!refused && DataErrorState != 0)) {
            WithdrawResults();
            Pointer(0);
            CurrentStage = startStage;
            CurrentColumn = startColumn;
            return;
          }
        }
        if (refused) {
          anyRefused = true;
          WithdrawResults();
        } else {
          if (LateralFloodName.Contains(j)) HydroFloodName = LateralFloodName(j);
          if (computed) PondFloodName(i, j) = HydroFloodName;

          Integer dc = PondOptimalCase(i, j);
          if (dc == 0) dc = 1;
          const Integer p = PondInflowPeakStep(i, j);
          if (combined) {
            PondNetworkDischarge(i, j) = PondMaxDischarge.Contains(i, j, dc) ? PondMaxDischarge(i, j, dc) : 0;
            if (p != 0) {
              auto at = [](const vb::Array<Double, 3>& a, long s, long c, long k) {
                return a.Contains(s, c, k) ? a(s, c, k) : 0.0;
              };
              PondNetworkInflow(i, j) = at(PondEnteredInflowSeries, i, j, p) +
                                        (StageGivenInflowTotal.Contains(i - 1, p) ? StageGivenInflowTotal(i - 1, p) : 0);
              for (Integer m = 1; m <= StagePondCount(i - 1); ++m) {
                PondDiagramUpstreamOutflow(i - 1, m) = at(PondGivenInflowSeries, i - 1, m, p);
                if (PondOutletMix(i - 1, m) == 1 || PondOutletMix(i - 1, m) == 2 || PondHasTreatedRows(i - 1, m) == 1) {
                  const double first = PondRoutedOutflow.Contains(i - 1, m, 2, p) ? PondRoutedOutflow(i - 1, m, 2, p) : 0;
                  PondDiagramUpstreamInfiltration(i - 1, m) = first + at(PondCatchmentInfiltration, i - 1, m, p);
                } else if (PondCaseCount(i, j) == 0) {
                  PondDiagramUpstreamInfiltration(i - 1, m) = PondInfiltrationRate(i - 1, m);
                }
              }
            }
          } else {
            PondNetworkInflow(i, j) = PondMaxInflow(i, j);
            PondNetworkDischarge(i, j) = PondMaxDischarge.Contains(i, j, dc) ? PondMaxDischarge(i, j, dc) : 0;
            const Integer mix = PondOutletMix(i, j);
            if (mix == 1 || mix == 2 || mix == 5 || PondHasTreatedRows(i, j) == 1) {
              const double qs = PondCatchmentInfiltration.Contains(i, j, p) ? PondCatchmentInfiltration(i, j, p) : 0;
              const double qi = PondMaxInfiltration.Contains(i, j, 1) ? PondMaxInfiltration(i, j, 1) : 0;
              PondNetworkInfiltration(i, j) = qi + qs;
            } else if (PondCaseCount(i, j) == 0) {
              PondNetworkInfiltration(i, j) = PondInfiltrationRate(i, j);
            }
          }

          // Over marks of every case
          const Integer tank = PondTankKind(i, j);
          if (tank == 1 || tank == 2) {
            const double scale = RunoffRoundScale;
            auto R = [scale](double x) { return std::floor(x * scale + 0.5001) / scale; };
            const Integer spill = std::min<Integer>(PondOutletCount(i, j) + 1, kFacilitySlots);
            Double L;
            if (tank == 1) L = PondHasOutlets(i, j) == 2 ? PondChannelHwl(i, j) : PondCalcSillHeight(i, j, spill);
            else L = PondChannelHwl(i, j) > 0 ? PondChannelHwl(i, j) : PondCalcSillHeight(i, j, spill);
            for (Integer k = 1; k <= PondCaseCount(i, j) && k <= kSectionCases; ++k) {
              const long qk = tank == 1 ? k : 1, hk = tank == 1 ? k : 2;
              const double Q = PondMaxDischarge.Contains(i, j, qk) ? PondMaxDischarge(i, j, qk) : 0;
              const double H = PondMaxLevel.Contains(i, j, hk) ? PondMaxLevel(i, j, hk) : 0;
              const Single qa = PondAllowableDischarge(i, j);
              PondCaseDischargeOver(i, j, k) = Over(!(HasNoDischargeLimit(qa) || R(qa) >= R(Q)));
              PondCaseLevelOver(i, j, k) = Over(H > L);
            }
          }
          if (computed) Services().savePondResultWorkFile();
        }
      }
      if (mode == 1 && ui.setProgress)
        ui.setProgress(static_cast<int>(static_cast<Single>(((i - 1) * ponds + j)) /
                                        static_cast<Single>(StageCount * ponds) * 100));
    }
  }
  if (mode == 1 && ui.setProgress) ui.setProgress(0);
  CalcResultsWithdrawn = anyRefused ? 1 : 0;
  Pointer(0);
  CurrentStage = startStage;
  CurrentColumn = startColumn;
  // the data keep their own criterion: what a pond needs is PondUsesFujiOutlets
  FujiOutletCriterion = fujiOfData;
}

}  // namespace engine
