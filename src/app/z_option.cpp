/*
 * Edits the basic calculation settings in place: a click on an option or list writes straight to a
 * global setting, and the form keeps only a snapshot from its opening to tell later whether
 * something changed. Loading takes the snapshot, checks the stored choices, fills in defaults and
 * shows the lists, in that order. The three lists for the order of the optimum criteria depend on
 * one another, and their handlers repair conflicts as they arise. OK tests that order once more,
 * writes the settings record with retries, sets the change flags and unloads. The special criteria
 * screen uses the same retrying write.
 */
#include "app/z_option.h"

#include <string>

#include "app/option_choice.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "model/project_file.h"
#include "model/settings_record.h"

namespace app {

using namespace model;
using vb::Integer;

namespace {

// The stored criterion is the position plus 1: 1 and 2 are the largest and smallest discharge, 3
// the lowest water level, 4 the shortest ponding time.
constexpr const char* kCriteria[4] = {"放流量最大", "放流量最小", "水位最小", "湛水時間最小"};
// The stored value is again the position plus 1, so a CutOffMultiple of 2 shows as 10 times the
// rainfall duration.
constexpr const char* kCutOff[6] = {" 5倍", "10倍", "15倍", "20倍", "25倍", "30倍"};
constexpr Integer kMaxWriteAttempts = 20;

bool IsDischargeCriterion(Integer c) { return c == 1 || c == 2; }

// The setting is stored directly, because checking a button that is already checked runs no click
// that could store it.
void Pick(vb::OptionButton& button, Integer& setting, Integer value) {
  setting = value;
  button.SetValue(true);
}

void Pick(vb::ComboBox& list, Integer& setting, Integer value) {
  setting = value;
  // Settings count from 1 and list positions from 0. Selecting the position runs the list's click
  // handler, which may test the value against other settings.
  list.SetListIndex(value - 1);
}

}  // namespace

// Accepts the second to fourth criteria when each lies in 1 to 4, no two are equal and at most one
// concerns discharge. That leaves 3, 4 and one of 1 or 2 in any order: (1, 3, 4) and (3, 2, 4)
// pass, (1, 2, 3) does not.
bool OptimumCaseOrderValid(Integer second, Integer third, Integer fourth) {
  for (Integer c : {second, third, fourth})
    if (c < 1 || c > 4) return false;
  if (second == third || second == fourth || third == fourth) return false;
  int discharge = 0;
  for (Integer c : {second, third, fourth})
    if (IsDischargeCriterion(c)) ++discharge;
  return discharge < 2;
}

// Returns true once the record is written, false when the user answers no or after 20 failed
// attempts. Answering yes goes round the loop again; exceptions other than vb::RuntimeError pass
// through to the caller.
bool WriteSettingsRecordWithRetry() {
  for (Integer attempt = 0; attempt < kMaxWriteAttempts; ++attempt) {
    try {
      WriteSettingsRecord();
      return true;
    } catch (const vb::RuntimeError&) {
      vb::Ebel();
      if (vb::MsgBox("'" + SettingsRecordPath() + "'\r\n" + kSaveFailedQuestion, vb::vbYesNo + vb::vbExclamation) !=
          vb::vbYes)
        return false;
    }
  }
  return false;
}

// The form name is chosen from the parameter, since the base class is built before tarvo2_ has a
// value. The layout is applied before the handlers are attached, so nothing done up to there can
// change a setting.
BasicSettingsForm::BasicSettingsForm(bool tarvo2) : vb::Form(tarvo2 ? "ZOptionT2" : "ZOption"), tarvo2_(tarvo2) {
  SetBorderStyle(vb::vbFixedDialog);
  SetControlBox(false);
  for (vb::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8, &Frame9, &Frame10,
                       &Frame11, &Frame12, &Frame13, &Frame14})
    f->SetForeColor(vb::vbBlue);
  Frame3.SetCaption("計算精度(水位･放流量特性の水位ピッチ(m)）");
  Frame4.SetCaption("水位・放流量・貯留量の印刷ピッチ");

  Option1.SetCaption("有");
  Option2.SetCaption("無");
  Label1.SetCaption("上流池の｢放流施設・洪水吐(浸透は除く)流量を下の池で受ける場合の計算方法");
  Label2.SetCaption("有－本システムで一度に池を設定して行う計算は自動計算に設定。");
  Label3.SetCaption(
      "無－本システムで一度に設定できない池の場合は、計算時に放流ハイドロをハイドロファイルに出力し、"
      "次の計算でそれを読み込み(最大10個)ます。これを池ごとに繰り返します。");
  Option24.SetCaption("しない(詳細計算)");
  Option24.SetToolTipText("水位に対する正確な放流量をその都度求める方法");
  Option25.SetCaption("する(従来)");
  Option25.SetToolTipText("水位-放流量-貯留量のテーブルを予め作成し、特定の水位は水位間差を直線近似で求める");
  Option8.SetCaption("0.1m");
  Option9.SetCaption("0.05m");
  Option10.SetCaption("0.02m");
  Option11.SetCaption("0.01m");
  Option18.SetCaption("左のピッチ");
  Option19.SetCaption("間引きしたピッチ");
  Label4.SetCaption(" 容量が大きいオフサイト貯留施設等は、0.1の精度でも十分です。");
  Label5.SetCaption(" 容量が小さいオンサイト貯留施設等は、精度(0.05～0.01)を上げてください。");
  Label6.SetCaption("参考目安：池貯留量が1万m3規模以上は0.1で十分。その他は確認のこと。");
  Option16.SetCaption("小数以下４桁");
  Option17.SetCaption("小数以下３桁");
  Option20.SetCaption("小数以下４桁");
  Option21.SetCaption("小数以下３桁");
  Option3.SetCaption("小数以下３桁");
  Option4.SetCaption("小数以下４桁");
  Frame7.SetToolTipText("ある公共団体で小数点以下４桁の例があるようです");
  Label7.SetCaption("１番固定-条件を満たす最適解");
  Label8.SetCaption("２番目考慮");
  Label9.SetCaption("３番目考慮");
  Label10.SetCaption("４番目考慮");
  Label11.SetCaption("放流量最大\r\n放流量最小\r\n水位最小\r\n湛水時間最小");
  Frame9.SetToolTipText("メニュー画面の池の段数の初期値を設定します");
  Label12.SetCaption("降雨継続時間×");
  Option26.SetCaption("\"trv\"");
  Option27.SetCaption("\"dat\"");
  Option28.SetCaption("\"*\"");
  Frame12.SetCaption("水位が河川護岸を越えた場合の処理");
  Option5.SetCaption("垂直にあげる");
  Option6.SetCaption("続きの勾配で");
  Frame13.SetCaption("計算開始断面水位･容量の水位ﾋﾟｯﾁ(m)");
  Frame13.SetToolTipText("水位・容量を計算する場合-ﾋﾟｯﾁを小さくすると貯留量はお大きくなります");
  Label13.SetCaption("河川の規模に応じて使い分けてください。大規模では大きく、小規模では小さく");
  Frame14.SetCaption("放流量計算式の選択");
  Frame14.SetToolTipText("放流施設を持つ池の場合に必要");
  Option13.SetCaption("樋門公式                (北海道開発局)");
  Option14.SetCaption("もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)");
  Command1.SetCaption("初期値に戻す");
  Command1.SetBackColor(vb::QBColor(10));
  Command21.SetCaption("OK");
  // A dropdown list takes no typed text, so the list position is enough to identify the choice in
  // the handlers below.
  for (vb::ComboBox* c : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6}) c->SetStyle(vb::vbComboDropdownList);
  for (vb::Label* l : {&Label1, &Label2, &Label3, &Label13}) l->SetWordWrap(true);

  LayOutSharedGroups();
  if (tarvo2)
    LayOutTarvo2();
  else
    LayOutTarvo1();

  // 1 calculates the exact discharge for each level, 2 uses a table made beforehand. These two
  // need their own handler because they also show or hide other groups.
  Option24.Click = [this] { TableChoice(1); };
  Option25.Click = [this] { TableChoice(2); };
  // Each row gives an option, its setting and the value it stands for. The rows for the number of
  // digits also name a rule that derives a display format, which has to follow every change of the
  // setting.
  BindOptionSettings({{Option1, AutoHydroOption, 1},
                      {Option2, AutoHydroOption, 2},
                      {Option8, LevelPitchOption, 1},
                      {Option9, LevelPitchOption, 2},
                      {Option10, LevelPitchOption, 3},
                      {Option11, LevelPitchOption, 4},
                      {Option18, LevelTablePrintPitch, 1},
                      {Option19, LevelTablePrintPitch, 2},
                      {Option16, DischargeAccuracy, 1, DeriveDischargeFormat},
                      {Option17, DischargeAccuracy, 2, DeriveDischargeFormat},
                      {Option20, AreaAccuracy, 1, DeriveAreaFormat},
                      {Option21, AreaAccuracy, 2, DeriveAreaFormat},
                      {Option3, FormulaBDigits, 1, DeriveFormulaBFormat},
                      {Option4, FormulaBDigits, 2, DeriveFormulaBFormat},
                      {Option26, PreferredExtension, 1},
                      {Option27, PreferredExtension, 2},
                      {Option28, PreferredExtension, 3},
                      {Option5, SectionExtensionMode, 1},
                      {Option6, SectionExtensionMode, 2},
                      {Option13, RiverDischargeFormula, 1},
                      {Option14, RiverDischargeFormula, 2}});
  // A position below 0 means that nothing is selected and leaves the setting alone. This list does
  // not test the order: a conflict it causes with the third or fourth criterion is met by
  // OptimumCaseOrderValid at OK.
  Combo1.Click = [this] { if (Combo1.ListIndex() >= 0) OptimumCaseOrder2 = static_cast<Integer>(Combo1.ListIndex() + 1); };
  Combo2.Click = [this] { Combo2_Click(); };
  Combo3.Click = [this] { Combo3_Click(); };
  Combo4.Click = [this] { if (Combo4.ListIndex() >= 0) InitialStageCount = static_cast<Integer>(Combo4.ListIndex() + 1); };
  Combo5.Click = [this] { if (Combo5.ListIndex() >= 0) StartSectionLevelPitch = static_cast<Integer>(Combo5.ListIndex() + 1); };
  Combo6.Click = [this] { if (Combo6.ListIndex() >= 0) CutOffMultiple = static_cast<Integer>(Combo6.ListIndex() + 1); };
  for (vb::ComboBox* c : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6}) {
    // The pointer c is captured by value, because the loop variable is gone by the time a key is
    // pressed.
    c->KeyDown = [this, c](Integer& KeyCode, Integer) { ListKeyDown(*c, KeyCode); };
    // Enter has already moved the focus in KeyDown; setting the character to 0 stops it from being
    // processed further.
    c->KeyPress = [](Integer& KeyAscii) { if (KeyAscii == vb::vbKeyReturn) KeyAscii = 0; };
  }
  // The focus moves to OK after the click of the released button has run (a button that loses the
  // focus before its release runs no Click).
  Command1.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { focusOkAfterClick_ = true; };
  Command1.Click = [this] {
    Command1_Click();
    // A click made from the keyboard has no mouse release before it, so the flag is down and the
    // focus stays on the button.
    if (focusOkAfterClick_) Command21.SetFocus();
    focusOkAfterClick_ = false;
  };
  Command21.Click = [this] { Command21_Click(); };
}

// The table, precision and intensity-constant groups hold their controls alike in both modes; only
// the frames move.
void BasicSettingsForm::LayOutSharedGroups() {
  Option24.Move(180, 300, 2400, 300);
  Option25.Move(2760, 300, 2400, 300);
  // The two inner groups take the group's whole width: their captions are longer than half of it.
  Frame3.Move(120, 660, 5760, 600);
  Option8.Move(120, 270, 1200, 270);
  Option9.Move(1440, 270, 1200, 270);
  Option10.Move(2760, 270, 1200, 270);
  Option11.Move(4080, 270, 1200, 270);
  Frame4.Move(120, 1320, 5760, 600);
  Option18.Move(120, 270, 2400, 270);
  Option19.Move(2760, 270, 2760, 270);
  Label4.Move(120, 1980, 5760, 240);
  Label5.Move(120, 2220, 5760, 420);
  Label6.Move(120, 2640, 5760, 240);
  Option16.Move(120, 300, 1380, 300);
  Option17.Move(1500, 300, 1380, 300);
  Option20.Move(120, 300, 1380, 300);
  Option21.Move(1500, 300, 1380, 300);
  Option3.Move(180, 300, 1800, 300);
  Option4.Move(2160, 300, 1800, 300);
}

// Two columns fill the width: the left one runs from 120 to 6120, the right one from 6240 to
// 11640, which leaves 120 twips of the 11760 at the edge. A taller group means moving those below
// it in the same column.
void BasicSettingsForm::LayOutTarvo1() {
  SetClientSize(11760, 7500);
  Frame1.SetCaption("厳密解法－ﾊｲﾄﾞﾛ自動計算");
  Frame1.Move(120, 120, 6000, 1800);
  Option1.Move(180, 300, 720, 300);
  Option2.Move(180, 900, 720, 300);
  Label1.Move(1020, 240, 4860, 420);
  Label2.Move(1020, 690, 4860, 420);
  Label3.Move(1020, 1110, 4860, 630);
  Frame2.SetCaption("厳密解法－水位-放流量-貯留量テーブルの作成有無");
  Frame2.Move(120, 2040, 6000, 2940);
  Frame5.SetCaption("厳密解法－計算精度(流量)");
  Frame5.Move(120, 5100, 2940, 660);
  Frame6.SetCaption("厳密解法－計算精度(面積)");
  Frame6.Move(3180, 5100, 2940, 660);
  Frame7.SetCaption("厳密解法－降雨強度式I=a/(t^n+b)､I=a/(t+b)^nのbの値の有効桁");
  Frame7.Move(120, 5880, 6000, 660);
  Frame8.SetCaption("厳密解法－オリフィス断面仮定Caseの最適解自動選択順序");
  Frame8.Move(6240, 120, 5400, 2280);
  Label7.Move(180, 300, 4000, 255);
  Label8.Move(180, 720, 1200, 255);
  Label9.Move(180, 1200, 1200, 255);
  Label10.Move(180, 1680, 1200, 255);
  Combo1.Move(1380, 660, 1860, 330);
  Combo2.Move(1380, 1140, 1860, 330);
  Combo3.Move(1380, 1620, 1860, 330);
  Label11.Move(3480, 660, 1800, 1200);
  Frame9.SetCaption("厳密解法－池の段数の初期値");
  Frame9.Move(6240, 2520, 5400, 720);
  Combo4.Move(180, 300, 1200, 330);
  Frame10.SetCaption("厳密解法－計算打ち切り時間");
  Frame10.Move(6240, 3360, 5400, 720);
  Label12.Move(180, 345, 1500, 255);
  Combo6.Move(1740, 300, 1200, 330);
  Frame11.SetCaption("厳密解法－優先選択拡張子");
  Frame11.Move(6240, 4200, 5400, 720);
  Option26.Move(180, 330, 1200, 300);
  Option27.Move(1560, 330, 1200, 300);
  Option28.Move(2940, 330, 1200, 300);
  Command1.Move(6240, 5160, 2040, 495);
  Command21.Move(10320, 6840, 1320, 495);
  // These three groups belong to the lateral-overflow design; their controls get no position here
  // because they are hidden along with the frames.
  for (vb::Frame* f : {&Frame12, &Frame13, &Frame14}) f->SetVisible(false);
}

// Leaves out the groups for automatic hydrographs, optimum order, stage count and file extension,
// and moves the others up into the space. The client height is therefore 5880 and not 7500.
void BasicSettingsForm::LayOutTarvo2() {
  SetClientSize(11760, 5880);
  Frame1.SetVisible(false);
  Frame8.SetVisible(false);
  Frame9.SetVisible(false);
  Frame11.SetVisible(false);
  Frame2.SetCaption("水位-放流量-貯留量テーブルの作成有無");
  Frame2.Move(120, 120, 6000, 2940);
  Frame5.SetCaption("計算精度(流量)");
  Frame5.Move(120, 3180, 2940, 660);
  Frame6.SetCaption("計算精度(面積)");
  Frame6.Move(3180, 3180, 2940, 660);
  Frame7.SetCaption("降雨強度式I=a/(t^n+b)､I=a/(t+b)^nのbの値の有効桁");
  Frame7.Move(120, 3960, 6000, 660);
  Frame12.Move(6240, 120, 5400, 720);
  Option5.Move(180, 330, 2000, 300);
  Option6.Move(2400, 330, 2000, 300);
  Frame13.Move(6240, 960, 5400, 1200);
  Combo5.Move(180, 300, 1200, 330);
  Label13.Move(180, 720, 5100, 420);
  Frame14.Move(6240, 2280, 5400, 1020);
  Option13.Move(180, 300, 5000, 300);
  Option14.Move(180, 630, 5000, 300);
  Frame10.SetCaption("計算打ち切り時間");
  Frame10.Move(6240, 3420, 5400, 720);
  Label12.Move(180, 345, 1500, 255);
  Combo6.Move(1740, 300, 1200, 330);
  Command1.Move(6240, 4320, 2040, 495);
  Command21.Move(10320, 5220, 1320, 495);
}

// Stores the choice and shows the pitch and print groups with their notes for the table method
// alone. It also runs directly from Command1_Click, so it must give the same result when repeated.
void BasicSettingsForm::TableChoice(Integer value) {
  StorageTableOption = value;
  const bool table = value == 2;
  // The element type is written out because the list mixes frames and labels, from which the
  // compiler cannot deduce a common pointer type.
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Frame3, &Frame4, &Label4, &Label5, &Label6})
    c->SetVisible(table);
}

void BasicSettingsForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption("基本設定");
  // Taken before anything below fills in a default or resets a setting, so such changes also count
  // as changes at OK. The order of the values must match SnapshotChanged.
  if (tarvo2_) {
    // TARVO2 compares nine values; the assignment sets the remaining four of the thirteen elements
    // to 0.
    snapshot_ = {LevelPitchOption, DischargeAccuracy, AreaAccuracy, LevelTablePrintPitch, FormulaBDigits,
                 SectionExtensionMode, StartSectionLevelPitch, StorageTableOption, CutOffMultiple};
  } else {
    snapshot_ = {LevelPitchOption,     DischargeAccuracy,  AreaAccuracy,      LevelTablePrintPitch, OptimumCaseOrder2,
                 OptimumCaseOrder3,    OptimumCaseOrder4,  FormulaBDigits,    SectionExtensionMode,
                 StartSectionLevelPitch, StorageTableOption, PreferredExtension, CutOffMultiple};
    // Kept outside the snapshot because this setting has a change flag of its own,
    // AutoHydroOptionChanged.
    openingAutoHydro_ = AutoHydroOption;
  }
  SelectStored();
  // Replaces just an unset 0. Other values that a list cannot show are dealt with by
  // ShowListValue.
  auto orDefault = [](Integer& v, Integer d) {
    if (v == 0) v = d;
  };
  if (tarvo2_) {
    orDefault(SectionExtensionMode, 2);
    orDefault(StartSectionLevelPitch, 10);
    orDefault(RiverDischargeFormula, 2);
    orDefault(CutOffMultiple, 2);
    if (SectionExtensionMode == 1)
      Option5.SetValue(true);
    else
      Option6.SetValue(true);
    // The items must exist before a position can be selected, and the defaults must be in place
    // before the lists are shown.
    FillLists();
    ShowListValue(Combo5, StartSectionLevelPitch, 20, StartSectionLevelPitch, 10);
    ShowListValue(Combo6, CutOffMultiple, 6, CutOffMultiple, 2);
    if (RiverDischargeFormula == 1)
      Option13.SetValue(true);
    else
      Option14.SetValue(true);
  } else {
    orDefault(OptimumCaseOrder2, 1);
    orDefault(OptimumCaseOrder3, 3);
    orDefault(OptimumCaseOrder4, 4);
    orDefault(InitialStageCount, 2);
    orDefault(CutOffMultiple, 2);
    FillLists();
    // The order of these three calls matters, since each later list is tested against the earlier
    // ones. A stored (1, 2, 3) becomes (1, 3, 3) when Combo2 is shown, and then (1, 3, 4) when
    // Combo3 is.
    ShowListValue(Combo1, OptimumCaseOrder2, 4, OptimumCaseOrder2, 1);
    ShowListValue(Combo2, OptimumCaseOrder3, 4, OptimumCaseOrder3, 3);
    ShowListValue(Combo3, OptimumCaseOrder4, 4, OptimumCaseOrder4, 4);
    ShowListValue(Combo4, InitialStageCount, 4, InitialStageCount, 2);
    ShowListValue(Combo6, CutOffMultiple, 6, CutOffMultiple, 2);
    // Lateral-overflow settings have no controls here; this screen stores 0 for them.
    SectionExtensionMode = 0;
    StartSectionLevelPitch = 0;
  }
  Integer tab = 0;
  for (vb::Control* c : Controls()) c->SetTabIndex(tab++);
  // Command21 already got a number in the loop; this second, higher one puts OK at the end of the
  // tab order.
  Command21.SetTabIndex(tab++);
}

// Checks the options for the stored values. In the two-way choices whatever is not 1 counts as the
// second value, so an unset 0 also selects an option.
void BasicSettingsForm::SelectStored() {
  if (!tarvo2_) {
    if (AutoHydroOption == 1)
      Option1.SetValue(true);
    else
      Option2.SetValue(true);
  }
  CheckOptionOf(LevelPitchOption, 1, {&Option8, &Option9, &Option10, &Option11});
  (DischargeAccuracy == 1 ? Option16 : Option17).SetValue(true);
  (AreaAccuracy == 1 ? Option20 : Option21).SetValue(true);
  (FormulaBDigits == 1 ? Option3 : Option4).SetValue(true);
  (LevelTablePrintPitch == 1 ? Option18 : Option19).SetValue(true);
  (StorageTableOption == 1 ? Option24 : Option25).SetValue(true);
  if (!tarvo2_) CheckOptionOf(PreferredExtension, 1, {&Option26, &Option27, &Option28});
}

void BasicSettingsForm::FillLists() {
  for (vb::ComboBox* c : {&Combo1, &Combo2, &Combo3}) {
    // Emptied first, so that loading the form again does not add the items twice.
    c->Clear();
    for (const char* item : kCriteria) c->AddItem(item);
  }
  Combo4.Clear();
  for (int i = 1; i <= 4; ++i) Combo4.AddItem("  " + std::to_string(i));
  Combo5.Clear();
  // The setting counts tenths of a metre: 1 shows as "0.1", 10 as "1.0" and 20 as "2.0".
  // Whole-number division and remainder avoid rounding in the text.
  for (int i = 1; i <= 20; ++i) Combo5.AddItem(std::to_string(i / 10) + "." + std::to_string(i % 10));
  Combo6.Clear();
  for (const char* item : kCutOff) Combo6.AddItem(item);
}

// The position is taken from the setting after the repair, not from value. With a count of 20 and
// a fallback of 10, a stored 25 becomes 10 and selects position 9, "1.0". The fallback itself must
// lie in 1 to count.
void BasicSettingsForm::ShowListValue(vb::ComboBox& list, Integer value, Integer count, Integer& setting,
                                      Integer fallback) {
  // A value the list has no item for (a record edited by hand) takes the default.
  if (value < 1 || value > count) setting = fallback;
  list.SetListIndex(setting - 1);
}

// Stores the third criterion and repairs it when it equals the second or when both concern
// discharge. The fourth is not looked at here; Combo3_Click and the test at OK cover it.
void BasicSettingsForm::Combo2_Click() {
  if (Combo2.ListIndex() < 0) return;
  OptimumCaseOrder3 = static_cast<Integer>(Combo2.ListIndex() + 1);
  if (showingRepair_) return;
  const Integer second = OptimumCaseOrder2, third = OptimumCaseOrder3;
  const bool conflict = third == second || (IsDischargeCriterion(second) && IsDischargeCriterion(third));
  if (!conflict) return;
  // If the second criterion is 1 or 2, the replacement is 3, the lowest level. Otherwise the
  // second is 3 or 4 and the conflict was equality, so 1 fits.
  OptimumCaseOrder3 = IsDischargeCriterion(second) ? 3 : 1;
  // Selecting the repaired position runs this handler again. With the flag up that inner run
  // stores the value and returns, so there is no second test or message.
  showingRepair_ = true;
  Combo2.SetListIndex(OptimumCaseOrder3 - 1);
  showingRepair_ = false;
  vb::MsgBox(kOrderConflictMessage, vb::vbOKOnly);
}

void BasicSettingsForm::Combo3_Click() {
  if (Combo3.ListIndex() < 0) return;
  OptimumCaseOrder4 = static_cast<Integer>(Combo3.ListIndex() + 1);
  if (showingRepair_) return;
  const Integer second = OptimumCaseOrder2, third = OptimumCaseOrder3, fourth = OptimumCaseOrder4;
  // The fourth criterion conflicts when it repeats an earlier one or when it would be a second one
  // concerning discharge.
  const bool conflict = fourth == second || fourth == third ||
                        (IsDischargeCriterion(fourth) && (IsDischargeCriterion(second) || IsDischargeCriterion(third)));
  if (!conflict) return;
  const bool secondDischarge = IsDischargeCriterion(second), thirdDischarge = IsDischargeCriterion(third);
  // If exactly one earlier criterion concerns discharge, the other is 3 or 4 and the fourth must
  // be the remaining one: 7 - 3 = 4 or 7 - 4 = 3. So (1, 3, 2) becomes (1, 3, 4). If both are 3
  // and 4, the choice stays as it is and OK refuses the order.
  if (secondDischarge != thirdDischarge) {
    const Integer other = secondDischarge ? third : second;  // 3 or 4
    if (other == 3 || other == 4) OptimumCaseOrder4 = static_cast<Integer>(7 - other);
  }
  showingRepair_ = true;
  Combo3.SetListIndex(OptimumCaseOrder4 - 1);
  showingRepair_ = false;
  vb::MsgBox(kOrderConflictMessage, vb::vbOKOnly);
}

// Enter leads through the three order lists one after the other and then to OK; from the other
// lists it goes to OK at once. Other keys keep their usual effect.
void BasicSettingsForm::ListKeyDown(vb::ComboBox& from, Integer& KeyCode) {
  if (KeyCode != vb::vbKeyReturn) return;
  if (&from == &Combo1)
    Combo2.SetFocus();
  else if (&from == &Combo2)
    Combo3.SetFocus();
  else
    Command21.SetFocus();
}

// Puts the settings back to their initial values in memory; the record is written at OK. The level
// and print pitches, which are shown with the table method alone, keep their values.
void BasicSettingsForm::Command1_Click() {
  Pick(Option24, StorageTableOption, 1);
  Pick(Option16, DischargeAccuracy, 1);
  Pick(Option20, AreaAccuracy, 1);
  if (!tarvo2_) {
    Pick(Option1, AutoHydroOption, 1);
    Pick(Option27, PreferredExtension, 2);
    Pick(Option3, FormulaBDigits, 1);
    // The lists are set from second to fourth because each click tests against the earlier ones.
    // Starting from (3, 1, 4), setting Combo2 to 3 first would meet the old 3 in second place and
    // be repaired to 1 with a message.
    Pick(Combo1, OptimumCaseOrder2, 1);
    Pick(Combo2, OptimumCaseOrder3, 3);
    Pick(Combo3, OptimumCaseOrder4, 4);
    Pick(Combo4, InitialStageCount, 2);
    Pick(Combo6, CutOffMultiple, 2);
  } else {
    Pick(Option3, FormulaBDigits, 1);
    Pick(Option6, SectionExtensionMode, 2);
    Pick(Combo5, StartSectionLevelPitch, 10);
    Pick(Option14, RiverDischargeFormula, 2);
    Pick(Combo6, CutOffMultiple, 2);
  }
  // A choice already selected runs no rule: its effects are applied here.
  TableChoice(StorageTableOption);
  DeriveDischargeFormat();
  DeriveAreaFormat();
  DeriveFormulaBFormat();
}

// Compares the settings now with those at opening, so a choice that was changed and changed back
// counts as unchanged. Each list must name the settings in the same order as the snapshot in
// Form_Load.
bool BasicSettingsForm::SnapshotChanged() const {
  if (tarvo2_) {
    const std::array<Integer, 9> now = {LevelPitchOption, DischargeAccuracy, AreaAccuracy, LevelTablePrintPitch,
                                        FormulaBDigits, SectionExtensionMode, StartSectionLevelPitch,
                                        StorageTableOption, CutOffMultiple};
    // Compared element by element, since arrays of nine and thirteen values cannot be compared
    // with each other directly.
    for (std::size_t i = 0; i < now.size(); ++i)
      if (now[i] != snapshot_[i]) return true;
    return false;
  }
  const std::array<Integer, 13> now = {LevelPitchOption,     DischargeAccuracy,  AreaAccuracy,      LevelTablePrintPitch,
                                       OptimumCaseOrder2,    OptimumCaseOrder3,  OptimumCaseOrder4, FormulaBDigits,
                                       SectionExtensionMode, StartSectionLevelPitch, StorageTableOption,
                                       PreferredExtension,   CutOffMultiple};
  return now != snapshot_;
}

void BasicSettingsForm::Command21_Click() {
  // An order such as (1, 1, 4), left after a change of Combo1, stops here: the screen stays open
  // and nothing is written. TARVO2 has no order lists and skips the test.
  if (!tarvo2_ && !OptimumCaseOrderValid(OptimumCaseOrder2, OptimumCaseOrder3, OptimumCaseOrder4)) {
    vb::MsgBox(kOrderInvalidMessage, vb::vbOKOnly);
    return;
  }
  // The result is not used: after a refused retry the flags are still set and the screen closes,
  // with the settings kept in memory.
  WriteSettingsRecordWithRetry();
  AutoHydroOptionChanged = (!tarvo2_ && AutoHydroOption != openingAutoHydro_) ? 1 : 0;
  // No change clears the flag, and a change sets it when CurrentStage and CurrentColumn are both
  // above 0. A change without such a position leaves the flag at its earlier value, which the next
  // line then copies.
  if (!SnapshotChanged())
    OptionsChanged = 0;
  else if (CurrentStage > 0 && CurrentColumn > 0)
    OptionsChanged = 1;
  OptionsChangedSinceSave = OptionsChanged;
  Unload();
}

}  // namespace app
