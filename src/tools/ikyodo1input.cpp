/*
 * Takes two intensity formulas with a duration and a pitch, merges them into one and lists the
 * intensities for each duration step. WireFields ties the text boxes to model globals, and the
 * unit change, the checks and the merge work on these globals rather than on the boxes. Form_Load
 * fills in missing values, shows them and tries a first merge. Ikyodo1keisan stores or clears the
 * result; it runs from the button after CheckInputs, directly from the pitch field, and is handed
 * to LeaveFormulaTool for the way out.
 */
#include "tools/ikyodo1input.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "platform/runtime/vb.h"
#include "calc/intensity_tool_state.h"
#include "tools/formula_tool_fields.h"
#include "tools/formula_tool_messages.h"
#include "tools/formula_tool_screen.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::CurrentMergeInput;
using calc::MergeCurrent;
using calc::MergeFormulasForTool;
using calc::MergeTimeUnitText;
using calc::RainMergeResult;
using calc::RainPreviousTimeUnit;
using calc::ToolMergeResult;
using calc::kToolGridRows;

namespace {

constexpr const char* kTitle = "最小二乗法による２つの降雨強度式の合成";
constexpr const char* kMethodTitles[2] = {"降雨継続時間によって２つの降雨強度式を分割して計算",
                                          "各降雨継続時間に対する２式の降雨強度を平均して計算"};

// Both formulas, each about its fraction line.
constexpr FormulaEntryLayout kEntryLayout{{480, -80, 700, 300},  {1500, -360, 1200, 330}, {1300, 120, 260, 300},
                                          {1580, 40, 900, 300},  {2500, 40, 150, 300},    {2660, 40, 900, 300},
                                          {3620, 120, 200, 300}, {3840, 100, 1060, 330},  1260, 5000, "ti", "+"};

// Binds the boxes to the globals in the order a, b, n, m. PlaceFormulaEntry gets the same boxes in
// another order, with b last, so the two lists must not be copied from each other. There is a
// message for a, n and m but none for b.
FormulaCoefficients FirstFormula(Ikyodo1inputForm& f) {
  return {f.Text2, f.Text3, f.Text4, f.Text5, RainToolA1, RainToolB1, RainToolN1, RainToolM1,
          "a1＞0のこと", "n1＞0のこと", "m1＞0のこと"};
}

FormulaCoefficients SecondFormula(Ikyodo1inputForm& f) {
  return {f.Text6, f.Text7, f.Text8, f.Text9, RainToolA2, RainToolB2, RainToolN2, RainToolM2,
          "a2＞0のこと", "n2＞0のこと", "m2＞0のこと"};
}

// A duration, junction or pitch in the other unit: whole minutes, or hours to five decimals.
double ToUnit(double v, Integer unit) {
  // Minutes are rounded to whole numbers: 0.083 h gives 4.98, plus 0.5 is 5.48, so 5. Hours keep
  // five decimals: 5 min gives 0.08333, which turns back into 5 because 4.9998 rounds up. The five
  // decimals are what lets a whole minute survive the way there and back.
  return unit == 1 ? std::floor(v * 60 + 0.5) : std::floor(v / 60 * 100000 + 0.5001) / 100000;
}

}  // namespace

Ikyodo1inputForm::Ikyodo1inputForm()
    : FormulaToolForm("Ikyodo1input", "Label40", "Label41") {
  SetCaption(kTitle);
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(12000, 9300);
  // Element 1 has to be created before the title bar is placed on it; Form_Load later writes the
  // method's title there.
  Label1.Load(1, *this);
  PlaceTitleBar(Label1[1], 6600);
  Label2.SetCaption("条件データ入力");
  Label2.SetBackColor(vb::RGB(128, 255, 255));
  Label2.Move(240, 540, 2000, 300);

  Label3.SetCaption("１．降雨強度式のｔｉの単位");
  Label3.Move(240, 960, 2800, 300);
  Frame1.Move(3120, 900, 1900, 380);
  Option1.SetCaption("分");
  Option1.Move(60, 40, 800, 300);
  Option2.SetCaption("時間");
  Option2.Move(960, 40, 850, 300);
  Label39.Move(480, 1320, 4000, 300);
  Label7.SetCaption("２．降雨継続時間");
  Label7.Move(240, 1740, 1900, 300);
  Label8.SetCaption("TK=");
  Label8.Move(2160, 1740, 450, 300);
  Text1.Move(2640, 1700, 1300, 330);
  Label6.Move(4020, 1740, 700, 300);
  Label12.SetCaption("３．降雨強度式");
  Label12.Move(240, 2160, 1900, 300);

  Label13.SetCaption("(1)降雨継続時間");
  Label13.Move(360, 2520, 1700, 300);
  Label21.SetCaption("0");
  Label21.Move(2100, 2520, 200, 300);
  Label4.SetCaption("≦ti");
  Label4.Move(2320, 2520, 450, 300);
  Label5.Move(2780, 2520, 500, 300);
  Label11.SetCaption("≦");
  Label11.Move(3300, 2520, 250, 300);
  Text11.Move(3560, 2480, 1300, 330);
  PlaceFormulaEntry({Label24, Text2, Line1, Label25, Text4, Label26, Text5, Label27, Text3}, kEntryLayout, "Ii1 =", 3260);

  Label28.SetCaption("(2)降雨継続時間");
  Label28.Move(360, 3900, 1700, 300);
  Label22.Move(2100, 3900, 1200, 300);
  Label30.SetCaption("＜ti");
  Label30.Move(3320, 3900, 450, 300);
  Label37.Move(3780, 3900, 500, 300);
  Label38.SetCaption("≦");
  Label38.Move(4300, 3900, 250, 300);
  Label23.Move(4560, 3900, 1200, 300);
  PlaceFormulaEntry({Label29, Text6, Line2, Label31, Text8, Label32, Text9, Label33, Text7}, kEntryLayout, "Ii2 =", 4640);

  Label34.SetCaption("４．降雨継続時間ﾋﾟｯﾁ T=");
  Label34.Move(240, 5280, 2500, 300);
  Text14.Move(2760, 5240, 1300, 330);
  Label10.Move(4140, 5280, 700, 300);
  Command3.SetCaption("計算実行");
  Command3.Move(4440, 5700, 1400, 480);

  Label35.SetCaption("計算結果");
  Label35.Move(240, 6300, 1200, 300);
  Label20.SetCaption("Ii3 = ");
  Label20.Move(480, 6900, 700, 300);
  PlaceFormulaToolResult(*this, 6880);

  fb.Move(6240, 600, 5300, 4560);

  PlaceFormulaToolPanelAndFoot(*this, Label36);

  // WirePrintPanel wraps the Click handlers that Option3 and Option4 hold at that moment, so it
  // comes after the panel has been attached.
  panel_ = print::AttachPrintSettingsPanel(*this);
  WirePrintPanel();
  WireFields();
  Option1.Click = [this] { ChangeUnit(1); };
  Option2.Click = [this] { ChangeUnit(2); };
  // The button checks the inputs first and merges only if they pass, with quiet off.
  auto calculate = [this] {
    if (CheckInputs()) Ikyodo1keisan(false);
  };
  WireFormulaToolButtons(*this, calculate, [this] { Leave(); });
  Command20.Click = [this] { Previous(); };
  Command4.Click = [this] { Menu(); };
}

bool Ikyodo1inputForm::FromRainfall() const { return ToolCallerCode == 61; }

void Ikyodo1inputForm::WireFields() {
  // The next field is worked out when it is needed, not here: the constructor runs this wiring,
  // while the method can change later. Splitting goes on to the junction in Text11; averaging
  // hides that box, so the cursor goes to Text2.
  WireToolField({&Text1, FixedMask(kToolDurationMask), &RainMergeDuration, IsPositive,
                 "降雨継続時間は\r\n０より大きいこと",
                 [this] { Label23.SetCaption(FormatNumberPadded(RainMergeDuration, kToolDurationMask)); },
                 [this]() -> vb::Control* { return RainMergeMethod == 1 ? static_cast<vb::Control*>(&Text11) : &Text2; }});
  // The junction must lie strictly inside the duration, so that both parts of the split have a
  // length: with 1440, a junction of 180 is accepted and 1440 is not. The bound is read from the
  // global at each test and follows a changed duration.
  WireToolField({&Text11, FixedMask(kToolDurationMask), &RainToolJunction,
                 [](double v) { return v > 0 && v < RainMergeDuration; }, "0より大きく\r\n降雨継続時間より小さいこと",
                 [this] { ShowRange(); }, FocusTo(Text2)});
  // The focus passes from the first formula to Text6, from the second to Text14 and from there to
  // the calculate button.
  WireFormulaCoefficients(FirstFormula(*this), Text6);
  WireFormulaCoefficients(SecondFormula(*this), Text14);
  // A new pitch starts the merge at once, without going through CheckInputs, so Ikyodo1keisan has
  // to cope with a refused outcome itself.
  WireToolField({&Text14, FixedMask(kToolDurationMask), &RainMergePitch, IsPositive, "T＞0のこと",
                 [this] { Ikyodo1keisan(false); }, FocusTo(Command3)});
}

void Ikyodo1inputForm::WirePrintPanel() {
  // The handler already in place is copied and called first, and the captions and the icon are set
  // after it. Assigning Click without this copy would lose its work.
  auto printOn = Option3.Click;
  Option3.Click = [this, printOn] {
    printOn();
    SetFormulaToolIcon(Command21, "NOTE14.ICO");
    // With the preview flag at 1, Command21 prints and Command4 remains as the way to the menu,
    // except when the rainfall screen called. Otherwise Command21 itself carries the caption for
    // leaving, and Command4 is hidden.
    if (PrintPreviewMaximized == 1) {
      Command21.SetCaption("印刷");
      Command4.SetVisible(!FromRainfall());
    } else {
      Command4.SetVisible(false);
      Command21.SetCaption(FromRainfall() ? "戻る" : "ﾒﾆｭｰ");
    }
  };
  auto printOff = Option4.Click;
  Option4.Click = [this, printOff] {
    printOff();
    // The caller is tested before the context, as both can apply. When neither does, this handler
    // leaves the caption and Command4 alone and changes only the icon.
    if (FromRainfall()) {
      Command4.SetVisible(false);
      Command21.SetCaption("戻る");
    } else if (CalcContext == 81) {
      Command4.SetVisible(false);
      Command21.SetCaption("ﾒﾆｭｰ");
    }
    SetFormulaToolIcon(Command21, "POINT04.ICO");
  };
  Option3.MouseUp = [this](Integer, Integer, Single, Single) { Combo1.SetFocus(); };
}

void Ikyodo1inputForm::ShowUnitTexts() {
  const vb::String unit = MergeTimeUnitText();
  Label39.SetCaption(RainMergeTimeUnit == 2 ? "数値はすべて(時間)で入力のこと" : "数値はすべて(分)で入力のこと");
  Label6.SetCaption(unit);
  Label10.SetCaption(unit);
  // These two labels belong to the range texts, which are visible only when the formulas are split
  // by duration.
  if (RainMergeMethod == 1) {
    Label5.SetCaption(unit);
    Label37.SetCaption(unit);
  }
  // Row 1 is the second heading line and holds the units. The test keeps the text from being
  // written while the grid does not have that row yet.
  if (fb.Rows() > 1) fb.SetTextMatrix(1, 0, "   " + unit);
}

// The junction closes the first range and opens the second, so one value appears on both sides.
// With 180 and 1440 the screen reads 0≦ti≦180 and 180＜ti≦1440; the junction itself belongs to the
// first formula.
void Ikyodo1inputForm::ShowRange() {
  Label22.SetCaption(FormatNumberPadded(RainToolJunction, kToolDurationMask));
  Label23.SetCaption(FormatNumberPadded(RainMergeDuration, kToolDurationMask));
}

void Ikyodo1inputForm::ChangeUnit(Integer unit) {
  // The old unit must be saved before it is overwritten, because the comparison below decides
  // whether the values are converted. Choosing the current unit again converts nothing. From
  // minutes to hours, 1440, 180 and 5 become 24, 3 and 0.08333.
  RainPreviousTimeUnit = RainMergeTimeUnit;
  RainMergeTimeUnit = unit;
  ShowUnitTexts();
  const bool changed = RainPreviousTimeUnit != unit;
  const bool hours = unit == 2;
  bool junctionSet = false;
  if (RainMergeDuration == 0) {
    RainMergeDuration = hours ? 24 : 1440;
  } else if (changed) {
    RainMergeDuration = ToUnit(RainMergeDuration, unit);
  }
  // A duration of 500 or more is not accepted in hours and falls back to 24. The junction is reset
  // with it, since an old one such as 180 would lie beyond the new end.
  if (hours && RainMergeDuration >= 500) {
    RainMergeDuration = 24;
    RainToolJunction = 3;
    junctionSet = true;
  }
  // A junction just set to 3 hours is already in the new unit.
  if (RainToolJunction == 0) {
    RainToolJunction = hours ? 3 : 180;
  } else if (changed && !junctionSet) {
    RainToolJunction = ToUnit(RainToolJunction, unit);
  }
  if (RainMergePitch == 0) {
    RainMergePitch = hours ? 0.083 : 5;
  } else if (changed) {
    RainMergePitch = ToUnit(RainMergePitch, unit);
  }
  ShowToolField(Text11, RainToolJunction, kToolDurationMask);
  ShowRange();
  ShowToolField(Text14, RainMergePitch, kToolDurationMask);
}

bool Ikyodo1inputForm::CheckInputs() {
  // The same limits as in the fields are tested again, because a value can reach the globals from
  // the saved inputs without being typed. b1 and b2 have no condition.
  return PassFormulaToolChecks({{RainMergeDuration > 0, "降雨継続時間は\r\n０より大きいこと"},
                                {RainToolJunction > 0 && RainToolJunction < RainMergeDuration, "0より大きく\r\n降雨継続時間より小さいこと"},
                                {RainToolA1 > 0, "a1＞0のこと"},
                                {RainToolN1 > 0, "n1＞0のこと"},
                                {RainToolM1 > 0, "m1＞0のこと"},
                                {RainToolA2 > 0, "a2＞0のこと"},
                                {RainToolN2 > 0, "n2＞0のこと"},
                                {RainToolM2 > 0, "m2＞0のこと"},
                                {RainMergePitch > 0, "T＞0のこと"}});
}

bool Ikyodo1inputForm::Ikyodo1keisan(bool quiet) {
  // The merge works on the inputs collected from the globals, so a field must have stored its
  // value before this runs.
  const ToolMergeResult r = MergeFormulasForTool(CurrentMergeInput());
  // A refused merge leaves no earlier result, on the screen or for the menu.
  if (!FormulaToolDone(r.outcome, quiet)) {
    RainMergeResult = {};
    RainCombinedA = RainCombinedB = 0;
    RainCombinedExponentText.clear();
    ClearFormulaToolResult(*this);
    return false;
  }
  // The full result feeds the table, while a, b and the exponent text are also kept separately.
  // The failure branch above clears the same four, so a new stored value needs a line in both
  // places.
  RainMergeResult = r;
  RainCombinedA = r.a;
  RainCombinedB = r.b;
  RainCombinedExponentText = r.adoptedText;
  ShowFormulaToolResult(*this, r.a, r.b, r.adoptedText);
  const long count = r.Count();
  // Redrawing is off while the cells are filled, as each one moves the current cell; it must be
  // switched on again before returning.
  fb.SetRedraw(false);
  // Two heading rows come on top of the results. Result i goes to grid row i + 1 and is read from
  // index i - 1, so the first one is index 0 in row 2.
  fb.SetRows(count + 2);
  // The cell colour applies to the current cell, so the loop has to move the selection. The user's
  // position is saved here and put back afterwards.
  const Integer row = static_cast<Integer>(fb.Row()), col = static_cast<Integer>(fb.Col());
  const long blue = vb::RGB(0, 0, 255), plain = fb.ForeColor();
  for (long i = 1; i <= count; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    const double values[4] = {r.t[k], r.i1[k], r.i2[k], r.merged[k]};
    // When splitting, blue shows which formula covers the duration: column 1 if fromFirst is set,
    // otherwise column 2. When averaging, both stay plain as neither is preferred. Column 3 is
    // blue under both methods.
    const bool targets[4] = {false, RainMergeMethod == 1 && r.fromFirst[k], RainMergeMethod == 1 && !r.fromFirst[k], true};
    for (long c = 0; c < 4; ++c) {
      fb.SetTextMatrix(i + 1, c, FormatNumberPadded(values[c], c == 0 ? kToolDurationMask : kToolAMask));
      fb.SetRow(i + 1);
      fb.SetCol(c);
      fb.SetCellForeColor(targets[c] ? blue : plain);
    }
  }
  fb.SetRow(row);
  fb.SetCol(col);
  fb.SetRedraw(true);
  // These flags are set only after a successful merge; a refused one returns earlier and leaves
  // them as they were.
  CalcExecuted = 1;
  SkipNextRefresh = 1;
  return true;
}

void Ikyodo1inputForm::Form_Load() {
  Frame13.SetVisible(false);
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  const std::pair<vb::TextBox*, Integer> widths[] = {{&Text1, 11}, {&Text11, 11}, {&Text2, 10}, {&Text4, 8},
                                                     {&Text5, 8},  {&Text6, 10},  {&Text8, 8},  {&Text9, 8},
                                                     {&Text14, 11}, {&Text10, 5}, {&Text12, 5}};
  for (const auto& [box, n] : widths) box->SetMaxLength(n);
  FitFormulaB(Text3);
  FitFormulaB(Text7);
  // This is cleared before the first merge further down, which sets it to 1 again if it succeeds.
  // Moving it below that call would lose the mark.
  CalcExecuted = 0;
  Command21.SetCaption(FromRainfall() || CalcContext == 81 ? "戻る" : "実行");
  Command1.SetVisible(false);
  Command4.SetVisible(!FromRainfall());
  SetCaption(FromRainfall() ? WindowCaption : vb::String(kTitle));
  Label1[1].SetCaption(kMethodTitles[RainMergeMethod == 2 ? 1 : 0]);
  // The junction and both range lines have a meaning only for the split, so they are hidden as a
  // group for averaging.
  const bool split = RainMergeMethod == 1;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label21, &Label4, &Label11, &Text11, &Label5, &Label22,
                                                            &Label30, &Label38, &Label23, &Label37})
    c->SetVisible(split);
  HideFormulaToolResult(*this);
  // Missing values get defaults in minutes. If the stored unit is hours, the test for 500 or more
  // turns the 1440 into 24 and sets the junction to 3.
  if (RainMergeDuration == 0) RainMergeDuration = 1440;
  if (RainToolJunction == 0) RainToolJunction = 180;
  if (RainMergePitch == 0) RainMergePitch = 5;
  if (RainMergeTimeUnit == 0) RainMergeTimeUnit = RainPreviousTimeUnit = 1;
  // The loaded values are already in the stored unit. Selecting the matching option therefore
  // converts nothing, even if it runs ChangeUnit.
  RainPreviousTimeUnit = RainMergeTimeUnit;
  fb.SetCols(4);
  fb.SetRows(2);
  fb.SetFixedRows(2);
  fb.SetFixedCols(0);
  (RainMergeTimeUnit == 2 ? Option2 : Option1).SetValue(true);
  ShowUnitTexts();
  if (RainMergeTimeUnit == 2) {
    // A large number under hours is taken as one still in minutes and replaced by the default, not
    // converted.
    if (RainMergeDuration >= 500) {
      RainMergeDuration = 24;
      RainToolJunction = 3;
    }
    if (RainMergePitch >= 10) RainMergePitch = 0.083;
  }
  ShowToolField(Text1, RainMergeDuration, kToolDurationMask);
  ShowFormulaCoefficients(FirstFormula(*this));
  ShowFormulaCoefficients(SecondFormula(*this));
  ShowToolField(Text14, RainMergePitch, kToolDurationMask);
  if (split) {
    ShowToolField(Text11, RainToolJunction, kToolDurationMask);
    ShowRange();
  }
  // The start value of 1 stands when there is no pitch to divide by. For 1440 and 5 the quotient
  // is 288, plus the point at zero 289, plus two headings 291 rows.
  double points = 1;
  if (RainMergePitch != 0) points = std::floor(RainMergeDuration / RainMergePitch) + 1;
  // The limit is applied to the floating-point number before the cast, so a tiny pitch cannot
  // overflow the integer. A successful merge sets the row count again from its own results.
  fb.SetRows(static_cast<long>(std::clamp(points + 2, 2.0, static_cast<double>(kToolGridRows))));
  fb.SetColWidth(0, 1300);
  for (long c = 1; c <= 3; ++c) fb.SetColWidth(c, 1200);
  const char* headings[4] = {" 継続時間", "  Ii1強度", "  Ii2強度", "  Ii3強度"};
  for (long c = 0; c < 4; ++c) {
    fb.SetTextMatrix(0, c, headings[c]);
    fb.SetTextMatrix(1, c, c == 0 ? "   " + vb::String(MergeTimeUnitText()) : vb::String("(mm/hr) "));
  }
  // The first merge runs with quiet on, unlike those started by the user. It needs the grid's
  // columns and headings, so it comes after them.
  Ikyodo1keisan(true);
  // An unset choice counts as printing on. The option is selected after the wiring, so its handler
  // can set the buttons to match.
  if (PrintRequested == 0) PrintRequested = 1;
  (PrintRequested == 1 ? Option3 : Option4).SetValue(true);
  print::LoadPrintSettingsPanel(panel_);
  SetTabOrder({&Option1,  &Option2,  &Text1,    &Text11,   &Text2,     &Text3,     &Text4,   &Text5,
               &Text6,    &Text7,    &Text8,    &Text9,    &Text14,    &Command3,  &Option3, &Option4,
               &Combo1,   &Combo2,   &Option5,  &Option6,  &Text10,    &Text12,    &Option9, &Option10,
               &Option11, &Option12, &Command21, &Command20, &Command4, &Command1});
}

void Ikyodo1inputForm::Leave() {
  // Failed checks keep the user on this screen. After that LeaveFormulaTool receives the test for
  // a current result, the merge to run and the function that writes the inputs.
  if (!CheckInputs()) return;
  LeaveFormulaTool(*this, {FromRainfall(), 1, 81, false, MergeCurrent, [this] { return Ikyodo1keisan(false); },
                           WriteFormulaMergeInputs});
}

void Ikyodo1inputForm::Previous() {
  // Going back to the choice of method does not check the inputs, so unfinished entries do not
  // block it.
  LeaveChain(*this, {81, 1, -1, true, "Ikyodo1"});
}

void Ikyodo1inputForm::Menu() { LeaveChain(*this, {81, 0, -1, false, ""}); }

}  // namespace tools
