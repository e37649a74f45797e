/*
 * Lets the user pick how two intensity formulas are merged and leads on to Ikyodo1input. The
 * choice is kept in RainMergeMethod, as 1 or 2, which that screen reads for its title, its visible
 * fields and its colouring. Form_Load reads the saved inputs only when those in memory are
 * incomplete. The way back depends on ToolCallerCode first and on CalcContext second.
 */
#include "tools/ikyodo1.h"

#include "platform/forms/common_icon.h"
#include "ui/common/navigation_buttons.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "platform/runtime/vb.h"
#include "calc/intensity_tool_state.h"

namespace tools {

using namespace model;
using calc::CurrentMergeInput;
using calc::MergeInputsComplete;
using calc::RainPreviousTimeUnit;

namespace {

constexpr const char* kTitle = "最小二乗法による２つの降雨強度式の合成";

}  // namespace

bool MergeInputsInMemoryComplete() { return MergeInputsComplete(CurrentMergeInput()); }

Ikyodo1Form::Ikyodo1Form() : KindChoiceForm("Ikyodo1", kTitle, 8400) {
  Label1.SetWordWrap(true);
  Label1.Move(360, 240, 7600, 1300);
  Frame1.SetCaption("計算の種類");
  Frame1.Move(360, 1740, 7600, 1100);
  Option1.SetCaption("降雨継続時間によって２つの降雨強度式を分割して計算");
  Option1.Move(240, 300, 7000, 300);
  Option2.SetCaption("各降雨継続時間に対する２式の降雨強度を平均して計算");
  Option2.Move(240, 660, 7000, 300);
  ui::PlaceFootRow(Command1, Command4, Command20, Command21, "戻る", "次画面", {1920, 8460, 1440, 600, 1560});
  Option1.Click = [] { RainMergeMethod = 1; };
  Option2.Click = [] { RainMergeMethod = 2; };
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { Back(); };
  Command4.Click = [this] { Menu(); };
}

void Ikyodo1Form::Form_Load() {
  KindChoiceForm::Form_Load();
  const bool fromRainfall = ToolCallerCode == 61;
  Command20.SetCaption(fromRainfall || CalcContext == 81 ? "戻る" : "ﾒﾆｭｰ");
  Command1.SetVisible(false);
  Command4.SetVisible(!fromRainfall);
  SetCaption(fromRainfall ? WindowCaption : vb::String(kTitle));
  Label1.SetCaption(
      "○防災調節池等で使用する降雨強度式で、降雨継続時間ごとに２式が\r\n"
      "　存在する場合等で、この２式を１式に変換する場合に使用する。\r\n"
      "○２式から次の方法により降雨継続時間ごとの降雨強度を求め、その\r\n"
      "　値を君島型の降雨強度式に最小二乗法を使って近似させる。");
  // The method is put aside because reading the inputs may replace it; a choice already made in
  // this session wins over the one read.
  const vb::Integer method = RainMergeMethod;
  if (!MergeInputsInMemoryComplete()) {
    vb::Single flag = 0;
    try {
      ReadFormulaMergeInputs(flag);
    } catch (const vb::RuntimeError&) {
      // An unreadable file leaves the inputs as they were.
    }
  }
  // No unit change is pending after loading, so the previous unit is set equal to the current one.
  RainPreviousTimeUnit = RainMergeTimeUnit;
  if (method != 0) RainMergeMethod = method;
  // Any value but 2, including an unset 0, becomes 1, so one of the two options is selected.
  if (RainMergeMethod != 2) RainMergeMethod = 1;
  (RainMergeMethod == 1 ? Option1 : Option2).SetValue(true);
  SetTabOrder({&Option1, &Option2, &Command21, &Command20, &Command4, &Command1});
}

void Ikyodo1Form::Next() {
  LeaveChain(*this, {81, 1, 0, true, "Ikyodo1input"});
}

void Ikyodo1Form::Back() {
  // The code 61 is tested before CalcContext, so a call from the rainfall screen returns there
  // whatever the context. This branch ends with return and must not fall through into LeaveChain.
  if (ToolCallerCode == 61) {
    Unload();
    if (DesignMode == 1) SkipNextRefresh = 1;
    // Back without a merge hands nothing over: the rainfall screen keeps its formula.
    ToolCallerCode = 0;
    ui::ShowScreen("Kouujoken");
    return;
  }
  if (CalcContext == 81) {
    LeaveChain(*this, {81, 0, {}, false, ""});
  } else {
    LeaveChain(*this, {0, {}, -1, false, ""});
  }
}

void Ikyodo1Form::Menu() { LeaveChain(*this, {81, 0, -1, false, ""}); }

}  // namespace tools
