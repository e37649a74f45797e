/*
 * Runs the catchment entry screen of a pond under the infiltration guideline: a grid of up to ten
 * rows over arrays that belong to the project, not to the form. The constructor places the
 * controls and wires their events, Form_Load normalises the project's choices for the facility
 * type, and Midashi then shapes the columns, headings and number masks that display and storing
 * rely on. An edited, cut or pasted cell goes through StoreCell into the arrays, and Mdisp writes
 * the arrays back to the grid through CellText. Every model access uses the current stage and
 * column, read anew at the call. Grid rows 4 to 13 stand for table rows 1 to 10, so code must
 * convert between the two numberings.
 */
#include "ui/pond/modelinput_usui.h"

#include <algorithm>

#include "platform/forms/label_metrics.h"
#include "model/catchment_table.h"
#include "model/project_state.h"
#include "model/settings_record.h"

namespace ui {

using namespace vb;
using model::CurrentColumn;
using model::CurrentStage;

namespace {

constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr Long kFixedRows = 4;
constexpr Long kLastGridRow = 13;
constexpr const char* kFullTableMessage = "流域は10行までです\r\nこれ以上行を追加できません";

// Read the model's current stage at each call, so handlers wired once in the constructor still
// address the stage that is current when they run. C does the same for the column.
long S() { return CurrentStage; }
long C() { return CurrentColumn; }
// 1 is the unit design table, 2 the direct infiltration table, and 0 is set for facility types 2
// and 5, which have no facility columns.
Integer EntryMode() { return model::PondInfilTableChoice(S(), C()); }

// The group text goes into grid row 0 and the item text into rows 1 to 3, where equal neighbouring
// texts merge into one heading cell.
struct Heading {
  const char* group;
  const char* item;
};
// Columns 5-16 of entry mode 1 and 5-13 of entry mode 2.
constexpr Heading kUnitHeadings[12] = {
    {"浸透施設規模", " 浸 透     ﾄﾚﾝﾁ　(m)"},          {"浸透施設規模", " 浸 透     ま す   (個)"},
    {"浸透施設規模", " 透水性     舗装    (㎡)"},       {"単位設計浸透量", " 浸 透    ﾄﾚﾝﾁ  (m3/hr/m)"},
    {"単位設計浸透量", " 浸 透   ま す  (m3/hr/個)"},    {"単位設計浸透量", " 透水性   舗装  (m3/hr/㎡)"},
    {"単位施設空隙貯留量", " 浸 透    ﾄﾚﾝﾁ  (m3/m)"},    {"単位施設空隙貯留量", " 浸 透    ま す  (m3/個)"},
    {"単位施設空隙貯留量", " 透水性     舗装  (m3/㎡)"}, {"設計水頭", " 浸 透     ﾄﾚﾝﾁ   (m)"},
    {"設計水頭", " 浸 透    ま す  (m)"},                {"設計水頭", " 透水性     舗装  (m)"}};
// Indexed by column - 5 like the unit headings, but the design heads come three columns earlier:
// the trench head is column 11 here and column 14 in the unit table.
constexpr Heading kDirectHeadings[9] = {
    {"設計浸透量", " 浸 透     ﾄﾚﾝﾁ   (m3/hr)"},  {"設計浸透量", " 浸 透    ま す  (m3/hr)"},
    {"設計浸透量", " 透水性     舗装   (m3/hr)"}, {"総空隙貯留量", " 浸 透     ﾄﾚﾝﾁ   (m3)"},
    {"総空隙貯留量", " 浸 透    ま す  (m3)"},     {"総空隙貯留量", " 透水性     舗装   (m3)"},
    {"設計水頭", " 浸 透     ﾄﾚﾝﾁ   (m)"},        {"設計水頭", " 浸 透    ま す  (m)"},
    {"設計水頭", " 透水性     舗装    (m)"}};

// The Double variable of a facility column (5-16) under the entry mode.
vb::Array<Double, 3>* FacilityArray(Long col, Integer mode) {
  using namespace model;
  // The order must match kUnitHeadings, since both are indexed by column - 5; a swap in one alone
  // would store values under the wrong heading.
  static vb::Array<Double, 3>* const unit[12] = {
      &PondRowTrenchLength,   &PondRowMasuCount,    &PondRowPavingArea,    &PondRowTrenchUnitInfil,
      &PondRowMasuUnitInfil,  &PondRowPavingUnitInfil, &PondRowTrenchUnitVoid, &PondRowMasuUnitVoid,
      &PondRowPavingUnitVoid, &PondRowTrenchHead,   &PondRowMasuHead,      &PondRowPavingHead};
  // The last three entries are the same head arrays as in the unit table, so design heads carry
  // over when the entry mode changes, while the other columns have separate storage.
  static vb::Array<Double, 3>* const direct[9] = {
      &PondRowTrenchInfil,  &PondRowMasuInfil,  &PondRowPavingInfil, &PondRowTrenchVoidTotal, &PondRowMasuVoidTotal,
      &PondRowPavingVoidTotal, &PondRowTrenchHead, &PondRowMasuHead,  &PondRowPavingHead};
  // Columns 14 to 16 exist in the unit table alone and are resolved whatever the mode: column 14
  // gives unit[9], the trench head. Below 5 or above 16 there is no facility array, and callers
  // take the null as "not a facility column".
  if (col >= 14 && col <= 16) return unit[col - 5];
  if (col < 5 || col > 13) return nullptr;
  // Mode 0 also falls to the direct arrays, so a caller for which that matters has to check the
  // mode itself.
  return mode == 1 ? unit[col - 5] : direct[col - 5];
}

}  // namespace

ModelinputUsuiForm::ModelinputUsuiForm()
    : Form("ModelinputUsui"), CatchmentScreenControls(static_cast<vb::Form&>(*this)) {
  SetBorderStyle(vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(13170, 9390);
  SetFontName(kGothic);
  SetFontSize(9.75f);

  // Control array elements have to be loaded before they are placed or captioned further down.
  for (int i = 0; i <= 5; ++i) Label2.Load(i, *this);
  PlaceItemHeading(Label2[4], 240, 240, 1800, "１．流域条件");
  PlaceCatchmentTitle(*this, 2160, 6480, 8760, 60, 4200, 615);
  Label61.SetFontSize(9);

  fa.Move(240, 1800, 12615, 3630);
  fa.SetFontName(kGothic);
  fa.SetFontSize(9);
  fa.SetWordWrap(true);
  fa.SetEditable(flexEDKbdMouse);
  Frame4.Move(10680, 750, 2400, 1005);
  PlaceLabel(Label15, 120, 180, 2160, 255, "この色部分を入力");
  // The same colour that Daicolor gives the headings of the entry columns, so this label serves as
  // their legend.
  Label15.SetBackColor(QBColor(10));
  auto rowButton = [](CommandButton& b, Single left, const char* caption, const char* tip) {
    b.Move(left, 450, 720, 495);
    b.SetCaption(caption);
    b.SetToolTipText(tip);
    b.SetFontSize(8);
    b.SetStyle(1);
  };
  rowButton(Command8, 120, "一行\n追加", "カーソルのある行の上に１行挿入される");
  rowButton(Command9, 840, "一行\n削除", "カーソルのある行が削除される");
  rowButton(Command10, 1560, "数値\n消去", "データをすべて０にします。誤って必要なデータを消さないように！");
  Command8.SetBackColor(RGB(255, 255, 128));
  Command9.SetBackColor(RGB(255, 128, 128));
  Command10.SetBackColor(RGB(255, 128, 128));

  Frame1.SetCaption("浸透施設がある場合の入力表の選択");
  Frame1.Move(240, 690, 3960, 1005);
  Option1.SetCaption("単位設計浸透量入力");
  Option1.Move(120, 330, 2220, 255);
  Option2.SetCaption("浸透量入力");
  Option2.Move(120, 630, 2220, 255);
  Frame3.SetCaption("浸透量の算定方法");
  Frame3.Move(4320, 690, 3000, 1005);
  Option5.SetCaption("有効降雨モデル");
  Option5.Move(120, 240, 2760, 240);
  Option6.SetCaption("一定量差し引きモデル");
  Option6.Move(120, 480, 2760, 240);
  Option7.SetCaption("貯留浸透モデル");
  Option7.Move(120, 720, 2760, 240);

  Label21.Load(0, *this);
  Label6.Load(0, *this);
  Label7.Load(0, *this);
  // The three total labels stand edge to edge: 240 + 3300 = 3540 and 3540 + 975 = 4515. Midashi
  // repeats this chain whenever the grid moves sideways.
  PlaceLabel(Label21[0], 240, 5550, 3300, 255);
  PlaceLabel(Label6[0], 3540, 5550, 975, 255);
  PlaceLabel(Label7[0], 4515, 5550, 720, 255);
  Label6[0].SetAlignment(vbRightJustify);
  Label7[0].SetAlignment(vbRightJustify);

  // Item 2 and the peak-cut frame.
  PlaceItemHeading(Label2[1], 240, 5940, 2775, "２．許容放流量(無=0) Qc=");
  Text2.Move(3000, 5925, 960, 285);
  // The gap after "m" leaves room for the small raised 3 that Label60 lays over it.
  PlaceLabel(Label4, 4000, 5940, 700, 255, "(m /s)");
  vb::PlaceRaised(Label60, "3", Label4, "(m");
  PlacePeakCutFrame(*this, 5400, 5820);

  // Item 3.
  PlaceItemHeading(Label2[2], 240, 6420, 2775, "３．洪水到達時間　    t=");
  Text3.Move(3000, 6405, 475, 285);
  PlaceLabel(Label3, 3480, 6420, 360, 255, "(分)");
  PlaceLabel(Label55, 3960, 6420, 4695, 255, "流域面積計=0で河川の影響なしの場合は入力不要");
  Label55.SetForeColor(RGB(255, 0, 0));
  Label34.Load(1, *this);
  PlaceLabel(Label34[1], 9000, 6420, 1100, 255);
  Command3.SetCaption("洪水到達時間計算");
  Command3.Move(10200, 6360, 1800, 375);
  PlaceLabel(Label54, 3960, 6720, 5400, 255, "上流施設からの流入のみの場合は､流域面積計=0とする");
  Label54.SetForeColor(RGB(255, 0, 0));
  PlaceLabel(Label5, 360, 7020, 9600, 255);
  Label5.SetFontSize(9);

  // Item 4.
  PlaceStepItem(*this, 240, 7440, 3480, 5460, 7440);
  PlaceLabel(Label53, 240, 8760, 7560, 255, "注意：ここで設定を変更するとメニューの全体計算時間ピッチが変更になる");
  Label53.SetFontSize(9);
  PlaceStepField(Label52, 460, "Δｔ=", Text4, Label2[0], 240, 7860, 7845);
  PlaceLabel(Label10, 3000, 7860, 4560, 255, "(2槽式洪水調節池を含む場合はΔｔ=0.1分固定)");
  Label10.SetFontSize(9);
  PlaceStepField(Label9, 1180, "印刷ピッチ=", Text5, Label2[5], 7680, 7860, 7845);
  PlaceLabel(Label8, 240, 8220, 7560, 495,
             "参考：Δtを小さくした場合､印刷ページが増大しますので､計算はΔtで印刷は印刷ピッチで行うこともできます。");
  Label8.SetWordWrap(true);
  Label8.SetFontSize(9);

  PlaceCatchmentFootRow(*this, 8640, 615);
  LoadGridEditMenu(mnuEdit, mniED, ClipboardMenuChoice);

  // These handlers also run the first layout for facility type 1: Form_Load sets an option's value
  // and leaves the drawing to its Click.
  Option1.Click = [this] { ChooseEntryMode(1); };
  Option2.Click = [this] { ChooseEntryMode(2); };
  Option5.Click = [this] { ChooseModel(1); };
  Option6.Click = [this] { ChooseModel(2); };
  Option7.Click = [this] { ChooseModel(3); };
  // Hands the focus back to the first entry cell after a mouse choice. It hangs on MouseUp and not
  // on Click, so setting an option from code does not move the focus.
  for (OptionButton* o : {&Option5, &Option6, &Option7})
    o->MouseUp = [this](Integer, Integer, Single, Single) {
      fa.Select(kFixedRows, 2);
      fa.SetFocus();
    };
  // Fills the fields from the project's present step and pitch, so the user starts from the values
  // in force.
  Option3.Click = [this] {
    TimeStepChangeChoice = 1;
    ShowStepFields(true);
    Label50.SetCaption(StepText(model::TimeStepMinutes));
    Text5.SetText(StepText(model::PrintPitchMinutes));
  };
  Option4.Click = [this] {
    TimeStepChangeChoice = 2;
    ShowStepFields(false);
  };
  Command10.Click = [this] { Command10_Click(); };
  Command21.Click = [this] { Command21_Click(); };
  WireCatchmentCommands(*this);

  fa.AfterEdit = [this](Long row, Long col) { fa_AfterEdit(row, col); };
  fa.KeyUp = [this](Integer& keyCode, Integer) { fa_KeyUp(keyCode); };
  fa.MouseUp = [this](Integer, Integer, Single, Single) {
    model::GridCurrentRow = static_cast<Integer>(fa.Row() - kFixedRows + 1);
  };
  fa.MouseDown = [this](Integer button, Integer, Single, Single) { fa_MouseDown(button); };
  // Daicolor takes its argument by reference, which is why a named variable is needed here.
  fa.GotFocus = [this] {
    Integer one = 1;
    Daicolor(one);
  };
  // Leaving the grid recounts the complete rows, so the stored row count follows what was typed.
  fa.LostFocus = [this] { IFCAD(); };
  fields_.Wire();
}

void ModelinputUsuiForm::Form_Load() {
  using namespace model;
  const long s = S(), c = C();
  // Stays false until Form_Activate has finished, so Activated() tells a loaded screen from one
  // that is ready.
  ScreenActivated = false;
  LoadCatchmentScreen(*this);
  SetUpPeakCutFrame(*this);
  SetUpArrivalNotes(*this);
  TakeArrivalToolResult(*this);
  // Each load starts with the time step left unchanged and its fields hidden, whatever was chosen
  // on an earlier visit.
  TimeStepChangeChoice = 2;
  ShowStepFields(false);
  Option4.SetValue(true);

  // The facility type is brought into line with the pond's design kind first, because the
  // captions, row classes and table layout below all branch on it.
  CurrentFacilityType = GuidelineFacilityTypeOfKind(PondDesignKind(s, c), CurrentFacilityType);
  const Integer type = CurrentFacilityType;
  if (type == 1 || type == 5) ClearPondOutletsAndLevelTable();
  AreaTotalsValid = 0;
  // An untouched pond gets one row.
  if (PondCatchmentRowCount(s, c) == 0) PondCatchmentRowCount(s, c) = 1;
  switch (type) {
    case 1: Label1[1].SetCaption("浸透処理区域の面積･流出係数､浸透量の入力"); break;
    case 2: Label1[1].SetCaption("貯留処理区域の面積･流出係数"); break;
    case 5: Label1[1].SetCaption("全流出域の面積･流出係数"); break;
    default: break;
  }
  fa.SetCols(5);
  fa.SetRows(14);
  fa.SetFixedRows(kFixedRows);
  fa.SetFixedCols(2);
  // These sum to 4995; FAWIDTHD adds 320, giving a five-column grid a width of 5315.
  const Long baseWidths[5] = {455, 1550, 1295, 975, 720};
  for (Long col = 0; col < 5; ++col) fa.SetColWidth(col, baseWidths[col]);
  for (Long r = kFixedRows; r <= kLastGridRow; ++r) fa.SetTextArray(GridCellIndex(fa, r, 0), std::to_string(r - kFixedRows + 1));
  // Capped at the table size, so a larger stored count cannot index past the last row.
  const long rows = std::min<long>(PondCatchmentRowCount(s, c), kCatchmentRows);
  // These facility types allow a single class, so whatever class the counted rows held is
  // overwritten. For other types the stored classes stay.
  for (long r = 1; r <= rows; ++r) {
    if (type == 1) PondRowDivision(s, c, r) = 1;
    if (type == 2 || type == 5) PondRowDivision(s, c, r) = 2;
  }
  AreaClassCaptions[1] = "浸透処理区域";
  AreaClassCaptions[2] = "直接流出域";
  // Choice 0 means no facility columns; without it, a choice left from an infiltration design
  // would remain in the project.
  if (type == 2 || type == 5) PondInfilTableChoice(s, c) = 0;
  if (type == 1) {
    if (PondInfilTableChoice(s, c) == 0) PondInfilTableChoice(s, c) = 1;
    // The outflow model applies to design kind 9 alone, with 3 as its default. For other kinds it
    // is reset to 0, which also keeps Midashi from adding the void and head columns.
    if (PondDesignKind(s, c) == 9) {
      if (PondInfilOutflowModel(s, c) == 0) PondInfilOutflowModel(s, c) = 3;
    } else {
      PondInfilOutflowModel(s, c) = 0;
    }
    if (PondInfilTableChoice(s, c) == 1)
      Option1.SetValue(true);
    else
      Option2.SetValue(true);
    if (PondDesignKind(s, c) == 9) {
      switch (PondInfilOutflowModel(s, c)) {
        case 1: Option5.SetValue(true); break;
        case 2: Option6.SetValue(true); break;
        case 3: Option7.SetValue(true); break;
        default: break;
      }
    }
  } else {
    // No entry option is set for these types, so no Click handler draws the table and it has to be
    // drawn here.
    Midashi();
    Single full = 1;
    Mdisp(full);
  }
  fa.Select(kFixedRows, 2);
  SetCatchmentTabOrder(*this);
}

void ModelinputUsuiForm::Form_Activate() {
  ActivateCatchmentScreen(*this);
  ScreenActivated = true;
}

void ModelinputUsuiForm::ShowStepFields(bool on) {
  for (Control* c : std::initializer_list<Control*>{&Label52, &Text4, &Label2[0], &Label10, &Label9, &Text5, &Label2[5]})
    c->SetVisible(on);
}

// Midashi must come before any cell is written, since it sets the column count and the masks. The
// heading colour comes last because it spans up to the last column.
void ModelinputUsuiForm::Relayout() {
  Midashi();
  Single full = 1;
  Mdisp(full);
  Integer one = 1;
  Daicolor(one);
}

void ModelinputUsuiForm::ChooseEntryMode(Integer mode) {
  // The choice is kept in the project for this stage and column, so it is still there when the
  // screen is loaded again.
  model::PondInfilTableChoice(S(), C()) = mode;
  Relayout();
}

void ModelinputUsuiForm::ChooseModel(Integer model) {
  model::PondInfilOutflowModel(S(), C()) = model;
  Relayout();
}

// ---- layout and display ----

Integer ModelinputUsuiForm::FAWIDTHD() {
  // The extra 320 is added to the plain column widths. The unit table without void and head
  // columns gives 4995 + 4 x 1070 + 2 x 1170 + 320 = 11935.
  Long width = 320;
  for (Long col = 0; col < fa.Cols(); ++col) width += fa.ColWidth(col);
  return static_cast<Integer>(width);
}

// Sets the grid's shape from facility type, entry mode and outflow model. CellText, CellRefusal
// and StoreCell read ColumnMasks, which is filled here and nowhere else, so this has to run before
// any of them.
void ModelinputUsuiForm::Midashi() {
  using namespace model;
  const Integer type = CurrentFacilityType;
  const Integer mode = EntryMode();
  const bool storageModel = PondInfilOutflowModel(S(), C()) == 3;
  // Merging needs both the row and the column flags; it joins neighbouring fixed cells whose texts
  // are equal.
  fa.SetMergeCells(flexMergeFixedOnly);
  for (Long r = 0; r < kFixedRows; ++r) fa.SetMergeRow(r, true);
  fa.SetTop(1800);
  Frame4.SetTop(750);
  if (type == 1) {
    fa.SetLeft(240);
    Frame1.SetVisible(true);
    Frame3.SetVisible(true);
    if (mode == 1) {
      // Five base columns plus six unit columns, or plus all twelve when the storage model needs
      // voids and heads.
      fa.SetCols(storageModel ? 17 : 11);
      for (Long col = 5; col <= 8; ++col) fa.SetColWidth(col, 1070);
      for (Long col = 9; col <= 10; ++col) fa.SetColWidth(col, 1170);
      for (Long col = 11; col < fa.Cols(); ++col) fa.SetColWidth(col, 1070);
    } else {
      // Five base columns plus three infiltration columns, or plus nine with voids and heads.
      fa.SetCols(storageModel ? 14 : 8);
      for (Long col = 5; col < fa.Cols(); ++col) fa.SetColWidth(col, 1070);
    }
    // With the storage model the columns are wider than the screen allows: the direct table alone
    // adds up to 14945. The grid therefore keeps a fixed width of 12615.
    fa.SetWidth(storageModel ? 12615 : FAWIDTHD());
    Frame4.SetLeft(10680);
  } else {
    // Storage and no-facility tables; any other facility type is shown the same way.
    fa.SetLeft(2280);
    Frame1.SetVisible(false);
    Frame3.SetVisible(false);
    fa.SetCols(5);
    fa.SetWidth(FAWIDTHD());
    Frame4.SetLeft(4570);
  }
  // Keeps the totals under the grid. With the grid at 2280 the labels start at 2280, 5580 and
  // 6555.
  Label21[0].SetLeft(fa.Left());
  Label6[0].SetLeft(Label21[0].Left() + Label21[0].Width());
  Label7[0].SetLeft(Label6[0].Left() + Label6[0].Width());
  for (Long col = 0; col < fa.Cols(); ++col) {
    fa.SetMergeCol(col, true);
    fa.SetFixedAlignment(col, flexAlignCenterTop);
  }
  const char* base[5] = {"No", "流域区分", "土地利用", " 面積  (ha)", "  流出 係数"};
  const int blanks[5] = {7, 30, 26, 18, 11};
  // The same text in all four heading rows lets each base column merge into one tall cell.
  // Facility columns are overwritten below with a separate group row.
  for (Long col = 0; col < 5; ++col)
    for (Long r = 0; r < kFixedRows; ++r) fa.SetTextMatrix(r, col, Space(blanks[col]) + base[col]);
  auto heading = [&](Long col, const Heading& h) {
    // Skips columns the grid does not have, for instance when a facility type with five columns
    // still holds entry mode 1.
    if (col >= fa.Cols()) return;
    fa.SetTextMatrix(0, col, h.group);
    for (Long r = 1; r < kFixedRows; ++r) fa.SetTextMatrix(r, col, h.item);
  };
  if (mode == 1) {
    for (Long col = 5; col <= 10; ++col) heading(col, kUnitHeadings[col - 5]);
    if (storageModel)
      for (Long col = 11; col <= 16; ++col) heading(col, kUnitHeadings[col - 5]);
  } else if (mode == 2) {
    for (Long col = 5; col <= 7; ++col) heading(col, kDirectHeadings[col - 5]);
    if (storageModel)
      for (Long col = 8; col <= 13; ++col) heading(col, kDirectHeadings[col - 5]);
  }
  ColumnMasks[3] = AreaFormat;
  ColumnMasks[4] = "0.000";
  // Columns 5 to 7 hold sizes and counts in the unit table, shown with two decimals, but
  // infiltration rates in the direct table, shown with three.
  for (Long col = 5; col <= 7; ++col) ColumnMasks[static_cast<size_t>(col)] = mode == 1 ? "#####0.00" : "####0.000";
  for (Long col = 8; col < fa.Cols(); ++col) ColumnMasks[static_cast<size_t>(col)] = "####0.000";
}

String ModelinputUsuiForm::CellText(Long tableRow, Long col) const {
  using namespace model;
  const long s = S(), c = C();
  switch (col) {
    case 1: {
      // Captions exist for classes 1 and 2 alone; another class shows as blank.
      const Integer cls = PondRowDivision(s, c, tableRow);
      return cls == 1 || cls == 2 ? AreaClassCaptions[static_cast<size_t>(cls)] : String();
    }
    case 2: return PondLandUseName(s, c, tableRow);
    case 3: return FormatNumberPadded(PondRowArea(s, c, tableRow), ColumnMasks[3]);
    case 4: return FormatNumberPadded(PondRowRunoffCoef(s, c, tableRow), ColumnMasks[4]);
    default: {
      auto* a = FacilityArray(col, EntryMode());
      return a ? FormatNumberPadded((*a)(s, c, tableRow), ColumnMasks[static_cast<size_t>(col)]) : String();
    }
  }
}

// Kind 1 is the full redraw with headings, condition fields, totals and blanked spare rows. Kind 2
// first recounts the rows and then refreshes the cells, and other values refresh the cells alone.
void ModelinputUsuiForm::Mdisp(Single& kind) {
  using namespace model;
  const long s = S(), c = C();
  if (kind == 2) PondCatchmentRowCount(s, c) = LeadingCompleteRows();
  if (kind == 1) Midashi();
  // Rows typed below the counted ones are shown too: what a row holds is on the screen.
  auto shown = [&] {
    // With a count of 3 but something held in row 5, five rows are shown.
    return std::min<long>(std::max<long>(PondCatchmentRowCount(s, c), LastHeldCatchmentRow(CatchmentRowSet::Guideline)),
                          kCatchmentRows);
  };
  const long rows = shown();
  for (Long col = 1; col < fa.Cols(); ++col)
    for (long r = 1; r <= rows; ++r) fa.SetTextMatrix(r + kFixedRows - 1, col, CellText(r, col));
  if (kind != 1) return;
  ShowConditionFields(*this, kVariant);
  teikeisan();
  // Blanks what an earlier, longer table left behind. With five rows shown, table rows 6 to 10 are
  // cleared, which are grid rows 9 to 13.
  for (long r = shown() + 1; r <= kCatchmentRows; ++r)
    for (Long col = 1; col < fa.Cols(); ++col) fa.SetTextMatrix(r + kFixedRows - 1, col, "");
}

void ModelinputUsuiForm::IFCAD() { model::PondCatchmentRowCount(S(), C()) = model::LastCompleteRow(); }

// Colours the heading rows from column 2 to the last; the number and class columns are left out
// because the user does not type there.
void ModelinputUsuiForm::Daicolor(Integer&) { fa.Cell(flexcpBackColor, 0, 2, kFixedRows - 1, fa.Cols() - 1) = QBColor(10); }

void ModelinputUsuiForm::teikeisan() {
  using namespace model;
  const long s = S(), c = C();
  // Totals are recalculated for every facility type, though the captions change just for types 1,
  // 2 and 5. Type 1 shows the treated area with the coefficient after treatment, the other two the
  // direct area with the coefficient before it.
  GuidelineCatchmentTotals();
  switch (CurrentFacilityType) {
    case 1:
      Label21[0].SetCaption("浸透流出域計");
      Label6[0].SetCaption(FormatNumberPadded(PondTreatedArea(s, c), AreaFormat));
      Label7[0].SetCaption(FormatNumberPadded(PondRunoffCoefAfter(s, c), "0.000"));
      break;
    case 2:
    case 5:
      Label21[0].SetCaption("直接流出域計");
      Label6[0].SetCaption(FormatNumberPadded(PondDirectArea(s, c), AreaFormat));
      Label7[0].SetCaption(FormatNumberPadded(PondRunoffCoefBefore(s, c), "0.000"));
      break;
    default:
      break;
  }
}

// ---- grid events ----

void ModelinputUsuiForm::GiveRowItsClass(Long n) {
  // Held by reference, so the assignments below write straight into the project.
  auto& cls = model::PondRowDivision(S(), C(), n);
  const Integer type = model::CurrentFacilityType;
  if (type == 1) cls = 1;
  if (type == 2 || type == 5) cls = 2;
  // Reached with 0 just for facility types that do not force a class; a class already given is
  // kept.
  if (cls == 0) cls = 1;
}

String ModelinputUsuiForm::CellRefusal(Long col, const String& text, Double& v) const {
  // An empty result means "accepted", so columns that hold no number are never refused here and v
  // stays as the caller set it.
  if (col != 3 && col != 4 && !FacilityArray(col, EntryMode())) return {};
  return CatchmentNumberRefusal(text, ColumnMasks[static_cast<size_t>(col)], col == 4,
                                col == 4 ? print::NumberRoom::Holds::Single : print::NumberRoom::Holds::Double, v);
}

// The one way from grid text into the project arrays. A single edit passes redisplay true and gets
// the formatted value or a refusal message; cut and paste pass false, so this method neither
// rewrites the cell nor reports.
void ModelinputUsuiForm::StoreCell(Long row, Long col, const String& text, bool redisplay) {
  using namespace model;
  const long s = S(), c = C();
  // Grid row 4 is table row 1: 4 - 4 + 1 = 1.
  const Long n = row - kFixedRows + 1;
  // A name is taken as typed, and an empty one becomes a numbered default: grid row 6 gives
  // "区域-3".
  if (col == 2) {
    PondLandUseName(s, c, n) = text.empty() ? "区域-" + std::to_string(n) : text;
    return;
  }
  auto* a = FacilityArray(col, EntryMode());
  // The class column, and columns without a facility array, are ignored.
  if (col != 3 && col != 4 && !a) return;
  Double v = 0;
  const String refusal = CellRefusal(col, text, v);
  const bool taken = refusal.empty();
  const String& mask = ColumnMasks[static_cast<size_t>(col)];
  if (col == 3) {
    if (taken) PondRowArea(s, c, n) = v;
    // The cell is rewritten from the stored value and not from the typed text, so an accepted
    // number appears in its mask and a refused one gives way to the old value.
    if (redisplay) fa.SetTextMatrix(row, col, FormatNumberPadded(PondRowArea(s, c, n), mask));
  } else if (col == 4) {
    // The coefficient is stored as Single, which is why CellRefusal checks this column against the
    // room of a Single.
    if (taken) PondRowRunoffCoef(s, c, n) = static_cast<Single>(v);
    if (redisplay) fa.SetTextMatrix(row, col, FormatNumberPadded(PondRowRunoffCoef(s, c, n), mask));
  } else {
    if (taken) (*a)(s, c, n) = v;
    if (redisplay) fa.SetTextMatrix(row, col, FormatNumberPadded((*a)(s, c, n), mask));
  }
  // A refused number keeps the value the cell had.
  if (redisplay && !taken) RefuseInput(refusal);
}

void ModelinputUsuiForm::fa_AfterEdit(Long row, Long col) {
  using namespace model;
  // Keeps the row number within 1 to 10 before it is used as an array index.
  if (row < kFixedRows || row > kLastGridRow) return;
  const Long n = row - kFixedRows + 1;
  GridCurrentRow = static_cast<Integer>(n);
  // The class is set before the value is stored and the totals are taken, so a newly typed row
  // already has its class when it is added up.
  GiveRowItsClass(n);
  if (fa.TextMatrix(row, 1).empty()) {
    const Integer cls = PondRowDivision(S(), C(), n);
    // The upper bound of 5 matches the last element of AreaClassCaptions.
    if (cls >= 1 && cls <= 5) fa.SetTextMatrix(row, 1, AreaClassCaptions[static_cast<size_t>(cls)]);
  }
  if (col >= 2 && col <= 16) StoreCell(row, col, fa.TextMatrix(row, col), true);
  teikeisan();
}

void ModelinputUsuiForm::fa_KeyUp(Integer keyCode) {
  if (keyCode == vbKeyReturn) {
    const Long col = fa.Col(), cols = fa.Cols(), row = fa.Row();
    // Enter moves right, and from the last column to column 2 of the next row. In a five-column
    // grid, Enter in column 4 of row 4 leads to row 5, column 2; in the last column of the last
    // row the cursor stays.
    if (col >= 1 && col <= cols - 2) {
      fa.SetCol(col + 1);
    } else if (col == cols - 1 && row < fa.Rows() - 1) {
      fa.Select(row + 1, 2);
      fa.ShowCell(row + 1, 2);
    }
  }
  // Taken after the move, so row commands act on the row the cursor has reached.
  model::GridCurrentRow = static_cast<Integer>(fa.Row() - kFixedRows + 1);
}

// ---- buttons ----

void ModelinputUsuiForm::Command10_Click() {
  using namespace model;
  const long s = S(), c = C();
  // The cell editor is closed before the cells are blanked, so no edit is left open over a cleared
  // cell.
  fa.FinishEditing(false);
  for (Long r = kFixedRows; r <= kLastGridRow; ++r)
    for (Long col = 1; col < fa.Cols(); ++col) fa.SetTextMatrix(r, col, "");
  // The callback zeroes the facility arrays of the table in use; it does not touch those belonging
  // solely to the other entry mode. Any mode other than 1 counts as the direct table, where
  // columns 14 to 16 reach the same head arrays as 11 to 13.
  ClearCatchmentRows([&](long r) {
    for (Long col = 5; col <= 16; ++col)
      if (auto* a = FacilityArray(col, EntryMode() == 1 ? 1 : 2)) (*a)(s, c, r) = 0;
  });
  fa.Select(kFixedRows, 2);
  // The totals shown are those of the values just cleared.
  AreaTotalsValid = 0;
}

void ModelinputUsuiForm::Command21_Click() {
  // The open edit is closed first, then the rows are tidied, and the check for the next screen
  // comes last so that it judges the tidied table.
  fa.FinishEditing(true);
  model::TidyGuidelineCatchmentRows();
  LeaveForNextUnlessRefused(*this, engine::CatchmentNextScreenMessage(true));
}

void ModelinputUsuiForm::InsertDelete(Integer& insertFlag, Integer& deleteFlag) {
  using namespace model;
  fa.FinishEditing(true);
  // Row 0 means there is no row to act on; the table then stays as it is and the grid just gets
  // the focus back.
  if (const Integer k = CatchmentCommandRow(); k != 0) {
    GridCurrentRow = k;
    // An insert that returns false is reported as a full table. The redraw below follows in either
    // case.
    if (insertFlag == 1 && !InsertCatchmentRow(CatchmentRowSet::Guideline, k)) RefuseCatchmentEntry(kFullTableMessage);
    if (deleteFlag == 1) DeleteCatchmentRow(CatchmentRowSet::Guideline, k);
    Single full = 1;
    Mdisp(full);
  }
  fa.SetFocus();
}

// ---- clipboard ----

void ModelinputUsuiForm::fa_MouseDown(Integer button) {
  // The clipboard menu belongs to the right button; other buttons keep the grid's own behaviour.
  if (button != vbRightButton) return;
  RunCatchmentClipboardMenu(
      *this, ClipboardMenuChoice, [this](Long c1, Long c2, Long r1, Long r2) { CutGuidelineCatchmentGridCells(c1, c2, r1, r2); },
      [this](Long c1, Long c2, Long r1, Long r2) { CopyGuidelineCatchmentGridCells(c1, c2, r1, r2); },
      [this](Long c1, Long r1) { PasteGuidelineCatchmentGridCells(c1, r1); });
}

void ModelinputUsuiForm::CopyGuidelineCatchmentGridCells(Long c1, Long c2, Long r1, Long r2) {
  // Refuses a block that starts in the heading rows or in the number and class columns, so its
  // first cell is at least row 4, column 2.
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  CopyCatchmentBlock(*this, c1, c2, r1, r2);
}

void ModelinputUsuiForm::CutGuidelineCatchmentGridCells(Long c1, Long c2, Long r1, Long r2) {
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  // Emptied cells go through StoreCell too, so the project follows the grid and the same
  // acceptance rules apply as for typing.
  CutCatchmentBlock(*this, c1, c2, r1, r2, [this](Long r, Long col, const String& text) { StoreCell(r, col, text, false); });
}

void ModelinputUsuiForm::PasteGuidelineCatchmentGridCells(Long c1, Long r1) {
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  // A pasted row is an entered row: it takes its class as a cell edit gives it.
  PasteCatchmentBlock(
      *this, c1, r1, kLastGridRow, [this](Long r) { GiveRowItsClass(r - kFixedRows + 1); },
      [this](Long r, Long col, const String& text) { StoreCell(r, col, text, false); },
      [this](Long, Long col, const String& text) {
        // This callback asks for the refusal text alone; the parsed number is dropped, and storing
        // is left to the callback above.
        Double v = 0;
        return CellRefusal(col, text, v);
      });
}

}  // namespace ui
