/*
 * Sizes an orifice inlet, rectangular or circular, from the high water level, sill height,
 * allowable outflow and flow coefficient. Fields and options write straight into shared model
 * values and set CalcExecuted to 0 when something changes; Oorfiskeisan then computes, shows the
 * section and keeps a snapshot of the accepted state. Both exits first bring the result up to date
 * and, after a refusal, go back to that snapshot, so refused inputs do not travel on to other
 * screens. FacilityMode decides whether leaving returns to a facility screen or just unloads the
 * form.
 */
#include "tools/oorfis.h"

#include <cmath>
#include <functional>
#include <initializer_list>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_option_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "calc/inlet_orifice_section.h"
#include "tools/print_panel_layout.h"
#include "ui/pond/input_screen_parts.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::GeneralNumberText;
using calc::OrificeInputsComplete;
using calc::OrificeSectionRun;
using calc::OrificeStop;
using calc::kOrificeC1Message;
using calc::kOrificeRatioHeightMessage;
using calc::kOrificeRatioWidthMessage;

namespace {

constexpr const char* kLevelMask = "###0.000";
constexpr const char* kRatioMask = "0.00";
constexpr const char* kResultMask = "##0.000";
constexpr const char* kSillMessage = "0≦HL＜HHLかつHL＜10000の数値を入力のこと";

// The ratio must be positive and at most four characters long as a plain number, the same limit
// Form_Load sets on the two boxes: 1.25 is accepted, 1.255 is refused.
bool RatioAccepted(double v) { return v > 0 && vb::Len(GeneralNumberText(v)) <= 4; }

}  // namespace

// Describes one entry box for WireField. Enter and leaving the box may have different rules,
// messages and beeps. The handlers keep copies of this struct, so box and value must point to
// things that outlive WireFields: here form members and model values.
struct OorfisForm::Field {
  vb::TextBox* box = nullptr;
  const char* mask = kLevelMask;
  vb::Double* value = nullptr;
  std::function<bool(double)> enterRule;
  const char* enterMessage = "";
  bool enterBeep = true;
  std::function<bool(double)> leaveRule;  // absent: leaving checks nothing
  const char* leaveMessage = "";
  // A function, not a fixed pointer, so that the target can depend on the state at the moment
  // Enter is pressed.
  std::function<vb::Control*()> next;
  bool calculateOnLeave = false;
};

OorfisForm::OorfisForm()
    : UsualNamesPrintPanelForm("Oorfis", {.printFrame = "Frame2", .printOn = "Option3", .printOff = "Option4",
                                          .pageNumbers = "Label24", .paper = "Label20"}) {
  SetUpToolScreen(*this, "呑口（オリフィス）断面計算", 11520, 9240, Label1, 4800, 380)
      .SetCaption("呑口（オリフィス）断面計算");
  Label18.SetCaption("厳密解法等でおおよその呑口断面を決めるための計算");
  Label18.SetBackColor(vb::RGB(128, 255, 255));
  Label18.Move(240, 600, 5400, 300);

  // Inputs.
  Label7.SetCaption("  調節池の計画高水位（ＨＷＬ）    HHL(m)=");
  Label8.SetCaption("  呑口（オリフィス）の敷高             HL(m)=");
  Label10.SetCaption("流量係数 C1(ﾍﾞﾙﾏｳｽ0.85～0.90､無0.60)=");
  // Row i stands 420 below the one before, so the fourth label is at 1140 + 420 * 3 = 2400. Label9
  // gets its caption in Form_Load, together with its raised digit.
  vb::Label* names[4] = {&Label7, &Label8, &Label9, &Label10};
  vb::TextBox* boxes[4] = {&Text1, &Text2, &Text3, &Text4};
  for (int i = 0; i < 4; ++i) {
    names[i]->Move(120, 1140 + 420 * i, 4080, 300);
    boxes[i]->Move(4260, 1100 + 420 * i, 1140, 330);
  }
  Frame1.SetCaption("呑口断面形状");
  Frame1.Move(240, 2880, 2760, 660);
  Option1.SetCaption("長方形");
  Option1.Move(120, 280, 1200, 300);
  Option2.SetCaption("　円");
  Option2.Move(1440, 280, 1200, 300);
  Label12.SetCaption("縦横の比率 　縦：横");
  Label12.Move(240, 3780, 2100, 300);
  Text5.Move(2400, 3740, 660, 330);
  Label6.SetCaption("：");
  Label6.SetAlignment(vb::vbCenter);
  Label6.Move(3060, 3780, 300, 300);
  Text6.Move(3360, 3740, 660, 330);
  Command2.SetCaption("計算実行");
  Command2.Move(4260, 3060, 1140, 480);

  // The formula and its legend.
  Label29.SetCaption("Ao  =");
  Label29.Move(6000, 1260, 660, 300);
  Label27.SetCaption("Qc");
  Label27.SetAlignment(vb::vbCenter);
  Label27.Move(6660, 1020, 2400, 260);
  Line1.SetPoints(6660, 1340, 9060, 1340);  // the fraction bar
  Label26.SetCaption("C1");
  Label26.Move(6720, 1420, 360, 260);
  Line2.SetPoints(7080, 1560, 7200, 1680);  // the root sign
  Line3.SetPoints(7200, 1680, 7320, 1400);
  Line4.SetPoints(7320, 1400, 9000, 1400);
  Label28.SetCaption("(2･g･HO)");
  Label28.Move(7380, 1420, 1560, 260);
  // Entries 2 and 7 are blank because Form_Load writes those two lines and sets raised digits into
  // them.
  const char* legend[8] = {" Ao:呑口断面積(㎡)", "HO = HHL-HL",     "",
                           " HO:湛水深(m)",     "HHL:池の計画高水位(m)", " HL:呑口の敷高(m)",
                           " C1:流量係数",       ""};
  for (int i = 0; i <= 7; ++i) {
    Label2.Load(i, *this);
    Label2[i].SetCaption(legend[i]);
    // member 1 stands beside the formula, the others in a column below it
    const int row = i == 0 ? 0 : i - 1;
    Label2[i].Move(6000, 1860 + 270 * row, 3300, 260);
  }
  // Undoes the loop's placing of member 1, which shares row 0 with member 0, so it has to follow
  // the loop.
  Label2[1].Move(9360, 1260, 1800, 260);

  // The sketch: the pond's side and bottom, the water surface, the sill and the opening.
  Line10.SetPoints(6240, 4200, 6240, 6600);
  Line11.SetPoints(6240, 6600, 9600, 6600);
  Line12.SetPoints(9600, 6600, 9600, 4200);
  Line13.SetPoints(6240, 4560, 9600, 4560);  // HWL
  Line13.SetBorderStyle(vb::vbBSDash);
  Line14.SetPoints(9600, 6300, 11040, 6300);  // HL
  Line14.SetBorderStyle(vb::vbBSDot);
  Line15.SetPoints(9720, 4560, 9720, 6300);  // HO
  Shape2.Move(9480, 5700, 240, 600);
  Shape2.SetFillStyle(vb::vbFSSolid);
  Shape2.SetFillColor(vb::RGB(0, 128, 255));
  Shape3.SetShape(vb::vbShapeCircle);
  Shape3.Move(9420, 5880, 360, 420);
  Shape3.SetFillStyle(vb::vbFSSolid);
  Shape3.SetFillColor(vb::RGB(0, 128, 255));
  Line42.SetPoints(9600, 5880, 9600, 6300);
  Label14.SetCaption("HWL");
  Label14.Move(6360, 4260, 600, 260);
  Label11.SetCaption("HHL");
  Label11.Move(9840, 4320, 600, 260);
  Label13.SetCaption("HL");
  Label13.Move(10380, 6360, 500, 260);
  Label15.SetCaption("呑口");
  Label15.Move(9840, 5760, 600, 260);
  Label16.SetCaption("Ao");
  Label16.Move(9000, 5880, 420, 260);
  Label17.SetCaption("HL");
  Label17.Move(6360, 6300, 500, 260);

  // Results.
  Label22.SetCaption("計算結果");
  Label22.Move(240, 4320, 1200, 300);
  Label23.SetCaption("断面積(㎡)");
  Label23.Move(480, 4740, 1200, 300);
  // Index 0 is the area, 1 the width and 2 the height or, for a circle, the diameter.
  for (int i = 0; i <= 2; ++i) {
    Label19.Load(i, *this);
    Label19[i].SetBorderStyle(1);
    Label19[i].SetAlignment(vb::vbRightJustify);
  }
  Label19[0].Move(1800, 4700, 1140, 330);
  Label5.SetCaption("断  面");
  Label5.Move(480, 5160, 900, 300);
  Label4.Move(1380, 5160, 840, 300);
  Label19[2].Move(2220, 5120, 1140, 330);
  Label3.SetCaption("横(m)");
  Label3.Move(3540, 5160, 720, 300);
  Label19[1].Move(4260, 5120, 1140, 330);

  // Print panel: its option rows without a border, its preview group without a tip.
  Label21.Load(0, *this);
  for (vb::Frame* row : {&printFrame, &pageFrame, &paperFrame}) row->SetBorderStyle(0);
  PrintPanelPlaces at{{240, 5880}, {1920, 5820}, {240, 6300}, {240, 7200}, {1920, 7140},
                      {3900, 7080}, {5000, 7080}, {240, 8040}, {1920, 7980}, {3900, 7860}};
  at.previewTip = "";
  PlacePrintPanel(*this, Label21[0], at);

  Command21.SetStyle(vb::vbButtonGraphical);
  Command21.Move(8400, 8400, 1440, 600);
  Command20.Move(9960, 8400, 1440, 600);

  panel_ = print::AttachPrintSettingsPanel(*this);
  WireFields();
  WireOptions();
  Command2.Click = [this] { Oorfiskeisan(); };
  Command20.Click = [this] { LeaveWithoutSaving(); };
  Command21.Click = [this] { SaveAndLeave(); };
}

// Caller code 4 means the screen was opened for a facility. Both exits clear the code when no
// current result exists, so this answer can change while they run.
bool OorfisForm::FacilityMode() const { return ToolCallerCode == 4; }

void OorfisForm::Put(vb::TextBox& box, double value, const char* mask) { print::ShowFieldValue(box, value, mask); }

// ---- entry fields ----

void OorfisForm::WireField(const Field& f) {
  // The handlers capture f by value and the box by reference. Enter and leaving share the two
  // helpers below: entry builds the rules for typed text, and take decides whether there is typed
  // text to process at all.
  vb::TextBox& box = *f.box;
  // The entry of an edited text by Enter or by leaving (the enter rule where leaving has none); a
  // change marks the result shown as stale.
  auto entry = [f](bool enter) {
    print::NumberEntry e;
    e.room.mask = f.mask;
    e.stored = [f] { return *f.value; };
    e.store = [f](double v) {
      // Typing the same number again leaves the result current; only a different value marks it
      // stale.
      if (v != *f.value) CalcExecuted = 0;
      *f.value = v;
    };
    const auto rule = enter || !f.leaveRule ? f.enterRule : f.leaveRule;
    const char* message = enter || !f.leaveRule ? f.enterMessage : f.leaveMessage;
    // An empty string stands for acceptance, any other text is the refusal message. A field with
    // no rule accepts every number.
    e.rule = [rule, message](double v) { return !rule || rule(v) ? vb::String() : vb::String(message); };
    e.beep = enter || !f.leaveRule ? f.enterBeep : true;
    return e;
  };
  // A field left as it was shown keeps its value (the mask may have rounded it); its rule is
  // judged on the value all the same.
  auto take = [this, f, &box, entry](bool enter) {
    // Only edited text is parsed. A stored 10.0004 shows as 10.000, and parsing that untouched
    // text would cut the value to 10.
    if (box.Edited()) return print::EnterNumber(box, entry(enter));
    const auto rule = enter ? f.enterRule : f.leaveRule;
    if (!rule || rule(*f.value)) return true;
    ui::RefuseInput(enter ? f.enterMessage : f.leaveMessage, enter ? f.enterBeep : true);
    return false;
  };
  box.GotFocus = [this, f, &box] {
    Put(box, *f.value, f.mask);
    // The text is written before it is selected, since the selection length comes from the new
    // text; typing then replaces the whole entry.
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
  };
  box.KeyPress = [](Integer& k) {
    // Swallowing Return here prevents the beep a single-line text box gives for it.
    if (k == vb::vbKeyReturn) k = 0;
  };
  box.KeyDown = [f, &box, take](Integer& key, Integer) {
    // A refused entry stops here, so the focus stays in the box. After an accepted one the focus
    // moves on, which raises LostFocus and applies the leave rule as well.
    if (key != vb::vbKeyReturn || !take(true)) return;
    box.SetAlignment(vb::vbRightJustify);
    key = 0;
    if (f.next)
      if (vb::Control* next = f.next()) next->SetFocus();
  };
  box.LostFocus = [this, f, &box, take] {
    const bool ok = take(false);
    // Shows the stored value again whatever the outcome, so text that was refused does not remain
    // in the box.
    Put(box, *f.value, f.mask);
    if (ok && f.leaveRule && f.calculateOnLeave) Oorfiskeisan();
  };
}

void OorfisForm::WireFields() {
  Field hhl;
  hhl.box = &Text1;
  hhl.value = &OrificeHwl;
  // In facility mode Enter accepts any level. There is no leave rule, so leaving an untouched box
  // checks nothing, while edited text is still judged by this rule.
  hhl.enterRule = [this](double v) { return FacilityMode() || (v > 0 && v < 10000); };
  hhl.enterMessage = "0＜HHL＜10000の数値を入力のこと";
  hhl.enterBeep = false;
  hhl.next = [this] { return &Text2; };
  WireField(hhl);

  Field hl;
  hl.box = &Text2;
  hl.value = &OrificeSillHeight;
  // OrificeHwl is read when the rule runs, not when it is wired. With HHL = 12.5 a sill of 12.499
  // is accepted and 12.5 is refused. Zero is allowed.
  hl.enterRule = hl.leaveRule = [](double v) { return v >= 0 && v < OrificeHwl && v < 10000; };
  hl.enterMessage = hl.leaveMessage = kSillMessage;
  hl.next = [this] { return &Text3; };
  WireField(hl);

  Field qc;
  qc.box = &Text3;
  qc.value = &OrificeAllowableQ;
  qc.enterRule = qc.leaveRule = [](double v) { return v > 0 && v < 10000; };
  qc.enterMessage = qc.leaveMessage = "0＜Qc＜10000の数値を入力のこと";
  qc.next = [this] { return &Text4; };
  WireField(qc);

  Field c1;
  c1.box = &Text4;
  c1.value = &OrificeC1;
  // Enter asks for a coefficient below 1; leaving the box asks only for a positive value below
  // 10000.
  c1.enterRule = [](double v) { return v > 0 && v < 1; };
  c1.enterMessage = "0＜C1＜1の数値を入力のこと";
  c1.leaveRule = [](double v) { return v > 0 && v < 10000; };
  c1.leaveMessage = kOrificeC1Message;
  // Enter goes to the option already selected, so passing through the fields does not change the
  // shape.
  c1.next = [this]() -> vb::Control* { return OrificeShape == 1 ? &Option1 : &Option2; };
  WireField(c1);

  Field alpha;
  alpha.box = &Text5;
  alpha.mask = kRatioMask;
  alpha.value = &OrificeRatioHeight;
  alpha.enterRule = alpha.leaveRule = RatioAccepted;
  alpha.enterMessage = alpha.leaveMessage = kOrificeRatioHeightMessage;
  alpha.next = [this] { return &Text6; };
  WireField(alpha);

  // The copy takes over the mask and both rules. This is the only field that calculates on
  // leaving, and it does so only when the leave rule passes.
  Field beta = alpha;
  beta.box = &Text6;
  beta.value = &OrificeRatioWidth;
  beta.enterMessage = beta.leaveMessage = kOrificeRatioWidthMessage;
  beta.next = [this] { return &Command2; };
  beta.calculateOnLeave = true;
  WireField(beta);
}

// ---- options ----

void OorfisForm::WireOptions() {
  Option1.Click = [this] {
    // Compared before the assignment, so clicking the shape already chosen does not mark the
    // result stale.
    if (OrificeShape != 1) CalcExecuted = 0;
    OrificeShape = 1;
    // A rectangle cannot be sized with a zero side ratio, so a missing one becomes 1 : 1. The
    // circle needs no ratio and its handler leaves both values alone.
    if (OrificeRatioHeight == 0 || OrificeRatioWidth == 0) {
      OrificeRatioHeight = OrificeRatioWidth = 1;
      CalcExecuted = 0;
    }
    ShowShapeLayout();
  };
  Option2.Click = [this] {
    if (OrificeShape != 2) CalcExecuted = 0;
    OrificeShape = 2;
    ShowShapeLayout();
  };
  Option1.MouseUp = [this](Integer, Integer, Single, Single) { Text5.SetFocus(); };
  // The ratio boxes are hidden for a circle, so the focus goes directly to the calculation button.
  Option2.MouseUp = [this](Integer, Integer, Single, Single) { Command2.SetFocus(); };

  WirePrintChoice(*this, Command21, [this] { LayOutButtons(); });
  Combo2.GotFocus = [this] { Combo2.SetText(PrinterFontName); };
}

// Any shape other than 1 gets the circle's layout. The width label and result belong to the
// rectangle alone, while the height result stays and is captioned as the diameter for a circle.
void OorfisForm::ShowShapeLayout() {
  const bool rectangle = OrificeShape == 1;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label12, &Text5, &Label6, &Text6, &Shape2, &Label3,
                                                            &Label19[1]})
    c->SetVisible(rectangle);
  Shape3.SetVisible(!rectangle);
  Line42.SetVisible(!rectangle);
  Label4.SetCaption(rectangle ? "縦(m)" : "直径(m)");
  if (rectangle) {
    Put(Text5, OrificeRatioHeight, kRatioMask);
    Put(Text6, OrificeRatioWidth, kRatioMask);
  }
}

// With PrintRequested 2 one way out is shown: Command20, which skips saving, in facility mode, and
// Command21 otherwise. In the other cases Command21 is visible, and Command20 joins it only when
// the preview setting is 1.
void OorfisForm::LayOutButtons() {
  const bool facility = FacilityMode();
  const vb::String back = facility ? "戻る" : "ﾒﾆｭｰ";
  if (PrintRequested == 2) {
    Command20.SetVisible(facility);
    Command20.SetCaption(back);
    Command21.SetVisible(!facility);
    Command21.SetCaption(back);
  } else if (PrintPreviewMaximized == 1) {
    Command20.SetVisible(true);
    Command20.SetCaption(back);
    Command21.SetVisible(true);
    // SaveAndLeave compares the button's caption with this exact text to tell printing from
    // leaving, so the two must change together.
    Command21.SetCaption("印刷");
  } else {
    Command20.SetVisible(false);
    Command21.SetVisible(true);
    Command21.SetCaption(back);
  }
}

// ---- the calculation ----

bool OorfisForm::Oorfiskeisan() {
  // The calc:: qualifier is needed: without it the method would call itself.
  const OrificeSectionRun run = calc::Oorfiskeisan();
  // Kept for WithdrawRefused and SaveAndLeave, which must tell incomplete inputs from refused
  // ones.
  lastStop_ = run.stop;
  if (run.stop == OrificeStop::None) {
    Label19[0].SetCaption(FormatNumberPadded(OrificeArea, kResultMask));
    Label19[2].SetCaption(FormatNumberPadded(OrificeHeight, kResultMask));
    if (OrificeShape == 1) Label19[1].SetCaption(FormatNumberPadded(OrificeWidth, kResultMask));
    // Runs only after success, so the snapshot holds inputs and results that belong together.
    KeepAccepted();
    return true;
  }
  // A refused or incomplete case has no section: none of an earlier case stays beside its inputs.
  for (int i = 0; i <= 2; ++i) Label19[i].SetCaption("");
  if (!run.message.empty()) ui::RefuseInput(run.message, true);
  return false;
}

// Computes only when CalcExecuted is 0, and answers from the flag as it stands afterwards, so a
// refused run gives false.
bool OorfisForm::ResultCurrent() {
  if (CalcExecuted == 0) {
    Oorfiskeisan();
    Refresh();
  }
  return CalcExecuted == 1;
}

void OorfisForm::KeepAccepted() {
  // The braces fill Accepted by position, so this list must follow the order of its members. The
  // inputs, both sets of results and the flag are kept together, which lets WithdrawRefused
  // restore them without calculating.
  accepted_ = {OrificeShape,     OrificeRatioHeight, OrificeRatioWidth,  OrificeAllowableQ,
               OrificeC1,        OrificeSillHeight,  OrificeHwl,         OrificeAreaFirstUnrounded,
               OrificeAreaFirst, OrificeHeightFirst, OrificeWidthFirst,  OrificeAreaUnrounded,
               OrificeArea,      OrificeHeight,      OrificeWidth,       CalcExecuted};
}

bool OorfisForm::WithdrawRefused() {
  // Incomplete inputs are no refusal: they are kept as typed, with nothing computed from them.
  if (CalcExecuted == 1 || lastStop_ == OrificeStop::None || lastStop_ == OrificeStop::Incomplete) return false;
  // Restores everything KeepAccepted stored. The flag comes back too and may be 0 if the snapshot
  // dates from loading, which is why callers look at CalcExecuted again. Resetting lastStop_ makes
  // a second call do nothing.
  const Accepted& a = accepted_;
  OrificeShape = a.shape;
  OrificeRatioHeight = a.ratioHeight;
  OrificeRatioWidth = a.ratioWidth;
  OrificeAllowableQ = a.allowableQ;
  OrificeC1 = a.c1;
  OrificeSillHeight = a.sill;
  OrificeHwl = a.hwl;
  OrificeAreaFirstUnrounded = a.areaFirstUnrounded;
  OrificeAreaFirst = a.areaFirst;
  OrificeHeightFirst = a.heightFirst;
  OrificeWidthFirst = a.widthFirst;
  OrificeAreaUnrounded = a.areaUnrounded;
  OrificeArea = a.area;
  OrificeHeight = a.height;
  OrificeWidth = a.width;
  CalcExecuted = a.executed;
  lastStop_ = OrificeStop::None;
  return true;
}

bool OorfisForm::Printable() const {
  // The ratios count only for a rectangle; a circle can be printed with both at zero. The limits
  // on Qc are those of its entry field.
  return PrintRequested != 2 && ((OrificeRatioHeight != 0 && OrificeRatioWidth != 0) || OrificeShape != 1) &&
         OrificeAllowableQ > 0 && OrificeAllowableQ < 10000;
}

// ---- loading and leaving ----

void OorfisForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  for (vb::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->SetMaxLength(8);
  Text5.SetMaxLength(4);
  Text6.SetMaxLength(4);
  Text7.SetMaxLength(5);
  Text8.SetMaxLength(5);
  Frame13.SetVisible(false);
  // Cleared at each load, so results left by an earlier visit do not pass for current ones.
  CalcExecuted = 0;
  // The record is read only when the inputs in memory are incomplete; otherwise what an earlier
  // visit entered would be overwritten.
  if (!OrificeInputsComplete()) {
    // A record that cannot be read as one leaves the inputs as they were.
    try {
      Single own = 0;
      ReadOrificeSection(own);
    } catch (const vb::RuntimeError&) {
    }
  }
  if (OrificeC1 == 0) OrificeC1 = 0.6;
  if (OrificeShape == 0) {
    OrificeShape = 1;
    OrificeRatioHeight = OrificeRatioWidth = 1;
  }
  if (FacilityMode()) {
    Command20.SetVisible(true);
    Command20.SetCaption("戻る");
    SetCaption(WindowCaption);
  } else {
    Command20.SetVisible(true);
    SetCaption("呑口（オリフィス）断面計算");
  }
  // The captions leave a gap after m or s for a small raised digit. Each PlaceRaised call repeats
  // the caption's text up to that gap to find its position, so both strings must be changed
  // together, spaces included.
  Label9.SetCaption("下流許容放流量                 Qc(m /s)=");
  Label2[2].SetCaption(" Qc:下流許容放流量(m /s)");
  Label2[7].SetCaption("　g:重力の加速度(m/s )");
  vb::PlaceRaised(Label60, "3", Label9, "下流許容放流量                 Qc(m");
  vb::PlaceRaised(Label56, "3", Label2[2], " Qc:下流許容放流量(m");
  vb::PlaceRaised(Label57, "2", Label2[7], "　g:重力の加速度(m/s");
  Put(Text1, OrificeHwl, kLevelMask);
  Put(Text2, OrificeSillHeight, kLevelMask);
  Put(Text3, OrificeAllowableQ, kLevelMask);
  Put(Text4, OrificeC1, kLevelMask);
  // Selecting an option runs its Click handler, which also arranges the layout. For any other
  // stored shape no option is selected and the layout is arranged directly.
  if (OrificeShape == 1) {
    Option1.SetValue(true);
  } else if (OrificeShape == 2) {
    Option2.SetValue(true);
  } else {
    ShowShapeLayout();
  }
  if (PrintRequested == 0) PrintRequested = 1;
  (PrintRequested == 1 ? Option3 : Option4).SetValue(true);
  LayOutButtons();
  print::LoadPrintSettingsPanel(panel_);
  const std::initializer_list<vb::Control*> order = {
      &Text1,   &Text2,   &Text3,  &Text4,  &Option1, &Option2,  &Text5,    &Text6,    &Option3,   &Option4,
      &Combo1,  &Combo2,  &Option5, &Option6, &Text7, &Text8,    &Option9,  &Option10, &Option11,  &Option12,
      &Command21, &Command20};
  Integer i = 0;
  for (vb::Control* c : order) c->SetTabIndex(i++);
  // The results of an earlier visit stay shown until the activation computes them again.
  Label19[0].SetCaption(FormatNumberPadded(OrificeArea, kResultMask));
  Label19[1].SetCaption(FormatNumberPadded(OrificeWidth, kResultMask));
  Label19[2].SetCaption(FormatNumberPadded(OrificeHeight, kResultMask));
  // Gives WithdrawRefused a state to return to even if no calculation is accepted during this
  // visit. The flag stored here is 0.
  KeepAccepted();
}

void OorfisForm::Form_Activate() {
  // The height is set before centring, because the position depends on it. The calculation runs on
  // each activation, whether or not CalcExecuted is already 1.
  SetHeight(9720);
  vb::CenterForm(*this);
  Oorfiskeisan();
}

void OorfisForm::ReturnToFacilityScreen() {
  ui::ShowScreen(GuidelineInfiltration == 1 ? "horyusisetu" : "horyusisetuSinto");
}

void OorfisForm::LeaveWithoutSaving() {
  if (FacilityMode()) {
    // The outlet screen shows the size only when it follows the inputs shown here.
    bool current = ResultCurrent();
    // After going back to the snapshot, its own flag decides whether the facility screen may use
    // the size.
    if (WithdrawRefused()) current = CalcExecuted == 1;
    if (DesignMode == 1) SkipNextRefresh = 1;
    Unload();
    // Cleared after the mode test above has been made; from here on FacilityMode would answer
    // false.
    if (!current) ToolCallerCode = 0;
    ReturnToFacilityScreen();
    return;
  }
  // The return values are not needed here. The calls matter for their effect: a refused case is
  // replaced by the last accepted one before the menu takes over.
  ResultCurrent();
  WithdrawRefused();
  SkipResultPreview = 0;
  LeavingByButton = -1;
  Unload();
}

void OorfisForm::SaveAndLeave() {
  bool current = ResultCurrent();
  // Read from the caption, because the same button prints or leaves depending on what
  // LayOutButtons last wrote. A refusal while printing keeps the screen open; while leaving, it
  // falls back to the snapshot.
  const bool leaving = Command21.Caption() != "印刷";
  if (!current && lastStop_ != OrificeStop::Incomplete) {
    // A refused calculation prints nothing and saves nothing of the refused inputs; the exits leave
    // with the inputs it last accepted, after its message said why.
    if (!leaving) return;
    WithdrawRefused();
    current = CalcExecuted == 1;
  }
  // A failed write is reported but does not hold the user back: printing or leaving goes on as
  // before.
  try {
    Single own = 0;
    WriteOrificeSection(own);
  } catch (const vb::RuntimeError&) {
    vb::Beep();
    vb::MsgBox("ファイルの登録ができません");
  }
  // Decided before the form is unloaded, and only for a current result with the preview setting at
  // 1.
  const bool print = current && Printable() && PrintPreviewMaximized == 1;
  if (FacilityMode()) {
    if (DesignMode == 1) SkipNextRefresh = 1;
    Unload();
    if (print) {
      // The preview runs under group 4, sub-kind 0, so the caller's pair is saved first and put
      // back once ShowScreen returns.
      SavedCalcGroupKind = CalcGroupKind;
      SavedCalcGroupSubKind = CalcGroupSubKind;
      CalcGroupKind = 4;
      CalcGroupSubKind = 0;
      ui::ShowScreen("KPrinter");
      // However the preview closed, the pond's chain goes on under its own group.
      CalcGroupKind = SavedCalcGroupKind;
      CalcGroupSubKind = SavedCalcGroupSubKind;
    }
    if (!current) ToolCallerCode = 0;
    ReturnToFacilityScreen();
    return;
  }
  if (print) {
    // Outside facility mode the form stays loaded behind the preview. The flag is 1 only for the
    // length of that call, and the method returns without unloading.
    SkipResultPreview = 1;
    ui::ShowScreen("KPrinter");
    SkipResultPreview = 0;
    return;
  }
  SkipResultPreview = 0;
  Unload();
}

}  // namespace tools
