/*
 * Lets the user choose what the routing report prints, keeping the choices in model variables that
 * outlive the screen. Form_Load turns unset zeros into defaults and then sets the buttons from
 * them; the click handlers write straight back to the same variables. In the yes/no variables 1
 * means yes and 2 means no. Command21 confirms the choices and, if something is to be printed,
 * reveals Command20 and Command7, which record the print request and unload the screen. Changing
 * the overall yes/no choice hides those two again, so it has to be confirmed anew.
 */
#include "ui/options/zprintout.h"

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/print_settings_panel.h"
#include "ui/main/print_services.h"

namespace ui {

using namespace model;
using vb::Integer;

namespace {

const char* const kChapterCaptions[10] = {
    "１．表紙", "２．計算条件", "３．計算結果（ピーク値）", "４．雨量･降雨強度･流出量", "５．水位･放流量･貯留量",
    "６．洪水調節計算結果", "７．ｵﾘﾌｨｽごとの計算放流量", "８．Ｈ-Ｖ曲線グラフ(表      )", "９．雨量・水位・流量グラフ",
    "10．流入・放流量グラフ"};
constexpr vb::Single kChapterTop = 1140, kChapterPitch = 330;
const char* const kNothingToPrintMessage =
    "印刷項目がすべて「無」のため、何も印刷しません\r\n"
    "印刷するときは、印刷する項目の「有」を選んでから「設定了」をクリックしてください";

// Gives zero for an index outside the array, so a current stage or column that names no pond reads
// as having no rows, cases or outlets.
template <typename T, int R, typename... I>
T At(const vb::Array<T, R>& a, I... idx) {
  return a.Contains(idx...) ? a(idx...) : T{};
}

}  // namespace

// Layout comes before wiring because it loads the control array elements, and so that values set
// during layout do not reach handlers wired later.
ZprintOutForm::ZprintOutForm() : vb::Form("ZprintOut") {
  LayOut();
  LayOutDiagram();
  WireChapters();
  WirePondChoice();
  WireGraphLimits();
}

// Chapters count from 1 to 10 and are not range checked, while the control arrays of the same rows
// count from 0: chapter 8 is Option13[7]. Chapter 10 uses Label21, outside the run of the other
// names.
vb::Label& ZprintOutForm::ChapterLabel(int chapter) {
  vb::Label* labels[10] = {&Label42, &Label43, &Label44, &Label45, &Label46,
                           &Label47, &Label48, &Label49, &Label50, &Label21};
  return *labels[chapter - 1];
}

// Rows count from 0 to 4 in the order of the captions: time axis, rainfall, highest level, lowest
// level, flow.
vb::TextBox& ZprintOutForm::LimitField(int row) {
  vb::TextBox* fields[5] = {&Text1, &Text2, &Text3, &Text4, &Text5};
  return *fields[row];
}

void ZprintOutForm::LayOut() {
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(12600, 7440);
  Label52.SetCaption("１．洪水調節計算結果の印刷");
  Label52.Move(120, 150, 3000, 270);
  Frame1.SetBorderStyle(0);
  Frame1.Move(3240, 90, 2400, 360);
  print::PlaceOptionPair(Option1, Option2, 240, 45);
  Label13.SetCaption("２．印刷項目");
  Label13.Move(120, 540, 3000, 270);
  Label41.SetCaption("項　目　名");
  Label41.Move(480, 840, 2640, 255);
  Label51.SetCaption("ﾌﾟﾘﾝﾄの有無");
  Label51.Move(3480, 840, 1920, 255);
  print::LayOutYesNoRows(*this, {10, kChapterTop, kChapterPitch, 2880, 3240, 2400, 240},
                         [this](int i) -> vb::Label& { return ChapterLabel(i); }, kChapterCaptions, Frame7, Option13,
                         Option14);
  // The table button stands in the six blanks of chapter 8's caption, no wider than they are,
  // so that it hides neither the words before them nor the closing parenthesis.
  Command2.Move(1950, kChapterTop + kChapterPitch * 7 - 15, 285, 300);
  Label11.SetCaption("３．複数のオリフィス断面Caseの印刷");
  Label11.SetToolTipText("全池に対して、全ケースを印刷するか、自動選択または手動選択した１ケースを印刷するかを選択");
  Label11.Move(120, 4560, 4200, 270);
  Frame2.SetBorderStyle(0);
  Frame2.Move(360, 4860, 4560, 360);
  Option3.SetCaption("全Case");
  Option3.SetToolTipText("すべてのCaseを印刷してどのCaseを選択しているかを確認するとき");
  Option3.Move(240, 45, 1320, 270);
  Option4.SetCaption("１Case");
  Option4.SetToolTipText("各池のﾃﾞｰﾀ入力ﾌｫｰﾑのﾊｲﾄﾞﾛ出力で、自動選択または手動選択した１ケースのみを印刷");
  Option4.Move(1800, 45, 1320, 270);

  Frame3.SetCaption("印刷設定");
  Frame3.Move(120, 5400, 5640, 1260);
  // Label12 is shared by two frames: 0 to 4 are the graph limit rows, 5 to 7 their headings and 8
  // this caption. A new element needs an index outside these.
  Label12.Load(8, Frame3).SetCaption("計算結果出力時の水位の桁数");
  Label12[8].Move(120, 270, 3600, 255);
  const char* decimals[5] = {"小数点以下２桁", "小数点以下３桁", "小数点以下４桁", "小数点以下５桁", "小数点以下６桁"};
  // Element j stands for j + 2 decimals, three to a row: j = 4 is six decimals, in the second
  // column of the second row.
  for (int j = 0; j < 5; ++j) {
    vb::OptionButton& o = Option7.Load(j, Frame3);
    o.SetCaption(decimals[j]);
    o.Move(120 + 1800 * (j % 3), 570 + 300 * (j / 3), 1740, 270);
  }

  Frame6.SetCaption("ｸﾞﾗﾌ縦横最大(最小)数値指定");
  Frame6.SetToolTipText("洪水調節グラフの雨量、水位、流量の最大値や継続時間の最大値等を設定します");
  Frame6.Move(5880, 60, 3480, 3420);
  Option5.SetCaption("あり");
  Option5.SetToolTipText("指定値を用いてグラフを作成");
  Option5.Move(360, 300, 1080, 270);
  Option6.SetCaption("なし");
  Option6.SetToolTipText("当初値を用いてグラフを作成");
  Option6.Move(1680, 300, 1080, 270);
  const char* heads[3] = {"項　　目", "当初値", "指定値"};
  const vb::Single headLeft[3] = {120, 1440, 2400};
  const vb::Single headWidth[3] = {1320, 900, 960};
  for (int j = 0; j < 3; ++j) {
    vb::Label& h = Label12.Load(5 + j, Frame6);
    h.SetCaption(heads[j]);
    h.SetAlignment(2);
    h.Move(headLeft[j], 660, headWidth[j], 255);
  }
  const char* rows[5] = {" 横軸(hr)max", " 雨量 max", " 水位 max", "      min", " 流量 max"};
  const char* tips[5] = {"横軸の継続時間(時間)", "雨量(mm)の最大値", "水位(m)の最大値", "水位(m)の最小値", "流量(m3/s)の最大値"};
  for (int r = 0; r < 5; ++r) {
    const vb::Single top = 990 + 360 * r;
    vb::Label& l = Label12.Load(r, Frame6);
    l.SetCaption(rows[r]);
    l.SetToolTipText(tips[r]);
    l.Move(120, top, 1320, 270);
    vb::Label& v = Label15.Load(r, Frame6);
    v.SetAlignment(1);
    v.SetToolTipText(tips[r]);
    v.Move(1440, top, 840, 270);
    vb::TextBox& t = LimitField(r);
    t.SetToolTipText(tips[r]);
    t.Move(2400, top - 30, 960, 300);
  }
  Label14.SetCaption("当初値に近い指定値ではグラフが変化しない場合もあります");
  Label14.SetWordWrap(true);
  Label14.Move(120, 2850, 3240, 480);

  Frame14.SetCaption("印刷流域");
  Frame14.Move(9480, 60, 3000, 5300);
  Command5.SetCaption("全選択");
  Command5.Move(60, 210, 780, 330);
  Command6.SetCaption("全解除");
  Command6.Move(870, 210, 780, 330);
  Combo1.SetStyle(vb::vbComboDropdownList);
  Combo1.Move(1680, 210, 1260, 330);
  Label20.SetCaption("最終池のみの選択で各池を含めた詳細が出力されるが、もっと細かな各池毎の詳細が必要であれば各池も選択。");
  Label20.SetWordWrap(true);
  Label20.Move(9480, 5460, 3000, 1260);

  Command1.Move(120, 6840, 1920, 435);
  Command3.SetCaption("プリンターの設定");
  Command3.Move(2160, 6840, 1920, 435);
  Command21.SetCaption("設定了");
  Command21.SetToolTipText("設定完了をクリックすると印刷開始が選択できる");
  Command21.Move(5880, 6840, 1440, 435);
  Command20.SetCaption("印刷");
  Command20.SetToolTipText("プレビュー有は、プレビューのあと印刷開始、無は即印刷開始");
  Command20.Move(7440, 6840, 1440, 435);
  Command7.SetCaption("ﾌﾟﾚﾋﾞｭｰ");
  Command7.SetToolTipText("プレビュー有は、プレビューのあと印刷開始、無は即印刷開始");
  Command7.Move(9000, 6840, 1440, 435);
  Command4.SetCaption("戻る");
  Command4.SetToolTipText("設定完了してメニューへ");
  Command4.Move(11040, 6840, 1440, 435);
}

// Click handlers change the stored choices, while MouseUp handlers mainly move the focus, so
// keyboard users are not thrown to another control while stepping through the options.
void ZprintOutForm::WireChapters() {
  Option1.Click = [this] { Option1_Click(); };
  Option1.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Option1_MouseUp(); };
  Option2.Click = [this] { Option2_Click(); };
  Option2.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command21.SetFocus(); };
  Option13.Click = [this](Integer Index) { Option13_Click(Index); };
  Option13.MouseUp = [this](Integer Index, Integer, Integer, vb::Single, vb::Single) { Option13_MouseUp(Index); };
  Option14.Click = [this](Integer Index) { Option14_Click(Index); };
  Option14.MouseUp = [this](Integer Index, Integer, Integer, vb::Single, vb::Single) { Option14_MouseUp(Index); };
  Option3.Click = [] { PrintAllCases = 1; };
  Option4.Click = [] { PrintAllCases = 2; };
  Option3.MouseUp = Option4.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command21.SetFocus(); };
  Command2.Click = [this] { Command2_Click(); };
  Command2.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command3.SetFocus(); };
  Command1.Click = [this] { Command1_Click(); };
  Command3.Click = [] { ui::ShowScreen("ZPriSet"); };
  Command21.Click = [this] { Command21_Click(); };
  Command20.Click = [this] { Command20_Click(); };
  // Request 2 is the preview, where Command20 stores 1; it is set before Unload so that it is in
  // place when the screen goes away.
  Command7.Click = [this] {
    PrintRequest = 2;
    LeavingByButton = 0;
    Unload();
  };
  // Leaves without a print request: the refresh flag and PrintPart get 1 and 1, where a confirmed
  // choice sets 0 and 5.
  Command4.Click = [this] {
    SkipNextRefresh = 1;
    PrintPart = 1;
    Unload();
  };
}

// Order matters here: zeros become defaults before any button is set from them, and the case count
// comes before everything that depends on multiCasePonds_ or hasCaseResults_.
void ZprintOutForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption("結果のプリントアウトの内容指定");
  PrintContentFormOpened = 1;
  Command20.SetVisible(false);
  Command7.SetVisible(false);
  const int cs = CurrentStage, cc = CurrentColumn;

  if (PrintHvTableWithGraph == 0) PrintHvTableWithGraph = 1;
  // A long table is switched off whatever was chosen before: 20 rows keep the setting, 21 force
  // "無". Command2 can still turn it on again.
  if (At(PondHfvCalcRows, cs, cc) > 20) PrintHvTableWithGraph = 2;
  Command2.SetCaption(PrintHvTableWithGraph == 1 ? "有" : "無");
  if (PrintAllCases == 0) PrintAllCases = 1;
  ReadPrintSettingsFile();
  // Checked after the settings file is read, so that the default applies only if the date choice
  // is still unset.
  if (PrintCoverDate == 0) PrintCoverDate = 1;
  print::ShowCoverDateCaption(Command1);
  for (int r = 0; r < 5; ++r) LimitField(r).SetMaxLength(6);

  Settei();
  IKEBHYOJI(2);
  ComboHasFocus = 0;

  const long k = StageBound();
  // Counts the ponds with more than one case, looking at no more than ten ponds per stage. The
  // all-or-one case choice is shown only if there is at least one.
  multiCasePonds_ = 0;
  bool anyCases = false;
  for (long s = 1; s <= k; ++s)
    for (Integer n = 1; n <= StagePondCount(s) && n <= 10; ++n) {
      if (At(PondCaseCount, static_cast<int>(s), static_cast<int>(n)) > 1) ++multiCasePonds_;
      if (At(PondCaseCount, static_cast<int>(s), static_cast<int>(n)) != 0) anyCases = true;
    }
  Label11.SetVisible(multiCasePonds_ >= 1);
  Frame2.SetVisible(multiCasePonds_ >= 1);
  hasCaseResults_ = DesignMode == 1 || anyCases ? 1 : 0;

  if (PrintRequested == 0) PrintRequested = 1;
  // Only zeros are replaced, so an earlier "無" (2) survives reopening. Without case results the
  // flags of chapters 8 to 10 are not defaulted.
  for (int i = 1; i <= (hasCaseResults_ == 1 ? 10 : 7); ++i)
    if (PrintChapterFlags(i) == 0) PrintChapterFlags(i) = 1;
  for (int c = 1; c <= At(PondCaseCount, cs, cc); ++c)
    if (PondCaseSelected.Contains(cs, cc, c) && PondCaseSelected(cs, cc, c) == 0) PondCaseSelected(cs, cc, c) = 1;

  DefaultPondChoice(k - 1);
  Bancolor();
  Combo1.Clear();
  for (long s = 1; s <= k; ++s) Combo1.AddItem(std::to_string(s) + "段目選択");
  // A drop-down list accepts only text that is among its entries, so this has to match the item
  // built above for stage 1.
  Combo1.SetText("1段目選択");

  (PrintRequested == 1 ? Option1 : Option2).SetValue(true);
  if (multiCasePonds_ > 0) CaseButtonsFromChoice();
  // Any flag other than 1, including one still at 0, shows as "無".
  for (int i = 1; i <= 10; ++i) (PrintChapterFlags(i) == 1 ? Option13 : Option14)[i - 1].SetValue(true);
  // Runs after the buttons are set, so that chapters 5 to 8 end up with neither button marked,
  // disabled and stored as not printed.
  if (hasCaseResults_ == 0)
    for (int i = 5; i <= 8; ++i) {
      ChapterLabel(i).SetEnabled(false);
      PrintChapterFlags(i) = 2;
      Option13[i - 1].SetValue(false);
      Option14[i - 1].SetValue(false);
      Option13[i - 1].SetEnabled(false);
      Option14[i - 1].SetEnabled(false);
    }

  Syokichi();
  // 1 draws the graphs with the user's limits, 2 with the initial values; unset means 2.
  if (GraphUseGivenScale == 0) GraphUseGivenScale = 2;
  (GraphUseGivenScale == 1 ? Option5 : Option6).SetValue(true);

  if (DesignMode == 1) {
    Label20.SetVisible(false);
    Frame14.SetVisible(false);
    ChapterLabel(7).SetCaption("７．各河道断面水位");
    // Index 4 is chapter 5, which is set to "無" and locked when the current pond has no outlets.
    if (At(PondHasOutlets, cs, cc) != 1) {
      Frame7[4].SetEnabled(false);
      Option14[4].SetValue(true);
    }
    // The disabled frame keeps the user from changing the case choice, which is then fixed to one
    // case.
    Frame2.SetEnabled(false);
    Option4.SetValue(true);
  }

  // The counter carries on across the groups: with ten chapters the rows take 2 to 21 and Option5
  // gets 22; with seven they end at 15 and Option5 gets 16.
  Integer tab = 0;
  Option1.SetTabIndex(tab++);
  Option2.SetTabIndex(tab++);
  for (int i = 1; i <= (hasCaseResults_ == 1 ? 10 : 7); ++i) {
    Option13[i - 1].SetTabIndex(tab++);
    Option14[i - 1].SetTabIndex(tab++);
  }
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Option5, &Option6, &Text1, &Text2, &Text3, &Text4, &Text5,
                                                           &Option3, &Option4, &Command21, &Command20, &Command4})
    c->SetTabIndex(tab++);

  // Has to come before the indexing below: a stored 0 would give element -2, but becomes 6 and
  // selects element 4.
  if (PrintLevelDecimals < 2 || PrintLevelDecimals > 6) PrintLevelDecimals = 6;
  Option7[PrintLevelDecimals - 2].SetValue(true);
}

void ZprintOutForm::CaseButtonsFromChoice() { (PrintAllCases == 1 ? Option3 : Option4).SetValue(true); }

// Clears only the buttons. PrintAllCases keeps its value, so CaseButtonsFromChoice can bring the
// same choice back when a chapter is turned on again.
void ZprintOutForm::UntickCases() {
  if (multiCasePonds_ <= 0) return;
  Option3.SetValue(false);
  Option4.SetValue(false);
}

// The flags change one at a time, so a handler running midway still sees later chapters as on;
// only after the tenth do all read 2.
void ZprintOutForm::AllChaptersOff() {
  for (int i = 1; i <= 10; ++i) {
    PrintChapterFlags(i) = 2;
    Option14[i - 1].SetValue(true);
  }
}

// Turns on chapter 1 only. Switching on all ten is left to Option1_MouseUp, because Option13_Click
// also selects Option1 and choosing one chapter must not bring in the rest.
void ZprintOutForm::Option1_Click() {
  Command20.SetVisible(false);
  Command7.SetVisible(false);
  PrintRequested = 1;
  PrintChapterFlags(1) = 1;
  if (hasCaseResults_ == 0)
    for (int i : {5, 7, 8}) {
      PrintChapterFlags(i) = 2;
      Option13[i - 1].SetValue(false);
      Option14[i - 1].SetValue(false);
    }
}

void ZprintOutForm::Option1_MouseUp() {
  for (int i = 0; i < 10; ++i) Option13[i].SetValue(true);
  (PrintChapterFlags(1) == 1 ? Option13 : Option14)[0].SetFocus();
}

void ZprintOutForm::Option2_Click() {
  Command20.SetVisible(false);
  Command7.SetVisible(false);
  PrintRequested = 2;
  UntickCases();
  AllChaptersOff();
}

// Turning on any chapter also turns printing on as a whole, so the overall choice cannot stay at
// "no" beside a chosen chapter.
void ZprintOutForm::Option13_Click(Integer Index) {
  PrintRequested = 1;
  Option1.SetValue(true);
  PrintChapterFlags(Index + 1) = 1;
  if (PrintAllCases == 0) PrintAllCases = 1;
  if (multiCasePonds_ > 0) CaseButtonsFromChoice();
}

// Moves on to the case choice if some pond has several cases, otherwise to Command21. The
// visibility test is needed because setting the focus to a hidden control is an error in VB forms.
void ZprintOutForm::FocusAfterLastChapter() {
  if (multiCasePonds_ < 1) {
    Command21.SetFocus();
    return;
  }
  vb::OptionButton& cases = PrintAllCases == 1 ? Option3 : Option4;
  if (cases.Visible()) cases.SetFocus();
}

void ZprintOutForm::Option13_MouseUp(Integer Index) {
  if (Index == 9) FocusAfterLastChapter();
}

// Turning off the last remaining chapter turns off the whole printout: if only chapter 3 was on,
// Index 2 leaves all ten flags at 2, PrintRequested becomes 2 and Option2 is selected. A flag
// still at 0 does not count as off.
void ZprintOutForm::Option14_Click(Integer Index) {
  PrintChapterFlags(Index + 1) = 2;
  bool allOff = true;
  for (int i = 1; i <= 10; ++i) allOff = allOff && PrintChapterFlags(i) == 2;
  PrintRequested = allOff ? 2 : 1;
  if (PrintRequested == 1) {
    if (PrintAllCases == 0) PrintAllCases = 1;
    if (multiCasePonds_ > 0) CaseButtonsFromChoice();
  } else {
    Option2.SetValue(true);
    UntickCases();
    AllChaptersOff();
  }
}

// With nothing left to print the case choice has no meaning, so the focus goes straight to
// Command21 from whichever row was pressed.
void ZprintOutForm::Option14_MouseUp(Integer Index) {
  if (PrintRequested == 2) {
    UntickCases();
    Command21.SetFocus();
  } else if (Index == 9) {
    FocusAfterLastChapter();
  }
}

void ZprintOutForm::Command2_Click() {
  if (PrintHvTableWithGraph == 1) {
    PrintHvTableWithGraph = 2;
    Command2.SetCaption("無");
  } else {
    PrintHvTableWithGraph = 1;
    Command2.SetCaption("有");
  }
}

void ZprintOutForm::Command1_Click() {
  // The old value is kept for comparison, so that the options are marked as changed only if the
  // toggle really altered the setting.
  const Integer before = PrintCoverDate;
  print::ToggleCoverDate(Command1);
  if (PrintCoverDate != before) OptionsChanged = 1;
}

// Takes over the pond choice, graph limits and decimals, then either offers printing on the still
// open screen or closes it. Command20 and Command7 become visible only here.
void ZprintOutForm::Command21_Click() {
  DefaultPondChoice(StageBound());
  Com2021();
  LeavingByButton = 0;
  TakeGraphLimits();
  // Six decimals stand unless a button is marked; Option7[1], for example, gives 3.
  PrintLevelDecimals = 6;
  for (int j = 0; j < 5; ++j)
    if (Option7[j].Value()) {
      PrintLevelDecimals = static_cast<Integer>(j + 2);
      break;
    }
  if (PrintRequested == 1) {
    Command20.SetVisible(true);
    Command7.SetVisible(true);
    SkipNextRefresh = 0;
    PrintPart = 5;
  } else {
    Command20.SetVisible(false);
    Command7.SetVisible(false);
    // Nothing will be printed, so the page numbering and colour settings are cleared too.
    PrintPageNumbers = PrintStartNumber = PrintFirstNumberedPage = PrintInColor = 0;
    // The screen closes with nothing to print: a user who meant to print must learn why.
    vb::MsgBox(kNothingToPrintMessage, vb::vbInformation);
    Unload();
  }
}

// The screen stays open after Command21, so the pond choice goes through DefaultPondChoice once
// more before the request is stored and the screen unloads.
void ZprintOutForm::Command20_Click() {
  DefaultPondChoice(StageBound());
  PrintRequest = 1;
  LeavingByButton = 0;
  Unload();
}

}  // namespace ui
