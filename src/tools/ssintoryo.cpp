/*
 * Runs the screen that turns the facility's shape, the clogging inputs and the remaining factors
 * into the design infiltration volume QD. The inputs and results live in shared model variables:
 * the calc functions work on those variables and report which stages completed, and the Show
 * methods copy them into boxes and labels. Each box filled through Put has its text remembered in
 * shown_, so a later edit can be told from the program's own output. CalcExecuted links
 * calculating to leaving: the calculate button sets it to 1 when QD is reached, the shape options
 * reset it to 0, and Next recomputes whenever it is 0. On loading, a refused calculation holds its
 * message until the form is activated.
 */
#include "tools/ssintoryo.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/design_infiltration_state.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "calc/design_infiltration_volume.h"
#include "calc/field_infiltration_test.h"
#include "tools/print_panel_layout.h"
#include "tools/ssintoshurui.h"
#include "ui/common/navigation_buttons.h"
#include "ui/pond/input_screen_parts.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::ClearCloggingInputs;
using calc::CloggingRecompute;
using calc::DesignInfiltrationRun;
using calc::InfilStop;
using calc::InfilStopBeeps;
using calc::InfilStopMessage;
using calc::SetNearTrenchFactor;
using calc::UpdateCylinderK1;
using calc::UpdateTrenchK1;
using calc::kInfilOverflowMessage;

namespace {

// One mask serves the formula's K1 and the K1 beside the heading, so equal values read alike.
constexpr const char* kK1Mask = "##0.000";
constexpr const char* kLengthMask = "#####0.000";


// A y typed in its field stays the K2 of a result that leaves the screen.
bool TypedYInForce() {
  // InfilTrenchWidthCm holds the y shown in Text4 and InfilCloggingX the y worked out from X,
  // whatever the names suggest. With no typed K2, a Text4 value of 0.80 against a computed 0.74
  // gives true; an equal or zero value gives false, and so does any typed K2 above 0.
  return InfilK2Entered <= 0 && InfilTrenchWidthCm > 0 && InfilTrenchWidthCm != InfilCloggingX;
}

}  // namespace

SsintoryoForm::SsintoryoForm()
    : PrintPanelForm("Ssintoryo", {.pageNumbers = "Label36", .pageFrame = "Frame7", .paper = "Label10",
                                   .paperFrame = "Frame4", .portrait = "Option11", .landscape = "Option12",
                                   .previewOn = "Option13", .previewOff = "Option14"}) {
  SetUpToolScreen(*this, "設計浸透量の計算", 12600, 9300, Label1, 5600);
  Label2.SetBackColor(vb::RGB(128, 255, 255));
  Label2.Move(240, 540, 6000, 300);

  // K1.
  Label4.SetCaption("（１）Ｋ1-形状換算係数");
  Label4.Move(240, 960, 2700, 300);
  Label51.Move(3000, 960, 900, 300);
  Label40.SetCaption(" (実物大ﾓﾃﾞﾙ：:K1=1)");
  Label40.Move(3960, 960, 2200, 300);
  Label3.SetCaption("施設形状");
  Label3.Move(480, 1320, 1000, 300);
  Frame2.Move(1560, 1260, 3200, 380);
  Option3.SetCaption("トレンチ型");
  Option3.Move(60, 40, 1500, 300);
  Option4.SetCaption("円筒型");
  Option4.Move(1680, 40, 1300, 300);
  Label5.SetCaption("側面からの浸透");
  Label5.Move(480, 1740, 1600, 300);
  Frame5.Move(2160, 1680, 2000, 380);
  Option7.SetCaption("あり");
  Option7.Move(60, 40, 850, 300);
  Option8.SetCaption("なし");
  Option8.Move(1000, 40, 850, 300);
  Label6.SetCaption("ﾄﾚﾝﾁ型施設への２m以上の近づけ");
  Label6.Move(480, 2160, 2800, 300);
  Frame6.Move(3360, 2100, 2000, 380);
  Option9.SetCaption("あり");
  Option9.Move(60, 40, 850, 300);
  Option10.SetCaption("なし");
  Option10.Move(1000, 40, 850, 300);
  Frame8.SetBorderStyle(0);
  Frame8.Move(480, 1680, 4800, 720);
  Label18.SetCaption("Ｋ1=");
  Label18.Move(0, 200, 500, 300);
  Label42.SetCaption("１・３０");
  Label42.SetAlignment(vb::vbCenter);
  Label42.Move(520, 20, 900, 280);
  Line4.SetPoints(520, 330, 1420, 330);
  Label41.SetCaption("３・Ｌ");
  Label41.SetAlignment(vb::vbCenter);
  Label41.Move(520, 380, 900, 280);
  Label43.SetCaption("=");
  Label43.Move(1480, 200, 250, 300);
  Label44.Move(1760, 200, 900, 300);
  Label45.SetCaption("ﾄﾚﾝﾁ幅Ｌ(cm)=");
  Label45.Move(480, 2580, 1600, 300);
  Text17.Move(2160, 2540, 1200, 330);
  Label7.Move(480, 2580, 2400, 300);
  Label46.Move(2940, 2580, 900, 300);
  Label8.SetCaption("円筒の直径Ｄ(cm)=");
  Label8.Move(480, 3000, 1900, 300);
  Text2.Move(2400, 2960, 1200, 330);
  Label9.SetCaption("λ= ");
  Label9.Move(3720, 3000, 450, 300);
  Text3.Move(4200, 2960, 1200, 330);

  // K2.
  Label11.SetCaption("（２）Ｋ2-目づまりによる影響係数");
  Label11.Move(240, 3480, 3400, 300);
  Label49.Move(3700, 3480, 900, 300);
  Label14.SetCaption("X=So･{A･f/L}･Ro･T=");
  Label14.Move(480, 3840, 2200, 300);
  Label48.Move(2700, 3840, 1300, 300);
  // Each of the six rows starts 360 below the one before, with its label 40 lower than its field.
  // Row 3, for example, has its field at 4200 + 3 × 360 = 5280 and its label at 5320.
  const Single rowTop = 4200, rowStep = 360, fieldLeft = 3600;
  vb::Label* k2Labels[6] = {&Label15, &Label16, &Label17, &Label19, &Label20, &Label24};
  vb::TextBox* k2Fields[6] = {&Text5, &Text6, &Text7, &Text8, &Text9, &Text10};
  const Single k2Widths[6] = {950, 1050, 750, 1050, 1150, 550};
  for (int i = 0; i < 6; ++i) {
    k2Labels[i]->Move(480, rowTop + rowStep * i + 40, 3060, 300);
    k2Fields[i]->Move(fieldLeft, rowTop + rowStep * i, k2Widths[i], 330);
  }
  // Label15, the first row's label, is missing here because Form_Load gives it its caption.
  Label16.SetCaption("集水区域 A(㎡)=");
  Label17.SetCaption("流出係数　　f=");
  Label19.SetCaption("施設の浸透面積L(㎡)=");
  Label20.SetCaption("年間総降雨量 Ro(m/年)=");
  Label24.SetCaption("耐用年数 T(年)=");
  Label12.SetCaption("y=e");
  Label12.Move(480, 6440, 450, 300);
  Label13.SetCaption("-0.0075X");
  Label13.SetFontSize(7);
  Label13.Move(900, 6340, 900, 220);
  Label47.Move(1800, 6440, 900, 300);
  Label50.SetCaption("y=");
  Label50.Move(3120, 6440, 400, 300);
  Text4.Move(fieldLeft, 6400, 950, 330);
  Label35.SetCaption("手入力");
  Label35.Move(2760, 6800, 800, 300);
  Text18.Move(fieldLeft, 6760, 750, 330);
  Text18.SetToolTipText("計算によらず既定値を使用したい場合のみ入力");

  // K3-K5, α, a15, HD and AP.
  vb::Label* factorLabels[7] = {&Label25, &Label26, &Label27, &Label28, &Label23, &Label30, &Label31};
  const char* factorCaptions[7] = {"（３）Ｋ3-地下水位(宙水位)による影響係数", "（４）Ｋ4-降雨による影響係数",
                                   "（５）Ｋ5-温度補正係数", "（６）α-安全(政策)係数", "a15=",
                                   "（７）HD-施設の設計水深(m)", "（８）AP-施設の浸透底面積(㎡)"};
  // The three arrays run in parallel, so an entry must keep the same position in all of them. The
  // fifth value is Label29 and not a text box, because a15 is only displayed here; that is why the
  // array holds the base type vb::Control.
  vb::Control* factorValues[7] = {&Text11, &Text12, &Text13, &Text14, &Label29, &Text15, &Text16};
  for (int i = 0; i < 7; ++i) {
    factorLabels[i]->SetCaption(factorCaptions[i]);
    factorLabels[i]->Move(6600, 960 + 380 * i + 40, 3900, 300);
    factorValues[i]->Move(10560, 960 + 380 * i, 950, 330);
  }
  // The loop has already placed the a15 row like an input row. These two moves then indent its
  // label and lower its value to the label's height, 960 + 1520 + 40 = 2520, so they have to
  // follow the loop.
  Label23.Move(6840, 960 + 380 * 4 + 40, 900, 300);
  Label29.Move(10560, 960 + 380 * 4 + 40, 950, 300);

  // Result.
  Label39.SetCaption("計算結果");
  Label39.Move(6600, 3780, 1200, 300);
  Label22.SetCaption("QD=10 ･K1･K2･K3･K4･K5･α･a15･HD･AP");
  Label22.Move(6840, 4140, 4400, 300);
  // The exponent is positioned from Label22 and the text before it, so Label22 needs its place and
  // caption first.
  vb::PlaceRaised(Label22Exponent, "3", Label22, "QD=10");
  Label32.SetCaption("QD=");
  Label32.Move(6840, 4500, 500, 300);
  Label33.Move(7380, 4500, 1500, 300);
  Label37.SetCaption("(ι/hr)");
  Label37.Move(8940, 4500, 900, 300);
  Label34.Move(7380, 4860, 1500, 300);
  Label38.Move(8940, 4860, 900, 300);
  Command2.SetCaption("計算実行");
  Command2.Move(10560, 4440, 1300, 600);

  // Print panel.
  Label21.Load(0, *this);
  PlacePrintPanel(*this, Label21[0],
                  {{6600, 5460}, {8280, 5400}, {6600, 5880}, {6600, 6780}, {8280, 6720}, {10260, 6660}, {11300, 6660},
                   {6600, 7620}, {8280, 7560}, {10260, 7440}});

  // The last button takes its caption from the print settings on loading.
  ui::PlaceFootRow(Command1, Command4, Command20, Command21, "前画面", "次画面", {6000, 8520, 1440, 480, 1560});
  Command21.SetStyle(vb::vbButtonGraphical);

  panel_ = print::AttachPrintSettingsPanel(*this);
  WireOptions();
  WireFields();
  // Only a calculation that reached QD sets CalcExecuted, and that lets Next leave without
  // computing again. After a refusal the flag is left alone here.
  Command2.Click = [this] {
    if (Ssintoryokeisan()) CalcExecuted = 1;
  };
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { Previous(); };
  Command4.Click = [this] { Menu(); };
}

// Remembers the text the box actually holds after the value was written, which is what Edited
// compares with. Code that changes a box directly has to update shown_ itself.
void SsintoryoForm::Put(vb::TextBox& box, double value, const print::NumberRoom& room) {
  print::ShowRoomValue(box, value, room);
  shown_[&box] = box.Text();
}

// A box that has no remembered text counts as edited, so an unknown state is treated as user
// input.
bool SsintoryoForm::Edited(const vb::TextBox& box) const {
  const auto it = shown_.find(&box);
  return it == shown_.end() || it->second != box.Text();
}

// ---- displays ----

void SsintoryoForm::ShowK1(bool cylinder) {
  (cylinder ? Label46 : Label44).SetCaption(FormatNumberPadded(InfilK1Computed, kK1Mask));
  // The label beside the formula shows InfilK1Computed, while Label51 beside the heading shows
  // InfilK1. They are separate variables, so both labels are refreshed together.
  Label51.SetCaption(FormatNumberPadded(InfilK1, kK1Mask));
}

// Rewrites the boxes from the variables, so text that has not yet been stored in its variable is
// lost. Text4 is included and takes y from InfilTrenchWidthCm.
void SsintoryoForm::ShowCloggingFields() {
  Put(Text5, InfilSuspendedSolids, "##0.000");
  Put(Text6, InfilCatchmentArea, "#######0");
  Put(Text7, InfilRunoffCoef, "0.000");
  Put(Text8, InfilSeepageArea, "#######0");
  Put(Text9, InfilAnnualRainfall, kAnnualRainfallMask);
  Put(Text10, InfilLifeYears, "##0");
  Put(Text4, InfilTrenchWidthCm, "###0.00");
}

// A typed K2 replaces the route through X and y, so the labels of both computed values are
// blanked; otherwise they would appear to explain a K2 they did not produce.
void SsintoryoForm::ShowTypedK2() {
  Put(Text18, InfilK2Entered, "0.00");
  Label49.SetCaption(FormatNumberPadded(InfilK2, "###0.00"));
  Label47.SetCaption("");
  Label48.SetCaption("");
  ShowCloggingFields();
}

// Label47 stands after the exponential and takes the computed y from InfilCloggingX; Label48
// stands after the X formula and takes InfilCloggingIndex. By the formula on the screen, X = 40
// gives y = e^-0.3, shown as 0.74.
void SsintoryoForm::ShowComputedY() {
  Label47.SetCaption(FormatNumberPadded(InfilCloggingX, "###0.00"));
  Label48.SetCaption(FormatNumberPadded(InfilCloggingIndex, "#####0.000"));
  Put(Text4, InfilTrenchWidthCm, "###0.00");
  Label49.SetCaption(FormatNumberPadded(InfilK2, "###0.00"));
}

// The same flow appears in two units. Since 1 m³/s is 3,600,000 litres per hour, 1000 litres per
// hour is 0.0002778 m³/s, hence the seven decimals in the second mask.
void SsintoryoForm::ShowQD() {
  Label33.SetCaption(FormatNumberPadded(InfilDesignQLh, "#######0.000"));
  Label34.SetCaption(FormatNumberPadded(InfilDesignQ, "###0.0000000"));
}

// ---- the calculation ----

bool SsintoryoForm::Ssintoryokeisan() {
  // The argument is the one Next passes as keepY. It is false here, so this route does not ask for
  // a y typed in Text4 to be kept. The flags in run are tested one by one below, so stages
  // finished before a stop still reach the screen.
  const DesignInfiltrationRun run = calc::Ssintoryokeisan(false);
  if (run.k1) {
    if (InfilFacilityShape == 1) {
      Put(Text17, InfilTrenchWidth, kLengthMask);
      ShowK1(false);
    } else {
      ShowK1(true);
    }
  }
  if (run.k2Typed) {
    ShowTypedK2();
  } else if (run.k2 || run.stop == InfilStop::SeepageArea) {
    // Reached when K2 came from the clogging inputs, or when the run stopped at the seepage area.
    // Neither case has a typed K2 in force, so its box is emptied.
    Text18.SetText("");
    // SetText bypasses Put, so the empty text is recorded by hand; without this Edited would take
    // the cleared box for a user's change.
    shown_[&Text18] = "";
    if (run.yComputed) ShowComputedY();
  }
  if (run.qd) ShowQD();
  if (run.stop != InfilStop::None) {
    if (loadingCalc_) {
      // Only the pointer is kept, so the message text must stay valid until Form_Activate shows
      // it.
      loadMessage_ = InfilStopMessage(run.stop);
      loadBeep_ = InfilStopBeeps(run.stop);
    } else {
      // a refused calculation leaves no earlier QD on the screen or for the menu's summary
      InfilDesignQ = InfilDesignQLh = 0;
      Label33.SetCaption("");
      Label34.SetCaption("");
      ui::RefuseInput(InfilStopMessage(run.stop), InfilStopBeeps(run.stop));
    }
  }
  // True means that QD itself was computed; a completed K1 or K2 alone does not count.
  return run.qd;
}

// Recomputes the clogging part only and leaves the QD labels as they are. On a stop the X, y and
// K2 labels also keep their text, and Text18 is emptied unless a typed K2 is in force.
void SsintoryoForm::Ssintoryokei2() {
  switch (calc::Ssintoryokei2()) {
    case CloggingRecompute::Typed:
      ShowTypedK2();
      break;
    case CloggingRecompute::Computed:
      Text18.SetText("");
      shown_[&Text18] = "";
      ShowComputedY();
      break;
    case CloggingRecompute::Stopped:
      if (InfilK2Entered <= 0) {
        Text18.SetText("");
        shown_[&Text18] = "";
      }
      break;
  }
}

// ---- options ----

void SsintoryoForm::CylinderK1Steps(bool compute) {
  // A value of 1 means infiltration through the side, which brings λ into the formula caption; any
  // other value leaves it out.
  const bool side = InfilSideInfiltration == 1;
  Label7.SetCaption(vb::String(side ? "K1=(30/D･λ)" : "K1=(30/D)") + InfilK1FormulaSuffix + "=");
  Put(Text2, InfilCylinderDiameter, kLengthMask);
  if (side) {
    // A λ of 0 means not set and becomes 4 before K1 is computed below. Any other λ is kept, and
    // without side infiltration the variable is not touched.
    if (InfilLateralFactor == 0) InfilLateralFactor = 4;
    Put(Text3, InfilLateralFactor, kLengthMask);
  }
  // Without compute, the caption and the input boxes are refreshed but the K1 labels keep their
  // former values until the next calculation.
  if (!compute) return;
  if (!UpdateCylinderK1()) ui::RefuseInput(kInfilOverflowMessage, true);
  ShowK1(true);
}

// The trench's width shown; the cylinder's values are cleared.
void SsintoryoForm::ShowTrenchWidth() {
  // Zero marks a choice as not made. When the user returns to the cylinder, side infiltration
  // therefore starts at 1, near-trench at 2 and λ at 4, while the diameter starts from 0 and has
  // to be entered again.
  InfilSideInfiltration = InfilNearTrench = 0;
  InfilCylinderDiameter = InfilLateralFactor = 0;
  Put(Text17, InfilTrenchWidth, kLengthMask);
}

// The cylinder's side-infiltration and near-trench choices (the trench unset: not near), then its
// K1 steps.
void SsintoryoForm::ShowCylinderChoices(bool compute) {
  if (InfilSideInfiltration == 1) Option7.SetValue(true);
  if (InfilSideInfiltration == 2) Option8.SetValue(true);
  // The default is set before the buttons are marked, so one of the pair gets selected.
  // SetNearTrenchFactor then runs ahead of the K1 steps, because a computed K1 has to use the
  // factor of the current choice.
  if (InfilNearTrench == 0) InfilNearTrench = 2;
  if (InfilNearTrench == 1) Option9.SetValue(true);
  if (InfilNearTrench == 2) Option10.SetValue(true);
  SetNearTrenchFactor();
  CylinderK1Steps(compute);
}

void SsintoryoForm::WireOptions() {
  // The shape is stored first because ShowK1Controls reads it to decide which group of controls is
  // visible. Resetting CalcExecuted at the end makes Next recompute QD for the new shape.
  Option3.Click = [this] {
    InfilFacilityShape = 1;
    ShowK1Controls();
    ShowTrenchWidth();
    if (!UpdateTrenchK1()) ui::RefuseInput(kInfilOverflowMessage, true);
    ShowK1(false);
    CalcExecuted = 0;
  };
  Option4.Click = [this] {
    InfilFacilityShape = 2;
    // Mirrors ShowTrenchWidth: choosing one shape clears the size of the other. The side choice
    // gets its default before ShowK1Controls, which shows λ only when that choice is 1.
    InfilTrenchWidth = 0;
    if (InfilSideInfiltration == 0) InfilSideInfiltration = 1;
    ShowK1Controls();
    ShowCylinderChoices(true);
    CalcExecuted = 0;
  };
  auto side = [this](Integer value) {
    InfilSideInfiltration = value;
    Label9.SetVisible(value == 1);
    Text3.SetVisible(value == 1);
    CylinderK1Steps(true);
    CalcExecuted = 0;
  };
  // The handlers copy the lambda because side is a local variable and they outlive this method.
  Option7.Click = [side] { side(1); };
  Option8.Click = [side] { side(2); };
  // The near-trench factor enters K1 at its next computation; the result shown is stale now.
  auto near = [this](Integer value) {
    InfilNearTrench = value;
    SetNearTrenchFactor();
    CylinderK1Steps(false);
    CalcExecuted = 0;
  };
  Option9.Click = [near] { near(1); };
  Option10.Click = [near] { near(2); };
  // Focus moves on MouseUp and not on Click, so a mouse choice leads to the next entry while a
  // choice made with the keyboard leaves the focus where it is.
  Option3.MouseUp = [this](Integer, Integer, Single, Single) { Text17.SetFocus(); };
  Option4.MouseUp = [this](Integer, Integer, Single, Single) {
    (InfilSideInfiltration == 1 ? Option7 : Option8).SetFocus();
  };
  auto toNear = [this](Integer, Integer, Single, Single) { (InfilNearTrench == 1 ? Option9 : Option10).SetFocus(); };
  Option7.MouseUp = toNear;
  Option8.MouseUp = toNear;
  Option9.MouseUp = [this](Integer, Integer, Single, Single) { Text2.SetFocus(); };
  Option10.MouseUp = [this](Integer, Integer, Single, Single) { Text2.SetFocus(); };

  WirePrintChoice(*this, Command21, [this] { PrintCaptions(); });
  Combo1.GotFocus = [] { ComboHasFocus = 1; };
}

// Sets the forward button's caption to match what Next will do, and the menu button's visibility.
// PrintRequested is 2 when printing is off; ToolCallerCode 7 is the call from the pond's chain.
void SsintoryoForm::PrintCaptions() {
  const bool facility = ToolCallerCode == 7;
  if (PrintRequested == 2) {
    // The last condition means this branch can hide the menu button but not bring it back. With
    // printing off and CalcContext 9, for example, the button is hidden and the forward button
    // reads 次画面.
    Command4.SetVisible(!(facility || CalcContext == 9) && Command4.Visible());
    Command21.SetCaption(facility ? "戻る" : CalcContext == 9 ? "次画面" : "実行");
    return;
  }
  if (PrintPreviewMaximized == 1) {
    Command4.SetVisible(!facility);
    Command21.SetCaption("印刷");
  } else {
    Command4.SetVisible(false);
    Command21.SetCaption(facility ? "戻る" : "ﾒﾆｭｰ");
  }
}

// Test type 1 offers the choice of shape; any other type hides all K1 inputs and shows the note
// that K1 is 1. Trench and cylinder controls exclude each other, and any shape other than 1 is
// laid out as a cylinder.
void SsintoryoForm::ShowK1Controls() {
  vb::Control* trench[] = {&Frame8, &Label45, &Text17};
  vb::Control* cylinder[] = {&Label5, &Label6, &Option7, &Option8, &Frame5, &Option9, &Option10, &Frame6,
                             &Label7, &Label46, &Label8, &Text2};
  vb::Control* shape[] = {&Label3, &Frame2, &Option3, &Option4};
  if (InfilTestType != 1) {
    Label40.SetVisible(true);
    for (vb::Control* c : shape) c->SetVisible(false);
    for (vb::Control* c : trench) c->SetVisible(false);
    for (vb::Control* c : cylinder) c->SetVisible(false);
    Label51.SetVisible(false);
    Label9.SetVisible(false);
    Text3.SetVisible(false);
    return;
  }
  Label40.SetVisible(false);
  for (vb::Control* c : shape) c->SetVisible(true);
  const bool isTrench = InfilFacilityShape == 1;
  for (vb::Control* c : trench) c->SetVisible(isTrench);
  for (vb::Control* c : cylinder) c->SetVisible(!isTrench);
  // λ needs both conditions, so it is kept out of the cylinder group, whose members depend on the
  // shape alone.
  Label9.SetVisible(!isTrench && InfilSideInfiltration == 1);
  Text3.SetVisible(!isTrench && InfilSideInfiltration == 1);
}

// ---- loading and navigation ----

void SsintoryoForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  // The cube stands in the text: a raised digit of its own lands on the letters in other fonts.
  Label15.SetCaption("年間平均浮遊物濃度So(kg/m³)=");
  Label38.SetCaption("(m³/s)");
  Label60.SetVisible(false);
  Label56.SetVisible(false);
  // The limits count characters, including the decimal point: 5 in Text18 has room for 12.34.
  const std::pair<vb::TextBox*, Integer> widths[] = {
      {&Text17, 10}, {&Text2, 10}, {&Text3, 10}, {&Text5, 7},  {&Text6, 8},  {&Text7, 5},  {&Text8, 8},
      {&Text9, 9},   {&Text10, 3}, {&Text4, 7},  {&Text18, 5}, {&Text11, 7}, {&Text12, 7}, {&Text13, 7},
      {&Text14, 7},  {&Text15, 7}, {&Text16, 7}, {&Text1, 5},  {&Text19, 5}};
  for (const auto& [box, n] : widths) box->SetMaxLength(n);
  Frame13.SetVisible(false);
  print::LoadInfiltrationPrintSettingsPanel(Option1, Option2, Combo1, Combo2);
  Command1.SetVisible(false);
  ShowInfiltrationChainTitle(*this, Command4, WindowCaption, "設計浸透量の計算");
  // Zero means not entered for the shape and the factors below, so a stored 0 is replaced by its
  // default at each load. This comes before the controls are shown, since they are chosen by the
  // shape.
  if (InfilFacilityShape == 0) InfilFacilityShape = 2;
  if (InfilK3 == 0) InfilK3 = 0.9f;
  if (InfilK4 == 0) InfilK4 = 0.95f;
  if (InfilK5 == 0) InfilK5 = 1.3f;
  if (InfilSafetyFactor == 0) InfilSafetyFactor = 1.0f;
  if (InfilTestType == 2) InfilK1 = 1;
  const char* section = InfilA15Mode == 2 ? "１" : "２";
  Label29.SetCaption(FormatNumberPadded(InfilA15, "##0.000"));
  const bool cylinderTest = InfilTestType == 1;
  Label1[1].SetCaption(InfiltrationTestName(cylinderTest));
  Label2.SetCaption(vb::String(section) + (cylinderTest ? "．円筒型施設による設計浸透量ＱD(ι/hr)の計算"
                                                        : "．実物大モデによる設計浸透量ＱD(ι/hr)の計算"));
  CalcExecuted = 0;
  ShowK1Controls();
  if (cylinderTest) {
    if (InfilFacilityShape == 1) Option3.SetValue(true);
    if (InfilFacilityShape == 2) Option4.SetValue(true);
    if (InfilFacilityShape == 1) {
      ShowTrenchWidth();
    } else {
      InfilTrenchWidth = 0;
      if (InfilSideInfiltration == 0) InfilSideInfiltration = 1;
      // K1 is not computed at this point, because the full calculation further down does it once
      // all inputs are in place.
      ShowCylinderChoices(false);
    }
  }
  if (InfilK2Entered > 0) {
    InfilK2 = InfilK2Entered;
    // The typed K2 makes the clogging inputs irrelevant, so they are cleared before
    // ShowCloggingFields below copies them into the boxes.
    ClearCloggingInputs();
    Put(Text18, InfilK2Entered, "0.00");
    Label47.SetCaption("");
    Label48.SetCaption("");
    Label49.SetCaption(FormatNumberPadded(InfilK2, "###0.00"));
  } else {
    Text18.SetText("");
    shown_[&Text18] = "";
  }
  ShowCloggingFields();
  Put(Text11, InfilK3, "##0.000");
  Put(Text12, InfilK4, "##0.000");
  Put(Text13, InfilK5, "##0.000");
  Put(Text14, InfilSafetyFactor, "##0.000");
  Put(Text15, InfilDesignDepth, "##0.000");
  Put(Text16, InfilBottomArea, "##0.000");
  // While this flag is set, a refusal is stored instead of shown, and the QD labels and variables
  // are not blanked.
  loadingCalc_ = true;
  Ssintoryokeisan();
  loadingCalc_ = false;
  if (PrintRequested == 0) PrintRequested = 1;
  (PrintRequested == 1 ? Option1 : Option2).SetValue(true);
  // Has to follow the PrintRequested default just above, since the captions depend on it.
  PrintCaptions();
  print::LoadPrintSettingsPanel(panel_);
  std::vector<vb::Control*> order;
  // The K1 controls join the tab order only for test type 1, as they are hidden otherwise. They
  // then take 0 to 8 and Text5 gets 9; without them Text5 starts at 0.
  if (cylinderTest) order = {&Text17, &Text2, &Text3, &Option3, &Option4, &Option7, &Option8, &Option9, &Option10};
  for (vb::Control* c : std::initializer_list<vb::Control*>{
           &Text5,  &Text6,   &Text7,   &Text8,   &Text9,   &Text10,  &Text4,   &Text11,  &Text12,
           &Text13, &Text14,  &Text15,  &Text16,  &Option1, &Option2, &Combo1,  &Combo2,  &Option5,
           &Option6, &Text1,  &Text19,  &Option11, &Option12, &Option13, &Option14, &Command21, &Command20,
           &Command4, &Command1})
    order.push_back(c);
  for (size_t i = 0; i < order.size(); ++i) order[i]->SetTabIndex(static_cast<Integer>(i));
  // Even a calculation completed during loading does not count as executed, so Next computes again
  // unless the calculate button has succeeded first.
  CalcExecuted = 0;
}

// The height is set before centring so that the position follows the final size. Activation can
// happen repeatedly; the exchange empties loadMessage_, so a stored refusal appears once.
void SsintoryoForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  if (const char* message = std::exchange(loadMessage_, nullptr)) ui::RefuseInput(message, loadBeep_);
}

void SsintoryoForm::Next() {
  // A result leaves only when it follows the values shown: stale inputs are computed first and a
  // refused calculation keeps the screen.
  if (CalcExecuted == 0) {
    // Compares the y in Text4 with the computed y of the previous run, so it is taken before the
    // new run can change either.
    const bool keepY = TypedYInForce();
    const DesignInfiltrationRun run = calc::Ssintoryokeisan(keepY);
    if (run.stop != InfilStop::None) {
      ui::RefuseInput(InfilStopMessage(run.stop), InfilStopBeeps(run.stop));
      return;
    }
    // K1 has visible labels only for test type 1, so other types skip this step.
    if (InfilTestType == 1) ShowK1(InfilFacilityShape != 1);
    if (run.yComputed) ShowComputedY();
    ShowQD();
    Refresh();
  }
  // Cleared on the way out, so a later pass through Next recomputes and does not rely on this
  // result.
  CalcExecuted = 0;
  PrintPageNumbers = 1;
  PrintSectionNumber = 0;
  if (ToolCallerCode == 7) {
    // The choice is read before Unload, so nothing that happens on closing can alter which screen
    // follows.
    const bool print = PrintRequested == 1;
    Unload();
    if (print) {
      // The preview runs under group 7, so the caller's group is saved first and put back
      // afterwards. The restoring lines depend on the preview call returning only when the preview
      // is finished.
      SavedCalcGroupKind = CalcGroupKind;
      SavedCalcGroupSubKind = CalcGroupSubKind;
      CalcGroupKind = 7;
      CalcGroupSubKind = 0;
      ShowInfiltrationChainScreen("KPrinter");
      // However the preview closed, the pond's chain goes on under its own group.
      CalcGroupKind = SavedCalcGroupKind;
      CalcGroupSubKind = SavedCalcGroupSubKind;
    }
    ShowInfiltrationChainScreen(GuidelineInfiltration == 1 ? "horyusisetu" : "horyusisetuSinto");
    return;
  }
  LeavingByButton = 0;
  if (CalcContext == 9) SkipResultPreview = 1;
  // Both conditions are needed for the preview, and they are read before the form closes. Without
  // a preview the chain goes straight to fileout; with one, fileout follows it.
  const bool preview = PrintRequested == 1 && PrintPreviewMaximized == 1;
  Unload();
  if (preview) ShowInfiltrationChainScreen("KPrinter");
  ShowInfiltrationChainScreen("fileout");
}

// Goes back to the screen that a15 came from: mode 1 returns to the field test's grid, any other
// mode to Ssintoshurui.
void SsintoryoForm::Previous() { LeaveInfiltrationChain(*this, -1, InfilA15Mode == 1 ? "Ssintokeisu" : "Ssintoshurui"); }

void SsintoryoForm::Menu() { LeaveInfiltrationChainToMenu(*this); }

}  // namespace tools
