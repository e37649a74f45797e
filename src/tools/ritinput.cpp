/*
 * Runs the entry screen for yearly maximum rainfall: grid fa lists the durations, grid fb shows a
 * date and a rainfall per year for the duration on view, and options choose the method, points,
 * adjustment and formula. The entries live in the shared model, and the date helpers find their
 * cell through RainProbCurrentDuration and GridCurrentRow, so both must be set before a call. The
 * constructor lays out and wires the controls, and Form_Activate brings the model into range
 * before it fills the grids. Typed and pasted numbers are checked, stored in the model, and shown
 * again from it, while a changed value marks earlier results stale. Going forward stores open
 * edits and runs the calculation, and the next screen opens only if its check succeeds.
 */
#include "tools/ritinput.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/grid_clipboard_text.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "print/forms/formula_drawings.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "print/report_chapters.h"
#include "calc/probability_rain_dates.h"
#include "calc/probability_rainfall.h"
#include "calc/rrl_storage.h"
#include "ui/common/show_screen.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace vb;
using model::FormatNumberPadded;
using print::RightAlignTextBox;
using calc::MarkProbabilityRainStale;
using calc::NextYearRainDate;
using calc::NormaliseRainDate;
using calc::ProbRainCheck;
using calc::ProbRainCheckMessage;
using calc::RunProbabilityRainfall;
using calc::WithCrLfLineEnds;

namespace {

constexpr const char* kGothic = "ＭＳ ゴシック";
// The limits are written into these texts, while the rules compare with kRainProbDurations and
// kRainProbYears. If a constant changes, its message has to change with it.
constexpr const char* kCountMessage = "継続時間数は\r\n少なくとも1以上の数値を入力のこと";
constexpr const char* kCountLimitMessage = "継続時間数は\r\n30以下の数値を入力のこと";
constexpr const char* kYearMessage = "雨量データ数は\r\n少なくとも１０個以上とすること";
constexpr const char* kYearLimitMessage = "雨量データ数は\r\n200個以下とすること";
constexpr const char* kTopMessage = "上位点数は\r\n0より大きい数値を入力のこと";
constexpr const char* kTopLimitMessage = "上位点数は\r\n継続年数以下の数値を入力のこと";
constexpr const char* kDurationLimitMessage = "継続時間は\r\n0～32767の整数を入力のこと";
constexpr const char* kDateMessage = "年月日を正確に入力して下さい";
constexpr const char* kRainCellMask = "######0.00";
// The gap between the brackets is where Text3 sits, on top of the option button: Option5 spans 800
// to 2980 and the box 1920 to 2760.
constexpr const char* kTopCaption = "上位数点(           )";

// Dates are shown right-aligned in ten places; a longer text whole.
String DateCell(const String& date) { return date.size() >= 10 ? date : String(10 - date.size(), ' ') + date; }

// The mask fixes two decimals, the same mask that RainRefusal tests against, so what is accepted
// is also what the cell can show.
String RainCell(Single v) { return FormatNumberPadded(v, kRainCellMask); }

// What the rainfall cells and the duration cells take: a rainfall a Single holds and its cell
// shows, a duration of a 16-bit whole number from 0; else the refusal.
String RainRefusal(const String& text, double& v) {
  // An empty return means the text was accepted and v holds the number; otherwise the return is
  // the message to show.
  print::NumberRoom room;
  room.mask = kRainCellMask;
  room.holds = print::NumberRoom::Holds::Single;
  room.negative = false;
  room.quantity = "雨量は";
  return print::NumberRefusal(text, room, v);
}
// Gives a plain yes or no, because the callers show kDurationLimitMessage themselves. On yes, v
// holds the duration.
bool TakeDuration(const String& text, double& v) {
  print::NumberRoom room;
  room.mask = "#####0";
  room.holds = print::NumberRoom::Holds::Integer;
  room.negative = false;
  return print::NumberRefusal(text, room, v).empty();
}

// Count, Years and Current clamp the shared values to the array sizes, so loops and indices built
// on them stay inside the arrays even before Form_Activate has corrected the model.
long Count() { return std::clamp<long>(model::RainProbDurationCount, 0, model::kRainProbDurations); }
long Years() { return std::clamp<long>(model::RainProbYearCount, 0, model::kRainProbYears); }
// The lower bound is 1 because the arrays are indexed from 1. The upper bound is the array size
// and not the count, so the result can still lie beyond Count().
long Current() { return std::clamp<long>(model::RainProbCurrentDuration, 1, model::kRainProbDurations); }

// Any accepted change of the data: the results of the last run no longer belong to it.
void Changed() { MarkProbabilityRainStale(); }

// Several controls are hidden depending on the options, for example Text3 and Frame4, so focus is
// requested for visible controls and otherwise stays where it is.
void Focus(Control& c) {
  if (c.Visible()) c.SetFocus();
}

}  // namespace

// Controls are laid out before they are wired; the handlers act later, on the model values of that
// moment.
RitInputForm::RitInputForm() : Form("RitInput") {
  LayOut();
  WireCounts();
  WireGrids();
  WireOptions();
  Command1.Click = [this] { StepDuration(-1); };
  Command2.Click = [this] { StepDuration(1); };
  // Builds the whole date column from the first date. Each pass reads row k and writes row k + 1,
  // so the year grows by one per row: with 10 years, k runs from 1 to 9 and rows 2 to 10 are
  // filled, replacing dates already there.
  Command3.Click = [this] {
    using namespace model;
    const long j = Current();
    // Without a first date there is nothing to count up from, so the column is left untouched.
    if (RainProbDates(j, 1).empty()) {
      MsgBox("最初の年月日を\r\n入力して下さい");
      return;
    }
    for (long k = 1; k <= Years() - 1; ++k) {
      // NMDnext takes its source row from GridCurrentRow, not from a parameter.
      GridCurrentRow = static_cast<Integer>(k);
      NMDnext();
    }
    Changed();
    fbhyoji();
  };
  // Clears the dates of the duration on view; its rainfall and the other durations keep their
  // values.
  Command4.Click = [this] {
    const long j = Current();
    for (long i = 1; i <= Years(); ++i) model::RainProbDates(j, i).clear();
    Changed();
    fbhyoji();
  };
  // Normalises the dates of all durations, not just the one on view. NMDseiri finds its cell
  // through the shared position, so the loops move that position over the data.
  Command5.Click = [this] {
    using namespace model;
    // The loops overwrite both values; without restoring them afterwards the screen would jump to
    // the last duration.
    const Integer keepDuration = RainProbCurrentDuration, keepRow = GridCurrentRow;
    for (long j = 1; j <= Count(); ++j) {
      RainProbCurrentDuration = static_cast<Integer>(j);
      for (long i = 1; i <= Years(); ++i) {
        GridCurrentRow = static_cast<Integer>(i);
        // Mode 2 keeps NMDseiri silent: a date that cannot be read stays as it is and the pass
        // goes on.
        NMDseiri(2);
      }
    }
    RainProbCurrentDuration = keepDuration;
    GridCurrentRow = keepRow;
    Changed();
    HyojiFb();
  };
  Command5.MouseUp = [this](Integer, Integer, Single, Single) { Focus(Command21); };
  Command21.Click = [this] { Command21_Click(); };
  Command20.Click = [this] { Command20_Click(); };
}

void RitInputForm::LayOut() {
  SetBorderStyle(vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(12120, 9300);
  SetFontName(kGothic);
  SetFontSize(9);

  Label1.Load(1, *this);
  Label1[1].SetCaption("年最大時間降雨データの入力");
  Label1[1].SetFontSize(14);
  Label1[1].SetFontBold(true);
  Label1[1].Move(240, 120, 5400, 375);

  Frame1.SetCaption("記録継続時間入力");
  Frame1.Move(120, 600, 2400, 1080);
  Label4.SetCaption("継続時間数＝");
  Label4.SetToolTipText("１０分、２０分、３０分等の気象台に記録のある継続時間の種類数を入力");
  Label4.Move(120, 330, 1260, 255);
  Text1.Move(1440, 300, 720, 285);
  // Label2 and Label3 are control arrays whose elements have to be loaded, each with its
  // container, before they are used. The indices are loaded out of order, 1 here and 0 and 2
  // further down.
  Label2.Load(1, Frame1);
  Label2[1].SetCaption("単位");
  Label2[1].Move(120, 700, 540, 255);
  Option1.SetCaption("分");
  Option1.Move(720, 680, 660, 285);
  Option2.SetCaption("時間");
  Option2.Move(1440, 680, 840, 285);
  // This size is provisional; FitGridHeights sets width and height from the number of rows. The
  // same holds for fb.
  fa.Move(120, 1800, 2055, 1200);
  fa.SetFontName(kGothic);

  Frame3.SetCaption("");
  Frame3.Move(120, 6000, 2400, 735);
  Label7.SetCaption("継続時間");
  Label7.SetToolTipText("左右の方向矢印をクリックすると次(右矢印)又は前(左矢印)のデータへ");
  Label7.Move(120, 120, 900, 255);
  Label8.Move(1080, 120, 1200, 255);
  Label8.SetFontBold(true);
  Command1.SetCaption("◀");
  Command1.Move(120, 390, 540, 285);
  Command2.SetCaption("▶");
  Command2.Move(720, 390, 540, 285);

  Frame2.SetCaption("年最大時間降雨データ入力");
  Frame2.Move(2700, 600, 4320, 1260);
  Label9.SetCaption("継続年数＝");
  Label9.SetToolTipText("この継続年数は、すべての継続時間において同じとします。");
  Label9.Move(120, 330, 1080, 255);
  Text2.Move(1200, 300, 720, 285);
  Label3.Load(0, Frame2);
  Label3[0].SetCaption("年号");
  Label3[0].Move(2100, 330, 480, 255);
  Option3.SetCaption("和暦");
  Option3.Move(2640, 300, 780, 285);
  Option4.SetCaption("西暦");
  Option4.Move(3420, 300, 780, 285);
  Label5.SetCaption("例 S1.5.5                H:平成 S:昭和       T:大正 M:明治  ○年月日間は（．）");
  Label6.SetCaption("例 1910.5.5        ○年月日間は（．）");
  // Both hints occupy the same place. The calendar handler shows one and hides the other.
  for (Label* l : {&Label5, &Label6}) {
    l->Move(120, 660, 4080, 540);
    l->SetWordWrap(true);
    l->SetFontSize(8);
  }
  fb.Move(2700, 1980, 3735, 1200);
  fb.SetFontName(kGothic);
  // These two boxes are the floating cell editors, Text for fa and Text5 for fb, so they start
  // hidden.
  for (TextBox* t : {&Text, &Text5}) {
    t->SetVisible(false);
    t->SetFontName(kGothic);
  }

  Command3.SetCaption("年月日　自動作成");
  Command3.SetToolTipText("最初の年月日を表に入力してこのボタンを押してください");
  Command4.SetCaption("年月日全削除");
  Command4.SetToolTipText("年月日の欄のみすべてを空白にします");
  Command5.SetCaption("年月日整理");
  Command5.SetToolTipText("年月日を同じ文字数に整理します");
  Command3.Move(2700, 5460, 1560, 375);
  Command4.Move(4320, 5460, 1320, 375);
  Command5.Move(5700, 5460, 1320, 375);
  Label12.SetCaption("最初の年月日を元に年だけを+1し月日は最初と同じものが無条件で入力されますので要注意");
  Label12.SetWordWrap(true);
  Label12.SetFontSize(8);
  Label12.Move(2700, 5940, 4260, 450);
  Label11.Move(7200, 600, 4800, 2100);
  Label11.SetFontSize(9);
  Label11.SetWordWrap(true);

  Label2.Load(0, *this);
  Label2[0].SetCaption("確率雨量計算式の選択");
  Label2[0].SetToolTipText(
      "｢５公式計算･偏差最小選択｣：全解法による確率雨量を計算し、その中で偏差最小の強度式を計算。その他は､選択した解法で計算し､偏差最小の強度式を計算。");
  Label2[0].Move(120, 6900, 2880, 255);
  Combo1.SetStyle(2);
  Combo1.Move(120, 7200, 2880, 300);
  Frame4.SetCaption("");
  Frame4.Move(120, 7620, 3000, 855);
  Label10.Move(120, 150, 2640, 255);
  Label10.SetToolTipText(
      "ﾄｰﾏｽ法の場合､ﾄｰﾏｽﾌﾟﾛｯﾄの下位の確率雨量に引っぱられないよう上位数点で計算したい場合に使用する。");
  Option6.SetCaption("全点");
  Option6.Move(100, 450, 700, 285);
  Option5.SetCaption("上位数点");
  Option5.Move(800, 450, 2180, 285);
  Text3.Move(1920, 450, 840, 285);

  Label2.Load(2, *this);
  Label2[2].SetCaption("毎年最大値法の措置");
  Label2[2].SetToolTipText("資料不足による確率年値の減少を補完するために行う。");
  Label2[2].Move(3240, 6900, 2100, 255);
  Frame6.SetCaption("");
  Frame6.Move(3240, 7200, 2100, 855);
  Label13.SetCaption("確率年の１年増");
  Label13.Move(120, 150, 1860, 255);
  Option11.SetCaption("あり");
  Option11.Move(120, 450, 840, 285);
  Option12.SetCaption("なし");
  Option12.Move(1020, 450, 840, 285);

  Label37.SetCaption(String(42, ' ') + "降雨強度式の選択");
  Label37.SetToolTipText("確率雨量を最小二乗法により近似させる強度式の選択");
  Label37.Move(5460, 6900, 5400, 255);
  Picture1.Move(5460, 7200, 5400, 1200);
  Picture1.SetBackColor(vbWindowBackground);
  Option7.SetCaption("君島式");
  Option8.SetCaption("久野・石黒式");
  Option9.SetCaption("Sherman式");
  Option10.SetCaption("Talbot式");
  // Order matters: position 1 to 4 in this list is the value of RainProbFormulaKind, and
  // WireOptions, EnableFormulaOptions and DrawFormulas follow the same order.
  const Single formulaLeft[4] = {120, 1260, 2700, 4080};
  int i = 0;
  for (OptionButton* o : {&Option7, &Option8, &Option9, &Option10}) {
    o->Move(formulaLeft[i++], 60, 1320, 285);
    o->SetBackColor(vbWindowBackground);
  }

  Command20.SetCaption("前画面");
  Command20.Move(10080, 8520, 855, 615);
  Command21.SetCaption("次画面");
  Command21.Move(11040, 8520, 855, 615);
  ui::ShowHandArrows(Command20, Command21);
  ui::LoadGridEditMenu(mnuEdit, mniED, EditMenuChoice);
}

void RitInputForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(model::RainProbCaption);
  Text1.SetMaxLength(4);
  Text2.SetMaxLength(5);
  Text3.SetMaxLength(4);
  model::FillRainProbReturnPeriodsAscending();
  Label11.SetCaption(
      "年月日の入力\r\n\r\n○初年度の年月日を入力したあと\r\n　ﾘﾀｰﾝ2回で次年度欄に+1年度･同月日を自動入力\r\n"
      "　又は次年度欄にﾏｳｽ右ｸﾘｯｸで同機能(連続可)\r\n○年月日が入力されている欄に月日のみを入力\r\n"
      "　すると欄の年と入力した月日を表示");
  DateErrorShown = 0;
  // The tab order follows the work on the screen and not the order of creation: counts and grids,
  // then method and points, adjustment, formula, and last the navigation buttons.
  Control* order[] = {&Text1,   &fa,      &Option3,  &Option4, &Text2,   &fb,      &Combo1,
                      &Option6, &Option5, &Text3,    &Option11, &Option12, &Option7, &Option8,
                      &Option9, &Option10, &Option1, &Option2, &Command21, &Command20};
  Integer index = 0;
  for (Control* c : order) c->SetTabIndex(index++);
}

// Corrects the model first and builds the display from it afterwards. The grids, option buttons
// and combo index below rely on the ranges set here.
void RitInputForm::Form_Activate() {
  using namespace model;
  SetHeight(9720);
  vb::CenterForm(*this);
  // Ten is also the smallest count StoreYearCount accepts, so the value shown is one the user
  // could have typed.
  if (RainProbYearCount < 10) RainProbYearCount = 10;
  if (RainProbDurationCount < 1) RainProbDurationCount = 2;
  // Counts beyond the arrays (an old file, a script) are brought to what they hold.
  RainProbYearCount = static_cast<Integer>(Years());
  RainProbDurationCount = static_cast<Integer>(Count());
  if (RainProbDurationUnitKind < 1) RainProbDurationUnitKind = 1;
  if (RainProbCalendar == 0) RainProbCalendar = 1;
  // Has to follow the correction of the count, because the current duration is compared with it:
  // with 3 durations, a stored 5 falls back to 1.
  if (RainProbCurrentDuration < 1 || RainProbCurrentDuration > RainProbDurationCount) RainProbCurrentDuration = 1;
  if (RainProbPointMode < 1 || RainProbPointMode > 2) RainProbPointMode = 1;
  if (RainProbTopPoints < 1) RainProbTopPoints = 10;
  if (RainProbAnnualMaxAdjust == 0) RainProbAnnualMaxAdjust = 2;
  // EnableFormulaOptions uses this value minus one as an array index, so it must lie between 1 and
  // 4 before that call.
  if (RainProbFormulaKind < 1 || RainProbFormulaKind > 4) RainProbFormulaKind = 1;
  if (RainProbMethod < 1 || RainProbMethod > 6) RainProbMethod = 1;
  // New data hold "0" for a date not entered: shown and checked as the empty date it stands for,
  // so that the next year's date is written after Enter.
  for (long j = 1; j <= kRainProbDurations; ++j)
    for (long i = 1; i <= kRainProbYears; ++i)
      if (RainProbDates(j, i) == "0") RainProbDates(j, i).clear();
  // Selecting runs the click even when the option is already on.
  (RainProbDurationUnitKind == 2 ? Option2 : Option1).SetValue(false);
  (RainProbDurationUnitKind == 2 ? Option2 : Option1).SetValue(true);
  (RainProbCalendar == 2 ? Option4 : Option3).SetValue(false);
  (RainProbCalendar == 2 ? Option4 : Option3).SetValue(true);
  // The stored counts are written into the fields after the corrections, so the fields never open
  // with a value the arrays cannot hold.
  print::ShowFieldValue(Text1, RainProbDurationCount, "###0");
  print::ShowFieldValue(Text2, RainProbYearCount, "####0");

  // Clearing also removes the header written by the unit option's click above, so the header is
  // written again below.
  fa.Clear();
  fa.SetCols(2);
  fa.SetFixedCols(1);
  fa.SetFixedRows(1);
  fa.SetColWidth(0, 500);
  fa.SetColWidth(1, 1555);
  fa.SetColAlignment(1, flexAlignCenterCenter);
  fa.SetTextMatrix(0, 0, "  No");
  // RainProbDurationUnit was set by that same click, which is why the option is selected before
  // the grid is built.
  fa.SetTextMatrix(0, 1, "継続時間(" + RainProbDurationUnit + ")");
  RebuildFa();
  fb.Clear();
  fb.SetCols(3);
  fb.SetFixedCols(1);
  fb.SetFixedRows(1);
  fb.SetColWidth(0, 500);
  fb.SetColWidth(1, 1500);
  fb.SetColWidth(2, 1735);
  fb.SetColAlignment(1, flexAlignGeneral);
  fb.SetColAlignment(2, flexAlignGeneral);
  fb.SetTextMatrix(0, 0, "  No");
  fb.SetTextMatrix(0, 1, "年月日");
  fb.SetTextMatrix(0, 2, "雨量(mm)");
  // Fills both grids from the model and must come before the heights are fitted and row 1 is
  // selected.
  fbhyoji();
  FitGridHeights();
  fa.Select(1, 1);
  fb.Select(1, 1);

  FillRainProbMethodNames();
  Label10.SetCaption(RainProbPlotting == 1 ? "ﾄｰﾏｽ法の計算点数" : "ﾍｲｽﾞﾝの計算点数");
  Combo1.Clear();
  for (long i = 1; i <= 6; ++i) Combo1.AddItem(RainProbMethodNames(i));
  // List entries count from 0 and methods from 1, so method 1 is entry 0.
  Combo1.SetListIndex(RainProbMethod - 1);
  ShowTopPanel();
  (RainProbAnnualMaxAdjust == 1 ? Option11 : Option12).SetValue(true);
  // Selects the stored formula kind, and disables the choice when fewer than two durations exist.
  EnableFormulaOptions();
  DrawFormulas();
  // Comes last, so the screen opens on the duration count whatever focus moves the selections
  // above have caused.
  Focus(Text1);
}

// ---- redisplay ----

void RitInputForm::RebuildFa() {
  // One extra row for the header: 3 durations give 4 rows, with the data in rows 1 to 3.
  fa.SetRows(Count() + 1);
  for (long r = 1; r <= Count(); ++r) fa.SetTextMatrix(r, 0, std::to_string(r));
  HyojiFa();
}

// Sets the rows and their numbers only; callers follow with HyojiFb to fill in the dates and
// rainfall.
void RitInputForm::RebuildFb() {
  fb.SetRows(Years() + 1);
  for (long r = 1; r <= Years(); ++r) fb.SetTextMatrix(r, 0, std::to_string(r));
}

void RitInputForm::FitGridHeights() {
  // A grid that scrolls is widened by its scroll bar, so that no column is cut.
  const bool faScrolls = Count() > 15, fbScrolls = Years() > 12;
  fa.SetScrollBars(faScrolls ? flexScrollBarVertical : flexScrollBarNone);
  // The columns of fa add up to 500 + 1555 = 2055; 60 more makes 2115, and the scroll bar adds 240
  // to give 2355.
  fa.SetWidth(faScrolls ? 2355 : 2115);
  // Up to 15 durations the height follows the rows, for example 3 durations give 4 row heights
  // plus 90. Beyond that it is fixed and the grid scrolls.
  fa.SetHeight(faScrolls ? 4090 : fa.RowHeight(0) * (Count() + 1) + 90);
  fb.SetScrollBars(fbScrolls ? flexScrollBarVertical : flexScrollBarNone);
  // Same reckoning for fb: 500 + 1500 + 1735 = 3735, plus 60 is 3795, plus 240 is 4035.
  fb.SetWidth(fbScrolls ? 4035 : 3795);
  fb.SetHeight(fbScrolls ? 3380 : fb.RowHeight(0) * (Years() + 1) + 90);
}

void RitInputForm::HyojiFa() {
  // The second test matters when the count has grown but the grid has not been rebuilt yet; rows
  // that do not exist are skipped.
  for (long r = 1; r <= Count() && r < fa.Rows(); ++r)
    fa.SetTextMatrix(r, 1, FormatNumberPadded(model::RainProbDurations(r), "#####0"));
}

// Refills fb from the model for the duration on view, without touching the number of rows. Text in
// a cell that was not stored in the model is replaced.
void RitInputForm::HyojiFb() {
  const long j = Current();
  for (long r = 1; r <= Years() && r < fb.Rows(); ++r) fb.SetTextMatrix(r, 1, DateCell(model::RainProbDates(j, r)));
  for (long r = 1; r <= Years() && r < fb.Rows(); ++r) fb.SetTextMatrix(r, 2, RainCell(model::RainProbRainfall(j, r)));
}

// The lighter redisplay, for a change of duration alone: all durations share one number of years,
// so no row has to be added or removed.
void RitInputForm::Hyoji() {
  const bool first = model::RainProbCurrentDuration == 1;
  // The year count and the calendar apply to every duration, so they can be edited only while the
  // first one is on view.
  for (Control* c : std::initializer_list<Control*>{&Text2, &Option3, &Option4}) c->SetEnabled(first);
  HyojiFb();
}

// The full redisplay: rebuilds the rows of both grids, then the caption and the values. Rows must
// exist before HyojiFb writes into them.
void RitInputForm::fbhyoji() {
  RebuildFa();
  const bool first = model::RainProbCurrentDuration == 1;
  for (Control* c : std::initializer_list<Control*>{&Text2, &Option3, &Option4}) c->SetEnabled(first);
  RebuildFb();
  ShowCurrentDuration();
  HyojiFb();
}

void RitInputForm::ShowCurrentDuration() {
  Label8.SetCaption(FormatNumberPadded(model::RainProbDurations(Current()), "##0") + model::RainProbDurationUnit);
}

// Moves to the previous or next duration and wraps at the ends.
void RitInputForm::StepDuration(int step) {
  using namespace model;
  // Must run before the current duration changes; otherwise a half-typed date or rainfall would be
  // stored under the new duration.
  StoreOpenEdits();
  const Integer count = RainProbDurationCount;
  if (count < 1) return;
  Integer& cur = RainProbCurrentDuration;
  // With 3 durations, a step back from 1 gives 3 and a step forward from 3 gives 1. A current
  // value outside the range also ends up at one of the two ends.
  if (step < 0)
    cur = cur > 1 && cur <= count ? cur - 1 : count;
  else
    cur = cur > 0 && cur <= count - 1 ? cur + 1 : 1;
  // Keeps the selected row of fa on the duration now shown in fb.
  if (cur < fa.Rows()) fa.SetRow(cur);
  ShowCurrentDuration();
  Hyoji();
  // Each duration's record starts at its first year.
  if (fb.Rows() > 1) {
    fb.Select(1, 1);
    fb.SetTopRow(1);
  }
}

// ---- counts ----

// The count of the field as typed, when it is taken; false (with the message) when it is refused
// and the count stays.
bool RitInputForm::StoreDurationCount(bool enter) {
  using namespace model;
  // EnterNumber is driven by this description: the mask and number type limit the text, rule gives
  // the refusal message or an empty string, stored gives the current value and store writes an
  // accepted one.
  print::NumberEntry e;
  e.room.mask = "###0";
  e.room.holds = print::NumberRoom::Holds::Integer;
  e.stored = [] { return double(RainProbDurationCount); };
  e.store = [this, enter](double v) {
    if (v != RainProbDurationCount) Changed();
    RainProbDurationCount = static_cast<Integer>(v);
    // When the count falls below the duration on view, the view moves to the last remaining one:
    // on duration 5, a new count of 3 makes it 3.
    if (RainProbCurrentDuration > RainProbDurationCount && RainProbDurationCount >= 1) {
      RainProbCurrentDuration = RainProbDurationCount;
      if (!enter) fbhyoji();
    }
  };
  // The upper limit is tested first, then the lower one. A count of 1 is accepted, and 0 gets
  // kCountMessage.
  e.rule = [](double v) {
    return v > kRainProbDurations ? String(kCountLimitMessage) : v < 1 ? String(kCountMessage) : String();
  };
  return print::EnterNumber(Text1, e);
}

bool RitInputForm::StoreYearCount(bool) {
  using namespace model;
  print::NumberEntry e;
  e.room.mask = "####0";
  e.room.holds = print::NumberRoom::Holds::Integer;
  e.stored = [] { return double(RainProbYearCount); };
  e.store = [](double v) {
    if (v != RainProbYearCount) Changed();
    RainProbYearCount = static_cast<Integer>(v);
  };
  // Nine years are refused and ten accepted. Lowering the count does not erase the later years in
  // the model; they merely drop out of the loops over Years().
  e.rule = [](double v) {
    return v > kRainProbYears ? String(kYearLimitMessage) : v <= 9 ? String(kYearMessage) : String();
  };
  return print::EnterNumber(Text2, e);
}

void RitInputForm::WireCounts() {
  using namespace model;
  // Shows the stored count again on entry and selects it, so that typing replaces it.
  Text1.GotFocus = [this] {
    print::ShowFieldValue(Text1, RainProbDurationCount, "###0");
    ui::SelectAllText(Text1);
  };
  // Drops the Enter character from the text box; the key itself is handled in KeyDown.
  Text1.KeyPress = [](Integer& k) {
    if (k == 13) k = 0;
  };
  Text1.KeyDown = [this](Integer& keyCode, Integer) {
    if (keyCode != vbKeyReturn) return;
    // A refused count ends the handler here, so the grids keep their size and focus does not move
    // on.
    if (!StoreDurationCount(true)) return;
    EnableFormulaOptions();
    RebuildFa();
    FitGridHeights();
    ShowCurrentDuration();
    keyCode = 0;
    fa.Select(1, 1);
    Focus(fa);
  };
  // Leaving the field stores the count too, so it is taken without Enter. After a refusal the
  // stored count is written back over the rejected text.
  Text1.LostFocus = [this] {
    StoreDurationCount(false);
    print::ShowFieldValue(Text1, RainProbDurationCount, "###0");
    FitGridHeights();
  };
  Text2.GotFocus = [this] {
    print::ShowFieldValue(Text2, RainProbYearCount, "####0");
    ui::SelectAllText(Text2);
  };
  Text2.KeyPress = [](Integer& k) {
    if (k == 13) k = 0;
  };
  Text2.KeyDown = [this](Integer& keyCode, Integer) {
    if (keyCode != vbKeyReturn) return;
    if (!StoreYearCount(true)) return;
    // The year record is restarted at the first duration, the one for which the year count can be
    // edited.
    RainProbCurrentDuration = 1;
    RebuildFb();
    FitGridHeights();
    ShowCurrentDuration();
    HyojiFb();
    keyCode = 0;
    fb.Select(1, 1);
    Focus(fb);
  };
  Text2.LostFocus = [this] {
    StoreYearCount(false);
    print::ShowFieldValue(Text2, RainProbYearCount, "####0");
    FitGridHeights();
  };
  // Changes the unit and its captions but converts no durations: 10 minutes becomes 10 hours when
  // the unit is switched.
  auto unit = [this](Integer kind, const char* text) {
    // Form_Activate runs this handler with the kind already stored, and the comparison keeps that
    // from making the results stale.
    if (RainProbDurationUnitKind != kind) Changed();
    RainProbDurationUnitKind = kind;
    RainProbDurationUnit = text;
    fa.SetTextMatrix(0, 1, "継続時間(" + RainProbDurationUnit + ")");
    ShowCurrentDuration();
    if (fa.Rows() > 1) fa.Select(1, 1);
  };
  Option1.Click = [unit] { unit(1, "分"); };
  Option2.Click = [unit] { unit(2, "時間"); };
  Option1.MouseUp = Option2.MouseUp = [this](Integer, Integer, Single, Single) { Focus(Text1); };
  // Stores the calendar by which dates are read from now on; dates already entered are not
  // rewritten here.
  auto calendar = [this](Integer kind) {
    if (RainProbCalendar != kind) Changed();
    RainProbCalendar = kind;
    Label5.SetVisible(kind == 1);
    Label6.SetVisible(kind == 2);
  };
  Option3.Click = [calendar] { calendar(1); };
  Option4.Click = [calendar] { calendar(2); };
  Option3.MouseUp = Option4.MouseUp = [this](Integer, Integer, Single, Single) { Focus(Text2); };
}

// ---- grids ----

void RitInputForm::WireGrids() {
  print::GridCellEditing ea;
  // The commit functions return false when an entry was refused, and FaNext and FbNext decide
  // which cell follows an accepted one.
  ea.committed = [this](Long row, Long, bool) { return CommitDuration(row); };
  ea.nextCell = [this] { FaNext(); };
  ea.enterOpens = true;
  print::WireGridCellEditor(fa, Text, ea);
  print::GridCellEditing eb;
  eb.committed = [this](Long row, Long col, bool) { return CommitYearCell(row, col); };
  eb.nextCell = [this] { FbNext(); };
  eb.enterOpens = true;
  print::WireGridCellEditor(fb, Text5, eb);
  // A click on a duration puts its record on view; clicks on rows outside 1 to Count() are
  // ignored.
  fa.MouseUp = [this](Integer, Integer, Single, Single) {
    const Long r = fa.Row();
    if (r < 1 || r > Count()) return;
    model::RainProbCurrentDuration = static_cast<Integer>(r);
    fbhyoji();
  };
  // Any button: the right one also fills the next date below the menu.
  fb.MouseUp = [this](Integer, Integer, Single, Single) {
    const Long r = fb.Row();
    // Only an empty date from the second year on is filled, because the date is derived from the
    // row above. An existing date is not overwritten by a click.
    if (fb.Col() != 1 || r <= 1 || r > Years() || !model::RainProbDates(Current(), r).empty()) return;
    // NMDnext reads the current row and writes the one below, so the row above the click is made
    // current for the call and the clicked row afterwards.
    model::GridCurrentRow = static_cast<Integer>(r - 1);
    NMDnext();
    model::GridCurrentRow = static_cast<Integer>(r);
  };
  for (Integer grid : {1, 2}) {
    FlexGrid& g = grid == 1 ? fa : fb;
    g.MouseDown = [this, &g, grid](Integer button, Integer, Single, Single) {
      if (button != vbRightButton) return;
      // The menu's actions work on the grid's stored cells, so text still in an editor has to be
      // committed first.
      StoreOpenEdits();
      // The grid number tells the shared clipboard methods which grid and which model arrays they
      // work on: 1 for fa, 2 for fb.
      ui::RunGridClipboardMenu(
          *this, g, EditMenuChoice,
          [this, grid](Long c1, Long c2, Long r1, Long r2) { RitInputGridCutToClipboard(c1, c2, r1, r2, grid); },
          [this, grid](Long c1, Long c2, Long r1, Long r2) { RitInputGridCopyToClipboard(c1, c2, r1, r2, grid); },
          [this, grid](Long c1, Long r1) { RitInputGridPasteFromClipboard(c1, r1, grid); });
    };
  }
}

// Checks the text of a duration cell, stores it, and puts that duration on view.
bool RitInputForm::CommitDuration(Long row) {
  using namespace model;
  if (row < 1 || row > Count()) return false;
  double v = 0;
  if (!TakeDuration(fa.TextMatrix(row, 1), v)) {
    // A refused entry is replaced by the stored duration, so grid and model agree again before the
    // message appears.
    fa.SetTextMatrix(row, 1, FormatNumberPadded(RainProbDurations(row), "#####0"));
    fa.SetTag("");
    ui::RefuseInput(kDurationLimitMessage);
    return false;
  }
  if (v != RainProbDurations(row)) Changed();
  RainProbDurations(row) = static_cast<Integer>(v);
  fa.SetTextMatrix(row, 1, FormatNumberPadded(RainProbDurations(row), "#####0"));
  RainProbCurrentDuration = static_cast<Integer>(row);
  fbhyoji();
  return true;
}

// Goes down the list after an entry and, after the last duration, returns to the first and shows
// its record. Between rows fb stays on the duration just committed, because moving the selection
// alone does not change it.
void RitInputForm::FaNext() {
  const Long r = fa.Row();
  if (r < Count()) {
    fa.Select(r + 1, 1);
  } else {
    fa.Select(1, 1);
    model::RainProbCurrentDuration = 1;
    fbhyoji();
  }
}

// Stores one date or rainfall cell. The return value says whether the entry may move on: false
// after a refusal or for a row outside the years.
bool RitInputForm::CommitYearCell(Long row, Long col) {
  using namespace model;
  if (row < 1 || row > Years()) return false;
  const long j = Current();
  GridCurrentRow = static_cast<Integer>(row);
  DateErrorShown = 0;
  // Kept before the new text overwrites it: NMDseiri uses it to complete the entry, and it is put
  // back if the date is refused.
  PreviousDate = RainProbDates(j, row);
  if (col == 1) {
    RainProbDates(j, row) = fb.TextMatrix(row, 1);
    // Works on the model, so the typed text has to be stored there first. Mode 1 reports an
    // unreadable date by message and through DateErrorShown.
    NMDseiri(1);
    // A date refused as it was typed leaves the earlier one.
    if (DateErrorShown != 0) RainProbDates(j, row) = PreviousDate;
    // Compared after normalising, so a date retyped in another form that comes out the same leaves
    // the results valid.
    if (RainProbDates(j, row) != PreviousDate) Changed();
    fb.SetTextMatrix(row, 1, DateCell(RainProbDates(j, row)));
  } else if (col == 2) {
    double typed = 0;
    if (const String refusal = RainRefusal(fb.TextMatrix(row, 2), typed); !refusal.empty()) {
      fb.SetTextMatrix(row, 2, RainCell(RainProbRainfall(j, row)));
      ui::RefuseInput(refusal);
      return false;
    }
    // Converted before comparing, since the stored value is a Single: 12.3 as a double differs
    // from 12.3 as a Single and would count as a change on every commit.
    const Single v = static_cast<Single>(typed);
    if (v != RainProbRainfall(j, row)) Changed();
    RainProbRainfall(j, row) = v;
    fb.SetTextMatrix(row, 2, RainCell(v));
  }
  // The flag is read and then reset, so that this refusal does not affect later entries.
  const bool moveOn = DateErrorShown == 0;
  DateErrorShown = 0;
  return moveOn;
}

// The entry path runs from date to rainfall, then to the date of the next year, and stops at the
// last year.
void RitInputForm::FbNext() {
  using namespace model;
  const Long r = fb.Row();
  if (fb.Col() == 1) {
    fb.SetCol(2);
    return;
  }
  if (r >= Years()) return;
  fb.Select(r + 1, 1);
  // An empty next date is proposed from the row just finished: same month and day, one year later.
  // GridCurrentRow points at the source row for the call and at the new row after it.
  if (RainProbDates(Current(), r + 1).empty()) {
    GridCurrentRow = static_cast<Integer>(r);
    NMDnext();
    GridCurrentRow = static_cast<Integer>(r + 1);
  }
}

void RitInputForm::StoreOpenEdits() {
  // The position is taken before the editor is stored, so the commit goes to the cell that was
  // being edited.
  const Long ra = fa.Row();
  if (print::StoreGridCellEditor(fa, Text)) CommitDuration(ra);
  const Long rb = fb.Row(), cb = fb.Col();
  if (print::StoreGridCellEditor(fb, Text5)) CommitYearCell(rb, cb);
}

// ---- dates ----

void RitInputForm::NMDseiri(Integer ISEINOSUB) {
  using namespace model;
  // The cell comes from the shared position, and a row outside the array ends the call without a
  // change.
  const long j = Current(), i = GridCurrentRow;
  if (i < 1 || i > kRainProbYears) return;
  // According to the help text on screen, an entry of month and day alone takes its year from the
  // date the cell held before, which is what PreviousDate carries.
  const std::optional<std::string> d = NormaliseRainDate(RainProbDates(j, i), RainProbCalendar, PreviousDate);
  if (!d) {
    NMDsub(ISEINOSUB);
    return;
  }
  RainProbDates(j, i) = *d;
}

// Mode 1, used for typed dates, raises the flag and shows the message. Any other mode says
// nothing, which lets Command5 run over many dates.
void RitInputForm::NMDsub(Integer ISEINOSUB) {
  if (ISEINOSUB != 1) return;
  DateErrorShown = 1;
  ui::RefuseInput(kDateMessage);
}

// Derives the date of the row after GridCurrentRow and writes it to model and grid. If no date can
// be derived from the source, the next row stays as it is.
void RitInputForm::NMDnext() {
  using namespace model;
  const long j = Current(), i = GridCurrentRow;
  // The row written to is i + 1, so the last row of the array cannot serve as a source.
  if (i < 1 || i + 1 > kRainProbYears) return;
  const std::optional<std::string> d = NextYearRainDate(RainProbDates(j, i), RainProbCalendar);
  if (!d) return;
  if (RainProbDates(j, i + 1) != *d) Changed();
  RainProbDates(j, i + 1) = *d;
  if (i + 1 < fb.Rows()) fb.SetTextMatrix(i + 1, 1, DateCell(*d));
}

// ---- clipboard ----

void RitInputForm::RitInputGridCopyToClipboard(Long c1, Long c2, Long r1, Long r2, Integer grid) {
  FlexGrid& g = grid == 1 ? fa : fb;
  // A block that starts in the header row or the number column is ignored, and the clipboard keeps
  // its content.
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  Clipboard.Clear();
  Clipboard.SetText(ui::GridBlockText(g, c1, c2, r1, r2));
}

// Copies the block first and then empties it in the model. Rainfall and durations have no empty
// state there, so they become 0 and the redisplay shows them as such, while dates become blank.
void RitInputForm::RitInputGridCutToClipboard(Long c1, Long c2, Long r1, Long r2, Integer grid) {
  using namespace model;
  FlexGrid& g = grid == 1 ? fa : fb;
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  RitInputGridCopyToClipboard(c1, c2, r1, r2, grid);
  const long j = Current();
  for (Long r = r1; r <= r2; ++r) {
    for (Long c = c1; c <= c2; ++c) {
      g.SetTextMatrix(r, c, "");
      if (grid == 1 && r <= kRainProbDurations) RainProbDurations(r) = 0;
      if (grid == 2 && r <= kRainProbYears && c == 1) RainProbDates(j, r).clear();
      if (grid == 2 && r <= kRainProbYears && c == 2) RainProbRainfall(j, r) = 0;
    }
  }
  Changed();
  if (grid == 1)
    HyojiFa();
  else
    HyojiFb();
}

// Works in two passes: the first checks the size and the numbers of the whole block, the second
// writes it. A refusal therefore leaves grid and model untouched.
void RitInputForm::RitInputGridPasteFromClipboard(Long c1, Long r1, Integer grid) {
  using namespace model;
  FlexGrid& g = grid == 1 ? fa : fb;
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  const ClipboardBlock block = SplitClipboardBlock(WithCrLfLineEnds(Clipboard.GetText()));
  if (block.rows == 0) return;
  // Only the rows the data hold take a paste: durations up to the count, years up to the years.
  const Long lastRow = grid == 1 ? std::min<Long>(Count(), g.Rows() - 1) : std::min<Long>(Years(), g.Rows() - 1);
  const Long lastCol = g.Cols() - 1;
  // With 10 years, three lines pasted at row 9 would end at row 9 + 3 - 1 = 11 and are refused;
  // two lines end at 10 and fit. Columns are reckoned the same way.
  if (r1 + block.rows - 1 > lastRow || c1 + block.cols - 1 > lastCol) {
    ui::RefuseInput("貼り付ける範囲が表を越えています\r\n" + std::to_string(lastRow) + "行" + std::to_string(lastCol) +
                    "列までに貼り付けて下さい");
    return;
  }
  // Every number of the block must be one its cell takes; else nothing of it is.
  double v = 0;
  for (Long i = 1; i <= block.rows; ++i)
    for (Long k = 1; k <= block.cols; ++k) {
      if (grid == 1 && !TakeDuration(block.Field(1, i), v)) {
        ui::RefuseInput(kDurationLimitMessage);
        return;
      }
      // The column in the grid decides, not the column in the block: pasted at column 1, the
      // second field is rainfall, and pasted at column 2 the first one is.
      if (grid == 2 && c1 + k - 1 == 2)
        if (const String refusal = RainRefusal(block.Field(k, i), v); !refusal.empty()) {
          ui::RefuseInput(refusal);
          return;
        }
    }
  const long j = Current();
  for (Long i = 1; i <= block.rows; ++i) {
    const Long r = r1 + i - 1;
    for (Long k = 1; k <= block.cols; ++k) {
      const Long c = c1 + k - 1;
      const String& text = block.Field(k, i);
      g.SetTextMatrix(r, c, text);
      if (grid == 1) {
        // Called again for the number it leaves in v; the first pass has already shown that the
        // text is accepted.
        TakeDuration(text, v);
        RainProbDurations(r) = static_cast<Integer>(v);
      } else if (c == 1) {
        // Dates are kept as pasted; the Command5 button can bring them to one form later.
        RainProbDates(j, r) = text;
      } else {
        RainRefusal(text, v);
        RainProbRainfall(j, r) = static_cast<Single>(v);
      }
    }
  }
  Changed();
  g.Select(r1 + block.rows - 1, c1 + block.cols - 1);
  if (grid == 1) {
    HyojiFa();
    ShowCurrentDuration();
  } else {
    HyojiFb();
  }
}

// ---- method and formula options ----

void RitInputForm::WireOptions() {
  using namespace model;
  Combo1.Click = [this] {
    // An index of -1 means that no entry is selected, which would otherwise be stored as method 0.
    if (Combo1.ListIndex() < 0) return;
    if (RainProbMethod != Combo1.ListIndex() + 1) Changed();
    RainProbMethod = static_cast<Integer>(Combo1.ListIndex() + 1);
    MethodClicked();
  };
  Combo1.GotFocus = [this] {
    if (Combo1.ListIndex() != RainProbMethod - 1) Combo1.SetListIndex(RainProbMethod - 1);
  };
  Combo1.KeyPress = [](Integer& k) {
    if (k == 13) k = 0;
  };
  Combo1.KeyDown = [this](Integer& keyCode, Integer) {
    if (keyCode == vbKeyReturn) FocusAfterMethod();
  };
  // The two point options store the mode and also switch Text3 and the caption, so the box appears
  // only for the upper points.
  Option6.Click = [this] {
    Text3.SetVisible(false);
    Option5.SetCaption("上位数点");
    if (RainProbPointMode != 1) Changed();
    RainProbPointMode = 1;
  };
  Option5.Click = [this] {
    print::ShowFieldValue(Text3, RainProbTopPoints, "###0");
    Text3.SetVisible(true);
    Option5.SetCaption(kTopCaption);
    if (RainProbPointMode != 2) Changed();
    RainProbPointMode = 2;
  };
  auto toTreatment = [this] { Focus(RainProbAnnualMaxAdjust == 1 ? Option11 : Option12); };
  Option5.MouseUp = [this](Integer, Integer, Single, Single) { Focus(Text3); };
  Option6.MouseUp = [toTreatment](Integer, Integer, Single, Single) { toTreatment(); };
  // N is checked against the years of record (the sorted series holds no more).
  auto storeTop = [this]() -> bool {
    print::NumberEntry e;
    e.room.mask = "###0";
    e.room.holds = print::NumberRoom::Holds::Integer;
    e.stored = [] { return double(RainProbTopPoints); };
    e.store = [](double v) {
      if (v != RainProbTopPoints) Changed();
      RainProbTopPoints = static_cast<Integer>(v);
    };
    // The limit is the current year count: with 10 years, 10 points are accepted and 11 refused.
    e.rule = [](double v) {
      return v > RainProbYearCount ? String(kTopLimitMessage) : v < 1 ? String(kTopMessage) : String();
    };
    return print::EnterNumber(Text3, e);
  };
  Text3.GotFocus = [this] {
    print::ShowFieldValue(Text3, RainProbTopPoints, "###0");
    ui::SelectAllText(Text3);
  };
  Text3.KeyPress = [](Integer& k) {
    if (k == 13) k = 0;
  };
  Text3.KeyDown = [storeTop, toTreatment](Integer& keyCode, Integer) {
    if (keyCode != vbKeyReturn) return;
    if (!storeTop()) return;
    keyCode = 0;
    toTreatment();
  };
  // As with the counts, leaving the box stores the number, and a refused text gives way to the
  // stored one.
  Text3.LostFocus = [this, storeTop] {
    storeTop();
    print::ShowFieldValue(Text3, RainProbTopPoints, "###0");
  };
  auto treatment = [](Integer v) {
    if (RainProbAnnualMaxAdjust != v) Changed();
    RainProbAnnualMaxAdjust = v;
  };
  Option11.Click = [treatment] { treatment(1); };
  Option12.Click = [treatment] { treatment(2); };
  Option11.MouseUp = Option12.MouseUp = [this](Integer, Integer, Single, Single) {
    // With a single duration there is no formula to choose, so focus skips the formula options and
    // goes to the forward button.
    if (RainProbDurationCount < 2)
      Focus(Command21);
    else
      Focus(RainProbFormulaKind == 1 ? Option7 : RainProbFormulaKind == 2 ? Option8 : RainProbFormulaKind == 3 ? Option9 : Option10);
  };
  Integer kind = 1;
  for (OptionButton* o : {&Option7, &Option8, &Option9, &Option10}) {
    // The number is captured by value, so each button keeps its own kind, 1 to 4, while the loop
    // counts on.
    o->Click = [kind] {
      if (RainProbFormulaKind != kind) Changed();
      RainProbFormulaKind = kind;
    };
    o->MouseUp = [this](Integer, Integer, Single, Single) { Focus(Command21); };
    ++kind;
  }
}

void RitInputForm::ShowTopPanel() {
  using namespace model;
  // The choice of points belongs to methods 1 and 2; for the others the frame is hidden and the
  // stored mode is kept.
  const bool plotting = RainProbMethod == 1 || RainProbMethod == 2;
  Frame4.SetVisible(plotting);
  if (!plotting) return;
  if (RainProbPointMode == 2) {
    print::ShowFieldValue(Text3, RainProbTopPoints, "###0");
    Text3.SetVisible(true);
    Option5.SetCaption(kTopCaption);
    Option5.SetValue(true);
  } else {
    Text3.SetVisible(false);
    Option5.SetCaption("上位数点");
    Option6.SetValue(true);
  }
}

void RitInputForm::MethodClicked() {
  ShowTopPanel();
  FocusAfterMethod();
}

void RitInputForm::FocusAfterMethod() {
  using namespace model;
  if (RainProbMethod == 1 || RainProbMethod == 2)
    Focus(RainProbPointMode == 2 ? Option5 : Option6);
  else
    Focus(RainProbAnnualMaxAdjust == 1 ? Option11 : Option12);
}

// Formulas need at least two durations. This has to run again whenever the count changes by Enter,
// which the handler of Text1 does.
void RitInputForm::EnableFormulaOptions() {
  const bool formulas = model::RainProbDurationCount >= 2;
  OptionButton* options[4] = {&Option7, &Option8, &Option9, &Option10};
  for (OptionButton* o : options) {
    o->SetEnabled(formulas);
    if (!formulas) o->SetValue(false);
  }
  // The kind stays selected on screen even while the options are off.
  const Integer kind = model::RainProbFormulaKind;
  options[kind - 1]->SetValue(true);
}

void RitInputForm::DrawFormulas() {
  using namespace model;
  SetProbabilityChartColourStyles();
  Picture1.Cls();
  FormulaAnchorY = 450;
  const Single xs[4] = {200, 1400, 3000, 4100};
  for (Integer kind = 1; kind <= 4; ++kind) {
    // DrawRainFormulaSymbolic receives just the picture and the kind, so the position is handed
    // over in the shared anchor values and has to be set before each call.
    FormulaAnchorX = xs[kind - 1];
    print::DrawRainFormulaSymbolic(Picture1, kind);
  }
}

// ---- navigation ----

void RitInputForm::Command21_Click() {
  using namespace model;
  // The calculation reads the model, so text still in a cell editor must be stored there first.
  StoreOpenEdits();
  const ProbRainCheck check = RunProbabilityRainfall();
  if (!check.ok) {
    // When the check names a duration, that one is put on view before the message, so the user
    // sees the record it speaks of.
    if (check.currentDuration > 0) {
      RainProbCurrentDuration = static_cast<Integer>(check.currentDuration);
      ShowCurrentDuration();
      Hyoji();
    }
    ui::RefuseInput(ProbRainCheckMessage(check), check.beep);
    // Matched against the exact text of the check: if that wording changes, focus no longer goes
    // to the duration grid for missing durations.
    if (check.lines.size() == 1 && check.lines[0] == "継続時間の一部が未入力") {
      fa.Select(1, 1);
      Focus(fa);
    } else if (check.currentDuration > 0) {
      fb.Select(1, 1);
      Focus(fb);
    }
    return;
  }
  if (CalcContext == 13) SkipResultPreview = 1;
  // 1 marks leaving forward, and Command20_Click sets -1 for going back.
  LeavingByButton = 1;
  Unload();
  ui::ShowScreen("Ritkotae");
}

// Returns to the file screen without running the calculation.
void RitInputForm::Command20_Click() {
  using namespace model;
  if (CalcContext == 13) SkipResultPreview = 1;
  LeavingByButton = -1;
  Unload();
  ui::ShowScreen("FileDialog");
}

}  // namespace tools
