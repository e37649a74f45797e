/*
 * Runs the opening choice screen of the infiltration chain and supplies the helpers by which
 * screens of the chain are left and titled. Option clicks and the a15 field write straight into
 * shared model state, so leaving has nothing to collect: Next checks a typed a15 and picks the
 * following screen by the mode. Loading fills in defaults before it marks the options.
 * ToolCallerCode and CalcContext decide the captions and the way back, so they must be set before
 * the screen loads.
 */
#include "tools/ssintoshurui.h"

#include "platform/forms/common_icon.h"
#include "ui/common/navigation_buttons.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "tools/core/field_infiltration_test.h"

namespace tools {

using namespace model;
using vb::Integer;

void ShowInfiltrationChainScreen(const vb::String& name) { ui::ShowScreen(name); }

void LeaveInfiltrationChain(vb::Form& screen, Integer leaving, const vb::String& next) {
  LeaveChain(screen, {9, 1, leaving, false, next});
}

void LeaveInfiltrationChainToMenu(vb::Form& screen) { LeaveChain(screen, {9, 0, -1, false, ""}); }

void ShowInfiltrationChainTitle(vb::Form& screen, vb::CommandButton& menu, const vb::String& facilityCaption,
                                const vb::String& ownCaption) {
  // Both branches set the visibility, so a form shown earlier for the other kind of caller does
  // not keep its old button state.
  if (ToolCallerCode == 7) {
    menu.SetVisible(false);
    screen.SetCaption(facilityCaption);
  } else {
    menu.SetVisible(true);
    screen.SetCaption(ownCaption);
  }
}

const char* InfiltrationTestName(bool cylinder) {
  return cylinder ? "円筒型施設による現地浸透実験の場合" : "モデル施設による現地浸透実験の場合";
}

namespace {

// One text for both checks, the field's entry rule and the one in Next.
constexpr const char* kA15Message = "a15は\r\n０より大きいこと";

void A15Message() {
  vb::Beep();
  vb::MsgBox(kA15Message);
}

}  // namespace

SsintoshuruiForm::SsintoshuruiForm() : KindChoiceForm("Ssintoshurui", "設計浸透量", 10800) {
  // Option1 is the cylinder and stores test type 1, Option2 the model facility and type 2;
  // Form_Load relies on the same pairing.
  PlaceTwoKinds(Frame1, 1500, Option1, InfiltrationTestName(true), Option2, InfiltrationTestName(false));
  Frame3.Move(2400, 3360, 6000, 2400);
  Label2.Load(0, Frame3);
  Label2[0].SetCaption("平均浸透能力係数(a15)を");
  Label2[0].SetBackColor(vb::RGB(128, 255, 255));
  Label2[0].Move(360, 300, 3000, 300);
  Frame2.Move(360, 660, 3000, 1000);
  Option3.SetCaption("計算する");
  Option3.Move(240, 180, 2000, 330);
  Option4.SetCaption("入力する");
  Option4.Move(240, 560, 2000, 330);
  Label1.SetCaption("ａ１５=");
  Label1.Move(3600, 1240, 900, 300);
  Text1.Move(4500, 1200, 1000, 330);
  ui::PlaceFootRow(Command1, Command4, Command20, Command21, "前画面", "次画面", {4200, 8520, 1440, 480, 1560});

  Option1.Click = [] { InfilTestType = 1; };
  Option2.Click = [] { InfilTestType = 2; };
  Option3.Click = [this] {
    InfilA15Mode = 1;
    Label1.SetVisible(false);
    Text1.SetVisible(false);
  };
  Option4.Click = [this] {
    InfilA15Mode = 2;
    Label1.SetVisible(true);
    Text1.SetVisible(true);
    ShowA15();
  };
  // The focus moves on the mouse release, not in Click, so Click can run without a mouse and leave
  // the focus where it is.
  Option3.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command21.SetFocus(); };
  Option4.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Text1.SetFocus(); };
  // A typed a15 is taken by the entry rule and its own: above 0; a refused one leaves the earlier.
  print::NumberEntry a15;
  a15.room.mask = "##0.000";
  a15.room.holds = print::NumberRoom::Holds::Single;
  a15.stored = [] { return vb::Double{InfilA15}; };
  a15.store = [](vb::Double v) { InfilA15 = static_cast<vb::Single>(v); };
  // The comparison also refuses NaN, and an empty string means accepted.
  a15.rule = [](vb::Double v) { return v > 0 ? vb::String() : vb::String(kA15Message); };
  print::NumberFieldSteps steps;
  // Runs for an accepted Enter: the key is cleared so it has no further effect, and the focus goes
  // to the next-screen button.
  steps.entered = [this](Integer& key) {
    Text1.SetAlignment(vb::vbRightJustify);
    key = 0;
    Command21.SetFocus();
  };
  print::WireNumberField(Text1, a15, steps);
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { Previous(); };
  Command4.Click = [this] { Menu(); };
}

void SsintoshuruiForm::ShowA15() { print::ShowFieldValue(Text1, InfilA15, "##0.000"); }

void SsintoshuruiForm::Form_Load() {
  KindChoiceForm::Form_Load();
  // Seven characters are the full width of the mask, as in 999.999.
  Text1.SetMaxLength(7);
  // The same cases as in Previous: 戻る for a facility caller or context 9, 前画面 where the way back
  // is the file dialog.
  Command20.SetCaption(ToolCallerCode == 7 || CalcContext == 9 ? "戻る" : "前画面");
  Command1.SetVisible(false);
  ShowInfiltrationChainTitle(*this, Command4, "設計浸透量の計算", "設計浸透量");
  // 0 means not chosen yet. Both defaults must be in place before the options are marked, or
  // neither option of a pair would be on.
  if (InfilTestType == 0) InfilTestType = 1;
  if (InfilA15Mode == 0) InfilA15Mode = 1;
  if (InfilTestType == 1) Option1.SetValue(true);
  if (InfilTestType == 2) Option2.SetValue(true);
  if (InfilA15Mode == 1) Option3.SetValue(true);
  if (InfilA15Mode == 2) Option4.SetValue(true);
  // Set from the mode itself, so the a15 field is right even if marking an option ran no Click.
  const bool typed = InfilA15Mode == 2;
  Label1.SetVisible(typed);
  Text1.SetVisible(typed);
  if (typed) ShowA15();
  SetTabOrder({&Option1, &Option2, &Option3, &Option4, &Text1, &Command21, &Command20, &Command4, &Command1});
}

void SsintoshuruiForm::Next() {
  // The entry rule judges only typed text, so an a15 still at 0 has to be caught here; the screen
  // then stays open with the focus on the field. In mode 1 a15 is not checked, as the next screen
  // is the one for its calculation.
  if (InfilA15Mode == 2 && !(InfilA15 > 0)) {
    A15Message();
    Text1.SetFocus();
    return;
  }
  LeaveInfiltrationChain(*this, 0, InfilA15Mode == 1 ? "Ssintokeisu" : "Ssintoryo");
}

void SsintoshuruiForm::Previous() {
  // Tested before CalcContext, so a facility caller gets its own screen back even when the context
  // is 9.
  if (ToolCallerCode == 7) {
    LeaveChain(*this, {0, {}, {}, false, GuidelineInfiltration == 1 ? "horyusisetu" : "horyusisetuSinto"});
  } else if (CalcContext == 9) {
    LeaveChain(*this, {9, 0, {}, false, ""});
  } else {
    LeaveChain(*this, {0, {}, -1, false, "FileDialog"});
  }
}

void SsintoshuruiForm::Menu() { LeaveInfiltrationChainToMenu(*this); }

}  // namespace tools
