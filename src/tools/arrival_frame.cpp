/*
 * Carries the course that the arrival time screens share, from opening through calculation to
 * leaving. Attach must come first, because the other steps work on the controls and hooks it
 * keeps. An input change clears ArrivalResultCurrent and CompleteArrivalCalculation sets it; Next
 * reads it to decide whether a calculation must still run before the screen may close. Where Next
 * then leads, and what its button says, follows from ArrivalCallerMode. This state lives in model
 * globals, so the order of setting them and unloading the form matters.
 */
#include "tools/arrival_frame.h"

#include <utility>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/arrival_results.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "platform/forms/stock_pictures.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "print/forms/entry_field.h"
#include "calc/arrival_reach_methods.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::InflowMinutesAccepted;

ArrivalCaller ArrivalCallerMode() {
  if (ToolCallerCode == 3) return ArrivalCaller::Catchment;
  if (CalcContext == 5) return ArrivalCaller::Menu;
  return ArrivalCaller::Plain;
}

const char* ArrivalCatchmentScreen() {
  // InflowFormula is tested first: with 2 the infiltration setting has no say, and otherwise it
  // only chooses between the two Modelinput screens.
  if (InflowFormula == 2) return "RRLryuiki";
  return GuidelineInfiltration == 2 ? "ModelinputUsui" : "Modelinput";
}

const char* ArrivalMethodScreen(Integer method) {
  switch (method) {
    case 1:
    case 2: return "Ttokraben";
    case 3: return "Truciha";
    case 4: return "Tdoken";
    case 5: return "Tkadoya";
    default: return "";
  }
}

void ShowArrivalScreen(const vb::String& name) { ui::ShowScreen(name); }

void ShowPreviewInGroup(Integer kind, bool chain) {
  const Integer ownKind = CalcGroupKind, ownSubKind = CalcGroupSubKind;
  // For a chain the group waits in the globals and is read back from there, so a change made to
  // the saved pair while the preview is open reaches the caller. Without a chain the local copies
  // are given back and the saved pair is not touched.
  if (chain) {
    SavedCalcGroupKind = ownKind;
    SavedCalcGroupSubKind = ownSubKind;
  }
  CalcGroupKind = kind;
  CalcGroupSubKind = 0;
  // The call has to last until the preview is closed, or the lines after it would change the group
  // under an open preview.
  ui::ShowScreen("KPrinter");
  // However the preview closed, the caller goes on under its own group.
  CalcGroupKind = chain ? SavedCalcGroupKind : ownKind;
  CalcGroupSubKind = chain ? SavedCalcGroupSubKind : ownSubKind;
}

void MarkArrivalResultStale() { ArrivalResultCurrent = 0; }

void DropArrivalResult() {
  ArrivalResultCurrent = 0;
  ArrivalTimeMinutes = 0;
  // nor for the menu's summary and its preview
  LastArrivalTime = 0;
  // Cleared only while method 5 is chosen; under another method the Kadoya round keeps its value.
  if (ArrivalMethod == 5) ArrivalKadoyaRound = 0;
}

void CompleteArrivalCalculation(Single minutes) {
  LastArrivalTime = minutes;
  try {
    Single own = 0;
    WriteArrivalTimeSection(own);
  } catch (const vb::RuntimeError&) {
    // The result is computed all the same; only the record of the inputs is lost.
    vb::Beep();
    vb::MsgBox("ファイルの登録ができません");
  }
  SkipNextRefresh = 1;
  // Reached after a failed write too, so a lost record does not make Next calculate again on
  // account of a stale result.
  ArrivalResultCurrent = 1;
}

void RefuseInflowMinutes() {
  vb::Beep();
  vb::MsgBox(kInflowMinutesMessage);
}

// The handlers keep references to box and next, so both controls must outlive them.
void WireInflowMinutesField(vb::TextBox& box, vb::Control& next, std::function<void()> changed) {
  print::NumberEntry entry;
  entry.room.mask = "##0";
  entry.room.holds = print::NumberRoom::Holds::Single;
  entry.stored = [] { return vb::Double{ArrivalInflowMinutes}; };
  entry.store = [changed](vb::Double v) {
    // StoreArrivalInput compares before it stores: 30 entered over 30 leaves the result current,
    // though changed still runs.
    StoreArrivalInput(ArrivalInflowMinutes, static_cast<Single>(v));
    if (changed) changed();
  };
  entry.rule = [](vb::Double v) {
    // The check is made on the Single that will be stored, not on the Double. A value of
    // 99.9999999 becomes 100 as a Single and is judged as 100, so it cannot slip in under the
    // limit.
    return InflowMinutesAccepted(static_cast<Single>(v)) ? vb::String() : vb::String(kInflowMinutesMessage);
  };
  box.GotFocus = [&box] {
    print::ShowFieldValue(box, ArrivalInflowMinutes, "##0");
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
  };
  box.KeyPress = [](Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  box.KeyDown = [&box, &next, entry](Integer& KeyCode, Integer) {
    if (KeyCode != 13 || !print::EnterNumber(box, entry)) return;
    print::RightAlignTextBox(box);
    next.SetFocus();
  };
  box.LostFocus = [&box, entry] {
    print::EnterNumber(box, entry);
    print::ShowFieldValue(box, ArrivalInflowMinutes, "##0");
  };
}

void ArrivalScreenFrame::Attach(const Controls& controls, Hooks hooks) {
  c_ = controls;
  hooks_ = std::move(hooks);
  // The panel is attached before the click handlers are read below, so a handler it puts on the
  // option buttons is chained and not replaced. The new handlers capture this, so the frame must
  // stay at its address while the form lives.
  panel_ = print::AttachPrintSettingsPanel(*c_.form);
  auto printOn = c_.printOn->Click;
  c_.printOn->Click = [this, printOn] {
    // A page setting of 0 is raised to 1 before the earlier click handler runs; other values are
    // kept.
    for (Integer* v : {&PrintPageNumbers, &PrintStartNumber, &PrintFirstNumberedPage})
      if (*v == 0) *v = 1;
    if (printOn) printOn();
    // Opened from a catchment screen the tool goes back there only: no way out to a menu.
    if (ArrivalCallerMode() != ArrivalCaller::Catchment) c_.menu->SetVisible(true);
    ShowPrintCaptions(true);
  };
  auto printOff = c_.printOff->Click;
  c_.printOff->Click = [this, printOff] {
    ShowPrintCaptions(false);
    // For this caller the forward button itself reads "ﾒﾆｭｰ" when nothing is printed, so the
    // separate menu button would be a second one of the same name.
    if (ArrivalCallerMode() == ArrivalCaller::Menu) c_.menu->SetVisible(false);
    if (printOff) printOff();
  };
  c_.printOn->MouseUp = [this](Integer, Integer, Single, Single) { panel_.printers->SetFocus(); };
  c_.next->Click = [this] { Next(); };
  c_.previous->Click = [this] { Previous(); };
  c_.menu->Click = [this] { Menu(); };
  c_.start->Click = [] {};
  // The screen has to supply this hook before the button can be clicked.
  c_.calculate->Click = [this] { hooks_.calculateButton(); };
}

void PlaceArrivalChoices(vb::Frame& frame, Single left, Single top, Single width,
                         std::initializer_list<ArrivalChoice> choices) {
  frame.SetBorderStyle(0);
  frame.Move(left, top, width, 380);
  for (const ArrivalChoice& c : choices) {
    c.option.SetCaption(c.caption);
    c.option.Move(c.left, 40, c.width, 300);
  }
}

ArrivalScreenForm::ArrivalScreenForm(const char* name, Single clientWidth, const PrintPanelNames& names)
    : UsualNamesPrintPanelForm(name, names), ui::FootButtons(static_cast<vb::Form&>(*this)) {
  SetCaption("洪水到達時間の計算");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(clientWidth, 9300);
}

void ArrivalScreenForm::Form_Activate() { frame_.Activate(); }

void ArrivalScreenFrame::ShowPrintCaptions(bool printing) {
  vb::Picture picture;
  try {
    picture = vb::LoadPicture(
        vb::SystemPath(DataFolder, printing ? "\\TarvoPicture\\NOTE14.ICO" : "\\TarvoPicture\\POINT04.ICO"));
  } catch (const vb::RuntimeError&) {
    // An icon file that cannot be loaded costs only the picture: a stock one takes its place and
    // the caption is still set.
    picture = vb::StockPicture(printing ? vb::StockImage::Note : vb::StockImage::PointRight);
  }
  c_.next->SetPicture(picture);
  if (printing) {
    c_.next->SetCaption("印刷");
    return;
  }
  // The cases match those in Next and must change together with them, or the caption would promise
  // another way than the button takes.
  switch (ArrivalCallerMode()) {
    case ArrivalCaller::Catchment: c_.next->SetCaption("戻る"); break;
    case ArrivalCaller::Menu: c_.next->SetCaption("ﾒﾆｭｰ"); break;
    case ArrivalCaller::Plain: c_.next->SetCaption("実行"); break;
  }
}

void ArrivalScreenFrame::LoadFrame() {
  vb::Form& f = *c_.form;
  vb::CenterForm(f);
  vb::SetCommonIcon(f);
  c_.editMenu->SetVisible(false);
  c_.previewGroup->SetVisible(false);
  c_.start->SetVisible(false);
  if (ArrivalCallerMode() == ArrivalCaller::Catchment) {
    c_.menu->SetVisible(false);
    f.SetCaption(WindowCaption);
  } else {
    c_.menu->SetVisible(true);
    f.SetCaption("洪水到達時間の計算");
  }
}

void ArrivalScreenFrame::LoadPrintPanel() {
  // 0 stands for no choice yet and becomes printing. After this, any value but 1 selects the "無"
  // button.
  if (PrintRequested == 0) PrintRequested = 1;
  vb::OptionButton& chosen = PrintRequested == 1 ? *c_.printOn : *c_.printOff;
  // A choice already made still applies its state, as a click would.
  if (chosen.Value())
    chosen.Click();
  else
    chosen.SetValue(true);
  // Loaded after the choice is applied, so the panel is filled once the click has raised page
  // settings of 0 to 1.
  print::LoadPrintSettingsPanel(panel_);
}

void ArrivalScreenFrame::Activate() {
  c_.form->SetHeight(9720);
  vb::CenterForm(*c_.form);
  if (hooks_.calculateOnActivate && hooks_.calculateButton) hooks_.calculateButton();
}

void ArrivalScreenFrame::Next() {
  // The open edit goes in before the result is tested, because storing it can mark the result
  // stale.
  if (hooks_.commitEdit) hooks_.commitEdit();
  // A result leaves only when it follows the inputs shown: a stale one is computed first, and
  // inputs that allow no result keep the screen.
  if (CalcExecuted == 0 || ArrivalResultCurrent != 1) {
    // A missing hook counts as a refusal, and the screen stays open.
    if (!hooks_.calculateForLeave || !hooks_.calculateForLeave()) return;
    c_.form->Refresh();
  }
  // The flag is used up by leaving. A form that stays loaded, as under the menu's preview, goes
  // through calculateForLeave again on the next click unless the flag has been set meanwhile.
  CalcExecuted = 0;
  vb::Form& f = *c_.form;
  switch (ArrivalCallerMode()) {
    case ArrivalCaller::Catchment: {
      // Read before Unload, so nothing that runs while the form closes can alter the choice.
      const bool print = PrintRequested == 1;
      f.Unload();
      if (print) ShowPreviewInGroup(3, true);
      ShowArrivalScreen(ArrivalCatchmentScreen());
      break;
    }
    case ArrivalCaller::Plain: {
      // Set before Unload so that closing code finds it; Previous and Menu set -1 at the same
      // point.
      LeavingByButton = 0;
      // Here the preview needs PrintPreviewMaximized as well, whereas the catchment case asks for
      // the print option alone.
      const bool preview = PrintRequested == 1 && PrintPreviewMaximized == 1;
      f.Unload();
      // No menu chose the group: the preview shows this sheet, and the group is given back.
      if (preview) ShowPreviewInGroup(3, false);
      ShowArrivalScreen("Timeshurui");
      break;
    }
    case ArrivalCaller::Menu:
      if (PrintRequested == 1 && PrintPreviewMaximized == 1) {
        // The flag is 1 only while the preview is open. The form is not unloaded on this path, so
        // the user comes back to the method screen.
        SkipResultPreview = 1;
        ShowArrivalScreen("KPrinter");
        SkipResultPreview = 0;
      } else {
        SkipResultPreview = 0;
        f.Unload();
      }
      break;
  }
}

void ArrivalScreenFrame::Previous() {
  if (hooks_.commitEdit) hooks_.commitEdit();
  if (CalcContext == 5) SkipResultPreview = 1;
  LeavingByButton = -1;
  // Unloaded first because the next screen is modal: the other way round this form would stay
  // loaded beneath it until that screen closed.
  c_.form->Unload();
  ShowArrivalScreen("Timeshurui");
}

void ArrivalScreenFrame::Menu() {
  if (hooks_.commitEdit) hooks_.commitEdit();
  if (CalcContext == 5) SkipResultPreview = 0;
  LeavingByButton = -1;
  // Left without going back to the pond, the tool must not stay in the catchment mode: a later
  // opening from the menu would reopen a pond's screen over the menu.
  if (ToolCallerCode == 3) ToolCallerCode = 0;
  c_.form->Unload();
}

}  // namespace tools
