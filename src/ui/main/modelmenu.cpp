// The main window: its controls, load, activation (the hub of the program), panes and exit.
#include "ui/main/modelmenu.h"

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "ui/common/program_end.h"
#include "platform/forms/wendle_lib.h"
#include "engine/pond_calculation.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/file_names.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "ui/main/autodesign_panel.h"
#include "ui/main/modelmenu_internal.h"
#include "model/print_state.h"
#include "model/print_settings.h"
#include "model/report_state.h"
#include "ui/main/print_services.h"

namespace ui {

using namespace vb;
using namespace model;

namespace {

// LayOut and Form_Resize both use this width. The second paper choice ends at 555 + 510 = 1065, so
// 1100 leaves 35 twips inside the frame.
const vb::Single kPaperFrameWidth = 1100;

// Entry k - 1 belongs to the combo of stage k. The tenth stage is the final pond alone and has no
// combo, so nine entries match the loop in LayOut.
const char* const kStageComboTips[] = {"１段目の池数", "２段目の池数", "３段目の池数", "４段目の池数", "５段目の池数",
                                       "６段目の池数", "７段目の池数", "８段目の池数", "９段目の池数"};
const char* const kChapterCaptions[] = {"表紙", "計算条件", "計算結果（ピーク値）", "雨量･降雨強度･流出量",
                                        "水位･放流量･貯留量", "洪水調節計算結果", "ｵﾘﾌｨｽごとの計算放流量",
                                        "結果曲線グラフ"};

}  // namespace

bool PondIsCurrent() { return CurrentStage > 0 && CurrentColumn > 0; }

// The tests run from cheap to specific: the grid is asked only after a pond is chosen and the
// arrays are dimensioned. Callers read pond arrays at the current cell right after this returns
// true, so the order and all three conditions matter.
bool CurrentPondInArrays() {
  return PondIsCurrent() && PondArraysDimensioned == 1 && PondDesignKind.Contains(CurrentStage, CurrentColumn);
}

// The second button, No, is the default, so a hasty Enter does not confirm the question.
Integer AskStop(const String& text) { return MsgBox(text, vbYesNo + vbCritical + vbDefaultButton2, "ﾒｯｾｰｼﾞ"); }

// The panel is attached before anything else because AutoDesign raises error 91 while it has no
// panel. The layout and the handlers can then rely on it.
ModelmenuForm::ModelmenuForm() : Form("Modelmenu") {
  AutoDesign.Attach(AutoPanel);
  LayOut();
  WireHandlers();
}

// Detach clears the reference only if it still points at this window's panel, so a window created
// in the meantime keeps its own.
ModelmenuForm::~ModelmenuForm() { AutoDesign.Detach(AutoPanel); }

// Builds the window in twips at its design size. The places of the preview, the right-hand frames
// and the buttons under the preview are starting values, which Form_Resize computes again from the
// real client area.
void ModelmenuForm::LayOut() {
  // Tall enough that the automatic-calculation menu (its top 1905 twips above the preview's
  // bottom) starts below the network panel and the buttons at the panel's foot.
  SetClientSize(12855, 9705);
  SetFontSize(9);
  // The order of the pictures counts: the toolbar buttons below refer to them by the numbers 1 to
  // 4.
  imlToolbarIcons.Add(StockPicture(StockImage::Note), "New");
  imlToolbarIcons.Add(StockPicture(StockImage::PointUp), "Open");
  imlToolbarIcons.Add(StockPicture(StockImage::PointRight), "Save");
  imlToolbarIcons.Add(StockPicture(StockImage::Note), "Print");
  tbToolBar.SetImageList(&imlToolbarIcons);
  tbToolBar.AddButton("新規作成", "", 1, tbrDefault, "新規作成");
  tbToolBar.AddButton("開く", "", 2, tbrDefault, "開く");
  tbToolBar.AddButton("上書き保存", "", 3, tbrDefault, "全データ上書き保存");
  tbToolBar.AddButton("印刷", "", 4, tbrDefault, "印刷");
  tbToolBar.Move(0, 0, 12855, 420);

  // network panel
  Frame16.SetCaption("池の設定と選択");
  Frame16.Move(0, 430, 3150, 6130);
  Label12.SetCaption("池の段数");
  Label12.SetToolTipText("下流の１池に流入する池の集まりを一段とする(最終池も１段)");
  Label12.Move(80, 330, 780, 255);
  Combo2.SetToolTipText("下流の１池に流入する池の集まりを一段とする(最終池も１段)");
  Combo2.SetStyle(2);
  Combo2.Move(860, 290, 650, 300);
  Label25.SetCaption("計算時間ﾋﾟｯﾁΔt(分)");
  Label25.SetToolTipText("各池や流域の洪水到達時間すべてが割り切れる計算時間ピッチ");
  Label25.Move(1600, 250, 975, 420);
  Text2.SetToolTipText("各池や流域の洪水到達時間すべてが割り切れる計算時間ピッチ");
  Text2.Move(2550, 360, 575, 270);
  Frame14.Move(50, 750, 3070, 4950);
  Command27.SetCaption("池確定");
  Command27.SetToolTipText("池の構成を決定する");
  Command27.Move(120, 5740, 1250, 330);
  Command1.SetCaption("池の選択");
  Command1.SetToolTipText("池の選択のみか池の選択と同時にﾃﾞｰﾀ入力・計算かの選択");
  Command1.Move(1440, 5740, 1650, 330);
  ControlArray<Label>* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
  ControlArray<Line>* lines[] = {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8, &Line9};
  for (int k = 1; k <= 9; ++k) {
    for (int i = 0; i <= 9; ++i) {
      // Array indexes run from 0 while pond positions run from 1. PondLabel and PondLine subtract
      // the one, and the click handlers add it back.
      Line& ln = lines[k - 1]->Load(i, Frame14);
      // Each line runs from under its pond to the fifth column of the next row, where the
      // receiving pond stands. For k = 2, i = 0 it goes from (720, 960) to (1680, 1200): 1680 is
      // 720 + 240 * 4, and 1200 is the top of row 3.
      ln.SetPoints(720 + 240 * i, 480 * k, (k == 5 && i == 9) ? 1800 : 1680, 480 * k + 240);
      Label& l = labels[k - 1]->Load(i, Frame14);
      l.Move(600 + 240 * i, 240 + 480 * (k - 1), 255, 255);
      l.SetCaption(std::to_string(i + 1));
      l.SetAlignment(2);
      l.SetFontName("ＭＳ Ｐゴシック");
      l.SetFontSize(9.75f);
      if (i == 4) l.SetBackColor(k == 1 ? RGB(0, 255, 255) : k == 2 ? RGB(82, 199, 193) : RGB(0, 192, 192));
    }
    // The combo of stage k has index k - 1. Form_Load fills these nine combos by index, so they
    // have to be loaded here first.
    ComboBox& c = Combo1.Load(k - 1, Frame14);
    const int tops[] = {230, 710, 1190, 1670, 2160, 2630, 3110, 3590, 4070};
    c.SetStyle(2);
    c.Move(30, tops[k - 1], 550, 300);
    c.SetToolTipText(kStageComboTips[k - 1]);
  }
  // Of the tenth stage only index 4 is loaded, which is position 5, the column the lines lead to.
  // PondLabel therefore checks Exists before it takes an element of this array.
  Label& final10 = Label10.Load(4, Frame14);
  final10.Move(1250, 4560, 855, 300);
  final10.SetCaption("最終池");
  final10.SetAlignment(2);
  final10.SetBackColor(RGB(0, 192, 192));
  final10.SetFontName("ＭＳ ゴシック");
  final10.SetFontSize(12);
  Label26.SetCaption("太字･ﾗｲﾝ有＝入力済");
  Label26.Move(120, 4515, 2400, 375);
  Label26.SetFontName("ＭＳ Ｐゴシック");
  Label26.SetFontSize(8.25f);
  Label26.SetFontBold(true);

  // legend
  Frame1.SetCaption("凡例");
  Frame1.Move(11040, 4080, 1000, 1815);
  Label14.Move(40, 280, 160, 160);
  Label14.SetBackColor(RGB(0, 192, 192));
  Label14.SetToolTipText("上段池から流入のある池");
  Label19.SetCaption("上池から流入あり池");
  // The texts end inside the frame's border.
  Label19.Move(220, 220, 740, 520);
  Label15.Move(40, 820, 160, 160);
  Label15.SetBackColor(RGB(128, 255, 255));
  Label15.SetToolTipText("上段池から流入のない池");
  Label20.SetCaption("上池から流入ない池");
  Label20.Move(220, 760, 740, 520);
  Label18.Move(40, 1360, 160, 160);
  Label18.SetBackColor(RGB(192, 192, 192));
  Label18.SetToolTipText("未選択の池");
  Label22.SetCaption("印刷有");
  Label22.Move(220, 1300, 740, 480);
  for (Label* l : {&Label19, &Label20, &Label22}) l->SetFontSize(7);

  // result pages
  Frame18.SetCaption("計算結果選択（プレビューと印刷）");
  Frame18.Move(3240, 430, 9015, 645);
  struct PageChoice {
    OptionButton* option;
    const char* caption;
    const char* tip;
    int left, width;
  };
  // The IPA faces run wider than the designed ones: the six choices share the frame's width.
  const PageChoice pages[] = {{&Option23, "流出抑制効 果 図", "流入量及び流出量等の流量のフロー", 60, 1740},
                              {&Option28, "結果数値", "池ごとの洪水調節計算結果", 1800, 1140},
                              {&Option24, "ＨＦＶグラフ", "池の水位－水面積－容量グラフ", 2940, 1500},
                              {&Option25, "洪水調節グ ラ フ", "調節計算グラフ", 4440, 1590},
                              {&Option26, "流入放流グ ラ フ", "流入量・放流量グラフ", 6030, 1590},
                              {&Option27, "計算書全  体", "結果のすべてを表示（印刷用）", 7620, 1380}};
  // The six choices join without gaps: 60 + 1740 = 1800 is the left edge of the second, and so on
  // to 7620 + 1380 = 9000, just inside the frame's 9015. Widening one means moving those to its
  // right.
  for (const PageChoice& p : pages) {
    p.option->SetCaption(p.caption);
    p.option->SetToolTipText(p.tip);
    p.option->SetFontSize(8);
    p.option->Move(p.left, 240, p.width, 375);
  }
  Printer2.Move(3240, 1200, 7815, 7305);
  Frame15.SetCaption("Ａ４用紙");
  Frame15.SetToolTipText("Ａ４用紙に印刷する際の縦置、横置を選択");
  // wide enough for the two choices in the IPA faces (designed 975)
  Frame15.Move(11085, 3120, kPaperFrameWidth, 555);
  Option21.SetCaption("縦");
  Option21.SetToolTipText("Ａ４番用紙の縦置きに設定");
  Option21.Move(40, 240, 510, 255);
  Option22.SetCaption("横");
  Option22.SetToolTipText("Ａ４番用紙の横置きに設定");
  Option22.Move(555, 240, 510, 255);
  Frame17.SetCaption("表示ページ");
  Frame17.Move(11040, 3840, 1725, 2200);
  // Eight lines at a pitch of 240: the last starts at 200 + 240 * 7 = 1880 and ends at 2135,
  // inside the frame height of 2200. The loop bound has to match the number of chapter captions.
  for (int i = 0; i <= 7; ++i) {
    Label& l = Label24.Load(i, Frame17);
    l.Move(40, 200 + 240 * i, 1600, 255);
    l.SetCaption(kChapterCaptions[i]);
  }
  Command5.SetCaption("ﾊｲﾄﾞﾛCase解除");
  Command5.Move(3240, 8400, 1575, 345);
  PrintPage.SetCaption("頁印刷");
  PrintPage.SetToolTipText("表示されている画面を印刷します");
  PrintPage.Move(5040, 8400, 855, 345);
  CopyPage.SetCaption("頁コピｰ");
  CopyPage.SetToolTipText("表示されている画面の画面コピーを行います。他の画面への貼り付けが可");
  CopyPage.Move(6000, 8400, 855, 345);
  Ok.SetCaption("全印刷");
  Ok.SetToolTipText("全頁の印刷を行います。");
  Ok.Move(6960, 8400, 855, 345);
  Command6.SetCaption("ｼﾐｭﾚｰｼｮﾝ");
  Command6.SetToolTipText("池段数は５段､横の池数は５個まで実行可能");
  Command6.Move(4635, 8400, 1200, 345);  // beside the case button, clear of the automatic-design menu
  Progress1.Move(0, 8900, 3150, 240);
  Label27.SetCaption(
      "入力手順　　　　　　　　　　　　"
      "１．池の段数の選択　　　　　　　"
      "２．池の設定－各段ごとに左の▼を　　　クリックし池数を選択するか、横の　　未選択の池番号を番号５を中心に　　選択　　　　　　　　　　　　　　"
      "３．池の確定を押します　　　　　"
      "４．設定した池を一個ずつ選択し　　　　　データを入力していきます");
  Label27.Move(5400, 1920, 3020, 2600);
  Label28.SetCaption("入力手順　　　　　　　　　　　　１．最終池をクリックしてデータを入力　　します");
  Label28.Move(5400, 3960, 3020, 720);
  // a fixed-width face, so that the blank padding of each step starts a new line
  for (Label* l : {&Label27, &Label28}) {
    l->SetFontName("ＭＳ ゴシック");
    l->SetFontSize(9);
    l->SetBackColor(RGB(255, 255, 192));
    l->SetBorderStyle(1);
    l->SetWordWrap(true);
  }
  Label35.Move(0, 0, 100, 100);
}

void ModelmenuForm::WireHandlers() {
  mnuFileNew.Click = [this] { mnuFileNew_Click(); };
  mnuFileOpen.Click = [this] { mnuFileOpen_Click(); };
  mnuFileClose.Click = [this] { mnuFileClose_Click(); };
  mnuFileSave.Click = [this] { mnuFileSave_Click(); };
  mnuFileSaveAs.Click = [this] { mnuFileSaveAs_Click(); };
  mnuFileSaveOnly.Click = [this] { mnuFileSaveOnly_Click(); };
  mnuFileSaveAsOnly.Click = [this] { mnuFileSaveAsOnly_Click(); };
  mnuFileExit.Click = [this] { mnuFileExit_Click(); };
  mnuFilePrint.Click = [this] { mnuFilePrint_Click(); };
  mnuKeisanSet.Click = [this] { mnuKeisanSet_Click(); };
  mnuKeisanTa1Ta2.Click = [this] { mnuKeisanTa1Ta2_Click(); };
  mnuEditCopy.Click = [this] { mnuEditCopy_Click(); };
  mnuAnoKeisan2.Click = [this] { mnuAnoKeisan2_Click(); };
  WireSecondaryCommands(*this);
  tbToolBar.ButtonClick = [this](ToolbarButton& b) { tbToolBar_ButtonClick(b.Key()); };
  Command1.Click = [this] { Command1_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  // A confirmation by the user (mouse or keyboard) is completed after the button's own work; the
  // calls of the activation and of the open command confirm without completing.
  Command27.Click = [this] {
    Command27_Click();
    Command27_MouseUp();
  };
  Combo1.Click = [this](Integer Index) { Combo1_Click(Index); };
  Combo2.Click = [this] { Combo2_Click(); };
  Combo2.KeyPress = [](Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  ControlArray<Label>* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
  // The stage number k is captured by value, because the loop variable is gone when a click
  // arrives.
  for (int k = 1; k <= 9; ++k)
    labels[k - 1]->Click = [this, k](Integer Index) {
      // In design mode 1 a click on a first-stage pond opens the pond menu instead of selecting a
      // cell by stage and position.
      if (k == 1 && DesignMode == 1) {
        OpenPondMenu();
        return;
      }
      LabelClick(static_cast<Single>(k), static_cast<Single>(Index + 1), 1);
    };
  Label10.Click = [this](Integer Index) { LabelClick(10, static_cast<Single>(Index + 1), 1); };
  Label24.Click = [this](Integer Index) { Label24_Click(Index); };
  WirePageChoices(*this);
  Ok.Click = [this] { Ok_Click(); };
  Text2.GotFocus = [this] { Text2_GotFocus(); };
  // Enter is dropped as a typed character, while the key itself still reaches Text2_KeyDown.
  Text2.KeyPress = [](Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  Text2.KeyDown = [this](Integer& KeyCode, Integer) { Text2_KeyDown(KeyCode); };
  Text2.LostFocus = [this] { Text2_LostFocus(); };
  // The panel is looked up at the moment of the click, so the handler holds no pointer to it.
  Command5.Click = [] { AutoDesign->Command5_Click(); };
}

// Returns null for a stage outside 1 to 10, so callers must test the result before using it.
ControlArray<Label>* ModelmenuForm::StageLabels(long stage) {
  ControlArray<Label>* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                                   &Label6, &Label7, &Label8, &Label9, &Label10};
  return stage >= 1 && stage <= 10 ? labels[stage - 1] : nullptr;
}

// There are nine line arrays for ten stages, since nothing leads on from the final pond. Stage 10
// gives null here although StageLabels accepts it.
ControlArray<Line>* ModelmenuForm::StageLines(long stage) {
  ControlArray<Line>* lines[] = {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8, &Line9};
  return stage >= 1 && stage <= 9 ? lines[stage - 1] : nullptr;
}

Label* ModelmenuForm::PondLabel(long stage, long position) {
  ControlArray<Label>* a = StageLabels(stage);
  if (a == nullptr || position < 1 || position > 10 || !a->Exists(static_cast<int>(position - 1))) return nullptr;
  return &(*a)[static_cast<int>(position - 1)];
}

// No Exists test is needed as in PondLabel: LayOut loads all ten lines for each of the nine
// stages.
Line* ModelmenuForm::PondLine(long stage, long position) {
  ControlArray<Line>* a = StageLines(stage);
  if (a == nullptr || position < 1 || position > 10) return nullptr;
  return &(*a)[static_cast<int>(position - 1)];
}

// The preview control carries its own pointer, so setting the screen's alone is not enough. A
// caller that sets the hourglass has to set the default again afterwards, as Ok_Click does.
void ModelmenuForm::PointerAll(Integer pointer) {
  Screen.SetMousePointer(pointer);
  Printer2.SetMousePointer(pointer);
}

// ---- load ----

void ModelmenuForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  // While this is 0, Form_QueryUnload refuses to close the window; the exit command sets it to -1
  // before unloading.
  ExitAllowed = 0;
  PondRemovalMark.ReDim(10, 10);
  for (Control* c : std::initializer_list<Control*>{&Label35, &Command5, &Label27, &Label28}) c->SetVisible(false);
  ISESEN(1);
  // Form_Resize records the window state in the same variable, so a window loaded again comes up
  // as the previous one was left, for example maximized.
  SetWindowState(AnimWindowState);
  const String work = SystemPath(DataFolder, "\\Work");
  try {
    MkDirIfMissing(work);
    // Kill raises an error when no file matches, so the folder is listed first. Any other failure
    // to clear old pictures is swallowed, because it must not keep the window from loading.
    if (!ListFiles(work, "*.bmp", NameCase::IgnoreCase).empty()) Kill(SystemPath(work, "\\*.bmp"), NameCase::IgnoreCase);
  } catch (const RuntimeError&) {
  }
  ScreenLineWidth = 1;
  ThickPenWidth = 0.5f;
  PrintPenWidth = 0.1f;
  SymbolUnitX = 12.7f;
  SymbolUnitY = 14.6f;
  // A centimetre is 567 twips, so one twip is about 0.0176 mm; the preview's 7815 twips make about
  // 137.8 mm. The next factor rests on 72 points to the inch of 25.4 mm.
  MmPerTwip = 10.0f / 567.0f;
  MmPerPoint = 25.4f / 72.0f;
  try {
    MkDirIfMissing(SystemPath(DataFolder, "\\SystemData"));
  } catch (const RuntimeError&) {
  }
  ProjectSaved = 0;
  PrintRequest = 0;
  AutoCalcActive = 1;
  AutoCalcMenuChosen = 0;
  AutoCalcMenuChoice = 0;
  engine::AutoCalcLimitMode = 1;

  OptionSetZero();
  OPTIONLOAD();
  OptionNewSet(0);

  // Zero stands for "not set" in this block: a value still 0 after the three option calls above
  // gets its default, and a nonzero one is kept. The block has to follow those calls, and 0 cannot
  // serve as a real choice for any of these settings.
  if (PrintRequested == 0) PrintRequested = 1;
  if (NetworkEditState == 0) NetworkEditState = 1;
  if (PrintAllCases == 0) PrintAllCases = 1;
  if (StageCount == 0) StageCount = InitialStageCount;
  if (TimeStepMinutes == 0) TimeStepMinutes = kFreshTimeStepMinutes;
  if (PrintPageNumbers == 0) PrintPageNumbers = 1;
  if (PrintStartNumber == 0) PrintStartNumber = 1;
  if (PrintFirstNumberedPage == 0) PrintFirstNumberedPage = 1;
  if (PageNumberStyle == 0) PageNumberStyle = 1;
  if (PageNumberPosition == 0) PageNumberPosition = 1;
  if (PrintInColor == 0) PrintInColor = 1;
  if (PrintDuplex == 0) PrintDuplex = 1;
  if (PrintPreview == 0) PrintPreview = 1;
  if (PrintOrientation == 0) PrintOrientation = 1;
  if (PrintFontScale == 0) PrintFontScale = 0.926f;
  // These copies are taken after the defaults are filled in, so they hold the values in effect and
  // not a zero.
  SavedPrintStartNumber = PrintStartNumber;
  SavedPrintFirstNumberedPage = PrintFirstNumberedPage;
  SavedPageNumberStyle = PageNumberStyle;
  SavedPageNumberPosition = PageNumberPosition;
  OptionsChangedSinceSave = 0;

  Label26.SetCaption("池確定後､入力池をｸﾘｯｸ");
  for (int i = 1; i <= 10; ++i) CircledNumbers(i) = vb::Mid("①②③④⑤⑥⑦⑧⑨⑩", i, 1);
  // Five characters are what the display format needs for a three-digit step, such as "120.0".
  Text2.SetMaxLength(5);
  Command6.SetVisible(false);
  // A stage without a pond count gets one pond. The items are added before the text is set, and
  // both go through the same number format, because a drop-down list accepts only a text that
  // matches one of its items.
  for (int i = 1; i <= 9; ++i) {
    ComboBox& c = Combo1[i - 1];
    c.Clear();
    for (int n = 1; n <= 10; ++n) c.AddItem(PaddedNumber(n, "#0"));
    if (StagePondCount(i) == 0) StagePondCount(i) = 1;
    c.SetText(PaddedNumber(StagePondCount(i), "#0"));
  }
  const char* kinds[] = {"浸透", "貯留", "貯留･浸透", "施設なし"};
  for (int i = 1; i <= 4; ++i) FacilityKindTexts(i) = kinds[i - 1];
  ShowTimeStep(TimeStepMinutes);
  LastShownTimeStep = TimeStepMinutes;
  Settei();
  // A fresh load hides all panes, the network frame included. A reload skips this once, and the
  // flag is cleared right after so that the next load is an ordinary one again.
  if (ReloadingForm == 0) Nashing(3, "false");
  ReloadingForm = 0;
  AutoPanel.Load();
  PrepareAutoPanel();
  Progress1.SetMin(0);
  Progress1.SetMax(100);
  Progress1.SetValue(0);
  Combo2.SetTabIndex(0);
  Text2.SetTabIndex(1);
  Printer2.SetNavBar(3);
  InstallCalcHooks();
}

// The accepted value is stored together with the text, so the field and the value behind it start
// out equal. The text is rounded to one decimal while the stored step keeps its full precision.
void ModelmenuForm::ShowTimeStep(Single step) {
  AcceptedTimeStep = step;
  Text2.SetText(PaddedNumber(step, "##0.0"));
  RightAlign(Text2);
}

// ---- activation ----

void ModelmenuForm::Form_Activate() {
  // The warning is left by a calculation and shown when the window comes back. Clearing it makes
  // it appear once per occurrence.
  if (engine::NegativeIntensityWarning == 1) {
    MsgBox("降雨強度が負の値になります\r\n降雨強度式を見直してください");
    engine::NegativeIntensityWarning = 0;
  }
  TOKUSHU();
  ApplyModeMenus();
  // Zero means that no click mode has been chosen yet. Once it is 1 or 2, later activations leave
  // the user's mode alone.
  if (PondClickMode == 0) {
    if (DesignMode == 1) {
      PondClickMode = 1;
    } else {
      PondClickMode = 2;
      Command1_Click();
    }
  }
  if (SkipNextRefresh == 1 && DesignMode != 1) {
    // A screen was left without changing data: only the page option gets the focus again.
    if (PrintPart == 0) PrintPart = PreviousPrintPart;
    // PrintPart is a 1-based index into this list, which follows the control numbers and not the
    // order on screen: Option28 stands second in the frame but is part 6.
    OptionButton* pages[] = {&Option23, &Option24, &Option25, &Option26, &Option27, &Option28};
    if (PrintPart >= 1 && PrintPart <= 6) pages[PrintPart - 1]->SetFocus();
    SkipNextRefresh = 0;
    return;
  }
  // Only design mode 1 gets here with the flag set, since the branch above has returned for the
  // other modes.
  if (SkipNextRefresh == 1 && (CalcContext == 12 || CalcContext == 14)) {
    SkipNextRefresh = 0;
    return;
  }
  // Once passed, the flag has done its work (a later input chain's return must not be silenced).
  SkipNextRefresh = 0;
  DataEditState = 0;
  // The pond arrays may be read only after CurrentPondInArrays has agreed. The inflow formula is
  // tested afterwards, so its fixed step of 10 minutes wins over the two-tank adjustment, and the
  // field then shows the final value.
  if (CurrentPondInArrays() && PondTankKind(CurrentStage, CurrentColumn) == 2) engine::FixTwoTankTimeStep();
  if (InflowFormula == 1) TimeStepMinutes = 10;
  ShowTimeStep(TimeStepMinutes);
  LastShownTimeStep = TimeStepMinutes;
  // Column 5 is the receiving pond of each row. With a stage bound of 3, rows 1 to 3 are marked
  // present and rows 4 to 10 absent.
  for (int i = 1; i <= 10; ++i) PondPresent(i, 5) = i <= StageBound() ? 1 : 0;

  // CalcContext tells which way the user came back. 14 reloads the pond's own file, 11 refreshes
  // the file caption and may call the calculation off, and 12 goes straight to the recalculation.
  if (CalcContext == 11 || CalcContext == 12 || CalcContext == 14) {
    bool calculate = true;
    if (CalcContext == 14) {
      if (PondIsCurrent() && PondFileNames.Contains(CurrentStage, CurrentColumn)) {
        // The cell's own file, by the spelling it has on disk: the pond's save writes that file.
        String file = FindStoredFile(PondFileNames(CurrentStage, CurrentColumn));
        if (!file.empty() && FileExists(file)) {
          PondFileNames(CurrentStage, CurrentColumn) = file;
          LoadProjectFile(file);
        }
      }
      if (AutoPanelVisible()) AutoDesign->Jmenuno();
      Frame14.SetCaption("池の選択 " + NetworkFileLabel);
      Fbold(CurrentStage, CurrentColumn, 0);
    } else if (CalcContext == 11) {
      if (!LastFileName.empty()) {
        MenuFnameS();
        Frame14.SetCaption("池の選択 " + NetworkFileLabel);
      }
      Fbold(CurrentStage, CurrentColumn, 0);
      // A data error suppresses this one recalculation and is then cleared, so the next return
      // calculates again.
      if (DataErrorState == 1) {
        DataErrorState = 0;
        calculate = false;
      }
    }
    if (calculate) RecalculateChangedInput();
  } else if (OptionsChanged == 1) {
    // The data carry a rain pattern but the matching option is off. The early return skips
    // FinishActivation, so OptionsChanged stays 1 and the test is made again at the next
    // activation, until the setting fits the data.
    if (!RainPatternPlace1.empty() && RecordedRainFactor > 0 && MieRainPatternUse == 0 && RainPatternNumber > 0) {
      MsgBox(
          "三重県の降雨パターン使用のデータですが、[三重県の降雨パターン使用]になっていません\r\n"
          "[メニュー][基準等の設定][特殊基準][降雨強度式の選択]\r\n"
          "[三重県の降雨パターン使用する]に設定して下さい");
      DataErrorState = 2;
      return;
    }
    RecalculateChangedInput();
  }
  FinishActivation();
}

void ModelmenuForm::FinishActivation() {
  CalcContext = 0;
  // The limit is raised while Combo2 is emptied and refilled and goes back to 0 afterwards. A
  // return added between the two assignments would leave it at 1000.
  EnterColumnLimit = 1000;
  // SharedIndexJ is the number of stages offered below. Without the option a StageCount of 4 is
  // cut to 2 here, before the list is filled, so that the text set later is among its items.
  if (AutoHydroOption == 1) {
    SharedIndexJ = 10;
  } else {
    SharedIndexJ = 2;
    if (StageCount > 2) StageCount = 2;
  }
  // Without a current pond a changed option needs no further action and its flag is dropped. With
  // one, the last character of the frame's caption becomes A or M and the new-file command runs.
  if (!PondIsCurrent()) {
    AutoHydroOptionChanged = 0;
  } else if (AutoHydroOptionChanged == 1) {
    SharedWorkText = AutoHydroOption == 1 ? "A" : "M";
    const String caption = Frame16.Caption();
    // The lower bound of 0 covers an empty caption, where the length minus one would be negative;
    // the result is then just the letter.
    Frame16.SetCaption(vb::Left(caption, std::max<long>(0, vb::Len(caption) - 1)) + SharedWorkText);
    mnuFileNew_Click();
    AutoHydroOptionChanged = 0;
  }
  Combo2.Clear();
  if (NetworkEditState != 2) {
    for (Integer n = 1; n <= SharedIndexJ; ++n) Combo2.AddItem(PaddedNumber(n, "#0"));
    Combo2.SetText(PaddedNumber(StageCount, "#0"));
  }
  EnterColumnLimit = 0;
  Bancolor(1, StageCount - 1);
  // State 1 returns to setting up the ponds. State 2 confirms the network again and reselects the
  // pond remembered by the menu, passing 0 where a user's click passes 1.
  if (NetworkEditState == 1) {
    EnterPondSetupMode();
  } else if (NetworkEditState == 2) {
    Command27_Click();
    if (MenuStage != 0 && MenuColumn != 0) LabelClick(static_cast<Single>(MenuStage), static_cast<Single>(MenuColumn), 0);
  }
  if (PrintPart == 0) PrintPart = 1;
  OptionButton* pages[] = {&Option23, &Option24, &Option25, &Option26, &Option27, &Option28};
  if (PrintPart == 1) {
    if (Option23.Visible()) Option23.SetValue(true);
  } else if (PrintPart >= 2 && PrintPart <= 6) {
    pages[PrintPart - 1]->SetFocus();
    pages[PrintPart - 1]->SetValue(true);
  }
  // Printer, orientation and font are settled before any page is drawn, as the drawing calls
  // follow below.
  RestorePrinter();
  if (PrintOrientation == 1)
    Option21.SetValue(true);
  else
    Option22.SetValue(true);
  SettlePrinterFont();
  // A request of 1 draws the full report and prints it at once; 2 shows it, in the large preview
  // if that is set. Without a request the page is redrawn, except that the full report, part 5, is
  // redrawn only after an option change.
  if (PrintRequest == 1) {
    PrintPart = 5;
    Printerprintm(1);
    Ok_Click();
  } else if (PrintRequest == 2) {
    PrintPart = 5;
    Option27_Click();
    if (PrintPreviewMaximized == 1) {
      ShowKPrinter();
      // The preview closes into this activation, which has done its work: its "nothing changed"
      // must not silence the window's next return from the input screens.
      SkipNextRefresh = 0;
    } else {
      Printerprintm(1);
    }
  } else if (PrintPart != 5 || OptionsChanged == 1) {
    Printerprintm(1);
    OptionsChanged = 0;
  }
  PrintRequest = 0;
}

void ModelmenuForm::RestorePrinter() {
  // PrinterDevice serves as the "found" mark: it stays empty if the remembered printer is no
  // longer installed. The name is then cleared and the default printer takes its place, so both
  // variables are equal at the end.
  PrinterDevice.clear();
  const std::vector<String> printers = PrinterNames();
  for (const String& p : printers)
    if (p == PrinterName) {
      PrinterDevice = PrinterName;
      break;
    }
  if (PrinterDevice.empty()) PrinterName.clear();
  if (!PrinterName.empty()) {
    PrinterDevice = PrinterName;
  } else {
    PrinterName = DefaultPrinterName();
    PrinterDevice = PrinterName;
  }
}

// ---- panes, print all, exit ----

void ModelmenuForm::Nashing(Integer Hani, const String& TrFa) {
  // Hani picks the range: 1 switches the network frame alone, 3 switches it together with the
  // result controls, and other values switch the result controls alone. A text other than "true",
  // in any case of letters, hides.
  const bool on = vb::LCase(TrFa) == "true";
  if (Hani == 1) {
    Frame16.SetVisible(on);
    return;
  }
  for (Control* c : std::initializer_list<Control*>{&Frame1, &Frame15, &Frame17, &Frame18}) c->SetVisible(on);
  // Hiding takes the automatic panel and the simulation button along. Showing does not bring them
  // back, so a caller that wants them has to show them itself.
  if (TrFa == "false") {
    ShowAutoPanel(false);
    Command6.SetVisible(false);
  }
  for (Control* c : std::initializer_list<Control*>{&Printer2, &PrintPage, &CopyPage, &Ok}) c->SetVisible(on);
  if (Hani == 3) Frame16.SetVisible(on);
}

void ModelmenuForm::Ok_Click() {
  PointerAll(vbHourglass);
  Printer2.Action(11);
  Printer2.Action(7);
  PointerAll(vbDefault);
}

// The permission must be given before Unload, because Form_QueryUnload tests it during that call.
void ModelmenuForm::mnuFileExit_Click() {
  ExitAllowed = -1;
  Unload();
}

// Refuses a close that did not come through the exit command, such as the one from the title bar.
void ModelmenuForm::Form_QueryUnload(Integer& Cancel, Integer) {
  if (ExitAllowed == 0) Cancel = 1;
}

void ModelmenuForm::Form_Unload(Integer& Cancel) {
  // The printer device goes back to the saved one before the user is asked about saving.
  Printer2.Target().SetDevice(PrintSavedDevice);
  if (AskToSaveBeforeLeaving(static_cast<int>(LeaveKind::Exit)) == kSaveFailed) {
    // the save the user asked for did not happen: the window stays open
    Cancel = 1;
    // The permission is withdrawn as well, so the window again refuses to close until the exit
    // command is given anew.
    ExitAllowed = 0;
    return;
  }
  try {
    // Leftover work files are removed with the same list-then-delete step as in Form_Load. A
    // failure is ignored so that it cannot hold up the end of the program.
    const String system = SystemPath(DataFolder, "\\SystemData");
    if (!ListFiles(system, "*.$$$", NameCase::IgnoreCase).empty()) Kill(SystemPath(system, "\\*.$$$"), NameCase::IgnoreCase);
  } catch (const RuntimeError&) {
  }
  ui::EndProgram();
}

}  // namespace ui

namespace ui {

// The network panel keeps its place; the preview grows with the window and the frames of the
// right margin and the buttons below the preview follow it.
void ModelmenuForm::Form_Resize() {
  // Remembers normal, minimized or maximized for the next Form_Load.
  AnimWindowState = WindowState();
  // Runs one group of moves and swallows its runtime error, so a control that cannot be moved in
  // the present state costs the rest of its own group and the others still follow.
  auto attempt = [](auto&& statement) {
    try {
      statement();
    } catch (const vb::RuntimeError&) {
    }
  };
  const vb::Single W = ScaleWidth(), H = ScaleHeight();
  attempt([&] { Frame18.SetLeft(3240); });
  attempt([&] {
    Printer2.SetLeft(3240);
    Printer2.SetTop(1080);
    // A minimized or very small window would give a negative size, hence the floor of 0. At the
    // design height of 9705 the preview gets 9705 - 1080 - 1200 = 7425. Top is set first because
    // the height is computed from it.
    Printer2.SetHeight(std::max<vb::Single>(0, H - Printer2.Top() - 1200));
    Printer2.SetWidth(std::max<vb::Single>(0, W - Printer2.Left() - 1150));
  });
  // Read after the preview has its new size, since the menu and the buttons hang on this edge. At
  // the design size it is 1080 + 7425 = 8505, which puts the menu at 6600, just below the network
  // panel's end at 6560.
  const vb::Single pBottom = Printer2.Top() + Printer2.Height();
  attempt([&] {
    AutoPanel.Frame2.SetTop(pBottom - 1905);
    if (CurrentPondInArrays()) {
      // State 1 needs the low menu, states 2 to 4 the tall one; in another state the height stays
      // as it was.
      const vb::Integer state = PondAutoCalcState(CurrentStage, CurrentColumn);
      if (state == 1) AutoPanel.Frame2.SetHeight(1215);
      else if (state >= 2 && state <= 4) AutoPanel.Frame2.SetHeight(2120);
    }
  });
  attempt([&] { Frame14.SetTop(750); });
  attempt([&] { Frame15.Move(W - 1130, Printer2.Top() + 1920, kPaperFrameWidth, 555); });
  attempt([&] { Frame1.Move(W - 1140, 4080, 1000, 1815); });
  // TARVO2's pond frame keeps the height its mode gives it
  attempt([&] { Frame16.SetHeight(DesignMode == 1 ? 1600 : 6130); });
  attempt([&] { Frame17.Move(W - 1170, Printer2.Top() + 2640, 1725, 2200); });
  // The row is chained from here: CopyPage, Ok and the progress bar each read the Left of the one
  // before, so they must be moved in this order. Steps of 960 leave 105 twips between buttons 855
  // wide.
  attempt([&] { PrintPage.Move(Printer2.Left() + Printer2.Width() / 3, pBottom + 30, 855, 345); });
  attempt([&] { CopyPage.Move(PrintPage.Left() + 960, pBottom + 30, 855, 345); });
  attempt([&] { Ok.Move(CopyPage.Left() + 960, pBottom + 30, 855, 345); });
  attempt([&] { Command5.Move(Printer2.Left(), pBottom + 30, 1335, 345); });
  // The step of 1395 leaves 60 twips after the 1335 of Command5, whose new place has to be set
  // first.
  attempt([&] { Command6.Move(Command5.Left() + 1395, pBottom + 30, 1200, 345); });
  attempt([&] { Progress1.Move(Ok.Left() + 960, pBottom + 80, 2000, 240); });
}

}  // namespace ui
