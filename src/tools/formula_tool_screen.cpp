/*
 * Lays out one entered formula, runs a screen's checks before a calculation, and takes a screen
 * out to whatever comes next. LeaveFormulaTool keeps a fixed sequence: bring the result up to
 * date, write the inputs, set the print state, then branch on where the screen was opened from and
 * whether a preview is wanted. The next screen is told what to do through model variables, so
 * these are set before ShowScreen.
 */
#include "tools/formula_tool_screen.h"

#include "model/model_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "model/tool_records.h"
#include "tools/formula_tool_fields.h"
#include "tools/formula_tool_messages.h"
#include "ui/common/show_screen.h"

namespace tools {

using namespace model;

void SetFormulaToolIcon(vb::CommandButton& next, const char* file) { SetNextPicture(next, file); }

void PlaceFormulaEntry(const FormulaEntry& f, const FormulaEntryLayout& at, const char* name, vb::Single lineTop) {
  auto place = [lineTop](vb::Control& c, const FormulaEntryLayout::Cell& cell) {
    c.Move(cell.left, lineTop + cell.below, cell.width, cell.height);
  };
  f.name.SetCaption(name);
  place(f.name, at.name);
  place(f.a, at.a);
  f.line.SetPoints(at.lineLeft, lineTop, at.lineRight, lineTop);
  f.ti.SetCaption(at.tiCaption);
  place(f.ti, at.ti);
  place(f.n, at.n);
  f.slash.SetCaption("/");
  place(f.slash, at.slash);
  place(f.m, at.m);
  f.sign.SetCaption(at.signCaption);
  place(f.sign, at.sign);
  place(f.b, at.b);
}

bool PassFormulaToolChecks(std::initializer_list<FormulaToolCheck> checks) {
  // The first failing check ends the run, so at most one warning appears; an empty list passes.
  // The conditions are all evaluated when the list is built, so a later one cannot count on an
  // earlier one having held.
  for (const FormulaToolCheck& c : checks) {
    if (c.ok) continue;
    WarnToolEntry(c.message);
    return false;
  }
  return true;
}

void LeaveFormulaTool(vb::Form& screen, const FormulaToolExit& exit) {
  if (!exit.current()) {
    if (!exit.calculate()) return;
    screen.Refresh();
  }
  CalcExecuted = 0;
  try {
    vb::Single flag = 0;
    exit.write(flag);
  } catch (const vb::RuntimeError&) {
    // A failed write costs the file but not the exit: the user is warned and the steps below still
    // run.
    WarnToolEntry(kToolFileWriteFailed);
  }
  PrintPageNumbers = 1;
  PrintSectionNumber = 0;
  if (exit.fromRainfall) {
    if (DesignMode == 1) SkipNextRefresh = 1;
    // Read before the unload, so that nothing done while unloading can change which way the exit
    // goes.
    const bool print = PrintRequested == 1;
    screen.Unload();
    if (print) {
      SavedCalcGroupKind = CalcGroupKind;
      SavedCalcGroupSubKind = CalcGroupSubKind;
      CalcGroupKind = 6;
      CalcGroupSubKind = exit.subKind;
      ui::ShowScreen("KPrinter");
    }
    ui::ShowScreen("Kouujoken");
    return;
  }
  const bool preview = PrintRequested == 1 && PrintPreviewMaximized == 1;
  if (CalcContext == exit.context) {
    if (preview) {
      SkipResultPreview = 1;
      if (exit.contextSetsGroup) {
        CalcGroupKind = 6;
        CalcGroupSubKind = exit.subKind;
      }
      ui::ShowScreen("KPrinter");
      SkipResultPreview = 0;
      return;
    }
    SkipResultPreview = 0;
    screen.Unload();
    return;
  }
  LeavingByButton = 0;
  if (preview) {
    CalcGroupKind = 6;
    CalcGroupSubKind = exit.subKind;
    ui::ShowScreen("KPrinter");
    return;
  }
  screen.Unload();
}

}  // namespace tools
