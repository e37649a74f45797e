/*
 * Offers the five arrival time formulas and opens the screen of the chosen one. A click stores the
 * choice in ArrivalMethod, which Next turns into a screen. ArrivalCallerMode, read on loading and
 * again in Back, decides the captions, the menu button and where the way back leads.
 */
#include "tools/timeshurui.h"

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "model/record_io.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "tools/arrival_frame.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace model;
using vb::Integer;

TimeshuruiForm::TimeshuruiForm() : KindChoiceForm("Timeshurui", "洪水到達時間の計算", 7200) {
  Frame1.SetCaption("計算式の種類");
  Frame1.Move(1200, 720, 4800, 4200);
  vb::OptionButton* options[5] = {&Option1, &Option2, &Option3, &Option4, &Option5};
  const char* captions[5] = {"等流流速法", "ｸﾗｰﾍﾝ公式", "ルチハ公式", "土研公式", "角屋公式"};
  for (int i = 0; i < 5; ++i) {
    options[i]->SetCaption(captions[i]);
    options[i]->Move(600, 480 + 720 * i, 3600, 420);
    options[i]->SetFontSize(12);
    // A copy for each pass, captured by value, so every button keeps its own number from 1 to 5.
    const Integer method = static_cast<Integer>(i + 1);
    options[i]->Click = [method] { ArrivalMethod = method; };
  }
  ui::PlaceFootRow(Command1, Command4, Command20, Command21, "戻る", "次画面", {480, 8400, 1500, 540, 1620});
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { Back(); };
  Command4.Click = [this] { Menu(); };
  Command1.Click = [] {};
}

void TimeshuruiForm::Form_Load() {
  KindChoiceForm::Form_Load();
  const ArrivalCaller mode = ArrivalCallerMode();
  // Plain is the case in which Back shows no caller's screen and signals -1, hence the menu
  // caption.
  Command20.SetCaption(mode == ArrivalCaller::Plain ? "ﾒﾆｭｰ" : "戻る");
  Command1.SetVisible(false);
  if (mode == ArrivalCaller::Catchment) {
    Command4.SetVisible(false);
    SetCaption(WindowCaption);
  } else {
    Command4.SetVisible(true);
    SetCaption("洪水到達時間の計算");
  }
  // The record is read only while none has been loaded in this run (from it or a project file).
  if (ArrivalMethod == 0 && vb::FileExists(record_io::SystemDataPath("Time.$dt"))) {
    try {
      // Takes a value the read hands out and this screen does not use; it is discarded with the
      // block.
      vb::Single own = 0;
      ReadArrivalTimeSection(own);
    } catch (const vb::RuntimeError&) {
      // An unreadable record leaves the inputs in memory as they were.
    }
  }
  // Comes after the read, so the default applies only if the record gave no method either.
  if (ArrivalMethod == 0) ArrivalMethod = 1;
  vb::OptionButton* options[5] = {&Option1, &Option2, &Option3, &Option4, &Option5};
  // The guard keeps a stored number outside 1 to 5 from indexing past the array; no option is
  // marked then.
  if (ArrivalMethod >= 1 && ArrivalMethod <= 5) options[ArrivalMethod - 1]->SetValue(true);
  SetTabOrder({&Option1, &Option2, &Option3, &Option4, &Option5, &Command21, &Command20, &Command4, &Command1});
}

void TimeshuruiForm::Next() {
  // Set before Unload, so that code running during the unload already finds it.
  LeavingByButton = 0;
  Unload();
  // Assigned in both cases, so a 1 left from earlier is cleared when DesignMode is not 1.
  SkipNextRefresh = DesignMode == 1 ? 1 : 0;
  if (CalcContext == 5) SkipResultPreview = 1;
  ShowArrivalScreen(ArrivalMethodScreen(ArrivalMethod));
}

void TimeshuruiForm::Back() {
  // Only the catchment case opens a screen itself; the other two set their flag and unload.
  switch (ArrivalCallerMode()) {
    case ArrivalCaller::Catchment:
      if (DesignMode == 1) SkipNextRefresh = 1;
      Unload();
      ShowArrivalScreen(ArrivalCatchmentScreen());
      break;
    case ArrivalCaller::Menu:
      SkipResultPreview = 0;
      Unload();
      break;
    case ArrivalCaller::Plain:
      LeavingByButton = -1;
      Unload();
      break;
  }
}

void TimeshuruiForm::Menu() {
  // Caller code 3 is dropped before leaving, so it does not carry over to whatever is opened next
  // from the menu.
  if (ToolCallerCode == 3) ToolCallerCode = 0;
  LeaveChain(*this, {5, 0, -1, false, ""});
}

}  // namespace tools
