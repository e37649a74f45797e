/*
 * Holds the parts of the catchment screens that need no form type: messages, label placing and the
 * way out to another screen. No state is kept here; the row message and the routing read the
 * shared model when called. LeaveCatchment in the header unloads its form first, then hands the
 * chosen exit over.
 */
#include "ui/pond/catchment_screen.h"

#include <string>

#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"

namespace ui {

void RefuseCatchmentEntry(const vb::String& message) {
  vb::Ebel();
  vb::MsgBox(message, vb::vbOKOnly);
}

vb::String UncountedRowMessage(long r) {
  const long s = CurrentPondStage(), c = CurrentPondColumn();
  // The range test runs first, so the row lookups below only see r from 1 to kCatchmentRows.
  if (r < 1 || r > model::kCatchmentRows || r <= model::PondCatchmentRowCount(s, c)) return {};
  if (!(model::PondRowArea(s, c, r) > 0) || !(model::PondRowRunoffCoef(s, c, r) > 0)) return {};
  const vb::String row = std::to_string(r) + "行目";
  if (!(model::PondRowDivision(s, c, r) > 0))
    return row + "は流域区分が未入力のため計に含まれません\r\n流域区分は1か2を入力のこと";
  // The count stops at the first row that is not complete.
  const long gap = model::PondCatchmentRowCount(s, c) + 1;
  // With 2 rows counted and row 5 filled in, gap is 3, so the message about row 5 points to row 3.
  return row + "は" + std::to_string(gap) + "行目が未完成のため計に含まれません\r\n" + std::to_string(gap) +
         "行目の流域区分､面積､流出係数を入力のこと";
}

void ShowPeakCutNote() {
  vb::MsgBox("熊本県ピークカット方式による設計です\r\n許容放流量Qcは熊本県の基準により入力のこと", vb::vbOKOnly);
}

vb::String StepText(vb::Single minutes) { return FormatNumberPadded(minutes, "##0.0"); }

void PlaceItemHeading(vb::Label& label, vb::Single left, vb::Single top, vb::Single width, const char* text) {
  PlaceLabel(label, left, top, width, 255, text);
  label.SetBackColor(vb::RGB(128, 255, 255));
}

void PlaceStepField(vb::Label& caption, vb::Single captionWidth, const char* text, vb::TextBox& box,
                    vb::Label& unit, vb::Single left, vb::Single top, vb::Single boxTop) {
  // With left 100 and captionWidth 1000 the box spans 1120 to 1795 and the unit starts at 1840.
  const vb::Single boxLeft = left + captionWidth + 20;
  PlaceLabel(caption, left, top, captionWidth, 255, text);
  box.Move(boxLeft, boxTop, 675, 285);
  PlaceLabel(unit, boxLeft + 720, top, 1530, 255, "(分)－最小0.1分");
}

// Flags are set before ShowScreen, so the next screen loads with them in place. Menu and Done open
// no screen, and ArrivalTool leaves LeavingByButton as it was.
void LeaveCatchmentScreen(CatchmentExit exit) {
  using namespace model;
  const bool tarvo2 = DesignMode == 1;
  switch (exit) {
    case CatchmentExit::Previous:
      LeavingByButton = -1;
      if (tarvo2) SkipNextRefresh = 1;
      ui::ShowScreen("Sekkeishurui");
      break;
    case CatchmentExit::Start:
      LeavingByButton = -1;
      if (tarvo2) SkipNextRefresh = 1;
      ui::ShowScreen(!tarvo2 && CalcContext == 14 ? "ZInput" : "FileDialog");
      break;
    case CatchmentExit::Menu:
      LeavingByButton = -1;
      break;
    case CatchmentExit::ArrivalTool:
      // TakeArrivalHandBack takes the tool's result only while this is 3, then resets it to 0.
      ToolCallerCode = 3;
      if (tarvo2) SkipNextRefresh = 1;
      ui::ShowScreen("Timeshurui");
      break;
    case CatchmentExit::Next: {
      LeavingByButton = 0;
      if (tarvo2) SkipNextRefresh = 1;
      const vb::Integer kind = PondDesignKind(CurrentStage, CurrentColumn);
      ui::ShowScreen(tarvo2 && (kind == 11 || kind == 12) ? "Tarvo2Iryuryo" : "Kouujoken");
      break;
    }
    case CatchmentExit::Done:
      LeavingByButton = 0;
      break;
  }
}

}  // namespace ui
