/*
 * Runs a regulating-pond calculation from catchment areas, runoff coefficients, three sets of
 * intensity coefficients and spillway dimensions, and shows allowable discharge, intensity and
 * volume. The inputs live in shared model variables: the constructor binds the boxes to them,
 * Form_Load fills in defaults and displays them, and Gkeisan copies them into a RegionalInput for
 * RunRegional. Results go to the shared RegionalResults and from there to the labels and to the
 * variables read by later screens. An edit clears current_, and Next moves on when the last run
 * matches the inputs and was not refused.
 */
#include "tools/gkaninp2.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "tools/simple_entry_fields.h"
#include "tools/simple_facility_grid.h"
#include "ui/common/show_screen.h"

namespace tools {

using namespace model;

namespace {

constexpr const char* kTitle = "静岡県土地利用事業の適正化に関する指導要綱による解法";
constexpr const char* kCoefMessage = "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと";

// The index in these four tables is the column on the screen: 0 for the pond, 1 for the downstream
// capacity, 2 for the spillway. They hold addresses, so a write through them changes the shared
// model value itself.
vb::Double* RainA[3] = {&SimpleRegionRainA1, &SimpleRegionRainA2, &SimpleRegionRainA3};
vb::Double* RainB[3] = {&SimpleRegionRainB1, &SimpleRegionRainB2, &SimpleRegionRainB3};
vb::Single* RainN[3] = {&SimpleExponentN1, &SimpleExponentN2, &SimpleExponentN3};
vb::Single* RainM[3] = {&SimpleExponentM1, &SimpleExponentM2, &SimpleExponentM3};

}  // namespace

Gkaninp2Form::Gkaninp2Form() : vb::Form("Gkaninp2") {
  SetCaption(kTitle);
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(11400, 9300);
  Label1.Load(1, *this);
  Label1[1].Move(240, 120, 10900, 360);
  Label1[1].SetAlignment(vb::vbCenter);
  const auto place = PlaceCaptionLabel;
  place(LabelAreas, "(１)流域面積", 240, 600, 2000);
  place(LabelInflow, "①調整池流入域", 480, 960, 2000);
  // Each box on the line of its caption, 30 twips higher so that their texts line up.
  const struct {
    vb::Label* label;
    const char* caption;
    vb::Single left, top, width;
    vb::TextBox* box;
    vb::Single boxLeft, boxWidth;
  } captionedBoxes[] = {
      {&LabelA1, "開発区域内A1= ", 1440, 1320, 1800, &Text1, 3240, 1300},
      {&LabelA2, "開発区域外A2=", 1440, 1700, 1800, &Text2, 3240, 1300},
      {&LabelA3, "②開発区域内直接流出域  A3=", 240, 2080, 2940, &Text3, 3240, 1300},
      {&LabelF1, "(２)流出係数 開発後f1=", 240, 2500, 2280, &Text13, 2520, 900},
      {&LabelF2, "開発前f2=", 3600, 2500, 1000, &Text14, 4600, 900},
      {&LabelTi, "(４)洪水到達時間      ti=", 240, 5900, 2280, &Text8, 2520, 1300},
      {&LabelH, "HWLと放流口中心高の高低差 h=", 480, 6680, 2760, &Text9, 3240, 1000},
      {&LabelHh, "越流水深(HHWL-HWL)       hh=", 480, 7040, 2760, &Text10, 3240, 1000},
      {&LabelB0, "水通長底幅B0=", 480, 7820, 1500, &Text12, 1980, 1000},
      {&LabelB1, "水通長上幅B1=", 3240, 7820, 1500, &Text15, 4740, 1000}};
  for (const auto& c : captionedBoxes) {
    place(*c.label, c.caption, c.left, c.top, c.width);
    c.box->Move(c.boxLeft, c.top - 30, c.boxWidth, 330);
  }
  place(LabelFormulas, "(３)降雨強度式におけるtiの単位と係数", 240, 2920, 4000);
  place(LabelRi, "ri  =", 480, 3400, 600);
  place(LabelNumerator, " a", 1300, 3240, 600);
  LineFraction.SetPoints(1000, 3490, 2500, 3490);
  place(Label28, "ti       + b", 1100, 3560, 1400);
  place(Label26, "n/m", 1400, 3490, 500);
  RaiseExponent(Label26, Label28);
  // The control arrays start empty, so an element has to be loaded before it is placed, captioned
  // or given a handler.
  Option1.Load(0, FrameUnit);
  Option2.Load(0, FrameUnit);
  PlaceTiUnitChoice(FrameUnit, Option1[0], Option2[0], 3000, 3200);
  place(LabelCoefficients, "係数値", 480, 4300, 900);
  const char* columns[3] = {"調整池検討:1/50", "下流流下能力検討", "余水吐検討:1/100"};
  for (int i = 0; i < 3; ++i) {
    LabelColumn.Load(i, *this);
    place(LabelColumn[i], columns[i], 1500 + 1800 * i, 3940, 1700);
    Text4.Load(i, *this);
    Text5.Load(i, *this);
    Text6.Load(i, *this);
    Text7.Load(i, *this);
    vb::TextBox* boxes[4] = {&Text4[i], &Text5[i], &Text6[i], &Text7[i]};
    // Columns step by 1800 twips and rows by 380, in the order a, b, n, m. The m box of the third
    // column, i = 2 and r = 3, lands at left 5100, top 5410.
    for (int r = 0; r < 4; ++r) boxes[r]->Move(1500 + 1800 * i, 4270 + 380 * r, 1300, 330);
  }
  place(Label10, "(　分)", 3900, 5900, 800);
  place(LabelHeights, "(５)調整池の高さ諸元", 240, 6320, 3000);
  place(LabelSpillway, "(６)洪水吐の幅", 240, 7460, 3000);
  Command2.SetCaption("計算実行");
  Command2.Move(7200, 4900, 1800, 450);
  place(LabelResults, "計算結果", 7200, 5460, 1500);
  const char* results[3] = {"許容放流量Qc", "降雨強度rc", "必要調整容量V"};
  for (int i = 0; i < 3; ++i) {
    LabelResultCaption.Load(i, *this);
    place(LabelResultCaption[i], results[i], 7200, 5820 + 420 * i, 1700);
    Label19.Load(i, *this);
    Label19[i].SetBorderStyle(1);
    Label19[i].SetAlignment(vb::vbRightJustify);
    Label19[i].Move(8900, 5800 + 420 * i, 1300, 330);
  }
  Label31.Load(0, *this);
  place(Label31[0], "(m /s)", 10260, 5820, 900);
  place(LabelRcUnit, "(mm/hr)", 10260, 6240, 900);
  Label32.Load(0, *this);
  place(Label32[0], "(m )", 10260, 6660, 900);
  Command21.SetCaption("次画面");
  Command20.SetCaption("前画面");
  Command4.SetCaption("ﾒﾆｭｰ");
  Command1.SetCaption("当初");
  vb::CommandButton* nav[4] = {&Command1, &Command4, &Command20, &Command21};
  for (int i = 0; i < 4; ++i) nav[i]->Move(4200 + 1780 * i, 8500, 1600, 560);
  WireFields();
  Command2.Click = [this] { Gkeisan(); };
  Command21.Click = [this] {
    if (!ClickFollowsARefusal(Command21)) Next();
  };
  Command20.Click = [this] {
    if (CalcContext == 4) SkipResultPreview = 1;
    Leave("FileDialog");
  };
  Command1.Click = [this] { Leave("FileDialog"); };
  Command4.Click = [this] { Leave(nullptr); };
  // Click follows the keyboard's choice as well as the mouse's.
  Option1[0].Click = [this] { ChooseUnit(1); };
  Option2[0].Click = [this] { ChooseUnit(2); };
}

// Builds one SimpleField per input box, in the order the entry walks through them, and hands the
// list to WireSimpleFields at the end. The position in the vector matters, because later
// statements address fields by index and link each one to its successor.
void Gkaninp2Form::WireFields() {
  auto plain = [](vb::Double& v) { return VariableOf(v); };
  auto single = [](vb::Single& v) { return VariableOf(v); };
  std::vector<SimpleField> fields;
  auto add = [&](vb::TextBox& box, const char* m, FieldVariable gs, std::function<bool(double)> valid,
                 const char* message, bool isSingle) {
    fields.push_back(MakeSimpleField(box, FixedMask(m), std::move(gs), std::move(valid), message, isSingle));
  };
  add(Text1, "###0.0000", plain(SimpleRegionA1), [](double v) { return v > 0; }, "A1＞0の数値を入力のこと", false);
  add(Text2, "###0.0000", plain(SimpleRegionA2), [](double v) { return v >= 0; }, "A2≧0の数値を入力のこと", false);
  fields.back().beep = false;
  add(Text3, "###0.0000", plain(SimpleRegionA3), [](double v) { return v >= 0; }, "A3≧0の数値を入力のこと", false);
  add(Text13, "#0.000", single(SimpleRunoffCoefAfter), [](double v) { return v > 0 && v < 2; }, kCoefMessage, true);
  add(Text14, "#0.000", single(SimpleRunoffCoefBefore), [](double v) { return v > 0 && v < 2; }, kCoefMessage, true);
  for (int i = 0; i < 3; ++i) {
    add(Text4[i], "#####0.000", plain(SimpleRainA), [](double v) { return v > 0 && v < 1000000; },
        "0＜a＜1000000の数値を入力のこと", false);
    // The three a boxes share the one variable SimpleRainA, so the column's own value is loaded on
    // focus and stored back on acceptance. For the middle column, focus loads SimpleRegionRainA2,
    // say 81, and an accepted 700 is written back there. Without the load the box would work on
    // another column's value; without the store Gkeisan, which reads the column's variable, would
    // miss the edit. The b, n and m boxes work the same way.
    fields.back().focused = [i] { SimpleRainA = *RainA[i]; };
    fields.back().accepted = [i] { *RainA[i] = SimpleRainA; };
    SimpleField b;
    b.box = &Text5[i];
    // The mask is a function returning FormulaBFormat, so the format is looked up when the mask is
    // needed and not fixed while the form is being built.
    b.mask = [] { return FormulaBFormat; };
    b.get = plain(SimpleRainB).get;
    b.set = plain(SimpleRainB).set;
    // There is no lower bound, since b may be negative: the default of the middle column is
    // -0.841.
    b.valid = [](double v) { return v < 100000; };
    b.message = "b＜100000の数値を入力のこと";
    b.focused = [i] { SimpleRainB = *RainB[i]; };
    b.accepted = [i] { *RainB[i] = SimpleRainB; };
    fields.push_back(std::move(b));
    add(Text6[i], "###0.000", single(SimpleExponentN), [](double v) { return v > 0 && v < 10000; },
        "0＜n＜10000の数値を入力のこと", true);
    fields.back().focused = [i] { SimpleExponentN = *RainN[i]; };
    fields.back().accepted = [i] { *RainN[i] = SimpleExponentN; };
    add(Text7[i], "###0.000", single(SimpleExponentM), [](double v) { return v > 0 && v < 10000; },
        "0＜m＜10000の数値を入力のこと", true);
    fields.back().focused = [i] { SimpleExponentM = *RainM[i]; };
    fields.back().accepted = [i] { *RainM[i] = SimpleExponentM; };
  }
  add(Text8, "####0.000", single(SimpleDurationMinutes), [](double v) { return v > 0; }, "0＜tiの数値を入力のこと", true);
  add(Text9, "##0.000", single(SimpleOutletHead), [](double v) { return v > 0; }, "高低差h＞0の数値を入力のこと", true);
  add(Text10, "##0.000", single(SimpleOverflowDepth), [](double v) { return v > 0; },
      "越流水深hh＞0の数値を入力のこと", true);
  add(Text12, "##0.000", single(SimpleSpillwayBottomWidth), [](double v) { return v > 0; }, "B0＞0の数値を入力のこと",
      true);
  add(Text15, "##0.000", single(SimpleSpillwayTopWidth), [](double v) { return v > 0; }, "B1＞0の数値を入力のこと",
      true);
  // Index 3 is Text13, after the three area boxes. The accepted coefficient after development is
  // also copied to SimpleRunoffCoef, so inserting a field before it means changing this index and
  // the one used below.
  fields[3].accepted = [] { SimpleRunoffCoef = SimpleRunoffCoefAfter; };
  // Each field but the last passes the focus to the box added after it, so the b box of one column
  // leads to its n box, and m leads to a of the following column. The bound k + 1 < size keeps the
  // lookup inside the vector.
  for (size_t k = 0; k + 1 < fields.size(); ++k) {
    vb::TextBox* following = fields[k + 1].box;
    fields[k].next = [following] { return static_cast<vb::Control*>(following); };
  }
  fields.back().next = [this] { return static_cast<vb::Control*>(&Command21); };

  fields[3].acceptOnLeaveOnly = true;
  // Finishing the last box, Text15, starts the calculation, and its successor is the button for
  // the next screen.
  fields.back().entered = [this] { Gkeisan(); };
  // The callback marks the displayed results as outdated, which makes Next calculate again before
  // it leaves.
  WireSimpleFields(*this, fields, [this] { current_ = false; });
}

// Prepares the screen from the shared variables. loading_ stays true throughout, so that choosing
// the unit here neither moves the focus nor counts as a change by the user.
void Gkaninp2Form::Form_Load() {
  loading_ = true;
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  Label1[1].SetCaption(kTitle);
  // The shifted form is computed here too, so its captions show.
  ShowIntensityDenominator(Label26, Label28, SimpleIntensityStandard, 0);
  // The exponent follows the text it raises, as the display's font measures it (the designed
  // offsets hold for another font's widths only).
  measure_.SetVisible(false);
  measure_.SetFontName(Label28.FontName());
  measure_.SetFontSize(Label28.FontSize());
  // With standard 2 the exponent stands after the whole denominator text; with standard 1 it keeps
  // the fixed position 1400; otherwise it follows just the "ti" part. The extra 30 twips keep it
  // clear of the text.
  if (SimpleIntensityStandard == 2)
    Label26.SetLeft(Label28.Left() + measure_.TextWidth(Label28.Caption()) + 30);
  else
    Label26.SetLeft(SimpleIntensityStandard == 1 ? 1400 : Label28.Left() + measure_.TextWidth("ti") + 30);
  // The captions leave a gap after "(m", and the raised 3 is placed into it, giving cubic metres
  // per second and cubic metres.
  vb::PlaceRaised(Label45, "3", Label31[0], "(m");
  vb::PlaceRaised(Label47, "3", Label32[0], "(m");
  const struct {
    vb::TextBox* box;
    int width;
  } widths[] = {{&Text1, 9}, {&Text2, 9}, {&Text3, 9}, {&Text13, 6}, {&Text14, 6}, {&Text8, 9},
                {&Text9, 7}, {&Text10, 7}, {&Text12, 7}, {&Text15, 7}};
  for (const auto& w : widths) w.box->SetMaxLength(w.width);
  for (int i = 0; i < 3; ++i) {
    Text4[i].SetMaxLength(10);
    // The b boxes depend on FormulaBDigits: 9 characters and the narrower box when it is 1,
    // otherwise 10 characters and a wider one.
    Text5[i].SetMaxLength(FormulaBDigits == 1 ? 9 : 10);
    Text5[i].SetWidth(FormulaBDigits == 1 ? 1060 : 1160);
    Text6[i].SetMaxLength(8);
    Text7[i].SetMaxLength(8);
  }
  if (!SimpleWindowCaption.empty()) SetCaption(SimpleWindowCaption);
  const bool fromOthers = CalcContext == 4;
  Command1.SetVisible(!fromOthers);
  Command4.SetVisible(!fromOthers);
  // Together these three resets mean that no earlier run counts for this showing of the form, so
  // Next cannot go on with results left from before.
  CalcExecuted = 0;
  current_ = false;
  lastStop_ = RegionalStop::NotReady;
  // Zero means not yet entered for these values. The field checks refuse zero for both
  // coefficients, so a default cannot replace an accepted entry.
  if (SimpleRunoffCoefAfter == 0) SimpleRunoffCoefAfter = 0.9f;
  if (SimpleRunoffCoefBefore == 0) SimpleRunoffCoefBefore = 0.6f;
  if (SimpleTiUnit == 0) SimpleTiUnit = 1;
  const struct {
    double a, b;
    float n, m;
  } defaults[3] = {{697.7, 1.8698, 1, 2}, {81, -0.841, 2, 5}, {768.3, 2.0454, 1, 2}};
  // A zero a marks the whole column as unset, and all four coefficients are then replaced
  // together. A column with a = 0 and b = 5 therefore loses its 5, while one with a = 700 keeps
  // its b, n and m even where they are zero.
  for (int i = 0; i < 3; ++i)
    if (*RainA[i] == 0) {
      *RainA[i] = defaults[i].a;
      *RainB[i] = defaults[i].b;
      *RainN[i] = defaults[i].n;
      *RainM[i] = defaults[i].m;
    }
  if (SimpleDurationMinutes == 0) SimpleDurationMinutes = 30;
  ShowFields();
  ChooseUnit(SimpleTiUnit == 1 ? 1 : 2);
  (SimpleTiUnit == 1 ? Option1[0] : Option2[0]).SetValue(true);
  // The keyboard order goes down one coefficient column before starting the next, matching the
  // order in which WireFields links the boxes.
  vb::Control* order[] = {&Text1,    &Text2,    &Text3,    &Text13,   &Text14,   &Option1[0], &Option2[0],
                          &Text4[0], &Text5[0], &Text6[0], &Text7[0], &Text4[1], &Text5[1],  &Text6[1],
                          &Text7[1], &Text4[2], &Text5[2], &Text6[2], &Text7[2], &Text8,     &Text9,
                          &Text10,   &Text12,   &Text15,   &Command21, &Command20, &Command4, &Command1};
  for (size_t i = 0; i < std::size(order); ++i) order[i]->SetTabIndex(static_cast<vb::Integer>(i));
  loading_ = false;
}

void Gkaninp2Form::ShowFields() {
  ShowToolField(Text1, SimpleRegionA1, "###0.0000");
  ShowToolField(Text2, SimpleRegionA2, "###0.0000");
  ShowToolField(Text3, SimpleRegionA3, "###0.0000");
  ShowToolField(Text13, SimpleRunoffCoefAfter, "#0.000");
  ShowToolField(Text14, SimpleRunoffCoefBefore, "#0.000");
  // Each column passes through the shared single variables on its way to the boxes, so after the
  // loop these hold the third column's values. That does no harm to later edits because each box
  // reloads its own column on focus.
  for (int i = 0; i < 3; ++i) {
    SimpleRainA = *RainA[i];
    SimpleRainB = *RainB[i];
    SimpleExponentN = *RainN[i];
    SimpleExponentM = *RainM[i];
    ShowToolField(Text4[i], SimpleRainA, "#####0.000");
    ShowToolField(Text5[i], SimpleRainB, FormulaBFormat);
    ShowToolField(Text6[i], SimpleExponentN, "###0.000");
    ShowToolField(Text7[i], SimpleExponentM, "###0.000");
  }
  ShowToolField(Text8, SimpleDurationMinutes, "####0.000");
  ShowToolField(Text9, SimpleOutletHead, "##0.000");
  ShowToolField(Text10, SimpleOverflowDepth, "##0.000");
  ShowToolField(Text12, SimpleSpillwayBottomWidth, "##0.000");
  ShowToolField(Text15, SimpleSpillwayTopWidth, "##0.000");
}

// Records the unit of ti and its caption; the entered number is not converted. A choice by the
// user also outdates the results and moves the focus to the first a box.
void Gkaninp2Form::ChooseUnit(int unit) {
  if (unit == 1) {
    SimpleTiUnit = 1;
    Label10.SetCaption("(　分)");
  } else {
    SimpleTiUnit = 2;
    Label10.SetCaption("(時間)");
  }
  if (loading_) return;
  current_ = false;
  Text4[0].SetFocus();
}

// Runs on each activation, so results are recalculated, and a message may appear, without a button
// being pressed.
void Gkaninp2Form::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  Gkeisan();
}

// Collects the inputs, runs the calculation, publishes the results and finally reports a stop. It
// is reached from activation, the calculate button, the last input box and Next.
void Gkaninp2Form::Gkeisan() {
  RegionalInput in;
  in.a1 = SimpleRegionA1;
  in.a2 = SimpleRegionA2;
  in.a3 = SimpleRegionA3;
  in.f1 = SimpleRunoffCoefAfter;
  in.f2 = SimpleRunoffCoefBefore;
  for (int i = 0; i < 3; ++i) {
    in.rainA[i] = *RainA[i];
    in.rainB[i] = *RainB[i];
    in.rainN[i] = *RainN[i];
    in.rainM[i] = *RainM[i];
  }
  in.ti = SimpleDurationMinutes;
  // ti is handed over as typed, together with its factor to minutes. An entry of 0.5 with hours
  // chosen goes in as 0.5 and 60, which stands for 30 minutes.
  in.tiUnitFactor = SimpleTiUnit == 2 ? 60.0f : 1.0f;
  in.standard = SimpleIntensityStandard;
  in.head = SimpleOutletHead;
  in.overflowDepth = SimpleOverflowDepth;
  in.bottomWidth = SimpleSpillwayBottomWidth;
  in.topWidth = SimpleSpillwayTopWidth;
  RegionalResult& r = RegionalResults;
  // RegionalResults outlives the run, so the flag is cleared first; otherwise a true left by an
  // earlier run could put old figures in the labels.
  r.labelsFilled = false;
  const RegionalStop stop = RunRegional(in, r, CalcExecuted, LastSimpleVolume);
  // A run that is not ready ends silently, leaving the labels, the shared results, lastStop_ and
  // current_ as they were.
  if (stop == RegionalStop::NotReady) return;
  // current_ says that the run belongs to the data on the screen, not that it succeeded. A refused
  // run sets it too, which is why Next tests lastStop_ as well.
  lastStop_ = stop;
  current_ = true;
  // The results the rest of the simple method reads under their shared names.
  SimpleArea = r.area;
  SimpleAllowableDischarge = r.allowable;
  // SimpleRoot1 carries the design flood and SimpleRoot2 the spillway capacity; Next compares the
  // two under these names.
  SimpleRoot1 = r.designFlood;
  SimpleRoot2 = r.capacity;
  if (RegionalStopRefuses(stop)) {
    // The results of earlier data are not shown beside the data now entered.
    for (int i = 0; i < 3; ++i) Label19[i].SetCaption("");
  } else if (r.labelsFilled) {
    Label19[0].SetCaption(FormatNumberPadded(static_cast<vb::Double>(r.allowable), "##0.0000"));
    Label19[1].SetCaption(FormatNumberPadded(static_cast<vb::Double>(r.rcRounded), "#####0.0"));
    Label19[2].SetCaption(FormatNumberPadded(r.volume, "#########0"));
  }
  // The labels are already up to date when the message box opens, so the user reads the message
  // beside the matching figures.
  if (stop == RegionalStop::None) return;
  vb::Beep();
  vb::MsgBox(RegionalStopMessage(stop, r));
}

void Gkaninp2Form::Next() {
  // A refused run is run again for its message: only results of the data shown go on.
  if (CalcExecuted == 0 || !current_ || RegionalStopRefuses(lastStop_)) Gkeisan();
  // Tested again because the run just made may itself have been refused or not ready; the form
  // then stays open.
  if (!current_ || RegionalStopRefuses(lastStop_)) return;
  // Only a spillway check of the data on the screen hands on its widened widths.
  if (current_ && lastStop_ == RegionalStop::SpillwayTooSmall && SimpleSpillwayBottomWidth != 0 &&
      SimpleSpillwayTopWidth != 0 && SimpleRoot2 < SimpleRoot1) {
    // The widened widths replace the entered ones in the shared variables. The boxes are not
    // refreshed, as the form is about to unload, but Form_Load will show the new widths next time.
    SimpleSpillwayBottomWidth = RegionalResults.widenedBottom;
    SimpleSpillwayTopWidth = RegionalResults.widenedTop;
    if (SimpleOverflowDepth > 0) {
      const double hh = SimpleOverflowDepth;
      // Recomputes the capacity for the widened widths and rounds it to three decimals by adding
      // 0.5 before floor. With hh = 0.5, B0 = 2 and B1 = 3 the root is 3.1305, the width sum 12
      // and the product 1.50264, which becomes 1.503. Without a positive depth the earlier
      // capacity stays.
      SimpleRoot2 = std::floor(2.0 / 15.0 * 0.6 * hh * std::sqrt(2 * 9.8 * hh) *
                                   (3.0 * SimpleSpillwayBottomWidth + 2.0 * SimpleSpillwayTopWidth) * 1000 + 0.5) /
                    1000;
      // The same capacity is held in two places, and both must change together so that readers of
      // either get one figure.
      RegionalResults.capacity = SimpleRoot2;
    }
  }
  if (CalcContext == 4) SkipResultPreview = 1;
  // Going forward sets 0, while Leave sets -1 for the other buttons. It is set before Unload so
  // that the value is already in place while the form closes.
  LeavingByButton = 0;
  Unload();
  ui::ShowScreen("Gatomenu");
}

void Gkaninp2Form::Leave(const char* screen) {
  LeavingByButton = -1;
  Unload();
  // A null screen, as passed by the menu button, just closes this form without opening another.
  if (screen) ui::ShowScreen(screen);
}

}  // namespace tools
