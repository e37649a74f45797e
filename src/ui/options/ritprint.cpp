/*
 * Lets the user choose what to print of the probability-rainfall results and which return period's
 * formula to adopt. The handlers write each choice straight into model globals; Form_Load decides
 * what is offered, and Form_Activate fills in defaults and sets the controls from the globals.
 * RainProbPrintResults, 1 for printing and 2 for not, is the master switch, and the item and
 * period choices are kept in step with it. Adopting a period changes only RainProbSelIndex at
 * first; the constants that belong to it are stored when the form unloads.
 */
#include "ui/options/ritprint.h"

#include <cmath>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/kprinter.h"
#include "print/forms/print_settings_panel.h"
#include "calc/probability_rainfall.h"

namespace ui {

using namespace model;
using vb::Integer;

namespace {

// Entry i captions item i + 1, so the order has to match ItemLabel and the 1-based
// RainProbPrintParts.
const char* const kItemCaptions[9] = {
    "１．表紙", "２．年最大雨量の生データ一覧", "３．年最大雨量のｿｰﾄﾃﾞｰﾀ一覧", "４．ﾄｰﾏｽ､ﾍｲｽﾞﾝの超過確率表",
    "５．確率雨量計算結果", "６．超過確率図", "７．降雨強度式の定数等", "８．確率ごとの降雨強度式一覧",
    "９．確率ごとの降雨強度式グラフ"};
// Entry r - 1 captions row r of the 1-based period tables such as RainProbReturnPeriods and
// RainProbPeriodSelected. Row 10 is "1/50", the row Form_Load falls back to.
const char* const kPeriodCaptions[25] = {"1/500", "1/400", "1/300", "1/250", "1/200", "1/150", "1/100",
                                         "1/80",  "1/60",  "1/50",  "1/40",  "1/30",  "1/25",  "1/20",
                                         "1/15",  "1/10",  "1/9",   "1/8",   "1/7",   "1/6",   "1/5",
                                         "1/4",   "1/3",   "1/2",   "1/1"};
constexpr vb::Single kItemTop = 1620, kItemPitch = 330, kRowTop = 840, kRowPitch = 330;

// Rounding of the adopted constants: up from 0.4999 of the last unit.
double RoundUp5001(double v, double scale) { return std::floor(v * scale + 0.5001) / scale; }

// The dimension test comes first, so Contains is asked only of an array that has bounds.
template <typename T, int R, typename... I>
bool Inside(const vb::Array<T, R>& a, I... idx) {
  return a.IsDimensioned() && a.Contains(idx...);
}

}  // namespace

// Copies the fitted constants of the adopted row into the globals of the adopted formula. Every
// check stands before the first write, so a refused call changes nothing, the stale flag included.
// It needs at least two durations and a whole row number from 1 to 25.
void StoreAdoptedProbabilityFormula() {
  if (RainProbDurationCount < 2 || RainProbSelIndex < 1 || RainProbSelIndex > 25) return;
  const int t = static_cast<int>(RainProbSelIndex);
  // The row is kept as a Single. A value such as 10.5 would be cut to row 10, so it is refused
  // instead.
  if (RainProbSelIndex != static_cast<vb::Single>(t)) return;
  const double mv = RainProbChosenMethod(t), ev = RainProbChosenExponent(t);
  // Both values become array subscripts, so a fractional one is refused rather than truncated to a
  // neighbouring fit.
  if (mv != std::floor(mv) || ev != std::floor(ev)) return;
  const int m = static_cast<int>(mv), e = static_cast<int>(ev);
  // A method or candidate that the fits do not hold leaves the adopted formula as it was.
  if (!Inside(RainProbFitA, m, t, e) || !Inside(RainProbFitB, m, t, e) || !Inside(RainProbExponentByPeriod, m, t)) return;
  // Only B has an adjustable scale: 100 keeps two decimals, and a scale of zero or below means
  // 1000, that is three decimals. A is rounded at 1000 in every case.
  const double bScale = FormulaBRoundScale > 0 ? FormulaBRoundScale : 1000;
  calc::RainProbAdoptionStale = false;
  RainProbSelReturnPeriod = RainProbReturnPeriods(t);
  // The rounding adds 0.5001 before cutting off. An A of 1.23449995 becomes 1234.49995 + 0.5001 =
  // 1235.00005 and so 1.235, where plain rounding to three decimals would give 1.234.
  RainProbSelA = static_cast<vb::Single>(RoundUp5001(RainProbFitA(m, t, e), 1000));
  // Kinds 1 to 4 each set both B and the exponent, so nothing of a formula adopted earlier under
  // another kind remains. Kind 1 uses both, kinds 2 and 4 have no exponent and clear it, and kind
  // 3 has no B and sets it to 0.
  switch (RainProbFormulaKind) {
    case 1:
      RainProbSelB = static_cast<vb::Single>(RoundUp5001(RainProbFitB(m, t, e), bScale));
      RainProbSelExponent = RainProbExponentByPeriod(m, t);
      break;
    case 2:
    case 4:
      RainProbSelB = static_cast<vb::Single>(RoundUp5001(RainProbFitB(m, t, e), bScale));
      RainProbSelExponent.clear();
      break;
    case 3:
      RainProbSelB = 0;
      RainProbSelExponent = RainProbExponentByPeriod(m, t);
      break;
    default:
      break;
  }
}

// Takes an item number from 1 to 9 without checking it. The table is built on every call and
// refers to Label2[1], so that element has to be loaded before the first call, whichever item is
// asked for.
vb::Label& RitprintForm::ItemLabel(int item) {
  vb::Label* labels[9] = {&Label42, &Label43, &Label44, &Label45, &Label46, &Label47, &Label48, &Label2[1], &Label7};
  return *labels[item - 1];
}

RitprintForm::RitprintForm() : vb::Form("Ritprint") {
  LayOut();
  Option1.Click = [this] { Option1_Click(); };
  // Switching on all nine items hangs on the mouse and not on Click, because Option13_Click also
  // sets Option1 from code, and choosing a single item must not switch on the other eight.
  Option1.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) {
    for (int i = 0; i < 9; ++i) Option13[i].SetValue(true);
    Option13[0].SetFocus();
  };
  Option2.Click = [this] { Option2_Click(); };
  Option2.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command21.SetFocus(); };
  Option13.Click = [this](Integer Index) { Option13_Click(Index); };
  Option13.MouseUp = [this](Integer Index, Integer, Integer, vb::Single, vb::Single) {
    if (Index == 8) Combo1.SetFocus();
  };
  Option14.Click = [this](Integer Index) { Option14_Click(Index); };
  // When the last remaining item is switched off, Option14_Click has already set
  // RainProbPrintResults to 2, and the focus goes straight to the next button. Otherwise only the
  // bottom row moves it on, to the printer list.
  Option14.MouseUp = [this](Integer Index, Integer, Integer, vb::Single, vb::Single) {
    if (RainProbPrintResults == 2)
      Command21.SetFocus();
    else if (Index == 8)
      Combo1.SetFocus();
  };
  // The index counts from 0 and the period table from 1, so box 0 belongs to period 1.
  Check1.Click = [this](Integer Index) { RainProbPeriodSelected(Index + 1) = Check1[Index].Value() == 1 ? 1.0f : 0.0f; };
  Check1.MouseUp = [this](Integer Index, Integer, Integer, vb::Single, vb::Single) {
    if (Index < 24) Check1[Index + 1].SetFocus();
  };
  Check2.Click = [this](Integer Index) { Check2_Click(Index); };
  Command2.Click = [this] {
    for (int r = 1; r <= 25; ++r) RainProbPeriodSelected(r) = 1;
    ShowPeriodSelections();
  };
  Command5.Click = [this] {
    for (int r = 1; r <= 25; ++r) RainProbPeriodSelected(r) = 0;
    ShowPeriodSelections();
  };
  Command1.Click = [this] { print::ToggleCoverDate(Command1); };
  // 1 shows the formula and 2 leaves it out. The caption names the state now in force, not what
  // the next click will do.
  Command4.Click = [this] {
    if (RainProbShowFormula == 2) {
      RainProbShowFormula = 1;
      Command4.SetCaption("雨量公式表示有");
    } else {
      RainProbShowFormula = 2;
      Command4.SetCaption("雨量公式表示無");
    }
  };
  // Without a selection ListIndex is -1, and the stored printer name stays.
  Combo1.Click = [this] {
    if (Combo1.ListIndex() >= 0) PrinterName = Combo1.List(Combo1.ListIndex());
  };
  Combo2.Click = [this] {
    // Turns the 0-based list index into the 1-based font position: the first entry, 0, becomes 1.
    // No selection, -1, becomes 0 and is rejected below, as is anything above the array's upper
    // bound of 5.
    const Integer position = static_cast<Integer>(Combo2.ListIndex() + 1);
    if (position >= 1 && position <= 5) PrinterFontName = PrinterFontNames(position);
  };
  Combo1.KeyPress = [this](Integer& KeyAscii) {
    if (KeyAscii != vb::vbKeyReturn) return;
    // Clearing the code uses up the Enter key, so that here it only moves the focus.
    KeyAscii = 0;
    Combo2.SetFocus();
  };
  Combo2.KeyPress = [this](Integer& KeyAscii) {
    if (KeyAscii != vb::vbKeyReturn) return;
    KeyAscii = 0;
    (PrintPageNumbers == 1 ? Option5 : Option6).SetFocus();
  };
  Option5.Click = [this] { Option5_Click(); };
  Option5.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Text3.SetFocus(); };
  Option6.Click = [this] {
    PrintPageNumbers = 2;
    Frame15.SetVisible(false);
    Frame14.SetVisible(false);
  };
  Option6.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { ChosenColour().SetFocus(); };
  Option7.Click = [] { RainProbGraphColour = 1; };
  Option8.Click = [] { RainProbGraphColour = 2; };
  // The chained assignment gives both options the same handler. The target is looked up when the
  // mouse is released, so it follows the orientation chosen by then.
  Option7.MouseUp = Option8.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { ChosenOrientation().SetFocus(); };
  Option9.Click = [] { PrintOrientation = 1; };
  Option10.Click = [] { PrintOrientation = 2; };
  Option9.MouseUp = Option10.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command21.SetFocus(); };
  print::WirePageNumberBox(Text3, PrintStartNumber, "ﾍﾟｰｼﾞ開始番号は", [this] { Text4.SetFocus(); });
  print::WirePageNumberBox(Text4, PrintFirstNumberedPage, "開始ﾍﾟｰｼﾞは", [this] { ChosenColour().SetFocus(); });
  Command21.Click = [this] { Command21_Click(); };
  Command20.Click = [this] {
    if (CalcContext == 13) SkipResultPreview = 1;
    LeavingByButton = -1;
    Unload();
    ui::ShowScreen("Ritkotae");
  };
}

void RitprintForm::LayOut() {
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(11520, 7620);
  Label3.SetCaption("結果の印刷と採用式");
  Label3.SetFontSize(12);
  Label3.SetFontBold(true);
  Label3.Move(240, 120, 6480, 360);
  Label1.Load(0, *this).SetCaption("１．確率雨量・降雨強度式計算結果の印刷");
  Label1[0].Move(240, 660, 4200, 270);
  Frame1.SetBorderStyle(0);
  Frame1.Move(4440, 600, 2280, 360);
  print::PlaceOptionPair(Option1, Option2, 120, 45);
  Label13.SetCaption("２．プリントアウト項目");
  Label13.Move(240, 1020, 3000, 270);
  Label41.SetCaption("項　目　名");
  Label41.Move(480, 1320, 2880, 255);
  Label51.SetCaption("ﾌﾟﾘﾝﾄの有無");
  Label51.Move(4560, 1320, 1800, 255);
  // Loaded before the rows are laid out, because ItemLabel refers to this element. Element 0 of
  // the same array is loaded later with Frame2 as its parent.
  Label2.Load(1, *this);
  print::LayOutYesNoRows(*this, {9, kItemTop, kItemPitch, 4080, 4440, 2280, 120},
                         [this](int i) -> vb::Label& { return ItemLabel(i); }, kItemCaptions, Frame7, Option13, Option14);
  Command1.SetToolTipText("表紙に日付を表示するかどうか");
  Command1.Move(240, 4680, 2280, 435);
  Command4.SetToolTipText("降雨強度式の上に､偏差最小の確率雨量公式を表示するかどうか");
  Command4.Move(2640, 4680, 2280, 435);

  Frame3.SetBorderStyle(0);
  Frame3.Move(240, 5220, 6600, 2280);
  Frame6.SetCaption("ﾌﾟﾘﾝﾀｰ機種・文字フォント");
  Frame6.Move(0, 0, 6600, 720);
  Combo1.Move(120, 300, 3120, 315);
  Combo2.Move(3360, 300, 3120, 315);
  Frame4.SetBorderStyle(0);
  Frame4.Move(0, 840, 1920, 600);
  Label24.SetCaption(" ページ番号の印刷");
  Label24.Move(0, 0, 1920, 255);
  Option5.SetCaption("有");
  Option5.Move(120, 300, 780, 270);
  Option6.SetCaption("無");
  Option6.Move(960, 300, 780, 270);
  Frame15.SetCaption("開始番号");
  Frame15.SetToolTipText("ﾍﾟｰｼﾞの最初の数値");
  Frame15.Move(2040, 780, 1440, 660);
  Text3.Move(120, 270, 1200, 315);
  Frame14.SetCaption("開始ﾍﾟｰｼﾞ");
  Frame14.SetToolTipText("２ﾍﾟｰｼﾞ目から開始番号のﾍﾟｰｼﾞを振るには２を入力");
  Frame14.Move(3600, 780, 1440, 660);
  Text4.Move(120, 270, 1200, 315);
  Frame5.SetBorderStyle(0);
  Frame5.Move(5160, 840, 1440, 600);
  Label5.SetCaption(" カラー印刷");
  Label5.Move(0, 0, 1440, 255);
  Option7.SetCaption("有");
  Option7.Move(60, 300, 660, 270);
  Option8.SetCaption("無");
  Option8.Move(720, 300, 660, 270);
  Frame8.SetBorderStyle(0);
  Frame8.Move(0, 1560, 4200, 360);
  Label4.SetCaption(" Ａ４用紙の方向");
  Label4.Move(0, 45, 1800, 255);
  Option9.SetCaption("縦");
  Option9.Move(1920, 30, 780, 270);
  Option10.SetCaption("横");
  Option10.Move(2760, 30, 780, 270);

  Frame2.Move(7080, 120, 4320, 5400);
  Label2.Load(0, Frame2).SetCaption("印刷と採用確率年");
  Label2[0].Move(120, 240, 2160, 255);
  Label10.SetCaption("必要な確率欄をチェック");
  Label10.Move(2280, 240, 1980, 255);
  Label6.SetCaption("印刷");
  Label6.Move(780, 540, 540, 255);
  Label8.SetCaption("採用式");
  Label8.SetAlignment(2);
  Label8.SetToolTipText("防災調節容量計算等で使用したい式にチェック");
  Label8.Move(1440, 540, 1320, 255);
  Label11.SetCaption("印刷");
  Label11.Move(3600, 540, 540, 255);
  // Holds the 25 adoption boxes, so Form_Load can hide the whole column by hiding this one frame.
  Frame9.SetBorderStyle(0);
  Frame9.SetToolTipText("防災調節容量計算等で使用したい式にチェック");
  Frame9.Move(1440, kRowTop, 1320, kRowPitch * 13);
  // Rows 1-13 fill the left column and rows 14-25 the right one. Row 15, for example, gets top 840
  // + 330 * (15 - 14) = 1170, level with row 2.
  for (int r = 1; r <= 25; ++r) {
    const bool left = r <= 13;
    const vb::Single top = kRowTop + kRowPitch * (left ? r - 1 : r - 14);
    vb::Label& l = Label9.Load(r - 1, Frame2);
    l.SetCaption(kPeriodCaptions[r - 1]);
    l.Move(left ? 120 : 2880, top + 15, 660, 255);
    Check1.Load(r - 1, Frame2).Move(left ? 900 : 3660, top, 300, 270);
    // These boxes are placed relative to Frame9, which itself starts at kRowTop. Subtracting it
    // keeps them level with the Check1 boxes: row 15 gets 1170 - 840 = 330.
    Check2.Load(r - 1, Frame9).Move(left ? 180 : 900, top - kRowTop, 300, 270);
  }
  Command2.SetCaption("全選択");
  Command2.SetToolTipText("全確率にチェックする。");
  Command2.Move(7080, 5640, 1440, 435);
  Command5.SetCaption("全ｸﾘｱ");
  Command5.SetToolTipText("全確率のチェックマークを消す。");
  Command5.Move(8640, 5640, 1440, 435);
  Command20.SetCaption("前画面");
  Command20.SetPicture(vb::StockPicture(vb::StockImage::HandLeft));
  Command20.SetStyle(1);
  Command20.Move(7080, 6660, 1800, 735);
  Command21.SetToolTipText("プレビューで確認してから印刷します");
  Command21.SetStyle(1);
  Command21.Move(9120, 6660, 2280, 735);
  for (vb::ComboBox* c : {&Combo1, &Combo2}) c->SetStyle(vb::vbComboDropdownList);
}

// Any value other than 1 counts as the second option; the same holds for the orientation below.
vb::OptionButton& RitprintForm::ChosenColour() { return RainProbGraphColour == 1 ? Option7 : Option8; }
vb::OptionButton& RitprintForm::ChosenOrientation() { return PrintOrientation == 1 ? Option9 : Option10; }

void RitprintForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaption(RainProbCaption);
  // A row outside the table (a damaged project) is the row "1/50", like an unset one.
  if (RainProbSelIndex < 1 || RainProbSelIndex > 25 || RainProbSelIndex != std::floor(RainProbSelIndex))
    RainProbSelIndex = 10;
  // Only a period with a fitted formula can be adopted; none at all leaves the column out.
  bool adoptable = false;
  for (int r = 1; r <= 25; ++r) {
    const bool fitted = RainProbChosenMethod(r) >= 1;
    Check2[r - 1].SetEnabled(fitted);
    adoptable = adoptable || fitted;
  }
  const int sel = static_cast<int>(RainProbSelIndex);
  // Check2_Click ignores this mark, since the row already equals RainProbSelIndex. A row without a
  // fitted formula stays unmarked although it remains the selected one.
  if (RainProbChosenMethod(sel) >= 1) Check2[sel - 1].SetValue(1);
  // The same limit of two durations as in StoreAdoptedProbabilityFormula: below it the adoption
  // column and the formula items 7 to 9 are not offered.
  const bool formulas = RainProbDurationCount >= 2;
  Label8.SetVisible(formulas && adoptable);
  Frame9.SetVisible(formulas && adoptable);
  for (int i = 7; i <= 9; ++i) {
    ItemLabel(i).SetVisible(formulas);
    Frame7[i - 1].SetVisible(formulas);
  }
  Integer tab = 0;
  // The tab order is collected in a list because the control arrays are added in loops. The yes
  // and no options of an item go in as a pair, so Tab walks the items row by row.
  std::vector<vb::Control*> order = {&Option1, &Option2, &Command2, &Command5};
  for (int r = 0; r < 25; ++r) order.push_back(&Check1[r]);
  for (int i = 0; i < 9; ++i) {
    order.push_back(&Option13[i]);
    order.push_back(&Option14[i]);
  }
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Command1, &Combo1, &Combo2, &Option5, &Option6, &Text3, &Text4,
                                                           &Option7, &Option8, &Option9, &Option10, &Command21,
                                                           &Command20, &Command4})
    order.push_back(c);
  for (vb::Control* c : order) c->SetTabIndex(tab++);
}

void RitprintForm::Form_Activate() {
  vb::CenterForm(*this);
  if (RainProbPrintResults == 0) RainProbPrintResults = 1;
  if (RainProbShowFormula == 0) RainProbShowFormula = 1;
  if (RainProbPrintResults == 1) {
    Option1.SetValue(true);
    ShowPanel(true);
  } else {
    Option2.SetValue(true);
    ShowPanel(false);
  }
  ArowChange();
  for (int r = 1; r <= 25; ++r)
    if (RainProbPeriodSelected(r) == 0) RainProbPeriodSelected(r) = 1;
  ShowPeriodSelections();
  for (int i = 1; i <= 9; ++i) {
    // 0 is an item not chosen yet and becomes 1, to be printed; 2 is an item switched off and is
    // kept.
    if (RainProbPrintParts(i) == 0) RainProbPrintParts(i) = 1;
    (RainProbPrintParts(i) == 1 ? Option13 : Option14)[i - 1].SetValue(true);
  }
  for (Integer* v : {&PrintPageNumbers, &PrintStartNumber, &PrintFirstNumberedPage, &RainProbGraphColour, &PrintPreview,
                     &PrintOrientation})
    if (*v == 0) *v = 1;
  Text3.SetMaxLength(5);
  Text4.SetMaxLength(5);
  ReadPrintSettingsFile();
  // Has to follow the read, since the settings file carries the cover date too.
  if (PrintCoverDate == 0) PrintCoverDate = 1;
  print::ShowCoverDateCaption(Command1);
  Command4.SetCaption(RainProbShowFormula == 1 ? "雨量公式表示有" : "雨量公式表示無");

  // An empty stored name stands for the system's default printer.
  const vb::String wanted = PrinterName.empty() ? vb::DefaultPrinterName() : PrinterName;
  Combo1.Clear();
  for (const vb::String& p : vb::PrinterNames()) {
    Combo1.AddItem(p);
    // The first match is kept if a name occurs twice. A stored printer that is no longer in the
    // list leaves the box without a selection from this loop.
    if (p == wanted && Combo1.ListIndex() < 0) Combo1.SetListIndex(Combo1.ListCount() - 1);
  }
  PrinterFontNames(1) = kGothicFont;
  PrinterFontNames(2) = kMinchoFont;
  Combo2.Clear();
  Combo2.AddItem(PrinterFontNames(1));
  Combo2.AddItem(PrinterFontNames(2));
  // Only the two listed fonts are recognised. Any other stored name gives 0 and is replaced by the
  // gothic font below.
  PrinterFontIndex = PrinterFontName == kGothicFont ? 1 : PrinterFontName == kMinchoFont ? 2 : 0;
  if (PrinterFontIndex == 0) {
    PrinterFontName = kGothicFont;
    Combo2.SetListIndex(0);
  } else {
    Combo2.SetListIndex(PrinterFontIndex - 1);
  }

  (PrintPageNumbers == 1 ? Option5 : Option6).SetValue(true);
  if (PrintPageNumbers == 1) Option5_Click();  // the fields show the values also when already chosen
  ChosenOrientation().SetValue(true);
  ChosenColour().SetValue(true);
  (RainProbPrintResults == 1 ? Option1 : Option2).SetFocus();
}

// Both steps work from the globals that the handlers have kept current and read no control. Cancel
// is left alone, so this handler does not stop the closing.
void RitprintForm::Form_Unload(Integer&) {
  WritePrintSettingsFile();
  StoreAdoptedProbabilityFormula();
}

void RitprintForm::ShowPanel(bool shown) { Frame3.SetVisible(shown); }

void RitprintForm::ShowPeriodSelections() {
  // Only an exact 1 shows as ticked.
  for (int r = 1; r <= 25; ++r) Check1[r - 1].SetValue(RainProbPeriodSelected(r) == 1 ? 1 : 0);
}

// Brings the next button into line with RainProbPrintResults, so it has to be called after every
// change of that switch.
void RitprintForm::ArowChange() { print::ShowNextButtonFor(Command21, RainProbPrintResults == 1); }

// Item 1 is switched on along with printing, so the stored item choices cannot all be off while
// results are to be printed.
void RitprintForm::Option1_Click() {
  RainProbPrintResults = 1;
  RainProbPrintParts(1) = 1;
  // Option2_Click clears all 25 periods. Without refilling them, a return to printing would leave
  // no period, and Command21_Click would switch printing off again.
  for (int r = 1; r <= 25; ++r)
    if (RainProbPeriodSelected(r) == 0) RainProbPeriodSelected(r) = 1;
  ShowPeriodSelections();
  ShowPanel(true);
  (PrintPageNumbers == 1 ? Option5 : Option6).SetValue(true);
  ArowChange();
}

void RitprintForm::Option2_Click() {
  RainProbPrintResults = 2;
  for (int r = 1; r <= 25; ++r) RainProbPeriodSelected(r) = 0;
  ShowPeriodSelections();
  // Option14_Click sets the master switch back to 1 as long as some item is still on. Once all
  // nine are stored as 2 it settles at 2, which is why the panel and the next button are updated
  // only after the loop.
  for (int i = 1; i <= 9; ++i) {
    RainProbPrintParts(i) = 2;
    Option14[i - 1].SetValue(true);
  }
  ShowPanel(false);
  Option6.SetValue(true);
  // Stored directly as well, so the value holds even if Option6 was already chosen and setting it
  // raises no click.
  PrintPageNumbers = 2;
  ArowChange();
}

// Choosing one item to print is enough to turn printing as a whole back on.
void RitprintForm::Option13_Click(Integer Index) {
  RainProbPrintResults = 1;
  Option1.SetValue(true);
  RainProbPrintParts(Index + 1) = 1;
  ShowPanel(true);
  ArowChange();
}

void RitprintForm::Option14_Click(Integer Index) {
  RainProbPrintParts(Index + 1) = 2;
  // Printing as a whole goes off only with the last item: with items 1 to 8 off, switching off
  // item 9 sets RainProbPrintResults to 2, while with one item still on it stays 1.
  bool allOff = true;
  for (int i = 1; i <= 9; ++i) allOff = allOff && RainProbPrintParts(i) == 2;
  if (allOff) {
    RainProbPrintResults = 2;
    for (int i = 0; i < 9; ++i) Option14[i].SetValue(true);
    ShowPanel(false);
  } else {
    RainProbPrintResults = 1;
    ShowPanel(true);
  }
  ArowChange();
}

// Makes the check boxes act as a single choice: ticking one adopts its row and clears the box of
// the row adopted before.
void RitprintForm::Check2_Click(Integer Index) {
  const int r = Index + 1;
  // The adopted row's own box only loses its mark; a box being cleared adopts nothing.
  if (static_cast<vb::Single>(r) == RainProbSelIndex || Check2[Index].Value() == 0) return;
  const int old = static_cast<int>(RainProbSelIndex);
  // The new row is stored before the old box is cleared. Going from row 10 to row 16, the index is
  // already 16 when box 9 loses its mark, and a click raised by that ends at the test for value 0
  // above.
  RainProbSelIndex = static_cast<vb::Single>(r);
  if (old >= 1 && old <= 25) Check2[old - 1].SetValue(0);
}

// Called by the option's click and directly by Form_Activate, so the two number boxes are filled
// even when the option was already set.
void RitprintForm::Option5_Click() {
  PrintPageNumbers = 1;
  Frame15.SetVisible(true);
  Frame14.SetVisible(true);
  print::ShowFieldValue(Text3, PrintStartNumber, "###0");
  print::ShowFieldValue(Text4, PrintFirstNumberedPage, "###0");
}

void RitprintForm::Command21_Click() {
  RainProbSelectedPeriodCount = 0;
  for (int r = 1; r <= 25; ++r)
    if (RainProbPeriodSelected(r) == 1) ++RainProbSelectedPeriodCount;
  // With no period ticked there is nothing to print, so the whole choice is turned into "no
  // printing", whatever the items say. The branch below then brings items and controls into line.
  if (RainProbSelectedPeriodCount == 0) RainProbPrintResults = 2;
  ArowChange();
  if (RainProbPrintResults == 2) {
    Option2.SetValue(true);
    ShowPanel(false);
    for (int i = 1; i <= 9; ++i) {
      RainProbPrintParts(i) = 2;
      Option14[i - 1].SetValue(true);
    }
  } else {
    Option1.SetValue(true);
    ShowPanel(true);
  }
  if (RainProbGraphColour == 1)
    SetProbabilityChartColourStyles();
  else
    SetProbabilityChartMonochromeStyles();
  if (CalcContext == 13) SkipResultPreview = 1;
  PrintSectionNumber = 0;
  LeavingByButton = 0;
  // Taken before Unload, so the decision to open the preview does not depend on anything that
  // closing the form may change.
  const bool printing = RainProbPrintResults == 1;
  // Unloading comes before the preview because Form_Unload writes the print settings and stores
  // the adopted formula. The preview is modal, so the save screen waits until it is closed.
  Unload();
  if (printing) print::KPrinter->Show(vb::vbModal);
  ui::ShowScreen("fileout");
}

}  // namespace ui
