/*
 * Sizes an overflow section and shows the outcome as a table, a set of labels and a curve. The
 * fields write straight into the shared Spillway* variables of the model, SizeOverflowSection
 * works on those, and Hbakikeisan copies the results to the screen. The twin passed to the
 * constructor supplies the name, titles, law and default coefficient, and hooks such as LoadTwin
 * and TwinResultLabels add what differs. Layout belongs to the constructor, event handlers to
 * Attach, and values to Form_Load. stale_ records that inputs changed since the last completed
 * sizing; both leaving buttons and Form_Unload test it, so results that no longer match the inputs
 * are not handed on.
 */
#include "tools/overflow_sizing_form.h"

#include <cmath>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/screen_diagrams.h"
#include "tools/print_panel_layout.h"
#include "ui/pond/input_screen_parts.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::AdoptedSection;
using calc::AdoptedSectionOf;
using calc::OverflowLaw;
using calc::SizeOverflowSection;
using calc::SpillwayInputMissing;
using calc::SpillwaySizing;
using calc::SpillwayStop;
using calc::SpillwayStopBeeps;
using calc::SpillwayStopMessage;

namespace {

constexpr const char* kLevelMask = "##0.000";
constexpr Single kRowLeft = 840, kRowTop = 3720;  // the heading "２．降雨強度式"

// The place of a field's reading: the number at the start of the text, 0 without one.

std::string BMask() { return FormulaBFormat.empty() ? std::string("####0.000") : std::string(FormulaBFormat); }

}  // namespace

// Only creates and places the controls. Text3, Text4 and Text5 get no position here, because
// theirs depends on the chosen intensity form and is set by ApplyIntensityLayout.
OverflowSizingForm::OverflowSizingForm(const Twin& twin)
    : PrintPanelForm(twin.name, {.printFrame = "Frame4", .printOn = "Option3", .printOff = "Option4",
                                 .printerFrame = "Frame5", .pageNumbers = "Label55", .pageFrame = "Frame6",
                                 .paper = "Label56", .paperFrame = "Frame11"}),
      twin_(twin) {
  SetCaption(twin.caption);
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(13200, 9300);
  Label3.SetCaption(twin.title);
  Label3.SetFontSize(12);
  Label3.Move(480, 120, 6000, 360);

  Frame1.SetCaption("降雨強度式の選択");
  Frame1.Move(600, 600, 9135, 735);
  Option30.SetCaption("一般基準r=");
  Option31.SetCaption("長野県基準r=");
  Option32.SetCaption("近畿地方整備局基準r=");
  // These arrays run in parallel, and their index is the code stored in SpillwayIntensityStandard:
  // 0 general, 1 Nagano, 2 Kinki. Reordering one means reordering them together, along with the
  // Click handlers in Attach.
  vb::OptionButton* kinds[3] = {&Option30, &Option31, &Option32};
  vb::Label* pictures[3] = {&Label70, &Label71, &Label72};
  const char* forms[3] = {"a/(ti^n/m+b)", "a/(ti+b)^n/m", "a/(√ti+b)^n/m"};
  const Single lefts[3] = {120, 2640, 5280}, widths[3] = {1250, 1450, 2250}, pictureWidths[3] = {1200, 1150, 1500};
  for (int i = 0; i < 3; ++i) {
    kinds[i]->Move(lefts[i], 240, widths[i], 330);
    pictures[i]->SetCaption(forms[i]);
    // The formula text starts 20 units after its button ends. For index 1 that is 2640 + 1450 + 20
    // = 4110.
    pictures[i]->Move(lefts[i] + widths[i] + 20, 270, pictureWidths[i], 300);
  }

  // The elements of a control array must be loaded before they are used. ApplyIntensityLayout
  // later reads the position of element 3 as the origin of the formula row.
  for (int i : {1, 3, 4}) Label2.Load(i, *this);
  Label2[1].SetCaption("１．流域諸元");
  Label2[1].Move(720, 1560, 1600, 300);
  Label4.SetCaption("流域面積 A=");
  Label4.Move(960, 1980, 1300, 300);
  Text1.Move(2280, 1940, 1100, 330);
  Label13.SetCaption("(ha)");
  Label13.Move(3420, 1980, 500, 300);
  Label6.SetCaption("流出係数 f=");
  Label6.Move(960, 2400, 1300, 300);
  Text6.Move(2280, 2360, 900, 330);
  Label7.SetCaption("洪水到達時間 T=");
  Label7.Move(960, 2820, 1500, 300);
  Text7.Move(2520, 2780, 600, 330);
  Label9.SetCaption("(分)");
  Label9.Move(3160, 2820, 500, 300);

  Frame3.SetCaption("年超過確率雨量");
  Frame3.Move(4200, 2700, 3900, 700);
  Label14.SetCaption("(確率年　1/");
  Label14.Move(120, 300, 1200, 300);
  Text15.Move(1320, 260, 700, 330);
  Label15.SetCaption(")×");
  Label15.Move(2060, 300, 360, 300);
  Text16.Move(2420, 260, 650, 330);
  Text16.SetToolTipText("倍数(何倍するか、例1.2)");
  Label16.SetCaption("(倍)");
  Label16.Move(3120, 300, 600, 300);

  Label2[3].SetCaption("２．降雨強度式");
  Label2[3].Move(kRowLeft, kRowTop, 1800, 300);
  Label24.SetCaption("r =");
  Label24.Move(kRowLeft + 120, kRowTop + 660, 450, 300);
  Label25.SetCaption(" a");
  Label25.Move(kRowLeft + 600, kRowTop + 420, 400, 260);
  Line12.SetPoints(kRowLeft + 560, kRowTop + 740, kRowLeft + 1600, kRowTop + 740);
  Label28.Move(kRowLeft + 560, kRowTop + 780, 1150, 280);
  Label26.SetCaption("n/m");
  Label26.SetFontSize(7);
  // Transparent, because this small exponent overlaps the top of the denominator in Label28 and
  // would otherwise blank part of it.
  Label26.SetBackStyle(0);
  Label26.Move(kRowLeft + 960, kRowTop + 700, 360, 200);
  Label27.SetCaption(" =");
  Label27.Move(kRowLeft + 1780, kRowTop + 660, 360, 300);
  Label41.SetCaption("+");
  Label41.SetBackStyle(0);
  Label41.Move(kRowLeft + 3915, kRowTop + 900, 120, 300);
  Label40.SetBackStyle(0);
  Label40.Move(kRowLeft + 2240, kRowTop + 870, 255, 300);
  Label34.Move(kRowLeft + 3870, kRowTop + 960, 120, 300);
  Text2.Move(kRowLeft + 2400, kRowTop + 380, 1300, 330);
  Line14.SetPoints(kRowLeft + 2160, kRowTop + 760, kRowLeft + 5200, kRowTop + 760);
  Label34.SetCaption(")");

  Label2[4].SetCaption("３．洪水吐き");
  Label2[4].Move(840, 5280, 1800, 300);
  Label17.Move(960, 5700, 1900, 300);
  Text8.Move(2880, 5660, 800, 330);
  Label18.SetCaption("(m)");
  Label18.Move(3720, 5700, 450, 300);
  Label19.Move(4320, 5700, 2100, 300);
  Text9.Move(6420, 5660, 800, 330);
  Label29.Move(7260, 5700, 900, 300);
  Label30.Move(960, 6120, 1900, 300);
  Text19.Move(2880, 6080, 650, 330);
  Text19.SetToolTipText("倍数(何倍するか、例1.2)");
  Label31.SetCaption("(倍)");
  Label31.Move(3560, 6120, 500, 300);

  Frame9.Move(660, 6540, 7500, 2520);
  Label32.SetCaption("天端標高(m)");
  Label32.Move(120, 300, 1400, 300);
  Text10.Move(1560, 260, 1000, 330);
  Label33.Move(2760, 300, 1500, 300);
  Text11.Move(4320, 260, 1000, 330);
  Label35.SetCaption("変曲点の越流水深H(m)と越流幅L(m)");
  Label35.Move(120, 780, 4200, 300);
  Label36.SetCaption("L=");
  Label36.Move(240, 1200, 400, 300);
  Label10.Move(660, 1200, 1000, 300);
  Label37.Move(1860, 1200, 800, 300);
  Label8.Move(2700, 1200, 1000, 300);
  Label38.SetCaption("H=");
  Label38.Move(240, 1620, 400, 300);
  Label12.Move(660, 1620, 1000, 300);
  Label39.SetCaption("余裕=");
  Label39.Move(1860, 1620, 800, 300);
  Label11.Move(2700, 1620, 1000, 300);

  Command1.SetCaption("計算実行");
  Command1.Move(9960, 840, 1080, 480);
  Command2.SetCaption("表");
  Command2.Move(11160, 1080, 420, 330);
  Command3.SetCaption("図");
  Command3.Move(11640, 1080, 420, 330);
  // The table and the picture share one rectangle. ShowTableView and ShowFigureView hide one
  // before showing the other, so their places must stay equal.
  fb.Move(8520, 1440, 4200, 1860);
  Picture3.Move(8520, 1440, 4200, 1860);
  Label50.SetCaption("採用番号");
  Label50.Move(9600, 3440, 1000, 300);
  // The number box and the word なし below occupy the same spot. A completed sizing shows exactly
  // one of them, and a refused one hides both.
  Text12.Move(10620, 3400, 600, 330);
  Label61.SetCaption("なし");
  Label61.Move(10620, 3440, 600, 300);
  Label51.SetCaption("計算結果");
  Label51.Move(9600, 3840, 1200, 300);

  Frame8.Move(8520, 4080, 4200, 2100);
  Label42.SetCaption("L=");
  Label42.Move(1200, 200, 360, 260);
  Label22.Move(1560, 200, 800, 260);
  Label43.SetCaption("EL");
  Label43.Move(120, 660, 600, 260);
  Label21.Move(3200, 900, 800, 260);
  Label44.Move(120, 1560, 900, 260);
  Label47.SetCaption("HHWL");
  Label47.Move(120, 1080, 600, 260);
  Label23.Move(720, 1080, 900, 260);
  Label48.Move(3200, 1340, 400, 260);
  Label20.Move(3200, 1340, 800, 260);
  Line1.SetPoints(120, 900, 3000, 900);
  Line2.SetPoints(120, 1320, 3000, 1320);
  Line3.SetPoints(120, 1800, 3000, 1800);
  Line4.SetPoints(1000, 1800, 1000, 1320);

  // Print panel. The page-number groups stand where the hidden preview choice would, clear of the
  // crest and tower frames.
  PlacePrintPanel(*this, Label52,
                  {.printing = {8520, 6345}, .printFrame = {10200, 6285}, .printer = {8520, 6720},
                   .pageNumbers = {8520, 7560}, .pageFrame = {10200, 7500}, .startNumber = {8520, 8400},
                   .startPage = {9720, 8400}, .paper = {8520, 8040}, .paperFrame = {10200, 7980},
                   .preview = {8520, 8400},
                   .printerWidth = 4380, .fontsWidth = 1680, .startPageWidth = 1140, .printerHeight = 700,
                   .listsTop = 280, .printersWidth = 2400, .fontsLeft = 2580, .startNumberWidth = 1140});
  Command20.SetCaption("ﾒﾆｭｰ");
  Command20.Move(11040, 8520, 855, 615);
  Command21.Move(12000, 8520, 855, 615);
  // A command button shows its picture only in the graphical style, which the icon loaded in
  // Attach relies on.
  for (vb::CommandButton* b : {&Command20, &Command21}) b->SetStyle(vb::vbButtonGraphical);
}

void OverflowSizingForm::Attach() {
  // The panel is attached first, so that whatever Click handlers it puts on Option3 and Option4
  // are already there when the wrappers further down copy them.
  panel_ = print::AttachPrintSettingsPanel(*this);
  WireFields();

  // Stores the code, rearranges the formula row and marks the results stale. Unlike the number
  // fields it does not compare with the earlier value, so clicking the form already chosen also
  // calls for a new sizing.
  auto kind = [this](int k) {
    SpillwayIntensityStandard = static_cast<Integer>(k);
    ApplyIntensityLayout(k);
    MarkStale();
  };
  Option30.Click = [kind] { kind(0); };
  Option31.Click = [kind] { kind(1); };
  Option32.Click = [kind] { kind(2); };
  // Only the Nagano and Kinki forms move the focus on; the general form leaves it on its button.
  auto onward = [this](Integer, Integer, Single, Single) { AfterIntensityKind().SetFocus(); };
  Option31.MouseUp = onward;
  Option32.MouseUp = onward;

  Command1.Click = [this] { Hbakikeisan(); };
  Command1.MouseUp = [this](Integer, Integer, Single, Single) { Text12.SetFocus(); };
  Command2.Click = [this] { ShowTableView(); };
  Command3.Click = [this] { ShowFigureView(); };
  Command20.Click = [this] { Menu(); };
  Command21.Click = [this] { PrintButton(); };

  // The handler already on the button is copied and called from the new one. Assigning without the
  // copy would drop that reaction to the choice.
  auto printOn = Option3.Click;
  Option3.Click = [this, printOn] {
    printOn();
    Command20.SetVisible(true);
    Command21.SetVisible(true);
    print::ShowNextButtonFor(Command21, true);
  };
  // Here the copied handler runs last, after the print button is hidden and the menu button is
  // left as the only way on.
  auto printOff = Option4.Click;
  Option4.Click = [this, printOff] {
    try {
      Command21.SetPicture(vb::LoadPicture(DataFolder + "/TarvoPicture/POINT02.ICO"));
    } catch (const vb::RuntimeError&) {
      // A missing icon costs only the picture.
    }
    Command20.SetVisible(true);
    Command21.SetVisible(false);
    Command20.SetCaption("ﾒﾆｭｰ");
    printOff();
  };
  Option3.MouseUp = [this](Integer, Integer, Single, Single) { Combo1.SetFocus(); };
  Combo1.GotFocus = [] { ComboHasFocus = 1; };
  // Entering the font box puts the stored font name back, whatever text stood there.
  Combo2.GotFocus = [this] { Combo2.SetText(PrinterFontName); };
}

// An empty mask stands for the format of b, which follows a setting. It is looked up at each call
// and falls back to three decimals when the setting is empty.
vb::String OverflowSizingForm::ValueMask(const std::string& mask) { return mask.empty() ? BMask() : mask; }

// The boxes are parameters so that the same two levels can be shown in boxes other than Text10 and
// Text11.
void OverflowSizingForm::ShowCrest(vb::TextBox& el, vb::TextBox& hwl) {
  ShowValue(el, SpillwayCrestElevation, kLevelMask);
  ShowValue(hwl, SpillwayOverflowElevation, kLevelMask);
}

// ---- fields ----

void OverflowSizingForm::WireField(Field f) {
  // The handlers below keep their own copies of f and entry, so these locals may disappear when
  // the method returns. The box and the model variables are reached by pointer or reference and
  // must outlive the handlers.
  vb::TextBox& box = *f.box;
  print::NumberEntry entry;
  entry.room.mask = f.mask.empty() ? BMask() : vb::String(f.mask);
  entry.room.holds = f.holds;
  entry.room.negative = f.negative;
  entry.stored = f.value;
  // Compared in the variable's own type: leaving a field unchanged marks nothing.
  entry.store = [this, f](double v) {
    // Both sides are read back from the variable. Typing 1.2 into a Single stores about
    // 1.20000005; comparing that with the typed double 1.2 would report a change although the
    // field had held 1.2 before.
    const double before = f.value();
    f.store(v);
    if (f.marksStale && f.value() != before) MarkStale();
  };
  // An empty string means the value is accepted. A field without a test, such as b, therefore gets
  // no refusal from this rule.
  entry.rule = [f](double v) { return !f.accepted || f.accepted(v) ? vb::String() : vb::String(f.message); };
  entry.show = [room = entry.room](vb::TextBox& b, double v) { print::ShowRoomValue(b, v, room); };
  entry.beep = f.beep;
  box.GotFocus = [f, entry] {
    print::ShowNumber(*f.box, entry);
    // The whole text is selected, so the first key typed replaces the old number.
    f.box->SetSelStart(0);
    f.box->SetSelLength(vb::Len(f.box->Text()));
  };
  box.KeyPress = [](Integer& KeyAscii) {
    // Swallows the Return character, which a single-line text box would otherwise answer with a
    // beep. The key itself is handled in KeyDown.
    if (KeyAscii == 13) KeyAscii = 0;
  };
  box.KeyDown = [f, entry](Integer& KeyCode, Integer) {
    // A refused number ends the handler here, before the field's own action and the focus move, so
    // the user stays in the box to correct it.
    if (KeyCode != 13 || !print::EnterNumber(*f.box, entry)) return;
    f.box->SetAlignment(vb::vbRightJustify);
    KeyCode = 0;
    // The field's action runs before the next control is asked for and focused. In the overflow
    // level box this means the sizing is done before the focus reaches the calculate button.
    if (f.entered) f.entered();
    if (f.next)
      if (vb::Control* next = f.next()) next->SetFocus();
  };
  box.LostFocus = [this, f, entry] {
    // Leaving by mouse or Tab enters the number too. The outcome is ignored and the box is redrawn
    // either way, as the focus is already moving on.
    print::EnterNumber(*f.box, entry);
    print::ShowNumber(*f.box, entry);
  };
}

void OverflowSizingForm::WireFields() {
  using Holds = print::NumberRoom::Holds;
  // Hides the type of a model variable behind double, so that one Field can serve Single, Double
  // and Integer values. holds keeps the real type for the entry rules.
  struct Binding {
    std::function<double()> get;
    std::function<void(double)> set;
    Holds holds;
  };
  auto single = [](Single& v) {
    // Capturing the reference parameter refers to the model variable itself, not to the parameter,
    // so both functions stay valid after this lambda has returned.
    return Binding{[&v] { return static_cast<double>(v); }, [&v](double x) { v = static_cast<Single>(x); }, Holds::Single};
  };
  auto dbl = [](vb::Double& v) { return Binding{[&v] { return v; }, [&v](double x) { v = x; }, Holds::Double}; };
  auto integer = [](Integer& v) {
    return Binding{[&v] { return static_cast<double>(v); }, [&v](double x) { v = static_cast<Integer>(x); }, Holds::Integer};
  };
  const auto positive = [](double v) { return v > 0; };
  const char* multiplier = "倍数は\r\n0より大きい正の数値を入力のこと";
  auto make = [&](vb::TextBox& box, const char* mask, auto binding, std::function<bool(double)> accepted, const char* message,
                  vb::Control* next) {
    Field f;
    f.box = &box;
    f.mask = mask;
    f.value = binding.get;
    f.store = binding.set;
    f.holds = binding.holds;
    f.accepted = std::move(accepted);
    f.message = message;
    f.next = [next] { return next; };
    return f;
  };

  // The area is tested only once a sizing has completed on the screen, and without the beep.
  Field area = make(Text1, "###0.000", dbl(SpillwayArea), [](double v) { return CalcDone != 1 || v > 0; }, "A＞0のこと", &Text6);
  // Before the first completed sizing CalcDone is not 1, and an area of 0 passes the test, so the
  // user can step through an empty screen. Once it is 1, the value must be above 0.
  area.beep = false;
  area.negative = false;
  WireField(area);
  WireField(make(Text6, "#0.000", single(SpillwayRunoffCoef), positive, "f＞0のこと", &Text7));
  WireField(make(Text7, "##0", single(SpillwayArrivalTime), positive, "T＞0のこと", &Text15));
  Field period = make(Text15, "###0", integer(SpillwayReturnPeriod), positive, "確率年は\r\n0より大きい正の数値を入力のこと", &Text16);
  WireField(period);
  WireField(make(Text16, "#0.0", single(SpillwayRainMultiplier), positive, multiplier, &Text2));
  WireField(make(Text2, "#####0.000", dbl(SpillwayRainA), positive, "a＞0のこと", &Text3));
  WireField(make(Text3, "", dbl(SpillwayRainB), nullptr, "", &Text4));
  WireField(make(Text4, "###0.000", single(SpillwayRainN), positive, "n＞0のこと", &Text5));
  WireField(make(Text5, "###0.000", single(SpillwayRainM), positive, "m＞0のこと", &Text8));
  WireField(make(Text8, "#0.000", single(SpillwayBaseFreeboard), [](double v) { return v >= 0; }, "余裕≧0のこと", &Text9));
  WireField(make(Text9, "#0.000", single(SpillwayDischargeCoef), positive, "C＞0のこと", &Text19));
  Field flow = make(Text19, "#0.0", single(SpillwayFlowMultiplier), positive, multiplier, nullptr);
  // The control after this field is asked for when Return is pressed, not fixed at wiring as for
  // the others, because AfterFlowMultiplier may choose a different one.
  flow.next = [this] { return &AfterFlowMultiplier(); };
  WireField(flow);
  WireField(make(Text10, kLevelMask, single(SpillwayCrestElevation), positive, "EL＞0のこと", &Text11));
  Field hwl = make(Text11, kLevelMask, single(SpillwayOverflowElevation), positive, "HWL＞0のこと", &Command1);
  // This is the last input of the chain, so Return here also runs the sizing, like the calculate
  // button.
  hwl.entered = [this] { Hbakikeisan(); };
  WireField(hwl);

  // The adopted row indexes the 50-row table: above 50 is refused like 0, and it only redraws.
  Field adopted = make(Text12, "##0", integer(SpillwayAdoptedNo), [](double v) { return v > 0 && v <= kSpillwayTableRows; },
                       "採用番号は\r\n0より大きい整数を入力のこと", &Combo1);
  // Choosing another row leaves the inputs and the table as they are, so the results stay current.
  adopted.marksStale = false;
  adopted.entered = [this] {
    // The row's values must be taken over before the curve is drawn again.
    Hhyoji();
    print::DrawSpillwayHLCurve(Picture3);
  };
  WireField(adopted);
}

// ---- the intensity formula row ----

void OverflowSizingForm::ApplyIntensityLayout(int kind) {
  // Places the formula row relative to its heading, so moving the heading moves the row. In kind 0
  // n and m belong to ti and stand left of the plus sign; in kinds 1 and 2 the exponent follows
  // the closing bracket. With the heading at 840, Text4 goes to 840 + 2400 = 3240 for kind 0 and
  // to 840 + 3960 = 4800 for the others. kind indexes the arrays unchecked and must be 0 to 2.
  const bool weir = twin_.law == OverflowLaw::Weir;
  const Single x = Label2[3].Left(), y = Label2[3].Top();
  static const Single n_[3] = {960, 1400, 1530};
  Label26.SetLeft(x + n_[kind]);
  static const char* const captions[3] = {"ti         + b", "(ti + b)", "(√ti + b)"};
  static const char* const t_[3] = {"ti", "(ti", "(√ti"};
  Label28.SetCaption(captions[kind]);
  Label40.SetCaption(t_[kind]);
  // The bracket is a label of its own because the box for b stands inside it. Kind 0 has no
  // bracket.
  Label34.SetVisible(kind != 0);
  if (kind == 0) {
    Label40.Move(x + (weir ? 2230 : 2240), y + 870, weir ? 355 : 255, Label40.Height());
    Label41.Move(x + 3915, y + 900, Label41.Width(), Label41.Height());
    Text3.Move(x + 4005, y + 855, Text3.Width(), Text3.Height());
    Text4.Move(x + 2400, y + 795, Text4.Width(), Text4.Height());
    Text5.Move(x + 3015, y + 1080, Text5.Width(), Text5.Height());
    Line13.SetPoints(x + 3000, y + 1080, x + 2880, y + 1320);
    return;
  }
  if (kind == 1)
    Label40.Move(x + (weir ? 2340 : 2400), y + 915, weir ? 355 : 255, Label40.Height());
  else
    Label40.Move(x + 2180, y + 915, weir ? 580 : 480, Label40.Height());
  Label41.Move(x + (kind == 1 ? (weir ? 2570 : 2635) : (weir ? 2600 : 2635)), y + 900, Label41.Width(), Label41.Height());
  Text3.Move(x + 2765, y + 840, Text3.Width(), Text3.Height());
  Label34.Move(x + 3870, y + 960, Label34.Width(), Label34.Height());
  Text4.Move(x + 3960, y + 795, Text4.Width(), Text4.Height());
  Text5.Move(x + 4195, y + 1080, Text5.Width(), Text5.Height());
  Line13.SetPoints(x + 4200, y + 1080, x + 4080, y + 1320);
}

// ---- the sizing and its displays ----

bool OverflowSizingForm::Hbakikeisan() {
  // The sizing takes only the law as an argument; the inputs and results travel through the shared
  // model variables. A return of true means that the screen now shows results of the current
  // inputs.
  const SpillwaySizing s = SizeOverflowSection(twin_.law);
  lastStop_ = s.stop;
  if (s.stop != SpillwayStop::None) {
    // Old results are removed before the refusal is announced, so that they cannot be read as
    // belonging to the refused inputs. This also leaves stale_ set.
    ClearResults();
    ui::RefuseInput(SpillwayStopMessage(s.stop), SpillwayStopBeeps(s.stop));
    return false;
  }
  const Single el = SpillwayCrestElevation, hwl = SpillwayOverflowElevation, h = SpillwayHead;
  // The water level is the overflow level plus the head, and the margin is what remains up to the
  // crest. With a crest of 105.0, an overflow level of 103.0 and a head of 1.2, the labels get
  // 104.2 and 0.8.
  ShowSizingLabels(s.lengthShown, hwl + h, h, el - hwl - h);
  const long first = SpillwayTableFirstRow, last = SpillwayTableLastRow;
  // One row per table entry plus the heading: entries 11 to 30 need 30 - 11 + 2 = 21 rows.
  fb.SetRows(last - first + 2);
  // The grid's flat index is columns × row + column, so with five columns index 15 is the first
  // cell of row 3. The number written is that of the model's table: with first = 11, grid row 3
  // shows 13.
  for (long k = fb.FixedRows(); k < fb.Rows(); ++k) fb.SetTextArray(fb.Cols() * k, vb::NumText(first + k - 1));
  // The hidden box holds the row the sizing adopted too: focus leaving it stores its text.
  print::ShowFieldValue(Text12, SpillwayAdoptedNo, "##0");
  // なし appears only when nothing was found and the adopted number is 1. Form_Unload reads the
  // visibility of Label61 as the record of this outcome, so the label is more than decoration.
  if (s.found || SpillwayAdoptedNo != 1) {
    Text12.SetVisible(true);
    Label61.SetVisible(false);
  } else {
    // Must come before the length is read below. With 0 no row is ruled out for its width, and the
    // colouring depends on head and margin alone.
    SpillwayRequiredLength = 0;
    Text12.SetVisible(false);
    Label61.SetVisible(true);
  }
  const Single length = SpillwayRequiredLength, fbd = SpillwayBaseFreeboard;
  for (long i = first; i <= last; ++i) {
    // Grid rows start at 1 below the heading, while i runs over the model's table: with first =
    // 11, entry 13 lands in row 3.
    const long row = i - first + 1;
    fb.SetTextMatrix(row, 1, FormatNumberPadded(SpillwayTableLength(i), "##0.0"));
    fb.SetTextMatrix(row, 2, FormatNumberPadded(SpillwayTableFlowTerm(i), "##0.000"));
    fb.SetTextMatrix(row, 3, FormatNumberPadded(SpillwayTableHead(i), "##0.000"));
    fb.SetTextMatrix(row, 4, FormatNumberPadded(SpillwayTableMargin(i), "##0.000"));
    // Blue marks the rows that meet the three limits, and equality counts as meeting them. With a
    // head of 1.2, a length of 8.0 and a freeboard of 0.6, a row of 8.5, 1.1 and 0.7 is blue, and
    // one of 7.5 is black for its length.
    const bool fits = !(SpillwayTableHead(i) > h || SpillwayTableLength(i) < length || SpillwayTableMargin(i) < fbd);
    // The colour applies to the grid's current cell, so row and column have to be selected first.
    fb.SetRow(row);
    for (long c = 0; c <= 4; ++c) {
      fb.SetCol(c);
      fb.SetCellForeColor(fits ? vb::RGB(0, 0, 255) : vb::RGB(0, 0, 0));
    }
  }
  Hhyoji();
  // Cleared only after the displays are filled. Recompute then skips a further sizing until an
  // input changes.
  stale_ = false;
  return true;
}

void OverflowSizingForm::ClearResults() {
  std::vector<vb::Label*> labels = {&Label10, &Label8, &Label12, &Label11, &Label22, &Label21, &Label23, &Label20};
  for (vb::Label* l : TwinResultLabels()) labels.push_back(l);
  for (vb::Label* l : labels) l->SetCaption("");
  // The grid needs at least one row beyond its fixed ones, so a single blank row stays under the
  // heading.
  fb.SetRows(fb.FixedRows() + 1);
  for (long c = 0; c < fb.Cols(); ++c) fb.SetTextMatrix(1, c, "");
  // Hidden, the box keeps the number stored: the focus the button's click gave it leaves it.
  Text12.SetText(FormatNumberPadded(SpillwayAdoptedNo, "##0"));
  Text12.SetVisible(false);
  Label61.SetVisible(false);
  Picture3.Cls();
  // Makes both leaving buttons size again, and makes Form_Unload clear the summary if the screen
  // closes in this state.
  stale_ = true;
}

void OverflowSizingForm::Hhyoji() {
  AdoptedSection a;
  // A number without a section leaves the earlier values and labels untouched.
  if (!AdoptedSectionOf(SpillwayAdoptedNo, a)) return;
  H2 = a.head;
  S2 = a.margin;
  W2 = a.level;
  ShowDiagramLabels(a);
}

void OverflowSizingForm::ShowTableView() {
  Picture3.SetVisible(false);
  fb.SetVisible(true);
  Text12.SetFocus();
}

void OverflowSizingForm::ShowFigureView() {
  fb.SetVisible(false);
  Picture3.SetVisible(true);
  // A figure of results that do not follow the inputs shown would mislead: it is drawn only
  // after a completed sizing.
  if (Hbakikeisan())
    print::DrawSpillwayHLCurve(Picture3);
  else
    Picture3.Cls();
  Text12.SetFocus();
}

// ---- loading, activation, leaving ----

void OverflowSizingForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  // The frames are placed from other controls, which overrides the constructor: with the picture
  // at 1440, Frame9 goes to a top of 1440 + 4920 = 6360.
  for (vb::Frame* f : {&Frame9}) f->Move(Label2[3].Left() - 180, Picture3.Top() + 4920, f->Width(), f->Height());
  Frame8.Move(Picture3.Left(), Picture3.Top() + 2640, Frame8.Width(), Frame8.Height());
  const bool fourDecimals = FormulaBDigits != 1;
  const std::pair<vb::TextBox*, Integer> widths[] = {
      {&Text1, 8}, {&Text6, 6}, {&Text7, 3}, {&Text15, 4}, {&Text16, 4}, {&Text2, 10}, {&Text4, 8},  {&Text5, 8},
      {&Text8, 6}, {&Text9, 6}, {&Text19, 4}, {&Text10, 7}, {&Text11, 7}, {&Text12, 3}, {&Text13, 5}, {&Text14, 5}};
  for (const auto& [box, n] : widths) box->SetMaxLength(n);
  // b needs one more character and a wider box unless its format has a single digit setting of 1.
  // The width is set before ApplyIntensityLayout, which moves the box but keeps its size.
  Text3.SetMaxLength(fourDecimals ? 10 : 9);
  Text3.Move(Text3.Left(), Text3.Top(), fourDecimals ? 1175 : 1075, 330);
  for (vb::TextBox* box : {&Text4, &Text5}) box->Move(box->Left(), box->Top(), 600, 300);
  Text1.Move(Text1.Left(), Text1.Top(), 1100, 330);
  Frame13.SetVisible(false);

  // The file is read only when the model lacks inputs, so values already entered are not
  // overwritten by an older record.
  if (SpillwayInputMissing()) {
    Single fileTarget = 0;
    try {
      ReadOverflowStructureSection(fileTarget);
    } catch (const vb::RuntimeError&) {
      // A damaged record file leaves the record in memory as it was (the reader rolls back).
    }
  }
  // Zero means not yet given. The defaults come after the file has been read, so that its values
  // take precedence over them.
  if (SpillwayDischargeCoef == 0) SpillwayDischargeCoef = twin_.coefficientDefault;
  if (SpillwayReturnPeriod == 0) SpillwayReturnPeriod = 200;
  if (SpillwayRainMultiplier == 0) SpillwayRainMultiplier = 1.0f;
  if (SpillwayFlowMultiplier == 0) SpillwayFlowMultiplier = 1.2f;
  // 0 stands for no adopted row. A number outside the table would otherwise be used as an index.
  if (SpillwayAdoptedNo < 1 || SpillwayAdoptedNo > kSpillwayTableRows) SpillwayAdoptedNo = 0;
  LoadTwin();
  if (SpillwayIntensityStandard == -1 || SpillwayIntensityStandard > 2) SpillwayIntensityStandard = DefaultIntensityStandard;
  // A code the options do not know (below -1) is shown as the general form.
  const int kind = SpillwayIntensityStandard >= 0 && SpillwayIntensityStandard <= 2 ? SpillwayIntensityStandard : 0;
  (kind == 0 ? Option30 : kind == 1 ? Option31 : Option32).SetValue(true);
  ApplyIntensityLayout(kind);
  // Makes the first Recompute calculate, and lets an area of 0 pass until a sizing has completed.
  CalcDone = 0;
  Picture3.SetVisible(false);
  fb.SetVisible(true);

  ShowValue(Text1, SpillwayArea, "###0.000");
  ShowValue(Text6, SpillwayRunoffCoef, "#0.000");
  ShowValue(Text7, SpillwayArrivalTime, "##0");
  ShowValue(Text15, SpillwayReturnPeriod, "###0");
  ShowValue(Text16, SpillwayRainMultiplier, "#0.0");
  ShowValue(Text2, SpillwayRainA, "#####0.000");
  ShowValue(Text3, SpillwayRainB, "");
  ShowValue(Text4, SpillwayRainN, "###0.000");
  ShowValue(Text5, SpillwayRainM, "###0.000");
  ShowValue(Text8, SpillwayBaseFreeboard, "#0.000");
  ShowValue(Text9, SpillwayDischargeCoef, "#0.000");
  ShowValue(Text19, SpillwayFlowMultiplier, "#0.0");
  if (!TowerShown()) ShowCrest(Text10, Text11);

  fb.SetCols(5);
  // The heading and the 50 rows of the table. Each sizing afterwards sets the count to the entries
  // it shows.
  fb.SetRows(51);
  fb.SetFixedRows(1);
  fb.SetFixedCols(0);
  const Integer colWidths[5] = {475, 660, 860, 860, 860};
  // The third column holds the flow term, which is Q/(C･L) under the spillway law and an area
  // under the weir law.
  const char* const headings[5] = {"No", " L(m)", twin_.law == OverflowLaw::Spillway ? "Q/(C･L)" : "   A", "  H(m)", "余裕(m)"};
  for (int c = 0; c < 5; ++c) {
    fb.SetColWidth(c, colWidths[c]);
    fb.SetTextMatrix(0, c, headings[c]);
  }
  Text12.SetVisible(false);
  Label61.SetVisible(true);

  // 0 means no choice has been made and counts as printing. A value other than 1 then selects the
  // no-print option.
  if (PrintRequested == 0) PrintRequested = 1;
  (PrintRequested == 1 ? Option3 : Option4).SetValue(true);
  print::LoadPrintSettingsPanel(panel_);
  std::vector<vb::Control*> order = {&Option30, &Option31, &Option32};
  for (vb::Control* c : TabAfterKinds()) order.push_back(c);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Text1, &Text6, &Text7, &Text15, &Text16, &Text2, &Text3, &Text4,
                                                            &Text5, &Text8, &Text9, &Text19, &Text10, &Text11})
    order.push_back(c);
  for (vb::Control* c : TabAfterCrest()) order.push_back(c);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Command1, &Text12, &Combo1, &Combo2, &Option5, &Option6, &Text13,
                                                            &Text14, &Option9, &Option10, &Option11, &Option12, &Command21,
                                                            &Command20})
    order.push_back(c);
  // The tab order is the order of the list, in which the twin's own controls were slotted after
  // the formula choice and after the crest levels.
  for (size_t i = 0; i < order.size(); ++i) order[i]->SetTabIndex(static_cast<Integer>(i));
  // Set last, so that marks made while the controls were being filled do not count as user
  // changes.
  stale_ = false;
}

void OverflowSizingForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  // A screen opened without its inputs stays quiet instead of greeting the user with a refusal.
  if (SpillwayInputMissing()) return;
  // The sizing runs at each activation, because its inputs are shared variables that may have
  // changed while another screen was in front.
  Hbakikeisan();
  if (Picture3.Visible())
    ShowFigureView();
  else
    ShowTableView();
}

bool OverflowSizingForm::Recompute(bool evenWithMissingInput, SpillwayStop& stop) {
  // Set first, because both callers pass a variable without a value and the early returns below
  // would leave it so.
  stop = SpillwayStop::None;
  if (CalcDone != 0 && !stale_) return true;
  // true means the caller may go on, not that results exist. With inputs missing, the menu is let
  // through without a calculation, while the print button asks for one.
  if (!evenWithMissingInput && SpillwayInputMissing()) return true;
  const bool done = Hbakikeisan();
  stop = lastStop_;
  Refresh();
  return done;
}

void OverflowSizingForm::Menu() {
  // Results leave the screen only when they follow the inputs shown.
  SpillwayStop stop;
  // A refusal keeps the screen open, since its message has just told the user what to correct.
  if (!Recompute(false, stop)) return;
  if (CalcContext == twin_.context) SkipResultPreview = 0;
  LeavingByButton = -1;
  Unload();
}

void OverflowSizingForm::PrintButton() {
  SpillwayStop stop;
  // A refusal for missing input does not end the attempt here, unlike the others. The stop code is
  // what tells the two apart.
  if (!Recompute(true, stop) && stop != SpillwayStop::MissingInput) return;
  // Nothing is written unless the crest exceeds the overflow level by more than the base
  // freeboard: 105.0 - 103.0 - 0.6 = 1.4 passes, while 103.5 - 103.0 - 0.6 = -0.1 does not.
  if (!(static_cast<Single>(SpillwayCrestElevation - SpillwayOverflowElevation - SpillwayBaseFreeboard) > 0)) return;
  // With 2 the preview branch below is not taken, so an incomplete input is recorded but not
  // previewed.
  if (SpillwayInputMissing()) PrintRequested = 2;
  PrintSectionNumber = 0;
  LeavingByButton = 0;
  Single fileTarget = 0;
  try {
    // The record is written before the preview or the exit. If that fails, the message appears and
    // the screen stays open with its values.
    WriteOverflowStructureSection(fileTarget);
  } catch (const vb::RuntimeError&) {
    vb::Ebel();
    vb::MsgBox("ファイルの登録ができません");
    return;
  }
  const bool own = CalcContext == twin_.context;
  if (PrintRequested == 1 && PrintPreviewMaximized == 1) {
    // The flag is raised only around the call that shows the preview, and only when this screen
    // was opened as its own calculation. This path returns without unloading, so the screen
    // remains.
    if (own) SkipResultPreview = 1;
    ui::ShowScreen("KPrinter");
    if (own) SkipResultPreview = 0;
    return;
  }
  if (own) SkipResultPreview = 0;
  Unload();
}

void OverflowSizingForm::Form_Unload(Integer&) {
  // The menu's summary takes the adopted row only when it is the result of the inputs shown, and
  // none of an earlier case otherwise.
  if (stale_ || SpillwayAdoptedNo < 1 || SpillwayAdoptedNo > kSpillwayTableRows) {
    if (stale_) {
      LastSpillwayUnfit = 0;
      LastSpillwayLength = LastSpillwayHead = LastSpillwayMargin = 0;
    }
    return;
  }
  // No width passes (the screen says なし): row 1 stands there for the table only.
  LastSpillwayUnfit = Label61.Visible() ? 1 : 0;
  // Zeros together with the flag at 1 mean that no width fitted, whereas the zeros written for
  // stale results carry a flag of 0.
  if (LastSpillwayUnfit == 1) {
    LastSpillwayLength = LastSpillwayHead = LastSpillwayMargin = 0;
    return;
  }
  // The range test at the top has already ensured that this number is a row of the table.
  LastSpillwayLength = SpillwayTableLength(SpillwayAdoptedNo);
  LastSpillwayHead = SpillwayTableHead(SpillwayAdoptedNo);
  LastSpillwayMargin = SpillwayTableMargin(SpillwayAdoptedNo);
}

}  // namespace tools
