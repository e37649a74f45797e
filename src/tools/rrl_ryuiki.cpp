/*
 * Takes in the catchment blocks, the allowable discharge, the arrival time and the time step for
 * the modified RRL calculation. The model arrays at S() and C() are the real store, and the grid
 * and fields are a view of them: an entry is checked, written to the model and shown again in its
 * mask. Grid rows count from 0 and blocks from 1, so block n stands in row n - 1. Typed cells pass
 * through StoreCell and clipboard cells through StoreColumn, with CellRefusal as their common
 * test. The Next button stores an open edit and runs the closing checks before the screen is left.
 */
#include "tools/rrl_ryuiki.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "engine/catchment_checks.h"
#include "model/catchment_table.h"
#include "model/current_pond.h"
#include "model/grid_clipboard_text.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "print/forms/grid_cell_editor.h"
#include "print/forms/screen_diagrams.h"
#include "calc/rrl_catchment.h"
#include "calc/rrl_storage.h"
#include "tools/formula_tool_screen.h"
#include "tools/simple_facility_grid.h"
#include "ui/pond/catchment_screen.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/common/navigation_buttons.h"

namespace tools {

using namespace vb;
using model::FormatNumberPadded;
using namespace model::current_pond;
using print::RightAlignTextBox;
using calc::CheckRrlBlocks;
using calc::CheckRrlStep;
using calc::ClearRrlBlocks;
using calc::DeleteRrlBlock;
using calc::InsertRrlBlock;
using calc::RrlBlockCount;
using calc::WithCrLfLineEnds;
using calc::ZeroRrlCatchmentTotals;
using calc::kRrlStepPositiveMessage;

namespace {

constexpr Long kGreen = RGB(0, 255, 0);
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kArrivalNote = "洪水到達時間は、全体統一計算時間ﾋﾟｯﾁの倍数になるように丸めること";
// Widths of the number column and columns 1 to 13, matched by hand to the heading labels placed in
// LayOut: the grid starts at 1680, and 1680 + 355 = 2035 meets the second heading at 2040. A
// change here needs the same change there.
constexpr Long kWidths[14] = {355, 475, 1075, 745, 640, 640, 640, 790, 640, 640, 640, 640, 790, 640};


// The block value behind a number column (3-13) and its mask.
struct Quantity {
  vb::Array<Double, 3>* values;
  const char* mask;
};
Quantity QuantityOf(long col) {
  using namespace model;
  switch (col) {
    case 3: return {&PondRowArea, nullptr};
    case 4: return {&PondRowMasuInfil, "#0.000"};
    case 5: return {&PondRowTrenchInfil, "#0.000"};
    case 6: return {&PondRowPavingInfil, "#0.000"};
    case 7: return {&PondRowInfilTotal, "##0.00"};
    case 8: return {&PondRowMasuCount, "#0.000"};
    case 9: return {&PondRowTrenchLength, "#0.000"};
    case 10: return {&PondRowPavingArea, "##0.00"};
    case 11: return {&PondRowMasuUnitInfil, "#0.000"};
    case 12: return {&PondRowTrenchUnitInfil, "##0.00"};
    // Column 13 comes here, and so would any number outside 3 to 13; callers have to test the
    // range first.
    default: return {&PondRowPavingUnitInfil, "##0.00"};
  }
}

String QuantityText(long col, long n) {
  const Quantity q = QuantityOf(col);
  return FormatNumberPadded((*q.values)(S(), C(), n), q.mask ? String(q.mask) : model::AreaFormat);
}

// Builds the text from the model and never from the grid, which is why it can restore a cell after
// a refused entry.
String CellText(long col, long n) {
  if (col == 1) return model::CatchmentClassText(model::PondRowDivision(S(), C(), n));
  if (col == 2) return model::PondLandUseName(S(), C(), n);
  return QuantityText(col, n);
}

String DefaultLandUse(long n) { return "区域-" + std::to_string(n); }

// Returns a reference, so that a field reads and writes the model directly. Fields 2 and 3 belong
// to the current pond, while field 4 is the one time step that the whole calculation shares.
Single& FieldValue(int field) {
  switch (field) {
    case 2: return model::PondAllowableDischarge(S(), C());
    case 3: return model::PondArrivalTime(S(), C());
    default: return model::TimeStepMinutes;
  }
}

const char* FieldMask(int field) { return field == 2 ? "##0.000" : field == 3 ? "##0" : "##0.0"; }

}  // namespace

RrlRyuikiForm::RrlRyuikiForm()
    : Form("RRLryuiki"), ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)),
      ui::ArrivalStepControls(static_cast<vb::Form&>(*this)) {
  SetUpSimpleScreen(*this, 12975, 9390, kGothic, 9.75f);
  LayOut();

  Command8.Click = [this] { InsertDelete(1, 0); };
  Command9.Click = [this] { InsertDelete(0, 1); };
  Command10.Click = [this] { Command10_Click(); };
  Command21.Click = [this] { Command21_Click(); };
  // Makes one click handler for each exit, holding the exit by value because the handler outlives
  // this call. These exits leave without the block and step checks that the Next button runs.
  auto leave = [this](ui::CatchmentExit exit) {
    return [this, exit] {
      Unload();
      ui::LeaveCatchmentScreen(exit);
    };
  };
  Command20.Click = leave(ui::CatchmentExit::Previous);
  Command1.Click = leave(ui::CatchmentExit::Start);
  Command4.Click = leave(ui::CatchmentExit::Menu);
  Command3.Click = leave(ui::CatchmentExit::ArrivalTool);
  Option3.Click = [this] {
    TimeStepChangeChoice = 1;
    ShowStepFields(true);
    Label50.SetCaption(FormatNumberPadded(model::TimeStepMinutes, "##0.0"));
  };
  Option4.Click = [this] {
    TimeStepChangeChoice = 2;
    ShowStepFields(false);
  };
  // The focus moves when the mouse is released and not in Click, so a choice made by code, as in
  // Form_Load, does not pull the focus away.
  Option3.MouseUp = [this](Integer, Integer, Single, Single) { Text4.SetFocus(); };
  Option4.MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };
  WireField(Text2, 2);
  WireField(Text3, 3);
  WireField(Text4, 4);

  print::GridCellEditing editing;
  editing.committed = [this](Long row, Long col, bool) { return StoreCell(row, col); };
  editing.nextCell = [this] { EnterMove(); };
  // An emptied land-use cell is accepted, since StoreColumn then puts in the default name.
  editing.defaultWhenEmpty = [](Long, Long col) { return col == 2; };  // the land use's default name
  print::WireGridCellEditor(fa, Text, editing);
  // Wraps the handler that WireGridCellEditor has just installed, so it has to come after that
  // call. The old handler is copied into the lambda before it is replaced, and still takes every
  // key but Enter.
  fa.KeyPress = [this, open = fa.KeyPress](Integer& keyAscii) {
    model::GridCurrentRow = static_cast<Integer>(fa.Row() + 1);
    // Enter and the blank open the editor on the cell's text.
    if (keyAscii == 13)
      print::ShowGridCellEditor(fa, Text, keyAscii);
    else
      open(keyAscii);
  };
  fa.MouseUp = [this](Integer, Integer, Single, Single) { model::GridCurrentRow = static_cast<Integer>(fa.Row() + 1); };
  fa.MouseDown = [this](Integer button, Integer, Single, Single) {
    if (button != vbRightButton) return;
    // A value still open in the editor is stored first, so that the menu works on what the user
    // has typed.
    StoreOpenEdit();
    ui::RunGridClipboardMenu(
        *this, fa, MenuChoice,
        [this](Long c1, Long c2, Long r1, Long r2) { RRLryuikiGridCutToClipboard(c1, c2, r1, r2); },
        [this](Long c1, Long c2, Long r1, Long r2) { RRLryuikiGridCopyToClipboard(c1, c2, r1, r2); },
        [this](Long c1, Long r1) { RRLryuikiGridPasteFromClipboard(c1, r1); });
  };
  ui::LoadGridEditMenu(mnuEdit, mniED, MenuChoice);
}

void RrlRyuikiForm::LayOut() {
  // Elements of the label arrays are loaded before they are placed; an index that was not loaded
  // has no control behind it.
  Label1.Load(1, *this);
  ui::PlaceLabel(Label1[1], 120, 0, 7695, 375, "");
  Label1[1].SetBackColor(RGB(128, 255, 128));
  Label1[1].SetFontSize(14);
  Label1[1].SetAlignment(vbCenter);
  for (int i : {0, 1, 2, 3, 4}) Label2.Load(i, *this);
  ui::PlaceLabel(Label2[4], 1440, 600, 3000, 255, "１．不浸透域と浸透域条件");
  ui::PlaceLabel(Label54, 4815, 840, 4560, 255, "上流施設からの流入のみの場合は､流域面積計=0とする");
  Label54.SetForeColor(RGB(255, 0, 0));
  Label54.SetFontSize(8);
  const std::tuple<CommandButton*, Single, const char*, const char*> rowButtons[] = {
      {&Command8, 9480, "一行追加", "カーソルのある行の上に１行挿入される"},
      {&Command9, 10080, "一行削除", "カーソルのある行が削除される"},
      {&Command10, 10680, "ﾃﾞｰﾀ 消去", "データをすべて０にします。誤って必要なデータを消さないように！"}};
  for (auto [b, left, caption, tip] : rowButtons) {
    b->Move(left, 840, 600, 450);
    b->SetCaption(caption);
    b->SetToolTipText(tip);
    b->SetFontSize(7);
  }
  ui::PlaceLabel(Label15, 4815, 1080, 1500, 225, "この色部分を入力");
  Label15.SetBackColor(kGreen);
  Label15.SetFontSize(8);
  Label34.Load(0, *this);
  Label34.Load(1, *this);
  ui::PlaceLabel(Label34[0], 6360, 1080, 2500, 225, "流域削除は､全面積を０に");
  Label34[0].SetFontSize(8);

  const std::tuple<Label*, const char*, Single, Single, Single, Single> headings[] = {
      {&Label23, "No", 1680, 1320, 375, 1185},
      {&Label13, "流域区分", 2040, 1320, 495, 1185},
      {&Label25, "土地利用", 2520, 1320, 1095, 1185},
      {&Label27, "全面積 (ha)", 3600, 1320, 765, 1185},
      {&Label28, "不浸透域", 4350, 1320, 2745, 255},
      {&Label29, "浸透域", 7080, 1320, 4020, 255},
      {&Label16, "面積(ha)", 4350, 1560, 660, 945},
      {&Label17, "直接流出域", 4995, 1560, 660, 375},
      {&Label19, "凹地貯留域", 5640, 1560, 1455, 375},
      {&Label24, "面積(ha)", 7080, 1560, 660, 945},
      {&Label35, "直接流出域", 7725, 1560, 1305, 375},
      {&Label32, "凹地貯留域", 9000, 1560, 2100, 375},
      {&Label18, "面積(ha)", 4995, 1920, 660, 585},
      {&Label20, "面積(ha)", 5640, 1920, 660, 585},
      {&Label22, "初期損失+凹地貯留DI(mm)", 6285, 1920, 810, 585},
      {&Label14, "面積(ha)", 7725, 1920, 660, 585},
      {&Label37, "浸透損失fc (mm/hr)", 8370, 1920, 660, 585},
      {&Label36, "面積(ha)", 9000, 1920, 660, 585},
      {&Label30, "初期損失+凹地貯留Dp(mm)", 9645, 1920, 810, 585},
      {&Label38, "浸透損失fc (mm/hr)", 10440, 1920, 660, 585}};
  for (auto [l, caption, left, top, width, height] : headings) {
    ui::PlaceLabel(*l, left, top, width, height, caption);
    l->SetBorderStyle(1);
    l->SetWordWrap(true);
    l->SetAlignment(vbCenter);
    l->SetFontSize(7);
  }
  Label17.SetFontSize(6);  // one narrow column under its heading

  fa.Move(1680, 2490, 9675, 1140);
  fa.SetRows(10);
  // The headings are separate labels above the grid, so there is no fixed row and grid row 0
  // already holds block 1.
  fa.SetFixedRows(0);
  fa.SetCols(14);
  fa.SetFixedCols(1);
  fa.SetFontName(kGothic);
  fa.SetFontSize(8);
  for (long col = 0; col < 14; ++col) fa.SetColWidth(col, kWidths[col]);
  Text.SetVisible(false);
  Text.SetFontName(kGothic);
  ui::PlaceLabel(Label12, 2400, 3600, 6000, 255, "");

  ui::PlaceLabel(Label2[1], 1320, 4320, 2760, 255, "２．許容放流量(無=0)  Qc=");
  Text2.Move(4080, 4320, 700, 285);
  ui::PlaceLabel(Label4, 4800, 4320, 600, 255, "(m /s)");
  // The exponent of m³/s is a small label of its own, raised behind the "(m"; the blank in
  // Label4's text leaves room for it.
  vb::PlaceRaised(Label60, "3", Label4, "(m");
  ui::PlaceLabel(Label2[2], 1320, 4800, 2760, 255, "３．洪水到達時間　     t=");
  Text3.Move(4080, 4800, 360, 285);
  ui::PlaceLabel(Label3, 4440, 4800, 360, 255, "(分)");
  ui::PlaceLabel(Label55, 4800, 4680, 3500, 255, "");
  Label55.SetForeColor(RGB(255, 0, 0));
  ui::PlaceLabel(Label5, 1440, 5160, 6900, 255, "");
  Label5.SetFontSize(8);
  ui::PlaceLabel(Label2[3], 1320, 5640, 3000, 255, "４．計算時間ピッチ(Δt)の変更");
  Frame2.SetCaption("");
  Frame2.Move(4440, 5520, 1815, 400);
  Option3.SetCaption("あり");
  Option3.Move(120, 120, 720, 255);
  Option4.SetCaption("なし");
  Option4.Move(960, 120, 720, 255);
  ui::PlaceLabel(Label39, 2400, 6000, 1200, 255, "現在の設定値");
  ui::PlaceLabel(Label50, 3480, 6000, 480, 255, "");
  ui::PlaceLabel(Label51, 3960, 6000, 400, 255, "(分)");
  ui::PlaceLabel(Label52, 4560, 6000, 560, 255, "Δｔ=");
  Text4.Move(5160, 6000, 480, 285);
  ui::PlaceLabel(Label2[0], 5640, 6000, 400, 255, "(分)");
  ui::PlaceLabel(Label6, 1440, 6360, 6900, 450,
        "Δｔは、等到達時間域図の最小時間、\r\n参考： (500～100ha-3分)､(100～500ha-5分)､(500ha以上-10分)");
  Label6.SetWordWrap(true);
  Label6.SetFontSize(8);
  ui::PlaceLabel(Label53, 1440, 6840, 6900, 255, "注意：ここで設定を変更するとメニューの全体計算時間ピッチが変更になる");
  Label53.SetFontSize(8);
  Picture3.Move(8520, 4440, 2535, 2655);
  Command3.SetCaption("洪水到達時間計算");
  Command3.Move(1800, 8400, 1800, 435);
  ui::PlaceLabel(Label34[1], 1800, 8880, 1800, 255, "");
  const std::pair<CommandButton*, Single> nav[] = {{&Command1, 9000}, {&Command4, 10080}, {&Command20, 11040}, {&Command21, 12000}};
  // Matched to the buttons by position as the loop counts up, so both lists have to keep the same
  // order.
  const char* captions[] = {"当初", "ﾒﾆｭｰ", "前画面", "次画面"};
  int i = 0;
  for (auto [b, left] : nav) {
    b->SetCaption(captions[i++]);
    b->Move(left, 8520, 855, 615);
  }
  ui::ShowHandArrows(Command20, Command21);
}

void RrlRyuikiForm::Form_Load() {
  using namespace model;
  const long s = S(), c = C();
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  // Seven characters hold the mask "##0.000", and three hold "##0" in the next box.
  Text2.SetMaxLength(7);
  Text3.SetMaxLength(3);
  // The box keeps only MaxLength characters of a text set in code: room for the mask "##0.0".
  Text4.SetMaxLength(5);
  SetCaption(WindowCaption);
  Picture3.Cls();
  ui::SetUpArrivalNotes(*this);
  ui::TakeArrivalHandBack(*this);
  // Each load starts with no change of the time step: the fields are hidden and the choice is 2
  // until the user picks the other option.
  ShowStepFields(false);
  TimeStepChangeChoice = 2;
  Option4.SetValue(true);
  CurrentFacilityType = PlainFacilityTypeOfKind(PondDesignKind(s, c), CurrentFacilityType);
  // For these two types the stored outlets and level table are cleared as soon as the screen
  // loads, before anything is entered.
  if (CurrentFacilityType == 1 || CurrentFacilityType == 5) ClearPondOutletsAndLevelTable();
  print::DrawRunoffControlModelDiagram(Picture3, CurrentFacilityType, 2, 800, 50);
  AreaTotalsValid = 0;
  // At least one block is counted, so an empty pond still shows a first row with a default class
  // and can be filled in.
  if (PondCatchmentRowCount(s, c) == 0) PondCatchmentRowCount(s, c) = 1;
  Label23.SetBackColor(BackColor());
  Label1[1].SetCaption("修正ＲＲＬにおける流域の面積･損失量等の入力");
  // Neutral headings come first; the types tested below then turn their own input columns green,
  // and any other type keeps the neutral colour.
  Daicolor3();
  const Integer type = CurrentFacilityType;
  if (type == 1 || type == 3) {
    Label12.SetCaption("流域区分　1-間接流出域               2-直接流出域");
    Daicolor2();
  } else if (type == 2 || type == 4 || type == 5) {
    Label12.SetCaption("流域区分　2-直接流出域");
    Daicolor1();
  }
  // The count is held to the array's size before it is used as a loop limit.
  const long rows = std::clamp<long>(PondCatchmentRowCount(s, c), 0, kCatchmentRows);
  // Gives blocks without a class the default of the facility type: 1 for types 1 and 3, and 2 for
  // types 2, 4 and 5. A class already set is kept. This runs before Mdisp, so that the defaults
  // are on the screen from the start.
  for (long r = 1; r <= rows; ++r)
    if (PondRowDivision(s, c, r) == 0) PondRowDivision(s, c, r) = (type == 1 || type == 3) ? 1 : (type == 2 || type == 4 || type == 5) ? 2 : 0;
  for (long r = 0; r < fa.Rows(); ++r) fa.SetTextArray(print::GridCellIndex(fa, r, 0), std::to_string(r + 1));
  Mdisp(1);
  fa.Select(0, 1);
  SetTabOrder({&fa, &Text2, &Text3, &Option3, &Option4, &Text4, &Command21, &Command20, &Command4, &Command1});
}

void RrlRyuikiForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
}

void RrlRyuikiForm::ShowStepFields(bool on) {
  for (Control* c : std::initializer_list<Control*>{&Label52, &Text4, &Label2[0]}) c->SetVisible(on);
}

// ---- entry fields ----

String RrlRyuikiForm::FieldMessage(int field) const {
  const long s = S(), c = C();
  const Single t = model::PondArrivalTime(s, c), dt = model::TimeStepMinutes;
  if (field == 2) return engine::AllowableDischargeMessage(FieldValue(2));
  if (field == 3) return engine::ArrivalTimeMessage(t, dt, 2, model::PondCatchmentArea(s, c), false);
  // Written as a negation, so that a value that is not a number is refused along with zero and
  // negatives.
  if (!(dt > 0)) return kRrlStepPositiveMessage;
  // The step is compared with the arrival time only when there is an area and an arrival time;
  // with either at zero a positive step passes.
  if (model::PondCatchmentArea(s, c) > 0 && t > 0) return engine::ArrivalAgainstStepMessage(t, dt);
  return {};
}

void RrlRyuikiForm::WireField(TextBox& box, int field) {
  print::StoredFirstField f;
  f.mask = FieldMask(field);
  f.value = [field]() -> Single& { return FieldValue(field); };
  f.refusal = [this, field] { return FieldMessage(field); };
  // Entering any field blanks the class and land-use texts below the counted blocks. With three
  // blocks these are grid rows 3 to 9. Only the display changes; the model keeps what it holds.
  f.focused = [this] {
    const long rows = std::clamp<long>(model::PondCatchmentRowCount(S(), C()), 0, model::kCatchmentRows);
    for (long r = rows; r < fa.Rows(); ++r) {
      fa.SetTextMatrix(r, 1, "");
      fa.SetTextMatrix(r, 2, "");
    }
  };
  // Enter leads from the discharge to the arrival time, on to the step option now chosen, and from
  // the step to the Next button. Setting the key code to 0 uses the key up.
  f.entered = [this, &box, field](Integer& keyCode) {
    box.SetAlignment(vbRightJustify);
    keyCode = 0;
    if (field == 2) {
      Text3.SetFocus();
    } else if (field == 3) {
      if (TimeStepChangeChoice == 1)
        Option3.SetFocus();
      else
        Option4.SetFocus();
    } else {
      Command21.SetFocus();
    }
  };
  f.left = [this, field](bool taken) {
    // The label with the current step follows only an entry that was taken, so a refused one never
    // shows there.
    if (field == 4 && taken) Label50.SetCaption(FormatNumberPadded(model::TimeStepMinutes, "##0.0"));
  };
  print::WireStoredFirstField(box, std::move(f));
}

// ---- display ----

void RrlRyuikiForm::Mdisp(Single mode) {
  using namespace model;
  const long s = S(), c = C();
  // Mode 2 counts the blocks anew before showing them and leaves the fields alone; mode 1 keeps
  // the count and refreshes the fields as well.
  if (mode == 2) PondCatchmentRowCount(s, c) = RrlBlockCount();
  // Blocks typed below the counted ones are shown too: what a block holds is on the screen.
  const long rows =
      std::clamp<long>(std::max<long>(PondCatchmentRowCount(s, c), calc::LastHeldRrlBlock()), 0, kCatchmentRows);
  for (long col = 1; col <= 13; ++col)
    for (long n = 1; n <= rows; ++n) fa.SetTextMatrix(n - 1, col, CellText(col, n));
  if (mode != 1) return;
  Single& qc = PondAllowableDischarge(s, c);
  // A stored 100 is turned into 0, which the field's label gives as the sign for no limit. The
  // reference carries the change into the model, not just into the box.
  if (qc == 100) qc = 0;
  print::ShowFieldValue(Text2, qc, "##0.000");
  print::ShowFieldValue(Text3, PondArrivalTime(s, c), "##0");
  Label5.SetCaption(kArrivalNote);
  Label50.SetCaption(FormatNumberPadded(TimeStepMinutes, "##0.0"));
  if (Text4.Visible()) {
    Text4.SetText(Label50.Caption());
    RightAlignTextBox(Text4);
  }
  Text.SetText("");
  teikeisan();
  // Clears the rows after the last shown block: with three blocks these are rows 3 to 9. Without
  // this, texts of a deleted block would stay on the screen.
  for (long r = rows; r <= 9; ++r)
    for (long col = 1; col <= 13; ++col) fa.SetTextMatrix(r, col, "");
}

void RrlRyuikiForm::teikeisan() { ZeroRrlCatchmentTotals(); }

// Four headings, the total, impervious and pervious areas and the direct-runoff loss, are input
// for both classes. The other seven turn green only for the indirect class.
void RrlRyuikiForm::ColourHeadings(bool indirect, bool direct) {
  const Long neutral = BackColor();
  for (Label* l : {&Label27, &Label16, &Label24, &Label37}) l->SetBackColor(indirect || direct ? kGreen : neutral);
  for (Label* l : {&Label18, &Label20, &Label22, &Label14, &Label36, &Label30, &Label38})
    l->SetBackColor(indirect ? kGreen : neutral);
}

void RrlRyuikiForm::Daicolor1() { ColourHeadings(false, true); }
void RrlRyuikiForm::Daicolor2() { ColourHeadings(true, false); }
void RrlRyuikiForm::Daicolor3() { ColourHeadings(false, false); }

// ---- grid editing ----

String RrlRyuikiForm::CellRefusal(Long col, const String& text, Double& v) const {
  // The number is handed back through v for column 1 and for columns 3 to 13. Other columns accept
  // any text and leave v as it was, so the caller must not use it there.
  if (col == 1) {
    Integer cls = 0;
    const String refusal = ui::CatchmentClassRefusal(text, cls);
    v = cls;
    return refusal;
  }
  if (col < 3 || col > 13) return {};
  const Quantity q = QuantityOf(col);
  return ui::CatchmentNumberRefusal(text, q.mask ? String(q.mask) : model::AreaFormat, false,
                                    print::NumberRoom::Holds::Double, v);
}

void RrlRyuikiForm::StoreColumn(Long col, long n, const String& text) {
  using namespace model;
  const long s = S(), c = C();
  if (col == 2) {
    // An empty name becomes the numbered default, so block 3 is called 区域-3.
    PondLandUseName(s, c, n) = text.empty() ? DefaultLandUse(n) : text;
    return;
  }
  Double v = 0;
  // A refused text leaves the model unchanged and says nothing; the callers that need a message
  // ask CellRefusal first.
  if (!CellRefusal(col, text, v).empty()) return;
  if (col == 1) {
    PondRowDivision(s, c, n) = static_cast<Integer>(v);
  } else if (col >= 3 && col <= 13) {
    (*QuantityOf(col).values)(s, c, n) = v;
  }
}

bool RrlRyuikiForm::StoreCell(Long gridRow, Long col) {
  using namespace model;
  const long s = S(), c = C(), n = gridRow + 1;
  GridCurrentRow = static_cast<Integer>(n);
  const String text = fa.TextMatrix(gridRow, col);
  Double v = 0;
  // The test runs before anything is written, so a refused entry costs the block nothing, and the
  // false result tells the editor that the cell was not taken.
  if (const String refused = CellRefusal(col, text, v); !refused.empty()) {
    // The cell shows what its block holds.
    fa.SetTextMatrix(gridRow, col, CellText(col, n));
    fa.SetTag("");
    ui::RefuseInput(refused);
    return false;
  }
  StoreColumn(col, n, text);
  if (col == 1) {
    const Integer cls = PondRowDivision(s, c, n);
    fa.SetTextMatrix(gridRow, col, FormatNumberPadded(cls, "0"));
    // The headings take the colours of the class just entered, whichever block it belongs to.
    if (cls == 1) Daicolor2();
    if (cls == 2) Daicolor1();
  } else if (col >= 3 && col <= 13) {
    fa.SetTextMatrix(gridRow, col, QuantityText(col, n));
    // A direct block has no depression storage: its direct-runoff parts are the whole parts.
    if (PondRowDivision(s, c, n) == 2 && (col == 4 || col == 8)) {
      // Copies the whole part into the column on its right: in a class 2 block, 0.35 typed in
      // column 4 also goes to column 5, and an entry in column 8 goes to column 9. Typing in
      // column 5 or 9 changes nothing to its left.
      auto& part = col == 4 ? PondRowTrenchInfil : PondRowTrenchLength;
      part(s, c, n) = (*QuantityOf(col).values)(s, c, n);
      fa.SetTextMatrix(gridRow, col + 1, FormatNumberPadded(part(s, c, n), "#0.000"));
    }
  }
  // One entry can lengthen or shorten the run of blocks in use, so the count is taken again after
  // every stored cell.
  PondCatchmentRowCount(s, c) = RrlBlockCount();
  teikeisan();
  // Marks the totals as out of date, which makes the Next button run teikeisan again.
  AreaTotalsValid = 0;
  return true;
}

void RrlRyuikiForm::StoreOpenEdit() {
  // The cell is noted before the editor is closed, and the model is written only if the editor had
  // something to store.
  const Long row = fa.Row(), col = fa.Col();
  if (print::StoreGridCellEditor(fa, Text)) StoreCell(row, col);
}

void RrlRyuikiForm::EnterMove() {
  const Long row = fa.Row(), col = fa.Col();
  // A class 2 block has no pervious depression storage, so Enter ends its row at column 10 instead
  // of 13. From there it goes to column 1 of the next row, and from the last row back to the
  // first. Past the end column, as in column 12 of such a block, Enter leaves the cell where it
  // is.
  const Long last = model::PondRowDivision(S(), C(), row + 1) == 2 ? 10 : 13;
  if (col >= 1 && col <= last - 1)
    fa.SetCol(col + 1);
  else if (col == last)
    fa.Select(row >= fa.Rows() - 1 ? 0 : row + 1, 1);
}

void RrlRyuikiForm::InsertDelete(Integer insertFlag, Integer deleteFlag) {
  using namespace model;
  // The open edit goes into its own block before the blocks shift; stored later, it would land in
  // a different one.
  StoreOpenEdit();
  // Row 0 means that no block is meant: nothing changes and the focus just returns to the grid.
  if (const Integer k = ui::CatchmentCommandRow(); k != 0) {
    GridCurrentRow = k;
    String refused;
    if (insertFlag == 1) refused = InsertRrlBlock(k);
    if (deleteFlag == 1) refused = DeleteRrlBlock(k);
    if (!refused.empty())
      ui::RefuseInput(refused);
    else
      Mdisp(1);
  }
  fa.SetFocus();
}

void RrlRyuikiForm::Command10_Click() {
  fa.Clear();
  // The grid's clear takes the block numbers too; they stay on the screen.
  for (long r = 0; r < fa.Rows(); ++r) fa.SetTextArray(print::GridCellIndex(fa, r, 0), std::to_string(r + 1));
  // Empties the blocks in the model to match the cleared grid. No redisplay follows, so the cells
  // stay blank and show no zeros.
  ClearRrlBlocks();
  fa.Select(0, 1);
  fa.SetFocus();
}

void RrlRyuikiForm::Command21_Click() {
  using namespace model;
  StoreOpenEdit();
  if (AreaTotalsValid == 0) teikeisan();
  long row = 0;
  // The blocks are checked before the step, and the first refusal ends the method with the screen
  // still open.
  String refused = CheckRrlBlocks(row);
  if (!refused.empty()) {
    ui::RefuseInput(refused);
    fa.Select(0, 1);
    fa.SetFocus();
    return;
  }
  refused = CheckRrlStep();
  if (!refused.empty()) {
    ui::RefuseInput(refused);
    // The start of the message decides which field gets the focus, so rewording a message that
    // begins with "(t)" changes where the cursor goes. The step field is tried only when it is
    // visible, because a hidden control cannot take the focus.
    if (refused.rfind("(t)", 0) == 0)
      Text3.SetFocus();
    else if (Text4.Visible())
      Text4.SetFocus();
    return;
  }
  Unload();
  ui::LeaveCatchmentScreen(ui::CatchmentExit::Next);
}

// ---- clipboard ----

void RrlRyuikiForm::RRLryuikiGridCopyToClipboard(Long c1, Long c2, Long r1, Long r2) {
  // Column 0 holds the block numbers; a selection that begins there is ignored here, as it is by
  // cut and paste.
  if (c1 == 0) return;
  Clipboard.Clear();
  // The text comes from the grid, so numbers are copied with the decimals shown and not with the
  // full precision of the model.
  Clipboard.SetText(ui::GridBlockText(fa, c1, c2, r1, r2));
}

void RrlRyuikiForm::RRLryuikiGridCutToClipboard(Long c1, Long c2, Long r1, Long r2) {
  if (c1 == 0) return;
  // The copy has to come first, since the loop below empties the very cells it reads.
  RRLryuikiGridCopyToClipboard(c1, c2, r1, r2);
  for (Long r = r1; r <= r2; ++r)
    for (Long col = c1; col <= c2; ++col) {
      fa.SetTextMatrix(r, col, "");
      StoreColumn(col, r + 1, "");
    }
  // Counts the blocks again and shows what they now hold, so a cut land-use name in a counted
  // block comes back as its default.
  Mdisp(2);
}

void RrlRyuikiForm::RRLryuikiGridPasteFromClipboard(Long c1, Long r1) {
  if (c1 == 0) return;
  const model::ClipboardBlock block = model::SplitClipboardBlock(WithCrLfLineEnds(Clipboard.GetText()));
  if (block.rows == 0) return;
  const Long lastRow = fa.Rows() - 1, lastCol = fa.Cols() - 1;
  // Lines past the tenth block would be lost: the paste is refused whole.
  if (r1 + block.rows - 1 > lastRow) {
    ui::RefuseInput("貼り付けるブロックは10までです\r\n貼り付けできません");
    return;
  }
  // Columns beyond the right edge are dropped, unlike surplus rows: from column 11, at most 13 -
  // 11 + 1 = 3 are taken.
  const Long rows = block.rows, cols = std::min<Long>(block.cols, lastCol - c1 + 1);
  // A field its cell refuses refuses the paste whole.
  for (Long i = 1; i <= rows; ++i)
    for (Long j = 1; j <= cols; ++j) {
      Double v = 0;
      if (const String refused = CellRefusal(c1 + j - 1, block.Field(j, i), v); !refused.empty()) {
        ui::RefuseInput(refused);
        return;
      }
    }
  for (Long i = 1; i <= rows; ++i)
    for (Long j = 1; j <= cols; ++j) {
      const Long r = r1 + i - 1, col = c1 + j - 1;
      fa.SetTextMatrix(r, col, block.Field(j, i));
      // Field takes the column before the row, both counted from 1, and the block number is again
      // the grid row plus 1.
      StoreColumn(col, r + 1, block.Field(j, i));
    }
  fa.Select(r1 + rows - 1, c1 + cols - 1);
  // Shows the pasted numbers in their masks and takes in blocks that the paste has added.
  Mdisp(2);
}

}  // namespace tools
