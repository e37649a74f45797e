/*
 * Lets the user edit the catchment rows of the current pond together with its discharge, arrival
 * time and time step settings. The model arrays, indexed by stage, column and row, hold the data;
 * the grid is a view that is refilled from them through CellText. A finished edit goes through
 * StoreCell, which checks and stores the value, recounts the rows and renews the totals, while the
 * clipboard stores through StoreColumn directly. One model setting chooses between a 14-column and
 * a 9-column layout, and nearly all display code asks UnitLayout which one is in force. Grid rows
 * count from 0 and model rows from 1, so each crossing adds or subtracts one.
 */
#include "ui/pond/modelinput.h"

#include <algorithm>

#include "platform/forms/label_metrics.h"
#include "model/catchment_table.h"
#include "model/project_state.h"
#include "model/settings_record.h"

namespace ui {

using namespace vb;
using model::CurrentColumn;
using model::CurrentStage;
using print::ShowGridCellEditor;

namespace {

constexpr Long kInputColour = RGB(0, 255, 0);
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kLegendBoth = "流域区分　1-浸透処理区域             2-直接流出域";
constexpr const char* kLegendDirect = "流域区分　2-直接流出域";
constexpr const char* kFullTableMessage = "流域は10行までです\r\nこれ以上行を追加できません";

// Column widths of the two layouts.
constexpr Long kUnitWidths[14] = {455, 575, 1295, 995, 640, 935, 815, 935, 815, 935, 815, 755, 455, 380};
// The first five widths equal those of the unit layout, so the number, class, land use, area and
// coefficient columns stay in place when the layout changes. These nine add up to 8105 and the
// fourteen above to 10800, a little under the grid widths of 8340 and 11030 that ShowLayout sets.
constexpr Long kVolumeWidths[9] = {455, 575, 1295, 995, 640, 1415, 935, 815, 980};

long S() { return CurrentStage; }
long C() { return CurrentColumn; }
// Choice 1 is the layout with unit quantities and counts. Any other value, 0 included, is treated
// as the layout with one infiltration quantity per row.
bool UnitLayout() { return model::PondInfilTableChoice(S(), C()) == 1; }

// The raised "3" of a cubic-metre unit label, after the unit's text `before`.
void PlaceCube(Label& cube, Label& unit, const char* before) {
  cube.SetFontName(kGothic);
  vb::PlaceRaised(cube, "3", unit, before);
}

// The text of a catchment cell of the current layout.
String CellText(long r, long col) {
  using namespace model;
  // The row passed in is a model row, counted from 1. Columns 5 to 8 change their meaning with the
  // layout: column 6, for instance, is the masu count in the unit layout but the void storage area
  // in the other, where the unit layout has that area in column 11. Columns 9 to 13 occur in the
  // unit layout alone.
  const long s = S(), c = C();
  const bool unit = UnitLayout();
  switch (col) {
    case 1: return CatchmentClassText(PondRowDivision(s, c, r));
    case 2: return PondLandUseName(s, c, r);
    case 3: return FormatNumberPadded(PondRowArea(s, c, r), AreaFormat);
    case 4: return FormatNumberPadded(PondRowRunoffCoef(s, c, r), "0.000");
    case 5: return FormatNumberPadded(unit ? PondRowMasuUnitInfil(s, c, r) : PondRowInfilTotal(s, c, r), "###0.000");
    case 6:
      return unit ? FormatNumberPadded(PondRowMasuCount(s, c, r), "#####0")
                  : FormatNumberPadded(PondRowVoidStorageArea(s, c, r), "#0.000");
    case 7:
      return unit ? FormatNumberPadded(PondRowTrenchUnitInfil(s, c, r), "###0.000")
                  : FormatNumberPadded(PondRowVoidStorageHeight(s, c, r), "0.0");
    case 8:
      return unit ? FormatNumberPadded(PondRowTrenchLength(s, c, r), "#####0")
                  : FormatNumberPadded(PondRowVoidRatio(s, c, r), "####0");
    case 9: return FormatNumberPadded(PondRowPavingUnitInfil(s, c, r), "###0.000");
    case 10: return FormatNumberPadded(PondRowPavingArea(s, c, r), "#####0");
    case 11: return FormatNumberPadded(PondRowVoidStorageArea(s, c, r), "#0.000");
    case 12: return FormatNumberPadded(PondRowVoidStorageHeight(s, c, r), "0.0");
    case 13: return FormatNumberPadded(PondRowVoidRatio(s, c, r), "#0");
    // Column 0 ends up here and gets no text, because the row numbers are written separately.
    default: return {};
  }
}

// The array behind a number cell of columns 3-13 and the mask it is shown with after an edit.
struct NumberCell {
  // At most one of the two pointers is set, and it tells whether the value is kept as a Double or
  // a Single. Both stay null for a column that holds no number, so callers test them before
  // storing.
  vb::Array<Double, 3>* d = nullptr;
  vb::Array<Single, 3>* f = nullptr;
  const char* mask = "";
};
// This must pick the same array for a column as CellText does, in both layouts. Otherwise an edit
// would be stored in one quantity while the cell is later refilled from another.
NumberCell NumberCellOf(long col) {
  using namespace model;
  const bool unit = UnitLayout();
  switch (col) {
    // The mask is left empty because the area uses the model's AreaFormat, which CellRefusal and
    // StoreColumn put in for column 3.
    case 3: return {&PondRowArea, nullptr, ""};
    case 4: return {nullptr, &PondRowRunoffCoef, "0.000"};
    case 5: return {unit ? &PondRowMasuUnitInfil : &PondRowInfilTotal, nullptr, "###0.000"};
    case 6: return unit ? NumberCell{&PondRowMasuCount, nullptr, "####0"} : NumberCell{nullptr, &PondRowVoidStorageArea, "#0.000"};
    case 7:
      return unit ? NumberCell{&PondRowTrenchUnitInfil, nullptr, "###0.000"}
                  : NumberCell{nullptr, &PondRowVoidStorageHeight, "0.0"};
    case 8: return unit ? NumberCell{&PondRowTrenchLength, nullptr, "####0"} : NumberCell{nullptr, &PondRowVoidRatio, "####0"};
    case 9: return {&PondRowPavingUnitInfil, nullptr, "###0.000"};
    case 10: return {&PondRowPavingArea, nullptr, "####0"};
    case 11: return {nullptr, &PondRowVoidStorageArea, "#0.000"};
    case 12: return {nullptr, &PondRowVoidStorageHeight, "0.0"};
    case 13: return {nullptr, &PondRowVoidRatio, "#0"};
    default: return {};
  }
}

}  // namespace

ModelinputForm::ModelinputForm() : Form("Modelinput"), CatchmentScreenControls(static_cast<vb::Form&>(*this)),
      ArrivalStepControls(static_cast<vb::Form&>(*this)) {
  SetBorderStyle(vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(12975, 9390);
  SetFontName(kGothic);
  SetFontSize(9.75f);

  PlaceCatchmentTitle(*this, 480, 7695, 8160, 50, 4695, 465);
  PlaceLabel(Label35, 4245, 510, 7650, 580,
             "平均空隙貯留量は、左の浸透施設の補足条件です。浸透施設の流出計算で貯留浸透モデルを       "
        "使用する場合に必要なデータです。(貯留浸透モデル：浸透量は､浸透施設の空隙が満杯に     "
        "なるまではその量に比例して増加し、満杯時から一定(全浸透量)となります)");
  Label35.SetWordWrap(true);
  Label35.SetFontSize(7.5f);
  // The elements have to exist before they are placed by index further down. Index 5 is not loaded
  // here.
  for (int i : {0, 1, 2, 3, 4, 6}) Label2.Load(i, *this);
  PlaceItemHeading(Label2[4], 1440, 840, 2535, "１．流域条件及び浸透量等");
  PlaceLabel(Label54, 4245, 1080, 4695, 255, "上流施設からの流入のみの場合は､流域面積計=0とする");
  Label54.SetForeColor(RGB(255, 0, 0));
  Label54.SetAlignment(vbCenter);
  PlaceLabel(Label15, 4245, 1320, 1530, 255, "この色部分を入力");
  Label15.SetBackColor(kInputColour);
  Label34.Load(0, *this);
  Label34.Load(1, *this);
  PlaceLabel(Label34[0], 5760, 1320, 6675, 255, "流域削除は､面積又は流出係数を０に､平均空隙貯留量は０でもOK");

  auto rowButton = [](CommandButton& b, Single top, const char* caption, const char* tip) {
    b.Move(840, top, 615, 495);
    b.SetCaption(caption);
    b.SetToolTipText(tip);
    b.SetFontSize(8);
  };
  // Narrow buttons show their captions on two lines.
  rowButton(Command8, 1560, "一行\n追加", "カーソルのある行の上に１行挿入される");
  rowButton(Command9, 2040, "一行\n削除", "カーソルのある行が削除される");
  rowButton(Command10, 2520, "数値\n消去", "データをすべて０にします。誤って必要なデータを消さないように！");
  // A VB command button shows its back colour only in the graphical style, so the style is set
  // along with the colour. The red marks the two buttons that remove data.
  for (CommandButton* b : {&Command9, &Command10}) {
    b->SetStyle(1);
    b->SetBackColor(RGB(255, 128, 128));
  }

  // Headings over the grid.
  PlaceLabel(Label23, 1440, 1560, 470, 855, "  No");
  PlaceLabel(Label13, 1890, 1560, 580, 855, "    流域区分");
  PlaceLabel(Label25, 2460, 1560, 1300, 855, "         土地利用");
  PlaceLabel(Label27, 3750, 1560, 1000, 855, "                    　面積           (ha)");
  PlaceLabel(Label28, 4740, 1560, 655, 855, "　 　        流出     係数");
  for (Label* l : {&Label23, &Label13, &Label25, &Label27, &Label28}) {
    l->SetWordWrap(true);
    l->SetBorderStyle(1);
  }
  Label23.SetFontSize(9.75f);
  Label25.SetFontSize(10.5f);
  Label13.SetFontSize(9);
  Label28.SetFontSize(9);
  Label27.SetFontSize(9);
  PlaceLabel(Label16, 5385, 1560, 6810, 270, "浸透施設(単位設計浸透量(Q)､設置数量(N)､面積(ha)･高(m)･空隙率(%))");
  // The captions of this label and the next two are filled in by Form_Load, together with the
  // raised "3" that belongs to each.
  PlaceLabel(Label17, 5385, 1830, 1755, 315);
  PlaceLabel(Label18, 7125, 1830, 1755, 315);
  PlaceLabel(Label14, 8865, 1830, 1755, 315);
  PlaceLabel(Label40, 10605, 1830, 1590, 315, "平均空隙貯留量");
  PlaceLabel(Label29, 5385, 2145, 930, 270, "Q");
  PlaceLabel(Label30, 6315, 2145, 825, 270, "N ");
  PlaceLabel(Label19, 7125, 2145, 930, 270, "Q");
  PlaceLabel(Label20, 8055, 2145, 825, 270, "N ");
  PlaceLabel(Label24, 8865, 2145, 930, 270, "Q");
  PlaceLabel(Label22, 9795, 2145, 825, 270, "N ");
  PlaceLabel(Label36, 10605, 2145, 750, 270, "面積 ha");
  PlaceLabel(Label37, 11355, 2145, 450, 270, "高");
  PlaceLabel(Label38, 11805, 2145, 390, 270, "率");
  PlaceLabel(Label32, 12180, 1560, 255, 855);
  Label33.Load(0, *this);
  Label33.Load(1, *this);
  PlaceLabel(Label33[0], 12180, 3615, 255, 225);
  PlaceLabel(Label33[1], 12180, 3810, 255, 225);
  for (Label* l : {&Label16, &Label17, &Label18, &Label14, &Label40, &Label29, &Label30, &Label19, &Label20, &Label24,
                   &Label22, &Label36, &Label37, &Label38, &Label32}) {
    l->SetBackColor(RGB(192, 192, 192));
    l->SetBorderStyle(1);
    l->SetFontSize(9);
    l->SetAlignment(vbCenter);
  }
  // The one-line heading rows are 210 twips high.
  for (Label* l : {&Label16, &Label29, &Label30, &Label19, &Label20, &Label24, &Label22, &Label36, &Label37, &Label38})
    l->SetFontSize(7.5f);
  // From here on come the headings of the 9-column layout. They lie over the same area as the ones
  // above, and ShowLayout makes one set visible and hides the other, so a heading added to either
  // set must also be added to its list there.
  PlaceLabel(Label41, 5385, 1560, 4140, 270, "浸透施設(浸透量(Q)､平均空隙貯留量)");
  PlaceLabel(Label42, 5385, 1830, 1425, 315);
  PlaceLabel(Label49, 6795, 1830, 2730, 315, "平均空隙貯留量");
  PlaceLabel(Label48, 5385, 2145, 1425, 270, "浸透量(Q)");
  PlaceLabel(Label46, 6795, 2145, 945, 270, "面積(ha)");
  PlaceLabel(Label45, 7725, 2145, 825, 270, "高さ(m)");
  PlaceLabel(Label44, 8535, 2145, 990, 270, "空隙率(%)");
  PlaceLabel(Label43, 9510, 1560, 255, 855);
  PlaceLabel(Label47, 9510, 3615, 255, 615);
  for (Label* l : {&Label41, &Label42, &Label49, &Label48, &Label46, &Label45, &Label44, &Label43}) {
    l->SetBorderStyle(1);
    l->SetFontSize(9);
    l->SetAlignment(vbCenter);
  }
  for (Label* l : {&Label41, &Label48, &Label46, &Label45, &Label44}) l->SetFontSize(7.5f);
  Label40.SetToolTipText("浸透施設の流出モデルにおいて貯留浸透モデルを使用するために必要なデータ");
  Label49.SetToolTipText("浸透施設の流出モデルにおいて貯留浸透モデルを使用するために必要なデータ");

  fa.Move(1440, 2415, 11030, 1215);
  fa.SetRows(10);
  // With no fixed rows, grid row 0 is already the first catchment row. Column 0 is fixed and
  // carries the row number.
  fa.SetFixedRows(0);
  fa.SetCols(14);
  fa.SetFixedCols(1);
  fa.SetFontName(kGothic);
  Text.Move(2760, 2415, 1884, 348);
  Text.SetVisible(false);
  Text.SetFontName(kGothic);
  LoadGridEditMenu(mnuEdit, mniED, CatchmentMenuCommand);

  // Totals under the grid.
  const Single rowTop[4] = {3615, 3810, 4005, 4215};
  for (int i = 0; i < 3; ++i) {
    PlaceLabel(Label21.Load(i, *this), 1440, rowTop[i], 2310, 225);
    PlaceLabel(Label6.Load(i, *this), 3750, rowTop[i], 1000, 225);
    PlaceLabel(Label7.Load(i, *this), 4740, rowTop[i], 655, 225);
    Label6[i].SetAlignment(vbRightJustify);
    Label7[i].SetAlignment(vbRightJustify);
  }
  Label21[0].SetCaption("1.浸透流出域計");
  Label21[1].SetCaption("2.直接流出域計");
  Label21[2].SetCaption("計");
  // Loads one element of a label array and places it on a totals line. The row argument is an
  // index into rowTop, so row 2 puts the label at 4005.
  auto total = [&](ControlArray<Label>& a, int index, Single left, int row, Single width, const char* caption = "") {
    Label& l = a.Load(index, *this);
    PlaceLabel(l, left, rowTop[row], width, 225, caption);
    l.SetFontSize(9);
  };
  total(Label8, 0, 5385, 0, 930, "   ΣN=");
  total(Label9, 0, 6315, 0, 810);
  total(Label10, 0, 7125, 0, 930, "   ΣL=");
  total(Label11, 0, 8055, 0, 810);
  total(Label26, 0, 8865, 0, 930, "   ΣA=");
  total(Label31, 0, 9795, 0, 810);
  total(Label8, 4, 10605, 0, 1575);
  total(Label8, 1, 5385, 1, 1740);
  total(Label10, 1, 7125, 1, 1740);
  total(Label26, 1, 8865, 1, 1740);
  total(Label8, 5, 10605, 1, 1575);
  total(Label8, 2, 5385, 2, 5220);
  total(Label8, 6, 10605, 2, 1575);
  total(Label8, 3, 5385, 3, 3000);
  // Elements 7 to 12 are the totals of the 9-column layout and share the first three lines with
  // those of the unit layout. ShowLayout switches between them.
  total(Label8, 7, 5385, 0, 1425);
  total(Label8, 8, 5385, 1, 1425);
  total(Label8, 9, 5385, 2, 1425);
  total(Label8, 10, 6795, 0, 2715);
  total(Label8, 11, 6795, 1, 2715);
  total(Label8, 12, 6795, 2, 2715);
  PlaceLabel(Label12, 1680, 4455, 5400, 255, "流域区分 1-浸透処理区域 2-直接流出域");

  // Item 2: allowable discharge, peak cut.
  PlaceItemHeading(Label2[1], 1440, 4815, 2775, "２．許容放流量(無=0) Qc=");
  Text2.Move(4200, 4815, 960, 285);
  PlaceLabel(Label4, 5200, 4815, 700, 255);
  PlacePeakCutFrame(*this, 6000, 4695);
  Command5.SetCaption("流域の考え方");
  Command5.Move(10800, 5175, 1575, 375);
  Command5.SetStyle(1);
  Command5.SetBackColor(RGB(255, 255, 128));

  // Item 3: arrival time.
  PlaceItemHeading(Label2[2], 1440, 5295, 2775, "３．洪水到達時間　    t=");
  Text3.Move(4200, 5295, 475, 285);
  PlaceLabel(Label3, 4680, 5295, 360, 255, "(分)");
  PlaceLabel(Label55, 5040, 5295, 4695, 255);
  Label55.SetForeColor(RGB(255, 0, 0));
  PlaceLabel(Label5, 1560, 5655, 6255, 495);
  Label5.SetWordWrap(true);
  Label5.SetFontSize(9);

  // Item 4: time step and print pitch.
  PlaceStepItem(*this, 1440, 6375, 4560, 1440, 6765);
  PlaceStepField(Label52, 460, "Δｔ=", Text4, Label2[0], 4080, 6765, 6735);
  // Element 0 of this array is a total under the grid, while element 1 is the caption of the print
  // pitch field. ShowLayout therefore names element 0 explicitly instead of hiding the whole
  // array.
  Label9.Load(1, *this);
  PlaceStepField(Label9[1], 1180, "印刷ピッチ=", Text5, Label2[6], 6840, 6765, 6735);
  Label8.Load(13, *this);
  PlaceLabel(Label8[13], 1440, 7155, 8760, 495,
             "参考：Δtを小さくした場合､印刷ページが増大しますので､計算はΔtで印刷　　　は印刷ピッチで行うこともできます。");
  Label8[13].SetWordWrap(true);
  Label8[13].SetFontSize(9);
  PlaceLabel(Label53, 1440, 7695, 8760, 255, "注意：ここで設定を変更するとメニューの全体計算時間ピッチが変更になる");
  Label53.SetFontSize(9);

  Picture3.Move(10320, 5535, 2535, 2655);

  // Bottom band.
  PlaceLabel(Label34[1], 1680, 8415, 1005, 255);
  Command3.SetCaption("洪水到達\n時間計算");
  Command3.Move(1680, 8640, 1005, 495);
  Command3.SetFontSize(8);
  Frame1.SetCaption("浸透施設がある場合の入力表の選択");
  Frame1.Move(2760, 8415, 4215, 735);
  Option1.SetCaption("単位設計浸透量入力");
  Option1.Move(120, 330, 2100, 255);
  Option2.SetCaption("浸透量入力");
  Option2.Move(2400, 330, 1500, 255);
  PlaceCatchmentFootRow(*this, 8535, 735);

  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Option3.Click = [this] { Option3_Click(); };
  Option4.Click = [this] { Option4_Click(); };
  Command5.Click = [] {
    MsgBox(
        "ここで入力された浸透量と空隙貯留量は\r\n"
        "流域区分に関係なく合計されて流入量全体から差し引かれ池に流入します\r\n"
        "流域区分ことに､流出量と浸透量を考慮したい場合は\r\n"
        "２段以上の個々の池として設計し直してください\r\n"
        "ここでは､浸透施設や空隙貯留施設が流域下流にあり浸透量や空隙貯留量の合計を全体流出量から差し引ける状況にある場合に限ります",
        vbOKOnly);
  };
  Command10.Click = [this] { Command10_Click(); };
  Command21.Click = [this] { Command21_Click(); };
  WireCatchmentCommands(*this);

  print::GridCellEditing editing;
  // The result of StoreCell is handed back to the grid editor, so the editor learns whether the
  // value was taken. By then StoreCell has already put the earlier value back into a refused cell.
  editing.committed = [this](Long row, Long col, bool) { return StoreCell(row, col); };
  editing.nextCell = [this] { EnterMove(); };
  editing.defaultWhenEmpty = [](Long, Long col) { return col == 2; };  // the land use's default name
  print::WireGridCellEditor(fa, Text, editing);
  // A key typed in the grid makes its row the one the row commands act on.
  fa.KeyPress = [this, open = fa.KeyPress](Integer& keyAscii) {
    model::GridCurrentRow = static_cast<Integer>(fa.Row() + 1);
    // Enter on the grid edits the cell's text, as Space and Backspace do.
    if (keyAscii == 13)
      ShowGridCellEditor(fa, Text, keyAscii);
    else
      open(keyAscii);
  };
  // A click also sets the row for the row commands, counted from 1 like the model rows.
  fa.MouseUp = [this](Integer, Integer, Single, Single) { model::GridCurrentRow = static_cast<Integer>(fa.Row() + 1); };
  fa.MouseDown = [this](Integer button, Integer, Single, Single) { fa_MouseDown(button); };
  fields_.Wire();
}

void ModelinputForm::Form_Load() {
  using namespace model;
  const long s = S(), c = C();
  // Stays 0 while the screen is being filled. Form_Activate sets it to -1, the VB True.
  ScreenActivated = 0;
  StepChangeChoice = 2;
  LoadCatchmentScreen(*this);

  SetUpPeakCutFrame(*this);
  Picture3.Cls();
  if (DesignMode == 1) Command5.SetVisible(false);
  Label17.SetCaption("ますQ(m /hr･個)");
  Label18.SetCaption("ﾄﾚﾝﾁQ(m /hr･m)");
  Label14.SetCaption("舗装Q(m /hr･㎡)");
  Label42.SetCaption("浸透量(m /s)");
  Label4.SetCaption("(m /s)");
  // The third argument repeats the start of the unit label's caption up to the blank that is left
  // for the raised figure. If a caption above changes, the matching text here must change with it.
  PlaceCube(Label56, Label17, "ますQ(m");
  PlaceCube(Label57, Label18, "ﾄﾚﾝﾁQ(m");
  PlaceCube(Label58, Label14, "舗装Q(m");
  PlaceCube(Label60, Label4, "(m");
  PlaceCube(Label59, Label42, "浸透量(m");
  SetUpArrivalNotes(*this);
  TakeArrivalToolResult(*this);
  ShowStepFields(false);

  // A pond without a choice yet starts in the 9-column layout.
  if (PondInfilTableChoice(s, c) == 0) PondInfilTableChoice(s, c) = 2;
  // Choosing the option does more than mark the button: the columns and headings are arranged in
  // its Click handler, the place where ShowLayout is called. The stored choice must be settled
  // before this point.
  if (PondInfilTableChoice(s, c) == 1)
    Option1.SetValue(true);
  else
    Option2.SetValue(true);
  Option4.SetValue(true);

  // The facility type is derived anew from the pond's design kind. The diagram, the caption, the
  // heading colours and the classes of the rows below all depend on it, so they have to follow
  // this line.
  CurrentFacilityType = PlainFacilityTypeOfKind(PondDesignKind(s, c), CurrentFacilityType);
  if (CurrentFacilityType == 1 || CurrentFacilityType == 5) ClearPondOutletsAndLevelTable();
  DrawRunoffControlModelDiagram(Picture3, CurrentFacilityType, 2, 800, 50);

  AreaTotalsValid = 0;
  // At least one row counts, so that a new pond opens with a row to fill in.
  if (PondCatchmentRowCount(s, c) == 0) PondCatchmentRowCount(s, c) = 1;
  Label23.SetBackColor(BackColor());
  switch (CurrentFacilityType) {
    case 1: Label1[1].SetCaption("浸透処理区域の面積･流出係数､浸透量の入力"); break;
    case 2: Label1[1].SetCaption("貯留処理区域の面積･流出係数"); break;
    case 3: Label1[1].SetCaption("貯留･浸透処理区域の面積･流出係数､浸透量の入力"); break;
    case 5: Label1[1].SetCaption("全流出域の面積･流出係数"); break;
    default: break;
  }
  for (Label* l : {&Label13, &Label28, &Label25, &Label27}) l->SetBackColor(kInputColour);
  // The option handlers coloured the headings by the facility type held before it was derived
  // above, so the colours are set again here. Starting from the plain colour also resets Label32,
  // which Daicolor2 leaves alone.
  Daicolor1();
  const Integer type = CurrentFacilityType;
  if (type == 1 || type == 3) {
    Label12.SetCaption(kLegendBoth);
    Daicolor2();
  } else if (type == 2 || type == 4 || type == 5) {
    Label12.SetCaption(kLegendDirect);
    Daicolor1();
  }
  const long rows = std::min<long>(PondCatchmentRowCount(s, c), kCatchmentRows);
  // Types 2, 4 and 5 have no treated area, so their counted rows are all forced to class 2, even
  // those that held 1. Types 1 and 3 merely fill in a missing class: a row with 0 becomes 1 and a
  // row with 2 keeps it. This has to happen before Mdisp, whose totals depend on the class.
  for (long r = 1; r <= rows; ++r) {
    if (type == 2 || type == 4 || type == 5)
      PondRowDivision(s, c, r) = 2;
    else if ((type == 1 || type == 3) && PondRowDivision(s, c, r) == 0)
      PondRowDivision(s, c, r) = 1;
  }
  for (long r = fa.FixedRows(); r < fa.Rows(); ++r) fa.SetTextArray(GridCellIndex(fa, r, 0), std::to_string(r + 1));
  SetKeyPreview(true);
  // Mdisp takes its mode by reference, so a named variable is needed.
  Single full = 1;
  Mdisp(full);
  fa.Select(0, 1);
  fa.SetTopRow(0);
  SetCatchmentTabOrder(*this);
}

void ModelinputForm::Form_Activate() {
  ActivateCatchmentScreen(*this);
  ScreenActivated = -1;
}

// ---- layout and display ----

void ModelinputForm::ShowLayout(bool unit) {
  // The column count comes first because the width loop runs up to it. 14 and 9 are exactly the
  // lengths of the two width tables, so a different count would read past the end of one.
  fa.SetCols(unit ? 14 : 9);
  fa.SetWidth(unit ? 11030 : 8340);
  for (long col = 0; col < fa.Cols(); ++col) fa.SetColWidth(col, unit ? kUnitWidths[col] : kVolumeWidths[col]);
  for (Label* l : {&Label16, &Label17, &Label18, &Label14, &Label40, &Label29, &Label30, &Label19, &Label20, &Label24,
                   &Label22, &Label36, &Label37, &Label38, &Label32, &Label56, &Label57, &Label58, &Label33[0],
                   &Label33[1], &Label8[0], &Label9[0], &Label10[0], &Label11[0], &Label26[0], &Label31[0], &Label8[4],
                   &Label8[1], &Label10[1], &Label26[1], &Label8[5], &Label8[2], &Label8[6], &Label8[3]})
    l->SetVisible(unit);
  for (Label* l : {&Label41, &Label42, &Label49, &Label48, &Label46, &Label45, &Label44, &Label43, &Label47, &Label59,
                   &Label8[7], &Label8[8], &Label8[9], &Label8[10], &Label8[11], &Label8[12]})
    l->SetVisible(!unit);
  // ShowCell is called for columns from 1 upwards, so the row numbers in column 0 have to be
  // written here.
  for (long r = fa.FixedRows(); r < fa.Rows(); ++r) fa.SetTextArray(GridCellIndex(fa, r, 0), std::to_string(r + 1));
}

// The earlier choice is read before it is overwritten, because the conversion needs both layouts.
// The new choice must then be stored before the rest, since the cell texts and the heading colours
// look it up through UnitLayout. ShowLayout precedes Faswich, which fills as many columns as the
// grid has at that moment.
void ModelinputForm::Option1_Click() {
  const Integer before = model::PondInfilTableChoice(S(), C());
  model::PondInfilTableChoice(S(), C()) = 1;
  model::ConvertRowInfiltrationForLayout(before, 1);
  ShowLayout(true);
  Faswich();
  const Integer type = model::CurrentFacilityType;
  if (type == 1 || type == 3) Daicolor2();
  if (type == 2 || type == 4 || type == 5) Daicolor1();
}

// Follows the same order as Option1_Click, converting towards the layout with one infiltration
// quantity. A click while choice 2 is already stored passes 2 as both the earlier and the new
// layout.
void ModelinputForm::Option2_Click() {
  const Integer before = model::PondInfilTableChoice(S(), C());
  model::PondInfilTableChoice(S(), C()) = 2;
  model::ConvertRowInfiltrationForLayout(before, 2);
  ShowLayout(false);
  Faswich();
  const Integer type = model::CurrentFacilityType;
  if (type == 1 || type == 3) Daicolor2();
  if (type == 2 || type == 4 || type == 5) Daicolor1();
}

void ModelinputForm::ShowStepFields(bool on) {
  // The element type is written out because the list mixes labels and text boxes, from whose
  // different pointer types the compiler could not deduce one.
  for (Control* c : std::initializer_list<Control*>{&Label52, &Text4, &Label2[0], &Label9[1], &Text5, &Label2[6]})
    c->SetVisible(on);
}

void ModelinputForm::Option3_Click() {
  StepChangeChoice = 1;
  ShowStepFields(true);
  Label50.SetCaption(StepText(model::TimeStepMinutes));
  Text5.SetText(StepText(model::PrintPitchMinutes));
}

void ModelinputForm::Option4_Click() {
  StepChangeChoice = 2;
  ShowStepFields(false);
}

// Takes a grid row counted from 0 and reads the model row one higher, so grid row 0 shows model
// row 1.
void ModelinputForm::ShowCell(Long gridRow, Long col) {
  fa.SetTextMatrix(gridRow, col, CellText(gridRow + 1, col));
}

// Mode 1 renews the whole screen: totals, cells, condition fields and the blank rows below. Mode 2
// first recounts the complete rows and then writes the cells alone. Any other mode writes the
// cells with the count as it stands.
void ModelinputForm::Mdisp(Single& mode) {
  using namespace model;
  // The number of rows shown is the larger of the counted rows and the last row that holds
  // anything, capped at the table size. With 2 counted rows and data down to row 5, five rows are
  // shown.
  const long s = S(), c = C();
  if (mode == 2) PondCatchmentRowCount(s, c) = LeadingCompleteRows();
  // Rows typed below the counted ones are shown too: what a row holds is on the screen.
  const long rows = std::min<long>(std::max<long>(PondCatchmentRowCount(s, c), LastHeldCatchmentRow(CatchmentRowSet::Plain)),
                                   kCatchmentRows);
  // The totals clear the facility values of the direct-runoff rows: the cells show them cleared.
  if (mode == 1) teikeisan();
  for (long col = 1; col < fa.Cols(); ++col)
    for (long r = 1; r <= rows; ++r) ShowCell(r - 1, col);
  if (mode != 1) return;
  ShowConditionFields(*this, kVariant);
  Text.SetText("");
  // Because grid rows count from 0, the row count is itself the index of the first row to blank:
  // with 3 rows shown, grid rows 3 to 9 are emptied. Column 0 is left out to keep the row numbers.
  for (long r = std::max<long>(rows, 0); r <= 9; ++r)
    for (long col = 1; col < fa.Cols(); ++col) fa.SetTextMatrix(r, col, "");
}

// After a change of layout columns 5 to 8 stand for other quantities, so the counted rows are
// written again from the model.
void ModelinputForm::Faswich() {
  const long rows = std::min<long>(model::PondCatchmentRowCount(S(), C()), model::kCatchmentRows);
  for (long col = 1; col < fa.Cols(); ++col)
    for (long r = 1; r <= rows; ++r) ShowCell(r - 1, col);
}

// Colours the headings of the layout in force. The edge box flag matters in the unit layout alone;
// in the other one Label43 and Label47 at the right edge take the colour each time.
void ModelinputForm::ColourFacilityHeadings(Long colour, bool withEdgeBox) {
  if (UnitLayout()) {
    for (Label* l : {&Label16, &Label17, &Label18, &Label14, &Label29, &Label30, &Label19, &Label20, &Label24,
                     &Label22, &Label40, &Label36, &Label37, &Label38, &Label56, &Label57, &Label58})
      l->SetBackColor(colour);
    if (withEdgeBox) Label32.SetBackColor(colour);
  } else {
    for (Label* l : {&Label41, &Label42, &Label59, &Label48, &Label49, &Label46, &Label45, &Label44, &Label43, &Label47})
      l->SetBackColor(colour);
  }
}

void ModelinputForm::Daicolor2() { ColourFacilityHeadings(kInputColour, false); }
void ModelinputForm::Daicolor1() { ColourFacilityHeadings(BackColor(), true); }

// CatchmentTotals has to run first, as the captions below are read from the pond totals in the
// model. Storing a cell and a full Mdisp both come through here.
void ModelinputForm::teikeisan() {
  using namespace model;
  const long s = S(), c = C();
  CatchmentTotals();
  Label6[0].SetCaption(FormatNumberPadded(PondTreatedArea(s, c), AreaFormat));
  Label6[1].SetCaption(FormatNumberPadded(PondDirectArea(s, c), AreaFormat));
  Label6[2].SetCaption(FormatNumberPadded(PondCatchmentArea(s, c), AreaFormat));
  // The three lines follow the captions of Label21: treated, direct, and both together. The
  // coefficient named "After" therefore stands beside the treated area and the one named "Before"
  // beside the direct area.
  Label7[0].SetCaption(FormatNumberPadded(PondRunoffCoefAfter(s, c), "0.000"));
  Label7[1].SetCaption(FormatNumberPadded(PondRunoffCoefBefore(s, c), "0.000"));
  Label7[2].SetCaption(FormatNumberPadded(PondRunoffCoef(s, c), "0.000"));
  const String rate = FormatNumberPadded(PondInfiltrationRate(s, c), DischargeFormat) + "(m3/s)";
  const String voids = FormatNumberPadded(PondVoidStorageTotal(s, c), "#####0.0") + "(m3)";
  // Only the labels of the layout in force get new captions; those of the hidden layout keep their
  // old text.
  if (PondInfilTableChoice(s, c) == 1) {
    Label9[0].SetCaption(FormatNumberPadded(PondMasuCountTotal(s, c), "#####0"));
    Label11[0].SetCaption(FormatNumberPadded(PondTrenchLengthTotal(s, c), "#####0"));
    Label31[0].SetCaption(FormatNumberPadded(PondPavingAreaTotal(s, c), "#####0"));
    Label8[1].SetCaption(" Q･N=" + FormatNumberPadded(PondMasuInfiltrationTotal(s, c), "#####0.000"));
    Label10[1].SetCaption(" Q･N=" + FormatNumberPadded(PondTrenchInfiltrationTotal(s, c), "#####0.000"));
    Label26[1].SetCaption(" Q･N=" + FormatNumberPadded(PondPavingInfiltrationTotal(s, c), "#####0.000"));
    Label8[2].SetCaption(" 設計浸透量計=" + FormatNumberPadded(PondInfiltrationTotal(s, c), "#######0.000") +
                         "(m3/hr)  強度Fc=" + FormatNumberPadded(PondInfiltrationIntensity(s, c), "###0.000") +
                         "(mm/hr)");
    Label8[3].SetCaption(rate);
    Label8[4].SetCaption(voids);
  } else {
    Label8[7].SetCaption(rate);
    Label8[10].SetCaption(voids);
  }
}

// ---- buttons ----

void ModelinputForm::Command10_Click() {
  using namespace model;
  const long s = S(), c = C();
  fa.Clear();
  // The grid's clear takes the row numbers too; they stay on the screen.
  for (long r = 0; r < fa.Rows(); ++r) fa.SetTextArray(GridCellIndex(fa, r, 0), std::to_string(r + 1));
  const bool unit = UnitLayout();
  // The callback receives a model row and sets its facility values to 0. The layout decides which
  // infiltration values are cleared, while the paving and void storage values are cleared in both.
  ClearCatchmentRows([&](long r) {
    if (unit) {
      for (auto* a : {&PondRowMasuUnitInfil, &PondRowMasuCount, &PondRowTrenchUnitInfil, &PondRowTrenchLength})
        (*a)(s, c, r) = 0;
    } else {
      PondRowInfilTotal(s, c, r) = 0;
    }
    PondRowPavingUnitInfil(s, c, r) = 0;
    PondRowPavingArea(s, c, r) = 0;
    PondRowVoidStorageArea(s, c, r) = 0;
    PondRowVoidStorageHeight(s, c, r) = 0;
    PondRowVoidRatio(s, c, r) = 0;
  });
  fa.Select(0, 1);
  AreaTotalsValid = 0;
}

void ModelinputForm::Command21_Click() {
  // An edit still open belongs to the table that is handed on.
  StoreOpenEdit();
  model::TidyCatchmentRows();
  // The message is worked out last, so it is based on the rows as they stand after the open edit
  // was stored and the rows were tidied.
  LeaveForNextUnlessRefused(*this, engine::CatchmentNextScreenMessage(false));
}

// ---- grid editing ----

String ModelinputForm::CellRefusal(Long col, const String& text, Double& v) const {
  // An empty result means that the text is acceptable, and v then holds its value. Nothing is
  // stored here, which lets the paste check use the method as well. Column 2 and columns outside 1
  // to 13 are never refused, and v is left untouched for them.
  if (col == 1) {
    Integer cls = 0;
    const String refusal = CatchmentClassRefusal(text, cls);
    v = cls;
    return refusal;
  }
  if (col < 3 || col > 13) return {};
  const NumberCell cell = NumberCellOf(col);
  // The last choice passes on whether the target array holds Single or Double, so the number is
  // checked against the type it will be stored in.
  return CatchmentNumberRefusal(text, col == 3 ? model::AreaFormat : String(cell.mask), col == 4,
                                cell.f ? print::NumberRoom::Holds::Single : print::NumberRoom::Holds::Double, v);
}

// Takes a model row, counted from 1. With fromEdit true the cell is rewritten and a refusal is
// reported to the user; the clipboard passes false, so that the value is stored or skipped
// silently and the grid is left to the caller.
bool ModelinputForm::StoreColumn(Long col, Long row, const String& text, bool fromEdit) {
  using namespace model;
  const long s = S(), c = C();
  if (col == 2) {
    // A name left empty gets a default made from its row number, for example "区域-3" in row 3, so
    // this column is always accepted.
    PondLandUseName(s, c, row) = text.empty() ? "区域-" + std::to_string(row) : text;
    return true;
  }
  Double v = 0;
  const String refusal = CellRefusal(col, text, v);
  // On a refusal the array is not touched and keeps its earlier value, which the code below relies
  // on when it rewrites the cell.
  if (refusal.empty()) {
    if (col == 1) {
      PondRowDivision(s, c, row) = static_cast<Integer>(v);
    } else if (const NumberCell cell = NumberCellOf(col); cell.d) {
      (*cell.d)(s, c, row) = v;
    } else if (cell.f) {
      (*cell.f)(s, c, row) = static_cast<Single>(v);
    }
  }
  if (!fromEdit) return refusal.empty();
  // The cell shows what its row holds: the value taken, or the earlier one.
  if (col == 1) {
    // The class is read back from the model instead of from the text, so a refused entry such as a
    // wrong class is replaced by the one still stored. The headings then take the colour that
    // suits this row's class.
    const Integer cls = PondRowDivision(s, c, row);
    fa.SetTextMatrix(row - 1, col, FormatNumberPadded(cls, "0"));
    if (cls == 1) Daicolor2();
    if (cls == 2) Daicolor1();
  } else if (const NumberCell cell = NumberCellOf(col); cell.d || cell.f) {
    const String mask = col == 3 ? AreaFormat : String(cell.mask);
    fa.SetTextMatrix(row - 1, col, cell.d ? FormatNumberPadded((*cell.d)(s, c, row), mask)
                                          : FormatNumberPadded((*cell.f)(s, c, row), mask));
  }
  // The refusal is reported last, when the cell already shows the value that stays in force.
  if (!refusal.empty()) RefuseInput(refusal);
  return refusal.empty();
}

void ModelinputForm::StoreOpenEdit() {
  // The position is read before the editor is closed, so that StoreCell receives the cell the edit
  // belongs to. Commands that move, copy or hand on rows call this method first; without it they
  // would work on the value from before the edit.
  const Long row = fa.Row(), col = fa.Col();
  if (print::StoreGridCellEditor(fa, Text)) StoreCell(row, col);
}

bool ModelinputForm::StoreCell(Long gridRow, Long col) {
  using namespace model;
  const Long row = gridRow + 1;
  GridCurrentRow = static_cast<Integer>(row);
  // Must come before the recount and the totals, which are to include the new value. A column
  // outside 1 to 13 has nothing to store and counts as taken.
  const bool taken = col < 1 || col > 13 || StoreColumn(col, row, fa.TextMatrix(gridRow, col), true);
  PondCatchmentRowCount(S(), C()) = LeadingCompleteRows();
  teikeisan();
  // A row with its area and coefficient that the totals leave out says why, when a cell that decides
  // it was stored.
  if (taken && (col == 1 || col == 3 || col == 4))
    if (const String why = UncountedRowMessage(row); !why.empty()) vb::MsgBox(why);
  // A direct-runoff row holds no facility values: the totals cleared them, its cells show that.
  if (PondRowDivision(S(), C(), row) == 2)
    for (Long c = 5; c < fa.Cols() && c <= 13; ++c) ShowCell(gridRow, c);
  // The rows have changed, so the area totals flag is reset even when the entry was refused.
  AreaTotalsValid = 0;
  return taken;
}

void ModelinputForm::EnterMove() {
  const Long row = fa.Row();
  const Integer cls = model::PondRowDivision(S(), C(), row + 1);
  // In a direct-runoff row the cursor stops after the coefficient, since the facility columns are
  // not used there. With class 2 the limit is 5: columns 1 to 3 move one to the right and column 4
  // goes to column 1 of the next row. In other rows of the unit layout the limit is 14, so column
  // 13 is the last. In the bottom row the cursor stays at the last column.
  const Long limit = cls == 2 ? 5 : fa.Cols();
  const Long col = fa.Col();
  if (col >= 1 && col <= limit - 2) {
    fa.SetCol(col + 1);
  } else if (col == limit - 1 && row < fa.Rows() - 1) {
    fa.Select(row + 1, 1);
  }
}

void ModelinputForm::InsertDelete(Integer& insertFlag, Integer& deleteFlag) {
  using namespace model;
  StoreOpenEdit();
  // A result of 0 means that there is no row to act on, and then nothing but the focus changes.
  if (const Integer k = CatchmentCommandRow(); k != 0) {
    GridCurrentRow = k;
    bool changed = false;
    if (insertFlag == 1) {
      changed = InsertCatchmentRow(CatchmentRowSet::Plain, k);
      // An insert into a full table reports failure; the user is told and the screen is not
      // redrawn.
      if (!changed) RefuseCatchmentEntry(kFullTableMessage);
    }
    if (deleteFlag == 1) {
      DeleteCatchmentRow(CatchmentRowSet::Plain, k);
      changed = true;
    }
    if (changed) {
      Single full = 1;
      // The full mode is needed because the rows have shifted: it renews the totals and blanks the
      // row that a deletion leaves behind at the end.
      Mdisp(full);
    }
  }
  fa.SetFocus();
}

// ---- clipboard ----

void ModelinputForm::fa_MouseDown(Integer button) {
  if (button != vbRightButton) return;
  // An edit still open is stored before the menu appears, so that cut and copy work with the value
  // the user sees.
  StoreOpenEdit();
  RunCatchmentClipboardMenu(
      *this, CatchmentMenuCommand, [this](Long c1, Long c2, Long r1, Long r2) { CutCatchmentGridCells(c1, c2, r1, r2); },
      [this](Long c1, Long c2, Long r1, Long r2) { CopyCatchmentGridCells(c1, c2, r1, r2); },
      [this](Long c1, Long r1) { PasteCatchmentGridCells(c1, r1); });
}

void ModelinputForm::CopyCatchmentGridCells(Long c1, Long c2, Long r1, Long r2) {
  // A block that starts in column 0 would include the row numbers, so it is ignored here and
  // likewise in cut and paste.
  if (c1 == 0) return;
  CopyCatchmentBlock(*this, c1, c2, r1, r2);
}

void ModelinputForm::CutCatchmentGridCells(Long c1, Long c2, Long r1, Long r2) {
  if (c1 == 0) return;
  // The callback gets a grid row, hence the added 1. Passing false keeps the single-cell display
  // and the refusal message out of a block operation.
  CutCatchmentBlock(*this, c1, c2, r1, r2,
                    [this](Long r, Long col, const String& text) { StoreColumn(col, r + 1, text, false); });
}

void ModelinputForm::PasteCatchmentGridCells(Long c1, Long r1) {
  if (c1 == 0) return;
  // The last grid row is given as the lower bound, so a paste ends at the tenth row. The first
  // callback does nothing on this screen, the second stores a cell, and the third tests a text
  // without storing it.
  PasteCatchmentBlock(
      *this, c1, r1, fa.Rows() - 1, [](Long) {},
      [this](Long r, Long col, const String& text) { StoreColumn(col, r + 1, text, false); },
      [this](Long, Long col, const String& text) {
        // The converted number is not needed here; the check is interested in the refusal text
        // alone.
        Double v = 0;
        return CellRefusal(col, text, v);
      });
}

}  // namespace ui
