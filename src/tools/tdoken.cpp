/*
 * Lays out the arrival time screen, takes L, H and the basin kind into shared model state, and
 * shows the result of the PWRI formula. The button and leaving forward both go through Calculate,
 * which checks the inputs and then hands over to Tdokenkeisan for the formula and the labels.
 * Entries and option clicks change the inputs alone, so the result shown belongs to the last
 * calculation and not necessarily to what is typed now. The frame object handles navigation and
 * calls back through the hooks set in the constructor.
 */
#include "tools/tdoken.h"

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/arrival_formula_state.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "tools/arrival_fields.h"
#include "tools/formula_tool_screen.h"
#include "calc/arrival_pwri.h"

namespace tools {

using namespace model;
using calc::PwriKInRange;

namespace {

constexpr const char* kLengthMessage = "0＜L＜100000の数値を入力のこと";
constexpr const char* kHeightMessage = "0＜H＜1000の数値を入力のこと";
constexpr const char* kSlopeCaption = "平均勾配  Ｓ=1/";

// Both ends are excluded: 0 and 100000 are refused, 99999.99 passes. The entry field and the check
// before calculating share this test.
bool LengthValid(vb::Double l) { return l > 0 && l < 100000; }
bool HeightValid(vb::Double h) { return h > 0 && h < 1000; }

// Returns a reference into the model, so it can be assigned to as well as read; the screen works
// with reach 1 throughout.
vb::Integer& BasinKind() { return ArrivalReachBasinKind(1); }

}  // namespace

TdokenForm::TdokenForm() : ArrivalScreenForm("Tdoken", 9600, {.pageNumbers = "Label23", .paper = "Label17"}) {
  Label1.SetCaption("土研式による洪水到達時間の計算");
  LayOutToolTitle(Label1, 5200, 400);
  Label2.SetCaption("１．懸案地点から流域最遠点までの距離 L(m)=");
  Label2.Move(240, 720, 4800, 300);
  Text1.Move(5160, 680, 1300, 330);
  Label3.SetCaption("２．懸案地点と流域最遠点の標高差 H(m)=");
  Label3.Move(240, 1140, 4800, 300);
  Text2.Move(5160, 1100, 1300, 330);
  Label15.SetCaption("３．自然流域・都市化流域の選択");
  Label15.Move(240, 1560, 3600, 300);
  PlaceArrivalChoices(Frame2, 3960, 1500, 3400, {{Option4, "自然流域", 60, 1500}, {Option3, "都市化流域", 1680, 1600}});
  Command2.SetCaption("計算実行");
  Command2.Move(7800, 1080, 1440, 600);

  Label5.SetCaption("計算結果");
  Label5.Move(240, 2160, 1200, 300);
  const vb::Single capLeft = 480, valueLeft = 2700, row = 2520, step = 360;
  // Caption and value are paired by index, and the index gives the row: i = 3 lies at 2520 + 360 *
  // 3 = 3600. The second row changes its meaning with the basin kind.
  vb::Label* captions[4] = {&Label10, &Label4, &Label13, &Label9};
  vb::Label* values[4] = {&Label12, &Label6, &Label19, &Label11};
  for (int i = 0; i < 4; ++i) {
    captions[i]->Move(capLeft, row + step * i, 2160, 300);
    values[i]->Move(valueLeft, row + step * i, 1300, 300);
    values[i]->SetAlignment(vb::vbRightJustify);
  }
  Label10.SetCaption("流路延長  Ｌ(m)=");
  Label4.SetCaption(kSlopeCaption);
  Label13.SetCaption("洪水到達時間 ｔ(分)=");
  Label9.SetCaption("L/SQR(S)=");
  Label7.SetCaption("土研式の運用範囲");
  Label7.Move(4320, row, 2000, 300);
  Label8.SetCaption("4000≦L/SQR(S)≦400000");
  Label8.Move(4320, row + step, 2700, 300);
  Label14.SetFontBold(true);
  Label14.Move(4320, row + step * 2, 1200, 300);

  LayOutFormulaPrintPanel(*this, 4200, 2880);

  // The button ignores the outcome of Calculate, while the leave hook passes it on.
  ArrivalScreenFrame::Hooks hooks;
  hooks.calculateButton = [this] { Calculate(); };
  // Leaving forward computes with the checks of "計算実行": refused inputs keep the screen.
  hooks.calculateForLeave = [this] { return Calculate(); };
  // The PWRI screen computes only when asked.
  hooks.calculateOnActivate = false;
  frame_.Attach(ArrivalFrameControls(*this), hooks);

  // One table serves the wiring here and the display in Form_Load, so it must be filled before
  // either. From H the focus goes to the option already chosen, looked up when the move happens.
  entries_ = {{&Text1, 8,
               StateField("####0.00", ArrivalPwriLength, LengthValid, kLengthMessage,
                          [this]() -> vb::Control* { return &Text2; }, false)},
              {&Text2, 6,
               StateField("##0.00", ArrivalPwriHeightDiff, HeightValid, kHeightMessage,
                          [this]() -> vb::Control* { return BasinKind() == 2 ? &Option3 : &Option4; })}};
  WireArrivalEntries(entries_);
  // The basin kind enters t at the next calculation; what the screen shows stays until then.
  Option4.Click = [] { StoreArrivalInput(BasinKind(), vb::Integer{1}); };
  Option3.Click = [] { StoreArrivalInput(BasinKind(), vb::Integer{2}); };
}

void TdokenForm::Form_Load() {
  frame_.LoadFrame();
  Text3.SetMaxLength(5);
  Text4.SetMaxLength(5);
  // A kind of 0 has not been chosen yet and becomes natural; without this neither option would be
  // marked.
  if (BasinKind() == 0) BasinKind() = 1;
  ShowArrivalEntries(entries_);
  if (BasinKind() == 1) Option4.SetValue(true);
  if (BasinKind() == 2) Option3.SetValue(true);
  // Opening shows the inputs only: the result of this visit comes from its first calculation.
  CalcExecuted = 0;
  ShowNoResult();
  frame_.LoadPrintPanel();
  SetTabOrder({&Text1,   &Text2,   &Option4,  &Option3,  &Command2,  &Option1,  &Option2,
                &Combo1,  &Combo2,  &Option5,  &Option6,  &Text3,     &Text4,    &Option9,
                &Option10, &Option11, &Option12, &Command21, &Command20, &Command4, &Command1});
}

bool TdokenForm::InputsAccepted() {
  return ArrivalChecksPass(
      {{LengthValid(ArrivalPwriLength), kLengthMessage, false}, {HeightValid(ArrivalPwriHeightDiff), kHeightMessage}});
}

// A refused input returns before anything is touched, so the earlier result and CalcExecuted stay
// as they were.
bool TdokenForm::Calculate() {
  if (!InputsAccepted()) return false;
  CalcExecuted = 1;
  return Tdokenkeisan();
}

void TdokenForm::ShowNoResult() {
  for (vb::Label* l : {&Label12, &Label6, &Label19, &Label11, &Label14}) l->SetCaption("");
  // A natural basin turns this caption into the height difference, so clearing the values must
  // also restore the slope wording.
  Label4.SetCaption(kSlopeCaption);
}

bool TdokenForm::Tdokenkeisan() {
  // The calc:: prefix is needed: without it the name would be this method and the call would
  // recurse without end.
  if (!calc::Tdokenkeisan()) {
    // Nothing of an earlier run stays beside these inputs.
    DropArrivalResult();
    ShowNoResult();
    return false;
  }
  const vb::Double l = ArrivalPwriLength, h = ArrivalPwriHeightDiff, k = ArrivalPwriK;
  Label12.SetCaption(FormatNumberPadded(l, "####0.00"));
  Label19.SetCaption(FormatNumberPadded(ArrivalTimeMinutes, "##0.0"));
  Label11.SetCaption(FormatNumberPadded(k, "#####0"));
  // A natural basin shows H itself, the other kind the slope as 1 in L/H: L = 5000 and H = 50 give
  // 100.00. Calculate has already ensured H above 0 for the division.
  if (BasinKind() == 1) {
    Label4.SetCaption("落差　   H(m)=");
    Label6.SetCaption(FormatNumberPadded(h, "##0.00"));
  } else {
    Label4.SetCaption("平均勾配 Ｓ=1/");
    Label6.SetCaption(FormatNumberPadded(l / h, "####0.00"));
  }
  // Being out of range is a remark, not a failure: the time is still shown and the method returns
  // true. For L = 5000 and H = 50, S is 0.01 and L/SQR(S) = 5000 / 0.1 = 50000, within the limits
  // in Label8. Colours 10 and 12 are light green and light red.
  const bool inside = PwriKInRange(k);
  Label14.SetCaption(inside ? "範囲内" : "範囲外");
  Label14.SetForeColor(vb::QBColor(inside ? 10 : 12));
  CompleteArrivalCalculation(ArrivalTimeMinutes);
  return true;
}

}  // namespace tools
