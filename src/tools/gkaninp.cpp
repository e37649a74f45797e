/*
 * Runs the simple-method volume calculation: it takes the rainfall formula and site inputs, finds
 * a time and volume, and lets the user change rc or the time and compute again. Inputs and results
 * live in shared model state, and SimpleCalcType selects the set-up, the search and the
 * evaluation. Form_Load prepares the controls and Form_Activate calculates. Later edits raise
 * inputsStale_ or recalcStale_, from which Next chooses a fresh RunKind, a Recalculate or the
 * results as they stand, while lastStop_ tells it whether there is a result to carry on.
 * settingUp_ quiets option handlers while code selects options.
 */
#include "tools/gkaninp.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_method_results.h"
#include "model/settings_record.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "calc/drainage_time.h"
#include "tools/formula_tool_fields.h"
#include "tools/simple_facility_grid.h"
#include "ui/common/show_screen.h"

namespace tools {

using namespace model;
using calc::EvaluateSimpleInfiltrationVolume;
using calc::EvaluateSimpleStorageVolume;
using calc::FindSimpleInfiltrationMaximum;
using calc::FindSimpleStorageMaximum;
using calc::RunDrainageTime;
using calc::SimpleFormulaIntensity;
using calc::SimpleRound3;
using calc::SimpleStop;
using calc::SimpleStopBeeps;
using calc::SimpleStopMessage;
using calc::SizeSimplePitchTable;

namespace {

constexpr const char* kMinutes = "　分";
constexpr const char* kHours = "時間";
constexpr const char* kBracketMessage = "この降雨強度式は\r\n括弧の中が負の値になっています";
constexpr const char* kNegativeMessage =
    "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます\r\n正確な計算ができません";
constexpr const char* kAreaMessage = "流域面積は\r\n0より大きい数値を入力のこと";
constexpr const char* kCoefMessage = "流域係数又は流出率は\r\n0より大きく2より小さい数値を入力のこと";
constexpr const char* kAMessage = "0＜a＜1000000の数値を入力のこと";
constexpr const char* kNMessage = "0＜n＜10000の数値を入力のこと";
constexpr const char* kMMessage = "0＜m＜10000の数値を入力のこと";
constexpr const char* kTMessage = "0＜Tの数値を入力のこと";
constexpr const char* kQcMessage = "0≦Qc＜10000の数値を入力のこと";
constexpr const char* kBottomMessage = "a'＞0の数値を入力のこと";
constexpr const char* kZMessage = "Zは､2か1.25を入力のこと";
constexpr const char* kKMessage = "0＜K≦1の数値を入力のこと";
constexpr const char* kRcMessage = "rc＞0の数値を入力のこと";
constexpr const char* kTiMessage = "t＞0の数値を入力のこと";
constexpr const char* kFc0 = "Fc=Q/(10・A)　　雨水浸透施設技術指針";
constexpr const char* kFc1 = "Fc=Q/(10・f・A)  防災調節池等技術基準";
// Kinds 3 and 5 stop silently without the combined facilities' area.
constexpr const char* kNoComboMessage = "併用施設の面積が入力されていません\r\n前画面で入力してください";
// Shared by the scan and by the table fb, which gets one row more for its heading.
constexpr int kScanSteps = 1440;

// The answer rests on SimpleInputKind, which the two set-up methods write; each does so before it
// calls ShowInputs, since the masks and variables of Text9 and Text10 depend on it.
bool Storage() { return SimpleInputKind != 2; }

// 0 every ri of ti = 1 … 1440 is a value and not negative, 1 some ri < 0, 2 some ri has no value
// (checked over the whole range first, so that state 1 can fill the table).
vb::Integer ScanIntensity() {
  // One step is one unit of the formula's own ti. With hours chosen, ti = 90 means 90 hours, not
  // 90 minutes; FillPitchVolumes, which starts from minutes, divides by 60 before the same call.
  double ri = 0;
  for (int ti = 1; ti <= kScanSteps; ++ti)
    if (!SimpleFormulaIntensity(ti, ri)) return 2;
  for (int ti = 1; ti <= kScanSteps; ++ti) {
    // The return value can be ignored here, as the first loop has already found a value for each
    // of these ti.
    SimpleFormulaIntensity(ti, ri);
    if (ri < 0) return 1;
  }
  return 0;
}

// Ties a text box to its number. Mask, getter and setter are functions rather than fixed values
// because some boxes change their variable with the kind of calculation or with the chosen
// candidate.
struct Field {
  vb::TextBox* box = nullptr;
  std::function<vb::String()> mask;
  std::function<double()> get;
  std::function<void(double)> set;
  std::function<bool(double)> valid;
  const char* enterMessage = "";
  const char* leaveMessage = "";
  bool single = true;
  bool recalc = false;                 // a recalculation field, not an input
  std::function<bool()> active;        // absent: always
  std::function<void()> left;          // after a valid value was stored on leaving
  // Asked when Return is pressed, so it can follow the options as they stand at that moment; a
  // null result leaves the focus where it is.
  std::function<vb::Control*()> next;
};

}  // namespace

GkaninpForm::GkaninpForm() : vb::Form("Gkaninp"), ui::FootButtons(static_cast<vb::Form&>(*this)),
      PitchChoiceControls(static_cast<vb::Form&>(*this)) {
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(12000, 9300);
  // Layout has to run before WireOptions: it loads the elements of Option11, whose Click handlers
  // are set there by index.
  Layout();
  WireFields();
  WireOptions();
  Command3.Click = [this] { Calculate(); };
  Command2.Click = [this] { Recalculate(); };
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] {
    // A kind outside 1 to 5 gives null, and Leave then unloads the form without showing another
    // screen.
    const vb::Integer kind = SimpleCalcType;
    const char* screen = kind == 1 || kind == 2 || kind == 4 ? "Gkanshurui"
                         : kind == 3                         ? "Gteigenryoff"
                         : kind == 5                         ? "Gteigenryos"
                                                             : nullptr;
    Leave(1, screen);
  };
  Command1.Click = [this] { Leave(1, "FileDialog"); };
  Command4.Click = [this] { Leave(0, nullptr); };
  Command6.Click = [this] {
    // The 8 marks the trip to the drainage time screen. When this form loads again for an on-site
    // storage kind, SetUpStorage sees it, puts the stored candidates back on show and resets the
    // code to 0.
    ToolCallerCode = 8;
    Unload();
    ui::ShowScreen("Ghaisui");
  };
  Command5.Click = [this] { Frame7.SetVisible(false); };
  // The focus moves on the release of the mouse button, so a click from the keyboard only hides
  // the table.
  Command5.MouseUp = [this](vb::Integer, vb::Integer, vb::Single, vb::Single) { Text4.SetFocus(); };
}

void GkaninpForm::Layout() {
  const auto place = PlaceCaptionLabel;
  auto value = [](vb::Label& l, int x, int y, int w) {
    l.SetBorderStyle(1);
    l.SetAlignment(vb::vbRightJustify);
    l.Move(x, y, w, 330);
  };
  Label1.Load(1, *this);
  Label1[1].Move(240, 120, 11500, 360);
  Label1[1].SetAlignment(vb::vbCenter);
  Label1[1].SetFontSize(12);
  Frame6.Move(120, 520, 7320, 7800);
  place(Label36, "", 360, 640, 6900);
  // The index is not the printed number: Label2[1] carries item (４) and Label2[2] item (２). The
  // set-up methods change captions and visibility by index, so a new item must not shift the
  // existing ones.
  const char* items[9] = {"(１)流域面積           Ａ=", "(４)降雨継続時間       Ｔ=", "(２)流出係数または流出率ｆ=",
                          "(３)降雨強度式における係数",   "(５)許容放流量　　 　Ｑｃ=", "(６)定数               Ｚ= ",
                          "(７)計算ﾋﾟｯﾁ毎の容量印刷 ",   "(７)排水時間 ",               "(８)Ｆcの計算式"};
  const int rows[9] = {1000, 3900, 1380, 1760, 4280, 4660, 5900, 5460, 6760};
  for (int i = 0; i < 9; ++i) {
    Label2.Load(i, *this);
    place(Label2[i], items[i], 360, rows[i], i == 3 ? 3600 : 2980);
  }
  Text2.Move(3360, 970, 1300, 330);
  place(Label12, "(ha)", 4720, 1000, 700);
  Text3.Move(3360, 1350, 800, 330);
  // These labels draw ri = a / (ti^(n/m) + b), with LineFraction as the fraction bar. Form_Load
  // hands the two denominator labels on again, together with the formula standard in use.
  place(Label29, "ri  =", 600, 2330, 600);
  place(Label27, " a", 1700, 2080, 500);
  LineFraction.SetPoints(1250, 2400, 2750, 2400);
  place(Label28, "ti       + b", 1300, 2470, 1450);
  place(Label26, "n/m", 1560, 2400, 560);
  RaiseExponent(Label26, Label28);
  PlaceTiUnitChoice(Frame1, Option1, Option2, 600, 3080);
  const char* coef[4] = {"a=", "b=", "n=", "m="};
  vb::Label* coefLabels[4] = {&Label7, &Label8, &Label9, &Label14};
  vb::TextBox* coefBoxes[4] = {&Text4, &Text5, &Text6, &Text7};
  for (int i = 0; i < 4; ++i) {
    place(*coefLabels[i], coef[i], 3900, 2140 + 430 * i, 420);
    coefBoxes[i]->Move(4360, 2110 + 430 * i, 1300, 330);
  }
  Text8.Move(3360, 3870, 1300, 330);
  place(Label10, "(分)", 4720, 3900, 700);
  Text9.Move(3360, 4250, 1300, 330);
  place(Label11, " (m /s)", 4720, 4280, 900);
  Text10.Move(3360, 4630, 1300, 330);
  place(Label30, "", 4720, 4660, 800);
  place(Label4, "Z=2又はZ=5/4=1.25", 5520, 4660, 1880);
  place(Label3, "Vi=(ri-rc/Z-Fc)･60･ti･ft･A/360", 600, 5060, 4800);
  Command6.SetCaption("排水時間の算定へ");
  Command6.Move(3360, 5400, 2200, 400);
  place(Label5, "計算ピッチ　　　　　　　PCH=", 360, 6360, 2980);
  Text11.Move(3360, 6330, 700, 330);
  place(Label13, "(分)", 4120, 6360, 700);
  Frame8.Move(600, 7080, 5600, 720);
  for (int i = 0; i < 2; ++i) {
    Option11.Load(i, Frame8);
    Option11[i].SetCaption(i == 0 ? kFc0 : kFc1);
    Option11[i].Move(150, 80 + 310 * i, 5300, 300);
  }
  Command3.SetCaption("計算実行");
  Command3.Move(5500, 7860, 1800, 420);
  // The two-way choices: the per-pitch print, the value chosen and the two recalculation items.
  const struct {
    vb::Frame* frame;
    vb::Single left, top, width;
    vb::OptionButton *first, *second;
    const char *firstCaption, *secondCaption;
    vb::Single optionWidth;
  } choices[] = {{&Frame2, 3360, 5800, 2200, &Option3, &Option4, "あり", "なし", 900},
                 {&Frame5, 9100, 2680, 2300, &Option9, &Option10, "値１", "値２", 950},
                 {&Frame3, 9100, 4300, 2300, &Option5, &Option6, "あり", "なし", 950},
                 {&Frame4, 9100, 5300, 2300, &Option7, &Option8, "あり", "なし", 950}};
  for (const auto& c : choices) {
    c.frame->Move(c.left, c.top, c.width, 480);
    PlaceOptionPair(*c.first, c.firstCaption, *c.second, c.secondCaption, {150, 1150, 130, c.optionWidth});
  }

  place(Label15, "計算結果", 7680, 640, 4200);
  place(Label16, "時間     t=", 7800, 1040, 1300);
  place(Label17, "貯留量(V) =", 7800, 1880, 1300);
  // Row 0 holds the first candidate and row 1, placed 400 lower, the second. The set-up methods
  // hide row 1, and ShowResults brings it back when the search gives two candidates.
  for (int i = 0; i < 2; ++i) {
    const int t = 1040 + 400 * i, v = 1880 + 400 * i;
    Label18.Load(i, *this);
    value(Label18[i], 9100, t - 30, 1300);
    Label20.Load(i, *this);
    place(Label20[i], kMinutes, 10440, t, 500);
    Label31.Load(i, *this);
    place(Label31[i], "", 11000, t, 800);
    Label19.Load(i, *this);
    value(Label19[i], 9100, v - 30, 1300);
    Label21.Load(i, *this);
    place(Label21[i], "m", 10440, v, 300);
    Label32.Load(i, *this);
    place(Label32[i], "", 11000, v, 800);
  }
  place(Label33, "値選択", 7800, 2800, 900);
  place(Label43, "排水時間", 7800, 3360, 1200);
  value(Label42, 9100, 3330, 1300);
  place(Label44, "(分)", 10440, 3360, 600);

  place(Label34, "再計算事項", 7680, 3960, 2000);
  place(Label22, "rc値変更", 7800, 4420, 1200);
  place(Label23, "rc=", 7800, 4900, 1200);
  Text1.Move(9100, 4870, 1300, 330);
  place(Label24, "時間変更", 7800, 5420, 1200);
  place(Label25, "変更時間(t=T値)", 7800, 5900, 1600);
  Text12.Move(9460, 5870, 1700, 330);
  Command2.SetCaption("再計算開始");
  Command2.Move(9460, 6400, 1700, 420);

  // The frame lies over the result column, which begins at the same left edge of 7680. It stays
  // hidden until the intensity scan finds a formula it cannot accept.
  Frame7.Move(7680, 1440, 4200, 6600);
  fb.Move(120, 240, 3960, 4700);
  Label41.SetCaption("この降雨強度式には､ri＜0となる場合あり｡係数不適、確認して再入力してください。");
  Label41.SetWordWrap(true);
  Label41.Move(120, 5020, 3960, 900);
  Command5.SetCaption("再入力");
  Command5.Move(1350, 6000, 1500, 420);

  Command1.SetCaption("当初");
  Command4.SetCaption("ﾒﾆｭｰ");
  Command20.SetCaption("前画面");
  Command21.SetCaption("次画面");
  vb::CommandButton* nav[4] = {&Command1, &Command4, &Command20, &Command21};
  // Left edges run 4560, 6360, 8160 and 9960, so the last button ends at 11560 within the client
  // width of 12000.
  for (int i = 0; i < 4; ++i) nav[i]->Move(4560 + 1800 * i, 8520, 1600, 560);
}

void GkaninpForm::WireFields() {
  auto mask = [](const char* m) { return std::function<vb::String()>([m] { return vb::String(m); }); };
  std::vector<Field> fields;
  // The reference returned points into the vector, and the next push_back may move the elements.
  // It must be used before another field is added, as the chained assignments and rc below do.
  auto add = [&](vb::TextBox& box, std::function<vb::String()> m,
                 FieldVariable gs, std::function<bool(double)> valid,
                 const char* message, bool single) -> Field& {
    Field f;
    f.box = &box;
    f.mask = std::move(m);
    f.get = gs.get;
    f.set = gs.set;
    f.valid = std::move(valid);
    f.enterMessage = f.leaveMessage = message;
    f.single = single;
    fields.push_back(std::move(f));
    return fields.back();
  };
  auto next = [](vb::Control& c) { return [&c] { return &c; }; };
  add(Text2, mask("####0.000"), VariableOf(SimpleArea), [](double v) { return v > 0; }, kAreaMessage, false).enterMessage =
      "流域面積(ha)は\r\n0より大きく極端に大きすぎない数値を入力のこと";
  fields.back().next = next(Text3);
  add(Text3, mask("0.000"), VariableOf(SimpleRunoffCoef), [](double v) { return v > 0 && v < 2; }, kCoefMessage, true).next =
      [this]() -> vb::Control* { return SimpleTiUnit == 1 ? &Option1 : &Option2; };
  add(Text4, mask("#####0.000"), VariableOf(SimpleRainA), [](double v) { return v > 0 && v < 1000000; }, kAMessage, false)
      .next = next(Text5);
  // b has an upper limit only, so a negative b is taken here; if it drives ri below 0 or leaves it
  // without a value, the intensity scan reports it.
  add(Text5, [] { return FormulaBFormat; }, VariableOf(SimpleRainB), [](double v) { return v < 100000; },
      "b＜100000の数値を入力のこと", false)
      .next = next(Text6);
  add(Text6, mask("###0.000"), VariableOf(SimpleExponentN), [](double v) { return v > 0 && v < 10000; }, kNMessage, true)
      .next = next(Text7);
  add(Text7, mask("###0.000"), VariableOf(SimpleExponentM), [](double v) { return v > 0 && v < 10000; }, kMMessage, true)
      .next = next(Text8);
  add(Text8, mask("####0.000"), VariableOf(SimpleDurationMinutes), [](double v) { return v > 0; }, kTMessage, true).next =
      next(Text9);
  // Text9 and Text10 carry the storage kinds' Qc and Z or the infiltration pond's a' and K.
  {
    Field f;
    f.box = &Text9;
    f.mask = [] { return vb::String(Storage() ? "##0.000" : "####0.000"); };
    // The kind is tested at each call. The fields are wired once, in the constructor, before
    // Form_Load has settled which kind this screen is for.
    f.get = [] { return Storage() ? static_cast<double>(SimpleAllowableDischarge) : SimpleInfilBottomArea; };
    f.set = [](double v) {
      if (Storage())
        SimpleAllowableDischarge = static_cast<vb::Single>(v);
      else
        SimpleInfilBottomArea = v;
    };
    f.valid = [](double v) { return Storage() ? v >= 0 && v < 10000 : v > 0; };
    f.enterMessage = f.leaveMessage = kQcMessage;
    // A Qc of 0 passes the rule but is kept as 0.000001, so that the calculation is not given a
    // zero. Next makes the same replacement for a zero that came in without an edit of this field.
    f.left = [] {
      if (Storage() && SimpleAllowableDischarge == 0) SimpleAllowableDischarge = 0.000001f;
    };
    f.next = next(Text10);
    fields.push_back(std::move(f));
  }
  {
    Field f;
    f.box = &Text10;
    f.mask = [] { return vb::String(Storage() ? "#0.00" : "0.0000000"); };
    f.get = [] { return static_cast<double>(Storage() ? SimpleZ : SimpleInfilCoefK); };
    f.set = [](double v) { (Storage() ? SimpleZ : SimpleInfilCoefK) = static_cast<vb::Single>(v); };
    // The comparison is made in Single, the type the value is stored in. A typed 1.00000001
    // becomes 1 as a Single and so passes as K, while 2 and 1.25 are exact and can be compared
    // directly.
    f.valid = [](double v) {
      return Storage() ? static_cast<vb::Single>(v) == 2.0f || static_cast<vb::Single>(v) == 1.25f
                       : v > 0 && static_cast<vb::Single>(v) <= 1.0f;
    };
    f.enterMessage = f.leaveMessage = kZMessage;
    f.next = [this]() -> vb::Control* { return SimplePrintPerPitch == 1 ? &Option3 : &Option4; };
    fields.push_back(std::move(f));
  }
  add(Text11, mask("##0"), VariableOf(SimplePitchMinutes), [](double v) { return v > 0; },
      "計算ピッチは\r\n0より大きい数値を入力のこと", true)
      .next = next(Option6);
  Field& rc = add(Text1, mask("##0.000"), VariableOf(SimpleRc), [](double v) { return v > 0; }, kRcMessage, true);
  rc.recalc = true;
  // For the infiltration kind this turns off both Return and the store on leaving, so a hidden rc
  // box cannot change rc.
  rc.active = [] { return SimpleInputKind != 2; };
  rc.next = next(Option8);
  {
    Field f;
    f.box = &Text12;
    f.mask = mask("#######0.000");
    // With two candidates the box edits the time of the chosen one, and a choice not yet made
    // counts as the first. Otherwise it edits the single maximum's time.
    auto ti = []() -> vb::Double& {
      if (SimpleCandidateCount == 2) return SimpleCandidateTi(SimpleRecalcValueChoice == 2 ? 2 : 1);
      return SimpleMaxTi;
    };
    f.get = [ti] { return ti(); };
    f.set = [ti](double v) { ti() = v; };
    f.valid = [](double v) { return v > 0; };
    f.enterMessage = f.leaveMessage = kTiMessage;
    f.single = false;
    f.recalc = true;
    // A time in minutes is used whole; the field shows the time used. Hours keep their decimals.
    f.left = [ti] {
      const double typed = ti();
      // The changed time counts only while the time item is on.
      if (SimpleRecalcTi != 1) return;
      if (SimpleTiUnit == 2) {
        // The flag records whether the time differs from the computed one. Both sides are rounded
        // the same way, so a difference too small to survive the rounding does not count as a
        // change.
        SimpleLongResultTime = SimpleRound3(typed) != SimpleRound3(SimpleSavedTi) ? 1 : 0;
        return;
      }
      // Halves go up: 37.5 becomes 38 and 37.4 becomes 37. SimpleSavedTiRounded is made by the
      // same rule, so typing 37.4 against a computed 37.2 compares 37 with 37 and leaves the flag
      // at 0.
      ti() = std::floor(typed + 0.5);
      SimpleLongResultTime = ti() != SimpleSavedTiRounded ? 1 : 0;
    };
    f.next = next(Command21);
    fields.push_back(std::move(f));
  }
  // The vector ends with this method, so the handlers hold copies of f. The boxes themselves are
  // held by reference, which is sound because they are members of the form.
  for (const Field& f : fields) {
    vb::TextBox& box = *f.box;
    // Text9 and Text10 have two meanings, so their message is chosen by kind here and overrides
    // the texts stored in the field. Of the others, only the area field words entering and leaving
    // differently.
    auto message = [this, f](bool enter) -> const char* {
      if (f.box == &Text9) return Storage() ? kQcMessage : kBottomMessage;
      if (f.box == &Text10) return Storage() ? kZMessage : kKMessage;
      return enter ? f.enterMessage : f.leaveMessage;
    };
    // What the entry rule and the field's rule take is stored; a refused text leaves the value.
    auto entry = [this, f, message](bool leaving) {
      print::NumberEntry e;
      e.room.mask = f.mask();
      e.room.holds = HoldsOf(f);
      e.stored = f.get;
      e.store = [this, f, leaving](double v) {
        // The flag is raised by comparing the value before with the value after f.left has
        // adjusted it. If Qc is 0.000001 and 0 is typed, leaving the field stores 0.000001 again,
        // nothing has changed and the results stay valid.
        const double before = f.get();
        f.set(v);
        if (leaving && f.left) f.left();
        if (f.get() != before) (f.recalc ? recalcStale_ : inputsStale_) = true;
      };
      e.rule = [f, message, leaving](double v) { return f.valid(v) ? vb::String() : vb::String(message(!leaving)); };
      e.show = [f](vb::TextBox& b, double v) { ShowToolField(b, v, f.mask(), HoldsOf(f)); };
      return e;
    };
    WireFieldFocus(box, f.get, f.mask, HoldsOf(f));
    box.KeyDown = [this, f, entry, &box](vb::Integer& key, vb::Integer) {
      if (key != vb::vbKeyReturn) return;
      if (f.active && !f.active()) return;
      // A refused entry keeps the focus in the box. A taken one is stored without the f.left step;
      // that step runs when the move to the next control makes this box lose the focus.
      if (!print::EnterNumber(box, entry(false))) return;
      box.SetAlignment(vb::vbRightJustify);
      key = 0;
      if (Loaded())
        if (vb::Control* n = f.next()) n->SetFocus();
    };
    box.LostFocus = [f, entry, &box] {
      if (f.active && !f.active()) return;
      print::EnterNumber(box, entry(true));
      // Whatever was typed, the box ends up showing the stored value, so a refused text does not
      // stay on screen beside results it had no part in.
      ShowToolField(box, f.get(), f.mask(), HoldsOf(f));
    };
  }
}

void GkaninpForm::WireOptions() {
  // The options act on their click, so the keyboard's choice counts as the mouse's; the set-up
  // selects them in code without their actions.
  Option1.Click = [this] { ChooseUnit(1); };
  Option2.Click = [this] { ChooseUnit(2); };
  Option3.Click = [this] {
    if (settingUp_) return;
    SimplePrintPerPitch = 1;
    ShowPerPitch(true);
    Text11.SetFocus();
  };
  Option4.Click = [this] {
    if (settingUp_) return;
    SimplePrintPerPitch = 2;
    ShowPerPitch(false);
    if (SimpleInputKind != 2) Option6.SetFocus();
  };
  for (int i = 0; i < 2; ++i)
    Option11[i].Click = [this, i] {
      if (settingUp_) return;
      if (SimpleFcFormula != i) inputsStale_ = true;
      SimpleFcFormula = static_cast<vb::Integer>(i);
    };
  Option5.Click = [this] {
    if (settingUp_) return;
    SimpleRecalcRc = 1;
    recalcStale_ = true;
    // Only the first click since the set-up saves rc. Later clicks must not overwrite
    // SimpleSavedRc with an rc the user has typed in the meantime.
    if (SimpleRcChangeStarted == 0) {
      SimpleRcChangeStarted = 1;
      SimpleSavedRc = SimpleRc;
    }
    Text1.SetFocus();
  };
  Option6.Click = [this] {
    if (settingUp_) return;
    // back to rc from Qc: an rc entered before no longer counts
    if (SimpleRecalcRc != 2 || SimpleRcEntered == 1) recalcStale_ = true;
    SimpleRecalcRc = 2;
    SimpleRcEntered = 0;
    Option8.SetFocus();
  };
  Option7.Click = [this] {
    if (settingUp_) return;
    SimpleRecalcTi = 1;
    recalcStale_ = true;
    SimpleTiChangeStarted = 1;
    // The time computed for the data now shown, whatever an earlier change left in the rows.
    SimpleSavedTi = computedTi_[SimpleRecalcValueChoice == 2 ? 1 : 0];
    SimpleSavedTiRounded = std::floor(SimpleSavedTi + 0.5);
    Text12.SetFocus();
  };
  Option8.Click = [this] {
    if (settingUp_) return;
    if (SimpleRecalcTi != 2) recalcStale_ = true;
    SimpleRecalcTi = 2;
  };
  // Unlike the other option handlers, this one also acts when code selects the option: it stores
  // the choice and fills Text12. During set-up it just does not mark the results as stale.
  auto choose = [this](vb::Integer choice) {
    if (!settingUp_ && SimpleRecalcValueChoice != choice) recalcStale_ = true;
    SimpleRecalcValueChoice = choice;
    ShowToolField(Text12, SimpleCandidateTi(choice), "#######0.000");
  };
  Option9.Click = [choose] { choose(1); };
  Option10.Click = [choose] { choose(2); };
}

void GkaninpForm::ChooseUnit(int unit) {
  if (settingUp_) return;
  const vb::Integer before = SimpleTiUnit;
  SimpleTiUnit = static_cast<vb::Integer>(unit);
  // Minutes divided by this factor give ti: 90 minutes is ti = 90 with 1 and ti = 1.5 with 60. It
  // must change together with SimpleTiUnit, and ShowInputs sets both it and the unit text by the
  // same rule.
  SimpleTiUnitFactor = unit == 1 ? 1.0f : 60.0f;
  SimpleDurationUnitText = unit == 1 ? kMinutes : kHours;
  if (before != SimpleTiUnit) inputsStale_ = true;
  for (int i = 0; i < SimpleCandidateCount && i < 2; ++i) Label20[i].SetCaption(SimpleDurationUnitText);
  Text4.SetFocus();
}

void GkaninpForm::ShowPerPitch(bool on) {
  Label5.SetVisible(on);
  Text11.SetVisible(on);
  Label13.SetVisible(on);
}

void GkaninpForm::Form_Load() {
  // Holds until the end of the load, because selecting options by code would otherwise run their
  // handlers, which move the focus and raise the stale flags.
  settingUp_ = true;
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(SimpleWindowCaption);
  for (int i = 0; i < 2; ++i) {
    Label21[i].SetCaption("m");
    // The unit is built from two labels: Label21 shows the m, and a small separate label beside
    // its top carries the 3 of the cubic metre.
    vb::Label& three = i == 0 ? Label46 : Label47;
    three.SetCaption("3");
    three.SetFontSize(7);
    // A little taller than the digit needs, so that it shows whole; clear and in front, as it
    // overlaps the unit label.
    three.Move(Label21[i].Left() + 130, Label21[i].Top() - 60, 110, 200);
    three.SetBackStyle(0);
    three.ZOrder(0);
  }
  ShowIntensityDenominator(Label26, Label28, SimpleIntensityStandard, 700);
  const bool shortChain = CalcContext == 4 || LevelVolumeToolCall == 9;
  Command1.SetVisible(!shortChain);
  Command4.SetVisible(!shortChain);
  CalcExecuted = 0;
  // The results in the model may belong to earlier inputs, so they count as out of date on load.
  // Until a calculation has run, Next cannot pass them on.
  inputsStale_ = true;
  recalcStale_ = false;
  lastStop_ = SimpleStop::Silent;
  Frame7.SetVisible(false);
  Frame7.Move(7680, 1440, Frame7.Width(), Frame7.Height());
  fb.Clear();
  fb.SetCols(2);
  fb.SetRows(kScanSteps + 1);
  fb.SetColWidth(0, 1400);
  fb.SetColWidth(1, 1700);
  const vb::Integer kind = SimpleCalcType;
  const char* site = SimpleOnSite == 1 ? "(オンサイト)" : "(オフサイト)";
  Label2[8].SetVisible(kind == 3);
  Frame8.SetVisible(kind == 3);
  switch (kind) {
    case 1:
      Label1[1].SetCaption(vb::String("貯留施設の単独計算") + site);
      SetUpStorage();
      break;
    case 2: SetUpInfiltration(); break;
    case 3:
      // The combination's sum and area come from the zone's own figures here, not from a facility
      // table as in kind 5. They must be in place before the calculation that follows the load.
      SimpleComboSum = SimpleInfilZoneQ;
      SimpleComboAreaTotal = SimpleInfilArea;
      Label1[1].SetCaption(vb::String("貯留施設と浸透施設の併用計算") + site);
      SetUpStorage();
      break;
    case 4:
      Label1[1].SetCaption("併用施設による容量計算(貯留施設を併用)");
      SetUpStorage();
      break;
    case 5:
      Label1[1].SetCaption("併用施設による容量計算(浸透施設を併用)");
      SetUpStorage();
      break;
    default: SetUpStorage(); break;
  }
  // The heading can only be written after the set-up, since ShowInputs is what gives
  // SimpleDurationUnitText its value for the chosen unit.
  fb.SetTextMatrix(0, 0, " 継続時間(" + SimpleDurationUnitText + ")");
  fb.SetTextMatrix(0, 1, " 降雨強度(mm/hr)");
  settingUp_ = false;
}

// Each length is the character count of the field's mask. The storage kinds pass 7 and 5 for
// ##0.000 and #0.00, the infiltration kind 9 and 9 for ####0.000 and 0.0000000. A mask and its
// length have to be changed together.
void GkaninpForm::SetFieldLengths(vb::Integer text9, vb::Integer text10) {
  Text2.SetMaxLength(9);
  Text3.SetMaxLength(5);
  Text4.SetMaxLength(10);
  Text5.SetMaxLength(FormulaBDigits == 1 ? 9 : 10);
  Text5.SetWidth(FormulaBDigits == 1 ? 1060 : 1160);
  Text6.SetMaxLength(8);
  Text7.SetMaxLength(8);
  Text8.SetMaxLength(9);
  Text9.SetMaxLength(text9);
  Text10.SetMaxLength(text10);
  Text11.SetMaxLength(3);
  Text12.SetMaxLength(12);
}

void GkaninpForm::SetUpStorage() {
  Text1.SetMaxLength(7);
  SetFieldLengths(7, 5);
  SimpleInputKind = 1;
  Label2[2].SetVisible(true);
  Text3.SetVisible(true);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label22, &Frame3, &Option5, &Option6, &Label23, &Text1})
    c->SetVisible(true);
  // Both recalculation items start switched off (2), and the started flags are cleared so that the
  // first change of rc after the load saves the value it starts from.
  SimpleRecalcTi = 2;
  SimpleRecalcRc = 2;
  SimpleLongResultTime = 0;
  SimpleTiChangeStarted = 0;
  SimpleRcChangeStarted = 0;
  Label30.SetVisible(false);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label33, &Frame5, &Option9, &Option10, &Label18[1],
                                                            &Label20[1], &Label31[1], &Label19[1], &Label21[1],
                                                            &Label47, &Label32[1]})
    c->SetVisible(false);
  const vb::Integer kind = SimpleCalcType;
  Label36.SetCaption(kind == 1   ? "調節池単独での必要調節容量計算"
                     : kind == 4 ? "１．調節池単独での必要調節容量"
                     : kind == 3 ? "貯留施設と浸透施設との併用計算(ｵﾝｻｲﾄ)"
                     : kind == 5 ? "併用施設による容量計算(浸透施設を併用)"
                                 : "");
  if (SimpleTiUnit == 0) SimpleTiUnit = 1;
  if (SimplePrintPerPitch == 0) SimplePrintPerPitch = 2;
  // Z is filled in only when it is still 0: 1.25 on site and 2 otherwise, the same values that
  // Label4 announces. A Z already held is kept.
  if (SimpleZ == 0) SimpleZ = SimpleOnSite == 1 ? 1.25f : 2.0f;
  ShowInputs();
  (SimpleFcFormula != 0 ? Option11[1] : Option11[0]).SetValue(true);
  (SimpleFcFormula != 0 ? Option11[0] : Option11[1]).SetValue(false);
  // None of the four is selected yet; ShowResults sets them once a calculation has gone through.
  for (vb::OptionButton* o : {&Option5, &Option6, &Option7, &Option8}) o->SetValue(false);
  Label2[4].SetCaption("(５)許容放流量　　　　 Qc=");
  Label11.SetCaption(" (m /s)");
  Label45.SetVisible(true);
  // The blank in the caption " (m /s)" is the gap for this raised 3, so the text given here must
  // match the caption up to that gap.
  vb::PlaceRaised(Label45, "3", Label11, " (m");
  Label2[5].SetCaption("(６)定数(Z)");
  Label30.SetCaption("");
  Label3.SetCaption(kind == 3 || kind == 5 ? "Vi=(ri-rc/Z-Fc)･60･ti･ft･A/360" : "Vi=(ri-rc/Z)･60･ti･ft･A/360");
  Label4.SetCaption(SimpleOnSite == 1 ? "ｵﾝｻｲﾄは､5/4=1.25" : "ｵﾌｻｲﾄは､Z=2");
  Label15.SetCaption(kind == 1 || kind == 4 ? "計算結果(単独での必要調節容量)" : "計算結果");
  Label17.SetCaption(kind == 4 ? "貯留量(V')=" : "貯留量(V) =");
  const bool onSite = SimpleOnSite == 1;
  // On site, the drainage time takes number (７), so the two items after it move up by one. Off
  // site it is hidden and they close the gap.
  Label2[6].SetCaption(onSite ? "(８)計算ﾋﾟｯﾁ毎の容量印刷" : "(７)計算ﾋﾟｯﾁ毎の容量印刷");
  Label2[8].SetCaption(onSite ? "(９)Ｆcの計算式" : "(８)Ｆcの計算式");
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label2[7], &Label42, &Label43, &Label44, &Command6})
    c->SetVisible(onSite);
  if (onSite) {
    // a T not yet computed for these inputs (data just read) is computed before it is shown
    if (SimpleDrainStale != 0) RunDrainageTime();
    Label42.SetCaption(FormatNumberPadded(static_cast<vb::Double>(SimpleDrainTimeMinutes), "###0.00"));
    if (ToolCallerCode == 8) ShowStoredCandidates();
  }
  // Cleared once used, so that a later load is not taken for a return from the drainage time
  // screen.
  ToolCallerCode = 0;
  vb::Control* order[] = {&Text2,   &Text3,   &Option1,   &Option2,   &Text4,    &Text5,   &Text6,
                          &Text7,   &Text8,   &Text9,     &Text10,    &Command6, &Option3, &Option4,
                          &Text11,  &Command3, &Option9,  &Option10,  &Option5,  &Option6, &Text1,
                          &Option7, &Option8, &Text12,    &Command2,  &Command21, &Command20, &Command4,
                          &Command1};
  // The position in the array is the tab index, so controls are inserted or moved in the list
  // itself.
  for (size_t i = 0; i < std::size(order); ++i) order[i]->SetTabIndex(static_cast<vb::Integer>(i));
}

void GkaninpForm::SetUpInfiltration() {
  SetFieldLengths(9, 9);
  Label1[1].SetCaption("浸透施設の単独計算");
  // Set before ShowInputs, which asks Storage() whether Text9 and Text10 show Qc and Z or a' and
  // K.
  SimpleInputKind = 2;
  SimpleRecalcTi = 2;
  SimpleRecalcRc = 2;
  Label2[2].SetVisible(true);
  Text3.SetVisible(true);
  // The rc item and the choice between two values serve the storage kinds only. The tab order
  // below leaves these controls out for the same reason.
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label22, &Frame3, &Option5, &Option6, &Label23, &Text1,
                                                            &Label33, &Frame5, &Option9, &Option10, &Label18[1],
                                                            &Label20[1], &Label31[1], &Label19[1], &Label21[1],
                                                            &Label47, &Label32[1]})
    c->SetVisible(false);
  Label36.SetCaption("浸透池単独での必要調節容量計算データの入力");
  if (SimpleTiUnit == 0) SimpleTiUnit = 1;
  if (SimplePrintPerPitch == 0) SimplePrintPerPitch = 2;
  if (SimpleZ == 0) SimpleZ = 2;
  ShowInputs();
  for (vb::OptionButton* o : {&Option5, &Option6, &Option7, &Option8}) o->SetValue(false);
  Label2[4].SetCaption("(５)浸透池底面積　　　 a'=");
  Label11.SetCaption(" (㎡)");
  Label2[5].SetCaption("(６)浸透係数(K)");
  Label30.SetCaption("(cm/s)");
  Label30.SetVisible(true);
  Label2[6].SetCaption("(８)計算ﾋﾟｯﾁ毎の容量印刷");
  Label2[8].SetCaption("(９)Ｆcの計算式");
  Label3.SetVisible(false);
  Label4.SetVisible(false);
  Label15.SetCaption("計算結果(浸透池での必要貯水容量)");
  Label17.SetCaption("貯留量(V)");
  Label45.SetVisible(false);
  // The drainage time belongs to the on-site storage kinds only.
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label2[7], &Label42, &Label43, &Label44, &Command6})
    c->SetVisible(false);
  vb::Control* order[] = {&Text2,    &Text3,   &Option1, &Option2, &Text4,     &Text5,     &Text6,    &Text7,
                          &Text8,    &Text9,   &Text10,  &Command6, &Option3,  &Option4,   &Text11,   &Command3,
                          &Option7,  &Option8, &Text12,  &Command2, &Command21, &Command20, &Command4, &Command1};
  for (size_t i = 0; i < std::size(order); ++i) order[i]->SetTabIndex(static_cast<vb::Integer>(i));
}

// Besides filling the boxes, this derives the unit factor and unit text from SimpleTiUnit, so it
// has to run before the first calculation. It selects options by code and therefore relies on the
// caller having settingUp_ on.
void GkaninpForm::ShowInputs() {
  ShowToolField(Text2, SimpleArea, "####0.000");
  ShowToolField(Text3, SimpleRunoffCoef, "0.000");
  const bool minutes = SimpleTiUnit == 1;
  (minutes ? Option1 : Option2).SetValue(true);
  SimpleTiUnitFactor = minutes ? 1.0f : 60.0f;
  SimpleDurationUnitText = minutes ? kMinutes : kHours;
  ShowToolField(Text4, SimpleRainA, "#####0.000");
  ShowToolField(Text5, SimpleRainB, FormulaBFormat);
  ShowToolField(Text6, SimpleExponentN, "###0.000");
  ShowToolField(Text7, SimpleExponentM, "###0.000");
  ShowToolField(Text8, SimpleDurationMinutes, "####0.000");
  if (Storage()) {
    ShowToolField(Text9, SimpleAllowableDischarge, "##0.000");
    ShowToolField(Text10, SimpleZ, "#0.00");
  } else {
    ShowToolField(Text9, SimpleInfilBottomArea, "####0.000");
    ShowToolField(Text10, SimpleInfilCoefK, "0.0000000");
  }
  const bool perPitch = SimplePrintPerPitch == 1;
  (perPitch ? Option3 : Option4).SetValue(true);
  ShowPerPitch(perPitch);
  if (perPitch) ShowToolField(Text11, SimplePitchMinutes, "##0");
}

void GkaninpForm::ShowStoredCandidates() {
  const char* tiMask = SimpleTiUnit == 1 ? "#########0" : "#####0.000";
  // Candidates count from 1 and label rows from 0, and no more than two rows exist. With a count
  // of 0 the loop does nothing and the captions stay as they were.
  for (long i = 1; i <= SimpleCandidateCount && i <= 2; ++i) {
    const int row = static_cast<int>(i - 1);
    Label18[row].SetCaption(FormatNumberPadded(SimpleCandidateTi(i), tiMask));
    Label20[row].SetCaption(SimpleDurationUnitText);
    if (SimpleCandidateCount == 2) {
      const vb::String tag = "(値" + std::to_string(i) + ")";
      Label31[row].SetCaption(tag);
      Label32[row].SetCaption(tag);
    }
    Label19[row].SetCaption(FormatNumberPadded(SimpleCandidateVolume(i), "#########0"));
  }
}

void GkaninpForm::ShowResults(bool storage) {
  const bool two = SimpleCandidateCount == 2;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label18[1], &Label20[1], &Label31[1], &Label19[1],
                                                            &Label21[1], &Label47, &Label32[1]})
    c->SetVisible(two);
  if (!two) {
    Label31[0].SetCaption("");
    Label32[0].SetCaption("");
  }
  ShowStoredCandidates();
  const bool choice = storage && two;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label33, &Frame5, &Option9, &Option10})
    c->SetVisible(choice);
  // Selecting the options below would otherwise act like a user's click, moving the focus and
  // marking the fresh results as stale.
  settingUp_ = true;
  if (storage) {
    (SimpleRcEntered == 1 ? Option5 : Option6).SetValue(true);
    ShowToolField(Text1, SimpleRc, "##0.000");
  }
  // The time item shows あり while the results rest on a changed time, as the rc item does for an
  // entered rc: なし then switches it off, and the next recalculation takes the computed time.
  (SimpleRecalcTi == 1 ? Option7 : Option8).SetValue(true);
  if (two) {
    (SimpleRecalcValueChoice == 2 ? Option10 : Option9).SetValue(true);
    ShowToolField(Text12, SimpleCandidateTi(SimpleRecalcValueChoice == 2 ? 2 : 1), "#######0.000");
  } else {
    ShowToolField(Text12, SimpleMaxTi, "#######0.000");
  }
  settingUp_ = false;
}

SimpleStop GkaninpForm::RunKind() {
  const vb::Integer kind = SimpleCalcType;
  const bool storage = kind == 1 || kind == 3 || kind == 4 || kind == 5;
  if (!storage && kind != 2) return SimpleStop::Silent;
  // The facility table's area total meets A only here, where A is entered.
  if (kind == 5 && RefusedInfiltrationFacilityRows()) {
    ClearResults(SimpleStop::Silent);  // the refused table's figures are no one's
    lastStop_ = SimpleStop::Silent;
    return lastStop_;
  }
  // A fresh calculation starts from the computed time; a changed time is the recalculation's.
  const bool wasSettingUp = settingUp_;
  // The earlier value is put back rather than false, so the method can also run while a set-up is
  // under way. Without the flag, Option8's handler would see a switched-off item and raise
  // recalcStale_.
  settingUp_ = true;
  Option8.SetValue(true);
  settingUp_ = wasSettingUp;
  SimpleRecalcTi = 2;
  SimpleStop stop = storage ? FindSimpleStorageMaximum() : FindSimpleInfiltrationMaximum();
  // The search may end without a stop and still report that there is no maximum. No volume is
  // evaluated then, and Next refuses to go on.
  if (stop == SimpleStop::None && SimpleNoMaximum != 1)
    stop = storage ? EvaluateSimpleStorageVolume() : EvaluateSimpleInfiltrationVolume();
  if (stop == SimpleStop::None) {
    KeepComputedTimes();
    ShowResults(storage);
  } else {
    ClearResults(stop);
  }
  lastStop_ = stop;
  // Cleared after a stop as well: the screen then shows the outcome of these very inputs.
  // lastStop_ keeps the reason, so Next can repeat it without computing again.
  inputsStale_ = recalcStale_ = false;
  return stop;
}

// A stopped calculation leaves no volume of earlier inputs: the result row says 未計算 and
// nothing is handed on or saved as the result; the stop is told.
void GkaninpForm::ClearResults(SimpleStop stop) {
  ClearSimpleCandidates();
  SimpleVolume = 0;
  SimpleMaxVi = 0;
  SimpleMaxTi = 0;
  LastSimpleVolume = 0;
  // nor the time of the volume computed before, nor its rc where that came from Qc
  Text12.SetText("");
  if (Storage() && SimpleRecalcRc != 1 && SimpleRcEntered != 1) {
    SimpleRc = 0;
    Text1.SetText("");
  }
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Label18[1], &Label20[1], &Label31[1], &Label19[1],
                                                            &Label21[1], &Label47, &Label32[1], &Label33, &Frame5,
                                                            &Option9, &Option10})
    c->SetVisible(false);
  Label18[0].SetCaption("");
  Label31[0].SetCaption("");
  Label32[0].SetCaption("");
  Label19[0].SetCaption("未計算");
  // A stop whose message is empty clears the rows without a word; Next has its own text for the
  // silent stop.
  if (const char* message = SimpleStopMessage(stop); *message) {
    if (SimpleStopBeeps(stop)) vb::Beep();
    vb::MsgBox(message);
  }
}

// The changed time is set beside the time this search gives, whose root the report prints: an rc
// changed in the same recalculation gives another than the one computed before.
void GkaninpForm::KeepSearchedTime(double entered) {
  const bool two = SimpleCandidateCount == 2;
  const long j = two && SimpleRecalcValueChoice == 2 ? 2 : 1;
  double searched = SimpleMaxTi;
  // For this standard the root is a value of ti^(n/m), so the time is the root raised to m/n. With
  // n = 2 and m = 3, a root of 4 gives 4^1.5 = 8. The cast keeps the division in double.
  if (SimpleIntensityStandard == 0) {
    const double root = !two ? SimpleRoot : j == 1 ? SimpleRoot1 : SimpleRoot2;
    if (two) searched = SimpleRound3(std::pow(root, 1 / (static_cast<double>(SimpleExponentN) / SimpleExponentM)));
    SimpleCandidateRoot(j) = root;
    if (!two) SimpleCandidateSign(j) = SimpleRootSign;
  }
  SimpleSavedTi = searched;
  SimpleSavedTiRounded = std::floor(searched + 0.5);
  // In minutes the entered time is compared with the whole minute: a search giving 37.6 is kept as
  // 38, so 38 counts as unchanged and 40 as changed. In hours both sides keep their decimals.
  const bool changed = SimpleTiUnit == 2 ? SimpleRound3(entered) != SimpleRound3(SimpleSavedTi) : entered != SimpleSavedTiRounded;
  SimpleLongResultTime = changed ? 1 : 0;
}

void GkaninpForm::KeepComputedTimes() {
  computedTi_[0] = SimpleCandidateTi(1);
  // With one candidate both places hold the same time, so Option7 can pick by the stored choice
  // even if that still says 2 from earlier data.
  computedTi_[1] = SimpleCandidateCount == 2 ? SimpleCandidateTi(2) : SimpleCandidateTi(1);
}

void GkaninpForm::Calculate() {
  // Form_Activate calls this as well, so a form opened without a formula returns quietly instead
  // of greeting the user with a message.
  if (SimpleRainA == 0 || SimpleExponentM == 0) return;
  // A formula without a value at some ti is stopped before anything is computed. One that merely
  // turns negative is still calculated, then reported with the table, and Next will not let it
  // through.
  if (ScanIntensity() == 2) {
    vb::Beep();
    vb::MsgBox(kBracketMessage);
    return;
  }
  CalcExecuted = 1;
  RunKind();
  IntensityCheckState = ScanIntensity();
  if (IntensityCheckState == 0) {
    Frame7.SetVisible(false);
    return;
  }
  vb::Beep();
  vb::MsgBox(kNegativeMessage);
  ShowIntensityTable();
}

void GkaninpForm::ShowIntensityTable() {
  Frame7.SetVisible(true);
  Frame7.ZOrder(0);  // over the result rows shown since the load
  // Paints the frame first, because filling 1440 rows follows and the user would otherwise wait
  // without seeing it.
  Refresh();
  FillIntensityTable();
}

void GkaninpForm::FillIntensityTable() {
  SetMousePointer(vb::vbHourglass);
  // Redrawing is off while the rows are written, so the grid is painted once at the end and not
  // for each cell.
  fb.SetRedraw(false);
  for (int ti = 1; ti <= kScanSteps; ++ti) {
    double ri = 0;
    SimpleFormulaIntensity(ti, ri);
    fb.SetTextMatrix(ti, 0, FormatNumberPadded(static_cast<vb::Double>(ti), "##########0"));
    fb.SetTextMatrix(ti, 1, FormatNumberPadded(ri, "##########0.000"));
  }
  fb.SetRedraw(true);
  SetMousePointer(vb::vbDefault);
}

// Computes again with a changed rc, a changed time or both, and returns true only when there is a
// result that Next may carry on.
bool GkaninpForm::Recalculate() {
  CalcExecuted = 1;
  auto refuse = [](const char* message) {
    vb::Beep();
    vb::MsgBox(message);
    return false;
  };
  // A time can be varied only around a maximum that exists. A negative discriminant, or two roots
  // of 0, means the search for this standard had none.
  if (SimpleIntensityStandard == 0 && (SimpleDiscriminant < 0 || (SimpleRoot1 == 0 && SimpleRoot2 == 0)))
    return refuse("最大値が存在していません");
  const vb::Integer kind = SimpleCalcType;
  const bool storage = kind != 2;
  if (storage ? SimpleRecalcTi == 2 && SimpleRecalcRc == 2 : SimpleRecalcTi == 2) {
    // An item switched off since the results shown were computed: they follow the inputs shown
    // again only by a fresh calculation.
    if (!recalcStale_) return refuse("変更項目がなしになっています");
    RunKind();
    return lastStop_ == SimpleStop::None && SimpleNoMaximum != 1;
  }
  if (storage && SimpleRecalcRc == 1 && SimpleRc <= 0) return refuse(kRcMessage);
  // Candidates are numbered from 1, so a choice not made yet becomes the first before it is used
  // as an index.
  if (SimpleRecalcValueChoice == 0) SimpleRecalcValueChoice = 1;
  if (SimpleRecalcTi == 1) {
    const double t = SimpleCandidateCount == 2 ? SimpleCandidateTi(SimpleRecalcValueChoice) : SimpleMaxTi;
    if (!(t > 0)) return refuse(kTiMessage);
  }
  SimpleStop stop = SimpleStop::None;
  // Noted before the evaluation, which switches the time item off; the steps after it still need
  // to know what was asked for.
  const bool atComputedTime = SimpleRecalcTi != 1;
  const bool rcEntered = storage && SimpleRecalcRc == 1;
  if (!storage) {
    stop = EvaluateSimpleInfiltrationVolume();
  } else {
    // The search runs again whatever item is on: it takes the rc the rc item says (the entered
    // one, or the one from Qc once the item is off), and so the cut intensity of the volume. The
    // volume is evaluated after it, at the entered time when that is changed too.
    const vb::Integer time = SimpleRecalcTi;
    // The search overwrites SimpleMaxTi. If 40 was entered and the search finds 38, then 38
    // becomes the saved time to compare with, and 40 is put back for the evaluation.
    const double enteredMax = SimpleMaxTi;
    SimpleRecalcTi = 2;
    stop = FindSimpleStorageMaximum();
    SimpleRecalcTi = time;
    // This must come before the entered time is put back, because KeepSearchedTime reads the
    // searched time from SimpleMaxTi.
    if (time == 1 && stop == SimpleStop::None && SimpleNoMaximum != 1)
      KeepSearchedTime(SimpleCandidateCount == 2 ? SimpleCandidateTi(SimpleRecalcValueChoice) : enteredMax);
    if (time == 1 && SimpleCandidateCount != 2) SimpleMaxTi = enteredMax;
    if (stop == SimpleStop::None && SimpleNoMaximum != 1) stop = EvaluateSimpleStorageVolume();
  }
  if (stop == SimpleStop::None) {
    if (rcEntered) SimpleRcEntered = 1;
    // The evaluation turns the time item off; results that rest on a changed time keep it on, so
    // that なし is a change and the next recalculation takes the computed time again.
    if (!atComputedTime && SimpleLongResultTime == 1) SimpleRecalcTi = 1;
    // Only times that came from the search are kept. Otherwise a changed time would pass for the
    // computed one the next time Option7 is clicked.
    if (atComputedTime) KeepComputedTimes();
    ShowResults(storage);
  } else {
    ClearResults(stop);
  }
  lastStop_ = stop;
  // inputsStale_ is left alone: an input edited meanwhile still makes Next run a fresh
  // calculation.
  recalcStale_ = false;
  return stop == SimpleStop::None && SimpleNoMaximum != 1;
}

void GkaninpForm::Next() {
  auto refuse = [](const char* message) {
    vb::Beep();
    vb::MsgBox(message);
  };
  // The limits of the fields are tested again, since values already in the model may never have
  // passed through their boxes. Written as a negation, the test also refuses a value that is not a
  // number.
  if (!(SimpleArea > 0)) return refuse(kAreaMessage);
  if (!(SimpleRunoffCoef > 0 && SimpleRunoffCoef < 2)) return refuse(kCoefMessage);
  if (!(SimpleRainA > 0 && SimpleRainA < 1000000)) return refuse(kAMessage);
  if (!(SimpleExponentN > 0 && SimpleExponentN < 10000)) return refuse(kNMessage);
  if (!(SimpleExponentM > 0 && SimpleExponentM < 10000)) return refuse(kMMessage);
  if (!(SimpleDurationMinutes > 0)) return refuse(kTMessage);
  if (Storage()) {
    if (!(SimpleAllowableDischarge >= 0 && SimpleAllowableDischarge < 10000)) return refuse(kQcMessage);
    if (SimpleAllowableDischarge == 0) {
      SimpleAllowableDischarge = 0.000001f;
      // The value on which the results were computed has just changed, so they no longer count as
      // current.
      inputsStale_ = true;
    }
    if (!(SimpleZ == 2.0f || SimpleZ == 1.25f)) return refuse(kZMessage);
  } else {
    if (!(SimpleInfilBottomArea > 0)) return refuse(kBottomMessage);
    if (!(SimpleInfilCoefK > 0 && SimpleInfilCoefK <= 1)) return refuse(kKMessage);
  }
  if (SimpleOnSite == 1 && Storage() &&
      (SimpleDrainCoef * SimpleDrainOrificeArea == 0 || SimpleDrainArea == 0 || SimpleDrainHeadH1 == 0 ||
       SimpleDrainHeadH2 == 0))
    return refuse("(７)排水時間に関するデータをすべて入力してください");
  if (SimpleCalcType == 5 && RefusedInfiltrationFacilityRows()) return;
  IntensityCheckState = ScanIntensity();
  if (IntensityCheckState == 1) {
    refuse(kNegativeMessage);
    ShowIntensityTable();
    return;
  }
  if (IntensityCheckState == 2) return refuse(kBracketMessage);
  Frame7.SetVisible(false);
  // What goes on is computed from the inputs shown: a changed input computes afresh, an entered
  // rc or time not yet used runs the recalculation.
  const bool recalcItem = SimpleRecalcRc == 1 || SimpleRecalcTi == 1;
  bool ran = true;
  if (CalcExecuted == 0 || inputsStale_ || (recalcStale_ && !recalcItem)) {
    CalcExecuted = 1;
    RunKind();
    Refresh();
  } else if (recalcStale_) {
    if (!Recalculate()) return;
  } else {
    ran = false;
  }
  // A search that found no maximum, or stopped early, has no result to carry on.
  if (lastStop_ != SimpleStop::None || SimpleNoMaximum == 1) {
    // A silent stop has not been explained to the user yet, so it is explained here. Other stops
    // were reported when the calculation ran, and are repeated only if nothing ran during this
    // click.
    if (lastStop_ == SimpleStop::Silent) {
      refuse(kNoComboMessage);
    } else if (!ran && *SimpleStopMessage(lastStop_)) {
      if (SimpleStopBeeps(lastStop_)) vb::Beep();
      vb::MsgBox(SimpleStopMessage(lastStop_));
    }
    return;
  }
  if (SimpleRecalcValueChoice == 0) SimpleRecalcValueChoice = 1;
  // Done last, when no refusal can follow: the table then belongs to a calculation that ended
  // without a stop.
  if (SimplePrintPerPitch == 1) FillPitchVolumes();
  if (CalcContext == 4) SkipResultPreview = 1;
  LeavingByButton = 0;
  const vb::Integer kind = SimpleCalcType;
  Unload();
  if (kind == 4) ui::ShowScreen("Gteigenryo");
  if (kind == 1 || kind == 2 || kind == 3 || kind == 5) ui::ShowScreen("Gatomenu");
}

void GkaninpForm::FillPitchVolumes() {
  SizeSimplePitchTable(SimplePitchMinutes);
  SimplePitchVolumes.ReDim(SimplePitchRows + 41L);
  // Zeroed because rows without an intensity are skipped below and the 41 entries after the last
  // row are not written there.
  for (long i = 1; i <= SimplePitchRows + 41L; ++i) SimplePitchVolumes(i) = 0;
  const double pch = SimplePitchMinutes, u = SimpleTiUnitFactor;
  for (long i = 1; i <= SimplePitchRows; ++i) {
    double ri = 0;
    // Row i stands for pch·i minutes, which is divided by the unit factor to give ti. With a pitch
    // of 10 and hours, row 3 asks for ti = 0.5.
    if (!SimpleFormulaIntensity(pch * i / u, ri)) continue;
    // For infiltration, t/6 turns mm/hr on hectares into cubic metres: 30 minutes at ri = 60 with
    // f = 0.5 and A = 2 brings 5·60·0.5·2 = 300. A SimpleInfilQ of 0.01 takes off 0.01·60·30 = 18,
    // leaving 282. The storage kinds use the intensity above the cut.
    SimplePitchVolumes(i) = Storage() ? (ri - SimpleCutIntensity) * SimpleVolumeFactor * pch * i
                                      : (pch * i / 6) * ri * SimpleRunoffCoef * SimpleArea -
                                            static_cast<double>(SimpleInfilQ) * 60 * pch * i;
  }
}

void GkaninpForm::Leave(vb::Integer skip, const char* screen) {
  if (CalcContext == 4) SkipResultPreview = skip;
  // Set before Unload, as Next does with 0, so that the value is already in place while the form
  // closes.
  LeavingByButton = -1;
  Unload();
  if (screen) ui::ShowScreen(screen);
}

void GkaninpForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  // The calculation waits for the activation, after Form_Load has released settingUp_ and filled
  // the inputs, so results and messages appear with the form.
  Calculate();
  if (Text2.Visible()) Text2.SetFocus();
}

}  // namespace tools
