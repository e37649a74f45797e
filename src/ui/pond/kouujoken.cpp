/*
 * Runs the screen for choosing a design rainfall: waveform, duration, number of formulas and their
 * coefficients, for a pond or, where River() holds, for a river. The constructor fixes the layout
 * and wires the handlers, Form_Load fills the controls from the record behind rec_, and
 * Form_Activate draws the waveform pictures and sets the focus. Choice handlers write straight
 * into the record, rearrange the controls that depend on the choice and end by withdrawing a
 * pending merge confirmation. The formula is drawn from separate labels, so whatever changes their
 * captions has to run FlowFormulaNumbers afterwards.
 */
#include "ui/pond/kouujoken.h"

#include <cmath>

#include "platform/forms/common_icon.h"
#include "platform/forms/label_metrics.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "engine/driver_state.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_conditions.h"
#include "model/rain_screen_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/forms/stock_pictures.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "calc/intensity_tool_state.h"
#include "ui/pond/catchment_services.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/rain_curve_names.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"

namespace ui {

using namespace model;

namespace {

constexpr vb::Long kGreen = vb::RGB(0, 255, 0);
constexpr vb::Long kDarkYellow = vb::RGB(128, 128, 0);
constexpr Single kFormulaTop = 7000;  // Top of Label24, the reference of the formula display
// The fraction bar, a few pixels clear of the digits of a above it and of the raised n/m below it.
constexpr Single kFormulaBar = kFormulaTop + 50;

// True for the waveforms that use the one-or-two-formula choice and the 24-hour choice. Codes 4
// (石黒型) and 5 (実績降雨) fall in the gap and give false, while 12, the central waveform with Check1
// ticked, passes through the second test. A code of 0 passes as well.
bool DesignCode(Integer w) { return w <= 3 || w >= 10; }
// Hours to whole minutes, halves to the even neighbour, kept inside the Integer minutes.
Integer Minutes(double hours) {
  // With the default rounding mode 0.375 h is 22.5 minutes and becomes 22, while 0.625 h is 37.5
  // and becomes 38.
  const double m = std::nearbyint(hours * 60.0);
  // The limits are applied before the cast because converting a double outside the target's range
  // is undefined in C++: 600 h would be 36000 minutes and is held at 32767.
  return static_cast<Integer>(std::max(-32768.0, std::min(32767.0, m)));
}
// Str puts a blank in front of a number that is not negative, in the place of its sign; Trim takes
// it off so that the text can be joined to a caption.
vb::String Plain(double v) { return vb::Trim(vb::Str(v)); }

void Show(vb::Control& c, bool on) { c.SetVisible(on); }
template <class... C>
void ShowAll(bool on, C&... c) {
  (Show(c, on), ...);
}

// A value shown as its own type shows it (a Single its seven digits).
template <class T>
void Put(vb::TextBox& box, T value, const vb::String& mask) {
  print::ShowFieldValue(box, value, mask);
}

}  // namespace

// Only what is independent of the stored rainfall is set up here; River() is the one property of
// the record consulted. Positions that depend on FormulaBDigits or IntensityStandard are left to
// Form_Load, since those settings can differ from one loading to the next.
KouujokenForm::KouujokenForm(const char* name, const model::RainfallRecord& record)
    : vb::Form(name), ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)), rec_(record) {
  const char* title = River() ? "河川水位計算用降雨条件の入力" : "降雨条件の入力";
  SetCaption(title);
  if (River()) SetBackColor(vb::RGB(192, 255, 192));
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(12855, 9300);
  Label2.Load(1, *this);
  Label2.Load(2, *this);
  Label2.Load(3, *this);

  Label1.SetCaption(title);
  PlaceScreenTitle(Label1, 240, 120, River() ? 6000 : 3600);
  Label2[1].SetCaption("１．降雨波形の選択");
  Label2[1].Move(240, 600, 3000, 300);
  Label2[2].SetCaption("２．降雨継続時間の選定");
  Label2[2].Move(240, 2760, 3000, 300);
  Label2[3].SetCaption("３．降雨強度式");
  Label2[3].Move(240, 4560, 2000, 300);

  Picture3.Move(240, 900, 7215, 835);
  Picture3.SetBackColor(vb::RGB(255, 255, 255));
  Frame1.Move(240, 1740, 7560, 480);
  const char* waves[5] = {"前方集中型", "中央集中型", "後方集中型", "石黒型", "実績降雨"};
  vb::OptionButton* waveOptions[5] = {&Option1, &Option2, &Option3, &Option4, &Option5};
  // The step of 1500 is the one DrawPictograms uses for its pictures, so each option stands under
  // its own picture. Option i starts at 120 + 1500 * i and picture i + 1 at 200 + 1500 * i; a
  // change of either step has to be made in both places.
  for (int i = 0; i < 5; ++i) {
    waveOptions[i]->SetCaption(waves[i]);
    waveOptions[i]->Move(120 + 1500 * i, 120, 1380, 300);
  }
  Check1.SetCaption("降雨強度の最大値の次の値は左から始める");
  Check1.Move(1860, 2280, 5200, 300);

  Label8.SetCaption("降雨継続時間（時間）");
  Label8.Move(480, 3120, 2200, 300);
  Text2.Move(2700, 3060, 700, 330);
  Label9.SetCaption(River() ? "範囲１～２４、４８、７２～９６、１２０の正数）" : "範囲１～２４、４８、７２～９６、１２０の整数）");
  Label9.Move(3480, 3120, 4500, 300);
  Label10.SetCaption("降雨強度式の有効継続時間の範囲");
  Label10.Move(480, 3560, 3200, 300);
  Frame2.Move(3720, 3440, 2700, 460);
  Option6.SetCaption("２４時間");
  Option6.Move(120, 120, 1200, 300);
  Option7.SetCaption("継続時間");
  Option7.Move(1380, 120, 1200, 300);
  Label11.SetCaption("確率雨量（ｍｍ）");
  Label11.Move(480, 4080, 1800, 300);
  Label31.SetCaption("48時間");
  Label31.Move(2340, 4080, 700, 300);
  Text14.Move(3060, 4020, 960, 330);
  Label32.SetCaption("72時間");
  Label32.Move(4200, 4080, 700, 300);
  Text15.Move(4920, 4020, 960, 330);
  Label34.Move(6060, 4080, 900, 300);
  Text17.Move(6960, 4020, 960, 330);

  Label12.SetCaption("参考");
  Label12.Move(8400, 600, 1000, 300);
  Label13.SetCaption("比流量q(m3/s/k㎡)と継続時間の関係");
  Label13.Move(8400, 900, 4300, 300);
  Label14.SetCaption("  ｑ＞2     24時間");
  Label15.SetCaption("2＞ｑ≧1.5　　48時間");
  Label16.SetCaption("1.5＞ｑ≧1　　    72時間");
  Label17.SetCaption("　ｑ＜1   72時間以上");
  vb::Label* notes[4] = {&Label14, &Label15, &Label16, &Label17};
  for (int i = 0; i < 4; ++i) notes[i]->Move(8640, 1200 + 300 * i, 3600, 300);

  Label38.SetCaption("(確率年　1/");
  Label38.Move(2400, 4560, 1300, 300);
  Text3.Move(3720, 4500, 540, 330);
  Label18.SetCaption(")");
  Label18.Move(4300, 4560, 200, 300);
  Command3.SetCaption("2強度式の合成");
  Command3.Move(8400, 4500, 2000, 400);
  Command5.SetCaption("分･時間式の変換");
  Command5.Move(10560, 4500, 2100, 400);

  Label20.SetCaption("tiの単位");
  Label20.Move(240, 5580, 1000, 300);
  Frame5.Move(1260, 5440, 1900, 460);
  Option12.SetCaption("分");
  Option12.Move(120, 120, 700, 300);
  Option13.SetCaption("時間");
  Option13.Move(900, 120, 900, 300);
  Label19.SetCaption("使用式");
  Label19.Move(5760, 5580, 800, 300);
  Frame3.Move(6600, 5440, 1800, 460);
  Option8.SetCaption("1式");
  Option8.Move(120, 120, 760, 300);
  Option9.SetCaption("2式");
  Option9.Move(940, 120, 760, 300);
  Label33.SetCaption("２式の１式化");
  Label33.Move(8640, 5580, 1500, 300);
  Frame4.Move(10200, 5440, 1700, 460);
  Option10.SetCaption("有");
  Option10.Move(120, 120, 700, 300);
  Option11.SetCaption("無");
  Option11.Move(880, 120, 700, 300);
  Label3.SetCaption("ピークの位置(CH=0～1) CH= ");
  Text9.Move(8040, 5520, 700, 330);

  Label22.SetCaption("(");
  Label22.Move(240, 6060, 160, 300);
  Label36.Move(400, 6060, 560, 300);
  Label36.SetAlignment(vb::vbRightJustify);
  Label21.SetCaption("≦ti分≦R");
  Label21.Move(1000, 6060, 1100, 300);
  Text8.Move(2100, 6000, 760, 330);
  Label23.SetCaption(")");
  Label23.Move(2900, 6060, 160, 300);
  Command18.SetCaption("1式目入力");
  Command18.Move(3360, 6000, 1400, 380);
  Command19.SetCaption("2式目入力");
  Command19.Move(4860, 6000, 1400, 380);

  Label4.SetCaption("a=");
  Label4.Move(240, 6540, 300, 300);
  Text10.Move(560, 6480, 1200, 330);
  Label5.SetCaption("b=");
  Label5.Move(1900, 6540, 300, 300);
  Text11.Move(2220, 6480, 1160, 330);
  Label6.SetCaption("n=");
  Label6.Move(3520, 6540, 300, 300);
  Text12.Move(3840, 6480, 960, 330);
  Label7.SetCaption("m=");
  Label7.Move(4940, 6540, 300, 300);
  Text13.Move(5260, 6480, 960, 330);

  const Single t = kFormulaTop;
  Label24.SetCaption("Ii=");
  Label24.Move(4620, t, 420, 300);
  for (vb::Frame* f : {&Frame8, &Frame7, &Frame6}) f->SetBorderStyle(0);
  Frame8A.SetCaption(" a");
  Frame8D.SetCaption("ti^(n/m) + b");
  Frame7A.SetCaption(" a");
  Frame7D.SetCaption("(ti+b)^(n/m)");
  Frame6A.SetCaption(" a");
  Frame6D.SetCaption("(√ti+b)^(n/m)");
  for (vb::Label* l : {&Frame8A, &Frame7A, &Frame6A}) {
    l->Move(0, 0, 1200, 280);
    l->SetAlignment(vb::vbCenter);
  }
  for (vb::Label* l : {&Frame8D, &Frame7D, &Frame6D}) {
    l->Move(0, 300, 1200, 400);
    l->SetAlignment(vb::vbCenter);
    l->SetFontSize(8);  // the longest shape fits the frame on one line
  }
  // The bar at 290 lies between the numerator labels, which end at 280, and the denominator
  // labels, which begin at 300.
  for (vb::Line* l : {&Frame8L, &Frame7L, &Frame6L}) l->SetPoints(60, 290, 1140, 290);
  Label28.SetCaption(" =");
  Label28.Move(6300, t + 100, 300, 300);
  // The bar of the numbers runs above the exponent n/m (top t + 100) and a stands above the bar:
  // neither touches the bar.
  Label39.Move(6600, kFormulaBar - 250, 2600, 240);
  Label39.SetAlignment(vb::vbCenter);
  Line3.SetPoints(6600, kFormulaBar, 9300, kFormulaBar);
  for (vb::Frame* f : {&Frame11, &Frame10, &Frame9}) f->SetBorderStyle(0);
  // The ti part stands on the line of the sign and b (top t + 270).
  Frame11T.SetCaption("ti");
  Frame11T.Move(0, 120, 190, 300);
  // The sign of b is Label30's own.
  Frame10T.SetCaption("(ti");
  Frame10T.Move(0, 120, 600, 300);
  Frame9T.SetCaption("(√ti");
  Frame9T.Move(0, 120, 600, 300);
  // Transparent: the leading blanks of b lie over its sign.
  for (vb::Label* l : {&Label40, &Label42, &Label30, &Label43}) {
    l->SetWordWrap(false);
    l->SetBackStyle(vb::vbTransparent);
  }
  Label40.SetFontSize(7);
  Label42.SetFontSize(7);
  Label30.SetCaption("＋");

  Label37.SetCaption("合成降雨強度式");
  Label37.Move(240, 7020, 2000, 300);
  Label41.SetCaption("合成式の確認後､次画面");
  Label41.Move(240, 7380, 3000, 300);
  Label41.SetForeColor(vb::RGB(255, 0, 0));
  Label44.Move(9900, 6480, 2800, 300);
  Label45.Move(9900, 6780, 2800, 300);
  Label46.Move(9900, 7080, 2800, 300);
  Label35.Move(240, 7800, 9000, 300);
  Label35.SetForeColor(vb::RGB(0, 0, 255));

  Label48.SetCaption("この降雨強度式には､Ii＜0となる場合あり｡係数不適、確認して再入力してください。");
  Label48.SetForeColor(vb::RGB(255, 0, 0));
  Command6.SetCaption("再入力");
  fb.SetFixedCols(0);

  PlaceNavigationButtons(Command1, Command4, Command2, Command20, Command21, {240, 1740, 3240, 9660, 11160}, 8520);
  if (River()) {
    Command20.SetCaption("戻る");
    Command1.SetCaption("Cancel");
    // The river's screen has no tools and no road of the input chain: it returns to the river
    // conditions, or goes on to the river's recorded rainfall.
    Command1.SetToolTipText("チェック等なしで戻ります");
    ShowAll(false, Check1, Command2, Command3, Command4, Command5);
  }

  // Choices.
  Option1.Click = [this] { DesignWaveform(1); };
  Option2.Click = [this] { DesignWaveform(2); };
  Option3.Click = [this] { DesignWaveform(3); };
  Option4.Click = [this] { IshiguroWaveform(); };
  Option5.Click = [this] { RecordedWaveform(); };
  // Click stores a choice and MouseUp moves the focus. Keeping the two apart lets Form_Load and
  // the arrow keys select an option without the focus jumping to another field.
  for (vb::OptionButton* o : {&Option1, &Option2, &Option3, &Option4})
    o->MouseUp = [this](Integer, Integer, Single, Single) { Text2.SetFocus(); };
  Option5.MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };
  // Choice 1 fixes the formula's valid range at 24 hours, 1440 minutes, however long the rainfall
  // lasts.
  Option6.Click = [this] {
    Choice() = 1;
    RainDurationMinutes = 1440;
    WithdrawConfirmation();
  };
  Option6.MouseUp = [this](Integer, Integer, Single, Single) {
    Kakurituuryo();
    // Kakurituuryo has just shown Text14 if the duration reaches 48 hours; below that the box is
    // hidden and cannot take the focus, so the return period is next.
    if (Hours() >= 48) {
      Text14.SetFocus();
    } else {
      Text3.SetFocus();
    }
  };
  // Choice 2 makes the formula valid over the whole duration, so 36 hours give 2160 minutes. Text8
  // then shows that upper end, and the rainfall boxes belonging to choice 1 disappear through
  // Kakurituuryo.
  Option7.Click = [this] {
    Choice() = 2;
    RainDurationMinutes = Minutes(Hours());
    Put(Text8, RainDurationMinutes, "####0");
    Kakurituuryo();
    WithdrawConfirmation();
  };
  Option7.MouseUp = [this](Integer, Integer, Single, Single) { Text3.SetFocus(); };
  Option8.Click = [this] { OneFormula(); };
  // Restores the pairing of the counts on leaving the option: waveform 4 has one formula, and one
  // formula has no merge choice, which is stored as 0.
  Option8.LostFocus = [this] {
    if (Wave() == 4) Count() = 1;
    if (Count() == 1) Merge() = 0;
  };
  Option9.Click = [this] { TwoFormulas(); };
  auto toUnit = [this](Integer, Integer, Single, Single) {
    if (Unit() == 1) {
      Option12.SetFocus();
    } else {
      Option13.SetFocus();
    }
  };
  Option8.MouseUp = toUnit;
  Option10.MouseUp = toUnit;
  Option11.MouseUp = toUnit;
  Option9.MouseUp = [this](Integer, Integer, Single, Single) {
    if (Merge() == 1) {
      Option10.SetFocus();
    } else {
      Option11.SetFocus();
    }
  };
  Option10.Click = [this] {
    Merge() = 1;
    WithdrawConfirmation();
  };
  Option11.Click = [this] {
    Merge() = 2;
    WithdrawConfirmation();
  };
  Option12.Click = [this] { TiUnit(1); };
  Option13.Click = [this] { TiUnit(2); };
  auto toJunction = [this](Integer, Integer, Single, Single) {
    if (Text8.Enabled()) Text8.SetFocus();
  };
  Option12.MouseUp = toJunction;
  Option13.MouseUp = toJunction;
  // The reference row picks the central waveform as its option would, so that what is shown is
  // what is stored.
  Label15.Click = [this] { Option2.SetValue(true); };

  // Buttons.
  Command18.Click = [this] { SwitchFormula(1); };
  Command19.Click = [this] { SwitchFormula(2); };
  auto formulaMouseUp = [this](Integer, Integer, Single, Single) {
    Label35.SetVisible(false);
    Text10.SetFocus();
  };
  Command18.MouseUp = formulaMouseUp;
  Command19.MouseUp = formulaMouseUp;
  auto hideMessage = [this](Integer, Integer, Single, Single) { Label35.SetVisible(false); };
  Command3.MouseUp = hideMessage;
  Command5.MouseUp = hideMessage;
  // Builds the Click handler of a tool button. The inner lambda copies the caller code and the
  // name pointer, because the outer call is long over when the button is clicked; the pointer
  // stays valid since it is given a string literal. Form_Load compares the same codes, 61 and 62,
  // to decide which tool's result to take over.
  auto toFormulaTool = [this](Integer caller, const char* tool) {
    return [this, caller, tool] {
      ToolCallerCode = caller;
      if (DesignMode == 1) SkipNextRefresh = 1;
      Leave(tool);
    };
  };
  Command3.Click = toFormulaTool(61, "Ikyodo1");
  Command5.Click = toFormulaTool(62, "Ikyodo2");
  Command6.Click = [this] { ShowAll(false, Label35, Label48, Command6, fb); };
  Command1.Click = [this] {
    // The call is more than a test: for a pond it returns false but has already set
    // LeavingByButton and, in design mode 1, SkipNextRefresh. It therefore has to come before any
    // Leave. When it returns true the screen is already unloaded and nothing more may be done.
    if (CloseRiverScreen()) return;
    Leave(DesignMode == 2 && CalcContext == 14 ? "ZInput" : "FileDialog");
  };
  Command2.Click = [this] {
    LeavingByButton = 0;
    Unload();
  };
  Command4.Click = [this] {
    LeavingByButton = -1;
    Unload();
  };
  Command20.Click = [this] {
    if (CloseRiverScreen()) return;
    // The tests are ranked: the stage's design kind is looked at first, then the inflow formula,
    // then the infiltration guideline. A project that meets several of them goes to the screen of
    // the first one, and one that meets none just closes this screen.
    const Integer kind = PondDesignKind(CurrentStage, CurrentColumn);
    if ((kind == 11 || kind == 12) && DesignMode == 1) {
      Leave("Tarvo2Iryuryo");
    } else if (InflowFormula == 2) {
      Leave("RRLryuiki");
    } else if (GuidelineInfiltration == 1) {
      // Unloading has to come first, because a modal Show returns only when the shown screen is
      // closed; in the other order this screen would stay open behind it.
      Unload();
      Modelinput->Show(vb::vbModal);
    } else if (GuidelineInfiltration == 2) {
      Unload();
      ModelinputUsui->Show(vb::vbModal);
    } else {
      Unload();
    }
  };
  Command21.Click = [this] { Confirm(); };
  WireFields();
  if (River()) {
    // The river's screen is light green: its labels and frames take the screen's colour.
    for (vb::Control* c : Controls()) {
      // Text boxes and command buttons are not in this list and keep their own colours.
      if (dynamic_cast<vb::Label*>(c) || dynamic_cast<vb::Frame*>(c) || dynamic_cast<vb::OptionButton*>(c) ||
          dynamic_cast<vb::CheckBox*>(c))
        c->SetBackColor(BackColor());
    }
    // The two message labels are coloured after the loop, which would otherwise paint their
    // backgrounds in the screen's green.
    Label41.SetForeColor(vb::RGB(0, 0, 0));
    Label41.SetBackColor(vb::RGB(0, 255, 0));
    Label48.SetForeColor(vb::RGB(255, 255, 255));
    Label48.SetBackColor(vb::RGB(255, 0, 0));
  }
}

void KouujokenForm::Leave(const char* screen) {
  Unload();
  ui::ShowScreen(screen);
}

// The order of the steps matters. The formula's layout is set first, then a tool's result is taken
// over and defaults are applied, and only then is the record read into the options and fields.
// Reading the record earlier would show values that those two steps can still replace.
void KouujokenForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  showingMergedFormula_ = 0;
  // FormulaBDigits of 1 allows nine characters for b, any other value ten. The entry box and the
  // label that displays b both become 100 narrower for the shorter form.
  const bool fourDigits = FormulaBDigits != 1;
  Text2.SetMaxLength(4);
  Text3.SetMaxLength(3);
  Text8.SetMaxLength(5);
  Text9.SetMaxLength(5);
  Text10.SetMaxLength(10);
  Text11.SetMaxLength(fourDigits ? 10 : 9);
  Text11.SetWidth(fourDigits ? 1160 : 1060);
  Label43.SetWidth(fourDigits ? 1195 : 1095);
  Text12.SetMaxLength(8);
  Text13.SetMaxLength(8);
  for (vb::TextBox* t : {&Text14, &Text15, &Text17}) t->SetMaxLength(7);
  Label3.Move(5760, 5540, 2280, 400);
  Text9.Move(8040, 5520);
  Command1.SetVisible(true);
  if (!River()) Command2.SetVisible(false);
  SetCaption(WindowCaption);
  const Single t = kFormulaTop;
  for (vb::Frame* f : {&Frame8, &Frame7, &Frame6}) f->Move(5060, t - 150, 1200, 720);
  Label48.Move(1800, 2760, 9600, 300);
  fb.Move(1800, 3360, 3500, 3000);
  Command6.Move(2760, 3060, 1200, 300);
  ArrangeShapeFrames();
  for (vb::Frame* f : {&Frame9, &Frame10, &Frame11}) f->Move(6600, t + 150);
  Frame11.SetWidth(190);
  Frame11.SetHeight(420);
  Frame10.SetWidth(600);
  Frame10.SetHeight(420);
  Frame9.SetWidth(600);
  Frame9.SetHeight(420);
  const Single d = FormulaBDigits == 1 ? 120 : 200;
  Frame11.SetVisible(IntensityStandard == 0);
  Frame10.SetVisible(IntensityStandard == 1);
  Frame9.SetVisible(IntensityStandard == 2);
  // The suffix closes the bracket that the ti part opens: standard 0 draws a bare ti and needs
  // none, while the other two begin with "(ti" or "(√ti" and need ")" after b. The positions in
  // both branches are starting values only, since FlowFormulaNumbers places these labels and the
  // slash anew.
  if (IntensityStandard == 0) {
    RainFormulaBSuffix = "";
    Label30.Move(7600, t + 270, 300, 300);
    Label43.Move(8000, t + 270);
    Label40.Move(6790, t + 100, 300, 220);
    Label42.Move(7490, t + 100, 300, 220);
    Line4.SetPoints(7400, t + 100, 7280, t + 220);
  } else {
    RainFormulaBSuffix = ")";
    Label30.Move(7200, t + 270, 300, 300);
    Label43.Move(7400, t + 270);
    Label40.Move(d + 8020, t + 100, 300, 220);
    Label42.Move(d + 8620, t + 190, 300, 220);
    Line4.SetPoints(d + 8620, t + 100, d + 8500, t + 340);
  }
  // This must precede the call below: FlowFormulaNumbers replaces left, top and width of a label
  // but carries over its height.
  Label43.SetHeight(300);
  FlowFormulaNumbers();
  ShowAll(false, Label48, Command6, fb);
  fb.SetCols(2);
  // Row 0 holds the two headings written near the end of this method, which leaves 1440 rows for
  // values.
  fb.SetRows(1441);
  fb.SetColWidth(0, 1400);
  fb.SetColWidth(1, 1700);

  // A tool hands back only a result of its current inputs; the conversion's exponent is the
  // adopted candidate's, not the one entered.
  const bool merged = ToolCallerCode == 61 && calc::MergeCurrent();
  const bool converted = ToolCallerCode == 62 && calc::ConversionCurrent();
  if (!River() && (merged || converted)) {
    const Double a = merged ? RainCombinedA : RainToolConvA, b = merged ? RainCombinedB : RainToolConvB;
    const vb::String exponent = merged ? RainCombinedExponentText : vb::String(calc::RainConvertResult.adoptedText);
    ShowAll(true, Label44, Label45, Label46);
    Label44.SetCaption("a=" + FormatNumberPadded(a, "#####0.000"));
    Label45.SetCaption("b=" + FormatNumberPadded(b, FormulaBFormat));
    Label46.SetCaption("n/m=" + exponent);
    TakeOverToolFormula(a, b, exponent);
  } else {
    ShowAll(false, Label44, Label45, Label46);
  }
  // The caller code serves one loading only. Once it is cleared, opening the screen again takes
  // nothing over unless a tool button has set it anew. A river's screen neither uses the code nor
  // clears it.
  if (!River()) ToolCallerCode = 0;
  // This stands before the first use of Wave() so that the options below reflect whatever it fills
  // in.
  ApplyRainfallDefaults(rec_);

  Picture3.SetDrawMode(13);
  Picture3.SetDrawWidth(2);
  Picture3.SetDrawStyle(0);
  Check1.SetValue(0);
  const Integer w = Wave();
  Label19.SetVisible(w != 4 && w != 5);
  switch (w) {
    case 1: Option1.SetValue(true); break;
    case 12:
      // The river offers no left-of-the-maximum central waveform: no option stands for it.
      if (River()) break;
      [[fallthrough]];
    case 2:
      // Code 12 has no option of its own: it is shown as the central waveform with Check1 ticked,
      // and code 2 as the same option with the box clear.
      Check1.SetValue(w == 12 ? 1 : 0);
      Option2.SetValue(true);
      break;
    case 3: Option3.SetValue(true); break;
    case 4: Option4.SetValue(true); break;
    case 5: Option5.SetValue(true); break;
    default:
      if (!River()) Option5.SetValue(true);
      break;
  }
  const bool design = DesignCode(Wave());
  // Wave() is read again instead of reusing w, because selecting an option above can run its Click
  // handler, which stores a code. With an unlisted code on a pond's screen, Option5 is selected
  // and its handler stores 5.
  const Integer shown = Wave();
  if (shown != 5) {
    Put(Text2, Hours(), "###0");
    if (Hours() > 24 && shown != 4) SelectDurationChoice();
    // At 24 hours or less there is nothing to choose between, so choice 2, the duration itself, is
    // stored and the pair of options is hidden.
    if (Hours() <= 24) {
      Choice() = 2;
      ShowAll(false, Frame2, Option6, Option7);
    }
  }
  ShowAll(false, Label35, Label41, Label37);
  // For 72 hours, choice 1 gives 1440 minutes and choice 2 gives 4320. SwitchFormula later uses
  // the result as the upper end of the second formula.
  if (design) RainDurationMinutes = Choice() == 1 ? 1440 : Minutes(Hours());
  if (shown != 5) Put(Text3, rec_.ReturnPeriod(), "##0");
  if (shown == 4) {
    Junction() = Minutes(Hours());
    Put(Text8, Junction(), "####0");
    Put(Text9, rec_.Peak(), "0.000");
  }
  if (design) {
    if (Count() == 2) {
      Option9.SetValue(true);
      Text8.SetEnabled(true);
    } else {
      Option8.SetValue(true);
      Text8.SetEnabled(false);
    }
  }
  if (shown != 5) {
    if (Unit() == 1) {
      Option12.SetValue(true);
    } else {
      Option13.SetValue(true);
    }
    Label36.SetCaption("0");
    Text8.SetVisible(true);
    Put(Text8, Junction(), "####0");
    // Loading starts with the first formula whichever was being edited before, so the index, the
    // green button and the coefficients shown all have to say 1 together.
    const IntensityFormula f1 = rec_.Formula1();
    RainCurA = f1.a;
    RainCurB = f1.b;
    RainCurN = f1.n;
    RainCurM = f1.m;
    RainFormulaInputIndex = 1;
    Command18.SetBackColor(kGreen);
    Command19.SetBackColor(BackColor());
    // A coefficient a of 0 is taken as a formula not yet entered: neither the entry fields nor the
    // drawn formula are filled.
    if (RainCurA != 0) {
      ShowCoefficients(f1.a, f1.b, f1.n, f1.m);
      ShowDisplay(RainCurA, RainCurB, RainCurN, RainCurM, true);
    }
  }
  fb.SetTextMatrix(0, 0, " 継続時間(" + rec_.UnitText() + ")");
  fb.SetTextMatrix(0, 1, " 降雨強度(mm/hr)");
  // The rainfall boxes start hidden; Form_Activate calls Kakurituuryo, which shows those the
  // duration calls for.
  ShowAll(false, Label31, Text14, Label32, Text15, Label34, Text17);
  if (River()) {
    if (shown != 5) Command21.SetCaption("戻る");
  } else {
    Command20.SetCaption("前画面");
  }
  Command21.SetVisible(true);
  vb::Control* order[] = {&Option1, &Option2, &Option3, &Option4, &Text2,    &Option6,   &Option7,   &Text14,
                          &Text15,  &Text17,  &Text3,   &Option8, &Option9,  &Option10,  &Option11,  &Text9,
                          &Option12, &Option13, &Text8, &Command18, &Command19, &Text10, &Text11, &Text12,
                          &Text13, &Command21, &Command20, &Command4, &Command1, &Command2};
  // The river's order ends with its forward button; the rest keep their design order.
  const Integer ordered = River() ? 26 : static_cast<Integer>(std::size(order));
  // The limit of 26 is a position in the list above: it takes the entries from Option1 to
  // Command21 and leaves out the four buttons after it. A control inserted before Command21 means
  // raising that number too.
  for (Integer i = 0; i < ordered; ++i) order[i]->SetTabIndex(i);
}

// The focus is set here and not in Form_Load, since a control can take it only once its form is
// visible. Code 12 goes to the central option, and a code without an option goes to Option5, as in
// Form_Load. The height is set before centring because centring depends on it.
void KouujokenForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  DrawPictograms();
  Kakurituuryo();
  switch (Wave()) {
    case 1: Option1.SetFocus(); break;
    case 2:
    case 12: Option2.SetFocus(); break;
    case 3: Option3.SetFocus(); break;
    case 4: Option4.SetFocus(); break;
    default: Option5.SetFocus(); break;
  }
}

void KouujokenForm::DrawPictograms() {
  // Draws bar j, 80 wide, from top down to the base line at 580. Heights grow as top falls, since
  // y runs downwards. The outline is drawn after the fill, which would otherwise cover it.
  auto bar = [this](double x0, int j, double top) {
    const double l = x0 + 80 * (j - 1), r = x0 + 80 * j;
    Picture3.Line(l, top, r, 580, kDarkYellow, vb::LineBox::BF);
    Picture3.Line(l, top, r, 580, 0, vb::LineBox::B);
  };
  for (int i = 1; i <= 5; ++i) {
    const double x0 = 1500.0 * i - 1300, x1 = x0 + 1200;
    Picture3.Line(x0, 0, x0, 580, 0);
    Picture3.Line(x0, 580, x1, 580, 0);
    for (int j = 1; j <= 14; ++j) {
      switch (i) {
        case 1: bar(x0, j, 40.0 * (j - 1)); break;
        // The central picture climbs to bar 7 and falls from bar 8: bar 1 has its top at 500, bar
        // 7 at 20, bar 8 at 80 and bar 14 at 560.
        case 2: bar(x0, j, j <= 7 ? 580.0 - 80 * j : 80.0 * j - 560); break;
        case 3: bar(x0, j, 580.0 - 40 * j); break;
        case 5:
          bar(x0, j, j <= 5 ? 580.0 - 40 * j : j <= 8 ? 40.0 * j - 200 : j <= 10 ? 980.0 - 50 * j : 60.0 * j - 600);
          break;
        default: break;
      }
    }
    if (i == 4) {
      // The fourth picture is a curve of points, two mirrored parabolas meeting near x0 + 550. The
      // rising half starts on the base line and at k = 110 stands 605 above it, at y = -25, a
      // little past the upper end of the axis; the falling half returns to 580.
      for (int k = 1; k <= 110; ++k)
        Picture3.PSet(x0 + 5 * (k - 1), 580 - std::nearbyint(0.05 * k * k), 0);
      for (int k = 1; k <= 110; ++k)
        Picture3.PSet(x0 + 5 * k + 550, 580 - std::nearbyint(0.05 * (110 - k) * (110 - k)), 0);
    }
  }
}

// Hides every rainfall box and then shows those the duration needs: 48 hours show one, 72 hours
// two, and 96 hours three, the last labelled with the duration itself. Nothing is shown with
// choice 2 or with waveforms 4 and 5. It reads Hours(), Choice() and Wave(), so callers settle
// these first.
void KouujokenForm::Kakurituuryo() {
  ShowAll(false, Label31, Text14, Label32, Text15, Label34, Text17);
  const Single t = Hours();
  if (Choice() == 2 || !DesignCode(Wave())) return;
  if (t >= 48) {
    ShowAll(true, Label31, Text14);
    Put(Text14, rec_.Rain48(), "##0.000");
  }
  if (t >= 72) {
    ShowAll(true, Label32, Text15);
    Put(Text15, rec_.Rain72(), "##0.000");
  }
  if (t > 72) {
    Label34.SetCaption(Plain(t) + "時間");
    ShowAll(true, Label34, Text17);
    Put(Text17, rec_.RainLong(), "##0.000");
  }
}

// Called for durations above 24 hours, the only ones where the two choices differ. An unset choice
// becomes 2, the whole duration.
void KouujokenForm::SelectDurationChoice() {
  ShowAll(true, Frame2, Option6, Option7);
  if (Choice() == 0) Choice() = 2;
  if (Choice() == 1) {
    Option6.SetValue(true);
  } else {
    Option7.SetValue(true);
  }
}

// Shows one symbolic frame and one ti frame, the pair of the current standard. With a standard
// outside 0 to 2 it returns early and the frames keep their present state.
void KouujokenForm::ArrangeShapeFrames() {
  if (IntensityStandard < 0 || IntensityStandard > 2) return;
  Frame8.SetVisible(IntensityStandard == 0);
  Frame7.SetVisible(IntensityStandard == 1);
  Frame6.SetVisible(IntensityStandard == 2);
  Frame11.SetVisible(IntensityStandard == 0);
  Frame10.SetVisible(IntensityStandard == 1);
  Frame9.SetVisible(IntensityStandard == 2);
}

// "Ii=" and the symbolic shape of the standard stay on the screen with recorded rainfall; the
// numbers of the formula go.
void KouujokenForm::ShowFormulaBlock(bool on) {
  ShowAll(on, Label4, Label5, Label6, Label7, Label18, Label20, Label21, Label22, Label23, Label28, Label30,
          Label36, Label38, Label39, Label40, Label42, Label43, Text2, Text3, Text8, Text10, Text11, Text12, Text13,
          Frame5, Option12, Option13, Line3, Line4);
  // The ti frames are kept out of the list above because just one of the three may be visible;
  // switching them all on would lay them over one another.
  if (on) {
    ArrangeShapeFrames();
  } else {
    ShowAll(false, Frame9, Frame10, Frame11);
  }
}

void KouujokenForm::DesignWaveform(Integer code) {
  Wave() = code;
  Label19.SetVisible(true);
  if (Hours() > 24) {
    SelectDurationChoice();
  } else {
    Choice() = 2;
    ShowAll(false, Frame2, Option6, Option7);
  }
  // This follows the settling of Choice(), which it reads: before that, rainfall boxes could
  // appear for a choice that has just been replaced.
  Kakurituuryo();
  ShowAll(true, Label33, Frame4, Option10, Option11, Frame3, Option8, Option9);
  if (Count() == 0) Count() = 1;
  if (Count() == 1) {
    Option8.SetValue(true);
    Text8.SetEnabled(false);
    HideMergeChoice();
  } else {
    Option9.SetValue(true);
    Text8.SetEnabled(true);
    ShowMergeChoice();
  }
  ShowAll(false, Label3, Text9);
  ShowFormulaBlock(true);
  Put(Text3, rec_.ReturnPeriod(), "##0");
  Put(Text8, Junction(), "####0");
  if (Unit() == 0) Unit() = 1;
  if (Unit() == 1) {
    Option12.SetValue(true);
  } else {
    Option13.SetValue(true);
  }
  Check1.SetVisible(code == 2);
  ArrangeButtons();
  WithdrawConfirmation();
}

// This waveform has a single formula that covers the whole rainfall, so the formula count is
// forced to 1, the merge choice to 0 and the controls for both are hidden. The peak position takes
// their place on the screen.
void KouujokenForm::IshiguroWaveform() {
  Wave() = 4;
  ShowAll(false, Label33, Frame2, Option6, Option7);
  Kakurituuryo();
  ShowAll(false, Label33, Frame4, Option10, Option11, Frame3, Option8, Option9, Command18, Command19, Label19);
  Count() = 1;
  Merge() = 0;
  RainFormulaInputIndex = 1;
  // The upper end of the formula is derived from the duration, 1440 minutes for 24 hours, which is
  // why Text8 is disabled below. This overwrites a junction stored for two formulas.
  Junction() = Minutes(Hours());
  ShowFormulaBlock(true);
  Put(Text8, Junction(), "####0");
  Text8.SetEnabled(false);
  ShowAll(true, Label3, Text9);
  Put(Text9, rec_.Peak(), "0.000");
  Put(Text3, rec_.ReturnPeriod(), "##0");
  if (Unit() == 0) {
    Unit() = 1;
    if (Unit() == 1) Option12.SetValue(true);
  }
  Check1.SetVisible(false);
  ArrangeButtons();
  WithdrawConfirmation();
}

// Only the waveform code changes in the rainfall record. Duration, formulas and unit are hidden
// but keep their values, so choosing a design waveform again brings them back.
void KouujokenForm::RecordedWaveform() {
  Wave() = 5;
  ShowAll(false, Label33, Frame2, Option6, Option7);
  Kakurituuryo();
  ShowAll(false, Label33, Frame4, Option10, Option11, Frame3, Option8, Option9, Label3, Text9, Label19, Text14,
          Text15, Text17, Label31, Label32, Label34, Command18, Command19, Check1);
  ShowFormulaBlock(false);
  ArrangeButtons();
  WithdrawConfirmation();
}

// The river's forward button leads back with a design rainfall and on with a recorded one.
void KouujokenForm::ArrangeButtons() {
  if (!River()) return;
  const bool recorded = Wave() == 5;
  Command21.SetCaption(recorded ? "次画面" : "戻る");
  Command20.SetVisible(recorded);
  const vb::String file = recorded ? "POINT04.ico" : "POINT02.ico";
  vb::Picture picture;
  try {
    picture = vb::LoadPicture(vb::FindFileNoCase(vb::SystemPath(DataFolder, "\\Tarvopicture\\" + file)));
  } catch (const vb::RuntimeError&) {
    // A missing or damaged picture file only costs the button its file's picture.
    picture = vb::StockPicture(recorded ? vb::StockImage::PointRight : vb::StockImage::PointUp);
  }
  Command21.SetPicture(picture);
}

// With one formula there is no junction to enter and no second formula to switch to, so Text8 is
// disabled, the two formula buttons go with the merge choice, and entry returns to formula 1.
void KouujokenForm::OneFormula() {
  Count() = 1;
  HideMergeChoice();
  RainFormulaInputIndex = 1;
  Text8.SetEnabled(false);
  WithdrawConfirmation();
}

void KouujokenForm::TwoFormulas() {
  Count() = 2;
  RainFormulaInputIndex = 1;
  ShowMergeChoice();
  Text8.SetEnabled(true);
  WithdrawConfirmation();
}

// Two formulas: whether they become one ("２式の１式化"), "無" until chosen.
void KouujokenForm::ShowMergeChoice() {
  ShowAll(true, Label33, Frame4, Option10, Option11, Command18, Command19);
  // Merge() holds 0 with one formula, 1 for merging the two and 2 for keeping them apart. Zero is
  // therefore replaced here, as one of the two options has to be selected.
  if (Merge() == 0) Merge() = 2;
  if (Merge() == 1) {
    Option10.SetValue(true);
  } else {
    Option11.SetValue(true);
  }
}

void KouujokenForm::HideMergeChoice() {
  Merge() = 0;
  ShowAll(false, Label33, Frame4, Option10, Option11, Command18, Command19);
}

// "当初" and "前画面": a river's screen only closes (true); a pond's is marked as left by a button.
bool KouujokenForm::CloseRiverScreen() {
  if (River()) {
    LeavingByButton = 0;
    Unload();
    return true;
  }
  LeavingByButton = -1;
  if (DesignMode == 1) SkipNextRefresh = 1;
  return false;
}

// Keeps unit code, factor and unit text in step; the factor is the number of minutes in one unit,
// so 2 hours times 60 are 120 minutes. Coefficients already entered are not converted, they are
// simply read in the new unit.
void KouujokenForm::TiUnit(Integer unit) {
  Unit() = unit;
  rec_.UnitFactor() = unit == 1 ? 1.0f : 60.0f;
  rec_.UnitText() = unit == 1 ? "分" : "時間";
  fb.SetTextMatrix(0, 0, " 継続時間(" + rec_.UnitText() + ")");
  WithdrawConfirmation();
}

void KouujokenForm::SwitchFormula(Integer k) {
  Command18.SetBackColor(k == 1 ? kGreen : BackColor());
  Command19.SetBackColor(k == 2 ? kGreen : BackColor());
  // The merge flags are reset directly and not through WithdrawConfirmation, which would return
  // early when no confirmation is pending or a merged formula is being shown.
  RainFormulasMerged = 0;
  MergeConfirmPending = 0;
  Label41.SetVisible(false);
  Label37.SetVisible(false);
  RainFormulaInputIndex = k;
  // A reference, so the correction below is stored in the record and not just displayed.
  Integer& r = Junction();
  const Integer durationMinutes = Minutes(Hours());
  // A junction is kept if it is 9999 or lies below both the duration and the formula's valid
  // range; otherwise it becomes 180. With both limits at 1440 minutes, 600 stays, while 1440
  // itself is not below them and is replaced.
  if (!(r == 9999 || (r < durationMinutes && r < RainDurationMinutes))) r = 180;
  if (k == 1) {
    Label36.SetCaption("0");
    // Text8 holds the upper end of the range being edited, so its meaning follows
    // RainFormulaInputIndex. With a junction of 180 and a range of 1440, formula 1 shows 0 to 180
    // and formula 2 shows 180 to 1440; only in the first case is Text8 the junction.
    Text8.SetText(FormatNumberPadded(r, "####0"));
  } else {
    Label36.SetCaption(FormatNumberPadded(r, "###0"));
    Text8.SetText(FormatNumberPadded(RainDurationMinutes, "####0"));
  }
  RightAlignTextBox(Text8);
  const IntensityFormula f = k == 1 ? rec_.Formula1() : rec_.Formula2();
  ShowCoefficients(f.a, f.b, f.n, f.m);
}

// Fills the entry fields only. The formula drawn on the screen is separate and follows through
// ShowDisplay.
void KouujokenForm::ShowCoefficients(double a, double b, double n, double m) {
  Put(Text10, a, "#####0.000");
  Put(Text11, b, FormulaBFormat);
  Put(Text12, n, "###0.000");
  Put(Text13, m, "###0.000");
}

// Rounds by the mask and then goes through a number again, which drops padding and trailing zeros:
// 2.5 is formatted as 2.500 and comes back as 2.5.
vb::String KouujokenForm::FormulaNumber(double v, const char* mask) {
  return Plain(vb::Val(FormatNumberPadded(v, mask)));
}

void KouujokenForm::ShowDisplay(double a, double b, double n, double m, bool plainA) {
  Label39.SetCaption(plainA ? FormulaNumber(a, "#####0.000") : FormatNumberPadded(a, "#####0.000"));
  // The sign has a label of its own, so b is written without one: -0.5 appears as "－" followed by
  // the digits of 0.5.
  Label43.SetCaption(FormatNumberPadded(std::fabs(b), FormulaBFormat) + RainFormulaBSuffix);
  Label30.SetCaption(b > 0 ? "＋" : "－");
  Label40.SetCaption(FormulaNumber(n, "###0.000"));
  Label42.SetCaption(FormulaNumber(m, "###0.000"));
  // Comes last because it measures the captions set above.
  FlowFormulaNumbers();
}

// The numbers go one after another from the start of the denominator, by the width of what each
// shows, on the heights of the fixed layout: fixed lefts suit one width of the numbers only, and
// any other leaves n/m apart from its base and b apart from its sign. The bar spans them all and
// a is centred over it.
void KouujokenForm::FlowFormulaNumbers() {
  const Single t = kFormulaTop, start = 6600, slash = 120;
  // Width of the blanks that the number mask puts before the first digit. A caption of blanks
  // alone counts in full, and an empty one as zero.
  auto lead = [](const vb::Label& l) {
    const vb::String& c = l.Caption();
    const std::size_t k = c.find_first_not_of(' ');
    return vb::LabelTextWidth(l, c.substr(0, k == vb::String::npos ? c.size() : k));
  };
  // Puts the shown text of l at x and returns where it ends.
  auto put = [&lead](vb::Label& l, Single x, Single top) {
    const Single w = vb::LabelTextWidth(l, l.Caption());
    const Single blanks = lead(l);
    // The label is moved left by its blanks so that its first visible character lands on x. With x
    // = 7000, a text width of 700 and 200 of it blanks, the label starts at 6800 and the text ends
    // at 7500, which is returned. The extra 30 keeps the last character from being cut off.
    l.Move(x - blanks, top, w + 30, l.Height());
    return x - blanks + w;
  };
  const vb::Label& ti = IntensityStandard == 0 ? Frame11T : IntensityStandard == 1 ? Frame10T : Frame9T;
  Single x = start + vb::LabelTextWidth(ti, ti.Caption());
  // The order on the screen follows the shape. Standard 0 raises ti itself, so n/m comes before
  // the sign and b; the others raise the whole bracket, so n/m comes after b and its closing
  // bracket. Each x is the end of the part before it, so the calls cannot be reordered.
  if (IntensityStandard == 0) {
    x = put(Label40, x + 15, t + 100) + 15;
    Line4.SetPoints(x + slash, t + 100, x, t + 220);
    x = put(Label42, x + slash + 15, t + 100) + 45;
    x = put(Label30, x, t + 270);
    x = put(Label43, x + 30, t + 270);
  } else {
    x = put(Label30, x + 30, t + 270);
    x = put(Label43, x + 30, t + 270);
    x = put(Label40, x + 15, t + 100) + 15;
    Line4.SetPoints(x + slash, t + 100, x, t + 340);
    x = put(Label42, x + slash, t + 190);
  }
  // The bar and the numerator share this end, so a stays centred however wide the denominator
  // becomes.
  const Single end = x + 60;
  Line3.SetPoints(start, kFormulaBar, end, kFormulaBar);
  Label39.Move(start, Label39.Top(), end - start, Label39.Height());
}

// A changed entry after a merged formula was shown: the merge is no longer what the fields say.
void KouujokenForm::WithdrawConfirmation() {
  // Nothing is withdrawn while showingMergedFormula_ is set, so handlers that run during that time
  // leave the confirmation standing. With no confirmation pending the flags are left untouched,
  // which lets every choice handler call this without a test of its own.
  if (showingMergedFormula_ != 0 || MergeConfirmPending == 0) return;
  MergeConfirmPending = 0;
  RainFormulasMerged = 0;
  Label41.SetVisible(false);
}

}  // namespace ui
