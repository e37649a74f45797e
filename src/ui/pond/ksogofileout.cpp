/*
 * Runs the screen that decides, for the pond at CurrentStage and CurrentColumn, whether its
 * outflow is written to a file, for which case, from which items and up to what end time. The
 * constructor builds the controls and wires their events; Form_Load sets defaults and tab order.
 * Form_Activate then adopts a case, prepares the case lines and item rows, and last sets an option
 * button whose Click fills in the rest. Choices go straight into the model arrays, so there is no
 * cancel step. Focus handlers note changes in settingsChanged_, which Leave uses to decide about
 * recalculation.
 */
#include "ui/pond/ksogofileout.h"
#include "platform/runtime/vb.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "engine/driver_state.h"
#include "engine/outflow_hydrograph.h"
#include "engine/routing_globals.h"
#include "model/case_selection.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "ui/common/screen_types.h"
#include "ui/pond/catchment_services.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;

namespace {

// Eleven rows of 345 from 3720 end at 3720 + 11 * 345 = 7515, just above the end time line at
// 7575. Another row would overlap it unless the controls below move too.
constexpr int kItemRows = 11;
constexpr Single kRowTop = 3720;
constexpr Single kRowPitch = 345;

// Bounds-checked read: an index outside the array gives 0 instead of an error. It returns a copy,
// so writes in this form index the arrays directly and need valid indices.
template <typename T, int R, typename... I>
T At(const vb::Array<T, R>& a, I... idx) {
  return a.Contains(idx...) ? a(idx...) : T{};
}

// Type 0 is also what At returns for a position outside its array, so such a row is captioned as
// an orifice and gets the default for type 0.
vb::String ItemCaption(Integer type) {
  switch (type) {
    case 0: case 1: case 2: return "ｵﾘﾌｨｽ";
    case 3: return "浸 透";
    case 4: return "ﾎﾟﾝﾌﾟ";
    case 5: return "ﾄﾚﾝﾁ ";
    case 6: return "池 底";
    case 7: return "台 形";
    // The rectangular weir has no caption of its own on this screen: named as the weir it is.
    case 8: return "矩 形";
    case 9: return "浸透池";
    case 10: return "円筒ます";
    case 11: return "矩形ます";
    case 12: return "大型浸透";
    case 13: return "越流堰";
    default: return "";
  }
}

// 1 "有", 2 "無", 0 no default.
Integer DefaultChoice(Integer type) {
  // The infiltration types start as 無, in line with the red note on the screen. A 0, as for type
  // 13, ends on the 無 button in FileOutputOn, because there 1 alone selects 有.
  switch (type) {
    case 0: case 1: case 2: case 4: case 7: case 8: return 1;
    case 3: case 5: case 6: case 9: case 10: case 11: case 12: return 2;
    default: return 0;
  }
}

// Read afresh in each handler, so an event works on the pond that is current when it fires, not on
// the one current when the form was built.
long S() { return CurrentStage; }
long C() { return CurrentColumn; }

}  // namespace

HydroOutputForm::HydroOutputForm(const char* name, bool twoTank) : vb::Form(name), twoTank_(twoTank) {
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(12975, 9270);
  Label3.SetCaption("ハイドロファイル出力");
  PlaceScreenTitle(Label3, 240, 120, 4200);
  Label1.SetCaption("ファイルの内容指定");
  Label1.SetFontBold(true);
  Label1.Move(240, 600, 2400, 255);
  Label12.SetCaption("放流施設や洪水吐き等外部への流出(浸透をのぞく)量をファイル出力します");
  Label12.Move(240, 900, 7920, 255);
  Label9.SetCaption(
      "注意事項\r\n１． 現在行っている計算には、影響を与えません。\r\n２．出力したい項目を選択すれば、計算時間毎の合計\r\n"
      "放流量が出力されます。");
  Label9.SetForeColor(vb::vbRed);
  Label9.SetWordWrap(true);
  Label9.Move(8400, 360, 4440, 1140);
  Label2.SetCaption("１．ファイル出力");
  Label2.Move(240, 1380, 1800, 255);
  Frame1.SetBorderStyle(0);
  Frame1.Move(2160, 1260, 2400, 420);
  Option23.SetCaption("あり");
  Option23.Move(60, 90, 900, 270);
  Option24.SetCaption("なし");
  Option24.Move(1200, 90, 900, 270);
  Label6.SetCaption("２．仮定ケースの選択");
  Label6.Move(240, 1860, 2400, 255);
  Label4.SetCaption("許容値");
  Label4.Move(2760, 1860, 720, 255);
  Label5.Move(3480, 1860, 4800, 255);
  Combo1.SetStyle(vb::vbComboDropdownList);
  Combo1.Move(480, 2190, 7800, 300);
  Label7.SetCaption(
      "当初は、最適Caseありの場合はそのCaseを、最適Caseなしの場合は､放流量最大Case､水位の低い方のCase順で選択されているここで選択したｹｰｽが採用される。自動計算においても同様");
  Label7.SetWordWrap(true);
  Label7.SetForeColor(vb::vbBlue);
  Label7.Move(480, 2550, 7800, 540);
  Label8.SetCaption("３．出力項目の選択");
  Label8.Move(240, 3120, 2400, 255);
  Label22.SetCaption("出力項目");
  Label22.Move(480, 3420, 1500, 255);
  Label23.SetCaption("ﾌｧｲﾙ出力有無");
  Label23.Move(2040, 3420, 1560, 255);
  Label10.SetCaption("浸透は原則ﾌｧｲﾙ出力無");
  Label10.SetForeColor(vb::vbRed);
  Label10.Move(3720, 3420, 2400, 255);
  // Control indices start at 0 and item numbers at 1: row r holds item r + 1. All rows are created
  // here, and LayOutItems later shows those the pond needs.
  for (int r = 0; r < kItemRows; ++r) {
    vb::Label& name = Label11.Load(r, *this);
    name.Move(480, kRowTop + r * kRowPitch + 45, 1500, 255);
    vb::Frame& frame = Frame3.Load(r, *this);
    frame.SetBorderStyle(0);
    frame.Move(2040, kRowTop + r * kRowPitch, 1560, kRowPitch);
    // Each pair sits in a frame of its own because option buttons exclude one another within their
    // container; in a shared frame one choice would clear the other rows.
    Option1.Load(r, frame).SetCaption("有");
    Option1[r].Move(60, 45, 660, 255);
    Option2.Load(r, frame).SetCaption("無");
    Option2[r].Move(780, 45, 660, 255);
  }
  Label24.SetCaption("４．出力最終時刻の指定　指定時刻（分）=");
  Label24.Move(240, 7620, 4080, 255);
  Text5.SetAlignment(vb::vbRightJustify);
  Text5.Move(4380, 7575, 840, 300);
  Label25.SetCaption("参考 池底迄の時間(分)=");
  Label25.Move(5400, 7620, 2280, 255);
  Label26.SetAlignment(vb::vbRightJustify);
  Label26.Move(7680, 7620, 720, 255);
  Label27.SetCaption(" 降雨継続時間(分)=");
  Label27.Move(8520, 7620, 1920, 255);
  Label28.SetAlignment(vb::vbRightJustify);
  Label28.Move(10440, 7620, 720, 255);
  Command1.SetCaption(" ハイドロファイル  出力ボタン");
  Command1.Move(8400, 3720, 2640, 735);
  Frame2.Move(8400, 4680, 4440, 1260);
  Label14.SetCaption("次のファイルを出力しました");
  Label14.Move(120, 240, 4200, 255);
  Label13.SetWordWrap(true);
  Label13.Move(120, 540, 4200, 660);
  // Shares its position with Command20. Form_Load hides both, so the overlap does not show.
  Command3.SetCaption("当初");
  Command3.Move(10080, 8520, 855, 615);
  Command20.SetCaption("前画面");
  Command20.Move(10080, 8520, 855, 615);
  Command4.SetCaption("ﾒﾆｭｰ");
  Command4.Move(11040, 8520, 855, 615);
  Command21.SetCaption("実行");
  Command21.Move(12000, 8520, 855, 615);

  Option23.Click = [this] { FileOutputOn(); };
  Option24.Click = [this] { FileOutputOff(); };
  // Focus moves on MouseUp, not in Click, because Click also runs when code sets the button, as at
  // the end of Form_Activate, and focus should not jump then.
  Option23.MouseUp = [this](Integer, Integer, Single, Single) {
    if (twoTank_) Command1.SetVisible(AutoHydroOption == 2);
    Combo1.SetFocus();
  };
  Option24.MouseUp = [this](Integer, Integer, Single, Single) {
    Command1.SetVisible(false);
    Command21.SetFocus();
  };
  Combo1.Click = [this] { ChooseCaseLine(); };
  // valueAtFocus_ is shared by the combo box, the item buttons and the end time field. That works
  // because a control loses focus, and compares, before the next one gains it and overwrites the
  // value.
  Combo1.GotFocus = [this] { valueAtFocus_ = At(PondAdoptedCase, S(), C()); };
  Combo1.LostFocus = [this] {
    if (At(PondAdoptedCase, S(), C()) != valueAtFocus_) settingsChanged_ = true;
  };
  // Enter is acted on in KeyDown; dropping the character here keeps it from being handled a second
  // time.
  Combo1.KeyPress = [](Integer& keyAscii) {
    if (keyAscii == 13) keyAscii = 0;
  };
  Combo1.KeyDown = [this](Integer& keyCode, Integer) {
    if (keyCode != vb::vbKeyReturn) return;
    keyCode = 0;
    if (Option1[0].Value())
      Option1[0].SetFocus();
    else
      Text5.SetFocus();
  };
  // The item is stored before Option23 is set, since that can run FileOutputOn, which reads the
  // stored items back into the buttons. Choosing 有 on one row thus also turns file output back on
  // after "なし".
  Option1.Click = [this](Integer i) {
    PondHydroOutputItems(S(), C(), i + 1) = 1;
    PondHydroFileOutput(S(), C()) = 1;
    Option23.SetValue(true);
  };
  Option2.Click = [](Integer i) { PondHydroOutputItems(S(), C(), i + 1) = 2; };
  auto remember = [this](Integer i) { valueAtFocus_ = At(PondHydroOutputItems, S(), C(), i + 1); };
  auto compare = [this](Integer i) {
    if (At(PondHydroOutputItems, S(), C(), i + 1) != valueAtFocus_) settingsChanged_ = true;
  };
  Option1.GotFocus = remember;
  Option2.GotFocus = remember;
  Option1.LostFocus = compare;
  Option2.LostFocus = compare;
  Option1.MouseUp = [this](Integer, Integer, Integer, Single, Single) { Text5.SetFocus(); };
  Option2.MouseUp = [this](Integer i, Integer, Integer, Single, Single) { ItemNoMouseUp(i); };

  // The end time is judged before it is stored: a refused one leaves the earlier time. Leaving the
  // field as it was shown enters nothing.
  print::NumberEntry end;
  end.room.mask = "####0";
  end.room.holds = print::NumberRoom::Holds::Single;
  end.room.negative = false;
  // These lambdas are kept by the field's events, so they look up the current pond on each call
  // instead of holding a reference to an array element.
  end.stored = [] { return vb::Double{PondHydroOutputEndMinutes(S(), C())}; };
  end.store = [](vb::Double v) { PondHydroOutputEndMinutes(S(), C()) = static_cast<Single>(v); };
  // An empty text accepts the value. The limit itself is allowed: with a limit of 1440, 1440
  // passes and 1441 is refused.
  end.rule = [this](vb::Double v) {
    return static_cast<Single>(v) > endTimeLimit_ ? vb::String(kEndTimeTooLateMessage) : vb::String();
  };
  // Text the field showed on gaining focus. It is held by shared_ptr because two handlers use it
  // after the constructor has returned.
  auto shown = std::make_shared<vb::String>();
  // EndTimeGotFocus may rewrite or clear the field, so the text is remembered after it; otherwise
  // that rewrite would look like typing when the field is left.
  Text5.GotFocus = [this, shown] {
    EndTimeGotFocus();
    *shown = Text5.Text();
  };
  Text5.KeyPress = [](Integer& keyAscii) {
    if (keyAscii == 13) keyAscii = 0;
  };
  Text5.KeyDown = [this, end](Integer& keyCode, Integer) {
    // After a refused number the handler returns before focus moves, so the user stays in the
    // field.
    if (keyCode != vb::vbKeyReturn || !print::EnterNumber(Text5, end)) return;
    RightAlignTextBox(Text5);
    keyCode = 0;
    Command21.SetFocus();
  };
  Text5.LostFocus = [this, end, shown] {
    if (Text5.Text() != *shown) print::EnterNumber(Text5, end);
    // Shows the stored time again whether or not the entry was accepted, so refused text does not
    // remain in the field.
    print::ShowFieldValue(Text5, PondHydroOutputEndMinutes(S(), C()), "####0");
    if (PondHydroOutputEndMinutes(S(), C()) != valueAtFocus_) settingsChanged_ = true;
  };
  Command1.Click = [this] { WriteFile(); };
  Command21.Click = [this] { Leave(); };
  // "当初" (hidden on this screen) leaves as "ﾒﾆｭｰ" does.
  Command4.Click = Command3.Click = [this] {
    LeavingByButton = -1;
    Unload();
  };
}

Integer HydroOutputForm::FacilityCount() const {
  return twoTank_ ? At(PondTwoTankFacilityCount, S(), C(), 1L) : PondOutletCount(S(), C());
}

// Capped at 5, the most case lines this screen offers; loops over cases here use this count, not
// the model's own.
Integer HydroOutputForm::CaseCount() const {
  return std::min<Integer>(twoTank_ ? PondTwoTankCaseCount(S(), C()) : PondCaseCount(S(), C()), 5);
}

// Needs the pond's own method and the global method both at 1, and an allowable discharge strictly
// between 0 and 100. With 9 outlets, 9 + 2 = 11 rows still fit; with 10 they do not.
bool HydroOutputForm::PeakCutItem() const {
  if (twoTank_) return false;
  const Single qc = PondAllowableDischarge(S(), C());
  // Ten outlets and the spillway fill the eleven rows: such a pond has no peak-cut row.
  return PondPeakCutMethod(S(), C()) == 1 && PeakCutMethod == 1 && qc > 0 && qc < 100 && FacilityCount() + 2 <= kItemRows;
}

Integer HydroOutputForm::ItemType(Integer item) const {
  // Form_Load and the model may still hold 0 for "no case adopted"; case 1 is then used for the
  // lookup without storing it.
  const long adopted = std::max<Integer>(At(PondAdoptedCase, S(), C()), 1);
  if (twoTank_) return At(PondCalcTwoTankFacilityKind, S(), C(), static_cast<long>(item), adopted);
  // the items are the entered rows: the type of the outlet the routing made of each
  const long routed = engine::RoutedItemOfRow(S(), C(), item, static_cast<Integer>(adopted));
  return At(PondCalcOutletType, S(), C(), routed, adopted);
}

// Supplies both the default end time and its upper limit. Kinds 9 and 10 take the end of the rain
// and ignore the case; other kinds take the peak time of the given case.
Single HydroOutputForm::ReferenceTime(Integer adoptedCase) const {
  const Integer kind = PondDesignKind(S(), C());
  if (kind == 9 || kind == 10) return RainEndMinutes;
  return At(PondPeakTime, S(), C(), static_cast<long>(adoptedCase));
}

vb::String HydroOutputForm::CaseLine(Integer i, bool withVerdict) const {
  const long s = S(), c = C();
  // The volume in the last row of the storage table is the most that Vmax may show. If that row
  // lies outside the array, top is 0 and so is Vmax.
  const double top = twoTank_ ? At(PondInflowTankVolume, s, c, static_cast<long>(At(PondInflowTankRows, s, c, 1L)), 1L)
                              : At(PondRouteVolume, s, c, static_cast<long>(PondHqvRowCount(s, c)));
  // Trench storage is taken off before limiting to 0..top. With a maximum of 1250, trench storage
  // of 200 and a top of 1000, 1050 is cut to 1,000.00; with 120 and 150, -30 becomes 0.00.
  double v = At(PondMaxVolume, s, c, static_cast<long>(i)) - At(PondCaseTrenchStorage, s, c, static_cast<long>(i));
  if (v < 0) v = 0;
  if (v > top) v = top;
  vb::String line = "Case" + std::to_string(i) + "  Qomax=" +
                    vb::Format(At(PondMaxDischarge, s, c, twoTank_ ? 1L : static_cast<long>(i)), DischargeFormat) +
                    " Hmax=" + vb::Format(At(PondMaxLevel, s, c, static_cast<long>(i)), LevelFormat) +
                    " Vmax=" + vb::Format(v, "#,###,##0.00");
  if (withVerdict) line += i == PondOptimalCase(s, c) ? " 最適解" : " 不適解";
  return line;
}

void HydroOutputForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  Command3.SetVisible(false);
  Command20.SetVisible(false);
  Command4.SetVisible(PondAutoCalcState(S(), C()) == 1);
  fileWritten_ = false;
  settingsChanged_ = false;
  // 0 means the case has not been marked yet and becomes 1, selectable. Other marks are kept, and
  // Form_Activate labels a case that is not 1 as "選択不可".
  for (long i = 1; i <= CaseCount(); ++i)
    if (PondCaseSelected(S(), C(), i) == 0) PondCaseSelected(S(), C(), i) = 1;
  if (CalcContext == 12 && (!twoTank_ || AutoCalcActive == 0)) {
    vb::String caption = "【ハイドロファイル出力】";
    if (AutoHydroOption == 2) {
      // The split leaves its result in the global PathTail, so the caption must read it before
      // anything else splits a path.
      SplitPathIntoFolderAndName(engine::DefaultHydrographFileName(PondFileNames(S(), C())));
      caption += " ファイル名=" + PathTail;
    }
    SetCaption(caption);
    Command21.SetCaption("戻る");
  }
  Text5.SetMaxLength(5);
  // Facilities, plus one row for the spillway or tank crest, plus the peak-cut row if there is
  // one. It may exceed the rows on screen, hence the min with kItemRows wherever it bounds a loop.
  itemCount_ = FacilityCount() + 1 + (PeakCutItem() ? 1 : 0);
  // Tab order runs from the inputs through the rows in use to the buttons. With 4 items the inputs
  // take 0 to 3, the rows 4 to 11 and the buttons 12 to 14.
  Integer tab = 0;
  for (vb::Control* ctl : std::initializer_list<vb::Control*>{&Combo1, &Text5, &Option23, &Option24})
    ctl->SetTabIndex(tab++);
  for (int r = 0; r < std::min<int>(itemCount_, kItemRows); ++r) {
    Option1[r].SetTabIndex(tab++);
    Option2[r].SetTabIndex(tab++);
  }
  for (vb::Control* ctl : std::initializer_list<vb::Control*>{&Command21, &Command4, &Command3})
    ctl->SetTabIndex(tab++);
}

void HydroOutputForm::AdoptCase() {
  const long s = S(), c = C();
  const Integer cases = CaseCount();
  // A reference into the model array: each assignment below is stored at once. A single case or
  // kind 10 forces case 1; otherwise a valid stored choice wins over the optimal case, and a
  // search is the last resort.
  Integer& adopted = PondAdoptedCase(s, c);
  if (cases == 1 || PondDesignKind(s, c) == 10) {
    adopted = 1;
  } else if (adopted >= 1 && adopted <= cases) {
    // the stored case stays
  } else if (PondOptimalCase(s, c) != 0) {
    adopted = PondOptimalCase(s, c);
  } else {
    Integer stage = static_cast<Integer>(s), column = static_cast<Integer>(c);
    adopted = SelectOptimumOrificeCase(stage, column);
    // A search that finds nothing returns 0, which is no case number, so case 1 is taken.
    if (adopted == 0) adopted = 1;
  }
}

void HydroOutputForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  const long s = S(), c = C();
  // Both buttons are cleared so that setting one at the end is a real change and raises its Click,
  // even when the form is activated again.
  Option23.SetValue(false);
  Option24.SetValue(false);
  Frame2.SetVisible(false);
  itemCount_ = FacilityCount() + 1 + (PeakCutItem() ? 1 : 0);
  if (PondHydroFileOutput(s, c) == 0) PondHydroFileOutput(s, c) = 1;
  // Must come before the reference time and the item rows are worked out, as both depend on the
  // adopted case.
  AdoptCase();
  Label5.SetCaption("    Qc=" + vb::Format(PondAllowableDischarge(s, c), DischargeFormat) +
                    " HWL=" + vb::Format(At(PondCalcSillHeight, s, c, static_cast<long>(FacilityCount()) + 1), "###0.000"));
  const Integer cases = CaseCount();
  // Filled before Option23 is set below, because FileOutputOn loads the combo box from these
  // lines. Index 0 is unused: line i belongs to case i.
  for (Integer i = 1; i <= cases; ++i)
    caseLines_[i] = PondCaseSelected(s, c, i) == 1 ? CaseLine(i, true) : "Case" + std::to_string(i) + "  選択不可";
  const Integer kind = PondDesignKind(s, c);
  // Kinds 9 and 10 show case 1 without a verdict. The line is written even when the case count is
  // 0, since FileOutputOn adds it to the list for single-tank ponds.
  if (kind == 9 || kind == 10) caseLines_[1] = CaseLine(1, false);
  endTimeLimit_ = ReferenceTime(PondAdoptedCase(s, c));
  // 0 counts as not entered, so the time starts at the latest one allowed.
  if (PondHydroOutputEndMinutes(s, c) == 0) PondHydroOutputEndMinutes(s, c) = endTimeLimit_;
  engine::HydroOutputFileName = engine::DefaultHydrographFileName(DataFileName);
  LayOutItems();
  if (PondHydroFileOutput(s, c) == 1)
    Option23.SetValue(true);
  else
    Option24.SetValue(true);
  if (twoTank_) Command1.SetVisible(AutoHydroOption == 2);
}

void HydroOutputForm::LayOutItems() {
  const Integer n = FacilityCount();
  const Integer kind = PondDesignKind(S(), C());
  auto show = [this](int r, const vb::String& caption) {
    Label11[r].SetCaption(caption);
    Label11[r].SetVisible(true);
    Frame3[r].SetVisible(true);
  };
  // With 3 outlets, rows 1 to 3 show their types, row 4 the spillway and the rest are hidden.
  // Without facilities no row is shown, except the spillway for single-tank kinds 9 and 10.
  for (int r = 0; r < kItemRows; ++r) {
    const Integer k = r + 1;
    if (k <= n) {
      show(r, ItemCaption(ItemType(k)));
    } else if (k == n + 1 && n >= 1) {
      show(r, twoTank_ ? "天端" : "洪水吐");
    } else if (!twoTank_ && n == 0 && k == 1 && (kind == 9 || kind == 10)) {
      show(r, "洪水吐");
    } else {
      Label11[r].SetVisible(false);
      Frame3[r].SetVisible(false);
    }
  }
  // Runs after the loop because it takes the first row left hidden, which is the one after the
  // spillway.
  if (PeakCutItem())
    for (int r = 0; r < kItemRows; ++r)
      if (!Label11[r].Visible()) {
        show(r, "ピークカット");
        break;
      }
}

void HydroOutputForm::ShowEndTime() {
  print::ShowFieldValue(Text5, PondHydroOutputEndMinutes(S(), C()), "####0");
}

// Fills the item buttons, case list and times from the model. Reached through Option23's Click, so
// it can run several times; it replaces the list and fills in only choices still at 0.
void HydroOutputForm::FileOutputOn() {
  const long s = S(), c = C();
  PondHydroFileOutput(s, c) = 1;
  if (PondAdoptedCase(s, c) == 0) PondAdoptedCase(s, c) = 1;
  const Integer n = FacilityCount();
  for (Integer k = 1; k <= std::min<Integer>(itemCount_, kItemRows); ++k) {
    // A reference, so a default given here is stored, and later runs treat it like a user's
    // choice.
    Integer& choice = PondHydroOutputItems(s, c, k);
    if (choice == 0) choice = DefaultChoice(ItemType(k));
    if (choice == 1)
      Option1[k - 1].SetValue(true);
    else
      Option2[k - 1].SetValue(true);
    if (twoTank_ && k == n) {
      // The last facility row feeds the regulating pond: never part of the output.
      Option2[k - 1].SetValue(true);
      choice = 2;
      Option1[k - 1].SetEnabled(false);
      Option2[k - 1].SetEnabled(false);
    }
  }
  Combo1.Clear();
  const Integer cases = CaseCount();
  for (Integer i = 1; i <= cases; ++i) Combo1.AddItem(caseLines_[i]);
  const Integer kind = PondDesignKind(s, c);
  if (!twoTank_ && (kind == 9 || kind == 10)) Combo1.AddItem(caseLines_[1]);
  const Integer adopted = PondAdoptedCase(s, c);
  // Cases count from 1 and list lines from 0: case 3 is index 2. A case beyond the list leaves
  // nothing selected.
  if (adopted >= 1 && adopted <= Combo1.ListCount()) Combo1.SetListIndex(adopted - 1);
  Label26.SetCaption(vb::Format(At(PondPeakTime, s, c, static_cast<long>(adopted)), "##,##0"));
  Label28.SetCaption(vb::Format(RainEndMinutes, "##,000"));
  ShowEndTime();
}

// Stores 無 for each row in use, not just on the buttons. Since FileOutputOn gives defaults only to
// rows at 0, switching back to "あり" leaves these rows at 無.
void HydroOutputForm::FileOutputOff() {
  const long s = S(), c = C();
  PondHydroFileOutput(s, c) = 2;
  for (Integer k = 1; k <= std::min<Integer>(itemCount_, kItemRows); ++k) {
    PondHydroOutputItems(s, c, k) = 2;
    Option2[k - 1].SetValue(true);
  }
  Label26.SetCaption("");
  Label28.SetCaption("");
  Combo1.Clear();
  Text5.SetText("");
  RightAlignTextBox(Text5);
}

void HydroOutputForm::ChooseCaseLine() {
  const long s = S(), c = C();
  if (Combo1.ListIndex() < 0) return;
  const Integer cases = CaseCount();
  Integer chosen = Combo1.ListIndex() + 1;
  // With one case, the extra line gives 2, which is above 1 and becomes 1.
  if (chosen > cases) chosen = 1;  // the extra line of kinds 9 and 10 is case 1
  PondAdoptedCase(s, c) = chosen;
  // A barred case is recognised by the text Form_Activate put in its line, so both places must
  // keep the same wording. The first selectable case replaces it: if Case1 is barred and Case2 is
  // open, 2 is adopted and index 1 selected.
  if (vb::InStr(Combo1.List(Combo1.ListIndex()), "選択不可") > 0) {
    vb::Ebel();
    vb::MsgBox(kCaseNotSelectableMessage);
    for (Integer i = 1; i <= cases; ++i)
      if (PondCaseSelected(s, c, i) == 1) {
        PondAdoptedCase(s, c) = i;
        Combo1.SetListIndex(i - 1);
        break;
      }
  }
  const Integer adopted = PondAdoptedCase(s, c);
  Label26.SetCaption(vb::Format(At(PondPeakTime, s, c, static_cast<long>(adopted)), "##,##0"));
  // Choosing a case replaces a typed end time with that case's reference time.
  PondHydroOutputEndMinutes(s, c) = ReferenceTime(adopted);
  ShowEndTime();
}

void HydroOutputForm::EndTimeGotFocus() {
  const long s = S(), c = C();
  const Integer items = std::min<Integer>(itemCount_, kItemRows);
  Integer no = 0;
  // Counts the rows set to 無. When that is all of them there is nothing to write, so the whole
  // output is switched to "なし".
  for (Integer k = 1; k <= items; ++k)
    if (PondHydroOutputItems(s, c, k) == 2) ++no;
  if (no == items) {
    // Setting a button that is already on raises no Click, so in that case the work is called
    // directly.
    if (!Option24.Value())
      Option24.SetValue(true);
    else
      FileOutputOff();
  } else {
    if (no == 0) Option23.SetValue(true);
    ShowEndTime();
  }
  RightAlignTextBox(Text5);
  // Taken after the switching above, so LostFocus compares with the time as it stands when editing
  // starts.
  valueAtFocus_ = PondHydroOutputEndMinutes(s, c);
  SelectAllText(Text5);
}

void HydroOutputForm::WriteFile() {
  const long s = S(), c = C();
  if (PondHydroFileOutput(s, c) != 1) return;
  // A refused end time is not written out.
  if (PondHydroOutputEndMinutes(s, c) > endTimeLimit_) {
    vb::Ebel();
    vb::MsgBox(kEndTimeTooLateMessage);
    return;
  }
  // -1 marks "nothing written". The writer has to bring the count to 0 or more, so one that
  // returns quietly without output is reported as a failure, just like one that raises an error.
  engine::HydroValueCount = -1;
  bool written = false;
  try {
    Integer stage = static_cast<Integer>(s), column = static_cast<Integer>(c);
    if (PondTankKind(s, c) == 2)
      engine::WriteTwoTankOutflowHydrographFile(0, 1, stage, column);
    else
      engine::WriteOutflowHydrographFile(0, 1, stage, column);
    written = engine::HydroValueCount >= 0;
  } catch (const vb::RuntimeError&) {
    written = false;
  }
  if (!written) {
    vb::Ebel();
    vb::MsgBox(kHydrographNotWrittenMessage);
    return;
  }
  // Reached only after a successful write. fileWritten_ then keeps Leave from asking about a
  // missing file.
  Frame2.SetVisible(true);
  Label13.SetCaption(engine::HydroOutputFileName);
  Command1.SetVisible(false);
  Command21.SetFocus();
  fileWritten_ = true;
}

void HydroOutputForm::Leave() {
  const long s = S(), c = C();
  // Asks only when a file was requested in this mode and none was written. "No" is the default
  // button, so a plain Enter keeps the user on the screen.
  if (AutoHydroOption == 2 && PondHydroFileOutput(s, c) == 1 && !fileWritten_) {
    vb::Ebel();
    if (vb::Question("ﾒｯｾｰｼﾞ", kNoHydrographFileQuestion, vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2) !=
        vb::vbYes)
      return;
  }
  // Passes the pond's results on to the network arrays. This happens after the question, so
  // staying on the screen leaves them untouched.
  PondNetworkInflow(s, c) = PondMaxInflow(s, c);
  PondNetworkDischarge(s, c) = At(PondMaxDischarge, s, c, 1L);
  const Integer mix = PondOutletMix(s, c);
  // Here infiltration is the pond's maximum plus the catchment's value at the inflow peak step.
  // Otherwise a pond without cases uses its plain rate, and with cases the earlier network value
  // stays.
  if (mix == 1 || mix == 2 || mix == 5 || At(engine::PondHasTreatedRows, s, c) == 1) {
    const long peak = At(engine::PondInflowPeakStep, s, c);
    PondNetworkInfiltration(s, c) = At(PondMaxInfiltration, s, c, 1L) + At(engine::PondCatchmentInfiltration, s, c, peak);
  } else if (CaseCount() == 0) {
    PondNetworkInfiltration(s, c) = PondInfiltrationRate(s, c);
  }
  // 0 tells this exit apart from the menu button, which sets -1; both set it before unloading.
  LeavingByButton = 0;
  Unload();
  // Still reads members after Unload, so unloading must not destroy the form object. A two-tank
  // pond recalculates only with AutoHydroOption 1; when no recalculation is due, the next refresh
  // is skipped.
  const bool recalculate = CalcContext == 12 && AutoCalcActive == 0 && settingsChanged_ && (!twoTank_ || AutoHydroOption == 1);
  if (!recalculate) SkipNextRefresh = 1;
}

// Moves focus on from the last row in use: with 5 items that is row index 4. On earlier rows focus
// stays, so the user can go on choosing.
void HydroOutputForm::ItemNoMouseUp(Integer row) {
  if (PondHydroFileOutput(S(), C()) == 2)
    Command21.SetFocus();
  else if (row == std::min<Integer>(itemCount_, kItemRows) - 1)
    Text5.SetFocus();
}

}  // namespace ui
