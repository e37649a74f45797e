/*
 * Takes in a recorded rainfall event as a period, a time pitch and up to 1000 rows of rain. Typed
 * dates and times go into the record as they change; TimeCalculation and jkeisan turn the period
 * into rows, and Jdisp copies the rows to the grid. In pattern mode a registered rain file
 * supplies the event instead, chosen among ten of an area. The same form serves the river's event,
 * with other buttons, another default pitch and its own way back. Next checks the period and
 * pattern before the screen is left for the following one.
 */
#include "ui/pond/jiseki.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/forms/common_icon.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "engine/routing.h"
#include "model/date_time_entry.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_conditions.h"
#include "model/rain_screen_state.h"
#include "model/recorded_rain_series.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "ui/pond/catchment_services.h"
#include "ui/pond/kouujoken.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;

namespace {

// Counts from 0 while patterns count from 1, so pattern n takes entry n - 1.
constexpr const char* kCircled[10] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
constexpr vb::Long kPatternTextBytes = 26;

// The place name in a column of 26 bytes (CP932): a shorter one padded with blanks, a longer one
// cut to its first 26 characters, so full-width names up to 26 characters stay whole.
vb::String PatternCaptionText(const vb::String& place) {
  // Bytes decide whether to cut, characters decide where. Five full-width characters take 10 bytes
  // and get 16 blanks; fifteen take 30 bytes, go to Left and come back whole, being fewer than 26
  // characters.
  const vb::Long bytes = vb::AnsiByteLength(place);
  return bytes > kPatternTextBytes ? vb::Left(place, kPatternTextBytes) : place + vb::Space(kPatternTextBytes - bytes);
}


// year.month.day with the first dot 5th and the second 7th or 8th.
bool DateFormOk(const vb::String& d) {
  // Positions count from 0: 1987.2.11 has its dots at 4 and 6, 1987.12.1 at 4 and 7. Only the dots
  // are judged here.
  const auto p1 = d.find('.');
  const auto p2 = p1 == vb::String::npos ? vb::String::npos : d.find('.', p1 + 1);
  return p1 == 4 && (p2 == 6 || p2 == 7);
}
// Accepts an hour of one or two digits: the colon of 9:25 is at 1, that of 13:15 at 2.
bool TimeFormOk(const vb::String& t) {
  const auto p = t.find(':');
  return p == 1 || p == 2;
}
// Pads month and day to two digits, because dates are compared as texts elsewhere and sort by time
// only at equal width. 1987.2.1 becomes 1987.02.1 and then 1987.02.01.
vb::String TidyDate(vb::String d) {
  if (d.size() != 10) {
    const auto p1 = d.find('.');
    const auto p2 = p1 == vb::String::npos ? vb::String::npos : d.find('.', p1 + 1);
    if (p1 != vb::String::npos && p2 == p1 + 2) d = d.substr(0, p1 + 1) + "0" + d.substr(p1 + 1);
    // The length is taken again after the month was padded: 9 characters now mean a day of one
    // digit, which starts at position 8.
    if (d.size() == 9) d = d.substr(0, 8) + "0" + d.substr(8);
  }
  return d.substr(0, 10);
}
// Pads the hour first and then the minute, whose place at 3 holds only for a two-digit hour: 9:5
// becomes 09:5, then 09:05.
vb::String TidyTime(vb::String t) {
  if (t.size() != 5) {
    if (t.find(':') == 1) t = "0" + t;
    if (t.size() == 4) t = t.substr(0, 3) + "0" + t.substr(3);
  }
  return t.substr(0, 5);
}
}  // namespace

// Only places controls and wires handlers; the record's texts, the pitch and the grid are filled
// in Form_Load.
JisekiForm::JisekiForm(const char* name, const model::RecordedRainRecord& record)
    : vb::Form(name), ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)), rec_(record) {
  SetCaption("実績降雨の入力");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(12855, 9300);
  // The elements of a control array have to be loaded before they are captioned and placed below.
  for (int i = 1; i <= 3; ++i) Label2.Load(i, *this);
  Label1.SetCaption("実績降雨の入力");
  PlaceScreenTitle(Label1, 240, 120, 3600);

  Frame5.Move(1800, 1080, 6200, 2560);
  Label3.SetCaption("１．実績降雨日時");
  Label3.Move(120, 60, 3000, 300);
  Label6.SetCaption("開始年月日（例 １９８７．２．１１）");
  Label6.Move(240, 400, 3300, 300);
  Text2.Move(3600, 360, 1300, 330);
  Label8.SetCaption("開始時分（例 １３：１５）");
  Label8.Move(240, 740, 3300, 300);
  Text4.Move(3600, 700, 800, 330);
  Label7.SetCaption("完了年月日（例 １９８７．２．１２）");
  Label7.Move(240, 1080, 3300, 300);
  Text3.Move(3600, 1040, 1300, 330);
  Label9.SetCaption("完了時分（例 　９：２５）");
  Label9.Move(240, 1420, 3300, 300);
  Text5.Move(3600, 1380, 800, 330);
  Label4.SetCaption("２．入力時間ピッチ");
  Label4.Move(120, 1820, 1900, 300);
  Text6.Move(2040, 1780, 600, 330);
  Label19.SetCaption("（分）");
  Label19.Move(2680, 1820, 600, 300);
  Label10.Move(3300, 1800, 2800, 400);
  Label10.SetFontSize(8);
  Label5.SetCaption("年：西暦　　月：１～１２　　日：１～３１　　時間：１～２４　　分：０～５９");
  Label5.Move(120, 2220, 5960, 300);
  Label5.SetFontSize(8);
  Label2[1].SetCaption("２．入力時間ピッチ");
  Label2[1].SetVisible(false);  // shown inside the period frame as Label4
  Label2[2].SetCaption("３．実績降雨量(注：各ピッチごとに雨が降り終わった時刻の降雨量を記入)");
  Label2[2].Move(240, 7980, 8000, 260);
  Label2[3].SetCaption("注：降雨開始･完了時刻は降雨(R1･Rn)が降り終わった時刻");
  Label2[3].Move(240, 8240, 8000, 260);

  Frame6.Move(3240, 3600, 6700, 4100);
  fa.Move(120, 120, 5420, 3860);
  Command3.SetCaption("時刻の計算");
  Command3.SetToolTipText("１と２の入力後にクリックするとピッチごとの時刻を計算します");
  Command3.Move(5600, 120, 1000, 900);
  Command8.SetCaption("一行追加");
  Command8.Move(5600, 1140, 1000, 400);
  Command9.SetCaption("一行削除");
  Command9.Move(5600, 1620, 1000, 400);
  Command10.SetCaption("数値消去");
  Command10.Move(5600, 2100, 1000, 400);

  Frame1.SetCaption("降雨パターン読み込みと降雨倍率");
  Frame1.Move(8160, 3000, 4500, 5100);
  Label17.Move(120, 300, 4260, 300);
  Label18.Move(120, 600, 4260, 600);
  Label18.SetWordWrap(true);
  Label14.SetCaption("地域 No");
  Label14.Move(120, 1260, 900, 300);
  Combo1.Move(1080, 1200, 1800, 330);
  for (int n = 1; n <= 10; ++n) {
    Command5.Load(n, Frame1);
    // The buttons stack without gaps: the tenth starts at 4050 and ends at 4320, just above the
    // labels at 4380.
    Command5[n].Move(120, 1620 + 270 * (n - 1), 4260, 270);
    Command5[n].SetFontSize(8);
  }
  Label12.SetCaption("地域名");
  Label12.Move(120, 4380, 800, 300);
  Label15.Move(960, 4380, 2000, 300);
  Label13.SetCaption("更新");
  Label13.Move(120, 4680, 800, 300);
  Label16.Move(960, 4680, 3400, 300);
  Label11.SetCaption("降雨倍率");
  Label11.Move(3000, 4380, 900, 300);
  Text1.Move(3900, 4320, 480, 330);
  Command6.SetCaption("登録");
  Command6.SetToolTipText("降雨データファイルを降雨パターンに登録します");
  Command6.Move(2940, 1200, 480, 330);
  Command7.SetCaption("削除");
  Command7.SetToolTipText("登録されている降雨データファイルを削除します");
  Command7.Move(3440, 1200, 480, 330);
  Command11.SetCaption("説明");
  Command11.Move(3940, 1200, 480, 330);
  Frame3.SetCaption("操作の説明");
  Frame3.Move(3960, 120, 4100, 1700);
  Label20.SetCaption("地域Noを選ぶと登録されている降雨パターンが表示されます。\r\nボタンで降雨パターンを選ぶと期間と降雨量が読み込まれます。");
  Label20.SetWordWrap(true);
  Label20.Move(120, 300, 3860, 900);
  Command12.SetCaption("OK");
  Command12.Move(3000, 1260, 900, 330);

  // The arguments go start, menu, done, previous, next, so Command4 becomes the menu button and
  // Command2 the finish button.
  PlaceNavigationButtons(Command1, Command4, Command2, Command20, Command21, {240, 1740, 3240, 9660, 11160}, 8520);

  Command3.Click = [this] { TimeCalculation(); };
  Command21.Click = [this] { Next(); };
  // Unloads before the modal Show, which returns only once Kouujoken is closed; the other way
  // round this screen would stay loaded beneath it.
  Command20.Click = [this] {
    LeavingByButton = -1;
    if (DesignMode == 1) SkipNextRefresh = 1;
    Unload();
    Kouujoken->Show(vb::vbModal);
  };
  Command1.Click = [this] {
    LeavingByButton = -1;
    Unload();
    ui::ShowScreen(DesignMode != 1 && CalcContext == 14 ? "ZInput" : "FileDialog");
  };
  Command4.Click = [this] {
    LeavingByButton = -1;
    Unload();
  };
  Command2.Click = [this] {
    LeavingByButton = 0;
    Unload();
  };
  Command5.Click = [this](Integer n) { ChoosePattern(n); };
  Combo1.Click = [this] {
    // The list index counts from 0, areas from 1.
    RainPatternArea = static_cast<Integer>(Combo1.ListIndex() + 1);
    // False until Form_Activate, so a click raised while Form_Load fills the list records the area
    // but loads no pattern.
    if (activated_) {
      PatHyoji();
      ChoosePattern(1);
    }
  };
  auto notHere = [] { vb::MsgBox("降雨パターンの登録と削除は、この画面ではできません"); };
  Command6.Click = notHere;
  Command7.Click = notHere;
  Command11.Click = [this] { Frame3.SetVisible(true); };
  Command12.Click = [this] { Frame3.SetVisible(false); };
  if (River()) {
    // The river's event has no patterns and no road of its own: both buttons go back to the
    // river's rainfall conditions, "戻る" after the checks.
    Command2.SetCaption("時刻の計算");
    Command2.SetToolTipText("１の入力後にクリックするとピッチごとの時刻を計算します");
    Command1.SetCaption("Cancel");
    Command1.SetToolTipText("チェック等なしで戻ります");
    Command21.SetCaption("戻る");
    for (vb::Control* c : std::initializer_list<vb::Control*>{&Command3, &Command4, &Command20, &Frame1, &Frame3})
      c->SetVisible(false);
    // Assigned after the pond's handlers, so that these two replace them. Set earlier, they would
    // be overwritten and the button for the times would close the screen.
    Command2.Click = [this] { TimeCalculation(); };
    Command1.Click = [this] { Back(); };
  }
  WireGrid();
  WireFields();
}

// Serves both "Cancel" and the end of Next. Nothing is taken back on the way, as the fields have
// already written their texts to the record.
void JisekiForm::Back() {
  LeavingByButton = 0;
  Unload();
  ui::ShowScreen("KadoKouu");
}

// Patterns belong to the pond with formula 1, or with formula 0 when MieRainPatternUse is 1.
// Form_Load keeps the answer in patterns_, which the activation and the final checks go by.
bool JisekiForm::PatternMode() const {
  return !River() && ((InflowFormula == 0 && MieRainPatternUse == 1) || InflowFormula == 1);
}

// The order matters: the pitch gets its default before it is shown, and the grid gets its 1001
// rows before jkeisan can write to them.
void JisekiForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  Command2.SetVisible(River());
  Frame3.SetVisible(false);
  Text1.SetMaxLength(4);
  // Ten characters hold a padded date such as 1987.02.11; five hold a time such as 13:15.
  Text2.SetMaxLength(10);
  Text3.SetMaxLength(10);
  Text4.SetMaxLength(5);
  Text5.SetMaxLength(5);
  Text6.SetMaxLength(3);
  SetCaption(WindowCaption);
  activated_ = false;
  EnsureRecordedRainRows(rec_);
  patterns_ = PatternMode();
  if (patterns_) {
    Frame5.Move(1200, 600);
    Frame6.Move(1440, 3840);  // clear of the pattern frame
    Frame1.Move(8160, 3000);
    Frame1.SetVisible(true);
    Frame3.Move(3960, 120);
    // Without this an unset area would ask for list index -1 below.
    if (RainPatternArea == 0) RainPatternArea = 1;
    Combo1.Clear();
    for (long a = 1; a <= 20; ++a) Combo1.AddItem(RainPatternAreaNames(a));
    Combo1.SetListIndex(RainPatternArea - 1);
    if (RecordedRainFactor == 0) RecordedRainFactor = 1.0f;
    if (InflowFormula == 1) {
      Label17.SetCaption("１．降雨パターンの選択");
      Label18.SetCaption("地域Noを選択し、表示されている降雨パターンを選択します。");
      Label11.SetVisible(false);
      Text1.SetVisible(false);
      // Takes back the 1 set above: with formula 1 the factor's field is hidden and none is given.
      RecordedRainFactor = 0;
    } else {
      Label17.SetCaption("１．降雨パターンの選択と降雨倍率入力");
      Label18.SetCaption("地域Noを選択し、表示されている降雨パターンを選択します。降雨倍率は必ず入力のこと");
      print::ShowFieldValue(Text1, RecordedRainFactor, "#0.0");
    }
  } else if (River()) {
    Frame5.Move(1800, 1080);
    Frame6.Move(3240, 3600);
    Frame1.SetVisible(false);
    // Puts the button where the hidden Command3 would stand: the frame's place plus the button's
    // place inside it, that is 8840 and 3720.
    Command2.Move(3240 + 5600, 3600 + 120, 1000, 900);
  } else {
    Frame5.Move(1800, 1080);
    Frame6.Move(3240, 3600);
    Frame1.SetVisible(false);
    // A pond without patterns drops the number, factor and place names that an earlier choice may
    // have left.
    RainPatternNumber = 0;
    RecordedRainFactor = 0;
    RainPatternPlace1.clear();
    RainPatternPlace2.clear();
  }
  if (River()) {
    // The river's pitch defaults to its own arrival time Tr, the step when it has none.
    Single& tr = PondRiverArrivalTime(CurrentStage, CurrentColumn);
    // `tr` refers to the model's own value, so the step put in for 0 is stored there as well. With
    // no arrival time, a step of 5 and no pitch, both become 5; an entered pitch stays.
    if (tr == 0) tr = TimeStepMinutes;
    if (Pitch() == 0) Pitch() = tr;
    if (MieRainPatternUse == 1) Pitch() = 10;
  }
  // The pitch is locked at 10 for a pond with a formula other than 0, and for pond and river alike
  // when MieRainPatternUse is 1. A value entered earlier is overwritten.
  if ((!River() && InflowFormula != 0) || MieRainPatternUse == 1) {
    Label10.SetCaption("  10分固定");
    Pitch() = 10;
    Text6.SetEnabled(false);
  } else {
    Label10.SetCaption("計算時間ﾋﾟｯﾁ Δt=" + vb::Trim(vb::Format(TimeStepMinutes, River() ? "##0.0" : "##0")) +
                       "(分)､" + "洪水到達時間t=" +
                       vb::Trim(vb::Format(PondArrivalTime(CurrentStage, CurrentColumn), "##0")) + "(分)で割切れる値");
    Text6.SetEnabled(true);
  }
  // Acts only on a pitch still at 0, so an entered one and the fixed 10 are kept.
  if (Pitch() == 0) Pitch() = PondArrivalTime(CurrentStage, CurrentColumn);
  Text2.SetText(StartDate());
  RightAlignTextBox(Text2);
  Text3.SetText(EndDate());
  RightAlignTextBox(Text3);
  Text4.SetText(StartTime());
  RightAlignTextBox(Text4);
  Text5.SetText(EndTime());
  RightAlignTextBox(Text5);
  print::ShowFieldValue(Text6, Pitch(), "##0");
  fa.SetCols(4);
  // One heading row and the 1000 rows of the record.
  fa.SetRows(1001);
  fa.SetFixedRows(1);
  fa.SetFixedCols(1);
  fa.SetColWidth(0, 1000);
  fa.SetColWidth(1, 1450);
  fa.SetColWidth(2, 1300);
  fa.SetColWidth(3, 1300);
  fa.SetTextMatrix(0, 0, "   番号");
  fa.SetTextMatrix(0, 1, "    年月日  ");
  fa.SetTextMatrix(0, 2, " 時刻(時分)");
  fa.SetTextMatrix(0, 3, "降雨量R(mm)");
  // The numbers are written once; Jdisp refreshes only columns 1 to 3.
  for (Long r = 1; r <= 1000; ++r) fa.SetTextArray(GridCellIndex(fa, r, 0), std::to_string(r));
  // An incomplete period just leaves the grid empty, so a new event does not open with a refusal
  // box.
  if (PeriodComplete()) jkeisan();
  fa.SetRow(1);
  fa.SetCol(1);
}

void JisekiForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  activated_ = true;
  if (!patterns_) return;
  PatHyoji();
  // Brings back the pattern chosen before, or the first one. It has to follow PatHyoji, which
  // loads all ten in turn.
  ChoosePattern(RainPatternNumber == 0 ? 1 : RainPatternNumber);
}

// Loads every pattern of the area just to learn its place name, so the shared pattern data end up
// as the last load left them. Both callers therefore go on to ChoosePattern, which loads the
// wanted one again.
void JisekiForm::PatHyoji() {
  for (Integer n = 1; n <= 10; ++n) {
    const bool registered = vb::FileExists(RegisteredRainfallPatternPath(RainPatternArea, n));
    patternState_[n] = registered ? 1 : 2;
    LoadRegisteredRainfallPattern(RainPatternArea, n);
    // Has to come after the load, which supplies RainPatternPlace2 for the caption.
    Command5[n].SetCaption("降雨パターン" + vb::String(kCircled[n - 1]) + "  " +
                           (registered ? PatternCaptionText(RainPatternPlace2) : "未登録" + vb::Space(20)));
  }
  ColorCheck();
}

void JisekiForm::ColorCheck() {
  for (Integer n = 1; n <= 10; ++n)
    Command5[n].SetBackColor(patternState_[n] == 1 ? Command21.BackColor() : vb::QBColor(15));
}

void JisekiForm::ChoosePattern(Integer n) {
  if (n < 1 || n > 10) return;
  RainPatternNumber = n;
  // Repaints all ten first, which removes the highlight of the pattern chosen before.
  ColorCheck();
  Command5[n].SetBackColor(vb::QBColor(11));
  // Only a malformed file stops here. Number and highlight have then already moved to it, while
  // captions, period fields and grid keep what they showed. Next tests separately whether the file
  // exists.
  if (LoadRegisteredRainfallPattern(RainPatternArea, n) == PatternLoadResult::Malformed) {
    RefuseInput("降雨パターンのファイルが読めません（内容が不完全か1000行を超えています）");
    return;
  }
  Label15.SetCaption(RainPatternPlace1);
  Label16.SetCaption(RainPatternPlace3);
  Label13.SetVisible(!RainPatternPlace3.empty());
  Label16.SetVisible(!RainPatternPlace3.empty());
  Text2.SetText(StartDate());
  Text3.SetText(EndDate());
  Text4.SetText(StartTime());
  Text5.SetText(EndTime());
  // The rows are shown as loaded, without computing them again from the period.
  Jdisp();
}

void JisekiForm::TimeCalculation() {
  // Set even when the period is incomplete and the grid is left alone.
  GridRefilled = 1;
  if (PeriodComplete()) jkeisan();
}

// Only a finished computation reaches Jdisp; on any other result the grid keeps its earlier rows.
// A pitch of 1 minute over 24 hours, for instance, needs more than 1000 rows and is refused for
// the pond.
void JisekiForm::jkeisan() {
  // The river's event is cut to the rows there are; the pond's is refused.
  switch (ComputeRecordedRainRows(rec_, River())) {
    case RainPeriodResult::BadPitch: RefuseInput("入力時間ピッチは0より大きい値を入力のこと"); return;
    case RainPeriodResult::BadTexts: RefuseInput("実績日時の入力を正しく行って下さい"); return;
    case RainPeriodResult::TooManyRows:
      RefuseInput("実績降雨は1000行まで入力できます" "\r\n" "期間か入力時間ピッチを見直すこと");
      return;
    // No message here: the wrong order of start and end is reported by the field checks and by
    // Next.
    case RainPeriodResult::Backwards: return;
    case RainPeriodResult::Done: break;
  }
  Jdisp();
}

void JisekiForm::Jdisp() {
  // Rows pasted before the period was given are shown too: what a row holds is on the screen.
  const long rows = std::max<long>(rec_.Rows(), LastHeldRow());
  // Goes through all 1000 rows to clear old ones too: with 25 computed rows and the last held one
  // at 30, rows 1 to 30 are filled and 31 to 1000 blanked.
  for (Long r = 1; r <= 1000; ++r) {
    const bool in = r <= rows;
    fa.SetTextMatrix(r, 1, in ? rec_.RowDate(r) : "");
    fa.SetTextMatrix(r, 2, in ? rec_.RowTime(r) : "");
    fa.SetTextMatrix(r, 3, in ? FormatNumberPadded(rec_.Rain(r), "###0.000") : "");
  }
}

// All four texts given (a field left empty holds its blanks) and the start before the end.
bool JisekiForm::PeriodComplete() const {
  auto given = [](const vb::String& t) { return !vb::Trim(t).empty(); };
  // Compares texts, which gives the order in time only when they are padded: 1987.02.11 sorts
  // before 1987.12.01, but 1987.2.11 would sort after it. Equal start and end do not count as a
  // period.
  return given(StartDate()) && given(EndDate()) && given(StartTime()) && given(EndTime()) &&
         (StartDate() < EndDate() || (StartDate() == EndDate() && StartTime() < EndTime()));
}

// Wires the four period fields in one loop, as they differ only in kind and in being start or end,
// then the pitch and the magnification through number entries.
void JisekiForm::WireFields() {
  struct Period {
    vb::TextBox* box;
    vb::Array<vb::String, 2>* item;
    bool date;
    bool end;
  };
  const Period fields[4] = {{&Text2, &rec_.startDate, true, false},
                            {&Text3, &rec_.endDate, true, true},
                            {&Text4, &rec_.startTime, false, false},
                            {&Text5, &rec_.endTime, false, true}};
  // Judges the record, not the box, so the text must have been stored by Change before. The order
  // is tested from the end field only; a start moved past the end is caught in Next.
  auto dateMessage = [this](bool end) -> vb::String {
    const vb::String& d = end ? EndDate() : StartDate();
    if (!DateFormOk(d)) return end ? "完了年月日の入力が不適切です" : "開始年月日の入力が不適切です";
    if (end && !(StartDate() <= EndDate())) return "完了年月日は\r\n開始年月日より後の年月日を入力すること";
    return {};
  };
  auto timeMessage = [this](bool end) -> vb::String {
    const vb::String& t = end ? EndTime() : StartTime();
    if (!TimeFormOk(t)) return end ? "完了時分の入力が不適切です" : "開始時分の入力が不適切です";
    // Times are compared only within one day: 13:15 to 09:25 is refused on the same date and
    // passes over midnight.
    if (end && StartDate() == EndDate() && StartTime() > EndTime())
      return "完了時分は\r\n開始時分より後の時分を入力すること";
    return {};
  };
  auto nextAfterEnd = [this]() -> vb::Control* {
    // A river with a locked pitch gets no next control, and the focus stays. A pond goes to the
    // grid with a formula other than 0, to the next button when the pitch is locked, otherwise to
    // the pitch.
    if (River()) return Text6.Enabled() ? &Text6 : nullptr;
    if (InflowFormula != 0 || !(Text6.Visible() && Text6.Enabled())) {
      if (InflowFormula != 0) {
        fa.SetRow(1);
        fa.SetCol(1);
        return &fa;
      }
      return &Command21;
    }
    return &Text6;
  };
  for (const Period& p : fields) {
    vb::TextBox& box = *p.box;
    vb::Array<vb::String, 2>* item = p.item;
    // Looks the item up at each event, so it follows the stage and column current at that time.
    auto stored = [item]() -> vb::String& { return (*item)(CurrentStage, CurrentColumn); };
    // Copied, because the handlers run long after the table and its entries are gone.
    const bool date = p.date, end = p.end;
    // The text the field showed on taking the focus: what a refusal brings back.
    auto earlier = std::make_shared<vb::String>();
    box.Change = [&box, stored] { stored() = box.Text(); };
    box.KeyPress = [](Integer& k) {
      if (k == 13) k = 0;
    };
    // `earlier` is taken from the box after the record's text was put in, so an untouched field
    // compares equal on leaving. The handlers share it by pointer; separate copies would not see
    // this update.
    box.GotFocus = [&box, stored, earlier] {
      box.SetText(stored());
      RightAlignTextBox(box);
      *earlier = box.Text();
      SelectAllText(box);
    };
    // A date or time as typed (tidied), then the period's own rule; a refusal puts the earlier
    // text back.
    auto take = [this, &box, date, end, earlier, dateMessage, timeMessage](bool judged) {
      const vb::String typed = date ? TypedDate(box.Text()) : TypedTime(box.Text());
      // With `typed` empty, 1987/2/11 gets the message for a wrong form, while 1987.13.40, whose
      // dots stand right, falls through to the general one.
      vb::String said = typed.empty() ? (date ? dateMessage(end) : timeMessage(end)) : vb::String();
      if (typed.empty() && said.empty()) said = date ? "年月日を正確に入力して下さい" : "時分を正確に入力して下さい";
      if (said.empty()) {
        // Goes into the box before the rule is asked, since the rule reads what Change has stored.
        box.SetText(typed);
        if (judged) said = date ? dateMessage(end) : timeMessage(end);
      }
      if (said.empty()) return true;
      // Restored before the message appears, so that Change puts the earlier text back into the
      // record as well.
      box.SetText(*earlier);
      SelectAllText(box);
      // Only the start date is refused without a beep.
      RefuseInput(said, !date || end);
      return false;
    };
    box.KeyDown = [this, &box, date, end, take, nextAfterEnd](Integer& key, Integer) {
      // On a refusal the key is left as it is and the focus stays in the field.
      if (key != vb::vbKeyReturn || !take(true)) return;
      box.SetAlignment(vb::vbRightJustify);
      key = 0;
      // Enter goes through start date, start time, end date and end time, which is not the order
      // of the table above.
      vb::Control* next = date ? (end ? &Text5 : &Text4) : end ? nextAfterEnd() : &Text3;
      if (next) next->SetFocus();
    };
    box.LostFocus = [this, &box, date, end, take, earlier] {
      // Leaving a field as it was shown enters nothing; its text is only tidied.
      if (box.Text() != *earlier) {
        // For a pond with MieRainPatternUse 1 only the reading of the text is judged on leaving;
        // form and order wait for Next.
        if (!take(River() || MieRainPatternUse != 1)) return;
      } else if (const vb::String typed = date ? TypedDate(box.Text()) : TypedTime(box.Text()); !typed.empty()) {
        box.SetText(typed);
      }
      box.SetText(date ? TidyDate(box.Text()) : TidyTime(box.Text()));
      // With formula 1 the pitch field is disabled, so its LostFocus cannot start the computation
      // and the last period field does it.
      if (!date && end && !River() && InflowFormula == 1) TimeCalculation();
    };
  }

  print::NumberEntry pitch;
  pitch.room.mask = "##0";
  pitch.room.holds = print::NumberRoom::Holds::Single;
  pitch.stored = [this] { return double(Pitch()); };
  pitch.store = [this](double v) { Pitch() = static_cast<Single>(v); };
  pitch.rule = [this](double v) {
    const Single p = static_cast<Single>(v), dt = TimeStepMinutes, t = PondArrivalTime(CurrentStage, CurrentColumn);
    // The step itself passes whatever the arrival time; a longer pitch must be a multiple of both.
    // With a step of 10 and an arrival time of 30, 10 and 60 pass, 20 fails on the 30 and 5 is
    // below the step.
    const bool ok = p > 0 && p >= dt &&
                    (p == dt || (engine::IsNotMultipleOfStep(p, dt) == 0 && engine::IsNotMultipleOfStep(p, t) == 0));
    if (ok) return vb::String();
    return vb::String(River() ? "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で\r\n割切れる値を入力のこと"
                              : "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で割切れる値を入力のこと");
  };
  Text6.KeyPress = [](Integer& k) {
    if (k == 13) k = 0;
  };
  Text6.GotFocus = [this] {
    print::ShowFieldValue(Text6, Pitch(), "##0");
    SelectAllText(Text6);
  };
  Text6.KeyDown = [this, pitch](Integer& key, Integer) {
    if (key != vb::vbKeyReturn || !print::EnterNumber(Text6, pitch)) return;
    Text6.SetAlignment(vb::vbRightJustify);
    key = 0;
    fa.SetRow(1);
    fa.SetCol(1);
    fa.SetFocus();
  };
  Text6.LostFocus = [this, pitch] {
    // The result is not needed: the box is filled again from the record, so a refused text gives
    // way to the stored pitch, and the rows are computed with that.
    print::EnterNumber(Text6, pitch);
    print::ShowFieldValue(Text6, Pitch(), "##0");
    TimeCalculation();
  };
  // The magnification of a registered pattern: 0 stands for none given (the reader makes it 1).
  print::NumberEntry factor;
  factor.room.mask = "#0.0";
  factor.room.holds = print::NumberRoom::Holds::Single;
  factor.room.negative = false;
  factor.stored = [] { return double(RecordedRainFactor); };
  factor.store = [](double v) { RecordedRainFactor = static_cast<Single>(v); };
  Text1.KeyPress = [](Integer& k) {
    if (k == 13) k = 0;
  };
  Text1.KeyDown = [this, factor](Integer& key, Integer) {
    // Enter stores the factor without moving the focus on.
    if (key == vb::vbKeyReturn) print::EnterNumber(Text1, factor);
  };
  Text1.LostFocus = [this, factor] {
    print::EnterNumber(Text1, factor);
    // Shows the stored factor, which replaces a refused text and puts an accepted one into the
    // mask's form.
    print::ShowFieldValue(Text1, RecordedRainFactor, "#0.0");
  };
}

// Recounts the rows from the rain first, then checks the period afresh, since leaving a field does
// not judge everything. The river goes back to its own conditions; the pond unloads and follows
// the road of the recorded rainfall.
void JisekiForm::Next() {
  RecountRecordedRainRowsFromRain(rec_);
  EnsureRecordedRainRows(rec_);
  struct Check {
    bool failed;
    const char* message;
    vb::Control* focus;
  };
  // All conditions are worked out before the loop, but only the first failure is reported and gets
  // the focus. The form of each date therefore stands before the comparison that relies on it.
  const Check checks[] = {
      {!DateFormOk(StartDate()), "開始年月日の入力が不適切です", &Text2},
      {!DateFormOk(EndDate()), "完了年月日の入力が不適切です", &Text3},
      {!(StartDate() <= EndDate()), "完了年月日は\r\n開始年月日より後の年月日を入力すること", &Text3},
      {!TimeFormOk(StartTime()), "開始時分の入力が不適切です", &Text4},
      {!TimeFormOk(EndTime()), "完了時分の入力が不適切です", &Text5},
      {StartDate() == EndDate() && StartTime() > EndTime(), "完了時分は\r\n開始時分より後の時分を入力すること", &Text5},
      {patterns_ && !vb::FileExists(RegisteredRainfallPatternPath(RainPatternArea, RainPatternNumber)),
       "未登録の降雨パターンが選択されています\r\n登録されている降雨パターンを選択してください", &Text5},
  };
  for (const Check& c : checks) {
    if (!c.failed) continue;
    RefuseInput(c.message);
    c.focus->SetFocus();
    return;
  }
  if (River()) {
    Back();
    return;
  }
  LeavingByButton = 0;
  if (DesignMode == 1) SkipNextRefresh = 1;
  Unload();
  const RainNextScreen next = RoadAfterRecordedRainfall();
  // None means that no screen follows, and the form is simply closed.
  if (next != RainNextScreen::None) ui::ShowScreen(RainScreenName(next));
}

}  // namespace ui
