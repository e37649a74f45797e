/*
 * Runs the entry screen for a pond combined with infiltration facilities, from typed coefficients
 * to the result panel. The constructor lays out the controls and wires the fields, Form_Load then
 * fills missing defaults and shows the model's values, and Form_Activate calculates. The inputs
 * live in shared model variables, not in the form, so each run first copies them into a
 * MixedVolumeInput. Offsiotkeisan runs that copy, publishes it under the shared names and fills
 * the panel. current_ and lastStop_ remember whether the last run still matches the inputs and how
 * it ended, and Next uses both to decide whether the screen may be left.
 */
#include "tools/gkaninpoff.h"

#include <cmath>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "calc/simple_mixed_publish.h"
#include "tools/simple_entry_fields.h"
#include "tools/simple_facility_grid.h"
#include "ui/common/show_screen.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace model;
using calc::MixedVolumeInput;
using calc::MixedVolumeResult;
using calc::MixedVolumeStop;
using calc::MixedVolumeStopMessage;
using calc::PublishMixedRun;
using calc::RunMixedVolumes;

namespace {

// Calculate shows this after a run and leaves the figures standing, while Next shows it before any
// run and stays on the screen.
constexpr const char* kNegativeIntensity =
    "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます\r\n正確な計算ができません";
constexpr const char* kBracketMessage = "この降雨強度式は\r\n括弧の中が負の値になっています";

}  // namespace

// Copies the shared model variables at one moment. Offsiotkeisan hands the same copy to the run
// and to the publishing step, so the published inputs are the ones the results came from.
MixedVolumeInput CurrentMixedVolumeInput() {
  MixedVolumeInput in;
  in.area = SimpleComboAreaTotal;
  in.infilArea = SimpleInfilArea;
  in.directArea = SimpleDirectArea;
  in.coef = SimpleMixedRunoffCoef;
  in.infilCoef = SimpleInfilAreaRunoffCoef;
  in.directCoef = SimpleDirectAreaRunoffCoef;
  in.fc = SimpleFc;
  in.rainA = SimpleRainA;
  in.rainB = SimpleRainB;
  in.rainN = SimpleExponentN;
  in.rainM = SimpleExponentM;
  in.standard = SimpleIntensityStandard;
  in.tiUnitFactor = SimpleTiUnitFactor;
  in.durationMinutes = SimpleDurationMinutes;
  in.arrivalMinutes = SimpleArrivalPitchMinutes;
  in.allowable = SimpleAllowableDischarge;
  in.z = SimpleZ;
  in.longResultTime = SimpleLongResultTime;
  return in;
}

// Evaluates the chosen formula at each whole minute from 1 to 1440 and gives up at the first bad
// value. The exponent is n/m, so m must not be zero; both callers test m before they get here.
// Standard 1 combined with a nonzero criterion is not evaluated at all and counts as positive, as
// does any standard other than 0, 1 or 2.
bool MixedIntensityStaysPositive() {
  const double a = SimpleRainA, b = SimpleRainB;
  const double k = static_cast<double>(SimpleExponentN) / static_cast<double>(SimpleExponentM);
  for (int t = 1; t <= 1440; ++t) {
    double ri = 0;
    if (SimpleIntensityStandard == 0)
      ri = a / (std::pow(t, k) + b);
    else if (SimpleIntensityStandard == 1 && SimpleCriterion == 0)
      ri = a / std::pow(t + b, k);
    else if (SimpleIntensityStandard == 2)
      ri = a / std::pow(std::sqrt(t) + b, k);
    else
      return true;
    // Written as a negated comparison so that NaN fails too. Under standard 0 with a=100, b=-5 and
    // k=1, minute 1 gives 100/(1-5) = -25. Under the shifted form with k=0.5, minute 1 takes
    // pow(-4, 0.5), which is NaN, and a plain ri < 0 would let it through.
    if (!(ri >= 0)) return false;
  }
  return true;
}

// Layout comes before wiring and handlers, and it also loads the control array elements that
// Form_Load later addresses, such as Label2[6]. The handlers capture this, so they are valid only
// as long as the form lives.
GkaninpoffForm::GkaninpoffForm() : vb::Form("Gkaninpoff"), ui::FootButtons(static_cast<vb::Form&>(*this)),
      PitchChoiceControls(static_cast<vb::Form&>(*this)) {
  SetUpSimpleScreen(*this, 12975, 9390);
  SetCaption("貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)");
  LayOut();
  WireFields();
  Command3.Click = [this] { Calculate(); };
  // Goes forward only when ClickFollowsARefusal says no for this button; otherwise the click is
  // dropped and no check or calculation runs.
  Command21.Click = [this] {
    if (!ClickFollowsARefusal(Command21)) Next();
  };
  Command20.Click = [this] { LeaveSimpleScreen(*this, true, -1, "Gteigenryoff"); };
  Command1.Click = [this] { LeaveSimpleScreen(*this, false, -1, "FileDialog"); };
  Command4.Click = [this] { LeaveSimpleScreen(*this, false, -1, nullptr); };
  // The unit follows the keyboard's choice as well as the mouse's.
  Option1.Click = [this] { ChooseUnit(1); };
  Option2.Click = [this] { ChooseUnit(2); };
  Option5.Click = [] { SimpleLongResultTime = 1; };
  Option6.Click = [] { SimpleLongResultTime = 2; };
}

void GkaninpoffForm::LayOut() {
  Label1.Load(1, *this);
  PlaceSimpleLabel(Label1[1], "貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)", 240, 120, 6000, 375);
  Label1[1].SetBackColor(vb::RGB(128, 255, 128));
  Label1[1].SetAlignment(vb::vbCenter);
  PlaceSimpleLabel(Label36, "２．浸透処理区域と直接流出域が混在する場合の条件２", 240, 600, 6000, 300);
  Label36.SetBackColor(vb::RGB(128, 255, 255));
  const char* captions[7] = {"(１)降雨強度式における係数",  "(２)降雨継続時間      Ｔ=",
                             "(３)洪水到達時間   Ｔpch=",    "(４)許容放流量    　Ｑｃ=",
                             "(５)定数              Ｚ= ",   "(６)結果時間ti＞Tの     ときの使用時間",
                             "(７)計算ﾋﾟｯﾁ毎の容量印刷 "};
  const vb::Single tops[7] = {1020, 3660, 4080, 4500, 4920, 6420, 7180};
  // captions and tops are parallel arrays, so an entry added to one needs its partner in the
  // other. Entry 5 has the long caption and gets a narrower, taller label (2300 by 480 instead of
  // 2500 by 255) so that it can wrap.
  for (int i = 0; i < 7; ++i) {
    Label2.Load(i, *this);
    PlaceSimpleLabel(Label2[i], captions[i], 240, tops[i], i == 5 ? 2300 : 2500, i == 5 ? 480 : 255);
  }
  PlaceSimpleLabel(Label29, "ri  =", 480, 1560, 500);
  PlaceSimpleLabel(Label27, " a", 1500, 1340, 400);
  // A black label 15 units high serves as the fraction bar between a and the denominator.
  LabelFraction.Move(1000, 1610, 1500, 15);
  LabelFraction.SetBackColor(vb::QBColor(0));
  PlaceSimpleLabel(Label28, "ti       + b", 1100, 1680, 1300);
  // The exponent stands raised in the blank after ti.
  PlaceSimpleLabel(Label26, "n/m", 1260, 1630, 330, 200);
  Label26.SetFontSize(7);
  PlaceTiUnitChoice(Frame1, Option1, Option2, 3000, 1300);
  const struct {
    vb::Label* label;
    const char* caption;
    vb::TextBox* box;
    vb::Single left, top;
  } coefficients[4] = {{&LabelA, "a=", &Text4, 480, 2200},
                       {&LabelB, "b=", &Text5, 3000, 2200},
                       {&LabelN, "n=", &Text6, 480, 2640},
                       {&LabelM, "m=", &Text7, 3000, 2640}};
  // Each box stands 420 to the right of its label, and the label sits 30 lower to line up with the
  // text in the box. For a, that puts the label at (480, 2230) and the box at (900, 2200).
  for (const auto& c : coefficients) {
    PlaceSimpleLabel(*c.label, c.caption, c.left, c.top + 30, 400);
    c.box->Move(c.left + 420, c.top, 1160, 330);
  }
  Text8.Move(2760, 3630, 1060, 330);
  PlaceSimpleLabel(LabelTUnit, "(分)", 3900, 3660, 600);
  Text1.Move(2760, 4050, 460, 330);
  PlaceSimpleLabel(LabelTpchUnit, "(分)", 3300, 4080, 600);
  Text9.Move(2760, 4470, 960, 330);
  PlaceSimpleLabel(Label11, " (m /s)", 3800, 4500, 800);
  Text10.Move(2760, 4890, 660, 330);
  PlaceSimpleLabel(Label17, "ｵﾌｻｲﾄは､Z=2", 2760, 5280, 2200);
  PlaceSimpleLabel(Label4, "貯留のみ  Vi=(ri-rc/Z)･60･ti･ft･A/360", 480, 5660, 5600);
  PlaceSimpleLabel(Label3, "浸透+貯留 Vi=(ri-rc/Z-Fc)･60･ti･ft･A/360", 480, 5960, 5600);
  Frame3.Move(2640, 6300, 2760, 600);
  PlaceOptionPair(Option5, "継続時間", Option6, "結果時間", {160, 1440, 220, 1200});
  Frame2.Move(2640, 7080, 2760, 500);
  PlaceOptionPair(Option3, "あり", Option4, "なし", {160, 1440, 160, 1000});
  // the caption's blanks are wide: it needs the room the storage screen gives it
  PlaceSimpleLabel(Label5, "計算ピッチ　　　　　　　PCH=", 240, 7700, 2980);
  Text11.Move(3240, 7670, 460, 330);
  PlaceSimpleLabel(Label13, "(分)", 3780, 7700, 600);

  Command3.SetCaption("計算実行");
  Command3.Move(6600, 120, 1600, 450);
  Frame4.Move(6600, 660, 6135, 7680);
  PlaceSimpleLabel(Label47, "浸透量・流出量(m3/s)の流れ", 240, 200, 4000);
  PlaceSimpleLabel(Label48, "浸透区域", 1500, 560, 1400);
  PlaceSimpleLabel(Label49, "直接流出域", 3700, 560, 1400);
  auto value = [](vb::Label& l, vb::Single left, vb::Single top, vb::Single width) {
    l.Move(left, top, width, 330);  // room for the border around one line
    l.SetBorderStyle(1);
    l.SetAlignment(vb::vbRightJustify);
    l.SetCaption("");
  };
  value(Label42, 1500, 880, 1200);
  value(Label43, 3700, 880, 1200);
  PlaceSimpleLabel(Label34, "浸透施設", 1500, 1440, 1200, 360);
  Label34.SetBorderStyle(1);
  Label34.SetAlignment(vb::vbCenter);
  value(Label37, 240, 1455, 1140);
  value(Label38, 1500, 2000, 1200);
  value(Label44, 2600, 2760, 1200);
  PlaceSimpleLabel(Label45, "調整池", 2600, 3200, 1200, 420);
  Label45.SetBorderStyle(1);
  Label45.SetAlignment(vb::vbCenter);
  // These two verdict labels share one position, so at most one of them may be visible. Both start
  // hidden, and ShowResults picks one from pondNeeded.
  PlaceSimpleLabel(Label50, "調整池が必要", 4000, 3280, 1900);
  PlaceSimpleLabel(Label51, "調整池は不必要", 4000, 3280, 1900);
  Label50.SetVisible(false);
  Label51.SetVisible(false);
  PlaceSimpleLabel(Label15, "許容放流量", 1500, 3860, 1000);
  value(Label46, 2600, 3820, 1200);
  PlaceSimpleLabel(Label41, "調整池概要", 240, 4480, 2000);
  const vb::Single left[3] = {240, 2460, 4200}, width[3] = {2160, 1680, 1680};
  PlaceSimpleLabel(Label12, "　項　　目", left[0], 4840, width[0], 330);
  PlaceSimpleLabel(Label24, "浸透施設有", left[1], 4840, width[1], 330);
  PlaceSimpleLabel(Label25, "浸透施設無", left[2], 4840, width[2], 330);
  const struct {
    vb::Label *caption, *with, *without;
    const char* text;
  } rows[4] = {{&Label16, &Label18, &Label21, "流出量Qo(m3/s)"},
               {&Label10, &Label20, &Label23, "必要容量V(m3)"},
               {&Label30, &Label32, &Label54, "浸透処理区域"},
               {&Label31, &Label33, &Label55, "直接流出域"}};
  // Rows are 380 apart, giving tops of 5200, 5580, 5960 and 6340. Value cells are 120 narrower
  // than their column, which leaves a gap before the next one.
  for (int i = 0; i < 4; ++i) {
    const vb::Single top = 5200 + 380 * i;
    PlaceSimpleLabel(*rows[i].caption, rows[i].text, left[0], top, width[0], 330);
    value(*rows[i].with, left[1], top, width[1] - 120);
    value(*rows[i].without, left[2], top, width[2] - 120);
  }
  for (vb::Label* l : {&Label12, &Label24, &Label25, &Label16, &Label10, &Label30, &Label31})
    l->SetBorderStyle(1);
  ui::PlaceNavigationRow(Command1, Command4, Command20, Command21);
}

// Builds the field list in the order the entry moves through it. That order carries meaning:
// fields.back() attaches a hook to the field just added, and the code at the end finds the Z field
// as the last but one. A field appended after Text11 would shift those links.
void GkaninpoffForm::WireFields() {
  std::vector<SimpleField> fields;
  auto add = [&](vb::TextBox& box, std::function<vb::String()> mask, FieldVariable access,
                 std::function<bool(double)> valid, const char* message, bool single) {
    fields.push_back(MakeSimpleField(box, std::move(mask), std::move(access), std::move(valid), message, single));
  };
  add(Text4, FixedMask("#####0.000"), VariableOf(SimpleRainA), [](double v) { return v > 0 && v < 1000000; },
      "0＜a＜1000000の数値を入力のこと", false);
  // The mask is read from FormulaBFormat whenever it is asked for, not fixed here. Only an upper
  // limit applies, so b may be zero or negative; that is why the intensity and bracket checks
  // exist.
  add(Text5, [] { return FormulaBFormat; }, VariableOf(SimpleRainB), [](double v) { return v < 100000; },
      "b＜100000の数値を入力のこと", false);
  add(Text6, FixedMask("###0.000"), VariableOf(SimpleExponentN), [](double v) { return v > 0 && v < 10000; },
      "0＜n＜10000の数値を入力のこと", true);
  add(Text7, FixedMask("###0.000"), VariableOf(SimpleExponentM), [](double v) { return v > 0 && v < 10000; },
      "0＜m＜10000の数値を入力のこと", true);
  add(Text8, FixedMask("####0.000"), VariableOf(SimpleDurationMinutes), [](double v) { return v > 0; },
      "0＜Tの数値を入力のこと", true);
  add(Text1, FixedMask("##0"), VariableOf(SimpleArrivalPitchMinutes), [](double v) { return v > 0; },
      "0＜Tpchの数値を入力のこと", true);
  add(Text9, FixedMask("##0.0000"), VariableOf(SimpleAllowableDischarge),
      [](double v) { return v >= 0 && v < 10000; }, "0≦Qc＜10000の数値を入力のこと", true);
  // Qc 0 is taken as a trickle so that rc stays defined; the field still shows 0.
  fields.back().left = [] {
    if (SimpleAllowableDischarge == 0) SimpleAllowableDischarge = 0.000001f;
  };
  add(Text10, FixedMask("#0.00"), VariableOf(SimpleZ),
      [](double v) {
        // Exact comparison works because 2 and 1.25 both have exact binary forms. An entry such as
        // 1.26 is refused, not rounded.
        const float z = static_cast<float>(v);
        return z == 2.0f || z == 1.25f;
      },
      "Zは､2か1.25を入力のこと", true);
  add(Text11, FixedMask("##0"), VariableOf(SimplePitchMinutes), [](double v) { return v > 0; },
      "計算ピッチは0より大きい数値を入力のこと", true);
  // Entering an empty pitch field proposes 10, a value that already passes the field's own
  // greater-than-zero test.
  fields.back().focused = [] {
    if (SimplePitchMinutes == 0) SimplePitchMinutes = 10;
  };
  // Links each field to the one after it, except the last two, which get their own targets below.
  // With nine fields k runs from 0 to 6, so the last link made here is Text9 to Text10. The lambda
  // keeps the control's pointer and not a reference into fields, which is a local vector.
  for (size_t k = 0; k + 2 < fields.size(); ++k) {
    vb::TextBox* following = fields[k + 1].box;
    fields[k].next = [following] { return static_cast<vb::Control*>(following); };
  }
  // The target is chosen when focus moves, not now, so it follows whichever result time option is
  // selected at that moment.
  fields[fields.size() - 2].next = [this] {
    return static_cast<vb::Control*>(SimpleLongResultTime == 1 ? &Option5 : &Option6);
  };
  fields.back().next = [this] { return static_cast<vb::Control*>(&Option6); };
  // The callback clears current_, which makes Next calculate again before it leaves with changed
  // data.
  WireSimpleFields(*this, fields, [this] { current_ = false; });
}

void GkaninpoffForm::Form_Load() {
  // While this is set, ChooseUnit stores the unit but neither touches current_ nor moves the
  // focus.
  loading_ = true;
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  // Each limit equals the length of the field's mask: "#####0.000" has 10 characters, "##0.0000"
  // has 8 and "##0" has 3. Change a mask and its limit together. Text5 is set apart below because
  // its format varies with FormulaBDigits.
  const struct {
    vb::TextBox* box;
    int width;
  } widths[] = {{&Text4, 10}, {&Text6, 8}, {&Text7, 8}, {&Text8, 9}, {&Text1, 3}, {&Text9, 8}, {&Text10, 5},
                {&Text11, 3}};
  for (const auto& w : widths) w.box->SetMaxLength(w.width);
  Text5.SetMaxLength(FormulaBDigits == 1 ? 9 : 10);
  Text5.SetWidth(FormulaBDigits == 1 ? 960 : 1060);
  if (!SimpleWindowCaption.empty()) SetCaption(SimpleWindowCaption);
  // The shifted form is drawn only under the first criterion.
  const bool unshifted = SimpleIntensityStandard == 1 && SimpleCriterion != 0;
  ShowIntensityDenominator(Label26, Label28, unshifted ? 0 : SimpleIntensityStandard, 700);
  const bool hide = SimpleChainHidesStart();
  Command1.SetVisible(!hide);
  Command4.SetVisible(!hide);
  // Forgets the state of an earlier showing. This has to stand before the possible run further
  // down, which sets these values anew.
  CalcExecuted = 0;
  current_ = false;
  lastStop_ = MixedVolumeStop::NotReady;
  // Hides everything about printing per pitch. Label5, Text11 and Label13 come back below when
  // SimplePrintPerPitch is 1; the frame and its caption stay hidden.
  for (vb::Control* c : {static_cast<vb::Control*>(&Label2[6]), static_cast<vb::Control*>(&Frame2),
                         static_cast<vb::Control*>(&Option3), static_cast<vb::Control*>(&Option4),
                         static_cast<vb::Control*>(&Label5), static_cast<vb::Control*>(&Text11),
                         static_cast<vb::Control*>(&Label13)})
    c->SetVisible(false);
  Label1[1].SetCaption("貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)");
  // Zero means not yet set for these variables. The defaults must be in place before the fields
  // are shown and before any run, since both read the same variables. A new data set starts with T
  // = 1440 minutes, a pitch of 10 minutes and Z = 2, or 1.25 when SimpleOnSite is 1.
  if (SimpleTiUnit == 0) SimpleTiUnit = 1;
  if (SimplePrintPerPitch == 0) SimplePrintPerPitch = 2;
  if (SimpleArrivalPitchMinutes == 0) SimpleArrivalPitchMinutes = 10;
  if (SimpleDurationMinutes == 0) SimpleDurationMinutes = 1440;
  if (SimpleZ == 0) SimpleZ = SimpleOnSite == 1 ? 1.25f : 2.0f;
  // Called directly so that the factor and the unit text agree with the stored unit whether or not
  // setting the button fires its Click.
  ChooseUnit(SimpleTiUnit == 1 ? 1 : 2);
  (SimpleTiUnit == 1 ? Option1 : Option2).SetValue(true);
  if (SimpleLongResultTime == 0) SimpleLongResultTime = 2;
  ShowToolField(Text4, SimpleRainA, "#####0.000");
  ShowToolField(Text5, SimpleRainB, FormulaBFormat);
  ShowToolField(Text6, SimpleExponentN, "###0.000");
  ShowToolField(Text7, SimpleExponentM, "###0.000");
  ShowToolField(Text8, SimpleDurationMinutes, "####0.000");
  ShowToolField(Text1, SimpleArrivalPitchMinutes, "##0");
  ShowToolField(Text9, SimpleAllowableDischarge, "##0.0000");
  ShowToolField(Text10, SimpleZ, "#0.00");
  (SimpleLongResultTime == 1 ? Option5 : Option6).SetValue(true);
  if (SimplePrintPerPitch == 1) {
    Option3.SetValue(true);
    for (vb::Control* c : {static_cast<vb::Control*>(&Label5), static_cast<vb::Control*>(&Text11),
                           static_cast<vb::Control*>(&Label13)})
      c->SetVisible(true);
    ShowToolField(Text11, SimplePitchMinutes, "##0");
  } else {
    Option4.SetValue(true);
  }
  // Sets a small raised 3 after the text " (m" in the unit label, filling the blank there so that
  // it reads as cubic metres per second.
  vb::PlaceRaised(Label19, "3", Label11, " (m");
  Label17.SetCaption(SimpleOnSite == 1 ? "ｵﾝｻｲﾄは､5/4=1.25" : "ｵﾌｻｲﾄは､Z=2");
  // This run uses the defaults filled in above and goes past the guards in Calculate. The
  // activation that follows loading calculates again through Calculate.
  if (LeavingByButton == -1) Offsiotkeisan();
  ToolCallerCode = 0;
  vb::Control* order[] = {&Option1, &Option2, &Text4, &Text5, &Text6,    &Text7,     &Text8,     &Text1,    &Text9,
                          &Text10,  &Option5, &Option6, &Option3, &Option4, &Text11, &Command3, &Command21,
                          &Command20, &Command4, &Command1};
  // The position in the array becomes the tab index, so Option1 gets 0, Text4 gets 2 and Command1
  // gets 19. Reordering the array is enough to change the tab order.
  for (size_t i = 0; i < std::size(order); ++i) order[i]->SetTabIndex(static_cast<vb::Integer>(i));
  loading_ = false;
}

// Keeps the unit, its factor (1 for minutes, 60 for hours) and its text in step, so change the
// unit through here and not by writing SimpleTiUnit alone. Choosing the unit already in force
// leaves the last results current.
void GkaninpoffForm::ChooseUnit(int unit) {
  const bool changed = SimpleTiUnit != unit;
  SimpleTiUnit = static_cast<vb::Integer>(unit);
  SimpleTiUnitFactor = unit == 1 ? 1.0f : 60.0f;
  SimpleDurationUnitText = unit == 1 ? "　分" : "時間";
  if (loading_) return;
  if (changed) current_ = false;
  Text4.SetFocus();
}

// Calculates on every activation, so coming back to the screen refreshes the panel from the shared
// variables without a button press.
void GkaninpoffForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  Calculate();
}

// Does one complete run. NotReady returns before anything is recorded, so the panel, lastStop_ and
// current_ keep their earlier values. Any other outcome counts as current, even a refused one: it
// is the answer for these inputs, and lastStop_ tells Next whether that answer allows leaving. The
// message box comes last, when the published values and the panel already match the run.
void GkaninpoffForm::Offsiotkeisan() {
  MixedVolumeResult& r = MixedVolumeResults;
  int zone = 0;
  const MixedVolumeInput in = CurrentMixedVolumeInput();
  const MixedVolumeStop stop = RunMixedVolumes(in, r, CalcExecuted, LastSimpleVolume, &zone);
  if (stop == MixedVolumeStop::NotReady) return;
  lastStop_ = stop;
  current_ = true;
  // The diagram and the report read the run under its shared names.
  PublishMixedRun(in, r, stop, zone);
  ShowResults(r);
  const std::string message = MixedVolumeStopMessage(stop, zone);
  if (message.empty()) return;
  vb::Beep();
  vb::MsgBox(message);
}

// Fills the panel as far as the run got. With pondNeeded 0 everything stays blank; otherwise the
// flows appear together with one verdict. With 2 the four volumes show zero, and with 1 they show
// figures only if volumesWritten is set, else they stay blank.
void GkaninpoffForm::ShowResults(const MixedVolumeResult& r) {
  // The panel shows this run's figures only: a stop leaves none of an earlier run's.
  for (vb::Label* l : {&Label42, &Label37, &Label38, &Label43, &Label44, &Label46, &Label18, &Label21, &Label32,
                       &Label33, &Label20, &Label23})
    l->SetCaption("");
  Label50.SetVisible(false);
  Label51.SetVisible(false);
  if (r.pondNeeded == 0) return;
  Label42.SetCaption(FormatNumberPadded(r.zoneFlow, "####0.000"));
  Label37.SetCaption(FormatNumberPadded(r.infilDischarge, "####0.000"));
  Label38.SetCaption(FormatNumberPadded(r.infilZoneOutflow, "####0.000"));
  Label43.SetCaption(FormatNumberPadded(r.directZoneOutflow, "####0.000"));
  Label44.SetCaption(FormatNumberPadded(r.districtOutflow, "####0.000"));
  // Four decimals hide the trickle that stands in for a zero discharge: 0.000001 is shown as
  // 0.0000.
  Label46.SetCaption(FormatNumberPadded(SimpleAllowableDischarge, "###0.0000"));
  // The district outflow appears twice on purpose, in the flow diagram through Label44 and here in
  // the table beside the figure without a facility.
  Label18.SetCaption(FormatNumberPadded(r.districtOutflow, "#####0.000"));
  Label21.SetCaption(FormatNumberPadded(r.districtOutflowNoFacility, "#####0.000"));
  Label50.SetVisible(r.pondNeeded == 1);
  Label51.SetVisible(r.pondNeeded == 2);
  if (r.pondNeeded == 2) {
    // No pond: the volumes of an earlier run would mislead.
    for (vb::Label* l : {&Label32, &Label33, &Label20, &Label23}) l->SetCaption(FormatNumberPadded(0, "#####0.000"));
    return;
  }
  if (!r.volumesWritten) return;
  const char* volumeMask = "#####0.000";
  Label32.SetCaption(FormatNumberPadded(r.volume1, volumeMask));
  Label33.SetCaption(FormatNumberPadded(r.volume2, volumeMask));
  Label20.SetCaption(FormatNumberPadded(r.maxVi, volumeMask));
  Label23.SetCaption(FormatNumberPadded(r.volume[2][0], volumeMask));
}

// A screen without a or m returns silently, so activating it with no data brings up no message; it
// also keeps n/m from dividing by zero. The intensity check follows the run, so the figures are
// already on the panel when the warning appears.
void GkaninpoffForm::Calculate() {
  if (SimpleExponentM == 0 || SimpleRainA == 0) return;
  Offsiotkeisan();
  if (!MixedIntensityStaysPositive()) {
    vb::Beep();
    vb::MsgBox(kNegativeIntensity);
  }
}

// Tests the model's values again instead of relying on the field checks, because values loaded
// from the model may never have been typed here. The first failing entry gives its message and
// ends the attempt, so the order of the table decides which message is seen.
void GkaninpoffForm::Next() {
  const struct {
    bool ok;
    const char* message;
  } checks[] = {
      {SimpleRainA > 0 && SimpleRainA < 1000000, "0＜a＜1000000の数値を入力のこと"},
      {SimpleExponentN > 0 && SimpleExponentN < 10000, "0＜n＜10000の数値を入力のこと"},
      {SimpleExponentM > 0 && SimpleExponentM < 10000, "0＜m＜10000の数値を入力のこと"},
      {SimpleDurationMinutes > 0, "0＜Tの数値を入力のこと"},
      // the calculation needs the pitch: without it 次画面 would stay without a word
      {SimpleArrivalPitchMinutes > 0, "0＜Tpchの数値を入力のこと"},
      {SimpleAllowableDischarge >= 0 && SimpleAllowableDischarge < 10000, "0≦Qc＜10000の数値を入力のこと"},
  };
  for (const auto& c : checks)
    if (!c.ok) {
      WarnSimpleEntry(c.message);
      return;
    }
  // Repeats the substitution made on leaving the Qc field, for a zero that came from the model
  // without the field being visited.
  if (SimpleAllowableDischarge == 0) SimpleAllowableDischarge = 0.000001f;
  if (!(SimpleZ == 2.0f || SimpleZ == 1.25f)) {
    WarnSimpleEntry("Zは､2か1.25を入力のこと");
    return;
  }
  // The bracket needs its own test because an even exponent can hide its sign. With b = -3 and k =
  // 2, minute 1 gives a bracket of -2, whose square is 4, so the intensity comes out positive and
  // the next check would accept it.
  if (SimpleIntensityStandard == 2)
    for (int t = 1; t <= 1440; ++t)
      if (std::sqrt(t) + SimpleRainB <= 0) {
        WarnSimpleEntry(kBracketMessage);
        return;
      }
  if (!MixedIntensityStaysPositive()) {
    WarnSimpleEntry(kNegativeIntensity);
    return;
  }
  // A field changed since the last run is calculated again, and a refused run keeps the screen.
  if (CalcExecuted == 0 || !current_) Offsiotkeisan();
  // current_ is still false here when the run was not ready. Of the other outcomes, only these
  // three stops hold the screen; any other goes on to the graph.
  if (!current_ || lastStop_ == MixedVolumeStop::NoRoot || lastStop_ == MixedVolumeStop::NoPositiveRoot ||
      lastStop_ == MixedVolumeStop::Bracket)
    return;
  // Zero means no choice has been made yet, so 1 is set before the next screen opens; an earlier
  // choice is kept.
  if (SimpleRecalcValueChoice == 0) SimpleRecalcValueChoice = 1;
  LeaveSimpleScreen(*this, true, 0, "Gkanoffgraph");
}

}  // namespace tools
