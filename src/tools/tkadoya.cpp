/*
 * Takes basin areas, runoff coefficients, C and the constants of a rainfall intensity formula, and
 * finds tp by iteration. The constructor draws the screen and wires fields and options to the
 * shared ArrivalKadoya values; the checks and the calculation read those values, not the controls.
 * Form_Load must therefore give them their defaults before it shows them. Calculate checks the
 * input, settles C and hands over to Tkadoyakeisan, which iterates and shows tp or clears the
 * earlier one. Leaving the screen forward takes the same path as the button.
 */
#include "tools/tkadoya.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/arrival_formula_state.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "tools/arrival_fields.h"
#include "tools/formula_tool_screen.h"
#include "calc/arrival_kadoya.h"

namespace tools {

using namespace model;
using calc::ClearKadoyaResult;
using calc::KadoyaArrivalMinutes;
using calc::KadoyaEnd;
using calc::KadoyaIterate;
using calc::SetKadoyaTimeUnit;

namespace {

constexpr const char* kAreaMessage = "流域面積は\r\n0より大きい正数値";
constexpr const char* kCoefMessage = "流出係数は0～2未満の数値";
constexpr const char* kCoefZeroMessage = "流出係数は0より大きいこと";
constexpr const char* kCMessage = "0＜C＜500の数値を入力のこと";
constexpr const char* kAMessage = "0＜a＜1000000の数値を入力のこと";
constexpr const char* kBMessage = "b＜100000の数値を入力のこと";
constexpr const char* kNMessage = "0＜n≦100000の数値を入力のこと";
constexpr const char* kMMessage = "0＜m≦100000の数値を入力のこと";
constexpr const char* kBracketMessage = "この降雨強度式は\r\n括弧の中が負の値になっています";

// Zero passes: a basin may consist of one kind of land alone, and Calculate then picks the C of
// the kind that is present.
bool AreaValid(vb::Double v) { return v >= 0; }
// Zero passes here as well, because an empty sub-area needs no coefficient; ChecksPass refuses a
// zero only beside an area that is not zero.
bool CoefValid(vb::Double v) { return v >= 0 && v < 2; }
bool CValid(vb::Double v) { return v > 0 && v < 500; }
bool AValid(vb::Double v) { return v > 0 && v < 1000000; }
// There is no lower limit, so a negative b gets through. If it makes the bracket of the formula
// negative, the iteration ends with KadoyaEnd::Bracket and kBracketMessage is shown.
bool BValid(vb::Double v) { return v < 100000; }
bool ExponentValid(vb::Double v) { return v > 0 && v <= 100000; }

}  // namespace

// The order of the steps counts: WireFields takes the addresses of Text2 and Text4 elements, which
// exist only after the loop below has loaded them.
TkadoyaForm::TkadoyaForm()
    : ArrivalScreenForm("Tkadoya", 11400, {.pageNumbers = "Label23", .paper = "Label17", .paperFrame = "Frame7"}) {
  Label1.SetCaption("角屋式による洪水到達時間の計算");
  LayOutToolTitle(Label1, 5200, 400);

  Frame30.SetCaption("降雨強度式の選択");
  Frame30.Move(240, 600, 10920, 1000);
  // The position in these arrays is the value kept in ArrivalKadoyaIntensityStandard (0, 1 or 2),
  // as in WireOptions and ShowStandard. Reordering one array alone would draw one formula and
  // calculate with another.
  const char* standards[3] = {"一般基準r=", "長野県基準r=", "近畿地方整備局基準r="};
  const char* denominators[3] = {"ti", "(ti+ b)", "(  ti + b)"};
  vb::OptionButton* options[3] = {&Option30, &Option31, &Option32};
  const vb::Single optionLeft[3] = {120, 3600, 7080}, optionWidth[3] = {1500, 1700, 2500};
  // Where the exponent stands after the denominator's start, and the root over ti (Kinki).
  const vb::Single exponentAt[3] = {200, 600, 760};
  for (int i = 0; i < 3; ++i) {
    options[i]->SetCaption(standards[i]);
    options[i]->Move(optionLeft[i], 420, optionWidth[i], 300);
    // The fraction starts 60 after its option button: for i = 1 that is 3600 + 1700 + 60 = 5360,
    // so the bar runs from 5360 to 6260 and the denominator starts at 5400.
    const vb::Single x = optionLeft[i] + optionWidth[i] + 60;
    vb::Label& a = Label30.Load(i, Frame30);
    a.SetCaption("a");
    a.SetAlignment(vb::vbCenter);
    a.Move(x, 250, 900, 280);
    vb::Line& bar = Line30.Load(i, Frame30);
    bar.SetPoints(x, 540, x + 900, 540);
    vb::Label& d = Label31.Load(i, Frame30);
    d.SetCaption(denominators[i]);
    d.SetBackStyle(0);
    d.Move(x + 40, 600, 900, 300);
    vb::Label& e = Label32.Load(i, Frame30);
    e.SetCaption("n/m");
    e.SetFontSize(7);
    e.SetBackStyle(0);
    e.Move(x + 40 + exponentAt[i], 570, 380, 200);
    if (i == 0) {
      // ti^(n/m) + b: the exponent after the width "ti" takes, and "+ b" after the exponent's, so
      // that the raised part stands clear of the sign whatever the font's widths.
      d.SetAutoSize(true);
      // Both labels must size themselves before their widths are read; the fixed 900 and 380 set
      // above would push "+ b" far to the right.
      e.SetAutoSize(true);
      e.SetLeft(d.Left() + d.Width() + 15);
      // Index 3 is free because the loop uses 0 to 2 for the denominators themselves.
      vb::Label& tail = Label31.Load(3, Frame30);
      tail.SetBackStyle(0);
      tail.SetAutoSize(true);
      tail.SetCaption("+ b");
      tail.Move(e.Left() + e.Width() + 30, 600);
    }
  }
  // Repeats the start of the third denominator, 7080 + 2500 + 60 + 40 = 9680, so the root's bar
  // runs from 9790 to 10010. It has to move along with optionLeft and optionWidth.
  const vb::Single kinki = optionLeft[2] + optionWidth[2] + 60 + 40;
  Line31.SetPoints(kinki + 110, 630, kinki + 330, 630);

  Label2.SetCaption("１．流域条件");
  Label2.Move(240, 1680, 2000, 300);
  Label40.SetCaption("項　目");
  Label41.SetCaption("流域面積(ha)");
  Label42.SetCaption("流出係数");
  Label43.SetCaption("開発流域");
  Label44.SetCaption("非開発流域");
  Label40.Move(480, 2040, 1300, 300);
  Label41.Move(1860, 2040, 1400, 300);
  Label42.Move(3360, 2040, 1400, 300);
  Label43.Move(480, 2420, 1300, 300);
  Label44.Move(480, 2800, 1300, 300);
  // Index 0 is the developed and index 1 the undeveloped sub-area. The rows lie 380 apart and 40
  // above their captions, which centres the text beside the taller fields.
  for (int i = 0; i < 2; ++i) {
    Text2.Load(i, *this).Move(1860, 2380 + 380 * i, 1300, 330);
    Text4.Load(i, *this).Move(3360, 2380 + 380 * i, 1300, 330);
  }

  Label3.SetCaption("２．係数（Ｃ）");
  Label3.Move(240, 3360, 2000, 300);
  PlaceArrivalChoices(Frame2, 480, 3680, 3000, {{Option3, "加重平均", 0, 1400}, {Option4, "定数入力", 1500, 1400}});
  Label7.SetCaption("係数Ｃ=");
  Label7.Move(3600, 3720, 900, 300);
  Text1.Move(4500, 3680, 800, 330);
  // By this note 30 ha developed and 10 ha undeveloped give C = (60 × 30 + 180 × 10) / 40 = 90.
  // The same 60 and 180 stand in Calculate and must agree with it.
  Label6.SetCaption("注）加重平均：非開発流域（Ｃ＝１８０）\r\n開発流域（Ｃ＝６０）\r\nの流域面積による加重平均");
  Label6.SetWordWrap(true);
  Label6.Move(720, 4100, 4600, 780);

  Label8.SetCaption("３．降雨強度の定数");
  Label8.Move(5880, 1680, 2400, 300);
  Label10.SetCaption("ri  =");
  Label10.Move(6120, 2220, 600, 300);
  Label12.SetCaption(" a");
  Label12.SetAlignment(vb::vbCenter);
  Label12.Move(6720, 1980, 1200, 300);
  Line1.SetPoints(6720, 2320, 7920, 2320);
  // The denominator starts where the exponent offsets of the standards expect its ti.
  Label11.SetBackStyle(0);
  Label11.SetAutoSize(true);
  Label11.Move(6760, 2380);
  Label26.SetCaption("n/m");
  Label26.SetFontSize(7);
  Label26.SetBackStyle(0);
  Label26.SetAutoSize(true);
  // 5880 + 1080 = 6960 is 200 right of the denominator at 6760, the same distance as
  // exponentAt[0]. ShowStandard moves the exponent for the standard chosen.
  Label26.Move(Label8.Left() + 1080, 2350);
  vb::Label* constLabels[4] = {&Label45, &Label46, &Label47, &Label48};
  vb::TextBox* constFields[4] = {&Text5, &Text6, &Text7, &Text8};
  const char* constCaptions[4] = {"a=", "b=", "n=", "m="};
  for (int i = 0; i < 4; ++i) {
    constLabels[i]->SetCaption(constCaptions[i]);
    constLabels[i]->Move(6120, 2800 + 380 * i + 40, 400, 300);
    constFields[i]->Move(6540, 2800 + 380 * i, 1300, 330);
  }
  Label9.SetCaption("ｔｉの単位");
  Label9.Move(8400, 2840, 1200, 300);
  // The numbers run against the order on the screen: Option8 is minutes, unit 1, and Option7 is
  // hours, unit 2.
  PlaceArrivalChoices(Frame5, 8400, 3180, 2400, {{Option8, "分", 0, 900}, {Option7, "時間", 1000, 1000}});
  Command2.SetCaption("計算実行");
  Command2.Move(8400, 3840, 1440, 600);

  Label5.SetCaption("計算結果");
  Label5.Move(5880, 4500, 1200, 300);
  Label13.SetCaption("洪水到達時間 ｔp");
  Label13.Move(6120, 4860, 2000, 300);
  Label16.SetCaption("tp=");
  Label16.Move(8160, 4860, 400, 300);
  Label19.SetAlignment(vb::vbRightJustify);
  Label19.Move(8580, 4860, 900, 300);
  Label24.Move(9540, 4860, 900, 300);

  LayOutFormulaPrintPanel(*this, 5280, 4680);

  ArrivalScreenFrame::Hooks hooks;
  hooks.calculateButton = [this] { Calculate(); };
  // Leaving forward computes with the checks of "計算実行": refused inputs keep the screen.
  hooks.calculateForLeave = [this] {
    // With a or m 0 "計算実行" computes nothing silently; leaving tells why it cannot.
    if (ArrivalKadoyaA == 0 || ArrivalKadoyaM == 0) {
      // With both constants 0 the message names a, the field that comes first on the screen.
      RefuseArrivalEntry(ArrivalKadoyaA == 0 ? kAMessage : kMMessage, true);
      return false;
    }
    return Calculate();
  };
  frame_.Attach(ArrivalFrameControls(*this), hooks);
  WireFields();
  WireOptions();
}

void TkadoyaForm::WireFields() {
  // Wraps a fixed control in a function, so that fixed followers and those that depend on a mode
  // have one form. The reference stays good because the controls are members of the form.
  auto to = [](vb::Control& c) { return [&c]() -> vb::Control* { return &c; }; };
  // Each entry ties a field to its length, format, shared value, check, message and following
  // control. The followers given as lambdas look at the mode when they are called, so they go to
  // whichever option is chosen at that moment.
  entries_ = {
      {&Text2[0], 9, StateField("#####0.00", ArrivalKadoyaDevelopedArea, AreaValid, kAreaMessage, to(Text4[0]))},
      {&Text4[0], 9, StateField("####0.000", ArrivalKadoyaCoefDeveloped, CoefValid, kCoefMessage, to(Text2[1]))},
      {&Text2[1], 9, StateField("#####0.00", ArrivalKadoyaUndevelopedArea, AreaValid, kAreaMessage, to(Text4[1]))},
      {&Text4[1], 9,
       StateField("####0.000", ArrivalKadoyaCoefUndeveloped, CoefValid, kCoefMessage,
                  [this]() -> vb::Control* { return ArrivalKadoyaCMode == 2 ? &Option4 : &Option3; })},
      {&Text1, 4,
       StateField("###0", ArrivalKadoyaC, CValid, kCMessage,
                  [this]() -> vb::Control* { return ArrivalKadoyaTiUnit == 2 ? &Option7 : &Option8; })},
      {&Text5, 10, StateField("#####0.000", ArrivalKadoyaA, AValid, kAMessage, to(Text6))},
      // Its longest text follows the decimals of b.
      {&Text6, 0, StateField(FormulaBFormat, ArrivalKadoyaB, BValid, kBMessage, to(Text7))},
      {&Text7, 8, StateField("###0.000", ArrivalKadoyaN, ExponentValid, kNMessage, to(Text8))},
      {&Text8, 8, StateField("###0.000", ArrivalKadoyaM, ExponentValid, kMMessage, to(Command2))}};
  WireArrivalEntries(entries_);
}

// Stores the standard and redraws the formula beside the constants. Standards 1 and 2 have fixed
// exponent offsets; standard 0 has the exponent between "ti" and "+ b", so its gap is measured.
// The argument indexes both arrays and must be 0 to 2.
void TkadoyaForm::ShowStandard(int standard) {
  static const char* const denominators[3] = {"ti", "(ti + b)", "(√ti + b)"};
  static const vb::Single offsets[3] = {1080, 1520, 1640};
  StoreArrivalInput(ArrivalKadoyaIntensityStandard, static_cast<vb::Integer>(standard));
  Label11.SetCaption(denominators[standard]);
  Label26.SetLeft(Label8.Left() + offsets[standard]);
  if (standard != 0) return;
  // ti^(n/m) + b: as many blanks after "ti" as the raised n/m takes, measured in the label's font,
  // so that the exponent stands clear of the sign whatever the font's widths.
  const vb::Single ti = Label11.Width();
  // The label is measured with no blank and with ten; a tenth of the difference is one blank. With
  // a blank of 60 and an exponent 240 wide, (240 + 60) / 60 gives 5 blanks.
  Label11.SetCaption("ti+ b");
  const vb::Single tight = Label11.Width();
  Label11.SetCaption("ti" + vb::Space(10) + "+ b");
  // The lower limit of 1 keeps the division below from dividing by zero if the two widths come out
  // equal.
  const vb::Single blank = std::max<vb::Single>((Label11.Width() - tight) / 10, 1);
  const long blanks = static_cast<long>(std::ceil((Label26.Width() + 60) / blank));
  Label11.SetCaption("ti" + vb::Space(blanks) + "+ b");
  Label26.SetLeft(Label11.Left() + ti + 15);
}

// Sets the mask for the next tp, not for one already shown. A tenth of a minute is 6 seconds and a
// thousandth of an hour 3.6, so both units show about the same precision.
void TkadoyaForm::ShowUnit() {
  const bool minutes = ArrivalKadoyaTiUnit == 1;
  SetKadoyaTimeUnit();
  resultMask_ = minutes ? "##0.0" : "#0.000";
  Label24.SetCaption(minutes ? "(分)" : "(時間)");
}

// Needed where the program itself changes C, as Calculate does for a basin with one kind of land;
// the field would otherwise keep the old figure.
void TkadoyaForm::ShowC() { ShowArrivalField(Text1, ArrivalKadoyaC, "###0", print::NumberRoom::Holds::Single); }

void TkadoyaForm::WireOptions() {
  // A typed C shows its field; the weighted one hides it.
  auto cMode = [this](vb::Integer mode) {
    StoreArrivalInput(ArrivalKadoyaCMode, mode);
    Label7.SetVisible(mode == 2);
    Text1.SetVisible(mode == 2);
  };
  // The handlers hold copies of the local lambda, which is gone by the time a click arrives.
  Option3.Click = [cMode] { cMode(1); };
  Option4.Click = [cMode] { cMode(2); };
  // The focus moves on MouseUp, not on Click, so a choice made by keyboard or by SetValue leaves
  // it where it is. The weighted mean goes past Text1, which it hides.
  Option3.MouseUp = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) {
    (ArrivalKadoyaTiUnit == 2 ? Option7 : Option8).SetFocus();
  };
  Option4.MouseUp = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) { Text1.SetFocus(); };
  auto unit = [this](vb::Integer u) {
    StoreArrivalInput(ArrivalKadoyaTiUnit, u);
    ShowUnit();
  };
  Option8.Click = [unit] { unit(1); };
  Option7.Click = [unit] { unit(2); };
  Option8.MouseUp = Option7.MouseUp = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) { Text5.SetFocus(); };
  vb::OptionButton* standards[3] = {&Option30, &Option31, &Option32};
  for (int i = 0; i < 3; ++i) {
    standards[i]->Click = [this, i] { ShowStandard(i); };
    standards[i]->MouseUp = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) {
      if (Text2[0].EffectivelyVisible())
        Text2[0].SetFocus();
      else
        Command21.SetFocus();
    };
  }
}

// Defaults come first, then the fields and options that show them, then the empty result. An
// earlier tp is not shown again on opening, since CalcExecuted starts at 0.
void TkadoyaForm::Form_Load() {
  frame_.LoadFrame();
  Text3.SetMaxLength(5);
  Text9.SetMaxLength(5);
  // b stays below 100000, so with three decimals its longest positive text is 99999.999, 9
  // characters; the other format gets one character more and a wider field.
  const bool threeDecimals = FormulaBDigits == 1;
  Text6.SetMaxLength(threeDecimals ? 9 : 10);
  Text6.SetWidth(threeDecimals ? 1060 : 1160);
  if (ArrivalKadoyaCMode == 0) ArrivalKadoyaCMode = 1;
  // Zero can only mean that C was not set yet, as CValid refuses it.
  if (ArrivalKadoyaC == 0) ArrivalKadoyaC = 180;
  if (ArrivalKadoyaTiUnit == 0) ArrivalKadoyaTiUnit = 1;
  // The value indexes an array just below, so it must end up as 0, 1 or 2. A stored 5 with a
  // default of 2 becomes 2; with a default of 3 it becomes 0.
  if (ArrivalKadoyaIntensityStandard < 0 || ArrivalKadoyaIntensityStandard > 2)
    ArrivalKadoyaIntensityStandard = DefaultIntensityStandard >= 0 && DefaultIntensityStandard <= 2
                                         ? DefaultIntensityStandard
                                         : vb::Integer{0};
  vb::OptionButton* standards[3] = {&Option30, &Option31, &Option32};
  standards[ArrivalKadoyaIntensityStandard]->SetValue(true);
  // Called directly, so the drawing does not depend on SetValue raising a Click.
  ShowStandard(ArrivalKadoyaIntensityStandard);
  ShowArrivalEntries(entries_);
  (ArrivalKadoyaCMode == 2 ? Option4 : Option3).SetValue(true);
  (ArrivalKadoyaTiUnit == 2 ? Option7 : Option8).SetValue(true);
  ShowUnit();
  Label19.SetCaption("");
  CalcExecuted = 0;
  frame_.LoadPrintPanel();
  SetTabOrder({&Option30, &Option31,  &Option32,  &Text2[0], &Text4[0], &Text2[1], &Text4[1],
                &Option3,  &Option4,   &Text1,     &Option8,  &Option7,  &Text5,    &Text6,
                &Text7,    &Text8,     &Command2,  &Option1,  &Option2,  &Combo1,   &Combo2,
                &Option5,  &Option6,   &Text3,     &Text9,    &Option9,  &Option10, &Option11,
                &Option12, &Command21, &Command20, &Command4, &Command1});
}

// Checks the shared values once more as a whole, since some rules join two fields: 12.5 ha with
// coefficient 0 is refused, while 0 ha with coefficient 0 passes.
bool TkadoyaForm::ChecksPass() {
  const vb::Double ca1 = ArrivalKadoyaDevelopedArea, ca2 = ArrivalKadoyaUndevelopedArea;
  const vb::Single f1 = ArrivalKadoyaCoefDeveloped, f2 = ArrivalKadoyaCoefUndeveloped;
  // A weighted C with one sub-area empty takes that sub-area's C below: only a typed C is checked.
  return ArrivalChecksPass({{!(ca1 < 0 || ca2 < 0), kAreaMessage},
                            {CoefValid(f1) && CoefValid(f2), kCoefMessage},
                            {!((ca1 != 0 && f1 == 0) || (ca2 != 0 && f2 == 0)), kCoefZeroMessage},
                            {ArrivalKadoyaCMode != 2 || CValid(ArrivalKadoyaC), kCMessage},
                            {AValid(ArrivalKadoyaA), kAMessage},
                            {BValid(ArrivalKadoyaB), kBMessage},
                            {ExponentValid(ArrivalKadoyaN), kNMessage},
                            {ExponentValid(ArrivalKadoyaM), kMMessage}});
}

bool TkadoyaForm::Calculate() {
  // m divides in the exponent n/m, and without a there is no rainfall to work with. This case
  // comes before ChecksPass, which would answer it with a message.
  if (ArrivalKadoyaA == 0 || ArrivalKadoyaM == 0) {
    ClearKadoyaResult();
    DropArrivalResult();
    Label19.SetCaption("");
    return false;
  }
  if (!ChecksPass()) return false;
  ShowUnit();
  const vb::Double ca1 = ArrivalKadoyaDevelopedArea, ca2 = ArrivalKadoyaUndevelopedArea;
  // True when exactly one area is empty. With 0 ha developed and 10 ha undeveloped C becomes 180,
  // the other way round 60.
  if ((ca1 == 0) != (ca2 == 0) && ArrivalKadoyaCMode == 1) {
    // The weighted mean of one kind of basin is that kind's C; it is shown as the typed constant.
    ArrivalKadoyaC = ca1 == 0 ? 180.0f : 60.0f;
    Option4.SetValue(true);
    ShowC();
  } else if (ca1 == 0 || ca2 == 0) {
    // Reached with a typed C and an empty area, or with both areas empty, where a mean weighted by
    // area would be 0 / 0.
    Option4.SetValue(true);
  }
  CalcExecuted = 1;
  return Tkadoyakeisan();
}

bool TkadoyaForm::Tkadoyakeisan() {
  const KadoyaEnd end = KadoyaIterate();
  if (end == KadoyaEnd::Converged) {
    // Caption and unit are written again because an earlier failure may have left "計算不可能" and an
    // empty unit here.
    Label13.SetCaption("洪水到達時間 tp");
    Label24.SetCaption("(" + ArrivalKadoyaTimeUnitText + ")");
    // ArrivalKadoyaRound is the index of the tp to show, so it is reset only on the path where no
    // tp was reached.
    Label19.SetCaption(FormatNumberPadded(ArrivalKadoyaTp(ArrivalKadoyaRound), resultMask_));
    CompleteArrivalCalculation(KadoyaArrivalMinutes());
    return true;
  }
  // From here on there is no tp: result, round and figure are cleared before the kind of failure
  // decides what the user is told.
  DropArrivalResult();
  ArrivalKadoyaRound = 0;
  // a refused calculation leaves no earlier tp beside the inputs it refused
  Label19.SetCaption("");
  if (end == KadoyaEnd::Bracket) {
    // The message is the whole answer: the captions stay, and nothing leaves.
    RefuseArrivalEntry(kBracketMessage, true);
    return false;
  }
  if (end == KadoyaEnd::Impossible || end == KadoyaEnd::NoConvergence) {
    Label13.SetCaption("計算不可能");
    Label24.SetCaption("");
  }
  return false;
}

}  // namespace tools
