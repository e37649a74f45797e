/*
 * Lets the user choose between the two sediment methods and supplies the field wiring, messages
 * and exits that the sediment input screens share. The choice is held in SedimentCalcType, from
 * which Next picks the input screen to open. The wired fields check an entry, store it in the
 * model and show the stored value again when left. ToolCallerCode and CalcContext decide captions,
 * visible buttons and the way back, so they must be set before a screen loads.
 */
#include "tools/ptaisashurui.h"

#include <cmath>

#include "platform/forms/common_icon.h"
#include "ui/common/navigation_buttons.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"

namespace tools {

using namespace model;
using vb::Integer;

void ShowSedimentChainScreen(const vb::String& name) { ui::ShowScreen(name); }

void LeaveSedimentChainToStart(vb::Form& screen) {
  LeaveChain(screen, {7, 1, -1, false, "FileDialog"});
}

void LeaveSedimentChainBack(vb::Form& screen) {
  LeaveChain(screen, {7, 1, -1, true, "Ptaisashurui"});
}

void LeaveSedimentChainToMenu(vb::Form& screen) { LeaveChain(screen, {7, 0, -1, false, ""}); }

// Only a caller code of 5 hides both buttons and shows WindowCaption; other callers get the fixed
// sediment title.
void ShowSedimentChainTitle(vb::Form& screen, vb::CommandButton& start, vb::CommandButton& menu) {
  const bool pond = ToolCallerCode == 5;
  start.SetVisible(!pond);
  menu.SetVisible(!pond);
  screen.SetCaption(pond ? WindowCaption : vb::String(kSedimentCalcTitle));
}

// Subject and rule are joined by a line break, so "項目数は" stands above the rule for the count.
void RefuseSedimentEntry(const char* subject, const char* rule, bool beep) {
  if (beep) vb::Beep();
  vb::MsgBox(vb::String(subject) + "\r\n" + rule);
}

bool SedimentItemCountValid() { return SedimentItemCount >= 1 && SedimentItemCount <= 4; }

// Extends the Click handlers already on the two options, so it must run after those are assigned.
// The button and the combo box are held by reference and have to outlive the handlers.
void WireSedimentPrintOptions(vb::OptionButton& printOn, vb::OptionButton& printOff, vb::ComboBox& printer,
                              vb::CommandButton& next) {
  auto show = [&next](const char* icon) {
    try {
      next.SetPicture(vb::LoadPicture(DataFolder + "/TarvoPicture/" + icon));
    } catch (const vb::RuntimeError&) {
      // A missing icon file only costs the icon.
      next.SetPicture({});
    }
    // The caption follows PrintRequested and not the option clicked. Without printing, caller code
    // 5 takes precedence over context 7, and 実行 is what remains.
    if (PrintRequested == 1)
      next.SetCaption("印刷");
    else
      next.SetCaption(ToolCallerCode == 5 ? "戻る" : CalcContext == 7 ? "次画面" : "実行");
  };
  // The earlier handler is copied out first, because the new one replaces it and calls it. It runs
  // before show, so the caption reads PrintRequested as that handler left it.
  auto on = printOn.Click;
  printOn.Click = [on, show] {
    on();
    show("NOTE14.ICO");
  };
  auto off = printOff.Click;
  printOff.Click = [off, show] {
    off();
    show("POINT04.ICO");
  };
  // The focus moves on the mouse release and not in Click, so an option set by code while a screen
  // loads does not pull the focus to the printer list.
  printOn.MouseUp = [&printer](Integer, Integer, vb::Single, vb::Single) { printer.SetFocus(); };
  printer.GotFocus = [] { ComboHasFocus = 1; };
}

// Unlike the callbacks of the general field, accepted is called without a test and must not be
// empty.
void WireSedimentItemCountField(vb::TextBox& count, vb::TextBox& next, std::function<void()> accepted) {
  print::NumberEntry entry;
  entry.room.mask = "#0";
  entry.room.holds = print::NumberRoom::Holds::Integer;
  entry.stored = [] { return double(SedimentItemCount); };
  entry.store = [](double v) {
    // Tested before the assignment, so entering the same count again does not discard a finished
    // calculation.
    if (SedimentItemCount != v) CalcExecuted = 0;
    SedimentItemCount = static_cast<Integer>(v);
  };
  // An empty string means accepted: 4 gives an empty string, 5 gives the two-line refusal.
  entry.rule = [](double v) {
    return v >= 1 && v <= 4 ? vb::String() : vb::String(kSedimentCountSubject) + "\r\n" + kSedimentCountRule;
  };
  entry.show = [](vb::TextBox& b, double v) { ShowSedimentValue(b, v, "#0"); };
  entry.beep = false;
  count.GotFocus = [&count] {
    ShowSedimentValue(count, SedimentItemCount, "#0");
    count.SetSelStart(0);
    count.SetSelLength(vb::Len(count.Text()));
  };
  // Return is handled in KeyDown; dropping the character here keeps the box from treating it as
  // typed text.
  count.KeyPress = [](Integer& k) {
    if (k == vb::vbKeyReturn) k = 0;
  };
  // accepted runs before the focus moves, so the next field is entered with the columns and
  // defaults for the new count already in place.
  count.KeyDown = [&count, &next, entry, accepted](Integer& key, Integer) {
    if (key != vb::vbKeyReturn || !print::EnterNumber(count, entry)) return;
    accepted();
    count.SetAlignment(vb::vbRightJustify);
    key = 0;
    next.SetFocus();
  };
  // The outcome of the entry is not needed here: the box shows SedimentItemCount afterwards, so
  // refused text does not stay visible.
  count.LostFocus = [&count, entry] {
    print::EnterNumber(count, entry);
    ShowSedimentValue(count, SedimentItemCount, "#0");
  };
}

void ShowSedimentValue(vb::TextBox& box, double value, const vb::String& mask) {
  print::ShowFieldValue(box, value, mask);
}

namespace {

void SelectAll(vb::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
}

// Looked up on each call, so a display made after AreaFormatWide changes uses the new mask.
vb::String MaskOf(const SedimentField& f) { return f.areaMask ? AreaFormatWide : vb::String(f.mask); }
}  // namespace

// The handlers keep their own copies of the field description, so the caller's may go away, but
// the box must live on. box, value, store and valid are required; refusedEnter and accepted may be
// left empty. Nothing here resets CalcExecuted, so that is up to the store function given.
void WireSedimentField(SedimentField f) {
  vb::TextBox& box = *f.box;
  print::NumberEntry entry;
  entry.room.mask = MaskOf(f);
  entry.room.holds = f.whole ? print::NumberRoom::Holds::Integer : print::NumberRoom::Holds::Double;
  entry.room.quantity = f.subject;
  entry.stored = f.value;
  entry.store = f.store;
  entry.rule = [f](double v) { return f.valid(v) ? vb::String() : vb::String(f.subject) + "\r\n" + f.rule; };
  entry.show = [f](vb::TextBox& b, double v) { ShowSedimentValue(b, v, MaskOf(f)); };
  entry.beep = f.beep;
  box.GotFocus = [f] {
    ShowSedimentValue(*f.box, f.value(), MaskOf(f));
    SelectAll(*f.box);
  };
  box.KeyPress = [](Integer& k) {
    if (k == vb::vbKeyReturn) k = 0;
  };
  box.KeyDown = [f, entry](Integer& key, Integer) {
    if (key != vb::vbKeyReturn) return;
    // A refused entry ends here, so accepted, which moves the focus on, does not run.
    if (!print::EnterNumber(*f.box, entry)) {
      if (f.refusedEnter) f.refusedEnter();
      return;
    }
    f.box->SetAlignment(vb::vbRightJustify);
    key = 0;
    if (f.accepted) f.accepted();
  };
  box.LostFocus = [f, entry] {
    print::EnterNumber(*f.box, entry);
    ShowSedimentValue(*f.box, f.value(), MaskOf(f));
  };
}

// Names are taken as typed, with no check, so an empty name is stored too.
void WireSedimentNameField(vb::TextBox& box, int item, std::function<void()> accepted) {
  vb::TextBox* b = &box;
  box.GotFocus = [b, item] {
    b->SetText(SedimentLandUseNames(item));
    SelectAll(*b);
  };
  box.KeyPress = [](Integer& k) {
    if (k == vb::vbKeyReturn) k = 0;
  };
  box.KeyDown = [b, item, accepted](Integer& key, Integer) {
    if (key != vb::vbKeyReturn) return;
    SedimentLandUseNames(item) = b->Text();
    // Enter resets the calculation even when the name is unchanged, whereas leaving the box does
    // so only for a different name.
    CalcExecuted = 0;
    key = 0;
    if (accepted) accepted();
  };
  box.LostFocus = [b, item] {
    // The comparison has to come before the store, or a change would never be noticed. After Enter
    // the name is already stored and this finds no difference.
    if (SedimentLandUseNames(item) != b->Text()) CalcExecuted = 0;
    SedimentLandUseNames(item) = b->Text();
  };
}

// ---- the method choice ----

PtaisashuruiForm::PtaisashuruiForm() : KindChoiceForm("Ptaisashurui", kSedimentCalcTitle, 10800) {
  PlaceTwoKinds(Frame1, 2400, Option1, "工事工区面積により計算する場合", Option2, "毎年堆積土砂を除去する場合");
  ui::PlaceFootRow(Command1, Command4, Command20, Command21, "戻る", "次画面", {4200, 8520, 1440, 480, 1560});

  Option1.Click = [] { SedimentCalcType = 1; };
  Option2.Click = [] { SedimentCalcType = 2; };
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { Previous(); };
  Command4.Click = [this] { LeaveSedimentChainToMenu(*this); };
  Command1.Click = [this] { LeaveSedimentChainToStart(*this); };
}

// The base class loads first, so the captions and visibility set here are the ones that remain.
void PtaisashuruiForm::Form_Load() {
  KindChoiceForm::Form_Load();
  // The same two conditions steer Previous, so the caption tells where the button will lead.
  Command20.SetCaption(ToolCallerCode == 5 || CalcContext == 7 ? "戻る" : "ﾒﾆｰ");
  ShowSedimentChainTitle(*this, Command1, Command4);
  // From a pond the result goes back unprinted unless the input screen switches printing on.
  if (ToolCallerCode == 5) PrintRequested = 2;
  // Only an unset choice gets the default, so a method chosen earlier is still selected on return.
  if (SedimentCalcType == 0) SedimentCalcType = 1;
  if (SedimentCalcType == 1) Option1.SetValue(true);
  if (SedimentCalcType == 2) Option2.SetValue(true);
  Option1.SetTabIndex(0);
  Option2.SetTabIndex(1);
  Command21.SetTabIndex(3);
  Command20.SetTabIndex(4);
  Command4.SetTabIndex(5);
  Command1.SetTabIndex(6);
}

// Type 1 opens the work-zone screen and type 2 the yearly-removal screen; other values pass an
// empty screen name.
void PtaisashuruiForm::Next() {
  const char* next = SedimentCalcType == 1 ? "Ptaisakouku" : SedimentCalcType == 2 ? "Ptaisajokyo" : "";
  LeaveChain(*this, {7, 1, 0, true, next});
}

void PtaisashuruiForm::Previous() {
  // Caller code 5 is tested first, so a pond caller returns to hfv even when CalcContext is 7.
  if (ToolCallerCode == 5) {
    LeaveChain(*this, {0, {}, {}, true, "hfv"});
  } else if (CalcContext == 7) {
    LeaveChain(*this, {7, 0, {}, false, ""});
  } else {
    LeaveChain(*this, {0, {}, -1, false, ""});
  }
}

}  // namespace tools
