// The automatic-design panel: menus, settings, entry fields, the run and its results.
#include "ui/main/autodesign_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/pond_calculation.h"
#include "model/number_format.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"

namespace ui {

using namespace vb;
using namespace model;
using engine::AutoCalcLimitMode;
using engine::AutoCalcMaxVolumeMultiple;
using engine::AutoOrificeRatioHeight;
using engine::AutoOrificeRatioWidth;
using engine::AutoOrificeShapeRatio;

namespace {

// The result frame's width when its grids fit it; wider grids widen it to the left.
constexpr Long kResultFrameWidth = 4560;

// Program-wide state of the panel.
Integer AutoCalcStarted = 1;
// An Integer flag used as 0 or 1. A run that keeps its menu state sets it to 1; Load, a cancel of
// one pond, a cancel of all ponds and the setter below can put it back to 0.
Integer AutoCalcResultUnsaved = 0;

template <typename T>
String Plain(T v, const char* mask) {
  return vb::Format(v, mask);
}

// The pond tables count from 1, so a stage or column of 0 (no pond chosen) fails here. Handlers
// test this before they index a table by the current pond; && keeps a bad index from reaching the
// table in combined conditions.
bool InGrid(Integer s, Integer c) { return s >= 1 && c >= 1 && s <= StageBound() && c <= MaxColumns; }

}  // namespace

bool AutoDesignResultUnsaved() { return AutoCalcResultUnsaved == 1; }
void SetAutoDesignResultUnsaved(bool unsaved) { AutoCalcResultUnsaved = unsaved ? 1 : 0; }

// Places the controls, wires their events and builds the field table. No pond data is read here:
// the getters and setters look up the current pond each time they are called, so the panel can be
// built before a pond exists. Load must still run to set the first state.
AutoDesignPanel::AutoDesignPanel(vb::Container& host) : host_(host) {
  // The menu stands in the main window's left column below the network; the main window sets its
  // top from the preview's bottom (Frame2Set and the resize).
  Frame2.SetCaption("自動計算メニュー");
  Frame2.Move(0, 6600, 3135, 1215);
  Option2.Move(120, 240, 1300, 255);
  Option2.SetCaption("なし(解除)");
  Option2.SetToolTipText("選択された池について、自動計算を解除し元のデータに基づく結果に戻します");
  Option3.Move(120, 480, 2380, 255);
  Option3.SetCaption("最小最下段オリフィス断面");
  Option3.SetToolTipText("選択された池について、条件(許容放流量やHWL)を満足する最小最下段オリフィス断面形状を求めます");
  Option4.Move(120, 720, 2380, 255);
  Option4.SetCaption("最小池容量(当初の2倍迄)");
  Option4.SetToolTipText("選択された池について、仮定したH-F-V曲線を横に増減させて最小な池の大きさを求めます");
  Option5.Move(120, 960, 2900, 255);
  Option5.SetCaption("任意最下段オリフィス断面の結果");
  Option5.SetToolTipText("選択された池について、仮定した断面が適正かどうか検証します");
  Command7.Move(1440, 225, 480, 270);
  Command7.SetCaption("表示");
  Command7.SetToolTipText("選択された池の自動計算結果を再度表示します");
  Command8.Move(1940, 225, 600, 270);
  Command8.SetCaption("全解除");
  Command8.SetToolTipText("全部の池の自動計算を解除します");
  Command4.Move(2560, 225, 480, 270);
  Command4.SetCaption("注意");
  Command9.Move(2520, 470, 520, 270);
  Command9.SetCaption("設定");
  Command9.SetToolTipText("どの許容値(HWLと許容放流量)を使用するかの設定を行います");
  Command11.Move(2520, 710, 520, 270);
  Command11.SetCaption("設定");
  Command11.SetToolTipText(
      "当初の容量と比較して最大何倍まで計算するかを設定します。池の容量を小さくする場合は当初の容量が０になるまでです。");
  // The entry group and the start button fill the lower part of the taller menu (2120).
  Command2.Move(2040, 1740, 1000, 330);
  Command2.SetCaption("計算開始");
  Command2.SetToolTipText("選択された自動計算メニューを実行します");
  // Three entry groups share this strip: the height-width ratio (Text4, Text5), the width and
  // height (Text6, Text7) and the diameter (Text8). Their places overlap, so JidoLabelTF hides
  // them all before DISP3 or DISP5 shows one group.
  Label33.SetCaption("オリフィス断面比率 高さ：幅=");
  Label33.Move(120, 1260, 2900, 255);
  Text4.Move(240, 1530, 400, 285);
  Label32.SetCaption("：");
  Label32.Move(660, 1550, 140, 255);
  Text5.Move(820, 1530, 400, 285);
  Label31.SetCaption("幅(m)=");
  Label31.Move(120, 1290, 780, 255);
  Text6.Move(900, 1260, 800, 285);
  Label30.SetCaption("高さ(m)=");
  Label30.Move(120, 1590, 780, 255);
  Text7.Move(900, 1560, 800, 285);
  Label29.SetCaption("直径(m)=");
  Label29.Move(120, 1290, 780, 255);
  Text8.Move(900, 1260, 800, 285);
  // The sketches of the opening beside its sizes: a rectangle, or a circle with its diameter.
  Shape3.Move(1800, 1300, 480, 300);
  Shape1.SetShape(vb::vbShapeCircle);
  Shape1.Move(1800, 1240, 340, 340);
  // The line runs through the middle of the circle: top 1240 plus half of 340 gives 1410, and it
  // spans the circle's width from 1800 to 2140. Move both together.
  Line21.SetPoints(1800, 1410, 2140, 1410);
  Text4.SetMaxLength(2);
  Text5.SetMaxLength(2);
  Text6.SetMaxLength(6);
  Text7.SetMaxLength(6);
  Text8.SetMaxLength(6);

  Frame3.SetCaption("許容値の設定(最小最下段オリフィス断面のみ)");
  Frame3.Move(3240, 6720, 4600, 1500);
  Option6.SetCaption("HWLと許容放流量を越えないように計算");
  Option6.Move(120, 240, 4200, 255);
  Option7.SetCaption("HWLのみを越えないように計算");
  Option7.Move(120, 520, 4200, 255);
  Option8.SetCaption("許容放流量のみを越えないように計算");
  Option8.Move(120, 800, 4200, 255);
  Command10.SetCaption("OK");
  Command10.Move(3600, 1080, 800, 300);
  Frame4.SetCaption("容量の計算最大倍数の設定(最小池容量のみ)");
  Frame4.Move(3240, 6840, 4600, 1300);
  Label54.SetCaption("最大");
  Label54.Move(120, 300, 500, 255);
  Combo3.Move(620, 280, 700, 300);
  Label56.SetCaption("倍まで計算する");
  Label56.Move(1400, 300, 1600, 255);
  Label55.SetCaption("この設定倍数が長いほど計算時間がかかります");
  Label55.Move(120, 700, 4300, 255);
  Command12.SetCaption("OK");
  Command12.Move(3600, 880, 800, 300);

  Frame5.SetCaption("計算結果");
  Frame5.Move(8280, 1200, 3600, 7600);
  Label43.Move(120, 240, 3300, 255);
  Label44.Move(120, 520, 2500, 255);
  Label45.Move(2700, 520, 600, 255);
  Label45.SetCaption("当初");
  Label46.Move(120, 520, 600, 255);
  Label46.SetCaption("当初");
  Label47.Move(120, 800, 3300, 255);
  Label49.Move(120, 1100, 1600, 255);
  Label53.Move(1800, 1100, 800, 255);
  Label34.Move(120, 1400, 1600, 255);
  Label42.Move(1800, 1400, 800, 255);
  Label38.Move(120, 1700, 1600, 255);
  Label39.Move(1800, 1700, 1600, 255);
  Label40.Move(120, 2000, 1600, 255);
  Label41.Move(1800, 2000, 1600, 255);
  Label37.Move(2700, 240, 800, 255);
  Label37.SetCaption("計算中");
  Command3.Move(120, 7100, 2400, 375);
  Command3.SetCaption("自動計算結果非表示");
  // This replaces the width of 3600 given in the Move above. A grid at 120 that is 4260 wide, plus
  // 180 for the margin, comes to exactly 4560.
  Frame5.SetWidth(kResultFrameWidth);
  fa.Move(120, 2300, 4260, 2000);
  fb.Move(120, 4400, 4260, 2600);
  // The preview covers the place of both tables, from 2300 to 7000. A result therefore shows
  // either the graph or the tables fa and fb, and the code that shows one has to hide the other.
  Printer3.Move(120, 2300, 4260, 4700);
  Printer3.SetNavBar(0);
  Printer3.Preview().SetZoomMode(printer::PrintPreview::ZoomMode::FitPage);

  Option2.Click = [this] { Option2_Click(); };
  // The cancel hangs on the mouse-up and not on the click handler. Code that selects Option2, as
  // Frame2Set does for a pond without automatic design, thus changes the look of the menu without
  // starting a cancel and its recalculation.
  Option2.MouseUp = [this](Integer, Integer, Single, Single) { Option2_MouseUp(); };
  Option3.Click = [this] { Option3_Click(); };
  Option3.MouseUp = [this](Integer, Integer, Single, Single) { DISP3(); };
  Option4.Click = [this] { Option4_Click(); };
  Option4.MouseUp = [this](Integer, Integer, Single, Single) { DISP4(); };
  Option5.Click = [this] { Option5_Click(); };
  Option5.MouseUp = [this](Integer, Integer, Single, Single) { DISP5(); };
  // Mode 1 holds both the HWL and the allowable discharge, mode 2 the HWL alone and mode 3 the
  // discharge alone. Load accepts just these three numbers.
  Option6.Click = [] { AutoCalcLimitMode = 1; };
  Option7.Click = [] { AutoCalcLimitMode = 2; };
  Option8.Click = [] { AutoCalcLimitMode = 3; };
  for (OptionButton* o : {&Option6, &Option7, &Option8})
    o->MouseUp = [this](Integer, Integer, Single, Single) {
      // The focus goes to the OK button only while its frame is open, since VB refuses the focus
      // to a hidden control.
      if (Command10.Visible()) Command10.SetFocus();
    };
  // The focus moves of the buttons' mouse-up come after their click here: a focus move while the
  // button is still pressed would cancel the click.
  Command9.Click = [this] {
    Frame3.SetVisible(true);
    Command2.SetFocus();
  };
  Command10.Click = [this] { Frame3.SetVisible(false); };
  Command11.Click = [this] {
    Frame4.SetVisible(true);
    Command2.SetFocus();
  };
  Command12.Click = [this] { Frame4.SetVisible(false); };
  Combo3.Click = [this] { Combo3_Click(); };
  // Setting KeyAscii to 0 swallows the Enter key, so the combo box does not act on it.
  Combo3.KeyPress = [](Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  Combo3.LostFocus = [this] {
    if (Command12.Visible()) Command12.SetFocus();
  };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command7.Click = [this] {
    Command7_Click();
    Command2.SetFocus();
  };
  Command8.Click = [this] {
    Command8_Click();
    Command4.SetFocus();
  };
  Command4.Click = [this] { Command4_Click(); };

  // The current pond's first outlet: of its single tank, or of its two-tank model.
  auto outlet = [](auto& singleTank, auto& twoTank) -> Single& {
    // The reference returned lets one function serve both the getter and the setter. Stage and
    // column are read at call time, so the fields follow the current pond without rewiring. There
    // is no range check: the current pond must be inside the grid when a size field is used.
    const Integer s = CurrentStage, c = CurrentColumn;
    return PondTankKind(s, c) == 1 ? singleTank(s, c, 1, 1) : twoTank(s, c, 1, 1);
  };
  // Each row holds the box, its number mask, the refusal message, the control that gets the focus
  // after Enter, and the access to the stored value. Enter leads from Text4 to Text5 and from
  // Text7 to Text6, so the height comes before the width, and then to the start button.
  fields_ = {{
      {&Text4, "#0", "縦の比率は0より大きいこと", &Text5, [] { return AutoOrificeRatioHeight; },
       [](Single v) { AutoOrificeRatioHeight = v; }},
      {&Text5, "#0", "横の比率は0より大きいこと", &Command2, [] { return AutoOrificeRatioWidth; },
       [](Single v) { AutoOrificeRatioWidth = v; }},
      {&Text7, "#0.000", "高さは､ 0より大きいこと", &Text6, [outlet] { return outlet(PondCalcOutletHeight, PondTwoTankHeight); },
       [outlet](Single v) { outlet(PondCalcOutletHeight, PondTwoTankHeight) = v; }},
      {&Text6, "#0.000", "幅は､ 0より大きいこと", &Command2, [outlet] { return outlet(PondCalcOutletWidth, PondTwoTankWidth); },
       [outlet](Single v) { outlet(PondCalcOutletWidth, PondTwoTankWidth) = v; }},
      {&Text8, "#0.000", "直径は､ 0より大きいこと", &Command2,
       [outlet] { return outlet(PondCalcOrificeDiameter, PondTwoTankDiameter); },
       [outlet](Single v) { outlet(PondCalcOrificeDiameter, PondTwoTankDiameter) = v; }},
  }};
  // The handlers keep a reference to their row in fields_. The table must be complete before this
  // loop, and its rows must stay in place as long as the boxes can raise events.
  for (Field& f : fields_) WireField(f);
}

// Turns a missing panel into runtime error 91, VB's number for an object variable that is not set,
// instead of following a null pointer.
AutoDesignPanel& AutoDesignRef::Get() const {
  if (!panel_) vb::Raise(91, "The main window carries no automatic-design panel");
  return *panel_;
}

// Sets the state the panel starts from. Settings that lie outside their range are replaced before
// the controls show them: a limit mode outside 1 to 3 becomes 1, a multiple outside 2 to 5 becomes
// 3.
void AutoDesignPanel::Load() {
  AutoCalcStarted = 1;
  AutoCalcResultUnsaved = 0;
  SelectedAutoMenu = 0;
  if (AutoCalcLimitMode < 1 || AutoCalcLimitMode > 3) AutoCalcLimitMode = 1;
  if (AutoCalcMaxVolumeMultiple < 2 || AutoCalcMaxVolumeMultiple > 5) AutoCalcMaxVolumeMultiple = 3;
  Combo3.Clear();
  for (int n = 2; n <= 5; ++n) Combo3.AddItem(FormatNumberPadded(n, "0"));
  // The list starts at 2, so the index is the multiple less 2: a multiple of 3 selects index 1.
  // Combo3_Click adds the 2 back; a change to the first list entry has to be made in both places.
  Combo3.SetListIndex(AutoCalcMaxVolumeMultiple - 2);
  if (AutoCalcLimitMode == 1) Option6.SetValue(true);
  else if (AutoCalcLimitMode == 2) Option7.SetValue(true);
  else Option8.SetValue(true);
  Frame2.SetVisible(false);
  Frame3.SetVisible(false);
  Frame4.SetVisible(false);
  Frame5.SetVisible(false);
  Label37.SetVisible(false);
  JidoLabelTF("false");
}

void AutoDesignPanel::WireField(Field& f) {
  // On entry the stored value is shown through the field's mask and selected whole, so that typing
  // replaces it.
  f.box->GotFocus = [this, &f] {
    f.box->SetShownText(print::BoxNumberText(f.get(), f.format));
    f.box->SetAlignment(vbRightJustify);
    f.box->SetSelStart(0);
    f.box->SetSelLength(vb::Len(f.box->Text()));
  };
  // Enter is handled twice: KeyDown takes the value over and moves the focus, while KeyPress drops
  // the character 13 that follows.
  f.box->KeyDown = [this, &f](Integer& KeyCode, Integer) { FieldEnter(f, KeyCode); };
  f.box->KeyPress = [](Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  f.box->LostFocus = [this, &f] { FieldLostFocus(f); };
}

// A size of zero or less is refused and the stored value stays: the run would divide by it.
void AutoDesignPanel::FieldEnter(Field& f, Integer& KeyCode) {
  // Keys other than Enter pass through untouched; their text is judged when Enter is pressed or
  // the box loses the focus.
  if (KeyCode != 13) return;
  // A text not edited shows the stored size rounded: the stored size stays.
  const bool edited = f.box->Edited();
  // Val reads the leading number and gives 0 for an empty or non-numeric text, so such an entry
  // fails the test below. Example: a stored 0.1234 shows as 0.123; Enter without an edit takes
  // 0.1234 from the getter and not 0.123 from the box.
  const Single v = edited ? static_cast<Single>(vb::Val(f.box->Text())) : f.get();
  if (v > 0) {
    if (edited) f.set(v);
    f.box->SetAlignment(vbRightJustify);
    // The key is used up before the focus moves, so that it does not act further.
    KeyCode = 0;
    f.next->SetFocus();
  } else {
    vb::Beep();
    vb::MsgBox(f.message, vbOKOnly);
  }
}

void AutoDesignPanel::FieldLostFocus(Field& f) {
  const bool edited = f.box->Edited();
  const Single v = edited ? static_cast<Single>(vb::Val(f.box->Text())) : f.get();
  if (v > 0 && edited) f.set(v);
  f.box->SetShownText(print::BoxNumberText(f.get(), f.format));
  if (!(v > 0)) {
    vb::Beep();
    vb::MsgBox(f.message, vbOKOnly);
  }
}

// ---- public methods ----

void AutoDesignPanel::Jmenuno() {
  const Integer s = CurrentStage, c = CurrentColumn;
  Frame2.SetCaption("自動計算メニュー(" + std::to_string(s) + "-" + std::to_string(c) + ")");
  Frame5.SetCaption("計算結果(" + std::to_string(s) + "-" + std::to_string(c) + ")");
  // The captions are already set here, so the pond number is shown even when it lies outside the
  // grid; the options then keep their previous state.
  if (!InGrid(s, c)) return;
  // Automatic design is closed to the first of two stages under AutoHydroOption 2, to design kind
  // 9 and to a pond with tank kind 2. Option2 is not touched, so a cancel stays possible in these
  // cases.
  const bool possible = !(StageCount == 2 && AutoHydroOption == 2 && s == 1) && PondDesignKind(s, c) != 9 &&
                        PondTankKind(s, c) != 2;
  if (possible) {
    // Both orifice options need a lowest outlet whose type is no higher than 2; type 1 is the
    // rectangle and type 2 the circle. With a higher type the smallest-pond search remains open,
    // as it varies the pond and not the outlet.
    const bool orifice = PondTankKind(s, c) == 1 && PondCalcOutletType(s, c, 1, 1) <= 2;
    Option3.SetEnabled(orifice);
    Option4.SetEnabled(true);
    Option5.SetEnabled(orifice);
  } else {
    Option3.SetEnabled(false);
    Option4.SetEnabled(false);
    Option5.SetEnabled(false);
  }
}

void AutoDesignPanel::Frame2Set() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (!InGrid(s, c)) return;
  // The state has the same numbers as SelectedAutoMenu: 1 none, 2 smallest lowest orifice, 3
  // smallest pond, 4 result of a given orifice. States 2 to 4 need the taller frame for the entry
  // fields and the start button.
  const Integer state = PondAutoCalcState(s, c);
  if (hooks.previewBottom) Frame2.SetTop(hooks.previewBottom() - 1905);
  Frame2.SetHeight(state >= 2 && state <= 4 ? 2120 : 1215);
  switch (state) {
    case 2: Option3.SetValue(true); break;
    case 3: Option4.SetValue(true); break;
    case 4: Option5.SetValue(true); break;
    default: Option2.SetValue(true); break;
  }
  // The button that shows a result again is offered only when there is a result state and the
  // result frame is closed.
  if (!Frame5.Visible() && state > 1) Command7.SetVisible(true);
}

// The flag is a text: exactly "true" shows all the entry controls, and any other text hides them.
// The DISP methods hide everything first and then show the group they need.
void AutoDesignPanel::JidoLabelTF(const String& flag) {
  const bool on = flag == "true";
  for (Control* ctl : std::initializer_list<Control*>{&Label33, &Label32, &Text4, &Text5, &Label31, &Label30,
                                                      &Label29, &Text6, &Text7, &Text8, &Shape1, &Shape3, &Line21})
    ctl->SetVisible(on);
}

void AutoDesignPanel::DISP3() {
  JidoLabelTF("false");
  const Integer s = CurrentStage, c = CurrentColumn;
  // A two-tank pond keeps the kind of its lowest outlet in a table of its own; in both tables 1
  // means a rectangle. The test does not check the grid, so the current pond must be valid.
  const bool rect = PondTankKind(s, c) == 2 ? PondCalcTwoTankFacilityKind(s, c, 1, 1) == 1
                                            : PondCalcOutletType(s, c, 1, 1) == 1;
  if (rect) {
    for (Control* ctl : std::initializer_list<Control*>{&Label33, &Label32, &Text4, &Text5}) ctl->SetVisible(true);
    // A ratio with a zero on either side cannot describe a shape, so both sides go back to 1.
    // Example: 0 to 3 becomes 1 to 1, not 1 to 3.
    if (AutoOrificeRatioHeight == 0 || AutoOrificeRatioWidth == 0) {
      AutoOrificeRatioHeight = 1;
      AutoOrificeRatioWidth = 1;
    }
    Text4.SetText(FormatNumberPadded(AutoOrificeRatioHeight, "#0"));
    Text5.SetText(FormatNumberPadded(AutoOrificeRatioWidth, "#0"));
    Text4.SetAlignment(vbRightJustify);
    Text5.SetAlignment(vbRightJustify);
  } else {
    // A circle has no side ratio to enter, so the shape ratio is fixed at 1 and no field is shown.
    AutoOrificeShapeRatio = 1;
  }
}

// The smallest-pond search takes no sizes; this clears the fields another option has left on the
// menu.
void AutoDesignPanel::DISP4() { JidoLabelTF("false"); }

// Shows the working sizes of the lowest outlet, the same values the entry fields write to. What
// the user enters here is thus what the next run finds in the tables.
void AutoDesignPanel::DISP5() {
  JidoLabelTF("false");
  const Integer s = CurrentStage, c = CurrentColumn;
  const bool two = PondTankKind(s, c) == 2;
  const bool rect = two ? PondCalcTwoTankFacilityKind(s, c, 1, 1) == 1 : PondCalcOutletType(s, c, 1, 1) == 1;
  if (rect) {
    for (Control* ctl : std::initializer_list<Control*>{&Label31, &Label30, &Text6, &Text7, &Shape3}) ctl->SetVisible(true);
    Text6.SetText(FormatNumberPadded(two ? PondTwoTankWidth(s, c, 1, 1) : PondCalcOutletWidth(s, c, 1, 1), "#0.000"));
    Text7.SetText(FormatNumberPadded(two ? PondTwoTankHeight(s, c, 1, 1) : PondCalcOutletHeight(s, c, 1, 1), "#0.000"));
  } else {
    for (Control* ctl : std::initializer_list<Control*>{&Label29, &Text8, &Shape1, &Line21}) ctl->SetVisible(true);
    Text8.SetText(
        FormatNumberPadded(two ? PondTwoTankDiameter(s, c, 1, 1) : PondCalcOrificeDiameter(s, c, 1, 1), "#0.000"));
  }
}

// Puts every pond back to state 1 with menu flag 1 set and flags 2 to 4 cleared. It changes the
// marks alone; the results stay as they were until the caller runs the calculation, as
// Command8_Click does.
void AutoDesignPanel::JidoSet() {
  for (long i = 1; i <= StageBound(); ++i)
    for (Integer j = 1; j <= StagePondCount(i); ++j) {
      PondAutoCalcState(i, j) = 1;
      PondAutoCalcMenuFlags(i, j, 1) = 1;
      for (Integer f = 2; f <= 4; ++f) PondAutoCalcMenuFlags(i, j, f) = 0;
      PondAutoTableAdjusted(i, j) = 0;
    }
}

// The result is 1 when at least one pond has no file name, and 0 when all have one or there are no
// ponds.
void AutoDesignPanel::Icommand6OK(Long& result) {
  result = 0;
  for (long i = 1; i <= StageBound(); ++i)
    for (Integer j = 1; j <= StagePondCount(i); ++j)
      if (PondFileNames(i, j).empty()) result = 1;
}

// ---- option handlers ----

void AutoDesignPanel::Option2_Click() {
  // Only the look of the menu changes here. The pond's state, flags and results are reset by the
  // mouse-up through CancelPondAutoResult.
  Frame2.SetHeight(1215);
  Command2.SetVisible(false);
  Command9.SetVisible(false);
  Command11.SetVisible(false);
  Frame3.SetVisible(false);
  Label47.SetForeColor(QBColor(0));
  Frame5.SetVisible(false);
  JidoLabelTF("false");
}

void AutoDesignPanel::Option3_Click() {
  // The menu number is one less than the number in the option's name. It becomes the pond's state
  // and the index of its menu flag when the run starts.
  SelectedAutoMenu = 2;
  Frame2.SetHeight(2120);
  Command2.SetVisible(true);
  // The choice between HWL and discharge applies to the smallest-orifice search alone, so the
  // other options hide this button and its frame.
  Command9.SetVisible(true);
  Command11.SetVisible(false);
}

void AutoDesignPanel::Option4_Click() {
  SelectedAutoMenu = 3;
  Frame2.SetHeight(2120);
  Command2.SetVisible(true);
  Command9.SetVisible(false);
  // The multiple can be set until the pond holds a smallest-pond result; after that the button is
  // hidden. The grid test comes first so that the state table is not read with a bad index.
  Command11.SetVisible(!(InGrid(CurrentStage, CurrentColumn) && PondAutoCalcState(CurrentStage, CurrentColumn) == 3));
  Frame3.SetVisible(false);
}

void AutoDesignPanel::Option5_Click() {
  SelectedAutoMenu = 4;
  Frame2.SetHeight(2120);
  Command2.SetVisible(true);
  Command9.SetVisible(false);
  Command11.SetVisible(false);
  Frame3.SetVisible(false);
}

void AutoDesignPanel::Combo3_Click() {
  // The reverse of Load's index: entry 0 means 2 times and entry 3 means 5 times. The option's
  // caption is rewritten to name the same limit.
  AutoCalcMaxVolumeMultiple = static_cast<Integer>(Combo3.ListIndex() + 2);
  Option4.SetCaption("最小池容量(当初の" + FormatNumberPadded(AutoCalcMaxVolumeMultiple, "0") + "倍迄)");
}

// ---- run and results ----

std::array<Label*, 12> AutoDesignPanel::ResultLabels() {
  // The place in this array is the index into the saved captions. Jidokeisan saves and
  // Command7_Click restores through the same list, so a label added here is kept in both, provided
  // the array size and the storage grow with it.
  return {&Label43, &Label47, &Label45, &Label44, &Label49, &Label40,
          &Label53, &Label34, &Label42, &Label41, &Label38, &Label39};
}

// Starts the chosen menu for the current pond: it marks the state and flag, prepares the result
// frame, and leaves the calculation to Jidokeisan. The marks must come first, because Jidokeisan
// takes the kind of run from the pond's state and not from its argument.
void AutoDesignPanel::Command2_Click() {
  Frame3.SetVisible(false);
  Command7.SetVisible(false);
  const Integer m = SelectedAutoMenu;
  if (m <= 1) return;
  const Integer s = CurrentStage, c = CurrentColumn;
  if (!InGrid(s, c)) return;
  // The flag stops the same menu from running twice without a cancel. A different menu may follow:
  // after menu 2, menu 3 starts from the orifice that was found.
  if (PondAutoCalcMenuFlags(s, c, m) == 1) {
    // the way out named: the cancel is the menu's first option
    MsgBox(String("一度自動計算を解除してから行ってください") + "\r\n" + "自動計算メニューのなし(解除)に設定してください",
           vbOKOnly);
    return;
  }
  AutoCalcStarted = 1;
  PondAutoCalcState(s, c) = m;
  bool yes = true;
  // Only the smallest-pond search asks, and only for a time step of one minute or less: 1.0 asks,
  // 1.5 does not. The second button, No, is the default, so a quick Enter does not start a long
  // run.
  if (m == 3 && TimeStepMinutes <= 1) {
    yes = MsgBox("計算時間ﾋﾟｯﾁΔt=" + FormatNumberPadded(TimeStepMinutes, "0.0") + "(分)となっています" + "\r\n" +
                     "計算時間を短縮するためΔtをもっと大きく取ることをおすすめします" + "\r\n" +
                     "計算時間が膨大になることがありますが続行しますか",
                 vbYesNo + vbExclamation + vbDefaultButton2, "ﾒｯｾｰｼﾞ") == vbYes;
  }
  if (yes) {
    if (m == 2 || m == 4) {
      PondAutoCalcMenuFlags(s, c, m) = 1;
      Label43.SetCaption("最下段ｵﾘﾌｨｽ形状");
      // Label44 goes back to its own place, since ShowPondSearchOrifice may have moved and widened
      // it for an earlier run.
      Label44.Move(120, 520, 2500, 255);
      Label44.SetVisible(true);
      Label45.SetVisible(true);
      fa.SetVisible(false);
      Label46.SetVisible(false);
      Label47.SetForeColor(QBColor(0));
      // the initial section of the lowest outlet
      Label44.SetCaption(LowestOrificeText(s, c, false));
    } else {
      PondAutoCalcMenuFlags(s, c, 3) = 1;
      // Each grid must be sized before it is filled, as the fill stops at the grid's last row. fa
      // gets the pond's table before the search and is not filled again by the run; fb is filled
      // once more afterwards with the result.
      PrepareGrid(fb, PondHqvRowCount(s, c));
      Hdisp();
      PrepareGrid(fa, PondHfvInputRows(s, c));
      Hdisp2();
      Label47.SetForeColor(QBColor(0));
      Label43.SetCaption("池の水位-容量");
      ShowPondSearchOrifice();
      Label45.SetVisible(false);
      fa.SetVisible(true);
      Label46.SetVisible(true);
    }
    // The frame opens before the run, so that the engine's messages and the busy label can be seen
    // while it works.
    Frame5.SetVisible(true);
    Jidokeisan(1);
    // a stopped search has put the pond back to its entered data
    if (PondAutoCalcState(s, c) == m) AutoCalcResultUnsaved = 1;
  }
  if (PondAutoCalcState(s, c) == 3) Command11.SetVisible(false);
}

// Describes the lowest orifice from the working sizes when working is true, otherwise from the
// entered ones. A rectangle 0.3 wide and 0.2 high gives "□0.300×0.200(m)". An outlet that is
// neither rectangle nor circle gives an empty text, which callers use to hide the label.
String AutoDesignPanel::LowestOrificeText(Integer s, Integer c, bool working) {
  auto size = [](Single v) { return Plain(v, "0.000"); };
  if (PondTankKind(s, c) == 1) {
    const Integer kind = PondCalcOutletType(s, c, 1, 1);
    const Single w = working ? PondCalcOutletWidth(s, c, 1, 1) : PondOutletWidth(s, c, 1, 1);
    const Single h = working ? PondCalcOutletHeight(s, c, 1, 1) : PondOutletHeight(s, c, 1, 1);
    if (kind == 1) return "□" + size(w) + "×" + size(h) + "(m)";
    if (kind == 2) {
      // An entered circle has its diameter in the width table; the working diameter has a table of
      // its own.
      const Single d = working ? static_cast<Single>(PondCalcOrificeDiameter(s, c, 1, 1)) : PondOutletWidth(s, c, 1, 1);
      // The width and height in brackets come from the working tables in both modes. Two texts
      // compared by ShowPondSearchOrifice therefore differ through the diameter alone.
      return "φ" + size(d) + "(m)" +
             (PondCircularOrifice(s, c) == 1 ? "(" + size(PondCalcOutletWidth(s, c, 1, 1)) + "×" +
                                         size(PondCalcOutletHeight(s, c, 1, 1)) + ")"
                                   : String());
    }
    return "";
  }
  const Integer kind = PondCalcTwoTankFacilityKind(s, c, 1, 1);
  if (kind == 1) {
    // For two tanks the entered sizes are the saved ones. As with a single tank, the saved width
    // also holds the entered diameter of a circle.
    const Single w = working ? PondTwoTankWidth(s, c, 1, 1) : PondTwoTankSavedWidth(s, c, 1, 1);
    const Single h = working ? PondTwoTankHeight(s, c, 1, 1) : PondTwoTankSavedHeight(s, c, 1, 1);
    return "□" + size(w) + "×" + size(h) + "(m)";
  }
  if (kind == 2)
    return "φ" + size(working ? PondTwoTankDiameter(s, c, 1, 1) : PondTwoTankSavedWidth(s, c, 1, 1)) + "(m)(" +
           size(PondTwoTankWidth(s, c, 1, 1)) + "×" + size(PondTwoTankHeight(s, c, 1, 1)) + ")";
  return "";
}

void AutoDesignPanel::ShowPondSearchOrifice() {
  const Integer s = CurrentStage, c = CurrentColumn;
  // The smallest pond is searched with the lowest orifice the pond now has, which an orifice
  // search before may have changed: the frame names it, and says when it is not the entered one.
  const String used = LowestOrificeText(s, c, true);
  // The label starts at 900 to leave room for Label46, which ends at 720, and it ends at 4460,
  // inside the frame's least width of 4560.
  Label44.Move(900, 520, 3560, 255);
  // The texts are compared, not the numbers, so sizes that agree to three decimals count as
  // unchanged: 0.1234 and 0.1231 both read 0.123 and get no mark.
  Label44.SetCaption(used.empty() ? String()
                                  : "使用ｵﾘﾌｨｽ" + used + (used == LowestOrificeText(s, c, false) ? "" : "(自動計算)"));
  Label44.SetVisible(!used.empty());
}

// Sizes, heads and empties a table before Hdisp or Hdisp2 fills it. Input method 1 has a column
// for the water area and so four columns; otherwise there are three and the volume moves to column
// 2.
void AutoDesignPanel::PrepareGrid(FlexGrid& grid, Long rows) {
  const Integer h = PondHvInputMethod(CurrentStage, CurrentColumn);
  grid.SetCols(h == 1 ? 4 : 3);
  // One row more than the data, for the heading in row 0.
  grid.SetRows(rows + 1);
  grid.SetColWidth(0, 400);
  grid.SetColWidth(1, 960);
  grid.SetColWidth(2, 1300);
  if (h == 1) grid.SetColWidth(3, 1600);
  // Every column whole beside the scroll bar a long table brings; the frame keeps its right edge.
  grid.SetWidth(grid.WidthForAllCols());
  // The frame is as wide as the grid needs, but not below its usual width. Example: a grid 5000
  // wide at 120 needs 5300, so the frame's left edge moves 740 to the left of its usual place. The
  // next line works out the left edge from the old right edge, so it must read the old width
  // before changing it.
  const Long frameWidth = std::max<Long>(kResultFrameWidth, grid.Left() + grid.Width() + 180);
  Frame5.Move(Frame5.Left() + Frame5.Width() - frameWidth, Frame5.Top(), frameWidth, Frame5.Height());
  grid.SetTextMatrix(0, 0, "No");
  grid.SetTextMatrix(0, 1, "水位(m)");
  if (h == 1) {
    grid.SetTextMatrix(0, 2, "水面積(㎡)");
    grid.SetTextMatrix(0, 3, "  容量(m3)");
    // The colour applies to the current cell, so row and column are set first. The loop starts at
    // 0 to colour the heading of the volume column too.
    for (Long r = 0; r <= rows; ++r) {
      grid.SetRow(r);
      grid.SetCol(3);
      grid.SetCellBackColor(RGB(0, 255, 255));
    }
  } else {
    grid.SetTextMatrix(0, 2, "  容量(m3)");
  }
  for (Long r = grid.FixedRows(); r <= rows; ++r) grid.SetTextMatrix(r, 0, std::to_string(r));
  // Old figures are cleared so that a row left unfilled does not show the previous pond. The bound
  // 4 - h gives columns 1 to 3 for method 1 and columns 1 to 2 for method 2.
  for (Long r = 1; r <= rows; ++r)
    for (Long col = 1; col <= 4 - h && col < grid.Cols(); ++col) grid.SetTextMatrix(r, col, "");
}

void AutoDesignPanel::Hdisp() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer h = PondHvInputMethod(s, c);
  // The second condition keeps the fill inside the grid when the table has more rows than
  // PrepareGrid was given.
  for (Long r = 1; r <= PondHqvRowCount(s, c) && r < fb.Rows(); ++r) {
    fb.SetTextMatrix(r, 1, FormatNumberPadded(PondRouteLevel(s, c, r), "###0.000"));
    if (h == 1) {
      fb.SetTextMatrix(r, 2, FormatNumberPadded(PondRouteArea(s, c, r), "######0.000"));
      fb.SetTextMatrix(r, 3, FormatNumberPadded(PondRouteVolume(s, c, r), "#########0.000"));
    } else {
      fb.SetTextMatrix(r, 2, FormatNumberPadded(PondRouteVolume(s, c, r), "#########0.000"));
    }
  }
}

void AutoDesignPanel::Hdisp2() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Integer h = PondHvInputMethod(s, c);
  // A single tank shows its stored volumes as they are. The two-tank branch below works the
  // volumes out again and writes them to PondWorkVolume, so this display also changes data.
  if (PondTankKind(s, c) == 1) {
    for (Long r = 1; r <= PondHfvInputRows(s, c) && r < fa.Rows(); ++r) {
      fa.SetTextMatrix(r, 1, FormatNumberPadded(PondHfvLevel(s, c, r), "###0.000"));
      if (h == 1) {
        fa.SetTextMatrix(r, 2, FormatNumberPadded(PondHfvArea(s, c, r), "######0.000"));
        fa.SetTextMatrix(r, 3, FormatNumberPadded(PondHfvVolume(s, c, r), "#########0.000"));
      } else {
        fa.SetTextMatrix(r, 2, FormatNumberPadded(PondHfvVolume(s, c, r), "#########0.000"));
      }
    }
  } else if (PondTankKind(s, c) == 2) {
    for (Long r = 1; r <= PondHfvRecalcRows(s, c) && r < fa.Rows(); ++r) {
      // The volume starts at 0 in the first row, and again in a row that lies at the sill height
      // with no water area, where a new sum begins. Later rows add to the one before, so they must
      // be taken in ascending order.
      if (r == 1 || (PondWorkLevel(s, c, r) == PondSillHeight(s, c, 1) && PondWorkArea(s, c, r) == 0))
        PondWorkVolume(s, c, r) = 0;
      else
        PondWorkVolume(s, c, r) =
            PondWorkVolume(s, c, r - 1) +
            std::floor((PondWorkLevel(s, c, r) - PondWorkLevel(s, c, r - 1)) * 1000 + 0.5) / 1000 *
                (PondWorkArea(s, c, r) + PondWorkArea(s, c, r - 1)) * 0.5;
      fa.SetTextMatrix(r, 1, FormatNumberPadded(PondWorkLevel(s, c, r), "###0.000"));
      if (h == 1) {
        fa.SetTextMatrix(r, 2, FormatNumberPadded(PondWorkArea(s, c, r), "######0.000"));
        fa.SetTextMatrix(r, 3, FormatNumberPadded(PondWorkVolume(s, c, r), "#########0.000"));
      } else {
        fa.SetTextMatrix(r, 2, FormatNumberPadded(PondWorkVolume(s, c, r), "#########0.000"));
      }
    }
  }
}

// Connects the engine's callbacks to this panel's labels and message boxes; the methods here call
// it before they start a calculation. The callbacks hold the panel's address, so the panel must
// live as long as the engine can call them.
void AutoDesignPanel::InstallCalcControls() {
  engine::CalcControls& ui = engine::Controls();
  ui.message = [](const String& text, engine::MessageButtons b) {
    // The engine gets true for Yes and false for No. A plain message returns true once it is
    // closed.
    if (b == engine::MessageButtons::YesNo) return MsgBox(text, vbYesNo) == vbYes;
    MsgBox(text, vbOKOnly);
    return true;
  };
  ui.beep = [] { vb::Beep(); };
  engine::SetMessageSink([](const std::string& text) {
    vb::Beep();
    MsgBox(text, vbOKOnly);
  });
  ui.setWarningCaption = [this](const String& t) { Label47.SetCaption(t); };
  ui.setWarningVisible = [this](bool v) { Label47.SetVisible(v); };
  ui.setWarningColour = [this](int q) { Label47.SetForeColor(QBColor(q)); };
  ui.setBusyVisible = [this](bool v) { Label37.SetVisible(v); };
  // A hook is tested when the engine calls, not when the callback is installed. One that is set
  // later still works, and one left empty is skipped.
  ui.setProgress = [this](int v) {
    if (hooks.setProgress) hooks.setProgress(v);
  };
  ui.showTimeStep = [this](Single v) {
    if (hooks.showTimeStep) hooks.showTimeStep(v);
  };
  ui.setHydroCaseResetVisible = [this](bool v) {
    if (hooks.setHydroCaseResetVisible) hooks.setHydroCaseResetVisible(v);
  };
  ui.showAutoResults = [this](const String& q, const String& qo, const String& hh, const String& ho) {
    Label49.SetCaption(q);
    Label53.SetCaption(qo);
    Label34.SetCaption(hh);
    Label42.SetCaption(ho);
  };
}

// Runs the calculation for the current pond and fills the result frame. It serves both a search
// and the return to entered data: with state 1 it recalculates without automatic design. The
// unnamed argument has no effect.
void AutoDesignPanel::Jidokeisan(Integer) {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (!InGrid(s, c)) return;
  const Integer state = PondAutoCalcState(s, c);
  for (Label* l : {&Label47, &Label49, &Label34, &Label38, &Label39, &Label40, &Label41, &Label53, &Label42})
    l->SetCaption("");
  Printer3.SetVisible(true);
  fb.SetVisible(false);
  // The smallest-pond search may enlarge the table: its level-volume graph leaves room for that.
  AutoPondWidenPercent = 400;
  Screen.SetMousePointer(vbHourglass);
  // A pond under automatic design runs with a discharge pitch of at least 0.1. A coarser pitch is
  // kept, and a pond in state 1 keeps whatever it has.
  if (state > 1 && PondDischargePitch(s, c) < 0.1f) PondDischargePitch(s, c) = 0.1f;
  if (hooks.resetPanelPreview) hooks.resetPanelPreview();
  const bool two = PondTankKind(s, c) == 2;
  // The HWL is read from the sill row just after the last outlet: with three outlets it is row 4.
  // The row is capped at 11, so ten or more outlets all lead to row 11.
  const Double hwl = two ? PondCalcTwoTankSillHeight(s, c, std::min<Integer>(PondTwoTankFacilityCount(s, c, 1) + 1, 11), 1)
                         : PondCalcSillHeight(s, c, std::min<Integer>(PondOutletCount(s, c) + 1, 11));
  Label40.SetCaption("Qc=" + Plain(PondAllowableDischarge(s, c), "##0.000"));
  Label41.SetCaption("HWL=" + Plain(hwl, "###0.000"));
  if (PondCaseCount(s, c) != 0 && state != 3 && hooks.printerprintm) hooks.printerprintm(2);
  // The callbacks must be in place before the next line, because the engine reports through them
  // while it runs.
  InstallCalcControls();
  engine::RunModelCalculationFromMenu(0);
  // The cancel calls this method again, but with the state already set to 1. The test on the state
  // then fails, so the second run cannot start a third even if the error remains.
  if (DataErrorState == 1 && state > 1) {
    // The search was stopped and has said why: no result of it is shown, and the pond goes back
    // to its entered data.
    Screen.SetMousePointer(vbDefault);
    Label47.SetCaption("");
    Option2.SetValue(true);
    CancelPondAutoResult();
    return;
  }

  // At most five cases are judged. A two-tank pond has its discharge at index 1 and its level at
  // index 2, so each of its cases is compared with the same two figures.
  for (Integer k = 1; k <= PondCaseCount(s, c) && k <= 5; ++k) {
    const Single q = static_cast<Single>(PondMaxDischarge(s, c, two ? 1 : k));
    const Single qa = PondAllowableDischarge(s, c);
    // A value equal to the limit is not over, and a pond without a discharge limit is not marked.
    // The mark is four characters long in both cases.
    PondCaseDischargeOver(s, c, k) = (!engine::HasNoDischargeLimit(qa) && q > qa) ? "Over" : "    ";
    Double L;
    if (!two) L = PondHasOutlets(s, c) == 2 ? PondChannelHwl(s, c) : hwl;
    else L = PondChannelHwl(s, c) > 0 ? PondChannelHwl(s, c) : PondCalcSillHeight(s, c, std::min<Integer>(PondOutletCount(s, c) + 1, 11));
    const Double H = PondMaxLevel(s, c, two ? 2 : k);
    PondCaseLevelOver(s, c, k) = H > L ? "Over" : "    ";
  }
  // the case the search worked on (the first of a pond without automatic design)
  const long k = two || state <= 1 ? 1 : engine::AutoSearchCaseOf(s, c);
  // For two tanks the level, area and volume are read at index 2, while the discharge uses k.
  const long idx = two ? 2 : k;
  Label49.SetCaption(Plain(PondMaxDischarge(s, c, k), DischargeFormat.c_str()));
  Label53.SetCaption(PondCaseDischargeOver(s, c, k));
  Label34.SetCaption(Plain(PondMaxLevel(s, c, idx), LevelFormat.c_str()));
  Label42.SetCaption(PondCaseLevelOver(s, c, k));
  if (PondHvInputMethod(s, c) == 1) {
    Label38.SetCaption(Plain(PondMaxArea(s, c, idx), "#,###,##0.00"));
    Label38.SetVisible(true);
  } else {
    Label38.SetVisible(false);
  }
  // The trench storage is taken off the greatest volume, and the result does not go below zero:
  // 500 less 520 shows as 0.00.
  Label39.SetCaption(
      Plain(std::max<Double>(PondMaxVolume(s, c, idx) - PondCaseTrenchStorage(s, c, k), 0), "#,###,##0.00"));
  // Without an answer the last trial's figures belong to no size the frame names.
  if (state > 1 && engine::AutoSearchFoundNone)
    for (Label* l : {&Label49, &Label53, &Label34, &Label42, &Label38, &Label39}) l->SetCaption("");
  if (state > 1 && PondDischargePitch(s, c) < 0.1f) PondDischargePitch(s, c) = engine::DischargePitchFromOption;
  if (state != 1) Label47.SetVisible(true);
  // The smallest-pond search shows tables in place of the graph. fb is sized again because the
  // search may have changed the number of rows.
  if (state == 3) {
    Printer3.SetVisible(false);
    fb.SetVisible(true);
    PrepareGrid(fb, PondHqvRowCount(s, c));
    Hdisp();
  } else {
    const Integer mix = PondOutletMix(s, c);
    ReportGraphKind = (mix == 1 || mix == 2 || mix == 5 || engine::PondHasTreatedRows(s, c) == 1) ? 5 : 4;
    // A scale setting of 0 is replaced by 2 before the graph is drawn; a choice already made is
    // kept.
    if (GraphUseGivenScale == 0) GraphUseGivenScale = 2;
    if (hooks.resetPanelPreview) hooks.resetPanelPreview();
    if (hooks.printerprintm) hooks.printerprintm(3);
    if (hooks.refresh) hooks.refresh();
  }
  if (hooks.resultPageControls) hooks.resultPageControls();
  if (hooks.printerprintm) hooks.printerprintm(1);
  Screen.SetMousePointer(vbDefault);
  // The captions are saved last, when all of them have their final text. Ponds beyond stage or
  // column 10 are not kept, and Command7_Click tests the same limits.
  if (s <= 10 && c <= 10) {
    const auto labels = ResultLabels();
    for (size_t i = 0; i < labels.size(); ++i) SavedResultCaptions[s][c][i] = labels[i]->Caption();
  }
}

void AutoDesignPanel::Option2_MouseUp() { CancelPondAutoResult(); }

// Returns the current pond to its entered data. State and flags change before Jidokeisan, which
// takes the kind of run from them. A pond already in state 1 returns at once and so avoids a
// needless recalculation.
void AutoDesignPanel::CancelPondAutoResult() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (!InGrid(s, c) || PondAutoCalcState(s, c) == 1) return;
  PondAutoCalcState(s, c) = 1;
  PondAutoCalcMenuFlags(s, c, 1) = 1;
  for (Integer f = 2; f <= 4; ++f) PondAutoCalcMenuFlags(s, c, f) = 0;
  Jidokeisan(1);
  PondAutoTableAdjusted(s, c) = 0;
  AutoCalcResultUnsaved = 0;
}

// Closes the frame without touching the result, and offers Command7 to open it again.
void AutoDesignPanel::Command3_Click() {
  Frame5.SetVisible(false);
  Command7.SetVisible(true);
  Label47.SetForeColor(QBColor(0));
}

void AutoDesignPanel::Command7_Click() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (!InGrid(s, c)) return;
  // The captions come from the last run of this pond. For a pond beyond the limits the labels keep
  // the text they have.
  if (s <= 10 && c <= 10) {
    const auto labels = ResultLabels();
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetCaption(SavedResultCaptions[s][c][i]);
  }
  const Integer state = PondAutoCalcState(s, c);
  if (state == 2 || state == 4) {
    Label43.SetCaption("最下段ｵﾘﾌｨｽ形状");
    Label44.SetVisible(true);
    Label45.SetVisible(true);
    // For the orifice menus the tables and the graph stay hidden, so the frame comes back with the
    // figures alone.
    for (Control* ctl : std::initializer_list<Control*>{&Label46, &fa, &fb, &Printer3}) ctl->SetVisible(false);
  } else if (state == 3) {
    // The tables are not saved: they are sized and filled anew from the pond's present data. Both
    // are sized before Hdisp and Hdisp2 write to them.
    PrepareGrid(fb, PondHqvRowCount(s, c));
    PrepareGrid(fa, PondHfvInputRows(s, c));
    Label47.SetForeColor(QBColor(0));
    Label43.SetCaption("池の水位-容量");
    ShowPondSearchOrifice();
    Label45.SetVisible(false);
    fa.SetVisible(true);
    fb.SetVisible(true);
    Label46.SetVisible(true);
    Printer3.SetVisible(false);
    Hdisp();
    Hdisp2();
  }
  Frame5.SetVisible(true);
  Command7.SetVisible(false);
}

void AutoDesignPanel::Command8_Click() {
  Frame2.SetHeight(1215);
  Command2.SetVisible(false);
  Label47.SetForeColor(QBColor(0));
  AutoCalcStarted = 0;
  // The marks of all ponds are reset before the calculation, so that it runs with no automatic
  // design left in any of them.
  JidoSet();
  InstallCalcControls();
  engine::RunModelCalculationFromMenu(1);
  if (hooks.refresh) hooks.refresh();
  if (hooks.tokushu) hooks.tokushu();
  PrintPart = 1;
  if (hooks.focusEffectDiagramOption) hooks.focusEffectDiagramOption();
  if (hooks.printerprintm) hooks.printerprintm(1);
  AutoCalcResultUnsaved = 0;
  JidoLabelTF("false");
  Frame5.SetVisible(false);
  // Goes over the whole array and not just the ponds in use, so that no mark is left in a place a
  // later pond could take.
  for (long i = 1; i <= PondAutoTableAdjusted.UBound(1); ++i)
    for (long j = 1; j <= PondAutoTableAdjusted.UBound(2); ++j) PondAutoTableAdjusted(i, j) = 0;
}

void AutoDesignPanel::Command4_Click() {
  MsgBox(String("最適最下段オリフィス断面を求める場合や最適池容量を求める場合は") + "\r\n" +
             "計算ピッチを大きくとって行ってください" + "\r\n" + "計算ピッチが小さいと大変時間がかかります" +
             "\r\n" + "自動計算後、計算ピッチを戻してください",
         vbOKOnly);
}

void AutoDesignPanel::Command5_Click() {
  const Integer s = CurrentStage, c = CurrentColumn;
  // Only the current pond is tested for a file, but the reset below covers the ponds of every
  // stage. The grid test comes first to protect the table read.
  if (InGrid(s, c) && !PondFileNames(s, c).empty()) {
    for (long i = 1; i <= StageBound(); ++i)
      for (Integer j = 1; j <= StagePondCount(i); ++j) {
        // An adopted case of 0 means that the case is selected automatically. The output end time
        // is cleared with it, and the calculation below then runs without the earlier choice.
        PondAdoptedCase(i, j) = 0;
        PondHydroOutputEndMinutes(i, j) = 0;
      }
    MsgBox(String("ﾊｲﾄﾞﾛ出力Caseを解除しました") + "\r\n" + "Caseの自動選定に切り替えます", vbOKOnly);
    if (hooks.refresh) hooks.refresh();
    InstallCalcControls();
    engine::RunModelCalculationFromMenu(1);
    if (hooks.printerprintm) hooks.printerprintm(1);
    if (hooks.setHydroCaseResetVisible) hooks.setHydroCaseResetVisible(false);
  } else {
    vb::Beep();
    MsgBox("ファイルがありません", vbOKOnly);
  }
}

}  // namespace ui
