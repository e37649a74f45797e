/*
 * Runs one routing of the current pond: it prepares the tables through the installed hooks, picks
 * a routing procedure by pond kind, table option and tank kind, and then sets the peak flow and
 * report kind for the graphs. The order matters, since the storage table is built after the
 * preparation. Data passes between these stages through the engine's global arrays, and failures
 * through DataErrorState.
 */
#include <cmath>

#include "engine/array_guard.h"
#include "engine/routing.h"
#include "platform/runtime/vector_state.h"

namespace engine {

// The one shared set of hooks, created on first use. An entry stays empty until installed, so the
// dispatcher tests each before calling it.
DispatchHooks& RoutingHooks() {
  static DispatchHooks hooks;
  return hooks;
}

void DispatchPondRouting(Integer runMode, const ProgressCallback& progress, Integer captionFlag) {
  // the screens may have drawn since the last routing
  vb::ClearUpperVectorHalves();
  const int s = CurrentStage, c = CurrentColumn;
  if (!CurrentPondInArrays()) {
    DataErrorState = 2;
    ShowEngineMessage("計算する池が選ばれていません");
    return;
  }
  DispatchHooks& hooks = RoutingHooks();
  // The preparation extends the working table by a row above its top for the run; on every way
  // out, a stop included, the table is given back with its own rows, so that the next run does
  // not extend it again.
  struct WorkingRowsBack {
    int s, c;
    bool armed = false;
    ~WorkingRowsBack() {
      if (!armed) return;
      const int rows = PondHfvPrintRows(s, c);
      PondHfvRecalcRows(s, c) = static_cast<Integer>(rows);
      // The row above the top may lie outside the array when the table fills it, so the bound is
      // tested before clearing.
      if (rows + 1 >= 1 && rows + 1 <= PondWorkLevel.UBound(3)) {
        PondWorkLevel(s, c, rows + 1) = 0;
        PondWorkArea(s, c, rows + 1) = 0;
        PondWorkVolume(s, c, rows + 1) = 0;
      }
    }
  } workingRowsBack{s, c};
  const int kind = PondDesignKind(s, c);
  const int cases = PondCaseCount(s, c);
  const bool lateral = kind >= 11 && kind <= 13;

  if (kind != 13 && (cases > 0 || DesignMode == 1)) {
    // Armed before the hooks run, so that a stop halfway through the preparation still gives the
    // table back.
    workingRowsBack.armed = true;
    if (hooks.preparePondRoutingInputs) hooks.preparePondRoutingInputs();
    if (hooks.preparePondStorageArrays) hooks.preparePondStorageArrays();
  }
  if (kind != 13 && cases > 0 && StorageTableOption == 2) BuildLevelDischargeStorageTable();
  if (runMode == 0 && captionFlag == 1) {
    if (hooks.showPondOutletCaption) hooks.showPondOutletCaption();
    if (hooks.setBusyVisible) hooks.setBusyVisible(true);
  }

  if (lateral) {
    if (DesignMode == 2) {
      if (hooks.closeDataChannel) hooks.closeDataChannel();
      ShowEngineMessage("横越流計算オプションで\n《横越流計算の池あり》に設定してください");
      DataErrorState = 2;
      return;
    }
    if (StorageTableOption == 1) {
      if (hooks.routeLateralOverflowPondDirect) hooks.routeLateralOverflowPondDirect(progress);
      if ((kind == 11 || kind == 12) && PondHasOutlets(s, c) == 1 && hooks.sideWeirCrestRemark) {
        const String remark = hooks.sideWeirCrestRemark();
        if (remark.find("堰敷高をOver") != String::npos) {
          ShowEngineMessage(
              "遊水池水位が堰敷高を超えました。\nもし数値に表れていない場合は計算ピッチを\n"
              "少し小さくして確認の上､放流呑口を大きくする･池容量\nを大きくする等の対策を取ってください");
        }
      }
    } else if (hooks.routeLateralOverflowPondTable) {
      hooks.routeLateralOverflowPondTable(progress);
    }
    if (DataErrorState == 1) return;
  } else if (StorageTableOption == 1) {
    if (PondTankKind(s, c) == 1) RouteSinglePondDirect(progress);
    else if (PondTankKind(s, c) == 2) RouteTwoTankPond(progress);
  } else {
    RoutePondByStorageTable(progress);
  }

  if (runMode == 0 && hooks.setBusyVisible) hooks.setBusyVisible(false);

  // A two-tank pond reports its case 1 peak; otherwise the largest over the cases is taken, so
  // 1.2, 3.4 and 2.0 give 3.4. Entries that are absent are skipped, leaving 0 if there are none.
  GraphMaxFlow = 0;
  if (PondTankKind(s, c) == 2) {
    if (PondMaxDischarge.Contains(s, c, 1)) GraphMaxFlow = PondMaxDischarge(s, c, 1);
  } else {
    for (int k = 1; k <= cases; ++k) {
      if (PondMaxDischarge.Contains(s, c, k) && PondMaxDischarge(s, c, k) > GraphMaxFlow)
        GraphMaxFlow = PondMaxDischarge(s, c, k);
    }
  }
  const int mix = PondOutletMix(s, c);
  const bool treated = PondHasTreatedRows.Contains(s, c) && PondHasTreatedRows(s, c) == 1;
  ReportGraphKind = (mix == 1 || mix == 2 || mix == 5 || treated) ? 5 : 4;
  // Covers runs that skipped the preparation, so a normal end resets the row count on those paths
  // too.
  workingRowsBack.armed = true;
}

}  // namespace engine
