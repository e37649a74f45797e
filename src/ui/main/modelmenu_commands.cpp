// The toolbar, the secondary menu commands (print and export settings, single calculations,
// design guides, manuals, the clearing that keeps the network), the animation button and the
// network time-step field.
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "engine/routing.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/process.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include <cmath>

#include "ui/main/modelmenu.h"
#include "ui/main/modelmenu_internal.h"
#include "model/print_state.h"
#include "model/print_settings.h"
#include "model/report_state.h"
#include "ui/main/print_services.h"

namespace ui {

using namespace vb;
using namespace model;

// The keys are the button names in Japanese and must match these literals exactly; a key that
// matches none does nothing.
void ModelmenuForm::tbToolBar_ButtonClick(const String& key) {
  try {
    if (key == "新規作成") mnuFileNew_Click();
    else if (key == "開く") mnuFileOpen_Click();
    else if (key == "上書き保存") mnuFileSave_Click();
    else if (key == "印刷") mnuFilePrint_Click();
  } catch (const RuntimeError&) {
    // an error the command does not handle itself ends it quietly
  }
}

void ModelmenuForm::mnuFilePrint_Click() {
  // The test reads only the current stage, which is 0 once the data have been cleared.
  if (CurrentStage != 0)
    ui::ShowScreen("ZprintOut");
  else
    MsgBox("計算が終わっていません");
}

void ModelmenuForm::mnuAnoKeisan2_Click() {
  // All three page-numbering values are set aside first, because the restoring lines run only
  // after the modal screen has closed.
  PrintStartNumberBackup = PrintStartNumber;
  PrintFirstNumberedPageBackup = PrintFirstNumberedPage;
  PrintSavedPageCounter = PrintPageCounter;
  ui::ShowScreen("ZSonotaKeisan");
  // the single calculations' menu puts the page numbering back when it closes
  PrintStartNumber = PrintStartNumberBackup;
  PrintFirstNumberedPage = PrintFirstNumberedPageBackup;
  PrintPageCounter = PrintSavedPageCounter;
}

void ModelmenuForm::Command6_Click() {
  // Either limit alone refuses: 6 stages with 1 column is turned away, 5 by 5 still runs.
  if (StageCount > 5 || MaxColumns > 5) {
    MsgBox("池段数は５段､横の池数は５個\r\nまでの範囲で実行可能です");
    return;
  }
  SkipNextRefresh = 1;
  ui::ShowScreen("Animation");
}

// Empties the ponds' data but leaves StagePondCount and the position tables alone, so the network
// drawn stays. ClearAllProjectData zeroes those as well.
void ModelmenuForm::mnuEditCopy_Click() {
  ProjectLoaded = 0;
  if (AskStop("池の設定を残して全データを消去します。よろしいですか。") != vbYes) return;
  for (long s = 1; s <= StageBound(); ++s) {
    for (Integer i = 1; i <= 10; ++i) Fbold(static_cast<Integer>(s), i, 1);
    for (Integer c = 1; c <= StagePondCount(s) && c <= 10; ++c) {
      PondFileNames(s, c).clear();
      PondFloodName(s, c).clear();
      PondFacilityType(s, c) = 0;
      // The network arrays may not be dimensioned for this pond, so membership is tested before
      // they are indexed.
      if (PondNetworkInflow.Contains(s, c)) {
        PondNetworkInflow(s, c) = 0;
        PondNetworkDischarge(s, c) = 0;
        PondNetworkInfiltration(s, c) = 0;
      }
    }
  }
  // Must come before the stage and column are zeroed, since the clearing finds its pond through
  // them.
  if (PondIsCurrent()) ClearCurrentPondInput();
  CurrentStage = 0;
  CurrentColumn = 0;
  LegacyUpstreamPondCount = 0;
  TimeStepMinutes = 0;
  // The flag is up only while this Form_Load runs; the full clearing calls Form_Load without it.
  ReloadingForm = 1;
  Form_Load();
  ReloadingForm = 0;
}

// ---- manuals ----

void ModelmenuForm::HelpViewer(const String& fileName) {
  // The viewer is looked up in two steps, from .pdf to its class and from the class to its open
  // command. A path found is kept for later calls; an empty one is looked up again next time.
  if (PdfViewerPath.empty()) {
    const String cls = vb::NoSpc(vb::PrivateGetSetting("$Classes", ".pdf", "", ""));
    if (!cls.empty()) {
      const String command = vb::NoSpc(vb::PrivateGetSetting("$Classes", cls + "\\shell\\open\\command", "", ""));
      if (!command.empty()) {
        // A quoted command keeps only what stands between the first two quotes: "C:\r.exe" "%1"
        // gives C:\r.exe. Without a closing quote the rest of the text is taken.
        if (command[0] == '"') {
          const auto close = command.find('"', 1);
          PdfViewerPath = close == String::npos ? command.substr(1) : command.substr(1, close - 1);
        } else {
          PdfViewerPath = command;
        }
      }
    }
  }
  if (PdfViewerPath.empty()) {
    MsgBox("Acrobat Reader がインストールされていないため\r\nヘルプを表示できません！！！");
    return;
  }
  if (!FileExists(fileName)) {
    MsgBox(fileName + " が見つかりません！！！");
    return;
  }
  String why;
  if (!StartProgram(PdfViewerPath, {fileName}, &why)) MsgBox(why);
}

namespace {

// With DesignMode 1 and the folder /app, 質問集 gives /app/(Tarvo2)質問集.pdf. The slash is added only
// when the folder lacks one.
String ManualPath(const char* what) {
  const String mode = DesignMode == 1 ? "(Tarvo2)" : "(Tarvo1)";
  String folder = InstallationFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + mode + what + ".pdf";
}

}  // namespace

void WireSecondaryCommands(ModelmenuForm& f) {
  ModelmenuForm* self = &f;
  f.mnuFilePageSetup.Click = [] { ui::ShowScreen("ZPriSet"); };
  f.mnuGraphFileOut.Click = [] { ui::ShowScreen("ZPriGraph"); };
  f.mnuAnoGaide1.Click = [] { ui::ShowScreen("SintoDisp"); };
  f.mnuAnoGaide2.Click = [] { ui::ShowScreen("SintoDisp2"); };
  f.mnuAutoKeisan.Click = [] { ui::ShowScreen("JidoDisp"); };
  // The path is built inside the handler, at the click, so it follows the design mode of that
  // moment and not the one at wiring.
  f.mnuHelpContents.Click = [self] { self->HelpViewer(ManualPath("マニュアル")); };
  f.mnuHelpSearchForHelpOn.Click = [self] { self->HelpViewer(ManualPath("設計手順")); };
  f.Question.Click = [self] { self->HelpViewer(ManualPath("質問集")); };
  f.mnuHelpAbout.Click = [] { ui::ShowScreen("frmVersionInfo"); };
  WireSettingsMenus(f);
}

// ---- the time-step field ----

String TimeStepRefusal(Single step, bool checkArrival) {
  // A NaN passes this comparison and is caught by the isfinite test below, which therefore has to
  // stay ahead of the floor test.
  if (step < 0.1f) return "Δt≧0.1の値を入力のこと";
  // Past five digits, or beyond a Single, no data file can hold the step.
  if (!std::isfinite(step) || step > 99999) return "Δt≦99999の値を入力のこと";
  if (step >= 1 && step != std::floor(step)) return "(Δt)は\r\n1以上の場合は整数値を入力のこと";
  if (step < 1) {
    bool listed = false;
    // Both sides are Singles, so a typed 0.3 equals 3 / 10.0f exactly; 0.25 matches none of the
    // nine and is refused.
    for (int i = 1; i <= 9; ++i)
      if (step == static_cast<Single>(i) / 10.0f) listed = true;
    if (!listed) return "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと";
  }
  if (checkArrival && CurrentPondInArrays()) {
    const Double area = PondCatchmentArea(CurrentStage, CurrentColumn);
    Single t = PondArrivalTime(CurrentStage, CurrentColumn);
    Single dt = step;
    // With an arrival time of 10, a step of 20 is refused as longer than it and 3 as not dividing
    // it, while 5 and 10 pass.
    if (area > 0 && t > 0 && step > 0 && (t < step || (t > step && engine::IsNotMultipleOfStep(t, dt) == 1)))
      return "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと";
  }
  return {};
}

void ModelmenuForm::Text2_GotFocus() {
  // Shows the step in use again, then selects it all so that typing replaces it.
  ShowTimeStep(TimeStepMinutes);
  Text2.SetSelStart(0);
  Text2.SetSelLength(vb::Len(Text2.Text()));
}

namespace {

// The step typed, by the entry rule: one number its field shows; "" when it reads.
String StepReadRefusal(const String& text, Single& step) {
  print::NumberRoom room;
  room.mask = "##0.0";
  room.width = 5;
  room.holds = print::NumberRoom::Holds::Single;
  room.quantity = "Δtは";
  // The caller's step is both the starting value and the result, passed through a Double for the
  // reader.
  vb::Double v = step;
  const String refusal = print::NumberRefusal(text, room, v);
  step = static_cast<Single>(v);
  return refusal;
}

// Returns true after a refusal, so callers can chain checks with ||: a later check runs only if
// the earlier one passed, and the user gets one message at most.
bool RefuseStep(const String& message) {
  if (message.empty()) return false;
  vb::Beep();
  MsgBox(message);
  return true;
}

}  // namespace

// A refused entry leaves the network's step, and the field, at the one last accepted, so no
// calculation or page runs on a step it was not computed with and the field shows the step in use.
void ModelmenuForm::Text2_KeyDown(Integer& KeyCode) {
  // 13 is the Enter key; other keys are left to the field.
  if (KeyCode != 13) return;
  Single step = TimeStepMinutes;
  if (RefuseStep(StepReadRefusal(Text2.Text(), step)) || RefuseStep(TimeStepRefusal(step, false))) {
    KeepAcceptedTimeStep(true);
    return;
  }
  // Without a current pond there is no arrival time to divide, so the step is taken on the general
  // rules alone.
  if (!PondIsCurrent()) {
    TimeStepMinutes = step;
    if (Option23.Visible()) Option23.SetFocus();
    return;
  }
  if (RefuseStep(TimeStepRefusal(step, true))) {
    KeepAcceptedTimeStep(true);
    return;
  }
  TimeStepMinutes = step;
  Text2.SetAlignment(1);
  KeyCode = 0;
  // Moving the focus away brings on Text2_LostFocus, which records the step as accepted and
  // recalculates; this handler does neither.
  if (Option23.Visible()) Option23.SetFocus();
}

void ModelmenuForm::KeepAcceptedTimeStep(bool selectForRetyping) {
  // AcceptedTimeStep changes only after an entry has passed every check in Text2_LostFocus, so it
  // is the value to fall back on.
  TimeStepMinutes = AcceptedTimeStep;
  ShowTimeStep(AcceptedTimeStep);
  if (selectForRetyping) {
    Text2.SetSelStart(0);
    Text2.SetSelLength(vb::Len(Text2.Text()));
  }
}

void ModelmenuForm::Text2_LostFocus() {
  Single step = AcceptedTimeStep;
  const String unread = StepReadRefusal(Text2.Text(), step);
  Text2.SetText(PaddedNumber(step, "##0.0"));
  RightAlign(Text2);
  // Checks again in full, because the field can be left by mouse or Tab without Enter. The text is
  // not selected after a refusal, as the focus is already leaving.
  if (RefuseStep(unread) || RefuseStep(TimeStepRefusal(step, PondIsCurrent()))) {
    KeepAcceptedTimeStep(false);
    return;
  }
  TimeStepMinutes = step;
  AcceptedTimeStep = step;
  // Leaving the field with the step unchanged costs no recalculation.
  if (LastShownTimeStep == TimeStepMinutes) return;
  // Recalculation comes before the drawing, so that the page shows results of the new step.
  RecalculateChangedInput();
  Printerprintm(1);
}

}  // namespace ui
